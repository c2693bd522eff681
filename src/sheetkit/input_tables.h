// Input tables: lists of equally sized row records shown as rows in a view area, with
// per-row delete and duplicate buttons, an append button with a template row, row numbers
// and column buttons that open the column menu (table_column_menu.h). Fifty-five slots; the
// slot index is the table number.
#pragma once

#include <cstddef>

// Adds the view items of one row; mode 1 = draw.
using Input_Table_Row_Callback = void (*)(int mode, int area, int x, int y, void* row);

struct Input_Table_Column_Rec {
  char format[36];
  int x, y;           // button centre, content coordinates
  int tag;
  int value_offset;   // byte offset of the column's double in the row record
  int sortable;
  int fillable;
  Input_Table_Column_Rec* next;
};

struct Input_Table_Row_Node {
  void* record;
  Input_Table_Row_Node* previous;
  Input_Table_Row_Node* next;
};

struct Input_Table_Rec {
  int in_use;
  int area;
  int reserved;
  int row_count;
  int row_size;
  int y;
  int x, x_end;
  int row_height;
  void* append_pending;
  int max_rows;
  int delete_on, delete_dx, delete_dy;
  int duplicate_on, duplicate_dx, duplicate_dy;
  int append_on, append_dx, append_dy;
  int number_on, number_dx, number_dy;
  Input_Table_Row_Node* pending_delete;
  Input_Table_Row_Node* pending_duplicate;
  Input_Table_Row_Callback row_callback;
  Input_Table_Column_Rec* first_column;
  Input_Table_Column_Rec* last_column;
  Input_Table_Column_Rec* pending_column;
  void* template_record;
  Input_Table_Row_Node* first_row;
  Input_Table_Row_Node* last_row;
  Input_Table_Row_Node* cursor;
};

constexpr int Input_Table_Count = 55;
extern Input_Table_Rec Input_Table_Slots[Input_Table_Count];
// The table and column the column menu works on while it runs.
extern Input_Table_Rec* Current_Input_Table;
extern Input_Table_Column_Rec* Current_Input_Table_Column;

int Create_Input_Table(int area, int y, int x, int x_end, int row_height, int row_size,
                       Input_Table_Row_Callback row_callback);
// kind 1 delete-row button, 2 duplicate-row button, 3 append-row button, 4 row number.
void Set_Input_Table_Decoration(int table, int kind, int dx, int dy);
void Set_Input_Table_Template_Row(int table, const void* record);
void Set_Input_Table_Max_Rows(int table, int max_rows);
void* Append_Input_Table_Row(int table, const void* record);
int Count_Input_Table_Rows(int table);
void* First_Input_Table_Row(int table);
void* Next_Input_Table_Row(int table);
int Find_Input_Table_Row(int table, const void* record);
void Clear_Input_Table_Rows(int table);
// flags bit 0 sortable, bit 1 fillable; NULL format gives "%14.8f".
void Add_Input_Table_Column(int table, int x, int y, int tag, int flags, const char* format, int value_offset);
void Move_Input_Table(int table, int y, int x);
void Draw_Input_Table(int table);
// 0 the event was not in the table, 1 handled (values may have changed), 2 rows were added
// or removed.
int Edit_Input_Table(int table);
void Delete_Input_Table(int table);
void Delete_Input_Tables_Of_Area(int area);
