// The weld lines of a member's profile class laid onto the faces of its profile: for each slot
// the class uses, its throat, effective length, detailing and minimum-length checks, centre,
// end points, area and own second moments, with the running sums of the line cross-section.
#include <algorithm>
#include <cmath>

#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "profiles/profile_geometry.h"
#include "weld_groups/weld_line_work.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Line rules: P first line of a part, S1/S2/S3 further lines, T tip face.
enum class Rule { P, S1, S2, S3, T };

// One line of a class table. Its centre is (u0 + ku·l, w0 + kw·l) for its final length l.
struct Line_Spec {
  int slot;
  bool along_y;
  double u0, ku, w0, kw;
  double available;
  double t;
  Rule rule;
  int web;
  int throat_slot;  // the slot whose throat the line takes with all-round welds
  bool tip_under_penetration = false;  // a tip face that stays under full penetration
  bool half = false;                   // a half line of the outer flange face
};

struct Layout {
  Weld_Line_Section_Rec* rec;
  Weld_Line_Work_Rec* work;
  Weld_Geometry_Rec geometry;
  int hollow = 0;

  double Given_Or_Available(const Line_Spec& s) const {
    double given = rec->l_w[s.slot];
    if (s.half && (s.slot == 12 || s.slot == 13)) given *= 0.5;
    return given > 0.1 ? given : s.available;
  }

  void Line(const Line_Spec& s) {
    Weld_Line_Work_Rec& w = *work;
    const bool all_round = rec->all_round != 0;
    const double a = all_round ? rec->a_w[s.throat_slot] : rec->a_w[s.slot];
    if (!Weld_Throat_Counts(a)) return;
    const bool tip = s.rule == Rule::T;
    if (tip) {
      if (!all_round) return;
      if (rec->full_penetration && !s.tip_under_penetration) return;
      if (!(s.available > 0.001)) return;
    }
    const bool detailing = !rec->no_detailing_check && !tip &&
                           (s.rule == Rule::P || s.rule == Rule::S3 || !all_round);
    const bool ends = !tip && (s.rule == Rule::S3 || !all_round);
    const bool length_check = ends && !rec->no_length_check;
    const bool mirrored = w.symmetric && (s.slot == 5 || s.slot == 6 || s.slot == 7);
    FILE* list = mirrored ? nullptr : w.list;

    char label[48];
    std::snprintf(label, sizeof label, "%s %d: ", w.item, static_cast<int>(rec->weld_no[s.slot]));
    bool raised = false;
    if (w.limits_on && list && (detailing || length_check)) {
      End_List_Paragraph(list);
      OLI_storeYPosition(list, 2);
      Print_List_Text(list, "%s%s\n", Line_Prefix, label);
      End_List_Paragraph(list);
      OLI_restoreYPosition(list, 2);
      Set_List_Left_Indent(Get_List_Left_Indent() + 1.3);
      label[0] = '\0';
      raised = true;
    }

    double l = 0.0;
    if (tip) {
      l = s.available;
    } else if (all_round && (s.rule == Rule::P || s.rule == Rule::S1)) {
      l = s.available;
    } else {
      l = Given_Or_Available(s);
    }
    bool violated = false;
    if (detailing) {
      geometry.a = a;
      geometry.l_w = l;
      if (Check_Weld_Detailing(&geometry, rec->plate.t, s.t, s.web, hollow, list, 0, label, w.show_limits ? 1 : 0)) {
        w.failed = true;
        violated = true;
        l = 0.0;
      }
    }
    if (!violated && ends) {
      if (rec->weld_kind == 0 && rec->deduct_ends) l -= (s.half ? 1.0 : 2.0) * a;
      if (length_check &&
          Check_Weld_Min_Length(rec->weld_kind, rec->weld_option, a, l, w.detail >= 1 ? list : nullptr, label,
                                w.show_limits ? 1 : 0))
        l = 0.0;
    }
    if (raised) Set_List_Left_Indent(Get_List_Left_Indent() - 1.3);
    if (!(l > 0.001)) return;

    const Steel_Profile_Rec& p = rec->profile;
    const double u_c = s.u0 + s.ku * l, w_c = s.w0 + s.kw * l;
    const double A = a * l;
    const double y_c = -(p.y_s + u_c), z_c = w_c - p.z_s;
    const double own_long = a * l * l * l / 12.0;
    const double own_thin = w.line_mode ? l * a * a * a / 12.0 : 0.0;
    const int i = s.slot;
    w.sum_A += A;
    if (!tip) {
      if (s.along_y)
        w.A_wy += A;
      else
        w.A_wz += A;
    }
    w.S_z += A * z_c;
    w.S_y += A * y_c;
    w.slot_own_Iy[i] = s.along_y ? own_thin : own_long;
    w.slot_own_Iz[i] = s.along_y ? own_long : own_thin;
    w.slot_own_Iyz[i] = 0.0;
    w.J_y += w.slot_own_Iy[i] + A * z_c * z_c;
    w.J_z += w.slot_own_Iz[i] + A * y_c * y_c;
    w.J_yz += A * y_c * z_c;
    w.slot_t[i] = s.t;
    w.slot_a[i] = a;
    w.slot_l[i] = l;
    w.slot_A[i] = A;
    w.slot_y[i] = y_c;
    w.slot_z[i] = z_c;
    w.slot_along_y[i] = s.along_y;
    // Point 0 at the start of the line (smaller u or w), point 1 at its end.
    if (s.along_y) {
      w.pt_y[i][0] = -(p.y_s + u_c - l / 2.0);
      w.pt_y[i][1] = -(p.y_s + u_c + l / 2.0);
      w.pt_z[i][0] = w.pt_z[i][1] = w_c;
    } else {
      w.pt_y[i][0] = w.pt_y[i][1] = y_c;
      w.pt_z[i][0] = w_c - l / 2.0;
      w.pt_z[i][1] = w_c + l / 2.0;
    }
    w.a_min = i == 0 ? a : std::min(w.a_min, a);
    if (!tip) ++w.count;
  }

  void Lines(const Line_Spec* specs, int n) {
    for (int k = 0; k < n; ++k) Line(specs[k]);
  }

  void I_Type() {
    const Steel_Profile_Rec& p = rec->profile;
    const double b_max = std::max(p.b_fo, p.b_fu), u = b_max / 2.0;
    const double r_top = work->r_top, r_bot = work->r_bot, r2 = work->r_2;
    const bool half = rec->shear_mode == 2, mid = work->mid_plane;
    const double w_top = mid ? p.t_fo / 2.0 : 0.0, w_bot = mid ? p.h - p.t_fu / 2.0 : p.h;
    const double web_w = p.t_fo + r_top + p.d_w / 2.0;
    work->expected = 8;
    const Line_Spec specs[] = {
        {0, true, u, half ? -0.5 : 0.0, w_top, 0, half ? p.b_fo / 2.0 : p.b_fo, p.t_fo, Rule::P, 0, 0, false, half},
        {12, true, u, 0.5, w_top, 0, p.b_fo / 2.0, p.t_fo, Rule::P, 0, 0, false, true},
        {1, true, u - p.t_w / 2.0 - r_top, -0.5, p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S1, 0, 0},
        {5, true, u + p.t_w / 2.0 + r_top, 0.5, p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S2, 0, 0},
        {8, false, u - p.b_fo / 2.0, 0, 0, 0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
        {10, false, u + p.b_fo / 2.0, 0, 0, 0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
        {2, false, mid ? u : u - p.t_w / 2.0, 0, web_w, 0, p.d_w, p.t_w, Rule::P, 1, 2},
        {6, false, u + p.t_w / 2.0, 0, web_w, 0, p.d_w, p.t_w, Rule::S2, 1, 2},
        {3, true, u, half ? -0.5 : 0.0, w_bot, 0, half ? p.b_fu / 2.0 : p.b_fu, p.t_fu, Rule::P, 0, 3, false, half},
        {13, true, u, 0.5, w_bot, 0, p.b_fu / 2.0, p.t_fu, Rule::P, 0, 3, false, true},
        {4, true, u - p.t_w / 2.0 - r_bot, -0.5, p.h - p.t_fu, 0, p.c_fu - r2, p.t_fu, Rule::S1, 0, 3},
        {7, true, u + p.t_w / 2.0 + r_bot, 0.5, p.h - p.t_fu, 0, p.c_fu - r2, p.t_fu, Rule::S2, 0, 3},
        {9, false, u - p.b_fu / 2.0, 0, p.h, -0.5, p.t_fu - r2, p.t_fu, Rule::T, 0, 3},
        {11, false, u + p.b_fu / 2.0, 0, p.h, -0.5, p.t_fu - r2, p.t_fu, Rule::T, 0, 3},
    };
    for (const Line_Spec& s : specs) {
      if ((s.slot == 12 || s.slot == 13) && !half) continue;
      Line(s);
    }
  }

  void T_Type() {
    const Steel_Profile_Rec& p = rec->profile;
    const double u = p.b_fo / 2.0, r2 = work->r_2;
    const bool half = rec->shear_mode == 2;
    const double web_w = p.t_fo + work->r_top + p.d_w / 2.0;
    work->expected = 5;
    const Line_Spec specs[] = {
        {0, true, u, half ? -0.5 : 0.0, 0, 0, half ? p.b_fo / 2.0 : p.b_fo, p.t_fo, Rule::P, 0, 0, false, half},
        {12, true, u, 0.5, 0, 0, p.b_fo / 2.0, p.t_fo, Rule::P, 0, 0, false, true},
        {1, true, (p.c_fo + r2) / 2.0, 0, p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S1, 0, 0},
        {5, true, p.b_fo - (p.c_fo + r2) / 2.0, 0, p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S2, 0, 0},
        {8, false, 0, 0, 0, 0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
        {10, false, p.b_fo, 0, 0, 0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
        {2, false, u - p.t_w / 2.0, 0, web_w, 0, p.d_w, p.t_w, Rule::P, 1, 2},
        {6, false, u + p.t_w / 2.0, 0, web_w, 0, p.d_w, p.t_w, Rule::S2, 1, 2},
        {9, true, u, 0, p.h, 0, p.t_w, p.t_w, Rule::T, 0, 2, true},
    };
    for (const Line_Spec& s : specs) {
      if (s.slot == 12 && !half) continue;
      Line(s);
    }
  }

  void Channel() {
    const Steel_Profile_Rec& p = rec->profile;
    const double r2 = work->r_2;
    work->expected = 6;
    const Line_Spec specs[] = {
        {0, true, p.b_fo / 2.0, 0, 0, 0, p.b_fo, p.t_fo, Rule::P, 0, 0},
        {1, true, p.b_fo - (p.c_fo + r2) / 2.0, 0, p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S1, 0, 0},
        {8, false, p.b_fo, 0, 0, 0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
        {2, false, 0, 0, p.h / 2.0, 0, p.h, p.t_w, Rule::P, 1, 0},
        {6, false, p.t_w, 0, p.t_fo + work->r_top + p.d_w / 2.0, 0, p.d_w, p.t_w, Rule::S3, 1, 0},
        {3, true, p.b_fo / 2.0, 0, p.h, 0, p.b_fo, p.t_fo, Rule::P, 0, 0},
        {4, true, p.b_fo - (p.c_fo + r2) / 2.0, 0, p.h - p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S1, 0, 0},
        {9, false, p.b_fo, 0, p.h, -0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
    };
    Lines(specs, 8);
  }

  void Z_Section() {
    const Steel_Profile_Rec& p = rec->profile;
    const double r2 = work->r_2, f = (p.b_fo + p.t_w) / 2.0, d_z = p.h - work->r_top - p.t_fo;
    work->expected = 6;
    const Line_Spec specs[] = {
        {0, true, f / 2.0, 0, 0, 0, f, p.t_fo, Rule::P, 0, 0},
        {1, true, (p.c_fo + r2) / 2.0, 0, p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S1, 0, 0},
        {8, false, 0, 0, 0, 0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
        {2, false, (p.b_fo - p.t_w) / 2.0, 0, p.t_fo + work->r_top + d_z / 2.0, 0, d_z, p.t_w, Rule::P, 1, 0},
        {6, false, (p.b_fo + p.t_w) / 2.0, 0, d_z / 2.0, 0, d_z, p.t_w, Rule::S3, 1, 0},
        {3, true, (3.0 * p.b_fo - p.t_w) / 4.0, 0, p.h, 0, f, p.t_fo, Rule::P, 0, 0},
        {4, true, p.b_fo - (p.c_fo + r2) / 2.0, 0, p.h - p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S1, 0, 0},
        {9, false, p.b_fo, 0, p.h, -0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
    };
    Lines(specs, 8);
  }

  void Angle() {
    const Steel_Profile_Rec& p = rec->profile;
    const double r2 = work->r_2;
    work->expected = 4;
    const Line_Spec specs[] = {
        {0, true, p.b_fo / 2.0, 0, p.h, 0, p.b_fo, p.t_fo, Rule::P, 0, 0},
        {1, true, p.b_fo - (p.c_fo + r2) / 2.0, 0, p.h - p.t_fo, 0, p.c_fo - r2, p.t_fo, Rule::S1, 0, 0},
        {8, false, p.b_fo, 0, p.h, -0.5, p.t_fo - r2, p.t_fo, Rule::T, 0, 0},
        {2, false, 0, 0, p.h / 2.0, 0, p.h, p.t_w, Rule::P, 0, 0},
        {6, false, p.t_w, 0, (p.d_w + r2) / 2.0, 0, p.d_w - r2, p.t_w, Rule::S2, 0, 0},
        {9, true, (p.t_w - r2) / 2.0, 0, 0, 0, p.t_w - r2, p.t_w, Rule::T, 0, 0},
    };
    Lines(specs, 6);
  }

  void Flat_Bar() {
    const Steel_Profile_Rec& p = rec->profile;
    const double t = std::min(p.h, p.t_w);
    work->expected = 4;
    const Line_Spec specs[] = {
        {0, true, p.t_w / 2.0, 0, 0, 0, p.t_w, t, Rule::P, 0, 0},
        {3, true, p.t_w / 2.0, 0, p.h, 0, p.t_w, t, Rule::S1, 0, 0},
        {1, false, 0, 0, p.h / 2.0, 0, p.h, t, Rule::S1, 0, 0},
        {2, false, work->mid_plane ? p.t_w / 2.0 : p.t_w, 0, p.h / 2.0, 0, p.h, t, Rule::S1, 0, 0},
    };
    // All-round butt welds through the bar: only the two faces along its longer side.
    const bool longer_only = rec->all_round && rec->full_penetration;
    const bool upright = p.t_w < p.h - 0.001;
    for (const Line_Spec& s : specs) {
      if (longer_only && ((s.slot == 1 || s.slot == 2) != upright)) continue;
      Line(s);
    }
  }

  void Rectangular_Hollow() {
    const Steel_Profile_Rec& p = rec->profile;
    const double k = rec->all_round ? 0.7853981633974483 : 2.0, r_c = work->r_top;
    hollow = 1;
    work->expected = 4;
    const Line_Spec specs[] = {
        {0, true, p.b_fo / 2.0, 0, 0, 0, p.b_fo - k * r_c, p.t_fo, Rule::P, 0, 0},
        {3, true, p.b_fo / 2.0, 0, p.h, 0, p.b_fo - k * r_c, p.t_fo, Rule::S1, 0, 0},
        {1, false, 0, 0, p.h / 2.0, 0, p.h - k * r_c, p.t_w, Rule::S1, 0, 0},
        {2, false, p.b_fo, 0, p.h / 2.0, 0, p.h - k * r_c, p.t_w, Rule::S1, 0, 0},
    };
    Lines(specs, 4);
    const double a = rec->all_round ? rec->a_w[0] : rec->a_w[2];
    work->W_wt = 2.0 * p.b_fo * p.h * a;
  }

  // One closed line: a circle of radius h/2 around the centroid.
  void Ring(bool tube) {
    Weld_Line_Work_Rec& w = *work;
    const Steel_Profile_Rec& p = rec->profile;
    const double a = rec->a_w[0], R = p.h / 2.0;
    w.W_wt = 2.0 * Pi * a * R * R;
    w.a_min = 0.0;
    w.expected = 0;
    if (!Weld_Throat_Counts(a)) return;
    bool violated = false;
    if (!rec->no_detailing_check) {
      geometry.a = a;
      geometry.l_w = 2.0 * Pi * R;
      char label[48];
      std::snprintf(label, sizeof label, "%s %d: ", w.item, static_cast<int>(rec->weld_no[0]));
      violated = Check_Weld_Detailing(&geometry, rec->plate.t, tube ? p.t_w : p.h, 0, tube ? 1 : 0, w.list, 0, label,
                                      w.show_limits ? 1 : 0) != 0;
    }
    const double l = 2.0 * Pi * R;
    if (!(l > 0.001)) return;
    // A ring that breaks a detailing rule fails the verification like every other weld group.
    if (violated) {
      w.failed = true;
      return;
    }
    const double A = a * l, I = Pi * a * R * R * R;
    w.sum_A = A;
    w.A_wy = w.A_wz = A / 2.0;
    w.J_y = w.J_z = I;
    w.slot_A[0] = A;
    w.slot_own_Iy[0] = w.slot_own_Iz[0] = I;
    w.slot_a[0] = a;
    w.slot_l[0] = l;
    w.slot_t[0] = tube ? p.t_w : rec->plate.t;
    const double M = std::hypot(w.M_y, w.M_z), V = std::hypot(w.V_y, w.V_z);
    for (int k = 0; k < 4; ++k) {
      w.pt_y[0][k] = 0.0;
      w.pt_z[0][k] = p.z_s;
    }
    if (M > 0.001) {
      w.pt_y[0][0] = -R * w.M_z / M;
      w.pt_z[0][0] = p.z_s + R * w.M_y / M;
      w.pt_y[0][1] = R * w.M_z / M;
      w.pt_z[0][1] = p.z_s - R * w.M_y / M;
    }
    if (V > 0.001) {
      w.pt_y[0][2] = R * w.V_z / V;
      w.pt_z[0][2] = p.z_s - R * w.V_y / V;
      w.pt_y[0][3] = -R * w.V_z / V;
      w.pt_z[0][3] = p.z_s + R * w.V_y / V;
    }
  }
};

bool Agree(double a, double b) { return std::fabs(a - b) <= 0.01; }

}  // namespace

int Lay_Out_Weld_Lines(Weld_Line_Section_Rec* rec, Weld_Line_Work_Rec* work) {
  Weld_Line_Work_Rec& w = *work;
  const Steel_Profile_Rec& p = rec->profile;
  FILE* list = w.list;

  // Item word and full penetration.
  w.line_mode = rec->check_mode < 0;
  w.item = w.line_mode ? "Linie" : "Naht";
  w.items = w.line_mode ? "Linien" : "Nähte"_cp;
  if (w.line_mode) {
    w.mid_plane = rec->weld_kind == 2 && rec->weld_option != 0;
    if (w.mid_plane) rec->full_penetration = 1;
  } else if (rec->weld_kind == 2 && rec->weld_option != 0) {
    rec->full_penetration = 1;
  }
  Get_Profile_Fillet_Sizes(&p, &w.r_top, &w.r_bot, &w.r_2);
  w.N = rec->N_Ed * 0.001;
  w.M_y = rec->M_y_Ed * 0.000001;
  w.M_z = rec->M_z_Ed * 0.000001;
  w.V_y = rec->V_y_Ed * 0.001;
  w.V_z = rec->V_z_Ed * 0.001;
  w.M_x = rec->M_x_Ed * 0.000001;

  const int cls = p.profile_class;
  const bool i_type = Is_Double_T_Profile_Class(cls);
  if (i_type && !rec->no_symmetry && std::fabs(w.M_z) < 0.01 && std::fabs(w.V_y) < 0.01 && std::fabs(w.M_x) < 0.01 &&
      rec->shear_mode != 2 && Agree(rec->a_w[1], rec->a_w[5]) && Agree(rec->l_w[1], rec->l_w[5]) &&
      Agree(rec->a_w[2], rec->a_w[6]) && Agree(rec->l_w[2], rec->l_w[6]) && Agree(rec->a_w[4], rec->a_w[7]) &&
      Agree(rec->l_w[4], rec->l_w[7])) {
    w.symmetric = true;
    w.M_z = w.V_y = w.M_x = 0.0;
  }
  for (auto& row : w.pt_z)
    for (double& z : row) z = -1.0;

  w.limits_on = list && w.show_limits && !(rec->no_detailing_check && rec->no_length_check && !rec->all_round);
  if (w.limits_on && w.detail >= 1 && !(rec->no_detailing_check && rec->all_round))
    Print_List_Text(list, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n"_cp, Line_Prefix);

  Layout layout{rec, work, {}};
  Init_Weld_Geometry_Rec(&layout.geometry);
  layout.geometry.kind = rec->weld_kind;
  layout.geometry.full_penetration = rec->weld_option;
  layout.geometry.theta = rec->theta;
  layout.geometry.full_length = rec->deduct_ends ? 0 : 1;

  if (i_type) {
    layout.I_Type();
  } else if (cls == Profile_Class_T || cls == Profile_Class_Half_I) {
    layout.T_Type();
  } else if (cls == Profile_Class_C || cls == Profile_Class_U) {
    layout.Channel();
  } else if (cls == Profile_Class_Z) {
    layout.Z_Section();
  } else if (cls == Profile_Class_Angle) {
    layout.Angle();
  } else if (cls == Profile_Class_Flat_Bar) {
    layout.Flat_Bar();
  } else if (cls == Profile_Class_Rectangular_Hollow) {
    layout.Rectangular_Hollow();
  } else if (cls == Profile_Class_Round_Bar || cls == Profile_Class_Tube) {
    w.ring = true;
    layout.Ring(cls == Profile_Class_Tube);
  }

  if (w.full_detail) Add_List_Paragraph_Space(0.3);
  // A closed weld ring carries torsion through the area it encloses.
  if (w.W_wt < 0.001 && (rec->all_round || w.count == w.expected) && w.expected > 0) w.W_wt = 2.0 * p.A * w.a_min;
  if (w.failed) {
    if (list) Add_List_Paragraph_Space(0.3);
    rec->U_w = -1.0;
    return 1;
  }
  for (auto& row : w.pt_z)
    for (double& z : row) {
      if (z < -0.1)
        z = -1.0;
      else if (z < 0.0)
        z = 0.0;
      else if (z > p.h + 0.1)
        z = -1.0;
      else if (z > p.h)
        z = p.h;
    }
  return 0;
}
