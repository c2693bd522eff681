// The error sheet, its table colours and the page background picture.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/temp_folder.h"
#include "fixtures/transcript_capture.h"
#include "foundation/program_globals.h"
#include "list/list_support.h"
#include "platform/list_library.h"
#include "platform/screen_image.h"
#include "platform/window_drawing.h"

namespace {

// The packed RGB value of the screen pixel.
int Pixel(int x, int y) {
  cairo_surface_t* s = Screen_Surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::uint32_t argb;
  std::memcpy(&argb, data + y * stride + 4 * x, 4);
  return static_cast<int>(argb & 0xFFFFFF);
}

}  // namespace

TEST(ListSupportScreen, ErrorListIsShownAsATableWithTheTableColours) {
  Transcript_Capture transcript;
  FILE* f = std::tmpfile();
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
  Print_Error_List_Line(f, 3, "Schraubenabstand zu klein");
  Show_Error_List(f);
  Show_Error_List(nullptr);  // nothing without a file
  char line[64] = {};
  std::fseek(f, -13, SEEK_END);
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "#END_OF_TEXT\n");
  std::fclose(f);
  const std::string text = transcript.Text();
  EXPECT_NE(text.find("Fehlermeldungen"), std::string::npos) << text;
  EXPECT_NE(text.find("Schraubenabstand zu klein"), std::string::npos) << text;
  OLI_Table_Colours_Rec colours{};
  if (getOLITableColours(&colours)) {
    EXPECT_EQ(colours.colours[0], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(colours.colours[1], Nearest_Color_Index(240, 240, 240));
    EXPECT_EQ(colours.colours[4], BUTTON_CI);
  }
}

TEST(ListSupportScreen, PagePictureWithoutItsBitmapDrawsTheBackgroundAndTheFrame) {
  Temp_Folder data;
  std::snprintf(Data_Dir, sizeof Data_Dir, "%s", data.Path().c_str());
  Draw_Page_Picture("SEITE1", 0, 0);
  EXPECT_EQ(Pixel(100, 100), 0xEBF5E1);  // RGB 235, 245, 225
  EXPECT_EQ(Pixel(640, 40), 0xAAAAAA);   // the frame of the drawing file's place
  Data_Dir[0] = '\0';
}
