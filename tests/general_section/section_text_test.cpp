// The text format of a general section: write → read → write, and files that must be refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "general_section/section_fixtures.h"
#include "general_section/section_text.h"

namespace {

std::string Written(const Xmasque_Section_Rec* s) {
  char* buf = nullptr;
  std::size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  const int ok = Write_Xmasque_Section(f, s);
  std::fclose(f);
  std::string out(buf, len);
  std::free(buf);
  return ok ? out : std::string("<failed>");
}

Xmasque_Section_Rec* Read_Text(const std::string& text) {
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  if (!f) return nullptr;
  Xmasque_Section_Rec* s = Read_Xmasque_Section(f);
  std::fclose(f);
  return s;
}

// Four group kinds, an arc, a partner law and a built-in law.
struct Sample : fixtures::Section {
  Sample() {
    Xmasque_Law_Params p;
    Make_Steel_Law_Params(210000, 235, 0, 0, &p);
    Xmasque_Law_Rec* partner = fixtures::Add_Law(s, 2, p);
    Xmasque_Law_Rec* steel = fixtures::Add_Law(s, 2, p);
    Set_Xmasque_Law_Partner(steel, partner, 0.5);
    Xmasque_Law_Rec* bar = fixtures::Add_Preset(s, "BSt 500 S");
    Xmasque_Group_Rec* area = fixtures::Add_Rectangle(s, steel, 0, 0, 0.2, 0.3);
    Set_Xmasque_Edge_Rise(Get_Xmasque_Group_Element(area, 1), 0.02);
    fixtures::Add_Bar(s, bar, 0.1, 0.05, 3.14e-4);
    fixtures::Add_Circle(s, steel, 0.1, 0.15, 0.04);
    Xmasque_Group_Rec* line = New_Xmasque_Line_Group(0, partner);
    Add_Xmasque_Line_Group_Item(line, Get_Xmasque_Edge(s, 0), 0.01);
    Add_Xmasque_Group(s, line);
  }
};

}  // namespace

TEST(SectionText, WriteReadWriteIsByteIdentical) {
  Sample s;
  const std::string first = Written(s);
  ASSERT_NE(first, "<failed>");
  Xmasque_Section_Rec* back = Read_Text(first);
  ASSERT_NE(back, nullptr) << first;
  EXPECT_EQ(Written(back), first);
  EXPECT_EQ(Count_Xmasque_Groups(back), 4);
  EXPECT_EQ(Get_Xmasque_Edge(back, 1)->curved, 1);
  Free_Xmasque_Section(back);
  // Flags: the kind word with the count bit, and the partner bit where a partner follows.
  EXPECT_NE(first.find("12582914 \xAE???\xAF\n"), std::string::npos);
  EXPECT_NE(first.find("4194306 \xAE???\xAF\n"), std::string::npos);
  // The built-in law: its header and its flags and name only.
  const std::size_t at = first.find("4227074 \xAE" "BSt 500 S\xAF\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(first.compare(at + 20, 3, "4\nG"), 0);
}

TEST(SectionText, ReaderTakesHexFlagsCrlfAndShortParameterLines) {
  const std::string base = "Q 1 1\n0\n0\n1\nM 3 4\n";
  struct Case {
    const char* law;
    double betaD, epsu;
    int kind;
  } cases[] = {
      {"0x400002 \xAEX\xAF 14 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n", 1, 5, 2},
      {"2 \xAEX\xAF 1 2 3 4 5 6 7 8 9 10\n", 1, 5, 2},      // ten values without the count bit
      {"4194306 \xAEX\xAF\r\n 2 7 8\r\n", 7, 0, 2},         // a short count, CRLF
      {"0100 \xAE" "B25\xAF 1 2 3 4 5 6 7 8 9 10\n", 1, 5, 100},  // decimal, never octal
      {"4194306 \xAEX\xAF 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", 1, 5, 2},  // extra values dropped
  };
  for (const Case& c : cases) {
    Xmasque_Section_Rec* s = Read_Text(base + c.law + "0\n");
    ASSERT_NE(s, nullptr) << c.law;
    const Xmasque_Law_Rec* law = Get_Xmasque_Law(s, 0);
    EXPECT_EQ(law->params.betaD, c.betaD);
    EXPECT_EQ(law->params.epsu, c.epsu);
    EXPECT_EQ(law->header.internal_number, 4);
    EXPECT_EQ(law->kind, c.kind);
    Free_Xmasque_Section(s);
  }
  Xmasque_Section_Rec* s;
  // The extern bit takes the built-in parameters whatever follows.
  s = Read_Text(base + "32769 \xAE" "B25\xAF\n0\n");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Get_Xmasque_Law(s, 0)->params.betaD, 17500);
  Free_Xmasque_Section(s);
}

TEST(SectionText, TruncatedAndGarbledFilesAreRefused) {
  Sample sample;
  const std::string good = Written(sample);
  // The file cut after any of its lines but the last fails and frees what it read.
  for (std::size_t n = good.find('\n'); n + 1 < good.size(); n = good.find('\n', n + 1))
    EXPECT_EQ(Read_Text(good.substr(0, n + 1)), nullptr) << n;
  const std::string head = "Q 1 1\n1\nN 1 1\n0 0\n";
  const std::string long_name(100, 'a');
  const char* garbled[] = {
      "Q 1 1\n-1\n",                                           // negative count
      "QQ 1 1\n0\n0\n0\n0\n",                                  // wrong key
      "Qxxxxxxxxxxxxxxxxxxxxxxxxx 1 1\n0\n0\n0\n0\n",          // key longer than 20
      "Q 1 1\n1\nN 1 1\nnan 0\n0\n0\n0\n",                     // non-finite number
      "Q 1 1\n1\nN 1 1\n1e999 0\n0\n0\n0\n",                   // overflowing number
      "Q 1 1\n1\nN 1 1\n0 0\n1\nE 1 2\n0 1 7 0\n0\n0\n",        // edge to an unknown node
      "Q 1 1\n0\n0\n1\nM 1 1\n4227074 \xAEXYZ\xAF\n0\n",        // unknown built-in law
      "Q 1 1\n0\n0\n1\nM 1 1\n12582914 \xAEX\xAF 0\n 0.5 9\n0\n",  // unknown partner
      "Q 1 1\n0\n0\n1\nM 1 1\n4194306 \xAEX\xAF -3\n0\n",     // negative parameter count
      "Q 1 1\n0\n0\n1\nM 1 1\n4194306 X 0\n0\n",               // name without guillemets
      "Q 1 1\n0\n0\n1\nM 1 1\n4194306 \xAEX\xAF 0\n1\nG 1 2\n0 1\n1\n5 1\n",  // bar at an unknown node
      "Q 1 1\n0\n0\n1\nM 1 1\n4194306 \xAEX\xAF 0\n1\nG 1 2\n7 1\n",          // unknown group kind
  };
  for (const char* g : garbled) EXPECT_EQ(Read_Text(g), nullptr) << g;
  EXPECT_EQ(Read_Text(head + "0\n1\nM 1 2\n2 \xAE" + long_name + "\xAF 1 2 3 4 5 6 7 8 9 10\n0\n"), nullptr);
  Xmasque_Section_Rec* fine = Read_Text(head + "0\n0\n0\n");
  EXPECT_NE(fine, nullptr);
  Free_Xmasque_Section(fine);
}

TEST(SectionText, WriterRefusesNamesTheReaderCannotTakeAndNullArguments) {
  fixtures::Section s;
  Xmasque_Law_Params p;
  Make_Steel_Law_Params(210000, 235, 0, 0, &p);
  Xmasque_Law_Rec* bad = New_Xmasque_Law(1, 2, "a\xAF" "b", &p);
  Xmasque_Law_Rec* longer = New_Xmasque_Law(2, 2, std::string(100, 'n').c_str(), &p);
  FILE* f = std::tmpfile();
  EXPECT_EQ(Write_Xmasque_Law(f, bad), 0);
  EXPECT_EQ(Write_Xmasque_Law(f, longer), 0);
  EXPECT_EQ(std::ftell(f), 0);
  EXPECT_EQ(Write_Xmasque_Section(f, nullptr), 0);
  EXPECT_EQ(Write_Xmasque_Section(nullptr, s), 0);
  EXPECT_EQ(Read_Xmasque_Section(nullptr), nullptr);
  std::fclose(f);
  Free_Xmasque_Law(bad);
  Free_Xmasque_Law(longer);
  // A partner listed after its law could not be read back: nothing is written.
  Xmasque_Law_Rec* first = fixtures::Add_Law(s, 2, p);
  Set_Xmasque_Law_Partner(first, fixtures::Add_Law(s, 2, p), 0.5);
  f = std::tmpfile();
  EXPECT_EQ(Write_Xmasque_Section(f, s), 0);
  EXPECT_EQ(std::ftell(f), 0);
  std::fclose(f);
}

// A partner factor of 1e308 was written as a number of 309 digits, reported as written, and
// refused by the reader: such a factor is refused where it is set, by the writer and by the
// reader alike; one within the range goes through the text and back unchanged (a factor of
// 1e-7 was written in fixed notation as 0.000000 and read back as 0).
TEST(SectionText, PartnerFactorsTheReaderCannotTakeAreNeitherSetNorWritten) {
  Xmasque_Law_Params p;
  Make_Steel_Law_Params(210000, 235, 0, 0, &p);
  const struct {
    double factor;
    bool taken;
  } cases[] = {{1e308, false}, {-1e51, false}, {1e50, true},      {-0.25, true},
               {1e-7, true},    {1.0 / 3.0, true}, {-2.5e-300, true}, {0.0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    fixtures::Section s;
    Xmasque_Law_Rec* partner = fixtures::Add_Law(s, 2, p);
    Xmasque_Law_Rec* law = fixtures::Add_Law(s, 2, p);
    EXPECT_EQ(Set_Xmasque_Law_Partner(law, partner, c.factor), c.taken ? 1 : 0);
    // Set behind the setter's back, the writer refuses it all the same.
    Set_Xmasque_Law_Partner(law, partner, 0.5);
    law->partner_factor = c.factor;
    char* buf = nullptr;
    std::size_t len = 0;
    FILE* f = open_memstream(&buf, &len);
    const int written = Write_Xmasque_Section(f, s);
    std::fclose(f);
    const std::string text(buf, len);
    std::free(buf);
    EXPECT_EQ(written, c.taken ? 1 : 0);
    if (!c.taken) continue;
    Xmasque_Section_Rec* back = Read_Text(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Get_Xmasque_Law(back, 1)->partner_factor, c.factor);
    Free_Xmasque_Section(back);
  }
  // The reader refuses the long number as well; the same text with a short one is read.
  const auto text = [](const std::string& factor) {
    return "Q 1 1\n0\n0\n2\nM 1 1\n4194306 \xAEX\xAF 0\nM 2 2\n12582914 \xAEY\xAF 0\n " + factor + " 1\n0\n";
  };
  EXPECT_EQ(Read_Text(text(std::string(309, '9') + ".000000")), nullptr);
  Xmasque_Section_Rec* short_factor = Read_Text(text("0.500000"));
  ASSERT_NE(short_factor, nullptr);
  Free_Xmasque_Section(short_factor);
}

TEST(SectionText, ListingNamesEveryElement) {
  Sample s;
  char* buf = nullptr;
  std::size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  Print_Xmasque_Section(f, s);
  std::fclose(f);
  const std::string text(buf, len);
  std::free(buf);
  for (const char* line : {" *** 6 Querschnittsknoten ***\n", " *** 3 Spannungsdehnungslinien ***\n",
                           "     name = BSt 500 S\n", " Querschnittskreis mit Radius 0.04 und ",
                           " Querschnittsliniengruppe mit 1 Linien:\n", " Querschnittsflaeche mit 4 Kanten:\n",
                           "     typ = 2, fkt = 0 (extern)\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}
