// The plot file's labels of a held picture go where the label mover puts the list's labels: a
// label that a line strikes moves in both by the same paper offset (drawing units in the plot
// file, its y mirrored where the picture runs down), and every other entity stays as written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "list/list_stream.h"
#include "list/picture_label_places.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"

namespace {

struct Memory {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  // Closed by the caller or by Close_Plot_File.
  std::string Text() { return std::string(buffer ? buffer : "", size); }
  ~Memory() { std::free(buffer); }
};

struct Drawn {
  std::string list, plot;
};

// A line straight through the label "Zug", a free label "frei" far from it and a line drawn
// after both, in a picture from (0, y1) to (w, y2) at the given scale; the list held when hold.
Drawn Draw(bool with_list, bool hold, double scale, double w, double y1, double y2) {
  Picture_State = Picture_State_Rec{};
  Plot_File_State = Plot_File_State_Rec{};
  Memory list, plot;
  Begin_Picture(with_list ? list.file : nullptr, 0, y1, w, y2, scale, scale, 0, nullptr);
  if (hold) Hold_Picture_Records(0, y1 * scale, w * scale, y2 * scale);
  Open_Plot_File(plot.file, 0, y1, w, y2, scale, 0, "%s", "T");
  const double yc = (y1 + y2) / 2;
  Draw_Picture_Line(0.1 * w, yc, 0.9 * w, yc);
  Print_Picture_Text_Centred(w / 2, yc, "Zug");
  Print_Picture_Text_At(0.05 * w, y1 + 0.1 * (y2 - y1), "frei");
  Draw_Picture_Line(0.9 * w, y1, 0.9 * w, y1 + 0.1 * (y2 - y1));
  if (hold) Release_Picture_Records();
  Print_To_Stream(Picture_State.stream, " -1\n");
  EXPECT_EQ(Close_Plot_File(), 0);
  std::fclose(list.file);
  Picture_State = Picture_State_Rec{};
  return {list.Text(), plot.Text()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::vector<double> Numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> out;
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    const double d = std::strtod(word.c_str(), &end);
    if (end != word.c_str() && *end == '\0') out.push_back(d);
  }
  return out;
}

// The point of the list's text record and of the plot file's text entity of a label.
void List_Point(const std::string& list, const std::string& label, double* x, double* y) {
  for (const std::string& l : Lines(list))
    if (l.find(label) != std::string::npos) {
      const std::vector<double> n = Numbers(l.substr(0, l.find('\xAE')));
      ASSERT_GE(n.size(), 3u) << l;
      *x = n[1], *y = n[2];
      return;
    }
  FAIL() << "no record of " << label;
}

void Plot_Point(const std::string& plot, const std::string& label, double* x, double* y) {
  const std::vector<std::string> lines = Lines(plot);
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].find(label) != std::string::npos) {
      ASSERT_EQ(lines[i - 1].rfind("-text ", 0), 0u) << lines[i - 1];
      // "-text / 1 length font 2 1 alignment x y angle …"
      const std::vector<double> n = Numbers(lines[i - 1]);
      ASSERT_GE(n.size(), 8u) << lines[i - 1];
      *x = n[6], *y = n[7];
      return;
    }
  FAIL() << "no text entity of " << label;
}

struct Case {
  double scale, w, y1, y2;
  double mirror;  // the plot file's y against the paper's
};

class Held_Plot_Texts : public ::testing::TestWithParam<Case> {};

TEST_P(Held_Plot_Texts, StruckLabelMovesInBothByTheSameOffset) {
  const Case c = GetParam();
  const Drawn first = Draw(true, false, c.scale, c.w, c.y1, c.y2);
  const Drawn held = Draw(true, true, c.scale, c.w, c.y1, c.y2);

  double lx0 = 0, ly0 = 0, lx1 = 0, ly1 = 0, px0 = 0, py0 = 0, px1 = 0, py1 = 0;
  List_Point(first.list, "Zug", &lx0, &ly0);
  List_Point(held.list, "Zug", &lx1, &ly1);
  Plot_Point(first.plot, "Zug", &px0, &py0);
  Plot_Point(held.plot, "Zug", &px1, &py1);
  // The line through it moved it on the paper.
  ASSERT_GT(std::abs(lx1 - lx0) + std::abs(ly1 - ly0), 0.05);
  EXPECT_NEAR(px1 - px0, (lx1 - lx0) / c.scale, 1e-5);
  EXPECT_NEAR(py1 - py0, c.mirror * (ly1 - ly0) / c.scale, 1e-5);

  // Everything else as written, in its order, with its numbers.
  const std::vector<std::string> a = Lines(first.plot), b = Lines(held.plot);
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      ++differing;
      EXPECT_NE(b[i + 1].find("Zug"), std::string::npos) << b[i];
    }
  EXPECT_EQ(differing, 1);
  EXPECT_NE(held.plot.find("*EOI"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Held_Plot_Texts,
                         ::testing::Values(Case{1.0, 10, 0, 10, 1.0},     // y up the paper
                                           Case{0.5, 20, 20, 0, -1.0},    // y down: the plot file mirrors it
                                           Case{0.05, 200, 200, 0, -1.0}));

TEST(Held_Plot_Texts_Without_List, PlotFileWrittenWhole) {
  // No list stream: nothing is held, the plot file has every entity where it was drawn.
  const Drawn held = Draw(false, true, 0.5, 20, 20, 0);
  const Drawn direct = Draw(false, false, 0.5, 20, 20, 0);
  EXPECT_EQ(held.plot, direct.plot);
  EXPECT_NE(held.plot.find("\xAEZug\xAF"), std::string::npos);
  EXPECT_NE(held.plot.find("\xAE" "frei\xAF"), std::string::npos);
  EXPECT_NE(held.plot.find("*EOI"), std::string::npos);
}

}  // namespace
