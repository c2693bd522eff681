#include "components/weld_component.h"

#include "components/component_printing.h"
#include "components/component_support.h"
#include "elements/partial_factors.h"
#include "elements/weld_connection.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;

namespace {

bool Both_Sided_Fillet(const Gk19_Rec* rec) { return rec->weld.kind == Weld_Fillet && rec->one_sided == 0; }

// The welded connection that computes the component: the weld and both plates, its sides,
// the filler plate and a partial-factor set holding only γM2. Only the strengths are asked for.
void Fill_Connection(const Gk19_Rec* rec, Partial_Factor_Rec* factors, Weld_Connection_Rec* conn, int options) {
  Init_Weld_Connection_Rec(conn);
  Init_Partial_Factor_Rec(factors);
  factors->gamma_M2 = rec->gamma_M2;
  Copy_Weld_Geometry_Rec(&rec->weld, &conn->geometry);
  Copy_Plate_Rec(&rec->plate_1, &conn->plate_1);
  Copy_Plate_Rec(&rec->plate_2, &conn->plate_2);
  conn->sides = rec->one_sided;
  if (rec->with_filler && rec->t_p > 0.1) {
    conn->filler_plate = 1;
    conn->t_p = rec->t_p;
  }
  conn->options = options;
  conn->partial_factors = factors;
}

int Compute_Simplified(Gk19_Rec* rec, FILE* list, int detail) {
  Partial_Factor_Rec factors;
  Weld_Connection_Rec conn;
  Fill_Connection(rec, &factors, &conn, rec->check_only ? Weld_Opt_No_Check : 0);
  const int verified = Verify_Weld_Connection(&conn, list, detail, 0, "");
  if (rec->check_only) return verified;

  double F = conn.F_w_Rd;  // N/m
  if (Print_Component_Resistance_Failure(list, F)) return 1;
  if (verified) return verified;
  const bool length = rec->weld.l_w > 0.001;
  if (length) {
    F = F * conn.l_eff / 1000.0;  // N
    if (list && detail >= 2) {
      Gk_Indent indent(list);
      Print_List_Text(list, "%sNahtlänge l%seff%s = %.1lf mm  %s  F%sw,Rd%s%sl%seff%s = %.1lf kN\n"_cp, Line_Prefix, Sub, Reset,
                      conn.l_eff, Gk_Symbol::Arrow, Sub, Reset, Mult_Dot_Markup, Sub, Reset, F * 0.001);
    }
  }
  if (Both_Sided_Fillet(rec)) {
    F *= 2.0;
    if (list && detail >= 2) {
      Gk_Indent indent(list);
      Print_List_Text(list, "%sbeidseitige Naht  %s  2%sF%sw,Rd%s =", Line_Prefix, Gk_Symbol::Arrow, Mult_Dot_Markup, Sub, Reset);
      if (rec->weld.l_w >= 0.1)
        Print_List_Text(list, " %.1lf kN\n", F * 0.001);
      else
        Print_List_Text(list, " %.2lf kN/m\n", F * 0.001);
    }
  } else if (!length) {
    rec->F_w_Rd = F;
    return 0;
  }
  rec->F_w_Rd = F;
  if (list && detail == 1) {
    Print_List_Text(list, "%sGesamt F%sw,Rd%s =", Line_Prefix, Sub, Reset);
    if (rec->weld.l_w < 0.1)
      Print_List_Text(list, " %.2lf kN/m\n", F * 0.001);
    else
      Print_List_Text(list, " %.1lf kN\n", F * 0.001);
  }
  return 0;
}

int Compute_Directional(Gk19_Rec* rec, FILE* list, int detail) {
  Partial_Factor_Rec factors;
  Weld_Connection_Rec conn;
  Fill_Connection(rec, &factors, &conn, Weld_Opt_Directional | (rec->check_only ? Weld_Opt_No_Check : 0));
  const int verified = Verify_Weld_Connection(&conn, list, detail, 0, "");
  if (rec->check_only) return verified;

  const double f1 = conn.f1w_d, f2 = conn.f2w_d;
  if (Print_Component_Resistance_Failure(list, f1 < f2 ? f1 : f2)) return 1;
  if (verified) return verified;
  rec->f1w_d = f1;
  rec->f2w_d = f2;
  if (!Both_Sided_Fillet(rec)) return 0;
  rec->f1w_d *= 2.0;
  rec->f2w_d *= 2.0;
  if (list && detail == 1)
    Print_List_Text(list, "%sGesamt f%s1w,d%s = %.1lf N/mm², f%s2w,d%s = %.1lf N/mm²\n"_cp, Line_Prefix, Sub, Reset, rec->f1w_d,
                    Sub, Reset, rec->f2w_d);
  if (list && detail >= 2) {
    Gk_Indent indent(list);
    Print_List_Text(list, "%sbeidseitige Naht  %s  2%sf%s1w,d%s = %.1lf N/mm²"_cp, Line_Prefix, Gk_Symbol::Arrow, Mult_Dot_Markup,
                    Sub, Reset, rec->f1w_d);
    Print_List_Text(list, ", 2%sf%s2w,d%s = %.1lf N/mm²\n"_cp, Mult_Dot_Markup, Sub, Reset, rec->f2w_d);
  }
  return 0;
}

}  // namespace

int Gk19_Compute(Gk19_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk19_Clear_Results(rec);
  return rec->directional ? Compute_Directional(rec, list, detail) : Compute_Simplified(rec, list, detail);
}

int Gk19_Init(Gk19_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk19_Rec{};
  rec->genormt = 1;
  Init_Weld_Geometry_Rec(&rec->weld);
  Init_Plate_Rec(&rec->plate_1);
  Init_Plate_Rec(&rec->plate_2);
  return 0;
}

int Gk19_Check(Gk19_Rec* rec, FILE* list, int detail, int popup) {
  if (!rec) return 0;
  int invalid = Check_Weld_Detailing(&rec->weld, rec->plate_1.t, rec->plate_2.t, rec->one_sided, 0, list, popup, "", detail);
  if (Check_Plate_Rec(&rec->plate_1, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Blech 1: ")) invalid = 1;
  if (Check_Plate_Rec(&rec->plate_2, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Blech 2: ")) invalid = 1;
  return invalid ? 1 : 0;
}

Gk19_Rec* Gk19_Clear_Results(Gk19_Rec* rec) {
  if (rec) rec->F_w_Rd = rec->f1w_d = rec->f2w_d = 0.0;
  return rec;
}

int Gk19_Take_Partial_Factors(Gk19_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  return 0;
}

int Gk19_Init_Standard(Gk19_Rec* rec) {
  if (!rec) return 0;
  Gk19_Init(rec);
  Set_Weld_Geometry_Standard(&rec->weld);
  Set_Material_Standard(&rec->plate_1.material);
  Set_Material_Standard(&rec->plate_2.material);
  rec->plate_1.t = 13.0;
  rec->plate_2.t = 20.0;
  rec->directional = 0;
  Gk19_Take_Partial_Factors(rec);
  return 0;
}

int Gk19_Copy(const Gk19_Rec* src, Gk19_Rec* dst) {
  if (!dst) return 0;
  Gk19_Init(dst);
  if (!src) return 0;
  dst->genormt = src->genormt;
  dst->gamma_M2 = src->gamma_M2;
  Copy_Weld_Geometry_Rec(&src->weld, &dst->weld);
  Copy_Plate_Rec(&src->plate_1, &dst->plate_1);
  Copy_Plate_Rec(&src->plate_2, &dst->plate_2);
  dst->with_filler = src->with_filler;
  dst->t_p = src->t_p;
  dst->one_sided = src->one_sided;
  dst->check_only = src->check_only;
  dst->directional = src->directional;
  return 0;
}

int Gk19_Write(FILE* file, const Gk19_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk19_Version);
  Gk_Write(file, &failed, " %lf %d %d %lf\n", rec->gamma_M2, rec->one_sided, rec->with_filler, rec->t_p);
  if (Write_Weld_Geometry_Rec(file, &rec->weld)) failed = 1;
  if (Write_Plate_Rec(file, &rec->plate_1)) failed = 1;
  if (Write_Plate_Rec(file, &rec->plate_2)) failed = 1;
  Gk_Write(file, &failed, " %d %d\n", rec->genormt, rec->directional);
  return failed;
}

int Gk19_Read(FILE* file, Gk19_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk19_Version, &version)) return 1;
  if (version <= 0) return 0;
  if (Gk_Read_Double(file, &rec->gamma_M2) || Gk_Read_Int(file, &rec->one_sided) || Gk_Read_Int(file, &rec->with_filler) ||
      Gk_Read_Double(file, &rec->t_p))
    return 1;
  if (Read_Weld_Geometry_Rec(file, &rec->weld)) return 1;
  if (Read_Plate_Rec(file, &rec->plate_1) || Read_Plate_Rec(file, &rec->plate_2)) return 1;
  if (version >= 2 && Gk_Read_Int(file, &rec->genormt)) return 1;
  if (version >= 3 && Gk_Read_Int(file, &rec->directional)) return 1;
  return 0;
}

int Gk19_Print_Input(const Gk19_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sSchweißnaht:\n"_cp, Line_Prefix);
  {
    Gk_Indent indent(list);
    Print_Weld_Type_Description(&rec->weld, rec->one_sided, rec->with_filler, list, 2);
  }
  Print_List_Text(list, "%sVerbindungsbleche:\n", Line_Prefix);
  {
    Gk_Indent indent(list);
    Print_List_Text(list, "%sBlech 1:  ", Line_Prefix);
    Print_Plate_Rec(&rec->plate_1, list, Plate_Mask_Thickness | Plate_Mask_Material, detail, "1");
    Print_List_Text(list, "%sBlech 2:  ", Line_Prefix);
    Print_Plate_Rec(&rec->plate_2, list, Plate_Mask_Thickness | Plate_Mask_Material, detail, "2");
    if (rec->weld.kind == Weld_Fillet && rec->with_filler && rec->t_p > 0.1)
      Print_List_Text(list, "%sFutterblech mit t%sp%s = %.1lf mm\n", Line_Prefix, Sub, Reset, rec->t_p);
  }
  const char* const names[] = {"M2"};
  const double values[] = {rec->gamma_M2};
  Print_Component_Partial_Factors(list, rec->genormt, names, values, 1);
  if (!rec->check_only)
    Print_List_Text(list, rec->directional ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n", Line_Prefix);
  return 0;
}

const Basic_Component_Operations Gk19_Operations = {
    [](void* r, FILE* l, int d) { return Gk19_Compute(static_cast<Gk19_Rec*>(r), l, d); },
    [](void* r) { return Gk19_Init(static_cast<Gk19_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk19_Check(static_cast<Gk19_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk19_Clear_Results(static_cast<Gk19_Rec*>(r)); },
    [](void* r) { return Gk19_Take_Partial_Factors(static_cast<Gk19_Rec*>(r)); },
    [](void* r) { return Gk19_Init_Standard(static_cast<Gk19_Rec*>(r)); },
    [](const void* s, void* d) { return Gk19_Copy(static_cast<const Gk19_Rec*>(s), static_cast<Gk19_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk19_Write(f, static_cast<const Gk19_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk19_Read(f, static_cast<Gk19_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk19_Print_Input(static_cast<const Gk19_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk19_Sketch_Extents(static_cast<const Gk19_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk19_Rec, Gk19_Draw_Sketch>,
};
