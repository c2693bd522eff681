// The list of a batch run with many load combinations, byte for byte: the two-sided example
// written with 100 combinations (jxec3-write-example), with and without the M-N-V interaction,
// verified with -refresh. The checksums were taken from the list of the build before the
// batch run was made faster (model reuse, buffers kept for the run, one buffered list
// stream); any change of a single list byte shows here. A deliberate change of the list
// takes new checksums, with the reason in the commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a, 64 bits, over the list's bytes.
uint64_t Fnv1a(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Writes the two-sided example with n combinations into the folder; true when written.
bool Write_Example(const fs::path& folder, int n, bool mnv) {
  const fs::path writer = fs::path(JX_BINARY_DIR) / "bin" / "jxec3-write-example";
  const std::string command = "DATA='" + std::string(JX_DATA_DIR) + "' '" + writer.string() + "' two_sided '" +
                              (folder / "P1_01.INP").string() + "' " + std::to_string(n) + (mnv ? " mnv" : "") +
                              " > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

struct Checksum_Case {
  const char* name;
  bool mnv;
  bool timings;  // JX_TIMINGS set: the benchmark's line on standard error, the list unchanged
  size_t size;
  uint64_t checksum;
};

TEST(BatchListChecksum, HundredCombinationsWriteTheSameListAsBefore) {
  const Checksum_Case cases[] = {
      {"without M-N-V", false, false, 10912735, 0x11d7309bf5d87b65ull},
      {"with M-N-V", true, false, 10111207, 0xc728cfd3eece7cd7ull},
      {"with M-N-V, timings reported", true, true, 10111207, 0xc728cfd3eece7cd7ull},
  };
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / "two_sided";
  for (const Checksum_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Temp_Folder folder;
    ASSERT_FALSE(folder.Path().empty());
    fs::copy_file(example / "P1_01.TXT", fs::path(folder.Path()) / "P1_01.TXT");
    ASSERT_TRUE(Write_Example(folder.Path(), 100, c.mnv));
    ASSERT_EQ(reference_deck::Run_Jxec3(folder.Path(), "P1 5 1 1 -refresh", c.timings ? "JX_TIMINGS=1" : ""), 1)
        << folder.Read("err");
    const std::string list = folder.Read("P1_01.OLI");
    EXPECT_EQ(list.size(), c.size);
    EXPECT_EQ(Fnv1a(list), c.checksum) << std::hex << Fnv1a(list);
    const std::string err = folder.Read("err");
    const std::size_t at = err.find("jxec3 timings: list pass ");
    ASSERT_EQ(at != std::string::npos, c.timings) << err;
    if (!c.timings) continue;
    double seconds = -1.0;
    long bytes = -1;
    ASSERT_EQ(std::sscanf(err.c_str() + at, "jxec3 timings: list pass %lf s, %ld bytes", &seconds, &bytes), 2) << err;
    EXPECT_GT(seconds, 0.0);
    // The pass writes all but the list's opening records.
    EXPECT_GT(bytes, static_cast<long>(c.size * 9 / 10));
    EXPECT_LE(bytes, static_cast<long>(c.size));
  }
}

}  // namespace
