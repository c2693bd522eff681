#include "section_model/imported_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdio>
#include <vector>

#include "platform/window_drawing.h"
#include "section_model/section_exchange.h"

namespace {

struct Thin_Node { int number; double y, z; };
struct Thin_Line { int number; double t; int start, end; };

struct Thin_Cache {
  const Imported_Section_Rec* record = nullptr;
  std::vector<Thin_Node> nodes;
  std::vector<Thin_Line> lines;
} Thin;

struct Poly_Point { double y, z, w; };
struct Poly_Cache {
  const Imported_Section_Rec* record = nullptr;
  std::vector<std::vector<Poly_Point>> polygons;
} Poly;

constexpr int Max_Polygons = 100;

void Centroid(const Imported_Section_Rec* r, double* y, double* z) {
  *y = *z = 0.0;
  Get_Imported_Section_Value(r, ".EY_", y);
  Get_Imported_Section_Value(r, ".EZ_", z);
}

bool Thin_Cached(const Imported_Section_Rec* r) { return r && Thin.record == r; }
bool Poly_Cached(const Imported_Section_Rec* r) { return r && Poly.record == r; }

bool Line_Frame(int line, double* d, double* L) {
  if (line < 0 || line >= static_cast<int>(Thin.lines.size())) return false;
  const Thin_Line& l = Thin.lines[static_cast<size_t>(line)];
  const Thin_Node& a = Thin.nodes[static_cast<size_t>(l.start)];
  const Thin_Node& b = Thin.nodes[static_cast<size_t>(l.end)];
  d[0] = b.y - a.y;
  d[1] = b.z - a.z;
  *L = std::hypot(d[0], d[1]);
  return *L > 0.0;
}

void Insert_Arcs(std::vector<Poly_Point>& poly) {
  std::vector<Poly_Point> out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const Poly_Point p = poly[i];
    out.push_back({p.y, p.z, p.w});
    const Poly_Point& q = poly[(i + 1) % n];
    const double dy = q.y - p.y, dz = q.z - p.z, l = std::hypot(dy, dz);
    if (p.w == 0.0 || !(l > 0.0)) continue;
    out.back().w = 0.0;
    double h = p.w * l;
    if (std::fabs(h) < 0.00001 * l) h = 0.00001 * l;
    const double d = h / 2.0 - l * l / (8.0 * h);
    const double half = h > 0.0 ? std::atan2(l, -2.0 * d) : std::atan2(l, 2.0 * d);
    const double theta = 2.0 * half;
    const int k = std::max(3, static_cast<int>(std::lround(5.0 * theta)));
    // Centre: midpoint + d along the chord's normal (Δz, −Δy)/l; the arc bulges by h.
    const double my = (p.y + q.y) / 2.0, mz = (p.z + q.z) / 2.0;
    const double ny = dz / l, nz = -dy / l;
    const double cy = my + d * ny, cz = mz + d * nz;
    const double a0 = std::atan2(p.z - cz, p.y - cy);
    const double a1 = std::atan2(q.z - cz, q.y - cy);
    // Direction of travel from p to q through the side of the rise.
    double sweep = a1 - a0;
    const double mid_y = my + h * ny, mid_z = mz + h * nz;  // the arc's apex
    const double am = std::atan2(mid_z - cz, mid_y - cy);
    auto norm = [](double x) { while (x <= -M_PI) x += 2 * M_PI; while (x > M_PI) x -= 2 * M_PI; return x; };
    sweep = norm(sweep);
    const double s_mid = norm(am - a0);
    if ((sweep > 0) != (s_mid > 0) || std::fabs(s_mid) > std::fabs(sweep)) sweep = sweep > 0 ? sweep - 2 * M_PI : sweep + 2 * M_PI;
    const double rho = std::hypot(p.y - cy, p.z - cz);
    for (int j = 1; j <= k; ++j) {
      const double a = a0 + sweep * j / (k + 1);
      out.push_back({cy + rho * std::cos(a), cz + rho * std::sin(a), 0.0});
    }
  }
  poly.swap(out);
}

}  // namespace

int Load_Imported_Thin_Geometry(const Imported_Section_Rec* record) {
  if (!record) return 0;
  if (Thin_Cached(record)) return static_cast<int>(Thin.lines.size());
  Thin = Thin_Cache{};
  double cy, cz;
  Centroid(record, &cy, &cz);
  int n = 0;
  if (!Seek_Imported_Section_Block(record, "NODES", &n)) return 0;
  if (n < 0) n = 0;
  if (n > Count_Imported_Section_Lines_Left()) n = Count_Imported_Section_Lines_Left();
  std::vector<Thin_Node> nodes;
  for (int i = 0; i < n; ++i) {
    const char* line = Next_Imported_Section_Line();
    Thin_Node node{0, 0.0, 0.0};
    if (line) std::sscanf(line, "%d%lf%lf", &node.number, &node.y, &node.z);
    node.y -= cy;
    node.z -= cz;
    nodes.push_back(node);
  }
  int m = 0;
  if (!Seek_Imported_Section_Block(record, "LINES", &m)) return 0;
  if (m < 0) m = 0;
  if (m > Count_Imported_Section_Lines_Left()) m = Count_Imported_Section_Lines_Left();
  std::vector<Thin_Line> lines;
  for (int j = 0; j < m; ++j) {
    const char* line = Next_Imported_Section_Line();
    int number = 0, a = 0, b = 0;
    double t = 0.0;
    if (line) std::sscanf(line, "%d%d%d%lf", &number, &a, &b, &t);
    int ia = -1, ib = -1;
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].number == a) ia = static_cast<int>(i);
      if (nodes[i].number == b) ib = static_cast<int>(i);
    }
    if (ia < 0 || ib < 0) return 0;
    lines.push_back({number, t, ia, ib});
  }
  Thin.record = record;
  Thin.nodes.swap(nodes);
  Thin.lines.swap(lines);
  return m;
}

int Count_Imported_Line_Sides(const Imported_Section_Rec* record, int line) {
  return Thin_Cached(record) && line >= 0 && line < static_cast<int>(Thin.lines.size()) ? 4 : 0;
}

int Get_Imported_Line_Direction(const Imported_Section_Rec* record, int line, int side, int, double* v) {
  double d[2], L;
  if (!Thin_Cached(record) || side < 0 || side > 4 || !v || !Line_Frame(line, d, &L)) return 0;
  const double dy = d[0] / L, dz = d[1] / L;
  v[0] = 0.0;
  switch (side) {
    case 0: case 4: v[1] = dz; v[2] = -dy; break;
    case 1: v[1] = dy; v[2] = dz; break;
    case 2: v[1] = -dz; v[2] = dy; break;
    case 3: v[1] = -dy; v[2] = -dz; break;
  }
  return 1;
}

int Get_Imported_Line_Corner(const Imported_Section_Rec* record, int line, int corner, int, int* flag, double* point,
                             double* bisector) {
  double d[2], L;
  if (!Thin_Cached(record) || corner < 0 || corner > 4 || !Line_Frame(line, d, &L)) return 0;
  const Thin_Line& l = Thin.lines[static_cast<size_t>(line)];
  const Thin_Node& a = Thin.nodes[static_cast<size_t>(l.start)];
  const Thin_Node& b = Thin.nodes[static_cast<size_t>(l.end)];
  const double ty = d[0] / L, tz = d[1] / L, ny = tz, nz = -ty, h = l.t / 2.0;
  const double s = std::sqrt(0.5);
  double py, pz, by, bz;
  switch (corner) {
    case 1: py = b.y + h * ny; pz = b.z + h * nz; by = ty + ny; bz = tz + nz; break;
    case 2: py = b.y - h * ny; pz = b.z - h * nz; by = ty - ny; bz = tz - nz; break;
    case 3: py = a.y - h * ny; pz = a.z - h * nz; by = -ty - ny; bz = -tz - nz; break;
    default: py = a.y + h * ny; pz = a.z + h * nz; by = -ty + ny; bz = -tz + nz; break;
  }
  if (flag) *flag = 1;
  if (point) { point[0] = 0.0; point[1] = py; point[2] = pz; }
  if (bisector) { bisector[0] = 0.0; bisector[1] = by * s; bisector[2] = bz * s; }
  return 1;
}

int Load_Imported_Polygons(const Imported_Section_Rec* record) {
  if (!record) return 0;
  if (Poly_Cached(record)) return static_cast<int>(Poly.polygons.size());
  Poly = Poly_Cache{};
  double cy, cz;
  Centroid(record, &cy, &cz);
  int p = 0;
  if (!Seek_Imported_Section_Block(record, "POLYS", &p)) return 0;
  if (p >= Max_Polygons) p = Max_Polygons - 1;
  std::vector<std::vector<Poly_Point>> polygons;
  for (int i = 0; i <= p; ++i) {
    const char* line = Next_Imported_Section_Line();
    int n = 0;
    if (!line || std::sscanf(line, "%d", &n) != 1) return 0;
    if (n < 0) n = 0;
    if (n > Count_Imported_Section_Lines_Left()) return 0;
    std::vector<Poly_Point> poly;
    for (int k = 0; k < n; ++k) {
      const char* pl = Next_Imported_Section_Line();
      int number;
      double y, z, w;
      if (!pl || std::sscanf(pl, "%d%lf%lf%lf", &number, &y, &z, &w) != 4) return 0;
      poly.push_back({y - cy, z - cz, w});
    }
    Insert_Arcs(poly);
    polygons.push_back(std::move(poly));
  }
  Poly.record = record;
  Poly.polygons.swap(polygons);
  return static_cast<int>(Poly.polygons.size());
}

int Get_Imported_Polygon_Point_Count(const Imported_Section_Rec* record, int polygon) {
  if (!Poly_Cached(record) || polygon < 0 || polygon >= static_cast<int>(Poly.polygons.size())) return 0;
  return static_cast<int>(Poly.polygons[static_cast<size_t>(polygon)].size());
}

int Get_Imported_Polygon_Point(const Imported_Section_Rec* record, int polygon, int point, double* y, double* z, double* w) {
  const int n = Get_Imported_Polygon_Point_Count(record, polygon);
  if (point < 0 || point >= n) return 0;
  const Poly_Point& p = Poly.polygons[static_cast<size_t>(polygon)][static_cast<size_t>(point)];
  if (y) *y = p.y;
  if (z) *z = p.z;
  if (w) *w = p.w;
  return 1;
}

int Get_Imported_Polygon_Edge_Normal(const Imported_Section_Rec* record, int polygon, int point, int, double* v) {
  const int n = Get_Imported_Polygon_Point_Count(record, polygon);
  if (point < 0 || point >= n || !v) return 0;
  const auto& poly = Poly.polygons[static_cast<size_t>(polygon)];
  const Poly_Point& a = poly[static_cast<size_t>(point)];
  const Poly_Point& b = poly[static_cast<size_t>((point + 1) % n)];
  const double dy = b.y - a.y, dz = b.z - a.z, L = std::hypot(dy, dz);
  if (!(L > 0.0)) return 0;
  v[0] = 0.0;
  v[1] = dz / L;
  v[2] = -dy / L;
  return 1;
}

int Get_Imported_Polygon_Corner(const Imported_Section_Rec* record, int polygon, int point, int, int* flag, double* position,
                                double* bisector) {
  const int n = Get_Imported_Polygon_Point_Count(record, polygon);
  if (n == 0 || point < 0 || point > n) return 0;
  const auto& poly = Poly.polygons[static_cast<size_t>(polygon)];
  const int k = point == n ? 0 : point;
  const Poly_Point& P = poly[static_cast<size_t>(k)];
  const Poly_Point& A = poly[static_cast<size_t>((k + n - 1) % n)];
  const Poly_Point& B = poly[static_cast<size_t>((k + 1) % n)];
  double ay = P.y - A.y, az = P.z - A.z, by = P.y - B.y, bz = P.z - B.z;
  const double la = std::hypot(ay, az), lb = std::hypot(by, bz);
  if (la > 0.0) { ay /= la; az /= la; }
  if (lb > 0.0) { by /= lb; bz /= lb; }
  const double sy = ay + by, sz = az + bz, s2 = sy * sy + sz * sz;
  int f = sz * (ay - by) - sy * (az - bz) > 0.0 ? -1 : 1;
  double vy = 0.0, vz = 0.0;
  if (s2 > 0.04) {
    const double s = std::sqrt(s2);
    vy = f * sy / s;
    vz = f * sz / s;
  } else {
    f = 0;
  }
  if (flag) *flag = f;
  if (position) { position[0] = 0.0; position[1] = P.y; position[2] = P.z; }
  if (bisector) { bisector[0] = 0.0; bisector[1] = vy; bisector[2] = vz; }
  return 1;
}

void Draw_Imported_Section_Preview(const Imported_Section_Rec* record, int left, int top, int right, int bottom, int e,
                                   int type) {
  const int background = Nearest_Color_Index(255, 251, 240);
  pxFgc(background);
  pxRect(left, top, right, bottom);
  if (!record || !record->text || (type != 3 && type != record->type)) return;
  int m = 0;
  if (!Seek_Imported_Section_Block(record, "PICTURE", &m)) return;
  const double w = right - left, h = bottom - top;
  const double s = std::fmin(w - 2 * e, h - 2 * e);
  if (!(s > 0.0)) return;
  const double xc = left + e + (w - 2 * e) / 2.0, yc = top + e + (h - 2 * e) / 2.0;
  int v0, v1, v2, v3;
  pxQVwp(&v0, &v1, &v2, &v3);
  pxView(left, top, right, bottom);
  auto X = [&](double y) { return static_cast<int>(std::lround(xc + s * y)); };
  auto Y = [&](double z) { return static_cast<int>(std::lround(yc + s * z)); };
  if (record->type == 1) {
    if (m > Count_Imported_Section_Lines_Left()) m = Count_Imported_Section_Lines_Left();
    const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
    for (int i = 0; i < m; ++i) {
      const char* line = Next_Imported_Section_Line();
      double ya, za, yb, zb, t;
      if (!line || std::sscanf(line, "%lf%lf%lf%lf%lf", &ya, &za, &yb, &zb, &t) != 5) break;
      const double dy = yb - ya, dz = zb - za, L = std::hypot(dy, dz);
      if (!(L > 0.0)) continue;
      const double oy = -dz / L * t / 2.0, oz = dy / L * t / 2.0;
      const int xy[8] = {X(ya + oy), Y(za + oz), X(yb + oy), Y(zb + oz), X(yb - oy), Y(zb - oz), X(ya - oy), Y(za - oz)};
      pxFgc(fill);
      pxFill(4, xy);
      pxFgc(edge);
      for (int k = 0; k < 4; ++k) pxLine(xy[2 * k], xy[2 * k + 1], xy[(2 * k + 2) % 8], xy[(2 * k + 3) % 8]);
    }
  } else if (record->type == 2) {
    const int fill = Nearest_Color_Index(200, 200, 170);
    for (int p = 0; p <= m && p < Max_Polygons; ++p) {
      const char* line = Next_Imported_Section_Line();
      int n = 0;
      if (!line || std::sscanf(line, "%d", &n) != 1 || n < 0 || n > Count_Imported_Section_Lines_Left()) break;
      std::vector<int> xy;
      for (int k = 0; k < n; ++k) {
        const char* pl = Next_Imported_Section_Line();
        double y = 0, z = 0;
        if (pl) std::sscanf(pl, "%lf%lf", &y, &z);
        xy.push_back(X(y));
        xy.push_back(Y(z));
      }
      pxFgc(p == 0 ? fill : background);
      pxFill(n, xy.data());
      pxFgc(BLACK_CI);
      for (int k = 0; k < n; ++k) pxLine(xy[2 * k], xy[2 * k + 1], xy[(2 * k + 2) % (2 * n)], xy[(2 * k + 3) % (2 * n)]);
    }
  }
  pxView(v0, v1, v2, v3);
}
