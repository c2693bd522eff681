// The list before the load combinations: the title line, the input protocol with the drawings,
// the notes of a two-sided joint, the load table and the partial factors, the verification notes.
#include <cmath>
#include <cstdio>

#include "verification/joint_verification.h"
#include "verification/joint_verification_steps.h"
#include "annex/nad_norms.h"
#include "annex/nad_params.h"
#include "drawing/joint_drawing.h"
#include "elements/fastener_record.h"
#include "elements/material_record.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "joint/joint_input_printout.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/print_options.h"
#include "platform/list_library.h"
#include "verification/load_table_printout.h"
#include "verification/verification_notes.h"

namespace Joint_Verification_Steps {

namespace {

const char* Joint_Title(const Joint_Rec& joint, int application) {
  if (application == 161) return "Biegestoß mit thermischer Trennschicht"_cp;
  switch (joint.geometry.kind) {
    case Joint_Kind_Beam_To_Column: return "Biegesteifer Trägeranschluss"_cp;
    case Joint_Kind_Beam_Splice:
      return joint.geometry.sides[0].connection_kind == Connection_Splice_Plates ? "Biegesteifer Laschenstoß"_cp
                                                                                : "Biegesteifer Trägerstoß"_cp;
    case Joint_Kind_Frame_Corner: return "Rahmenecke";
    case Joint_Kind_T_Joint: return "T-Verbindung";
    default: return "";
  }
}

// The row mask of the partial factors printed for the joint.
int Partial_Factor_Row_Mask(const Joint_Rec& j, int application) {
  bool all_bolted = true;
  for (int s = 0; s < 2; ++s)
    if (Has_Side(j.geometry, s) && j.geometry.sides[s].connection_kind == Connection_Welded) all_bolted = false;
  if (application == 161 || application == 165 || application == 167) return all_bolted ? 5 : 6;
  if (j.geometry.kind == Joint_Kind_Beam_Splice && j.geometry.sides[0].connection_kind == Connection_Splice_Plates)
    return Has_Side(j.geometry, 1) && j.geometry.sides[1].connection_kind == Connection_Welded ? 6 : 5;
  return all_bolted ? 0x20D : 14;
}

void Print_Two_Sided_Notes(FILE* list, const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  Print_List_Text(list,
                  "%sNach EC 3-1-8, 5.3 wird bei zweiseitigen Träger-Stützen-Verbindungen jede Anschlussseite "
                  "unabhängig von der\n"_cp,
                  Line_Prefix);
  Print_List_Text(list, "%sanderen untersucht. ", Line_Prefix);
  const bool top_line = std::fabs(g.top_edge_offset) > 0.1;
  if (top_line) Print_List_Text(list, "Der Versatz der Trägeroberkanten (rechts-links) beträgt %.1lf mm."_cp, g.top_edge_offset);
  const double e = Calc_Beam_Top_Edge_Offset(&g);
  const double depth = std::fmax(g.sides[0].beam.profile.h, g.sides[1].beam.profile.h);
  if (std::fabs(e) > 0.1 && std::fabs(e) >= 0.1 * depth) {
    if (top_line) Print_List_Text(list, "\n%s", Line_Prefix);
    char text[64];
    std::snprintf(text, sizeof text, "ú = %.1lf mm != 0"_cp, e);
    Print_List_Text(list, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s)."_cp, Get_Failure_Text(text));
    Print_List_Text(list, "  %s", Get_EC3_Condition_Mark());
    Note_EC3_1_8_Condition("Systemlinien der Träger in einem Punkt"_cp);
  } else if (std::fabs(e) > 0.1) {
    Print_List_Text(list, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = %.1lf mm."_cp, e);
  }
  Print_List_Text(list, "\n");
  Add_List_Paragraph_Space(0.3);
}

// The joint drawn whole (with the plot file when "Grafik" is on), then each side of a
// two-sided joint under its heading; a tenth of the larger result is kept as the scale of the
// later drawings.
void Print_Joint_Drawings(Run_State& st) {
  FILE* list = st.list;
  const Joint_Rec* w = &Joint_Work_Model;
  const Print_Options_Rec& po = w->print_options;
  const int side = w->geometry.side;
  const int mode = w->load_set.mode;
  double largest =
      std::round(Print_Joint_Sketch(w, side, nullptr, po.scale, mode, list, po.results_level, po.graphic));
  if (side == Joint_Side_Both) {
    Print_List_Text(list, "%s╬HAnschluss rechts\n"_cp, Line_Prefix);
    largest = std::fmax(largest, std::round(Print_Joint_Sketch(w, 0, nullptr, po.scale, mode, list, po.results_level, 0)));
    Print_List_Text(list, "%s╬HAnschluss links\n"_cp, Line_Prefix);
    largest = std::fmax(largest, std::round(Print_Joint_Sketch(w, 1, nullptr, po.scale, mode, list, po.results_level, 0)));
  }
  st.drawing_scale = 0.1 * largest;
}

}  // namespace

// The title line, the input protocol with the load table and the partial factors, the notes.
void Print_Front_Matter(Run_State& st) {
  FILE* list = st.list;
  const Joint_Rec* joint = st.master;
  Joint_Rec* w = &Joint_Work_Model;
  const Print_Options_Rec& po = w->print_options;
  const int level = po.results_level;
  OLI_setFlags(list, 0x380);
  if (st.application != 167) {
    Print_List_Text(list, "%s", Joint_Title(*joint, st.application));
    Print_List_Text(list, "  ╬S%s, NA: %s"_cp, Get_Norm_Designation(13, 1, 1), Get_NAD_Display_Name());
    Print_List_Text(list, "\n");
    Add_List_Paragraph_Space(0.3);
    Print_Preface_Text(list, po.preface);
  }
  const bool protocol = po.input_parameters || po.safety_factors;
  if (protocol) Open_Block(list, 0, "Eingabeprotokoll");
  if (po.graphic) Print_Joint_Drawings(st);
  if (joint->geometry.side == Joint_Side_Both) Print_Two_Sided_Notes(list, *w);
  if (po.input_parameters) {
    if (w->uniform_steel_grade) {
      Print_List_Text(list, "%s╬HStahlsorte\n"_cp, Line_Prefix);
      Print_Material_Rec_All_Thicknesses(&w->material, list, 6, po.additional_info, "");
    }
    if (w->uniform_bolts && w->geometry.kind == Joint_Kind_Beam_Splice &&
        w->geometry.sides[0].connection_kind == Connection_Splice_Plates) {
      Print_List_Text(list, "%s╬HSchrauben\n"_cp, Line_Prefix);
      Print_Fastener_Rec(&w->bolts, -1, 2, list, po.additional_info);
    }
    if (Print_Joint_Input(&w->geometry, list, po.additional_info)) st.input_error = true;
    Print_Load_Table(w, list, level);
  }
  if (po.safety_factors) {
    Print_List_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, Line_Prefix);
    Print_Partial_Factor_Rec(&w->partial_factors, list, Partial_Factor_Row_Mask(*w, st.application));
    if (st.application == 167 && !w->checks_active) st.end_early = true;
  }
  if (po.input_parameters || po.design_values || po.safety_factors || level > 0)
    Print_Verification_Notes(joint, list, 0);
  if (protocol) {
    --List_Heading_Level;
    Add_List_Paragraph_Space(0.3);
  }
}

}  // namespace Joint_Verification_Steps
