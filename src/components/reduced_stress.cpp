#include "components/reduced_stress.h"

#include <algorithm>
#include <cmath>

#include "components/component_table.h"
#include "components/plate_buckling.h"
#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

// A utilisation within 0.001 above 1 counts as 1; a negative one as 0.
double Settle_Utilisation(double u) {
  if (u < 0.0) return 0.0;
  if (u > 1.0 && u < Utilisation_Tolerance) return 1.0;
  return u;
}

void Print_Check_Tail(FILE* list, double u) {
  Print_List_Text(list, " = %.3lf  %s  1  %s\n", u, Relation_Symbol_Le(u, 1.0),
                  u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

}  // namespace

double Calc_Reduced_Stress_Method(Plate_Rec* panel, double h_w, int two_sided, double sigma_1, double sigma_2,
                                  double tau_Ed, double gamma_M1, FILE* list, int detail) {
  const double b = panel->b;
  const double a = panel->l;
  const double t = panel->t;
  const double f_y = panel->material.f_y;
  const bool print = list && detail >= 1;
  const char* s = Sym::Sigma;
  const char* tau = Sym::Tau;
  const char* sq = Sym::Squared;
  const char* dot = Mult_Dot_Markup;
  if (gamma_M1 < 0.001) gamma_M1 = 1.0;

  if (sigma_1 < 0.001 && sigma_2 < 0.001 && tau_Ed < 0.001) {
    if (print) {
      Print_List_Text(list, "%sZugblech: a = %.1lf mm, b = %.1lf mm", Line_Prefix, a, b);
      if (sigma_1 < -0.001 || sigma_2 < -0.001)
        Print_List_Text(list, ", %s%s1%s = %.1lf N/mm%s, %s%s2%s = %.1lf N/mm%s", s, Sub, Reset, sigma_1, sq, s, Sub,
                        Reset, sigma_2, sq);
      if (tau_Ed < -0.001) Print_List_Text(list, ", %s = %.1lf N/mm%s", tau, tau_Ed, sq);
      Print_List_Text(list, "\n%sBeulspannungen: %s%sEd%s = %s%sEd%s = 0\n", Line_Prefix, s, Sub, Reset, tau, Sub,
                      Reset);
    }
    return 0.0;
  }
  if (f_y < 0.001 || t < 0.001 || b < 0.001) {
    if (list) Print_List_Text(list, "%sBeulnachweis nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 0.0;
  }

  const double sigma_Ed = std::max(sigma_1, sigma_2);
  const bool has_sigma = sigma_Ed > 0.001;
  const bool has_tau = tau_Ed > 0.001;
  if (print) {
    const bool field = sigma_1 <= -0.001 || sigma_2 <= -0.001;
    Print_List_Text(list, "%s%sa = %.1lf mm, b = %.1lf mm, t = %.1lf mm", Line_Prefix,
                    field ? "Beulfeld: " : "Druckblech: ", a, b, t);
    if (std::fabs(sigma_1) > 0.001 || std::fabs(sigma_2) > 0.001)
      Print_List_Text(list, ", %s%s1%s = %.1lf N/mm%s, %s%s2%s = %.1lf N/mm%s", s, Sub, Reset, sigma_1, sq, s, Sub,
                      Reset, sigma_2, sq);
    if (has_tau) Print_List_Text(list, ", %s = %.1lf N/mm%s", tau, tau_Ed, sq);
    Print_List_Text(list, "\n%sBeulspannungen: ", Line_Prefix);
    if (has_sigma) Print_List_Text(list, "%s%sEd%s = %.2lf N/mm%s", s, Sub, Reset, sigma_Ed, sq);
    if (has_sigma && has_tau) Print_List_Text(list, ",  ");
    if (has_tau) Print_List_Text(list, "%s%sEd%s = %.2lf N/mm%s", tau, Sub, Reset, tau_Ed, sq);
    Print_List_Text(list, "\n");
  }

  // Critical stresses: the direct stress over the loaded edge b, shear over the web depth h_w.
  double psi = 1.0;
  double sigma_cr_p = 0.0;
  if (has_sigma) {
    if (print && has_tau) Print_List_Text(list, "%s%sPlattenbeulen%s\n", Line_Prefix, Underline, Reset);
    sigma_cr_p = Calc_Plate_Buckling_Stress(panel, two_sided, &psi, sigma_1, sigma_2, print ? list : nullptr, detail);
  }
  panel->b = h_w;
  double tau_cr = 0.0;
  double u_tau = 0.0;
  if (has_tau) {
    if (print && has_sigma) Print_List_Text(list, "%s%sSchubbeulen%s\n", Line_Prefix, Underline, Reset);
    tau_cr = Calc_Shear_Buckling_Stress(panel, nullptr, 0);
    const double chi_w_shear = Calc_Shear_Buckling_Factor(panel, 1, print ? list : nullptr, tau_Ed, detail);
    const double tau_Rd = chi_w_shear * f_y / (std::sqrt(3.0) * gamma_M1);
    u_tau = tau_Rd > 0.001 ? Settle_Utilisation(tau_Ed / tau_Rd) : 0.0;
    if (print) {
      Print_List_Text(list, "%sNachweis: %s%sEd%s/%s%sRd%s", Line_Prefix, tau, Sub, Reset, tau, Sub, Reset);
      Print_Check_Tail(list, u_tau);
    }
  }

  // Load amplifiers (EN 1993-1-5 10(3), (10.6)).
  double sum = 0.0;
  if (has_sigma) sum += Calc_Square(sigma_Ed / f_y);
  if (has_tau) sum += 3.0 * Calc_Square(tau_Ed / f_y);
  const double alpha_ult = sum > 0.001 ? 1.0 / std::sqrt(sum) : sum;
  if (print) {
    Print_List_Text(list, "%sLaststeigerungsfaktor für Spannungen %s%sult%s"_cp, Line_Prefix, Sym::Alpha, Sub, Reset);
    if (detail >= 2) {
      Print_List_Text(list, " = 1 / (");
      if (has_sigma) Print_List_Text(list, "(%s%sEd%s/f%sy%s)%s", s, Sub, Reset, Sub, Reset, sq);
      if (has_sigma && has_tau) Print_List_Text(list, "+");
      if (has_tau) Print_List_Text(list, "3%s(%s%sEd%s/f%sy%s)%s", dot, tau, Sub, Reset, Sub, Reset, sq);
      Print_List_Text(list, ")%s1/2%s", Sup, Reset);
    }
    Print_List_Text(list, " = %.3lf\n", alpha_ult);
  }
  const double alpha_cr_x = has_sigma && sigma_cr_p > 0.0 ? sigma_cr_p / sigma_Ed : 0.0;
  const double alpha_cr_tau = has_tau && tau_cr > 0.0 ? tau_cr / tau_Ed : 0.0;
  double D = 0.0;
  if (alpha_cr_x > 0.0) {
    const double q = (1.0 + psi) / (4.0 * alpha_cr_x);
    double root = q * q + (1.0 - psi) / (2.0 * alpha_cr_x * alpha_cr_x);
    if (alpha_cr_tau > 0.0) root += 1.0 / (alpha_cr_tau * alpha_cr_tau);
    D = q + std::sqrt(root);
  } else if (alpha_cr_tau > 0.0) {
    D = 1.0 / alpha_cr_tau;
  }
  const double alpha_cr = D > 0.001 ? 1.0 / D : 0.0;
  if (print) {
    Print_List_Text(list, "%sLaststeigerungsfaktor für Stabilität %s%scr%s"_cp, Line_Prefix, Sym::Alpha, Sub, Reset);
    if (detail >= 2)
      Print_List_Text(list, " = 1 / ((1+%s)/(4%s%s%scr,x%s)+(((1+%s)/(4%s%s%scr,x%s))%s+(1-%s)/(2%s%s%scr,x%s%s)+1/%s%scr,%s%s%s)%s1/2%s)",
                      Sym::Psi, dot, Sym::Alpha, Sub, Reset, Sym::Psi, dot, Sym::Alpha, Sub, Reset, sq, Sym::Psi, dot,
                      Sym::Alpha, Sub, Reset, sq, Sym::Alpha, Sub, tau, Reset, sq, Sup, Reset);
    Print_List_Text(list, " = %.3lf\n", alpha_cr);
    if (detail >= 2)
      Print_List_Text(list, "  mit %s%scr,x%s = %s%scr,p%s/%s%sEd%s = %.3lf  und  %s%scr,%s%s = %s%scr,p%s/%s%sEd%s = %.3lf\n",
                      Sym::Alpha, Sub, Reset, s, Sub, Reset, s, Sub, Reset, alpha_cr_x, Sym::Alpha, Sub, tau, Reset,
                      tau, Sub, Reset, tau, Sub, Reset, alpha_cr_tau);
  }

  const double lambda = alpha_cr > 0.001 ? std::sqrt(alpha_ult / alpha_cr) : 0.0;
  if (print)
    Print_List_Text(list, "%sbezogener Schlankheitsgrad %s%sp%s = %s%sw%s = (%s%sult%s/%s%scr%s)%s1/2%s = %.3lf\n",
                    Line_Prefix, Sym::Lambda, Sub, Reset, Sym::Lambda, Sub, Reset, Sym::Alpha, Sub, Reset, Sym::Alpha,
                    Sub, Reset, Sup, Reset, lambda);
  double sigma_Rd = 0.0, tau_Rd = 0.0;
  if (has_sigma) {
    const double rho = Calc_Plate_Buckling_Reduction_Rho(two_sided, print ? list : nullptr, detail, lambda, psi);
    sigma_Rd = rho * f_y / gamma_M1;
  }
  if (has_tau) {
    const double chi_w = Calc_Shear_Buckling_Reduction_Chi_w(1, print ? list : nullptr, detail, lambda);
    tau_Rd = chi_w * f_y / gamma_M1;
  }
  if (print) {
    Print_List_Text(list, "%sGrenzbeulspannungen ", Line_Prefix);
    if (has_sigma)
      Print_List_Text(list, "%s%sRd%s = %s%sf%sy%s/%s%sM1%s = %.1lf N/mm%s", s, Sub, Reset, Sym::Rho, dot, Sub, Reset,
                      Sym::Gamma, Sub, Reset, sigma_Rd, sq);
    if (has_sigma && has_tau) Print_List_Text(list, ",  ");
    if (has_tau)
      Print_List_Text(list, "%s%sRd%s = %s%sw%s%sf%sy%s/%s%sM1%s = %.1lf N/mm%s", tau, Sub, Reset, Sym::Chi, Sub, Reset,
                      dot, Sub, Reset, Sym::Gamma, Sub, Reset, tau_Rd, sq);
    Print_List_Text(list, "\n");
  }

  double u = 0.0;
  if (has_sigma && has_tau)
    u = (sigma_Rd > 0.0 && tau_Rd > 0.0) ? Calc_Square(sigma_Ed / sigma_Rd) + 3.0 * Calc_Square(tau_Ed / tau_Rd) : 0.0;
  else if (has_sigma)
    u = sigma_Rd > 0.0 ? sigma_Ed / sigma_Rd : 0.0;
  else
    u = tau_Rd > 0.0 ? std::sqrt(3.0) * tau_Ed / tau_Rd : 0.0;
  u = Settle_Utilisation(u);
  if (list) {
    Print_List_Text(list, "%sNachweis: ", Line_Prefix);
    if (has_sigma && has_tau)
      Print_List_Text(list, "(%s%sEd%s/%s%sRd%s)%s + 3%s(%s%sEd%s/%s%sRd%s)%s", s, Sub, Reset, s, Sub, Reset, sq, dot, tau,
                      Sub, Reset, tau, Sub, Reset, sq);
    else if (has_sigma)
      Print_List_Text(list, "%s%sEd%s/%s%sRd%s", s, Sub, Reset, s, Sub, Reset);
    else
      Print_List_Text(list, "3%s1/2%s%s%s%sEd%s/%s%sRd%s", Sup, Reset, dot, tau, Sub, Reset, tau, Sub, Reset);
    Print_Check_Tail(list, u);
  }
  return std::max(u_tau, u);
}
