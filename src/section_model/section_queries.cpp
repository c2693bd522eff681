#include "section_model/section_queries.h"

#include <cmath>

namespace {

struct Extent_Acc {
  bool first = true;
  double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  void Add(double y, double z) {
    if (first) { y0 = y1 = y; z0 = z1 = z; first = false; return; }
    y0 = std::fmin(y0, y); y1 = std::fmax(y1, y);
    z0 = std::fmin(z0, z); z1 = std::fmax(z1, z);
  }
};

int Add_Piece_Point(double ya, double za, double ye, double ze, double, double, void* user) {
  Extent_Acc* acc = static_cast<Extent_Acc*>(user);
  acc->Add(ya, za);
  acc->Add(ye, ze);
  return 1;
}

// The outline needs a complete, non-degenerate line model; anything else is measured on the
// line ends with the half thicknesses.
bool Outline_Measurable() {
  if (!DWQB_Model.line_head) return false;
  for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    if (!l->start || !l->end || !l->has_geometry || !(l->t_m > 0.0)) return false;
    const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
    if (dy * dy + dz * dz == 0.0) return false;
  }
  return true;
}

void Line_Model_Extent(Extent_Acc* acc) {
  for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    if (!l->start || !l->end) continue;
    const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
    const double L = std::sqrt(dy * dy + dz * dz);
    double wy = l->t_m / 2.0, wz = l->t_m / 2.0;
    if (L > 0.0) {
      wy = std::fabs(dz) / L * l->t_m / 2.0;
      wz = std::fabs(dy) / L * l->t_m / 2.0;
    }
    for (const DWQB_Node_Rec* n : {l->start, l->end}) {
      acc->Add(n->y - wy, n->z - wz);
      acc->Add(n->y + wy, n->z + wz);
    }
  }
}

}  // namespace

int Get_DWQB_Section_Extent(double* y_min, double* z_min, double* y_max, double* z_max) {
  const double sy0 = DWQB_Value(SV_YMIN), sy1 = DWQB_Value(SV_YMAX);
  const double sz0 = DWQB_Value(SV_ZMIN), sz1 = DWQB_Value(SV_ZMAX);
  if (sy0 < sy1 && sz0 < sz1) {
    if (y_min) *y_min = sy0;
    if (z_min) *z_min = sz0;
    if (y_max) *y_max = sy1;
    if (z_max) *z_max = sz1;
    return 0;
  }
  Extent_Acc acc;
  const bool outline = DWQB_Outline_Mode_Switch || (DWQB_Model.options & DWQB_OPT_OUTLINE);
  if (outline && Outline_Measurable()) {
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
      for (const DWQB_Outline_Piece_Rec& p : l->piece) {
        if (!DWQB_Piece_In_Use(&p)) continue;
        if (p.flags & DWQB_PIECE_ARC) {
          Walk_DWQB_Outline_Piece(&p, DWQB_Piece_Steps(&p), Add_Piece_Point, &acc);
        } else {
          acc.Add(p.y_a, p.z_a);
          acc.Add(p.y_e, p.z_e);
        }
      }
    }
  }
  if (acc.first) Line_Model_Extent(&acc);
  if (y_min) *y_min = acc.y0;
  if (z_min) *z_min = acc.z0;
  if (y_max) *y_max = acc.y1;
  if (z_max) *z_max = acc.z1;
  return 1;
}

int Transform_DWQB_Section(double dy, double dz, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (DWQB_Node_Rec* n = DWQB_Model.node_head; n; n = n->next) {
    const double y = n->y + dy, z = n->z + dz;
    n->y = c * y - s * z;
    n->z = s * y + c * z;
  }
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    if (!l->start || !l->end) continue;
    Calc_DWQB_Line_Geometry(l->start->y, l->start->z, l->end->y, l->end->z, l->geo.rise, l->t_a, l->t_e,
                            DWQB_STRAIGHT_TOLERANCE, &l->geo);
  }
  return 1;
}

const DWQB_Line_Rec* Eval_DWQB_Line_Geometry_Point(const DWQB_Line_Rec* line, double xi, double* y, double* z) {
  double yy = 0.0, zz = 0.0;
  if (line) {
    const DWQB_Line_Geometry_Rec& g = line->geo;
    double u, v;
    if (g.n_seg == 0) {
      u = xi * g.half_chord;
      v = 0.0;
    } else {
      u = g.radius * std::sin(xi * g.phi);
      v = g.radius * std::cos(xi * g.phi);
    }
    yy = g.y_c + u * g.cos_g - v * g.sin_g;
    zz = g.z_c + u * g.sin_g + v * g.cos_g;
  }
  if (y) *y = yy;
  if (z) *z = zz;
  return line;
}

const DWQB_Line_Rec* Project_DWQB_Line_Geometry_Point(const DWQB_Line_Rec* line, double y, double z,
                                                      double* xi, double* eta) {
  double s = 0.0, r = 0.0;
  if (line) {
    const DWQB_Line_Geometry_Rec& g = line->geo;
    const double py = y - g.y_c, pz = z - g.z_c;
    const double u = py * g.cos_g + pz * g.sin_g, v = -py * g.sin_g + pz * g.cos_g;
    if (g.n_seg == 0) {
      if (g.half_chord != 0.0) {
        s = u / g.half_chord;
        const double h = g.h0 + s * g.h1;
        r = h != 0.0 ? v / h : 0.0;
      }
    } else {
      const double sign = g.radius < 0.0 ? -1.0 : 1.0;
      const double ang = std::atan2(sign * u, sign * v);
      s = g.phi != 0.0 ? ang / g.phi : 0.0;
      const double h = g.h0 + s * g.h1;
      const double d = sign * (std::sqrt(u * u + v * v) - std::fabs(g.radius));
      r = h != 0.0 ? d / h : 0.0;
    }
  }
  if (xi) *xi = s;
  if (eta) *eta = r;
  return line;
}

int Get_DWQB_Line_Chain_Data(int number, int* support_kind, int* first_line, int* start_end,
                             int* last_line, int* end_end, double* reduction_a, double* reduction_e,
                             double* chain_length, double* chain_thickness) {
  for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    if (l->number != number) continue;
    if (support_kind) *support_kind = l->support_kind;
    if (first_line) *first_line = l->chain_first;
    if (start_end) *start_end = l->chain_end_a;
    if (last_line) *last_line = l->chain_last;
    if (end_end) *end_end = l->chain_end_e;
    if (reduction_a) *reduction_a = l->chain_red_a;
    if (reduction_e) *reduction_e = l->chain_red_e;
    if (chain_length) *chain_length = l->chain_c;
    if (chain_thickness) *chain_thickness = l->chain_t;
    return 1;
  }
  return 0;
}
