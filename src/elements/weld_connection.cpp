// The welded connection record: defaults, copy, text-file block with the upgrades of older
// blocks, the input check before a verification, and the design shear strength and
// resistance per length of the weld (EN 1993-1-8 4.5.3.3).
#include "elements/weld_connection.h"

#include "elements/block_reader.h"
#include "elements/element_services.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"

#include <cmath>

namespace {

constexpr double Deg = 0.017453292519943295;  // π/180

double Gamma_M2(const Weld_Connection_Rec* rec) { return rec->partial_factors ? rec->partial_factors->gamma_M2 : 0.0; }

// The largest penetration depth of a fillet weld of throat a at the opening angle θ (rad)
// that still leaves the throat on the weld face; 0 where the angle gives none.
double Max_Penetration(double a, double theta) {
  const double c = std::cos(theta / 2.0), s = std::sin(M_PI - theta);
  if (std::fabs(c) < 1e-12 || std::fabs(s) < 1e-12) return 0.0;
  return a / c - a * std::sin(theta / 2.0) / s;
}

// The plate-thickness deduction Δt of a partial-penetration weld (DIN EN 1993-1-8 4.7.2).
double Penetration_Deduction(double t) { return t <= 15.0 ? 3.0 : 0.2 * t; }

template <typename... Args>
void Mark_Line(FILE* list, const char* mark, const char* format, Args... args) {
  if (!list) return;
  Print_List_Text(list, format, Line_Prefix, args...);
  Print_List_Text(list, "  %s\n", mark);
}

}  // namespace

void Init_Weld_Connection_Rec(Weld_Connection_Rec* rec) {
  if (!rec) return;
  *rec = Weld_Connection_Rec{};
  Init_Weld_Geometry_Rec(&rec->geometry);
  Init_Plate_Rec(&rec->plate_1);
  Init_Plate_Rec(&rec->plate_2);
  rec->partial_factors = nullptr;
  rec->beta_Lw = 1.0;
}

double Calc_Long_Lap_Weld_Factor(double L_j, double a) {
  if (!(a > 0.001) || !(L_j > 150.0 * a)) return 1.0;
  const double beta = 1.2 - 0.2 * L_j / (150.0 * a);
  return beta < 0.0 ? 0.0 : beta;
}

double Calc_Long_Stiffener_Weld_Factor(double L_w) {
  if (!(L_w > 1700.0)) return 1.0;
  const double beta = 1.1 - L_w * 0.001 / 17.0;
  return beta < 0.6 ? 0.6 : beta > 1.0 ? 1.0 : beta;
}

void Copy_Weld_Connection_Rec(const Weld_Connection_Rec* src, Weld_Connection_Rec* dst) {
  if (!dst) return;
  Init_Weld_Connection_Rec(dst);
  if (!src) return;
  dst->sides = src->sides;
  dst->options = src->options;
  dst->load_kind = src->load_kind;
  dst->N_Ed = src->N_Ed;
  dst->M_p_Ed = src->M_p_Ed;
  dst->M_s_Ed = src->M_s_Ed;
  dst->V_p_Ed = src->V_p_Ed;
  dst->V_s_Ed = src->V_s_Ed;
  dst->F_sigma_s = src->F_sigma_s;
  dst->F_tau_s = src->F_tau_s;
  dst->F_tau_p = src->F_tau_p;
  dst->sigma_s = src->sigma_s;
  dst->tau_s = src->tau_s;
  dst->tau_p = src->tau_p;
  dst->F_w_Ed = src->F_w_Ed;
  dst->sigma_w_Ed = src->sigma_w_Ed;
  dst->filler_plate = src->filler_plate;
  dst->t_p = src->t_p;
  Copy_Weld_Geometry_Rec(&src->geometry, &dst->geometry);
  Copy_Plate_Rec(&src->plate_1, &dst->plate_1);
  Copy_Plate_Rec(&src->plate_2, &dst->plate_2);
}

int Write_Weld_Connection_Rec(FILE* stream, const Weld_Connection_Rec* rec) {
  if (!stream || !rec) return 1;
  if (fprintf(stream, " %d\n", Weld_Connection_Rec_Version) < 0) return 1;
  if (Write_Weld_Geometry_Rec(stream, &rec->geometry)) return 1;
  if (Write_Plate_Rec(stream, &rec->plate_1)) return 1;
  if (Write_Plate_Rec(stream, &rec->plate_2)) return 1;
  Plate_Rec filler;
  Init_Plate_Rec(&filler);
  filler.t = rec->t_p;
  if (Write_Plate_Rec(stream, &filler)) return 1;
  if (fprintf(stream, " %d %d %lf %lf %lf %lf %lf %lf %lf", rec->options, rec->load_kind, rec->N_Ed, rec->V_p_Ed,
              rec->M_s_Ed, rec->V_s_Ed, rec->F_sigma_s, rec->F_tau_s, rec->F_tau_p) < 0)
    return 1;
  if (fprintf(stream, " %lf %lf %lf %lf %lf %d %d", rec->sigma_s, rec->tau_s, rec->tau_p, rec->F_w_Ed, rec->sigma_w_Ed,
              rec->sides, rec->filler_plate) < 0)
    return 1;
  if (fprintf(stream, " %lf\n", rec->M_p_Ed) < 0) return 1;
  return ferror(stream) ? 1 : 0;
}

int Read_Weld_Connection_Rec(FILE* stream, Weld_Connection_Rec* rec) {
  if (!stream || !rec) return 1;
  int version = 0;
  if (fscanf(stream, "%d", &version) != 1) return 1;
  if (version < 0 || !Check_Record_Version(version, Weld_Connection_Rec_Version, 0)) return 1;
  if (Read_Weld_Geometry_Rec(stream, &rec->geometry)) return 1;
  if (Read_Plate_Rec(stream, &rec->plate_1)) return 1;
  if (Read_Plate_Rec(stream, &rec->plate_2)) return 1;
  Plate_Rec filler;
  Init_Plate_Rec(&filler);
  if (Read_Plate_Rec(stream, &filler) || !std::isfinite(filler.t)) return 1;
  rec->t_p = filler.t;

  Block_Reader in{stream};
  in.Int(&rec->options);
  in.Int(&rec->load_kind);
  in.Double(&rec->N_Ed);
  in.Double(&rec->V_p_Ed);
  in.Double(&rec->M_s_Ed);
  if (version == 0) {
    // The oldest blocks held the weld length in this place.
    in.Double(&rec->geometry.l_w);
    if (in.ok) rec->V_s_Ed = 0.0;
  } else {
    in.Double(&rec->V_s_Ed);
  }
  in.Double(&rec->F_sigma_s);
  in.Double(&rec->F_tau_s);
  in.Double(&rec->F_tau_p);
  in.Double(&rec->sigma_s);
  in.Double(&rec->tau_s);
  in.Double(&rec->tau_p);
  in.Double(&rec->F_w_Ed);
  in.Double(&rec->sigma_w_Ed);
  if (!in.ok) return 1;
  if (version <= 1) {
    rec->sides = 0;
  } else {
    int sides = 0;
    in.Int(&sides);
    if (!in.ok) return 1;
    // Up to version 5 the flag meant "welds on both sides".
    rec->sides = version <= 5 ? (sides == 0 ? 1 : 0) : sides;
  }
  if (version <= 2)
    rec->filler_plate = rec->t_p > 0.1 ? 1 : 0;
  else
    in.Int(&rec->filler_plate);
  if (version >= 4) in.Double(&rec->M_p_Ed);
  if (!in.ok) return 1;

  // Older blocks gave the forces of two welds per weld root.
  if (version <= 4 && rec->sides == 0 && rec->load_kind == Weld_Load_Weld_Forces) {
    rec->F_sigma_s *= 2.0;
    rec->F_tau_s *= 2.0;
    rec->F_tau_p *= 2.0;
    rec->F_w_Ed *= 2.0;
    if (!Refresh_Mode)
      PrintMessage("%s", "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"_cp);
  }
  if (rec->verify && rec->load_kind == Weld_Load_Forces && rec->sides > 0 && !(rec->options & Weld_Opt_Eccentricity) &&
      !Refresh_Mode)
    PrintMessage("%s", "Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer berücksichtigt"_cp);
  rec->options |= Weld_Opt_Eccentricity;
  return 0;
}

double Calc_Weld_Conn_Shear_Strength(Weld_Connection_Rec* rec, FILE* list) {
  if (!rec) return 0.0;
  if (rec->partial_factors && rec->partial_factors->genormt) Update_Partial_Factor_Rec_From_NA(rec->partial_factors);
  double f_u = 0.0, beta_w = 0.0;
  Get_Weld_Governing_Strength(&rec->plate_1, &rec->plate_2, &f_u, &beta_w);
  const double gamma_M2 = Gamma_M2(rec);
  // A factor or β_w of 0 or less cannot divide: the strength is then 0.
  rec->f_vw_d = gamma_M2 > 0.0 && beta_w > 0.0 ? f_u * 0.5773502691896258 / (beta_w * gamma_M2) : 0.0;
  if (list) {
    Print_List_Text(list, "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²"_cp,
                    Line_Prefix, Mult_Dot_Markup, rec->f_vw_d);
    Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, f_u, beta_w);
    Print_List_Text(list, "\n");
  }
  return rec->f_vw_d;
}

int Calc_Weld_Conn_Resistance(Weld_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Calc_Weld_Conn_Shear_Strength(rec, detail >= 2 ? list : nullptr);
  const bool long_weld = rec->beta_Lw < 1.0;
  rec->F_w_Rd = (long_weld ? rec->beta_Lw : 1.0) * rec->f_vw_d * rec->geometry.a * 1000.0;
  if (list && detail >= 1) {
    Print_List_Text(list, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = "_cp, Line_Prefix);
    if (long_weld) Print_List_Text(list, "╗╬\\Lw,1╬r%s"_cp, Mult_Dot_Markup);
    Print_List_Text(list, "f╬\\vw,d╬r%sa"_cp, Mult_Dot_Markup);
    Print_List_Text(list, " = %.2lf kN/m", rec->F_w_Rd * 0.001);
    if (detail == 1) {
      Print_List_Text(list, ",  f╬\\vw,d╬r = %.2lf N/mm²"_cp, rec->f_vw_d);
      Print_List_Text(list, ",  a = %.1lf mm", rec->geometry.a);
      if (long_weld) Print_List_Text(list, ",  ╗╬\\Lw,1╬r = %.3lf"_cp, rec->beta_Lw);
    }
    Print_List_Text(list, "\n");
  }
  return rec->F_w_Rd < -0.001 ? 1 : 0;
}

int Calc_Weld_Conn_Resistance_Per_Length(Weld_Connection_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  rec->state = 0;
  rec->sigma_1_w_Ed = rec->sigma_2_w_Ed = rec->f1w_d = rec->f2w_d = 0.0;
  rec->F_w_Ed_res = rec->F_w_Rd = rec->f_vw_d = rec->A_w = rec->U_max = 0.0;
  rec->beta_Lw = 1.0;
  if (rec->geometry.kind != Weld_Fillet && rec->geometry.kind != Weld_Butt) return 0;
  return Calc_Weld_Conn_Resistance(rec, list, detail);
}

int Check_Weld_Connection_Input(Weld_Connection_Rec* rec, FILE* list, int popup, int verbose) {
  if (!rec) return 1;
  Weld_Geometry_Rec& w = rec->geometry;
  const double a_saved = w.a;
  const double t1 = rec->plate_1.t, t2 = rec->plate_2.t;
  int result = 0;
  bool shape_failed = false;

  if (w.kind == Weld_Slot || w.kind == Weld_Plug) rec->sides = 1;

  // A partial factor of 0 or less would divide every strength by zero.
  if (rec->partial_factors && rec->partial_factors->genormt) Update_Partial_Factor_Rec_From_NA(rec->partial_factors);
  if (Check_Partial_Factor(Gamma_M2(rec), "└╬\\M2╬r"_cp, "gM2", list, popup)) result = 1;

  // Penetration depth of a fillet weld.
  if (w.kind == Weld_Fillet && w.e > 0.1 && !rec->filler_plate) {
    const double theta = w.theta * Deg;
    const double e_max = Max_Penetration(w.a, theta);
    if (e_max > 0.1 && e_max < w.e) w.e = e_max;
    if (rec->sides == 0) {
      const double dt = Penetration_Deduction(t2);
      const double e_plate = (t2 - dt) / 2.0;
      if (t2 - dt > 0.2 && e_plate < w.e) w.e = e_plate;
      const double e_other = Max_Penetration(w.a, M_PI - theta);
      if (e_other > 0.1 && e_other < w.e) w.e = e_other;
    }
  }

  // The throat of a butt weld welded through.
  if (w.kind == Weld_Butt && w.full_penetration == 1) {
    if (w.theta >= 0.001) {
      w.a = rec->sides == 0 ? t2 / 2.0 : t2;
      if (list && verbose) Print_List_Text(list, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n"_cp, Line_Prefix, t2);
    } else {
      w.a = t1 < t2 ? t1 : t2;
      if (list && verbose)
        Print_List_Text(list, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n"_cp, Line_Prefix, w.a);
    }
  }

  if (!(rec->options & Weld_Opt_No_Detailing)) {
    int mode = rec->sides;
    const bool root_weld = w.kind == Weld_Fillet || (w.kind == Weld_Butt && !w.full_penetration);
    if (rec->load_kind == Weld_Load_Forces && root_weld && rec->sides > 0 && !(rec->options & Weld_Opt_Eccentricity))
      mode = 0;
    if (Check_Weld_Detailing(&w, t1, t2, mode, 0, list, popup, "", verbose)) result = 1;
    if (Check_Plate_Rec(&rec->plate_1, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Blech 1: ")) result = 1;
    if (Check_Plate_Rec(&rec->plate_2, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Blech 2: ")) result = 1;
  }

  const bool bending_or_axial = std::fabs(rec->N_Ed) > 0.001 || std::fabs(rec->M_p_Ed) > 0.001 || std::fabs(rec->M_s_Ed) > 0.001;
  if (w.kind == Weld_Slot) {
    const double d_min = 4.0 * t1;
    const bool failed = w.d < d_min - 0.001;
    if (failed || verbose)
      Mark_Line(list, failed ? Get_Not_Ok_Mark() : Get_Ok_Mark(), "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", w.d,
                Relation_Symbol_Le(w.d, d_min), Mult_Dot_Markup, d_min);
    if (failed) {
      shape_failed = true;
      if (popup) PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", w.d, d_min);
    }
    if (list && bending_or_axial) {
      Print_List_Text(list, "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"_cp, Line_Prefix);
      Print_List_Text(list, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
    }
  } else if (w.kind == Weld_Plug) {
    const double t = t1;
    const double d_min = t + 8.0;
    const bool d_failed = w.d < d_min - 0.001;
    if (d_failed || verbose)
      Mark_Line(list, d_failed ? Get_Not_Ok_Mark() : Get_Ok_Mark(), "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm",
                w.d, Relation_Symbol_Le(w.d, d_min), d_min);
    if (d_failed) {
      shape_failed = true;
      if (popup) PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", w.d, d_min);
    }
    if (t <= 16.0) {
      if (std::fabs(w.a - t) > 0.001) {
        Mark_Line(list, Get_Not_Ok_Mark(), "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm"_cp, w.a,
                  "!=", t);
        if (popup) PrintMessage("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm"_cp, w.a, t);
        shape_failed = true;
      } else if (verbose) {
        Mark_Line(list, Get_Ok_Mark(), "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm"_cp, w.a, "=",
                  t);
      }
    } else {
      const double a_req = t >= 32.0 ? t / 2.0 : 16.0;
      const bool failed = w.a < a_req - 0.001;
      if (failed || verbose) {
        const char* mark = failed ? Get_Not_Ok_Mark() : Get_Ok_Mark();
        if (t <= 32.0)
          Mark_Line(list, mark, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm"_cp, w.a,
                    Relation_Symbol_Ge(w.a, a_req), a_req);
        else
          Mark_Line(list, mark, "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm"_cp, w.a,
                    Relation_Symbol_Ge(w.a, a_req), a_req);
      }
      if (failed) {
        if (popup) PrintMessage("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm"_cp, w.a, a_req);
        shape_failed = true;
      }
    }
    if (list && bending_or_axial) {
      Print_List_Text(list, "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen"_cp, Line_Prefix);
      Print_List_Text(list, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"_cp);
    }
  }

  rec->l_eff = Calc_Weld_Effective_Length(&w, verbose ? list : nullptr);
  if (w.kind == Weld_Fillet && !(rec->options & Weld_Opt_No_Detailing))
    Check_Weld_Min_Length(Weld_Fillet, w.full_penetration, w.a, rec->l_eff, list, "", verbose);

  if (shape_failed) {
    result = 1;
    if (list)
      Print_List_Text(list, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n"_cp,
                      Line_Prefix, Get_Failure_Mark());
  }
  w.a = a_saved;
  return result;
}
