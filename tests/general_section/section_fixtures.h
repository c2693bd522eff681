// Small general sections for the tests: a polygon as one area group, bars, circles.
#pragma once

#include <utility>
#include <vector>

#include "general_section/law_evaluation.h"
#include "general_section/xmasque_section.h"

namespace fixtures {

// A section that frees itself.
struct Section {
  Xmasque_Section_Rec* s = New_Xmasque_Section(1, 0);
  Section() = default;
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
  ~Section() { Free_Xmasque_Section(s); }
  operator Xmasque_Section_Rec*() const { return s; }
};

// A law of the section: a copy of a built-in one, or one of the given parameters.
inline Xmasque_Law_Rec* Add_Preset(Xmasque_Section_Rec* s, const char* name) {
  Xmasque_Law_Rec* law = Clone_Xmasque_Law(Find_Xmasque_Preset_Law(name));
  Add_Xmasque_Law(s, law);
  return law;
}

inline Xmasque_Law_Rec* Add_Law(Xmasque_Section_Rec* s, int type, const Xmasque_Law_Params& p) {
  Xmasque_Law_Rec* law = New_Xmasque_Law(0, type, nullptr, &p);
  Add_Xmasque_Law(s, law);
  return law;
}

// A constant stress B at every strain: a rectangular block with equal strengths, used with a
// plane of positive strain.
inline Xmasque_Law_Params Block(double B) {
  Xmasque_Law_Params p{};
  p.betaD = p.betaZ = B;
  p.epsD = -1;
  p.epsZ = 1;
  p.epsu = 10;
  p.exponent = 10000;
  return p;
}

// The closed polygon through the points in the given order as one area group.
inline Xmasque_Group_Rec* Add_Polygon(Xmasque_Section_Rec* s, Xmasque_Law_Rec* law,
                                      const std::vector<std::pair<double, double>>& points) {
  std::vector<Xmasque_Node_Rec*> nodes;
  for (const auto& [y, z] : points) {
    nodes.push_back(New_Xmasque_Node(0, y, z));
    Add_Xmasque_Node(s, nodes.back());
  }
  Xmasque_Group_Rec* g = New_Xmasque_Group(0, law);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Xmasque_Edge_Rec* e = New_Xmasque_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
    Add_Xmasque_Edge(s, e);
    Add_Xmasque_Group_Element(g, e);
  }
  Add_Xmasque_Group(s, g);
  return g;
}

// The rectangle y0 … y1, z0 … z1, in the positive sense (from the y towards the z axis) or the other.
inline Xmasque_Group_Rec* Add_Rectangle(Xmasque_Section_Rec* s, Xmasque_Law_Rec* law, double y0, double z0,
                                        double y1, double z1, bool positive = true) {
  if (positive) return Add_Polygon(s, law, {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}});
  return Add_Polygon(s, law, {{y0, z0}, {y0, z1}, {y1, z1}, {y1, z0}});
}

inline Xmasque_Group_Rec* Add_Bar(Xmasque_Section_Rec* s, Xmasque_Law_Rec* law, double y, double z, double area) {
  Xmasque_Node_Rec* n = New_Xmasque_Node(0, y, z);
  Add_Xmasque_Node(s, n);
  Xmasque_Group_Rec* g = New_Xmasque_Point_Group(0, law);
  Add_Xmasque_Point_Group_Item(g, n, area);
  Add_Xmasque_Group(s, g);
  return g;
}

inline Xmasque_Group_Rec* Add_Circle(Xmasque_Section_Rec* s, Xmasque_Law_Rec* law, double y, double z, double r) {
  Xmasque_Node_Rec* n = New_Xmasque_Node(0, y, z);
  Add_Xmasque_Node(s, n);
  Xmasque_Group_Rec* g = New_Xmasque_Circle_Group(0, law, n, r);
  Add_Xmasque_Group(s, g);
  return g;
}

// Puts the process-wide law settings back as a test found them.
struct Law_Settings_Guard {
  int mode = Get_Xmasque_Mode_Flags();
  ~Law_Settings_Guard() {
    Set_Xmasque_Mode_Flags(mode);
    Set_Xmasque_Law_Factors(nullptr);
    Set_Xmasque_Law_Plane_Factor(1.0);
  }
};

}  // namespace fixtures
