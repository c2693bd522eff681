// The component method on the bundled example position (the default end-plate joint), run
// by the verification driver with intermediate results at the detailed level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "component_fixtures.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "verification/joint_verification.h"

namespace {

using element_test::List_Capture;

std::string Verify_Example(int results_level, int stiffness = 0) {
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
  if (stiffness) joint.rotational_stiffness = 1;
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
    // Every chosen component is built and gives a result.
    EXPECT_EQ(text.find("Grundkomponente " + std::to_string(n) + " wurde nicht berechnet"), std::string::npos) << n;
  }
  EXPECT_EQ(text.find("Gk 6: "), std::string::npos);
  EXPECT_EQ(text.find("Gk 15: "), std::string::npos);
}

// With the rotational stiffness switched on the list carries the coefficients, S_j,ini, S_j
// and the rotation. k2 = 0.7·b_eff,c,wc·t_wc/d_c = 0.7·243.66·8/196 = 6.96 mm by hand
// (examples/position/HAND_CALCULATION.md, where the program's S_j,ini is traced).
TEST(Example_Position, Rotational_Stiffness_Of_The_End_Plate_Joint) {
  const std::string text = Verify_Example(2, 1);
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("k╬\\2╬r = 0.7"_cp), std::string::npos) << text;
  EXPECT_NE(text.find(" = 6.96 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("wirksamer Steifigkeitskoeffizient für Schraubenreihe 3:"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Anfangsrotationssteifigkeit: S╬\\j,ini╬r = "_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Rotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r/"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Verdrehung: "), std::string::npos) << text;
}

}  // namespace
