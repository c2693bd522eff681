#include "verification/calc_model_transform.h"

#include <cmath>

#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/load_set.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "profiles/steel_profile.h"
#include "verification/cut_forces.h"

namespace {

constexpr double Radians = 0.017453292519943295;
constexpr double Degrees = 57.29577951308232;

struct Triple {
  double N, M, V;
};

Triple Of(const double* v) { return {v[0], v[1], v[2]}; }
void Store(double* v, Triple t) {
  v[0] = t.N;
  v[1] = t.M;
  v[2] = t.V;
}

// What is printed: the detail level (0 nothing, 1 final values, 2 every step) and the index of
// the selected load combination (−1: none, nothing printed).
struct Printout {
  FILE* list = nullptr;
  int detail = 0;
  int selected = -1;
};

Printout Printout_Of(const Joint_Rec& source, FILE* list) {
  Printout p;
  const int level = source.print_options.results_level;
  p.detail = level == 3 || level == 4 ? 1 : level == 5 ? 2 : level;
  const int k = source.print_options.detail_load_case;
  if (list != nullptr && (level == 3 || level == 5) && k < 0) p.selected = -k - 1;
  p.list = p.selected >= 0 ? list : nullptr;
  return p;
}

void Print_Single(FILE* list, const char* index, Triple t) {
  Print_List_Text(list, "%sN╬\\%s╬r = %.2lf kN\n"_cp, Line_Prefix, index, t.N * 0.001);
  Print_List_Text(list, "%sM╬\\%s╬r = %.2lf kNm\n"_cp, Line_Prefix, index, t.M * 0.000001);
  Print_List_Text(list, "%sV╬\\%s╬r = %.2lf kN\n"_cp, Line_Prefix, index, t.V * 0.001);
}

void Print_Line(FILE* list, const char* i1, Triple a, const char* i2, Triple b, const char* i3, Triple c) {
  const Force_Line_Member line[3] = {{i1, a.N, a.M, a.V}, {i2, b.N, b.M, b.V}, {i3, c.N, c.M, c.V}};
  Print_Force_Line(list, line, 3);
}

// Labels of the printed blocks by input mode: beam, second beam, lower column (input values)
// and beam, lower column, upper column (after the exchange, and the final line).
struct Labels {
  const char *b, *b2, *c;
};
Labels Input_Labels(int mode) {
  if (mode == Load_Mode_Node) return {"j,b,Ed", "j,b2,Ed", "j,c,Ed"};
  if (mode == Load_Mode_Plane_EC3) return {"d", "d2", "c"};
  return {"b,Ed", "b2,Ed", "c,Ed"};
}
Labels Exchanged_Labels(int mode) {
  if (mode == Load_Mode_Node) return {"j,b,Ed", "j,c,Ed", "j,c2,Ed"};
  return {"d", "c", "c2"};
}
Labels Final_Labels(int mode) {
  if (mode == Load_Mode_Node) return {"j,b,Ed", "j,c,Ed", "j,c2,Ed"};
  if (mode == Load_Mode_Face_Statics) return {"b,Ed", "c,Ed", "c2,Ed"};
  return {"d", "c", "c2"};
}

void Print_Heading(const Printout& p) {
  Add_List_Paragraph_Space(0.3);
  Print_List_Text(p.list, "%s╬HTransformation der Schnittgrößen in das Berechnungsmodell für Lk %d\n"_cp, Line_Prefix,
                  p.selected + 1);
}

// A left frame corner as the right-side model: shear forces in the statics modes change sign.
void Turn_Left_Corner(Joint_Rec* model, const Printout& p) {
  Load_Set_Rec& set = model->load_set;
  Load_Case_Rec* cases = Get_Load_Mode_Cases(&set, set.mode);
  const bool statics = set.mode == Load_Mode_Node || set.mode == Load_Mode_Face_Statics;
  const bool printed = p.list != nullptr && p.detail == 2 && p.selected < set.count;
  if (cases == nullptr || set.count <= 0) return;
  {
    if (printed) Print_Heading(p);
    for (int k = 0; k < set.count; ++k) {
      if (!statics) continue;
      cases[k].b[2] = -cases[k].b[2];
      cases[k].b2[2] = -cases[k].b2[2];
      if (printed && k == p.selected) {
        Print_List_Text(p.list, "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n", Line_Prefix);
        const Labels l = Input_Labels(set.mode);
        Print_Line(p.list, l.b, Of(cases[k].b), l.b2, Of(cases[k].b2), l.c, Of(cases[k].c1));
      }
    }
    if (printed) Add_List_Paragraph_Space(0.3);
  }
  model->geometry.side = Joint_Side_Right;
}

// The lever arms of the lying beam's forces about the turned model's connection, the point of
// the column's axis in the plane of the beam's underside (the column's top): the beam part over
// the column is cut at the column's faces, a_c = h_c - z_s,c and z_s,c from the column's axis,
// on the beam's axis z_b = h_b - z_s,b above that plane. Along the axis, sloped at α_b, a face
// lies s = a_c/cos α_b + z_b·tan α_b (s2 = z_s,c/cos α_b - z_b·tan α_b on the other side) from
// the foot of the perpendicular: the shear at right angles to the axis acts on s, the axial
// force on z_b.
struct Arms {
  double ca, sa, z_b, s1, s2;
};

Arms Lever_Arms(const Joint_Rec& model) {
  const Beam_Member_Rec& beam = model.geometry.sides[0].beam;
  const Steel_Profile_Rec& lying = model.geometry.column;
  const double alpha = beam.mean_slope * Radians;
  const double alpha_b = beam.beam_inclined ? beam.theta_b * Radians : 0.0;
  Arms a{};
  a.ca = std::cos(alpha);
  a.sa = std::sin(alpha);
  a.z_b = lying.h - lying.z_s;
  const double cb = std::cos(alpha_b), tb = std::tan(alpha_b);
  a.s1 = (beam.profile.h - beam.profile.z_s) / cb + a.z_b * tb;
  a.s2 = beam.profile.z_s / cb - a.z_b * tb;
  return a;
}

// The new beam forces of the face modes (EN 1993-1-8 signs) from beam and second beam: the
// column's force is the sum of the two parts' (ca = 1, sa = 0 where they are entered at right
// angles to and in the connection plane), its moment theirs about the connection.
Triple Face_Beam(const Arms& a, double ca, double sa, Triple b, Triple b2) {
  Triple t;
  t.N = ca * (b.V + b2.V) + sa * (b.N - b2.N);
  t.V = ca * (b.N - b2.N) - sa * (b.V + b2.V);
  t.M = (b.M - b2.M) + a.s1 * b.V - a.z_b * b.N - a.s2 * b2.V + a.z_b * b2.N;
  return t;
}

// One load combination in place.
void Transform_Case(const Joint_Rec& model, const Arms& a, bool derived, Load_Case_Rec* c, const Printout& p,
                    bool printed) {
  const int mode = model.load_set.mode;
  const bool statics = mode == Load_Mode_Node || mode == Load_Mode_Face_Statics;
  const Triple b = Of(c->b), b2 = Of(c->b2), col = Of(c->c1);
  FILE* list = printed ? p.list : nullptr;
  const Labels in = Input_Labels(mode);
  if (list != nullptr && p.detail == 2) {
    Print_List_Text(list, "%sEingabewerte:\n", Line_Prefix);
    Print_Single(list, in.b, b);
    Print_Single(list, in.b2, b2);
    if (!derived) Print_Single(list, in.c, col);
  }
  Triple n{0.0, 0.0, 0.0};
  switch (mode) {
    case Load_Mode_Face_EC3:
      n = derived ? Face_Beam(a, a.ca, a.sa, b, b2) : col;
      break;
    case Load_Mode_Plane_EC3:
      n = derived ? Face_Beam(a, 1.0, 0.0, b, b2) : col;
      break;
    case Load_Mode_Face_Statics:
      n = derived ? Face_Beam(a, a.ca, a.sa, {-b.N, -b.M, b.V}, {-b2.N, -b2.M, -b2.V}) : Triple{-col.N, -col.M, -col.V};
      break;
    case Load_Mode_Node: {
      if (derived) {
        const Beam_Member_Rec& beam = model.geometry.sides[0].beam;
        const double angle = (model.load_set.unhaunched_axis ? beam.theta_b : beam.mean_slope) * Radians;
        const double c1 = std::cos(angle), s1 = std::sin(angle);
        n.N = c1 * (b.V - b2.V) + s1 * (b2.N - b.N);
        n.V = c1 * (b2.N - b.N) - s1 * (b.V - b2.V);
        n.M = b2.M - b.M;
      } else {
        n = {-col.N, -col.M, -col.V};
      }
      break;
    }
    default:
      return;
  }
  if (list != nullptr && p.detail == 2 && statics) {
    Print_List_Text(list, "%sTransformation: Statik-KoS -> EC3-KoS\n", Line_Prefix);
    Print_Single(list, in.b, {-b.N, -b.M, b.V});
    Print_Single(list, in.b2, {-b2.N, -b2.M, -b2.V});
    if (derived) Print_List_Text(list, "%sberechnete Werte: Stütze\n"_cp, Line_Prefix);
    Print_Single(list, in.c, n);
    const Labels ex = Exchanged_Labels(mode);
    Print_List_Text(list, "%sTransformation: Stütze -> Träger\n"_cp, Line_Prefix);
    Print_Single(list, ex.b, n);
    Print_Single(list, ex.b2, {-b.N, -b.M, b.V});
    Print_Single(list, ex.c, {-b2.N, -b2.M, -b2.V});
    if (mode == Load_Mode_Node) Print_List_Text(list, "%sTransformation: EC3-KoS -> Statik-KoS\n", Line_Prefix);
  }
  if (statics) {
    Store(c->b, {-n.N, -n.M, n.V});
    Store(c->c1, {b.N, b.M, -b.V});
    Store(c->c2, {b2.N, b2.M, -b2.V});
  } else {
    Store(c->b, n);
    Store(c->c1, b);
    Store(c->c2, b2);
  }
  Store(c->b2, {0.0, 0.0, 0.0});
  if (list != nullptr) {
    if (!(mode == Load_Mode_Node && p.detail == 2))
      Print_List_Text(list, "%sTransformation: Stütze -> Träger%s\n"_cp, Line_Prefix,
                      derived ? " (Trägergrößen berechnet)"_cp : "");
    const Labels f = Final_Labels(mode);
    Print_Line(list, f.b, Of(c->b), f.b2, Of(c->c1), f.c, Of(c->c2));
    Add_List_Paragraph_Space(0.3);
  }
}

// The column becomes the beam: frame corner of sub-kind 2 and T-joint of sub-kind 2.
int Turn_Column_Into_Beam(const Joint_Rec& source, Joint_Rec* model, bool derived, int check_flag, FILE* list,
                          const Printout& p, int interactive) {
  Joint_Geometry_Rec& g = model->geometry;
  const Joint_Geometry_Rec& sg = source.geometry;
  // The source side the model's right side was made of (a left corner's is its left side).
  const Joint_Side_Rec& source_side = sg.sides[sg.side == Joint_Side_Left ? 1 : 0];
  const Beam_Member_Rec& sb = source_side.beam;
  // 1.–2. The source's right beam becomes the column, with its web plates and ribs.
  g.t_k = 0.0;
  const double beam_stiffener_distance = g.sides[0].beam.d_st_b;
  Clear_Column_Data(&g);
  Copy_Steel_Profile(&sb.profile, &g.column);
  g.n_web_plates = sb.n_beam_web_plates;
  Copy_Plate_Rec(&sb.beam_web_plate, &g.web_plate);
  g.a_web_plate = sb.a_beam_web_plate;
  g.column_stiffeners = sb.beam_stiffeners;
  Copy_Plate_Rec(&sb.beam_stiffener, &g.column_stiffener);
  g.c_st_c = sb.c_st_b;
  g.a_st_f_c = sb.a_st_f_b;
  g.a_st_w_c = sb.a_st_w_b;
  g.d_st_c = beam_stiffener_distance;
  // 3. The side's extra web stiffeners belong to the old column; the rib turns with it.
  Joint_Side_Rec& side = g.sides[0];
  side.n_intermediate_stiffeners = 0;
  if (source_side.rib_plate.b > 0.1) {
    side.rib_plate.b = source_side.rib_plate.l;
    side.rib_plate.l = source_side.rib_plate.b;
  }
  // 4.–6. The source's column becomes the beam.
  Copy_Beam_Member_Record(&sb, &side.beam);
  Copy_Steel_Profile(&sg.column, &side.beam.profile);
  Beam_Member_Rec& beam = side.beam;
  beam.theta_b = sb.theta_b;
  beam.theta_v = sb.theta_b;
  const bool haunch = sb.beam_haunched != 0;
  const bool turned_haunch = haunch && !Lying_Joint_Drops_Haunch(&sg, sg.side == Joint_Side_Left ? 1 : 0);
  if (turned_haunch) {
    beam.theta_v = sb.theta_b + 90.0 - sb.theta_v;
    // The haunch's height along the column is the turned member's haunch; the model measures a
    // haunch's length square to the column it meets, which the turned member crosses at α_b.
    const double cos_b = sb.beam_inclined ? std::cos(sb.theta_b * Radians) : 1.0;
    beam.L_v = Calc_Haunch_Height(sb.L_v, sb.theta_b, sb.theta_v) * cos_b;
  }
  beam.n_beam_web_plates = 0;
  beam.beam_stiffeners = 0;
  beam.end_plate_splice = 0;
  // 7. The data check of the turned model (it also derives the beam's system-axis angle).
  const int result = Check_Joint_Data(&g, check_flag, list, p.detail, interactive);
  // A bolted lying frame corner's beam stiffeners lie over the column's flanges, as derived and
  // printed for the joint; the turned model's check would put the outer one at a head plate's
  // place. The inner line stays where it is.
  if (sg.kind == Joint_Kind_Frame_Corner && !turned_haunch && source_side.connection_kind != Connection_Welded &&
      sb.beam_stiffeners && !g.diagonal_stiffeners && beam_stiffener_distance > 0.1 && g.d_st_c > 0.1) {
    g.u_st_c += g.d_st_c - beam_stiffener_distance;
    g.d_st_c = beam_stiffener_distance;
  }
  Load_Set_Rec& set = model->load_set;
  Load_Case_Rec* cases = Get_Load_Mode_Cases(&set, set.mode);
  if (cases == nullptr || set.count <= 0) return result;
  // 8. The loads, whatever the check found.
  const Arms arms = Lever_Arms(*model);
  const bool printed = p.list != nullptr && p.detail >= 1 && p.selected < set.count;
  if (printed) Print_Heading(p);
  for (int k = 0; k < set.count; ++k) Transform_Case(*model, arms, derived, &cases[k], p, printed && k == p.selected);
  return result;
}

// The diagonal frame corner becomes a beam splice in the plane of the diagonal.
int Turn_Corner_Into_Splice(const Joint_Rec& source, Joint_Rec* model, FILE* list, const Printout& p,
                            int interactive) {
  Joint_Geometry_Rec& g = model->geometry;
  Beam_Member_Rec& beam = g.sides[0].beam;
  beam.n_beam_web_plates = 0;
  beam.beam_stiffeners = 0;
  beam.end_plate_splice = 0;
  g.n_web_plates = 0;
  g.column_stiffeners = 0;
  g.kind = Joint_Kind_Beam_Splice;
  const double gamma = Calc_Frame_Corner_Diagonal_Angle(&source.geometry);
  const double beta = source.geometry.sides[source.geometry.side == Joint_Side_Left ? 1 : 0].beam.theta_b + gamma - 90.0;
  beam.theta_b = beta;
  beam.theta_v = beta;
  const double T = std::tan(beta * Radians - 1.5707963267948966);
  const bool end_plate = g.sides[0].connection_kind == Connection_End_Plate;
  const bool plate = end_plate || g.intermediate_plate.t > 0.1;
  if (plate && std::fabs(T) < 1e-9) {
    // A splice plane along the beam: the plate positions would move without bound.
    if (list != nullptr) Print_Data_Check_Error_Line(list, "Trägerstoß"_cp);
    return 1;
  }
  if (end_plate) {
    const double d = g.sides[0].end_plate.t / T;
    g.sides[0].h_po += d;
    g.sides[0].h_pu -= d;
  } else if (plate) {
    const double d = 0.5 * g.intermediate_plate.t / T;
    g.h_zw_o += d;
    g.h_zw_u -= d;
  }
  return Check_Joint_Data(&g, 0, list, p.detail, interactive);
}

}  // namespace

double Calc_Frame_Corner_Diagonal_Angle(const Joint_Geometry_Rec* geometry) {
  if (geometry == nullptr) return 90.0;
  const Beam_Member_Rec& beam = geometry->sides[geometry->side == Joint_Side_Left ? 1 : 0].beam;
  const double a_b = beam.beam_inclined ? beam.theta_b * Radians : 0.0;
  const double phi = std::atan2(geometry->column.h / std::cos(a_b) - std::tan(a_b) * beam.profile.h, beam.profile.h);
  return 90.0 - (a_b + phi) * Degrees;
}

int Transform_Joint_Calc_Model(const Joint_Rec* source, Joint_Rec* model, FILE* list, int interactive) {
  if (source == nullptr || model == nullptr) return 0;
  const Joint_Geometry_Rec& sg = source->geometry;
  Joint_Geometry_Rec& g = model->geometry;
  const Printout p = Printout_Of(*source, list);
  switch (sg.kind) {
    case Joint_Kind_T_Joint:
      if (sg.sub_kind == 1) return Check_Joint_Data(&g, 0, list, p.detail, interactive);
      if (sg.sub_kind != 2) return 0;
      g.kind = Joint_Kind_Beam_To_Column;
      g.sides[0].e_1_prime = 0.0;
      // The working model's option is the one in force (the run may have switched it on), and
      // the one that cleared the entered column forces.
      return Turn_Column_Into_Beam(*source, model, model->equilibrium != 0, 0, list, p, interactive);
    case Joint_Kind_Frame_Corner:
      if (sg.sub_kind < 1 || sg.sub_kind > 3) return 0;
      if (g.side == Joint_Side_Left) Turn_Left_Corner(model, p);
      if (sg.sub_kind == 1) return Check_Joint_Data(&g, 0, list, p.detail, interactive);
      if (sg.sub_kind == 3) return Turn_Corner_Into_Splice(*source, model, list, p, interactive);
      // The horizontal connection: the model stays a frame corner, of sub-kind 1.
      g.sub_kind = 1;
      g.head_plate_present = 0;
      return Turn_Column_Into_Beam(*source, model, true, 1, list, p, interactive);
    default:
      return 0;
  }
}
