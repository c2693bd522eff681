// A frame corner of the frame-corner program (application 154) as the engineer reads its list:
// an HE 300 B column and an IPE 450 beam with a welded haunch on an end plate with three rows of
// 2 M27 10.9 at e_2 60, verified with the design forces and their sketches for two combinations
// given at the node (the sign of the frame analysis), its list rendered to PDF: the rows of force
// sketches stand clear of the sign convention's text below them, and no line crosses a word.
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
#include "joint/joint_defaults.h"
#include "joint/project_file.h"
#include "list_view/pdf_line_crossings.h"

namespace {

using namespace reference_deck;

TEST(FrameCornerList, ForceSketchesStandClearOfTheTextBelowThem) {
  if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdftocairo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  ASSERT_FALSE(folder.Path().empty());
  // The joint as the program of the frame variants builds and saves it.
  const auto build = [](Joint_Rec* j) { return Build_Example_Joint("haunch_corner", j, 0, 0); };
  ASSERT_EQ(rendered_list::Write_Built_Joint(folder, "154", build), 0);
  folder.Write("P1_01.TXT", "JX-EC3 Position\n1\nRahmenecke mit Voute, Achse C\n");
  ASSERT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", "JX_APPLICATION_NUMBER=154", 120), 1) << folder.Read("err");
  const std::string pdf = rendered_list::Render_List(folder);
  ASSERT_FALSE(pdf.empty()) << "the list was not rendered";
  // Both combinations print the sign convention under their row of sketches.
  int conventions = 0;
  for (const Placed_Word& w : Pdf_Words(pdf)) conventions += w.text == "Vorzeichendefinition" ? 1 : 0;
  EXPECT_EQ(conventions, 2);
  EXPECT_EQ(pdf_line_crossings::Words_Crossed_By_Lines(pdf), "");
}

}  // namespace
