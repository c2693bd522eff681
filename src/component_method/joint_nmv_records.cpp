/*
 * Makes, resets and frees the input and result records of the joint solve. Each record is one
 * zeroed block, the struct first and its arrays behind it, with the struct's pointers leading into
 * the same block. A plain struct copy would therefore still point at the first record's arrays,
 * and one free releases everything. The counts are fixed at creation, and the reset functions rely
 * on them and on the pointers being set.
 */
#include "component_method/joint_nmv.h"

#include <algorithm>
#include <cstddef>

#include "component_method/joint_nmv_internal.h"
#include "foundation/memory.h"

using joint_nmv::Align;
using joint_nmv::Count;

Joint_NMV_Input_Rec* Create_Joint_NMV_Input(int n_t, int n_c, int n_tg, int n_cg) {
  n_t = Count(n_t), n_c = Count(n_c), n_tg = Count(n_tg), n_cg = Count(n_cg);
  // Each part's size goes through Align so that the part after it starts on a suitable boundary;
  // the offsets below must add the parts in this same order.
  const std::size_t head = Align(sizeof(Joint_NMV_Input_Rec));
  const std::size_t st = Align(sizeof(NMV_Tension_Element) * n_t);
  const std::size_t sc = Align(sizeof(NMV_Compression_Element) * n_c);
  const std::size_t stg = Align(sizeof(NMV_Group) * n_tg);
  const std::size_t scg = Align(sizeof(NMV_Group) * n_cg);
  char* block = static_cast<char*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, head + st + sc + stg + scg));
  if (!block) return nullptr;
  auto* in = reinterpret_cast<Joint_NMV_Input_Rec*>(block);
  in->n_t = n_t, in->n_c = n_c, in->n_tg = n_tg, in->n_cg = n_cg;
  in->t = reinterpret_cast<NMV_Tension_Element*>(block + head);
  in->c = reinterpret_cast<NMV_Compression_Element*>(block + head + st);
  in->tg = reinterpret_cast<NMV_Group*>(block + head + st + sc);
  in->cg = reinterpret_cast<NMV_Group*>(block + head + st + sc + stg);
  // Must come after the counts and pointers, since it loops over the arrays through them.
  Init_Joint_NMV_Input(in);
  return in;
}

// Puts back the defaults but leaves counts and array pointers alone, so a record can be filled
// again without a new allocation.
void Init_Joint_NMV_Input(Joint_NMV_Input_Rec* in) {
  if (!in) return;
  in->options = 0;
  Clear_Joint_NMV_Forces(in);
  in->c_t = 1.0 / 1.4;
  in->c_v = 1.0;
  in->tolerance = 1e-6;
  in->k_lin = 0;
  in->z0 = 0.0;
  in->dir = 1;
  in->z_na = 0.0;
  for (int i = 0; i < in->n_t; ++i) in->t[i] = NMV_Tension_Element{0.0, 0.0, 0.0, 100000.0, 0};
  for (int j = 0; j < in->n_c; ++j) in->c[j] = NMV_Compression_Element{0.0, 0.0, 0.0, 100000.0, 0};
  // A default group has resistance 0 and spans element 0 alone, so each group counted at creation
  // needs its real values filled in.
  for (int k = 0; k < in->n_tg; ++k) in->tg[k] = NMV_Group{0.0, 0, 0, 0};
  for (int k = 0; k < in->n_cg; ++k) in->cg[k] = NMV_Group{0.0, 0, 0, 0};
}

void Free_Joint_NMV_Input(Joint_NMV_Input_Rec* in) { Free_Memory(__FILE__, __LINE__, "null", in); }

// Touches only the loads; resistances and positions stay, so a filled record can take another load
// case.
void Clear_Joint_NMV_Forces(Joint_NMV_Input_Rec* in) {
  if (!in) return;
  in->dN = in->dM = in->dV = in->N0 = in->M0 = in->V0 = 0.0;
}

Joint_NMV_Result_Rec* Create_Joint_NMV_Result(int n_t, int n_c, int n_tg, int n_cg) {
  n_t = Count(n_t), n_c = Count(n_c), n_tg = Count(n_tg), n_cg = Count(n_cg);
  const std::size_t head = Align(sizeof(Joint_NMV_Result_Rec));
  // Five arrays per tension row, two per compression element and one per group of either kind. For
  // n_t = 4, n_c = 2, n_tg = 1, n_cg = 0 that is 20 + 4 + 1 = 25 doubles. An array added below
  // must be counted here as well.
  const std::size_t doubles = sizeof(double) * (5 * std::size_t(n_t) + 2 * n_c + n_tg + n_cg);
  const std::size_t ints = sizeof(int32_t) * (3 * std::size_t(n_t) + n_c + n_tg + n_cg);
  char* block = static_cast<char*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, head + Align(doubles) + ints));
  if (!block) return nullptr;
  auto* r = reinterpret_cast<Joint_NMV_Result_Rec*>(block);
  r->n_t = n_t, r->n_c = n_c, r->n_tg = n_tg, r->n_cg = n_cg;
  double* d = reinterpret_cast<double*>(block + head);
  r->F_t = d, d += n_t;
  r->F_c = d, d += n_c;
  r->V_i = d, d += n_t;
  r->U_t = d, d += n_t;
  r->U_c = d, d += n_c;
  r->U_v = d, d += n_t;
  r->U_tg = d, d += n_tg;
  r->U_cg = d, d += n_cg;
  // The last array takes the rest: in the example it starts at double 21 and ends at 25. U_cg,
  // being empty, has the same address.
  r->U_NMV = d;
  int32_t* k = reinterpret_cast<int32_t*>(block + head + Align(doubles));
  r->off_t = k, k += n_t;
  r->off_c = k, k += n_c;
  r->off_v = k, k += n_t;
  r->off_tg = k, k += n_tg;
  r->off_cg = k, k += n_cg;
  r->off_i = k;
  Clear_Joint_NMV_Result(r);
  return r;
}

// Resets values, not counts or pointers. The off flags return to 0, which means active.
void Clear_Joint_NMV_Result(Joint_NMV_Result_Rec* r) {
  if (!r) return;
  const int n_t = r->n_t, n_c = r->n_c, n_tg = r->n_tg, n_cg = r->n_cg;
  std::fill_n(r->F_t, n_t, 0.0), std::fill_n(r->F_c, n_c, 0.0), std::fill_n(r->V_i, n_t, 0.0);
  std::fill_n(r->U_t, n_t, 0.0), std::fill_n(r->U_c, n_c, 0.0), std::fill_n(r->U_v, n_t, 0.0);
  std::fill_n(r->U_tg, n_tg, 0.0), std::fill_n(r->U_cg, n_cg, 0.0), std::fill_n(r->U_NMV, n_t, 0.0);
  std::fill_n(r->off_t, n_t, 0), std::fill_n(r->off_c, n_c, 0), std::fill_n(r->off_v, n_t, 0);
  std::fill_n(r->off_tg, n_tg, 0), std::fill_n(r->off_cg, n_cg, 0), std::fill_n(r->off_i, n_t, 0);
  r->status = r->error = 0;
  r->active_t = r->active_c = r->active_v = r->active_tg = r->active_cg = r->active_i = 0;
  r->dir = 1;
  r->z_na = 0.0;
  r->N = r->M = r->V = 0.0;
  r->dN = r->dM = r->dV = r->N0 = r->M0 = r->V0 = 0.0;
  r->V_zug = r->V_max = r->V_min = 0.0;
  r->res_N = r->res_M = r->res_V = 0.0;
  r->F_t_tot = r->F_c_tot = r->z_t = r->z_c = r->z = 0.0;
  r->U = 0.0;
  r->lambda = 0.0;
}

void Free_Joint_NMV_Result(Joint_NMV_Result_Rec* r) { Free_Memory(__FILE__, __LINE__, "null", r); }
