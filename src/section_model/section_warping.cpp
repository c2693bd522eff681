#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_model/section_cells_internal.h"

std::vector<std::vector<DWQB_Line_Cell_Ref>> DWQB_Line_Cells;

void Build_DWQB_Line_Cells() {
  DWQB_Model_Rec& m = DWQB_Model;
  int n = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) l->work_int = n++;
  if (static_cast<int>(DWQB_Line_Cells.size()) < n) DWQB_Line_Cells.resize(n);
  for (int i = 0; i < n; ++i) DWQB_Line_Cells[i].clear();
  for (int c = 0; c < static_cast<int>(m.cells.size()); ++c) {
    for (DWQB_Cell_Item* it = m.cells[c]; it; it = it->next) {
      if (!it->line) continue;
      DWQB_Line_Cell_Ref r{c, it->from == it->line->start ? 1 : -1};
      DWQB_Line_Cells[it->line->work_int].push_back(r);
    }
  }
}

void Calc_DWQB_Warping() {
  DWQB_Model_Rec& m = DWQB_Model;
  const double yP = m.ys_line, zP = m.zs_line, A = m.A_line;
  const double IT = DWQB_Value(SV_IT);
  const double yM = DWQB_Value(SV_YM), zM = DWQB_Value(SV_ZM);
  const double ys = DWQB_Value(SV_YS), zs = DWQB_Value(SV_ZS);
  const double Iw_given = m.given.v[SV_IW - 1];
  const bool keep = (m.work_options & DWQB_OPT_GIVEN_IW) && Iw_given > 0.0;
  const std::vector<double>& psi = m.cell_psi;

  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) { n->mark = 0; n->omega = 0.0; }
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) { l->walk_mark = 0; l->q_T = 0.0; }
  if (!m.line_head) {
    DWQB_Value(SV_AWZ) = DWQB_Value(SV_AWY) = 0.0;
    if (!keep) DWQB_Value(SV_IW) = 0.0;
    DWQB_Value(SV_IW_S) = keep ? Iw_given : 0.0;
    DWQB_Value(SV_RW) = 0.0;
    m.Iw_work = DWQB_Value(SV_IW);
    return;
  }
  m.node_head->mark = 1;

  auto cell_term = [&](const DWQB_Line_Rec* l, double* cell_sum) {
    double t = 0.0, s = 0.0;
    if (l->work_int >= 0 && l->work_int < static_cast<int>(DWQB_Line_Cells.size())) {
      for (const DWQB_Line_Cell_Ref& r : DWQB_Line_Cells[l->work_int]) {
        const double p = r.cell < static_cast<int>(psi.size()) ? psi[r.cell] : 0.0;
        if (l->t_m != 0.0) t += r.sign * p * l->length / l->t_m;
        if (IT != 0.0) s += r.sign * p / IT;
      }
    }
    *cell_sum = s;
    return t;
  };

  bool expanded = true;
  while (expanded) {
    expanded = false;
    for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) {
      if (n->mark != 1) continue;
      for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
        if (l->walk_mark || (l->start != n && l->end != n)) continue;
        const double ya = l->start->y, za = l->start->z, ye = l->end->y, ze = l->end->z;
        const double dw = (ye - ya) * (zP - za) - (ze - za) * (yP - ya);
        double cs;
        const double ct = cell_term(l, &cs);
        l->q_T = cs;
        if (l->start == n) {
          l->omega_a = n->omega;
          l->omega_e = l->omega_a + dw - ct;
          if (l->end->mark != 2) l->end->mark = 1;
          l->end->omega = l->omega_e;
        } else {
          l->omega_e = n->omega;
          l->omega_a = l->omega_e - dw + ct;
          if (l->start->mark != 2) l->start->mark = 1;
          l->start->omega = l->omega_a;
        }
        l->walk_mark = 1;
      }
      n->mark = 2;
      expanded = true;
    }
  }

  // Mean ω to zero; cell-sum extremes.
  double mean = 0.0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) mean += l->area * (l->omega_a + l->omega_e) / 2.0;
  mean = A != 0.0 ? mean / A : 0.0;
  bool first = true;
  double cmin = 0, cmax = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    l->omega_a -= mean;
    l->omega_e -= mean;
    if (first) { cmin = cmax = l->q_T; first = false; }
    cmin = std::fmin(cmin, l->q_T);
    cmax = std::fmax(cmax, l->q_T);
  }
  DWQB_Value(SV_CMIN) = cmin;
  DWQB_Value(SV_CMAX) = cmax;

  double IwP = 0, Awy = 0, Awz = 0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    const double wa = l->omega_a, we = l->omega_e;
    const double ya = l->start->y - yP, za = l->start->z - zP, ye = l->end->y - yP, ze = l->end->z - zP;
    IwP += l->area * (wa * wa + wa * we + we * we) / 3.0;
    Awy += l->area * (2 * (wa * ya + we * ye) + wa * ye + we * ya) / 6.0;
    Awz += l->area * (2 * (wa * za + we * ze) + wa * ze + we * za) / 6.0;
  }
  DWQB_Value(SV_AWZ) = Awz;
  DWQB_Value(SV_AWY) = Awy;
  double Iw = IwP + (yP - yM) * Awz + (zM - zP) * Awy;
  if (std::fabs(Iw) < 1e-6) Iw = 0.0;
  DWQB_Value(SV_IW) = Iw;
  m.Iw_work = Iw;
  DWQB_Value(SV_IW_S) = Iw + (yM - ys) * Awz + (zs - zM) * Awy;

  // Re-base ω to the shear centre.
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    l->omega_a += (zM - zP) * (l->start->y - yP) - (yM - yP) * (l->start->z - zP);
    l->omega_e += (zM - zP) * (l->end->y - yP) - (yM - yP) * (l->end->z - zP);
  }
  mean = 0.0;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) mean += l->area * (l->omega_a + l->omega_e) / 2.0;
  mean = A != 0.0 ? mean / A : 0.0;
  double wmin = 0, wmax = 0, Sr = 0;
  first = true;
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
    l->omega_a -= mean;
    l->omega_e -= mean;
    if (first) { wmin = wmax = l->omega_a; first = false; }
    wmin = std::fmin(wmin, std::fmin(l->omega_a, l->omega_e));
    wmax = std::fmax(wmax, std::fmax(l->omega_a, l->omega_e));
    const double ea = l->start->y1, za = l->start->z1, ee = l->end->y1, ze = l->end->z1;
    Sr += l->area * (2 * (l->omega_a * (ea * ea + za * za) + l->omega_e * (ee * ee + ze * ze)) +
                     ((ea + ee) * (ea + ee) + (za + ze) * (za + ze)) * (l->omega_a + l->omega_e));
  }
  DWQB_Value(SV_WMIN) = wmin;
  DWQB_Value(SV_WMAX) = wmax;
  if (!keep) {
    DWQB_Value(SV_RW) = std::fabs(Iw) > 0.001 ? (Sr / 12.0) / Iw : 0.0;
  } else if (std::fabs(Iw) > 0.001) {
    const double k = std::sqrt(std::fabs(Iw_given / Iw));
    DWQB_Value(SV_IW) = Iw_given;
    m.Iw_work = Iw_given;
    DWQB_Value(SV_WMIN) *= k;
    DWQB_Value(SV_WMAX) *= k;
    DWQB_Value(SV_AWZ) *= k;
    DWQB_Value(SV_AWY) *= k;
    for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) { l->omega_a *= k; l->omega_e *= k; }
    DWQB_Value(SV_IW_S) = Iw_given + k * Awz * (yM - ys) + k * Awy * (zs - zM);
    DWQB_Value(SV_RW) = std::fabs(Iw_given) > 0.001 ? (k * Sr / 12.0) / Iw_given : 0.0;
  } else {
    DWQB_Value(SV_IW) = Iw_given;
    m.Iw_work = Iw_given;
    DWQB_Value(SV_RW) = 0.0;
  }
  const double I1 = DWQB_Value(SV_I1), I2 = DWQB_Value(SV_I2);
  DWQB_Value(SV_IP2) = std::fabs(A) > 0.001 ? (I1 + I2) / A : 0.0;
}
