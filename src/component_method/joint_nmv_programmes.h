// The lp_solve programmes a joint's M-N-V solve keeps from call to call: their structures,
// the state a new programme starts its solve from, and the steps that find, make, keep and
// drop them.
#pragma once

#include <lp_lib.h>
// lp_solve's name of a free row type; the groups' resistance has the same name.
#undef FR

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "component_method/joint_nmv.h"
#include "foundation/memory.h"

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

namespace joint_nmv {

// lp_solve's own BLAS routines chosen, and the handle that tells make_lp so set (again).
void Choose_Lp_Solve_Routines();

// A coefficient or right-hand side that lp_solve's build and update routines store alike: not
// so small that one of them rounds it to zero or drops it, nor so large that one clips it to
// its infinity. A programme with another value is always made anew.
bool Stored_Alike(double v);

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

bool Key_Push(Joint_NMV_Model* m, int32_t value);
void Drop_Programme(NMV_Kept_Programme* k);
void Release_Model(Joint_NMV_Model* m);
// The kept programme of the plan's structure, null when none is kept.
NMV_Kept_Programme* Find_Programme(Joint_NMV_Model* m);
// The place for a new programme: an empty one, else the one unused longest (dropped).
NMV_Kept_Programme* Free_Programme(Joint_NMV_Model* m);
// After a new programme is built: the plan becomes its key, and the state its solve starts
// from is noted for the solves that reuse it.
void Keep_Fresh_State(Joint_NMV_Model* m, NMV_Kept_Programme* k);
// The kept programme, its numbers already replaced, put back into the state of a new one.
void Restore_Fresh_State(NMV_Kept_Programme* k);

}  // namespace joint_nmv
