#include "shell/interactive_start.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <string>

#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"
#include "pages/load_tables.h"
#include "list/list_support.h"
#include "pages/further_settings_hint.h"
#include "platform/kwq_identity.h"
#include "platform/message_box.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "shell/page_flags.h"
#include "shell/print_list.h"
#include "shell/register_pages.h"
#include "annex/sheets/nad_selection.h"
#include "elements/partial_factors.h"
#include "environment/tool_launch.h"
#include "list/print_options.h"
#include "sheetkit/print_options_dialog.h"
#include "sheetkit/end_dialogs.h"
#include "sheetkit/icon_bar.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "verification/joint_verification.h"
#include "shell/project_files.h"

namespace {

// Page of each tab code: 10001 → 1 … 10006 → 6.
int Tab_Code_Of_Page(int page) { return (page >= 2 && page <= 6) ? 10000 + page : 10001; }

}  // namespace

int Get_Register_Tabs(int application, Register_Tab_Rec* tabs) {
  static constexpr Register_Tab_Rec Four[] = {{10001, 4, 74}, {10003, 75, 145}, {10004, 146, 216}, {10005, 217, 287}};
  static constexpr Register_Tab_Rec Six[] = {{10001, 4, 74},    {10002, 75, 145},  {10003, 146, 216},
                                             {10006, 217, 287}, {10004, 288, 358}, {10005, 359, 429}};
  static constexpr Register_Tab_Rec Five[] = {
      {10001, 4, 74}, {10002, 75, 145}, {10003, 146, 216}, {10004, 217, 287}, {10005, 288, 358}};
  const Register_Tab_Rec* table = Five;
  int count = 5;
  if (application == 161 || application == 165) {
    table = Four;
    count = 4;
  } else if (application == 153 || application == 154) {
    table = Six;
    count = 6;
  }
  for (int i = 0; i < count; ++i) tabs[i] = table[i];
  return count;
}

const char* Get_Register_Tab_Label(int code) {
  switch (code) {
    case 10001: return "Allgemein";
    case 10002: return "Stütze"_cp;
    case 10003: return "Anschluss\nrechts";
    case 10004: return "Schnitt-\ngrößen"_cp;
    case 10005: return "Ergebnisse";
    case 10006: return "Anschluss\nlinks";
    default: return "";
  }
}

const char* Get_Help_File_Name(int application) {
  switch (application) {
    case 161: return "RARU_161.HLP";
    case 165: return "RARU_165.HLP";
    case 154: return "RARU_154.HLP";
    default: return "RARU_153.HLP";
  }
}

namespace {

// What a joint is, as the input holds it ("einen Laschenstoß").
const char* Stored_Joint_Words(const Joint_Geometry_Rec& g) {
  if (Is_Splice_Plate_Joint(&g)) return "einen Laschenstoß"_cp;
  switch (g.kind) {
    case Joint_Kind_Beam_To_Column:
      if (g.side == Joint_Side_Left) return "einen linksseitigen Träger-Stützenanschluss"_cp;
      if (g.side == Joint_Side_Both) return "einen beidseitigen Träger-Stützenanschluss"_cp;
      return "einen Träger-Stützenanschluss"_cp;
    case Joint_Kind_Beam_Splice:
      return g.sides[0].n_separation_layers > 0 ? "einen Trägerstoß mit thermischer Trennschicht"_cp
                                                : "einen Trägerstoß"_cp;
    case Joint_Kind_Frame_Corner: return "eine Rahmenecke";
    case Joint_Kind_T_Joint: return "einen T-Anschluss";
    default: return "einen Anschluss unbekannter Art";
  }
}

// The application with the joints it verifies: "Anwendung 165 (Laschenstöße)".
std::string Application_Words(int application) {
  const char* joints = nullptr;
  switch (application) {
    case 153: joints = "Träger-Stützenanschlüsse und Trägerstöße"_cp; break;
    case 154: joints = "Rahmenecken und T-Anschlüsse"_cp; break;
    case 161: joints = "Biegestöße mit thermischer Trennschicht"_cp; break;
    case 165:
    case 167: joints = "Laschenstöße"_cp; break;
    case 155:
    case 166:
    case 168: joints = "rechtsseitige Träger-Stützenanschlüsse und Trägerstöße ohne Rahmenfunktionen"_cp; break;
    default: break;
  }
  return "Anwendung " + std::to_string(application) + (joints != nullptr ? std::string(" (") + joints + ")" : "");
}

// "153, 154, … und 168".
std::string Known_Application_List() {
  std::string list;
  const int count = static_cast<int>(std::size(Known_Applications));
  for (int i = 0; i < count; ++i) {
    if (i > 0) list += i + 1 == count ? " und " : ", ";
    list += std::to_string(Known_Applications[i]);
  }
  return list;
}

void Show_Lines(const std::string& text) {
  Init_Message();
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = text.find('\n', from);
    Fill_Message(text.substr(from, end == std::string::npos ? std::string::npos : end - from).c_str());
    if (end == std::string::npos) break;
    from = end + 1;
  }
  Draw_Message();
}

// In the window: the box says it, and the session ends as leaving without saving does.
void Show_Other_Application(int application) { Show_Lines(Other_Application_Text(application)); }

}  // namespace

std::string Other_Application_Text(int application) {
  const Joint_Geometry_Rec& g = Joint_Master.geometry;
  const int fits = Joint_Application(&g);
  const char* input = Get_Component_File_Name(Project_File_Name);
  const std::string number = std::to_string(fits);
  // A joint of the kinds the application verifies, saved by a frame program: its left side or
  // the frame programs' options would be dropped.
  const bool frame_level = Joint_Belongs_To_Application(&g, application, 0) &&
                           !Joint_Belongs_To_Application(&g, application, Joint_File_Feature_Level());
  return std::string("Die Eingabedatei ") + (input != nullptr ? input : Project_File_Name) + " enthält "_cp +
         Stored_Joint_Words(g) + ", einen Anschluss der " + Application_Words(fits) + ";\ngestartet ist die " +
         Application_Words(application) + "." +
         (frame_level ? "\nDie Eingabedaten erfordern eine höhere Ausbaustufe des Programms."_cp : "") +
         "\nDie Position wird nicht nachgewiesen: starten Sie sie als Anwendung " + number +
         " (JX_APPLICATION_NUMBER=" + number + ").";
}

std::string Unknown_Application_Text(int application) { return Unknown_Application_Text(std::to_string(application)); }

std::string Unknown_Application_Text(const std::string& given) {
  return "Die Anwendung " + given + " ist diesem Programm unbekannt;\nes kennt die Anwendungen " +
         Known_Application_List() +
         ".\nDie Position wird nicht nachgewiesen: starten Sie sie als eine dieser Anwendungen (JX_APPLICATION_NUMBER).";
}

int Refuse_Unknown_Application_In_Window(const std::string& given) {
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Show_Lines(Unknown_Application_Text(given));
  return 0;
}

int Run_Interactive_Start(int application) {
  int view_area = -1, page_area = -1;
  if (!Open_Main_Sheet(application, &view_area, &page_area)) return 0;
  return Run_Main_Edit_Loop(view_area, page_area);
}

bool Open_Main_Sheet(int application, int* view_area_out, int* page_area_out) {
  Init_Grafik_Mode();
  Init_Prop_Sheets();

  char title[80];
  std::snprintf(title, sizeof title, "Position %s: %s", Position_Number, Position_Title);
  KWQSetFrameTitle(title);
  WHITE_CI = Nearest_Color_Index(255, 255, 255);

  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
  Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
  KWQSetCloseFct(Confirm_Window_Close);
  // A session lost with its display ends as leaving without saving does.
  KWQ_Set_Abandon_Fct([] {
    Restore_Force_Import_Info();
    Put_Back_Position_Outputs();
    Delete_Temp_Files();
  });

  if (application == 161 || application == 165) Set_Further_Settings_Hint(nullptr);
  Init_Helpview(CurOb_Privat_Datapath(), Get_Help_File_Name(application));

  application = CurOb_Application_Number() & 0xFFFF;
  Define_Main_Window_Sheet();
  pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);

  const int reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
  Register_Tab_Rec tabs[6];
  const int count = Get_Register_Tabs(application, tabs);
  const int wanted = Tab_Code_Of_Page(Current_Register_Page);
  int selected = -1;
  for (int i = 0; i < count; ++i) {
    const int member = Add_Member_to_Register(reg, tabs[i].x0, tabs[i].x1, 1, tabs[i].code);
    // The variants have different tabs: the register writes the labels, not the picture above.
    Set_Register_Member_Label(member, Get_Register_Tab_Label(tabs[i].code));
    if (tabs[i].code == wanted || (selected < 0 && tabs[i].code == 10001)) selected = member;
  }
  Set_Selected_Register_Member(selected);

  // Toolbar area (the icon bar's rectangle) and page area.
  const int toolbar = Add_Escape_Area_to_PS(NPIXEL_X - 321, 3, NPIXEL_X - 6, 42, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(toolbar, 1);
  Icon_Bar.x0 = NPIXEL_X - 321;
  Icon_Bar.x1 = NPIXEL_X - 6;
  const int page_area = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, 100);
  const int view_area = Create_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(page_area, 1);
  Set_View_Area_Activity(view_area, 0);
  Init_UI_Colours();

  Show_Start_Notice();
  const int read = Read_Project_File();
  if (read == Joint_File_Other_Application || read == Project_File_Refused_Value) {
    if (read == Joint_File_Other_Application) Show_Other_Application(application);
    *view_area_out = view_area;
    *page_area_out = page_area;
    return false;
  }
  // The project's annex cannot be had while another run holds the user folder.
  if (Show_NAD_Lock_Stop_Box() || Show_NAD_Unread_Stop_Box()) {
    // Every file of the position stays as it was: the session ends as leaving without saving.
    Restore_Force_Import_Info();
    Delete_Temp_Files();
    *view_area_out = view_area;
    *page_area_out = page_area;
    return false;
  }
  Pack_Page_Flags(&Joint_Master);
  Update_Steel_Grade_Thickness(&Joint_Master);
  Unpack_Page_Flags(&Joint_Master);
  Run_Pending_Page_Actions(&Joint_Master);
  if (Joint_Master.load_set.mode == Load_Mode_Face_Statics) {
    const int kind = Joint_Master.geometry.kind;
    Store_Active_Load_Table(&Joint_Master.load_set);
    if (kind == Joint_Kind_Beam_Splice) Joint_Master.load_set.mode = Load_Mode_Node;
  }
  Update_Graphics_Window();

  Activate_Prop_Sheet();
  *view_area_out = view_area;
  *page_area_out = page_area;
  return true;
}

namespace {

void Draw_Page(int page, int area, int dx, int dy) {
  switch (page) {
    case 1: Draw_Settings_Page(area, dx, dy, NPIXEL_X - 1); break;
    case 2: Draw_Column_Page(area, dx, dy, NPIXEL_X - 1); break;
    case 3: Draw_Right_Connection_Page(area, dx, dy, NPIXEL_X - 1); break;
    case 4: Draw_Loads_Page(area, dx, dy, NPIXEL_X - 1); break;
    case 5: Draw_Results_Page(area, dx, dy, NPIXEL_X - 1, NPIXEL_Y - 1); break;
    case 6: Draw_Left_Connection_Page(area, dx, dy, NPIXEL_X - 1); break;
    default: break;
  }
}

void Pack_Update_Unpack() {
  Pack_Page_Flags(&Joint_Master);
  Update_Steel_Grade_Thickness(&Joint_Master);
  Unpack_Page_Flags(&Joint_Master);
}

void Verify_Silently() {
  Pack_Page_Flags(&Joint_Master);
  Run_Joint_Verification(&Joint_Master, nullptr);
  Unpack_Page_Flags(&Joint_Master);
}

void Run_Page_Event(int page, int area, int dx, int dy) {
  if (Edit_Scrollable_View_Area(area) == 0) return;
  if (page == 1 || page == 2 || page == 3 || page == 6) {
    // The builder takes over the presses of the page's buttons.
    Clear_Scrollable_View_Area(area);
    Draw_Page(page, area, dx, dy);
  }
  Pack_Update_Unpack();
  if (page == 1 || page == 3 || page == 6) Run_Pending_Page_Actions(&Joint_Master);
  if (page == 1 || page == 2 || page == 3 || page == 6) Update_Graphics_Window();
}

void Run_Loads_Event(int area) {
  if (Run_Load_Table_Command() != 0) return;
  if (Edit_Scrollable_View_Area(area) == 0) return;
  Pack_Update_Unpack();
  if (Joint_Master.load_set.mode == Load_Mode_Face_Statics) {
    const int kind = Joint_Master.geometry.kind;
    Store_Active_Load_Table(&Joint_Master.load_set);
    if (kind == Joint_Kind_Beam_Splice) Joint_Master.load_set.mode = Load_Mode_Node;
  }
}

}  // namespace

const char* Get_Page_Help_Topic(int page) {
  switch (page) {
    case 2: return "hxa17_register2";
    case 3:
    case 6: return "hxa17_register3";
    case 4: return "hxa17_register4";
    case 5: return "hxa17_register5";
    default: return "hxa17_register1";
  }
}

void Draw_Main_Sheet_Page(int page, int view_area, int page_area, int dx, int dy) {
  Draw_Icon_Bar(&Icon_Bar);
  Set_View_Area_Activity(view_area, 1);
  Clear_Scrollable_View_Area(view_area);
  Draw_Page(page, view_area, dx, dy);
  Change_Activity_PS(page_area, 1);
  Refresh_Scrollable_View_Area(view_area);
}

int Run_Main_Edit_Loop(int view_area, int page_area) {
  int dx = 0, dy = 0;
  // Each register page keeps its own scroll offset: one opens where it was left, at its top the
  // first time, so that a press lands on what the page shows and not on another page's place.
  struct Page_Scroll {
    int x = 0, y = 0;
  };
  std::array<Page_Scroll, 7> scroll{};
  for (;;) {
    const int page = Current_Register_Page;
    Draw_Main_Sheet_Page(page, view_area, page_area, dx, dy);
    const int result = Edit_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    // A confirmed close has cleaned up; nothing is saved.
    if (result == KWQ_SESSION_ENDED || KWQ_Session_Ended()) return 0;
    if (result > 10006) continue;
    if (result >= 10001) {
      if (result == 10005) Verify_Silently();
      if (page >= 0 && page < static_cast<int>(scroll.size()))
        Inquire_View_Area_Scroll(view_area, &scroll[page].x, &scroll[page].y);
      Current_Register_Page = result - 10000;
      if (Current_Register_Page != page && Current_Register_Page >= 0 &&
          Current_Register_Page < static_cast<int>(scroll.size()))
        Set_View_Area_Scroll(view_area, scroll[Current_Register_Page].x, scroll[Current_Register_Page].y);
      continue;
    }
    if (result == 100) {
      if (page == 4)
        Run_Loads_Event(view_area);
      else
        Run_Page_Event(page, view_area, dx, dy);
      continue;
    }
    if (result != 1) continue;
    switch (Run_Icon_Bar(&Icon_Bar)) {
      case 1: Edit_Print_Options(&Joint_Master.print_options); break;
      case 2: Show_Or_Print_List(0); break;
      case 3: Show_Or_Print_List(1); break;
      case 4: Run_Plan_Road(); break;
      case 6: Helpview(Get_Page_Help_Topic(page)); break;
      case 7: {
        const int code = End_Editing(Show_End_Editing_Dialog(), view_area);
        if (code >= 0) return code;
        break;
      }
      case 8:
        Open_NAD_Selection_Sheet();
        Update_Partial_Factor_Rec_From_NA(&Joint_Master.partial_factors);
        if (page == 5) Verify_Silently();
        break;
      default: break;
    }
  }
}
