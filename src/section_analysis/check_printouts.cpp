#include "section_analysis/check_printouts.h"

#include <array>
#include <cmath>
#include <numbers>

#include "elements/aluminium_alloys.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "section_analysis/interaction_formulas.h"
#include "section_model/dwqb_model.h"

namespace {

constexpr const char* Prefix = "   ";
constexpr const char* Sym_Gamma = "\xC0";
constexpr const char* Sym_Sigma = "\xCC";
constexpr const char* Sym_Tau = "\xD6";
constexpr const char* Sym_Alpha = "\xBA";
constexpr const char* Sym_Beta = "\xBB";

std::array<void*, 46> Check_Hooks{};

const char* Type_Name(int type) {
  static const char* const names[] = {"?????", "I-Querschnitt", "T-Querschnitt", "U-Querschnitt", "M-Querschnitt",
                                      "L-Querschnitt", "Z-Querschnitt", "Rohr", "doppeltsymm. Kasten", "Pi-Querschnitt",
                                      "einfachsymm. Kasten", "Flacheisen", "Rundstahl", "allg. I-Querschnitt",
                                      "gedrehter I-Querschnitt"};
  return type >= 0 && type <= 14 ? names[type] : "?????";
}

int Plane_Type_Number(int type) {
  switch (type) {
    case 4: return 2;
    case 7: return 8;
    case 8: return 6;
    case 9: return 4;
    case 10: return 5;
    case 11: return 9;
    case 12: return 10;
    case 13: return 3;
    case 14: return 7;
    default: return type;
  }
}

int Spatial_Type_Number(int type) {
  switch (type) {
    case 11: return 12;
    case 12: return 13;
    case 13: return 11;
    default: return type;
  }
}

const char* Standard_Text(int standard) {
  switch (standard) {
    case CHECK_CODE_DIN18800: return " (DIN 18800)";
    case CHECK_CODE_EN1993: return " (EN 1993)";
    case CHECK_CODE_EN1999: return " (EN 1999)";
    default: return " (?????" ")";
  }
}

// The El. 755 lines of the plastic methods.
void Print_El755(std::FILE* list, const Section_Check_Options_Rec* o, int selection) {
  const double a_y = o->v[OPT_ALPHA_PL_Y], a_z = o->v[OPT_ALPHA_PL_Z];
  if (selection & SEL_NO_EL755) {
    Print_List_Text(list, " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", Prefix);
  } else if (a_y > 1.25 || a_z > 1.25) {
    Print_List_Text(list, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", Prefix);
    Print_List_Text(list, "  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n"_cp, Sym_Alpha, "y", a_y > 1.25 ? a_y / 1.25 : 1.0,
                    Sym_Alpha, "z", a_z > 1.25 ? a_z / 1.25 : 1.0);
  } else {
    Print_List_Text(list, " %s Keine Begrenzung der Grenzbiegemomente.\n", Prefix);
  }
}

}  // namespace

int Call_Check_Material_Hook(int check) {
  (void)check;
  return 0;
}

void Clear_Check_Hooks() { Check_Hooks.fill(nullptr); }

int Print_Section_Description(const Check_Code_Rec* code, int word, const Section_Input_Rec* input,
                              const Section_Check_Options_Rec* options, const Section_Name_Rec* name, int spatial) {
  (void)code;
  (void)word;
  std::FILE* list = Get_Section_Check_List();
  if (!list || !input || !options) return 0;
  const int mode = Resolve_Section_Axis_Mode(input->section_type, spatial);
  if (Build_DWQB_From_Values(nullptr, input, name, options->v + OPT_AREA, mode, nullptr, nullptr) > 0) return 0;
  char text[40];
  Get_Section_Name_Text(name, text, sizeof text);
  Print_List_Text(list, " %s", Prefix);
  const int type = input->section_type;
  if (type < 0) {
    Print_List_Text(list, "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n"_cp,
                    1e4 * options->v[OPT_AREA], 1e6 * std::fabs(options->v[OPT_W_TOP]), 1e6 * std::fabs(options->v[OPT_W_BOTTOM]));
    return 1;
  }
  if (type == SECTION_TYPE_IMPORTED) {
    Print_List_Text(list, "Benutzerdefinierter Querschnitt aus JX-VANT: %s\n", text);
  } else if (input->library_row > 0) {
    Print_List_Text(list, "Profil %s", text);
    if (!spatial) Print_List_Text(list, ", Biegung um die %s-Achse", Is_Section_Turned(name) ? "z" : "y");
    else if (Is_Section_Turned(name)) Print_List_Text(list, " (90° gedreht)"_cp);
    Print_List_Text(list, "\n");
    if (type == 0) return 1;
  } else {
    if (spatial) Print_List_Text(list, "Querschnitts-Typ S%d", Spatial_Type_Number(type));
    else Print_List_Text(list, "Querschnitts-Typ %d", Plane_Type_Number(type));
    Print_List_Text(list, ":  %s\n %sQuerschnittsgeometrie:  ", Type_Name(type), Prefix);
    const float* d = options->v + OPT_AREA;
    switch (type) {
      case 1: case 2: case 3: case 4: case 5: case 6: case 14:
        Print_List_Text(list, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1], d[3]);
        break;
      case 7:
        Print_List_Text(list, "r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm"_cp, d[0] / 2.0, d[0] / 2.0 - d[2]);
        break;
      case 8:
        Print_List_Text(list, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm"_cp, d[7], d[6] / 2.0,
                        d[4], d[2], d[5]);
        break;
      case 9: case 10:
        Print_List_Text(list, "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s  "_cp,
                        d[7], d[6] / 2.0, d[4], d[2], d[5], Prefix);
        Print_List_Text(list, "b╬\\u╬r = %.1f cm,  t╬\\u╬r = %.1f cm"_cp, d[0], d[1]);
        break;
      case 11: Print_List_Text(list, "h = %.1f cm,  b = %.1f cm", d[0], d[1]); break;
      case 12: Print_List_Text(list, "d = %.1f cm", d[0]); break;
      case 13:
        Print_List_Text(list,
                        "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.1f cm"_cp,
                        d[0], d[3], d[4], d[1], d[5], d[2]);
        break;
      default: break;
    }
    Print_List_Text(list, "\n");
  }
  Print_List_Text(list, " %sQuerschnittswerte:  ", Prefix);
  if (!spatial) {
    Print_List_Text(list, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n"_cp, DWQB_Value(SV_A), DWQB_Value(SV_IY));
  } else {
    Print_List_Text(list, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f cm╬/4╬r\n"_cp,
                    DWQB_Value(SV_A), DWQB_Value(SV_IY), DWQB_Value(SV_IZ), DWQB_Value(SV_IYZ));
    const double alpha = DWQB_Value(SV_ALPHA);
    if (std::fabs(alpha) > 0.001)
      Print_List_Text(list, " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f °\n"_cp,
                      Prefix, "\xC1", DWQB_Value(SV_I1), "\xD3", DWQB_Value(SV_I2), Sym_Alpha, alpha * 180.0 / std::numbers::pi);
    Print_List_Text(list, " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n"_cp, Prefix,
                    DWQB_Value(SV_IT), DWQB_Value(SV_IW));
  }
  return 1;
}

int Print_Section_Check_Values(const Check_Code_Rec* code, const Section_Input_Rec* input,
                               const Section_Check_Options_Rec* options, const Section_Name_Rec* name, double gamma_M,
                               int spatial) {
  (void)gamma_M;
  std::FILE* list = Get_Section_Check_List();
  if (!list || !input || !options) return 0;
  const int sel = Select_Section_Checks(code, input, name, options, spatial);
  const int standard = Get_Check_Standard(code);
  const bool alu = standard == CHECK_CODE_EN1999;
  const int mode = Resolve_Section_Axis_Mode(input->section_type, spatial);
  const bool built = Build_DWQB_From_Values(nullptr, input, name, options->v + OPT_AREA, mode, nullptr, nullptr) <= 0;
  const double t_mm = built ? 10.0 * DWQB_Value(SV_TMAXT) : 0.0;
  const int grade = Make_Check_Grade_Word(code, input->descriptor_kind);
  const double f_y = Get_Check_Material_Strength(code, grade, t_mm);
  Print_List_Text(list, " %sMaterial%s:  %s %s,  t╬\\max╬r = %.0f mm"_cp, Prefix, Standard_Text(standard),
                  alu ? "Aluminium" : "Stahl", Get_Check_Material_Name(code, grade), t_mm);
  if (sel & SEL_FIRE) {
    const double k = options->v[OPT_FIRE_K_Y];
    Print_List_Text(list,
                    "\n %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n"_cp,
                    Prefix, options->v[OPT_FIRE_TEMPERATURE], f_y, k, f_y * k);
  } else {
    Print_List_Text(list, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, f_y);
  }
  Print_Section_Description(code, 0, input, options, name, spatial);
  const int kind = Get_TSV_Mode(options) & MODE_KIND_MASK;
  if ((sel & SEL_PARTIAL_FORCES) && (kind == 1 || kind == 14)) {
    const float* p = options->v + OPT_METHOD_BLOCK;
    Print_List_Text(list, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", Prefix, p[10], p[11]);
  }
  if (sel & (SEL_PARTIAL_FORCES | SEL_STRAIN_ITERATION | SEL_EXTENDED_PARTIAL_FORCES)) {
    if (spatial)
      Print_List_Text(list, " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n"_cp, Prefix, Sym_Alpha, "y",
                      options->v[OPT_ALPHA_PL_Y], Sym_Alpha, "z", options->v[OPT_ALPHA_PL_Z]);
    else
      Print_List_Text(list, " %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n"_cp, Prefix, Sym_Alpha, options->v[OPT_ALPHA_PL_Y]);
  }
  if (sel & SEL_INTERACTION) {
    const int k = input->reserved;
    const float* v = options->v + OPT_INTERACTION_VALUES;
    Print_List_Text(list, " %sInteraktionsbedingung %d:%s\n %sInteraktionswerte:  ", Prefix, k, Get_Interaction_Title(k), Prefix);
    switch (k) {
      case 1:
        Print_List_Text(list, "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r"_cp, 1e4 * v[0],
                        100.0 * v[1], 100.0 * v[2], 1e6 * v[3]);
        break;
      case 2:
        Print_List_Text(list, "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp,
                        1e4 * v[0], 1e4 * v[1], 1e4 * v[2], 100.0 * v[3]);
        break;
      case 3:
        Print_List_Text(list, "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm"_cp, 1e4 * v[0], 1e4 * v[1], 100.0 * v[2]);
        break;
      case 4:
        Print_List_Text(list, "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm"_cp, 1e4 * v[0], 1e4 * v[1], 100.0 * v[2]);
        break;
      case 5: Print_List_Text(list, "d╬\\M╬r = %.1f cm,  t = %.1f cm"_cp, 100.0 * v[0], 100.0 * v[1]); break;
      default: break;
    }
    Print_List_Text(list, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n"_cp, Sym_Sigma, 0.001 * v[4]);
  }
  return 1;
}

int Print_Section_Check_Method(const Check_Code_Rec* code, const Section_Input_Rec* input,
                               const Section_Check_Options_Rec* options, const Section_Name_Rec* name, double gamma_M,
                               int spatial) {
  std::FILE* list = Get_Section_Check_List();
  if (!list || !input || !options) return 0;
  const int sel = Select_Section_Checks(code, input, name, options, spatial);
  const int standard = Get_Check_Standard(code);
  const int grade = Make_Check_Grade_Word(code, input->descriptor_kind);
  const double f_y = Get_Check_Material_Strength(code, grade, 10.0 * DWQB_Value(SV_TMAXT));
  const double f_yd = gamma_M > 0.0 ? f_y / gamma_M : f_y;
  auto design_values = [&]() {
    Print_List_Text(list, " %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n"_cp, Prefix, Sym_Gamma,
                    gamma_M, f_yd, Sym_Tau, f_yd / std::sqrt(3.0));
  };
  if (sel & SEL_INTERACTION) {
    Print_List_Text(list, standard == CHECK_CODE_EN1993 ? " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d"
                                                         : " %sPlastischer Nachweis (El. 757):  Interaktion %d",
                    Prefix, input->reserved);
    Print_List_Text(list, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n"_cp, Sym_Gamma, gamma_M, Sym_Sigma, f_yd);
  } else if (sel & SEL_STRAIN_ITERATION) {
    Print_List_Text(list, " %sPlastischer Querschnittsnachweis: Dehnungsiteration, ohne Iteration der Schubausnutzung:\n"_cp, Prefix);
    design_values();
    Print_El755(list, options, sel);
  } else if (sel & SEL_EXTENDED_PARTIAL_FORCES) {
    Print_List_Text(list, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren:\n"_cp, Prefix);
    design_values();
    Print_El755(list, options, sel);
  } else if (sel & SEL_PARTIAL_FORCES) {
    const int option = (Get_TSV_Mode(options) >> MODE_OPTION_SHIFT) & MODE_OPTION_MASK;
    Print_List_Text(list, " %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren%s:\n"_cp, Prefix,
                    option ? " mit Umlagerung" : " ohne Umlagerung");
    design_values();
    Print_El755(list, options, sel);
  }
  if (sel & SEL_ELASTIC_ALL) {
    if (standard == CHECK_CODE_EN1999)
      Print_List_Text(list, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f"_cp, Prefix, Sym_Gamma,
                      gamma_M, Get_Alu_Check_Constant_C());
    else if (standard == CHECK_CODE_EN1993)
      Print_List_Text(list, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"_cp, Prefix, Sym_Gamma, gamma_M);
    else
      Print_List_Text(list, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"_cp, Prefix, Sym_Gamma, gamma_M);
    Print_List_Text(list, ",  Ausnutzung aus ");
    const char* sep = "";
    if (sel & SEL_SIGMA) { Print_List_Text(list, "%s%s", sep, Sym_Sigma); sep = ", "; }
    if (sel & SEL_TAU) { Print_List_Text(list, "%s%s", sep, Sym_Tau); sep = ", "; }
    if (sel & SEL_SIGMA_V) Print_List_Text(list, "%s%s╬\\v╬r"_cp, sep, Sym_Sigma);
    if (sel & (SEL_EL747 | SEL_EL749 | SEL_EL750)) {
      Print_List_Text(list, "\n %sÖrtlich begrenzte Plastizierung nach "_cp, Prefix);
      Print_List_Text(list, "%s", (sel & SEL_EL750) ? "El. 750" : (sel & SEL_EL749) ? "El. 749" : "El. 747");
    }
    Print_List_Text(list, "\n");
  }
  const char* table = standard == CHECK_CODE_EN1999 ? "EN 1999-1-1, Tab. 6.2"
                      : standard == CHECK_CODE_EN1993 ? "EN 1993-1-1, Tab. 5.2"
                                                      : "DIN 18800";
  Print_List_Text(list, " %s%sGrenzwerte grenz (%s)\n", Prefix, (sel & SEL_CT) ? "" : "keine ", table);
  for (int plane = 0; plane < 2; ++plane) {
    const int bit = plane == 0 ? SEL_BUCKLING_IN_PLANE : SEL_BUCKLING_OUT_OF_PLANE;
    if (!(sel & bit)) continue;
    if (spatial) Print_List_Text(list, " %sKnicken um die %s-Achse", Prefix, plane == 0 ? "\xC1" : "\xD3");
    else Print_List_Text(list, plane == 0 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus", Prefix);
    const double beta = options->v[plane == 0 ? OPT_BETA_IN_PLANE : OPT_BETA_OUT_OF_PLANE];
    const double L = 100.0 * options->v[plane == 0 ? OPT_LENGTH_IN_PLANE : OPT_LENGTH_OUT_OF_PLANE];
    Print_List_Text(list, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n"_cp, Sym_Beta, beta, L, beta * L);
  }
  return 1;
}

int Print_Check_Material(const Check_Code_Rec* code, int grade, double thickness_mm) {
  std::FILE* list = Get_Section_Check_List();
  if (!list) return 0;
  const int standard = code ? Get_Check_Standard(code) : CHECK_CODE_EN1993;
  const bool alu = code && standard == CHECK_CODE_EN1999;
  const int word = Make_Check_Grade_Word(code, grade);
  const double f = Get_Check_Material_Strength(code, word, thickness_mm);
  Print_List_Text(list, " %sMaterial%s:  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n"_cp, Prefix, Standard_Text(standard),
                  alu ? "Aluminium" : "Stahl", Get_Check_Material_Name(code, word), thickness_mm, f);
  return 1;
}

int Print_Elastic_Check_Method(int selection, const Nchw_Data_Rec* data) {
  std::FILE* list = Get_Section_Check_List();
  if (!list) return 0;
  const Check_Code_Rec code = Get_Nchw_Data_Check_Code(data);
  const double gamma = data && data->n > 0 && data->data ? data->data[0] : 0.0;
  if (Get_Check_Standard(&code) == CHECK_CODE_EN1993)
    Print_List_Text(list, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"_cp, Prefix, Sym_Gamma, gamma);
  else
    Print_List_Text(list, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f"_cp, Prefix, Sym_Gamma, gamma);
  if (selection & SEL_ELASTIC_RULES) {
    Print_List_Text(list, ",  Ausnutzung aus ");
    const char* sep = "";
    if (selection & SEL_SIGMA) { Print_List_Text(list, "%s%s", sep, Sym_Sigma); sep = ", "; }
    if (selection & SEL_TAU) { Print_List_Text(list, "%s%s", sep, Sym_Tau); sep = ", "; }
    if (selection & SEL_SIGMA_V) Print_List_Text(list, "%s%s╬\\v╬r"_cp, sep, Sym_Sigma);
  }
  Print_List_Text(list, "\n");
  return 1;
}
