#include "joint/joint_data_check.h"
#include "joint/refused_inputs.h"
#include "joint/joint_data_check_state.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>

#include "elements/plate_record.h"
#include "elements/steel_grades.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/bolt_rows_at_stiffeners.h"
#include "joint/joint_defaults.h"
#include "joint/joint_derived_geometry.h"
#include "joint/joint_geometry.h"
#include "joint/joint_normalisation.h"
#include "joint/library_profile_check.h"
#include "joint/reported_bolt_distances.h"
#include "joint/splice_plate_checks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/kwq_identity.h"
#include "platform/message_box.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_validation.h"

int Method_Validity_Warning_Pending = 0;

namespace {

using joint_data_check_internal::Data_Check_State;
using joint_data_check_internal::Check_Side_Bolt_Distances;
using joint_data_check_internal::Check_Splice_Plate_Bolt_Block;
using joint_data_check_internal::Degree;

double Clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }

// A beam stiffener thinner than 2.5 mm (but entered) is no stiffener.
void Beam_Stiffener_Test(Beam_Member_Rec* beam) {
  if (Check_Value_In_Open_Range_0_2_5(beam->beam_stiffener.t)) beam->beam_stiffeners = 0;
}

double Tan_If_Inclined(const Beam_Member_Rec& beam) {
  return std::fabs(beam.theta_b) > 0.1 ? std::tan(beam.theta_b * Degree) : 0.0;
}

void Normalise_Beam_Splice(Joint_Geometry_Rec* g) {
  g->side = Joint_Side_Right;
  Joint_Side_Rec& s = g->sides[0];
  s.beam.end_plate_splice = 0;
  s.beam.theta_b = Clamp(s.beam.theta_b, -70.0, 70.0);
  s.triangular_rib = 0;
  if (s.connection_kind == Connection_Flange_Cleats) s.connection_kind = Connection_End_Plate;
  if (s.connection_kind == Connection_End_Plate) g->intermediate_plate.t = 0.0;
  if (s.connection_kind == Connection_Splice_Plates) {
    s.beam.n_beam_web_plates = 0;
    s.beam.theta_v = 0.0;
    s.beam.beam_stiffeners = 0;
    s.beam.theta_b = 0.0;
    g->intermediate_plate.t = 0.0;
  } else {
    Beam_Stiffener_Test(&s.beam);
  }
  s.beta_user = 0.0;
}

void Normalise_Beam_To_Column(Joint_Geometry_Rec* g) {
  g->stiffener_layout_flag = 0;
  if (g->column_stiffeners == 2) g->column_stiffeners = 1;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    Joint_Side_Rec& s = g->sides[k];
    s.beam.end_plate_splice = 0;
    s.beam.theta_b = Clamp(s.beam.theta_b, -70.0, 70.0);
    s.n_separation_layers = 0;
    if (s.connection_kind == Connection_End_Plate && g->t_k < 0.1) g->head_plate_present = 0;
    Beam_Stiffener_Test(&s.beam);
    if (g->column_stiffeners == 0 || g->side == Joint_Side_Both) s.n_intermediate_stiffeners = 0;
  }
  g->intermediate_plate.t = 0.0;
}

void Normalise_Frame_Corner(Joint_Geometry_Rec* g, int frame_corner_form) {
  if (g->side == Joint_Side_Both) g->side = Joint_Side_Right;
  g->sub_kind = std::min(std::max(g->sub_kind, 1), 3);
  if (g->column_stiffeners) g->column_stiffener.l = 0.0;
  g->stiffener_layout_flag = 0;
  const int used = g->side == Joint_Side_Left ? 1 : 0;
  Joint_Side_Rec& s = g->sides[used];
  s.bolts_per_row = 2;
  if (s.connection_kind == Connection_Flange_Cleats || s.connection_kind == Connection_Splice_Plates)
    s.connection_kind = Connection_End_Plate;
  const bool welded = s.connection_kind == Connection_Welded;
  if (!welded) s.n_separation_layers = 0;
  // Only the welded corner of sub-kind 1 has the bolted end-plate splice in its beam: its
  // verification takes the splice as a model of its own.
  if (!(welded && g->sub_kind == 1)) s.beam.end_plate_splice = 0;
  switch (g->sub_kind) {
    case 1:
      if (!(s.connection_kind == Connection_End_Plate && g->t_k > 0.1)) {
        g->tension_plate = 0;
        g->head_plate_present = 0;
      }
      break;
    case 2:
      g->tension_plate = 0;
      s.beam.theta_b = Clamp(s.beam.theta_b, -45.0, 60.0);
      if (!Variant_UA_UB_Flag || welded) s.beam.theta_v = s.beam.theta_b;
      g->head_plate_present = 0;
      break;
    default:
      g->tension_plate = 0;
      s.beam.theta_b = Clamp(s.beam.theta_b, 0.0, 60.0);
      s.beam.theta_v = s.beam.theta_b;
      g->head_plate_present = 0;
      if (welded) {
        s.full_penetration = 2;
        if (g->intermediate_plate.t < 0.1) g->intermediate_plate.t = s.beam.profile.t_w;
      } else {
        g->intermediate_plate.t = 0.0;
      }
      break;
  }
  if (g->sub_kind <= 2) g->intermediate_plate.t = 0.0;
  Beam_Stiffener_Test(&s.beam);
  if (g->column_stiffeners == 0 || g->side == Joint_Side_Both) s.n_intermediate_stiffeners = 0;
  s.beta_user = 0.0;
  if (g->tension_plate) {
    s.h_po = 0.0;
    g->b_z = s.beam.profile.b_fo;
  }
  if (g->column_stiffeners && frame_corner_form) g->stiffener_layout_flag = s.stiffener_orientation != 2 ? 1 : 0;
  Copy_Joint_Side_Data(&s, &g->sides[1 - used]);
}

void Normalise_T_Joint_Side(Joint_Side_Rec* s) {
  s->bolts_per_row = 2;
  s->n_separation_layers = 0;
}

void Normalise_T_Joint(Joint_Geometry_Rec* g) {
  g->stiffener_layout_flag = 0;
  if (g->sub_kind >= 3) g->sub_kind = 1;
  g->side = g->sub_kind == 1 ? Joint_Side_Both : Joint_Side_Right;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    Joint_Side_Rec& s = g->sides[k];
    Normalise_T_Joint_Side(&s);
    if (s.connection_kind == Connection_Flange_Cleats) s.connection_kind = Connection_End_Plate;
    s.beam.end_plate_splice = 0;
    if (g->sub_kind == 2) {
      s.beam.theta_b = Clamp(s.beam.theta_b, -70.0, 70.0);
      if (std::fabs(s.beam.theta_b) > 0.001)
        s.beam.theta_v = s.beam.theta_b;
      else
        s.beam.haunch_both_sides = 1;
    }
    Beam_Stiffener_Test(&s.beam);
    if (g->column_stiffeners == 0 || g->side == Joint_Side_Both) s.n_intermediate_stiffeners = 0;
    s.beta_user = 0.0;
  }
  const bool end_plates = g->sides[0].connection_kind == Connection_End_Plate &&
                          g->sides[1].connection_kind == Connection_End_Plate;
  if (!(g->sub_kind == 1 && end_plates && g->t_k > 0.1)) g->head_plate_present = 0;
  if (g->sub_kind == 2) g->t_k = 0.0;
  g->intermediate_plate.t = 0.0;
}

// e_1' of one side from its connection and the joint kind.
void Refresh_First_Row_Distance(Joint_Geometry_Rec* g, Joint_Side_Rec* s, int frame_corner_form) {
  const bool frame_or_t = g->kind == Joint_Kind_Frame_Corner || g->kind == Joint_Kind_T_Joint;
  double& e1 = s->e_1_prime;
  if (s->connection_kind == Connection_End_Plate) {
    if (g->kind == Joint_Kind_Beam_To_Column) {
      if (e1 <= 0.5)
        e1 = 0.0;
      else if (e1 < s->e_o)
        e1 = s->e_o;
    } else if (frame_or_t && g->sub_kind == 1) {
      e1 = s->e_o;
      if (g->kind == Joint_Kind_T_Joint && s->e_o > s->h_po + 0.1) e1 = s->e_o - s->h_po;
      if (g->kind == Joint_Kind_Frame_Corner && !frame_corner_form) e1 = s->e_o - Tan_If_Inclined(s->beam) * g->column.t_fu;
    } else if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2) {
      e1 = s->e_o;
    } else {
      e1 = 0.0;
    }
  } else if (s->connection_kind == Connection_Welded) {
    if (g->kind == Joint_Kind_Beam_To_Column) {
      if (e1 < 0.1) e1 = 0.0;
    } else if (g->kind == Joint_Kind_T_Joint && g->sub_kind == 1) {
      e1 = 0.1;
    } else {
      e1 = 0.0;
    }
  }
}

// x of the two-sided offset rule: the end plate's top overhang, the cleat's leg, or 0.
double Top_Projection(const Joint_Side_Rec& s) {
  if (s.connection_kind == Connection_End_Plate) return s.h_po;
  if (s.connection_kind == Connection_Flange_Cleats) return s.flange_cleat.b_fo;
  return 0.0;
}

// The rule blocks of the check, each at its place in the order of work.
void Check_Splice_Plate_Members(Data_Check_State* st);

void Check_Member_Types_And_Splice_Plates(Data_Check_State* st) {
  Joint_Geometry_Rec* g = st->g;
  if (Is_Splice_Plate_Joint(g)) {
    Check_Splice_Plate_Members(st);
    return;
  }
  if (g->kind == Joint_Kind_Beam_Splice) return;  // no column
  static constexpr int Class_I[] = {Profile_Class_I, -1};
  if (Check_Profile_Type_Allowed(&g->column, Class_I, st->list, st->popups, "Stützenprofil: "_cp)) st->error = 1;
  if (Normalise_Column_Data(g, g->dimension_check, st->list, st->detail, st->popups)) st->error = 1;
}

// The beam of a side brought up to date silently (derived flags, the section at the face).
void Refresh_Beam_Member(Data_Check_State* st, int side) {
  Joint_Geometry_Rec* g = st->g;
  const int column_mode = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2 ? 1 : 0;
  Normalise_Joint_Member_Data(&g->sides[side].beam, g->dimension_check, column_mode, 0, &g->column, nullptr, 0, 0);
}
// The tension plate ("Zugblech") of a welded frame corner or T-joint side and its weld.
void Check_Column_And_Tension_Plate(Data_Check_State* st) {
  Joint_Geometry_Rec* g = st->g;
  if (g->kind != Joint_Kind_Frame_Corner && g->kind != Joint_Kind_T_Joint) return;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k) || g->sides[k].connection_kind != Connection_Welded) continue;
    int present = 0;
    double c = 0.0, a_zf = 0.0, a_zw = 0.0;
    Plate_Rec plate{};
    Get_Frame_Corner_Head_Plate(g, k, 0, &present, &c, &a_zf, &a_zw, &plate);
    if (!present) continue;
    if (Check_Plate_Rec(&plate, st->list, st->popups, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material,
                        "Zugblech: "))
      st->error = 1;
    const double t_fo = g->sides[k].beam.profile.t_fo;
    const double m = std::min(std::min(plate.t, t_fo), g->column.t_fo);
    if (a_zf > m + 0.001) {
      if (st->list != nullptr)
        Print_List_Text(st->list,
                        "%sSchweißnaht am Zugblech a╬\\z,f╬r = %.1lf mm > Blechdicke min(t╬\\z╬r, t╬\\c,fo╬r, "
                        "t╬\\b,fo╬r) = %.2lf mm %s\n"_cp,
                        Line_Prefix, a_zf, m, Get_Failure_Mark());
      if (st->popups) PrintMessage("%s", "Schweißnaht am Zugblech überprüfen!"_cp);
      st->error = 1;
    }
  }
}

// A rule's finding: the list line (a format with the line prefix first), then the box text.
void Side_Finding(Data_Check_State* st, const char* box, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Side_Finding(Data_Check_State* st, const char* box, const char* format, ...) {
  if (st->list != nullptr) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Print_List_Text(st->list, "%s", line);
  }
  if (st->popups && box != nullptr) PrintMessage("%s", box);
  st->error = 1;
  st->side_error = 1;
}

constexpr int Class_I_Only[] = {Profile_Class_I, -1};
constexpr int Class_L_Only[] = {Profile_Class_Angle, -1};

// Profiles, cleats and the beam member of the side.
void Check_Side_Members(Data_Check_State* st, int side) {
  Joint_Geometry_Rec* g = st->g;
  Joint_Side_Rec& s = g->sides[side];
  const bool cleats = s.connection_kind == Connection_Flange_Cleats;
  if (!Is_Splice_Plate_Joint(g)) {
    if (Check_Profile_Type_Allowed(&s.beam.profile, Class_I_Only, st->list, st->popups, "Trägerprofil: "_cp))
      st->error = st->side_error = 1;
    if (cleats && Check_Profile_Type_Allowed(&s.flange_cleat, Class_L_Only, st->list, st->popups, "Winkelprofil: "_cp))
      st->error = st->side_error = 1;
  }
  if (cleats) {
    if (s.b_a < 1.0)
      Side_Finding(st, "Flanschwinkel: Winkelbreite überprüfen!"_cp, "%sFlanschwinkel: Winkelbreite überprüfen!\n"_cp,
                   Line_Prefix);
    if (s.g_a > s.flange_cleat.t_fo + 0.001)
      Side_Finding(st, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!"_cp,
                   "%sFlanschwinkel: Spaltabstand > Schenkeldicke des Winkels!\n"_cp, Line_Prefix);
  }
  const int mode_1 = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2 ? 1 : 0;
  const int mode_2 = g->kind == Joint_Kind_T_Joint && g->sub_kind == 2 ? 1 : 0;
  if (Normalise_Joint_Member_Data(&s.beam, g->dimension_check, mode_1, mode_2, &g->column, st->list, st->detail,
                                  st->popups))
    st->error = st->side_error = 1;
  if (Is_Splice_Plate_Joint(g) && side == 0 &&
      Normalise_Joint_Member_Data(&g->sides[1].beam, g->dimension_check, 0, 0, &g->column, st->list, st->detail,
                                  st->popups))
    st->error = st->side_error = 1;
}

// Rows outside the end plate or the cleat leg, and four bolts per row outside a beam splice.
void Check_Row_Positions(Data_Check_State* st, int side) {
  const Joint_Side_Rec& s = st->g->sides[side];
  if (s.connection_kind == Connection_End_Plate) {
    if (s.e_u < 0.001) {
      char box[256];
      std::snprintf(box, sizeof box, "%s\nRandabstand der untersten Schraubenreihe e_u = %.1f mm ≤ 0"_cp,
                    "Schraubenreihe außerhalb des Stirnblechs!"_cp, s.e_u);
      Side_Finding(st, box, "%sMindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp,
                   Line_Prefix);
      Add_Refused_Input("Schraubenreihe außerhalb des Stirnblechs: e_u = %.1f mm ≤ 0"_cp, s.e_u);
    }
    if (s.bolts_per_row == 4 && st->g->kind != Joint_Kind_Beam_Splice)
      Side_Finding(st, "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!"_cp,
                   "%s4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!\n"_cp,
                   Line_Prefix);
  }
  if (s.connection_kind == Connection_Flange_Cleats && s.n_t >= 1) {
    const Steel_Profile_Rec& a = s.flange_cleat;
    const double r_a = a.rolled ? a.r : a.a_o;
    // The rows need their pitches, the end distance, the leg's thickness and its root radius.
    const double needed = (s.n_t - 1) * s.p_t + s.e_t + a.t_fo + r_a;
    if (a.h - needed < 0.001) {
      char box[256];
      std::snprintf(box, sizeof box, "%s\n(n_t - 1)*p_t + e_t + t_a + r_a = %.1f mm ≥ Schenkellänge h_a = %.1f mm"_cp,
                    "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!"_cp, needed, a.h);
      Side_Finding(st, box,
                   "%sMindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)!\n"_cp,
                   Line_Prefix);
      Add_Refused_Input(
          "Schraubenreihe außerhalb des Winkelschenkels 1: (n_t - 1)*p_t + e_t + t_a + r_a = %.1f mm ≥ h_a = %.1f mm"_cp,
          needed, a.h);
    }
  }
}

// The triangular rib: its length against the free column end and the overhangs, its cut-out,
// its weld (a throat below the minimum flagged, not an error) and its plate.
void Check_Triangular_Rib(Data_Check_State* st, int side) {
  Joint_Geometry_Rec* g = st->g;
  Joint_Side_Rec& s = g->sides[side];
  if (s.triangular_rib == 0) return;
  const double l_R = s.rib_plate.l;
  const bool column_joint = g->kind == Joint_Kind_Beam_To_Column;
  auto free_end = [&] {
    Side_Finding(st, "Dreieckrippe: Blechlänge > freier Rand der Stütze!"_cp,
                 "%sDreieckrippe: Blechlänge > freier Rand der Stütze.\n"_cp, Line_Prefix);
  };
  if (s.connection_kind == Connection_End_Plate) {
    if (column_joint && s.h_po < 0.001 && s.e_1_prime > 0.001 && s.e_1_prime < s.e_o + l_R) free_end();
    if (column_joint && s.h_po >= 0.001 && s.h_po < l_R)
      Side_Finding(st, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!"_cp,
                   "%sDreieckrippe oben: Blechlänge > Stirnblechüberstand.\n"_cp, Line_Prefix);
    if (s.h_pu > 0.001 && s.h_pu < l_R)
      Side_Finding(st, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!"_cp,
                   "%sDreieckrippe unten: Blechlänge > Stirnblechüberstand.\n"_cp, Line_Prefix);
  } else if (column_joint && s.e_1_prime > 0.001 && s.e_1_prime < l_R) {
    free_end();
  }
  if (s.c_R > 0.001 && l_R < s.c_R + 0.001)
    Side_Finding(st, "Dreieckrippe: Blechlänge < Aussparung!"_cp, "%sDreieckrippe: Blechlänge < Aussparung.\n"_cp,
                 Line_Prefix);
  // The rib's welds keep the throat typed: their checks verify it, and a throat below the
  // detailing minimum is flagged here as the beam welds' are.
  if (s.a_R > 0.01) {
    Weld_Geometry_Rec weld;
    Set_Weld_Geometry_Standard(&weld);
    weld.a = s.a_R;
    const long noted = Count_EC3_1_8_Conditions();
    Check_Weld_Detailing(&weld, 0.0, 0.0, 0, 0, st->list, 0, "Dreieckrippe: "_cp, 0);
    if (Count_EC3_1_8_Conditions() > noted) st->rib_weld_flagged = 1;
  }
  Plate_Rec rib = s.rib_plate;
  if (rib.b < 0.1) rib.b = rib.l;
  if (Check_Plate_Rec(&rib, st->list, st->popups,
                      Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length | Plate_Mask_Material,
                      "Dreieckrippen: "_cp))
    st->error = st->side_error = 1;
  s.rib_plate.material = rib.material;
}

void Check_Separation_Layer(Data_Check_State* st, int side) {
  Joint_Side_Rec& s = st->g->sides[side];
  if (s.n_separation_layers < 1 || s.connection_kind != Connection_End_Plate) return;
  Plate_Rec& layer = s.separation_layer;
  Init_Material_Rec(&layer.material);
  if (layer.l > 1200.1 && layer.b <= 1200.1 && st->list != nullptr)
    Print_List_Text(st->list,
                    "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig "
                    "eingebaut werden %s\n"_cp,
                    Line_Prefix, Get_Warning_Mark());
  if (layer.b > 1200.1)
    Side_Finding(st, "Maximale Trennschichtgröße überschritten!"_cp,
                 "%sDie maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!\n"_cp, Line_Prefix);
  if (Check_Plate_Rec(&layer, st->list, st->popups, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length,
                      "Trennschicht: "_cp))
    st->error = st->side_error = 1;
  layer.material.E = 0.0;
  if (layer.t > s.end_plate.t + 0.001)
    Side_Finding(st, "Trennschichtdicke größer Stirnblechdicke!"_cp,
                 "%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n"_cp, Line_Prefix, Get_Failure_Mark());
}

void Check_Fit_Bolts(Data_Check_State* st, const Fastener_Rec& bolts, int thread_in_shear_plane) {
  if (bolts.fit_bolt && thread_in_shear_plane)
    Side_Finding(st, "Bei Passschrauben liegt der Schaft in der Scherfuge !"_cp,
                 "%sBei Passschrauben liegt der Schaft in der Scherfuge %s\n"_cp, Line_Prefix, Get_Failure_Mark());
}

// A beam welded to the column, the other beam or an end plate hangs on its welds: with every
// throat that the weld check takes as no weld nothing carries its forces, whatever checks are
// switched on.
void Check_Side_Welds_Present(Data_Check_State* st, int side) {
  const Joint_Side_Rec& s = st->g->sides[side];
  if (s.connection_kind != Connection_Welded && s.connection_kind != Connection_End_Plate) return;
  for (const Weld_Geometry_Rec& w : s.welds)
    if (Weld_Throat_Counts(w.a)) return;
  Side_Finding(st, "Schweißnähte am Trägerprofil: alle Nahtdicken sind 0 mm!"_cp,
               "%sSchweißnähte am Trägerprofil: alle Nahtdicken a = 0 mm, der Träger ist nicht angeschlossen %s\n"_cp,
               Line_Prefix, Get_Failure_Mark());
}

// End plate or cleat, bolts, filler plate, fit bolts and the rows in the overhangs.
void Check_Side_Plates_And_Bolts(Data_Check_State* st, int side) {
  Joint_Geometry_Rec* g = st->g;
  Joint_Side_Rec& s = g->sides[side];
  auto fail = [st] { st->error = st->side_error = 1; };
  if (s.connection_kind == Connection_End_Plate &&
      Check_Plate_Rec(&s.end_plate, st->list, st->popups,
                      Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length | Plate_Mask_Material,
                      "Stirnblech: "_cp))
    fail();
  if (s.connection_kind != Connection_End_Plate && s.connection_kind != Connection_Flange_Cleats) return;
  if (s.connection_kind == Connection_Flange_Cleats &&
      Validate_Steel_Profile(&s.flange_cleat, st->list, st->popups, "Winkelprofil: "_cp))
    fail();
  if (Check_Fastener_Rec(&s.bolts, st->list, st->popups)) fail();
  if (g->kind != Joint_Kind_Beam_Splice && s.backing_plate &&
      Check_Plate_Rec(&s.filler_plate, st->list, st->popups, Plate_Mask_Thickness | Plate_Mask_Length | Plate_Mask_Material,
                      "Flanschverstärkung: "_cp))
    fail();
  Check_Fit_Bolts(st, s.bolts, s.thread_in_shear_plane);
  if (s.connection_kind != Connection_End_Plate) return;
  const int n = s.n_bolt_rows;
  if (n >= 2 && s.e_o < s.h_po && s.e_o + s.pitch[0] <= s.h_po)
    Side_Finding(st, "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !"_cp,
                 "%sEs kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden %s\n"_cp, Line_Prefix,
                 Get_Failure_Mark());
  if (n >= 2 && s.e_u < s.h_pu && s.e_u + s.pitch[n - 2] <= s.h_pu)
    Side_Finding(st, "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !"_cp,
                 "%sEs kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden %s\n"_cp, Line_Prefix,
                 Get_Failure_Mark());
}

// The side block: the derived geometry and the rules interleaved, each rule reading what the
// derivation before it set. In order: the slopes of cleats and the haunch-on-both-sides flag;
// the profile types, the cleat rules and the beam member; the intermediate plate, the end-plate
// overhangs and height and the row zones, pitches, end distances and row tables; the rows
// outside the end plate or the cleat leg; the triangular rib (its plate tested as a copy); the
// bolt gauge and the separation layer, then the layer's rules; the weld kinds and angles, the
// welds' presence and the filler plate; the end plate or cleat, the bolts, the filler plate and
// fit-bolt rules and the rows in the overhangs; the preload.
void Check_Joint_Side_Block(Data_Check_State* st, int side) {
  Joint_Geometry_Rec* g = st->g;
  Derive_Side_Slopes(g, side);
  Check_Side_Members(st, side);
  Derive_Intermediate_Plate(g, side);
  Derive_End_Plate_Height(g, side, st->frame_corner_form);
  Derive_Bolt_Rows(g, side);
  Check_Row_Positions(st, side);
  Check_Triangular_Rib(st, side);
  Clamp_Bolt_Gauge(g, side);
  Derive_Separation_Layer(g, side);
  Check_Separation_Layer(st, side);
  Derive_Side_Welds(g, side);
  Check_Side_Welds_Present(st, side);
  Derive_Filler_Plate(g, side);
  Check_Side_Plates_And_Bolts(st, side);
  Derive_Side_Preload(g, side);
}

// Joint level: the head-plate flag, the tension plate's bolts, the stiffener lines, the
// intermediate stiffeners, the web-plate lengths and the beams' stiffener distance.
void Check_Joint_Level_Rules(Data_Check_State* st) {
  Joint_Geometry_Rec* g = st->g;
  Derive_Head_Plate_Flag(g);
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 && g->tension_plate) {
    if (Check_Fastener_Rec(&g->tension_plate_bolts, st->list, st->popups)) st->error = 1;
    Check_Fit_Bolts(st, g->tension_plate_bolts, g->tension_plate_thread_in_shear_plane);
  }
  Derive_Column_Stiffener_Lines(g);
  Derive_Intermediate_Stiffeners(g);
  Derive_Web_Plate_Lengths(g, st->list, st->detail);
  Derive_Beam_Stiffener_Distance(g);
  Derive_Beam_Web_Plate_Lengths(g, st->list);
}
// Splice-plate joint: the beam types (I sections or flat bars), the sets present, their
// geometry and dimensions, then the contact in compression.
void Check_Splice_Plate_Members(Data_Check_State* st) {
  Joint_Geometry_Rec* g = st->g;
  static constexpr int I_Or_Flat[] = {Profile_Class_I, Profile_Class_Flat_Bar, -1};
  static constexpr int Flat_Only[] = {Profile_Class_Flat_Bar, -1};
  Steel_Profile_Rec& left = g->sides[0].beam.profile;
  Steel_Profile_Rec& right = g->sides[1].beam.profile;
  if (Check_Profile_Type_Allowed(&left, I_Or_Flat, st->list, st->popups, "Trägerprofil: "_cp)) st->error = 1;
  if (Check_Profile_Type_Allowed(&right, I_Or_Flat, st->list, st->popups, "Trägerprofil rechts: "_cp)) st->error = 1;
  Splice_Plate_Set_Rec* sets = g->splice_sets;
  // A flat bar has no flanges to splice.
  if (Check_Profile_Type_Allowed(&left, Flat_Only, nullptr, 0, "") == 0)
    sets[Splice_Set_Top_Flange].has_plates = sets[Splice_Set_Bottom_Flange].has_plates = 0;
  if (!sets[0].has_plates && !sets[1].has_plates && !sets[2].has_plates) {
    if (st->list != nullptr) Print_List_Text(st->list, "%sLaschenstoß: keine Laschen vorhanden!\n"_cp, Line_Prefix);
    if (st->popups) PrintMessage("%s", "Laschenstoß: keine Laschen vorhanden!"_cp);
    st->error = 1;
  }
  Normalise_Splice_Plate_Geometry(g);
  const bool no_flange_sets = !sets[Splice_Set_Top_Flange].has_plates && !sets[Splice_Set_Bottom_Flange].has_plates;
  const char* labels[] = {"Gurtlasche oben: ", no_flange_sets ? "Lasche: " : "Steglasche: ", "Gurtlasche unten: "};
  for (int i = 0; i < 3; ++i)
    if (Check_Splice_Plate_Dimensions(&sets[i], &left, &right, g->splice_offset,
                                      i == Splice_Set_Web ? g->splice_web_position : 0.0, g->splice_gap, i, st->list,
                                      st->popups, st->detail, labels[i]))
      st->error = 1;
  Normalise_Splice_Contact(g);
}


const char* Side_Name(int side) { return side == 0 ? "rechts" : "links"; }

}  // namespace

void Normalise_Joint_Kind_And_Variant(Joint_Geometry_Rec* g, int frame_corner_form) {
  if (g == nullptr) return;
  Joint_Side_Rec& s0 = g->sides[0];
  if (!Variant_UA_UB_Flag) {
    if (s0.n_bolt_rows >= 1) {
      for (int i = 0; i < std::min(s0.n_bolt_rows, Max_Bolt_Rows); ++i) {
        s0.row_bolts[i] = s0.bolts_per_row;
        s0.row_flags[i] = 1;
      }
      if (s0.connection_kind == Connection_Welded) s0.e_1_prime = 0.0;
      s0.beta_user = 0.0;
    }
    if (!Is_Splice_Plate_Joint(g)) Init_Joint_Side_Rec(&g->sides[1]);
    g->side = Joint_Side_Right;
    g->auto_group_method = 0;
    g->simplified_shear = 0;
    g->use_mnv_interaction = 0;
    g->no_block_tearing = 0;
    g->plate_shear_resistances = 0;
    s0.beam.haunch_both_sides = 0;
    g->stiffeners_at_all_flanges = 0;
  } else if (g->auto_group_method == 1) {
    g->auto_group_method = 2;
  }
  switch (g->kind) {
    case Joint_Kind_Beam_Splice: Normalise_Beam_Splice(g); break;
    case Joint_Kind_Beam_To_Column: Normalise_Beam_To_Column(g); break;
    case Joint_Kind_Frame_Corner: Normalise_Frame_Corner(g, frame_corner_form); break;
    case Joint_Kind_T_Joint: Normalise_T_Joint(g); break;
    default: break;
  }
  if (g->kind != Joint_Kind_Frame_Corner) g->tension_plate = 0;
  if (g->n_web_plates > 0 && g->column_stiffeners == 2) g->column_stiffeners = 1;
  if (g->side < Joint_Side_Both) g->top_edge_offset = 0.0;
}

void Normalise_Splice_Plate_Geometry(Joint_Geometry_Rec* g) {
  if (g == nullptr) return;
  if (g->beams_centred) g->splice_offset = 0.0;
  if (g->web_splice_position_mode == 1) {
    g->splice_web_position = g->splice_offset / 2.0;
  } else if (g->web_splice_position_mode == 2) {
    // The beam with the smaller clear web depth governs (side 0 on a tie).
    const int k = g->sides[1].beam.profile.d_w < g->sides[0].beam.profile.d_w ? 1 : 0;
    const Steel_Profile_Rec& p = g->sides[k].beam.profile;
    const double d = p.rolled ? p.r : p.a_o * std::sqrt(2.0);
    g->splice_web_position = d + p.t_fo + (p.d_w / 2.0 - p.z_s);
    if (k == 1) g->splice_web_position += g->splice_offset;
  }
  g->splice_gap = std::min(g->splice_gap, 20.0);
  if (g->check_bolt_spacings > 1) g->check_bolt_spacings = 1;
}

void Normalise_Splice_Contact(Joint_Geometry_Rec* g) {
  if (g == nullptr || !g->contact_in_compression) return;
  const Steel_Profile_Rec& r = g->sides[0].beam.profile;
  const Steel_Profile_Rec& l = g->sides[1].beam.profile;
  if (r.profile_class == Profile_Class_Flat_Bar) {
    g->contact_in_compression = 0;
    return;
  }
  // Depths below the left beam's top edge.
  const double dz = g->splice_offset + r.z_s - l.z_s;
  // The flanges are shifted against each other: both faces of the right flange lie above, or
  // both below, the corresponding faces of the left flange.
  auto apart = [](double l_top, double l_bottom, double r_top, double r_bottom) {
    const bool above = r_top <= l_top - 0.001 && r_bottom <= l_bottom - 0.001;
    const bool below = r_top >= l_top + 0.001 && r_bottom >= l_bottom + 0.001;
    return above || below;
  };
  auto no_plate = [](const Splice_Plate_Set_Rec& set) { return !set.has_plates || set.outer_plate.t <= 0.001; };
  const bool top_apart = apart(0.0, l.t_fo, dz, dz + r.t_fo);
  const bool bottom_apart = apart(l.h - l.t_fu, l.h, dz + r.h - r.t_fu, dz + r.h);
  if ((no_plate(g->splice_sets[Splice_Set_Top_Flange]) && top_apart) ||
      (no_plate(g->splice_sets[Splice_Set_Bottom_Flange]) && bottom_apart))
    g->contact_in_compression = 0;
}

void Refresh_Joint_Side(Joint_Geometry_Rec* g, int side, int frame_corner_form) {
  if (g == nullptr || side < 0 || side > 1) return;
  Joint_Side_Rec& s = g->sides[side];
  s.intermediate_stiffener_flag = 0;
  if (g->column_stiffeners && s.n_intermediate_stiffeners) {
    const double d = g->column.h - g->column.t_fo - g->column.t_fu;
    if (s.l_st_z > d + 0.001 - g->c_st_c) s.l_st_z = d;
    if (s.l_st_z < 2.0 * g->c_st_c) s.l_st_z = 0.0;
    if (Check_Value_In_Open_Range_0_2_5(s.t_st_z)) s.n_intermediate_stiffeners = 0;
  }
  const bool sub_kind_1 = (g->kind == Joint_Kind_Frame_Corner || g->kind == Joint_Kind_T_Joint) && g->sub_kind == 1;
  if (g->column_stiffeners && (g->kind == Joint_Kind_Beam_To_Column || sub_kind_1))
    s.intermediate_stiffener_flag = s.n_intermediate_stiffeners >= 1 && s.d_st_z > 0.001 ? 1 : 0;
  Refresh_First_Row_Distance(g, &s, frame_corner_form);
}

void Align_Two_Sided_Row_Offsets(Joint_Geometry_Rec* g) {
  if (g == nullptr || g->kind != Joint_Kind_Beam_To_Column || g->side != Joint_Side_Both) return;
  Joint_Side_Rec& R = g->sides[0];
  Joint_Side_Rec& L = g->sides[1];
  const bool bolted_r = R.connection_kind != Connection_Welded;
  const bool bolted_l = L.connection_kind != Connection_Welded;
  const double x_r = Top_Projection(R), x_l = Top_Projection(L), dv = g->top_edge_offset;
  double& e_r = R.e_1_prime;
  double& e_l = L.e_1_prime;
  if (e_r > 0.001 && bolted_r && bolted_l) {
    e_r = std::max(e_r, R.e_o);
    const double v = e_r - x_l + x_r - R.e_o + L.e_o + dv;
    if (v >= L.e_o) {
      e_l = v;
    } else {
      e_l = L.e_o;
      if (L.e_o > 0.001) {
        const double candidate = R.e_o - dv + x_l - x_r;
        if (candidate >= R.e_o) e_r = candidate;
      }
    }
  } else if (e_r > 0.001 && bolted_r && !bolted_l) {
    e_r = std::max(e_r, R.e_o);
    e_l = e_r + x_r - R.e_o + dv;
  } else if (e_r > 0.001 && !bolted_r && bolted_l && e_r + dv - x_l >= 0.1) {
    e_l = e_r + dv - x_l + L.e_o;
  } else if (e_r > 0.001 && !bolted_r && !bolted_l && e_r + dv >= 0.1) {
    e_l = e_r + dv;
  } else {
    e_l = 0.0;
    e_r = 0.0;
  }
}

void Normalise_Column_And_Tension_Plate(Joint_Geometry_Rec* g) {
  if (g == nullptr) return;
  if (g->n_web_plates) {
    g->web_plate.b = 0.0;
    Copy_Material_Rec_For_Thickness(&g->column.material, &g->web_plate.material, g->web_plate.t);
    if (g->column_stiffeners) g->web_plate.l = 0.0;
    if (g->dimension_check && g->a_web_plate > 0.001 && g->web_plate.t < 0.1) g->a_web_plate = g->column.t_w;
  }
  if (g->kind != Joint_Kind_Frame_Corner && g->kind != Joint_Kind_T_Joint) return;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    Beam_Member_Rec& beam = g->sides[k].beam;
    if (beam.n_beam_web_plates >= 1) {
      Plate_Rec& plate = beam.beam_web_plate;
      Copy_Material_Rec_For_Thickness(&beam.profile.material, &plate.material, plate.t > 0.001 ? plate.t : beam.profile.t_w);
      plate.b = 0.0;
      if (beam.beam_stiffeners) plate.l = 0.0;
      if (g->dimension_check && beam.a_beam_web_plate > 0.001 && plate.t < 0.1) beam.a_beam_web_plate = beam.profile.t_w;
    }
  }
  if (g->kind == Joint_Kind_T_Joint && g->sub_kind == 1 && g->t_k > 0.1 &&
      (g->sides[0].connection_kind == Connection_Welded || g->sides[1].connection_kind == Connection_Welded)) {
    g->head_plate_present = 0;
    g->head_plate.b = g->head_plate.t = 0.0;
  }
}

int Check_Joint_Data(Joint_Geometry_Rec* g, int frame_corner_form, FILE* list, int detail, int popups) {
  if (g == nullptr) return 0;
  Data_Check_State st{g, frame_corner_form, list, detail, popups, 0, 0, 0, list != nullptr && detail >= 1};

  Normalise_Joint_Kind_And_Variant(g, frame_corner_form);
  if (g->side < Joint_Side_Both) g->top_edge_offset = 0.0;
  if (st.headings) Print_List_Text(list, "%s╬HDatencheck\n"_cp, Line_Prefix);
  // A library profile is the library's profile of its name: never one name with another's size.
  Reload_Renamed_Library_Profiles(g, list, popups);

  Check_Member_Types_And_Splice_Plates(&st);
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    Refresh_Beam_Member(&st, k);
    Refresh_Joint_Side(g, k, frame_corner_form);
  }
  Align_Two_Sided_Row_Offsets(g);
  Normalise_Column_And_Tension_Plate(g);
  Check_Column_And_Tension_Plate(&st);
  if (st.error && list != nullptr) Add_List_Paragraph_Space(0.3);

  const bool two_sided = g->side == Joint_Side_Both;
  for (int k = 0; k < 2; ++k) {
    if (!Is_Joint_Side_In_Use(g, k)) continue;
    st.side_error = 0;
    st.rib_weld_flagged = 0;
    const double indent = Get_List_Left_Indent();
    if (st.headings && two_sided) {
      Print_List_Text(list, "%sAnschluss %s:\n", Line_Prefix, Side_Name(k));
      Set_List_Left_Indent(indent + 0.3);
    }
    Check_Joint_Side_Block(&st, k);
    if (st.headings) {
      const bool ok = two_sided ? !st.side_error && !st.rib_weld_flagged : !st.error;
      if (ok) Print_List_Text(list, "%s%s\n", Line_Prefix, Get_Ok_Mark());
    }
    if (st.headings && two_sided) Set_List_Left_Indent(indent);
  }

  Check_Joint_Level_Rules(&st);

  const bool bolt_rules = g->check_bolt_spacings > 0 && g->kind != Joint_Kind_T_Joint &&
                          !(g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2);
  if (bolt_rules) {
    if (Is_Splice_Plate_Joint(g)) {
      if (Check_Splice_Plate_Bolt_Block(&st)) st.error = 1;
      return st.error;
    }
    for (int k = 0; k < 2; ++k) {
      if (!Is_Joint_Side_In_Use(g, k)) continue;
      const int kind = g->sides[k].connection_kind;
      if (kind != Connection_End_Plate && kind != Connection_Flange_Cleats) continue;
      const double indent = Get_List_Left_Indent();
      if (st.headings && two_sided) {
        Print_List_Text(list, "%sSchrauben %s:\n", Line_Prefix, Side_Name(k));
        Set_List_Left_Indent(indent + 0.3);
      }
      Check_Side_Bolt_Distances(&st, k);
      if (st.headings && two_sided) Set_List_Left_Indent(indent);
    }
  }
  return st.error;
}
