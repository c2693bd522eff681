#include "profiles/profile_validation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "elements/material_record.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "platform/message_box.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_section_values.h"

namespace {

constexpr double Missing = 0.001;
constexpr double Equal_Tolerance = 0.01;
constexpr double Pi = 3.141592653589793;
constexpr double Spandrel_Factor = 1.0 - Pi / 4;  // area of one spandrel per f²
constexpr double Spandrel_Offset = 0.22337;        // its centroid from both straight sides

bool Missing_Value(double v) { return v < Missing; }

void Report_Error(std::FILE* list, int message, const char* prefix, const char* what) {
  if (list) Print_List_Text(list, "%s%s%s %s\n", Line_Prefix, prefix, what, Get_Failure_Mark());
  if (message) PrintMessage("%s%s", prefix, what);
}

// Rectangles and point areas of a plate assembly: u to the right of the left edge, z down.
struct Section_Sums {
  double A = 0, Su = 0, Sz = 0, Iuu = 0, Izz = 0, Iuz = 0;  // own and point terms about 0
  void Rectangle(double u0, double u1, double z0, double z1) {
    const double b = u1 - u0, d = z1 - z0;
    if (b <= 0 || d <= 0) return;
    const double a = b * d, uc = (u0 + u1) / 2, zc = (z0 + z1) / 2;
    A += a;
    Su += a * uc;
    Sz += a * zc;
    Izz += b * d * d * d / 12 + a * zc * zc;
    Iuu += d * b * b * b / 12 + a * uc * uc;
    Iuz += a * uc * zc;
  }
  // A spandrel of a fillet f (sign +1 added, −1 removed) with its centroid at (u, z).
  void Point(double sign, double f, double u, double z) {
    const double a = sign * Spandrel_Factor * f * f;
    A += a;
    Su += a * u;
    Sz += a * z;
    Izz += a * z * z;
    Iuu += a * u * u;
    Iuz += a * u * z;
  }
  // Centroid and moments into the profile (y = −u).
  void Store(Steel_Profile_Rec* p) const {
    if (A <= 0) return;
    const double us = Su / A, zs = Sz / A;
    p->z_s = zs;
    p->y_s = -us;
    p->I_y = Izz - A * zs * zs;
    p->I_z = Iuu - A * us * us;
    p->I_yz = -(Iuz - A * us * zs);
  }
};

// Class checks and corrections; true on a description error.
bool Check_Class(Steel_Profile_Rec& p) {
  const int c = p.profile_class;
  auto no_butt_welds = [&p] { p.butt_weld_o = p.butt_weld_u = 0; };
  switch (c) {
    case Profile_Class_Flat_Bar:
      p.rolled = 1;
      p.r = p.r_2 = p.a_o = p.a_u = p.b_fo = p.t_fo = p.b_fu = p.t_fu = 0;
      no_butt_welds();
      return Missing_Value(p.t_w) || Missing_Value(p.h);
    case Profile_Class_Round_Bar:
      p.rolled = 1;
      p.t_w = p.b_fo = p.t_fo = p.b_fu = p.t_fu = p.b_uo = p.b_uu = 0;
      p.r = p.r_2 = p.a_o = p.a_u = 0;
      no_butt_welds();
      return Missing_Value(p.h);
    case Profile_Class_Angle:
      p.b_fu = p.t_fu = 0;
      no_butt_welds();
      return Missing_Value(p.t_fo) || p.t_w > p.b_fo || Missing_Value(p.t_w) || p.t_fo > p.h;
    case Profile_Class_C: case Profile_Class_U: case Profile_Class_Z:
      p.b_fu = p.t_fu = 0;
      no_butt_welds();
      return Missing_Value(p.t_fo) || p.t_w > p.b_fo || Missing_Value(p.t_w) || 2 * p.t_fo > p.h;
    case Profile_Class_Rectangular_Hollow:
      p.b_fu = p.b_fo;
      p.t_fu = p.t_fo;
      p.a_u = p.a_o;
      no_butt_welds();
      return Missing_Value(p.t_w) || Missing_Value(p.b_fo) || Missing_Value(p.t_fo) || Missing_Value(p.h);
    case Profile_Class_Tube:
      p.rolled = 1;
      p.a_o = p.a_u = p.r_2 = 0;
      p.b_fo = p.t_fo = p.b_fu = p.t_fu = p.b_uo = p.b_uu = 0;
      no_butt_welds();
      return Missing_Value(p.t_w) || 2 * p.t_w > p.h;
    case Profile_Class_T: case Profile_Class_Half_I:
      if (p.b_fo < p.t_w) p.b_fo = p.t_w;
      if (p.r_2 < Missing) p.r_2 = 0;
      p.b_fu = p.t_fu = 0;
      p.butt_weld_u = 0;
      return Missing_Value(p.t_fo) || Missing_Value(p.t_w) || p.t_fo > p.h || Missing_Value(p.b_fo);
    case Profile_Class_Box:
      if (p.b_fo < 2 * p.t_w) p.b_fo = 2 * p.t_w;
      if (p.b_fu < 2 * p.t_w) p.b_fu = 2 * p.t_w;
      if (Missing_Value(p.t_fo)) p.t_fo = p.t_fu;
      if (Missing_Value(p.t_fu)) p.t_fu = p.t_fo;
      p.rolled = 0;
      p.r = p.r_2 = p.a_o = p.a_u = 0;
      no_butt_welds();
      return p.b_uo > p.b_fo / 2 || p.b_uu > p.b_fu / 2 || 3 * std::fabs(p.b_fo - p.b_fu) > p.h ||
             Missing_Value(p.t_fo) || Missing_Value(p.b_fo) || Missing_Value(p.t_fu) || Missing_Value(p.b_fu) ||
             Missing_Value(p.t_w) || p.t_fo + p.t_fu > p.h;
    case Profile_Class_Trapezoid: {
      p.rolled = 0;
      p.r = p.r_2 = p.a_o = p.a_u = 0;
      no_butt_welds();
      if (Missing_Value(p.t_fo) || Missing_Value(p.b_fo) || Missing_Value(p.b_fu) || Missing_Value(p.t_w) ||
          p.t_fo > p.h)
        return true;
      if (p.b_fu > p.b_fo + p.h) p.b_fu = p.b_fo + p.h;
      // A foot narrower than the top flange describes no trapezoid section of this kind.
      if (p.b_fu < p.b_fo - Missing) return true;
      for (int round = 0; round < 50; ++round) {
        const double theta = Get_Profile_Web_Inclination(&p);
        const double w = 2 * (p.t_w / std::cos(theta) - p.t_fo * std::tan(theta));
        if (p.b_fo >= w - Missing) break;
        p.b_fo = w;
        if (p.b_fo > p.b_fu) p.b_fu = p.b_fo;
      }
      return false;
    }
    default:
      if (Is_Double_T_Profile_Class(c)) {
        if (p.b_fo < p.t_w) p.b_fo = p.t_w;
        if (p.b_fu < p.t_w) p.b_fu = p.t_w;
        if (Missing_Value(p.t_fo)) p.t_fo = p.t_fu;
        if (Missing_Value(p.t_fu)) p.t_fu = p.t_fo;
        p.r_2 = 0;
        return (Missing_Value(p.t_fo) && Missing_Value(p.t_fu)) || Missing_Value(p.t_w) || p.t_fo + p.t_fu > p.h ||
               Missing_Value(p.b_fo) || Missing_Value(p.b_fu);
      }
      return true;
  }
}

bool Has_Weld_Throats(int c) {
  return Is_Double_T_Profile_Class(c) || c == Profile_Class_T || c == Profile_Class_Half_I ||
         c == Profile_Class_Angle || c == Profile_Class_C || c == Profile_Class_U || c == Profile_Class_Z ||
         c == Profile_Class_Rectangular_Hollow;
}

// The welds of a welded section keep the throats typed (a butt weld takes half the web): the
// section's resistances take them as they are, and a fillet throat below the detailing minimum
// is flagged as a beam weld's is; 0 (not entered) is no weld.
void Flag_Weld_Throat(double a, std::FILE* list, const char* prefix, const char* weld_name) {
  if (!(a > Equal_Tolerance)) return;
  Weld_Geometry_Rec weld;
  Set_Weld_Geometry_Standard(&weld);
  weld.a = a;
  const std::string label = std::string(prefix) + weld_name;
  Check_Weld_Detailing(&weld, 0.0, 0.0, 0, 0, list, 0, label.c_str(), 0);
}

void Check_Weld_Throats(Steel_Profile_Rec& p, std::FILE* list, const char* prefix) {
  if (p.rolled || !Has_Weld_Throats(p.profile_class)) return;
  const bool two_welds = Is_Double_T_Profile_Class(p.profile_class) || p.profile_class == Profile_Class_Box;
  if (p.butt_weld_o)
    p.a_o = p.t_w / 2;
  else
    Flag_Weld_Throat(p.a_o, list, prefix, "Naht a╬\\o╬r: "_cp);
  if (p.butt_weld_u)
    p.a_u = p.t_w / 2;
  else if (two_welds)
    Flag_Weld_Throat(p.a_u, list, prefix, "Naht a╬\\u╬r: "_cp);
}

void Set_Hot_Finished(Steel_Profile_Rec& p) {
  const int c = p.profile_class;
  if (c != Profile_Class_Rectangular_Hollow && c != Profile_Class_Tube) {
    p.hot_finished = 0;
    return;
  }
  if (p.source != Profile_Source_Library) return;
  char name[Profile_Name_Size];
  std::snprintf(name, sizeof name, "%s", p.name);
  Remove_All_Blanks(name);
  const std::size_t n = std::strlen(name);
  p.hot_finished = n >= 2 && name[n - 2] == 'k' ? 0 : 1;
}

// Section values of a symmetric trapezoid; a top width that has shrunk to about nothing is a
// triangle.
void Trapezoid_Values(double height, double top, double bottom, double* A, double* I, double* z, double* I_v) {
  if (top < Missing && top > -Missing && bottom >= Missing && height >= Missing) {
    *A = height * bottom / 2;
    *I = height * height * height * bottom / 36;
    *z = 2 * height / 3;
    *I_v = height * bottom * bottom * bottom / 48;
    return;
  }
  Calc_Trapezoid_Section_Values(A, I, z, height, top, bottom, I_v);
}

// The profile whose values are derived, with its fillets (root radius or weld leg at the top
// and bottom web-flange junction, toe radius) and its web's inclination.
struct Derivation {
  Steel_Profile_Rec& p;
  double f_o, f_u, f_t;
  double theta;
  bool rolled;
};

// What the plates of a shape add up to: their sums for the centroid and moments, the area, the
// perimeter and the shear areas (A_vy below 0: the rest of the area).
struct Gross_Values {
  Section_Sums s;
  double A = 0, U = 0, A_vz = 0, A_vy = -1;
};

constexpr double Two_Spandrels = 2 * Spandrel_Factor;  // 2 − π/2

// Clear web height and outstands.
void Set_Clear_Widths(const Derivation& d) {
  Steel_Profile_Rec& p = d.p;
  const int c = p.profile_class;
  const double f_o = d.f_o, f_u = d.f_u, f_t = d.f_t, theta = d.theta;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu, t_fu = p.t_fu;
  double d_w = 0, c_fo = 0, c_fu = -1;
  bool aluminium_rounded = false;
  switch (c) {
    case Profile_Class_Flat_Bar: d_w = h; break;
    case Profile_Class_Angle: d_w = h - t_fo - f_o - f_t; c_fo = b_fo - t_w - f_t - f_o; break;
    case Profile_Class_C: case Profile_Class_U: d_w = h - 2 * f_o - 2 * t_fo; c_fo = b_fo - t_w - f_t - f_o; break;
    case Profile_Class_Rectangular_Hollow:
      aluminium_rounded = p.material.kind == Material_Aluminium && d.rolled && f_o > 0.1;
      d_w = h - 2 * t_fo - (aluminium_rounded ? 0 : 2 * f_t);
      c_fo = b_fo - 2 * t_w - (aluminium_rounded ? 0 : 2 * f_t);
      break;
    case Profile_Class_Tube: d_w = h - 2 * t_w; break;
    case Profile_Class_T: case Profile_Class_Half_I: d_w = h - f_o - t_fo; c_fo = (b_fo - t_w) / 2 - f_t - f_o; break;
    case Profile_Class_Z: d_w = h - 2 * f_o - 2 * t_fo; c_fo = (b_fo - t_w) / 2 - f_t - f_o; break;
    case Profile_Class_Box:
      d_w = h - (f_o + f_u + t_fo + t_fu);
      c_fo = b_fo - 2 * t_w;
      c_fu = b_fu - 2 * t_w;
      break;
    case Profile_Class_Trapezoid:
      d_w = (h - t_fo) / std::cos(theta);
      c_fo = b_fo + 2 * (t_fo * std::tan(theta) - t_w / std::cos(theta));
      break;
    default:
      if (Is_Double_T_Profile_Class(c)) {
        d_w = h - (f_o + f_u + t_fo + t_fu);
        c_fo = (b_fo - t_w) / 2 - f_t - f_o;
        c_fu = (b_fu - t_w) / 2 - f_t - f_u;
      }
      break;
  }
  p.d_w = d_w;
  p.c_fo = c_fo;
  p.c_fu = c_fu < 0 && c != Profile_Class_Box && !Is_Double_T_Profile_Class(c) ? c_fo : c_fu;
}

// A flat bar, a round bar or a tube.
Gross_Values Solid_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double h = p.h, t_w = p.t_w;
  Gross_Values g;
  switch (p.profile_class) {
    case Profile_Class_Flat_Bar:
      g.s.Rectangle(0, t_w, 0, h);
      g.A = h * t_w;
      g.U = 2 * (h + t_w);
      g.A_vz = g.A_vy = g.A;
      break;
    case Profile_Class_Round_Bar:
      g.A = Pi / 4 * h * h;
      g.U = Pi * h;
      g.A_vz = g.A_vy = g.A;
      break;
    default:  // the tube
      g.A = Pi * t_w * (h - t_w);
      g.U = Pi * h;
      g.A_vz = g.A_vy = g.A * 2 / Pi;
      break;
  }
  return g;
}

Gross_Values Angle_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double f_o = d.f_o, f_t = d.f_t, k = Spandrel_Offset;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo;
  Gross_Values g;
  Section_Sums& s = g.s;
  s.Rectangle(0, t_w, 0, h - t_fo);
  s.Rectangle(0, b_fo, h - t_fo, h);
  g.A = (h - t_fo) * t_w + t_fo * b_fo;
  g.U = 2 * b_fo - t_w + 2 * h - t_fo;
  if (d.rolled) {
    s.Point(+1, f_o, t_w + k * f_o, h - t_fo - k * f_o);
    s.Point(-1, f_t, t_w - k * f_t, k * f_t);
    s.Point(-1, f_t, b_fo - k * f_t, h - t_fo + k * f_t);
    g.A += Spandrel_Factor * (p.r * p.r - 2 * p.r_2 * p.r_2);
    g.U -= (4 - Pi) * f_t + Two_Spandrels * f_o;
    g.A_vz = h * g.A / (b_fo + h);
  } else {
    g.A_vz = t_w * (h - t_fo);
  }
  return g;
}

// A C or U section.
Gross_Values Channel_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double f_o = d.f_o, f_t = d.f_t, k = Spandrel_Offset;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo;
  Gross_Values g;
  Section_Sums& s = g.s;
  s.Rectangle(0, b_fo, 0, t_fo);
  s.Rectangle(0, b_fo, h - t_fo, h);
  s.Rectangle(0, t_w, t_fo, h - t_fo);
  g.A = (h - 2 * t_fo) * t_w + 2 * t_fo * b_fo;
  g.U = 4 * b_fo - 2 * t_w + 2 * (h - t_fo);
  if (d.rolled) {
    s.Point(+1, p.r, t_w + k * p.r, t_fo + k * p.r);
    s.Point(+1, p.r, t_w + k * p.r, h - t_fo - k * p.r);
    s.Point(-1, p.r_2, b_fo - k * p.r_2, t_fo - k * p.r_2);
    s.Point(-1, p.r_2, b_fo - k * p.r_2, h - t_fo + k * p.r_2);
    g.A += Two_Spandrels * (p.r * p.r - p.r_2 * p.r_2);
    g.U -= (4 - Pi) * (f_t + f_o);
    g.A_vz = g.A - 2 * t_fo * b_fo + t_fo * (t_w + p.r);
  } else {
    // One web between two flanges of thickness t_fo.
    g.A_vz = t_w * (h - 2 * t_fo);
  }
  return g;
}

Gross_Values Hollow_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double f_o = d.f_o, k = Spandrel_Offset;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, t_fu = p.t_fu;
  Gross_Values g;
  Section_Sums& s = g.s;
  s.Rectangle(0, b_fo, 0, t_fo);
  s.Rectangle(0, b_fo, h - t_fo, h);
  s.Rectangle(0, t_w, t_fo, h - t_fo);
  s.Rectangle(b_fo - t_w, b_fo, t_fo, h - t_fo);
  g.A = 2 * (t_fo * b_fo + (h - 2 * t_fo) * t_w);
  g.U = 2 * (h + b_fo);
  if (d.rolled) {
    const double r = p.r, r2 = p.r_2;
    for (double u : {k * r, b_fo - k * r})
      for (double z : {k * r, h - k * r}) s.Point(-1, r, u, z);
    for (double u : {t_w + k * r2, b_fo - t_w - k * r2})
      for (double z : {t_fo + k * r2, h - t_fo - k * r2}) s.Point(+1, r2, u, z);
    g.A += (4 - Pi) * (r2 * r2 - r * r);
    g.U -= (8 - 2 * Pi) * f_o;
    g.A_vz = h * g.A / (b_fo + h);
  } else {
    g.A_vz = 2 * t_w * (h - t_fo - t_fu);
  }
  return g;
}

// A T or half I section.
Gross_Values Tee_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double f_o = d.f_o, f_t = d.f_t, k = Spandrel_Offset;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo;
  Gross_Values g;
  Section_Sums& s = g.s;
  s.Rectangle(0, b_fo, 0, t_fo);
  s.Rectangle(b_fo / 2 - t_w / 2, b_fo / 2 + t_w / 2, t_fo, h);
  g.A = (h - t_fo) * t_w + t_fo * b_fo;
  g.U = 2 * (b_fo - t_w) + h + t_fo;
  if (d.rolled) {
    s.Point(+1, p.r, b_fo / 2 + t_w / 2 + k * p.r, t_fo + k * p.r);
    s.Point(+1, p.r, b_fo / 2 - t_w / 2 - k * p.r, t_fo + k * p.r);
    s.Point(-1, p.r_2, k * p.r_2, t_fo - k * p.r_2);
    s.Point(-1, p.r_2, b_fo - k * p.r_2, t_fo - k * p.r_2);
    g.A += Two_Spandrels * (p.r * p.r - p.r_2 * p.r_2);
    g.U -= (4 - Pi) * (f_t + f_o);
    g.A_vz = t_fo / 2 * (t_w + 2 * p.r) + (g.A - t_fo * b_fo);
  } else {
    g.A_vz = t_w * (h - t_fo / 2);
  }
  return g;
}

Gross_Values Z_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double f_o = d.f_o, f_t = d.f_t, k = Spandrel_Offset;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo;
  Gross_Values g;
  Section_Sums& s = g.s;
  const double b_f = (b_fo + t_w) / 2;
  s.Rectangle(0, b_f, 0, t_fo);
  s.Rectangle(b_fo - b_f, b_fo, h - t_fo, h);
  s.Rectangle(b_f - t_w, b_f, t_fo, h - t_fo);
  g.A = (h - 2 * t_fo) * t_w + t_fo * (t_w + b_fo);
  g.U = 2 * (h + b_fo);
  if (d.rolled) {
    s.Point(+1, p.r, b_f - t_w - k * p.r, t_fo + k * p.r);
    s.Point(+1, p.r, b_f + k * p.r, h - t_fo - k * p.r);
    s.Point(-1, p.r_2, k * p.r_2, t_fo - k * p.r_2);
    s.Point(-1, p.r_2, b_fo - k * p.r_2, h - t_fo + k * p.r_2);
    g.A += Two_Spandrels * (p.r * p.r - p.r_2 * p.r_2);
    g.U -= (4 - Pi) * (f_t + f_o);
    g.A_vz = t_fo * (f_o + t_w / 2) + Two_Spandrels * f_o * f_o + t_w * (h - 2 * t_fo);
  } else {
    g.A_vz = t_w * (h - 2 * t_fo);
  }
  g.A_vy = t_fo * (b_fo + t_w) - Two_Spandrels * f_t * f_t;
  return g;
}

Gross_Values Box_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu, t_fu = p.t_fu;
  Gross_Values g;
  Section_Sums& s = g.s;
  const double top = b_fo + 2 * p.b_uo, bottom = b_fu + 2 * p.b_uu;
  const double W = std::max(top, bottom);
  s.Rectangle(W / 2 - top / 2, W / 2 + top / 2, 0, t_fo);
  s.Rectangle(W / 2 - bottom / 2, W / 2 + bottom / 2, h - t_fu, h);
  s.Rectangle(0, t_w, t_fo, h - t_fu);
  s.Rectangle(W - t_w, W, t_fo, h - t_fu);
  // The own term of each flange counts over its width between the overhangs.
  s.Izz -= (top - b_fo) * t_fo * t_fo * t_fo / 12 + (bottom - b_fu) * t_fu * t_fu * t_fu / 12;
  g.A = t_fo * top + t_fu * bottom + 2 * t_w * (h - t_fo - t_fu);
  g.U = 2 * (h + p.b_uo) + b_fo + b_fu + 2 * p.b_uu;
  g.A_vz = 2 * t_w * (h - t_fo - t_fu);
  return g;
}

// The trapezoid's area as the outer less the inner trapezoid; its centroid and moments go to the
// profile here, from the top flange and the two sloped webs.
Gross_Values Trapezoid_Profile_Values(const Derivation& d) {
  Steel_Profile_Rec& p = d.p;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu;
  const double cos_t = std::cos(d.theta), tan_t = std::tan(d.theta);
  Gross_Values g;
  double A_o, I_o, z_o, Iv_o, A_i, I_i, z_i, Iv_i;
  Trapezoid_Values(h, b_fo, b_fu, &A_o, &I_o, &z_o, &Iv_o);
  const double inner_top = b_fo + 2 * (t_fo * tan_t - t_w / cos_t);
  Trapezoid_Values(h - t_fo, inner_top, b_fu - 2 * t_w / cos_t, &A_i, &I_i, &z_i, &Iv_i);
  g.A = A_o - A_i;
  g.U = b_fo + b_fu + 2 * h / cos_t;
  g.A_vz = 2 * t_w * (h - t_fo);
  // Top flange trapezoid and the two sloped webs below it.
  double A_f, I_f, z_f, Iv_f;
  Trapezoid_Values(t_fo, b_fo, b_fo + 2 * t_fo * tan_t, &A_f, &I_f, &z_f, &Iv_f);
  const double w = t_w / cos_t, dw = h - t_fo;
  const double A_web = w * dw;
  const double Sz = A_f * z_f + 2 * A_web * (t_fo + dw / 2);
  const double A_sum = A_f + 2 * A_web;
  if (A_sum > 0) {
    const double z_s = Sz / A_sum;
    p.z_s = z_s;
    p.I_y = I_f + A_f * (z_f - z_s) * (z_f - z_s) + 2 * (w * dw * dw * dw / 12 + A_web * (t_fo + dw / 2 - z_s) *
                                                                                      (t_fo + dw / 2 - z_s));
  }
  p.y_s = -b_fu / 2;
  p.I_z = Iv_o - Iv_i;
  p.I_yz = 0;
  return g;
}

Gross_Values Double_T_Values(const Derivation& d) {
  const Steel_Profile_Rec& p = d.p;
  const double f_o = d.f_o, f_u = d.f_u, f_t = d.f_t, k = Spandrel_Offset;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu, t_fu = p.t_fu;
  Gross_Values g;
  Section_Sums& s = g.s;
  const double B = std::max(b_fo, b_fu);
  s.Rectangle(B / 2 - b_fo / 2, B / 2 + b_fo / 2, 0, t_fo);
  s.Rectangle(B / 2 - b_fu / 2, B / 2 + b_fu / 2, h - t_fu, h);
  s.Rectangle(B / 2 - t_w / 2, B / 2 + t_w / 2, t_fo, h - t_fu);
  g.A = (h - t_fo - t_fu) * t_w + t_fo * b_fo + t_fu * b_fu;
  g.U = 2 * (b_fu - t_w + h + b_fo);
  const double web = t_w * (h - t_fo - t_fu);
  if (d.rolled) {
    for (double side : {-1.0, 1.0}) {
      s.Point(+1, f_o, B / 2 + side * (t_w / 2 + k * f_o), t_fo + k * f_o);
      s.Point(+1, f_u, B / 2 + side * (t_w / 2 + k * f_u), h - t_fu - k * f_u);
    }
    g.A += Two_Spandrels * (f_o * f_o + f_u * f_u);
    g.U -= (4 - Pi) * (f_o + f_u) + (8 - 2 * Pi) * f_t;
    g.A_vz = std::max(web, g.A - (t_fo * b_fo + t_fu * b_fu) + (t_fo + t_fu) * t_w / 2 + f_o * t_fo + f_u * t_fu);
  } else {
    g.A_vz = web;
  }
  g.A_vy = t_fo * b_fo + t_fu * b_fu;
  return g;
}

Gross_Values Shape_Values(const Derivation& d) {
  const int c = d.p.profile_class;
  switch (c) {
    case Profile_Class_Flat_Bar: case Profile_Class_Round_Bar: case Profile_Class_Tube: return Solid_Values(d);
    case Profile_Class_Angle: return Angle_Values(d);
    case Profile_Class_C: case Profile_Class_U: return Channel_Values(d);
    case Profile_Class_Rectangular_Hollow: return Hollow_Values(d);
    case Profile_Class_T: case Profile_Class_Half_I: return Tee_Values(d);
    case Profile_Class_Z: return Z_Values(d);
    case Profile_Class_Box: return Box_Values(d);
    case Profile_Class_Trapezoid: return Trapezoid_Profile_Values(d);
    default: return Is_Double_T_Profile_Class(c) ? Double_T_Values(d) : Gross_Values{};
  }
}

// Centroid and moments: of the circle, or from the plates' sums (the trapezoid has its own).
void Store_Centroid_And_Moments(Steel_Profile_Rec& p, const Section_Sums& s) {
  const int c = p.profile_class;
  const double h = p.h, t_w = p.t_w, b_fo = p.b_fo;
  switch (c) {
    case Profile_Class_Round_Bar:
      p.I_y = p.I_z = Pi * h * h * h * h / 64;
      p.y_s = -h / 2;
      p.z_s = h / 2;
      p.I_yz = 0;
      break;
    case Profile_Class_Tube: {
      const double ro = h / 2, ri = (h - 2 * t_w) / 2;
      p.I_y = p.I_z = Pi / 4 * (ro * ro * ro * ro - ri * ri * ri * ri);
      p.y_s = -h / 2;
      p.z_s = h / 2;
      p.I_yz = 0;
      break;
    }
    case Profile_Class_Trapezoid: break;
    default:
      s.Store(&p);
      if (c != Profile_Class_Angle && c != Profile_Class_Z) p.I_yz = 0;
      if (c == Profile_Class_Z) {
        p.y_s = -b_fo / 2;
        p.z_s = h / 2;
      }
      break;
  }
}

// The values the section's checks read, worked out of its dimensions: clear widths, torsion and
// shear centre from the line model, area, perimeter, shear areas, centroid and moments.
void Derive_Values(Steel_Profile_Rec& p) {
  Derivation d{p, 0, 0, 0, Get_Profile_Web_Inclination(&p), p.rolled != 0};
  Get_Profile_Fillet_Sizes(&p, &d.f_o, &d.f_u, &d.f_t);
  Set_Clear_Widths(d);
  // Torsion constant, shear centre and principal angle from the thin-walled model.
  Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
  const Gross_Values g = Shape_Values(d);
  p.A = g.A;
  p.U = g.U;
  p.A_vz = g.A_vz;
  p.A_vy = g.A_vy < 0 ? g.A - g.A_vz : g.A_vy;
  Store_Centroid_And_Moments(p, g.s);
  p.symmetric = std::fabs(p.t_fo - p.t_fu) < Equal_Tolerance && std::fabs(p.b_fo - p.b_fu) < Equal_Tolerance &&
                        std::fabs(p.a_o - p.a_u) < Equal_Tolerance
                    ? 1
                    : 0;
  p.I_w = 0;
}

}  // namespace

void Normalise_HE_Profile_Name(char* name) {
  if (!name) return;
  std::string copy(name);
  for (char& ch : copy) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const std::size_t first = copy.find_first_not_of(' ');
  if (first == std::string::npos) return;
  copy = copy.substr(first, copy.find_last_not_of(' ') - first + 1);
  auto letter = [](char ch) { return static_cast<unsigned char>(ch) > 0x40; };
  if (copy.size() < 3 || copy[0] != 'H' || copy[1] != 'E') return;
  if (copy[2] != 'A' && copy[2] != 'B' && copy[2] != 'M') return;
  if (letter(copy.back())) return;
  std::string result = "HE";
  for (std::size_t i = 2; i < copy.size(); ++i)
    if (!letter(copy[i])) result += copy[i];
  for (std::size_t i = 2; i < copy.size(); ++i)
    if (letter(copy[i])) result += copy[i];
  if (result.size() != copy.size()) return;
  // The normalised name replaces the whole text, so that a leading blank leaves no stray
  // character behind it.
  const std::size_t old_length = std::strlen(name);
  std::memcpy(name, result.data(), result.size());
  for (std::size_t i = result.size(); i < old_length; ++i) name[i] = ' ';
}

int Validate_Steel_Profile(Steel_Profile_Rec* profile, std::FILE* list, int message, const char* prefix) {
  if (!profile || profile->source == Profile_Source_Imported || profile->profile_class == Profile_Class_Default)
    return 0;
  if (!prefix) prefix = "";
  Steel_Profile_Rec& p = *profile;
  p.name[Profile_Name_Size - 1] = '\0';
  if (p.source == Profile_Source_Library) {
    Normalise_HE_Profile_Name(p.name);
    char bare[Profile_Name_Size];
    std::snprintf(bare, sizeof bare, "%s", p.name);
    Remove_All_Blanks(bare);
    if (std::strlen(bare) < 3) {
      Report_Error(list, message, prefix, "Fehler bei der Profilauswahl");
      return 1;
    }
  }
  // Dimensions that are not numbers describe no section.
  for (double v : {p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.b_uo, p.b_uu, p.r, p.r_2, p.a_o, p.a_u}) {
    if (!std::isfinite(v)) {
      Report_Error(list, message, prefix, "Fehler bei der Querschnittsbeschreibung");
      return 1;
    }
  }
  if (p.profile_class < 0 || p.profile_class >= Profile_Class_Count || Check_Class(p)) {
    Report_Error(list, message, prefix, "Fehler bei der Querschnittsbeschreibung");
    return 1;
  }
  Check_Weld_Throats(p, list, prefix);
  if (!Is_Double_T_Profile_Class(p.profile_class) && p.profile_class != Profile_Class_Box) p.a_u = p.a_o;
  Set_Hot_Finished(p);
  Derive_Values(p);
  return Check_Material_Rec(&p.material, Get_Profile_Max_Plate_Thickness(&p), list, message, prefix) != 0 ? 1 : 0;
}

double Calc_Profile_Net_Area(const Steel_Profile_Rec* profile, int second_leg, int n, double d_0, double t) {
  if (!profile) return 0.0;
  double A = profile->A;
  if (profile->profile_class == Profile_Class_Angle) {
    Steel_Profile_Rec copy;
    Copy_Steel_Profile(profile, &copy);
    bool changed = false;
    if (second_leg && profile->h > profile->b_fo + 0.1) {
      copy.h = copy.b_fo;
      copy.t_w = copy.t_fo;
      changed = true;
    } else if (!second_leg && profile->b_fo > profile->h + 0.1) {
      copy.b_fo = copy.h;
      copy.t_fo = copy.t_w;
      changed = true;
    }
    if (changed) {
      Validate_Steel_Profile(&copy, nullptr, 0, "");
      A = copy.A;
    }
  }
  return A - n * d_0 * t;
}
