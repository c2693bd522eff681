#include "component_method/rotational_stiffness_cleats.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "component_method/joint_lever_arm.h"
#include "component_method/rotational_stiffness.h"
#include "component_method/rotational_stiffness_lines.h"
#include "components/component_table.h"
#include "foundation/code_page.h"
#include "joint/joint_geometry.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/list_symbols.h"

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;
using namespace Stiffness_Lines;

const Joint_Side_Rec* Side(const Joint_Geometry_Rec* g, int side) { return &g->sides[side == 1 ? 1 : 0]; }

// The thickness of the cleat's leg on the beam flange (the angle's web).
double Beam_Leg_Thickness(const Steel_Profile_Rec& a) { return a.t_w > Eps ? a.t_w : a.t_fo; }

// k6 = 0.9·l_eff·t_a³/m³ with l_eff = b_a/2 and m measured as the cleat's T-stub measures it.
double Cleat_Bending(const Joint_Side_Rec* s, FILE* list, int detail) {
  const Steel_Profile_Rec& a = s->flange_cleat;
  const double t_a = a.t_fo, t_ab = Beam_Leg_Thickness(a), leg = a.b_fo, e_1 = s->e_o;
  const double r_a = a.rolled ? a.r : 0.0;
  const double m = s->g_a > 0.4 * t_a ? leg - t_ab + t_a / 2.0 - e_1 : leg - t_ab - 0.8 * r_a - e_1;
  if (m < Eps) return Error(list, 6, Format_Static_Text("m = %.1lf", m));
  const double k = 0.45 * s->b_a * t_a * t_a * t_a / (m * m * m);
  char f[128], t[96];
  snprintf(f, sizeof f, "0.9%sl%seff%s%st%sa%s%s/m%s", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sym::Cubed,
           Sym::Cubed);
  snprintf(t, sizeof t, ",  l%seff%s = %.1lf mm,  m = %.1lf mm", Sub, Reset, s->b_a / 2.0, m);
  K_Line(detail >= 1 ? list : nullptr, detail, 6, f, k, t);
  return k;
}

// k11 of the bolts through the beam leg, all n_b of its rows in shear.
double Bolts_In_Shear(const Joint_Side_Rec* s, FILE* list, int detail) {
  const int n_b = Get_Cleat_Ply_Distances(s, nullptr, nullptr, Cleat_Beam_Leg).rows;
  if (n_b < 1) return Error(list, 11, Format_Static_Text("n%sb%s = %d", Sub, Reset, n_b));
  const double d = s->bolts.d;
  const double k = 16.0 * n_b * d * d * s->bolts.f_ub / (Modulus(s->flange_cleat.material) * d_M16);
  char f[160], t[64] = "";
  snprintf(f, sizeof f, "16%sn%sb%s%sd%s%sf%sub%s/(E%sd%sM16%s)", Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sym::Squared,
           Mult_Dot_Markup, Sub, Reset, Mult_Dot_Markup, Sub, Reset);
  if (detail >= 2) snprintf(t, sizeof t, ",  n%sb%s = %d", Sub, Reset, n_b);
  K_Line(detail >= 1 ? list : nullptr, detail, 11, f, k, t);
  return k;
}

// k12 of one ply of the beam leg's bolts. The tension cleat pulls the beam flange away from the
// column: the cleat's leg bears towards its toe, where its end row lies e_t from the edge; the
// beam flange towards its end, where the row nearest the column is its end row. The compression
// cleat's plies take the same values (its bolts bear towards the heel and along the running
// flange, with no nearer edge).
double Bolts_In_Bearing(const Joint_Side_Rec* s, const Joint_Side_Result_Rec* b, int ply, FILE* list, int detail) {
  const double d = s->bolts.d;
  if (d < Eps) return Error(list, 12, Format_Static_Text("d = %.1lf", d));
  const Steel_Profile_Rec* beam = Get_Model_Beam_Profile(b);
  const bool leg = ply == Cleat_K12_Leg;
  const Cleat_Ply_Distances p = Get_Cleat_Ply_Distances(s, beam, nullptr, leg ? Cleat_Beam_Leg : Cleat_Beam_Flange);
  if (p.rows < 1) return Error(list, 12, Format_Static_Text("n%sb%s = %d", Sub, Reset, p.rows));
  const Material_Rec& mat = leg ? s->flange_cleat.material : beam->material;
  const double t_j = leg ? Beam_Leg_Thickness(s->flange_cleat) : ply == Cleat_K12_Upper_Flange ? beam->t_fo : beam->t_fu;
  double k_b = 0.0, k_t = 0.0;
  const double k = Bearing_Coefficient(p.rows, p.e1, p.p1, t_j, d, mat.f_u_40, Modulus(mat), &k_b, &k_t);
  const bool alike = Cleat_Beam_Flanges_Alike(b);
  const char* name = leg ? "12,a" : alike ? "12,b" : ply == Cleat_K12_Upper_Flange ? "12,b,o" : "12,b,u";
  const char* what = leg ? "Winkelschenkel am Trägerflansch"_cp
                         : alike ? "Trägerflansche"_cp : ply == Cleat_K12_Upper_Flange ? "oberer Trägerflansch"_cp
                                                                                       : "unterer Trägerflansch"_cp;
  char t[256], pitch[64] = "";
  // One row has no pitch to show.
  if (p.rows >= 2) snprintf(pitch, sizeof pitch, ",  p%sb%s = %.1lf mm", Sub, Reset, p.p1);
  if (detail >= 2)
    snprintf(t, sizeof t, ",  n%sb%s = %d,  e%sb%s = %.1lf mm%s,  k%sb%s = %.3lf,  k%st%s = %.3lf  (%s)", Sub, Reset, p.rows,
             Sub, Reset, p.e1, pitch, Sub, Reset, k_b, Sub, Reset, k_t, what);
  else
    snprintf(t, sizeof t, "  (%s)", what);
  K_Line(detail >= 1 ? list : nullptr, detail, 12, name, Bearing_Formula(), k, t);
  return k;
}

}  // namespace

bool Cleat_Beam_Flanges_Alike(const Joint_Side_Result_Rec* b) {
  const Steel_Profile_Rec* p = Get_Model_Beam_Profile(b);
  return std::fabs(p->t_fo - p->t_fu) < Eps;
}

double Calc_Cleat_Stiffness_Coefficient(const Joint_Geometry_Rec* g, int side, int row, int component,
                                        const Joint_Side_Result_Rec* b, FILE* list, int detail) {
  if (!g || !b) return -1.0;
  const Joint_Side_Rec* s = Side(g, side);
  switch (component) {
    case 6: return Cleat_Bending(s, list, detail);
    case 11: return Bolts_In_Shear(s, list, detail);
    case 12: return Bolts_In_Bearing(s, b, std::clamp(row, 0, 2), list, detail);
    default: return Infinite_Stiffness;
  }
}
