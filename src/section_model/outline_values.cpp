// Outline mode: the section-property record of a group, the section summary, the section
// values filled from them, and the point operations on the result records.
#include <cmath>
#include <cstring>

#include "section_model/dwqb_model.h"
#include "section_model/result_tree.h"

namespace {

void Scan_Point(DWQB_Outline_Scan_Rec* k, double y, double z) {
  const double dy = y - k->y0, dz = z - k->z0;
  const double py = k->turn ? dy * k->c2 + dz * k->s2 : dy;
  const double pz = k->turn ? dz * k->c2 - dy * k->s2 : dz;
  const double v[4] = {dy * k->c + dz * k->s, dz * k->c - dy * k->s, py, pz};
  for (int i = 0; i < 4; ++i) {
    if (k->first) { k->ext[2 * i] = k->ext[2 * i + 1] = v[i]; }
    else {
      k->ext[2 * i] = std::fmin(k->ext[2 * i], v[i]);
      k->ext[2 * i + 1] = std::fmax(k->ext[2 * i + 1], v[i]);
    }
  }
  k->first = 0;
}

int Scan_Segment(double y1, double z1, double y2, double z2, double, double, void* u) {
  auto* k = static_cast<DWQB_Outline_Scan_Rec*>(u);
  Scan_Point(k, y1, z1);
  Scan_Point(k, y2, z2);
  return 1;
}

double Div(double a, double b) { return b != 0.0 ? a / b : 0.0; }

DWQB_Model_Rec& M() { return DWQB_Model; }

}  // namespace

void Scan_DWQB_Outline_Extremes(const DWQB_Group_Rec* g, DWQB_Outline_Scan_Rec* k) {
  if (!g || !k || g->kind != DWQB_KIND_GROUP) return;
  for (int i = 0; i < g->n_children; ++i) {
    const int kind = *static_cast<const int*>(g->children[i]);
    if (kind == DWQB_KIND_GROUP) {
      Scan_DWQB_Outline_Extremes(static_cast<const DWQB_Group_Rec*>(g->children[i]), k);
      continue;
    }
    const auto* r = static_cast<const DWQB_Line_Result_Rec*>(g->children[i]);
    if (r->kind != DWQB_KIND_LINE || !r->line) continue;
    for (const DWQB_Outline_Piece_Rec& p : r->line->piece)
      if (DWQB_Piece_In_Use(&p)) Walk_DWQB_Outline_Piece(&p, DWQB_Piece_Steps(&p), Scan_Segment, k);
  }
}

void Calc_DWQB_Section_Props(const DWQB_Group_Rec* group, const DWQB_Value_Block* val,
                             DWQB_Section_Props_Rec* out) {
  if (!out) return;
  std::memset(out, 0, sizeof *out);
  if (!val) return;
  double* o = out->v;
  const double* p = val->poly;
  const double A = p[0], Sy = p[1], Sz = p[2], Syy = p[3], Syz = p[4], Szz = p[5];
  o[0] = A;
  o[3] = Sy;
  o[4] = Sz;
  o[5] = Szz;
  o[6] = Syy;
  o[7] = Syz;
  double ys = 0.0, zs = 0.0;
  if (A > 0.0) { ys = Sy / A; zs = Sz / A; }
  o[1] = ys;
  o[2] = zs;
  const double Iy = Szz - zs * zs * A, Iz = Syy - ys * ys * A, Iyz = Syz - ys * zs * A;
  o[8] = Iy;
  o[9] = Iz;
  o[10] = Iyz;
  const double u = 2 * zs * (ys * Sz - Syz) + 2 * ys * (ys * Sy - Syy) + p[6] + p[8] - ys * (Szz + Syy);
  const double v = 2 * ys * (zs * Sy - Syz) + 2 * zs * (zs * Sz - Szz) + p[7] + p[9] - zs * (Szz + Syy);
  double alpha, I1, I2;
  Principal_Axes(Iy, Iz, Iyz, &alpha, &I1, &I2);
  o[11] = alpha;
  o[12] = I1;
  o[13] = I2;
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double ut = u * c + v * s, vt = v * c - u * s;
  o[14] = I2 > 0.0 ? ut / I2 : 0.0;
  o[15] = I1 > 0.0 ? vt / I1 : 0.0;
  o[16] = val->ext[0] - ys;
  o[17] = val->ext[1] - ys;
  o[18] = val->ext[2] - zs;
  o[19] = val->ext[3] - zs;
  o[20] = val->ext[4];
  o[21] = val->ext[5];
  o[22] = Div(Iy, o[18]);
  o[23] = Div(Iy, o[19]);
  o[24] = Div(Iz, o[16]);
  o[25] = Div(Iz, o[17]);
  if (!group) return;
  DWQB_Outline_Scan_Rec k{};
  k.first = 1;
  k.y0 = ys;
  k.z0 = zs;
  k.c = c;
  k.s = s;
  Scan_DWQB_Outline_Extremes(group, &k);
  // Principal extremes η_min, η_max, ζ_min, ζ_max; the plain ones kept as reciprocals.
  for (int i = 0; i < 4; ++i) {
    o[30 + i] = k.ext[i];
    o[26 + i] = k.ext[4 + i] != 0.0 ? 1.0 / k.ext[4 + i] : 0.0;
  }
  o[34] = Div(I1, o[32]);
  o[35] = Div(I1, o[33]);
  o[36] = Div(I2, o[30]);
  o[37] = Div(I2, o[31]);
}

int Fill_DWQB_Section_Summary(DWQB_Section_Summary_Rec* r, const DWQB_Group_Rec* root,
                              const DWQB_Section_Props_Rec* props, const DWQB_Shear_Centre_Rec* sc) {
  if (!r || !root || !props || !sc) return 0;
  std::memset(r, 0, sizeof *r);
  const double* p = props->v;
  const double* c = sc->v;
  const DWQB_Value_Block& v = root->val;
  const double A = p[0], invA = std::fabs(A) <= 0.001 ? 0.0 : 1.0 / A;
  r->n_parts = root->n_children;
  r->n_cells = v.n_cells;
  r->y_min = v.ext[0]; r->y_max = v.ext[1]; r->z_min = v.ext[2]; r->z_max = v.ext[3];
  for (int i = 0; i < 4; ++i) { r->dist[i] = p[16 + i]; r->outline_ext[i] = p[30 + i]; }
  r->span[0] = v.ext[1] - v.ext[0];
  r->span[1] = v.ext[3] - v.ext[2];
  r->span[2] = p[31] - p[30];
  r->span[3] = p[33] - p[32];
  r->t_min = v.ext[4];
  r->t_max = v.ext[5];
  r->len_closed = v.totals[0];
  r->len_open = v.totals[1];
  r->len_total = v.totals[0] + v.totals[1];
  r->A = A; r->y_s = p[1]; r->z_s = p[2]; r->alpha = p[11];
  r->Izz0 = p[5]; r->Iyy0 = p[6]; r->Iyz0 = p[7];
  r->Iy = p[8]; r->Iz = p[9]; r->Iyz = p[10];
  r->iy = std::sqrt(std::fabs(p[8] * invA));
  r->iz = std::sqrt(std::fabs(p[9] * invA));
  r->iyz = std::sqrt(std::fabs(p[10] * invA));
  r->Wyz[0] = std::fabs(p[23]); r->Wyz[1] = std::fabs(p[22]);
  r->Wyz[2] = std::fabs(p[25]); r->Wyz[3] = std::fabs(p[24]);
  r->Wyz[4] = std::fmin(r->Wyz[0], r->Wyz[1]);
  r->Wyz[5] = std::fmin(r->Wyz[2], r->Wyz[3]);
  r->I1 = p[12]; r->I2 = p[13]; r->Ip = p[12] + p[13];
  const double ca = std::cos(p[11]), sa = std::sin(p[11]);
  const double dy = c[0] - p[1], dz = c[1] - p[2];
  r->etaM = dy * ca + dz * sa;
  r->zetaM = dz * ca - dy * sa;
  r->IpM = A * (r->etaM * r->etaM + r->zetaM * r->zetaM) + r->I1 + r->I2;
  r->i1 = std::sqrt(std::fabs(r->I1 * invA));
  r->i2 = std::sqrt(std::fabs(r->I2 * invA));
  r->ip = std::sqrt(std::fabs(r->Ip * invA));
  r->W12[0] = std::fabs(p[35]); r->W12[1] = std::fabs(p[34]);
  r->W12[2] = std::fabs(p[37]); r->W12[3] = std::fabs(p[36]);
  r->W12[4] = std::fmin(r->W12[0], r->W12[1]);
  r->W12[5] = std::fmin(r->W12[2], r->W12[3]);
  r->yM = c[0]; r->zM = c[1]; r->dyM = dy; r->dzM = dz;
  r->Iw_s = c[5];
  r->Iw = c[4];
  r->iw = r->IpM != 0.0 ? std::sqrt(std::fabs(c[4] / r->IpM)) : 0.0;
  r->P = c[6]; r->L = c[7];
  r->omega_min = c[2]; r->omega_max = c[3];
  r->Iw_ratio[0] = std::fabs(Div(c[4], c[2]));
  r->Iw_ratio[1] = std::fabs(Div(c[4], c[3]));
  r->Iw_ratio[2] = std::fmin(r->Iw_ratio[0], r->Iw_ratio[1]);
  r->IT = v.torsion[0] + v.torsion[1];
  r->IT_open = v.torsion[0];
  r->IT_closed = v.torsion[1];
  r->K[0] = v.K[0]; r->K[1] = v.K[2]; r->K[2] = v.K[1];
  r->A_K[0] = v.K[0] != 0.0 ? A / v.K[0] : A;
  r->A_K[1] = v.K[1] != 0.0 ? A / v.K[1] : A;
  const double cc = ca, ss = -sa;
  r->K_principal[0] = ss * ss * v.K[1] + cc * cc * v.K[0] - 2 * v.K[2] * cc * ss;
  r->K_principal[1] = ss * ss * v.K[0] + cc * cc * v.K[1] + 2 * v.K[2] * cc * ss;
  r->A_K_principal[0] = r->K_principal[0] != 0.0 ? A / r->K_principal[0] : A;
  r->A_K_principal[1] = r->K_principal[1] != 0.0 ? A / r->K_principal[1] : A;
  r->ipM = std::sqrt(std::fabs(r->IpM * invA));
  r->beta[0] = p[14] - 2 * r->etaM;
  r->beta[1] = p[15] - 2 * r->zetaM;
  r->r_w = c[8];
  return 1;
}

int Fill_DWQB_General_Section_Record(DWQB_Section_Summary_Rec* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  const DWQB_Model_Rec& m = M();
  if (!m.summary_valid) return 0;
  *out = m.summary;
  return 1;
}

void Fill_DWQB_Values_From_General_Section() {
  DWQB_Model_Rec& m = M();
  Make_DWQB_Compact_Copy();
  m.n_cells = 0;
  DWQB_Section_Props_Rec w = m.props;
  const int o = m.work_options;
  const double* g = m.given.v;
  auto G = [g](int pos) { return g[pos - 1]; };
  if (o & DWQB_OPT_GIVEN_AREA) {
    const double A = G(SV_A), ys = G(SV_YS), zs = G(SV_ZS), al = G(SV_ALPHA), I1 = G(SV_I1), I2 = G(SV_I2);
    w.v[0] = A; w.v[1] = ys; w.v[2] = zs; w.v[3] = A * ys; w.v[4] = A * zs;
    w.v[11] = al; w.v[12] = I1; w.v[13] = I2;
    w.v[35] = G(SV_W1_MAX); w.v[34] = G(SV_W1_MIN); w.v[37] = G(SV_W2_MAX); w.v[36] = G(SV_W2_MIN);
    double Iy, Iz, Iyz;
    if (ys == 0.0 && zs == 0.0 && al == 0.0) { Iy = I1; Iz = I2; Iyz = 0.0; }
    else {
      const double c = std::cos(al), s = std::sin(al);
      Iy = I1 * c * c + I2 * s * s;
      Iz = I1 * s * s + I2 * c * c;
      Iyz = (I2 - I1) * s * c;
    }
    w.v[8] = Iy; w.v[9] = Iz; w.v[10] = Iyz;
    w.v[5] = Iy + A * zs * zs; w.v[6] = Iz + A * ys * ys; w.v[7] = Iyz + A * ys * zs;
  }
  m.summary_valid = false;
  if (!m.root || !m.shear_centre_valid) return;
  DWQB_Section_Summary_Rec& r = m.summary;
  if (!Fill_DWQB_Section_Summary(&r, m.root, &w, &m.shear_centre)) return;
  if ((o & DWQB_OPT_GIVEN_IT) && G(SV_IT) > 0.0) r.IT = G(SV_IT);
  if ((o & DWQB_OPT_GIVEN_IW) && G(SV_IW) > 0.0) {
    const double transferred = G(SV_IW) + (r.Iw_s - r.Iw);
    r.Iw = G(SV_IW);
    r.Iw_s = std::fmax(G(SV_IW), transferred);
  }
  double rw = r.r_w, P = r.P, L = r.L;
  if (o & DWQB_OPT_GIVEN_SHEAR_CENTRE) {
    r.yM = G(SV_YM); r.zM = G(SV_ZM);
    rw = G(SV_RW); P = G(SV_AWZ); L = G(SV_AWY); r.Iw_s = G(SV_IW_S);
  }
  m.summary_valid = true;
  m.n_cells = r.n_cells;
  auto S = [](int pos) -> double& { return DWQB_Value(pos); };
  S(SV_YMIN) = r.y_min; S(SV_YMAX) = r.y_max; S(SV_ZMIN) = r.z_min; S(SV_ZMAX) = r.z_max;
  S(SV_TMAXT) = r.t_max;
  S(SV_IT) = r.IT;
  S(SV_KY) = r.K[0];
  S(SV_KZ) = r.K[2];
  S(SV_A) = r.A; S(SV_YS) = r.y_s; S(SV_ZS) = r.z_s;
  S(SV_IZZ0) = r.Izz0; S(SV_IYY0) = r.Iyy0; S(SV_IYZ0) = r.Iyz0;
  S(SV_IY) = r.Iy; S(SV_IZ) = r.Iz; S(SV_IYZ) = r.Iyz;
  S(SV_ALPHA) = r.alpha; S(SV_I1) = r.I1; S(SV_I2) = r.I2;
  S(SV_W1_MAX) = w.v[35]; S(SV_W1_MIN) = w.v[34]; S(SV_W2_MAX) = w.v[37]; S(SV_W2_MIN) = w.v[36];
  S(SV_R1) = w.v[15]; S(SV_R2) = w.v[14];
  S(SV_SY) = r.A * r.y_s; S(SV_SZ) = r.A * r.z_s;
  S(SV_IP) = r.I1 + r.I2;
  S(SV_YM) = r.yM; S(SV_ZM) = r.zM;
  S(SV_RW) = rw; S(SV_AWZ) = P; S(SV_AWY) = L; S(SV_IW_S) = r.Iw_s; S(SV_IW) = r.Iw;
  S(SV_WMIN) = r.omega_min; S(SV_WMAX) = r.omega_max;
  S(SV_IP2) = std::fabs(r.A) > 0.001 ? (r.I1 + r.I2) / r.A : 0.0;
  double mn[5], mx[5];
  Find_DWQB_Shear_Extremes(0, 11, mn, 0.0, mx, 1);
  S(SV_CMIN) = mn[2]; S(SV_CMAX) = mx[2];
  const double tmin = std::fmin(mn[0], mn[1]), tmax = std::fmax(mx[0], mx[1]);
  Find_DWQB_Shear_Extremes(0, 11, mn, 0.0, mx, 0);
  const double qmin = std::fmin(mn[0], mn[1]), qmax = std::fmax(mx[0], mx[1]);
  S(SV_QMIN) = -qmax; S(SV_QMAX) = -qmin; S(SV_TMIN) = -tmax; S(SV_TAUMAX) = -tmin;
  Calc_DWQB_Plastic_Moduli(r.A, r.y_s, r.z_s);
  if ((o & DWQB_OPT_GIVEN_WPL) && G(SV_WPLY) != 0.0 && G(SV_WPLZ) != 0.0) {
    S(SV_WPLY) = G(SV_WPLY);
    S(SV_WPLZ) = G(SV_WPLZ);
  }
}

// ---------------------------------------------------------------------------------------------
// Point operations

int Shift_DWQB_Reference_Point(int code, double y, double z, double* oy, double* oz) {
  const DWQB_Model_Rec& m = M();
  double ry = y, rz = z;
  if (code == 1) { ry += m.props.v[1]; rz += m.props.v[2]; }
  else if (code == 2) { ry += m.shear_centre.v[0]; rz += m.shear_centre.v[1]; }
  if (oy) *oy = ry;
  if (oz) *oz = rz;
  return code >= 0 && code <= 2 ? 1 : 0;
}

int Shift_DWQB_Reference_Angle(int code, double angle, double* out) {
  double a = angle;
  if (code == 1) a += M().props.v[11];
  if (out) *out = a;
  return code == 0 || code == 1 ? 1 : 0;
}

int Calc_DWQB_Normal_Stress_Factors(double y, double z, int ref, double ref_y, double ref_z,
                                    int axis_mode, double angle, double* f_n, double* f_m1,
                                    double* f_m2) {
  if (!f_n || !f_m1 || !f_m2) return 0;
  *f_n = *f_m1 = *f_m2 = 0.0;
  const DWQB_Model_Rec& m = M();
  if (!m.props_valid) return 1;
  const double A = m.props.v[0], ys = m.props.v[1], zs = m.props.v[2], al = m.props.v[11];
  const double I1 = m.props.v[12], I2 = m.props.v[13];
  double ry, rz;
  if (ref == 1) { ry = ref_y; rz = ref_z; }
  else if (ref == 2) { ry = ref_y + m.shear_centre.v[0] - ys; rz = ref_z + m.shear_centre.v[1] - zs; }
  else { ry = ref_y - ys; rz = ref_z - zs; }
  double py = y - ys, pz = z - zs;
  double theta, delta;
  if (axis_mode == 1) { theta = angle + al; delta = angle; }
  else { theta = angle; delta = angle - al; }
  double eta = py, zeta = pz, er = ry, zr = rz;
  if (al != 0.0) {
    const double c = std::cos(al), s = std::sin(al);
    eta = py * c + pz * s; zeta = pz * c - py * s;
    er = ry * c + rz * s; zr = rz * c - ry * s;
  }
  double m1 = I1 != 0.0 ? zeta / I1 : 0.0;
  double m2 = I2 != 0.0 ? -eta / I2 : 0.0;
  // N acting at the reference point also bends the section by its eccentricity.
  *f_n = (A != 0.0 ? 1.0 / A : 0.0) + zr * m1 - er * m2;
  if (delta != 0.0) {
    const double d = al - theta, c = std::cos(d), s = std::sin(d);
    const double a = m1, b = m2;
    m1 = a * c - b * s;
    m2 = b * c + a * s;
  }
  *f_m1 = m1;
  *f_m2 = m2;
  return 1;
}

int Calc_DWQB_Line_Shear_Factors(const DWQB_Line_Rec* line, double* out, int axis_mode, double s,
                                 double beta, int divide) {
  if (!out) return 0;
  for (int i = 0; i < 5; ++i) out[i] = 0.0;
  if (!line || !line->result) return 1;
  const DWQB_Line_Result_Rec* r = line->result;
  const DWQB_Model_Rec& m = M();
  double q0 = Eval_DWQB_Profile(&r->p_y, s), q1 = Eval_DWQB_Profile(&r->p_z, s);
  out[2] = r->acc_t[0];
  const double t = DWQB_Line_Thickness(line, s);
  if (t != 0.0) out[4] = 1.0 / t;
  if (axis_mode == 1) beta += m.props.v[11];
  if (beta != 0.0) {
    const double c = std::cos(beta), sn = std::sin(beta);
    const double a = q0, b = q1;
    q0 = a * c + b * sn;
    q1 = -a * sn + b * c;
  }
  out[0] = q0;
  out[1] = q1;
  if (divide) { out[0] *= out[4]; out[1] *= out[4]; out[2] *= out[4]; }
  if (m.root) {
    const double IT = m.root->val.torsion[0] + m.root->val.torsion[1];
    if (IT > 0.0) {
      if (divide) out[3] = t / IT;
      else if (line->geo.length != 0.0) out[3] = r->open_torsion / (IT * line->geo.length);
    }
  }
  return 1;
}

int Eval_DWQB_Shear_Flow_Point(const DWQB_Line_Rec* line, double s, int axis_mode, double angle, double* out) {
  if (!line || !out) return 0;
  return Calc_DWQB_Line_Shear_Factors(line, out, axis_mode, s, angle, 0);
}

int Eval_DWQB_Shear_Stress_Point(const DWQB_Line_Rec* line, double s, int axis_mode, double angle, double* out) {
  if (!line || !out) return 0;
  return Calc_DWQB_Line_Shear_Factors(line, out, axis_mode, s, angle, 1);
}

int Calc_DWQB_Line_Warping_Factors(const DWQB_Line_Rec* line, double* out, int pole_mode, double s,
                                   double y0, double z0, int factor) {
  if (!out) return 0;
  for (int i = 0; i < 5; ++i) out[i] = 0.0;
  if (!line || !line->result) return 1;
  const DWQB_Model_Rec& m = M();
  const DWQB_Line_Result_Rec* r = line->result;
  const double t = DWQB_Line_Thickness(line, s);
  out[4] = t != 0.0 ? 1.0 / t : 0.0;
  const double w = Calc_DWQB_Line_Omega(line, s);
  double y, z;
  Eval_DWQB_Geometry_Centre_Point(&line->geo, s, &y, &z);
  if (!factor) {
    double py = y0, pz = z0;
    if (pole_mode == 1) { py += m.props.v[1]; pz += m.props.v[2]; }
    else if (pole_mode == 2 && r->part) { py += r->part->pole_y; pz += r->part->pole_z; }
    out[1] = py;
    out[2] = pz;
    out[0] = w - py * z + pz * y;
    out[3] = Eval_DWQB_Profile(&r->p_w, s);
    return 1;
  }
  const double Iw = m.shear_centre.v[4];
  if (m.shear_centre_valid && Iw > 0.0) {
    const double yM = m.shear_centre.v[0], zM = m.shear_centre.v[1];
    out[1] = yM;
    out[2] = zM;
    out[0] = (w - yM * z + zM * y + r->omega_shift) / Iw;
  }
  out[3] = Eval_DWQB_Profile(&r->p_w, s) * out[4];
  return 1;
}

namespace {

// Keeps the five values of one evaluation in the track's ranges (the first initialises them).
void Track_Values(DWQB_Extremes_Track_Rec* k, const double* o) {
  for (int j = 0; j < 5; ++j) {
    if (!k->recorded) { k->minima[j] = k->maxima[j] = o[j]; }
    else { k->minima[j] = std::fmin(k->minima[j], o[j]); k->maxima[j] = std::fmax(k->maxima[j], o[j]); }
  }
  k->recorded = 1;
}

// The closing call: nothing recorded gives 0 ranges; otherwise all but the first value are
// widened to include 0.
void Close_Track(DWQB_Extremes_Track_Rec* k) {
  if (!k->recorded) {
    for (int j = 0; j < 5; ++j) k->minima[j] = k->maxima[j] = 0.0;
    return;
  }
  for (int j = 1; j < 5; ++j) {
    k->minima[j] = std::fmin(k->minima[j], 0.0);
    k->maxima[j] = std::fmax(k->maxima[j], 0.0);
  }
}

double Track_Point(int k, int n) { return k == n - 1 ? 1.0 : -1.0 + 2.0 * k / (n - 1); }

}  // namespace

int Track_DWQB_Shear_Extremes(void* child, int kind, void* track) {
  auto* k = static_cast<DWQB_Extremes_Track_Rec*>(track);
  if (!k || !k->minima || !k->maxima) return 1;
  if (!child) { Close_Track(k); return 1; }
  if (kind == DWQB_KIND_GROUP) return 1;
  const auto* r = static_cast<const DWQB_Line_Result_Rec*>(child);
  const int n = k->n < 2 ? 11 : k->n;
  for (int i = 0; i < n; ++i) {
    double o[5];
    Calc_DWQB_Line_Shear_Factors(r->line, o, k->mode, Track_Point(i, n), k->beta, k->flag);
    Track_Values(k, o);
  }
  return 1;
}

int Track_DWQB_Warping_Extremes(void* child, int kind, void* track) {
  auto* k = static_cast<DWQB_Extremes_Track_Rec*>(track);
  if (!k || !k->minima || !k->maxima) return 1;
  if (!child) { Close_Track(k); return 1; }
  if (kind == DWQB_KIND_GROUP) return 1;
  const auto* r = static_cast<const DWQB_Line_Result_Rec*>(child);
  const int n = k->n < 2 ? 11 : k->n;
  for (int i = 0; i < n; ++i) {
    double o[5];
    Calc_DWQB_Line_Warping_Factors(r->line, o, k->mode, Track_Point(i, n), k->y0, k->z0, k->flag);
    Track_Values(k, o);
  }
  return 1;
}

int Find_DWQB_Shear_Extremes(int axis_mode, int n, double* minima, double beta, double* maxima, int divide) {
  if (!minima || !maxima) return 0;
  for (int i = 0; i < 5; ++i) minima[i] = maxima[i] = 0.0;
  if (!M().root) return 1;
  DWQB_Extremes_Track_Rec k{};
  k.mode = axis_mode;
  k.n = n < 2 ? 11 : n;
  k.beta = beta;
  k.flag = divide;
  k.minima = minima;
  k.maxima = maxima;
  DWQB_Walk_Rec walk{};
  walk.child_line = Track_DWQB_Shear_Extremes;
  walk.child_data = &k;
  const int result = Walk_DWQB_Parts(&walk);
  Track_DWQB_Shear_Extremes(nullptr, 0, &k);
  return result;
}

void Calc_DWQB_Omega_Integrand(const DWQB_Omega_Frame* f, double s, double* value) {
  if (!value) return;
  *value = 0.0;
  if (!f || !f->line) return;
  const double x = (s + 1.0) * f->scale - 1.0;
  double o[5];
  Calc_DWQB_Line_Warping_Factors(f->line, o, f->pole_mode, x, f->y0, f->z0, 0);
  *value = DWQB_Line_Thickness(f->line, x) * f->line->geo.length * f->scale * o[0];
}

// ---------------------------------------------------------------------------------------------
// The part of a line's outline up to the line parameter x

namespace {

struct Clip_State {
  const DWQB_Line_Rec* line;
  double x;
  int (*callback)(double, double, double, double, double, double, void*);
  void* context;
  bool stopped = false;
  bool open = false;        // the loop left through the cut and waits to come back
  double cy = 0, cz = 0;    // the centre-line point at x
};

bool Emit(Clip_State* k, double y1, double z1, double y2, double z2, double s1, double s2) {
  if (k->stopped) return false;
  if (!k->callback(y1, z1, y2, z2, s1, s2, k->context)) k->stopped = true;
  return !k->stopped;
}

int Clip_Segment(double y1, double z1, double y2, double z2, double s1, double s2, void* u) {
  auto* k = static_cast<Clip_State*>(u);
  const double x = k->x;
  const bool in1 = s1 <= x, in2 = s2 <= x;
  if (in1 && in2) return Emit(k, y1, z1, y2, z2, s1, s2) ? 1 : 0;
  if (!in1 && !in2) return 1;
  const double t = (x - s1) / (s2 - s1);
  const double py = y1 + t * (y2 - y1), pz = z1 + t * (z2 - z1);
  if (in1) {
    // Leaving: up to the cut, then across to the centre line.
    if (!Emit(k, y1, z1, py, pz, s1, x) || !Emit(k, py, pz, k->cy, k->cz, x, x)) return 0;
    k->open = true;
  } else {
    // Coming back: from the centre line to the cut, then on.
    if (k->open && !Emit(k, k->cy, k->cz, py, pz, x, x)) return 0;
    k->open = false;
    if (!Emit(k, py, pz, y2, z2, x, s2)) return 0;
  }
  return 1;
}

}  // namespace

int Clip_DWQB_Line_Outline(const DWQB_Line_Rec* line, double x,
                           int (*callback)(double, double, double, double, double, double, void*),
                           void* context) {
  if (!line || !callback) return 0;
  Clip_State k{line, x, callback, context};
  Eval_DWQB_Geometry_Centre_Point(&line->geo, std::fmin(1.0, std::fmax(-1.0, x)), &k.cy, &k.cz);
  for (const DWQB_Outline_Piece_Rec& p : line->piece) {
    if (!DWQB_Piece_In_Use(&p)) continue;
    Walk_DWQB_Outline_Piece(&p, DWQB_Piece_Steps(&p), Clip_Segment, &k);
    if (k.stopped) return 0;
  }
  return 1;
}
