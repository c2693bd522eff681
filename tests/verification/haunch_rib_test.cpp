// A rib at the kink of a haunch entered as the beam page offers it: thickness only, width and
// length 0 ("b = 0: Flanschrand - Steg", "l = 0: Flansch - Flansch").
#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "verified_example.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// examples/haunch (IPE 300 S235 with a haunch 15° below it, German annex, γM1 = 1.10) with a
// 10 mm rib at the kink. Component 20's haunch–beam part takes the rib from the flange edge to
// the web: b = (150 − 7.1)/2 = 71.45, c/t = 7.15 ≤ 9ε (class 1). The cross of the rib pair and
// the web: A = (2·71.45 + 7.1)·10 = 1500 mm², I = 10·150³/12 = 281.25 cm⁴, i = 43.30 mm over
// the clear web 300 − 2·10.7 = 278.6: λ̄ = 278.6/(43.30·93.9) = 0.069 < 0.2, χ = 1:
// F_c,w,Rd = 1500·235/1.10 = 320.45 kN, in the plane of the connection × cot 15° = 3.7321:
// 1195.95 kN (above the haunch–column part, which stays F_c,v,Rd).
TEST(HaunchRib, A_Rib_Without_Width_Reaches_From_The_Flange_Edge_To_The_Web) {
  Verified v("haunch", [](Joint_Rec& j) {
    j.print_options.results_level = 2;
    Beam_Member_Rec& m = j.geometry.sides[0].beam;
    m.beam_stiffeners = 1;
    m.beam_stiffener.t = 10.0;
    m.beam_stiffener.b = m.beam_stiffener.l = 0.0;
    m.a_st_f_b = 5.0;
    m.a_st_w_b = 4.0;
  });
  ASSERT_TRUE(v.read);
  ASSERT_NE(v.joint.page_results, nullptr);
  EXPECT_FALSE(Has(v.list, "Blechbreite b = 0.0 mm")) << v.list;
  EXPECT_TRUE(Has(v.list, "c/t = 7.15 (einseitig gestützt)"_cp)) << v.list;
  EXPECT_TRUE(Has(v.list, "Maximale Tragfähigkeit F╬\\c,w,Rd╬r = 320.5 kN"_cp)) << v.list;
  EXPECT_TRUE(Has(v.list, "F╬\\c,w,Rd╬r╬/.╬rcot ║╬\\v╬r = 1195.95 kN"_cp)) << v.list;
  EXPECT_TRUE(Has(v.list, "Nachweis erbracht")) << v.list;
}

}  // namespace
