#include "profiles/profile_line_section.h"

#include <algorithm>
#include <cmath>

#include "section_model/imported_printout.h"
#include "section_model/library_outlines.h"

namespace {

struct Slope { double z_tip, z_root, t_tip, t_root, psi; };

Slope Flange_Slope(double p, double t_f, double L, double e) {
  if (!(p > 0.0)) return {t_f / 2, t_f / 2, t_f, t_f, 0.0};
  const double phi = std::atan(p / 100.0) / 2.0, tp = std::tan(phi);
  Slope s;
  s.z_tip = t_f / 2 - e * tp;
  s.z_root = t_f / 2 + (L - e) * tp;
  s.t_tip = 2 * s.z_tip / std::cos(phi);
  s.t_root = 2 * s.z_root / std::cos(phi);
  s.psi = phi * 57.29577951308232;
  return s;
}

struct Builder {
  Line_Section_Rec* s;
  void Node(int i, int use, double y, double z) {
    s->nodes[i]->use_count = use;
    s->nodes[i]->y = y;
    s->nodes[i]->z = z;
  }
  // t_a, t_b, angle_a, angle_b, fillet a1, b1, a2, b2, sagitta.
  void Line(int i, int a, int b, double ta, double tb, double aa, double ab, double fa1, double fb1, double fa2, double fb2,
            double sag = 0.0) {
    Line_Section_Line_Rec* l = s->lines[i];
    l->node_a = a;
    l->node_b = b;
    l->t_a = ta;
    l->t_b = tb;
    l->angle_a = aa;
    l->angle_b = ab;
    l->fillet_a1 = fa1;
    l->fillet_b1 = fb1;
    l->fillet_a2 = fa2;
    l->fillet_b2 = fb2;
    l->sagitta = sag;
  }
};

int Outline_From_Database(const char* name, Library_Outline_Rec* outline) {
  if (!name || !outline || Is_New_Profile_Manager_Available() != 1) return 0;
  const Profile_Data_Record_Rec* record = Find_Profile_Data_Record(name);
  if (!record) return 0;
  Line_Section_Rec* s = Build_Profile_Line_Section(record);
  if (!s) return 0;
  outline->family = record->family;
  outline->node_y.clear();
  outline->node_z.clear();
  outline->edges.clear();
  for (int i = 0; i < s->node_count; ++i) {
    outline->node_y.push_back(s->nodes[i]->y);
    outline->node_z.push_back(s->nodes[i]->z);
  }
  for (int j = 0; j < s->line_count; ++j) {
    const Line_Section_Line_Rec* l = s->lines[j];
    outline->edges.push_back({l->node_a, l->node_b, l->t_a, l->t_b, l->angle_a, l->angle_b,
                              {l->fillet_a1, l->fillet_b1, l->fillet_a2, l->fillet_b2}, l->sagitta});
  }
  Free_Line_Section(s);
  return 1;
}

void Picture_Of_Lines(std::FILE* list, int n_nodes, const double* y, const double* z, int n_lines,
                      const Imported_Picture_Line* lines, double x0, double y0, double width, double height) {
  Line_Section_Rec* s = New_Line_Section(n_nodes, n_lines);
  if (!s) return;
  for (int i = 0; i < n_nodes; ++i) Set_Line_Section_Node(s, i, y[i], z[i]);
  for (int j = 0; j < n_lines; ++j) {
    const double* v = lines[j].v;
    Set_Line_Section_Line(s, j, lines[j].start, lines[j].end, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  }
  Write_Line_Section_Picture(list, s, x0, y0, x0 + width, y0 + height);
  Free_Line_Section(s);
}

}  // namespace

void Fit_Four_Centre_Ellipse(double a, double b, double* out) {
  auto eval = [&](double yp, double* zp, double* u) {
    *zp = b != 0.0 ? (a / b) * std::sqrt(std::fmax(0.0, b * b - yp * yp)) : 0.0;
    const double dz = a - *zp, dy = b - yp;
    const double r1 = dy != 0.0 ? (dy * dy + *zp * *zp) * 0.5 / dy : 0.0;
    const double r2 = dz != 0.0 ? (yp * yp + dz * dz) * 0.5 / dz : 0.0;
    *u = (r1 + yp - b) * (r2 + *zp - a) - yp * *zp;
  };
  double y1 = 0.8 * b, y2 = 0.7 * b, z1, z2, u1, u2;
  eval(y1, &z1, &u1);
  eval(y2, &z2, &u2);
  double y = y2, z = z2;
  // The secant steps end on an exactly repeated residual; a bound keeps a slow case finite.
  for (int step = 0; step < 200 && u2 != u1 && !std::isnan(u1) && !std::isnan(u2); ++step) {
    const double yn = (y2 * u1 - y1 * u2) / (u1 - u2);
    double zn, un;
    eval(yn, &zn, &un);
    y = yn;
    z = zn;
    if (std::isnan(un)) break;
    if (std::fabs(u2 - un) > std::fabs(u1 - un)) {
      y2 = yn; z2 = zn;
      const bool done = un == u1;
      u2 = un;
      if (done) break;
    } else {
      y1 = yn; z1 = zn;
      const bool done = un == u2;
      u1 = un;
      if (done) break;
    }
  }
  out[0] = y;
  out[1] = z;
  out[2] = b - y;
  out[3] = a - z;
}

Line_Section_Rec* Build_Profile_Line_Section(const Profile_Data_Record_Rec* record) {
  if (!record) return nullptr;
  const float* v = record->values;
  auto R = [](double x) { return std::max(x, 0.0); };
  const double h = v[0], b = v[1], tw = v[2], tf = v[3];
  const double r = R(v[26]), r2 = R(v[27]), r3 = R(v[28]), p = v[37], q = v[38];
  Line_Section_Rec* s = nullptr;
  auto make = [&](int n, int m) {
    s = New_Line_Section(n, m);
    return s != nullptr;
  };
  switch (record->family) {
    case 'D': {
      if (!make(6, 5)) return nullptr;
      const Slope sl = Flange_Slope(p, tf, b / 2, b / 4);
      Builder B{s};
      B.Node(0, 1, b, sl.z_tip);
      B.Node(1, 3, b / 2, sl.z_root);
      B.Node(2, 1, 0, sl.z_tip);
      B.Node(3, 1, b, h - sl.z_tip);
      B.Node(4, 3, b / 2, h - sl.z_root);
      B.Node(5, 1, 0, h - sl.z_tip);
      B.Line(0, 0, 1, sl.t_tip, sl.t_root, sl.psi, 0, 0, 0, r2, r);
      B.Line(1, 2, 1, sl.t_tip, sl.t_root, -sl.psi, 0, r2, r, 0, 0);
      B.Line(2, 1, 4, tw, tw, 0, 0, r, r, r, r);
      B.Line(3, 3, 4, sl.t_tip, sl.t_root, -sl.psi, 0, r2, r, 0, 0);
      B.Line(4, 5, 4, sl.t_tip, sl.t_root, sl.psi, 0, 0, 0, r2, r);
      break;
    }
    case 'E': {
      if (!make(4, 4)) return nullptr;
      const double t = v[3], A = (h - t) / 2, Bs = (b - t) / 2;
      double e[4];
      Fit_Four_Centre_Ellipse(A, Bs, e);
      Builder B{s};
      B.Node(0, 2, b / 2 + e[0], h / 2 + e[1]);
      B.Node(1, 2, b / 2 - e[0], h / 2 + e[1]);
      B.Node(2, 2, b / 2 - e[0], h / 2 - e[1]);
      B.Node(3, 2, b / 2 + e[0], h / 2 - e[1]);
      B.Line(0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -(A - e[1]));
      B.Line(1, 1, 2, t, t, 0, 0, 0, 0, 0, 0, -(Bs - e[0]));
      B.Line(2, 2, 3, t, t, 0, 0, 0, 0, 0, 0, -(A - e[1]));
      B.Line(3, 3, 0, t, t, 0, 0, 0, 0, 0, 0, -(Bs - e[0]));
      break;
    }
    case 'F': {
      if (!make(2, 1)) return nullptr;
      const double t = v[0], w = v[1];
      Builder B{s};
      B.Node(0, 1, 0, t / 2);
      B.Node(1, 1, w, t / 2);
      B.Line(0, 0, 1, t, t, 0, 0, 0, 0, 0, 0);
      break;
    }
    case 'K': {
      if (!make(2, 2)) return nullptr;
      const double D = v[0], t = v[2];
      Builder B{s};
      B.Node(0, 2, D - t / 2, D / 2);
      B.Node(1, 2, t / 2, D / 2);
      B.Line(0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
      B.Line(1, 1, 0, t, t, 0, 0, 0, 0, 0, 0, -(D - t) / 2);
      break;
    }
    case 'L': {
      if (!make(3, 2)) return nullptr;
      const double t = v[2];
      const double ro2 = record->shape_code == 60 ? r2 : 0.0, ro3 = record->shape_code == 60 ? r3 : 0.0;
      Builder B{s};
      B.Node(0, 1, b - t / 2, 0);
      B.Node(1, 2, b - t / 2, h - t / 2);
      B.Node(2, 1, 0, h - t / 2);
      B.Line(0, 0, 1, t, t, 0, 0, r2, r, ro2, ro3);
      B.Line(1, 1, 2, t, t, 0, 0, r, r2, ro3, ro2);
      break;
    }
    case 'R': {
      if (!make(4, 4)) return nullptr;
      const double t = v[2], ro = r, ri = r2;
      Builder B{s};
      B.Node(0, 2, b - t / 2, t / 2);
      B.Node(1, 2, t / 2, t / 2);
      B.Node(2, 2, b - t / 2, h - t / 2);
      B.Node(3, 2, t / 2, h - t / 2);
      B.Line(0, 1, 0, t, t, 0, 0, ri, ri, ro, ro);
      B.Line(1, 0, 2, t, t, 0, 0, ri, ri, ro, ro);
      B.Line(2, 1, 3, t, t, 0, 0, ro, ro, ri, ri);
      B.Line(3, 3, 2, t, t, 0, 0, ro, ro, ri, ri);
      break;
    }
    case 'T': {
      if (!make(4, 3)) return nullptr;
      const Slope sl = Flange_Slope(p, tf, b / 2, b / 4);
      const double Lw = h - sl.z_root, d = q > 0.0 ? Lw * 0.01 * q : 0.0;
      Builder B{s};
      B.Node(0, 1, b, sl.z_tip);
      B.Node(1, 3, b / 2, sl.z_root);
      B.Node(2, 1, 0, sl.z_tip);
      B.Node(3, 1, b / 2, h);
      B.Line(0, 0, 1, sl.t_tip, sl.t_root, sl.psi, 0, 0, 0, r2, r);
      B.Line(1, 2, 1, sl.t_tip, sl.t_root, -sl.psi, 0, r2, r, 0, 0);
      B.Line(2, 1, 3, tw + d, tw - d, 0, 0, r, r3, r, r3);
      break;
    }
    case 'U': {
      if (!make(4, 3)) return nullptr;
      const double L = b - tw / 2;
      const int code = record->shape_code;
      const bool half = code == 16 || ((code == 15 || code == 54) && h > 300.0);
      const Slope sl = Flange_Slope(p, tf, L, half ? L / 2 : b / 2);
      Builder B{s};
      B.Node(0, 1, 0, sl.z_tip);
      B.Node(1, 2, L, sl.z_root);
      B.Node(2, 2, L, h - sl.z_root);
      B.Node(3, 1, 0, h - sl.z_tip);
      B.Line(0, 0, 1, sl.t_tip, sl.t_root, -sl.psi, 0, r2, r, 0, 0);
      B.Line(1, 1, 2, tw, tw, 0, 0, r, r, 0, 0);
      B.Line(2, 2, 3, sl.t_root, sl.t_tip, 0, sl.psi, r, r2, 0, 0);
      break;
    }
    case 'Z': {
      if (!make(4, 3)) return nullptr;
      Builder B{s};
      B.Node(0, 1, b, tf / 2);
      B.Node(1, 2, b / 2, tf / 2);
      B.Node(2, 2, b / 2, h - tf / 2);
      B.Node(3, 1, 0, h - tf / 2);
      B.Line(0, 0, 1, tf, tf, 0, 0, 0, 0, r2, r);
      B.Line(1, 1, 2, tw, tw, 0, 0, 0, r, r, 0);
      B.Line(2, 2, 3, tf, tf, 0, 0, r, r2, 0, 0);
      break;
    }
    default:
      return nullptr;
  }
  return s;
}

void Register_Profile_Line_Section_Services() {
  Set_Library_Outline_Source(Outline_From_Database);
  Set_Imported_Picture_Writer(Picture_Of_Lines);
}
