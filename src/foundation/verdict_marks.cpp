#include "foundation/verdict_marks.h"

#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "list/list_stream.h"

const char* const Line_Prefix = "";
const char* const Mult_Dot_Markup = "╬/.╬r"_cp;
const char* const Index_Letter_S = "s";
const char* const Index_Letter_P = "p";
int EC3_1_8_Note_Pending = 0;

namespace {

int mark_suppression = 0;

// A buffer holds a text argument of up to 200 characters with its tags.
constexpr std::size_t Mark_Size = 320;

const char* Tag(char (&buf)[40], const char* format, int mode) {
  std::snprintf(buf, sizeof buf, format, mode);
  return buf;
}

const char* Mark(char (&buf)[Mark_Size], const char* open_tag, const char* text, bool checked) {
  if (checked && mark_suppression) return "";
  std::snprintf(buf, sizeof buf, "%s%s%s", open_tag, text, Get_Colour_Reset_Tag());
  return buf;
}

}  // namespace

void Set_Mark_Suppression(int on) { mark_suppression = on; }

const char* Get_Grey_Colour_Tag() {
  static char buf[40];
  return Tag(buf, "╬{C %d 110 110 110}"_cp, 1);
}

const char* Get_Violet_Colour_Tag() {
  static char buf[40];
  return Tag(buf, "╬{C %d 165 75 165}"_cp, 1);
}

const char* Get_Blue_Colour_Tag() {
  static char buf[40];
  return Tag(buf, "╬{C %d 40 140 255}"_cp, 1);
}

const char* Get_Red_Colour_Tag() {
  static char buf[40];
  return Tag(buf, "╬{C %d 230 0 0}"_cp, 1);
}

const char* Get_Colour_Reset_Tag() {
  static char buf[40];
  return Tag(buf, "╬{C %d}"_cp, 768);
}

const char* Get_Ok_Mark() {
  static char buf[Mark_Size];
  return Mark(buf, Get_Blue_Colour_Tag(), "╬Hok"_cp, true);
}

const char* Get_Not_Ok_Mark() {
  static char buf[Mark_Size];
  return Mark(buf, Get_Red_Colour_Tag(), "╬Hnicht ok !!"_cp, true);
}

const char* Get_EC3_Condition_Mark() {
  static char buf[Mark_Size];
  return Mark(buf, Get_Violet_Colour_Tag(), "EC 3-Bedingung !!", true);
}

const char* Get_Failure_Mark() {
  static char buf[Mark_Size];
  return Mark(buf, Get_Red_Colour_Tag(), "╬H!!"_cp, true);
}

const char* Get_Warning_Mark() {
  static char buf[Mark_Size];
  return Mark(buf, Get_Violet_Colour_Tag(), "╬H!!"_cp, true);
}

const char* Get_Verified_Text() {
  static char buf[Mark_Size];
  std::snprintf(buf, sizeof buf, "%sNachweis erbracht%s", Get_Blue_Colour_Tag(), Get_Colour_Reset_Tag());
  return buf;
}

const char* Get_Not_Verified_Text() {
  static char buf[Mark_Size];
  std::snprintf(buf, sizeof buf, "%sTragfähigkeit nicht gewährleistet !!%s"_cp, Get_Red_Colour_Tag(),
                Get_Colour_Reset_Tag());
  return buf;
}

const char* Get_Failure_Text(const char* text) {
  static char buf[Mark_Size];
  if (text == nullptr) text = "";
  if (std::strlen(text) > 200) return Get_Not_Ok_Mark();
  std::snprintf(buf, sizeof buf, "%s╬H%s !!%s"_cp, Get_Red_Colour_Tag(), text, Get_Colour_Reset_Tag());
  return buf;
}

const char* Get_Warning_Text(const char* text) {
  static char buf[Mark_Size];
  if (text == nullptr) text = "";
  if (std::strlen(text) > 200) return Get_Not_Ok_Mark();
  std::snprintf(buf, sizeof buf, "%s%s%s", Get_Violet_Colour_Tag(), text, Get_Colour_Reset_Tag());
  return buf;
}

const char* Get_Grey_Text(const char* text) {
  static char buf[Mark_Size];
  if (text == nullptr) text = "";
  if (std::strlen(text) > 200) return Get_Not_Ok_Mark();
  std::snprintf(buf, sizeof buf, "%s%s%s", Get_Grey_Colour_Tag(), text, Get_Colour_Reset_Tag());
  return buf;
}

const char* Get_Relation_Symbol_Max(double a, double b) {
  static char buf[Mark_Size];
  if (a < b - 0.001) return "<";
  if (a <= b + 0.001) return "=";
  std::snprintf(buf, sizeof buf, "%s╬H>╬r%s"_cp, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
  return buf;
}

const char* Get_Relation_Symbol_Min(double a, double b) {
  static char buf[Mark_Size];
  if (a > b + 0.001) return ">";
  if (a >= b - 0.001) return "=";
  std::snprintf(buf, sizeof buf, "%s╬H<╬r%s"_cp, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
  return buf;
}

void Get_Default_Pair_18_24(int, double* a, double* b) {
  if (a != nullptr) *a = 18.0;
  if (b != nullptr) *b = 24.0;
}

namespace {

const char* Or_Empty(const char* s) { return s != nullptr ? s : ""; }

int Print_Error_Line(FILE* stream, const char* head, const char* detail) {
  if (stream == nullptr) return 0;
  Print_List_Text(stream, "%s╬H%s%s"_cp, Line_Prefix, Get_Red_Colour_Tag(), head);
  if (Or_Empty(detail)[0] != '\0') Print_List_Text(stream, " %s", detail);
  Print_List_Text(stream, "%s %s\n", Get_Colour_Reset_Tag(), Get_Failure_Mark());
  return 0;
}

}  // namespace

int Print_Check_Not_Possible_Line(FILE* stream, const char* reference) {
  if (stream == nullptr) return 0;
  Print_List_Text(stream, "%s╬HDer Nachweis konnte nicht erbracht werden"_cp, Line_Prefix);
  if (Or_Empty(reference)[0] != '\0') Print_List_Text(stream, ", s. %s", reference);
  Print_List_Text(stream, " %s\n", Get_Failure_Mark());
  return 0;
}

int Print_Calculation_Error_Line(FILE* stream, const char* detail) {
  return Print_Error_Line(stream, "Fehler bei der Berechnung", detail);
}

int Print_Data_Check_Error_Line(FILE* stream, const char* detail) {
  return Print_Error_Line(stream, "Fehler beim Datencheck", detail);
}

int Print_Failure_Line(FILE* stream, const char* message) {
  if (stream == nullptr) return 0;
  Print_List_Text(stream, "%s%s%s%s", Line_Prefix, Get_Red_Colour_Tag(), Or_Empty(message),
                  Get_Colour_Reset_Tag());
  Print_List_Text(stream, " %s\n", Get_Failure_Mark());
  return 0;
}

int Print_Ok_Line(FILE* stream, const char* text) {
  if (stream == nullptr) return 0;
  Print_List_Text(stream, "%s%s  %s\n", Line_Prefix, Or_Empty(text), Get_Ok_Mark());
  return 0;
}

int Print_EC3_1_8_Condition_Note(FILE* stream) {
  if (stream == nullptr) return 0;
  if (EC3_1_8_Note_Pending) {
    Print_List_Text(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s", Line_Prefix,
                    Get_Violet_Colour_Tag(), Get_Colour_Reset_Tag());
    EC3_1_8_Note_Pending = 0;
  }
  return 0;
}

int Print_Not_Calculated_Line(FILE* stream, const char* label) {
  if (stream == nullptr) return 0;
  Print_List_Text(stream, "%s", Line_Prefix);
  if (Or_Empty(label)[0] != '\0') Print_List_Text(stream, "%s: ", label);
  Print_List_Text(stream, "Berechnung nicht durchgeführt %s\n"_cp, Get_Warning_Mark());
  return 0;
}

int Print_Warning_Line(FILE* stream, const char* message) {
  if (stream == nullptr) return 0;
  Print_List_Text(stream, "%s%s%s !%s\n", Line_Prefix, Get_Violet_Colour_Tag(), Or_Empty(message),
                  Get_Colour_Reset_Tag());
  return 0;
}
