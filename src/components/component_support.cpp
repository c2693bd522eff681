#include "components/component_support.h"

#include <cstdarg>

#include "components/component_table.h"
#include "elements/partial_factors.h"
#include "foundation/note_list.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"
#include "platform/message_box.h"

const char* Gk_Factor_Tag(int genormt) { return genormt ? "  (genormt)" : "  (benutzerdefiniert)"; }

double Gk_Annex_Factor(int index) {
  double f[NA_Factor_Count] = {};
  Get_NA_Partial_Factors(0, f);
  return index >= 0 && index < NA_Factor_Count ? f[index] : 0.0;
}

void Gk_Write(FILE* file, int* failed, const char* format, ...) {
  if (!file) {
    *failed = 1;
    return;
  }
  va_list args;
  va_start(args, format);
  if (vfprintf(file, format, args) < 0) *failed = 1;
  va_end(args);
}

int Gk_Read_Int(FILE* file, std::int32_t* value) {
  int v = 0;
  if (!file || fscanf(file, "%d", &v) != 1) return 1;
  *value = v;
  return 0;
}

int Gk_Read_Double(FILE* file, double* value) {
  double v = 0.0;
  if (!file || fscanf(file, "%lf", &v) != 1) return 1;
  *value = v;
  return 0;
}

int Gk_Read_Version(FILE* file, int own_version, int* version) {
  std::int32_t v = 0;
  if (Gk_Read_Int(file, &v)) return 1;
  if (!Check_Record_Version(v, own_version, 0)) return 1;
  *version = v;
  return 0;
}

namespace {

// A hostile file with many rows cannot grow the causes without bound.
Note_List& Refusals() {
  static Note_List notes(16);
  return notes;
}

void Add_Refusal(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Add_Refusal(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Refusals().Add(format, args);
  va_end(args);
}

}  // namespace

int Gk_Fail_Line(FILE* list, int popup, const std::string& list_text, const std::string& popup_text) {
  if (list) Print_List_Text(list, "%s%s\n", Line_Prefix, list_text.c_str());
  if (popup) PrintMessage("%s", popup_text.c_str());
  Note_Component_Refusal(popup_text);
  return 1;
}

void Note_Component_Refusal(const std::string& cause) {
  if (cause.empty()) return;
  // One line on the results page: a popup's line breaks become spaces.
  std::string line = cause;
  for (char& c : line)
    if (c == '\n') c = ' ';
  Add_Refusal("%s", line.c_str());
}

void Clear_Component_Refusals() { Refusals().Clear(); }

int Count_Component_Refusals() { return Refusals().Count(); }

const char* Get_Component_Refusal(int index) { return Refusals().Get(index); }
