#include "joint/connection_input_printout.h"

#include <algorithm>
#include <cmath>

#include "elements/fastener_record.h"
#include "elements/plate_record.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/splice_plate_set.h"
#include "list/list_stream.h"
#include "profiles/profile_printout.h"
#include "profiles/steel_profile.h"

namespace {

constexpr double Degree = 3.14159265358979323846 / 180.0;

// Short citations of the published sources of the methods named in the list.
const char* const Four_Bolt_Method_Reference[] = {
    "Schlussbericht des Forschungsvorhabens zu Stirnplattenverbindungen mit vier Schrauben in einer Reihe",
    "Dissertation zu Stirnplattenverbindungen mit vier Schrauben je Reihe",
    "DSTV-Handbuch Typisierte Anschlüsse im Stahlhochbau"_cp,
};
const char* const Mnv_Reference = "(Cerfontaine, F.: Dissertation, Université de Liège, 2004)"_cp;

const char* Upper_Edge(const Joint_Input_Context_Rec* c) { return c->lying ? "links (oben)" : "oben"; }
const char* Lower_Edge(const Joint_Input_Context_Rec* c) { return c->lying ? "rechts (unten)" : "unten"; }
const char* Member_Word(const Joint_Input_Context_Rec* c) { return c->lying ? "Stützen"_cp : "Träger"_cp; }

// 90° − (α_b + φ): the side's connection angle of a frame corner meeting the column at an angle.
double Connection_Angle(const Joint_Geometry_Rec* g, const Beam_Member_Rec& b) {
  const double a_b = b.beam_inclined ? b.theta_b : 0.0;
  double k = b.beam_inclined ? std::cos(b.theta_b * Degree) : 1.0;
  if (std::fabs(k) < 1e-6) k = 1e-6;
  const double s = b.beam_inclined ? std::tan(b.theta_b * Degree) : 0.0;
  const double phi = std::atan2(g->column.h / k - s * b.profile.h, b.profile.h);
  return 90.0 - (a_b + phi / Degree);
}

// A list of pitches, "  p╬\\i-j╬r = …" entries: three on the first line, six on each further
// one, "," between the entries of a line.
void Print_Pitch_List(FILE* list, const char* format, const double* pitch, int entries) {
  for (int i = 0; i < entries; ++i) {
    Print_List_Text(list, format, i + 1, i + 2, pitch[i]);
    if (i + 1 == entries) break;
    if (i % 6 == 2)
      Print_List_Text(list, "\n%s", Line_Prefix);
    else
      Print_List_Text(list, ",");
  }
  Print_List_Text(list, "\n");
}

void Print_Layout(FILE* list, const Splice_Bolt_Pattern_Rec& p, int shear_plane_flag,
                  const Joint_Input_Context_Rec* c) {
  Print_List_Text(list, "%s%s in der Scherfuge\n", Line_Prefix, p.thread_in_shear_plane ? "Gewinde" : "Schaft");
  if (!c->uniform_bolts) Print_Fastener_Rec(&p.fastener, shear_plane_flag, 2, list, c->detail);
  Print_List_Text(list, "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, e╬\\22╬r = %.1lf mm\n"_cp,
                  Line_Prefix, p.e2, p.e22);
  Print_List_Text(list, "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, e╬\\11╬r = %.1lf mm\n"_cp,
                  Line_Prefix, p.e1, p.e11);
  if (p.n_r1 > 1)
    Print_List_Text(list, "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n"_cp, Line_Prefix, p.p1);
  if (p.n_r2 > 1)
    Print_List_Text(list, "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf mm\n"_cp, Line_Prefix,
                    p.p2);
}

// The bolts of one set: both halves at once when they are equal.
void Print_Set_Bolts(FILE* list, const Splice_Plate_Set_Rec& set, const char* count_format, int shear_plane_flag,
                     const Joint_Input_Context_Rec* c) {
  const bool same = Compare_Splice_Plate_Layouts(&set.bolts_left, &set.bolts_right) != 0;
  Print_List_Text(list, "%s", Line_Prefix);
  if (same) {
    Print_List_Text(list, count_format, set.bolts_left.n_r1, set.bolts_left.n_r2);
    Print_Layout(list, set.bolts_left, shear_plane_flag, c);
    return;
  }
  Print_List_Text(list, "links: ");
  Print_List_Text(list, count_format, set.bolts_left.n_r1, set.bolts_left.n_r2);
  {
    Input_Indent indent;
    Print_Layout(list, set.bolts_left, shear_plane_flag, c);
  }
  Print_List_Text(list, "%s", Line_Prefix);
  Print_List_Text(list, "rechts: ");
  Print_List_Text(list, count_format, set.bolts_right.n_r1, set.bolts_right.n_r2);
  Input_Indent indent;
  Print_Layout(list, set.bolts_right, shear_plane_flag, c);
}

void Print_Splice_Plates(const Joint_Geometry_Rec* g, const Joint_Side_Rec& s, const Joint_Input_Context_Rec* c,
                         FILE* list) {
  const Splice_Plate_Set_Rec& top = g->splice_sets[Splice_Set_Top_Flange];
  const Splice_Plate_Set_Rec& web = g->splice_sets[Splice_Set_Web];
  const Splice_Plate_Set_Rec& bottom = g->splice_sets[Splice_Set_Bottom_Flange];
  const Steel_Profile_Rec& left = g->sides[0].beam.profile;
  const Steel_Profile_Rec& right = g->sides[1].beam.profile;
  const bool equal_flanges = Compare_Splice_Plate_Sets(&top, &bottom) != 0;
  const double dz_tr = g->splice_offset + left.z_s - right.z_s;
  Print_List_Text(list, "%s╬_geschraubter Laschenanschluss\n"_cp, Line_Prefix);
  if (g->splice_gap > 0.1)
    Print_List_Text(list, "%sSpalt zwischen den Trägern ús = %.1lf mm\n"_cp, Line_Prefix, g->splice_gap);
  if (dz_tr > 0.1)
    Print_List_Text(list, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n"_cp, Line_Prefix, dz_tr);
  if (g->contact_in_compression) Print_List_Text(list, "%sDruckkraftübertragung über Kontakt\n"_cp, Line_Prefix);
  const int mask = c->uniform_grade ? 112 : 113;
  const bool merged = equal_flanges && !c->detail;
  auto flange_set = [&](const Splice_Plate_Set_Rec& set, const char* plates_heading, const char* bolts_heading) {
    Print_List_Text(list, "%s", plates_heading);
    {
      Input_Indent indent;
      Print_List_Text(list, "%sAußenlasche: "_cp, Line_Prefix);
      Print_Plate_Rec(&set.outer_plate, list, mask, c->detail, "");
      if (set.has_inner_plates) {
        Print_List_Text(list, "%sInnenlasche: ", Line_Prefix);
        Print_Plate_Rec(&set.inner_plate, list, mask, c->detail, "");
      }
    }
    const Splice_Bolt_Pattern_Rec& l = set.bolts_left;
    const Splice_Bolt_Pattern_Rec& r = set.bolts_right;
    if (!(l.n_r1 > 0 && l.n_r2 > 0 && r.n_r1 > 0 && r.n_r2 > 0)) return;
    Print_List_Text(list, "%s", bolts_heading);
    Input_Indent indent;
    Print_Set_Bolts(list, set, "%d x %d Schrauben je Gurthälfte\n"_cp, s.thread_in_shear_plane, c);
    Print_List_Text(list, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n"_cp,
                    Line_Prefix, set.w1);
    Print_List_Text(list, "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung w╬\\2╬r = %.1lf mm\n"_cp,
                    Line_Prefix, set.w2);
  };
  if (top.has_plates) {
    const std::string plates = std::string(Line_Prefix) + "Laschen am Ober" + (merged ? "- und Unter" : "") + "gurt:\n";
    const std::string bolts = std::string(Line_Prefix) + "Schrauben im Ober" + (merged ? "- und Unter" : "") + "gurt:\n";
    flange_set(top, plates.c_str(), bolts.c_str());
  }
  if (bottom.has_plates && !merged) {
    const std::string plates = std::string(Line_Prefix) + "Laschen am Untergurt:\n";
    const std::string bolts = std::string(Line_Prefix) + "Schrauben im Untergurt:\n";
    flange_set(bottom, plates.c_str(), bolts.c_str());
  }
  if (!web.has_plates) return;
  const char* web_word = left.profile_class == Profile_Class_Flat_Bar ? "Träger"_cp : "Steg";
  const double dz_lw = g->splice_web_position + left.z_s - 0.5 * web.outer_plate.b;
  Print_List_Text(list, "%sLaschen am %s:\n", Line_Prefix, web_word);
  {
    Input_Indent indent;
    Print_List_Text(list, "%s2 Laschen: ", Line_Prefix);
    Print_Plate_Rec(&web.outer_plate, list, mask, c->detail, "");
    Print_List_Text(list, "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm"_cp, Line_Prefix,
                    dz_lw);
    if (g->web_splice_position_mode == 1) Print_List_Text(list, " (Laschen mittig bzgl. der Systemlinie)");
    if (g->web_splice_position_mode == 2)
      Print_List_Text(list, " (Laschen mittig bzgl. des %s)",
                      Profile_Class_In_Group(4, left.profile_class) ? "Stegs" : "Trägers"_cp);
    Print_List_Text(list, "\n");
    if (web.edges_chamfered) Print_List_Text(list, "%sLaschenkanten ggf. profilfolgend abgefast\n", Line_Prefix);
  }
  if (web.bolts_left.n_r1 >= 1 && web.bolts_right.n_r1 >= 1) {
    Print_List_Text(list, "%sSchrauben im %s:\n", Line_Prefix, web_word);
    Input_Indent indent;
    Print_Set_Bolts(list, web, "%d x %d Schrauben\n", s.thread_in_shear_plane, c);
    Print_List_Text(list, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n"_cp,
                    Line_Prefix, web.w1);
  }
}

void Print_Separation_Layer(const Joint_Side_Rec& s, FILE* list, const Joint_Input_Context_Rec* c) {
  Print_List_Text(list, "%sthermische Trennschicht (nach Art des Kerncompactlagers der Calenberg Ingenieure GmbH",
                  Line_Prefix);
  if (Variant_UC_Flag) Print_List_Text(list, ", Zulassung bis %s", s.n_separation_layers == 1 ? "2016" : "2029");
  Print_List_Text(list, "):\n");
  Print_List_Text(list, "%s", Line_Prefix);
  Print_Plate_Rec(&s.separation_layer, list, 112, c->detail, "e");
  Print_List_Text(list, "%s", Line_Prefix);
  Print_List_Text(list, "Randabstand ü╬\\e╬r = %.1lf mm"_cp, s.e_e);
  Print_List_Text(list, ",  Materialsicherheit └╬\\e╬r = %.2lf"_cp, s.gamma_e);
  if (s.separation_layer.material.E > 0.1)
    Print_List_Text(list, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²"_cp, s.separation_layer.material.E);
  if (s.preload_bolt_forces == 0)
    Print_List_Text(list, ",  Schraubenkräfte aus Biegetragfähigkeit"_cp);
  else if (s.bolts.hv_set && !s.bolts.slip_resistant)
    Print_List_Text(list, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN"_cp, s.F_p_C * 0.001);
  Print_List_Text(list, "\n");
}

// The rows of an end plate: how many, their bolts, zones, groups and the method.
void Print_End_Plate_Rows(const Joint_Geometry_Rec* g, const Joint_Side_Rec& s, const Joint_Input_Context_Rec* c,
                          FILE* list) {
  const int n = std::min(s.n_bolt_rows, Max_Bolt_Rows), k = s.bolts_per_row;
  if (k == 4) {
    bool all_four = true;
    for (int i = 0; i < n; ++i) all_four = all_four && s.row_bolts[i] == 4;
    Print_List_Text(list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", Line_Prefix, n, n == 1 ? "" : "n", 4,
                    all_four ? "" : " (maximal):");
    for (int i = 0; i < n; ++i) {
      int count = s.row_bolts[i];
      const char* word = "S";
      if (count == 4) {
        if (s.row_flags[i] == 2) count = 0;
      } else if (s.row_flags[i] == 1) {
        word = "Innens";
      } else if (s.row_flags[i] == 2) {
        count = 0;
      } else {
        word = "Außens"_cp;
      }
      Print_List_Text(list, "%sReihe %d: %d %schrauben", i == 0 ? Line_Prefix : ",  ", i + 1, count, word);
      if (i % 3 == 0 && i > 0 && i + 1 < n) Print_List_Text(list, "\n%s", Line_Prefix);
    }
    Print_List_Text(list, "\n");
  } else {
    Print_List_Text(list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", Line_Prefix, n, n < 2 ? "" : "n", k, "");
  }
  if (g->rows_individually) {
    Print_List_Text(list, "%salle Schraubenreihen einzeln betrachtet", Line_Prefix);
    Print_List_Text(list, "\n");
    if (!g->auto_bolt_groups) {
      Print_List_Text(list, "%sZugrand %s: ", Line_Prefix, Upper_Edge(c));
      if (s.n_zo < 2)
        Print_List_Text(list, "keine Schraubengruppe");
      else
        Print_List_Text(list, "Schraubengruppe mit %d Reihen (1-%d)", s.n_zo, s.n_zo);
      Print_List_Text(list, "\n");
      Print_List_Text(list, "%sZugrand %s: ", Line_Prefix, Lower_Edge(c));
      if (s.n_zu < 2)
        Print_List_Text(list, "keine Schraubengruppe");
      else
        Print_List_Text(list, "Schraubengruppe mit %d Reihen (%d-%d)", s.n_zu, n - s.n_zu + 1, n);
      Print_List_Text(list, "\n");
    }
    Print_List_Text(list, "%salle Schraubenreihen zur Querkraftübertragung (Reihen 1-%d)\n"_cp, Line_Prefix, n);
  } else {
    const char* up = Upper_Edge(c);
    const char* low = Lower_Edge(c);
    if (s.n_zo == 1)
      Print_List_Text(list, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe 1)\n", Line_Prefix, up);
    else if (s.n_zo > 1)
      Print_List_Text(list, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen 1-%d)\n", Line_Prefix, s.n_zo, up,
                      s.n_zo);
    if (s.n_qo == 1)
      Print_List_Text(list, "%s  und 1 Schraubenreihe zur Querkraftübertragung %s (Reihe %d)\n"_cp, Line_Prefix, up, n);
    else if (s.n_qo > 1)
      Print_List_Text(list, "%s  und %d Schraubenreihen zur Querkraftübertragung %s (Reihen %d-%d)\n"_cp, Line_Prefix,
                      s.n_qo, up, n - s.n_qo + 1, n);
    if (s.n_zu == 1)
      Print_List_Text(list, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe %d)\n", Line_Prefix, low, n);
    else if (s.n_zu > 1)
      Print_List_Text(list, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen %d-%d)\n", Line_Prefix, s.n_zu,
                      low, n - s.n_zu + 1, n);
    if (s.n_qu == 1)
      Print_List_Text(list, "%s  und 1 Schraubenreihe zur Querkraftübertragung %s (Reihe %d)\n"_cp, Line_Prefix, low, n);
    else if (s.n_qu > 1)
      Print_List_Text(list, "%s  und %d Schraubenreihen zur Querkraftübertragung %s (Reihen %d-%d)\n"_cp, Line_Prefix,
                      s.n_qu, low, n - s.n_qu + 1, n);
  }
  if (g->auto_bolt_groups && k == 2) {
    Print_List_Text(list, "%sSchraubengruppen automatisch bilden", Line_Prefix);
    Print_List_Text(list, ", Berücks. "_cp);
    Print_List_Text(list, "%s", g->auto_group_method ? "aller Gruppen bzgl. Reihe 1" : "der maßgebenden Gruppe"_cp);
    Print_List_Text(list, "\n");
  }
  if (g->use_mnv_interaction)
    Print_List_Text(list, "%sNachweis mit der Komponentenmethode: MNV-Interaktion nach Cerfontaine %s\n", Line_Prefix,
                    Mnv_Reference);
}

void Print_Bolt_Rows(const Joint_Geometry_Rec* g, const Joint_Side_Rec& s, const Joint_Input_Context_Rec* c, FILE* list) {
  const bool end_plate = s.connection_kind == Connection_End_Plate;
  const int k = s.bolts_per_row;
  Print_List_Text(list, "%sSchrauben im Anschluss%s:\n", Line_Prefix, g->tension_plate ? " Stütze-Stirnblech"_cp : "");
  Input_Indent indent;
  const char* plate_word = "des Anschlussblechs";
  if (end_plate) {
    Print_End_Plate_Rows(g, s, c, list);
    plate_word = "des Stirnblechs";
  } else if (s.connection_kind == Connection_Flange_Cleats) {
    Print_List_Text(list, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n"_cp, Line_Prefix, k);
    plate_word = "des Winkelprofils";
  }
  if (k > 2) {
    if (g->kind == Joint_Kind_Beam_Splice) {
      Print_List_Text(list, "%sBerechnungsmethode (4 Schrauben je Reihe) nach ", Line_Prefix);
      if (g->four_bolt_method >= 0 && g->four_bolt_method <= 2)
        Print_List_Text(list, "%s", Four_Bolt_Method_Reference[g->four_bolt_method]);
      Print_List_Text(list, "\n");
    }
    Print_List_Text(list, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n"_cp, Line_Prefix, s.w_2);
  }
  Print_List_Text(list, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n"_cp, Line_Prefix,
                  plate_word, s.e_2);
  if (end_plate) {
    Print_List_Text(list, "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = %.1lf mm\n"_cp,
                    Line_Prefix, c->lying ? "linken (oberen)" : "oberen", plate_word, s.e_o);
    Print_List_Text(list, "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = %.1lf mm\n"_cp,
                    Line_Prefix, c->lying ? "rechten (unteren)" : "unteren", plate_word, s.e_u);
  } else if (s.connection_kind == Connection_Flange_Cleats) {
    Print_List_Text(list,
                    "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand %s e╬\\1╬r = %.1lf mm\n"_cp,
                    Line_Prefix, plate_word, s.e_o);
  }
  // A lying joint's free end is the beam's; a lying T-joint's beam runs on and has none.
  const bool lying_t_joint = c->lying && g->kind == Joint_Kind_T_Joint;
  if (g->kind != Joint_Kind_Beam_Splice && s.e_1_prime > 0.001 && !lying_t_joint)
    Print_List_Text(list,
                    "%sAchsabstand der ersten Schraubenreihe zum freien Rand %s (Endreihe) e╬\\1╬r' = %.1lf mm\n"_cp,
                    Line_Prefix, c->lying ? "des Trägers"_cp : "der Stütze"_cp, s.e_1_prime);
  const int n = std::min(s.n_bolt_rows, Max_Bolt_Rows);
  if (end_plate && n >= 2) {
    Print_List_Text(list, "%sAchsabstand der Schraubenreihen voneinander", Line_Prefix);
    Print_Pitch_List(list, "  p╬\\%d-%d╬r = %.1lf mm"_cp, s.pitch, n - 1);
  }
  if (s.connection_kind == Connection_Flange_Cleats) {
    Print_List_Text(list, "%s%d Schraubenreihen mit je %d Schrauben am Trägerflansch\n"_cp, Line_Prefix, s.n_t, k);
    if (s.n_t > 1) {
      Print_List_Text(list,
                      "%sAchsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des Winkels e╬\\t╬r = %.1lf mm\n"_cp,
                      Line_Prefix, s.e_t);
      Print_List_Text(list, "%sAchsabstand der Schraubenreihen am Trägerflansch voneinander p╬\\t╬r = %.1lf mm\n"_cp,
                      Line_Prefix, s.p_t);
    }
  }
}

void Print_Welded_Connection(Joint_Geometry_Rec* g, int side, const Joint_Input_Context_Rec* c, FILE* list) {
  const Joint_Side_Rec& s = g->sides[side];
  Print_List_Text(list, "%s╬_geschweißter Anschluss%s\n"_cp, Line_Prefix, c->lying ? " (liegend)" : "");
  if (c->frame_variant == 1 || c->frame_variant == 2) {
    int present = 0;
    double cut = 0.0, a_f = 0.0, a_w = 0.0;
    Plate_Rec plate{};
    Get_Frame_Corner_Head_Plate(g, side, 0, &present, &cut, &a_f, &a_w, &plate);
    Print_List_Text(list, "%sZugblech: ", Line_Prefix);
    Print_Plate_Rec(&plate, list, c->uniform_grade ? 96 : 99, c->detail, "z");
    if (a_f > 0.1 || a_w > 0.1)
      Print_List_Text(list, "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm"_cp, Line_Prefix, g->a_k_f, g->a_k_w);
    Print_List_Text(list, "\n");
  } else if ((g->kind == Joint_Kind_Beam_Splice || c->frame_variant == 3) && g->intermediate_plate.t > 0.1) {
    Print_List_Text(list, "%sZwischenblech: ", Line_Prefix);
    Print_Plate_Rec(&g->intermediate_plate, list, 112, c->detail, "zw");
    Input_Indent indent;
    Print_List_Text(list, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm"_cp, Line_Prefix, g->h_zw_o, g->h_zw_u);
    if (c->frame_variant == 3)
      Print_List_Text(list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°"_cp,
                      90.0 - Connection_Angle(g, s.beam));
    Print_List_Text(list, "\n");
  }
  if (g->kind == Joint_Kind_Beam_To_Column && s.e_1_prime > 0.001)
    Print_List_Text(list, "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = %.1lf mm\n"_cp,
                    Line_Prefix, s.e_1_prime);
}

void Print_Connection_Welds(const Joint_Geometry_Rec* g, const Joint_Side_Rec& s, const Joint_Input_Context_Rec* c,
                            FILE* list) {
  int flange = -1, web = -1;
  if (s.connection_kind == Connection_Welded) {
    if (c->frame_variant == 3) flange = web = 0;
    if (g->kind == Joint_Kind_Beam_Splice) {
      // On an intermediate plate each flange is fillet-welded on both faces (an outer and two
      // inner seams are verified); butt welds onto the other beam are one-sided unless welded
      // from both sides (2).
      const bool on_plate = g->intermediate_plate.t > 0.1;
      flange = on_plate || s.full_penetration == 2 ? 0 : 1;
      web = 0;
    }
  }
  Print_List_Text(list, "%sSchweißnähte im Anschluss%s:\n"_cp, Line_Prefix, g->tension_plate ? " Träger-Stirnblech"_cp : "");
  Input_Indent indent;
  const char* member = Member_Word(c);
  Print_List_Text(list, "%s%sflansch %s:  ", Line_Prefix, member, Upper_Edge(c));
  Print_Weld_Type_Description(&s.welds[0], flange, s.backing_plate, list, 2);
  Print_List_Text(list, "%s%ssteg:  ", Line_Prefix, member);
  Print_Weld_Type_Description(&s.welds[1], web, s.backing_plate, list, 2);
  Print_List_Text(list, "%s%sflansch %s:  ", Line_Prefix, member, Lower_Edge(c));
  Print_Weld_Type_Description(&s.welds[2], flange, s.backing_plate, list, 2);
  const bool any = s.welds[0].a > 0.001 || s.welds[1].a > 0.001 || s.welds[2].a > 0.001;
  if (any && s.contact_share > 0.001)
    Print_List_Text(list, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n"_cp, Line_Prefix,
                    s.contact_share * 100.0);
}

void Print_Tension_Plate(const Joint_Geometry_Rec* g, const Joint_Input_Context_Rec* c, FILE* list) {
  Print_List_Text(list, "%sZuglasche:  ", Line_Prefix);
  Print_List_Text(list, "Dicke t╬\\z╬r = %.1lf mm,  Breite b╬\\z╬r = %.1lf mm,  Länge l╬\\z╬r = %.1lf mm\n"_cp, g->t_k,
                  g->b_z, g->l_z);
  Print_List_Text(list, "%sSchrauben im Anschluss Träger-Zuglasche:\n"_cp, Line_Prefix);
  {
    Input_Indent indent;
    const int m = std::min(g->tension_plate_rows, Max_Bolt_Rows);
    Print_List_Text(list, "%s%d Schraubenreihe%s mit je 2 Schrauben am Trägerflansch\n"_cp, Line_Prefix, m,
                    m > 1 ? "n" : "");
    // With uniform bolts the set is not printed apart, but its thread switch is its own.
    if (c->uniform_bolts)
      Print_List_Text(list, "%s%s in der Scherfuge\n", Line_Prefix, g->tension_plate_thread_in_shear_plane ? "Gewinde" : "Schaft");
    Print_List_Text(list, "%sAchsabstand der Schrauben zum seitlichen Rand der Zuglasche e╬\\z2╬r = %.1lf mm\n"_cp,
                    Line_Prefix, g->e_z2);
    Print_List_Text(list,
                    "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Zuglasche (Endreihe) e╬\\z1╬r = %.1lf mm\n"_cp,
                    Line_Prefix, g->e_z1);
    if (m > 1) {
      Print_List_Text(list, "%sAchsabstand der Schraubenreihen voneinander", Line_Prefix);
      Print_Pitch_List(list, "  p╬\\z,%d-%d╬r = %.1lf mm"_cp, g->p_z, m - 1);
    }
  }
  if (g->a_k_f > 0.1 || g->a_k_w > 0.1) {
    Print_List_Text(list, "%sSchweißnähte im Anschluss Stütze-Zuglasche:\n"_cp, Line_Prefix);
    Input_Indent indent;
    Print_List_Text(list, "%sStützenflansche:  "_cp, Line_Prefix);
    Print_List_Text(list, "Kehlnaht, Nahtdicke a╬\\z,f╬r = %.1lf mm"_cp, g->a_k_f);
    const Beam_Member_Rec& b = g->sides[g->side == Joint_Side_Left ? 1 : 0].beam;
    if (b.beam_inclined)
      Print_List_Text(list, ", Öffnungswinkel ┌ = %.1lf° / %.1lf°"_cp, b.theta_b + 90.0, 90.0 - b.theta_b);
    Print_List_Text(list, "\n");
    Print_List_Text(list, "%sStützensteg:  "_cp, Line_Prefix);
    Print_List_Text(list, "Kehlnaht, Nahtdicke a╬\\z,w╬r = %.1lf mm\n"_cp, g->a_k_w);
  }
}

}  // namespace

int Input_Plate_Mask_Dimensions(const Joint_Input_Context_Rec* c) { return c->uniform_grade ? 112 : 115; }
int Input_Plate_Mask_Without_Length(const Joint_Input_Context_Rec* c) { return c->uniform_grade ? 96 : 99; }
int Input_Plate_Mask_End_Plate(const Joint_Input_Context_Rec* c) { return c->uniform_grade ? 112 : 119; }

Input_Indent::Input_Indent() : saved_(Get_List_Left_Indent()) { Set_List_Left_Indent(saved_ + 0.3); }
Input_Indent::~Input_Indent() { Set_List_Left_Indent(saved_); }

void Print_Connection_Input(Joint_Geometry_Rec* g, int side, const Joint_Input_Context_Rec* c, FILE* list) {
  if (g == nullptr || list == nullptr || c == nullptr || side < 0 || side > 1) return;
  const Joint_Side_Rec& s = g->sides[side];
  Print_List_Text(list, "%s╬HNachweisparameter\n"_cp, Line_Prefix);
  switch (s.connection_kind) {
    case Connection_Splice_Plates: Print_Splice_Plates(g, s, c, list); break;
    case Connection_End_Plate:
      Print_List_Text(list, "%s╬_geschraubter Stirnblechanschluss%s%s\n"_cp, Line_Prefix, c->lying ? " (liegend)" : "",
                      g->tension_plate ? " mit Zuglasche" : "");
      if (s.n_separation_layers > 0 || g->tension_plate) Print_List_Text(list, "%sStirnblech:  ", Line_Prefix);
      Print_Plate_Rec(&s.end_plate, list, Input_Plate_Mask_End_Plate(c), c->detail, "p");
      Print_List_Text(list, "\n");
      if (c->frame_variant == 2) {
        Print_List_Text(list, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s"_cp, Line_Prefix, s.h_po,
                        " (links)", s.h_pu, " (rechts)");
      } else {
        Print_List_Text(list, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s"_cp, Line_Prefix, s.h_po, "",
                        s.h_pu, "");
        if (c->frame_variant == 3)
          Print_List_Text(list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°"_cp,
                          90.0 - Connection_Angle(g, s.beam));
      }
      Print_List_Text(list, "\n");
      if (s.n_separation_layers >= 1) Print_Separation_Layer(s, list, c);
      Print_Bolt_Rows(g, s, c, list);
      break;
    case Connection_Flange_Cleats: {
      Print_List_Text(list, "%s╬_geschraubter Anschluss mit Flanschwinkeln\n"_cp, Line_Prefix);
      Steel_Profile_Rec cleat = s.flange_cleat;
      Print_Profile_Parameters(&cleat, list, 1, c->detail, c->uniform_grade ? 0 : 5);
      Print_List_Text(list, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n"_cp, Line_Prefix, s.b_a);
      Print_List_Text(list, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n"_cp, Line_Prefix, s.g_a);
      Print_Bolt_Rows(g, s, c, list);
      break;
    }
    default: Print_Welded_Connection(g, side, c, list); break;
  }
  if (s.connection_kind == Connection_Welded || s.connection_kind == Connection_End_Plate)
    Print_Connection_Welds(g, s, c, list);
  if (s.triangular_rib) {
    Print_List_Text(list, "%sDreieckrippe%s im Anschluss:\n", Line_Prefix,
                    g->kind == Joint_Kind_Beam_To_Column ? "n (symmetrisch)" : " (unten)");
    Input_Indent indent;
    const int mask = s.rib_plate.b > 0.001 ? (c->uniform_grade ? 112 : 115) : (c->uniform_grade ? 80 : 83);
    Print_Plate_Rec(&s.rib_plate, list, mask, c->detail, "R");
    if (s.c_R > 0.1) Print_List_Text(list, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n"_cp, Line_Prefix, s.c_R);
    if (s.a_R > 0.1) Print_List_Text(list, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n"_cp, Line_Prefix, s.a_R);
  }
  if (g->tension_plate) Print_Tension_Plate(g, c, list);
  const Beam_Member_Rec& b = s.beam;
  if (g->kind == Joint_Kind_Frame_Corner && s.connection_kind == Connection_Welded && b.end_plate_splice) {
    Print_List_Text(list, "%sgeschraubter Stirnblechstoß im Träger bei L╬\\p╬r = %.1lf mm:\n"_cp, Line_Prefix, b.L_v);
    Input_Indent indent;
    Print_Plate_Rec(&b.splice_end_plate, list, Input_Plate_Mask_End_Plate(c), c->detail, "p");
    Print_List_Text(list, "%s2 Schraubenreihen mit je 2 Schrauben:\n", Line_Prefix);
    Print_List_Text(list, "%sAchsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = %.1lf mm\n"_cp,
                    Line_Prefix, b.e_2_s);
    Print_List_Text(list, "%sAchsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs e╬\\o╬r = %.1lf mm\n"_cp,
                    Line_Prefix, b.e_o_s);
    Print_List_Text(list, "%sAchsabstand der Schraubenreihen voneinander p = %.1lf mm\n", Line_Prefix, b.p_s);
  }
}
