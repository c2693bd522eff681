#include "splice/splice_load_split.h"

#include <cmath>

#include "joint/splice_plate_set.h"
#include "profiles/steel_profile.h"
#include "weld_groups/weld_line_section.h"

namespace {

// Slots of the line cross-section of a double-T member.
enum Slot {
  Top_Outside = 0,
  Top_Inner_1 = 1,
  Web_1 = 2,
  Bottom_Outside = 3,
  Bottom_Inner_1 = 4,
  Top_Inner_2 = 5,
  Web_2 = 6,
  Bottom_Inner_2 = 7,
};

Weld_Line_Section_Rec Work;

void Start(const Steel_Profile_Rec* beam, double N, double M_y, double V_z) {
  Clear_Weld_Line_Section(&Work);
  Copy_Steel_Profile(beam, &Work.profile);
  Work.check_mode = -1;  // lines describe plates; only their stresses are wanted
  Work.no_length_check = 1;
  Work.no_detailing_check = 1;
  Work.N_Ed = N;
  Work.M_y_Ed = M_y;
  Work.V_z_Ed = V_z;
}

void Set_Line(int slot, double t, double length) {
  Work.a_w[slot] = t;
  Work.l_w[slot] = length;
  Work.weld_no[slot] = -1;  // numbered once all lines are known
}

// Running numbers: top flange lines, web lines, bottom flange lines.
void Number_Lines() {
  int next = 1;
  for (int slot : {Top_Outside, Top_Inner_1, Top_Inner_2, Web_1, Web_2, Bottom_Outside, Bottom_Inner_1, Bottom_Inner_2})
    if (Work.weld_no[slot] != 0) Work.weld_no[slot] = next++;
}

bool Present(int slot) { return Work.weld_no[slot] != 0; }

// The force of a plate line: its area times its mean stress.
double Line_Force(int slot) {
  if (!Present(slot)) return 0.0;
  return Work.a_w[slot] * Work.l_w[slot] * (Work.sigma_max[slot] + Work.sigma_min[slot]) / 2.0;
}
double Line_Shear(int slot) { return Present(slot) ? Work.a_w[slot] * Work.l_w[slot] * Work.tau_z_max[slot] : 0.0; }

// The web's moment from the stress difference over its height; its sense is the moment's.
double Web_Moment(double lever_area, double M_y) {
  const double d_sigma = Work.sigma_max[Web_1] - Work.sigma_min[Web_1];
  if (std::fabs(d_sigma) <= 0.1) return 0.0;
  const double m = lever_area * d_sigma / 12.0;
  return M_y < 0 ? -std::fabs(m) : std::fabs(m);
}

int Verify(Splice_Part_Forces* out, FILE* list, int level, int sketches) {
  *out = Splice_Part_Forces{};
  Number_Lines();
  const int result = Verify_Weld_Line_Section(&Work, level > 0 ? list : nullptr, level >= 2 ? level : 0, 0, sketches, 0);
  for (int i = 0; i < Weld_Line_Slot_Count; ++i)
    if (!std::isfinite(Work.sigma_max[i]) || !std::isfinite(Work.sigma_min[i]) || !std::isfinite(Work.tau_z_max[i]))
      return 1;
  return result;
}

}  // namespace

int Split_Forces_By_Plates(const Steel_Profile_Rec* beam, const Splice_Plate_Set_Rec* top,
                           const Splice_Plate_Set_Rec* web, const Splice_Plate_Set_Rec* bottom, int top_by_contact,
                           int bottom_by_contact, double N, double M_y, double V_z, Splice_Part_Forces* out, FILE* list,
                           int level, int sketches) {
  if (out == nullptr) return 1;
  *out = Splice_Part_Forces{};
  if (beam == nullptr || top == nullptr || web == nullptr || bottom == nullptr) return 1;
  Start(beam, N, M_y, V_z);
  struct Flange {
    const Splice_Plate_Set_Rec* set;
    int contact;
    int outside, inner_1, inner_2;
    double t_f, b_f;
  };
  const Flange flanges[2] = {{top, top_by_contact, Top_Outside, Top_Inner_1, Top_Inner_2, beam->t_fo, beam->b_fo},
                             {bottom, bottom_by_contact, Bottom_Outside, Bottom_Inner_1, Bottom_Inner_2, beam->t_fu,
                              beam->b_fu}};
  for (const Flange& f : flanges) {
    if (f.contact) {
      Set_Line(f.outside, f.t_f, f.b_f);
    } else if (f.set->has_plates) {
      Set_Line(f.outside, f.set->outer_plate.t, f.set->outer_plate.b);
      if (f.set->has_inner_plates) {
        Set_Line(f.inner_1, f.set->inner_plate.t, f.set->inner_plate.b);
        Set_Line(f.inner_2, f.set->inner_plate.t, f.set->inner_plate.b);
      }
    }
  }
  const double t_p = web->outer_plate.t, h_p = web->outer_plate.b;
  if (web->has_plates) {
    Set_Line(Web_1, t_p, h_p);
    Set_Line(Web_2, t_p, h_p);
  }
  const int result = Verify(out, list, level, sketches);
  if (result != 0) return result;
  const double A_w = t_p * h_p;
  out->N_fo = Present(Top_Outside) ? Line_Force(Top_Outside) + (top_by_contact ? 0.0 : Line_Force(Top_Inner_1) + Line_Force(Top_Inner_2)) : 0.0;
  out->N_fu = Present(Bottom_Outside)
                  ? Line_Force(Bottom_Outside) +
                        (bottom_by_contact ? 0.0 : Line_Force(Bottom_Inner_1) + Line_Force(Bottom_Inner_2))
                  : 0.0;
  if (web->has_plates) {
    out->N_w = Line_Force(Web_1) + Line_Force(Web_2);
    out->M_w = Web_Moment(2.0 * h_p * A_w, M_y);
    out->V_w = Line_Shear(Web_1) + Line_Shear(Web_2);
  }
  return 0;
}

int Split_Forces_By_Profile(const Steel_Profile_Rec* beam, int top_verified, int web_has_plates, int bottom_verified,
                            double N, double M_y, double V_z, Splice_Part_Forces* out, FILE* list, int level,
                            int sketches) {
  if (out == nullptr) return 1;
  *out = Splice_Part_Forces{};
  if (beam == nullptr) return 1;
  Start(beam, N, M_y, V_z);
  // The beam's own plates lie in their mid-planes.
  Work.weld_kind = 2;
  Work.weld_option = 1;
  const bool flat = beam->profile_class == Profile_Class_Flat_Bar;
  const double h_w = flat ? beam->h : beam->h - beam->t_fo - beam->t_fu;
  if (top_verified) Set_Line(Top_Outside, beam->t_fo, beam->b_fo);
  if (web_has_plates) Set_Line(Web_1, beam->t_w, h_w);
  if (bottom_verified) Set_Line(Bottom_Outside, beam->t_fu, beam->b_fu);
  const int result = Verify(out, list, level, sketches);
  if (result != 0) return result;
  const double A_w = beam->t_w * h_w;
  out->N_fo = Line_Force(Top_Outside);
  out->N_fu = Line_Force(Bottom_Outside);
  if (web_has_plates) {
    out->N_w = Line_Force(Web_1);
    out->M_w = Web_Moment(h_w * A_w, M_y);
    out->V_w = Line_Shear(Web_1);
  }
  return 0;
}
