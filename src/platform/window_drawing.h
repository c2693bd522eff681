// Colours, fonts and the px drawing primitives of the headless window library. A colour
// index is the packed RGB value (r << 16 | g << 8 | b). Drawing goes into the off-screen
// image of screen_image.h. Coordinates are screen pixels, rectangles inclusive.
#pragma once

#include <string>
#include <vector>

extern int WHITE_CI;
extern int BLACK_CI;
extern int BUTTON_CI;
extern int MENUE_CI;

int Nearest_Color_Index(int r, int g, int b);
int Nearest_RGB_Color(int r, int g, int b);
// The red, green and blue of a colour index (symbolic negative colours through GetKWQColor).
void pxQCR(int colour_index, int* r, int* g, int* b);
// -1: the sheet background (RGB 212, 208, 200); -21: the system colour 21 (RGB 255, 255, 225,
// the tool-tip colour); any other value is returned as it is.
int GetKWQColor(int which);

// Fonts: a font is a word such as 4096 (the text font), 4097 (headings), 4098 (notes) or
// 4099 (the editor font); 0 … 3 name the same fonts. Metrics are fixed per font, so that
// every width is the same on every machine: 4096 and 4099 7 px a character and 14 px high,
// 4097 8 × 16, 4098 6 × 12, every other font 7 × 14. Style bits above 0xFFFF are ignored.
void Init_RFont();
// The family the window's texts are drawn in: Nimbus Sans (Debian fonts-urw-base35), whose
// widths are Helvetica's and Arial's; each text is drawn inside the cells of its fixed metrics.
extern const char* const Window_Font_Family;
// Selects a font, keeping the previous one on a stack.
void Pop_RFont(int font);
// Returns to the font before the last Pop_RFont.
void Push_RFont();
int Current_RFont();
// Height of the current font.
extern int RFONT_HEIGHT;
// Character width and height of a font.
void Font_Metrics(int font, int* char_width, int* height);
// Extent of the first len characters of a text in the current font: left 0, right its width.
void pxQTxX(const char* text, int len, int* left, int* right);
// Text in the foreground colour, its baseline at y (code page 850).
void pxText(int x, int y, const char* text, int len);
// Text in a box: flags 256, 512, 1024 turn it by 90, 180, 270 degrees (drawn from (x0, y0));
// flags 200 … 255 are 200 + horizontal code (1 left, 2 centre, 4 right) + vertical code
// (0 bottom, 8 middle, 24 top); 192 centres it between x0 and x1 with its top at y0 (a message
// over an area, a digit in its box). Any other flags: the horizontal place is flags & 3 (0 and 1
// the text starts at x0, 2 centred between x0 and x1, 3 it ends at x1) and the vertical place
// flags & 56 (16 centred between y0 and y1, 32 standing on y1, otherwise its top at y0, the
// baseline y0 + font height − 3). So 17 starts a label at a point, centred on its height; 18
// centres it on the point; 10 hangs it centred below the point; 34 stands it centred on it.
void pxBTxt(int x0, int y0, int x1, int y1, const char* text, int len, int flags);
// What a screen text of code page 850 bytes shows, in UTF-8: the list font's formula symbols
// at their bytes (0xA3 Δ, 0xBA α, 0xBB β, 0xC0 γ, 0xF3 ≤, 0x87 ⊥, 0x86 ∥, 0xB2 Σ, …), every
// other byte its code page 850 letter.
std::string Screen_Text_To_Utf8(const char* text, int len);
// Text placed at a point: pxBTxt with the box (x, y, x, y).
void pxRTxt(int x, int y, const char* text, int len, int flags);
// Text at (x, y) that must end before x_limit (its field's edge, the next control's box): in
// the current font when it fits, else in the narrower text font (7 px) or note font (6 px),
// else in the note font cut to the characters that fit; never past x_limit. Style bits of the
// current font are kept. Returns the width drawn in pixels.
int pxFitText(int x, int y, int x_limit, const char* text, int len);
// The same with a second limit for the letters' ink: a text that fits in no font by its cells
// is drawn whole in the widest font whose letters end before ink_limit (a neighbour that
// stands in the last cells of the text, but clear of its letters), else cut as above.
int pxFitTextInk(int x, int y, int x_limit, int ink_limit, const char* text, int len);

// For tests: while the record is on (Record_Drawn_Texts(1), which also empties it), every text
// drawn is kept with its bytes, the left end of its baseline, font, colour and turn (radians).
struct Drawn_Text_Rec {
  std::string bytes;
  int x;
  int y;
  int font;
  int colour;
  double angle;
};
void Record_Drawn_Texts(int on);
const std::vector<Drawn_Text_Rec>& Drawn_Texts();

// The viewport: every drawing is clipped to it (the whole screen at start).
void pxView(int x0, int y0, int x1, int y1);
void pxQVwp(int* x0, int* y0, int* x1, int* y1);
// Buffered drawing on (1) or off (0); -1 keeps it. Returns the previous state. The
// off-screen image shows every drawing at once, so nothing else changes.
int pxBuff(int state);
// Background colour and clearing of the viewport.
void pxBgc(int colour_index);
void pxCls();
// Line pattern for pxLine: 0xFFFFFFFF solid, 0xAAAAAAAA dotted (every other pixel).
void pxSULn(unsigned int pattern);
// Raster operation (0 normal, 3 XOR); kept, the headless image draws normally.
void pxSBop(int op);

// A monochrome picture: rows of (width + 7) / 8 bytes, the highest bit leftmost.
struct KWQ_Mask_Rec {
  int width;
  int height;
  int mode;
  const unsigned char* bits;
};
// Draws the set bits of the mask in the foreground colour from (x0, y0), clipped to x1, y1.
void pxMask(int x0, int y0, int x1, int y1, const KWQ_Mask_Rec* mask, int mode);

// Saves the screen pixels of a rectangle; Restore puts the latest saved copy of the same
// rectangle back (any rectangle: the latest saved one).
void Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
void Restore_Screen_Rectangle(int x0, int y0, int x1, int y1);

// Screen rectangles in a caller's buffer: pxQSvR gives the size the buffer needs, pxSvRc
// saves the pixels into it and pxStRc puts them back (the part on the screen).
void pxQSvR(int x0, int y0, int x1, int y1, int* a, int* size);
void pxSvRc(int x0, int y0, int x1, int y1, void* buffer);
void pxStRc(int x0, int y0, int x1, int y1, const void* buffer);

// Foreground colour and its query.
void pxFgc(int colour_index);
int pxQFgc();
// Filled rectangle in the foreground colour.
void pxRect(int x0, int y0, int x1, int y1);
void pxLine(int x0, int y0, int x1, int y1);
// Filled polygon of n points (x, y pairs) in the foreground colour.
void pxFill(int n, const int* xy);
// The same from separate x and y arrays; 3 … 130 points, any other count draws nothing.
void pxFill(int n, const int* xs, const int* ys);
// Filled triangle in the foreground colour.
void pxTri(int x0, int y0, int x1, int y1, int x2, int y2);
// Circle line of radius r about (cx, cy), one pixel wide.
void pxCrcl(int cx, int cy, int r);
// Elliptic arc line about (cx, cy) with the radii rx, ry from the angle a0 over the sweep
// (radians, counted counter-clockwise from +x with y downward), the whole figure turned by
// turn radians about the centre.
void pxArc(int cx, int cy, int rx, int ry, double a0, double sweep, double turn);
// Ends a drawing sequence (the off-screen image needs nothing more).
void pxFlsh();

// Line style of pxLine and pxTkLn: 0 solid, 1 dotted, 2 dashed, 3 dash-dot, 4 long dashes,
// 5 dash-dot-dot; any other style is solid.
void pxSLn(int style);
// One pixel in the foreground colour.
void pxDot(int x, int y);
// A line of the given width in pixels (1 or less: pxLine).
void pxTkLn(int x0, int y0, int x1, int y1, int width);
// Installs a fill pattern of 16 words (rows of 16 pixels, the highest bit leftmost) for pxFill;
// pxSFA(0) returns to solid fills.
void pxSUFA(const unsigned short* pattern);
void pxSFA(int mode);
// Selects a raster font without keeping the previous one.
void pxSFnt(int font);

// Vector text: characters of the height set by pxChH (pixels), 0.6 of the height wide times the
// expansion, with the spacing (a fraction of the height) between them, so that every width is
// the same on every machine.
void pxExpF(double factor);
void pxSpac(double spacing);
// Orientation in radians: π is plain text from left to right; the baseline runs along
// (−cos a, −sin a) on the screen.
void pxOrnt(double angle);
void pxChH(double height);
// Extent of the first len characters at the current height: left 0, right its width.
void pxQGTX(const char* text, int len, int* left, int* right);
// The text in the current orientation and height at (x, y); mode 200 + horizontal code
// (1 left, 2 centre, 4 right) + vertical code (0 baseline, 8 middle, 24 top).
void pxGBTt(int x, int y, const char* text, int len, int mode);

// Draws the part (sx0, sy0)–(sx1, sy1) of a bitmap file (−1 for sx1/sy1: to the picture's
// edge) into the screen rectangle (x0, y0)–(x1, y1), pixel for pixel and never scaled: the
// source's corner (sx0, sy0) lands on (x0, y0), and what is drawn is clipped to the picture,
// to the source rectangle, to the target rectangle and to the viewport. Every caller passes
// either a source of the target's size (sprites, animation frames, flags) or "to the
// picture's edge" over a picture whose top left part is meant (the main window's strip above
// the toolbar sprites in "Buttons.bmp", a page picture): scaling would squeeze the sprites
// into the strip. Pixels of the key colour (r, g, b) stay transparent (r −1: none). mode
// and flag (201, −1; 210 for page pictures) are accepted and change nothing. The file is
// looked for as given, then in DATA and in the program folder; a missing or unreadable
// bitmap is drawn as a placeholder frame, a source outside the picture draws nothing.
void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int x0,
                                 int y0, int x1, int y1, int mode, int flag, int r, int g, int b);
// The whole picture from its top left corner into the rectangle, as above.
void pxDrawTransparentDIB(const char* file, int x0, int y0, int x1, int y1, int mode, int flag,
                          int r, int g, int b);

// Help viewer: the file is kept; each topic shown goes to the transcript ("help: …").
void Init_Helpview(const char* folder, const char* file);
void Helpview(const char* topic);

// Number text right-aligned in width with fixed decimals (C locale). Flags: 16 rounds to an
// integer; 512 writes the shortest form (no padding, trailing zeros and point dropped) and
// takes precedence. The fourth argument is accepted and not used. out must hold at least
// max(width, 40) + 1 bytes; a number that needs more is written as width stars.
void formatNumber(double value, int flags, int width, int unused, int decimals, char* out);
