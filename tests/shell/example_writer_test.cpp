// The example writer and the committed inputs agree: jxec3-write-example NAME writes, byte for
// byte, the input file that the example folder holds, so that an example can be written again
// from its description in tools/example_writer. (The published deck's positions are checked
// the same way in published_deck_test.cpp.)
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The writer's run for one example: 0 when it wrote the file.
int Write_Example(const std::string& name, const fs::path& out) {
  const std::string command = "env -u JX_APPLICATION_NUMBER DATA='" + std::string(JX_DATA_DIR) + "' '" +
                              (fs::path(JX_BINARY_DIR) / "bin" / "jxec3-write-example").string() + "' " + name +
                              " '" + out.string() + "' > /dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first line in which the two texts differ, with both lines; empty when they are equal.
std::string First_Difference(const std::string& committed, const std::string& written) {
  if (committed == written) return "";
  size_t line = 1, start = 0;
  for (size_t i = 0; i < committed.size() && i < written.size() && committed[i] == written[i]; ++i)
    if (committed[i] == '\n') ++line, start = i + 1;
  const auto line_of = [&](const std::string& t) { return t.substr(start, t.find('\n', start) - start); };
  return "line " + std::to_string(line) + ":\n- " + line_of(committed) + "\n+ " + line_of(written) + "\n";
}

TEST(ExampleWriter, WritesTheCommittedInputOfEveryExampleItKnows) {
  const struct {
    const char* name;   // the writer's name of the joint
    const char* input;  // the committed input, below examples/
  } examples[] = {
      {"two_sided", "two_sided/P1_01.INP"},
      {"beam_splice", "beam_splice/P1_01.INP"},
      {"separation_layer", "separation_layer/P1_01.INP"},
      {"welded_splice", "welded_splice/P1_01.INP"},
      {"splice_plates", "splice_plates/P1_01.INP"},
      {"flange_cleat", "flange_cleat/P1_01.INP"},
      {"haunch", "haunch/P1_01.INP"},
      {"sketches", "sketches/P1_01.INP"},
      {"stiffened", "stiffened/P1_01.INP"},
      {"stiffened_corner", "stiffened/P2_01.INP"},
      {"tension_plate", "tension_plate/P1_01.INP"},
      {"corner_beam_splice", "corner_beam_splice/P1_01.INP"},
  };
  for (const auto& e : examples) {
    SCOPED_TRACE(e.name);
    Temp_Folder folder;
    const fs::path written = fs::path(folder.Path()) / "P1_01.INP";
    ASSERT_EQ(Write_Example(e.name, written), 0);
    const std::string committed = File_Text(fs::path(JX_SOURCE_DIR) / "examples" / e.input);
    ASSERT_FALSE(committed.empty()) << e.input;
    const std::string difference = First_Difference(committed, File_Text(written));
    EXPECT_TRUE(difference.empty()) << "jxec3-write-example " << e.name << " does not write examples/" << e.input
                                    << ", " << difference;
  }
}

}  // namespace
