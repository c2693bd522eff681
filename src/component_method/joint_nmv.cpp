/*
 * Finds by linear programming how far the varying forces dN, dM and dV can grow on top of the
 * fixed N0, M0 and V0 before the tension, compression and shear elements of a joint are exhausted.
 * Solve_Through runs the steps: check the input and switch elements off, number a column for each
 * active force, plan the rows, update a kept programme of the same structure or build a new one,
 * solve it and read the forces back. Solve_State carries the decisions of the early steps to the
 * later ones. The model owns the buffers and the kept programmes, so passing the same model again
 * allows reuse. An optional check repeats each reused solve from scratch and counts differing
 * results.
 */
#include "component_method/joint_nmv.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <utility>

#include "component_method/joint_nmv_internal.h"
#include "component_method/joint_nmv_programmes.h"
#include "foundation/memory.h"

using namespace joint_nmv;

namespace {

// The working state of one solve: columns per element (0 = none) and the activity flags.
struct Solve_State {
  const Joint_NMV_Input_Rec* in;
  Joint_NMV_Result_Rec* r;
  int* col_t = nullptr;
  int* col_c = nullptr;
  int* col_v = nullptr;
  // The four conditions that shape the programme, copied from the status bits at the end of the
  // preparation; columns, rows and objective all ask these flags and must agree on them.
  bool only_M = false, only_N = false, no_NM = false, no_V = false, no_interaction = false;
  bool linear = false;
  // The d values grow with the load factor and the 0 values stay fixed. dV and V0 are held here
  // with dV made non-negative; v_sign turns the shear results back.
  double dN = 0, dM = 0, dV = 0, N0 = 0, M0 = 0, V0 = 0, v_sign = 1.0, tol = 0.0;
  int columns = 0;
};

bool Tension_On(const Solve_State& s, int i) { return !s.r->off_t[i]; }
bool Shear_On(const Solve_State& s, int i) { return !s.r->off_v[i]; }
bool Compression_On(const Solve_State& s, int j) { return !s.r->off_c[j]; }
bool Interaction_On(const Solve_State& s, int i) { return !s.r->off_i[i]; }

// Fills the off flags in an order that matters: single elements first, then groups, which may
// switch off further elements, then the interaction flags and the counts that depend on both. It
// reads r->dir and r->z_na, so the neutral axis must be settled before.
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
    // Only elements on the dir side of the axis may pull, and only those on the other side may
    // press. With z_na = 0 and dir = 1 a row at z = 50 stays on and one at z = -50 goes off; an
    // element exactly on the axis is off in either role.
    if (axis && (e.z - z_na) * dir <= 0.0) off_t = true;
    // Switches off the tension of rows beyond the pivot as seen from the reference row. With z_k =
    // 300 and z0 = 0, a row at z = -100 gives (-100)·(-300) > 0 and goes off. Its shear stays
    // unless the element ties shear to the row.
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
    // A second pass, because a group without resistance may have switched off elements that an
    // earlier group shares. A group left with no active element would only add an empty row.
    for (int k = 0; k < n; ++k) {
      if (off[k]) continue;
      bool any = false;
      for (int i = g[k].first; i <= g[k].last; ++i) any = any || !element_off[i];
      if (!any) off[k] = 1;
    }
  };
  groups(in->tg, r->n_tg, r->off_tg, r->off_t, r->n_t);
  groups(in->cg, r->n_cg, r->off_cg, r->off_c, r->n_c);
  // Set after the groups, since they can still change off_t.
  for (int i = 0; i < r->n_t; ++i) r->off_i[i] = r->off_t[i] || r->off_v[i];
  // The linearisation needs its active reference row and another active row towards the pivot.
  s.linear = false;
  if (linear && !r->off_t[in->k_lin]) {
    for (int l = 0; l < r->n_t; ++l)
      if (l != in->k_lin && !r->off_t[l] && On_Pivot_Side(in->t[l].z, z_k, in->z0)) s.linear = true;
  }
  // The status starts as a copy of the options, so these bits are taken out when the linearisation
  // has no row to act on.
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

// Returns 0, the failure value of the solver, so that a caller can record the error and return in
// one statement.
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

}  // namespace

int Solve_Joint_NMV(const Joint_NMV_Input_Rec* in, Joint_NMV_Result_Rec* r) { return Solve_Joint_NMV_Kept(nullptr, in, r); }

namespace {

bool kept_check = false;
long kept_compared = 0, kept_differed = 0;

// Stricter than ==: 0.0 and -0.0 differ here, while two NaN with the same bits are equal.
bool Same_Bits(const void* a, const void* b, std::size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// Two results of the same counts, bit for bit (their arrays lie behind their headers).
bool Same_Result_Bits(const Joint_NMV_Result_Rec* a, const Joint_NMV_Result_Rec* b) {
  const std::size_t n_t = a->n_t, n_c = a->n_c, n_tg = a->n_tg, n_cg = a->n_cg;
  // Counts the doubles from F_t on and the integers from off_t on, each taken as one contiguous
  // block. Two tension and one compression element without groups make 13 doubles and 7 integers.
  // An array added to the result must be added to these counts as well.
  const std::size_t doubles = 5 * n_t + 3 * n_c + n_tg + n_cg, ints = 3 * n_t + n_c + n_tg + n_cg;
  if (a->status != b->status || a->error != b->error || a->dir != b->dir) return false;
  // Takes the six active counters as one block starting at active_t, so they have to stay next to
  // each other in the record.
  if (!Same_Bits(&a->active_t, &b->active_t, 6 * sizeof(int32_t))) return false;
  if (!Same_Bits(a->F_t, b->F_t, doubles * sizeof(double)) || !Same_Bits(a->off_t, b->off_t, ints * sizeof(int32_t)))
    return false;
  // The single doubles are compared one by one through two lists in the same order; a new field
  // belongs at the same place in both.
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

// Returns the previous setting so that a caller can restore it. Switching on restarts both
// counters; switching off leaves them readable.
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

// With the check on, a result from a reused programme is compared with a second solve of the same
// input that gets a model of its own. The caller still receives the first result, and a comparison
// whose result record cannot be created is not counted.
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
  // The comma expression stores the return value in *result and then returns false; the later
  // exits use the same form.
  if (!in) return *result = Error(r, NMV_Bad_Input), false;
  // The arrays of the result are sized by its own counts, so they must match the input before
  // anything is written into them.
  if (Count(in->n_t) != r->n_t || Count(in->n_c) != r->n_c || Count(in->n_tg) != r->n_tg ||
      Count(in->n_cg) != r->n_cg)
    return *result = Error(r, NMV_Bad_Input), false;
  if (r->n_t == 0 && r->n_c == 0) return false;
  // 2. Forces and the status bits.
  s->in = in;
  s->r = r;
  r->dN = in->dN, r->dM = in->dM, r->dV = in->dV, r->N0 = in->N0, r->M0 = in->M0, r->V0 = in->V0;
  s->dN = in->dN, s->dM = in->dM, s->dV = in->dV, s->N0 = in->N0, s->M0 = in->M0, s->V0 = in->V0;
  // The shear columns cannot go below zero, so a negative dV is solved mirrored, with V0 turned
  // along with it. dV = -50 and V0 = -10 become 50 and 10, and a column value of 30 is later
  // stored as V_i = -30. The record r keeps the signs of the input.
  if (s->dV < 0.0) {
    s->dV = -s->dV;
    s->V0 = -s->V0;
    s->v_sign = -1.0;
  }
  s->tol = std::max(in->tolerance, 0.0);
  const bool N_fixed = std::fabs(s->dN) <= s->tol, M_fixed = std::fabs(s->dM) <= s->tol;
  r->status = in->options;
  // At most one of these three bits is set, as N and M are each either fixed within the tolerance
  // or varying.
  if (N_fixed && M_fixed) r->status |= NMV_Status_No_NM;
  if (N_fixed && !M_fixed) r->status |= NMV_Status_Only_M;
  if (M_fixed && !N_fixed) r->status |= NMV_Status_Only_N;
  if (std::fabs(s->dV) <= s->tol) r->status |= NMV_Status_No_V | NMV_Status_V_Fixed;
  // 3. Activation.
  r->dir = in->dir >= 0 ? 1 : -1;
  r->z_na = in->z_na;
  // An automatic axis replaces both z_na and dir of the input, and this has to happen before
  // Activate sorts the elements by them.
  if (Bit(in->options, NMV_Option_Axis) && Bit(in->options, NMV_Option_Axis_Auto)) {
    double z_na = 0.0;
    int dir = 1, status = 0;
    if (!jointNMV_Neutral_Axis_Elastic(in, 1e-6, &z_na, &dir, &status))
      return *result = Error(r, NMV_Numerical_Failure), false;
    r->z_na = z_na;
    r->dir = dir;
  }
  Activate(*s);
  // The activity can add No_NM and No_V even when the forces vary, so the flags in s are copied
  // only after this.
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
  // With neither N and M nor V left to solve, the caller returns the value set at the top or by
  // the error exits and builds no programme.
  return !(s->no_NM && s->no_V);
}

// 4. Columns: one per active element force, numbered from 1 into the model's index block.
static void Number_Joint_NMV_Columns(Solve_State* s, int* index) {
  const int n_t = s->r->n_t, n_c = s->r->n_c;
  // One block holds col_t, col_c and col_v in this order, cleared first because 0 means that the
  // element has no column.
  std::fill_n(index, 2 * std::size_t(n_t) + n_c + 1, 0);
  s->col_t = index;
  s->col_c = index + n_t;
  s->col_v = index + n_t + n_c;
  int columns = 0;
  // With three rows, the second off in tension, and two compression elements, col_t is 1, 0, 2 and
  // col_c is 3, 4; shear columns follow from 5. The numbering has no gaps, as lp_solve expects
  // columns 1 to the column count.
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
  // Measured from first to last including switched-off elements, so it is an upper bound for the
  // entries written.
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
  // Both point into the model's buffer and are overwritten by each row, so a row must be handed on
  // before the next is filled.
  REAL* row = nullptr;
  int* colno = nullptr;
  Row_Pass pass = Row_Pass::Plan;
  int row_no = 0;
  double Y = 0.001;  // the largest lever arm of an active element, at least 1 mm
};

// A row l between the reference row and the pivot that the linearisation ties to the reference.
static bool Linear_Row_On(const Solve_State& s, int l) {
  // Emitter and counter both ask this one condition, which keeps their numbers of linearisation
  // rows equal.
  const Joint_NMV_Input_Rec* in = s.in;
  const int k_lin = in->k_lin;
  return s.linear && !s.no_NM && l != k_lin && s.col_t[l] && On_Pivot_Side(in->t[l].z, in->t[k_lin].z, in->z0);
}

// Entry k of a row: column col[k] (k + 1 where col is null) with the value v[k].
static bool Plan_Row(NMV_Row_Writer* w, int type, double rhs, int count, const int* col, const REAL* v) {
  Joint_NMV_Model* m = w->m;
  if (!Key_Push(m, type) || !Key_Push(m, 0)) return false;
  // Kept as an index into the plan, which stays valid if the plan grows while columns are pushed.
  // The entry is a placeholder for the count that is filled in at the end.
  const std::size_t at = m->plan_used - 1;
  int n = 0;
  for (int k = 0; k < count; ++k) {
    const int c = col ? col[k] : k + 1;
    // A single coefficient that fails this test makes Solve_Through build a new programme without
    // looking for a kept one.
    if (!Stored_Alike(v[k])) m->plan_exact = false;
    // Zeros are left out, so coefficients 1, 0, 1 in columns 1 to 3 are recorded as type, 2, 1, 3.
    // A coefficient that turns from zero to nonzero therefore changes the plan and rules out the
    // old programme.
    if (v[k] == 0.0) continue;
    if (!Key_Push(m, c)) return false;
    ++n;
  }
  m->plan[at] = n;
  if (!Stored_Alike(rhs)) m->plan_rhs_exact = false;
  return true;
}

static bool Update_Row(NMV_Row_Writer* w, double rhs, int count, const int* col, const REAL* v) {
  // lp_solve numbers constraints from 1. Rows carry no name, so an update reaches the right one
  // only because all passes emit them in the same order.
  ++w->row_no;
  for (int k = 0; k < count; ++k) {
    const int c = col ? col[k] : k + 1;
    // Skipping zeros is enough: the plans match, so the kept row has its nonzero entries in
    // exactly the same columns.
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
  // lp_solve's full rows start at index 1. The plan and the update get the array from row + 1 on
  // with no column list, so that entry k stands for column k + 1.
  const int columns = w->s->columns;
  if (w->pass == Row_Pass::Plan) return Plan_Row(w, type, rhs, columns, nullptr, w->row + 1);
  if (w->pass == Row_Pass::Build) return add_constraint(w->lp, w->row, type, rhs) != FALSE;
  return Update_Row(w, rhs, columns, nullptr, w->row + 1);
}

// Full rows are filled only at the columns in use, so values of the row before have to be removed
// first.
static void Clear_Full_Row(NMV_Row_Writer* w) { std::fill_n(w->row, w->s->columns + 1, 0.0); }

// 5. Objective: the load factor of the internal forces projected on the load direction.
static bool Set_Joint_NMV_Objective(NMV_Row_Writer* w) {
  const Solve_State& s = *w->s;
  const Joint_NMV_Input_Rec* in = s.in;
  const int n_t = s.r->n_t, n_c = s.r->n_c;
  REAL* row = w->row;
  // When only one of N and M varies, the other's leftover within the tolerance is dropped from the
  // projection.
  const double dN_obj = s.only_M ? 0.0 : s.dN;
  const double dM_obj = s.only_N ? 0.0 : s.dM;
  const double D = dN_obj * dN_obj + dM_obj * dM_obj + (s.no_V ? 0.0 : s.dV * s.dV);
  // For dM = 100000000 N·mm alone, a row at z = 400 mm gets the coefficient dM·z/dM² = 0.000004,
  // so 250000 N in it, just the moment dM, add 1.0 to the objective. Compression columns take the
  // opposite sign.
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

// The single resistances become upper bounds instead of rows; the lower bound stays at lp_solve's
// default of 0, so no element changes the sense of its force. Bounds are not part of the plan and
// are set again for a kept programme.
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
      // Elements without a column are passed over, and the rest of the group may together reach no
      // more than FR.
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
      // With c_t = 1/1.4 and c_v = 1, a row at its full tension resistance keeps 1 - 0.714 = 0.286
      // of its shear resistance.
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
      // Follows from dM·(N - N0) = dN·(M - M0), which holds along the load path without naming the
      // load factor. The scale brings the coefficients to the order of 1: with dN = 3, dM = 400
      // and Y = 100 the root is 500, and tension rows at z = 100 and -100 get 0.2 and 1.4.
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
    // Normally V is tied to N by dV·(N - N0) = dN·(V - V0). If only M varies, dN is practically
    // zero and could not fix V, so the same relation is written with M and dM.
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
    // A row that is not on the reference row's side of the pivot has no place in the triangle, so
    // its force is fixed at zero.
    if ((z0 - z_k) * (z0 - z_l) <= 0.0) {
      row[0] = 1.0, colno[0] = s.col_t[l];
      if (!Sparse_Row(w, 1, EQ, 0.0)) return false;
      continue;
    }
    // With z0 = 0, z_k = 400 and z_l = 200 this reads 400·F_l ≤ 200·F_k, so the nearer row may
    // take half the reference force. In the stiff variant the limit is multiplied by K_l/K_k as
    // well.
    row[0] = std::fabs(z0 - z_k) * (stiff ? in->t[k_lin].K : 1.0), colno[0] = s.col_t[l];
    row[1] = -std::fabs(z0 - z_l) * (stiff ? in->t[l].K : 1.0), colno[1] = s.col_t[k_lin];
    if (!Sparse_Row(w, 2, LE, 0.0)) return false;
  }
  return true;
}

// Must repeat the conditions of Emit_Joint_NMV_Rows exactly: the count goes into the plan and
// reserves the rows of a new programme.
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
  // Columns are numbered from 1 and the variables from 0, and an element without a column has
  // force 0.
  auto value = [&](int column) { return column ? double(variables[column - 1]) : 0.0; };
  double sum_zt = 0.0, sum_zc = 0.0;
  for (int i = 0; i < n_t; ++i) {
    if (!s.col_t[i]) continue;
    const double F = value(s.col_t[i]);
    r->F_t[i] = F;
    r->U_t[i] = F / in->t[i].FtR;
    // Tension counts positive and compression negative in N and M, with the same signs as in the
    // rows of the programme.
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
  // The centres are force-weighted means: 200 at z = 300 and 100 at z = 150 give z_t = 250. They
  // are left alone when their total is zero, and the lever arm z needs both.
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
        // V_zug takes the tension as solved, V_max takes it multiplied by U, and V_min assumes
        // full tension in each row that carries any. With c_t = 0.714, c_v = 1, U_t = 1, U = 0.5
        // and FvR = 100 they gain 28.6, 64.3 and 28.6.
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
      // Shear use alone is the default; rows where tension and shear interact replace it by the
      // weighted sum of both.
      r->U_NMV[i] = r->U_v[i];
      if (!s.no_interaction && Interaction_On(s, i) && e.FtR != 0.0)
        r->U_NMV[i] = in->c_v * r->U_v[i] + in->c_t * r->F_t[i] / e.FtR;
      r->V += r->V_i[i];
    }
    // r still holds V0 and dV with the input's signs, which fit V because v_sign has been applied
    // to each V_i.
    r->res_V = r->V - r->V0 - r->dV * r->lambda;
  }
  // 11. Group utilisations.
  auto group_use = [](const NMV_Group* g, int n, const double* F, int n_el, double* U) {
    // The range is clipped to the elements, as switched-off groups come through here too. Elements
    // that are off contribute their zero force, and a group with FR = 0 is skipped to avoid the
    // division.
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
  // Each exit from here on goes through done or fail, so that the temporary model used without a
  // caller's model is released. fail also drops the programme, which may be half updated or half
  // built.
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
  // Sized for the longest sparse row and for a full row with its unused index 0. The values come
  // first and the column numbers behind them in the same block.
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
  // Column and row counts lead the plan, so programmes of different size differ from the start.
  if (!Key_Push(m, columns) || !Key_Push(m, rows) || !Emit_Joint_NMV_Rows(&w)) return done(NMV_Out_Of_Memory);
  k = m->plan_rhs_exact && m->plan_exact ? Find_Programme(m) : nullptr;
  if (k) {
    // The kept programme takes this one's numbers, unscaled, and is put back into the state a
    // new programme starts its solve in: scaling computed anew, the starting basis, no
    // factorisation, no pricing weights, no counts of earlier solves.
    w.lp = k->lp;
    unscale(w.lp);
    w.pass = Row_Pass::Update;
    // The plan compares structure only, so bounds, objective and row values must all be written
    // again; anything left out would keep a number of the earlier solve.
    if (!Set_Joint_NMV_Bounds(&w) || !Set_Joint_NMV_Objective(&w) || !Emit_Joint_NMV_Rows(&w)) return fail(NMV_Solver_Failed);
    Restore_Fresh_State(k);
    ++m->reuses;
    *reused = true;
  } else {
    k = Free_Programme(m);
    Choose_Lp_Solve_Routines();
    k->lp = w.lp = make_lp(0, columns);
    if (!w.lp) return done(NMV_Out_Of_Memory);
    // lp_solve minimises unless told otherwise.
    set_maxim(w.lp);
    set_verbose(w.lp, 1);
    w.pass = Row_Pass::Build;
    if (!Set_Joint_NMV_Bounds(&w)) return fail(NMV_Solver_Failed);
    // Row entry mode lets lp_solve take the constraints quickly; the objective is given before
    // them, and the mode is ended before the solve.
    set_add_rowmode(w.lp, TRUE);
    if (!Set_Joint_NMV_Objective(&w)) return fail(NMV_Solver_Failed);
    if (!resize_lp(w.lp, rows, columns)) return fail(NMV_Solver_Failed);
    if (!Emit_Joint_NMV_Rows(&w)) return fail(NMV_Solver_Failed);
    set_add_rowmode(w.lp, FALSE);
    // Recorded before the first solve changes the programme, for Restore_Fresh_State to return to
    // on a later reuse.
    Keep_Fresh_State(m, k);
  }
  // The counter serves as a clock: a larger last_use means a more recent use.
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
  // U is the utilisation at load factor 1: a factor of 1.25 gives 0.8. The limit of 1e-12 also
  // prevents a division by zero.
  r->U = r->lambda > 1e-12 ? 1.0 / r->lambda : 1e10;
  // Reuses the row buffer, which is long enough for one value per column; no row is written after
  // this.
  if (!get_variables(lp, w.row)) return fail(NMV_Solver_Failed);
  Read_Joint_NMV_Solution(s, w.row);
  return done(NMV_Ok);
}
