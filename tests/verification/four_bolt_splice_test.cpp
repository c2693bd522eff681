// The beam splice of the examples (IPE 400 S235 on extended end plates, M20 10.9, hogging
// moment) with four bolts per row on plates 250 × 20: e_2 = w_3 = 35, w_2 = 55, w_1 = 70, a_w 5.
// Values worked out by hand from EN 1993-1-8 (Table 6.6 with Figure 6.11, Table 6.2, 6.2.6.8)
// and from the handbook method for rows of four:
//   m of the inner bolts = 0.5·(250 − 8.6) − 0.8·√2·5 − (35 + 55) = 25.04, row 2 at 130 mm
//   from the plate's top: m_2 = 130 − 86.75 − (6.75 + 0.8·√2·7) = 28.58, α(0.218, 0.248) = 8.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "batch_run.h"
#include "example_joints.h"
#include "list_capture.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "verification/joint_verification.h"

namespace {

// The example with four bolts per row by the given method; rows holding `row_bolts` bolts
// (4, or 2 for the inner pair), and with three rows a third 80 mm below row 2.
std::string Verify_Four_Bolt_Splice(Joint_Rec* joint, int method, int row_bolts, int rows) {
  if (Build_Example_Joint("beam_splice", joint, 0, 0) != 0) return "";
  for (Joint_Side_Rec& s : joint->geometry.sides) {
    s.end_plate.b = 250;
    s.e_2 = 35;
    s.w_2 = 55;
    s.bolts_per_row = 4;
    for (int i = 0; i < 20; ++i) {
      s.row_bolts[i] = row_bolts;
      s.row_flags[i] = 1;
    }
    if (rows == 3) {
      s.n_bolt_rows = 3;
      s.pitch[1] = 80;
      s.n_zo = 3;
    }
  }
  joint->geometry.four_bolt_method = method;
  joint->print_options.intermediate_results = 1;
  joint->print_options.results_level = 2;
  Update_Steel_Grade_Thickness(joint);
  Check_Joint_Data(&joint->geometry, 0, nullptr, 0, 0);
  return Captured_List([&](FILE* f) { Run_Joint_Verification(joint, f); });
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Every row holds only its inner pair ("2 Innenschrauben"): row 2's pair stands e = 35 + 55 =
// 90 from the edge, m = 25.04, beside the tension flange: l_cp = 2π·m = 157.35, l_nc = α·m =
// 200.35 mm; M_pl,1 = 0.25·157.35·20²·235 = 3.70 kNm, M_pl,2 = 4.71 kNm, n = min(90, 1.25m) =
// 31.30, preloaded bolts: mode 1 (alternative, e_w 9.25) 819.4, mode 2 (2·4.71 + 0.0313·352.8)/
// 0.05634 = 363.1, mode 3 2·176.4 = 352.8 kN governs. The beam web takes b_eff,t,wb = 157.35 mm:
// 157.35·8.6·235 = 318.0 kN governs the row. At the outer bolts' place (e = 35, m = 80.0) the
// row had 285.05 kN and a web 435 mm wide.
TEST(Four_Bolt_Splice, Inner_Pairs_At_Their_Own_Place) {
  Batch_Run run;
  Joint_Rec joint{};
  const std::string list = Verify_Four_Bolt_Splice(&joint, 2, 2, 2);
  ASSERT_FALSE(list.empty());
  EXPECT_TRUE(Has(list, "Flanschrand e = 90.0 mm")) << list;
  EXPECT_TRUE(Has(list, "ep,Rd,2\xCEr = 352.80 kN,  l\xCE\\eff,2\xCEr = 157.4 mm")) << list;
  EXPECT_TRUE(Has(list, "b\xCE\\eff,t,wb\xCEr = 157.4 mm")) << list;
  EXPECT_TRUE(Has(list, "Reihe 2: \xCEtF\xCE\\tr,Rd\xCEr = 318.0 kN")) << list;
  Free_Joint_Record(&joint);
}

// Handbook method, three rows of four, automatic groups: the group of rows 2 and 3 (pitch 80)
// gets its beam-web check. Row 2 in the group l_cp = min(2π·m + 2w_2 + 2p, π·m + 2(w_2 + w_3) +
// p) = 338.68, l_nc = α·m + p = 280.35; row 3, the group's end row without a free end, l_cp =
// 2π·m + 2w_2 + 2p = 427.35, l_nc = 2m + 0.625(w_2 + w_3) + 0.5p = 146.34; Σl_eff = min(766.03,
// 426.68) = 426.68 mm: F_t,wb,Rd = 426.68·8.6·235 = 862.3 kN.
TEST(Four_Bolt_Splice, Group_Of_Rows_Of_Four_Has_Its_Web_Check) {
  Batch_Run run;
  Joint_Rec joint{};
  const std::string list = Verify_Four_Bolt_Splice(&joint, 2, 4, 3);
  ASSERT_FALSE(list.empty());
  const std::size_t group = list.find("Gruppe von Schraubenreihen, Gruppe 1:");
  ASSERT_NE(group, std::string::npos) << list;
  EXPECT_NE(list.find("F\xCE\\t,wb,Rd\xCEr = b\xCE\\eff,t,wb", group), std::string::npos);
  EXPECT_TRUE(Has(list, "/ \xC0\xCE\\M0\xCEr = 862.3 kN")) << list;
  Free_Joint_Record(&joint);
}

}  // namespace
