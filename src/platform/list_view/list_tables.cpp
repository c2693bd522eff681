// The tables of a list page: rows in the monospaced font, the head repeated on a new page, the frame.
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

void List_Renderer::Table_Row(const List_Marked_Text_Rec& m, const Table_Geometry& g) {
  auto char_x = [&](double c, double edge) { return c < 0 ? edge : g.x0 + c * g.cw; };
  for (const auto& mark : m.marks) {
    if (!mark.raster) continue;
    const Rgb c = Palette_Colour(mark.value & 0xFF);
    const double xa = char_x(mark.x1, g.x0), xb = char_x(mark.x2, g.x0 + g.width);
    const double ya = mark.y1 < 0 ? y_ : y_ + std::clamp(mark.y1, 0.0, 1.0) * g.row_height;
    const double yb = mark.y2 < 0 ? y_ + g.row_height : y_ + std::clamp(mark.y2, 0.0, 1.0) * g.row_height;
    cairo_set_source_rgb(cr_, c.r, c.g, c.b);
    cairo_rectangle(cr_, std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya));
    cairo_fill(cr_);
  }
  cairo_set_source_rgb(cr_, 0, 0, 0);
  PangoLayout* layout = Make_Layout(m, Table_Family, g.size, false, g.cw);
  PangoTabArray* tabs = pango_tab_array_new(1, TRUE);
  pango_tab_array_set_tab(tabs, 0, PANGO_TAB_LEFT, static_cast<int>(std::lround(8 * g.cw)));
  pango_layout_set_tabs(layout, tabs);
  pango_tab_array_free(tabs);
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double height = logical.height / double(PANGO_SCALE);
  if (line) {
    cairo_move_to(cr_, g.x0, y_ + (g.row_height - height) / 2 + baseline);
    pango_cairo_update_layout(cr_, layout);
    pango_cairo_show_layout_line(cr_, line);
  }
  g_object_unref(layout);
  for (const auto& mark : m.marks) {
    if (mark.raster) continue;
    const double xa = char_x(mark.x1, g.x0), xb = char_x(mark.x2, g.x0 + g.width);
    const double ya = y_ + std::clamp(mark.y1, 0.0, 1.0) * g.row_height;
    const double yb = y_ + std::clamp(mark.y2, 0.0, 1.0) * g.row_height;
    cairo_set_line_width(cr_, 0.6);
    cairo_move_to(cr_, xa, ya);
    cairo_line_to(cr_, xb, yb);
    cairo_stroke(cr_);
  }
  y_ += g.row_height;
  Used();
}

void List_Renderer::Table_Frame(const List_Table_View_Rec& t, const Table_Geometry& g, double top, double head_bottom) {
  if (!g.framed || y_ <= top) return;
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_set_line_width(cr_, 0.6);
  cairo_rectangle(cr_, g.x0, top, g.width, y_ - top);
  cairo_stroke(cr_);
  if (head_bottom > top && head_bottom < y_) {
    cairo_move_to(cr_, g.x0, head_bottom);
    cairo_line_to(cr_, g.x0 + g.width, head_bottom);
    cairo_stroke(cr_);
  }
  cairo_set_line_width(cr_, 0.4);
  for (double b : t.boundaries) {
    const double x = g.x0 + (b + 0.5) * g.cw;
    if (x <= g.x0 || x >= g.x0 + g.width) continue;
    cairo_move_to(cr_, x, top);
    cairo_line_to(cr_, x, y_);
    cairo_stroke(cr_);
  }
}

void List_Renderer::Table(const List_Table_View_Rec& t) {
  for (const auto& line : t.titles[0]) Title_Line(line, 5, true);
  for (const auto& line : t.titles[1]) Title_Line(line, 4, true);
  for (const auto& line : t.titles[2]) Title_Line(line, 3, false);
  if (t.lines.empty()) return;
  std::vector<List_Marked_Text_Rec> rows;
  rows.reserve(t.lines.size());
  int widest = 1;
  for (const auto& line : t.lines) {
    rows.push_back(Marked(line.text, line.line));
    widest = std::max(widest, rows.back().characters);
  }
  Table_Geometry g;
  g.x0 = Left();
  g.size = Style_Size(4);
  for (double b : t.boundaries) widest = std::max(widest, List_Int(std::ceil(std::min(b, 1000.0))) + 1);
  const double avail = Available_Width(g.x0);
  g.cw = Mono_Advance(g.size);
  if (widest * g.cw > avail) {
    g.size *= avail / (widest * g.cw);
    g.cw = Mono_Advance(g.size);
  }
  g.row_height = Line_Height(Style_Size(4)) * (g.size / Style_Size(4));
  g.width = widest * g.cw;
  g.framed = t.header_lines > 0 || !t.boundaries.empty();
  const int head = std::min<int>(t.header_lines, static_cast<int>(rows.size()));
  const double head_height = head * g.row_height;
  // A framed table covers its width; the rows of an unframed one only their characters
  // (a caption starts after its blank and may reach into the next caption's blank).
  double ink_left = g.x0, ink_right = g.x0 + g.width;
  if (!g.framed) {
    int first = widest, last = 0;
    for (const auto& row : rows) {
      const auto [a, b] = Visible_Columns(row.utf8);
      if (a < b) { first = std::min(first, a); last = std::max(last, b); }
    }
    ink_left = g.x0 + first * g.cw;
    ink_right = g.x0 + std::max(first, last) * g.cw;
  }
  Clear_Drawn(ink_left, ink_right, head_height + g.row_height);
  Ensure(head_height + g.row_height);
  if (overflow_) return;
  double top = y_;
  auto draw_head = [&] {
    for (int i = 0; i < head; ++i) Table_Row(rows[i], g);
  };
  draw_head();
  double head_bottom = y_;
  for (std::size_t i = static_cast<std::size_t>(head); i < rows.size(); ++i) {
    if (y_ + g.row_height > Body_Bottom + 0.01) {
      Table_Frame(t, g, top, head_bottom);
      Mark_Drawn(ink_left, ink_right, top, y_);
      New_Page();
      if (overflow_) return;
      top = y_;
      draw_head();
      head_bottom = y_;
    }
    Table_Row(rows[i], g);
  }
  Table_Frame(t, g, top, head_bottom);
  Mark_Drawn(ink_left, ink_right, top, y_);
  widest_right_ = std::max(widest_right_, ink_right);
  Advance(Block_Space);
}

// The columns (characters of the monospaced table font, a tab to the next multiple of 8)
// from the first to past the last visible character of a row.
std::pair<int, int> List_Renderer::Visible_Columns(const std::string& utf8) {
  int column = 0, first = -1, last = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if ((c & 0xC0) == 0x80) continue;   // continuation byte of one character
    if (c == '\t') { column = (column / 8 + 1) * 8; continue; }
    if (c != ' ') {
      if (first < 0) first = column;
      last = column + 1;
    }
    ++column;
  }
  return first < 0 ? std::pair<int, int>{0, 0} : std::pair<int, int>{first, last};
}

double List_Renderer::Mono_Advance(double size) {
  List_Marked_Text_Rec m;
  m.utf8 = "0000000000";
  PangoLayout* layout = Make_Layout(m, Table_Family, size, false);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  return logical.width / double(PANGO_SCALE) / 10.0;
}

}  // namespace list_render_internal
