#include "profiles/profile_section.h"

#include <cmath>
#include <cstdio>

#include "elements/steel_grades.h"
#include "foundation/string_helpers.h"
#include "section_model/dwqb_model.h"
#include "section_model/section_builder.h"
#include "section_model/section_stresses.h"

Section_Descriptor_Rec Profile_Section_Descriptor;
int Free_Grade_Id_EN = -1;
int Free_Grade_Id_Registry = -1;

namespace {

constexpr int EN_Table_Bit = 0x10000;
constexpr int Stainless_Grade_Index = 26;
int Descriptor_Initialised = 0;

bool Own_Values(const Material_Rec& m) {
  return m.user_values != 0 ||
         ((m.kind == Material_Steel || m.kind == Material_Steel_Registry) && m.grade == Stainless_Grade_Index);
}

// Registers (or refreshes) the "frei" grade with the material's current values.
void Register_Free_Grade(const Material_Rec& m) {
  const bool steel = m.kind == Material_Steel || m.kind == Material_Steel_Registry;
  if (!Own_Values(m)) return;
  int* free_id = nullptr;
  int full_id = 0;
  if (m.kind == Material_Steel_Registry) {
    free_id = &Free_Grade_Id_Registry;
    if (*free_id == -1) *free_id = 100;
    full_id = *free_id | Steel_Grade_Registered_Bit;
  } else if (m.kind == Material_Steel || Free_Grade_Id_EN != -1) {
    // Aluminium with own values only refreshes a free table grade that is already there.
    free_id = &Free_Grade_Id_EN;
    if (*free_id == -1) *free_id = 101;
    full_id = *free_id | Steel_Grade_Registered_Bit | EN_Table_Bit;
  } else {
    return;
  }
  (void)steel;
  Steel_Grade_Rec grade{};
  const Steel_Grade_Rec* known = Get_Steel_Grade_Rec(full_id);
  if (known && (known->id & 0xFFFF) == (full_id & 0xFFFF)) grade = *known;
  grade.id = full_id;
  grade.name = "frei";
  grade.t_limit = 40.0;
  grade.t_max = 80.0;
  grade.E = m.E;
  grade.G = m.G;
  grade.nu = m.nu;
  grade.alpha_T = m.alpha_T * 1e-5;
  grade.f_y1 = grade.f_y2 = m.f_y;
  grade.f_u = m.f_u;
  grade.weld_factor = m.beta_w;
  Register_Steel_Grade(&grade);
}

struct Parametric_Block {
  int type = -1;
  Section_Plates_Rec block{};
};

Parametric_Block Describe(const Steel_Profile_Rec& p, int mode) {
  Parametric_Block out;
  double* v = out.block.p;
  const double cm = 0.1;
  const double h = p.h * cm, t_w = p.t_w * cm, b_fo = p.b_fo * cm, t_fo = p.t_fo * cm, b_fu = p.b_fu * cm,
               t_fu = p.t_fu * cm;
  switch (p.profile_class) {
    case Profile_Class_Flat_Bar:
      if (mode == 2 || mode == 3) {
        out.type = DESCRIPTOR_HOLLOW_RECTANGLE;
        v[0] = h;
        v[1] = t_w;
        v[2] = 0.001;
        v[3] = mode == 2 ? t_w / 2 : h / 2;
      } else {
        out.type = DESCRIPTOR_FLAT_BAR;
        v[0] = h;
        v[2] = t_w;
      }
      break;
    case Profile_Class_Round_Bar: out.type = DESCRIPTOR_CIRCULAR_BAR; v[2] = h; break;
    case Profile_Class_Angle: out.type = DESCRIPTOR_ANGLE; v[0] = h; v[1] = b_fo; v[2] = t_w; v[3] = t_fo; break;
    case Profile_Class_C: case Profile_Class_U:
      out.type = DESCRIPTOR_CHANNEL;
      v[0] = h; v[1] = b_fo; v[2] = t_w; v[3] = t_fo;
      break;
    case Profile_Class_Rectangular_Hollow:
      out.type = DESCRIPTOR_HOLLOW_RECTANGLE;
      v[0] = h; v[1] = b_fo; v[2] = t_w; v[3] = t_fo;
      break;
    case Profile_Class_Tube: out.type = DESCRIPTOR_CIRCULAR_TUBE; v[0] = h; v[1] = h; v[2] = t_w; v[3] = t_w; break;
    case Profile_Class_T: case Profile_Class_Half_I:
      out.type = DESCRIPTOR_T;
      v[0] = h; v[1] = b_fo; v[2] = t_w; v[3] = t_fo;
      break;
    case Profile_Class_Z: out.type = DESCRIPTOR_Z; v[0] = h; v[1] = (b_fo + t_w) / 2; v[2] = t_w; v[3] = t_fo; break;
    case Profile_Class_Box:
      out.type = DESCRIPTOR_Q24;
      v[0] = h; v[2] = t_w; v[4] = b_fo; v[5] = b_fu; v[6] = p.b_uo * cm; v[7] = 0; v[8] = t_fo; v[9] = t_fu;
      break;
    case Profile_Class_Trapezoid:
      // Described as a channel: the top flange as its web, the webs as its flanges.
      out.type = DESCRIPTOR_CHANNEL;
      v[0] = b_fo; v[1] = h; v[2] = t_fo; v[3] = t_w;
      break;
    default:
      if (Is_Double_T_Profile_Class(p.profile_class)) {
        if (p.b_fo == p.b_fu && p.t_fo == p.t_fu) {
          out.type = DESCRIPTOR_I;
          v[0] = h; v[1] = b_fo; v[2] = t_w; v[3] = t_fo;
        } else {
          out.type = DESCRIPTOR_Q22;
          v[0] = h; v[2] = t_w; v[4] = b_fo; v[5] = b_fu; v[8] = t_fo; v[9] = t_fu;
        }
      }
      break;
  }
  return out;
}

}  // namespace

int Get_Material_Section_Grade_Id(const Material_Rec* material) {
  if (!material) return -1;
  const Material_Rec& m = *material;
  if (m.kind == Material_Steel) {
    if (Own_Values(m)) return (Free_Grade_Id_EN & 0xFFFF) | 0x18000;
    const int id = Get_Steel_Grade_Registry_Id(m.grade);
    return id == -1 ? -1 : (id & 0xFFFF) + EN_Table_Bit;
  }
  if (m.kind == Material_Steel_Registry) {
    if (Own_Values(m)) return (Free_Grade_Id_Registry & 0xFFFF) | Steel_Grade_Registered_Bit;
    const int id = Get_Steel_Grade_Registry_Id(m.grade);
    return id == -1 ? -1 : id & 0xFFFF;
  }
  return -1;
}

Section_Descriptor_Rec* Build_Profile_Section(const Steel_Profile_Rec* profile, int mode) {
  if (!profile) return nullptr;
  const Steel_Profile_Rec& p = *profile;
  Register_Free_Grade(p.material);
  Section_Value_Source_Mask = SECTION_SOURCE_PROFILE_CHECKS;
  if (!Descriptor_Initialised) {
    Init_Section_Descriptor(&Profile_Section_Descriptor);
    Descriptor_Initialised = 1;
  } else {
    Invalidate_Section_Build_Cache();
  }
  const int grade = Get_Material_Section_Grade_Id(&p.material);
  Section_Descriptor_Rec* d = &Profile_Section_Descriptor;
  if (p.source == Profile_Source_Library) {
    char name[Profile_Name_Size];
    std::snprintf(name, sizeof name, "%s", p.name);
    Trim_Blanks(name);
    if (!Set_Section_Descriptor_Library(d, grade, 100, name)) return nullptr;
  } else if (p.source == Profile_Source_Parametrised) {
    d->name[0] = '\0';
    if (p.profile_class <= Profile_Class_Default || p.profile_class >= Profile_Class_Count) return nullptr;
    const Parametric_Block b = Describe(p, mode);
    if (b.type < 0) return nullptr;
    if (!Set_Section_Descriptor_Parametric(d, grade, 100, b.type, 0, &b.block, &b.block)) return nullptr;
  }
  if (!Build_Section_From_Descriptor(d, 0.5, nullptr, 2)) return nullptr;
  return d;
}

int Calc_Profile_Section_Stresses(const Steel_Profile_Rec* profile, double N, double M_y, double M_z, double V_y,
                                  double V_z, double T_t, double T_w, double B, double* sigma, double* tau,
                                  double* sigma_v, double* u) {
  for (double* out : {sigma, tau, sigma_v, u})
    if (out) *out = 0;
  bool any = false;
  for (double f : {N, M_y, M_z, V_y, V_z, T_t, T_w, B}) any = any || std::fabs(f) >= 0.001;
  if (!any) return 0;
  if (!Build_Profile_Section(profile, 0)) return 1;
  Calc_Section_Stresses_For_Forces(N, V_y, V_z, T_t * 100, M_y * 100, M_z * 100, T_w * 100, B * 10000);
  const Section_Stress_Point_Table_Rec& S = Section_Stress_Point_Table;
  if (sigma) *sigma = S.gov[0] * 10;
  if (tau) *tau = S.gov[1] * 10;
  if (sigma_v) *sigma_v = S.gov[2] * 10;
  // The library keeps no fourth governing value: u stays 0.
  return 0;
}
