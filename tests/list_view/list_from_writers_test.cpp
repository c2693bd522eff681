// A verification list written by the program's own list writers (list file head, headings on
// three levels, text with markup and verdict marks, utilisation cells, the error-list table, a
// picture with lines, a filled polygon, a text and a dimension) rendered to PDF and read back
// with the poppler tools.
#include <gtest/gtest.h>

#include <cstdio>

#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "list/dimension_lines.h"
#include "list/list_file.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/list_support.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

// Writes the list P1_01.OLI in the folder; returns its path.
std::string Write_List_With_The_Writers(const Temp_Folder& folder) {
  Set_Component_Base_Path((folder.Path() + "/P1").c_str());
  std::snprintf(List_File_Name, sizeof List_File_Name, "_%02d.OLI", 1);
  FILE* list = Open_List_File("12", "Stütze links"_cp, 0, 0.0, 0);
  EXPECT_NE(list, nullptr);

  Print_List_Heading(list, 1, "Eingabe");
  Print_List_Heading(list, 2, "Werkstoffe");
  Print_List_Text(list, "Stahlgüte S235, Streckgrenze f╬\\y╬r = 235 N/mm²\n"_cp);
  Print_List_Text(list, "Schweißnähte am Stützenfuß: Ausnutzung 0,95 ≤ 1,0 %s\n"_cp, Get_Ok_Mark());
  Print_List_Heading(list, 3, "Schrauben");
  Print_List_Text(list, "Schraubengüte 10.9, größter Lochabstand 120 mm\n"_cp);
  Print_List_Text(list, "LK 1:");
  Print_Utilisation_Cell(list, 0.95, 0.95);
  Print_List_Text(list, "\nLK 2:");
  Print_Utilisation_Cell(list, 0.95, 1.2);
  Print_List_Text(list, "\n");
  End_List_Paragraph(list);

  FILE* errors = Open_Error_List_File("_01.ERR");
  Print_Error_List_Line(errors, 0, "Randabstand e1 zu klein"_cp);
  Print_Error_List_Line(errors, 0, "Lochabstand p1 zu groß"_cp);
  Print_Error_List_Block(list, errors);
  if (errors) std::fclose(errors);

  Print_List_Heading(list, 1, "Ergebnisse");
  Begin_Picture_Uniform(list, -20, -20, 300, 170, 0.05, 0, nullptr);
  Set_Picture_Extended_Records(1);
  Print_To_Stream(list, " 4 %d\n", 2);
  Draw_Picture_Rectangle(0, 0, 200, 150);
  Set_Picture_Colour(12);
  double xs[4] = {20, 120, 120, 20}, ys[4] = {20, 20, 60, 60};
  Draw_Picture_Filled_Polygon(4, xs, ys);
  Print_To_Stream(list, " 13 %lf\n", 0.3);
  Print_Picture_Text_Centred(100, 100, "Kopfplatte"_cp);
  Set_Picture_Dimension_Style(8);
  Draw_Picture_Dimension_Offset(0, 0, 200, 0, -10, 0.1, 0);
  Draw_Picture_Dimension_Offset(200, 0, 200, 150, -10, 0.1, 0);
  Draw_Picture_Arc(250, 100, 60, 0, 360);
  Print_To_Stream(list, " -1\n");
  Print_List_Text(list, "%s\n", Get_Not_Verified_Text());
  Close_List_File(list);
  return folder.File("P1_01.OLI");
}

TEST(List_From_Writers, The_Programs_Own_List_Reads_Back_From_The_Pdf) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  const std::string list = Write_List_With_The_Writers(folder);
  const std::string written = File_Text(list);
  List_View_Result_Rec result;
  ASSERT_EQ(Render_List_File_To_Pdf(list, List_Pdf_Path(list), &result), 0) << result.error;
  EXPECT_TRUE(result.warnings.empty()) << Warnings_Text(result.warnings);
  EXPECT_EQ(File_Text(list), written);
  const std::string pdf = List_Pdf_Path(list);
  EXPECT_EQ(Pdf_Pages(pdf), 1);
  EXPECT_NE(Pdf_Info(pdf).find("595.276 x 841.89 pts (A4)"), std::string::npos) << Pdf_Info(pdf);
  const std::string text = Pdf_Text(pdf);
  for (const char* part : {"POS. 12: Stütze links", "1. Eingabe", "1.1. Werkstoffe", "1.1.1. Schrauben",
                           "2. Ergebnisse", "Streckgrenze fy = 235 N/mm²", "Stützenfuß", "≤ 1,0 ok",
                           "0.950", "1.200", "Der Nachweis kann nicht geführt werden", "Lochabstand p1 zu groß",
                           "Kopfplatte", "200", "150", "Tragfähigkeit nicht gewährleistet !!"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(Pdf_Outline(pdf), "1. Eingabe\n  1.1. Werkstoffe\n    1.1.1. Schrauben\n2. Ergebnisse\n");
  // Kept for a look at what a list looks like (docs/ holds its first page).
  Write_File(std::string(JX_BINARY_DIR) + "/list_view_writers_example.OLI", written);
}

}  // namespace
