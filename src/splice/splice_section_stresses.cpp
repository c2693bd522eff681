#include "splice/splice_section_stresses.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_record.h"
#include "list/list_stream.h"
#include "profiles/profile_geometry.h"
#include "profiles/profile_point_stresses.h"
#include "profiles/profile_validation.h"

namespace {

// A row of n holes of diameter d0 at first + i·pitch from the strip's hole origin, and the
// boundaries between their segments at first_boundary + i·pitch from the separator origin.
// False when the row is too long for the model or a hole leaves the strip.
bool Set_Hole_Row(Profile_Attachment_Block* block, Profile_Hole_Row* row, int n, double d0, double first, double pitch,
                  double first_boundary, double strip_start, double strip_end) {
  if (n < 1 || n > Profile_Max_Separators + 1 || d0 <= 0.001) return false;
  for (int i = 0; i < n; ++i) {
    const double c = first + i * pitch;
    if (c - d0 / 2 < strip_start - 0.001 || c + d0 / 2 > strip_end + 0.001) return false;
    row->width[i] = d0;
    row->position[i] = c;
  }
  block->count = n - 1;
  // The builder takes each boundary as the distance from the previous one.
  double last = 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    const double at = first_boundary + i * pitch;
    block->spacing[i] = at - last;
    block->numbering[i] = i + 1;
    last = at;
  }
  return true;
}

double Hole_Diameter(const Fastener_Rec& f) { return f.d + f.delta_d; }

const Splice_Bolt_Pattern_Rec& Pattern(const Splice_Plate_Set_Rec& set, int side) {
  return side == 1 ? set.bolts_right : set.bolts_left;
}

void Not_Determinable(FILE* list) {
  if (list != nullptr)
    Print_List_Text(list, "%sQuerschnittsspannungen nicht ermittelbar %s\n"_cp, Line_Prefix, Get_Failure_Mark());
}

double Larger_Of_Pair(const Profile_Stress_Point& a, const Profile_Stress_Point& b) {
  return std::fabs(b.sigma_x) > std::fabs(a.sigma_x) ? b.sigma_x : a.sigma_x;
}

}  // namespace

bool Splice_Section_Has_Stress_Points(const Steel_Profile_Rec* profile) {
  return profile != nullptr &&
         (Is_Double_T_Profile_Class(profile->profile_class) || profile->profile_class == Profile_Class_Flat_Bar);
}

int Calc_Splice_Section_Stresses(const Joint_Geometry_Rec* g, int side, Section_Stress_Triple* out, double N, double M,
                                 int plate_mode, FILE* list, int level, int intermediate) {
  if (out == nullptr) return 1;
  out->sigma[0] = out->sigma[1] = out->sigma[2] = 0.0;
  if (std::fabs(N) < 0.001 && std::fabs(M) < 0.001) return 0;
  if (g == nullptr) return 1;
  const int s = side == 1 ? 1 : 0;
  const Splice_Plate_Set_Rec& top = g->splice_sets[Splice_Set_Top_Flange];
  const Splice_Plate_Set_Rec& web = g->splice_sets[Splice_Set_Web];
  const Splice_Plate_Set_Rec& bottom = g->splice_sets[Splice_Set_Bottom_Flange];

  static Profile_Stress_Points_Rec rec;
  Reset_Profile_Stress_Points(&rec);
  Steel_Profile_Rec& p = rec.profile;
  double r_top = 0, r_bot = 0;
  if (plate_mode) {
    Set_Default_Profile_Flat_100x10(&p);
    p.h = web.outer_plate.b;
    p.t_w = web.outer_plate.t;
    p.material = web.outer_plate.material;
    if (Validate_Steel_Profile(&p, nullptr, 0, "") != 0) return 1;
  } else {
    Copy_Steel_Profile(&g->sides[s].beam.profile, &p);
    Get_Profile_Fillet_Sizes(&p, &r_top, &r_bot, nullptr);
  }
  if (!Splice_Section_Has_Stress_Points(&p)) return 1;
  const bool i_type = Is_Double_T_Profile_Class(p.profile_class), flat = !i_type;
  const double h = p.h;
  auto point = [&](int i, double y, double z, int flags) { rec.points[i] = {i + 1, flags, 0, y, z, 0, 0, 0}; };
  if (i_type) {
    rec.point_count = 6;
    point(0, 0, p.t_fo + r_top, Stress_Point_Web);
    point(1, 0, h - r_bot - p.t_fu, Stress_Point_Web);
    point(2, p.b_fo / 2, p.t_fo / 2, Stress_Point_Top_Flange);
    point(3, -p.b_fo / 2, p.t_fo / 2, Stress_Point_Top_Flange);
    point(4, p.b_fu / 2, h - p.t_fu / 2, Stress_Point_Bottom_Flange);
    point(5, -p.b_fu / 2, h - p.t_fu / 2, Stress_Point_Bottom_Flange);
  } else {
    rec.point_count = 2;
    point(0, 0, 0, Stress_Point_Web);
    point(1, 0, h, Stress_Point_Web);
  }
  const bool detail = list != nullptr && level >= 2 && intermediate;

  // Flange holes count only where the gross section's flange is not in compression.
  if (!plate_mode && i_type) {
    const double A = p.A, I = p.I_y;
    auto flange_stress = [&](double z_f) { return (A > 0.001 ? N / A : 0.0) + (I > 0.001 ? M / I : 0.0) * (z_f - p.z_s); };
    struct Flange {
      const Splice_Plate_Set_Rec& set;
      double z_f, b_f;
      int row;
      const char* text;
    };
    const Flange flanges[2] = {
        {top, p.t_fo / 2, p.b_fo, 1, "%sIm Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n"_cp},
        {bottom, h - p.t_fu / 2, p.b_fu, 2,
         "%sIm Druckflansch unten brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n"_cp}};
    for (const Flange& f : flanges) {
      if (!f.set.has_plates) continue;
      if (flange_stress(f.z_f) >= -0.001) {
        const Splice_Bolt_Pattern_Rec& b = Pattern(f.set, s);
        if (!Set_Hole_Row(&rec.blocks[f.row], &rec.holes[f.row], b.n_r2, Hole_Diameter(b.fastener), b.e2, b.p2,
                          b.e2 + b.p2 / 2, 0.0, f.b_f / 2))
          return 1;
      } else if (detail) {
        Print_List_Text(list, f.text, Line_Prefix, Get_Warning_Mark());
      }
    }
    if (detail && top.has_plates)
      Print_List_Text(list, "%sIm Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt %s\n"_cp, Line_Prefix,
                      Get_Warning_Mark());
  }
  if (web.has_plates) {
    const Splice_Bolt_Pattern_Rec& b = Pattern(web, s);
    double z_pt = 0.0;
    if (!plate_mode) {
      z_pt = g->splice_web_position - web.outer_plate.b / 2 + p.z_s;
      if (s == 1) z_pt -= g->splice_offset;
    }
    const double t_fo = flat ? 0.0 : p.t_fo;
    const double start = flat ? 0.0 : p.t_fo / 2, end = flat ? h : h - p.t_fu / 2;
    if (!Set_Hole_Row(&rec.blocks[0], &rec.holes[0], b.n_r2, Hole_Diameter(b.fastener), z_pt + b.e2, b.p2,
                      z_pt + b.e2 + b.p2 / 2 - t_fo, start, end))
      return 1;
  }

  if (list != nullptr && level >= 2) {
    Steel_Profile_Rec shown = p;
    Print_Profile_Section_Values(&rec, &shown, list, level, 0);
    Add_List_Paragraph_Space(0.3);
  }
  const double z_s_gross = p.z_s;
  double forces[6];
  Clear_Internal_Forces_Six(forces);
  if (Calc_Profile_Point_Stresses(&rec, nullptr, list) != 0) {
    Not_Determinable(list);
    return 1;
  }
  forces[0] = N;
  // N acts at the gross centroid: about the net centroid (z down) it adds N·(z_s − z_s,net).
  forces[1] = M + N * (z_s_gross - p.z_s);
  if (Calc_Profile_Point_Stresses(&rec, forces, list) != 0) {
    Not_Determinable(list);
    return 1;
  }
  if (list != nullptr && level >= 1 && intermediate) {
    const double stops[3] = {6.0, 19.0, 32.0};
    Set_List_Tab_Stops(2, nullptr, stops, 3);
    Print_List_Text(list, "%s", Line_Prefix);
    if (level == 1)
      Print_List_Text(list, "Spannungen in den Querschnittspunkten:");
    else
      Print_List_Text(list, "╬HSpannungen in den Querschnittspunkten"_cp);
    Print_List_Text(list, "\n");
    for (int i = 0; i < rec.point_count; ++i)
      Print_List_Text(list, "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n"_cp, Line_Prefix, i + 1,
                      rec.points[i].y, rec.points[i].z, rec.points[i].sigma_x);
  }
  out->sigma[0] = Larger_Of_Pair(rec.points[0], rec.points[1]);
  if (i_type) {
    out->sigma[1] = Larger_Of_Pair(rec.points[2], rec.points[3]);
    out->sigma[2] = Larger_Of_Pair(rec.points[4], rec.points[5]);
  }
  for (double v : out->sigma)
    if (!std::isfinite(v)) {
      out->sigma[0] = out->sigma[1] = out->sigma[2] = 0.0;
      Not_Determinable(list);
      return 1;
    }
  return 0;
}
