// The list library's layout calls at the current point of a list stream. Each writes one
// keyword record of its own, always a whole line at a line start:
//
//   #SETYPOS mode cm          OLI_setYPositionCM (mode 1: move by the signed distance)
//   #RESERVE cm               OLI_reserveSpaceCM (keep the next block of that height on a page)
//   #SETMARGINS mode left right   OLI_setMarginsCM
//   #STOREYPOS slot           OLI_storeYPosition
//   #RESTOREYPOS slot         OLI_restoreYPosition
//   #BOOKMARK kind «text»     OLI_setBookmark (no text: "#BOOKMARK kind")
//   #SETFLAGS flags           OLI_setFlags
//   #PUSHMARGINS              OLI_pushMargins (keep the margins for the next pop)
//   #POPMARGINS flags         OLI_popMargins (back to the margins kept last)
//   #SETLAYOUT layout         OLI_setLayout
//   #SETCONVERSION flags      OLI_setConvertionFlags
//   #SETMARGINSCHAR mode left right a b   OLI_setMarginsChar (margins in characters of the
//                             table font; mode 0x80000: left counted from the right edge of the
//                             widest table since the last #RESETMAXMARGIN; a and b are carried)
//   #RESETMAXMARGIN           OLI_resetMaxMargin
//
// Numbers are written with "%d" and "%.6g". The paragraph writer tells the library whether
// the stream stands at a line start (OLI_Set_Line_Start_State); when it does not, the call
// ends the line first. After every record the stream stands at a line start, and the
// writer can ask so (OLI_Get_Line_Start_State). A stream the library was never told about
// counts as standing at a line start.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

void OLI_setYPositionCM(FILE* stream, int mode, double cm);
void OLI_reserveSpaceCM(FILE* stream, double cm);
void OLI_setMarginsCM(FILE* stream, int mode, double left_cm, double right_cm);
void OLI_storeYPosition(FILE* stream, int slot);
void OLI_restoreYPosition(FILE* stream, int slot);
// Kinds: 16 outline entry, 17 close an outline level, 0 plain, 15. A line feed in the text
// is written as a blank, so the record stays one line.
void OLI_setBookmark(FILE* stream, int kind, const char* text);
void OLI_setFlags(FILE* stream, int flags);
void OLI_pushMargins(FILE* stream);
void OLI_popMargins(FILE* stream, int flags);
void OLI_setLayout(FILE* stream, int layout);
void OLI_setConvertionFlags(FILE* stream, int flags);
void OLI_setMarginsChar(FILE* stream, int mode, float left, int right, int a, int b);
void OLI_resetMaxMargin(FILE* stream);

// at_line_start: 1 when the last byte written to the stream ended a line (or nothing was
// written yet), 0 inside a line.
void OLI_Set_Line_Start_State(FILE* stream, int at_line_start);
int OLI_Get_Line_Start_State(FILE* stream);
// Forgets the state of a stream (called when the list file is closed; a new FILE may reuse
// the address).
void OLI_Forget_Stream(FILE* stream);

// List tables: a "#SHOWTABLE" block (a head line "a b n" with n title lines, the line
// "0 0 -1 -1", then one row a line) up to "#END_OF_TEXT", read back from an open file.
struct OLI_Table_Rec {
  std::vector<std::string> title_lines;
  std::vector<std::string> rows;
};
// Colours of the table sheets: eight colour indices (the first two the cell backgrounds, the
// fifth the frame).
struct OLI_Table_Colours_Rec {
  int colours[8];
};
// Reads the block at the file's position (the "#SHOWTABLE" line may come first); null when
// there is none. Rows are kept up to 10000, each cut to 1000 characters.
OLI_Table_Rec* readOLITableFromFILE(FILE* file);
// Shows the table in a modal sheet: headless, one transcript line "table: [title] row | row …".
int OLITablePropSheet(const char* title, int flags, OLI_Table_Rec* table, const int* geometry);
void deleteOLITable(OLI_Table_Rec* table);
// Non-zero when the colours were reported.
int getOLITableColours(OLI_Table_Colours_Rec* colours);
void setOLITableColours(const OLI_Table_Colours_Rec* colours);

// A small layered icon: each layer is a monochrome bitmap drawn in its colour of the table.
struct TreeView_Layer_Rec {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* rows;  // the highest bit leftmost
};
struct TreeView_Image_Rec {
  int layer_count;
  const int* colours;  // one colour index per layer
  int reserved;
  const TreeView_Layer_Rec* layers;
};
// Draws the icon centred on (cx, cy) into the screen image; colour -1 keeps the layers'
// colours, any other colour index draws every layer in it.
void Draw_TreeViewImage(const TreeView_Image_Rec* image, int cx, int cy, int colour);

// The number of characters a list text shows: every markup pair (0xCE and the byte after
// it) and every group 0xCE "{" … "}" (or up to a line feed or the end) does not count.
int MT_String_Length(const char* text);
