// What the detail pictures below the joint drawing share: their scale, their frame and
// preamble, the "Details" heading that opens a row of them, the row's end, and dimension chains
// run segment by segment along one axis. Lengths are joint millimetres, x to the right and y
// downward; u is the millimetres drawn on one centimetre of paper.
#pragma once

#include <cmath>
#include <cstdio>

#include "joint/joint_record.h"
#include "profiles/steel_profile.h"

// The scale of a detail of W × H: the given u when it is 0.001 or more, else the exact fit into
// avail_w × avail_h cm. False (nothing to draw) when an extent is below 1 mm or a value is not
// finite; else the factor f (cm per mm) and u = 1/f.
bool Detail_Scale(double W, double H, double u_given, double avail_w, double avail_h, double* f, double* u);

// A picture of its own at the factor f with the corners (x1, y1) lower left and (x2, y2) upper
// right: extended records, one group, the preamble of the joint's pictures.
void Begin_Detail_Picture(FILE* list, double x1, double y1, double x2, double y2, double f);
// The group and the picture ended.
void End_Detail_Picture();

// The space kept for the row of pictures, "Details" with the line prefix and the section's
// title (none: null), the paragraph ended and the list position stored in slot 1, to which
// each further picture of the row returns.
void Write_Detail_Heading(FILE* list, double reserve_cm, const char* section_title);
// A further picture of the row: back to the stored position at the left margin given.
void Return_To_Detail_Row(FILE* list, double left_cm);
// The row ends: margins 0, the position below all that was drawn and half a centimetre up.
void End_Detail_Row(FILE* list);

// A plate face: filled with the fill colours (picture colour 0 when the fill colour is 0) and
// outlined in black with weight 2 (grey when the fill colour is 0).
void Draw_Detail_Plate(double x1, double y1, double x2, double y2, int fill_colour, int fill_code);

// The side's heading title in the frame-corner variants: "B - B" for side 1 of a two-sided
// joint, "A - A" otherwise; null for every other joint.
const char* Detail_Section_Title(bool frame_corner_variant, bool two_sided, int side);

// Where the flags of a member's flange welds stand: on the paper left of x_left (the edge of the
// plate or flange drawn behind the member; none where nothing lies behind it), below y_top (the
// picture's upper edge).
struct Weld_Flag_Paper {
  double x_left = HUGE_VAL, y_top = -HUGE_VAL;
};

// The fillet welds of an I-type member on a plate seen from the front, as grey bands of the leg
// √2·a with their symbols: over the top flange (when top_outer), under its outstands beside the
// web, both sides of the web between the flanges' welds, above the bottom flange's outstands and
// under it. The member's top edge is at (x_c, y_t); a throat not above 0.1 (web 0.001) leaves its
// bands out; the profile's own web-to-flange transition (root radius or √2·a of its seams) bounds
// the inner bands. The flanges' flags stand on the paper left of the member and of what lies
// behind it, the web's beside the web.
void Draw_Member_Weld_Bands(const Steel_Profile_Rec& p, double x_c, double y_t, double a_top, double a_web,
                            double a_bottom, bool top_outer, double u, const Weld_Flag_Paper& paper);

// The profile as a vertical cut meets it beside an inclined beam: depth and flange thicknesses
// divided by the cosine of the beam's slope (as it is when the beam is not inclined).
Steel_Profile_Rec Profile_In_Vertical_Cut(const Steel_Profile_Rec& p, const Beam_Member_Rec& beam);

// The member's section drawn into the open picture, its top edge centred at (x_c, y_t), in the
// web colour with a black outline of weight 2; a copy is drawn, the profile stays as it is.
// mirror_y 1: (x_c, y_t) is the lower edge and the section stands upside down above it.
void Draw_Detail_Section(const Steel_Profile_Rec& p, double x_c, double y_t, double u, int mirror_y = 0);

// The haunch's T-shaped part as a section of its own, on *out: the bundled "T100" as template,
// then depth h_v, web, flange width and thickness, root radius, seam and rolled flag from the
// haunch (the beam's web and lower flange width where the haunch gives none). False, *out
// unusable, when the template is missing or the part has no extent.
bool Build_Haunch_T_Part(const Beam_Member_Rec& b, double h_v, const Steel_Profile_Rec& beam, Steel_Profile_Rec* out);

// A rolled haunched beam cut at the face in two parts: the beam's own profile (as a vertical
// cut meets it when the beam is inclined) from y_top, lower by h_v when the haunch runs on both
// edges, and the haunch's T-part upside down with its flange at face_bottom (not above the
// beam: then right under it). False for any other beam.
// A haunched beam on the head of a cut column (its section's top edge at y_t): how far the
// haunch's T-part stands beyond the column's flanges (at the side's face flange, the lower one
// for the right side; at both for a beam running across the head) and its depth h_v; and the
// T-part drawn there, its web against the flange, its flange away from it.
struct Haunch_Offsets {
  double top = 0.0, bottom = 0.0, h_v = 0.0;
};
Haunch_Offsets Haunch_Offsets_At_Column(const Joint_Geometry_Rec& g, const Joint_Side_Rec& s, int side);
void Draw_Haunch_At_Column(const Beam_Member_Rec& b, const Steel_Profile_Rec& column, const Haunch_Offsets& o,
                           double x_c, double y_t, double u);

struct Haunch_Cut_Rec {
  Steel_Profile_Rec beam{};
  Steel_Profile_Rec t_part{};
  bool has_t_part = false;
  double y_beam = 0;    // the beam part's top edge
  double y_bottom = 0;  // the T-part's lower edge (its flange's outer face)
};
bool Cut_Rolled_Haunch(const Beam_Member_Rec& b, double y_top, double face_depth, bool vertical_cut,
                       Haunch_Cut_Rec* out);
// The member's face section m from (x_c, y_t) drawn as such, or, for a rolled haunched beam, as
// the beam's own section and the haunch's T-part under it (Cut_Rolled_Haunch).
void Draw_Face_Section(const Beam_Member_Rec& b, const Steel_Profile_Rec& m, double x_c, double y_t, double u,
                       bool vertical_cut);

// A run of dimension segments along x (axis 0) or y (axis 1) at the level (the other
// coordinate), from start onward (direction −1: towards smaller values); each segment follows
// the last. Label height 0.1.
class Detail_Chain {
 public:
  Detail_Chain(int axis, double level, double start, double direction = 1.0)
      : axis_(axis), level_(level), at_(start), direction_(direction < 0.0 ? -1.0 : 1.0) {}
  // A segment of the length with its label position (−2, 0, 2); a length not above 0.001 or
  // not finite draws nothing but still moves on by what it is.
  Detail_Chain& Add(double length, int position);
  // A segment labelled "symbol = length", where the length alone would not say which part's
  // it is.
  Detail_Chain& Add_Named(double length, int position, const char* symbol);
  // n segments of the same length.
  Detail_Chain& Repeat(int n, double length, int position);
  double At() const { return at_; }

 private:
  int axis_;
  double level_, at_, direction_;
};
