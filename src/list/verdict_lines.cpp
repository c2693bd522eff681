#include "list/verdict_lines.h"

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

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
    const char* words = Get_EC3_1_8_Condition_Words();
    Print_List_Text(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s%s%s", Line_Prefix,
                    Get_Violet_Colour_Tag(), words[0] != '\0' ? ": " : "", words, Get_Colour_Reset_Tag());
    Clear_EC3_1_8_Note();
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

int Print_Zero_Throat_Line(FILE* stream) {
  if (stream == nullptr) return 0;
  Print_List_Text(stream, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n"_cp, Line_Prefix,
                  Get_Failure_Mark());
  return 0;
}
