// The T-stub in tension panel: the layout of its check parameters for each part and bolt
// arrangement, the row forces, the value checks of its fields, the conversions around editing
// and the live sketch's size worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/screen_pixels.h"
#include "foundation/code_page.h"
#include "list/picture_colours.h"
#include "pages/element_panels.h"
#include "pages/panel_dump.h"
#include "single_checks/tstub_panel_items.h"
#include "platform/window_drawing.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/ui_palette.h"
#include "single_checks/single_component_record.h"
#include "single_checks/single_panel_common.h"
#include "single_checks/tstub_tension_panel.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int Line_Step = 22, Small_Step = 18, Right_X = 1000;

class TstubTensionPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    Begin_Panel_Test();
    rec = Document_Check(false, &Single_Component_Rec::tstub_tension);
  }

  // Builds the panel in panel units at (0, 0) and returns its bottom.
  int Build(int editable = 1) {
    Clear_Scrollable_View_Area(area);
    int y = 0;
    return Add_Tstub_Tension_Panel(&rec, area, 0, &y, Line_Step, Small_Step, Right_X, editable);
  }
  // The record set to a variant with loads, turned into panel units, and its panel built.
  void Show(int part, int four, int given, int rows) {
    rec.part = part;
    rec.n_sr = four ? 4 : 2;
    rec.l_eff_given = given;
    rec.n_b = rows;
    rec.load_given = 1;
    Tstub_Tension_Record_To_Panel(&rec);
    Build();
  }
  int Section_Top() const { return Find_Text_Item(area, "Nachweisparameter")->y0; }
  Lines Column(bool right) const { return Second_Section_Items(area, right, true); }
  View_Item_Rec* Field_Of(void* value) const { return Find_Bound_Item(area, VIEW_FLOAT_FIELD, value); }
  void Type(double* value, double entry) const { Type_Into_Field(area, value, entry); }
  std::vector<std::string> Sketch_Labels(int x0, int y0, int x1, int y1) {
    return Drawn_Sketch_Texts(Draw_Tstub_Tension_Sketch, x0, y0, x1, y1, &rec);
  }

  Page_Fixture page{"end\n"};
  int area = page.area;
  Tstub_Tension_Rec rec{};
};

std::string L(const char* kind, int x, int y, const char* text, const char* colour = "black") {
  return std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y) + " " + text + " 1 " + colour;
}
// A length row: label, symbol and its subscript, field, unit, then the notes 12 px apart,
// each 3 px below its line so that the first stands 15 px below the row, clear of the field's
// box (5 px below the line in the window).
void Length(Lines& out, int y, const char* label, const char* symbol, const char* index, int index_x,
            std::vector<const char*> notes) {
  out.push_back(L("text", 0, y, label));
  out.push_back(L("text", 190, y, symbol));
  if (index != nullptr) out.push_back(L("text", index_x, y + 2, index));
  out.push_back(L("field", 220, y, "%6.1f"));
  out.push_back(L("text", 285, y, "mm"));
  for (const char* note : notes) out.push_back(L("text", 0, (y += 12) + 3, note));
}

}  // namespace

// The check parameters of each variant, line by line from the panel's layout rules with a line
// step of 22 and a small step of 18; the column starts with the heading and the box of the
// given effective lengths.
TEST_F(TstubTensionPanel, CheckParametersFollowThePartAndTheBolts) {
  struct Variant {
    const char* name;
    int part, four, given, inner, next_to_stiffener;
    Lines expected;
    int rows = 1;
  };
  std::vector<Variant> variants;
  const Lines head = {L("text", 0, 0, "Nachweisparameter"), L("check", 20, 22, "Vorgabe der wirksamen Längen"_cp)};
  const auto part_radios = [](Lines& v, int y_flange, int y_between, int y_extension) {
    v.push_back(L("radio", 20, y_flange, "Tragfähigkeit des Stützenflanschs"_cp));
    v.push_back(L("radio", 20, y_between, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen"_cp));
    v.push_back(L("radio", 20, y_extension, "Tragfähigkeit des Stirnblechs - überstehender Teil"_cp));
  };
  const auto row_count = [](Lines& v, int y) {
    v.push_back(L("text", 0, y, "Anzahl der Schraubenreihen"));
    v.push_back(L("text", 190, y, "n"));
    v.push_back(L("text", 198, y + 2, "b"));
    v.push_back(L("field", 220, y, "%6.0f"));
    v.push_back(L("text", 285, y, "= 1: Schraubenreihe einzeln"));
    v.push_back(L("text", 0, y + 12, "2 Schrauben je Reihe"));
    v.push_back(L("radio", 40, y + 30, "innere Schraubenreihe"));
    v.push_back(L("radio", 40, y + 48, "äußere Schraubenreihe"_cp));
  };
  const auto bolts_per_row = [](Lines& v, int y) {
    v.push_back(L("text", 0, y, "Anzahl Schrauben je Reihe"));
    v.push_back(L("choice", 242, y, "2", "w1"));
  };
  const auto procedure = [](Lines& v, int y) {
    v.push_back(L("text", 0, y, "Verfahren"));
    v.push_back(L("choice", 220, y, "2", "w2"));
    v.push_back(L("text", 285, y, "= 1: standard"));
  };
  {
    // Column flange, two bolts, one row: the box of a row next to a stiffener, the rows, the
    // end-row distance with its two notes, the procedure.
    Lines v = head;
    v.push_back(L("radio", 20, 44, "Tragfähigkeit des Stützenflanschs"_cp));
    v.push_back(L("check", 40, 62, "eine Schraubenreihe neben einer Steife"));
    v.push_back(L("radio", 20, 84, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen"_cp));
    v.push_back(L("radio", 20, 106, "Tragfähigkeit des Stirnblechs - überstehender Teil"_cp));
    row_count(v, 128);
    bolts_per_row(v, 210);
    Length(v, 232, "Schraubenabstand", "e", nullptr, 0, {"zum Flanschrand der Stütze"_cp});
    Length(v, 266, "Schraubenabstand", "m", nullptr, 0, {"zum Steg der Stütze"_cp});
    Length(v, 300, "Schraubenabstand (Endreihe)", "e", "1", 200,
           {"zum freien Ende des Stützenflanschs"_cp, "e1 = 0: kein freies Ende vorhanden"});
    procedure(v, 346);
    variants.push_back({"flange", Tstub_Column_Flange, 0, 0, 0, 0, v});
  }
  {
    // Column flange, three rows: the group's box with the subscript of l_eff in place of the
    // inner and outer row, and the pitch p after the end-row distance.
    Lines v = head;
    part_radios(v, 44, 84, 106);
    v.insert(v.begin() + 3, L("check", 40, 62, "eine Schraubenreihe neben einer Steife"));
    v.push_back(L("text", 0, 128, "Anzahl der Schraubenreihen"));
    v.push_back(L("text", 190, 128, "n"));
    v.push_back(L("text", 198, 130, "b"));
    v.push_back(L("field", 220, 128, "%6.0f"));
    v.push_back(L("text", 285, 128, "> 1: Schraubengruppe"));
    v.push_back(L("text", 0, 140, "2 Schrauben je Reihe"));
    v.push_back(L("check", 210, 162, "l     für: Schraubenreihe einzeln betrachtet"_cp));
    v.push_back(L("text", 217, 164, "eff"));  // in the blanks after the label's "l"
    bolts_per_row(v, 186);
    Length(v, 208, "Schraubenabstand", "e", nullptr, 0, {"zum Flanschrand der Stütze"_cp});
    Length(v, 242, "Schraubenabstand", "m", nullptr, 0, {"zum Steg der Stütze"_cp});
    Length(v, 276, "Schraubenabstand (Endreihe)", "e", "1", 200,
           {"zum freien Ende des Stützenflanschs"_cp, "e1 = 0: kein freies Ende vorhanden"});
    Length(v, 322, "Schraubenabstand", "p", nullptr, 0, {"zwischen den Reihen"});
    procedure(v, 356);
    variants.push_back({"flange, three rows", Tstub_Column_Flange, 0, 0, 0, 0, v, 3});
  }
  {
    // End plate, four bolts, one inner row next to the flange: both boxes, the method, w, m₂
    // and the web thickness; no end-row distance and, by the handbook method, no procedure.
    Lines v = head;
    v.push_back(L("radio", 20, 44, "Tragfähigkeit des Stützenflanschs"_cp));
    v.push_back(L("radio", 20, 66, "Tragfähigkeit des Stirnblechs - zwischen den Trägerflanschen"_cp));
    v.push_back(L("check", 40, 84, "eine (innere) Schraubenreihe neben dem Trägerzugflansch"_cp));
    v.push_back(L("check", 40, 102, "IH2-Anschluss (ohne Überstand)"_cp));
    v.push_back(L("radio", 20, 124, "Tragfähigkeit des Stirnblechs - überstehender Teil"_cp));
    row_count(v, 146);
    bolts_per_row(v, 228);
    v.push_back(L("text", 0, 250, "Berechnungsmethode"));
    v.push_back(L("choice", 178, 250, "3", "w9"));
    Length(v, 272, "Abstand", "w", nullptr, 0, {"der äußeren von der inneren Schraube"_cp});
    Length(v, 306, "Schraubenabstand", "e", nullptr, 0, {"zum seitl. Rand des Stirnblechs"});
    Length(v, 340, "Schraubenabstand", "m", nullptr, 0, {"zum Steg des Trägers"_cp});
    Length(v, 374, "Schraubenabstand", "m", "2", 200, {"zum Flansch des Trägers"_cp});
    // The subscript one character cell (7 px) after its one-letter symbol, not 6: the window's
    // fixed cells would cut the symbol under it.
    Length(v, 408, "Dicke", "t", "w", 197, {"des T-Stummelstegs"});
    variants.push_back({"end plate, four bolts", Tstub_End_Plate, 1, 0, 1, 1, v});
  }
  {
    // Extension, two bolts, with loads: one row, no m, e₁ and m₁, the procedure, both boxes.
    Lines v = head;
    part_radios(v, 44, 66, 88);
    v.push_back(L("text", 20, 100, "nur eine (äußere) Schraubenreihe neben dem Trägerzugflansch"_cp));
    bolts_per_row(v, 122);
    Length(v, 144, "Schraubenabstand", "e", nullptr, 0, {"zum seitl. Rand des Stirnblechs"});
    Length(v, 178, "Schraubenabstand (Endreihe)", "e", "1", 200, {"zum freien Ende des Anschlussblechs"});
    Length(v, 212, "Schraubenabstand", "m", "1", 200, {"zum Flansch des Trägers"_cp});
    procedure(v, 246);
    v.push_back(L("check", 20, 268, "Berechnung als L-Stummel (reduzierter T-Stummel)"));
    v.push_back(L("check", 20, 290, "Nachweis für nur eine Schraube im Überstand"_cp));
    variants.push_back({"extension", Tstub_Extension, 0, 0, 0, 0, v});
  }
  {
    // Given effective lengths: the two lengths in place of parts and rows, then e, m, the
    // procedure and the L-stub box.
    Lines v = head;
    v.push_back(L("text", 20, 44, "für Modus 1"_cp));
    v.push_back(L("text", 160, 44, "▓ l"_cp));
    v.push_back(L("text", 181, 46, "eff,1"));  // after the three cells of "▓ l"
    v.push_back(L("field", 220, 44, "%6.1f"));
    v.push_back(L("text", 285, 44, "mm"));
    v.push_back(L("text", 20, 66, "für Modus 2"_cp));
    v.push_back(L("text", 160, 66, "▓ l"_cp));
    v.push_back(L("text", 181, 68, "eff,2"));
    v.push_back(L("field", 220, 66, "%6.1f"));
    v.push_back(L("text", 285, 66, "mm"));
    bolts_per_row(v, 100);
    Length(v, 122, "Schraubenabstand", "e", nullptr, 0, {"zum Flanschrand"});
    Length(v, 156, "Schraubenabstand", "m", nullptr, 0, {"zum Steganschnitt"});
    procedure(v, 190);
    v.push_back(L("check", 20, 212, "Berechnung als L-Stummel (reduzierter T-Stummel)"));
    variants.push_back({"given lengths", Tstub_Column_Flange, 0, 1, 0, 0, v});
  }
  for (const Variant& c : variants) {
    rec.inner_row = c.inner;
    rec.next_to_stiffener = c.next_to_stiffener;
    Show(c.part, c.four, c.given, c.rows);
    EXPECT_EQ(Column(false), c.expected) << c.name;
    Tstub_Tension_Panel_To_Record(&rec);
  }
}

// The right column of the first section: a backing plate beside the column flange's two bolts
// (its thickness on the box's line), the tension stiffener with four bolts per row.
TEST_F(TstubTensionPanel, FlangeColumnShowsBackingPlateOrStiffener) {
  rec.backing_plate = 1;
  Tstub_Tension_Record_To_Panel(&rec);
  Build();
  const View_Item_Rec* box = Find_Bound_Item(area, VIEW_CHECK_BOX, &rec.backing_plate);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x0, 512);
  const View_Item_Rec* t_p = Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.t_bp);
  ASSERT_NE(t_p, nullptr);
  EXPECT_EQ(t_p->x0, 662);
  EXPECT_EQ(t_p->y0, box->y0);
  EXPECT_EQ(Find_Text_Item(area, "mit")->x0, 587);
  EXPECT_EQ(Find_Text_Item(area, "(Stützenflansch)"_cp)->x0, 602);
  EXPECT_EQ(Find_Text_Item(area, "Zugsteife"), nullptr);
  Tstub_Tension_Panel_To_Record(&rec);

  // Four bolts on an end plate: the beam's tension flange with thickness and length, and the
  // stiffener length the resistance reads follows it.
  rec.part = Tstub_End_Plate;
  rec.n_sr = 4;
  rec.stiffener.l = 180;
  Tstub_Tension_Record_To_Panel(&rec);
  Build();
  EXPECT_EQ(Find_Bound_Item(area, VIEW_CHECK_BOX, &rec.backing_plate), nullptr);
  EXPECT_NE(Find_Text_Item(area, "(Trägerzugflansch)"_cp), nullptr);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.stiffener.t), nullptr);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.stiffener.l), nullptr);
  EXPECT_EQ(rec.b_st, 180);
  EXPECT_NE(Find_Text_Item(area, "(Stirnblech)"), nullptr);

  // On a column flange the stiffener shows its thickness only and takes the flange's length.
  rec.part = Tstub_Column_Flange;
  rec.flange.l = 260;
  Build();
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.stiffener.t), nullptr);
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.stiffener.l), nullptr);
  EXPECT_EQ(rec.stiffener.l, 260);
  EXPECT_EQ(rec.b_st, 260);
}

// With loads and three rows: one force row per bolt row, the rule, the utilisation (not yet
// computed: grey crosses) and the sketch area below a grey rule; no notes before a run.
TEST_F(TstubTensionPanel, LoadRowsFollowTheRowCount) {
  rec.n_b = 3;
  rec.p = 80;
  rec.load_given = 1;
  rec.U_max = 0;
  Tstub_Tension_Record_To_Panel(&rec);
  Build();
  Lines expected = {L("text", 492, 0, "Belastung")};
  for (int i = 0; i < 3; ++i) {
    const int y = 22 + 34 * i;
    const std::string row = "in Reihe " + std::to_string(i + 1);
    expected.push_back(L("text", 492, y, "Bemessungswert der Zugkraft"));
    expected.push_back(L("text", 742, y, "F"));
    expected.push_back(L("text", 750, y + 2, "t,Ed"));
    expected.push_back(L("field", 792, y, "%6.1f"));
    expected.push_back(L("text", 857, y, "kN"));
    expected.push_back(L("text", 669, y, row.c_str()));
    expected.push_back(L("text", 492, y + 12, "je Schraube"));
  }
  expected.push_back(L("other", 742, 107, "", "black"));
  expected.push_back(L("text", 492, 124, "maximale Ausnutzung"));
  expected.push_back(L("text", 742, 124, "U     =", "grey"));
  expected.push_back(L("text", 752, 126, "max", "grey"));
  expected.push_back(L("text", 792, 124, "XXXXXX", "grey"));
  expected.push_back(L("other", 492, 146, "", "grey"));
  expected.push_back(L("other", 492, 168, "", "black"));
  EXPECT_EQ(Column(true), expected);
  for (int i = 0; i < 3; ++i) EXPECT_NE(Field_Of(&rec.F_t_Ed[i]), nullptr) << i;
  EXPECT_EQ(Field_Of(&rec.F_t_Ed[3]), nullptr);
  EXPECT_EQ(Find_Text_Item(area, "- einer Fußplatte mit Biegebeanspruchung aus Zug"_cp), nullptr);

  // After a run the model notes stand below the sketch by the height it used last.
  rec.U_max = 0.5;
  Panel_Sketch_Height = 60;
  Build();
  const View_Item_Rec* first = Find_Text_Item(area, "Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung"_cp);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y0, Section_Top() + 168 + 60 + Line_Step);
  const View_Item_Rec* last = Find_Text_Item(area, "- einer Fußplatte mit Biegebeanspruchung aus Zug"_cp);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->y0, first->y0 + 14 + 3 * 12);
  EXPECT_EQ(last->colour, UI_Blue);
}

// A panel shown read-only: every item inert, its own texts grey.
TEST_F(TstubTensionPanel, ReadOnlyPanelIsInertAndGrey) {
  rec.load_given = 1;
  Tstub_Tension_Record_To_Panel(&rec);
  Build(0);
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next) {
    if (it->type == VIEW_FLOAT_FIELD || it->type == VIEW_CHECK_BOX || it->type == VIEW_RADIO_BUTTON ||
        it->type == VIEW_CHOICE_LIST) {
      EXPECT_FALSE(View_Item_Active(it)) << it->x0 << " " << it->y0;
    }
  }
  EXPECT_EQ(Find_Text_Item(area, "Nachweisparameter")->colour, UI_Grey130);
  EXPECT_EQ(Find_Text_Item(area, "Bemessungswert der Zugkraft")->colour, UI_Grey130);
  EXPECT_EQ(Find_Text_Item(area, "maximale Ausnutzung"), nullptr);
}

// What the value checks of the fields make of typed values.
TEST_F(TstubTensionPanel, FieldsCorrectTypedValues) {
  struct Case {
    double typed, kept;
  };
  for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{1.05, 1.05}, Case{7, 7}, Case{20, 20}, Case{25, 20}}) {
    double v = c.typed;
    Clamp_Bolt_Row_Count(&v);
    EXPECT_EQ(v, c.kept) << c.typed;
  }
  rec.load_given = 1;
  rec.n_b = 2;
  rec.p = 80;
  Tstub_Tension_Record_To_Panel(&rec);
  Build();
  Type(&Tstub_Row_Count_Field, 25);
  EXPECT_EQ(Tstub_Row_Count_Field, 20);
  Type(&Tstub_Row_Count_Field, 1.05);
  Build();
  EXPECT_NE(Find_Text_Item(area, "= 1: Schraubenreihe einzeln"), nullptr);
  Type(&Tstub_Row_Count_Field, 1.1);
  Build();
  EXPECT_NE(Find_Text_Item(area, "> 1: Schraubengruppe"), nullptr);
  Type(&rec.F_t_Ed[0], -60);
  EXPECT_EQ(rec.F_t_Ed[0], 60);
  Type(&rec.e, -5);
  EXPECT_EQ(rec.e, 0);

  // 25 typed rows show 20 force rows, never more.
  Type(&Tstub_Row_Count_Field, 25);
  Build();
  int rows = 0;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next)
    rows += it->text != nullptr && std::strcmp(it->text, "Bemessungswert der Zugkraft") == 0;
  EXPECT_EQ(rows, 20);
  EXPECT_NE(Field_Of(&rec.F_t_Ed[19]), nullptr);

  // Row counts the field never hands over stay within the 20 slots of the record.
  for (double field : {std::nan(""), -1e300, 1e300, 20.95}) {
    Tstub_Row_Count_Field = field;
    Build();
    Tstub_Tension_Rec copy = rec;
    Tstub_Tension_Panel_To_Record(&copy);
    EXPECT_GE(copy.n_b, 1) << field;
    EXPECT_LE(copy.n_b, Tstub_Max_Rows) << field;
  }
}

// Every number field of every variant corrects a negative entry: no input reaches the record
// past its field's check.
TEST_F(TstubTensionPanel, EveryFieldChecksItsInput) {
  struct Variant {
    int part, four, given, rows, backing;
  };
  for (const Variant v : {Variant{0, 0, 0, 3, 1}, Variant{1, 1, 0, 1, 0}, Variant{2, 0, 0, 1, 0}, Variant{2, 1, 0, 1, 0},
                          Variant{0, 0, 1, 1, 0}}) {
    rec.backing_plate = v.backing;
    rec.method = Tstub_Method_Dissertation;
    Show(v.part, v.four, v.given, v.rows);
    EXPECT_TRUE(Fields_Keeping_Negative_Input(area).empty()) << v.part << " " << v.four << " " << v.given;
    Tstub_Tension_Panel_To_Record(&rec);
  }
}

// Record → panel → record keeps every force, the fastener and the counts; rows added while
// the panel is open reach the record in N.
TEST_F(TstubTensionPanel, ConversionsKeepForcesAndCarryAddedRows) {
  // Forces as a file holds them (six decimals at most).
  const double forces[Tstub_Max_Rows] = {60e3, 12345.678, 0.1,      99999.999, 1e6,  0,      333.333333,
                                         7.5e5, 0.3,      1.9,      42.000001, 8e4,  6e4,    123456.789,
                                         2.5,   17.25,    999999.5, 3.14159,   1e-6, 271828.182845};
  for (int i = 0; i < Tstub_Max_Rows; ++i) rec.F_t_Ed[i] = forces[i];
  rec.n_b = 4;
  rec.n_sr = 4;
  Check_Fastener_Rec(&rec.bolts, nullptr, 0);
  const Tstub_Tension_Rec before = rec;
  Tstub_Tension_Record_To_Panel(&rec);
  EXPECT_EQ(Tstub_Row_Count_Field, 4);
  EXPECT_EQ(Tstub_Bolts_Per_Row_Choice, 1);
  EXPECT_DOUBLE_EQ(rec.F_t_Ed[0], 60);
  Tstub_Tension_Panel_To_Record(&rec);
  for (int i = 0; i < Tstub_Max_Rows; ++i) EXPECT_EQ(rec.F_t_Ed[i], before.F_t_Ed[i]) << i;
  EXPECT_EQ(rec.bolts.A, before.bolts.A);
  EXPECT_EQ(rec.bolts.A_s, before.bolts.A_s);
  EXPECT_EQ(rec.n_b, 4);
  EXPECT_EQ(rec.n_sr, 4);

  // One row of 100 kN in the file; rows 2 and 3 typed while the panel is open.
  rec = before;
  rec.n_b = 1;
  rec.n_sr = 2;
  rec.load_given = 1;
  rec.p = 80;
  for (double& F : rec.F_t_Ed) F = 0;
  rec.F_t_Ed[0] = 100e3;
  Tstub_Tension_Record_To_Panel(&rec);
  Build();
  Type(&Tstub_Row_Count_Field, 3);
  Build();
  Type(&rec.F_t_Ed[1], 80);
  Type(&rec.F_t_Ed[2], -60);
  Tstub_Tension_Panel_To_Record(&rec);
  EXPECT_EQ(rec.n_b, 3);
  EXPECT_EQ(rec.F_t_Ed[0], 100e3);
  EXPECT_EQ(rec.F_t_Ed[1], 80e3);
  EXPECT_EQ(rec.F_t_Ed[2], 60e3);
}

// The sketch of the standard T-stub (column flange, two bolts M20 with washer 4 mm and head
// 13 mm, e 50, m 30, t_f 20) in a 400 × 200 area, by hand: g = min(20/3, 30/6) = 5,
// b_w = 2(t_f − g) = 30, W = 2(50 + 30 + 0.8·5) + 30 = 198, H = 2(4 + 13) + 20 = 54;
// s_x = (390 − 15)/198 = 1.8939 < s_y = (185 − 10)/54 = 3.24, so the bottom moves to
// trunc(25 + 54·1.8939) = 127.
TEST_F(TstubTensionPanel, SketchHeightsByHand) {
  Check_Fastener_Rec(&rec.bolts, nullptr, 0);
  rec.bolts.user_dimensions = 1;
  rec.bolts.t_k = 13;
  ASSERT_EQ(Check_Fastener_Rec(&rec.bolts, nullptr, 0), 0);
  ASSERT_EQ(rec.bolts.t_p, 4);
  ASSERT_EQ(rec.bolts.t_k, 13);
  Tstub_Tension_Record_To_Panel(&rec);
  EXPECT_EQ(Sketch_Labels(0, 0, 400, 200), (std::vector<std::string>{"e", "m", "tf"}));
  EXPECT_EQ(Panel_Sketch_Height, 127);

  // A very narrow area: the width governs again, s = (100 − 25)/198, bottom trunc(25 + 54·s) = 45.
  Draw_Tstub_Tension_Sketch(0, 0, 100, 200, &rec);
  EXPECT_EQ(Panel_Sketch_Height, 45);
  // A flat area: the height governs, s = (60 − 25)/54, and the height is the area's, 60.
  Draw_Tstub_Tension_Sketch(0, 0, 400, 60, &rec);
  EXPECT_EQ(Panel_Sketch_Height, 60);

  // Input the check refuses (no flange thickness): the two red lines instead of a drawing.
  rec.flange.t = 0;
  EXPECT_EQ(Sketch_Labels(100, 50, 500, 250), (std::vector<std::string>{"Fehler in den Eingabedaten", "siehe Druckliste"}));
  EXPECT_EQ(Panel_Sketch_Height, 60);

  // An end plate with four bolts, a web of 0.5 mm and no distances (spacing checks off):
  // g = min(20/3, 0/6) = 0, W = 2(0 + 0 + 0 + 0) + 0.5 = 0.5 < 1 mm, so nothing is drawn, not
  // even the frame.
  rec.flange.t = 20;
  rec.part = Tstub_End_Plate;
  rec.n_sr = 4;
  Tstub_Tension_Record_To_Panel(&rec);
  rec.t_w = 0.5;
  rec.e = rec.m = rec.w = rec.e_1 = 0;
  rec.spacing_check = 0;
  Panel_Sketch_Height = 99;
  const int blank[8] = {600, 600, 1000, 600, 1000, 800, 600, 800};
  pxFgc(UI_White);
  pxFill(4, blank);
  EXPECT_TRUE(Sketch_Labels(600, 600, 1000, 800).empty());
  EXPECT_EQ(Panel_Sketch_Height, 0);
  EXPECT_EQ(Screen_Pixel(600, 600), 0xFFFFFFu);
  EXPECT_EQ(Screen_Pixel(700, 700), 0xFFFFFFu);
}

// The dimensions that each variant labels.
TEST_F(TstubTensionPanel, SketchLabelsFollowTheVariant) {
  struct Case {
    const char* name;
    int part, four;
    double t_w, backing;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"flange with backing plate", Tstub_Column_Flange, 0, 0, 8, {"e", "m", "tf", "tp"}},
      {"end plate, four bolts, no web thickness", Tstub_End_Plate, 1, 0, 0, {"e", "w", "m", "tw", "tf"}},
      {"extension", Tstub_Extension, 0, 0, 8, {"e1", "m1", "tst", "tf"}},
  };
  for (const Case& c : cases) {
    rec.part = c.part;
    rec.n_sr = c.four ? 4 : 2;
    rec.inner_row = rec.next_to_stiffener = 1;
    rec.method = Tstub_Method_Handbook;
    rec.w = 60, rec.m_2 = 40, rec.m_1 = 40, rec.t_w = c.t_w;
    rec.flange.l = 300;
    rec.backing_plate = c.backing > 0;
    rec.t_bp = c.backing;
    Tstub_Tension_Record_To_Panel(&rec);
    EXPECT_EQ(Sketch_Labels(0, 0, 400, 200), c.labels) << c.name;
    Tstub_Tension_Panel_To_Record(&rec);
  }
}

// Four bolts per row on an end plate with no web thickness: the web is drawn 2(t_f − g) wide.
// By hand (M20: washer 4, head 12.5; e 50, w 60, m 30, t_f 20): g = min(20/3, 30/6) = 5,
// b_w = 30, W = 2(50 + 30 + 4 + 60) + 30 = 318, H = 2(4 + 12.5) + 20 = 53, s = 375/318 = 1.1792;
// half = R(375.0)/2 = 187, centre 15 + 187 = 202, B = 187 − R(58.96) − R(70.75) − R(35.38) =
// 187 − 59 − 71 − 35 = 22, G8 = trunc(4·R(5.90)/5) = 4: the faces at 202 ∓ 18, 184 and 220,
// between the flange top 10 + R(62.5) − R(23.58) = 49 and 49 − R(9.43) − R(29.48) = 10.
TEST_F(TstubTensionPanel, FourBoltWebWithoutThicknessFollowsTheFlange) {
  Check_Fastener_Rec(&rec.bolts, nullptr, 0);
  ASSERT_EQ(rec.bolts.t_p, 4);
  ASSERT_EQ(rec.bolts.t_k, 12.5);
  rec.part = Tstub_End_Plate;
  rec.n_sr = 4;
  rec.inner_row = rec.next_to_stiffener = 1;
  rec.method = Tstub_Method_Handbook;
  rec.w = 60, rec.m_2 = 40, rec.t_w = 0;
  Tstub_Tension_Record_To_Panel(&rec);
  Draw_Tstub_Tension_Sketch(0, 0, 400, 200, &rec);
  const std::uint32_t web = 0xD5D5FF;
  EXPECT_EQ(Screen_Pixel(186, 35), web);
  EXPECT_EQ(Screen_Pixel(218, 35), web);
  EXPECT_NE(Screen_Pixel(182, 35), web);
  EXPECT_NE(Screen_Pixel(222, 35), web);
  EXPECT_EQ(Screen_Pixel(188, 12), web);  // beside the label "tw" above the centre
  EXPECT_NE(Screen_Pixel(188, 7), web);
}

// Drawing works on a copy: a thousand redraws of a record that the check would normalise
// (an oversize hole, an extension with three rows) leave the record and the panel values
// exactly as they were.
TEST_F(TstubTensionPanel, RedrawsLeaveTheRecordUntouched) {
  rec.part = Tstub_Extension;
  rec.m_1 = 40;
  rec.flange.l = 300;
  rec.bolts.hole_kind = Hole_Oversize;
  rec.n_b = 3;
  rec.F_t_Ed[0] = 100e3, rec.F_t_Ed[1] = 80e3, rec.F_t_Ed[2] = 60e3;
  Tstub_Tension_Record_To_Panel(&rec);
  const Tstub_Tension_Rec before = rec;
  const double field = Tstub_Row_Count_Field;
  for (int i = 0; i < 1000; ++i) Draw_Tstub_Tension_Sketch(0, 0, 400, 200, &rec);
  EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0);
  EXPECT_EQ(Tstub_Row_Count_Field, field);
  EXPECT_EQ(Fastener_In_Page_Units(&rec.bolts), 1);
  EXPECT_GT(Panel_Sketch_Height, 0);
}

// The backing plate beside a hole: two rectangles with the gap between them (the inner edges
// truncated: 100 − 10.5 → 89, 100 + 10.5 → 110); nothing for no thickness.
TEST_F(TstubTensionPanel, PlateBesideHoleLeavesTheGap) {
  const int white[8] = {0, 0, 200, 0, 200, 100, 0, 100};
  pxFgc(UI_White);
  pxFill(4, white);
  Draw_Screen_Plate_Beside_Hole(100, 40, 21, 10, 30, 20, UI_Peach);
  EXPECT_EQ(pxQFgc(), UI_White);
  const std::uint32_t peach = 0xFFE7CE, blank = 0xFFFFFF;
  EXPECT_EQ(Screen_Pixel(80, 45), peach);
  EXPECT_EQ(Screen_Pixel(100, 45), blank);
  EXPECT_EQ(Screen_Pixel(115, 45), peach);
  EXPECT_EQ(Screen_Pixel(125, 45), blank);
  EXPECT_EQ(Screen_Pixel(80, 55), blank);
  Draw_Screen_Plate_Beside_Hole(100, 60, 21, 0, 30, 20, UI_Red);
  EXPECT_EQ(Screen_Pixel(80, 65), blank);
}
