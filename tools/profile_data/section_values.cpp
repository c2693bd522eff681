#include "section_values.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr int Segments_Per_Quarter = 256;

struct Integrals {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;  // ∫dA, ∫y, ∫z, ∫y², ∫z², ∫yz
};

Integrals Integrate(const Section_Outline& o) {
  Integrals s;
  const std::size_t n = o.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Section_Point& p = o[i];
    const Section_Point& q = o[(i + 1) % n];
    const double c = p.y * q.z - q.y * p.z;
    s.A += c / 2;
    s.Sy += (p.y + q.y) * c / 6;
    s.Sz += (p.z + q.z) * c / 6;
    s.Iyy += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12;
    s.Izz += (p.z * p.z + p.z * q.z + q.z * q.z) * c / 12;
    s.Iyz += (p.y * q.z + 2 * p.y * p.z + 2 * q.y * q.z + q.y * p.z) * c / 24;
  }
  return s;
}

Integrals Integrate_All(const std::vector<Section_Outline>& outlines) {
  Integrals t;
  for (const Section_Outline& o : outlines) {
    const Integrals s = Integrate(o);
    t.A += s.A;
    t.Sy += s.Sy;
    t.Sz += s.Sz;
    t.Iyy += s.Iyy;
    t.Izz += s.Izz;
    t.Iyz += s.Iyz;
  }
  return t;
}

// The part of an outline where the coordinate (z when vertical, else y) times sign is at
// least sign·cut.
Section_Outline Clip(const Section_Outline& o, bool vertical, double cut, double sign) {
  Section_Outline out;
  const std::size_t n = o.size();
  const auto value = [&](const Section_Point& p) { return sign * ((vertical ? p.z : p.y) - cut); };
  for (std::size_t i = 0; i < n; ++i) {
    const Section_Point& p = o[i];
    const Section_Point& q = o[(i + 1) % n];
    const double vp = value(p), vq = value(q);
    if (vp >= 0) out.push_back(p);
    if ((vp >= 0) != (vq >= 0)) {
      const double f = vp / (vp - vq);
      out.push_back({p.y + f * (q.y - p.y), p.z + f * (q.z - p.z)});
    }
  }
  return out;
}

// Area and first moment about the cut of the section's part on one side of it.
void Side_Values(const std::vector<Section_Outline>& outlines, bool vertical, double cut, double sign, double& area,
                 double& moment) {
  area = moment = 0;
  for (const Section_Outline& o : outlines) {
    const Section_Outline c = Clip(o, vertical, cut, sign);
    if (c.size() < 3) continue;
    const Integrals s = Integrate(c);
    area += s.A;
    moment += (vertical ? s.Sz : s.Sy) - cut * s.A;
  }
}

double Plastic_Modulus(const std::vector<Section_Outline>& outlines, bool vertical, double low, double high,
                       double area) {
  for (int i = 0; i < 200 && high - low > 1e-10; ++i) {
    const double mid = (low + high) / 2;
    double a, m;
    Side_Values(outlines, vertical, mid, 1.0, a, m);
    if (a > area / 2)
      low = mid;
    else
      high = mid;
  }
  const double cut = (low + high) / 2;
  double a1, m1, a2, m2;
  Side_Values(outlines, vertical, cut, 1.0, a1, m1);
  Side_Values(outlines, vertical, cut, -1.0, a2, m2);
  return std::fabs(m1) + std::fabs(m2);
}

}  // namespace

Section_Outline Round_Corners(const std::vector<Section_Corner>& corners) {
  Section_Outline out;
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Section_Corner& v = corners[i];
    if (v.radius <= 0) {
      out.push_back({v.y, v.z});
      continue;
    }
    const Section_Corner& p = corners[(i + n - 1) % n];
    const Section_Corner& q = corners[(i + 1) % n];
    double u1y = p.y - v.y, u1z = p.z - v.z, u2y = q.y - v.y, u2z = q.z - v.z;
    const double l1 = std::hypot(u1y, u1z), l2 = std::hypot(u2y, u2z);
    u1y /= l1, u1z /= l1, u2y /= l2, u2z /= l2;
    const double angle = std::acos(std::clamp(u1y * u2y + u1z * u2z, -1.0, 1.0));  // inner angle of the wedge
    const double half = angle / 2;
    const double tangent = v.radius / std::tan(half);
    double by = u1y + u2y, bz = u1z + u2z;
    const double bl = std::hypot(by, bz);
    by /= bl, bz /= bl;
    const double cy = v.y + by * v.radius / std::sin(half), cz = v.z + bz * v.radius / std::sin(half);
    const double t1y = v.y + u1y * tangent, t1z = v.z + u1z * tangent;
    const double t2y = v.y + u2y * tangent, t2z = v.z + u2z * tangent;
    const double a1 = std::atan2(t1z - cz, t1y - cy);
    double sweep = std::atan2(t2z - cz, t2y - cy) - a1;
    while (sweep > Pi) sweep -= 2 * Pi;
    while (sweep < -Pi) sweep += 2 * Pi;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (Pi / 2) * Segments_Per_Quarter)));
    for (int k = 0; k <= steps; ++k) {
      const double a = a1 + sweep * k / steps;
      out.push_back({cy + v.radius * std::cos(a), cz + v.radius * std::sin(a)});
    }
  }
  return out;
}

Section_Values Calc_Outline_Section_Values(const std::vector<Section_Outline>& outlines) {
  Section_Values v;
  const Integrals s = Integrate_All(outlines);
  if (s.A <= 0) return v;
  v.A = s.A;
  v.y_c = s.Sy / s.A;
  v.z_c = s.Sz / s.A;
  v.I_y = s.Izz - s.A * v.z_c * v.z_c;
  v.I_z = s.Iyy - s.A * v.y_c * v.y_c;
  v.I_yz = s.Iyz - s.A * v.y_c * v.z_c;

  // Principal axes: the second moment about an axis at angle θ from y is
  // I_y cos²θ + I_z sin²θ − 2 I_yz sinθ cosθ; its extremes lie at tan 2θ = 2 I_yz / (I_z − I_y).
  const auto moment_about = [&](double t) {
    return v.I_y * std::cos(t) * std::cos(t) + v.I_z * std::sin(t) * std::sin(t) - 2 * v.I_yz * std::sin(t) * std::cos(t);
  };
  // The outline's chords leave rounding noise of about 1e-10 of the moments: a product moment
  // (or a difference I_y − I_z) below 1e-7 of their sum is none. A doubly symmetric section
  // keeps its own axes, and one with I_y = I_z (a square) is not turned either.
  const double noise = 1e-7 * (v.I_y + v.I_z);
  const bool symmetric = std::fabs(v.I_yz) < noise;
  double theta = symmetric ? 0.0 : 0.5 * std::atan2(2 * v.I_yz, v.I_z - v.I_y);
  if (!(symmetric && std::fabs(v.I_z - v.I_y) < noise) && moment_about(theta) < moment_about(theta + Pi / 2))
    theta += Pi / 2;
  while (theta > Pi / 2) theta -= Pi;
  while (theta <= -Pi / 2) theta += Pi;
  v.alpha = theta;
  v.I_1 = moment_about(theta);
  v.I_2 = moment_about(theta + Pi / 2);

  // Extreme fibres in the principal frame: eta across the major axis, zeta across the minor.
  double eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0, y_min = 1e300, y_max = -1e300, z_min = 1e300,
         z_max = -1e300;
  const double c = std::cos(theta), sn = std::sin(theta);
  for (const Section_Outline& o : outlines)
    for (const Section_Point& p : o) {
      const double dy = p.y - v.y_c, dz = p.z - v.z_c;
      const double eta = -dy * sn + dz * c, zeta = dy * c + dz * sn;
      eta_min = std::min(eta_min, eta), eta_max = std::max(eta_max, eta);
      zeta_min = std::min(zeta_min, zeta), zeta_max = std::max(zeta_max, zeta);
      y_min = std::min(y_min, p.y), y_max = std::max(y_max, p.y);
      z_min = std::min(z_min, p.z), z_max = std::max(z_max, p.z);
    }
  if (eta_max > 0) v.W_1_top = v.I_1 / eta_max;
  if (eta_min < 0) v.W_1_bottom = v.I_1 / -eta_min;
  if (zeta_min < 0) v.W_2_left = v.I_2 / -zeta_min;
  if (zeta_max > 0) v.W_2_right = v.I_2 / zeta_max;

  v.W_pl_y = Plastic_Modulus(outlines, true, z_min, z_max, v.A);
  v.W_pl_z = Plastic_Modulus(outlines, false, y_min, y_max, v.A);
  return v;
}
