// Times Solve_Xmasque_Limit_State on an I-shaped outline of three steel rectangles (flanges
// 0.15 × 0.0107 m, web 0.0071 × 0.2786 m, S355) under a bending moment with a normal force, and
// prints the time per limit state against its budget of 1 ms.
// Usage: jxec3-bench-limit-state [solves]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "general_section/limit_state_solves.h"
#include "general_section/xmasque_section.h"

namespace {

constexpr double Budget_Ms = 1.0;

void Add_Rectangle(Xmasque_Section_Rec* s, Xmasque_Law_Rec* law, double y0, double z0, double y1, double z1) {
  const double pts[4][2] = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
  Xmasque_Node_Rec* n[4];
  for (int i = 0; i < 4; ++i) {
    n[i] = New_Xmasque_Node(0, pts[i][0], pts[i][1]);
    Add_Xmasque_Node(s, n[i]);
  }
  Xmasque_Group_Rec* g = New_Xmasque_Group(0, law);
  for (int i = 0; i < 4; ++i) {
    Xmasque_Edge_Rec* e = New_Xmasque_Edge(0, n[i], n[(i + 1) % 4], 0.0);
    Add_Xmasque_Edge(s, e);
    Add_Xmasque_Group_Element(g, e);
  }
  Add_Xmasque_Group(s, g);
}

}  // namespace

int main(int argc, char** argv) {
  long solves = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 200;
  if (solves < 1) solves = 1;
  Xmasque_Section_Rec* s = New_Xmasque_Section(1, 0);
  Xmasque_Law_Params p;
  Make_Steel_Law_Params(210000, 355, 0, 0, &p);
  Xmasque_Law_Rec* steel = New_Xmasque_Law(1, 2, "S355", &p);
  Add_Xmasque_Law(s, steel);
  Add_Rectangle(s, steel, -0.075, 0.1393, 0.075, 0.15);
  Add_Rectangle(s, steel, -0.00355, -0.1393, 0.00355, 0.1393);
  Add_Rectangle(s, steel, -0.075, -0.15, 0.075, -0.1393);
  const double F[4] = {-100.0, 150.0, 10.0, 0.0};
  Xmasque_Limit_State_Rec r{};
  if (!Solve_Xmasque_Limit_State(s, F, 1.0, nullptr, &r, 0, 1.0)) {
    std::fprintf(stderr, "the benchmark limit state was not found\n");
    Free_Xmasque_Section(s);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < solves; ++i) Solve_Xmasque_Limit_State(s, F, 1.0, nullptr, &r, 0, 1.0);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / solves;
  std::printf("limit state: %.4f ms per solve (load factor %.4f, %d iterations), budget %.1f ms, ratio %.3f\n", ms,
              r.lambda, r.iterations, Budget_Ms, ms / Budget_Ms);
  Free_Xmasque_Section(s);
  return 0;
}
