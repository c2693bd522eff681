#include "section_model/point_stresses.h"

#include <cmath>
#include <cstring>

#include "section_model/dwqb_model.h"

int Calc_DWQB_Point_Stress_Factors(int line_number, double y, double z, int flags, int n_ref,
                                   double n_y, double n_z, int axis_mode, double angle, int t_ref,
                                   double t_y, double t_z, Point_Stress_Factors_Rec* rec) {
  if (!rec) return 0;
  const DWQB_Model_Rec& m = DWQB_Model;
  std::memset(rec, 0, sizeof *rec);
  rec->flags = flags;
  rec->line_number = line_number;
  rec->y = y;
  rec->z = z;
  rec->n_ref = n_ref;
  rec->axis_mode = axis_mode;
  rec->t_ref = t_ref;
  rec->n_y = n_y;
  rec->n_z = n_z;
  rec->angle = angle;
  rec->t_y = t_y;
  rec->t_z = t_z;
  Shift_DWQB_Reference_Point(n_ref, n_y, n_z, &rec->n_y_model, &rec->n_z_model);
  Shift_DWQB_Reference_Point(t_ref, t_y, t_z, &rec->t_y_model, &rec->t_z_model);
  if ((flags & 7) == 7) return 1;
  // Without a result of the last calculation there is nothing to answer.
  if (!m.results_valid || !m.props_valid) return 0;
  DWQB_Line_Rec* line = Find_DWQB_Line(line_number);
  if (!line) return 0;
  const bool alone = line->result && line->result->kind == DWQB_KIND_LINE_ALONE;
  if (!(flags & POINT_NO_NORMAL) && !alone)
    Calc_DWQB_Normal_Stress_Factors(y, z, n_ref, n_y, n_z, axis_mode, angle, &rec->f_N, &rec->f_My, &rec->f_Mz);
  if ((flags & (POINT_NO_SHEAR | POINT_NO_WARPING)) != (POINT_NO_SHEAR | POINT_NO_WARPING)) {
    double xi = 0.0, eta = 0.0;
    Project_DWQB_Geometry_Point(y, z, &line->geo, &xi, &eta);
    eta = std::fmin(1.0, std::fmax(-1.0, eta));
    rec->xi = xi;
    rec->eta = eta;
    const double sum = (1.0 - xi) * line->t_a + (1.0 + xi) * line->t_e;
    rec->t = sum / 2.0;
    rec->inv_t = sum != 0.0 ? 2.0 / sum : 0.0;
  }
  if (!(flags & POINT_NO_SHEAR)) {
    double o[5];
    Calc_DWQB_Line_Shear_Factors(line, o, axis_mode, rec->xi, angle, 1);
    rec->f_Vy = o[0];
    rec->f_Vz = o[1];
    double open = o[3];
    const double IT_given = m.given.v[SV_IT - 1];
    if ((m.work_options & DWQB_OPT_GIVEN_IT) && IT_given > 0.0) {
      const double p = IT_given * rec->inv_t;
      open = p != 0.0 ? 1.0 / p : 0.0;
    }
    rec->f_T = o[2] - rec->eta * open;
  }
  if (flags & POINT_NO_WARPING) return 1;
  double f[5], p[5];
  Calc_DWQB_Line_Warping_Factors(line, f, 0, rec->xi, 0.0, 0.0, 1);
  Calc_DWQB_Line_Warping_Factors(line, p, 0, rec->xi, rec->t_y_model, rec->t_z_model, 0);
  rec->f_Tw = f[3];
  rec->omega = p[0];
  const double Iw_given = m.given.v[SV_IW - 1];
  if ((m.work_options & DWQB_OPT_GIVEN_IW) && Iw_given > 0.0) rec->f_B = rec->omega / Iw_given;
  else rec->f_B = f[0];
  return 1;
}

int Calc_DWQB_Point_Stresses(const Point_Stress_Factors_Rec* rec, const double* forces, double* result) {
  if (!result) return 0;
  result[0] = result[1] = result[2] = 0.0;
  if (!rec || !forces) return 0;
  const double N = forces[0], My = forces[1], Mz = forces[2], Vy = forces[3], Vz = forces[4];
  const double T = forces[5], B = forces[6], Tw = forces[7];
  double sigma = 0.0, tau = 0.0;
  if (!(rec->flags & POINT_NO_NORMAL)) sigma = rec->f_N * N + rec->f_My * My + rec->f_Mz * Mz;
  if (!(rec->flags & POINT_NO_SHEAR)) tau = rec->f_T * T + rec->f_Vy * Vy + rec->f_Vz * Vz;
  if (!(rec->flags & POINT_NO_WARPING)) {
    sigma += rec->f_B * B;
    tau += rec->f_Tw * Tw;
  }
  result[0] = sigma;
  result[1] = tau;
  result[2] = std::sqrt(3.0 * tau * tau + sigma * sigma);
  return 1;
}

namespace {

struct Extremes {
  bool first = true;
  double* mn;
  double* mx;
  int n;
  void Add(const double* v) {
    for (int i = 0; i < n; ++i) {
      if (first) { mn[i] = mx[i] = v[i]; }
      else { mn[i] = std::fmin(mn[i], v[i]); mx[i] = std::fmax(mx[i], v[i]); }
    }
    first = false;
  }
};

template <class F>
void For_Each_Line_Result(F f) {
  const DWQB_Model_Rec& m = DWQB_Model;
  if (!m.root || !m.results_valid) return;
  for (int p = 0; p < m.root->n_children; ++p) {
    const auto* part = static_cast<const DWQB_Group_Rec*>(m.root->children[p]);
    for (int i = 0; i < part->n_children; ++i) f(static_cast<const DWQB_Line_Result_Rec*>(part->children[i]));
  }
}

struct Normal_Scan {
  int ref, axis_mode;
  double ry, rz, angle;
  Extremes* ex;
};

int Normal_Point(double y1, double z1, double y2, double z2, double, double, void* u) {
  auto* k = static_cast<Normal_Scan*>(u);
  for (int e = 0; e < 2; ++e) {
    double f[3];
    Calc_DWQB_Normal_Stress_Factors(e ? y2 : y1, e ? z2 : z1, k->ref, k->ry, k->rz, k->axis_mode, k->angle, &f[0], &f[1], &f[2]);
    k->ex->Add(f);
  }
  return 1;
}

template <class F>
int Line_Point_Extremes(int n, int width, double* minima, double* maxima, F eval) {
  if (!minima || !maxima) return 0;
  for (int i = 0; i < width; ++i) minima[i] = maxima[i] = 0.0;
  if (n < 2) n = 11;
  Extremes ex{true, minima, maxima, width};
  For_Each_Line_Result([&](const DWQB_Line_Result_Rec* r) {
    for (int k = 0; k < n; ++k) {
      double o[5];
      eval(r->line, k == n - 1 ? 1.0 : -1.0 + 2.0 * k / (n - 1), o);
      ex.Add(o);
    }
  });
  return 1;
}

}  // namespace

int Calc_DWQB_Normal_Stress_Factor_Extremes(int ref, double ref_y, double ref_z, int axis_mode,
                                            double angle, double* minima, double* maxima) {
  if (!minima || !maxima) return 0;
  for (int i = 0; i < 3; ++i) minima[i] = maxima[i] = 0.0;
  Extremes ex{true, minima, maxima, 3};
  Normal_Scan k{ref, axis_mode, ref_y, ref_z, angle, &ex};
  For_Each_Line_Result([&](const DWQB_Line_Result_Rec* r) {
    if (r->kind != DWQB_KIND_LINE) return;
    for (const DWQB_Outline_Piece_Rec& p : r->line->piece)
      if (DWQB_Piece_In_Use(&p)) Walk_DWQB_Outline_Piece(&p, DWQB_Piece_Steps(&p), Normal_Point, &k);
  });
  return 1;
}

int Calc_DWQB_Shear_Flow_Extremes(int axis_mode, double angle, int n, double* minima, double* maxima) {
  return Line_Point_Extremes(n, 5, minima, maxima, [&](const DWQB_Line_Rec* l, double s, double* o) {
    Eval_DWQB_Shear_Flow_Point(l, s, axis_mode, angle, o);
  });
}

int Calc_DWQB_Shear_Stress_Extremes(int axis_mode, double angle, int n, double* minima, double* maxima) {
  return Line_Point_Extremes(n, 5, minima, maxima, [&](const DWQB_Line_Rec* l, double s, double* o) {
    Eval_DWQB_Shear_Stress_Point(l, s, axis_mode, angle, o);
  });
}

int Eval_DWQB_Warping_Point(const DWQB_Line_Rec* line, double s, int ref, double ref_y, double ref_z, double* out) {
  if (!line || !out) return 0;
  double py, pz;
  Shift_DWQB_Reference_Point(ref, ref_y, ref_z, &py, &pz);
  return Calc_DWQB_Line_Warping_Factors(line, out, 0, s, py, pz, 0);
}

int Eval_DWQB_Warping_Stress_Point(const DWQB_Line_Rec* line, double s, double* out) {
  if (!line || !out) return 0;
  return Calc_DWQB_Line_Warping_Factors(line, out, 0, s, 0.0, 0.0, 1);
}

int Calc_DWQB_Warping_Extremes(int ref, double ref_y, double ref_z, int n, double* minima, double* maxima) {
  return Line_Point_Extremes(n, 5, minima, maxima, [&](const DWQB_Line_Rec* l, double s, double* o) {
    Eval_DWQB_Warping_Point(l, s, ref, ref_y, ref_z, o);
  });
}

int Calc_DWQB_Warping_Stress_Extremes(int n, double* minima, double* maxima) {
  return Line_Point_Extremes(n, 5, minima, maxima, [&](const DWQB_Line_Rec* l, double s, double* o) {
    Eval_DWQB_Warping_Stress_Point(l, s, o);
  });
}
