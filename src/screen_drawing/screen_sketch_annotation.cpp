#include "screen_drawing/screen_sketch_annotation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/code_page.h"
#include "list/point_transforms.h"
#include "platform/window_drawing.h"
#include "screen_drawing/screen_sketch.h"
#include "screen_drawing/screen_sketch_stages.h"
#include "sheetkit/ui_palette.h"
#include "sketches/screen_primitives.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

using G = const Joint_Geometry_Rec*;
const Joint_Side_Rec& S(G g, int side) { return g->sides[side == 1 ? 1 : 0]; }

}  // namespace

// The bytes 0xA3 and 0xBA are what the raster fonts show as Δ and α.
const Sketch_Symbol_Rec Sketch_Symbols[] = {
    {Sketch_Symbol::hpo, "hpo", "hpo", [](G g, int i) { return S(g, i).h_po; }},
    {Sketch_Symbol::hpu, "hpu", "hpu", [](G g, int i) { return S(g, i).h_pu; }},
    {Sketch_Symbol::eo, "eo", "eo", [](G g, int i) { return S(g, i).e_o; }},
    {Sketch_Symbol::pitch, "p1-2 …", "p%d-%d", [](G g, int i) { return S(g, i).pitch[0]; }},
    {Sketch_Symbol::eu, "eu", "eu", nullptr},  // the rest of the plate after e_o and the pitches
    {Sketch_Symbol::e1_prime, "e'1", "e'1", [](G g, int i) { return S(g, i).e_1_prime; }},
    {Sketch_Symbol::delta_v, "Δv", "úv"_cp, [](G g, int) { return g->top_edge_offset; }},
    {Sketch_Symbol::tp, "tp", "tp", [](G g, int i) { return S(g, i).end_plate.t; }},
    {Sketch_Symbol::Lv, "Lv", "Lv", [](G g, int i) { return S(g, i).beam.L_v; }},
    {Sketch_Symbol::alpha_v, "αv", "║v"_cp, nullptr},  // a mark; θ_v is not printed
    {Sketch_Symbol::hv, "hv", "hv", nullptr},          // computed from L_v, θ_b and θ_v
    {Sketch_Symbol::alpha_b, "αb", "║b"_cp, nullptr},  // a mark; θ_b is not printed
    {Sketch_Symbol::le, "le", "le", [](G g, int i) { return S(g, i).separation_layer.l; }},
    {Sketch_Symbol::te, "te", "te", [](G g, int i) { return S(g, i).separation_layer.t; }},
    {Sketch_Symbol::ga, "ga", "ga", [](G g, int i) { return S(g, i).g_a; }},
    {Sketch_Symbol::pt, "pt", "pt", [](G g, int i) { return S(g, i).p_t; }},
    {Sketch_Symbol::et, "et", "et", [](G g, int i) { return S(g, i).e_t; }},
    {Sketch_Symbol::leg_1, "Schenkel 1", "Schenkel 1", nullptr},
    {Sketch_Symbol::leg_2, "Schenkel 2", "Schenkel 2", nullptr},
    {Sketch_Symbol::Lk, "Lk", "Lk", [](G g, int i) { return S(g, i).beam.L_v; }},
    {Sketch_Symbol::e2, "e2", "e2", [](G g, int i) { return S(g, i).e_2; }},
    {Sketch_Symbol::w2, "w2", "w2", [](G g, int i) { return S(g, i).w_2; }},
    {Sketch_Symbol::bp, "bp", "bp", [](G g, int i) { return S(g, i).end_plate.b; }},
    {Sketch_Symbol::ba, "ba", "ba", [](G g, int i) { return S(g, i).b_a; }},
    {Sketch_Symbol::number, "1 …", "%d", nullptr},
    {Sketch_Symbol::ez1, "ez,1", "ez,1", [](G g, int) { return g->e_z1; }},
    {Sketch_Symbol::pz, "pz,1-2 …", "pz,%d-%d", [](G g, int) { return g->p_z[0]; }},
    {Sketch_Symbol::ez2, "ez2", "ez2", [](G g, int) { return g->e_z2; }},
    {Sketch_Symbol::left, "links", "links", nullptr},
    {Sketch_Symbol::right, "rechts", "rechts", nullptr},
    {Sketch_Symbol::HEd, "HEd", "HEd", nullptr},
    {Sketch_Symbol::FEd, "FEd", "FEd", nullptr},
    {Sketch_Symbol::delta_a, "Δa", "úa"_cp, [](G, int i) { return Sketch_Override_Value[i == 1 ? 1 : 0]; }},
    {Sketch_Symbol::ss, "ss", "ss", [](G, int i) { return Sketch_Override_Length[i == 1 ? 1 : 0]; }},
};
const int Sketch_Symbol_Count = static_cast<int>(sizeof Sketch_Symbols / sizeof Sketch_Symbols[0]);

const char* Sketch_Label(Sketch_Symbol id) {
  const int i = static_cast<int>(id);
  return i >= 0 && i < Sketch_Symbol_Count ? Sketch_Symbols[i].bytes : "";
}

double Sketch_Symbol_Value(Sketch_Symbol id, const Joint_Geometry_Rec* g, int side) {
  const int i = static_cast<int>(id);
  if (g == nullptr || i < 0 || i >= Sketch_Symbol_Count || Sketch_Symbols[i].value == nullptr) return 0.0;
  return Sketch_Symbols[i].value(g, side);
}

const char* Format_Sketch_Number(Sketch_Label_Text& out, int n) {
  std::snprintf(out, sizeof out, Sketch_Label(Sketch_Symbol::number), n);
  return out;
}

const char* Format_Sketch_Pitch(Sketch_Label_Text& out, Sketch_Symbol pattern, int i) {
  std::snprintf(out, sizeof out, pattern == Sketch_Symbol::pz ? Sketch_Label(Sketch_Symbol::pz) : Sketch_Label(Sketch_Symbol::pitch),
                i, i + 1);
  return out;
}

namespace {

// What the labels of a chain block keep clear of: the lines measured across (the beam's edges,
// flanges and system line, the chains' ticks) and the labels placed before. Nothing of it
// survives the block.
struct Label_Line {
  int x_a, y_a, x_b, y_b;
};
struct Label_Box {
  int x0, y0, x1, y1;
};
constexpr int Max_Label_Obstacles = 96;
Label_Line label_lines[Max_Label_Obstacles];
int label_line_count = 0;
Label_Box label_boxes[Max_Label_Obstacles];
int label_box_count = 0;

bool Crosses(const Label_Line& l, const Label_Box& b) {
  const int x0 = std::max(std::min(l.x_a, l.x_b), b.x0), x1 = std::min(std::max(l.x_a, l.x_b), b.x1);
  if (x0 > x1) return false;
  double ya = l.y_a, yb = l.y_b;
  if (l.x_b != l.x_a) {
    const double slope = static_cast<double>(l.y_b - l.y_a) / (l.x_b - l.x_a);
    ya = l.y_a + slope * (x0 - l.x_a), yb = l.y_a + slope * (x1 - l.x_a);
  }
  return std::min(ya, yb) <= b.y1 && std::max(ya, yb) >= b.y0;
}

bool Clear(const Label_Box& b) {
  for (int i = 0; i < label_line_count; ++i)
    if (Crosses(label_lines[i], b)) return false;
  for (int i = 0; i < label_box_count; ++i) {
    const Label_Box& o = label_boxes[i];
    if (b.x0 <= o.x1 && o.x0 <= b.x1 && b.y0 <= o.y1 && o.y0 <= b.y1) return false;
  }
  return true;
}

void Keep_Box(const Label_Box& b) {
  if (label_box_count < Max_Label_Obstacles) label_boxes[label_box_count++] = b;
}

// The cell a label of font 4096 takes with its baseline at y: 7 px a character, from 11 px
// above the baseline to 2 px below it.
Label_Box Label_Cell(int x, int y, const char* label) {
  return {x, y - 11, x + 7 * static_cast<int>(std::strlen(label)) - 1, y + 2};
}

}  // namespace

void Begin_Sketch_Chain() {
  pxFgc(UI_Black);
  label_line_count = 0;
  label_box_count = 0;
}

void Add_Sketch_Label_Line(int x_a, int y_a, int x_b, int y_b) {
  if (label_line_count < Max_Label_Obstacles) label_lines[label_line_count++] = {x_a, y_a, x_b, y_b};
}

void Sketch_Tick(int x, int y) {
  pxTkLn(x - 10, y, x + 10, y, 1);
  Add_Sketch_Label_Line(x - 10, y, x + 10, y);
}

void Sketch_Upright(int x, int y_a, int y_b) { pxTkLn(x, y_a, x, y_b, 1); }

// The label right of the line (left of it for d < 0): at its middle where that is clear of the lines it lies across
// and of the labels before it, else moved along the span (its cell between the two ticks),
// else just beyond the nearer clear end of the span; where nothing is clear, at the middle.
void Sketch_Vertical_Dimension(int x, int y_a, int y_b, const char* label, int d, bool more_below) {
  Draw_Screen_Dimension(x, y_a, x, y_b, nullptr, 1);
  const int top = std::min(y_a, y_b), bottom = std::max(y_a, y_b);
  Sketch_Tick(x, y_a);
  Sketch_Tick(x, y_b);
  if (label == nullptr || label[0] == '\0') return;
  const int lx = d < 0 ? x - 4 - 7 * static_cast<int>(std::strlen(label)) : x + 4, middle = (y_a + y_b) / 2 + 3;
  int place = middle;
  bool found = false;
  // Inside the span: the cell from 2 px under the upper tick to 2 px over the lower one.
  const int first = top + 14, last = bottom - 5;
  for (int step = 0; !found && first <= last && step <= bottom - top; ++step)
    for (const int y : {middle + step, middle - step})
      if (!found && y >= first && y <= last && Clear(Label_Cell(lx, y, label))) place = y, found = true;
  // Beyond the span's ends, the nearer clear place first; above it while the chain goes on.
  for (int step = 0; !found && more_below && step <= 24; ++step)
    if (Clear(Label_Cell(lx, top - 5 - step, label))) place = top - 5 - step, found = true;
  for (int step = 0; !found && step <= 24; ++step)
    for (const int y : {bottom + 14 + step, top - 5 - step})
      if (!found && Clear(Label_Cell(lx, y, label))) place = y, found = true;
  pxText(lx, place, label, static_cast<int>(std::strlen(label)));
  Keep_Box(Label_Cell(lx, place, label));
}

void Sketch_Horizontal_Dimension(int y, int x_a, int x_b, const char* label, bool extension_lines) {
  if (extension_lines) {
    Sketch_Upright(x_a, y - 10, y + 10);
    Sketch_Upright(x_b, y - 10, y + 10);
  }
  Draw_Screen_Dimension(x_a, y, x_b, y, label, 0);
}

void Sketch_Angle_Mark(int d, int x, int y, const char* label, bool text_below) {
  pxTkLn(x, y, x + 20 * d, y, 1);
  Sketch_Free_Text(x + 22 * d, text_below ? y + 2 : y - 2, label);
}

void Sketch_Free_Text(int x, int y, const char* text) {
  pxText(x, y, text, static_cast<int>(std::strlen(text)));
}

// The names of the ends of a horizontal end plate and of the column flanges under a beam over
// the column.
void Draw_Sketch_Side_Labels(Sketch_Draw_Rec* c) {
  if (!c->corner_2 && !c->t_joint_2) return;
  const Joint_Geometry_Rec* g = c->g;
  const Joint_Side_Rec& s = g->sides[c->side];
  const int d = c->d, blue = UI_Blue;
  const char* left = Sketch_Label(Sketch_Symbol::left);
  const char* right = Sketch_Label(Sketch_Symbol::right);
  if (s.connection_kind == Connection_End_Plate) {
    const Sketch_Horizontal_Plate_Rec p = Sketch_Horizontal_Plate(c);
    // The plate's bottom face runs from P1 to P2; which of them lies left depends on the side.
    const int l = p.x[1] <= p.x[2] ? 1 : 2, r = 3 - l;
    Draw_Screen_Label(p.x[l] - 20, p.y[l] + 6, left, 0, blue, 1);
    Draw_Screen_Label(p.x[r], p.y[r] + 6, right, 0, blue, 1);
  }
  const double h_face = Sketch_Face_Profile(&s)->h, h_c = g->column.h;
  int fx = c->x_f - d * c->R(h_c), fy = c->y_t_beam + c->R(h_face) + c->R(h_c * c->tau);
  int nx = c->x_f;
  const int ny = c->y_t_beam + c->R(h_face);
  const bool haunch = s.beam.beam_haunched != 0;
  if ((c->corner_2 && s.connection_kind >= Connection_End_Plate) || (c->t_joint_2 && !haunch)) {
    // To the inner face of the far column flange.
    const double t_far = c->side == 0 ? g->column.t_fo : g->column.t_fu;
    fx += d * c->R(t_far), fy -= c->R(t_far * c->tau);
  } else if (c->t_joint_2 && haunch && c->side == 0) {
    // To the ends of the two haunches under the beam.
    const double theta_v = s.beam.theta_v * Pi / 180;
    fx += -c->R(s.beam.L_v) + c->R(Sketch_Divide(s.beam.t_f_v, std::sin(theta_v)));
    nx += c->R(s.beam.L_v);
  }
  Draw_Screen_Label(fx + 2, fy + 8, d > 0 ? left : right, 0, blue, 1);
  Draw_Screen_Label(nx + 2, ny + 8, d > 0 ? right : left, 0, blue, 1);
}

// The loads of application 181 at the distance a from the face: along and across the beam,
// with a and the loaded length dimensioned.
void Draw_Sketch_Load_Arrows(Sketch_Draw_Rec* c) {
  const Joint_Side_Rec& s = c->g->sides[c->side];
  const int d = c->d, side = c->side;
  const double th = c->theta, sn = c->sigma, cs = c->kappa;
  const Steel_Profile_Rec* over = Sketch_Override_Profile[side];
  const double L = 0.3 * (over != nullptr ? over->h : s.beam.profile.h);
  const double a = Sketch_Override_Value[side];
  const int plate = s.connection_kind == Connection_End_Plate ? d * c->R(s.end_plate.t) : 0;
  const int x_0 = c->x_f + plate;
  const int x_a = x_0 + d * c->R(a), y_a = c->y_t_beam - c->R(a * c->tau);
  pxFgc(UI_Dusky_Red);
  Draw_Screen_Labelled_Arrow(x_a, y_a, c->R(L), 1 - side, Sketch_Label(Sketch_Symbol::HEd), d * th);
  Draw_Screen_Labelled_Arrow(x_a - d * c->R(L * sn), y_a - c->R(L * cs), c->R(L), 1, Sketch_Label(Sketch_Symbol::FEd),
                             d * th + Pi / 2);
  Begin_Sketch_Chain();
  const int y = c->y_t_beam;
  Sketch_Upright(x_0, y - 40, y - 20);
  Sketch_Upright(x_0 + d * c->R(a), y - 40, y - 20);
  Draw_Screen_Dimension(x_0, y - 30, x_0 + d * c->R(a), y - 30, Sketch_Label(Sketch_Symbol::delta_a), 0);
  if (over != nullptr) return;
  const double l = Sketch_Override_Length[side];
  const int u = Round_To_Pixel(10 * sn), v = Round_To_Pixel(10 * cs);
  const int px = x_a - d * c->R(L * sn) - d * c->R(l / 2 * cs) - 2 * u * d;
  const int py = y_a - c->R(L * cs) + c->R(l / 2 * sn) - 2 * v;
  const int qx = px + d * c->R(l * cs), qy = py - c->R(l * sn);
  pxTkLn(px - u, py - v, px + u, py + v, 1);
  pxTkLn(qx - u, qy - v, qx + u, qy + v, 1);
  Draw_Screen_Dimension(px, py, qx, qy, Sketch_Label(Sketch_Symbol::ss), 0);
}
