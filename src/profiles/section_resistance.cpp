#include "profiles/section_resistance.h"

#include <algorithm>
#include <cmath>

#include "elements/plate_record.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/library_section_check.h"
#include "profiles/profile_classification.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_section.h"

namespace {

struct Forces {
  double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

double Zero_Below(double value, double bound) { return std::fabs(value) < bound ? 0.0 : value; }

struct Results {
  double *U, *U_sigma, *U_ct, *sigma_max, *sigma_min, *tau, *sigma_v, *M_pl;
};

void Store(double* to, double value) {
  if (to) *to = value;
}

// EN 1993-1-1 6.2.7(7): warping torsion of hollow sections and bars is left out.
void Drop_Warping(int profile_class, Forces* f, FILE* list, int detail) {
  if (std::fabs(f->T_w) <= 0.0001 && std::fabs(f->B) <= 0.000001) return;
  const char* what = profile_class == Profile_Class_Tube       ? "Hohlprofil"
                     : profile_class == Profile_Class_Flat_Bar ? "Flachstahl"
                                                               : "Rundstahl";
  if (list && detail >= 1)
    Print_List_Text(list, "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp,
                    Line_Prefix, what);
  f->T_w = 0.0;
  f->B = 0.0;
}

void Not_Possible(const char* format, FILE* list, int detail) {
  if (list && detail >= 1) Print_List_Text(list, format, Line_Prefix, Get_Failure_Mark());
}

int Library_Check(const Steel_Profile_Rec* p, int mode, double gamma_M0, int verify, int method, const Forces& f,
                  const Results& r, FILE* list, int detail) {
  const Section_Descriptor_Rec* section = Build_Profile_Section(p, mode);
  if (!section) return 0;
  const int grade = Get_Material_Section_Grade_Id(&p->material);
  const double f_y = Get_Steel_Grade_Fy(grade, Get_Profile_Max_Plate_Thickness(p));
  if (std::fabs(f_y - p->material.f_y) > 1.0) return Section_Check_Grade_Mismatch;
  Profile_Check_Options_Rec options;
  options.method = method;
  return Check_Section_By_Library(section, &options, verify, gamma_M0, p->profile_class == Profile_Class_Tube, f.N,
                                  f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B, r.U, r.U_sigma, r.U_ct,
                                  r.sigma_max, r.sigma_min, r.tau, r.sigma_v, r.M_pl, list, detail);
}

// The forces line of the direct check: N, M_y, V_z, M_z, V_y, T_t, with line breaks so that
// no line holds more than four.
void Print_Direct_Forces(FILE* list, const Forces& f, bool round) {
  Print_List_Text(list, "%s", Line_Prefix);
  Print_List_Text(list, "elastischer Spannungsnachweis");
  Print_List_Text(list, " für  "_cp);
  const char* y = round ? "" : "y";
  const char* z = round ? "" : "z";
  const bool n = std::fabs(f.N) > 0.001, my = std::fabs(f.M_y) > 0.001, vz = std::fabs(f.V_z) > 0.001;
  const bool mz = std::fabs(f.M_z) > 0.001, vy = std::fabs(f.V_y) > 0.001, tt = std::fabs(f.T_t) > 0.001;
  bool first = true, broken = false;
  auto sep = [&]() -> const char* {
    const char* s = first ? "" : ", ";
    first = false;
    return s;
  };
  auto line_break = [&]() {
    Print_List_Text(list, "\n%s  ", Line_Prefix);
    first = true;
    broken = true;
  };
  if (n) Print_List_Text(list, "%sN╬\\Ed╬r = %.2lf kN"_cp, sep(), f.N);
  if (my) Print_List_Text(list, "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, sep(), y, f.M_y);
  if (vz) Print_List_Text(list, "%sV╬\\%s,Ed╬r = %.2lf kN"_cp, sep(), z, f.V_z);
  if (mz) Print_List_Text(list, "%sM╬\\%s,Ed╬r = %.2lf kNm"_cp, sep(), z, f.M_z);
  if (vy) {
    if (n && my && vz && mz) line_break();
    Print_List_Text(list, "%sV╬\\%s,Ed╬r = %.2lf kN"_cp, sep(), y, f.V_y);
  }
  if (tt) {
    const int of_three = (n ? 1 : 0) + (my ? 1 : 0) + (vz ? 1 : 0);
    if (!broken && (of_three == 3 || (of_three == 2 && mz && vy))) line_break();
    Print_List_Text(list, "%sT╬\\t,Ed╬r = %.2lf kNm"_cp, sep(), f.T_t);
  }
  Print_List_Text(list, "\n");
}

// Flat and round bars under the elastic method.
int Direct_Elastic_Check(const Steel_Profile_Rec* p, double gamma_M0, int no_raise, int no_E, int verify, Forces f,
                         const Results& r, FILE* list, int detail) {
  const bool round = p->profile_class == Profile_Class_Round_Bar;
  const double h = p->h, A = p->A, I_y = p->I_y, I_z = p->I_z;
  double t = p->t_w;
  const double f_yd = Calc_Design_Strength(p->material.f_y, gamma_M0);
  // A record without section values or design strength (validation failed or skipped)
  // cannot be checked: no results rather than infinite stresses.
  if (A <= 0.0 || I_y <= 0.0 || I_z <= 0.0 || f_yd <= 0.0) return 0;

  const double s_N = 1000.0 * f.N / A;
  if (round) {
    f.M_y = std::sqrt(f.M_y * f.M_y + f.M_z * f.M_z);
    f.V_z = std::sqrt(f.V_y * f.V_y + f.V_z * f.V_z);
    f.M_z = f.V_y = 0.0;
    t = 0.0;
  }
  const double s_Mz = 1e6 * std::fabs(f.M_z) * t / (2.0 * I_z);
  const double s_M = 1e6 * std::fabs(f.M_y) * h / (2.0 * I_y) + s_Mz;
  const double s_1 = s_N + s_M, s_2 = s_N - s_M;
  const double s_max = std::max(std::fabs(s_1), std::fabs(s_2));
  double W_t = 0.0, tau_V;
  if (round) {
    const double radius = h / 2.0;
    W_t = M_PI / 2.0 * radius * radius * radius;
    tau_V = 1333.3333333333333 * f.V_z / A;
  } else {
    Calc_Rectangle_Torsion_Constant(t, h, &W_t);
    tau_V = 1500.0 * std::sqrt(f.V_z * f.V_z + f.V_y * f.V_y) / A;
  }
  const double tau = W_t > 0.001 ? 1e6 * std::fabs(f.T_t) / W_t + tau_V : tau_V;
  // τ peaks at mid-height, where the bending stress of M_y vanishes but N (and M_z of a flat
  // bar) still acts: the equivalent stress there beside σ_max at the edge.
  const double s_at_tau = std::fabs(s_N) + s_Mz;
  const double s_v = std::max(std::sqrt(s_at_tau * s_at_tau + 3.0 * tau * tau), s_max);

  double U_ct = 0.0;
  if (r.U_ct)
    Classify_Profile_Section(p, -1000.0 * f.N, -1e6 * f.M_y, -1e6 * f.M_z, gamma_M0, no_raise, no_E, nullptr, nullptr,
                             nullptr, 3, &U_ct, list, detail, "");
  double U = s_v / f_yd;
  U = Tolerated_Utilisation(U);
  U_ct = Tolerated_Utilisation(U_ct);
  if (U_ct < 0.0) U_ct = 0.0;
  Store(r.U, std::max(U, U_ct));
  Store(r.U_sigma, U);
  Store(r.U_ct, U_ct);
  Store(r.sigma_max, s_1);
  Store(r.sigma_min, s_2);
  Store(r.tau, tau);
  Store(r.sigma_v, s_v);
  Store(r.M_pl, 0.0);
  if (!list) return Section_Check_Done;

  if (detail >= 1) Print_Direct_Forces(list, f, round);
  if (detail >= 2) {
    Print_List_Text(list, "%selastische Spannungen: ", Line_Prefix);
    Print_List_Text(list,
                    "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r = %.2lf N/mm²\n"_cp,
                    s_2, s_1, tau, s_v);
    if (verify) {
      Print_List_Text(list, "%szul. ", Line_Prefix);
      Print_List_Text(list, "Vergleichsspannung: ");
      Print_List_Text(list, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, f_yd);
    }
  }
  const double stop = 8.0;
  const int unit = 1;
  Set_List_Tab_Stops(1, &unit, &stop, 1);
  Print_List_Text(list, "%s", Line_Prefix);
  if (detail >= 1) Print_List_Text(list, "Nachweis: ╬t"_cp);
  const char* mark = U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
  Print_List_Text(list, "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n"_cp, s_v,
                  Relation_Symbol_Le(s_v, f_yd), f_yd, detail >= 2 ? "╬\\╠v╬r"_cp : "", U, Relation_Symbol_Le(U, 1.0),
                  mark);
  if (U > 0.001 && U_ct > 0.001) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (detail >= 1) {
      Print_List_Text(list, "Ausnutzungen: ");
      Print_List_Text(list, "Tragfähigkeit "_cp);
    }
    Print_List_Text(list, "U╬\\╠╬r = %.3lf"_cp, U);
    Print_List_Text(list, "  %s  1  %s╬r"_cp, Relation_Symbol_Le(U, 1.0), mark);
    Print_List_Text(list, ",  ");
    if (detail >= 1) Print_List_Text(list, "c/t-Verhältnis "_cp);
    Print_List_Text(list, "U╬\\c/t╬r = %.3lf"_cp, U_ct);
    Print_List_Text(list, "  %s  1  %s╬r"_cp, Relation_Symbol_Le(U_ct, 1.0),
                    U_ct <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    Print_List_Text(list, "\n");
  }
  Reset_List_Tab_Stops();
  return Section_Check_Done;
}

int Suffix_Number = 0;
char Suffix_Text[16];  // "_" and any int

}  // namespace

int Check_Profile_Section_Resistance(const Steel_Profile_Rec* profile, double gamma_M0, int no_raise, int no_E,
                                     int verify, int method, double N, double M_y, double M_z, double V_y, double V_z,
                                     double T_t, double T_w, double B, double* U, double* U_sigma, double* U_ct,
                                     double* sigma_max, double* sigma_min, double* tau, double* sigma_v, double* M_pl,
                                     FILE* list, int detail) {
  if (!profile) return 0;
  Forces f{Zero_Below(N, 0.01),   Zero_Below(M_y, 0.0001), Zero_Below(M_z, 0.0001), Zero_Below(V_y, 0.01),
           Zero_Below(V_z, 0.01), Zero_Below(T_t, 0.0001), Zero_Below(T_w, 0.0001), Zero_Below(B, 0.000001)};
  const Results r{U, U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, M_pl};
  if (verify) {
    const double all[] = {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B};
    if (std::all_of(std::begin(all), std::end(all), [](double v) { return std::fabs(v) < 0.001; })) {
      if (list && detail >= 1)
        Print_List_Text(list, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n"_cp, Line_Prefix,
                        Get_Warning_Mark());
      return 0;
    }
  }
  const int cls = profile->profile_class;
  const bool imported = profile->source == Profile_Source_Imported;
  const bool flat = cls == Profile_Class_Flat_Bar, round = cls == Profile_Class_Round_Bar;
  const bool tube = cls == Profile_Class_Tube;
  const char* no_plastic = "%splastischer Nachweis für dieses Profil nicht möglich %s\n"_cp;

  if (method <= 0) {
    if (!imported && (tube || flat || round)) Drop_Warping(cls, &f, list, detail);
    if (method < 0) return Library_Check(profile, 0, gamma_M0, verify, method, f, r, list, detail);
    if (!imported && (flat || round)) return Direct_Elastic_Check(profile, gamma_M0, no_raise, no_E, verify, f, r, list, detail);
    return Library_Check(profile, 1, gamma_M0, verify, method, f, r, list, detail);
  }
  if (imported) {
    if (method == 1) {
      Not_Possible("%sJX-VANT-Profil: Nachweis nicht möglich %s\n"_cp, list, detail);
      return 0;
    }
    return Library_Check(profile, 0, gamma_M0, verify, method, f, r, list, detail);
  }
  if (round) {
    Not_Possible(no_plastic, list, detail);
    return 0;
  }
  if (method == 3) {
    if (tube || flat) Drop_Warping(cls, &f, list, detail);
    return Library_Check(profile, 0, gamma_M0, verify, method, f, r, list, detail);
  }
  if (flat) {
    Not_Possible(no_plastic, list, detail);
    return 0;
  }
  if (method == 1) {
    if (Profile_Class_In_Group(9, cls)) {
      Not_Possible(no_plastic, list, detail);
      return 0;
    }
    return Library_Check(profile, 0, gamma_M0, verify, method, f, r, list, detail);
  }
  if (tube) Drop_Warping(cls, &f, list, detail);
  return Library_Check(profile, 0, gamma_M0, verify, method, f, r, list, detail);
}

int Set_Number_Suffix(int n) {
  Suffix_Number = n;
  return n;
}

const char* Get_Number_Suffix() {
  std::snprintf(Suffix_Text, sizeof Suffix_Text, "_%d", Suffix_Number);
  return Suffix_Text;
}
