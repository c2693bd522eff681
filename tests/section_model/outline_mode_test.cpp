// The calculation in outline mode against closed forms of the true outline (cm).
#include <gtest/gtest.h>

#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_shapes.h"

namespace {

double V(int pos) { return DWQB_Value(pos); }

struct Outline_Mode : ::testing::Test {
  void SetUp() override {
    DWQB_Outline_Mode_Switch = 1;
    DWQB_Exact_Strip_Switch = 0;
  }
  void TearDown() override { DWQB_Outline_Mode_Switch = 0; }
};

}  // namespace

TEST_F(Outline_Mode, RectangleIsExact) {
  // A plate 10 × 1 is the rectangle: I_y = 10·1³/12, I_z = 1·10³/12, W = I/(h/2);
  // I_T of the thin strip L t³/3; the outline extent is the rectangle.
  Enter_Plate(10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 10.0, 1e-12);
  EXPECT_NEAR(V(SV_IY), 10.0 / 12, 1e-12);
  EXPECT_NEAR(V(SV_IZ), 1000.0 / 12, 1e-10);
  EXPECT_NEAR(V(SV_W1_MAX), (10.0 / 12) / 0.5, 1e-12);
  EXPECT_NEAR(V(SV_W2_MAX), (1000.0 / 12) / 5, 1e-10);
  EXPECT_NEAR(V(SV_IT), 10.0 / 3, 1e-12);
  EXPECT_NEAR(V(SV_YMIN), -5.0, 1e-12);
  EXPECT_NEAR(V(SV_ZMAX), 0.5, 1e-12);
  EXPECT_NEAR(V(SV_IW), 0.0, 1e-12);
  // A 20 × 10 rectangle as one wide plate: α = 0, moduli ±I/5 and ±I/10 about the centroid.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -10, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Plain_Line(1, 1, 2, 10);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  const double Iy = 20 * 1000 / 12.0, Iz = 10 * 8000 / 12.0;
  EXPECT_NEAR(V(SV_IY), Iy, 1e-9);
  EXPECT_NEAR(V(SV_IZ), Iz, 1e-9);
  EXPECT_EQ(V(SV_ALPHA), 0.0);
  EXPECT_NEAR(V(SV_W1_MAX), Iy / 5, 1e-9);
  EXPECT_NEAR(V(SV_W1_MIN), -Iy / 5, 1e-9);
  EXPECT_NEAR(V(SV_W2_MAX), Iz / 10, 1e-9);
  EXPECT_NEAR(V(SV_R1), 0.0, 1e-12);
  EXPECT_NEAR(V(SV_R2), 0.0, 1e-12);
}

TEST_F(Outline_Mode, RolledIWithoutAndWithFillets) {
  // b = 20, h = 30 between flange centres, t_f = 1.5, t_w = 1: A = 2·20·1.5 + 28.5 = 88.5,
  // I_y = 20·31.5³/12 − 19·28.5³/12 = 15440.34375, I_z = 2·1.5·20³/12 + 28.5·1³/12 = 2002.375;
  // the strips give I_T = (4·10·1.5³ + 30)/3 = 55 and I_ω = I_z,flanges h²/4 = 450000.
  Enter_I(20, 30, 1.5, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 88.5, 1e-10);
  EXPECT_NEAR(V(SV_IY), 15440.34375, 1e-8);
  EXPECT_NEAR(V(SV_IZ), 2002.375, 1e-8);
  EXPECT_NEAR(V(SV_IT), 55.0, 1e-10);
  EXPECT_NEAR(V(SV_IW), 450000.0, 1e-4);
  EXPECT_NEAR(V(SV_YM), 0.0, 1e-9);
  EXPECT_NEAR(V(SV_ZM), 0.0, 1e-9);
  EXPECT_NEAR(V(SV_W1_MAX), 15440.34375 / 15.75, 1e-8);
  EXPECT_NEAR(V(SV_ZMAX), 15.75, 1e-12);
  // Root radius r = 1.5 at the four joints: A += 4 (1 − π/4) r²; each spandrel of area
  // a = (1 − π/4) r² adds z_c² a − 2 z_c r³(5/6 − π/4) + r⁴(1 − 5π/16) to I_y (z_c = 14.25, the
  // flange's inner face): I_y = 15814.4686, and likewise I_z = 2003.8746. The arcs are
  // integrated along chords (error about 1e-4 per fillet in A).
  Enter_I(20, 30, 1.5, 1.0, 1.5);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 90.431416529, 6e-4);
  EXPECT_NEAR(V(SV_IY), 15814.468571, 0.1);
  EXPECT_NEAR(V(SV_IZ), 2003.874588, 2e-3);
  EXPECT_GT(V(SV_IT), 55.0);  // the fillets stiffen the joints in torsion
  EXPECT_NEAR(V(SV_YM), 0.0, 1e-9);
  EXPECT_NEAR(V(SV_ZS), 0.0, 1e-9);
  // Plate chains: the flange outstands are shortened by the fillet (c = 10 − 0.5 − r).
  const DWQB_Line_Rec* f = Find_DWQB_Line(2);
  EXPECT_EQ(f->support_kind, 1);
  EXPECT_NEAR(f->chain_c, 10 - 0.5 - 1.5, 1e-6);
  const DWQB_Line_Rec* web = Find_DWQB_Line(5);
  EXPECT_EQ(web->support_kind, 3);
  EXPECT_NEAR(web->chain_c, 30 - 1.5 - 2 * 1.5, 1e-6);
}

TEST_F(Outline_Mode, ChannelAndTubes) {
  // Channel b = 10, h = 20, t = 1: the outline is 21·1 + 2·9.5·1 = 40 with y_s = 99.75/40;
  // the strips give the shear centre e = 3b²/(h + 6b) = 3.75 behind the web and
  // I_ω = (t b³ h²/12)(3b + 2h)/(6b + h) = 29166.67.
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 40.0, 1e-10);
  EXPECT_NEAR(V(SV_YS), 99.75 / 40, 1e-12);
  EXPECT_NEAR(V(SV_YM), -3.75, 1e-9);
  EXPECT_NEAR(V(SV_ZM), 0.0, 1e-9);
  EXPECT_NEAR(V(SV_IW), 29166.0 + 2.0 / 3, 1e-5);
  // Square tube 10 × 10, t = 1: I_y = (11⁴ − 9⁴)/12, Bredt I_T = 4·100²/40 plus 40/3, no warping.
  Enter_Tube(10, 10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 40.0, 1e-10);
  EXPECT_NEAR(V(SV_IY), (14641.0 - 6561.0) / 12, 1e-8);
  EXPECT_NEAR(V(SV_IT), 1000.0 + 40.0 / 3, 1e-9);
  EXPECT_NEAR(V(SV_IW), 0.0, 1e-6);
  EXPECT_EQ(DWQB_Model.n_cells, 1);
  // Rectangular tube 20 × 10, t = 1 (centre lines): Bredt 4·200²/60 plus 60/3.
  Enter_Tube(20, 10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_IT), 4 * 200.0 * 200.0 / 60 + 20.0, 1e-8);
  EXPECT_NEAR(V(SV_IY), (21.0 * 1331 - 19.0 * 729) / 12, 1e-8);
  // Two-cell box: the middle web carries no torsional flow.
  Enter_Two_Cell_Box(10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(DWQB_Model.n_cells, 2);
  EXPECT_NEAR(V(SV_IT), 4 * 200.0 * 200.0 / 60 + 70.0 / 3, 1e-8);
}

TEST_F(Outline_Mode, SeparatePlatesAreTwoParts) {
  Enter_Plate(10, 1);
  Add_DWQB_Node(3, -5, 10);
  Add_DWQB_Node(4, 5, 10);
  Add_DWQB_Plain_Line(2, 3, 4, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 20.0, 1e-12);
  EXPECT_NEAR(V(SV_ZS), 5.0, 1e-12);
  // Two plates 10 × 1 at ±5 from the centroid: 2 (10/12 + 10·25).
  EXPECT_NEAR(V(SV_IY), 2 * (10.0 / 12 + 250), 1e-9);
  DWQB_Section_Summary_Rec s;
  ASSERT_EQ(Fill_DWQB_General_Section_Record(&s), 1);
  EXPECT_EQ(s.n_parts, 2);
  EXPECT_NEAR(s.z_s, 5.0, 1e-12);
}

TEST_F(Outline_Mode, SummaryRecordAndPresets) {
  // Before any calculation in outline mode there is no summary.
  DWQB_Model.summary_valid = false;
  DWQB_Section_Summary_Rec s;
  EXPECT_EQ(Fill_DWQB_General_Section_Record(&s), 0);
  EXPECT_EQ(Fill_DWQB_General_Section_Record(nullptr), 0);
  Enter_Channel(10, 20, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  ASSERT_EQ(Fill_DWQB_General_Section_Record(&s), 1);
  EXPECT_NEAR(s.A, 40.0, 1e-10);
  EXPECT_NEAR(s.y_s, 99.75 / 40, 1e-12);
  EXPECT_NEAR(s.yM, -3.75, 1e-9);
  EXPECT_NEAR(s.dyM, -3.75 - 99.75 / 40, 1e-9);
  EXPECT_NEAR(s.IT, 40.0 / 3, 1e-10);
  EXPECT_NEAR(s.i1, std::sqrt(s.I1 / 40), 1e-12);
  // The summary of the last calculation survives a reset.
  Reset_DWQB_Section();
  EXPECT_EQ(Fill_DWQB_General_Section_Record(&s), 1);

  // Area 10 preset at (2, 3): the first moments become 20 and 30.
  Enter_I(20, 30, 1.5, 1.0);
  DWQB_Model.options = DWQB_OPT_GIVEN_AREA;
  DWQB_Value(SV_A) = 10;
  DWQB_Value(SV_YS) = 2;
  DWQB_Value(SV_ZS) = 3;
  DWQB_Value(SV_I1) = 100;
  DWQB_Value(SV_I2) = 40;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(V(SV_A), 10);
  EXPECT_DOUBLE_EQ(V(SV_SY), 20);
  EXPECT_DOUBLE_EQ(V(SV_SZ), 30);
  EXPECT_EQ(V(SV_I1), 100);
  EXPECT_DOUBLE_EQ(V(SV_IZZ0), 100 + 10 * 9.0);
  // Given centroid 0 and α = 0: the moments about the origin are the principal ones.
  Enter_I(20, 30, 1.5, 1.0);
  DWQB_Model.options = DWQB_OPT_GIVEN_AREA;
  DWQB_Value(SV_A) = 10;
  DWQB_Value(SV_I1) = 100;
  DWQB_Value(SV_I2) = 40;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(V(SV_IY), 100);
  EXPECT_EQ(V(SV_IZ), 40);
  EXPECT_EQ(V(SV_IYZ), 0);
  EXPECT_EQ(V(SV_IZZ0), 100);
  // Given plastic moduli 2 and 0: the computed ones stay.
  Enter_I(20, 30, 1.5, 1.0);
  DWQB_Model.options = DWQB_OPT_GIVEN_WPL;
  DWQB_Value(SV_WPLY) = 2;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_WPLY), 1125.0, 1e-8);
  // A given shear centre and its warping values replace the computed ones.
  Enter_Channel(10, 20, 1);
  DWQB_Model.options = DWQB_OPT_GIVEN_SHEAR_CENTRE;
  DWQB_Value(SV_YM) = 1;
  DWQB_Value(SV_ZM) = 2;
  DWQB_Value(SV_RW) = 3;
  DWQB_Value(SV_IW_S) = 7;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(V(SV_YM), 1);
  EXPECT_EQ(V(SV_ZM), 2);
  EXPECT_EQ(V(SV_RW), 3);
  EXPECT_EQ(V(SV_IW_S), 7);
  // Given I_T and I_ω stay.
  Enter_I(20, 30, 1.5, 1.0);
  DWQB_Model.options = DWQB_OPT_GIVEN_IT | DWQB_OPT_GIVEN_IW;
  DWQB_Value(SV_IT) = 5;
  DWQB_Value(SV_IW) = 4;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(V(SV_IT), 5);
  EXPECT_EQ(V(SV_IW), 4);
}

TEST_F(Outline_Mode, FailuresGiveTheirStatus) {
  Reset_DWQB_Section();
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_NO_INPUT);
  // A flat plate in outline mode has I_y = t³L/12 > 0.0001: no status; a very thin one has.
  Enter_Plate(10, 0.01);
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_PRINCIPAL);
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_PRINCIPAL);
  EXPECT_NEAR(V(SV_A), 0.1, 1e-12);
  // After a good calculation, a failing one leaves nothing to read.
  Enter_I(20, 30, 1.5, 1.0);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  Add_DWQB_Plain_Line(9, 1, 77, 1);
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_MISSING_NODE);
  EXPECT_EQ(V(SV_A), 0.0);
  DWQB_Section_Summary_Rec s;
  EXPECT_EQ(Fill_DWQB_General_Section_Record(&s), 0);
  EXPECT_EQ(DWQB_Model.root, nullptr);
}

TEST_F(Outline_Mode, ArcLines) {
  // A ring of two semicircular arcs, R = 10 on the centre line, t = 1: one cell of area πR²,
  // Bredt I_T = 4(πR²)²/(2πR/t) = 2πR³t plus the open strips 2πR t³/3; the outline integrates
  // the arcs along 40 chords per half (relative error about θ²/6 = 0.1 %).
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -10, 0);
  Add_DWQB_Node(2, 10, 0);
  DWQB_Line_Param_Rec a{1, 1, -10, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, &a);
  Add_DWQB_Line(2, 0, 2, 1, &a);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_EQ(DWQB_Model.n_cells, 1);
  EXPECT_NEAR(V(SV_A), M_PI * 20, 0.0015 * M_PI * 20);
  EXPECT_NEAR(V(SV_IY), M_PI / 4 * (std::pow(10.5, 4) - std::pow(9.5, 4)), 0.003 * 3149.4);
  EXPECT_NEAR(V(SV_IT), 2 * M_PI * 1000 + 2 * M_PI * 10 / 3, 1e-6 * 6304);
  EXPECT_NEAR(V(SV_IW), 0.0, 1e-6);
  // The same arcs in the line model are two coincident chords: no enclosed area.
  DWQB_Outline_Mode_Switch = 0;
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_PRINCIPAL);
  DWQB_Outline_Mode_Switch = 1;
  // One semicircular arc: centroid 2R/π and shear centre 4R/π from the centre, on the arc's
  // side.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -10, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Line(1, 0, 1, 2, &a);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_ZS), -20 / M_PI, 0.003);
  EXPECT_NEAR(V(SV_ZM), -40 / M_PI, 1e-6);
  EXPECT_NEAR(V(SV_YM), 0.0, 1e-9);
}

TEST_F(Outline_Mode, ValuesThatAreNotNumbersAreRefused) {
  for (int mode : {0, 1}) {
    DWQB_Outline_Mode_Switch = mode;
    Enter_Plate(10, 1);
    Add_DWQB_Node(3, NAN, 0);
    EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_NOT_FINITE);
    Enter_Plate(10, 1);
    DWQB_Line_Param_Rec p{1, INFINITY, 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(2, 1, 2, 2, &p);
    EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_NOT_FINITE);
    EXPECT_EQ(V(SV_A), 0.0);
    // Coordinates whose powers overflow.
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1e200, 0);
    Add_DWQB_Plain_Line(1, 1, 2, 1);
    EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_NOT_FINITE);
    for (double v : DWQB_Model.values.v) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST_F(Outline_Mode, WarpingOfClosedSectionsAndShearDeformation) {
  // Rectangular tube b = 20, h = 10, t = 1: I_ω = t b² h² (b − h)²/(24 (b + h)) = 5555.56.
  Enter_Tube(20, 10, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_IW), 400.0 * 100 * 100 / (24 * 30), 1e-6);
  // A plate along y under V_y: the parabolic flow gives A ∫q²/t ds = 6/5.
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -5, 0);
  Add_DWQB_Node(2, 5, 0);
  Add_DWQB_Plain_Line(1, 1, 2, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_KY), 1.2, 1e-9);
  DWQB_Outline_Mode_Switch = 0;
  DWQB_Model.options = DWQB_OPT_EXACT_STRIPS;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_KY), 1.2, 1e-3);  // Simpson's rule over 11 points
}

TEST_F(Outline_Mode, ThinWalledValuesAgreeWithTheLineModel) {
  // A closed cell with an outstanding lip: no symmetry at all. The line model and outline mode
  // reach torsion, warping and shear centre of the strips on separate roads.
  auto enter = [] {
    Enter_Tube(20, 10, 1);
    Add_DWQB_Node(7, -10, -15);
    Add_DWQB_Plain_Line(7, 7, 1, 1);
  };
  double line[7];
  const int pos[7] = {SV_IT, SV_IW, SV_IW_S, SV_YM, SV_ZM, SV_RW, SV_WMAX};
  DWQB_Outline_Mode_Switch = 0;
  enter();
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  for (int i = 0; i < 7; ++i) line[i] = V(pos[i]);
  DWQB_Outline_Mode_Switch = 1;
  enter();
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(V(pos[i]), line[i], 1e-7 * (1 + std::fabs(line[i]))) << pos[i];
  EXPECT_GT(std::fabs(V(SV_ZM)), 0.1);
  EXPECT_GT(std::fabs(V(SV_RW)), 0.1);
}

TEST_F(Outline_Mode, ToeRadiiAndCornerRoundings) {
  // A plate 10 × 2 with toe radius 0.5 at its four corners: A = 20 − (4 − π) r².
  Reset_DWQB_Section();
  Add_DWQB_Node(1, -5, 0);
  Add_DWQB_Node(2, 5, 0);
  DWQB_Line_Param_Rec p{2, 2, 0, 0, 0, 0.5, 0.5, 0.5, 0.5};
  Add_DWQB_Line(1, 0, 1, 2, &p);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 20 - (4 - M_PI) * 0.25, 5e-4);
  // An angle 10 × 10, t = 1, with a root radius 1 in its inner corner: A = 10.5 + 10.5 − 1 plus
  // the spandrel (1 − π/4) r².
  auto angle = [](double r_inner_1, double r_outer_1, double r_inner_2, double r_outer_2) {
    Reset_DWQB_Section();
    Add_DWQB_Node(1, 0, 10);
    Add_DWQB_Node(2, 0, 0);
    Add_DWQB_Node(3, 10, 0);
    // Line 1 runs down (−z): its + face is the inner one; line 2 runs along +y: + face inner.
    DWQB_Line_Param_Rec a{1, 1, 0, 0, 0, 0, 0, r_inner_1, r_outer_1};
    DWQB_Line_Param_Rec b{1, 1, 0, 0, 0, r_inner_2, r_outer_2, 0, 0};
    Add_DWQB_Line(1, 0, 1, 2, &a);
    Add_DWQB_Line(2, 0, 2, 3, &b);
  };
  angle(1, 0, 1, 0);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 20 + (1 - M_PI / 4), 2e-4);
  // Rounding the outer corner (−0.5, −0.5) with radius 1 as well removes (1 − π/4)·1² again.
  angle(1, 1, 1, 1);
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  EXPECT_NEAR(V(SV_A), 20.0, 3e-4);
}

TEST_F(Outline_Mode, TorsionConstantOfRolledSections) {
  // Reference: Prandtl's stress function −ΔΦ = 2 (Φ = 0 on the outline, I_T = 2∫Φ dA) solved by
  // finite differences on the true outline with its fillets and toe radii (grid 0.25 … 0.5 mm,
  // converged to 0.1 %); for IPE 300 the profile tables print 20.12. The plain strips of the
  // centre lines alone would give IPE 300 15.70 and T 100 8.63.
  struct Case { const char* name; void (*enter)(); double I_T; };
  const Case cases[] = {
      {"IPE 300", [] { Enter_Rolled_I(30, 15, 0.71, 1.07, 1.5); }, 19.75},
      {"HE 300 B", [] { Enter_Rolled_I(30, 30, 1.1, 1.9, 2.7); }, 187.4},
      {"HE 500 B", [] { Enter_Rolled_I(50, 30, 1.45, 2.8, 2.7); }, 549.9},
      {"UPN 200, parallel flanges", [] { Enter_Rolled_Channel(20, 7.5, 0.85, 1.15, 1.15, 0.6); }, 11.91},
      {"L 120 x 12", [] { Enter_Rolled_Angle(12, 1.2, 1.3, 0.65); }, 13.92},
      {"T 100", [] { Enter_Rolled_T(10, 10, 1.1, 1.1, 1.1, 0.55, 0.3); }, 10.00},
  };
  for (const Case& c : cases) {
    c.enter();
    ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK) << c.name;
    EXPECT_NEAR(V(SV_IT), c.I_T, 0.03 * c.I_T) << c.name;
  }
}
