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

// St Venant torsion of rolled open sections, wall by wall: every wall counts L t³/3 of its centre
// line; where walls meet in a fillet junction the lengths are counted as the profile tables do
// (El Darwish and Johnston, Roark's torsion of structural shapes): at a T junction the two
// collinear walls run through to the node and the third one (the stem) starts at their face; at
// an L junction the thicker wall runs on to the other one's outer face and its corner counts as a
// free end, the thinner one starts at its face. Each free end of a wall of such a section loses
// 0.105 t⁴, and each junction adds the bulb α D⁴ of its fillets, D the diameter of the circle
// inscribed in the junction. The published α, (t_w/t_f)(0.145 + 0.1 r/t_f) at a T junction and
// (t₁/t₂)(0.07 + 0.076 r/t₂) at an L junction, holds only near the web-to-flange ratios of the
// I sections it was fitted to (a T 100 with t_w = t_f came out 13 % stiff); the α below is fitted
// to Prandtl stress-function solutions of fillet junctions over t_w/t_f 0.4 … 1.2 (L: 0.4 … 1)
// and r/t_f 0 … 2, within 1 % of I_T there. Junctions without a fillet, and the walls of closed
// cells (whose torsion the cell flow carries), keep the plain strips.

constexpr double RADIUS_COUNTS = 1e-6;

double T_Junction_Alpha(double tau, double rho) {
  tau = std::fmin(std::fmax(tau, 0.4), 1.2);
  rho = std::fmin(std::fmax(rho, 0.0), 2.0);
  const double a = -0.0025 + 0.1299 * rho - 0.0179 * rho * rho + 0.1273 * tau - 0.0372 * tau * rho - 0.0441 * tau * tau;
  return std::fmax(a, 0.0);
}

double L_Junction_Alpha(double tau, double rho) {
  tau = std::fmin(std::fmax(tau, 0.4), 1.0);
  rho = std::fmin(std::fmax(rho, 0.0), 2.0);
  const double a = -0.0791 + 0.1190 * rho - 0.0087 * rho * rho + 0.2353 * tau - 0.0502 * tau * rho - 0.0898 * tau * tau;
  return std::fmax(a, 0.0);
}

// A wall at a node: its line, the unit direction away from the node, its thickness there and
// its fillet radii on the left and right of that direction.
struct Wall_At_Node {
  const DWQB_Line_Rec* line;
  double uy, uz, t, r_left, r_right;
};

bool Wall_Of(const DWQB_Line_Rec* l, const DWQB_Node_Rec* node, Wall_At_Node* w) {
  if (!l || l->kind == 1 || !l->start || !l->end) return false;
  const bool at_start = l->start == node;
  if (!at_start && l->end != node) return false;
  const DWQB_Node_Rec* other = at_start ? l->end : l->start;
  double dy = other->y - node->y, dz = other->z - node->z;
  const double len = std::hypot(dy, dz);
  if (!(len > 0.0)) return false;
  w->line = l;
  w->uy = dy / len;
  w->uz = dz / len;
  w->t = at_start ? l->t_a : l->t_e;
  // Left and right of the direction away from the node: at the end node that is the line's
  // right face on the left.
  w->r_left = at_start ? l->r_start_plus : l->r_end_minus;
  w->r_right = at_start ? l->r_start_minus : l->r_end_plus;
  return true;
}

// The walls at a node; false when there are more than three.
bool Walls_At(const DWQB_Node_Rec* node, Wall_At_Node* walls, int* n) {
  *n = 0;
  for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    Wall_At_Node w;
    if (!Wall_Of(l, node, &w)) continue;
    if (*n == 3) return false;
    walls[(*n)++] = w;
  }
  return true;
}

bool Wall_Runs_Through(const Wall_At_Node& a, const Wall_At_Node& b) {
  if (std::fabs(a.t - b.t) > 1e-9) return a.t > b.t;
  return a.line->number != b.line->number ? a.line->number < b.line->number : a.line < b.line;
}

// The change of the line's torsion term at the node: lengths counted as above, the free-end
// loss of a wall whose other end is a fillet junction, and the bulb given to the stem (T) or to
// the thinner wall (L). *filleted tells whether the node is a fillet junction.
double Node_Term(const DWQB_Line_Rec* line, const DWQB_Node_Rec* node, bool* filleted) {
  *filleted = false;
  Wall_At_Node w[3];
  int n = 0;
  if (!node || !Walls_At(node, w, &n) || n < 2) return 0.0;
  int me = -1;
  for (int i = 0; i < n; ++i)
    if (w[i].line == line) me = i;
  if (me < 0) return 0.0;
  auto cube = [](double t) { return t * t * t; };
  if (n == 2) {
    const Wall_At_Node& a = w[me];
    const Wall_At_Node& b = w[1 - me];
    const double turn = a.uy * b.uz - a.uz * b.uy;  // b lies on a's left when positive
    const double sin_phi = std::fabs(turn);
    if (sin_phi < 0.5) return 0.0;
    // The inner corner: the face of each wall towards the other one.
    const double ra = turn > 0 ? a.r_left : a.r_right;
    const double rb = turn < 0 ? b.r_left : b.r_right;
    const double r = std::fabs(ra - rb) > RADIUS_COUNTS ? (ra + rb) / 2 : ra;
    if (!(r > RADIUS_COUNTS) || !(a.t > 0.0) || !(b.t > 0.0)) return 0.0;
    *filleted = true;
    const bool through = Wall_Runs_Through(a, b);
    const double t1 = through ? a.t : b.t, t2 = through ? b.t : a.t;  // thicker, thinner
    if (through) return (t2 / 2 / sin_phi) * cube(t1) / 3 - 0.105 * t1 * cube(t1);
    const double D = 2 * ((3 * r + t1 + t2) - std::sqrt(2 * (2 * r + t1) * (2 * r + t2)));
    return -(t1 / 2 / sin_phi) * cube(t2) / 3 + L_Junction_Alpha(t2 / t1, r / t1) * D * D * D * D;
  }
  // Three walls: a T junction when two of them are collinear.
  int stem = -1;
  for (int i = 0; i < 3; ++i) {
    const Wall_At_Node& p = w[(i + 1) % 3];
    const Wall_At_Node& q = w[(i + 2) % 3];
    if (p.uy * q.uy + p.uz * q.uz < -0.99) stem = i;
  }
  if (stem < 0) return 0.0;
  const Wall_At_Node& s = w[stem];
  const double r = (s.r_left + s.r_right) / 2;
  const double tf = (w[(stem + 1) % 3].t + w[(stem + 2) % 3].t) / 2, tw = s.t;
  const Wall_At_Node& f = w[(stem + 1) % 3];
  const double sin_phi = std::fabs(s.uy * f.uz - s.uz * f.uy);
  if (!(r > RADIUS_COUNTS) || !(tf > 0.0) || !(tw > 0.0) || sin_phi < 0.5) return 0.0;
  *filleted = true;
  if (me != stem) return 0.0;
  const double D = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
  return -(tf / 2 / sin_phi) * cube(tw) / 3 + T_Junction_Alpha(tw / tf, r / tf) * D * D * D * D;
}

}  // namespace

void Calc_DWQB_Line_Torsion_With_Fillets(const DWQB_Line_Rec* line, double* value) {
  if (!line || !value) return;
  const DWQB_Line_Geometry_Rec& g = line->geo;
  const double tm = 2.0 * g.h0, dt = 4.0 * g.h1;
  const double L = g.length;  // along the arc for a curved line
  double T = tm * (tm * tm + dt * dt / 4.0) * L / 3.0;
  const bool cell_wall = (line->left_face && (line->left_flags & DWQB_SIDE_CELL)) ||
                         (line->right_face && (line->right_flags & DWQB_SIDE_CELL));
  if (cell_wall) {
    *value = T;
    return;
  }
  const bool linked_a = line->start_next || line->start_prev, linked_e = line->end_next || line->end_prev;
  bool fillet_a = false, fillet_e = false;
  if (linked_a) T += Node_Term(line, line->start, &fillet_a);
  if (linked_e) T += Node_Term(line, line->end, &fillet_e);
  // A free end of a wall that leaves a fillet junction: the end loss of a rolled plate.
  auto fourth = [](double t) { return t * t * t * t; };
  if (!linked_a && fillet_e) T -= 0.105 * fourth(line->t_a);
  if (!linked_e && fillet_a) T -= 0.105 * fourth(line->t_e);
  *value = T;
}
