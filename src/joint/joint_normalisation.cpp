#include "joint/joint_normalisation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "joint/web_plate_rules.h"
#include "list/list_stream.h"
#include "platform/message_box.h"
#include "profiles/profile_validation.h"

namespace {

constexpr double Degree = 3.14159265358979323846 / 180.0;
// A fillet weld's throat below the detailing minimum is verified as typed and flagged as the
// beam welds' are; 0 (not entered) is no weld.
void Flag_Weld_Throat(double a, const char* label, FILE* list) {
  if (!(a > 0.01)) return;
  Weld_Geometry_Rec weld;
  Set_Weld_Geometry_Standard(&weld);
  weld.a = a;
  Check_Weld_Detailing(&weld, 0.0, 0.0, 0, 0, list, 0, label, 0);
}

// Length and width of a transverse stiffener against the clear height and the flange
// outstand of its profile; returns the full-height flag.
int Fit_Stiffener(Plate_Rec* stiffener, double c_st, const Steel_Profile_Rec* profile, const char* width_box, int popup) {
  const double m = profile->h - (profile->t_fo + profile->t_fu);
  double& l = stiffener->l;
  if (l > 0.1 && (l > m || l > m - c_st + 0.001)) l = m;
  if (l < 2.0 * c_st) l = 0.0;
  const int full_height = l <= 0.1 || l > m - 0.1 ? 1 : 0;
  const double c = Calc_Profile_Flange_Outstand(profile);
  if (stiffener->b > 0.1 && stiffener->b > c) {
    stiffener->b = c;
    if (popup) PrintMessage("%s", width_box);
  }
  return full_height;
}

// The supplementary web plates of a member: throat, derived width, plate check on a working
// copy whose material goes back, and the detailing rules. Returns 1 on a failure.
int Normalise_Web_Plates(Plate_Rec* plate, double* a_s, const Steel_Profile_Rec* profile, double theta,
                         int dimension_check, FILE* list, int detail, int popup) {
  int result = 0;
  plate->b = 0.0;
  Plate_Rec work = *plate;
  if (work.t < 0.1) work.t = profile->t_w;
  // A throat of the plate's thickness is a butt weld welded through.
  if (*a_s < work.t - 0.001) Flag_Weld_Throat(*a_s, "Stegblech: ", list);
  if (work.b < 0.1) work.b = Calc_Web_Depth_Between_Welds(profile, *a_s, work.t, theta);
  if (Check_Plate_Rec(&work, list, popup, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, "Stegblech: "))
    result = 1;
  plate->material = work.material;
  if (Check_Supplementary_Web_Plate(plate, *a_s, profile->t_w, profile->d_w, &profile->material, 0.0, 0.0, 0.0,
                                    dimension_check, list, popup, detail >= 2 ? 1 : 0))
    result = 1;
  return result;
}

// words: the condition itself, with the member's name for its %s.
void Haunch_Note(FILE* list, const char* format, const char* words, const char* member, double a, double b) {
  std::string line = std::string(format) + "  %s\n";
  Print_List_Text(list, line.c_str(), Line_Prefix, a, member, b, Get_EC3_Condition_Mark());
  Note_EC3_1_8_Condition(words, member);
}

const char* Group_Name(int group) {
  switch (group) {
    case 4: return "Doppel-T-Profile";
    case 3: return "L-Profile";
    case 1: return "Flachstähle"_cp;
    default: return nullptr;
  }
}

}  // namespace

int Normalise_Column_Data(Joint_Geometry_Rec* g, int dimension_check, FILE* list, int detail, int popup) {
  if (g == nullptr) return 0;
  int result = 0;
  Steel_Profile_Rec& column = g->column;
  if (Validate_Steel_Profile(&column, list, popup, "Stütze: "_cp)) result = 1;
  g->diagonal_stiffener.b = g->diagonal_stiffener.l = 0.0;
  g->stiffener_full_height = g->diagonal_stiffeners = g->stiffener_layout_flag = 0;
  g->d_st_c = g->d_sto_c = g->d_stu_c = g->alpha_d = g->u_st_c = 0.0;
  const bool double_t = Is_Double_T_Profile_Class(column.profile_class);
  if (!double_t) {
    g->column_stiffeners = 0;
    g->stiffeners_at_all_flanges = 0;
    g->n_web_plates = 0;
  }
  if (double_t && g->column_stiffeners >= 1) {
    g->stiffener_full_height = Fit_Stiffener(&g->column_stiffener, g->c_st_c, &column,
                                             "Stütze: Breite der Stegsteife geändert\n"_cp, popup);
    if (Check_Plate_Rec(&g->column_stiffener, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Stegsteifen: "))
      result = 1;
    // The stiffener welds keep the throats typed: their checks verify them and flag a throat
    // below the detailing minimum.
    if (g->column_stiffeners == 2) {
      g->diagonal_stiffener.material = g->column_stiffener.material;
      if (Check_Plate_Rec(&g->diagonal_stiffener, list, popup, Plate_Mask_Thickness | Plate_Mask_Material,
                          "Diagonalsteifen: "))
        result = 1;
    }
  }
  if (g->n_web_plates >= 1 &&
      Normalise_Web_Plates(&g->web_plate, &g->a_web_plate, &column, 0.0, dimension_check, list, detail, popup))
    result = 1;
  return result;
}

int Normalise_Joint_Member_Data(Beam_Member_Rec* m, int dimension_check, int column_mode, int column_mode_2,
                                const Steel_Profile_Rec* column, FILE* list, int detail, int popup) {
  if (m == nullptr) return 0;
  const bool as_column = (column_mode || column_mode_2) && column != nullptr;
  const char* prefix = as_column ? "Stütze: "_cp : "Träger: "_cp;
  const char* member = as_column ? "Stützen"_cp : "Träger"_cp;
  int result = 0;
  m->beam_inclined = std::fabs(m->theta_b) > 0.1 ? 1 : 0;
  m->beam_haunched = std::fabs(m->theta_v - m->theta_b) > 0.1 ? 1 : 0;
  const Steel_Profile_Rec saved = m->profile;
  if (as_column) m->profile = *column;
  if (Validate_Steel_Profile(&m->profile, list, popup, prefix)) result = 1;
  Steel_Profile_Rec& p = m->profile;
  const bool double_t = Is_Double_T_Profile_Class(p.profile_class);
  if (!double_t) {
    m->beam_stiffeners = 0;
    m->n_beam_web_plates = 0;
    m->beam_haunched = 0;
    m->beam_inclined = 0;
    m->theta_v = m->theta_b;
    if (m->L_v < 0.001) m->haunch_both_sides = 0;
  } else if (m->L_v < 0.001) {
    m->haunch_both_sides = 0;
    m->beam_haunched = 0;
    m->theta_v = m->theta_b;
  } else if (m->beam_haunched) {
    const double difference = m->theta_v - m->theta_b;
    if (difference < 0.001) {
      if (popup)
        PrintMessage("Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)\nDie Voute wird ignoriert!"_cp,
                     m->theta_v, m->theta_b, difference);
      if (list != nullptr)
        Print_List_Text(list,
                        "%s%sVoute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)  ê  Die Voute wird ignoriert %s\n"_cp,
                        Line_Prefix, Get_Warning_Mark(), m->theta_v, m->theta_b, difference, Get_Warning_Mark());
      m->haunch_both_sides = 0;
      m->beam_haunched = 0;
      m->theta_v = m->theta_b;
    } else {
      if (m->beam_inclined) m->haunch_both_sides = 0;
      if (p.rolled) {
        if (m->t_w_v < 0.1) m->t_w_v = p.t_w;
        if (m->b_f_v < 0.1) m->b_f_v = p.b_fu;
        if (m->t_f_v < 0.1) m->t_f_v = p.t_fu;
      } else {
        m->t_w_v = p.t_w;
        m->b_f_v = p.b_fu;
        m->t_f_v = p.t_fu;
        m->a_v = p.a_u;
        m->r_v = p.r;
        m->haunch_rolled = 0;
      }
      if (list != nullptr) {
        const double t_f = m->haunch_both_sides ? std::max(p.t_fo, p.t_fu) : p.t_fu;
        const double b_f = m->haunch_both_sides ? std::max(p.b_fo, p.b_fu) : p.b_fu;
        if (m->t_f_v < t_f - 0.001)
          Haunch_Note(list, "%sVoutenflanschdicke t╬\\f,v╬r = %.1lf mm < %sflanschdicke t╬\\f,b╬r = %.1lf mm"_cp,
                      "Voutenflanschdicke t╬\\f,v╬r nicht kleiner als %sflanschdicke t╬\\f,b╬r"_cp, member, m->t_f_v, t_f);
        if (m->b_f_v < b_f - 0.001)
          Haunch_Note(list, "%sVoutenflanschbreite b╬\\f,v╬r = %.1lf mm < %sflanschbreite b╬\\f,b╬r = %.1lf mm"_cp,
                      "Voutenflanschbreite b╬\\f,v╬r nicht kleiner als %sflanschbreite b╬\\f,b╬r"_cp, member, m->b_f_v, b_f);
        if (m->t_w_v < p.t_w - 0.001)
          Haunch_Note(list, "%sVoutenstegdicke t╬\\w,v╬r = %.1lf mm < %sstegdicke t╬\\w,b╬r = %.1lf mm"_cp,
                      "Voutenstegdicke t╬\\w,v╬r nicht kleiner als %sstegdicke t╬\\w,b╬r"_cp, member, m->t_w_v, p.t_w);
        if (difference > 45.001) {
          Print_List_Text(list, "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° > 45°  %s\n"_cp, Line_Prefix, difference,
                          Get_EC3_Condition_Mark());
          Note_EC3_1_8_Condition("Voutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r höchstens 45°"_cp);
        }
      }
    }
  }
  m->beam_plate_v40.b = m->beam_plate_v40.l = 0.0;
  // The member's own profile comes back after the checks with the column's; otherwise it keeps
  // what the validation completed.
  if (as_column) m->profile = saved;

  if (m->beam_stiffeners) {
    m->stiffener_full_height =
        Fit_Stiffener(&m->beam_stiffener, m->c_st_b, &m->profile, "Träger: Breite der Stegsteife geändert\n"_cp, popup);
    if (Check_Plate_Rec(&m->beam_stiffener, list, popup, Plate_Mask_Thickness | Plate_Mask_Material, "Trägerrippe: "_cp))
      result = 1;
  }
  if (m->n_beam_web_plates >= 1 &&
      Normalise_Web_Plates(&m->beam_web_plate, &m->a_beam_web_plate, &m->profile, as_column ? m->theta_b : 0.0,
                           dimension_check, list, detail, popup))
    result = 1;
  if (m->end_plate_splice) {
    m->splice_end_plate.b = std::max(m->profile.b_fo, m->profile.b_fu);
    m->splice_end_plate.l = m->profile.h;
    if (Check_Plate_Rec(&m->splice_end_plate, list, popup, Plate_Mask_Thickness | Plate_Mask_Material,
                        "Stirnblech im Träger: "_cp))
      result = 1;
    if (m->e_o_s + m->p_s > m->splice_end_plate.l - 0.001) {
      if (list != nullptr)
        Print_List_Text(list, "%sEine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n"_cp, Line_Prefix);
      if (popup) PrintMessage("%s", "Schraubenreihe außerhalb des Stirnblechs!"_cp);
      result = 1;
    }
  }
  m->mean_slope = m->beam_haunched && !m->haunch_both_sides && m->L_v > 0.1 ? (m->theta_v + m->theta_b) / 2.0 : m->theta_b;

  Steel_Profile_Rec& section = m->conn_profile;
  section = m->profile;
  const bool haunch = m->beam_haunched && !as_column;
  if (!m->beam_inclined && !haunch) return result;
  section.source = Profile_Source_Parametrised;
  if (m->beam_inclined) {
    const double c = std::cos(m->theta_b * Degree);
    section.h /= c;
    section.t_fo /= c;
    section.t_fu /= c;
  }
  if (haunch) {
    const double h_v = Calc_Haunch_Height(m->L_v, m->theta_b, m->theta_v, nullptr);
    const double throat = m->haunch_rolled ? m->r_v * 0.7071 : m->a_v;
    const double t_f_v = m->t_f_v / std::cos(m->theta_v * Degree);
    section.h += h_v;
    section.t_w = std::min(section.t_w, m->t_w_v);
    section.t_fu = t_f_v;
    section.b_fu = m->b_f_v;
    if (m->haunch_both_sides) {
      section.h += h_v;
      section.t_fo = t_f_v;
      section.b_fo = m->b_f_v;
      section.a_o = section.a_u = throat;
    } else if (!section.rolled) {
      section.a_u = throat;
    }
  }
  if (Validate_Steel_Profile(&section, list, popup, "Träger: "_cp)) result = 1;
  return result;
}

int Check_Profile_Type_Allowed(Steel_Profile_Rec* profile, const int* groups, FILE* list, int popup, const char* prefix) {
  if (profile == nullptr) return 0;
  if ((profile->source != Profile_Source_Parametrised && profile->source != Profile_Source_Library) ||
      profile->profile_class == Profile_Class_Default)
    return 0;
  if (groups != nullptr)
    for (const int* g = groups; *g != -1; ++g)
      if (Profile_Class_In_Group(*g, profile->profile_class)) {
        Validate_Steel_Profile(profile, nullptr, 0, "");
        return 0;
      }
  if (list == nullptr && !popup) return 1;
  std::string names;
  if (groups != nullptr)
    for (const int* g = groups; *g != -1; ++g)
      if (const char* name = Group_Name(*g)) names += (names.empty() ? "" : ", ") + std::string(name);
  if (names.empty()) return 1;
  std::string text = prefix != nullptr ? prefix : "";
  if (text.size() > 50) text.resize(49);
  text += "Es sind nur " + names + " zugelassen!";
  if (list != nullptr) Print_List_Text(list, "%s%s\n", Line_Prefix, text.c_str());
  if (popup) PrintMessage("%s", text.c_str());
  return 1;
}
