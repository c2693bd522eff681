// Register page 1: the settings of the whole joint.
#include <algorithm>
#include <cstdio>

#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_normalisation.h"
#include "list/picture_colours.h"
#include "joint/joint_record.h"
#include "pages/column_beam_pages.h"
#include "pages/connection_page.h"
#include "pages/input_pages.h"
#include "pages/joint_sketch_area.h"
#include "profiles/profile_selection.h"
#include "platform/kwq_identity.h"
#include "platform/window_screen.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "shell/register_pages.h"

namespace {

constexpr int Row = 22;
constexpr int Sub_Row = 18;
constexpr int Note = 12;

int export_pressed = 0;
int import_pressed = 0;
int all_pressed = 0;

void Check(int area, int x, int y, const char* label, int* value, int* active = nullptr) {
  Add_View_Check_Box(area, x, y, label, UI_Font_Text, UI_Black, value, active ? active : &UI_Active_Flag);
}
void Radio(int area, int x, int y, const char* label, int option, int* value, int* active = nullptr,
           int font = -1) {
  Add_View_Radio_Button(area, x, y, label, font < 0 ? UI_Font_Text : font, UI_Black, option, value,
                        active ? active : &UI_Active_Flag);
}
void Head(int area, int x, int y, const char* text, int colour = -1) {
  Add_View_Text(area, x, y, text, UI_Font_Heading, colour < 0 ? UI_Black : colour, 0);
}
void Note_Text(int area, int x, int y, const char* text, int colour) {
  Add_View_Text(area, x, y, text, UI_Font_Note, colour, 0);
}
void Separator(int area, int dx, int y, int right) { Add_View_Line(area, dx + 20, y, right - 60, y, UI_Grey130); }

// A pale-yellow band with an action button; returns 1 when its press is reported now.
bool Band_Button(int area, int x0, int x1, int bx, int y, int* pressed, const char* label) {
  Add_View_Rectangle(area, x0, y - 16, x1, y + 6, UI_Pale_Yellow);
  return Add_Action_Button(area, bx, y, pressed, label, 0) != nullptr;
}

// The switch of the separate graphics window. Without the window's program it shows off and
// greyed with the reason beneath it, and the page draws the joint sketch; the joint keeps its
// value for a place where the program is installed. Returns the y below.
int Window_Switch(int area, int x, int y, int application) {
  const char* label = "Bildschirmgrafik im separaten Fenster anzeigen";
  if (Graphics_Window_Installed(application)) {
    Check(area, x, y, label, &Joint_Master.separate_graphics_window);
    return y + Row;
  }
  static int shown_off = 0;
  shown_off = 0;
  Check(area, x, y, label, &shown_off, &UI_Inactive_Flag);
  Note_Text(area, x + 20, y + Note, "nicht verfügbar: das Grafikfenster ist nicht installiert"_cp, UI_Brown_Alt);
  return y + Row + Note;
}

void Title(int area, int dy, const char* letters) {
  char text[16];
  std::snprintf(text, sizeof text, "JX-EC3%s", letters);
  Add_View_Text(area, NPIXEL_X - 96, dy + 10, text, UI_Font_Note, UI_Grey130, 0);
  Reset_View_Item_Cells();
}

// Scope radios and the component list of scope 1; y moves below them.
void Scope_Block(int area, int dx, int* y, int application) {
  Joint_Rec& j = Joint_Master;
  if (application == 161) {
    j.component_scope = 0;
    return;
  }
  const int x = dx + 50;
  Radio(area, x, *y, "komplette Berechnung", 0, &j.component_scope, Next_View_Item_Cell(UI_Active_Flag), UI_Font_Heading);
  *y += Row;
  if (j.further_settings) {
    Radio(area, x, *y, "Berechnung ausgewählter Grundkomponenten"_cp, 1, &j.component_scope, Next_View_Item_Cell(UI_Active_Flag),
          UI_Font_Heading);
    *y += Row;
  } else if (j.component_scope == 1) {
    j.component_scope = 0;
  }
  Radio(area, x, *y, "keine Berechnung der Grundkomponenten", 2, &j.component_scope, Next_View_Item_Cell(UI_Active_Flag),
        UI_Font_Heading);
  *y += Row;
  if (j.component_scope != 1) return;
  const bool frame_corner =
      j.geometry.kind == Joint_Kind_Frame_Corner && (application == 154 || Variant_UA_UB_Flag);
  for (int i = 0; i < Base_Component_Count; ++i) {
    const int n = Base_Component_Number(i);
    if (n == 9 || n == 19 || (frame_corner && (n == 6 || n == 15))) {
      Base_Component_Flags[i] = 0;
      continue;
    }
    bool grey = false;
    if (j.geometry.kind == Joint_Kind_Beam_Splice)
      grey = n <= 4 || n == 6;
    else
      grey = n == 15;
    char label[120];
    std::snprintf(label, sizeof label, "Gk %d: %s", n, Get_Basic_Component_Name(n, 1));
    Add_View_Check_Box(area, dx + 70, *y, label, UI_Font_Text, grey ? UI_Grey130 : UI_Black, &Base_Component_Flags[i],
                       Next_View_Item_Cell(UI_Active_Flag));
    *y += Sub_Row;
  }
  *y += 10;
  if (Band_Button(area, dx + 65, dx + 200, dx + 70, *y, &all_pressed, "alle an/aus"))
    Component_Selection_Request = Base_Component_Flags[0] ? 2 : 1;
  *y += Row;
}

void Export_Import_Bands(int area, int x0, int x1, int bx, int* y, bool with_import) {
  if (Band_Button(area, x0, x1, bx, *y, &export_pressed, "Daten exportieren")) Variant_Export_Request = 1;
  *y += 28;
  if (!with_import) return;
  if (Band_Button(area, x0, x1, bx, *y, &import_pressed, "Daten importieren")) Variant_Import_Request = 1;
  *y += 28;
}

// The active flag of the items that follow the component method: inert while no component is
// computed. The items keep its address.
int Method_Cell = 0;

// Left column: steel grade and bolts. Returns the y below.
int Material_And_Bolts(int area, int dx, int dy) {
  Joint_Rec& j = Joint_Master;
  const Joint_Geometry_Rec& g = j.geometry;
  int y = dy + 20 + 10;
  Check(area, dx + 50, y, "einheitliche Stahlsorte", &j.uniform_steel_grade);
  y += Row;
  if (j.uniform_steel_grade) Add_Material_Panel_Uniform(&j.material, area, dx + 50, &y, Row, Row, 0, 1, UI_Black, 0);
  const bool bolts_box = Variant_UA_UB_Flag && (g.kind == Joint_Kind_Beam_To_Column ||
                                                ((g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint) &&
                                                 g.sub_kind == 1));
  if (bolts_box) {
    Check(area, dx + 50, y, "einheitliche Schrauben", &j.uniform_bolts);
  } else {
    Head(area, dx + 50, y, "Schrauben");
    j.uniform_bolts = 1;
  }
  y += Row;
  if (j.uniform_bolts) Add_Fastener_Panel(&j.bolts, area, dx + 50, &y, Row, Row, 0, 1, 0, j.further_settings);
  return y;
}

// Right column: exchange and further settings. Returns the y below.
int Exchange_And_Further_Settings(int area, int dx, int dy, int application) {
  Joint_Rec& j = Joint_Master;
  int ry = dy + 20 + 10;
  Export_Import_Bands(area, dx + 485, dx + 620, dx + 510, &ry, application != 161);
  if (application == 161) {
    j.further_settings = 0;
  } else {
    ry += 32 - 28;
    Check(area, dx + 490, ry, "weitere Einstellungen", &j.further_settings);
    ry += Row;
    if (j.further_settings) Add_Partial_Factor_Panel(&j.partial_factors, area, dx + 490, &ry, Row, 0, 0, 1, 0, 1);
  }
  return ry;
}

// The joint type of the application (and the side of a one-sided joint). Returns the y below.
int Joint_Type_Row(int area, int dx, int y, int right, int application) {
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  if (application == 153) {
    Radio(area, dx + 90, y, "Träger-Stützenanschluss"_cp, 0, &g.kind, nullptr, UI_Font_Heading);
    if (g.kind == Joint_Kind_Beam_To_Column && Variant_UA_UB_Flag) {
      Radio(area, dx + 270, y, "rechtsseitig", 0, &g.side, nullptr, g.side == 0 ? UI_Font_Heading : UI_Font_Text);
      Radio(area, dx + 370, y, "linksseitig", 1, &g.side, nullptr, g.side == 1 ? UI_Font_Heading : UI_Font_Text);
      Radio(area, dx + 460, y, "beidseitig", 2, &g.side, nullptr, g.side == 2 ? UI_Font_Heading : UI_Font_Text);
    }
    Radio(area, dx + 590, y, "Trägerstoß"_cp, 1, &g.kind, nullptr, UI_Font_Heading);
    y += Row;
    Separator(area, dx, y - 14, right);
  } else if (application == 154 && Variant_UA_UB_Flag) {
    Radio(area, dx + 90, y, "Rahmenecke", 2, &g.kind, nullptr, UI_Font_Heading);
    if (g.kind == Joint_Kind_Frame_Corner) {
      Radio(area, dx + 200, y, "rechtsseitig", 0, &g.side, nullptr, g.side == 0 ? UI_Font_Heading : UI_Font_Text);
      Radio(area, dx + 300, y, "linksseitig", 1, &g.side, nullptr, g.side == 1 ? UI_Font_Heading : UI_Font_Text);
    }
    Radio(area, dx + 450, y, "T-Anschluss", 3, &g.kind, nullptr, UI_Font_Heading);
    y += Row;
    Separator(area, dx, y - 14, right);
  }
  return y;
}

// Application 161: the column page at the left, the component method and the welds at the
// right; the checks it does not offer are off. Returns the y below.
int Column_Joint_Checks(int area, int dx, int y, int right) {
  Joint_Rec& j = Joint_Master;
  const int x = dx + 490;
  int py = y;
  Add_Column_Page(&j.geometry, area, dx + 30, &py, Row, Sub_Row, 420, 1, 0, 0, j.further_settings);
  Head(area, x, y, "Nachweise führen"_cp);
  j.run_checks = 1;
  y += Row;
  Check(area, x + 20, y, "Komponentenmethode nach Eurocode 3", &j.use_component_method);
  y += Row;
  Separator(area, x - 10, y - 14, right);
  Check(area, x + 20, y, "Schweißnähte (Nachweis über den Linienquerschnitt)"_cp, &j.weld_verification);
  y += Row;
  Radio(area, x + 40, y, "Nachweis mit dem richtungsbezogenen Verfahren", 0, &j.weld_method);
  y += Sub_Row;
  Radio(area, x + 40, y, "Nachweis mit dem vereinfachten Verfahren", 1, &j.weld_method);
  y += Row;
  j.elastic_shear_panel_check = j.plate_buckling = j.stiffener_check = 0;
  j.web_panel_check = 0;
  j.rotational_stiffness = 0;
  return y;
}

// The checks to run, the component method with its options, the partial-forces method and the
// haunch's checks. Returns the y below.
int Method_Checks(int area, int dx, int y, int application) {
  Joint_Rec& j = Joint_Master;
  Joint_Geometry_Rec& g = j.geometry;
  const int x = dx + 490;
  if (j.further_settings) {
    Check(area, x, y, "Nachweise führen"_cp, &j.run_checks);
  } else {
    Head(area, x, y, "Nachweise führen"_cp);
    j.run_checks = 1;
  }
  y += Row;
  Method_Cell = j.component_scope == 2 ? UI_Inactive_Flag : UI_Active_Flag;
  Check(area, x + 20, y, "Komponentenmethode nach Eurocode 3", &j.use_component_method, &Method_Cell);
  y += Row;
  if (j.use_component_method) {
    if (Variant_UA_UB_Flag) {
      Check(area, x + 40, y, "MNV-Interaktion nach Cerfontaine (Cerfontaine 2003)", &g.use_mnv_interaction,
            &Method_Cell);
      Note_Text(area, x + 60, y + Note, "nur bei geschraubtem Anschluss", UI_Brown_Alt);
      y += Row + Note;
    } else {
      g.use_mnv_interaction = 0;
    }
    if (!j.further_settings) {
      j.include_shear = 1;
      g.simplified_shear = 0;
      j.use_partial_forces_method = 0;
      j.check_haunch_beam_connection = 1;
    } else {
      Check(area, x + 40, y, "einschl. Querkraft", &j.include_shear, &Method_Cell);
      Note_Text(area, dx + 640, y, "nur bei geschraubtem Anschluss", UI_Brown_Alt);
      y += Row;
      if (j.include_shear && Variant_UA_UB_Flag) {
        Check(area, dx + 550, y, "vereinfachte Berechnung der Querkrafttragfähigkeit"_cp, &g.simplified_shear,
              &Method_Cell);
        y += Row;
      }
    }
  }
  if (j.further_settings) {
    Check(area, x + 20, y, "Grundkomponenten mit Teilschnittgrößen (alternative Methode)"_cp,
          &j.use_partial_forces_method);
    y += Row;
    if (j.use_partial_forces_method) {
      Check(area, x + 40, y, "einschl. Querkraft", &j.include_shear);
      y += Row;
    }
    if (g.kind == Joint_Kind_Frame_Corner && (application == 154 || Variant_UA_UB_Flag)) {
      Check(area, x + 20, y, "Zusatznachweise (Variante 1: Träger, Variante 3: Stütze)"_cp,
            &j.check_haunch_beam_connection);
      Note_Text(area, x + 40, y + Note,
                "Nachweise am Voutenanschnitt, der Träger(Stützen)steifen, des Stirnblechstoßes"_cp, UI_Brown_Alt);
      y += Row + Note;
    } else {
      Check(area, x + 20, y, "Nachweis des Voute-Trägeranschluss'"_cp, &j.check_haunch_beam_connection);
      y += Row;
    }
  } else {
    j.use_partial_forces_method = 0;
    j.check_haunch_beam_connection = 1;
  }
  return y;
}

// The stiffeners, the column web panel and the elastic shear panel check; a frame corner's
// plate buckling. Returns the y below.
int Stiffener_And_Panel_Checks(int area, int dx, int y, int application) {
  Joint_Rec& j = Joint_Master;
  const Joint_Geometry_Rec& g = j.geometry;
  const int x = dx + 490;
  bool panel_offered = false;
  if (g.kind != Joint_Kind_Frame_Corner) {
    Check(area, x + 20, y, "Stegsteifen (Rippen)", &j.stiffener_check);
    y += Row;
    if (!Variant_UA_UB_Flag && j.component_scope == 0 && g.kind != Joint_Kind_Beam_Splice && j.further_settings &&
        (j.use_component_method || j.use_partial_forces_method)) {
      Check(area, x + 20, y, "Stützenstegfeld (Grundkomponente 1)"_cp, &j.web_panel_check);
      if (!j.web_panel_check) Add_View_Text(area, dx + 750, y, "kein Schubfeldnachweis !", UI_Font_Text, UI_Red, 0);
      y += Row;
    } else {
      j.web_panel_check = 1;
    }
    if (Variant_UA_UB_Flag && ((application == 153 && g.kind == Joint_Kind_Beam_To_Column) ||
                               (application == 154 && g.kind == Joint_Kind_T_Joint))) {
      Check(area, x + 20, y, "elastischer Schubfeldnachweis", &j.elastic_shear_panel_check);
      y += Row;
      panel_offered = true;
    } else {
      j.elastic_shear_panel_check = 0;
    }
    j.plate_buckling = 0;
  } else {
    Check(area, x + 20, y, "Stegsteifen (Rippen) / Zugblech (Kopfplatte)", &j.stiffener_check);
    y += Row;
    Check(area, x + 20, y, "Beulnachweis", &j.plate_buckling);
    y += Row;
    if (j.plate_buckling) {
      const bool needs = (g.sub_kind == 1 && g.column_stiffeners == 0) ||
                         (g.sub_kind == 2 && g.sides[0].beam.beam_stiffeners == 0);
      if (needs) Add_View_Text(area, dx + 640, y - Row, "Stegsteifen erforderlich !", UI_Font_Text, UI_Red, 0);
      Radio(area, x + 40, y, "Methode der reduzierten Spannungen", 0, &j.buckling_method);
      y += Sub_Row;
      Radio(area, x + 40, y, "Verfahren der wirksamen Querschnittsflächen"_cp, 1, &j.buckling_method);
      y += Row;
    }
    Check(area, x + 20, y, "elastischer Schubfeldnachweis (optional)", &j.elastic_shear_panel_check);
    y += Row;
    panel_offered = true;
    j.web_panel_check = 1;
  }
  if (panel_offered && j.elastic_shear_panel_check && !j.stiffener_check) {
    Add_View_Text(area, x + 40, y - Row + Note, "Stegsteifen erforderlich !", UI_Font_Note, UI_Red, 0);
    y += Note;
  }
  return y;
}

// Welds, deflection forces, stiffness and the cut section's resistance. Returns the y below.
int Weld_Stiffness_And_Cut_Checks(int area, int dx, int y, int right) {
  Joint_Rec& j = Joint_Master;
  const Joint_Geometry_Rec& g = j.geometry;
  const int x = dx + 490;
  Separator(area, x - 10, y - 14, right);
  Check(area, x + 20, y, "Schweißnähte"_cp, &j.weld_verification);
  Note_Text(area, dx + 600, y, "Nachweis über den Linienquerschnitt"_cp, UI_Brown_Alt);
  y += Row;
  Radio(area, x + 40, y, "Nachweis mit dem richtungsbezogenen Verfahren", 0, &j.weld_method);
  y += Sub_Row;
  Radio(area, x + 40, y, "Nachweis mit dem vereinfachten Verfahren", 1, &j.weld_method);
  y += Row;
  if (j.further_settings) {
    Check(area, x + 20, y, "Voute, Trägerneigung: Umlenkkräfte vernachlässigen"_cp, &j.neglect_deflection_forces);
    y += Row;
  } else {
    j.neglect_deflection_forces = 0;
  }
  Separator(area, x - 10, y - 14, right);
  Check(area, x + 20, y, "Rotationssteifigkeit", &j.rotational_stiffness, &Method_Cell);
  y += Row;
  Separator(area, x - 10, y - 14, right);
  Check(area, x + 20, y, "Querschnittstragfähigkeit im Anschnitt"_cp, &j.cut_section_resistance);
  y += Row;
  if (j.cut_section_resistance) {
    if (!j.further_settings) {
      j.include_column = 1;
    } else if (g.kind != Joint_Kind_Beam_Splice) {
      Check(area, x + 40, y, "einschl. Stütze"_cp, &j.include_column);
      y += Row;
    }
    Radio(area, x + 40, y, "Nachweisverfahren 'Elastisch-Plastisch'", 1, &j.plastic_method);
    y += Sub_Row;
    Radio(area, x + 40, y, "Nachweisverfahren 'Elastisch-Elastisch'", 0, &j.plastic_method);
    y += Row;
  }
  return y;
}

// The equilibrium of a beam-to-column or T joint and its control, then the graphics window's
// switch. Returns the y below.
int Equilibrium_And_Window(int area, int dx, int y, int right, int application) {
  Joint_Rec& j = Joint_Master;
  const Joint_Geometry_Rec& g = j.geometry;
  const int x = dx + 490;
  Separator(area, x - 10, y - 14, right);
  bool window_only = false;
  if (!j.further_settings) {
    j.equilibrium = 0;
  } else if (g.kind == Joint_Kind_Beam_To_Column) {
    if (g.side != Joint_Side_Both) {
      Check(area, x + 20, y, "Gleichgewicht (Schnittgrößen der Stütze (oben) werden berechnet)"_cp, &j.equilibrium);
      y += Row;
      if (j.equilibrium) {
        Note_Text(area, x + 40, y - Row + Note, "nur bei einseitigem Anschluss", UI_Brown_Alt);
        y += Note;
      }
    } else {
      j.equilibrium = 0;
    }
  } else if (g.kind == Joint_Kind_T_Joint) {
    Check(area, x + 20, y, "Gleichgewicht (Schnittgrößen der Stütze werden berechnet)"_cp, &j.equilibrium);
    y += Row;
  } else {
    j.equilibrium = 0;
    window_only = true;
  }
  if (!window_only && (g.kind == Joint_Kind_Beam_To_Column || g.kind == Joint_Kind_T_Joint)) {
    Check(area, x + 20, y, "Gleichgewichtskontrolle", &j.equilibrium_check);
    y += Row;
  }
  return Window_Switch(area, x + 20, y, application);
}

void Draw_Standard_Layout(int area, int dx, int dy, int right, int application) {
  const char* letters = application == 154 ? "UB" : application == 161 ? "UC" : "UA";
  Title(area, dy, letters);
  int y = Material_And_Bolts(area, dx, dy);
  const int ry = Exchange_And_Further_Settings(area, dx, dy, application);
  y = std::max(y, ry) + 6;
  Separator(area, dx, y, right);
  y += Row;
  y = Joint_Type_Row(area, dx, y, right, application);
  int cy = y;
  if (application == 161) {
    y = Column_Joint_Checks(area, dx, y, right);
  } else {
    y = Method_Checks(area, dx, y, application);
    y = Stiffener_And_Panel_Checks(area, dx, y, application);
    y = Weld_Stiffness_And_Cut_Checks(area, dx, y, right);
  }
  if (Variant_UA_UB_Flag) y = Equilibrium_And_Window(area, dx, y, right, application);
  // Scope at the left, below the joint type.
  Scope_Block(area, dx, &cy, application);
  if (Variant_UA_UB_Flag && !Separate_Graphics_Window_Shown())
    Add_Joint_Sketch_Area(area, dx + 30, cy + 10, dx + 450, cy + 10 + 460, &Joint_Master.geometry);
  Add_View_Line(area, right - 60, dy + 5, right - 55, dy + 5, UI_Grey224);
}

void Draw_Splice_Layout(int area, int dx, int dy, int right) {
  Joint_Rec& j = Joint_Master;
  Joint_Geometry_Rec& g = j.geometry;
  Title(area, dy, "UD");
  int y = dy + 20 + 10;
  Add_Partial_Factor_Panel(&j.partial_factors, area, dx + 30, &y, Row, 0, 0, 1, 7, 1);
  int by = dy + 20 + 10;
  const int centre = dx + (right - dx) / 2 + 150;
  Export_Import_Bands(area, centre - 70, centre + 70, centre - 55, &by, true);
  y = std::max(y, by) + 6;
  Separator(area, dx, y, right);
  y += Row;
  const int top = y;
  Check(area, dx + 50, y, "einheitliche Stahlsorte", &j.uniform_steel_grade);
  y += Row;
  if (j.uniform_steel_grade) Add_Material_Panel_Uniform(&j.material, area, dx + 50, &y, Row, Row, 0, 1, UI_Black, 0);
  Check(area, dx + 50, y, "einheitliche Schraubensorte", &j.uniform_bolts);
  y += Row;
  if (j.uniform_bolts) Add_Fastener_Panel(&j.bolts, area, dx + 50, &y, Row, Row, 0, 1, 6, j.further_settings);
  int ry = top;
  const int x = dx + 490;
  Head(area, x, ry, "Nachweis der Laschenverbindung");
  j.run_checks = 1;
  ry += Row;
  Check(area, x + 20, ry, "Schraubenabstände überprüfen"_cp, &Joint_Page_State.check_bolt_distances);
  ry += Row;
  Add_View_Text(area, x + 20, ry, "Lastaufteilung über die"_cp, UI_Font_Text, UI_Black, 0);
  ry += Sub_Row;
  Radio(area, x + 40, ry, "Profilsteifigkeiten", 0, &j.load_distribution);
  ry += Sub_Row;
  Radio(area, x + 40, ry, "Laschensteifigkeiten", 1, &j.load_distribution);
  ry += Row;
  Separator(area, x - 10, ry - 14, right);
  Check(area, x + 20, ry, "Querschnittstragfähigkeit im Anschnitt"_cp, &j.cut_section_resistance);
  ry += Row;
  Radio(area, x + 40, ry, "Nachweisverfahren 'Elastisch-Plastisch'", 1, &j.plastic_method);
  ry += Sub_Row;
  Radio(area, x + 40, ry, "Nachweisverfahren 'Elastisch-Elastisch'", 0, &j.plastic_method);
  ry += Row;
  Separator(area, x - 10, ry - 14, right);
  ry = Window_Switch(area, x + 20, ry, 165);
  y = std::max(y, ry);
  Separator(area, dx, y, right);
  y += Row;
  Head(area, dx + 50, y, "Träger links"_cp);
  y += Row;
  static const int allowed[] = {4, 5, 7, 10, 13, -1};
  Edit_Profile_Selection(&g.sides[0].beam.profile, area, dx + 70, &y, Row, Sub_Row, 0, 1, allowed, 0, 0, 0, 26, 0,
                         nullptr);
  Head(area, dx + 50, y, "Träger rechts"_cp);
  Add_View_Check_Box(area, dx + 200, y, "= Träger links"_cp, Second_Beam_Follows_First_Flag ? UI_Font_Heading : UI_Font_Text,
                     UI_Black, &Second_Beam_Follows_First_Flag, &UI_Active_Flag);
  y += Row;
  if (!Second_Beam_Follows_First_Flag) {
    static const int flat_only[] = {1, -1};
    const bool first_allowed = Check_Profile_Type_Allowed(&g.sides[0].beam.profile, allowed, nullptr, 0, nullptr) == 0;
    Edit_Profile_Selection(&g.sides[1].beam.profile, area, dx + 70, &y, Row, Sub_Row, 0, 1,
                           first_allowed ? allowed : flat_only, 0, 1, 0, 26, 0, nullptr);
  }
  if (!Separate_Graphics_Window_Shown()) Add_Joint_Sketch_Area(area, dx + 30, y + 10, dx + 450, y + 10 + 460, &g);
}

}  // namespace

namespace {

// The material panel of the profile choices: the input pages' steel-grade panel (the profile
// choice hands the group step first).
void Profile_Material_Panel(Material_Rec* material, int area, int x, int* y, int group_step, int line_step,
                            int reserved, int active, int colour, int options) {
  Add_Material_Panel(material, area, x, y, line_step, group_step, reserved, active, colour, options);
}

}  // namespace

void Draw_Settings_Page(int area, int dx, int dy, int right) {
  Set_Profile_Material_Panel(Profile_Material_Panel);
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (application == 153 || application == 154 || application == 161)
    Draw_Standard_Layout(area, dx, dy, right, application);
  else if (application == 165)
    Draw_Splice_Layout(area, dx, dy, right);
}
