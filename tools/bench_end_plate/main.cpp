// Times Gk5_Compute on an extended end plate with six bolt rows and automatic row groups,
// without a list, and prints the time per call against its budget of 50 µs.
// Usage: jxec3-bench-end-plate [calls]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "components/end_plate_bending.h"
#include "elements/material_record.h"

namespace {

constexpr double Budget_Us = 50.0;

// A deep beam (h 500, t_w 10, flanges 200 × 16) on a 280 × 20 plate, rows at 40 (extension),
// 135, 215, 295, 375 and 455 between the flanges, M20 10.9, all groups of the runs counted.
Gk5_Rec Six_Rows() {
  Gk5_Rec r;
  Gk5_Init_Standard(&r);
  r.genormt = 0;
  r.gamma_M0 = 1.0;
  r.gamma_M2 = 1.25;
  r.gamma_M7 = 1.1;
  r.beam_source = 0;
  r.h_b = 500;
  r.t_wb = 10;
  r.b_b = 200;
  r.t_fb = r.t_fb2 = 16;
  r.end_plate.l = 620;
  Set_Material_Standard(&r.beam_material);
  r.n_rows = r.n_rows_group = 6;
  r.auto_groups = 1;
  r.group_mode = 1;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  long calls = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
  if (calls < 1) calls = 1;
  Gk5_Rec input = Six_Rows();
  if (Gk5_Check(&input, nullptr, 0, 0) != 0) {
    std::fprintf(stderr, "the benchmark joint does not pass the input check\n");
    return 1;
  }
  Gk5_Rec work = input;
  if (Gk5_Compute(&work, nullptr, 0) != 0) {
    std::fprintf(stderr, "the benchmark joint cannot be computed\n");
    return 1;
  }
  int groups = 0;
  for (int k = 0; k < Gk_Max_Groups; ++k)
    if (work.g_first[k] >= 0) ++groups;
  double sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < calls; ++i) {
    work = input;
    Gk5_Compute(&work, nullptr, 0);
    sink += work.F_t_ep_Rd[1];
  }
  const auto stop = std::chrono::steady_clock::now();
  const double us = std::chrono::duration<double, std::micro>(stop - start).count() / static_cast<double>(calls);
  std::printf("Gk5_Compute, 6 rows, automatic groups (%d formed), no list: %ld calls\n", groups, calls);
  std::printf("  %.2f us per call, budget %.0f us, ratio %.3f%s\n", us, Budget_Us, us / Budget_Us,
              us <= Budget_Us ? "" : "  (over budget)");
  return sink > 0 ? 0 : 1;
}
