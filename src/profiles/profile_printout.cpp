#include "profiles/profile_printout.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/profile_section_values.h"
#include "profiles/profile_validation.h"

namespace {

bool Equal(double a, double b) { return std::fabs(a - b) < 0.001; }
bool Counts(double radius_or_throat) { return radius_or_throat > 0.1; }

bool Is_Channel(int c) { return c == Profile_Class_C || c == Profile_Class_U; }
bool Is_T(int c) { return c == Profile_Class_T || c == Profile_Class_Half_I; }

void Print_Dimensions(const Steel_Profile_Rec& p, FILE* list, bool long_form) {
  const char* L = Line_Prefix;
  const int c = p.profile_class;
  if (!long_form) Print_List_Text(list, "%s", L);
  if (c == Profile_Class_Flat_Bar) {
    if (long_form)
      Print_List_Text(list, "%sHöhe h = %.1lf mm, Dicke t = %.1lf mm"_cp, L, p.h, p.t_w);
    else
      Print_List_Text(list, "h = %.1lf mm, t = %.1lf mm", p.h, p.t_w);
  } else if (c == Profile_Class_Round_Bar) {
    if (long_form)
      Print_List_Text(list, "%sDurchmesser d = %.1lf mm", L, p.h);
    else
      Print_List_Text(list, "d = %.1lf mm", p.h);
  } else if (c == Profile_Class_Angle) {
    if (Equal(p.t_fo, p.t_w)) {
      if (long_form)
        Print_List_Text(list, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, Schenkeldicke t = %.1lf mm"_cp, L,
                        p.h, p.b_fo, p.t_w);
      else
        Print_List_Text(list, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm"_cp, p.h, p.b_fo, p.t_w);
    } else if (long_form) {
      Print_List_Text(list, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"_cp, L, p.h,
                      p.t_w);
      Print_List_Text(list, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, Schenkeldicke 2 t╬\\2╬r = %.1lf mm"_cp, L, p.b_fo,
                      p.t_fo);
    } else {
      Print_List_Text(list, "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm"_cp, p.h,
                      p.t_w, p.b_fo, p.t_fo);
    }
  } else if (Is_Double_T_Profile_Class(c)) {
    const bool same = Equal(p.b_fo, p.b_fu) && Equal(p.t_fo, p.t_fu);
    if (long_form) {
      Print_List_Text(list, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, L, p.h, p.t_w);
      if (same) {
        Print_List_Text(list, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, L, p.b_fo,
                        p.t_fo);
      } else {
        Print_List_Text(list, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"_cp, L,
                        p.b_fo, p.t_fo);
        Print_List_Text(list, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, Flanschdicke unten t╬\\fu╬r = %.1lf mm"_cp, L,
                        p.b_fu, p.t_fu);
      }
    } else {
      Print_List_Text(list, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, "_cp, p.h, p.t_w);
      if (same)
        Print_List_Text(list, "b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.b_fo, p.t_fo);
      else
        Print_List_Text(list, "b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp,
                        p.b_fo, p.t_fo, p.b_fu, p.t_fu);
    }
  } else if (Is_Channel(c)) {
    if (Equal(p.t_fo, p.t_w)) {
      if (long_form)
        Print_List_Text(list, "%sProfilhöhe h = %.1lf mm, Schenkellängen l = %.1lf mm, Profildicke t = %.1lf mm"_cp, L,
                        p.h, p.b_fo, p.t_w);
      else
        Print_List_Text(list, "h = %.1lf mm, l = %.1lf mm, t = %.1lf mm", p.h, p.b_fo, p.t_w);
    } else if (long_form) {
      Print_List_Text(list, "%sProfilhöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, L, p.h, p.t_w);
      Print_List_Text(list, "%sSchenkellängen l = %.1lf mm, Schenkeldicken t╬\\f╬r = %.1lf mm"_cp, L, p.b_fo, p.t_fo);
    } else {
      Print_List_Text(list, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.h, p.t_w, p.b_fo,
                      p.t_fo);
    }
  } else if (c == Profile_Class_Rectangular_Hollow) {
    if (long_form) {
      Print_List_Text(list, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, L, p.h, p.t_w);
      Print_List_Text(list, "%sGesamtbreite b = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, L, p.b_fo, p.t_fo);
    } else {
      Print_List_Text(list, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.h, p.t_w, p.b_fo,
                      p.t_fo);
    }
  } else if (c == Profile_Class_Tube) {
    if (long_form)
      Print_List_Text(list, "%sDurchmesser d = %.1lf mm, Wanddicke t = %.1lf mm", L, p.h, p.t_w);
    else
      Print_List_Text(list, "d = %.1lf mm, t = %.1lf mm", p.h, p.t_w);
  } else if (Is_T(c)) {
    if (long_form) {
      Print_List_Text(list, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, L, p.h, p.t_w);
      Print_List_Text(list, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, L, p.b_fo, p.t_fo);
    } else {
      Print_List_Text(list, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.h, p.t_w,
                      p.b_fo, p.t_fo);
    }
  } else if (c == Profile_Class_Z) {
    const double b_f = (p.b_fo + p.t_w) / 2.0;
    if (Equal(p.t_fo, p.t_w)) {
      if (long_form)
        Print_List_Text(list,
                        "%sProfilhöhe h = %.1lf mm, Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "
                        "Flansch-, Stegdicke t = %.1lf mm"_cp,
                        L, p.h, p.b_fo, b_f, p.t_w);
      else
        Print_List_Text(list, "h = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm"_cp, p.h, p.b_fo, b_f,
                        p.t_w);
    } else if (long_form) {
      Print_List_Text(list, "%sProfilhöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, L, p.h, p.t_w);
      Print_List_Text(list,
                      "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), Flanschdicke t╬\\f╬r = %.1lf mm"_cp,
                      L, p.b_fo, b_f, p.t_fo);
    } else {
      Print_List_Text(list, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm"_cp,
                      p.h, p.t_w, p.b_fo, b_f, p.t_fo);
    }
  } else if (c == Profile_Class_Box) {
    const bool same_widths = Equal(p.b_fo, p.b_fu);
    const bool same_rest = Equal(p.t_fo, p.t_fu) && Equal(p.b_uo, p.b_uu);
    if (long_form) {
      Print_List_Text(list, "%sGesamthöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm, "_cp, L, p.h, p.t_w);
      if (same_widths)
        Print_List_Text(list, "Flanschbreite b╬\\f╬r = %.1lf mm"_cp, p.b_fo);
      else
        Print_List_Text(list, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, p.b_fo, p.b_fu);
      Print_List_Text(list, "\n%s", L);
      if (same_rest)
        Print_List_Text(list, "Überstand b╬\\ü╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm"_cp, p.b_uo, p.t_fo);
      else
        Print_List_Text(list, "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, Überstande b╬\\üo╬r = %.1lf mm, "
                              "b╬\\üu╬r = %.1lf mm"_cp,
                        p.t_fo, p.t_fu, p.b_uo, p.b_uu);
    } else {
      Print_List_Text(list, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), "_cp, p.h, p.t_w);
      if (same_widths)
        Print_List_Text(list, "b╬\\f╬r = %.1lf mm"_cp, p.b_fo);
      else
        Print_List_Text(list, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"_cp, p.b_fo, p.b_fu);
      if (same_rest) {
        Print_List_Text(list, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"_cp, p.b_uo, p.t_fo);
      } else {
        Print_List_Text(list, "\n%s", L);
        Print_List_Text(list, "b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"_cp,
                        p.b_uo, p.t_fo, p.b_uu, p.t_fu);
      }
    }
  } else if (c == Profile_Class_Trapezoid) {
    if (Equal(p.t_fo, p.t_w)) {
      if (long_form)
        Print_List_Text(list,
                        "%sProfilhöhe h = %.1lf mm, Flanschbreite b╬\\f╬r = %.1lf mm, Profildicke t = %.1lf mm, "
                        "Fußbreite b = %.1lf mm"_cp,
                        L, p.h, p.b_fo, p.t_w, p.b_fu);
      else
        Print_List_Text(list, "h = %.1lf mm, b╬\\f╬r = %.1lf mm, t = %.1lf mm, b = %.1lf mm"_cp, p.h, p.b_fo, p.t_w,
                        p.b_fu);
    } else if (long_form) {
      Print_List_Text(list, "%sProfilhöhe h = %.1lf mm, Stegdicke t╬\\w╬r = %.1lf mm\n"_cp, L, p.h, p.t_w);
      Print_List_Text(list, "%sFlanschbreite b╬\\f╬r = %.1lf mm, Flanschdicke t╬\\f╬r = %.1lf mm, Fußbreite b = %.1lf mm"_cp,
                      L, p.b_fo, p.t_fo, p.b_fu);
    } else {
      Print_List_Text(list, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm, b = %.1lf mm"_cp,
                      p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu);
    }
  }
}

// ", gewalzt" with the radii that count; with_r2 false leaves r_2 out (channels).
// Answers whether both radii were printed.
bool Print_Rolled(const Steel_Profile_Rec& p, FILE* list, bool with_r2) {
  const bool r = Counts(p.r), r2 = with_r2 && Counts(p.r_2);
  Print_List_Text(list, ", gewalzt");
  if (r || r2) Print_List_Text(list, " mit");
  if (r) Print_List_Text(list, " r = %.1lf mm", p.r);
  if (r && r2) Print_List_Text(list, ",");
  if (r2) Print_List_Text(list, " r╬\\2╬r = %.1lf mm"_cp, p.r_2);
  return r && r2;
}

// The welds of a double-T: one text for both flanges or each flange on its own.
void Print_Double_T_Welds(const Steel_Profile_Rec& p, FILE* list, bool summary) {
  const char* butt = summary ? "durchgeschweißt (DHV-Naht)"_cp : "durchgeschweißt"_cp;
  if ((p.butt_weld_o != 0) == (p.butt_weld_u != 0) && Equal(p.a_o, p.a_u)) {
    if (summary) Print_List_Text(list, ", ");
    if (p.butt_weld_o)
      Print_List_Text(list, "%s", butt);
    else if (summary)
      Print_List_Text(list, "Kehlnahtdicke a = %.1lf mm", p.a_o);
    else
      Print_List_Text(list, "Kehlnaht a = %.1lf mm", p.a_o);
    return;
  }
  if (summary) Print_List_Text(list, ": ");
  if (p.butt_weld_o)
    Print_List_Text(list, "oben %s", butt);
  else
    Print_List_Text(list, "oben Kehlnaht a╬\\o╬r = %.1lf mm"_cp, p.a_o);
  Print_List_Text(list, ", ");
  if (p.butt_weld_u)
    Print_List_Text(list, "unten %s", butt);
  else
    Print_List_Text(list, "unten Kehlnaht a╬\\u╬r = %.1lf mm"_cp, p.a_u);
}

void Print_Manufacturing(const Steel_Profile_Rec& p, FILE* list) {
  const int c = p.profile_class;
  const bool throat = Counts(p.a_o) || Counts(p.a_u);
  if (c == Profile_Class_Angle || c == Profile_Class_Z || Is_T(c) || Is_Channel(c)) {
    if (p.rolled)
      Print_Rolled(p, list, !Is_Channel(c));
    else if (Is_T(c) && !p.butt_weld_o)
      Print_List_Text(list, ", Kehlnaht a = %.1lf mm", p.a_o);
    else
      Print_List_Text(list, ", durchgeschweißt"_cp);
  } else if (Is_Double_T_Profile_Class(c)) {
    if (p.rolled) {
      if (Counts(p.r)) Print_List_Text(list, ", gewalzt mit r = %.1lf mm", p.r);
    } else if (throat) {
      const bool same = Equal(p.b_fo, p.b_fu) && Equal(p.t_fo, p.t_fu);
      if (same)
        Print_List_Text(list, "\n%s", Line_Prefix);
      else
        Print_List_Text(list, ", ");
      Print_Double_T_Welds(p, list, false);
    }
  } else if (c == Profile_Class_Rectangular_Hollow) {
    bool both = false;
    if (p.rolled)
      both = Print_Rolled(p, list, true);
    else
      Print_List_Text(list, ", durchgeschweißt"_cp);
    if (both)
      Print_List_Text(list, "\n%s", Line_Prefix);
    else
      Print_List_Text(list, ", ");
    Print_List_Text(list, "%sgefertigt", p.hot_finished ? "warm" : "kalt");
  } else if (c == Profile_Class_Tube) {
    Print_List_Text(list, ", %sgefertigt", p.hot_finished ? "warm" : "kalt");
  }
}

void Print_Summary(const Steel_Profile_Rec& p, FILE* list) {
  const int c = p.profile_class;
  const bool double_t = Is_Double_T_Profile_Class(c);
  if (!(c == Profile_Class_Angle || double_t || Is_Channel(c) || Is_T(c) || c == Profile_Class_Z ||
        c == Profile_Class_Box))
    return;
  const bool throat = Counts(p.a_o) || Counts(p.a_u);
  if (p.rolled) {
    const bool r = Counts(p.r), r2 = Counts(p.r_2);
    if (!r && !r2) return;
    Print_List_Text(list, "%sgewalztes Profil, Ausrundungsradi%s", Line_Prefix, r && r2 ? "en" : "us");
    if (r) Print_List_Text(list, " r = %.1lf mm", p.r);
    if (r && r2) Print_List_Text(list, ",");
    if (r2) Print_List_Text(list, " r╬\\2╬r = %.1lf mm"_cp, p.r_2);
    Print_List_Text(list, "\n");
    return;
  }
  if (!throat) return;
  Print_List_Text(list, "%sgeschweißtes Profil"_cp, Line_Prefix);
  if (double_t) {
    Print_Double_T_Welds(p, list, true);
  } else if (Is_T(c) || c == Profile_Class_Z) {
    if (p.butt_weld_o)
      Print_List_Text(list, ", durchgeschweißt (DHV-Naht)"_cp);
    else
      Print_List_Text(list, ", Kehlnahtdicke a = %.1lf mm", p.a_o);
  } else {
    Print_List_Text(list, " (durchgeschweißt)"_cp);
  }
  Print_List_Text(list, "\n");
}

void Print_Long_Values(const Steel_Profile_Rec& p, FILE* list) {
  const char* L = Line_Prefix;
  const int c = p.profile_class;
  const bool same_c = Equal(p.c_fo, p.c_fu);
  if (c == Profile_Class_Trapezoid) {
    Print_List_Text(list, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"_cp, L,
                    p.d_w, p.c_fo);
  } else if (c == Profile_Class_Box) {
    Print_List_Text(list, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, "_cp, L, p.d_w);
    if (same_c)
      Print_List_Text(list, "lichte Flanschbreite c╬\\f╬r = %.1lf mm"_cp, p.c_fo);
    else
      Print_List_Text(list, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp, p.c_fo, p.c_fu);
    Print_List_Text(list, "\n");
  } else if (c == Profile_Class_Rectangular_Hollow) {
    Print_List_Text(list, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, L, p.d_w);
    if (same_c)
      Print_List_Text(list, "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm"_cp, p.c_fo);
    else
      Print_List_Text(list, "Flanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"_cp,
                      p.c_fo, p.c_fu);
    Print_List_Text(list, "\n");
  } else if (c != Profile_Class_Flat_Bar && c != Profile_Class_Round_Bar && c != Profile_Class_Tube) {
    Print_List_Text(list, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"_cp, L, p.d_w);
    if (same_c)
      Print_List_Text(list, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"_cp, L, p.c_fo);
    else
      Print_List_Text(list,
                      "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf "
                      "mm\n"_cp,
                      L, p.c_fo, p.c_fu);
  }
  if (c == Profile_Class_Angle || Is_Channel(c))
    Print_List_Text(list, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"_cp, L, p.y_s,
                    p.z_s);
  else
    Print_List_Text(list, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"_cp, L, p.z_s);
  if (std::fabs(p.y_M) > 0.01 || std::fabs(p.z_M) > 0.01)
    Print_List_Text(list, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n"_cp,
                    L, p.y_M, p.z_M);
  Print_List_Text(list, "%sQuerschnittsfläche A = %.2lf cm²"_cp, L, p.A * 0.01);
  if (p.U > 0.1) Print_List_Text(list, ", Umfang U = %.2lf cm", p.U * 0.1);
  Print_List_Text(list, "\n");
  Print_List_Text(list, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, L,
                  p.I_y * 1e-4, p.I_z * 1e-4);
  if (std::fabs(p.I_yz) > 0.01) Print_List_Text(list, ", I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p.I_yz * 1e-4);
  if (std::fabs(p.alpha_principal) > 0.01) {
    const double d = p.I_y - p.I_z;
    const double phi = d != 0.0 ? std::atan(-2.0 * p.I_yz / d) : (p.I_yz > 0.0 ? -M_PI / 2.0 : M_PI / 2.0);
    const double I_m = (p.I_y + p.I_z) / 2.0, I_d = std::cos(phi) * d / 2.0 - std::sin(phi) * p.I_yz;
    Print_List_Text(list, "\n%s", L);
    Print_List_Text(list, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r"_cp,
                    (I_m + I_d) * 1e-4, (I_m - I_d) * 1e-4);
    Print_List_Text(list, ", Hauptachsendrehwinkel ║ = %.2lf°"_cp, p.alpha_principal);
  }
  Print_List_Text(list, "\n");
  if (p.W_pl_y > 1.0 || p.W_pl_z > 1.0)
    Print_List_Text(list, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n"_cp, L,
                    p.W_pl_y * 1e-3, p.W_pl_z * 1e-3);
  Print_List_Text(list, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n"_cp, L, p.A_vy * 0.01,
                  p.A_vz * 0.01);
  if (p.I_T * 1e-4 > 0.001) Print_List_Text(list, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"_cp, L, p.I_T * 1e-4);
  if (p.I_w * 1e-6 > 0.001) Print_List_Text(list, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n"_cp, L, p.I_w * 1e-6);
}

void Print_Short_Values(const Steel_Profile_Rec& p, FILE* list) {
  Print_List_Text(list, "%s", Line_Prefix);
  int items = 0;
  auto next = [&]() {
    if (items == 4)
      Print_List_Text(list, "\n%s", Line_Prefix);
    else if (items > 0)
      Print_List_Text(list, ", ");
    ++items;
  };
  next();
  Print_List_Text(list, "A = %.2lf cm²"_cp, p.A * 0.01);
  next();
  Print_List_Text(list, "I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, p.I_y * 1e-4, p.I_z * 1e-4);
  if (std::fabs(p.I_yz) > 0.01) {
    next();
    Print_List_Text(list, "I╬\\yz╬r = %.2lf cm╬/4╬r"_cp, p.I_yz * 1e-4);
  }
  if (std::fabs(p.alpha_principal) > 0.01) {
    next();
    Print_List_Text(list, "║ = %.2lf°"_cp, p.alpha_principal);
  }
  if (p.I_T * 1e-4 > 0.001) {
    next();
    Print_List_Text(list, "I╬\\T╬r = %.2lf cm╬/4╬r"_cp, p.I_T * 1e-4);
  }
  if (std::fabs(p.y_s) > 0.01) {
    next();
    Print_List_Text(list, "y╬\\s╬r = %.1lf mm"_cp, p.y_s);
  }
  if (std::fabs(p.z_s) > 0.01) {
    next();
    Print_List_Text(list, "z╬\\s╬r = %.1lf mm"_cp, p.z_s);
  }
  if (std::fabs(p.y_M) > 0.01 || std::fabs(p.z_M) > 0.01) {
    next();
    Print_List_Text(list, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"_cp, p.y_M, p.z_M);
  }
  Print_List_Text(list, "\n");
}

void Print_Material(Steel_Profile_Rec* p, FILE* list, int values, int options) {
  if (options & 1) Print_Material_Rec(&p->material, list, options & 6, values, "");
}

}  // namespace

int Print_Profile_Parameters(Steel_Profile_Rec* profile, FILE* list, int long_form, int values, int options) {
  if (!profile || !list) return 0;
  Steel_Profile_Rec& p = *profile;
  const int c = p.profile_class;
  if (p.source == Profile_Source_Imported) {
    Print_Material(profile, list, values, options);
    return 0;
  }
  if (p.source == Profile_Source_Library) {
    char name[Profile_Name_Size + 1];
    std::snprintf(name, sizeof name, "%s", p.name);
    Trim_Blanks(name);
    Print_List_Text(list, "%sProfil  %s", Line_Prefix, name);
    if (!values) {
      if (options & 1) {
        Print_List_Text(list, ", ");
        Print_Material(profile, list, values, options);
      } else {
        Print_List_Text(list, "\n");
      }
      return 0;
    }
    Print_List_Text(list, "\n");
  } else {
    char name[16] = "";
    if (c >= 0 && c < Profile_Class_Count) std::snprintf(name, sizeof name, "%s", Profile_Class_Name_Table[c]);
    Trim_Blanks(name);
    Print_List_Text(list, "%sProfilparameter (%s):\n", Line_Prefix, name);
  }

  const double indent = Get_List_Left_Indent();
  Set_List_Left_Indent(indent + 0.3);
  if (c <= Profile_Class_Default || c >= Profile_Class_Count) {
    Print_List_Text(list, "%s╬HProfil nicht möglich %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    Set_List_Left_Indent(indent);
    return 0;
  }
  Print_Dimensions(p, list, long_form != 0);
  Print_Manufacturing(p, list);
  const bool material_follows = c == Profile_Class_Flat_Bar && !long_form && (options & 1) && !values;
  Print_List_Text(list, material_follows ? ", " : "\n");
  if (long_form) Print_Summary(p, list);
  if (values) {
    Set_Calc_Plastic_Moduli(1);
    Validate_Steel_Profile(profile, nullptr, 0, "");
    Set_Calc_Plastic_Moduli(0);
    if (long_form)
      Print_Long_Values(p, list);
    else
      Print_Short_Values(p, list);
  }
  Print_Material(profile, list, values, options);
  Set_List_Left_Indent(indent);
  return 0;
}
