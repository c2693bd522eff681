// The joint sketch of the settings and connection pages: the elevation of column, beams and
// connection parts to scale, on a connection page also the front view of the edited side,
// fitted into the area that the page gives it and drawn with the window library's pixel
// primitives. Every redraw rebuilds the drawing from the joint record.
#pragma once

#include "joint/joint_record.h"

// The page's choices, set before every drawing.
extern int Sketch_Page_Flag;     // 1 general-settings page, 0 a connection page
extern int Sketch_Side;          // settings page: the joint's side field; connection page: its side
extern int Sketch_Colours_Ready;  // 1 once the palette was filled
extern char Sketch_Failure_Text[61];
extern char Sketch_Failure_Names[84];
// Override lengths and profiles per side, which only the application number 181 reads.
extern double Sketch_Override_Value[2];
extern double Sketch_Override_Length[2];
extern Steel_Profile_Rec* Sketch_Override_Profile[2];
extern Steel_Profile_Rec Sketch_Override_Profiles[2];

// What the fitting measured of a side, mm.
struct Sketch_Side_Extents_Rec {
  double width;        // horizontal extent, with the column for the first side counted
  double gap;          // before the side's front view on a connection page
  double above;        // above the beam's top edge at the joint
  double below;        // below the beam's section and its bottom allowance
  double stub_length;  // the beam length drawn beside the joint
};
extern Sketch_Side_Extents_Rec Sketch_Side_Extents[2];

// The whole drawing's measure and the pixel places the stages start from.
struct Sketch_Fit_Rec {
  double W, H, X;  // total width and height, the reference line from the left edge (mm)
  double F0, F1;   // widths of the front views of side 0 and side 1 (mm)
  double scale;    // px per mm
  int x_ref;       // screen x of the reference line
  int x_f[2];      // screen x of each side's connection face
  int y_t[2];      // screen y of each side's beam top at the face (column stages)
};
extern Sketch_Fit_Rec Sketch_Fit;

// Stores the page's choices (and fills the palette on the first call); returns side.
int Init_Screen_Sketch_Context(int page_flag, int side);
// The override of one side (0 right, 1 left; any other side is ignored).
void Set_Sketch_Side_Override(int side, double value, int use_profile, const Steel_Profile_Rec* profile,
                              double length);
// Draws the sketch into the area (x0, y0)–(x1, y1); a scale below 0.001 fits it. Returns the
// height in pixels that the drawing occupies, or 0 when nothing could be drawn (a profile class
// the connection cannot take, shown as the red failure text; members without extent; an area of
// 20 px or less).
int Draw_Joint_Sketch_On_Screen(int x0, int y0, int x1, int y1, double scale, Joint_Geometry_Rec* geometry);

// One flange splice plate in plan, centred on x_centre with its top edge at *y, scale in px per
// mm, gap the space between the beam ends (mm): the plate, its inner plates' edges, the beam
// ends and both beams' bolts. *y becomes the plate's bottom edge; an absent set draws nothing
// and leaves *y.
void Draw_Splice_Plate_Plan_Screen(int x_centre, int* y, const Splice_Plate_Set_Rec* set, double scale, double gap);
