#include "sheetkit/table_column_menu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/code_page.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/input_tables.h"

namespace {

KWQ_Menu_Entry_Rec sort_entries[] = {
    {"aufsteigend", 1, nullptr, "", 0, Sort_Input_Table_Column_Ascending},
    {"absteigend", 1, nullptr, "", 0, Sort_Input_Table_Column_Descending},
};
KWQ_Menu_Rec sort_menu = {2, 11, 1, 0, 1, sort_entries};
KWQ_Menu_Entry_Rec column_entries[] = {
    {"Spalte sortieren", 1, &sort_menu, "", 0, nullptr},
    {"Spalte belegen", 1, nullptr, "", 0, Fill_Input_Table_Column},
};

bool fill_centre_set = false;
int fill_cx = 0, fill_cy = 0;

double Number_Of(const Input_Table_Column_Rec* c, const void* record) {
  double v = 0;
  std::memcpy(&v, static_cast<const char*>(record) + c->value_offset, sizeof v);
  return v;
}

void Set_Number(const Input_Table_Column_Rec* c, void* record, double v) {
  std::memcpy(static_cast<char*>(record) + c->value_offset, &v, sizeof v);
}

void Sort(bool ascending) {
  Input_Table_Rec* t = Current_Input_Table;
  const Input_Table_Column_Rec* c = Current_Input_Table_Column;
  if (t == nullptr || c == nullptr || t->row_size < static_cast<int>(sizeof(double))) return;
  void* buffer = std::malloc(static_cast<std::size_t>(t->row_size));
  if (buffer == nullptr) return;
  for (Input_Table_Row_Node* a = t->first_row; a != nullptr; a = a->next)
    for (Input_Table_Row_Node* b = a->next; b != nullptr; b = b->next) {
      const double va = Number_Of(c, a->record), vb = Number_Of(c, b->record);
      if (ascending ? va > vb : va < vb) {
        std::memcpy(buffer, a->record, static_cast<std::size_t>(t->row_size));
        std::memcpy(a->record, b->record, static_cast<std::size_t>(t->row_size));
        std::memcpy(b->record, buffer, static_cast<std::size_t>(t->row_size));
      }
    }
  std::free(buffer);
}

}  // namespace

KWQ_Menu_Rec Input_Table_Column_Menu = {2, 16, 1, 0, 1, column_entries};

void Sort_Input_Table_Column_Ascending() { Sort(true); }

void Sort_Input_Table_Column_Descending() { Sort(false); }

void Fill_Input_Table_Column() {
  Input_Table_Rec* t = Current_Input_Table;
  const Input_Table_Column_Rec* c = Current_Input_Table_Column;
  if (t == nullptr || c == nullptr || t->row_size < static_cast<int>(sizeof(double))) return;
  if (!fill_centre_set) {
    fill_centre_set = true;
    fill_cx = NPIXEL_X / 2;
    fill_cy = NPIXEL_Y / 2;
  }
  const int buffered = pxBuff(1);
  int x0 = fill_cx - 163, y0 = fill_cy - 119, x1 = fill_cx + 163, y1 = fill_cy + 119;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  fill_cx = (x0 + x1) / 2;
  fill_cy = (y0 + y1) / 2;
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabellenspalte belegen", 11, 1);
  int mode = 1;
  double start = 1, increment = 0, first_row = 1, last_row = 1000;
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 60, "anwenden auf", 4096, 2);
  const int r1 = Add_Alternativ_Button_to_PS(x0 + 110, y0 + 50, 1, 3, 1, 1, 0, &mode, 3);
  Add_Aligned_Connected_Text_to_Button_of_PS(r1, x0 + 128, y0 + 61, "gesamte Spalte", 4096, BLACK_CI);
  const int r2 = Add_Alternativ_Button_to_PS(x0 + 110, y0 + 67, 1, 3, 1, 2, 0, &mode, 3);
  Add_Aligned_Connected_Text_to_Button_of_PS(r2, x0 + 128, y0 + 78, "Zeilenausschnitt", 4096, BLACK_CI);
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 104, "erste Zeile", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 168, y0 + 104, "letzte Zeile", 4096, 2);
  const int f_first = Add_Float_to_PS(x0 + 90, y0 + 91, 4, "%5.0f", 0, 5, &first_row);
  const int f_last = Add_Float_to_PS(x0 + 237, y0 + 91, 5, "%5.0f", 0, 5, &last_row);
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 141, "Startwert", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 22, y0 + 153, "(für erste Zeile)"_cp, 4098, 2);
  char probe[64];
  std::snprintf(probe, sizeof probe, c->format, 1.0);
  const int width = static_cast<int>(std::strlen(probe));
  Add_Float_to_PS(x0 + 197, y0 + 133, 0, c->format, 1, width, &start);
  Draw_Funny_Text_to_PS(x0 + 21, y0 + 173, "Inkrement", 4096, 2);
  Draw_Funny_Text_to_PS(x0 + 22, y0 + 185, "(Zuwachs für jede weitere Zeile)"_cp, 4098, 2);
  Add_Float_to_PS(x0 + 197, y0 + 165, 0, c->format, 1, width, &increment);
  Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, 2, nullptr, &SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 152, y0 + 210, 1, 0, 0, "");
  Add_Single_Button_to_PS(x0 + 285, y0 + 210, 1, 1, nullptr, &SYMBOLIC_OK_RASTER, 0);
  Init_Mouse_Position(x0 + 27, y0 + 218);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(buffered);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == KWQ_SESSION_ENDED) return;
    if (code == 3) {
      Change_Activity_PS(f_first, mode == 2 ? 1 : 0);
      Change_Activity_PS(f_last, mode == 2 ? 1 : 0);
    }
    if (code == 3 || code == 4) {
      if (first_row > last_row) {
        last_row = first_row;
        Change_Activity_PS(f_last, 1);
      }
    } else if (code == 5) {
      if (first_row > last_row) {
        first_row = last_row;
        Change_Activity_PS(f_first, 1);
      }
    } else if (code == 1 || code == 2) {
      int dx = 0, dy = 0;
      Inquire_Prop_Sheet_Displacement(&dx, &dy);
      fill_cx += dx;
      fill_cy += dy;
      Undefine_Prop_Sheet();
      if (code == 2) return;
      int k = 0, number = 1;
      for (Input_Table_Row_Node* n = t->first_row; n != nullptr; n = n->next, ++number) {
        if (mode == 2 && (number < first_row || number > last_row)) continue;
        Set_Number(c, n->record, start + k * increment);
        ++k;
      }
      return;
    }
  }
}
