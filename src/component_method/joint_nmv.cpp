#include "component_method/joint_nmv.h"

#include <dlfcn.h>
#include <lp_lib.h>
// lp_solve's name of a free row type; the groups' resistance has the same name.
#undef FR

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

#include "foundation/memory.h"

namespace {

constexpr std::size_t Align(std::size_t n) { return (n + alignof(double) - 1) / alignof(double) * alignof(double); }

int Count(int n) { return n < 0 ? 0 : n; }

bool Bit(int32_t bits, int32_t mask) { return (bits & mask) != 0; }

// The elements that take part in an elastic distribution: switched on and resistant.
bool Tension_Usable(const NMV_Tension_Element& e) { return !Bit(e.flags, NMV_Element_Off) && e.FtR > 0.0; }
bool Compression_Usable(const NMV_Compression_Element& e) { return !Bit(e.flags, NMV_Element_Off) && e.FcR > 0.0; }

// The working state of one solve: columns per element (0 = none) and the activity flags.
struct Solve_State {
  const Joint_NMV_Input_Rec* in;
  Joint_NMV_Result_Rec* r;
  int* col_t = nullptr;
  int* col_c = nullptr;
  int* col_v = nullptr;
  bool only_M = false, only_N = false, no_NM = false, no_V = false, no_interaction = false;
  bool linear = false;
  double dN = 0, dM = 0, dV = 0, N0 = 0, M0 = 0, V0 = 0, v_sign = 1.0, tol = 0.0;
  int columns = 0;
};

bool Tension_On(const Solve_State& s, int i) { return !s.r->off_t[i]; }
bool Shear_On(const Solve_State& s, int i) { return !s.r->off_v[i]; }
bool Compression_On(const Solve_State& s, int j) { return !s.r->off_c[j]; }
bool Interaction_On(const Solve_State& s, int i) { return !s.r->off_i[i]; }

// Rows on the pivot side of the reference row k (the side where z0 lies).
bool On_Pivot_Side(double z_l, double z_k, double z0) { return z0 >= z_k ? z_l >= z_k : z_l <= z_k; }

void Activate(Solve_State& s) {
  const Joint_NMV_Input_Rec* in = s.in;
  Joint_NMV_Result_Rec* r = s.r;
  const bool axis = Bit(in->options, NMV_Option_Axis);
  const int dir = r->dir;
  const double z_na = r->z_na;
  const bool linear = Bit(in->options, NMV_Option_Linear) && in->k_lin >= 0 && in->k_lin < r->n_t;
  const double z_k = linear ? in->t[in->k_lin].z : 0.0;
  for (int i = 0; i < r->n_t; ++i) {
    const NMV_Tension_Element& e = in->t[i];
    bool off_t = false, off_v = false;
    if (Bit(e.flags, NMV_Element_Off)) off_t = off_v = true;
    if (e.FtR <= 0.0) off_t = true;
    if (axis && (e.z - z_na) * dir <= 0.0) off_t = true;
    if (linear && i != in->k_lin && (e.z - in->z0) * (in->z0 - z_k) > 0.0) {
      off_t = true;
      if (Bit(e.flags, NMV_Element_Shear_With_Row)) off_v = true;
    }
    if (e.FvR <= 0.0) off_v = true;
    r->off_t[i] = off_t;
    r->off_v[i] = off_v;
  }
  for (int j = 0; j < r->n_c; ++j) {
    const NMV_Compression_Element& e = in->c[j];
    bool off = Bit(e.flags, NMV_Element_Off) || e.FcR <= 0.0;
    if (axis && (e.z - z_na) * dir >= 0.0) off = true;
    r->off_c[j] = off;
  }
  // Groups: a range outside the elements is off; no resistance switches the group's elements off.
  auto groups = [&](const NMV_Group* g, int n, int32_t* off, int32_t* element_off, int n_elements) {
    for (int k = 0; k < n; ++k) {
      off[k] = Bit(g[k].flags, NMV_Element_Off) || g[k].first > g[k].last || g[k].first < 0 || g[k].last >= n_elements;
      if (off[k]) continue;
      if (g[k].FR <= 0.0) {
        for (int i = g[k].first; i <= g[k].last; ++i) element_off[i] = 1;
        off[k] = 1;
      }
    }
    for (int k = 0; k < n; ++k) {
      if (off[k]) continue;
      bool any = false;
      for (int i = g[k].first; i <= g[k].last; ++i) any = any || !element_off[i];
      if (!any) off[k] = 1;
    }
  };
  groups(in->tg, r->n_tg, r->off_tg, r->off_t, r->n_t);
  groups(in->cg, r->n_cg, r->off_cg, r->off_c, r->n_c);
  for (int i = 0; i < r->n_t; ++i) r->off_i[i] = r->off_t[i] || r->off_v[i];
  // The linearisation needs its active reference row and another active row towards the pivot.
  s.linear = false;
  if (linear && !r->off_t[in->k_lin]) {
    for (int l = 0; l < r->n_t; ++l)
      if (l != in->k_lin && !r->off_t[l] && On_Pivot_Side(in->t[l].z, z_k, in->z0)) s.linear = true;
  }
  if (!s.linear) r->status &= ~(NMV_Option_Linear | NMV_Option_Linear_Stiff);
  r->active_t = r->active_c = r->active_v = r->active_tg = r->active_cg = r->active_i = 0;
  for (int i = 0; i < r->n_t; ++i) {
    r->active_t += !r->off_t[i];
    r->active_v += !r->off_v[i];
    r->active_i += !r->off_i[i];
  }
  for (int j = 0; j < r->n_c; ++j) r->active_c += !r->off_c[j];
  for (int k = 0; k < r->n_tg; ++k) r->active_tg += !r->off_tg[k];
  for (int k = 0; k < r->n_cg; ++k) r->active_cg += !r->off_cg[k];
}

int Error(Joint_NMV_Result_Rec* r, int error) {
  r->error = error;
  return 0;
}

// The load factor 0 of a failed solve: nothing can carry the load.
int No_Carrier(Joint_NMV_Result_Rec* r) {
  r->lambda = 0.0;
  r->U = 1e10;
  return Error(r, NMV_Infeasible);
}

// lp_solve's BLAS state (its myblas module): the routines in use and the handle of a loaded
// external library, null while its own routines are in use.
extern "C" void init_BLAS(void);
extern "C" void* hBLAS;

// lp_solve looks for an external BLAS library ("libmyBLAS.so") every time it makes a model
// while its own routines are in use: thousands of failed opens in a run of many combinations.
// Its own routines are chosen once, and before each model a handle (the program itself, which
// needs no file) tells make_lp that the choice is made; lp_solve drops that handle whenever it
// frees a factorisation, so it is set again each time. The routines stay lp_solve's own, so
// every solve is what it was.
void Choose_Lp_Solve_Routines() {
  static const bool initialised = [] {
    init_BLAS();
    return true;
  }();
  (void)initialised;
  if (hBLAS == nullptr) hBLAS = dlopen(nullptr, RTLD_LAZY);
}

}  // namespace

// What a new programme holds when its solve starts (lp_solve's own fields, lp_lib.h).
struct NMV_Fresh_State {
  MYBOOL wasPresolved, basis_valid;
  int var_basic_0, simplex_mode, spx_action, spx_status, solvecount, solutioncount;
  REAL rhsmax, bigM, bb_deltaOF, bb_breakOF, bb_limitOF, bb_heuristicOF;
  COUNTER current_iter, total_iter, current_bswap, total_bswap, bb_totalnodes;
  int piv_rule, boundedvars, fixedvars, multiblockdiv, bb_maxlevel;
  REAL real_solution, bb_workOF, accuracy;
};

// One kept programme and its structure (the key: columns, rows, each row's type and the
// columns of its coefficients).
struct NMV_Kept_Programme {
  lprec* lp = nullptr;
  bool reusable = false;  // the key describes lp exactly
  int32_t* key = nullptr;
  std::size_t key_used = 0, key_size = 0;
  unsigned long last_use = 0;
  NMV_Fresh_State fresh{};
};

// A few programmes, so that the structures a run alternates between (sagging and hogging
// moments, compression and tension) each keep theirs; the plan of the programme being solved;
// the working buffers, grown when a joint needs more.
struct Joint_NMV_Model {
  static constexpr int Programmes = 4;
  NMV_Kept_Programme kept[Programmes];
  NMV_Kept_Programme* current = nullptr;
  unsigned long uses = 0;
  int32_t* plan = nullptr;
  std::size_t plan_used = 0, plan_size = 0;
  bool plan_exact = true;      // no coefficient lp_solve might round to zero or drop
  bool plan_rhs_exact = true;  // no right-hand side lp_solve might round to zero
  int* index = nullptr;
  std::size_t index_size = 0;
  char* buffer = nullptr;
  std::size_t buffer_size = 0;
  long reuses = 0;
};

namespace {

// A coefficient or right-hand side that lp_solve's build and update routines store alike: not
// so small that one of them rounds it to zero or drops it, nor so large that one clips it to
// its infinity. A programme with another value is always made anew.
bool Stored_Alike(double v) {
  const double a = std::fabs(v);
  return v == 0.0 || (a >= 1e-9 && a <= 1e15);
}

// A working block of at least need bytes; false (the old block kept) when out of memory.
template <class T>
bool Grow(T** block, std::size_t* size, std::size_t need) {
  if (need <= *size && *block) return true;
  const std::size_t bytes = std::max(need, 2 * *size);
  void* grown = Realloc_Memory(__FILE__, __LINE__, "null", *block, bytes > 0 ? bytes : 1);
  if (!grown) return false;
  *block = static_cast<T*>(grown);
  *size = bytes;
  return true;
}

bool Key_Push(Joint_NMV_Model* m, int32_t value) {
  if (!Grow(&m->plan, &m->plan_size, sizeof(int32_t) * (m->plan_used + 1))) return false;
  m->plan[m->plan_used++] = value;
  return true;
}

void Drop_Programme(NMV_Kept_Programme* k) {
  if (!k) return;
  if (k->lp) delete_lp(k->lp);
  k->lp = nullptr;
  k->reusable = false;
}

void Release_Model(Joint_NMV_Model* m) {
  for (NMV_Kept_Programme& k : m->kept) {
    Drop_Programme(&k);
    Free_Memory(__FILE__, __LINE__, "null", k.key);
  }
  Free_Memory(__FILE__, __LINE__, "null", m->plan);
  Free_Memory(__FILE__, __LINE__, "null", m->index);
  Free_Memory(__FILE__, __LINE__, "null", m->buffer);
  *m = Joint_NMV_Model{};
}

// The kept programme of the plan's structure, null when none is kept.
NMV_Kept_Programme* Find_Programme(Joint_NMV_Model* m) {
  for (NMV_Kept_Programme& k : m->kept)
    if (k.lp && k.reusable && k.key_used == m->plan_used && std::equal(m->plan, m->plan + m->plan_used, k.key))
      return &k;
  return nullptr;
}

// The place for a new programme: an empty one, else the one unused longest (dropped).
NMV_Kept_Programme* Free_Programme(Joint_NMV_Model* m) {
  NMV_Kept_Programme* best = &m->kept[0];
  for (NMV_Kept_Programme& k : m->kept) {
    if (!k.lp) {
      best = &k;
      break;
    }
    if (k.last_use < best->last_use) best = &k;
  }
  Drop_Programme(best);
  return best;
}

// After a new programme is built: the plan becomes its key, and the state its solve starts
// from is noted for the solves that reuse it.
void Keep_Fresh_State(Joint_NMV_Model* m, NMV_Kept_Programme* k) {
  std::swap(k->key, m->plan), std::swap(k->key_size, m->plan_size), std::swap(k->key_used, m->plan_used);
  k->reusable = m->plan_exact;
  const lprec* lp = k->lp;
  NMV_Fresh_State& f = k->fresh;
  f.wasPresolved = lp->wasPresolved, f.basis_valid = lp->basis_valid;
  f.var_basic_0 = lp->var_basic[0], f.simplex_mode = lp->simplex_mode, f.spx_action = lp->spx_action;
  f.spx_status = lp->spx_status, f.solvecount = lp->solvecount, f.solutioncount = lp->solutioncount;
  f.rhsmax = lp->rhsmax, f.bigM = lp->bigM, f.bb_deltaOF = lp->bb_deltaOF, f.bb_breakOF = lp->bb_breakOF;
  f.bb_limitOF = lp->bb_limitOF, f.bb_heuristicOF = lp->bb_heuristicOF;
  f.current_iter = lp->current_iter, f.total_iter = lp->total_iter;
  f.current_bswap = lp->current_bswap, f.total_bswap = lp->total_bswap, f.bb_totalnodes = lp->bb_totalnodes;
  f.piv_rule = lp->_piv_rule_, f.boundedvars = lp->boundedvars, f.fixedvars = lp->fixedvars;
  f.multiblockdiv = lp->multiblockdiv, f.bb_maxlevel = lp->bb_maxlevel, f.real_solution = lp->real_solution;
  f.bb_workOF = lp->bb_workOF, f.accuracy = lp->accuracy;
}

// The kept programme, its numbers already replaced, put back into the state of a new one: the
// scaling is computed anew by the solve (the model was unscaled), no factorisation and no
// pricing weights are left, the basis is the starting one, no earlier solve is counted.
void Restore_Fresh_State(NMV_Kept_Programme* k) {
  lprec* lp = k->lp;
  lp->bfp_free(lp);
  Choose_Lp_Solve_Routines();
  reset_basis(lp);
  if (lp->edgeVector) {
    std::fill_n(lp->edgeVector, lp->sum_alloc + 1, REAL(0));
    lp->edgeVector[0] = -1;  // not yet initialised
  }
  const NMV_Fresh_State& f = k->fresh;
  lp->wasPresolved = f.wasPresolved, lp->basis_valid = f.basis_valid;
  lp->var_basic[0] = f.var_basic_0, lp->simplex_mode = f.simplex_mode, lp->spx_action = f.spx_action;
  lp->spx_status = f.spx_status, lp->solvecount = f.solvecount, lp->solutioncount = f.solutioncount;
  lp->rhsmax = f.rhsmax, lp->bigM = f.bigM, lp->bb_deltaOF = f.bb_deltaOF, lp->bb_breakOF = f.bb_breakOF;
  lp->bb_limitOF = f.bb_limitOF, lp->bb_heuristicOF = f.bb_heuristicOF;
  lp->current_iter = f.current_iter, lp->total_iter = f.total_iter;
  lp->current_bswap = f.current_bswap, lp->total_bswap = f.total_bswap, lp->bb_totalnodes = f.bb_totalnodes;
  lp->_piv_rule_ = f.piv_rule, lp->boundedvars = f.boundedvars, lp->fixedvars = f.fixedvars;
  lp->multiblockdiv = f.multiblockdiv, lp->bb_maxlevel = f.bb_maxlevel, lp->real_solution = f.real_solution;
  lp->bb_workOF = f.bb_workOF, lp->accuracy = f.accuracy;
}

}  // namespace

Joint_NMV_Input_Rec* Create_Joint_NMV_Input(int n_t, int n_c, int n_tg, int n_cg) {
  n_t = Count(n_t), n_c = Count(n_c), n_tg = Count(n_tg), n_cg = Count(n_cg);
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
  Init_Joint_NMV_Input(in);
  return in;
}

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
  for (int k = 0; k < in->n_tg; ++k) in->tg[k] = NMV_Group{0.0, 0, 0, 0};
  for (int k = 0; k < in->n_cg; ++k) in->cg[k] = NMV_Group{0.0, 0, 0, 0};
}

void Free_Joint_NMV_Input(Joint_NMV_Input_Rec* in) { Free_Memory(__FILE__, __LINE__, "null", in); }

void Clear_Joint_NMV_Forces(Joint_NMV_Input_Rec* in) {
  if (!in) return;
  in->dN = in->dM = in->dV = in->N0 = in->M0 = in->V0 = 0.0;
}

Joint_NMV_Result_Rec* Create_Joint_NMV_Result(int n_t, int n_c, int n_tg, int n_cg) {
  n_t = Count(n_t), n_c = Count(n_c), n_tg = Count(n_tg), n_cg = Count(n_cg);
  const std::size_t head = Align(sizeof(Joint_NMV_Result_Rec));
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

Joint_NMV_Model* Create_Joint_NMV_Model() {
  void* block = Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Joint_NMV_Model));
  return block ? new (block) Joint_NMV_Model{} : nullptr;
}

void Free_Joint_NMV_Model(Joint_NMV_Model* model) {
  if (!model) return;
  Release_Model(model);
  Free_Memory(__FILE__, __LINE__, "null", model);
}

long Get_Joint_NMV_Model_Reuses(const Joint_NMV_Model* model) { return model ? model->reuses : 0; }

int Solve_Joint_NMV(const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r) { return Solve_Joint_NMV_Kept(nullptr, in, r); }

namespace {

bool kept_check = false;
long kept_compared = 0, kept_differed = 0;

bool Same_Bits(const void* a, const void* b, std::size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// Two results of the same counts, bit for bit (their arrays lie behind their headers).
bool Same_Result_Bits(const Joint_NMV_Result_Rec* a, const Joint_NMV_Result_Rec* b) {
  const std::size_t n_t = a->n_t, n_c = a->n_c, n_tg = a->n_tg, n_cg = a->n_cg;
  const std::size_t doubles = 5 * n_t + 3 * n_c + n_tg + n_cg, ints = 3 * n_t + n_c + n_tg + n_cg;
  if (a->status != b->status || a->error != b->error || a->dir != b->dir) return false;
  if (!Same_Bits(&a->active_t, &b->active_t, 6 * sizeof(int32_t))) return false;
  if (!Same_Bits(a->F_t, b->F_t, doubles * sizeof(double)) || !Same_Bits(a->off_t, b->off_t, ints * sizeof(int32_t)))
    return false;
  const double* x[] = {&a->z_na, &a->N, &a->M, &a->V, &a->dN, &a->dM, &a->dV, &a->N0, &a->M0, &a->V0,
                       &a->V_zug, &a->V_max, &a->V_min, &a->res_N, &a->res_M, &a->res_V, &a->F_t_tot,
                       &a->F_c_tot, &a->z_t, &a->z_c, &a->z, &a->U, &a->lambda};
  const double* y[] = {&b->z_na, &b->N, &b->M, &b->V, &b->dN, &b->dM, &b->dV, &b->N0, &b->M0, &b->V0,
                       &b->V_zug, &b->V_max, &b->V_min, &b->res_N, &b->res_M, &b->res_V, &b->F_t_tot,
                       &b->F_c_tot, &b->z_t, &b->z_c, &b->z, &b->U, &b->lambda};
  for (std::size_t k = 0; k < std::size(x); ++k)
    if (!Same_Bits(x[k], y[k], sizeof(double))) return false;
  return true;
}

}  // namespace

bool Set_Joint_NMV_Kept_Check(bool on) {
  const bool was = kept_check;
  kept_check = on;
  if (on) kept_compared = kept_differed = 0;
  return was;
}

void Get_Joint_NMV_Kept_Check(long* compared, long* differed) {
  if (compared) *compared = kept_compared;
  if (differed) *differed = kept_differed;
}

static int Solve_Through(Joint_NMV_Model* model, const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r, bool* reused);

int Solve_Joint_NMV_Kept(Joint_NMV_Model* model, const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r) {
  bool reused = false;
  const int ok = Solve_Through(model, in, r, &reused);
  if (kept_check && reused) {
    Joint_NMV_Result_Rec* fresh = Create_Joint_NMV_Result(r->n_t, r->n_c, r->n_tg, r->n_cg);
    if (fresh) {
      const int fresh_ok = Solve_Joint_NMV(in, fresh);
      ++kept_compared;
      if (fresh_ok != ok || !Same_Result_Bits(r, fresh)) ++kept_differed;
      Free_Joint_NMV_Result(fresh);
    }
  }
  return ok;
}

// Steps 1 to 3 of a solve: the input checked, the forces and status bits set, the elements
// activated. False when the solve ends here, with *result what it returns.
static bool Prepare_Joint_NMV_Solve(Solve_State* s, const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r, int* result) {
  // 1. Input.
  *result = 1;
  if (!in) return *result = Error(r, NMV_Bad_Input), false;
  if (Count(in->n_t) != r->n_t || Count(in->n_c) != r->n_c || Count(in->n_tg) != r->n_tg ||
      Count(in->n_cg) != r->n_cg)
    return *result = Error(r, NMV_Bad_Input), false;
  if (r->n_t == 0 && r->n_c == 0) return false;
  // 2. Forces and the status bits.
  s->in = in;
  s->r = r;
  r->dN = in->dN, r->dM = in->dM, r->dV = in->dV, r->N0 = in->N0, r->M0 = in->M0, r->V0 = in->V0;
  s->dN = in->dN, s->dM = in->dM, s->dV = in->dV, s->N0 = in->N0, s->M0 = in->M0, s->V0 = in->V0;
  if (s->dV < 0.0) {
    s->dV = -s->dV;
    s->V0 = -s->V0;
    s->v_sign = -1.0;
  }
  s->tol = std::max(in->tolerance, 0.0);
  const bool N_fixed = std::fabs(s->dN) <= s->tol, M_fixed = std::fabs(s->dM) <= s->tol;
  r->status = in->options;
  if (N_fixed && M_fixed) r->status |= NMV_Status_No_NM;
  if (N_fixed && !M_fixed) r->status |= NMV_Status_Only_M;
  if (M_fixed && !N_fixed) r->status |= NMV_Status_Only_N;
  if (std::fabs(s->dV) <= s->tol) r->status |= NMV_Status_No_V | NMV_Status_V_Fixed;
  // 3. Activation.
  r->dir = in->dir >= 0 ? 1 : -1;
  r->z_na = in->z_na;
  if (Bit(in->options, NMV_Option_Axis) && Bit(in->options, NMV_Option_Axis_Auto)) {
    double z_na = 0.0;
    int dir = 1, status = 0;
    if (!jointNMV_Neutral_Axis_Elastic(in, 1e-6, &z_na, &dir, &status))
      return *result = Error(r, NMV_Numerical_Failure), false;
    r->z_na = z_na;
    r->dir = dir;
  }
  Activate(*s);
  if (r->active_t + r->active_c == 0) r->status |= NMV_Status_No_NM;
  if (r->active_v == 0) r->status |= NMV_Status_No_V;
  s->no_NM = Bit(r->status, NMV_Status_No_NM);
  s->no_V = Bit(r->status, NMV_Status_No_V);
  s->only_M = Bit(r->status, NMV_Status_Only_M);
  s->only_N = Bit(r->status, NMV_Status_Only_N);
  // A varying force that no active element can carry allows no load at all.
  if (r->active_t + r->active_c == 0 && !(N_fixed && M_fixed)) return *result = No_Carrier(r), false;
  if (s->no_NM && r->active_v == 0 && std::fabs(s->dV) > s->tol) return *result = No_Carrier(r), false;
  if (s->no_NM || s->no_V) r->status |= NMV_Status_No_Interaction;
  s->no_interaction = Bit(r->status, NMV_Status_No_Interaction);
  return !(s->no_NM && s->no_V);
}

// 4. Columns: one per active element force, numbered from 1 into the model's index block.
static void Number_Joint_NMV_Columns(Solve_State* s, int* index) {
  const int n_t = s->r->n_t, n_c = s->r->n_c;
  std::fill_n(index, 2 * std::size_t(n_t) + n_c + 1, 0);
  s->col_t = index;
  s->col_c = index + n_t;
  s->col_v = index + n_t + n_c;
  int columns = 0;
  if (!s->no_NM) {
    for (int i = 0; i < n_t; ++i)
      if (Tension_On(*s, i)) s->col_t[i] = ++columns;
    for (int j = 0; j < n_c; ++j)
      if (Compression_On(*s, j)) s->col_c[j] = ++columns;
  }
  if (!s->no_V)
    for (int i = 0; i < n_t; ++i)
      if (Shear_On(*s, i)) s->col_v[i] = ++columns;
  s->columns = columns;
}

// The largest active group: the longest sparse row a group writes.
static int Largest_Joint_NMV_Group(const Solve_State& s) {
  const Joint_NMV_Input_Rec* in = s.in;
  const Joint_NMV_Result_Rec* r = s.r;
  int max_group = 0;
  for (int k = 0; k < r->n_tg; ++k)
    if (!r->off_tg[k]) max_group = std::max(max_group, in->tg[k].last - in->tg[k].first + 1);
  for (int k = 0; k < r->n_cg; ++k)
    if (!r->off_cg[k]) max_group = std::max(max_group, in->cg[k].last - in->cg[k].first + 1);
  return max_group;
}

// The rows of a programme are written by one generator in three passes: the plan (the
// programme's structure, compared with the kept one's), the build of a new programme, the
// update of the kept one. The writer holds what the passes share.
enum class Row_Pass { Plan, Build, Update };

struct NMV_Row_Writer {
  const Solve_State* s = nullptr;
  Joint_NMV_Model* m = nullptr;
  lprec* lp = nullptr;  // the programme being built or updated
  REAL* row = nullptr;
  int* colno = nullptr;
  Row_Pass pass = Row_Pass::Plan;
  int row_no = 0;
  double Y = 0.001;  // the largest lever arm of an active element, at least 1 mm
};

// A row l between the reference row and the pivot that the linearisation ties to the reference.
static bool Linear_Row_On(const Solve_State& s, int l) {
  const Joint_NMV_Input_Rec* in = s.in;
  const int k_lin = in->k_lin;
  return s.linear && !s.no_NM && l != k_lin && s.col_t[l] && On_Pivot_Side(in->t[l].z, in->t[k_lin].z, in->z0);
}

// Entry k of a row: column col[k] (k + 1 where col is null) with the value v[k].
static bool Plan_Row(NMV_Row_Writer* w, int type, double rhs, int count, const int* col, const REAL* v) {
  Joint_NMV_Model* m = w->m;
  if (!Key_Push(m, type) || !Key_Push(m, 0)) return false;
  const std::size_t at = m->plan_used - 1;
  int n = 0;
  for (int k = 0; k < count; ++k) {
    const int c = col ? col[k] : k + 1;
    if (!Stored_Alike(v[k])) m->plan_exact = false;
    if (v[k] == 0.0) continue;
    if (!Key_Push(m, c)) return false;
    ++n;
  }
  m->plan[at] = n;
  if (!Stored_Alike(rhs)) m->plan_rhs_exact = false;
  return true;
}

static bool Update_Row(NMV_Row_Writer* w, double rhs, int count, const int* col, const REAL* v) {
  ++w->row_no;
  for (int k = 0; k < count; ++k) {
    const int c = col ? col[k] : k + 1;
    if (v[k] != 0.0 && !set_mat(w->lp, w->row_no, c, v[k])) return false;
  }
  return set_rh(w->lp, w->row_no, rhs) != FALSE;
}

// A row of count entries in row and colno.
static bool Sparse_Row(NMV_Row_Writer* w, int count, int type, double rhs) {
  if (w->pass == Row_Pass::Plan) return Plan_Row(w, type, rhs, count, w->colno, w->row);
  if (w->pass == Row_Pass::Build) return add_constraintex(w->lp, count, w->row, w->colno, type, rhs) != FALSE;
  return Update_Row(w, rhs, count, w->colno, w->row);
}

// A row over every column, row[1 ..].
static bool Full_Row(NMV_Row_Writer* w, int type, double rhs) {
  const int columns = w->s->columns;
  if (w->pass == Row_Pass::Plan) return Plan_Row(w, type, rhs, columns, nullptr, w->row + 1);
  if (w->pass == Row_Pass::Build) return add_constraint(w->lp, w->row, type, rhs) != FALSE;
  return Update_Row(w, rhs, columns, nullptr, w->row + 1);
}

static void Clear_Full_Row(NMV_Row_Writer* w) { std::fill_n(w->row, w->s->columns + 1, 0.0); }

// 5. Objective: the load factor of the internal forces projected on the load direction.
static bool Set_Joint_NMV_Objective(NMV_Row_Writer* w) {
  const Solve_State& s = *w->s;
  const Joint_NMV_Input_Rec* in = s.in;
  const int n_t = s.r->n_t, n_c = s.r->n_c;
  REAL* row = w->row;
  const double dN_obj = s.only_M ? 0.0 : s.dN;
  const double dM_obj = s.only_N ? 0.0 : s.dM;
  const double D = dN_obj * dN_obj + dM_obj * dM_obj + (s.no_V ? 0.0 : s.dV * s.dV);
  const double u = D > 0.0 ? 1.0 / D : 0.0;
  Clear_Full_Row(w);
  for (int i = 0; i < n_t; ++i)
    if (s.col_t[i]) row[s.col_t[i]] = u * (dN_obj + dM_obj * in->t[i].z);
  for (int j = 0; j < n_c; ++j)
    if (s.col_c[j]) row[s.col_c[j]] = -u * (dN_obj + dM_obj * in->c[j].z);
  for (int i = 0; i < n_t; ++i)
    if (s.col_v[i]) row[s.col_v[i]] = u * s.dV;
  return set_obj_fn(w->lp, row) != FALSE;
}

static bool Set_Joint_NMV_Bounds(NMV_Row_Writer* w) {
  const Solve_State& s = *w->s;
  const Joint_NMV_Input_Rec* in = s.in;
  const int n_t = s.r->n_t, n_c = s.r->n_c;
  for (int i = 0; i < n_t; ++i)
    if (s.col_t[i] && !set_upbo(w->lp, s.col_t[i], in->t[i].FtR)) return false;
  for (int j = 0; j < n_c; ++j)
    if (s.col_c[j] && !set_upbo(w->lp, s.col_c[j], in->c[j].FcR)) return false;
  for (int i = 0; i < n_t; ++i)
    if (s.col_v[i] && !set_upbo(w->lp, s.col_v[i], in->t[i].FvR)) return false;
  return true;
}

// 6. The rows in the writer's pass; Count_Joint_NMV_Rows counts the same rows.
static bool Emit_Joint_NMV_Rows(NMV_Row_Writer* w) {
  const Solve_State& s = *w->s;
  const Joint_NMV_Input_Rec* in = s.in;
  const Joint_NMV_Result_Rec* r = s.r;
  const int n_t = r->n_t, n_c = r->n_c, k_lin = in->k_lin;
  const double Y = w->Y;
  REAL* row = w->row;
  int* colno = w->colno;
  // 6.1, 6.2 Groups.
  auto groups = [&](const NMV_Group* g, int count, const int32_t* off, const int* col) {
    for (int k = 0; k < count; ++k) {
      if (off[k]) continue;
      int n = 0;
      for (int i = g[k].first; i <= g[k].last; ++i)
        if (col[i]) row[n] = 1.0, colno[n++] = col[i];
      if (!Sparse_Row(w, n, LE, g[k].FR)) return false;
    }
    return true;
  };
  if (!s.no_NM && (!groups(in->tg, r->n_tg, r->off_tg, s.col_t) || !groups(in->cg, r->n_cg, r->off_cg, s.col_c)))
    return false;
  // 6.3 Tension and shear of one row, EN 1993-1-8 Table 3.4.
  if (!s.no_interaction) {
    for (int i = 0; i < n_t; ++i) {
      if (!Interaction_On(s, i) || !s.col_t[i] || !s.col_v[i]) continue;
      const NMV_Tension_Element& e = in->t[i];
      row[0] = e.FtR != 0.0 ? in->c_t / e.FtR : 0.0, colno[0] = s.col_t[i];
      row[1] = e.FvR != 0.0 ? in->c_v / e.FvR : 0.0, colno[1] = s.col_v[i];
      if (!Sparse_Row(w, 2, LE, 1.0)) return false;
    }
  }
  // 6.4, 6.5 The internal N and M on the load path.
  if (!s.no_NM) {
    Clear_Full_Row(w);
    double a_N = 0.0, a_M = 0.0, rhs = 0.0, scale = 1.0;
    if (s.only_M) {
      a_N = 1.0, rhs = s.N0;
    } else if (s.only_N) {
      a_M = 1.0, rhs = s.M0;
    } else {
      a_N = s.dM, a_M = -s.dN, rhs = s.dM * s.N0 - s.dN * s.M0;
      scale = 1.0 / std::sqrt(s.dM * s.dM + (s.dN * Y) * (s.dN * Y));
    }
    for (int i = 0; i < n_t; ++i)
      if (s.col_t[i]) row[s.col_t[i]] = scale * (a_N + a_M * in->t[i].z);
    for (int j = 0; j < n_c; ++j)
      if (s.col_c[j]) row[s.col_c[j]] = -scale * (a_N + a_M * in->c[j].z);
    if (!Full_Row(w, EQ, scale * rhs)) return false;
  }
  // 6.6 V on the load path as well.
  if (!s.no_V && !s.no_NM) {
    Clear_Full_Row(w);
    double scale, v_coef, rhs;
    bool moment = s.only_M;
    if (!moment) {
      scale = 1.0 / std::sqrt(s.dN * s.dN + s.dV * s.dV);
      v_coef = -s.dN;
      rhs = s.dV * s.N0 - s.dN * s.V0;
    } else {
      scale = 1.0 / std::sqrt(s.dM * s.dM + (s.dV * Y) * (s.dV * Y));
      v_coef = -s.dM;
      rhs = s.dV * s.M0 - s.dM * s.V0;
    }
    for (int i = 0; i < n_t; ++i)
      if (s.col_t[i]) row[s.col_t[i]] = scale * s.dV * (moment ? in->t[i].z : 1.0);
    for (int j = 0; j < n_c; ++j)
      if (s.col_c[j]) row[s.col_c[j]] = -scale * s.dV * (moment ? in->c[j].z : 1.0);
    for (int i = 0; i < n_t; ++i)
      if (s.col_v[i]) row[s.col_v[i]] = scale * v_coef;
    if (!Full_Row(w, EQ, scale * rhs)) return false;
  }
  // 6.7 The rows between the reference row and the pivot stay within the triangle through it.
  const bool stiff = Bit(in->options, NMV_Option_Linear_Stiff);
  for (int l = 0; l < n_t; ++l) {
    if (!Linear_Row_On(s, l)) continue;
    const double z_k = in->t[k_lin].z, z_l = in->t[l].z, z0 = in->z0;
    if ((z0 - z_k) * (z0 - z_l) <= 0.0) {
      row[0] = 1.0, colno[0] = s.col_t[l];
      if (!Sparse_Row(w, 1, EQ, 0.0)) return false;
      continue;
    }
    row[0] = std::fabs(z0 - z_k) * (stiff ? in->t[k_lin].K : 1.0), colno[0] = s.col_t[l];
    row[1] = -std::fabs(z0 - z_l) * (stiff ? in->t[l].K : 1.0), colno[1] = s.col_t[k_lin];
    if (!Sparse_Row(w, 2, LE, 0.0)) return false;
  }
  return true;
}

static int Count_Joint_NMV_Rows(const Solve_State& s) {
  const Joint_NMV_Result_Rec* r = s.r;
  const int n_t = r->n_t;
  int rows = 0;
  for (int k = 0; k < r->n_tg; ++k) rows += !r->off_tg[k] && !s.no_NM;
  for (int k = 0; k < r->n_cg; ++k) rows += !r->off_cg[k] && !s.no_NM;
  if (!s.no_interaction)
    for (int i = 0; i < n_t; ++i) rows += Interaction_On(s, i) && s.col_t[i] && s.col_v[i];
  if (!s.no_NM) rows += 1;  // equilibrium row of N or M (or both on the load path)
  if (!s.no_V && !s.no_NM) rows += 1;
  for (int l = 0; l < n_t; ++l) rows += Linear_Row_On(s, l);
  return rows;
}

// Steps 8 to 11: the element forces and utilisations from the solved programme's variables.
static void Read_Joint_NMV_Solution(const Solve_State& s, const REAL* variables) {
  const Joint_NMV_Input_Rec* in = s.in;
  Joint_NMV_Result_Rec* r = s.r;
  const int n_t = r->n_t, n_c = r->n_c;
  auto value = [&](int column) { return column ? double(variables[column - 1]) : 0.0; };
  double sum_zt = 0.0, sum_zc = 0.0;
  for (int i = 0; i < n_t; ++i) {
    if (!s.col_t[i]) continue;
    const double F = value(s.col_t[i]);
    r->F_t[i] = F;
    r->U_t[i] = F / in->t[i].FtR;
    r->N += F;
    r->M += F * in->t[i].z;
    r->F_t_tot += F;
    sum_zt += F * in->t[i].z;
  }
  for (int j = 0; j < n_c; ++j) {
    if (!s.col_c[j]) continue;
    const double F = value(s.col_c[j]);
    r->F_c[j] = F;
    r->U_c[j] = F / in->c[j].FcR;
    r->N -= F;
    r->M -= F * in->c[j].z;
    r->F_c_tot += F;
    sum_zc += F * in->c[j].z;
  }
  if (r->F_t_tot != 0.0) r->z_t = sum_zt / r->F_t_tot;
  if (r->F_c_tot != 0.0) r->z_c = sum_zc / r->F_c_tot;
  if (r->F_t_tot != 0.0 && r->F_c_tot != 0.0) r->z = r->z_t - r->z_c;
  r->res_N = r->N - r->N0 - r->lambda * r->dN;
  r->res_M = r->M - r->M0 - r->lambda * r->dM;
  // 9. Shear capacities left in the rows.
  for (int i = 0; i < n_t; ++i) {
    const NMV_Tension_Element& e = in->t[i];
    if (s.no_NM) {
      if (!Bit(e.flags, NMV_Element_Off) && !Bit(e.flags, NMV_Element_Shear_With_Row)) {
        r->V_zug += e.FvR, r->V_max += e.FvR, r->V_min += e.FvR;
      }
      continue;
    }
    if (Tension_On(s, i)) {
      if (in->c_v <= 0.0) {
        r->V_zug += e.FvR, r->V_max += e.FvR;
      } else {
        r->V_zug += (1.0 - in->c_t * r->U_t[i]) * e.FvR / in->c_v;
        r->V_max += (1.0 - in->c_t * r->U * r->U_t[i]) * e.FvR / in->c_v;
      }
      r->V_min += r->F_t[i] <= s.tol ? e.FvR : (1.0 - in->c_t) * e.FvR;
    } else if (Shear_On(s, i)) {
      r->V_zug += e.FvR, r->V_max += e.FvR, r->V_min += e.FvR;
    }
  }
  // 10. Shear results, with the sign dV had.
  if (!s.no_V) {
    for (int i = 0; i < n_t; ++i) {
      if (!s.col_v[i]) continue;
      const NMV_Tension_Element& e = in->t[i];
      r->V_i[i] = value(s.col_v[i]) * s.v_sign;
      r->U_v[i] = std::fabs(r->V_i[i]) / e.FvR;
      r->U_NMV[i] = r->U_v[i];
      if (!s.no_interaction && Interaction_On(s, i) && e.FtR != 0.0)
        r->U_NMV[i] = in->c_v * r->U_v[i] + in->c_t * r->F_t[i] / e.FtR;
      r->V += r->V_i[i];
    }
    r->res_V = r->V - r->V0 - r->dV * r->lambda;
  }
  // 11. Group utilisations.
  auto group_use = [](const NMV_Group* g, int n, const double* F, int n_el, double* U) {
    for (int k = 0; k < n; ++k) {
      if (g[k].FR == 0.0) continue;
      double sum = 0.0;
      for (int i = std::max(0, g[k].first); i <= std::min(g[k].last, n_el - 1); ++i) sum += F[i];
      U[k] = sum / g[k].FR;
    }
  };
  group_use(in->tg, r->n_tg, r->F_t, n_t, r->U_tg);
  group_use(in->cg, r->n_cg, r->F_c, n_c, r->U_cg);
}

static int Solve_Through(Joint_NMV_Model* model, const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r, bool* reused) {
  if (!r) return 0;
  Clear_Joint_NMV_Result(r);
  Solve_State s;
  int result = 1;
  if (!Prepare_Joint_NMV_Solve(&s, in, r, &result)) return result;

  // 4. Columns and the row buffer.
  Joint_NMV_Model own;
  Joint_NMV_Model* m = model ? model : &own;
  auto done = [&](int error) {
    if (!model) Release_Model(&own);
    if (error != NMV_Ok) return Error(r, error);
    return 1;
  };
  NMV_Kept_Programme* k = nullptr;
  auto fail = [&](int error) {
    Drop_Programme(k);
    return done(error);
  };
  const int n_t = r->n_t, n_c = r->n_c;
  if (!Grow(&m->index, &m->index_size, sizeof(int) * (2 * std::size_t(n_t) + n_c + 1))) return done(NMV_Out_Of_Memory);
  Number_Joint_NMV_Columns(&s, m->index);
  const int columns = s.columns;
  const std::size_t entries = std::size_t(Largest_Joint_NMV_Group(s)) + 2 * std::size_t(columns) + 4;
  if (!Grow(&m->buffer, &m->buffer_size, entries * (sizeof(REAL) + sizeof(int)))) return done(NMV_Out_Of_Memory);
  std::fill_n(m->buffer, entries * (sizeof(REAL) + sizeof(int)), char(0));
  NMV_Row_Writer w;
  w.s = &s;
  w.m = m;
  w.row = reinterpret_cast<REAL*>(m->buffer);
  w.colno = reinterpret_cast<int*>(m->buffer + entries * sizeof(REAL));
  for (int i = 0; i < n_t; ++i)
    if (s.col_t[i]) w.Y = std::max(w.Y, std::fabs(in->t[i].z));
  for (int j = 0; j < n_c; ++j)
    if (s.col_c[j]) w.Y = std::max(w.Y, std::fabs(in->c[j].z));
  const int rows = Count_Joint_NMV_Rows(s);

  // 6. The plan: columns, rows and every row's type and columns.
  m->plan_used = 0;
  m->plan_exact = m->plan_rhs_exact = true;
  w.pass = Row_Pass::Plan;
  if (!Key_Push(m, columns) || !Key_Push(m, rows) || !Emit_Joint_NMV_Rows(&w)) return done(NMV_Out_Of_Memory);
  k = m->plan_rhs_exact && m->plan_exact ? Find_Programme(m) : nullptr;
  if (k) {
    // The kept programme takes this one's numbers, unscaled, and is put back into the state a
    // new programme starts its solve in: scaling computed anew, the starting basis, no
    // factorisation, no pricing weights, no counts of earlier solves.
    w.lp = k->lp;
    unscale(w.lp);
    w.pass = Row_Pass::Update;
    if (!Set_Joint_NMV_Bounds(&w) || !Set_Joint_NMV_Objective(&w) || !Emit_Joint_NMV_Rows(&w)) return fail(NMV_Solver_Failed);
    Restore_Fresh_State(k);
    ++m->reuses;
    *reused = true;
  } else {
    k = Free_Programme(m);
    Choose_Lp_Solve_Routines();
    k->lp = w.lp = make_lp(0, columns);
    if (!w.lp) return done(NMV_Out_Of_Memory);
    set_maxim(w.lp);
    set_verbose(w.lp, 1);
    w.pass = Row_Pass::Build;
    if (!Set_Joint_NMV_Bounds(&w)) return fail(NMV_Solver_Failed);
    set_add_rowmode(w.lp, TRUE);
    if (!Set_Joint_NMV_Objective(&w)) return fail(NMV_Solver_Failed);
    if (!resize_lp(w.lp, rows, columns)) return fail(NMV_Solver_Failed);
    if (!Emit_Joint_NMV_Rows(&w)) return fail(NMV_Solver_Failed);
    set_add_rowmode(w.lp, FALSE);
    Keep_Fresh_State(m, k);
  }
  k->last_use = ++m->uses;

  // 7. Solve.
  lprec* lp = w.lp;
  const int status = solve(lp);
  if (status != OPTIMAL) Drop_Programme(k);  // a failed solve leaves nothing for the next
  switch (status) {
    case OPTIMAL: break;
    case INFEASIBLE: return done(NMV_Infeasible);
    case UNBOUNDED: return done(NMV_Unbounded);
    case DEGENERATE: return done(NMV_Degenerate);
    case NUMFAILURE:
    case ACCURACYERROR: return done(NMV_Numerical_Failure);
    case NOMEMORY: return done(NMV_Out_Of_Memory);
    default: return done(NMV_Solver_Failed);
  }
  // 8. The solution. A load factor that is not positive allows no load: U = 10^10.
  r->lambda = get_objective(lp);
  r->U = r->lambda > 1e-12 ? 1.0 / r->lambda : 1e10;
  if (!get_variables(lp, w.row)) return fail(NMV_Solver_Failed);
  Read_Joint_NMV_Solution(s, w.row);
  return done(NMV_Ok);
}

int Get_Axis_Side_Sign(double z, double a, int dir) {
  const double d = (z - a) * (dir >= 0 ? 1.0 : -1.0);
  return d > 0.0 ? 1 : d < 0.0 ? -1 : 0;
}

void Calc_Elastic_Axis_Sums(const Joint_NMV_Input_Rec* in, double a, int dir, double* s1, double* s2, double* s3) {
  double a1 = 0.0, a2 = 0.0, a3 = 0.0;
  if (in) {
    auto add = [&](double z, double K) {
      a1 += (z - a) * K;
      a2 += (z - a) * (z - a) * K;
      a3 += (z - a) * z * K;
    };
    for (int i = 0; i < Count(in->n_t); ++i)
      if (Tension_Usable(in->t[i]) && Get_Axis_Side_Sign(in->t[i].z, a, dir) > 0) add(in->t[i].z, in->t[i].K);
    for (int j = 0; j < Count(in->n_c); ++j)
      if (Compression_Usable(in->c[j]) && Get_Axis_Side_Sign(in->c[j].z, a, dir) < 0) add(in->c[j].z, in->c[j].K);
  }
  if (s1) *s1 = a1;
  if (s2) *s2 = a2;
  if (s3) *s3 = a3;
}

namespace {

// One candidate c of the elastic neutral axis: the axis a it leads to, its direction and the
// elements that lie on the other side of a than of c. False when no element takes part.
bool Eval_Neutral_Axis_Candidate(const Joint_NMV_Input_Rec* in, double c, double N, double M, double* a, int* g,
                                 int* wrong) {
  const int dir = M - c * N >= 0.0 ? 1 : -1;
  double S1 = 0.0, S0 = 0.0;
  int used = 0;
  auto add = [&](double z, double K) {
    S1 += (M - N * z) * z * K;
    S0 += (M - N * z) * K;
    ++used;
  };
  for (int i = 0; i < Count(in->n_t); ++i)
    if (Tension_Usable(in->t[i]) && Get_Axis_Side_Sign(in->t[i].z, c, dir) > 0) add(in->t[i].z, in->t[i].K);
  for (int j = 0; j < Count(in->n_c); ++j)
    if (Compression_Usable(in->c[j]) && Get_Axis_Side_Sign(in->c[j].z, c, dir) < 0) add(in->c[j].z, in->c[j].K);
  if (used == 0) return false;
  double axis;
  if (std::fabs(S1) * 1e-10 >= std::fabs(S0))
    axis = S0 < 0.0 ? -1e10 : 1e10;
  else
    axis = S1 / S0;
  int n_wrong = 0;
  auto side = [](double z, double p) { return z > p ? 1 : z < p ? -1 : 0; };
  for (int i = 0; i < Count(in->n_t); ++i)
    if (Tension_Usable(in->t[i]) && side(in->t[i].z, axis) != side(in->t[i].z, c)) ++n_wrong;
  for (int j = 0; j < Count(in->n_c); ++j)
    if (Compression_Usable(in->c[j]) && side(in->c[j].z, axis) != side(in->c[j].z, c)) ++n_wrong;
  *a = axis;
  *g = dir;
  *wrong = n_wrong;
  return true;
}

}  // namespace

int jointNMV_Neutral_Axis_Elastic(const Joint_NMV_Input_Rec* in, double x, double* z_na, int* dir, int* status) {
  if (!in) return 0;
  const double N = in->N0 + 1e-6 * in->dN, M = in->M0 + 1e-6 * in->dM;
  int best_wrong = Count(in->n_t) + Count(in->n_c) + 1, best_dir = 1, same = 0;
  double best = 0.0;
  bool any = false;
  auto consider = [&](double c) {
    double a;
    int g, wrong;
    if (!Eval_Neutral_Axis_Candidate(in, c, N, M, &a, &g, &wrong)) return;  // no element on its sides
    if (wrong < best_wrong) {
      best_wrong = wrong, best = a, best_dir = g;
      any = true;
    } else if (wrong == best_wrong && std::fabs(a - best) > 1e-6) {
      ++same;
      if (g != best_dir || (a - best) * g > 0.0) best = a, best_dir = g;
    }
  };
  for (int i = 0; i < Count(in->n_t); ++i)
    if (Tension_Usable(in->t[i])) consider(in->t[i].z - x), consider(in->t[i].z + x);
  for (int j = 0; j < Count(in->n_c); ++j)
    if (Compression_Usable(in->c[j])) consider(in->c[j].z - x), consider(in->c[j].z + x);
  if (!any) return 0;
  const int st = (best_wrong > 0 ? 1 : 0) | (same > 0 ? 2 : 0);
  if (z_na) *z_na = best;
  if (dir) *dir = best_dir;
  if (status) *status = st;
  if (st != 0)
    std::printf(
        "jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, h = %.4f, dir = %d, wrong = %d, "
        "same = %d\n",
        in->M0, in->N0, in->dM, in->dN, best, best_dir, best_wrong, same);
  return 1;
}

// ---- Functions for other users of the module: protocol, governing elements, diagram. ----

namespace {

// The linearisation rows of a solved input: calls emit(l, value) with
// |z0 − z_k|·F_l − |z0 − z_l|·F_k for every row on the pivot side of the reference row.
template <class Emit>
void For_Linear_Rows(const Joint_NMV_Input_Rec* in, const Joint_NMV_Result_Rec* r, Emit emit) {
  if (!Bit(r->status, NMV_Option_Linear) || in->k_lin < 0 || in->k_lin >= r->n_t) return;
  const int k = in->k_lin;
  const double z_k = in->t[k].z, z0 = in->z0;
  const bool stiff = Bit(r->status, NMV_Option_Linear_Stiff);
  for (int l = 0; l < r->n_t; ++l) {
    if (l == k || r->off_t[l] || !On_Pivot_Side(in->t[l].z, z_k, z0)) continue;
    const double z_l = in->t[l].z;
    const double v = std::fabs(z0 - z_k) * (stiff ? in->t[k].K : 1.0) * r->F_t[l] -
                     std::fabs(z0 - z_l) * (stiff ? in->t[l].K : 1.0) * r->F_t[k];
    emit(l, v);
  }
}

}  // namespace

void Print_Joint_NMV_Protocol(FILE* out, const char* title, const Joint_NMV_Input_Rec* in,
                              const Joint_NMV_Result_Rec* r) {
  if (!out || !in || !r) return;
  if (title && *title) std::fprintf(out, "%s\n", title);
  std::fprintf(out, " konstante Schnittgroessen: N0 = %.4f, M0 = %.4f, V0 = %.4f\n", in->N0, in->M0, in->V0);
  std::fprintf(out, " veraenderliche Schnittgroessen: dN = %.4f, dM = %.4f, dV = %.4f\n", in->dN, in->dM, in->dV);
  if (r->error != NMV_Ok) {
    std::fprintf(out, "*** Fehler %d ***\n", r->error);
    return;
  }
  std::fprintf(out, " Ausnutzung: U = %.4f\n", r->U);
  std::fprintf(out, " Laststeigerungsfaktor: scale = %.4f\n", r->lambda);
  std::fprintf(out, " Grenzschnittgroessen: N = %.4f, M = %.4f, V = %.4f\n", r->N, r->M, r->V);
  std::fprintf(out, " Zugkraft: Ft = %.4f bei zt = %.4f\n", r->F_t_tot, r->z_t);
  std::fprintf(out, " Druckkraft: Fc = %.4f bei zc = %.4f\n", r->F_c_tot, r->z_c);
  std::fprintf(out, " Hebelarm: z = %.4f\n", r->z);
  std::fprintf(out, " Gleichgewicht: N = %.4g, M = %.4g, V = %.4g\n", r->res_N, r->res_M, r->res_V);
  if (Bit(r->status, NMV_Option_Axis)) std::fprintf(out, " Nulllinie: z = %.4f, dir = %d\n", r->z_na, r->dir);
  auto mark = [&](int off) { return off ? " *** inaktiv ***" : ""; };
  for (int i = 0; i < r->n_t; ++i)
    std::fprintf(out, " Zug[%d]: FtR = %.4f, z = %.4f, Ft = %.4f, U = %.4f%s\n", i, in->t[i].FtR, in->t[i].z, r->F_t[i],
                 r->U_t[i], mark(r->off_t[i]));
  for (int j = 0; j < r->n_c; ++j)
    std::fprintf(out, " Druck[%d]: FcR = %.4f, z = %.4f, Fc = %.4f, U = %.4f%s\n", j, in->c[j].FcR, in->c[j].z, r->F_c[j],
                 r->U_c[j], mark(r->off_c[j]));
  for (int i = 0; i < r->n_t; ++i)
    std::fprintf(out, " Schub[%d]: FvR = %.4f, V = %.4f, U = %.4f, U_NMV = %.4f%s\n", i, in->t[i].FvR, r->V_i[i], r->U_v[i],
                 r->U_NMV[i], mark(r->off_v[i]));
  for (int k = 0; k < r->n_tg; ++k)
    std::fprintf(out, " Zuggruppe[%d]: FR = %.4f, %d-%d, U = %.4f%s\n", k, in->tg[k].FR, in->tg[k].first, in->tg[k].last,
                 r->U_tg[k], mark(r->off_tg[k]));
  for (int k = 0; k < r->n_cg; ++k)
    std::fprintf(out, " Druckgruppe[%d]: FR = %.4f, %d-%d, U = %.4f%s\n", k, in->cg[k].FR, in->cg[k].first,
                 in->cg[k].last, r->U_cg[k], mark(r->off_cg[k]));
  For_Linear_Rows(in, r, [&](int l, double v) {
    std::fprintf(out, " Linearisierung[%d]: %.4g", l, v);
    std::fputs(v <= 1e-9 ? " <= 0.0\n" : " > 0.0 *** Fehler !!! ***\n", out);
  });
}

int Format_Joint_NMV_Governing(const Joint_NMV_Input_Rec* in, const Joint_NMV_Result_Rec* r, double tolerance,
                               const char* separator, char* text, int size) {
  if (!text || size <= 0) return 0;
  text[0] = '\0';
  if (!in || !r || r->error != NMV_Ok) return 0;
  const char* sep = separator ? separator : " ";
  const double limit = 1.0 - std::max(tolerance, 0.0);
  int used = 0;
  auto add = [&](const char* format, int a, int b) {
    if (used >= size - 1) return;
    const int w = std::snprintf(text + used, size - used, format, used ? sep : "", a, b);
    if (w > 0) used = std::min(size - 1, used + w);
  };
  for (int i = 0; i < r->n_t; ++i) {
    if (r->off_t[i]) continue;
    if (r->U_t[i] >= limit) add("%sT%d", i + 1, 0);
    else if (r->F_t[i] <= tolerance * std::max(1.0, in->t[i].FtR)) add("%s-T%d", i + 1, 0);
  }
  for (int j = 0; j < r->n_c; ++j) {
    if (r->off_c[j]) continue;
    if (r->U_c[j] >= limit) add("%sC%d", j + 1, 0);
    else if (r->F_c[j] <= tolerance * std::max(1.0, in->c[j].FcR)) add("%s-C%d", j + 1, 0);
  }
  if (!Bit(r->status, NMV_Status_No_Interaction))
    for (int i = 0; i < r->n_t; ++i)
      if (!r->off_i[i] && r->U_NMV[i] >= limit) add("%sI%d", i + 1, 0);
  for (int k = 0; k < r->n_tg; ++k)
    if (!r->off_tg[k] && r->U_tg[k] >= limit) add("%sTG%d-%d", in->tg[k].first + 1, in->tg[k].last + 1);
  for (int k = 0; k < r->n_cg; ++k)
    if (!r->off_cg[k] && r->U_cg[k] >= limit) add("%sCG%d-%d", in->cg[k].first + 1, in->cg[k].last + 1);
  For_Linear_Rows(in, r, [&](int l, double v) {
    if (v >= -tolerance * std::max(1.0, in->t[l].FtR)) add("%sL%d", l + 1, 0);
  });
  return used;
}

const char* Get_Joint_NMV_Governing_Text(const Joint_NMV_Input_Rec* in, const Joint_NMV_Result_Rec* r) {
  static char text[512];
  Format_Joint_NMV_Governing(in, r, 1e-6, ", ", text, sizeof text);
  return text;
}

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
