// A two-sided beam-to-column joint of unequal beams with stiffeners at every beam flange, as
// the engineer reads its list: an HE 340 B column, an IPE 500 on the right and an IPE 360 on
// the left on extended end plates, transverse stiffeners 12 mm at all four flanges, the welds,
// the stiffeners and the column web as an elastic shear panel verified. Rendered to PDF, no
// line of the joint's drawing or of any other picture crosses a word: the weld flags crowded
// about the flanges and the stiffeners find free places.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "example_joints.h"
#include "fixtures/reference_deck.h"
#include "fixtures/rendered_list.h"
#include "fixtures/temp_folder.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "list_view/pdf_line_crossings.h"

namespace {

using namespace reference_deck;

// The joint: the two-sided example with the right beam deeper than the left one, both on the
// heavier column, and a pair of stiffeners at each of the four beam flanges.
int Build(Joint_Rec* joint) {
  if (Build_Example_Joint("two_sided", joint, 0, 0) != 0) return 1;
  Joint_Geometry_Rec& g = joint->geometry;
  if (Set_Library_Profile(&g.column, Profile_Class_H, "HE340B") != 0) return 1;
  End_Plate_Side(&g.sides[0], "IPE500", 20.0, 220.0, 80.0, 20.0, 40.0, 40.0, 90.0, 6.0, 5.0);
  g.column_stiffeners = 1;
  g.stiffeners_at_all_flanges = 1;
  g.column_stiffener.t = 12.0;
  g.a_st_f_c = 6.0;
  g.a_st_w_c = 5.0;
  for (Joint_Side_Rec& s : g.sides) s.welds[0].a = s.welds[2].a = 6.0;
  joint->stiffener_check = 1;
  joint->elastic_shear_panel_check = 1;
  joint->print_options.results_level = 2;
  Update_Steel_Grade_Thickness(joint);
  Check_Joint_Data(&joint->geometry, 0, nullptr, 0, 0);
  return 0;
}

TEST(TwoSidedStiffenedList, NoLineCrossesAWordOfTheRenderedList) {
  if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftocairo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  ASSERT_FALSE(folder.Path().empty());
  // The joint as the program of the frame variants builds and saves it.
  ASSERT_EQ(rendered_list::Write_Built_Joint(folder, "153", Build), 0);
  folder.Write("P1_01.TXT", "JX-EC3 Position\n1\nZweiseitiger Anschluss mit Steifen, Achse D\n");
  ASSERT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", "", 180), 1) << folder.Read("err");
  const std::string pdf = rendered_list::Render_List(folder);
  ASSERT_FALSE(pdf.empty()) << "the list was not rendered";
  // The drawing is there: the column's name and both beams'.
  std::string names;
  for (const Placed_Word& w : Pdf_Words(pdf)) names += w.text + " ";
  for (const char* name : {"HE340B", "IPE500", "IPE360"}) EXPECT_NE(names.find(name), std::string::npos) << name;
  EXPECT_EQ(pdf_line_crossings::Words_Crossed_By_Lines(pdf), "");
}

}  // namespace
