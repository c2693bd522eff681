#include "joint/splice_plate_set.h"

#include "foundation/record_fields.h"

#include <cmath>
#include <initializer_list>

namespace {

// 0.01 mm, with room for the representation error of the difference.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-9; }

void Clear_Pattern(Splice_Bolt_Pattern_Rec* p) {
  p->n_r1 = p->n_r2 = p->thread_in_shear_plane = 0;
  Init_Fastener_Rec(&p->fastener);
  p->e1 = p->p1 = p->e2 = p->p2 = p->e11 = p->e22 = 0.0;
}

int Read_Pattern(FILE* file, Splice_Bolt_Pattern_Rec* p, int data_version) {
  if (Read_Fastener_Rec(file, &p->fastener) != 0) return 1;
  if (!Scan_Values(file, &p->n_r1, &p->n_r2, &p->e1, &p->p1, &p->e2, &p->p2)) return 1;
  for (double v : {p->e1, p->p1, p->e2, p->p2})
    if (!std::isfinite(v)) return 1;
  if (data_version >= 32 && !Scan_Values(file, &p->thread_in_shear_plane)) return 1;
  return 0;
}

}  // namespace

void Clear_Splice_Plate_Set(Splice_Plate_Set_Rec* set) {
  if (set == nullptr) return;
  set->has_plates = set->has_inner_plates = 0;
  Init_Plate_Rec(&set->outer_plate);
  Init_Plate_Rec(&set->inner_plate);
  Clear_Pattern(&set->bolts_left);
  Clear_Pattern(&set->bolts_right);
  set->edges_chamfered = 0;
  set->filler_outer = set->filler_inner = set->w1 = set->w2 = 0.0;
}

void Init_Splice_Plate_Set(Splice_Plate_Set_Rec* set, int index) {
  if (set == nullptr) return;
  Clear_Splice_Plate_Set(set);
  const bool web = index == Splice_Set_Web;
  set->has_plates = 1;
  set->has_inner_plates = 1;
  set->outer_plate.t = 8.0;
  set->outer_plate.b = web ? 190.0 : 260.0;
  set->outer_plate.l = 400.0;
  set->inner_plate.t = 8.0;
  set->inner_plate.b = 100.0;
  set->inner_plate.l = 400.0;
  for (Splice_Bolt_Pattern_Rec* p : {&set->bolts_left, &set->bolts_right}) {
    Init_Fastener_Rec(&p->fastener);
    Set_Fastener_Standard(&p->fastener);
    p->n_r1 = 3;
    p->n_r2 = web ? 3 : 1;
    p->thread_in_shear_plane = 0;
    p->e1 = 30.0;
    p->p1 = 60.0;
    p->e2 = web ? 30.0 : 50.0;
    p->p2 = web ? 65.0 : 0.0;
  }
}

void Copy_Splice_Plate_Layout(const Splice_Bolt_Pattern_Rec* source, Splice_Bolt_Pattern_Rec* destination) {
  if (source == nullptr || destination == nullptr || source == destination) return;
  destination->n_r1 = source->n_r1;
  destination->n_r2 = source->n_r2;
  destination->thread_in_shear_plane = source->thread_in_shear_plane;
  Copy_Fastener_Rec(&source->fastener, &destination->fastener);
  destination->e1 = source->e1;
  destination->p1 = source->p1;
  destination->e2 = source->e2;
  destination->p2 = source->p2;
  destination->e11 = source->e11;
  destination->e22 = source->e22;
}

void Copy_Splice_Plate_Set(const Splice_Plate_Set_Rec* source, Splice_Plate_Set_Rec* destination) {
  if (source == nullptr || destination == nullptr || source == destination) return;
  destination->has_plates = source->has_plates;
  destination->has_inner_plates = source->has_inner_plates;
  Copy_Plate_Rec(&source->outer_plate, &destination->outer_plate);
  Copy_Plate_Rec(&source->inner_plate, &destination->inner_plate);
  Copy_Splice_Plate_Layout(&source->bolts_left, &destination->bolts_left);
  Copy_Splice_Plate_Layout(&source->bolts_right, &destination->bolts_right);
  destination->edges_chamfered = source->edges_chamfered;
  destination->filler_outer = source->filler_outer;
  destination->filler_inner = source->filler_inner;
  destination->w1 = source->w1;
  destination->w2 = source->w2;
}

int Compare_Splice_Plate_Layouts(const Splice_Bolt_Pattern_Rec* a, const Splice_Bolt_Pattern_Rec* b) {
  if (a == nullptr || b == nullptr) return a == b;
  if (!Compare_Fastener_Rec(&a->fastener, &b->fastener)) return 0;
  if (a->n_r1 != b->n_r1 || a->n_r2 != b->n_r2 || a->thread_in_shear_plane != b->thread_in_shear_plane) return 0;
  return Near(a->e1, b->e1) && Near(a->p1, b->p1) && Near(a->e2, b->e2) && Near(a->p2, b->p2) &&
         Near(a->e11, b->e11) && Near(a->e22, b->e22);
}

int Compare_Splice_Plate_Sets(const Splice_Plate_Set_Rec* a, const Splice_Plate_Set_Rec* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->has_plates == b->has_plates && a->has_inner_plates == b->has_inner_plates &&
         Compare_Plate_Rec(&a->outer_plate, &b->outer_plate) && Compare_Plate_Rec(&a->inner_plate, &b->inner_plate) &&
         Compare_Splice_Plate_Layouts(&a->bolts_left, &b->bolts_left) &&
         Compare_Splice_Plate_Layouts(&a->bolts_right, &b->bolts_right) && a->edges_chamfered == b->edges_chamfered;
}

int Write_Splice_Bolt_Pattern(FILE* file, const Splice_Bolt_Pattern_Rec* pattern) {
  if (file == nullptr || pattern == nullptr) return 1;
  if (Write_Fastener_Rec(file, &pattern->fastener) != 0) return 1;
  if (std::fprintf(file, " %d %d %lf %lf %lf %lf\n", pattern->n_r1, pattern->n_r2, pattern->e1, pattern->p1,
                   pattern->e2, pattern->p2) < 0)
    return 1;
  return std::fprintf(file, " %d\n", pattern->thread_in_shear_plane) < 0 ? 1 : 0;
}

int Write_Splice_Plate_Set(FILE* file, const Splice_Plate_Set_Rec* set) {
  if (file == nullptr || set == nullptr) return 1;
  if (std::fprintf(file, " %d %d\n", set->has_plates, set->has_inner_plates) < 0) return 1;
  if (Write_Plate_Rec(file, &set->outer_plate) != 0 || Write_Plate_Rec(file, &set->inner_plate) != 0) return 1;
  if (Write_Splice_Bolt_Pattern(file, &set->bolts_left) != 0) return 1;
  if (Write_Splice_Bolt_Pattern(file, &set->bolts_right) != 0) return 1;
  return std::fprintf(file, " %d\n", set->edges_chamfered) < 0 ? 1 : 0;
}

int Read_Splice_Plate_Set(FILE* file, Splice_Plate_Set_Rec* set, int data_version) {
  if (file == nullptr || set == nullptr) return 1;
  if (!Scan_Values(file, &set->has_plates, &set->has_inner_plates)) return 1;
  if (Read_Plate_Rec(file, &set->outer_plate) != 0 || Read_Plate_Rec(file, &set->inner_plate) != 0) return 1;
  if (Read_Pattern(file, &set->bolts_left, data_version) != 0) return 1;
  if (Read_Pattern(file, &set->bolts_right, data_version) != 0) return 1;
  if (data_version >= 30 && !Scan_Values(file, &set->edges_chamfered)) return 1;
  return 0;
}
