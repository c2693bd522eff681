#include "include_layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"

namespace {

using layers::Check_Include_Layers;
using layers::Include_Exception_Rec;

// Includes that go up the layer table because a lower part must call a higher one and no
// outcome or registered function can stand in, each with its reason: none.
const std::vector<Include_Exception_Rec> Include_Exceptions = {};

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

TEST(IncludeLayers, EveryIncludeOfTheTreeKeepsTheLayers) {
  EXPECT_TRUE(Include_Exceptions.empty()) << "the house plan allows no upward include";
  const std::vector<std::string> problems = Check_Include_Layers(JX_SOURCE_DIR, Include_Exceptions);
  EXPECT_TRUE(problems.empty()) << "includes against the layer table of ARCHITECTURE.md:\n" << Joined(problems);
}

TEST(IncludeLayers, TableOrder) {
  struct Case {
    const char* path;
    int level, order;
  };
  const Case cases[] = {
      {"platform/prop_sheets.h", 0, 0},  {"foundation/code_page.h", 0, 0}, {"foundation/memory.h", 1, 0},
      {"sheetkit/view_items.h", 2, 2},   {"annex/nad_params.h", 3, 0},     {"annex/sheets/nad_selection.h", 5, 0},
      {"profile_data/profile_table.h", 3, 1}, {"elements/weld_geometry.h", 3, 4}, {"joint/joint_record.h", 3, 7},
      {"general_section/xmasque_section.h", 3, 2}, {"section_model/dwqb_model.h", 3, 3},
      {"environment/text_width.h", 2, 0}, {"list/list_stream.h", 2, 1}, {"environment/exchange/x.h", 5, 0}, {"app/main.cpp", 6, 0},
      {"results/result_records.h", 4, 0}, {"sketches/screen_primitives.h", 4, 2},
      {"component_method/joint_nmv.h", 4, 6}, {"verification/side_verifications.h", 4, 8},
      {"nowhere/x.h", -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layers::Layer_Of(c.path).level, c.level) << c.path;
    EXPECT_EQ(layers::Layer_Of(c.path).order, c.order) << c.path;
  }
}

// A small tree with one include of each kind, planted in a temporary folder.
class PlantedTree : public ::testing::Test {
 protected:
  void Put(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(tree_.File(name)).parent_path());
    tree_.Write(name, text);
  }
  void SetUp() override {
    Put("src/platform/window.h", "#pragma once\n");
    Put("src/foundation/code_page.h", "#pragma once\n");
    Put("src/foundation/memory.h", "#pragma once\n#include \"platform/window.h\"\n");
    Put("src/list/list_stream.h", "#include \"foundation/memory.h\"\n#include \"foundation/code_page.h\"\n");
    Put("src/annex/nad_params.h", "#include \"list/list_stream.h\"\n");
    Put("src/elements/plate_record.h", "#include \"annex/nad_params.h\"\n");
    Put("src/joint/splice_plate_set.h", "#include \"elements/plate_record.h\"\n");
    Put("src/joint/joint_record.h", "#include \"joint/splice_plate_set.h\"\n#include \"elements/plate_record.h\"\n");
    Put("src/shell/entry.cpp", "#include \"joint/joint_record.h\"\n");
    Put("app/main.cpp", "#include \"shell/entry.cpp\"\n");
  }
  std::vector<std::string> Check(const std::vector<Include_Exception_Rec>& exceptions = {}) {
    return Check_Include_Layers(tree_.Path(), exceptions);
  }
  Temp_Folder tree_;
};

TEST_F(PlantedTree, DownwardIncludesPass) {
  EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(PlantedTree, UpwardIncludesAreNamedWithTheirLine) {
  // The foundation reaching into the list, the annex into the elements (the order inside
  // L3), the list into the shell, the environment's services into the list and the list into
  // the sheet kit (the order inside L2).
  Put("src/foundation/memory.h", "#pragma once\n#include \"platform/window.h\"\n#include \"list/list_stream.h\"\n");
  Put("src/annex/nad_params.h", "#include \"list/list_stream.h\"\n#include \"elements/plate_record.h\"\n");
  Put("src/list/list_file.cpp", "// the head\n#include \"shell/entry.cpp\"\n");
  Put("src/sheetkit/view_items.h", "#pragma once\n");
  Put("src/environment/wrapped_text.cpp", "#include \"list/list_stream.h\"\n");
  Put("src/list/print_options.cpp", "#include \"sheetkit/view_items.h\"\n");
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "src/annex/nad_params.h:2 includes \"elements/plate_record.h\": goes up from L3.0 to L3.4",
                         "src/environment/wrapped_text.cpp:1 includes \"list/list_stream.h\": goes up from L2.0 to L2.1",
                         "src/foundation/memory.h:3 includes \"list/list_stream.h\": goes up from L1 to L2.1",
                         "src/list/list_file.cpp:2 includes \"shell/entry.cpp\": goes up from L2.1 to L6",
                         "src/list/print_options.cpp:1 includes \"sheetkit/view_items.h\": goes up from L2.1 to L2.2",
                     }));
}

TEST_F(PlantedTree, TheJointIncludesNothingAbove) {
  // A higher header that itself includes nothing above L3 is no exception either: not for the
  // joint's record, not for a joint source, not for the elements.
  Put("src/verification/result.h", "#pragma once\n");
  Put("src/splice/splice_check.h", "#include \"elements/plate_record.h\"\n");
  Put("src/joint/joint_record.h", "#include \"joint/splice_plate_set.h\"\n#include \"splice/splice_check.h\"\n");
  Put("src/joint/load_table.cpp", "#include \"verification/result.h\"\n");
  Put("src/elements/bolts.h", "#include \"splice/splice_check.h\"\n");
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "src/elements/bolts.h:1 includes \"splice/splice_check.h\": goes up from L3.4 to L4.7",
                         "src/joint/joint_record.h:2 includes \"splice/splice_check.h\": goes up from L3.7 to L4.7",
                         "src/joint/load_table.cpp:1 includes \"verification/result.h\": goes up from L3.7 to L4.8",
                     }));
}

TEST_F(PlantedTree, TheResultFloorOrdersItsFolders) {
  // The verification may call the splice, not the splice the verification; the component
  // sketches live with the components, not the components' types with the sketches.
  Put("src/verification/result.h", "#pragma once\n");
  Put("src/results/result_records.h", "#include \"joint/joint_record.h\"\n");
  Put("src/splice/splice_check.h", "#include \"results/result_records.h\"\n#include \"verification/result.h\"\n");
  Put("src/verification/driver.cpp", "#include \"splice/splice_check.h\"\n");
  Put("src/components/component_table.h", "#pragma once\n");
  Put("src/sketches/screen_primitives.h", "#include \"components/component_table.h\"\n");
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "src/sketches/screen_primitives.h:1 includes \"components/component_table.h\": goes up from L4.2 to L4.4",
                         "src/splice/splice_check.h:2 includes \"verification/result.h\": goes up from L4.7 to L4.8",
                     }));
}

TEST_F(PlantedTree, UnplacedFoldersAndMissingHeadersAreReported) {
  Put("src/gadgets/gadget.h", "#pragma once\n");
  Put("src/list/list_file.cpp", "#include \"list/nowhere.h\"\n");
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "src/gadgets/gadget.h: its folder has no place in the layer table",
                         "src/list/list_file.cpp:1 includes \"list/nowhere.h\": no such file below src/",
                     }));
}

TEST_F(PlantedTree, AnExceptionAcceptsItsIncludeAndMustStayTrue) {
  Put("src/list/list_file.cpp", "#include \"shell/entry.cpp\"\n");
  const std::vector<Include_Exception_Rec> exceptions = {
      {"src/list/list_file.cpp", "shell/entry.cpp", "planted"},
      {"src/list/gone.cpp", "shell/entry.cpp", "no longer there"},
  };
  EXPECT_EQ(Check(exceptions), (std::vector<std::string>{
                                   "src/list/gone.cpp includes \"shell/entry.cpp\": listed as an exception, no longer there",
                               }));
}

}  // namespace
