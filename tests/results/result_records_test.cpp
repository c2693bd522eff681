#include <gtest/gtest.h>

#include <cstring>

#include "foundation/memory.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "results/result_records.h"

namespace {

struct Joint_Holder {
  Joint_Rec joint;
  Joint_Holder() { Init_New_Joint_Record(&joint); }
  ~Joint_Holder() { Free_Joint_Record(&joint); }
};

bool Is_All_Zero(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

TEST(ResultRecords, CountZeroIsRaisedToOneZeroedCombination) {
  Joint_Holder h;
  h.joint.load_set.count = 0;
  h.joint.max_utilisation = 2.5;
  h.joint.side_s_j[1] = 7.0;
  h.joint.governing_load_case = 4;
  h.joint.not_all_verified = 1;
  h.joint.checks_active = 1;
  h.joint.nonempty_load_cases = 3;
  Alloc_Load_Case_Results(&h.joint);
  EXPECT_EQ(h.joint.load_set.count, 1);
  ASSERT_NE(h.joint.results, nullptr);
  ASSERT_NE(h.joint.page_results, nullptr);
  EXPECT_TRUE(Is_All_Zero(h.joint.results, sizeof(Load_Case_Result_Rec)));
  EXPECT_TRUE(Is_All_Zero(h.joint.page_results, sizeof(Load_Case_Page_Rec)));
  EXPECT_EQ(h.joint.max_utilisation, 0.0);
  EXPECT_EQ(h.joint.side_s_j[1], 0.0);
  EXPECT_EQ(h.joint.governing_load_case, -1);
  EXPECT_EQ(h.joint.not_all_verified, 0);
  EXPECT_EQ(h.joint.checks_active, 0);
  EXPECT_EQ(h.joint.nonempty_load_cases, 0);
}

// One full record however many combinations (the one being verified), a page record each.
TEST(ResultRecords, RenewalGivesFreshRecordsOfTheCount) {
  Joint_Holder h;
  h.joint.load_set.count = 3;
  Alloc_Load_Case_Results(&h.joint);
  h.joint.results->side[1].u_m = 0.7;
  h.joint.page_results[2].side[1].u_m = 0.7;
  Alloc_Load_Case_Results(&h.joint);
  EXPECT_TRUE(Is_All_Zero(h.joint.results, sizeof(Load_Case_Result_Rec)));
  EXPECT_TRUE(Is_All_Zero(h.joint.page_results, 3 * sizeof(Load_Case_Page_Rec)));
  h.joint.results->side[0].s_j = 1.0;
  Clear_Load_Case_Result(&h.joint);
  EXPECT_TRUE(Is_All_Zero(h.joint.results, sizeof(Load_Case_Result_Rec)));
}

// The merge rule: a "not computed" mark (-1) is never overwritten by a number.
TEST(ResultRecords, MergeOfUtilisations) {
  struct Case {
    double current, value, expected;
  } cases[] = {
      {0.0, 0.5, 0.5},   {0.5, 0.3, 0.5},   {0.5, 0.9, 0.9},  {0.9, -1.0, -1.0},
      {-1.0, 2.0, -1.0}, {-1.0, -1.0, -1.0}, {0.0, -0.0005, 0.0}, {-0.0005, 0.2, 0.2},
  };
  for (const Case& c : cases) {
    double u = c.current;
    Merge_Utilisation(&u, c.value);
    EXPECT_EQ(u, c.expected) << c.current << " <- " << c.value;
  }
}

TEST(ResultRecords, WorkModelIsADeepCopyWithItsOwnResults) {
  Joint_Holder master, work;
  master.joint.geometry.kind = 1;
  master.joint.geometry.side = 2;
  Alloc_Load_Set(&master.joint.load_set, 2, 0);
  master.joint.load_set.face_cases[1].b[1] = -120e6;
  std::snprintf(master.joint.load_set.face_cases[1].name, sizeof master.joint.load_set.face_cases[1].name, "LK 2");
  Alloc_Load_Case_Results(&master.joint);
  master.joint.page_results[1].utilisation = 0.8;
  master.joint.governing_load_case = 2;

  Copy_Joint_To_Work_Model(&master.joint, &work.joint);
  EXPECT_EQ(work.joint.geometry.kind, 1);
  EXPECT_EQ(work.joint.geometry.side, 2);
  ASSERT_NE(work.joint.load_set.face_cases, nullptr);
  EXPECT_NE(work.joint.load_set.face_cases, master.joint.load_set.face_cases);
  EXPECT_EQ(work.joint.load_set.face_cases[1].b[1], -120e6);
  EXPECT_STREQ(work.joint.load_set.face_cases[1].name, "LK 2");
  ASSERT_NE(work.joint.results, nullptr);
  EXPECT_NE(work.joint.results, master.joint.results);
  ASSERT_NE(work.joint.page_results, nullptr);
  EXPECT_NE(work.joint.page_results, master.joint.page_results);
  EXPECT_EQ(work.joint.page_results[1].utilisation, 0.0);
  EXPECT_EQ(work.joint.governing_load_case, -1);

  // A second copy into the same target releases the first one's memory (the sanitizer run
  // sees a leak otherwise) and leaves an equal model.
  Copy_Joint_To_Work_Model(&master.joint, &work.joint);
  EXPECT_EQ(work.joint.load_set.face_cases[1].b[1], -120e6);
}

TEST(ResultRecords, PageTakesThePageFieldsAndTheSmallestShearResistanceIntoTheMaster) {
  Joint_Holder master, work;
  master.joint.load_set.count = work.joint.load_set.count = 1;
  Alloc_Load_Case_Page_Results(&master.joint);
  Alloc_Load_Case_Results(&work.joint);
  EXPECT_EQ(master.joint.results, nullptr);  // the master holds no whole records
  Load_Case_Result_Rec& w = *work.joint.results;
  w.utilisation = 0.93;
  w.failed_flags = 0x5;
  w.side[0].u_sigma_beam = 0.4;
  w.side[0].u_m = 0.93;
  w.side[0].shear_resistance = 300e3;
  w.side[0].v_ep_rd = 250e3;
  w.side[0].v_cf_rd = 0.0;  // not determined: left out
  w.side[0].s_j = 5e10;
  w.side[0].failed_flags = 0x7;
  w.side[0].beam_member.beam_haunched = 1;  // the page names the haunch beside the beam section
  w.side[1].shear_resistance = 0.0;
  w.side[1].v_cf_rd = 90e3;
  Copy_Result_To_Page(work.joint.results, &work.joint.page_results[0]);
  Copy_Results_To_Master(&work.joint, &master.joint);
  const Load_Case_Page_Rec& m = master.joint.page_results[0];
  EXPECT_EQ(m.utilisation, 0.93);
  EXPECT_EQ(m.side[0].u_sigma_beam, 0.4);
  EXPECT_EQ(m.side[0].u_m, 0.93);
  EXPECT_EQ(m.side[0].shear_resistance, 250e3);
  EXPECT_EQ(m.side[1].shear_resistance, 90e3);
  EXPECT_EQ(m.side[0].s_j, 5e10);
  EXPECT_EQ(m.side[0].failed_flags, 0x7u);
  EXPECT_EQ(m.side[0].beam_haunched, 1);
  EXPECT_EQ(m.side[1].beam_haunched, 0);
  // Far smaller than the whole record, of which the working model keeps one.
  EXPECT_LT(sizeof(Load_Case_Page_Rec) * 10, sizeof(Load_Case_Result_Rec));
}

}  // namespace
