#include "profiles/plastic_section_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/buckling_hints.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_section_values.h"
#include "profiles/profile_validation.h"

namespace {

constexpr double kN = 0.001, kNm = 1e-6, cm2 = 0.01, cm3 = 0.001;

// A utilisation ratio: never below 0, a value just above 1 counts as 1.
double Ratio(double u) {
  if (u < 0.0) return 0.0;
  return Tolerated_Utilisation(u);
}

// Of two utilisations the larger; a failed check (−1) dominates.
double Worse(double a, double b) { return a < 0.0 || b < 0.0 ? -1.0 : std::max(a, b); }

// Items of one printed line, separated by ", ", four to a line.
class Item_Line {
 public:
  explicit Item_Line(FILE* list) : list_(list) {}
  void Add(const std::string& item) {
    if (count_ == 4) {
      Print_List_Text(list_, "\n%s  ", Line_Prefix);
      count_ = 0;
    }
    Print_List_Text(list_, "%s%s", count_ ? ", " : "", item.c_str());
    ++count_;
  }

 private:
  FILE* list_;
  int count_ = 0;
};

struct Plastic_Check {
  Steel_Profile_Rec* p;
  double gamma;
  FILE* list;
  int detail;
  bool I = false, rhs = false, tube = false, flat = false;
  double N = 0, M_y = 0, M_z = 0, V_y = 0, V_z = 0, T_t = 0;
  double f_y = 0, tau_Rd = 0, A = 0;
  double N_pl = 0, M_pl_y = 0, M_pl_z = 0, V_pl_z = 0, V_pl_y = 0;
  double tau_t = 0;                 // torsional shear stress of the torsion check
  double V_Rd_z = 0, V_Rd_y = 0;    // after the torsion reduction
  double rho_z = 0, rho_y = 0;      // a tube keeps its one ρ in rho_z
  double A_red = 0, N_Rd = 0, M_Rd_y = 0, M_Rd_z = 0;
  double U1 = 0, U2 = 0;
  const char* g = "0";               // index of the partial factor
  std::string i_N = "pl,", i_My = "pl,", i_Mz = "pl,", i_Vz = "pl,", i_Vy = "pl,";

  bool Has(double v) const { return v != 0.0; }
  bool Printing(int level = 1) const { return list && detail >= level; }

  void Check_Line(const char* label, double u, int with_word = 1) {
    if (!list) return;
    Print_List_Text(list, "%s", Line_Prefix);
    if (detail >= 1 && with_word) Print_List_Text(list, "Nachweis: ");
    Print_List_Text(list, "%s", label);
    Print_List_Text(list, "%s", Format_String(" = %.3lf  %s  1  %s╬r"_cp, u, Relation_Symbol_Le(u, 1.0),
                                     u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark()).c_str());
    Print_List_Text(list, "\n");
  }

  int Stop() {
    U1 = Worse(U1, U2);
    return 0;
  }

  int Torsion();
  int Shear();
  void Reduction_Factors();
  int Axial();
  void Bending_With_Shear();
  void Bending_With_Axial();
  int Bending();
};

int Plastic_Check::Torsion() {
  const double h = p->h, t_w = p->t_w, t_f = p->t_fo;
  double W_t = 0.0;
  if (tube) {
    const double r = (h - t_w) / 2.0;
    W_t = 2.0 * M_PI * t_w * r * r;
  } else if (rhs) {
    const double h_m = h - t_f, b_m = p->b_fo - t_w;
    double A_m = h_m * b_m;
    if (p->rolled) {
      double r_1 = 0, r_2 = 0;
      Get_Profile_Fillet_Sizes(p, &r_1, nullptr, &r_2);
      const double r_m = (r_1 + r_2) / 2.0;
      A_m += M_PI * r_m * r_m - 4.0 * r_m * r_m;
    }
    W_t = 2.0 * std::min(t_w, t_f) * A_m;
  } else if (I) {
    const double t_max = std::max({p->t_fo, p->t_fu, t_w});
    W_t = t_max > 0.0 ? p->I_T / t_max : 0.0;
  } else {
    Calc_Rectangle_Torsion_Constant(t_w, h, &W_t);
  }
  if (Printing()) Print_List_Text(list, "%s╬_Torsion\n"_cp, Line_Prefix);
  // Without a torsion modulus the torsion moment cannot be taken: a failed check, not a
  // check with nothing to verify.
  if (!(W_t > 0.001)) {
    if (list) Print_List_Text(list, "%sTorsion: Nachweis nicht möglich %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    U2 = -1.0;
    return Stop();
  }
  tau_t = std::fabs(T_t) / W_t;
  double U_T;
  if (std::fabs(tau_t - tau_Rd) < 0.01) {
    U_T = 1.0;
    tau_t = tau_Rd;
  } else {
    U_T = Ratio(tau_Rd > 0.0 ? tau_t / tau_Rd : 1000.0);
  }
  U2 = Worse(U2, U_T);
  if (Printing()) {
    Print_List_Text(list, tube ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"_cp
                               : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²"_cp,
                    Line_Prefix, tau_t);
    if (detail >= 2)
      Print_List_Text(list, tube ? ",  W╬\\t╬r = %.2lf cm·"_cp : ",  min W╬\\t╬r = %.2lf cm·"_cp, W_t * cm3);
    Print_List_Text(list, "\n");
  }
  if (U_T > 0.001) Check_Line("Í╬\\t,Ed╬r/Í╬\\Rd╬r"_cp, U_T);
  if (U_T > 1.0) return Stop();
  return 1;
}

int Plastic_Check::Shear() {
  const bool with_T = Has(T_t);
  if (Printing())
    Print_List_Text(list, with_T ? "%s╬_Querkraft und Torsion\n"_cp : "%s╬_Querkraft\n"_cp, Line_Prefix);
  V_Rd_z = V_pl_z;
  V_Rd_y = V_pl_y;
  if (with_T) {
    const double q = tau_Rd > 0.0 ? tau_t / tau_Rd : 1.0;
    double f_z = 1.0, f_y_ = 1.0, tau_z = tau_t, tau_y = tau_t, W_z = 0.0, W_y = 0.0;
    if (tube || rhs) {
      f_z = f_y_ = std::max(0.0, 1.0 - q);
    } else if (flat) {
      f_z = f_y_ = q > 1.0 ? 0.0 : std::sqrt(1.0 - q);
    } else {
      W_z = p->t_w > 0.0 ? p->I_T / p->t_w : 0.0;
      W_y = p->I_T / std::max(std::max(p->t_fo, p->t_fu), 1e-9);
      tau_z = W_z > 0.0 ? std::fabs(T_t) / W_z : 0.0;
      tau_y = W_y > 0.0 ? std::fabs(T_t) / W_y : 0.0;
      // The web's torsional stress against 1.25·τ_Rd (EN 1993-1-1 (6.26)).
      const double a_z = 1.0 - 0.8 * tau_z / tau_Rd, a_y = 1.0 - tau_y / tau_Rd;
      f_z = a_z > 0.0 ? std::sqrt(a_z) : 0.0;
      f_y_ = a_y > 0.0 ? std::sqrt(a_y) : 0.0;
    }
    V_Rd_z = V_pl_z * f_z;
    V_Rd_y = V_pl_y * f_y_;
    i_Vz = i_Vy = "pl,T,";
    if (Printing()) {
      auto line = [&](char axis, double tau, double W, double f, double V_Rd) {
        if (tube) {
          Print_List_Text(list, "%sAbminderung:  "_cp, Line_Prefix);
        } else {
          Print_List_Text(list, "%s", Line_Prefix);
          Print_List_Text(list, "%s", Format_String("Abminderung V╬\\%c╬r:  "_cp, axis).c_str());
        }
        if (detail >= 2) {
          if (tube || rhs || flat) {
            Print_List_Text(list, "%s", Format_String("Í╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"_cp, tau).c_str());
          } else {
            Print_List_Text(list, "%s", Format_String("Í╬\\t,%c,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,%c╬r = %.2lf N/mm²"_cp, axis, axis,
                                             tau).c_str());
            Print_List_Text(list, "%s", Format_String(",  W╬\\t,%c╬r = %.2lf cm·"_cp, axis, W * cm3).c_str());
          }
          Print_List_Text(list, "\n%s  ", Line_Prefix);
        }
        if (tube) {
          Print_List_Text(list, "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, f);
        } else if (rhs) {
          Print_List_Text(list, "%s", Format_String("f╬\\T,%c╬r = 1 - Í╬\\t,%c,Ed╬r/Í╬\\Rd╬r╬r = %.3lf"_cp, axis, axis, f).c_str());
        } else {
          Print_List_Text(list, "%s", Format_String("f╬\\T,%c╬r = "_cp, axis).c_str());
          if (f > 0.001) {
            if (axis == 'z')
              Print_List_Text(list, "%s", Format_String("(1 - Í╬\\t,z,Ed╬r/%s)╬/1/2╬r"_cp,
                                               I ? Format_String("(1.25%sÍ╬\\Rd╬r)"_cp, Mult_Dot_Markup).c_str()
                                                 : "Í╬\\Rd╬r"_cp).c_str());
            else
              Print_List_Text(list, "(1 - Í╬\\t,y,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r"_cp);
          }
          Print_List_Text(list, " = %.3lf", f);
        }
        Print_List_Text(list, "  ê  "_cp);
        if (tube)
          Print_List_Text(list, "V╬\\pl,T,Rd╬r = V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN"_cp, Mult_Dot_Markup, V_Rd * kN);
        else
          Print_List_Text(list, "%s", Format_String("V╬\\pl,T,%c,Rd╬r = V╬\\pl,%c,Rd╬r%sf╬\\T,%c╬r = %.2lf kN"_cp, axis, axis,
                                           Mult_Dot_Markup, axis, V_Rd * kN).c_str());
        Print_List_Text(list, "\n");
      };
      if (Has(V_z)) line('z', tau_z, W_z, f_z, V_Rd_z);
      if (Has(V_y)) line('y', tau_y, W_y, f_y_, V_Rd_y);
    }
  }
  auto u_of = [](double V, double V_Rd) { return V_Rd > 0.001 ? Ratio(std::fabs(V) / V_Rd) : 1000.0; };
  const double U_z = Has(V_z) ? u_of(V_z, V_Rd_z) : 0.0, U_y = Has(V_y) ? u_of(V_y, V_Rd_y) : 0.0;
  const double U_V = std::max(U_z, U_y);
  U2 = Worse(U2, U_V);
  if (tube) {
    Check_Line(Format_String("V╬\\Ed╬r/V╬\\%s,Rd╬r"_cp, with_T ? "pl,T" : "pl").c_str(), U_z);
  } else {
    if (Has(V_z)) Check_Line(Format_String("|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r"_cp, i_Vz.c_str()).c_str(), U_z);
    if (Has(V_y)) Check_Line(Format_String("|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r"_cp, i_Vy.c_str()).c_str(), U_y);
  }
  if (U_V > 1.0) return Stop();
  return 1;
}

void Plastic_Check::Reduction_Factors() {
  const char* D = Mult_Dot_Markup;
  if (Has(V_z) || Has(V_y)) {
    if (Printing())
      Print_List_Text(list, tube ? "%sAbminderungsfaktor für "_cp : "%sAbminderungsfaktoren:\n"_cp, Line_Prefix);
    auto rho_of = [](double V, double V_Rd) {
      if (std::fabs(V) <= 0.5 * V_Rd + 0.001) return 0.0;
      if (0.5 * V_Rd < 0.001) return 1.0;
      const double r = std::fabs(V) / (0.5 * V_Rd) - 1.0;
      return r * r;
    };
    auto line = [&](const char* part, char axis, double V, double V_Rd, const std::string& index, double rho) {
      if (!Printing()) return;
      const std::string ax = tube ? "" : std::string(1, axis);
      const std::string sub = tube ? "" : std::string("╬\\"_cp) + axis + "╬r"_cp;
      const std::string V_ed = tube ? "V╬\\Ed╬r"_cp : Format_String("|V╬\\%c,Ed╬r|"_cp, axis);
      if (!tube) Print_List_Text(list, "%s%s", Line_Prefix, part);
      Print_List_Text(list, "%s", Format_String("%.1lf%sV╬\\%s%s%sRd╬r = %.2lf kN  %s  %s = %.2lf kN"_cp, 0.5, D, index.c_str(),
                                       ax.c_str(), tube ? "" : ",", 0.5 * V_Rd * kN, Relation_Symbol_Le(0.5 * V_Rd, std::fabs(V)),
                                       V_ed.c_str(), std::fabs(V) * kN).c_str());
      if (rho <= 0.001) {
        Print_List_Text(list, "%s", Format_String(":  ╦%s = %.0lf  (keine Abminderung)"_cp, sub.c_str(), 0.0).c_str());
      } else {
        Print_List_Text(list, "%s", Format_String(":  ╦%s = (%s/(%.1lf%sV╬\\%s%s%sRd╬r) - 1)² = %.3lf"_cp, sub.c_str(), V_ed.c_str(),
                                         0.5, D, index.c_str(), ax.c_str(), tube ? "" : ",", std::min(rho, 1.0)).c_str());
        if (rho > 1.001) Print_List_Text(list, "%s", Format_String(" > 1  ê  ╦%s = 1"_cp, sub.c_str()).c_str());
      }
      Print_List_Text(list, "\n");
    };
    if (Has(V_z)) {
      rho_z = rho_of(V_z, V_Rd_z);
      line(I ? "Steg:  " : "z-Ri:  ", 'z', V_z, V_Rd_z, i_Vz, rho_z);
      rho_z = std::min(rho_z, 1.0);
    }
    if (Has(V_y)) {
      rho_y = rho_of(V_y, V_Rd_y);
      line(I ? "Flansche:  " : "y-Ri:  ", 'y', V_y, V_Rd_y, i_Vy, rho_y);
      rho_y = std::min(rho_y, 1.0);
    }
    if (rho_z > 0.001 || rho_y > 0.001) i_N += "V,";
    if (rho_z > 0.001) i_My += "V,";
    if (rho_y > 0.001) i_Mz += "V,";
  } else if (Has(T_t)) {
    const double q = tau_Rd > 0.0 ? tau_t / tau_Rd : 1.0;
    const double rho = q >= 1.0 ? 1.0 : 1.0 - std::sqrt(1.0 - q * q);
    rho_z = rho_y = rho;
    if (Printing()) {
      Print_List_Text(list, tube ? "%sAbminderungsfaktor:  ╦ = "_cp : "%sAbminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = "_cp,
                      Line_Prefix);
      if (rho <= 0.001)
        Print_List_Text(list, "%.0lf  (keine Abminderung)", 0.0);
      else
        Print_List_Text(list, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf"_cp, rho);
      Print_List_Text(list, "\n");
    }
    if (rho > 0.001) {
      i_N += "T,";
      i_My += "T,";
      i_Mz += "T,";
    }
  }
}

int Plastic_Check::Axial() {
  const char* D = Mult_Dot_Markup;
  A_red = A;
  N_Rd = N_pl;
  if (!Has(N)) return 1;
  if (rho_y > 0.001 || rho_z > 0.001) {
    if (Printing())
      Print_List_Text(list, "%s╬_Normalkraft und Querkraft%s\n"_cp, Line_Prefix, Has(T_t) ? "/Torsion" : "");
    if (tube) {
      A_red = (1.0 - rho_z) * A;
      N_Rd = A_red * f_y / gamma;
      if (Printing())
        Print_List_Text(list, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n"_cp, Line_Prefix,
                        i_N.c_str(), "", D, D, N_Rd * kN);
    } else {
      double A_w = 0.0, A_f = 0.0;
      if (I) {
        A_f = p->b_fo * p->t_fo + p->b_fu * p->t_fu;
        A_w = A - A_f;
      } else if (rhs) {
        A_w = p->A_vz;
        A_f = A - A_w;
      } else {
        const double h = p->h, t = p->t_w;
        if (h >= 5.0 * t) A_w = A;
        else if (5.0 * h > t) A_w = 0.2 * (h / t) * A;
        A_f = A - A_w;
      }
      const double dA_w = rho_z > 0.001 ? rho_z * A_w : 0.0, dA_f = rho_y > 0.001 ? rho_y * A_f : 0.0;
      A_red = A - dA_w - dA_f;
      N_Rd = A_red * f_y / gamma;
      if (Printing(2)) {
        if (dA_w > 0.0)
          Print_List_Text(list, "%s%súA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²\n"_cp, Line_Prefix,
                          I ? "Steg:  " : "z-Ri:  ", D, dA_w * cm2, A_w * cm2);
        if (dA_f > 0.0)
          Print_List_Text(list, "%s%súA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²\n"_cp, Line_Prefix,
                          I ? "Flansche:  " : "y-Ri:  ", D, dA_f * cm2, A_f * cm2);
      }
      if (Printing()) {
        Print_List_Text(list, "%s  ê  N╬\\%sRd╬r = A╬\\red╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, Line_Prefix,
                        i_N.c_str(), D, N_Rd * kN);
        if (detail >= 2) {
          Print_List_Text(list, ",  A╬\\red╬r = A"_cp);
          if (dA_w > 0.0) Print_List_Text(list, " - úA╬\\w╬r"_cp);
          if (dA_f > 0.0) Print_List_Text(list, " - úA╬\\f╬r"_cp);
          Print_List_Text(list, " = %.2lf cm²"_cp, A_red * cm2);
        }
        Print_List_Text(list, "\n");
      }
    }
  }
  if (N_Rd < 0.001) {
    U2 = -1.0;
    return Stop();
  }
  const double U_N = Ratio(std::fabs(N) / N_Rd);
  U2 = Worse(U2, U_N);
  if (list) {
    if (detail >= 1) Print_List_Text(list, "%s╬_Normalkraft\n"_cp, Line_Prefix);
    Check_Line(Format_String("|N╬\\Ed╬r|/N╬\\%sRd╬r"_cp, i_N.c_str()).c_str(), U_N);
  }
  if (U_N > 1.0) return Stop();
  return 1;
}

void Plastic_Check::Bending_With_Shear() {
  const char* D = Mult_Dot_Markup;
  M_Rd_y = M_pl_y;
  M_Rd_z = M_pl_z;
  const bool red_z = rho_z > 0.001, red_y = rho_y > 0.001 && !tube;
  if (!(Has(M_y) || Has(M_z)) || !(red_z || red_y)) return;
  if (Printing()) Print_List_Text(list, "%s╬_Biegung und Querkraft%s\n"_cp, Line_Prefix, Has(T_t) ? "/Torsion" : "");
  const double W_pl_y = p->W_pl_y, W_pl_z = p->W_pl_z;
  if (tube) {
    M_Rd_y = (1.0 - rho_z) * W_pl_y * f_y / gamma;
    if (Printing())
      Print_List_Text(list, "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, Line_Prefix,
                      i_My.c_str(), D, D, M_Rd_y * kNm);
    return;
  }
  double W_V_y = W_pl_y, W_V_z = W_pl_z;
  if (flat) {
    if (red_z) {
      W_V_y = (1.0 - rho_z) * W_pl_y;
      if (Printing(2))
        Print_List_Text(list, "%sz-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n"_cp, Line_Prefix, D,
                        W_V_y * cm3);
    }
    if (red_y) {
      W_V_z = (1.0 - rho_y) * W_pl_z;
      if (Printing(2))
        Print_List_Text(list, "%sy-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n"_cp, Line_Prefix, D,
                        W_V_z * cm3);
    }
  } else {
    const double z_s = p->z_s, h = p->h;
    const double W_f_y = p->b_fo * p->t_fo * (z_s - p->t_fo / 2.0) + p->b_fu * p->t_fu * (h - z_s - p->t_fu / 2.0);
    const double W_w = W_pl_y - W_f_y;
    const double W_f_z = (p->b_fo * p->b_fo * p->t_fo + p->b_fu * p->b_fu * p->t_fu) / 4.0;
    if (red_z) {
      W_V_y = W_pl_y - rho_z * W_w;
      if (Printing(2))
        Print_List_Text(list,
                        "%s%sW╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = "
                        "W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·\n"_cp,
                        Line_Prefix, I ? "Steg:  " : "z-Ri:  ", D, W_V_y * cm3, W_w * cm3, D, D, D, W_f_y * cm3);
    }
    if (red_y) {
      W_V_z = W_pl_z - rho_y * W_f_z;
      if (Printing(2))
        Print_List_Text(list,
                        "%s%sW╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = "
                        "2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n"_cp,
                        Line_Prefix, I ? "Flansche:  " : "y-Ri:  ", D, W_V_z * cm3, D, D, D, W_f_z * cm3);
    }
  }
  M_Rd_y = W_V_y * f_y / gamma;
  M_Rd_z = W_V_z * f_y / gamma;
  if (Printing()) {
    if (red_z && Has(M_y))
      Print_List_Text(list, "%s  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, Line_Prefix,
                      i_My.c_str(), D, M_Rd_y * kNm);
    if (red_y && Has(M_z))
      Print_List_Text(list, "%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n"_cp, Line_Prefix,
                      i_Mz.c_str(), D, M_Rd_z * kNm);
  }
}

void Plastic_Check::Bending_With_Axial() {
  if (!Has(N) || !(Has(M_y) || Has(M_z))) return;
  const char* D = Mult_Dot_Markup;
  const double n = N_Rd > 0.001 ? std::fabs(N) / N_Rd : 1000.0;
  if (Printing()) Print_List_Text(list, "%s╬_Biegung und Normalkraft\n"_cp, Line_Prefix);
  const std::string n_text = Format_String(",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf"_cp, i_N.c_str(), n);
  double f_N_y = 1.0, f_N_z = 1.0;
  double a_y = 0.0, a_z = 0.0, A_f_r = 0.0, A_w_r = 0.0, N_lim_y = 0.0, N_lim_z = 0.0;
  bool limit_y = false, limit_z = false;  // |N| within the limit: no reduction
  if (flat) {
    f_N_y = f_N_z = n * n > 1.0 ? 0.0 : 1.0 - n * n;
  } else if (tube) {
    const double q = std::pow(n, 1.7);
    f_N_y = q > 1.0 ? 0.0 : 1.0 - q;
  } else if (rhs) {
    A_f_r = (p->b_fo * p->t_fo + p->b_fu * p->t_fu) * (1.0 - rho_y);
    a_y = std::min((A_red - A_f_r) / A_red, 0.5);
    f_N_y = (1.0 - n) / (1.0 - 0.5 * a_y);
    // Both webs over the full height h (EN 1993-1-1 6.2.9.1(5): a_f = (A − 2ht)/A).
    A_w_r = 2.0 * p->h * p->t_w * (1.0 - rho_z);
    a_z = std::min((A_red - A_w_r) / A_red, 0.5);
    f_N_z = (1.0 - n) / (1.0 - 0.5 * a_z);
  } else {
    const double A_f = p->b_fo * p->t_fo + p->b_fu * p->t_fu, h_w = p->h - p->t_fo - p->t_fu;
    const double a = std::min((A_red - A_f * (1.0 - rho_y)) / A_red, 0.5);
    a_y = a_z = a;
    A_w_r = (1.0 - rho_z) * h_w * p->t_w;
    N_lim_y = std::min(0.25 * N_Rd, 0.5 * A_w_r * f_y / gamma);
    N_lim_z = A_w_r * f_y / gamma;
    limit_y = std::fabs(N) <= N_lim_y + 0.001;
    limit_z = std::fabs(N) <= N_lim_z + 0.001 || n <= a + 0.001;
    if (!limit_y) f_N_y = (1.0 - n) / (1.0 - 0.5 * a);
    if (!limit_z) {
      const double s = (n - a) / (1.0 - a);
      f_N_z = s * s > 1.0 ? 0.0 : 1.0 - s * s;
    }
  }
  const bool no_red_y = f_N_y >= 1.0, no_red_z = f_N_z >= 1.0;
  f_N_y = std::clamp(f_N_y, 0.0, 1.0);
  f_N_z = std::clamp(f_N_z, 0.0, 1.0);
  const std::string base_y = i_My, base_z = i_Mz;
  if (!no_red_y) i_My += "N,";
  if (!no_red_z) i_Mz += "N,";
  M_Rd_y *= f_N_y;
  M_Rd_z *= f_N_z;
  if (!Printing()) return;

  auto axis_print = [&](char axis, double f, bool no_red, bool within, double a, double N_lim, double A_part,
                        const std::string& base, const std::string& index, double M_Rd) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "%s", Format_String("Abminderung M╬\\%c╬r:  "_cp, axis).c_str());
    if (detail >= 2) {
      if (flat) {
        Print_List_Text(list, "%s", Format_String("f╬\\N,%c╬r = 1-n² = %.3lf  %s  1"_cp, axis, f, Relation_Symbol_Le(f, 1.0)).c_str());
        Print_List_Text(list, "%s\n%s", n_text.c_str(), Line_Prefix);
      } else if (tube) {
        Print_List_Text(list, "f╬\\N,y╬r = 1-n╬/1.7╬r = %.3lf  %s  1"_cp, f, Relation_Symbol_Le(f, 1.0));
        Print_List_Text(list, "%s\n%s", n_text.c_str(), Line_Prefix);
      } else if (rhs) {
        const char part = axis == 'y' ? 'f' : 'w';
        Print_List_Text(list, "%s", Format_String("f╬\\N,%c╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp, axis, D, f,
                                         Relation_Symbol_Le(f, 1.0)).c_str());
        Print_List_Text(list, "%s", n_text.c_str());
        Print_List_Text(list, "%s", Format_String(",  a = (A╬\\red╬r-A╬\\%c╬r)/A╬\\red╬r = %.3lf ¾ 0.5\n"_cp, part, a).c_str());
        if (axis == 'y')
          Print_List_Text(list, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r"_cp, Line_Prefix, D, D);
        else
          Print_List_Text(list, "%s  A╬\\w╬r = 2%sh%st╬\\w╬r"_cp, Line_Prefix, D, D);
        const double rho = axis == 'y' ? rho_y : rho_z;
        if (rho > 0.001) Print_List_Text(list, "%s", Format_String("%s(1-╦╬\\%c╬r)"_cp, D, axis == 'y' ? 'y' : 'z').c_str());
        Print_List_Text(list, " = %.2lf cm²"_cp, A_part * cm2);
        Print_List_Text(list, ",  A╬\\red╬r = %.2lf cm²\n%s"_cp, A_red * cm2, Line_Prefix);
      } else {
        if (axis == 'y')
          Print_List_Text(list, "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = %.2lf kN"_cp, D,
                          i_N.c_str(), D, D, N_lim * kN);
        else
          Print_List_Text(list, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN"_cp, D, N_lim * kN);
        Print_List_Text(list, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r"_cp, D);
        if (rho_z > 0.001) Print_List_Text(list, "%s(1-╦╬\\z╬r)"_cp, D);
        Print_List_Text(list, " = %.2lf cm²\n"_cp, A_part * cm2);
        if (within) {
          Print_List_Text(list, axis == 'y' ? "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  "_cp
                                            : "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  "_cp,
                          Line_Prefix);
        } else {
          if (axis == 'y')
            Print_List_Text(list, "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"_cp,
                            Line_Prefix, D, f, Relation_Symbol_Le(f, 1.0));
          else
            Print_List_Text(list, "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = %.3lf  %s  1"_cp,
                            Line_Prefix, f, Relation_Symbol_Le(f, 1.0));
          Print_List_Text(list, "%s", n_text.c_str());
          Print_List_Text(list, ",  a = (A╬\\red╬r-A╬\\f╬r)/A╬\\red╬r = %.3lf ¾ 0.5\n%s  ê  "_cp, a, Line_Prefix);
        }
      }
      if (no_red && !within) Print_List_Text(list, "%s", Format_String(" ê f╬\\N,%c╬r = 1  "_cp, axis).c_str());
    }
    Print_List_Text(list, "%s", Format_String("M╬\\%s%c,Rd╬r = M╬\\%s%c,Rd╬r%sf╬\\N,%c╬r = %.2lf kNm"_cp, index.c_str(), axis,
                                     base.c_str(), axis, D, axis, M_Rd * kNm).c_str());
    if (detail == 1) Print_List_Text(list, "%s", Format_String(",  f╬\\N,%c╬r = %.3lf"_cp, axis, f).c_str());
    Print_List_Text(list, "\n");
  };
  if (Has(M_y))
    axis_print('y', f_N_y, no_red_y, limit_y, a_y, N_lim_y, rhs ? A_f_r : A_w_r, base_y, i_My, M_Rd_y);
  if (Has(M_z) && !tube)
    axis_print('z', f_N_z, no_red_z, limit_z, a_z, N_lim_z, A_w_r, base_z, i_Mz, M_Rd_z);
}

int Plastic_Check::Bending() {
  if (Printing()) Print_List_Text(list, "%s╬_Biegung\n"_cp, Line_Prefix);
  auto term = [](double M, double M_Rd) { return M_Rd > 0.001 ? std::fabs(M) / M_Rd : 1000.0; };
  double U;
  if (!(Has(M_y) && Has(M_z))) {
    const bool y = Has(M_y);
    U = Ratio(y ? term(M_y, M_Rd_y) : term(M_z, M_Rd_z));
    if (tube)
      Check_Line(Format_String("|M╬\\Ed╬r|/M╬\\%sRd╬r"_cp, i_My.c_str()).c_str(), U);
    else
      Check_Line(y ? Format_String("|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r"_cp, i_My.c_str()).c_str()
                   : Format_String("|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp, i_Mz.c_str()).c_str(),
                 U);
  } else {
    const double n = N_Rd > 0.001 ? std::fabs(N) / N_Rd : 0.0;
    double alpha = 1.0, beta = 1.0;
    if (I) {
      alpha = 2.0;
      beta = n < 0.2 ? 1.0 : 5.0 * n;
    } else if (rhs) {
      alpha = 1.66 / (1.0 - 1.13 * n * n);
      if (alpha < 1.0) alpha = 1.0;
      if (alpha > 6.0) alpha = 6.0;
      beta = alpha;
    } else if (tube) {
      alpha = beta = 2.0;
    }
    const double t_y = std::pow(term(M_y, M_Rd_y), alpha), t_z = std::pow(term(M_z, M_Rd_z), std::max(beta, 1.0));
    U = Ratio(t_y + t_z);
    if (list) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (detail >= 1) Print_List_Text(list, "Nachweis: ");
      if (flat)
        Print_List_Text(list, "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r"_cp, i_My.c_str(), i_Mz.c_str());
      else
        Print_List_Text(list, "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r"_cp, i_My.c_str(),
                        i_Mz.c_str());
      if (detail >= 1) Print_List_Text(list, " = %.3lf + %.3lf", t_y, t_z);
      Print_List_Text(list, " = %.3lf  %s  1  %s╬r\n"_cp, U, Relation_Symbol_Le(U, 1.0),
                      U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
      if (detail >= 1 && !flat) {
        Print_List_Text(list, "%s  mit ║ = %.2lf,  ╗ = %.2lf"_cp, Line_Prefix, alpha, beta);
        if (I) Print_List_Text(list, " = 5%sn ‗ 1"_cp, Mult_Dot_Markup);
        Print_List_Text(list, "\n");
      }
    }
  }
  U2 = Worse(U2, U);
  return Stop();
}

double Zero_Below(double v, double bound) { return std::fabs(v) > bound ? v : 0.0; }

void Refuse(const char* format, FILE* list, int detail) {
  if (list && detail >= 1) Print_List_Text(list, format, Line_Prefix, Get_Failure_Mark());
}

}  // namespace

int Check_Profile_Section_Plastic(Steel_Profile_Rec* profile, double gamma, int no_raise, int fire, int verify,
                                  double N, double M_y, double M_z, double V_y, double V_z, double T_t, double T_w,
                                  double B, double* U, double* U_res, double* U_ct, FILE* list, int detail) {
  for (double* r : {U, U_res, U_ct})
    if (r) *r = 0.0;
  if (!profile) return 2;
  Plastic_Check c{profile, gamma, list, detail};
  c.N = Zero_Below(N, 10.0);
  c.M_y = Zero_Below(M_y, 100.0);
  c.M_z = Zero_Below(M_z, 100.0);
  c.V_y = Zero_Below(V_y, 10.0);
  c.V_z = Zero_Below(V_z, 10.0);
  c.T_t = Zero_Below(T_t, 100.0);
  T_w = Zero_Below(T_w, 100.0);
  B = Zero_Below(B, 1000.0);
  const bool any = c.N != 0 || c.M_y != 0 || c.M_z != 0 || c.V_y != 0 || c.V_z != 0 || c.T_t != 0 || T_w != 0 || B != 0;
  if (verify && !any) {
    if (list && detail >= 1)
      Print_List_Text(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, Line_Prefix, Get_Warning_Mark());
    return 0;
  }

  Steel_Profile_Rec* p = profile;
  const int cls = p->profile_class;
  if (p->source == Profile_Source_Imported) {
    Refuse("%sJX-VANT-Profil: Berechnung nicht möglich %s\n"_cp, list, detail);
    return 2;
  }
  c.I = Profile_Class_In_Group(4, cls) != 0;
  c.rhs = cls == Profile_Class_Rectangular_Hollow;
  c.tube = cls == Profile_Class_Tube;
  c.flat = cls == Profile_Class_Flat_Bar;
  if (!(c.I || c.rhs || c.tube || c.flat)) {
    Refuse("%sBerechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich %s\n"_cp, list, detail);
    return 2;
  }
  if (c.I && (std::fabs(p->b_fo - p->b_fu) > 0.1 * std::max(p->b_fo, p->b_fu) ||
              std::fabs(p->t_fo - p->t_fu) > 0.1 * std::max(p->t_fo, p->t_fu))) {
    Refuse("%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich %s\n"_cp, list, detail);
    return 2;
  }
  c.g = fire ? ",fi" : "0";
  const char* D = Mult_Dot_Markup;

  if (verify) {
    if (U_ct && !c.flat) {
      const double u = Get_Profile_CT_Utilisation(p, 0, -c.N, -c.M_y, -c.M_z, gamma, no_raise, fire, list, detail);
      *U_ct = u;
      c.U1 = Worse(c.U1, u);
      if (list && detail >= 2 && u > 0.001) Add_List_Paragraph_Space(0.3);
    }
    if (c.tube) {
      const bool two_V = c.V_y != 0 && c.V_z != 0, two_M = c.M_y != 0 && c.M_z != 0;
      c.V_z = std::hypot(c.V_y, c.V_z);
      c.M_y = std::hypot(c.M_y, c.M_z);
      c.V_y = c.M_z = 0.0;
      if (list && detail >= 1 && (two_V || two_M)) {
        Print_List_Text(list, "%sKreis-Hohlprofil:  ", Line_Prefix);
        if (two_V) Print_List_Text(list, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN"_cp, c.V_z * kN);
        if (two_V && two_M) Print_List_Text(list, ",  ");
        if (two_M) Print_List_Text(list, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm"_cp, c.M_y * kNm);
        Print_List_Text(list, "\n");
      }
    }
    const bool header = list && detail >= 1;
    if (header) {
      Print_List_Text(list, "%s", Line_Prefix);
      Print_List_Text(list, "plastischer Spannungsnachweis");
      Print_List_Text(list, " für  "_cp);
      Item_Line items(list);
      if (c.N != 0) items.Add(Format_String("N╬\\Ed╬r = %.2lf kN"_cp, c.N * kN));
      if (c.tube) {
        if (c.M_y != 0) items.Add(Format_String("M╬\\Ed╬r = %.2lf kNm"_cp, c.M_y * kNm));
        if (c.V_z != 0) items.Add(Format_String("V╬\\Ed╬r = %.2lf kN"_cp, c.V_z * kN));
      } else {
        if (c.M_y != 0) items.Add(Format_String("M╬\\%s,Ed╬r = %.2lf kNm"_cp, "y", c.M_y * kNm));
        if (c.V_z != 0) items.Add(Format_String("V╬\\%s,Ed╬r = %.2lf kN"_cp, "z", c.V_z * kN));
        if (c.M_z != 0) items.Add(Format_String("M╬\\%s,Ed╬r = %.2lf kNm"_cp, "z", c.M_z * kNm));
        if (c.V_y != 0) items.Add(Format_String("V╬\\%s,Ed╬r = %.2lf kN"_cp, "y", c.V_y * kN));
      }
      if (c.T_t != 0) items.Add(Format_String("T╬\\t,Ed╬r = %.2lf kNm"_cp, c.T_t * kNm));
      if (T_w != 0) items.Add(Format_String("M╬\\ð,Ed╬r = %.2lf kNm"_cp, T_w * kNm));
      if (B != 0) items.Add(Format_String("B╬\\Ed╬r = %.2lf kNm²"_cp, B * 1e-9));
      Print_List_Text(list, "\n");
    }
    // Every admitted plate assembly but the flat bar must be of class 2 at most for the
    // plastic resistances; the webs of I-types and hollow sections must not buckle in shear.
    if (!c.flat) {
      FILE* hint_list = list && detail >= 1 ? list : nullptr;
      bool refused = false;
      if (c.N != 0 || c.M_y != 0 || c.M_z != 0)
        refused = Check_Plastic_Class_Requirement(p, 1, -c.N, -c.M_y, -c.M_z, gamma, no_raise, 0, hint_list, 1) != 0;
      if (!refused && !c.tube && (c.V_y != 0 || c.V_z != 0))
        refused = Check_Web_Shear_Buckling(p->h - p->t_fo - p->t_fu, p->t_w, p->material.f_y, p->material.E,
                                           hint_list, 1) != 0;
      if (refused) {
        if (header) Print_List_Text(list, "%sNachweis nicht möglich %s\n"_cp, Line_Prefix, Get_Failure_Mark());
        if (U) *U = c.U1;
        return 2;
      }
    }
    if (T_w != 0 || B != 0) {
      if (c.tube || c.flat) {
        if (header)
          Print_List_Text(list, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp,
                          Line_Prefix, c.tube ? "Hohlprofil" : "Flachstahl");
      } else {
        Refuse("%sWölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich %s\n"_cp, list, detail);
        if (U) *U = c.U1;
        return 2;
      }
    }
  }

  // Section values with the plastic moduli.
  Set_Calc_Plastic_Moduli(1);
  const int invalid = Validate_Steel_Profile(p, nullptr, 0, "");
  Set_Calc_Plastic_Moduli(0);
  c.f_y = p->material.f_y;
  c.A = p->A;
  if (invalid || !(c.A > 0.0) || !(c.f_y > 0.0) || !(gamma > 0.0)) {
    Refuse("%sNachweis nicht möglich %s\n"_cp, list, detail);
    if (U) *U = c.U1;
    return 2;
  }
  c.tau_Rd = Calc_Shear_Strength(c.f_y, gamma);
  c.N_pl = c.A * c.f_y / gamma;
  c.M_pl_y = p->W_pl_y * c.f_y / gamma;
  c.M_pl_z = p->W_pl_z * c.f_y / gamma;
  c.V_pl_z = p->A_vz * c.f_y / (std::sqrt(3.0) * gamma);
  c.V_pl_y = p->A_vy * c.f_y / (std::sqrt(3.0) * gamma);

  if (list && detail >= 1) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "plastische Kenngrößen: "_cp);
    Item_Line items(list);
    const char* g = c.g;
    if (c.N != 0) items.Add(Format_String("N╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN"_cp, D, g, c.N_pl * kN));
    if (c.tube) {
      if (c.M_y != 0) items.Add(Format_String("M╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, D, g, c.M_pl_y * kNm));
      if (c.V_z != 0)
        items.Add(Format_String("V╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, D, D, g, c.V_pl_y * kN));
    } else {
      if (c.M_y != 0)
        items.Add(Format_String("M╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, D, g, c.M_pl_y * kNm));
      if (c.V_z != 0)
        items.Add(Format_String("V╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, D, D, g, c.V_pl_z * kN));
      if (c.M_z != 0)
        items.Add(Format_String("M╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm"_cp, D, g, c.M_pl_z * kNm));
      if (c.V_y != 0)
        items.Add(Format_String("V╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN"_cp, D, D, g, c.V_pl_y * kN));
    }
    Print_List_Text(list, "\n");
  }
  if (!verify) return 0;

  int go = 1;
  if (c.T_t != 0) go = c.Torsion();
  if (go && (c.V_y != 0 || c.V_z != 0)) go = c.Shear();
  if (go && c.N == 0 && c.M_y == 0 && c.M_z == 0) go = c.Stop();
  if (go) {
    c.Reduction_Factors();
    go = c.Axial();
  }
  if (go && (c.M_y != 0 || c.M_z != 0)) {
    c.Bending_With_Shear();
    c.Bending_With_Axial();
    c.Bending();
  } else if (go) {
    c.Stop();
  }
  if (U) *U = c.U1;
  if (U_res) *U_res = c.U2;
  return 0;
}
