#include "splice/bolt_group_shear.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"

void Calc_Point_Group_Moments(int n, const double* y, const double* z, const double* w, double* y_c, double* z_c,
                              double* sum_w, double* sum_w_zz, double* sum_w_yy, double* I_p, int mode, double y0,
                              double z0) {
  double sw = 0, swy = 0, swz = 0;
  for (int i = 0; i < n && y != nullptr && z != nullptr; ++i) {
    const double wi = w != nullptr ? w[i] : 1.0;
    sw += wi;
    swy += wi * y[i];
    swz += wi * z[i];
  }
  double yc = swy, zc = swz;
  if (sw > 0.001) {
    yc = swy / sw;
    zc = swz / sw;
  }
  if (n <= 0) yc = zc = sw = 0;
  double ry = y0, rz = z0;
  if (mode == 0) {
    ry = yc;
    rz = zc;
  } else if (mode == 1) {
    ry = rz = 0;
  }
  double syy = 0, szz = 0;
  for (int i = 0; i < n && y != nullptr && z != nullptr; ++i) {
    const double wi = w != nullptr ? w[i] : 1.0;
    syy += wi * (y[i] - ry) * (y[i] - ry);
    szz += wi * (z[i] - rz) * (z[i] - rz);
  }
  if (y_c) *y_c = yc;
  if (z_c) *z_c = zc;
  if (sum_w) *sum_w = sw;
  if (sum_w_zz) *sum_w_zz = szz;
  if (sum_w_yy) *sum_w_yy = syy;
  if (I_p) *I_p = n > 0 ? syy + szz : 0.0;
}

namespace {

// The group values of the last call.
struct Group_Values {
  double y_s = 0, z_s = 0, A = 0, szz = 0, syy = 0, I_p = 0;
} Last_Group;

void Print_Group_Header(FILE* list, const double* w, double V_y, double V_z, double M_c) {
  const Group_Values& g = Last_Group;
  Print_List_Text(list, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n"_cp, Line_Prefix, g.y_s, g.z_s);
  Print_List_Text(list,
                  "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = "
                  "▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n"_cp,
                  Line_Prefix, Mult_Dot_Markup, g.A, g.I_p * 0.01);
  Print_List_Text(list, "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  M╬\\x╬r' = %.2lf kNm\n"_cp,
                  Line_Prefix, V_y * 0.001, V_z * 0.001, M_c * 1e-6);
  const char* d = Mult_Dot_Markup;
  if (w == nullptr)
    Print_List_Text(list,
                    "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  T╬\\z,i╬r╬r = "
                    "V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                    Line_Prefix, d, d);
  else
    Print_List_Text(list,
                    "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                    "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = "
                    "(T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n"_cp,
                    Line_Prefix, d, d, d, d);
}

void Print_Bolt_Line(FILE* list, int i, double y, double z, double V_y, double V_z, double M_c, double T_y, double T_z,
                     double T) {
  Print_List_Text(list, "%s%s %d: ╬t"_cp, Line_Prefix, "Punkt", i + 1);
  Print_List_Text(list, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t"_cp, i + 1, y, i + 1, z);
  const bool small_M = std::fabs(M_c) < 0.001;
  if (std::fabs(V_y) >= 0.001 && std::fabs(V_z) < 0.001 && small_M)
    Print_List_Text(list, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n"_cp, i + 1, i + 1, T * 0.001);
  else if (std::fabs(V_y) < 0.001 && small_M)
    Print_List_Text(list, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n"_cp, i + 1, i + 1, T * 0.001);
  else
    Print_List_Text(list, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n"_cp, i + 1, T_y * 0.001,
                    i + 1, T_z * 0.001, i + 1, T * 0.001);
}

}  // namespace

double Calc_Bolt_Group_Eccentric_Shear(int n, const double* y, const double* z, const double* w, double V_y,
                                       double V_z, double M, double y_ref, double z_ref, int index, int mode,
                                       double* T_y, double* T_z, double* rest_moment, FILE* list, int detail) {
  const bool by_index = T_y != nullptr && T_z != nullptr && index >= 0;
  if (by_index) *T_y = *T_z = 0.0;
  if (!by_index) index = -1;
  if (rest_moment) *rest_moment = 0.0;
  if ((std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M) < 0.001) || n < 1 || y == nullptr ||
      z == nullptr || index >= n)
    return 0.0;
  Group_Values& g = Last_Group;
  Calc_Point_Group_Moments(n, y, z, w, &g.y_s, &g.z_s, &g.A, &g.szz, &g.syy, &g.I_p, 0, 0, 0);
  const double I_p = mode == 1 ? g.syy : mode == 2 ? g.szz : g.I_p;
  g.I_p = I_p;
  const double M_c = M + (g.z_s - z_ref) * V_y + (y_ref - g.y_s) * V_z;
  const double a = g.A > 0.001 ? 1.0 / g.A : 0.0;
  const bool carried = I_p > 0.001;
  double rest = 0.0;
  // Without a polar moment the whole moment about the centroid stays uncarried.
  if (!carried && std::fabs(M_c) > 0.001) rest = M_c;
  const bool header = list != nullptr && detail > 0 && mode == 0;
  double T_max = -1.0;
  int governing = -1;
  double result = 0.0;
  for (int i = 0; i < n; ++i) {
    const double yi = y[i] - g.y_s, zi = z[i] - g.z_s;
    const double wi = w != nullptr ? w[i] : 1.0;
    double ty = a * V_y, tz = a * V_z;
    if (carried) {
      if (mode != 1) ty -= zi * M_c / I_p;
      if (mode != 2) tz += yi * M_c / I_p;
    }
    ty *= wi;
    tz *= wi;
    const double T = std::sqrt(ty * ty + tz * tz);
    if (i == index) {
      *T_y = ty;
      *T_z = tz;
      if (header) Print_Group_Header(list, w, V_y, V_z, M_c);
      if (list != nullptr) Print_Bolt_Line(list, i, yi, zi, V_y, V_z, M_c, ty, tz, T);
      result = T;
      break;
    }
    if (T > T_max) {
      T_max = T;
      governing = i;
    }
  }
  if (index < 0) {
    result = governing >= 0 ? T_max : 0.0;
    if (list != nullptr) {
      if (header) Print_Group_Header(list, w, V_y, V_z, M_c);
      if (result > 0.001)
        Print_List_Text(list, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n"_cp,
                        Line_Prefix, governing + 1, result * 0.001, n);
      else
        Print_List_Text(list, "%sMaximale Beanspruchung nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    }
  }
  if (std::fabs(rest) > 0.001 && list != nullptr) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden (n╬\\x╬r%sn╬\\z╬r < 2)"_cp,
                  rest * 1e-6, Mult_Dot_Markup);
    Print_Warning_Line(list, text);
  }
  if (rest_moment) *rest_moment = rest;
  return result;
}
