// Register pages 2, 3 and 6: the column and the two connections, handed to the input-page
// panels, or one line saying why the page is empty.
#include "foundation/program_globals.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "pages/column_beam_pages.h"
#include "pages/connection_page.h"
#include "pages/input_pages.h"
#include "platform/kwq_identity.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"
#include "list/picture_colours.h"
#include "shell/project_files.h"
#include "shell/register_pages.h"

namespace {

void Message(int area, int dx, int dy, const char* text) {
  Add_View_Text(area, dx + 40, dy + 50, text, UI_Font_Heading, UI_Black, 0);
}

int Application() { return CurOb_Application_Number() & 0xFFFF; }

}  // namespace

void Draw_Column_Page(int area, int dx, int dy, int right) {
  Reset_View_Item_Cells();
  const int application = Application();
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  if (application == 165 || Is_Splice_Plate_Joint(&g)) {
    Message(area, dx, dy, "Parameter nicht erforderlich");
    return;
  }
  if (application != 153 && application != 154) return;
  const int frame = application == 154 || ((g.kind == 2 || g.kind == 3) && Variant_UA_UB_Flag) ? 1 : 0;
  int y = dy + 20;
  Add_Column_Page(&g, area, dx + 10, &y, 22, 18, right - dx - 40, 1, frame, 0, Joint_Master.further_settings);
}

void Draw_Right_Connection_Page(int area, int dx, int dy, int right) {
  Reset_View_Item_Cells();
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  if (g.side == Joint_Side_Left) {
    Message(area, dx, dy, "Anschluss rechts nicht vorhanden");
    return;
  }
  const int application = Application();
  int frame = 0, variant = 0;
  if (application == 154) {
    frame = 1;
  } else if (application == 153 && Variant_UA_UB_Flag && (g.kind == 2 || g.kind == 3)) {
    frame = 1;
  } else if (application == 153 && Variant_UA_UB_Flag && Is_Splice_Plate_Joint(&g)) {
    variant = 3;
  } else if (application == 161) {
    variant = 2;
  } else if (application == 165) {
    variant = 3;
  }
  int y = dy + 20;
  Add_Connection_Page(&g, 0, area, dx + 10, &y, 22, 18, right - dx - 40, 1, frame, variant,
                      Joint_Master.further_settings, Separate_Graphics_Window_Shown());
}

void Draw_Left_Connection_Page(int area, int dx, int dy, int right) {
  Reset_View_Item_Cells();
  const int application = Application();
  if ((application != 153 && application != 154) || !Variant_UA_UB_Flag) return;
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  const bool applies = g.kind == Joint_Kind_Beam_To_Column ||
                       ((g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint) && g.sub_kind == 1);
  if (!applies) {
    Message(area, dx, dy, "Parameter nicht erforderlich");
    return;
  }
  if (g.side == Joint_Side_Right) {
    Message(area, dx, dy, "Anschluss links nicht vorhanden");
    return;
  }
  const int frame = application == 154 || g.kind == 2 || g.kind == 3 ? 1 : 0;
  int y = dy + 20;
  Add_Connection_Page(&g, 1, area, dx + 10, &y, 22, 18, right - dx - 40, 1, frame, 0, Joint_Master.further_settings,
                      Separate_Graphics_Window_Shown());
}
