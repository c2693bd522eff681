#include "shell/interactive_start.h"

#include <cstdio>

#include "foundation/program_globals.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "pages/load_tables.h"
#include "list/list_support.h"
#include "pages/further_settings_hint.h"
#include "platform/kwq_identity.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "shell/page_flags.h"
#include "shell/print_list.h"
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

const char* Get_Help_File_Name(int application) {
  switch (application) {
    case 161: return "RARU_161.HLP";
    case 165: return "RARU_165.HLP";
    case 154: return "RARU_154.HLP";
    default: return "RARU_153.HLP";
  }
}

int Run_Interactive_Start(int application) {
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

  if (application == 161 || application == 165) Set_Further_Settings_Hint(nullptr);
  Init_Helpview(CurOb_Privat_Datapath(), Get_Help_File_Name(application));

  application = CurOb_Application_Number() & 0xFFFF;
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
  pxFgc(GetKWQColor(-1));
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);

  const int reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
  Register_Tab_Rec tabs[6];
  const int count = Get_Register_Tabs(application, tabs);
  const int wanted = Tab_Code_Of_Page(Current_Register_Page);
  int selected = -1;
  for (int i = 0; i < count; ++i) {
    const int member = Add_Member_to_Register(reg, tabs[i].x0, tabs[i].x1, 1, tabs[i].code);
    if (tabs[i].code == wanted || (selected < 0 && tabs[i].code == 10001)) selected = member;
  }
  Set_Selected_Register_Member(selected);

  // Toolbar area (the icon bar's rectangle) and page area.
  const int toolbar = Add_Escape_Area_to_PS(NPIXEL_X - 321, 3, NPIXEL_X - 6, 42, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(toolbar, 1);
  const int page_area = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, 100);
  Set_Escape_Area_to_MouseMoveEvent(page_area, 1);

  Read_Project_File();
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
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  // Until the register pages and their edit loop exist, the session ends as leaving the end
  // dialog without saving does.
  return End_Editing(0);
}
