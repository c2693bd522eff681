#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/joint_drawing_steps.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "sketches/picture_bolts.h"
#include "sketches/picture_plates.h"

Joint_Drawing_Colours Drawing_Colours{};
double Drawing_X[12];
double Drawing_Y[12];

namespace {
// The places taken by the weld symbols of the current drawing (flag and label), in drawing
// millimetres: a later symbol turns its flag to a free side.
struct Symbol_Box {
  double x0, y0, x1, y1;
};
std::vector<Symbol_Box> Weld_Symbol_Boxes;
// The symbols of a side wait for its bolts, so that their flags can keep clear of them.
struct Pending_Weld_Symbol {
  bool twin;
  double x, y, throat;
  int orientation;
  double u;
  // The seam the symbol may slide along (a web's weld seen along its length); none where the two
  // ends are one point.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
std::vector<Pending_Weld_Symbol> Pending_Weld_Symbols;

void Place_Weld_Symbol(bool twin, double x, double y, double throat, int orientation, double u);
void Place_Seam_Weld_Symbol(const Pending_Weld_Symbol& p);
}  // namespace

void Fill_Joint_Drawing_Colours() {
  Joint_Drawing_Colours& c = Drawing_Colours;
  c.web_rgb = Plot_Colour_Light_Blue;
  c.web_colour = List_Colour_34;
  c.flange_rgb = Plot_Colour_Blue;
  c.flange_colour = List_Colour_26;
  c.plate_rgb = Plot_Colour_Grey_224;
  c.plate_colour = List_Colour_26;
  c.section_rgb = Plot_Colour_Slate;
  c.section_colour = List_Colour_43;
  c.bolt_rgb = Plot_Colour_Green;
  c.bolt_colour = List_Colour_59;
  c.radius_rgb = Plot_Colour_Grey;
  c.hatch_colour = 64;
  c.brown_rgb = Plot_Colour_Brown;
  c.brown_colour = List_Colour_26;
  for (int i = 0; i < 12; ++i) Drawing_X[i] = Drawing_Y[i] = 0.0;
}

void Begin_Drawing_Labels() {
  Weld_Symbol_Boxes.clear();
  Pending_Weld_Symbols.clear();
  Clear_Drawn_Bolt_Areas();
}

void Select_Plot(const Joint_Drawing_Rec& d, int layer, int pen) {
  if (!d.plot_open) return;
  Set_Plot_Layer(layer);
  Set_Plot_Pen(pen);
}

void Select_Plot_Line_Type(const Joint_Drawing_Rec& d, int pen, int line_type) {
  if (!d.plot_open) return;
  Set_Plot_Pen(pen);
  Set_Plot_Line_Type(line_type);
}

void Picture_Line_Weight(int weight) { Print_To_Stream(Picture_State.stream, " 4 %d\n", weight); }
void Picture_Text_Size(int size) { Print_To_Stream(Picture_State.stream, " 7 %d\n", size); }
void Picture_Dash(int lengths, const char* pattern) {
  Print_To_Stream(Picture_State.stream, " 38 %d %s %d\n", lengths, pattern, 0);
}

namespace {
bool Finite_Points(int first, int n) {
  for (int i = first; i < first + n; ++i)
    if (!std::isfinite(Drawing_X[i]) || !std::isfinite(Drawing_Y[i])) return false;
  return true;
}
}  // namespace

void Fill_Work_Polygon(int first, int n, int rgb, int colour) {
  if (first < 0 || n < 3 || first + n > 12 || !Finite_Points(first, n)) return;
  Plot_Polygon(n, &Drawing_X[first], &Drawing_Y[first], rgb, colour, 1, -1);
}

void Outline_Work_Polygon(int first, int n, int weight) {
  if (first < 0 || n < 2 || first + n > 12 || !Finite_Points(first, n)) return;
  for (int i = 0; i < n; ++i) {
    const int a = first + i, b = first + (i + 1) % n;
    Draw_Picture_Coloured_Line(Drawing_X[a], Drawing_Y[a], Drawing_X[b], Drawing_Y[b], Plot_Colour_Black, weight);
  }
}

void Draw_Weld_Arc(double x, double y, double r, double start, double sweep) {
  if (!(r >= 0.001) || !std::isfinite(r) || !std::isfinite(x) || !std::isfinite(y)) return;
  Plot_Fillet_Arc(x, y, r, start, sweep, Drawing_Colours.radius_rgb, 1, Plot_Colour_Black);
}

void Draw_Weld_Symbol(bool twin, double x, double y, double throat, int orientation, double u) {
  if (!(throat > 0.001) || !std::isfinite(x) || !std::isfinite(y)) return;
  Pending_Weld_Symbols.push_back({twin, x, y, throat, orientation, u});
}

void Draw_Seam_Weld_Symbol(bool twin, double x, double y, double x0, double y0, double x1, double y1, double throat,
                           int orientation, double u) {
  if (!(throat > 0.001) || !std::isfinite(x) || !std::isfinite(y)) return;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) x1 = x0, y1 = y0;
  Pending_Weld_Symbols.push_back({twin, x, y, throat, orientation, u, x0, y0, x1, y1});
}

void Draw_Pending_Weld_Symbols(const Joint_Drawing_Rec& d) {
  std::vector<Pending_Weld_Symbol> pending;
  pending.swap(Pending_Weld_Symbols);
  if (pending.empty()) return;
  Select_Plot(d, 1, 1);
  Picture_Text_Size(9);
  for (const Pending_Weld_Symbol& p : pending) Place_Seam_Weld_Symbol(p);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
  Select_Plot(d, 0, 2);
}

namespace {
// The point of a seam where its symbol stands: its own point where no bolt comes within 0.8 mm
// of paper of it (more than the flag keeps, so that its leader starts clear) nor of the flag;
// else the point of the seam nearest it that no bolt
// comes near, a flag's width (d) in from the seam's ends, and of those first one where the
// flag's own box is clear of the bolts and stands beside the seam, not beyond its ends (on the
// flanges). Where the flag itself finds no such room, the label mover takes it, its leader on
// the point found, past the bolts.
void Place_Seam_Weld_Symbol(const Pending_Weld_Symbol& p) {
  const double u = p.u, d = 0.1 * u, gap = 0.08 * u, len = p.throat > 9.45 ? 6 * d : 5 * d;
  const auto clear = [&](double x0, double y0, double x1, double y1) {
    for (const Drawn_Bolt_Area& o : Drawn_Bolt_Areas())
      if (x1 + gap > o.x0 && x0 - gap < o.x1 && y1 + gap > o.y0 && y0 - gap < o.y1) return false;
    return true;
  };
  const double sx = p.x1 - p.x0, sy = p.y1 - p.y0, l = std::hypot(sx, sy);
  // The flag of the orientation from a point: its knee d beside it and d (3 d for a twin) above
  // or below, its shelf len long with the marks 2 d above and below it.
  const auto flag_clear = [&](double x, double y) {
    const int o = p.orientation;
    const double kx = x + (o == 0 || o == 3 ? d : -d), ky = y + (o <= 1 ? -(p.twin ? 3 * d : d) : 3 * d);
    const double ex = kx + (o == 0 || o == 3 ? len : -len);
    const double top = std::min(p.y0, p.y1), bottom = std::max(p.y0, p.y1);
    return ky - 2 * d >= top && ky + 2 * d <= bottom && clear(std::min(kx, ex), ky - 2 * d, std::max(kx, ex), ky + 2 * d);
  };
  if (!(l > 2 * d) || (clear(p.x, p.y, p.x, p.y) && flag_clear(p.x, p.y)))
    return Place_Weld_Symbol(p.twin, p.x, p.y, p.throat, p.orientation, u);
  // From the symbol's own point outwards along the seam, on either side in turn, a hundredth of
  // the seam a step.
  const double t0 = std::clamp(((p.x - p.x0) * sx + (p.y - p.y0) * sy) / (l * l), 0.0, 1.0);
  constexpr int Steps = 200;
  double best_x = p.x, best_y = p.y;
  bool found = false, flag_found = false;
  for (int k = 0; k <= Steps && !flag_found; ++k) {
    const double t = t0 + (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * 0.01;
    if (t * l < d || (1 - t) * l < d) continue;
    const double x = p.x0 + t * sx, y = p.y0 + t * sy;
    if (!clear(x, y, x, y)) continue;
    if (flag_clear(x, y)) {
      best_x = x, best_y = y, found = flag_found = true;
    } else if (!found) {
      best_x = x, best_y = y, found = true;
    }
  }
  Place_Weld_Symbol(p.twin, best_x, best_y, p.throat, p.orientation, u);
}

void Place_Weld_Symbol(bool twin, double x, double y, double throat, int orientation, double u) {
  const double d = 0.1 * u, len = throat > 9.45 ? 6 * d : 5 * d;
  // The flag of orientation o from the point (px, py): its knee d beside it (right for 0 and
  // 3), above it for 0 and 1 (3·d for a twin symbol), 3·d below it for 2 and 3; the flag runs
  // len on from the knee with the label under it and the triangles 2·d above and below it.
  const auto knee_of = [&](int o, double* kx, double* ky) {
    *kx = (o == 0 || o == 3 ? 1 : -1) * d;
    *ky = o <= 1 ? -(twin ? 3 * d : d) : 3 * d;
  };
  const auto box_of = [&](int o, double stretch) {
    double kx, ky;
    knee_of(o, &kx, &ky);
    const int dir = kx > 0 ? 1 : -1;
    const double px = x + kx * (1 + stretch), py = y + ky * (1 + stretch);
    return Symbol_Box{std::min(px, px + dir * len), py - 2 * d, std::max(px, px + dir * len), py + 2 * d};
  };
  const auto free = [&](const Symbol_Box& b) {
    const double touch = 0.02 * u;
    for (const Symbol_Box& o : Weld_Symbol_Boxes)
      if (std::min(b.x1, o.x1) - std::max(b.x0, o.x0) > touch && std::min(b.y1, o.y1) - std::max(b.y0, o.y0) > touch)
        return false;
    for (const Drawn_Bolt_Area& o : Drawn_Bolt_Areas())
      if (std::min(b.x1, o.x1) - std::max(b.x0, o.x0) > touch && std::min(b.y1, o.y1) - std::max(b.y0, o.y0) > touch)
        return false;
    return true;
  };
  // Where an earlier symbol or a bolt stands, the flag turns to the other side, reaches further out along
  // its own leader, or turns to the other edge.
  double stretch = 0;
  if (orientation >= 0 && orientation <= 3 && !free(box_of(orientation, 0))) {
    const int o = orientation;
    const struct {
      int o;
      double stretch;
    } tries[] = {{o ^ 1, 0}, {o, 1}, {o ^ 1, 1}, {o ^ 3, 0}, {o ^ 2, 0}, {o, 2}, {o ^ 1, 2}, {o ^ 3, 1}, {o ^ 2, 1}};
    for (const auto& t : tries)
      if (free(box_of(t.o, t.stretch))) {
        orientation = t.o;
        stretch = t.stretch;
        break;
      }
  }
  if (orientation >= 0 && orientation <= 3) Weld_Symbol_Boxes.push_back(box_of(orientation, stretch));
  double sx = x, sy = y;
  if (stretch > 0) {
    double kx, ky;
    knee_of(orientation, &kx, &ky);
    sx = x + kx * stretch;
    sy = y + ky * stretch;
    Draw_Picture_Coloured_Line(x, y, sx, sy, Plot_Colour_Black, 1);
  }
  if (twin)
    Plot_Fillet_Weld_Double(sx, sy, throat, orientation, u, Plot_Colour_Black, 1, Plot_Colour_Black);
  else
    Plot_Fillet_Weld_Single(sx, sy, throat, orientation, u, Plot_Colour_Black, 1, Plot_Colour_Black);
}

}  // namespace

void Draw_Finite_Dimension(double x1, double y1, double x2, double y2, int position) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  Draw_Picture_Dimension(x1, y1, x2, y2, 0.1, position);
}

void Draw_Vertical_Chain(double x, std::vector<double> ys) {
  std::sort(ys.begin(), ys.end());
  std::vector<double> points;
  for (const double y : ys)
    if (std::isfinite(y) && (points.empty() || y - points.back() > 0.01)) points.push_back(y);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    int code = i == 0 ? -2 : i + 2 == points.size() ? 2 : 0;
    if (code == 0) {
      const double before = points[i] - points[i - 1], after = points[i + 2] - points[i + 1];
      code = after > before ? 2 : -2;
    }
    Draw_Finite_Dimension(x, points[i], x, points[i + 1], code);
  }
}
