#include "components/backing_plate_reach.h"

#include <algorithm>

#include "components/tstub_text.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

Backing_Plate_Reach Get_Backing_Plate_Reach(const Gk4_Rec* r) {
  Backing_Plate_Reach reach;
  if (!r) return reach;
  const int n = std::clamp(r->n_rows, 0, Gk_Max_Rows);
  int first = -1, last = -1;
  for (int i = 0; i < n; ++i) {
    if (r->row_bolts[i] <= 0) continue;
    if (first < 0) first = i;
    last = i;
  }
  double span = 0.0;
  for (int i = std::max(first, 0); i < last; ++i) span += r->p[i];
  reach.b_needed = 0.5 * (r->column_flange.b - r->t_wc) - r->s_c - 3.0;
  reach.l_needed = span + r->bolts.d_p;
  const Plate_Rec& bp = r->backing_plate;
  reach.wide_enough = bp.b >= reach.b_needed - 0.001;
  reach.long_enough = bp.l >= reach.l_needed - 0.001;
  return reach;
}

void Print_Backing_Plates_Left_Out(FILE* list, double b, double l, double b_needed, double l_needed) {
  if (!list) return;
  const char* P = Line_Prefix;
  Print_Tstub_Text(list, "%sFlanschverstärkung wird nicht angesetzt %s\n", P, Get_Warning_Mark());
  if (b < b_needed - 0.001)
    Print_Tstub_Text(list,
                     "%s  Breite b_{bp} = %.1lf mm < (b_{fc} - t_{wc})/2 - s_{c} - 3 mm = %.1lf mm "
                     "(vom Flanschrand bis 3 mm vor die Ausrundung)\n",
                     P, b, b_needed);
  if (l < l_needed - 0.001)
    Print_Tstub_Text(list,
                     "%s  Länge l_{bp} = %.1lf mm < Σp + d_{p} = %.1lf mm (über die äußeren Schraubenreihen mit Zug hinaus)\n",
                     P, l, l_needed);
}

bool Gk4_Backing_Plate_Counts(Gk4_Rec* r, FILE* list) {
  if (!r || !r->backing_plates) return false;
  const Backing_Plate_Reach reach = Get_Backing_Plate_Reach(r);
  if (reach.Counts()) return true;
  r->b_bp_needed = reach.b_needed;
  r->l_bp_needed = reach.l_needed;
  Print_Backing_Plates_Left_Out(list, r->backing_plate.b, r->backing_plate.l, reach.b_needed, reach.l_needed);
  return false;
}
