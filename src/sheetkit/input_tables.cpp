#include "sheetkit/input_tables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/code_page.h"
#include "platform/list_library.h"
#include "platform/mouse_keys.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "sheetkit/number_edit_notes.h"
#include "sheetkit/table_column_menu.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

Input_Table_Rec Input_Table_Slots[Input_Table_Count];
Input_Table_Rec* Current_Input_Table = nullptr;
Input_Table_Column_Rec* Current_Input_Table_Column = nullptr;

namespace {

bool slots_marked = false;

// A layered icon built once from shape functions, one layer a colour.
struct Icon {
  std::vector<std::vector<unsigned char>> bits;
  std::vector<TreeView_Layer_Rec> layers;
  std::vector<int> colours;
  TreeView_Image_Rec image{};
};

template <typename Shape>
void Make_Icon(Icon& icon, int w, int h, const std::vector<std::array<int, 3>>& rgb, Shape shape) {
  const int bpr = (w + 7) / 8;
  const int n = static_cast<int>(rgb.size());
  icon.bits.assign(static_cast<std::size_t>(n), std::vector<unsigned char>(static_cast<std::size_t>(bpr * h), 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int layer = shape(x, y);
      if (layer >= 0 && layer < n) icon.bits[layer][static_cast<std::size_t>(y * bpr + x / 8)] |= 0x80 >> (x % 8);
    }
  for (int i = 0; i < n; ++i) {
    icon.colours.push_back(Nearest_Color_Index(rgb[i][0], rgb[i][1], rgb[i][2]));
    icon.layers.push_back({w, h, bpr, icon.bits[static_cast<std::size_t>(i)].data()});
  }
  icon.image = {n, icon.colours.data(), 0, icon.layers.data()};
}

Icon delete_icon, duplicate_icon, duplicate_off_icon, append_icon, column_icon;

void Init_Input_Table_Icon_Colours() {
  static bool done = false;
  if (done) return;
  done = true;
  // Delete row: a bin with a lid (outline, white body, yellow lid, shades).
  Make_Icon(delete_icon, 13, 16, {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}},
            [](int x, int y) {
              if (y == 0 || y == 15 || x == 0 || x == 12) return y < 3 ? 3 : 0;
              if (y < 3) return 2;
              if (x % 3 == 0) return 4;
              return 1;
            });
  auto duplicate_shape = [](int x, int y) {
    const bool back = x >= 5 && y <= 11, front = x <= 11 && y >= 4;
    if (front && (x == 0 || x == 11 || y == 4 || y == 15)) return 0;
    if (front) return (y % 3 == 0 && x > 2 && x < 9) ? 2 : 1;
    if (back && (x == 5 || x == 16 || y == 0 || y == 11)) return 4;
    if (back) return x > 13 ? 5 : 3;
    return -1;
  };
  Make_Icon(duplicate_icon, 17, 16,
            {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}},
            duplicate_shape);
  Make_Icon(duplicate_off_icon, 17, 16,
            {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}},
            [&](int x, int y) { return std::min(duplicate_shape(x, y), 4); });
  // Append row: a framed row with a red plus.
  Make_Icon(append_icon, 35, 16, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}, [](int x, int y) {
    if ((x >= 3 && x <= 9 && y == 7) || (x == 6 && y >= 4 && y <= 10)) return 2;
    if (x >= 13 && (y == 3 || y == 12 || x == 13 || x == 34) && y >= 3 && y <= 12) return 0;
    if (x > 13 && y > 3 && y < 12) return 1;
    return -1;
  });
  // Column button: a small table with a highlighted column.
  Make_Icon(column_icon, 27, 16,
            {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170}, {0, 160, 192}},
            [](int x, int y) {
              if (x == 0 || x == 26 || y == 0 || y == 15) return 4;
              if (y == 1 || y == 2) return 5;
              if (x >= 10 && x <= 16) return y % 4 == 0 ? 3 : 6;
              if (y % 4 == 0) return 0;
              if (x == 13) return 2;
              return 1;
            });
}

Input_Table_Rec* Table(int table) {
  if (table < 0 || table >= Input_Table_Count || !Input_Table_Slots[table].in_use) return nullptr;
  return &Input_Table_Slots[table];
}

Input_Table_Row_Node* New_Node(const Input_Table_Rec& t, const void* record) {
  auto* node = static_cast<Input_Table_Row_Node*>(std::calloc(1, sizeof(Input_Table_Row_Node)));
  if (node == nullptr) return nullptr;
  node->record = std::malloc(static_cast<std::size_t>(std::max(t.row_size, 1)));
  if (node->record == nullptr) {
    std::free(node);
    return nullptr;
  }
  if (record != nullptr) std::memcpy(node->record, record, static_cast<std::size_t>(t.row_size));
  else std::memset(node->record, 0, static_cast<std::size_t>(std::max(t.row_size, 1)));
  return node;
}

void Insert_After(Input_Table_Rec& t, Input_Table_Row_Node* after, Input_Table_Row_Node* node) {
  node->previous = after;
  node->next = after != nullptr ? after->next : t.first_row;
  if (node->next != nullptr) node->next->previous = node;
  else t.last_row = node;
  if (after != nullptr) after->next = node;
  else t.first_row = node;
  ++t.row_count;
}

void Unlink(Input_Table_Rec& t, Input_Table_Row_Node* node) {
  if (node->previous != nullptr) node->previous->next = node->next;
  else t.first_row = node->next;
  if (node->next != nullptr) node->next->previous = node->previous;
  else t.last_row = node->previous;
  if (t.cursor == node) t.cursor = nullptr;
  --t.row_count;
  Forget_Number_Field_Edit_Within(node->record, static_cast<std::size_t>(std::max(t.row_size, 1)));
  std::free(node->record);
  std::free(node);
}

bool Holds(const Input_Table_Rec& t, const Input_Table_Row_Node* node) {
  for (const Input_Table_Row_Node* n = t.first_row; n != nullptr; n = n->next)
    if (n == node) return true;
  return false;
}

}  // namespace

int Create_Input_Table(int area, int y, int x, int x_end, int row_height, int row_size,
                       Input_Table_Row_Callback row_callback) {
  if (!slots_marked) {
    slots_marked = true;
    for (auto& s : Input_Table_Slots) std::memset(&s, 0, sizeof s);
  }
  Init_Input_Table_Icon_Colours();
  for (int i = 0; i < Input_Table_Count; ++i) {
    Input_Table_Rec& t = Input_Table_Slots[i];
    if (t.in_use) continue;
    std::memset(&t, 0, sizeof t);
    t.in_use = 1;
    t.area = area;
    t.y = y;
    t.x = x;
    t.x_end = x_end;
    t.row_height = row_height;
    t.row_size = std::max(row_size, 0);
    t.row_callback = row_callback;
    return i;
  }
  return -1;
}

void Set_Input_Table_Decoration(int table, int kind, int dx, int dy) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return;
  switch (kind) {
    case 1: t->delete_on = 1; t->delete_dx = dx; t->delete_dy = dy; break;
    case 2: t->duplicate_on = 1; t->duplicate_dx = dx; t->duplicate_dy = dy; break;
    case 3: t->append_on = 1; t->append_dx = dx; t->append_dy = dy; break;
    case 4: t->number_on = 1; t->number_dx = dx; t->number_dy = dy; break;
    default: break;
  }
}

void Set_Input_Table_Template_Row(int table, const void* record) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr || record == nullptr) return;
  if (t->template_record == nullptr) t->template_record = std::malloc(static_cast<std::size_t>(std::max(t->row_size, 1)));
  if (t->template_record != nullptr) std::memcpy(t->template_record, record, static_cast<std::size_t>(t->row_size));
}

void Set_Input_Table_Max_Rows(int table, int max_rows) {
  if (Input_Table_Rec* t = Table(table)) t->max_rows = std::max(max_rows, 0);
}

void* Append_Input_Table_Row(int table, const void* record) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return nullptr;
  Input_Table_Row_Node* node = New_Node(*t, record);
  if (node == nullptr) return nullptr;
  Insert_After(*t, t->last_row, node);
  return node->record;
}

int Count_Input_Table_Rows(int table) {
  const Input_Table_Rec* t = Table(table);
  return t != nullptr ? t->row_count : 0;
}

void* First_Input_Table_Row(int table) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return nullptr;
  t->cursor = t->first_row;
  return t->cursor != nullptr ? t->cursor->record : nullptr;
}

void* Next_Input_Table_Row(int table) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr || t->cursor == nullptr) return nullptr;
  t->cursor = t->cursor->next;
  return t->cursor != nullptr ? t->cursor->record : nullptr;
}

int Find_Input_Table_Row(int table, const void* record) {
  const Input_Table_Rec* t = Table(table);
  if (t == nullptr) return 0;
  int k = 1;
  for (const Input_Table_Row_Node* n = t->first_row; n != nullptr; n = n->next, ++k)
    if (n->record == record) return k;
  return 0;
}

void Clear_Input_Table_Rows(int table) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return;
  while (t->first_row != nullptr) Unlink(*t, t->first_row);
  t->pending_delete = t->pending_duplicate = nullptr;
}

void Add_Input_Table_Column(int table, int x, int y, int tag, int flags, const char* format, int value_offset) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return;
  auto* c = static_cast<Input_Table_Column_Rec*>(std::calloc(1, sizeof(Input_Table_Column_Rec)));
  if (c == nullptr) return;
  std::snprintf(c->format, sizeof c->format, "%s", format != nullptr ? format : "%14.8f");
  c->x = x;
  c->y = y;
  c->tag = tag;
  c->sortable = flags & 1;
  c->fillable = (flags >> 1) & 1;
  // A column's number must lie inside the row record.
  c->value_offset = std::clamp(value_offset, 0, std::max(0, t->row_size - static_cast<int>(sizeof(double))));
  if (t->last_column != nullptr) t->last_column->next = c;
  else t->first_column = c;
  t->last_column = c;
}

void Move_Input_Table(int table, int y, int x) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return;
  const int dx = x - t->x, dy = y - t->y;
  t->x = x;
  t->y = y;
  t->x_end += dx;
  for (Input_Table_Column_Rec* c = t->first_column; c != nullptr; c = c->next) {
    c->x += dx;
    c->y += dy;
  }
}

void Draw_Input_Table(int table) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return;
  Init_Input_Table_Icon_Colours();
  const int grey130 = Nearest_Color_Index(130, 130, 130);
  const int grey232 = Nearest_Color_Index(232, 232, 232);
  const int black = Nearest_Color_Index(0, 0, 0);
  const int area = t->area;
  int y = t->y;
  int number = 1;
  const bool at_limit = t->max_rows > 0 && t->row_count >= t->max_rows;
  for (Input_Table_Row_Node* n = t->first_row; n != nullptr; n = n->next, ++number) {
    Add_View_Rectangle(area, t->x, n == t->first_row ? y - 6 : y, t->x_end, y + t->row_height, grey232);
    if (t->row_callback != nullptr) t->row_callback(1, area, t->x, y, n->record);
    if (t->delete_on) {
      const int x0 = t->x + t->delete_dx, y0 = y + t->delete_dy;
      Add_View_Icon(area, &delete_icon.image, x0, y0, x0 + 14, y0 + 16, -1);
      Add_View_Click_Area(area, x0, y0, x0 + 14, y0 + 16, n, &t->pending_delete);
      Set_View_Click_Area_Cursor(area, 18);
      Set_View_Click_Area_Label(area, "Zeile löschen"_cp, 266246, black, 0);
    }
    if (t->duplicate_on) {
      const int x0 = t->x + t->duplicate_dx, y0 = y + t->duplicate_dy;
      if (at_limit) {
        Add_View_Icon(area, &duplicate_off_icon.image, x0, y0, x0 + 18, y0 + 16, -1);
      } else {
        Add_View_Icon(area, &duplicate_icon.image, x0, y0, x0 + 18, y0 + 16, -1);
        Add_View_Click_Area(area, x0, y0, x0 + 18, y0 + 16, n, &t->pending_duplicate);
        Set_View_Click_Area_Cursor(area, 18);
        Set_View_Click_Area_Label(area, "Zeile duplizieren", 266246, black, 0);
      }
    }
    if (t->number_on) {
      char text[16];
      std::snprintf(text, sizeof text, "%d:", number);
      Add_View_Text(area, t->x + t->number_dx, y + t->number_dy, text, 4096, grey130, 1);
    }
    y += t->row_height;
  }
  if (t->append_on && !at_limit) {
    Add_View_Rectangle(area, t->x, y, t->x_end, y + t->row_height - 5, grey232);
    const int x0 = t->x + t->append_dx, y0 = y + t->append_dy;
    Add_View_Icon(area, &append_icon.image, x0, y0, x0 + 35, y0 + 16, -1);
    static int append_value = 1;
    Add_View_Click_Area(area, x0, y0, x0 + 35, y0 + 16, &append_value, &t->append_pending);
    Set_View_Click_Area_Cursor(area, 18);
    Set_View_Click_Area_Label(area, "neue Zeile anfügen"_cp, 266246, black, 0);
  }
  for (Input_Table_Column_Rec* c = t->first_column; c != nullptr; c = c->next) {
    Add_View_Icon(area, &column_icon.image, c->x - 14, c->y - 8, c->x + 14, c->y + 8, -1);
    Add_View_Click_Area(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, c, &t->pending_column);
    Set_View_Click_Area_Cursor(area, 18);
  }
}

int Edit_Input_Table(int table) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return 0;
  if (!M_LEFT) {
    // A key over the page is no press into the table: it goes on to the area.
    if (Key_Brought_Sheet_Here()) return 0;
    Wait_View_Area_Event(t->area);
    if (!M_LEFT) return 0;
  }
  Scrollable_View_Area_Rec* a = View_Area(t->area);
  if (a == nullptr) return 0;
  while (M_LEFT) {
    int ox = 0, oy = 0, sx = 0, sy = 0;
    Get_View_Area_Screen_Origin(t->area, &ox, &oy);
    Inquire_View_Area_Scroll(t->area, &sx, &sy);
    const int zx0 = ox + t->x - sx, zx1 = ox + t->x_end - sx;
    const int zy0 = oy + t->y - (t->first_column != nullptr ? 25 : 0) - sy;
    const int zy1 = oy + t->y + (t->row_count + (t->append_on ? 1 : 0)) * t->row_height - sy;
    if (M_XPOS < zx0 || M_XPOS > zx1 || M_YPOS < zy0 || M_YPOS > zy1) return 0;
    LAST_SHEET_EDIT_KEY = 0;
    if (Edit_Scrollable_View_Area(t->area) == 0) {
      while (M_LEFT) Get_Mouse_Event();
      return 1;
    }
    if (t->delete_on && t->pending_delete != nullptr) {
      Input_Table_Row_Node* n = t->pending_delete;
      t->pending_delete = nullptr;
      if (Holds(*t, n)) Unlink(*t, n);
      return 2;
    }
    if (t->duplicate_on && t->pending_duplicate != nullptr) {
      Input_Table_Row_Node* n = t->pending_duplicate;
      t->pending_duplicate = nullptr;
      if (Holds(*t, n)) {
        // Never past the row limit, whatever the buttons showed.
        if (t->max_rows > 0 && t->row_count >= t->max_rows) return 1;
        if (Input_Table_Row_Node* copy = New_Node(*t, n->record)) Insert_After(*t, n, copy);
      }
      return 2;
    }
    if (t->append_on && t->append_pending != nullptr) {
      t->append_pending = nullptr;
      if (t->max_rows > 0 && t->row_count >= t->max_rows) return 1;
      if (Input_Table_Row_Node* node = New_Node(*t, t->template_record)) Insert_After(*t, t->last_row, node);
      return 2;
    }
    if (t->first_column != nullptr && t->pending_column != nullptr) {
      Input_Table_Column_Rec* c = t->pending_column;
      Input_Table_Column_Menu.entries[0].enabled = c->sortable;
      Input_Table_Column_Menu.entries[1].enabled = c->fillable;
      Current_Input_Table_Column = c;
      Current_Input_Table = t;
      Menue_Manager(&Input_Table_Column_Menu);
      Current_Input_Table_Column = nullptr;
      Current_Input_Table = nullptr;
      t->pending_column = nullptr;
      Refresh_Scrollable_View_Area(t->area);
      return 1;
    }
    const int key = LAST_SHEET_EDIT_KEY;
    LAST_SHEET_EDIT_KEY = 0;
    if (key != KEY_UP && key != KEY_DOWN) return 1;
    const int top = oy;
    int visible_h = 0;
    Get_View_Area_Size(t->area, nullptr, &visible_h);
    if (key == KEY_UP) {
      M_YPOS -= t->row_height;
      M_LEFT = 1;
      if (!(M_YPOS > top + 9 || sy <= 0)) {
        int dx = 0, dy = -t->row_height;
        Scroll_View_Area_By(t->area, &dx, &dy);
        M_YPOS -= dy;
        Refresh_Scrollable_View_Area(t->area);
      }
    } else {
      M_YPOS += t->row_height;
      M_LEFT = 1;
      if (!(M_YPOS <= top + visible_h - t->row_height + 10)) {
        int dx = 0, dy = t->row_height;
        Scroll_View_Area_By(t->area, &dx, &dy);
        M_YPOS -= dy;
        Refresh_Scrollable_View_Area(t->area);
      }
    }
  }
  return 1;
}

void Delete_Input_Table(int table) {
  Input_Table_Rec* t = Table(table);
  if (t == nullptr) return;
  Clear_Input_Table_Rows(table);
  std::free(t->template_record);
  for (Input_Table_Column_Rec* c = t->first_column; c != nullptr;) {
    Input_Table_Column_Rec* next = c->next;
    std::free(c);
    c = next;
  }
  std::memset(t, 0, sizeof *t);
}

void Delete_Input_Tables_Of_Area(int area) {
  for (int i = 0; i < Input_Table_Count; ++i)
    if (Input_Table_Slots[i].in_use && Input_Table_Slots[i].area == area) Delete_Input_Table(i);
}
