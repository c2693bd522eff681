// The load tables of the internal-forces page: one input table per input mode (face table of
// mode 0, face table of mode 4, node table of mode 1, plane table of mode 2) built from the
// load set's case array of its mode, kept alive while the user edits it, stored back into the
// load set, and the page's table commands (clear, text import, environment import).
#pragma once

#include "joint/load_set.h"

// One table row: values in kN and kNm (N, M, V of b, b2, c1, c2), the name padded to 40
// characters, and the table parameters repeated so that the row callback needs the row only.
struct Load_Table_Row_Rec {
  char name[48];
  double values[12];
  int side;            // 0 right, 1 left, 2 both sides
  int corner_variant;  // frame-corner variant, 0 for no frame corner
  int splice_kind;     // 1 beam splice, 3 splice-plate joint, 0 otherwise
  int t_variant;       // T-joint variant, 0 for no T-joint
  int spare;
};

struct Load_Table_Params_Rec {
  int side = 0;
  int corner_variant = 0;
  int splice_kind = 0;
  int t_variant = 0;
};
bool operator==(const Load_Table_Params_Rec& a, const Load_Table_Params_Rec& b);

// Kit table ids, -1 when absent.
struct Load_Table_Ids_Rec {
  int face_mode_0 = -1;
  int face_mode_4 = -1;
  int node = -1;
  int plane = -1;
  int active = -1;
};
extern Load_Table_Ids_Rec Load_Table_Ids;

// The table built last: its parameters, view area, x and first-row y.
struct Load_Import_Column_Flags_Rec {
  Load_Table_Params_Rec params;
  int area = -1;
  int x = 0;
  int first_row_y = 0;
};
extern Load_Import_Column_Flags_Rec Load_Import_Column_Flags;

// Set by the page's image buttons, cleared by the command that serves them.
struct Load_Import_Requests_Rec {
  int clear = 0;
  int text_file = 0;
  int environment = 0;
};
extern Load_Import_Requests_Rec Load_Import_Requests;

// 1: the environment import also takes the far member's cut.
extern int Load_Table_Wide_Mode;

inline constexpr int Load_Table_Max_Rows = 10000;
inline constexpr int Load_Table_Name_Length = 40;

// The cells a row shows, in screen order: value index (0 … 11 as in Load_Case_Rec) and line
// (0 first, 1 second). Tests in the order frame corner, left side, both sides or T-joint,
// splice, right side.
struct Load_Row_Cells_Rec {
  int count = 0;
  int lines = 1;
  int first_line_count = 0;
  int value[12] = {};
  int line[12] = {};
};
void Get_Load_Row_Cells(const Load_Table_Params_Rec* params, Load_Row_Cells_Rec* cells);
// Width of the table and its header picture in pixels.
int Load_Table_Width(const Load_Table_Params_Rec* params);
// Offset of the first row below the page's y (70, or 88 for two-line rows).
int Load_Table_First_Row_Offset(const Load_Table_Params_Rec* params);

// The table parameters of a joint: side, frame-corner and T variants from the sub-kind, the
// splice kind 1 for a beam splice and 3 in application 165.
struct Joint_Rec;
void Get_Load_Table_Params(const Joint_Rec* joint, int application, Load_Table_Params_Rec* params);

// A row of the parameters with a name of 40 blanks and zero values.
void Make_Load_Table_Template_Row(const Load_Table_Params_Rec* params, Load_Table_Row_Rec* row);

// The create operations draw the table's pictures and make sure that its table exists with
// the current parameters; a table of that kind with other parameters is stored into the set
// first and rebuilt from it. The case array is the set's array of the table's mode. y is the
// page's y above the header picture.
void Create_Joint_Face_Load_Table(Load_Set_Rec* set, int side, int corner_variant, int splice_kind,
                                  int t_variant, int for_mode_4, int area, int x, int* y);
void Create_Node_Load_Table(Load_Set_Rec* set, int side, int corner_variant, int splice_kind, int t_variant,
                            int area, int x, int* y);
void Create_Connection_Plane_Load_Table(Load_Set_Rec* set, int side, int corner_variant, int splice_kind,
                                        int t_variant, int area, int x, int* y);
// Draw the table's rows and make it the active table (nothing when it does not exist).
void Activate_Joint_Face_Load_Table(int is_mode_4);
void Activate_Node_Load_Table();
void Activate_Connection_Plane_Load_Table();

void Set_Load_Table_Wide_Mode(int flag);

// 0 when no table is active or the event is none of the table's; else the event was handled
// (-1 after a command, 2 when rows changed) and the page is redrawn without storing.
int Run_Load_Table_Command();
int Run_Face_Load_Table_Command(int table);

// Reads the active table back into the set's array of its mode, deletes the table and copies
// the cases into the two other arrays. Nothing when no table is active.
void Store_Active_Load_Table(Load_Set_Rec* set);

// Replace *count cases by the table's rows (at least one case; names 40 blanks first, then
// N and V × 1000, M × 1 000 000).
void Read_Face_Table_Cases(int table, int* count, Load_Case_Rec** cases);
void Read_Node_Table_Cases(int table, int* count, Load_Case_Rec** cases);
void Read_Plane_Table_Cases(int table, int* count, Load_Case_Rec** cases);

// A kit table of the parameters at the first-row y, filled from count cases.
int Build_Face_Load_Table(const Load_Table_Params_Rec* params, int area, int x, int first_row_y, int count,
                          const Load_Case_Rec* cases);
// Deletes that table and creates an empty one with the parameters and place of the table
// built last; the active id follows.
void Rebuild_Empty_Load_Table(int* slot);

// Row callbacks of the kit: add the row's cells; return 1.
int Draw_Face_Load_Row(int mode, int area, int x, int y, void* row);
int Draw_Node_Load_Row(int mode, int area, int x, int y, void* row);
int Draw_Plane_Load_Row(int mode, int area, int x, int y, void* row);

// The input mode of the active table (0, 4, 1 or 2), -1 when none is active.
int Active_Load_Table_Mode();
// The name of the active table's cell of number ("Lastkombination 1, Träger N"), for the boxes
// about its edit; null when the number is no cell of it.
const char* Load_Table_Cell_Name(const double* number);
// Deletes every load table and forgets the remembered parameters (a new session).
void Reset_Load_Tables();
