// The weld panel and the quiet weld check of the page transfer.
#include "foundation/code_page.h"
#include "pages/element_panels.h"
#include "pages/element_panels_support.h"
#include "sheetkit/shell_widgets.h"

using namespace panel_parts;

int Check_Weld_Record_Quiet(Weld_Geometry_Rec* weld) {
  return Check_Weld_Detailing(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

int Add_Weld_Panel(Weld_Geometry_Rec* weld, int area, int x, int* y, int line_step, int radio_step, int,
                   int enabled, int variant) {
  if (y == nullptr) return 0;
  if (weld == nullptr) return *y;
  Weld_Geometry_Rec& w = *weld;
  const Panel_Colours c{enabled, UI_Black};
  const int L = c.Label();
  int* slot = Slot(enabled);
  const bool compact = variant < 0;
  const int T = compact ? 1 : variant;
  const auto end = [&]() {
    *Slot(enabled) = enabled ? 1 : 0;
    return *y;
  };

  // Kinds offered.
  if (T == 1) {
    w.kind = Weld_Fillet;
  } else {
    const bool butt_offered = T == 0 || T == 2 || T == 3 || T == 4;
    Radio(area, x + 20, *y, "Kehlnaht", L, Weld_Fillet, &w.kind, slot);
    if (T == 0) {
      *y += radio_step;
      Radio(area, x + 20, *y, "Schlitznaht", L, Weld_Slot, &w.kind, slot);
    }
    if (butt_offered) {
      *y += radio_step;
      Radio(area, x + 20, *y, "Stumpfnaht", L, Weld_Butt, &w.kind, slot);
      if (T == 4) {
        Text(area, x + 86, *y, ", nicht durchgeschweißt"_cp, L);
        w.full_penetration = 0;
      } else if (w.kind == Weld_Butt) {
        Radio(area, x + 115, *y, "durchgeschweißt"_cp, L, 1, &w.full_penetration, slot);
        *y += radio_step;
        Radio(area, x + 115, *y, "nicht durchgeschweißt"_cp, L, 0, &w.full_penetration, slot);
      }
    }
    if (T == 0) {
      *y += radio_step;
      Radio(area, x + 20, *y, "Lochschweißung"_cp, L, Weld_Plug, &w.kind, slot);
    }
    // A kind the variant does not offer is a fillet weld.
    if ((T != 0 && (w.kind == Weld_Slot || w.kind == Weld_Plug)) || w.kind < 0 || w.kind > Weld_Plug) w.kind = Weld_Fillet;
    *y += line_step;
  }

  // Columns: compact, normal, or 40 px further right for a plug weld; the symbol stands clear
  // of the longest label ("wirksame Nahtdicke", with a plug weld "Dicke der Lochschweißung").
  const int shift = w.kind == Weld_Plug ? 40 : 0;
  const int symbol_x = compact ? x - 25 : x + 130 + shift;
  const int index_x = compact ? x - 17 : x + 138 + shift;
  const int field_x = compact ? x : x + 155 + shift;
  const int unit_x = compact ? x + 65 : x + 220 + shift;
  const auto row = [&](const char* label, const char* symbol, const char* index, double* value, const char* format,
                       View_Check_Callback check, const char* unit) {
    if (!compact) Text(area, x, *y, label, L);
    Symbol(area, symbol_x, *y, symbol, index, index_x, L);
    Number(area, field_x, *y, value, format, slot, check);
    Text(area, unit_x, *y, unit, c.Unit());
  };

  if (w.kind == Weld_Slot || w.kind == Weld_Plug) {
    row("Lochdurchmesser", "d", nullptr, &w.d, "%6.1f", Clamp_Non_Negative, "mm");
    *y += 2 * line_step;
    row("Lochlänge"_cp, "l", nullptr, &w.l, "%6.1f", Clamp_Non_Negative, "mm");
    *y += line_step;
  } else if (T == 1 || T == 3 || T == 4) {
    w.l_w = 0;
    w.full_length = 1;
  } else {
    row("Schweißnahtlänge"_cp, "l", "w", &w.l_w, "%6.1f", Clamp_Non_Negative, "mm");
    *y += line_step;
    if (T == 0 && w.kind == Weld_Fillet) {
      Check_Box(area, x + 20, *y, "Schweißnaht voll ausgeführt"_cp, L, &w.full_length, slot);
      // The indices stand in the blanks after each "l" (the window's cells are 7 px): a text
      // set over a letter of the note would cut the note there.
      Text(area, x + 230, *y, "(l     = l  )", L);
      Index(area, x + 230 + 2 * 7, *y, "eff", L);
      Index(area, x + 230 + 10 * 7, *y, "w", L);
      *y += line_step;
    } else {
      w.full_length = 1;
    }
  }

  // Throat.
  if (w.kind == Weld_Butt && w.full_penetration == 1) {
    if (T == 3) {
      w.theta = 90;
      return end();
    }
    Text(area, x, *y, "wirksame Nahtdicke", L);
    if (w.theta < 0.1) {
      Text(area, symbol_x, *y, "a = min(t  ,t  )", L);
      Index(area, symbol_x + 9 * 7, *y, "1", L);
      Index(area, symbol_x + 13 * 7, *y, "2", L);
    } else {
      Text(area, symbol_x, *y, "a = t", L);
      Index(area, symbol_x + 35, *y, "2", L);
    }
    *y += line_step;
  } else {
    row(w.kind == Weld_Plug ? "Dicke der Lochschweißung"_cp : "wirksame Nahtdicke", "a", nullptr, &w.a, "%6.1f",
        w.kind == Weld_Fillet ? Make_Absolute : nullptr, "mm");
    *y += line_step;
  }
  if (T == 1 || T == 3 || T == 4) {
    w.theta = 90;
    return end();
  }
  if (T == 0 && w.kind == Weld_Fillet) {
    row("Einbrandtiefe", "e", nullptr, &w.e, "%6.1f", Clamp_Non_Negative, "mm");
    Text(area, unit_x + 30, *y, "¾ e"_cp, L);
    Index(area, unit_x + 51, *y, "max", L);
    *y += line_step;
  }
  if (w.kind == Weld_Fillet || w.kind == Weld_Butt) {
    row("Öffnungswinkel"_cp, "┌"_cp, nullptr, &w.theta, "%6.0f", Clamp_Opening_Angle, "°"_cp);
    if (w.kind == Weld_Butt) Index(area, unit_x + 30, *y, "┌ = 0°: geschweißter Stoß"_cp, enabled ? UI_Brown : UI_Grey192);
    *y += line_step;
  }
  return end();
}
