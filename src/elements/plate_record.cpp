#include "elements/plate_record.h"

#include "elements/element_services.h"
#include "foundation/code_page.h"
#include "foundation/record_fields.h"

#include <cmath>

namespace {
const char* Text(const char* s) { return s ? s : ""; }
bool Near(double a, double b) { return std::fabs(a - b) <= 0.01; }
}  // namespace

void Init_Plate_Rec(Plate_Rec* rec) {
  if (!rec) return;
  Init_Material_Rec(&rec->material);
  rec->t = rec->b = rec->l = 0.0;
}

static int Check_Dimension(bool failed, FILE* list, int popup, const char* label, const char* list_format,
                           const char* box_format, double value) {
  if (!failed) return 0;
  if (list) Print_List_Text(list, list_format, Line_Prefix, label, value, 1.0, Get_Not_Ok_Mark());
  if (popup) PrintMessage(box_format, label, value, 1.0);
  return 1;
}

// The limits are written as "not at least", so that a value read as not-a-number fails too.
int Check_Plate_Rec(Plate_Rec* rec, FILE* list, int popup, int mask, const char* label) {
  if (!rec) return 0;
  label = Text(label);
  int result = 0;
  if (mask & Plate_Mask_Thickness)
    result |= Check_Dimension(!(rec->t >= 1.0), list, popup, label, "%s%sBlechdicke t = %.1lf mm < %.0lf mm  %s\n",
                              "%sBlechdicke t = %.1lf mm < %.0lf mm", rec->t);
  if (!(mask & Plate_Mask_Round)) {
    if (mask & Plate_Mask_Length)
      result |= Check_Dimension(!(rec->l >= 1.0), list, popup, label, "%s%sBlechlänge l = %.1lf mm < %.0lf mm  %s\n"_cp,
                                "%sBlechlänge l = %.1lf mm < %.0lf mm"_cp, rec->l);
    if (mask & Plate_Mask_Width)
      result |= Check_Dimension(!(rec->b >= 1.0), list, popup, label, "%s%sBlechbreite b = %.1lf mm < %.0lf mm  %s\n",
                                "%sBlechbreite b = %.1lf mm < %.0lf mm", rec->b);
  } else if (mask & (Plate_Mask_Length | Plate_Mask_Width)) {
    rec->l = rec->b;
    result |= Check_Dimension(!(rec->b >= 1.0), list, popup, label, "%s%sBlechdurchmesser î = %.1lf mm < %.0lf mm  %s\n"_cp,
                              "%sBlechdurchmesser î = %.1lf mm < %.0lf mm"_cp, rec->b);
  }
  if (mask & Plate_Mask_Material) {
    if (Check_Material_Rec(&rec->material, rec->t, list, popup, label)) result = 1;
  } else {
    Check_Material_Rec(&rec->material, rec->t, nullptr, 0, "");
  }
  return result;
}

void Copy_Plate_Rec(const Plate_Rec* src, Plate_Rec* dst) {
  if (!dst) return;
  Init_Plate_Rec(dst);
  if (!src) return;
  Copy_Material_Rec(&src->material, &dst->material);
  dst->t = src->t;
  dst->b = src->b;
  dst->l = src->l;
}

int Compare_Plate_Rec(const Plate_Rec* a, const Plate_Rec* b) {
  if (!a || !b) return 0;
  return Near(a->t, b->t) && Near(a->b, b->b) && Near(a->l, b->l) && Compare_Material_Rec(&a->material, &b->material)
             ? 1
             : 0;
}

int Write_Plate_Rec(FILE* file, const Plate_Rec* rec) {
  if (!file || !rec) return 1;
  if (fprintf(file, " %d\n", Plate_Rec_Version) < 0) return 1;
  if (fprintf(file, " %lf %lf %lf\n", rec->t, rec->b, rec->l) < 0) return 1;
  return Write_Material_Rec(file, &rec->material);
}

int Read_Plate_Rec(FILE* file, Plate_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (!Scan_Values(file, &version)) return 1;
  if (!Check_Record_Version(version, Plate_Rec_Version, 0)) return 1;
  double t, b, l;
  if (!Scan_Values(file, &t, &b, &l)) return 1;
  if (Read_Material_Rec(file, &rec->material)) return 1;
  rec->t = t;
  rec->b = b;
  rec->l = l;
  return 0;
}

void Print_Plate_Rec(const Plate_Rec* rec, FILE* list, int mask, int values, const char* index) {
  if (!rec || !list || !mask) return;
  index = Text(index);
  const char* separator = "";
  Print_List_Text(list, "%s", Line_Prefix);
  if (mask & Plate_Mask_Thickness) {
    Print_List_Text(list, "%sDicke t╬\\%s╬r = %.1lf mm"_cp, separator, index, rec->t);
    separator = ",  ";
  }
  if (mask & Plate_Mask_Round) {
    if (mask & (Plate_Mask_Length | Plate_Mask_Width)) {
      Print_List_Text(list, "%sDurchmesser î╬\\%s╬r = %.1lf mm"_cp, separator, index, rec->b);
      separator = ",  ";
    }
  } else {
    if (mask & Plate_Mask_Width) {
      Print_List_Text(list, "%sBreite b╬\\%s╬r = %.1lf mm"_cp, separator, index, rec->b);
      separator = ",  ";
    }
    if (mask & Plate_Mask_Length) {
      Print_List_Text(list, "%sLänge l╬\\%s╬r = %.1lf mm"_cp, separator, index, rec->l);
      separator = ",  ";
    }
  }
  if (!(mask & Plate_Mask_Material)) {
    Print_List_Text(list, "\n");
    return;
  }
  if (values || rec->material.user_values)
    Print_List_Text(list, "\n");
  else
    Print_List_Text(list, ",  ");
  Print_Material_Rec(&rec->material, list, mask & (Plate_Mask_Beta_W | Plate_Mask_E), values, index);
}

int Check_Plate_Thickness_Limit(Plate_Rec* plate, const char* label, int popup) {
  if (!plate || plate->material.user_values) return 0;
  if (plate->t > 80.1) {
    if (popup) PrintMessage("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig", Text(label), plate->t);
    plate->material.user_values = 1;
    return 1;
  }
  if (plate->t > 80.0) plate->t = 80.0;
  return 0;
}

double Calc_Design_Strength(double value, double gamma) { return gamma > 0.0 ? value / gamma : 0.0; }

double Calc_Shear_Strength(double value, double gamma) {
  return gamma > 0.0 ? value * 0.5773502691896258 / gamma : 0.0;
}

double Calc_Plate_Shear_Resistance(double h, double h_net, double t, double f_y, double f_u, double gamma_M0,
                                   double gamma_M2, FILE* list, int detail, const char* letter) {
  const bool pl_computed = gamma_M0 > 0.01;
  const bool u_computed = gamma_M2 > 0.01;
  const double V_pl = pl_computed ? h * t * f_y * 0.5773502691896258 / gamma_M0 : 0.0;
  const double V_u = u_computed ? h_net * t * f_u * 0.5773502691896258 / gamma_M2 : 0.0;
  const bool pl_counts = pl_computed && V_pl > 0.01;
  const bool u_counts = u_computed && V_u > 0.01;
  double V_Rd = 0.0;
  if (pl_counts && u_counts)
    V_Rd = V_pl < V_u ? V_pl : V_u;
  else if (pl_counts)
    V_Rd = V_pl;
  else if (u_counts)
    V_Rd = V_u;
  else if (pl_computed)
    V_Rd = V_pl;
  else if (u_computed)
    V_Rd = V_u;
  if (!list) return V_Rd;
  const char* h_letter = letter && letter[0] ? letter : "h";
  const bool both = pl_counts && u_counts;
  if (!both) Print_List_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, Line_Prefix);
  if (pl_counts) {
    if (both) Print_List_Text(list, "%sV╬\\pl,Rd╬r"_cp, Line_Prefix);
    Print_List_Text(list, " = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN"_cp, Mult_Dot_Markup, Mult_Dot_Markup,
                    V_pl * 0.001);
    if (detail > 1)
      Print_List_Text(list, "  mit A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm"_cp, h_letter, Mult_Dot_Markup,
                      h * t * 0.01, h_letter, h);
    Print_List_Text(list, "\n");
  }
  if (u_counts) {
    if (both) Print_List_Text(list, "%sV╬\\u,Rd╬r"_cp, Line_Prefix);
    Print_List_Text(list, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN"_cp, Mult_Dot_Markup,
                    Mult_Dot_Markup, V_u * 0.001);
    if (detail > 1)
      Print_List_Text(list, "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm"_cp, h_letter,
                      Mult_Dot_Markup, h_net * t * 0.01, h_letter, h_net);
    Print_List_Text(list, "\n");
  }
  if (both) {
    Print_List_Text(list, "%sSchubtragfähigkeit V╬\\Rd╬r"_cp, Line_Prefix);
    if (detail > 0) Print_List_Text(list, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)"_cp);
    Print_List_Text(list, " = %.2lf kN\n", V_Rd * 0.001);
  }
  return V_Rd;
}

double Calc_Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net, double gamma_M0,
                                     double gamma_M2, FILE* list, int detail) {
  const double N_pl = gamma_M0 > 0.01 ? b * t * f_y / gamma_M0 : 0.0;
  const double N_u = gamma_M2 > 0.01 ? 0.9 * b_net * t * f_u / gamma_M2 : 0.0;
  if (N_pl > 0.01 && N_u > 0.01) {
    const double N = N_pl < N_u ? N_pl : N_u;
    if (list) {
      if (detail == 0) {
        Print_List_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Line_Prefix);
        Print_List_Text(list, " = %.2lf kN\n", N * 0.001);
        return N;
      }
      Print_List_Text(list, "%s", Line_Prefix);
      if (detail >= 2) Print_List_Text(list, "plastische Zugbeanspruchbarkeit ");
      Print_List_Text(list, "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN"_cp, Mult_Dot_Markup, N_pl * 0.001);
      if (detail >= 2) Print_List_Text(list, "  mit A = b%st = %.2lf cm²"_cp, Mult_Dot_Markup, b * t * 0.01);
      Print_List_Text(list, "\n");
      Print_List_Text(list, "%s", Line_Prefix);
      if (detail >= 2) Print_List_Text(list, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
      Print_List_Text(list, "N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN"_cp, Mult_Dot_Markup,
                      Mult_Dot_Markup, N_u * 0.001);
      if (detail >= 2)
        Print_List_Text(list, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²"_cp, Mult_Dot_Markup, b_net * t * 0.01);
      Print_List_Text(list, "\n");
      Print_List_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Line_Prefix);
      Print_List_Text(list, " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)"_cp);
      Print_List_Text(list, " = %.2lf kN\n", N * 0.001);
    }
    return N;
  }
  if (N_u > 0.01) {
    if (list) {
      Print_List_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Line_Prefix);
      if (detail > 0)
        Print_List_Text(list, " = N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r"_cp, Mult_Dot_Markup,
                        Mult_Dot_Markup);
      Print_List_Text(list, " = %.2lf kN", N_u * 0.001);
      if (detail != 1)
        Print_List_Text(list, ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm,  └╬\\Mu╬r = %.2lf"_cp,
                        Mult_Dot_Markup, b_net * t * 0.01, b_net, gamma_M2);
      Print_List_Text(list, "\n");
    }
    return N_u;
  }
  if (N_pl > 0.01) {
    if (list) {
      Print_List_Text(list, "%sZugtragfähigkeit N╬\\t,Rd╬r"_cp, Line_Prefix);
      if (detail > 0) {
        Print_List_Text(list, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r"_cp, Mult_Dot_Markup);
      }
      Print_List_Text(list, " = %.2lf kN", N_pl * 0.001);
      if (detail != 1)
        Print_List_Text(list, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm"_cp, Mult_Dot_Markup, b * t * 0.01, b);
      Print_List_Text(list, "\n");
    }
    return N_pl;
  }
  return 0.0;
}

int Check_Value_In_Open_Range_0_2_5(double x) { return (x > 0.001 && x < 2.5 - 0.001) ? 1 : 0; }
