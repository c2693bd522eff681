#include "foundation/verdict_marks.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"

const char* const Line_Prefix = "";
const char* const Mult_Dot_Markup = "╬/.╬r"_cp;
const char* const Index_Letter_S = "s";
const char* const Index_Letter_P = "p";
int EC3_1_8_Note_Pending = 0;

namespace {
char condition_words[720] = "";
long condition_count = 0;
}  // namespace

void Note_EC3_1_8_Condition(const char* format, ...) {
  if (!EC3_1_8_Note_Pending) condition_words[0] = '\0';
  EC3_1_8_Note_Pending = 1;
  ++condition_count;
  char words[161];
  va_list args;
  va_start(args, format);
  std::vsnprintf(words, sizeof words, format, args);
  va_end(args);
  if (words[0] == '\0' || std::strstr(condition_words, words) != nullptr) return;
  const std::size_t used = std::strlen(condition_words);
  if (used + std::strlen(words) + 3 >= sizeof condition_words) return;  // the first ones stand
  std::snprintf(condition_words + used, sizeof condition_words - used, "%s%s", used > 0 ? "; " : "", words);
}

const char* Get_EC3_1_8_Condition_Words() { return EC3_1_8_Note_Pending ? condition_words : ""; }

void Clear_EC3_1_8_Note() {
  EC3_1_8_Note_Pending = 0;
  condition_words[0] = '\0';
}

long Count_EC3_1_8_Conditions() { return condition_count; }

namespace {

int mark_suppression = 0;

// A buffer holds a text argument of up to 200 characters with its tags.
constexpr std::size_t Mark_Size = 320;

// The colour tags and the marks built of them are fixed texts: written out here once, not
// formatted again on every verdict line.
#define JX_GREY_TAG "╬{C 1 110 110 110}"
#define JX_VIOLET_TAG "╬{C 1 165 75 165}"
#define JX_BLUE_TAG "╬{C 1 40 140 255}"
#define JX_RED_TAG "╬{C 1 230 0 0}"
#define JX_RESET_TAG "╬{C 768}"

const char* Checked_Mark(const char* mark) { return mark_suppression ? "" : mark; }

}  // namespace

void Set_Mark_Suppression(int on) { mark_suppression = on; }

const char* Get_Grey_Colour_Tag() { return JX_GREY_TAG ""_cp; }
const char* Get_Violet_Colour_Tag() { return JX_VIOLET_TAG ""_cp; }
const char* Get_Blue_Colour_Tag() { return JX_BLUE_TAG ""_cp; }
const char* Get_Red_Colour_Tag() { return JX_RED_TAG ""_cp; }
const char* Get_Colour_Reset_Tag() { return JX_RESET_TAG ""_cp; }

const char* Get_Ok_Mark() { return Checked_Mark(JX_BLUE_TAG "╬Hok" JX_RESET_TAG ""_cp); }
const char* Get_Not_Ok_Mark() { return Checked_Mark(JX_RED_TAG "╬Hnicht ok !!" JX_RESET_TAG ""_cp); }
const char* Get_EC3_Condition_Mark() { return Checked_Mark(JX_VIOLET_TAG "EC 3-Bedingung !!" JX_RESET_TAG ""_cp); }
const char* Get_Failure_Mark() { return Checked_Mark(JX_RED_TAG "╬H!!" JX_RESET_TAG ""_cp); }
const char* Get_Warning_Mark() { return Checked_Mark(JX_VIOLET_TAG "╬H!!" JX_RESET_TAG ""_cp); }
const char* Get_Verified_Text() { return JX_BLUE_TAG "Nachweis erbracht" JX_RESET_TAG ""_cp; }
const char* Get_Not_Verified_Text() { return JX_RED_TAG "Tragfähigkeit nicht gewährleistet !!" JX_RESET_TAG ""_cp; }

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
