#include "concrete/concrete_panes.h"

#include "foundation/code_page.h"
#include "foundation/tools_allocation.h"
#include <cstdint>

#include "platform/window_drawing.h"
#include "sheetkit/modal_sheets.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/view_items.h"

int Concrete_Row_State = 1;
int Rebar_Row_State = 1;
int Concrete_Pane_State = 1;
int Rebar_Pane_State = 1;
int Free_Definition_Sheet_Flag = 0;
Concrete_Param_Rec* Edited_Concrete_Param = nullptr;
Rebar_Param_Rec* Edited_Rebar_Param = nullptr;
void* Pane_Click_Target = nullptr;

namespace {

// The window library's font shows 0xBA as α, 0xBE as ε, 0x89 as ‰ and 0xFA after "kg/m" as
// the cube sign; in code page 850 they are ║, ¥, ë and ·.
const char* const Alpha_Sign = "║"_cp;
const char* const Epsilon_Sign = "¥"_cp;
const char* const Per_Mille = "ë"_cp;
const char* const Density_Unit = "kg/m·"_cp;
const char* const Stress_Unit = "MN/m²"_cp;

constexpr int Free_Concrete_Code = 20;
constexpr int Free_Rebar_Code = 5;
constexpr int Needs_Density = 0x2;

// Labels are drawn normally unless the state word greys them.
int Label_Enable(int state) { return state == 1 || state == -1 ? 1 : 0; }
int* Activity(int state) { return state == 1 ? &Field_On_Flag : &Field_Off_Flag; }

int Pane_Background() { return Nearest_RGB_Color(239, 253, 238); }

// A labelled value row: symbol with index at x, the box at x + 75, the unit 3 pixels behind it.
int Value_Row(int x, int y, const char* symbol, const char* index, double* value, double factor, int width,
              int decimals, const char* unit, int* state) {
  int enable = Label_Enable(*state);
  Put_Field_Text_Index(x, y, symbol, index, &enable);
  const int w = Add_Scaled_Value_Box(x + 75, y, value, factor, width, decimals, state);
  if (unit != nullptr && w > 0) Put_Field_Text(x + 75 + w + 3, y, unit, enable);
  return w;
}

bool Link_Clicked(int mark) {
  if (reinterpret_cast<std::intptr_t>(Pane_Click_Target) != mark) return false;
  Pane_Click_Target = nullptr;
  return true;
}

// The sheet lays out its own page: the row goes on in the page's layout afterwards.
template <class Rec>
void Edit_In_Sheet(int (*edit)(Rec*), Rec* record) {
  const Field_Layout_State page = Field_Layout;
  edit(record);
  Field_Layout = page;
}

void Link_Text(int x, int y, const char* text, int mark) {
  const int saved = Field_Layout.text_colour;
  Field_Layout.text_colour = Nearest_Color_Index(0, 0, 255);
  Put_Field_Click_Text(x, y, text, mark, &Pane_Click_Target, &Field_On_Flag);
  Field_Layout.text_colour = saved;
}

int Grade_List(int x, int y, const char* label, Grade_Choice_List_Rec* list, int* index, int* state) {
  Field_Layout.text_colour = BLACK_CI;
  if (Field_Layout.area >= 0)
    Add_View_Text(Field_Layout.area, x, y, label, Field_Layout.flags + 0x20000,
                  *state != 0 ? BLACK_CI : Field_Disabled_Colour(), 0);
  Add_Choice_Field_From_List(x + 75, y, list, index, state);
  return 0;
}

void Draw_Concrete_Page(int area, int) { Concrete_Pane_Callback(area); }
void Draw_Rebar_Page(int area, int) { Rebar_Pane_Callback(area); }

// One modal sheet of a free definition on its own layout and page records.
template <class Rec>
int Edit_Free_Definition(Rec* record, Rec** edited, const char* tab_label, Sheet_Page_Draw_Fct draw,
                         const char* title, int height, int width, void (*init)(Rec*), bool empty) {
  if (record == nullptr) return 0;
  // Records of this call: a sheet opened from within the sheet gets its own.
  Input_Sheet_Layout_Rec layout;
  Input_Field_Slot_Rec page;
  Init_Input_Sheet_Layout_Rec(&layout);
  Init_Input_Field_Slots(1, &page);
  const Rec as_it_came = *record;
  if (empty) init(record);
  Rec* const outer = *edited;
  *edited = record;
  Copy_String_Bounded(page.tab_label, tab_label, sizeof page.tab_label);
  page.horizontal_slider = page.vertical_slider = 0;
  page.draw = draw;
  Copy_String_Bounded(layout.title, title, sizeof layout.title);
  layout.content_height = height;
  layout.content_width = width;
  const int result = Show_Modal_Sheet(&layout, &page);
  if (result == 0) *record = as_it_came;
  *edited = outer;
  return result;
}

void Init_C25_30(Concrete_Param_Rec* r) { Init_Concrete_Param_Rec(r, 3, 0, 2200.0); }
void Init_BSt_500_A(Rebar_Param_Rec* r) { Init_Rebar_Param_Rec(r, 0); }

}  // namespace

int Add_Scaled_Value_Box(int x, int y, double* value, double factor, int width, int decimals, int* state) {
  return Add_Symbol_Float_Field(x, y, nullptr, nullptr, value, factor, width, decimals, nullptr, state);
}

int Edit_Concrete_Parameters(Concrete_Param_Rec* record) {
  return Edit_Free_Definition(record, &Edited_Concrete_Param, "Betonparameter", Draw_Concrete_Page,
                              "Freie Definition des Betons", 220, 440, Init_C25_30,
                              record != nullptr && !(record->f_ck > 0));
}

int Edit_Steel_Parameters(Rebar_Param_Rec* record) {
  return Edit_Free_Definition(record, &Edited_Rebar_Param, "Stahlparameter", Draw_Rebar_Page,
                              "Freie Definition des Stahls", 170, 470, Init_BSt_500_A,
                              record != nullptr && !(record->f_yk > 0));
}

int Draw_Concrete_Grade_List(int, int x, int y, int, Grade_Choice_List_Rec* list, int* index) {
  return Grade_List(x, y, "Betongüte"_cp, list, index, &Concrete_Row_State);
}

int Draw_Rebar_Grade_List(int, int x, int y, int, Grade_Choice_List_Rec* list, int* index) {
  return Grade_List(x, y, "Stahlgüte"_cp, list, index, &Rebar_Row_State);
}

int Draw_Concrete_Param_Pane(int area, int x, int y, Concrete_Param_Rec* r) {
  if (r == nullptr) return 0;
  int* state = &Concrete_Pane_State;
  int enable = Label_Enable(*state);
  Add_View_Bitmap(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Pane_Background());
  Put_Field_Text(x, y + 57, "Rohdichte", enable);
  const int w = Add_Field_Density_Float(x + 75, y + 57, &r->rho, Activity(*state));
  if (w > 0) Put_Field_Text(x + 78 + w, y + 57, Density_Unit, enable);
  Value_Row(x, y + 80, Alpha_Sign, "c", &r->alpha, 1, 8, 3, nullptr, state);
  Value_Row(x, y + 103, "f", "ck", &r->f_ck, 0.001, 8, 2, Stress_Unit, state);
  // Strains of compression are shown as positive ‰ behind a minus sign.
  for (const int row : {126, 149}) {
    Put_Field_Text(x + 65, y + row, "-", enable);
    Put_Field_Text(x + 68, y + row, "-", enable);
  }
  Value_Row(x, y + 126, Epsilon_Sign, "c2", &r->eps_c2, -1000, 8, 3, Per_Mille, state);
  Value_Row(x, y + 149, Epsilon_Sign, "c2u", &r->eps_c2u, -1000, 8, 3, Per_Mille, state);
  Value_Row(x, y + 172, "n", "c", &r->n, 1, 8, 2, nullptr, state);

  const int ey = y + 207;
  int e_state = r->e_automatic ? -1 : *state;
  Put_Field_Text_Index(x, ey, "E", "cm", &enable);
  const int we = Add_Scaled_Value_Box(x + 75, ey, &r->E_cm, 0.001, 8, 1, &e_state);
  // f_ck and E_cm are both shown in MN/m² once the box stands.
  if (r->e_automatic && we > 0) r->E_cm = 0.001 * Get_Concrete_Param_Ecm(1000 * r->f_ck);
  if (we > 0 && Field_Layout.area >= 0) {
    const int ux = x + 75 + we + 3;
    Add_View_Text(Field_Layout.area, ux, ey, Stress_Unit, Field_Layout.flags,
                  *state != 0 ? Field_Layout.text_colour : Field_Disabled_Colour(), 0);
    const int tw = Field_Text_Width(Stress_Unit, Field_Layout.flags);
    const int styled = (Field_Layout.flags & Style_Bits) ? 2 : 0;
    const int gap = (tw > 0 ? 18 : 15) + styled;
    Add_Field_Value_Box(ux + tw + gap, ey, "E-Modul automatisch ermitteln", &r->e_automatic, state);
  }
  return 183;
}

int Draw_Rebar_Param_Pane(int area, int x, int y, Rebar_Param_Rec* r) {
  if (r == nullptr) return 0;
  int* state = &Rebar_Pane_State;
  Add_View_Bitmap(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Pane_Background());
  Value_Row(x, y + 23, "f", "yk", &r->f_yk, 0.001, 8, 2, Stress_Unit, state);
  Value_Row(x, y + 46, "f", "tk", &r->f_tk, 0.001, 8, 2, Stress_Unit, state);
  Value_Row(x, y + 69, Epsilon_Sign, "su", &r->eps_su, 1000, 8, 3, Per_Mille, state);
  Value_Row(x, y + 92, "E", "s", &r->E_s, 0.001, 8, 1, Stress_Unit, state);
  return 107;
}

int Concrete_Pane_Callback(int area) {
  return Edited_Concrete_Param != nullptr ? Draw_Concrete_Param_Pane(area, 20, 0, Edited_Concrete_Param) : 0;
}

int Rebar_Pane_Callback(int area) {
  return Edited_Rebar_Param != nullptr ? Draw_Rebar_Param_Pane(area, 20, 15, Edited_Rebar_Param) : 0;
}

int Draw_Rebar_Grade_Row(int area, int x, int y, Rebar_Param_Rec* record, Grade_Choice_List_Rec* list, int* index) {
  if (Link_Clicked(Rebar_Link_Mark)) Edit_In_Sheet(Edit_Steel_Parameters, record);
  Field_Layout.text_colour = BLACK_CI;
  int enable = Label_Enable(Rebar_Row_State);
  Add_Field_Label_Text_Bold(x, y, "Stahlgüte"_cp, &enable);
  Add_Choice_Field_From_List(x + 75, y, list, index, &Rebar_Row_State);
  if (list == nullptr || index == nullptr || *index >= list->count) return 0;
  int code = -1;
  Get_Grade_Choice(list, *index, &code, nullptr);
  if (code != Free_Rebar_Code) return 0;
  if (Free_Definition_Sheet_Flag == 0) return Draw_Rebar_Param_Pane(area, x, y, record);
  Link_Text(x, y + 23, "-> Stahlparameter definieren", Rebar_Link_Mark);
  return 23;
}

int Draw_Concrete_Grade_Row(int area, int x, int y, Concrete_Param_Rec* record, Grade_Choice_List_Rec* list,
                            int* index) {
  if (Link_Clicked(Concrete_Link_Mark)) Edit_In_Sheet(Edit_Concrete_Parameters, record);
  Add_Choice_Field_From_List(x, y, list, index, &Concrete_Row_State);
  if (list == nullptr || index == nullptr || record == nullptr) return 0;
  int height = 0;
  if (*index < list->count) {
    int code = -1, attributes = 0;
    Get_Grade_Choice(list, *index, &code, &attributes);
    if (code == Free_Concrete_Code) {
      if (Free_Definition_Sheet_Flag == 0) return Draw_Concrete_Param_Pane(area, x - 75, y - 34, record);
      Link_Text(x - 75, y + 23, "-> Betonparameter definieren", Concrete_Link_Mark);
      return 23;
    }
    if (attributes & Needs_Density) {
      height = 23;
      if (Field_Layout.area >= 0) {
        const int enable = Label_Enable(Concrete_Row_State);
        Put_Field_Text(x - 75, y + 23, "Rohdichte", enable);
        const int w = Add_Field_Density_Float(x, y + 23, &record->rho, Activity(Concrete_Row_State));
        Put_Field_Text(x + 3 + w, y + 23, Density_Unit, enable);
      }
    }
  }
  if (list->flag != 0) {
    height += 23;
    int enable = Label_Enable(Concrete_Row_State);
    if (Field_Layout.area >= 0) Put_Field_Text_Index(x - 75, y + height, Alpha_Sign, "c", &enable);
    Add_Scaled_Value_Box(x, y + height, &record->alpha, 1, 8, 3, &Concrete_Row_State);
  }
  return height;
}

int Draw_Concrete_Grade_Row_Labelled(int area, int x, int y, Concrete_Param_Rec* record,
                                     Grade_Choice_List_Rec* list, int* index) {
  int enable = Label_Enable(Concrete_Row_State);
  Add_Field_Label_Text(x, y, "Betongüte"_cp, &enable);
  return Draw_Concrete_Grade_Row(area, x + 75, y, record, list, index);
}
