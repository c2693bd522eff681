#include "components/plate_bearing_component.h"

#include <algorithm>

#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/bolted_connection_record.h"
#include "elements/fastener_shear_bearing.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "platform/message_box.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;

namespace {

bool Single_Lap_One_Row(const Gk12_Rec* rec) {
  return rec->single_lap_rule && rec->m == 1 && rec->p1 < 0.01 && rec->n_s1 == 1;
}

// The name of the pattern's j-th row (from 1): the joint's number where the caller gave the first
// one, else j.
int Row_Number(const Gk12_Rec* rec, int j) {
  if (rec->first_row_number < 1) return j;
  const int step = rec->row_number_step != 0 ? rec->row_number_step : 1;
  return rec->first_row_number + (j - 1) * step;
}

}  // namespace

int Gk12_Compute(Gk12_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk12_Clear_Results(rec);
  Bolted_Connection_Rec conn;
  Init_Bolted_Connection_Rec(&conn);
  Partial_Factor_Rec factors;
  Init_Partial_Factor_Rec(&factors);
  factors.gamma_M2 = rec->gamma_M2;
  conn.factors = &factors;
  Copy_Fastener_Rec(&rec->fastener, &conn.fastener);
  Copy_Plate_Rec(&rec->plate, &conn.plate_1);
  Copy_Plate_Rec(&rec->plate, &conn.plate_2);
  if (rec->t_p > 0.001) {
    conn.filler_plate = 1;
    conn.t_p = rec->t_p;
  }
  conn.p1 = rec->p1;
  conn.p2 = rec->p2;
  conn.shear_planes = rec->m;
  conn.slot_bearing_share = rec->slot_bearing_share;
  if (Single_Lap_One_Row(rec)) conn.options |= Lap_Single_Lap_One_Row;

  bool failed = false;
  for (int j = 1; j <= rec->n_s1; ++j) {
    if (list && detail >= 2 && rec->n_s1 != 1) Print_List_Text(list, "%sSchraubenreihe %d:\n", Line_Prefix, Row_Number(rec, j));
    for (int i = 1; i <= rec->n_s2; ++i) {
      conn.e1 = j == 1 ? rec->e1 : 0.0;
      conn.e2 = (i == 1 || i == rec->n_s2) ? rec->e2 : 0.0;
      if (list && detail >= 1 && rec->n_s2 != 1)
        Print_List_Text(list, detail == 1 ? "%sSchraube %d: " : "%sSchraube %d: \n", Line_Prefix, i);
      if (Calc_Bolt_Bearing_Resistance(&conn, list, detail, 1)) {
        failed = true;
        break;
      }
      const double F = conn.F_b_Rd_1;
      const bool first = i == 1 && j == 1;
      rec->F_b_Rd_min = first ? F : std::min(rec->F_b_Rd_min, F);
      rec->F_b_Rd_max = first ? F : std::max(rec->F_b_Rd_max, F);
      rec->F_b_Rd += F;
    }
  }
  if (list) {
    const int n = rec->n_s1 * rec->n_s2;
    const double kN = rec->F_b_Rd * 0.001;
    if (detail <= 0) {
      Print_List_Text(list, "%s%sF%sb,Rd", Line_Prefix, n > 1 ? Gk_Symbol::Sum : "", Sub);
      if (rec->plate_index > 0) Print_List_Text(list, ",%d", rec->plate_index);
      Print_List_Text(list, "%s = %.2lf kN\n", Reset, kN);
    } else if (n > 1) {
      Print_List_Text(list, "%sLochleibungstragfähigkeit für %dx%d Schrauben:  %sF%sb,Rd%s = %.2lf kN\n"_cp, Line_Prefix,
                      rec->n_s1, rec->n_s2, Gk_Symbol::Sum, Sub, Reset, kN);
    }
  }
  const int verdict = Print_Component_Resistance_Failure(list, rec->F_b_Rd);
  return (verdict || failed) ? 1 : 0;
}

int Gk12_Init(Gk12_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk12_Rec{};
  Init_Fastener_Rec(&rec->fastener);
  Init_Plate_Rec(&rec->plate);
  rec->n_s1 = 1;
  rec->n_s2 = 2;
  rec->single_lap_rule = 1;
  rec->m = 1;
  return 0;
}

int Gk12_Check(Gk12_Rec* rec, FILE* list, int /*detail*/, int popup) {
  if (!rec) return 0;
  if (rec->n_s1 <= 0) rec->n_s1 = 1;
  if (rec->n_s2 <= 0) rec->n_s2 = 1;
  int invalid = Check_Fastener_Rec(&rec->fastener, list, popup) ? 1 : 0;
  if (Check_Plate_Rec(&rec->plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Anschlussblech: ")) invalid = 1;
  if (rec->n_s1 == 1) {
    if (rec->n_s2 > 1 && rec->p2 < 0.01) return 1;
  } else {
    if (rec->p1 < 0.01) invalid = 1;
    if (rec->n_s2 > 1 && rec->p2 < 0.01) invalid = 1;
  }
  rec->plate_index = 0;
  return invalid;
}

Gk12_Rec* Gk12_Clear_Results(Gk12_Rec* rec) {
  if (rec) rec->F_b_Rd = rec->F_b_Rd_min = rec->F_b_Rd_max = 0.0;
  return rec;
}

int Gk12_Take_Partial_Factors(Gk12_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  return 0;
}

int Gk12_Init_Standard(Gk12_Rec* rec) {
  if (!rec) return 0;
  Gk12_Init(rec);
  Set_Fastener_Standard(&rec->fastener);
  rec->plate.t = 20.0;
  Set_Material_Standard(&rec->plate.material);
  rec->n_s1 = rec->n_s2 = 2;
  rec->e1 = 40.0;
  rec->e2 = 30.0;
  rec->p1 = 120.0;
  rec->p2 = 80.0;
  Gk12_Take_Partial_Factors(rec);
  return 0;
}

int Gk12_Copy(const Gk12_Rec* src, Gk12_Rec* dst) {
  if (!dst) return 0;
  Gk12_Init(dst);
  if (!src) return 0;
  dst->genormt = src->genormt;
  dst->gamma_M2 = src->gamma_M2;
  Copy_Fastener_Rec(&src->fastener, &dst->fastener);
  dst->t_p = src->t_p;
  Copy_Plate_Rec(&src->plate, &dst->plate);
  dst->n_s1 = src->n_s1;
  dst->n_s2 = src->n_s2;
  dst->e1 = src->e1;
  dst->e2 = src->e2;
  dst->p1 = src->p1;
  dst->p2 = src->p2;
  dst->single_lap_rule = src->single_lap_rule;
  dst->m = src->m;
  dst->plate_index = src->plate_index;
  dst->slot_bearing_share = src->slot_bearing_share;
  dst->first_row_number = src->first_row_number;
  dst->row_number_step = src->row_number_step;
  return 0;
}

int Gk12_Write(FILE* file, const Gk12_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk12_Version);
  Gk_Write(file, &failed, " %d %lf\n", 0, rec->gamma_M2);
  Gk_Write(file, &failed, " %lf %lf %lf %lf\n", rec->e1, rec->e2, rec->p1, rec->p2);
  if (Write_Fastener_Rec(file, &rec->fastener)) failed = 1;
  if (Write_Plate_Rec(file, &rec->plate)) failed = 1;
  Gk_Write(file, &failed, " %d", rec->genormt);
  Gk_Write(file, &failed, " %d", rec->n_s2);
  Gk_Write(file, &failed, " %d %lf\n", rec->single_lap_rule, rec->t_p);
  Gk_Write(file, &failed, " %d %d\n", rec->m, rec->n_s1);
  return failed;
}

int Gk12_Read(FILE* file, Gk12_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk12_Version, &version)) return 1;
  if (version < 1) return 0;
  std::int32_t dropped = 0;
  if (Gk_Read_Int(file, &dropped) || Gk_Read_Double(file, &rec->gamma_M2)) return 1;
  if (Gk_Read_Double(file, &rec->e1) || Gk_Read_Double(file, &rec->e2) || Gk_Read_Double(file, &rec->p1) ||
      Gk_Read_Double(file, &rec->p2))
    return 1;
  if (Read_Fastener_Rec(file, &rec->fastener) || Read_Plate_Rec(file, &rec->plate)) return 1;
  if (version == 1) {
    Plate_Rec second;
    Init_Plate_Rec(&second);
    if (Read_Plate_Rec(file, &second)) return 1;
  }
  if (version >= 3 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 4 && Gk_Read_Int(file, &rec->n_s2)) return 1;
  if (version >= 5) {
    if (Gk_Read_Int(file, &rec->single_lap_rule) || Gk_Read_Double(file, &rec->t_p)) return 1;
    if (version <= 6) rec->single_lap_rule = 1;
  }
  if (version >= 6) return (Gk_Read_Int(file, &rec->m) || Gk_Read_Int(file, &rec->n_s1)) ? 1 : 0;
  // Older files count the bolts in one direction only.
  if (rec->p1 > 0.01) {
    rec->n_s1 = 2;
    PrintMessage("%s", "Jetzt besteht die Möglichkeit, die gesamte Schraubenanzahl in Längs- und Querrichtung festzulegen.\n"
                       "Bitte überprüfen Sie ggf. die Eingabe der Belastung."_cp);
  } else {
    rec->n_s1 = 1;
  }
  return 0;
}

int Gk12_Print_Input(const Gk12_Rec* rec, FILE* list, int detail) {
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
  Print_List_Text(list, "%s%d-schnittige Verbindung", Line_Prefix, rec->m);
  if (rec->t_p != 0.0) Print_List_Text(list, " mit Futterblech, Blechdicke t%sp%s = %.1lf mm", Sub, Reset, rec->t_p);
  Print_List_Text(list, "\n");
  auto distances = [&](const char* e_name, double e, const char* p_name, double p) {
    const char* sep = Line_Prefix;
    if (e > 0.001) {
      Print_List_Text(list, "%sRandabstand e%s%s%s = %.1lf mm", sep, Sub, e_name, Reset, e);
      sep = ",  ";
    }
    if (p > 0.001) Print_List_Text(list, "%sLochabstand p%s%s%s = %.1lf mm", sep, Sub, p_name, Reset, p);
    Print_List_Text(list, "\n");
  };
  if (rec->e1 > 0.001 || rec->p1 > 0.001) {
    Print_List_Text(list, "%sLochleibung in Kraftrichtung:\n", Line_Prefix);
    Gk_Indent indent(list);
    if (rec->n_s1 > 1) Print_List_Text(list, "%sAnzahl Schraubenreihen n%ss1%s = %d\n", Line_Prefix, Sub, Reset, rec->n_s1);
    distances("1", rec->e1, "1", rec->p1);
    if (Single_Lap_One_Row(rec)) Print_List_Text(list, "%seinschnittige Verbindung mit einer Schraubenreihe\n", Line_Prefix);
  }
  if (rec->e2 > 0.001 || rec->p2 > 0.001) {
    Print_List_Text(list, "%sLochleibung quer zur Kraftrichtung:\n", Line_Prefix);
    Gk_Indent indent(list);
    if (rec->n_s2 > 1)
      Print_List_Text(list, "%sAnzahl Schrauben je Schraubenreihe n%ss2%s = %d\n", Line_Prefix, Sub, Reset, rec->n_s2);
    distances("2", rec->e2, "2", rec->p2);
  }
  Print_List_Text(list, "%sMaterialsicherheitsbeiwert:  %s%sM2%s = %.2lf%s\n", Line_Prefix, Gk_Symbol::Gamma, Sub, Reset,
                  rec->gamma_M2, Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk12_Operations = {
    [](void* r, FILE* l, int d) { return Gk12_Compute(static_cast<Gk12_Rec*>(r), l, d); },
    [](void* r) { return Gk12_Init(static_cast<Gk12_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk12_Check(static_cast<Gk12_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk12_Clear_Results(static_cast<Gk12_Rec*>(r)); },
    [](void* r) { return Gk12_Take_Partial_Factors(static_cast<Gk12_Rec*>(r)); },
    [](void* r) { return Gk12_Init_Standard(static_cast<Gk12_Rec*>(r)); },
    [](const void* s, void* d) { return Gk12_Copy(static_cast<const Gk12_Rec*>(s), static_cast<Gk12_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk12_Write(f, static_cast<const Gk12_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk12_Read(f, static_cast<Gk12_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk12_Print_Input(static_cast<const Gk12_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk12_Sketch_Extents(static_cast<const Gk12_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk12_Rec, Gk12_Draw_Sketch>,
};
