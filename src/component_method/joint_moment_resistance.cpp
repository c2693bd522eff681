/*
 * Finds the bending and axial resistances of one side of a joint and prints the steps to the
 * calculation list. Calc_Joint_Bending_Step fixes the tension-row count and the lever arm, then
 * either lets the M-N-V interaction distribute the forces or runs the row calculation of the
 * connection kind. Both routes leave their values in the side's result block, where the print
 * helpers and the moment and axial sums read them, so the calculation has to come first. Forces
 * are held in N and lengths in mm and are converted only for printing. Without a list the same
 * values are calculated and nothing is printed.
 */
#include "component_method/joint_moment_resistance.h"

#include <algorithm>
#include <cstring>

#include "component_method/bolt_row_tension.h"
#include "component_method/component_result_transfer.h"
#include "component_method/component_state.h"
#include "component_method/joint_lever_arm.h"
#include "component_method/joint_nmv_setup.h"
#include "components/component_table.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

namespace {

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

// One threshold serves forces in N, moments in N·mm and lever arms in mm; a value at or below it
// counts as zero.
constexpr double Eps = 0.001;
double kN(double v) { return v * 0.001; }

void Bold(FILE* list, const char* text, bool bold) {
  Print_List_Text(list, "%s%s%s%s\n", Line_Prefix, bold ? Emphasis : "", text, bold ? Reset : "");
}

void Flange_Sum_Line(FILE* list, const Joint_Side_Result_Rec* b) {
  // Index 0 is the bottom flange and index 1 the top one, as the labels in Interaction_Table show.
  const double* f = b->assembly.F_c_Rd_flange;
  Print_List_Text(list, "%s%sF%sc,Rd%s%s*%s = %.1lf kN\n", Line_Prefix, Sym::Sum, Sub, Reset, Sup, Reset, kN(f[0] + f[1]));
}

void Lever_Arm_Lines(FILE* list, const Joint_Side_Rec* s, const Joint_Side_Result_Rec* b, int n, double z) {
  if (s->connection_kind == Connection_End_Plate) {
    Print_List_Text(list, "%sAbstand der Zug-Schraubenreihe%s vom Druckpunkt:", Line_Prefix, n >= 2 ? "n" : "");
    const double indent = Get_List_Left_Indent();
    // Four or more distances start on a line of their own, indented by a further 0.3, while up to
    // three follow the label directly. The old indent is set back after the loop so that later
    // list text is not shifted.
    if (n >= 4) {
      Print_List_Text(list, "\n");
      Set_List_Left_Indent(indent + 0.3);
      Print_List_Text(list, "%s", Line_Prefix);
    } else if (n >= 1) {
      Print_List_Text(list, " ");
    }
    for (int r = 0; r < n; ++r) {
      // Seven values share a line: r = 7 and r = 14 give r % 7 == 0 and open a new one. The comma
      // separator has no placeholder and leaves the Line_Prefix argument unused.
      if (r > 0) Print_List_Text(list, r % 7 == 0 ? "\n%s" : ",  ", Line_Prefix);
      Print_List_Text(list, "h%s%d%s = %.1lf mm", Sub, r + 1, Reset, b->row_positions[r]);
    }
    Print_List_Text(list, "\n");
    Set_List_Left_Indent(indent);
  } else if (s->connection_kind == Connection_Flange_Cleats) {
    Print_List_Text(list, "%sAbstand der Schraubenreihe vom Druckpunkt:  z = %.1lf mm\n", Line_Prefix, z);
  } else {
    Print_List_Text(list, "%sAbstand der Zugkraft vom Druckpunkt:  z = %.1lf mm\n", Line_Prefix, z);
  }
  Add_List_Paragraph_Space(0.3);
}

// Reads what the row calculation has put into the block, so it must run after it. If no row
// tension was found, only the flange resistances appear. Otherwise detail 0 gives one compact line
// per row, and higher levels add the row sum and the components that may govern.
void Row_Table(FILE* list, const Joint_Rec* joint, const Joint_Side_Result_Rec* b, int n, double z, int detail) {
  const double* F = b->f_tr_rd;
  if (!b->assembly.row_tension_found) {
    if (detail >= 1 && joint->component_scope == 0 && joint->print_options.intermediate_results) {
      char text[80];
      // A haunched beam reports component 20 in place of 7. A beam splice names that number alone,
      // or with 15 if it was computed; other joints put 1 and 2 before it.
      const int gk = b->beam_member.beam_haunched ? 20 : 7;
      if (joint->geometry.kind == Joint_Kind_Beam_Splice)
        snprintf(text, sizeof text, "maßgebende Grundkomponente: %d%s"_cp, gk, Is_Component_Computed(b, 15) ? ", 15" : "");
      else
        snprintf(text, sizeof text, "maßgebende Grundkomponenten: 1, 2, %d"_cp, gk);
      const int style = Get_List_Font_Style();
      Set_List_Font_Style(3);
      Print_List_Text(list, "%s%s\n", Line_Prefix, text);
      Set_List_Font_Style(style);
    }
    Bold(list, "Tragfähigkeit der Flansche"_cp, detail >= 1);
    Flange_Sum_Line(list, b);
    if (detail >= 1) Add_List_Paragraph_Space(0.3);
    return;
  }
  Print_List_Text(list, "%s%sTragfähigkeit je Schraubenreihe%s (Biegung)\n"_cp, Line_Prefix, detail >= 1 ? Emphasis : "",
                  detail >= 1 ? Reset : "");
  if (detail == 0) {
    for (int r = 0; r < n; ++r) {
      // With no lever arm the distance h has no meaning for the row, so the line leaves it out.
      if (z <= Eps)
        Print_List_Text(list, "%sReihe %2d: F%str,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, Sub, Reset, kN(F[r]));
      else
        Print_List_Text(list, "%sReihe %2d (h = %.1lf mm): F%str,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, b->row_positions[r],
                        Sub, Reset, kN(F[r]));
    }
    if (b->load_state != 2) {
      Print_List_Text(list, "%sTragfähigkeit der Flansche\n"_cp, Line_Prefix);
      Flange_Sum_Line(list, b);
    }
    // At detail 0 this is the heading for the M_j,Rd line; from detail 1 on
    // Calc_Joint_Bending_Step prints the heading itself.
    Print_List_Text(list, "%sBiegetragfähigkeit\n"_cp, Line_Prefix);
    return;
  }
  double sum = 0.0;
  for (int r = 0; r < n; ++r) {
    Print_List_Text(list, "%sReihe %d: %sF%str,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, Tab, Sub, Reset, kN(F[r]));
    sum += F[r];
  }
  if (sum > Eps) Print_List_Text(list, "%s%s%sF%str,Rd%s = %.1lf kN\n", Line_Prefix, Tab, Sym::Sum, Sub, Reset, kN(sum));
  // All eleven numbers together take 35 characters (2 for the first, 7 times 3, 3 times 4), so 80
  // are enough.
  char governing[80];
  Format_Governing_Components(b->assembly.governing_bits, governing, sizeof governing);
  if (governing[0]) Print_List_Text(list, "%sMögliches Versagen durch Grundkomponente%s\n"_cp, Line_Prefix, governing);
  Add_List_Paragraph_Space(0.3);
  if (b->load_state != 2) {
    Print_List_Text(list, "%s%sTragfähigkeit der Flansche%s%s\n"_cp, Line_Prefix, Emphasis, Reset,
                    detail != 1 ? " (Druck)" : "");
    Flange_Sum_Line(list, b);
    Add_List_Paragraph_Space(0.3);
  }
}

// The forces of the interaction per row and flange (they are no resistances).
void Interaction_Table(FILE* list, const Joint_Side_Result_Rec* b, int n, double z, int detail) {
  const double* F = b->f_tr_rd;
  double sum = 0.0;
  // The sum decides whether the tension block is printed at all; once one row carries force, rows
  // with zero force are listed too.
  for (int r = 0; r < n; ++r) sum += F[r];
  if (sum > Eps) {
    Print_List_Text(list, "%s%sZugkraft je Schraubenreihe%s (MNV-Interaktion)\n", Line_Prefix, detail >= 1 ? Emphasis : "",
                    detail >= 1 ? Reset : "");
    for (int r = 0; r < n; ++r) {
      if (detail >= 1)
        Print_List_Text(list, "%sReihe %d: %sF%str,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, Tab, Sub, Reset, kN(F[r]));
      else if (z <= Eps)
        Print_List_Text(list, "%sReihe %2d: F%str,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, Sub, Reset, kN(F[r]));
      else
        Print_List_Text(list, "%sReihe %2d (h = %.1lf mm): F%str,Rd%s = %.1lf kN\n", Line_Prefix, r + 1, b->row_positions[r],
                        Sub, Reset, kN(F[r]));
    }
    if (detail >= 1 && b->load_state == 2)
      Print_List_Text(list, "%s%s%sF%str,Rd%s = %.1lf kN\n", Line_Prefix, Tab, Sym::Sum, Sub, Reset, kN(sum));
  }
  const double* f = b->assembly.F_c_Rd_flange;
  if (f[0] > Eps || f[1] > Eps) {
    Print_List_Text(list, "%s%sDruckkraft in den Flanschen%s (MNV-Interaktion)\n", Line_Prefix, detail >= 1 ? Emphasis : "",
                    detail >= 1 ? Reset : "");
    if (f[0] > Eps) Print_List_Text(list, "%sunten: %sF%sc,Rd%s = %.1lf kN\n", Line_Prefix, Tab, Sub, Reset, kN(f[0]));
    if (f[1] > Eps) Print_List_Text(list, "%soben: %sF%sc,Rd%s = %.1lf kN\n", Line_Prefix, Tab, Sub, Reset, kN(f[1]));
  }
}

// What a failed interaction may have left, cleared for the assembly without it.
void Clear_Interaction_Fields(Joint_Side_Result_Rec* b) {
  // Clears all Max_Bolt_Rows entries and not just the n rows in use, so that no force of the
  // failed attempt survives in a row the plain calculation does not write.
  for (int r = 0; r < Max_Bolt_Rows; ++r) b->f_tr_rd[r] = b->assembly.F_tr_Rd_tension[r] = b->f_vr_rd[r] = 0.0;
  b->assembly.F_c_Rd_flange[0] = b->assembly.F_c_Rd_flange[1] = 0.0;
  b->shear_resistance = 0.0;
  b->u_m = 0.0;
  b->mnv_h_c = b->mnv_h_t = b->mnv_f_c_rd = b->mnv_f_t_rd = 0.0;
}

}  // namespace

// Walks a fixed order, so the text does not depend on how the bits were collected, and a bit for a
// component outside Order is ignored. The first number gets only a leading space, which lets the
// caller append the text directly to a word: bits for 2 and 10 give " 2, 10". The buffer needs
// room for at least the terminator.
void Format_Governing_Components(unsigned bits, char* text, int size) {
  static constexpr int Order[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 20};
  text[0] = '\0';
  int used = 0;
  for (int k : Order) {
    if (!(bits & Basic_Component_Bit(k))) continue;
    // snprintf returns the length the text would have needed, so w >= size - used means this
    // number was cut off. The loop ends there with the text still terminated.
    const int w = snprintf(text + used, size - used, "%s %d", used ? "," : "", k);
    if (w < 0 || w >= size - used) break;
    used += w;
  }
}

void Print_MNV_Interaction_Notes(FILE* list) {
  Print_List_Text(list, "%sDie MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die Traganteile der Verbindung.\n"_cp,
                  Line_Prefix);
  Print_List_Text(list, "%sDie Werte F%str,Rd%s, F%sc,Rd%s und F%svr,Rd%s sind daher keine Tragfähigkeiten sondern resultierende Kräfte aus der Verteilung.\n"_cp,
                  Line_Prefix, Sub, Reset, Sub, Reset, Sub, Reset);
  Print_List_Text(list, "%sMaximal aufnehmbare Größen (M%sj,Rd%s, V%sj,Rd%s etc.) werden nicht ermittelt.\n"_cp, Line_Prefix, Sub,
                  Reset, Sub, Reset);
}

// Works on sides[1] for side 1 and on sides[0] for any other value. The order is fixed: lever arm,
// row and flange values, moment, axial resistances, since each step reads what the one before has
// stored in the block.
int Calc_Joint_Bending_Step(Joint_Rec* joint, int side, Joint_Side_Result_Rec* b, FILE* list, int detail, int* interaction) {
  const Joint_Side_Rec* s = &joint->geometry.sides[side == 1 ? 1 : 0];
  const int kind = s->connection_kind;
  const int n = Get_Assembly_Tension_Rows(joint, b);
  // Called without a list, for the value alone; Lever_Arm_Lines prints the distances later.
  const double z = Calc_Joint_Lever_Arm(&joint->geometry, side, b, nullptr, nullptr, nullptr, 0);
  b->assembly.z = z;
  // Opening.
  const bool compression_only = b->load_state == 1 && !Tension_Components_Chosen;
  // An end plate without tension rows prints nothing here unless it is purely in compression. Only
  // the output is dropped: the calculation below still runs and fills the block.
  const bool skip_print = kind == Connection_End_Plate && n == 0 && !compression_only;
  if (list && !skip_print) {
    // Stays null in interaction mode unless only compression is considered, because the values
    // that follow are then forces and not a resistance to announce.
    const char* heading = nullptr;
    if (compression_only)
      heading = "Drucktragfähigkeit"_cp;
    else if (!*interaction)
      heading = b->load_state == 1   ? "Biege-/Drucktragfähigkeit"_cp
                : b->load_state != 2 ? "Biegetragfähigkeit"_cp
                : z <= Eps           ? "Zugtragfähigkeit"_cp
                                     : "Biege-/Zugtragfähigkeit"_cp;
    if (heading) {
      End_List_Paragraph(list);
      Print_List_Text(list, "%s%s%s%s\n", Line_Prefix, Emphasis, heading, Reset);
      if (detail >= 1) Add_List_Paragraph_Space(0.3);
    }
    if (detail >= 1) Lever_Arm_Lines(list, s, b, n, z);
  }
  FILE* out = skip_print ? nullptr : list;
  // Row and flange values: the interaction's force distribution, or the row variant of the
  // connection kind (also after a failed interaction, on cleared fields).
  bool fell_back = false;
  // Only an end plate can take the interaction; for the other kinds *interaction keeps the value
  // the caller passed in.
  if (kind == Connection_End_Plate && *interaction) {
    if (Calc_Joint_MNV_Interaction(joint, side, b) == 0) {
      if (out) Interaction_Table(out, b, n, z, detail);
      // The interaction yields a distribution of forces, so the three resistances are set to zero
      // rather than left with older values.
      b->m_j_rd = b->n_j_t_rd = b->n_j_c_rd = 0.0;
      if (out) Add_List_Paragraph_Space(0.3);
      return 0;
    }
    Clear_Interaction_Fields(b);
    if (out)
      Print_List_Text(out, "%sMNV-Interaktion nicht erfolgreich %s Berechnung ohne MNV-Interaktion %s\n"_cp, Line_Prefix,
                      Gk_Symbol::Arrow, Get_Warning_Mark());
    *interaction = 0;
    // Has to be remembered separately: *interaction is already 0 by now, and the last check of the
    // function applies only after a fall-back.
    fell_back = true;
  }
  if (kind == Connection_End_Plate)
    Calc_End_Plate_Row_Tension(joint, side, b, out, detail);
  else if (kind == Connection_Flange_Cleats)
    Calc_Cleat_Row_Tension(joint, side, b, out, detail);
  else if (kind == Connection_Welded)
    Calc_Welded_Flange_Tension(joint, side, b, out, detail);
  else
    return 0;
  if (out && kind == Connection_End_Plate) Row_Table(out, joint, b, n, z, detail);
  // For end plates Row_Table has already printed the flange lines, so only cleats and welded sides
  // need them here.
  if (out && kind != Connection_End_Plate && b->load_state != 2) {
    Bold(out, "Tragfähigkeit der Flansche"_cp, detail >= 1);
    Flange_Sum_Line(out, b);
  }
  // Moment resistance about the centre of compression.
  double M = 0.0;
  bool below = false;
  if (kind == Connection_End_Plate && z > Eps) {
    // Each row turns about the centre of compression with its own distance: 200000 N at 300 mm and
    // 100000 N at 200 mm give 80000000 N·mm, printed as 80.0 kNm. Rows at or below the centre add
    // nothing.
    for (int r = 0; r < n; ++r) {
      if (b->row_positions[r] > 0.0) M += b->f_tr_rd[r] * b->row_positions[r];
      // The margin of 0.1 mm keeps a row lying practically at the centre of compression from
      // triggering the "h_r ≥ 0" remark behind the result.
      if (b->row_positions[r] < -0.1) below = true;
    }
  } else if (kind == Connection_Flange_Cleats && z > Eps) {
    M = b->f_tr_rd[0] * z;
  } else if (kind == Connection_Welded) {
    M = b->assembly.F_Rd_flange * z;
  }
  // Written in each case that gets here, so an end plate or cleat side without a lever arm ends
  // with 0 and not with an earlier moment.
  b->m_j_rd = M;
  if (out && M > Eps) {
    if (detail >= 1)
      Print_List_Text(out, "%s%sBiegetragfähigkeit%s%s\n"_cp, Line_Prefix, Emphasis, Reset,
                      detail != 1 ? " bezüglich des Druckpunkts"_cp : "");
    const char* formula = kind == Connection_End_Plate ? "%s(F%str,Rd%s%sh%sr%s)" : kind == Connection_Flange_Cleats
                                                                                        ? "F%st,Rd%s%sz"
                                                                                        : "F%sRd%s%sz";
    // The end-plate formula has six placeholders and the other two have three, which is why the
    // text is filled by two separate calls with matching arguments.
    char f[64];
    if (kind == Connection_End_Plate)
      snprintf(f, sizeof f, formula, Sym::Sum, Sub, Reset, Mult_Dot_Markup, Sub, Reset);
    else
      snprintf(f, sizeof f, formula, Sub, Reset, Mult_Dot_Markup);
    Print_List_Text(out, "%sM%sj,Rd%s = %s = %.1lf kNm", Line_Prefix, Sub, Reset, f, M * 1e-6);
    if (below) Print_List_Text(out, "  für h%sr%s %s 0"_cp, Sub, Reset, Sym::Greater_Equal);
    Print_List_Text(out, "\n");
  }
  // Axial resistances.
  if (b->load_state != 1) {
    // The axial sum takes F_tr_Rd_tension, the row values for pure tension, whereas the moment
    // uses f_tr_rd. In load state 1 the whole block is skipped and n_j_t_rd keeps the value it
    // came with.
    if (kind == Connection_End_Plate)
    {
      double sum = 0.0;
      for (int r = 0; r < n; ++r) sum += b->assembly.F_tr_Rd_tension[r];
      b->n_j_t_rd = sum;
    }
    else if (kind == Connection_Flange_Cleats)
      b->n_j_t_rd = b->assembly.F_tr_Rd_tension[0] + b->assembly.F_tr_Rd_tension[1];
    else
      b->n_j_t_rd = b->assembly.F_t_Rd_flange;
  }
  // In load state 2 n_j_c_rd is likewise left as it came.
  if (b->load_state != 2) b->n_j_c_rd = b->assembly.F_c_Rd_flange[0] + b->assembly.F_c_Rd_flange[1];
  if (out) {
    if (b->n_j_t_rd > Eps) {
      if (detail >= 1) Print_List_Text(out, "%s%sZugtragfähigkeit%s\n"_cp, Line_Prefix, Emphasis, Reset);
      if (kind == Connection_Welded)
        Print_List_Text(out, "%sN%sj,t,Rd%s = F%st,Rd%s = %.1lf kN\n", Line_Prefix, Sub, Reset, Sub, Reset, kN(b->n_j_t_rd));
      else
        Print_List_Text(out, "%sN%sj,t,Rd%s = %sF%str,Rd%s%s*%s = %.1lf kN\n", Line_Prefix, Sub, Reset, Sym::Sum, Sub, Reset,
                        Sup, Reset, kN(b->n_j_t_rd));
    }
    if (b->n_j_c_rd > Eps) {
      if (detail >= 1) Print_List_Text(out, "%s%sDrucktragfähigkeit%s\n"_cp, Line_Prefix, Emphasis, Reset);
      Print_List_Text(out, "%sN%sj,c,Rd%s = %sF%sc,Rd%s%s*%s = %.1lf kN\n", Line_Prefix, Sub, Reset, Sym::Sum, Sub, Reset, Sup,
                      Reset, kN(b->n_j_c_rd));
    }
    Add_List_Paragraph_Space(0.3);
  }
  // Without the interaction the side still needs some resistance.
  if (fell_back && b->m_j_rd <= Eps && b->n_j_t_rd <= Eps && b->n_j_c_rd <= Eps) return 1;
  // Without a fall-back even a side whose resistances are all zero returns 0; the result 1 is
  // reserved for a failed interaction.
  return 0;
}
