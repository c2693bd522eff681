// Register page 4: where and in which sign convention the internal forces are given, the
// imports, and the load table of the chosen mode.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "environment/tool_launch.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/load_set.h"
#include "pages/load_tables.h"
#include "platform/kwq_identity.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"
#include "list/picture_colours.h"
#include "shell/register_pages.h"
#include "verification/load_table_printout.h"

int Force_Import_Tool_State = -1;

namespace {

int clear_pressed = 0;

const char* Statics_Note =
    "Vorzeichendefinition der Statik (positive Normalkraft bedeutet Zug, positives Biegemoment erzeugt unten Zug)";
const char* EC3_Note =
    "Vorzeichendefinition des EC 3-1-8 (positive Normalkraft bedeutet Druck, positives Biegemoment erzeugt oben Zug)";

void Mode_Radio(int area, int x, int y, const char* label, int option, int* mode) {
  Add_View_Radio_Button(area, x, y, label, *mode == option ? UI_Font_Heading : UI_Font_Text, UI_Black, option, mode,
                        &UI_Active_Flag);
}
void Sign_Note(int area, int x, int* y, const char* text) {
  Add_View_Text(area, x + 20, *y + 14, text, UI_Font_Note, UI_Brown, 0);
  *y += 14;
}

// While the switch is off a haunched beam's typed N and V are taken on the haunch's axis: the
// page says so, with the angle and each combination's forces turned onto the beam's own axis
// (the values the switch on would take).
void Haunch_Axis_Note(int area, int x, int* y, const Joint_Rec& j) {
  const Load_Case_Rec* cases = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode);
  if (cases == nullptr) return;
  constexpr int Most_Lines = 10;
  for (int member = 0; member < 2; ++member) {
    const double angle = Haunch_Axis_Angle(j, member);
    if (angle == 0.0) continue;
    char text[200];
    std::snprintf(text, sizeof text,
                  "%s: N, V bezogen auf die Voutenachse (║ = %.2f° gegen die Trägerachse), auf die ungevoutete Trägerachse gedreht:"_cp,
                  member == 0 ? (j.geometry.kind == Joint_Kind_Beam_To_Column && j.geometry.side == Joint_Side_Both
                                     ? "Träger rechts"_cp
                                     : "Träger"_cp)
                              : "Träger links"_cp,
                  angle);
    *y += 16;
    Add_View_Text(area, x + 20, *y, text, UI_Font_Note, UI_Brown, 0);
    int shown = 0;
    for (int i = 0; i < j.load_set.count; ++i) {
      const double* v = Load_Case_Member(&cases[i], member);
      if (std::fabs(v[0]) + std::fabs(v[2]) <= 0.002) continue;
      if (shown == Most_Lines) {
        *y += 14;
        Add_View_Text(area, x + 40, *y, "... (alle Werte in der Druckliste)", UI_Font_Note, UI_Brown, 0);
        break;
      }
      double N = 0.0, V = 0.0;
      Turn_Onto_Beam_Axis(v, angle, &N, &V);
      std::snprintf(text, sizeof text, "Lk %d:  N = %.2f kN,  V = %.2f kN", i + 1, N * 0.001, V * 0.001);
      *y += 14;
      Add_View_Text(area, x + 40, *y, text, UI_Font_Note, UI_Brown, 0);
      ++shown;
    }
  }
}

// Whether a beam in use has a haunch: only then do the node forces have a haunched axis to be
// referred to or not (a haunch angle at the slope or of no length makes none).
bool Has_Haunched_Beam(const Joint_Geometry_Rec& g) {
  for (int side = 0; side < 2; ++side) {
    if (!Is_Joint_Side_In_Use(&g, side)) continue;
    const Beam_Member_Rec& b = g.sides[side].beam;
    if (b.theta_v - b.theta_b > 0.1 && b.L_v > 0.1) return true;
  }
  return false;
}

}  // namespace

void Draw_Loads_Page(int area, int dx, int dy, int right) {
  const int application = CurOb_Application_Number() & 0xFFFF;
  Joint_Rec& j = Joint_Master;
  Joint_Geometry_Rec& g = j.geometry;
  Load_Set_Rec& set = j.load_set;
  int x = dx + 30, y = dy + 20;
  if (Force_Import_Tool_State < 0) Force_Import_Tool_State = Is_Vortalex_Installed();
  const bool tool = Force_Import_Tool_State > 0;
  const bool corner_3 = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3;
  const bool splice = g.kind == Joint_Kind_Beam_Splice;
  if (((application != 153 && application != 154) && g.kind != Joint_Kind_Beam_To_Column) || corner_3)
    Set_Load_Table_Wide_Mode(0);
  else
    Set_Load_Table_Wide_Mode(set.with_far_member > 0 ? 1 : 0);
  Reset_View_Item_Cells();
  if (application == 165) {
    set.mode = Load_Mode_Node;
    Add_View_Text(area, x, y, "Schnittgrößen in der Systemachse des rechten Trägers am positiven Schnittufer"_cp,
                  UI_Font_Heading, UI_Black, 0);
    Add_View_Text(area, x, y + 14, Statics_Note, UI_Font_Note, UI_Brown, 0);
    y += 14;
    set.unhaunched_axis = 0;
  } else {
    Mode_Radio(area, x, y, "Schnittgrößen im Schnittpunkt der Systemachsen"_cp, Load_Mode_Node, &set.mode);
    Add_View_Text(area, dx + 320, y, "(Statik-KoS)", UI_Font_Text, UI_Black, 0);
    if (set.mode == Load_Mode_Node) {
      Sign_Note(area, x, &y, Statics_Note);
      if (splice) {
        y += 14;
        Add_View_Text(area, x + 20, y, "Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren"_cp,
                      UI_Font_Note, UI_Red, 0);
        Add_View_Text(area, dx + 410, y, " (nicht beim vomr-Schnittgrößenimport)"_cp, UI_Font_Note, UI_Green, 0);
      }
      if ((application == 153 || application == 154) && (g.kind == 0 || g.kind == 2) && Has_Haunched_Beam(g)) {
        y += 22;
        Add_View_Check_Box(area, dx + 50, y, "Schnittgrößen bezogen auf die ungevoutete Trägerachse"_cp, UI_Font_Text,
                           UI_Black, &set.unhaunched_axis, &UI_Active_Flag);
        if (!set.unhaunched_axis) Haunch_Axis_Note(area, dx + 30, &y, j);
      } else {
        set.unhaunched_axis = 0;
      }
    }
    y += 10;
    Add_View_Line(area, dx + 30, y, dx + 410, y, UI_Grey224);
    y += 22;
    if (tool && !splice) {
      Mode_Radio(area, x, y, "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen"_cp,
                 Load_Mode_Face_Statics, &set.mode);
      Add_View_Text(area, dx + 467, y, "(Statik-KoS)", UI_Font_Text, UI_Black, 0);
      if (set.mode == Load_Mode_Face_Statics) Sign_Note(area, x, &y, Statics_Note);
      y += 22;
    }
    Mode_Radio(area, x, y, "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen"_cp,
               Load_Mode_Face_EC3, &set.mode);
    Add_View_Text(area, dx + 467, y, "(EC3-KoS)", UI_Font_Text, UI_Black, 0);
    if (set.mode == Load_Mode_Face_EC3) Sign_Note(area, x, &y, EC3_Note);
    y += 22;
    Mode_Radio(area, x, y, "Schnittgrößen im Anschnitt der Verbindung senkrecht zur Anschlussebene"_cp,
               Load_Mode_Plane_EC3, &set.mode);
    Add_View_Text(area, dx + 467, y, "(EC3-KoS)", UI_Font_Text, UI_Black, 0);
    if (set.mode == Load_Mode_Plane_EC3) Sign_Note(area, x, &y, EC3_Note);
  }
  // Import row. The texts and buttons follow each other left to right from their places, each
  // moved on where the text before it is wider in the window's font, so that none lies under
  // the next picture or button.
  y += 30;
  int cw = 7;
  Font_Metrics(UI_Font_Text, &cw, nullptr);
  auto width = [cw](const char* text) { return cw * static_cast<int>(std::strlen(text)); };
  int next = dx;
  if ((set.mode == Load_Mode_Node || set.mode == Load_Mode_Face_Statics) && tool) {
    const char* before = "Schnittgrößen aus"_cp;
    const char* after = "Bauteil importieren";
    Add_View_Text(area, dx + 10, y, before, UI_Font_Text, UI_Black, 0);
    const int picture = std::max(dx + 120, dx + 10 + width(before) + cw);
    Add_View_Bitmap(area, "SniJX.bmp", picture, y - 14, picture + 55, y + 4, -1);
    Add_View_Text(area, picture + 55 + cw, y, after, UI_Font_Text, UI_Black, 0);
    const int button = std::max(dx + 255, picture + 55 + cw + width(after) + 8);
    Add_View_Image_Button(area, button, y - 22, 51, 33, "SniGrImportButton.bmp", 0, UI_White, 0,
                          Force_Import_Source_Text(), 1, &Load_Import_Requests.environment, &UI_Active_Flag);
    next = button + 51 + 16;
    if (!corner_3) {
      const bool upper_column = g.kind == Joint_Kind_Beam_To_Column && application != 153 && application != 154;
      Add_View_Check_Box(area, dx + 30, y + 22, upper_column ? "einschl. Stütze oben"_cp : "einschl. Kragarm",
                         UI_Font_Text, UI_Black, &set.with_far_member, &UI_Active_Flag);
    } else {
      set.with_far_member = 0;
    }
  } else {
    Load_Import_Requests.environment = 0;
  }
  if (tool) {
    const char* text_file = "Schnittgrößen aus Text-Datei einlesen"_cp;
    const char* clear = "Tabelle löschen"_cp;
    const int text_x = std::max(dx + 370, next);
    Add_View_Text(area, text_x, y, text_file, UI_Font_Text, UI_Black, 0);
    const int text_button = std::max(dx + 605, text_x + width(text_file) + 8);
    Add_View_Image_Button(area, text_button, y - 22, 51, 36, "SniGrImportButton.bmp", 76, UI_White, 0,
                          "Schnittgrößen\naus Text-Datei\neinlesen"_cp, 1, &Load_Import_Requests.text_file,
                          &UI_Active_Flag);
    const int clear_x = std::max(dx + 710, text_button + 51 + 16);
    Add_View_Text(area, clear_x, y, clear, UI_Font_Text, UI_Black, 0);
    Add_View_Image_Button(area, std::max(dx + 810, clear_x + width(clear) + 8), y - 22, 51, 36,
                          "SniGrImportButton.bmp", 36, UI_White, 0, clear, 1, &Load_Import_Requests.clear,
                          &UI_Active_Flag);
    y += 22;
  } else {
    Load_Import_Requests.text_file = 0;
    Load_Import_Requests.environment = 0;
    const int bx = application == 153 ? dx + 760 : dx + 590;
    Add_View_Rectangle(area, bx - 5, y - 16, bx + 130, y + 6, UI_Pale_Yellow);
    if (Add_Action_Button(area, bx, y, &clear_pressed, "Tabelle löschen"_cp, 0) != nullptr)
      Load_Import_Requests.clear = 1;
  }
  y += 10 + 10;
  // The load table of the mode.
  Load_Table_Params_Rec params;
  Get_Load_Table_Params(&j, application, &params);
  const int side = params.side, corner_variant = params.corner_variant, splice_kind = params.splice_kind,
            t_variant = params.t_variant;
  (void)right;
  switch (set.mode) {
    case Load_Mode_Face_EC3:
    case Load_Mode_Face_Statics: {
      const int mode_4 = set.mode == Load_Mode_Face_Statics ? 1 : 0;
      Create_Joint_Face_Load_Table(&set, side, corner_variant, splice_kind, t_variant, mode_4, area, dx + 10, &y);
      Activate_Joint_Face_Load_Table(mode_4);
      break;
    }
    case Load_Mode_Node:
      Create_Node_Load_Table(&set, side, corner_variant, splice_kind, t_variant, area, dx + 10, &y);
      Activate_Node_Load_Table();
      break;
    case Load_Mode_Plane_EC3:
      Create_Connection_Plane_Load_Table(&set, side, corner_variant, splice_kind, t_variant, area, dx + 10, &y);
      Activate_Connection_Plane_Load_Table();
      break;
    default: break;
  }
}
