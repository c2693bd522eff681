#include "profiles/region_export.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "profiles/section_regions.h"

namespace {

struct Point2 {
  double y, z;
};

std::vector<Point2> Contour_Points(int region, int contour) {
  std::vector<Point2> points;
  const int n = Get_Region_Contour_Size(region, contour);
  Point2 p{0, 0};
  for (int k = 0; k < n; ++k) {
    // A vertex that cannot be read repeats the previous one.
    Get_Region_Vertex(region, contour, k, &p.y, &p.z, nullptr);
    points.push_back(p);
  }
  return points;
}

struct Frame {
  const double *e_x, *e_y, *e_z;
  void World(const double* S, Point2 p, double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = S[i] + 0.01 * (p.y * e_y[i] + p.z * e_z[i]);
  }
};

// Unit right-hand normal of the segment a → b in the section plane; 0 for a zero segment.
Point2 Right_Normal(Point2 a, Point2 b) {
  const double dy = b.y - a.y, dz = b.z - a.z, d = std::hypot(dy, dz);
  if (!(d > 0.0)) return {0, 0};
  return {dz / d, -dy / d};
}

void Cap(std::FILE* f, const Frame& F, const double* S, double side, int region, int face_id) {
  const int holes = Get_Region_Hole_Count(region);
  std::vector<std::vector<Point2>> contours;
  for (int c = 0; c <= holes; ++c) contours.push_back(Contour_Points(region, c));
  int count = static_cast<int>(contours[0].size());
  if (holes > 0) {
    count += 1;
    for (int c = 1; c <= holes; ++c) count += static_cast<int>(contours[c].size()) + 2;
  }
  std::fprintf(f, "%d %d 0\n", count, face_id);
  std::fprintf(f, "%.5f %.5f %.5f\n", side * 0.01 * F.e_x[0], side * 0.01 * F.e_x[1], side * 0.01 * F.e_x[2]);
  constexpr double w = 0.70710678118654752;
  auto line = [&](int marker, Point2 p, const Point2* normal) {
    double P[3], N[3] = {0, 0, 0};
    F.World(S, p, P);
    if (normal)
      for (int i = 0; i < 3; ++i) N[i] = 0.01 * w * (side * F.e_x[i] + normal->y * F.e_y[i] + normal->z * F.e_z[i]);
    std::fprintf(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", marker, P[0], P[1], P[2], N[0], N[1], N[2]);
  };
  auto ring = [&](const std::vector<Point2>& c, int first_marker) {
    for (std::size_t k = 0; k < c.size(); ++k) {
      const Point2 n = Right_Normal(c[k], c[(k + 1) % c.size()]);
      line(k == 0 ? first_marker : 1, c[k], &n);
    }
  };
  const std::vector<Point2>& outer = contours[0];
  ring(outer, 1);
  if (holes == 0 || outer.empty()) return;
  line(0, outer[0], nullptr);
  for (int c = 1; c <= holes; ++c) {
    if (contours[c].empty()) continue;
    ring(contours[c], 999);
    line(0, contours[c][0], nullptr);
    line(999, outer[0], nullptr);
  }
}

}  // namespace

void Write_Regions_Picture(std::FILE* f, double x_1, double y_1, double x_2, double y_2) {
  double y_min, y_max, z_min, z_max;
  if (!f || !Get_Region_Bounds(&y_min, &y_max, &z_min, &z_max)) return;
  if (!(y_max - y_min > 0.0) || !(z_max - z_min > 0.0)) return;
  const double s = std::min((x_2 - x_1) / (y_max - y_min), (y_2 - y_1) / (z_max - z_min));
  auto X = [&](double y) { return x_1 + s * (y_max - y); };
  auto Y = [&](double z) { return y_1 + s * (z_max - z); };
  std::fprintf(f, " 4 2\n");
  for (int r = 0; r < Get_Region_Count(); ++r)
    for (int c = 0; c <= Get_Region_Hole_Count(r); ++c) {
      const bool hole = c > 0;
      std::fprintf(f, " 61\n");
      std::fprintf(f, hole ? " 50 255 255 255\n" : " 50 104 156 104\n");
      std::fprintf(f, " 59\n");
      std::fprintf(f, hole ? " 20  0\n" : " 20 33\n");
      std::fprintf(f, " 60\n");
      const std::vector<Point2> p = Contour_Points(r, c);
      std::fprintf(f, " 18 %d\n", static_cast<int>(p.size()));
      for (const Point2& v : p) std::fprintf(f, " %f %f\n", X(v.y), Y(v.z));
      std::fprintf(f, " 61\n");
      std::fprintf(f, " 50 0 0 0\n");
      std::fprintf(f, " 60\n");
      for (std::size_t k = 0; k < p.size(); ++k) {
        const Point2 a = p[k], b = p[(k + 1) % p.size()];
        std::fprintf(f, "1 %f %f", X(a.y), Y(a.z));
        std::fprintf(f, " %f %f\n", X(b.y), Y(b.z));
      }
    }
}

void Write_Section_Extrusion_Faces(Line_Section_Rec* section, std::FILE* f, int face_id, int arc_mode,
                                   const double start[3], const double end[3], const double axes[9]) {
  if (section && !Build_Section_Regions(section, arc_mode)) {
    Free_Regions();
    return;
  }
  if (!f || !start || !end || !axes || Get_Region_Count() <= 0) {
    Free_Regions();
    return;
  }
  const Frame F{axes, axes + 3, axes + 6};
  for (int r = 0; r < Get_Region_Count(); ++r)
    for (int c = 0; c <= Get_Region_Hole_Count(r); ++c) {
      const std::vector<Point2> p = Contour_Points(r, c);
      for (std::size_t k = 0; k < p.size(); ++k) {
        const Point2 a = p[k], b = p[(k + 1) % p.size()];
        const Point2 n = Right_Normal(a, b);
        std::fprintf(f, "4 %d 1\n", face_id);
        double N[3];
        for (int i = 0; i < 3; ++i) N[i] = 0.01 * (n.y * F.e_y[i] + n.z * F.e_z[i]);
        std::fprintf(f, "%.5f %.5f %.5f\n", N[0], N[1], N[2]);
        double P[4][3];
        F.World(start, a, P[0]);
        F.World(start, b, P[1]);
        F.World(end, b, P[2]);
        F.World(end, a, P[3]);
        for (const double* q : P) std::fprintf(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", 0, q[0], q[1], q[2], 0.0, 0.0, 0.0);
      }
    }
  for (int r = 0; r < Get_Region_Count(); ++r) Cap(f, F, start, -1.0, r, face_id);
  for (int r = 0; r < Get_Region_Count(); ++r) Cap(f, F, end, 1.0, r, face_id);
  Free_Regions();
}
