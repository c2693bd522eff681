// font_symbols FOLDER: writes the symbols of the list font (FOLDER/NAME.ocm) that the program's
// lists insert with record 27: the sketches of the internal forces beside "Bemessungsgrößen"
// (at the node, at the joint face, perpendicular to the joint plane, the partial forces, the
// haunch), the coordinate sketches of the load table in the two sign conventions, and the
// diameter sign. Each file is one picture block of the list format: the extents in paper cm
// (the insertion point is the upper left corner) and the picture records that the list view
// draws (lines, filled polygons, aligned texts, line weight, text height, colour, dashes).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const Sub = "\xCE\\";    // subscript
const char* const Reset = "\xCEr";

std::string Lower(const char* base, const char* index) { return std::string(base) + Sub + index + Reset; }

class Symbol {
 public:
  Symbol(double w, double h) : w_(w), h_(h) {}

  void Line(double x1, double y1, double x2, double y2) { Put(" 1  %f %f %f %f\n", x1, y1, x2, y2); }
  void Weight(int w) { Put(" 4 %d\n", w); }
  void Colour(int r, int g, int b) { Put("50 %d %d %d\n", r, g, b); }
  void Dashed(bool on) { text_ += on ? " 38 4 0.3 0.08 0.05 0.08 0\n" : " 38 0   0\n"; }
  void Polygon(const std::vector<double>& xy) {
    std::string s = " 18 " + std::to_string(xy.size() / 2);
    char b[64];
    for (double v : xy) { std::snprintf(b, sizeof b, " %f", v); s += b; }
    text_ += s + " \n";
  }
  // Text with the alignment of record 9: h 1 left, 2 centre, 4 right; v 0 bottom, 8 middle, 24 top.
  void Text(double x, double y, int h, int v, const std::string& t, double size = 0.32) {
    Put(" 13 %f\n", size);
    Put(" 9 %f %f %f %f %d \xAE", x, y, x, y, 200 + h + v);
    text_ += t + "\xAF\n";
  }
  // A force arrow from (x1, y1) to its head at (x2, y2).
  void Arrow(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2);
    Head(x2, y2, std::atan2(y2 - y1, x2 - x1));
  }
  // A moment: three quarters of a circle about (cx, cy), turning counter-clockwise when turn > 0.
  void Moment(double cx, double cy, double r, double from_deg, int turn) {
    const int steps = 18;
    const double span = 270.0 * (turn > 0 ? 1 : -1);
    double px = 0, py = 0;
    for (int i = 0; i <= steps; ++i) {
      const double a = (from_deg + span * i / steps) * M_PI / 180.0;
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (i > 0) Line(px, py, x, y);
      px = x;
      py = y;
    }
    const double end = (from_deg + span) * M_PI / 180.0;
    Head(px, py, end + (turn > 0 ? M_PI / 2 : -M_PI / 2));
  }
  // A member between two points drawn as its two edges, depth d.
  void Member(double x1, double y1, double x2, double y2, double d) {
    const double l = std::hypot(x2 - x1, y2 - y1);
    const double nx = -(y2 - y1) / l * d / 2, ny = (x2 - x1) / l * d / 2;
    Line(x1 + nx, y1 + ny, x2 + nx, y2 + ny);
    Line(x1 - nx, y1 - ny, x2 - nx, y2 - ny);
  }
  void Axis(double x1, double y1, double x2, double y2) {
    Colour(110, 110, 110);
    Weight(1);
    Dashed(true);
    Line(x1, y1, x2, y2);
    Dashed(false);
    Colour(0, 0, 0);
  }

  bool Write(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %f 0 %f\n%s -1\n", w_, h_, text_.c_str());
    return std::fclose(f) == 0;
  }

 private:
  template <typename... A>
  void Put(const char* format, A... a) {
    char b[256];
    std::snprintf(b, sizeof b, format, a...);
    text_ += b;
  }
  void Head(double x, double y, double angle) {
    const double l = 0.22, s = 0.08;
    const double c = std::cos(angle), n = std::sin(angle);
    Polygon({x, y, x - l * c - s * n, y - l * n + s * c, x - l * c + s * n, y - l * n - s * c});
  }
  double w_, h_;
  std::string text_;
};

// The labels stand clear of the members' edges: a force along the beam is named above the
// beam's upper edge (the members are 0.4 cm deep), a force along the column right of the
// column's right edge (0.45 cm wide).
constexpr double Over_Edge = 0.26, Beside_Column = 0.3;

// How high above their lower edge the force sketches' members end.
constexpr double Clear_Of_Text = 0.65;

// The joints of the sketches: where the column and the beams stand.
enum class Joint { Right_Beam, Left_Beam, Both_Beams, Splice, T_Joint, Corner };

// Column and beams of a joint in a box of width w and height h, the column down to low above
// the box's lower edge (its axis 0.1 further); returns the node.
void Draw_Joint(Symbol& s, Joint j, double w, double h, double* nx, double* ny, double low = 0.2) {
  const double cy = h * 0.55;
  double cx = w * 0.3;
  s.Weight(2);
  switch (j) {
    case Joint::Right_Beam:
      s.Member(cx, low, cx, h - 0.2, 0.45);
      s.Member(cx + 0.23, cy, w - 0.1, cy, 0.4);
      break;
    case Joint::Left_Beam:
      cx = w * 0.7;
      s.Member(cx, low, cx, h - 0.2, 0.45);
      s.Member(0.1, cy, cx - 0.23, cy, 0.4);
      break;
    case Joint::Both_Beams:
      cx = w * 0.5;
      s.Member(cx, low, cx, h - 0.2, 0.45);
      s.Member(0.1, cy, cx - 0.23, cy, 0.4);
      s.Member(cx + 0.23, cy, w - 0.1, cy, 0.4);
      break;
    case Joint::Splice:
      cx = w * 0.5;
      s.Member(0.1, cy, cx - 0.04, cy, 0.4);
      s.Member(cx + 0.04, cy, w - 0.1, cy, 0.4);
      s.Line(cx - 0.04, cy - 0.35, cx - 0.04, cy + 0.35);   // the plates of the splice
      s.Line(cx + 0.04, cy - 0.35, cx + 0.04, cy + 0.35);
      break;
    case Joint::T_Joint:
      cx = w * 0.5;
      s.Member(0.1, h - 0.5, w - 0.1, h - 0.5, 0.4);
      s.Member(cx, low, cx, h - 0.7, 0.4);
      *nx = cx;
      *ny = h - 0.5;
      s.Axis(0.1, *ny, w - 0.1, *ny);
      return;
    case Joint::Corner:
      s.Member(cx, low, cx, cy + 0.2, 0.45);
      s.Member(cx - 0.23, cy, w - 0.1, cy, 0.4);
      break;
  }
  *nx = cx;
  *ny = cy;
  s.Axis(0.1, cy, w - 0.1, cy);
  if (j != Joint::Splice) s.Axis(cx, low - 0.1, cx, h - 0.1);
}

// The row of force sketches: kind 1 at the node, 2 at the joint face, 3 perpendicular to the
// joint plane, 4 the partial forces of the flanges and the web, 5 the haunch.
Symbol Force_Sketch(int kind, Joint j, double w) {
  const double h = 3.5;
  Symbol s(w, h);
  double nx = 0, ny = 0;
  // The list's text after the row of sketches starts 0.5 cm above their lower edge: the
  // columns end above it.
  Draw_Joint(s, j, w, h, &nx, &ny, Clear_Of_Text);
  const bool left = j == Joint::Left_Beam;
  const double dir = left ? -1 : 1;
  const double face = j == Joint::Splice ? nx + 0.1 * dir : nx + 0.25 * dir;
  s.Weight(2);
  s.Colour(200, 0, 0);
  const int right = left ? 4 : 1;
  switch (kind) {
    case 1: {   // at the node of the system lines
      s.Arrow(nx, ny, nx + 1.3 * dir, ny);
      s.Arrow(nx, ny, nx, ny - 1.1);
      s.Moment(nx, ny, 0.45, 100, 1);
      s.Colour(0, 0, 0);
      s.Text(nx + 1.35 * dir, ny + Over_Edge, right, 0, "N");
      s.Text(nx + Beside_Column, ny - 0.95, 1, 8, "V");
      s.Text(nx - 0.5 * dir, ny + 0.5, left ? 1 : 4, 0, "M");
      break;
    }
    case 2: {   // at the face of the joint
      const double x = face + 0.1 * dir;
      s.Arrow(x, ny, x + 1.3 * dir, ny);
      s.Arrow(x + 0.7 * dir, ny + 0.6, x + 0.7 * dir, ny - 0.6);
      s.Moment(x, ny, 0.4, 100, 1);
      s.Colour(0, 0, 0);
      s.Text(x + 1.35 * dir, ny + Over_Edge, right, 0, Lower("N", "d"));
      s.Text(x + 0.78 * dir, ny - 0.65, right, 24, Lower("V", "d"));
      s.Text(face + 0.08 * dir, ny + 0.5, right, 0, Lower("M", "d"));
      break;
    }
    case 3: {   // perpendicular to the joint plane: the plate and its normal
      s.Colour(0, 0, 0);
      s.Weight(4);
      s.Line(face, ny - 0.8, face, ny + 0.8);
      s.Weight(2);
      s.Colour(200, 0, 0);
      s.Arrow(face + 0.1 * dir, ny, face + 1.4 * dir, ny);
      s.Arrow(face + 0.8 * dir, ny + 0.8, face + 0.8 * dir, ny - 0.8);
      s.Moment(face + 0.1 * dir, ny, 0.4, 100, 1);
      s.Colour(0, 0, 0);
      s.Text(face + 1.45 * dir, ny + Over_Edge, right, 0, "N\xCE\\\x87\xCEr");
      s.Text(face + 0.9 * dir, ny - 0.85, right, 24, "V\xCE\\\x87\xCEr");
      s.Text(face + 0.08 * dir, ny + 0.5, right, 0, "M\xCE\\\x87\xCEr");
      break;
    }
    case 4: {   // the forces of the flanges and of the web at the end plate
      const double x = face + 0.15 * dir;
      s.Arrow(x, ny + 0.2, x + 1.2 * dir, ny + 0.2);     // tension flange
      s.Arrow(x + 1.2 * dir, ny - 0.2, x, ny - 0.2);     // compression flange
      s.Arrow(x + 0.7 * dir, ny + 0.15, x + 0.7 * dir, ny - 0.15);
      s.Colour(0, 0, 0);
      s.Text(x + 1.25 * dir, ny + 0.3, right, 0, Lower("N", "b,t"), 0.28);
      s.Text(x + 1.25 * dir, ny - 0.3, right, 24, Lower("N", "b,c"), 0.28);
      s.Text(x + 0.8 * dir, ny - 0.65, right, 24, Lower("V", "b,w"), 0.28);
      break;
    }
    default: {   // the haunch below the beam and its forces at the end
      s.Colour(0, 0, 0);
      s.Line(face, ny - 0.2, face, ny - 1.0);
      s.Line(face, ny - 1.0, face + 1.6 * dir, ny - 0.2);
      s.Colour(200, 0, 0);
      s.Arrow(face + 1.0 * dir, ny - 0.6, face + 0.2 * dir, ny - 0.95);
      s.Colour(0, 0, 0);
      s.Text(face + 1.1 * dir, ny - 0.75, right, 24, Lower("N", "v"), 0.28);
      break;
    }
  }
  s.Colour(0, 0, 0);
  return s;
}

// The coordinate sketch beside the load table: the axes x and z of the joint and the positive
// forces of the convention (0 the one of EC3: compression and hogging positive; 1 the one of
// the frame analysis: tension and sagging positive).
Symbol Load_Sketch(Joint j, int convention, double w) {
  const double h = 2.5;
  Symbol s(w, h);
  double nx = 0, ny = 0;
  Draw_Joint(s, j, w, h, &nx, &ny);
  const double dir = j == Joint::Left_Beam ? -1 : 1;
  const double x = nx + (j == Joint::Splice ? 0.2 : 0.35) * dir;
  s.Weight(2);
  s.Colour(0, 0, 160);
  // Axes of the end: x along the beam, z downwards, in a corner that no member takes: beside the
  // column's end, short enough that "x" stays clear of the column's edge; below the T-joint's
  // beam.
  const double ox = j == Joint::Left_Beam ? w - 0.6 : j == Joint::T_Joint ? 0.4 : 0.1;
  const double oy = j == Joint::T_Joint ? h - 1.0 : h - 0.12;
  const double l = j == Joint::T_Joint ? 0.4 : 0.3;
  s.Arrow(ox, oy, ox + l, oy);
  s.Arrow(ox, oy, ox, oy - l);
  s.Colour(0, 0, 0);
  // Each label beyond its arrow's tip, clear of the head (0.08 cm either side of the shaft).
  s.Text(ox + l + 0.04, oy, 1, 8, "x", 0.26);
  s.Text(ox, oy - l - 0.04, 2, 24, "z", 0.26);
  s.Colour(200, 0, 0);
  if (convention == 1) s.Arrow(x, ny, x + 0.9 * dir, ny);   // tension: away from the joint
  else s.Arrow(x + 0.9 * dir, ny, x, ny);                   // compression: towards it
  s.Arrow(x + 0.6 * dir, ny + 0.45, x + 0.6 * dir, ny - 0.45);
  s.Moment(x, ny, 0.3, 100, convention == 1 ? -1 : 1);
  s.Colour(0, 0, 0);
  const int side = dir > 0 ? 1 : 4;
  s.Text(x + 0.95 * dir, ny + Over_Edge, side, 0, "N", 0.28);
  s.Text(x + 0.68 * dir, ny - 0.5, side, 24, "V", 0.28);
  s.Text(x - 0.05 * dir, ny + 0.4, side, 0, "M", 0.28);
  return s;
}

// The diameter sign before a bar diameter: a circle with a stroke, about a capital's height.
Symbol Diameter_Sign() {
  Symbol s(0.3, 0.3);
  s.Weight(1);
  const double cx = 0.15, cy = 0.15, r = 0.1;
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * M_PI / 24, b = (i + 1) * 2 * M_PI / 24;
    s.Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b));
  }
  s.Line(0.03, 0.02, 0.27, 0.28);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  auto write = [&](const std::string& name, const Symbol& s) {
    if (!s.Write(folder + "/" + name)) {
      std::fprintf(stderr, "%s: cannot write %s/%s\n", argv[0], folder.c_str(), name.c_str());
      ok = false;
    }
  };
  // The variants of the force rows: beam to column (none, "2", "a1", "a2"), splice ("d", "s"),
  // frame corner ("k", "r").
  struct Variant { const char* code; Joint joint; };
  const Variant variants[] = {{"", Joint::Right_Beam}, {"2", Joint::Right_Beam}, {"a1", Joint::T_Joint},
                              {"a2", Joint::Both_Beams}, {"d", Joint::Splice},   {"s", Joint::Splice},
                              {"k", Joint::Corner},      {"r", Joint::Corner}};
  for (int kind = 1; kind <= 3; ++kind)
    for (const auto& v : variants) {
      const double w = kind == 3 && std::string(v.code) == "2" ? 4.5 : 3.5;
      write("schnittgroessen_" + std::to_string(kind) + v.code + ".ocm", Force_Sketch(kind, v.joint, w));
    }
  const Variant partial[] = {{"", Joint::Right_Beam}, {"2", Joint::Right_Beam}, {"d", Joint::Splice},
                             {"r", Joint::Corner},    {"a", Joint::T_Joint}};
  for (const auto& v : partial) write(std::string("schnittgroessen_4") + v.code + ".ocm", Force_Sketch(4, v.joint, 3.5));
  const Variant haunch[] = {{"", Joint::Right_Beam}, {"2", Joint::Right_Beam}, {"r", Joint::Corner}};
  for (const auto& v : haunch)
    write(std::string("schnittgroessen_5") + v.code + ".ocm", Force_Sketch(5, v.joint, std::string(v.code) == "2" ? 3.0 : 3.5));
  // The load table's sketches: beam to column right, left and both sides, splice, T-joint
  // and frame corners.
  const struct { const char* code; Joint joint; double w; } loads[] = {
      {"1", Joint::Right_Beam, 3.0}, {"1a", Joint::Left_Beam, 3.0}, {"1b", Joint::Both_Beams, 4.0},
      {"", Joint::Splice, 3.0},      {"2", Joint::T_Joint, 4.0},    {"2a", Joint::T_Joint, 4.0},
      {"3", Joint::Corner, 4.0},     {"3a", Joint::Corner, 4.0}};
  for (const auto& l : loads)
    for (int c = 0; c <= 1; ++c)
      write(std::string("kos_lasten") + l.code + "_" + std::to_string(c) + ".ocm", Load_Sketch(l.joint, c, l.w));
  write("DURCHM.OCM", Diameter_Sign());
  return ok ? 0 : 1;
}
