// Benchmark, disabled by default: a list of 50 pages (headings, text with markup, tables and
// pictures) rendered to PDF. Run it with
//   test_list_view --gtest_also_run_disabled_tests --gtest_filter='*Fifty*'
// and read the time it prints (in a build without sanitizers).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "foundation/code_page.h"
#include "list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

std::string Fifty_Page_List() {
  std::string list = Paragraph("#NEWPAGE") + "#CONTENTS\n POS. 7: Rahmenecke\n";
  char line[256];
  for (int section = 1; section <= 42; ++section) {
    list += "#SETYPOS 1 0.254\n#RESERVE 3\n";
    if (section > 1) list += "#BOOKMARK 17\n";
    std::snprintf(line, sizeof line, "#BOOKMARK 16 \xAE\xCE@%d. Abschnitt\xAF\n", section);
    list += line;
    std::snprintf(line, sizeof line, "\xCE@%d. Abschnitt", section);
    list += Paragraph(line, 5);
    std::string text;
    for (int i = 0; i < 40; ++i) {
      std::snprintf(line, sizeof line, "%s %d.%d: f╬\\w,Rd╬r = 240.0 N/mm² ≤ %d  ╬{C 1 40 140 255}╬Hok╬{C 768}\n"_cp,
                    "Tragfähigkeit der Schweißnaht"_cp, section, i, i);
      text += line;
    }
    list += Paragraph(text.substr(0, text.size() - 1));
    list += "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 14.000000\n   Nr  Lastfall  Ausnutzung\n    -         -           -\n";
    for (int r = 0; r < 12; ++r) {
      std::snprintf(line, sizeof line, "   %2d  LK %2d       \xCEu%6.3f\xCEr\n", r, r, r / 13.0);
      list += line;
    }
    list += "#END_OF_TEXT\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 0.000000 8.000000\n";
    for (int k = 0; k < 60; ++k) {
      std::snprintf(line, sizeof line, " 1  %f %f %f %f\n", k * 0.25, 0.0, 15 - k * 0.25, 8.0);
      list += line;
    }
    list += " 20  12\n 18 4 1 1 4 1 4 3 1 3 \n 13 0.3\n 9 7.5 4 7.5 4 210 «Knoten»\n -1\n"_cp;
  }
  return list;
}

TEST(List_Benchmark, DISABLED_Fifty_Pages) {
  Temp_Folder folder;
  const std::string list = folder.File("P7_01.OLI");
  Write_File(list, Fifty_Page_List());
  List_View_Result_Rec result;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Render_List_File_To_Pdf(list, folder.File("P7_01.pdf"), &result), 0) << result.error;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("rendered %d pages in %.3f s\n", result.pages, seconds);
  EXPECT_GE(result.pages, 50);
}

}  // namespace
