/*
 * Finds the strains that the groups of a section reach under a plane, and builds, differentiates
 * and rates ultimate strain planes from them. A scan turns the section frame so that yt runs along
 * the gradient, then evaluates each type 1 or 2 group at the ends of its extent. The limit plane
 * scans a unit gradient to locate the governing fibres, sets strains there from the state number
 * and passes a line through them. Scans change the section's frame while they run, so one section
 * must not be scanned by two callers at once.
 */
#include "general_section/strain_states.h"

#include <algorithm>
#include <cmath>

#include "general_section/resultant_integration.h"
#include "general_section/strain_hull.h"

namespace {

bool Finite(const Xmasque_Polar_Strain_Plane* p) {
  return std::isfinite(p->angle) && std::isfinite(p->e0) && std::isfinite(p->kappa) && std::isfinite(p->x3);
}

void Extend(double v, double* lo, double* hi) {
  *lo = std::min(*lo, v);
  *hi = std::max(*hi, v);
}

// Frame turned by θ for the time of a scan over the groups.
struct Turned_Frame {
  Xmasque_Section_Rec* section;
  Xmasque_Reference_Frame saved;
  Turned_Frame(Xmasque_Section_Rec* s, double theta) : section(s), saved(s->frame) {
    // θ is added to the angle already set, so two nested objects would turn the frame twice. With
    // θ = 0 the section is still prepared, because the scan reads its transformed coordinates.
    if (theta != 0.0) s->frame.angle += theta;
    Prepare_Xmasque_Section(s, nullptr);
  }
  // Restoring in the destructor covers early returns as well.
  ~Turned_Frame() { section->frame = saved; }
};

// Calls visit(type, e_lo, e_hi, v_lo, v_hi) for every group of type 1 or 2 with the strains
// at the ends of its v range under its effective plane (the laws' own planes only when the
// section says they count in the limits).
template <class Visit>
void Scan_Group_Strains(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane& P, Visit&& visit) {
  const bool own = (section->flags & Xmasque_Law_Planes_In_Limits) != 0;
  for (int i = 0; i < Get_PtrArr_Count(section->groups); ++i) {
    const auto* g = static_cast<const Xmasque_Group_Rec*>(section->groups->items[i]);
    if (!g || !g->law) continue;
    const int type = Get_Xmasque_Law_Type(g->law);
    if (type != 1 && type != 2) continue;
    Xmasque_Group_Plane gp;
    Begin_Xmasque_Group_Plane(section, g->law, &P, g, own, &gp);
    double v0, v1;
    if (Get_Xmasque_Group_Extent(g, &v0, &v1)) {
      // Strain is linear in v, so the two ends of the extent bound the group. Each v travels with
      // its strain: e0 = 0, κ = −1 over v = 0 … 2 is reported as strains −2, 0 at v = 2, 0.
      const double e0 = gp.plane.e0 + gp.plane.kappa * v0, e1 = gp.plane.e0 + gp.plane.kappa * v1;
      if (e0 <= e1)
        visit(type, e0, e1, v0, v1);
      else
        visit(type, e1, e0, v1, v0);
    }
    // Closes the plane opened by Begin_Xmasque_Group_Plane even when the group has no extent, so
    // keep early exits out of the lines between.
    End_Xmasque_Group_Plane(section, &gp);
  }
}

}  // namespace

int Get_Xmasque_Node_Bounds(const Xmasque_Section_Rec* section, double out[4], int transformed) {
  if (!section || !out) return 0;
  // The bounds start inverted so that the first node replaces both ends; without a node they are
  // reset to 0 and the result is 0.
  out[0] = out[2] = Xmasque_Open_Strain;
  out[1] = out[3] = -Xmasque_Open_Strain;
  int n = 0;
  for (int i = 0; i < Get_PtrArr_Count(section->nodes); ++i) {
    const auto* node = static_cast<const Xmasque_Node_Rec*>(section->nodes->items[i]);
    if (!node) continue;
    Extend(transformed ? node->yt : node->y, &out[0], &out[1]);
    Extend(transformed ? node->zt : node->z, &out[2], &out[3]);
    ++n;
  }
  if (n == 0) out[0] = out[1] = out[2] = out[3] = 0.0;
  return n > 0 ? 1 : 0;
}

int Get_Xmasque_Group_Extent(const Xmasque_Group_Rec* group, double* v_min, double* v_max) {
  if (!group) return 0;
  double lo = Xmasque_Open_Strain, hi = -Xmasque_Open_Strain;
  if (group->kind == Xmasque_Circle_Group) {
    if (!group->centre) return 0;
    // A negative radius counts by its size: centre 2 and radius −0.5 give 1.5 … 2.5.
    const double r = std::fabs(group->radius);
    lo = group->centre->yt - r;
    hi = group->centre->yt + r;
  } else if (group->kind == Xmasque_Point_Group || group->kind == Xmasque_Area_Group ||
             group->kind == Xmasque_Line_Group) {
    for (int i = 0; i < Get_PtrArr_Count(group->members); ++i) {
      const void* m = group->members->items[i];
      if (group->kind == Xmasque_Point_Group) {
        const Xmasque_Node_Rec* n = Get_Xmasque_Item_Node(static_cast<const Xmasque_Group_Item*>(m));
        if (n) Extend(n->yt, &lo, &hi);
        continue;
      }
      const Xmasque_Edge_Rec* e = group->kind == Xmasque_Area_Group
                                      ? static_cast<const Xmasque_Edge_Rec*>(m)
                                      : Get_Xmasque_Item_Edge(static_cast<const Xmasque_Group_Item*>(m));
      if (!e) continue;
      if (e->start) Extend(e->start->yt, &lo, &hi);
      if (e->end) Extend(e->end->yt, &lo, &hi);
    }
  } else {
    return 0;
  }
  // Still inverted bounds mean that no member supplied a node. The outputs then stay untouched;
  // either pointer may be null when the caller needs one end.
  if (lo > hi) return 0;
  if (v_min) *v_min = lo;
  if (v_max) *v_max = hi;
  return 1;
}

int Calc_Xmasque_Strain_Extremes(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                 Xmasque_Strain_Extremes* out) {
  if (!section || !plane || !out) return 0;
  Xmasque_Strain_Extremes x{plane->angle, Xmasque_Open_Strain, -Xmasque_Open_Strain, Xmasque_Open_Strain,
                            -Xmasque_Open_Strain, 0, 0, 0, 0};
  if (!Finite(plane)) {
    *out = {plane->angle, 0, 0, 0, 0, 0, 0, 0, 0};
    return 0;
  }
  bool c = false, s = false;
  {
    // The inner block ends the turned frame before the results are completed.
    Turned_Frame frame(section, plane->angle);
    Scan_Group_Strains(section, *plane, [&](int type, double e_lo, double e_hi, double v_lo, double v_hi) {
      double& mn = type == 1 ? x.c_min : x.s_min;
      double& mx = type == 1 ? x.c_max : x.s_max;
      double& vmn = type == 1 ? x.v_c_min : x.v_s_min;
      double& vmx = type == 1 ? x.v_c_max : x.v_s_max;
      (type == 1 ? c : s) = true;
      // The strict comparison keeps the v of the first group when several reach the same extreme.
      if (e_lo < mn) {
        mn = e_lo;
        vmn = v_lo;
      }
      if (e_hi > mx) {
        mx = e_hi;
        vmx = v_hi;
      }
    });
  }
  // Copying the class that is present into the absent one spares callers the inverted start
  // values; a section with neither class yields zeros and still returns 1.
  if (!c && !s) {
    x = {plane->angle, 0, 0, 0, 0, 0, 0, 0, 0};
  } else if (!c) {
    x.c_min = x.s_min;
    x.c_max = x.s_max;
    x.v_c_min = x.v_s_min;
    x.v_c_max = x.v_s_max;
  } else if (!s) {
    x.s_min = x.c_min;
    x.s_max = x.c_max;
    x.v_s_min = x.v_c_min;
    x.v_s_max = x.v_c_max;
  }
  *out = x;
  return 1;
}

int Calc_Xmasque_Limit_Strain_Plane(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                    Xmasque_Polar_Strain_Plane* out) {
  if (!section || !request || !out) return 0;
  if (!std::isfinite(request->angle) || !std::isfinite(request->position)) return 0;
  if (section->flags & Xmasque_Alternative_Limits) return Get_Xmasque_Limit_Strain_Line(section, request, out);
  const double theta = request->angle;
  // With e0 = 0 and κ = 1 the plane's strain at a fibre is its coordinate v, so the extremes of
  // this scan serve as fibre positions below.
  const Xmasque_Polar_Strain_Plane unit{theta, 0.0, 1.0, 0.0};
  Xmasque_Strain_Extremes x;
  Calc_Xmasque_Strain_Extremes(section, &unit, &x);
  const double* lim = section->strain_limits;
  const double ecu = lim[Xmasque_Limit_Ecu], ec2 = lim[Xmasque_Limit_Ec2], esu = lim[Xmasque_Limit_Esu];
  const double t = std::clamp(request->position, 0.0, 33.0);
  const double vT = x.c_min;
  double eT, eB, vB;
  // The states 0 … 5 run from uniform ec2 to ecu at the lower fibre with zero strain at the upper
  // concrete fibre. For ec2 = −2, ecu = −3.5 and t = 2.5 the strains are −2.75 and −1.
  if (t <= 5.0) {
    eT = ec2 + (t / 5.0) * (ecu - ec2);
    eB = ec2 * (5.0 - t) / 5.0;
    vB = x.c_max;
  } else if (t <= 6.0) {
    // Between 5 and 6 the strains stay fixed while the zero fibre moves from the upper concrete
    // edge to the upper steel fibre, so the family has no jump where vB changes.
    eT = ecu;
    eB = 0.0;
    vB = (6.0 - t) * x.c_max + (t - 5.0) * x.s_max;
  } else if (t <= 16.0) {
    // The steel strain grows linearly to esu at state 16; t = 11 gives half of esu.
    eT = ecu;
    eB = (t - 6.0) * 0.1 * esu;
    vB = x.s_max;
  } else {
    // The lower fibre goes from ecu to esu over the last 17 states, ending in uniform esu at 33.
    eT = ecu + (t - 16.0) * (esu - ecu) / 17.0;
    eB = esu;
    vB = x.s_max;
  }
  // Without depth between the fibres the line is undefined, so the zero plane is returned as a
  // success. Otherwise vT = −0.3, vB = 0.2, eT = −3.5 and eB = 1.5 give e0 = −0.5 and κ = 10.
  if (vB <= vT) {
    *out = {theta, 0.0, 0.0, 0.0};
    return 1;
  }
  *out = {theta, (vT * eB - vB * eT) / (vT - vB), (eT - eB) / (vT - vB), 0.0};
  return 1;
}

int Calc_Xmasque_Limit_Strain_Extremes(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                       Xmasque_Strain_Extremes* out) {
  Xmasque_Polar_Strain_Plane p;
  if (!out || !Calc_Xmasque_Limit_Strain_Plane(section, request, &p)) return 0;
  return Calc_Xmasque_Strain_Extremes(section, &p, out);
}

int Calc_Xmasque_Limit_Strain_Resultants(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                         double factor, Xmasque_Resultants* out) {
  Xmasque_Polar_Strain_Plane p;
  if (!out || !Calc_Xmasque_Limit_Strain_Plane(section, request, &p)) return 0;
  return Calc_Xmasque_Resultants(section, &p, factor, out);
}

int Calc_Xmasque_Limit_Strain_Derivatives(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                          double h, double out[4]) {
  if (!section || !request || !out) return 0;
  out[0] = out[1] = out[2] = out[3] = 0.0;
  // The negated test also replaces a NaN step. h is a fraction of the full turn for θ and of the
  // range 33 for the state, so the default moves t by 0.0033.
  if (!(h > 0.0)) h = 1e-4;
  const double dth = 2.0 * M_PI * h, dt = 33.0 * h;
  Xmasque_Polar_Strain_Plane p[4];
  const Xmasque_Limit_Request r[4] = {{request->angle + dth, request->position},
                                      {request->angle - dth, request->position},
                                      {request->angle, request->position + dt},
                                      {request->angle, request->position - dt}};
  for (int i = 0; i < 4; ++i)
    if (!Calc_Xmasque_Limit_Strain_Plane(section, &r[i], &p[i])) return 0;
  // Central differences give de0 = a·dθ + c·dt and dκ = b·dθ + d·dt. Solving this pair for dt
  // yields the two outputs: a, b, c, d = 1, 2, 3, 4 give det = 2, out[1] = 1 and out[2] = −0.5.
  const double a = (p[0].e0 - p[1].e0) / (2 * dth), b = (p[0].kappa - p[1].kappa) / (2 * dth);
  const double c = (p[2].e0 - p[3].e0) / (2 * dt), d = (p[2].kappa - p[3].kappa) / (2 * dt);
  const double det = b * c - a * d;
  if (det != 0.0) {
    out[1] = b / det;
    out[2] = -a / det;
  } else {
    // When the pair cannot be solved, a quantity that does not depend on θ can still be inverted
    // by itself.
    if (a == 0.0 && c != 0.0) out[1] = 1.0 / c;
    if (b == 0.0 && d != 0.0) out[2] = 1.0 / d;
  }
  return 1;
}

int Calc_Xmasque_Strain_Utilisation(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                    double out[3]) {
  if (!section || !plane || !out) return 0;
  out[0] = out[1] = out[2] = 0.0;
  if (!Finite(plane)) return 0;
  Xmasque_Strain_Extremes S;
  // This must run before the frame below is turned, since it turns the frame itself.
  Calc_Xmasque_Strain_Extremes(section, plane, &S);
  const double* lim = section->strain_limits;
  const double ecu = lim[Xmasque_Limit_Ecu], ec2 = lim[Xmasque_Limit_Ec2];
  const double esmin = lim[Xmasque_Limit_Esmin], esu = lim[Xmasque_Limit_Esu];
  // Zero and NaN ratios fail both comparisons and change nothing.
  auto take = [&](double r) {
    if (r > 0.0 && r > out[1]) out[1] = r;
    if (r < 0.0 && r < out[0]) out[0] = r;
  };
  Turned_Frame frame(section, plane->angle);
  Scan_Group_Strains(section, *plane, [&](int type, double e_lo, double e_hi, double, double) {
    if (type == 1) {
      if (ec2 < 0.0 && S.c_max <= 0.0 && e_hi <= 0.0) {
        // The whole concrete compressed: the rotation about the fibre of ec2 governs.
        const double D = (ecu - ec2) * S.c_max / ec2;
        double r;
        if (D < 0.0) {
          // λ is a root of D·λ² − ecu·λ + e_lo = 0, and D < 0 keeps its divisor from being zero.
          // Uniform strain −2 with ec2 = −2 and ecu = −3.5 gives D = −1.5, q = 0.25 and λ = 1,
          // exactly the limit.
          const double q = ecu * ecu - 4.0 * D * e_lo;
          if (q >= 0.0) {
            const double lambda = (std::sqrt(q) + ecu) / (2.0 * D);
            if (ec2 * lambda < e_lo)
              r = e_lo / ec2;
            else if (e_lo < lambda * ecu)
              r = e_lo / ecu;
            else
              r = lambda;
          } else {
            r = e_lo / ec2;
          }
        } else {
          r = e_lo / ecu;
        }
        if (r > out[1]) out[1] = r;
      } else {
        if (ec2 > 0.0) {
          take(e_lo / ec2);
          take(e_hi / ec2);
        }
        // The sign of the ratio tells the side: against ecu = −3.5, strain −1.75 counts 0.5 in
        // out[1] and strain 0.7 counts −0.2 in out[0].
        if (ecu < 0.0) {
          take(e_lo / ecu);
          take(e_hi / ecu);
        }
      }
    } else {
      // Both ends are rated against both limits, and a limit of the wrong sign or zero is left
      // out, which also prevents division by zero.
      if (esu > 0.0) {
        take(e_lo / esu);
        take(e_hi / esu);
      }
      if (esmin < 0.0) {
        take(e_lo / esmin);
        take(e_hi / esmin);
      }
    }
    out[2] = out[1];
  });
  return 1;
}

int Solve_Xmasque_Strain_Plane_For_Extremes(Xmasque_Section_Rec* section, const double in[3], int flags,
                                            Xmasque_Polar_Strain_Plane* out) {
  if (!section || !in || !out) return 0;
  const double theta = in[0];
  // Strains are linear in e0 and κ, so scanning each unit plane gives the factors of a 2×2 system
  // for the two wanted strains.
  const Xmasque_Polar_Strain_Plane strain_plane{theta, 1.0, 0.0, 0.0}, gradient_plane{theta, 0.0, 1.0, 0.0};
  Xmasque_Strain_Extremes a, b;
  if (!Calc_Xmasque_Strain_Extremes(section, &strain_plane, &a) ||
      !Calc_Xmasque_Strain_Extremes(section, &gradient_plane, &b))
    return 0;
  const bool lower_steel = (flags & 0x2) != 0, upper_concrete = (flags & 0x10) != 0;
  // Factors of e0 and κ at the lower fibre A and the upper fibre B.
  const double aA = lower_steel ? a.s_min : a.c_min, bA = lower_steel ? b.s_min : b.c_min;
  const double aB = upper_concrete ? a.c_max : a.s_max, bB = upper_concrete ? b.c_max : b.s_max;
  const double det = aA * bB - aB * bA;
  // Equal fibres, or a section without usable groups, leave no unique plane. With strain factors
  // 1, gradient factors −0.3 and 0.2 and wanted strains −3.5 and 1.5, det is 0.5, e0 is −0.5 and κ
  // is 10.
  if (det == 0.0) return 0;
  *out = {theta, (in[1] * bB - in[2] * bA) / det, (aA * in[2] - aB * in[1]) / det, 0.0};
  return 1;
}
