#include "elements/weld_geometry.h"

#include "elements/element_services.h"
#include "elements/partial_factors.h"
#include "foundation/code_page.h"

#include <cmath>

Weld_Geometry_Rec* Init_Weld_Geometry_Rec(Weld_Geometry_Rec* rec) {
  if (!rec) return nullptr;
  *rec = Weld_Geometry_Rec{};
  rec->theta = 90.0;
  return rec;
}

void Set_Weld_Geometry_Standard(Weld_Geometry_Rec* rec) {
  if (!rec) return;
  Init_Weld_Geometry_Rec(rec);
  rec->a = 4.0;
  rec->full_length = 1;
}

Weld_Geometry_Rec* Copy_Weld_Geometry_Rec(const Weld_Geometry_Rec* src, Weld_Geometry_Rec* dst) {
  if (!dst) return nullptr;
  Init_Weld_Geometry_Rec(dst);
  if (src) *dst = *src;
  return dst;
}

int Compare_Weld_Geometry_Rec(const Weld_Geometry_Rec* x, const Weld_Geometry_Rec* y) {
  if (!x || !y) return 0;
  return Record_Fields_Equal<Weld_Geometry_Rec>(*x, *y, Weld_Geometry_Rec_Fields, 0.01) ? 1 : 0;
}

int Write_Weld_Geometry_Rec(FILE* stream, const Weld_Geometry_Rec* rec) {
  if (!stream || !rec) return 1;
  if (fprintf(stream, " %d\n", Weld_Geometry_Rec_Version) < 0) return 1;
  if (Write_Record_Fields<Weld_Geometry_Rec>(stream, *rec, Weld_Geometry_Rec_Fields)) return 1;
  return ferror(stream) ? 1 : 0;
}

int Read_Weld_Geometry_Rec(FILE* stream, Weld_Geometry_Rec* rec) {
  if (!stream || !rec) return 1;
  int version = 0;
  if (fscanf(stream, "%d", &version) != 1) return 1;
  if (version < 0 || !Check_Record_Version(version, Weld_Geometry_Rec_Version, 0)) return 1;
  // The fields that an older block lacks start from 0.
  for (const Record_Field<Weld_Geometry_Rec>& f : Weld_Geometry_Rec_Fields) {
    if (f.since_version <= version) continue;
    if (f.int_member) rec->*f.int_member = 0;
    if (f.double_member) rec->*f.double_member = 0.0;
  }
  return Read_Record_Fields<Weld_Geometry_Rec>(stream, rec, Weld_Geometry_Rec_Fields, version);
}

double Calc_Weld_Effective_Length(const Weld_Geometry_Rec* rec, FILE* list) {
  if (!rec) return 0.0;
  if (rec->kind == Weld_Slot) {
    const double l_eff = 2.0 * (rec->l - rec->d);
    if (list)
      Print_List_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n"_cp, Line_Prefix, Mult_Dot_Markup,
                      l_eff);
    return l_eff;
  }
  if (rec->kind == Weld_Plug) {
    if (list) Print_List_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n"_cp, Line_Prefix, rec->l);
    return rec->l;
  }
  if (rec->l_w <= 0.001) return 0.0;
  if (rec->kind == Weld_Butt || (rec->kind == Weld_Fillet && rec->full_length)) {
    if (list) Print_List_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"_cp, Line_Prefix, rec->l_w);
    return rec->l_w;
  }
  if (rec->kind == Weld_Fillet) {
    const double l_eff = rec->l_w - 2.0 * rec->a;
    if (list)
      Print_List_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n"_cp, Line_Prefix,
                      Mult_Dot_Markup, l_eff);
    return l_eff;
  }
  // Any other kind counts its length as given.
  if (list) Print_List_Text(list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"_cp, Line_Prefix, rec->l_w);
  return rec->l_w;
}

void Get_Weld_Governing_Strength(const Plate_Rec* plate1, const Plate_Rec* plate2, double* f_u, double* beta_w) {
  double fu = 0.0, bw = 0.0;
  if (plate1 && plate2) {
    const bool de = Is_NA_DE_Active() != 0;
    double f_u1 = plate1->material.f_u;
    if (plate1->t > 40.001 && de) f_u1 = plate1->material.f_u_40;
    if (f_u1 > plate2->material.f_u) {
      fu = plate2->t > 40.001 && de ? plate2->material.f_u_40 : plate2->material.f_u;
      bw = plate2->material.beta_w;
    } else {
      fu = f_u1;
      bw = plate1->material.beta_w;
    }
  } else if (plate1 || plate2) {
    const Plate_Rec* p = plate1 ? plate1 : plate2;
    fu = p->t > 40.001 && Is_NA_DE_Active() ? p->material.f_u_40 : p->material.f_u;
    bw = p->material.beta_w;
  }
  if (f_u) *f_u = fu;
  if (beta_w) *beta_w = bw;
}

double Calc_Weld_Shear_Strength(const Plate_Rec* plate1, const Plate_Rec* plate2, double gamma_M2, FILE* list,
                                int detail) {
  double f_u = 0.0, beta_w = 0.0;
  Get_Weld_Governing_Strength(plate1, plate2, &f_u, &beta_w);
  // A factor (or β_w) of 0 or less cannot divide: the strength is then 0 and any weld check
  // with a force fails.
  const double denominator = beta_w * gamma_M2;
  const double f_vw_d = gamma_M2 > 0.0 && beta_w > 0.0 ? f_u * 0.5773502691896258 / denominator : 0.0;
  if (list && detail >= 1) {
    Print_List_Text(list, "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp,
                    Line_Prefix, Mult_Dot_Markup, f_vw_d);
    if (detail >= 2) Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, f_u, beta_w);
    Print_List_Text(list, "\n");
  }
  return f_vw_d;
}

double Calc_Weld_Strength_Directional(const Plate_Rec* plate1, const Plate_Rec* plate2, double gamma_M2, FILE* list,
                                      int detail) {
  if (gamma_M2 < 0.01) return 0.0;
  double f_u = 0.0, beta_w = 0.0;
  Get_Weld_Governing_Strength(plate1, plate2, &f_u, &beta_w);
  const double f_1w_d = beta_w > 0.0 ? f_u / (beta_w * gamma_M2) : 0.0;
  if (list && detail >= 1) {
    Print_List_Text(list, "%sTragfähigkeit einer Schweißnaht (Bed.1):  "_cp, Line_Prefix);
    Print_List_Text(list, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²"_cp, Mult_Dot_Markup, f_1w_d);
    if (detail >= 2) Print_List_Text(list, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf"_cp, f_u, beta_w);
    Print_List_Text(list, "\n");
  }
  return f_1w_d;
}
