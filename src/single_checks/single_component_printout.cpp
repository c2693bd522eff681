#include "single_checks/single_component_printout.h"

#include "annex/nad_ec2_print.h"
#include "annex/nad_ec3_print.h"
#include "annex/nad_norms.h"
#include "annex/nad_params.h"
#include "components/tstub_lengths.h"
#include "components/tstub_resistance.h"
#include "elements/lap_joint_verification.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "single_checks/single_component_pictures.h"

namespace {

enum Check_Kind { Check_Bolted, Check_Welded, Check_Tension, Check_Compression, Check_Count };

const char* Check_Title(const Single_Component_Rec& rec, int kind) {
  switch (kind) {
    case Check_Bolted:
      if (rec.bolted.fastener.kind == Fastener_Rivet) return "Nietverbindung";
      if (rec.bolted.fastener.kind == Fastener_Pin) return "Bolzenverbindung";
      return "Schraubenverbindung";
    case Check_Welded: return "Schweißverbindung"_cp;
    case Check_Tension: return "T-Stummel mit Zugbeanspruchung";
    default: return "T-Stummel mit Druckbeanspruchung";
  }
}

int Check_On(const Single_Component_Rec& rec, int kind) {
  switch (kind) {
    case Check_Bolted: return rec.bolted_on;
    case Check_Welded: return rec.welded_on;
    case Check_Tension: return rec.tstub_tension_on;
    default: return rec.tstub_compression_on;
  }
}

int Check_Errors(const Single_Component_Rec& rec, int kind) {
  switch (kind) {
    case Check_Bolted: return rec.bolted.result_flags;
    case Check_Welded: return rec.welded.state;
    case Check_Tension: return rec.tstub_tension.status;
    default: return rec.tstub_compression.status;
  }
}

double Check_Utilisation(const Single_Component_Rec& rec, int kind) {
  switch (kind) {
    case Check_Bolted: return rec.bolted.U_max;
    case Check_Welded: return rec.welded.U_max;
    case Check_Tension: return rec.tstub_tension.U_max;
    default: return rec.tstub_compression.U_max;
  }
}

// The factors a check divides by, as Print_Partial_Factor_Rec selects them.
int Factor_Selection(const Single_Component_Rec& rec, int kind) {
  if (kind == Check_Welded) return Factor_Mask_Welds;
  if (kind != Check_Bolted) return Factor_Mask_Cross_Sections;
  const Bolted_Connection_Rec& b = rec.bolted;
  int slip = 0;
  if (b.shear_category == Shear_Category_B) slip = Factor_Mask_Slip_Category_B;
  if (b.shear_category == Shear_Category_C) slip = Factor_Mask_Slip_Category_C;
  switch (b.fastener.kind) {
    case Fastener_Rivet: return Factor_Mask_Rivets;
    case Fastener_Pin: return Factor_Mask_Pins;
    case Fastener_Injection_Bolt: return Factor_Mask_Injection_Bolts | slip;
    default: return Factor_Mask_Bolts | slip;
  }
}

// A section of the printout: the open paragraph ended, room kept on the page (none for 0),
// the heading and, with space, 0.3 cm below it.
void Open_Section(FILE* list, double reserve, int level, const char* title, bool space = true) {
  End_List_Paragraph(list);
  if (reserve > 0.0) OLI_reserveSpaceCM(list, reserve);
  if (level == 1)
    Print_List_Heading_Flagged(list, 1, 0, "%s", title);
  else
    Print_List_Heading(list, level, "%s", title);
  if (space) Add_List_Paragraph_Space(0.3);
}

// The tension T-stub's own steps before its resistance: the four-bolt note, the extension's
// plate width, and the effective lengths, e_min and m unless the lengths are given.
void Run_Tstub_Tension(Tstub_Tension_Rec* t, FILE* list, int level) {
  if (t->n_sr == 4) {
    int variant = -1;
    if (t->method == Tstub_Method_Dissertation) {
      if (t->part == Tstub_Extension)
        variant = 0;
      else if (t->inner_row && t->next_to_stiffener)
        variant = t->ih2_type;
    }
    Print_Tstub_Four_Bolt_Note(t->method, variant, list, level);
  }
  if (t->part == Tstub_Extension) t->b_p = t->flange.l;
  if (!t->l_eff_given) {
    if (t->n_b == 1) t->rows_individually = 1;
    Calc_Tstub_Effective_Lengths(t, t->part, t->bolts.d_p, list, level, 0);
    t->e_min = Calc_Tstub_Edge_Distance_emin(t->part, 0, 0, t->e, t->e_1, list, level);
    t->m_used = Calc_Tstub_Distance_m(t->part, 0, 0, 0, t->e, t->m_1, t->m, list, level);
  } else {
    t->e_min = t->e;
    if (list && level > 1) {
      Print_List_Text(list, "%sminimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = %.1lf mm\n"_cp, Line_Prefix,
                      t->e);
      Add_List_Paragraph_Space(0.3);
    }
    t->m_used = t->m;
  }
  Calc_Tstub_Tension_Resistance(t, list, level, 0);
}

void Draw_Check(Single_Component_Rec* rec, int kind, FILE* list, double scale) {
  switch (kind) {
    case Check_Bolted: Draw_Bolted_Lap_Joint_Picture(&rec->bolted, list, scale); break;
    case Check_Welded: Draw_Welded_Lap_Joint_Picture(&rec->welded, list, scale); break;
    case Check_Tension:
      Draw_Tstub_Tension_Picture(&rec->tstub_tension, list, scale, 1);
      Draw_Tstub_Tension_Picture(&rec->tstub_tension, list, scale, 0);
      break;
    default: Draw_Tstub_Compression_Picture(&rec->tstub_compression, list, scale); break;
  }
}

void Print_Check_Input(const Single_Component_Rec& rec, int kind, FILE* list, int detail) {
  switch (kind) {
    case Check_Bolted: Print_Bolted_Connection_Input(&rec.bolted, list, detail); break;
    case Check_Welded: Print_Weld_Connection_Input(&rec.welded, list, detail); break;
    case Check_Tension: Print_Tstub_Tension_Input(&rec.tstub_tension, list, detail); break;
    default: Print_Tstub_Compression_Input(&rec.tstub_compression, list, detail); break;
  }
}

void Run_Check(Single_Component_Rec* rec, int kind, FILE* list, int level) {
  switch (kind) {
    case Check_Bolted:
      Link_Bolted_Connection_Partial_Factors(rec);
      Verify_Bolted_Connection(&rec->bolted, list, level);
      break;
    case Check_Welded:
      Link_Weld_Connection_Partial_Factors(rec);
      Verify_Weld_Connection(&rec->welded, list, level, 1, "");
      break;
    case Check_Tension:
      Prepare_Tstub_Tension_In_Document(rec);
      Run_Tstub_Tension(&rec->tstub_tension, list, level);
      break;
    default:
      Prepare_Tstub_Compression_In_Document(rec);
      Calc_Tstub_Compression_Resistance(&rec->tstub_compression, list, level);
      break;
  }
}

// The links are set before the drawing and the input echo as well, so that the T-stub in
// compression shows the width its preparation derives.
void Prepare_Check(Single_Component_Rec* rec, int kind) {
  switch (kind) {
    case Check_Bolted: Link_Bolted_Connection_Partial_Factors(rec); break;
    case Check_Welded: Link_Weld_Connection_Partial_Factors(rec); break;
    case Check_Tension: Prepare_Tstub_Tension_In_Document(rec); break;
    default: Prepare_Tstub_Compression_In_Document(rec); break;
  }
}

void Print_Check_Block(Single_Component_Rec* rec, int kind, FILE* list) {
  const Print_Options_Rec& po = rec->print_options;
  End_List_Paragraph(list);
  OLI_reserveSpaceCM(list, po.graphic ? 10.0 : 3.0);
  Print_List_Heading_Flagged(list, 1, 0, "%s", Check_Title(*rec, kind));
  Print_List_Text(list, " ╬S%s, NA: %s\n"_cp, Get_Norm_Designation(13, 1, 1), Get_NAD_Display_Name());
  Add_List_Paragraph_Space(0.3);
  Prepare_Check(rec, kind);
  if (po.input_parameters || po.safety_factors) Open_Section(list, 3.0, 2, "Eingabeprotokoll");
  if (po.graphic) {
    End_List_Paragraph(list);
    Draw_Check(rec, kind, list, po.scale);
  }
  if (po.input_parameters) Print_Check_Input(*rec, kind, list, po.additional_info);
  if (po.safety_factors) {
    Print_List_Text(list, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, Line_Prefix);
    Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
    Print_Partial_Factor_Rec(&rec->partial_factors, list, Factor_Selection(*rec, kind));
    Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  }
  Open_Section(list, 3.0, 2, "Tragfähigkeit"_cp);
  Run_Check(rec, kind, list, po.results_level);
}

}  // namespace

int Choose_Single_Verdict(double U_max, int compression_errors, int other_errors, int level, double tolerance) {
  if (compression_errors) return Single_Verdict_Not_Verified;
  if (U_max >= -0.001 && U_max <= 1.0) {
    if (other_errors) return Single_Verdict_Not_Verified;
    return level >= 1 ? Single_Verdict_Verified : Single_Verdict_None;
  }
  if (!other_errors && U_max > 1.0 && U_max < 1.0 + tolerance / 100.0) return Single_Verdict_Tolerated;
  return Single_Verdict_Not_Verified;
}

void Print_Single_Component_Summary(const Single_Component_Rec* rec, FILE* list) {
  if (!rec || !list) return;
  static const char* const Failure_Lines[Check_Count] = {
      "%sFehler - Schraubenverbindung %s\n", "%sFehler - Schweißverbindung %s\n"_cp,
      "%sFehler - T-Stummel unter Zugbelastung %s\n", "%sFehler - T-Stummel unter Druckbelastung %s\n"};
  Open_Section(list, 0.0, 1, "Ergebnis");
  const double U = rec->U_max;
  if (U > 0.001 && U < 999.999) {
    Print_List_Text(list, "%s╬HMaximale Ausnutzung:  "_cp, Line_Prefix);
    Print_List_Text(list, "U╬\\max╬r╬H = %.3lf  %s  1  %s"_cp, U, Relation_Symbol_Le(U, 1.0),
                    U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    Print_List_Text(list, "\n");
  }
  int other_errors = 0;
  for (int kind = 0; kind < Check_Count; ++kind) {
    if (!Check_On(*rec, kind) || !Check_Errors(*rec, kind)) continue;
    Print_List_Text(list, Failure_Lines[kind], Line_Prefix, Get_Failure_Mark());
    if (kind != Check_Compression) other_errors = 1;
  }
  const int compression_errors = rec->tstub_compression_on && Check_Errors(*rec, Check_Compression) ? 1 : 0;
  const double tolerance = rec->print_options.tolerance;
  const int verdict =
      Choose_Single_Verdict(U, compression_errors, other_errors, rec->print_options.results_level, tolerance);
  if (verdict != Single_Verdict_None) {
    Add_List_Paragraph_Space(0.3);
    if (verdict == Single_Verdict_Tolerated)
      Print_List_Text(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, Line_Prefix, Get_Verified_Text(), tolerance);
    else
      Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix,
                      verdict == Single_Verdict_Verified ? Get_Verified_Text() : Get_Not_Verified_Text());
  }
  Add_List_Paragraph_Space(0.3);
}

namespace {

void Print_Standards(const Single_Component_Rec& rec, FILE* list) {
  Open_Section(list, 3.0, 1, "Vorschriften");
  const unsigned codes[] = {11, 4, 12, 13};
  for (unsigned code : codes) {
    if (code == 4 && !rec.tstub_compression_on) continue;
    const char* lines[10] = {};
    const int n = Print_Standards_Literature(code, lines);
    for (int i = 0; i < n; ++i) Print_List_Text(list, "%s%s\n", Line_Prefix, lines[i]);
    if (n <= 0) continue;
    Add_List_Paragraph_Space(0.3);
    if (code == 13 && rec.tstub_tension_on && rec.tstub_tension.n_sr == 4) {
      Print_List_Text(list, "%s", Line_Prefix);
      Print_Tstub_Method_Literature(list, rec.tstub_tension.method);
      Print_List_Text(list, "\n");
      Add_List_Paragraph_Space(0.3);
    }
  }
  End_List_Paragraph(list);
}

}  // namespace

double Merge_Single_Utilisation(double U_max, double U_check) {
  if (U_max > -0.001 && (U_check > U_max || U_check < -0.001)) return U_check;
  return U_max;
}

void Verify_Single_Component(Single_Component_Rec* rec, FILE* list) {
  if (!rec) return;
  rec->U_max = 0.0;
  if (list) OLI_setFlags(list, 0x380);
  Update_Partial_Factor_Rec_From_NA(&rec->partial_factors);
  const Print_Options_Rec& po = rec->print_options;
  if (list) Print_Preface_Text(list, po.preface);
  int checks_on = 0;
  for (int kind = 0; kind < Check_Count; ++kind) {
    if (!Check_On(*rec, kind)) continue;
    ++checks_on;
    if (list)
      Print_Check_Block(rec, kind, list);
    else
      Run_Check(rec, kind, nullptr, po.results_level);
    rec->U_max = Merge_Single_Utilisation(rec->U_max, Check_Utilisation(*rec, kind));
    if (list) Add_List_Paragraph_Space(0.3);
  }
  if (!list) return;
  if (rec->with_loads && checks_on >= 2) Print_Single_Component_Summary(rec, list);
  if (po.annex_parameters) {
    Open_Section(list, 3.0, 1, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp, false);
    Print_NAD_EC3_1_Params(list);
    if (rec->tstub_compression_on) Print_NAD_EC2_Params(list);
  }
  if (po.rules) Print_Standards(*rec, list);
  End_List_Paragraph(list);
  Reset_List_Paragraph_Format();
}
