#include "section_model/standard_shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "section_model/dwqb_model.h"
#include "section_model/section_stresses.h"

namespace {

struct Shape_Line { int from, to; double t; int kind; double c_t; };

int Enter_Shape(const std::vector<std::pair<double, double>>& nodes, const std::vector<Shape_Line>& lines) {
  DWQB_Compact_Section_Rec& c = DWQB_Model.compact;
  const int n = std::min<int>(static_cast<int>(nodes.size()), DWQB_COMPACT_MAX);
  const int m = std::min<int>(static_cast<int>(lines.size()), DWQB_COMPACT_MAX);
  for (int i = 0; i < n; ++i) {
    Add_DWQB_Node(i + 1, nodes[i].first, nodes[i].second);
    c.node_y[i] = static_cast<float>(nodes[i].first);
    c.node_z[i] = static_cast<float>(nodes[i].second);
  }
  for (int j = 0; j < m; ++j) {
    const Shape_Line& l = lines[j];
    Add_DWQB_Plain_Line(j + 1, l.from, l.to, l.t);
    c.line_start[j] = l.from - 1;
    c.line_end[j] = l.to - 1;
    c.line_t[j] = static_cast<float>(l.t);
    Section_Part_Table.part[j].kind = l.kind;
    Section_Part_Table.part[j].c_t = l.c_t;
  }
  return m;
}

double Q(double x, double y) { return y != 0.0 ? x / y : 0.0; }

}  // namespace

int Build_Standard_Shape(int shape, const float* rv, double root_radius) {
  double r[8] = {};
  for (int i = 0; i < 8; ++i) r[i] = rv ? rv[i] : 0.0f;
  switch (shape) {
    case SHAPE_I: {
      const double h = r[0], b = r[1], tw = r[2], tf = r[3];
      const double k = root_radius > 0.01 ? root_radius : std::min(tw, tf);
      const double cf = Q(b / 2 - tw / 2 - k, tf), cw = Q(h - 2 * tf - 2 * k, tw);
      return Enter_Shape({{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b, tf / 2 - h}, {0, -tf / 2}, {-b / 2, -tf / 2}, {-b, -tf / 2}},
                         {{1, 2, tf, 0, cf}, {3, 2, tf, 0, cf}, {2, 5, tw, 2, cw}, {4, 5, tf, 0, cf}, {6, 5, tf, 0, cf}});
    }
    case SHAPE_T: {
      const double h = r[0], b = r[1], tw = r[2], tf = r[3], m = std::min(tw, tf);
      const double cf = Q((b - tw) / 2 - m, tf), cw = Q(h - tf - m, tw);
      return Enter_Shape({{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b, tf / 2 - h}, {-b / 2, 0}},
                         {{1, 2, tf, 0, cf}, {3, 2, tf, 0, cf}, {4, 2, tw, 0, cw}});
    }
    case SHAPE_CHANNEL: {
      const double h = r[0], b = r[1], tw = r[2], tf = r[3], m = std::min(tw, tf);
      const double cf = Q(b - tw / 2 - m, tf), cw = Q(h - 2 * tf - 2 * m, tw);
      return Enter_Shape({{-b, tf / 2 - h}, {-tw / 2, tf / 2 - h}, {-tw / 2, -tf / 2}, {-b, -tf / 2}},
                         {{1, 2, tf, 0, cf}, {2, 3, tw, 2, cw}, {3, 4, tf, 1, cf}});
    }
    case SHAPE_HOLLOW_RECTANGLE: {
      const double h = r[0], b = r[1], s = r[2], t = r[3], m = std::min(s, t);
      const double cf = Q(b - 2 * s - 2 * m, t), cw = Q(h - 2 * t - 2 * m, s);
      return Enter_Shape({{-s / 2, -t / 2}, {s / 2 - b, -t / 2}, {-s / 2, t / 2 - h}, {s / 2 - b, t / 2 - h}},
                         {{1, 2, t, 2, cf}, {2, 4, s, 2, cw}, {4, 3, t, 2, cf}, {3, 1, s, 2, cw}});
    }
    case SHAPE_ANGLE: {
      const double h = r[0], b = r[1], t1 = r[2];
      double t2 = r[3], m;
      if (std::fabs(t2) < 0.01) { t2 = t1; m = t1; } else { m = std::min(t1, t2); }
      return Enter_Shape({{-t1 / 2, -h}, {-t1 / 2, -t2 / 2}, {-b, -t2 / 2}},
                         {{1, 2, t1, 0, Q(h - m - t2 / 2, t1)}, {3, 2, t2, 0, Q(b - t1 / 2 - m, t2)}});
    }
    case SHAPE_Z: {
      const double h = r[0], b = r[1], tw = r[2], tf = r[3], m = std::min(tw, tf);
      const double cf = Q((b - tw) / 2 - m, tf), cw = Q(h - 2 * tf - 2 * m, tw);
      return Enter_Shape({{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b / 2, -tf / 2}, {-b, -tf / 2}},
                         {{1, 2, tf, 0, cf}, {2, 3, tw, 2, cw}, {4, 3, tf, 0, cf}});
    }
    case SHAPE_CIRCULAR_TUBE: {
      const double D = r[0], t = r[2], R = (D - t) / 2;
      static const double s[5] = {0.0, 0.3826834323650898, 0.7071067811865476, 0.9238795325112867, 1.0};
      auto Sin = [&](int k) {  // sine of k·22.5° from the exact values
        k %= 16;
        const double sign = k >= 8 ? -1.0 : 1.0;
        const int q = k % 8;
        return sign * (q <= 4 ? s[q] : s[8 - q]);
      };
      auto Cos = [&](int k) { return Sin(k + 4); };
      std::vector<std::pair<double, double>> nodes;
      for (int k = 0; k < 16; ++k) nodes.push_back({-D / 2 - R * Sin(k), -D / 2 - R * Cos(k)});
      const double ct = Q(D, t);
      std::vector<Shape_Line> lines;
      for (int k = 9; k >= 2; --k) lines.push_back({k, k - 1, t, -1, ct});
      for (int k = 9; k <= 15; ++k) lines.push_back({k, k + 1, t, -1, ct});
      lines.push_back({16, 1, t, -1, ct});
      return Enter_Shape(nodes, lines);
    }
    case SHAPE_Q22: {
      const double H = r[0], to = r[1], tu = r[2], tw = r[3], bo = r[4], bu = r[5];
      const double co = Q(bo / 2 - tw / 2 - std::min(to, tw), to);
      const double cw = Q(H - 2 * std::min({to, tw, tu}) - to - tu, tw);
      const double cu = Q(bu / 2 - tw / 2 - std::min(tu, tw), tu);
      return Enter_Shape({{bo / 2, to / 2 - H}, {0, to / 2 - H}, {-bo / 2, to / 2 - H}, {bu / 2, -tu / 2}, {0, -tu / 2}, {-bu / 2, -tu / 2}},
                         {{1, 2, to, 0, co}, {3, 2, to, 0, co}, {2, 5, tw, 2, cw}, {4, 5, tu, 0, cu}, {6, 5, tu, 0, cu}});
    }
    case SHAPE_Q23: {
      const double bu = r[0], tu = r[1], B = r[4], to = r[5], tw = r[6] / 2, H = r[7];
      const double a = r[2] == 0.0 ? 0.001 : r[2], cu = r[3] == 0.0 ? 0.001 : r[3];
      const double e = B / 2 - a, zo = to / 2 - H, zu = -tu / 2;
      const double cb = Q(cu - tw / 2, tu), cw = Q(H - 2 * std::min({tu, to, tw}) - tu - to, tw);
      const double co = Q(a - tw / 2, to);
      // The inner top-flange pieces span the clear width between the webs.
      const double ci = Q(B - 2 * a - tw, to);
      return Enter_Shape({{B / 2, zo}, {e, zo}, {0, zo}, {-e, zo}, {-B / 2, zo}, {e + cu, zu}, {e, zu}, {e + cu - bu, zu},
                          {-(e + cu - bu), zu}, {-e, zu}, {-e - cu, zu}},
                         {{6, 7, tu, 0, cb}, {8, 7, tu, 0, cb}, {7, 2, tw, 2, cw}, {1, 2, to, 0, co}, {2, 3, to, 2, ci},
                          {11, 10, tu, 0, cb}, {9, 10, tu, 0, cb}, {10, 4, tw, 2, cw}, {5, 4, to, 0, co}, {4, 3, to, 2, ci}});
    }
    case SHAPE_Q24: {
      const double tu = r[1], B = r[4], to = r[5], tw = r[6] / 2, H = r[7];
      const double a = r[2] == 0.0 ? 0.001 : r[2], hu = r[3] == 0.0 ? 0.001 : r[3];
      const double e = B / 2 - a, zo = to / 2 - H;
      const double cs = Q(hu - tu / 2, tw), cw = Q(H - hu - tu - to, tw), co = Q(a - tw / 2, to);
      // Bottom plate and inner top-flange pieces span the clear width between the webs.
      const double cb = Q(B - 2 * a - tw, tu), ci = Q(B - 2 * a - tw, to);
      return Enter_Shape({{B / 2, zo}, {e, zo}, {0, zo}, {-e, zo}, {-B / 2, zo}, {e, -hu}, {0, -hu}, {-e, -hu}, {e, 0}, {-e, 0}},
                         {{9, 6, tw, 0, cs}, {7, 6, tu, 2, cb}, {6, 2, tw, 2, cw}, {1, 2, to, 0, co}, {2, 3, to, 2, ci},
                          {10, 8, tw, 0, cs}, {7, 8, tu, 2, cb}, {8, 4, tw, 2, cw}, {5, 4, to, 0, co}, {4, 3, to, 2, ci}});
    }
    case SHAPE_Q31: {
      const double tu = r[1], B = r[4], to = r[5], tw = r[6] / 2, H = r[7];
      const double a = r[2] == 0.0 ? 0.001 : r[2];
      const double e = B / 2 - a, zo = to / 2 - H, zu = -tu / 2;
      const double cbo = Q(a - tw / 2, tu), cbi = Q(B - 2 * a - tw, tu);
      const double cw = Q(H - 2 * std::min({tw, tu, to}) - tu - to, tw);
      const double coo = Q(a - tw / 2, to), coi = Q(B - 2 * a - tw, to);
      return Enter_Shape({{B / 2, zo}, {e, zo}, {0, zo}, {-e, zo}, {-B / 2, zo}, {B / 2, zu}, {e, zu}, {0, zu}, {-e, zu}, {-B / 2, zu}},
                         {{6, 7, tu, 0, cbo}, {8, 7, tu, 2, cbi}, {7, 2, tw, 2, cw}, {1, 2, to, 0, coo}, {2, 3, to, 2, coi},
                          {10, 9, tu, 0, cbo}, {8, 9, tu, 2, cbi}, {9, 4, tw, 2, cw}, {5, 4, to, 0, coo}, {4, 3, to, 2, coi}});
    }
    default:
      return 0;
  }
}
