// The welds verified at the end points of their lines: the stresses of the line cross-section
// turned into σ⊥, τ⊥ and τ∥ on the throat (directional method) or into their resultant
// (simplified method), each point checked by the welded connection, the largest utilisation
// per line and over the section, the governing point and the printout.
#include <cmath>

#include "elements/partial_factors.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "weld_groups/weld_line_work.h"

namespace {

constexpr double Deg = 0.017453292519943295;

// A failure (−1) replaces any value and is kept; otherwise the larger value wins.
bool Take_Maximum(double* slot, double U) {
  if (!(*slot > -0.001)) return false;
  if (U < -0.001 || U > *slot) {
    *slot = U;
    return true;
  }
  return false;
}

struct Point_Shear {
  double across, along;
  const char* across_letter;
  const char* along_letter;
};

Point_Shear Shear_Of(const Weld_Line_Work_Rec& w, int cls, int slot, int pt) {
  const double t_y = w.pt_tau_y[slot][pt], t_z = w.pt_tau_z[slot][pt];
  if (w.ring) return {t_y, t_z, "r", "t"};
  if (!Weld_Line_Slot_Oriented(slot)) return {0.0, 0.0, "", ""};
  if (Weld_Line_Parallel_Is_Y(cls, slot)) return {t_z, t_y, "z", "y"};
  return {t_y, t_z, "y", "z"};
}

// The run over the end points: the section's switches, the throat's angle and the welded
// connection each point is checked by.
struct Point_Run {
  Weld_Line_Section_Rec* rec;
  Weld_Line_Work_Rec& w;
  int cls;
  bool directional;
  double theta, c, s;
  bool printing;
  // The columns of the point lines that some point fills.
  bool sigma_column, ty_column, tz_column;
  Partial_Factor_Rec factors;
  Weld_Connection_Rec conn;
};

// One weld at its given angle under the stresses of a point, its parts the plate and the
// profile, checked without detailing rules.
void Set_Up_Point_Connection(Point_Run* r) {
  const Weld_Line_Section_Rec* rec = r->rec;
  Init_Partial_Factor_Rec(&r->factors);
  r->factors.gamma_M2 = rec->gamma_M2;
  Weld_Connection_Rec& conn = r->conn;
  Init_Weld_Connection_Rec(&conn);
  conn.geometry.kind = rec->weld_kind;
  conn.geometry.theta = rec->theta;
  conn.geometry.full_penetration = rec->weld_option;
  conn.geometry.full_length = rec->deduct_ends ? 0 : 1;
  conn.geometry.l_w = 0.0;
  Copy_Plate_Rec(&rec->plate, &conn.plate_1);
  Copy_Material_Rec(&rec->profile.material, &conn.plate_2.material);
  conn.partial_factors = &r->factors;
  conn.options = Weld_Opt_No_Detailing | (r->directional ? Weld_Opt_Directional : 0);
  conn.sides = 1;
  conn.load_kind = Weld_Load_Weld_Stresses;
  conn.verify = 1;
}

// The heading of the points' checks and the notes that hold for all of them; below detail 1
// the checks stand indented.
void Print_Points_Head(const Point_Run& r) {
  const Weld_Line_Section_Rec* rec = r.rec;
  const Weld_Line_Work_Rec& w = r.w;
  FILE* const list = w.list;
  if (w.detail >= 2) Add_List_Paragraph_Space(0.3);
  Print_List_Text(list, w.ring ? "%s╬HNachweis des Linienquerschnitts:\n"_cp : "%s╬HNachweise in den Endpunkten der Nähte:\n"_cp,
                  Line_Prefix);
  if (w.detail != 1) Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
  if (rec->weld_kind == 2 && rec->weld_option == 0)
    Print_List_Text(list, "%s╬SEine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine Kehlnaht nachgewiesen.\n"_cp,
                    Line_Prefix);
  if (rec->contact_share > 0.001)
    Print_List_Text(list, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n"_cp, Line_Prefix, rec->contact_share * 100.0);
  if (w.detail == 1 && w.tau_T > 0.001)
    Print_List_Text(list, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n"_cp, Line_Prefix, w.tau_T);
}

// The stresses of one point: those of the line cross-section and, on the throat, σ⊥, τ⊥ and
// τ∥ (directional method) or their resultant (simplified method).
struct Point_Stresses {
  double sigma, t_y, t_z;
  Point_Shear shear;
  double sigma_s = 0.0, tau_s = 0.0, tau_p = 0.0, resultant = 0.0;
};

Point_Stresses Throat_Stresses(const Point_Run& r, int i, int pt) {
  const Weld_Line_Work_Rec& w = r.w;
  Point_Stresses ps{w.pt_sigma[i][pt], w.pt_tau_y[i][pt], w.pt_tau_z[i][pt], Shear_Of(w, r.cls, i, pt)};
  if (r.directional) {
    ps.sigma_s = ps.sigma * r.c - ps.shear.across * r.s;
    ps.tau_s = ps.shear.across * r.c + ps.sigma * r.s;
    ps.tau_p = ps.shear.along;
  } else {
    ps.resultant = std::sqrt(ps.sigma * ps.sigma + ps.t_y * ps.t_y + ps.t_z * ps.t_z);
  }
  return ps;
}

// The point's heading and its stresses on the throat, as the derivation of its check.
void Print_Point_Stresses(const Point_Run& r, int i, int pt, const Point_Stresses& ps) {
  const Weld_Line_Work_Rec& w = r.w;
  FILE* const list = w.list;
  Print_List_Text(list, "%s╬HNachweis für "_cp, Line_Prefix);
  if (w.ring)
    Print_List_Text(list, "Pkt. %d:\n", pt);
  else
    Print_List_Text(list, "Naht %d, Pkt. %d:\n", static_cast<int>(r.rec->weld_no[i]), pt);
  Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
  Print_List_Text(list, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°"_cp, Line_Prefix, r.theta / Deg);
  if (std::fabs(ps.sigma) > 0.001) Print_List_Text(list, ",  ╠╬\\w╬r = ╠╬\\w,x╬r"_cp);
  if (std::fabs(ps.shear.across) > 0.001) Print_List_Text(list, ",  Í╬\\w╬r = Í╬\\w,%s╬r"_cp, ps.shear.across_letter);
  Print_List_Text(list, "):\n");
  if (r.directional) {
    if (std::fabs(ps.sigma_s) > 0.001) {
      Print_List_Text(list, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)"_cp, Line_Prefix, Index_Letter_S, Mult_Dot_Markup);
      if (std::fabs(ps.shear.across) > 0.001) Print_List_Text(list, " - Í╬\\w╬r%ssin(║)"_cp, Mult_Dot_Markup);
      Print_List_Text(list, " = %.1lf N/mm²\n"_cp, ps.sigma_s);
    }
    if (std::fabs(ps.tau_s) > 0.001) {
      Print_List_Text(list, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)"_cp, Line_Prefix, Index_Letter_S, Mult_Dot_Markup);
      if (std::fabs(ps.shear.across) > 0.001) Print_List_Text(list, " + Í╬\\w╬r%scos(║)"_cp, Mult_Dot_Markup);
      Print_List_Text(list, " = %.1lf N/mm²\n"_cp, ps.tau_s);
    }
    if (std::fabs(ps.tau_p) > 0.001) {
      Print_List_Text(list, "%sÍ╬\\%s╬r"_cp, Line_Prefix, Index_Letter_P);
      if (ps.shear.along_letter[0]) Print_List_Text(list, " = Í╬\\w,%s╬r"_cp, ps.shear.along_letter);
      Print_List_Text(list, " = %.1lf N/mm²\n"_cp, ps.tau_p);
    }
  } else if (ps.resultant > 0.001) {
    const bool sy = std::fabs(ps.t_y) > 0.001, sz = std::fabs(ps.t_z) > 0.001;
    if (!sy && !sz) {
      Print_List_Text(list, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r"_cp, Line_Prefix);
    } else {
      Print_List_Text(list, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²"_cp, Line_Prefix);
      if (sy) Print_List_Text(list, " + Í╬\\w,%s╬r²"_cp, w.ring ? "r" : "y");
      if (sz) Print_List_Text(list, " + Í╬\\w,%s╬r²"_cp, w.ring ? "t" : "z");
      Print_List_Text(list, ")╬/1/2╬r"_cp);
    }
    Print_List_Text(list, " = %.1lf N/mm²\n"_cp, ps.resultant);
  }
}

// The point's utilisation by the welded connection, with its derivation where it is shown in
// full; −1 when the check failed, or, after any failure, when it found nothing.
double Point_Utilisation(Point_Run* r, int i, int pt, const Point_Stresses& ps, bool derivation) {
  Weld_Line_Work_Rec& w = r->w;
  Weld_Connection_Rec& conn = r->conn;
  conn.geometry.a = w.slot_a[i];
  conn.geometry.l_w = 0.0;
  conn.plate_2.t = w.slot_t[i];
  conn.sigma_s = ps.sigma_s;
  conn.tau_s = ps.tau_s;
  conn.tau_p = ps.tau_p;
  conn.sigma_w_Ed = ps.resultant;
  if (derivation) Print_Point_Stresses(*r, i, pt, ps);
  const int failed_here = Verify_Weld_Connection(&conn, derivation ? w.list : nullptr, derivation ? 1 : 0, 0, "");
  if (derivation) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  double U = conn.U_max;
  if (failed_here) {
    w.failed = true;
    U = -1.0;
  }
  if (w.failed && U < 0.001) U = -1.0;
  return U;
}

// The point's U goes to its line and to the section; where it governs the section, its
// stresses and resistances are kept for the result.
void Keep_Point_Maximum(Point_Run* r, int i, int pt, const Point_Stresses& ps, double U) {
  Weld_Line_Section_Rec* rec = r->rec;
  const Weld_Connection_Rec& conn = r->conn;
  const bool directional = r->directional;
  Take_Maximum(&rec->U_line[i], U);
  if (!Take_Maximum(&rec->U_w, U)) return;
  rec->sigma_perp = ps.sigma_s;
  rec->tau_perp = ps.tau_s;
  rec->tau_par = ps.tau_p;
  rec->sigma1_wEd = directional ? conn.sigma_1_w_Ed : 0.0;
  rec->f1_wd = directional ? conn.f1w_d : 0.0;
  rec->sigma2_wEd = directional ? conn.sigma_2_w_Ed : 0.0;
  rec->f2_wd = directional ? conn.f2w_d : 0.0;
  rec->sigma_wx = ps.sigma;
  rec->tau_wy = ps.t_y;
  rec->tau_wz = ps.t_z;
  rec->F_wEd = directional ? 0.0 : conn.F_w_Ed_res;
  rec->F_wRd = directional ? 0.0 : conn.F_w_Rd;
  r->w.governing_slot = i;
  r->w.governing_point = pt;
}

// The point's line at detail 1: the weld's number before its first point, the stresses in
// their columns (a blank column where another point fills it), the utilisation.
void Print_Point_Line(const Point_Run& r, int i, int pt, const Point_Stresses& ps, double U, bool first_shown) {
  const Weld_Line_Work_Rec& w = r.w;
  FILE* const list = w.list;
  if (w.ring) {
    Print_List_Text(list, "%sPkt. %d: ", Line_Prefix, pt);
  } else {
    if (first_shown) Print_List_Text(list, "%sNaht %d, ", Line_Prefix, static_cast<int>(r.rec->weld_no[i]));
    Print_List_Text(list, "╬tPkt. %d: "_cp, pt);
  }
  if (std::fabs(ps.sigma) > 0.001)
    Print_List_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² "_cp, ps.sigma);
  else if (r.sigma_column)
    Print_List_Text(list, "╬t "_cp);
  if (w.ring) {
    Print_List_Text(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² "_cp, ps.t_z);
  } else {
    if (std::fabs(ps.t_y) > 0.001)
      Print_List_Text(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² "_cp, "y", ps.t_y);
    else if (r.ty_column)
      Print_List_Text(list, "╬t "_cp);
    if (std::fabs(ps.t_z) > 0.001)
      Print_List_Text(list, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² "_cp, "z", ps.t_z);
    else if (r.tz_column)
      Print_List_Text(list, "╬t "_cp);
  }
  if (U < -0.001) {
    Print_List_Text(list, "╬t%snicht ok !!%s"_cp, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
  } else if (U > 0.001) {
    Print_List_Text(list, "╬tê  U╬\\w╬r = %.3lf  %s  1"_cp, Tolerated_Utilisation(U), Get_Utilisation_Relation(U));
    Print_List_Text(list, "  %s", Get_Utilisation_Mark(U));
  }
  Print_List_Text(list, "\n");
}

// The stressed points of one line, each checked; of a symmetric section only the first point
// of a line with a mirror is shown, of a mirrored line none.
void Check_Line_Points(Point_Run* r, int i) {
  Weld_Line_Work_Rec& w = r->w;
  bool first_shown = true;
  for (int pt = 0; pt < Weld_Line_Point_Count; ++pt) {
    if (!Weld_Line_Point_Exists(&w, i, pt)) continue;
    const Point_Stresses ps = Throat_Stresses(*r, i, pt);
    if (!(std::fabs(ps.sigma) > 0.001 || std::fabs(ps.t_z) > 0.001 || std::fabs(ps.t_y) > 0.001)) continue;
    const bool shown = r->printing && !Weld_Line_Is_Mirrored(&w, i) &&
                       !(w.symmetric && !first_shown && (i == 0 || i == 1 || i == 3 || i == 4));
    const double U = Point_Utilisation(r, i, pt, ps, shown && w.detail >= 2);
    Keep_Point_Maximum(r, i, pt, ps, U);
    if (shown && w.detail == 1) Print_Point_Line(*r, i, pt, ps, U, first_shown);
    if (shown) first_shown = false;
  }
}

// "Ergebnis:" with the governing point and its stresses.
void Print_Governing_Point(const Weld_Line_Section_Rec* rec, const Weld_Line_Work_Rec& w) {
  FILE* const list = w.list;
  const int gi = w.governing_slot, gp = w.governing_point;
  if (w.detail >= 2) Add_List_Paragraph_Space(0.3);
  Print_List_Text(list, "%s╬HErgebnis:\n"_cp, Line_Prefix);
  if (w.detail >= 2) Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
  if (w.ring) {
    Print_List_Text(list, "%sPkt. %d: ", Line_Prefix, gp);
  } else {
    Print_List_Text(list, "%sNaht %d, ", Line_Prefix, static_cast<int>(rec->weld_no[gi]));
    if (w.detail == 1) Print_List_Text(list, "╬t"_cp);
    Print_List_Text(list, "Pkt. %d: ", gp);
  }
  if (std::fabs(rec->sigma_wx) > 0.001) Print_List_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm²"_cp, rec->sigma_wx);
  if (w.ring) {
    Print_List_Text(list, "╬tÍ╬\\w,t╬r = %.2lf N/mm² "_cp, rec->tau_wz);
  } else {
    if (std::fabs(rec->tau_wy) > 0.001) Print_List_Text(list, "╬tÍ╬\\w,y╬r = %.2lf N/mm²"_cp, rec->tau_wy);
    if (std::fabs(rec->tau_wz) > 0.001) Print_List_Text(list, "╬tÍ╬\\w,z╬r = %.2lf N/mm²"_cp, rec->tau_wz);
  }
  Print_List_Text(list, "\n");
}

// "Max:" with the governing point's design values against their resistances (σ₁ and σ₂ of
// the directional method, the resultant force of the simplified one) and the section's U.
void Print_Maximum_Line(const Weld_Line_Section_Rec* rec, FILE* list) {
  Print_List_Text(list, "%s", Line_Prefix);
  Print_List_Text(list, "Max:  ");
  Print_List_Text(list, "╬t"_cp);
  const auto sigma_2 = [&]() {
    Print_List_Text(list, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²"_cp, rec->sigma2_wEd,
                    Relation_Symbol_Le(rec->sigma2_wEd, rec->f2_wd), rec->f2_wd);
  };
  const bool any = rec->f1_wd > 0.001 || rec->f2_wd > 0.001 || rec->F_wRd > 0.001;
  if (rec->f1_wd > 0.001) {
    Print_List_Text(list, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²"_cp, rec->sigma1_wEd,
                    Relation_Symbol_Le(rec->sigma1_wEd, rec->f1_wd), rec->f1_wd);
    if (rec->f2_wd > 0.001 && rec->sigma2_wEd > 0.001) {
      Print_List_Text(list, ",\n%s", Line_Prefix);
      Print_List_Text(list, " ╬t"_cp);
      sigma_2();
    }
  } else if (rec->f2_wd > 0.001) {
    if (rec->sigma2_wEd > 0.001) sigma_2();
  } else if (rec->F_wRd > 0.001) {
    Print_List_Text(list, "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m"_cp, rec->F_wEd * 0.001,
                    Relation_Symbol_Le(rec->F_wEd, rec->F_wRd), rec->F_wRd * 0.001);
  }
  if (any) Print_List_Text(list, "  ê  "_cp);
  Print_List_Text(list, "U╬\\w╬r = %.3lf  %s  1"_cp, rec->U_w, Relation_Symbol_Le(rec->U_w, 1.0));
  Print_List_Text(list, "  %s\n", rec->U_w > 1.0 ? Get_Not_Ok_Mark() : Get_Ok_Mark());
}

}  // namespace

int Verify_Weld_Line_Points(Weld_Line_Section_Rec* rec, Weld_Line_Work_Rec* work) {
  Weld_Line_Work_Rec& w = *work;
  FILE* list = w.list;
  const bool through = rec->weld_kind == 2 && rec->weld_option != 0;
  const double theta = through ? 0.0 : rec->theta / 2.0 * Deg;
  Point_Run r{rec,
              w,
              rec->profile.profile_class,
              rec->directional == 1,
              theta,
              std::cos(theta),
              std::sin(theta),
              list && w.detail >= 1,
              std::fabs(w.N) > 0.001 || std::fabs(w.M_wy) > 0.001 || std::fabs(w.M_wz) > 0.001,
              std::fabs(w.V_y) > 0.001 || w.tau_T > 0.001,
              std::fabs(w.V_z) > 0.001 || w.tau_T > 0.001,
              {},
              {}};
  Set_Up_Point_Connection(&r);
  if (r.printing) Print_Points_Head(r);

  int slots[Weld_Line_Slot_Count];
  const int n = Weld_Line_Slot_Order(rec, work, slots);
  for (int k = 0; k < n; ++k) Check_Line_Points(&r, slots[k]);

  if (list && rec->U_w > 0.001) {
    if (w.detail >= 1 && w.governing_slot >= 0) Print_Governing_Point(rec, w);
    Print_Maximum_Line(rec, list);
    if (w.detail >= 2) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  }
  if (r.printing && w.detail != 1) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  return w.failed ? 1 : 0;
}
