// The lap-joint verification: the check-line procedure, the shear categories A, B, C
// (EN 1993-1-8 Table 3.2), the M12 rule (3.6.1(5)), the resin bearing of injection bolts
// (3.6.2, Table 3.5), the tension categories D, E, shear with tension (Table 3.4), block
// tearing (3.10.2), angles (3.10.3), blind holes and the closing summary.
#include "elements/lap_joint_verification.h"

#include "elements/element_checks.h"
#include "elements/element_services.h"
#include "elements/fastener_shear_bearing.h"
#include "elements/lap_joint_check_line.h"
#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// ---- shared steps --------------------------------------------------------------------------------

void Lap_Run::Indent(double delta) const {
  if (list) Set_List_Left_Indent(Get_List_Left_Indent() + delta);
}

void Lap_Run::Begin_Check(const char* name, const char* suffix) const {
  if (!list) return;
  if (detail >= 1) {
    Print_List_Text(list, "%s╬_%s%s\n"_cp, Line_Prefix, name, suffix ? suffix : "");
    if (detail >= 2) Indent(0.3);
  } else {
    Print_List_Text(list, "%s%s: ", Line_Prefix, name);
  }
}

void Lap_Run::End_Check() const {
  if (detail >= 2) Indent(-0.3);
}

namespace {

struct Lap_Check_Group_Rec {
  const char* heading;  // "%s╬H…\n": prefix
  int heading_detail;   // the heading is printed from this detail on
};

// The shear and tension categories show their heading in the full list only; the checks of a
// pin are always named by their group.
constexpr Lap_Check_Group_Rec Lap_Check_Groups[] = {
    {"%s╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"_cp, 2},
    {"%s╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"_cp, 2},
    {"%s╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"_cp, 2},
    {"%s╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"_cp, 2},
    {"%s╬HZugverbindung Kategorie E:  Vorgespannt\n"_cp, 2},
    {"%s╬HLochleibung\n"_cp, 0},
    {"%s╬HBiegung\n"_cp, 0},
    {"%s╬HAbscheren\n"_cp, 0},
    {"%s╬HZug\n"_cp, 0},
    {"%s╬HKombination von Abscheren und Biegung\n"_cp, 0},
    {"%s╬HKombination von Abscheren und Zug\n"_cp, 0},
};
static_assert(std::size(Lap_Check_Groups) == Lap_Group_Pin_Shear_Tension + 1);

}  // namespace

void Lap_Run::Begin_Group(Lap_Check_Group group) const {
  if (group < 0 || group > Lap_Group_Pin_Shear_Tension) return;
  const Lap_Check_Group_Rec& g = Lap_Check_Groups[group];
  if (list && detail >= g.heading_detail) Print_List_Text(list, g.heading, Line_Prefix);
  if (detail >= 2) Indent(0.3);
}

void Lap_Run::End_Group() const {
  if (detail >= 2) Indent(-0.3);
}

void Lap_Run::Raise_U_Max(double U) const {
  if (rec->U_max > -0.1 && U > rec->U_max) rec->U_max = U;
}

int Lap_Run::Check(int status, double E, double R, double k, const Lap_Check_Texts& t, int bits) const {
  const bool printing = list != nullptr;
  if (!forces) {
    if (status > 0) rec->result_flags |= bits;
    if (printing && detail == 0) Print_List_Text(list, t.alone, Line_Prefix, R * t.scale);
    return status > 0 ? 1 : 0;
  }
  if (status > 0) {
    if (printing) Print_List_Text(list, t.error, Line_Prefix, Get_Failure_Mark());
    rec->U_max = -1.0;
    rec->result_flags |= bits;
    return 1;
  }
  const double design = k * E;
  double U = 0.0;
  const int outcome = Calc_Check_Utilisation(design, R, &U);
  if (!(R >= 0.001)) {
    if (printing) Print_List_Text(list, t.zero, Line_Prefix, Get_Warning_Mark());
    // No resistance against a force that must be carried: not determinable, never passed.
    if (outcome == Check_Failed) {
      rec->result_flags |= bits;
      Raise_U_Max(U);
      return 1;
    }
    return 0;
  }
  const bool failed = outcome == Check_Failed;
  if (printing) {
    const char* half = k < 0.75 ? "/2" : "";
    if (t.half_slot)
      Print_List_Text(list, t.line, Line_Prefix, half, design * t.scale, Relation_Symbol_Le(design, R), R * t.scale, U,
                      Relation_Symbol_Le(U, 1.0));
    else
      Print_List_Text(list, t.line, Line_Prefix, design * t.scale, Relation_Symbol_Le(design, R), R * t.scale, U,
                      Relation_Symbol_Le(U, 1.0));
    Print_List_Text(list, "  %s\n", failed ? Get_Not_Ok_Mark() : Get_Ok_Mark());
  }
  if (failed) rec->result_flags |= bits;
  Raise_U_Max(U);
  return failed ? 1 : 0;
}

namespace {

constexpr int Bits_Shear = Lap_Failed | Lap_Failed_Shear;
constexpr int Bits_Bearing = Lap_Failed | Lap_Failed_Bearing;
constexpr int Bits_Tension = Lap_Failed | Lap_Failed_Tension;

const Lap_Check_Texts Shear_Texts = {
    "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp, "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp, true,
    0.001};
const Lap_Check_Texts Bearing_1_Texts = {
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp, "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp, false,
    0.001};
const Lap_Check_Texts Bearing_2_Texts = {
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp, "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp, true,
    0.001};
const Lap_Check_Texts Slip_SLS_Texts = {
    "%s╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 %s\n"_cp, "%sF╬\\s,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed,ser╬r = %.1lf kN  %s  F╬\\s,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%sF╬\\s,Rd,ser╬r = %.2lf kN\n"_cp, false, 0.001};
const Lap_Check_Texts Slip_Texts = {
    "%s╬HFehler╬r: F╬\\s,Rd╬r < 0 %s\n"_cp, "%sF╬\\s,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\s,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\s,Rd╬r = %.2lf kN\n"_cp, false,
    0.001};
const Lap_Check_Texts Net_Texts = {
    "%s╬HFehler╬r: N╬\\net,Rd╬r < 0 %s\n"_cp, "%sN╬\\net,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%s▓F╬\\v,Ed╬r = %.1lf kN  %s  N╬\\net,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sN╬\\net,Rd╬r = %.2lf kN\n"_cp,
    false, 0.001};
const Lap_Check_Texts Resin_Texts = {
    "%s╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 %s\n"_cp, "%sF╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd,resin╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%sF╬\\b,Rd,resin╬r = %.2lf kN\n"_cp, false, 0.001};
const Lap_Check_Texts Tension_Texts = {
    "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp, "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sF╬\\t,Rd╬r = %.2lf kN\n"_cp, false,
    0.001};
const Lap_Check_Texts Punching_Texts = {
    "%s╬HFehler╬r: B╬\\p,Rd╬r < 0 %s\n"_cp, "%sB╬\\p,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  B╬\\p,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sB╬\\p,Rd╬r = %.2lf kN\n"_cp, false,
    0.001};
const Lap_Check_Texts Block_Texts = {
    "%s╬HFehler╬r: V╬\\eff,Rd╬r < 0 %s\n"_cp, "%sV╬\\eff,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sV╬\\eff,Ed╬r = %.1lf kN  %s  V╬\\eff,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sV╬\\eff,Rd╬r = %.2lf kN\n"_cp,
    false, 0.001};
const Lap_Check_Texts Angle_Texts = {
    "%s╬HFehler╬r: N╬\\u,Rd╬r < 0 %s\n"_cp, "%sN╬\\u,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sN╬\\Ed╬r = %.1lf kN  %s  N╬\\u,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp, "%sN╬\\u,Rd╬r = %.2lf kN\n"_cp, false,
    0.001};

double Share(const Bolted_Connection_Rec* rec) { return rec->shear_planes == 2 ? 0.5 : 1.0; }
bool Plate_2_Checked(const Bolted_Connection_Rec* rec) { return !(rec->options & Lap_Plate_2_Unchecked); }
int Status(double R) { return R < -0.001 ? 1 : 0; }

void Shear_Check(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  const bool halved = rec->shear_planes == 2 && run.forces;
  run.Begin_Check("Abscheren", halved ? "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp : nullptr);
  const int s = Calc_Bolt_Shear_Resistance(rec, run.list, run.detail);
  run.Check(s, rec->F_v_Ed, rec->F_v_Rd, Share(rec), Shear_Texts, Bits_Shear);
  run.End_Check();
}

void Bearing_Checks(const Lap_Run& run, bool bolt_word_only) {
  Bolted_Connection_Rec* rec = run.rec;
  const bool rivet = rec->fastener.kind == Fastener_Rivet;
  const char* who = rivet && !bolt_word_only ? "Niet" : "Schraube";
  const bool second = Plate_2_Checked(rec);
  char name[80];
  if (run.detail >= 1 && second)
    std::snprintf(name, sizeof name, "Lochleibung von Blech 1 und %s", who);
  else
    std::snprintf(name, sizeof name, "Lochleibung");
  run.Begin_Check(name);
  int s = Calc_Bolt_Bearing_Resistance(rec, run.list, run.detail, 1);
  run.Check(s, rec->F_v_Ed, rec->F_b_Rd_1, 1.0, Bearing_1_Texts, Bits_Bearing);
  run.End_Check();
  if (!second) return;
  if (run.list && run.detail >= 1) {
    Print_List_Text(run.list, "%s╬_Lochleibung von Blech 2 und %s╬r"_cp, Line_Prefix, who);
    if (rec->shear_planes == 2 && run.forces) Print_List_Text(run.list, "  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp);
    Print_List_Text(run.list, "\n");
    if (run.detail >= 2) run.Indent(0.3);
  }
  s = Calc_Bolt_Bearing_Resistance(rec, run.list, run.detail, 2);
  run.Check(s, rec->F_v_Ed, rec->F_b_Rd_2, Share(rec), Bearing_2_Texts, Bits_Bearing);
  run.End_Check();
}

void Net_Section_Check(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  run.Begin_Check("Querschnittsversagen");
  if (rec->fastener.kind != Fastener_Rivet) {
    const double gamma_M0 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M0);
    const double f_y = rec->plate_1.material.f_y;
    rec->N_net_Rd = gamma_M0 > 0.0 ? rec->A_net * f_y / gamma_M0 : 0.0;
    if (run.list && run.detail >= 1) {
      if (run.detail >= 2)
        Print_List_Text(run.list,
                        "%sBemessungswert für den plastischen Widerstand des Nettoquerschnitts längs der kritischen Risslinie durch die Löcher:\n"_cp,
                        Line_Prefix);
      Print_List_Text(run.list, "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp,
                      Line_Prefix, Mult_Dot_Markup, rec->N_net_Rd * 0.001);
      if (run.detail >= 2) Print_List_Text(run.list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
      Print_List_Text(run.list, "\n");
    }
  }
  run.Check(Status(rec->N_net_Rd), rec->sum_F_v_Ed, rec->N_net_Rd, 1.0, Net_Texts, Bits_Shear | Lap_Failed_Tension);
  run.End_Check();
}

void Shear_Category(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  switch (rec->shear_category) {
    case Shear_Category_A:
      run.Begin_Group(Lap_Group_Category_A);
      if (rec->check_shear) Shear_Check(run);
      if (rec->check_bearing) Bearing_Checks(run, false);
      run.End_Group();
      break;
    case Shear_Category_B:
      run.Begin_Group(Lap_Group_Category_B);
      if (rec->check_shear) Shear_Check(run);
      if (rec->check_bearing) Bearing_Checks(run, true);
      if (rec->check_slip) {
        run.Begin_Check("Gleiten");
        const int s = Calc_Slip_Resistance_SLS(rec, run.list, run.detail);
        run.Check(s, rec->F_v_Ed_ser, rec->F_s_Rd_ser, 1.0, Slip_SLS_Texts, Bits_Shear);
        run.End_Check();
      }
      run.End_Group();
      break;
    case Shear_Category_C:
      run.Begin_Group(Lap_Group_Category_C);
      if (rec->check_shear) {  // in category C this choice stands for the slip check
        run.Begin_Check("Gleiten");
        const int s = Calc_Slip_Resistance(rec, run.list, run.detail);
        run.Check(s, rec->F_v_Ed, rec->F_s_Rd, 1.0, Slip_Texts, Bits_Shear);
        run.End_Check();
      }
      if (rec->check_bearing) Bearing_Checks(run, true);
      if (rec->check_net_section && rec->A_net > 0.1) Net_Section_Check(run);
      run.End_Group();
      break;
    default:
      break;
  }
}

void M12_Rule(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  if (!(rec->F_v_Rd > 0.001 && rec->F_b_Rd_1 > 0.001) || !Get_M12_Clearance_Shear_Factor(rec, nullptr)) return;
  double F_b = rec->F_b_Rd_1;
  if (rec->F_b_Rd_2 > 0.001 && rec->F_b_Rd_2 < F_b) F_b = rec->F_b_Rd_2;
  if (run.detail >= 2) run.Indent(0.3);
  run.Begin_Check("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm"_cp);
  const bool ok = F_b > rec->F_v_Rd;
  if (run.list) {
    Print_List_Text(run.list, "%s", Line_Prefix);
    Print_List_Text(run.list, ok ? "F╬\\v,Rd╬r = %.2lf kN ¾ %.2lf kN = F╬\\b,Rd╬r  %s"_cp : "F╬\\v,Rd╬r = %.2lf kN > %.2lf kN = F╬\\b,Rd╬r  %s"_cp,
                    rec->F_v_Rd * 0.001, F_b * 0.001, ok ? Get_Ok_Mark() : Get_Not_Ok_Mark());
    Print_List_Text(run.list, "\n");
  }
  if (!ok) rec->result_flags |= Bits_Shear;
  run.End_Check();
  if (run.detail >= 2) run.Indent(-0.3);
}

void Resin_Bearing(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  const Fastener_Rec& f = rec->fastener;
  FILE* list = run.list;
  const int detail = run.detail;
  if (detail >= 2) run.Indent(0.3);
  run.Begin_Check("Lochleibung des Injektionsharzes");
  const bool sls = rec->shear_category == Shear_Category_B;
  const double k_t = sls ? 1.0 : 1.2;
  const bool oversize = f.hole_kind == Hole_Oversize;
  const double k_s_raw = oversize ? 1.0 - 0.1 * (f.extra_clearance - f.delta_d) : 1.0;
  const double k_s = std::max(0.0, k_s_raw);
  const double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
  const double d = f.d;
  const double ratio = t2 > 0.0 ? t1 / t2 : 0.0;
  double beta, t_b;
  // EN 1993-1-8 Table 3.5.
  if (ratio >= 2.0) {
    beta = 1.0;
    t_b = std::min(2.0 * t2, 1.5 * d);
  } else {
    t_b = std::min(t1, 1.5 * d);
    beta = ratio <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - t1 / (3.0 * t2);
  }
  const double gamma_M4 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M4);
  const int status = gamma_M4 > 0.0 ? 0 : 1;
  rec->F_b_Rd_resin = status ? 0.0 : k_t * k_s * d * t_b * beta * f.f_b_resin / gamma_M4;
  if (list && detail >= 1) {
    const char* dot = Mult_Dot_Markup;
    if (detail >= 2) {
      Print_List_Text(list, "%s%s", Line_Prefix, oversize ? "Übergroßes Loch"_cp : "Normales Lochspiel");
      if (oversize)
        Print_List_Text(list, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf"_cp, dot, k_s_raw);
      else
        Print_List_Text(list, "  ê  Beiwert k╬\\s╬r = %.1lf"_cp, k_s_raw);
      if (k_s_raw < 0.0) Print_List_Text(list, " < 0  ê  ks = 0"_cp);
      Print_List_Text(list, "\n");
      Print_List_Text(list, "%sBeiwerte aus Tabelle 3.5 für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"_cp,
                      Line_Prefix, ratio, beta, t_b);
    }
    Print_List_Text(list,
                    "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%sf╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN"_cp,
                    Line_Prefix, detail >= 2 ? ": " : "", dot, dot, dot, dot, dot, rec->F_b_Rd_resin * 0.001);
    if (detail >= 2) {
      Print_List_Text(list, "\n");
      Print_List_Text(list, "%s  mit k╬\\t╬r = %.1lf  (%s)"_cp, Line_Prefix, k_t, sls ? "GZG" : "GZT");
    } else {
      Print_List_Text(list, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf"_cp, k_t, k_s);
    }
    Print_List_Text(list, "\n");
  }
  run.Check(status | Status(rec->F_b_Rd_resin), rec->F_v_Ed, rec->F_b_Rd_resin, 1.0, Resin_Texts, Bits_Bearing);
  run.End_Check();
  if (detail >= 2) run.Indent(-0.3);
}

void Tension_Category(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  const bool D = rec->tension_category == Tension_Category_D;
  if (!D && rec->tension_category != Tension_Category_E) return;
  const bool rivet = rec->fastener.kind == Fastener_Rivet;
  if (D) rec->fastener.preloaded = 0;  // the tension resistance is not limited by a preload
  run.Begin_Group(D ? Lap_Group_Category_D : Lap_Group_Category_E);
  if (rec->check_tension) {
    if (!rivet) run.Begin_Check("Zugversagen");
    const int s = Calc_Bolt_Tension_Resistance(rec, run.list, run.detail);
    run.Check(s, rec->F_t_Ed, rec->F_t_Rd, 1.0, Tension_Texts, Bits_Tension);
    if (!rivet) run.End_Check();
  }
  if (rec->check_punching && !rivet) {
    run.Begin_Check("Durchstanzen");
    const int s = Calc_Punching_Shear_Resistance(rec, run.list, run.detail);
    run.Check(s, rec->F_t_Ed, rec->B_p_Rd, 1.0, Punching_Texts, Lap_Failed | Lap_Failed_Punching);
    run.End_Check();
  }
  run.End_Group();
}

void Shear_And_Tension(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  if (!run.forces || !(rec->F_v_Rd > 0.001) || !(rec->F_t_Rd > 0.001)) return;
  const double k = Share(rec);
  double U = k * rec->F_v_Ed / rec->F_v_Rd + rec->F_t_Ed / (1.4 * rec->F_t_Rd);
  rec->U_shear_tension = U;
  FILE* list = run.list;
  const char* name = "Kombination von Abscheren und Zug";
  if (list) {
    if (run.detail >= 2) {
      Print_List_Text(list, "%s╬H%s\n"_cp, Line_Prefix, name);
      run.Indent(0.3);
    } else if (run.detail == 1) {
      Print_List_Text(list, "%s╬_%s\n"_cp, Line_Prefix, name);
    } else {
      Print_List_Text(list, "%s%s: ", Line_Prefix, name);
    }
  }
  constexpr int bits = Lap_Failed | Lap_Failed_Shear | Lap_Failed_Tension;
  if (U < -0.001) {
    if (list) Print_List_Text(list, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    rec->result_flags |= bits;
  } else {
    U = Tolerated_Utilisation(U);
    const bool failed = U > 1.0;
    if (list) {
      Print_List_Text(list, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1"_cp, Line_Prefix,
                      k < 0.75 ? "(F╬\\v,Ed╬r/2)"_cp : "F╬\\v,Ed╬r"_cp, Mult_Dot_Markup, U, Get_Utilisation_Relation(U));
      Print_List_Text(list, "  %s\n", Get_Utilisation_Mark(U));
    }
    if (failed) rec->result_flags |= bits;
    run.Raise_U_Max(U);
  }
  if (run.detail >= 2) run.Indent(-0.3);
}

void Block_Tearing(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  FILE* list = run.list;
  const char* name = "Blockversagen von Schraubengruppen";
  if (list) {
    if (run.detail >= 1) {
      Print_List_Text(list, run.detail >= 2 ? "%s╬H%s\n"_cp : "%s╬_%s\n"_cp, Line_Prefix, name);
      Print_List_Text(list, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"_cp, Line_Prefix);
      if (run.detail >= 2) {
        run.Indent(0.3);
        Print_List_Text(list, "%sBemessungswert für den Widerstand gegen Blockversagen:\n"_cp, Line_Prefix);
      }
    } else {
      Print_List_Text(list, "%s%s: ", Line_Prefix, name);
    }
  }
  const double gamma_M0 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M0);
  const double gamma_M2 = Get_Lap_Partial_Factor(rec, &Partial_Factor_Rec::gamma_M2);
  rec->V_eff_Rd = 0.0;
  if (gamma_M0 >= 0.001 && gamma_M2 >= 0.001)
    rec->V_eff_Rd = Calc_Block_Tearing_From_Areas((rec->options & Lap_Centric_Block) ? 1 : 0, list, run.detail, 1.0,
                                                  rec->A_nt, rec->A_nv, rec->plate_1.material.f_y,
                                                  rec->plate_1.material.f_u, gamma_M0, gamma_M2);
  run.Check(Status(rec->V_eff_Rd), rec->V_eff_Ed, rec->V_eff_Rd, 1.0, Block_Texts, Lap_Failed);
  if (run.detail >= 2) run.Indent(-0.3);
}

void Angle_Check(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  FILE* list = run.list;
  const char* name = "Einseitig angeschlossene Winkel unter Zugbeanspruchung";
  if (list) {
    if (run.detail >= 1) {
      Print_List_Text(list, run.detail >= 2 ? "%s╬H%s\n"_cp : "%s╬_%s\n"_cp, Line_Prefix, name);
      Print_List_Text(list, "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n"_cp, Line_Prefix);
      if (run.detail >= 2) run.Indent(0.3);
    } else {
      Print_List_Text(list, "%s%s: \n", Line_Prefix, name);
    }
  }
  const int s = Calc_Angle_One_Leg_Resistance(rec, list, run.detail);
  run.Check(s, rec->N_Ed, rec->N_u_Rd, 1.0, Angle_Texts, Lap_Failed);
  if (run.detail >= 2) run.Indent(-0.3);
}

void Blind_Hole(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  FILE* list = run.list;
  if (list) {
    Print_List_Text(list, "%s%sEinschraubtiefe bei Sacklochverbindungen%s", Line_Prefix,
                    run.detail >= 2 ? "╬H"_cp : run.detail == 1 ? "╬_"_cp : "", run.detail >= 1 ? "\n" : ": ");
  }
  if (Check_Blind_Hole_Engagement_Depth(rec->plate_2.material.f_u, rec->fastener.f_ub, rec->fastener.delta_e, list,
                                        run.detail))
    rec->result_flags |= Lap_Failed;
}

void Summary(const Lap_Run& run) {
  Bolted_Connection_Rec* rec = run.rec;
  FILE* list = run.list;
  if (!run.forces || !list || !rec->checks_wanted) return;
  const bool failed = rec->result_flags & Lap_Failed;
  if (rec->U_max > 0.001 || failed) {
    Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s%sMaximale Ausnutzung", Line_Prefix, run.detail >= 2 ? "╬H"_cp : "");
    if (rec->U_max <= 0.001 || rec->U_max >= 999.999) {
      Print_List_Text(list, " nicht ermittelbar\n");
    } else {
      Print_List_Text(list, " U╬\\max╬r = %.3lf  %s  1  %s\n"_cp, rec->U_max, Relation_Symbol_Le(rec->U_max, 1.0),
                      rec->U_max <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
      if (rec->result_flags & Lap_Failed_Geometry)
        Print_Failure_Line(list, "Voraussetzungen nicht erfüllt (Geometrie)"_cp);
    }
  }
  if (rec->U_max >= -0.001 && rec->U_max <= 1.0 && !failed) {
    if (run.detail >= 1) {
      Add_List_Paragraph_Space(0.3);
      Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix, Get_Verified_Text());
    }
  } else {
    Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix, Get_Not_Verified_Text());
  }
  Print_EC3_1_8_Condition_Note(list);
}

void Reset_Results(Bolted_Connection_Rec* rec) {
  rec->result_flags = 0;
  double* const results[] = {&rec->F_v_Rd,         &rec->F_b_Rd_1,     &rec->F_b_Rd_ser_1,  &rec->F_b_Rd_2,
                             &rec->F_b_Rd_ser_2,   &rec->F_t_Rd,       &rec->B_p_Rd,        &rec->U_shear_tension,
                             &rec->F_p_C,          &rec->F_s_Rd,       &rec->F_s_Rd_ser,    &rec->N_net_Rd,
                             &rec->V_eff_Rd,       &rec->N_u_Rd,       &rec->F_b_Rd_resin,  &rec->M_Rd,
                             &rec->M_Rd_ser,       &rec->U_shear_bending, &rec->sigma_h_Ed_1, &rec->f_h_Rd_1,
                             &rec->sigma_h_Ed_2,   &rec->f_h_Rd_2,     &rec->U_max};
  for (double* r : results) *r = 0.0;
}

}  // namespace

int Verify_Bolted_Connection(Bolted_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Reset_Results(rec);
  const Lap_Run run{rec, list, detail, rec->forces_given != 0};
  if (Check_Bolted_Connection_Input(rec, list, 0)) {
    rec->result_flags |= Lap_Failed;
    rec->U_max = -1.0;
    Summary(run);
    return 1;
  }
  const int kind = rec->fastener.kind;
  if (kind == Fastener_Pin) {
    Verify_Pin_Geometry(run);
    Verify_Pin_Checks(run);
  } else {
    Shear_Category(run);
    if (kind == Fastener_Bolt) M12_Rule(run);
    if (kind == Fastener_Injection_Bolt && rec->check_bearing) {
      Resin_Bearing(run);
    } else {
      Tension_Category(run);
      Shear_And_Tension(run);
      if (kind != Fastener_Rivet) {
        if (rec->block_tearing) Block_Tearing(run);
        if (rec->angle) Angle_Check(run);
        if (run.forces && rec->fastener.blind_hole) Blind_Hole(run);
      }
    }
  }
  Summary(run);
  return rec->result_flags & Lap_Failed ? 1 : 0;
}
