#include "profiles/profile_point_stresses.h"

#include <array>
#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/profile_section_values.h"
#include "profiles/profile_validation.h"
#include "section_model/point_stresses.h"

namespace {

// The factors of the record prepared last, one entry per point.
std::array<Point_Stress_Factors_Rec, Profile_Max_Stress_Points> Point_Factors{};

Point_Stress_Factors_Rec Default_Point_Factors() {
  Point_Stress_Factors_Rec f{};
  f.n_ref = 1;
  f.axis_mode = 1;
  f.t_ref = 2;
  return f;
}

int Used_Points(const Profile_Stress_Points_Rec* rec) {
  if (rec->point_count < 0) return 0;
  return rec->point_count > Profile_Max_Stress_Points ? Profile_Max_Stress_Points : rec->point_count;
}

void Print_Not_Determinable(FILE* list) {
  if (list != nullptr) Print_List_Text(list, "%sQuerschnittswerte nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
}

}  // namespace

void Reset_Profile_Stress_Points(Profile_Stress_Points_Rec* rec) {
  if (rec == nullptr) return;
  Reset_Steel_Profile(&rec->profile);
  for (Profile_Attachment_Block& b : rec->blocks) {
    b.count = 0;
    Reset_Steel_Profile(&b.profile);
    b.gap = 0;
    for (int i = 0; i < Profile_Max_Separators; ++i) {
      b.spacing[i] = 0;
      b.numbering[i] = 0;
    }
    b.reserved_a = b.reserved_b = 0;
  }
  for (Profile_Hole_Row& r : rec->holes) r = Profile_Hole_Row{};
  rec->mirror = 0;
  rec->point_count = 0;
  for (Profile_Stress_Point& p : rec->points) {
    p = Profile_Stress_Point{};
    p.id = 0;
  }
}

void Clear_Internal_Forces_Six(double* forces) {
  if (forces == nullptr) return;
  for (int i = 0; i < 6; ++i) forces[i] = 0.0;
}

int Print_Profile_Section_Values(Profile_Stress_Points_Rec* rec, Steel_Profile_Rec* profile, FILE* list, int detail,
                                 int with_plastic) {
  if (rec == nullptr || profile == nullptr) return 1;
  const int valid = Validate_Steel_Profile(profile, nullptr, 0, "");
  if (valid != 0) return valid;
  const double y_s_bare = profile->y_s;
  if (Calc_Profile_Section_Values(profile, rec->blocks, rec->holes, rec->mirror, 0, nullptr) != 0) {
    Print_Not_Determinable(list);
    return 1;
  }
  if (list == nullptr || detail <= 0) return 0;
  Print_List_Text(list, "%s", Line_Prefix);
  if (detail == 1)
    Print_List_Text(list, "Querschnittswerte: ");
  else
    Print_List_Text(list, "╬_Querschnittswerte\n%s"_cp, Line_Prefix);
  Print_List_Text(list, "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf cm╬/4╬r\n"_cp,
                  profile->A * 0.01, profile->z_s, profile->I_y * 0.0001, profile->y_s - y_s_bare, profile->I_z * 0.0001);
  if (with_plastic && (profile->W_pl_y > 0.1 || profile->W_pl_z > 0.1))
    Print_List_Text(list, "%sW╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r\n"_cp, Line_Prefix, profile->W_pl_y * 0.001,
                    profile->W_pl_z * 0.001);
  return 0;
}

int Calc_Profile_Point_Stresses(Profile_Stress_Points_Rec* rec, const double* forces, FILE* list) {
  if (rec == nullptr) return 1;
  const int n = Used_Points(rec);
  if (forces == nullptr) {
    for (int i = 0; i < n; ++i) rec->points[i].sigma_x = rec->points[i].tau = rec->points[i].sigma_v = 0.0;
    if (Calc_Profile_Section_Values(&rec->profile, rec->blocks, rec->holes, rec->mirror, n, rec->points) != 0) {
      Print_Not_Determinable(list);
      return 1;
    }
    int result = 0;
    for (int i = 0; i < n; ++i) {
      Point_Factors[i] = Default_Point_Factors();
      const Profile_Stress_Point& p = rec->points[i];
      if (p.id < 0) continue;
      if (Calc_DWQB_Point_Stress_Factors(p.line, p.y / 10, p.z / 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &Point_Factors[i]) == 0)
        result = 1;
    }
    return result;
  }
  bool any = false;
  for (int i = 0; i < 6; ++i) any = any || std::fabs(forces[i]) >= 0.001;
  if (!any) return 0;
  // The model works in kN and kN·cm: N, M_y, M_z, V_y, V_z, T, B, T_ω.
  const double model[8] = {forces[0] * 0.001, forces[1] * 0.0001, forces[3] * 0.0001, forces[4] * 0.001,
                           forces[2] * 0.001, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    Profile_Stress_Point& p = rec->points[i];
    if (p.id < 0) continue;
    double out[3] = {};
    if (Calc_DWQB_Point_Stresses(&Point_Factors[i], model, out) == 0) return 1;
    p.sigma_x = 10 * out[0];
    p.tau = 10 * out[1];
    p.sigma_v = 10 * out[2];
  }
  return 0;
}
