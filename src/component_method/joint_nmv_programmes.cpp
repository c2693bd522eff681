#include "component_method/joint_nmv_programmes.h"

#include <dlfcn.h>

#include <cmath>
#include <new>
#include <utility>

// lp_solve's BLAS state (its myblas module): the routines in use and the handle of a loaded
// external library, null while its own routines are in use.
extern "C" void init_BLAS(void);
extern "C" void* hBLAS;

namespace joint_nmv {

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

// A coefficient or right-hand side that lp_solve's build and update routines store alike: not
// so small that one of them rounds it to zero or drops it, nor so large that one clips it to
// its infinity. A programme with another value is always made anew.
bool Stored_Alike(double v) {
  const double a = std::fabs(v);
  return v == 0.0 || (a >= 1e-9 && a <= 1e15);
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

}  // namespace joint_nmv

Joint_NMV_Model* Create_Joint_NMV_Model() {
  void* block = Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Joint_NMV_Model));
  return block ? new (block) Joint_NMV_Model{} : nullptr;
}

void Free_Joint_NMV_Model(Joint_NMV_Model* model) {
  if (!model) return;
  joint_nmv::Release_Model(model);
  Free_Memory(__FILE__, __LINE__, "null", model);
}

long Get_Joint_NMV_Model_Reuses(const Joint_NMV_Model* model) { return model ? model->reuses : 0; }
