// A two-sided joint and its mirror image (right and left beam exchanged, loads with them and
// the shear signs turned) are one joint: each side's verification must not depend on which
// beam is called right, nor on the order in which the sides are verified.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "batch_run.h"
#include "example_joints.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "joint/project_file.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

// The two_sided example of the example writer as its input file gives it back, listed in full
// derivation.
struct Example_Joint {
  Joint_Rec joint{};
  bool built = false;
  Example_Joint() {
    Joint_Rec made{};
    if (Build_Example_Joint("two_sided", &made, 0, 0) == 0) {
      FILE* f = std::tmpfile();
      Init_New_Joint_Record(&joint);
      built = f != nullptr && Write_Joint_File(f, &made) == 0 && (std::rewind(f), Read_Joint_File(f, &joint) == 0);
      if (f != nullptr) std::fclose(f);
    }
    Free_Joint_Record(&made);
    Print_Options_Rec& p = joint.print_options;
    p.results_level = 2;
    p.intermediate_results = 1;
    p.sketches = 0;
    p.graphic = 0;
    p.input_parameters = 0;
    p.safety_factors = 0;
    p.rules = 0;
    p.numbering_off = 1;
    p.detail_load_case = 0;
  }
  ~Example_Joint() { Free_Joint_Record(&joint); }
  Example_Joint(const Example_Joint&) = delete;
  Example_Joint& operator=(const Example_Joint&) = delete;
};

// Right and left exchanged: the sides' records, and in every combination the beams' forces
// with their shear signs turned (node forces, statics signs).
void Mirror(Joint_Rec* j) {
  std::swap(j->geometry.sides[0], j->geometry.sides[1]);
  Load_Case_Rec* c = Get_Load_Mode_Cases(&j->load_set, j->load_set.mode);
  for (int k = 0; k < j->load_set.count; ++k) {
    std::swap(c[k].b, c[k].b2);
    c[k].b[2] = -c[k].b[2];
    c[k].b2[2] = -c[k].b2[2];
  }
}

// The list without the numbers of its headings (a side's headings count on from the other's).
std::string Verified_List(Joint_Rec* j) {
  const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(j, f); });
  const std::string mark = "\xCE@";
  std::string out;
  for (std::size_t i = 0; i < list.size();) {
    if (list.compare(i, mark.size(), mark) == 0) {
      i += mark.size();
      while (i < list.size() && (std::isdigit(static_cast<unsigned char>(list[i])) || list[i] == '.')) ++i;
      continue;
    }
    out += list[i++];
  }
  return out;
}

// The printed lines of one side of the combination whose heading stands at `at`, from the
// node forces turned to the faces (where the left side's own transformation is behind it) to
// the next side's heading or to `end`; the layout records between them are left out.
std::string Side_Text(const std::string& list, std::size_t at, std::size_t end, int side) {
  if (at == std::string::npos) return "";
  const std::size_t right = list.find("Anschluss rechts", at), left = list.find("Anschluss links", at);
  if (right == std::string::npos || left == std::string::npos) return "";
  std::size_t begin = side == 0 ? right : left;
  if (side == 0) end = left;
  const std::size_t faces = list.find("Transformation Knotengr", begin);
  if (faces != std::string::npos && faces < end) begin = faces;
  std::string lines;
  std::size_t i = list.rfind('\n', begin);
  i = i == std::string::npos ? 0 : i + 1;
  while (i < end && i < list.size()) {
    std::size_t eol = list.find('\n', i);
    if (eol == std::string::npos) eol = list.size();
    if (list[i] == ' ') lines += list.substr(i, eol - i + 1);
    i = eol + 1;
  }
  return lines;
}

// One side of combination k (1-based) of the list's first pass.
std::string Side_Text(const std::string& list, int k, int side) {
  const std::size_t at = list.find("Lk " + std::to_string(k) + ":");
  std::size_t end = list.find("Lk " + std::to_string(k + 1) + ":", at == std::string::npos ? 0 : at);
  if (end == std::string::npos) end = list.find("Ergebnistabelle", at == std::string::npos ? 0 : at);
  if (end == std::string::npos) end = list.find("Endergebnis", at == std::string::npos ? 0 : at);
  return Side_Text(list, at, end, side);
}

// Three rows on a side: a third 100 mm below the second, all three in tension.
void Three_Rows(Joint_Side_Rec* s) {
  s->n_bolt_rows = 3;
  s->pitch[1] = 100.0;
  s->row_bolts[2] = s->row_bolts[1];
  s->n_zo = 3;
}

void Set_Loads(Joint_Rec* j, int k, double M, double V, double M2, double V2) {
  Load_Case_Rec& c = Get_Load_Mode_Cases(&j->load_set, j->load_set.mode)[k];
  c.b[1] = M * 1e6;
  c.b[2] = V * 1e3;
  c.b2[1] = M2 * 1e6;
  c.b2[2] = V2 * 1e3;
}

}  // namespace

// Each variation of the example joint is verified as it stands and mirrored; every side's
// text of every combination must be the same in both (right of one = left of the other).
TEST(Two_Sided_Mirror, Each_Side_Lists_Alike_With_The_Beams_Exchanged) {
  struct Variation {
    const char* what;
    std::function<void(Joint_Rec*)> change;
  };
  const Variation variations[] = {
      {"the example: unequal hogging moments", [](Joint_Rec*) {}},
      {"one side unloaded, one sagging",
       [](Joint_Rec* j) {
         Set_Loads(j, 0, -150.0, 120.0, 0.0, 0.0);
         Set_Loads(j, 1, -140.0, 110.0, 60.0, 30.0);
       }},
      {"left end plate with three rows and a flush right plate",
       [](Joint_Rec* j) {
         Three_Rows(&j->geometry.sides[1]);
         Joint_Side_Rec& r = j->geometry.sides[0];
         r.h_po = 0.0;
         r.e_o = 60.0;
       }},
      {"unequal beams on a deeper column",
       [](Joint_Rec* j) {
         Set_Library_Profile(&j->geometry.column, Profile_Class_H, "HE500B");
         Set_Library_Profile(&j->geometry.sides[1].beam.profile, Profile_Class_I, "IPE400");
         Set_Loads(j, 2, -200.0, 150.0, -60.0, -50.0);
       }},
  };
  Batch_Run batch;
  for (const Variation& v : variations) {
    Example_Joint as_is, mirrored;
    ASSERT_TRUE(as_is.built && mirrored.built);
    v.change(&as_is.joint);
    v.change(&mirrored.joint);
    Mirror(&mirrored.joint);
    const std::string a = Verified_List(&as_is.joint), b = Verified_List(&mirrored.joint);
    if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(a.data(), 1, a.size(), stdout);
    for (int k = 1; k <= as_is.joint.load_set.count; ++k) {
      for (int s = 0; s < 2; ++s) {
        const std::string mine = Side_Text(a, k, s), theirs = Side_Text(b, k, 1 - s);
        ASSERT_FALSE(mine.empty()) << v.what << " Lk " << k;
        EXPECT_EQ(mine, theirs) << v.what << ", Lk " << k << (s == 0 ? " right" : " left");
      }
    }
  }
}

// Identical sides of three rows each (the lever arm z_eq of each side rests on its component
// results) under the example's LK 2: hogging 120 kNm on both beams, the end moments on the
// node equal and opposite. The web panel carries no moment shear: β = |1 − M_j2/M_j1| = 0 on
// both sides (EN 1993-1-8 5.3(9), z_1 = z_2), whichever side is verified first.
TEST(Two_Sided_Mirror, Identical_Sides_Under_Balanced_Moments_Give_Beta_Zero) {
  Batch_Run batch;
  Example_Joint e;
  ASSERT_TRUE(e.built);
  for (Joint_Side_Rec& s : e.joint.geometry.sides) Three_Rows(&s);
  // LK 2 verified last: the working model's full record then holds it.
  ASSERT_GE(e.joint.load_set.count, 2);
  e.joint.load_set.count = 2;
  const std::string list = Verified_List(&e.joint);
  for (int s = 0; s < 2; ++s) {
    const Joint_Side_Result_Rec& b = Joint_Work_Model.results->side[s];
    EXPECT_EQ(b.transfer.beta, 0.0) << s;
    EXPECT_EQ(b.beta_lever_arms[0], b.beta_lever_arms[1]) << s;
    const std::string text = Side_Text(list, 2, s);
    EXPECT_NE(text.find("(EC 3-1-8, 5.3(9)) \xBB\xCE\\j\xCEr = |1 - M\xCE\\j2\xCEr/M\xCE\\j1\xCEr| = 0.00"), std::string::npos)
        << s << text;
  }
}

// The combination printed once more in detail at the end of the list (results level 5, the
// combination named) is the same computation as in the first pass: no value of the first
// pass (a lever arm, a component result) leaks into it.
TEST(Two_Sided_Mirror, The_Detailed_Reprint_Repeats_The_First_Pass) {
  Batch_Run batch;
  Example_Joint e;
  ASSERT_TRUE(e.built);
  Three_Rows(&e.joint.geometry.sides[1]);
  e.joint.print_options.results_level = 5;
  e.joint.print_options.detail_load_case = -1;
  const std::string list = Verified_List(&e.joint);
  const std::size_t reprint = list.rfind("\xCEtLk 1");
  ASSERT_NE(reprint, std::string::npos);
  ASSERT_GT(reprint, list.find("Endergebnis"));
  for (int s = 0; s < 2; ++s) {
    const std::string first = Side_Text(list, 1, s), again = Side_Text(list, reprint, list.size(), s);
    ASSERT_FALSE(first.empty()) << s;
    EXPECT_EQ(first, again) << s;
  }
}
