// The text format of a general section (every element with its header, references by internal
// number) and a readable listing for diagnosis. The caller opens and closes the streams.
#pragma once

#include <cstdio>

#include "general_section/xmasque_section.h"

// Law flags word in the text: the kind word, a parameter count follows, a partner follows.
inline constexpr int Xmasque_Text_Count_Follows = 0x400000;
inline constexpr int Xmasque_Text_Partner_Follows = 0x800000;
inline constexpr int Xmasque_Text_Max_Key = 20;
inline constexpr int Xmasque_Text_Max_Name = 99;

int Write_Xmasque_Section(FILE* stream, const Xmasque_Section_Rec* section);
int Write_Xmasque_Element_Header(FILE* stream, const Xmasque_Element_Header* header);
int Write_Xmasque_Node(FILE* stream, const Xmasque_Node_Rec* node);
int Write_Xmasque_Edge(FILE* stream, const Xmasque_Edge_Rec* edge);
int Write_Xmasque_Law(FILE* stream, const Xmasque_Law_Rec* law);
int Write_Xmasque_Group(FILE* stream, const Xmasque_Group_Rec* group);

// A new section, or null; a partly read section is freed.
Xmasque_Section_Rec* Read_Xmasque_Section(FILE* stream);
int Read_Xmasque_Element_Header(FILE* stream, const Xmasque_Element_Type* expected, Xmasque_Element_Header* out);
Xmasque_Node_Rec* Read_Xmasque_Node(FILE* stream, Xmasque_Section_Rec* section);
Xmasque_Edge_Rec* Read_Xmasque_Edge(FILE* stream, Xmasque_Section_Rec* section);
Xmasque_Law_Rec* Read_Xmasque_Law(FILE* stream, Xmasque_Section_Rec* section);
Xmasque_Group_Rec* Read_Xmasque_Group(FILE* stream, Xmasque_Section_Rec* section);

void Print_Xmasque_Section(FILE* stream, const Xmasque_Section_Rec* section);
void Print_Xmasque_Element_Header(FILE* stream, const Xmasque_Element_Header* header);
void Print_Xmasque_Node(FILE* stream, const Xmasque_Node_Rec* node);
void Print_Xmasque_Edge(FILE* stream, const Xmasque_Edge_Rec* edge);
void Print_Xmasque_Law(FILE* stream, const Xmasque_Law_Rec* law);
void Print_Xmasque_Group(FILE* stream, const Xmasque_Group_Rec* group);
