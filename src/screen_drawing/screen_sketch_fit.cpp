/*
 * Works out how large a steel joint can be drawn in a pixel rectangle and where its reference
 * points fall. Measure_Side turns the geometry of a side into unscaled widths and heights,
 * Front_View_Width adds room for the view across the beam, and Fit_Joint_Sketch sums both, picks
 * the scale and converts the anchors to pixels. Results go to the two globals below and to the
 * drawing context, whose scale and far edges change. Sketch_Page_Flag and Sketch_Side influence
 * the measuring, so they must be set before the fit.
 */
#include <algorithm>
#include <cmath>

#include "joint/joint_geometry.h"
#include "list/point_transforms.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"

// Index 0 is the side drawn to the right of the column, index 1 the one to the left. Values are
// unscaled millimetres, reset at the start of a fit; a side that is not measured keeps the
// defaults.
Sketch_Side_Extents_Rec Sketch_Side_Extents[2];
// Mixed units: W, H, X, F0 and F1 are unscaled, while x_ref, x_f and y_t are pixels with the
// origin and the 10-pixel margin already added.
Sketch_Fit_Rec Sketch_Fit;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Half_Root_2 = 0.7071067811865475;

// P is the overhang beyond the joint face, on the column's side; where it is nonzero, w already
// includes it. The column depth is not part of w: the caller adds it.
struct Side_Measure {
  double w = 0, P = 0, height = 0;
};

// The intermediate plate counts for a welded beam splice or mitred corner when thicker than 0.1.
bool Has_Intermediate_Plate(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s) {
  return s.connection_kind == Connection_Welded && (c->kind == Joint_Kind_Beam_Splice || c->corner_3) &&
         c->g->intermediate_plate.t > 0.1;
}

// The head-plate and tension-plate block's thickness where it counts.
double Tension_Block_Thickness(const Sketch_Draw_Rec* c, const Joint_Side_Rec& s) {
  const bool counts = (c->corner_1 || c->corner_2 || c->t_joint_1) && s.connection_kind == Connection_End_Plate;
  return counts && c->g->head_plate.t > 0.1 ? c->g->head_plate.t : 0.0;
}

// The first bolt row's distance from the plate's top edge, by connection kind.
double First_Row_Distance(const Joint_Side_Rec& s) { return s.e_o; }

// The steps build on one another: L, above, below and allowance start from base values, and later
// steps mostly raise them with max, so reordering changes the result. Everything but the width is
// stored in e, which the caller completes.
Side_Measure Measure_Side(const Sketch_Draw_Rec* c, int side, Sketch_Side_Extents_Rec* e) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[side];
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  const double h_c = c->has_column ? g->column.h : 0.0;
  // The slope is zero unless the beam is inclined; then kappa is 1, sigma and tau are 0, and the
  // slope terms below vanish.
  const double th = Sketch_Side_Slope(&s), kappa = std::cos(th), sigma = std::sin(th), tau = std::tan(th);
  const int kind = s.connection_kind;
  const bool welded = kind == Connection_Welded, end_plate = kind == Connection_End_Plate;
  const bool cleats = kind == Connection_Flange_Cleats, splice_plates = kind == Connection_Splice_Plates;
  const double t_p = s.end_plate.t, h_b = s.beam.profile.h;
  const double a_t = s.welds[0].a, a_w = s.welds[1].a;
  const bool splice_with_plates = c->kind == Joint_Kind_Beam_Splice && g->sides[0].connection_kind == Connection_Splice_Plates;
  const bool real_haunch = Sketch_Real_Haunch(&s);
  const bool over_column = c->corner_2 || c->t_joint_2;
  double L, below, gap, above = 0, depth = face->h, allowance = 0;
  // Base values.
  if (c->has_column) {
    L = h_c;
    // With h_c 300 and a 10° slope, 150 beats 52.9; the slope term wins once tau exceeds 0.5, at
    // about 26.6°.
    below = std::max(h_c / 2, h_c * tau);
    gap = h_c / 2;
  } else {
    L = splice_with_plates ? std::max(g->sides[0].beam.profile.h, g->sides[1].beam.profile.h) : h_b;
    below = 0;
    gap = L / 2;
  }
  const double t_k = c->has_column ? Sketch_Head_Plate_Thickness(c->g, side) : 0.0;
  // The leg of a fillet weld is √2 times its throat: a throat of 5 needs about 7.1.
  const double weld_stub = std::sqrt(2.0) * std::max(a_t, a_w);
  // Step 2, the additions by connection kind.
  const auto connection_additions = [&] {
    if (end_plate) {
      if (s.h_po > 0.1) above += s.h_po;
      L = std::max(L, weld_stub);
    } else if (welded) {
      if (Has_Intermediate_Plate(c, s) && g->h_zw_o > 0.1) above += g->h_zw_o;
      L = std::max(L, weld_stub);
    } else if (cleats) {
      above += s.flange_cleat.b_fo;
      L = std::max(L, s.flange_cleat.h);
    }
  };
  if (c->corner_1) {
    if (welded) above = t_k > 0.1 ? t_k - Sketch_Divide(t_k, kappa) : t_k;
    else if (end_plate && s.beam.beam_inclined) above = tau * t_p;
    // tau is negative here, so the subtraction adds room: h_c 300 at -10° gives 52.9 more.
    if (th < 0) above -= tau * h_c;
    connection_additions();
  } else if (over_column) {
    above = welded ? t_k : 0.0;
  } else if (c->corner_3) {
    above = welded ? t_k : 0.0;
    if (s.h_po > 0) above += Half_Root_2 * s.h_po;
  } else {
    // The general case: the free column end first.
    if (c->has_column) {
      // Except for welded beams, the first row's distance is taken off, floored at zero: 80 with
      // e_o 50 leaves 30, while 30 leaves 0. connection_additions then adds any plate projection
      // on top.
      if (s.e_1_prime > 0.001) above = welded ? s.e_1_prime : std::max(s.e_1_prime - First_Row_Distance(s), 0.0);
      else above = h_c / 2;
    }
    connection_additions();
  }
  // Step 3: the depth at the joint and the allowance below it.
  if (over_column) {
    if (end_plate) {
      // The plate's thickness is measured vertically through its slope, so 20 at 10° takes 20.3.
      depth += Sketch_Divide(t_p, kappa);
      if (s.h_po > 0) below += sigma * s.h_po;
    } else if (welded) {
      below += Sketch_Divide(g->column.t_fo, kappa);
    }
  } else if (welded) {
    allowance = Has_Intermediate_Plate(c, s) ? g->h_zw_u : std::sqrt(2.0) * a_w;
  } else if (end_plate) {
    // The mitred plate is taken as running at 45°, so a projection of 100 needs 70.7 of height. A
    // negative projection counts as zero.
    allowance = c->corner_3 ? Half_Root_2 * std::max(s.h_pu, 0.0) : std::max(s.h_pu, 0.0);
  } else if (cleats) {
    allowance = s.flange_cleat.b_fo;
  }
  // Step 4: triangular ribs.
  if (s.triangular_rib && !cleats && !s.beam.beam_haunched && !s.beam.beam_inclined && !c->corner_2 && !c->corner_3) {
    const double leg = std::max(s.rib_plate.b, s.rib_plate.l);
    L = std::max(L, leg);
    if (c->kind == Joint_Kind_Beam_To_Column && (welded || end_plate)) above = std::max(above, leg);
    if (c->kind != Joint_Kind_Beam_Splice && (welded || end_plate)) below = std::max(below, leg);
  }
  // The beam splice with splice plates.
  if (splice_with_plates) {
    const Splice_Plate_Set_Rec& top = g->splice_sets[0];
    const Splice_Plate_Set_Rec& bottom = g->splice_sets[2];
    const double offset = Sketch_Splice_Top_Offset(g);
    // A positive offset sets the second beam lower. With height 400, offset 20 and one outer
    // filler of 5, d is 425; a first beam of 450 would still govern.
    double d = g->sides[1].beam.profile.h + offset;
    if (top.has_plates) d += std::max(top.filler_outer, 0.0);
    if (bottom.has_plates) d += std::max(bottom.filler_outer, 0.0);
    depth = std::max(d, h_b);
    double half_length = 0;
    for (const Splice_Plate_Set_Rec& set : g->splice_sets)
      if (set.has_plates) half_length = std::max(half_length, set.outer_plate.l / 2);
    // The stub must reach past the plates: a longest plate of 400 has a half length of 200 and
    // asks for a stub of at least 300.
    L = std::max(L, 1.5 * half_length);
    if ((!top.has_plates || top.outer_plate.t < 0.1) && offset < 0) above += -offset;
  }
  // Further terms.
  const double tp_term = (c->corner_1 || c->t_joint_1) && end_plate && s.beam.beam_inclined ? tau * t_p : 0.0;
  const double h_v = Calc_Haunch_Height(s.beam.L_v, s.beam.theta_b, s.beam.theta_v);
  double h_pu = s.h_pu;
  // A haunch doubles the gap to the front view, except at an end-plated corner_2, where it
  // lengthens the local h_pu instead. The geometry's own h_pu stays unchanged.
  if (real_haunch && !c->t_joint_2 && !(c->corner_2 && !end_plate)) {
    if (c->corner_2) h_pu += Sketch_Divide(s.beam.L_v, kappa);
    else gap *= 2;
  }
  if (over_column && s.beam.beam_haunched && below < h_v) below = h_v + h_c / 8;
  if (s.beam.beam_inclined) {
    below = std::max(below, h_c * tau);
    // A positive slope lifts the far end of the stub: 300 at 10° rises 52.9.
    if (th > 0 && !real_haunch) above = std::max(above, L * tau + std::fabs(tp_term));
    if (th < 0 && !real_haunch && !c->corner_2 && !c->corner_3) {
      const double allow = end_plate && s.h_pu > 0.1 ? s.h_pu : 0.0;
      const double need = L * std::fabs(tau) + std::fabs(tp_term) + depth;
      // Only the shortfall goes into below. For a splice with L and depth 300 at -10°, need is
      // 352.9, so below grows from 0 to 52.9.
      if (depth + allow + below < need) below = need - depth - allow;
    }
    if (th > 0 && real_haunch)
      above = std::max(above, (kappa - Sketch_Divide(1, kappa)) * h_b + (s.beam.L_v + h_b / 2) * tau + tp_term);
    if (th < 0 && real_haunch) {
      const double need = tp_term + depth - (h_b / 2) * tau - s.beam.L_v * std::tan(s.beam.theta_v * Pi / 180);
      if (depth + allowance + below < need) below = need - depth - allowance;
    }
  }
  if (g->tension_plate) {
    above = std::max(above, 30 + Tension_Block_Thickness(c, s));
    if (s.beam.beam_inclined) above = std::max(above, sigma * g->l_z - tau * h_c);
    L = std::max(L, kappa * g->l_z - h_c);
  }
  // On a connection page of a two-sided joint the column's stiffeners must fit below the beam.
  if (c->has_column && c->side_field == 2 && (Sketch_Side == 0 || Sketch_Side == 1) && g->column_stiffeners != 0) {
    // The stiffener position counts from side 0's beam top. Side 1 lies lower by a positive
    // offset, so it needs that much less room below.
    double v = g->u_st_c + g->d_st_c - depth;
    if (Sketch_Side == 1) v -= g->top_edge_offset;
    if (below < v) below = v + h_c / 8;
  }
  double height = above + depth + allowance + below;
  // The column's web panel plate must fit into the drawing.
  if (c->has_column) {
    int present = 0;
    Plate_Rec plate{};
    Get_Column_Web_Panel_Plate(g, side, 0, &present, &plate, 0);
    // below must take the difference before height is overwritten: a plate of 900 against a height
    // of 800 adds 100.
    if (present > 0 && plate.l > height) below += plate.l - height, height = plate.l;
  }
  // This raises the total height alone; above and below keep their values, so the anchors do not
  // move.
  if (c->corner_3) height = std::max(height, welded && Has_Intermediate_Plate(c, s) ? g->intermediate_plate.l : s.end_plate.l);
  // Horizontal part.
  Side_Measure m;
  const double half_plate = Has_Intermediate_Plate(c, s)  ? g->intermediate_plate.t / 2
                            : Sketch_Separation_Layer(c, s) ? s.separation_layer.t / 2
                                                         : 0.0;
  if (c->t_joint_2) {
    if (s.beam.beam_haunched && s.beam.haunch_both_sides) L += s.beam.L_v;
    if (end_plate) {
      const double extra = th > 0 ? sigma * t_p : 0.0;
      // The beam passes over the column, so there is an overhang on both sides of the face.
      // Without an end plate and with L 300, P is 300 and w is 600.
      m.P = std::max(L, kappa * s.h_po) + extra;
      m.w = m.P + std::max(L, kappa * h_pu) + extra;
    } else {
      m.P = L, m.w = 2 * L;
    }
  } else if (c->corner_2) {
    if (end_plate) {
      const double t_z = Tension_Block_Thickness(c, s);
      m.P = kappa * s.h_po + (t_z > 0.1 ? kappa * t_z : 0.0) + (th > 0 ? (t_p + h_b) * sigma : 0.0);
      m.w = L + m.P + kappa * h_pu + (th > 0 ? sigma * t_p : 0.0);
    } else {
      m.w = L;
    }
  } else if (c->corner_3) {
    const double phi = Sketch_Mitre_Angle(g, side);
    const double t_plate = Has_Intermediate_Plate(c, s) ? g->intermediate_plate.t / 2 : t_p;
    m.P = (s.h_po > 0 ? Half_Root_2 * s.h_po : 0.0) + std::sin(phi) * t_plate;
    m.w = L + m.P;
  } else {
    double own = L;
    if (welded || end_plate) own = std::max(own, weld_stub);
    else if (cleats) own = std::max(own, s.g_a);
    else if (splice_plates) own = std::max(own, g->splice_gap / 2);
    if (real_haunch || (c->corner_1 && welded && s.beam.end_plate_splice))
      own = h_b / 2 + s.beam.L_v - (th < 0 ? sigma * h_b : 0.0);
    m.w = own + half_plate + (end_plate ? t_p : 0.0);
  }
  if (g->tension_plate) m.w = std::max(m.w, kappa * g->l_z - h_c);
  e->gap = gap;
  e->above = above;
  e->below = below;
  e->stub_length = L;
  m.height = height;
  return m;
}

// The widest part of a side's front view.
double Front_View_Width(const Sketch_Draw_Rec* c, int side) {
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[side];
  const Steel_Profile_Rec* face = Sketch_Face_Profile(&s);
  double f = std::max(face->b_fo, face->b_fu);
  if (c->has_column) f = std::max({f, g->column.b_fo, g->column.b_fu});
  switch (s.connection_kind) {
    case Connection_End_Plate: f = std::max(f, s.end_plate.b); break;
    case Connection_Flange_Cleats: f = std::max(f, s.flange_cleat.h); break;
    case Connection_Welded:
      if (Has_Intermediate_Plate(c, s)) f = std::max(f, g->intermediate_plate.b);
      break;
    case Connection_Splice_Plates: {
      const Splice_Plate_Set_Rec& web = g->splice_sets[1];
      // Plates and fillers lie on both faces of the web: plates of 10, fillers of 2 and a web of 8
      // make 32.
      f = std::max(f, 2 * (web.outer_plate.t + web.filler_outer) + face->t_w);
      for (const Joint_Side_Rec& other : g->sides) f = std::max({f, other.beam.profile.b_fo, other.beam.profile.b_fu});
      break;
    }
    default: break;
  }
  return f;
}

}  // namespace

// Returns false when the measured width or height is below 1. Otherwise the context holds the
// scale, and in a measured fit x1 or y1 is pulled in to the drawing's real size.
bool Fit_Joint_Sketch(Sketch_Draw_Rec* c, double scale) {
  Sketch_Fit = Sketch_Fit_Rec{};
  Sketch_Side_Extents[0] = Sketch_Side_Extents[1] = Sketch_Side_Extents_Rec{};
  // A given scale skips the measuring: anchors sit on the margin, and the extents stay at their
  // defaults.
  if (scale >= 0.001) {
    c->s = scale;
    Sketch_Fit.scale = scale;
    Sketch_Fit.x_ref = Sketch_Fit.x_f[0] = Sketch_Fit.x_f[1] = c->x0 + 10;
    Sketch_Fit.y_t[0] = Sketch_Fit.y_t[1] = c->y0 + 10;
    return true;
  }
  const Joint_Geometry_Rec* g = c->g;
  const double h_c = c->has_column ? g->column.h : 0.0;
  const bool right = c->side_field == 0 || c->side_field == 2, left = c->side_field == 1 || c->side_field == 2;
  const bool two_sided = c->side_field == 2;
  Side_Measure m[2];
  double W = 0, H = 0, X = 0;
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? right : left)) continue;
    m[side] = Measure_Side(c, side, &Sketch_Side_Extents[side]);
    Sketch_Side_Extents_Rec& e = Sketch_Side_Extents[side];
    // The column depth is counted once in a two-sided joint, with side 0. A beam splice instead
    // doubles the measured half.
    if (c->has_column) e.width = side == 0 || !two_sided ? m[side].w + h_c : m[side].w;
    else e.width = 2 * m[side].w;
    W += e.width;
    H = std::max(H, m[side].height);
  }
  // The second half of a splice-plate joint lies in the width its first half measured.
  const bool splice_second = !c->has_column && !left && g->sides[0].connection_kind == Connection_Splice_Plates;
  if (splice_second) {
    const Side_Measure second = Measure_Side(c, 1, &Sketch_Side_Extents[1]);
    H = std::max(H, second.height);
  }
  if (!left) X = m[0].P + h_c;
  else X = (c->t_joint_2 ? m[1].w + m[1].P : m[1].w - m[1].P) + (two_sided ? h_c : 0.0);
  if (!c->has_column) X = right ? m[0].w : m[1].w;
  if (Sketch_Page_Flag == 0) {
    if (right) Sketch_Fit.F0 = Front_View_Width(c, 0), W += Sketch_Side_Extents[0].gap + Sketch_Fit.F0;
    if (left) {
      Sketch_Fit.F1 = Front_View_Width(c, 1);
      W += Sketch_Fit.F1 + Sketch_Side_Extents[1].gap;
      // Side 1's front view stands left of its elevation, so it also pushes the reference point
      // right; side 0's view adds width alone.
      X += Sketch_Fit.F1 + Sketch_Side_Extents[1].gap;
    }
  }
  if (two_sided) {
    double& a0 = Sketch_Side_Extents[0].above;
    double& a1 = Sketch_Side_Extents[1].above;
    // Both sides first share the larger clearance, then the lower beam gets the offset on top.
    // With 150 and 120 and an offset of -20, side 0 ends at 170 and side 1 at 150.
    a0 = a1 = std::max(a0, a1);
    const double offset = g->top_edge_offset;
    if (offset < -0.01) a0 = a1 - offset;
    else if (offset > 0.01) a1 += offset;
    H += std::fabs(offset);
  }
  Sketch_Fit.W = W, Sketch_Fit.H = H, Sketch_Fit.X = X;
  // The negated comparisons also reject NaN, and they keep the divisions below away from zero.
  if (!(W >= 1) || !(H >= 1)) return false;
  const double sx = (c->x1 - c->x0 - 20) / W, sy = (c->y1 - c->y0 - 20) / H;
  // The smaller scale wins and the other dimension shrinks to fit. An area of 420 by 320 with W
  // 1000 and H 600 gives 0.4 and 0.5; 0.4 is used and the height becomes 260.
  if (sy <= sx) c->s = sy, c->x1 = c->x0 + 20 + Round_To_Pixel(W * sy);
  else c->s = sx, c->y1 = c->y0 + 20 + Round_To_Pixel(H * sx);
  // Added after the scale is fixed, so these 40 pixels extend the area without shrinking the
  // drawing.
  if (c->corner_3 || (c->kind == Joint_Kind_Beam_Splice && g->sides[0].connection_kind == Connection_End_Plate))
    c->y1 += 40;
  const double s = c->s;
  Sketch_Fit.scale = s;
  Sketch_Fit.x_ref = c->x0 + 10 + Round_To_Pixel(X * s);
  Sketch_Fit.x_f[0] = Sketch_Fit.x_ref;
  // The two faces lie one column depth apart; with one side drawn they coincide.
  Sketch_Fit.x_f[1] = two_sided ? Sketch_Fit.x_ref - Round_To_Pixel(h_c * s) : Sketch_Fit.x_ref;
  for (int side = 0; side < 2; ++side) Sketch_Fit.y_t[side] = c->y0 + 10 + Round_To_Pixel(Sketch_Side_Extents[side].above * s);
  // Both halves of a splice hang from the top of its top plate.
  if (splice_second) Sketch_Fit.y_t[1] = Sketch_Fit.y_t[0];
  return true;
}
