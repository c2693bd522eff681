/*
 * Sums the stresses of a section's groups under a plane of strain into N, My, Mz and the prestrain
 * term R3, with a 4 by 4 tangent on request. The section step turns the frame so that strain
 * varies along v alone, and the group step stores the effective plane in the law's working_plane
 * before calling the integrator for the group's kind. Those integrators read that plane and the
 * node coordinates of the current frame, so both must be ready first. Blocks gathered in a turned
 * frame are turned back before they join the caller's sums.
 */
#include "general_section/resultant_integration.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "general_section/law_evaluation.h"
#include "general_section/strain_planes.h"

namespace {

// Points and weights are for the interval 0 to 1, and the weights add up to 1, so a sum is
// multiplied by the full length of a piece, without a factor of one half. Three points are exact
// for polynomials up to degree 5, five points up to degree 9.
constexpr double Gauss3_X[3] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double Gauss3_W[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
constexpr double Gauss5_X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                0.9530899229693319};
constexpr double Gauss5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                0.1184634425280945};

// Row i is the resultant N, My, Mz or R3; column j is the unknown it is derived by: e0, the strain
// gradient along v, the gradient along w, then x3.
inline double& J(double* b, int i, int j) { return b[Xmasque_J(i, j)]; }

// Walks the strain range ea … eb (ea ≤ eb) through the law's segments and calls part(t0, t1,
// segment) for every piece that a segment holds, t the fraction of the range. Segments whose
// e1 is not above the start of the remaining range are skipped; what lies above the last
// segment carries nothing. With branch factors the two end strains are scaled first.
template <class Part>
void Walk_Segments(const Xmasque_Law_Rec* law, double ea, double eb, Part&& part) {
  double sa = ea, sb = eb;
  if (Are_Xmasque_Branch_Factors_Active()) {
    sa = Scale_Xmasque_Branch_Strain(ea, nullptr, nullptr);
    sb = Scale_Xmasque_Branch_Strain(eb, nullptr, nullptr);
  }
  const double span = sb - sa;
  double cur = sa, t_cur = 0.0;
  for (int i = 0; i < law->segment_count; ++i) {
    const Xmasque_Law_Segment& seg = law->segments[i];
    // The walk needs a table sorted by rising e1, because cur moves forward and does not come
    // back.
    if (seg.e1 <= cur) continue;
    // A range from −1 to 3 and a segment ending at 0 give a cut at t = (0 + 1) / 4 = 0.25. A zero
    // span (uniform strain) must not reach the division; the first segment ending above that
    // strain then takes the whole range.
    if (seg.e1 < sb && span > 0.0) {
      const double t = (seg.e1 - sa) / span;
      if (seg.kind >= 0 && t > t_cur) part(t_cur, t, seg);
      // Moves on even when the segment carries nothing, so the next piece starts where this
      // segment ends.
      t_cur = t;
      cur = seg.e1;
      continue;
    }
    if (seg.kind >= 0 && 1.0 > t_cur) part(t_cur, 1.0, seg);
    return;
  }
}

struct Plane_Strain {
  double e0, kappa;
  double at(double v) const { return e0 + kappa * v; }
};

Plane_Strain Working_Strain(const Xmasque_Law_Rec* law) { return {law->working_plane.e0, law->working_plane.kappa}; }

// Adds one weighted point of stress σ and tangent S at (v, w) in the pattern of a point member.
inline void Add_Point(double* out, double F, double S, double v, double w, int derivatives) {
  out[0] += F;
  out[1] += F * w;
  // Mz is minus force times v, so a positive force at positive v lowers it. The formulas for
  // out[2] and row 2 of J in the other integrators follow the same sign.
  out[2] -= F * v;
  if (!derivatives || S == 0.0) return;
  J(out, 0, 0) += S;
  J(out, 1, 0) += S * w;
  J(out, 2, 0) -= S * v;
  J(out, 0, 1) += S * v;
  J(out, 1, 1) += S * v * w;
  J(out, 2, 1) -= S * v * v;
  J(out, 0, 2) += S * w;
  J(out, 1, 2) += S * w * w;
  J(out, 2, 2) -= S * v * w;
}

// A negative radius means a circle to subtract: radius −2 with weight 1 comes back as 2 with
// weight −1.
double Group_Sign_Radius(const Xmasque_Group_Rec* group, double* weight) {
  double r = group->radius;
  if (r < 0.0) {
    r = -r;
    *weight = -*weight;
  }
  return r;
}

// Turns a block of a frame turned by θ back: moments, rows 1 and 2 and columns 1 and 2 of J.
void Turn_Back(double* b, double theta, int derivatives, int prestrain) {
  const double c = std::cos(theta), s = std::sin(theta);
  const double my = b[1], mz = b[2];
  // With θ = 90° the moments (1, 0) become (0, 1). N and R3 do not depend on the turn and stay as
  // they are.
  b[1] = c * my - s * mz;
  b[2] = s * my + c * mz;
  if (!derivatives) return;
  const int last = prestrain ? 3 : 2;
  for (int j = 0; j <= last; ++j) {
    // Both old values are read before either is overwritten, since each new one needs both. Rows
    // first and then columns gives R·J·Rᵀ for the rotation R.
    const double r1 = J(b, 1, j), r2 = J(b, 2, j);
    J(b, 1, j) = c * r1 - s * r2;
    J(b, 2, j) = s * r1 + c * r2;
  }
  for (int i = 0; i <= last; ++i) {
    const double c1 = J(b, i, 1), c2 = J(b, i, 2);
    J(b, i, 1) = c * c1 - s * c2;
    J(b, i, 2) = s * c1 + c * c2;
  }
}

bool Finite_Plane(const Xmasque_Polar_Strain_Plane* p) {
  return std::isfinite(p->angle) && std::isfinite(p->e0) && std::isfinite(p->kappa) && std::isfinite(p->x3);
}

int Calc_Block(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane, double factor, double* block,
               int derivatives) {
  // Cleared before the checks, so callers copy out zeros and not stale values when the input is
  // refused.
  std::memset(block, 0, sizeof(double) * Xmasque_Block_Size);
  if (!section || !plane || !Finite_Plane(plane) || !std::isfinite(factor)) return 0;
  return Integrate_Xmasque_Section(section, plane, block, factor, derivatives);
}

}  // namespace

void Turn_Xmasque_Block_Back(double* block, double theta, int derivatives, int prestrain) {
  if (block) Turn_Back(block, theta, derivatives, prestrain);
}

// Evaluates the law once per point, with the item's value as its area. A point whose strain has no
// segment, or one of negative kind, adds nothing and is no failure. A missing node ends the loop
// with 0, and what earlier points added stays in out.
int Integrate_Xmasque_Points(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight, double* out,
                             int derivatives) {
  if (!law || !group || !out || !group->members) return 0;
  const Plane_Strain p = Working_Strain(law);
  for (int i = 0; i < group->members->count; ++i) {
    const Xmasque_Node_Rec* node = Get_Xmasque_Item_Node(static_cast<const Xmasque_Group_Item*>(group->members->items[i]));
    if (!node) return 0;
    const double area = static_cast<const Xmasque_Group_Item*>(group->members->items[i])->value;
    const double v = node->yt, w = node->zt;
    const double e = p.at(v);
    const Xmasque_Law_Segment* seg = Find_Xmasque_Law_Segment(law->segments, law->segment_count, e);
    if (!seg || seg->kind < 0) continue;
    double sigma = 0.0, tangent = 0.0;
    // Kind 0 is constant stress: no tangent is asked for, it stays 0, and Add_Point leaves J
    // untouched.
    Calc_Xmasque_Segment_Stress(seg, 1.0, e, &sigma, derivatives && seg->kind != 0 ? &tangent : nullptr);
    Add_Point(out, sigma * area * weight, tangent * area * weight, v, w, derivatives);
  }
  return 1;
}

// Integrates the strip between one edge and the axis w = 0. Around a closed outline the parts
// outside cancel and the enclosed area remains, positive when the outline runs counterclockwise in
// v, w. For a unit square at the origin the bottom edge gives 0; the top edge runs from v = 1 to
// 0, so g = −1 and N gains −(−1 · 1 · 1) = 1 for unit stress.
int Integrate_Xmasque_Edge_Strip(const Xmasque_Law_Rec* law, const Xmasque_Edge_Rec* edge, double weight,
                                 double* out, int derivatives) {
  if (!law || !edge || !out || !edge->start || !edge->end) return 0;
  double va = edge->start->yt, wa = edge->start->zt, vb = edge->end->yt, wb = edge->end->zt;
  if (va == vb) return 1;
  double g = weight;
  // Walk_Segments needs rising strain, which ordering the ends by v provides as long as κ is not
  // negative. The edge's direction survives in the sign of g.
  if (va > vb) {
    std::swap(va, vb);
    std::swap(wa, wb);
    g = -g;
  }
  const Plane_Strain p = Working_Strain(law);
  const double dv_all = vb - va, dw_all = wb - wa;
  Walk_Segments(law, p.at(va), p.at(vb), [&](double t0, double t1, const Xmasque_Law_Segment& seg) {
    const double v1 = va + t0 * dv_all, v2 = va + t1 * dv_all;
    const double w1 = wa + t0 * dw_all, w2 = wa + t1 * dw_all;
    const double dv = v2 - v1;
    if (seg.kind == 0) {
      // Under constant stress the strip is a trapezoid, and the integrals of w, w²/2 and v·w along
      // the edge have closed forms. With w1 = w2 = h they reduce to h·dv and h²/2·dv for N and My.
      const double B = seg.B * g * dv;
      out[0] -= B * (w1 + w2) / 2.0;
      out[1] -= B * (w1 * w1 + w1 * w2 + w2 * w2) / 6.0;
      out[2] += B * ((v1 + v2) * (w1 + w2) + v1 * w1 + v2 * w2) / 6.0;
      return;
    }
    for (int k = 0; k < 3; ++k) {
      const double v = v1 + Gauss3_X[k] * dv, w = w1 + Gauss3_X[k] * (w2 - w1);
      double sigma = 0.0, tangent = 0.0;
      Calc_Xmasque_Segment_Stress(&seg, 1.0, p.at(v), &sigma, derivatives ? &tangent : nullptr);
      // Stress does not change over the height of the strip, so the integration over w from 0 to
      // the edge is done by hand: 1, w and w² become w, w²/2 and w³/3. This is where the factors
      // 0.5 and 1/3 below come from.
      const double f = Gauss3_W[k] * dv * g;
      const double F = sigma * f;
      out[0] -= F * w;
      out[1] -= 0.5 * F * w * w;
      out[2] += F * v * w;
      if (!derivatives) continue;
      const double S = tangent * f;
      J(out, 0, 0) -= S * w;
      J(out, 1, 0) -= 0.5 * S * w * w;
      J(out, 0, 2) -= 0.5 * S * w * w;
      J(out, 2, 0) += S * v * w;
      J(out, 0, 1) -= S * v * w;
      J(out, 1, 1) -= 0.5 * S * v * w * w;
      J(out, 2, 1) += S * v * v * w;
      J(out, 1, 2) -= S * w * w * w / 3.0;
      J(out, 2, 2) += 0.5 * S * v * w * w;
    }
  });
  return 1;
}

// Treats each edge as a thin line whose thickness is the item's value. Swapping the ends needs no
// change of sign here, because the length L is positive either way. An edge with va == vb still
// counts, unlike in the strip integrator: its strain is uniform and it is handled in one piece.
int Integrate_Xmasque_Lines(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight, double* out,
                            int derivatives) {
  if (!law || !group || !out || !group->members) return 0;
  const Plane_Strain p = Working_Strain(law);
  for (int i = 0; i < group->members->count; ++i) {
    const auto* item = static_cast<const Xmasque_Group_Item*>(group->members->items[i]);
    const Xmasque_Edge_Rec* edge = Get_Xmasque_Item_Edge(item);
    if (!edge || !edge->start || !edge->end) return 0;
    double va = edge->start->yt, wa = edge->start->zt, vb = edge->end->yt, wb = edge->end->zt;
    if (va > vb) {
      std::swap(va, vb);
      std::swap(wa, wb);
    }
    const double g = item->value * weight;
    const double dv_all = vb - va, dw_all = wb - wa;
    Walk_Segments(law, p.at(va), p.at(vb), [&](double t0, double t1, const Xmasque_Law_Segment& seg) {
      const double v1 = va + t0 * dv_all, v2 = va + t1 * dv_all;
      const double w1 = wa + t0 * dw_all, w2 = wa + t1 * dw_all;
      const double L = std::hypot(v2 - v1, w2 - w1);
      if (seg.kind == 0) {
        // Constant stress on a straight piece acts at its midpoint, so one point is exact.
        Add_Point(out, seg.B * L * g, 0.0, (v1 + v2) / 2.0, (w1 + w2) / 2.0, 0);
        return;
      }
      for (int k = 0; k < 3; ++k) {
        const double v = v1 + Gauss3_X[k] * (v2 - v1), w = w1 + Gauss3_X[k] * (w2 - w1);
        double sigma = 0.0, tangent = 0.0;
        Calc_Xmasque_Segment_Stress(&seg, 1.0, p.at(v), &sigma, derivatives ? &tangent : nullptr);
        const double f = Gauss3_W[k] * L * g;
        Add_Point(out, sigma * f, tangent * f, v, w, derivatives);
      }
    });
  }
  return 1;
}

// Cuts the disc into chords across v and integrates over the angle φ, with v = vc − r·cos φ
// running from φ = 0 to π. Chord length 2r·sin φ times dv = r·sin φ dφ gives dA = 2r²·sin²φ dφ.
// This is smooth at both ends, where the chord length as a function of v is not, so five Gauss
// points work well.
int Integrate_Xmasque_Circle(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight,
                             double* out, int derivatives) {
  if (!law || !group || !out || !group->centre) return 0;
  double g = weight;
  const double r = Group_Sign_Radius(group, &g);
  if (r == 0.0) return 1;
  const double vc = group->centre->yt, wc = group->centre->zt;
  const Plane_Strain p = Working_Strain(law);
  // The fraction t of the strain range is the fraction of the diameter: v = vc − r + 2r·t.
  auto phi_at = [&](double t) {
    const double d = r - 2.0 * r * t;  // vc − v
    // Rounding can make r² − d² slightly negative near the ends; the max keeps the root from
    // giving NaN.
    return std::atan2(std::sqrt(std::max(r * r - d * d, 0.0)), d);
  };
  Walk_Segments(law, p.at(vc - r), p.at(vc + r), [&](double t0, double t1, const Xmasque_Law_Segment& seg) {
    const double f1 = t0 <= 0.0 ? 0.0 : phi_at(t0), f2 = t1 >= 1.0 ? M_PI : phi_at(t1);
    if (seg.kind == 0) {
      // Closed form of ∫2r²·sin²φ dφ. The whole circle, f1 = 0 and f2 = π, gives π·r², and the
      // cubic sine term of the moment is then 0, leaving vc times the area.
      const double area = r * r * ((f2 - f1) - std::sin(f2 - f1) * std::cos(f2 + f1));
      const double s1 = std::sin(f1), s2 = std::sin(f2);
      const double moment = vc * area + 2.0 / 3.0 * r * r * r * (s1 * s1 * s1 - s2 * s2 * s2);
      const double F = seg.B * area * g;
      out[0] += F;
      out[1] += wc * F;
      out[2] -= seg.B * moment * g;
      return;
    }
    for (int k = 0; k < 5; ++k) {
      const double phi = f1 + Gauss5_X[k] * (f2 - f1);
      const double sphi = std::sin(phi);
      const double v = vc - r * std::cos(phi);
      const double dA = 2.0 * r * r * sphi * sphi * Gauss5_W[k] * (f2 - f1);
      double sigma = 0.0, tangent = 0.0;
      Calc_Xmasque_Segment_Stress(&seg, 1.0, p.at(v), &sigma, derivatives ? &tangent : nullptr);
      const double F = sigma * dA * g;
      out[0] += F;
      out[1] += wc * F;
      out[2] -= F * v;
      if (!derivatives) continue;
      const double S = tangent * dA * g;
      const double width = 2.0 * r * sphi;
      J(out, 0, 0) += S;
      J(out, 1, 0) += S * wc;
      J(out, 2, 0) -= S * v;
      J(out, 0, 1) += S * v;
      J(out, 1, 1) += S * v * wc;
      J(out, 2, 1) -= S * v * v;
      J(out, 0, 2) += S * wc;
      // A chord is centred on wc, so the other terms need nothing more, but the second moment
      // along w also takes the chord's own share, width²/12 per unit of area.
      J(out, 1, 2) += S * (wc * wc + width * width / 12.0);
      J(out, 2, 2) -= S * v * wc;
    }
  });
  return 1;
}

int Integrate_Xmasque_Group_Members(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight,
                                    double* out, int derivatives) {
  if (!law || !group || !out) return 0;
  switch (group->kind) {
    case Xmasque_Point_Group:
      return Integrate_Xmasque_Points(law, group, weight, out, derivatives);
    case Xmasque_Area_Group: {
      if (!group->members) return 0;
      // A bad edge does not stop the loop: the remaining edges are still added and the failure is
      // reported by the 0.
      int ok = 1;
      for (int i = 0; i < group->members->count; ++i)
        if (!Integrate_Xmasque_Edge_Strip(law, static_cast<const Xmasque_Edge_Rec*>(group->members->items[i]), weight,
                                          out, derivatives))
          ok = 0;
      return ok;
    }
    case Xmasque_Circle_Group:
      return Integrate_Xmasque_Circle(law, group, weight, out, derivatives);
    case Xmasque_Line_Group:
      return Integrate_Xmasque_Lines(law, group, weight, out, derivatives);
    default:
      return 0;
  }
}

// Expects a frame already turned by the plane's angle, which is why P enters the combined plane
// with angle 0. Adding the law's own plane or the prestrain can swing the gradient away from v,
// and the frame is then turned once more. It stays turned until End_Xmasque_Group_Plane is called
// with the same gp.
int Begin_Xmasque_Group_Plane(Xmasque_Section_Rec* section, const Xmasque_Law_Rec* law,
                              const Xmasque_Polar_Strain_Plane* plane, const Xmasque_Group_Rec* group,
                              int with_own_plane, Xmasque_Group_Plane* gp) {
  if (!section || !law || !group || !gp) return 0;
  gp->saved = section->frame;
  gp->turned = 0;
  gp->theta = 0.0;
  gp->pre = Xmasque_Strain_Plane{};
  const Xmasque_Polar_Strain_Plane P = plane ? *plane : Xmasque_Polar_Strain_Plane{};
  const bool own = with_own_plane && (law->own_plane.e0 != 0.0 || law->own_plane.kappa != 0.0);
  gp->prestrain = (section->options.flags & Xmasque_Option_Prestrain_Variable) &&
                  Is_Xmasque_Prestrain_Active(&group->prestrain);
  Xmasque_Polar_Strain_Plane W = P;
  if (own || gp->prestrain) {
    W = {0.0, P.e0, P.kappa, 0.0};
    if (own) {
      const double f = Get_Xmasque_Law_Plane_Factor();
      const Xmasque_Polar_Strain_Plane lp{law->own_plane.angle, f * law->own_plane.e0, f * law->own_plane.kappa, 0.0};
      Add_Xmasque_Strain_Planes(&W, &lp, &W);
    }
    if (gp->prestrain) {
      Transform_Xmasque_Strain_Plane(&group->prestrain, section->frame.y0, section->frame.z0, section->frame.angle,
                                     &gp->pre);
      if (P.x3 != 0.0) {
        Xmasque_Polar_Strain_Plane pp;
        Prestrain_To_Strain_Plane(&gp->pre, P.x3, &pp);
        Add_Xmasque_Strain_Planes(&W, &pp, &W);
      }
    }
    // Uniform strain has no direction, so κ = 0 needs no turn. After a turn the section must be
    // prepared again, since the integrators read coordinates in the current frame.
    if (W.kappa != 0.0 && std::fabs(W.angle) > 1e-10) {
      gp->theta = W.angle;
      section->frame.angle += W.angle;
      Prepare_Xmasque_Section(section, nullptr);
      gp->turned = 1;
      const double c = std::cos(W.angle), s = std::sin(W.angle);
      // pre was worked out before this turn and has to follow it. A turn of 90° changes ky = 0, kz
      // = 2 into ky = 2, kz = 0.
      const double b = gp->pre.ky, cp = gp->pre.kz;
      gp->pre.ky = c * b + s * cp;
      gp->pre.kz = c * cp - s * b;
    }
  }
  // From here the frame holds the direction, and any active x3 part is already contained in e0 and
  // κ.
  W.angle = 0.0;
  W.x3 = 0.0;
  gp->plane = W;
  return 1;
}

void End_Xmasque_Group_Plane(Xmasque_Section_Rec* section, const Xmasque_Group_Plane* gp) {
  if (!section || !gp || !gp->turned) return;
  section->frame = gp->saved;
  Prepare_Xmasque_Section(section, nullptr);
}

int Integrate_Xmasque_Group(Xmasque_Section_Rec* section, Xmasque_Law_Rec* law,
                            const Xmasque_Polar_Strain_Plane* plane, const Xmasque_Group_Rec* group, double weight,
                            double* out, int derivatives) {
  if (!section || !law || !group || !out) return 0;
  if (weight == 0.0) return 1;
  Xmasque_Group_Plane gp;
  Begin_Xmasque_Group_Plane(section, law, plane, group, 1, &gp);
  // Must be stored before the members are integrated. It is overwritten by the next group that
  // uses this law and is not put back.
  law->working_plane = gp.plane;

  double temp[Xmasque_Block_Size];
  // Later steps rework the whole block, so they need one of their own; done on out, they would
  // also change what earlier groups added.
  const bool direct = !gp.turned && !gp.prestrain;
  double* target = out;
  if (!direct) {
    std::memset(temp, 0, sizeof temp);
    target = temp;
  }
  const int ok = Integrate_Xmasque_Group_Members(law, group, weight, target, derivatives);
  if (gp.prestrain) {
    // R3 is the integral of stress times the prestrain a + b·v + c·w. Since Mz is minus the
    // integral of stress times v, it equals a·N + c·My − b·Mz, with no second pass over the
    // members. Row 3 of J follows from rows 0 to 2 in the same way.
    const double a = gp.pre.e0, b = gp.pre.ky, c = gp.pre.kz;
    double* t = target;
    t[3] = a * t[0] + c * t[1] - b * t[2];
    if (derivatives) {
      for (int j = 0; j < 3; ++j) J(t, 3, j) = a * J(t, 0, j) + c * J(t, 1, j) - b * J(t, 2, j);
      // The strain falls by x3 times the prestrain, so column 3 is the negative of tangent
      // integrals already held in row 3. J(2, 3) is positive because Mz brings its own minus sign.
      J(t, 0, 3) = -J(t, 3, 0);
      J(t, 1, 3) = -J(t, 3, 2);
      J(t, 2, 3) = J(t, 3, 1);
      J(t, 3, 3) = -(a * J(t, 3, 0) + b * J(t, 3, 1) + c * J(t, 3, 2));
    }
  }
  if (!direct) {
    // Comes after the prestrain terms, because pre is expressed in the turned frame.
    if (gp.turned) Turn_Back(temp, gp.theta, derivatives, gp.prestrain);
    for (int i = 0; i < Xmasque_Block_Size; ++i) out[i] += temp[i];
  }
  End_Xmasque_Group_Plane(section, &gp);
  return ok;
}

// Adds the section's sum to out even when it returns 0: a group without a law or with a failed
// integration is reported, while the others still count.
int Integrate_Xmasque_Section(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane, double* out,
                              double factor, int derivatives) {
  if (!section || !out) return 0;
  const Xmasque_Polar_Strain_Plane P = plane ? *plane : Xmasque_Polar_Strain_Plane{};
  const Xmasque_Reference_Frame saved = section->frame;
  if (P.angle != 0.0) section->frame.angle += P.angle;
  int ok = Prepare_Xmasque_Section(section, nullptr);
  // The section's own sum, turned back and weighted before it joins what out holds.
  double sum[Xmasque_Block_Size] = {};
  const int n = Get_PtrArr_Count(section->groups);
  for (int i = 0; i < n; ++i) {
    const auto* g = static_cast<const Xmasque_Group_Rec*>(section->groups->items[i]);
    if (!g || !g->law) {
      ok = 0;
      continue;
    }
    // The factor reaches groups with option flags set and a law that is not a compression law.
    // With factor 0.5 and value 2 such a group gets weight 1, another gets 2.
    double weight = (!Is_Xmasque_Compression_Law(g->law) && g->options.flags != 0) ? factor : 1.0;
    weight *= g->options.value;
    if (!Integrate_Xmasque_Group(section, g->law, &P, g, weight, sum, derivatives)) {
      ok = 0;
      continue;
    }
    // A partner law is a second pass over the same members, with the weight scaled by
    // partner_factor. It is left out when the first pass failed.
    Xmasque_Law_Rec* partner = g->law->partner;
    if (partner && partner != g->law && g->law->partner_factor != 0.0) {
      double extra[Xmasque_Block_Size] = {};
      if (!Integrate_Xmasque_Group(section, partner, &P, g, weight * g->law->partner_factor, extra, derivatives))
        ok = 0;
      for (int k = 0; k < Xmasque_Block_Size; ++k) sum[k] += extra[k];
    }
  }
  if (P.angle != 0.0)
    Turn_Back(sum, P.angle, derivatives, (section->options.flags & Xmasque_Option_Prestrain_Variable) != 0);
  section->frame = saved;

  const double* p = Get_Xmasque_Law_Factors(nullptr);
  if (p) {
    for (int i = 0; i < 4; ++i) sum[i] *= p[i];
    if (derivatives) {
      // Pair[j] is the resultant that belongs to unknown j: the gradient along v goes with Mz, the
      // gradient along w with My. J(2, 1) and J(1, 2) therefore play the part of diagonal entries.
      static constexpr int Pair[4] = {0, 2, 1, 3};
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          double& v = J(sum, i, j);
          if (i == Pair[j])
            v = p[i] != 0.0 ? p[i] * p[i] * v : 1e-6;
          else
            v *= p[i] * p[Pair[j]];
        }
    }
  }
  for (int k = 0; k < Xmasque_Block_Size; ++k) out[k] += sum[k];
  return ok;
}

int Calc_Xmasque_Resultants(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane, double factor,
                            Xmasque_Resultants* out) {
  if (!out) return 0;
  double block[Xmasque_Block_Size];
  const int ok = Calc_Block(section, plane, factor, block, 0);
  *out = {block[0], block[1], block[2], block[3]};
  return ok;
}

int Calc_Xmasque_Resultants_Tangent(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                    double factor, Xmasque_Resultants_Tangent* out) {
  if (!out) return 0;
  double block[Xmasque_Block_Size];
  const int ok = Calc_Block(section, plane, factor, block, 1);
  out->N = block[0];
  out->My = block[1];
  out->Mz = block[2];
  out->R3 = block[3];
  for (int k = 0; k < 16; ++k) out->J[k] = block[4 + k];
  return ok;
}

// Works straight from y and z without turning a frame: the plane, plus the law's own plane times
// its factor, minus x3 times the prestrain at the point. A plane with angle 90°, κ = 0.001 and e0
// = 0 gives 0.01 at z = 10.
int Calc_Xmasque_Point_Strain_Stress(const Xmasque_Section_Rec*, const Xmasque_Group_Rec* group,
                                     const Xmasque_Polar_Strain_Plane* plane, double y, double z, double* strain,
                                     double* stress) {
  if (!strain && !stress) return 1;
  const Xmasque_Polar_Strain_Plane P = plane ? *plane : Xmasque_Polar_Strain_Plane{};
  double e = P.e0 + P.kappa * (std::cos(P.angle) * y + std::sin(P.angle) * z);
  const Xmasque_Law_Rec* law = group ? group->law : nullptr;
  if (law && (law->own_plane.e0 != 0.0 || law->own_plane.kappa != 0.0)) {
    const Xmasque_Polar_Strain_Plane& L = law->own_plane;
    e += Get_Xmasque_Law_Plane_Factor() * (L.e0 + L.kappa * (std::cos(L.angle) * y + std::sin(L.angle) * z));
  }
  if (group) e -= P.x3 * (group->prestrain.e0 + group->prestrain.ky * y + group->prestrain.kz * z);
  if (strain) *strain = e;
  if (stress) {
    // Remains the result when there is no law or no segment that carries stress at this strain.
    double s = 0.0;
    if (law) {
      const Xmasque_Law_Segment* seg = Find_Xmasque_Law_Segment(law->segments, law->segment_count, e);
      if (seg && seg->kind >= 0) Calc_Xmasque_Segment_Stress(seg, 1.0, e, &s, nullptr);
    }
    *stress = s;
  }
  return 1;
}

// A null operand counts as zero. The sum is formed before it is stored, so out may be a or b.
int Add_Xmasque_Resultants(const Xmasque_Resultants* a, const Xmasque_Resultants* b, Xmasque_Resultants* out) {
  if (!out) return 0;
  const Xmasque_Resultants zero{};
  const Xmasque_Resultants& x = a ? *a : zero;
  const Xmasque_Resultants& y = b ? *b : zero;
  *out = {x.N + y.N, x.My + y.My, x.Mz + y.Mz, x.R3 + y.R3};
  return 1;
}

int Add_Xmasque_Resultant_Blocks(const Xmasque_Resultants_Tangent* a, const Xmasque_Resultants_Tangent* b,
                                 Xmasque_Resultants_Tangent* out) {
  if (!out) return 0;
  const Xmasque_Resultants_Tangent zero{};
  const Xmasque_Resultants_Tangent& x = a ? *a : zero;
  const Xmasque_Resultants_Tangent& y = b ? *b : zero;
  Xmasque_Resultants_Tangent r;
  r.N = x.N + y.N;
  r.My = x.My + y.My;
  r.Mz = x.Mz + y.Mz;
  r.R3 = x.R3 + y.R3;
  for (int k = 0; k < 16; ++k) r.J[k] = x.J[k] + y.J[k];
  *out = r;
  return 1;
}
