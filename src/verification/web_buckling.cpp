// "Beulnachweis" of a joint side: the column web panel and the haunched welded beam's web.
#include <algorithm>
#include <cmath>

#include "component_method/joint_lever_arm.h"
#include "components/component_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "profiles/buckling_hints.h"
#include "profiles/steel_profile.h"
#include "verification/web_buckling.h"

namespace {

constexpr double Deg = 0.017453292519943295;

// The lever-arm queries of the local web check take the approximation; the flag is cleared
// on every way out.
class Local_Web_Check {
 public:
  Local_Web_Check() { Lever_Arm_Approximation_Flag = 1; }
  ~Local_Web_Check() { Lever_Arm_Approximation_Flag = 0; }
  Local_Web_Check(const Local_Web_Check&) = delete;
  Local_Web_Check& operator=(const Local_Web_Check&) = delete;
};

void Title(FILE* list, int detail, const char* member, const char* web_suffix, bool reduced_stress) {
  if (list == nullptr) return;
  Print_List_Text(list, "%s%s%s%s%s\n", Line_Prefix, detail >= 1 ? "╬H"_cp : "", member, reduced_stress ? web_suffix : "",
                  detail == 0 ? ":" : "");
}

void Stiffener_Requirement(FILE* list, const Joint_Rec& joint) {
  if (list == nullptr) return;
  Print_List_Text(list, "%sAnforderungen an die Steifen: "_cp, Line_Prefix);
  if (joint.stiffener_check)
    Print_List_Text(list, "s. Nachweis der Stegsteifen\n");
  else
    Print_List_Text(list, "Nachweis der Stegsteifen erforderlich %s\n", Get_Warning_Mark());
}

double Plate_Thickness(void (*accessor)(const Joint_Geometry_Rec*, int, int, int*, double*, double*, double*,
                                        Plate_Rec*),
                       const Joint_Geometry_Rec* g, int side) {
  int present = 0;
  double c = 0, a_f = 0, a_w = 0;
  Plate_Rec plate;
  Init_Plate_Rec(&plate);
  accessor(g, side, 0, &present, &c, &a_f, &a_w, &plate);
  return present ? plate.t : 0.0;
}

struct Panel_Call {
  Steel_Profile_Rec* profile;
  int n_s;
  double t_s;
  int plate_hint, shear_hint;
  double a, N, M, V;
};

// Runs the chosen method for one panel and propagates its utilisation; 1 when the panel
// could not be verified. The side's u_sc keeps the largest panel of this call.
int Run_Method(const Joint_Rec& joint, const Panel_Call& c, Joint_Side_Result_Rec* b, Load_Case_Result_Rec* result,
               bool* first, FILE* list, int detail) {
  const double g0 = joint.partial_factors.gamma_M0, g1 = joint.partial_factors.gamma_M1;
  double u = 0.0;
  int failed = 0;
  if (joint.buckling_method == 1)
    failed = Check_Web_Buckling_Effective_Section(c.profile, c.n_s, c.plate_hint, c.t_s, c.a, c.N, c.M, c.V, g0, g1,
                                                  c.shear_hint, &u, list, detail,
                                                  detail > 0 ? joint.print_options.sketches : 0);
  else
    failed = Check_Web_Buckling_Reduced_Stress(c.profile, c.n_s, c.plate_hint, c.t_s, c.a, c.N, c.M, c.V, g0, g1,
                                               c.shear_hint, &u, list, detail);
  if (u < -0.001) failed = 1;
  if (b != nullptr) {
    if (*first) b->u_sc = u;
    else Merge_Utilisation(&b->u_sc, u);
    Merge_Utilisation(&b->utilisation, u);
    if (result != nullptr) Merge_Utilisation(&result->utilisation, b->utilisation);
  }
  *first = false;
  return failed;
}

int Hint(const Joint_Rec& joint, const Steel_Profile_Rec* p, double N, double M, FILE* list, int detail) {
  const int plastic = joint.plastic_method ? 1 : 0;
  const double g0 = joint.partial_factors.gamma_M0;
  return joint.buckling_method == 1 ? Check_Profile_Plate_Buckling(p, plastic, N, M, 0.0, g0, list, detail)
                                    : Check_Web_Plate_Buckling(p, plastic, N, M, 0.0, g0, list, detail);
}

}  // namespace

double Calc_Column_Web_Panel_Length(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* block) {
  if (g == nullptr) return 0.0;
  const int s = side == 1 ? 1 : 0;
  const Joint_Side_Rec& js = g->sides[s];
  const Beam_Member_Rec& beam = block != nullptr ? block->beam_member : js.beam;
  const Steel_Profile_Rec& col = g->column;
  const double t_st = Plate_Thickness(Get_Side_Web_Stiffener_Plate, g, s);
  if (js.connection_kind == Connection_End_Plate) {
    Local_Web_Check on;
    return Calc_Joint_Lever_Arm(g, s, block, nullptr, nullptr, nullptr, 0) - t_st / 2.0;
  }
  double t_top = 0.0;
  if (js.connection_kind == Connection_Welded) t_top = Plate_Thickness(Get_Frame_Corner_Head_Plate, g, s);
  const double theta = beam.beam_inclined ? beam.theta_b * Deg : 0.0;
  const double tan_t = std::tan(theta), cos_t = std::cos(theta);
  const bool follows = g->stiffener_layout_flag != 0;
  const double T1 = follows ? 0.0 : tan_t, T2 = follows ? tan_t : 0.0, C = follows ? cos_t : 1.0;
  const double h_w = col.h - (col.t_fo + col.t_fu);
  const double a0 = g->d_st_c + T1 * col.t_fu / 2.0 - (t_top / cos_t + t_st / C) / 2.0;
  const double a1 = a0 + (T2 - tan_t) * h_w;
  return std::fabs(beam.beam_inclined ? beam.theta_b : 0.0) > 10.001 ? std::max(a0, a1) : std::min(a0, a1);
}

int Verify_Web_Buckling(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int detail) {
  if (joint == nullptr) return 0;
  Local_Web_Check on;
  const int s = side == 1 ? 1 : 0;
  Joint_Geometry_Rec& g = joint->geometry;
  const Joint_Side_Rec& js = g.sides[s];
  Joint_Side_Result_Rec* b = result != nullptr ? &result->side[s] : nullptr;
  Beam_Member_Rec beam = b != nullptr ? b->beam_member : js.beam;
  const bool reduced_stress = joint->buckling_method != 1;
  const double zero[3] = {0.0, 0.0, 0.0};
  const double* beam_forces = b != nullptr ? b->connection_forces : zero;
  const double* column_forces = b != nullptr ? b->column_forces : zero;

  const bool column_part = g.kind == Joint_Kind_Beam_To_Column || g.kind == Joint_Kind_Frame_Corner ||
                           g.kind == Joint_Kind_T_Joint;
  const bool haunch_candidate = joint->check_haunch_beam_connection && beam.beam_haunched && !beam.profile.rolled;
  const bool rib = beam.beam_stiffeners && beam.stiffener_full_height;
  const bool splice = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 && js.connection_kind == Connection_Welded &&
                      beam.end_plate_splice;
  const bool beam_part = haunch_candidate && (rib || splice);
  const bool beam_report_only = column_part && haunch_candidate && !beam_part;
  if (!column_part && !beam_part) return 0;

  if (list != nullptr) {
    End_List_Paragraph(list);
    Print_List_Heading(list, List_Heading_Level, "%s", "Beulnachweis");
    if (detail >= 1) Add_List_Paragraph_Space(0.3);
  }
  int failed = 0;
  bool first = true;

  if (column_part) {
    Title(list, detail, "Stütze"_cp, "nsteg", reduced_stress);
    List_Indent_Scope part(list != nullptr && detail >= 2);
    Steel_Profile_Rec& col = g.column;
    if (!Column_Stiffeners_Count(&g)) {
      if (g.diagonal_stiffeners) {
        if (list != nullptr) {
          Print_List_Text(list, "%sKraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich %s\n"_cp,
                          Line_Prefix, Get_Warning_Mark());
          if (detail >= 1) Stiffener_Requirement(list, *joint);
        }
      } else {
        if (list != nullptr) {
          Print_List_Text(list, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  "_cp, Line_Prefix);
          Print_Failure_Line(list, "╬Hkein Nachweis möglich"_cp);
        }
        failed = 1;
      }
    } else {
      if (detail >= 1) Stiffener_Requirement(list, *joint);
      const double N_c = column_forces[0], M_c = column_forces[1], V_c = column_forces[2];
      const int plate_hint = Hint(*joint, &col, N_c, M_c, list, detail);
      const double a = Calc_Column_Web_Panel_Length(&g, s, b);
      const double h_w = col.h - (col.t_fo + col.t_fu);
      const int shear_hint = Check_Web_Shear_Buckling(h_w, col.t_w, col.material.f_y, col.material.E, list, detail);
      if (plate_hint || shear_hint) {
        const Panel_Call c{&col, g.n_web_plates, g.web_plate.t, plate_hint, shear_hint, a, N_c, M_c, V_c};
        if (Run_Method(*joint, c, b, result, &first, list, detail) != 0) failed = 1;
      }
    }
  }

  if (beam_part || beam_report_only) {
    Title(list, detail, "Träger"_cp, "steg", reduced_stress);
    List_Indent_Scope part(list != nullptr && detail >= 2);
    if (beam_report_only) {
      if (list != nullptr)
        Print_List_Text(list, "%skeine Steifen zur Begrenzung des Beulfelds vorhanden  ê  Nachweis wird nicht geführt %s\n"_cp,
                        Line_Prefix, Get_Warning_Mark());
    } else {
      if (detail >= 1) Stiffener_Requirement(list, *joint);
      const double sin_b = beam.beam_inclined ? std::sin(beam.theta_b * Deg) : 0.0;
      const double cos_b = beam.beam_inclined ? std::cos(beam.theta_b * Deg) : 1.0;
      const double tan_b = beam.beam_inclined ? std::tan(beam.theta_b * Deg) : 0.0;
      const double cos_v = beam.beam_haunched ? std::cos(beam.theta_v * Deg) : cos_b;
      Steel_Profile_Rec& H = beam.conn_profile.h > 0.001 ? beam.conn_profile : beam.profile;
      const Steel_Profile_Rec& B = beam.profile;
      const double N_d = beam_forces[0], M_d = beam_forces[1], V_d = beam_forces[2];
      const int plate_hint = Hint(*joint, &H, N_d, M_d, list, detail);
      const double h_w_B = B.h - (B.t_fo + B.t_fu);
      const double L = beam.L_v - sin_b * B.t_fo;
      const double a1 = L / cos_b;
      const double a2 = a1 - tan_b * h_w_B;
      const double h_w_H = H.h - (H.t_fo + H.t_fu);
      const double a3 = cos_v > 1e-9 ? L / cos_v : a1;
      double a, h_w;
      if (beam.beam_haunched && std::fabs(beam.theta_v - beam.theta_b) > 10.001) {
        a = std::max(a2, a3);
        h_w = std::max(h_w_B, h_w_H);
      } else if (beam.beam_inclined && std::fabs(beam.theta_b) > 10.001) {
        a = std::max(a2, a3);
        h_w = h_w_B;
      } else {
        a = std::min(a2, a3);
        h_w = std::min(h_w_B, h_w_H);
      }
      const int shear_hint = Check_Web_Shear_Buckling(h_w, H.t_w, H.material.f_y, B.material.E, list, detail);
      if (plate_hint || shear_hint) {
        Steel_Profile_Rec& member = js.connection_kind == Connection_Welded ? H : beam.profile;
        const Panel_Call c{&member, 0, 0.0, plate_hint, shear_hint, a, N_d, M_d, -V_d};
        if (Run_Method(*joint, c, b, result, &first, list, detail) != 0) failed = 1;
      }
    }
  }

  if (b != nullptr && !first && b->u_sc < -0.001) failed = 1;
  if (list != nullptr) Add_List_Paragraph_Space(0.3);
  return failed;
}
