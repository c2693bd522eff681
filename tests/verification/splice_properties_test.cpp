// Seeded properties of the splice in a welded frame corner's beam, verified as a model of its
// own: it equals the beam splice a user would enter for it by hand (splice_models.h), under the
// forces moved to its plate. A seed varies the profiles, the plate, the bolts, the welds, the splice's place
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
  ASSERT_NE(model, nullptr) << property << ": " << joint << " seed " << seed << ": no results";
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

}  // namespace

// A welded frame corner's bolted end-plate splice in the beam (with "Zusatznachweise" on): the
// splice's U_m, U_v, U, M_j,Rd and V_j,Rd are those of the beam splice with the same plate,
// bolts, welds and profile under the corner's forces moved to the splice.
TEST(Joint_Properties, A_Corners_Splice_In_The_Beam_Is_The_Stand_Alone_Splice) {
  const Seed_Range seeds = Seeds(6);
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
