// Fixture operations for the basic components in the component-method tests: each writes the
// resistance the test gives it into its record, so that the side driver and the dispatcher
// run on known component results. Installed for one test and removed afterwards.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "components/component_records.h"
#include "components/component_support.h"
#include "components/component_table.h"
#include "elements/fastener_record.h"
#include "elements/material_record.h"
#include "joint/joint_record.h"
#include "results/result_records.h"

namespace component_fixture {

struct Result {
  double value = 100e3;        // the resistance written, N
  double group_value = 0.0;    // components 3 and 8: for a width of 200 mm or more
  int compute_result = 0;
  int check_result = 0;
  bool backing_plates_left_out = false;  // component 4: its backing plates did not reach
  std::string refusal;                   // the check refuses its input with this cause
};

inline std::map<int, Result>& Results() {
  static std::map<int, Result> results;
  return results;
}
inline Gk2_Rec& Last_Gk2() {
  static Gk2_Rec rec;
  return rec;
}
inline int& Compute_Count(int n) {
  static std::map<int, int> counts;
  return counts[n];
}

template <int N>
int Check(void* rec, FILE* list, int, int popup) {
  if (N == 2) Last_Gk2() = *static_cast<Gk2_Rec*>(rec);
  const Result& r = Results()[N];
  if (!r.refusal.empty()) return Gk_Fail_Line(list, popup, r.refusal, r.refusal);
  return r.check_result;
}

template <int N>
int Compute(void* rec, FILE*, int) {
  ++Compute_Count(N);
  const Result& r = Results()[N];
  switch (N) {
    case 1: static_cast<Gk1_Rec*>(rec)->V_wp_Rd = r.value; break;
    case 2: static_cast<Gk2_Rec*>(rec)->F_c_wc_Rd = r.value; break;
    case 3: {
      auto* x = static_cast<Gk3_Rec*>(rec);
      x->F_t_wc_Rd = x->b_eff_t >= 200.0 ? r.group_value : r.value;
      break;
    }
    case 4: {
      auto* x = static_cast<Gk4_Rec*>(rec);
      for (int i = 0; i < x->n_rows; ++i) {
        x->F_t_fc_Rd_row[i] = r.value;
        x->l_eff_row[i] = 120.0;
      }
      if (r.backing_plates_left_out) {
        x->backing_plates_left_out = 1;
        x->b_bp_needed = 115.75;
        x->l_bp_needed = 142.0;
      }
      x->l_eff_groups[0] = 300.0;
      x->group_first_row[0] = 0;
      x->group_last_row[0] = x->n_rows - 1;
      for (int g = 1; g < 20; ++g) x->group_first_row[g] = x->group_last_row[g] = -1;
      break;
    }
    case 5: {
      auto* x = static_cast<Gk5_Rec*>(rec);
      for (int i = 0; i < x->n_rows; ++i) {
        x->F_t_ep_Rd[i] = r.value;
        x->l_eff[i] = 120.0;
      }
      break;
    }
    case 6: static_cast<Gk6_Rec*>(rec)->F_a_Rd = r.value; break;
    case 7: static_cast<Gk7_Rec*>(rec)->F_c_fb_Rd = r.value; break;
    case 8: {
      auto* x = static_cast<Gk8_Rec*>(rec);
      x->F_t_wb_Rd = x->b_eff_t_wb >= 200.0 ? r.group_value : r.value;
      break;
    }
    case 10: static_cast<Gk10_Rec*>(rec)->F_tp_Rd = r.value; break;
    case 11: static_cast<Gk11_Rec*>(rec)->F_v_Rd = r.value; break;
    case 12: static_cast<Gk12_Rec*>(rec)->F_b_Rd = r.value; break;
    case 15: static_cast<Gk15_Rec*>(rec)->F_c_e_Rd = r.value; break;
    case 19: static_cast<Gk19_Rec*>(rec)->F_w_Rd = r.value; break;
    case 20: static_cast<Gk20_Rec*>(rec)->F_c_v_Rd = r.value; break;
    default: break;
  }
  return r.compute_result;
}

template <int N>
constexpr Basic_Component_Operations Operations() {
  Basic_Component_Operations ops{};
  ops.compute = &Compute<N>;
  ops.check = &Check<N>;
  return ops;
}

inline const Basic_Component_Operations Ops[] = {
    Operations<1>(), Operations<2>(), Operations<3>(), Operations<4>(), Operations<5>(),
    Operations<6>(), Operations<7>(), Operations<8>(), Operations<10>(), Operations<11>(),
    Operations<12>(), Operations<15>(), Operations<19>(), Operations<20>()};
inline constexpr int Ops_Numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 19, 20};

// Installs the fixture operations of every component (without those in `unbuilt`) for the
// lifetime of the object and gives a working joint and a load combination.
class Components {
 public:
  explicit Components(std::initializer_list<int> unbuilt = {}) {
    Results().clear();
    for (size_t i = 0; i < std::size(Ops_Numbers); ++i) {
      bool skip = false;
      for (int n : unbuilt) skip = skip || n == Ops_Numbers[i];
      before_[Ops_Numbers[i]] = Set_Basic_Component_Operations(Ops_Numbers[i], skip ? nullptr : &Ops[i]);
    }
  }
  ~Components() {
    for (const auto& [n, ops] : before_) Set_Basic_Component_Operations(n, ops);
  }
  Components(const Components&) = delete;
  Components& operator=(const Components&) = delete;

 private:
  std::map<int, const Basic_Component_Operations*> before_;
};

// A one-sided end-plate joint with three tension rows of two bolts, component method on.
struct Joint_Fixture {
  std::unique_ptr<Joint_Rec> joint = std::make_unique<Joint_Rec>();
  std::unique_ptr<Load_Case_Result_Rec> results = std::make_unique<Load_Case_Result_Rec>();
  Joint_Fixture() {
    Joint_Rec& j = *joint;
    j.use_component_method = 1;
    j.include_shear = 1;
    j.geometry.kind = Joint_Kind_Beam_To_Column;
    j.geometry.side = Joint_Side_Right;
    Joint_Side_Rec& s = j.geometry.sides[0];
    s.connection_kind = Connection_End_Plate;
    s.bolts_per_row = 2;
    s.n_bolt_rows = 4;
    s.end_plate.t = 20.0;
    s.end_plate.b = 200.0;
    Joint_Side_Result_Rec& b = results->side[0];
    b.tension_rows = 3;
    b.model_rows = 1;
    b.first_row_distance = 40.0;
    b.plate_overhang_top = 20.0;
    b.plate_overhang_bottom = 20.0;
    b.last_row_distance = 60.0;
    for (int i = 0; i < 4; ++i) {
      b.bolts_per_tension_row[i] = 2;
      b.bolts_per_row[i] = 2;
      b.row_pitches[i] = 100.0;
    }
    Steel_Profile_Rec& p = b.beam_member.profile;
    p.profile_class = Profile_Class_I;
    p.h = 400.0;
    p.b_fo = p.b_fu = 180.0;
    p.t_w = 8.6;
    p.t_fo = p.t_fu = 13.5;
    p.z_s = 200.0;
  }
  Joint_Side_Result_Rec& Block() { return results->side[0]; }
  // The plies of the bolts in shear: an end plate 280 wide (e_2 50) of the standard steel on a
  // column flange 280 × 13 of it, the standard bolts, γM2 1.25; the side back.
  Joint_Side_Rec& Bearing_Plies() {
    Joint_Side_Rec& s = joint->geometry.sides[0];
    Set_Fastener_Standard(&s.bolts);
    s.e_2 = 50.0;
    s.end_plate.b = 280.0;
    Set_Material_Standard(&s.end_plate.material);
    Steel_Profile_Rec& column = joint->geometry.column;
    column.b_fo = column.b_fu = 280.0;
    column.t_fo = column.t_fu = 13.0;
    Set_Material_Standard(&column.material);
    joint->partial_factors.gamma_M2 = 1.25;
    return s;
  }
};

}  // namespace component_fixture
