#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "concrete/concrete_panes.h"
#include "foundation/code_page.h"
#include "sheetkit/modal_sheets.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/sheet_values.h"

namespace {

// A page of the kit as the current field layout; the module's switches at their start values.
struct Pane_Page {
  Page_Fixture page;
  explicit Pane_Page(const std::string& script = "end\n") : page(script) {
    Reset_Shadow_Tables();
    Sheet_Depth = 0;
    Begin_Field_Layout(page.area);
    Concrete_Row_State = Rebar_Row_State = Concrete_Pane_State = Rebar_Pane_State = 1;
    Free_Definition_Sheet_Flag = 0;
    Pane_Click_Target = nullptr;
  }
  ~Pane_Page() {
    Reset_Shadow_Tables();
    Field_Layout.area = -1;
  }
  std::vector<View_Item_Rec*> Items(int type) const {
    std::vector<View_Item_Rec*> out;
    for (View_Item_Rec* it = View_Area(page.area)->first_item; it; it = it->next)
      if (it->type == type) out.push_back(it);
    return out;
  }
  View_Item_Rec* Text(const char* text) const {
    for (View_Item_Rec* it : Items(VIEW_TEXT))
      if (std::strcmp(it->text, text) == 0) return it;
    return nullptr;
  }
  View_Item_Rec* Field_Of(const double* value) const {
    for (View_Item_Rec* it : Items(VIEW_FLOAT_FIELD))
      if (it->number == value) return it;
    return nullptr;
  }
};

struct Lists {
  Grade_Choice_List_Rec* concrete = Make_Concrete_Grade_Choices(1, 1 | 2 | 4);
  Grade_Choice_List_Rec* steel = Make_Steel_Grade_Choices(1);
  ~Lists() {
    Free_Grade_Choices(concrete);
    Free_Grade_Choices(steel);
  }
};

int Index_Of(const Grade_Choice_List_Rec* list, const char* text) {
  for (int i = 0; i < list->count; ++i)
    if (std::strcmp(Grade_Choice_Text(list, i), text) == 0) return i;
  return -1;
}

// E_cm of EN 1992-1-1 Table 3.1 as the records take it: (0.8 + f_cm/440) · 9500 · f_cm^(1/3)
// MN/m² with f_cm = f_ck + 8; for f_ck 35: (0.8 + 43/440) · 9500 · 43^(1/3) = 29878.4 MN/m².
constexpr double Ecm_C35 = 29878.4;

}  // namespace

TEST(ConcretePanes, ScaledValueBoxConvertsOncePerSheetLevel) {
  Pane_Page f;
  double f_ck = 30000;
  int state = 1;
  EXPECT_EQ(Add_Scaled_Value_Box(10, 20, &f_ck, 0.001, 8, 2, &state), 8 * 8 + 15);
  EXPECT_EQ(Add_Scaled_Value_Box(10, 20, &f_ck, 0.001, 8, 2, &state), 79);
  EXPECT_DOUBLE_EQ(f_ck, 30.0);
  EXPECT_EQ(Add_Scaled_Value_Box(10, 20, &f_ck, 0.001, 0, 2, &state), 0);
  Commit_Unit_Factors_Of_Level(0);
  EXPECT_DOUBLE_EQ(f_ck, 30000.0);
  Field_Layout.area = -1;
  EXPECT_EQ(Add_Scaled_Value_Box(10, 20, &f_ck, 0.001, 8, 2, &state), 0);
  EXPECT_DOUBLE_EQ(f_ck, 30000.0);  // nothing shown, nothing converted
}

TEST(ConcretePanes, ConcreteRowByTheChosenEntry) {
  Lists l;
  Concrete_Param_Rec rec{};
  Init_Concrete_Param_Rec(&rec, 4, 0, 2200.0);
  const struct {
    const char* what;
    int index;      // -2: the separator above the classes
    int inline_flag;
    int list_flag;
    int height;
  } cases[] = {
      {"class", Index_Of(l.concrete, "C30/37"), 0, 0, 0},
      {"class with alpha", Index_Of(l.concrete, "C30/37"), 0, 1, 23},
      {"lightweight: density", Index_Of(l.concrete, "LC20/22"), 0, 0, 23},
      {"lightweight with alpha", Index_Of(l.concrete, "LC20/22"), 0, 1, 46},
      {"free inline", Index_Of(l.concrete, "frei"), 0, 1, 183},
      {"free by link", Index_Of(l.concrete, "frei"), 1, 1, 23},
  };
  for (const auto& c : cases) {
    Pane_Page f;
    Free_Definition_Sheet_Flag = c.inline_flag;
    l.concrete->flag = c.list_flag;
    int index = c.index;
    EXPECT_EQ(Draw_Concrete_Grade_Row(f.page.area, 100, 100, &rec, l.concrete, &index), c.height) << c.what;
    EXPECT_EQ(f.Text("Rohdichte") != nullptr, c.height == 183 || std::strstr(c.what, "lightweight") != nullptr)
        << c.what;
    EXPECT_EQ(f.Text("-> Betonparameter definieren") != nullptr, c.inline_flag == 1) << c.what;
  }
  // An index on a separator shows the nearest choosable entry below it.
  Pane_Page f;
  const int separator = Index_Of(l.concrete, "C12/15") - 1;
  int index = separator;
  Draw_Concrete_Grade_Row(f.page.area, 100, 100, &rec, l.concrete, &index);
  EXPECT_EQ(index, separator - 1);
  EXPECT_STREQ(Grade_Choice_Text(l.concrete, index), "B55");
}

TEST(ConcretePanes, RebarRowShowsThePaneOrTheLinkForTheFreeSteel) {
  Lists l;
  Rebar_Param_Rec rec{};
  Init_Rebar_Param_Rec(&rec, 1);
  const int free_index = Index_Of(l.steel, "frei");
  for (const int inline_flag : {0, 1}) {
    Pane_Page f;
    Free_Definition_Sheet_Flag = inline_flag;
    int index = free_index;
    EXPECT_EQ(Draw_Rebar_Grade_Row(f.page.area, 20, 30, &rec, l.steel, &index), inline_flag ? 23 : 107);
    EXPECT_EQ(f.Field_Of(&rec.f_yk) != nullptr, inline_flag == 0);
    int b500 = Index_Of(l.steel, "BSt 500 (B)");
    EXPECT_EQ(Draw_Rebar_Grade_Row(f.page.area, 20, 30, &rec, l.steel, &b500), 0);
  }
}

// The concrete sheet: content 440 × 220 centred on the 1280 × 1024 screen, so the page's area
// begins at (420, 405) and the confirm button stands at (837, 631), cancel at (417, 631).
namespace {
const char* const Confirm = "click 841 636\n";
const char* const Cancel = "click 421 636\n";
// The f_ck box of the pane at content (20 + 75, 103).
const char* const Fck_Box = "click 525 500\n";
}  // namespace

TEST(ConcretePanes, FreeConcreteSheetRecomputesTheModulusAndCommitsKiloNewtons) {
  Transcript_Capture transcript;
  Begin_Sheet_Session(transcript, std::string(Fck_Box) + "value 35\n" + Confirm + "end\n");
  Concrete_Param_Rec rec{};
  EXPECT_EQ(Edit_Concrete_Parameters(&rec), 1);
  EXPECT_DOUBLE_EQ(rec.f_ck, 35000.0);
  EXPECT_NEAR(rec.E_cm, Ecm_C35 * 1000, 50);
  EXPECT_EQ(rec.e_automatic, 1);
  EXPECT_EQ(Edited_Concrete_Param, nullptr);
  EXPECT_EQ(Shadow_Record_Count(2), 0);
}

TEST(ConcretePanes, CancelKeepsTheRecordAsItCameAndAFreeDefinitionIsNotReset) {
  // An empty record starts from C25/30; cancelling gives the empty record back.
  {
    Transcript_Capture transcript;
    Begin_Sheet_Session(transcript, std::string(Fck_Box) + "value 35\n" + Cancel + "end\n");
    Concrete_Param_Rec rec{};
    EXPECT_EQ(Edit_Concrete_Parameters(&rec), 0);
    EXPECT_EQ(rec.f_ck, 0.0);
  }
  // A free definition already made is edited as it stands.
  {
    Transcript_Capture transcript;
    Begin_Sheet_Session(transcript, std::string(Confirm) + "end\n");
    Concrete_Param_Rec rec{};
    Init_Concrete_Param_Rec(&rec, 6, 0, 2200.0);
    rec.eps_c2u = -0.0031;
    EXPECT_EQ(Edit_Concrete_Parameters(&rec), 1);
    EXPECT_DOUBLE_EQ(rec.f_ck, 40000.0);
    EXPECT_DOUBLE_EQ(rec.eps_c2u, -0.0031);
  }
  {
    Transcript_Capture transcript;
    Begin_Sheet_Session(transcript, "key Esc\nend\n");
    Rebar_Param_Rec rec{};
    rec.f_yk = 550000;
    EXPECT_EQ(Edit_Steel_Parameters(&rec), 0);
    EXPECT_DOUBLE_EQ(rec.f_yk, 550000.0);
    Begin_Sheet_Session(transcript, "key Enter\nend\n");
    Rebar_Param_Rec empty{};
    EXPECT_EQ(Edit_Steel_Parameters(&empty), 1);
    EXPECT_DOUBLE_EQ(empty.f_yk, 500000.0);  // BSt 500 (A)
    EXPECT_DOUBLE_EQ(empty.E_s, 200000000.0);
  }
}

TEST(ConcretePanes, ModulusBoxIsReadOnlyWhileAutomatic) {
  Pane_Page f;
  Concrete_Param_Rec rec{};
  Init_Concrete_Param_Rec(&rec, 4, 0, 2200.0);
  rec.f_ck = 35000;  // changed since the modulus was set
  EXPECT_EQ(Draw_Concrete_Param_Pane(f.page.area, 20, 0, &rec), 183);
  EXPECT_NEAR(rec.E_cm, Ecm_C35, 0.05);  // shown in MN/m²
  const View_Item_Rec* e = f.Field_Of(&rec.E_cm);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(*e->active, 0);
  EXPECT_EQ(*f.Field_Of(&rec.f_ck)->active, 1);
  const auto boxes = f.Items(VIEW_CHECK_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->value, &rec.e_automatic);
}

TEST(ConcretePanes, ALinkClickOpensTheSheetOnTheNextDraw) {
  // The row at content (100, 100) of the page's area at (100, 100): the link at content
  // (25, 123), its click band 10 pixels above the baseline.
  Pane_Page f(std::string("click 130 218\n") + Confirm + "end\n");
  Lists l;
  Free_Definition_Sheet_Flag = 1;
  Concrete_Param_Rec rec{};
  int index = Index_Of(l.concrete, "frei");
  const auto row = [&](int) { Draw_Concrete_Grade_Row(f.page.area, 100, 100, &rec, l.concrete, &index); };
  f.page.Pass(row);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(Pane_Click_Target), Concrete_Link_Mark);
  EXPECT_EQ(rec.f_ck, 0.0);  // nothing opened yet
  f.page.Pass(row);          // the sheet opens, starts from C25/30 and is confirmed
  EXPECT_EQ(Pane_Click_Target, nullptr);
  EXPECT_DOUBLE_EQ(rec.f_ck, 25000.0);
  // The row goes on in the page after the sheet: its choice field is the page's.
  EXPECT_EQ(Field_Layout.area, f.page.area);
  EXPECT_EQ(f.Items(VIEW_CHOICE_LIST).size(), 1u);
}
