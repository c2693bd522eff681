// A frame corner with a tension plate verifies a combination with tension on top through the
// plate (the welded connection of the beam and the plate's bolts) and one with tension at the
// bottom on the end plate's bolts: each combination as it is alone, in either order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "elements/fastener_record.h"
#include "foundation/code_page.h"
#include "joint/load_set.h"
#include "joint_properties.h"
#include "verified_example.h"

namespace {

struct Combination {
  double N, M, V;  // at the node, statics signs (kN, kNm)
};
constexpr Combination Hogging{0.0, -60.7, 56.8};
constexpr Combination Sagging{126.4, 60.1, -56.3};

// examples/tension_plate with bolts 8.8 throughout and the rotational stiffness on.
void Bolts_88_With_Combinations(Joint_Rec& j, const std::vector<Combination>& combinations) {
  j.bolts.strength_class = Bolt_Class_8_8;
  j.geometry.tension_plate_bolts.strength_class = Bolt_Class_8_8;
  for (Joint_Side_Rec& s : j.geometry.sides) s.bolts.strength_class = Bolt_Class_8_8;
  j.rotational_stiffness = 1;
  Free_Load_Set(&j.load_set);
  Alloc_Load_Set(&j.load_set, static_cast<int>(combinations.size()), Load_Mode_Node);
  for (std::size_t k = 0; k < combinations.size(); ++k) {
    Load_Case_Rec& c = j.load_set.node_cases[k];
    c.b[0] = combinations[k].N * 1e3;
    c.b[1] = combinations[k].M * 1e6;
    c.b[2] = combinations[k].V * 1e3;
  }
}

struct Corner_Run {
  std::vector<Load_Case_Page_Rec> cases;
  double max_u = 0.0;
  int not_all_verified = 0;
  std::string list;
};

Corner_Run Verify_Corner(const std::vector<Combination>& combinations) {
  Verified v("tension_plate", [&](Joint_Rec& j) { Bolts_88_With_Combinations(j, combinations); }, "154");
  Corner_Run out;
  if (!v.read || v.joint.page_results == nullptr) return out;
  for (std::size_t k = 0; k < combinations.size(); ++k) out.cases.push_back(v.joint.page_results[k]);
  out.max_u = v.joint.max_utilisation;
  out.not_all_verified = v.joint.not_all_verified;
  out.list = v.list;
  if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(v.list.data(), 1, v.list.size(), stdout);
  return out;
}

// "" when the two records hold the same values; else the first that differs.
std::string Difference(const Load_Case_Page_Rec& a, const Load_Case_Page_Rec& b) {
  if (!joint_properties::Same(a.utilisation, b.utilisation)) return "U";
  for (const joint_properties::Page_Field& f : joint_properties::Page_Fields())
    if (!joint_properties::Same(a.side[0].*f.field, b.side[0].*f.field)) return f.name;
  return "";
}

// The list of combination k (1-based) in a list of several.
std::string Combination_Block(const std::string& list, int k) {
  const std::string heading = std::string("╬tLk "_cp) + std::to_string(k);
  const std::size_t at = list.find(heading);
  if (at == std::string::npos) return "";
  return list.substr(at, list.find("╬tLk "_cp, at + heading.size()) - at);
}

}  // namespace

// By hand (IPE 300 beam, S235, z_b = 300 − 10.7 = 289.3 mm, z_bu = z_b/2 = 144.65 mm; the
// column face e_1 = h_c/2 = 150 mm from the node; end plate t_p = 20 mm; tension plate 150 × 15,
// d_0 = 22 mm):
// - hogging (M −60.7 kNm, V 56.8 kN at the node): the upper flange in tension through the plate.
//   M_d = 60.7 − 56.8·0.150 = 52.18 kNm, N_b,t = M_d/z_b = 180.37 kN. Net section (EN 1993-1-1
//   6.2.3): N_u,Rd = 0.9·(150 − 2·22)·15·360/1.25 = 412.13 kN < N_pl,Rd = 150·15·235 = 528.75 kN:
//   U_z = 180.37/412.13 = 0.438 (the plate's bolts, 8.8 M20 with the thread in the shear plane:
//   shear 60.12/(2·0.6·800·245/1.25 = 188.16) = 0.320; bearing on the 10.7 mm flange 0.258).
// - sagging (N 126.4 kN in tension, M 60.1 kNm, V −56.3 kN): the lower flange in tension, carried
//   by the end plate's bolts alone, on the end plate's cut: M_d = 60.1 − 56.3·0.150 = 51.655 kNm,
//   M'_d = M_d − V_d·t_p = 51.655 − 56.3·0.020 = 50.53 kNm, N_b,t = N·z_bu/z_b + M'_d/z_b =
//   63.20 + 174.66 = 237.86 kN; N = 126.4 kN > 5 % N_pl,Rd = 0.05·5381·235 = 63.2 kN: the
//   M-N-V interaction, whose utilisation above 1 fails the joint. The welded road through the
//   plate would read N_b,t = 63.20 + 51.655/0.2893 = 241.75 kN with components 1, 2, 3, 7 only.
TEST(Tension_Plate_Combinations, Each_Combination_Is_Verified_As_It_Is_Alone) {
  const Corner_Run hogging = Verify_Corner({Hogging});
  const Corner_Run sagging = Verify_Corner({Sagging});
  const Corner_Run both = Verify_Corner({Hogging, Sagging});
  const Corner_Run turned = Verify_Corner({Sagging, Hogging});
  ASSERT_EQ(hogging.cases.size(), 1u);
  ASSERT_EQ(sagging.cases.size(), 1u);
  ASSERT_EQ(both.cases.size(), 2u);
  ASSERT_EQ(turned.cases.size(), 2u);
  EXPECT_NEAR(hogging.cases[0].side[0].u_z, 180.37 / 412.13, 0.0005);
  EXPECT_GT(sagging.max_u, 1.0);
  EXPECT_EQ(Difference(both.cases[0], hogging.cases[0]), "");
  EXPECT_EQ(Difference(both.cases[1], sagging.cases[0]), "");
  EXPECT_EQ(Difference(turned.cases[0], sagging.cases[0]), "");
  EXPECT_EQ(Difference(turned.cases[1], hogging.cases[0]), "");
  // The sagging combination's bending utilisation is the M-N-V interaction's, the hogging one's not.
  EXPECT_EQ(both.cases[1].side[0].mnv_interaction, 1);
  EXPECT_EQ(both.cases[0].side[0].mnv_interaction, 0);
  // The position fails by its sagging combination whatever the order.
  for (const Corner_Run* r : {&both, &turned}) {
    EXPECT_NEAR(r->max_u, sagging.max_u, 1e-9);
    EXPECT_EQ(r->list.find("Nachweis erbracht"_cp), std::string::npos);
  }
  // The sagging combination after the hogging one: the end plate's components and cut.
  const std::string second = Combination_Block(both.list, 2);
  EXPECT_NE(second.find("╬HStirnblechanschluss:╬r  ╬tGrundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12"_cp),
            std::string::npos);
  EXPECT_NE(second.find("M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r╬/.╬rt╬\\p╬r = 50.53 kNm"_cp), std::string::npos);
  EXPECT_NE(second.find("M'╬\\d╬r/z╬\\b╬r = 237.86 kN"_cp), std::string::npos);
  EXPECT_EQ(second.find("Geschweißter Trägeranschluss"_cp), std::string::npos);
}
