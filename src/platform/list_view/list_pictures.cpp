// The pictures of a list page: mapped from paper centimetres, their lines, fills, texts and symbols.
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

namespace {

// PNG bytes held in memory, handed to cairo piece by piece.
struct Png_Reader {
  const std::string& bytes;
  std::size_t at;
};

cairo_status_t Read_Png_Bytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Png_Reader*>(closure);
  if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void List_Renderer::Picture(const List_Picture_View_Rec& p) {
  for (const auto& line : p.titles[0]) Title_Line(line, 4, true);
  for (const auto& line : p.titles[1]) Title_Line(line, 3, false);
  if (!p.extents_read) return;
  const double w = std::fabs(p.x2 - p.x1), h = std::fabs(p.y2 - p.y1);
  double paper_w = w, paper_h = h;   // cm
  if (p.mode > 3 && w > 0 && h > 0) {
    paper_w = std::sqrt(p.mode * w / h);
    paper_h = p.mode / paper_w;
  }
  if (!(paper_w >= 0.01 && paper_h >= 0.01 && paper_w < 1e4 && paper_h < 1e4)) {
    Warn(p.line, "picture with extents that cannot be drawn");
    return;
  }
  double s = 1.0;
  const double avail = Available_Width(Left());
  if (paper_w * Cm > avail) s = avail / (paper_w * Cm);
  if (paper_h * Cm * s > Body_Bottom - Body_Top) s = (Body_Bottom - Body_Top) / (paper_h * Cm);
  const double picture_width = paper_w * Cm * s;
  Clear_Drawn(Left(), Left() + picture_width, paper_h * Cm * s);
  Ensure(paper_h * Cm * s);
  if (overflow_) return;
  Picture_Map map;
  map.x0 = Left();
  map.y0 = y_;
  map.kx = paper_w * Cm * s / (p.x2 - p.x1);
  map.ky = paper_h * Cm * s / (p.y2 - p.y1);
  map.x1 = p.x1;
  map.y2 = p.y2;
  map.length = Cm * s;
  Draw_Picture_Records(p, map);
  Mark_Drawn(map.x0, map.x0 + picture_width, y_, y_ + paper_h * Cm * s);
  y_ += paper_h * Cm * s;
  Used();
  Advance(Block_Space);
}

void List_Renderer::Stroke_Look(const Picture_Look& look) {
  cairo_set_source_rgb(cr_, look.line.r, look.line.g, look.line.b);
  cairo_set_line_width(cr_, look.line_width);
  if (look.dash.empty()) cairo_set_dash(cr_, nullptr, 0, 0);
  else cairo_set_dash(cr_, look.dash.data(), static_cast<int>(look.dash.size()), 0);
}

void List_Renderer::Picture_Text(const Picture_Map& map, const Picture_Look& look, const List_Picture_Record_View_Rec& r,
                  double x, double y, double angle, int h_align, int v_align) {
  double px, py;
  if (!map.Point(x, y, &px, &py)) return Warn(r.line, "picture text far outside the picture");
  const double size = look.text_size > 0 ? look.text_size : Style_Size(look.text_style) * map.length / Cm;
  const List_Marked_Text_Rec m = Marked(r.text, r.line);
  PangoLayout* layout = Make_Layout(m, Text_Family, size, false);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double tw = logical.width / double(PANGO_SCALE), th = logical.height / double(PANGO_SCALE);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  double dx = h_align == 1 ? -tw / 2 : h_align == 2 ? -tw : 0;
  double dy = v_align == 2 ? 0 : v_align == 1 ? -th / 2 : -baseline;
  // A text is kept readable: one turned past the vertical (dimension labels of pictures
  // whose y runs down, lines drawn right to left) is turned by half a turn about the centre
  // of its own box, so that it covers the same place.
  double turn = std::remainder(angle, 360.0);
  if (turn > 90.001 || turn < -89.999) {
    turn += 180.0;
    dx = -dx - tw;
    dy = -dy - th;
  }
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, look.line.r, look.line.g, look.line.b);
  cairo_translate(cr_, px, py);
  cairo_rotate(cr_, -turn * M_PI / 180.0);
  cairo_move_to(cr_, dx, dy);
  pango_cairo_update_layout(cr_, layout);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
  g_object_unref(layout);
}

// Fills the current path in the fill colour: solid, or for a fill pattern with hatch lines
// (pattern mod 4: rising, falling, horizontal, vertical; every fourth pattern 0.04 cm wider
// apart, from 0.08 cm).
void List_Renderer::Fill_Path(const Picture_Look& look, const Picture_Map& map) {
  cairo_set_source_rgb(cr_, look.fill.r, look.fill.g, look.fill.b);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  if (look.pattern <= 0) {
    cairo_fill(cr_);
    return;
  }
  cairo_save(cr_);
  cairo_clip(cr_);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
  const double step = std::max(1.0, (0.08 + 0.04 * ((look.pattern / 4) % 4)) * map.length);
  const int kind = look.pattern % 4;
  const double w = x2 - x1, h = y2 - y1;
  cairo_set_line_width(cr_, 0.4);
  cairo_set_dash(cr_, nullptr, 0, 0);
  if (kind == 2 || kind == 3) {
    const double span = kind == 2 ? h : w;
    for (double t = step / 2; t < span && t < 2000 * step; t += step) {
      if (kind == 2) { cairo_move_to(cr_, x1, y1 + t); cairo_line_to(cr_, x2, y1 + t); }
      else { cairo_move_to(cr_, x1 + t, y1); cairo_line_to(cr_, x1 + t, y2); }
    }
  } else {
    const double d = step * std::sqrt(2.0);
    for (double t = d / 2; t < w + h && t < 2000 * d; t += d) {
      if (kind == 0) { cairo_move_to(cr_, x1 + t - h, y2); cairo_line_to(cr_, x1 + t, y1); }
      else { cairo_move_to(cr_, x1 + t - h, y1); cairo_line_to(cr_, x1 + t, y2); }
    }
  }
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

// The symbol of a reference, read from the symbol folder on first use. A file that exists
// but cannot be used is named in a warning; a missing one only shows its name.
const List_Symbol_Rec& List_Renderer::Symbol(const std::string& reference, int line) {
  const std::string name = List_Symbol_File_Name(reference);
  auto it = symbols_.find(name);
  if (it != symbols_.end()) return it->second;
  List_Symbol_Rec symbol = Load_List_Symbol(symbol_folder_, name);
  if (!symbol.usable && symbol.problem.find("no symbol") != 0) Warn(line, "symbol not drawn: " + symbol.problem);
  return symbols_.emplace(name, std::move(symbol)).first->second;
}

// A symbol that cannot be drawn: its name in a thin frame, the upper left corner at the point.
void List_Renderer::Framed_Name(double px, double py, const std::string& name) {
  List_Marked_Text_Rec m;
  m.utf8 = name.substr(0, 80);
  for (char& c : m.utf8)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) c = '?';
  PangoLayout* layout = Make_Layout(m, Text_Family, 6.0, false);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double tw = logical.width / double(PANGO_SCALE), th = logical.height / double(PANGO_SCALE);
  cairo_save(cr_);
  cairo_set_source_rgb(cr_, 0.4, 0.4, 0.4);
  cairo_set_dash(cr_, nullptr, 0, 0);
  cairo_set_line_width(cr_, 0.4);
  cairo_rectangle(cr_, px, py, tw + 4, th + 2);
  cairo_stroke(cr_);
  cairo_move_to(cr_, px + 2, py + 1);
  pango_cairo_update_layout(cr_, layout);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
  g_object_unref(layout);
}

void List_Renderer::Draw_Picture_Records(const List_Picture_View_Rec& p, const Picture_Map& map, int depth) {
  Picture_Look look;
  look.fill = {0, 0, 0};
  std::vector<Picture_Look> groups;
  bool rgb_just_set = false;
  bool in_pattern = false;
  cairo_save(cr_);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  for (const auto& r : p.records) {
    const auto& n = r.numbers;
    const bool after_rgb = rgb_just_set;
    // The pattern marker between an exact colour and its palette fallback keeps the colour.
    if (r.code != 59) rgb_just_set = false;
    switch (r.code) {
      case 1: {
        double ax, ay, bx, by;
        if (!map.Point(n[0], n[1], &ax, &ay) || !map.Point(n[2], n[3], &bx, &by)) {
          Warn(r.line, "picture line far outside the picture");
          break;
        }
        Stroke_Look(look);
        cairo_move_to(cr_, ax, ay);
        cairo_line_to(cr_, bx, by);
        cairo_stroke(cr_);
        break;
      }
      case 2: Picture_Text(map, look, r, n[0], n[1], 0, 0, 0); break;
      case 3: Picture_Text(map, look, r, n[0], n[1], look.angle, 0, 0); break;
      case 9: case 10: {
        int code = List_Int(n[4]) - 200;
        double angle = r.code == 10 ? look.angle : 0;
        if (code >= 256) { code -= 256; angle += 90; }
        const int h = code & 7;
        const int v = code - h;
        Picture_Text(map, look, r, n[0], n[1], angle, h == 2 ? 1 : h == 4 ? 2 : 0, v >= 24 ? 2 : v >= 8 ? 1 : 0);
        break;
      }
      case 4: look.line_width = std::clamp(n[0], 0.0, 20.0) * 0.3; break;
      case 6: look.line_width = std::clamp(n[0] * map.length, 0.0, 20.0); break;
      case 7: look.text_style = List_Int(n[0]); look.text_size = 0; break;
      case 13: look.text_size = std::clamp(n[0] * map.length, 0.0, 300.0); break;
      case 14: look.angle = n[0]; break;
      case 18: {
        const std::size_t count = static_cast<std::size_t>(std::clamp(n[0], 0.0, double((n.size() - 1) / 2)));
        if (count < 3) break;
        bool inside = true;
        for (std::size_t i = 0; i < count; ++i) {
          double px, py;
          inside = map.Point(n[1 + 2 * i], n[2 + 2 * i], &px, &py) && inside;
          if (i == 0) cairo_move_to(cr_, px, py);
          else cairo_line_to(cr_, px, py);
        }
        cairo_close_path(cr_);
        if (!inside) {
          cairo_new_path(cr_);
          Warn(r.line, "filled polygon far outside the picture");
          break;
        }
        Fill_Path(look, map);
        break;
      }
      case 24: {
        double ax, ay, bx, by;
        if (!map.Point(n[0], n[1], &ax, &ay) || !map.Point(n[2], n[3], &bx, &by)) {
          Warn(r.line, "filled rectangle far outside the picture");
          break;
        }
        cairo_rectangle(cr_, std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay));
        Fill_Path(look, map);
        break;
      }
      case 20:
        // Written after an exact colour it only names the palette fallback of that colour;
        // outside the markers of a fill pattern it ends the pattern.
        if (!after_rgb) look.fill = Palette_Colour(List_Int(n[0]));
        if (!in_pattern) look.pattern = 0;
        break;
      case 61: in_pattern = true; break;
      case 60: in_pattern = false; break;
      case 62: look.pattern = std::clamp(List_Int(n[0]), 0, 1000); break;
      case 50: {
        const Rgb c{std::clamp(n[0], 0.0, 255.0) / 255, std::clamp(n[1], 0.0, 255.0) / 255,
                    std::clamp(n[2], 0.0, 255.0) / 255};
        look.line = c;
        look.fill = c;
        rgb_just_set = true;
        break;
      }
      case 38: {
        const std::size_t count = static_cast<std::size_t>(std::clamp(n[0], 0.0, double(n.size() - 1)));
        look.dash.clear();
        double total = 0;
        for (std::size_t i = 0; i < count; ++i) {
          const double d = n[1 + i] * map.length;
          if (!(d >= 0)) { look.dash.clear(); total = 0; break; }
          look.dash.push_back(std::max(d, 0.1));
          total += d;
        }
        if (!(total > 0)) look.dash.clear();
        break;
      }
      case 27: {
        double px, py;
        if (!map.Point(n[0], n[1], &px, &py)) {
          Warn(r.line, "picture symbol far outside the picture");
          break;
        }
        const List_Symbol_Rec& symbol = Symbol(r.text, r.line);
        if (symbol.usable && depth == 0) {
          // The symbol's own extents are paper cm with its upper left corner at the point.
          Picture_Map inner;
          inner.x0 = px;
          inner.y0 = py;
          inner.kx = inner.ky = inner.length = map.length;
          inner.x1 = symbol.picture.x1;
          inner.y2 = symbol.picture.y2;
          Draw_Picture_Records(symbol.picture, inner, depth + 1);
        } else {
          Framed_Name(px, py, List_Symbol_Shown_Name(r.text));
        }
        break;
      }
      case 75: {
        // An embedded PNG picture, its upper left corner at the point, at 300 dpi.
        double px, py;
        if (!map.Point(n[0], n[1], &px, &py)) break;
        Png_Reader reader{r.text, 0};
        cairo_surface_t* image = cairo_image_surface_create_from_png_stream(Read_Png_Bytes, &reader);
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
          const double k = 2.54 / 300.0 * map.length;
          cairo_save(cr_);
          cairo_translate(cr_, px, py);
          cairo_scale(cr_, k, k);
          cairo_set_source_surface(cr_, image, 0, 0);
          cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
          cairo_paint(cr_);
          cairo_restore(cr_);
        } else {
          Warn(r.line, "embedded PNG picture that cannot be read");
        }
        cairo_surface_destroy(image);
        break;
      }
      case 34: {
        double px, py;
        if (!map.Point(n[0], n[1], &px, &py)) break;
        cairo_set_source_rgb(cr_, look.line.r, look.line.g, look.line.b);
        cairo_arc(cr_, px, py, 0.04 * map.length, 0, 2 * M_PI);
        cairo_fill(cr_);
        break;
      }
      case 30: groups.push_back(look); break;
      case 31:
        if (!groups.empty()) {
          look = groups.back();
          groups.pop_back();
        }
        break;
      default: break;   // settings without a visible effect here
    }
  }
  cairo_restore(cr_);
  cairo_set_dash(cr_, nullptr, 0, 0);
}

}  // namespace list_render_internal
