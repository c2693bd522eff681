#include "pages/input_pages.h"

#include <cstdio>

#include "foundation/code_page.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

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
