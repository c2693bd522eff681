#include <cmath>

#include "section_model/dwqb_model.h"

bool DWQB_Piece_In_Use(const DWQB_Outline_Piece_Rec* p) {
  return p && (p->flags & DWQB_PIECE_PRESENT) && !(p->flags & DWQB_PIECE_UNUSED);
}

int DWQB_Piece_Steps(const DWQB_Outline_Piece_Rec* p) {
  if (!p || !(p->flags & DWQB_PIECE_ARC)) return 1;
  int n = p->subdivision;
  if (n & 0x40000000) n &= 0x3fffffff;
  else n *= 2;
  return n < 1 ? 1 : n;
}

void Eval_DWQB_Line_Point(double xi, const DWQB_Outline_Piece_Rec* piece, double* y, double* z) {
  double yy = 0.0, zz = 0.0;
  if (piece) {
    if (!(piece->flags & DWQB_PIECE_ARC)) {
      yy = (piece->y_a + piece->y_e + xi * (piece->y_e - piece->y_a)) / 2.0;
      zz = (piece->z_a + piece->z_e + xi * (piece->z_e - piece->z_a)) / 2.0;
    } else if (piece->arc_owner) {
      const double s = (piece->s_a + piece->s_e + xi * (piece->s_e - piece->s_a)) / 2.0;
      const double r = (piece->r_a + piece->r_e + xi * (piece->r_e - piece->r_a)) / 2.0;
      Eval_DWQB_Geometry_Point(s, r, &piece->arc_owner->geo, &yy, &zz);
    } else {
      DWQB_Line_Geometry_Rec g;
      Calc_DWQB_Line_Geometry(piece->y_a, piece->z_a, piece->y_e, piece->z_e, piece->rise, 0.0, 0.0,
                              DWQB_STRAIGHT_TOLERANCE, &g);
      if (g.n_seg >= 1) {
        const double phi = xi * g.phi;
        yy = g.y_c + g.radius * std::sin(phi) * g.cos_g - g.radius * std::cos(phi) * g.sin_g;
        zz = g.z_c + g.radius * std::cos(phi) * g.cos_g + g.radius * std::sin(phi) * g.sin_g;
      } else {
        yy = g.y_c + xi * g.half_chord * g.cos_g;
        zz = g.z_c + xi * g.half_chord * g.sin_g;
      }
    }
  }
  if (y) *y = yy;
  if (z) *z = zz;
}

int Walk_DWQB_Outline_Piece(const DWQB_Outline_Piece_Rec* piece, int n,
                            int (*callback)(double, double, double, double, double, double, void*),
                            void* user) {
  if (!piece || !callback) return 0;
  if (n < 0) n = piece->subdivision & 0x7fffffff;
  if (n < 1) n = 1;
  double yp, zp;
  Eval_DWQB_Line_Point(-1.0, piece, &yp, &zp);
  double sp = piece->s_a;
  int result = 0;
  for (int i = 1; i <= n; ++i) {
    const double xi = i == n ? 1.0 : -1.0 + 2.0 * i / n;
    double y, z;
    Eval_DWQB_Line_Point(xi, piece, &y, &z);
    const double s = (piece->s_a + piece->s_e) / 2.0 + xi * (piece->s_e - piece->s_a) / 2.0;
    result = callback(yp, zp, y, z, sp, s, user);
    if (!result) return 0;
    yp = y;
    zp = z;
    sp = s;
  }
  return result;
}

void Eval_DWQB_Line_Outline_Point(const DWQB_Line_Rec* line, double xi, double eta, double* y,
                                  double* z) {
  double yy = 0.0, zz = 0.0;
  if (line) {
    auto map = [xi](double lo, double hi) { return lo + (xi + 1.0) / 2.0 * (hi - lo); };
    const DWQB_Outline_Piece_Rec* p = line->piece;
    double s, a;
    const DWQB_Outline_Piece_Rec* face;
    if (eta <= 0.0) {
      s = map(p[1].s_a, p[3].s_e);
      a = map(p[0].s_a, p[4].s_e);
      face = &p[3];
      for (int k : {1, 2})
        if (DWQB_Piece_In_Use(&p[k]) && p[k].s_e >= s) { face = &p[k]; break; }
    } else {
      s = map(p[8].s_e, p[6].s_a);
      a = map(p[9].s_e, p[5].s_a);
      face = &p[6];
      for (int k : {8, 7})
        if (DWQB_Piece_In_Use(&p[k]) && p[k].s_a >= s) { face = &p[k]; break; }
    }
    const double lo = std::fmin(face->s_a, face->s_e), hi = std::fmax(face->s_a, face->s_e);
    const double sc = std::fmin(std::fmax(s, lo), hi);
    // The + side pieces run from the end node back to the start node; their parameter range
    // is stored in that direction, so the mapping needs no further turn.
    const double r = face->s_e != face->s_a ? (2.0 * sc - (face->s_a + face->s_e)) / (face->s_e - face->s_a) : 0.0;
    double fy, fz, ay, az;
    Eval_DWQB_Line_Point(r, face, &fy, &fz);
    Eval_DWQB_Geometry_Centre_Point(&line->geo, a, &ay, &az);
    const double f = std::fabs(eta);
    yy = ay + f * (fy - ay);
    zz = az + f * (fz - az);
  }
  if (y) *y = yy;
  if (z) *z = zz;
}

namespace {

double Piece_Length(const DWQB_Outline_Piece_Rec* p) {
  const int n = DWQB_Piece_Steps(p);
  double len = 0.0, yp, zp;
  Eval_DWQB_Line_Point(-1.0, p, &yp, &zp);
  for (int i = 1; i <= n; ++i) {
    double y, z;
    Eval_DWQB_Line_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, p, &y, &z);
    len += std::hypot(y - yp, z - zp);
    yp = y;
    zp = z;
  }
  return len;
}

}  // namespace

void Calc_DWQB_Line_Torsion_With_Fillets(const DWQB_Line_Rec* line, double* value) {
  if (!line || !value) return;
  const DWQB_Line_Geometry_Rec& g = line->geo;
  const double tm = 2.0 * g.h0, dt = 4.0 * g.h1;
  const double L = g.length;  // along the arc for a curved line
  double T = tm * (tm * tm + dt * dt / 4.0) * L / 3.0;
  struct Fillet { int piece; bool node_at_start_of_piece; int opposite; bool at_start_node; };
  const Fillet fillets[4] = {{1, true, 8, true}, {8, false, 1, true}, {3, false, 6, false}, {6, true, 3, false}};
  for (const Fillet& f : fillets) {
    const bool linked = f.at_start_node ? (line->start_next || line->start_prev) : (line->end_next || line->end_prev);
    const DWQB_Outline_Piece_Rec* p = &line->piece[f.piece];
    if (!linked || !DWQB_Piece_In_Use(p) || !(p->flags & DWQB_PIECE_ARC)) continue;
    const double ny = f.node_at_start_of_piece ? p->y_a : p->y_e, nz = f.node_at_start_of_piece ? p->z_a : p->z_e;
    const double fy = f.node_at_start_of_piece ? p->y_e : p->y_a, fz = f.node_at_start_of_piece ? p->z_e : p->z_a;
    const double mpar = f.node_at_start_of_piece ? p->s_e : p->s_a;
    const double ay = ((1.0 - mpar) * g.y_a + (1.0 + mpar) * g.y_e) / 2.0;
    const double az = ((1.0 - mpar) * g.z_a + (1.0 + mpar) * g.z_e) / 2.0;
    const double ell = Piece_Length(p);
    const double d = std::fabs(f.at_start_node ? 1.0 + mpar : 1.0 - mpar) * L / 2.0;
    const double tf = 2.0 * std::hypot(fy - ay, fz - az);
    const double naxy = f.at_start_node ? g.y_a : g.y_e, naxz = f.at_start_node ? g.z_a : g.z_e;
    double t0 = 2.0 * std::hypot(ny - naxy, nz - naxz);
    const DWQB_Outline_Piece_Rec* o = &line->piece[f.opposite];
    if (DWQB_Piece_In_Use(o)) {
      const bool o_node_at_start = f.opposite == 1 || f.opposite == 6;
      const double oy = o_node_at_start ? o->y_a : o->y_e, oz = o_node_at_start ? o->z_a : o->z_e;
      t0 = std::fmin(t0, std::hypot(ny - oy, nz - oz));
    }
    const double tb = (t0 + tf) / 2.0, D = tf - t0;
    T += (ell + d) / 12.0 * tb * (tb * tb + D * D / 4.0);
  }
  *value = T;
}
