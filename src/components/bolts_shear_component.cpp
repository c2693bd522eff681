#include "components/bolts_shear_component.h"

#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/bolted_connection_record.h"
#include "elements/fastener_shear_bearing.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;

namespace {

constexpr const char* Slip_Class_Letters[4] = {"A", "B", "C", "D"};

const char* Slip_Class_Letter(int slip_class) {
  return (slip_class >= 0 && slip_class < 4) ? Slip_Class_Letters[slip_class] : "?";
}

bool Slip_Resistant(const Gk11_Rec* rec) { return rec->fastener.preloaded && rec->fastener.slip_resistant; }

// The working connection of the record's bolt; with_slip_factor hands γM3 over as well.
void Set_Up_Connection(const Gk11_Rec* rec, Bolted_Connection_Rec* conn, Partial_Factor_Rec* factors,
                       bool with_slip_factor) {
  Init_Bolted_Connection_Rec(conn);
  Init_Partial_Factor_Rec(factors);
  factors->gamma_M2 = rec->gamma_M2;
  if (with_slip_factor) factors->gamma_M3 = rec->gamma_M3;
  conn->factors = factors;
  Copy_Fastener_Rec(&rec->fastener, &conn->fastener);
  if (rec->shear_plane_options & Gk11_Thread_In_Shear_Plane) conn->options |= Lap_Thread_In_Shear_Plane;
  if (rec->t_p > 0.001) {
    conn->filler_plate = 1;
    conn->t_p = rec->t_p;
  }
  conn->L_j = rec->L_j;
}

}  // namespace

int Gk11_Compute(Gk11_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk11_Clear_Results(rec);
  Bolted_Connection_Rec conn;
  Partial_Factor_Rec factors;
  Set_Up_Connection(rec, &conn, &factors, true);
  const int n = rec->n_s, m = rec->m;
  if (!Slip_Resistant(rec)) {
    conn.shear_category = Shear_Category_A;
    conn.shear_planes = 1;
    if (list && detail >= 2) Print_List_Text(list, "%sSchraubenkategorie A:\n", Line_Prefix);
    const int failed = Calc_Bolt_Shear_Resistance(&conn, list, detail);
    if (conn.F_v_Rd < 0.001) return failed ? failed : 1;
    rec->F_v_Rd = n * m * conn.F_v_Rd;
  } else {
    conn.shear_category = Shear_Category_C;
    conn.shear_planes = m;
    conn.slip_class = rec->slip_class;
    if (list && detail >= 1)
      Print_List_Text(list, "%sSchraubenkategorie C (Gleitflächenklasse %s):\n"_cp, Line_Prefix,
                      Slip_Class_Letter(rec->slip_class));
    const int failed = Calc_Slip_Resistance(&conn, list, detail);
    if (conn.F_s_Rd < 0.001) return failed ? failed : 1;
    rec->F_v_Rd = n * conn.F_s_Rd;
  }
  if (list) {
    const double kN = rec->F_v_Rd * 0.001;
    if (detail <= 0) {
      Print_List_Text(list, "%sF%sv,Rd%s = %.2lf kN\n", Line_Prefix, Sub, Reset, kN);
    } else if (n == 1) {
      if (m >= 2)
        Print_List_Text(list, "%sAbschertragfähigkeit je Schraube (%d-schnittig):  %sF%sv,Rd%s = %d%sF%sv,Rd%s = %.2lf kN\n"_cp,
                        Line_Prefix, m, Gk_Symbol::Sum, Sub, Reset, m, Mult_Dot_Markup, Sub, Reset, kN);
    } else {
      Print_List_Text(list, "%sAbschertragfähigkeit für %d Schraube%s (%d-schnittig):  %sF%sv,Rd%s = %d%s"_cp, Line_Prefix, n,
                      "n", m, Gk_Symbol::Sum, Sub, Reset, n, Mult_Dot_Markup);
      if (m > 1) Print_List_Text(list, "%d%s", m, Mult_Dot_Markup);
      Print_List_Text(list, "F%sv,Rd%s = %.2lf kN\n", Sub, Reset, kN);
    }
  }
  int result = Print_Component_Resistance_Failure(list, rec->F_v_Rd);
  if (rec->with_tension) {
    Set_Up_Connection(rec, &conn, &factors, false);
    const bool category_E = Slip_Resistant(rec);
    conn.tension_category = category_E ? Tension_Category_E : Tension_Category_D;
    if (list && detail >= 2) Print_List_Text(list, "%sSchraubenkategorie %s:\n", Line_Prefix, category_E ? "E" : "D");
    if (Calc_Bolt_Tension_Resistance(&conn, list, detail) && conn.F_t_Rd < -0.001) {
      Print_Component_Resistance_Failure(list, 0.0);
      return 1;
    }
    rec->F_t_Rd = n * conn.F_t_Rd;
    if (list) {
      if (detail <= 0)
        Print_List_Text(list, "%sF%st,Rd%s = %.2lf kN\n", Line_Prefix, Sub, Reset, rec->F_t_Rd * 0.001);
      else if (n >= 2)
        Print_List_Text(list, "%sZugtragfähigkeit für %d Schrauben:  %sF%st,Rd%s = %d%sF%st,Rd%s = %.2lf kN\n"_cp, Line_Prefix,
                        n, Gk_Symbol::Sum, Sub, Reset, n, Mult_Dot_Markup, Sub, Reset, rec->F_t_Rd * 0.001);
    }
    if (Print_Component_Resistance_Failure(list, rec->F_t_Rd)) result = 1;
  }
  return result;
}

int Gk11_Init(Gk11_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk11_Rec{};
  Init_Fastener_Rec(&rec->fastener);
  rec->n_s = 1;
  rec->m = 1;
  return 0;
}

int Gk11_Check(Gk11_Rec* rec, FILE* list, int /*detail*/, int popup) {
  if (!rec) return 0;
  if (rec->n_s <= 0) rec->n_s = 1;
  int invalid = Check_Fastener_Rec(&rec->fastener, list, popup) ? 1 : 0;
  const int options = rec->shear_plane_options;
  if (options != 0 && !(options & Gk11_Thread_In_Shear_Plane)) invalid = 1;
  if (options & ~Gk11_Thread_In_Shear_Plane) invalid = 1;
  if (rec->fastener.fit_bolt && options != 0) invalid = 1;
  return invalid;
}

Gk11_Rec* Gk11_Clear_Results(Gk11_Rec* rec) {
  if (rec) rec->F_v_Rd = rec->F_t_Rd = 0.0;
  return rec;
}

int Gk11_Take_Partial_Factors(Gk11_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  rec->gamma_M3 = Gk_Annex_Factor(NA_Gamma_M3);
  return 0;
}

int Gk11_Init_Standard(Gk11_Rec* rec) {
  if (!rec) return 0;
  Gk11_Init(rec);
  Set_Fastener_Standard(&rec->fastener);
  Gk11_Take_Partial_Factors(rec);
  return 0;
}

int Gk11_Copy(const Gk11_Rec* src, Gk11_Rec* dst) {
  if (!dst) return 0;
  Gk11_Init(dst);
  if (!src) return 0;
  dst->genormt = src->genormt;
  dst->shear_plane_options = src->shear_plane_options;
  dst->t_p = src->t_p;
  dst->gamma_M2 = src->gamma_M2;
  dst->gamma_M3 = src->gamma_M3;
  dst->slip_class = src->slip_class;
  dst->n_s = src->n_s;
  Copy_Fastener_Rec(&src->fastener, &dst->fastener);
  dst->with_tension = src->with_tension;
  dst->m = src->m;
  dst->L_j = src->L_j;
  return 0;
}

int Gk11_Write(FILE* file, const Gk11_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk11_Version);
  Gk_Write(file, &failed, " %d %d %lf\n", 0, rec->shear_plane_options, rec->gamma_M2);
  if (Write_Fastener_Rec(file, &rec->fastener)) failed = 1;
  Gk_Write(file, &failed, " %lf", rec->t_p);
  Gk_Write(file, &failed, " %d", rec->genormt);
  Gk_Write(file, &failed, " %d\n", rec->n_s);
  Gk_Write(file, &failed, " %d %lf %d %d %lf\n", rec->slip_class, rec->gamma_M3, rec->with_tension, rec->m, rec->L_j);
  return failed;
}

int Gk11_Read(FILE* file, Gk11_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk11_Version, &version)) return 1;
  if (version < 1) return 0;
  std::int32_t dropped = 0;
  if (Gk_Read_Int(file, &dropped) || Gk_Read_Int(file, &rec->shear_plane_options) || Gk_Read_Double(file, &rec->gamma_M2))
    return 1;
  if (Read_Fastener_Rec(file, &rec->fastener)) return 1;
  if (version == 1) {
    Plate_Rec filler;
    Init_Plate_Rec(&filler);
    if (Read_Plate_Rec(file, &filler)) return 1;
    rec->t_p = filler.t;
  } else if (Gk_Read_Double(file, &rec->t_p)) {
    return 1;
  }
  if (version >= 3 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 4 && Gk_Read_Int(file, &rec->n_s)) return 1;
  if (version >= 5 && (Gk_Read_Int(file, &rec->slip_class) || Gk_Read_Double(file, &rec->gamma_M3))) return 1;
  if (version >= 6 && Gk_Read_Int(file, &rec->with_tension)) return 1;
  if (version >= 7 && Gk_Read_Int(file, &rec->m)) return 1;
  if (version >= 8 && Gk_Read_Double(file, &rec->L_j)) return 1;
  return 0;
}

int Gk11_Print_Input(const Gk11_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_Fastener_Rec(&rec->fastener, (rec->shear_plane_options & Gk11_Thread_In_Shear_Plane) ? 1 : 0,
                     rec->with_tension ? 1 : 2, list, detail);
  Print_List_Text(list, "%s%d-schnittige Verbindung", Line_Prefix, rec->m);
  if (rec->t_p > 0.001) Print_List_Text(list, " mit Futterblech, Blechdicke t%sp%s = %.1lf mm", Sub, Reset, rec->t_p);
  Print_List_Text(list, "\n");
  if (rec->L_j > 0.001)
    Print_List_Text(list, "%sLanger Anschluss mit L%sj%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->L_j);
  const bool slip = Slip_Resistant(rec);
  if (slip)
    Print_List_Text(list, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl %s = %.2lf)\n"_cp, Line_Prefix,
                    Slip_Class_Letter(rec->slip_class), Gk_Symbol::Mu,
                    (rec->slip_class >= 0 && rec->slip_class < 4) ? Slip_Factor_Table[rec->slip_class] : 0.0);
  if (rec->n_s > 1) Print_List_Text(list, "%sAnzahl Schrauben n%ss%s = %d\n", Line_Prefix, Sub, Reset, rec->n_s);
  Print_List_Text(list, "%sMaterialsicherheitsbeiwerte:  %s%sM2%s = %.2lf", Line_Prefix, Gk_Symbol::Gamma, Sub, Reset,
                  rec->gamma_M2);
  if (slip) Print_List_Text(list, ",  %s%sM3%s = %.2lf", Gk_Symbol::Gamma, Sub, Reset, rec->gamma_M3);
  Print_List_Text(list, "%s\n", Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk11_Operations = {
    [](void* r, FILE* l, int d) { return Gk11_Compute(static_cast<Gk11_Rec*>(r), l, d); },
    [](void* r) { return Gk11_Init(static_cast<Gk11_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk11_Check(static_cast<Gk11_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk11_Clear_Results(static_cast<Gk11_Rec*>(r)); },
    [](void* r) { return Gk11_Take_Partial_Factors(static_cast<Gk11_Rec*>(r)); },
    [](void* r) { return Gk11_Init_Standard(static_cast<Gk11_Rec*>(r)); },
    [](const void* s, void* d) { return Gk11_Copy(static_cast<const Gk11_Rec*>(s), static_cast<Gk11_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk11_Write(f, static_cast<const Gk11_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk11_Read(f, static_cast<Gk11_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk11_Print_Input(static_cast<const Gk11_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk11_Sketch_Extents(static_cast<const Gk11_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk11_Rec, Gk11_Draw_Sketch>,
};
