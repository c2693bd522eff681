// The standard result lines of the verification list, built of the verdict marks.
#pragma once

#include <cstdio>

// Standard result lines; each writes through Print_List_Text, and nothing (result 0) without
// a stream. A missing reference, detail or label counts as empty.
int Print_Check_Not_Possible_Line(FILE* stream, const char* reference);
int Print_Calculation_Error_Line(FILE* stream, const char* detail);
int Print_Data_Check_Error_Line(FILE* stream, const char* detail);
int Print_Failure_Line(FILE* stream, const char* message);
int Print_Ok_Line(FILE* stream, const char* text);
// Only while EC3_1_8_Note_Pending is set (no line feed); clears the flag.
int Print_EC3_1_8_Condition_Note(FILE* stream);
int Print_Not_Calculated_Line(FILE* stream, const char* label);
int Print_Warning_Line(FILE* stream, const char* message);
// A weld that must carry a force but has no throat: "wirksame Nahtdicke = 0  ⇒  Spannungen
// nicht ermittelbar" with the failure mark.
int Print_Zero_Throat_Line(FILE* stream);
