#include "joint/splice_plate_checks.h"

#include <algorithm>
#include <string>

#include "elements/fastener_record.h"
#include "elements/plate_record.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "foundation/verdict_marks.h"
#include "joint/refused_inputs.h"
#include "joint/splice_plate_set.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/message_box.h"
#include "profiles/profile_geometry.h"
#include "profiles/steel_profile.h"

namespace {

constexpr int Plate_All = Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Length | Plate_Mask_Material;

// The beam values the checks read; zero without a profile.
struct Beam_Values {
  double h = 0, t_w = 0, b_fo = 0, t_fo = 0, b_fu = 0, t_fu = 0, z_s = 0, r_top = 0, r_bot = 0;
  double t_fo_own = 0, t_fu_own = 0;  // the profile's own flange thicknesses, also of a flat bar
};

Beam_Values Values_Of(const Steel_Profile_Rec* p, bool no_fillets) {
  Beam_Values v;
  if (p == nullptr) return v;
  v.h = p->h, v.t_w = p->t_w, v.b_fo = p->b_fo, v.b_fu = p->b_fu, v.z_s = p->z_s;
  v.t_fo_own = p->t_fo, v.t_fu_own = p->t_fu;
  const bool flat = p->profile_class == Profile_Class_Flat_Bar;
  v.t_fo = flat ? 0.0 : p->t_fo;
  v.t_fu = flat ? 0.0 : p->t_fu;
  if (!no_fillets) {
    double f_t = 0.0;
    Get_Profile_Fillet_Sizes(p, &v.r_top, &v.r_bot, &f_t);
  }
  return v;
}

void Finding(FILE* list, int popup, const std::string& line, const std::string& box) {
  if (list != nullptr) Print_List_Text(list, "%s", line.c_str());
  if (popup) PrintMessage("%s", box.c_str());
}

int Check_Web_Set(Splice_Plate_Set_Rec* set, const Steel_Profile_Rec* left, const Steel_Profile_Rec* right,
                  const Beam_Values& L, const Beam_Values& R, double dz, double z_w, FILE* list, int popup,
                  const char* label) {
  const char* word = left != nullptr && left->profile_class == Profile_Class_Flat_Bar ? "L" : "Stegl";
  set->has_inner_plates = 0;
  int result = Check_Plate_Rec(&set->outer_plate, list, popup, Plate_All, label) ? 1 : 0;
  if (left == nullptr || right == nullptr) return result;
  const double A_L = L.z_s - L.t_fo - L.r_top, A_R = R.z_s - R.t_fo - R.r_top - dz;
  const double B_L = L.h - L.z_s - L.t_fu - L.r_bot, B_R = R.h - R.z_s - R.t_fu - R.r_bot + dz;
  const double max_b = std::min(A_L, A_R) + std::min(B_L, B_R);
  const double b_o = set->outer_plate.b;
  if (b_o > max_b + 0.001) {
    Finding(list, popup,
            Format_String("%sBreite der %sasche %.1lf mm > max b = %.1lf mm %s\n", Line_Prefix, word, b_o, max_b,
                   Get_Failure_Mark()),
            Format_String("%sasche zu breit !", word));
    Add_Refused_Input("%sasche zu breit: b = %.1f mm > %.1f mm", word, b_o, max_b);
    result = 1;
  }
  for (Splice_Bolt_Pattern_Rec* p : {&set->bolts_left, &set->bolts_right}) p->e22 = b_o - p->e2 - (p->n_r2 - 1) * p->p2;
  // Plates that reach into a root fillet or a flange are reported, not refused.
  const double u = b_o / 2.0 - z_w;
  if (u > A_L + 0.001 || u > A_R + 0.001)
    Finding(list, popup,
            Format_String("%s%sasche zu weit oben (úz = %.1lf mm) %s\n"_cp, Line_Prefix, word, std::min(A_L, A_R) - u,
                   Get_Failure_Mark()),
            Format_String("%sasche zu weit oben !", word));
  const double v = b_o / 2.0 + z_w;
  if (v > B_L + 0.001 || v > B_R + 0.001)
    Finding(list, popup,
            Format_String("%s%sasche zu weit unten (úz = %.1lf mm) %s\n"_cp, Line_Prefix, word, std::min(B_L, B_R) - v,
                   Get_Failure_Mark()),
            Format_String("%sasche zu weit unten !", word));
  set->filler_outer = (L.t_w - R.t_w) / 2.0;
  return result;
}

int Check_Flange_Set(Splice_Plate_Set_Rec* set, bool profiles, const Beam_Values& L, const Beam_Values& R,
                     double dz, int index, FILE* list, int popup, const char* label) {
  const bool top = index == Splice_Set_Top_Flange;
  int result = Check_Plate_Rec(&set->outer_plate, list, popup, Plate_All, "Außenlasche: "_cp) ? 1 : 0;
  const double b_o = set->outer_plate.b;
  if (profiles) {
    const double max_b = top ? std::min(L.b_fo, R.b_fo) : std::min(L.b_fu, R.b_fu);
    if (b_o > max_b + 0.001) {
      Finding(list, popup,
              Format_String("%s%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm %s\n"_cp, Line_Prefix, label, b_o, max_b,
                     Get_Failure_Mark()),
              Format_String("%sAußenlasche zu breit !"_cp, label));
      Add_Refused_Input("%sAußenlasche zu breit: b = %.1f mm > %.1f mm"_cp, label, b_o, max_b);
      result = 1;
    }
  }
  const Splice_Bolt_Pattern_Rec& pl = set->bolts_left;
  const Splice_Bolt_Pattern_Rec& pr = set->bolts_right;
  set->w2 = b_o - pl.e2 - pr.e2 - (pl.n_r2 - 1) * pl.p2 - (pr.n_r2 - 1) * pr.p2;
  if (profiles)
    set->filler_outer = top ? L.z_s - R.z_s + dz : (L.h - L.z_s) - (R.h - R.z_s) - dz;
  if (set->has_inner_plates == 1) {
    Plate_Rec& inner = set->inner_plate;
    inner.l = set->outer_plate.l;
    if (Check_Plate_Rec(&inner, list, popup, Plate_Mask_Thickness | Plate_Mask_Width, "Innenlasche: ")) result = 1;
    if (profiles) {
      const double max_b = (b_o - L.t_w) / 2.0 - (top ? L.r_top : L.r_bot);
      if (inner.b > max_b + 0.001) {
        Finding(list, popup,
                Format_String("%s%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm %s\n", Line_Prefix, label, inner.b,
                       max_b, Get_Failure_Mark()),
                Format_String("%sInnenlasche zu breit !", label));
        Add_Refused_Input("%sInnenlasche zu breit: b = %.1f mm > %.1f mm", label, inner.b, max_b);
        result = 1;
      }
    }
    for (Splice_Bolt_Pattern_Rec* p : {&set->bolts_left, &set->bolts_right})
      p->e22 = inner.b - p->e2 - (p->n_r2 - 1) * p->p2;
  }
  if (profiles)
    set->filler_inner = top ? (L.t_fo_own - R.t_fo_own) - (L.z_s - R.z_s + dz)
                            : (R.h - R.z_s + dz - R.t_fu_own) - (L.h - L.z_s - L.t_fu_own);
  return result;
}

// One side's bolts: the fastener, the zero distances and the five spacing calls.
int Check_Pattern(const Splice_Plate_Set_Rec* set, const Splice_Bolt_Pattern_Rec& p, const Steel_Profile_Rec* left,
                  const Steel_Profile_Rec* right, int index, bool same, bool is_left, int result, FILE* list,
                  int popup, int detail) {
  Fastener_Rec bolts = p.fastener;
  if (Check_Fastener_Rec(&bolts, list, popup)) result = 1;
  double t_min = set->outer_plate.t;
  if (left != nullptr && right != nullptr) {
    const double part = index == Splice_Set_Top_Flange ? std::min(left->t_fo, right->t_fo)
                        : index == Splice_Set_Web     ? std::min(left->t_w, right->t_w)
                                                      : std::min(left->t_fu, right->t_fu);
    t_min = std::min(t_min, part);
  }
  const int weathering = Is_Weathering_Steel_Grade(set->outer_plate.material.grade);
  if (list != nullptr && detail > 0) {
    if (result) Add_List_Paragraph_Space(0.3);
    std::string heading = std::string(Line_Prefix) + "╬_"_cp;
    if (!same) heading += Format_String("%s Träger: "_cp, is_left ? "linker" : "rechter");
    heading += "Schraubenabstände"_cp;
    const bool flat = left != nullptr && left->profile_class == Profile_Class_Flat_Bar;
    if (index == Splice_Set_Top_Flange) heading += " am Obergurt";
    else if (index == Splice_Set_Web && !flat) heading += " am Steg";
    else if (index == Splice_Set_Bottom_Flange) heading += " am Untergurt";
    Print_List_Text(list, "%s\n", heading.c_str());
  }
  const struct {
    bool test;
    double value;
    const char* line;
    const char* box;
  } zeros[] = {{true, p.e1, "Schraubenabstand e╬\\1╬r = 0"_cp, "Schraubenabstand e1 = 0"},
               {p.n_r1 > 1, p.p1, "Schraubenabstand p╬\\1╬r = 0"_cp, "Schraubenabstand p1 = 0"},
               {true, p.e2, "Schraubenabstand e╬\\2╬r = 0"_cp, "Schraubenabstand e2 = 0"},
               {p.n_r2 > 1, p.p2, "Schraubenabstand p╬\\2╬r = 0"_cp, "Schraubenabstand p2 = 0"}};
  for (const auto& z : zeros) {
    if (!z.test || z.value >= 0.01) continue;
    if (list != nullptr) Print_Failure_Line(list, z.line);
    if (popup) PrintMessage("%s", z.box);
    result = 1;
  }
  const int show = detail > 0 ? 1 : 0;
  const bool web = index == Splice_Set_Web;
  int found = 0;
  // Across the force (direction 2: e2, p2 with its 2.4·d0); along it direction 1.
  constexpr int across = 0, along = 1;
  found |= Check_Bolt_Spacing(&bolts, t_min, p.e2, p.n_r2 > 1 ? p.p2 : 0.0, across, weathering, "vertikal:  ", list, 0,
                              show, 1);
  found |= Check_Bolt_Spacing(&bolts, t_min, p.e22, web ? 0.0 : set->w2, across, weathering, "vertikal:  ", list, 0, show,
                              1);
  found |= Check_Bolt_Spacing(&bolts, t_min, p.e1, p.n_r1 > 1 ? p.p1 : 0.0, along, weathering, "horizontal:", list, 0,
                              show, 1);
  found |= Check_Bolt_Spacing(&bolts, t_min, 0.0, set->w1, along, weathering, "horizontal:", list, 0, show, 1);
  found |= Check_Bolt_Spacing(&bolts, t_min, p.e11, 0.0, along, weathering, "horizontal:", list, 0, show, 1);
  auto advice = [list] {
    if (list == nullptr) return;
    Print_List_Text(list, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "_cp, Line_Prefix);
    Print_List_Text(list, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
  };
  if (found & 1) {
    if (found & 2) advice();
    if (list != nullptr) {
      Print_List_Text(list, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n"_cp, Line_Prefix,
                      Get_Failure_Mark());
      Print_List_Text(list, "%sSchraubenabstände überprüfen %s\n"_cp, Line_Prefix, Get_Failure_Mark());
    }
    if (popup) PrintMessage("%s", "Schraubenabstände überprüfen !"_cp);
    result = 1;
  } else if (found & 2) {
    advice();
  }
  return result;
}

}  // namespace

int Check_Splice_Plate_Dimensions(Splice_Plate_Set_Rec* set, const Steel_Profile_Rec* left,
                                  const Steel_Profile_Rec* right, double dz, double z_w, double gap, int index,
                                  FILE* list, int popup, int /*detail*/, const char* label) {
  if (set == nullptr || !set->has_plates) return 0;
  Splice_Bolt_Pattern_Rec& L = set->bolts_left;
  Splice_Bolt_Pattern_Rec& R = set->bolts_right;
  L.e11 = L.e22 = R.e11 = R.e22 = 0.0;
  set->filler_outer = set->filler_inner = set->w1 = set->w2 = 0.0;
  if (L.n_r1 == 0 || L.n_r2 == 0 || R.n_r1 == 0 || R.n_r2 == 0) return 0;
  if (label == nullptr) label = "";
  const bool profiles = left != nullptr && right != nullptr;
  const bool no_fillets = index == Splice_Set_Web && set->edges_chamfered == 1;
  const Beam_Values bl = profiles ? Values_Of(left, no_fillets) : Beam_Values{};
  const Beam_Values br = profiles ? Values_Of(right, no_fillets) : Beam_Values{};
  const double l_o = set->outer_plate.l;
  set->w1 = l_o - L.e1 - R.e1 - (L.n_r1 - 1) * L.p1 - (R.n_r1 - 1) * R.p1;
  const double a = (l_o - gap) / 2.0;
  L.e11 = a - L.e1 - (L.n_r1 - 1) * L.p1;
  R.e11 = a - R.e1 - (R.n_r1 - 1) * R.p1;
  if (index == Splice_Set_Web) return Check_Web_Set(set, left, right, bl, br, dz, z_w, list, popup, label);
  return Check_Flange_Set(set, profiles, bl, br, dz, index, list, popup, label);
}

int Check_Splice_Bolt_Distances(Splice_Plate_Set_Rec* set, const Steel_Profile_Rec* left,
                                const Steel_Profile_Rec* right, int index, FILE* list, int popup, int detail) {
  if (set == nullptr || !set->has_plates) return 0;
  const bool same = Compare_Splice_Plate_Layouts(&set->bolts_left, &set->bolts_right) != 0;
  int result = Check_Pattern(set, set->bolts_left, left, right, index, same, true, 0, list, popup, detail);
  if (!same) result = Check_Pattern(set, set->bolts_right, left, right, index, same, false, result, list, popup, detail);
  return result;
}
