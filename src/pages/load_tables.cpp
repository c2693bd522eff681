#include "pages/load_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "environment/out_of_memory.h"
#include "foundation/memory.h"
#include "foundation/program_globals.h"
#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "joint/joint_record.h"
#include "joint/load_set.h"
#include "pages/load_environment_import.h"
#include "pages/load_table_sketch.h"
#include "pages/load_text_import.h"
#include "platform/kwq_identity.h"
#include "platform/window_drawing.h"
#include "sheetkit/number_edit_notes.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

Load_Table_Ids_Rec Load_Table_Ids;
Load_Import_Column_Flags_Rec Load_Import_Column_Flags;
Load_Import_Requests_Rec Load_Import_Requests;
int Load_Table_Wide_Mode = 0;

bool operator==(const Load_Table_Params_Rec& a, const Load_Table_Params_Rec& b) {
  return a.side == b.side && a.corner_variant == b.corner_variant && a.splice_kind == b.splice_kind &&
         a.t_variant == b.t_variant;
}

namespace {

// The kinds of table whose parameters are remembered.
enum Table_Kind { Kind_Face = 0, Kind_Node = 1, Kind_Plane = 2 };

struct Remembered_Rec {
  bool valid = false;
  Load_Table_Params_Rec params;
};
Remembered_Rec Remembered[3];

constexpr int First_Cell_Dx = 47;
constexpr int Cell_Pitch = 82;
constexpr int Line_Height = 22;

Load_Table_Params_Rec Params_Of(int side, int corner_variant, int splice_kind, int t_variant) {
  Load_Table_Params_Rec p;
  p.side = side;
  p.corner_variant = corner_variant;
  p.splice_kind = splice_kind;
  p.t_variant = t_variant;
  return p;
}

Load_Table_Params_Rec Params_Of_Row(const Load_Table_Row_Rec* row) {
  return Params_Of(row->side, row->corner_variant, row->splice_kind, row->t_variant);
}

int Row_Height(const Load_Table_Params_Rec* p) {
  Load_Row_Cells_Rec cells;
  Get_Load_Row_Cells(p, &cells);
  return Line_Height * cells.lines;
}

void Add_Cells(const Load_Row_Cells_Rec& cells, int area, int x, int y, Load_Table_Row_Rec* row) {
  Init_UI_Colours();
  int column[2] = {0, 0};
  for (int i = 0; i < cells.count; ++i) {
    const int line = cells.line[i];
    const int cx = x + First_Cell_Dx + Cell_Pitch * column[line]++;
    Add_View_Float_Field(area, cx, y + 16 + Line_Height * line, &row->values[cells.value[i]], "%8.2f",
                         UI_Font_Text, UI_Blue, nullptr);
  }
  Add_View_Text_Field(area, x + First_Cell_Dx + Cell_Pitch * cells.first_line_count, y + 16, row->name,
                      UI_Font_Text, UI_Blue, nullptr);
}

int Add_Row_Items(int area, int x, int y, void* record) {
  auto* row = static_cast<Load_Table_Row_Rec*>(record);
  if (row == nullptr) return 1;
  const Load_Table_Params_Rec p = Params_Of_Row(row);
  Load_Row_Cells_Rec cells;
  Get_Load_Row_Cells(&p, &cells);
  Add_Cells(cells, area, x, y, row);
  return 1;
}

void Face_Row_Callback(int mode, int area, int x, int y, void* row) { Draw_Face_Load_Row(mode, area, x, y, row); }
void Node_Row_Callback(int mode, int area, int x, int y, void* row) { Draw_Node_Load_Row(mode, area, x, y, row); }
void Plane_Row_Callback(int mode, int area, int x, int y, void* row) {
  Draw_Plane_Load_Row(mode, area, x, y, row);
}

Input_Table_Row_Callback Callback_Of(Table_Kind kind) {
  return kind == Kind_Face ? Face_Row_Callback : kind == Kind_Node ? Node_Row_Callback : Plane_Row_Callback;
}

// A kit table with the decorations, the template row and the rows of the cases.
int Build_Table(Table_Kind kind, const Load_Table_Params_Rec* p, int area, int x, int first_row_y, int count,
                const Load_Case_Rec* cases) {
  const int width = Load_Table_Width(p);
  const int table =
      Create_Input_Table(area, first_row_y, x + 5, x + width + 10, Row_Height(p), sizeof(Load_Table_Row_Rec),
                         Callback_Of(kind));
  if (table < 0) return -1;
  Load_Table_Row_Rec row;
  Make_Load_Table_Template_Row(p, &row);
  Set_Input_Table_Template_Row(table, &row);
  Set_Input_Table_Decoration(table, 4, -3, 10);
  Set_Input_Table_Decoration(table, 1, 0, -2);
  Set_Input_Table_Decoration(table, 2, 19, -2);
  Set_Input_Table_Decoration(table, 3, 3, -2);
  for (int i = 0; cases != nullptr && i < count; ++i) {
    Make_Load_Table_Template_Row(p, &row);
    std::snprintf(row.name, sizeof row.name, "%.40s", cases[i].name);
    Pad_With_Blanks(row.name, Load_Table_Name_Length + 1);
    for (int m = 0; m < 4; ++m)
      for (int k = 0; k < 3; ++k) {
        // N and V from N to kN, M from N·mm to kNm.
        const double factor = k == 1 ? 0.000001 : 0.001;
        row.values[3 * m + k] = Load_Case_Member(&cases[i], m)[k] * factor;
      }
    Append_Input_Table_Row(table, &row);
  }
  Set_Input_Table_Max_Rows(table, Load_Table_Max_Rows);
  Load_Import_Column_Flags.params = *p;
  Load_Import_Column_Flags.area = area;
  Load_Import_Column_Flags.x = x;
  Load_Import_Column_Flags.first_row_y = first_row_y;
  return table;
}

void Read_Table_Cases(int table, int* count, Load_Case_Rec** cases) {
  if (count == nullptr || cases == nullptr) return;
  int n = Count_Input_Table_Rows(table);
  if (n < 1) n = 1;
  auto* fresh = static_cast<Load_Case_Rec*>(
      Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", static_cast<std::size_t>(n), sizeof(Load_Case_Rec)));
  if (fresh == nullptr) Abort_Out_Of_Memory();
  for (int i = 0; i < n; ++i) {
    std::memset(fresh[i].name, ' ', Load_Table_Name_Length);
    fresh[i].name[Load_Table_Name_Length] = '\0';
  }
  int i = 0;
  for (void* r = First_Input_Table_Row(table); r != nullptr && i < n; r = Next_Input_Table_Row(table), ++i) {
    const auto* row = static_cast<const Load_Table_Row_Rec*>(r);
    std::snprintf(fresh[i].name, sizeof fresh[i].name, "%.40s", row->name);
    for (int m = 0; m < 4; ++m)
      for (int k = 0; k < 3; ++k) {
        const double factor = k == 1 ? 1000000.0 : 1000.0;
        Load_Case_Member(&fresh[i], m)[k] = row->values[3 * m + k] * factor;
      }
  }
  if (*cases != nullptr) Free_Memory(__FILE__, __LINE__, "null", *cases);
  *cases = fresh;
  *count = n;
}

// The array index of Copy_Load_Cases_Between_Modes of a table mode.
int Copy_Index(int mode) { return mode == Load_Mode_Node ? 1 : mode == Load_Mode_Plane_EC3 ? 2 : 0; }

// The name without the blanks that pad it to the table's width.
std::string Trimmed_Case_Name(const char* name) {
  std::string text(name, strnlen(name, sizeof(Load_Case_Rec::name)));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Whether the table holds what its mode's array held when the table was made: the same rows,
// names and forces (in the table's units, so that kN → N and back is no change).
bool Table_Equals_Cases(int count, const Load_Case_Rec* table, int old_count, const Load_Case_Rec* old) {
  if (old == nullptr || count != old_count) return false;
  for (int i = 0; i < count; ++i) {
    if (Trimmed_Case_Name(table[i].name) != Trimmed_Case_Name(old[i].name)) return false;
    for (int m = 0; m < 4; ++m)
      for (int k = 0; k < 3; ++k) {
        const double factor = k == 1 ? 1000000.0 : 1000.0;
        const double a = Load_Case_Member(&table[i], m)[k] / factor, b = Load_Case_Member(&old[i], m)[k] / factor;
        if (std::fabs(a - b) > 1e-9 * std::max(1.0, std::fabs(b))) return false;
      }
  }
  return true;
}

// Reads a table into its mode's array, deletes it and copies the cases into the other arrays.
// A table that was only looked at stores nothing: the three arrays stay as they were read, so
// that opening the load page and saving changes no force typed for another input mode. A
// table left for another input mode carries its cases over to it, edited or not.
void Store_Table(Load_Set_Rec* set, int* slot, int mode) {
  if (*slot < 0) return;
  bool edited = false;
  if (set != nullptr) {
    Load_Case_Rec** array = mode == Load_Mode_Node         ? &set->node_cases
                            : mode == Load_Mode_Plane_EC3 ? &set->plane_cases
                                                          : &set->face_cases;
    int count = set->count;
    Load_Case_Rec* read = nullptr;
    Read_Table_Cases(*slot, &count, &read);
    edited = set->mode != mode || !Table_Equals_Cases(count, read, set->count, *array);
    if (edited) {
      if (*array != nullptr) Free_Memory(__FILE__, __LINE__, "null", *array);
      *array = read;
      // The other arrays are made anew with the new count.
      set->count = count;
    } else {
      Free_Memory(__FILE__, __LINE__, "null", read);
    }
  }
  Delete_Input_Table(*slot);
  if (Load_Table_Ids.active == *slot) Load_Table_Ids.active = -1;
  *slot = -1;
  if (set == nullptr || !edited) return;
  const int from = Copy_Index(mode);
  for (int to = 0; to < 3; ++to)
    if (to != from) Copy_Load_Cases_Between_Modes(set, from, to);
  Clear_Load_Values_Of_Application(set, CurOb_Application_Number() & 0xFFFF);
}

int* Slot_Of_Mode(int mode) {
  switch (mode) {
    case Load_Mode_Face_EC3: return &Load_Table_Ids.face_mode_0;
    case Load_Mode_Face_Statics: return &Load_Table_Ids.face_mode_4;
    case Load_Mode_Node: return &Load_Table_Ids.node;
    case Load_Mode_Plane_EC3: return &Load_Table_Ids.plane;
    default: return nullptr;
  }
}

Table_Kind Kind_Of_Mode(int mode) {
  return mode == Load_Mode_Node ? Kind_Node : mode == Load_Mode_Plane_EC3 ? Kind_Plane : Kind_Face;
}

// The joint's row of the picture table.
enum Picture_Joint { Pic_Right_UA, Pic_Right, Pic_Left, Pic_Both, Pic_T, Pic_Splice, Pic_Splice_Plate, Pic_Diag, Pic_Corner };

Picture_Joint Picture_Joint_Of(const Load_Table_Params_Rec* p, Table_Kind kind) {
  if (p->corner_variant > 0) return p->corner_variant == 3 ? Pic_Diag : Pic_Corner;
  if (p->splice_kind == 3 && kind == Kind_Node) return Pic_Splice_Plate;
  if (p->splice_kind != 0) return Pic_Splice;
  if (p->t_variant > 0) return Pic_T;
  if (p->side == Joint_Side_Both) return Pic_Both;
  if (p->side == Joint_Side_Left) return Pic_Left;
  return Variant_UA_UB_Flag ? Pic_Right_UA : Pic_Right;
}

// Where the sign sketch goes: its rectangle on the page (left, top – right, bottom).
struct Sketch_Place_Rec {
  Load_Sketch_Joint joint;
  int x0, y0, x1, y1;
};

Sketch_Place_Rec Sketch_Place(const Load_Table_Params_Rec* p, Table_Kind kind) {
  const bool left = p->side == Joint_Side_Left;
  switch (Picture_Joint_Of(p, kind)) {
    case Pic_Right_UA:
    case Pic_Right: return {Load_Sketch_Joint::Right_Beam, 570, 260, 940, 630};
    case Pic_Left: return {Load_Sketch_Joint::Left_Beam, 570, 260, 940, 630};
    case Pic_Both: return {Load_Sketch_Joint::Both_Beams, 570, 260, 940, 630};
    case Pic_T: return {Load_Sketch_Joint::T_Joint, 570, 260, 940, 630};
    case Pic_Splice: return {Load_Sketch_Joint::Splice, 570, 260, 940, 630};
    case Pic_Splice_Plate: return {Load_Sketch_Joint::Splice, 650, 460, 930, 630};
    case Pic_Diag: return {left ? Load_Sketch_Joint::Left_Corner : Load_Sketch_Joint::Corner, 600, 360, 910, 580};
    case Pic_Corner:
      return {left ? Load_Sketch_Joint::Left_Corner : Load_Sketch_Joint::Corner, kind == Kind_Node ? 570 : 510, 260,
              940, 630};
  }
  return {Load_Sketch_Joint::Right_Beam, 570, 260, 940, 630};
}

// The caption of a member's cells: the beams and columns as the joint has them.
const char* Member_Caption(const Load_Table_Params_Rec* p, int member) {
  const bool corner = p->corner_variant > 0;
  const bool two_beams = !corner && (p->side == Joint_Side_Both || p->t_variant > 0);
  switch (member) {
    case 0: return two_beams ? "Träger rechts"_cp : "Träger"_cp;
    case 1: return two_beams || (!corner && p->side == Joint_Side_Left) ? "Träger links"_cp : "Kragarm";
    case 2: return p->t_variant > 0 ? "Stütze"_cp : "Stütze unten"_cp;
    default: return "Stütze oben"_cp;
  }
}

int Text_Width(const char* text) {
  int cw = 7;
  Font_Metrics(UI_Font_Text, &cw, nullptr);
  return cw * static_cast<int>(std::strlen(text));
}

void Centred_Text(int area, int centre, int y, const char* text) {
  Add_View_Text(area, centre - Text_Width(text) / 2, y, text, UI_Font_Text, UI_Black, 0);
}

// The header row over the cells: on each line of the rows, the member's caption over its cells
// with a rule under it, and the force with its unit over each cell; "Bezeichnung" over the name.
void Draw_Table_Header(const Load_Table_Params_Rec* p, int area, int x, int y) {
  Init_UI_Colours();
  const int width = Load_Table_Width(p), bottom = y + Load_Table_First_Row_Offset(p) - 6;
  Add_View_Rectangle(area, x, y, x + width, bottom, UI_Grey224);
  Add_View_Line(area, x, y, x + width, y, UI_Grey130);
  Add_View_Line(area, x, y, x, bottom, UI_Grey130);
  Add_View_Line(area, x + width, y, x + width, bottom, UI_Grey130);
  Load_Row_Cells_Rec cells;
  Get_Load_Row_Cells(p, &cells);
  // The fields' boxes: from 7 px before a cell to 7 px after its eight characters.
  int cw = 7;
  Font_Metrics(UI_Font_Text, &cw, nullptr);
  const int field = 8 * cw + 14;
  const int line_step = cells.lines > 1 ? 41 : 0;
  const int caption_dy = cells.lines > 1 ? 17 : 24, symbol_dy = cells.lines > 1 ? 35 : 50;
  static const char* const Forces[3] = {"N [kN]", "M [kNm]", "V [kN]"};
  int column[2] = {0, 0};
  for (int i = 0; i < cells.count;) {
    const int line = cells.line[i], member = cells.value[i] / 3;
    const int first = column[line];
    int k = i;
    for (; k < cells.count && cells.line[k] == line && cells.value[k] / 3 == member; ++k) {
      const int cx = x + 5 + First_Cell_Dx + Cell_Pitch * column[line]++;
      Centred_Text(area, cx - 7 + field / 2, y + symbol_dy + line_step * line, Forces[cells.value[k] % 3]);
    }
    const int gx0 = x + 5 + First_Cell_Dx + Cell_Pitch * first - 7;
    const int gx1 = x + 5 + First_Cell_Dx + Cell_Pitch * (column[line] - 1) - 7 + field;
    const int cy = y + caption_dy + line_step * line;
    Centred_Text(area, (gx0 + gx1) / 2, cy, Member_Caption(p, member));
    Add_View_Line(area, gx0, cy + 5, gx1, cy + 5, UI_Grey130);
    i = k;
  }
  Add_View_Text(area, x + 5 + First_Cell_Dx + Cell_Pitch * cells.first_line_count, y + symbol_dy, "Bezeichnung",
                UI_Font_Text, UI_Black, 0);
}

// The sign sketch of the table's convention below the table's last row (the append row
// included), so that no row ever covers it; its width is that of its place on the page.
void Draw_Sign_Sketch(const Load_Table_Params_Rec* p, Table_Kind kind, int for_mode_4, int area, int table) {
  const Sketch_Place_Rec place = Sketch_Place(p, kind);
  int y0 = place.y0;
  if (table >= 0 && table < Input_Table_Count && Input_Table_Slots[table].in_use) {
    const Input_Table_Rec& t = Input_Table_Slots[table];
    y0 = std::max(y0, t.y + (t.row_count + 1) * t.row_height + 20);
  }
  auto* rec = static_cast<Load_Sketch_Rec*>(std::malloc(sizeof(Load_Sketch_Rec)));
  if (rec == nullptr) Abort_Out_Of_Memory();
  rec->joint = place.joint;
  rec->statics = kind == Kind_Node || for_mode_4 ? 1 : 0;
  const int height = Load_Sign_Sketch_Height(place.joint, place.x1 - place.x0);
  Add_View_Owned_Draw_Area(area, place.x0, y0, place.x1, y0 + height, rec, Draw_Load_Sign_Sketch);
}

// The create operation of every table.
void Create_Table(Load_Set_Rec* set, int mode, int side, int corner_variant, int splice_kind, int t_variant,
                  int area, int x, int* y) {
  if (y == nullptr) return;
  const Table_Kind kind = Kind_Of_Mode(mode);
  const Load_Table_Params_Rec p = Params_Of(side, corner_variant, splice_kind, t_variant);
  Draw_Table_Header(&p, area, x, *y);
  int* slot = Slot_Of_Mode(mode);
  if (*slot < 0 || !Remembered[kind].valid || !(Remembered[kind].params == p)) {
    if (*slot >= 0) Store_Table(set, slot, mode);
    const Load_Case_Rec* cases = set != nullptr ? Get_Load_Mode_Cases(set, mode) : nullptr;
    const int count = set != nullptr ? set->count : 0;
    *slot = Build_Table(kind, &p, area, x, *y + Load_Table_First_Row_Offset(&p), count, cases);
    Remembered[kind].valid = true;
    Remembered[kind].params = p;
  }
  Draw_Sign_Sketch(&p, kind, mode == Load_Mode_Face_Statics, area, *slot);
}

void Activate(int table) {
  if (table < 0) return;
  Draw_Input_Table(table);
  Load_Table_Ids.active = table;
}

int Active_Mode() {
  const int a = Load_Table_Ids.active;
  if (a < 0) return -1;
  if (a == Load_Table_Ids.face_mode_0) return Load_Mode_Face_EC3;
  if (a == Load_Table_Ids.face_mode_4) return Load_Mode_Face_Statics;
  if (a == Load_Table_Ids.node) return Load_Mode_Node;
  if (a == Load_Table_Ids.plane) return Load_Mode_Plane_EC3;
  return -1;
}

// The clear command and steps 3 to 5 of every table.
int Run_Table_Commands(int table) {
  if (Load_Import_Requests.environment) {
    Import_Load_From_Environment();
    Load_Import_Requests.environment = 0;
    return -1;
  }
  if (Load_Import_Requests.text_file) {
    Import_Load_Text_File();
    Load_Import_Requests.text_file = 0;
    return -1;
  }
  const int r = Edit_Input_Table(table);
  return r == 1 ? -1 : r;
}

}  // namespace

void Get_Load_Row_Cells(const Load_Table_Params_Rec* p, Load_Row_Cells_Rec* cells) {
  if (cells == nullptr) return;
  *cells = Load_Row_Cells_Rec{};
  if (p == nullptr) return;
  auto add = [&](int member, int first, int last, int line) {
    for (int k = first; k <= last; ++k) {
      cells->value[cells->count] = 3 * member + k;
      cells->line[cells->count] = line;
      ++cells->count;
      if (line == 0) ++cells->first_line_count;
      if (line == 1) cells->lines = 2;
    }
  };
  const int b = 0, b2 = 1, c1 = 2, c2 = 3;
  if (p->corner_variant > 0) {
    add(b, 0, 2, 0);
    if (p->corner_variant <= 2) add(b2, 1, 2, 0);
  } else if (p->side == Joint_Side_Left) {
    add(b2, 0, 2, 0);
    add(c1, 0, 2, 0);
    if (Variant_UA_UB_Flag) add(c2, 0, 1, 0);
    add(c2, 2, 2, 0);
  } else if (p->side == Joint_Side_Both || p->t_variant > 0) {
    add(b, 0, 2, 0);
    add(c1, 0, 2, 0);
    add(b2, 0, 2, 1);
    if (p->t_variant <= 0) {
      if (Variant_UA_UB_Flag) add(c2, 0, 1, 1);
      add(c2, 2, 2, 1);
    }
  } else if (p->splice_kind != 0) {
    add(b, 0, 2, 0);
  } else {
    add(b, 0, 2, 0);
    add(c1, 0, 2, 0);
    if (Variant_UA_UB_Flag) add(c2, 0, 1, 0);
    add(c2, 2, 2, 0);
  }
}

int Load_Table_Width(const Load_Table_Params_Rec* p) {
  if (p == nullptr) return 955;
  if (p->corner_variant > 0) return 785;
  if (p->t_variant > 0 || p->side == Joint_Side_Both) return 875;
  if (p->splice_kind != 0) return 630;
  if (p->side == Joint_Side_Left || Variant_UA_UB_Flag) return 1130;
  return 955;
}

int Load_Table_First_Row_Offset(const Load_Table_Params_Rec* p) { return Row_Height(p) > Line_Height ? 88 : 70; }

void Get_Load_Table_Params(const Joint_Rec* joint, int application, Load_Table_Params_Rec* params) {
  if (params == nullptr) return;
  *params = Load_Table_Params_Rec{};
  if (joint == nullptr) return;
  const Joint_Geometry_Rec& g = joint->geometry;
  params->side = g.side;
  params->corner_variant = g.kind == Joint_Kind_Frame_Corner ? g.sub_kind : 0;
  params->splice_kind = application == 165 ? 3 : g.kind == Joint_Kind_Beam_Splice ? 1 : 0;
  params->t_variant = g.kind == Joint_Kind_T_Joint ? g.sub_kind : 0;
}

void Make_Load_Table_Template_Row(const Load_Table_Params_Rec* p, Load_Table_Row_Rec* row) {
  if (row == nullptr) return;
  std::memset(row, 0, sizeof *row);
  std::memset(row->name, ' ', Load_Table_Name_Length);
  row->name[Load_Table_Name_Length] = '\0';
  if (p == nullptr) return;
  row->side = p->side;
  row->corner_variant = p->corner_variant;
  row->splice_kind = p->splice_kind;
  row->t_variant = p->t_variant;
}

void Create_Joint_Face_Load_Table(Load_Set_Rec* set, int side, int corner_variant, int splice_kind,
                                  int t_variant, int for_mode_4, int area, int x, int* y) {
  Create_Table(set, for_mode_4 ? Load_Mode_Face_Statics : Load_Mode_Face_EC3, side, corner_variant, splice_kind,
               t_variant, area, x, y);
}

void Create_Node_Load_Table(Load_Set_Rec* set, int side, int corner_variant, int splice_kind, int t_variant,
                            int area, int x, int* y) {
  Create_Table(set, Load_Mode_Node, side, corner_variant, splice_kind, t_variant, area, x, y);
}

void Create_Connection_Plane_Load_Table(Load_Set_Rec* set, int side, int corner_variant, int splice_kind,
                                        int t_variant, int area, int x, int* y) {
  Create_Table(set, Load_Mode_Plane_EC3, side, corner_variant, splice_kind, t_variant, area, x, y);
}

void Activate_Joint_Face_Load_Table(int is_mode_4) {
  Activate(is_mode_4 ? Load_Table_Ids.face_mode_4 : Load_Table_Ids.face_mode_0);
}
void Activate_Node_Load_Table() { Activate(Load_Table_Ids.node); }
void Activate_Connection_Plane_Load_Table() { Activate(Load_Table_Ids.plane); }

void Set_Load_Table_Wide_Mode(int flag) { Load_Table_Wide_Mode = flag > 0 ? 1 : 0; }

int Run_Load_Table_Command() {
  const int mode = Active_Mode();
  if (mode < 0) return 0;
  // Rows may go: the box about a cell's edit must not look at a row that is gone.
  Forget_Number_Field_Edit();
  if (Load_Import_Requests.clear) {
    if (mode == Load_Mode_Face_EC3 || mode == Load_Mode_Face_Statics) {
      Rebuild_Empty_Load_Table(Slot_Of_Mode(mode));
    } else {
      int* slot = Slot_Of_Mode(mode);
      Delete_Input_Table(*slot);
      const Load_Import_Column_Flags_Rec last = Load_Import_Column_Flags;
      *slot = Build_Table(Kind_Of_Mode(mode), &last.params, last.area, last.x, last.first_row_y, 0, nullptr);
      Load_Table_Ids.active = *slot;
    }
    Open_Force_Import_Info_File(1, 0);
    Load_Import_Requests.clear = 0;
    return -1;
  }
  if (mode == Load_Mode_Face_EC3 || mode == Load_Mode_Face_Statics)
    return Run_Face_Load_Table_Command(Load_Table_Ids.active);
  return Run_Table_Commands(Load_Table_Ids.active);
}

int Run_Face_Load_Table_Command(int table) { return Run_Table_Commands(table); }

void Store_Active_Load_Table(Load_Set_Rec* set) {
  const int mode = Active_Mode();
  if (mode < 0) return;
  Store_Table(set, Slot_Of_Mode(mode), mode);
  Load_Table_Ids.active = -1;
}

void Read_Face_Table_Cases(int table, int* count, Load_Case_Rec** cases) { Read_Table_Cases(table, count, cases); }
void Read_Node_Table_Cases(int table, int* count, Load_Case_Rec** cases) { Read_Table_Cases(table, count, cases); }
void Read_Plane_Table_Cases(int table, int* count, Load_Case_Rec** cases) { Read_Table_Cases(table, count, cases); }

int Build_Face_Load_Table(const Load_Table_Params_Rec* params, int area, int x, int first_row_y, int count,
                          const Load_Case_Rec* cases) {
  if (params == nullptr) return -1;
  return Build_Table(Kind_Face, params, area, x, first_row_y, count, cases);
}

void Rebuild_Empty_Load_Table(int* slot) {
  if (slot == nullptr) return;
  const bool was_active = *slot >= 0 && *slot == Load_Table_Ids.active;
  if (*slot >= 0) Delete_Input_Table(*slot);
  const Load_Import_Column_Flags_Rec last = Load_Import_Column_Flags;
  *slot = Build_Face_Load_Table(&last.params, last.area, last.x, last.first_row_y, 0, nullptr);
  if (was_active) Load_Table_Ids.active = *slot;
}

int Draw_Face_Load_Row(int, int area, int x, int y, void* row) { return Add_Row_Items(area, x, y, row); }
int Draw_Node_Load_Row(int, int area, int x, int y, void* row) { return Add_Row_Items(area, x, y, row); }
int Draw_Plane_Load_Row(int, int area, int x, int y, void* row) { return Add_Row_Items(area, x, y, row); }

int Active_Load_Table_Mode() { return Active_Mode(); }

const char* Load_Table_Cell_Name(const double* number) {
  static char name[120];
  const int table = Load_Table_Ids.active;
  if (number == nullptr || table < 0) return nullptr;
  int i = 0;
  for (void* r = First_Input_Table_Row(table); r != nullptr; r = Next_Input_Table_Row(table), ++i) {
    const auto* row = static_cast<const Load_Table_Row_Rec*>(r);
    if (number < row->values || number >= row->values + 12) continue;
    const int v = static_cast<int>(number - row->values);
    const Load_Table_Params_Rec p = Params_Of_Row(row);
    static const char* const Forces[3] = {"N", "M", "V"};
    std::snprintf(name, sizeof name, "Lastkombination %d, %s %s", i + 1, Member_Caption(&p, v / 3), Forces[v % 3]);
    return name;
  }
  return nullptr;
}

void Reset_Load_Tables() {
  for (int* slot : {&Load_Table_Ids.face_mode_0, &Load_Table_Ids.face_mode_4, &Load_Table_Ids.node,
                    &Load_Table_Ids.plane}) {
    if (*slot >= 0) Delete_Input_Table(*slot);
    *slot = -1;
  }
  Load_Table_Ids.active = -1;
  for (Remembered_Rec& r : Remembered) r = Remembered_Rec{};
  Load_Import_Column_Flags = Load_Import_Column_Flags_Rec{};
  Load_Import_Requests = Load_Import_Requests_Rec{};
  Load_Table_Wide_Mode = 0;
}
