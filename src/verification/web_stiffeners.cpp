#include "verification/web_stiffeners.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "profiles/plate_classification.h"
#include "weld_groups/stiffener_welds.h"

namespace {

constexpr double Deg = 0.017453292519943295;
constexpr double Force_Threshold = 0.1;  // N: smaller forces are not verified

double Zeroed(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }
bool Thin(const Plate_Rec& p) { return Check_Value_In_Open_Range_0_2_5(p.t) != 0; }

// The utilisation of the stiffeners: a failure (−1) stays, otherwise the larger wins.
void Raise(double* u_ss, double u) {
  if (u < -0.001 || !std::isfinite(u))
    *u_ss = -1.0;
  else if (*u_ss > -0.001 && u > *u_ss)
    *u_ss = u;
}

struct Plate_Data {
  int present = 0;
  double r = 0.0, a_1 = 0.0, a_2 = 0.0;
  Plate_Rec plate{};
};

// One stiffener check's context: what each of the four column checks needs to print its lines.
struct Context {
  const Joint_Rec* joint;
  Joint_Side_Result_Rec* b;
  FILE* list;
  int D;
  int checks;  // how many of the column checks are made
  int result = 0;
  bool dir;
  double contact;
  double failed_by_load = 0.0;  // the largest U of a check that fails by its load
};

void Print_Title(const Context& c, const char* title) {
  if (!c.list) return;
  if (c.checks >= 2) {
    Print_List_Text(c.list, "%s", Line_Prefix);
    if (c.D >= 1) Print_List_Text(c.list, "╬H"_cp);
    Print_List_Text(c.list, "%s", title);
  } else if (c.D >= 2) {
    Print_List_Text(c.list, "%s%s", Line_Prefix, title);
  }
}

void Print_Force(const Context& c, const char* symbol, const char* source, double F, const std::string& remark) {
  if (!c.list || c.D < 1) return;
  Print_List_Text(c.list, "%s%s", Line_Prefix, symbol);
  if (c.D >= 2) Print_List_Text(c.list, " = %s", source);
  Print_List_Text(c.list, " = %.2lf kN%s\n", F * 0.001, c.D >= 2 ? remark.c_str() : "");
}

void Fail(Context* c, const char* line) {
  c->b->u_ss = -1.0;
  if (c->list && line) Print_Failure_Line(c->list, line);
  c->result = 1;
}

// The utilisation of one stiffener's check. A check that fails by its load (a U that fails
// beyond the tolerance) is that U, "nicht ok" in its lines, even where a further part of it
// could not be verified; only a check that found no such U is a failure to compute it.
double Take_Utilisation(Context* c, int failed, double u, const char* failure) {
  if (!std::isfinite(u) || (failed != 0 && !(u >= Utilisation_Tolerance))) {
    Fail(c, failure);
    return -1.0;
  }
  if (u >= Utilisation_Tolerance) c->failed_by_load = std::fmax(c->failed_by_load, u);
  Raise(&c->b->u_ss, u);
  return u;
}

// A stiffener that carries a force but is left unchecked in part: the list says so at its place,
// and the joint's verdict waits for it.
void Leave_Unverified(Context* c, const char* line) {
  c->b->failed_flags |= Stiffener_Unverified_Bit;
  if (c->list) Print_List_Text(c->list, "%s%s %s\n", Line_Prefix, line, Get_Warning_Mark());
}

// Welds without a throat are not what the stiffener is joined by but welds the model does not
// know: the plate is checked, its welds are not.
void Note_Welds_Without_Throat(Context* c, double a_1, double a_2) {
  if (!(a_1 > 0.1) && !(a_2 > 0.1))
    Leave_Unverified(c, "Schweißnähte ohne Nahtdicke  ê  die Schweißnähte der Steife werden nicht nachgewiesen"_cp);
}

double Rib_Check(Context* c, const Steel_Profile_Rec* profile, int kind, double F, int ribs, const Plate_Rec& plate,
                 double r, double a_1, double a_2, const char* failure) {
  const Joint_Rec& J = *c->joint;
  double u = 0.0;
  const int failed =
      Verify_Triangular_Rib_Welds(profile, kind, 1, c->dir ? 1 : 0, F, ribs, &plate, r, a_1, a_2, c->contact,
                                  J.partial_factors.gamma_M0, J.partial_factors.gamma_M2, &u, nullptr, c->list, c->D);
  Note_Welds_Without_Throat(c, a_1, a_2);
  return Take_Utilisation(c, failed, u, failure);
}

double Plate_Check(Context* c, int kind, double F, const Plate_Data& p, const char* failure) {
  const Joint_Rec& J = *c->joint;
  double u = 0.0;
  const int failed = Verify_Compression_Stiffener_Welds(&J.geometry.column, kind, c->dir ? 1 : 0, F, &p.plate, 0, p.a_1,
                                                        p.a_2, J.partial_factors.gamma_M0, J.partial_factors.gamma_M2,
                                                        &u, c->list, c->D);
  Note_Welds_Without_Throat(c, p.a_1, p.a_2);
  return Take_Utilisation(c, failed, u, failure);
}

// A stiffener that is not there, or one of no thickness, cannot carry its force.
bool Missing(const Plate_Data& p) { return !p.present || !(p.plate.t >= 0.001); }

// A welded side's resistance that does not rest on its column stiffener at one flange: the
// column without it gives every value of the joint that its zone enters, the flange force of the
// bending resistance, the axial resistance of its kind where the beam's axial force loads that
// zone, and the web panel's share where the stiffeners' frame adds to the panel.
bool Resistance_Without_Stiffener(const Joint_Side_Result_Rec* b, bool compression) {
  constexpr double Tolerance = 0.1;  // N
  const double F = b->assembly.F_Rd_flange;
  const double zone = compression ? b->gk2.F_c_Rd_unstiffened : b->gk3.F_t_Rd_unstiffened;
  if (!(F > 0.001) || !(zone > 0.001) || zone < F - Tolerance) return false;
  const double N = b->connection_forces[0];  // compression positive
  if (!compression && N < -0.001 && zone < b->assembly.F_t_Rd_flange - Tolerance) return false;
  if (compression && N > 0.001 && zone < b->assembly.F_c_Rd_flange[0] - Tolerance) return false;
  const Gk1_Result_Rec& panel = b->gk1;
  const double beta = b->transfer.beta;
  if (Is_Component_Computed(b, 1) && beta > 0.001 && panel.V_wp_Rd > panel.V_wp_Rd_unstiffened + Tolerance &&
      panel.V_wp_Rd_unstiffened / beta < F - Tolerance)
    return false;
  return true;
}

// A column stiffener that the component method leaves out, because the column web and flange
// without it give the joint's value at its flange, carries nothing; so does one on which the
// joint's resistance does not rest, since the column carries all the joint can take without it
// (a stiffener never makes the joint weaker). It is not verified for a force it never gets
// (what the data check asks of its plate and welds stays), and the list says why. The elastic
// shear panel takes the stiffeners as its edge members, which then carry the panel's edge forces.
bool Carries_Nothing(const Joint_Rec* joint, const Joint_Side_Result_Rec* b, bool compression) {
  if (joint->elastic_shear_panel_check) return false;
  if (compression && b->gk2.unstiffened_governs != 0) return true;
  if (!compression && b->gk3.unstiffened_governs != 0 && b->gk3.F_t_Rd_stiffened > 0.0) return true;
  return Resistance_Without_Stiffener(b, compression);
}

// In place of the force and the check of a stiffener that carries nothing.
void Print_Not_Loaded(const Context& c) {
  if (c.list)
    Print_List_Text(c.list, "%sTragfähigkeit ohne Quersteifen maßgebend  ê  die Steife trägt nicht mit und wird nicht beansprucht %s\n"_cp,
                    Line_Prefix, Get_Warning_Mark());
}

// A stiffener force of the other sign is verified as the other kind of stiffener, with the line
// that says so; the force as a magnitude.
double Signed_Force(const Context& c, double F, int* kind, int other_kind, const char* line) {
  if (!(F < -0.001)) return F;
  *kind = other_kind;
  if (c.list) Print_List_Text(c.list, line, Line_Prefix, -F * 0.001, Get_Warning_Mark());
  return -F;
}

// "N_R = (… + M_d [+ V_d·Δs]) / z" (or "/ (z·cos α)" when inclined) and its value.
void Print_Force_Formula(FILE* list, const char* head, bool s_term, bool inclined, const char* angle, double F) {
  Print_List_Text(list, head, Line_Prefix, Mult_Dot_Markup);
  if (s_term) Print_List_Text(list, " + V╬\\d╬r%sús"_cp, Mult_Dot_Markup);
  if (inclined)
    Print_List_Text(list, ") / (z%scos(%s))", Mult_Dot_Markup, angle);
  else
    Print_List_Text(list, ") / z");
  Print_List_Text(list, " = %.2lf kN", F * 0.001);
}

void Print_Lever_Arm_Tail(FILE* list, bool bolted, bool inclined, bool s_term, const char* tan_text, double z,
                          const char* z_dist, double z_value, double s, double theta, const char* angle_name) {
  Print_List_Text(list, inclined ? "  (geneigt)\n%s  " : ",  ", Line_Prefix);
  Print_List_Text(list, "z");
  Print_List_Text(list, bolted ? " = z╬\\eq╬r"_cp : " = z╬\\b╬r"_cp);
  if (inclined && s_term) Print_List_Text(list, tan_text, Mult_Dot_Markup);
  Print_List_Text(list, " = %.1lf mm,  %s = %.1lf mm", z, z_dist, z_value);
  if (s_term) Print_List_Text(list, ",  ús = t╬\\fc╬r/2 = %.1lf mm"_cp, s);
  if (inclined) Print_List_Text(list, ",  %s = %.2lf°"_cp, angle_name, theta / Deg);
}

// What decides the stiffener checks of one side: the joint's kind, the connection and the beam.
struct Side_Case {
  const Joint_Rec* joint;
  Joint_Side_Result_Rec* b;
  const Joint_Geometry_Rec* g;
  const Joint_Side_Rec* js;
  const Beam_Member_Rec* beam;
  int s;
  bool has_column, welded, end_plate, corner1, tjoint1, f4, mf, hv, hp, beamrib, column_stiffeners, stiff;
  double theta_t, theta_c;
};

void Get_Side_Case(const Joint_Rec* joint, int side, Joint_Side_Result_Rec* b, int frame_corner, Side_Case* k) {
  const Joint_Geometry_Rec& g = joint->geometry;
  k->joint = joint;
  k->b = b;
  k->g = &g;
  k->s = side == 1 ? 1 : 0;
  k->js = &g.sides[k->s];
  k->beam = &b->beam_member;
  const Beam_Member_Rec& BEAM = *k->beam;
  k->has_column = g.kind != Joint_Kind_Beam_Splice;
  k->welded = k->js->connection_kind == Connection_Welded;
  k->end_plate = k->js->connection_kind == Connection_End_Plate;
  k->corner1 = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1;
  k->tjoint1 = g.kind == Joint_Kind_T_Joint && g.sub_kind == 1;
  k->f4 = frame_corner != 0;
  k->mf = b->mirrored_forces != 0;
  k->hv = BEAM.beam_haunched != 0;
  k->hp = g.head_plate_present != 0;
  k->beamrib = joint->check_haunch_beam_connection && k->hv && BEAM.beam_stiffeners;
  // Stiffeners that are ignored (too thin, not welded to the flanges) take no force.
  k->column_stiffeners = Column_Stiffeners_Count(&g);
  k->stiff = (k->has_column && k->column_stiffeners) || (k->corner1 && k->welded);
  k->theta_t = BEAM.beam_inclined ? BEAM.theta_b * Deg : 0.0;
  k->theta_c = k->hv ? BEAM.theta_v * Deg : k->theta_t;
}

// The angles and eccentricity of the tension stiffener's force: form A the plain lever arm, B
// shortened by the inclined flange's eccentricity, C the plain lever arm without the angle.
struct Tension_Lever_Rec {
  char form;
  double theta, theta_c_eff, s_w, z_red, half_flange;
};

void Calc_Tension_Lever(const Side_Case* k, double z, Tension_Lever_Rec* t) {
  const bool welded = k->welded, MF = k->mf, HV = k->hv, F4 = k->f4, TJOINT1 = k->tjoint1, CORNER1 = k->corner1;
  t->half_flange = k->g->column.t_fu / 2.0;
  const double alpha = (k->s == 0 ? 1.0 : -1.0) * Calc_T_Joint_System_Line_Angle(k->g, 0);
  t->theta_c_eff = (TJOINT1 && MF) ? alpha : ((CORNER1 && MF) || (F4 && !HV)) ? k->theta_c : 0.0;
  t->form = 'A';
  if (!F4 && !TJOINT1 && !CORNER1) {
    t->theta = 0.0;
  } else if (!welded && !MF && k->hp) {
    t->form = 'B', t->theta = TJOINT1 ? alpha : k->theta_t;
  } else if (!welded && !MF) {
    t->theta = k->theta_t;
  } else if (!welded) {
    t->theta = F4 && !HV ? k->theta_t : 0.0;
  } else if (!MF) {
    t->form = 'B', t->theta = TJOINT1 ? alpha : k->theta_t;
  } else if (F4 && !HV) {
    t->form = 'B', t->theta = k->theta_t;
  } else {
    t->form = 'C', t->theta = 0.0;
  }
  t->s_w = t->form == 'A' ? (welded ? t->half_flange : 0.0) : t->half_flange;
  t->z_red = z - t->s_w * std::tan(t->theta);
}

void Print_Tension_Force(FILE* list, const Side_Case* k, const Stiffener_Forces_Rec* f, const Tension_Lever_Rec* t) {
  const bool inclined = std::fabs(t->theta) > 0.001;
  Print_Force_Formula(list, "%sN╬\\R,t╬r = (-N╬\\d╬r%sz╬\\bu╬r + M╬\\d╬r"_cp, t->s_w > 0.1, inclined, "║╬\\t╬r"_cp,
                      f->N_R_t);
  Print_Lever_Arm_Tail(list, !k->welded, inclined, t->s_w > 0.1,
                       t->form == 'A' ? "-ús%stan(║╬\\b╬r)"_cp : "-ús%stan(║╬\\t╬r)"_cp,
                       t->form == 'C' ? f->z : t->z_red, "z╬\\bu╬r"_cp, f->z_bu, t->half_flange, t->theta,
                       "║╬\\t╬r"_cp);
  if (f->N_R_t < 0.0) Print_List_Text(list, " < 0 (Druckkraft)");
  Print_List_Text(list, "\n");
}

// Intermediate stiffener: it takes a share of the tension stiffener's force. The compression
// resultant lies at the compression stiffener, so the tension resultant stands d_st − z from the
// tension stiffener; the intermediate stiffener d from it shares that force by the lever rule.
// A resultant at or beyond the intermediate stiffener goes to it whole, one at or outside the
// tension stiffener leaves it nothing. 1 when its force is scaled by its length, else 0.
int Calc_Intermediate_Force(const Side_Case* k, double z_red, Stiffener_Forces_Rec* f) {
  const Joint_Geometry_Rec& g = *k->g;
  const Joint_Side_Rec& js = *k->js;
  const double d_st = g.d_st_c;
  const double d = k->mf ? d_st - js.d_st_z : js.d_st_z;
  const double x = d_st - z_red;  // the tension resultant from the tension stiffener
  double l_st = g.column_stiffener.l;
  if (l_st <= 0.1) l_st = g.column.h - g.column.t_fo - g.column.t_fu;
  const bool scaled = js.l_st_z > 0.1 && l_st > 0.001;
  if (!(d > 0.001) || x <= 0.0) {
    f->N_R_z = 0.0;
  } else if (std::fabs(x - d) < g.column_stiffener.t || x > d) {
    f->N_R_z = f->N_R_t;
    f->N_R_t = 0.0;
  } else {
    f->N_R_z = f->N_R_t * (d_st - z_red) / d;
    if (scaled) f->N_R_z *= js.l_st_z / l_st;
    f->N_R_z = Zeroed(f->N_R_z);
    f->N_R_t = Zeroed(f->N_R_t - f->N_R_z);
  }
  return scaled ? 1 : 0;
}

void Print_Intermediate_Force(FILE* list, int scaled, const Stiffener_Forces_Rec* f) {
  Print_List_Text(list, "%sN╬\\R,z╬r = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r"_cp, Line_Prefix, Mult_Dot_Markup);
  if (scaled) Print_List_Text(list, " %s l╬\\st,z╬r/l╬\\st╬r"_cp, Mult_Dot_Markup);
  Print_List_Text(list, " = %.2lf kN", f->N_R_z * 0.001);
  if (f->N_R_z < 0.0) Print_List_Text(list, " < 0 (Druckkraft)");
  Print_List_Text(list, "  ê  N╬\\R,t╬r = %.2lf kN\n"_cp, f->N_R_t * 0.001);
}

void Print_Compression_Force(FILE* list, const Side_Case* k, const Stiffener_Forces_Rec* f, const Tension_Lever_Rec* t,
                             double s_c, double z_c) {
  const bool inclined_c = std::fabs(t->theta_c_eff) > 0.001;
  Print_Force_Formula(list, "%sN╬\\R,c╬r = (N╬\\d╬r%sz╬\\bo╬r + M╬\\d╬r"_cp, s_c > 0.1, inclined_c, "║╬\\c╬r"_cp,
                      f->N_R_c);
  Print_Lever_Arm_Tail(list, !k->welded, inclined_c, s_c > 0.1, "+ús%stan(║╬\\c╬r)"_cp, z_c, "z╬\\bo╬r"_cp, f->z_bo,
                       t->half_flange, t->theta_c_eff, "║╬\\c╬r"_cp);
  if (f->N_R_c < 0.0) Print_List_Text(list, " < 0 (Zugkraft)");
  Print_List_Text(list, "\n");
}

// Diagonal stiffener: the tension stiffener's force and the column flange's force.
struct Diagonal_Force_Rec {
  double N_clt, z_col, z_cu, tb;
};

void Calc_Diagonal_Force(const Side_Case* k, Stiffener_Forces_Rec* f, Diagonal_Force_Rec* d) {
  const Joint_Geometry_Rec& g = *k->g;
  const Joint_Side_Result_Rec* b = k->b;
  d->z_cu = 0.0;
  d->z_col = Calc_Inner_Lever_Arm(&g.column, 0.0, 0.0, nullptr, &d->z_cu, nullptr, 0);
  d->N_clt = 0.0;
  if (d->z_col > 0.001) {
    for (const double* cut : {b->column_forces, b->column_forces_2}) {
      const double N_k = (cut[1] - cut[0] * d->z_cu) / d->z_col;
      if (std::fabs(N_k) > std::fabs(d->N_clt)) d->N_clt = N_k;
    }
  }
  d->tb = (k->corner1 || k->f4) ? k->theta_t : 0.0;
  const double td = g.alpha_d * Deg;
  // A frame corner's model turns the beam, not the column or the diagonal: the diagonal carries
  // the opposite of what the joint under the opposite forces gives it, whose tension flange
  // force is the model's compression flange force and whose column force is the opposite.
  if (k->mf && k->corner1)
    f->N_R_dg = Zeroed(-f->N_R_c * std::cos(td + d->tb) + d->N_clt * std::sin(td));
  else
    f->N_R_dg = Zeroed(k->mf ? f->N_R_c * std::cos(td + d->tb) - d->N_clt * std::sin(td)
                             : f->N_R_t * std::cos(td + d->tb) + d->N_clt * std::sin(td));
}

void Print_Diagonal_Force(FILE* list, const Side_Case* k, const Stiffener_Forces_Rec* f, const Diagonal_Force_Rec* d) {
  const bool MF = k->mf;
  Print_List_Text(list, "%sDiagonalsteife (║╬\\d╬r = %.2lf°):\n"_cp, Line_Prefix, k->g->alpha_d);
  if (std::fabs(d->N_clt) > 0.001) {
    Print_List_Text(list, "%sN╬\\c,l,t╬r = -N╬\\c,Ed╬r%sz╬\\cu╬r/z╬\\c╬r + M╬\\c,Ed╬r/z╬\\c╬r = %.2lf kN"_cp,
                    Line_Prefix, Mult_Dot_Markup, d->N_clt * 0.001);
    Print_List_Text(list, ",  z╬\\c╬r = %.1lf mm,  z╬\\cu╬r = %.1lf mm"_cp, d->z_col, d->z_cu);
    if (d->N_clt < 0.0) Print_List_Text(list, " < 0 (Druckkraft)");
    Print_List_Text(list, "\n");
  }
  const bool corner = MF && k->corner1;
  Print_List_Text(list,
                  corner ? "%sN╬\\R,dg╬r = -N╬\\R,c╬r%scos(║╬\\d╬r"_cp
                  : MF   ? "%sN╬\\R,dg╬r = N╬\\R,c╬r%scos(║╬\\d╬r"_cp
                         : "%sN╬\\R,dg╬r = N╬\\R,t╬r%scos(║╬\\d╬r"_cp,
                  Line_Prefix, Mult_Dot_Markup);
  if (std::fabs(d->tb) > 0.001) Print_List_Text(list, "+║╬\\b╬r"_cp);
  Print_List_Text(list,
                  MF && !corner ? ") - N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN"_cp
                                : ") + N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN"_cp,
                  Mult_Dot_Markup, f->N_R_dg * 0.001);
  if (f->N_R_dg < 0.0) Print_List_Text(list, " < 0 (Zugkraft)");
  Print_List_Text(list, "\n");
}

// The column stiffeners' forces from the connection forces and the lever arm; derivation (may
// be null) receives how they are found.
void Calc_Column_Stiffener_Forces(const Side_Case* k, Stiffener_Forces_Rec* f, FILE* derivation) {
  const Joint_Geometry_Rec& g = *k->g;
  const Joint_Side_Rec& js = *k->js;
  Joint_Side_Result_Rec* b = k->b;
  const double N_d = b->connection_forces[0], M_d = b->connection_forces[1], V_d = b->connection_forces[2];
  const Steel_Profile_Rec* conn = Get_Model_Beam_Profile(b);
  if (k->welded)
    f->z = Calc_Inner_Lever_Arm(conn, 0.0, 0.0, &f->z_bo, &f->z_bu, nullptr, 0);
  else
    f->z = Calc_Joint_Lever_Arm(&g, k->s, b, &f->z_bo, &f->z_bu, nullptr, 0);
  if (k->end_plate) {
    const double shift = js.end_plate.t * std::tan(k->beam->mean_slope * Deg);
    f->z_bu -= shift;
    f->z_bo += shift;
  }
  if (f->z < 0.001) {
    f->N_R_t = b->flange_force_t;
    if (derivation)
      Print_List_Text(derivation, "%sN╬\\R,t╬r = N╬\\t╬r = %.2lf kN\n"_cp, Line_Prefix, f->N_R_t * 0.001);
    return;
  }
  Tension_Lever_Rec t{};
  Calc_Tension_Lever(k, f->z, &t);
  const double numerator_t = M_d - f->z_bu * N_d + V_d * t.s_w;
  f->N_R_t = t.form == 'C' ? numerator_t / f->z : numerator_t / (std::cos(t.theta) * t.z_red);
  f->N_R_t = Zeroed(f->N_R_t);
  if (derivation) Print_Tension_Force(derivation, k, f, &t);

  if (t.form == 'A' && js.intermediate_stiffener_flag && b->load_state == 0) {
    const int scaled = Calc_Intermediate_Force(k, t.z_red, f);
    if (derivation) Print_Intermediate_Force(derivation, scaled, f);
  }

  const double s_c = k->welded ? t.half_flange : 0.0;
  const double z_c = f->z + s_c * std::tan(t.theta_c_eff);
  f->N_R_c = Zeroed((M_d + f->z_bo * N_d + V_d * s_c) / (std::cos(t.theta_c_eff) * z_c));
  if (derivation) Print_Compression_Force(derivation, k, f, &t, s_c, z_c);

  if (g.diagonal_stiffeners && g.alpha_d > 0.1) {
    Diagonal_Force_Rec d{};
    Calc_Diagonal_Force(k, f, &d);
    if (derivation) Print_Diagonal_Force(derivation, k, f, &d);
  }
}

// The rib at the kink of the haunch flange takes the deflection force of the compression flange
// where it bends, at the haunch end: the beam's own section carries there N_v,d and M_v,d, and
// its compression flange's force N_b,c,v turns into the haunch flange, whose share across the
// beam is N_b,c,v·tan(θ_v − θ_b). The model mirrored for a reversed moment takes none.
double Calc_Haunch_Rib_Force(const Side_Case* k, FILE* derivation) {
  if (k->mf) return 0.0;
  const Joint_Side_Result_Rec* b = k->b;
  const double N_v = b->connection_forces_2[0], M_v = b->connection_forces_2[1];
  double z_bo = 0.0, z_bu = 0.0;
  const double z = Calc_Inner_Lever_Arm(&k->beam->profile, 0.0, 0.0, &z_bo, &z_bu, nullptr, 0);
  const double N_bc = z > 0.001 ? (N_v * z_bo + M_v) / z : N_v;
  const double N_R_b = Zeroed(N_bc * std::tan(k->theta_c - k->theta_t));
  if (derivation && std::fabs(N_R_b) > 0.001) {
    if (z > 0.001)
      Print_List_Text(derivation,
                      "%sN╬\\b,c,v╬r = (N╬\\v,d╬r%sz╬\\bo╬r + M╬\\v,d╬r) / z = %.2lf kN,  z = %.1lf mm,  z╬\\bo╬r = %.1lf mm  (Voutenende)\n"_cp,
                      Line_Prefix, Mult_Dot_Markup, N_bc * 0.001, z, z_bo);
    else
      Print_List_Text(derivation, "%sN╬\\b,c,v╬r = N╬\\v,d╬r = %.2lf kN  (Voutenende)\n"_cp, Line_Prefix, N_bc * 0.001);
    Print_List_Text(derivation, "%sN╬\\R,b╬r = N╬\\b,c,v╬r%stan(ú║╬\\v╬r) = %.2lf kN\n"_cp, Line_Prefix, Mult_Dot_Markup,
                    N_R_b * 0.001);
  }
  return N_R_b;
}

// The column's stiffener plates as they carry the forces: inclined beams' stiffeners follow
// the slope and are longer, with the remark that says so.
struct Column_Plates_Rec {
  Plate_Data tension, compression, intermediate, diagonal;
  std::string remark_t, remark_c;
};

void Get_Column_Plates(const Side_Case* k, Column_Plates_Rec* p) {
  const Joint_Geometry_Rec& g = *k->g;
  const Joint_Side_Rec& js = *k->js;
  const Beam_Member_Rec& BEAM = *k->beam;
  const int s = k->s;
  const bool MF = k->mf;
  Plate_Data& tension_plate = p->tension;
  Plate_Data& compression_plate = p->compression;
  Get_Frame_Corner_Head_Plate(&g, s, MF ? 1 : 0, &tension_plate.present, &tension_plate.r, &tension_plate.a_1,
                              &tension_plate.a_2, &tension_plate.plate);
  Get_Side_Web_Stiffener_Plate(&g, s, MF ? 1 : 0, &compression_plate.present, &compression_plate.r,
                               &compression_plate.a_1, &compression_plate.a_2, &compression_plate.plate);
  const double slope = k->tjoint1 ? Calc_T_Joint_System_Line_Angle(&g, 0) : BEAM.theta_b * Deg;
  if ((k->corner1 || k->tjoint1 || k->f4) && std::fabs(BEAM.theta_b) > 0.001) {
    const bool tension_longer = MF ? (k->f4 && !k->hv) : true;
    const bool compression_longer = MF ? true : (k->f4 && !k->hv);
    char text[96];
    if (tension_longer && std::cos(slope) > 0.001) {
      tension_plate.plate.l /= std::cos(slope);
      std::snprintf(text, sizeof text, ", l╬\\st╬r/cos(║╬\\t╬r) = %.1lf mm  (geneigt)"_cp, tension_plate.plate.l);
      p->remark_t = text;
    }
    if (compression_longer && std::cos(slope) > 0.001) {
      compression_plate.plate.l /= std::cos(slope);
      std::snprintf(text, sizeof text, ", l╬\\st╬r/cos(║╬\\c╬r) = %.1lf mm  (geneigt)"_cp, compression_plate.plate.l);
      p->remark_c = text;
    }
  }
  p->intermediate = compression_plate;
  if (js.l_st_z > 0.1) p->intermediate.plate.l = js.l_st_z;
  if (js.t_st_z > 0.1) p->intermediate.plate.t = js.t_st_z;
  // The diagonal is welded as the column's stiffeners are, whichever plate the model's
  // compression side takes.
  Get_Side_Web_Stiffener_Plate(&g, s, 0, &p->diagonal.present, &p->diagonal.r, &p->diagonal.a_1, &p->diagonal.a_2,
                               &p->diagonal.plate);
  Copy_Plate_Rec(&g.diagonal_stiffener, &p->diagonal.plate);
  p->diagonal.present = g.diagonal_stiffeners ? 1 : 0;
}

// The column's compression, tension, intermediate and diagonal stiffeners. 1 when any of them
// is verified (and so printed), else 0.
int Verify_Column_Stiffeners(const Side_Case* k, Context* c, const Stiffener_Forces_Rec* f, double indent) {
  const Joint_Geometry_Rec& g = *k->g;
  const Joint_Side_Rec& js = *k->js;
  FILE* list = c->list;
  const int D = c->D;
  const bool MF = k->mf, HP = k->hp, CORNER1 = k->corner1, welded = k->welded;
  Column_Plates_Rec p;
  Get_Column_Plates(k, &p);
  const Plate_Data& tension_plate = p.tension;
  const Plate_Data& compression_plate = p.compression;

  const bool do_c = (k->column_stiffeners || (CORNER1 && MF)) && std::fabs(f->N_R_c) > Force_Threshold &&
                    !Thin(compression_plate.plate);
  const bool do_t = (k->column_stiffeners || (CORNER1 && welded)) && std::fabs(f->N_R_t) > Force_Threshold &&
                    !Thin(tension_plate.plate);
  const bool do_z =
      js.intermediate_stiffener_flag && std::fabs(f->N_R_z) > Force_Threshold && !Thin(p.intermediate.plate);
  const bool do_d = g.diagonal_stiffeners && std::fabs(f->N_R_dg) > Force_Threshold && !Thin(p.diagonal.plate);
  c->checks = int(do_c) + int(do_t) + int(do_z) + int(do_d);
  if (c->checks > 0 && list && k->beamrib) {
    Print_List_Text(list, "%s╬HStütze\n"_cp, Line_Prefix);
    if (D >= 2) Set_List_Left_Indent(indent + 0.3);
  }
  const int column_printed = c->checks > 0 ? 1 : 0;
  const Steel_Profile_Rec* column = &g.column;
  if (do_c) {
    Print_Title(*c, MF && HP ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n");
    if (!(MF && HP) && Carries_Nothing(c->joint, c->b, true)) {
      Print_Not_Loaded(*c);
    } else if (Print_Force(*c, "F╬\\c,Ed╬r"_cp, "N╬\\R,c╬r"_cp, f->N_R_c, p.remark_c); Missing(compression_plate)) {
      Fail(c, "keine Drucksteifen vorhanden");
    } else {
      int kind = 0;
      const double F = Signed_Force(*c, f->N_R_c, &kind, 1,
                                    "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n"_cp);
      if (MF && HP)
        Plate_Check(c, 1, F, compression_plate, "Fehler beim Nachweis der Drucksteife");
      else
        Rib_Check(c, column, kind, F, 2, compression_plate.plate, compression_plate.r, compression_plate.a_1,
                  compression_plate.a_2, "Fehler beim Nachweis der Drucksteife");
    }
  }
  if (do_t) {
    const bool tension_sheet = CORNER1 && welded && !MF;
    Print_Title(*c, tension_sheet ? "Zugblech\n" : "Zugsteife (oben)\n");
    if (!tension_sheet && !(HP && !MF) && Carries_Nothing(c->joint, c->b, false)) {
      Print_Not_Loaded(*c);
    } else if (Print_Force(*c, "F╬\\t,Ed╬r"_cp, "N╬\\R,t╬r"_cp, f->N_R_t, p.remark_t); Missing(tension_plate)) {
      Fail(c, "keine Zugsteifen vorhanden");
    } else if (tension_sheet) {
      if (f->N_R_t < -0.001) {
        if (list)
          Print_List_Text(list, "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n"_cp, Line_Prefix,
                          Get_Warning_Mark());
        if (Classify_Stiffeners(tension_plate.plate.b, tension_plate.plate.t, &tension_plate.plate.material, -f->N_R_t,
                                k->joint->partial_factors.gamma_M0, list, D) != 0)
          Fail(c, "Fehler beim Nachweis der Zugsteife");
      } else {
        Plate_Check(c, 0, f->N_R_t, tension_plate, "Fehler beim Nachweis der Zugsteife");
      }
    } else if (HP && !MF) {
      Plate_Check(c, 0, f->N_R_t, tension_plate, "Fehler beim Nachweis der Zugsteife");
    } else {
      int kind = 1;
      const double F = Signed_Force(*c, f->N_R_t, &kind, 0,
                                    "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n"_cp);
      Rib_Check(c, column, kind, F, 2, tension_plate.plate, tension_plate.r, tension_plate.a_1, tension_plate.a_2,
                "Fehler beim Nachweis der Zugsteife");
    }
  }
  if (do_z) {
    Print_Title(*c, "Zwischensteife\n");
    Print_Force(*c, "F╬\\z,Ed╬r"_cp, "N╬\\R,z╬r"_cp, f->N_R_z, "");
    if (Missing(p.intermediate)) {
      Fail(c, "keine Drucksteifen vorhanden");
    } else {
      int kind = 1;
      const double F = Signed_Force(*c, f->N_R_z, &kind, 0,
                                    "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n"_cp);
      Rib_Check(c, column, kind, F, 2, p.intermediate.plate, compression_plate.r, compression_plate.a_1,
                compression_plate.a_2, nullptr);
    }
  }
  if (do_d) {
    Print_Title(*c, "Diagonalsteife\n");
    Print_Force(*c, "F╬\\d,Ed╬r"_cp, "N╬\\R,dg╬r"_cp, f->N_R_dg, "");
    if (Missing(p.diagonal)) {
      Fail(c, nullptr);
    } else if (f->N_R_dg >= -0.001) {
      Rib_Check(c, column, 2, f->N_R_dg, 2, p.diagonal.plate, p.diagonal.r, p.diagonal.a_1, p.diagonal.a_2, nullptr);
    } else {
      Rib_Check(c, column, 1, -f->N_R_dg, 2, p.diagonal.plate, -1.0, p.diagonal.a_1, p.diagonal.a_2, nullptr);
    }
  }
  if (column_printed && list && k->beamrib && D >= 2) Set_List_Left_Indent(indent);
  return column_printed;
}

// The beam's rib at the haunch kink.
void Verify_Haunch_Rib(const Side_Case* k, Context* c, const Stiffener_Forces_Rec* f, int column_printed,
                       double indent) {
  const Beam_Member_Rec& BEAM = *k->beam;
  FILE* list = c->list;
  const int D = c->D;
  // A haunch flange in tension at the kink pulls on the rib: it is verified in tension.
  const bool verified = std::fabs(f->N_R_b) > 0.001 && !Thin(BEAM.beam_stiffener);
  if (list && column_printed) {
    Print_List_Text(list, "%s╬HTräger\n"_cp, Line_Prefix);
    if (D >= 2) Set_List_Left_Indent(indent + 0.3);
  }
  if (verified) {
    if (list && D >= 1) {
      Print_List_Text(list, "%sF╬\\c,Ed╬r"_cp, Line_Prefix);
      if (D >= 2) Print_List_Text(list, " = N╬\\R,b╬r"_cp);
      Print_List_Text(list, " = %.2lf kN\n", f->N_R_b * 0.001);
    }
    if (!(BEAM.beam_stiffener.t >= 0.001)) {
      Fail(c, nullptr);
    } else {
      int kind = 0;
      const double F = Signed_Force(*c, f->N_R_b, &kind, 1,
                                    "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n"_cp);
      Rib_Check(c, &BEAM.profile, kind, F, 2, BEAM.beam_stiffener, BEAM.c_st_b, BEAM.a_st_f_b, BEAM.a_st_w_b, nullptr);
    }
  } else if (list && column_printed) {
    Print_List_Text(list, "%sDie Zugsteife wird nicht nachgewiesen %s\n", Line_Prefix, Get_Warning_Mark());
  }
  if (list && column_printed && D >= 2) Set_List_Left_Indent(indent);
}

// The triangular rib under the compression flange takes a fifth of the compression force.
void Verify_Triangular_Rib(const Side_Case* k, Context* c, const Stiffener_Forces_Rec* f) {
  const Joint_Geometry_Rec& g = *k->g;
  const Joint_Side_Rec& js = *k->js;
  Joint_Side_Result_Rec* b = k->b;
  FILE* list = c->list;
  const int D = c->D;
  Plate_Rec rib;
  Copy_Plate_Rec(&js.rib_plate, &rib);
  rib.b = js.rib_plate.l;
  rib.l = js.rib_plate.b >= 0.001 ? js.rib_plate.b : js.rib_plate.l;
  double r = js.c_R >= 0.001 ? js.c_R : b->model_welds[2].a * 2.121320343559643;
  if (k->end_plate) {
    const double overhang = b->plate_overhang_bottom;
    if (overhang > 0.001 && overhang < rib.b) rib.b = overhang;
    if (overhang < 0.001) r = std::max(r, js.end_plate.t);
  }
  Steel_Profile_Rec profile;
  Set_Default_Profile_HE280A(&profile);
  profile.t_fo = profile.t_fu = g.column.t_fu;
  profile.t_w = Get_Model_Beam_Profile(b)->t_fu;
  Copy_Material_Rec(&rib.material, &profile.material);
  profile.h = 1.5 * (rib.l + 2.0 * g.column.t_fu);
  profile.rolled = 0;
  const double F = 0.2 * f->N_R_c;
  if (list) {
    Print_List_Text(list, "%s", Line_Prefix);
    if (D >= 1) {
      Print_List_Text(list, "╬HDreieckrippe (Druck)\n"_cp);
      Print_List_Text(list, "%s", Line_Prefix);
      if (D >= 2)
        Print_List_Text(list, "Annahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r"_cp, Mult_Dot_Markup);
      else
        Print_List_Text(list, "F╬\\c,Ed╬r"_cp);
      Print_List_Text(list, " = %.2lf kN\n", F * 0.001);
    } else {
      Print_List_Text(list, "Dreieckrippe (Druck)\n");
    }
  }
  if (f->N_R_dg < -0.001) {
    Leave_Unverified(c, "Die Zugsteife wird nicht nachgewiesen");
  } else if (!(rib.t >= 0.001)) {
    Fail(c, nullptr);
  } else {
    c->dir = false;  // the triangular rib is verified by the simplified method
    Rib_Check(c, &profile, 3, F, 1, rib, r, js.a_R, js.a_R, nullptr);
  }
}

}  // namespace

int Verify_Web_Stiffeners(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, int frame_corner, FILE* list,
                          int detail, Stiffener_Forces_Rec* forces) {
  if (forces) *forces = {};
  if (joint == nullptr || result == nullptr) return 0;
  Joint_Side_Result_Rec* b = &result->side[side == 1 ? 1 : 0];
  Side_Case k{};
  Get_Side_Case(joint, side, b, frame_corner, &k);
  const int D = detail;
  const bool BEAMRIB = k.beamrib, STIFF = k.stiff;
  if (!BEAMRIB && !STIFF && !b->triangular_rib) return 0;

  Context c{joint, b, list, D, 0, 0, joint->weld_method == 0, std::min(k.js->contact_share, 0.75)};
  const double indent = Get_List_Left_Indent();
  if (list) {
    End_List_Paragraph(list);
    Print_List_Heading(list, List_Heading_Level, "%s",
                       k.corner1 && k.welded ? "Nachweis der Stegsteifen / des Zugblechs"
                                             : "Nachweis der Stegsteifen");
    if (D >= 1) Add_List_Paragraph_Space(0.3);
    if (D >= 2 && BEAMRIB && STIFF) {
      Print_List_Text(list, "%s╬_Bemessungsgrößen\n"_cp, Line_Prefix);
      Set_List_Left_Indent(indent + 0.3);
    }
  }
  FILE* derivation = D >= 2 ? list : nullptr;

  Stiffener_Forces_Rec f{};
  if (k.has_column) Calc_Column_Stiffener_Forces(&k, &f, derivation);
  if (BEAMRIB) f.N_R_b = Calc_Haunch_Rib_Force(&k, derivation);
  if (list && D >= 2 && BEAMRIB && STIFF) Set_List_Left_Indent(indent);

  const int column_printed = STIFF ? Verify_Column_Stiffeners(&k, &c, &f, indent) : 0;
  if (BEAMRIB) Verify_Haunch_Rib(&k, &c, &f, column_printed, indent);
  if (b->triangular_rib && k.has_column && f.N_R_c > 0.001) Verify_Triangular_Rib(&k, &c, &f);

  // A stiffener that fails by its load decides: the side is not satisfied whatever else of
  // the stiffeners could not be verified, and its utilisation is that load's.
  if (b->u_ss < -0.001 && c.failed_by_load >= Utilisation_Tolerance) b->u_ss = c.failed_by_load;
  // Maxima of the side and the combination.
  const double U = b->u_ss;
  if (U < -0.001) {
    c.result = 1;
    b->utilisation = U;
    result->utilisation = U;
  } else {
    if (b->utilisation > -0.001 && b->utilisation < U) b->utilisation = U;
    Merge_Utilisation(&result->utilisation, b->utilisation);
  }
  if (list) Add_List_Paragraph_Space(0.3);
  if (forces) *forces = f;
  return c.result;
}
