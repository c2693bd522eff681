// The drawing steps of the joint elevation and the conventions they share: the colour roles,
// the work arrays of twelve points, the scale unit u and whether the plot file is open. The
// frame fills one Joint_Drawing_Rec per call; each step reads it and draws one kind of element
// of one side.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "drawing/joint_drawing_geometry.h"
#include "joint/joint_record.h"

// Colour roles: plot colour index (RGB) and picture colour, filled at the start of a drawing.
struct Joint_Drawing_Colours {
  int web_rgb, web_colour;
  int flange_rgb, flange_colour;
  int plate_rgb, plate_colour;
  int section_rgb, section_colour;
  int bolt_rgb, bolt_colour;
  int radius_rgb, hatch_colour;
  int brown_rgb, brown_colour;
};

extern Joint_Drawing_Colours Drawing_Colours;
// Corner points of the polygons a step builds; valid within one step.
extern double Drawing_X[12];
extern double Drawing_Y[12];

struct Joint_Drawing_Rec {
  const Joint_Rec* joint = nullptr;
  const Joint_Geometry_Rec* g = nullptr;
  Joint_Drawing_Geometry_Rec geo;
  int selection = 0;
  int detail = 0;
  double u = 1.0;  // mm per cm of paper
  double R = 0;    // right edge of the drawing
  int load_mode = -1;  // the load set's input mode: which force marks are drawn
  bool plot_open = false;
};

void Fill_Joint_Drawing_Colours();
// Forgets the weld symbols and bolts of the drawing before: called once at a drawing's start
// (the detail views drawn into it fill the colours again and keep them).
void Begin_Drawing_Labels();

// Shared helpers of the steps.
void Select_Plot(const Joint_Drawing_Rec& d, int layer, int pen);
void Select_Plot_Line_Type(const Joint_Drawing_Rec& d, int pen, int line_type);
void Picture_Line_Weight(int weight);
void Picture_Text_Size(int size);
void Picture_Dash(int lengths, const char* pattern);
// A filled polygon of the work arrays' points first … first + n − 1 without outline.
void Fill_Work_Polygon(int first, int n, int rgb, int colour);
// Its edges as black lines of the weight.
void Outline_Work_Polygon(int first, int n, int weight);
// A fillet weld seen in section: the arc of radius r at the corner, grey with black outline.
void Draw_Weld_Arc(double x, double y, double r, double start, double sweep);
// A weld symbol of the elevation waits until Draw_Pending_Weld_Symbols draws them all, after the
// bolts of both sides: its flag turns to the side that no earlier flag and no bolt takes.
void Draw_Weld_Symbol(bool twin, double x, double y, double throat, int orientation, double u);
// The symbol of a seam seen along its length (a web's weld from (x0, y0) to (x1, y1)): at its
// point (x, y), or where a bolt comes near that point, at the nearest point of the seam clear of
// the bolts, so that the leader ends on the seam and not on a nut or washer.
void Draw_Seam_Weld_Symbol(bool twin, double x, double y, double x0, double y0, double x1, double y1, double throat,
                           int orientation, double u);
void Draw_Pending_Weld_Symbols(const Joint_Drawing_Rec& d);
// A dimension line with the label size 0.1 and the label position code; left out where a
// point is not finite.
void Draw_Finite_Dimension(double x1, double y1, double x2, double y2, int position);
// A vertical chain through the points in order: the first piece labelled outside (−2), the
// last (2); a piece between them whose label does not fit between its ticks has it on the line
// beside them, in its longer neighbour's room, where no other label stands (a flange's
// thickness beside the web's depth, not beyond the plate's projection); pieces below 0.01 mm
// are merged.
void Draw_Vertical_Chain(double x, std::vector<double> ys);

// The left side mirrors the right one: weld-symbol orientations and arc start angles.
inline int Mirror_Orientation(int orientation, double sigma) { return sigma > 0 ? orientation : orientation ^ 1; }
inline double Mirror_Start(double start, double sweep, double sigma) {
  return sigma > 0 ? start : M_PI - start - sweep;
}
// The beam's top edge at the face (below the stack top for splice plates, below the upper
// haunch for a haunch on both edges).
double Beam_Top_At_Face(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
// The web face of the beam: face top, face bottom, far bottom, far top.
void Beam_Outline(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double* xs, double* ys);
// The levels of the column's transverse stiffeners at the beam's flanges and their own
// thickness, with the thickness at the upper level, where a head plate takes the stiffener's
// part; false where the column has none drawn at the face.
bool Column_Stiffener_Levels(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double* top,
                             double* bottom, double* t, double* t_top);
// Where the haunch's face edge starts under the beam (its corner at the beam's lower edge).
double Haunch_Face_Top(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
// The haunch flange's band on a face line at y_edge (dir +1: at the lower edge), its welds of
// throat a at the corner and the haunch flange's own weld symbol.
void Draw_Face_Band(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double x_p, double y_edge,
                    double dir, double a);
// A frame corner or T-joint: the column ends at the connection.
inline bool Column_Ends_At_Connection(const Joint_Drawing_Kind_Rec& k) {
  return k.has_column && (k.fc1 || k.fc2 || k.fc3 || k.tj1 || k.tj2);
}
// The top of a column that ends at the connection, at x (under the plate, the head plate or
// the mitre); 0 for a column over the whole height.
double Column_Top_At(const Joint_Drawing_Rec& d, double x);
// The top face of the head plate over the column, at x.
double Head_Plate_Top_At(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double x);
// The welds of the column's flanges to the plate on its head: the flange at the face with
// a_face, the far flange with a_far; each symbol at the middle of its flange's end, turned by
// orientation, or with orientation −1 the face flange's towards its inner corner under the
// plate and the far flange's up (0). The fillets are drawn at the corners named in feet: a corner
// beyond the plate's end, or filled by another part, has none. reach_face and reach_far: how far
// the plate reaches beyond the face flange's and the far flange's outer face, along the plate
// (Head_Reach_Unbounded for a plate that runs on); a plate flush with an outer face has no corner
// there, one ending on a flange's end has its fillet in the corner of its end face and the
// flange's top, and a fillet never reaches beyond the plate's end or the flange's edge.
enum Head_Weld_Foot {
  Head_Foot_Face_Outer = 1,  // the face flange's face under the plate, on the beam's side
  Head_Foot_Face_Inner = 2,  // the face flange's inner face under the plate
  Head_Foot_Far_Outer = 4,   // the far flange's outer face under the plate
  Head_Foot_Far_Inner = 8,   // the far flange's inner face under the plate
  Head_Foot_All = 15,
};
constexpr double Head_Reach_Unbounded = 1e9;
void Draw_Column_Head_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double a_face,
                            double a_far, bool twin, int orientation, int feet, double reach_face, double reach_far);
// The tension strap of a bolted frame corner: welded on the column's head, bolted to the beam's
// upper flange.
bool Tension_Strap(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
// How far above the strap's top face the chain of its bolt pitches runs (over the bolt heads,
// their numbers and the section mark).
double Strap_Chain_Rise(const Joint_Drawing_Rec& d);
// The side whose pass draws the column: the first drawn one.
bool Column_Pass(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);

// Steps of one side, in the order of the side pass. The column comes first: its stiffeners
// and plates lie on it.
void Draw_Column_Body(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Column_Stiffeners(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Beam_End(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Beam_Ribs(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Member_Bodies(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_End_Plate_Splice(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Panel_And_Head_Plates(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Web_Reinforcement(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Flange_Weld_Faces(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_End_Plate(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Layer_And_Bolts(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Flange_Cleats(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
// The leader of the upper cleat's first leg name ("Schenkel 1") as a box from its point on the
// leg's end to its end beside the text; false where the side names no legs.
bool Cleat_Leg_Leader(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double* x0, double* y0, double* x1,
                      double* y1);
void Draw_Connection_Label(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Connection_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Splice_Plates(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_System_Lines(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Dimension_Chains(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Force_Marks(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
// The second pass: the side's section view beside the elevation with its chains and row numbers.
void Draw_Section_View(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
// The column's web plates named below the drawing, once, in the column's pass: their count
// (1 one side, 2 both) and thickness; false when the note is not written here.
bool Web_Plate_Note_Of_Column(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, int* count, double* t);

// The forms of the horizontal and diagonal connection planes.
void Draw_Horizontal_End_Plate(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Diagonal_End_Plate(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Variant_Bolts(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Variant_Welds(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_Corner_Head_Marks(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_T_Joint_Head_Pairs(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
void Draw_T_Joint_Weld_Faces(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s, double a, double e,
                             double l);

// Flange weld faces apply: switch set, no cleats, beam neither inclined nor haunched, not a
// frame corner of variant 2 or 3.
bool Flange_Weld_Faces_Apply(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s);
// The connection label's text into buf; false when the side gets no label.
bool Format_Connection_Label(const Joint_Rec* joint, const Joint_Side_Rec* side, int selection, char* buf,
                             std::size_t size);
