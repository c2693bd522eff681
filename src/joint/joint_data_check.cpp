#include "joint/joint_data_check.h"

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

constexpr double Degree = 3.14159265358979323846 / 180.0;

// The working values of one check.
struct Data_Check_State {
  Joint_Geometry_Rec* g;
  int frame_corner_form;
  FILE* list;
  int detail;
  int popups;
  int error;
  int side_error;
  int rib_weld_flagged;
  bool headings;
  int bolt_side = 0;  // the side whose bolt distances are being checked
};

double Clamp(double value, double low, double high) { return std::min(std::max(value, low), high); }

// A bolt distance below its minimum that is only reported: the end page names it again.
void Report_Shortfall(const Data_Check_State* st, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Report_Shortfall(const Data_Check_State* st, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (st->g->side == Joint_Side_Both)
    Add_Reported_Bolt_Distance("%s: %s", st->bolt_side == 0 ? "rechts" : "links", text);
  else
    Add_Reported_Bolt_Distance("%s", text);
}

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
  if ((CurOb_Application_Number() & 0xFFFF) != 161 && s.n_separation_layers > 0) s.n_separation_layers = 1;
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
  s.beam.end_plate_splice = 0;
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
    if (s.e_u < 0.001)
      Side_Finding(st, "Schraubenreihe außerhalb des Stirnblechs!"_cp,
                   "%sMindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp, Line_Prefix);
    if (s.bolts_per_row == 4 && st->g->kind != Joint_Kind_Beam_Splice)
      Side_Finding(st, "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!"_cp,
                   "%s4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!\n"_cp,
                   Line_Prefix);
  }
  if (s.connection_kind == Connection_Flange_Cleats && s.n_t >= 1) {
    const Steel_Profile_Rec& a = s.flange_cleat;
    const double r_a = a.rolled ? a.r : a.a_o;
    if (a.h - (s.n_t - 1) * s.p_t - (a.t_fo + s.e_t) - r_a < 0.001)
      Side_Finding(st, "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!"_cp,
                   "%sMindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)!\n"_cp,
                   Line_Prefix);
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
    const int pending = EC3_1_8_Note_Pending;
    EC3_1_8_Note_Pending = 0;
    Check_Weld_Detailing(&weld, 0.0, 0.0, 0, 0, st->list, 0, "Dreieckrippe: "_cp, 0);
    if (EC3_1_8_Note_Pending) st->rib_weld_flagged = 1;
    EC3_1_8_Note_Pending |= pending;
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

// The bolts of the splice-plate sets; the lower flange set only when it differs from the
// upper one.
int Check_Splice_Plate_Bolt_Block(Data_Check_State* st) {
  Joint_Geometry_Rec* g = st->g;
  Splice_Plate_Set_Rec* sets = g->splice_sets;
  const Steel_Profile_Rec* left = &g->sides[0].beam.profile;
  const Steel_Profile_Rec* right = &g->sides[1].beam.profile;
  const bool equal_flanges = Compare_Splice_Plate_Sets(&sets[Splice_Set_Top_Flange], &sets[Splice_Set_Bottom_Flange]);
  int result = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == Splice_Set_Bottom_Flange && equal_flanges) continue;
    if (Check_Splice_Bolt_Distances(&sets[i], left, right, i, st->list, st->popups, st->detail)) result = 1;
  }
  return result;
}
// Lateral distances of the bolt axes to the beam flange edges and to the column flange and web
// (two bolts per row at the beam flange). Reported findings only; the column-flange one is an
// error unless the switch asks for reporting only. 1 when the side had a finding.
int Check_Lateral_Bolt_Distances(Data_Check_State* st, int side) {
  Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const double B = s.connection_kind == Connection_End_Plate ? s.end_plate.b : s.b_a;
  int finding = 0;
  if (s.bolts_per_row == 2) {
    double widths[3] = {s.beam.profile.b_fo, s.beam.profile.b_fu, s.beam.beam_haunched ? s.beam.b_f_v : 0.0};
    double delta = 0.0;
    bool any = false;
    for (double b : widths) {
      if (b <= 0.01) continue;
      const double d = (b + 2.0 * s.e_2 - B) / 2.0;
      if (std::fabs(d) > 0.001 && (!any || d < delta)) delta = d, any = true;
    }
    if (any && delta < -0.001) {
      if (st->list != nullptr) {
        Print_List_Text(st->list,
                        "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = "
                        "%.1lf mm < 0.\n"_cp,
                        Line_Prefix, delta);
        Print_Warning_Line(st->list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
      }
      Method_Validity_Warning_Pending = 1;
      finding |= 3;  // bit 1: the distances to the welds are then left out
    }
  }
  // No column flange entered (an empty column profile): nothing to measure against.
  if (g->kind == Joint_Kind_Beam_Splice || g->column.b_fu <= 0.01) return finding;
  const double e2c = (g->column.b_fu + 2.0 * s.e_2 - B) / 2.0;
  if (e2c < 0.001) {
    finding |= 1;
    if (g->check_bolt_spacings == 2) {
      if (st->list != nullptr)
        Print_List_Text(st->list,
                        "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                        Line_Prefix, e2c, Get_Failure_Mark());
      Report_Shortfall(st, "Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar: e'╬\\2╬r = %.1lf mm ¾ 0"_cp, e2c);
    } else {
      if (st->list != nullptr)
        Print_List_Text(st->list,
                        "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm ¾ 0) %s\n"_cp,
                        Line_Prefix, e2c, Get_Failure_Mark());
      if (st->popups) PrintMessage("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !"_cp, e2c);
      st->error = 1;
      finding |= 4;  // bit 2: an error of the column flange
    }
  }
  double f_o = 0.0, f_u = 0.0, f_t = 0.0;
  Get_Profile_Fillet_Sizes(&g->column, &f_o, &f_u, &f_t);
  double r = std::max(f_o, f_u);
  if (g->n_web_plates > 0) r = std::max(r, g->web_plate.t);
  const double e_wc = ((B - 2.0 * s.e_2) - (s.bolts.d_p + g->column.t_w)) / 2.0 - r;
  if (e_wc < -0.001) {
    finding |= 1;
    Report_Shortfall(st, "Schraubenabstände zum Stützensteg: úe╬\\wc╬r = %.1lf mm ¾ 0"_cp, e_wc);
    if (st->list != nullptr)
      Print_List_Text(st->list, "%sSchraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = %.1lf mm ¾ 0) %s\n"_cp,
                      Line_Prefix, e_wc, Get_Failure_Mark());
  }
  return finding;
}

// Clear distances from the washers to the fillet legs of the flange and web welds of an end
// plate, row by row from the plate's top edge; reported only. 1 when one is short.
int Check_Bolt_Weld_Clearances(Data_Check_State* st, int side) {
  const Joint_Side_Rec& s = st->g->sides[side];
  if (s.connection_kind != Connection_End_Plate) return 0;
  const Steel_Profile_Rec& p = s.beam.profile;
  const double r_w = s.bolts.d_p / 2.0, h_p = s.end_plate.l, root2 = std::sqrt(2.0);
  const bool top = s.welds[0].kind != 2, web = s.welds[1].kind != 2, bottom = s.welds[2].kind != 2;
  double fl_o = 0.0, fl_u = 0.0, w = 0.0;
  double y = s.e_o;
  for (int i = 0; i < std::min(s.n_bolt_rows, Max_Bolt_Rows); ++i) {
    if (i > 0) y += s.pitch[i - 1];
    const double y_b = h_p - y;
    if (top) {
      const double c = y >= s.h_po ? y - (s.h_po + p.t_fo + s.welds[0].a * root2 + r_w)
                                   : (s.h_po - s.welds[0].a * root2 - r_w) - y;
      fl_o = std::min(fl_o, c);
    }
    if (bottom) {
      const double c = y_b >= s.h_pu ? y_b - (s.h_pu + p.t_fu + s.welds[2].a * root2 + r_w)
                                     : y - (h_p - s.h_pu) - (s.welds[2].a * root2 + r_w);
      fl_u = std::min(fl_u, c);
    }
    if (web && s.h_po < y && y_b > s.h_pu) {
      double c = (s.end_plate.b - p.t_w) / 2.0 - s.e_2 - (r_w + s.welds[1].a * root2);
      if (s.bolts_per_row == 4) c -= s.w_2;
      w = std::min(w, c);
    }
  }
  if (fl_o >= -0.001 && fl_u >= -0.001 && w >= -0.001) return 0;
  if (st->popups) PrintMessage("%s", "Schraubenabstände zu den Schweißnähten überprüfen !"_cp);
  std::string values;
  const char* sep = "";
  char part[96];
  const struct {
    double value;
    const char* format;
  } parts[] = {{fl_o, "%súe╬\\fl,o╬r = %.1lf mm ¾ 0"_cp}, {fl_u, "%súe╬\\fl,u╬r = %.1lf mm ¾ 0"_cp},
               {w, "%súe╬\\w╬r = %.1lf mm ¾ 0"_cp}};
  for (const auto& x : parts) {
    if (x.value >= -0.001) continue;
    std::snprintf(part, sizeof part, x.format, sep, x.value);
    values += part;
    sep = ", ";
  }
  Report_Shortfall(st, "Schraubenabstände zu den Schweißnähten: %s"_cp, values.c_str());
  if (st->list != nullptr) {
    Print_List_Text(st->list, "%sSchraubenabstände zu den Schweißnähten überprüfen (%s) %s\n"_cp, Line_Prefix,
                    values.c_str(), Get_Failure_Mark());
    Add_List_Paragraph_Space(0.3);
  }
  return 1;
}

// The equivalent T-stub next to a flange: a row in the overhang and the next row inside the
// beam should lie about as far from the flange. Reported with the validity warning only.
int Check_T_Stub_Row_Distances(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  if (s.connection_kind != Connection_End_Plate) return 0;
  const int n = std::min(s.n_bolt_rows, Max_Bolt_Rows);
  const Steel_Profile_Rec& p = s.beam.profile;
  int finding = 0;
  auto report = [&](const char* which, double d, double m) {
    finding = 1;
    Method_Validity_Warning_Pending = 1;
    if (st->list == nullptr) return;
    Print_List_Text(st->list, "%sT-Stummel-Modell: Abstand der %s Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n"_cp,
                    Line_Prefix, which, d, d > m ? ">>" : "<<", m);
    if (g->corresponding_row_check)
      Print_List_Text(st->list, "%s ê  Berechnung als L-Stummel %s\n"_cp, Line_Prefix, Get_Warning_Mark());
    else
      Print_Warning_Line(st->list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
  };
  if (s.h_po > s.e_o + 0.01) {
    const double m = s.h_po - s.e_o;
    const double d = n >= 2 ? s.e_o + s.pitch[0] - (s.h_po + p.t_fo) : s.end_plate.l;
    if (std::fabs(d - m) > m) report("zweiten", d, m);
  }
  if (s.h_pu > s.e_u + 0.01) {
    const double m = s.h_pu - s.e_u;
    const double t_f = s.beam.beam_haunched ? s.beam.t_f_v : p.t_fu;
    const double d = n >= 2 ? s.e_u + s.pitch[n - 2] - (s.h_pu + t_f) : s.end_plate.l;
    if (std::fabs(d - m) > m) report("vorletzten", d, m);
  }
  return finding;
}

// The edge and hole distances of EN 1993-1-8 Table 3.3 on one pair of plies, and their summary.
struct Spacing_Run {
  Data_Check_State* st;
  const Fastener_Rec* bolts;
  double t_min;
  int weathering;
  int found = 0;
  const char* ply = "";  // the heading of the plies checked, which names a distance only reported

  bool Report_Only() const { return st->g->check_bolt_spacings == 2; }
  void Heading(const char* plies) {
    ply = plies;
    if (!Report_Only() && st->list != nullptr) Print_List_Text(st->list, "%s╬_%s\n"_cp, Line_Prefix, plies);
  }
  int Call(const char* label, double e, double p, int direction, double t = -1.0) {
    const int result = Check_Bolt_Spacing(bolts, t < 0.0 ? t_min : t, e, p, direction, weathering, label, st->list, 0,
                                          Report_Only() ? 0 : 1, st->detail >= 1 ? 1 : 0);
    found |= result;
    if (Report_Only() && (result & 1)) Report(label, e, p, direction);
    return result;
  }
  // The distances of one call below their minimum (as the spacing rule takes them: the edge
  // distance's and the spacing's of the direction), each named with its plies.
  void Report(const char* label, double e, double p, int direction) const {
    const double d_0 = Get_Fastener_Hole_Diameter(bolts);
    const int index = direction >= 1 ? 1 : 2;
    const double e_min = Calc_Min_End_Distance(bolts);
    const double p_min = direction >= 1 ? Calc_Min_Spacing_P1(bolts) : Calc_Min_Spacing_P2(bolts);
    if (!(d_0 > 0.0)) return;
    if (std::fabs(e) > 0.01 && e < e_min - 0.001)
      Report_Shortfall(st, "%s, %s e╬\\%d╬r = %.1lf mm < %.1lf%sd╬\\0╬r = %.1lf mm"_cp, ply, label, index, e,
                       e_min / d_0, Mult_Dot_Markup, e_min);
    if (std::fabs(p) > 0.01 && p < p_min - 0.001)
      Report_Shortfall(st, "%s, %s p╬\\%d╬r = %.1lf mm < %.1lf%sd╬\\0╬r = %.1lf mm"_cp, ply, label, index, p,
                       p_min / d_0, Mult_Dot_Markup, p_min);
  }
  // 1 when the summary counts as a finding.
  int Summary(const char* line, const char* box) {
    FILE* list = st->list;
    if (Report_Only()) {
      if (!(found & 1)) return 0;
      if (list != nullptr)
        Print_List_Text(list, "%s%sNach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben "
                              "einzuhalten !!%s\n"_cp,
                        Line_Prefix, Get_Red_Colour_Tag(), Get_Colour_Reset_Tag());
      return 1;
    }
    if ((found & 2) && list != nullptr) {
      Print_List_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "_cp, Line_Prefix);
      Print_List_Text(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    }
    if (found & 1) {
      if (list != nullptr) {
        Print_List_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp, Line_Prefix,
                        Get_Failure_Mark());
        Print_List_Text(list, line, Line_Prefix, Get_Failure_Mark());
      }
      if (st->popups) PrintMessage("%s", box);
      st->error = 1;
    }
    return found ? 1 : 0;
  }
};

bool Weathering(const Material_Rec& a, const Material_Rec& b) {
  return Is_Weathering_Steel_Grade(a.grade) || Is_Weathering_Steel_Grade(b.grade);
}

// End plate: the spacing of the rows on the plate and from the column edge.
int Check_End_Plate_Spacing(Data_Check_State* st, int side, bool column_flange_error) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const bool splice = g->kind == Joint_Kind_Beam_Splice;
  const Plate_Rec& p = s.end_plate;
  const double t_fc = splice ? p.t : g->column.t_fu, b_fc = g->column.b_fu;
  Spacing_Run run{st, &s.bolts, std::min(p.t, t_fc), Weathering(p.material, splice ? p.material : g->column.material)};
  if (column_flange_error && !run.Report_Only() && st->list != nullptr) Add_List_Paragraph_Space(0.3);
  run.Heading("Schraubenabstände am Stirnblech"_cp);
  const bool four = s.bolts_per_row == 4;
  const double w_2 = four ? s.w_2 : 0.0;
  run.Call("horizontal:", s.e_2, w_2, 0);
  run.Call("horizontal:", 0.0, p.b - 2.0 * (s.e_2 + w_2), 0);
  run.Call("oben-unten:", s.e_o, 0.0, 1);
  run.Call("oben-unten:", s.e_1_prime, 0.0, 1);
  for (int i = 0; i + 1 < std::min(s.n_bolt_rows, Max_Bolt_Rows); ++i) run.Call("oben-unten:", 0.0, s.pitch[i], 1);
  run.Call("oben-unten:", s.e_u, 0.0, 1);
  const double e_c = (2.0 * s.e_2 - p.b + b_fc) / 2.0;
  if (!splice && e_c > 0.001) {
    run.Heading("Schraubenabstand vom Stützenrand"_cp);
    run.Call("horizontal:", e_c, 0.0, 0);
  }
  return run.Summary("%sSchraubenabstände am Stirnblech überprüfen %s\n"_cp, "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

// End plate: the flanges and stiffeners that cross the plate keep clear of each other, and no
// bolt row lies at one of them.
int Check_Plates_Across_End_Plate(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const int n = std::min(s.n_bolt_rows, Max_Bolt_Rows);
  if (n < 1) return 0;
  const bool below_top = s.e_o > s.h_po + 0.001 || (n >= 2 && s.e_o + s.pitch[0] > s.h_po + 0.001);
  const bool in_bottom = s.e_u <= s.h_pu + 0.001 && (n < 2 || s.e_u + s.pitch[n - 2] <= s.h_pu + 0.001);
  if (!below_top || in_bottom) return 0;
  const Beam_Member_Rec& b = s.beam;
  const Steel_Profile_Rec& pr = b.profile;
  const double a_b = b.beam_inclined ? b.theta_b : 0.0;
  double gamma = 90.0;
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 3) {
    const double kk = b.beam_inclined ? std::cos(b.theta_b * Degree) : 1.0;
    const double ss = b.beam_inclined ? std::tan(b.theta_b * Degree) : 0.0;
    const double phi = std::atan2(g->column.h / (std::fabs(kk) < 1e-6 ? 1e-6 : kk) - ss * pr.h, pr.h);
    gamma = 90.0 - (a_b + phi / Degree);
  }
  const double angle = (90.0 - (gamma + a_b)) * Degree;
  double k = std::fabs(angle) <= 0.001 ? 1.0 : std::cos(angle);
  if (std::fabs(k) < 1e-6) k = 1e-6;  // a plate parallel to the end plate: kept finite
  const double h_v = Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v);
  const double h_b = pr.h, t_fo = pr.t_fo, t_fu = pr.t_fu, t_fv = b.t_f_v;
  double t[4] = {}, d[4] = {};
  int m = 0;
  if (!b.beam_haunched) {
    t[0] = t_fo / k, t[1] = t_fu / k, d[0] = (h_b - (t_fo + t_fu) / 2.0) / k, m = 2;
  } else if (!b.haunch_both_sides && !pr.rolled) {
    t[0] = t_fo / k, t[1] = t_fv, d[0] = (h_b - (t_fo + t_fu) / 2.0) / k + t_fu / 2.0 + h_v - t_fv / 2.0, m = 2;
  } else if (!b.haunch_both_sides) {
    t[0] = t_fo / k, t[1] = t_fu, t[2] = t_fv, m = 3;
    d[0] = (h_b - (t_fo + t_fu) / 2.0) / k, d[1] = (t_fu - t_fv) / 2.0 + h_v;
  } else if (!pr.rolled) {
    t[0] = t[1] = t_fv, d[0] = h_b - t_fv + 2.0 * h_v, m = 2;
  } else {
    t[0] = t_fv, t[1] = t_fo / k, t[2] = t_fu, t[3] = t_fv, m = 4;
    d[0] = (t_fo - t_fv) / 2.0 + h_v, d[1] = h_b - (t_fo + t_fu) / 2.0, d[2] = (t_fu - t_fv) / 2.0 + h_v;
  }
  for (double& x : d)
    if (x < 0.001) x = 0.0;
  int result = 0;
  for (int i = 0; i + 1 < m; ++i) {
    if (d[i] >= t[i] + 0.001) continue;
    if (st->list != nullptr)
      Print_List_Text(st->list, "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = %.1lf mm\n"_cp,
                      Line_Prefix, i + 1, i + 2, d[i], t[i]);
    if (st->popups) PrintMessage("Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm"_cp, i + 1, i + 2, d[i], t[i]);
    result = 1;
  }
  int rows = n;
  const double x_1 = t_fo / (2.0 * k) + s.h_po - s.e_o;
  const double work[4] = {};
  if (Check_Bolt_Rows_At_Stiffener(&rows, s.pitch, x_1, m, d, x_1, t, work, s.bolts.d_p, st->list, st->popups))
    result = 1;
  if (result) st->error = 1;
  return result;
}

// Frame corner: the bolts of the tension plate ("Zuglasche") at the beam flange.
int Check_Tension_Plate_Spacing(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const double t_z = g->t_k;
  Spacing_Run run{st, &g->tension_plate_bolts, std::min(t_z, s.beam.profile.t_fo),
                  Weathering(g->column.material, s.beam.profile.material)};
  run.Heading("Schraubenabstände an der Zuglasche"_cp);
  run.Call("seitlich:", g->e_z2, 0.0, 0);
  run.Call("seitlich:", 0.0, g->b_z - 2.0 * g->e_z2, 0, t_z);
  run.Call("längs:"_cp, g->e_z1, 0.0, 1);
  for (int i = 0; i + 1 < std::min(g->tension_plate_rows, Max_Bolt_Rows); ++i) run.Call("längs:"_cp, 0.0, g->p_z[i], 1);
  return run.Summary("%sSchraubenabstände am Stirnblech überprüfen %s\n"_cp, "Schraubenabstände am Stirnblech überprüfen !"_cp);
}

// Flange cleats: room for nut and washer at the flange edges and the cleat, then the spacing
// on both legs.
int Check_Cleat_Spacing(Data_Check_State* st, int side) {
  const Joint_Geometry_Rec* g = st->g;
  const Joint_Side_Rec& s = g->sides[side];
  const Fastener_Rec& f = s.bolts;
  const Steel_Profile_Rec& a = s.flange_cleat;
  const Steel_Profile_Rec& beam = s.beam.profile;
  const bool report_only = g->check_bolt_spacings == 2;
  const double r_n = std::max((f.s + f.e) / 2.0, f.d_p) / 2.0;
  int finding = 0;
  auto room = [&](bool short_of_room, const char* part, const char* not_feasible, const char* check, const char* box) {
    if (!short_of_room) return;
    finding = 1;
    if (st->list != nullptr) Print_List_Text(st->list, report_only ? not_feasible : check, Line_Prefix, Get_Failure_Mark());
    if (report_only) {
      Report_Shortfall(st, "%s: Abstände nicht ausführbar"_cp, part);
      return;
    }
    if (st->popups) PrintMessage("%s", box);
    st->error = 1;
  };
  room(r_n > (2.0 * s.e_2 - s.b_a + g->column.b_fu) / 2.0, "Stützenflansch"_cp,
       "%sStützenflansch: Abstände nicht ausführbar %s\n"_cp, "%sStützenflansch: Abstände überprüfen %s\n"_cp,
       "Stützenflansch: Abstände überprüfen !"_cp);
  room(r_n > (2.0 * s.e_2 - s.b_a + beam.b_fo) / 2.0, "Trägerflansch"_cp,
       "%sTrägerflansch: Abstände nicht ausführbar %s\n"_cp, "%sTrägerflansch: Abstände überprüfen %s\n"_cp,
       "Trägerflansch: Abstände überprüfen !"_cp);
  room(r_n > s.e_2 || r_n > s.e_o, "Flanschwinkel", "%sFlanschwinkel: Abstände nicht ausführbar %s\n"_cp,
       "%sFlanschwinkel: Abstände überprüfen %s\n"_cp, "Flanschwinkel: Abstände überprüfen !\n"_cp);
  if (s.n_t < 1) return finding;
  Spacing_Run run{st, &f, std::min(a.t_fo, beam.t_fo), Weathering(a.material, beam.material)};
  const double w_2 = s.bolts_per_row == 4 ? s.w_2 : 0.0;
  run.Heading("Schraubenabstände am Winkelschenkel 2 (Stütze)"_cp);
  run.Call("horizontal:", s.e_2, w_2, 0);
  run.Call("horizontal:", 0.0, s.b_a - 2.0 * (s.e_2 + w_2), 0);
  run.Call("oben-unten:", s.e_o, 0.0, 1);
  if (s.e_1_prime > 0.001) run.Call("oben-unten:", s.e_1_prime, 0.0, 1);
  run.Call("oben-unten:", 0.0, 2.0 * (a.b_fo - s.e_o) + beam.h, 1);
  run.Heading("Schraubenabstände am Winkelschenkel 1 (Trägerflansch)"_cp);
  run.Call("in Kraftrichtung:", s.e_t, 0.0, 1);
  run.Call("in Kraftrichtung:", 0.0, s.p_t, 1);
  // The flanges the bolts pass through keep the minimum distances too, each to its own edges
  // (and the beam flange to the beam's end, towards which the tension cleat pulls the bolts).
  const Cleat_Ply_Distances column = Get_Cleat_Ply_Distances(&s, &beam, &g->column, Cleat_Column_Flange);
  const Cleat_Ply_Distances flange = Get_Cleat_Ply_Distances(&s, &beam, &g->column, Cleat_Beam_Flange);
  run.Heading("Schraubenabstände am Stützenflansch"_cp);
  const int column_found = run.Call("horizontal:", column.e2, 0.0, 0, g->column.t_fu);
  run.Heading("Schraubenabstände am Trägerflansch"_cp);
  int flange_found = run.Call("horizontal:", flange.e2, 0.0, 0, beam.t_fo);
  flange_found |= run.Call("in Kraftrichtung:", flange.e1, 0.0, 1, beam.t_fo);
  // Report only: the distance lines are not shown, so a flange below the minimum is named.
  if (run.Report_Only() && st->list != nullptr) {
    const double e_min = 1.2 * Get_Fastener_Hole_Diameter(&f);
    if (column_found & 1)
      Print_List_Text(st->list, "%sStützenflansch: e╬\\2╬r = %.1lf mm < 1.2%sd╬\\0╬r = %.1lf mm %s\n"_cp, Line_Prefix,
                      column.e2, Mult_Dot_Markup, e_min, Get_Warning_Mark());
    if (flange_found & 1)
      Print_List_Text(st->list,
                      "%sTrägerflansch: e╬\\2╬r = %.1lf mm (zum Flanschrand), e╬\\1╬r = %.1lf mm (zum Trägerende), "
                      "min. 1.2%sd╬\\0╬r = %.1lf mm %s\n"_cp,
                      Line_Prefix, flange.e2, flange.e1, Mult_Dot_Markup, e_min, Get_Warning_Mark());
  }
  finding |= run.Summary("%sSchraubenabstände an den Winkelschenkeln überprüfen %s\n"_cp,
                         "Schraubenabstände an den Winkelschenkeln überprüfen !"_cp);
  return finding;
}

// The bolt block of one side, in order: lateral distances, the T-stub next to the flanges and
// the clear distances to the welds, then the spacing on the end plate with the plates across
// it, the tension plate, or the cleat.
void Check_Side_Bolt_Distances(Data_Check_State* st, int side) {
  st->bolt_side = side;
  const Joint_Geometry_Rec* g = st->g;
  const int kind = g->sides[side].connection_kind;
  const int lateral = Check_Lateral_Bolt_Distances(st, side);
  int finding = lateral & 1;
  finding |= Check_T_Stub_Row_Distances(st, side);
  // A bolt axis beyond the beam flange edge makes the weld distances meaningless.
  if (!(lateral & 2)) finding |= Check_Bolt_Weld_Clearances(st, side);
  if (kind == Connection_End_Plate) {
    finding |= Check_End_Plate_Spacing(st, side, (lateral & 4) != 0);
    finding |= Check_Plates_Across_End_Plate(st, side);
    if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 && g->tension_plate)
      finding |= Check_Tension_Plate_Spacing(st, side);
  } else if (kind == Connection_Flange_Cleats) {
    finding |= Check_Cleat_Spacing(st, side);
  }
  if (!finding && st->headings && g->side == Joint_Side_Both)
    Print_List_Text(st->list, "%s%s\n", Line_Prefix, Get_Ok_Mark());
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
