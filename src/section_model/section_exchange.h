// The two text files through which sections travel between this program and the modeller
// JX-VANT: the exchange file of one section ("XPRT.TMP") and the conversion file of all imported
// sections of a component (".WZT"); and the lookup of blocks, lines and values in the stored
// exchange-file text of an imported section.
#pragma once

#include "section_model/imported_sections.h"

const char* Set_Exchange_File_Name(const char* name);
const char* Set_Conversion_File_Extension(const char* extension);
// Full names in the component's folder: the first four characters of the component's base
// name, then the exchange name, or [n when n ≥ 0] and the conversion extension. buf or null.
char* Get_Exchange_File_Path(char* buf, int size);
char* Get_Conversion_File_Path(int n, char* buf, int size);

struct Exchange_Node_Rec {
  int number;
  double y, z;
};
struct Exchange_Line_Rec {
  int number, start, end, kind;
  double t_a, t_e, rise;
  double cut_a, cut_e;  // end-cut angles, degrees
  double r[4];          // fillet radii
};
struct Exchange_Values_Rec {
  int count;
  int filler;
  double v[10];
};

// Sources by callbacks: each returns 1 when it delivered the element of the index, else 0.
struct Exchange_Callback_Source {
  const char* name;
  int object_number;
  int node_count, line_count;
  int (*node)(int index, int* number, double* y, double* z, void* user);
  int (*line)(int index, int* number, int* start, int* end, double* t, void* user);
  void* user;
};
struct Exchange_Newlines_Source {
  const char* name;
  int object_number;
  int node_count, line_count;
  int (*node)(int index, Exchange_Node_Rec* node, void* user);
  int (*line)(int index, Exchange_Line_Rec* line, void* user);
  int (*values)(int* count, double* values, void* user);  // may be null
  void* user;
};
struct Exchange_Section_Rec {
  const char* name;
  int object_number;
  int node_count, line_count;
  const Exchange_Node_Rec* nodes;
  const Exchange_Line_Rec* lines;
  const Exchange_Values_Rec* values;  // may be null
};

Imported_Section_Rec* Write_Exchange_File_By_Callbacks(const Exchange_Callback_Source* source);
Imported_Section_Rec* Write_Exchange_File_With_Newlines(const Exchange_Newlines_Source* source);
Imported_Section_Rec* Write_Exchange_File_From_Section(const Exchange_Section_Rec* section);
// 1 when read (or the close result), 0 when the file cannot be opened; a malformed file leaves
// the record with type 0, empty name, no text.
int Read_Exchange_File(Imported_Section_Rec* record);
// 0 written (or no file for an empty list), nonzero when writing failed (message shown).
int Write_Conversion_File(int n);
int Read_Conversion_File(int n);

int Seek_Imported_Section_Block(const Imported_Section_Rec* record, const char* keyword, int* count);
// The line at the cursor (without its line end) or null; the cursor moves to the next line.
const char* Next_Imported_Section_Line();
// The cursor's current position in the text (start of the next line), or null.
const char* Imported_Section_Cursor();
// Lines left from the cursor to the end of the text: counts read from a text are bounded by it.
int Count_Imported_Section_Lines_Left();
int Get_Imported_Section_Value(const Imported_Section_Rec* record, const char* key, double* value);
