#include "pages/element_panels.h"

#include <cstring>
#include <iterator>

#include "foundation/code_page.h"
#include "pages/element_panels_support.h"
#include "platform/kwq_identity.h"
#include "platform/window_drawing.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/wrapped_view_text.h"

using namespace panel_parts;

int Panel_Label_Mode = 0;
int Panel_Label_Width = 110;

int Set_Panel_Label_Width(int mode) {
  static constexpr int Widths[3] = {110, 80, 30};
  Panel_Label_Mode = mode == 1 || mode == 2 ? mode : 0;
  Panel_Label_Width = Widths[Panel_Label_Mode];
  return Panel_Label_Width;
}

void* Clamp_Opening_Angle(void* number) {
  auto* d = static_cast<double*>(number);
  if (d != nullptr && (*d < 0 || *d > 179)) *d = 0;
  return number;
}

void* Clamp_Stiffener_Thickness(void* number) {
  auto* d = static_cast<double*>(Clamp_Non_Negative(number));
  if (d != nullptr && *d > 0.01 && Check_Value_In_Open_Range_0_2_5(*d)) *d = 2.5;
  return number;
}

void* Pass_Through(void* record) { return record; }

int Add_Plate_Panel(Plate_Rec* plate, int area, int x, int* y, int line_step, int group_step, int spare,
                    int enabled, int label_colour, int mask, const char* index,
                    void* (*thickness_check)(void*)) {
  if (y == nullptr) return 0;
  if (plate == nullptr || mask == 0) return *y;
  const Panel_Colours c{enabled, label_colour};
  int* slot = Slot(enabled);
  const int w = Panel_Label_Width;
  auto row = [&](const char* long_label, const char* short_label, const char* symbol, double* value,
                 void* (*check)(void*) = Clamp_Non_Negative) {
    const char* label = Panel_Label_Mode == 0 ? long_label : Panel_Label_Mode == 1 ? short_label : nullptr;
    Text(area, x, *y, label, c.Label());
    Symbol(area, x + w - 30, *y, symbol, index, x + w - 30 + 7 * static_cast<int>(std::strlen(symbol)), c.Label());
    Number(area, x + w, *y, value, "%6.1f", slot, check);
    Text(area, x + w + 65, *y, "mm", c.Unit());
    *y += line_step;
  };
  if (mask & 0x40)
    row("Blechdicke", "Dicke", "t", &plate->t, thickness_check != nullptr ? thickness_check : Clamp_Non_Negative);
  if (mask & 0x100) {
    if (mask & 0x30) {
      // A round plate: one diameter, in every label mode.
      Text(area, x, *y, "Durchmesser", c.Label());
      Symbol(area, x + w - 30, *y, "î"_cp, index, x + w - 23, c.Label());
      Number(area, x + w, *y, &plate->b, "%6.1f", slot, Clamp_Non_Negative);
      Text(area, x + w + 65, *y, "mm", c.Unit());
      *y += line_step;
      plate->l = plate->b;
    }
  } else {
    if (mask & 0x20) row("Blechbreite", "Breite", "b", &plate->b);
    if (mask & 0x10) row("Blechlänge"_cp, "Länge"_cp, "l", &plate->l);
  }
  if (mask & 0x01) Add_Material_Panel(&plate->material, area, x, y, line_step, group_step, spare, enabled, label_colour, mask);
  *Slot(enabled) = enabled ? 1 : 0;
  return *y;
}

namespace {

struct Factor_Row {
  int standard;  // place among the standard rows, 0 = only by its bit
  int bits;      // the row mask bits that show it
  const char* long_label;
  const char* short_label;  // null: no label
  const char* index;
  double Partial_Factor_Rec::*value;
};

// In the order the rows are shown; γM5 stands between γM6,ser and γM7 and never among the
// standard rows.
const Factor_Row Factor_Rows[] = {
    {1, 0x154, "Beanspruchbarkeit von Querschnitten", "Querschnitte", "M0", &Partial_Factor_Rec::gamma_M0},
    {2, 0x8, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"_cp, "Stabilität"_cp, "M1",
     &Partial_Factor_Rec::gamma_M1},
    {3, 0x73, "Beanspruchbarkeit von Verbindungsmitteln", "Verbindungsmittel", "M2", &Partial_Factor_Rec::gamma_M2},
    {4, 0x100, "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", "Schrauben (Kat. C)", "M3",
     &Partial_Factor_Rec::gamma_M3},
    {5, 0x80, "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", "Schrauben (Kat. B)", "M3,ser",
     &Partial_Factor_Rec::gamma_M3_ser},
    {6, 0x20, "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", "Injektionsschrauben", "M4",
     &Partial_Factor_Rec::gamma_M4},
    {7, 0x40, "Beanspruchbarkeit von Bolzen im GZG", "Bolzen", "M6,ser", &Partial_Factor_Rec::gamma_M6_ser},
    {0, 0x1000, "Beanspruchbarkeit von Hohlprofilverbindungen", nullptr, "M5", &Partial_Factor_Rec::gamma_M5},
    {8, 0x200, "Vorspannung hochfester Schrauben", "Vorspannung", "M7", &Partial_Factor_Rec::gamma_M7},
    {9, 0x400, "Gebrauchstauglichkeit", "Gebrauchstauglichkeit", "M,ser", &Partial_Factor_Rec::gamma_M_ser},
    {10, 0x800, "Beanspruchbarkeit von Bauteilen im Brandfall", "Brandfall", "M,fi", &Partial_Factor_Rec::gamma_M_fi},
};

// The longest index of a factor row ("M3,ser", "M6,ser").
constexpr int Longest_Index = 6;

}  // namespace

int Add_Partial_Factor_Panel(Partial_Factor_Rec* factors, int area, int x, int* y, int line_step, int, int,
                             int enabled, int row_mask, int label_mode) {
  if (y == nullptr) return 0;
  if (factors == nullptr) return *y;
  const int L = label_mode, M = row_mask;
  const int shift = (CurOb_Application_Number() & 0xFFFF) == 145 ? 92 : 0;
  Text(area, x, *y, "Materialsicherheit", UI_Black, UI_Font_Heading);
  // "(", the box and "genormt)" follow the title in the window's fixed cells: the box's picture
  // stands 20 px left of its label and must not cover the parenthesis or the title's last
  // letters (a bold title's second stroke one pixel further).
  int heading_cw = 7;
  Font_Metrics(UI_Font_Heading, &heading_cw, nullptr);
  int title_end = x + 18 * heading_cw + 1;
  if (shift) {
    Text(area, x + 130, *y, "für Anschlüsse"_cp, UI_Black, UI_Font_Heading);
    title_end = x + 130 + 14 * heading_cw + 1;
  }
  const int paren_x = title_end + 6;
  int* box_slot = Slot(enabled);
  Text(area, paren_x, *y, "(", enabled ? UI_Black : UI_Grey192);
  Check_Box(area, paren_x + 30, *y, "genormt)", enabled ? UI_Black : UI_Grey192, &factors->genormt, box_slot);
  const bool editable = enabled && factors->genormt == 0;
  int* slot = Slot(editable);
  // Annex values (not editable) stand out in blue beside long labels.
  const int value_colour = !editable && L != 0 ? UI_Blue : UI_Black;
  int gamma_x, field_x, unit_x;
  if (L == 0) {
    gamma_x = x + 165, field_x = x + 200, unit_x = x + 265;
  } else {
    if (M == 0)
      gamma_x = x + (L < 1 ? 350 : 335);
    else
      gamma_x = x + 335 + ((L >= 1 && (M & 0x480)) ? 0 : 15) - ((M & 0x128) ? 0 : 25);
    const bool narrow = M != 0 && (M & 0x128) == 0;
    field_x = x + (narrow ? 360 : 385);
    unit_x = x + (narrow ? 425 : 450);
  }
  // Beside long labels the longest index stands between the γ and the field's box (7 px left
  // of the field) in the window's cells: the field and its unit move right as far as needed.
  int text_cw = 7, index_cw = 6;
  Font_Metrics(UI_Font_Text, &text_cw, nullptr);
  Font_Metrics(UI_Font_Note, &index_cw, nullptr);
  if (L != 0) {
    const int room = gamma_x + (text_cw + 1) + Longest_Index * index_cw + 9 - field_x;
    if (room > 0) field_x += room, unit_x += room;
  }
  gamma_x += shift, field_x += shift, unit_x += shift;
  *y += line_step + (L == 0 ? 5 : 0);
  const int label_colour = enabled ? UI_Black : UI_Grey192;
  for (const Factor_Row& row : Factor_Rows) {
    if (M == 0 ? row.standard == 0 : (M & row.bits) == 0) continue;
    const char* label = L >= 1 ? row.long_label : row.short_label;
    if (label != nullptr) {
      Text(area, x + shift, *y, label, label_colour);
      if (L >= 1) {
        // The leader's dots take the cells of the label font, as the label's letters do.
        const int start = x + shift + text_cw * static_cast<int>(std::strlen(label)) + 4;
        const int dots = (gamma_x - 10 - start) / text_cw;
        if (dots > 0) {
          char leader[128];
          const int n = dots < static_cast<int>(sizeof leader) - 1 ? dots : static_cast<int>(sizeof leader) - 1;
          std::memset(leader, '.', n);
          leader[n] = '\0';
          Text(area, start, *y, leader, UI_Grey130);
        }
      }
    }
    Symbol(area, gamma_x, *y, "└"_cp, row.index, gamma_x + 8, label_colour);
    Number(area, field_x, *y, &(factors->*row.value), "%6.2f", slot, Clamp_Non_Negative, value_colour);
    Text(area, unit_x, *y, "", UI_Grey160);
    *y += line_step;
  }
  *Slot(enabled) = enabled ? 1 : 0;
  return *y;
}

int Add_Tstub_Four_Bolt_Note(int area, int x, int* y, int line_step, int colour, int width) {
  if (y == nullptr) return 0;
  if (width > 0) {
    // The paragraph's last line, then one line step to the next paragraph or the end.
    int line = *y;
    Add_Wrapped_View_Text(area, x, width, &line,
                          "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit zwei Schrauben je "
                          "Schraubenreihe beschrieben."_cp,
                          UI_Font_Text, colour, 18);
    line += line_step - 18;
    Add_Wrapped_View_Text(area, x, width, &line,
                          "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen Veröffentlichungen "
                          "und wird unter Beachtung der jeweiligen Randbedingungen durchgeführt."_cp,
                          UI_Font_Text, colour, 18);
    *y = line - 18 + line_step;
    return *y;
  }
  Text(area, x, *y, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"_cp, colour);
  Text(area, x, *y + 18, "zwei Schrauben je Schraubenreihe beschrieben.", colour);
  const int y2 = *y + line_step + 18;
  Text(area, x, y2, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen", colour);
  Text(area, x, y2 + 18, "Veröffentlichungen und wird unter Beachtung der jeweiligen"_cp, colour);
  Text(area, x, y2 + 36, "Randbedingungen durchgeführt."_cp, colour);
  *y += 2 * line_step + 54;
  return *y;
}

namespace {

struct Held_Choice_Rec {
  const int* target;
  int shown;
};
Held_Choice_Rec Held_Choices[16];
int Held_Choice_Next = 0;

}  // namespace

int* panel_parts::Held_Choice_Value(int* value, int count, bool* extra) {
  *extra = false;
  if (value == nullptr) return value;
  Held_Choice_Rec* held = nullptr;
  for (Held_Choice_Rec& h : Held_Choices)
    if (h.target == value) held = &h;
  if (held != nullptr && held->shown >= 0 && held->shown < count) *value = held->shown;  // an offered entry picked
  if (*value >= 0 && *value < count) {
    if (held != nullptr) held->target = nullptr;
    return value;
  }
  if (held == nullptr) {
    held = &Held_Choices[Held_Choice_Next];
    Held_Choice_Next = (Held_Choice_Next + 1) % static_cast<int>(std::size(Held_Choices));
  }
  held->target = value;
  held->shown = count;
  *extra = true;
  return &held->shown;
}
