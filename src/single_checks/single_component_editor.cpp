#include "single_checks/single_component_editor.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "sheetkit/print_options_dialog.h"
#include "pages/element_panels.h"
#include "platform/message_box.h"
#include "platform/window_drawing.h"
#include "sheetkit/modal_sheets.h"
#include "sheetkit/sheet_fields.h"
#include "sheetkit/sheet_values.h"
#include "sheetkit/ui_palette.h"
#include "single_checks/single_component_file.h"
#include "single_checks/single_component_printout.h"
#include "single_checks/bolted_lap_joint_panel.h"
#include "single_checks/single_panel_common.h"
#include "single_checks/tstub_compression_panel.h"
#include "single_checks/tstub_tension_panel.h"
#include "single_checks/welded_lap_joint_panel.h"

namespace {

// Rows of the pages: the distance between field lines, the smaller one inside a group, the
// left column and the content size of the sheet.
constexpr int Line_Step = 22, Small_Step = 18, Left = 20;
constexpr int Content_Width = 960, Content_Height = 640, Side_Margin = 24;

// The document the open sheet edits (in panel units while it is open).
Single_Component_Rec* Editing = nullptr;
double Last_U_Max = 0.0;
void* Print_Options_Clicked = nullptr;

// One check page: its tab, its switch in the record, its panel and the two conversions.
struct Check_Page_Rec {
  const char* tab;
  int Single_Component_Rec::*on;
  int (*build)(Single_Component_Rec* rec, int area, int x, int* y, int right_x);
  void (*to_panel)(Single_Component_Rec* rec);
  void (*to_record)(Single_Component_Rec* rec);
};

int Build_Bolted(Single_Component_Rec* rec, int area, int x, int* y, int right_x) {
  return Add_Bolted_Connection_Panel(&rec->bolted, area, x, y, Line_Step, Small_Step, right_x, 1);
}
void Bolted_To_Panel(Single_Component_Rec* rec) { Bolted_Connection_Record_To_Panel(&rec->bolted); }
void Bolted_To_Record(Single_Component_Rec* rec) { Bolted_Connection_Panel_To_Record(&rec->bolted); }

int Build_Welded(Single_Component_Rec* rec, int area, int x, int* y, int right_x) {
  return Add_Weld_Connection_Panel(&rec->welded, area, x, y, Line_Step, Small_Step, right_x, 1);
}
void Welded_To_Panel(Single_Component_Rec* rec) { Weld_Connection_Record_To_Panel(&rec->welded); }
void Welded_To_Record(Single_Component_Rec* rec) { Weld_Connection_Panel_To_Record(&rec->welded); }

int Build_Tstub_Tension(Single_Component_Rec* rec, int area, int x, int* y, int right_x) {
  return Add_Tstub_Tension_Panel(&rec->tstub_tension, area, x, y, Line_Step, Small_Step, right_x, 1);
}
void Tstub_Tension_To_Panel(Single_Component_Rec* rec) { Tstub_Tension_Record_To_Panel(&rec->tstub_tension); }
void Tstub_Tension_To_Record(Single_Component_Rec* rec) { Tstub_Tension_Panel_To_Record(&rec->tstub_tension); }

int Build_Tstub_Compression(Single_Component_Rec* rec, int area, int x, int* y, int right_x) {
  return Add_Tstub_Compression_Panel(&rec->tstub_compression, area, x, y, Line_Step, Small_Step, right_x, 1);
}
void Tstub_Compression_To_Panel(Single_Component_Rec* rec) {
  Tstub_Compression_Record_To_Panel(&rec->tstub_compression);
}
void Tstub_Compression_To_Record(Single_Component_Rec* rec) {
  Tstub_Compression_Panel_To_Record(&rec->tstub_compression);
}

// The check pages in the order of the tabs after "Allgemein"; a page whose panel this build
// does not hold shows a note.
const Check_Page_Rec Check_Pages[Single_Page_Count - 1] = {
    {"Schrauben", &Single_Component_Rec::bolted_on, Build_Bolted, Bolted_To_Panel, Bolted_To_Record},
    {"Schweißnaht"_cp, &Single_Component_Rec::welded_on, Build_Welded, Welded_To_Panel, Welded_To_Record},
    {"T-Stummel Zug", &Single_Component_Rec::tstub_tension_on, Build_Tstub_Tension, Tstub_Tension_To_Panel,
     Tstub_Tension_To_Record},
    {"T-Stummel Druck", &Single_Component_Rec::tstub_compression_on, Build_Tstub_Compression,
     Tstub_Compression_To_Panel, Tstub_Compression_To_Record},
};

// The panels show loads and materials as the two shared switches say: each check's record takes
// them (with the document's partial factors) as a run does.
void Share_Switches(Single_Component_Rec* rec) {
  Link_Bolted_Connection_Partial_Factors(rec);
  Link_Weld_Connection_Partial_Factors(rec);
  Prepare_Tstub_Tension_In_Document(rec);
  Prepare_Tstub_Compression_In_Document(rec);
}

void All_To_Panel(Single_Component_Rec* rec) {
  for (const Check_Page_Rec& p : Check_Pages)
    if (p.to_panel != nullptr) p.to_panel(rec);
}

void All_To_Record(Single_Component_Rec* rec) {
  for (const Check_Page_Rec& p : Check_Pages)
    if (p.to_record != nullptr) p.to_record(rec);
}

// The checks run silently on a copy in record units: a run sets inputs of its own (the shared
// switches, derived lengths), which the edited record must not take.
double Silent_U_Max(Single_Component_Rec* rec) {
  All_To_Record(rec);
  Single_Component_Rec copy{};
  Copy_Single_Component_Rec(rec, &copy);
  All_To_Panel(rec);
  Verify_Single_Component(&copy, nullptr);
  // Each panel shows the utilisation of its check from this run.
  rec->bolted.U_max = copy.bolted.U_max;
  rec->welded.U_max = copy.welded.U_max;
  rec->tstub_tension.U_max = copy.tstub_tension.U_max;
  rec->tstub_compression.U_max = copy.tstub_compression.U_max;
  const double u = copy.U_max;
  Free_Single_Component_Rec(&copy);
  return u;
}

void Draw_General_Page(int area, int) {
  Single_Component_Rec* rec = Editing;
  if (rec == nullptr) return;
  int y = 30;
  Add_Field_Label_Text_Bold(Left, y, "Nachweise", nullptr);
  const struct {
    const char* label;
    int* value;
  } switches[] = {
      {"Schraubenverbindung", &rec->bolted_on},
      {"Schweißverbindung"_cp, &rec->welded_on},
      {"T-Stummel mit Zugbeanspruchung", &rec->tstub_tension_on},
      {"T-Stummel mit Druckbeanspruchung", &rec->tstub_compression_on},
  };
  for (const auto& s : switches) {
    y += Line_Step;
    Add_Field_Value_Box(Left, y, s.label, s.value, nullptr);
  }
  y += Line_Step + Small_Step;
  Add_Field_Value_Box(Left, y, "mit Bemessungslasten", &rec->with_loads, nullptr);
  y += Line_Step;
  Add_Field_Value_Box(Left, y, "einheitliches Material für alle Bauteile"_cp, &rec->common_material, nullptr);
  y += Line_Step;
  if (rec->common_material) Add_Material_Panel(&rec->material, area, Left, &y, Line_Step, Small_Step, 0, 1, BLACK_CI, 0);
  y += Small_Step;
  Add_Field_Label_Text_Bold(Left, y, "Teilsicherheitsbeiwerte", nullptr);
  y += Line_Step;
  Add_Partial_Factor_Panel(&rec->partial_factors, area, Left, &y, Line_Step, 0, 0, 1, 0, 1);
  y += Small_Step;
  Add_Field_Click_Text(Left, y, "Ausdrucksteuerung ...", 1, &Print_Options_Clicked, nullptr);
  if (rec->with_loads) {
    y += Line_Step + Small_Step;
    Add_Panel_Utilisation_Row(area, Left, Left + 9, Left + 50, y, Last_U_Max, 4096);
  }
}

void Draw_Check_Page(int area, int page) {
  Single_Component_Rec* rec = Editing;
  const Check_Page_Rec& p = Check_Pages[page - 1];
  int y = 20;
  if (p.build == nullptr) {
    Add_Field_Label_Text(Left, y + 10, "Die Eingabe dieses Nachweises ist hier nicht enthalten.", nullptr);
    return;
  }
  p.build(rec, area, Left, &y, Content_Width - 10);
}

// The draw callbacks of the four check pages (the kit passes the area and a table only).
template <int Page>
void Draw_Page_Of(int area, int) {
  Build_Single_Page(area, Page);
}

void Page_Shown(int page) {
  if (Editing == nullptr) return;
  Share_Switches(Editing);
  // A check page places what follows its sketch by the height the sketch took when it was
  // drawn: the page is built a second time in each pass, after its sketch was drawn.
  if (page != Single_Page_General) Request_Sheet_Redraw();
  for (int page = 1; page < Single_Page_Count; ++page) Set_Sheet_Page_State(page, Single_Page_State(Editing, page));
  if (Print_Options_Clicked != nullptr) {
    Print_Options_Clicked = nullptr;
    Edit_Print_Options(&Editing->print_options);
    Request_Sheet_Redraw();
  }
}

// After each change of the page the utilisation is computed afresh.
int Page_Change(int, int) {
  if (Editing != nullptr) Last_U_Max = Silent_U_Max(Editing);
  return 0;
}

// The document as its file would hold it.
std::string Document_Text(const Single_Component_Rec* rec) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  if (file == nullptr) return {};
  Write_Single_Component_Rec(file, rec);
  std::fclose(file);
  std::string text(buffer != nullptr ? buffer : "", size);
  std::free(buffer);
  return text;
}

}  // namespace

void Begin_Single_Page(Single_Component_Rec* rec) {
  Share_Switches(rec);
  All_To_Panel(rec);
  Editing = rec;
}

void End_Single_Page(Single_Component_Rec* rec) {
  Editing = nullptr;
  All_To_Record(rec);
}

void Build_Single_Page(int area, int page) {
  if (Editing == nullptr || page < 0 || page >= Single_Page_Count) return;
  if (page == Single_Page_General) Draw_General_Page(area, 0);
  else Draw_Check_Page(area, page);
}

void Copy_Single_Component_Rec(const Single_Component_Rec* src, Single_Component_Rec* dst) {
  if (src == nullptr || dst == nullptr || src == dst) return;
  Free_Single_Component_Rec(dst);
  *dst = *src;
  dst->print_options.preface = nullptr;
  Copy_Print_Options(&src->print_options, &dst->print_options);
}

int Single_Page_State(const Single_Component_Rec* rec, int page) {
  if (rec == nullptr || page < 0 || page >= Single_Page_Count) return 0;
  if (page == Single_Page_General) return 1;
  return rec->*(Check_Pages[page - 1].on) != 0 ? 1 : 0;
}

double Single_Editor_U_Max() { return Last_U_Max; }

int Edit_Single_Component(Single_Component_Rec* rec) {
  if (rec == nullptr || Editing != nullptr) return 0;
  // The panels and sketches draw with the screen palette: its colours and its note and
  // heading fonts (unset, every entry would be black in the text font).
  Init_UI_Colours();
  Single_Component_Rec before{};
  Copy_Single_Component_Rec(rec, &before);
  Begin_Single_Page(rec);
  Last_U_Max = Silent_U_Max(rec);
  // The document as the sheet shows it before any change: the way through the panels and
  // back settles some stored values (a bolt count of 0 per row shows as 2), which an OK
  // without any change must not store.
  const std::string shown = Document_Text(rec);

  Input_Sheet_Layout_Rec layout;
  Input_Field_Slot_Rec pages[Single_Page_Count];
  Init_Input_Sheet_Layout_Rec(&layout);
  Init_Input_Field_Slots(Single_Page_Count, pages);
  std::snprintf(layout.title, sizeof layout.title, "%s", "Einzelnachweise nach EN 1993-1-8");
  layout.content_width = Content_Width;
  layout.content_height = Content_Height;
  // The side margins hold the button row's pictures inside the frame ("OK" stands 23 px left
  // of the right margin and is 40 px wide); the tabs and pages keep their places.
  layout.left = layout.right = Side_Margin;
  layout.page_shown = Page_Shown;
  layout.may_change_page = Page_Change;
  const Sheet_Page_Draw_Fct draws[Single_Page_Count] = {Draw_Page_Of<0>, Draw_Page_Of<1>, Draw_Page_Of<2>,
                                                        Draw_Page_Of<3>, Draw_Page_Of<4>};
  for (int i = 0; i < Single_Page_Count; ++i) {
    const char* tab = i == 0 ? "Allgemein" : Check_Pages[i - 1].tab;
    std::snprintf(pages[i].tab_label, sizeof pages[i].tab_label, "%s", tab);
    pages[i].draw = draws[i];
    pages[i].state = Single_Page_State(rec, i);
    pages[i].vertical_slider = 1;
  }
  const int result = Show_Paged_Sheet(&layout, Single_Page_Count, pages);
  const bool unchanged = Document_Text(rec) == shown;
  End_Single_Page(rec);
  if (result != 1 || unchanged) {
    Copy_Single_Component_Rec(&before, rec);
    Forget_Fastener_Page_Units();
  }
  Free_Single_Component_Rec(&before);
  return result == 1 ? 1 : 0;
}

namespace {

// A failed save is told in a box as well: the sheet's user does not see standard error.
void Report_Save_Failure(const char* path) {
  const std::string reason = Single_Component_Write_Reason(path);
  std::fprintf(stderr, "jxec3-single: Schreibfehler: %s kann nicht geschrieben werden%s; die alte Datei bleibt\n", path,
               Cp850_To_Utf8(reason).c_str());
  Init_Message();
  Set_Message_Title("Schreibfehler");
  Fill_Message((std::string("Die Datei ") + path + " kann nicht geschrieben werden" + reason + ".").c_str());
  Fill_Message("Die alte Datei bleibt erhalten.");
  Draw_Message();
}

}  // namespace

int Edit_Single_Component_File(const char* path) {
  if (path == nullptr || path[0] == '\0') {
    std::fprintf(stderr, "jxec3-single: keine Eingabedatei angegeben\n");
    return 2;
  }
  Single_Component_Rec rec{};
  Init_Single_Component_Rec(&rec);
  if (Load_Single_Component_File(path, &rec) != 0) {
    Free_Single_Component_Rec(&rec);
    std::fprintf(stderr, "jxec3-single: Lesefehler: Die Eingabedatei %s kann nicht gelesen werden%s\n", path,
                 Cp850_To_Utf8(Unreadable_File_Reason(path)).c_str());
    return 2;
  }
  const std::string loaded = Document_Text(&rec);
  const bool existed = access(path, F_OK) == 0;
  int result = Edit_Single_Component(&rec);
  // An OK that changed nothing leaves the file as it is (a new document is written).
  const bool changed = !existed || Document_Text(&rec) != loaded;
  if (result == 1 && changed && Save_Single_Component_File(path, &rec) != 0) {
    Report_Save_Failure(path);
    result = 2;
  }
  Free_Single_Component_Rec(&rec);
  return result;
}
