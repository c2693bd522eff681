// The stresses at the end points of the weld lines: σ_w,x from the section values of the line
// cross-section, the share carried by contact, τ_w,y and τ_w,z from the shear areas, the
// torsion stress of a closed weld ring; the stress table, the extremal stresses and, in line
// mode, the extreme values of each line.
#include <algorithm>
#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "weld_groups/weld_line_work.h"

namespace {

// The in-plane shear of a slot: which of τ_w,y and τ_w,z the line takes from the whole section.
enum class Shear_Side { Y, Z, Distributed, None };

Shear_Side Slot_Shear_Side(int cls, int slot) {
  switch (slot) {
    case 0: case 3: case 4: case 5: case 7: case 12: case 13:
      return Shear_Side::Y;
    case 1:
      return cls == Profile_Class_Flat_Bar || cls == Profile_Class_Rectangular_Hollow ? Shear_Side::Z : Shear_Side::Y;
    case 2: case 6:
      return Shear_Side::Z;
    case 8: case 9: case 10: case 11:
      return Shear_Side::Distributed;
    default:
      return Shear_Side::None;
  }
}

// Adds t to v in the sense that raises |v|.
double Raise_Magnitude(double v, double t) { return v < 0.0 ? v - t : v + t; }

// The stresses of the whole line cross-section under the design forces: the moments about its
// centroid, the section values of the forces that act (0 for a force that is 0), the nominal
// stresses and the contact share.
struct Stress_Run {
  Weld_Line_Section_Rec* rec;
  Weld_Line_Work_Rec& w;
  const Steel_Profile_Rec& p;
  int cls;
  bool tube;
  double M_wy = 0.0, M_wz = 0.0;
  double sum_A = 0.0, I_wy = 0.0, I_wz = 0.0;
  double sigma_N = 0.0, tau_y = 0.0, tau_z = 0.0, tau_T = 0.0, contact = 0.0;
  bool shear = false;
  bool table = false;         // the stress table is printed
  bool sigma_column = false;  // some point has σ_w,x
  const char* letter = "";    // "V" on the shear stresses beside a torsion stress
};

// The extremes over all stressed points.
struct Stress_Extremes {
  double s_max = -1e30, s_min = 1e30, ty_max = -1e30, tz_max = -1e30;
};

// The moments about the centroid of the line cross-section (kept in the work), the nominal
// stresses of N, V_y, V_z and the torsion, the contact share held to 75 %.
void Find_Section_Stresses(Stress_Run* r) {
  Weld_Line_Work_Rec& w = r->w;
  double M_wy = 0.0, M_wz = 0.0;
  if (w.I_wy > 0.001 || w.I_wz > 0.001 || w.sum_A > 0.001) {
    M_wy = w.M_y;
    M_wz = w.M_z;
    if (std::fabs(w.z_w) > 0.001) M_wy -= w.N * w.z_w * 0.001;
    if (std::fabs(w.y_w) > 0.001) M_wz -= w.N * w.y_w * 0.001;
  }
  w.M_wy = r->M_wy = M_wy;
  w.M_wz = r->M_wz = M_wz;
  double sum_A = w.sum_A, I_wy = w.I_wy, I_wz = w.I_wz, A_wy = w.A_wy, A_wz = w.A_wz, W_wt = w.W_wt;
  if (std::fabs(w.N) < 0.001) sum_A = 0.0;
  if (std::fabs(M_wy) < 0.001) I_wy = 0.0;
  if (std::fabs(M_wz) < 0.001) I_wz = 0.0;
  if (std::fabs(w.V_y) < 0.001) A_wy = 0.0;
  if (std::fabs(w.V_z) < 0.001) A_wz = 0.0;
  if (std::fabs(w.M_x) < 0.001) W_wt = 0.0;
  r->sum_A = sum_A, r->I_wy = I_wy, r->I_wz = I_wz;
  r->sigma_N = sum_A > 0.001 ? w.N * 1000.0 / sum_A : 0.0;
  r->tau_z = A_wz > 0.001 ? w.V_z * 1000.0 / A_wz : 0.0;
  r->tau_y = A_wy > 0.001 ? w.V_y * 1000.0 / A_wy : 0.0;
  r->tau_T = W_wt > 0.001 ? w.M_x * 1e6 / W_wt : 0.0;
  w.tau_T = r->tau_T;
  if (r->rec->contact_share > 0.75) r->rec->contact_share = 0.75;
  r->contact = r->rec->contact_share;
  r->shear = (std::fabs(w.V_y) >= 0.001 && A_wy > 0.001) || (std::fabs(w.V_z) >= 0.001 && A_wz > 0.001);
  r->sigma_column = std::fabs(w.N) > 0.001 || std::fabs(M_wy) > 0.001 || std::fabs(M_wz) > 0.001;
  r->letter = r->tau_T > 0.001 ? "V" : "";
}

// The stress table's tab stops, wider for the ring and the short list.
void Set_Stress_Tab_Stops(const Stress_Run& r) {
  const double x0 = (Get_List_Left_Indent() + (r.w.detail >= 2 ? 0.3 : 0.0)) / 0.3;
  const bool wide = r.tube || r.w.detail == 0;
  const double steps_a[] = {7, 13, 30, 47, 64}, steps_b[] = {7, 24, 41, 58, 75};
  double stops[5];
  for (int k = 0; k < 5; ++k) stops[k] = x0 + (wide ? steps_b[k] : steps_a[k]);
  Set_List_Tab_Stops(2, nullptr, stops, 5);
}

// The stress table's heading, indented below it the moments about the centroid where N moves
// them.
void Print_Stress_Table_Head(const Stress_Run& r) {
  const Weld_Line_Work_Rec& w = r.w;
  FILE* const list = w.list;
  Add_List_Paragraph_Space(0.3);
  if (r.tube)
    Print_List_Text(list, "%s╬HMaximale Spannungen im Linienquerschnitt:\n"_cp, Line_Prefix);
  else
    Print_List_Text(list, "%s╬HSpannungen in den Endpunkten der %s:\n"_cp, Line_Prefix, w.items);
  Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
  const bool y_changed = std::fabs(r.M_wy - w.M_y) > 0.001, z_changed = std::fabs(r.M_wz - w.M_z) > 0.001;
  if (!(y_changed || z_changed)) return;
  Print_List_Text(list, "%s", Line_Prefix);
  if (y_changed) {
    Print_List_Text(list, "M╬\\w,y╬r"_cp);
    Print_List_Text(list, " = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r"_cp, Mult_Dot_Markup);
    Print_List_Text(list, " = %.2lf kNm", r.M_wy);
  }
  if (z_changed) {
    if (y_changed) Print_List_Text(list, ",  ");
    Print_List_Text(list, "M╬\\w,z╬r"_cp);
    Print_List_Text(list, " = M╬\\z,Ed╬r - N╬\\Ed╬r%sy╬\\w╬r"_cp, Mult_Dot_Markup);
    Print_List_Text(list, " = %.2lf kNm", r.M_wz);
  }
  Print_List_Text(list, "\n");
}

// σ_w,x at the point from N and the moments (reduced by the contact share under compression:
// *under_contact), and the shear stress its line takes; both kept in the work.
void Stress_At_Point(const Stress_Run& r, int i, int pt, Shear_Side side, bool* under_contact) {
  Weld_Line_Work_Rec& w = r.w;
  const double z = w.pt_z[i][pt], y = w.pt_y[i][pt];
  double sigma = w.pt_sigma[i][pt];
  if (r.I_wy > 0.001) {
    sigma = r.sigma_N + (z - (w.z_w + r.p.z_s)) * r.M_wy * 1e6 / r.I_wy;
    if (r.I_wz > 0.001) sigma -= (y - w.y_w) * r.M_wz * 1e6 / r.I_wz;
  } else if (r.I_wz > 0.001) {
    sigma = r.sigma_N - (y - w.y_w) * r.M_wz * 1e6 / r.I_wz;
  } else if (r.sum_A > 0.001) {
    sigma = r.sigma_N;
  }
  *under_contact = false;
  if (r.contact > 0.001 && sigma < -0.001) {
    sigma *= 1.0 - r.contact;
    *under_contact = true;
  }
  w.pt_sigma[i][pt] = sigma;
  if (!r.shear) return;
  if (r.tube) {
    w.pt_tau_z[i][pt] = ((r.p.z_s - z) * r.tau_y + y * r.tau_z) * 2.0 / r.p.h;
    w.pt_tau_y[i][pt] = 0.0;
  } else if (side == Shear_Side::Y) {
    w.pt_tau_y[i][pt] = r.tau_y;
    w.pt_tau_z[i][pt] = 0.0;
  } else if (side == Shear_Side::Z) {
    w.pt_tau_y[i][pt] = 0.0;
    w.pt_tau_z[i][pt] = r.tau_z;
  } else if (side == Shear_Side::None) {
    w.pt_tau_y[i][pt] = w.pt_tau_z[i][pt] = 0.0;
  }
}

// The point's line of the stress table: the line's number before its first point, a mirrored
// line's point referred to its mirror, the stresses in their columns.
void Print_Point_Stress_Line(const Stress_Run& r, int i, int pt, bool first_printed, bool under_contact) {
  const Weld_Line_Work_Rec& w = r.w;
  FILE* const list = w.list;
  const double sigma = w.pt_sigma[i][pt], t_y = w.pt_tau_y[i][pt], t_z = w.pt_tau_z[i][pt], tau_T = r.tau_T;
  if (r.tube) {
    Print_List_Text(list, "%sPkt. %d: ", Line_Prefix, pt);
  } else {
    if (first_printed) Print_List_Text(list, "%s%s %d, ", Line_Prefix, w.item, static_cast<int>(r.rec->weld_no[i]));
    Print_List_Text(list, "╬tPkt. %d: "_cp, pt);
  }
  if (Weld_Line_Is_Mirrored(&w, i)) {
    Print_List_Text(list, "╬tsiehe %s %d"_cp, w.item, static_cast<int>(r.rec->weld_no[Weld_Line_Mirror_Of(i)]));
  } else {
    if (std::fabs(sigma) > 0.001)
      Print_List_Text(list, "╬t╠╬\\w,x╬r = %.2lf N/mm² "_cp, sigma);
    else if (r.sigma_column)
      Print_List_Text(list, "╬t "_cp);
    if (r.tube) {
      Print_List_Text(list, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² "_cp, r.letter, t_z);
      if (tau_T > 0.001)
        Print_List_Text(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²"_cp, tau_T, t_z + tau_T);
    } else {
      if (std::fabs(t_y) > 0.001)
        Print_List_Text(list, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² "_cp, r.letter, t_y);
      else if (std::fabs(w.V_y) > 0.001 || tau_T > 0.001)
        Print_List_Text(list, "╬t "_cp);
      if (std::fabs(t_z) > 0.001)
        Print_List_Text(list, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² "_cp, r.letter, t_z);
      else if (std::fabs(w.V_z) > 0.001 || tau_T > 0.001)
        Print_List_Text(list, "╬t "_cp);
      if (tau_T > 0.001) Print_List_Text(list, "╬tÍ╬\\w,T╬r = %.2lf N/mm²"_cp, tau_T);
    }
    if (under_contact) Print_List_Text(list, "  (Druckkontakt)");
  }
  Print_List_Text(list, "\n");
}

// The torsion stress of a closed ring joins the shear along the weld.
void Add_Torsion_Stress(const Stress_Run& r, int i, Shear_Side side, double* t_y, double* t_z) {
  const double tau_T = r.tau_T;
  const int cls = r.cls;
  if (r.tube) {
    *t_z += tau_T;
  } else if (cls == Profile_Class_Flat_Bar || cls == Profile_Class_Rectangular_Hollow) {
    if (i == 0) *t_y += tau_T;
    if (i == 3) *t_y -= tau_T;
    if (i == 1) *t_z += tau_T;
    if (i == 2) *t_z -= tau_T;
  } else if (side != Shear_Side::None) {
    // Open profiles: the torsion stress acts along every weld, in the sense that adds to it.
    double* along = Weld_Line_Parallel_Is_Y(cls, i) ? t_y : t_z;
    *along = Raise_Magnitude(*along, tau_T);
  }
}

// The stresses at the points of one line, their lines in the table (of a symmetric section
// the first point only of a line with a mirror) and the extremes.
void Calc_Line_Point_Stresses(const Stress_Run& r, int i, Stress_Extremes* e) {
  Weld_Line_Work_Rec& w = r.w;
  const Shear_Side side = Slot_Shear_Side(r.cls, i);
  bool first_printed = true;
  for (int pt = 0; pt < Weld_Line_Point_Count; ++pt) {
    if (!Weld_Line_Point_Exists(&w, i, pt)) continue;
    bool under_contact = false;
    Stress_At_Point(r, i, pt, side, &under_contact);
    const double sigma = w.pt_sigma[i][pt];
    double& t_y = w.pt_tau_y[i][pt];
    double& t_z = w.pt_tau_z[i][pt];
    if (std::fabs(sigma) <= 0.001 && std::fabs(t_z) <= 0.001 && std::fabs(t_y) <= 0.001 && r.tau_T <= 0.001) continue;
    if (r.table) {
      if (!(w.symmetric && !first_printed && (i == 0 || i == 1 || i == 3 || i == 4)))
        Print_Point_Stress_Line(r, i, pt, first_printed, under_contact);
      first_printed = false;
    }
    if (r.tau_T > 0.001) Add_Torsion_Stress(r, i, side, &t_y, &t_z);
    if (std::fabs(sigma) > 0.001 || std::fabs(t_z) > 0.001 || std::fabs(t_y) > 0.001) {
      e->s_max = std::max(e->s_max, sigma);
      e->s_min = std::min(e->s_min, sigma);
      e->ty_max = std::max(e->ty_max, t_y);
      e->tz_max = std::max(e->tz_max, t_z);
    }
  }
}

// Line mode: the extremes of each line's stressed points (0 for a line without one).
void Keep_Line_Extremes(Weld_Line_Section_Rec* rec, const Weld_Line_Work_Rec& w) {
  for (int i = 0; i < Weld_Line_Slot_Count; ++i) {
    double a = -1e30, b = 1e30, c = -1e30, d = -1e30;
    bool any = false;
    for (int pt = 0; pt < Weld_Line_Point_Count; ++pt) {
      if (!Weld_Line_Point_Exists(&w, i, pt)) continue;
      const double s = w.pt_sigma[i][pt], ty = w.pt_tau_y[i][pt], tz = w.pt_tau_z[i][pt];
      if (std::fabs(s) <= 0.001 && std::fabs(ty) <= 0.001 && std::fabs(tz) <= 0.001) continue;
      any = true;
      a = std::max(a, s);
      b = std::min(b, s);
      c = std::max(c, ty);
      d = std::max(d, tz);
    }
    rec->sigma_max[i] = any ? a : 0.0;
    rec->sigma_min[i] = any ? b : 0.0;
    rec->tau_y_max[i] = any ? c : 0.0;
    rec->tau_z_max[i] = any ? d : 0.0;
  }
}

// "Extremale Spannungen": the largest and least σ_w,x and the largest shear stresses (0 where
// no point has one); beside the table it stands at the table's own indent.
void Print_Extremal_Stresses(const Stress_Run& r, const Stress_Extremes& e) {
  const Weld_Line_Work_Rec& w = r.w;
  FILE* const list = w.list;
  const auto shown = [](double v, bool max) { return max ? (v < -10000.0 ? 0.0 : v) : (v > 10000.0 ? 0.0 : v); };
  if (w.detail == 1) {
    Print_List_Text(list, "%s╬HExtremale Spannungen:\n"_cp, Line_Prefix);
    Print_List_Text(list, "%s", Line_Prefix);
  } else {
    Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
    Print_List_Text(list, "%sExtremale Spannungen  ", Line_Prefix);
  }
  Print_List_Text(list, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²"_cp, shown(e.s_max, true),
                  shown(e.s_min, false));
  if (r.tube) {
    Print_List_Text(list, "  Í╬\\w,t,max╬r = %.1lf N/mm²"_cp, shown(e.tz_max, true));
  } else {
    if (std::fabs(w.V_y) > 0.001) Print_List_Text(list, "  Í╬\\w,y,max╬r = %.1lf N/mm²"_cp, shown(e.ty_max, true));
    if (std::fabs(w.V_z) > 0.001) Print_List_Text(list, "  Í╬\\w,z,max╬r = %.1lf N/mm²"_cp, shown(e.tz_max, true));
  }
  Print_List_Text(list, "\n");
  if (w.detail >= 2) Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
}

}  // namespace

void Calc_Weld_Line_Stresses(Weld_Line_Section_Rec* rec, Weld_Line_Work_Rec* work) {
  Weld_Line_Work_Rec& w = *work;
  FILE* list = w.list;
  Stress_Run r{rec, w, rec->profile, rec->profile.profile_class, w.ring};
  Find_Section_Stresses(&r);
  if (list) Set_Stress_Tab_Stops(r);
  r.table = w.full_detail;
  if (r.table) Print_Stress_Table_Head(r);

  Stress_Extremes extremes;
  int slots[Weld_Line_Slot_Count];
  const int n = Weld_Line_Slot_Order(rec, work, slots);
  for (int k = 0; k < n; ++k) Calc_Line_Point_Stresses(r, slots[k], &extremes);
  if (w.line_mode) Keep_Line_Extremes(rec, w);

  if (list && w.detail >= 1 && w.show_limits && !(rec->no_detailing_check && rec->no_length_check && !rec->all_round))
    Print_Extremal_Stresses(r, extremes);
  if (r.table) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
}
