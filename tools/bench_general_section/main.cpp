// Times Calc_Xmasque_Resultants_Tangent on a general section of 400 edges (a concrete disc of
// radius 0.3 m as a polygon of 400 straight edges, "C30/37", with eight "BSt 500 SA" bars)
// under a turned plane that cuts the law into all its segments, and prints the time per call
// against its budget of 50 µs.
// Usage: jxec3-bench-general-section [calls]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "general_section/resultant_integration.h"
#include "general_section/xmasque_section.h"

namespace {

constexpr double Budget_Us = 50.0;
constexpr int Edges = 400;

Xmasque_Section_Rec* Disc_Section() {
  Xmasque_Section_Rec* s = New_Xmasque_Section(1, 0);
  Xmasque_Law_Rec* concrete = Clone_Xmasque_Law(Find_Xmasque_Preset_Law("C30/37"));
  Xmasque_Law_Rec* steel = Clone_Xmasque_Law(Find_Xmasque_Preset_Law("BSt 500 SA"));
  Add_Xmasque_Law(s, concrete);
  Add_Xmasque_Law(s, steel);
  Xmasque_Node_Rec* nodes[Edges];
  for (int i = 0; i < Edges; ++i) {
    const double a = 2 * M_PI * i / Edges;
    nodes[i] = New_Xmasque_Node(i, 0.3 * std::cos(a), 0.3 * std::sin(a));
    Add_Xmasque_Node(s, nodes[i]);
  }
  Xmasque_Group_Rec* area = New_Xmasque_Group(1, concrete);
  for (int i = 0; i < Edges; ++i) {
    Xmasque_Edge_Rec* e = New_Xmasque_Edge(i, nodes[i], nodes[(i + 1) % Edges], 0.0);
    Add_Xmasque_Edge(s, e);
    Add_Xmasque_Group_Element(area, e);
  }
  Add_Xmasque_Group(s, area);
  Xmasque_Group_Rec* bars = New_Xmasque_Point_Group(2, steel);
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * M_PI * i / 8;
    Xmasque_Node_Rec* n = New_Xmasque_Node(1000 + i, 0.25 * std::cos(a), 0.25 * std::sin(a));
    Add_Xmasque_Node(s, n);
    Add_Xmasque_Point_Group_Item(bars, n, 0.000314);
  }
  Add_Xmasque_Group(s, bars);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  long calls = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
  if (calls < 1) calls = 1;
  Xmasque_Section_Rec* s = Disc_Section();
  // −3.5 ‰ at the top of the disc, +10 ‰ near the bottom: parabola, plateau and the cracked zone.
  const Xmasque_Polar_Strain_Plane plane{0.3, 1.0, 20.0, 0.0};
  Xmasque_Resultants_Tangent out{};
  if (!Calc_Xmasque_Resultants_Tangent(s, &plane, 1.0, &out)) {
    std::fprintf(stderr, "the benchmark section cannot be integrated\n");
    Free_Xmasque_Section(s);
    return 1;
  }
  double sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < calls; ++i) {
    Calc_Xmasque_Resultants_Tangent(s, &plane, 1.0, &out);
    sink += out.N;
  }
  const auto stop = std::chrono::steady_clock::now();
  const double us = std::chrono::duration<double, std::micro>(stop - start).count() / static_cast<double>(calls);
  std::printf("Calc_Xmasque_Resultants_Tangent, %d edges and 8 bars, turned plane: %ld calls (N %.3f kN)\n", Edges,
              calls, out.N);
  std::printf("  %.2f us per call, budget %.0f us, ratio %.3f%s\n", us, Budget_Us, us / Budget_Us,
              us <= Budget_Us ? "" : "  (over budget)");
  Free_Xmasque_Section(s);
  return sink != 0 ? 0 : 1;
}
