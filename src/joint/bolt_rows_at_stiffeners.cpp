#include "joint/bolt_rows_at_stiffeners.h"

#include <algorithm>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "platform/message_box.h"

namespace {

constexpr int Max_Positions = 20;

// Row and stiffener positions and the stiffener zones' half heights (at least one entry each).
struct Row_Stiffener_Layout {
  int n_rows = 0, n_stiff = 0;
  double r[Max_Positions] = {};
  double s[Max_Positions] = {};
  double u[Max_Positions] = {};
};

void Layout_Rows_And_Stiffeners(Row_Stiffener_Layout* lay, int n_rows, const double* row_pitches, double x_1,
                                int n_stiff, const double* stiff_pitches, double x_s1, const double* t_st,
                                const double* w_st, double s_b) {
  lay->n_rows = std::clamp(n_rows, 0, Max_Positions);
  lay->n_stiff = std::clamp(n_stiff, 0, Max_Positions);
  const double top = std::max(x_1, 0.0);
  for (int i = 0; i < lay->n_rows; ++i)
    lay->r[i] = i == 0 ? top : lay->r[i - 1] + (row_pitches ? row_pitches[i - 1] : 0.0);
  const int zones = std::max(lay->n_stiff, 1);
  for (int j = 0; j < zones; ++j) {
    if (lay->n_stiff == 0)
      lay->s[j] = 0.0;
    else
      lay->s[j] = j == 0 ? x_s1 + top : lay->s[j - 1] + (stiff_pitches ? stiff_pitches[j - 1] : 0.0);
    lay->u[j] = (t_st ? t_st[j] / 2.0 : 0.0) + (w_st ? w_st[j] : 0.0) + s_b / 2.0;
  }
}

}  // namespace

int Check_Bolt_Rows_At_Stiffener(int* n_rows, const double* row_pitches, double x_1, int n_stiff,
                                 const double* stiff_pitches, double x_s1, const double* t_st, const double* w_st,
                                 double s_b, FILE* list, int popup) {
  if (!n_rows || *n_rows <= 0) return 0;
  Row_Stiffener_Layout lay;
  Layout_Rows_And_Stiffeners(&lay, *n_rows, row_pitches, x_1, n_stiff, stiff_pitches, x_s1, t_st, w_st, s_b);
  int result = 0;
  const double r1 = lay.r[0], s1 = lay.s[0], u1 = lay.u[0];
  if (r1 >= s1 - u1 && r1 <= s1 + u1) {
    if (list)
      Print_List_Text(list, "%sDie erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)  %s\n"_cp,
                      Line_Prefix, Get_Not_Ok_Mark());
    if (popup) PrintMessage("%s", "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !"_cp);
    result = 1;
  } else if (r1 < s1 - u1 && lay.n_rows >= 2 && lay.r[1] < s1 - u1) {
    if (list)
      Print_List_Text(list, "%sEs befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)  %s\n",
                      Line_Prefix, Get_Not_Ok_Mark());
    if (popup) PrintMessage("%s", "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !");
    result = 1;
  }
  for (int i = 0; i < lay.n_rows; ++i) {
    for (int j = 0; j < lay.n_stiff; ++j) {
      if (lay.r[i] > lay.s[j] - lay.u[j] + 0.001 && lay.r[i] < lay.s[j] + lay.u[j] - 0.001) {
        if (list)
          Print_List_Text(list, "%sSchraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)  %s\n"_cp,
                          Line_Prefix, i + 1, Get_Not_Ok_Mark());
        if (popup) PrintMessage("Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs) !"_cp, i + 1);
        result = 1;
        break;
      }
    }
  }
  return result;
}

void Find_First_Bolt_Row_Below_Stiffener(int* n_rows, const double* row_pitches, double x_1, int n_stiff,
                                         const double* stiff_pitches, double x_s1, const double* t_st,
                                         const double* w_st, double s_b) {
  if (!n_rows || *n_rows < 2 || n_stiff < 1) return;
  Row_Stiffener_Layout lay;
  Layout_Rows_And_Stiffeners(&lay, *n_rows, row_pitches, x_1, n_stiff, stiff_pitches, x_s1, t_st, w_st, s_b);
  const int last = lay.n_stiff - 1;
  const double bound = lay.s[last] - (w_st ? w_st[last] : 0.0) - s_b / 2.0 - (t_st ? t_st[last] / 2.0 : 0.0) + 0.001;
  int index = lay.n_rows;
  for (int i = 0; i < lay.n_rows; ++i)
    if (lay.r[i] > bound) { index = i; break; }
  *n_rows = index;
}
