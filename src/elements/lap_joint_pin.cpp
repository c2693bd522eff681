// Pin joints of the lap-joint verification: the eye-bar geometry of EN 1993-1-8 Table 3.9
// and the checks of 3.13 and Table 3.10 (shear, bearing, contact stress, bending, tension
// and their combinations).
#include "elements/element_services.h"
#include "elements/fastener_shear_bearing.h"
#include "elements/lap_joint_check_line.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"

#include <cmath>

namespace {

// Verifies a pin joint in which bar 1 carries the whole design force and bar 2 half of it.
// Verify_Pin_Geometry tests thickness, hole and edge distances by one of two options.
// Verify_Pin_Checks runs shear, bearing, bending and tension and then combines them; that order
// matters, because the resistances pass from one step to the next through the shared record.
// Failures are added as bits to result_flags, which nothing here resets, so a failure from an
// earlier step stays. Forces are held in N, lengths in mm and moments in N·m; the list shows kN
// and kNm.
constexpr double Pi = 3.14159265358979323846;

// The option bits mean "unchecked", so a bar counts as checked until its bit is set. Any number
// other than 1 is answered for bar 2.
bool Bar_Checked(const Bolted_Connection_Rec* rec, int bar) {
  return !(rec->options & (bar == 1 ? Lap_Plate_1_Unchecked : Lap_Plate_2_Unchecked));
}

const char* Mark(bool violated) { return violated ? Get_Not_Ok_Mark() : Get_Ok_Mark(); }

// Option A: thickness and hole given, the edge distances required. Answers true on a violation.
bool Option_A(const Lap_Run& run, int bar, double F, double t, double f_y, double gamma_M0) {
  const Bolted_Connection_Rec* rec = run.rec;
  const double d0 = rec->fastener.d0;
  // Share of both minimum distances that comes from the force; t and f_y must be above 0, which
  // Verify_Pin_Geometry ensures. With F = 100000 N, γ_M0 = 1.0, t = 20 mm and f_y = 235 N/mm² it
  // is 100000/9400 = 10.6 mm; a hole of 30 mm then gives a_min = 30.6 mm and c_min = 20.6 mm.
  const double base = F * gamma_M0 / (2.0 * t * f_y);
  const double a_min = base + 2.0 * d0 / 3.0;
  const double c_min = base + d0 / 3.0;
  // e1 and e2 run from the pin axis to the edge, while the limits apply to the clear material
  // beside the hole, so half the hole diameter comes off. For d0 = 30 mm, e1 = 50 mm leaves a = 35
  // mm.
  const double a = rec->e1 - 0.5 * d0;
  const double c = rec->e2 - 0.5 * d0;
  // A distance may fall short by up to 0.001 mm, so rounding in the input or the arithmetic does
  // not fail a bar that exactly meets its minimum.
  const bool a_bad = a + 0.001 < a_min;
  const bool c_bad = c + 0.001 < c_min;
  FILE* list = run.list;
  if (list) {
    const char* dot = Mult_Dot_Markup;
    // For bar 2 the caller has already halved F. The text therefore names F_Ed/2 and prints F as
    // it arrives; halving it here would count the share twice.
    if (run.detail >= 2) {
      if (bar == 1)
        Print_List_Text(list, "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r = %.2lf kN\n"_cp,
                        Line_Prefix, t, d0, F * 0.001);
      else
        Print_List_Text(list, "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                        Line_Prefix, t, d0, F * 0.001);
    }
    if (run.detail >= 1)
      Print_List_Text(list,
                      "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + 2/3%sd╬\\0╬r = %.1lf mm\n"_cp,
                      Line_Prefix, dot, dot, dot, dot, a_min);
    // The comparison and its mark are written at every detail, even 0; only the formula of the
    // minimum waits for detail 1.
    Print_List_Text(list, "%sa = e╬\\1╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm"_cp, Line_Prefix, dot, a,
                    Relation_Symbol_Le(a, a_min), a_min);
    Print_List_Text(list, "  %s\n", Mark(a_bad));
    if (run.detail >= 1)
      Print_List_Text(list,
                      "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n"_cp,
                      Line_Prefix, dot, dot, dot, c_min);
    Print_List_Text(list, "%sc = e╬\\2╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm"_cp, Line_Prefix, dot, c,
                    Relation_Symbol_Le(c, c_min), c_min);
    Print_List_Text(list, "  %s\n", Mark(c_bad));
  }
  return a_bad || c_bad;
}

// One minimum distance of option B: passes only 0.01 mm above the minimum; a value within
// 0.01 mm of it is shown as the minimum and fails.
bool Option_B_Distance(const Lap_Run& run, const char* format, double value, double minimum) {
  const bool bad = value < minimum + 0.01;
  if (std::fabs(value - minimum) < 0.01) value = minimum;
  if (run.list) {
    // Every format handed in must take, in this order, the prefix, the value, the relation symbol
    // and the minimum. The call cannot check this, since the format is no literal here.
    Print_List_Text(run.list, format, Line_Prefix, value, Relation_Symbol_Le(value, minimum), minimum);
    Print_List_Text(run.list, "  %s\n", Mark(bad));
  }
  return bad;
}

// Option B: the geometry given, the thickness, the hole and the distances checked.
bool Option_B(const Lap_Run& run, int bar, double F, double t, double f_y, double gamma_M0, bool distances) {
  const Bolted_Connection_Rec* rec = run.rec;
  const double d0 = rec->fastener.d0;
  // Takes the root of the force, so F must not be negative; the caller passes the magnitude. For F
  // = 100000 N, γ_M0 = 1.0 and f_y = 235 N/mm² the root is 20.6 mm and t_min = 14.4 mm.
  const double t_min = 0.7 * std::sqrt(F * gamma_M0 / f_y);
  // Bar 2 counts with twice its thickness, as the printed formula 2.5·2·t shows: 15 mm allows a
  // hole of 37.5 mm in bar 1 and of 75 mm in bar 2.
  const double d0_max = bar == 1 ? 2.5 * t : 5.0 * t;
  const bool t_bad = t + 0.001 < t_min;
  const bool d_bad = d0 > d0_max + 0.001;
  bool bad = t_bad || d_bad;
  FILE* list = run.list;
  const char* dot = Mult_Dot_Markup;
  if (list) {
    if (run.detail >= 2)
      Print_List_Text(list, bar == 1 ? "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n"_cp
                                     : "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                      Line_Prefix, F * 0.001);
    if (run.detail >= 1)
      Print_List_Text(list, "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n"_cp,
                      Line_Prefix, dot, dot, t_min);
    Print_List_Text(list, "%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm"_cp, Line_Prefix, t, Relation_Symbol_Le(t, t_min), t_min);
    Print_List_Text(list, "  %s\n", Mark(t_bad));
    if (run.detail >= 1) {
      if (bar == 1)
        Print_List_Text(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n"_cp, Line_Prefix, dot, d0_max);
      else
        Print_List_Text(list, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%s2%st = %.1lf mm\n"_cp, Line_Prefix, dot, dot,
                        d0_max);
    }
    Print_List_Text(list, "%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm"_cp, Line_Prefix, d0,
                    Relation_Symbol_Le(d0, d0_max), d0_max);
    Print_List_Text(list, "  %s\n", Mark(d_bad));
  }
  // The distances depend only on d0, e1 and e2, which both bars share in the record. When bar 1
  // has already been tested, a second test could only repeat its result, so bar 2 ends with its
  // thickness and hole.
  if (!distances) {
    if (list) Print_List_Text(list, "%sKontrolle der Abstände s. Augenstab 1\n"_cp, Line_Prefix);
    return bad;
  }
  // For d0 = 30 mm these are 48, 22.5, 9 and 37.5 mm. The limits on c and e2 state the same
  // condition, since c = e2 − d0/2 and 0.75·d0 + 0.5·d0 = 1.25·d0; a change to one needs the same
  // change in the other.
  const double min_e1 = 1.6 * d0, min_c = 0.75 * d0, min_diff = 0.3 * d0, min_e2 = 1.25 * d0;
  if (list && run.detail >= 1) {
    Print_List_Text(list, "%sMinimale Abstände:\n"_cp, Line_Prefix);
    Print_List_Text(list, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, "_cp, Line_Prefix, dot, min_e1);
    Print_List_Text(list, "min c = 0.75%sd╬\\0╬r = %.1lf mm, "_cp, dot, min_c);
    Print_List_Text(list, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, "_cp, Line_Prefix, dot, min_diff);
    Print_List_Text(list, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n"_cp, dot, dot, min_e2);
  }
  // The results are joined with |= and not with ||, which would skip the remaining calls after the
  // first violation and leave their lines out of the list.
  bad |= Option_B_Distance(run, "%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm"_cp, rec->e1, min_e1);
  bad |= Option_B_Distance(run, "%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm"_cp, rec->e2 - d0 / 2.0, min_c);
  bad |= Option_B_Distance(run, "%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm"_cp, rec->e1 - rec->e2,
                           min_diff);
  bad |= Option_B_Distance(run, "%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm"_cp, rec->e2, min_e2);
  return bad;
}

// This is the one text with a slot for "/2", because the share of the force in shear depends on
// whether the pin is a bolt. The bearing texts have a fixed share per bar and carry the "/2" in
// their wording.
const Lap_Check_Texts Pin_Shear_Texts = {
    "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp, "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = F╬\\Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp,
    true, 0.001};
// Indexed by bar − 1. The wording of each entry must match the factor k that Bearing uses for that
// bar: 1 for the first, 0.5 for the second.
const Lap_Check_Texts Pin_Bearing_Texts[2] = {
    {"%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp, "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
     "%sF╬\\b,Ed╬r = F╬\\Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp,
     false, 0.001},
    {"%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp, "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
     "%sF╬\\b,Ed╬r = F╬\\Ed╬r/2 = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
     "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp, false, 0.001}};
const Lap_Check_Texts Pin_Bearing_SLS_Texts[2] = {
    {"%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n"_cp, "%sF╬\\b,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
     "%sF╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
     "%sF╬\\b,Rd,ser╬r = %.2lf kN\n"_cp, false, 0.001},
    {"%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n"_cp, "%sF╬\\b,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
     "%sF╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2 = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
     "%sF╬\\b,Rd,ser╬r = %.2lf kN\n"_cp, false, 0.001}};
// Stresses are held and printed in N/mm², hence the scale 1.0; the 0.001 of the other texts would
// shrink them a thousandfold.
const Lap_Check_Texts Contact_Texts = {
    "%s╬HFehler╬r: f╬\\h,Rd╬r < 0 %s\n"_cp, "%sf╬\\h,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%s╠╬\\h,Ed╬r = %.1lf N/mm²  %s  f╬\\h,Rd╬r = %.2lf N/mm²  ê  U = %.3lf  %s  1"_cp,
    "%sf╬\\h,Rd╬r = %.2lf N/mm²\n"_cp, false, 1.0};
const Lap_Check_Texts Bending_Texts = {
    "%s╬HFehler╬r: M╬\\Rd╬r < 0 %s\n"_cp, "%sM╬\\Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sM╬\\Ed╬r = %.2lf kNm  %s  M╬\\Rd╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp, "%sM╬\\Rd╬r = %.3lf kNm\n"_cp, false,
    0.001};
const Lap_Check_Texts Bending_SLS_Texts = {
    "%s╬HFehler╬r: M╬\\Rd,ser╬r < 0 %s\n"_cp, "%sM╬\\Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sM╬\\Ed,ser╬r = %.2lf kNm  %s  M╬\\Rd,ser╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp,
    "%sM╬\\Rd,ser╬r = %.3lf kNm\n"_cp, false, 0.001};
const Lap_Check_Texts Pin_Tension_Texts = {
    "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp, "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\t,Ed╬r = %.2lf kN  %s  F╬\\t,Rd╬r = %.3lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\t,Rd╬r = %.3lf kN\n"_cp, false,
    0.001};


void Bearing(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  const bool both = Bar_Checked(rec, 1) && Bar_Checked(rec, 2);
  run.Begin_Group(Lap_Group_Pin_Bearing);
  for (int bar = 1; bar <= 2; ++bar) {
    if (!Bar_Checked(rec, bar)) continue;
    if (both && run.list)
      Print_List_Text(run.list, bar == 1 ? "%s╬_Augenstab 1 und Bolzen\n"_cp : "%s╬_Augenstab 2 und Bolzen╬r\n"_cp,
                      Line_Prefix);
    // Must agree with the texts above: with F_v_Ed = 100 kN, bar 1 is checked for 100 kN and bar 2
    // for 50 kN.
    const double k = bar == 1 ? 1.0 : 0.5;
    int failed = 0;
    // The calculation is a statement of its own because it writes the resistance that the next
    // line reads. Nested in the argument list of Check it might run after that read, as C++ leaves
    // the order of arguments open.
    int s = Calc_Bolt_Bearing_Resistance(rec, run.list, run.detail, bar);
    failed |= run.Check(s, rec->F_v_Ed, bar == 1 ? rec->F_b_Rd_1 : rec->F_b_Rd_2, k, Pin_Bearing_Texts[bar - 1], 0);
    // Only a replaceable pin gets the serviceability bearing check and, when forces are known, the
    // contact stress check. EN 1993-1-8 3.13 asks for both so that the pin can still be taken out.
    if (rec->fastener.replaceable) {
      s = Calc_Pin_Bearing_Resistance_SLS(rec, run.list, run.detail, bar);
      failed |= run.Check(s, rec->F_v_Ed_ser, bar == 1 ? rec->F_b_Rd_ser_1 : rec->F_b_Rd_ser_2, k,
                          Pin_Bearing_SLS_Texts[bar - 1], 0);
      if (run.forces) {
        const int stress = Calc_Pin_Contact_Stress(rec, run.list, run.detail, bar);
        const double sigma = bar == 1 ? rec->sigma_h_Ed_1 : rec->sigma_h_Ed_2;
        const int limit = Calc_Pin_Bearing_Stress_Limit(rec, run.list, run.detail, bar);
        // An undeterminable stress comes back as −1 together with the result 1. Either sign ends
        // in the error line, U_max = −1 and a failure, without calling Check, so no utilisation is
        // formed from a meaningless stress.
        if (stress || sigma < -0.001) {
          if (run.list)
            Print_List_Text(run.list, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n"_cp, Line_Prefix, Get_Failure_Mark());
          rec->U_max = -1.0;
          failed = 1;
        } else {
          failed |= run.Check(limit, sigma, bar == 1 ? rec->f_h_Rd_1 : rec->f_h_Rd_2, 1.0, Contact_Texts, 0);
        }
      }
    }
    // The checks above pass 0 as their bits, so the flags are set here, once per bar, from the
    // collected results.
    if (failed) rec->result_flags |= Lap_Failed | Lap_Failed_Bearing;
  }
  run.End_Group();
}

void Bending(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  const Fastener_Rec& f = rec->fastener;
  FILE* list = run.list;
  const int detail = run.detail;
  const char* dot = Mult_Dot_Markup;
  const char* colon = detail >= 2 ? ": " : "";
  const bool given = rec->options & Lap_Pin_Moment_Given;
  const bool bolt = rec->options & Lap_Pin_Is_Bolt;
  const bool class_10_9 = bolt && f.effective_class == Bolt_Class_10_9;
  const double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
  // Lever arm of the pin as a beam, with bar 1 in the middle, bar 2 on both sides and the gap Δt
  // between them. For t1 = 20, Δt = 2 and t2 = 10 mm it is (20 + 8 + 20)/8 = 6 mm.
  const double lever = (t1 + 4.0 * rec->delta_t + 2.0 * t2) / 8.0;
  run.Begin_Group(Lap_Group_Pin_Bending);
  // The moment is derived only when forces are known, none was given and the lever arm is not
  // practically 0; otherwise M_Ed keeps the value already in the record.
  if (run.forces && !given && lever > 0.001) {
    // N times mm gives N·mm, and 0.001 turns that into the N·m of the record: 100000 N at 6 mm are
    // 600 N·m, printed as 0.60 kNm.
    rec->M_Ed = rec->F_v_Ed * lever * 0.001;
    if (list && detail >= 1) {
      Print_List_Text(list, "%sBiegemoment%s M╬\\Ed╬r = F╬\\Ed╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm"_cp, Line_Prefix,
                      colon, dot, dot, dot, rec->M_Ed * 0.001);
      if (detail >= 2)
        Print_List_Text(list, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm"_cp, t1, t2, rec->delta_t);
      Print_List_Text(list, "\n");
    }
  }
  const double d = f.pin_d;
  const double W_el = Pi * d * d * d / 32.0;
  // The factor 16/(3π), about 1.70, turns πd³/32 into d³/6, the plastic modulus of a full circle.
  // For d = 30 mm, W_el is 2651 mm³ and W_pl 4500 mm³.
  const double W_pl = W_el * 16.0 / (3.0 * Pi);
  const double f_yp = f.material.f_y;
  const double gamma_M0 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M0);
  // A partial factor of 0 or less, or one that is not a number, makes the resistance invalid. M_Rd
  // is then set to 0 rather than divided by it, and the status tells Check.
  int status = gamma_M0 > 0.0 ? 0 : 1;
  const char* formula;
  // A pin proper uses 1.5 times the elastic modulus, a 10.9 bolt 0.9 times the elastic one, and
  // other bolts 0.9 times the plastic one. A pin of 30 mm with f_yp = 235 N/mm² and γ_M0 = 1.0
  // reaches 1.5·235·2651 N·mm, about 934 N·m. Each formula text must keep the same four slots,
  // since one print call below serves them all.
  if (!bolt) {
    rec->M_Rd = status ? 0.0 : 1.5 * f_yp * W_el / gamma_M0 * 0.001;
    formula = "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp;
  } else if (class_10_9) {
    rec->M_Rd = status ? 0.0 : 0.9 * f_yp * W_el / gamma_M0 * 0.001;
    formula = "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp;
  } else {
    rec->M_Rd = status ? 0.0 : 0.9 * f_yp * W_pl / gamma_M0 * 0.001;
    formula = "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / └╬\\M0╬r"_cp;
  }
  if (list) {
    if (detail >= 2) {
      if (class_10_9)
        Print_List_Text(list,
                        "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem elastischen Widerstandsmoment berechnet.\n"_cp,
                        Line_Prefix);
      Print_List_Text(list, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·"_cp, Line_Prefix,
                      bolt ? "der Schraube" : "des Bolzens", ": ", dot, W_el * 0.001);
      if (bolt && !class_10_9)
        Print_List_Text(list, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·\n"_cp, dot, dot, W_pl * 0.001);
      else
        Print_List_Text(list, "\n");
    }
    if (detail >= 1) {
      Print_List_Text(list, formula, Line_Prefix, colon, dot, dot);
      Print_List_Text(list, " = %.3lf kNm", rec->M_Rd * 0.001);
      if (detail >= 2) Print_List_Text(list, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, f_yp);
      Print_List_Text(list, "\n");
    }
  }
  // A negative resistance, for example from a negative yield strength, counts as invalid just like
  // a missing partial factor.
  int failed = run.Check(status | (rec->M_Rd < -0.001 ? 1 : 0), rec->M_Ed, rec->M_Rd, 1.0, Bending_Texts, 0);
  // The serviceability moment comes from F_v_Ed_ser and the same lever arm, so this check is left
  // out when the moment was given directly.
  if (f.replaceable && !given) {
    if (run.forces && lever > 0.001) {
      rec->M_Ed_ser = rec->F_v_Ed_ser * lever * 0.001;
      if (list && detail >= 1)
        Print_List_Text(list, "%sBiegemoment im GZG%s M╬\\Ed,ser╬r = F╬\\Ed,ser╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm\n"_cp,
                        Line_Prefix, colon, dot, dot, dot, rec->M_Ed_ser * 0.001);
    }
    const double gamma = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M6_ser);
    const int ser_status = gamma > 0.0 ? 0 : 1;
    // Always elastic, also for bolts that used the plastic modulus above. The 30 mm pin with f_yp
    // = 235 N/mm² and γ_M6,ser = 1.0 gives 0.8·235·2651 N·mm, about 498 N·m.
    rec->M_Rd_ser = ser_status ? 0.0 : 0.8 * f_yp * W_el / gamma * 0.001;
    if (list) {
      if (detail >= 2)
        Print_List_Text(list, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n"_cp, Line_Prefix, ": ", dot,
                        W_el * 0.001);
      if (detail >= 1) {
        Print_List_Text(list, "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = %.3lf kNm"_cp,
                        Line_Prefix, colon, dot, dot, rec->M_Rd_ser * 0.001);
        if (detail >= 2) Print_List_Text(list, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, f_yp);
        Print_List_Text(list, "\n");
      }
    }
    failed |= run.Check(ser_status | (rec->M_Rd_ser < -0.001 ? 1 : 0), rec->M_Ed_ser, rec->M_Rd_ser, 1.0,
                        Bending_SLS_Texts, 0);
  }
  if (failed) rec->result_flags |= Lap_Failed | Lap_Failed_Pin_Bending;
  run.End_Group();
}

}  // namespace

void Verify_Pin_Geometry(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  const int option = rec->eye_bar_geometry;
  // Element 0 is a filler, so that the bar numbers 1 and 2 can index the array directly.
  const bool checked[3] = {false, Bar_Checked(rec, 1), Bar_Checked(rec, 2)};
  if (!run.forces || (option != 1 && option != 2) || !(checked[1] || checked[2])) return;
  const bool both = checked[1] && checked[2];
  FILE* list = run.list;
  const double gamma_M0 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M0);
  if (list) Print_List_Text(list, "%s╬HGeometrische Anforderungen\n"_cp, Line_Prefix);
  for (int bar = 1; bar <= 2; ++bar) {
    if (!checked[bar]) continue;
    if (list && (run.detail >= 2 || both)) {
      if (bar == 1) {
        Print_List_Text(list, "%s╬_Augenstab 1\n"_cp, Line_Prefix);
      } else {
        Print_List_Text(list, "%s╬_Augenstab 2╬r"_cp, Line_Prefix);
        // At detail 1 the options do not print the force, so the heading has to say that bar 2 is
        // checked for half of it.
        if (run.detail == 1) Print_List_Text(list, "  ╬S(mit F╬\\Ed╬r╬S/2)"_cp);
        Print_List_Text(list, "\n");
      }
    }
    if (run.detail >= 2) run.Indent(0.3);
    const Plate_Rec& p = bar == 1 ? rec->plate_1 : rec->plate_2;
    // The geometry rules take the magnitude of the force.
    const double F = std::fabs(bar == 1 ? rec->F_v_Ed : rec->F_v_Ed / 2.0);
    bool bad;
    // Written as "not greater than 0" so that a value that is not a number is caught too. It keeps
    // the divisions and the root in the options valid; the bar fails without any comparison line.
    if (!(p.t > 0.0) || !(p.material.f_y > 0.0) || !(gamma_M0 > 0.0))
      bad = true;  // nothing to compare a geometry with
    else if (option == 1)
      bad = Option_A(run, bar, F, p.t, p.material.f_y, gamma_M0);
    else
      bad = Option_B(run, bar, F, p.t, p.material.f_y, gamma_M0, bar == 1 || !checked[1]);
    if (bad) rec->result_flags |= Lap_Failed | Lap_Failed_Geometry;
    if (run.detail >= 2) run.Indent(-0.3);
  }
}

void Verify_Pin_Checks(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  FILE* list = run.list;
  const bool bolt = rec->options & Lap_Pin_Is_Bolt;
  // A pin proper is cut in two planes and each takes half the force; a bolt used as pin is checked
  // for the whole force.
  const double k = bolt ? 1.0 : 0.5;
  if (!(rec->options & Lap_Pin_No_Shear)) {
    run.Begin_Group(Lap_Group_Pin_Shear);
    const int s = Calc_Bolt_Shear_Resistance(rec, list, run.detail);
    run.Check(s, rec->F_v_Ed, rec->F_v_Rd, k, Pin_Shear_Texts, Lap_Failed | Lap_Failed_Shear);
    run.End_Group();
  }
  // With both bars unchecked the group is skipped as a whole, so no empty heading appears.
  if (!(rec->options & Lap_Pin_No_Bearing) && (Bar_Checked(rec, 1) || Bar_Checked(rec, 2))) Bearing(run);
  Bending(run);
  // Forces are in N, so a tension of up to 0.1 N, or a negative one, counts as no tension.
  if (rec->F_t_Ed > 0.1) {
    run.Begin_Group(Lap_Group_Pin_Tension);
    const int s = Calc_Bolt_Tension_Resistance(rec, list, run.detail);
    run.Check(s, rec->F_t_Ed, rec->F_t_Rd, 1.0, Pin_Tension_Texts, Lap_Failed | Lap_Failed_Pin_Bending);
    run.End_Group();
  }
  // Both resistances must already be in the record, and the lower limit keeps the divisions below
  // away from 0. A check that ended with resistance 0 thus drops the combination.
  if (run.forces && rec->F_v_Rd > 0.001 && rec->M_Rd > 0.001) {
    // Squared, the shares lose their sign, so the direction of force and moment does not matter.
    // With k = 0.5 and F_v_Ed equal to F_v_Rd, v is 0.5; with m = 0.6 the sum is 0.25 + 0.36 =
    // 0.61.
    const double v = k * rec->F_v_Ed / rec->F_v_Rd;
    const double m = rec->M_Ed / rec->M_Rd;
    double U = v * v + m * m;
    // Stored before the tolerance is applied, so the record can differ slightly from the value
    // printed below.
    rec->U_shear_bending = U;
    run.Begin_Group(Lap_Group_Pin_Shear_Bending);
    if (U < -0.001) {
      if (list) Print_List_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, Line_Prefix, Get_Failure_Mark());
      rec->U_max = -1.0;
      rec->result_flags |= Lap_Failed;
    } else {
      // Mark, relation, flag and U_max all follow from the tolerated value, which keeps them
      // consistent with each other.
      U = Tolerated_Utilisation(U);
      const bool failed = U > 1.0;
      if (list) {
        Print_List_Text(list, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²"_cp, Line_Prefix);
        Print_List_Text(list, " = %.3lf  %s  1", U, Get_Utilisation_Relation(U));
        Print_List_Text(list, "  %s\n", Get_Utilisation_Mark(U));
      }
      if (failed) rec->result_flags |= Lap_Failed;
      run.Raise_U_Max(U);
    }
    run.End_Group();
  }
  if (run.forces && rec->F_v_Rd > 0.001 && rec->F_t_Rd > 0.001) {
    double U = rec->F_v_Ed / rec->F_v_Rd + rec->F_t_Ed / (1.4 * rec->F_t_Rd);
    // An excess of less than 1 % is accepted: 1.005 becomes 1.0, and unlike the shear and bending
    // value it is stored in that form.
    if (U > 1.0 && U < 1.01) U = 1.0;
    rec->U_shear_tension = U;
    const bool failed = U > 1.0 || U < -0.1;
    run.Begin_Group(Lap_Group_Pin_Shear_Tension);
    if (list) {
      Print_List_Text(list, "%s", Line_Prefix);
      Print_List_Text(list, "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)"_cp, Mult_Dot_Markup);
      Print_List_Text(list, " = %.3lf  %s  1  %s\n", U, Relation_Symbol_Le(U, 1.0),
                      failed ? Get_Not_Ok_Mark() : Get_Ok_Mark());
    }
    if (U > 1.0) rec->result_flags |= Lap_Failed;
    run.Raise_U_Max(U);
    run.End_Group();
  }
}
