#include "foundation/verdict_marks.h"

#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"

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
