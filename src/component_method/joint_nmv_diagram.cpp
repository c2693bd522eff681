#include "component_method/joint_nmv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "component_method/joint_nmv_internal.h"
#include "foundation/memory.h"

using namespace joint_nmv;

NMV_Diagram_Point* Acquire_Diagram_Point(NMV_Diagram_Rec* d) {
  if (!d) return nullptr;
  if (!d->pool) {
    constexpr int Block = 20;
    auto* block = static_cast<NMV_Diagram_Point*>(
        Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", Block, sizeof(NMV_Diagram_Point)));
    if (!block) return nullptr;
    auto* blocks = static_cast<NMV_Diagram_Point**>(
        Realloc_Memory(__FILE__, __LINE__, "null", d->blocks, sizeof(NMV_Diagram_Point*) * (d->n_blocks + 1)));
    if (!blocks) {
      Free_Memory(__FILE__, __LINE__, "null", block);
      return nullptr;
    }
    d->blocks = blocks;
    d->blocks[d->n_blocks++] = block;
    for (int i = 0; i < Block; ++i) {
      block[i].next = d->pool;
      d->pool = &block[i];
    }
  }
  NMV_Diagram_Point* p = d->pool;
  d->pool = p->next;
  *p = NMV_Diagram_Point{0.0, 0.0, 0.0, 0.0, 0.0, nullptr};
  return p;
}

void Release_Diagram_Point(NMV_Diagram_Rec* d, NMV_Diagram_Point* p) {
  if (!d || !p) return;
  p->next = d->pool;
  d->pool = p;
}

void Free_Joint_NMV_Diagram(NMV_Diagram_Rec* d) {
  if (!d) return;
  for (int i = 0; i < d->n_blocks; ++i) Free_Memory(__FILE__, __LINE__, "null", d->blocks[i]);
  Free_Memory(__FILE__, __LINE__, "null", d->blocks);
  *d = NMV_Diagram_Rec{};
}

namespace {

// A working copy of the input whose load direction the diagram changes.
Joint_NMV_Input_Rec* Copy_Input(const Joint_NMV_Input_Rec* in) {
  Joint_NMV_Input_Rec* c = Create_Joint_NMV_Input(in->n_t, in->n_c, in->n_tg, in->n_cg);
  if (!c) return nullptr;
  NMV_Tension_Element* t = c->t;
  NMV_Compression_Element* k = c->c;
  NMV_Group* tg = c->tg;
  NMV_Group* cg = c->cg;
  *c = *in;
  c->t = t, c->c = k, c->tg = tg, c->cg = cg;
  std::copy_n(in->t, c->n_t, t), std::copy_n(in->c, c->n_c, k);
  std::copy_n(in->tg, c->n_tg, tg), std::copy_n(in->cg, c->n_cg, cg);
  return c;
}

// The boundary point in direction (dN, dM): false when the solve fails.
bool Ray_Point(Joint_NMV_Input_Rec* w, Joint_NMV_Result_Rec* r, int mode, double dN, double dM, NMV_Diagram_Point* p) {
  w->dN = dN, w->dM = dM, w->dV = 0.0;
  if (mode == 1) w->V0 = 0.0;
  if (!Solve_Joint_NMV(w, r)) return false;
  p->N = w->N0 + r->lambda * dN;
  p->M = w->M0 + r->lambda * dM;
  p->V_zug = r->V_zug;
  p->dN = dN, p->dM = dM;
  return true;
}

}  // namespace

int Calc_Joint_NMV_Diagram(const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r, int mode, double tolerance,
                           NMV_Diagram_Rec* d) {
  if (!in || !r || !d) return 0;
  Free_Joint_NMV_Diagram(d);
  Joint_NMV_Input_Rec* w = Copy_Input(in);
  if (!w) return 0;
  w->options &= ~(NMV_Option_Linear | NMV_Option_Linear_Stiff);
  const double tol = std::max(tolerance, 1e-6);
  bool ok = true;
  // The four axis directions, counter-clockwise, as a ring.
  const double start[4][2] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
  NMV_Diagram_Point* last = nullptr;
  for (const auto& dir : start) {
    NMV_Diagram_Point* p = Acquire_Diagram_Point(d);
    if (!p || !Ray_Point(w, r, mode, dir[0], dir[1], p)) {
      Release_Diagram_Point(d, p);
      ok = false;
      break;
    }
    if (last) last->next = p;
    else d->first = p;
    last = p;
    ++d->count;
  }
  if (ok) last->next = d->first;
  // Refine between neighbours until the boundary between them is straight.
  const int passes = Count(in->n_t) + Count(in->n_c) + 10;
  double scale = 0.0;
  for (NMV_Diagram_Point* p = d->first; ok && p && (p == d->first ? scale == 0.0 : true);) {
    scale = std::max({scale, std::fabs(p->N), std::fabs(p->M)});
    p = p->next;
    if (p == d->first) break;
  }
  scale = std::max(scale, 1.0);
  for (int pass = 0; ok && pass < passes; ++pass) {
    bool inserted = false;
    NMV_Diagram_Point* a = d->first;
    for (int n = d->count; n > 0; --n) {
      NMV_Diagram_Point* b = a->next;
      const double la = std::hypot(a->dN, a->dM), lb = std::hypot(b->dN, b->dM);
      const double dN = 0.5 * a->dN / la + 0.5 * b->dN / lb;
      const double dM = 0.5 * a->dM / la + 0.5 * b->dM / lb;
      if (std::hypot(dN, dM) <= 1e-12) {
        a = b;
        continue;
      }
      NMV_Diagram_Point* p = Acquire_Diagram_Point(d);
      if (!p || !Ray_Point(w, r, mode, dN, dM, p)) {
        Release_Diagram_Point(d, p);
        ok = false;
        break;
      }
      // Distance of the new point from the chord a-b.
      const double cx = b->N - a->N, cy = b->M - a->M, len = std::hypot(cx, cy);
      const double dist = len > 0 ? std::fabs(cx * (p->M - a->M) - cy * (p->N - a->N)) / len
                                  : std::hypot(p->N - a->N, p->M - a->M);
      if (dist <= tol * scale) {
        Release_Diagram_Point(d, p);
      } else {
        p->next = b;
        a->next = p;
        ++d->count;
        inserted = true;
      }
      a = b;
    }
    if (!inserted) break;
  }
  // Drop points collinear with or coinciding with their neighbours.
  if (ok && d->count > 3) {
    NMV_Diagram_Point* prev = d->first;
    for (int n = d->count; n > 0 && d->count > 3; --n) {
      NMV_Diagram_Point* p = prev->next;
      NMV_Diagram_Point* q = p->next;
      const double cx = q->N - prev->N, cy = q->M - prev->M, len = std::hypot(cx, cy);
      const double dist = len > 0 ? std::fabs(cx * (p->M - prev->M) - cy * (p->N - prev->N)) / len : 0.0;
      if (dist <= tol * scale) {
        prev->next = q;
        if (d->first == p) d->first = q;
        Release_Diagram_Point(d, p);
        --d->count;
      } else {
        prev = p;
      }
    }
  }
  if (ok && d->first) {
    d->min_N = d->max_N = d->first->N;
    d->min_M = d->max_M = d->first->M;
    d->min_V_zug = d->max_V_zug = d->first->V_zug;
    NMV_Diagram_Point* p = d->first;
    for (int n = 0; n < d->count; ++n, p = p->next) {
      d->min_N = std::min(d->min_N, p->N), d->max_N = std::max(d->max_N, p->N);
      d->min_M = std::min(d->min_M, p->M), d->max_M = std::max(d->max_M, p->M);
      d->min_V_zug = std::min(d->min_V_zug, p->V_zug), d->max_V_zug = std::max(d->max_V_zug, p->V_zug);
    }
  }
  Free_Joint_NMV_Input(w);
  if (!ok) Free_Joint_NMV_Diagram(d);
  return ok ? 1 : 0;
}

int Calc_Joint_NMV_Diagram_Plain(const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r, double tolerance,
                                 NMV_Diagram_Rec* d) {
  return Calc_Joint_NMV_Diagram(in, r, 0, tolerance, d);
}

int Calc_Joint_NMV_Diagram_Vzug(const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r, double tolerance,
                                NMV_Diagram_Rec* d) {
  return Calc_Joint_NMV_Diagram(in, r, 1, tolerance, d);
}

void Print_Joint_NMV_Diagram(FILE* out, const NMV_Diagram_Rec* d) {
  if (!out || !d) return;
  std::fprintf(out, "\n M/N-Interaktion:\n");
  std::fprintf(out, " minN = %.4f, minM = %.4f, minVzug = %.4f\n", d->min_N, d->min_M, d->min_V_zug);
  std::fprintf(out, " maxN = %.4f, maxM = %.4f, maxVzug = %.4f\n", d->max_N, d->max_M, d->max_V_zug);
  const NMV_Diagram_Point* p = d->first;
  for (int i = 0; i < d->count && p; ++i, p = p->next)
    std::fprintf(out, " %3d: N = %.4f, M = %.4f, Vzug = %.4f\n", i + 1, p->N, p->M, p->V_zug);
}

void Print_Joint_NMV_Limits(FILE* out, const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r,
                            const NMV_Diagram_Rec* d) {
  if (!out || !in || !r || !d || !d->first) return;
  Joint_NMV_Input_Rec* w = Copy_Input(in);
  if (!w) return;
  w->options &= ~(NMV_Option_Linear | NMV_Option_Linear_Stiff);
  const NMV_Diagram_Point* a = d->first;
  for (int i = 0; i < d->count; ++i, a = a->next) {
    const NMV_Diagram_Point* b = a->next;
    w->dN = 0.5 * (a->N + b->N) - w->N0;
    w->dM = 0.5 * (a->M + b->M) - w->M0;
    w->dV = 0.0;
    std::fprintf(out, " %3d-%3d: ", i + 1, i + 2 > d->count ? 1 : i + 2);
    char text[512];
    if (Solve_Joint_NMV(w, r)) Format_Joint_NMV_Governing(w, r, 1e-6, " ", text, sizeof text);
    else std::snprintf(text, sizeof text, "*** Fehler %d ***", r->error);
    std::fprintf(out, "%s\n", text);
  }
  Free_Joint_NMV_Input(w);
}
