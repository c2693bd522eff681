#include "profiles/profile_section_model.h"

#include <cmath>

#include "profiles/profile_geometry.h"
#include "section_model/dwqb_model.h"

namespace {

constexpr double Thin = 0.001;  // a plate this wide or thick is left out
constexpr double Pi = 3.141592653589793;

struct Vec {
  double y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double f) { return {a.y * f, a.z * f}; }
double Dot(Vec a, Vec b) { return a.y * b.y + a.z * b.z; }

// Corner radii of a line: start right, start left, end right, end left.
struct Radii {
  double sr = 0, sl = 0, er = 0, el = 0;
};

// Which stress points a line may take: flag bit, coordinate (y or z), optional clipping.
struct Point_Rule {
  int flag = 0;  // 0: none
  bool by_z = false;
  bool clip = false;
  double lo = 0, hi = 0;
  bool ring = false;
};

// A straight plate walked from its start to its end, with separators and holes.
struct Strip {
  int start_node = 0;
  Vec start;
  int end_node = 0;  // 0: created when the walk reaches it
  Vec end;
  double t = 0;
  Radii radii;
  Vec separator_origin, hole_origin;
  const Profile_Attachment_Block* block = nullptr;
  const Profile_Hole_Row* row = nullptr;
  Vec outward, side;
  Point_Rule rule;
};

class Builder {
 public:
  Builder(int point_count, Profile_Stress_Point* points, bool mirror)
      : point_count_(point_count), points_(points), mirror_(mirror) {}

  int Node(Vec p) {
    if (mirror_) p.y = -p.y;
    Add_DWQB_Node(next_node_, p.y / 10, p.z / 10);
    if (next_node_ <= Max_Nodes) positions_[next_node_ - 1] = p;
    return next_node_++;
  }

  void Line(int a, int b, double t, Radii r, const Point_Rule& rule) {
    Profile_Line_Param_Rec param;
    param.t_start = param.t_end = t;
    if (mirror_) {
      param.corner_start_right = r.sl;
      param.corner_start_left = r.sr;
      param.corner_end_right = r.el;
      param.corner_end_left = r.er;
    } else {
      param.corner_start_right = r.sr;
      param.corner_start_left = r.sl;
      param.corner_end_right = r.er;
      param.corner_end_left = r.el;
    }
    const int number = next_line_++;
    Add_Profile_Model_Line(number, a, b, &param);
    Assign_Points(number, Position(a), Position(b), rule);
  }

  // Radius r on the side of the line a → b that faces q (unmirrored local geometry).
  static Radii Facing(Vec a, Vec b, Vec q, double r_start, double r_end) {
    const Vec d = b - a;
    const Vec normal{-d.z, d.y};
    Radii out;
    if (Dot(q - a, normal) > 0) {
      out.sr = r_start;
      out.er = r_end;
    } else {
      out.sl = r_start;
      out.el = r_end;
    }
    return out;
  }

  int Walk(const Strip& s);

 private:
  static constexpr int Max_Nodes = 4096;

  Vec Position(int node) const {
    if (node < 1 || node > Max_Nodes) return {};
    Vec p = positions_[node - 1];
    return p;
  }

  void Assign_Points(int line, Vec a, Vec b, const Point_Rule& rule) {
    if (!points_ || rule.flag == 0) return;
    for (int i = 0; i < point_count_; ++i) {
      Profile_Stress_Point& pt = points_[i];
      if (pt.id < 0 || !(pt.flags & rule.flag)) continue;
      if (rule.ring) {
        if (pt.line != 0) continue;  // the first line in node order wins
        if ((a.y - pt.y) * (pt.y - b.y) > -0.001 && (a.z - pt.z) * (pt.z - b.z) > -0.001) pt.line = line;
        continue;
      }
      double lo = rule.by_z ? a.z : a.y, hi = rule.by_z ? b.z : b.y;
      if (lo > hi) std::swap(lo, hi);
      if (rule.clip) {
        lo = std::fmax(lo, rule.lo);
        hi = std::fmin(hi, rule.hi);
        if (lo > hi) continue;
      }
      const double s = rule.by_z ? pt.z : pt.y;
      if ((lo - s) * (s - hi) > -0.001) pt.line = line;
    }
  }

  void Attach_Profile_To_Strip(const Steel_Profile_Rec& attached, double x, int s1, int s2, Vec sep, Vec outward, Vec side);

  int next_node_ = 1, next_line_ = 1;
  int point_count_;
  Profile_Stress_Point* points_;
  bool mirror_;
  Vec positions_[Max_Nodes];
};

bool Is_Split_Attachment(int c) {
  return c == Profile_Class_C || c == Profile_Class_U || c == Profile_Class_Trapezoid;
}

double Split_Offset(const Steel_Profile_Rec& a, double x) {
  if (a.profile_class == Profile_Class_Trapezoid) {
    const double alpha = Get_Profile_Web_Inclination(&a);
    const double W = a.t_w / std::cos(alpha);
    return (a.b_fu - W) / 2 + (x / 2) * std::tan(alpha);
  }
  return (a.h - a.t_fo) / 2;
}

int Builder::Walk(const Strip& s) {
  const Vec span = s.end - s.start;
  const double length = std::sqrt(Dot(span, span));
  const Vec dir = length > 0 ? span * (1.0 / length) : Vec{};
  int count = s.block ? s.block->count : 0;
  const bool plain = count < 0 || count > Profile_Max_Separators;
  if (plain) count = 0;
  int current = s.start_node;
  bool first = true;
  auto line_to = [&](int to, bool last) {
    Radii r;
    if (first) {
      r.sr = s.radii.sr;
      r.sl = s.radii.sl;
    }
    if (last) {
      r.er = s.radii.er;
      r.el = s.radii.el;
    }
    Line(current, to, s.t, r, s.rule);
    first = false;
  };
  double separator_distance = 0;
  for (int i = 0; i <= count; ++i) {
    if (s.row && !plain && s.row->width[i] > 0.001) {
      const Vec centre = s.hole_origin + dir * s.row->position[i];
      const double w = s.row->width[i];
      const int near = Node(centre - dir * (w / 2));
      line_to(near, false);
      current = Node(centre + dir * (w / 2));
    }
    if (i < count) {
      separator_distance += s.block->spacing[i];
      const Vec sep = s.separator_origin + dir * separator_distance;
      const Steel_Profile_Rec& attached = s.block->profile;
      if (Is_Split_Attachment(attached.profile_class)) {
        const double offset = Split_Offset(attached, s.t);
        const int n1 = Node(sep - dir * offset);
        line_to(n1, false);
        current = n1;
        const int n2 = Node(sep + dir * offset);
        line_to(n2, false);
        current = n2;
        Attach_Profile_To_Strip(attached, s.t, n1, n2, sep, s.outward, s.side);
      } else {
        const int n = Node(sep);
        line_to(n, false);
        current = n;
        Attach_Profile_To_Strip(attached, s.t, n, n, sep, s.outward, s.side);
      }
    }
  }
  const int end = s.end_node ? s.end_node : Node(s.end);
  line_to(end, true);
  return end;
}

void Builder::Attach_Profile_To_Strip(const Steel_Profile_Rec& a, double x, int s1, int s2, Vec sep, Vec outward, Vec side) {
  auto at = [&](double u, double v) { return sep + outward * u + side * v; };
  const Point_Rule none;
  const bool rolled = a.rolled != 0;
  const double F = rolled ? a.r : a.a_o * std::sqrt(2.0);
  const double F_b = rolled ? a.r : a.a_u * std::sqrt(2.0);
  const double T = rolled ? a.r_2 : 0.0;
  const Vec p1 = Position(s1), p2 = Position(s2);
  // The local positions of the mirrored model are not mirrored here (strips exist only for
  // classes that ignore the mirror flag).
  switch (a.profile_class) {
    case Profile_Class_Flat_Bar: {
      const int A = Node(at(x / 2 + a.h, 0));
      Line(s1, A, a.t_w, Radii{}, none);
      break;
    }
    case Profile_Class_Angle: {
      const double u = x / 2 + a.h - a.t_fo / 2, v = a.b_fo - a.t_w / 2;
      const Vec pa = at(u, 0), pb = at(u, v), q = at(u / 2, v / 2);
      const int A = Node(pa);
      Line(s1, A, a.t_w, Facing(sep, pa, q, 0, F), none);
      const int B = Node(pb);
      Line(A, B, a.t_fo, Facing(pa, pb, q, F, T), none);
      break;
    }
    case Profile_Class_C: case Profile_Class_U: {
      const double u = x / 2 + a.b_fo - a.t_fo / 2;
      const double v1 = Dot(p1 - sep, side), v2 = Dot(p2 - sep, side);
      const Vec c1 = at(u, v2), c2 = at(u, v1), q = at(u / 2, (v1 + v2) / 2);
      const int C1 = Node(c1);
      Line(s2, C1, a.t_fo, Facing(p2, c1, q, 0, F), none);
      const int C2 = Node(c2);
      Line(C1, C2, a.t_w, Facing(c1, c2, q, F, F), none);
      Line(C2, s1, a.t_fo, Facing(c2, p1, q, F, 0), none);
      break;
    }
    case Profile_Class_T: case Profile_Class_Half_I: {
      const double u = x / 2 + a.h - a.t_fo / 2;
      const Vec pa = at(u, 0);
      const int A = Node(pa);
      Radii web;
      web.er = web.el = F;
      Line(s1, A, a.t_w, web, none);
      for (double sign : {1.0, -1.0}) {
        const Vec tip = at(u, sign * a.b_fo / 2), q = at(u - 1, sign * a.b_fo / 4);
        const int B = Node(tip);
        Line(B, A, a.t_fo, Facing(tip, pa, q, T, F), none);
      }
      break;
    }
    case Profile_Class_Trapezoid: {
      const double alpha = Get_Profile_Web_Inclination(&a);
      const double W = a.t_w / std::cos(alpha);
      const double u = x / 2 + a.h - a.t_fo / 2;
      const double half = (a.b_fo - W + a.t_fo * std::tan(alpha)) / 2;
      const double v1 = Dot(p1 - sep, side), v2 = Dot(p2 - sep, side);
      const double side2 = v2 >= v1 ? 1.0 : -1.0;
      const Vec d1 = at(u, side2 * half), d2 = at(u, -side2 * half);
      const int D1 = Node(d1);
      Line(s2, D1, a.t_w, Radii{}, none);
      const int D2 = Node(d2);
      const Radii r = Facing(d1, d2, at(u + 1, side2 * half), F_b, 0);
      Line(D1, D2, a.t_fo, r, none);
      Line(D2, s1, a.t_w, Radii{}, none);
      break;
    }
    default: break;
  }
}

const Profile_Attachment_Block* Block(const Profile_Attachment_Block* blocks, int i) {
  return blocks ? blocks + i : nullptr;
}
const Profile_Hole_Row* Row(const Profile_Hole_Row* rows, int i) { return rows ? rows + i : nullptr; }

}  // namespace

void Add_Profile_Model_Line(int number, int start_node, int end_node, const Profile_Line_Param_Rec* param) {
  Profile_Line_Param_Rec p;
  if (param) p = *param;
  DWQB_Line_Param_Rec q{};
  q.t_a = p.t_start / 10;
  q.t_e = p.t_end / 10;
  q.rise = p.sagitta / 10;
  q.cut_a = p.cut_start / 10;
  q.cut_e = p.cut_end / 10;
  q.r_start_plus = p.corner_start_right / 10;
  q.r_start_minus = p.corner_start_left / 10;
  q.r_end_plus = p.corner_end_right / 10;
  q.r_end_minus = p.corner_end_left / 10;
  Add_DWQB_Line(number, 0, start_node, end_node, &q);
}

namespace {

const Vec Plus_Y{1, 0}, Minus_Y{-1, 0}, Plus_Z{0, 1}, Minus_Z{0, -1};

Point_Rule Rule(int flag, bool by_z) {
  Point_Rule r;
  r.flag = flag;
  r.by_z = by_z;
  return r;
}

// The web's points between the flanges only.
Point_Rule Clipped_Web(double lo, double hi) {
  Point_Rule r;
  r.flag = Stress_Point_Web;
  r.by_z = true;
  r.clip = true;
  r.lo = lo;
  r.hi = hi;
  return r;
}

Strip Plain_Strip(int start, Vec a, int end, Vec e, double t, Radii r, Point_Rule pr) {
  Strip s;
  s.start_node = start;
  s.start = a;
  s.end_node = end;
  s.end = e;
  s.t = t;
  s.radii = r;
  s.rule = pr;
  return s;
}

// What every shape's model is built of: the builder, the profile with its fillets (none for a
// welded one), and the attachments and holes of its strips.
struct Shape {
  Builder& b;
  const Steel_Profile_Rec& p;
  double F_o, F_u, T;
  const Profile_Attachment_Block* blocks;
  const Profile_Hole_Row* holes;
};

void Model_Flat_Bar(const Shape& s) {
  Builder& b = s.b;
  const Vec top{0, 0}, bottom{0, s.p.h};
  Strip strip = Plain_Strip(b.Node(top), top, 0, bottom, s.p.t_w, Radii{}, Rule(Stress_Point_Web, true));
  strip.separator_origin = strip.hole_origin = top;
  strip.block = Block(s.blocks, 0);
  strip.row = Row(s.holes, 0);
  strip.outward = Plus_Y;
  strip.side = Plus_Z;
  b.Walk(strip);
}

// A round bar or a tube: a ring of 32 lines.
void Model_Ring(const Shape& s) {
  Builder& b = s.b;
  const int c = s.p.profile_class;
  const double h = s.p.h, t_w = s.p.t_w;
  const double R = c == Profile_Class_Round_Bar ? h / 4 : (h - t_w) / 2;
  const double t = c == Profile_Class_Round_Bar ? h / 2 : t_w;
  Point_Rule ring;
  ring.flag = Stress_Point_Web;
  ring.ring = true;
  const int first = b.Node({0, R});
  int previous = first;
  for (int k = 2; k <= 32; ++k) {
    const double phi = (k - 1) * Pi / 16;
    const int n = b.Node({R * std::sin(phi), R * std::cos(phi)});
    b.Line(previous, n, t, Radii{}, ring);
    previous = n;
  }
  b.Line(previous, first, t, Radii{}, ring);
}

void Model_Angle(const Shape& s) {
  Builder& b = s.b;
  const double h = s.p.h, t_w = s.p.t_w, b_fo = s.p.b_fo, t_fo = s.p.t_fo;
  const double y_leg = (b_fo - t_w) / 2;
  const int n1 = b.Node({y_leg, 0});
  if (b_fo <= Thin || t_fo <= Thin) {
    const int n2 = b.Node({y_leg, h - t_fo / 2});
    Radii r;
    r.sr = s.T;
    r.er = s.F_o;
    b.Line(n1, n2, t_w, r, Rule(Stress_Point_Web, true));
    return;
  }
  const int n2 = b.Node({-b_fo / 2, h - t_fo / 2});
  const int n3 = b.Node({y_leg, h - t_fo / 2});
  Radii horizontal;
  horizontal.sl = s.T;
  horizontal.el = s.F_o;
  b.Line(n2, n3, t_fo, horizontal, Rule(Stress_Point_Bottom_Flange, false));
  Radii vertical;
  vertical.sr = s.T;
  vertical.er = s.F_o;
  b.Line(n1, n3, t_w, vertical, Rule(Stress_Point_Web, true));
}

// A C or U section.
void Model_Channel(const Shape& s) {
  Builder& b = s.b;
  const double h = s.p.h, t_w = s.p.t_w, b_fo = s.p.b_fo, t_fo = s.p.t_fo, F_o = s.F_o;
  const double y_web = (b_fo - t_w) / 2;
  const Point_Rule web = Clipped_Web(t_fo, h - t_fo);
  if (b_fo <= Thin || t_fo <= Thin) {
    const int n1 = b.Node({y_web, t_fo / 2});
    const int n2 = b.Node({y_web, h - t_fo / 2});
    Radii r;
    r.sr = r.er = F_o;
    b.Line(n1, n2, t_w, r, web);
    return;
  }
  const int n1 = b.Node({-b_fo / 2, t_fo / 2});
  const int n2 = b.Node({y_web, t_fo / 2});
  Radii top;
  top.sr = s.T;
  top.er = F_o;
  b.Line(n1, n2, t_fo, top, Rule(Stress_Point_Top_Flange, false));
  const int n3 = b.Node({-b_fo / 2, h - t_fo / 2});
  const int n4 = b.Node({y_web, h - t_fo / 2});
  Radii bottom;
  bottom.sl = s.T;
  bottom.el = F_o;
  b.Line(n3, n4, t_fo, bottom, Rule(Stress_Point_Bottom_Flange, false));
  Radii w;
  w.sr = w.er = F_o;
  b.Line(n2, n4, t_w, w, web);
}

// Top and bottom plate walked with their holes, then the two webs between their ends.
void Model_Rectangular_Hollow(const Shape& s) {
  Builder& b = s.b;
  const double h = s.p.h, t_w = s.p.t_w, b_fo = s.p.b_fo, t_fo = s.p.t_fo;
  const double e = (b_fo - t_w) / 2;
  Radii outer_right;  // F_o right, T left
  outer_right.sr = outer_right.er = s.F_o;
  outer_right.sl = outer_right.el = s.T;
  Radii outer_left;  // T right, F_o left
  outer_left.sr = outer_left.er = s.T;
  outer_left.sl = outer_left.el = s.F_o;
  const Vec p1{e, t_fo / 2}, p2{-e, t_fo / 2}, p3{e, h - t_fo / 2}, p4{-e, h - t_fo / 2};
  Strip top = Plain_Strip(b.Node(p1), p1, 0, p2, t_fo, outer_right, Rule(Stress_Point_Top_Flange, false));
  top.hole_origin = {b_fo / 2, t_fo / 2};
  top.row = Row(s.holes, 1);
  const int n2 = b.Walk(top);
  Strip bottom = Plain_Strip(b.Node(p3), p3, 0, p4, t_fo, outer_left, Rule(Stress_Point_Bottom_Flange, false));
  bottom.hole_origin = {b_fo / 2, h - t_fo / 2};
  bottom.row = Row(s.holes, 2);
  const int n4 = b.Walk(bottom);
  Strip right =
      Plain_Strip(top.start_node, p1, bottom.start_node, p3, t_w, outer_left, Rule(Stress_Point_Web, true));
  right.hole_origin = {e, 0};
  right.row = Row(s.holes, 0);
  b.Walk(right);
  Strip left = Plain_Strip(n2, p2, n4, p4, t_w, outer_right, Point_Rule{});
  left.hole_origin = {-e, 0};
  left.row = Row(s.holes, 0);
  b.Walk(left);
}

// A T or half I section.
void Model_Tee(const Shape& s) {
  Builder& b = s.b;
  const double h = s.p.h, t_w = s.p.t_w, b_fo = s.p.b_fo, t_fo = s.p.t_fo, F_o = s.F_o;
  const Point_Rule web = Clipped_Web(t_fo, h);
  Radii w;
  w.sr = w.sl = F_o;
  if (b_fo <= Thin || t_fo <= Thin) {
    const int n1 = b.Node({0, t_fo / 2});
    const int n2 = b.Node({0, h});
    b.Line(n1, n2, t_w, w, web);
    return;
  }
  const int n1 = b.Node({b_fo / 2, t_fo / 2});
  const int n2 = b.Node({0, t_fo / 2});
  Radii right;
  right.sl = s.T;
  right.el = F_o;
  b.Line(n1, n2, t_fo, right, Rule(Stress_Point_Top_Flange, false));
  const int n3 = b.Node({-b_fo / 2, t_fo / 2});
  Radii left;
  left.sl = F_o;
  left.el = s.T;
  b.Line(n2, n3, t_fo, left, Rule(Stress_Point_Top_Flange, false));
  const int n4 = b.Node({0, h});
  b.Line(n2, n4, t_w, w, web);
}

void Model_Z(const Shape& s) {
  Builder& b = s.b;
  const double h = s.p.h, t_w = s.p.t_w, b_fo = s.p.b_fo, t_fo = s.p.t_fo, F_o = s.F_o, F_u = s.F_u;
  const Point_Rule web = Rule(Stress_Point_Web, true);
  if (b_fo <= Thin || t_fo <= Thin) {
    const int n1 = b.Node({0, t_fo / 2});
    const int n2 = b.Node({0, h - t_fo / 2});
    Radii w;
    w.sl = F_o;
    w.er = F_u;
    b.Line(n1, n2, t_w, w, web);
    return;
  }
  const int n1 = b.Node({b_fo / 2, t_fo / 2});
  const int n2 = b.Node({0, t_fo / 2});
  Radii top;
  top.sl = s.T;
  top.el = F_o;
  b.Line(n1, n2, t_fo, top, Rule(Stress_Point_Top_Flange, false));
  const int n3 = b.Node({-b_fo / 2, h - t_fo / 2});
  const int n4 = b.Node({0, h - t_fo / 2});
  Radii bottom;
  bottom.sl = s.T;
  bottom.el = F_u;
  b.Line(n3, n4, t_fo, bottom, Rule(Stress_Point_Bottom_Flange, false));
  Radii w;
  w.sl = F_o;
  w.er = F_u;
  b.Line(n2, n4, t_w, w, web);
}

// One flange of a box: its outstand to the right, the plate between the webs walked with its
// separators and holes, its outstand to the left; gives the nodes where the webs start.
struct Box_Flange {
  double e, b_f, b_u, t_f, z;
  int block;
  Vec outward, side;
};
void Model_Box_Flange(const Shape& s, const Box_Flange& f, int* right_web, int* left_web) {
  Builder& b = s.b;
  int right = 0;
  if (f.b_u > Thin) {
    const int tip = b.Node({f.b_f / 2 + f.b_u, f.z});
    right = b.Node({f.e, f.z});
    b.Line(tip, right, f.t_f, Radii{}, Point_Rule{});
  } else {
    right = b.Node({f.e, f.z});
  }
  Strip strip = Plain_Strip(right, {f.e, f.z}, 0, {-f.e, f.z}, f.t_f, Radii{}, Point_Rule{});
  strip.separator_origin = {f.b_f / 2 - s.p.t_w, f.z};
  strip.hole_origin = {f.b_f / 2, f.z};
  strip.block = Block(s.blocks, f.block);
  strip.row = Row(s.holes, f.block);
  strip.outward = f.outward;
  strip.side = f.side;
  const int left = b.Walk(strip);
  if (f.b_u > Thin) {
    const int tip = b.Node({-(f.b_f / 2 + f.b_u), f.z});
    b.Line(left, tip, f.t_f, Radii{}, Point_Rule{});
  }
  *right_web = right;
  *left_web = left;
}

// The two flanges, then each web from its top to its bottom node with the web's separators and
// holes (their origins where the web's line meets the top flange's underside and the top edge).
void Model_Box(const Shape& s) {
  Builder& b = s.b;
  const Steel_Profile_Rec& p = s.p;
  const double h = p.h, t_w = p.t_w, t_fo = p.t_fo, t_fu = p.t_fu;
  const double e_o = (p.b_fo - t_w) / 2, e_u = (p.b_fu - t_w) / 2;
  int top_right, top_left, bottom_right, bottom_left;
  Model_Box_Flange(s, {e_o, p.b_fo, p.b_uo, t_fo, t_fo / 2, 1, Plus_Z, Plus_Y}, &top_right, &top_left);
  Model_Box_Flange(s, {e_u, p.b_fu, p.b_uu, t_fu, h - t_fu / 2, 2, Minus_Z, Minus_Y}, &bottom_right, &bottom_left);
  for (int web = 0; web < 2; ++web) {
    const double sign = web == 0 ? 1.0 : -1.0;
    const Vec a{sign * e_o, t_fo / 2}, e{sign * e_u, h - t_fu / 2};
    Strip strip = Plain_Strip(web == 0 ? top_right : top_left, a, web == 0 ? bottom_right : bottom_left, e, t_w,
                              Radii{}, Point_Rule{});
    const Vec d = e - a;
    const double f = std::fabs(d.z) > 0 ? (t_fo - a.z) / d.z : 0;
    strip.separator_origin = a + d * f;
    const double g = std::fabs(d.z) > 0 ? (0 - a.z) / d.z : 0;
    strip.hole_origin = a + d * g;
    strip.block = Block(s.blocks, 0);
    strip.row = Row(s.holes, 0);
    strip.outward = web == 0 ? Minus_Y : Plus_Y;
    strip.side = Plus_Z;
    b.Walk(strip);
  }
}

void Model_Trapezoid(const Shape& s) {
  Builder& b = s.b;
  const Steel_Profile_Rec& p = s.p;
  const double alpha = Get_Profile_Web_Inclination(&p);
  const double W = p.t_w / std::cos(alpha);
  const double top = (p.b_fo - W + p.t_fo * std::tan(alpha)) / 2;
  const int n1 = b.Node({(p.b_fu - W) / 2, p.h});
  const int n2 = b.Node({-(p.b_fu - W) / 2, p.h});
  const int n3 = b.Node({-top, p.t_fo / 2});
  b.Line(n2, n3, p.t_w, Radii{}, Point_Rule{});
  const int n4 = b.Node({top, p.t_fo / 2});
  b.Line(n3, n4, p.t_fo, Radii{}, Point_Rule{});
  b.Line(n4, n1, p.t_w, Radii{}, Point_Rule{});
}

// Half a flange of a double-T section walked from its tip to the web (web_node 0: the web's
// node is made at the end of the walk); gives the web's node.
struct Flange_Half {
  double tip_y, z, t;
  int web_node, block;
  Vec outward, side;
  Radii r;
  int flag;
};
int Walk_Flange_Half(const Shape& s, const Flange_Half& f) {
  Builder& b = s.b;
  const Vec tip{f.tip_y, f.z};
  Strip strip = Plain_Strip(b.Node(tip), tip, f.web_node, {0, f.z}, f.t, f.r, Rule(f.flag, false));
  strip.separator_origin = strip.hole_origin = tip;
  strip.block = Block(s.blocks, f.block);
  strip.row = Row(s.holes, f.block);
  strip.outward = f.outward;
  strip.side = f.side;
  return b.Walk(strip);
}

// The top flange's halves meet at the web's top node, the bottom flange's at its bottom node;
// the web is walked between them.
void Model_Double_T(const Shape& s) {
  Builder& b = s.b;
  const Steel_Profile_Rec& p = s.p;
  const double h = p.h, b_fo = p.b_fo, t_fo = p.t_fo, b_fu = p.b_fu, t_fu = p.t_fu;
  const bool has_top = b_fo > Thin && t_fo > Thin, has_bottom = b_fu > Thin && t_fu > Thin;
  int web_top = 0, web_bottom = 0;
  Radii end_left, end_right;
  if (has_top) {
    end_left.el = s.F_o;
    end_right.er = s.F_o;
    web_top = Walk_Flange_Half(s, {b_fo / 2, t_fo / 2, t_fo, 0, 1, Plus_Z, Plus_Y, end_left, Stress_Point_Top_Flange});
    Walk_Flange_Half(s, {-b_fo / 2, t_fo / 2, t_fo, web_top, 1, Plus_Z, Plus_Y, end_right, Stress_Point_Top_Flange});
  } else {
    web_top = b.Node({0, t_fo / 2});
  }
  if (has_bottom) {
    Radii r_right, r_left;
    r_right.er = s.F_u;
    r_left.el = s.F_u;
    web_bottom = Walk_Flange_Half(
        s, {b_fu / 2, h - t_fu / 2, t_fu, 0, 2, Minus_Z, Minus_Y, r_right, Stress_Point_Bottom_Flange});
    Walk_Flange_Half(
        s, {-b_fu / 2, h - t_fu / 2, t_fu, web_bottom, 2, Minus_Z, Minus_Y, r_left, Stress_Point_Bottom_Flange});
  }
  Radii w;
  w.sr = w.sl = s.F_o;
  w.er = w.el = s.F_u;
  Strip strip =
      Plain_Strip(web_top, {0, t_fo / 2}, web_bottom, {0, h - t_fu / 2}, p.t_w, w, Clipped_Web(t_fo, h - t_fu));
  strip.separator_origin = {0, t_fo};
  strip.hole_origin = {0, 0};
  strip.block = Block(s.blocks, 0);
  strip.row = Row(s.holes, 0);
  strip.outward = Plus_Y;
  strip.side = Plus_Z;
  b.Walk(strip);
}

}  // namespace

void Build_Profile_Section_Model(const Steel_Profile_Rec* profile, const Profile_Attachment_Block* blocks,
                                 const Profile_Hole_Row* holes, int mirror, int point_count,
                                 Profile_Stress_Point* points) {
  if (!profile || profile->source == Profile_Source_Imported) return;
  Reset_DWQB_Section();
  const Steel_Profile_Rec& p = *profile;
  double F_o, F_u, T;
  Get_Profile_Fillet_Sizes(&p, &F_o, &F_u, &T);
  if (p.rolled == 0) F_o = F_u = 0;
  if (!points || point_count < 0 || point_count > Profile_Max_Stress_Points) point_count = 0;
  for (int i = 0; i < point_count; ++i) points[i].line = 0;
  const int c = p.profile_class;
  const bool angle_mirror = c == Profile_Class_Angle && mirror != 0;
  Builder b(point_count, points, angle_mirror);
  const Shape shape{b, p, F_o, F_u, T, blocks, holes};
  switch (c) {
    case Profile_Class_Flat_Bar: Model_Flat_Bar(shape); break;
    case Profile_Class_Round_Bar: case Profile_Class_Tube: Model_Ring(shape); break;
    case Profile_Class_Angle: Model_Angle(shape); break;
    case Profile_Class_C: case Profile_Class_U: Model_Channel(shape); break;
    case Profile_Class_Rectangular_Hollow: Model_Rectangular_Hollow(shape); break;
    case Profile_Class_T: case Profile_Class_Half_I: Model_Tee(shape); break;
    case Profile_Class_Z: Model_Z(shape); break;
    case Profile_Class_Box: Model_Box(shape); break;
    case Profile_Class_Trapezoid: Model_Trapezoid(shape); break;
    default:
      if (Is_Double_T_Profile_Class(c)) Model_Double_T(shape);
      break;
  }
}
