#include "component_method/joint_lever_arm.h"

#include <algorithm>

#include "component_method/rotational_stiffness.h"
#include "components/component_table.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"

int Lever_Arm_Approximation_Flag = 0;

namespace {

using namespace Gk_Markup;

void Set(double* out, double value) {
  if (out) *out = value;
}

// "Innerer Hebelarm für einen geschraubten Stirnblechanschluss" and its row part.
void Print_End_Plate_Head(FILE* list, const char* rows_text) {
  Print_List_Text(list, "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss%s"_cp, Line_Prefix, rows_text);
}

}  // namespace

const Steel_Profile_Rec* Get_Model_Beam_Profile(const Joint_Side_Result_Rec* block) {
  return block->beam_member.conn_profile.h > 0.001 ? &block->beam_member.conn_profile : &block->beam_member.profile;
}

int Get_Model_Tension_Rows(const Joint_Geometry_Rec* geometry, const Joint_Side_Result_Rec* block) {
  int n = (geometry && geometry->rows_individually) ? block->positioned_rows : block->tension_rows;
  if (block->transfer.n_rows_override >= 1) n = block->transfer.n_rows_override;
  return std::clamp(n, 0, Max_Bolt_Rows);
}

namespace {

// model_only: the side in bending on its model alone, so that no design force and no component
// result of the side enters (an end plate whose z would be z_eq takes the approximation).
double Lever_Arm(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block, double* d_t,
                 double* d_c, FILE* list, int detail, bool model_only) {
  Set(d_t, 0.0);
  Set(d_c, 0.0);
  if (!geometry || !block) return 0.0;
  const Joint_Side_Rec* s = &geometry->sides[side == 1 ? 1 : 0];
  const Steel_Profile_Rec* p = Get_Model_Beam_Profile(block);
  const double h_b = p->h, t_fo = p->t_fo, t_fu = p->t_fu, z_o = p->z_s;
  const bool print = list && detail >= 2;
  double z = 0.0;
  switch (s->connection_kind) {
    case Connection_Welded: {
      z = h_b - (t_fo + t_fu) / 2.0;
      Set(d_c, h_b - z_o - t_fu / 2.0);
      Set(d_t, z + t_fu / 2.0 - (h_b - z_o));
      if (print) Print_List_Text(list, "%sInnerer Hebelarm für einen geschweißten Anschluss: z = %.1lf mm\n"_cp, Line_Prefix, z);
      return z;
    }
    case Connection_Flange_Cleats: {
      // The angle's first flange is the leg on the column flange.
      const double t_a = s->flange_cleat.t_fo;
      const double leg = s->flange_cleat.b_fo;
      z = h_b + leg + t_a / 2.0 - s->e_o;
      Set(d_c, h_b - z_o + t_a / 2.0);
      Set(d_t, z - t_a / 2.0 - (h_b - z_o));
      if (print)
        Print_List_Text(list, "%sInnerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: z = %.1lf mm\n"_cp,
                        Line_Prefix, z);
      return z;
    }
    case Connection_End_Plate:
      break;
    default:
      return 0.0;
  }

  const double h_po = block->plate_overhang_top, h_pu = block->plate_overhang_bottom;
  const double e_o = block->first_row_distance, p_12 = block->row_pitches[0];
  int n = Get_Model_Tension_Rows(geometry, block);
  // The model counts the rows its moment resistance takes: those above the centre of
  // compression (a row beyond the compression flange of a sagging side carries no tension).
  if (model_only) {
    int above = 0;
    while (above < n && block->row_positions[above] > 0.0) ++above;
    n = above;
  }
  if ((block->load_state == 1 && !model_only) || n == 0)
    return Calc_Inner_Lever_Arm(p, h_po, h_pu, d_t, d_c, list, detail);

  const double s_c = Calc_Half_Depth_With_Offset(t_fu, h_pu);
  const double indent = print ? Get_List_Left_Indent() : 0.0;
  // z = h_b + h_po − e_o − t_fu/2 with one row; less half the first pitch with two.
  auto formula = [&](bool with_pitch, double value) {
    if (with_pitch)
      Print_List_Text(list, "z = h%sb%s + h%spo%s - e%so%s - p%s1-2%s/2 - t%sb,fu%s/2 = %.1lf mm\n", Sub, Reset, Sub, Reset,
                      Sub, Reset, Sub, Reset, Sub, Reset, value);
    else
      Print_List_Text(list, "z = h%sb%s + h%spo%s - e%so%s - t%sb,fu%s/2 = %.1lf mm\n", Sub, Reset, Sub, Reset, Sub, Reset,
                      Sub, Reset, value);
  };
  if (n == 1) {
    z = h_b + h_po - e_o - s_c;
    if (print) {
      Print_End_Plate_Head(list, " mit 1 Zug-Schraubenreihe:\n");
      Set_List_Left_Indent(indent + 0.3);
      Print_List_Text(list, "%s", Line_Prefix);
      formula(false, z);
    }
  } else if (n == 2 && h_po > e_o) {
    z = h_b + h_po - e_o - p_12 / 2.0 - s_c;
    if (print) {
      Print_End_Plate_Head(list, " mit Überstand und 2 Zug-Schraubenreihen:\n"_cp);
      Set_List_Left_Indent(indent + 0.3);
      Print_List_Text(list, "%s", Line_Prefix);
      formula(true, z);
    }
  } else if (const double z_eq = (Lever_Arm_Approximation_Flag || model_only)
                                     ? 0.0
                                     : Calc_Equivalent_Lever_Arm(geometry, side, block, nullptr, 0);
             z_eq >= 0.001) {
    // The equivalent lever arm of EN 1993-1-8 6.3.3.1 from the rows' effective stiffnesses.
    z = z_eq;
    if (print) {
      char head[64];
      snprintf(head, sizeof head, " mit %d Zug-Schraubenreihen:\n", n);
      Print_End_Plate_Head(list, head);
      Set_List_Left_Indent(indent + 0.3);
      Calc_Equivalent_Lever_Arm(geometry, side, block, list, detail);
    }
  } else {
    // z_eq not determinable (or the approximation asked for): one or two rows stand in; the
    // model alone takes the point midway between the two outer rows of EN 1993-1-8 Figure 6.15.
    const bool two_rows = n >= 3 || model_only;
    z = h_b + h_po - e_o - s_c - (two_rows ? p_12 / 2.0 : 0.0);
    if (print) {
      char head[64];
      snprintf(head, sizeof head, " mit %d Zug-Schraubenreihen:\n", n);
      Print_End_Plate_Head(list, head);
      Set_List_Left_Indent(indent + 0.3);
      Print_List_Text(list, "%snäherungsweise mit %s: "_cp, Line_Prefix,
                      two_rows ? "2 Zug-Schraubenreihen" : "1 Zug-Schraubenreihe");
      formula(two_rows, z);
    }
  }
  if (print) Set_List_Left_Indent(indent);
  Set(d_c, h_b - z_o - s_c);
  Set(d_t, z + s_c - (h_b - z_o));
  return z;
}

}  // namespace

double Calc_Joint_Lever_Arm(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block,
                            double* d_t, double* d_c, FILE* list, int detail) {
  return Lever_Arm(geometry, side, block, d_t, d_c, list, detail, false);
}

double Calc_Model_Lever_Arm(const Joint_Geometry_Rec* geometry, int side, const Joint_Side_Result_Rec* block) {
  return Lever_Arm(geometry, side, block, nullptr, nullptr, nullptr, 0, true);
}

void Set_Beta_Lever_Arms(const Joint_Geometry_Rec* geometry, Load_Case_Result_Rec* results) {
  if (!geometry || !results) return;
  const bool present[2] = {geometry->side != Joint_Side_Left, geometry->side != Joint_Side_Right};
  double z[2];
  for (int s = 0; s < 2; ++s) z[s] = present[s] ? Calc_Model_Lever_Arm(geometry, s, &results->side[s]) : 0.0;
  for (int s = 0; s < 2; ++s) {
    results->side[s].beta_lever_arms[0] = z[s];
    results->side[s].beta_lever_arms[1] = z[1 - s];
  }
}
