#include "components/tstub_alpha.h"

#include <cmath>

#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

namespace {

// Digitised curves of Figure 6.11: λ1 at λ2 = 0.0, 0.1, … 1.4 (−1 = curve not defined there).
constexpr int Chart_Curves = 9;
constexpr int Chart_Rows = 15;
constexpr double Chart_Alpha[Chart_Curves] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};
constexpr double Chart[Chart_Rows][Chart_Curves] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.50, 0.60, 0.68, 0.73, 0.80, 0.84, 0.90, -1},
    {0.29, 0.40, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.30, 0.40, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.40, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.70, 0.73},
};

enum Alpha_Source { Source_Computed, Source_Chart, Source_Scan };

// λ1 of chart curve c at λ2 between the rows lo and hi; −1 when either value is missing.
double Chart_Lambda_1(int c, int row_lo, int row_hi, double lambda_2) {
  const double y_lo = Chart[row_lo][c], y_hi = Chart[row_hi][c];
  if (y_lo < 0.0 || y_hi < 0.0) return -1.0;
  double y = 0.0;
  Interpolate_On_Segment_2(0.1 * row_lo, y_lo, 0.1 * row_hi, y_hi, lambda_2, &y);
  return y;
}

// α from the chart; −1 when no curve places the point. The caller has excluded the points
// outside the chart.
double Alpha_From_Chart(double lambda_1, double lambda_2) {
  int r = 14;
  for (int k = 1; k <= 14; ++k)
    if (lambda_2 < 0.1 * k) { r = k; break; }
  const double l1 = std::fmax(lambda_1, 0.23);
  double previous = -1.0;
  int previous_curve = -1;
  for (int c = 0; c < Chart_Curves; ++c) {
    const double l1c = Chart_Lambda_1(c, r - 1, r, lambda_2);
    if (l1c < 0.0) continue;
    if (std::fabs(l1c - l1) < 0.01) return Chart_Alpha[c];
    if (l1 < l1c) {
      if (previous_curve < 0) return Chart_Alpha[0];
      if (previous > 0.01) {
        double a = 0.0;
        Interpolate_On_Segment_2(previous, Chart_Alpha[previous_curve], l1c, Chart_Alpha[c], l1, &a);
        return a;
      }
      return -1.0;
    }
    previous = l1c;
    previous_curve = c;
  }
  return -1.0;
}

double Alpha_From_Scan(double lambda_1, double lambda_2) {
  double best = -1.0, best_diff = 1.0e30;
  for (int k = 0; k < 100000; ++k) {
    const double a = 2.76 + 0.0001 * k;
    const double d = std::fabs(Calc_Tstub_Alpha_Curve_Lambda_1(a, lambda_2, 0.001) - lambda_1);
    if (d < 0.0001) return a;
    if (d < best_diff) { best_diff = d; best = a; }
  }
  return best_diff < 0.001 ? best : -1.0;
}

}  // namespace

double Calc_Tstub_Alpha_Curve_Lambda_1(double alpha, double lambda_2, double tolerance) {
  const double l1_lim = 1.25 / (alpha - 2.75);
  const double l2_lim = alpha * l1_lim / 2.0;
  if (lambda_2 < l2_lim - tolerance)
    return l1_lim + (1.0 - l1_lim) * std::pow((l2_lim - lambda_2) / l2_lim, alpha / std::sqrt(2.0));
  return l1_lim;
}

double Calc_Tstub_Alpha_Factor(FILE* list, int detail, double m, double e, double m_2) {
  if (m < 0.001 || e < 0.001) return -1.0;
  const double lambda_1 = m / (m + e);
  const double lambda_2 = m_2 / (m + e);
  double alpha = -1.0;
  Alpha_Source source = Source_Computed;

  if (lambda_1 >= Calc_Tstub_Alpha_Curve_Lambda_1(4.45, lambda_2, 0.0)) {
    alpha = 4.45;
  } else if (lambda_1 <= Calc_Tstub_Alpha_Curve_Lambda_1(8.0, lambda_2, 0.0)) {
    alpha = 8.0;
  } else {
    double lo = 4.45, hi = 8.0;
    for (int k = 0; k < 100; ++k) {
      const double mid = 0.5 * (lo + hi);
      const double l1 = Calc_Tstub_Alpha_Curve_Lambda_1(mid, lambda_2, 0.0);
      if (std::fabs(l1 - lambda_1) / lambda_1 < 0.001) { alpha = mid; break; }
      if (l1 > lambda_1) lo = mid; else hi = mid;
    }
    if (alpha < 0.0) {
      if (lambda_1 > 0.9 || lambda_2 < 0.02 || lambda_2 > 1.4) {
        alpha = Alpha_From_Scan(lambda_1, lambda_2);
        source = Source_Scan;
      } else {
        alpha = std::fmin(std::fmax(Alpha_From_Chart(lambda_1, lambda_2), 4.45), 8.0);
        source = Source_Chart;
      }
    }
  }

  if (!list) return alpha;
  const char* title = "Beiwert für ausgesteifte Stützenflansche/Stirnbleche"_cp;
  if (alpha < 0.0) {
    if (detail <= 0) {
      Print_List_Text(list, "%sBeiwert %s %s nicht ermittelbar !\n", Line_Prefix, Sym::Alpha, title + 8);
    } else {
      Print_List_Text(list, "%s%s\n", Line_Prefix, title);
      Print_List_Text(list, "%sBeiwert %s nicht ermittelbar !\n", Line_Prefix, Sym::Alpha);
    }
    return alpha;
  }
  if (detail < 1) return alpha;
  const double indent = Get_List_Left_Indent();
  Print_List_Text(list, "%s%s", Line_Prefix, title);
  if (detail >= 2) {
    Print_List_Text(list, ":\n");
    Set_List_Left_Indent(indent + 0.3);
    Print_List_Text(list, "%sEingabewerte %s%s1%s = m / (m+e) = %.3lf,  %s%s2%s = m%s2%s / (m+e) = %.3lf  %s", Line_Prefix,
                    Sym::Lambda, Sub, Reset, lambda_1, Sym::Lambda, Sub, Reset, Sub, Reset, lambda_2, Sym::Arrow);
  }
  Print_List_Text(list, " %s = %.2lf", Sym::Alpha, alpha);
  switch (source) {
    case Source_Computed: Print_List_Text(list, " (berechnet)"); break;
    case Source_Chart: Print_List_Text(list, " (s. Bild 6.11)"); break;
    case Source_Scan: Print_List_Text(list, " (Näherung der Kurven von Bild 6.11 nach Handbuch)"_cp); break;
  }
  Print_List_Text(list, "\n");
  if (detail >= 2) Set_List_Left_Indent(indent);
  return alpha;
}
