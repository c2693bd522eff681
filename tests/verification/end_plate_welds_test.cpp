// The welds of a beam on its end plate, verified in a whole run: they stand t_p beyond the
// column face and take the moment there, M'_d = M_d − V_d·t_p, as the T-stubs do. Values
// worked out by hand from EN 1993-1-8 4.5.3.3 (the simplified method) with the German annex
// (β_w = 0.85 for S460, γM2 = 1.25).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "batch_run.h"
#include "foundation/code_page.h"
#include "example_input.h"
#include "example_joints.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

constexpr int Grade_S460_M = 11;

void Set_Grade(Material_Rec* m, double t) {
  Init_Material_Rec(m);
  m->grade = Grade_S460_M;
  Check_Material_Rec(m, t, nullptr, 0, "");
}

// IPE 330 on the right of an HE 280 A, all S460 M, end plate 20 × 200 (80 above, 20 below the
// beam), two rows of 2 M20 10.9; welds a_f = 3 at the flanges, a_w = 6 at the web; one
// combination at the column face, M_d and V_d in kNm and kN.
void Build_Joint(Joint_Rec* joint, double M_d, double V_d) {
  Reset_Joint_Record(joint);
  joint->weld_verification = 1;
  joint->weld_method = 1;
  joint->stiffener_check = 0;
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  Set_Library_Profile(&g.column, Profile_Class_H, "HE280A");
  joint->uniform_steel_grade = 0;
  Set_Grade(&g.column.material, g.column.t_fo);
  joint->uniform_bolts = 1;
  joint->bolts.size = Bolt_Size_M20;
  joint->bolts.strength_class = Bolt_Class_10_9;
  Check_Fastener_Rec(&joint->bolts, nullptr, 0);
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, "IPE330", 20.0, 200.0, 80.0, 20.0, 50.0, 40.0, 90.0, 3.0, 6.0);
    Set_Grade(&s.beam.profile.material, s.beam.profile.t_fo);
    Set_Grade(&s.end_plate.material, 20.0);
  }
  Free_Load_Set(&joint->load_set);
  Alloc_Load_Set(&joint->load_set, 1, Load_Mode_Face_EC3);
  Load_Case_Rec& lc = joint->load_set.face_cases[0];
  std::snprintf(lc.name, sizeof lc.name, "%s", "LK 1");
  lc.b[1] = M_d * 1e6;
  lc.b[2] = V_d * 1e3;
  Update_Steel_Grade_Thickness(joint);
  Check_Joint_Data(&joint->geometry, 0, nullptr, 0, 0);
}

// IPE 330: h 330, b 160, t_w 7.5, t_f 11.5, r 18, d_w = 330 − 23 − 36 = 271. The plate is wider
// than the flanges, so the seams take the section's lengths: 1, 8 l = 160 at z = 165; 2, 3, 6, 7
// l = (160 − 7.5 − 36)/2 = 58.25 at z = 153.5; 4, 5 l = 271 (ends at z = 135.5).
// I_w,y = 2·3·160·165² + 4·3·58.25·153.5² + 2·6·271³/12 = 6250.85 cm⁴; A_w,z = 2·6·271 = 3252 mm².
// F_w,Rd = f_u/(√3·β_w·γM2)·a = 540/(√3·0.85·1.25)·6 = 1760.6 kN/m at the web.
// V_d = −460 kN (|M| grows towards the welds): M'_d = 76.40 + 460·0.020 = 85.60 kNm; the web
// seam's end σ_w = 85.60·10⁶·135.5/6250.85·10⁴ = 185.56, τ∥ = 460·10³/3252 = 141.45 N/mm²,
// F_w,Ed = 6·√(185.56² + 141.45²) = 1399.9 kN/m, U = 0.795 (with M_d: 6·√(165.61² + 141.45²)
// = 1306.8 kN/m, 0.742). V_d = +460 kN: M'_d = 76.40 − 9.20 = 67.20 kNm, σ_w = 145.67,
// F_w,Ed = 6·√(145.67² + 141.45²) = 1218.3 kN/m, U = 0.692. The flange seams stay below:
// seam 1 at M'_d 85.60, σ_w = 225.95 against 293.43 N/mm², 0.770.
TEST(EndPlateWelds, TakeTheMomentAtTheWelds) {
  const struct {
    double V_d;
    const char *cut, *weld_moment;
    double U;
  } cases[] = {{-460.0, " = 85.60 kNm", "M╬\\y,Ed╬r = -85.60 kNm"_cp, 0.795},
               {460.0, " = 67.20 kNm", "M╬\\y,Ed╬r = -67.20 kNm"_cp, 0.692}};
  for (const auto& c : cases) {
    Batch_Run run;
    German_Annex annex;
    Joint_Rec joint{};
    Build_Joint(&joint, 76.40, c.V_d);
    joint.print_options.results_level = 2;
    const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
    ASSERT_NE(joint.page_results, nullptr);
    // The cut's moment of the design forces is the moment the weld group takes.
    const size_t cut = list.find("M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r"_cp);
    ASSERT_NE(cut, std::string::npos) << c.V_d;
    const std::string line = list.substr(cut, list.find('\n', cut) - cut);
    EXPECT_EQ(line.substr(line.size() - 12), c.cut) << line;
    EXPECT_NE(list.find(c.weld_moment, list.find("Nachweis der Schweißnähte am Trägerprofil"_cp)), std::string::npos)
        << c.V_d;
    EXPECT_NEAR(joint.page_results[0].side[0].u_sb, c.U, 0.0006) << c.V_d;
    Free_Joint_Record(&joint);
  }
}

}  // namespace
