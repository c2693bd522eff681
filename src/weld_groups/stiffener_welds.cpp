// The welds and plates of triangular ribs and compression stiffeners.
#include "weld_groups/stiffener_welds.h"

#include <algorithm>
#include <cmath>

#include "components/component_records.h"
#include "components/component_support.h"
#include "components/plate_component.h"
#include "components/weld_component.h"
#include "elements/partial_factors.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "profiles/plate_classification.h"

namespace {

// The check of a design value against its resistance: "F_Ed … ≤ F_Rd … ⇒ U = … ≤ 1" with its
// mark, only when both are given; a ratio within the tolerance counts as 1. The larger U goes
// to u_max.
void Utilisation_Line(FILE* list, double E, double R, bool per_length, double* u_max) {
  if (!(E > 0.001 && R > 0.001)) return;
  const double U = Tolerated_Utilisation(E / R);
  if (U > *u_max) *u_max = U;
  if (!list) return;
  Print_List_Text(list,
                  per_length ? "%sF╬\\Ed╬r = %.2lf kN/m  %s  F╬\\Rd╬r = %.2lf kN/m  ê  U = %.3lf  %s  1  %s\n"_cp
                             : "%sF╬\\Ed╬r = %.2lf kN  %s  F╬\\Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp,
                  Line_Prefix, E * 0.001, Get_Check_Relation(E, R), R * 0.001, U, Get_Utilisation_Relation(U),
                  Get_Utilisation_Mark(U));
}

enum class Plate_Load { Tension, Compression, Shear };

// A plate t × b under tension, compression (class k, class 4 with the full width as effective
// width) or shear, by component 9. 1 for invalid input or a failed computation; *F_Rd in N.
int Plate_Resistance(Plate_Load load, double t, double b, const Material_Rec* material, int k, double gamma_M0,
                     double gamma_M2, FILE* list, int level, double* F_Rd) {
  *F_Rd = 0.0;
  Gk9_Rec rec;
  Gk9_Init(&rec);
  rec.genormt = 0;
  rec.gamma_M0 = gamma_M0;
  rec.gamma_M2 = gamma_M2;
  rec.t = t;
  rec.b = b;
  Copy_Material_Rec(material, &rec.material);
  if (load == Plate_Load::Tension) {
    rec.with_tension = 1;
    rec.b_net = b;
  } else if (load == Plate_Load::Compression) {
    rec.with_compression = 1;
    rec.section_class = k;
    if (k == 4) rec.b_eff = b;
  } else {
    rec.with_shear = 1;
  }
  if (Gk9_Check(&rec, list, 0, 0)) return 1;
  if (Gk9_Compute(&rec, list, level)) return 1;
  *F_Rd = load == Plate_Load::Tension ? rec.N_t_Rd : load == Plate_Load::Compression ? rec.N_c_Rd : rec.V_Rd;
  return 0;
}

// The weld (standard geometry of the kind, throat a, no length: results per unit length) and
// the two parts it joins.
void Fill_Weld_And_Plates(Weld_Geometry_Rec* weld, Plate_Rec* plate_1, Plate_Rec* plate_2, int weld_kind, double a,
                          double t_1, const Material_Rec* material_1, double t_2, const Material_Rec* material_2) {
  Set_Weld_Geometry_Standard(weld);
  weld->kind = weld_kind;
  weld->a = a;
  weld->l_w = 0.0;
  if (weld_kind == 2) weld->full_penetration = 1;
  Copy_Material_Rec(material_1, &plate_1->material);
  plate_1->t = t_1;
  Copy_Material_Rec(material_2, &plate_2->material);
  plate_2->t = t_2;
}

// The resistance of one weld per unit length (N/m) by component 19. two_sided_rules: the weld
// is one of a pair on both faces, whose detailing rules apply; the resistance stays that of one.
int Weld_Resistance(int weld_kind, double a, double t_1, const Material_Rec* material_1, double t_2,
                    const Material_Rec* material_2, double gamma_M2, bool two_sided_rules, FILE* list, int level,
                    bool nachweis_heading, double* F_w_Rd) {
  *F_w_Rd = 0.0;
  Gk19_Rec rec;
  Gk19_Init(&rec);
  rec.genormt = 0;
  rec.gamma_M2 = gamma_M2;
  rec.directional = 0;
  Fill_Weld_And_Plates(&rec.weld, &rec.plate_1, &rec.plate_2, weld_kind, a, t_1, material_1, t_2, material_2);
  rec.one_sided = two_sided_rules ? 0 : 1;
  if (Gk19_Check(&rec, list, 0, 0)) return 1;
  // Forces are given per weld: the resistance is that of one weld.
  rec.one_sided = 1;
  Gk_Indent indent(list, false);
  if (list && nachweis_heading) {
    Print_List_Text(list, "%s╬HNachweis\n"_cp, Line_Prefix);
    indent.Raise();
  }
  if (Gk19_Compute(&rec, list, level)) return 1;
  *F_w_Rd = rec.F_w_Rd;
  return 0;
}

// The force per unit length across a fillet weld of the standard geometry (opening 90°) meets
// the throat plane at half the opening angle: F_σ⊥ = F·sin(θ/2), F_τ⊥ = F·cos(θ/2).
void Split_Across_Fillet(double F_across, double* F_sigma, double* F_tau_s) {
  Weld_Geometry_Rec weld;
  Set_Weld_Geometry_Standard(&weld);
  const double phi = 0.5 * weld.theta * 0.017453292519943295;
  *F_sigma = F_across * std::sin(phi);
  *F_tau_s = F_across * std::cos(phi);
}

// One weld by the directional method under forces per unit length of that weld (N/m): across
// its axis F_across, along it F_along. Across a fillet weld the force splits on the throat into
// σ⊥ and τ⊥; a butt weld welded through takes it whole as σ⊥. 1 when the connection reports
// invalid input or a failure.
int Directional_Weld(int weld_kind, int sides, double a, double t_1, const Material_Rec* material_1, double t_2,
                     const Material_Rec* material_2, double gamma_M2, double F_across, double F_along, FILE* list,
                     int level, double* u_max) {
  Partial_Factor_Rec factors;
  Init_Partial_Factor_Rec(&factors);
  factors.gamma_M2 = gamma_M2;
  Weld_Connection_Rec conn;
  Init_Weld_Connection_Rec(&conn);
  Fill_Weld_And_Plates(&conn.geometry, &conn.plate_1, &conn.plate_2, weld_kind, a, t_1, material_1, t_2, material_2);
  conn.sides = sides;
  conn.options = Weld_Opt_Directional;
  conn.verify = 1;
  conn.load_kind = Weld_Load_Weld_Forces;
  if (weld_kind == 2) {
    conn.F_sigma_s = F_across;
    conn.F_tau_s = 0.0;
  } else {
    Split_Across_Fillet(F_across, &conn.F_sigma_s, &conn.F_tau_s);
  }
  conn.F_tau_p = F_along;
  conn.partial_factors = &factors;
  const int failed = Verify_Weld_Connection(&conn, list, level, 0, "");
  if (!failed && conn.U_max > *u_max) *u_max = conn.U_max;
  return failed ? 1 : 0;
}

// "%s" + "╬_" + heading + tail (":  " at detail 0, a line end otherwise).
void Heading(FILE* list, int detail, const char* text, const char* side) {
  if (!list) return;
  Print_List_Text(list, "%s", Line_Prefix);
  if (detail >= 1) Print_List_Text(list, "╬_"_cp);
  Print_List_Text(list, "%s%s", text, side);
  Print_List_Text(list, detail >= 1 ? "\n" : ":  ");
}

// A weld on the plate's force path without a throat: the force it must pass has nowhere to
// go, so its check fails under its own heading.
void Missing_Weld(FILE* list, int detail, const char* text, const char* side) {
  Heading(list, detail, text, side);
  Gk_Indent indent(list && detail >= 2 ? list : nullptr);
  Print_Zero_Throat_Line(list);
}

// One triangular rib under check: its dimensions, the forces of one rib, the list it writes to
// and the largest utilisation found so far.
struct Rib_Work {
  const Steel_Profile_Rec& p;
  const Plate_Rec& plate;
  int kind, method, n;
  double r_st, a_F, a_S, m, gamma_M0, gamma_M2;
  FILE* list;
  int detail;
  bool full, brief;
  // Geometry.
  bool no_snip = false, two_sided = false;
  double b_st = 0.0, l_st = 0.0, t_R = 0.0, b_R = 0.0, r_R = 0.0, l_R = 0.0, b_1 = 0.0, l_1 = 0.0, e_F = 0.0,
         e_H = 0.0;
  // Forces of one rib; w_c the share the welds carry beside the contact.
  double F_R = 0.0, H = 0.0, share = 0.0, w_c = 0.0;
  bool reduced = false, any_weld = false;
  const char* index = "c";
  // The rib's section class under compression (0 in tension).
  int k = 0;
  double U_max = 0.0;
};

// The rib's dimensions: its width and length (the flange outstand and the clear web height
// where none is given), its corner snip, the lengths of its welds and its lever arms. false
// when the rib leaves no room for its welds or its lever arm.
bool Measure_Rib(Rib_Work* w) {
  const Steel_Profile_Rec& p = w->p;
  const double t_f = p.t_fo + p.t_fu;
  w->no_snip = w->r_st < -0.001;
  w->b_st = w->plate.b, w->l_st = w->plate.l, w->t_R = w->plate.t;
  w->b_R = w->b_st >= 0.1 ? w->b_st : std::max(0.0, (std::min(p.b_fo, p.b_fu) - p.t_w) / 2.0);
  w->r_R = w->r_st > 0.001 ? w->r_st : w->no_snip ? 0.0 : p.rolled ? 1.5 * p.r : 2.121320343559643 * p.a_u;
  w->l_R = w->l_st >= 0.1 ? w->l_st : p.h - t_f;
  w->b_1 = w->no_snip ? w->b_R : w->b_R - w->r_R;
  w->two_sided = w->l_R > 0.001 && w->l_R < p.h - 0.001 - t_f;
  w->l_1 = w->two_sided ? w->l_R - w->r_R : w->l_R - 2.0 * w->r_R;
  w->e_F = w->b_R - 0.5 * w->b_1;
  w->e_H = w->two_sided ? w->l_R - w->l_1 / 3.0 : w->l_R;
  return !(w->b_1 < 0.001 || w->l_1 < 0.001 || w->e_H < 0.001);
}

// The force of one rib and its pull H on the web; only the flange outside the web and its root
// radii reaches a rib of a rolled profile, the rest goes to the web.
void Share_Rib_Force(Rib_Work* w, double F) {
  const Steel_Profile_Rec& p = w->p;
  w->F_R = F / w->n;
  if (p.rolled && p.b_fu > 0.001) w->F_R *= (p.b_fu - p.t_w - 2.0 * p.r) / p.b_fu;
  w->H = w->e_F * w->F_R / w->e_H;
  w->share = std::max(0.0, F - w->n * w->F_R);
  w->w_c = w->kind == 0 ? 1.0 - w->m : 0.0;
  w->reduced = w->w_c > 0.001 && w->w_c < 0.999;
  w->index = w->kind == 1 ? "t" : w->kind == 2 ? "d" : "c";
  w->any_weld = w->a_F > 0.1 || w->a_S > 0.1;
}

// The full list's head: the weld method, then "Abmessungen, Hebelarme, Kräfte" with the rib's
// dimensions, under the raised head indent.
void Print_Rib_Dimensions(const Rib_Work& w, Gk_Indent* head) {
  FILE* const list = w.list;
  if (w.any_weld)
    Print_List_Text(list, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, Line_Prefix,
                    w.method == 1 ? "richtungsbezogenen" : "vereinfachten");
  Print_List_Text(list, "%s", Line_Prefix);
  Print_List_Text(list, "╬_"_cp);
  Print_List_Text(list, "Abmessungen, Hebelarme, ");
  Print_List_Text(list, "Kräfte"_cp);
  if (w.n >= 2) Print_List_Text(list, " je Rippe");
  Print_List_Text(list, "\n");
  head->Raise();
  Print_List_Text(list, "%s", Line_Prefix);
  if (w.b_st < 0.1)
    Print_List_Text(list, "b╬\\R╬r = %.1lf mm (maximale Breite),  "_cp, w.b_R);
  else
    Print_List_Text(list, "b╬\\R╬r = b╬\\st╬r = %.1lf mm,  "_cp, w.b_R);
  Print_List_Text(list, "b╬\\1╬r = b╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, w.b_1);
  Print_List_Text(list, "e╬\\F╬r = b╬\\R╬r-0.5%sb╬\\1╬r = %.1lf mm"_cp, Mult_Dot_Markup, w.e_F);
  if (w.r_st > 0.001)
    Print_List_Text(list, "  mit  r╬\\R╬r = r╬\\st╬r = %.1lf mm"_cp, w.r_R);
  else
    Print_List_Text(list, "  mit  r╬\\R╬r = %.1lf mm"_cp, w.r_R);
  Print_List_Text(list, "\n");
  if (w.two_sided) {
    Print_List_Text(list, "%szweiseitiger Rippenanschluss:\n", Line_Prefix);
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, w.l_R);
    Print_List_Text(list, "l╬\\1╬r = l╬\\R╬r-r╬\\R╬r = %.1lf mm,  "_cp, w.l_1);
    Print_List_Text(list, "e╬\\H╬r = l╬\\R╬r-l╬\\1╬r/3 = %.1lf mm,  "_cp, w.e_H);
  } else {
    Print_List_Text(list, "%sdreiseitiger Rippenanschluss:\n", Line_Prefix);
    Print_List_Text(list, "%s", Line_Prefix);
    if (w.l_st >= 0.1)
      Print_List_Text(list, "l╬\\R╬r = l╬\\st╬r = %.1lf mm,  "_cp, w.l_R);
    else
      Print_List_Text(list, "l╬\\R╬r = h-2%st╬\\f╬r = %.1lf mm,  "_cp, Mult_Dot_Markup, w.l_R);
    Print_List_Text(list, "l╬\\1╬r = l╬\\R╬r-2%sr╬\\R╬r = %.1lf mm,  "_cp, Mult_Dot_Markup, w.l_1);
    Print_List_Text(list, "e╬\\H╬r = l╬\\R╬r = %.1lf mm,  "_cp, w.e_H);
  }
  Print_List_Text(list, "t╬\\R╬r = %.1lf mm"_cp, w.t_R);
  Print_List_Text(list, "\n");
}

// The force of one rib and its pull H, and the web's share where it is asked for and left.
void Print_Rib_Forces(const Rib_Work& w, bool with_web_share) {
  FILE* const list = w.list;
  Print_List_Text(list, "%sF = ", Line_Prefix);
  if (w.n >= 2) Print_List_Text(list, "%.1lf%s", 1.0 / w.n, Mult_Dot_Markup);
  Print_List_Text(list, "F╬\\%s,Ed╬r"_cp, w.index);
  if (w.p.rolled) Print_List_Text(list, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, Mult_Dot_Markup, Mult_Dot_Markup);
  Print_List_Text(list, " = %.2lf kN", w.F_R * 0.001);
  Print_List_Text(list, ",  H = F %s e╬\\F╬r/e╬\\H╬r = %.2lf kN"_cp, Mult_Dot_Markup, w.H * 0.001);
  Print_List_Text(list, "\n");
  if (with_web_share && w.share > 0.1)
    Print_List_Text(list, "%sSteglastanteil F╬\\%s,Ed╬r - %d%sF = %.2lf kN\n"_cp, Line_Prefix, w.index, w.n,
                    Mult_Dot_Markup, w.share * 0.001);
}

// A rib under compression is classified (a class 4 rib noted); the flange weld's leg must
// leave room to weld round the rib's end. 1 when the classification failed.
int Classify_Rib(Rib_Work* w) {
  const Steel_Profile_Rec& p = w->p;
  FILE* const list = w->list;
  if (w->kind != 1) {
    const double b_c = w->two_sided ? std::min(w->b_R, w->l_R) : w->b_R;
    if (Classify_Stiffeners(b_c, w->t_R, &w->plate.material, w->F_R, w->gamma_M0, list, w->detail)) return 1;
    w->k = Classify_Plate_Under_Force(1, b_c, w->t_R, &w->plate.material, w->F_R, w->gamma_M0, nullptr, 0);
    if (w->k > 3 && list)
      Print_List_Text(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", Line_Prefix, Get_Failure_Mark());
  }
  if (list) {
    const double c_max = std::max(0.0, (std::min(p.b_fo, p.b_fu) - p.t_w) / 2.0) - std::sqrt(2.0) * w->a_F;
    if (w->r_st > 0.001 && (w->b_st < 0.1 || w->b_R > c_max + 0.001))
      Print_List_Text(list, "%sHinweis: b╬\\R╬r > %.1lf mm  ê  Umschweißung nicht möglich, auf Korrosionsschutz achten %s\n"_cp,
                      Line_Prefix, c_max, Get_Warning_Mark());
  }
  return 0;
}

// The rib's cross-sections as plates: at the flange under the resultant of F and H, at the web
// of a two-sided rib likewise, of a three-sided rib in shear under F. 1 when a plate check
// failed.
int Check_Rib_Cross_Sections(Rib_Work* w, const char* flange_side, const char* web_side) {
  FILE* const list = w->list;
  const int level = std::max(w->detail, 1) - 1;
  FILE* derivation = list && w->detail >= 1 ? list : nullptr;
  const Plate_Load load = w->kind == 1 ? Plate_Load::Tension : Plate_Load::Compression;
  const double F_R = w->F_R, H = w->H;
  int result = 0;
  {
    Heading(list, w->detail, "Querschnitt", flange_side);
    Gk_Indent indent(w->full ? list : nullptr);
    double F_Rd = 0.0;
    if (Plate_Resistance(load, w->t_R, w->b_1, &w->plate.material, w->k, w->gamma_M0, w->gamma_M2, derivation, level,
                         &F_Rd)) {
      result = 1;
    } else {
      const double F_Ed = std::sqrt(F_R * F_R + 3.0 * H * H);
      if (w->full || w->brief)
        Print_List_Text(list, "%sBemessungsgröße:  F╬\\Ed╬r = (F² + 3%sH²)╬/1/2╬r = %.2lf kN\n"_cp, Line_Prefix,
                        Mult_Dot_Markup, F_Ed * 0.001);
      Utilisation_Line(list, F_Ed, F_Rd, false, &w->U_max);
    }
  }
  {
    Heading(list, w->detail, "Querschnitt", web_side);
    Gk_Indent indent(w->full ? list : nullptr);
    double F_Rd = 0.0;
    const Plate_Load web_load = w->two_sided ? load : Plate_Load::Shear;
    if (Plate_Resistance(web_load, w->t_R, w->l_1, &w->plate.material, w->k, w->gamma_M0, w->gamma_M2, derivation,
                         level, &F_Rd)) {
      result = 1;
    } else {
      const double F_Ed = w->two_sided ? std::sqrt(3.0 * F_R * F_R + H * H) : F_R;
      if (w->full || w->brief) {
        if (w->two_sided)
          Print_List_Text(list, "%sBemessungsgröße:  F╬\\Ed╬r = (H² + 3%sF²)╬/1/2╬r = %.2lf kN\n"_cp, Line_Prefix,
                          Mult_Dot_Markup, F_Ed * 0.001);
        else
          Print_List_Text(list, "%sBemessungsgröße:  F╬\\Ed╬r = F = %.2lf kN\n"_cp, Line_Prefix, F_Ed * 0.001);
      }
      Utilisation_Line(list, F_Ed, F_Rd, false, &w->U_max);
    }
  }
  return result;
}

// One of the rib's two welds: its throat, the part it joins the rib to, its heading's side.
struct Rib_Weld {
  bool present;
  double a, t_2;
  const char* side;
  bool at_flange;
};

// The part of the weld forces the contact leaves to the welds, with its line.
void Leave_Contact_Share(const Rib_Work& w, double* F_1, double* F_2) {
  if (!w.reduced) return;
  if (w.list) Print_List_Text(w.list, "%s%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, Line_Prefix, 100.0 * w.m);
  *F_1 *= w.w_c;
  if (F_2) *F_2 *= w.w_c;
}

// A rib's weld by the simplified method: the resultant of F and H (at the web of a three-sided
// rib F alone) per unit length of the two welds against one weld's resistance. 1 when the
// resistance could not be found.
int Check_Simplified_Rib_Weld(Rib_Work* w, const Rib_Weld& weld, double length, const char* length_name) {
  FILE* const list = w->list;
  const int level = std::max(w->detail, 1) - 1;
  FILE* derivation = list && w->detail >= 1 ? list : nullptr;
  double F_Rd = 0.0;
  if (Weld_Resistance(0, weld.a, w->t_R, &w->plate.material, weld.t_2, &w->p.material, w->gamma_M2, false, derivation,
                      level, w->full, &F_Rd))
    return 1;
  const bool resultant = weld.at_flange || w->two_sided;
  double F_Ed = 1000.0 * (resultant ? std::hypot(w->F_R, w->H) : w->F_R) / (2.0 * length);
  if (w->full || w->brief) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (resultant)
      Print_List_Text(list, "Bemessungsgröße:  F╬\\Ed╬r = (F² + H²)╬/1/2╬r / (2%s%s) = %.2lf kN/m"_cp, Mult_Dot_Markup,
                      length_name, F_Ed * 0.001);
    else
      Print_List_Text(list, "Bemessungsgröße:  F╬\\Ed╬r = F / (2%s%s) = %.2lf kN/m"_cp, Mult_Dot_Markup, length_name,
                      F_Ed * 0.001);
    if (w->brief) Print_List_Text(list, ",  %s = %.1lf mm", length_name, length);
    Print_List_Text(list, "\n");
  }
  Leave_Contact_Share(*w, &F_Ed, nullptr);
  Utilisation_Line(list, F_Ed, F_Rd, true, &w->U_max);
  return 0;
}

// A rib's weld by the directional method. Across the weld the force that presses the rib on
// its face, along it the other: at the flange F across and H along, at the web of a two-sided
// rib H across and F along, at the web of a three-sided rib F along alone. 1 when the
// connection reports invalid input or a failure.
int Check_Directional_Rib_Weld(Rib_Work* w, const Rib_Weld& weld, double length, const char* length_name) {
  FILE* const list = w->list;
  const int level = std::max(w->detail, 1) - 1;
  const bool across = weld.at_flange || w->two_sided;
  const double across_force = weld.at_flange ? w->F_R : w->H, along_force = weld.at_flange ? w->H : w->F_R;
  const char* across_name = weld.at_flange ? "F" : "H";
  const char* along_name = weld.at_flange ? "H" : "F";
  double F_across = across ? 1000.0 * across_force / (2.0 * length) : 0.0;
  double F_tau = 1000.0 * along_force / (2.0 * length);
  if (w->full || w->brief) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, across ? "Bemessungsgrößen:  "_cp : "Bemessungsgröße:  "_cp);
    if (across) {
      double F_sigma = 0.0, F_tau_s = 0.0;
      Split_Across_Fillet(F_across, &F_sigma, &F_tau_s);
      Print_List_Text(list, "F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r) = %s / (2%s%s%s2╬/1/2╬r) = %.2lf kN/m,  "_cp,
                      Index_Letter_S, Index_Letter_S, across_name, Mult_Dot_Markup, length_name, Mult_Dot_Markup,
                      F_sigma * 0.001);
    }
    Print_List_Text(list, "F╬\\Ed╬r(Í╬\\%s╬r) = %s / (2%s%s) = %.2lf kN/m"_cp, Index_Letter_P, along_name,
                    Mult_Dot_Markup, length_name, F_tau * 0.001);
    if (w->brief) Print_List_Text(list, ",  %s = %.1lf mm", length_name, length);
    Print_List_Text(list, "\n");
  }
  Leave_Contact_Share(*w, &F_across, &F_tau);
  return Directional_Weld(0, 1, weld.a, w->t_R, &w->plate.material, weld.t_2, &w->p.material, w->gamma_M2, F_across,
                          F_tau, list, level, &w->U_max);
}

// The rib's welds, per unit length of one weld: at the flange along b₁, at the web along l₁.
// The force enters the rib at the flange and leaves it into the web: a rib welded on one edge
// only cannot pass it on, and the missing weld fails. 1 when a weld failed its check's input.
int Check_Rib_Welds(Rib_Work* w, const char* flange_side, const char* web_side) {
  const Rib_Weld welds[] = {{w->a_F > 0.1, w->a_F, w->p.t_fu, flange_side, true},
                            {w->a_S > 0.1, w->a_S, w->p.t_w, web_side, false}};
  int result = 0;
  for (const Rib_Weld& weld : welds) {
    if (!weld.present) {
      if (w->any_weld) {
        Missing_Weld(w->list, w->detail, "Schweißnähte"_cp, weld.side);
        result = 1;
      }
      continue;
    }
    Heading(w->list, w->detail, "Schweißnähte"_cp, weld.side);
    Gk_Indent indent(w->full ? w->list : nullptr);
    if (w->full) Print_List_Text(w->list, "%sKehlnaht mit a = %.1lf mm\n", Line_Prefix, weld.a);
    const double length = weld.at_flange ? w->b_1 : w->l_1;
    const char* length_name = weld.at_flange ? "b╬\\1╬r"_cp : "l╬\\1╬r"_cp;
    const int failed = w->method != 1 ? Check_Simplified_Rib_Weld(w, weld, length, length_name)
                                      : Check_Directional_Rib_Weld(w, weld, length, length_name);
    if (failed) result = 1;
  }
  return result;
}

}  // namespace

int Verify_Triangular_Rib_Welds(const Steel_Profile_Rec* profile, int kind, int check_plate, int method, double F,
                                int ribs, const Plate_Rec* plate, double r_st, double a_F, double a_S, double m,
                                double gamma_M0, double gamma_M2, double* u_max, double* web_share, FILE* list,
                                int detail) {
  if (u_max) *u_max = 0.0;
  if (web_share) *web_share = 0.0;
  if (!profile || !plate || !std::isfinite(F) || !std::isfinite(m)) return 1;
  const bool full = list && detail >= 2, brief = list && detail == 1;
  Rib_Work w{*profile, *plate, kind, method, ribs >= 1 ? ribs : 1, r_st, a_F, a_S, m, gamma_M0, gamma_M2,
             list, detail, full, brief};
  if (!Measure_Rib(&w)) return 1;
  Share_Rib_Force(&w, F);
  if (web_share) *web_share = w.share;

  Gk_Indent head(list, false);
  if (w.full) {
    Print_Rib_Dimensions(w, &head);
  } else if (w.brief) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "╬_"_cp);
    Print_List_Text(list, "Kräfte"_cp);
    if (w.n >= 2) Print_List_Text(list, " je Rippe");
    Print_List_Text(list, "\n");
  }
  if (w.full || w.brief) Print_Rib_Forces(w, web_share != nullptr);
  if (Classify_Rib(&w)) return 1;
  head.Restore();

  const char* flange_side = kind == 3 ? " an der Stütze"_cp : " am Flansch";
  const char* web_side = kind == 3 ? " am Träger"_cp : " am Steg";
  int result = 0;
  if (check_plate && Check_Rib_Cross_Sections(&w, flange_side, web_side)) result = 1;
  if (Check_Rib_Welds(&w, flange_side, web_side)) result = 1;
  if (u_max) *u_max = w.U_max;
  return result;
}

int Verify_Compression_Stiffener_Welds(const Steel_Profile_Rec* profile, int kind, int method, double F,
                                       const Plate_Rec* plate, int butt, double a_F, double a_S, double gamma_M0,
                                       double gamma_M2, double* u_max, FILE* list, int detail) {
  double U_max = 0.0;
  if (u_max) *u_max = 0.0;
  if (!profile || !plate || !std::isfinite(F)) return 1;
  const Steel_Profile_Rec& p = *profile;
  const bool full = list && detail >= 2, brief = list && detail == 1;
  const double t_k = plate->t, b_k = plate->b >= 0.1 ? plate->b : p.b_fo, l_k = plate->l;
  const bool fillet = !butt;
  const bool reduced = p.rolled && fillet && p.b_fu > 0.001;
  const double F_w = reduced ? F * (p.b_fu - p.t_w - 2.0 * p.r) / p.b_fu : F;
  const int level = std::max(detail, 1) - 1;
  FILE* derivation = list && detail >= 1 ? list : nullptr;
  int result = 0;

  // Head and cross-section.
  Gk_Indent head(list, false);
  if (full) {
    if (a_F > 0.1 || a_S > 0.1)
      Print_List_Text(list, "%sDie Schweißnähte werden mit dem %s Verfahren nachgewiesen.\n"_cp, Line_Prefix,
                      method == 1 ? "richtungsbezogenen" : "vereinfachten");
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "╬_"_cp);
    Print_List_Text(list, "Abmessungen\n");
    {
      Gk_Indent indent(list);
      Print_List_Text(list, "%s", Line_Prefix);
      Print_List_Text(list, "t╬\\k╬r = %.1lf mm, "_cp, t_k);
      Print_List_Text(list, "b╬\\k╬r = %.1lf mm,  "_cp, b_k);
      Print_List_Text(list, "l╬\\k╬r = %.1lf mm\n"_cp, l_k);
    }
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "╬_"_cp);
    Print_List_Text(list, "Querschnitt");
    Print_List_Text(list, "\n");
    head.Raise();
  } else if (brief) {
    Heading(list, 1, "Querschnitt", "");
  } else if (list) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "Querschnitt");
    Print_List_Text(list, ":  ");
  }
  int k = 0;
  if (kind == 1) {
    k = Classify_Plate_Under_Force(1, b_k, t_k, &plate->material, F, gamma_M0, full ? list : nullptr, detail);
    if (list && detail >= 1) {
      Print_List_Text(list, "\n");
      if (k >= 4)
        Print_List_Text(list, "%sHinweis: Drucksteife in Querschnittsklasse 4 %s\n", Line_Prefix, Get_Failure_Mark());
    }
  }
  double F_Rd = 0.0;
  if (Plate_Resistance(kind == 0 ? Plate_Load::Tension : Plate_Load::Compression, t_k, b_k, &plate->material, k,
                       gamma_M0, gamma_M2, derivation, level, &F_Rd)) {
    result = 1;
  } else {
    if (full) Print_List_Text(list, "%sBemessungsgröße:  F╬\\Ed╬r = %.2lf kN\n"_cp, Line_Prefix, F * 0.001);
    Utilisation_Line(list, F, F_Rd, false, &U_max);
  }
  head.Restore();

  // The force comes in through the flange weld and goes on through the web welds: a stiffener
  // welded on one edge only cannot pass it on.
  const bool any_weld = a_F > 0.1 || a_S > 0.1;
  if (any_weld && !(a_F > 0.1)) {
    Missing_Weld(list, detail, method == 1 ? "Schweißnähte Flansch"_cp : "Schweißnaht Flansch"_cp, "");
    result = 1;
  }

  // The flange weld: each fillet weld of the pair takes half of the force.
  if (a_F > 0.1) {
    const bool directional = method == 1;
    const double F_Ed = 1000.0 * F_w / b_k * (fillet ? 0.5 : 1.0);
    const auto weld_force_line = [&](const char* format) {
      Print_List_Text(list, "%sF = ", Line_Prefix);
      Print_List_Text(list, "F╬\\t,Ed╬r"_cp);
      if (reduced) Print_List_Text(list, " %s (b╬\\f╬r-2%sr-t╬\\w╬r)/b╬\\f╬r"_cp, Mult_Dot_Markup, Mult_Dot_Markup);
      Print_List_Text(list, format, F_w * 0.001);
      Print_List_Text(list, "\n");
    };
    // The design value per weld, with the force (short) or the width (full) behind it.
    const auto design_line = [&](const char* force_format) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (directional && fillet) {
        // Across a fillet weld the force per length splits on the throat at 45°.
        double F_sigma = 0.0, F_tau_s = 0.0;
        Split_Across_Fillet(F_Ed, &F_sigma, &F_tau_s);
        Print_List_Text(list, "Bemessungsgrößen:  F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r) = "_cp, Index_Letter_S,
                        Index_Letter_S);
        Print_List_Text(list, "0.5%sF / (b╬\\z╬r%s2╬/1/2╬r) = %.2lf kN/m"_cp, Mult_Dot_Markup, Mult_Dot_Markup,
                        F_sigma * 0.001);
      } else {
        if (directional)
          Print_List_Text(list, "Bemessungsgröße:  F╬\\Ed╬r(╠╬\\%s╬r) = "_cp, Index_Letter_S);
        else
          Print_List_Text(list, "Bemessungsgröße:  F╬\\Ed╬r = "_cp);
        if (fillet) Print_List_Text(list, "0.5%s", Mult_Dot_Markup);
        Print_List_Text(list, "F / b╬\\z╬r = %.2lf kN/m"_cp, F_Ed * 0.001);
      }
      if (brief)
        Print_List_Text(list, force_format, F_w * 0.001);
      else
        Print_List_Text(list, ",  b╬\\z╬r = %.1lf mm"_cp, b_k);
      Print_List_Text(list, "\n");
    };
    Heading(list, detail, directional ? "Schweißnähte Flansch"_cp : "Schweißnaht Flansch"_cp, "");
    Gk_Indent indent(full ? list : nullptr);
    if (full) {
      if (fillet)
        Print_List_Text(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n"_cp, Line_Prefix, a_F);
      else
        Print_List_Text(list, "%sdurchgeschweißte Stumpfnaht\n"_cp, Line_Prefix);
    }
    if (!directional) {
      double F_w_Rd = 0.0;
      if (Weld_Resistance(fillet ? 0 : 2, a_F, p.t_fo, &p.material, t_k, &plate->material, gamma_M2, fillet, derivation,
                          level, full, &F_w_Rd)) {
        result = 1;
      } else {
        if (full) weld_force_line(" = %.2lf kN");
        if (full || brief) design_line(",  F = %.2lf kN");
        Utilisation_Line(list, F_Ed, F_w_Rd, true, &U_max);
      }
    } else {
      if (full) weld_force_line(" = %.1lf kN");
      if (full || brief) design_line(",  F = %.1lf kN");
      if (Directional_Weld(fillet ? 0 : 2, fillet ? 0 : 1, a_F, p.t_fo, &p.material, t_k, &plate->material, gamma_M2, F_Ed,
                           0.0, list, level, &U_max))
        result = 1;
    }
  }

  // The web welds: the pair shares F_w along the clear web height.
  if (any_weld && !(a_S > 0.1)) {
    Missing_Weld(list, detail, "Schweißnähte am Steg"_cp, "");
    result = 1;
  }
  if (a_S > 0.1) {
    Heading(list, detail, "Schweißnähte am Steg"_cp, "");
    Gk_Indent indent(full ? list : nullptr);
    if (full) Print_List_Text(list, "%sKehlnaht mit a = %.1lf mm\n", Line_Prefix, a_S);
    // The pair passes the force along the web: a weld longer than 1.7 m carries less
    // (long-joint factor of a transverse stiffener's weld); taken as a larger design value.
    const double beta_Lw2 = Calc_Long_Stiffener_Weld_Factor(p.d_w);
    const double F_Ed = p.d_w > 0.001 ? 1000.0 * 0.5 * F_w / p.d_w : 0.0;
    const auto long_weld_line = [&]() {
      if (beta_Lw2 < 1.0 && list && detail >= 1)
        Print_List_Text(list, "%slanger Anschluss:  d╬\\w╬r = %.1lf mm > 1700 mm  ê  ╗╬\\Lw,2╬r = 1.1 - d╬\\w╬r/17 m = %.3lf,  "
                              "F╬\\Ed╬r/╗╬\\Lw,2╬r = %.2lf kN/m\n"_cp,
                        Line_Prefix, p.d_w, beta_Lw2, F_Ed / beta_Lw2 * 0.001);
    };
    if (p.d_w <= 0.001) {
      result = 1;
    } else if (method != 1) {
      double F_w_Rd = 0.0;
      if (Weld_Resistance(0, a_S, t_k, &plate->material, p.t_w, &p.material, gamma_M2, true, derivation, level, full,
                          &F_w_Rd)) {
        result = 1;
      } else {
        if (list && detail >= 1) {
          Print_List_Text(list, "%s", Line_Prefix);
          Print_List_Text(list, "Bemessungsgröße:  F╬\\Ed╬r = F / (2%sd╬\\w╬r) = %.2lf kN/m"_cp, Mult_Dot_Markup, F_Ed * 0.001);
          Print_List_Text(list, ",  F = %.2lf kN", F_w * 0.001);
          if (detail != 1) Print_List_Text(list, ",  d╬\\w╬r = %.1lf mm"_cp, p.d_w);
          Print_List_Text(list, "\n");
        }
        long_weld_line();
        Utilisation_Line(list, F_Ed / beta_Lw2, F_w_Rd, true, &U_max);
      }
    } else {
      if (list) {
        Print_List_Text(list, "%s", Line_Prefix);
        Print_List_Text(list, "Bemessungsgröße:  F╬\\Ed╬r(Í╬\\%s╬r) = F / (2%sd╬\\w╬r) = %.2lf kN/m"_cp, Index_Letter_P,
                        Mult_Dot_Markup, F_Ed * 0.001);
        Print_List_Text(list, ",  F = %.1lf kN", F_w * 0.001);
        if (detail != 1) Print_List_Text(list, ",  d╬\\w╬r = %.1lf mm"_cp, p.d_w);
        Print_List_Text(list, "\n");
      }
      long_weld_line();
      if (Directional_Weld(0, 0, a_S, t_k, &plate->material, p.t_w, &p.material, gamma_M2, 0.0, F_Ed / beta_Lw2, list,
                           level, &U_max))
        result = 1;
    }
  }
  if (u_max) *u_max = U_max;
  return result;
}
