// Objects of the component export format: a parameter header, value lists, an optional text
// and, for objects of kind 1, a body with extra value lists; the header object naming the
// writing program, the end object of a block, the section keywords and the search of an
// object by type and value.
//
// Stream form of one object: an empty line, the header (with its text block and "#EOC"), the
// kind line (kind number, plus 0x10000000 with an object text), the value lists, the object
// text as a text block and "#WMB_OBJECT_EOC" (with a text only), the body, and for a kind
// other than 0 an empty line and "#WMB_OBJECT_EOD".
#pragma once

#include <cstdio>

#include "environment/export_params.h"

struct PtrArr_Rec;
struct Export_Object_Rec;

struct Export_Kind_Ops {
  int kind;
  void* (*create)(Export_Object_Rec* object);
  void (*free)(void* body, const Export_Kind_Ops* ops);
  void* (*read)(FILE* file, Export_Object_Rec* object);
  int (*write)(FILE* file, const void* body, const Export_Kind_Ops* ops);
};

struct Export_Object_Rec {
  Export_Param_Header_Rec header;
  Export_Value_Lists_Rec values;
  const Export_Kind_Ops* ops;  // null: no known kind
  void* body;
  char* text;  // owned; null for none
};

struct Export_Body_1_Rec {
  int flags;  // bit 0: the extra lists are in the stream
  Export_Value_Lists_Rec extra;
};

struct Export_Container_Rec {
  PtrArr_Rec* params;  // items: Export_Object_Rec
};

inline constexpr int Export_Type_End = 1;
inline constexpr int Export_Type_Header = 2;
inline constexpr int Export_Type_Member = 3;
inline constexpr int Export_Type_Axes = 4;
inline constexpr int Export_Text_Bit = 0x10000000;

extern const Export_Kind_Ops Export_Kind_1_Ops;

void* Create_Export_Body_1(Export_Object_Rec* object);
void Free_Export_Body_1(void* body, const Export_Kind_Ops* ops);
int Write_Export_Body_1(FILE* file, const void* body, const Export_Kind_Ops* ops);
void* Read_Export_Body_1(FILE* file, Export_Object_Rec* object);

// Kind 1 takes its operations (and a new body when body is null); any other kind keeps body
// as it is, written as kind 0 and not released with the object.
Export_Object_Rec* Create_Export_Object(int type, int id, int value, const char* name, int kind, void* body);
void Free_Export_Object(Export_Object_Rec* object);
int Set_Export_Object_Text(Export_Object_Rec* object, const char* text);
const char* Get_Export_Object_Text(const Export_Object_Rec* object);
int Write_Export_Object(FILE* file, const Export_Object_Rec* object);
// The next object, or null for a damaged one (a damaged body of kind 1 leaves body null).
Export_Object_Rec* Read_Export_Object(FILE* file);

Export_Object_Rec* Create_Export_Header_Object();
int Write_Export_Object_Or_Header(FILE* file, const Export_Object_Rec* object);
Export_Object_Rec* Read_Export_Header_Object(FILE* file);
int Write_Export_End_Object(FILE* file, int id);

const char* Export_Section_Keyword(int index);
int Write_Export_Section_Keyword(FILE* file, int index);
int Seek_Export_Section(FILE* file, int index, int rewind);

// key: identifier (compared with the header's value), then type. A miss is printed.
Export_Object_Rec* Find_KWQExportParam_Obj(const int* key, const Export_Container_Rec* container);
Export_Object_Rec* Find_Export_Param_Object_Quiet(int type, int id, const Export_Container_Rec* container);
int Match_Export_Param_Key(const void* object, const void* key);
void Print_Export_Lookup_Error(int type, int id);

// Accessors of the object's coordinate system and values.
// axes: origin x, y, z, then the matrix by rows whose columns are the local axes; defaults 0
// and the unit matrix. Type 3: origin at doubles 1 to 3, matrix 4 to 12, φ at 13 (mode 2: the
// unit matrix turned by φ, mode 1: the stored matrix turned by φ); type 4: doubles 0 to 11.
// transpose 1: the matrix transposed (rows are then the local axes).
int Get_Export_Object_Axes(const Export_Object_Rec* object, double* axes, int mode, int transpose);
// The object's own values, for an object with a body whose type is type.
int Get_Export_Object_Int(const Export_Object_Rec* object, int type, int i);
double Get_Export_Object_Double(const Export_Object_Rec* object, int type, int i);
const char* Get_Export_Object_String(const Export_Object_Rec* object, int type, int i);
int Get_Export_Axes_Object_Int2(const Export_Object_Rec* object);
// 1 for a member: an object of type 3 and kind 1.
int Is_Member_Export_Object(const Export_Object_Rec* object);

struct Export_Member_Extra_Rec {
  int items[5];
  double values[8];
  const char* text;  // points into the body
};
int Get_Export_Member_Extra(const Export_Object_Rec* object, Export_Member_Extra_Rec* extra);
int Set_Export_Member_Extra(Export_Object_Rec* object, const Export_Member_Extra_Rec* extra);
