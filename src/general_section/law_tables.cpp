/*
 * Translates a law's strengths, strains and function code into strain segments that the stress
 * evaluation looks up by their upper end. The builders add segments from compression to tension,
 * because Table_Builder completes each tangent jump from the segment added next. Merge then joins
 * neighbours that describe the same line and writes the result into the law. Building starts from
 * the parameters, so it also undoes an earlier restriction of the tables.
 */
#include "general_section/law_tables.h"

#include <algorithm>
#include <cmath>

#include "general_section/law_evaluation.h"

namespace {

// Kind -1 means no stress, so a segment given only its end still covers its strain range and
// yields zero.
constexpr Xmasque_Law_Segment Blank_Segment{0, 0, 0, 0, 0, 0, 1.0, 0, -1};

double Segment_Tangent(const Xmasque_Law_Segment& s, double e) {
  if (s.kind < 0 || s.kind == 0) return 0.0;
  return Xmasque_Law_Shape_Slope(s.kind, (e - s.e0) * s.s, s.n) * s.s * s.A;
}

// The table under construction: at most ten segments, each new one settling the tangent jump
// of the one before it.
struct Table_Builder {
  Xmasque_Law_Segment seg[Xmasque_Max_Segments];
  int count = 0;
  bool overflow = false;

  // c2 ends up as the tangent jump at e1: the next segment's tangent minus this one's. It starts
  // as the negated own tangent and is completed when the next segment arrives, so a slope of 200
  // followed by a constant gives c2 = -200. An open-ended segment keeps 0.
  Xmasque_Law_Segment* Add(const Xmasque_Law_Segment& s) {
    if (count >= Xmasque_Max_Segments) {
      overflow = true;
      return nullptr;
    }
    seg[count] = s;
    if (count > 0) {
      Xmasque_Law_Segment& prev = seg[count - 1];
      if (prev.e1 < Xmasque_Open_Strain) prev.c2 += Segment_Tangent(s, prev.e1);
    }
    Xmasque_Law_Segment& cur = seg[count];
    cur.c2 = cur.e1 < Xmasque_Open_Strain ? -Segment_Tangent(cur, cur.e1) : 0.0;
    return &seg[count++];
  }
  Xmasque_Law_Segment* Last() { return count > 0 ? &seg[count - 1] : nullptr; }
};

Xmasque_Law_Segment Constant(double e1, double B) {
  Xmasque_Law_Segment s = Blank_Segment;
  s.e1 = e1;
  s.B = B;
  if (B != 0.0) s.kind = 0;
  return s;
}

Xmasque_Law_Segment Linear(double e0, double e1, double B, double A, double strain_scale) {
  Xmasque_Law_Segment s = Blank_Segment;
  s.e0 = e0;
  s.e1 = e1;
  s.B = B;
  s.A = A;
  s.s = strain_scale;
  s.n = 1.0;
  s.kind = 1;
  return s;
}

// Constant B (or nothing when B is 0) without the branch, the branch's slope K from e0 with it.
Xmasque_Law_Segment Constant_Or_Branch(double e0, double e1, double B, double K, bool branch) {
  return branch ? Linear(e0, e1, B, K, 1.0) : Constant(e1, B);
}

// Constant B with no hardening, linear with the hardening slope u from e0 otherwise.
Xmasque_Law_Segment Constant_Or_Hardening(double e0, double e1, double B, double u) {
  return u == 0.0 ? Constant(e1, B) : Linear(e0, e1, B, u, 1.0);
}

// Outside codes 1 to 4 the exponent picks the shape: 2 and 1 get the parabola and the line, other
// values the general power curve.
int Shape_Kind(int code, double v) {
  if (code == 1 || code == 3) return 4;
  if (code == 2 || code == 4) return 5;
  if (v == 2.0) return 2;
  if (v == 1.0) return 1;
  return 3;
}

// In each segment e1 is the upper end, while e0 is only the origin from which eta is measured and
// may lie at either end. L and a compressive epsD are negative strains; betaD enters the stresses
// with its sign reversed.
void Build_General(Table_Builder& b, const Xmasque_Law_Params& p, bool compression, double L, double U, double K,
                   bool branch, int code) {
  const double v = p.exponent, u = p.steigung;
  const double betaD = p.betaD, betaZ = p.betaZ, epsD = p.epsD, epsZ = p.epsZ;
  // 1. Beyond the compressive limit.
  const double B0 = code == 4 ? 0.0 : (L - epsD) * u - betaD;
  {
    // B0 is the hardening line extended to L: with betaD 20, u 1000, epsD -0.002 and L -0.0035 it
    // is -0.0015 * 1000 - 20 = -21.5.
    Xmasque_Law_Segment s = Constant_Or_Branch(L, L, B0, K, branch);
    s.e0 = L;
    b.Add(s);
  }
  // 2. Compressive plateau.
  if (L < epsD) {
    Xmasque_Law_Segment s = Blank_Segment;
    s.e0 = epsD;
    s.e1 = epsD;
    s.B = -betaD;
    if (code == 4 && v != 0.0) {
      // Falls linearly from -betaD at epsD to 0 at L; the test L < epsD keeps the divisor nonzero.
      s.A = betaD / (L - epsD);
      s.n = 1.0;
      s.kind = 1;
    } else if (code == 3 && v != 0.0) {
      s.e0 = 0.0;
      s.B = 0.0;
      s.A = -betaD;
      s.s = 1.0 / epsD;
      s.n = v;
      s.kind = 4;
    } else if (code == 3 || code == 4) {
      s.B = 0.0;
    } else if (u == 0.0) {
      if (betaD != 0.0) s.kind = 0;
    } else {
      s.A = u;
      s.n = 1.0;
      s.kind = 1;
    }
    b.Add(s);
  }
  // 3. Ascending compression branch.
  bool ascending = false;
  if (epsD < 0.0) {
    Xmasque_Law_Segment s = Blank_Segment;
    s.e0 = 0.0;
    s.e1 = 0.0;
    if (v != 0.0) {
      // Eta is strain / epsD, positive because both are negative. On the parabola, epsD -0.002 and
      // strain -0.001 give eta 0.5 and a stress of -0.75 * betaD.
      s.A = -betaD;
      s.s = 1.0 / epsD;
      s.n = v;
      s.kind = Shape_Kind(code, v);
      ascending = true;
    }
    b.Add(s);
  }
  // 4./5. Tension.
  double following = compression ? 0.0 : betaZ;
  if (epsZ > 0.0) {
    Xmasque_Law_Segment s = Blank_Segment;
    s.e0 = 0.0;
    s.e1 = epsZ;
    double end_strain = epsZ;
    Xmasque_Law_Segment extra = Blank_Segment;
    bool has_extra = false;
    if (compression && betaZ != 0.0) {
      s.s = 1.0 / epsZ;
      if (code == 9) {
        s.A = betaZ;
        s.n = 1.0;
        s.kind = 1;
        following = betaZ;
      } else if (code == 7 && ascending) {
        // The last segment is the ascending branch, which ends at strain 0. The power curve's
        // slope at 0 is n times the secant, so n = tangent / secant carries the compression
        // tangent through the origin: 30000 against 3 / 0.0002 = 15000 gives n = 2.
        const Xmasque_Law_Segment* up = b.Last();
        const double tangent = Segment_Tangent(*up, 0.0);
        const double secant = betaZ / epsZ;
        double n = secant != 0.0 ? tangent / secant : 0.0;
        if (n < 0.0) n = 0.0;
        s.A = betaZ;
        s.n = n;
        s.kind = 3;
        following = betaZ;
      } else if (code == 8) {
        const double m = p.jump_factor, q = p.jump_length;
        s.A = betaZ;
        s.n = 1.0;
        s.kind = 1;
        if (q <= 0.0) {
          s.c1 = (m - 1.0) * betaZ;
        } else {
          // Linear ramp to m * betaZ over the length q * epsZ: with betaZ 3, m 0.4, epsZ 0.0002
          // and q 0.5 the stress goes from 3 to 1.2 between 0.0002 and 0.0003.
          extra = Linear(epsZ, (1.0 + q) * epsZ, betaZ, (m - 1.0) * betaZ, 1.0 / (q * epsZ));
          has_extra = true;
          end_strain = (1.0 + q) * epsZ;
        }
        following = m * betaZ;
      } else {
        s.A = betaZ;
        s.n = 1.0;
        s.kind = 1;
        s.c1 = -betaZ;  // the law cracks
        following = 0.0;
      }
    } else if (!compression && v != 0.0) {
      s.A = betaZ;
      s.s = 1.0 / epsZ;
      s.n = v;
      s.kind = Shape_Kind(code, v);
    }
    const double c1 = s.c1;
    Xmasque_Law_Segment* added = b.Add(s);
    if (added) added->c1 = c1;
    if (has_extra) b.Add(extra);
    if (end_strain < U) b.Add(Constant_Or_Hardening(end_strain, U, following, u));
  } else if (epsZ < U) {
    if (compression) {
      Xmasque_Law_Segment s = Blank_Segment;
      s.e1 = U;
      if (u != 0.0) s = Linear(epsZ, U, 0.0, u, 1.0);
      b.Add(s);
    } else {
      b.Add(Constant_Or_Hardening(epsZ, U, betaZ, u));
    }
  }
  // 6. Beyond the tensile limit.
  if (!compression && U < Xmasque_Open_Strain) {
    Xmasque_Law_Segment s = Constant_Or_Branch(U, Xmasque_Open_Strain, (U - epsZ) * u + following, K, branch);
    s.e0 = U;
    b.Add(s);
  }
}

// Here epsD is a positive strain. The law is elastic up to et, follows a kind 6 curve to the
// plateau fp at ep and holds it to epsZ; beyond that code 5 keeps the plateau, while code 6 falls
// linearly to 0 at epsu. A negative exponent lowers the stresses on the compression side only.
void Build_Symmetric(Table_Builder& b, const Xmasque_Law_Params& p, double K, bool branch, int code) {
  const double E = p.steigung, v = p.exponent;
  const double betaD = p.betaD, betaZ = p.betaZ, epsD = p.epsD, epsZ = p.epsZ, epsu = p.epsu;
  const double et = E > 0.0 ? betaZ / E : 0.0;
  double fp, ep, k;
  if (betaD <= betaZ) {
    fp = betaZ;
    ep = et;
    k = 2.01;
  } else {
    fp = betaD;
    if (epsD <= et) {
      ep = et;
      k = 2.01;
    } else {
      ep = epsD;
      // This k makes the curve leave the elastic line with slope E: E 200000, et 0.0025, ep 0.005
      // and strengths 500 and 550 give k = 0.0025 * 200000 / 50 = 10.
      k = (epsD - et) * E / (betaD - betaZ);
      // k must stay above 2, since the curves divide by k - 2 and use the root of k * (k - 2).
      if (k < 2.01) k = 2.01;
    }
  }
  double ft = betaZ, fc = fp, Et = E;
  if (v < 0.0) {
    if (fp + v <= 0.0) {
      ft = fc = Et = 0.0;
    } else {
      ft = std::max(betaZ + v, 0.0);
      fc = fp + v;
      // Et is lowered along with ft, so the compression line still reaches -ft at -et.
      Et = et != 0.0 ? ft / et : 0.0;
    }
  }
  const bool finite = std::isfinite(epsu) && std::fabs(epsu) < Xmasque_Open_Strain;
  const double root = std::sqrt(k * (k - 2.0));
  // Beyond −epsu.
  if (finite) {
    Xmasque_Law_Segment s = Constant_Or_Branch(-epsu, -epsu, code == 5 ? -fc : 0.0, K, branch);
    s.e0 = -epsu;
    b.Add(s);
  }
  if (epsZ < epsu)
    b.Add(code == 5 ? Constant(-epsZ, -fc) : Linear(-epsu, -epsZ, 0.0, -fc, 1.0 / (epsu - epsZ)));
  if (ep < epsZ) b.Add(Constant(-ep, -fc));
  if (et < ep) {
    Xmasque_Law_Segment s = Blank_Segment;
    s.e0 = -ep;
    s.e1 = -et;
    s.B = -fc;
    s.A = (fc - ft) * (k - 1.0) / (k - 2.0);
    // Eta ends at root / (k - 1), which is below 1 and where the shape equals (k - 2) / (k - 1).
    // The factor in A cancels that ratio, so the stress at -et is -ft.
    s.s = root / ((ep - et) * (k - 1.0));
    s.n = k;
    s.kind = 6;
    b.Add(s);
  }
  if (et > 0.0) {
    b.Add(Linear(0.0, 0.0, 0.0, Et, 1.0));
    b.Add(Linear(0.0, et, 0.0, E, 1.0));
  }
  if (et < ep) {
    Xmasque_Law_Segment s = Blank_Segment;
    s.e0 = ep;
    s.e1 = ep;
    s.B = fp;
    s.A = (betaZ - fp) * (k - 1.0) / (k - 2.0);
    s.s = root / ((et - ep) * (k - 1.0));
    s.n = k;
    s.kind = 6;
    b.Add(s);
  }
  if (ep < epsZ) b.Add(Constant(epsZ, fp));
  if (epsZ < epsu) b.Add(code == 5 ? Constant(epsu, fp) : Linear(epsZ, epsu, fp, -fp, 1.0 / (epsu - epsZ)));
  if (finite) {
    Xmasque_Law_Segment s = Constant_Or_Branch(epsu, Xmasque_Open_Strain, code == 5 ? fp : 0.0, K, branch);
    s.e0 = epsu;
    b.Add(s);
  }
}

// Neighbours join only when they share the kind and the stress or slope, with no recorded jump
// between them; c2 is multiplied by the strain range R to compare it as a stress. The tolerance is
// relative to the strengths, so with both strengths 0 nothing joins.
int Merge(Table_Builder& b, const Xmasque_Law_Params& p, Xmasque_Law_Segment* out) {
  if (b.count == 0) return 0;
  const double tol = 1e-10 * (std::fabs(p.betaD) + std::fabs(p.betaZ));
  const double R = std::fabs(p.epsZ) + std::fabs(p.epsD);
  int kept = 0;
  out[0] = b.seg[0];
  for (int j = 1; j < b.count; ++j) {
    const Xmasque_Law_Segment& i = out[kept];
    const Xmasque_Law_Segment& n = b.seg[j];
    bool join = false;
    if (i.kind == n.kind && std::fabs(i.c1) + std::fabs(i.c2) * R < tol) {
      if (i.kind == 0)
        join = std::fabs(n.B - i.B) < tol;  // a constant joins only the same stress
      else if (i.kind == 1)
        join = std::fabs(n.A * n.s - i.A * i.s) * R < tol;
    }
    if (join)
      out[kept] = n;
    else
      out[++kept] = n;
  }
  return kept + 1;
}

}  // namespace

int Build_Xmasque_Law_Table(Xmasque_Law_Rec* law, const Xmasque_Options* options) {
  if (!law) return 0;
  const Xmasque_Options opt = options ? *options : Xmasque_Options{};
  const Xmasque_Law_Params& p = law->params;
  if (opt.flags & Xmasque_Option_No_Law_Planes)
    law->own_plane = Xmasque_Polar_Strain_Plane{};
  else
    law->own_plane = {p.plane_angle, p.epsV, p.plane_gradient, 0.0};

  const bool compression = Is_Xmasque_Compression_Law(law) != 0;
  const double L = -std::fabs(p.epsu);
  const double U = compression ? Xmasque_Open_Strain : std::fabs(p.epsu);
  double K = 0.0;
  bool branch = false;
  if ((opt.flags & Xmasque_Option_Tension_Branch) && opt.value > 0.0 &&
      !(compression && (opt.flags & Xmasque_Option_Branch_Not_Compression)) &&
      !(!compression && (opt.flags & Xmasque_Option_Branch_Not_Two_Sided))) {
    const double d = std::fabs(p.epsZ) + std::fabs(p.epsD);
    if (d != 0.0) {
      // The option's value times the law's mean slope: 0.01 with betaD 20, epsD -0.002 and zero
      // tension values gives 100.
      K = opt.value * (std::fabs(p.betaD) + std::fabs(p.betaZ)) / d;
      branch = true;
    }
  }
  const int code = (law->kind >> Xmasque_Law_Function_Shift) & 0xFF;

  Table_Builder b;
  // So large an exponent is treated as a rigid step: full compressive stress up to strain 0, full
  // tensile stress above it, with c1 holding the jump.
  if (p.exponent >= 10000.0) {
    Xmasque_Law_Segment* s = b.Add(Constant(0.0, p.betaD > 0.0 ? -p.betaD : 0.0));
    if (s) s->c1 = p.betaD + p.betaZ;
    b.Add(Constant(Xmasque_Open_Strain, p.betaZ > 0.0 ? p.betaZ : 0.0));
  } else if (code == 5 || code == 6) {
    Build_Symmetric(b, p, K, branch, code);
  } else {
    Build_General(b, p, compression, L, U, K, branch, code);
  }
  if (b.overflow) {
    // Only ten segments fit: a law that needs more carries no table.
    law->segment_count = 0;
    return 0;
  }
  law->segment_count = Merge(b, p, law->segments);
  return 1;
}

int Build_Xmasque_Law_Tables(Xmasque_Section_Rec* section) {
  if (!section) return 0;
  // Cleared first and set again below only for a law with a nonzero plane of its own, so the flag
  // follows the current laws.
  section->flags &= ~Xmasque_Law_Planes_Present;
  int ok = 1;
  const int n = Get_PtrArr_Count(section->laws);
  for (int i = 0; i < n; ++i) {
    auto* law = static_cast<Xmasque_Law_Rec*>(section->laws->items[i]);
    if (!law) continue;
    if (!Build_Xmasque_Law_Table(law, &section->options)) ok = 0;
    if (law->own_plane.e0 != 0.0 || law->own_plane.kappa != 0.0) section->flags |= Xmasque_Law_Planes_Present;
  }
  section->flags |= Xmasque_Tables_Valid;
  return ok;
}

int Restrict_Xmasque_Law_Tables(Xmasque_Section_Rec* section, int mode) {
  if (!section) return 0;
  // Rebuilding first restores segments that an earlier restriction blanked; mode 0 does no more
  // than this.
  Build_Xmasque_Law_Tables(section);
  const int n = Get_PtrArr_Count(section->laws);
  for (int i = 0; i < n; ++i) {
    auto* law = static_cast<Xmasque_Law_Rec*>(section->laws->items[i]);
    if (!law) continue;
    Xmasque_Law_Segment* seg = law->segments;
    if (mode == 1) {
      for (int k = 0; k < law->segment_count && seg[k].e1 <= 0.0; ++k) {
        const double e1 = seg[k].e1;
        // Only e1 survives, so the lookup still stops at this segment and yields zero stress
        // instead of running on to the next one.
        seg[k] = Blank_Segment;
        seg[k].e1 = e1;
      }
    } else if (mode == 2) {
      for (int k = law->segment_count - 1; k >= 0 && seg[k].e1 > 0.0; --k) {
        const double e1 = seg[k].e1;
        seg[k] = Blank_Segment;
        seg[k].e1 = e1;
      }
    }
  }
  section->flags |= Xmasque_Tables_Valid;
  return 1;
}
