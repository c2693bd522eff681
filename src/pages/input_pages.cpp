#include "pages/input_pages.h"

#include <cstdio>

#include "foundation/code_page.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

Joint_Page_State_Rec Joint_Page_State;

// The panels show the record itself, so the copies between record and page have nothing to
// move.
void Joint_Record_To_Page(Joint_Geometry_Rec*) {}
void Page_To_Joint_Record(Joint_Geometry_Rec*) {}
void Side_Record_To_Page(Joint_Side_Rec*, int) {}
void Page_To_Side_Record(Joint_Side_Rec*, int) {}
void Fastener_Record_To_Panel(Fastener_Rec*) {}
void Fastener_Panel_To_Record(Fastener_Rec*) {}

namespace {

void Line(int area, int x, int* y, int row, const char* text, int font = -1) {
  Add_View_Text(area, x, *y, text, font < 0 ? UI_Font_Text : font, UI_Black, 0);
  *y += row;
}

const char* Profile_Name(const Steel_Profile_Rec* profile) {
  static char text[48];
  std::snprintf(text, sizeof text, "%.39s", profile->name);
  // Trailing blanks of the stored name are not shown.
  for (int i = static_cast<int>(sizeof text) - 1; i >= 0 && (text[i] == ' ' || text[i] == '\0'); --i) text[i] = '\0';
  return text[0] != '\0' ? text : "---";
}

const char* Connection_Name(int kind) {
  switch (kind) {
    case Connection_Welded: return "geschweißt"_cp;
    case Connection_End_Plate: return "Stirnblech";
    case Connection_Flange_Cleats: return "Winkel";
    case Connection_Splice_Plates: return "Laschen";
    default: return "---";
  }
}

}  // namespace

void Add_Column_Page(Joint_Geometry_Rec* geometry, int area, int x, int* y, int row, int, int, int, int frame_flag,
                     int, int) {
  char text[120];
  Line(area, x, y, row, frame_flag ? "Stütze / Riegel"_cp : "Stütze"_cp, UI_Font_Heading);
  std::snprintf(text, sizeof text, "Profil: %s", Profile_Name(&geometry->column));
  Line(area, x + 20, y, row, text);
  std::snprintf(text, sizeof text, "Stegbleche: %d   Steifen: %d", geometry->n_web_plates, geometry->column_stiffeners);
  Line(area, x + 20, y, row, text);
}

void Add_Connection_Page(Joint_Geometry_Rec* geometry, int side, int area, int x, int* y, int row, int, int, int,
                         int, int, int, int) {
  if (geometry == nullptr || side < 0 || side > 1) return;
  const Joint_Side_Rec& s = geometry->sides[side];
  char text[120];
  Line(area, x, y, row, side == 0 ? "Anschluss rechts" : "Anschluss links", UI_Font_Heading);
  std::snprintf(text, sizeof text, "Träger: %s"_cp, Profile_Name(&s.beam.profile));
  Line(area, x + 20, y, row, text);
  std::snprintf(text, sizeof text, "Verbindung: %s", Connection_Name(s.connection_kind));
  Line(area, x + 20, y, row, text);
  if (s.connection_kind != Connection_Welded && s.connection_kind != Connection_Splice_Plates) {
    std::snprintf(text, sizeof text, "Schraubenreihen: %d   Schrauben je Reihe: %d", s.n_bolt_rows, s.bolts_per_row);
    Line(area, x + 20, y, row, text);
  }
}

void Add_Material_Panel_Uniform(Material_Rec* material, int area, int x, int* y) {
  char text[80];
  std::snprintf(text, sizeof text, "Stahlsorte: %.25s", material->name);
  Line(area, x + 20, y, 22, text);
}

void Add_Fastener_Panel(Fastener_Rec* fastener, int area, int x, int* y, int) {
  static constexpr int Diameters[Bolt_Size_Count] = {5, 6, 8, 10, 12, 16, 20, 22, 24, 27, 30, 36};
  static constexpr const char* Classes[Bolt_Class_Count] = {"4.6", "4.8", "5.6", "5.8", "6.8",
                                                            "8.8", "10.9", "A2-50", "A2-70", "A2-80"};
  char text[80];
  const bool size_known = fastener->size >= 0 && fastener->size < Bolt_Size_Count;
  const bool class_known = fastener->strength_class >= 0 && fastener->strength_class < Bolt_Class_Count;
  std::snprintf(text, sizeof text, "Schrauben: M%d  %s", size_known ? Diameters[fastener->size] : 0,
                class_known ? Classes[fastener->strength_class] : "---");
  Line(area, x + 20, y, 22, text);
}

void Add_Partial_Factor_Panel(Partial_Factor_Rec* factors, int area, int x, int* y) {
  char text[120];
  std::snprintf(text, sizeof text, "Teilsicherheitsbeiwerte: M0 %.2f   M1 %.2f   M2 %.2f", factors->gamma_M0,
                factors->gamma_M1, factors->gamma_M2);
  Line(area, x + 20, y, 22, text);
}
