#include "verification/connection_welds.h"

#include <algorithm>
#include <cmath>

#include "component_method/joint_lever_arm.h"
#include "elements/partial_factors.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_validation.h"
#include "verification/local_design_forces.h"
#include "verification/partial_forces_resistances.h"
#include "weld_groups/weld_line_section.h"

namespace {

constexpr double Deg = 0.017453292519943295;
constexpr uint32_t Weld_Component_Bit = 1u << 18;  // component 19 computed for the side

// Slot of each seam number 1 … 8 in the weld-line record (the slot order 1, 2, 4, 8, 6, 3, 5, 7).
constexpr int Seam_Slot[9] = {-1, 0, 1, 5, 2, 6, 4, 7, 3};

const char* Mark(double u) { return Get_Utilisation_Mark(u); }

// One flange's seams: the outer seam and the two inner ones, "mit Zug" or "mit Druck".
void Print_Flange_Seams(FILE* list, const char* outer, const char* inner, const char* member, const char* force) {
  Print_List_Text(list, "%s%s", Line_Prefix, outer);
  Print_List_Text(list, "%sflansch mit %s", member, force);
  Print_List_Text(list, " außen ╬t%s"_cp, inner);
  Print_List_Text(list, "%sflansch mit %s innen\n", member, force);
}

void Print_Seam_Legend(FILE* list, const Weld_Geometry_Rec* w, const char* member) {
  // In characters: the second seam text of a line follows the first.
  const double stop = 35.0;
  Set_List_Tab_Stops(0, nullptr, &stop, 1);
  Set_List_Font_Style(3);
  const bool flange_t = Weld_Throat_Counts(w[0].a);
  if (flange_t) Print_Flange_Seams(list, "Naht 1:  ", "Nähte 2,3:  "_cp, member, "Zug");
  if (Weld_Throat_Counts(w[1].a)) {
    if (flange_t)
      Print_List_Text(list, " ╬t"_cp);
    else
      Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "Nähte 4,5:  "_cp);
    Print_List_Text(list, "%ssteg beidseitig\n", member);
  }
  if (Weld_Throat_Counts(w[2].a)) Print_Flange_Seams(list, "Naht 8:  ", "Nähte 6,7:  "_cp, member, "Druck");
  Set_List_Font_Style(4);
}

// A plate no wider than the part the beam is welded to: the copied section's flanges are cut
// to the plate's width and its values recomputed.
void Limit_Flanges_To_Plate(Steel_Profile_Rec* p, double width) {
  if (!(p->b_fo > width || p->b_fu > width)) return;
  p->b_fo = std::min(p->b_fo, width);
  p->b_fu = std::min(p->b_fu, width);
  p->source = Profile_Source_Parametrised;
  Validate_Steel_Profile(p, nullptr, 0, "");
}

// The column flange at the connection as a plate.
void Column_Flange_Plate(const Joint_Geometry_Rec& g, Plate_Rec* plate) {
  Init_Plate_Rec(plate);
  Copy_Material_Rec(&g.column.material, &plate->material);
  plate->t = g.column.t_fu;
  plate->b = g.column.b_fu;
}

struct Deflection_Context {
  Joint_Rec* joint;
  int side;
  Load_Case_Result_Rec* result;
  FILE* list;
  int level;
  double contact;  // min(c, 0.75)
  bool welded_splice;
};

// One flange weld as a welded lap joint under the flange force (directional method); U_w
// or −1 when it cannot be computed.
double Verify_Flange_Lap_Joint(const Deflection_Context& c, bool tension) {
  const Joint_Geometry_Rec& g = c.joint->geometry;
  const Joint_Side_Result_Rec& b = c.result->side[c.side];
  const Joint_Side_Rec& js = g.sides[c.side];
  const Steel_Profile_Rec* p = Get_Model_Beam_Profile(&b);
  const Weld_Geometry_Rec& weld = b.model_welds[tension ? 0 : 2];
  FILE* list = c.list;

  Partial_Factor_Rec factors;
  Init_Partial_Factor_Rec(&factors);
  factors.gamma_M2 = c.joint->partial_factors.gamma_M2;
  Weld_Connection_Rec conn;
  Init_Weld_Connection_Rec(&conn);
  conn.partial_factors = &factors;
  Set_Weld_Geometry_Standard(&conn.geometry);
  Copy_Weld_Geometry_Rec(&weld, &conn.geometry);
  const bool butt = weld.kind == 2 && weld.full_penetration != 0;
  conn.geometry.kind = butt ? 2 : 0;
  conn.sides = 0;
  conn.options = Weld_Opt_Directional;
  conn.verify = 1;
  const double theta = (tension ? b.beam_member.theta_b : b.beam_member.theta_v) * Deg;
  Init_Plate_Rec(&conn.plate_1);
  Copy_Material_Rec(&b.beam_member.profile.material, &conn.plate_1.material);
  conn.plate_1.t = std::cos(theta) * (tension ? p->t_fo : p->t_fu);
  if (c.welded_splice)
    Copy_Plate_Rec(&conn.plate_1, &conn.plate_2);
  else if (js.connection_kind == Connection_Welded)
    Column_Flange_Plate(g, &conn.plate_2);
  else
    Copy_Plate_Rec(&js.end_plate, &conn.plate_2);
  const double b_f = tension ? p->b_fo : p->b_fu, c_f = tension ? p->c_fo : p->c_fu;
  conn.geometry.l_w = (butt ? b_f : b_f + 2.0 * c_f) / 2.0;
  const double F = tension ? b.flange_force_t : (1.0 - c.contact) * b.flange_force_c;
  conn.load_kind = Weld_Load_Forces;
  conn.N_Ed = F;

  if (list) {
    const char* title = tension ? "Schweißnähte Zugflansch"_cp : "Schweißnähte Druckflansch"_cp;
    Print_List_Text(list, "%s", Line_Prefix);
    if (c.level >= 1)
      Print_List_Text(list, "╬_%s\n"_cp, title);
    else
      Print_List_Text(list, "%s:  ", title);
    const char* force_line = tension ? "%sZugkraft N╬\\b,t╬r = %.1lf kN\n"_cp : "%sDruckkraft N╬\\b,c╬r = %.1lf kN\n"_cp;
    if (c.level == 1) Print_List_Text(list, force_line, Line_Prefix, F * 0.001);
    if (c.level >= 2) {
      Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
      Print_List_Text(list, force_line, Line_Prefix, F * 0.001);
      if (butt) {
        Print_List_Text(list, "%sdurchgeschweißte Stumpfnaht\n"_cp, Line_Prefix);
        Print_List_Text(list, "%sNahtlänge l╬\\w╬r = (b╬\\f╬r)/2"_cp, Line_Prefix);
      } else {
        Print_List_Text(list, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n"_cp, Line_Prefix, weld.a);
        Print_List_Text(list, "%sNahtlänge l╬\\w╬r = (b╬\\f╬r"_cp, Line_Prefix);
        Print_List_Text(list, " + 2%sc╬\\f╬r)/2"_cp, Mult_Dot_Markup);
      }
      Print_List_Text(list, " = %.1lf mm", conn.geometry.l_w);
      Print_List_Text(list, ",  Flanschwinkel ┌ = %.1lf°\n"_cp, weld.theta);
    }
  }
  Verify_Weld_Connection(&conn, list, std::max(c.level - 1, 0), 0, "");
  if (list && c.level >= 2) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  return conn.U_max;
}

// The larger utilisation wins; a failure (−1) replaces any value and stays.
void Raise(double* u, double value) {
  if (value < -0.001)
    *u = value;
  else if (*u > -0.001 && value > *u)
    *u = value;
}

void Verify_Deflection_Forces(const Deflection_Context& c, double* u_sb) {
  const Joint_Rec& J = *c.joint;
  const Joint_Side_Result_Rec& b = c.result->side[c.side];
  FILE* list = c.list;
  if (!(std::fabs(b.flange_shear_t) > 0.001 || std::fabs(b.flange_shear_c) > 0.001)) return;
  if (J.weld_method == 0) {
    if (list && c.level >= 1)
      Print_List_Text(list, "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n"_cp, Line_Prefix);
    if (J.neglect_deflection_forces) {
      if (list)
        Print_List_Text(list, "%sUmlenkkräfte aus Flanschneigung sind gesondert nachzuweisen %s\n"_cp, Line_Prefix,
                        Get_Failure_Mark());
      return;
    }
    for (int k = 0; k < 2; ++k) {
      const bool tension = k == 0;
      const Weld_Geometry_Rec& w = b.model_welds[tension ? 0 : 2];
      const double shear = tension ? b.flange_shear_t : b.flange_shear_c;
      if (!Weld_Throat_Counts(w.a) || !(std::fabs(w.theta - 90.0) > 0.1) || !(std::fabs(shear) > 0.001)) continue;
      const double U = Verify_Flange_Lap_Joint(c, tension);
      if (U < -0.001)
        *u_sb = U;
      else if (!(*u_sb < -0.001))
        *u_sb = std::max(*u_sb, U);
    }
    return;
  }
  if (list && c.level >= 1)
    Print_List_Text(list, "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n"_cp, Line_Prefix);
  if ((b.failed_flags & Weld_Component_Bit) == 0) return;
  const Joint_Geometry_Rec* g = &J.geometry;
  for (int k = 0; k < 2; ++k) {
    const bool tension = k == 0;
    const double shear = tension ? b.flange_shear_t : b.flange_shear_c;
    if (!(std::fabs(shear) >= 0.001)) continue;
    const int index = tension ? 1 : 2;
    FILE* derivation = c.level >= 1 ? list : nullptr;
    const double share = tension ? 1.0 : 1.0 - c.contact;
    const double F_Rd = Get_Component_Partial_Resistance(19, index, g, c.side, &b, nullptr, 0);
    const double F_Ed = share * Calc_Component_Design_Force(19, index, g, c.side, c.result, nullptr, 0);
    if (!(F_Ed > 0.001 && F_Rd > 0.001)) continue;
    const double U = Tolerated_Utilisation(F_Ed / F_Rd);
    if (list) {
      Print_List_Text(list, "%s", Line_Prefix);
      Print_List_Text(list, tension ? "Zugflansch: " : "Druckflansch: ");
      if (derivation) {
        Get_Component_Partial_Resistance(19, index, g, c.side, &b, list, c.level);
        Print_List_Text(list, ",  ");
        Calc_Component_Design_Force(19, index, g, c.side, c.result, list, c.level);
        Print_List_Text(list, "\n%s", Line_Prefix);
      }
      Print_List_Text(list, "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U╬\\w,f╬r = %.3lf  %s  1  %s\n"_cp,
                      F_Ed * 0.001, Get_Check_Relation(F_Ed, F_Rd), F_Rd * 0.001, U, Get_Utilisation_Relation(U),
                      Mark(U));
    }
    Raise(u_sb, U);
  }
}

}  // namespace

int Verify_Connection_Welds(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, const char* label, FILE* list,
                            int level, int sketches) {
  if (joint == nullptr || result == nullptr) return 0;
  const int s = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec* b = &result->side[s];
  const Joint_Geometry_Rec& g = joint->geometry;
  const Joint_Side_Rec& js = g.sides[s];
  const char* member = label != nullptr ? label : "Träger"_cp;
  const Weld_Geometry_Rec* w = b->model_welds;
  const bool welded = js.connection_kind == Connection_Welded;
  const bool splice = g.kind == Joint_Kind_Beam_Splice;
  const bool welded_splice = welded && splice;
  const double contact = std::min(js.contact_share, 0.75);
  int failed = 0;

  if (list && level >= 1) Print_Seam_Legend(list, w, member);

  Weld_Line_Section_Rec rec;
  Clear_Weld_Line_Section(&rec);
  rec.check_mode = joint->checks_active;
  rec.gamma_M2 = joint->partial_factors.gamma_M2;
  rec.directional = joint->weld_method == 0 ? 1 : 0;
  Copy_Steel_Profile(Get_Model_Beam_Profile(b), &rec.profile);
  Steel_Profile_Rec& p = rec.profile;
  rec.no_length_check = welded_splice || g.check_welds == 0 ? 1 : 0;
  rec.no_detailing_check = g.check_welds == 0 ? 1 : 0;

  // The part the beam is welded to.
  const bool with_intermediate = welded_splice && g.intermediate_plate.t > 0.1;
  if (with_intermediate) {
    Copy_Plate_Rec(&g.intermediate_plate, &rec.plate);
    Limit_Flanges_To_Plate(&p, rec.plate.b);
    rec.weld_kind = 0;
    rec.theta = 90.0;
  } else if (welded_splice) {
    Copy_Material_Rec(&p.material, &rec.plate.material);
    rec.plate.t = std::max({p.t_fo, p.t_fu, p.t_w});
  } else if (welded) {
    Column_Flange_Plate(g, &rec.plate);
    Check_Plate_Rec(&rec.plate, nullptr, 0, 0x41, "");
  } else {
    Copy_Plate_Rec(&js.end_plate, &rec.plate);
    Limit_Flanges_To_Plate(&p, rec.plate.b);
  }

  // Seams: 1–3 tension flange, 4–5 web, 6–8 compression flange.
  double a[9] = {0, w[0].a, w[0].a, w[0].a, w[1].a, w[1].a, w[2].a, w[2].a, w[2].a};
  double l[9] = {};
  if (welded && !splice) {
    double f_o = 0.0, f_u = 0.0, r_2 = 0.0;
    Get_Profile_Fillet_Sizes(&p, &f_o, &f_u, &r_2);
    const double b_c = g.column.b_fu;
    l[1] = std::min(p.b_fo, b_c);
    l[2] = l[3] = (std::min(p.b_fo - 2.0 * r_2, b_c) - p.t_w) / 2.0 - f_o;
    l[8] = std::min(p.b_fu, b_c);
    l[6] = l[7] = (std::min(p.b_fu - 2.0 * r_2, b_c) - p.t_w) / 2.0 - f_u;
    l[4] = l[5] = p.d_w;
  }
  if (g.kind == Joint_Kind_Frame_Corner && g.sub_kind <= 2) {
    // The head plate closes the corner: the outer seam is a butt weld of flange thickness.
    const bool beam_flange = g.sub_kind == 1;
    const double t_hp = g.head_plate.t;
    if (!b->mirrored_forces) {
      a[1] = beam_flange ? b->beam_member.profile.t_fo : g.column.t_fo;
      if (t_hp > 0.001) a[1] = std::min(a[1], t_hp);
      a[2] = a[3] = 0.0;
    } else {
      a[8] = beam_flange ? b->beam_member.profile.t_fu : g.column.t_fu;
      if (t_hp > 0.001) a[8] = std::min(a[8], t_hp);
      a[6] = a[7] = 0.0;
    }
    rec.no_length_check = rec.no_detailing_check = 1;
  }
  if (welded_splice && !with_intermediate) {
    rec.weld_kind = 2;
    rec.theta = 0.0;
    rec.weld_option = js.full_penetration == 1 ? 1 : 0;
    if (js.full_penetration == 1) {
      a[2] = a[3] = a[6] = a[7] = 0.0;
      a[4] = a[5] = w[1].a / 2.0;
    } else if (js.full_penetration == 0) {
      a[2] = a[3] = a[6] = a[7] = 0.0;
    } else if (g.check_welds) {
      FILE* info = joint->print_options.additional_info ? list : nullptr;
      struct {
        const char* label;
        int weld;
        double t;
      } checks[] = {{"Nähte 1,2,3: "_cp, 0, p.t_fo}, {"Nähte 4,5: "_cp, 1, p.t_w}, {"Nähte 6,7,8: "_cp, 2, p.t_fu}};
      int detailing_failed = 0;
      for (const auto& c : checks) {
        Weld_Geometry_Rec copy;
        Copy_Weld_Geometry_Rec(&js.welds[c.weld], &copy);
        if (Check_Weld_Detailing(&copy, 0.0, c.t, 0, 0, info, 0, c.label, level) != 0) detailing_failed = 1;
      }
      if (detailing_failed) {
        if (list) Add_List_Paragraph_Space(0.3);
        b->u_sb = -1.0;
        failed = 1;
      }
    }
  }

  if (!failed) {
    for (int n = 1; n <= 8; ++n) {
      rec.weld_no[Seam_Slot[n]] = n;
      rec.a_w[Seam_Slot[n]] = a[n];
      rec.l_w[Seam_Slot[n]] = l[n];
    }
    // The record's sign convention: N positive in tension, M positive with the lower side in tension.
    // The welds on an end plate stand t_p beyond the column face: they take the moment there,
    // the cut's M'_d, as the T-stubs do.
    const double M_at_welds = js.connection_kind == Connection_End_Plate ? b->cut_moment : b->connection_forces[1];
    rec.N_Ed = -b->connection_forces[0];
    rec.M_y_Ed = -M_at_welds;
    rec.V_z_Ed = b->connection_forces[2];
    rec.contact_share = contact;
    if (Verify_Weld_Line_Section(&rec, list, level, joint->print_options.additional_info, sketches,
                                 joint->print_options.intermediate_results) != 0)
      failed = 1;
    b->u_sb = rec.U_w;
    const Deflection_Context c{joint, s, result, list, level, contact, welded_splice};
    Verify_Deflection_Forces(c, &b->u_sb);
  }

  // Maxima of the side and the combination.
  if (b->u_sb < -0.001) {
    failed = 1;
    b->utilisation = b->u_sb;
    result->utilisation = b->u_sb;
  } else {
    if (!(b->utilisation < -0.001) && b->u_sb > b->utilisation) b->utilisation = b->u_sb;
    Merge_Utilisation(&result->utilisation, b->utilisation);
  }
  return failed;
}
