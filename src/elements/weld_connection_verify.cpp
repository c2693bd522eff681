// The verification of a welded connection (EN 1993-1-8 4.5.3): the simplified method (the
// design force per length against F_w,Rd = f_vw,d·a), the directional method (condition 1
// σ_1 = √(σ⊥² + 3(τ⊥² + τ∥²)) ≤ f_u/(β_w·γM2), condition 2 |σ⊥| ≤ 0.9·f_u/γM2), two welds of
// different angle, butt welds welded through, plug welds by their area, the throat needed with
// a filler plate, the maximum utilisation and the verdict.
#include "elements/element_services.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"

#include <cmath>

namespace {

// Factor from degrees to radians; dividing by it turns radians back into degrees for the printout.
constexpr double Deg = 0.017453292519943295;  // π/180

// Raises and restores the list's left indent by 0.3 cm (only when on).
class Indent {
 public:
  // When off, neither the constructor nor the destructor touches the list, so the object can be
  // declared unconditionally, even when there is no list to write to.
  explicit Indent(bool on) : on_(on), before_(on ? Get_List_Left_Indent() : 0.0) {
    if (on_) Set_List_Left_Indent(before_ + 0.3);
  }
  ~Indent() {
    if (on_) Set_List_Left_Indent(before_);
  }
  Indent(const Indent&) = delete;
  Indent& operator=(const Indent&) = delete;

 private:
  bool on_;
  double before_;
};

// Guards the optional index, since a null pointer must not reach a %s.
const char* Text(const char* s) { return s ? s : ""; }

// The utilisation line of a design value E against its resistance R (both positive):
// "…  ê  U = …  ≤  1" with its mark; U_max keeps the largest U and a failed check sets the
// failed bit. line: prefix, E, relation, R, index, U, relation (values already scaled).
void Utilisation_Line(Weld_Connection_Rec* rec, FILE* list, const char* line, double E, double R, double scale,
                      const char* index) {
  // U is formed from the unscaled values; scale changes only what is printed. A resistance of zero
  // or less would give U = 0, so callers sort such resistances out beforehand.
  const double U = Tolerated_Utilisation(R > 0.0 ? E / R : 0.0);
  // The maximum and the failed bit are recorded before the list is tested, so a run without
  // printout gives the same result as one with it.
  if (U > rec->U_max) rec->U_max = U;
  if (U > 1.0) rec->state |= Weld_State_Failed;
  if (!list) return;
  Print_List_Text(list, line, Line_Prefix, E * scale, Get_Check_Relation(E, R), R * scale, Text(index), U,
                  Get_Utilisation_Relation(U));
  Print_List_Text(list, "  %s\n", Get_Utilisation_Mark(U));
}

// A resistance below 0.001: without a design value the check is not made (warning); against a
// design value it cannot carry it, so the check fails.
void Zero_Resistance(Weld_Connection_Rec* rec, FILE* list, const char* line, double E) {
  const bool loaded = E > 0.001;
  if (loaded) {
    rec->state |= Weld_State_Failed;
    // 999.999 marks a utilisation that cannot be expressed as a number. It counts as above 1 in
    // Print_Verdict, which leaves out the line with the maximum from this value on.
    if (rec->U_max < 999.999) rec->U_max = 999.999;
  }
  if (list) Print_List_Text(list, line, Line_Prefix, loaded ? Get_Failure_Mark() : Get_Warning_Mark());
}

// Steps 4 and 5 of the simplified method: F_w,Ed against F_w,Rd.
int Simplified_Check(Weld_Connection_Rec* rec, FILE* list, const char* index) {
  if (rec->F_w_Ed_res < -0.001) {
    if (list) Print_List_Text(list, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  if (rec->F_w_Rd < -0.001) {
    if (list) Print_List_Text(list, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  // Values between -0.001 and 0.001 count as zero here, the negative ones having been rejected
  // above. This keeps the division in Utilisation_Line away from a vanishing resistance.
  if (rec->F_w_Rd < 0.001) {
    Zero_Resistance(rec, list, "%sF╬\\w,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, rec->F_w_Ed_res);
    return 0;
  }
  Utilisation_Line(rec, list, "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  U╬\\%s╬r = %.3lf  %s  1"_cp,
                   rec->F_w_Ed_res, rec->F_w_Rd, 0.001, index);
  return 0;
}

// The printed f1w_d already contains β_Lw,1; the symbol is added to the formula only when the
// factor is below 1, so that formula and number agree. f_u and β_w follow at detail 2.
void Strength_Line_1(const Weld_Connection_Rec* rec, FILE* list, int detail, double f_u, double beta_w) {
  Print_List_Text(list, "%sTragfähigkeit einer Schweißnaht (Bed.1):  "_cp, Line_Prefix);
  Print_List_Text(list, "f╬\\1w,d╬r = "_cp);
  if (rec->beta_Lw < 1.0) Print_List_Text(list, "╗╬\\Lw,1╬r%s"_cp, Mult_Dot_Markup);
  Print_List_Text(list, "f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²"_cp, Mult_Dot_Markup, rec->f1w_d);
  if (detail >= 2) Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, f_u, beta_w);
  Print_List_Text(list, "\n");
}

void Strength_Line_2(const Weld_Connection_Rec* rec, FILE* list, int detail, double f_u) {
  Print_List_Text(list, "%sTragfähigkeit einer Schweißnaht (Bed.2):  "_cp, Line_Prefix);
  Print_List_Text(list, "f╬\\2w,d╬r = "_cp);
  if (rec->beta_Lw < 1.0) Print_List_Text(list, "╗╬\\Lw,1╬r%s"_cp, Mult_Dot_Markup);
  Print_List_Text(list, "0.9%sf╬\\u╬r / └╬\\M2╬r = %.2lf N/mm²"_cp, Mult_Dot_Markup, rec->f2w_d);
  if (detail >= 2) Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²"_cp, f_u);
  Print_List_Text(list, "\n");
}

// Whether the weld carries a force along its axis: a shear force parallel to it, or a force or
// stress along it. The simplified method given a resultant alone does not tell the direction:
// the long-joint factor is then taken as if the force ran along the weld (the safe side).
bool Force_Along_Weld(const Weld_Connection_Rec* rec, bool* direction_unknown) {
  *direction_unknown = false;
  // direction_unknown is set to true for a resultant even if that resultant is zero and the
  // function returns false, so it means something only together with a true result.
  const bool directional = (rec->options & Weld_Opt_Directional) != 0;
  switch (rec->load_kind) {
    case Weld_Load_Forces: return std::fabs(rec->V_p_Ed) > 0.001;
    case Weld_Load_Weld_Forces:
      if (directional) return std::fabs(rec->F_tau_p) > 0.001;
      *direction_unknown = true;
      return std::fabs(rec->F_w_Ed) > 0.001;
    case Weld_Load_Weld_Stresses:
      if (directional) return std::fabs(rec->tau_p) > 0.001;
      *direction_unknown = true;
      return std::fabs(rec->sigma_w_Ed) > 0.001;
    default: return false;
  }
}

// The long-joint factor β_Lw,1 of a lap joint's fillet weld longer than 150·a along the force
// (EN 1993-1-8 4.11), with its terms at detail ≥ 1; beta_Lw stays 1 otherwise.
void Long_Joint_Factor(Weld_Connection_Rec* rec, FILE* list, int detail) {
  // Set back on every call, because the same record is verified again for the second angle and may
  // hold a factor from the call before.
  rec->beta_Lw = 1.0;
  const Weld_Geometry_Rec& w = rec->geometry;
  if (!rec->lap_joint || !rec->verify || w.kind != Weld_Fillet) return;
  bool unknown = false;
  if (!Force_Along_Weld(rec, &unknown)) return;
  const double L_j = rec->l_eff;
  // Written as negated comparisons, so that a NaN in the throat or length also leaves the factor
  // at 1. With a = 4 mm the limit is 150 · 4 = 600 mm; a length of exactly 600 mm is not yet long.
  if (!(w.a > 0.001) || !(L_j > 150.0 * w.a)) return;
  rec->beta_Lw = Calc_Long_Lap_Weld_Factor(L_j, w.a);
  if (!list || detail < 1) return;
  const char* dot = Mult_Dot_Markup;
  Print_List_Text(list, "%slanger Anschluss:  L╬\\j╬r = l╬\\eff╬r = %.1lf mm > 150%sa = %.1lf mm  ê  "_cp, Line_Prefix, L_j,
                  dot, 150.0 * w.a);
  // By this formula a = 4 mm and a length of 1200 mm give 1.2 - 0.2 · 1200/600 = 0.8.
  Print_List_Text(list, "╗╬\\Lw,1╬r = 1.2 - 0.2%sL╬\\j╬r/(150%sa) = %.3lf ¾ 1.0"_cp, dot, dot, rec->beta_Lw);
  if (unknown) Print_List_Text(list, "  (Kraft längs der Naht angenommen)"_cp);
  Print_List_Text(list, "\n");
}

const char* Stress_Heading() { return "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"_cp; }

// Forms both strengths, then the stresses on the throat, then checks condition 1 and condition 2.
// Returns 1 if stresses cannot be determined or a strength is negative; an exceeded utilisation
// returns 0 and is recorded in U_max and state. beta_Lw must have been set before the call, as
// Verify_Weld_Throat does.
int Verify_Directional(Weld_Connection_Rec* rec, FILE* list, int detail, const char* index) {
  const char* S = Index_Letter_S;
  const char* P = Index_Letter_P;
  const Weld_Geometry_Rec& w = rec->geometry;
  // Has to come before gamma_M2 is read below, otherwise the strengths would use the factor from
  // before the update.
  if (rec->partial_factors && rec->partial_factors->genormt) Update_Partial_Factor_Rec_From_NA(rec->partial_factors);
  double f_u = 0.0, beta_w = 0.0;
  Get_Weld_Governing_Strength(&rec->plate_1, &rec->plate_2, &f_u, &beta_w);
  // Without partial factors γM2 is 0, both strengths become 0 and the checks end in
  // Zero_Resistance instead of a division by zero.
  const double gamma_M2 = rec->partial_factors ? rec->partial_factors->gamma_M2 : 0.0;
  // With f_u = 360, β_w = 0.8, γM2 = 1.25 and no long joint, f1w_d = 360/(0.8 · 1.25) = 360 N/mm²,
  // and f2w_d below is 0.9 · 360/1.25 = 259.2 N/mm².
  rec->f1w_d = gamma_M2 > 0.0 && beta_w > 0.0 ? rec->beta_Lw * f_u / (beta_w * gamma_M2) : 0.0;
  // A long lap weld carries less in both conditions (EN 1993-1-8 4.11(4) reduces the weld's resistance).
  rec->f2w_d = gamma_M2 > 0.0 ? rec->beta_Lw * 0.9 * f_u / gamma_M2 : 0.0;

  // Without a verification only the strengths are reported; the stresses and U_max are left alone.
  if (!rec->verify) {
    if (!list) return 0;
    if (detail >= 1) {
      if (detail >= 2) Print_List_Text(list, "%sBedingung 1:\n", Line_Prefix);
      Strength_Line_1(rec, list, detail, f_u, beta_w);
      if (detail >= 2) Print_List_Text(list, "%sBedingung 2:\n", Line_Prefix);
      Strength_Line_2(rec, list, detail, f_u);
    } else {
      Print_List_Text(list, "%sTragfähigkeiten einer Schweißnaht:"_cp, Line_Prefix);
      Print_List_Text(list, "  f╬\\1w,d╬r = %.2lf N/mm²"_cp, rec->f1w_d);
      Print_List_Text(list, ", f╬\\2w,d╬r = %.2lf N/mm²"_cp, rec->f2w_d);
      Print_List_Text(list, "\n");
    }
    return 0;
  }

  // The stresses on the throat.
  if (rec->load_kind != Weld_Load_Weld_Stresses) {
    // Internal forces have to be converted first, since the throat forces are read right below. If
    // that fails, the stresses are cleared so that no values of an earlier run remain, and U_max =
    // 1000 marks the failure.
    if (rec->load_kind == Weld_Load_Forces && Calc_Weld_Throat_Forces(rec, list, detail)) {
      rec->sigma_s = rec->tau_s = rec->tau_p = rec->sigma_1_w_Ed = 0.0;
      rec->U_max = 1000.0;
      return 1;
    }
    const double a = w.a;
    const bool forces = std::fabs(rec->F_sigma_s) > 0.001 || std::fabs(rec->F_tau_s) > 0.001 || std::fabs(rec->F_tau_p) > 0.001;
    // Forces on a throat of zero would mean infinite stress, so this is an error. A zero throat
    // without forces passes and yields zero stresses through per_a.
    if (a < 0.001 && forces) {
      if (list) {
        if (detail >= 2) Print_List_Text(list, Stress_Heading(), Line_Prefix);
        Print_List_Text(list, "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n"_cp, Line_Prefix,
                        Get_Failure_Mark());
      }
      rec->sigma_s = rec->tau_s = rec->tau_p = 0.0;
      rec->U_max = 1000.0;
      return 1;
    }
    // No throat and no force: no stress.
    const double per_a = a >= 0.001 ? 0.001 / a : 0.0;
    rec->tau_s = std::fabs(rec->F_tau_s) * per_a;
    rec->tau_p = std::fabs(rec->F_tau_p) * per_a;
    rec->sigma_s = (w.kind == Weld_Slot || w.kind == Weld_Plug) ? 0.0 : std::fabs(rec->F_sigma_s) * per_a;

    if (list && detail >= 2) {
      if (rec->load_kind == Weld_Load_Weld_Forces) {
        // 10 N/m is 0.01 kN/m, the smallest amount that still shows with the two decimals printed
        // here.
        const bool fs = std::fabs(rec->F_sigma_s) > 10.0, ts = std::fabs(rec->F_tau_s) > 10.0,
                   tp = std::fabs(rec->F_tau_p) > 10.0;
        if (fs || ts || tp) {
          Print_List_Text(list, "%sbezogene Nahtkräfte: "_cp, Line_Prefix);
          int n = 0;
          // Writes what belongs between two entries: nothing before the first, a comma before the
          // second, and a new line with prefix before the third. It has to be called once ahead of
          // each entry, as it also counts them.
          const auto separator = [&]() {
            if (n == 1) Print_List_Text(list, ", ");
            if (n == 2) Print_List_Text(list, ",\n%s", Line_Prefix);
            ++n;
          };
          if (fs) {
            separator();
            Print_List_Text(list, "F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(╠╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, S, S, rec->F_sigma_s * 0.001);
          }
          if (ts) {
            separator();
            Print_List_Text(list, "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, S, S, rec->F_tau_s * 0.001);
          }
          if (tp) {
            separator();
            Print_List_Text(list, "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp, P, P, rec->F_tau_p * 0.001);
          }
          Print_List_Text(list, "\n");
        }
      }
      Print_List_Text(list, Stress_Heading(), Line_Prefix);
      Print_List_Text(list, "%s", Line_Prefix);
      if (rec->sigma_s >= 0.001)
        Print_List_Text(list, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.2lf N/mm²,"_cp, S, S, rec->sigma_s);
      else
        Print_List_Text(list, "╠╬\\%s╬r = 0,"_cp, S);
      if (rec->tau_s >= 0.001)
        Print_List_Text(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²,"_cp, S, S, rec->tau_s);
      else
        Print_List_Text(list, " Í╬\\%s╬r = 0,"_cp, S);
      if (rec->tau_p >= 0.001)
        Print_List_Text(list, " Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²\n"_cp, P, P, rec->tau_p);
      else
        Print_List_Text(list, " Í╬\\%s╬r = 0\n"_cp, P);
    }
  }
  // Detail 1 gets one compact line in place of the derivation printed at detail 2. It stands
  // outside the branch above so that stresses given as input are listed too.
  if (list && detail == 1 && (rec->sigma_s > 0.001 || rec->tau_s > 0.001 || rec->tau_p > 0.001)) {
    Print_List_Text(list, "%sSpannungen auf der wirksamen Nahtfläche:  "_cp, Line_Prefix);
    const char* sep = "";
    if (rec->sigma_s > 0.001) {
      Print_List_Text(list, "╠╬\\%s╬r = %.2lf N/mm²"_cp, S, rec->sigma_s);
      sep = ", ";
    }
    if (rec->tau_s > 0.001) {
      Print_List_Text(list, "%sÍ╬\\%s╬r = %.2lf N/mm²"_cp, sep, S, rec->tau_s);
      sep = ", ";
    }
    if (rec->tau_p > 0.001) Print_List_Text(list, "%sÍ╬\\%s╬r = %.2lf N/mm²"_cp, sep, P, rec->tau_p);
    Print_List_Text(list, "\n");
  }

  int result = 0;
  // Condition 1.
  const double sigma = rec->sigma_s, tau_s = rec->tau_s, tau_p = rec->tau_p;
  // Shear counts three times under the root: σ⊥ = 100 and τ⊥ = 100 with τ∥ = 0 give √(10000 +
  // 30000) = 200 N/mm².
  rec->sigma_1_w_Ed = std::sqrt(sigma * sigma + 3.0 * (tau_s * tau_s + tau_p * tau_p));
  if (list && detail >= 2) {
    Print_List_Text(list, "%sBedingung 1:\n", Line_Prefix);
    Print_List_Text(list, "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf N/mm²\n"_cp, Line_Prefix, S,
                    Mult_Dot_Markup, S, P, rec->sigma_1_w_Ed);
  }
  if (list && detail >= 1) Strength_Line_1(rec, list, detail, f_u, beta_w);
  // A negative strength is remembered in result rather than returned at once, so that condition 2
  // is still evaluated and printed.
  if (rec->f1w_d < -0.001) {
    if (list) Print_List_Text(list, "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    result = 1;
  } else if (rec->f1w_d < 0.001) {
    Zero_Resistance(rec, list, "%sf╬\\1w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, rec->sigma_1_w_Ed);
  } else {
    Utilisation_Line(rec, list, "%s╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1"_cp,
                     rec->sigma_1_w_Ed, rec->f1w_d, 1.0, index);
  }

  // Condition 2, only with a normal stress.
  rec->sigma_2_w_Ed = std::fabs(sigma);
  // With no normal stress condition 2 is met trivially, so it is neither printed nor checked;
  // result still carries an error from condition 1.
  if (rec->sigma_2_w_Ed <= 0.001) return result;
  if (list && detail >= 2) {
    Print_List_Text(list, "%sBedingung 2:\n", Line_Prefix);
    Print_List_Text(list, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.2lf N/mm²\n"_cp, Line_Prefix, S, rec->sigma_2_w_Ed);
  }
  if (list && detail >= 1) Strength_Line_2(rec, list, detail, f_u);
  if (rec->f2w_d < -0.001) {
    if (list) Print_List_Text(list, "%s╬HFehler╬r: f╬\\2w,d╬r < 0 %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    return 1;
  }
  if (rec->f2w_d < 0.001) {
    Zero_Resistance(rec, list, "%sf╬\\2w,d╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, rec->sigma_2_w_Ed);
    return result;
  }
  // Uses the same U_max as condition 1, which therefore ends up with the less favourable of the
  // two.
  Utilisation_Line(rec, list, "%s╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²  ê  U╬\\%s╬r = %.3lf  %s  1"_cp,
                   rec->sigma_2_w_Ed, rec->f2w_d, 1.0, index);
  return result;
}

// Checks a plug weld by its area, with the resistance spread over the perimeter of the hole so
// that it compares with a design force per length. An error in the design force is held in result
// until the resistance has been printed. The options for the directional method have no influence
// here.
int Verify_Plug_Weld(Weld_Connection_Rec* rec, FILE* list, int detail, const char* index) {
  const Weld_Geometry_Rec& w = rec->geometry;
  int result = 0;
  if (rec->verify) {
    if (rec->load_kind == Weld_Load_Forces) {
      // A force that cannot be formed leaves the weld unverified rather than passed.
      if (Calc_Weld_Resultant_Force(rec, list, detail)) result = 1;
    } else if (rec->load_kind == Weld_Load_Weld_Stresses) {
      // N/mm² times mm is N/mm, and 1000 makes it N/m: 100 N/mm² on a = 5 mm gives 500000 N/m.
      rec->F_w_Ed_res = rec->sigma_w_Ed * w.a * 1000.0;
    } else {
      rec->F_w_Ed_res = rec->F_w_Ed;
    }
  }
  // The straight part of an elongated hole, with l its total length. It is held at 0 for round
  // holes, where l is zero or smaller than d.
  const double e = w.l - w.d > 0.0 ? w.l - w.d : 0.0;
  // Full circle plus rectangle. d = 20 and l = 50 give e = 30 and A_w = (15.71 + 30) · 20 = 914
  // mm², printed as 9.14 cm².
  rec->A_w = (w.d * 0.7853981633974483 + e) * w.d;
  // Has to run before F_w_Rd is formed, which reads f_vw_d. The list is passed on only from detail
  // 2; at detail 1 the strength is appended to the resistance line below.
  Calc_Weld_Conn_Shear_Strength(rec, list && detail >= 2 ? list : nullptr);
  const double perimeter = M_PI * w.d + 2.0 * e;
  // Continuing the example with f_vw_d = 200 N/mm²: the perimeter is 62.83 + 60 = 122.83 mm and
  // F_w_Rd = 914.16 · 200/122.83 · 1000, about 1488 kN/m. A vanishing perimeter gives a resistance
  // of 0.
  rec->F_w_Rd = perimeter > 0.001 ? rec->A_w * rec->f_vw_d / perimeter * 1000.0 : 0.0;
  if (list && detail >= 1) {
    Print_List_Text(list, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n"_cp, Line_Prefix,
                    Mult_Dot_Markup, Mult_Dot_Markup, rec->A_w * 0.01);
    Print_List_Text(list, "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = %.2lf kN/m"_cp,
                    Line_Prefix, Mult_Dot_Markup, Mult_Dot_Markup, Mult_Dot_Markup, rec->F_w_Rd * 0.001);
    if (detail == 1) Print_List_Text(list, ",  f╬\\vw,d╬r = %.2lf N/mm²"_cp, rec->f_vw_d);
    Print_List_Text(list, "\n");
  }
  if (rec->F_w_Rd < -0.001) result = 1;
  if (result) return 1;
  if (rec->verify && rec->F_w_Ed_res > 0.001) return Simplified_Check(rec, list, index);
  return 0;
}

// Prints the maximum and the verdict from U_max and state without changing either, so both must be
// final for the verdict when it is called.
void Print_Verdict(Weld_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec->verify || !rec->print_summary || !list) return;
  // The number is shown only if it is a real utilisation. This leaves out 0 when nothing was
  // loaded, the negative mark of an invalid input, and the marks from 999.999 upwards.
  if (detail >= 1 && rec->U_max > 0.001 && rec->U_max < 999.999) {
    Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s", Line_Prefix);
    if (detail >= 2)
      Print_List_Text(list, "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp);
    else
      Print_List_Text(list, "maximale Ausnutzung U╬\\max╬r"_cp);
    Print_List_Text(list, " = %.3lf  %s  1  %s\n", rec->U_max, Relation_Symbol_Le(rec->U_max, 1.0),
                    rec->U_max <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
  }
  Add_List_Paragraph_Space(0.3);
  // The state bits are needed besides U_max, because an error or a filler plate that is not
  // satisfied can leave U_max at 1 or below.
  const bool failed = rec->U_max < -0.001 || rec->U_max > 1.0 || (rec->state & (Weld_State_Not_Verified | Weld_State_Failed));
  Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix, failed ? Get_Not_Verified_Text() : Get_Verified_Text());
  Print_EC3_1_8_Condition_Note(list);
}

// The throat needed when a filler plate lies between the parts; 1 when the weld is too thin.
int Verify_Filler_Plate(Weld_Connection_Rec* rec, FILE* list, int detail) {
  const Weld_Geometry_Rec& w = rec->geometry;
  if (list) Print_List_Text(list, "%s╬HSchweißen mit Futterblechen\n"_cp, Line_Prefix);
  Indent indent(list != nullptr);
  double phi = w.theta * Deg;
  // Of two welds the one in the acute corner governs: 120° becomes 60°. A one-sided weld keeps its
  // own angle.
  if (rec->sides == 0 && w.theta > 90.0) phi = M_PI - phi;
  if (list && detail >= 2 && std::fabs(phi - M_PI / 2.0) > 0.001)
    Print_List_Text(list, "%sminimaler Neidungswinkel ┌ = %.0lf°\n"_cp, Line_Prefix, phi / Deg);
  double a_erf = w.a;
  if (rec->U_max >= 0.001) {
    // Scales the throat to full utilisation: a = 5 mm at U_max = 0.8 needs 4 mm. U_max must
    // therefore already cover all angles of the weld when this function runs.
    a_erf = w.a * rec->U_max;
    if (list && detail >= 2)
      Print_List_Text(list, "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  U╬\\max╬r = %.3lf\n"_cp,
                      Line_Prefix, Mult_Dot_Markup, a_erf, rec->U_max);
  } else if (list && detail >= 2) {
    Print_List_Text(list, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n"_cp, Line_Prefix, a_erf);
  }
  // The required throat is never taken below 3 mm; the limit of 2.999 keeps a value rounded just
  // under 3 from printing a pointless correction.
  if (a_erf < 2.999) {
    if (list && detail >= 2)
      Print_List_Text(list, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n"_cp, Line_Prefix, a_erf,
                      3.0, 3.0);
    a_erf = 3.0;
  }
  const double c = std::cos(phi / 2.0);
  // For 90° and a_erf = 4 mm the leg is 4/0.7071 = 5.66 mm. The substitute 1e12 avoids dividing by
  // zero near 180° and makes every usual filler plate count as thin.
  const double a_1 = c > 1e-12 ? a_erf / c : 1e12;
  if (list && detail >= 2)
    Print_List_Text(list, "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = %.1lf mm,  cos(┌/2) = %.3lf\n"_cp,
                    Line_Prefix, a_1, c);
  // A filler plate at least as thick as the leg takes separate welds on each side, so a_erf stays
  // as it is. The tolerance of 0.001 mm lets equal sizes count as thick.
  const bool thick = rec->t_p >= a_1 - 0.001;
  if (thick) {
    if (list && detail >= 1) {
      if (detail >= 2) {
        Print_List_Text(list, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp, Line_Prefix);
        Print_List_Text(list, "%s", Line_Prefix);
        Print_List_Text(list, "  ");
      } else {
        Print_List_Text(list, "%s", Line_Prefix);
      }
      Print_List_Text(list, "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = %.1lf mm.\n"_cp,
                      a_erf);
    }
  } else {
    if (list && detail >= 2)
      Print_List_Text(list, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n"_cp, Line_Prefix);
    // A thinner plate has to be bridged, so its thickness is added to the leg before going back to
    // the throat: t_p = 3 mm gives (5.66 + 3) · 0.7071 = 6.1 mm.
    a_erf = (a_1 + rec->t_p) * c;
    if (list && detail >= 1) {
      Print_List_Text(list, "%s", Line_Prefix);
      if (detail >= 2) Print_List_Text(list, "  ");
      Print_List_Text(list, "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = %.1lf mm\n"_cp,
                      Mult_Dot_Markup, a_erf);
    }
  }
  // Without a verification the required throat is only reported. At detail 0 this is its one line,
  // as the texts above start at detail 1.
  if (!rec->verify) {
    if (list && detail == 0)
      Print_List_Text(list, thick ? "%s2 x a╬\\erf╬r = %.1lf mm\n"_cp : "%sa╬\\erf╬r = %.1lf mm\n"_cp, Line_Prefix, a_erf);
    return 0;
  }
  // A missing throat gets the ratio 1000 and so fails without a division by zero. Up to 0.1 % too
  // little is accepted below; in the example 6.12/5 = 1.22 fails.
  const double ratio = w.a > 0.001 ? a_erf / w.a : 1000.0;
  const bool ok = ratio <= 1.0 || ratio < 1.001;
  if (list) {
    Print_List_Text(list, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm"_cp, Line_Prefix, w.a,
                    Relation_Symbol_Le(w.a, a_erf), a_erf);
    Print_List_Text(list, "  %s\n", ok ? Get_Ok_Mark() : Get_Not_Ok_Mark());
  }
  if (ok) return 0;
  // U_max keeps the utilisation of the weld itself, so the verdict depends on these bits to turn
  // negative.
  rec->state |= Weld_State_Not_Verified | Weld_State_Failed;
  return 1;
}

// Verifies the weld at each of its angles: θ alone, or θ and then 180° − θ (two welds).
template <typename Verify>
int Verify_At_Angles(Weld_Connection_Rec* rec, FILE* list, int detail, double first, double second, bool two,
                     Verify verify) {
  // A reference into the record, because verify takes no angle and reads geometry.theta itself.
  // The input value is put back after each run, so the caller finds its record unchanged.
  double& theta = rec->geometry.theta;
  const double saved = theta;
  int result = 0;
  if (!two) {
    theta = first;
    result = verify();
    theta = saved;
    return result;
  }
  // Both angles are run even if the first fails. The result is 1 if either does, and U_max keeps
  // the larger utilisation because nothing resets it between them.
  for (double angle : {first, second}) {
    if (list)
      Print_List_Text(list, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n"_cp, Line_Prefix, detail >= 2 ? "╬H"_cp : "", angle);
    theta = angle;
    if (verify()) result = 1;
    theta = saved;
  }
  return result;
}

}  // namespace

// Verifies a weld by its throat a at the current angle, with the method chosen in options. A
// result of 1 means that the check could not be made; an exceeded utilisation is found in U_max
// and state. It adds to both, so the caller has to reset them beforehand.
int Verify_Weld_Throat(Weld_Connection_Rec* rec, FILE* list, int detail, const char* index) {
  if (!rec) return 1;
  // Has to precede both methods, since the strengths in Verify_Directional are multiplied by
  // beta_Lw.
  Long_Joint_Factor(rec, list, detail);
  if (rec->options & Weld_Opt_Directional) return Verify_Directional(rec, list, detail, index);
  // The design force must exist before Simplified_Check compares it. If it cannot be formed, the
  // resistance is not calculated either.
  if (rec->verify && Calc_Weld_Resultant_Force(rec, list, detail)) {
    rec->U_max = 1000.0;
    return 1;
  }
  Calc_Weld_Conn_Resistance(rec, list, detail);
  if (!rec->verify) {
    if (list && detail == 0)
      Print_List_Text(list, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n"_cp, Line_Prefix,
                      rec->F_w_Rd * 0.001);
    return rec->F_w_Rd < -0.001 ? 1 : 0;
  }
  return Simplified_Check(rec, list, index);
}

// Decides whether the butt weld acts as welded through. If so, it is verified as a single weld
// with the plate thickness as throat; if not, by its own throat like a fillet weld.
int Verify_Butt_Weld(Weld_Connection_Rec* rec, FILE* list, int detail, const char* index) {
  if (!rec) return 1;
  Weld_Geometry_Rec& w = rec->geometry;
  const double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
  // In a butt joint (angle 0) the thinner plate limits the throat: 10 and 8 mm give 8 mm. At any
  // other angle plate 2 is the one connected, so its thickness counts.
  const double t = w.theta < 0.001 ? (t1 < t2 ? t1 : t2) : t2;
  if (!w.full_penetration) {
    // Two partial welds that each reach half the thickness meet in the middle: with t = 8 mm and
    // both sides, a = 4 mm counts as welded through.
    const double through_throat = rec->sides == 0 ? t / 2.0 : t;
    if (std::fabs(w.a - through_throat) > 0.001) return Verify_Weld_Throat(rec, list, detail, index);
    if (list && detail >= 2) Print_List_Text(list, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n"_cp, Line_Prefix, t);
  }
  const int sides_saved = rec->sides;
  const double a_saved = w.a;
  // The whole thickness is one weld, so sides and throat are replaced for the calculations below.
  // Both are input and must be restored on every way out, including the early return.
  rec->sides = 1;
  w.a = t;
  int result = 0;
  if (rec->options & Weld_Opt_Directional) {
    result = Verify_Weld_Throat(rec, list, detail, index);
  } else {
    if (rec->verify) {
      if (rec->load_kind == Weld_Load_Weld_Stresses) {
        // Stress times thickness gives N/mm, and 1000 makes it N/m, the unit of F_w_Rd in
        // Simplified_Check.
        rec->F_w_Ed_res = rec->sigma_w_Ed * 1000.0 * t;
      } else if (int failed = Calc_Weld_Resultant_Force(rec, list, detail)) {
        // Internal forces, or forces per length given for the weld: both form the design force.
        rec->U_max = 1000.0;
        rec->sides = sides_saved;
        w.a = a_saved;
        return failed;
      }
    }
    Calc_Weld_Conn_Resistance(rec, list, detail);
    if (rec->verify && rec->F_w_Ed_res > 0.001) result = Simplified_Check(rec, list, index);
  }
  rec->sides = sides_saved;
  w.a = a_saved;
  return result;
}

// Runs the complete verification: reset, input check, the check for the weld's kind, the filler
// plate and the verdict. The return value tells whether the verification could be carried out and
// the filler plate is satisfied; a utilisation above 1 alone returns 0, so callers must also look
// at U_max and state.
int Verify_Weld_Connection(Weld_Connection_Rec* rec, FILE* list, int detail, int popup, const char* index) {
  if (!rec) return 1;
  // The checks only add bits to state and only raise U_max, so results of an earlier run would
  // survive without this reset.
  rec->state = 0;
  rec->sigma_1_w_Ed = rec->sigma_2_w_Ed = rec->f1w_d = rec->f2w_d = 0.0;
  rec->F_w_Ed_res = rec->F_w_Rd = rec->f_vw_d = rec->A_w = rec->U_max = 0.0;
  rec->beta_Lw = 1.0;

  if (!rec->skip_input_check && Check_Weld_Connection_Input(rec, list, popup, detail > 1)) {
    rec->state |= Weld_State_Not_Verified;
    // A negative U_max marks a record without a valid utilisation. Print_Verdict reads it as not
    // verified and prints no maximum.
    rec->U_max = -1.0;
    Print_Verdict(rec, list, detail);
    return 1;
  }
  if (rec->options & Weld_Opt_No_Check) {
    Print_Verdict(rec, list, detail);
    return 0;
  }

  Weld_Geometry_Rec& w = rec->geometry;
  const bool headed = list && detail >= 2;
  int weld_result = 0;
  switch (w.kind) {
    case Weld_Fillet: {
      if (headed) Print_List_Text(list, "%s╬HTragfähigkeit einer Kehlnaht\n"_cp, Line_Prefix);
      Indent indent(headed);
      // At 90° both welds have the same angle, and near 0° there is no second corner, so one run
      // is enough. Otherwise 60° is verified at 60° and then at 120°.
      const bool two = rec->sides == 0 && w.theta >= 0.1 && std::fabs(w.theta - 90.0) > 0.001;
      // The lambda must read theta through rec at the time of the call, since Verify_At_Angles
      // changes it between the runs.
      weld_result = Verify_At_Angles(rec, list, detail, w.theta, 180.0 - w.theta, two,
                                     [&]() { return Verify_Weld_Throat(rec, list, detail, index); });
      break;
    }
    case Weld_Slot: {
      if (headed) Print_List_Text(list, "%s╬HTragfähigkeit einer Schlitznaht\n"_cp, Line_Prefix);
      Indent indent(headed);
      weld_result = Verify_Weld_Throat(rec, list, detail, index);
      break;
    }
    case Weld_Butt: {
      // Butt welds are verified at the supplementary angle: 60° becomes 120°. An angle near 0
      // marks a butt joint and stays as it is.
      const double angle = w.theta > 0.1 ? 180.0 - w.theta : w.theta;
      if (headed)
        Print_List_Text(list, "%s╬HTragfähigkeit einer %sdurchgeschweißten Stumpfnaht\n"_cp, Line_Prefix,
                        w.full_penetration ? "" : "nicht ");
      Indent indent(headed);
      // A weld welded through is a single weld, so two angles arise only with partial penetration
      // on both sides.
      const bool two = !w.full_penetration && rec->sides == 0 && w.theta > 0.1 && std::fabs(w.theta - 90.0) > 0.001;
      weld_result = Verify_At_Angles(rec, list, detail, angle, w.theta, two,
                                     [&]() { return Verify_Butt_Weld(rec, list, detail, index); });
      break;
    }
    case Weld_Plug: {
      if (headed) Print_List_Text(list, "%s╬HTragfähigkeit von Lochschweißungen\n"_cp, Line_Prefix);
      Indent indent(headed);
      weld_result = Verify_Plug_Weld(rec, list, detail, index);
      break;
    }
    default:
      break;
  }
  // Comes before the filler plate and the verdict, because both read these bits.
  if (weld_result) rec->state |= Weld_State_Not_Verified | Weld_State_Failed;

  int filler_result = 0;
  // The required throat is derived from U_max, so it is left out when the weld's check broke off
  // and U_max is no usable utilisation.
  if (w.kind == Weld_Fillet && rec->filler_plate && !(rec->state & Weld_State_Not_Verified)) filler_result = Verify_Filler_Plate(rec, list, detail);

  // Printed before U_max is set to -1 below, so the list can still show a maximum found at one
  // angle when the other could not be verified.
  Print_Verdict(rec, list, detail);
  if (weld_result) {
    rec->U_max = -1.0;
    return 1;
  }
  // Unlike an error in the weld's own check, a filler plate that is not satisfied leaves U_max
  // standing, as that utilisation remains valid.
  if (filler_result) return 1;
  return rec->U_max < -0.1 ? 1 : 0;
}
