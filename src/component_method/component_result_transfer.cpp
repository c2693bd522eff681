#include "component_method/component_result_transfer.h"

#include <algorithm>

#include "components/component_table.h"

namespace {

constexpr unsigned Component_Bit_Mask = 0xFFFFFu;  // bits 0–19

int Rows(int n) { return std::clamp(n, 0, Max_Bolt_Rows); }
int Valid_Slot(int slot) { return slot >= 0 && slot < Max_Bolt_Rows; }
int Valid_Group(int group) { return group >= 0 && group < Max_Row_Groups; }

}  // namespace

unsigned Get_Component_Bits(const Joint_Side_Result_Rec* block) {
  return block ? (block->failed_flags & Component_Bit_Mask) : 0u;
}

int Is_Component_Computed(const Joint_Side_Result_Rec* block, int n) {
  return (Get_Component_Bits(block) & Basic_Component_Bit(n)) != 0u ? 1 : 0;
}

void Set_Component_Computed(Joint_Side_Result_Rec* block, int n) {
  if (block) block->failed_flags |= Basic_Component_Bit(n) & Component_Bit_Mask;
}

void Transfer_Gk1_Results(const Gk1_Rec* rec, Joint_Side_Result_Rec* block) { block->gk1.V_wp_Rd = rec->V_wp_Rd; }

void Transfer_Gk2_Results(const Gk2_Rec* rec, Joint_Side_Result_Rec* block, int upper) {
  if (upper) {
    block->gk2.F_c_wc_Rd_upper = rec->F_c_wc_Rd;
  } else {
    block->gk2.F_c_wc_Rd = rec->F_c_wc_Rd;
    block->gk2.b_eff_c_wc = rec->b_eff_c_wc;
  }
}

void Transfer_Gk3_Row(const Gk3_Rec* rec, Joint_Side_Result_Rec* block, int row) {
  if (Valid_Slot(row)) block->gk3.F_t_wc_Rd_row[row] = rec->F_t_wc_Rd;
}

void Transfer_Gk3_Group(const Gk3_Rec* rec, Joint_Side_Result_Rec* block, int group) {
  const int slot = group < 0 ? 0 : group;
  if (Valid_Group(slot)) block->gk3.F_t_wc_Rd_groups[slot] = rec->F_t_wc_Rd;
  block->gk3.F_t_wc_Rd_group = rec->F_t_wc_Rd;
}

void Transfer_Gk3_Welded(const Gk3_Rec* rec, Joint_Side_Result_Rec* block) {
  block->gk3.F_t_wc_Rd_group = rec->F_t_wc_Rd;
  block->gk3.b_eff_t_wc_welded = rec->b_eff_t_wc;
}

void Transfer_Gk4_Results(const Gk4_Rec* rec, Joint_Side_Result_Rec* block, int n) {
  Gk4_Result_Rec& b = block->gk4;
  b.backing_plates_left_out = rec->backing_plates_left_out;
  b.b_bp_needed = rec->b_bp_needed;
  b.l_bp_needed = rec->l_bp_needed;
  const int rows = Rows(n);
  for (int r = 0; r < rows; ++r) {
    b.F_t_fc_Rd_row[r] = rec->F_t_fc_Rd_row[r];
    b.l_eff_row_cf[r] = rec->l_eff_row[r];
    b.l_eff_cf[r] = rec->l_eff_min_row[r];
    b.alpha_cf[r] = rec->l_eff_2_row[r];
    b.m2_cf[r] = rec->m_2_row[r];
    b.m_cf[r] = rec->m_row[r];
    block->transfer.row_bolts[r] = rec->row_bolts[r];
  }
  // Every group of adjacent rows has its place.
  for (int g = 0; g < Max_Row_Groups; ++g) {
    b.l_eff_groups_cf[g] = rec->l_eff_groups[g];
    b.group_first_row_cf[g] = rec->group_first_row[g];
    b.group_last_row_cf[g] = rec->group_last_row[g];
    b.F_t_fc_Rd_groups[g] = rec->F_t_fc_Rd_groups[g];
  }
  const int above = std::clamp(rec->n_rows_above_stiffener, 0, Max_Bolt_Rows);
  if (rec->F_t_fc_Rd_above_stiffener > 0.1 &&
      (rec->F_t_fc_Rd_group > rec->F_t_fc_Rd_above_stiffener || rec->F_t_fc_Rd_group < 0.001)) {
    b.F_t_fc_Rd_group = rec->F_t_fc_Rd_above_stiffener;
    b.l_eff_group_cf = rec->l_eff_above_stiffener;
    for (int r = 0; r < Max_Bolt_Rows; ++r) b.row_in_group_cf[r] = r < above ? 1 : 0;
  } else {
    b.F_t_fc_Rd_group = rec->F_t_fc_Rd_group;
    b.l_eff_group_cf = rec->l_eff_group;
    if (rec->F_t_fc_Rd_group > 0.1) {
      // The governing group may begin below the first row of its range.
      const int first = std::clamp(std::max(above, rec->first_row_gov_group), 0, Max_Bolt_Rows);
      const int last = std::clamp(first + rec->n_rows_gov_group, 0, Max_Bolt_Rows);
      for (int r = 0; r < Max_Bolt_Rows; ++r) b.row_in_group_cf[r] = (r >= first && r < last) ? 1 : 0;
    }
  }
}

void Transfer_Gk4_Projection_Row(const Gk4_Rec* rec, Joint_Side_Result_Rec* block, int slot) {
  if (!Valid_Slot(slot)) return;
  Gk4_Result_Rec& b = block->gk4;
  b.F_t_fc_Rd_row[slot] = rec->F_t_fc_Rd_row[0];
  b.l_eff_row_cf[slot] = rec->l_eff_row[0];
  b.l_eff_cf[slot] = rec->l_eff_min_row[0];
  b.alpha_cf[slot] = rec->l_eff_2_row[0];
  b.m2_cf[slot] = rec->m_2_row[0];
  b.m_cf[slot] = rec->m_row[0];
  block->transfer.row_bolts[slot] = rec->row_bolts[0];
}

void Transfer_Gk4_Welded(const Gk4_Rec* rec, Joint_Side_Result_Rec* block) {
  block->gk4.F_t_fc_Rd_group = rec->F_t_fc_Rd;
  block->gk4.l_eff_group_cf = rec->b_eff_b_fc;
}

int Get_Compression_Flange_Bending(const Joint_Side_Result_Rec* block, int upper, double* value) {
  const int bit = upper ? 2 : 1;
  if (!(block->gk4.compression_flanges & bit)) return 0;
  *value = upper ? block->gk4.F_c_fc_Rd_upper : block->gk4.F_c_fc_Rd;
  return 1;
}

void Set_Compression_Flange_Bending(Joint_Side_Result_Rec* block, int upper, int counts, double value) {
  const int bit = upper ? 2 : 1;
  Gk4_Result_Rec& b = block->gk4;
  (upper ? b.F_c_fc_Rd_upper : b.F_c_fc_Rd) = counts ? value : 0.0;
  b.compression_flanges = counts ? (b.compression_flanges | bit) : (b.compression_flanges & ~bit);
}

void Transfer_Gk5_Results(const Gk5_Rec* rec, Joint_Side_Result_Rec* block, int n) {
  Gk5_Result_Rec& b = block->gk5;
  const int rows = Rows(n);
  for (int r = 0; r < rows; ++r) {
    b.F_t_ep_Rd_row[r] = rec->F_t_ep_Rd[r];
    b.l_eff_row_ep[r] = rec->l_eff[r];
    b.l_eff_ep[r] = rec->l_eff_min[r];
    b.alpha_ep[r] = rec->psi_F[r];
    b.m2_ep[r] = rec->m_2[r];
    b.m_ep[r] = rec->m[r];
    block->transfer.row_bolts[r] = rec->n_bolts[r];
  }
  for (int g = 0; g < Max_Row_Groups; ++g) {
    b.l_eff_groups_ep[g] = rec->l_eff_g[g];
    b.group_first_row_ep[g] = rec->g_first[g];
    b.group_last_row_ep[g] = rec->g_last[g];
    b.F_t_ep_Rd_groups[g] = rec->F_g[g];
  }
  b.F_t_ep_Rd_group = rec->F_t_ep_Rd_group;
  b.l_eff_group_ep = rec->l_eff_group;
  if (rec->F_t_ep_Rd_group > 0.1) {
    // The groups lie between the flanges: a first row in the extension takes no part.
    const int first = std::clamp(std::max((rec->h_pu > 0.001 && rec->e_1 < rec->h_pu) ? 1 : 0, rec->first_row_gov), 0, Max_Bolt_Rows);
    const int last = std::clamp(first + rec->n_rows_gov, 0, Max_Bolt_Rows);
    for (int r = 0; r < Max_Bolt_Rows; ++r) b.row_in_group_ep[r] = (r >= first && r < last) ? 1 : 0;
  }
}

void Transfer_Gk5_Projection_Row(const Gk5_Rec* rec, Joint_Side_Result_Rec* block, int slot) {
  if (!Valid_Slot(slot)) return;
  Gk5_Result_Rec& b = block->gk5;
  b.F_t_ep_Rd_row[slot] = rec->F_t_ep_Rd[0];
  b.l_eff_row_ep[slot] = rec->l_eff[0];
  b.l_eff_ep[slot] = rec->l_eff_min[0];
  b.alpha_ep[slot] = rec->psi_F[0];
  b.m2_ep[slot] = rec->m_2[0];
  b.m_ep[slot] = rec->m[0];
  block->transfer.row_bolts[slot] = rec->n_bolts[0];
}

void Transfer_Gk6_Results(const Gk6_Rec* rec, Joint_Side_Result_Rec* block) { block->gk6.F_t_cl_Rd = rec->F_a_Rd; }

void Transfer_Gk7_Results(const Gk7_Rec* rec, Joint_Side_Result_Rec* block, int upper, double rib) {
  if (upper)
    block->gk7.F_c_fb_Rd_upper = rec->F_c_fb_Rd + rib;
  else
    block->gk7.F_c_fb_Rd = rec->F_c_fb_Rd + rib;
  block->gk7.V_pl_Rd_beam = 0.0;
}

void Transfer_Gk8_Row(const Gk8_Rec* rec, Joint_Side_Result_Rec* block, int row) {
  if (Valid_Slot(row)) block->gk8.F_t_wb_Rd_row[row] = rec->F_t_wb_Rd;
}

void Transfer_Gk8_Group(const Gk8_Rec* rec, Joint_Side_Result_Rec* block, int group) {
  const int slot = group < 0 ? 0 : group;
  if (Valid_Group(slot)) block->gk8.F_t_wb_Rd_groups[slot] = rec->F_t_wb_Rd;
  block->gk8.F_t_wb_Rd_group = rec->F_t_wb_Rd;
}

void Transfer_Gk10_Results(const Gk10_Rec* rec, Joint_Side_Result_Rec* block) {
  block->gk10.F_t_Rd_row_bolts = rec->F_tp_Rd;
}

void Transfer_Gk11_Results(const Gk11_Rec* rec, Joint_Side_Result_Rec* block) {
  block->gk11.F_v_Rd_row_bolts = rec->F_v_Rd;
}

void Transfer_Gk12_Cleat(Joint_Side_Result_Rec* block, const Gk12_Row_Bearing& column_leg,
                         const Gk12_Row_Bearing* beam_rows, int n_rows) {
  Gk12_Result_Rec& g = block->gk12;
  g.F_b_Rd_cleat_column = column_leg.sum;
  g.F_b_Rd_bolt_min[0] = column_leg.min;
  g.F_b_Rd_bolt_max[0] = column_leg.max;
  double sum = 0.0;
  for (int r = 0; r < Max_Bolt_Rows; ++r) {
    const Gk12_Row_Bearing F = r < n_rows && beam_rows ? beam_rows[r] : Gk12_Row_Bearing{};
    g.F_b_Rd_cleat_beam_row[r] = F.sum;
    if (r + 1 < Max_Bolt_Rows) {
      g.F_b_Rd_bolt_min[r + 1] = F.min;
      g.F_b_Rd_bolt_max[r + 1] = F.max;
    }
    sum += F.sum;
  }
  g.F_b_Rd_cleat_beam = sum;
}

void Transfer_Gk12_Row(Joint_Side_Result_Rec* block, int row, const Gk12_Row_Bearing& F_b_Rd) {
  if (!Valid_Slot(row)) return;
  block->gk12.F_b_Rd_row[row] = F_b_Rd.sum;
  block->gk12.F_b_Rd_bolt_min[row] = F_b_Rd.min;
  block->gk12.F_b_Rd_bolt_max[row] = F_b_Rd.max;
}

int Transfer_Gk15_Results(const Gk15_Rec* rec, Joint_Side_Result_Rec* block, int compute_result) {
  block->gk15.u_tt = rec->eta_e;
  block->gk15.u_ts = rec->U_bolts;
  if (compute_result != 0 || rec->F_c_e_Rd <= 0.001) return 0;
  block->gk15.F_c_e_Rd = rec->F_c_e_Rd;
  block->gk15.A_eff_layer = rec->A_eff;
  return 1;
}

void Transfer_Gk19_Results(const Gk19_Rec* rec, Joint_Side_Result_Rec* block, int tension_flange) {
  if (tension_flange)
    block->gk19.F_w_Rd_tension_flange = rec->F_w_Rd;
  else
    block->gk19.F_w_Rd_compression_flange = rec->F_w_Rd;
}

void Transfer_Gk20_Results(Joint_Side_Result_Rec* block, int upper, double F_c_v_Rd) {
  if (upper)
    block->gk20.F_c_v_Rd_upper = F_c_v_Rd;
  else
    block->gk20.F_c_v_Rd = F_c_v_Rd;
}
