#include "section_model/outline_general_section.h"

#include <cmath>

#include "general_section/law_evaluation.h"
#include "general_section/limit_state_solves.h"
#include "general_section/resultant_integration.h"
#include "general_section/strain_planes.h"
#include "general_section/strain_states.h"
#include "section_model/result_tree.h"

namespace {

DWQB_Grade_Source Grade_Source = nullptr;
Xmasque_Law_Params Default_Law{};
bool Default_Law_Built = false;
int Section_Counter = 0;

void Release_General_Section(void* section) { Free_Xmasque_Section(static_cast<Xmasque_Section_Rec*>(section)); }

// The next chord end of the line's polygon: a node at the point (metres) and, after the first,
// an edge from the last node to it in the section and the group.
int Add_Chord_Point(double, double, double y, double z, double, double, void* user) {
  auto* C = static_cast<DWQB_Outline_Conversion_Rec*>(user);
  Xmasque_Node_Rec* node = New_Xmasque_Node(++C->node_count, 0.01 * y, 0.01 * z);
  if (!node) return 0;
  if (!Add_Xmasque_Node(C->section, node)) {
    Free_Xmasque_Node(node);
    return 0;
  }
  Xmasque_Edge_Rec* edge = New_Xmasque_Edge(++C->edge_count, C->last_node, node, 0.0);
  if (!edge) return 0;
  if (!Add_Xmasque_Edge(C->section, edge)) {
    Free_Xmasque_Edge(edge);
    return 0;
  }
  if (!Add_Xmasque_Group_Element(C->group, edge)) return 0;
  C->last_node = node;
  return 1;
}

int Add_First_Point(double y, double z, DWQB_Outline_Conversion_Rec* C) {
  Xmasque_Node_Rec* node = New_Xmasque_Node(++C->node_count, 0.01 * y, 0.01 * z);
  if (!node) return 0;
  if (!Add_Xmasque_Node(C->section, node)) {
    Free_Xmasque_Node(node);
    return 0;
  }
  C->first_node = C->last_node = node;
  return 1;
}

// Chords of a piece: twice its subdivision (the subdivision itself when doubling overflows).
int Piece_Chords(const DWQB_Outline_Piece_Rec* p) {
  const int n = 2 * p->subdivision < 0 ? p->subdivision : 2 * p->subdivision;
  return n < 1 ? 1 : n;
}

bool Is_Fitted_Line(const DWQB_Line_Result_Rec* R) { return R && R->kind != DWQB_KIND_LINE_ALONE; }

// The constant part of ω_M = ω + u + z_M·y − y_M·z over the centre-line strips of the lines
// that are fitted: ∫ω_M dA / A. It grows with the distance of the section from the origin of
// the coordinates (a channel 1 m along its web: 836 cm² against a warping range of ±70 cm²).
double Mean_Warping_Ordinate(double yM, double zM) {
  double A = 0.0, W = 0.0;
  for (const DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    const DWQB_Line_Result_Rec* R = l->result;
    if (!Is_Fitted_Line(R)) continue;
    const double* c = R->val.strip;
    const double u = yM * R->z_r - zM * R->y_r;
    A += c[0];
    W += R->val.sect[0] + u * c[0] + zM * c[1] - yM * c[2];
  }
  return A > 0.0 && std::isfinite(W / A) ? W / A : 0.0;
}

// Least-squares plane p = ε₀ + κ_y·y + κ_z·z of the line's warping ordinate about the shear
// centre, less its mean over the section, its sums added to the context; false when the
// moments leave the plane undetermined.
// Without the mean taken off, its constant was fitted as well: the outline moments of the
// fit and the strip moments of ω differ at the fillets, so the constant left a plane of its
// size on every line, and the warping of a section away from the origin was mostly that
// (a UPN 200 moved 1 m along its web: W_z 53.14 cm³ instead of 57.18 cm³).
bool Fit_Warping_Plane(const DWQB_Line_Result_Rec* R, DWQB_Outline_Conversion_Rec* C, double plane[3]) {
  const double* m = R->val.poly;
  const double m0 = m[0], my = m[1], mz = m[2], myy = m[3], myz = m[4], mzz = m[5];
  const double* c = R->val.strip;
  const double A = c[0], Sy = c[1], Sz = c[2], Iyy = c[3], Iyz = c[4], Izz = c[5];
  const double* w = R->val.sect;
  const double yM = C->y_M, zM = C->z_M;
  // ω_M = ω + u + z_M·y − y_M·z, ω taken about the line's own pole.
  const double u = yM * R->z_r - zM * R->y_r - C->omega_mean;
  const double B0 = w[0] + u * A + zM * Sy - yM * Sz;
  const double B1 = w[1] + u * Sy + zM * Iyy - yM * Iyz;
  const double B2 = w[2] + u * Sz + zM * Iyz - yM * Izz;
  const double omega_g = u * w[0] + zM * w[1] - yM * w[2];
  const double g2 = u * u * A + zM * zM * Iyy + yM * yM * Izz + 2 * u * zM * Sy - 2 * u * yM * Sz - 2 * zM * yM * Iyz;
  C->a += w[3] + 2 * omega_g + g2;

  const double D1 = m0 * myy - my * my, D2 = m0 * myz - my * mz, D3 = m0 * mzz - mz * mz;
  const double delta = D3 * D1 - D2 * D2;
  if (delta == 0.0 || !std::isfinite(delta)) return false;
  const double E1 = m0 * B1 - my * B0, E2 = m0 * B2 - mz * B0;
  const double ky = (D3 * E1 - D2 * E2) / delta;
  const double kz = (E2 * D1 - D2 * E1) / delta;
  const double e0 = m0 != 0.0 ? (B0 - my * ky - mz * kz) / m0 : 0.0;
  C->b += e0 * e0 * m0 + ky * ky * myy + kz * kz * mzz + 2 * e0 * ky * my + 2 * e0 * kz * mz + 2 * ky * kz * myz;
  C->n0 += e0 * m0 + ky * my + kz * mz;
  C->m1 += e0 * my + ky * myy + kz * myz;
  C->m2 += e0 * mz + ky * myz + kz * mzz;
  plane[0] = e0;
  plane[1] = ky;
  plane[2] = kz;
  return true;
}

double Det3(const double M[3][3]) {
  return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
         M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
}

}  // namespace

void Set_DWQB_Grade_Source(DWQB_Grade_Source source) { Grade_Source = source; }
DWQB_Grade_Source Get_DWQB_Grade_Source() { return Grade_Source; }

int Add_DWQB_Line_To_General_Section(DWQB_Shear_Entry* entry, void* context) {
  auto* C = static_cast<DWQB_Outline_Conversion_Rec*>(context);
  if (!entry || !entry->line || !C) return 1;
  DWQB_Line_Rec* line = entry->line;
  ++C->law_count;
  Xmasque_Law_Rec* law = New_Xmasque_Law(line->number, 2, "DWQB", C->law_params);
  if (!law) return 0;
  if (!Add_Xmasque_Law(C->section, law)) {
    Free_Xmasque_Law(law);
    return 0;
  }
  Xmasque_Group_Rec* group = New_Xmasque_Group(line->number, law);
  if (!group) return 0;
  if (!Add_Xmasque_Group(C->section, group)) {
    Free_Xmasque_Group(group);
    return 0;
  }
  C->group = group;
  const DWQB_Line_Result_Rec* R = line->result;
  if (R && !Is_Fitted_Line(R)) return 1;

  C->first_node = C->last_node = nullptr;
  for (const DWQB_Outline_Piece_Rec& p : line->piece) {
    if (!(p.flags & DWQB_PIECE_PRESENT) || (p.flags & DWQB_PIECE_UNUSED)) continue;
    if (!C->first_node) {
      double y, z;
      Eval_DWQB_Line_Point(-1.0, &p, &y, &z);
      if (!Add_First_Point(y, z, C)) continue;
    }
    // A failed node or edge only shortens the polygon.
    Walk_DWQB_Outline_Piece(&p, Piece_Chords(&p), Add_Chord_Point, C);
  }
  if (C->first_node && C->last_node) {
    Xmasque_Edge_Rec* edge = New_Xmasque_Edge(++C->edge_count, C->last_node, C->first_node, 0.0);
    if (!edge) return 0;
    if (!Add_Xmasque_Edge(C->section, edge)) {
      Free_Xmasque_Edge(edge);
      return 0;
    }
    if (!Add_Xmasque_Group_Element(group, edge)) return 0;
  }

  double plane[3];
  Xmasque_Strain_Plane P{};
  if (R && Fit_Warping_Plane(R, C, plane)) {
    P.e0 = 1e-4 * plane[0];
    P.ky = 0.01 * plane[1];
    P.kz = 0.01 * plane[2];
    P.flags = Xmasque_Plane_Active;
  }
  Set_Xmasque_Group_Prestrain(group, &P);
  return 1;
}

int Begin_DWQB_General_Section(DWQB_Group_Rec* root, void* context) {
  auto* C = static_cast<DWQB_Outline_Conversion_Rec*>(context);
  if (!root || !C) return 0;
  C->section = New_Xmasque_Section(++C->section_count, 0);
  return C->section ? 1 : 0;
}

int Normalise_DWQB_Group_Prestrain(DWQB_Group_Rec* root, void* context) {
  auto* C = static_cast<DWQB_Outline_Conversion_Rec*>(context);
  if (!C || !C->section) return 1;
  const int n = Count_Xmasque_Groups(C->section);
  if (root) {
    const double* p = root->val.poly;
    const double M[3][3] = {{p[0], p[1], p[2]}, {p[1], p[3], p[4]}, {p[2], p[4], p[5]}};
    const double det = Det3(M);
    if (det != 0.0 && std::isfinite(det)) {
      const double r[3] = {-C->n0, -C->m1, -C->m2};
      double x[3];
      for (int k = 0; k < 3; ++k) {
        double Mk[3][3];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) Mk[i][j] = j == k ? r[i] : M[i][j];
        x[k] = Det3(Mk) / det;
      }
      for (int i = 0; i < n; ++i) {
        Xmasque_Group_Rec* g = Get_Xmasque_Group(C->section, i);
        if (!g) continue;
        Xmasque_Strain_Plane P = g->prestrain;
        P.e0 += 1e-4 * x[0];
        P.ky += 0.01 * x[1];
        P.kz += 0.01 * x[2];
        Set_Xmasque_Group_Prestrain(g, &P);
      }
      C->b += C->n0 * x[0] + C->m1 * x[1] + C->m2 * x[2];
    }
  }
  const double a = C->a, b = C->b;
  if (std::fabs(b - a) > 1e-8 * (std::fabs(a) + std::fabs(b)) && std::fabs(b) > 1e-8 * std::fabs(a)) {
    const double s = std::sqrt(std::fabs(a / b));
    for (int i = 0; i < n; ++i) {
      Xmasque_Group_Rec* g = Get_Xmasque_Group(C->section, i);
      if (!g) continue;
      Xmasque_Strain_Plane P = g->prestrain;
      P.e0 *= s;
      P.ky *= s;
      P.kz *= s;
      Set_Xmasque_Group_Prestrain(g, &P);
    }
  }
  return 1;
}

const Xmasque_Law_Params* Get_DWQB_Default_Law() {
  // Without a grade source yet the law stays zero and is made again once one is registered.
  if (!Default_Law_Built) {
    Default_Law_Built = Grade_Source != nullptr;
    Default_Law = {};
    const double t_max = DWQB_Model.props_valid ? DWQB_Model.props.v[21] : 0.0;
    double E = 0.0, f_y = 0.0;
    // The grade table's thickness limits are in mm, the model's thicknesses in cm.
    if (Grade_Source && Grade_Source(5, 10.0 * t_max, &E, &f_y)) {
      const double f_yd = f_y * 0.9090909090909091;
      Make_Steel_Law_Params(E, f_yd, 150.0, f_yd / 150.0, &Default_Law);
    }
  }
  return &Default_Law;
}

void Reset_DWQB_Default_Law() { Default_Law_Built = false; }

Xmasque_Section_Rec* Get_DWQB_General_Section(int slot) {
  if (slot < 0 || slot > 1) return nullptr;
  return static_cast<Xmasque_Section_Rec*>(DWQB_Model.general_section[slot]);
}

int Has_DWQB_General_Section_Failed(int slot) {
  return slot >= 0 && slot <= 1 ? DWQB_Model.general_section_current[slot] : 0;
}

int Build_DWQB_General_Section(const Xmasque_Law_Params* law) {
  const int saved_mode = Get_Xmasque_Mode_Flags();
  Set_Xmasque_Mode_Flags(saved_mode | Xmasque_Mode_Prestrain);
  const int slot = law ? 1 : 0;
  if (!law) law = Get_DWQB_Default_Law();
  DWQB_Model_Rec& m = DWQB_Model;
  if (m.general_section[slot] && m.release_general_section) m.release_general_section(m.general_section[slot]);
  m.general_section[slot] = nullptr;
  m.general_section_current[slot] = 0;

  DWQB_Outline_Conversion_Rec C{};
  C.law_params = law;
  C.section_count = Section_Counter;
  if (m.shear_centre_valid) {
    C.y_M = m.shear_centre.v[0];
    C.z_M = m.shear_centre.v[1];
  }
  C.omega_mean = Mean_Warping_Ordinate(C.y_M, C.z_M);
  DWQB_Walk_Rec walk{};
  walk.root_start = Begin_DWQB_General_Section;
  walk.root_end = Normalise_DWQB_Group_Prestrain;
  walk.shear_entry = Add_DWQB_Line_To_General_Section;
  walk.root_data = walk.entry_data = &C;
  int ok = 0;
  if (m.root && m.root->kind == DWQB_KIND_GROUP && Walk_DWQB_Parts(&walk) && C.section)
    ok = Prepare_Xmasque_Section(C.section, nullptr);
  Section_Counter = C.section_count;
  if (ok) {
    m.general_section[slot] = C.section;
    m.release_general_section = Release_General_Section;
  } else {
    Free_Xmasque_Section(C.section);
    m.general_section_current[slot] = 1;
  }
  Set_Xmasque_Mode_Flags(saved_mode);
  return ok;
}

namespace {

// The fully plastic state with N = 0 whose curvature lies along the bending direction of the
// current frame (plane angle π/2 or 3π/2, the sign that bends the right way): the limit strain
// planes of that direction, from the one with the far side at rest to the one with both sides
// at their limit strains and on to the near side at rest, are searched for N = 0 by bisection.
// Such a state counts only when it carries no moment about the other axis: that of a section
// symmetric to the bending plane. An angle bent about a leg takes, with its neutral axis
// parallel to the leg, a moment about the other leg as well (L 120×12: 77.7 cm³ about the
// one with 70.9 cm³ about the other), which no check of that moment alone may count on.
bool Parallel_Axis_Limit(Xmasque_Section_Rec* S, double f, Xmasque_Polar_Strain_Plane* plane, double* lambda) {
  bool found = false;
  for (double angle : {M_PI / 2, 3 * M_PI / 2}) {
    auto N_At = [&](double t, Xmasque_Polar_Strain_Plane* P, Xmasque_Resultants* R) {
      const Xmasque_Limit_Request q{angle, t};
      *R = {};
      return Calc_Xmasque_Limit_Strain_Plane(S, &q, P) && Calc_Xmasque_Resultants(S, P, 1.0, R);
    };
    Xmasque_Polar_Strain_Plane P;
    Xmasque_Resultants R;
    double lo = 5.0, hi = 33.0;
    if (!N_At(lo, &P, &R)) continue;
    const double N_lo = R.N;
    if (!N_At(hi, &P, &R) || !(N_lo < 0.0) || !(R.N > 0.0)) continue;
    for (int i = 0; i < 100 && hi - lo > 1e-12; ++i) {
      const double t = (lo + hi) / 2;
      if (!N_At(t, &P, &R)) break;
      if (R.N > 0.0) hi = t;
      else lo = t;
    }
    if (!N_At((lo + hi) / 2, &P, &R)) continue;
    const double l = R.My / f;
    if (!(std::fabs(R.Mz) <= 1e-6 * std::fabs(R.My))) continue;
    if (l > 0.0 && (!found || l > *lambda)) {
      *plane = P;
      *lambda = l;
      found = true;
    }
  }
  return found;
}

}  // namespace

int Calc_DWQB_Plastic_Limit_Pair(Xmasque_Section_Rec* S, DWQB_Plastic_Limit_Rec* positive,
                                 DWQB_Plastic_Limit_Rec* negative, double f, double y_ref, double z_ref, double theta) {
  for (DWQB_Plastic_Limit_Rec* B : {positive, negative})
    if (B) {
      *B = {};
      B->v[3] = -1.0;
    }
  if (!S) return 0;
  const Xmasque_Reference_Frame saved = S->frame;
  Set_Xmasque_Reference_Frame(S, 0.01 * y_ref, 0.01 * z_ref, theta, 0);
  Xmasque_Options O{};
  Get_Xmasque_Options(S, &O);
  double factors[4];
  const double* active = Get_Xmasque_Law_Factors(factors);
  if (positive) Calc_DWQB_Direction_Plastic_Limit(S, positive, &O, f, y_ref, z_ref, theta, active, 0);
  if (negative) Calc_DWQB_Direction_Plastic_Limit(S, negative, &O, f, y_ref, z_ref, theta, active, 1);
  return Copy_Xmasque_Reference_Frame(S, &saved, 0);
}

void Calc_DWQB_Direction_Plastic_Limit(Xmasque_Section_Rec* S, DWQB_Plastic_Limit_Rec* block,
                                       const Xmasque_Options* options, double f, double y_ref, double z_ref,
                                       double theta, const double* saved_law_factors, int negative) {
  if (!S || !block || !options) return;
  double* B = block->v;
  B[0] = y_ref;
  B[1] = z_ref;
  B[2] = theta;
  Xmasque_Options O = *options;
  O.flags &= ~Xmasque_Option_Prestrain_Variable;
  Set_Xmasque_Options(S, &O);
  // Both blocks hold the moment about the bending axis alone (N = 0 and no moment about the
  // other axis, the bimoment free): the W_pl a check takes for that moment. With the other
  // moment left free, an unsymmetric section carries more about the bending axis together
  // with a moment about the other axis (L 120×12 about a leg 77.7 cm³ instead of 65.1 cm³),
  // and the two blocks disagreed.
  const double factors[4] = {1, 1, 1, 0};
  Set_Xmasque_Law_Factors(factors);
  const int saved_mode = Get_Xmasque_Mode_Flags();
  Set_Xmasque_Mode_Flags(saved_mode & ~Xmasque_Mode_Prestrain);

  const double F[4] = {0.0, f, 0.0, 0.0};
  const Xmasque_Solver_Control control{1e-6, 100};
  Xmasque_Limit_State_Rec L{};
  L.plane = {M_PI / 2, 0.0, 0.01, 0.0};
  bool solved = f > 0.0 && std::isfinite(f) && Solve_Xmasque_Limit_State_Scaled(S, F, 1.0, &control, &L, negative ? 0 : 1) &&
                std::isfinite(L.lambda);
  // The solve may settle below the largest moment (a welded T 1.1 % low when it started from
  // the elastic plane). For a section symmetric to the bending plane that moment is carried
  // with the curvature along the bending direction itself, the neutral axis parallel to the
  // axis of bending.
  if (f > 0.0 && std::isfinite(f)) {
    Xmasque_Polar_Strain_Plane P;
    double lambda;
    if (Parallel_Axis_Limit(S, f, &P, &lambda) && (!solved || lambda > L.lambda)) {
      L.plane = P;
      L.lambda = lambda;
      solved = true;
    }
  }
  if (solved) {
    B[3] = 1e6 * L.lambda;
    double axis[3];
    Strain_Plane_To_Neutral_Axis(S, &L.plane, axis);
    B[6] = axis[0];
    B[9] = L.plane.kappa;
    B[10] = L.plane.x3;
    const double U = 100.0 * axis[1], V = 100.0 * axis[2];
    const double c = std::cos(theta), s = std::sin(theta);
    const double Y = y_ref + U * c - V * s, Z = z_ref + U * s + V * c;
    const double d = theta + axis[0], cd = std::cos(d), sd = std::sin(d);
    if (std::fabs(sd) >= std::fabs(cd)) {
      B[4] = Y + (z_ref - Z) / sd * cd;
      B[5] = z_ref;
    } else {
      B[4] = y_ref;
      B[5] = Z + (y_ref - Y) / cd * sd;
    }
    O.flags |= Xmasque_Option_Prestrain_Variable;
    Set_Xmasque_Options(S, &O);
    const double ones[4] = {1, 1, 1, 1};
    Set_Xmasque_Law_Factors(ones);
    Set_Xmasque_Mode_Flags(saved_mode | Xmasque_Mode_Prestrain);
    Xmasque_Resultants R{};
    Calc_Xmasque_Resultants(S, &L.plane, 1.0, &R);
    B[7] = 1e6 * R.Mz / f;
    B[8] = 1e8 * R.R3 / f;
  }
  Set_Xmasque_Mode_Flags(saved_mode);
  Set_Xmasque_Options(S, options);
  Set_Xmasque_Law_Factors(saved_law_factors);
}
