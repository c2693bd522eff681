#include <gtest/gtest.h>

#include <string>

#include "example_joints.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "verified_example.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const std::string Not_By_Component_1 =
    Utf8_To_Cp850("Das Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden (Trägerhöhen unterschiedlich).\n");
const std::string Apart = Utf8_To_Cp850("Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)");
const std::string Elastic = Utf8_To_Cp850("Das Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis)");
const char* const Not_Computed = "Grundkomponente 1 wurde nicht berechnet";
const char* const Verified_Text = "Nachweis erbracht";
const char* const Not_Possible = "Der Nachweis konnte nicht erbracht werden";

// examples/two_sided (HE 300 B, h_c = 300 mm) with one beam an IPE 400: the depths differ by
// 400 − 360 = 40 mm > 0.1·h_c = 30 mm, so component 1 (EN 1993-1-8 6.2.6.1, whose V_wp,Ed of
// 5.3(3) takes one lever arm for both beams) cannot verify the column web panel and leaves it
// to the shear panel check. With that check off nothing verifies the panel: each side says so
// in the list (not "not computed"), and the joint is not "verified", whatever the checks made
// give; the end page names the panel. With the check on, the side says where it is verified;
// the unstiffened column gives that check no edge members, so the joint is not verified either.
// Both depth orders alike.
TEST(Web_Panel_Depths, Unequal_Beams_Leave_The_Panel_To_The_Shear_Panel_Check) {
  for (int left_deeper = 0; left_deeper < 2; ++left_deeper) {
    for (int elastic = 0; elastic < 2; ++elastic) {
      Verified v("two_sided", [&](Joint_Rec& j) {
        Set_Library_Profile(&j.geometry.sides[left_deeper ? 1 : 0].beam.profile, Profile_Class_I, "IPE400");
        j.web_panel_check = 1;
        j.elastic_shear_panel_check = elastic;
      });
      ASSERT_TRUE(v.read);
      const std::string what = std::string(left_deeper ? "left" : "right") + (elastic ? " deeper, elastic" : " deeper");
      const std::string end = End_Page(v.list);
      ASSERT_FALSE(end.empty()) << what;
      EXPECT_TRUE(Has(v.list, Not_By_Component_1)) << what;
      EXPECT_FALSE(Has(v.list, Not_Computed)) << what;
      EXPECT_FALSE(Has(end, Verified_Text)) << what << "\n" << end;
      EXPECT_EQ(v.joint.not_all_verified, 1) << what;
      if (elastic) {
        EXPECT_TRUE(Has(v.list, Elastic)) << what;
        EXPECT_FALSE(Has(v.list, Apart)) << what;
        EXPECT_TRUE(Has(v.list, Utf8_To_Cp850("keine Steifen zur Begrenzung des Schubfelds vorhanden"))) << what;
      } else {
        EXPECT_FALSE(Has(v.list, Elastic)) << what;
        EXPECT_TRUE(Has(end, Not_Possible)) << what << "\n" << end;
        const size_t left_out = end.find("Vom Nachweis nicht erfasst:");
        ASSERT_NE(left_out, std::string::npos) << what << "\n" << end;
        EXPECT_NE(end.find(Apart + " !", left_out), std::string::npos) << what << "\n" << end;
      }
    }
  }
}

// The same joint with the component derivations in the list: the side's lines stand once,
// under the component, as often as without them.
TEST(Web_Panel_Depths, The_Lines_Stand_Once_With_The_Derivations) {
  int count[2] = {0, 0};
  for (int derivations = 0; derivations < 2; ++derivations) {
    Verified v("two_sided", [&](Joint_Rec& j) {
      Set_Library_Profile(&j.geometry.sides[1].beam.profile, Profile_Class_I, "IPE400");
      j.web_panel_check = 1;
      j.elastic_shear_panel_check = 0;
      j.print_options.intermediate_results = derivations;
    });
    ASSERT_TRUE(v.read);
    count[derivations] = Count(v.list, Not_By_Component_1);
    EXPECT_EQ(Count(v.list, Apart + Get_Colour_Reset_Tag()), count[derivations]) << derivations;
  }
  EXPECT_GT(count[0], 0);
  EXPECT_EQ(count[0], count[1]);
}

// Where component 1 applies it verifies the panel: one-sided with the IPE 400, and two-sided
// with an IPE 330 beside the IPE 360 (30 mm, not more than 0.1·h_c). HE 300 B S235:
// A_vc = A − 2b·t_f + (t_w + 2r)·t_f = 14 908 − 11 400 + 65·19 = 4743 mm² (η·h_w·t_w = 3458 is
// smaller), V_wp,Rd = 0.9·235·4743/(√3·1.0) = 579.1 kN on every side (β of 5.3(8) enters the
// check, not the resistance); nothing is left to another check.
TEST(Web_Panel_Depths, Component_1_Verifies_The_Panel_Where_It_Applies) {
  const struct {
    const char* what;
    int side;
    const char* left;
  } cases[] = {{"one-sided, IPE 400", Joint_Side_Right, "IPE360"}, {"IPE 330 beside IPE 360", Joint_Side_Both, "IPE330"}};
  for (const auto& c : cases) {
    Verified v("two_sided", [&](Joint_Rec& j) {
      if (c.side == Joint_Side_Right) Set_Library_Profile(&j.geometry.sides[0].beam.profile, Profile_Class_I, "IPE400");
      j.geometry.side = c.side;
      Set_Library_Profile(&j.geometry.sides[1].beam.profile, Profile_Class_I, c.left);
      j.web_panel_check = 1;
      j.elastic_shear_panel_check = 0;
    });
    ASSERT_TRUE(v.read) << c.what;
    EXPECT_FALSE(Has(v.list, Not_By_Component_1)) << c.what;
    EXPECT_FALSE(Has(v.list, Apart)) << c.what;
    for (int s = 0; s < (c.side == Joint_Side_Both ? 2 : 1); ++s)
      EXPECT_NEAR(Joint_Work_Model.results->side[s].gk1.V_wp_Rd * 0.001, 579.1, 0.1) << c.what << " side " << s;
    EXPECT_TRUE(Has(End_Page(v.list), Verified_Text)) << c.what;
  }
}

}  // namespace
