// The text of a list page: marked texts laid out with Pango, wrapped, tabbed and drawn line by line.
#include "platform/list_view/list_renderer_internal.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/list_view/list_markup.h"
#include "platform/list_view/list_symbols.h"

namespace list_render_internal {

// cell > 0: a table's character cell (points). A raised, lowered or small run is narrower than
// its cells; the room it leaves goes to the first blank after it, so that the columns after it
// stay under their heads and boundaries while the run stays joined to its word (a unit such as
// "MN/m²" copied from the list is one word).
PangoLayout* List_Renderer::Make_Layout(const List_Marked_Text_Rec& m, const char* family, double size, bool bold,
                         double cell) {
  PangoLayout* layout = pango_layout_new(context_);
  PangoFontDescription* font = pango_font_description_from_string(family);
  pango_font_description_set_absolute_size(font, std::clamp(size, 1.0, 300.0) * PANGO_SCALE);
  if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  pango_layout_set_text(layout, m.utf8.c_str(), static_cast<int>(m.utf8.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  auto insert = [&](PangoAttribute* a, const List_Text_Run_Rec& run) {
    a->start_index = static_cast<guint>(run.start);
    a->end_index = static_cast<guint>(run.end);
    pango_attr_list_insert(attrs, a);
  };
  for (const auto& run : m.runs) {
    const auto& look = run.look;
    if (look.bold) insert(pango_attr_weight_new(PANGO_WEIGHT_BOLD), run);
    if (look.underline) insert(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), run);
    const double scale = List_Text_Run_Scale(look);
    if (scale != 1.0) insert(pango_attr_scale_new(scale), run);
    if (look.superscript) insert(pango_attr_rise_new(static_cast<int>(0.33 * size * PANGO_SCALE)), run);
    if (look.subscript) insert(pango_attr_rise_new(static_cast<int>(-0.18 * size * PANGO_SCALE)), run);
    if (look.coloured)
      insert(pango_attr_foreground_new(static_cast<guint16>(look.red * 257), static_cast<guint16>(look.green * 257),
                                       static_cast<guint16>(look.blue * 257)),
             run);
  }
  if (cell > 0.0) Widen_Blanks_After_Narrow_Runs(m, cell, attrs);
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
  return layout;
}

// Each narrowed run's lost room, (1 − scale) cells a character, added to the first blank of
// normal width after it; a tab, which goes to its stop, takes the room up.
void List_Renderer::Widen_Blanks_After_Narrow_Runs(const List_Marked_Text_Rec& m, double cell, PangoAttrList* attrs) {
  double room = 0.0;
  for (const auto& run : m.runs) {
    const double scale = List_Text_Run_Scale(run.look);
    const int end = std::min(run.end, static_cast<int>(m.utf8.size()));
    if (scale < 1.0) {
      for (int i = run.start; i < end; ++i)
        if ((static_cast<unsigned char>(m.utf8[i]) & 0xC0) != 0x80) room += (1.0 - scale) * cell;
      continue;
    }
    if (scale != 1.0) continue;
    for (int i = run.start; i < end && room > 0.0; ++i) {
      if (m.utf8[i] == '\t') room = 0.0;
      if (m.utf8[i] != ' ') continue;
      PangoRectangle ink{0, 0, 0, 0};
      PangoRectangle logical{0, 0, static_cast<int>(std::lround((cell + room) * PANGO_SCALE)), 0};
      PangoAttribute* a = pango_attr_shape_new(&ink, &logical);
      a->start_index = static_cast<guint>(i);
      a->end_index = static_cast<guint>(i + 1);
      pango_attr_list_insert(attrs, a);
      room = 0.0;
    }
  }
}

List_Marked_Text_Rec List_Renderer::Marked(const std::string& text, int line) {
  std::string_view view(text);
  if (view.size() > Longest_Text) {
    Warn(line, "text line cut to 4000 characters");
    view = view.substr(0, Longest_Text);
  }
  List_Marked_Text_Rec m = Parse_List_Markup(view);
  for (auto& p : m.problems) Warn(line, p);
  return m;
}

double List_Renderer::Unit_Length(int unit, double value, double char_width, double margin_x) const {
  if (unit == 4) return margin_x + value * char_width;
  if (unit == 1) return Area_Left + value * Cm;
  return margin_x + value * Cm;
}

void List_Renderer::Set_Tabs(PangoLayout* layout, const List_Paragraph_Format_View_Rec& f, double x0, double width,
              double size) {
  const double char_width = 0.6 * size;
  std::vector<double> stops;
  if (!f.tabs.empty()) {
    for (const auto& t : f.tabs) {
      const double x = Unit_Length(t.unit, t.position, char_width, Left()) - x0;
      if (x > 0 && (stops.empty() || x > stops.back()) && x < 4 * width) stops.push_back(x);
    }
  }
  if (stops.empty()) {
    double step = f.interval > 0 ? Unit_Length(f.interval_unit, f.interval, char_width, 0) : 1.25 * Cm;
    if (f.interval_unit == 1 && f.interval > 0) step = f.interval * Cm;
    if (!(step >= 2.0)) step = 1.25 * Cm;
    for (double x = step; x < width + step && stops.size() < 100; x += step) stops.push_back(x);
  }
  PangoTabArray* tabs = pango_tab_array_new(static_cast<int>(stops.size()), TRUE);
  for (std::size_t i = 0; i < stops.size(); ++i)
    pango_tab_array_set_tab(tabs, static_cast<int>(i), PANGO_TAB_LEFT, static_cast<int>(std::lround(stops[i])));
  pango_layout_set_tabs(layout, tabs);
  pango_tab_array_free(tabs);
}

// Lays out one text (wrapped to the width) and draws it line by line from the current
// position, breaking the page between lines.
void List_Renderer::Draw_Wrapped(PangoLayout* layout, double x0, double line_height) {
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    const double top = logical.y / double(PANGO_SCALE);
    const double height = logical.height / double(PANGO_SCALE);
    const double ascent = pango_layout_iter_get_baseline(it) / double(PANGO_SCALE) - top;
    const double box = std::max(line_height, height);
    const double left = x0 + logical.x / double(PANGO_SCALE), right = left + logical.width / double(PANGO_SCALE);
    Clear_Drawn(left, right, box);
    Ensure(box);
    if (overflow_) break;
    cairo_move_to(cr_, left, y_ + (box - height) / 2 + ascent);
    pango_cairo_update_layout(cr_, layout);
    pango_cairo_show_layout_line(cr_, line);
    Mark_Drawn(left, right, y_, y_ + box);
    y_ += box;
    Used();
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
}

// True when no line of the layout is wider than its width allows.
bool List_Renderer::Lines_Fit(PangoLayout* layout, double width) {
  bool fit = true;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    if ((logical.x + logical.width) / double(PANGO_SCALE) > width + 0.5) fit = false;
  } while (fit && pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return fit;
}

// A line with a formula after its last tab that does not fit on one line: the formula is
// broken only after the separators its writer puts between its parts (",  "), and goes on
// at the place where it began. Where a part is too long for that, the line may also break
// after the tab and goes on at the left. Returns false when neither fits: the text then
// wraps as any other.
bool List_Renderer::Formula_Layout(PangoLayout* layout, const List_Marked_Text_Rec& m, double width) {
  const std::size_t tab = m.utf8.rfind('\t');
  if (tab == std::string::npos || tab + 1 >= m.utf8.size()) return false;
  pango_layout_set_width(layout, -1);
  pango_layout_set_indent(layout, 0);
  PangoRectangle one;
  pango_layout_get_extents(layout, nullptr, &one);
  if (one.width / double(PANGO_SCALE) <= width) return false;   // fits as it is
  PangoRectangle start;
  pango_layout_index_to_pos(layout, static_cast<int>(tab + 1), &start);
  const double formula_x = start.x / double(PANGO_SCALE);
  PangoAttrList* attrs = pango_attr_list_copy(pango_layout_get_attributes(layout));
  if (!attrs) attrs = pango_attr_list_new();
  auto keep = [&](std::size_t a, std::size_t b) {
    if (b <= a) return;
    PangoAttribute* no_break = pango_attr_allow_breaks_new(FALSE);
    no_break->start_index = static_cast<guint>(a);
    no_break->end_index = static_cast<guint>(b);
    pango_attr_list_insert(attrs, no_break);
  };
  keep(0, tab + 1);
  std::size_t piece = tab + 1;
  for (std::size_t sep = m.utf8.find(",  ", piece); sep != std::string::npos; sep = m.utf8.find(",  ", piece)) {
    keep(piece, sep + 1);
    piece = sep + 3;
  }
  keep(piece, m.utf8.size());
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  for (const double indent : {formula_x, 0.0}) {
    if (indent >= width * 0.9) continue;
    pango_layout_set_indent(layout, static_cast<int>(-indent * PANGO_SCALE));
    if (Lines_Fit(layout, width)) return true;
  }
  return false;
}

void List_Renderer::Text_Line(const List_Item_Rec& item) {
  const auto& f = doc_.formats[item.format >= 0 && item.format < static_cast<int>(doc_.formats.size()) ? item.format : 0];
  const double size = Style_Size(f.style);
  const List_Marked_Text_Rec m = Blank_Before_Tabs(Marked(item.text, item.line));
  const double char_width = 0.6 * size;
  const double first = Unit_Length(f.indent_left_unit, f.indent_left, char_width, Left());
  const double rest = f.indent_second != 0 ? Unit_Length(f.indent_second_unit, f.indent_second, char_width, Left()) : first;
  const double x0 = std::clamp(std::min(first, rest), 0.0, Page_Width - 2.0 * Cm);
  const double width = Available_Width(x0);
  PangoLayout* layout = Make_Layout(m, Text_Family, size, Style_Bold(f.style));
  bool formula = false;
  if (first == rest) {
    Set_Tabs(layout, f, x0, width, size);
    formula = Formula_Layout(layout, m, width);
  }
  if (!formula) {
    if (first == rest) {   // the formula attempt left the layout unwrapped
      g_object_unref(layout);
      layout = Make_Layout(m, Text_Family, size, Style_Bold(f.style));
    }
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_indent(layout, static_cast<int>((first - rest) * PANGO_SCALE));
    Set_Tabs(layout, f, x0, width, size);
  }
  cairo_set_source_rgb(cr_, 0, 0, 0);
  Draw_Wrapped(layout, x0, Line_Height(size) * f.line_factor);
  g_object_unref(layout);
}

// A blank before every tab that follows a visible character: a text that reaches its tab
// stop goes on at the next stop instead of running into the text after the tab.
List_Marked_Text_Rec List_Renderer::Blank_Before_Tabs(List_Marked_Text_Rec m) {
  std::vector<int> at;
  for (std::size_t i = 1; i < m.utf8.size(); ++i)
    if (m.utf8[i] == '\t' && m.utf8[i - 1] != ' ' && m.utf8[i - 1] != '\t') at.push_back(static_cast<int>(i));
  if (at.empty()) return m;
  std::string text;
  text.reserve(m.utf8.size() + at.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < m.utf8.size(); ++i) {
    if (next < at.size() && at[next] == static_cast<int>(i)) { text += ' '; ++next; }
    text += m.utf8[i];
  }
  auto moved = [&](int offset) {
    return offset + static_cast<int>(std::lower_bound(at.begin(), at.end(), offset) - at.begin());
  };
  for (auto& run : m.runs) {
    run.start = moved(run.start);
    run.end = moved(run.end);
  }
  if (!m.runs.empty()) m.runs.front().start = 0;
  m.utf8 = std::move(text);
  return m;
}

void List_Renderer::Title_Line(const List_Block_Line_Rec& line, int style, bool bold) {
  std::string text = line.text;
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  const double size = Style_Size(style);
  const List_Marked_Text_Rec m = Marked(text, line.line);
  const double x0 = Left();
  PangoLayout* layout = Make_Layout(m, Text_Family, size, bold || Style_Bold(style));
  pango_layout_set_width(layout, static_cast<int>(Available_Width(x0) * PANGO_SCALE));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  Draw_Wrapped(layout, x0, Line_Height(size));
  g_object_unref(layout);
}

}  // namespace list_render_internal
