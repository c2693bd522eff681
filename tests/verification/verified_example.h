// A bundled example, edited and run through the verification driver with its list captured,
// under the German annex of the examples' lists.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "batch_run.h"
#include "example_input.h"
#include "joint/joint_defaults.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

// The joint stays for the test to look at; the run is made for the application named (none:
// the process's own).
struct Verified {
  Batch_Run run;
  German_Annex annex;
  Joint_Rec joint{};
  std::string list;
  bool read = false;
  bool application_set = false;
  template <typename Edit>
  Verified(const char* example, Edit edit, const char* application = "153") {
    if (application != nullptr) setenv("JX_APPLICATION_NUMBER", application, 1);
    application_set = application != nullptr;
    read = Read_Example(example, &joint);
    if (!read) return;
    edit(joint);
    list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  }
  ~Verified() {
    Free_Joint_Record(&joint);
    if (application_set) setenv("JX_APPLICATION_NUMBER", "153", 1);
  }
  Verified(const Verified&) = delete;
  Verified& operator=(const Verified&) = delete;
  double U_m(int side = 0) const { return joint.page_results ? joint.page_results[0].side[side].u_m : -9.0; }
};

// The first combination's stiffness results of an example run with the rotational stiffness,
// the intermediate results in detail and no sketches.
struct Verified_Stiffness {
  bool ok = false;
  std::string list;
  double s_j_ini[2] = {0.0, 0.0};  // right and left side
  double m_j_rd = 0.0;             // right side
};

inline Verified_Stiffness Verify_Stiffness(const char* example, const std::function<void(Joint_Rec&)>& edit) {
  Verified_Stiffness out;
  Verified v(example, [&](Joint_Rec& joint) {
    joint.rotational_stiffness = 1;
    joint.print_options.intermediate_results = 1;
    joint.print_options.results_level = 2;
    joint.print_options.sketches = 0;
    edit(joint);
  }, nullptr);
  out.list = v.list;
  if (v.joint.page_results) {
    out.ok = true;
    for (int s = 0; s < 2; ++s) out.s_j_ini[s] = v.joint.page_results[0].side[s].s_j_ini;
    out.m_j_rd = v.joint.page_results[0].side[0].m_j_rd;
  }
  return out;
}
