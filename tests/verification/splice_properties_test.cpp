// Seeded properties of the splices a frame corner verifies as models of their own (the splice
// in a welded corner's beam, the two halves of a diagonal corner's column splice): each equals
// the beam splice a user would enter for it by hand (splice_models.h), under the forces moved
// to its plate. A seed varies the profiles, the plate, the bolts, the welds, the splice's place
// and the combinations (both signs); the forces at the plate are worked out here from the
// entered ones. Each failure names the seed, the joint and the property.
//
// The default seeds are a few; JX_PROPERTY_SEEDS=n runs seeds 0 to n − 1, JX_PROPERTY_SEED=s
// replays the one seed s.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "elements/fastener_record.h"
#include "splice_models.h"
#include "verified_example.h"

namespace {

using namespace splice_models;

// The line of a joint whose input the data check refuses.
constexpr const char* Refused = "Fehler in den Eingabedaten";

struct Seed_Range {
  unsigned first = 0, end = 0;
};

Seed_Range Seeds(unsigned default_count) {
  if (const char* one = std::getenv("JX_PROPERTY_SEED")) {
    const unsigned s = static_cast<unsigned>(std::strtoul(one, nullptr, 10));
    return {s, s + 1};
  }
  if (const char* n = std::getenv("JX_PROPERTY_SEEDS")) return {0, static_cast<unsigned>(std::strtoul(n, nullptr, 10))};
  return {0, default_count};
}

struct Random {
  std::mt19937 rng;
  explicit Random(unsigned seed) : rng(seed * 2246822519u + 101u) {}
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
  double step(double a, double b, double by) { return a + by * std::floor(uniform(0.0, (b - a) / by + 0.999)); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[rng() % from.size()];
  }
};

// A library profile in place of the one entered, of the same material.
void Use_Profile(Steel_Profile_Rec* p, const char* name) {
  const Material_Rec material = p->material;
  ASSERT_EQ(Set_Library_Profile_By_Name(p, name), 0) << name;
  p->material = material;
}

// Four combinations of both signs, with and without an axial force either way (N, N·mm).
std::vector<Plane_Forces> Combinations(Random& r) {
  std::vector<Plane_Forces> out;
  for (int k = 0; k < 4; ++k) {
    const double sign = k == 1 || (k > 1 && r.chance(0.5)) ? -1.0 : 1.0;
    const double N = k > 1 && r.chance(0.6) ? (r.chance(0.5) ? 1.0 : -1.0) * r.uniform(5e3, 60e3) : 0.0;
    out.push_back({N, sign * r.uniform(20e6, 130e6), (r.chance(0.8) ? sign : -sign) * r.uniform(5e3, 150e3)});
  }
  return out;
}

// The joint's bolt set: M16 or M20, 8.8 or 10.9.
struct Bolt_Variation {
  int size, strength_class;
  explicit Bolt_Variation(Random& r)
      : size(r.chance(0.5) ? Bolt_Size_M16 : Bolt_Size_M20),
        strength_class(r.chance(0.5) ? Bolt_Class_8_8 : Bolt_Class_10_9) {}
  void Apply(Joint_Rec& j) const {
    j.bolts.size = size;
    j.bolts.strength_class = strength_class;
    Check_Fastener_Rec(&j.bolts, nullptr, 0);
  }
};

void Expect_Same(const char* property, const std::string& joint, unsigned seed, const Load_Case_Page_Rec* model,
                 const Load_Case_Page_Rec* alone, std::size_t count, const std::string& list) {
  ASSERT_NE(model, nullptr) << property << ": " << joint << " seed " << seed << ": no results\n"
                            << (std::getenv("JX_PROPERTY_SEED") ? list : std::string());
  ASSERT_NE(alone, nullptr) << property << ": " << joint << " seed " << seed << ": no stand-alone results";
  for (std::size_t k = 0; k < count; ++k) {
    const std::string d = Splice_Difference(Values_Of(model[k].side[0]), Values_Of(alone[k].side[0]), 1e-6);
    EXPECT_EQ(d, "") << property << ": " << joint << " seed " << seed << ": Lk " << k + 1 << "\n"
                     << (std::getenv("JX_PROPERTY_SEED") ? list : std::string());
  }
}

// The seed's welded frame corner with a splice in its beam (examples/corner_beam_splice).
struct Corner_Variation {
  std::string beam;
  double t_p, e_2, e_o, p, a_f, a_w, L_p;
  int own_rows;
  double own_pitch;
  int mode;  // the corner's input: 1 at the node (statics), 2 at the face perpendicular to it
  std::vector<Plane_Forces> entered;
  Random r;
  Bolt_Variation bolts;
  explicit Corner_Variation(unsigned seed) : r(seed), bolts(r) {
    beam = r.pick<std::string>({"IPE270", "IPE300", "IPE330", "IPE360"});
    t_p = r.step(15.0, 30.0, 5.0);
    e_2 = r.step(30.0, 40.0, 5.0);
    e_o = r.step(45.0, 60.0, 5.0);
    p = r.step(70.0, 110.0, 10.0);
    a_f = r.step(5.0, 8.0, 1.0);
    a_w = r.step(3.0, 5.0, 1.0);
    L_p = r.step(200.0, 600.0, 50.0);
    own_rows = 2 + static_cast<int>(r.rng() % 3);
    own_pitch = r.step(60.0, 90.0, 10.0);
    mode = seed % 2 == 0 ? Load_Mode_Plane_EC3 : Load_Mode_Node;
    entered = Combinations(r);
  }
  void Apply(Joint_Rec& j) const {
    Joint_Side_Rec& s = j.geometry.sides[0];
    Beam_Member_Rec& b = s.beam;
    Use_Profile(&b.profile, beam.c_str());
    b.splice_end_plate.t = t_p;
    b.splice_end_plate.b = b.profile.b_fo;
    b.splice_end_plate.l = b.profile.h;
    b.e_2_s = e_2;
    b.e_o_s = e_o;
    b.p_s = p;
    b.a_1_s = b.a_3_s = a_f;
    b.a_2_s = a_w;
    b.L_v = L_p;
    // The welded connection's own bolt-row data are not the splice's.
    s.n_bolt_rows = own_rows;
    for (double& x : s.pitch) x = own_pitch;
    bolts.Apply(j);
    Free_Load_Set(&j.load_set);
    Alloc_Load_Set(&j.load_set, static_cast<int>(entered.size()), mode);
    Load_Case_Rec* cases = Get_Load_Mode_Cases(&j.load_set, mode);
    for (std::size_t k = 0; k < entered.size(); ++k)
      for (int i = 0; i < 3; ++i) cases[k].b[i] = entered[k][i];
  }
  // The forces at the splice: at the node (statics signs) moved to the column face by the
  // column's half depth e_1 = h_c − z_s,c, N and M turned to the EN 1993-1-8 signs; then along
  // the horizontal beam to the splice, M_v,d = M_d − V_d·L_p.
  std::vector<Plane_Forces> At_Splice(const Joint_Rec& j) const {
    const Steel_Profile_Rec& c = j.geometry.column;
    std::vector<Plane_Forces> out;
    for (const Plane_Forces& f : entered) {
      Plane_Forces d = f;
      if (mode == Load_Mode_Node) d = {-f[0], -f[1] - (c.h - c.z_s) * f[2], f[2]};
      out.push_back({d[0], d[1] - d[2] * L_p, d[2]});
    }
    return out;
  }
};

// The seed's diagonal frame corner (examples/tension_plate turned into sub-kind 3, no tension
// plate): an end-plate splice in the mitre of a horizontal beam and the column.
struct Diagonal_Variation {
  std::string beam, column;
  double t_p, h_po, h_pu, a_f, a_w, row_clear, pitch;
  std::vector<Plane_Forces> forces;
  Random r;
  Bolt_Variation bolts;
  explicit Diagonal_Variation(unsigned seed) : r(seed + 7919u), bolts(r) {
    beam = r.pick<std::string>({"IPE240", "IPE300", "IPE360", "IPE400"});
    column = r.pick<std::string>({"HE200B", "HE240B", "HE300B", "HE320A", "HE360B"});
    t_p = r.step(15.0, 30.0, 5.0);
    h_po = r.step(0.0, 20.0, 10.0);
    h_pu = r.step(0.0, 40.0, 10.0);
    a_f = r.step(5.0, 8.0, 1.0);
    a_w = r.step(3.0, 5.0, 1.0);
    row_clear = r.step(35.0, 55.0, 5.0);
    pitch = r.step(70.0, 120.0, 10.0);
    forces = Combinations(r);
  }
  void Apply(Joint_Rec& j) const {
    Joint_Geometry_Rec& g = j.geometry;
    g.sub_kind = 3;
    g.tension_plate = 0;
    Joint_Side_Rec& s = g.sides[0];
    Use_Profile(&s.beam.profile, beam.c_str());
    Use_Profile(&g.column, column.c_str());
    s.beam.theta_b = s.beam.theta_v = 0.0;
    s.beam.beam_inclined = 0;
    s.end_plate.t = t_p;
    s.h_po = h_po;
    s.h_pu = h_pu;
    // The first row clear of the beam's top flange where the beam half sees the plate's top
    // edge (t_p/tan γ above the edge entered).
    s.e_o = h_po + t_p * g.column.h / s.beam.profile.h + row_clear;
    for (double& x : s.pitch) x = pitch;
    s.welds[0].a = s.welds[2].a = a_f;
    s.welds[1].a = a_w;
    bolts.Apply(j);
    Set_Plane_Forces(j, forces);
  }
  // The mitre from the inner to the outer corner stands at γ = atan(h_b/h_c) to the beam. The
  // beam half meets the plate at β = γ − 90°, the column half at −γ; a half at slope θ sees the
  // plate's edges moved by t_p/tan(θ − 90°): the beam half by t_p/tan γ, the column half by
  // t_p·tan γ (up at the top, down at the bottom).
  double Gamma(const Joint_Rec& j) const {
    return std::atan(j.geometry.sides[0].beam.profile.h / j.geometry.column.h) * 57.29577951308232;
  }
};

}  // namespace

// A welded frame corner's bolted end-plate splice in the beam (with "Zusatznachweise" on): the
// splice's U_m, U_v, U, M_j,Rd and V_j,Rd are those of the beam splice with the same plate,
// bolts, welds and profile under the corner's forces moved to the splice.
TEST(Joint_Properties, A_Corners_Splice_In_The_Beam_Is_The_Stand_Alone_Splice) {
  const Seed_Range seeds = Seeds(3);
  for (unsigned seed = seeds.first; seed < seeds.end; ++seed) {
    Corner_Variation v(seed);
    std::vector<Load_Case_Page_Rec> model;
    std::vector<Plane_Forces> at_splice;
    std::string list;
    {
      Verified corner("corner_beam_splice", [&](Joint_Rec& j) { v.Apply(j); }, "154");
      ASSERT_TRUE(corner.read);
      if (Joint_Work_Model_Mirror.page_results != nullptr)
        model.assign(Joint_Work_Model_Mirror.page_results, Joint_Work_Model_Mirror.page_results + v.entered.size());
      at_splice = v.At_Splice(corner.joint);
      list = corner.list;
    }
    Verified alone("corner_beam_splice", [&](Joint_Rec& j) {
      v.Apply(j);
      Make_Stand_Alone_End_Plate_Splice(j, at_splice);
    }, "153");
    ASSERT_TRUE(alone.read);
    Expect_Same("splice in the corner's beam", "corner_beam_splice " + v.beam, seed,
                model.empty() ? nullptr : model.data(), alone.joint.page_results, v.entered.size(),
                list + "\n---- stand-alone ----\n" + alone.list);
  }
}

// A diagonal frame corner's column splice: the beam half is the beam splice of the beam's
// profile at its angle to the plate, the column half the beam splice of the column's profile
// with the plate seen from the column's angle; both under the forces at the plate.
TEST(Joint_Properties, Each_Half_Of_A_Column_Splice_Is_Its_Stand_Alone_Splice) {
  const Seed_Range seeds = Seeds(3);
  constexpr double Radians = 0.017453292519943295;
  for (unsigned seed = seeds.first; seed < seeds.end; ++seed) {
    Diagonal_Variation v(seed);
    std::vector<Load_Case_Page_Rec> beam_half, column_half;
    Steel_Profile_Rec column{};
    double gamma = 0.0, h_po = 0.0, h_pu = 0.0;
    std::string list;
    {
      Verified corner("tension_plate", [&](Joint_Rec& j) { v.Apply(j); }, "154");
      ASSERT_TRUE(corner.read);
      const std::size_t n = v.forces.size();
      if (Joint_Work_Model.page_results != nullptr)
        beam_half.assign(Joint_Work_Model.page_results, Joint_Work_Model.page_results + n);
      if (Joint_Work_Model_Mirror.page_results != nullptr)
        column_half.assign(Joint_Work_Model_Mirror.page_results, Joint_Work_Model_Mirror.page_results + n);
      Copy_Steel_Profile(&corner.joint.geometry.column, &column);
      gamma = v.Gamma(corner.joint);
      // The plate's edges as the program took them from the input (its data check's bounds).
      h_po = corner.joint.geometry.sides[0].h_po;
      h_pu = corner.joint.geometry.sides[0].h_pu;
      list = corner.list;
    }
    const std::string joint = "tension_plate diagonal " + v.beam + "/" + v.column + " γ " + std::to_string(gamma);
    const double d_beam = v.t_p / std::tan(gamma * Radians);
    const double d_column = v.t_p * std::tan(gamma * Radians);
    bool refused = false;
    {
      Verified alone("tension_plate", [&](Joint_Rec& j) {
        v.Apply(j);
        Make_Stand_Alone_Splice_Half(j, j.geometry.sides[0].beam.profile, gamma - 90.0, h_po + d_beam, h_pu - d_beam,
                                     v.forces);
      }, "153");
      ASSERT_TRUE(alone.read);
      Expect_Same("beam half of the column splice", joint, seed, beam_half.empty() ? nullptr : beam_half.data(),
                  alone.joint.page_results, v.forces.size(), list + "\n---- stand-alone ----\n" + alone.list);
      refused = alone.list.find(Refused) != std::string::npos;
    }
    // A beam half refused for its input (a bolt row at a flange) refuses the corner: it has no
    // column half to compare, and the second model's records are an earlier joint's.
    if (refused) {
      EXPECT_NE(list.find(Refused), std::string::npos)
          << "beam half of the column splice: " << joint << " seed " << seed << ": refused alone, not in the corner";
      continue;
    }
    Verified alone("tension_plate", [&](Joint_Rec& j) {
      v.Apply(j);
      Make_Stand_Alone_Splice_Half(j, column, -gamma, h_po + d_column, h_pu - d_column, v.forces);
    }, "153");
    ASSERT_TRUE(alone.read);
    Expect_Same("column half of the column splice", joint, seed, column_half.empty() ? nullptr : column_half.data(),
                alone.joint.page_results, v.forces.size(), list + "\n---- stand-alone ----\n" + alone.list);
  }
}
