// The label mover on small pictures worked by hand (y runs down the paper, text 0.2 cm high).
// A weld flag is a group of its leader from the weld (2.0, 3.0) up to the knee (2.1, 2.7), its
// shelf 0.5 cm on to the right, its label at the knee (top left: it hangs under the shelf from
// 2.11 to 2.35 across) and its triangle on the shelf's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "list/picture_label_places.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"

namespace {

std::vector<double> Numbers(const std::string& record) {
  std::istringstream in(record.substr(0, record.find('\xAE')));
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

// Whether every word of a record's head but its code and the words at the places in `others`
// is a number as the lists write one: a sign where negative, digits, a point and six places; the
// words one blank apart, each after a blank.
bool Written_With_Six_Places(const std::string& record, const std::vector<std::size_t>& others) {
  const std::string head = record.substr(0, record.find('\xAE'));
  std::vector<std::string> words;
  for (std::size_t i = 0; i < head.size();) {
    if (head[i] != ' ') return false;
    const std::size_t j = std::min(head.find(' ', i + 1), head.size());
    if (j == i + 1 && j < head.size()) return false;
    words.push_back(head.substr(i + 1, j - i - 1));
    i = j;
  }
  if (!words.empty() && words.back().empty()) words.pop_back();
  for (std::size_t w = 1; w < words.size(); ++w) {
    if (std::find(others.begin(), others.end(), w) != others.end()) continue;
    const std::string& n = words[w];
    const std::size_t digits = n.find('.'), first = n[0] == '-' ? 1 : 0;
    if (digits == std::string::npos || digits == first || n.size() != digits + 7) return false;
    for (std::size_t c = first; c < n.size(); ++c)
      if (c != digits && !std::isdigit(static_cast<unsigned char>(n[c]))) return false;
  }
  return words.size() > 1;
}

std::vector<std::string> Flag_Picture(const std::vector<std::string>& others) {
  std::vector<std::string> r = {" 30", " 13 0.2", " 30",          " 4 1",
                                " 38 0   0", " 30",    " 1  2.0 3.0 2.1 2.7", " 31",
                                " 30",      " 1  2.1 2.7 2.6 2.7",           " 31",
                                " 9 2.1 2.7 2.1 2.7 225 \xAE" "a8\xAF",      " 20  64",
                                " 18 3 2.6 2.7 2.4 2.5 2.4 2.7",             " 1  2.6 2.7 2.4 2.5",
                                " 1  2.4 2.5 2.4 2.7", " 1  2.6 2.7 2.4 2.7", " 31"};
  for (const std::string& o : others) r.insert(r.end(), {" 30", o, " 31"});
  r.push_back(" 31");
  return r;
}
constexpr std::size_t Leader = 6, Shelf = 9, Label = 11, Triangle = 13;

struct Struck_Flag {
  const char* name;
  std::vector<std::string> lines;  // what strikes the label (the plate's edges)
};

void PrintTo(const Struck_Flag& f, std::ostream* os) { *os << f.name; }

class Struck_Flags : public ::testing::TestWithParam<Struck_Flag> {};

// The flag moves whole: the leader still runs from the weld to the knee, the label stands at
// the knee with the shelf and the triangle as drawn (or all of them mirrored to the other side
// of the weld), and no line strikes the label any more.
TEST_P(Struck_Flags, MoveWholeWithTheLeaderOnTheWeld) {
  const std::vector<std::string> in = Flag_Picture(GetParam().lines);
  const std::vector<std::string> out = Place_Picture_Labels(in, true, 0, 10, 0, 6);
  ASSERT_EQ(out.size(), in.size());
  const std::vector<double> label = Numbers(out[Label]), leader = Numbers(out[Leader]);
  const std::vector<double> shelf = Numbers(out[Shelf]), triangle = Numbers(out[Triangle]);
  ASSERT_EQ(label.size(), 6u);
  ASSERT_EQ(leader.size(), 5u);
  ASSERT_EQ(shelf.size(), 5u);
  ASSERT_EQ(triangle.size(), 8u);
  const double kx = label[1], ky = label[2];
  EXPECT_FALSE(kx == 2.1 && ky == 2.7) << "the flag stayed";
  EXPECT_NEAR(leader[1], 2.0, 1e-6);
  EXPECT_NEAR(leader[2], 3.0, 1e-6);
  EXPECT_NEAR(leader[3], kx, 1e-6);
  EXPECT_NEAR(leader[4], ky, 1e-6);
  // The side of the shelf: 225 hangs the label to the right of the knee, 228 to its left.
  const double side = label[5] == 225 ? 1 : -1;
  EXPECT_TRUE(label[5] == 225 || label[5] == 228) << label[5];
  EXPECT_NEAR(shelf[1], kx, 1e-6);
  EXPECT_NEAR(shelf[2], ky, 1e-6);
  EXPECT_NEAR(shelf[3], kx + side * 0.5, 1e-6);
  EXPECT_NEAR(shelf[4], ky, 1e-6);
  EXPECT_NEAR(triangle[2], kx + side * 0.5, 1e-6);
  EXPECT_NEAR(triangle[4], kx + side * 0.3, 1e-6);
  EXPECT_NEAR(triangle[5], ky - 0.2, 1e-6);
  // The moved records are written as the program writes every record: "%lf" numbers, the label's
  // alignment and the triangle's count of corners as they were.
  EXPECT_TRUE(Written_With_Six_Places(out[Leader], {})) << out[Leader];
  EXPECT_TRUE(Written_With_Six_Places(out[Shelf], {})) << out[Shelf];
  EXPECT_TRUE(Written_With_Six_Places(out[Label], {5})) << out[Label];
  EXPECT_TRUE(Written_With_Six_Places(out[Triangle], {1})) << out[Triangle];
  EXPECT_EQ(out[Label].substr(out[Label].find('\xAE')), "\xAE" "a8\xAF");
  EXPECT_EQ(out[Triangle].substr(0, 6), " 18 3 ");
  // The label's ink: 0.26 cm along the shelf, 0.04 to 0.19 cm under it.
  const double x0 = side > 0 ? kx : kx - 0.26, x1 = side > 0 ? kx + 0.26 : kx;
  for (const std::string& line : GetParam().lines) {
    const std::vector<double> n = Numbers(line);
    const bool across = std::min(n[1], n[3]) < x1 && std::max(n[1], n[3]) > x0;
    const bool along = std::min(n[2], n[4]) < ky + 0.19 && std::max(n[2], n[4]) > ky + 0.04;
    EXPECT_FALSE(across && along) << line << " strikes the label at " << kx << " " << ky;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, Struck_Flags,
    ::testing::Values(Struck_Flag{"PlateEdge", {" 1  2.25 0.0 2.25 6.0"}},
                      Struck_Flag{"Flange", {" 1  1.0 2.85 9.0 2.85"}},
                      Struck_Flag{"FlangeAndEdge", {" 1  1.0 2.85 9.0 2.85", " 1  2.3 0.0 2.3 6.0"}}),
    [](const ::testing::TestParamInfo<Struck_Flag>& info) { return std::string(info.param.name); });

// A flag that no line strikes stays as drawn.
TEST(Weld_Flags, StayWhereNoLineStrikesThem) {
  const std::vector<std::string> in = Flag_Picture({" 1  3.0 0.0 3.0 6.0"});
  EXPECT_EQ(Place_Picture_Labels(in, true, 0, 10, 0, 6), in);
}

// A group's text height ends with the group, as in the viewer: the label after it is read at
// the picture's 0.2 cm (capitals up to 2.85) and a line 0.3 cm above its baseline does not
// strike it, although it would strike a label of the group's 0.6 cm (capitals up to 2.56).
TEST(Picture_Labels, TakeUpTheTextHeightOfTheGroupAround) {
  const std::vector<std::string> in = {" 30",  " 13 0.2",          " 30", " 13 0.6",
                                       " 31",  " 2 2.0 3.0 \xAE" "Ab\xAF", " 1  1.0 2.7 5.0 2.7",
                                       " 31"};
  EXPECT_EQ(Place_Picture_Labels(in, true, 0, 10, 0, 6), in);
}

// A label struck by a line that comes from far off, in a picture whose lines spread over a metre
// (the mover looks up the lines near a label on a grid of the picture's lines): "Ab" at 0.2 cm
// ((1401 + 1255)/2048 em = 0.2594 cm wide, its ink from 2.01 to 2.2494) on the line x = 2.1
// moves along itself to the right by the first step of 0.03 cm at which it keeps 0.02 cm from
// the line: 2.01 + dx − 0.02 > 2.1, dx = 0.12.
TEST(Picture_Labels, StruckByALineFromAfarMoveToTheNearestFreePlace) {
  const std::vector<std::string> in = {" 30", " 13 0.2", " 1  100.0 100.0 101.0 101.0", " 1  2.1 -30.0 2.1 40.0",
                                       " 2 2.0 3.0 \xAE" "Ab\xAF", " 1  -20.0 5.5 -19.0 5.5", " 31"};
  std::vector<std::string> out = in;
  out[4] = " 2 2.120000 3.000000 \xAE" "Ab\xAF";
  EXPECT_EQ(Place_Picture_Labels(in, true, 0, 10, 0, 6), out);
}

// Lines drawn one after another close together stand in the lookup as one run with their joint
// extent: here a tick at (2.1 .. 2.15, 3.2 .. 3.25) below "Ab" and, last, the line x = 2.1 from
// 2.75 to 3.25 through it. The run's extent must take in the last line: "Ab" moves right by 0.12
// as above (the tick stays 0.15 below its moved ink; up or down it would have to go 0.3 at least).
TEST(Picture_Labels, StruckByTheLastLineOfAShortRunMove) {
  const std::vector<std::string> in = {" 30", " 13 0.2", " 1  2.1 3.25 2.15 3.25", " 1  2.15 3.25 2.15 3.2",
                                       " 1  2.1 2.75 2.1 3.25", " 2 2.0 3.0 \xAE" "Ab\xAF", " 31"};
  std::vector<std::string> out = in;
  out[5] = " 2 2.120000 3.000000 \xAE" "Ab\xAF";
  EXPECT_EQ(Place_Picture_Labels(in, true, 0, 10, 0, 6), out);
}

// The texts of one record group move together, also where a text of a group within it is drawn
// between them. "Ab" at (2, 3) stands on the line x = 2.1 as above; the group's second "Ab" at
// (3, 4) (its ink from 3.01 to 3.2494) is clear of the line x = 3.3 beside it, but moved right with
// the first by more than 0.11 it would come within 0.02 of that line. So both go left together by
// the first step that takes the first off x = 2.1: 0.18 cm at 165 degrees (dx = -0.173867,
// dy = +0.046587 on the paper that runs down). Alone the first would go right by 0.12. The
// inner group's "Cd" far off is struck by nothing and stays.
TEST(Picture_Labels, OfOneGroupMoveTogetherAroundAGroupWithin) {
  const std::vector<std::string> in = {" 30", " 13 0.2", " 1  2.1 -30.0 2.1 40.0", " 1  3.3 3.5 3.3 4.5",
                                       " 30", " 2 2.0 3.0 \xAE" "Ab\xAF", " 30", " 2 7.0 1.0 \xAE" "Cd\xAF",
                                       " 31", " 2 3.0 4.0 \xAE" "Ab\xAF", " 31", " 31"};
  std::vector<std::string> out = in;
  out[5] = " 2 1.826133 3.046587 \xAE" "Ab\xAF";
  out[9] = " 2 2.826133 4.046587 \xAE" "Ab\xAF";
  EXPECT_EQ(Place_Picture_Labels(in, true, 0, 10, 0, 6), out);
}

// A picture of the frame (0, y1) to (x2, y2) held on a list in memory at scale 1, with a second
// stream beside it; Released() ends the hold and gives what the picture's stream received.
class Held_Picture {
 public:
  Held_Picture(double y1, double y2, double x2 = 10) {
    list_ = open_memstream(&buffer_, &size_);
    other_ = open_memstream(&elsewhere_, &elsewhere_size_);
    Picture_State = Picture_State_Rec{};
    Picture_State.stream = list_;
    Picture_State.scale_x = Picture_State.scale_y = 1;
    Hold_Picture_Records(0, y1, x2, y2);
    held_ = Picture_State.stream;
  }
  Held_Picture(const Held_Picture&) = delete;
  Held_Picture& operator=(const Held_Picture&) = delete;
  FILE* Held() const { return held_; }
  FILE* Other() const { return other_; }
  std::string Released() {
    Release_Picture_Records();
    std::fclose(other_);
    std::free(elsewhere_);
    std::fclose(list_);
    Picture_State = Picture_State_Rec{};
    std::string out(buffer_, size_);
    std::free(buffer_);
    return out;
  }

 private:
  char* buffer_ = nullptr;
  char* elsewhere_ = nullptr;
  std::size_t size_ = 0, elsewhere_size_ = 0;
  FILE* list_ = nullptr;
  FILE* other_ = nullptr;
  FILE* held_ = nullptr;
};

// The records written to a held picture of the frame (0, y1) to (x2, y2) and released: what the
// picture's stream receives.
std::string Released(const std::string& records, double y1, double y2, double x2 = 10) {
  Held_Picture picture(y1, y2, x2);
  std::fputs(records.c_str(), picture.Held());
  return picture.Released();
}

// "Ab" at 0.2 cm on the line x = 2.1, as above: it moves right by 0.12 cm. Every other record
// goes to the list as it was held, byte for byte (two blanks, a tab, a blank line); a last record
// held without its newline gets one.
TEST(Held_Pictures, GoToTheListAsHeldButTheMovedLabels) {
  const std::string head = " 30\n 13 0.2\n 1  2.1 -30.0 2.1 40.0\n", tail = " 4\t1\n\n 31";
  const std::string held = head + " 2 2.0 3.0 \xAE" "Ab\xAF\n" + tail;
  EXPECT_EQ(Released(held, 6, 0), head + " 2 2.120000 3.000000 \xAE" "Ab\xAF\n" + tail + "\n");
  // Without a label, or with one that no line strikes, nothing changes.
  const std::string free = " 30\n 13 0.2\n 1  4.0 -30.0 4.0 40.0\n 2 2.0 3.0 \xAE" "Ab\xAF\n 31\n";
  EXPECT_EQ(Released(free, 6, 0), free);
  EXPECT_EQ(Released(head + tail + "\n", 6, 0), head + tail + "\n");
  EXPECT_EQ(Released("", 6, 0), "");
}

// A picture drawn again takes the places found before only where it is the same picture in the
// same frame: ending at x = 2.3, the frame leaves "Ab" no room on the right (its ink would end at
// 2.2494 + 0.12), and it goes left by the first step that keeps 0.02 cm from the line, 0.18 cm
// at 165 degrees: 2.2494 + 0.18 cos 165° + 0.02 < 2.1, the anchor at (2 - 0.173867,
// 3 + 0.046587) on the paper that runs down.
TEST(Held_Pictures, DrawnAgainInAnotherFrameArePlacedAnew) {
  const std::string held = " 30\n 13 0.2\n 1  2.1 -30.0 2.1 40.0\n 2 2.0 3.0 \xAE" "Ab\xAF\n 31\n";
  const std::string right = " 30\n 13 0.2\n 1  2.1 -30.0 2.1 40.0\n 2 2.120000 3.000000 \xAE" "Ab\xAF\n 31\n";
  const std::string left = " 30\n 13 0.2\n 1  2.1 -30.0 2.1 40.0\n 2 1.826133 3.046587 \xAE" "Ab\xAF\n 31\n";
  EXPECT_EQ(Released(held, 6, 0), right);
  EXPECT_EQ(Released(held, 6, 0, 2.3), left);
  EXPECT_EQ(Released(held, 6, 0), right);
  EXPECT_EQ(Released(held, 6, 0, 2.3), left);
}

// How the line x = 2.1 of a held picture is drawn by the line writer.
enum class Drawn { As_Its_Own_Record, On_A_Record_Left_Open, Into_Another_Stream };

// " 30", " 13 0.2", the line, " 20  0", "Ab" at (2, 3) and " 31" held in the frame (0, 6) to
// (10, 0) at scale 1 and released: what the picture's stream receives.
std::string Drawn_And_Released(Drawn how) {
  Held_Picture picture(6, 0);
  FILE* const held = picture.Held();
  std::fputs(" 30\n 13 0.2\n", held);
  if (how == Drawn::On_A_Record_Left_Open) std::fputs(" 4 1", held);
  if (how == Drawn::Into_Another_Stream) Picture_State.stream = picture.Other();
  Draw_Picture_Line(2.1, -30.0, 2.1, 40.0);
  Picture_State.stream = held;
  std::fputs(" 20  0\n 2 2.0 3.0 \xAE" "Ab\xAF\n 31\n", held);
  return picture.Released();
}

// A line drawn by the line writer while its picture is held strikes the label as one written
// out does ("Ab" moves right by 0.12 cm, as above). Written on past a record left open, it is
// part of that record and draws nothing; drawn into another stream, it is none of the picture's:
// the label stays.
TEST(Held_Pictures, TakeTheLinesDrawnWhileHeldAsWritten) {
  const std::string line = " 1  2.100000 -30.000000 2.100000 40.000000\n";
  EXPECT_EQ(Drawn_And_Released(Drawn::As_Its_Own_Record),
            " 30\n 13 0.2\n" + line + " 20  0\n 2 2.120000 3.000000 \xAE" "Ab\xAF\n 31\n");
  EXPECT_EQ(Drawn_And_Released(Drawn::On_A_Record_Left_Open),
            " 30\n 13 0.2\n 4 1" + line + " 20  0\n 2 2.0 3.0 \xAE" "Ab\xAF\n 31\n");
  EXPECT_EQ(Drawn_And_Released(Drawn::Into_Another_Stream),
            " 30\n 13 0.2\n 20  0\n 2 2.0 3.0 \xAE" "Ab\xAF\n 31\n");
}

// A bolt part, in the bolts' picture colour and green, drawn by a writer of filled records while
// the picture is held, on the right of "Ab" (from x = 2.25 to 3, y = 2 to 4) as the line x = 2.1
// strikes it: every place on the right (from 2.12 on, the ink reaching 2.2494 + 0.12) reaches
// into the bolt, and "Ab" goes left by the first step clear of the line, 0.18 cm at 165 degrees,
// to (2 - 0.173867, 3 + 0.046587), as above. Written on past a record left open or drawn into
// another stream, the part is none of the picture's, and "Ab" moves right by 0.12 cm.
TEST(Held_Pictures, KeepLabelsClearOfTheBoltPartsDrawnWhileHeld) {
  const auto polygon = [] {
    double xs[4] = {2.25, 3.0, 3.0, 2.25}, ys[4] = {2.0, 2.0, 4.0, 4.0};
    Write_Picture_Filled_Polygon(4, xs, ys);
  };
  const auto rectangle = [] { Draw_Picture_Filled_Rectangle(2.25, 2.0, 3.0, 4.0); };
  const std::string left = " 2 1.826133 3.046587 \xAE" "Ab\xAF\n", right = " 2 2.120000 3.000000 \xAE" "Ab\xAF\n";
  const struct {
    Drawn how;
    const std::string& label;
  } cases[] = {{Drawn::As_Its_Own_Record, left}, {Drawn::On_A_Record_Left_Open, right},
               {Drawn::Into_Another_Stream, right}};
  for (const auto& c : cases)
    for (const auto& draw : {std::function<void()>(polygon), std::function<void()>(rectangle)}) {
      Held_Picture picture(6, 0);
      FILE* const held = picture.Held();
      std::fputs(" 30\n 13 0.2\n 1  2.1 -30.0 2.1 40.0\n 30\n 20  59\n50 30 150 30\n", held);
      if (c.how == Drawn::On_A_Record_Left_Open) std::fputs(" 4 1", held);
      if (c.how == Drawn::Into_Another_Stream) Picture_State.stream = picture.Other();
      draw();
      Picture_State.stream = held;
      std::fputs(" 31\n 2 2.0 3.0 \xAE" "Ab\xAF\n 31\n", held);
      const std::string out = picture.Released();
      EXPECT_NE(out.find(c.label), std::string::npos) << out;
    }
}

}  // namespace
