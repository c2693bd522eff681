// Picture blocks and the plot file, byte for byte. The expected texts are written out from
// the record grammar and the plot-file tables; the coordinates are worked by hand (the
// rotation x' = x cos θ + y sin θ, y' = y cos θ − x sin θ, then the scales).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "list/picture_arcs.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"

namespace {

// A text stream in memory.
class Stream {
 public:
  // open_memstream keeps the addresses of buffer_ and size_ and writes the text's start and length
  // there on each flush or close, so the object must stay in place while the stream is open. A
  // copy would leave two owners of one buffer and one stream.
  Stream() : file_(open_memstream(&buffer_, &size_)) {}
  // The stream is closed before the buffer is freed, because fclose still flushes into the buffer
  // and may move it. After forget_file only the buffer is left to release.
  ~Stream() {
    if (file_) std::fclose(file_);
    std::free(buffer_);
  }
  FILE* file() const { return file_; }
  // Without the flush, buffer_ and size_ would still describe the text of the last flush. That is
  // why the tests can call this between two drawing calls and compare only what came after. Once
  // the stream is closed, the buffer stays readable until it is freed.
  std::string text() {
    if (file_) std::fflush(file_);
    return std::string(buffer_ ? buffer_ : "", size_);
  }
  // The plot file is closed by Close_Plot_File: afterwards only the text is read.
  void forget_file() { file_ = nullptr; }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  // Declared after buffer_ and size_, since members are initialised in the order of their
  // declaration. Placed before them, their null initialisers would run after open_memstream had
  // been given their addresses and could wipe what it stored.
  FILE* file_;
};

// Gives each test a picture list and a plot file in memory, and puts the global picture and plot
// states back to their initial values. The drawing functions take no stream of their own but work
// on these globals, so anything left over from one test would change the output of the next.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    Picture_State = Picture_State_Rec{};
    Plot_File_State = Plot_File_State_Rec{};
  }
  void TearDown() override {
    // A test that leaves its plot file open has it closed here, while the stream behind it still
    // exists. Close_Plot_File closes the FILE itself, so the stream must forget it or the
    // destructor would close it a second time. A test that closes the plot file itself must call
    // forget_file too.
    if (Plot_File_Open()) {
      Close_Plot_File();
      plot.forget_file();
    }
    Picture_State = Picture_State_Rec{};
  }
  Stream list;
  Stream plot;
};

TEST_F(Pictures, HeaderWithoutTitlesAndTheMirroredExtents) {
  // The first corner is (0, 26) and the second (15, 0), so only y runs backwards. The header lists
  // both x values first and then both y values, in the order given and not sorted: 0 15 26 0.
  Begin_Picture(list.file(), 0, 26, 15, 0, 1, 1, 0, nullptr);
  EXPECT_EQ(list.text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
  EXPECT_EQ(Picture_State.mirror_mode, 2);
  EXPECT_EQ(Picture_State.y_reversed, 1);
  EXPECT_EQ(Picture_State.x_direction, 1);
  // One reversed axis turns the picture over, hence -1; with no axis reversed, as in the next
  // test, it is 1.
  EXPECT_EQ(Picture_State.handedness, -1);
  // The sum of the two y extents, 26 + 0. A plot coordinate is mirrored as sum minus y, which maps
  // the range onto itself.
  EXPECT_EQ(Picture_State.mirror_sum, 26);
  EXPECT_DOUBLE_EQ(Picture_State.mark_size, 0.3);
}

TEST_F(Pictures, HeaderWithTitlesInTwoGroups) {
  // Value-initialised, so the titles not set below are empty strings. Each group of three starts
  // with a line of flags, followed by its non-empty titles only: titles 0 and 2 give "1 0 1",
  // title 4 gives "0 1 0".
  Picture_Titles_Rec titles{};
  std::snprintf(titles.text[0], 80, "Ansicht");
  std::snprintf(titles.text[2], 80, "Schnitt A-A");
  std::snprintf(titles.text[4], 80, "M 1:10");
  // The two scales apply to x and y separately: 100 · 0.1 and 50 · 0.2 both give 10 in the extents
  // line.
  Begin_Picture(list.file(), 0, 0, 100, 50, 0.1, 0.2, 0, &titles);
  EXPECT_EQ(list.text(),
            "#SHOWGRAFIC\n 1 0 1\n Ansicht\n Schnitt A-A\n 0 1 0\n M 1:10\n-1\n"
            "0.000000 10.000000 0.000000 10.000000\n");
  EXPECT_EQ(Picture_State.mirror_mode, 0);
  EXPECT_EQ(Picture_State.handedness, 1);
  EXPECT_DOUBLE_EQ(Picture_State.scale_min, 0.1);
  EXPECT_DOUBLE_EQ(Picture_State.scale_max, 0.2);
}

TEST_F(Pictures, RotatedPictureTurnsExtentsAndRecords) {
  // Corners of (0,0)-(10,5) turned by π/2: x' = y, y' = −x, so x 0 … 5 and y −10 … 0.
  Begin_Picture(list.file(), 0, 0, 10, 5, 2, 2, M_PI / 2, nullptr);
  // Turned first and scaled after: (10, 0) becomes (0, -10) and then (0, -20); (10, 5) becomes (5,
  // -10) and then (10, -20).
  Draw_Picture_Line(10, 0, 10, 5);
  Print_To_Stream(list.file(), " -1\n");
  EXPECT_EQ(list.text(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 -20.000000 0.000000\n"
            " 1  0.000000 -20.000000 10.000000 -20.000000\n -1\n");
  // The bounds come back as both minima and then both maxima, unlike the header's x, x, y, y. They
  // are neither turned nor scaled, so here they are simply the line's own end points.
  double xmin, ymin, xmax, ymax;
  Get_Picture_Bounds(&xmin, &ymin, &xmax, &ymax);  // unrotated points
  EXPECT_EQ(xmin, 10);
  EXPECT_EQ(ymin, 0);
  EXPECT_EQ(xmax, 10);
  EXPECT_EQ(ymax, 5);
}

TEST_F(Pictures, TinyRotationKeepsTheExtentsButTurnsTheRecords) {
  // Turned extents would reach x = 10 cos 0.0004 + 5 sin 0.0004, about 10.002, and y = -0.004, and
  // both would show in six places. The header expected below has neither.
  Begin_Picture(list.file(), 0, 0, 10, 5, 1, 1, 0.0004, nullptr);
  const std::string head = list.text();
  EXPECT_NE(head.find("0.000000 10.000000 0.000000 5.000000\n"), std::string::npos);
  Draw_Picture_Line(10, 0, 10, 0);
  // (10, 0) turned by 0.0004: (10·cos 0.0004, −10·sin 0.0004) = (9.999999, −0.004000).
  EXPECT_EQ(list.text().substr(head.size()), " 1  9.999999 -0.004000 9.999999 -0.004000\n");
}

TEST_F(Pictures, NoListWritesNothingAndDoesNotCrash) {
  // The rotation of 0.3 matters here: it makes the calls go through the turning of points even
  // though there is no list to write to.
  Begin_Picture(nullptr, 0, 0, 100, 50, 1, 1, 0.3, nullptr);
  Draw_Picture_Line(0, 0, 10, 10);
  double xs[] = {0, 10, 5}, ys[] = {0, 0, 8};
  Draw_Picture_Filled_Polygon(3, xs, ys);
  Draw_Picture_Filled_Rectangle_With_Hole(0, 0, 10, 10, 2, 2, 4, 4);
  Print_Picture_Text(1, 2, 4, 1, "%s %d", "Text", 3);
  Draw_Picture_Arc(5, 5, 4, 0, 360);
  Draw_Picture_Filled_Ring(5, 5, 4, 2);
  Draw_Picture_Circled_Number(5, 5, 1, 1, 12);
  Draw_Picture_Label_Box_Sized(3, 3, 0.2, "HEB 300");
  // The arrays are handed over writable, and turning by 0.3 and back leaves rounding errors, so
  // the comparison allows a small tolerance.
  EXPECT_NEAR(xs[2], 5, 1e-12);  // the polygon came back unturned
  EXPECT_NEAR(ys[2], 8, 1e-12);
  // Bounds are gathered even without a list. The value is exactly 10 because the points enter
  // unturned; the corner (10, 10) turned by 0.3 would have x of about 12.5.
  EXPECT_EQ(Picture_State.bounds[2], 10);
}

TEST_F(Pictures, PolylineFilledShapesAndLabelBox) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  const std::size_t start = list.text().size();
  const double xs[] = {0, 1, 1}, ys[] = {0, 0, 1};
  // A count of 1 or -1 has no second point and writes nothing, so the expected text starts with
  // the two lines of the call with -3. The sign tells whether the outline is closed: negative
  // leaves it open, positive adds the closing line.
  Draw_Picture_Polyline(1, xs, ys);
  Draw_Picture_Polyline(-1, xs, ys);
  Draw_Picture_Polyline(-3, xs, ys);  // two lines
  Draw_Picture_Polyline(3, xs, ys);   // three: the last from the first to the last point
  Draw_Picture_Label_Box("A", 5, 5, 1, 1);  // one character: a square box
  // The box reaches 0.8 to each side of (5, 5), from 4.2 to 5.8. Record 24 holds left, top, right,
  // bottom. The fill comes before the outline and the text because later records are drawn over
  // earlier ones. The suffix on the last piece applies to the whole joined literal.
  EXPECT_EQ(list.text().substr(start),
            " 1  0.000000 0.000000 1.000000 0.000000\n"
            " 1  1.000000 0.000000 1.000000 1.000000\n"
            " 1  0.000000 0.000000 1.000000 0.000000\n"
            " 1  1.000000 0.000000 1.000000 1.000000\n"
            " 1  0.000000 0.000000 1.000000 1.000000\n"
            " 30\n 52\n 20  0\n"
            " 24  4.200000 5.800000 5.800000 4.200000\n"
            " 1  4.200000 4.200000 4.200000 5.800000\n"
            " 1  4.200000 5.800000 5.800000 5.800000\n"
            " 1  5.800000 5.800000 5.800000 4.200000\n"
            " 1  5.800000 4.200000 4.200000 4.200000\n"
            " 14 0.000000 0\n"
            " 10 5.000000 5.000000 5.000000 5.000000 210 «A»\n"
            " 31\n 53\n"_cp);
}

TEST_F(Pictures, ColourOutputOffDropsFilledPolygons) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  // Switched off before the start is measured. From then on the polygon leaves no record at all,
  // while a colour request is still written, but as colour 0 instead of 7.
  Set_Picture_Colour_Output(0);
  const std::size_t start = list.text().size();
  double xs[] = {0, 1, 1}, ys[] = {0, 0, 1};
  Draw_Picture_Filled_Polygon(3, xs, ys);
  Set_Picture_Colour(7);
  EXPECT_EQ(list.text().substr(start), " 20  0\n");
  Set_Picture_Colour_Output(1);
  Set_Picture_Colour(7);
  Set_Picture_Line_Pattern(3);
  Set_Picture_Line_Pattern(9);
  // Compared from the same start, so the first colour record appears again. Switching the output
  // back on writes nothing itself. Pattern 3 gives four lengths after their count, and the unknown
  // pattern 9 falls back to a record with a count of 0.
  EXPECT_EQ(list.text().substr(start), " 20  0\n 20  7\n 38 4 0.28 0.05 0.04 0.05 0\n 38 0   0\n");
}

TEST_F(Pictures, TextAlignments) {
  // The codes fit a sum of 200, a horizontal part and a vertical part: 212 = 200 + 4 + 8, 226 =
  // 200 + 2 + 24, 201 = 200 + 1 + 0. The plot file numbers the same alignments differently, so
  // each needs its own function.
  EXPECT_EQ(Picture_Text_Alignment_Code(4, 1), 212);
  EXPECT_EQ(Plot_Text_Alignment(4, 1), 6);
  EXPECT_EQ(Picture_Text_Alignment_Code(7, 4), 226);  // any other vertical value is top
  EXPECT_EQ(Plot_Text_Alignment(7, 4), 5);            // an unknown combination is 5
  EXPECT_EQ(Picture_Text_Alignment_Code(0, 3), 201);
  EXPECT_EQ(Plot_Text_Alignment(2, 3), 7);
  EXPECT_EQ(Picture_Text_Alignment_Code(2, 9), 225);
}

TEST_F(Pictures, SetTextAngleFollowsTheHandedness) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  // Whole turns are taken off: 7π - 3 · 2π = π. Both ends of the range are kept as they are, so -π
  // below stays -π and does not become π.
  Set_Picture_Text_Angle(7 * M_PI);
  EXPECT_NEAR(Get_Picture_Text_Angle(), M_PI, 1e-12);
  Set_Picture_Text_Angle(-M_PI);
  EXPECT_NEAR(Get_Picture_Text_Angle(), -M_PI, 1e-12);
  // A second start on the same list sets the handedness anew. With -1 the angle changes its sign,
  // so 1 is stored as -1.
  Begin_Picture(list.file(), 0, 10, 10, 0, 1, 1, 0, nullptr);  // handedness −1
  Set_Picture_Text_Angle(1);
  EXPECT_NEAR(Get_Picture_Text_Angle(), -1, 1e-12);
}

TEST_F(Pictures, ChooseScaleIndexIsStrict) {
  const double denominators[] = {10, 20, 50};
  // 100 × 50 into 10 × 10: 0.1 fits 1:20 only strictly (1/10 is not below 0.1).
  EXPECT_EQ(Choose_Picture_Scale_Index(10, 10, 100, 50, 3, denominators), 1);
  // The limit is 10/50 = 0.2 in both directions and 1/10 lies below it, so the first denominator
  // already fits.
  EXPECT_EQ(Choose_Picture_Scale_Index(10, 10, 50, 50, 3, denominators), 0);
}

TEST_F(Pictures, WholePlotFileBesideThePicture) {
  Begin_Picture(list.file(), 10, 20, 110, 70, 0.1, 0.1, 0, nullptr);
  // The result is the length of the formatted title: "Anschluss 7" has 11 characters.
  EXPECT_EQ(Open_Plot_File(plot.file(), 10, 20, 110, 70, 0.1, 0, "Anschluss %d", 7), 11);
  Draw_Picture_Line(10, 20, 110, 70);
  double xs[] = {10, 60, 110}, ys[] = {20, 70, 20};
  Draw_Picture_Filled_Polygon(3, xs, ys);
  Print_Picture_Text_Centred(60, 45, "A");
  // The end mark is written by the test itself; closing the plot file does not touch the list.
  Print_To_Stream(list.file(), " -1\n");
  EXPECT_EQ(Close_Plot_File(), 0);
  plot.forget_file();
  EXPECT_FALSE(Plot_File_Open());
  EXPECT_EQ(Close_Plot_File(), 0);  // closed once: a second close does nothing

  // List records carry scaled coordinates, so (10, 20) at 0.1 becomes (1, 2). The plot entities
  // below keep 10 and 20, and the plot file states its offset of -1 and -2 in the coordinates
  // table instead.
  EXPECT_EQ(list.text(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n1.000000 11.000000 2.000000 7.000000\n"
            " 1  1.000000 2.000000 11.000000 7.000000\n"
            " 18 3 1.000000 2.000000 6.000000 7.000000 11.000000 2.000000 \n"
            " 9 6.000000 4.500000 6.000000 4.500000 210 «A»\n"
            " -1\n"_cp);
  // The tables hang together by number: seven widths for each of six colours make pens 0 to 41,
  // and three fillings per colour make 0 to 17. In the entities, edges and points are counted
  // separately and on through the file: the line takes edge 1 and points 1 and 2, the area edges 2
  // to 4 and points 3 to 5, its last edge leading back to point 3.
  const char* expected =
    "vomr-DrevLin (1.0)A\n"
    "Anschluss 7\n"
    "10.000000 5.000000\n"
    "0\n"
    "\n"
    "*TABLES\n"
    "-colors 5\n"
    " 1  0 0 194\n"
    " 2  255 0 0\n"
    " 3  68 255 0\n"
    " 4  255 101 255\n"
    " 5  255 255 0\n"
    "-pens 42\n"
    " 0  0.180000 0\n"
    " 1  0.200000 0\n"
    " 2  0.350000 0\n"
    " 3  0.500000 0\n"
    " 4  0.750000 0\n"
    " 5  1.000000 0\n"
    " 6  0.020000 0\n"
    " 7  0.180000 1\n"
    " 8  0.200000 1\n"
    " 9  0.350000 1\n"
    " 10  0.500000 1\n"
    " 11  0.750000 1\n"
    " 12  1.000000 1\n"
    " 13  0.020000 1\n"
    " 14  0.180000 2\n"
    " 15  0.200000 2\n"
    " 16  0.350000 2\n"
    " 17  0.500000 2\n"
    " 18  0.750000 2\n"
    " 19  1.000000 2\n"
    " 20  0.020000 2\n"
    " 21  0.180000 3\n"
    " 22  0.200000 3\n"
    " 23  0.350000 3\n"
    " 24  0.500000 3\n"
    " 25  0.750000 3\n"
    " 26  1.000000 3\n"
    " 27  0.020000 3\n"
    " 28  0.180000 4\n"
    " 29  0.200000 4\n"
    " 30  0.350000 4\n"
    " 31  0.500000 4\n"
    " 32  0.750000 4\n"
    " 33  1.000000 4\n"
    " 34  0.020000 4\n"
    " 35  0.180000 5\n"
    " 36  0.200000 5\n"
    " 37  0.350000 5\n"
    " 38  0.500000 5\n"
    " 39  0.750000 5\n"
    " 40  1.000000 5\n"
    " 41  0.020000 5\n"
    "-linetypes 4\n"
    " 0 0 1\n"
    " 1 1 0 2.0 1.0\n"
    " 2 2 0 3.0 1.0 1.0 1.0\n"
    " 3 1 0 1.0 2.0\n"
    "-fonts 12\n"
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
    "-fillings 18\n"
    " 0 -45.000000 1   0 1.000000 6 0\n"
    " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n"
    " 2 0.000000 1   0 0.010000 0 0\n"
    " 3 -45.000000 1   0 1.000000 13 0\n"
    " 4 45.000000 2   0 1.000000 13 0    1 1.000000 13 1 \n"
    " 5 0.000000 1   0 0.010000 7 0\n"
    " 6 -45.000000 1   0 1.000000 20 0\n"
    " 7 45.000000 2   0 1.000000 20 0    1 1.000000 20 1 \n"
    " 8 0.000000 1   0 0.010000 14 0\n"
    " 9 -45.000000 1   0 1.000000 27 0\n"
    " 10 45.000000 2   0 1.000000 27 0    1 1.000000 27 1 \n"
    " 11 0.000000 1   0 0.010000 21 0\n"
    " 12 -45.000000 1   0 1.000000 34 0\n"
    " 13 45.000000 2   0 1.000000 34 0    1 1.000000 34 1 \n"
    " 14 0.000000 1   0 0.010000 28 0\n"
    " 15 -45.000000 1   0 1.000000 41 0\n"
    " 16 45.000000 2   0 1.000000 41 0    1 1.000000 41 1 \n"
    " 17 0.000000 1   0 0.010000 35 0\n"
    "-coordinates 1\n"
    " 0 «1:1000» 1000 0 -1.000000 -2.000000 0 0.0 0.0 0 0.0 0.0\n"
    "-layers 5\n"
    " 0 «Folie 1» 1 1 «Schnitt»\n"
    " 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n"
    " 3 «Folie 4» 1 1 «Schraffur»\n"
    " 4 «Folie 5» 1 1 «Texte»\n"
    "*EOT\n"
    "\n"
    "*ENTITIES\n"
    "-setcoorsys 0\n"
    "-setlayer 0\n"
    "-line @1 ( @1 10.000000 20.000000 ) #2 41 0 1 0.0\n"
    "-point @2 110.000000 70.000000\n"
    "-area / 0 17\n"
    " 3 0 ( @2 ( @3 10.000000 20.000000 ) #4 41 0 1 0.0 )\n"
    " 0 ( @3 ( @4 60.000000 70.000000 ) #5 41 0 1 0.0 )\n"
    " 0 ( @4 ( @5 110.000000 20.000000 ) #3 41 0 1 0.0 )\n"
    "-text / 1 2 0 2 1 5 60.000000 45.000000 0. 1.2 0. 0.\n"
    "    «A»\n"
    "*EOI\n\n"_cp;
  EXPECT_EQ(plot.text(), expected);
}

TEST_F(Pictures, PlotSelectorsClampAndNegativeFillingSkipsAreas) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  Open_Plot_File(plot.file(), 0, 0, 10, 10, 1, 0, "%s", "T");
  // Each selector returns the value it settled on, held between 0 and the last entry of its table:
  // 42 pens give 41, 18 fillings 17, 4 line types 3, 12 fonts 11 and 5 layers 4.
  EXPECT_EQ(Set_Plot_Pen(50), 41);
  EXPECT_EQ(Set_Plot_Pen(-2), 0);
  EXPECT_EQ(Set_Plot_Filling(40), 17);
  EXPECT_EQ(Set_Plot_Line_Type(7), 3);
  EXPECT_EQ(Set_Plot_Font(12), 11);
  EXPECT_EQ(Set_Plot_Layer(9), 4);
  // Filling alone is not raised to 0: a negative value becomes -1 and means that no areas are
  // written to the plot file.
  EXPECT_EQ(Set_Plot_Filling(-3), -1);
  // Measured after the selectors, so only the output of the three filled shapes is compared.
  const std::size_t before = plot.text().size();
  double xs[] = {0, 1, 1}, ys[] = {0, 0, 1};
  Draw_Picture_Filled_Polygon(3, xs, ys);
  Draw_Picture_Filled_Circle(5, 5, 2);
  Draw_Picture_Filled_Rectangle(0, 0, 1, 1);
  EXPECT_EQ(plot.text().substr(before), "");
  Close_Plot_File();
  plot.forget_file();
  EXPECT_EQ(Open_Plot_File(nullptr, 0, 0, 1, 1, 1, 0, "Titel %d", 12), 8);  // null: title length
  EXPECT_FALSE(Plot_File_Open());
}

TEST_F(Pictures, MirroredPlotEntities) {
  // Extents y from 26 to 0: mirror mode 2, a y of 20 is written as 26 − 20 = 6.
  Begin_Picture(list.file(), 0, 26, 15, 0, 1, 1, 0, nullptr);
  Open_Plot_File(plot.file(), 0, 26, 15, 0, 1, 0, "M");
  const std::size_t before = plot.text().size();
  Draw_Picture_Line(0, 20, 15, 20);
  Print_Picture_Text_Bottom_Centred(7.5, 20, "x");
  Draw_Picture_Filled_Rectangle(1, 20, 3, 24);
  // The rectangle's y values 20 and 24 become 26 - 20 = 6 and 26 - 24 = 2, and its outline starts
  // at (1, 2). The fourth corner is written with four places where the others have six, which a
  // byte comparison has to respect.
  EXPECT_EQ(plot.text().substr(before),
            "-line @1 ( @1 0.000000 6.000000 ) #2 41 0 1 0.0\n"
            "-point @2 15.000000 6.000000\n"
            "-text / 1 2 0 2 1 2 7.500000 6.000000 0. 1.2 0. 0.\n"
            "    «x»\n"
            "-area / 0 17\n"
            " 4 0 ( @2 ( @3 1.000000 2.000000 ) #4 41 0 0 0.0 )\n"
            " 0 ( @3 ( @4 1.000000 6.000000 ) #5 41 0 0 0.0 )\n"
            " 0 ( @4 ( @5 3.000000 6.000000 ) #6 41 0 0 0.0 )\n"
            " 0 ( @5 ( @6 3.0000 2.0000 ) #3 41 0 0 0.0 )\n"_cp);
}

TEST_F(Pictures, RotatedAndMirroredPlotEntities) {
  // (0,5)-(10,0) turned by π/2: x 0 … 5, y from 0 down to −10; mirror sum −10.
  Begin_Picture(list.file(), 0, 5, 10, 0, 1, 1, M_PI / 2, nullptr);
  EXPECT_EQ(Picture_State.mirror_mode, 2);
  EXPECT_DOUBLE_EQ(Picture_State.mirror_sum, -10);
  Open_Plot_File(plot.file(), 0, 5, 10, 0, 1, M_PI / 2, "R");
  const std::size_t before = plot.text().size();
  Draw_Picture_Line(10, 0, 10, 5);  // turned: (0, −10) – (5, −10); mirrored: y 0
  EXPECT_EQ(plot.text().substr(before),
            "-line @1 ( @1 0.000000 0.000000 ) #2 41 0 1 0.0\n"
            "-point @2 5.000000 0.000000\n");
  // Only the plot file is mirrored; the picture record keeps the turned y of -10. The record is
  // searched for because the header stands before it.
  EXPECT_NE(list.text().find(" 1  0.000000 -10.000000 5.000000 -10.000000\n"), std::string::npos);
}

TEST_F(Pictures, RectangleWithHoleOnlyWhenStrictlyInside) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  Open_Plot_File(plot.file(), 0, 0, 10, 10, 1, 0, "H");
  std::size_t list_start = list.text().size(), plot_start = plot.text().size();
  // A filled record has no way to leave a hole, so the list paints the inner rectangle over the
  // outer one in colour 0. The plot area names one hole and lists its corners after the outer
  // four, starting with edge 5 and point 5.
  Draw_Picture_Filled_Rectangle_With_Hole(0, 0, 4, 4, 1, 1, 2, 2);
  EXPECT_EQ(list.text().substr(list_start),
            " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n"
            " 24  1.000000 2.000000 2.000000 1.000000\n");
  EXPECT_EQ(plot.text().substr(plot_start).substr(0, 18), "-area / 1 17\n 4 0 ");
  EXPECT_NE(plot.text().find(" 4 0 ( @5 ( @5 1.000000 1.000000 ) #6 41 0 0 0.0 )\n"),
            std::string::npos);
  list_start = list.text().size();
  plot_start = plot.text().size();
  // The hole's left edge lies on x = 0, the outer edge, so it is dropped from both outputs. The
  // colour record is written all the same.
  Draw_Picture_Filled_Rectangle_With_Hole(0, 0, 4, 4, 0, 1, 2, 2);  // touches the edge
  EXPECT_EQ(list.text().substr(list_start), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");
  EXPECT_EQ(plot.text().substr(plot_start).substr(0, 13), "-area / 0 17\n");
}

TEST_F(Pictures, GreyPlotHeader) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  Open_Plot_File_Grey(plot.file(), 0, 0, 10, 10, 1, 0, "G");
  const std::string text = plot.text();
  const std::size_t colours = text.find("-colors 5\n");
  const std::size_t pens = text.find("-pens 43\n");
  // Checked before use, because substr throws when it is given npos as its start.
  ASSERT_NE(colours, std::string::npos);
  ASSERT_NE(pens, std::string::npos);
  EXPECT_EQ(text.substr(colours, pens - colours),
            "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
            " 5  230 230 230\n");
  const std::size_t types = text.find("-linetypes");
  const std::size_t fonts = text.find("-fonts 12\n");
  // After the 42 pens of the six colours one more, pen 42 of colour 5.
  EXPECT_EQ(text.substr(types - 31, fonts - types + 31),
            " 41  0.020000 5\n 42  0.0001 5\n\n"
            "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
            "4 1 0 0.1 20.0\n");
  const std::size_t fillings = text.find("-fillings");
  const std::size_t coordinates = text.find("-coordinates");
  // The first six fillings use pens 2, 9, 16, 23, 30 and 37, seven apart and so the same width in
  // each colour.
  EXPECT_EQ(text.substr(fillings, coordinates - fillings),
            "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n 1 00.0 1 0 0.20000 9 0\n"
            " 2 00.0 1 0 0.20000 16 0\n 3 00.0 1 0 0.20000 23 0\n 4 00.0 1 0 0.20000 30 0\n"
            " 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
            " 7 0.000000 1   0 10000.000000 1 4\n");
  EXPECT_NE(text.find(" 11 « 1.00  kursiv  » 0 1 10.000000"_cp), std::string::npos);
}

TEST_F(Pictures, TextsUnderARotation) {
  // Rotation π/2 and a text angle of π/2: record 14 carries 0°, the plot text 180°. The turned
  // texts stand at the rotated point (2, 1) -> (1, −2); the plain ones keep their point.
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, M_PI / 2, nullptr);
  Open_Plot_File(plot.file(), 0, 0, 10, 10, 1, M_PI / 2, "T");
  // Set directly in the state, so that no setter limits the angle or applies the handedness to it.
  Picture_State.text_angle = M_PI / 2;
  const std::size_t list_start = list.text().size(), plot_start = plot.text().size();
  Print_Picture_Text_Rotated(2, 1, "R");
  Print_Picture_Text_Turned(2, 1, "T");
  Print_Picture_Text_Rotated_Aligned(2, 1, 2, 1, "%s%d", "A", 1);
  Print_Picture_Text_Vertical(2, 1, "V");
  Print_Picture_Text(2, 1, 0, 3, "%.1f", 2.5);
  // The vertical text needs no angle record: its code 466 is the centred 210 plus 256 for the
  // quarter turn, and its plot angle is a fixed 90. The last text has no angle record either, yet
  // its plot entity still carries 180°.
  EXPECT_EQ(list.text().substr(list_start),
            " 14 0.000000 0\n 10 1.000000 -2.000000 1.000000 -2.000000 210 «R»\n"
            " 14 0.000000 0\n 3 1.000000 -2.000000 «T»\n"
            " 14 0.000000 0\n 10 1.000000 -2.000000 1.000000 -2.000000 228 «A1»\n"
            " 9 2.000000 1.000000 2.000000 1.000000 466 «V»\n"
            " 9 2.000000 1.000000 2.000000 1.000000 201 «2.5»\n"_cp);
  EXPECT_EQ(plot.text().substr(plot_start),
            "-text / 1 2 0 2 1 5 1.000000 -2.000000 180.000000 1.2 0. 0.\n    «R»\n"
            "-text / 1 2 0 2 1 7 1.000000 -2.000000 180.000000 1.2 0. 0.\n    «T»\n"
            "-text / 1 3 0 2 1 9 1.000000 -2.000000 180.000000 1.2 0. 0.\n    «A1»\n"
            "-text / 1 2 0 2 1 5 2.000000 1.000000 90. 1.2 0. 0.\n    «V»\n"
            "-text / 1 4 0 2 1 1 2.000000 1.000000 180.000000 1.2 0. 0.\n    «2.5»\n"_cp);
}

TEST_F(Pictures, GroupsRestoreSelectorsAndAngles) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0.5, nullptr);
  Open_Plot_File(plot.file(), 0, 0, 10, 10, 1, 0.5, "G");
  Set_Plot_Pen(3);
  Begin_Picture_Group();
  Set_Plot_Pen(9);
  Set_Plot_Font(4);
  // The angles are changed in the state itself, not through a setter. The end of the group must
  // still bring them back, because it restores what was stored at its beginning.
  Picture_State.rotation = 0;
  Picture_State.text_angle = 1;
  End_Picture_Group();
  EXPECT_EQ(Plot_File_State.pen, 3);
  EXPECT_EQ(Plot_File_State.font, 0);
  EXPECT_EQ(Picture_State.rotation, 0.5);
  EXPECT_EQ(Picture_State.text_angle, 0);
  // With extended records off, a group writes only its 30 and 31; otherwise 52 follows the 30 and
  // 53 follows the 31, as the label box shows.
  Set_Picture_Extended_Records(0);
  const std::size_t start = list.text().size();
  Begin_Picture_Group();
  End_Picture_Group();
  EXPECT_EQ(list.text().substr(start), " 30\n 31\n");
}

TEST_F(Pictures, BandAndOpenArrow) {
  Begin_Picture(list.file(), 0, 0, 10, 10, 1, 1, 0, nullptr);
  const std::size_t start = list.text().size();
  // A band 2 wide on (0,0)-(4,0): corners (0,−1), (4,−1), (4,1), (0,1).
  Draw_Picture_Band(0, 0, 4, 0, 2, 0);
  // An arrow with its tip at (0,0) and the tail at (10,0): barbs 2 back and 1 to either side.
  Draw_Picture_Open_Arrow(0, 0, 10, 0, 2, 2);
  // The tail's -0.000000 belongs to the expected bytes: a change in the arithmetic that gives a
  // positive zero there fails the test although the values are equal.
  EXPECT_EQ(list.text().substr(start),
            " 18 4 0.000000 -1.000000 4.000000 -1.000000 4.000000 1.000000 0.000000 1.000000 \n"
            " 30\n 52\n"
            " 1  0.000000 0.000000 10.000000 -0.000000\n"
            " 1  0.000000 0.000000 2.000000 1.000000\n"
            " 1  0.000000 0.000000 2.000000 -1.000000\n"
            " 31\n 53\n");
}

}  // namespace
