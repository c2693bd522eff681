#include "section_model/section_stresses.h"

#include <cmath>
#include <cstring>

#include "section_model/dwqb_model.h"

Section_Stress_Point_Table_Rec Section_Stress_Point_Table;
Section_Part_Table_Rec Section_Part_Table;
int Section_Force_Mode = 0;

void Clear_Section_Stress_Points() {
  Section_Force_Mode = 0;
  std::memset(&Section_Stress_Point_Table, 0, sizeof Section_Stress_Point_Table);
  std::memset(&Section_Part_Table, 0, sizeof Section_Part_Table);
  Section_Stress_Point_Table.cos_a = 1.0;
}

namespace {

double Recip(double v) { return v != 0.0 ? 1.0 / v : v; }

}  // namespace

int Make_DWQB_Stress_Points() {
  DWQB_Model_Rec& m = DWQB_Model;
  Section_Stress_Point_Table_Rec& T = Section_Stress_Point_Table;
  const DWQB_Compact_Section_Rec& c = m.compact;
  const double al = DWQB_Value(SV_ALPHA), ca = std::cos(al), sa = std::sin(al);
  const double ys = DWQB_Value(SV_YS), zs = DWQB_Value(SV_ZS);
  T.alpha = al;
  T.cos_a = ca;
  T.sin_a = sa;
  T.y_s = ys;
  T.z_s = zs;
  T.y_M = DWQB_Value(SV_YM);
  T.z_M = DWQB_Value(SV_ZM);
  const int n = c.n_lines < 0 ? 0 : (c.n_lines > SECTION_MAX_LINES ? SECTION_MAX_LINES : c.n_lines);
  T.n_lines = n;
  T.n_stations = 11 * n;
  T.n_points = 33 * n;
  const double rA = Recip(DWQB_Value(SV_A)), rI1 = Recip(DWQB_Value(SV_I1)), rI2 = Recip(DWQB_Value(SV_I2));
  const double rIT = Recip(DWQB_Value(SV_IT));
  const double Iw = DWQB_Value(SV_IW), rIw = std::fabs(Iw) <= 1e-10 ? 0.0 : 1.0 / Iw;
  const bool outline = m.root && m.results_valid;
  for (int i = 0; i < n; ++i) {
    DWQB_Line_Rec* l = Find_DWQB_Line(c.line_number[i]);
    if (!l) return 10;
    const bool alone = l->result && l->result->kind == DWQB_KIND_LINE_ALONE;
    const int ia = c.line_start[i], ie = c.line_end[i];
    const double ya = ia >= 0 ? c.node_y[ia] : 0.0, za = ia >= 0 ? c.node_z[ia] : 0.0;
    const double ye = ie >= 0 ? c.node_y[ie] : 0.0, ze = ie >= 0 ? c.node_z[ie] : 0.0;
    const double dy = ye - ya, dz = ze - za, L = std::hypot(dy, dz);
    const double tc = c.line_t[i];
    double qT = 0.0, wa = l->omega_a, we = l->omega_e;
    if (outline && l->result) {
      qT = l->result->acc_t[0];
      double f[5];
      Calc_DWQB_Line_Warping_Factors(l, f, 0, -1.0, 0, 0, 1);
      wa = f[0] * Iw;
      Calc_DWQB_Line_Warping_Factors(l, f, 0, 1.0, 0, 0, 1);
      we = f[0] * Iw;
    } else {
      qT = l->q_T;
    }
    T.line_qT[i] = qT;
    T.line_omega_a[i] = wa;
    T.line_omega_e[i] = we;
    for (int k = 0; k < 11; ++k) {
      const double xi = -1.0 + 0.2 * k;
      double* st = T.station_q[11 * i + k];
      double pts[3][2];
      double t;
      double omega;
      if (!outline) {
        st[0] = -l->qy[k];
        st[1] = -l->qz[k];
        st[2] = -l->qw[k];
        const double ay = ya + 0.1 * k * dy, az = za + 0.1 * k * dz;
        const double oy = L > 0.0 ? -dz / L * tc / 2.0 : 0.0, oz = L > 0.0 ? dy / L * tc / 2.0 : 0.0;
        pts[0][0] = ay; pts[0][1] = az;
        pts[1][0] = ay + oy; pts[1][1] = az + oz;
        pts[2][0] = ay - oy; pts[2][1] = az - oz;
        t = tc;
        omega = l->omega_a + 0.1 * k * (l->omega_e - l->omega_a);
      } else {
        double o[5];
        Calc_DWQB_Line_Shear_Factors(l, o, 1, xi, 0.0, 0);
        st[0] = o[0];
        st[1] = o[1];
        double w[5];
        Calc_DWQB_Line_Warping_Factors(l, w, 0, xi, 0, 0, 0);
        st[2] = w[3];
        Eval_DWQB_Geometry_Centre_Point(&l->geo, xi, &pts[0][0], &pts[0][1]);
        Eval_DWQB_Line_Outline_Point(l, xi, 1.0, &pts[1][0], &pts[1][1]);
        Eval_DWQB_Line_Outline_Point(l, xi, -1.0, &pts[2][0], &pts[2][1]);
        t = DWQB_Line_Thickness(l, xi);
        Calc_DWQB_Line_Warping_Factors(l, w, 0, xi, 0, 0, 1);
        omega = w[0] * Iw;
      }
      const double rt = Recip(t);
      // Outline mode gives the flows in the principal axes already.
      const double v1 = outline ? st[0] : ca * st[0] + sa * st[1];
      const double v2 = outline ? st[1] : -sa * st[0] + ca * st[1];
      for (int p = 0; p < 3; ++p) {
        Section_Stress_Point_Rec& P = T.point[33 * i + 3 * k + p];
        std::memset(&P, 0, sizeof P);
        P.y = pts[p][0];
        P.z = pts[p][1];
        P.omega = omega;
        P.t = t;
        if (!alone) {
          if (outline) {
            Calc_DWQB_Normal_Stress_Factors(P.y, P.z, 1, 0.0, 0.0, 1, 0.0, &P.f_N, &P.f_My, &P.f_Mz);
          } else {
            const double eta = (P.y - ys) * ca + (P.z - zs) * sa, zeta = (P.z - zs) * ca - (P.y - ys) * sa;
            P.f_N = rA;
            P.f_My = zeta * rI1;
            P.f_Mz = -eta * rI2;
          }
        }
        P.f_B = omega * rIw;
        P.f_Vy = rt * v1;
        P.f_Vz = rt * v2;
        const double open = t * rIT;
        P.f_T = qT * rt + (p == 1 ? -open : (p == 2 ? open : 0.0));
        P.f_Tw = rt * st[2];
      }
    }
  }
  return 0;
}

int Fill_DWQB_Classification_Parts() {
  DWQB_Model_Rec& m = DWQB_Model;
  const DWQB_Compact_Section_Rec& c = m.compact;
  Section_Part_Table_Rec& P = Section_Part_Table;
  if (c.n_lines <= 0) return 0;
  if (!m.line_head) return 11;
  const int n = c.n_lines > SECTION_MAX_LINES ? SECTION_MAX_LINES : c.n_lines;
  P.part[0].kind = -2;
  P.part[0].c_t = 0.0;
  for (int i = 0; i < n; ++i) {
    DWQB_Line_Rec* l = Find_DWQB_Line(c.line_number[i]);
    if (!l) return 11;
    Section_Part_Rec& r = P.part[i];
    std::memset(&r, 0, sizeof r);
    int kind;
    switch (l->support_kind) {
      case 2: kind = 0; break;
      case 3: kind = 2; break;
      case 1: kind = 1; break;
      default: kind = -2; break;
    }
    r.kind = kind;
    P.n_parts = i + 1;
    if (kind == -2) continue;
    r.c_t = l->chain_t != 0.0 ? std::fabs(l->chain_c / l->chain_t) : 0.0;
    r.start_point = 33 * l->chain_first + (l->chain_end_a ? 30 : 0);
    r.end_point = 33 * l->chain_last + (l->chain_end_e ? 30 : 0);
    r.share_l = l->chain_red_a;
    r.share_m = l->chain_red_e;
  }
  return 0;
}

int Transform_Section_Forces(double* f, double theta, int mode) {
  if (!f) return 0;
  // f: N, V_y, V_z, T, M_y, M_z, T_ω, B
  auto turn = [&](int a, int b) {
    const double c = std::cos(theta), s = std::sin(theta), x = f[a], y = f[b];
    f[a] = x * c + y * s;
    f[b] = y * c - x * s;
  };
  auto resultant_shear = [&]() {
    f[2] = std::hypot(f[1], f[2]);
    f[1] = 0.0;
    f[3] = std::fabs(f[3]);
  };
  switch (mode) {
    case 1: case 3: case 4: break;
    case 2: turn(4, 5); turn(1, 2); break;
    case 5: resultant_shear(); break;
    case 6: resultant_shear(); turn(4, 5); break;
    case 7: resultant_shear(); f[4] = std::hypot(f[4], f[5]); f[5] = 0.0; break;
    default: for (int i = 0; i < 8; ++i) f[i] = 0.0; break;
  }
  return 1;
}

int Calc_Section_Stresses_For_Forces(double N, double Vy, double Vz, double T, double My, double Mz,
                                     double Tw, double B) {
  Section_Stress_Point_Table_Rec& S = Section_Stress_Point_Table;
  for (int i = 0; i < 3; ++i) {
    S.min[i] = S.max[i] = S.gov[i] = 0.0;
    S.i_min[i] = S.i_max[i] = S.i_gov[i] = 0;
  }
  const int n = S.n_points < 0 ? 0 : (S.n_points > SECTION_MAX_POINTS ? SECTION_MAX_POINTS : S.n_points);
  if (n == 0) return 0;
  double f[8] = {N, Vy, Vz, T, My, Mz, Tw, B};
  const int mode = Section_Force_Mode;
  if (mode == 2 || mode == 6) {
    const double c = S.cos_a, s = S.sin_a;
    if (mode == 6) { f[2] = std::hypot(f[1], f[2]); f[1] = 0.0; f[3] = std::fabs(f[3]); }
    const double my = f[4], mz = f[5], vy = f[1], vz = f[2];
    f[4] = my * c + mz * s;
    f[5] = mz * c - my * s;
    if (mode == 2) {
      f[1] = vy * c + vz * s;
      f[2] = vz * c - vy * s;
    }
  } else if (mode == 4) {
    const double al = S.alpha;
    if (std::fabs(al) > 0.001) {
      const double Iy = DWQB_Value(SV_IY);
      const double K = Iy != 0.0 ? -DWQB_Value(SV_IYZ) / Iy : 0.0;
      const double c = std::cos(al), s = std::sin(al);
      const double my = f[4], vz = f[2];
      f[4] = my * (c + K * s);
      f[5] = my * (K * c - s);
      f[2] = vz * (c + K * s);
      f[1] = vz * (s - K * c);
    }
  } else if (mode != 1 && mode != 3) {
    Transform_Section_Forces(f, 0.0, mode);
  }
  for (int i = 0; i < n; ++i) {
    Section_Stress_Point_Rec& P = S.point[i];
    P.sigma = f[0] * P.f_N + f[4] * P.f_My + f[5] * P.f_Mz + f[7] * P.f_B;
    P.tau = f[1] * P.f_Vy + f[2] * P.f_Vz + f[3] * P.f_T + f[6] * P.f_Tw;
    P.sigma_v = std::sqrt(P.sigma * P.sigma + 3.0 * P.tau * P.tau);
    const double v[3] = {P.sigma, P.tau, P.sigma_v};
    for (int k = 0; k < 3; ++k) {
      if (i == 0) { S.min[k] = S.max[k] = v[k]; S.i_min[k] = S.i_max[k] = 0; continue; }
      if (v[k] < S.min[k]) { S.min[k] = v[k]; S.i_min[k] = i; }
      else if (v[k] > S.max[k]) { S.max[k] = v[k]; S.i_max[k] = i; }
    }
  }
  for (int k = 0; k < 3; ++k) {
    const bool lower = std::fabs(S.min[k]) > std::fabs(S.max[k]);
    S.gov[k] = lower ? std::fabs(S.min[k]) : std::fabs(S.max[k]);
    S.i_gov[k] = lower ? S.i_min[k] : S.i_max[k];
  }
  return 0;
}

int Calc_Section_Stresses_Without_Warping_Torque(double N, double Vy, double Vz, double T, double My,
                                                 double Mz, double B) {
  return Calc_Section_Stresses_For_Forces(N, Vy, Vz, T, My, Mz, 0.0, B);
}

int Get_Section_Part_End_Stresses(int index, double* c_t, double* sigma_a, double* sigma_e) {
  if (c_t) *c_t = 0.0;
  if (sigma_a) *sigma_a = 0.0;
  if (sigma_e) *sigma_e = 0.0;
  const Section_Part_Table_Rec& P = Section_Part_Table;
  if (index < 0 || index >= P.n_parts || index >= SECTION_MAX_LINES || P.part[index].kind == -2) return -2;
  const Section_Part_Rec& r = P.part[index];
  const Section_Stress_Point_Table_Rec& S = Section_Stress_Point_Table;
  auto sigma = [&](int i) { return i >= 0 && i < S.n_points && i < SECTION_MAX_POINTS ? 10.0 * S.point[i].sigma : 0.0; };
  double a = sigma(r.start_point), e = sigma(r.end_point);
  if (r.share_l != 0.0 || r.share_m != 0.0) {
    const double a0 = a, e0 = e;
    a = a0 * (1.0 - r.share_l) + e0 * r.share_l;
    e = e0 * (1.0 - r.share_m) + a0 * r.share_m;
  }
  if (c_t) *c_t = std::fmax(r.c_t, 1.0);
  if (sigma_a) *sigma_a = a;
  if (sigma_e) *sigma_e = e;
  return r.kind;
}

int Move_Section_Forces_To_Axes(double y0, double z0, double omega0, double theta, double ys, double zs,
                                double yM, double zM, double* f) {
  if (!f) return 0;
  const double es = ys - y0, fs = zs - z0, eM = yM - y0, fM = zM - z0;
  if (eM != 0.0) { f[6] -= f[2] * eM; f[7] -= f[4] * eM; }
  if (fM != 0.0) { f[6] += f[1] * fM; f[7] -= f[5] * fM; }
  if (omega0 != 0.0) f[7] += omega0 * f[0];
  if (es != 0.0) f[5] += es * f[0];
  if (fs != 0.0) f[4] -= fs * f[0];
  if (theta != 0.0) {
    const double c = std::cos(theta), s = std::sin(theta);
    const double vy = f[1], vz = f[2], my = f[4], mz = f[5];
    f[1] = vy * c + vz * s;
    f[2] = vz * c - vy * s;
    f[4] = my * c + mz * s;
    f[5] = mz * c - my * s;
  }
  return 0;
}

int Move_Section_Forces_From_Axes(double y0, double z0, double omega0, double theta, double ys,
                                  double zs, double yM, double zM, double* f) {
  if (!f) return 0;
  const double es = ys - y0, fs = zs - z0, eM = yM - y0, fM = zM - z0;
  if (theta != 0.0) {
    const double c = std::cos(-theta), s = std::sin(-theta);
    const double vy = f[1], vz = f[2], my = f[4], mz = f[5];
    f[1] = vy * c + vz * s;
    f[2] = vz * c - vy * s;
    f[4] = my * c + mz * s;
    f[5] = mz * c - my * s;
  }
  if (fs != 0.0) f[4] += fs * f[0];
  if (es != 0.0) f[5] -= es * f[0];
  if (omega0 != 0.0) f[7] -= omega0 * f[0];
  if (fM != 0.0) { f[6] -= f[1] * fM; f[7] += f[5] * fM; }
  if (eM != 0.0) { f[6] += f[2] * eM; f[7] += f[4] * eM; }
  return 0;
}
