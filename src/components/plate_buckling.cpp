#include "components/plate_buckling.h"

#include <algorithm>
#include <cmath>

#include "annex/nad_params.h"
#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/plate_classification.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

constexpr double Pi_Squared_Over_12 = 0.822467033424113092;

double Poisson(const Plate_Rec* panel) { return panel->material.nu; }

// The column-buckling χ of an unstiffened plate strip: imperfection factor α = 0.21 (EN 1993-1-5 4.5.3(5));
// 1 below λ̄ 0.201.
constexpr double Alpha_Unstiffened_Plate = 0.21;

double Chi_Unstiffened_Plate(double lambda, double* phi_out) {
  if (lambda < 0.201) {
    if (phi_out) *phi_out = 0.0;
    return 1.0;
  }
  const double phi = 0.5 * (1.0 + Alpha_Unstiffened_Plate * (lambda - 0.2) + lambda * lambda);
  if (phi_out) *phi_out = phi;
  const double root = phi * phi - lambda * lambda;
  return std::min(1.0, 1.0 / (phi + std::sqrt(std::max(0.0, root))));
}

}  // namespace

double Calc_Plate_Reference_Stress(const Plate_Rec* panel) {
  const double nu = Poisson(panel);
  const double den = (1.0 - nu * nu) * panel->b * panel->b;
  if (panel->t < 0.001 || panel->b < 0.001 || panel->material.E < 0.001 || den < 1e-9) return 0.0;
  return Pi_Squared_Over_12 * panel->material.E * panel->t * panel->t / den;
}

double Calc_Plate_Buckling_Coefficient(int two_sided, int b_larger, double psi) {
  if (two_sided) {
    if (psi > 0.0) return 8.2 / (1.05 + psi);
    if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi > -3.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
    return 23.92;
  }
  if (b_larger) {
    if (psi > 0.0) return 0.57 - 0.14 * psi;
    if (psi > -1.0) return 0.57 - 0.28 * psi;
    if (psi > -3.0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    return 1.83;
  }
  if (psi > 0.0) return 0.578 / (psi + 0.34);
  if (psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
  return 23.8;
}

double Calc_Plate_Buckling_Stress(const Plate_Rec* panel, int two_sided, double* psi_out, double sigma_a,
                                  double sigma_b, FILE* list, int detail) {
  const bool b_larger = sigma_b > sigma_a;
  const double larger = b_larger ? sigma_b : sigma_a;
  const double smaller = b_larger ? sigma_a : sigma_b;
  // Both edges free of stress: the plate counts as uniformly loaded.
  const double psi = std::fabs(larger) < 1e-9 ? 1.0 : smaller / larger;
  const double k = Calc_Plate_Buckling_Coefficient(two_sided, b_larger, psi);
  const double sigma_E = Calc_Plate_Reference_Stress(panel);
  const double sigma_cr = k * sigma_E;
  if (psi_out) *psi_out = psi;
  if (list && detail >= 1) {
    const char* s = Sym::Sigma;
    Print_List_Text(list, "%s%s", Line_Prefix, two_sided ? "zweiseitig gestütztes Blechfeld: "_cp
                                                        : "einseitig gestütztes Blechfeld: "_cp);
    Print_List_Text(list, "Spannungsverhältnis %s = %s%s2%s/%s%s1%s = %.3lf  %s  Beulwert k%s%s%s = %.2lf\n"_cp,
                    Sym::Psi, s, Sub, Reset, s, Sub, Reset, psi, Sym::Arrow, Sub, s, Reset, k);
    Print_List_Text(list, "%skritische Beulspannung %s%scr,p%s = k%s%s%s%s%s%sE%s = %.1lf N/mm%s", Line_Prefix, s,
                    Sub, Reset, Sub, s, Reset, Mult_Dot_Markup, s, Sub, Reset, sigma_cr, Sym::Squared);
    if (detail == 1)
      Print_List_Text(list, ",   %s%sE%s = %.1lf N/mm%s\n", s, Sub, Reset, sigma_E, Sym::Squared);
    else
      Print_List_Text(list, "  mit %s%sE%s = (%s%s%sE%st%s)/(12%s(1-%s%s)%sb%s) = %.1lf N/mm%s\n", s, Sub, Reset,
                      Sym::Pi, Sym::Squared, Mult_Dot_Markup, Mult_Dot_Markup, Sym::Squared, Mult_Dot_Markup,
                      Sym::Mu, Sym::Squared, Mult_Dot_Markup, Sym::Squared, sigma_E, Sym::Squared);
  }
  return sigma_cr;
}

double Calc_Plate_Buckling_Reduction_Rho(int internal, FILE* list, int detail, double lambda_p, double psi) {
  double limit, reduced;
  if (internal) {
    limit = 0.5 + std::sqrt(std::max(0.0, 0.085 - 0.055 * psi));
    reduced = lambda_p > 0.0 ? (lambda_p - 0.055 * (3.0 + psi)) / (lambda_p * lambda_p) : 1.0;
  } else {
    limit = 0.748;
    reduced = lambda_p > 0.0 ? (lambda_p - 0.188) / (lambda_p * lambda_p) : 1.0;
  }
  const bool full = lambda_p <= limit;
  const double rho = full ? 1.0 : std::min(1.0, reduced);
  if (list && detail >= 1) {
    const char* l = Sym::Lambda;
    Print_List_Text(list, "%sAbminderungsfaktor ", Line_Prefix);
    if (internal)
      Print_List_Text(list, "für %s%sp%s %s 0.5 + (0.085-0.055%s%s)%s1/2%s = %.3lf:  %s = "_cp, l, Sub, Reset,
                      Relation_Symbol_Le(lambda_p, limit), Mult_Dot_Markup, Sym::Psi, Sup, Reset, limit, Sym::Rho);
    else
      Print_List_Text(list, "für %s%sp%s %s 0.748:  %s = "_cp, l, Sub, Reset, Relation_Symbol_Le(lambda_p, limit),
                      Sym::Rho);
    if (!full) {
      if (internal)
        Print_List_Text(list, "(%s%sp%s-0.055%s(3+%s))/%s%sp%s%s = %.3lf %s ", l, Sub, Reset, Mult_Dot_Markup,
                        Sym::Psi, l, Sub, Reset, Sym::Squared, reduced, Sym::Less_Equal);
      else
        Print_List_Text(list, "(%s%sp%s-0.188)/%s%sp%s%s = %.3lf %s ", l, Sub, Reset, l, Sub, Reset, Sym::Squared,
                        reduced, Sym::Less_Equal);
    }
    Print_List_Text(list, "1\n");
  }
  return rho;
}

double Calc_Shear_Buckling_Stress(const Plate_Rec* panel, FILE* list, int detail) {
  const double alpha = panel->b > 0.001 ? panel->l / panel->b : 0.0;
  double k_tau = 0.0;
  if (alpha > 1.001) k_tau = 5.34 + 4.0 / (alpha * alpha);
  else if (alpha > 1e-6) k_tau = 4.0 + 5.34 / (alpha * alpha);
  const double sigma_E = Calc_Plate_Reference_Stress(panel);
  const double tau_cr = k_tau * sigma_E;
  if (list && detail >= 1) {
    const char* t = Sym::Tau;
    if (alpha > 1.001)
      Print_List_Text(list, "%sSchubbeulwert für a/h%sw%s = %.2lf > 1:  k%s%s%s = 5.34 + 4/(a/h%sw%s)%s = %.2lf"_cp,
                      Line_Prefix, Sub, Reset, alpha, Sub, t, Reset, Sub, Reset, Sym::Squared, k_tau);
    else
      Print_List_Text(list, "%sSchubbeulwert für a/h%sw%s = %.2lf %s 1:  k%s%s%s = 4 + 5.34/(a/h%sw%s)%s = %.2lf"_cp,
                      Line_Prefix, Sub, Reset, alpha, Sym::Less_Equal, Sub, t, Reset, Sub, Reset, Sym::Squared,
                      k_tau);
    if (detail >= 2) Print_List_Text(list, ",  a = %.1lf mm,  h%sw%s = %.1lf mm", panel->l, Sub, Reset, panel->b);
    Print_List_Text(list, "\n%skritische Schubbeulspannung %s%scr,p%s = k%s%s%s%s%s%sE%s = %.1lf N/mm%s\n",
                    Line_Prefix, t, Sub, Reset, Sub, t, Reset, Mult_Dot_Markup, Sym::Sigma, Sub, Reset, tau_cr,
                    Sym::Squared);
  }
  return tau_cr;
}

double Get_Shear_Buckling_Eta() {
  const NAD_EC3_Params_Rec* nad = Get_NAD_EC3_Params();
  const double eta = nad ? nad->ec3_8.eta : 0.0;
  return eta > 0.001 ? eta : 1.0;
}

double Calc_Shear_Buckling_Reduction_Chi_w(int rigid_end_post, FILE* list, int detail, double lambda_w) {
  const double eta = Get_Shear_Buckling_Eta();
  const double limit = 0.83 / eta;
  int range;
  double chi;
  if (lambda_w < limit - 0.001) { range = 0; chi = eta; }
  else if (lambda_w <= 1.079) { range = 1; chi = 0.83 / lambda_w; }
  else { range = 2; chi = rigid_end_post ? 1.37 / (0.7 + lambda_w) : 0.83 / lambda_w; }
  if (list && detail >= 1) {
    const char* l = Sym::Lambda;
    const char* c = Sym::Chi;
    Print_List_Text(list, "%sAbminderungsfaktor ", Line_Prefix);
    if (range == 0)
      Print_List_Text(list, "für %s%sw%s < 0.83/%s = %.3lf:  %s%sw%s = %.3lf = %s\n"_cp, l, Sub, Reset, Sym::Eta,
                      limit, c, Sub, Reset, chi, Sym::Eta);
    else if (range == 1)
      Print_List_Text(list, "für 0.83/%s = %.3lf %s %s%sw%s < 1.08:  %s%sw%s = 0.83/%s%sw%s = %.3lf\n"_cp, Sym::Eta,
                      limit, Sym::Less_Equal, l, Sub, Reset, c, Sub, Reset, l, Sub, Reset, chi);
    else if (rigid_end_post)
      Print_List_Text(list, "für %s%sw%s %s 1.08:  %s%sw%s = 1.37/(0.7+%s%sw%s) = %.3lf\n"_cp, l, Sub, Reset,
                      Sym::Greater_Equal, c, Sub, Reset, l, Sub, Reset, chi);
    else
      Print_List_Text(list, "für %s%sw%s %s 1.08:  %s%sw%s = 0.83/%s%sw%s = %.3lf\n"_cp, l, Sub, Reset,
                      Sym::Greater_Equal, c, Sub, Reset, l, Sub, Reset, chi);
  }
  return chi;
}

double Calc_Shear_Buckling_Factor(const Plate_Rec* panel, int rigid_end_post, FILE* list, double value,
                                  int detail) {
  if (value < 0.001) return 0.0;
  const double tau_cr = Calc_Shear_Buckling_Stress(panel, list, detail);
  const double f_yw = panel->material.f_y;
  if (tau_cr < 0.001 || f_yw < 0.001) {
    if (list && detail >= 1)
      Print_List_Text(list, "%smodifizierte Schlankheit %s%sw%s nicht ermittelbar %s\n"_cp, Line_Prefix,
                      Sym::Lambda, Sub, Reset, Get_Failure_Mark());
    return 0.0;
  }
  const double lambda_w = 0.76 * std::sqrt(f_yw / tau_cr);
  if (list && detail >= 1) {
    Print_List_Text(list, "%smodifizierte Schlankheit %s%sw%s = 0.76%s(f%syw%s/%s%scr,p%s)%s1/2%s = %.3lf",
                    Line_Prefix, Sym::Lambda, Sub, Reset, Mult_Dot_Markup, Sub, Reset, Sym::Tau, Sub, Reset, Sup,
                    Reset, lambda_w);
    if (detail >= 2) Print_List_Text(list, ",  f%syw%s = %.1lf N/mm%s", Sub, Reset, f_yw, Sym::Squared);
    Print_List_Text(list, "\n");
  }
  return Calc_Shear_Buckling_Reduction_Chi_w(rigid_end_post, list, detail, lambda_w);
}

double Calc_Shear_Lag_Factor(int lag_case, double* kappa_out, double alpha_0, double b_0, double t, double L_e) {
  if (t < 0.001 || L_e < 0.001 || b_0 < 0.001) return 0.0;
  if (alpha_0 < 0.001) alpha_0 = 1.0;
  const double kappa = alpha_0 * b_0 / L_e;
  if (kappa_out) *kappa_out = kappa;
  double beta_1, beta_2;
  if (kappa < 0.021) {
    beta_1 = beta_2 = 1.0;
  } else if (kappa < 0.701) {
    beta_1 = 1.0 / (1.0 + 6.4 * kappa * kappa);
    beta_2 = 1.0 / (1.0 + 6.0 * (kappa - 1.0 / (2500.0 * kappa)) + 1.6 * kappa * kappa);
  } else {
    beta_1 = 1.0 / (5.9 * kappa);
    beta_2 = 1.0 / (8.6 * kappa);
  }
  switch (lag_case) {
    case Shear_Lag_Sagging: return beta_1;
    case Shear_Lag_Hogging: return beta_2;
    case Shear_Lag_End_Support: {
      const double q = 0.025 / kappa;
      return q <= 0.45 ? (0.55 + q) * beta_1 : beta_1;
    }
    default: return 0.0;
  }
}

double Calc_Plate_Effective_Width(const Plate_Rec* panel, int lag_case, double L_e, int two_sided, double sigma_1,
                                  double sigma_2, int column_like, double sigma_com_ed, double* b_e1_out,
                                  double* b_t_eff_out, FILE* list, int detail) {
  const double b = panel->b;
  const double t = panel->t;
  const double a = panel->l;
  const double f_y = panel->material.f_y;
  const double E = panel->material.E;
  const double nu = panel->material.nu;
  const char* s = Sym::Sigma;
  const char* sq = Sym::Squared;
  const char* dot = Mult_Dot_Markup;
  const bool print = list && detail >= 1;
  double result, b_e1, b_t_eff = 0.0, w;

  if (sigma_1 < 0.001 && sigma_2 < 0.001) {
    result = b;
    b_e1 = b;
    w = b;
    if (print)
      Print_List_Text(list, "%sZugblech:  b = %.1lf mm, %s%s1%s = %.1lf N/mm%s, %s%s2%s = %.1lf N/mm%s\n", Line_Prefix,
                      b, s, Sub, Reset, sigma_1, sq, s, Sub, Reset, sigma_2, sq);
    if (print)
      Print_List_Text(list, "%swirksame Breite b%st,eff%s = b = %.1lf mm\n", Line_Prefix, Sub, Reset, b);
    else if (list)
      Print_List_Text(list, "%sb%st,eff%s = %.1lf mm\n", Line_Prefix, Sub, Reset, b);
  } else {
    if (print) {
      const bool field = sigma_1 <= -0.001 || sigma_2 <= -0.001;
      Print_List_Text(list, "%s%s", Line_Prefix, field ? "Beulfeld:  " : "Druckblech:  ");
      Print_List_Text(list, "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm, %s%s1%s = %.1lf N/mm%s, %s%s2%s = %.1lf N/mm%s\n",
                      a, b, t, s, Sub, Reset, sigma_1, sq, s, Sub, Reset, sigma_2, sq);
    }
    double psi = 1.0;
    const double sigma_cr_p = Calc_Plate_Buckling_Stress(panel, two_sided, &psi, sigma_1, sigma_2, list, detail);
    double lambda_p = 0.0;
    if (sigma_cr_p >= 0.001 && sigma_com_ed >= 0.001 && f_y > 0.0) lambda_p = std::sqrt(f_y / sigma_cr_p);
    if (print)
      Print_List_Text(list, "%sBeulschlankheitsgrad %s%sp%s = (f%sy%s/%s%scr,p%s)%s1/2%s = %.3lf\n", Line_Prefix,
                      Sym::Lambda, Sub, Reset, Sub, Reset, s, Sub, Reset, Sup, Reset, lambda_p);
    double rho = Calc_Plate_Buckling_Reduction_Rho(two_sided, list, detail, lambda_p, psi);

    if (column_like && a > 0.001 && f_y > 0.001 && E > 0.001) {
      const double sigma_cr_c = Pi_Squared_Over_12 * E * t * t / ((1.0 - nu * nu) * a * a);
      if (sigma_cr_c > 1.0) {
        // The plate strip buckles out of its plane over the length a: λ̄_c = √(f_y/σ_cr,c).
        const double lambda_c = std::sqrt(f_y / sigma_cr_c);
        double phi = 0.0;
        const double chi_c = Chi_Unstiffened_Plate(lambda_c, &phi);
        const double r = sigma_cr_p / sigma_cr_c;
        double xi = 0.0;
        double rho_c;
        if (r < 1.0) {
          rho_c = chi_c;
        } else if (r <= 2.0) {
          xi = r - 1.0;
          rho_c = (rho - chi_c) * xi * (2.0 - xi) + chi_c;
        } else {
          xi = 1.0;
          rho_c = rho;
        }
        if (print) {
          const double indent = Get_List_Left_Indent();
          Print_List_Text(list, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n"_cp,
                          Line_Prefix);
          Set_List_Left_Indent(indent + 0.3);
          Print_List_Text(list, "%skritische Knickspannung %s%scr,c%s = (%s%s%sE%st%s)/(12%s(1-%s%s)%sa%s) = %.1lf N/mm%s\n",
                          Line_Prefix, s, Sub, Reset, Sym::Pi, sq, dot, dot, sq, dot, Sym::Mu, sq, dot, sq,
                          sigma_cr_c, sq);
          if (detail >= 2)
            Print_List_Text(list, "%sKnicklänge des Blechs L%scr%s = a = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset, a);
          Print_List_Text(list, "%sSchlankheitsgrad %s%sc%s = (f%sy%s/%s%scr,c%s)%s1/2%s = %.3lf", Line_Prefix,
                          Sym::Lambda, Sub, Reset, Sub, Reset, s, Sub, Reset, Sup, Reset, lambda_c);
          Print_List_Text(list, "\n%sAbminderungsfaktor (unausgesteiftes Blech, %s = 0.21) %s%sc%s = %.3lf\n",
                          Line_Prefix, Sym::Alpha, Sym::Chi, Sub, Reset, chi_c);
          Print_List_Text(list, "%sendgültiger Abminderungsfaktor %s = %s%sc%s = (%s-%s%sc%s)%s%s%s(2-%s) + %s%sc%s = %.3lf"_cp,
                          Line_Prefix, Sym::Rho, Sym::Rho, Sub, Reset, Sym::Rho, Sym::Chi, Sub, Reset, dot, Sym::Xi,
                          dot, Sym::Xi, Sym::Chi, Sub, Reset, rho_c);
          Print_List_Text(list, " mit %s = %s%scr,p%s/%s%scr,c%s-1 = %.3lf, 0 %s %s %s 1\n", Sym::Xi, s, Sub, Reset, s,
                          Sub, Reset, r - 1.0, Sym::Less_Equal, Sym::Xi, Sym::Less_Equal);
          Set_List_Left_Indent(indent);
        }
        rho = rho_c;
      }
    }

    double b_c_eff;
    if (psi >= 0.0) {
      b_c_eff = rho * b;
    } else {
      b_c_eff = rho * b / (1.0 - psi);
      b_t_eff = b * psi / (psi - 1.0);
    }
    w = b_c_eff + b_t_eff;
    if (two_sided)
      b_e1 = std::min(0.5 * b_c_eff, std::max(0.4 * b_c_eff, 2.0 * b_c_eff / (5.0 - psi)));
    else
      b_e1 = b_c_eff;
    if (print) {
      Print_List_Text(list, "%swirksame Breite%s b%sc,eff%s = ", Line_Prefix, L_e > 0.001 ? " aus Plattenbeulen" : "",
                      Sub, Reset);
      if (psi >= 0.0) Print_List_Text(list, "%s%sb", Sym::Rho, dot);
      else Print_List_Text(list, "(%s%sb) / (1-%s)", Sym::Rho, dot, Sym::Psi);
      Print_List_Text(list, " = %.1lf mm", b_c_eff);
      if (two_sided)
        Print_List_Text(list, "   (b%se1%s = %.1lf mm,  b%se2%s = %.1lf mm)", Sub, Reset, b_e1, Sub, Reset,
                        b_c_eff - b_e1);
      if (b_t_eff > 0.001) Print_List_Text(list, ",  b%st,eff%s = %.1lf mm", Sub, Reset, b_t_eff);
      Print_List_Text(list, "\n");
    } else if (list) {
      Print_List_Text(list, "%sb%sc,eff%s = %.1lf mm\n", Line_Prefix, Sub, Reset, b_c_eff);
    }
    result = b_c_eff;
  }

  if (L_e > 0.001) {
    double beta_ult = 0.0;
    const NAD_EC3_Params_Rec* nad = Get_NAD_EC3_Params();
    const int method = nad ? nad->ec3_8.shear_lag_note : 3;
    if (method == 3) {
      double kappa = 0.0;
      const double beta = Calc_Shear_Lag_Factor(lag_case, &kappa, 0.0, b, t, L_e);
      beta_ult = std::max(beta, std::pow(beta, kappa));
    } else if (method == 2) {
      const double alpha_0 = b > 0.001 && t > 0.001 ? std::sqrt(w * t / (b * t)) : 0.0;
      beta_ult = Calc_Shear_Lag_Factor(lag_case, nullptr, alpha_0, b, t, L_e);
    }
    result *= beta_ult;
    if (print)
      Print_List_Text(list, "%swirksame Breite aus Schubverzerrung b%seff%s = %s%sult%s%sb%sc,eff%s = %.1lf mm\n",
                      Line_Prefix, Sub, Reset, Sym::Beta, Sub, Reset, dot, Sub, Reset, result);
    else if (list)
      Print_List_Text(list, "%sb%seff%s = %.1lf mm,  %s%sult%s = %.3lf\n", Line_Prefix, Sub, Reset, result, Sym::Beta,
                      Sub, Reset, beta_ult);
  }
  if (b_e1_out) *b_e1_out = b_e1;
  if (b_t_eff_out) *b_t_eff_out = b_t_eff;
  return result;
}
