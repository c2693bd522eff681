#include "verification/side_verifications.h"

#include <cmath>

#include "component_method/basic_component_dispatcher.h"
#include "component_method/joint_lever_arm.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/list_library.h"
#include "verification/connection_welds.h"
#include "verification/intermediate_plate.h"
#include "verification/joint_resistance_checks.h"
#include "verification/partial_forces_check.h"
#include "verification/result_tables.h"
#include "verification/shear_panel.h"
#include "verification/web_buckling.h"
#include "verification/web_stiffeners.h"

namespace {

constexpr int Bookmark_Close_Block = 17;

const char* Mark(double u) { return Get_Utilisation_Mark(u); }

struct Flag_Text {
  uint32_t bit;
  const char* text;
};
constexpr Flag_Text Flag_Texts[] = {
    {Side_Failed_Joint_Check, "Fehler bei Berechnung der Biegetragfähigkeit"_cp},
    {Side_Failed_Welds, "Fehler bei Berechnung der Schweißnähte"_cp},
    {Side_Failed_Stiffeners, "Fehler bei Berechnung der Stegsteifen (Rippen)"_cp},
    {Side_Failed_Shear_Panel, "Fehler bei Berechnung des Schubfelds"_cp},
    {Side_Failed_Buckling, "Fehler bei Berechnung der Beultragfähigkeit"_cp},
    {Side_Failed_Separation_Layer, "Fehler bei Berechnung der Trennschicht"_cp},
    {Side_Failed_Intermediate_Plate, "Fehler bei Berechnung des Zwischenblechs"_cp},
};

void Flag_Line(FILE* list, uint32_t bits, uint32_t bit) {
  for (const Flag_Text& f : Flag_Texts)
    if (f.bit == bit && (bits & bit) != 0) Print_Failure_Line(list, f.text);
}

// With a check off that the joint's resistance rests on, the maximum is only that of the checks
// made: named so, and without an "ok" the verdict of the joint would contradict; a failure
// among them still stands.
void Max_Line(FILE* list, double M, bool checks_incomplete) {
  if (checks_incomplete) {
    Print_List_Text(list, "%sMaximale Ausnutzung der geführten Nachweise: max U = %.3lf"_cp, Line_Prefix, M);
    if (M > 1.0) Print_List_Text(list, "  %s  1  %s", Get_Utilisation_Relation(M), Mark(M));
    Print_List_Text(list, "\n");
    return;
  }
  Print_List_Text(list, "%sMaximale Ausnutzung: max U = %.3lf", Line_Prefix, M);
  Print_List_Text(list, "  %s  1  %s\n", Get_Utilisation_Relation(M), Mark(M));
}

void Section_Line(FILE* list, const char* format, double u, double u_ct) {
  if (u > 1.0 || u_ct > 1.0) Print_List_Text(list, format, Line_Prefix, u, u_ct);
}

void Failure_If(FILE* list, const char* format, double u) {
  if (u > 1.0) Print_List_Text(list, format, Line_Prefix, u);
}

// The lines of the checks, in the order of their flags: a check's calculation failure, or its
// failure by load. A check that fails by its load shows that load, even where a part of it was
// not computed; the joint check's values stand only where all of it was computed.
void Print_Check_Lines(FILE* list, const Joint_Side_Result_Rec* b, uint32_t bits) {
  if (bits & Side_Failed_Joint_Check) {
    Flag_Line(list, bits, Side_Failed_Joint_Check);
  } else {
    Failure_If(list, "%sVersagen beim Nachweis für Biegung: U = %.3lf\n"_cp, b->u_m);
    Failure_If(list, "%sVersagen beim Nachweis für Abscheren/Lochleibung: U = %.3lf\n"_cp, std::fmax(b->u_v, b->u_v2));
    Failure_If(list, "%sVersagen beim Nachweis für Schub im Trägersteg: U = %.3lf\n"_cp, b->u_pl);
    Failure_If(list, "%sVersagen beim Nachweis für Schub im Stirnblech: U = %.3lf\n"_cp, b->u_ep);
    Failure_If(list, "%sVersagen beim Nachweis für Schub im Stützenflansch: U = %.3lf\n"_cp, b->u_cf);
    Failure_If(list, "%sVersagen beim Nachweis Schub im Stützensteg: U = %.3lf\n"_cp, b->u_wp);
  }
  Failure_If(list, "%sVersagen beim Nachweis mit Teilschnittgrößen: U = %.3lf\n"_cp, b->u_gk);
  const struct {
    uint32_t bit;
    const char* format;
    double u;
  } others[] = {
      {Side_Failed_Welds, "%sVersagen beim Nachweis der Schweißnähte: U = %.3lf\n"_cp, b->u_sb},
      {Side_Failed_Stiffeners, "%sVersagen beim Nachweis der Stegsteifen: U = %.3lf\n"_cp, b->u_ss},
      {Side_Failed_Shear_Panel, "%sVersagen beim Schubfeldnachweis: U = %.3lf\n"_cp, b->u_sw},
      {Side_Failed_Buckling, "%sVersagen beim Beulnachweis: U = %.3lf\n"_cp, b->u_sc},
  };
  for (const auto& o : others) {
    if (o.u > 1.0)
      Failure_If(list, o.format, o.u);
    else if (bits & o.bit)
      Flag_Line(list, bits, o.bit);
  }
  Flag_Line(list, bits, Side_Failed_Separation_Layer);
}

}  // namespace

void Print_Side_Result_Summary(FILE* list, const Joint_Side_Result_Rec* b, uint32_t bits, int level,
                               bool checks_incomplete) {
  if (list == nullptr || b == nullptr) return;
  const double M = b->utilisation;
  End_List_Paragraph(list);
  Print_List_Heading(list, List_Heading_Level, "%s", "Nachweisergebnis");
  if (level <= 0) {
    if (M > -0.1)
      Max_Line(list, M, checks_incomplete);
    else
      Print_Calculation_Error_Line(list, "");
    Add_List_Paragraph_Space(0.3);
    return;
  }
  Add_List_Paragraph_Space(0.3);
  if (M <= -0.1) {
    Print_Calculation_Error_Line(list, "");
    Set_List_Font_Style(3);
    if (b->u_sigma_column < -0.1 || b->u_sigma_beam < -0.1 || b->u_sigma_haunch < -0.1) {
      Print_Failure_Line(list, "Fehler beim Querschnittsnachweis");
    } else {
      Print_Check_Lines(list, b, bits);
    }
    Set_List_Font_Style(4);
    return;
  }
  Max_Line(list, M, checks_incomplete);
  Set_List_Font_Style(3);
  Section_Line(list, "%sVersagen beim Nachweis des Stützenquerschnitts: U = %.3lf,  U╬\\c/t╬r = %.3lf\n"_cp, b->u_sigma_column,
               b->u_ct_column);
  Section_Line(list, "%sVersagen beim Nachweis des Trägerquerschnitts: U = %.3lf,  U╬\\c/t╬r = %.3lf\n"_cp, b->u_sigma_beam,
               b->u_ct_beam);
  Section_Line(list,
               "%sVersagen beim Nachweis des Trägerquerschnitts am Anschnitt Voute-Träger: U = %.3lf,  U╬\\c/t╬r = %.3lf\n"_cp,
               b->u_sigma_haunch, b->u_ct_haunch);
  Print_Check_Lines(list, b, bits);
  Flag_Line(list, bits, Side_Failed_Intermediate_Plate);
  Set_List_Font_Style(4);
  Add_List_Paragraph_Space(0.3);
}

int Verify_Load_Case_Side(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, int kind_flag, const char* label,
                          FILE* list, int level, int sketches, uint32_t* out_bits) {
  if (out_bits != nullptr) *out_bits = 0;
  if (joint == nullptr || result == nullptr) return 0;
  const int s = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec* b = &result->side[s];
  const Joint_Geometry_Rec& g = joint->geometry;
  const Joint_Side_Rec& js = g.sides[s];
  const char* member = label != nullptr ? label : "Träger"_cp;
  uint32_t bits = 0;

  // 1. Opening.
  if (list != nullptr) {
    End_List_Paragraph(list);
    OLI_reserveSpaceCM(list, 4.0);
    Print_List_Heading_Flagged(list, List_Heading_Level, 16, "%s", "Nachweise");
    Add_List_Paragraph_Space(0.3);
    if (joint->nonempty_load_cases == 0) {
      Print_List_Text(list, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n"_cp, Line_Prefix,
                      Get_Warning_Mark());
      Add_List_Paragraph_Space(0.3);
      End_List_Paragraph(list);
      OLI_setBookmark(list, Bookmark_Close_Block, nullptr);
      return 0;
    }
    if (level >= 2 && js.connection_kind == Connection_End_Plate) {
      if (joint->rotational_stiffness && b->load_state == 0)
        Print_List_Text(list, "%sZur Berechnung des inneren Hebelarms z╬\\eq╬r s. Rotationssteifigkeit\n"_cp, Line_Prefix);
      else
        Calc_Joint_Lever_Arm(&g, s, b, nullptr, nullptr, list, level);
      Add_List_Paragraph_Space(0.3);
    }
    ++List_Heading_Level;
  }

  // 2. The joint check of the component method (no local web check is running).
  Lever_Arm_Approximation_Flag = 0;
  if (joint->use_component_method) bits |= Verify_Joint_Resistance(joint, s, result, label, list, level);

  // 3. The check with partial internal forces.
  bool partial_failed = false;
  if (joint->use_partial_forces_method) partial_failed = Verify_Partial_Forces(joint, s, result, list, level) != 0;

  // 4. Welds of the connection (not for flange cleats).
  const Weld_Geometry_Rec* w = b->model_welds;
  const bool any_weld = w[0].a >= 0.1 || w[1].a >= 0.1 || w[2].a >= 0.1;
  // A beam welded to the column, to the other beam or to its end plate holds by these welds
  // alone: without any of them it is not connected, and its weld check cannot pass.
  const bool needs_welds = js.connection_kind == Connection_Welded || js.connection_kind == Connection_End_Plate;
  if (joint->weld_verification && g.sides[0].connection_kind != Connection_Flange_Cleats && (any_weld || needs_welds)) {
    if (list != nullptr) {
      End_List_Paragraph(list);
      Print_List_Heading(list, List_Heading_Level, "Nachweis der Schweißnähte am %sprofil"_cp, member);
      if (level > 0) Add_List_Paragraph_Space(0.3);
    }
    if (!any_weld) {
      Print_Zero_Throat_Line(list);
      b->u_sb = -1.0;
      b->utilisation = -1.0;
      result->utilisation = -1.0;
      bits |= Side_Failed_Welds;
    } else if (Verify_Connection_Welds(joint, s, result, label, list, level, sketches) != 0) {
      bits |= Side_Failed_Welds;
    }
  }

  // 5. Separation layer and intermediate plate: side 0 only.
  if (s == 0) {
    if (g.sides[0].n_separation_layers > 0 && !joint->print_options.intermediate_results) {
      // An overloaded layer is no calculation error: its utilisations above 1 carry it.
      if (Calc_Basic_Component(15, joint, 0, result, list, level == 0 ? 1 : level, level != 0 ? sketches : 0) != 0 &&
          std::fmax(b->gk15.u_tt, b->gk15.u_ts) <= 1.0)
        bits |= Side_Failed_Separation_Layer;
    }
    const bool splice_like = g.kind == Joint_Kind_Beam_Splice || (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3);
    if (kind_flag == 1 && splice_like && g.sides[0].connection_kind == Connection_Welded && g.intermediate_plate.t > 0.1)
      if (Verify_Intermediate_Plate(joint, result, result, list, level) != 0) bits |= Side_Failed_Intermediate_Plate;
  }
  // 6.–8. Web stiffeners, elastic shear panel, buckling.
  if (joint->stiffener_check && Verify_Web_Stiffeners(joint, s, result, kind_flag == 2, list, level) != 0)
    bits |= Side_Failed_Stiffeners;
  if (joint->elastic_shear_panel_check && Verify_Elastic_Shear_Panel(joint, s, result, list, level) != 0)
    bits |= Side_Failed_Shear_Panel;
  if (joint->plate_buckling && Verify_Web_Buckling(joint, s, result, list, level) != 0) bits |= Side_Failed_Buckling;
  // The separation layer's own utilisations enter the maxima like the joint check's.
  for (double u : {b->gk15.u_tt, b->gk15.u_ts}) {
    if (u < -0.001) bits |= Side_Failed_Joint_Check;
    Merge_Utilisation(&b->utilisation, u);
  }
  Merge_Utilisation(&result->utilisation, b->utilisation);

  // 9. Summary.
  if (list != nullptr) {
    Print_Side_Result_Summary(list, b, bits, level,
                              Bending_Rests_On_Unchecked_Welds(*joint) ||
                                  (b->failed_flags & (Web_Panel_Unverified_Bit | Stiffener_Unverified_Bit)) != 0);
    --List_Heading_Level;
    End_List_Paragraph(list);
    OLI_setBookmark(list, Bookmark_Close_Block, nullptr);
  }
  if (out_bits != nullptr) *out_bits = bits;
  return bits != 0 || partial_failed ? 1 : 0;
}
