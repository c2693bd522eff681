#include "verification/intermediate_plate.h"

#include <algorithm>
#include <cmath>

#include "component_method/joint_lever_arm.h"
#include "components/plate_component.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "verification/local_check_ratio.h"

namespace {

const char* Mark(double u) { return Get_Utilisation_Mark(u); }

// The plate as component 9 with the joint's own partial factors; no holes.
Gk9_Rec Plate_Component(const Joint_Rec& joint) {
  const Joint_Geometry_Rec& g = joint.geometry;
  Gk9_Rec r;
  Gk9_Init(&r);
  r.genormt = 0;
  r.gamma_M0 = joint.partial_factors.gamma_M0;
  r.gamma_M2 = joint.partial_factors.gamma_M2;
  r.t = g.intermediate_plate.t;
  r.b = g.intermediate_plate.b;
  r.l = g.intermediate_plate.l - g.h_zw_o - g.h_zw_u;
  Copy_Material_Rec(&g.intermediate_plate.material, &r.material);
  r.b_net = r.b;
  r.section_class = 3;
  r.b_eff = r.b;
  return r;
}

// U into both members: the side's maximum and the combination's.
int Merge_Into(Load_Case_Result_Rec* first, Load_Case_Result_Rec* second, double u) {
  for (Load_Case_Result_Rec* r : {first, second}) {
    Merge_Utilisation(&r->side[0].utilisation, u);
    Merge_Utilisation(&r->utilisation, r->side[0].utilisation);
    if (second == first) break;
  }
  return u < -0.001 ? 1 : 0;
}

void Store(Load_Case_Result_Rec* first, Load_Case_Result_Rec* second, double u) {
  first->side[0].u_intermediate_plate = u;
  second->side[0].u_intermediate_plate = u;
}

void Not_Required(FILE* list) {
  Print_List_Text(list, "Nachweis nicht erforderlich %s\n"_cp, Get_Warning_Mark());
}

// "Nachweis:  E  ≤  R  →  U ≤ 1", or the failure line when the resistance is gone.
void Check_Line(FILE* list, const char* format, double E, double R, double u) {
  if (u < -0.001) {
    Print_Failure_Line(list, "╬HTragfähigkeit = 0  ê  kein Nachweis möglich"_cp);
    return;
  }
  Print_List_Text(list, "%sNachweis:  "_cp, Line_Prefix);
  Print_List_Text(list, format, E * 1e-3, Get_Check_Relation(E, R), R * 1e-3, u, Get_Utilisation_Relation(u), Mark(u));
}

}  // namespace

int Verify_Intermediate_Plate(const Joint_Rec* joint, Load_Case_Result_Rec* first, Load_Case_Result_Rec* second,
                              FILE* list, int level) {
  if (joint == nullptr || first == nullptr) return 1;
  if (second == nullptr) second = first;
  const Joint_Side_Result_Rec& b1 = first->side[0];
  const Joint_Side_Result_Rec& b2 = second->side[0];
  const bool print = list != nullptr && level >= 1;
  const bool derive = level == 2 || level == 3;
  int result = 0;
  if (list != nullptr) {
    End_List_Paragraph(list);
    Print_List_Heading(list, List_Heading_Level, "%s", "Nachweis des Zwischenblechs");
    Add_List_Paragraph_Space(0.3);
  }

  // Local transverse force from the flanges of both members.
  const double S_t = b1.flange_shear_t + b2.flange_shear_t;
  const double S_c = b1.flange_shear_c + b2.flange_shear_c;
  const double S = std::fabs(S_c) > std::fabs(S_t) ? S_c : S_t;
  const double F = std::fabs(S);
  if (print) {
    Print_List_Text(list, "%s╬HNormalkraft:╬r lokale Beanspruchung F╬\\zp,Ed╬r"_cp, Line_Prefix);
    if (derive) Print_List_Text(list, " = max(▓V╬\\b,t╬r,▓V╬\\b,c╬r)"_cp);
    Print_List_Text(list, " = %.2lf kN", F * 1e-3);
  }
  if (F <= 0.001) {
    if (print) Print_List_Text(list, "  ê  "_cp);
    if (list != nullptr) {
      if (!print) Print_List_Text(list, "%s", Line_Prefix);
      Not_Required(list);
    }
  } else {
    if (print) Print_List_Text(list, "\n");
    Gk9_Rec r = Plate_Component(*joint);
    r.with_tension = S > 0.0 ? 1 : 0;
    r.with_compression = S < 0.0 ? 1 : 0;
    if (Gk9_Check(&r, list, 1, 0) != 0) {
      Print_Data_Check_Error_Line(list, "");
      result = 1;
    } else {
      Gk9_Compute(&r, level > 1 ? list : nullptr, level > 1 ? 1 : 0);
      const double R = S > 0.0 ? r.N_t_Rd : r.N_c_Rd;
      if (print) Print_List_Text(list, "%sTragfähigkeit des Zwischenblechs:  F╬\\zp,Rd╬r = %.2lf kN\n"_cp, Line_Prefix, R * 1e-3);
      // A plate that takes nothing cannot carry the force: never a pass.
      const double u = Local_Check_Ratio(F, R);
      if (print)
        Check_Line(list, "F╬\\zp,Ed╬r = %.1lf kN  %s  F╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = %.3lf  %s  1  %s\n"_cp, F, R, u);
      Store(first, second, u);
      result |= Merge_Into(first, second, u);
    }
  }

  // Web shear through the plate and the two web welds.
  const double V = std::max(std::fabs(b1.web_shear), std::fabs(b2.web_shear));
  if (print) {
    if (derive) Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬HQuerkraft:╬r lokale Beanspruchung V╬\\zp,Ed╬r"_cp, Line_Prefix);
    if (derive) Print_List_Text(list, " = |V╬\\b,w╬r|"_cp);
    Print_List_Text(list, " = %.2lf kN", V * 1e-3);
  }
  if (V <= 0.001) {
    if (print) {
      Print_List_Text(list, "  ê  "_cp);
      Not_Required(list);
    }
    return result;
  }
  if (print) Print_List_Text(list, "\n");
  Gk9_Rec r = Plate_Component(*joint);
  r.with_shear = 1;
  if (Gk9_Check(&r, list, 1, 0) != 0) {
    Print_Data_Check_Error_Line(list, "");
    return 1;
  }
  Gk9_Compute(&r, level > 1 ? list : nullptr, level > 1 ? 1 : 0);
  double R = r.V_Rd;
  if (print) Print_List_Text(list, "%sBlech:  V╬\\zp,Rd╬r = %.2lf kN\n"_cp, Line_Prefix, R * 1e-3);
  const Joint_Geometry_Rec& g = joint->geometry;
  const Load_Case_Result_Rec* members[2] = {first, second};
  const char* labels[2] = {"%sSchweißnähte am Träger:  F╬\\w,Rd╬r"_cp, "%sSchweißnähte an der Stütze:  F╬\\w,Rd╬r"_cp};
  // One model for both ends (a beam splice): its welds once.
  const int member_count = second == first ? 1 : 2;
  for (int m = 0; m < member_count; ++m) {
    const Joint_Side_Result_Rec& b = members[m]->side[0];
    const double a_w = b.model_welds[1].a;
    if (a_w <= 0.1) continue;
    const Steel_Profile_Rec* section = Get_Model_Beam_Profile(&b);
    const double l_eff = std::max(0.0, g.intermediate_plate.l - section->t_fo - section->t_fu - g.h_zw_o - g.h_zw_u);
    Plate_Rec web;
    Init_Plate_Rec(&web);
    Copy_Material_Rec(&section->material, &web.material);
    web.t = section->t_w;
    const int detail_list = level > 1 ? level : 0;
    double F_w_Rd;
    if (joint->weld_method == 1) {
      F_w_Rd = 2.0 * a_w * l_eff *
               Calc_Weld_Shear_Strength(&g.intermediate_plate, &web, joint->partial_factors.gamma_M2,
                                        level > 1 ? list : nullptr, detail_list);
    } else {
      F_w_Rd = 2.0 * a_w * l_eff *
               Calc_Weld_Strength_Directional(&g.intermediate_plate, &web, joint->partial_factors.gamma_M2,
                                              level > 1 ? list : nullptr, detail_list) /
               std::sqrt(3.0);
    }
    if (print) {
      Print_List_Text(list, labels[m], Line_Prefix);
      if (derive)
        Print_List_Text(list, joint->weld_method == 1 ? " = 2%sa%sl╬\\eff╬r%sf╬\\vw,d╬r"_cp
                                                      : " = 2%sa%sl╬\\eff╬r%sf╬\\1w,d╬r/3╬/1/2╬r"_cp,
                        Mult_Dot_Markup, Mult_Dot_Markup, Mult_Dot_Markup);
      Print_List_Text(list, " = %.2lf kN\n", F_w_Rd * 1e-3);
    }
    R = std::min(R, F_w_Rd);
  }
  if (print) Print_List_Text(list, "%sTragfähigkeit des Zwischenblechs:  V╬\\zp,Rd╬r = %.2lf kN\n"_cp, Line_Prefix, R * 1e-3);
  const double u = Local_Check_Ratio(V, R);
  if (print) Check_Line(list, "V╬\\zp,Ed╬r = %.1lf kN  %s  V╬\\zp,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = %.3lf  %s  1  %s\n"_cp, V, R, u);
  Store(first, second, u);
  result |= Merge_Into(first, second, u);
  return result;
}
