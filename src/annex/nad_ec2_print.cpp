#include "annex/nad_ec2_print.h"

#include <vector>

#include "annex/app_registry.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_ec3_print.h"
#include "annex/nad_norms.h"
#include "annex/nad_params.h"
#include "foundation/code_page.h"
#include "platform/list_library.h"

int EC2_Print_Sections[EC2_Print_Section_Count] = {};

namespace {

// The rows of each application that has an entry without per-part strings (besides 0, 2 and
// the buildings part 30, which every one of them shows).
struct Application_Sections {
  int applications[2];
  std::vector<int> sections;
};
const Application_Sections Sections_By_Application[] = {
    {{32, 32}, {1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29}},
    {{33, 84}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}},
    {{50, 54}, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31}},
    {{56, 56}, {1, 3, 4, 10, 14, 18, 24, 26}},
    {{58, 58}, {3, 4, 6, 10, 14, 18, 21, 24}},
    {{94, 94}, {1, 3, 4, 8, 18, 25, 26}},
    {{103, 103}, {1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26}},
    {{104, 104}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24}},
    {{105, 105}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26}},
    {{114, 114}, {1, 3, 10, 11, 17, 18, 21, 24}},
    {{115, 115}, {1, 3, 10, 11, 17, 18, 21, 24, 25, 26}},
    {{121, 121}, {1, 3, 4, 10, 14, 17, 18, 21, 24}},
    {{220, 220}, {1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25}},
    {{242, 242}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25}},
};

bool On(int position) { return EC2_Print_Sections[position] != 0; }

const char* Mode_Form(int mode, const char* value_form, const char* formula_form) {
  return mode == 1 ? value_form : formula_form;
}

// A value that the German annex gives by its own rule: the value (mode 1), the formula with its
// coefficient (recommended values), or the reference to the annex without a number.
void Annex_Rule_Row(FILE* list, int mode, int code, const char* value_form, const char* formula_form,
                    const char* annex_form, double value, const char* meaning) {
  if (mode == 1)
    std::fprintf(list, value_form, value);
  else if (code == 0)
    std::fprintf(list, formula_form, value);
  else
    std::fprintf(list, "%s", annex_form);
  std::fprintf(list, "%s", meaning);
}

void Minimum_Column_Rows(FILE* list, int mode, double value, double limit) {
  std::fprintf(list, Mode_Form(mode, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp,
                               " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp),
               value);
  if (limit > 0.0001) std::fprintf(list, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, limit);
  std::fprintf(list, "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

void Strut_Rows(FILE* list, double cot_min, double cot_max, const char* alpha_clause, double alpha_cw, int nu_mode,
                double nu_1) {
  std::fprintf(list, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp, cot_min);
  std::fprintf(list, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp, cot_max);
  std::fprintf(list, alpha_clause, alpha_cw);
  std::fprintf(list, Mode_Form(nu_mode, "              Ã╬\\1╬r = %-5.3lf                    "_cp,
                               "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp),
               nu_1);
  std::fprintf(list, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
}

void Shear_Rows(FILE* list, const char* clause_row, double c_rd_c, int v_min_mode, double v_min, double k1) {
  std::fprintf(list, clause_row, c_rd_c);
  std::fprintf(list, Mode_Form(v_min_mode, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp,
                               "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"_cp),
               v_min);
  std::fprintf(list, "              k╬\\1╬r = %-5.2lf                    \n"_cp, k1);
}

void Fatigue_K1_Rows(FILE* list, const char* clause, double k1) {
  std::fprintf(list, "%sk╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
               clause, k1);
  std::fprintf(list, "                                                      Betons\n");
}

void Side_Table_Head(FILE* list, unsigned int norm_code) {
  OLI_reserveSpaceCM(list, 4.0);
  std::fprintf(list, "#SHOWTABLE\n0 0 1\n");
  std::fprintf(list, " %s\n", Get_Norm_Designation(norm_code, 0, 0));
  std::fprintf(list, "0 0 -1 -1\n");
  std::fprintf(list, "#END_OF_TEXT\n");
  OLI_setYPositionCM(list, 1, -0.5);
  OLI_setMarginsCM(list, 1, 0, 0);
  std::fprintf(list, "#SHOWTABLE\n0 0 0\n");
  std::fprintf(list, "1 0 -1 -1 2\n 12 42\n");
  std::fprintf(list, " Kapitel      Wert                          Bedeutung\n");
}

// Chapter 2 (and 5.10.9 of the bridges): the partial factors of concrete and reinforcing steel
// per design situation, the scatter of the prestressing force.
void Safety_Factor_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  if (On(0)) {
    // The factors of the part the application uses: buildings, else bridges.
    const double* gc = On(EC2_Section_Buildings) ? r.gamma_c : r.gamma_c_bridge;
    const double* gs = On(EC2_Section_Buildings) ? r.gamma_s : r.gamma_s_bridge;
    const char* factor_row = "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s\n"_cp;
    std::fprintf(list, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
    std::fprintf(list, factor_row, gc[0], gs[0], "ständige und vorübergehende Bemessungssituation"_cp);
    if (On(1)) {
      std::fprintf(list, factor_row, gc[1], gs[1], "Bemessungssituation für Ermüdung"_cp);
      std::fprintf(list, factor_row, gc[2], gs[2], "Bemessungssituation für Erdbeben"_cp);
      std::fprintf(list, factor_row, gc[3], gs[3], "außergewöhnliche Bemessungssituation"_cp);
    }
    std::fprintf(list, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
                 r.gamma_c_sls, r.gamma_s_sls);
    if (On(EC2_Section_Bridges)) {
      std::fprintf(list, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
      std::fprintf(list, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp,
                   r.r_sup_pre, r.r_inf_pre);
      std::fprintf(list, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp,
                   r.r_sup_post, r.r_inf_post);
    }
  }
}

// Chapters 3 and 4: the reduction factors of the concrete's strengths, the minimum cover per
// exposure class and its additions.
void Material_And_Cover_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  if (On(2) && On(EC2_Section_Buildings))
    std::fprintf(list, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                 r.alpha_cc);
  if (On(3) && On(EC2_Section_Buildings))
    std::fprintf(list, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                 r.alpha_ct);
  if (On(6)) {
    std::fprintf(list, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
    std::fprintf(list, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp,
                 r.exposure_class_names[0], r.c_min_dur[0], r.delta_c_dur_gamma[0]);
    std::fprintf(list, " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"_cp,
                 r.exposure_class_names[1], r.c_min_dur[1], r.delta_c_dur_gamma[1]);
    for (int i = 2; i < NAD_EC2_Exposure_Classes; ++i)
      std::fprintf(list, "              %5s      %-5.2lf     %-5.2lf    \n", r.exposure_class_names[i], r.c_min_dur[i],
                   r.delta_c_dur_gamma[i]);
    std::fprintf(list, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"_cp,
                 r.delta_c_dur_st);
    std::fprintf(list, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"_cp,
                 r.delta_c_dur_add);
    std::fprintf(list, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp,
                 r.delta_c_dev);
  }
}

// Chapter 5: the imperfection, the factors of redistribution, the slenderness limit and the
// modulus' factor of second-order analysis.
void Analysis_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  if (On(32))
    std::fprintf(list, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
                 r.theta_0_denominator);
  if (On(7)) {
    std::fprintf(list, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
                 r.k1_redist);
    std::fprintf(list, Mode_Form(r.k2_mode, "              k╬\\2╬r = %-5.2lf                    "_cp,
                                 "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp),
                 r.k2_redist);
    std::fprintf(list, "            Umlagerungsverhältnisses\n"_cp);
    std::fprintf(list, "              k╬\\3╬r = %-5.2lf                                \n"_cp, r.k3_redist);
    std::fprintf(list, Mode_Form(r.k4_mode, "              k╬\\4╬r = %-5.2lf                    "_cp,
                                 "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp),
                 r.k4_redist);
    std::fprintf(list, "            \n");
    std::fprintf(list, "              k╬\\5╬r = %-5.2lf                                \n"_cp, r.k5_redist);
    std::fprintf(list, "              k╬\\6╬r = %-5.2lf                                \n"_cp, r.k6_redist);
  }
  if (On(8))
    Annex_Rule_Row(list, r.lambda_lim_mode, r.code, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  "_cp,
                   " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           "_cp,
                   " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 "_cp, r.lambda_lim,
                   "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
  if (On(9)) {
    std::fprintf(list, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"_cp,
                 r.gamma_ce);
    std::fprintf(list, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
  }
}

// Chapter 6: shear, torsion, the struts, the flange connections, the joints and fatigue.
void Ultimate_Limit_State_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  if (On(10) && On(EC2_Section_Buildings))
    Shear_Rows(list, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
               r.c_rd_c, r.v_min_mode, r.v_min, r.k1_shear);
  if (On(10)) {
    std::fprintf(list, Mode_Form(r.nu_shear_mode, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    "_cp,
                                 " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp),
                 r.nu_shear);
    std::fprintf(list, "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
  }
  if (On(11)) {
    std::fprintf(list, Mode_Form(r.nu_shear_mode, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    "_cp,
                                 " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "_cp),
                 r.nu_torsion);
    std::fprintf(list, "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
  }
  if (On(10) && On(EC2_Section_Buildings))
    Strut_Rows(list, r.cot_theta_min, r.cot_theta_max,
               " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
               r.alpha_cw, r.nu_1_mode, r.nu_1);
  if (On(10) && On(15)) {
    std::fprintf(list, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n"_cp,
                 r.cot_theta_f_tension);
    std::fprintf(list, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n"_cp,
                 r.cot_theta_f_compression);
    std::fprintf(list, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"_cp,
                 r.k_flange);
    std::fprintf(list, "                                                        Anschlussbewehrung\n");
  }
  if (On(10) && On(16)) {
    std::fprintf(list, " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp,
                 r.surface_c[0], r.surface_mu[0], r.surface_nu[0], r.surface_names[0]);
    for (int i = 1; i < NAD_EC2_Surfaces; ++i)
      std::fprintf(list, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp, r.surface_c[i],
                   r.surface_mu[i], r.surface_nu[i], r.surface_names[i]);
  }
  if (On(17))
    std::fprintf(list, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"_cp,
                 r.gamma_f_fat);
  if (On(17) && On(EC2_Section_Buildings)) Fatigue_K1_Rows(list, " 6.8.7(1)     ", r.k1_fatigue);
}

// Chapters 7 to 9: cracks, deflections, bar spacing and the minimum reinforcements.
void Serviceability_And_Detailing_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  if (On(18)) {
    std::fprintf(list, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
                 r.k3_crack);
    std::fprintf(list, "                                                   abgeschlossenem Rissbild\n");
    std::fprintf(list, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
                 r.k4_crack);
    std::fprintf(list, "                                                   abgeschlossenem Rissbild\n");
  }
  if (On(19)) {
    std::fprintf(list, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_cp,
                 NAD_EC2_Span_Kind_Names[0], r.k_span[0]);
    std::fprintf(list, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_cp,
                 NAD_EC2_Span_Kind_Names[1], r.k_span[1]);
    for (int i = 2; i < NAD_EC2_Span_Kinds; ++i)
      std::fprintf(list, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, NAD_EC2_Span_Kind_Names[i], r.k_span[i]);
  }
  if (On(20)) {
    std::fprintf(list, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n"_cp,
                 r.k1_bar_spacing);
    std::fprintf(list, "                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
  }
  if (On(21))
    Annex_Rule_Row(list, r.as_min_beam_mode, r.code, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp,
                   " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n                     ‗ 0.0013 b╬\\t╬r d          "_cp,
                   " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp, r.as_min_beam,
                   "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
  if (On(22)) {
    std::fprintf(list, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n"_cp,
                 r.beta_1);
    std::fprintf(list, "                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
  }
  if (On(23)) {
    std::fprintf(list, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n"_cp,
                 r.beta_2);
    std::fprintf(list, "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_cp);
  }
  if (On(24))
    Annex_Rule_Row(list, r.rho_w_min_mode, r.code, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                "_cp,
                   " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   "_cp,
                   " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               "_cp, r.rho_w_min,
                   "Mindestbewehrungsgrad der Querkraftbewehrung\n");
  if (On(25) && On(EC2_Section_Buildings))
    Minimum_Column_Rows(list, r.as_min_column_mode, r.as_min_column, r.as_min_column_limit);
  if (On(26))
    Annex_Rule_Row(list, r.as_vmin_wall_mode, r.code, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp,
                   " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp,
                   " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp, r.as_vmin_wall,
                   "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
}

// Chapter 11: the factors of lightweight concrete.
void Lightweight_Concrete_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  if (On(4)) {
    std::fprintf(list, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                 r.alpha_lcc);
    std::fprintf(list, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                 r.alpha_lct);
  }
  if (On(14)) {
    std::fprintf(list, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
                 r.c_lrd_c);
    std::fprintf(list, Mode_Form(r.v_l_min_mode, "              Ã╬\\l,min╬r = %-5.3lf                "_cp,
                                 "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "_cp),
                 r.v_l_min);
    std::fprintf(list, "             \n");
    std::fprintf(list, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, r.k_l1);
    std::fprintf(list, Mode_Form(r.nu_l_mode, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp,
                                 " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp),
                 r.nu_l_shear);
    std::fprintf(list, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
  }
  if (On(12)) {
    std::fprintf(list, Mode_Form(r.nu_l_mode, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp,
                                 "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "_cp),
                 r.nu_l_torsion);
    std::fprintf(list, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
  }
  if (On(14)) {
    std::fprintf(list, Mode_Form(r.nu_1l_mode, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "_cp,
                                 " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) "_cp),
                 r.nu_1l);
    std::fprintf(list, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    std::fprintf(list, "                                                         Querkrafttragfähigkeit\n"_cp);
  }
}

// Chapter 12: the factors of plain concrete.
void Plain_Concrete_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  if (On(5)) {
    std::fprintf(list, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                 r.alpha_cc_pl);
    std::fprintf(list, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                 r.alpha_ct_pl);
  }
  if (On(13)) {
    if (r.code == 0)
      std::fprintf(list, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp,
                   r.k_p);
    else
      std::fprintf(list, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp);
    std::fprintf(list, "                                                         bei der Querkraftbemessung\n");
  }
}

// The table's rows of the parts shown, in the order of the chapters.
void Building_Rows(FILE* list, const NAD_EC2_Params_Rec& r) {
  Safety_Factor_Rows(list, r);
  Material_And_Cover_Rows(list, r);
  Analysis_Rows(list, r);
  Ultimate_Limit_State_Rows(list, r);
  Serviceability_And_Detailing_Rows(list, r);
  Lightweight_Concrete_Rows(list, r);
  Plain_Concrete_Rows(list, r);
}

}  // namespace

void Select_NAD_EC2_Print_Sections() {
  for (int& s : EC2_Print_Sections) s = 0;
  if (Has_NAD_Subsection_Strings()) {
    for (int p = 0; p < EC2_Print_Section_Count; ++p) EC2_Print_Sections[p] = Is_NAD_Subsection_Used(2, p) ? 1 : 0;
    if (!On(EC2_Section_Buildings) && !On(EC2_Section_Bridges)) EC2_Print_Sections[EC2_Section_Buildings] = 1;
  } else {
    const int application = Get_Current_Application();
    EC2_Print_Sections[0] = EC2_Print_Sections[2] = EC2_Print_Sections[EC2_Section_Buildings] = 1;
    for (const Application_Sections& a : Sections_By_Application) {
      if (application != a.applications[0] && application != a.applications[1]) continue;
      for (int p : a.sections) EC2_Print_Sections[p] = 1;
      // The bridge programs show the bridge part instead of the rows of buildings.
      if (application == 114 || application == 115) {
        EC2_Print_Sections[EC2_Section_Buildings] = 0;
        EC2_Print_Sections[EC2_Section_Bridges] = 1;
      }
    }
  }
  if (NAD_Registry_Shows_All())
    for (int& s : EC2_Print_Sections) s = 1;
}

void Print_NAD_EC2_Tables(FILE* list) {
  if (!list) return;
  OLI_setFlags(list, 0x380);
  OLI_reserveSpaceCM(list, 6.0);
  Print_NAD_Parameters_Heading(list);
  Select_NAD_EC2_Print_Sections();
  Print_NAD_EC2_Params(list);
  if (On(EC2_Section_Fire)) Print_NAD_EC2_Fire_Params(list);
  if (On(EC2_Section_Bridges)) Print_NAD_EC2_Bridge_Params(list);
}

void Print_NAD_EC2_Params(FILE* list) {
  const NAD_EC2_Params_Rec* rec = Get_NAD_EC2_Params();
  if (!list || !rec) return;
  Select_NAD_EC2_Print_Sections();
  Print_NAD_Table_Frame_Head(list, 4);
  Building_Rows(list, *rec);
  std::fprintf(list, "#END_OF_TEXT\n");
}

void Print_NAD_EC2_Fire_Params(FILE* list) {
  const NAD_EC2_Params_Rec* rec = Get_NAD_EC2_Params();
  if (!list || !rec || !On(EC2_Section_Fire)) return;
  const NAD_EC2_Params_Rec& r = *rec;
  Side_Table_Head(list, 10);
  std::fprintf(list, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n"_cp, r.gamma_m_fi);
  std::fprintf(list, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
               r.steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  std::fprintf(list, "                                            beziehung bei erhöhten Temperaturen\n"_cp);
  if (r.conductivity_mode == 1) {
    std::fprintf(list, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             "_cp);
    std::fprintf(list, "thermische Leitfähigkeit des Betons\n"_cp);
    std::fprintf(list, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
  } else {
    std::fprintf(list, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    "_cp, r.conductivity_factor);
    std::fprintf(list, "thermische Leitfähigkeit des Betons\n"_cp);
    std::fprintf(list, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
  }
  std::fprintf(list, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
               r.hsc_class);
  std::fprintf(list, "                                                              Festigkeitsreduktion\n");
  if (On(28))
    std::fprintf(list, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp,
                 r.k_hsc_section);
  if (On(29)) {
    std::fprintf(list, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"_cp,
                 r.k_m_hsc);
    std::fprintf(list, "                                                              bei Brandbeanspruchung in der Zugzone\n");
  }
  std::fprintf(list, "#END_OF_TEXT\n");
}

void Print_NAD_EC2_Bridge_Params(FILE* list) {
  const NAD_EC2_Params_Rec* rec = Get_NAD_EC2_Params();
  if (!list || !rec || !On(EC2_Section_Bridges)) return;
  const NAD_EC2_Params_Rec& r = *rec;
  Side_Table_Head(list, 21);
  if (On(2))
    std::fprintf(list, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
                 r.alpha_cc_bridge);
  if (On(3))
    std::fprintf(list, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
                 r.alpha_ct_bridge);
  if (On(10)) {
    Shear_Rows(list, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
               r.c_rd_c_bridge, r.v_min_bridge_mode, r.v_min_bridge, r.k1_shear_bridge);
    Strut_Rows(list, r.cot_theta_min_bridge, r.cot_theta_max_bridge,
               " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
               r.alpha_cw_bridge, r.nu_1_bridge_mode, r.nu_1_bridge);
  }
  if (On(17)) Fatigue_K1_Rows(list, " 6.8.7(101)   ", r.k1_fatigue_bridge);
  if (On(2)) {
    std::fprintf(list, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n"_cp,
                 r.k1_stress);
    std::fprintf(list, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n"_cp,
                 r.k2_stress);
    std::fprintf(list, "                                                        lineares Kriechen\n");
    std::fprintf(list, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp,
                 r.k3_stress);
    std::fprintf(list, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp,
                 r.k4_stress);
    std::fprintf(list, "                                                        indirekte Einwirkungen\n");
    std::fprintf(list, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_cp,
                 r.k5_stress);
  }
  if (On(25)) Minimum_Column_Rows(list, r.as_min_column_bridge_mode, r.as_min_column_bridge, r.as_min_column_limit_bridge);
  std::fprintf(list, "#END_OF_TEXT\n");
}
