// The generated annex data of the build's data folder beyond the annex files themselves.
#include <gtest/gtest.h>

#include <string>

#include "annex/nad_params.h"
#include "platform/bitmap_files.h"

namespace {

TEST(AnnexData, FlagPictureHoldsOneFlagPerKind) {
  Bitmap_Picture picture;
  ASSERT_TRUE(Read_Bmp_File(std::string(JX_DATA_DIR) + "/NAD/EuroFlags.bmp", picture));
  EXPECT_EQ(picture.width, 26);
  // Kind k in the rows 19 k … 19 k + 18; kinds up to 19 (the recommended values).
  EXPECT_EQ(picture.height, 19 * 20);
  auto pixel = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y) * picture.width + x]; };
  const int germany = 19 * NAD_Kind_Germany;
  EXPECT_EQ(pixel(0, germany), 0x000000u);
  EXPECT_EQ(pixel(25, germany + 9), 0xDD0000u);
  EXPECT_EQ(pixel(12, germany + 18), 0xFFCE00u);
}

}  // namespace
