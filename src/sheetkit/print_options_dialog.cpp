#include "sheetkit/print_options_dialog.h"

#include <cstdlib>
#include <cstring>

#include "sheetkit/user_comment.h"
#include "foundation/code_page.h"
#include "foundation/memory.h"
#include "environment/out_of_memory.h"
#include "platform/kwq_identity.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

namespace {

int centre_x = -1, centre_y = -1;
Print_Dialog_State_Rec dialog_state;
int changed = 0;

void* Mark_Changed(void* value) {
  changed = 1;
  return value;
}

void Band(int area, int y0, int y1, const char* head, int head_y) {
  Add_View_Rectangle(area, 10, y0, 340, y1, Nearest_RGB_Color(203, 248, 235));
  Add_View_Text(area, 35, head_y, head, UI_Font_Heading, UI_Black, 0);
}

void Box(int area, int x, int y, const char* label, int32_t* value) {
  Add_View_Check_Box(area, x, y, label, UI_Font_Text, UI_Black, value, &UI_Active_Flag);
  Set_View_Item_Check_Callback(area, Mark_Changed);
}

void Radio(int area, int x, int y, const char* label, int option, int* value) {
  Add_View_Radio_Button(area, x, y, label, UI_Font_Text, UI_Black, option, value, &UI_Active_Flag);
  Set_View_Item_Check_Callback(area, Mark_Changed);
}

void Build_Page(int area, Print_Options_Rec* r, Print_Dialog_State_Rec* s, int application) {
  Clear_Scrollable_View_Area(area);
  Band(area, 5, 25, "Eingabeprotokoll", 20);
  Add_View_Rectangle(area, 30, 33, 50, 52, UI_Pale_Yellow);
  Add_Action_Button(area, 55, 47, &s->preface_pressed, "Vorbemerkungen", 0);
  char lines[32];
  std::snprintf(lines, sizeof lines, "(%d Zeilen)", s->preface_lines);
  Add_View_Text(area, 175, 47, lines, UI_Font_Text, UI_Black, 0);
  Box(area, 55, 69, "Grafik", &r->graphic);
  if (r->graphic) {
    Add_View_Text(area, 95, 69, "im Maßstab  1 :"_cp, UI_Font_Text, UI_Black, 0);
    Add_View_Float_Field(area, 195, 69, &r->scale, "%5.1f", UI_Font_Text, UI_Black, &UI_Active_Flag);
    Set_View_Item_Check_Callback(area, Clamp_Non_Negative);
  }
  Box(area, 55, 91, "Eingabeparameter", &r->input_parameters);
  if (application == 152)
    Box(area, 55, 113, "Bemessungskräfte"_cp, &r->design_values);
  else
    Box(area, 55, 113, "Materialsicherheitsbeiwerte", &r->safety_factors);
  Box(area, 55, 135, "zusätzliche Informationen"_cp, &r->additional_info);
  Box(area, 55, 157, "Parameter des nationalen Anhangs", &r->annex_parameters);
  Box(area, 55, 179, "Vorschriften", &r->rules);
  Band(area, 196, 216, "Ergebnisse", 211);
  Radio(area, 55, 238, "ausführlich"_cp, 2, &r->results_level);
  Radio(area, 55, 256, "standard", 1, &r->results_level);
  Radio(area, 55, 274, "minimal", 0, &r->results_level);
  int y = 274;
  int base = -1;
  if (application == 162) {
    y += 18;
    Radio(area, 55, y, "maßgebender Kerbpunkt"_cp, 4, &r->results_level);
  } else if (application != 150 && application != 152) {
    y += 18;
    Radio(area, 55, y, "tabellarisch", 3, &r->results_level);
    if (r->results_level == 3) {
      y += 18;
      Radio(area, 75, y, "maßgebende Lastkombination detailliert"_cp, 1, &s->detail_mode);
      y += 18;
      Radio(area, 75, y, "Lastkombination detailliert: Nr.", 2, &s->detail_mode);
      if (s->detail_mode == 2) {
        Add_View_Float_Field(area, 265, y, &s->detail_number, "%4.0f", UI_Font_Text, UI_Black, &UI_Active_Flag);
        Set_View_Item_Check_Callback(area, Clamp_At_Least_One);
      }
      y += 18;
      Radio(area, 75, y, "keine detaillierte Ausgabe", 0, &s->detail_mode);
    }
    y += 18;
    Radio(area, 55, y, "maßgebende Lastkombination"_cp, 4, &r->results_level);
    const char* design = nullptr;
    if (application == 164 || application == 166 || application == 180)
      design = "optimierte Tabelle (FEM-Ergebnisse)";
    else if (application == 153 || application == 154 || application == 155 || application == 157 ||
             application == 158 || application == 168 || application == 181)
      design = "Bemessungsgrößen"_cp;
    if (design != nullptr) {
      base = y + 27;
      Box(area, 55, base, design, &r->design_values);
    }
  }
  if (base < 0) base = y + 5;
  Box(area, 55, base + 22, "Zwischenergebnisse", &r->intermediate_results);
  Box(area, 55, base + 44, "Erläuterungsskizzen"_cp, &r->sketches);
  Box(area, 55, base + 66, "Abschnittsnummerierung unterdrücken"_cp, &r->numbering_off);
  if (application != 150 && application != 152) {
    Add_View_Text(area, 35, base + 93, "Toleranz im Endergebnis", UI_Font_Text, UI_Black, 0);
    Add_View_Float_Field(area, 190, base + 93, &r->tolerance, "%4.1f", UI_Font_Text, UI_Black, &UI_Active_Flag);
    Set_View_Item_Check_Callback(area, Clamp_Tolerance_Field);
    Add_View_Text(area, 235, base + 93, "%", UI_Font_Text, UI_Black, 0);
  }
  Refresh_Scrollable_View_Area(area);
}

}  // namespace

void* Clamp_Tolerance_Field(void* number) {
  double* value = static_cast<double*>(number);
  if (value != nullptr) *value = Clamp_Tolerance_Percent(*value);
  return number;
}

void Take_Detail_State(const Print_Options_Rec* record, Print_Dialog_State_Rec* state) {
  const int value = record->detail_load_case;
  if (value < 0) {
    state->detail_mode = 2;
    state->detail_number = -value;
  } else {
    state->detail_mode = value != 0 ? 1 : 0;
    if (state->detail_number < 0.1) state->detail_number = 1.0;
  }
}

void Store_Detail_State(const Print_Dialog_State_Rec* state, Print_Options_Rec* record) {
  if (state->detail_mode == 1)
    record->detail_load_case = 1;
  else if (state->detail_mode == 0)
    record->detail_load_case = 0;
  else
    record->detail_load_case = -static_cast<int>(state->detail_number);
}

bool Has_Remark_Text(const char* text) {
  // An editor left as it opened holds only its line feed; a remark of a single word is kept.
  for (const char* p = text; p != nullptr && *p != '\0'; ++p)
    if (*p != ' ' && *p != '\n' && *p != '\r' && *p != '\t') return true;
  return false;
}

int Break_Preface_Lines(char* text) {
  if (text == nullptr) return 0;
  char* line = text;
  for (;;) {
    char* end = std::strchr(line, '\n');
    if (end == nullptr) break;
    if (end - line > 110) {
      char* blank = nullptr;
      for (char* p = line; p < line + 110; ++p)
        if (*p == ' ') blank = p;
      if (blank != nullptr) {
        *blank = '\n';
        line = blank + 1;
        continue;
      }
    }
    line = end + 1;
  }
  int count = 0;
  for (const char* p = text; *p != '\0'; ++p) count += *p == '\n';
  return count;
}

int Run_Preface_Handler(Print_Options_Rec* record, Print_Dialog_State_Rec* state) {
  const int pressed = state->preface_pressed != 0;
  if (pressed) {
    Store_Detail_State(state, record);
    char* copy = record->preface != nullptr ? strdup(record->preface) : nullptr;
    Free_Memory(__FILE__, __LINE__, "null", record->preface);
    record->preface = nullptr;
    char* edited = Edit_User_Comment(copy, "Vorbemerkungen");
    if (Has_Remark_Text(edited)) {
      record->preface = Dup_String_Memory(__FILE__, __LINE__, "null", edited);
      if (record->preface == nullptr) Abort_Out_Of_Memory();
    }
    std::free(edited);
    Take_Detail_State(record, state);
    state->preface_pressed = 0;
  }
  state->preface_lines = Break_Preface_Lines(record->preface);
  return pressed;
}

int Edit_Print_Options(Print_Options_Rec* record) {
  if (record == nullptr) return 0;
  Init_UI_Colours();
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (centre_x < 0) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
  }
  int x0 = centre_x - 185, y0 = centre_y - 292, x1 = centre_x + 184, y1 = centre_y + 292;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  centre_x = x0 + 185;
  centre_y = y0 + 292;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Ausdrucksteuerung", 10, 1);
  const int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, 9, nullptr, &SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, 0, 0, "hxa12_ausdruck");
  Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, 8, nullptr, &SYMBOLIC_OK_RASTER, 0);
  const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 45, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  // The dialog edits a copy: "abbrechen" leaves the record as it was.
  Print_Options_Rec work;
  Copy_Print_Options(record, &work);
  Print_Dialog_State_Rec& s = dialog_state;
  s.preface_pressed = 0;
  Take_Detail_State(&work, &s);
  Run_Preface_Handler(&work, &s);
  int code = 0;
  for (;;) {
    Build_Page(area, &work, &s, application);
    if (Run_Preface_Handler(&work, &s)) Build_Page(area, &work, &s, application);
    code = Edit_Prop_Sheet();
    if (code == 1) {
      changed = 0;
      Edit_Scrollable_View_Area(area);
      continue;
    }
    if (code == 8 || code == 9 || code == KWQ_SESSION_ENDED) break;
  }
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  centre_x += dx;
  centre_y += dy;
  Delete_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  if (code == 8) {
    Store_Detail_State(&s, &work);
    Copy_Print_Options(&work, record);
  }
  Free_Print_Options(&work);
  return 0;
}
