/*
 * Calculates the tension resistance of an angle cleat whose leg on the column bends, treating that
 * leg as a T-stub flange with one bolt row, and manages the input record for it. Gk6_Check takes
 * the dimensions from the chosen profile and leaves the strength of leg 1 in the material;
 * Gk6_Compute relies on both and calls neither the check nor Gk6_Take_Partial_Factors, so these
 * come first. The result is the T-stub resistance, reduced where the optional bending check of the
 * leg gives less. Lengths are in mm and forces in N; the listing converts to kN.
 */
#include "components/flange_cleat_bending.h"

#include <cmath>

#include "components/component_calculations.h"
#include "components/component_printing.h"
#include "components/component_support.h"
#include "components/tstub_record.h"
#include "components/tstub_resistance.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/profile_validation.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

// Lever arm from the bolt axis towards leg 2. A small gap g_a lets it end near the fillet, a
// larger one makes it longer by t_1a / 2 + 0.8 · r_a. With l_1a = 150, both legs 10, r_a = 12 and
// e_1 = 40 the limit is 4 mm: a gap of 3 gives 150 - 10 - 9.6 - 40 = 90.4, a gap of 12 gives 150 -
// 10 + 5 - 40 = 105. A gap equal to the limit counts as small. The result can be zero or negative
// for a short leg; Gk6_Compute tests for that.
double Calc_Gk6_Distance_m(double l_1a, double t_1a, double t_2a, double r_a, double g_a, double e_1) {
  if (g_a <= 0.4 * t_1a) return l_1a - t_2a - 0.8 * r_a - e_1;
  return l_1a - t_2a + t_1a / 2.0 - e_1;
}

// Returns 1 for a null record, which Gk6_Init_Standard uses as its own null test.
int Gk6_Init(Gk6_Rec* rec) {
  if (!rec) return 1;
  *rec = Gk6_Rec{};
  Init_Material_Rec(&rec->material);
  Init_Fastener_Rec(&rec->bolts);
  Reset_Steel_Profile(&rec->profile);
  rec->profile.source = 1;
  return 0;
}

// Zeroes the two results and leaves the input alone. The pointer is handed back, also when it is
// null.
Gk6_Rec* Gk6_Clear_Results(Gk6_Rec* rec) {
  if (!rec) return rec;
  rec->F_a_Rd = 0.0;
  rec->l_eff = 0.0;
  return rec;
}

// User-defined factors stay untouched while genormt is 0; this case and a null record both return
// 0.
int Gk6_Take_Partial_Factors(Gk6_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  rec->gamma_M7 = Gk_Annex_Factor(NA_Gamma_M7);
  return 0;
}

// Returns 0 for a valid record and 1 otherwise. It also changes the record, so it must run again
// after a change of profile, leg thickness or material.
int Gk6_Check(Gk6_Rec* rec, FILE* list, int /*detail*/, int popup) {
  if (!rec) return 1;
  // With a profile chosen, the profile rules: leg dimensions, radius and material entered by hand
  // are replaced at every check. The profile is validated before its values are taken over.
  if (rec->profile_source) {
    Steel_Profile_Rec* p = &rec->profile;
    Validate_Steel_Profile(p, nullptr, 0, "");
    rec->t_1a = p->t_fo;
    rec->l_1a = p->b_fo;
    rec->t_2a = p->t_w;
    rec->r_a = p->r;
    Copy_Material_Rec(&p->material, &rec->material);
  }
  // Without these dimensions there is no T-stub, and the check ends without a message. r_a and g_a
  // are not tested, so zero is accepted for both.
  if (rec->t_1a < 0.01 || rec->l_1a < 0.01 || rec->t_2a < 0.01 || rec->b_a < 0.01 || rec->e_1 < 0.01) return 1;
  int bad = 0;
  // The material is checked once for each leg thickness, and a failure does not stop the later
  // checks, so one run reports all of them.
  if (Check_Material_Rec(&rec->material, rec->t_1a, list, popup, "Winkelschenkel 1: ")) bad = 1;
  if (Check_Material_Rec(&rec->material, rec->t_2a, list, popup, "Winkelschenkel 2: ")) bad = 1;
  if (Check_Fastener_Rec(&rec->bolts, list, popup)) bad = 1;
  // The current strength belongs to leg 1, which carries the bending.
  if (!bad) Check_Material_Rec(&rec->material, rec->t_1a, nullptr, 0, "");
  return bad;
}

// Sample cleat from a rolled angle. Because profile_source is set, the check below replaces the
// standard material by that of the profile.
int Gk6_Init_Standard(Gk6_Rec* rec) {
  if (Gk6_Init(rec)) return 1;
  Set_Material_Standard(&rec->material);
  rec->profile_source = 1;
  Set_Default_Profile_L150x100x10(&rec->profile);
  // A width of 260 mm gives an effective length of 130 mm in Gk6_Compute.
  rec->b_a = 260.0;
  rec->g_a = 12.0;
  rec->e_1 = 40.0;
  Set_Fastener_Standard(&rec->bolts);
  // Must follow the profile, b_a and e_1: it derives the leg dimensions from the profile and stops
  // early if one of the required lengths is missing.
  Gk6_Check(rec, nullptr, 0, 0);
  Gk6_Take_Partial_Factors(rec);
  return 0;
}

// A null argument leaves the target as it was. Otherwise the target is initialised first, so
// source and target must be different records, and the results of the source are not carried over.
int Gk6_Copy(const Gk6_Rec* src, Gk6_Rec* dst) {
  if (!src || !dst) return 1;
  Gk6_Init(dst);
  dst->genormt = src->genormt;
  dst->gamma_M0 = src->gamma_M0;
  dst->gamma_M2 = src->gamma_M2;
  dst->gamma_M7 = src->gamma_M7;
  dst->t_1a = src->t_1a;
  dst->l_1a = src->l_1a;
  dst->t_2a = src->t_2a;
  dst->r_a = src->r_a;
  dst->b_a = src->b_a;
  dst->g_a = src->g_a;
  dst->e_1 = src->e_1;
  Copy_Material_Rec(&src->material, &dst->material);
  Copy_Fastener_Rec(&src->bolts, &dst->bolts);
  dst->t_2 = src->t_2;
  dst->profile_source = src->profile_source;
  Copy_Steel_Profile(&src->profile, &dst->profile);
  dst->leg_check = src->leg_check;
  dst->alternative_method = src->alternative_method;
  return 0;
}

// Returns 1 when the T-stub cannot be determined; otherwise the status comes from the final test
// of the resistance. The list may be null, and the calculation is the same with or without it.
int Gk6_Compute(Gk6_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  // Cleared at the start, so an early return leaves zeros and not the results of an earlier run.
  rec->F_a_Rd = 0.0;
  rec->l_eff = 0.0;
  const char* dot = Mult_Dot_Markup;
  const double indent = list ? Get_List_Left_Indent() : 0.0;

  // The T-stub record keeps only a pointer to these factors, so they have to live as long as T is
  // in use.
  Partial_Factor_Rec factors;
  Init_Partial_Factor_Rec(&factors);
  factors.gamma_M0 = rec->gamma_M0;
  factors.gamma_M2 = rec->gamma_M2;
  factors.gamma_M7 = rec->gamma_M7;

  Tstub_Tension_Rec T;
  Init_Tstub_Tension(&T);
  // Leg 1 plays the part of the T-stub flange: its thickness bends, and the cleat width b_a is its
  // length.
  T.flange.t = rec->t_1a;
  T.flange.l = rec->b_a;
  Copy_Material_Rec(&rec->material, &T.flange.material);
  Copy_Fastener_Rec(&rec->bolts, &T.bolts);
  T.procedure = rec->alternative_method;
  T.t_2 = rec->t_2;
  T.part = Tstub_Extension;
  T.no_weld_check = 1;
  T.doc_selection = 0;
  T.load_given = 0;
  T.partial_factors = &factors;
  // The geometry fields are filled only after this call, so clearing cannot wipe them.
  Clear_Tstub_Tension_Geometry(&T);
  T.e_1 = rec->e_1;
  T.n_b = 1;
  T.rows_individually = 1;
  T.inner_row = 0;
  T.next_to_stiffener = 1;
  T.b_p = rec->b_a;

  const double m = Calc_Gk6_Distance_m(rec->l_1a, rec->t_1a, rec->t_2a, rec->r_a, rec->g_a, rec->e_1);
  T.m_1 = m;

  // Half the cleat width serves as effective length for modes 1 and 2 alike, whatever the bolt
  // positions: b_a = 260 gives 130 mm.
  const double l_eff = 0.5 * rec->b_a;
  T.l_eff_1 = T.l_eff_2 = l_eff;
  if (list && detail >= 1) {
    if (detail >= 2)
      Print_List_Text(list, "%s%sWirksame Länge des T-Stummelflanschs (Winkel)%s\n"_cp, Line_Prefix, Emphasis, Reset);
    else
      Print_List_Text(list, "%swirksame Länge des T-Stummelflanschs (Winkel):\n"_cp, Line_Prefix);
    // The indent is set as an absolute value from the one saved at the start, so each indented
    // block must set it back before the function goes on or returns.
    Set_List_Left_Indent(indent + 0.3);
    Print_List_Text(list, "%sfür Modus 1+2:  %sl%seff%s = 0.5%sb%sa%s = %.1lf mm\n"_cp, Line_Prefix, Sym::Sum, Sub, Reset,
                    dot, Sub, Reset, l_eff);
    Set_List_Left_Indent(indent);
  }
  if (l_eff < 0.001) {
    Print_Tstub_Length_Not_Determinable(list);
    return 1;
  }

  T.e_min = rec->e_1;
  T.m_used = m;
  if (list && detail >= 2) {
    // The same limit as in Calc_Gk6_Distance_m, repeated to print the formula that was used.
    // Change both together.
    const double limit = 0.4 * rec->t_1a;
    if (rec->g_a <= limit)
      Print_List_Text(list, "%sAbstand der Schraubenachse vom 2. Schenkel m = l%s1a%s-t%s2a%s-0.8%sr%sa%s-e%s1%s = %.1lf mm  für  g%sa%s %s 0.4%st%s1a%s = %.1lf mm\n"_cp,
                      Line_Prefix, Sub, Reset, Sub, Reset, dot, Sub, Reset, Sub, Reset, m, Sub, Reset, Sym::Less_Equal,
                      dot, Sub, Reset, limit);
    else
      Print_List_Text(list, "%sAbstand der Schraubenachse vom 2. Schenkel m = l%s1a%s-t%s2a%s+t%s1a%s/2-e%s1%s = %.1lf mm  für  g%sa%s > 0.4%st%s1a%s = %.1lf mm\n"_cp,
                      Line_Prefix, Sub, Reset, Sub, Reset, Sub, Reset, Sub, Reset, m, Sub, Reset, dot, Sub, Reset, limit);
  }
  // m drops to zero when the bolt sits too close to leg 2: 50 - 10 + 10 / 2 - 45 = 0 for l_1a =
  // 50, both legs 10 and e_1 = 45 with a large gap. A T-stub without lever arm has no finite
  // bending resistance, so the calculation stops.
  if (m < 0.001 || rec->e_1 < 0.001) {
    Print_Tstub_Length_Not_Determinable(list);
    return 1;
  }

  if (Calc_Tstub_Tension_Resistance(&T, list, detail, 1)) {
    Print_Tstub_Resistance_Not_Determinable(list);
    return 1;
  }
  double F = T.F_T_Rd;
  rec->l_eff = T.l_eff_1_used;

  if (rec->leg_check) {
    // Arm of the extra check, from the bolt axis to the start of the fillet. It takes off the full
    // radius, not 0.8 · r_a, and does not depend on the gap g_a.
    const double a = rec->l_1a - rec->r_a - rec->t_2a - rec->e_1;
    const double W_pl = Calc_Rect_Plastic_Modulus(rec->l_eff, rec->t_1a);
    // Plastic moments at both ends of the arm give F · a = 2 · M. For l_eff = 130, t_1a = 10, f_y
    // = 235, a = 88 and gamma_M0 = 1.0, W_pl is 130 · 10² / 4 = 3250 mm³ and F_f = 2 · 3250 · 235
    // / 88 = 17358 N, about 17.36 kN. Without a usable arm or factor F_f is 0, and this then
    // governs the result.
    const double F_f = a > 0.001 && rec->gamma_M0 > 0.0 ? 2.0 * W_pl * rec->material.f_y / (a * rec->gamma_M0) : 0.0;
    if (list && detail >= 1) {
      if (detail >= 2) {
        Print_List_Text(list, "%s%sBiegung des Winkelschenkels%s\n", Line_Prefix, Emphasis, Reset);
        Set_List_Left_Indent(indent + 0.3);
        Print_List_Text(list, "%sNachweis am Anschnitt (Hebelarm a = %.1lf mm)\n", Line_Prefix, a);
        Print_List_Text(list, "%sZugtragfähigkeit F%sT,f,Rd%s = 2%sW%spl%s/a %s f%sy%s/%s%sM0%s = %.2lf kN,  W%spl%s = %.2lf cm%s"_cp,
                        Line_Prefix, Sub, Reset, dot, Sub, Reset, dot, Sub, Reset, Sym::Gamma, Sub, Reset, F_f * 0.001,
                        Sub, Reset, W_pl * 0.001, Sym::Cubed);
      } else {
        Print_List_Text(list, "%sBiegung des Winkelschenkels:\n", Line_Prefix);
        Set_List_Left_Indent(indent + 0.3);
        Print_List_Text(list, "%sZugtragfähigkeit F%sT,f,Rd%s = %.2lf kN"_cp, Line_Prefix, Sub, Reset, F_f * 0.001);
      }
      // Marked as governing only if it is lower by more than 0.001 N, so equal values are not
      // marked because of rounding. The reduction below applies to any lower value.
      if (F_f < F - 0.001) Print_List_Text(list, "  (maßgebend)"_cp);
      Print_List_Text(list, "\n");
      Set_List_Left_Indent(indent);
    }
    if (F_f < F) F = F_f;
  }
  // Stored before the final test, so the record holds the resistance even if that test reports a
  // failure.
  rec->F_a_Rd = F;

  if (list) {
    Print_List_Text(list, "%s%sTragfähigkeit eines Winkels mit Biegung%s  "_cp, Line_Prefix, detail >= 2 ? Emphasis : "",
                    Reset);
    // Without detail the result stays on the heading line; otherwise it gets an indented line of
    // its own with the effective length.
    if (detail <= 0) {
      Print_List_Text(list, "F%sa,Rd%s = %.2lf kN\n", Sub, Reset, F * 0.001);
    } else {
      Print_List_Text(list, "\n");
      Set_List_Left_Indent(indent + 0.3);
      Print_List_Text(list, "%sF%sa,Rd%s = %.2lf kN", Line_Prefix, Sub, Reset, F * 0.001);
      if (rec->l_eff > 0.001) Print_List_Text(list, ",  zugeh. l%seff%s = %.1lf mm", Sub, Reset, rec->l_eff);
      Print_List_Text(list, "\n");
      Set_List_Left_Indent(indent);
    }
  }
  return Print_Component_Resistance_Failure(list, F);
}

// Writes the fields in the order in which the version steps of Gk6_Read expect them.
// alternative_method is not part of the file.
int Gk6_Write(FILE* f, const Gk6_Rec* r) {
  if (!f || !r) return 1;
  if (std::fprintf(f, " %d\n", Gk6_Rec_Version) < 0) return 1;
  if (std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->r_a, r->b_a, r->t_1a, r->l_1a, r->t_2a, r->g_a,
                   r->gamma_M0, r->gamma_M2, r->e_1) < 0)
    return 1;
  if (Write_Fastener_Rec(f, &r->bolts)) return 1;
  if (Write_Material_Rec(f, &r->material)) return 1;
  if (std::fprintf(f, " %d", r->genormt) < 0) return 1;
  if (std::fprintf(f, " %lf", r->t_2) < 0) return 1;
  if (std::fprintf(f, " %d\n", r->profile_source) < 0) return 1;
  if (Write_Steel_Profile(f, &r->profile)) return 1;
  if (std::fprintf(f, " %lf %d\n", r->gamma_M7, r->leg_check) < 0) return 1;
  return 0;
}

// A failed read leaves the record as it was, since the values go into a copy that is handed over
// only at the end. Fields newer than the file keep their previous values. The record is not
// checked here.
int Gk6_Read(FILE* f, Gk6_Rec* rec) {
  if (!f || !rec) return 1;
  int version = 0;
  if (std::fscanf(f, "%d", &version) != 1 || !Check_Record_Version(version, Gk6_Rec_Version, 0)) return 1;
  Gk6_Rec r = *rec;
  if (version >= 1) {
    if (std::fscanf(f, "%lf %lf %lf %lf %lf %lf %lf %lf %lf", &r.r_a, &r.b_a, &r.t_1a, &r.l_1a, &r.t_2a, &r.g_a,
                    &r.gamma_M0, &r.gamma_M2, &r.e_1) != 9)
      return 1;
    if (Read_Fastener_Rec(f, &r.bolts)) return 1;
    if (Read_Material_Rec(f, &r.material)) return 1;
  }
  // From here on each step adds what its version introduced; the order is that of Gk6_Write and
  // must not change, or existing files would be misread.
  if (version >= 2 && std::fscanf(f, "%d", &r.genormt) != 1) return 1;
  if (version >= 3 && std::fscanf(f, "%lf", &r.t_2) != 1) return 1;
  if (version >= 4) {
    if (std::fscanf(f, "%d", &r.profile_source) != 1) return 1;
    if (Read_Steel_Profile(f, &r.profile)) return 1;
  }
  if (version >= 5 && std::fscanf(f, "%lf", &r.gamma_M7) != 1) return 1;
  if (version >= 6 && std::fscanf(f, "%d", &r.leg_check) != 1) return 1;
  // Set for files of every version, because the file does not hold this choice.
  r.alternative_method = 1;
  *rec = r;
  return 0;
}

// Lists the record as it stands, so for a profile the leg dimensions are those of the last
// Gk6_Check. Texts with umlauts or ß carry the _cp suffix; plain ASCII texts do without it.
int Gk6_Print_Input(const Gk6_Rec* r, FILE* list, int detail) {
  if (!r || !list) return 0;
  const double indent = Get_List_Left_Indent();
  Print_List_Text(list, "%sFlanschwinkel:\n", Line_Prefix);
  Set_List_Left_Indent(indent + 0.3);
  if (r->profile_source) Print_List_Text(list, "%s%s\n", Line_Prefix, r->profile.name);
  Print_List_Text(list, "%sSchenkel 1 an der Stütze:  Schenkeldicke t%s1a%s = %.1lf mm,  Schenkellänge l%s1a%s = %.1lf mm\n"_cp,
                  Line_Prefix, Sub, Reset, r->t_1a, Sub, Reset, r->l_1a);
  Print_List_Text(list, "%sSchenkel 2 am Träger:  Schenkeldicke t%s2a%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset,
                  r->t_2a);
  Print_List_Text(list, "%sAusrundungsradius r%sa%s = %.1lf mm\n", Line_Prefix, Sub, Reset, r->r_a);
  Print_Material_Rec(&r->material, list, 0, detail, "a");
  Set_List_Left_Indent(indent);
  Print_List_Text(list, "%sBreite des Flanschwinkels b%sa%s = %.1lf mm\n", Line_Prefix, Sub, Reset, r->b_a);
  Print_List_Text(list, "%sAbstand des Trägerkopfes vom Stützenflansch g%sa%s = %.1lf mm\n"_cp, Line_Prefix, Sub, Reset,
                  r->g_a);
  Print_List_Text(list, "%sVerbindungsmittel:\n", Line_Prefix);
  // Ends without a line break, so the fastener data continue this line.
  Print_List_Text(list, "%sSchrauben, ", Line_Prefix);
  Print_Fastener_Rec(&r->bolts, -1, 0, list, detail);
  if (r->t_2 > 0.1) Print_List_Text(list, "%sDicke des Anschlussblechs t%s2%s = %.1lf mm\n", Line_Prefix, Sub, Reset, r->t_2);
  Print_List_Text(list, "%sAbstand der Schraubenreihe (im Schenkel 1) vom Rand e%s1%s = %.1lf mm\n", Line_Prefix, Sub,
                  Reset, r->e_1);
  // Names and values are matched by index, and the count passed on must fit both arrays.
  const char* names[3] = {"M0", "M2", "M7"};
  const double values[3] = {r->gamma_M0, r->gamma_M2, r->gamma_M7};
  Print_Component_Partial_Factors(list, r->genormt, names, values, 3);
  return 0;
}

namespace {

// Adapters from the void pointer signatures of the table to the typed functions. The record type
// is not tested, so only a Gk6_Rec may be passed.
int Op_Compute(void* r, FILE* list, int detail) { return Gk6_Compute(static_cast<Gk6_Rec*>(r), list, detail); }
int Op_Init(void* r) { return Gk6_Init(static_cast<Gk6_Rec*>(r)); }
int Op_Check(void* r, FILE* list, int detail, int popup) {
  return Gk6_Check(static_cast<Gk6_Rec*>(r), list, detail, popup);
}
void* Op_Clear(void* r) { return Gk6_Clear_Results(static_cast<Gk6_Rec*>(r)); }
int Op_Factors(void* r) { return Gk6_Take_Partial_Factors(static_cast<Gk6_Rec*>(r)); }
int Op_Standard(void* r) { return Gk6_Init_Standard(static_cast<Gk6_Rec*>(r)); }
int Op_Copy(const void* s, void* d) { return Gk6_Copy(static_cast<const Gk6_Rec*>(s), static_cast<Gk6_Rec*>(d)); }
int Op_Write(FILE* f, const void* r) { return Gk6_Write(f, static_cast<const Gk6_Rec*>(r)); }
int Op_Read(FILE* f, void* r) { return Gk6_Read(f, static_cast<Gk6_Rec*>(r)); }
int Op_Print(const void* r, FILE* list, int detail) {
  return Gk6_Print_Input(static_cast<const Gk6_Rec*>(r), list, detail);
}

void Op_Sketch_Extents(const void* r, double* w1, double* w2, double* h) {
  Gk6_Sketch_Extents(static_cast<const Gk6_Rec*>(r), w1, w2, h);
}

}  // namespace

// Filled by position: the order has to follow the members of Basic_Component_Operations, as
// several entries have the same signature and a swap, such as init with factors, would still
// compile.
const Basic_Component_Operations Gk6_Operations = {Op_Compute, Op_Init,  Op_Check, Op_Clear, Op_Factors, Op_Standard,
                                                   Op_Copy,    Op_Write, Op_Read,  Op_Print, Op_Sketch_Extents, Draw_Sketch_Entry<Gk6_Rec, Gk6_Draw_Sketch>};
