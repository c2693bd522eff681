#include "component_method/component_input_mapping.h"

#include <algorithm>
#include <cmath>

#include "component_method/component_result_transfer.h"
#include "component_method/joint_lever_arm.h"
#include "components/component_calculations.h"
#include "joint/joint_geometry.h"

namespace {

constexpr double Deg = 0.017453292519943295;
constexpr double Sqrt2 = 1.4142135623730951;

const Joint_Geometry_Rec* Geometry(const Component_Fill_Source* s) { return &s->joint->geometry; }
const Joint_Side_Rec* Side(const Component_Fill_Source* s) { return &s->joint->geometry.sides[s->side]; }
const Partial_Factor_Rec* Factors(const Component_Fill_Source* s) { return &s->joint->partial_factors; }
const Steel_Profile_Rec* Column(const Component_Fill_Source* s) { return &s->joint->geometry.column; }
const Steel_Profile_Rec* Beam(const Component_Fill_Source* s) { return Get_Model_Beam_Profile(s->block); }
bool Bolted(const Component_Fill_Source* s) { return Side(s)->connection_kind > 0; }

// Where a component takes the column's stiffeners: at the model's compression flange (the web
// in compression), at its tension flange (the web in tension), at both (the web panel, whose
// frame is as strong as its weaker plate), or the bolted column flange's lines.
enum class Stiffener_Place { Compression, Tension, Panel, Flange_Lines };

// The plate over the column's end at a frame corner or T-joint comes with its whole width;
// as a stiffener of the web it counts one outstand on each side of the web.
void Take_Head_Plate_As_Stiffener(const Joint_Geometry_Rec* g, Plate_Rec* plate) {
  plate->b = std::max(0.0, (plate->b - g->column.t_w) / 2.0);
}

// The plate that stiffens the column web at the model's compression flange: on a model
// mirrored for a negative moment that is the joint's upper flange, at a frame corner or T-joint
// with a head plate the plate over the column's end.
int Get_Compression_Flange_Stiffener(const Component_Fill_Source* src, Plate_Rec* plate, double* c) {
  const Joint_Geometry_Rec* g = Geometry(src);
  const bool mirrored = src->block->mirrored_forces != 0;
  int present = 0;
  double a_f = 0, a_w = 0;
  if (g->kind == Joint_Kind_Frame_Corner && Bolted(src) && g->head_plate_present && !mirrored)
    Get_Frame_Corner_Head_Plate(g, src->side, 1, &present, c, &a_f, &a_w, plate);
  else
    Get_Side_Web_Stiffener_Plate(g, src->side, mirrored ? 1 : 0, &present, c, &a_f, &a_w, plate);
  // A welded frame corner's tension plate comes as one outstand already, a bolted joint's head
  // plate with its whole width.
  if (present && mirrored && g->head_plate_present) Take_Head_Plate_As_Stiffener(g, plate);
  return present;
}

// The plate at the model's tension flange: at a frame corner's head the tension plate or the
// head plate, else the column's stiffener pair.
int Get_Tension_Flange_Stiffener(const Component_Fill_Source* src, Plate_Rec* plate, double* c) {
  const Joint_Geometry_Rec* g = Geometry(src);
  const bool mirrored = src->block->mirrored_forces != 0;
  int present = 0;
  double a_f = 0, a_w = 0;
  Get_Frame_Corner_Head_Plate(g, src->side, mirrored ? 1 : 0, &present, c, &a_f, &a_w, plate);
  const bool welded_corner = g->kind == Joint_Kind_Frame_Corner && g->sub_kind != 3 && !Bolted(src);
  const bool head_plate = (welded_corner && (!mirrored || g->sub_kind != 1)) || (!mirrored && g->head_plate_present);
  if (present && head_plate) Take_Head_Plate_As_Stiffener(g, plate);
  return present;
}

// The column stiffener where the component acts, when the transfer values let it count, with
// its own thickness and width.
int Fill_Column_Stiffener(const Component_Fill_Source* src, Stiffener_Place place, Plate_Rec* plate, double* d_st,
                          double* c_st) {
  int present = 0;
  double c = 0;
  if (src->block->transfer.column_stiffeners_effective) {
    const Joint_Geometry_Rec* g = Geometry(src);
    switch (place) {
      case Stiffener_Place::Compression:
        present = Get_Compression_Flange_Stiffener(src, plate, &c);
        break;
      case Stiffener_Place::Tension:
        present = Get_Tension_Flange_Stiffener(src, plate, &c);
        break;
      case Stiffener_Place::Panel: {
        Plate_Rec other;
        double c_other = 0;
        present = Get_Compression_Flange_Stiffener(src, plate, &c);
        const int other_present = Get_Tension_Flange_Stiffener(src, &other, &c_other);
        // The frame's plastic moment per plate: b·t²·f_y (both outstands, EN 1993-1-8 6.2.6.1(4)).
        auto strength = [](const Plate_Rec& p) { return p.b * p.t * p.t * p.material.f_y; };
        if (present && other_present && strength(other) < strength(*plate)) {
          Copy_Plate_Rec(&other, plate);
          c = c_other;
        }
        break;
      }
      case Stiffener_Place::Flange_Lines: {
        double a_f = 0, a_w = 0;
        if (g->kind == Joint_Kind_Frame_Corner && Bolted(src) && g->head_plate_present && !src->block->mirrored_forces)
          Get_Frame_Corner_Head_Plate(g, src->side, 1, &present, &c, &a_f, &a_w, plate);
        else
          Get_Side_Web_Stiffener_Plate(g, src->side, 1, &present, &c, &a_f, &a_w, plate);
        break;
      }
    }
  }
  if (!present) {
    Init_Plate_Rec(plate);
    c = 0.0;
  }
  if (d_st) *d_st = present ? Calc_Side_Stiffener_Distance(src) : 0.0;
  if (c_st) *c_st = present ? c : 0.0;
  return present;
}

int Fill_Web_Plate(const Component_Fill_Source* src, Plate_Rec* plate, double* a_s) {
  const Joint_Geometry_Rec* g = Geometry(src);
  int present = 0;
  Init_Plate_Rec(plate);
  *a_s = 0.0;
  if (g->n_web_plates >= 1) {
    Get_Column_Web_Panel_Plate(g, src->side, src->block->mirrored_forces ? 0 : 1, &present, plate, 0);
    *a_s = g->a_web_plate;
  }
  return present;
}

// The bits of the stiffener lines (of count, sorted downwards from the beam's top edge) that
// hold no yield line of the column flange: where the stiffeners at the side's compression
// flange do not count in the column web in compression (not effective, carrying nothing, or
// the web not computed), every line but the one at the side's own tension flange. The lines at
// the other beam's flanges of a two-sided joint are the same plate on the same column and web
// with the same checks, so they are not effective either, and the other beam may press on them
// (its forces are not known while this side runs): they are taken as no edge, on the safe side.
// A stiffener under this side's tension flange is pulled and holds. 0 when they count.
int Compression_Stiffener_Edge_Off(const Component_Fill_Source* src, double t_st, const double* lines, int count) {
  const Joint_Side_Result_Rec* b = src->block;
  if (Is_Component_Computed(b, 2) && b->gk2.stiffeners_count) return 0;
  const Steel_Profile_Rec* p = Beam(src);
  const double tol = t_st > 0.1 ? 3.0 * t_st : 1.5 * (p->t_fo + p->t_fu);
  // The centre of compression below the beam's top edge: the first row's place and its lever
  // arm; the tension flange's centre lies the distance of the flange centres above it.
  const double compression = b->first_row_distance - b->plate_overhang_top + b->row_positions[0];
  const double tension = compression - (p->h - (p->t_fo + p->t_fu) / 2.0);
  int bits = 0;
  for (int j = 0; j < count && j < Gk_Max_Rows; ++j)
    if (std::fabs(lines[j] - tension) >= tol || std::fabs(lines[j] - compression) < tol) bits |= 1 << j;
  return bits;
}

}  // namespace

double Calc_Profile_Root_Size(const Steel_Profile_Rec* p) {
  if (!p) return 0.0;
  if (p->rolled) return p->r;
  return p->butt_weld_u ? 0.0 : Sqrt2 * p->a_u;
}

int Get_Side_Tension_Rows(const Component_Fill_Source* src) {
  const int n = src->joint->geometry.rows_individually ? src->block->positioned_rows : src->block->tension_rows;
  return std::clamp(n, 0, Max_Bolt_Rows);
}

double Calc_Side_Stiffener_Distance(const Component_Fill_Source* src) {
  const Joint_Geometry_Rec* g = Geometry(src);
  const Joint_Side_Rec* s = Side(src);
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 && s->beam.beam_inclined) {
    const Steel_Profile_Rec* b = Beam(src);
    const double between = b->h - (b->t_fo + b->t_fu) / 2.0;
    // Along the sloped flange unless the stiffeners stand perpendicular to it.
    if (g->stiffener_layout_flag) return between;
    return between / std::cos(s->beam.theta_b * Deg);
  }
  return g->d_st_c;
}

void Fill_Gk1_Rec(const Component_Fill_Source* src, Gk1_Rec* rec) {
  const Partial_Factor_Rec* f = Factors(src);
  const Steel_Profile_Rec* c = Column(src);
  rec->genormt = 0;
  rec->gamma_M0 = f->gamma_M0;
  rec->gamma_M2 = f->gamma_M2;
  rec->d_c = c->d_w;
  rec->t_wc = c->t_w;
  rec->t_fc = c->t_fu;
  rec->b_fc = c->b_fu;
  rec->A_vc = c->A_vz;
  Copy_Material_Rec(&c->material, &rec->material);
  rec->stiffeners = Fill_Column_Stiffener(src, Stiffener_Place::Panel, &rec->stiffener, &rec->d_st, nullptr);
  rec->s_c = Calc_Profile_Root_Size(c);
  rec->n_s = Fill_Web_Plate(src, &rec->web_plate, &rec->a_s);
  if (rec->n_s && rec->a_s > 0.001 && rec->a_s < rec->web_plate.t - 0.001) rec->skip_plate_weld_check = 0;
}

void Fill_Gk2_Rec(const Component_Fill_Source* src, int upper, Gk2_Rec* rec) {
  const Partial_Factor_Rec* f = Factors(src);
  const Steel_Profile_Rec* c = Column(src);
  const Joint_Side_Rec* s = Side(src);
  const Joint_Side_Result_Rec* b = src->block;
  rec->genormt = 0;
  rec->gamma_M0 = f->gamma_M0;
  rec->gamma_M1 = f->gamma_M1;
  rec->d_wc = c->d_w;
  rec->t_wc = c->t_w;
  rec->A_vc = c->A_vz;
  Copy_Material_Rec(&c->material, &rec->material);
  rec->t_fc = c->t_fu;
  rec->s_c = Calc_Profile_Root_Size(c);
  rec->beta = b->transfer.beta;
  rec->sigma_com_Ed = b->transfer.sigma_com_Ed_c;
  rec->connection_kind = s->connection_kind;
  if (s->connection_kind == Connection_Flange_Cleats) {
    rec->t_fb = s->flange_cleat.t_fo;
    rec->a_b = s->flange_cleat.r;
  } else {
    rec->t_fb = upper ? Beam(src)->t_fo : Beam(src)->t_fu;
    rec->a_b = b->model_welds[upper ? 0 : 2].a;
  }
  if (s->connection_kind == Connection_End_Plate) {
    const double t_p = s->end_plate.t;
    rec->t_p = t_p;
    const double projection = upper ? b->plate_overhang_top : b->plate_overhang_bottom;
    const double leg = Sqrt2 * rec->a_b;
    const bool haunched = upper ? (b->beam_member.beam_haunched && b->beam_member.haunch_both_sides)
                                : b->beam_member.beam_haunched != 0;
    double p = projection - leg;
    if (haunched || projection < leg) {
      rec->a_b = 0.0;
      p = projection;
    }
    // The dispersion through the plate is at least its thickness.
    rec->s_p = t_p + std::clamp(p, 0.0, t_p);
  }
  rec->stiffeners = Fill_Column_Stiffener(src, Stiffener_Place::Compression, &rec->stiffener, &rec->d_st, &rec->c_st);
  rec->n_s = Fill_Web_Plate(src, &rec->web_plate, &rec->a_s);
}

void Fill_Gk3_Rec(const Component_Fill_Source* src, double b_eff_t, Gk3_Rec* rec) {
  const Steel_Profile_Rec* c = Column(src);
  const Joint_Side_Rec* s = Side(src);
  const Joint_Side_Result_Rec* b = src->block;
  rec->genormt = 0;
  rec->gamma_M0 = Factors(src)->gamma_M0;
  rec->d_c = c->d_w;
  rec->t_wc = c->t_w;
  rec->A_vc = c->A_vz;
  Copy_Material_Rec(&c->material, &rec->material);
  rec->t_fc = c->t_fu;
  rec->s_c = Calc_Profile_Root_Size(c);
  rec->beta = b->transfer.beta;
  rec->connection_kind = Bolted(src) ? 1 : 0;
  // The tension flange of the model is its upper flange, welded with the upper weld.
  rec->t_fb = s->connection_kind == Connection_Flange_Cleats ? s->flange_cleat.t_fo : Beam(src)->t_fo;
  rec->a_b = b->model_welds[0].a;
  rec->dist_column_end = b->e1_model;
  rec->b_eff_t = Bolted(src) ? b_eff_t : 0.0;
  rec->stiffeners = Fill_Column_Stiffener(src, Stiffener_Place::Tension, &rec->stiffener, nullptr, nullptr);
  rec->n_s = Fill_Web_Plate(src, &rec->web_plate, &rec->a_s);
  rec->b_eff_c = b->gk2.b_eff_c_wc;
}

namespace {

// Rows, bolts and pitches of the model for components 4 and 5.
struct Row_Model {
  int n = 0;
  int max_bolts = 2;
  bool uniform = true;  // every row with bolts has the pattern of row 1
};

Row_Model Side_Row_Model(const Component_Fill_Source* src) {
  Row_Model m;
  m.n = Get_Side_Tension_Rows(src);
  const Joint_Side_Result_Rec* b = src->block;
  m.max_bolts = 0;
  for (int i = 0; i < m.n; ++i) m.max_bolts = std::max(m.max_bolts, static_cast<int>(b->bolts_per_tension_row[i]));
  if (m.max_bolts != 4) m.max_bolts = 2;
  for (int i = 1; i < m.n; ++i)
    if (b->bolts_per_tension_row[i] != b->bolts_per_tension_row[0] || b->row_flags[i] != b->row_flags[0]) m.uniform = false;
  return m;
}

// The throat of a beam flange's weld to the column (weld 0 the upper, 2 the lower flange's), for
// an inclined beam as the throat that the flange force meets.
double Welded_Flange_Throat(const Component_Fill_Source* src, int weld) {
  const Joint_Side_Rec* s = Side(src);
  double a = src->block->model_welds[weld].a;
  if (s->beam.beam_inclined) {
    const double t = s->beam.theta_b * Deg;
    a *= std::sqrt(3.0 * std::cos(t) * std::cos(t) + std::sin(t) * std::sin(t)) / (Sqrt2 * std::cos(t));
  }
  return a;
}

}  // namespace

void Take_Gk4_Lower_Beam_Flange(const Component_Fill_Source* src, Gk4_Rec* rec) {
  rec->a = Welded_Flange_Throat(src, 2);
  rec->beam_flange.t = Beam(src)->t_fu;
  rec->beam_flange.b = Beam(src)->b_fu;
}

void Fill_Gk4_Rec(const Component_Fill_Source* src, int n_rows, Gk4_Rec* rec) {
  const Partial_Factor_Rec* f = Factors(src);
  const Joint_Geometry_Rec* g = Geometry(src);
  const Steel_Profile_Rec* c = Column(src);
  const Joint_Side_Rec* s = Side(src);
  const Joint_Side_Result_Rec* b = src->block;
  rec->genormt = 0;
  rec->gamma_M0 = f->gamma_M0;
  rec->gamma_M2 = f->gamma_M2;
  rec->gamma_M7 = f->gamma_M7;
  rec->t_wc = c->t_w;
  Copy_Material_Rec(&c->material, &rec->column_flange.material);
  rec->column_flange.t = c->t_fu;
  rec->column_flange.b = c->b_fu;
  rec->s_c = Calc_Profile_Root_Size(c);
  rec->connection_kind = s->connection_kind;
  const Row_Model rows = Side_Row_Model(src);
  if (s->connection_kind == Connection_Welded) {
    rec->a = Welded_Flange_Throat(src, 0);
    Copy_Material_Rec(&Beam(src)->material, &rec->beam_flange.material);
    rec->beam_flange.t = Beam(src)->t_fo;
    rec->beam_flange.b = Beam(src)->b_fo;
  } else {
    // The bolted check needs no beam flange; its sketch draws the beam with its flanges.
    rec->beam_flange.t = Beam(src)->t_fo;
    if (s->connection_kind == Connection_End_Plate) {
      rec->t_ep = s->end_plate.t;
      rec->b_ep = s->end_plate.b;
    } else {
      rec->t_ep = s->flange_cleat.t_fo;
      rec->b_ep = s->b_a;
    }
    rec->n_rows = std::clamp(n_rows, 0, Max_Bolt_Rows);
    rec->n_rows_group = std::min(b->tension_rows, Max_Bolt_Rows);
    rec->n_b = rows.max_bolts;
    for (int i = 0; i < Max_Bolt_Rows; ++i) {
      rec->row_bolts[i] = b->bolts_per_tension_row[i];
      rec->row_pair[i] = b->row_flags[i];
      rec->p[i] = b->row_pitches[i];
    }
    if (rows.max_bolts == 4) {
      rec->method_4 = g->four_bolt_method;
      rec->w_2 = s->w_2;
    }
    Copy_Fastener_Rec(&s->bolts, &rec->bolts);
    rec->backing_plates = s->backing_plate;
    if (s->backing_plate) Copy_Plate_Rec(&s->filler_plate, &rec->backing_plate);
    rec->e_1s = b->e1_model;
    // The outer bolts' edge distance on the column flange: the plate's, plus half the
    // difference of the widths.
    rec->e_2s = s->e_2 + (c->b_fu - rec->b_ep) / 2.0;
    rec->aux_length = b->plate_overhang_top + Calc_Half_Depth_With_Offset(Beam(src)->t_fo, b->plate_overhang_top) -
                      b->first_row_distance;
    Plate_Rec stiffener;
    double d_st = 0;
    if (Fill_Column_Stiffener(src, Stiffener_Place::Flange_Lines, &stiffener, &d_st, nullptr)) {
      rec->stiffeners = 1;
      Copy_Plate_Rec(&stiffener, &rec->stiffener);
      // The stiffener lines below the beam's top edge: the upper one, the inner ones at the
      // inner beam flanges of a two-sided joint, the lower one. The joint measures them below
      // the right beam's top edge; the left beam's lies the offset lower, and a model mirrored
      // for a negative moment is upside down (its rows measured from the beam's lower edge).
      double lines[4];
      int count = 0;
      lines[count++] = g->u_st_c;
      if (g->d_sto_c > 0.1) lines[count++] = g->u_st_c + g->d_sto_c;
      if (g->d_stu_c > 0.1) lines[count++] = g->u_st_c + g->d_stu_c;
      lines[count++] = g->u_st_c + d_st;
      const double offset = src->side == 1 && g->side == Joint_Side_Both ? g->top_edge_offset : 0.0;
      for (int j = 0; j < count; ++j) {
        lines[j] -= offset;
        if (b->mirrored_forces) lines[j] = Beam(src)->h - lines[j];
      }
      std::sort(lines, lines + count);
      rec->e_st = lines[0] - (b->first_row_distance - b->plate_overhang_top);
      if (count == 2) {
        // A pair at the two flanges: the check turns it into two stiffeners d_st apart.
        rec->n_stiff = 1;
        rec->d_st = d_st;
      } else {
        rec->n_stiff = count;
        for (int j = 0; j + 1 < count; ++j) rec->p_st[j] = lines[j + 1] - lines[j];
        rec->d_st = lines[count - 1] - lines[0];
        rec->t_st_z = stiffener.t;
      }
      rec->a_st_1 = rec->a_st = g->a_st_f_c;
      rec->stiffeners_no_edge = Compression_Stiffener_Edge_Off(src, stiffener.t, lines, count);
    }
    rec->alternative_method = g->t_stub_alternative;
    rec->auto_groups = rows.uniform ? g->auto_bolt_groups : 0;
    rec->all_groups = rows.uniform ? g->auto_group_method : 0;
  }
  rec->stiffener_welds = g->t_stub_welds;
}

void Fill_Gk5_Rec(const Component_Fill_Source* src, int n_rows, Gk5_Rec* rec) {
  const Partial_Factor_Rec* f = Factors(src);
  const Joint_Geometry_Rec* g = Geometry(src);
  const Steel_Profile_Rec* c = Column(src);
  const Joint_Side_Rec* s = Side(src);
  const Joint_Side_Result_Rec* b = src->block;
  const Steel_Profile_Rec* beam = Beam(src);
  rec->genormt = 0;
  rec->gamma_M0 = f->gamma_M0;
  rec->gamma_M2 = f->gamma_M2;
  rec->gamma_M7 = f->gamma_M7;
  Copy_Plate_Rec(&s->end_plate, &rec->end_plate);
  const Row_Model rows = Side_Row_Model(src);
  rec->n_rows = std::clamp(n_rows, 0, Max_Bolt_Rows);
  rec->n_rows_group = std::min(b->tension_rows, Max_Bolt_Rows);
  // A side given with four bolts per row stays one where its tension rows hold pairs only: a
  // pair's place (inner or outer bolts) needs w_2.
  rec->n_sr = (s->bolts_per_row == 4 || b->bolts_per_row_setting == 4) ? 4 : rows.max_bolts;
  Copy_Fastener_Rec(&s->bolts, &rec->bolts);
  rec->e_1 = b->first_row_distance;
  for (int i = 0; i < Max_Bolt_Rows; ++i) {
    rec->p[i] = b->row_pitches[i];
    rec->n_bolts[i] = b->bolts_per_tension_row[i];
    rec->bolt_pair[i] = b->row_flags[i];
  }
  rec->e_2 = s->e_2;
  if (rec->n_sr == 4) {
    rec->w_2 = s->w_2;
    rec->method = g->four_bolt_method;
  }
  // The plate the bolts clamp the end plate to: the column's flange, or at a beam splice (which
  // has no column) the other beam's end plate.
  const bool splice = g->kind == Joint_Kind_Beam_Splice;
  const Plate_Rec& counterpart = g->sides[src->side == 1 ? 0 : 1].end_plate;
  rec->t_fc = splice ? counterpart.t : c->t_fu + (s->backing_plate ? s->filler_plate.t : 0.0);
  rec->h_b = beam->h;
  rec->b_b = beam->b_fo;
  rec->t_fb = beam->t_fo;
  rec->t_fb2 = beam->t_fu;
  rec->t_wb = beam->t_w;
  Copy_Material_Rec(&beam->material, &rec->beam_material);
  const Beam_Member_Rec& member = b->beam_member;
  if (member.beam_haunched) {
    const double h_v = Calc_Haunch_Height(member.L_v, member.theta_b, member.theta_v);
    rec->h_b += h_v;
    rec->end_plate.l += h_v;
    // The haunch flange stiffens the plate between the flanges.
    rec->stiffener = 1;
    rec->t_st = member.t_f_v > 0.1 ? member.t_f_v : beam->t_fu;
    rec->a_st = 0.0;
    rec->p_st = beam->h - beam->t_fo / 2.0 - rec->t_st / 2.0;
  }
  rec->a_f = b->model_welds[0].a;
  rec->a_w = b->model_welds[1].a;
  rec->a_f2 = b->model_welds[2].a;
  rec->h_pu = b->plate_overhang_top;
  rec->b_fc = splice ? counterpart.b : c->b_fu;
  rec->last_row_at_edge = beam->b_fu < beam->t_w + 0.1 ? 1 : 0;
  rec->welds_ignored = g->t_stub_welds ? 0 : 1;
  rec->lstub_option = g->corresponding_row_check;
  rec->alternative_method = g->t_stub_alternative;
  rec->weld_simplified = src->joint->weld_method;
  rec->group_mode = g->auto_group_method;
  rec->auto_groups = rows.uniform ? g->auto_bolt_groups : 0;
  rec->spacing_check = g->check_bolt_spacings;
  rec->extension_stiffened = b->triangular_rib;
}

void Fill_Gk6_Rec(const Component_Fill_Source* src, Gk6_Rec* rec) {
  const Partial_Factor_Rec* f = Factors(src);
  const Joint_Side_Rec* s = Side(src);
  const Steel_Profile_Rec& cleat = s->flange_cleat;
  rec->genormt = 0;
  rec->gamma_M0 = f->gamma_M0;
  rec->gamma_M2 = f->gamma_M2;
  rec->gamma_M7 = f->gamma_M7;
  rec->t_1a = cleat.t_fo;
  rec->l_1a = cleat.b_fo;
  rec->t_2a = cleat.t_w;
  rec->r_a = cleat.rolled ? cleat.r : 0.0;
  rec->b_a = s->b_a;
  rec->g_a = s->g_a;
  rec->e_1 = s->e_o;
  Copy_Material_Rec(&cleat.material, &rec->material);
  Copy_Fastener_Rec(&s->bolts, &rec->bolts);
  rec->t_2 = Column(src)->t_fu;
  rec->leg_check = Geometry(src)->cleat_leg_bending;
  rec->alternative_method = Geometry(src)->t_stub_alternative;
}

void Fill_Gk7_Rec(const Component_Fill_Source* src, int upper, Gk7_Rec* rec) {
  const Joint_Side_Result_Rec* b = src->block;
  rec->genormt = 0;
  rec->gamma_M0 = Factors(src)->gamma_M0;
  rec->gamma_M2 = Factors(src)->gamma_M2;
  rec->section_class = b->transfer.section_class;
  rec->V_Ed = b->transfer.V_Ed_MV;
  rec->profile_source = 1;
  Copy_Steel_Profile(Beam(src), &rec->profile);
  rec->a_f = 0.0;
  rec->welds = upper ? 0 : 1;
  if (upper) {
    rec->t_f = (Beam(src)->t_fo + Beam(src)->t_fu) / 2.0;
    rec->l_eff_w = Beam(src)->b_fo;
  }
}

void Fill_Gk8_Rec(const Component_Fill_Source* src, double b_eff_t_wb, Gk8_Rec* rec) {
  rec->genormt = 0;
  rec->gamma_M0 = Factors(src)->gamma_M0;
  rec->gamma_M2 = Factors(src)->gamma_M2;
  rec->t_wb = Beam(src)->t_w;
  rec->b_eff_t_wb = b_eff_t_wb;
  Copy_Material_Rec(&Beam(src)->material, &rec->material);
  rec->welds_ignored = 1;
  rec->weld_method = src->joint->weld_method;
  rec->a_w = src->block->model_welds[1].a;
}

namespace {

// The plate of two with the smaller t·f (f_u for bolts in tension, f_y in bearing).
const Plate_Rec* Weaker_Plate(const Plate_Rec* a, const Plate_Rec* b, bool ultimate) {
  if (!a) return b;
  if (!b) return a;
  const double fa = ultimate ? a->material.f_u : a->material.f_y;
  const double fb = ultimate ? b->material.f_u : b->material.f_y;
  return b->t * fb < a->t * fa ? b : a;
}

Plate_Rec Profile_Flange_Plate(const Steel_Profile_Rec* p, bool lower) {
  Plate_Rec plate;
  Init_Plate_Rec(&plate);
  Copy_Material_Rec(&p->material, &plate.material);
  plate.t = lower ? p->t_fu : p->t_fo;
  plate.b = lower ? p->b_fu : p->b_fo;
  return plate;
}

Plate_Rec Cleat_Plate(const Joint_Side_Rec* s, bool beam_leg) {
  Plate_Rec plate;
  Init_Plate_Rec(&plate);
  Copy_Material_Rec(&s->flange_cleat.material, &plate.material);
  plate.t = beam_leg ? s->flange_cleat.t_w : s->flange_cleat.t_fo;
  plate.b = s->b_a;
  return plate;
}

}  // namespace

void Fill_Gk10_Rec(const Component_Fill_Source* src, Gk10_Rec* rec) {
  const Joint_Side_Rec* s = Side(src);
  rec->genormt = 0;
  rec->gamma_M2 = Factors(src)->gamma_M2;
  rec->gamma_M7 = Factors(src)->gamma_M7;
  Copy_Fastener_Rec(&s->bolts, &rec->fastener);
  rec->n_s = s->bolts_per_row;
  const Plate_Rec column = Profile_Flange_Plate(Column(src), true);
  const Plate_Rec* plate;
  Plate_Rec beam_flange;
  Plate_Rec cleat;
  if (s->connection_kind == Connection_Flange_Cleats) {
    cleat = Cleat_Plate(s, false);
    const Steel_Profile_Rec* b = Beam(src);
    beam_flange = Profile_Flange_Plate(b, b->t_fu < b->t_fo);
    plate = Weaker_Plate(Weaker_Plate(&cleat, &column, true), &beam_flange, true);
  } else if (Geometry(src)->kind == Joint_Kind_Beam_Splice) {
    plate = &s->end_plate;
  } else {
    plate = Weaker_Plate(&s->end_plate, &column, true);
  }
  Copy_Plate_Rec(plate, &rec->plate);
}

void Fill_Gk11_Rec(const Component_Fill_Source* src, Gk11_Rec* rec) {
  const Joint_Side_Rec* s = Side(src);
  rec->genormt = 0;
  rec->gamma_M2 = Factors(src)->gamma_M2;
  rec->gamma_M3 = Factors(src)->gamma_M3;
  rec->shear_plane_options = s->thread_in_shear_plane ? 4 : 0;
  Copy_Fastener_Rec(&s->bolts, &rec->fastener);
  rec->n_s = s->bolts_per_row;
  rec->slip_class = s->friction_class;
  rec->m = 1;
}

void Fill_Gk12_Rec(const Component_Fill_Source* src, int ply, int row, Gk12_Rec* rec) {
  const Joint_Side_Rec* s = Side(src);
  const Joint_Side_Result_Rec* b = src->block;
  rec->genormt = 0;
  rec->gamma_M2 = Factors(src)->gamma_M2;
  Copy_Fastener_Rec(&s->bolts, &rec->fastener);
  rec->n_s1 = 1;
  // EN 1993-1-8 3.6.1(10) limits bearing only where the whole single-shear joint has one bolt
  // row; each row of a multi-row end plate is mapped on its own, and its last row (no pitch
  // below it) must not be taken for such a joint.
  rec->single_lap_rule = s->connection_kind == Connection_End_Plate && s->n_bolt_rows <= 1 ? 1 : 0;
  rec->n_s2 = s->bolts_per_row;
  rec->e2 = s->e_2;
  const Plate_Rec column = Profile_Flange_Plate(Column(src), true);
  if (s->connection_kind == Connection_Flange_Cleats) {
    // Each ply with its own thickness, material and distances.
    Plate_Rec plate;
    if (ply == Cleat_Column_Flange)
      plate = column;
    else if (ply == Cleat_Beam_Flange)
      plate = Profile_Flange_Plate(Beam(src), false);
    else
      plate = Cleat_Plate(s, ply == Cleat_Beam_Leg);
    Copy_Plate_Rec(&plate, &rec->plate);
    const Cleat_Ply_Distances d = Get_Cleat_Ply_Distances(s, Beam(src), Column(src), ply);
    // Each leg is lapped on its flange in single shear: a leg with one bolt row (always the
    // column leg, the beam leg when it has one row) takes the bearing limit of such a joint;
    // the ply's own rows and pitch tell it.
    rec->single_lap_rule = 1;
    rec->e2 = d.e2;
    rec->p2 = d.p2;
    rec->p1 = d.p1;
    rec->e1 = d.e1;
    if (row < 0) {
      rec->n_s1 = std::max(d.rows, 1);
    } else if (row >= 1) {
      rec->e1 = 0.0;  // an inner row, by its pitch alone
    }
    return;
  }
  // A beam splice bolts the end plate to its twin on the other beam, not to a column.
  const Plate_Rec* plate = Geometry(src)->kind == Joint_Kind_Beam_Splice ? &s->end_plate : Weaker_Plate(&s->end_plate, &column, false);
  Copy_Plate_Rec(plate, &rec->plate);
  const int r = std::clamp(row, 0, Max_Bolt_Rows - 1);
  rec->e1 = r == 0 ? b->first_row_distance : b->row_pitches[r - 1];
  rec->p1 = r < Max_Bolt_Rows - 1 ? b->row_pitches[r] : 0.0;
  rec->p2 = s->end_plate.b - 2.0 * rec->e2;
  if (s->bolts_per_row == 4 && s->w_2 > 0.001) rec->p2 = std::min(rec->p2, s->w_2);
}

void Fill_Gk15_Rec(const Component_Fill_Source* src, int with_list, Gk15_Rec* rec) {
  const Joint_Side_Rec* s = Side(src);
  const Joint_Side_Result_Rec* b = src->block;
  const Steel_Profile_Rec* beam = Beam(src);
  rec->approval = s->n_separation_layers - 1;
  rec->gamma_Me = s->gamma_e;
  Copy_Plate_Rec(&s->separation_layer, &rec->layer);
  rec->uniform_bolt_forces = 1;
  rec->n_s = std::clamp(s->n_bolt_rows, 0, Max_Bolt_Rows);
  rec->n_sr = s->bolts_per_row;
  Copy_Fastener_Rec(&s->bolts, &rec->fastener);
  // The preload the input names for the layer (and prints with it) presses the pad.
  rec->F_p_C = s->preload_bolt_forces != 0 && s->bolts.hv_set && !s->bolts.slip_resistant ? s->F_p_C : 0.0;
  // The pad is analysed about the beam's system axis, positions positive downwards: z_se is
  // that axis below the layer's top edge (the layer stands the edge distance inside the
  // plate's), z_r of each row its own distance below the axis. The block holds the model's
  // orientation already (a mirrored model has its overhangs, first row and pitches swapped).
  const double axis_below_plate_top = b->plate_overhang_top + beam->z_s;
  rec->z_se = axis_below_plate_top - s->e_e;
  double row_below_plate_top = b->first_row_distance;
  for (int i = 0; i < rec->n_s; ++i) {
    if (i > 0) row_below_plate_top += b->row_pitches[i - 1];
    rec->z_r[i] = row_below_plate_top - axis_below_plate_top;
  }
  rec->N_k = b->connection_forces[0] / 1.4;
  rec->M_k = b->connection_forces[1] / 1.4;
  if (std::fabs(b->connection_forces[2]) > 0.001) rec->M_k -= b->connection_forces[2] / 1.4 * s->separation_layer.t / 2.0;
  rec->genormt = 0;
  rec->u_e = s->e_e;
  rec->gamma_M0 = Factors(src)->gamma_M0;
  rec->gamma_M2 = Factors(src)->gamma_M2;
  rec->t_p = s->end_plate.t;
  rec->a_p = b->model_welds[2].a;
  rec->h_b = beam->h;
  rec->t_fb = beam->t_fu;
  rec->z_sb = beam->z_s;
  rec->V_Ed = b->connection_forces[2];
  rec->analysis_only = (with_list && !src->joint->print_options.intermediate_results) ? 1 : 0;
}

int Fill_Gk19_Rec(const Component_Fill_Source* src, int tension_flange, Gk19_Rec* rec) {
  const Joint_Side_Rec* s = Side(src);
  const Joint_Side_Result_Rec* b = src->block;
  const Steel_Profile_Rec* beam = Beam(src);
  const Weld_Geometry_Rec& weld = b->model_welds[tension_flange ? 0 : 2];
  rec->genormt = 0;
  rec->gamma_M2 = Factors(src)->gamma_M2;
  if (weld.a <= 0.1 || std::fabs(weld.theta - 90.0) <= 0.1) return 0;
  Copy_Weld_Geometry_Rec(&weld, &rec->weld);
  rec->weld.theta = 90.0;
  rec->weld.l_w = tension_flange ? beam->b_fo : beam->b_fu;
  Init_Plate_Rec(&rec->plate_1);
  if (s->connection_kind == Connection_End_Plate) {
    Copy_Plate_Rec(&s->end_plate, &rec->plate_1);
  } else if (Geometry(src)->kind == Joint_Kind_Beam_Splice) {
    // A welded splice joins the beam to the beam: plate 1 is the other part's flange, of the
    // same section.
    rec->plate_1 = Profile_Flange_Plate(&b->beam_member.profile, !tension_flange);
  } else {
    rec->plate_1 = Profile_Flange_Plate(Column(src), true);
  }
  rec->plate_2 = Profile_Flange_Plate(beam, !tension_flange);
  rec->with_filler = rec->one_sided = rec->directional = 0;
  rec->t_p = 0.0;
  return 1;
}

void Fill_Gk20_Rec(const Component_Fill_Source* src, int upper, Gk20_Rec* rec) {
  const Joint_Side_Result_Rec* b = src->block;
  const Beam_Member_Rec& m = b->beam_member;
  rec->genormt = 0;
  rec->gamma_M0 = Factors(src)->gamma_M0;
  rec->gamma_M1 = Factors(src)->gamma_M1;
  rec->t_wv = m.t_w_v;
  rec->b_fv = m.b_f_v;
  rec->t_fv = m.t_f_v;
  rec->alpha_v = m.theta_v - m.theta_b;
  const double tb = m.theta_b * Deg;
  rec->L_v = m.beam_inclined ? m.L_v / std::cos(tb) - std::tan(tb) * m.profile.h : m.L_v;
  rec->a_v = m.haunch_rolled ? 0.0 : m.a_v;
  Copy_Material_Rec(&m.profile.material, &rec->material);
  rec->beam_source = 1;
  Copy_Steel_Profile(&m.profile, &rec->beam_profile);
  rec->check_haunch_column = 1;
  rec->check_haunch_beam = upper ? 0 : src->joint->check_haunch_beam_connection;
  rec->check_haunch_rules = 0;
  rec->section_class = b->transfer.section_class;
  rec->V_Ed_v = b->transfer.V_Ed_MV;
  rec->sigma_com_Ed = b->transfer.sigma_com_Ed_b;
  if (b->transfer.haunch_beam_stiffened) {
    rec->stiffeners = 1;
    Copy_Plate_Rec(&m.beam_stiffener, &rec->stiffener);
    // A rib entered without width reaches from the flange edge to the web.
    const Steel_Profile_Rec& p = m.profile;
    if (rec->stiffener.b < 0.1) rec->stiffener.b = std::max(0.0, (std::min(p.b_fo, p.b_fu) - p.t_w) / 2.0);
    rec->c_st = m.c_st_b;
  }
}
