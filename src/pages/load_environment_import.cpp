#include "pages/load_environment_import.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "environment/component_selection.h"
#include "environment/export_objects.h"
#include "environment/exchange/imported_cut_results.h"
#include "environment/exchange/joint_system.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/string_helpers.h"
#include "joint/joint_record.h"
#include "pages/load_tables.h"
#include "platform/kwq_clock.h"
#include "platform/message_box.h"
#include "sheetkit/end_dialogs.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

namespace {

constexpr int Max_Combinations = 10000;
constexpr double Pi = 3.14159265358979323846;

// The member transforms stay between imports; each import resizes them.
Member_Transform_Set_Rec* Member_Transforms = nullptr;

// One imported combination: N, M, V of b, b2, c1, c2 in kN and kNm, and its name.
struct Imported_Row {
  double values[12] = {};
  char name[48] = {};
};

void Line(int area, int x, int* y, const char* text, bool emphasised = false) {
  Add_View_Text(area, x, *y, text, emphasised ? UI_Font_Heading_2 : UI_Font_Text, UI_Black, 0);
  *y += 18;
}

void Close_Log(FILE** log) {
  Close_Force_Import_Info_File(*log);
  *log = nullptr;
}

void Log_Head(FILE* log, const Component_Selection_Rec* selection) {
  if (log == nullptr || selection == nullptr) return;
  std::fprintf(log, "KWQ-Export-Bauteil: %s", selection->name);
  std::fprintf(log, " (letzte Aktion: %s)", selection->last_action);
  std::fprintf(log, "\n");
}

void Log_Success(FILE* log) {
  if (log == nullptr) return;
  Local_Time_Rec t{};
  Platform_Local_Time(&t);
  std::fprintf(log, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", t.day, t.month, t.year % 100, t.hour,
               t.minute);
  std::fprintf(log, "----------------------\n");
}

// An answer that cannot be used ends the import without rows and says so.
void Refuse_Import(const char* why) {
  PrintMessage("%s\n%s", why, "Es wurden keine Lastkombinationen übernommen."_cp);
}

bool Finite(const double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

// Within 5° of 0° or 180°.
bool Near_Line(double angle) {
  const double degrees = std::fabs(angle) * 180.0 / Pi;
  return degrees <= 5.0 || degrees >= 175.0;
}

void Name_Row(Imported_Row* row, int number) {
  std::snprintf(row->name, sizeof row->name, "Import Lk %d", number);
}

// Writes the combinations into the active table: over empty leading rows first, then at its
// end.
void Fill_Rows(const std::vector<Imported_Row>& rows) {
  const int table = Load_Table_Ids.active;
  const int mode = Active_Load_Table_Mode();
  if (table < 0 || (mode != Load_Mode_Face_Statics && mode != Load_Mode_Node)) return;
  const Load_Table_Params_Rec params = Load_Import_Column_Flags.params;
  Load_Table_Row_Rec row;
  Make_Load_Table_Template_Row(&params, &row);
  Set_Input_Table_Template_Row(table, &row);
  auto* current = static_cast<Load_Table_Row_Rec*>(First_Input_Table_Row(table));
  for (const Imported_Row& r : rows) {
    Make_Load_Table_Template_Row(&params, &row);
    for (int k = 0; k < 12; ++k) row.values[k] = r.values[k];
    std::snprintf(row.name, sizeof row.name, "%.40s", r.name);
    Pad_With_Blanks(row.name, Load_Table_Name_Length + 1);
    bool empty = current != nullptr;
    for (int k = 0; current != nullptr && k < 12; ++k)
      if (std::fabs(current->values[k]) >= 0.01) empty = false;
    if (empty) {
      std::memcpy(current->name, row.name, sizeof row.name);
      for (int k = 0; k < 12; ++k) current->values[k] = row.values[k];
      current = static_cast<Load_Table_Row_Rec*>(Next_Input_Table_Row(table));
    } else {
      // Once a row with values is met, every further combination goes to the end.
      Append_Input_Table_Row(table, &row);
    }
  }
}

void Single_Cut_Import(const Environment_Import_Info_Rec& info) {
  FILE* log = Open_Force_Import_Info_File(0, 0);
  Environment_Import_Info_Rec data = info;
  if (Show_Query_Dialog(1, 320, 130, nullptr, &data, Show_Environment_Import_Info) != 1) {
    Close_Log(&log);
    return;
  }
  Component_Selection_Rec* selection = Select_Component_with_Morbanx(3);
  if (selection == nullptr) {
    Close_Log(&log);
    return;
  }
  const int count = Import_BeamCutResults(selection, Max_Combinations, 4117, 1, 58);
  if (count <= 0) {
    Free_Imported_Cut_Results();
    Close_Log(&log);
    return;
  }
  Log_Head(log, selection);
  if (log != nullptr) {
    if (const char* point = Get_Imported_Cut_Info(0)) std::fprintf(log, "Kontrollpunkt: %s\n", point);
  }
  const int per_result = Get_Imported_Values_Per_Result();
  std::vector<Imported_Row> rows;
  bool usable = count <= Max_Combinations && per_result >= 3;
  std::vector<float> values(static_cast<std::size_t>(per_result > 0 ? per_result : 1));
  for (int i = 0; usable && i < count; ++i) {
    double v[3] = {};
    usable = Get_Imported_Cut_Values(i, values.data()) == 1;
    for (int k = 0; usable && k < 3; ++k) v[k] = values[static_cast<std::size_t>(k)];
    usable = usable && Finite(v, 3);
    Imported_Row row;
    // The values come as N, V, M of the beam.
    row.values[0] = v[0];
    row.values[2] = v[1];
    row.values[1] = v[2];
    Name_Row(&row, i + 1);
    rows.push_back(row);
  }
  Free_Imported_Cut_Results();
  if (!usable) {
    Close_Log(&log);
    Refuse_Import("Die importierten Schnittgrößen sind nicht verwertbar."_cp);
    return;
  }
  Log_Success(log);
  Close_Log(&log);
  Fill_Rows(rows);
}

void Multi_Cut_Import(const Load_Cut_Plan_Rec& plan, const Environment_Import_Info_Rec& info, int left_side) {
  Environment_Import_Info_Rec data = info;
  const int height = info.single ? 130 : info.wide ? 290 : 230;
  if (Show_Query_Dialog(1, 320, height, nullptr, &data, Show_Environment_Import_Info) != 1) return;
  FILE* log = Open_Force_Import_Info_File(0, 0);
  const int n = plan.cuts;
  const char* labels[4];
  for (int k = 0; k < 4; ++k) labels[k] = plan.label[k];
  Component_Selection_Rec* selection = Select_Component_with_Morbanx(3);
  if (selection == nullptr) {
    Close_Log(&log);
    return;
  }
  const int count = Import_BeamCutMultiResults0(selection, Max_Combinations, 28735, 0, 58, n, labels);
  if (count <= 0) {
    Free_Imported_Cut_Results();
    Close_Log(&log);
    return;
  }
  Log_Head(log, selection);
  if (log != nullptr) std::fprintf(log, "Kontrollpunkte:\n");
  Export_Object_Rec* objects[4] = {};
  bool complete = true;
  for (int k = 0; k < n; ++k) {
    objects[k] = Get_Imported_Cut_Object(k);
    if (objects[k] == nullptr) {
      complete = false;
      continue;
    }
    if (const char* text = Get_Export_Object_Text(objects[k]); text != nullptr && log != nullptr)
      std::fprintf(log, "%s: %s\n", plan.label[k], text);
  }
  Joint_System_Rec system;
  double deviation = 0.0;
  if (!complete || Calc_Joint_System_From_Members(objects, n, 0, &system, &deviation) == 0) {
    Free_Imported_Cut_Results();
    Close_Log(&log);
    return;
  }
  if (!left_side) Turn_Joint_System_About_X(&system);
  if (Calc_Member_Transforms(&system, objects, plan.flag, n, 0, &Member_Transforms, nullptr, nullptr) == 0) {
    Free_Imported_Cut_Results();
    Close_Log(&log);
    return;
  }
  int check[3];
  Check_Import_Geometry(Member_Transforms, n, deviation, check);
  const int failures = 3 - check[0] - check[1] - check[2];
  if (failures > 0) Show_Query_Dialog(1, 470, 60 + 20 * failures, nullptr, check, Show_Import_Geometry_Warning);

  const int per_result = Get_Imported_Values_Per_Result();
  bool usable = count <= Max_Combinations && per_result == 6 * n;
  bool spatial = false;
  std::vector<Imported_Row> rows;
  std::vector<float> values(static_cast<std::size_t>(6 * n));
  std::vector<double> forces(static_cast<std::size_t>(6 * n));
  for (int i = 0; usable && i < count; ++i) {
    usable = Get_Imported_Cut_Values(i, values.data()) == 1;
    for (int j = 0; usable && j < 6 * n; ++j) forces[static_cast<std::size_t>(j)] = values[static_cast<std::size_t>(j)];
    usable = usable && Finite(forces.data(), 6 * n);
    if (!usable) break;
    Transform_Cut_Forces(Member_Transforms, forces.data(), forces.data());
    Imported_Row row;
    for (int k = 0; k < n; ++k) {
      const double* v = &forces[static_cast<std::size_t>(6 * k)];
      // Out of the plane: the second force, the first and the third moment.
      if (std::fabs(v[1]) > 0.1 || std::fabs(v[3]) > 0.1 || std::fabs(v[5]) > 0.1) spatial = true;
      double* group = &row.values[3 * plan.member[k]];
      group[0] = v[0];  // N: the first force
      group[1] = v[4];  // M: the second moment
      group[2] = v[2];  // V: the third force
    }
    Name_Row(&row, i + 1);
    rows.push_back(row);
  }
  Free_Imported_Cut_Results();
  if (!usable) {
    Close_Log(&log);
    Refuse_Import("Die importierten Schnittgrößen sind nicht verwertbar."_cp);
    return;
  }
  Log_Success(log);
  Close_Log(&log);
  if (spatial) Show_Query_Dialog(-1, 420, 90, nullptr, nullptr, Show_Spatial_Import_Info);
  Fill_Rows(rows);
}

}  // namespace

void Check_Import_Geometry(const Member_Transform_Set_Rec* transforms, int n, double deviation, int* check) {
  if (check == nullptr) return;
  check[0] = check[1] = 1;
  check[2] = deviation <= 0.1 ? 1 : 0;
  for (int k = 0; transforms != nullptr && k < n && k < transforms->count; ++k) {
    const double* t = transforms->records[k].v;
    if (!Near_Line(t[18])) check[1] = 0;
    if (!Near_Line(t[20])) check[0] = 0;
  }
}

namespace {

void Set_Cut(Load_Cut_Plan_Rec* plan, int k, int member, const char* label, int flag) {
  plan->member[k] = member;
  plan->flag[k] = flag;
  std::snprintf(plan->label[k], sizeof plan->label[k], "%s", label);
}

}  // namespace

void Get_Load_Cut_Plan(const Load_Table_Params_Rec* p, int wide, Load_Cut_Plan_Rec* plan) {
  if (plan == nullptr) return;
  *plan = Load_Cut_Plan_Rec{};
  if (p == nullptr) return;
  const int b = 0, b2 = 1, c1 = 2, c2 = 3;
  const bool left = p->side == Joint_Side_Left;
  const char* beam = "Träger"_cp;
  const char* below = "Stütze (unten)"_cp;
  const char* above = "Stütze (oben)"_cp;
  if (p->corner_variant > 0) {
    plan->cuts = wide ? 3 : 2;
    Set_Cut(plan, 0, b, beam, left ? 1 : 0);
    Set_Cut(plan, 1, c1, below, 1);
    if (wide) Set_Cut(plan, 2, b2, "Träger (Kragarm)"_cp, left ? 0 : 1);
    plan->values_shown = wide ? 5 : 3;
  } else if (p->t_variant > 0) {
    plan->cuts = 3;
    Set_Cut(plan, 0, b, "Träger (rechts)"_cp, 0);
    Set_Cut(plan, 1, c1, below, 1);
    Set_Cut(plan, 2, b2, "Träger (links)"_cp, 1);
    plan->values_shown = 9;
  } else if (p->splice_kind != 0) {
    plan->cuts = 1;
    plan->single = 1;
    plan->member[0] = b;
    plan->values_shown = 3;
  } else if (p->side == Joint_Side_Both) {
    plan->cuts = 4;
    Set_Cut(plan, 0, b, "Träger (rechts)"_cp, 0);
    Set_Cut(plan, 1, c1, below, 1);
    Set_Cut(plan, 2, b2, "Träger (links)"_cp, 1);
    Set_Cut(plan, 3, c2, above, 0);
    plan->values_shown = 12;
  } else if (left) {
    plan->cuts = 3;
    Set_Cut(plan, 0, b2, beam, 1);
    Set_Cut(plan, 1, c1, below, 1);
    Set_Cut(plan, 2, c2, above, 0);
    plan->values_shown = 9;
  } else if (Variant_UA_UB_Flag) {
    plan->cuts = 3;
    Set_Cut(plan, 0, b, beam, 0);
    Set_Cut(plan, 1, c1, below, 1);
    Set_Cut(plan, 2, c2, above, 0);
    plan->values_shown = 9;
  } else {
    plan->cuts = wide ? 3 : 2;
    Set_Cut(plan, 0, b, beam, 0);
    Set_Cut(plan, 1, c1, below, 1);
    if (wide) Set_Cut(plan, 2, c2, above, 0);
    plan->values_shown = wide ? 7 : 6;
  }
}

void Import_Load_From_Environment() {
  const int mode = Active_Load_Table_Mode();
  // Only the node table and the face table of mode 4 take imported forces.
  if (mode != Load_Mode_Node && mode != Load_Mode_Face_Statics) return;
  const Load_Table_Params_Rec params = Load_Import_Column_Flags.params;
  Load_Cut_Plan_Rec plan;
  Get_Load_Cut_Plan(&params, Load_Table_Wide_Mode, &plan);
  Environment_Import_Info_Rec info;
  info.cuts = plan.cuts;
  info.values_shown = plan.values_shown;
  info.limit = Max_Combinations;
  info.single = plan.single;
  info.wide = Load_Table_Wide_Mode;
  info.both_sides = params.side == Joint_Side_Both;
  info.frame_corner = params.corner_variant > 0;
  info.t_joint = params.t_variant > 0;
  if (plan.single) Single_Cut_Import(info);
  else Multi_Cut_Import(plan, info, params.side == Joint_Side_Left);
}

void Show_Environment_Import_Info(int area, int* x, int* y, void* data) {
  if (x == nullptr || y == nullptr || data == nullptr) return;
  const auto* info = static_cast<const Environment_Import_Info_Rec*>(data);
  Init_UI_Colours();
  char text[120];
  if (info->single) {
    Line(area, *x, y, "Im exportierenden JX-Programm muss mindestens");
    Line(area, *x, y, "ein Schnitt festgelegt sein.", true);
  } else {
    Line(area, *x, y, "Zur eindeutigen Beschreibung des Anschlusses");
    if (info->both_sides) {
      if (info->cuts == 3) {
        Line(area, *x, y, "sind drei Schnitte festzulegen");
        Line(area, *x, y, "(Träger rechts/links, Stütze unten)."_cp);
      } else {
        Line(area, *x, y, "sind vier Schnitte festzulegen");
        Line(area, *x, y, "(Träger rechts/links, Stütze unten/oben)."_cp);
      }
    } else if (Variant_UA_UB_Flag && !info->frame_corner) {
      Line(area, *x, y, "sind drei Schnitte festzulegen");
      Line(area, *x, y, "(Träger, Stütze unten/oben)."_cp);
    } else if (info->t_joint) {
      Line(area, *x, y, "sind drei Schnitte festzulegen");
      Line(area, *x, y, "(Träger links/rechts, Stütze)."_cp);
    } else {
      Line(area, *x, y, "sind zwei Schnitte (Träger, Stütze) festzulegen."_cp);
      if (info->wide) {
        Line(area, *x, y, "Um die Schnittgrößentabelle vollständig zu füllen,"_cp);
        Line(area, *x, y,
             info->frame_corner ? "ist ein weiterer Schnitt im Träger auf der"_cp
                                : "ist ein weiterer Schnitt in der Stütze auf der"_cp);
        Line(area, *x, y, "anderen Seite des Anschlussknotens erforderlich.");
        std::snprintf(text, sizeof text, "Aktuell werden %d Schnitte erwartet.", info->cuts);
        Line(area, *x, y, text);
      }
    }
    Line(area, *x, y, "Im exportierenden JX-Programm müssen also"_cp);
    std::snprintf(text, sizeof text, "%d zugehörige Schnitte definiert sein,"_cp, info->cuts);
    Line(area, *x, y, text, true);
    Line(area, *x, y, "um den vorliegenden Anschluss zu beschreiben.");
    Line(area, *x, y, "Diese sind im Folgenden anzugeben, damit");
    Line(area, *x, y, "Schnittgrößenimport und -transformation"_cp);
    Line(area, *x, y, "korrekt durchgeführt werden können."_cp);
  }
  std::snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen"_cp, info->limit);
  Line(area, *x, y, text);
  std::snprintf(text, sizeof text, "mit je %d Werten in die Tabelle übernommen werden."_cp, info->values_shown);
  Line(area, *x, y, text, true);
  if (info->single) {
    Line(area, *x, y, "Es werden nur diejenigen Schnittgrößen importiert,"_cp);
    Line(area, *x, y, "die auf die starke Achse bezogen sind.");
  }
}

void Show_Import_Geometry_Warning(int area, int* x, int* y, void* data) {
  if (x == nullptr || y == nullptr || data == nullptr) return;
  const int* check = static_cast<const int*>(data);
  Init_UI_Colours();
  Line(area, *x, y, "Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.", true);
  if (!check[0]) Line(area, *x, y, "Die Systemachsen sind zueinander verdreht.");
  if (!check[2]) Line(area, *x, y, "Die Systemachsen liegen nicht in einer Ebene.");
  if (!check[1]) Line(area, *x, y, "Die Systemachsen sind nicht parallel.");
  Line(area, *x, y, "Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann."_cp);
}

void Show_Spatial_Import_Info(int area, int* x, int* y, void*) {
  if (x == nullptr || y == nullptr) return;
  Init_UI_Colours();
  Line(area, *x, y, "Es werden Schnittgrößen aus einem räumlichen System importiert."_cp);
  Line(area, *x, y, "Beachten Sie, dass ein ebener Anschluss berechnet wird,");
  Line(area, *x, y, "der über die starke Achse belastet ist."_cp);
  Line(area, *x, y, "Nicht verwertbare Schnittgrößen werden ignoriert !"_cp, true);
}
