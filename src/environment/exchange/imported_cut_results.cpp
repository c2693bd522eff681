/*
 * Runs an external tool on a chosen component's exchange file, parses the answer and keeps it in
 * one process-wide Table that the getters read. An import first drops the old results and clears
 * Table.ok, then chooses the component, runs the tool and parses; ok becomes 1 only once the
 * required part has been read completely. The getters for results, objects and counts test ok and
 * their index. Text and object pointers they return point to data held by Table, so a later import
 * or a free can end them.
 */
#include "environment/exchange/imported_cut_results.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "environment/component_selection.h"
#include "environment/export_objects.h"
#include "environment/guillemet_text.h"
#include "foundation/component_files.h"
#include "environment/tool_launch.h"
#include "foundation/environment_io.h"
#include "platform/kwq_environment.h"
#include "platform/message_box.h"
#include "platform/native_path.h"

namespace {

// Upper limit for n in the multi-cut import; a larger n is refused before a component is chosen or
// the tool started.
constexpr int Max_Cuts = 10;

struct Imported_Cut_Result_Rec {
  int id = 0;
  float value = 0.0f;
  std::vector<float> values;
  std::string text[2];
  std::string info[5];
  bool has_text[2] = {};
  bool has_info[5] = {};
};

// The objects are owned and released through Free_Objects. The pointer remembered is only borrowed
// and survives Free_Imported_Cut_Results, so a later reimport can still offer the last component.
struct Imported_Cut_Table {
  int ok = 0;
  int values_per_result = 0;
  std::vector<Imported_Cut_Result_Rec> results;
  std::vector<Export_Object_Rec*> objects;
  std::vector<int> counts;
  Component_Selection_Rec* remembered = nullptr;
} Table;

bool In_Range(int index) { return Table.ok == 1 && index >= 0 && index < static_cast<int>(Table.results.size()); }

void Free_Objects() {
  for (Export_Object_Rec* o : Table.objects) Free_Export_Object(o);
  Table.objects.clear();
}

// The component: the given one, or the one of the last import when the user says so, else a
// new selection.
Component_Selection_Rec* Choose_Component(Component_Selection_Rec* selection) {
  // The pointer itself is remembered, not a copy, so the caller's record must stay valid for later
  // reimports and for Get_Selected_Exchange_Base.
  if (selection != nullptr) {
    Table.remembered = selection;
    return selection;
  }
  if (Table.remembered != nullptr) {
    Init_Message();
    Fill_Message("Gleiches Bauteil");
    char line[64];
    std::snprintf(line, sizeof line, "(%s)", Table.remembered->name);
    Fill_Message(line);
    Fill_Message("wie zuvor?");
    if (Answer_is_Yes(1)) return Table.remembered;
  }
  Component_Selection_Rec* chosen = Select_Component_with_Morbanx(3);
  if (chosen != nullptr) Table.remembered = chosen;
  return chosen;
}

// Runs the tool on the component's exchange file and opens its answer; null on failure.
FILE* Run_Tool(Component_Selection_Rec* selection, int p1, int p2, int p3, int p4, int n, const char* const* names) {
  const char* temp = KWQGetEnv("TEMP");
  if (temp == nullptr || temp[0] == '\0') return nullptr;
  char exchange[300];
  bool extracted = false;
  if (selection->in_archive != 0) {
    // The exchange file is the archive's member "AAAA.EX2", unpacked into TEMP for the tool's
    // run; when it cannot be unpacked the tool is not started with a path nothing has set.
    if (Extract_From_Archive(selection->archive_path, "AAAA.EX2", temp) != 0) return nullptr;
    char built[300];
    std::snprintf(built, sizeof built, "%s\\AAAA.EX2", temp);
    std::snprintf(exchange, sizeof exchange, "%s", Native_Path(built).c_str());
    extracted = true;
  } else {
    std::snprintf(exchange, sizeof exchange, "%s.EX2", selection->exchange_base);
  }
  const int ran = Run_Vortalex_and_Wait(exchange, p1, p2, p3, p4, n, names);
  // The unpacked file is removed before ran is tested, so that a failed run does not leave it in
  // TEMP.
  if (extracted) std::remove(exchange);
  if (ran == 0) return nullptr;
  char answer[300];
  std::snprintf(answer, sizeof answer, "%s\\Vortalex.res", temp);
  return Open_Regular_File_For_Reading(Native_Path(answer).c_str());
}

// One result: m floats, id and value, two texts.
bool Read_Result(FILE* f, int m, Imported_Cut_Result_Rec* r) {
  // The m values come first and carry no count of their own, so m must match the file; otherwise
  // id, value and texts would be read from the wrong place.
  r->values.assign(static_cast<std::size_t>(m), 0.0f);
  for (float& v : r->values)
    if (std::fscanf(f, "%f", &v) != 1) return false;
  if (std::fscanf(f, "%d%f", &r->id, &r->value) != 2) return false;
  for (int k = 0; k < 2; ++k) {
    char text[256];
    const int n = Read_Guillemet_String(f, text, sizeof text);
    if (n < 0) return false;
    // An empty text is no failure: its flag stays false and the getter answers null.
    r->has_text[k] = n > 0;
    if (n > 0) r->text[k] = text;
  }
  return true;
}

}  // namespace

// Leaves ok, objects and counts as they are; with the results empty, In_Range refuses every index.
void Release_Imported_Cut_Records() { Table.results.clear(); }

void Free_Imported_Cut_Results() {
  Release_Imported_Cut_Records();
  Free_Objects();
  Table.counts.clear();
  Table.values_per_result = 0;
  Table.ok = 0;
}

int Import_BeamCutMultiResults0(Component_Selection_Rec* selection, int p1, int p2, int p3, int p4, int n,
                                const char* const* names) {
  // The old results go before the first step that can fail, so after a failed import the getters
  // cannot hand out values of an earlier one.
  Release_Imported_Cut_Records();
  Table.ok = 0;
  if (n > Max_Cuts) {
    std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    return 0;
  }
  const char* temp = KWQGetEnv("TEMP");
  if (temp == nullptr || temp[0] == '\0') return 0;
  Component_Selection_Rec* chosen = Choose_Component(selection);
  if (chosen == nullptr) return 0;
  FILE* f = Run_Tool(chosen, p1, p2, p3, p4, n, names);
  if (f == nullptr) return 0;
  int cuts = 0;
  // The answer must repeat the number of cuts asked for: with n = 3, a MULTICUT line giving 2 is
  // refused, because the objects, the counts and the values per result below are all sized by n.
  bool ok = n > 0 && Seek_Keyword_Line(f, "MULTICUT", 1) == 1 && std::fscanf(f, "%d", &cuts) == 1 && cuts == n;
  if (ok) {
    Free_Objects();
    for (int k = 0; k < n && ok; ++k) {
      // Objects read before a failure stay in the table, hidden by ok = 0, until the next
      // Free_Objects.
      Export_Object_Rec* o = Read_Export_Object(f);
      ok = o != nullptr;
      if (ok) Table.objects.push_back(o);
    }
  }
  long total = 0;
  if (ok) ok = Seek_Keyword_Line(f, "RESULTS", 1) == 1;
  if (ok) {
    Table.counts.assign(static_cast<std::size_t>(n), 0);
    for (int& q : Table.counts) {
      // Once a count has failed, ok stops further reads and the remaining entries keep their 0.
      ok = ok && std::fscanf(f, "%d", &q) == 1 && q >= 0;
      total += q;
    }
    // A count beyond what the tool may deliver is a damaged answer.
    ok = ok && total > 0 && total <= 1000000;
  }
  if (ok) {
    // Each result carries six values for each cut: n = 2 with the counts 4 and 3 gives 7 results
    // of 12 floats.
    Table.values_per_result = 6 * n;
    Table.results.resize(static_cast<std::size_t>(total));
    for (Imported_Cut_Result_Rec& r : Table.results)
      if (!(ok = Read_Result(f, Table.values_per_result, &r))) break;
  }
  std::fclose(f);
  if (!ok) return 0;
  Table.ok = 1;
  return static_cast<int>(total);
}

int Import_BeamCutResults(Component_Selection_Rec* selection, int p1, int p2, int p3, int p4) {
  Release_Imported_Cut_Records();
  Table.ok = 0;
  const char* temp = KWQGetEnv("TEMP");
  if (temp == nullptr || temp[0] == '\0') return 0;
  Component_Selection_Rec* chosen = Choose_Component(selection);
  if (chosen == nullptr) return 0;
  FILE* f = Run_Tool(chosen, p1, p2, p3, p4, 0, nullptr);
  if (f == nullptr) return 0;
  int version = 0, count = 0, m = 0;
  // The version must be present, but its value is not used. Both sizes are checked before the
  // table is resized, so a damaged answer cannot ask for an arbitrary amount of memory.
  bool ok = std::fscanf(f, " V:%d", &version) == 1 && std::fscanf(f, "%d%d", &count, &m) == 2 && count > 0 &&
            m > 0 && count <= 1000000 && m <= 1000;
  if (ok) {
    Table.values_per_result = m;
    Table.results.resize(static_cast<std::size_t>(count));
    for (Imported_Cut_Result_Rec& r : Table.results)
      if (!(ok = Read_Result(f, m, &r))) break;
  }
  if (!ok) {
    std::fclose(f);
    return 0;
  }
  // From here on the import counts as successful: the information block is optional, and a missing
  // or incomplete one does not change the return value.
  Table.ok = 1;
  int info_count = 0;
  char word[8];
  if (std::fscanf(f, "%d %7s", &info_count, word) == 2 && std::strcmp(word, "Info") == 0 && info_count == count) {
    bool more = true;
    for (Imported_Cut_Result_Rec& r : Table.results) {
      for (int k = 0; k < 5 && more; ++k) {
        char text[256];
        const int n = Read_Guillemet_String(f, text, sizeof text);
        // A failed read ends both loops; the texts not reached keep has_info false, while those
        // already stored remain available.
        if (n < 0) more = false;
        else if (n > 0) {
          r.has_info[k] = true;
          r.info[k] = text;
        }
      }
      if (!more) break;
    }
  }
  std::fclose(f);
  return count;
}

int Reimport_BeamCutMultiResults(int p1, int p2, int p3, int p4, int n, const char* const* names) {
  // The null selection makes Choose_Component offer the remembered component first and start a new
  // selection only when there is none or the user declines.
  return Import_BeamCutMultiResults0(nullptr, p1, p2, p3, p4, n, names);
}
int Reimport_BeamCutResults(int p1, int p2, int p3, int p4) {
  return Import_BeamCutResults(nullptr, p1, p2, p3, p4);
}

int Get_Imported_Cut_Values(int index, float* out) {
  if (!In_Range(index) || out == nullptr) return 0;
  const auto& v = Table.results[static_cast<std::size_t>(index)].values;
  // The caller's array needs room for as many floats as Get_Imported_Values_Per_Result answers.
  std::memcpy(out, v.data(), v.size() * sizeof(float));
  return 1;
}
int Get_Imported_Cut_Id(int index) { return In_Range(index) ? Table.results[static_cast<std::size_t>(index)].id : 0; }
double Get_Imported_Cut_Value(int index) {
  return In_Range(index) ? static_cast<double>(Table.results[static_cast<std::size_t>(index)].value) : 0.0;
}
const char* Get_Imported_Cut_Text1(int index) {
  if (!In_Range(index)) return nullptr;
  const auto& r = Table.results[static_cast<std::size_t>(index)];
  return r.has_text[0] ? r.text[0].c_str() : nullptr;
}
const char* Get_Imported_Cut_Text2(int index) {
  if (!In_Range(index)) return nullptr;
  const auto& r = Table.results[static_cast<std::size_t>(index)];
  return r.has_text[1] ? r.text[1].c_str() : nullptr;
}
const char* Get_Imported_Cut_Info(int index) {
  if (!In_Range(index)) return nullptr;
  const auto& r = Table.results[static_cast<std::size_t>(index)];
  // Of the five texts stored per result, only the first is handed out.
  return r.has_info[0] ? r.info[0].c_str() : nullptr;
}
Export_Object_Rec* Get_Imported_Cut_Object(int index) {
  // The index counts cuts here, not results, hence the separate range test.
  if (Table.ok != 1 || index < 0 || index >= static_cast<int>(Table.objects.size())) return nullptr;
  return Table.objects[static_cast<std::size_t>(index)];
}
int Get_Imported_Cut_Result_Count(int index) {
  if (Table.ok != 1 || index < 0 || index >= static_cast<int>(Table.counts.size())) return 0;
  // Also indexed by cut; after a multi-cut import the counts add up to the number it returned.
  return Table.counts[static_cast<std::size_t>(index)];
}
int Get_Imported_Values_Per_Result() { return Table.ok == 1 ? Table.values_per_result : 0; }
const char* Get_Selected_Exchange_Base() {
  // Independent of ok, so it still answers after a failed import.
  return Table.remembered != nullptr ? Table.remembered->exchange_base : nullptr;
}
