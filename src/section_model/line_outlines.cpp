#include <cmath>
#include <cstdio>
#include <cstring>

#include "section_model/dwqb_model.h"

namespace {

constexpr double COUNTS = 1e-6;  // a radius or rotation counts above this

void Blank(DWQB_Outline_Piece_Rec* p, uint32_t flags) {
  std::memset(p, 0, sizeof *p);
  p->flags = flags;
  p->s_a = -1.0;
  p->s_e = 1.0;
  p->r_a = -1.0;
  p->r_e = -1.0;
}

void Set_Straight(DWQB_Outline_Piece_Rec* p, double ya, double za, double ye, double ze, double sa,
                  double ra, double se, double re) {
  p->flags = DWQB_PIECE_PRESENT;
  p->y_a = ya; p->z_a = za; p->y_e = ye; p->z_e = ze;
  p->s_a = sa; p->r_a = ra; p->s_e = se; p->r_e = re;
  p->rise = 0.0;
  p->subdivision = 0;
  p->arc_owner = nullptr;
}

void Set_Empty_At(DWQB_Outline_Piece_Rec* p, double y, double z, double s, double r) {
  Set_Straight(p, y, z, y, z, s, r, s, r);
  p->flags = DWQB_PIECE_EMPTY;
}

// A fillet arc of radius R from P to Q whose centre is C: it bulges away from the centre.
void Set_Fillet(DWQB_Outline_Piece_Rec* p, double ya, double za, double ye, double ze, double R,
                double yc, double zc, double sa, double ra, double se, double re) {
  Set_Straight(p, ya, za, ye, ze, sa, ra, se, re);
  const double d = std::hypot(ye - ya, ze - za);
  const double q = R * R - d * d / 4.0;
  double f = q <= 0.0 ? R : R - std::sqrt(q);
  const double side = (ye - ya) * (zc - za) - (ze - za) * (yc - ya);
  if (side > 0.0) f = -f;  // the centre lies left of the chord: the arc bulges to the right
  p->rise = f;
  p->flags = DWQB_PIECE_PRESENT | DWQB_PIECE_ARC;
  if (std::fabs(f) <= 0.001 * d) {
    p->subdivision = 0;
  } else {
    const double x = (d * d - 4 * f * f) / (d * d + 4 * f * f);
    const double alpha = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - x * x)), x);
    const int n = static_cast<int>(alpha * 6.454972243679028);
    p->subdivision = 2 * n < 20 ? 20 : 2 * n;
  }
}

double Radius_At(const DWQB_Line_Rec* l, int code, bool is_a) {
  if (is_a) return code == 5 ? l->r_end_minus : l->r_start_plus;
  return code == 5 ? l->r_start_minus : l->r_end_plus;
}

// Parameters of a line's end at the joint: A code 5 (+1, −1), code 10 (−1, +1); B code 5
// (−1, −1), code 10 (+1, +1).
void End_Params(int code, bool is_a, double* s, double* r) {
  if (is_a) { *s = code == 5 ? 1.0 : -1.0; *r = code == 5 ? -1.0 : 1.0; }
  else { *s = code == 5 ? -1.0 : 1.0; *r = *s; }
}

bool Intersect(const DWQB_Line_Geometry_Rec* g1, double r1, double off1, double* s1,
               const DWQB_Line_Geometry_Rec* g2, double r2, double off2, double* s2) {
  const DWQB_Intersection_Context saved = DWQB_Solver_Context;
  DWQB_Solver_Context = {g1, r1, g2, r2, 1e-10, off1, off2};
  double a = *s1, b = *s2;
  const int ok = Solve_DWQB_Curve_Intersection(&a, &b);
  DWQB_Solver_Context = saved;
  if (!ok) return false;
  *s1 = a;
  *s2 = b;
  return true;
}

// Point of a face with an offset along its left normal (a fillet centre curve).
void Offset_Point(const DWQB_Line_Geometry_Rec* g, double s, double r, double off, double* y, double* z) {
  double dy, dz;
  Eval_DWQB_Geometry_Point(s, r, g, y, z);
  Eval_DWQB_Geometry_Tangent(s, r, g, &dy, &dz);
  const double tl = std::hypot(dy, dz);
  if (tl > 0.0) { *y += -dz / tl * off; *z += dy / tl * off; }
}

// The free end of one line at node N (L is the line, its two pieces p_node (the node-centre
// piece) and p_fillet; at_a tells whether L is the arriving line A).
void Free_End(DWQB_Node_Rec* N, DWQB_Line_Rec* L, int code, bool at_a, DWQB_Outline_Piece_Rec* p_node,
              DWQB_Outline_Piece_Rec* p_fillet) {
  double s0, r0;
  End_Params(code, at_a, &s0, &r0);
  const bool at_start = L->start == N;
  auto node_piece = [&](double py, double pz, double s, double r) {
    if (at_a) Set_Straight(p_node, py, pz, N->y, N->z, s, r, s0, 0.0);
    else Set_Straight(p_node, N->y, N->z, py, pz, s0, 0.0, s, r);
  };
  double py, pz;
  if (L->kind == 1) {
    Eval_DWQB_Geometry_Point(s0, r0, &L->geo, &py, &pz);
    node_piece(py, pz, s0, r0);
    Set_Empty_At(p_fillet, py, pz, s0, r0);
    return;
  }
  double s_cut = s0;
  const double angle = at_start ? L->cut_a : L->cut_e;
  if (std::fabs(angle) > COUNTS) {
    const double theta = angle + L->geo.gamma + (at_start ? L->geo.phi : -L->geo.phi);
    double s = s0;
    if (_Calc_Line_Node_Rot_Outline(N, &s, L, theta, r0)) s_cut = s;
    else std::printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", L->number);
  }
  Eval_DWQB_Geometry_Point(s_cut, r0, &L->geo, &py, &pz);
  const double R = Radius_At(L, code, at_a);
  if (R > COUNTS && std::hypot(py - N->y, pz - N->z) > 0.0) {
    // Toe fillet between the end face (N → corner) and the face: both offset into the strip.
    DWQB_Line_Geometry_Rec face;
    Calc_DWQB_Line_Geometry(N->y, N->z, py, pz, 0.0, 0.0, 0.0, DWQB_STRAIGHT_TOLERANCE, &face);
    double my, mz;
    Eval_DWQB_Geometry_Centre_Point(&L->geo, 0.0, &my, &mz);
    const double body = (my - N->y) * (-face.sin_g) + (mz - N->z) * face.cos_g;
    const double off_end = body >= 0.0 ? R : -R;
    const double off_face = code == 5 ? R : -R;
    double s1 = 1.0, s2 = s_cut;
    if (Intersect(&face, 0.0, off_end, &s1, &L->geo, r0, off_face, &s2)) {
      double t1y, t1z, t2y, t2z, cy, cz;
      Eval_DWQB_Geometry_Point(s1, 0.0, &face, &t1y, &t1z);
      Eval_DWQB_Geometry_Point(s2, r0, &L->geo, &t2y, &t2z);
      Offset_Point(&L->geo, s2, r0, off_face, &cy, &cz);
      if (at_a) {
        Set_Fillet(p_fillet, t2y, t2z, t1y, t1z, R, cy, cz, s2, r0, s_cut, r0 / 2);
        Set_Straight(p_node, t1y, t1z, N->y, N->z, s_cut, r0 / 2, s0, 0.0);
      } else {
        Set_Straight(p_node, N->y, N->z, t1y, t1z, s0, 0.0, s_cut, r0 / 2);
        Set_Fillet(p_fillet, t1y, t1z, t2y, t2z, R, cy, cz, s_cut, r0 / 2, s2, r0);
      }
      return;
    }
    if (at_a)
      std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", L->number, N->number);
    else
      std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", N->number, L->number);
  }
  node_piece(py, pz, s_cut, r0);
  Set_Empty_At(p_fillet, py, pz, s_cut, r0);
}

}  // namespace

void _Line_Outline(DWQB_Node_Rec* N, DWQB_Line_Rec* A, int code_a, DWQB_Outline_Piece_Rec* a1,
                   DWQB_Outline_Piece_Rec* a2, DWQB_Line_Rec* B, int code_b,
                   DWQB_Outline_Piece_Rec* b1, DWQB_Outline_Piece_Rec* b2) {
  if (!N || (!A && !B)) return;
  if (A) { Blank(a1, DWQB_PIECE_EMPTY); Blank(a2, DWQB_PIECE_PRESENT); }
  if (B) { Blank(b1, DWQB_PIECE_PRESENT); Blank(b2, DWQB_PIECE_EMPTY); }
  if (!A) { Free_End(N, B, code_b, false, b1, b2); return; }
  if (!B) { Free_End(N, A, code_a, true, a2, a1); return; }
  double sA, rA, sB, rB;
  End_Params(code_a, true, &sA, &rA);
  End_Params(code_b, false, &sB, &rB);
  const double sA0 = sA, sB0 = sB;
  auto plain = [&]() {
    double pay, paz, pby, pbz;
    Eval_DWQB_Geometry_Point(sA, rA, &A->geo, &pay, &paz);
    Eval_DWQB_Geometry_Point(sB, rB, &B->geo, &pby, &pbz);
    Set_Empty_At(a1, pay, paz, sA, rA);
    Set_Straight(a2, pay, paz, N->y, N->z, sA, rA, sA0, 0.0);
    Set_Straight(b1, N->y, N->z, pby, pbz, sB0, 0.0, sB, rB);
    Set_Empty_At(b2, pby, pbz, sB, rB);
  };
  if (A->kind == 1 || B->kind == 1) { plain(); return; }
  double tay, taz, tby, tbz;
  Eval_DWQB_Geometry_Tangent(sA, rA, &A->geo, &tay, &taz);
  Eval_DWQB_Geometry_Tangent(sB, rB, &B->geo, &tby, &tbz);
  const double la = A->geo.length > 0 ? A->geo.length : 1.0, lb = B->geo.length > 0 ? B->geo.length : 1.0;
  tay /= la; taz /= la; tby /= lb; tbz /= lb;
  if (code_a == 10) { tay = -tay; taz = -taz; }
  if (code_b == 10) { tby = -tby; tbz = -tbz; }
  const double w = tay * tbz - taz * tby;
  auto mitre = [&]() {
    if (std::fabs(tay + tby) + std::fabs(taz + tbz) > 1e-6) {
      const double theta = std::atan2(taz + tbz, tay + tby);
      _Calc_Line_Node_Rot_Outline(N, &sA, A, theta, rA);
      _Calc_Line_Node_Rot_Outline(N, &sB, B, theta, rB);
    }
    plain();
  };
  if (std::fabs(w) <= 0.01) { mitre(); return; }
  double sAs = sA, sBs = sB;
  if (!Intersect(&A->geo, rA, 0.0, &sAs, &B->geo, rB, 0.0, &sBs)) {
    std::printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", N->number, A->number, B->number);
    mitre();
    return;
  }
  const double RA = Radius_At(A, code_a, true), RB = Radius_At(B, code_b, false);
  double R = RB;
  if (std::fabs(RB - RA) > 1e-6) {
    std::printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", A->number, B->number, RA, RB);
    R = (RA + RB) / 2.0;
  }
  if (!(R > COUNTS)) {
    sA = sAs;
    sB = sBs;
    plain();
    return;
  }
  const double rho = w < 0.0 ? -R : R;
  const double offA = code_a == 10 ? -rho : rho, offB = code_b == 10 ? -rho : rho;
  double sAt = sAs, sBt = sBs;
  if (!Intersect(&A->geo, rA, offA, &sAt, &B->geo, rB, offB, &sBt)) {
    std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", N->number,
                A->number, B->number);
    sA = sAs;
    sB = sBs;
    plain();
    return;
  }
  double Tay, Taz, Tby, Tbz, cy, cz;
  Eval_DWQB_Geometry_Point(sAt, rA, &A->geo, &Tay, &Taz);
  Eval_DWQB_Geometry_Point(sBt, rB, &B->geo, &Tby, &Tbz);
  Offset_Point(&A->geo, sAt, rA, offA, &cy, &cz);
  // Midpoint of the arc: on the bisector from the centre through the chord's middle.
  double my = (Tay + Tby) / 2 - cy, mz = (Taz + Tbz) / 2 - cz;
  const double ml = std::hypot(my, mz);
  if (ml > 0.0) { my = cy + my / ml * R; mz = cz + mz / ml * R; }
  else { my = (Tay + Tby) / 2; mz = (Taz + Tbz) / 2; }
  Set_Fillet(a1, Tay, Taz, my, mz, R, cy, cz, sAt, rA, sAs, rA / 2);
  Set_Straight(a2, my, mz, N->y, N->z, sAs, rA / 2, sA0, 0.0);
  Set_Straight(b1, N->y, N->z, my, mz, sB0, 0.0, sBs, rB / 2);
  Set_Fillet(b2, my, mz, Tby, Tbz, R, cy, cz, sBs, rB / 2, sBt, rB);
}

namespace {

struct Neighbour {
  DWQB_Line_Rec* line = nullptr;
  int code = 0;
  int p1 = 0, p2 = 0;   // its two pieces at the node
  bool error = false;
};

// Walks the links around node N starting from link `first` of line L; `use_next` picks the
// next (true) or the previous (false) link; the codes for a neighbour starting or ending there.
Neighbour Find_Neighbour(DWQB_Line_Rec* L, DWQB_Node_Rec* N, DWQB_Line_Rec* first, bool use_next,
                         int code_start, int s1, int s2, int code_end, int e1, int e2) {
  Neighbour nb;
  if (L->kind == 1) return nb;
  DWQB_Line_Rec* X = first;
  for (int guard = 0; X && X != L && guard <= DWQB_MAX_NODE_LINKS; ++guard) {
    if (X->start == N) {
      if (X->kind == 1) { X = use_next ? X->start_next : X->start_prev; continue; }
      nb.line = X; nb.code = code_start; nb.p1 = s1; nb.p2 = s2;
      return nb;
    }
    if (X->end == N) {
      if (X->kind == 1) { X = use_next ? X->end_next : X->end_prev; continue; }
      nb.line = X; nb.code = code_end; nb.p1 = e1; nb.p2 = e2;
      return nb;
    }
    nb.error = true;
    return nb;
  }
  return nb;
}

bool Present(const DWQB_Outline_Piece_Rec& p) { return (p.flags & DWQB_PIECE_PRESENT) != 0; }

void Side_Piece(DWQB_Line_Rec* L, int k, const DWQB_Outline_Piece_Rec& from, const DWQB_Outline_Piece_Rec& to) {
  DWQB_Outline_Piece_Rec& p = L->piece[k];
  Set_Straight(&p, from.y_e, from.z_e, to.y_a, to.z_a, from.s_e, from.r_e, to.s_a, to.r_a);
  p.arc_owner = L;
  if (L->geo.n_seg > 0) {
    p.flags = DWQB_PIECE_PRESENT | DWQB_PIECE_ARC;
    p.subdivision = L->geo.n_seg;
  }
}

void Trim(DWQB_Line_Rec* L, DWQB_Outline_Piece_Rec* P, DWQB_Outline_Piece_Rec* Q, const DWQB_Node_Rec* other) {
  double uy = Q->y_a - other->y, uz = Q->z_a - other->z;
  const double ul = std::hypot(uy, uz);
  if (ul > 0.0) { uy /= ul; uz /= ul; } else { uy = 1.0; uz = 0.0; }
  (void)L;
  auto d = [&](double ay, double az, double by, double bz) { return (bz - az) * uy - (by - ay) * uz; };
  if (d(P->y_a, P->z_a, Q->y_a, Q->z_a) < -1e-7) {
    Q->y_a = P->y_e = P->y_a;
    Q->z_a = P->z_e = P->z_a;
  } else if (d(Q->y_a, Q->z_a, Q->y_e, Q->z_e) < -1e-7) {
    Q->y_a = P->y_e = Q->y_e;
    Q->z_a = P->z_e = Q->z_e;
  }
}

}  // namespace

void _Set_Line_Outlines() {
  DWQB_Model_Rec& m = DWQB_Model;
  for (DWQB_Line_Rec* L = m.line_head; L; L = L->next)
    for (auto& p : L->piece) p.flags = DWQB_PIECE_UNUSED;
  for (DWQB_Line_Rec* L = m.line_head; L; L = L->next) {
    if (!L->has_geometry) continue;
    DWQB_Outline_Piece_Rec* P = L->piece;
    bool error = false;
    if (!Present(P[0])) {
      Neighbour a = Find_Neighbour(L, L->start, L->start_prev, false, 10, 8, 9, 5, 3, 4);
      if (a.error) error = true;
      else if (a.line) _Line_Outline(L->start, a.line, a.code, &a.line->piece[a.p1], &a.line->piece[a.p2], L, 5, &P[0], &P[1]);
      else _Line_Outline(L->start, nullptr, 0, nullptr, nullptr, L, 5, &P[0], &P[1]);
    }
    if (!error && !Present(P[4])) {
      Neighbour b = Find_Neighbour(L, L->end, L->end_next, true, 5, 0, 1, 10, 5, 6);
      if (b.error) error = true;
      else if (b.line) _Line_Outline(L->end, L, 5, &P[3], &P[4], b.line, b.code, &b.line->piece[b.p1], &b.line->piece[b.p2]);
      else _Line_Outline(L->end, L, 5, &P[3], &P[4], nullptr, 0, nullptr, nullptr);
    }
    if (!error && !Present(P[2])) {
      if (Present(P[0]) && Present(P[1]) && Present(P[3]) && Present(P[4])) Side_Piece(L, 2, P[1], P[3]);
      else error = true;
    }
    if (!error && !Present(P[5])) {
      Neighbour a = Find_Neighbour(L, L->end, L->end_prev, false, 10, 8, 9, 5, 3, 4);
      if (a.error) error = true;
      else if (a.line) _Line_Outline(L->end, a.line, a.code, &a.line->piece[a.p1], &a.line->piece[a.p2], L, 10, &P[5], &P[6]);
      else _Line_Outline(L->end, nullptr, 0, nullptr, nullptr, L, 10, &P[5], &P[6]);
    }
    if (!error && !Present(P[9])) {
      Neighbour b = Find_Neighbour(L, L->start, L->start_next, true, 5, 0, 1, 10, 5, 6);
      if (b.error) error = true;
      else if (b.line) _Line_Outline(L->start, L, 10, &P[8], &P[9], b.line, b.code, &b.line->piece[b.p1], &b.line->piece[b.p2]);
      else _Line_Outline(L->start, L, 10, &P[8], &P[9], nullptr, 0, nullptr, nullptr);
    }
    if (!error && !Present(P[7])) {
      if (Present(P[5]) && Present(P[6]) && Present(P[8]) && Present(P[9])) Side_Piece(L, 7, P[6], P[8]);
      else error = true;
    }
    if (error) std::printf("Fehler in _Set_Line_Outlines: line %d\n", L->number);
  }
  for (DWQB_Line_Rec* L = m.line_head; L; L = L->next) {
    for (int k = 1; k < 10; ++k) L->piece[k].flags = (L->piece[k].flags & ~0xFu) | static_cast<uint32_t>(k);
    if (L->start_next || L->start_prev) {
      L->piece[0].flags |= DWQB_PIECE_NODE_CUT;
      L->piece[9].flags |= DWQB_PIECE_NODE_CUT;
    }
    if (L->end_next || L->end_prev) {
      L->piece[4].flags |= DWQB_PIECE_NODE_CUT;
      L->piece[5].flags |= DWQB_PIECE_NODE_CUT;
    }
  }
  for (DWQB_Line_Rec* L = m.line_head; L; L = L->next) {
    if (!L->has_geometry) continue;
    if (Present(L->piece[9]) && Present(L->piece[0])) Trim(L, &L->piece[9], &L->piece[0], L->end);
    if (Present(L->piece[4]) && Present(L->piece[5])) Trim(L, &L->piece[4], &L->piece[5], L->start);
  }
}

int Get_DWQB_Line_Kind(const DWQB_Line_Rec* line) { return line ? line->kind : 0; }

int Sample_DWQB_Line_Geometry(const DWQB_Line_Geometry_Rec* g, int n,
                              int (*callback)(double, double, double, double, double, double, void*),
                              void* context) {
  if (!g || !callback) return 0;
  if (n < 0) n = g->n_seg;
  if (n < 1) n = 1;
  double yp, zp;
  Eval_DWQB_Geometry_Centre_Point(g, -1.0, &yp, &zp);
  double sp = -1.0;
  int result = 0;
  for (int k = 1; k <= n; ++k) {
    const double s = k == n ? 1.0 : 2.0 * k / n - 1.0;
    double y, z;
    if (k == n) { y = g->y_e; z = g->z_e; }
    else Eval_DWQB_Geometry_Centre_Point(g, s, &y, &z);
    result = callback(yp, zp, y, z, sp, s, context);
    if (!result) return 0;
    yp = y; zp = z; sp = s;
  }
  return result;
}
