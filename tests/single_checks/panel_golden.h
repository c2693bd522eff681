// What the tests of the check panels share: the common start of a panel test and the golden
// item dumps, each compared line by line with its file in tests/single_checks/golden/. With
// JX_REWRITE_GOLDEN set the files are written instead (read the diff before committing: every
// line is a position, text or colour of the panel layout).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "list/picture_colours.h"
#include "pages/element_panels.h"
#include "platform/window_drawing.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_areas.h"
#include "single_checks/single_panel_common.h"

// The annex the other tests of the folder load, fresh colours, fonts, item cells and fastener
// page units, an empty area and no sketch height left from before.
inline void Begin_Panel_Test(int area) {
  setenv("DATA", JX_DATA_DIR, 1);
  Init_UI_Colours();
  Init_RFont();
  Reset_View_Item_Cells();
  Forget_Fastener_Page_Units();
  Clear_Scrollable_View_Area(area);
  Panel_Sketch_Height = 0;
}

inline void Expect_Golden(const std::string& name, const std::vector<std::string>& lines) {
  const std::string path = std::string(JX_SOURCE_DIR) + "/tests/single_checks/golden/" + name + ".txt";
  if (std::getenv("JX_REWRITE_GOLDEN") != nullptr) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << '\n';
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << path;
  std::vector<std::string> expected;
  for (std::string l; std::getline(in, l);) expected.push_back(l);
  EXPECT_EQ(lines.size(), expected.size()) << name;
  for (std::size_t i = 0; i < lines.size() && i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << name << " line " << i + 1;
}
