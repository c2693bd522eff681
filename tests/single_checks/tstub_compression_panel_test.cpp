// The T-stub in compression panel: its items for a base plate and for a flange, the load with
// the utilisation, the value checks of its fields, the force conversion around editing and
// the live sketch's size worked out by hand.
#include <gtest/gtest.h>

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
#include "single_checks/tstub_compression_panel.h"

namespace {

using Lines = std::vector<std::string>;

constexpr int Line_Step = 22, Small_Step = 18, Right_X = 1000;

class TstubCompressionPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    Begin_Panel_Test();
    rec = Document_Check(true, &Single_Component_Rec::tstub_compression);
  }
  int Build(int editable = 1) {
    Clear_Scrollable_View_Area(area);
    int y = 0;
    return Add_Tstub_Compression_Panel(&rec, area, 0, &y, Line_Step, Small_Step, Right_X, editable);
  }
  Lines Column(bool right) const { return Second_Section_Items(area, right, false); }
  void Type(double* value, double entry) const { Type_Into_Field(area, value, entry); }
  std::vector<std::string> Sketch_Labels(int x0, int y0, int x1, int y1) {
    return Drawn_Sketch_Texts(Draw_Tstub_Compression_Sketch, x0, y0, x1, y1, &rec);
  }

  Page_Fixture page{"end\n"};
  int area = page.area;
  Tstub_Compression_Rec rec{};
};

std::string L(const char* kind, int x, int y, const std::string& text) {
  return std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y) + " " + text + " 1";
}

}  // namespace

// The check parameters with a line step of 22: β_j, A_c1/A_c0, f_ck, c_1, c_2 with its note,
// t_s with its note, and b_s for a base plate only. A subscript stands over blanks of its
// symbol or after its last character cell (7 px), so that the window does not cut the symbol:
// "ck" and "s" 7 px after their letter, "c0" after the six cells of "A   /A", which stands 3 px
// left of the symbols so that "c0" ends before the field's box; the note of c_2
// 15 px below its row, clear of the field's box.
TEST_F(TstubCompressionPanel, ParametersFollowTheVariant) {
  Lines base = {
      L("text", 0, 0, "Nachweisparameter"),
      L("text", 0, 22, "Anschlussbeiwert"), L("text", 220, 22, "╗"_cp), L("text", 228, 24, "j"),
      L("field", 280, 22, "%6.4f"),
      L("text", 0, 44, "Lastausbreitungsfaktor"), L("text", 217, 44, "A   /A"), L("text", 230, 46, "c1"),
      L("text", 259, 46, "c0"), L("field", 280, 44, "%6.2f"),
      L("text", 0, 66, "Beton-/Mörteldruckfestigkeit"_cp), L("text", 220, 66, "f"), L("text", 227, 68, "ck"),
      L("field", 280, 66, "%6.1f"), L("text", 345, 66, "N/mm²"_cp),
      L("text", 0, 88, "zusätzliches Ausbreitungsmaß"_cp), L("text", 220, 88, "c"), L("text", 228, 90, "1"),
      L("field", 280, 88, "%6.1f"), L("text", 345, 88, "mm"),
      L("text", 220, 110, "c"), L("text", 228, 112, "2"), L("field", 280, 110, "%6.1f"), L("text", 345, 110, "mm"),
      L("text", 220, 125, "= 0: wird berechnet"),
      L("text", 0, 146, "Dicke des Stützenblechs"_cp), L("text", 220, 146, "t"), L("text", 227, 148, "s"),
      L("field", 280, 146, "%6.1f"), L("text", 345, 146, "mm"),
      L("text", 0, 160, "= Stegdicke des T-Stummels"),
  };
  Lines flange = base;
  for (const Lines::value_type& line :
       {L("text", 0, 182, "Breite des Stützenblechs"_cp), L("text", 220, 182, "b"), L("text", 227, 184, "s"),
        L("field", 280, 182, "%6.1f"), L("text", 345, 182, "mm")})
    base.push_back(line);

  rec.load_given = 0;
  Build();
  EXPECT_EQ(Column(false), base);
  EXPECT_NE(Find_Text_Item(area, "Fußplatte"_cp), nullptr);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.plate.l), nullptr);
  EXPECT_NE(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.plate.b), nullptr);

  rec.c_2 = 30;
  Build();
  EXPECT_EQ(Column(false), flange);
  EXPECT_NE(Find_Text_Item(area, "T-Stummelflansch"), nullptr);
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.plate.l), nullptr);
  EXPECT_EQ(Find_Bound_Item(area, VIEW_FLOAT_FIELD, &rec.b_s), nullptr);
}

// The load column: the force, the rule, the utilisation and, after a run, the three notes.
TEST_F(TstubCompressionPanel, LoadAndUtilisation) {
  struct Case {
    double U;
    const char* text;
    int colour;
    bool notes;
  };
  const Case cases[] = {{0, "XXXXXX", UI_Grey130, false},
                        {0.532, "0.532  ¾ 1  ok"_cp, UI_Green, true},
                        {1.25, "1.250  > 1  nicht ok !!", UI_Red, true}};
  rec.load_given = 1;
  for (const Case& c : cases) {
    rec.U_max = c.U;
    Build();
    Lines expected = {L("text", 492, 0, "Belastung"),
                      L("text", 492, 22, "Bemessungswert der Druckkraft"),
                      L("text", 692, 22, "F"),
                      L("text", 700, 24, "C,Ed"),
                      L("field", 742, 22, "%6.1f"),
                      L("text", 807, 22, "kN"),
                      L("other", 692, 39, ""),
                      L("text", 492, 56, "maximale Ausnutzung"),
                      L("text", 692, 56, "U     ="),
                      L("text", 702, 58, "max"),
                      L("text", 742, 56, c.text),
                      L("other", 492, 83, "")};
    if (c.notes) {
      expected.push_back(L("text", 492, 105, "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung"_cp));
      expected.push_back(L("text", 492, 119, "- einer Fußplatte mit Biegung aufgrund der Lagerpressung"_cp));
      expected.push_back(L("text", 492, 131, "- von Beton und/oder Mörtelfüllung unter der Lagerpressung"_cp));
    }
    EXPECT_EQ(Column(true), expected) << c.U;
    EXPECT_EQ(Find_Text_Item(area, c.text)->colour, c.colour) << c.U;
  }
  // Without loads the right column holds only the notes.
  rec.load_given = 0;
  rec.U_max = 0.532;
  Build();
  const Lines right = Column(true);
  ASSERT_EQ(right.size(), 3u);
  EXPECT_EQ(right[0], L("text", 492, 0, "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung"_cp));
}

// What the value checks make of typed values, and a read-only panel.
TEST_F(TstubCompressionPanel, FieldsCorrectTypedValues) {
  struct Case {
    double typed, kept;
  };
  for (const Case& c : {Case{0, 2.0 / 3.0}, Case{0.005, 2.0 / 3.0}, Case{-1, 2.0 / 3.0}, Case{0.01, 0.01}, Case{0.8, 0.8}}) {
    double v = c.typed;
    Clamp_Joint_Coefficient(&v);
    EXPECT_EQ(v, c.kept) << c.typed;
  }
  rec.load_given = 1;
  Tstub_Compression_Record_To_Panel(&rec);
  Build();
  Type(&rec.beta_j, 0);
  EXPECT_EQ(rec.beta_j, 0.6666666666666666);
  Type(&rec.A_c1_A_c0, 0.5);
  EXPECT_EQ(rec.A_c1_A_c0, 1.0);
  Type(&rec.F_C_Ed, -200);
  EXPECT_EQ(rec.F_C_Ed, 200);
  Type(&rec.c_1, -4);
  EXPECT_EQ(rec.c_1, 0);

  Build(0);
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next) {
    if (it->type == VIEW_FLOAT_FIELD) {
      EXPECT_FALSE(View_Item_Active(it)) << it->x0 << " " << it->y0;
    }
  }
  EXPECT_EQ(Find_Text_Item(area, "Anschlussbeiwert")->colour, UI_Grey130);
  EXPECT_EQ(Find_Text_Item(area, "maximale Ausnutzung"), nullptr);
}

// Every number field of both variants corrects a negative entry.
TEST_F(TstubCompressionPanel, EveryFieldChecksItsInput) {
  for (double c_2 : {0.0, 30.0}) {
    rec.c_2 = c_2;
    rec.load_given = 1;
    rec.doc_selection = 0;
    Build();
    EXPECT_TRUE(Fields_Keeping_Negative_Input(area).empty()) << c_2;
  }
}

// Record → panel → record keeps the force as a file holds it, and nothing else moves.
TEST_F(TstubCompressionPanel, ConversionKeepsTheForce) {
  for (double F : {200e3, 0.0, 12345.678, 0.3, 999999.999, 1.9}) {
    rec.F_C_Ed = F;
    const Tstub_Compression_Rec before = rec;
    Tstub_Compression_Record_To_Panel(&rec);
    EXPECT_DOUBLE_EQ(rec.F_C_Ed, F / 1000) << F;
    Tstub_Compression_Panel_To_Record(&rec);
    EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0) << F;
  }
}

// The example base plate t = 20, l = 400, c_1 = 40, t_s = 10 in a 452 × 160 area, by hand:
// L = 400, H = 2.2·20 = 44, s_x = 432/400 = 1.08 < s_y = 140/44 = 3.18, so s = 1.08 and the
// bottom moves up to trunc(20 + 44·1.08) = 67. The right spread is 400 − 40 − 10 = 350:
// C1 = 43, C2 = 378, the stub's dimension runs from 10 + 43 to 10 + 432 − 378 = 64 and its
// label "ts" starts at (53 + 64)/2 − 6 = 52.
TEST_F(TstubCompressionPanel, SketchHeightsByHand) {
  Tstub_Compression_Record_To_Panel(&rec);
  EXPECT_EQ(Sketch_Labels(0, 0, 452, 160), (std::vector<std::string>{"tp", "c1", "ts", "lp"}));
  EXPECT_EQ(Panel_Sketch_Height, 67);
  Record_Drawn_Texts(1);
  Draw_Tstub_Compression_Sketch(0, 0, 452, 160, &rec);
  ASSERT_EQ(Drawn_Texts().size(), 4u);
  EXPECT_EQ(Drawn_Texts()[2].x, 52);
  EXPECT_EQ(Drawn_Texts()[2].y, 23);
  Record_Drawn_Texts(0);

  // A flange with c_2 = 30: L = 40 + 30 + 10 = 80, s_y = 140/44 = 3.18 ≤ s_x = 432/80 = 5.4, so the
  // height governs and the whole area height is used.
  rec.c_2 = 30;
  EXPECT_EQ(Sketch_Labels(0, 0, 452, 160), (std::vector<std::string>{"tf", "c1", "c2", "ts"}));
  EXPECT_EQ(Panel_Sketch_Height, 160);

  // A plate the check refuses: the two red lines.
  rec.plate.t = 0;
  EXPECT_EQ(Sketch_Labels(10, 20, 462, 180), (std::vector<std::string>{"Fehler in den Eingabedaten", "siehe Druckliste"}));
  EXPECT_EQ(Panel_Sketch_Height, 60);
}

// Drawing works on a copy: a thousand redraws leave the record exactly as it was.
TEST_F(TstubCompressionPanel, RedrawsLeaveTheRecordUntouched) {
  rec.F_C_Ed = 123456.789;
  Tstub_Compression_Record_To_Panel(&rec);
  const Tstub_Compression_Rec before = rec;
  for (int i = 0; i < 1000; ++i) Draw_Tstub_Compression_Sketch(0, 0, 452, 160, &rec);
  EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0);
  EXPECT_EQ(Panel_Sketch_Height, 67);
}

// The weld triangle: its right angle at (100, 100), legs of 20 px to the chosen side.
TEST_F(TstubCompressionPanel, FilletWeldTriangle) {
  const int white[8] = {0, 0, 200, 0, 200, 200, 0, 200};
  pxFgc(UI_White);
  pxFill(4, white);
  Draw_Screen_Fillet_Weld(100, 100, 20, 1, UI_Grey224);
  Draw_Screen_Fillet_Weld(150, 100, 20, 0, UI_Grey224);
  EXPECT_EQ(pxQFgc(), UI_White);
  const std::uint32_t grey = 0xE0E0E0, blank = 0xFFFFFF;
  EXPECT_EQ(Screen_Pixel(95, 95), grey);
  EXPECT_EQ(Screen_Pixel(85, 85), blank);
  EXPECT_EQ(Screen_Pixel(105, 95), blank);
  EXPECT_EQ(Screen_Pixel(155, 95), grey);
  EXPECT_EQ(Screen_Pixel(145, 95), blank);
}
