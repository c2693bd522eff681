#include "component_method/joint_nmv_setup.h"

#include <algorithm>
#include <cmath>

#include "component_method/component_result_transfer.h"
#include "component_method/component_state.h"
#include "component_method/joint_lever_arm.h"
#include "component_method/joint_nmv.h"
#include "component_method/joint_shear_resistance.h"
#include "elements/fastener_shear_bearing.h"
#include "foundation/utilisation_verdicts.h"

namespace {

constexpr double Eps = 0.001;
constexpr double Unset = 1e10;
constexpr double Unset_Limit = 1e9;

bool Has(const Joint_Side_Result_Rec* b, int n) { return Is_Component_Computed(b, n) != 0; }

// A resistance lowered to a component's value when that is present and smaller.
void Lower(double* R, double value) {
  if (value > Eps && value < *R) *R = value;
}
double Present(double R) { return R > Unset_Limit ? 0.0 : R; }

struct Group_Plan {
  bool column = false, beam = false;  // the side's zones with group values
  bool tables = false;                // the automatic groups' tables
  bool table_only = false;            // automatic groups that report every group
  int count = 0;
};

// The tension groups of step 2: per zone the automatic table, and one group over the marked
// rows. Where the automatic groups report every group (methods 1 and 2) the marked rows are
// only the column's rows above its first stiffener, a group no table holds; method 1's rows
// already hold its table's groups.
Group_Plan Plan_Groups(const Joint_Rec* joint, const Joint_Side_Result_Rec* b, int n_t) {
  Group_Plan p;
  const Joint_Geometry_Rec* g = &joint->geometry;
  const int method = g->auto_bolt_groups ? g->auto_group_method : 0;
  if (n_t < 2) return p;
  p.table_only = g->auto_bolt_groups && method >= 1;
  p.tables = method == 2 || (g->auto_bolt_groups && method == 0);
  auto zone = [&](const double* table, const int32_t* marks, double single, bool column) {
    int count = 0;
    if (p.tables)
      for (int k = 0; k < Max_Row_Groups; ++k) count += table[k] > Eps;
    if (!p.table_only || column) {
      bool marked = false;
      for (int r = 0; r < n_t; ++r) marked = marked || marks[r];
      count += marked && single > Eps ? 1 : 0;
    }
    return count;
  };
  if (Has(b, 3) || Has(b, 4)) {
    const int c = zone(b->gk4.F_t_fc_Rd_groups, b->gk4.row_in_group_cf, b->gk4.F_t_fc_Rd_group, true);
    p.column = c > 0;
    p.count += c;
  }
  if (Has(b, 5) || Has(b, 8)) {
    const int c = zone(b->gk5.F_t_ep_Rd_groups, b->gk5.row_in_group_ep, b->gk5.F_t_ep_Rd_group, false);
    p.beam = c > 0;
    p.count += c;
  }
  return p;
}

void Fill_Groups(const Group_Plan& p, const Joint_Side_Result_Rec* b, int n_t, Joint_NMV_Input_Rec* in) {
  int k = 0;
  auto zone = [&](const double* table, const double* table_2, const int32_t* first, const int32_t* last,
                  const int32_t* marks, double single_a, double single_b, double single, bool column) {
    if (p.tables) {
      for (int i = 0; i < Max_Row_Groups && k < in->n_tg; ++i) {
        if (table[i] <= Eps) continue;
        double FR = table[i];
        if (table_2[i] > Eps && table_2[i] < FR) FR = table_2[i];
        in->tg[k++] = NMV_Group{Present(FR), first[i], last[i], 0};
      }
    }
    if (p.table_only && !column) return;
    int a = -1, z = -1;
    for (int r = 0; r < n_t; ++r)
      if (marks[r]) {
        if (a < 0) a = r;
        z = r;
      }
    // The marked rows' group counts only as the plan counted it.
    if (!(a >= 0 && single > Eps)) return;
    double FR = Unset;
    Lower(&FR, single_a);
    Lower(&FR, single_b);
    if (k < in->n_tg) in->tg[k++] = NMV_Group{Present(FR), a, z, 0};
  };
  if (p.column)
    zone(b->gk4.F_t_fc_Rd_groups, b->gk3.F_t_wc_Rd_groups, b->gk4.group_first_row_cf, b->gk4.group_last_row_cf,
         b->gk4.row_in_group_cf, b->gk3.F_t_wc_Rd_group, b->gk4.F_t_fc_Rd_group, b->gk4.F_t_fc_Rd_group, true);
  if (p.beam)
    zone(b->gk5.F_t_ep_Rd_groups, b->gk8.F_t_wb_Rd_groups, b->gk5.group_first_row_ep, b->gk5.group_last_row_ep,
         b->gk5.row_in_group_ep, b->gk5.F_t_ep_Rd_group, b->gk8.F_t_wb_Rd_group, b->gk5.F_t_ep_Rd_group, false);
}

// One kept programme per joint side and kind of solve (plain, triangular), for the thread's
// whole run: consecutive combinations of a side mostly share the programme's structure.
struct Kept_Programmes {
  Joint_NMV_Model* model[2][2] = {};
  ~Kept_Programmes() {
    for (auto& side : model)
      for (Joint_NMV_Model*& m : side) Free_Joint_NMV_Model(m), m = nullptr;
  }
};

// Null (a programme of its own per solve) when the model cannot be made.
Joint_NMV_Model* Kept_Programme(int side, int kind) {
  thread_local Kept_Programmes kept;
  Joint_NMV_Model*& m = kept.model[side == 1 ? 1 : 0][kind];
  if (!m) m = Create_Joint_NMV_Model();
  return m;
}

// The forces of a solve into the block (N, mm): rows, flanges, shear and the resultants.
void Write_Back(const Joint_NMV_Result_Rec* r, Joint_Side_Result_Rec* b, double offset, bool first_solve) {
  const bool shear = !(r->status & NMV_Status_No_V);
  for (int i = 0; i < r->n_t && i < Max_Bolt_Rows; ++i) {
    b->f_tr_rd[i] = 1000.0 * r->F_t[i];
    if (first_solve) b->assembly.F_tr_Rd_tension[i] = 1000.0 * r->F_t[i];
    if (shear) b->f_vr_rd[i] = 1000.0 * r->V_i[i];
  }
  if (shear) b->shear_resistance = 1000.0 * r->V;
  b->assembly.F_c_Rd_flange[0] = 1000.0 * r->F_c[1];
  b->assembly.F_c_Rd_flange[1] = 1000.0 * r->F_c[0];
  // Judged as every other check: a ratio just above 1 within the tolerance is kept.
  b->u_m = Tolerated_Utilisation(r->U);
  b->mnv_h_c = 1000.0 * r->z_c + offset;
  b->mnv_h_t = 1000.0 * r->z_t + offset;
  b->mnv_f_c_rd = 1000.0 * r->F_c_tot;
  b->mnv_f_t_rd = 1000.0 * r->F_t_tot;
}

// False when N or M varies while no tension row and no flange zone has a resistance.
bool Carries_N_Or_M(const Joint_NMV_Input_Rec* in) {
  const double tol = std::max(in->tolerance, 0.0);
  if (std::fabs(in->dN) <= tol && std::fabs(in->dM) <= tol) return true;
  for (int i = 0; i < in->n_t; ++i)
    if (in->t[i].FtR > 0.0) return true;
  for (int j = 0; j < in->n_c; ++j)
    if (in->c[j].FcR > 0.0) return true;
  return false;
}

}  // namespace

int Calc_Joint_MNV_Interaction(const Joint_Rec* joint, int side, Joint_Side_Result_Rec* b) {
  if (!joint || !b) return 1;
  const Joint_Side_Rec* s = &joint->geometry.sides[side == 1 ? 1 : 0];
  // 1. Applicability.
  if (s->connection_kind != Connection_End_Plate) return 0;
  // Both flanges in compression without tension components: the flange zones alone carry the
  // axial force and the moment, and the same programme verifies them (its rows take no tension).
  const double N_d = b->connection_forces[0], M_d = b->connection_forces[1], V_d = b->connection_forces[2];
  if (std::fabs(N_d) < 0.01 && std::fabs(M_d) < 0.01 && std::fabs(V_d) < 0.01) return 0;
  const int rows = std::clamp(s->n_bolt_rows, 0, Max_Bolt_Rows);
  const int n_t = std::clamp(b->tension_rows, 0, rows);
  // The rows the assembly takes as tension rows carry tension here too.
  const int n_individual = std::min(Get_Model_Tension_Rows(&joint->geometry, b), rows);
  const int per_row = std::max(1, s->bolts_per_row);
  // 2., 3. Groups and the records.
  const Group_Plan plan = Plan_Groups(joint, b, n_t);
  Joint_NMV_Input_Rec* in = Create_Joint_NMV_Input(rows, 2, plan.count, 0);
  Joint_NMV_Result_Rec* r = Create_Joint_NMV_Result(rows, 2, plan.count, 0);
  auto done = [&](int result) {
    Free_Joint_NMV_Input(in);
    Free_Joint_NMV_Result(r);
    return result;
  };
  if (!in || !r) return done(1);
  // 4. The lower flange's centre from the beam's centroid (negative).
  const Steel_Profile_Rec* p = Get_Model_Beam_Profile(b);
  const double h_b = p->h, t_fo = p->t_fo, t_fu = p->t_fu, z_o = p->z_s;
  const double d = t_fu / 2.0 - h_b + z_o;
  // 5. One tension element per bolt row.
  double limit[Max_Bolt_Rows] = {};
  const bool bolts = Has(b, 10);
  for (int i = 0; i < rows; ++i) limit[i] = 0.95 * double(b->bolts_per_tension_row[i]) / per_row * b->gk10.F_t_Rd_row_bolts;
  const int first_shear_row = rows - std::clamp(b->model_rows, 0, rows);
  for (int i = 0; i < rows; ++i) {
    NMV_Tension_Element& e = in->t[i];
    e.K = 0.0;
    e.flags = 0;
    if (i < n_individual) {
      double F = Unset;
      if (Has(b, 3) && b->gk3.F_t_wc_Rd_row[i] < Unset) Lower(&F, b->gk3.F_t_wc_Rd_row[i]);
      if (Has(b, 4)) Lower(&F, b->gk4.F_t_fc_Rd_row[i]);
      if (Has(b, 5)) Lower(&F, b->gk5.F_t_ep_Rd_row[i]);
      if (Has(b, 8)) Lower(&F, b->gk8.F_t_wb_Rd_row[i]);
      if (bolts && joint->geometry.limit_bolt_resistance) Lower(&F, limit[i]);
      e.FtR = Present(F);
      e.z = b->row_positions[i] + d;
    }
    double V = 0.0;
    if (i >= first_shear_row) {
      V = Unset;
      if (Has(b, 11)) {
        const int count = Shear_Row_Bolts(joint, s, b, i);
        V = double(count) / per_row * b->gk11.F_v_Rd_row_bolts;
      }
      if (Has(b, 12) && b->gk12.F_b_Rd_row[i] < Unset) V = std::min(V, b->gk12.F_b_Rd_row[i]);
      V = Present(V);
    }
    e.FvR = V;
  }
  // The shear rows as one group of bolts (EN 1993-1-8 3.7): where some bolt's shear resistance
  // lies below its own bearing resistance, every bolt counts with the smallest resistance of any.
  if (Has(b, 11) && Has(b, 12) && first_shear_row < rows) {
    const int n = rows - first_shear_row;
    int count[Max_Bolt_Rows] = {};
    double F[Max_Bolt_Rows] = {};
    for (int k = 0; k < n; ++k) {
      const int i = first_shear_row + k;
      count[k] = Shear_Row_Bolts(joint, s, b, i);
      F[k] = in->t[i].FvR;
    }
    Apply_Bolt_Group_Rule(n, count, b->gk11.F_v_Rd_row_bolts / per_row, b->gk12.F_b_Rd_bolt_min + first_shear_row,
                          b->gk12.F_b_Rd_bolt_max + first_shear_row, F);
    for (int k = 0; k < n; ++k) in->t[first_shear_row + k].FvR = F[k];
  }
  // 6. The flange zones: 0 upper, 1 lower.
  for (int j = 0; j < 2; ++j) {
    const bool upper = j == 0;
    NMV_Compression_Element& e = in->c[j];
    e.z = upper ? z_o - t_fo / 2.0 : d;
    e.K = 0.0;
    e.flags = 0;
    double F = Unset;
    if (Has(b, 1) && b->transfer.beta > Eps) {
      const double q = b->gk1.V_wp_Rd / b->transfer.beta;
      if (q > Eps && q < Unset) Lower(&F, q);
    }
    // Each zone takes the column web at its own beam flange: the two differ with the end
    // plate's spread, unequal flanges or a stiffener at one flange only.
    if (Has(b, 2)) Lower(&F, upper ? b->gk2.F_c_wc_Rd_upper : b->gk2.F_c_wc_Rd);
    double flange = 0.0;
    if (Get_Compression_Flange_Bending(b, upper ? 1 : 0, &flange)) Lower(&F, flange);
    if (Has(b, 7)) Lower(&F, upper ? b->gk7.F_c_fb_Rd_upper : b->gk7.F_c_fb_Rd);
    if (Has(b, 20)) Lower(&F, upper ? b->gk20.F_c_v_Rd_upper : b->gk20.F_c_v_Rd);
    if (Has(b, 15)) Lower(&F, b->gk15.F_c_e_Rd);
    e.FcR = Present(F);
  }
  // 7. Groups.
  Fill_Groups(plan, b, n_t, in);
  // 8. kN and m for the solver.
  for (int i = 0; i < rows; ++i) in->t[i].FtR *= 0.001, in->t[i].FvR *= 0.001, in->t[i].z *= 0.001;
  for (int j = 0; j < 2; ++j) in->c[j].FcR *= 0.001, in->c[j].z *= 0.001;
  for (int k = 0; k < in->n_tg; ++k) in->tg[k].FR *= 0.001;
  // 9. The design forces as the load direction (N positive in tension for the solver).
  Clear_Joint_NMV_Forces(in);
  in->dN = -0.001 * N_d;
  in->dM = 1e-6 * M_d;
  in->dV = 0.001 * std::fabs(V_d);
  // An axial force or a moment that no row and no flange zone can carry is not verified by
  // the shear alone: the side is assembled without the interaction, which says what is missing.
  if (!Carries_N_Or_M(in)) return done(1);
  // 10., 11.
  if (!Solve_Joint_NMV_Kept(Kept_Programme(side, 0), in, r)) return done(1);
  const double offset = h_b - z_o - t_fu / 2.0;
  Write_Back(r, b, offset, true);
  // 12. A triangular tension distribution from the first row beyond its bolts' limit.
  if (rows >= 2 && !joint->geometry.limit_bolt_resistance && bolts) {
    double F[Max_Bolt_Rows];
    for (int i = 0; i < rows; ++i) F[i] = double(float(1000.0 * r->F_t[i]));
    in->options |= NMV_Option_Linear;
    const double lower = r->F_c[1], upper = r->F_c[0];
    int zone = -1;
    bool again = false;
    auto resolve = [&](int i) {
      if (!(limit[i] + Eps < F[i])) return true;
      in->k_lin = i;
      if (!Solve_Joint_NMV_Kept(Kept_Programme(side, 1), in, r)) return false;
      for (int k = 0; k < rows; ++k) F[k] = 1000.0 * r->F_t[k];
      again = true;
      return true;
    };
    if (lower > upper + Eps) {
      zone = 1;
      in->z0 = in->c[1].z;
      for (int i = 0; i <= n_individual - 2; ++i)
        if (!resolve(i)) return done(1);
    } else if (lower + Eps < upper) {
      zone = 0;
      in->z0 = in->c[0].z;
      for (int i = n_individual - 1; i >= 0; --i)
        if (!resolve(i)) return done(1);
    }
    const double stored = zone == 1 ? b->assembly.F_c_Rd_flange[0] : zone == 0 ? b->assembly.F_c_Rd_flange[1] : 0.0;
    if (again && r->F_c[zone] > 0.0001 && stored > 0.1) {
      Write_Back(r, b, offset, false);
      for (int i = 0; i < rows; ++i) b->f_tr_rd[i] = F[i];
    }
  }
  // 13. A load that the joint cannot take at all.
  if (b->u_m > Unset_Limit) {
    b->u_m = 0.0;
    return done(1);
  }
  return done(0);
}
