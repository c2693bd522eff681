#include "components/tstub_lengths.h"

#include <algorithm>
#include <cmath>

#include "components/component_support.h"
#include "components/component_table.h"
#include "components/tstub_alpha.h"
#include "components/tstub_text.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "platform/message_box.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
const char* const P = Line_Prefix;

// Raises the list indent by 0.3 cm for the life of the object.

void Clear_Row_Results(Tstub_Row_Rec* row) {
  row->alpha = 0;
  row->l_eff_nc_i = row->l_eff_cp_i = row->l_eff_nc_si = row->l_eff_cp_si = 0;
  row->l_eff_nc_a = row->l_eff_cp_a = row->l_eff_nc_sa = row->l_eff_cp_sa = 0;
}

void Print_Length(FILE* list, bool on, const char* pattern, double value) {
  if (on) Print_Tstub_Text(list, pattern, P, value);
}

// Row lengths of Tables 6.4–6.6 with two bolts per row; the end plate differs from the column
// flange only in the extension row and in its texts.
void Row_Lengths_Two_Bolts(Tstub_Row_Rec* row, bool end_plate, FILE* list, int detail) {
  if (!row) return;
  Clear_Row_Results(row);
  const bool out = list && detail >= 2;
  const double m = row->m, e = row->e, e_1 = row->e_1, p = row->p;
  const double pm = Pi * m;
  const bool e1_inf = e_1 <= 0.1;
  const char* neighbour = end_plate ? "neben dem Trägerzugflansch" : "neben einer Steife";
  const bool extension = end_plate && !row->inner && row->next_to;

  if (row->next_to && !extension) {
    row->alpha = Calc_Tstub_Alpha_Factor(list, detail, m, e, row->m_2);
    if (row->alpha < 0.001) {
      row->alpha = row->alpha < 0 ? row->alpha : 0;
      return;
    }
  }
  const double am = row->alpha * m;

  if (row->inner && !row->next_to) {
    if (out) Print_Tstub_Text(list, "%s(andere) innere Schraubenreihe\n", P);
    List_Indent_Scope in(out);
    if (row->alone) {
      row->l_eff_cp_i = 2.0 * pm;
      row->l_eff_nc_i = 4.0 * m + 1.25 * e;
      Print_Length(list, out, "%sl_{eff,cp,i} = 2·π·m = %.1lf mm\n", row->l_eff_cp_i);
      Print_Length(list, out, "%sl_{eff,nc,i} = 4·m+1.25·e = %.1lf mm\n", row->l_eff_nc_i);
    } else {
      row->l_eff_cp_i = 2.0 * p;
      row->l_eff_nc_i = p;
      Print_Length(list, out, "%sl_{eff,cp,i} = 2·p = %.1lf mm\n", row->l_eff_cp_i);
      Print_Length(list, out, "%sl_{eff,nc,i} = p = %.1lf mm\n", row->l_eff_nc_i);
    }
  } else if (!row->inner && !row->next_to) {
    if (out) Print_Tstub_Text(list, "%s(andere) äußere Schraubenreihe\n", P);
    List_Indent_Scope in(out);
    const char* note = (e1_inf && !end_plate) ? "  (e_{1} = ∞)" : "";
    if (row->alone) {
      if (!e1_inf) {
        row->l_eff_cp_a = std::min(2.0 * pm, pm + 2.0 * e_1);
        row->l_eff_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e_1);
        Print_Length(list, out, "%sl_{eff,cp,a} = min(2·π·m, π·m+2·e_{1}) = %.1lf mm\n", row->l_eff_cp_a);
        Print_Length(list, out, "%sl_{eff,nc,a} = min(4·m+1.25·e, 2·m+0.625·e+e_{1}) = %.1lf mm\n", row->l_eff_nc_a);
      } else {
        row->l_eff_cp_a = 2.0 * pm;
        row->l_eff_nc_a = 4.0 * m + 1.25 * e;
        if (out) {
          Print_Tstub_Text(list, "%sl_{eff,cp,a} = 2·π·m = %.1lf mm%s\n", P, row->l_eff_cp_a, Tstub_Text(note).c_str());
          Print_Tstub_Text(list, "%sl_{eff,nc,a} = 4·m+1.25·e = %.1lf mm%s\n", P, row->l_eff_nc_a, Tstub_Text(note).c_str());
        }
      }
    } else {
      if (!e1_inf) {
        row->l_eff_cp_a = std::min(pm + p, 2.0 * e_1 + p);
        row->l_eff_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e_1 + 0.5 * p);
        Print_Length(list, out, "%sl_{eff,cp,a} = min(π·m+p, 2·e_{1}+p) = %.1lf mm\n", row->l_eff_cp_a);
        Print_Length(list, out, "%sl_{eff,nc,a} = min(2·m+0.625·e+0.5·p, e_{1}+0.5·p) = %.1lf mm\n", row->l_eff_nc_a);
      } else {
        row->l_eff_cp_a = pm + p;
        row->l_eff_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
        if (out) {
          Print_Tstub_Text(list, "%sl_{eff,cp,a} = π·m+p = %.1lf mm%s\n", P, row->l_eff_cp_a, Tstub_Text(note).c_str());
          Print_Tstub_Text(list, "%sl_{eff,nc,a} = 2·m+0.625·e+0.5·p = %.1lf mm%s\n", P, row->l_eff_nc_a,
                           Tstub_Text(note).c_str());
        }
      }
    }
  } else if (row->inner) {
    if (out) Print_Tstub_Text(list, "%sinnere Schraubenreihe %s\n", P, Tstub_Text(neighbour).c_str());
    List_Indent_Scope in(out);
    if (row->alone) {
      row->l_eff_cp_si = 2.0 * pm;
      row->l_eff_nc_si = am;
      Print_Length(list, out, "%sl_{eff,cp,si} = 2·π·m = %.1lf mm\n", row->l_eff_cp_si);
      Print_Length(list, out, "%sl_{eff,nc,si} = α·m = %.1lf mm\n", row->l_eff_nc_si);
    } else {
      row->l_eff_cp_si = pm + p;
      row->l_eff_nc_si = 0.5 * p + am - (2.0 * m + 0.625 * e);
      Print_Length(list, out, "%sl_{eff,cp,si} = π·m+p = %.1lf mm\n", row->l_eff_cp_si);
      Print_Length(list, out, "%sl_{eff,nc,si} = 0.5·p+α·m-(2·m+0.625·e) = %.1lf mm\n", row->l_eff_nc_si);
    }
  } else if (!extension) {
    if (out) Print_Tstub_Text(list, "%säußere Schraubenreihe %s\n", P, Tstub_Text(neighbour).c_str());
    List_Indent_Scope in(out);
    if (!row->alone) {
      if (out) Print_Tstub_Text(list, "%sl_{eff,cp,sa}, l_{eff,nc,sa} nicht relevant\n", P);
    } else if (!e1_inf) {
      row->l_eff_cp_sa = std::min(2.0 * pm, pm + 2.0 * e_1);
      row->l_eff_nc_sa = e_1 + am - (2.0 * m + 0.625 * e);
      Print_Length(list, out, "%sl_{eff,cp,sa} = min(2·π·m, π·m+2·e_{1}) = %.1lf mm\n", row->l_eff_cp_sa);
      Print_Length(list, out, "%sl_{eff,nc,sa} = e_{1}+α·m-(2·m+0.625·e) = %.1lf mm\n", row->l_eff_nc_sa);
    } else {
      row->l_eff_cp_sa = row->l_eff_nc_sa = 2.0 * pm;
      Print_Length(list, out, "%sl_{eff,cp,sa} = 2·π·m = %.1lf mm  (e_{1} = ∞)\n", row->l_eff_cp_sa);
      if (out) Print_Tstub_Text(list, "%sl_{eff,nc,sa} ≥ l_{eff,cp,sa}\n", P);
    }
  } else {
    if (out) Print_Tstub_Text(list, "%säußere Schraubenreihe %s\n", P, Tstub_Text(neighbour).c_str());
    List_Indent_Scope in(out);
    if (!row->alone) {
      if (out) Print_Tstub_Text(list, "%sl_{eff,cp,sa}, l_{eff,nc,sa} nicht relevant\n", P);
      return;
    }
    const double e_x = e_1, m_x = row->m_x, b_p = row->b_p;
    const double w = row->w_x > 0.1 ? row->w_x : b_p - 2.0 * e;
    const double pmx = Pi * m_x;
    if (out) {
      Print_Tstub_Text(list, "%se_{x} = e_{1} = %.1lf mm,  m_{x} = m_{1} = %.1lf mm", P, e_x, m_x);
      if (row->stiffened_extension)
        Print_Tstub_Text(list, ",  ausgesteift\n");
      else if (row->w_x > 0.1)
        Print_Tstub_Text(list, ",  w = %.1lf mm\n", w);
      else
        Print_Tstub_Text(list, ",  w = b_{p}-2·e = %.1lf mm  mit b_{p} = %.1lf mm,  e = %.1lf mm\n", w, b_p, e);
    }
    if (row->stiffened_extension) {
      row->l_eff_cp_sa = std::min(2.0 * pmx, pmx + 2.0 * e);
      row->l_eff_nc_sa = std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x);
      Print_Length(list, out, "%sl_{eff,cp,sa} = min(2·π·m_{x}, π·m_{x}+2·e) = %.1lf mm\n", row->l_eff_cp_sa);
      Print_Length(list, out, "%sl_{eff,nc,sa} = min(4·m_{x}+1.25·e_{x}, e+2·m_{x}+0.625·e_{x}) = %.1lf mm\n",
                   row->l_eff_nc_sa);
    } else {
      row->l_eff_cp_sa = std::min({2.0 * pmx, pmx + w, pmx + 2.0 * e});
      row->l_eff_nc_sa = std::min({4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x, 0.5 * b_p,
                                   0.5 * w + 2.0 * m_x + 0.625 * e_x});
      Print_Length(list, out, "%sl_{eff,cp,sa} = min(2·π·m_{x}, π·m_{x}+w, π·m_{x}+2·e) = %.1lf mm\n",
                   row->l_eff_cp_sa);
      Print_Length(list, out,
                   "%sl_{eff,nc,sa} = min(4·m_{x}+1.25·e_{x}, e+2·m_{x}+0.625·e_{x}, 0.5·b_{p}, "
                   "0.5·w+2·m_{x}+0.625·e_{x}) = %.1lf mm\n",
                   row->l_eff_nc_sa);
    }
  }
}

// The smallest positive candidate; 0 when there is none.
double Min_Positive(std::initializer_list<double> values) {
  double best = 0.0;
  for (double v : values)
    if (v > 0.0 && (best <= 0.0 || v < best)) best = v;
  return best;
}

void Extension_Four_Bolts(Tstub_Row_Rec* row, int method, FILE* list, bool out) {
  const double e_x = row->e_1, m_x = row->m_x, w_2 = row->w_2, w_3 = row->e, b_p = row->b_p;
  const double w_1 = b_p - 2.0 * (w_2 + w_3);
  const bool stiff = row->stiffened_extension != 0;
  const double pmx = Pi * m_x;
  if (out) {
    Print_Tstub_Text(list, "%se_{x} = e_{1} = %.1lf mm,  m_{x} = m_{1} = %.1lf mm,  w_{3} = %.1lf mm,  w_{2} = %.1lf mm", P,
                     e_x, m_x, w_3, w_2);
    if (stiff)
      Print_Tstub_Text(list, ",  ausgesteift\n");
    else
      Print_Tstub_Text(list, ",  w_{1} = b_{p}-2·(w_{2}+w_{3}) = %.1lf mm,  b_{p} = %.1lf mm,  b_{st} = %.1lf mm\n", w_1, b_p,
                       row->b_st);
  }
  const double cp_1 = 2.0 * (pmx + w_2);
  const double cp_2 = stiff ? 0.0 : pmx + 2.0 * w_2 + w_1;
  const double cp_3 = pmx + 2.0 * (w_2 + w_3);
  double cp_4 = 0, cp_5 = 0, cp_6 = 0;
  if (method == Tstub_Method_Dissertation) {
    cp_4 = 0.5 * pmx + w_2 + w_3 + e_x;
    cp_5 = stiff ? 0.0 : 0.5 * pmx + w_2 + 0.5 * w_1 + e_x;
    cp_6 = pmx + w_2 + 2.0 * e_x;
  } else {
    cp_4 = 4.0 * pmx;
  }
  const double nc_1 = 4.0 * m_x + 1.25 * e_x + w_2;
  const double nc_2 = stiff ? 0.0 : 2.0 * m_x + 0.625 * e_x + w_2 + 0.5 * w_1;
  const double nc_3 = 2.0 * m_x + 0.625 * e_x + w_2 + w_3;
  double nc_4 = 0, nc_5 = 0;
  if (method == Tstub_Method_Dissertation) {
    if (!stiff) nc_4 = std::min(0.5 * b_p, 0.5 * row->b_st + 1.1313708498984762 * row->a_st);
  } else {
    nc_4 = 8.0 * m_x + 2.5 * e_x;
    if (!stiff) nc_5 = w_2 + w_3 + 0.5 * w_1;
  }
  row->l_eff_cp_sa = Min_Positive({cp_1, cp_2, cp_3, cp_4, cp_5, cp_6});
  row->l_eff_nc_sa = Min_Positive({nc_1, nc_2, nc_3, nc_4, nc_5});
  if (!out) return;
  const double cps[6] = {cp_1, cp_2, cp_3, cp_4, cp_5, cp_6};
  const double ncs[5] = {nc_1, nc_2, nc_3, nc_4, nc_5};
  for (int k = 0; k < 6; ++k)
    if (cps[k] > 0.0) Print_Tstub_Text(list, "%sl_{eff,cp,%d} = %.1lf mm\n", P, k + 1, cps[k]);
  for (int k = 0; k < 5; ++k)
    if (ncs[k] > 0.0) Print_Tstub_Text(list, "%sl_{eff,nc,%d} = %.1lf mm\n", P, k + 1, ncs[k]);
  Print_Tstub_Text(list, "%sl_{eff,cp,sa} = min(l_{eff,cp,i}) = %.1lf mm\n", P, row->l_eff_cp_sa);
  Print_Tstub_Text(list, "%sl_{eff,nc,sa} = min(l_{eff,nc,i}) = %.1lf mm\n", P, row->l_eff_nc_sa);
}

// Method 1: the closed form of the row next to the tension flange; 0 when it is not defined.
double Dissertation_Nc_Si(double m, double m_2, double w, FILE* list, bool out) {
  if (m_2 <= 0.0 || m <= 0.0) return 0.0;
  const double A = 3.0 * m + 4.0 * w, L = m + w;
  if (A <= 0.0 || L <= 0.0) return 0.0;
  const double s_1 = 0.5 * std::sqrt(A / L);
  const double s_2 = 0.5 * std::sqrt(A * m) / L;
  const double theta = std::atan(m / m_2);
  const double sin_t = std::sin(theta);
  if (sin_t <= 0.0 || s_1 <= 0.0 || s_2 <= 0.0 || s_1 > 1.0 || s_2 > 1.0) return 0.0;
  const double B = 2.0 * w + m;
  const double r = std::sqrt(m * m + m_2 * m_2);
  const double nc = 0.5 * m *
                    (B / m_2 + m_2 / m + B * s_2 / (s_1 * s_1 * m) + std::sqrt(1.0 - s_1 * s_1) / s_1 +
                     r * s_2 / (m * sin_t) + (1.0 + std::sqrt(1.0 - s_2 * s_2)) / s_2);
  if (out)
    Print_Tstub_Text(list, "%sl_{eff,nc,si} = %.1lf mm, sin(β) = %.3lf,  cos(α) = %.3lf,  sin(θ) = %.3lf\n", P, nc, s_1,
                     s_2, sin_t);
  return nc;
}

}  // namespace

double Calc_Tstub_Distance_m(int part, double b_f, double t_w, double w_s, double e, double m_1, double m_given,
                             FILE* list, int detail) {
  if (part == Tstub_Extension) {
    if (list && detail >= 2)
      Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Stummelsteg m = m_{1} = %.1lf mm\n", P, m_1);
    return m_1;
  }
  if (m_given >= 0.001) return m_given;
  double m = 0.5 * (b_f - t_w) - (w_s + e);
  if (std::fabs(m) < 0.001) m = 0.0;
  if (list && detail >= 1) {
    Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Stummelsteg m = ", P);
    if (detail == 1) {
      Print_Tstub_Text(list, "%.1lf mm\n", m);
    } else {
      Print_Tstub_Text(list, "0.5·(b_{f}-t_{w})-w_{s}-e = %.1lf mm,  e = %.1lf mm,  w_{s} = %.1lf mm\n", m, e, w_s);
      if (m < 0.001) Print_Tstub_Text(list, "%sAbstand m ≤ 0  ⇒  Fehler %s\n", P, Get_Failure_Mark());
    }
  }
  return m;
}

double Calc_Tstub_Edge_Distance_emin(int part, double b_1, double b_2, double e, double e_1, FILE* list, int detail) {
  if (part == Tstub_Extension) {
    const double e_min = e_1;
    if (list && detail >= 2) {
      Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Stummelflanschrand e_{min} = e_{1} = %.1lf mm\n", P, e_min);
      if (e_min < 0.001) Print_Tstub_Text(list, "%sAbstand e_{min} ≤ 0 ⇒ Fehler %s\n", P, Get_Failure_Mark());
    }
    return e_min;
  }
  double e_min = e;
  if (b_2 >= 0.001 && b_2 < b_1) e_min -= 0.5 * (b_1 - b_2);
  if (std::fabs(e_min) < 0.001) e_min = 0.0;
  if (list && detail >= 1) {
    Print_Tstub_Text(list, "%sAbstand der Schraubenachse vom Stummelflanschrand e_{min} = %.1lf mm\n", P, e_min);
    if (detail >= 2 && e_min < 0.001) Print_Tstub_Text(list, "%sAbstand e_{min} = 0 ⇒ Fehler %s\n", P, Get_Failure_Mark());
  }
  return e_min;
}

void Calc_Tstub_Row_Lengths_Column_Flange(Tstub_Row_Rec* row, FILE* list, int detail) {
  Row_Lengths_Two_Bolts(row, false, list, detail);
}

void Calc_Tstub_Row_Lengths_End_Plate(Tstub_Row_Rec* row, FILE* list, int detail) {
  Row_Lengths_Two_Bolts(row, true, list, detail);
}

void Calc_Tstub_Row_Lengths_Four_Bolts(Tstub_Row_Rec* row, int method, FILE* list, int detail) {
  if (!row) return;
  Clear_Row_Results(row);
  const bool out = list && detail >= 1;
  const double m = row->m, w_2 = row->w_2, w_3 = row->e, e_1 = row->e_1, p = row->p;
  const double w = w_2 + w_3;
  const double pm = Pi * m;
  const bool handbook = method == Tstub_Method_Handbook;
  const bool extension = !row->inner && row->next_to;

  if (extension) {
    if (out) Print_Tstub_Text(list, "%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", P);
    if (row->alone) Extension_Four_Bolts(row, method, list, out);
    return;
  }
  if (row->inner && row->next_to) {
    if (out) {
      if (row->alone)
        Print_Tstub_Text(list, "%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n", P);
      else
        Print_Tstub_Text(list, "%sandere innere Schraubenreihe neben einer Steife\n", P);
    }
    if (!row->alone && !handbook) return;
    if (method != Tstub_Method_Dissertation && m > 0.0 && row->m_2 > 0.0) {
      row->alpha = Calc_Tstub_Alpha_Factor(list, detail, m, w, row->m_2);
      if (row->alpha < 0.001) {
        row->alpha = row->alpha < 0 ? row->alpha : 0;
        return;
      }
    }
    const double am = row->alpha * m;
    if (row->alone) {
      if (method == Tstub_Method_Research_Report) {
        row->l_eff_cp_si = 4.0 * pm;
        row->l_eff_nc_si = am;
        if (out) {
          Print_Tstub_Text(list, "%sl_{eff,cp,si} = l_{eff,cp} = 4·π·m = %.1lf mm\n", P, row->l_eff_cp_si);
          Print_Tstub_Text(list, "%sl_{eff,nc,si} = l_{eff,nc} = α·m = %.1lf mm\n", P, row->l_eff_nc_si);
        }
      } else if (method == Tstub_Method_Dissertation) {
        row->l_eff_cp_si = std::min(2.0 * (pm + w_2), pm + 2.0 * w);
        if (out) Print_Tstub_Text(list, "%sl_{eff,cp,si} = min(2·(π·m+w_{2}), π·m+2·(w_{2}+w_{3})) = %.1lf mm\n", P, row->l_eff_cp_si);
        row->l_eff_nc_si = Dissertation_Nc_Si(m, row->m_2, w, list, out);
      } else {
        row->l_eff_cp_si = std::min({4.0 * pm, 2.0 * (pm + w_2), pm + 2.0 * w});
        const double nc_1 = am, nc_2 = 4.0 * m + 1.25 * w;
        row->l_eff_nc_si = (m > 0.0 && row->m_2 > 0.0) ? std::min(nc_1, nc_2) : 0.0;
        if (out) {
          Print_Tstub_Text(list, "%sl_{eff,cp,si} = min(4·π·m, 2·(π·m+w_{2}), π·m+2·(w_{2}+w_{3})) = %.1lf mm\n", P,
                           row->l_eff_cp_si);
          Print_Tstub_Text(list, "%sl_{eff,nc,1} = α·m = %.1lf mm\n", P, nc_1);
          Print_Tstub_Text(list, "%sl_{eff,nc,2} = 4·m + 1.25·(w_{2}+w_{3}) = %.1lf mm\n", P, nc_2);
          Print_Tstub_Text(list, "%sl_{eff,nc,si} = min(l_{eff,nc,1}, l_{eff,nc,2}) = %.1lf mm\n", P, row->l_eff_nc_si);
        }
      }
    } else {
      row->l_eff_cp_si = std::min(2.0 * pm + 2.0 * w_2 + 2.0 * p, pm + 2.0 * w + p);
      row->l_eff_nc_si = am + p;
      if (out) {
        Print_Tstub_Text(list, "%sl_{eff,cp,si} = min(2·π·m+2·w_{2}+2·p, π·m+2·(w_{2}+w_{3})+p) = %.1lf mm\n", P,
                         row->l_eff_cp_si);
        Print_Tstub_Text(list, "%sl_{eff,nc,si} = α·m+p = %.1lf mm\n", P, row->l_eff_nc_si);
      }
    }
    return;
  }
  if (!handbook) return;
  if (row->inner) {
    if (out) Print_Tstub_Text(list, "%sandere innere Schraubenreihe\n", P);
    if (row->alone) {
      row->l_eff_cp_i = std::min({4.0 * pm, 2.0 * (pm + w_2), pm + 2.0 * w});
      row->l_eff_nc_i = 4.0 * m + 1.25 * w;
      if (out) {
        Print_Tstub_Text(list, "%sl_{eff,cp,i} = min(4·π·m, 2·(π·m+w_{2}), π·m+2·(w_{2}+w_{3})) = %.1lf mm\n", P, row->l_eff_cp_i);
        Print_Tstub_Text(list, "%sl_{eff,nc,i} = 4·m+1.25·(w_{2}+w_{3}) = %.1lf mm\n", P, row->l_eff_nc_i);
      }
    } else {
      row->l_eff_cp_i = std::min(2.0 * pm + 2.0 * w_2 + 2.0 * p, pm + 2.0 * w + p);
      row->l_eff_nc_i = 4.0 * m + 1.25 * w + p;
      if (out) {
        Print_Tstub_Text(list, "%sl_{eff,cp,i} = min(2·π·m+2·w_{2}+2·p, π·m+2·(w_{2}+w_{3})+p) = %.1lf mm\n", P, row->l_eff_cp_i);
        Print_Tstub_Text(list, "%sl_{eff,nc,i} = 4·m+1.25·(w_{2}+w_{3})+p = %.1lf mm\n", P, row->l_eff_nc_i);
      }
    }
    return;
  }
  if (out) Print_Tstub_Text(list, "%sandere äußere Schraubenreihe\n", P);
  // An end distance of 0.1 mm or less is no free end (e_1 = ∞): the candidates it limits drop out.
  const bool e1_inf = e_1 <= 0.1;
  if (row->alone) {
    row->l_eff_cp_a = std::min(4.0 * pm, 2.0 * pm + 2.0 * w_2);
    row->l_eff_nc_a = e1_inf ? 4.0 * m + 1.25 * w : std::min(4.0 * m + 1.25 * w, 2.0 * m + 0.625 * w + e_1);
    if (out) {
      Print_Tstub_Text(list, "%sl_{eff,cp,a} = min(4·π·m, 2·π·m+2·w_{2}) = %.1lf mm\n", P, row->l_eff_cp_a);
      if (e1_inf)
        Print_Tstub_Text(list, "%sl_{eff,nc,a} = 4·m+1.25·(w_{2}+w_{3}) = %.1lf mm  (e_{1} = ∞)\n", P, row->l_eff_nc_a);
      else
        Print_Tstub_Text(list, "%sl_{eff,nc,a} = min(4·m+1.25·(w_{2}+w_{3}), 2·m+0.625·(w_{2}+w_{3})+p_{1}) = %.1lf mm\n", P,
                         row->l_eff_nc_a);
    }
  } else if (e1_inf) {
    // The end row of a group without a free end: its pattern reaches half the pitch into the
    // group, as the end row of a group in Table 6.6 (the form with e_1 would grow without end).
    row->l_eff_cp_a = 2.0 * pm + 2.0 * w_2 + 2.0 * p;
    row->l_eff_nc_a = 2.0 * m + 0.625 * w + 0.5 * p;
    if (out) {
      Print_Tstub_Text(list, "%sl_{eff,cp,a} = 2·π·m+2·w_{2}+2·p = %.1lf mm  (e_{1} = ∞)\n", P, row->l_eff_cp_a);
      Print_Tstub_Text(list, "%sl_{eff,nc,a} = 2·m+0.625·(w_{2}+w_{3})+0.5·p = %.1lf mm  (e_{1} = ∞)\n", P, row->l_eff_nc_a);
    }
  } else {
    row->l_eff_cp_a = std::min({2.0 * pm + 2.0 * w_2 + 2.0 * p, 2.0 * pm + 4.0 * e_1 + 4.0 * p, pm + 2.0 * e_1 + 2.0 * p + w_2});
    row->l_eff_nc_a = 2.0 * m + 0.625 * w + e_1;
    if (out) {
      Print_Tstub_Text(list, "%sl_{eff,cp,a} = min(2·π·m+2·w_{2}+2·p, 2·π·m+4·e_{1}+4·p, π·m+2·e_{1}+2·p+w_{2}) = %.1lf mm\n", P,
                       row->l_eff_cp_a);
      Print_Tstub_Text(list, "%sl_{eff,nc,a} = 2·m+0.625·(w_{2}+w_{3})+e_{1} = %.1lf mm\n", P, row->l_eff_nc_a);
    }
  }
}

int Check_Tstub_Spacing(Tstub_Tension_Rec* rec, int part, double d_p, FILE* list, int popup) {
  if (!rec) return 1;
  // Normalisation of the bolts per row and of the row flags of the part.
  if (rec->n_sr != 2 && rec->n_sr != 4) rec->n_sr = 2;
  if (part == Tstub_Extension) {
    rec->n_b = 1;
    rec->rows_individually = 1;
    rec->inner_row = 0;
    rec->next_to_stiffener = 1;
  } else if (part == Tstub_Column_Flange) {
    rec->n_sr = 2;
  } else if (!rec->inner_row) {
    rec->next_to_stiffener = 0;
  }

  static const char* const Part_Names[3] = {"Stützenflansch", "Stirnblech (zw. den Flanschen)", "Stirnblech (Überstand)"};
  const int part_index = (part >= 0 && part <= 2) ? part : 0;
  // The message prefixes, converted once.
  static const std::string list_prefix = Tstub_Text("Äquivalenter T-Stummel: ");
  static const std::string popup_prefixes[3] = {
      Tstub_Text("Äquivalenter T-Stummel - ") + Tstub_Text(Part_Names[0]) + ":\n",
      Tstub_Text("Äquivalenter T-Stummel - ") + Tstub_Text(Part_Names[1]) + ":\n",
      Tstub_Text("Äquivalenter T-Stummel - ") + Tstub_Text(Part_Names[2]) + ":\n"};
  const std::string& popup_prefix = popup_prefixes[part_index];
  const bool show_popup = popup && rec->spacing_check != 2;

  int invalid = 0;
  const bool four = rec->n_sr == 4;
  if (four && part == Tstub_End_Plate &&
      (rec->method == Tstub_Method_Research_Report || rec->method == Tstub_Method_Dissertation)) {
    rec->n_b = 1;
    if (!rec->inner_row) {
      const std::string t = Tstub_Text("4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!");
      if (list) Print_List_Text(list, "%s%s%s\n", P, list_prefix.c_str(), t.c_str());
      if (popup) PrintMessage("%s%s", popup_prefix.c_str(), t.c_str());
      Note_Component_Refusal(popup_prefix + t);
      invalid = 1;
    }
    if (!rec->next_to_stiffener) {
      const std::string t = Tstub_Text("4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!");
      if (list) Print_List_Text(list, "%s%s%s\n", P, list_prefix.c_str(), t.c_str());
      if (popup) PrintMessage("%s%s", popup_prefix.c_str(), t.c_str());
      Note_Component_Refusal(popup_prefix + t);
      invalid = 1;
    }
  }

  const double l = d_p / 2.0 - 0.001;
  auto report = [&](const std::string& list_line, const std::string& popup_text) {
    if (list) Print_List_Text(list, "%s%s%s\n", P, list_prefix.c_str(), list_line.c_str());
    if (show_popup) PrintMessage("%s%s", popup_prefix.c_str(), popup_text.c_str());
    Note_Component_Refusal(popup_prefix + popup_text);
    invalid = 1;
  };
  auto first_check = [&] {
    char buf[200];
    if (part == Tstub_Extension) {
      if (rec->e_1 < l || rec->m_1 < l) {
        std::string line;
        if (rec->e_1 < l) {
          snprintf(buf, sizeof buf, "Abstand der Schraubenachse zum freien Rand e_{1} = %.1lf mm < d_{p}/2 = %.1lf mm", rec->e_1, d_p / 2);
          line += Tstub_Text(buf);
        }
        if (rec->m_1 < l) {
          if (!line.empty()) line += "\n" + std::string(P) + list_prefix;
          snprintf(buf, sizeof buf, "Abstand der Schraubenachse zum Flanschanschnitt m_{1} = %.1lf mm < d_{p}/2 = %.1lf mm", rec->m_1, d_p / 2);
          line += Tstub_Text(buf);
        }
        snprintf(buf, sizeof buf,
                 "Abstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
                 d_p / 2);
        report(line, Tstub_Text(buf));
      }
    } else if (rec->e < l || rec->m < l) {
      std::string line;
      if (rec->e < l) {
        snprintf(buf, sizeof buf, "Abstand der Schraubenachse zum freien Rand e = %.1lf mm < d_{p}/2 = %.1lf mm", rec->e, d_p / 2);
        line += Tstub_Text(buf);
      }
      if (rec->m < l) {
        if (!line.empty()) line += "\n" + std::string(P) + list_prefix;
        snprintf(buf, sizeof buf, "Abstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d_{p}/2 = %.1lf mm", rec->m, d_p / 2);
        line += Tstub_Text(buf);
      }
      snprintf(buf, sizeof buf,
               "Abstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
               d_p / 2);
      report(line, Tstub_Text(buf));
    }
  };

  if (rec->l_eff_given) {
    if (rec->l_eff_1 < 0.001 || rec->l_eff_2 < 0.001) {
      if (list) Print_Tstub_Text(list, "%s%swirksame Längen Σl_{eff,1} ≤ 0 oder Σl_{eff,2} ≤ 0\n", P, list_prefix.c_str());
      if (popup) PrintMessage("%s%s", popup_prefix.c_str(), "wirksame L\x84ngen \xB2leff,1 \xF3 0  oder  \xB2leff,2 \xF3 0");
      Note_Component_Refusal(popup_prefix + "wirksame L\x84ngen \xB2leff,1 \xF3 0  oder  \xB2leff,2 \xF3 0");
      return 1;
    }
    if (rec->spacing_check == 0) return invalid;
    first_check();
    return rec->spacing_check == 2 ? 0 : invalid;
  }
  if (rec->spacing_check == 0) return invalid;

  first_check();
  char buf[200];
  if (part != Tstub_Extension) {
    if (rec->e_1 > 0.001 && rec->e_1 < l) {
      snprintf(buf, sizeof buf, "Abstand der Schraubenachse zum freien Rand e_{1} = %.1lf mm < d_{p}/2 = %.1lf mm", rec->e_1, d_p / 2);
      std::string line = Tstub_Text(buf);
      snprintf(buf, sizeof buf, "Abstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", d_p / 2);
      report(line, buf);
    }
    if (rec->next_to_stiffener && rec->m_2 < l) {
      snprintf(buf, sizeof buf, "Abstand der Schraubenachse zur Steife m_{2} = %.1lf mm < d_{p}/2 = %.1lf mm", rec->m_2, d_p / 2);
      std::string line = Tstub_Text(buf);
      snprintf(buf, sizeof buf, "Abstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", d_p / 2);
      report(line, buf);
    }
    if (rec->n_b > 1 && rec->p < d_p - 0.001) {
      snprintf(buf, sizeof buf, "Abstand der Schraubenachsen untereinander p = %.1lf mm < d_{p} = %.1lf mm", rec->p, d_p);
      std::string line = Tstub_Text(buf);
      snprintf(buf, sizeof buf, "Abstand der Schraubenachsen untereinander p < dp = %.1lf mm", d_p);
      report(line, buf);
    }
  }
  if (four && rec->w < l) {
    snprintf(buf, sizeof buf, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < d_{p}/2 = %.1lf mm", rec->w, d_p / 2);
    std::string line = Tstub_Text(buf);
    snprintf(buf, sizeof buf, "Abstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", rec->w, d_p / 2);
    report(line, buf);
  }
  if (rec->spacing_check == 2) return 0;
  return invalid;
}

void Calc_Tstub_Effective_Lengths(Tstub_Tension_Rec* rec, int part, double d_p, FILE* list, int detail, int separate) {
  if (!rec || rec->l_eff_given) return;
  rec->l_eff_1 = rec->l_eff_2 = -1.0;
  if (Check_Tstub_Spacing(rec, part, d_p, nullptr, 0)) return;

  const bool header = list && detail >= 1 && (rec->n_b > 1 || !separate);
  const char* which = part == Tstub_Column_Flange ? "(Stützenflansch)" : "(Stirnblech)";
  if (header) {
    if (detail == 1)
      Print_Tstub_Text(list, "%swirksame Länge des T-Stummelflanschs %s:\n", P, Tstub_Text(which).c_str());
    else
      Print_Tstub_Text(list, "%s%sWirksame Länge des T-Stummelflanschs %s\n", P, Gk_Markup::Emphasis, Tstub_Text(which).c_str());
  }
  List_Indent_Scope in(header);
  const int row_detail = detail >= 2 ? detail : 0;
  FILE* row_list = detail >= 2 ? list : nullptr;

  Tstub_Row_Rec row;
  row.alone = rec->rows_individually;
  row.next_to = rec->next_to_stiffener;
  row.inner = rec->inner_row;
  row.stiffened_extension = rec->extension_stiffened;
  row.m = rec->m;
  row.e = rec->e;
  row.e_1 = rec->e_1;
  row.m_2 = rec->m_2;
  row.p = rec->p;
  if (part != Tstub_Column_Flange) {
    row.m_x = rec->m_1;
    row.b_p = rec->b_p;
    row.w_x = rec->w_x;
  }
  const bool four = rec->n_sr == 4;
  if (four) {
    row.w_2 = rec->w;
    row.b_st = rec->b_st;
    row.a_st = rec->a_st;
  }
  auto compute = [&](Tstub_Row_Rec* r) {
    if (part == Tstub_Column_Flange)
      Calc_Tstub_Row_Lengths_Column_Flange(r, row_list, row_detail);
    else if (four)
      Calc_Tstub_Row_Lengths_Four_Bolts(r, rec->method, row_list, row_detail);
    else
      Calc_Tstub_Row_Lengths_End_Plate(r, row_list, row_detail);
  };

  if (four && rec->n_b > 1) {
    rec->l_eff_1 = rec->l_eff_2 = 0.0;
    return;
  }
  if (rec->n_b <= 1) {
    compute(&row);
    double cp, nc;
    if (row.inner && row.next_to) { cp = row.l_eff_cp_si; nc = row.l_eff_nc_si; }
    else if (row.inner) { cp = row.l_eff_cp_i; nc = row.l_eff_nc_i; }
    else if (row.next_to) { cp = row.l_eff_cp_sa; nc = row.l_eff_nc_sa; }
    else { cp = row.l_eff_cp_a; nc = row.l_eff_nc_a; }
    rec->l_eff_2 = nc;
    rec->l_eff_1 = separate ? cp : std::min(nc, cp);
    if (list && detail >= 1 && !separate) {
      Print_Tstub_Text(list, "%sfür Modus 1:  Σl_{eff,1} = l_{eff,1} = min(l_{eff,nc}, l_{eff,cp}) = %.1lf mm", P, rec->l_eff_1);
      if (detail == 1) Print_Tstub_Text(list, ",  l_{eff,cp} = %.1lf mm", cp);
      Print_Tstub_Text(list, "\n%sfür Modus 2:  Σl_{eff,2} = l_{eff,2} = l_{eff,nc} = %.1lf mm\n", P, rec->l_eff_2);
    }
    return;
  }

  const int n = rec->n_b;
  if (list && detail >= 2) {
    Print_Tstub_Text(list, "%sGruppe von %d Schraubenreihen:\n", P, n);
    if (rec->rows_individually) {
      const int style = Get_List_Font_Style();
      Set_List_Font_Style(1);
      Print_Tstub_Text(list, "%sDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die einzelnen "
                             "Schraubenreihen ermittelt.\n", P);
      Set_List_Font_Style(style);
    }
  }
  // Without a stiffener beside it the group is summed from its first row as an end row. A group
  // marked as inner rows has no free end beside that row: with e_1 = 0 (no free end) that is the
  // sum as it stands; a free end distance given as well contradicts the mark, so the group is
  // refused rather than taken as an end group.
  if (rec->inner_row && !rec->next_to_stiffener && !rec->rows_individually && rec->e_1 > 0.1) {
    if (list && detail >= 1)
      Print_Tstub_Text(list, "%sGruppe als innere Schraubenreihen gekennzeichnet, aber mit Endabstand e_{1} = %.1lf mm: "
                             "eine Gruppe innerer Reihen hat kein freies Ende  ⇒  e_{1} = 0 eingeben oder "
                             "(für n_{b} = 1) äußere Schraubenreihe wählen %s\n",
                       P, rec->e_1, Get_Failure_Mark());
    return;
  }
  Tstub_Row_Rec outer = row;
  outer.inner = 0;
  outer.next_to = 0;
  compute(&outer);
  Tstub_Row_Rec second = row;
  second.inner = 1;
  second.next_to = rec->next_to_stiffener;
  compute(&second);
  Tstub_Row_Rec inner = second;
  if (rec->next_to_stiffener && n > 2) {
    inner.next_to = 0;
    compute(&inner);
  }
  // Without a stiffener the group's last row is counted as an inner row (the safe side while
  // 2·p ≤ π·m + p), but never above what it gives as the group's other end row (e_1 = ∞).
  Tstub_Row_Rec last_end = row;
  last_end.inner = 0;
  last_end.next_to = 0;
  last_end.e_1 = 0.0;
  double last_cp = second.l_eff_cp_i, last_nc = second.l_eff_nc_i;
  bool last_capped = false;
  if (!rec->next_to_stiffener) {
    if (part == Tstub_Column_Flange)
      Calc_Tstub_Row_Lengths_Column_Flange(&last_end, nullptr, 0);
    else
      Calc_Tstub_Row_Lengths_End_Plate(&last_end, nullptr, 0);
    last_capped = last_end.l_eff_cp_a < last_cp - 1e-9 || last_end.l_eff_nc_a < last_nc - 1e-9;
    last_cp = std::min(last_cp, last_end.l_eff_cp_a);
    last_nc = std::min(last_nc, last_end.l_eff_nc_a);
  }
  double sum_cp, sum_nc;
  int k;
  if (rec->next_to_stiffener) {
    k = n - 2;
    sum_cp = outer.l_eff_cp_a + second.l_eff_cp_si + k * inner.l_eff_cp_i;
    sum_nc = outer.l_eff_nc_a + second.l_eff_nc_si + k * inner.l_eff_nc_i;
  } else {
    k = last_capped ? n - 2 : n - 1;
    sum_cp = outer.l_eff_cp_a + (n - 2) * second.l_eff_cp_i + last_cp;
    sum_nc = outer.l_eff_nc_a + (n - 2) * second.l_eff_nc_i + last_nc;
  }
  rec->l_eff_1 = std::min(sum_nc, sum_cp);
  rec->l_eff_2 = sum_nc;
  if (!list || detail < 1) return;
  if (detail >= 2) {
    const int style = Get_List_Font_Style();
    Set_List_Font_Style(1);
    if (rec->inner_row && !rec->next_to_stiffener && !rec->rows_individually)
      Print_Tstub_Text(list, "%sGruppe innerer Schraubenreihen: ihre erste Reihe ohne freies Ende (e_{1} = ∞)\n", P);
    if (!rec->next_to_stiffener && !rec->rows_individually) {
      Print_Tstub_Text(list, "%sGruppe als äußere Schraubenreihe + (n_{b}-1) × innere Schraubenreihe "
                             "(auf der sicheren Seite)\n", P);
      if (last_capped)
        Print_Tstub_Text(list, "%sletzte Reihe der Gruppe höchstens als Endreihe (e_{1} = ∞):  l_{eff,cp,e} = "
                               "min(l_{eff,cp,i}, π·m+p) = %.1lf mm,  l_{eff,nc,e} = min(l_{eff,nc,i}, 2·m+0.625·e+0.5·p) = %.1lf mm\n",
                         P, last_cp, last_nc);
    }
    Set_List_Font_Style(style);
    if (rec->next_to_stiffener) {
      const int style = Get_List_Font_Style();
      Set_List_Font_Style(1);
      Print_Tstub_Text(list, part == Tstub_Column_Flange
                                 ? "%sAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
                                 : "%sAnnahme: Eine innere Schraubenreihe befindet sich neben dem Trägerzugflansch\n",
                       P);
      Set_List_Font_Style(style);
    }
    for (int pass = 0; pass < 2; ++pass) {
      const char* s = pass == 0 ? "cp" : "nc";
      char term[64];
      std::string line = "%s⇒ Σl_{eff," + std::string(s) + "} = l_{eff," + s + ",a}";
      std::string si = rec->next_to_stiffener ? std::string(" + l_{eff,") + s + ",si}" : "";
      std::string inner_terms;
      if (k == 1) inner_terms = std::string(" + l_{eff,") + s + ",i}";
      else if (k > 1) { snprintf(term, sizeof term, " + %d·l_{eff,%s,i}", k, s); inner_terms = term; }
      line += part == Tstub_Column_Flange ? si + inner_terms : inner_terms + si;
      if (last_capped) line += std::string(" + l_{eff,") + s + ",e}";
      line += " = %.1lf mm\n";
      Print_Tstub_Text(list, line.c_str(), P, pass == 0 ? sum_cp : sum_nc);
    }
  }
  Print_Tstub_Text(list, "%sfür Modus 1:  Σl_{eff,1} = min(Σl_{eff,nc}, Σl_{eff,cp}) = %.1lf mm", P, rec->l_eff_1);
  if (detail == 1) Print_Tstub_Text(list, ",  Σl_{eff,cp} = %.1lf mm", sum_cp);
  Print_Tstub_Text(list, "\n%sfür Modus 2:  Σl_{eff,2} = Σl_{eff,nc} = %.1lf mm\n", P, rec->l_eff_2);
}
