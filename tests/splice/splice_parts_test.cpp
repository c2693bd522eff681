// The parts of the splice-plate verification on the default joint of application 165 and on
// the hand cases worked out from the Eurocode formulas (γM0 1.0, γM2 1.25, S235 with f_u 360,
// M20 10.9 with d0 22 and the shank in the shear plane unless named).
#include <cmath>
#include <string>

#include "elements/fastener_record.h"
#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "splice/splice_flange_plates.h"
#include "splice/splice_load_split.h"
#include "splice/splice_section_stresses.h"
#include "splice/splice_web_plates.h"
#include "splice_fixture.h"
#include "results/result_records.h"

namespace {

using splice_fixture::Read_All;
using splice_fixture::SpliceJoint;

// The web stretch of the right beam under the web forces N (N), M (N·mm), V (N) with the web's
// net stress σ at its ends: its result, the stress triple it leaves, the list as text.
struct Web_Run {
  Load_Case_Result_Rec result{};
  Section_Stress_Triple t{};
  int rc = 1;
  std::string list;
  const Splice_Group_Result_Rec& Web() const { return result.side[1].splice_plate_results.groups[Splice_Group_Web]; }
};
Web_Run Run_Web(const Joint_Rec* joint, double N, double M, double V, double sigma, bool with_list = true) {
  Web_Run run;
  Splice_Group_Result_Rec& web = run.result.side[1].splice_plate_results.groups[Splice_Group_Web];
  web.N = N, web.M = M, web.V = V;
  run.t.sigma[0] = sigma;
  FILE* list = with_list ? std::tmpfile() : nullptr;
  run.rc = Verify_Splice_Web_Plates(joint, 1, 0.0, &run.t, &run.result, list, 0);
  if (list != nullptr) {
    run.list = Cp850_To_Utf8(Read_All(list));
    std::fclose(list);
  }
  return run;
}

// The split of M' = 100 kNm on 2 × HE 280 A (h 270, b 280, t_f 13, t_w 8).
// Profile: flanges in their mid-planes at ±128.5, web 8 × 244: I = 2·3640·128.5² + 2·280·13³/12
// + 8·244³/12 = 129.996·10⁶ mm⁴; N_fo = −10⁸·3640·128.5/I = −359.81 kN, σ at the web ends
// ±10⁸·122/I, M_w = 244·1952·Δσ/12 = 7.45 kNm.
// Plates: the plate lines lie on the flange faces (outer 8 × 260 at ±135, inner 2 × 8 × 100 at
// ±122), web plates 2 × 8 × 190: I = 2·(2080·135² + 1600·122²) + own parts + 2·8·190³/12 =
// 132.63·10⁶ mm⁴; N_fo = −10⁸·(2080·135 + 1600·122)/I = −358.89 kN, M_w = 10⁸·9.145·10⁶/I = 6.90 kNm.
TEST_F(SpliceJoint, LoadSplitByPlatesAndByProfile) {
  const Steel_Profile_Rec& beam = g().sides[1].beam.profile;
  Splice_Part_Forces f;
  ASSERT_EQ(Split_Forces_By_Plates(&beam, &g().splice_sets[0], &g().splice_sets[1], &g().splice_sets[2], 0, 0, 0,
                                   100e6, 0, &f, nullptr, 0, 0),
            0);
  EXPECT_NEAR(f.N_fo, -358.89e3, 10);
  EXPECT_NEAR(f.N_fu, 358.89e3, 10);
  EXPECT_NEAR(f.N_w, 0.0, 1);
  EXPECT_NEAR(f.M_w, 6.90e6, 0.005e6);
  ASSERT_EQ(Split_Forces_By_Profile(&beam, 1, 1, 1, 0, 100e6, 0, &f, nullptr, 0, 0), 0);
  EXPECT_NEAR(f.N_fo, -359.81e3, 10);
  EXPECT_NEAR(f.M_w, 7.45e6, 0.005e6);
  // A hogging moment turns the web moment; the shear goes to the web alone.
  ASSERT_EQ(Split_Forces_By_Profile(&beam, 1, 1, 1, 0, -100e6, 50e3, &f, nullptr, 0, 0), 0);
  EXPECT_NEAR(f.M_w, -7.45e6, 0.005e6);
  EXPECT_NEAR(f.V_w, 50e3, 1);
  // Without web plates all goes to the flanges, and a shear force finds no line to take it;
  // with the web plates alone the web takes all.
  ASSERT_EQ(Split_Forces_By_Profile(&beam, 1, 0, 1, 0, 100e6, 0, &f, nullptr, 0, 0), 0);
  EXPECT_EQ(f.N_w, 0.0);
  EXPECT_EQ(f.M_w, 0.0);
  // Flanges alone: 10⁸·3640·128.5/(2·3640·128.5² + 2·280·13³/12) = 388.77 kN.
  EXPECT_NEAR(f.N_fu, 388.77e3, 10);
  EXPECT_NE(Split_Forces_By_Profile(&beam, 1, 0, 1, 0, 100e6, 50e3, &f, nullptr, 0, 0), 0);
  EXPECT_EQ(f.N_fu, 0.0);
  ASSERT_EQ(Split_Forces_By_Profile(&beam, 0, 1, 0, 20e3, 10e6, 50e3, &f, nullptr, 0, 0), 0);
  EXPECT_EQ(f.N_fo, 0.0);
  EXPECT_NEAR(f.N_w, 20e3, 1);
  EXPECT_NEAR(f.M_w, 10e6, 1e3);
  EXPECT_NEAR(f.V_w, 50e3, 1);
  // A compressed top flange taken by contact: the beam's own flange, no inner plates.
  ASSERT_EQ(Split_Forces_By_Plates(&beam, &g().splice_sets[0], &g().splice_sets[1], &g().splice_sets[2], 1, 0, 0,
                                   100e6, 0, &f, nullptr, 0, 0),
            0);
  EXPECT_LT(f.N_fo, -100e3);
  EXPECT_GT(f.N_fu, 0.0);
}

// Plate mode: one 190 × 8 plate with the web holes at 30, 95, 160 (d0 22): A 992 mm²,
// I 306.42 cm⁴; N_w/2 = 50 kN and M_r/2 = 4.5 kNm: σ = 50.40 + 139.52 = 189.92 N/mm².
// Beam mode under a sagging moment: the compressed top flange keeps its holes out, so the
// tension flange's stress (net) exceeds the top flange's.
TEST_F(SpliceJoint, SectionStressesWithTheBoltHoles) {
  Splice_Bolt_Pattern_Rec& web = g().splice_sets[Splice_Set_Web].bolts_right;
  Set_Fastener_Standard(&web.fastener);
  Section_Stress_Triple t{};
  ASSERT_EQ(Calc_Splice_Section_Stresses(&g(), 1, &t, 50e3, 4.5e6, 1, nullptr, 0, 0), 0);
  EXPECT_NEAR(t.sigma[0], 189.92, 0.05);
  EXPECT_EQ(t.sigma[1], 0.0);
  ASSERT_EQ(Calc_Splice_Section_Stresses(&g(), 1, &t, 0, 100e6, 0, nullptr, 0, 0), 0);
  EXPECT_LT(t.sigma[1], 0.0);
  EXPECT_GT(t.sigma[2], -t.sigma[1] + 1.0);
  // Nothing to compute, and a channel has no stress points.
  ASSERT_EQ(Calc_Splice_Section_Stresses(&g(), 1, &t, 0.0005, 0, 0, nullptr, 0, 0), 0);
  EXPECT_EQ(t.sigma[0], 0.0);
  g().sides[1].beam.profile.profile_class = Profile_Class_U;
  EXPECT_EQ(Calc_Splice_Section_Stresses(&g(), 1, &t, 0, 100e6, 0, nullptr, 0, 0), 1);
}

// N alone with holes in the bottom flange only (top and web sets without plates): N acts at the gross
// centroid, so about the net centroid it bends the section towards the holed flange. HE 280 A
// (A 97.26 cm², I_y 13 670 cm⁴, z_s 135), two Ø18 holes (M16) in the 13 mm bottom flange:
// A_net = 9726.4 − 468 = 9258.4 mm², z_s,net = (9726.4·135 − 468·263.5)/9258.4 = 128.504 mm,
// I_net = 13 670e4 + 9726.4·6.496² − 468·135.0² − 2·18·13³/12 = 12 857.5 cm⁴;
// N = 1000 kN, M_net = N·(135 − 128.504) = 6.496 kNm:
// σ_bottom = 108.01 + 6.496e6·135.0/12 857.5e4 = 114.83 N/mm², σ_top = 108.01 − 6.496e6·122.0/12 857.5e4 = 101.85.
TEST_F(SpliceJoint, NetSectionTakesTheAxialForceAtTheGrossCentroid) {
  g().splice_sets[Splice_Set_Top_Flange].has_plates = 0;
  g().splice_sets[Splice_Set_Web].has_plates = 0;
  Section_Stress_Triple t{};
  ASSERT_EQ(Calc_Splice_Section_Stresses(&g(), 1, &t, 1000e3, 0.0, 0, nullptr, 0, 0), 0);
  EXPECT_NEAR(t.sigma[2], 114.83, 0.15);
  EXPECT_NEAR(t.sigma[1], 101.85, 0.15);
}

// The top flange of the left beam, HE 300 B (b 300, t_f 19), gap 10, outer plate 8 × 260 × 400,
// inner plates 2 × 8 × 90, 3 bolts per side at e1 30, p1 60, e2 50 (w1 100, e11 45, w2 160,
// e22 40); N_fo 600 kN, M_w 30 kNm, σ_top 160 N/mm².
// Shares: f_a = 2080/3520 = 59.1 %, f_i = 720/3520 = 20.5 %.
// Beam flange: 0.9·360·(5700 − 2·19·22)/1.25 = 1260.75 < 5700·235 = 1339.50 kN: the holes count,
// σ = 160: U = 160/235 = 0.681.
// Outer plate: min(260·8·235, 0.9·216·8·360/1.25) = 447.90 kN, /f_a = 757.98: U = 0.792.
// Inner plates: 0.9·68·8·360/1.25 = 141.00 kN, /f_i = 689.36: U = 0.870.
// Beam flange under the plates in tension, its own width less the holes of both bolt lines:
// min(300·19·235, 0.9·(300 − 2·22)·19·360/1.25) = min(1339.50, 1260.75) = 1260.75 kN: U = 0.476
// (below the outer plate's).
// Bolts: T = 600/6 = 100 kN; F_v,Rd = 2·0.6·1000·314.16/1.25 = 301.59 kN: U = 0.332.
// Bearing (k1 2.5): flange α_b = 60/66 − 1/4 = 0.659: 2.5·0.659·360·20·19/1.25 = 180.33 kN;
// outermost bolt on the plates α_b = 30/66: 52.36 + 52.36 = 104.73 kN: U = 100/104.73 = 0.955.
TEST_F(SpliceJoint, FlangePlatesOfTheLeftBeam) {
  for (Joint_Side_Rec& s : g().sides) ASSERT_EQ(Set_Library_Profile_By_Name(&s.beam.profile, "HE300B"), 0);
  for (Joint_Side_Rec& s : g().sides) ASSERT_EQ(Validate_Steel_Profile(&s.beam.profile, nullptr, 0, ""), 0);
  ASSERT_NEAR(g().sides[0].beam.profile.t_fo, 19.0, 1e-4);
  g().splice_gap = 10;
  Splice_Plate_Set_Rec& top = g().splice_sets[Splice_Set_Top_Flange];
  top.inner_plate.b = 90;
  for (Splice_Bolt_Pattern_Rec* b : {&top.bolts_left, &top.bolts_right}) Set_Fastener_Standard(&b->fastener);
  Check();
  ASSERT_NEAR(top.w1, 100, 1e-9);
  ASSERT_NEAR(top.bolts_left.e11, 45, 1e-9);
  ASSERT_NEAR(top.w2, 160, 1e-9);
  ASSERT_NEAR(top.bolts_left.e22, 40, 1e-9);
  Load_Case_Result_Rec result{};
  Splice_Plate_Results_Rec& r = result.side[0].splice_plate_results;
  r.groups[Splice_Group_Top].N = 600e3;
  r.groups[Splice_Group_Web].M = 30e6;
  Section_Stress_Triple t{{0, 160, 0}};
  FILE* list = std::tmpfile();
  ASSERT_EQ(Verify_Splice_Flange_Plates(&g(), &t, &result, 1.0, 1.25, 1.25, 0, Splice_Flange_Top, list, 1, 0, 0, 1), 0);
  const std::string out = Cp850_To_Utf8(Read_All(list));
  std::fclose(list);
  const Splice_Group_Result_Rec& gr = r.groups[Splice_Group_Top];
  EXPECT_NEAR(gr.u_sigma, 0.681, 0.0005);
  EXPECT_NEAR(gr.u_stress, 0.681, 0.0005);
  EXPECT_NEAR(gr.u_plates, 0.792, 0.0005);
  EXPECT_NEAR(gr.u_inner_plates, 0.870, 0.0005);
  EXPECT_NEAR(gr.u_bolts_shear, 0.332, 0.0005);
  EXPECT_NEAR(gr.u_bearing, 0.955, 0.0005);
  for (const char* text : {"f╬\\a╬r = 59.1%", "f╬\\i╬r = 20.5%", "= 1260.75 kN", "= 1339.50 kN", "Lochabzug berücksichtigen",
                           "= 757.98 kN", "= 689.36 kN", "min(1339.50 kN, 1260.75 kN) = 1260.75 kN",
                           "F╬\\t,Rd╬r = 1260.75 kN  ê  U = 0.476", "= 301.59 kN", "= 104.73 kN"})
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
  // Nothing of the other block is touched.
  EXPECT_EQ(result.side[1].splice_plate_results.groups[0].u_group, 0.0);
}

// The bolts of the default top flange at the detailed level (M16, d0 18, t_f 13): the flange ply
// of bolt 1 (e2 = (280 − 260)/2 + 50 = 60, p1 60) bears 2.5·(60/54 − 1/4)·360·16·13/1.25 =
// 128.96 kN. Each bolt's number is followed on its line by the first ply's name and values; with
// sketches the ply's name ends its line and its sketch follows. The shear derivation's indent
// is given back.
TEST_F(SpliceJoint, FlangeBoltsListEachPlyAtTheDetailedLevel) {
  struct Case {
    int sketches;
    const char* layout;
  } cases[] = {{0, "Schraube 1:  Flansch:  Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k"},
               {1, "Schraube 1:  Flansch\n"}};
  for (const Case& c : cases) {
    Load_Case_Result_Rec result{};
    result.side[1].splice_plate_results.groups[Splice_Group_Top].N = -358.89e3;
    Section_Stress_Triple t{{0, -95.54, 0}};
    const double indent = Get_List_Left_Indent();
    FILE* list = std::tmpfile();
    ASSERT_EQ(Verify_Splice_Flange_Plates(&g(), &t, &result, 1.0, 1.25, 1.25, 1, Splice_Flange_Top, list, 2,
                                          c.sketches, 0, 0),
              0);
    const std::string out = Cp850_To_Utf8(Read_All(list));
    std::fclose(list);
    EXPECT_NE(out.find(c.layout), std::string::npos) << c.sketches << "\n" << out;
    EXPECT_NE(out.find("= 128.96 kN"), std::string::npos);
    EXPECT_NE(out.find("Außenlasche:  Lochleibungstragfähigkeit") == std::string::npos, c.sketches == 0);
    EXPECT_DOUBLE_EQ(Get_List_Left_Indent(), indent);
  }
}

// A pattern without bolts, or with more bolts than a flange side holds, fails the flange.
TEST_F(SpliceJoint, FlangePatternsThatCannotBeVerified) {
  for (int n_r1 : {0, 51}) {
    Splice_Plate_Set_Rec& top = g().splice_sets[Splice_Set_Top_Flange];
    top.bolts_right.n_r1 = n_r1;
    Load_Case_Result_Rec result{};
    result.side[1].splice_plate_results.groups[Splice_Group_Top].N = 100e3;
    Section_Stress_Triple t{{0, 100, 0}};
    FILE* list = std::tmpfile();
    EXPECT_EQ(Verify_Splice_Flange_Plates(&g(), &t, &result, 1.0, 1.25, 1.25, 1, Splice_Flange_Top, list, 1, 0, 0, 1), 1)
        << n_r1;
    EXPECT_NE(Read_All(list).find("nicht nachweisbar"), std::string::npos);
    std::fclose(list);
    EXPECT_LT(result.side[1].splice_plate_results.groups[Splice_Group_Top].u_bolts_shear, -0.1);
  }
}

// The web of the right beam with Δz = z_w = 0: N_w 100 kN, M_w 5 kNm, V_w 80 kN: |M/N| = 50 mm
// > 19 mm, bending. Crack line a_r = 50 mm: M_r = 5 + 0.05·80 = 9.00 kNm; per plate 50 kN and
// 4.5 kNm on the net plate (992 mm², 306.42 cm⁴): σ = 189.92, τ = 40 000/1520 = 26.32,
// σ_v = (189.92² + 3·26.32²)^½ = 195.31 N/mm²: U = 195.31/235 = 0.831.
// Bolts: T_3 = 40.21 kN (bolt-group test) against 301.59 kN: U = 0.133.
TEST_F(SpliceJoint, WebPlatesInBending) {
  g().splice_web_position = 0;
  g().splice_offset = 0;
  Splice_Plate_Set_Rec& web = g().splice_sets[Splice_Set_Web];
  for (Splice_Bolt_Pattern_Rec* b : {&web.bolts_left, &web.bolts_right}) Set_Fastener_Standard(&b->fastener);
  Check();
  ASSERT_NEAR(web.w1, 100, 1e-9);
  joint.print_options.results_level = 1;
  joint.print_options.intermediate_results = 1;
  joint.print_options.sketches = 0;
  joint.run_checks = 1;
  const Web_Run run = Run_Web(&joint, 100e3, 5e6, 80e3, 120);
  ASSERT_EQ(run.rc, 0);
  const Splice_Group_Result_Rec& gr = run.Web();
  EXPECT_NEAR(gr.u_plates, 0.831, 0.0005);
  EXPECT_NEAR(run.t.sigma[0], 189.92, 0.05);
  for (const char* text : {"a╬\\r╬r = 50.0 mm", "= 9.00 kNm", "= 195.31", "T╬\\3╬r = 40.21 kN", "U = 0.133"})
    EXPECT_NE(run.list.find(text), std::string::npos) << text << "\n" << run.list;
  EXPECT_GT(gr.u_bearing, 0.0);
  EXPECT_GE(gr.u_bolts_shear, 0.133);
  // The detailed level names the resistances of all three stresses: τ_Rd = 235/√3 = 135.68.
  joint.print_options.results_level = 2;
  const Web_Run detailed = Run_Web(&joint, 100e3, 5e6, 80e3, 120);
  ASSERT_EQ(detailed.rc, 0);
  EXPECT_NE(detailed.list.find("zulässige Normal-, Vergleichs-, Schubspannung: ╠╬\\Rd╬r = 235.00 N/mm², Í╬\\Rd╬r = 135.68 N/mm²"),
            std::string::npos)
      << detailed.list;
  // A beam without shear area cannot have its web verified.
  joint.geometry.sides[1].beam.profile.A_vz = 0;
  EXPECT_EQ(Run_Web(&joint, 100e3, 5e6, 80e3, 120, false).rc, 1);
}

// N_w 100 kN with M_w 1 kNm (|M/N| = 10 mm < 19 mm): tension; with sketches each component-9
// check of the plates and of the beam web as a plate has its sketch before its derivation.
TEST_F(SpliceJoint, WebInTensionSketchesEveryPlateCheck) {
  joint.print_options.results_level = 1;
  joint.print_options.sketches = 1;
  joint.run_checks = 1;
  const Web_Run run = Run_Web(&joint, 100e3, 1e6, 0, 60);
  ASSERT_EQ(run.rc, 0);
  const std::string& out = run.list;
  const std::size_t plates = out.find("╬HLaschen"), web = out.find("╬HTräger", plates), bolts = out.find("╬HSchrauben");
  ASSERT_NE(plates, std::string::npos);
  ASSERT_NE(web, std::string::npos);
  ASSERT_NE(bolts, std::string::npos);
  const std::string note = "In der Skizze sind nur";
  EXPECT_NE(out.substr(plates, web - plates).find(note), std::string::npos) << out;
  EXPECT_NE(out.substr(web, bolts - web).find(note), std::string::npos) << out;
}

// The governing web bolt by its number, column and row. The right beam's 3 × 3 web bolts (M20
// 10.9, e2 27 so that e22 = 190 − 27 − 2·65 = 33 and the top row is the weaker one) under
// M_w = −20 kNm, V_w = 90 kN: the columns stand 50, 110, 170 mm from the joint, the centroid at
// e = 110 mm, so the moment on the group is M' = M_w + V·e = −20 + 9.9 = −10.1 kNm;
// Σr² = 6·60² + 6·65² = 46950 mm². In the column farthest from the joint (x = 60 mm) the
// moment's part adds to V/n: F_z = 90/9 + 10.1·10³·60/46950 = 10 + 12.907 = 22.907 kN,
// F_y = 10.1·10³·65/46950 = 13.983 kN in the top and bottom rows,
// F = √(22.907² + 13.983²) = 26.837 kN; F_v,Rd = 2·0.6·1000·314.16/1.25 = 301.59 kN,
// U = 26.837/301.59 = 0.089. Bolts 7 and 9 carry it alike; the shear check names the first,
// bearing the top row's bolt 7 with its edge of 27 mm.
TEST_F(SpliceJoint, GoverningWebBoltNamedByColumnAndRow) {
  g().splice_web_position = 0;
  g().splice_offset = 0;
  Splice_Plate_Set_Rec& web = g().splice_sets[Splice_Set_Web];
  for (Splice_Bolt_Pattern_Rec* b : {&web.bolts_left, &web.bolts_right}) {
    Set_Fastener_Standard(&b->fastener);
    b->e2 = 27;
  }
  ASSERT_EQ(Check(), 0);
  ASSERT_NEAR(web.bolts_right.e22, 33, 1e-9);
  joint.print_options.results_level = 1;
  joint.print_options.intermediate_results = 1;
  joint.print_options.sketches = 0;
  joint.run_checks = 1;
  const Web_Run run = Run_Web(&joint, 0, -20e6, 90e3, 120);
  ASSERT_EQ(run.rc, 0);
  for (const char* text : {"T╬\\7╬r = 26.84 kN  <  F╬\\v,Rd╬r = 301.59 kN  ê  U = 0.089",
                           "maßgebend: Schraube 7 (3. Spalte vom Stoß, 1. Reihe von oben)",
                           "|T╬\\y,7╬r| = 13.98 kN", "|T╬\\z,7╬r| = 22.91 kN"})
    EXPECT_NE(run.list.find(text), std::string::npos) << text << "\n" << run.list;
  EXPECT_EQ(run.list.find("Schraube 9"), std::string::npos) << run.list;
  // Without the intermediate results the force has no index: the bolt line still names it.
  joint.print_options.intermediate_results = 0;
  const Web_Run plain = Run_Web(&joint, 0, -20e6, 90e3, 120);
  EXPECT_NE(plain.list.find("maßgebend: Schraube 7 (3. Spalte vom Stoß, 1. Reihe von oben)"), std::string::npos)
      << plain.list;
  // The detailed level lists every bolt, the middle one of the middle column too.
  joint.print_options.intermediate_results = 1;
  joint.print_options.results_level = 2;
  const Web_Run detailed = Run_Web(&joint, 0, -20e6, 90e3, 120);
  // The group's own axes turn the other way round: its moment prints as +10.10 kNm.
  for (const char* text : {"M╬\\x╬r' = 10.10 kNm", "Schraube 1 (1. Spalte vom Stoß, 1. Reihe von oben):",
                           "Schraube 5 (2. Spalte vom Stoß, 2. Reihe von oben):",
                           "Schraube 9 (3. Spalte vom Stoß, 3. Reihe von oben):"})
    EXPECT_NE(detailed.list.find(text), std::string::npos) << text << "\n" << detailed.list;
}

}  // namespace
