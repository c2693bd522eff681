#include "components/shear_buckling.h"

#include <algorithm>
#include <cmath>

#include "components/component_calculations.h"
#include "components/component_table.h"
#include "components/plate_buckling.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

double Calc_Shear_Buckling_Resistance(const Plate_Rec* web, const Plate_Rec* flange_1, const Plate_Rec* flange_2,
                                      int rigid_end_post, double N_Ed, double M_Ed, double gamma_M0,
                                      double gamma_M1, double* V_bw_Rd_out, FILE* list, int detail) {
  if (V_bw_Rd_out) *V_bw_Rd_out = 0.0;
  const double h_w = web->b;
  const double t_w = web->t;
  const double a = web->l;
  const double f_yw = web->material.f_y;
  if (h_w < 0.001 || t_w < 0.001 || f_yw < 0.001 || gamma_M1 < 0.001) {
    if (list) Print_List_Text(list, "%sV%sb,Rd%s nicht ermittelbar %s\n"_cp, Line_Prefix, Sub, Reset, Get_Failure_Mark());
    return 0.0;
  }
  if (gamma_M0 < 0.001) gamma_M0 = 1.0;
  const bool print = list && detail >= 1;
  const char* dot = Mult_Dot_Markup;
  const char* sq = Sym::Squared;
  const double indent = list ? Get_List_Left_Indent() : 0.0;

  // Contribution of the web (EN 1993-1-5 5.3).
  const double V_pl_w = h_w * t_w * f_yw * 0.5773502691896258;
  if (print) {
    Print_List_Text(list, "%sBeitrag des Stegs:\n", Line_Prefix);
    Set_List_Left_Indent(indent + 0.3);
  }
  const double chi_w = Calc_Shear_Buckling_Factor(web, rigid_end_post, print ? list : nullptr, 1.0, detail);
  const double V_bw_Rd = chi_w * V_pl_w / gamma_M1;
  if (print) {
    Print_List_Text(list, "%sBeanspruchbarkeit V%sbw,Rd%s = (%s%sw%s%sf%syw%s%sh%sw%s%st%sw%s) / (3%s1/2%s%s%s%sM1%s) = %.2lf kN\n",
                    Line_Prefix, Sub, Reset, Sym::Chi, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset,
                    Sup, Reset, dot, Sym::Gamma, Sub, Reset, V_bw_Rd * 0.001);
    Set_List_Left_Indent(indent);
  }

  // Contribution of the flanges (EN 1993-1-5 5.4).
  const double Af1 = flange_1->t * flange_1->b * flange_1->material.f_y;
  const double Af2 = flange_2->t * flange_2->b * flange_2->material.f_y;
  const double M_f_k = std::min(Af1, Af2) * (h_w + 0.5 * (flange_1->t + flange_2->t));
  double M_f_Rd = M_f_k / gamma_M0;
  if (print) {
    Print_List_Text(list, "%sBeitrag der Flansche:\n", Line_Prefix);
    Set_List_Left_Indent(indent + 0.3);
    Print_List_Text(list, "%saufnehmbares Moment %sM%sf,Rd%s = M%sf,k%s/%s%sM0%s = %.2lf kNm", Line_Prefix,
                    detail >= 2 ? "alleine der eff. Flächen der Flansche "_cp : "", Sub, Reset, Sub, Reset, Sym::Gamma,
                    Sub, Reset, M_f_Rd * 1e-6);
    if (detail == 1) Print_List_Text(list, ",  M%sf,k%s = %.2lf kNm", Sub, Reset, M_f_k * 1e-6);
    Print_List_Text(list, "\n");
    if (detail >= 2)
      Print_List_Text(list,
                      "  mit M%sf,k%s = min(A%sf1%s,A%sf2%s)%s(h%sw%s+(t%sf1%s+t%sf2%s)/2)%sf%sy%s = %.2lf kNm,  "
                      "A%sf1%s = b%sf1%s%st%sf1%s = %.2lf cm%s,  A%sf2%s = b%sf2%s%st%sf2%s = %.2lf cm%s\n",
                      Sub, Reset, Sub, Reset, Sub, Reset, dot, Sub, Reset, Sub, Reset, Sub, Reset, dot, Sub, Reset,
                      M_f_k * 1e-6, Sub, Reset, Sub, Reset, dot, Sub, Reset, flange_1->b * flange_1->t * 0.01, sq,
                      Sub, Reset, Sub, Reset, dot, Sub, Reset, flange_2->b * flange_2->t * 0.01, sq);
  }
  if (N_Ed > 0.001) {
    const double N_f_Rd = (Af1 + Af2) / gamma_M0;
    const double r = N_f_Rd > 0.001 ? N_Ed / N_f_Rd : 2.0;
    const double f_N = r > 1.0 ? 0.0 : 1.0 - r;
    M_f_Rd *= f_N;
    if (print && detail >= 2)
      Print_List_Text(list, "%sN%sEd%s > 0:  f%sN,f%s = 1 - N%sEd%s/((A%sf1%s+A%sf2%s)%sf%sy%s/%s%sM0%s) = %.3lf %s 0"
                            "  %s  M%sf,Rd%s = M%sf,Rd%s%sf%sN,f%s = %.2lf kNm\n",
                      Line_Prefix, Sub, Reset, Sub, Reset, Sub, Reset, Sub, Reset, Sub, Reset, dot, Sub, Reset,
                      Sym::Gamma, Sub, Reset, 1.0 - r, Relation_Symbol_Ge(1.0 - r, 0.0), Sym::Arrow, Sub, Reset, Sub,
                      Reset, dot, Sub, Reset, M_f_Rd * 1e-6);
  }
  double V_bf_Rd = 0.0;
  if (M_Ed < M_f_Rd - 0.001) {
    const double eps = Calc_Epsilon(flange_1->material.f_y, 0.0, nullptr);
    const Plate_Rec* flanges[2] = {flange_1, flange_2};
    double b_f[2], c[2], V[2];
    const double m = 1.0 - (M_Ed / M_f_Rd) * (M_Ed / M_f_Rd);
    for (int i = 0; i < 2; ++i) {
      const Plate_Rec* f = flanges[i];
      const double b_lim = t_w + 30.0 * eps * f->t;
      b_f[i] = std::min(f->b, b_lim);
      c[i] = a * (0.25 + 1.6 * b_f[i] * f->t * f->t * f->material.f_y / (t_w * h_w * h_w * f_yw));
      V[i] = c[i] > 0.001 ? b_f[i] * f->t * f->t * f->material.f_y / (c[i] * gamma_M1) * m : 0.0;
    }
    const int gov = Af2 < Af1 ? 1 : 0;  // the weaker flange; flange 1 on a tie
    V_bf_Rd = V[gov];
    if (print) {
      Print_List_Text(list, "%sM%sEd%s = %.2lf kNm < M%sf,Rd%s = %.2lf kNm:\n", Line_Prefix, Sub, Reset, M_Ed * 1e-6,
                      Sub, Reset, M_f_Rd * 1e-6);
      const double stop = 9.0;
      const int unit = 1;
      Set_List_Tab_Stops(1, &unit, &stop, 1);
      for (int i = 0; i < 2; ++i) {
        const Plate_Rec* f = flanges[i];
        Print_List_Text(list, "%sFlansch %d: %st%sf%s = %.1lf mm,  b%sf%s = %.1lf mm %s t%sw%s + 2%s15%st%sf%s%s%s = %.1lf mm,  a = %.1lf mm\n",
                        Line_Prefix, i + 1, Tab, Sub, Reset, f->t, Sub, Reset, b_f[i], Sym::Less_Equal, Sub, Reset,
                        dot, dot, Sub, Reset, dot, Sym::Epsilon, t_w + 30.0 * eps * f->t, a);
        Print_List_Text(list, "           %sc = a%s(0.25+(1.6%sb%sf%s%st%sf%s%s%sf%syf%s)/(t%sw%s%sh%sw%s%s%sf%syw%s)) = %.1lf mm\n",
                        Tab, dot, dot, Sub, Reset, dot, Sub, Reset, sq, dot, Sub, Reset, Sub, Reset, dot, Sub, Reset,
                        sq, dot, Sub, Reset, c[i]);
      }
      Print_List_Text(list, "%sBeanspruchbarkeit V%sbf,Rd%s = (b%sf%s%st%sf%s%s%sf%syf%s)/(c%s%s%sM1%s)%s(1-(M%sEd%s/M%sf,Rd%s)%s) = %.2lf kN",
                      Line_Prefix, Sub, Reset, Sub, Reset, dot, Sub, Reset, sq, dot, Sub, Reset, dot, Sym::Gamma, Sub,
                      Reset, dot, Sub, Reset, Sub, Reset, sq, V_bf_Rd * 0.001);
      if (std::fabs(Af1 - Af2) > 0.001) Print_List_Text(list, "  (Flansch %d maßgeb.)"_cp, gov + 1);
      Print_List_Text(list, "\n");
      Reset_List_Tab_Stops();
    }
  } else if (print) {
    Print_List_Text(list, "%sM%sEd%s %s M%sf,Rd%s:  Beanspruchbarkeit V%sbf,Rd%s = 0\n", Line_Prefix, Sub, Reset,
                    Sym::Greater_Equal, Sub, Reset, Sub, Reset);
  }
  if (print) Set_List_Left_Indent(indent);

  const double limit = Get_Shear_Buckling_Eta() * V_pl_w / gamma_M1;
  const double sum = V_bw_Rd + V_bf_Rd;
  const double V_b_Rd = std::min(sum, limit);
  if (list) {
    Print_List_Text(list, "%s%sV%sb,Rd%s = V%sbw,Rd%s + V%sbf,Rd%s = %.1lf kN", Line_Prefix,
                    detail >= 1 ? "Bemessungswert der Beanspruchbarkeit " : "", Sub, Reset, Sub, Reset, Sub, Reset,
                    sum * 0.001);
    if (sum > limit + 0.001)
      Print_List_Text(list, "  %s  lim V%sb,Rd%s  %s  V%sb,Rd%s = %.1lf kN", Line_Prefix, Sub, Reset, Sym::Arrow, Sub,
                      Reset, V_b_Rd * 0.001);
    Print_List_Text(list, "\n");
    if (sum > limit + 0.001 && detail >= 1)
      Print_List_Text(list, "  mit lim V%sb,Rd%s = (%s%sf%syw%s%sh%sw%s%st%sw%s)/(3%s1/2%s%s%s%sM1%s) = %.2lf kN\n", Sub,
                      Reset, Sym::Eta, dot, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset, Sup, Reset, dot, Sym::Gamma,
                      Sub, Reset, limit * 0.001);
  }
  if (V_bw_Rd_out) *V_bw_Rd_out = V_bw_Rd;
  return V_b_Rd;
}
