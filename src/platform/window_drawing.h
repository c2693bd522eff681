// Colours, fonts and the px drawing primitives of the headless window library. A colour
// index is the packed RGB value (r << 16 | g << 8 | b). Drawing goes into the off-screen
// image of screen_image.h. Coordinates are screen pixels, rectangles inclusive.
#pragma once

extern int WHITE_CI;
extern int BLACK_CI;
extern int BUTTON_CI;
extern int MENUE_CI;

int Nearest_Color_Index(int r, int g, int b);
int Nearest_RGB_Color(int r, int g, int b);
// -1: the sheet background (RGB 212, 208, 200); any other value is returned as it is.
int GetKWQColor(int which);

// Fonts: a font is a word such as 4096 (the text font) or 4097; sizes are fixed per font.
void Init_RFont();
// Selects a font, keeping the previous one on a stack.
void Pop_RFont(int font);
// Returns to the font before the last Pop_RFont.
void Push_RFont();
int Current_RFont();

// Foreground colour and its query.
void pxFgc(int colour_index);
int pxQFgc();
// Filled rectangle in the foreground colour.
void pxRect(int x0, int y0, int x1, int y1);
void pxLine(int x0, int y0, int x1, int y1);
// Ends a drawing sequence (the off-screen image needs nothing more).
void pxFlsh();

// Draws the part (sx0, sy0)–(sx1, sy1) of a bitmap file (−1 for sx1/sy1: to the picture's
// edge) into the screen rectangle (x0, y0)–(x1, y1); pixels of the key colour (r, g, b) stay
// transparent (r −1: none). mode and flag are the library's (201, −1). The file is looked
// for as given, then in DATA and in the program folder; a missing or unreadable bitmap is
// drawn as a placeholder frame.
void pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int x0,
                                 int y0, int x1, int y1, int mode, int flag, int r, int g, int b);
// The whole picture into the rectangle.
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
