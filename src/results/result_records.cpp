#include "results/result_records.h"

#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "environment/out_of_memory.h"
#include "foundation/memory.h"

// The records are handed out as zeroed memory: they must stay plain data.
static_assert(std::is_trivially_copyable_v<Load_Case_Result_Rec>);
static_assert(std::is_aggregate_v<Load_Case_Result_Rec>);
static_assert(std::is_trivially_copyable_v<Load_Case_Page_Rec>);

void Merge_Utilisation(double* current, double value) {
  if (current == nullptr) return;
  if (value < -0.001 || (value > *current && *current >= -0.001)) *current = value;
}

namespace {

void Reset_Result_Summary(Joint_Rec* joint) {
  joint->max_utilisation = 0.0;
  for (int s = 0; s < 2; ++s) joint->side_s_j[s] = joint->side_s_j_ini[s] = joint->side_phi_j[s] = 0.0;
  joint->governing_load_case = -1;
  joint->not_all_verified = 0;
  joint->checks_active = 0;
  joint->nonempty_load_cases = 0;
}

}  // namespace

void Alloc_Load_Case_Results(Joint_Rec* joint) {
  if (joint == nullptr) return;
  Free_Memory(__FILE__, __LINE__, "null", joint->results);
  joint->results = nullptr;
  Alloc_Load_Case_Page_Results(joint);
  auto* result = static_cast<Load_Case_Result_Rec*>(
      Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Load_Case_Result_Rec)));
  if (result == nullptr) Abort_Out_Of_Memory();
  joint->results = result;
}

void Clear_Load_Case_Result(Joint_Rec* joint) {
  // One copy of a blank record kept for the run, not a fresh one built for each combination.
  static const Load_Case_Result_Rec blank{};
  if (joint != nullptr && joint->results != nullptr) *joint->results = blank;
}

void Alloc_Load_Case_Page_Results(Joint_Rec* joint) {
  if (joint == nullptr) return;
  Free_Memory(__FILE__, __LINE__, "null", joint->page_results);
  joint->page_results = nullptr;
  if (joint->load_set.count < 1) joint->load_set.count = 1;
  auto* results = static_cast<Load_Case_Page_Rec*>(Alloc_Zeroed_Memory(
      __FILE__, __LINE__, "null", static_cast<std::size_t>(joint->load_set.count), sizeof(Load_Case_Page_Rec)));
  if (results == nullptr) Abort_Out_Of_Memory();
  joint->page_results = results;
  Reset_Result_Summary(joint);
}

void Copy_Joint_To_Work_Model(const Joint_Rec* source, Joint_Rec* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  Free_Joint_Record(target);
  // Plain data by value; the heap blocks (load cases, preface, results) are the copy's own.
  *target = *source;
  target->load_set = Load_Set_Rec{};
  target->print_options.preface = nullptr;
  target->results = nullptr;
  target->page_results = nullptr;
  Copy_Load_Set(&source->load_set, &target->load_set);
  Copy_Print_Options(&source->print_options, &target->print_options);
  Alloc_Load_Case_Results(target);
}

void Copy_Result_To_Page(const Load_Case_Result_Rec* result, Load_Case_Page_Rec* page) {
  if (result == nullptr || page == nullptr) return;
  const Load_Case_Result_Rec& from = *result;
  Load_Case_Page_Rec& to = *page;
  to.utilisation = from.utilisation;
  for (int s = 0; s < 2; ++s) {
    const Joint_Side_Result_Rec& a = from.side[s];
    Joint_Side_Page_Rec& b = to.side[s];
    b.u_sigma_beam = a.u_sigma_beam;
    b.u_ct_beam = a.u_ct_beam;
    b.cut_beam_value = a.cut_beam_value;
    b.u_sigma_column = a.u_sigma_column;
    b.u_ct_column = a.u_ct_column;
    b.cut_column_value = a.cut_column_value;
    b.u_sigma_haunch = a.u_sigma_haunch;
    b.u_ct_haunch = a.u_ct_haunch;
    b.cut_haunch_value = a.cut_haunch_value;
    b.gk15.u_tt = a.gk15.u_tt;
    b.gk15.u_ts = a.gk15.u_ts;
    b.beam_haunched = a.beam_member.beam_haunched;
    b.m_j_rd = a.m_j_rd;
    b.n_j_t_rd = a.n_j_t_rd;
    b.u_m = a.u_m;
    // The page shows the smallest shear resistance of the joint that was determined.
    double v = a.shear_resistance;
    for (double candidate : {a.shear_resistance, a.v_ep_rd, a.v_cf_rd})
      if (candidate > 0.001 && (v <= 0.001 || candidate < v)) v = candidate;
    b.shear_resistance = v;
    b.u_v = a.u_v;
    b.u_v2 = a.u_v2;
    b.n_j_c_rd = a.n_j_c_rd;
    b.v_pl_rd = a.v_pl_rd;
    b.u_wp = a.u_wp;
    b.u_pl = a.u_pl;
    b.u_ep = a.u_ep;
    b.u_cf = a.u_cf;
    b.u_sb = a.u_sb;
    b.u_ss = a.u_ss;
    b.u_gk = a.u_gk;
    b.u_sc = a.u_sc;
    b.u_sw = a.u_sw;
    b.u_z = a.u_z;
    b.utilisation = a.utilisation;
    b.utilisation_second_model = a.utilisation_second_model;
    b.s_j = a.s_j;
    b.s_j_ini = a.s_j_ini;
    b.phi_j = a.phi_j;
    b.failed_flags = a.failed_flags;
    b.splice_plate_results = a.splice_plate_results;
    b.u_splice_plates = a.u_splice_plates;
    b.u_intermediate_plate = a.u_intermediate_plate;
  }
}

void Copy_Results_To_Master(const Joint_Rec* work, Joint_Rec* master) {
  if (work == nullptr || master == nullptr || work->page_results == nullptr || master->page_results == nullptr) return;
  const int count = work->load_set.count < master->load_set.count ? work->load_set.count : master->load_set.count;
  for (int i = 0; i < count; ++i) master->page_results[i] = work->page_results[i];
}
