#include "profiles/library_section_check.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/section_resistance.h"
#include "section_analysis/partial_forces.h"
#include "section_analysis/section_verification.h"

namespace {

// Bits of the library's mode flags: the method carried out and the elastic checks asked for.
constexpr int Mode_Partial_Forces = 1 << 20;
constexpr int Mode_Non_Elastic = (1 << 0) | (1 << 20) | (1 << 22) | (1 << 24);
constexpr int Check_Bits = (1 << 2) | (1 << 3) | (1 << 4) | (1 << 8) | (1 << 9);

constexpr int Section_Type_Rectangular_Hollow = 1;
constexpr int Section_Type_Box = 9;
constexpr int Section_Type_Flat_Bar = 10;

// (v·65536 + v) + 0.1 with v = 4096: the pair 4096/4096.
constexpr float Fourth_Option_Word = 268439552.0f;

void Clamp_One(double* u) {
  *u = Tolerated_Utilisation(*u);
}

const char* Mark(double u) { return Get_Utilisation_Mark(u); }

void Print_Check_Tail(FILE* list, double u) {
  Print_List_Text(list, "  %s  1  %s", Get_Utilisation_Relation(u), Mark(u));
}

void Set_Tab(double position) {
  const int unit = 1;
  Set_List_Tab_Stops(1, &unit, &position, 1);
}

// Header: the method, the check and every force above 0.01, four on the first line.
void Print_Header(FILE* list, int method, int verify, const double* f) {
  Print_List_Text(list, "%s", Line_Prefix);
  Print_List_Text(list, "%s", method <= 0 ? "e" : "p");
  Print_List_Text(list, "lastische");
  Print_List_Text(list, "%s", verify ? "r Spannungsnachweis" : " Spannungen");
  Print_List_Text(list, " für  "_cp);
  // N, M_y, V_z, M_z, V_y, T_t, T_ω, B
  const int order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
  int printed = 0;
  bool ended = false;
  for (int k : order) {
    const double v = f[k];
    if (std::fabs(v) <= 0.01) continue;
    const char* sep = printed == 0 ? "" : printed == 4 ? "╬t"_cp : ", ";
    switch (k) {
      case 0: Print_List_Text(list, "%sN = %.2lf kN", sep, v); break;
      case 1: Print_List_Text(list, "%sM╬\\%s╬r = %.2lf kNm"_cp, sep, "y", v); break;
      case 2: Print_List_Text(list, "%sV╬\\%s╬r = %.2lf kN"_cp, sep, "z", v); break;
      case 3: Print_List_Text(list, "%sM╬\\%s╬r = %.2lf kNm"_cp, sep, "z", v); break;
      case 4: Print_List_Text(list, "%sV╬\\%s╬r = %.2lf kN"_cp, sep, "y", v); break;
      case 5: Print_List_Text(list, "%sT╬\\t╬r = %.2lf kNm"_cp, sep, v); break;
      case 6: Print_List_Text(list, "%sT╬\\ð╬r = %.2lf kNm"_cp, sep, v); break;
      case 7: Print_List_Text(list, "%sB = %.2lf kNm²"_cp, sep, v); break;
    }
    ++printed;
    ended = false;
    if (printed == 4) {
      Print_List_Text(list, "\n");
      ended = true;
    }
  }
  if (!ended) Print_List_Text(list, "\n");
}

struct Utilisations {
  double ct_internal, ct_outstand, ct_total;
};

void Print_CT_Block(FILE* list, int detail, int tube, const Utilisations& ct) {
  Set_Tab(10.0);
  if (detail >= 2) Add_List_Paragraph_Space(0.3);
  Print_List_Text(list, "%sc/t-Verhältnis"_cp, Line_Prefix);
  Print_List_Text(list, ": ");
  auto line = [&](const char* which, double u) {
    Print_List_Text(list, "╬t"_cp);
    if (which) Print_List_Text(list, "%s", which);
    Print_List_Text(list, "Ausnutzung U╬\\c/t╬r"_cp);
    Print_List_Text(list, " = %.3lf", u);
    Print_List_Text(list, "  %s  1  %s╬r"_cp, Get_Utilisation_Relation(u), Mark(u));
    Print_List_Text(list, "\n");
  };
  if (ct.ct_outstand > 0.01) line(tube ? nullptr : "einseitig gestützt: "_cp, ct.ct_outstand);
  if (ct.ct_internal > 0.01) line("beidseitig gestützt: "_cp, ct.ct_internal);
  if (ct.ct_outstand > 0.01 && ct.ct_internal > 0.01 && detail >= 2 && ct.ct_total > 0.01) line("gesamt: ", ct.ct_total);
  Reset_List_Tab_Stops();
}

void Print_Point(FILE* list, const char* label, const double* p, double tau_sign) {
  Print_List_Text(list,
                  "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf N/mm², ╠╬\\v╬r = %.2lf "
                  "N/mm²\n"_cp,
                  Line_Prefix, label, 10.0 * p[0], 10.0 * p[1], 10.0 * p[2], tau_sign * 10.0 * p[3], 10.0 * p[4]);
}

// The elastic stress block: the points and the checks against the design strengths.
void Print_Stress_Block(FILE* list, int detail, int section_type, const Section_Check_Result_Rec& r) {
  const double* e = r.elastic;  // σ_x,Rd, τ_Rd, σ_v,Rd, U_σx, U_τ, U_σv, U_σ,el
  const double U_sx = e[3], U_t = e[4], U_sv = e[5], U_el = e[6];
  const double indent = Get_List_Left_Indent();
  Set_List_Left_Indent(indent + 0.3);
  const double stops[2] = {9.0, 35.0};
  const int units[2] = {1, 1};
  Set_List_Tab_Stops(1, units, stops, 2);
  if (detail >= 2 && section_type != Section_Type_Flat_Bar && section_type != Section_Type_Rectangular_Hollow) {
    const double* s_min = r.points[0];
    const double* s_max = r.points[1];
    const double* t_min = r.points[3];
    const double* t_max = r.points[4];
    const double* v_max = r.points[6];
    if (std::fabs(s_max[2]) > 0.001) Print_Point(list, "max ╠╬\\x╬r"_cp, s_max, 1.0);
    if (std::fabs(s_min[2]) > 0.001) Print_Point(list, "min ╠╬\\x╬r"_cp, s_min, 1.0);
    if (std::fabs(t_max[3]) > std::fabs(t_min[3]) && std::fabs(t_max[3]) > 0.001)
      Print_Point(list, "max Í"_cp, t_max, 1.0);
    else if (std::fabs(t_min[3]) > std::fabs(t_max[3]) && std::fabs(t_min[3]) > 0.001)
      Print_Point(list, "max Í"_cp, t_min, -1.0);
    Print_Point(list, "max ╠╬\\v╬r"_cp, v_max, 1.0);
  }
  Set_List_Left_Indent(indent);
  Reset_List_Tab_Stops();
  const double sv = 10.0 * r.points[6][4];
  if (detail == 1) {
    Set_Tab(8.0);
    Print_List_Text(list, "%sNachweis: ", Line_Prefix);
    Print_List_Text(list, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  1  %s\n"_cp,
                    sv, Get_Check_Relation(sv, 10.0 * e[2]), 10.0 * e[2], "", U_sv, Get_Utilisation_Relation(U_sv),
                    Mark(U_sv));
  } else {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "zul. ");
    if (U_sx > 0.001) Print_List_Text(list, "Normal-, ");
    if (U_t > 0.001) Print_List_Text(list, "Schub-, ");
    Print_List_Text(list, "Vergleichsspannung: ");
    if (U_sx > 0.001) Print_List_Text(list, "╠╬\\x,Rd╬r = %.1lf N/mm²,  "_cp, 10.0 * e[0]);
    if (U_t > 0.001) Print_List_Text(list, "Í╬\\Rd╬r = %.1lf N/mm²,  "_cp, 10.0 * e[1]);
    Print_List_Text(list, "╠╬\\v,Rd╬r = %.1lf N/mm²\n"_cp, 10.0 * e[2]);
    Set_Tab(8.0);
    Print_List_Text(list, "%sNachweis: ", Line_Prefix);
    const double s_x = 10.0 * std::max(std::fabs(r.points[0][2]), std::fabs(r.points[1][2]));
    const double t_x = 10.0 * std::max(std::fabs(r.points[3][3]), std::fabs(r.points[4][3]));
    if (U_sx > 0.001)
      Print_List_Text(list,
                      "╬tmax |╠╬\\x╬r| = %.2lf N/mm²  %s  ╠╬\\x,Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  1  %s\n"_cp,
                      s_x, Get_Check_Relation(s_x, 10.0 * e[0]), 10.0 * e[0], U_sx, Get_Utilisation_Relation(U_sx),
                      Mark(U_sx));
    if (U_t > 0.001)
      Print_List_Text(list, "╬tmax Í = %.2lf N/mm²  %s  Í╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\Í╬r = %.3lf  %s  1  %s\n"_cp, t_x,
                      Get_Check_Relation(t_x, 10.0 * e[1]), 10.0 * e[1], U_t, Get_Utilisation_Relation(U_t), Mark(U_t));
    const bool parts = U_sx > 0.001 || U_t > 0.001;
    Print_List_Text(list, "╬t╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U╬\\╠%s╬r = %.3lf  %s  1  %s\n"_cp,
                    sv, Get_Check_Relation(sv, 10.0 * e[2]), 10.0 * e[2], parts ? "v" : "", U_sv,
                    Get_Utilisation_Relation(U_sv), Mark(U_sv));
    if (parts)
      Print_List_Text(list, "╬tGesamt: U╬\\╠╬r = %.3lf  %s  1  %s\n"_cp, U_el, Get_Utilisation_Relation(U_el), Mark(U_el));
  }
  Reset_List_Tab_Stops();
}

// One flange or the web in the partial-forces block.
struct Plate_Forces {
  const char* heading;  // "Obergurt: ╬t" …
  const char* index;    // "O", "U", "S"
  double V, T, M, N_max, N_min, U_tau, U_sigma, k;
  bool flange;
};

void Print_Plate_Forces(FILE* list, const Plate_Forces& p, double tau_Rd, double sigma_Rd) {
  if (!(std::fabs(p.V) > 0.001 || std::fabs(p.T) > 0.001 || (p.flange && std::fabs(p.M) > 0.001) ||
        std::fabs(p.N_max) > 0.001 || std::fabs(p.N_min) > 0.001))
    return;
  Print_List_Text(list, "%s%s", Line_Prefix, p.heading);
  bool items = false;
  auto sep = [&]() {
    if (items) Print_List_Text(list, ", ");
    items = true;
  };
  bool shear = false;
  if (std::fabs(p.V) > 0.001) {
    sep();
    Print_List_Text(list, "Querkraft V╬\\%s╬r = %.2lf kN"_cp, p.index, p.V);
    shear = true;
  }
  if (std::fabs(p.T) > 0.001) {
    sep();
    Print_List_Text(list, "Torsion T╬\\p%s╬r = %.2lf kNm"_cp, p.index, 0.01 * p.T);
    shear = true;
  }
  if (shear && p.U_tau > 0.001) {
    sep();
    Print_List_Text(list, "Schubspg. Í╬\\%s╬r = %.2lf N/mm²"_cp, p.index, 10.0 * p.U_tau * tau_Rd);
    Print_List_Text(list, "  ê  U╬\\Í,%s╬r = %.3lf"_cp, p.index, p.U_tau);
  }
  if (p.flange && std::fabs(p.M) > 0.001) {
    if (items) Print_List_Text(list, "\n%s ╬t"_cp, Line_Prefix);
    items = true;
    Print_List_Text(list, "Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm"_cp, p.index, 0.01 * p.M);
    Print_List_Text(list, ", ");
    if (p.U_sigma > 0.001) {
      Print_List_Text(list, "Biegespannung ╠╬\\%s╬r = %.2lf N/mm²"_cp, p.index, 10.0 * p.U_sigma * p.k * sigma_Rd);
      Print_List_Text(list, "  ê  U╬\\╠,%s╬r = %.3lf"_cp, p.index, p.U_sigma);
    } else {
      Print_List_Text(list, "keine weitere Lastaufnahme möglich %s"_cp, Get_Failure_Mark());
    }
  }
  if (std::fabs(p.N_max) > 0.001 || std::fabs(p.N_min) > 0.001) {
    if (items) Print_List_Text(list, "\n%s ╬t"_cp, Line_Prefix);
    Print_List_Text(list, "Grenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN"_cp, p.index, p.N_max,
                    p.index, p.N_min);
  }
  Print_List_Text(list, "\n");
}

void Print_Partial_Forces_Block(FILE* list, int detail, const TSV_Result_Rec& t) {
  Set_Tab(10.0);
  if (detail >= 2) {
    Print_List_Text(list, "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf N/mm²\n"_cp,
                    Line_Prefix, 10.0 * t.f_yd, 10.0 * t.tau_Rd);
    // N_lim: top min, max; bottom min, max; web min, max; section min, max.
    Print_Plate_Forces(list, {"Obergurt: ╬t"_cp, "O", t.V_o, t.Mxp_o, t.MSa_o, t.N_lim[1], t.N_lim[0], t.U_tau_o,
                              t.U_MS_o, t.rho_o, true},
                       t.tau_Rd, t.f_yd);
    Print_Plate_Forces(list, {"Untergurt: ╬t"_cp, "U", t.V_u, t.Mxp_u, t.MSa_u, t.N_lim[3], t.N_lim[2], t.U_tau_u,
                              t.U_MS_u, t.rho_u, true},
                       t.tau_Rd, t.f_yd);
    Print_Plate_Forces(list, {"Steg: ╬t"_cp, "S", t.V_s, t.Mxp_s, 0.0, t.N_lim[5], t.N_lim[4], t.U_tau_s, 0.0, 0.0, false},
                       t.tau_Rd, t.f_yd);
  }
  const double N_max = t.N_lim[7], N_min = t.N_lim[6];
  const double M_max = t.My_lim[1], M_min = t.My_lim[0];
  if (std::fabs(t.N) > 0.001 || std::fabs(t.My_s) > 0.001) {
    Print_List_Text(list, "%sHauptbieg.: ╬t"_cp, Line_Prefix);
    Print_List_Text(list, "N = %.2lf kN", t.N);
    if (std::fabs(N_max) > 0.001 || std::fabs(N_min) > 0.001) {
      Print_List_Text(list, ", ");
      Print_List_Text(list, "Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN"_cp, N_max, N_min);
    }
    if (t.U_N > 0.001) Print_List_Text(list, "  ê  U╬\\N╬r = %.3lf"_cp, t.U_N);
    if (std::fabs(t.My_s) > 0.001) {
      Print_List_Text(list, "\n ╬t"_cp);
      Print_List_Text(list, "M╬\\y╬r = %.2lf kNm"_cp, 0.01 * t.My_s);
      Print_List_Text(list, ", ");
      if (t.U_My > 0.001) {
        Print_List_Text(list, "Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm"_cp, 0.01 * M_max,
                        0.01 * M_min);
        Print_List_Text(list, "  ê  U╬\\My╬r = %.3lf"_cp, t.U_My);
      } else if (std::fabs(M_max) <= 0.001 && std::fabs(M_min) <= 0.001) {
        Print_List_Text(list, "keine weitere Lastaufnahme möglich %s"_cp, Get_Failure_Mark());
      }
    }
    Print_List_Text(list, "\n");
  }
  Print_List_Text(list, "%sGesamt (ggf. aus Laststeigerung): max U = %.3lf", Line_Prefix, t.U);
  Print_Check_Tail(list, t.U);
  Print_List_Text(list, "\n");
  Reset_List_Tab_Stops();
}

}  // namespace

int Check_Section_By_Library(const Section_Descriptor_Rec* section, const Profile_Check_Options_Rec* options,
                             int verify, double gamma_M0, int tube, double N, double M_y, double M_z, double V_y,
                             double V_z, double T_t, double T_w, double B, double* U, double* U_sigma, double* U_ct,
                             double* sigma_max, double* sigma_min, double* tau, double* sigma_v, double* M_pl,
                             FILE* list, int detail) {
  if (!section || !options) return 0;
  const int method = options->method;
  Section_Input_Rec input{};
  Section_Check_Options_Rec aux{};
  Section_Name_Rec name{};
  if (Make_Section_Input_Values_From_Descriptor(section, 0.5, &input, aux.v + OPT_AREA, &name)) {
    input.reserved = 2;
    int method_word = method <= 0 ? METHOD_ELASTIC : METHOD_PARTIAL_FORCES;
    if (method >= 1) {
      const int answer = Calc_TSV_For_Section_Input(1, &input, &aux, &name, 0);
      if (answer != METHOD_PARTIAL_FORCES) method_word = answer;
    }
    Set_Method_Word(&aux, OPT_METHOD, method_word, method_word);
    Set_Method_Word(&aux, OPT_CT_CHECK, options->option_word_2, options->option_word_2);
    const int checks = 4 + (options->switch_1 ? 1 : 0) + (options->switch_2 ? 2 : 0);
    Set_Method_Word(&aux, OPT_ELASTIC, checks, checks);
    aux.v[OPT_OPTIONS] = Fourth_Option_Word;
  }

  const bool printing = list && detail >= 1;
  if (printing) {
    Set_Tab(1.5);
    const double forces[8] = {N, M_y, V_z, M_z, V_y, T_t, T_w, B};
    Print_Header(list, method, verify, forces);
  }
  const Check_Code_Rec code{1, 0};
  double s_1 = 0, s_2 = 0, t_max = 0, s_v = 0, ignored = 0, M_gr = 0, last[3] = {};
  Section_Check_Result_Rec r;
  Default_Section_Check_Result(&r);
  int word = Check_Cross_Section_For_Joint(&code, N, V_y, V_z, T_t, M_y, M_z, T_w, B, &input, &name, &aux, gamma_M0, &s_1,
                                           &s_2, &t_max, &s_v, &ignored, &M_gr, &last[0], &last[1], &last[2], 0, 1,
                                           nullptr, nullptr, &r);
  if (!(word & Section_Check_Done)) {
    if (printing) Print_List_Text(list, "%sNachweis wurde nicht geführt\n"_cp, Line_Prefix);
    Reset_List_Tab_Stops();
    return 0;
  }

  // Post-processing of the library's utilisations.
  last[0] = last[1] = last[2] = 0.0;
  const int modes = r.selected;
  const bool elastic = (modes & Mode_Non_Elastic) == 0;
  const bool partial = (modes & Mode_Partial_Forces) != 0;
  const int type = section->section_type;
  const double d0 = section->start[0], d1 = section->start[1], d2 = section->start[2], d6 = section->start[6];
  Utilisations ct{r.ct_internal, r.ct_outstand, r.ct_max};
  if (elastic && type == Section_Type_Rectangular_Hollow &&
      (std::fabs(20.0 * d6 - 10.0 * d1) < 0.001 || std::fabs(20.0 * d6 - 10.0 * d0) < 0.001)) {
    // Walls meeting in the middle leave no plate of their own: half the c/t utilisation.
    ct.ct_internal *= 0.5;
    ct.ct_outstand *= 0.5;
    ct.ct_total *= 0.5;
  }
  if (type == Section_Type_Box && 10.0 * d1 + 5.0 * d6 - 0.001 > 10.0 * d2) ct.ct_outstand = 0.0;
  if (elastic) {
    for (int k = 3; k < 7; ++k) Clamp_One(&r.elastic[k]);
  } else if (partial) {
    for (double* u : {&r.tsv.U_tau, &r.tsv.U_tau_o, &r.tsv.U_tau_u, &r.tsv.U_tau_s, &r.tsv.U_MS, &r.tsv.U_MS_o,
                      &r.tsv.U_MS_u, &r.tsv.U_N, &r.tsv.U_My, &r.tsv.U})
      Clamp_One(u);
  }
  double U_stress = r.U, U_all = r.U_max;
  Clamp_One(&ct.ct_internal);
  Clamp_One(&ct.ct_outstand);
  Clamp_One(&U_stress);
  Clamp_One(&ct.ct_total);
  Clamp_One(&U_all);

  if (!U_sigma) U_stress = 0.0;
  if (!U_ct) ct = {0.0, 0.0, 0.0};
  double s_hi = std::max(s_1, s_2), s_lo = std::min(s_1, s_2);
  if (!verify) {
    U_all = U_stress = ct.ct_total = 0.0;
    s_hi = s_lo = t_max = s_v = 0.0;
  }
  if (U) *U = U_all;
  if (U_sigma) *U_sigma = U_stress;
  if (U_ct) *U_ct = ct.ct_total;
  if (sigma_max) *sigma_max = s_hi;
  if (sigma_min) *sigma_min = s_lo;
  if (tau) *tau = t_max;
  if (sigma_v) *sigma_v = s_v;
  if (M_pl) *M_pl = M_gr;

  const bool plastic_bit = method >= 1 && !(word & Section_Check_Plastic_Accepted) && (modes & Check_Bits) != 0;
  if (!list) return plastic_bit ? word | Section_Check_Plastic_Accepted : word;

  if (word & Section_Check_Not_Verifiable) {
    Print_List_Text(list, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", Line_Prefix, Get_Failure_Mark());
    Reset_List_Tab_Stops();
    return word;
  }
  if (method != 0 && elastic) {
    Print_List_Text(list, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", Line_Prefix);
    if (modes & Check_Bits) Print_List_Text(list, " %s", Get_Failure_Mark());
    Print_List_Text(list, "\n");
    if (!(modes & Check_Bits)) {
      Reset_List_Tab_Stops();
      return word;
    }
  }
  if (!verify) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (word & Section_Check_Plastic_Accepted) {
      if (detail >= 1) Print_List_Text(list, "plastisches Grenzmoment: ");
      Print_List_Text(list, "M╬\\pl,N,Q╬r = %.2lf kNm\n"_cp, M_gr);
    }
    Reset_List_Tab_Stops();
    return word;
  }
  if (detail <= 0) {
    if (partial && detail < 0) {
      Print_Partial_Forces_Block(list, detail, r.tsv);
    } else if (detail == 0 && (U_stress > 0.001 || ct.ct_total > 0.001)) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (U_stress > 0.001) {
        Print_List_Text(list, "U╬\\╠╬r = %.3lf"_cp, U_stress);
        Print_List_Text(list, "  %s  1  %s╬r"_cp, Get_Utilisation_Relation(U_stress), Mark(U_stress));
      }
      if (U_stress > 0.001 && ct.ct_total > 0.001) Print_List_Text(list, ",  ");
      if (ct.ct_total > 0.001) {
        Print_List_Text(list, "U╬\\c/t╬r = %.3lf"_cp, ct.ct_total);
        Print_List_Text(list, "  %s  1  %s╬r"_cp, Get_Utilisation_Relation(ct.ct_total), Mark(ct.ct_total));
      }
      Print_List_Text(list, "\n");
    }
    Reset_List_Tab_Stops();
    return plastic_bit ? word | Section_Check_Plastic_Accepted : word;
  }
  const bool ct_block = ct.ct_internal > 0.01 || ct.ct_outstand > 0.01;
  if (elastic) {
    if (detail >= 2) {
      Print_List_Text(list, "%selastische Spannungen: ", Line_Prefix);
      const double s_x = 10.0 * std::max(std::fabs(r.points[0][2]), std::fabs(r.points[1][2]));
      const double t_x = 10.0 * std::max(std::fabs(r.points[3][3]), std::fabs(r.points[4][3]));
      Print_List_Text(list, "max |╠╬\\x╬r| = %.2lf N/mm²,  max Í = %.2lf N/mm²"_cp, s_x, t_x);
      Print_List_Text(list, ",  max ╠╬\\v╬r = %.2lf N/mm²"_cp, 10.0 * r.points[6][4]);
      Print_List_Text(list, "\n");
    }
    Reset_List_Tab_Stops();
    Print_Stress_Block(list, detail, type, r);
  } else if (partial) {
    Print_Partial_Forces_Block(list, detail, r.tsv);
  }
  Reset_List_Tab_Stops();
  if (ct_block) Print_CT_Block(list, detail, tube, ct);
  return plastic_bit ? word | Section_Check_Plastic_Accepted : word;
}
