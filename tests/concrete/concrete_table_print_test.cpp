#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "concrete/concrete_grades.h"
#include "concrete/concrete_laws.h"
#include "concrete/concrete_material_set.h"
#include "concrete/concrete_table_print.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "list/list_file.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list_view/list_test_support.h"
#include "platform/list_view/list_view.h"

namespace {

// A computed set of one concrete and up to two steels that frees itself.
struct Printed_Set {
  Concrete_Material_Set_Rec set{};
  Printed_Set(int standard, int concrete, int steel, int second_steel = -1, int lightweight = 0, double rho = 2200) {
    EXPECT_EQ(Alloc_Concrete_Set(&set, concrete >= -1 ? 1 : 0, second_steel >= 0 ? 2 : steel >= -1 ? 1 : 0), 0);
    set.active = standard != Concrete_Standard_DIN1045_1988;
    set.onorm = standard == Concrete_Standard_ONORM;
    set.ec2_annex = standard == Concrete_Standard_EC2;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    if (set.n_concrete > 0) {
      set.concretes[0].grade = concrete;
      set.concretes[0].lightweight = lightweight;
      set.concretes[0].rho = rho;
    }
    if (set.n_steel > 0) set.steels[0].grade = steel;
    if (set.n_steel > 1) set.steels[1].grade = second_steel;
    Compute_Concrete_Set(&set, 0);
    // An entry without a grade stands for no material of its kind.
    if (set.n_concrete > 0 && concrete < 0) set.concretes[0].grade = -1;
  }
  ~Printed_Set() { Free_Concrete_Set_Arrays(&set); }

  std::string Print(int extra_steel = -1, int two_layers = 0, int nonlinear = 0, int explanations = 1) {
    FILE* list = std::tmpfile();
    Print_Concrete_Set_Table(list, &set, extra_steel, two_layers, nonlinear, explanations, 0, 0);
    const std::string text = Stream_Text(list);
    std::fclose(list);
    return text;
  }
};

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool Has_Line(const std::string& text, const std::string& line) { return text.find("\n" + line + "\n") != std::string::npos; }

}  // namespace

// C30/37 with B500B under EN 1992-1-1 (γ_c 1.5, γ_s 1.15): α_cc 0.85, ε_c2 -2.0 ‰,
// ε_c2u -3.5 ‰, n 2 (Table 3.1), E_cm = 22000·3.8^0.3 = 32836.6, f_ctm = 0.3·30^(2/3) = 2.896;
// f_tk = 1.05·500 = 525, ε_uk 25 ‰, E_s 200000.
TEST(ConcreteTablePrint, EurocodeSetWithExplanations) {
  Printed_Set p(Concrete_Standard_EC2, 9, Rebar_B500B);
  const std::string text = p.Print();
  EXPECT_TRUE(Has_Line(text, " C30/37   30.0 0.850 -2.00 -3.50  2.00  32836.6 2.896")) << text;
  EXPECT_TRUE(Has_Line(text, " B500B        500.0  525.0 25.00 200000.0")) << text;
  EXPECT_TRUE(Has_Line(text, " Beton     f╬\\ck╬r   ║    ¥╬\\c2╬r   ¥╬\\c2u╬r   n╬\\c╬r     E╬\\cm╬r   f╬\\ctm╬r "_cp));
  EXPECT_TRUE(Has_Line(text, "          MN/m╬/2╬r  -     ë     ë     -     MN/m╬/2╬r  MN/m╬/2╬r"_cp));
  EXPECT_TRUE(Has_Line(text, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = ║╬\\c╬r f╬\\ck╬r / └╬\\c╬r"_cp));
  EXPECT_TRUE(Has_Line(text, " Stahlbruchdehnung ¥╬\\su╬r, Elastizitätsmodul E╬\\s╬r"_cp));
  // Explanations of 4 and 3 lines; no notes.
  EXPECT_EQ(Count(text, "#SHOWTABLE\n0 0 4\n"), 1);
  EXPECT_EQ(Count(text, "#SHOWTABLE\n0 0 3\n"), 1);
  EXPECT_EQ(Count(text, "#SHOWTABLE\n0 0 1\n"), 0);
  // The layout: margins, the block kept on one page, the steels beside the concretes from the
  // block's top, then below both.
  const char* records[] = {"#SETMARGINSCHAR 1 0 0 0 0\n#RESETMAXMARGIN\n#RESERVE 3.5\n#STOREYPOS 8\n#SHOWTABLE\n",
                           "0 0 -1 -1\n#END_OF_TEXT\n#RESTOREYPOS 8\n#SETMARGINSCHAR 524289 1.5 7 0 7\n#SHOWTABLE\n",
                           "0 0 -1 -1\n#END_OF_TEXT\n#SETMARGINSCHAR 1 0 0 0 0\n#SETYPOS 4 0\n"};
  std::size_t at = 0;
  for (const char* r : records) {
    at = text.find(r, at);
    EXPECT_NE(at, std::string::npos) << r << "\n" << text;
  }
  EXPECT_EQ(text.rfind("#SETYPOS 4 0\n"), text.size() - 13);
}

TEST(ConcreteTablePrint, ExponentColumn) {
  const struct { double n; const char* text; } cases[] = {
      {2.0, "  2.00"}, {1.4, "  1.40"}, {-1, "  --- "}, {100, " Block"}, {99.994, " 99.99"}};
  for (const auto& c : cases) EXPECT_STREQ(Format_Parabola_Exponent(c.n), c.text) << c.n;
  Printed_Set p(Concrete_Standard_EC2, 9, Rebar_B500B);
  p.set.concretes[0].n = 150;
  EXPECT_TRUE(Has_Line(p.Print(), " C30/37   30.0 0.850 -2.00 -3.50 Block  32836.6 2.896"));
}

TEST(ConcreteTablePrint, StandardsAndLightweight) {
  {
    // ÖNORM B 4700, Ö-B25: τ_d 0.24 MN/m² in the third column, explanations of 5 lines.
    Printed_Set p(Concrete_Standard_ONORM, 22, 11);
    const std::string text = p.Print();
    EXPECT_NE(text.find(" Beton     f╬\\ck╬r   Í╬\\d╬r   ¥╬\\c2╬r"_cp), std::string::npos);
    EXPECT_NE(text.find("          MN/m╬/2╬r MN/m╬/2╬r  ë"_cp), std::string::npos);
    EXPECT_NE(text.find(" Ö-B25    18.8 0.240 -2.00 -3.50  2.00"_cp), std::string::npos) << text;
    EXPECT_EQ(Count(text, "#SHOWTABLE\n0 0 5\n"), 1);
    EXPECT_TRUE(Has_Line(text, "  Rechenwert der Schubspannungen Í╬\\d╬r"_cp));
    EXPECT_TRUE(Has_Line(text, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = f╬\\ck╬r / └╬\\c╬r"_cp));
  }
  {
    // LC30/33 at ρ 1600 (EN 1992-1-1 11.3): its own name, the density column and ", Rohdichte".
    // E_lcm = 32836.6·(1600/2200)² = 17368.1, f_lctm = 2.896·0.83636 = 2.423, ε_lcu2 = -2.93 ‰.
    Printed_Set p(Concrete_Standard_EC2, 9, Rebar_B500B, -1, 1, 1600);
    const std::string text = p.Print();
    EXPECT_TRUE(Has_Line(text, " LC30/33  30.0 0.750 -2.00 -2.93  2.00 1600  17368.1 2.423")) << text;
    EXPECT_NE(text.find("   n╬\\c╬r   ╦╬\\c╬r     E╬\\cm╬r"_cp), std::string::npos);
    EXPECT_NE(text.find("     -   kg/m╬/3╬r  MN/m╬/2╬r"_cp), std::string::npos);
    EXPECT_NE(text.find(" Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r, Rohdichte ╦╬\\c╬r\n"_cp), std::string::npos);
  }
  {
    // LC16/18 under the nonlinear columns: f_lcm = 22 (EN 1992-1-1 Table 11.3.1).
    Printed_Set p(Concrete_Standard_EC2, 6, Rebar_B500B, -1, 1, 1600);
    const std::string text = p.Print(-1, 0, 1);
    EXPECT_NE(text.find("\n LC16/18  16.0  22.0"), std::string::npos) << text;
    EXPECT_TRUE(Has_Line(text, " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r"_cp));
  }
  {
    // DIN 1045 (7.88), B25 with BSt 500: β_WN 25, β_R 17.5, E_b 30000; β_S 500 without factors.
    Printed_Set p(Concrete_Standard_DIN1045_1988, 1, 2);
    const std::string text = p.Print(0);
    EXPECT_TRUE(Has_Line(text, "  B25   25.0   17.5 -2.00    2.00  30000.0")) << text;
    EXPECT_TRUE(Has_Line(text, " BSt 500       500.0 210000.0")) << text;
    EXPECT_TRUE(Has_Line(text, " BSt 220/340   220.0 210000.0")) << text;  // the extra grade
    EXPECT_EQ(Count(text, "#SHOWTABLE\n0 0 3\n"), 1);
    EXPECT_EQ(Count(text, "#SHOWTABLE\n0 0 2\n"), 1);
  }
}

TEST(ConcreteTablePrint, SteelRowsAndNotes) {
  {
    // The extra grade equal to the first adds nothing; a lattice girder adds its row with
    // its table values and the note.
    Printed_Set p(Concrete_Standard_EC2, 9, Rebar_B500B);
    EXPECT_EQ(Count(p.Print(Rebar_B500B), " B500B    "), 1);
    const std::string text = p.Print(Rebar_Lattice_Girder);
    EXPECT_TRUE(Has_Line(text, " Gitterträger 420.0  420.0 25.00 200000.0"_cp)) << text;
    EXPECT_NE(text.find("#SETYPOS 1 -0.6\n#SHOWTABLE\n0 0 1\n Gitterträger: Synonym"_cp), std::string::npos);
    // B550B as extra: its characteristic k 1.08 and ε_uk 50 ‰: 594.0.
    EXPECT_TRUE(Has_Line(p.Print(8), " B550B        550.0  594.0 50.00 200000.0"));
  }
  {
    // Two layers of free steel: bottom and top named; ComBAR below them gets its note.
    Printed_Set p(Concrete_Standard_EC2, 9, Rebar_Free_Grade, Rebar_Free_Grade);
    const std::string text = p.Print(-1, 1);
    EXPECT_NE(text.find("\n frei ╬T(unten)╬r"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("\n frei ╬T(oben)╬r "_cp), std::string::npos) << text;
    Printed_Set c(Concrete_Standard_EC2, 9, Rebar_B500B, Rebar_ComBAR);
    const std::string combar = c.Print(-1, 1);
    EXPECT_NE(combar.find(" ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
                          "(Zulassung Z-1.6-238 vom 8.7.2019)\n0 0 -1 -1\n#END_OF_TEXT\n"_cp),
              std::string::npos);
  }
  {
    // Only steel: no concrete block and no placing beside it; neither: nothing at all.
    Printed_Set p(Concrete_Standard_EC2, -1, Rebar_B500B);
    const std::string text = p.Print();
    EXPECT_EQ(text.find("#STOREYPOS"), std::string::npos);
    EXPECT_EQ(text.find("#RESTOREYPOS"), std::string::npos);
    EXPECT_TRUE(Has_Line(text, " B500B        500.0  525.0 25.00 200000.0")) << text;
    Printed_Set none(Concrete_Standard_EC2, -2, -2);
    EXPECT_EQ(none.Print(), "");
  }
}

// The table as the list view renders it: both rows on the page, the steels beside the
// concretes on the same lines.
TEST(ConcreteTablePrint, RendersSideBySide) {
  if (!Have_Poppler()) GTEST_SKIP() << "poppler-utils are not installed";
  Temp_Folder folder;
  Set_Component_Base_Path((folder.Path() + "/P1").c_str());
  std::snprintf(List_File_Name, sizeof List_File_Name, "_%02d.OLI", 1);
  FILE* list = Open_List_File("7", "Unterzug"_cp, 0, 0.0, 0);
  ASSERT_NE(list, nullptr);
  Print_List_Heading(list, 1, "Baustoffe");
  End_List_Paragraph(list);
  Printed_Set p(Concrete_Standard_EC2, 9, Rebar_B500B);
  Print_Concrete_Set_Table(list, &p.set, -1, 0, 0, 1, 0, 0);
  Print_List_Text(list, "Ende der Tabelle\n");
  Close_List_File(list);
  const std::string path = folder.File("P1_01.OLI");
  List_View_Result_Rec result;
  ASSERT_EQ(Render_List_File_To_Pdf(path, List_Pdf_Path(path), &result), 0) << result.error;
  EXPECT_TRUE(result.warnings.empty()) << Warnings_Text(result.warnings);
  // The rows word by word (the table's column rule stands between the name and the values).
  std::string text;
  for (char c : Pdf_Text(List_Pdf_Path(path)))
    if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
  EXPECT_NE(text.find("C30/37 30.0 0.850 -2.00 -3.50 2.00 32836.6 2.896"), std::string::npos) << text;
  EXPECT_NE(text.find("B500B 500.0 525.0 25.00 200000.0"), std::string::npos) << text;
  EXPECT_NE(text.find("MN/m2 - ‰ ‰ -"), std::string::npos) << text;
  const std::vector<Placed_Word> words = Pdf_Words(List_Pdf_Path(path));
  const Placed_Word *last_concrete = nullptr, *steel = nullptr, *end = nullptr, *concrete_head = nullptr,
                    *steel_head = nullptr;
  for (const auto& w : words) {
    if (w.text == "2.896") last_concrete = &w;
    if (w.text == "B500B") steel = &w;
    if (w.text == "Ende") end = &w;
    if (w.text == "Beton") concrete_head = &w;
    if (w.text == "Bewehrung") steel_head = &w;
  }
  ASSERT_TRUE(last_concrete && steel && end && concrete_head && steel_head);
  EXPECT_GT(steel->x0, last_concrete->x1);
  EXPECT_NEAR(steel_head->y0, concrete_head->y0, 1.0);  // both from the block's top
  // The text after the block stands below both tables and their explanations.
  for (const auto& w : words) {
    if (w.text == "Stahlbruchdehnung" || w.text == "Elastizitätsmodul") {
      EXPECT_GT(end->y0, w.y1) << w.text;
    }
  }
}
