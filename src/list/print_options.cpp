#include "list/print_options.h"

#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "environment/out_of_memory.h"
#include "list/wrapped_list_text.h"
#include "foundation/code_page.h"
#include "foundation/record_fields.h"
#include "list/list_stream.h"
#include "foundation/record_version.h"
#include "platform/kwq_identity.h"

namespace {
constexpr int Print_Options_Version = 7;
}

void Free_Print_Options(Print_Options_Rec* record) {
  if (record == nullptr) return;
  Free_Memory(__FILE__, __LINE__, "null", record->preface);
  record->preface = nullptr;
}

void Set_Print_Options_Defaults(Print_Options_Rec* record) {
  if (record == nullptr) return;
  Free_Print_Options(record);
  *record = Print_Options_Rec{};
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (application != 150 && application != 152 && application != 162) record->results_level = 3;
  if (application == 157 || application == 170) record->application_flag = 1;
}

void Copy_Print_Options(const Print_Options_Rec* source, Print_Options_Rec* destination) {
  if (source == nullptr || destination == nullptr || source == destination) return;
  Set_Print_Options_Defaults(destination);
  char* preface = nullptr;
  if (source->preface != nullptr && source->preface[0] != '\0') {
    preface = Dup_String_Memory(__FILE__, __LINE__, "null", source->preface);
    if (preface == nullptr) Abort_Out_Of_Memory();
  }
  *destination = *source;
  destination->preface = preface;
}

int Write_Print_Options(FILE* file, const Print_Options_Rec* r) {
  if (file == nullptr || r == nullptr) return 1;
  if (std::fprintf(file, " %d\n", Print_Options_Version) < 0) return 1;
  if (std::fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", r->graphic, r->additional_info,
                   r->safety_factors, r->input_parameters, r->results_level, r->scale, r->annex_parameters,
                   r->rules, r->design_values, r->intermediate_results, r->sketches, r->detail_load_case,
                   r->numbering_off, r->application_flag, r->tolerance) < 0)
    return 1;
  const std::size_t length = r->preface ? std::strlen(r->preface) : 0;
  if (std::fprintf(file, " %d", static_cast<int>(length)) < 0) return 1;
  if (length != 0) {
    // The blanks are coded as '~' in a copy, so the record's text stays as it is.
    std::string coded = r->preface;
    for (char& c : coded)
      if (c == ' ') c = '~';
    if (std::fprintf(file, " %s", coded.c_str()) < 0) return 1;
  }
  return std::fprintf(file, "\n") < 0 ? 1 : 0;
}

int Read_Print_Options(FILE* file, Print_Options_Rec* r) {
  if (file == nullptr || r == nullptr) return 1;
  int version = 0;
  if (!Scan_Values(file, &version)) return 1;
  if (!Check_Record_Version(version, Print_Options_Version, 0)) return 1;
  if (!Scan_Values(file, &r->graphic, &r->additional_info, &r->safety_factors, &r->input_parameters, &r->results_level,
                   &r->scale, &r->annex_parameters, &r->rules, &r->design_values))
    return 1;
  if (version >= 1 && !Scan_Values(file, &r->intermediate_results)) return 1;
  if (version >= 2 && !Scan_Values(file, &r->sketches)) return 1;
  if (version >= 3 && !Scan_Values(file, &r->detail_load_case)) return 1;
  if (version >= 4 && !Scan_Values(file, &r->numbering_off)) return 1;
  if (version >= 6 && !Scan_Values(file, &r->application_flag)) return 1;
  if (version >= 7 && !Scan_Values(file, &r->tolerance)) return 1;
  if (version < 5) return 0;
  int length = 0;
  if (!Scan_Values(file, &length)) return 1;
  if (length <= 0) return 0;
  char separator = 0;
  if (std::fscanf(file, "%c", &separator) != 1) return 1;
  // Read character by character so that a stored length larger than the file is a short
  // read, not a large allocation.
  std::string text;
  for (int i = 0; i < length; ++i) {
    const int c = std::fgetc(file);
    if (c == EOF) return 1;
    text.push_back(static_cast<char>(c));
  }
  char* preface = static_cast<char*>(Alloc_Memory(__FILE__, __LINE__, "null", text.size() + 1));
  if (preface == nullptr) Abort_Out_Of_Memory();
  for (std::size_t i = 0; i < text.size(); ++i) preface[i] = text[i] == '~' ? ' ' : text[i];
  preface[text.size()] = '\0';
  Free_Print_Options(r);
  r->preface = preface;
  return 0;
}

double Clamp_Tolerance_Percent(double value) {
  if (value < 0.0) return 0.0;
  if (value > 10.0) return 10.0;
  return value;
}

void Print_Preface_Text(FILE* stream, const char* text) {
  if (stream == nullptr || text == nullptr || text[0] == '\0') return;
  Print_List_Text(stream, "╬HVorbemerkungen\n"_cp);
  Print_Wrapped_Text(stream, text);
  Add_List_Paragraph_Space(0.3);
}
