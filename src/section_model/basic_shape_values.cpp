#include "section_model/basic_shape_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

double Calc_Rectangle_Torsion(double* I_T, double b, double t) {
  if (I_T) *I_T = 0.0;
  if (!(b > 0.0) || !(t > 0.0)) return 0.0;
  if (t > b) std::swap(b, t);
  const double x = std::numbers::pi / 2.0 * b / t;
  double S1 = 0.0, S2 = 0.0;
  for (int n = 1; n <= 29; n += 2) {
    const double a1 = std::tanh(n * x) / std::pow(n, 5);
    const double a2 = 1.0 / (double(n) * n * std::cosh(n * x));
    S1 += a1;
    S2 += a2;
    if (std::fabs(a1) < 1e-5 && std::fabs(a2) < 1e-5) break;
  }
  const double IT = b * t * t * t / 3.0 * (1.0 - 0.6274106194662502 * (t / b) * S1);
  if (I_T) *I_T = IT;
  return IT / (t * (1.0 - 0.8105694691387022 * S2));
}

int Calc_Basic_Shape_Values(int kind, const float* a, double* u, int n) {
  double v[Basic_Shape_Value_Count] = {};
  auto A_ = [&](int i) { return a ? static_cast<double>(a[i]) : 0.0; };
  auto Div = [](double x, double y) { return y != 0.0 ? x / y : 0.0; };
  switch (kind) {
    case 1: {
      const double b = A_(0), h = A_(1), A = b * h;
      const double Iy = b * h * h * h / 12.0, Iz = h * b * b * b / 12.0;
      double IT;
      v[1] = Calc_Rectangle_Torsion(&IT, b, h);
      v[0] = A; v[8] = Iy; v[9] = Iz; v[10] = IT;
      v[6] = v[7] = 2.0 * A / 3.0;
      v[11] = 0.0; v[12] = h / 2.0;
      v[13] = -b / 2.0; v[14] = b / 2.0; v[15] = 0.0; v[16] = h;
      v[2] = Div(Iy, h / 2.0); v[3] = -v[2];
      v[4] = Div(Iz, b / 2.0); v[5] = -v[4];
      break;
    }
    case 4: {
      const double R = A_(0) / 2.0, r = A_(1) / 2.0;
      const double I = std::numbers::pi / 4.0 * (R * R * R * R - r * r * r * r);
      const double A = std::numbers::pi * (R * R - r * r);
      v[0] = A; v[8] = v[9] = I; v[10] = 2.0 * I; v[1] = Div(2.0 * I, R);
      v[6] = v[7] = A_(1) > 0.0 ? A / 2.0 : 0.75 * A;
      v[11] = 0.0; v[12] = R;
      v[13] = -R; v[14] = R; v[15] = 0.0; v[16] = A_(0);
      v[2] = Div(I, R); v[3] = -v[2]; v[4] = v[2]; v[5] = -v[2];
      break;
    }
    case 2: {
      const double E = A_(3) + A_(1), w = std::max(A_(0), A_(2));
      const double Af = A_(0) * A_(3), As = A_(2) * A_(1), A = Af + As;
      const double zs = Div(Af * A_(3) / 2.0 + As * (A_(3) + A_(1) / 2.0), A);
      const double Iy = Af * (A_(3) * A_(3) / 12.0 + std::pow(zs - A_(3) / 2.0, 2)) +
                        As * (A_(1) * A_(1) / 12.0 + std::pow(zs - A_(3) - A_(1) / 2.0, 2));
      const double Iz = (A_(1) * std::pow(A_(2), 3) + A_(3) * std::pow(A_(0), 3)) / 12.0;
      double IT;
      v[1] = Calc_Rectangle_Torsion(&IT, E, A_(0));
      v[0] = A; v[8] = Iy; v[9] = Iz; v[10] = IT;
      v[2] = Div(Iy, E - zs); v[3] = -Div(Iy, zs);
      v[4] = Div(Iz, w / 2.0); v[5] = -v[4];
      const double S = E - zs;
      v[6] = Div(2.0 * Iy, S * S); v[7] = 2.0 * A / 3.0;
      v[11] = 0.0; v[12] = zs;
      v[13] = -w / 2.0; v[14] = w / 2.0; v[15] = 0.0; v[16] = E;
      break;
    }
    case 3: {
      const double E = A_(4) + A_(2) + A_(0), w = std::max({A_(1), A_(3), A_(5)});
      const double A1 = A_(0) * A_(1), A2 = A_(2) * A_(3), A3 = A_(4) * A_(5), A = A1 + A2 + A3;
      const double z3 = A_(4) / 2.0, z2 = A_(4) + A_(2) / 2.0, z1 = A_(4) + A_(2) + A_(0) / 2.0;
      const double zs = Div(A3 * z3 + A2 * z2 + A1 * z1, A);
      const double Iy = A3 * (A_(4) * A_(4) / 12.0 + std::pow(zs - z3, 2)) +
                        A2 * (A_(2) * A_(2) / 12.0 + std::pow(zs - z2, 2)) +
                        A1 * (A_(0) * A_(0) / 12.0 + std::pow(zs - z1, 2));
      const double Iz = (A_(0) * std::pow(A_(1), 3) + A_(2) * std::pow(A_(3), 3) + A_(4) * std::pow(A_(5), 3)) / 12.0;
      double IT;
      v[1] = Calc_Rectangle_Torsion(&IT, A_(3), E);
      v[0] = A; v[8] = Iy; v[9] = Iz; v[10] = IT;
      v[2] = Div(Iy, zs); v[3] = Div(Iy, zs - E);
      v[4] = Div(Iz, w / 2.0); v[5] = -v[4];
      const double S = zs - A_(4);
      v[6] = Div(2.0 * Iy, S * S + Div(A3, A2) * A_(2) * (2.0 * S + A_(4)));
      v[7] = 2.0 * A / 3.0;
      v[11] = 0.0; v[12] = zs;
      v[13] = -w / 2.0; v[14] = w / 2.0; v[15] = 0.0; v[16] = E;
      break;
    }
    case 99: {
      const double A = 1e4 * A_(0), Iy = 1e8 * A_(1), Iz = 1e8 * A_(2);
      const double w = 100.0 * A_(4), E = 100.0 * A_(5);
      v[0] = A; v[8] = Iy; v[9] = Iz; v[10] = 1e8 * A_(3); v[1] = 0.0;
      v[6] = v[7] = 2.0 * A / 3.0;
      v[11] = 0.0; v[12] = E / 2.0;
      v[13] = -w / 2.0; v[14] = w / 2.0; v[15] = 0.0; v[16] = E;
      const double zp = A_(9) != 0.0 ? std::fabs(100.0 * A_(1) / A_(9)) : E / 2.0;
      const double zm = A_(10) != 0.0 ? -std::fabs(100.0 * A_(1) / A_(10)) : -E / 2.0;
      const double yp = A_(11) != 0.0 ? std::fabs(100.0 * A_(2) / A_(11)) : w / 2.0;
      const double ym = A_(12) != 0.0 ? -std::fabs(100.0 * A_(2) / A_(12)) : -w / 2.0;
      v[2] = Div(Iy, zp); v[3] = Div(Iy, zm); v[4] = Div(Iz, yp); v[5] = Div(Iz, ym);
      break;
    }
    default:
      v[0] = 1e4 * A_(0);
      v[1] = 0.0;
      v[2] = 1e6 * A_(3);
      v[3] = 1e6 * A_(2);
      break;
  }
  if (u) {
    for (int i = 0; i < n; ++i) u[i] = i < Basic_Shape_Value_Count ? v[i] : 0.0;
  }
  return 0;
}

namespace {

struct Plate_Rect { double w, h, y, z; };

double Torsion_Junction(int type, double tw, double tf) {
  const double tmin = std::min(tw, tf), tmax = std::max(tw, tf);
  const bool middle = type == 1 || type == 2 || type == 13;
  const double a = tmax != 0.0 ? (middle ? 0.145 : 0.076) * tmin / tmax : 0.0;
  double D;
  if (middle) {
    if (tf == 0.0) return 0.0;
    D = (tf * tf + tw * tw / 4.0) / tf;
  } else {
    D = 2.0 * (tf + tw - std::sqrt(std::fmax(0.0, 2.0 * tf * tw)));
  }
  return a * D * D * D * D;
}

}  // namespace

int Calc_Parametric_Profile_Values(int type, const float* values, int request, Parametric_Profile_Values_Rec* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  if (!values) return 0;
  const bool open = type == 1 || type == 2 || type == 3 || type == 5 || type == 6;
  if (!open && type != 4 && type != 7 && type != 13) return 0;
  auto V = [&](int i) { return static_cast<double>(values[i]); };
  const double h = V(0), b = V(1), tw = V(2), tf = V(3);
  double* w = out->w;
  auto Div = [](double x, double y) { return y != 0.0 ? x / y : 0.0; };
  if (request & Parametric_Values_Section) {
    if (open || type == 13) {
      std::vector<Plate_Rect> r;
      std::vector<std::pair<double, double>> corners;
      double width = b, height = h;
      switch (type) {
        case 1:
          r = {{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}};
          break;
        case 2:
          r = {{b, tf, 0, -(h - tf) / 2}, {tw, h - tf, 0, tf / 2}};
          break;
        case 3:
          r = {{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, (b - tw) / 2, 0}};
          break;
        case 5:
          r = {{tw, h, (b - tw) / 2, 0}, {b - tw, tf, -tw / 2, (h - tf) / 2}};
          corners = {{b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, h / 2 - tf}, {b / 2 - tw, h / 2 - tf}, {b / 2 - tw, -h / 2}};
          break;
        case 6: {
          const double Vo = (b - tw) / 4;
          r = {{tw, h - 2 * tf, 0, 0}, {(b + tw) / 2, tf, Vo, -(h - tf) / 2}, {(b + tw) / 2, tf, -Vo, (h - tf) / 2}};
          corners = {{b / 2, -h / 2}, {b / 2, tf - h / 2}, {tw / 2, tf - h / 2}, {tw / 2, h / 2},
                     {-b / 2, h / 2}, {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2}};
          break;
        }
        case 13: {
          const double H = V(0), to = V(1), tu = V(2), t = V(3), bo = V(4), bu = V(5);
          r = {{bo, to, 0, -(H - to) / 2}, {t, H - to - tu, 0, (to - tu) / 2}, {bu, tu, 0, (H - tu) / 2}};
          width = std::max(bo, bu);
          height = H;
          break;
        }
      }
      double A = 0, Sy = 0, Sz = 0;
      for (const auto& p : r) { const double a = p.w * p.h; A += a; Sy += a * p.y; Sz += a * p.z; }
      const double ys = Div(Sy, A), zs = Div(Sz, A);
      double Iy = 0, Iz = 0, Iyz = 0;
      for (const auto& p : r) {
        const double a = p.w * p.h;
        Iy += p.w * p.h * p.h * p.h / 12.0 + a * p.z * p.z;
        Iz += p.h * p.w * p.w * p.w / 12.0 + a * p.y * p.y;
        Iyz += a * p.y * p.z;
      }
      Iy -= A * zs * zs;
      Iz -= A * ys * ys;
      Iyz -= A * ys * zs;
      double alpha = 0.0, I1 = Iy, I2 = Iz;
      double y0 = -width / 2 - ys, y1 = width / 2 - ys, z0 = -height / 2 - zs, z1 = height / 2 - zs;
      if ((type == 5 || type == 6) && std::fabs(Iyz) > 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        alpha = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
        const double R = 0.5 * std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
        I1 = (Iy + Iz) / 2 + R;
        I2 = (Iy + Iz) / 2 - R;
        if (alpha > std::numbers::pi / 4) { alpha -= std::numbers::pi / 2; std::swap(I1, I2); }
        else if (alpha < -std::numbers::pi / 4) { alpha += std::numbers::pi / 2; std::swap(I1, I2); }
        const double c = std::cos(alpha), s = std::sin(alpha);
        bool first = true;
        for (const auto& [cy, cz] : corners) {
          const double yp = (cy - ys) * c + (cz - zs) * s, zp = (cz - zs) * c - (cy - ys) * s;
          if (first) { y0 = y1 = yp; z0 = z1 = zp; first = false; }
          y0 = std::min(y0, yp); y1 = std::max(y1, yp); z0 = std::min(z0, zp); z1 = std::max(z1, zp);
        }
      }
      w[1] = width; w[2] = height; w[3] = A; w[4] = ys; w[5] = zs; w[7] = alpha; w[8] = I1; w[9] = I2;
      w[10] = Div(I1, z1); w[11] = Div(I1, z0); w[12] = Div(I2, y1); w[13] = Div(I2, y0);
    } else if (type == 4) {
      const double s = tw, t = tf;
      const double A = b * h - (b - 2 * s) * (h - 2 * t);
      const double I1 = (b * h * h * h - (b - 2 * s) * std::pow(h - 2 * t, 3)) / 12.0;
      const double I2 = (h * b * b * b - (h - 2 * t) * std::pow(b - 2 * s, 3)) / 12.0;
      w[1] = b; w[2] = h; w[3] = A; w[8] = I1; w[9] = I2;
      w[10] = Div(I1, h / 2); w[11] = -w[10]; w[12] = Div(I2, b / 2); w[13] = -w[12];
    } else {
      const double D = h, t = tw, d = D - 2 * t;
      const double A = std::numbers::pi * (D * D - d * d) / 4.0;
      const double I = A * (D * D + d * d) / 16.0;
      w[1] = w[2] = D; w[3] = A; w[8] = w[9] = I;
      w[10] = Div(2 * I, D); w[11] = -w[10]; w[12] = w[10]; w[13] = -w[10];
    }
    out->flags |= Parametric_Values_Section;
  }
  if (request & Parametric_Values_Torsion) {
    double IT = 0.0;
    switch (type) {
      case 1: IT = (2 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3 + 2 * Torsion_Junction(type, tw, tf); break;
      case 2: IT = (tw * tw * tw * (h - tf - 0.315 * tw) + tf * tf * tf * (b - 0.63 * tf)) / 3 + Torsion_Junction(type, tw, tf); break;
      case 3: IT = (2 * (b - 0.315 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3 + 2 * Torsion_Junction(type, tw, tf); break;
      case 5: IT = (tw * tw * tw * (h - tf - 0.315 * tw) + tf * tf * tf * (b - 0.315 * tf)) / 3 + Torsion_Junction(type, tw, tf); break;
      case 6: IT = (2 * ((tw + b) / 2 - 0.315 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3 + 2 * Torsion_Junction(type, tw, tf); break;
      case 4: {
        const double s = tw, t = tf, den = s * (b - s) + t * (h - t);
        IT = Div(2 * s * t * (b - s) * (b - s) * (h - t) * (h - t), den);
        break;
      }
      case 7: {
        const double D = h, d = D - 2 * tw;
        IT = std::numbers::pi / 2 * (std::pow(D / 2, 4) - std::pow(d / 2, 4));
        break;
      }
      case 13: {
        const double H = V(0), to = V(1), tu = V(2), t = V(3), bo = V(4), bu = V(5);
        IT = ((bu - 0.63 * tu) * tu * tu * tu + (bo - 0.63 * to) * to * to * to + (H - tu - to) * t * t * t) / 3 +
             Torsion_Junction(1, t, to) + Torsion_Junction(1, t, tu);
        break;
      }
    }
    w[6] = IT;
    out->flags |= Parametric_Values_Torsion;
  }
  return 1;
}
