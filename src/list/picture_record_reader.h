// The records of a picture read back as the list viewer reads them: each record's code, its
// numbers and its text, with the look it is drawn in (text style, size and angle, picture colour
// and colour of record 50) and the record groups it belongs to. The viewer takes up at a group's
// end the look it had at the group's start. A text record becomes the box it takes on the paper
// (list/picture_text_metrics.h), a filled record its corners. The label mover, the sketches'
// overhang measure and the checks of the lists' pictures all read pictures by this one reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "list/picture_records.h"
#include "list/picture_text_metrics.h"

struct Picture_Look_Rec {
  int style = 9;     // record 7
  double size = -1;  // record 13 (cm); below 0: the style's height
  double angle = 0;  // record 14 (degrees)
  int colour = 0;    // record 20
  int rgb = 0;       // record 50, packed 0xRRGGBB
};

struct Picture_Record_Rec {
  int code = 0;
  std::vector<double> numbers;  // the numbers before the text, the code first
  bool has_text = false;        // a text between 0xAE and 0xAF
  std::string text;             // as written, markup kept
  Picture_Look_Rec look;        // in force after the record
  // The record groups it is drawn in, below the picture's own (outermost first), and the
  // innermost of them (-1 at the picture's own level).
  std::vector<int> groups;
  int group = -1;
};

// What the reader keeps from one record to the next; a new one starts a picture.
struct Picture_Record_Reader_Rec {
  Picture_Look_Rec look;
  std::vector<Picture_Look_Rec> looks;  // of the open groups, as each began
  std::vector<int> groups;              // the open groups, the picture's own first
  int next_group = 0;
  std::vector<double> numbers;  // the next record's, as they are read
};

// The records of a picture's text, each without its newline: one for each newline and one for a
// text after the last.
std::vector<std::string_view> Picture_Record_Lines(std::string_view text);
// Reads the next record of a picture into *record. False for a line without a leading number,
// which changes nothing.
bool Read_Picture_Record(Picture_Record_Reader_Rec* reader, std::string_view line, Picture_Record_Rec* record);
// What a record of the code with the count numbers after its code changes of what the reader
// keeps (the look, the open groups), as Read_Picture_Record takes it; for a reader that passes
// over the rest of such a record.
void Take_Picture_Look(Picture_Record_Reader_Rec* reader, int code, const double* numbers, std::size_t count);
// The numbers at the head of a text up to the first word that is none, as a text stream reads
// them.
void Picture_Record_Numbers(std::string_view head, std::vector<double>* numbers);
// The next count numbers of a record from rest on (past its code and the blank after it), where
// each is a decimal as the program writes it (six places) followed by a blank or the end: true
// with them as Picture_Record_Numbers reads them. False for any other, which it reads.
bool Picture_Written_Numbers(std::string_view rest, double* numbers, int count);
// The first numbers of a head (at most `most` of them, into numbers) as Picture_Record_Numbers
// reads them: their count. Plain whole numbers and decimals written with six places are taken in
// one step each, any other head is read in full.
int Picture_First_Numbers(std::string_view head, double* numbers, int most);
// The value that a number written with six places ("%lf", as the line records are written)
// reads back as, told from the number without its text: true with it, false where it cannot be
// told so (not finite, a million or more, or a sixth place too near a half); the text is then
// the one to read.
bool Picture_Written_Value(double written, double* read);
// Whether a record of the code changes what the reader keeps: the look or the open groups.
inline bool Picture_Record_Sets_Look(int code) {
  return code == Picture_Code_Text_Style || code == Picture_Code_Text_Size || code == Picture_Code_Text_Angle ||
         code == Picture_Code_Colour || code == Picture_Code_Rgb || code == Picture_Code_Group_Begin ||
         code == Picture_Code_Group_End;
}

// A text record (2 and 3 plain, 9 and 10 aligned) as the viewer places it: the characters it
// shows, its anchor, letter height (cm), angle (degrees) and alignment as Picture_Text_Box takes
// them.
struct Picture_Record_Text_Rec {
  std::string shown;
  double x = 0, y = 0, em = 0, angle = 0;
  int h = 0, v = 0;
};
// False where the record is no text record or shows nothing but blanks.
bool Picture_Record_Text(const Picture_Record_Rec& record, Picture_Record_Text_Rec* text);
// The box of a text read by Picture_Record_Text in a picture whose y runs down the paper when
// y_down.
std::vector<Picture_Point_Rec> Picture_Record_Text_Box(const Picture_Record_Text_Rec& text, bool y_down,
                                                       Picture_Text_Box_Kind kind);

// The corners of a filled record (18 a polygon, 24 a rectangle by two corners); empty for any
// other record and for one with fewer than three corners.
std::vector<Picture_Point_Rec> Picture_Record_Area(const Picture_Record_Rec& record);
// Whether a filled record is a part of a bolt: drawn in the bolts' picture colour in the bolts'
// green or the washers' brown (shank, head, nut and washers seen from the side, the bolt seen
// end-on); grey areas of that colour are weld faces.
bool Picture_Record_Bolt_Part(const Picture_Record_Rec& record);
// Whether a filled record drawn in the look is a part of a bolt.
bool Picture_Look_Of_Bolt_Parts(const Picture_Look_Rec& look);
// The bolts' picture colour.
constexpr int Picture_Bolt_Colour = 59;
