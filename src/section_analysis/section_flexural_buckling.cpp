// The flexural buckling of a cross-section: the buckling curve of the section's shape and its
// imperfection, and the check in and out of the plane.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "elements/aluminium_alloys.h"
#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "section_analysis/section_verification.h"
#include "section_analysis/section_verification_internal.h"
#include "section_model/dwqb_model.h"

int Select_Buckling_Curve(int axis, int grade, int type, double h_b, double t_f, int rolled) {
  const int id = grade & 0xFFFF;
  const bool s460 = id == 12 || id == 13;
  const bool z = axis != 0;
  if (rolled) {
    if (type == 1) {
      if (h_b > 1.201) {
        if (t_f <= 40.001) return s460 ? 0 : (z ? 2 : 1);
        if (t_f <= 100.001) return s460 ? 1 : (z ? 3 : 2);
        return -1;
      }
      if (t_f <= 100.001) return s460 ? 1 : (z ? 3 : 2);
      return s460 ? 3 : 4;
    }
    switch (type) {
      case 2: case 3: case 4: case 6: case 7: case 11: case 12: return 3;
      case 5: return 2;
      default: return -1;
    }
  }
  switch (type) {
    case 1: case 2: return t_f <= 40.001 ? (z ? 3 : 2) : (z ? 4 : 3);
    case 3: case 4: case 7: case 11: case 12: return 3;
    case 5: return 2;
    default: return -1;
  }
}

double Get_Buckling_Imperfection(int curve) {
  switch (curve) {
    case 0: return 0.13;
    case 1: return 0.21;
    case 2: return 0.34;
    case 3: return 0.49;
    default: return 0.76;
  }
}

const char* Get_Buckling_Curve_Name(int curve) {
  static const char* const names[] = {"a0", "a", "b", "c", "d"};
  return curve >= 0 && curve <= 4 ? names[curve] : "?";
}

namespace section_check {

void Verify_Flexural_Buckling(Section_Check_Work* w, double gamma_M1, int built, double* U_b_out) {
  std::FILE* list = w->list;
  const int sel = w->sel;
  if (w->N >= 0.0) {
    w->status |= sel & SEL_BUCKLING_ALL;
    *U_b_out = 0.0;
    if (list) Print_List_Text(list, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", Prefix, w->N);
    return;
  }
  if (!built) return;
  const double t_mm = 10.0 * DWQB_Value(SV_TMAXT);
  double fy_b = w->alu ? Get_Alu_Alloy_Proof_Strength(w->grade & 0xFFFF) : Material_Strength(w->standard, w->grade, t_mm);
  double G_b = 81000.0;
  double E_b = Material_Moduli(w->standard, w->grade, &G_b);
  if (w->fire) {
    E_b *= w->k_E;
    fy_b *= w->k_y;
  }
  const double A = DWQB_Value(SV_A);
  const double gM1 = gamma_M1 > 0.0 ? gamma_M1 : 1.0;
  const double N_pl = A * 0.1 * fy_b / gM1;
  const double lambda_1 = fy_b > 0.0 ? std::numbers::pi * std::sqrt(E_b / fy_b) : 0.0;
  const double dy = DWQB_Value(SV_YMAX) - DWQB_Value(SV_YMIN), dz = DWQB_Value(SV_ZMAX) - DWQB_Value(SV_ZMIN);
  double h_b = dy > 0.0 ? dz / dy : 0.0;
  if (w->turned) h_b = dz > 0.0 ? dy / dz : 0.0;
  double I_in, I_out;
  if (w->spatial) {
    I_in = DWQB_Value(SV_I1);
    I_out = DWQB_Value(SV_I2);
  } else if (std::fabs(DWQB_Value(SV_ALPHA)) > 0.001) {
    I_in = I_out = std::min(DWQB_Value(SV_I1), DWQB_Value(SV_I2));
  } else {
    I_in = DWQB_Value(SV_IY);
    I_out = DWQB_Value(SV_IZ);
  }
  const int type = w->library ? w->shape : w->input->section_type;
  double U_b = 0.0;
  for (int plane = 0; plane < 2; ++plane) {
    const int bit = plane == 0 ? SEL_BUCKLING_IN_PLANE : SEL_BUCKLING_OUT_OF_PLANE;
    if (!(sel & bit)) continue;
    const double I = plane == 0 ? I_in : I_out;
    if (!(I > 1e-8) || !(A > 0.0) || !(lambda_1 > 0.0)) continue;
    const double beta = w->options->v[plane == 0 ? OPT_BETA_IN_PLANE : OPT_BETA_OUT_OF_PLANE];
    const double L = 100.0 * w->options->v[plane == 0 ? OPT_LENGTH_IN_PLANE : OPT_LENGTH_OUT_OF_PLANE];
    const double L_cr = beta * L, i = std::sqrt(I / A);
    const double lambda = L_cr / (i * lambda_1);
    const int axis = plane == 0 ? (w->turned ? 1 : 0) : (w->turned ? 0 : 1);
    const int curve = Select_Buckling_Curve(axis, w->grade, type, h_b, t_mm, w->library ? 1 : 0);
    const double alpha = Get_Buckling_Imperfection(curve);
    const double Phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    const double chi = std::min(1.0, 1.0 / (Phi + std::sqrt(std::max(0.0, Phi * Phi - lambda * lambda))));
    const double N_b = chi * N_pl;
    const double u = N_b > 0.0 ? std::max(0.0, -w->N / N_b) : 0.0;
    U_b = std::max(U_b, u);
    w->status |= bit;
    if (list) {
      if (w->spatial) Print_List_Text(list, "%sKnicken um die %s-Achse", Prefix, plane == 0 ? Sym_Axis_In : Sym_Axis_Out);
      else Print_List_Text(list, plane == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", Prefix);
      Print_List_Text(list, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n"_cp,
                      Sym_Beta, beta, L, L_cr, Sym_Lambda, lambda, Sym_Alpha, Get_Buckling_Curve_Name(curve), alpha);
      Print_List_Text(list, "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n"_cp,
                      Prefix, Sym_Chi, chi, Sym_Chi, chi, N_pl, N_b, Sym_Res, u);
    }
  }
  if (sel & SEL_BUCKLING_THIRD) w->status |= SEL_BUCKLING_THIRD;
  *U_b_out = U_b;
}

}  // namespace section_check
