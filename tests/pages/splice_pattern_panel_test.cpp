// The splice-plate patterns on the right connection page of examples/splice_plates (application
// 165), drawn in this process as the edit loop draws it: each pattern's two choices of what lies
// in the shear plane show their labels whole, the thread's "Gewinde ........" not cut short
// before the shank's choice beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/example_sheet.h"
#include "fixtures/temp_folder.h"
#include "foundation/program_globals.h"
#include "platform/window_drawing.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"

namespace {

TEST(Splice_Pattern_Panel, ShearPlaneChoicesShowTheirLabelsWhole) {
  Temp_Folder temp;
  ASSERT_FALSE(temp.Path().empty());
  example_sheet::Prepare(temp.Path(), "splice_plates");
  setenv("JX_APPLICATION_NUMBER", "165", 1);
  Variant_UA_UB_Flag = 0;
  int view_area = -1, page_area = -1;
  ASSERT_TRUE(Open_Main_Sheet(165, &view_area, &page_area));
  Current_Register_Page = 3;
  Record_Drawn_Texts(1);
  Draw_Main_Sheet_Page(3, view_area, page_area, 0, 0);
  int thread = 0, shank = 0;
  std::string shown;
  for (const Drawn_Text_Rec& t : Drawn_Texts()) {
    if (t.bytes.rfind("Gewinde", 0) == 0 || t.bytes.rfind("Schaft", 0) == 0) shown += "\"" + t.bytes + "\"\n";
    thread += t.bytes == "Gewinde ........" ? 1 : 0;
    shank += t.bytes == "Schaft liegt in der Scherfuge" ? 1 : 0;
  }
  example_sheet::Release();
  unsetenv("JX_APPLICATION_NUMBER");
  // Each set's pattern (one for both beams) shows both choices.
  EXPECT_GE(thread, 2) << shown;
  EXPECT_EQ(thread, shank) << shown;
}

}  // namespace
