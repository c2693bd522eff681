// The material panel: grade or alloy list, "Vorgabe", identifier and the user strengths.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "elements/aluminium_alloys.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "pages/element_panels.h"
#include "pages/element_panels_support.h"
#include "sheetkit/shell_widgets.h"

using namespace panel_parts;

int Material_Uniform_Mode = 0;

namespace {

constexpr int Offered_Steel_Grades = Steel_Grade_Last_Structural + 1;  // the stainless grades are not offered
constexpr int Registry_Grade_Entries = 11;
constexpr int Alloy_Entries = 97;

// Grade names without their blank padding, kept for the lists' lifetime.
const char* Steel_Grade_Text(int i) {
  static char names[Steel_Grade_List_Count][20];
  static bool filled = false;
  if (!filled) {
    for (int k = 0; k < Steel_Grade_List_Count; ++k) {
      std::snprintf(names[k], sizeof names[k], "%s", Steel_Grade_List[k].name);
      for (int n = static_cast<int>(std::strlen(names[k])); n > 0 && names[k][n - 1] == ' '; --n) names[k][n - 1] = '\0';
    }
    filled = true;
  }
  return i >= 0 && i < Steel_Grade_List_Count ? names[i] : "";
}

// Alternating by grade family.
int Steel_Grade_Colour(int i) {
  const bool brown = (i >= 4 && i <= 7) || (i >= 12 && i <= 14) || (i >= 18 && i <= 21);
  return brown ? UI_Brown : UI_Green;
}

int Registry_Grade_Colour(int i) {
  if (i == 3 || i == 7) return UI_Red;  // the separators
  return i >= 4 && i <= 6 ? UI_Brown : UI_Green;
}

int Alloy_Colour(int i) {
  static constexpr int Brown_Ranges[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50},
                                            {54, 54}, {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
  for (const auto& r : Brown_Ranges)
    if (i >= r[0] && i <= r[1]) return UI_Brown;
  return UI_Green;
}

struct Strength_Rows {
  int area, x;
  int* slot;
  int label_colour, unit_colour;
  int line_step;

  void Row(int* y, const char* label, const char* symbol, const char* index, double* value, const char* format,
           View_Check_Callback check, int field_x, int field_colour = -1, int symbol_x = 145, int index_x = 151) const {
    Text(area, x + 20, *y, label, label_colour);
    Symbol(area, x + symbol_x, *y, symbol, index, x + index_x, label_colour);
    Number(area, x + field_x, *y, value, format, slot, check, field_colour);
  }
  void Strength(int* y, const char* label, const char* index, double* value, int field_colour = -1) const {
    Row(y, label, "f", index, value, "%6.1f", Clamp_Non_Negative, 180, field_colour);
    Text(area, x + 245, *y, "N/mm²"_cp, unit_colour);
    *y += line_step;
  }
};

}  // namespace

int Add_Material_Panel(Material_Rec* material, int area, int x, int* y, int line_step, int group_step, int,
                       int enabled, int label_colour, int mask) {
  if (y == nullptr) return 0;
  if (material == nullptr) return *y;
  Material_Rec& m = *material;
  const Panel_Colours c{enabled, label_colour};
  const bool aluminium = m.kind == Material_Aluminium;
  int* slot = Slot(enabled);
  int* list_slot = Slot(enabled && !m.user_values);
  const auto disabled_or = [&](int colour) { return enabled ? colour : UI_Grey192; };
  Text(area, x, *y, aluminium ? "Legierung" : "Stahlsorte", c.Label());
  if (m.kind == Material_Steel) {
    Choice(area, x + 80, *y, Offered_Steel_Grades, 12, &m.grade, list_slot, Steel_Grade_Text,
           [&](int i) { return disabled_or(Steel_Grade_Colour(i)); }, Steel_Grade_Text(m.grade));
  } else if (m.kind == Material_Steel_Registry) {
    Init_Grade_Name_Grid();
    Choice(area, x + 80, *y, Registry_Grade_Entries, 12, &m.grade, list_slot,
           [](int i) -> const char* { return Grade_Name_Grid[i]; },
           [&](int i) { return disabled_or(Registry_Grade_Colour(i)); }, nullptr);
  } else if (aluminium) {
    Choice(area, x + 80, *y, Alloy_Entries, 16, &m.grade, list_slot, [](int i) { return Get_Alu_Alloy_Name(i); },
           [&](int i) { return disabled_or(Alloy_Colour(i)); }, nullptr);
  }
  Check_Box(area, x + (aluminium ? 265 : 242), *y, "Vorgabe", c.Label(), &m.user_values, slot);
  const bool stainless = !aluminium && m.grade > Steel_Grade_Last_Structural;
  if (stainless) Index(area, x + 312, *y, "Edelstahl", disabled_or(UI_Brown));
  Text(area, x, *y + line_step, "Kennung", c.Label());
  Add_View_Text_Field(area, x + 80, *y + line_step, m.name, UI_Font_Text, UI_Black, slot);
  Set_View_Text_Field_Width(area, 25);
  *y += 2 * line_step;

  if (m.user_values) {
    const Strength_Rows rows{area, x, Slot(enabled), enabled ? label_colour : UI_Grey130, c.Unit(), line_step};
    const auto tension_colour = [](double f_y, double f_u) { return f_y > f_u + 0.001 ? UI_Red : UI_Black; };
    if (Material_Uniform_Mode && !aluminium && m.grade <= Steel_Grade_Last_Structural) {
      struct Pair {
        const char* y_index;
        const char* u_index;
        double* f_y;
        double* f_u;
        const char* note;
      };
      const Pair pairs[3] = {
          {"y,40", "u,40", &m.f_y_40, &m.f_u_40, "für Blechdicke max t ¾ 40 mm"_cp},
          {"y,80", "u,80", &m.f_y_80, &m.f_u_80, "für Blechdicke 40 mm < max t ¾ 80 mm"_cp},
          {"y", "u", &m.f_y_over_80, &m.f_u_over_80, "für Blechdicke max t > 80 mm"_cp},
      };
      for (const Pair& p : pairs) {
        rows.Strength(y, "char. Streckgrenze", p.y_index, p.f_y);
        Text(area, x + 20, *y, "char. Zugfestigkeit", rows.label_colour);
        Symbol(area, x + 145, *y, "f", p.u_index, x + 151, rows.label_colour);
        Number(area, x + 180, *y, p.f_u, "%6.1f", rows.slot, Clamp_Non_Negative, tension_colour(*p.f_y, *p.f_u));
        Text(area, x + 245, *y, "N/mm²"_cp, c.Unit());
        Index(area, x + 20, *y + 12, p.note, c.Note());
        *y += group_step + 12;
      }
    } else {
      // One pair for every thickness.
      m.f_y_80 = m.f_y_over_80 = m.f_y = m.f_y_40;
      m.f_u_80 = m.f_u_over_80 = m.f_u = m.f_u_40;
      rows.Strength(y, aluminium ? "0,2%-Dehngrenze" : "char. Streckgrenze", aluminium ? "o" : "y", &m.f_y_40);
      rows.Strength(y, "char. Zugfestigkeit", "u", &m.f_u_40, tension_colour(m.f_y, m.f_u));
    }
    if (mask & 0x04) {
      rows.Row(y, "E-Modul", "E", nullptr, &m.E, "%8.1f", Clamp_Non_Negative, 164);
      Text(area, x + 245, *y, "N/mm²"_cp, c.Unit());
      *y += line_step;
    }
    if (mask & 0x02) {
      rows.Row(y, "Korrelationsbeiwert", "╗"_cp, "w", &m.beta_w, "%6.2f", Clamp_Unit_Interval, 180);
      *y += line_step;
    }
    if (mask & 0x80) {
      rows.Row(y, "Temperaturkoeffizient", "║"_cp, "T", &m.alpha_T, "%6.2f", Clamp_Non_Negative, 180, -1, 155, 163);
      Text(area, x + 245, *y, "10   1/K", c.Unit());
      Text(area, x + 258, *y - 6, "-5", c.Unit(), UI_Font_Note);
      *y += line_step;
    }
  }
  *Slot(enabled) = enabled ? 1 : 0;
  return *y;
}

int Add_Material_Panel_Uniform(Material_Rec* material, int area, int x, int* y, int line_step, int group_step,
                               int spare, int enabled, int label_colour, int mask) {
  const int previous = Material_Uniform_Mode;
  Material_Uniform_Mode = 1;
  const int result = Add_Material_Panel(material, area, x, y, line_step, group_step, spare, enabled, label_colour, mask);
  Material_Uniform_Mode = previous;
  return result;
}
