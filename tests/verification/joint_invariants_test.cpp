// Invariants of a joint's verification over the seeded joints of the deck (see
// joint_properties.h), each failure naming the position, its seed and the invariant: a joint
// with its beams exchanged or turned upside down under the turned loads is the same joint; the
// column of a frame corner carries the beam's shear; an ideal shear panel carries one shear
// flow; a stiffener that carries a force is verified; a thicker stiffener or weld never raises
// the joint's utilisation. The default run takes a few combinations and variations of the
// positions these apply to; JX_PROPERTY_SEEDS / JX_PROPERTY_SEED run every one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "foundation/code_page.h"
#include "joint_properties.h"
#include "verification/shear_panel.h"
#include "verification/web_stiffeners.h"

namespace {

using namespace joint_properties;

std::vector<int> All_Of(const Run_Values& v) {
  std::vector<int> all(v.cases.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

void Expect_Same(const char* invariant, unsigned seed, const Run_Values& a, const Run_Values& b, bool swapped) {
  if (!a.ok || !b.ok) {
    ADD_FAILURE() << invariant << ": " << Name_Of(seed) << ": no results";
    return;
  }
  for (int k : All_Of(a)) {
    const std::string d = Difference(a, b, k, swapped);
    if (!d.empty()) ADD_FAILURE() << invariant << ": " << Name_Of(seed) << ": " << d;
  }
  if (!Same(a.max_utilisation, b.max_utilisation) || a.not_all_verified != b.not_all_verified)
    ADD_FAILURE() << invariant << ": " << Name_Of(seed) << ": max U " << a.max_utilisation << " != "
                  << b.max_utilisation << ", not all verified " << a.not_all_verified << " != " << b.not_all_verified;
}

// Every combination of every load array: the beams' forces exchanged with their shears turned
// (the node seen from behind; normal force and moment keep their signs); the column's forces at
// the node, where given, with moment and shear turned.
void Exchange_Loads(Joint_Rec* j) {
  for (int a = 0; a < 3; ++a) {
    Load_Case_Rec* c = Array_Of(j->load_set, a);
    if (c == nullptr) continue;
    for (int k = 0; k < j->load_set.count; ++k) {
      std::swap(c[k].b, c[k].b2);
      c[k].b[2] = -c[k].b[2];
      c[k].b2[2] = -c[k].b2[2];
      for (double* col : {c[k].c1, c[k].c2}) {
        col[1] = -col[1];
        col[2] = -col[2];
      }
    }
  }
}

// Left for right: a joint with a beam on either side, its sides' records and loads exchanged
// (and the offset of the beams' top edges turned), gives each side the values the other side
// had, and the same maximum and verdict.
void Left_For_Right(unsigned seed) {
  const Run_Values as_is = Verify(seed, {}, false);
  if (!as_is.ok) return ADD_FAILURE() << "read: " << Name_Of(seed), void();
  const Run_Values exchanged = Verify_Changed(seed, {}, false, [](Joint_Rec* j) {
    std::swap(j->geometry.sides[0], j->geometry.sides[1]);
    j->geometry.top_edge_offset = -j->geometry.top_edge_offset;
    Exchange_Loads(j);
  });
  Expect_Same("left for right", seed, as_is, exchanged, true);
}

// Upside down: a welded beam splice of a doubly symmetric section with equal flange welds is
// the same joint turned about the beam's axis; under the negated moments and shears (normal
// forces as they are) each side gives the same values.
bool Turns_Upside_Down(const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  if (g.kind != Joint_Kind_Beam_Splice) return false;
  for (const Joint_Side_Rec& s : g.sides) {
    const Steel_Profile_Rec& p = s.beam.profile;
    if (s.connection_kind != Connection_Welded || s.beam.beam_haunched || s.beam.beam_inclined) return false;
    if (!Same(s.welds[0].a, s.welds[2].a) || !Same(p.t_fo, p.t_fu) || !Same(p.b_fo, p.b_fu)) return false;
  }
  return !g.sides[0].beam.end_plate_splice && std::fabs(g.splice_offset) < 1e-9;
}

void Upside_Down(unsigned seed) {
  const Run_Values as_is = Verify(seed, {}, false);
  const Run_Values turned = Verify_Changed(seed, {}, false, [](Joint_Rec* j) {
    for (int a = 0; a < 3; ++a) {
      Load_Case_Rec* c = Array_Of(j->load_set, a);
      if (c == nullptr) continue;
      for (int k = 0; k < j->load_set.count; ++k)
        for (int m = 0; m < 4; ++m) {
          Load_Case_Member(&c[k], m)[1] *= -1.0;
          Load_Case_Member(&c[k], m)[2] *= -1.0;
        }
    }
  });
  Expect_Same("upside down", seed, as_is, turned, false);
}

}  // namespace

TEST(Joint_Properties, A_Joint_Turned_Left_For_Right_Or_Upside_Down_Gives_The_Same_Values) {
  const Seed_Range seeds = Seeds();
  for (unsigned seed = seeds.first; seed < seeds.end; ++seed) {
    Varied_Joint j(seed);
    if (!j.read) {
      ADD_FAILURE() << "read: " << Name_Of(seed);
      continue;
    }
    if (j.joint.geometry.side == Joint_Side_Both) Left_For_Right(seed);
    if (Turns_Upside_Down(j.joint)) Upside_Down(seed);
  }
}

namespace {

// The combinations a seed's invariant looks at: the first two (the second turns every moment)
// or, in a deep run, every one.
std::vector<int> Combinations_Of(unsigned seed, bool deep, std::vector<int> few) {
  if (!deep) return few;
  std::vector<int> all(Combination_Count(seed));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

// The side whose beam is connected: the right one unless only the left is.
int Beam_Side(const Joint_Rec& j) { return j.geometry.side == Joint_Side_Left ? 1 : 0; }

// A frame corner whose column has a cut of its own (not the diagonal corner, whose one splice
// lies in the mitre), its node forces those of the beam.
bool Column_Follows_The_Beam(const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  return g.kind == Joint_Kind_Frame_Corner && (g.sub_kind == 1 || g.sub_kind == 2) && g.side != Joint_Side_Both &&
         j.load_set.mode == Load_Mode_Node;
}

// The column below a frame corner at its cut, against the beam's shear at the node (the one
// combination verified).
void Expect_Column_Force(unsigned seed, int k, const Joint_Rec& j) {
  if (!Column_Follows_The_Beam(j)) return;
  const int s = Beam_Side(j);
  if (j.geometry.sides[s].beam.beam_inclined) return;
  const Load_Case_Rec& c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode)[0];
  const double V = s == 0 ? c.b[2] : c.b2[2];
  const std::string fault = Column_Force_Fault(Joint_Work_Model.results->side[s].column_forces[0], V);
  if (!fault.empty()) ADD_FAILURE() << "column force: " << Name_Of(seed) << ": v" << k + 1 << ": " << fault;
}

// The ideal shear panel's edge forces per length: one shear flow q on all four edges, where the
// forces at the panel's corners hold it in equilibrium: a frame corner, whose column takes what
// the beam gives it (a beam-to-column joint's node forces are the column's as typed, which need
// not balance the beam's). Not yet an end-plate side under a normal force: its flange forces
// share N by the lever arms of the tension and compression points, not half each at the panel's
// middle as the column's forces take it.
void Expect_One_Shear_Flow(unsigned seed, int k, const Joint_Rec& j) {
  const int s = Beam_Side(j);
  if (!Column_Follows_The_Beam(j)) return;
  const Load_Case_Rec& c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode)[0];
  const double N = s == 0 ? c.b[0] : c.b2[0];
  if (j.geometry.sides[s].connection_kind == Connection_End_Plate && std::fabs(N) > 0.001) return;
  Shear_Panel_Values_Rec v{};
  if (Verify_Elastic_Shear_Panel(&Joint_Work_Model, s, Joint_Work_Model.results, nullptr, 0, &v) != 0) return;
  if (!(v.tau_Ed > 0.0) || !(v.l_t > 0.0 && v.l_b > 0.0 && v.l_l > 0.0 && v.l_r > 0.0)) return;
  const double q[4] = {v.T_t / v.l_t, v.T_b / v.l_b, v.T_l / v.l_l, v.T_r / v.l_r};
  const char* edge[4] = {"top", "bottom", "left", "right"};
  for (int e = 1; e < 4; ++e)
    if (std::fabs(std::fabs(q[e]) - std::fabs(q[0])) > 1e-6 * std::fabs(q[0]) + 1e-9)
      ADD_FAILURE() << "one shear flow: " << Name_Of(seed) << ": v" << k + 1 << ": q " << edge[e] << " " << q[e]
                    << " N/mm != q top " << q[0] << " N/mm (T " << v.T_t << ", " << v.T_b << ", " << v.T_l << ", "
                    << v.T_r << " N)";
}

// A stiffener the joint has and whose force is not nil is verified: its check stands in the
// stiffeners' list and the combination's stiffener utilisation is not nil, unless the list says
// the resistance is that of the column without it (the stiffener then carries nothing).
void Expect_Stiffeners_Verified(unsigned seed, int k, const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  const int s = Beam_Side(j);
  const Joint_Side_Rec& js = g.sides[s];
  Stiffener_Forces_Rec f{};
  Init_List_Headings(0, 0, 1);
  const std::string list = Captured_List([&](FILE* out) {
    Verify_Web_Stiffeners(&Joint_Work_Model, s, Joint_Work_Model.results, g.kind == Joint_Kind_Frame_Corner, out, 2,
                          &f);
  });
  Init_List_Headings(3, 1, 0);
  const bool column = g.kind != Joint_Kind_Beam_Splice;
  const bool tension_plate = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 && js.connection_kind == Connection_Welded;
  struct Stiffener {
    const char* name;
    bool present;
    double force;
    std::vector<std::string> titles;
  };
  const Stiffener stiffeners[] = {
      {"compression stiffener", column && g.column_stiffeners > 0, f.N_R_c, {"Drucksteife", "Kopfplatte (Druck)"}},
      {"tension stiffener", (column && g.column_stiffeners > 0) || tension_plate, f.N_R_t, {"Zugsteife", "Zugblech"}},
      {"intermediate stiffener", column && js.intermediate_stiffener_flag != 0, f.N_R_z, {"Zwischensteife"}},
      {"diagonal stiffener", column && g.diagonal_stiffeners != 0, f.N_R_dg, {"Diagonalsteife"}},
      {"haunch rib", j.check_haunch_beam_connection && js.beam.beam_haunched && js.beam.beam_stiffeners, f.N_R_b,
       {"F╬\\c,Ed╬r = N╬\\R,b╬r"_cp}},
  };
  const bool nothing = list.find("trägt nicht mit"_cp) != std::string::npos;
  for (const Stiffener& t : stiffeners) {
    if (!t.present || std::fabs(t.force) <= 0.1) continue;
    bool titled = false;
    for (const std::string& title : t.titles) titled = titled || list.find(title) != std::string::npos;
    if (!titled)
      ADD_FAILURE() << "stiffener verified: " << Name_Of(seed) << ": v" << k + 1 << ": the " << t.name << " carries "
                    << t.force * 1e-3 << " kN and has no check";
    else if (!nothing && j.page_results[0].side[s].u_ss == 0.0)
      ADD_FAILURE() << "stiffener verified: " << Name_Of(seed) << ": v" << k + 1 << ": the " << t.name << " carries "
                    << t.force * 1e-3 << " kN and the combination's stiffener utilisation is nil";
  }
}

bool Has_Stiffeners(const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  const Joint_Side_Rec& js = g.sides[Beam_Side(j)];
  return (g.kind != Joint_Kind_Beam_Splice && g.column_stiffeners > 0) || js.intermediate_stiffener_flag != 0 ||
         (js.beam.beam_haunched && js.beam.beam_stiffeners) ||
         (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 && js.connection_kind == Connection_Welded);
}

}  // namespace

// Each combination alone (a few, every one in a deep run): the frame corner's column force,
// the stiffeners (with their check on) and, in a run of its own with the check on, the ideal
// shear panel of a column with transverse stiffeners.
TEST(Joint_Properties, The_Column_The_Shear_Panel_And_The_Stiffeners_Carry_What_The_Joint_Gives_Them) {
  const Seed_Range seeds = Seeds();
  for (unsigned seed = seeds.first; seed < seeds.end; ++seed) {
    bool corner = false, stiffened = false, panel = false;
    {
      Varied_Joint j(seed);
      if (!j.read) continue;
      const Joint_Geometry_Rec& g = j.joint.geometry;
      corner = g.kind == Joint_Kind_Frame_Corner;
      stiffened = Has_Stiffeners(j.joint);
      panel = g.kind != Joint_Kind_Beam_Splice && g.column_stiffeners > 0;
    }
    if (!corner && !stiffened) continue;
    for (int k : Combinations_Of(seed, seeds.deep, {0, 1})) {
      const Run_Values v = Verify_Changed(
          seed, {k}, false, [&](Joint_Rec* j) { j->stiffener_check = stiffened ? 1 : j->stiffener_check; },
          [&](Joint_Rec* j) {
            Expect_Column_Force(seed, k, *j);
            if (stiffened) Expect_Stiffeners_Verified(seed, k, *j);
          });
      if (!v.ok) ADD_FAILURE() << "no results: " << Name_Of(seed) << ": v" << k + 1;
    }
    if (!panel) continue;
    for (int k : Combinations_Of(seed, seeds.deep, {1}))
      Verify_Changed(
          seed, {k}, false, [](Joint_Rec* j) { j->elastic_shear_panel_check = 1; },
          [&](Joint_Rec* j) { Expect_One_Shear_Flow(seed, k, *j); });
  }
}

namespace {

// One change that makes a plate or weld stronger: its name and what it does to the joint.
struct Strengthening {
  std::string name;
  std::function<void(Joint_Rec*)> change;
  bool flange_weld = false;  // a beam flange's weld of a welded side
};

// The stiffeners and welds the seed's joint has, each a little thicker: plates by 4 mm, weld
// throats by 1 mm (fillet welds; a full-penetration weld has no throat to thicken).
std::vector<Strengthening> Strengthenings_Of(const Joint_Rec& j) {
  const Joint_Geometry_Rec& g = j.geometry;
  std::vector<Strengthening> out;
  const bool column = g.kind != Joint_Kind_Beam_Splice;
  if (column && g.column_stiffeners > 0 && g.column_stiffener.t > 0.001) {
    out.push_back({"column stiffeners 4 mm thicker", [](Joint_Rec* x) { x->geometry.column_stiffener.t += 4.0; }});
    if (g.a_st_f_c > 0.001)
      out.push_back({"stiffener flange welds 1 mm thicker", [](Joint_Rec* x) { x->geometry.a_st_f_c += 1.0; }});
    if (g.a_st_w_c > 0.001)
      out.push_back({"stiffener web welds 1 mm thicker", [](Joint_Rec* x) { x->geometry.a_st_w_c += 1.0; }});
  }
  if (column && g.diagonal_stiffeners && g.diagonal_stiffener.t > 0.001)
    out.push_back({"diagonal stiffener 4 mm thicker", [](Joint_Rec* x) { x->geometry.diagonal_stiffener.t += 4.0; }});
  if (g.kind == Joint_Kind_Frame_Corner && g.head_plate_present && g.a_k_f > 0.001)
    out.push_back({"head plate flange welds 1 mm thicker", [](Joint_Rec* x) { x->geometry.a_k_f += 1.0; }});
  for (int s = 0; s < 2; ++s) {
    const Joint_Side_Rec& js = g.sides[s];
    if (js.connection_kind != Connection_Welded && js.connection_kind != Connection_End_Plate) continue;
    const char* weld[3] = {"upper flange weld", "web weld", "lower flange weld"};
    for (int w = 0; w < 3; ++w)
      if (js.welds[w].a > 0.001 && !js.full_penetration)
        out.push_back({std::string(s == 0 ? "right " : "left ") + weld[w] + " 1 mm thicker",
                       [s, w](Joint_Rec* x) { x->geometry.sides[s].welds[w].a += 1.0; },
                       w != 1 && js.connection_kind == Connection_Welded});
    if (js.beam.beam_haunched && js.beam.beam_stiffeners && js.beam.beam_stiffener.t > 0.001)
      out.push_back({std::string(s == 0 ? "right" : "left") + " haunch rib 4 mm thicker",
                     [s](Joint_Rec* x) { x->geometry.sides[s].beam.beam_stiffener.t += 4.0; }});
  }
  return out;
}

// The first page utilisation of combination k that the stronger joint raises, named; the
// welds' own (u_sb) and the sides' and second model's maxima left out when asked.
std::string Raised(const Run_Values& a, const Run_Values& b, int k, bool apart_from_welds = false) {
  for (int s = 0; s < 2; ++s)
    for (const Page_Field& f : Page_Fields()) {
      const std::string name = f.name;
      if (name.rfind("u_", 0) != 0 && name.rfind("U_", 0) != 0) continue;
      if (apart_from_welds && (name == "u_sb" || name.rfind("U_", 0) == 0)) continue;
      const double x = a.cases[k].side[s].*f.field, y = b.cases[k].side[s].*f.field;
      if (x >= 0.0 && y > x + 1e-6 * std::max(1.0, x))
        return "side " + std::to_string(s) + " " + name + " " + std::to_string(x) + " -> " + std::to_string(y);
    }
  return "";
}

std::string Raised_Apart_From_Welds(const Run_Values& a, const Run_Values& b, int k) { return Raised(a, b, k, true); }

}  // namespace

// A stiffener or weld made thicker, one at a time (one by turns in the default run, every one
// in a deep run), never raises a combination's utilisation nor the joint's maximum.
TEST(Joint_Properties, A_Thicker_Stiffener_Or_Weld_Never_Raises_The_Utilisation) {
  const Seed_Range seeds = Seeds();
  for (unsigned seed = seeds.first; seed < seeds.end; ++seed) {
    std::vector<Strengthening> all;
    std::vector<bool> axial;  // the combination carries a normal force
    {
      Varied_Joint j(seed);
      if (!j.read) continue;
      all = Strengthenings_Of(j.joint);
      const Load_Case_Rec* c = Get_Load_Mode_Cases(&j.joint.load_set, j.joint.load_set.mode);
      for (int k = 0; k < j.joint.load_set.count; ++k) axial.push_back(c[k].b[0] != 0.0 || c[k].b2[0] != 0.0);
    }
    if (all.empty()) continue;
    if (!seeds.deep) all = {all[seed % all.size()]};
    const std::vector<int> order = seeds.deep ? std::vector<int>{} : std::vector<int>{0, 1, 2};
    const Run_Values base = Verify(seed, order, false);
    if (!base.ok) continue;
    for (const Strengthening& t : all) {
      const Run_Values v = Verify_Changed(seed, order, false, t.change);
      if (!v.ok) {
        ADD_FAILURE() << "thicker: " << Name_Of(seed) << ": " << t.name << ": no results";
        continue;
      }
      bool explained = false;  // a combination's rise is the weld group's road (below)
      for (std::size_t k = 0; k < base.cases.size(); ++k) {
        const double x = base.cases[k].utilisation, y = v.cases[k].utilisation;
        // The welds of a welded side are one elastic weld group: a thicker flange weld moves
        // its centroid off the beam's axis, and under a normal force the moment of that offset
        // raises the stress at the far flange's weld more than the larger area lowers it
        // (plane sections: σ_far = N/A·(1 − ΔA/A + ΔA·h²/(4·I)), and A·h²/4 > I while the web
        // weld is in the group). A rise of the welds' utilisation alone is that road.
        const std::string raised = Raised(base, v, static_cast<int>(k));
        if (t.flange_weld && axial[k] && raised.find(" u_sb ") != std::string::npos &&
            Raised_Apart_From_Welds(base, v, static_cast<int>(k)).empty()) {
          explained = true;
          continue;
        }
        if (x >= 0.0 && y > x + 1e-6 * std::max(1.0, x))
          ADD_FAILURE() << "thicker: " << Name_Of(seed) << ": " << t.name << ": v" << k + 1 << " U " << x << " -> "
                        << y << " (" << raised << ")";
      }
      const double top = base.max_utilisation;
      if (!explained && top >= 0.0 && v.max_utilisation > top + 1e-6 * std::max(1.0, top))
        ADD_FAILURE() << "thicker: " << Name_Of(seed) << ": " << t.name << ": max U " << base.max_utilisation
                      << " -> " << v.max_utilisation;
    }
  }
}
