#include "component_method/joint_side_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "component_fixtures.h"
#include "component_method/basic_component_dispatcher.h"
#include "component_method/bolt_row_tension.h"
#include "component_method/component_input_mapping.h"
#include "component_method/component_result_transfer.h"
#include "component_method/component_state.h"
#include "elements/element_test_support.h"
#include "fixtures/transcript_capture.h"
#include "foundation/code_page.h"
#include "joint/refused_inputs.h"
#include "joint/reported_bolt_distances.h"

namespace {

using component_fixture::Components;
using component_fixture::Joint_Fixture;
using component_fixture::Results;
using element_test::List_Capture;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Joint_Side_Resistance, Component_List_Of_Flange_Cleats_With_Shear) {
  Components components;
  Joint_Fixture f;
  f.joint->geometry.sides[0].connection_kind = Connection_Flange_Cleats;
  List_Capture list;
  EXPECT_EQ(Print_Joint_Component_List(f.joint.get(), 0, f.results.get(), list, 2), 0);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "Anschluss mit Flanschwinkeln:")) << text;
  // The beam flange in compression (7) takes the row's force back at the other cleat.
  EXPECT_TRUE(Has(text, "Grundkomponenten: 2, 3, 4, 6, 7, 10, 11, 12\n")) << text;
}

TEST(Joint_Side_Resistance, Selected_Mode_Without_A_Selectable_Component_Refuses) {
  Components components;
  Joint_Fixture f;
  f.joint->component_scope = 1;
  f.joint->component_flags = static_cast<int32_t>(Basic_Component_Bit(6) | Basic_Component_Bit(15));  // neither counts
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 2, 0, 1, 0), 1);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "Zur gewählten Verbindung ist keine Grundkomponente ausgewählt."_cp)) << text;
  EXPECT_TRUE(Has(text, "Die Berechnung kann nicht durchgeführt werden"_cp)) << text;
  EXPECT_FALSE(Has(text, "Gk "));
}

TEST(Joint_Side_Resistance, Welded_Splice_Without_The_Weld_Component_Computes_Nothing) {
  Components components;
  Joint_Fixture f;
  f.joint->geometry.kind = Joint_Kind_Beam_Splice;
  f.joint->geometry.sides[0].connection_kind = Connection_Welded;
  // Flags of an earlier side do not carry into this one.
  Any_Basic_Component_Chosen = 1;
  Tension_Components_Chosen = 1;
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 2, 0, 1, 0), 0);
  EXPECT_EQ(Tension_Components_Chosen, 0);
  EXPECT_TRUE(Has(list.Text(), "Es werden keine Grundkomponenten berechnet")) << list.Text();
  EXPECT_EQ(Any_Basic_Component_Chosen, 0);
}

TEST(Joint_Side_Resistance, Scope_2_Is_Silent) {
  Components components;
  Joint_Fixture f;
  f.joint->component_scope = 2;
  f.Block().transfer.beta = 1.5;
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 3, 1, 1, 1), 0);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(f.Block().transfer.beta, 0.0);  // cleared all the same
}

TEST(Joint_Side_Resistance, Failed_Components_Are_Listed_And_Shown) {
  Components components;
  Joint_Fixture f;
  Results()[3].compute_result = 1;
  Results()[5].compute_result = 1;
  Transcript_Capture transcript;
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 1, 0, 0, 1), 1);
  EXPECT_TRUE(Has(list.Text(), "Fehler bei der Berechnung der Grundkomponente(n) 3, 5")) << list.Text();
  EXPECT_TRUE(Has(transcript.Text(), "Fehler bei Berechnung der Grundkomponente(n) 3, 5.")) << transcript.Text();
  EXPECT_TRUE(Has(transcript.Text(), "des Schalters 'Zwischenergebnisse'")) << transcript.Text();
  // A failed computation still transfers and sets its bit: component 8 could use 5's widths.
  EXPECT_EQ(Is_Component_Computed(&f.Block(), 5), 1);
  EXPECT_EQ(Is_Component_Computed(&f.Block(), 8), 1);
}

// Backing plates that component 4 left out (80 × 80 where 115.75 × 142 mm were needed) are
// named in the list also without the components' derivations, once, and not when they count.
TEST(Joint_Side_Resistance, Backing_Plates_Left_Out_Are_Named_Without_The_Derivations) {
  for (const bool left_out : {true, false}) {
    Components components;
    Joint_Fixture f;
    Joint_Side_Rec& s = f.joint->geometry.sides[0];
    s.backing_plate = 1;
    s.filler_plate.t = 12.0;
    s.filler_plate.b = s.filler_plate.l = 80.0;
    Results()[4].backing_plates_left_out = left_out;
    List_Capture list;
    Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 1, 0, 0, 0);
    const std::string text = list.Text();
    EXPECT_EQ(Has(text, "Flanschverstärkung wird nicht angesetzt"_cp), left_out) << text;
    if (left_out) {
      EXPECT_TRUE(Has(text, "b╬\\bp╬r = 80.0 mm < (b╬\\fc╬r - t╬\\wc╬r)/2 - s╬\\c╬r - 3 mm = 115.8 mm"_cp)) << text;
      EXPECT_TRUE(Has(text, "l╬\\bp╬r = 80.0 mm"_cp)) << text;
    }
  }
}

// The box and the results page name the distance the data check only reported as the
// possible cause of the failure (the washer reaching into the column's root radius).
TEST(Joint_Side_Resistance, A_Failed_Component_Names_The_Reported_Distance) {
  Components components;
  Joint_Fixture f;
  Results()[4].compute_result = 1;
  Clear_Reported_Bolt_Distances();
  Clear_Refused_Inputs();
  Add_Reported_Bolt_Distance("%s", "Schraubenabst\x84nde zum St\x81tzensteg: \xCE\\wc\xCEr = -7.5 mm");
  Transcript_Capture transcript;
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 1, 0, 0, 1), 1);
  // The window shows the text without the list's markup.
  const std::string cause = "Schraubenabst\x84nde zum St\x81tzensteg: wc = -7.5 mm";
  // The transcript is in UTF-8.
  EXPECT_TRUE(Has(transcript.Text(), "Unter dem Mindestmaß, mögliche Ursache: | Schraubenabstände zum Stützensteg: wc = -7.5 mm"))
      << transcript.Text();
  ASSERT_EQ(Count_Refused_Inputs(), 1);
  EXPECT_EQ(std::string(Get_Refused_Input(0)), "Fehler bei Berechnung der Grundkomponente(n) 4: " + cause);
  Clear_Reported_Bolt_Distances();
  Clear_Refused_Inputs();
}

// A component that refuses its input names the refusal, with its value and limit, in the box
// and on the results page; the list keeps its error line. The next side verification, where
// another component fails without a refusal, shows no stale cause.
TEST(Joint_Side_Resistance, A_Refusing_Component_Names_Its_Cause_Once) {
  Components components;
  Joint_Fixture f;
  Clear_Reported_Bolt_Distances();
  Clear_Refused_Inputs();
  const std::string cause = "St\x81tzenflansch: Blechbreite bfc = 280.0 mm < 297.0 mm";
  Results()[5].refusal = cause;
  {
    Transcript_Capture transcript;
    List_Capture list;
    EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 1, 0, 0, 1), 1);
    EXPECT_TRUE(Has(list.Text(), "Fehler bei der Berechnung der Grundkomponente(n) 5")) << list.Text();
    // The transcript is in UTF-8.
    EXPECT_TRUE(Has(transcript.Text(),
                    "Fehler bei Berechnung der Grundkomponente(n) 5: Stützenflansch: Blechbreite bfc = 280.0 mm < 297.0 mm |"))
        << transcript.Text();
    ASSERT_EQ(Count_Refused_Inputs(), 1);
    EXPECT_EQ(std::string(Get_Refused_Input(0)), "Fehler bei Berechnung der Grundkomponente(n) 5: " + cause);
  }
  Results()[5].refusal.clear();
  Results()[3].compute_result = 1;
  Clear_Refused_Inputs();
  Transcript_Capture transcript;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), nullptr, 1, 0, 0, 1), 1);
  EXPECT_TRUE(Has(transcript.Text(), "Fehler bei Berechnung der Grundkomponente(n) 3.")) << transcript.Text();
  EXPECT_FALSE(Has(transcript.Text(), "Blechbreite")) << transcript.Text();
  ASSERT_EQ(Count_Refused_Inputs(), 1);
  EXPECT_EQ(std::string(Get_Refused_Input(0)), "Fehler bei Berechnung der Grundkomponente(n) 3");
  Clear_Refused_Inputs();
}

// A chosen component whose operations are missing cannot have been verified: the side fails
// and no joint resistance is assembled from the components that were computed.
TEST(Joint_Side_Resistance, A_Component_Without_Operations_Fails_The_Side) {
  Components components({2});
  Joint_Fixture f;
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 1, 0, 1, 0), 1);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "Gk 2: ")) << text;
  EXPECT_TRUE(Has(text, "Tragfähigkeit der Grundkomponente 2 nicht ermittelbar"_cp)) << text;
  EXPECT_TRUE(Has(text, "der Grundkomponente(n) 2")) << text;
  EXPECT_EQ(Is_Component_Computed(&f.Block(), 2), 0);
  EXPECT_FALSE(Has(text, "Anschlusstragfähigkeit"_cp)) << text;
}

TEST(Joint_Side_Resistance, Axial_Compression_Drops_The_Tension_Components) {
  Components components;
  Joint_Fixture f;
  f.Block().load_state = 1;
  f.Block().tension_rows = 0;
  List_Capture list;
  Calc_Joint_Side_Resistance(f.joint.get(), 0, f.results.get(), list, 1, 0, 1, 0);
  EXPECT_TRUE(Has(list.Text(), "Normalkraftanschluss (Druck): 2, 7, 11, 12\n")) << list.Text();
  EXPECT_EQ(Tension_Components_Chosen, 0);
  EXPECT_EQ(Any_Basic_Component_Chosen, 1);
}

// Selected components 2 and 7 on a two-sided joint whose right beam is haunched: the haunch
// side runs component 20 in place of 7, the plain left side still runs 7 (beam flange in
// compression), and the selection is the user's again after each side, whichever comes first.
TEST(Joint_Side_Resistance, A_Haunched_Side_Leaves_The_Selection_Of_The_Other_Side) {
  for (int haunched : {0, 1}) {
    Components components;
    Joint_Fixture f;
    Joint_Rec& j = *f.joint;
    j.geometry.side = Joint_Side_Both;
    j.geometry.sides[1] = j.geometry.sides[0];
    f.results->side[1] = f.results->side[0];
    f.results->side[haunched].beam_member.beam_haunched = 1;
    j.component_scope = 1;
    const int32_t selection = static_cast<int32_t>(Basic_Component_Bit(2) | Basic_Component_Bit(7));
    j.component_flags = selection;
    for (int s = 0; s < 2; ++s) {
      Calc_Joint_Side_Resistance(&j, s, f.results.get(), nullptr, 0, 0, 0, 0);
      EXPECT_EQ(j.component_flags, selection) << haunched << " " << s;
    }
    const Joint_Side_Result_Rec& h = f.results->side[haunched];
    const Joint_Side_Result_Rec& plain = f.results->side[1 - haunched];
    EXPECT_EQ(Is_Component_Computed(&h, 20), 1) << haunched;
    EXPECT_EQ(Is_Component_Computed(&h, 7), 0) << haunched;
    EXPECT_EQ(Is_Component_Computed(&plain, 7), 1) << haunched;
    EXPECT_EQ(Is_Component_Computed(&plain, 20), 0) << haunched;
  }
}

TEST(Basic_Component_Dispatcher, Number_Without_Module_Prints_Its_Heading_Only) {
  Components components;
  Joint_Fixture f;
  List_Capture list;
  EXPECT_EQ(Calc_Basic_Component(13, f.joint.get(), 0, f.results.get(), list, 0, 0), 0);
  const std::string text = list.Text();
  EXPECT_TRUE(Has(text, "Gk 13: Grundkomponente 13")) << text;
  EXPECT_EQ(Get_Component_Bits(&f.Block()), 0u);
}

TEST(Basic_Component_Dispatcher, Column_Web_In_Tension_Needs_The_Column_Flange) {
  Components components;
  Joint_Fixture f;
  List_Capture list;
  EXPECT_EQ(Calc_Basic_Component(3, f.joint.get(), 0, f.results.get(), list, 1, 0), 0);
  EXPECT_TRUE(Has(list.Text(), "Grundkomponente 4 muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden"))
      << list.Text();
  EXPECT_EQ(Is_Component_Computed(&f.Block(), 3), 0);
}

TEST(Basic_Component_Dispatcher, Three_Bolts_Per_Row_Fail_The_Data_Check) {
  Components components;
  Joint_Fixture f;
  f.joint->geometry.sides[0].bolts_per_row = 3;
  for (int n : {4, 5}) {
    List_Capture list;
    EXPECT_EQ(Calc_Basic_Component(n, f.joint.get(), 0, f.results.get(), list, 1, 0), 1);
    EXPECT_TRUE(Has(list.Text(), "Fehler beim Datencheck")) << list.Text();
    EXPECT_TRUE(Has(list.Text(), "(Anzahl Schrauben je Reihe)")) << list.Text();
  }
}

// Rows 80/80/80 kN of component 3 with component 4's rows at 100/100/100 kN and one group of
// the three rows: the group's excess comes off the rows from the last row upwards.
TEST(Basic_Component_Dispatcher, Rows_Limited_By_The_Automatic_Group) {
  struct Case { double group; double rows[3]; };
  const Case cases[] = {{200e3, {80e3, 80e3, 40e3}}, {100e3, {80e3, 20e3, 0.0}}, {300e3, {80e3, 80e3, 80e3}}};
  for (const Case& c : cases) {
    Components components;
    Joint_Fixture f;
    f.joint->geometry.auto_bolt_groups = 1;
    f.joint->geometry.auto_group_method = 1;
    Results()[4].value = 100e3;
    Results()[3].value = 80e3;
    Results()[3].group_value = c.group;
    ASSERT_EQ(Calc_Basic_Component(4, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
    ASSERT_EQ(Calc_Basic_Component(3, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(f.Block().gk3.F_t_wc_Rd_row[i], c.rows[i]) << c.group << " row " << i;
    EXPECT_DOUBLE_EQ(f.Block().gk3.F_t_wc_Rd_groups[0], c.group);
  }
}

// Automatic groups reported by the column flange's governing group (rows 1–3, width 300 mm):
// the column web is computed for every group all the same, its value per group from its own
// width (the fixture: 100 kN below 200 mm, 400 kN from 200 mm). By hand, the rows alone take
// min(web 100, flange 300) = 100 kN; rows 1–2 (web 100) leave row 2 100 − 100 = 0; rows 2–3
// leave row 3 100 − 0 = 100; rows 1–3 (400) and the flange's groups (1000) lower nothing.
// M_j,Rd = 100·0.5 + 0·0.4 + 100·0.3 = 80 kNm (the governing group alone passed 120 kNm).
TEST(Basic_Component_Dispatcher, Web_Of_Every_Group_Beside_The_Governing_One) {
  Components components;
  Joint_Fixture f;
  f.joint->geometry.auto_bolt_groups = 1;
  f.joint->geometry.auto_group_method = 0;
  f.joint->include_shear = 0;
  Results()[4].value = 300e3;
  Results()[3].value = 100e3;
  Results()[3].group_value = 400e3;
  ASSERT_EQ(Calc_Basic_Component(4, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
  Joint_Side_Result_Rec& b = f.Block();
  const int first[] = {0, 1, 0}, last[] = {1, 2, 2};
  const double width[] = {150.0, 150.0, 300.0};
  for (int g = 0; g < 3; ++g) {
    b.gk4.group_first_row_cf[g] = first[g];
    b.gk4.group_last_row_cf[g] = last[g];
    b.gk4.l_eff_groups_cf[g] = width[g];
    b.gk4.F_t_fc_Rd_groups[g] = 1000e3;
    b.gk4.row_in_group_cf[g] = 1;
    b.row_positions[g] = 500.0 - 100.0 * g;
  }
  b.gk4.l_eff_group_cf = 300.0;
  b.gk4.F_t_fc_Rd_group = 1000e3;
  ASSERT_EQ(Calc_Basic_Component(3, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
  for (int g = 0; g < 3; ++g) EXPECT_DOUBLE_EQ(b.gk3.F_t_wc_Rd_groups[g], g == 2 ? 400e3 : 100e3) << g;
  EXPECT_DOUBLE_EQ(b.gk3.F_t_wc_Rd_group, 400e3);
  ASSERT_EQ(Assemble_Joint_Side_Resistance(f.joint.get(), 0, &b, nullptr, 0), 0);
  const double rows[] = {100e3, 0.0, 100e3};
  for (int r = 0; r < 3; ++r) EXPECT_NEAR(b.f_tr_rd[r], rows[r], 1e-6) << r;
  EXPECT_NEAR(b.m_j_rd, 80e6, 1e-3);
}

// Every group reported (methods 1 and 2): the group above the column's first stiffener, which
// no table holds, still gets the web's value for its width (150 mm: the fixture's 100 kN),
// beside the table's group of the three rows (300 mm, 400 kN).
TEST(Basic_Component_Dispatcher, Web_Of_The_Group_Above_The_First_Stiffener) {
  for (int method : {1, 2}) {
    Components components;
    Joint_Fixture f;
    f.joint->geometry.auto_bolt_groups = 1;
    f.joint->geometry.auto_group_method = method;
    Results()[4].value = 300e3;
    Results()[3].value = 100e3;
    Results()[3].group_value = 400e3;
    ASSERT_EQ(Calc_Basic_Component(4, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
    Joint_Side_Result_Rec& b = f.Block();
    b.gk4.F_t_fc_Rd_groups[0] = 1000e3;
    b.gk4.l_eff_group_cf = 150.0;
    b.gk4.F_t_fc_Rd_group = 500e3;
    ASSERT_EQ(Calc_Basic_Component(3, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(b.gk3.F_t_wc_Rd_group, 100e3) << method;
    EXPECT_DOUBLE_EQ(b.gk3.F_t_wc_Rd_groups[0], 400e3) << method;
  }
}

// Component 2 at an end plate: s_p = t_p + min(h_p,u − √2·a, t_p); a haunched beam or a
// projection shorter than the weld leg counts the full projection without the weld.
TEST(Basic_Component_Dispatcher, Filled_Column_Web_In_Compression) {
  struct Case { double h_pu; double a; int haunched; double s_p; double a_b; };
  const Case cases[] = {
      {20.0, 5.0, 0, 20.0 + (20.0 - 7.0711), 5.0},
      {40.0, 5.0, 0, 40.0, 5.0},       // the projection less the leg exceeds t_p
      {5.0, 5.0, 0, 25.0, 0.0},        // shorter than √2·a: p = 5
      {20.0, 5.0, 1, 40.0, 0.0},       // haunched: p = 20
      {-4.0, 0.0, 0, 20.0, 0.0},       // plate ends inside the flange: at least t_p
  };
  for (const Case& c : cases) {
    Components components;
    Joint_Fixture f;
    f.Block().plate_overhang_bottom = c.h_pu;
    f.Block().model_welds[2].a = c.a;
    f.Block().beam_member.beam_haunched = c.haunched;
    ASSERT_EQ(Calc_Basic_Component(2, f.joint.get(), 0, f.results.get(), nullptr, 0, 0), 0);
    // The fixture kept the record of the last (upper flange) run; run the lower one alone.
    Gk2_Rec rec;
    Component_Fill_Source src{f.joint.get(), 0, &f.Block()};
    Fill_Gk2_Rec(&src, 0, &rec);
    EXPECT_NEAR(rec.s_p, c.s_p, 1e-4) << c.h_pu << " " << c.haunched;
    EXPECT_NEAR(rec.a_b, c.a_b, 1e-9);
    EXPECT_EQ(rec.genormt, 0);
  }
}

}  // namespace

namespace {

void Steel_S235(Material_Rec* m) {
  m->f_y = 235.0;
  m->f_u = 360.0;
  m->beta_w = 0.8;
  m->E = 210000.0;
}

// Shear resistances of the method with partial internal forces, by hand: end plate 20 mm,
// S235, d_w = 331 mm, γM0 1.0: V_plate = 235/√3·20·331 = 898.18 kN; web weld a = 4 mm with the
// simplified method, f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²: F_w,Rd = 2648·207.846 = 550.38 kN.
TEST(Joint_Side_Resistance, Partial_Forces_Shear_Of_End_Plate_And_Column_Flange) {
  Components components;
  Joint_Fixture f;
  Joint_Rec& j = *f.joint;
  j.use_component_method = 0;
  j.use_partial_forces_method = 1;
  j.geometry.plate_shear_resistances = 1;
  j.weld_method = 1;
  j.partial_factors.gamma_M0 = 1.0;
  j.partial_factors.gamma_M2 = 1.25;
  Steel_S235(&j.geometry.sides[0].end_plate.material);
  Steel_S235(&f.Block().beam_member.profile.material);
  f.Block().beam_member.profile.d_w = 331.0;
  j.geometry.sides[0].welds[1].a = 4.0;
  List_Capture list;
  EXPECT_EQ(Calc_Joint_Side_Resistance(&j, 0, f.results.get(), list, 1, 0, 1, 0), 0);
  EXPECT_NEAR(f.Block().v_ep_rd, 550376.5, 1.0);
  EXPECT_TRUE(Has(list.Text(), "Schubtragfähigkeit des Stirnblechs"_cp)) << list.Text();
  j.geometry.sides[0].welds[1].a = 0.0;
  Calc_Joint_Side_Resistance(&j, 0, f.results.get(), nullptr, 1, 0, 1, 0);
  EXPECT_NEAR(f.Block().v_ep_rd, 898182.0, 5.0);
  // Welded: the column flange, τ_Rd·t_fu·d_w = 135.68·15·331.
  j.geometry.sides[0].connection_kind = Connection_Welded;
  Steel_S235(&j.geometry.column.material);
  j.geometry.column.t_fu = 15.0;
  Calc_Joint_Side_Resistance(&j, 0, f.results.get(), nullptr, 1, 0, 1, 0);
  EXPECT_NEAR(f.Block().v_cf_rd, 235.0 / std::sqrt(3.0) * 15.0 * 331.0, 1e-6);
}

}  // namespace

namespace {

struct Sketch_Call {
  int calls = 0;
  double x0 = 0.0;
  int mode = 0;
};
Sketch_Call& Last_Sketch() {
  static Sketch_Call call;
  return call;
}

void Sketch_Extents(const void*, double* left, double* right, double* height) {
  *left = 300.0;
  *right = 100.0;
  *height = 200.0;
}
void Draw_Sketch(const void*, FILE*, double, double x0, double, double, double, int mode) {
  ++Last_Sketch().calls;
  Last_Sketch().x0 = x0;
  Last_Sketch().mode = mode;
}

// The sketch of component 2 is drawn once per call before the computations, in mode 2 with
// the origin at its right width, inside the inline sketch frame: one picture in the list (the
// sketch may be drawn on scratch paper first to find the room its dimensions take).
TEST(Basic_Component_Dispatcher, Sketch_Once_Per_Call) {
  Components components;
  Joint_Fixture f;
  Basic_Component_Operations ops = component_fixture::Ops[1];
  ops.sketch_extents = &Sketch_Extents;
  ops.draw_sketch = &Draw_Sketch;
  const Basic_Component_Operations* before = Set_Basic_Component_Operations(2, &ops);
  Last_Sketch() = {};
  List_Capture list;
  EXPECT_EQ(Calc_Basic_Component(2, f.joint.get(), 0, f.results.get(), list, 1, 1), 0);
  const std::string text = list.Text(), raw = list.Raw();
  std::size_t pictures = 0;
  for (std::size_t at = raw.find("#SHOWGRAFIC"); at != std::string::npos; at = raw.find("#SHOWGRAFIC", at + 1))
    ++pictures;
  EXPECT_EQ(pictures, 1u);  // two flange runs, one sketch
  const int calls = Last_Sketch().calls;
  EXPECT_GE(calls, 1);
  EXPECT_EQ(Last_Sketch().mode, 2);
  EXPECT_DOUBLE_EQ(Last_Sketch().x0, 100.0);
  EXPECT_TRUE(Has(text, "In der Skizze sind nur die wesentlichen Abmessungen"_cp)) << text;
  Calc_Basic_Component(2, f.joint.get(), 0, f.results.get(), nullptr, 1, 1);  // no list: no sketch
  EXPECT_EQ(Last_Sketch().calls, calls);
  Set_Basic_Component_Operations(2, before);
}

}  // namespace

namespace {

TEST(Basic_Component_Dispatcher, Bolt_Row_Tension_Summaries) {
  Components components;
  Joint_Fixture f;
  Results()[10].value = 280e3;  // one full row of two bolts
  List_Capture list;
  EXPECT_EQ(Calc_Basic_Component(10, f.joint.get(), 0, f.results.get(), list, 0, 0), 0);
  EXPECT_TRUE(Has(list.Text(), "Zugtragfähigkeit einer Schraubenreihe (Schub):  "_cp)) << list.Text();
  EXPECT_TRUE(Has(list.Text(), "Zugtragfähigkeit einer Schraubenreihe (Biegung):  "_cp)) << list.Text();
  EXPECT_TRUE(Has(list.Text(), " = 280.0 kN")) << list.Text();
  EXPECT_DOUBLE_EQ(f.Block().gk10.F_t_Rd_row_bolts, 280e3);
  // Four bolts per row, row 2 with two of them in tension: 280·2/4 = 140 kN for that row.
  f.joint->geometry.sides[0].bolts_per_row = 4;
  for (int i = 0; i < 4; ++i) f.Block().bolts_per_tension_row[i] = f.Block().bolts_per_row[i] = 4;
  f.Block().bolts_per_tension_row[1] = 2;
  List_Capture rows;
  Calc_Basic_Component(10, f.joint.get(), 0, f.results.get(), rows, 0, 0);
  EXPECT_TRUE(Has(rows.Text(), "Zugtragfähigkeiten je Reihe (Biegung):"_cp)) << rows.Text();
  EXPECT_TRUE(Has(rows.Text(), "tp,Rd,2╬r = 140.0 kN"_cp)) << rows.Text();
}

}  // namespace

namespace {

// Haunched beam inclined by 5°, haunch flange at 15°: the component sees α_v = 10° and
// L_v = 1000/cos 5° − tan 5°·400 = 968.83 mm; its 500 kN come back as 500·cos 15°/cos 10° =
// 490.41 kN, the upper flange the same with a haunch connected at both ends.
TEST(Basic_Component_Dispatcher, Haunched_Beam_Transformed_Into_The_Beam_Plane) {
  Components components;
  Joint_Fixture f;
  Beam_Member_Rec& m = f.Block().beam_member;
  m.beam_haunched = m.beam_inclined = m.haunch_both_sides = 1;
  m.theta_b = 5.0;
  m.theta_v = 15.0;
  m.L_v = 1000.0;
  f.Block().connection_forces[1] = 100e6;
  Results()[20].value = 500e3;
  List_Capture list;
  EXPECT_EQ(Calc_Basic_Component(20, f.joint.get(), 0, f.results.get(), list, 1, 0), 0);
  EXPECT_NEAR(f.Block().gk20.F_c_v_Rd, 490410.0, 5.0);
  EXPECT_DOUBLE_EQ(f.Block().gk20.F_c_v_Rd_upper, f.Block().gk20.F_c_v_Rd);
  EXPECT_TRUE(Has(list.Text(), " = 968.8 mm")) << list.Text();
  EXPECT_TRUE(Has(list.Text(), "Rücktransformation (wg. Trägerneigung)"_cp)) << list.Text();
  EXPECT_EQ(Is_Component_Computed(&f.Block(), 20), 1);
}

}  // namespace

namespace {

// The lowest tension row 10 mm from the plate's lower edge, inside the 20 mm projection: the
// rows above are computed together, that row on its own into its slot.
TEST(Basic_Component_Dispatcher, Row_In_The_Lower_End_Plate_Projection) {
  Components components;
  Joint_Fixture f;
  f.Block().last_row_distance = 10.0;
  Results()[5].value = 150e3;
  const int before = component_fixture::Compute_Count(5);
  List_Capture list;
  EXPECT_EQ(Calc_Basic_Component(5, f.joint.get(), 0, f.results.get(), list, 1, 0), 0);
  EXPECT_EQ(component_fixture::Compute_Count(5) - before, 2);
  EXPECT_TRUE(Has(list.Text(), "Schraubenreihe im unteren Stirnblechüberstand:"_cp)) << list.Text();
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(f.Block().gk5.F_t_ep_Rd_row[i], 150e3) << i;
  EXPECT_DOUBLE_EQ(f.Block().gk5.l_eff_row_ep[2], 120.0);
}

}  // namespace
