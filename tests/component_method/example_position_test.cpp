// The component method on the bundled example position (the default end-plate joint), run
// by the verification driver with intermediate results at the detailed level.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "component_fixtures.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "verification/joint_verification.h"

namespace {

using element_test::List_Capture;

std::string Verify_Example(int results_level) {
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/position/P1_01.INP";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "";
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  const int read = Read_Joint_File(f, &joint);
  std::fclose(f);
  if (read != 0) return "";
  joint.print_options.intermediate_results = 1;
  joint.print_options.sketches = 0;
  joint.print_options.results_level = results_level;
  List_Capture list;
  Run_Joint_Verification(&joint, list);
  Free_Joint_Record(&joint);
  End_List_Paragraph(list);
  return list.Text();
}

TEST(Example_Position, Chosen_Components_Of_The_End_Plate_Joint) {
  const std::string text = Verify_Example(2);
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("Grundkomponenten"), std::string::npos) << text;
  EXPECT_NE(text.find("Stirnblechanschluss:"), std::string::npos) << text;
  // Default joint: components 1–8, 10–12, 19 and 20 selectable, complete calculation with the
  // column web panel and the shear: the end plate lists 1, 2, 3, 4, 5, 7, 8, 10, 11, 12.
  EXPECT_NE(text.find("Grundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"), std::string::npos) << text;
  for (int n : {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}) {
    const std::string heading = "Gk " + std::to_string(n) + ": ";
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
    // The end plate (5) and the beam web (8) are not built yet; the others give results.
    const bool built = n != 5 && n != 8;
    EXPECT_EQ(text.find("Grundkomponente " + std::to_string(n) + " wurde nicht berechnet") == std::string::npos, built) << n;
  }
  EXPECT_EQ(text.find("Gk 6: "), std::string::npos);
  EXPECT_EQ(text.find("Gk 15: "), std::string::npos);
}

// The number printed after the first occurrence of key at or after from; -1 when missing.
double Value_After(const std::string& text, size_t from, const std::string& key) {
  const size_t at = text.find(key, from);
  if (from == std::string::npos || at == std::string::npos) return -1.0;
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// Hand calculation of the example joint to EN 1993-1-8 (examples/position/HAND_CALCULATION.md):
// HE 280 A column and beam S235, end plate 20 mm, 3 rows of 2 M20 10.9. Column flange with
// Table 6.2 method 2: row 1 207.1 kN, group 1-2 283.9 kN so row 2 76.8 kN; row 3 cut by the
// column web in compression F_c,wc,Rd = 306.5 kN (s_p from the weld toe) to 22.6 kN;
// M_j,Rd = 207.1·0.3035 + 76.8·0.2135 + 22.6·0.0435 = 80.2 kNm; V_wp,Rd = 0.9·235·3174/√3 =
// 387.6 kN; web welds 2·4·196·360/(√3·0.8·1.25) = 325.9 kN. Both combinations exceed M_j,Rd
// (108.52 and 81.90 kNm), so the verdict is "not satisfied".
TEST(Example_Position, Joint_Resistance_Agrees_With_The_Hand_Calculation) {
  const std::string text = Verify_Example(1);
  ASSERT_FALSE(text.empty());
  const std::string r = "\xCEr = ";
  const size_t bending = text.find("Tragf\x84higkeit je Schraubenreihe\xCEr (Biegung)");
  ASSERT_NE(bending, std::string::npos) << text;
  // Tolerance 0.15 kN / 0.15 kNm: the list prints one decimal.
  EXPECT_NEAR(Value_After(text, bending, "Reihe 1: \xCEtF\xCE\\tr,Rd" + r), 207.1, 0.15);
  EXPECT_NEAR(Value_After(text, bending, "Reihe 2: \xCEtF\xCE\\tr,Rd" + r), 76.8, 0.15);
  EXPECT_NEAR(Value_After(text, bending, "Reihe 3: \xCEtF\xCE\\tr,Rd" + r), 22.6, 0.15);
  const size_t total = text.find("\xCEHGesamt");
  ASSERT_NE(total, std::string::npos) << text;
  EXPECT_NEAR(Value_After(text, total, "M\xCE\\j,Rd" + r), 80.2, 0.15);
  EXPECT_NEAR(Value_After(text, total, "V\xCE\\wp,Rd" + r), 387.6, 0.15);
  EXPECT_NEAR(Value_After(text, total, "V\xCE\\ep,Rd" + r), 325.9, 0.15);
  EXPECT_NE(text.find("Der Nachweis konnte nicht erbracht werden"), std::string::npos) << text;
}

}  // namespace
