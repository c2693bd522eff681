#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/code_page.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "verification/calc_model_transform.h"
#include "results/result_records.h"
#include "list_capture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

void I_Section(Steel_Profile_Rec* p, double h, double b, double t_w, double t_f) {
  p->h = h;
  p->z_s = h / 2.0;
  p->b_fo = p->b_fu = b;
  p->t_w = t_w;
  p->t_fo = p->t_fu = t_f;
}

// A frame corner: beam IPE 300 (h 300, t_f 10.7, z_s 150) on column HEB 240 (h 240, z_s 120),
// horizontal, one load combination in the given input mode.
struct Transform_Fixture {
  Joint_Rec source{};
  Joint_Rec model{};
  Transform_Fixture(int kind, int sub_kind, int mode) {
    Init_New_Joint_Record(&source);
    Joint_Geometry_Rec& g = source.geometry;
    g.kind = kind;
    g.sub_kind = sub_kind;
    g.side = Joint_Side_Right;
    I_Section(&g.column, 240.0, 240.0, 10.0, 17.0);
    for (Joint_Side_Rec& s : g.sides) {
      I_Section(&s.beam.profile, 300.0, 150.0, 7.1, 10.7);
      s.beam.theta_b = s.beam.theta_v = 0.0;
    }
    Alloc_Load_Set(&source.load_set, 1, mode);
  }
  ~Transform_Fixture() {
    Free_Joint_Record(&source);
    Free_Joint_Record(&model);
  }
  Load_Case_Rec& Case(Joint_Rec& j) { return Get_Load_Mode_Cases(&j.load_set, j.load_set.mode)[0]; }
  void Set_Beam(double N_kN, double M_kNm, double V_kN) {
    Load_Case_Rec& c = Case(source);
    c.b[0] = N_kN * 1e3;
    c.b[1] = M_kNm * 1e6;
    c.b[2] = V_kN * 1e3;
  }
  int Run(FILE* list = nullptr) {
    Copy_Joint_To_Work_Model(&source, &model);
    return Transform_Joint_Calc_Model(&source, &model, list, 0);
  }
};

void Expect_Member(const double* v, double N_kN, double M_kNm, double V_kN, const char* what) {
  EXPECT_NEAR(v[0], N_kN * 1e3, 1.0) << what;
  EXPECT_NEAR(v[1], M_kNm * 1e6, 1e3) << what;
  EXPECT_NEAR(v[2], V_kN * 1e3, 1.0) << what;
}

// Frame corner of sub-kind 2, mode 2, beam (N 30 kN, M 50 kNm, V 90 kN), by hand: the turned
// column is the IPE 300, the turned beam the HEB 240. The beam part over the column is cut at
// the column's face a_c = 240 − 120 = 120 mm from its axis; the beam's axis lies
// z_b = 300 − 150 = 150 mm above the column's top (α = 0). The new beam: N' = V_b = 90 kN,
// V' = N_b = 30 kN, M' = 50 + 0.12·90 − 0.15·30 = 56.30 kNm; the lower column takes the old
// beam forces; the second beam and the upper column are zero.
TEST(CalcModelTransform, HorizontalFrameCornerTurnsColumnIntoBeam) {
  Transform_Fixture f(Joint_Kind_Frame_Corner, 2, Load_Mode_Plane_EC3);
  f.Set_Beam(30, 50, 90);
  f.Run();
  const Load_Case_Rec& c = f.Case(f.model);
  Expect_Member(c.b, 90, 56.30, 30, "beam");
  Expect_Member(c.c1, 30, 50, 90, "lower column");
  Expect_Member(c.b2, 0, 0, 0, "second beam");
  Expect_Member(c.c2, 0, 0, 0, "upper column");
  // The model keeps the frame corner, of sub-kind 1, with column and beam exchanged.
  EXPECT_EQ(f.model.geometry.kind, Joint_Kind_Frame_Corner);
  EXPECT_EQ(f.model.geometry.sub_kind, 1);
  EXPECT_NEAR(f.model.geometry.column.h, 300.0, 1e-9);
  EXPECT_NEAR(f.model.geometry.sides[0].beam.profile.h, 240.0, 1e-9);
  // The master is not touched.
  EXPECT_NEAR(f.Case(f.source).b[1], 50e6, 1e-6);
}

// The lying beam's forces about the turned model's connection by the equilibrium of the beam
// part over the column: HE 300 B (z_b = 150 mm) lying over IPE 360 (a_c = z_s,c = 180 mm), a
// T-joint of sub-kind 2 with its column forces derived from the two beam parts (EN 1993-1-8
// signs, the second beam on the column's other face):
//   M' = M_b - M_b2 + s1·V_b - z_b·N_b - s2·V_b2 + z_b·N_b2,
//   s1 = a_c/cos α_b + z_b·tan α_b, s2 = z_s,c/cos α_b - z_b·tan α_b.
// Level, M_b 110, V_b 90:  M' = 110 + 0.18·90 = 126.20 kNm (the old arms gave 122.64).
// α_b = 10°, M_b 110, N_b 120:  M' = 110 - 0.15·120 = 92.00 kNm (old 88.73).
// α_b = 10°, M_b 110, V_b 90:  s1 = 182.776 + 26.449 = 209.225 mm, M' = 128.83 kNm.
// Level, both parts: (110, V 90) and (M_b2 40, N_b2 30, V_b2 50):
//   M' = 70 + 16.2 - 0.18·50 + 0.15·30 = 81.70 kNm.
// Modes 0 and 2 take the same arms (the shear at right angles to the beam's underside).
TEST(CalcModelTransform, LyingBeamForcesAboutTheConnection) {
  struct Case {
    int mode;
    double alpha_b;
    double N_b, M_b, V_b, N_b2, M_b2, V_b2;
    double M;
  } cases[] = {
      {Load_Mode_Face_EC3, 0, 0, 110, 90, 0, 0, 0, 126.20},   {Load_Mode_Plane_EC3, 0, 0, 110, 90, 0, 0, 0, 126.20},
      {Load_Mode_Face_EC3, 10, 120, 110, 0, 0, 0, 0, 92.00},  {Load_Mode_Face_EC3, 10, 0, 110, 90, 0, 0, 0, 128.83},
      {Load_Mode_Plane_EC3, 10, 0, 110, 90, 0, 0, 0, 128.83}, {Load_Mode_Face_EC3, 0, 0, 110, 90, 30, 40, 50, 81.70},
  };
  for (const Case& k : cases) {
    Transform_Fixture f(Joint_Kind_T_Joint, 2, k.mode);
    f.source.equilibrium = 1;
    I_Section(&f.source.geometry.column, 360.0, 170.0, 8.0, 12.7);
    Beam_Member_Rec& b = f.source.geometry.sides[0].beam;
    I_Section(&b.profile, 300.0, 300.0, 11.0, 19.0);
    f.source.geometry.column.profile_class = b.profile.profile_class = Profile_Class_I;
    b.beam_inclined = k.alpha_b != 0.0;
    b.theta_b = b.theta_v = k.alpha_b;
    f.Set_Beam(k.N_b, k.M_b, k.V_b);
    Load_Case_Rec& in = f.Case(f.source);
    in.b2[0] = k.N_b2 * 1e3;
    in.b2[1] = k.M_b2 * 1e6;
    in.b2[2] = k.V_b2 * 1e3;
    f.Run();
    EXPECT_NEAR(f.Case(f.model).b[1], k.M * 1e6, 5e3) << k.mode << " " << k.alpha_b << " " << k.N_b2;
  }
}

// A lying T-joint whose working model computes the column from the equilibrium (the run's
// option, whatever the master holds) derives the turned beam's forces from the two beam parts.
// Mode 1, statics, beam (M 50 kNm, V 100 kN), second beam (M 30 kNm, V −90 kN), α = 0: in the
// EN 1993-1-8 rule N' = V_b − V_b2 = 190 kN, M' = M_b2 − M_b = −20 kNm, V' = 0, stored back in
// statics as (−N', −M', V') = (−190 kN, 20 kNm, 0). Before, the master's option decided and the
// turned beam took the cleared column forces: zero.
TEST(CalcModelTransform, LyingTJointDerivesWithTheWorkingModelsOption) {
  Transform_Fixture f(Joint_Kind_T_Joint, 2, Load_Mode_Node);
  f.source.equilibrium = 0;
  f.Set_Beam(0, 50, 100);
  Load_Case_Rec& in = f.Case(f.source);
  in.b2[1] = 30e6;
  in.b2[2] = -90e3;
  Copy_Joint_To_Work_Model(&f.source, &f.model);
  f.model.equilibrium = 1;
  Transform_Joint_Calc_Model(&f.source, &f.model, nullptr, 0);
  Expect_Member(f.Case(f.model).b, -190, 20, 0, "beam");
}

// A bolted lying frame corner (IPE 300 lying over HEB 240 with t_f = 17 mm, beam stiffeners
// 12 mm thick): the stiffeners lie over the column's flanges, d_st = h_c − t_fc = 240 − 17 =
// 223 mm, as the joint's derived geometry gives and the list prints; the turned model keeps it,
// and its inner line at h_c − t_fc/2 = 231.5 mm (the check of the turned model put the outer one
// at a head plate's place, t_st/2 from the column's face: d_st = 240 − 8.5 − 6 = 225.5 mm).
TEST(CalcModelTransform, BoltedLyingCornerKeepsTheBeamStiffenerDistance) {
  Transform_Fixture f(Joint_Kind_Frame_Corner, 2, Load_Mode_Face_EC3);
  f.Set_Beam(0, 50, 90);
  Joint_Side_Rec& s = f.source.geometry.sides[0];
  s.connection_kind = Connection_End_Plate;
  s.end_plate.t = 20.0;
  s.h_po = 0.0;
  s.e_o = 40.0;
  s.beam.beam_stiffeners = 1;
  s.beam.beam_stiffener.t = 12.0;
  f.source.geometry.column.profile_class = s.beam.profile.profile_class = Profile_Class_I;
  Check_Joint_Data(&f.source.geometry, 1, nullptr, 0, 0);
  ASSERT_NEAR(s.beam.d_st_b, 223.0, 1e-9);
  f.Run();
  const Joint_Geometry_Rec& g = f.model.geometry;
  EXPECT_NEAR(g.d_st_c, 223.0, 1e-9);
  EXPECT_NEAR(g.u_st_c + g.d_st_c, 231.5, 1e-9);
}

// The haunch of an inclined lying frame corner (α_b = 12°, α_v = 42°, L_v = 200 mm) becomes the
// turned member's haunch: its height along the column is h_v = 200·(tan 42° − tan 12°) =
// 137.57 mm, and the turned model takes its projection square to the lying beam, the member's
// slope being α_b: L_v = 137.57·cos 12° = 134.57 mm (before, 137.57 mm: a deeper haunch).
TEST(CalcModelTransform, TurnedHaunchOfAnInclinedLyingCorner) {
  Transform_Fixture f(Joint_Kind_Frame_Corner, 2, Load_Mode_Face_EC3);
  Joint_Side_Rec& s = f.source.geometry.sides[0];
  s.connection_kind = Connection_End_Plate;
  s.end_plate.t = 20.0;
  s.beam.beam_inclined = 1;
  s.beam.beam_haunched = 1;
  s.beam.theta_b = 12.0;
  s.beam.theta_v = 42.0;
  s.beam.L_v = 200.0;
  f.Set_Beam(0, 50, 90);
  f.Run();
  const double rad = 3.14159265358979323846 / 180.0;
  const double h_v = 200.0 * (std::tan(42.0 * rad) - std::tan(12.0 * rad));
  EXPECT_NEAR(h_v, 137.57, 0.01);
  EXPECT_NEAR(f.model.geometry.sides[0].beam.L_v, h_v * std::cos(12.0 * rad), 1e-6);
}

// Mode 1 (node, statics signs), derived, α = 0: N' = V_b, V' = −N_b, M' = −M_b in the EN 1993-1-8
// rule, stored back in statics signs: beam (−N', −M', V') = (−70, 40, −20), lower column
// (N_b, M_b, −V_b) = (20, 40, −70) for a beam (20 kN, 40 kNm, 70 kN).
TEST(CalcModelTransform, NodeForcesReturnToTheStaticsRule) {
  Transform_Fixture f(Joint_Kind_Frame_Corner, 2, Load_Mode_Node);
  f.Set_Beam(20, 40, 70);
  f.Run();
  const Load_Case_Rec& c = f.Case(f.model);
  Expect_Member(c.b, -70, 40, -20, "beam");
  Expect_Member(c.c1, 20, 40, -70, "lower column");
}

// T-joint of sub-kind 2 with the column-force option off, mode 0: the beam takes the entered
// column forces unchanged, the lower column the old beam forces; it becomes a beam-to-column
// joint whose column runs on.
TEST(CalcModelTransform, TJointTakesTheEnteredColumnForces) {
  Transform_Fixture f(Joint_Kind_T_Joint, 2, Load_Mode_Face_EC3);
  f.source.equilibrium = 0;
  f.source.geometry.sides[0].e_1_prime = 40.0;
  f.Set_Beam(10, 20, 30);
  Load_Case_Rec& in = f.Case(f.source);
  in.c1[0] = 5e3;
  in.c1[1] = 6e6;
  in.c1[2] = 7e3;
  f.Run();
  const Load_Case_Rec& c = f.Case(f.model);
  Expect_Member(c.b, 5, 6, 7, "beam");
  Expect_Member(c.c1, 10, 20, 30, "lower column");
  EXPECT_EQ(f.model.geometry.kind, Joint_Kind_Beam_To_Column);
  EXPECT_EQ(f.model.geometry.sides[0].e_1_prime, 0.0);
}

// A left frame corner of sub-kind 1, mode 1: the shear forces change sign, the model is
// right-sided, nothing else changes.
TEST(CalcModelTransform, LeftFrameCornerBecomesRightSided) {
  Transform_Fixture f(Joint_Kind_Frame_Corner, 1, Load_Mode_Node);
  f.source.geometry.side = Joint_Side_Left;
  f.Set_Beam(10, 20, 30);
  f.Case(f.source).b2[2] = 4e3;
  f.Run();
  const Load_Case_Rec& c = f.Case(f.model);
  Expect_Member(c.b, 10, 20, -30, "beam");
  EXPECT_NEAR(c.b2[2], -4e3, 1e-6);
  EXPECT_EQ(f.model.geometry.side, Joint_Side_Right);
  EXPECT_EQ(f.model.geometry.sub_kind, 1);
}

// Diagonal frame corner (sub-kind 3), beam and column both 300 deep: the diagonal runs at
// φ = atan(300/300) = 45° from the vertical, γ = 90 − 45 = 45°, β = 0 + 45 − 90 = −45°;
// T = tan(−45° − 90°) = 1, so a 20 mm end plate moves its overhangs by 20/1 = 20 mm.
TEST(CalcModelTransform, DiagonalFrameCornerBecomesBeamSplice) {
  Transform_Fixture f(Joint_Kind_Frame_Corner, 3, Load_Mode_Plane_EC3);
  I_Section(&f.source.geometry.column, 300.0, 150.0, 7.1, 10.7);
  Joint_Side_Rec& s = f.source.geometry.sides[0];
  s.connection_kind = Connection_End_Plate;
  s.end_plate.t = 20.0;
  s.h_po = 50.0;
  s.h_pu = 30.0;
  EXPECT_NEAR(Calc_Frame_Corner_Diagonal_Angle(&f.source.geometry), 45.0, 1e-9);
  f.Run();
  EXPECT_EQ(f.model.geometry.kind, Joint_Kind_Beam_Splice);
  EXPECT_NEAR(f.model.geometry.sides[0].beam.theta_b, -45.0, 1e-9);
  EXPECT_NEAR(f.model.geometry.sides[0].beam.theta_v, -45.0, 1e-9);
  EXPECT_NEAR(f.model.geometry.sides[0].h_po, 70.0, 1e-6);
  EXPECT_NEAR(f.model.geometry.sides[0].h_pu, 10.0, 1e-6);
}

// A diagonal along the beam (a beam of almost no depth on a deep column: φ → 90°, β → −90°)
// gives T = tan(−180°) ≈ 0: a data error instead of an unbounded plate shift.
TEST(CalcModelTransform, SplicePlaneAlongTheBeamIsADataError) {
  Transform_Fixture f(Joint_Kind_Frame_Corner, 3, Load_Mode_Plane_EC3);
  f.source.geometry.sides[0].beam.profile.h = 1e-10;
  f.source.geometry.sides[0].connection_kind = Connection_End_Plate;
  f.source.geometry.sides[0].end_plate.t = 20.0;
  Copy_Joint_To_Work_Model(&f.source, &f.model);
  std::string list;
  int result = 0;
  list = Captured_List([&](FILE* file) { result = Transform_Joint_Calc_Model(&f.source, &f.model, file, 0); });
  EXPECT_NE(result, 0);
  EXPECT_TRUE(Has(list, "Fehler beim Datencheck")) << list;
  EXPECT_TRUE(std::isfinite(f.model.geometry.sides[0].h_po));
}

// The derivation is printed for the combination selected in detail (results level 5, −1):
// heading, input values and the final line; other levels print nothing.
TEST(CalcModelTransform, PrintoutOfTheSelectedCombination) {
  for (int level : {5, 1}) {
    Transform_Fixture f(Joint_Kind_Frame_Corner, 2, Load_Mode_Plane_EC3);
    f.source.print_options.results_level = level;
    f.source.print_options.detail_load_case = -1;
    f.Set_Beam(30, 50, 90);
    std::string list = Captured_List([&](FILE* file) { f.Run(file); });
    const bool printed = level == 5;
    EXPECT_EQ(Has(list, "Transformation der Schnittgrößen in das Berechnungsmodell für Lk 1\n"_cp), printed) << list;
    EXPECT_EQ(Has(list, "Eingabewerte:\n"), printed) << list;
    EXPECT_EQ(Has(list, "Transformation: Stütze -> Träger (Trägergrößen berechnet)\n"_cp), printed) << list;
    EXPECT_EQ(Has(list, "N╬\\d╬r = 90.00 kN,  M╬\\d╬r = 56.30 kNm,  V╬\\d╬r = 30.00 kN"_cp), printed) << list;
  }
}

}  // namespace
