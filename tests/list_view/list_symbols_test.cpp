// The symbols of the list font: reading symbol files, good and bad, and drawing them in a
// rendered list (a symbol that cannot be drawn shows its name in a frame).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <random>

#include "list_test_support.h"
#include "platform/list_view/list_symbols.h"
#include "platform/list_view/list_view.h"

namespace {

// A small symbol of 1 × 0.5 cm: a line and the label "Qx" in its middle.
const std::string Good_Symbol =
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1.000000 0 0.500000\n 1  0 0 1 0.5\n"
    " 9 0.5 0.25 0.5 0.25 210 \xAEQx\xAF\n -1\n";

// The reader reports failure through its result: usable turns false and problem gives the reason,
// so both are checked for each bad text.
TEST(List_Symbols, A_Symbol_File_Is_One_Picture_Block_With_Its_Extents) {
  const List_Symbol_Rec good = Read_List_Symbol(Good_Symbol);
  ASSERT_TRUE(good.usable) << good.problem;
  // The line (1) and the label (9) count as records; the closing -1 does not.
  EXPECT_EQ(good.picture.records.size(), 2u);
  EXPECT_DOUBLE_EQ(good.picture.x2, 1.0);
  EXPECT_DOUBLE_EQ(good.picture.y2, 0.5);
  // The cut at "210" leaves record 9 with its four coordinates but no style number or label; the
  // cut at "0.500000" leaves three of the four extents. The literal "\x7f" stands apart from "ELF"
  // because the E would otherwise be read as a further hex digit.
  const struct { const char* what; std::string bytes; } bad[] = {
      {"empty", ""},
      {"only the end record", "-1\n"},
      {"cut in a record", Good_Symbol.substr(0, Good_Symbol.find("210"))},
      {"cut in the extents", Good_Symbol.substr(0, Good_Symbol.find("0.500000"))},
      {"not a list", "\x7f" "ELF\x01\x02 binary\n"},
      {"extents of zero", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 0 0 0\n -1\n"},
      {"extents too large", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1e9 0 1\n -1\n"},
      {"an unknown record", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 977 1 2\n -1\n"},
      {"two pictures", Good_Symbol + Good_Symbol},
  };
  for (const auto& b : bad) {
    const List_Symbol_Rec s = Read_List_Symbol(b.bytes);
    EXPECT_FALSE(s.usable) << b.what;
    EXPECT_FALSE(s.problem.empty()) << b.what;
  }
}

TEST(List_Symbols, Any_Prefix_And_Any_Noise_Of_A_Symbol_Is_Read_Without_Harm) {
  const std::string symbol = File_Text(std::string(JX_DATA_DIR) + "/FONT/schnittgroessen_12.ocm");
  ASSERT_FALSE(symbol.empty());
  // The undamaged file must be usable first, or the damaged copies below would start from a text
  // that is already rejected.
  ASSERT_TRUE(Read_List_Symbol(symbol).usable) << Read_List_Symbol(symbol).problem;
  // Results are ignored, as a damaged symbol may or may not be usable; the reader just has to
  // return. The view has no null at its end, so its length alone marks where reading must stop.
  for (std::size_t n = 0; n < symbol.size(); n += 7) Read_List_Symbol(std::string_view(symbol).substr(0, n));
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(4711);
  const std::string alphabet = "#SHOWGRAFIC0123456789e.- \n\xAE\xAF";
  for (int round = 0; round < 200; ++round) {
    std::string noise = symbol;
    for (int k = 0; k < 20; ++k) noise[random() % noise.size()] = alphabet[random() % alphabet.size()];
    Read_List_Symbol(noise);
  }
}

TEST(List_Symbols, Names_Of_References_And_Files_Outside_The_Folder) {
  EXPECT_EQ(List_Symbol_File_Name("%FONT%\\kos_lasten1_0.ocm"), "kos_lasten1_0.ocm");
  EXPECT_EQ(List_Symbol_Shown_Name("%FONT%\\kos_lasten1_0.ocm"), "kos_lasten1_0");
  EXPECT_EQ(List_Symbol_Shown_Name("%FONT%\\DURCHM.OCM"), "DURCHM");
  Temp_Folder folder;
  ::mkdir(folder.File("Ordner.ocm").c_str(), 0700);
  Write_File(folder.File("leer.ocm"), "");
  // In order: no such file, a folder, an empty file, the parent folder, an empty name.
  for (const char* name : {"fehlt.ocm", "Ordner.ocm", "leer.ocm", "..", ""})
    EXPECT_FALSE(Load_List_Symbol(folder.Path(), name).usable) << name;
  EXPECT_FALSE(Load_List_Symbol("", "x.ocm").usable);
  Write_File(folder.File("gut.ocm"), Good_Symbol);
  EXPECT_TRUE(Load_List_Symbol(folder.Path(), "gut.ocm").usable);
}

TEST(List_Symbols, A_List_Draws_Its_Symbols_And_Frames_The_Names_Of_Those_It_Cannot_Draw) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  Write_File(folder.File("gut.ocm"), Good_Symbol);
  // The first 60 bytes end inside the line record, after " 1  0 0 1": its last coordinate and the
  // closing -1 are missing.
  Write_File(folder.File("kaputt.ocm"), Good_Symbol.substr(0, 60));
  const char* old = std::getenv("FONT");
  // Copied before setenv, which may invalidate the pointer from getenv.
  const std::string saved = old ? old : "";
  ::setenv("FONT", folder.Path().c_str(), 1);
  const std::string list =
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 6 0 2\n 27 0 2 %FONT%\\gut.ocm\n 27 2 2 %FONT%\\kaputt.ocm\n"
      " 27 4 2 %FONT%\\fehlt.ocm\n -1\n";
  const std::string path = folder.File("S.OLI"), pdf = folder.File("S.pdf");
  Write_File(path, list);
  List_View_Result_Rec result;
  const int rc = Render_List_File_To_Pdf(path, pdf, &result);
  // FONT is put back before the first ASSERT, which returns at once on failure and would leave
  // later tests with the scratch folder.
  if (old) ::setenv("FONT", saved.c_str(), 1);
  else ::unsetenv("FONT");
  ASSERT_EQ(rc, 0) << result.error;
  const std::string text = Pdf_Text(pdf);
  EXPECT_NE(text.find("Qx"), std::string::npos) << text;
  EXPECT_NE(text.find("kaputt"), std::string::npos) << text;
  EXPECT_NE(text.find("fehlt"), std::string::npos) << text;
  EXPECT_EQ(text.find(".ocm"), std::string::npos) << text;
  EXPECT_EQ(text.find("gut"), std::string::npos) << text;
  EXPECT_TRUE(Has_Warning(result.warnings, 7, "kaputt.ocm")) << Warnings_Text(result.warnings);
  // The label of the symbol stands in its middle: 0.5 cm right of the insertion point.
  const auto label = Pdf_Word_Boxes(pdf, "Qx");
  ASSERT_EQ(label.size(), 1u);
  // 2.5 cm is the 2 cm page margin plus 0.5 cm, about 70.9 pt; the middle of the box is compared,
  // so the label's width does not matter.
  EXPECT_NEAR((label[0].x + label[0].x_end) / 2, 72.0 / 2.54 * 2.5, 1.5);
}

}  // namespace
