#include "verification/local_design_forces.h"

#include <cmath>
#include <cstdio>

#include "component_method/joint_lever_arm.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"

namespace {

constexpr double Degrees = 57.29577951308232;

const Joint_Side_Rec& Side_Of(const Joint_Geometry_Rec* g, int side) { return g->sides[side == 1 ? 1 : 0]; }

// z with the distances of the beam axis from the tension point (z_bo) and from the
// compression point (z_bu), corrected for the connection-plane angle of an end plate.
double Lever_Arms(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* b, double* z_bo, double* z_bu) {
  const double z = Calc_Joint_Lever_Arm(g, side, b, z_bo, z_bu, nullptr, 0);
  const Joint_Side_Rec& s = Side_Of(g, side);
  if (s.connection_kind == Connection_End_Plate) {
    const double shift = std::tan(b->beam_member.mean_slope / Degrees) * s.end_plate.t;
    *z_bu -= shift;
    *z_bo += shift;
  }
  return z;
}

bool Prints(FILE* list, int detail) { return list != nullptr && detail >= 1; }

const char* Lever_Text(int load_state) {
  if (load_state == 0) return " = z╬\\eq╬r"_cp;
  if (load_state == 1) return " = z╬\\b╬r"_cp;
  return "";
}

// The flange-force fallback: N_b,t (tension) or N_b,c (compression) of the design forces.
double Tension_Fallback(const Joint_Geometry_Rec* g, const Joint_Side_Result_Rec* b) {
  const Beam_Member_Rec& m = b->beam_member;
  if (!m.beam_inclined) return b->flange_force_t;
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 && !b->mirrored_forces) return b->flange_force_t;
  return std::cos(m.theta_b / Degrees) * b->flange_force_t;
}

double Compression_Fallback(const Joint_Side_Result_Rec* b) {
  const Beam_Member_Rec& m = b->beam_member;
  const double phi = m.beam_haunched ? m.theta_v : m.beam_inclined ? m.theta_b : 0.0;
  return std::cos(phi / Degrees) * b->flange_force_c;
}

// One flange force of a bolted side: tension (z_bu, −N_d) or compression (z_bo, +N_d).
double Local_Flange_Force(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* b, FILE* list, int detail,
                          bool tension) {
  if (b == nullptr || g == nullptr) return 0.0;
  const char* name = tension ? "N'╬\\b,t╬r"_cp : "N'╬\\b,c╬r"_cp;
  if (Side_Of(g, side).connection_kind == Connection_Welded) return tension ? Tension_Fallback(g, b) : Compression_Fallback(b);
  double z_bo = 0.0, z_bu = 0.0;
  const double z = Lever_Arms(g, side, b, &z_bo, &z_bu);
  const double N_d = b->connection_forces[0], M_d = b->connection_forces[1];
  const double arm = tension ? z_bu : z_bo;
  double F = 0.0;
  if (z <= 0.001)
    F = tension ? -N_d : N_d;
  else
    F = tension ? (M_d - N_d * z_bu) / z : (N_d * z_bo + M_d) / z;
  const bool print = Prints(list, detail);
  if (std::fabs(F) < 0.001) {
    if (print) Print_List_Text(list, "%s%s = %s\n", Line_Prefix, name, tension ? "N╬\\b,t╬r"_cp : "N╬\\b,c╬r"_cp);
    return tension ? Tension_Fallback(g, b) : Compression_Fallback(b);
  }
  if (!print) return F;
  const bool moment = std::fabs(M_d) > 0.001 && z > 0.001;
  if (z > 0.001 && std::fabs(z - arm) >= 0.001) {
    Print_List_Text(list, "%s%s = (%sN╬\\d╬r%s%s"_cp, Line_Prefix, name, tension ? "-" : "", Mult_Dot_Markup,
                    tension ? "z╬\\bu╬r"_cp : "z╬\\bo╬r"_cp);
    if (moment) Print_List_Text(list, " + M╬\\d╬r"_cp);
    Print_List_Text(list, ") / z = %.2lf kN,  z%s = %.1lf mm,  %s = %.1lf mm", F * 0.001, Lever_Text(b->load_state), z,
                    tension ? "z╬\\bu╬r"_cp : "z╬\\bo╬r"_cp, arm);
  } else {
    Print_List_Text(list, "%s%s = %sN╬\\d╬r"_cp, Line_Prefix, name, tension ? "-" : "");
    if (moment)
      Print_List_Text(list, " + M╬\\d╬r/z = %.2lf kN,  z%s = %.1lf mm"_cp, F * 0.001, Lever_Text(b->load_state), z);
    else
      Print_List_Text(list, " = %.2lf kN", F * 0.001);
  }
  if (F < -0.001) Print_List_Text(list, " ╬t< 0 (nicht relevant)"_cp);
  Print_List_Text(list, "\n");
  return F;
}

void Print_Force(FILE* list, int detail, const char* label, double F) {
  if (!Prints(list, detail)) return;
  Print_List_Text(list, "F╬\\Ed╬r"_cp);
  if (detail >= 2) Print_List_Text(list, "%s", label);
  Print_List_Text(list, " = %.2lf kN", F * 0.001);
}

}  // namespace

double Calc_Column_Web_Shear_Force(const Joint_Geometry_Rec* g, int side, const Load_Case_Result_Rec* result, FILE* list,
                                   int detail) {
  if (result == nullptr || g == nullptr || g->kind == Joint_Kind_Beam_Splice) return 0.0;
  const Joint_Side_Result_Rec* b = &result->side[side == 1 ? 1 : 0];
  const bool end_plate = Side_Of(g, side).connection_kind == Connection_End_Plate;
  double z = 0.0;
  if (end_plate) {
    z = Calc_Joint_Lever_Arm(g, side, b, nullptr, nullptr, nullptr, 0);
  } else {
    double d_top = 0.0, d_bot = 0.0;
    z = Calc_Inner_Lever_Arm(Get_Model_Beam_Profile(b), 0.0, 0.0, &d_top, &d_bot, nullptr, 0);
  }
  const double M_d = b->connection_forces[1], M_d2 = b->beam_forces_2[1];
  const double V_c1 = b->column_forces[2], V_c2 = b->column_forces_2[2];
  double V = z > 0.001 ? (M_d - M_d2) / z : 0.0;
  V += (V_c2 - V_c1) * 0.5;
  if (std::fabs(V) < 0.001) return 0.0;
  if (!Prints(list, detail)) return V;
  const char* moment = "";
  const char* tail = "";
  if (g->kind == Joint_Kind_Frame_Corner) {
    moment = g->sub_kind == 3 ? "M╬\\d╬r/z - "_cp : "(M╬\\d1╬r-M╬\\d2╬r)/z - "_cp;
    tail = "V╬\\c╬r/2"_cp;
  } else {
    moment = g->side == Joint_Side_Both ? "(M╬\\d1╬r-M╬\\d2╬r)/z - "_cp : "M╬\\d╬r/z - "_cp;
    tail = "(V╬\\c1╬r-V╬\\c2╬r)/2"_cp;
  }
  if (z <= 0.001) moment = "-";
  Print_List_Text(list, "%sV╬\\c,w,Ed╬r = %s%s = %.2lf kN"_cp, Line_Prefix, moment, tail, V * 0.001);
  if (z > 0.001) {
    if (detail == 1) {
      Print_List_Text(list, ",  z");
    } else {
      Print_List_Text(list, "\n%sz", Line_Prefix);
      if (Side_Of(g, side).connection_kind != Connection_Welded) Print_List_Text(list, "%s", Lever_Text(b->load_state));
    }
    Print_List_Text(list, " = %.1lf mm", z);
    // Cleats carry the moment to the column by their bolt rows, yet the panel takes it over
    // the beam flanges' centres: the shorter arm gives the larger shear.
    if (Side_Of(g, side).connection_kind == Connection_Flange_Cleats) {
      const double z_row = Calc_Joint_Lever_Arm(g, side, b, nullptr, nullptr, nullptr, 0);
      Print_List_Text(list, " (Abstand der Trägerflanschmitten"_cp);
      if (z_row > z + 0.05)
        Print_List_Text(list, ", kleiner als z = %.1lf mm der Schraubenreihe: sichere Seite"_cp, z_row);
      Print_List_Text(list, ")");
    }
  }
  Print_List_Text(list, "\n");
  return V;
}

double Calc_Local_Tension_Flange_Force(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* block,
                                       FILE* list, int detail) {
  return Local_Flange_Force(g, side, block, list, detail, true);
}

double Calc_Local_Compression_Flange_Force(const Joint_Geometry_Rec* g, int side, const Joint_Side_Result_Rec* block,
                                           FILE* list, int detail) {
  return Local_Flange_Force(g, side, block, list, detail, false);
}

double Calc_Component_Design_Force(int component, int index, const Joint_Geometry_Rec* g, int side,
                                   const Load_Case_Result_Rec* result, FILE* list, int detail) {
  if (g == nullptr || result == nullptr) return 0.0;
  const Joint_Side_Result_Rec* b = &result->side[side == 1 ? 1 : 0];
  const Joint_Side_Rec& s = Side_Of(g, side);
  const bool welded = s.connection_kind == Connection_Welded;
  const bool end_plate = s.connection_kind == Connection_End_Plate;
  const Beam_Member_Rec& m = b->beam_member;
  const double a_1 = m.beam_inclined ? m.theta_b : 0.0;
  const double a_v = m.beam_haunched ? m.theta_v : a_1;
  const double V_d = std::fabs(b->connection_forces[2]);
  const int n_s = b->model_rows;
  const int n_f = s.n_t * s.bolts_per_row;  // bolts through each flange cleat
  auto Nt = [&] { return Calc_Local_Tension_Flange_Force(g, side, b, nullptr, 0); };
  auto Nc = [&] { return Calc_Local_Compression_Flange_Force(g, side, b, nullptr, 0); };
  char label[64] = "";
  double F = 0.0;
  auto Divided = [&](double value, const char* name, int n) {
    // A divisor of 0 has no force to share.
    if (n <= 0) {
      std::snprintf(label, sizeof label, "%s", name);
      return 0.0;
    }
    if (n > 1)
      std::snprintf(label, sizeof label, "%s/%d", name, n);
    else
      std::snprintf(label, sizeof label, "%s", name);
    return value / n;
  };
  auto Set = [&](double value, const char* text) {
    std::snprintf(label, sizeof label, "%s", text);
    return value;
  };
  switch (component) {
    case 1:
      if (index == 0) F = Set(std::fabs(Calc_Column_Web_Shear_Force(g, side, result, nullptr, 0)), " = |V╬\\c,w,Ed╬r|"_cp);
      break;
    case 2:
      if (index == 0) F = welded ? Set(b->flange_force_c, " = N╬\\b,c╬r"_cp) : Set(Nc(), " = N'╬\\b,c╬r"_cp);
      break;
    case 3:
    case 4:
    case 5:
      if (index == 0) F = welded ? Set(b->flange_force_t, " = N╬\\b,t╬r"_cp) : Set(Nt(), " = N'╬\\b,t╬r"_cp);
      // The column flange in bending under a welded compression flange.
      if (component == 4 && index == 1 && welded) F = Set(b->flange_force_c, " = N╬\\b,c╬r"_cp);
      break;
    case 6:
    case 8:
    case 10:
      if (index == 0) F = Set(Nt(), " = N'╬\\b,t╬r"_cp);
      break;
    case 7:
      if (index == 0) {
        if (welded)
          F = Set(b->flange_force_c, " = N╬\\b,c╬r"_cp);
        else if (std::fabs(a_v) > 0.001)
          F = Set(Nc() / std::cos(a_v / Degrees), " = N'╬\\b,c╬r/cos(║╬\\v╬r)"_cp);
        else
          F = Set(Nc(), " = N'╬\\b,c╬r"_cp);
      } else if (index == 1) {
        F = Set(V_d, " = |V╬\\d╬r|"_cp);
      }
      break;
    case 9:
      if (index == 0) F = Set(b->flange_force_t, " = N╬\\b,t╬r"_cp);
      if (index == 1) F = Set(b->flange_force_c, " = N╬\\b,c╬r"_cp);
      break;
    case 11:
    case 12:
      if (index == 0) F = end_plate ? Divided(V_d, " = |V╬\\d╬r|"_cp, n_s) : Set(V_d, " = |V╬\\d╬r|"_cp);
      if (index == 1)
        F = end_plate ? Set(V_d, " = |V╬\\d╬r|"_cp) : Divided(std::fabs(b->flange_force_t), " = |N╬\\b,t╬r|"_cp, n_f);
      if (index == 2) F = Divided(std::fabs(b->flange_force_c), " = |N╬\\b,c╬r|"_cp, n_f);
      break;
    case 15:
    case 20:
      if (component == 20 && index == 1) {
        const double t = std::tan((a_v - a_1) / Degrees);
        F = b->mirrored_forces ? -t * Nt() : t * Nc();
        if (Prints(list, detail)) {
          Print_List_Text(list, "F╬\\Ed╬r = "_cp);
          if (detail >= 2 && std::fabs(a_v - a_1) > 0.001)
            Print_List_Text(list, "%s%stan(ú║╬\\v╬r) = "_cp, b->mirrored_forces ? "N'╬\\b,t╬r"_cp : "N'╬\\b,c╬r"_cp,
                            Mult_Dot_Markup);
          Print_List_Text(list, "%.2lf kN", F * 0.001);
        }
        return F;
      }
      if (!welded) {
        F = Set(Nc(), " = N'╬\\b,c╬r"_cp);
      } else {
        F = std::cos(a_v / Degrees) * b->flange_force_c;
        if (std::fabs(a_v - a_1) > 0.001)
          std::snprintf(label, sizeof label, " = N╬\\b,c╬r%scos(║╬\\v╬r)"_cp, Mult_Dot_Markup);
        else
          std::snprintf(label, sizeof label, "%s", " = N╬\\b,c╬r"_cp);
      }
      break;
    case 19:
      if (index == 0) F = Set(V_d, " = |V╬\\d╬r|"_cp);
      if (index == 1) F = Set(b->flange_force_t, " = N╬\\b,t╬r"_cp);
      if (index == 2) F = Set(b->flange_force_c, " = N╬\\b,c╬r"_cp);
      break;
    default:
      return 0.0;
  }
  Print_Force(list, detail, label, F);
  return F;
}
