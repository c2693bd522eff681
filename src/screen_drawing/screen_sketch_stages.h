// Inside the joint sketch: the values of one drawing that every stage reads, the measuring and
// fitting, the stages of the elevation and the front view in their order with the condition
// under which each runs, and the shared weld-triangle rule.
#pragma once

#include "joint/joint_record.h"

struct Sketch_Draw_Rec {
  Joint_Geometry_Rec* g;
  int x0, y0, x1, y1;  // the area, as the fitting left it
  double s;            // px per mm
  int app;             // the application number
  // Joint flags.
  int kind, sub_kind, side_field;
  bool has_column, corner_1, corner_2, corner_3, t_joint_1, t_joint_2;
  // The colours held for the drawing.
  int pale_blue, light_blue, light_grey, blue_grey, pale_green, grey;
  // The side at hand.
  int side;       // 0 right, 1 left
  int d;          // +1 right, −1 left: the direction away from the face
  double theta;   // the beam's slope, radians (0 unless inclined)
  double kappa, sigma, tau;
  int x_f;        // the connection face
  int y_t;        // the beam top at the face for the column stages
  int y_t_beam;   // … and for the beam and the later stages
  double L_draw;  // the drawn beam length, mm
  int px[4], py[4];  // the beam outline P0 (top at the face) … P3 (top at the far end)
  // The front view of the side at hand, set when its pass begins: the view's centre line, the
  // beam's top in the view (raised for an end plate on an inclined beam at a frame corner or
  // T-joint of the first kind), and the top before that raise, which the column strip and the
  // tension plate keep.
  int x_v, y_v, y_v_column;
  // The lowest y the drawing used below the area (the plan views of the splice plates), and the
  // caller's viewport bottom, which they may reach.
  int y_used, view_y1;
  // Where the bolt stage placed the end plate's rows and the tension plate's bolts (with the
  // plate's end and angle they are measured from), for their numbers and dimensions.
  int n_rows_placed;
  int row_x[Max_Bolt_Rows], row_y[Max_Bolt_Rows];
  int n_tension_placed;
  int tension_x[Max_Bolt_Rows], tension_y[Max_Bolt_Rows];
  int tension_end_x, tension_end_y;
  double tension_alpha;
  int R(double mm) const;
};

// The side's beam section at the joint face.
const Steel_Profile_Rec* Sketch_Face_Profile(const Joint_Side_Rec* side);
// Sides with a real haunch: the haunch flag set, the haunch angle apart from the slope and not
// upright.
bool Sketch_Real_Haunch(const Joint_Side_Rec* side);
double Sketch_Side_Slope(const Joint_Side_Rec* side);
// The thickness of the side's frame-corner head plate, 0 without one.
double Sketch_Head_Plate_Thickness(const Joint_Geometry_Rec* geometry, int side);
// A beam splice with end plates and a thermal separation layer between them.
bool Sketch_Separation_Layer(const Sketch_Draw_Rec* c, const Joint_Side_Rec& side);
// a / b; 0 when b is too small to divide by, so that the term it belongs to is left out.
double Sketch_Divide(double a, double b);
// The mitred corner's joint line: its angle against the horizontal (radians), the line from the
// corner's inner point at the beam's bottom on the face to the outer point where the beam's top
// meets the column's far face; 45° less half the slope for members of equal depth.
double Sketch_Mitre_Angle(const Joint_Geometry_Rec* geometry, int side);
// The plate on the beam's side of the mitred joint line, mm: the end plate, half the
// intermediate plate of a welded corner, 0 without a plate.
double Sketch_Mitre_Plate_Thickness(const Joint_Geometry_Rec* geometry, int side);
// The vertical offset of the second beam's top below the first one's in a beam splice with
// splice plates, mm (negative: above it).
double Sketch_Splice_Top_Offset(const Joint_Geometry_Rec* geometry);

// Measures the joint and fits the scale (or takes the given one); false when the drawing has
// no extent. May move x1 inward, or y1 inward and outward; fills Sketch_Side_Extents and
// Sketch_Fit.
bool Fit_Joint_Sketch(Sketch_Draw_Rec* c, double scale);
// The side's values: slope, face x, beam top y, drawn length.
void Set_Sketch_Side_Values(Sketch_Draw_Rec* c, int side);

// The bolt's sizes in pixels from a bolt set: half the diameter, half the width across corners,
// head and nut height, the washers under head and nut (the second only with two washers), half
// the washer diameter.
struct Sketch_Bolt_Pixels {
  int r_b = 0, r_e = 0, k = 0, m = 0, ws1 = 0, ws2 = 0, r_w = 0;
};
Sketch_Bolt_Pixels Sketch_Bolt_Sizes(const Sketch_Draw_Rec* c, const Fastener_Rec& bolts);
// The side's plate distance from the joint line, px: half the separation layer of a beam splice
// with end plates, half the intermediate plate of a welded splice or mitred corner, else 0.
int Sketch_Half_Gap(const Sketch_Draw_Rec* c);
// The horizontal end plate under a beam over the column: corners P0 … P3 (P1 the lower face's
// end beyond the face line, P2 its other end) and the projections and depth it was built from.
struct Sketch_Horizontal_Plate_Rec {
  int x[4] = {}, y[4] = {};
  double h_po = 0, h_pu = 0, depth = 0;
};
Sketch_Horizontal_Plate_Rec Sketch_Horizontal_Plate(const Sketch_Draw_Rec* c);
// A haunch under the horizontal end plate: its root on the column face at the plate's lower
// face (x[0], y[0]), its foot h_v lower on the face (x[1], y[1]) and its end on the plate, L_v
// along it (x[2], y[2]); dir the way it runs from the face.
struct Sketch_Plate_Haunch_Rec {
  int x[3] = {}, y[3] = {};
  int dir = 1;
};
// The haunches that stand under a horizontal end plate in the side's pass: the two of the
// T-joint's beam over the column (drawn in the right side's pass), or the frame corner's one.
int Sketch_Plate_Haunches(const Sketch_Draw_Rec* c, Sketch_Plate_Haunch_Rec haunches[2]);
// Where the mitred beam's flanges end on the plate face: the inner corner of the top band
// (under the top corner P0) and of the bottom band (over the bottom corner P1).
void Sketch_Mitre_Band_Corners(const Sketch_Draw_Rec* c, int* top_x, int* top_y, int* bottom_x, int* bottom_y);
// The screen y of the column's top at the side's face.
int Sketch_Column_Top(const Sketch_Draw_Rec* c);
// A plate of thickness t and length l along the mitred joint line from h_po before the beam's
// top corner, with the column's equal plate on the other side of the line; the edge on the line
// is outlined only when asked.
void Draw_Sketch_Mitre_Plate(const Sketch_Draw_Rec* c, double t, double l, double h_po, bool outline_joint_line);

// The backing plate's thickness under the side's bolts: only on a column, never on the mitred
// corner.
double Sketch_Backing_Thickness(const Sketch_Draw_Rec* c);
// Whether the side's beam is drawn in this pass (a two-sided joint on the other side's
// connection page leaves it out).
bool Sketch_Beam_Shown(const Sketch_Draw_Rec* c);
// The slope of the column's top: the beam's at a frame corner, the system line's between the
// beams of a T-joint (as seen from the side).
double Sketch_Column_Top_Slope(const Sketch_Draw_Rec* c);
// The head plate on the column top (0 without one, or where the joint's head-plate and
// tension-plate block takes its place); its weld throat and whether its welds are drawn.
double Sketch_Column_Head_Plate_Thickness(const Sketch_Draw_Rec* c, double* a_k, bool* welds);

// The stages in their order; each runs when its condition holds for the side at hand.
void Run_Elevation_Stages(Sketch_Draw_Rec* c);
void Run_Front_View_Stages(Sketch_Draw_Rec* c);
// The beam of the splice's other half (side 1) alone, with its packings, drawn before side 0's
// pass lays the splice plates over both beam ends.
void Run_Splice_Second_Beam_Stages(Sketch_Draw_Rec* c);
// A beam splice joined by splice plates: both beams are always drawn.
bool Sketch_Splice_Plate_Joint(const Sketch_Draw_Rec* c);

// The front view's placement for the side at hand (x_v, y_v, y_v_column). For the mitred frame
// corner the beam's section at the face is replaced by the beam cut along the joint line while
// the guard lives; the guard puts the record's section back, however the side's view ends.
class Sketch_Front_View_Guard {
 public:
  explicit Sketch_Front_View_Guard(Sketch_Draw_Rec* c);
  ~Sketch_Front_View_Guard();
  Sketch_Front_View_Guard(const Sketch_Front_View_Guard&) = delete;
  Sketch_Front_View_Guard& operator=(const Sketch_Front_View_Guard&) = delete;

 private:
  Steel_Profile_Rec* slot_ = nullptr;
  Steel_Profile_Rec saved_{};
};
// The headplate rule of the view: the thickness t_z of the joint's head-plate and tension-plate
// block where its plate is drawn for the side at hand, else 0.
double Sketch_Front_Block_Thickness(const Sketch_Draw_Rec* c);
// The stages of the front view.
void Draw_Sketch_Front_Column_Strip(Sketch_Draw_Rec* c);
void Draw_Sketch_Front_Connection(Sketch_Draw_Rec* c);
void Draw_Sketch_Front_Members(Sketch_Draw_Rec* c);
void Draw_Sketch_Front_Horizontal_Plate(Sketch_Draw_Rec* c);
void Draw_Sketch_Front_Last_Bolts(Sketch_Draw_Rec* c);
void Draw_Sketch_Front_Welds(Sketch_Draw_Rec* c);
void Draw_Sketch_Front_Splice_Plates(Sketch_Draw_Rec* c);
// The splice plates in the elevation: each beam's packings in its pass, the plates with their
// bolts once in the right beam's.
void Draw_Sketch_Splice_Packings(Sketch_Draw_Rec* c);
void Draw_Sketch_Splice_Plates(Sketch_Draw_Rec* c);
// The flange plates in plan below the area with their captions; y_used grows by them.
void Draw_Sketch_Splice_Plan_Views(Sketch_Draw_Rec* c);
// The end plate's length along the face: as entered, or the beam's depth with both projections.
double Sketch_End_Plate_Length(const Joint_Side_Rec& side);

// The stages of this part of the sketch.
void Draw_Sketch_Column(Sketch_Draw_Rec* c);
void Draw_Sketch_Column_Stiffeners(Sketch_Draw_Rec* c);
void Draw_Sketch_Beam_Outline(Sketch_Draw_Rec* c);
void Draw_Sketch_Beam_Bands_And_Lines(Sketch_Draw_Rec* c);
void Draw_Sketch_Connection_Welds(Sketch_Draw_Rec* c);
void Draw_Sketch_End_Plates(Sketch_Draw_Rec* c);
void Draw_Sketch_Intermediate_Plate(Sketch_Draw_Rec* c);
void Draw_Sketch_End_Plate_Bolts(Sketch_Draw_Rec* c);
void Draw_Tension_Plate_Bolts(Sketch_Draw_Rec* c);
void Draw_Sketch_Beam_End_Plate_Splice(Sketch_Draw_Rec* c);
void Draw_Sketch_Column_Web_Panel_Plate(Sketch_Draw_Rec* c);
void Draw_Sketch_Column_Top_Plates(Sketch_Draw_Rec* c);
void Draw_Sketch_Haunch(Sketch_Draw_Rec* c);
void Draw_Sketch_Haunch_Gusset(const Sketch_Draw_Rec* c);
void Draw_Sketch_Beam_Web_Stiffeners(Sketch_Draw_Rec* c);
void Draw_Sketch_Ribs(Sketch_Draw_Rec* c);
void Draw_Sketch_Cleats(Sketch_Draw_Rec* c);
void Draw_Sketch_Override_Section(Sketch_Draw_Rec* c);
void Draw_Sketch_Beam_Web_Panel_Plate(Sketch_Draw_Rec* c);
void Draw_Sketch_Head_Plate(Sketch_Draw_Rec* c);
void Draw_Sketch_System_Lines(Sketch_Draw_Rec* c);
void Draw_Sketch_System_Points(Sketch_Draw_Rec* c);
// The annotation: side labels, the elevation's dimension chains, the bolt-row numbers with the
// tension plate's chain, and the load arrows of application 181.
void Draw_Sketch_Side_Labels(Sketch_Draw_Rec* c);
void Draw_Sketch_Elevation_Chains(Sketch_Draw_Rec* c);
void Draw_Sketch_Bolt_Numbers(Sketch_Draw_Rec* c);
void Draw_Sketch_Load_Arrows(Sketch_Draw_Rec* c);
// The front view's chains with the view's centre x, the beam's top y and the top the column
// strip and the tension plate keep; the stage takes them from the view's placement.
void Draw_Sketch_Front_View_Chains(const Sketch_Draw_Rec* c, int x_c, int y_v, int y_v_column);
void Draw_Sketch_Front_Chains(Sketch_Draw_Rec* c);
// For the front view of the side with the view's centre x and the beam's top y: the beam's
// section at the connection (the splice's second beam, a rolled beam with its haunch, the beam
// over the column with its web parts, else the face section), the cleats' rectangles and the
// cleats' bolts.
void Draw_Sketch_Front_Beam_Section(const Sketch_Draw_Rec* c, int x_v, int y_v);
void Draw_Sketch_Front_Cleats(const Sketch_Draw_Rec* c, int x_v, int y_v);
void Draw_Sketch_Front_Cleat_Bolts(const Sketch_Draw_Rec* c, int x_v, int y_v);

// One weld triangle of the sketch: apex (x, y), leg R(s·ℓ), start and sweep in radians on the
// right side; the left side (d = −1) draws the mirror image (start π − start, sweep −sweep).
// Grey, outlined black. A leg of no pixel draws nothing.
void Draw_Sketch_Weld(const Sketch_Draw_Rec* c, int x, int y, double leg_mm, double start, double sweep);
// The leg ℓ of a fillet weld of throat a in a corner of the opening angle α: a / cos(α/2); 0
// when the cosine is too small to divide by.
double Sketch_Weld_Leg(double a, double opening);
