#include "components/bolts_tension_component.h"

#include <algorithm>

#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/bolted_connection_record.h"
#include "elements/fastener_shear_bearing.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;

int Gk10_Compute(Gk10_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk10_Clear_Results(rec);
  Bolted_Connection_Rec conn;
  Init_Bolted_Connection_Rec(&conn);
  Partial_Factor_Rec factors;
  Init_Partial_Factor_Rec(&factors);
  factors.gamma_M2 = rec->gamma_M2;
  factors.gamma_M7 = rec->gamma_M7;
  conn.factors = &factors;
  Copy_Fastener_Rec(&rec->fastener, &conn.fastener);
  Copy_Plate_Rec(&rec->plate, &conn.plate_1);
  Copy_Plate_Rec(&rec->plate, &conn.plate_2);
  conn.fracture = rec->fracture;
  const bool category_E = rec->fastener.preloaded && rec->fastener.slip_resistant;
  conn.tension_category = category_E ? Tension_Category_E : Tension_Category_D;
  if (list && detail >= 2) Print_List_Text(list, "%sSchraubenkategorie %s:\n", Line_Prefix, category_E ? "E" : "D");

  bool failed = false;
  if (rec->with_tension && Calc_Bolt_Tension_Resistance(&conn, list, detail) && conn.F_t_Rd < -0.001) failed = true;
  if (rec->with_punching && Calc_Punching_Shear_Resistance(&conn, list, detail) && conn.B_p_Rd < -0.001) failed = true;
  if (!failed) {
    double per_bolt = 0.0;
    if (rec->with_tension && rec->with_punching)
      per_bolt = std::min(conn.F_t_Rd, conn.B_p_Rd);
    else if (rec->with_tension)
      per_bolt = conn.F_t_Rd;
    else if (rec->with_punching)
      per_bolt = conn.B_p_Rd;
    rec->F_tp_Rd = rec->n_s * per_bolt;
    if (list) {
      const int n = rec->n_s;
      const bool both = rec->with_tension && rec->with_punching;
      const double kN = rec->F_tp_Rd * 0.001;
      if (detail <= 0) {
        if (both)
          Print_List_Text(list, "%sZug-/Durchstanztragfähigkeit F%stp,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, kN);
        else if (rec->with_tension)
          Print_List_Text(list, "%sZugtragfähigkeit F%st,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, kN);
        else
          Print_List_Text(list, "%sDurchstanztragfähigkeit B%sp,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, kN);
      } else if (n == 1) {
        if (both)
          Print_List_Text(list, "%sZug-/Durchstanztragfähigkeit:  F%stp,Rd%s = min(F%st,Rd%s, B%sp,Rd%s) = %.2lf kN\n"_cp,
                          Line_Prefix, Sub, Reset, Sub, Reset, Sub, Reset, kN);
      } else if (both) {
        Print_List_Text(list, "%sZug-/Durchstanztragfähigkeit für %d Schrauben:  %sF%stp,Rd%s = %d%smin(F%st,Rd%s, B%sp,Rd%s) = %.2lf kN\n"_cp,
                        Line_Prefix, n, Gk_Symbol::Sum, Sub, Reset, n, Mult_Dot_Markup, Sub, Reset, Sub, Reset, kN);
      } else if (rec->with_tension) {
        Print_List_Text(list, "%sZugtragfähigkeit für %d Schrauben:  %sF%st,Rd%s = %d%sF%st,Rd%s = %.2lf kN\n"_cp, Line_Prefix,
                        n, Gk_Symbol::Sum, Sub, Reset, n, Mult_Dot_Markup, Sub, Reset, kN);
      } else {
        Print_List_Text(list, "%sDurchstanztragfähigkeit für %d Schrauben:  %sB%sp,Rd%s = %d%sB%sp,Rd%s = %.2lf kN\n"_cp,
                        Line_Prefix, n, Gk_Symbol::Sum, Sub, Reset, n, Mult_Dot_Markup, Sub, Reset, kN);
      }
    }
  }
  return Print_Component_Resistance_Failure(list, rec->F_tp_Rd);
}

int Gk10_Init(Gk10_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk10_Rec{};
  Init_Fastener_Rec(&rec->fastener);
  Init_Plate_Rec(&rec->plate);
  rec->n_s = 1;
  rec->with_tension = 1;
  rec->with_punching = 1;
  return 0;
}

int Gk10_Check(Gk10_Rec* rec, FILE* list, int /*detail*/, int popup) {
  if (!rec) return 0;
  if (rec->n_s <= 0) rec->n_s = 1;
  int invalid = Check_Fastener_Rec(&rec->fastener, list, popup) ? 1 : 0;
  if (Check_Plate_Rec(&rec->plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Anschlussblech: ")) invalid = 1;
  return invalid;
}

Gk10_Rec* Gk10_Clear_Results(Gk10_Rec* rec) {
  if (rec) rec->F_tp_Rd = 0.0;
  return rec;
}

int Gk10_Take_Partial_Factors(Gk10_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  rec->gamma_M7 = Gk_Annex_Factor(NA_Gamma_M7);
  return 0;
}

int Gk10_Init_Standard(Gk10_Rec* rec) {
  if (!rec) return 0;
  Gk10_Init(rec);
  Set_Fastener_Standard(&rec->fastener);
  rec->plate.t = 20.0;
  Set_Material_Standard(&rec->plate.material);
  Gk10_Take_Partial_Factors(rec);
  return 0;
}

int Gk10_Copy(const Gk10_Rec* src, Gk10_Rec* dst) {
  if (!dst) return 0;
  Gk10_Init(dst);
  if (!src) return 0;
  dst->genormt = src->genormt;
  dst->gamma_M2 = src->gamma_M2;
  dst->gamma_M7 = src->gamma_M7;
  Copy_Fastener_Rec(&src->fastener, &dst->fastener);
  dst->n_s = src->n_s;
  Copy_Plate_Rec(&src->plate, &dst->plate);
  dst->fracture = src->fracture;
  dst->with_tension = src->with_tension;
  dst->with_punching = src->with_punching;
  return 0;
}

int Gk10_Write(FILE* file, const Gk10_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk10_Version);
  Gk_Write(file, &failed, " %lf\n", rec->gamma_M2);
  if (Write_Fastener_Rec(file, &rec->fastener)) failed = 1;
  Gk_Write(file, &failed, " %d", rec->genormt);
  Gk_Write(file, &failed, " %d\n", rec->n_s);
  if (Write_Plate_Rec(file, &rec->plate)) failed = 1;
  Gk_Write(file, &failed, " %lf\n", rec->gamma_M7);
  return failed;
}

int Gk10_Read(FILE* file, Gk10_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk10_Version, &version)) return 1;
  if (version >= 1 && (Gk_Read_Double(file, &rec->gamma_M2) || Read_Fastener_Rec(file, &rec->fastener))) return 1;
  if (version >= 2 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 3 && Gk_Read_Int(file, &rec->n_s)) return 1;
  if (version >= 4 && Read_Plate_Rec(file, &rec->plate)) return 1;
  if (version >= 5 && Gk_Read_Double(file, &rec->gamma_M7)) return 1;
  return 0;
}

int Gk10_Print_Input(const Gk10_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sVerbindungsmittel:\n", Line_Prefix);
  {
    Gk_Indent indent(list);
    Print_Fastener_Rec(&rec->fastener, -1, 5, list, detail);
  }
  Print_List_Text(list, "%sAnschlussblech:\n", Line_Prefix);
  {
    Gk_Indent indent(list);
    Print_Plate_Rec(&rec->plate, list, Plate_Mask_Thickness | Plate_Mask_Material, detail, "");
  }
  if (rec->n_s > 1) Print_List_Text(list, "%sAnzahl Schrauben n%ss%s = %d\n", Line_Prefix, Sub, Reset, rec->n_s);
  Print_List_Text(list, "%sMaterialsicherheitsbeiwerte:  %s%sM2%s = %.2lf,  %s%sM7%s = %.2lf%s\n", Line_Prefix,
                  Gk_Symbol::Gamma, Sub, Reset, rec->gamma_M2, Gk_Symbol::Gamma, Sub, Reset, rec->gamma_M7,
                  Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk10_Operations = {
    [](void* r, FILE* l, int d) { return Gk10_Compute(static_cast<Gk10_Rec*>(r), l, d); },
    [](void* r) { return Gk10_Init(static_cast<Gk10_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk10_Check(static_cast<Gk10_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk10_Clear_Results(static_cast<Gk10_Rec*>(r)); },
    [](void* r) { return Gk10_Take_Partial_Factors(static_cast<Gk10_Rec*>(r)); },
    [](void* r) { return Gk10_Init_Standard(static_cast<Gk10_Rec*>(r)); },
    [](const void* s, void* d) { return Gk10_Copy(static_cast<const Gk10_Rec*>(s), static_cast<Gk10_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk10_Write(f, static_cast<const Gk10_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk10_Read(f, static_cast<Gk10_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk10_Print_Input(static_cast<const Gk10_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk10_Sketch_Extents(static_cast<const Gk10_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk10_Rec, Gk10_Draw_Sketch>,
};
