#include "profiles/shape_sections.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "profiles/profile_line_section.h"

namespace {

struct Shape_Line {
  int a, b;
  double t, sagitta;
};

// Collects nodes and lines, then makes the section.
struct Shape {
  std::vector<double> y, z;
  std::vector<Shape_Line> lines;
  int Node(double y_, double z_) {
    y.push_back(y_);
    z.push_back(z_);
    return static_cast<int>(y.size()) - 1;
  }
  void Line(int a, int b, double t, double sagitta = 0.0) { lines.push_back({a, b, t, sagitta}); }
  Line_Section_Rec* Make() const {
    for (std::size_t i = 0; i < y.size(); ++i)
      if (!std::isfinite(y[i]) || !std::isfinite(z[i])) return nullptr;
    for (const Shape_Line& l : lines)
      if (!std::isfinite(l.t) || !std::isfinite(l.sagitta)) return nullptr;
    Line_Section_Rec* s = New_Line_Section(static_cast<int>(y.size()), static_cast<int>(lines.size()));
    if (!s) return nullptr;
    for (std::size_t i = 0; i < y.size(); ++i) {
      Set_Line_Section_Node(s, static_cast<int>(i), y[i], z[i]);
      s->nodes[i]->use_count = 0;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Shape_Line& l = lines[i];
      // Counts the line at both of its nodes.
      Set_Line_Section_Line(s, static_cast<int>(i), l.a, l.b, l.sagitta, l.t, l.t, 0, 0, 0, 0, 0, 0);
    }
    return s;
  }
};

bool All_Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Top flange at z = t_o/2 with the webs at y_R and y_L: the flange nodes from right to left
// and its pieces; returns the indices of the nodes above the right and the left web.
void Top_Flange(Shape& s, double b, double t_o, double t_w, double e, double* y_R, double* y_L, int* n_R, int* n_L) {
  const double z = t_o / 2.0;
  if (e > t_w / 2.0) {
    *y_R = b - e;
    *y_L = e;
    const int n0 = s.Node(b, z);
    *n_R = s.Node(*y_R, z);
    *n_L = s.Node(*y_L, z);
    const int n3 = s.Node(0, z);
    s.Line(n0, *n_R, t_o);
    s.Line(*n_R, *n_L, t_o);
    s.Line(*n_L, n3, t_o);
  } else {
    *y_R = b - t_w / 2.0;
    *y_L = t_w / 2.0;
    *n_R = s.Node(*y_R, z);
    *n_L = s.Node(*y_L, z);
    s.Line(*n_R, *n_L, t_o);
  }
}

}  // namespace

Line_Section_Rec* New_Flat_Section(double h, double t) {
  Shape s;
  s.Line(s.Node(t / 2, 0), s.Node(t / 2, h), t);
  return s.Make();
}

Line_Section_Rec* New_Angle_Section(double h, double b, double t_2, double t_1) {
  Shape s;
  const int n0 = s.Node(b - t_1 / 2, 0), n1 = s.Node(b - t_1 / 2, h - t_2 / 2), n2 = s.Node(0, h - t_2 / 2);
  s.Line(n0, n1, t_1);
  s.Line(n1, n2, t_2);
  return s.Make();
}

Line_Section_Rec* New_Tee_Section(double h, double b, double t_f, double t_w) {
  Shape s;
  const int n0 = s.Node(b, t_f / 2), n1 = s.Node(b / 2, t_f / 2), n2 = s.Node(0, t_f / 2), n3 = s.Node(b / 2, h);
  s.Line(n0, n1, t_f);
  s.Line(n1, n2, t_f);
  s.Line(n1, n3, t_w);
  return s.Make();
}

Line_Section_Rec* New_Channel_Section(double h, double b, double t_f, double t_w) {
  Shape s;
  const int n0 = s.Node(b - t_w / 2, t_f / 2), n1 = s.Node(0, t_f / 2);
  const int n2 = s.Node(b - t_w / 2, h - t_f / 2), n3 = s.Node(0, h - t_f / 2);
  s.Line(n0, n1, t_f);
  s.Line(n0, n2, t_w);
  s.Line(n2, n3, t_f);
  return s.Make();
}

Line_Section_Rec* New_Z_Section(double h, double b, double t_f, double t_w) {
  Shape s;
  const int n0 = s.Node(b, t_f / 2), n1 = s.Node(b / 2, t_f / 2);
  const int n2 = s.Node(b / 2, h - t_f / 2), n3 = s.Node(0, h - t_f / 2);
  s.Line(n0, n1, t_f);
  s.Line(n1, n2, t_w);
  s.Line(n2, n3, t_f);
  return s.Make();
}

Line_Section_Rec* New_Unequal_I_Section(double h, double b_o, double b_u, double t_o, double t_u, double t_w) {
  const double y_w = std::fmax(b_o, b_u) / 2;
  double o_left, o_right, u_left, u_right;
  if (b_o <= b_u) {
    o_left = (b_u - b_o) / 2, o_right = (b_o + b_u) / 2, u_left = 0, u_right = b_u;
  } else {
    o_left = 0, o_right = b_o, u_left = b_o / 2 - b_u / 2, u_right = b_o / 2 + b_u / 2;
  }
  Shape s;
  const int n0 = s.Node(o_right, t_o / 2), n1 = s.Node(y_w, t_o / 2), n2 = s.Node(o_left, t_o / 2);
  const int n3 = s.Node(u_right, h - t_u / 2), n4 = s.Node(y_w, h - t_u / 2), n5 = s.Node(u_left, h - t_u / 2);
  s.Line(n0, n1, t_o);
  s.Line(n1, n2, t_o);
  s.Line(n1, n4, t_w);
  s.Line(n3, n4, t_u);
  s.Line(n4, n5, t_u);
  return s.Make();
}

Line_Section_Rec* New_Rect_Hollow_Section(double h, double b, double t_f, double t_w) {
  Shape s;
  const int n0 = s.Node(b - t_w / 2, t_f / 2), n1 = s.Node(t_w / 2, t_f / 2);
  const int n2 = s.Node(b - t_w / 2, h - t_f / 2), n3 = s.Node(t_w / 2, h - t_f / 2);
  s.Line(n0, n1, t_f);
  s.Line(n0, n2, t_w);
  s.Line(n1, n3, t_w);
  s.Line(n2, n3, t_f);
  return s.Make();
}

Line_Section_Rec* New_Oval_Hollow_Section(double h, double b, double t) {
  if (!All_Finite({h, b, t})) return nullptr;
  Shape s;
  if (b == h) {
    const int n0 = s.Node(b - t / 2, h / 2), n1 = s.Node(t / 2, h / 2);
    s.Line(n0, n1, t, -(h - t) / 2);
    s.Line(n1, n0, t, -(h - t) / 2);
    return s.Make();
  }
  const double A = (h - t) / 2, B = (b - t) / 2;
  double e[4];
  Fit_Four_Centre_Ellipse(A, B, e);
  const int n0 = s.Node(b / 2 + e[0], h / 2 + e[1]), n1 = s.Node(b / 2 - e[0], h / 2 + e[1]);
  const int n2 = s.Node(b / 2 - e[0], h / 2 - e[1]), n3 = s.Node(b / 2 + e[0], h / 2 - e[1]);
  s.Line(n0, n1, t, -(A - e[1]));
  s.Line(n1, n2, t, -(B - e[0]));
  s.Line(n2, n3, t, -(A - e[1]));
  s.Line(n3, n0, t, -(B - e[0]));
  return s.Make();
}

Line_Section_Rec* New_Box_Overhang_Section(double h, double b, double t_f, double t_w, double e) {
  Shape s;
  if (!(e > t_w / 2)) {
    const int n0 = s.Node(b, t_f / 2), n1 = s.Node(0, t_f / 2), n2 = s.Node(b, h - t_f / 2), n3 = s.Node(0, h - t_f / 2);
    s.Line(n0, n1, t_f);
    s.Line(n0, n2, t_w);
    s.Line(n1, n3, t_w);
    s.Line(n2, n3, t_f);
    return s.Make();
  }
  int n[8];
  const double y[4] = {b, b - e, e, 0};
  for (int i = 0; i < 4; ++i) n[i] = s.Node(y[i], t_f / 2);
  for (int i = 0; i < 4; ++i) n[4 + i] = s.Node(y[i], h - t_f / 2);
  s.Line(n[0], n[1], t_f);
  s.Line(n[1], n[2], t_f);
  s.Line(n[2], n[3], t_f);
  s.Line(n[1], n[5], t_w);
  s.Line(n[2], n[6], t_w);
  s.Line(n[4], n[5], t_f);
  s.Line(n[5], n[6], t_f);
  s.Line(n[6], n[7], t_f);
  return s.Make();
}

Line_Section_Rec* New_Box_Girder_Section(double h, double b, double t_o, double t_u, double t_w, double e, double d) {
  Shape s;
  double y_R, y_L;
  int top_R, top_L;
  Top_Flange(s, b, t_o, t_w, e, &y_R, &y_L, &top_R, &top_L);
  const bool raised = d > t_u / 2;
  const double z_u = raised ? h - d : h - t_u / 2;
  const int u_R = s.Node(y_R, z_u), u_L = s.Node(y_L, z_u);
  int end_R = -1, end_L = -1;
  if (raised) {
    end_R = s.Node(y_R, h);
    end_L = s.Node(y_L, h);
  }
  s.Line(top_R, u_R, t_w);
  s.Line(top_L, u_L, t_w);
  s.Line(u_R, u_L, t_u);
  if (raised) {
    s.Line(u_R, end_R, t_w);
    s.Line(u_L, end_L, t_w);
  }
  return s.Make();
}

Line_Section_Rec* New_Trough_Section(double h, double b, double t_o, double t_u, double t_w, double e, double p,
                                     double l) {
  Shape s;
  double y_R, y_L;
  int top_R, top_L;
  Top_Flange(s, b, t_o, t_w, e, &y_R, &y_L, &top_R, &top_L);
  const bool overhang = e > t_w / 2;
  const double z = h - t_u / 2;
  const bool outward = p > t_w / 2;
  const bool inward = outward ? l > p + t_w / 2 : l > t_w;
  double in_R, in_L;
  if (outward) {
    in_R = y_R + p - l;
    in_L = y_L - p + l;
  } else if (overhang) {
    in_R = y_R - l;
    in_L = y_L + l;
  } else {
    in_R = b - l;
    in_L = l;
  }
  const int out_R = outward ? s.Node(y_R + p, z) : -1;
  const int web_R = s.Node(y_R, z);
  const int inner_R = inward ? s.Node(in_R, z) : -1;
  const int inner_L = inward ? s.Node(in_L, z) : -1;
  const int web_L = s.Node(y_L, z);
  const int out_L = outward ? s.Node(y_L - p, z) : -1;
  s.Line(top_R, web_R, t_w);
  s.Line(top_L, web_L, t_w);
  if (outward) s.Line(out_R, web_R, t_u);
  if (inward) s.Line(web_R, inner_R, t_u);
  if (inward) s.Line(inner_L, web_L, t_u);
  if (outward) s.Line(web_L, out_L, t_u);
  return s.Make();
}
