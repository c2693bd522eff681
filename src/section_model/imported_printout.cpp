#include "section_model/imported_printout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "section_model/section_exchange.h"

namespace {

int Picture_Factor = 1710;
Imported_Picture_Writer Picture_Writer = nullptr;

struct Node { int number; double y, z; };
struct Line { int number, start, end; double t; };

// Nodes and lines of the stored text, both end nodes resolved; false when anything is missing.
bool Read_Thin(const Imported_Section_Rec* r, std::vector<Node>* nodes, std::vector<Line>* lines) {
  int n = 0, m = 0;
  if (!Seek_Imported_Section_Block(r, "NODES", &n)) return false;
  n = std::clamp(n, 0, Count_Imported_Section_Lines_Left());
  for (int i = 0; i < n; ++i) {
    const char* s = Next_Imported_Section_Line();
    Node node{0, 0, 0};
    if (!s || std::sscanf(s, "%d%lf%lf", &node.number, &node.y, &node.z) != 3) return false;
    nodes->push_back(node);
  }
  if (!Seek_Imported_Section_Block(r, "LINES", &m)) return false;
  m = std::clamp(m, 0, Count_Imported_Section_Lines_Left());
  for (int j = 0; j < m; ++j) {
    const char* s = Next_Imported_Section_Line();
    int number, a, b;
    double t;
    if (!s || std::sscanf(s, "%d%d%d%lf", &number, &a, &b, &t) != 4) return false;
    int ia = -1, ib = -1;
    for (size_t i = 0; i < nodes->size(); ++i) {
      if ((*nodes)[i].number == a && ia < 0) ia = static_cast<int>(i);
      if ((*nodes)[i].number == b && ib < 0) ib = static_cast<int>(i);
    }
    if (ia < 0 || ib < 0) return false;
    lines->push_back({number, ia, ib, t});
  }
  return true;
}

void Caption(std::FILE* list, const Imported_Section_Rec* r, const char* kind) {
  std::fprintf(list, "1 0 1\n");
  std::fprintf(list, " Sonderquerschnitt: %s\n", r->name);
  std::fprintf(list, "%s", (std::string(" importiert aus dem Programm ╬H╬_JX-VANT╬r,  Typ: "_cp) + kind + "\n").c_str());
}

}  // namespace

void Set_Imported_Picture_Writer(Imported_Picture_Writer writer) { Picture_Writer = writer; }

void Set_Imported_Section_Picture_Factor(int factor) { Picture_Factor = factor; }

void Write_Axis_Arrow_Picture(std::FILE* list, double py, double pz, double qy, double qz, const char* label, double y_min,
                              double y_max, double z_min, double z_max, double k, double s) {
  std::fprintf(list, " 6 0.04\n");
  double uy = qy - py, uz = qz - pz;
  const double L = std::hypot(uy, uz);
  if (L > 0.0) { uy /= L; uz /= L; }
  const double a = 0.5 * std::min({py - y_min, y_max - py, pz - z_min, z_max - pz});
  const double ey = py + a * uy, ez = pz + a * uz;
  std::fprintf(list, " 1 %f %f %f %f\n", k * py, k * pz, k * ey, k * ez);
  std::fprintf(list, " 6 0.01\n");
  std::fprintf(list, " 20 10\n");
  std::fprintf(list, "18 3 %f %f %f %f %f %f\n", k * ey + 0.3 * s * uy, k * ez + 0.3 * s * uz, k * ey + 0.1 * s * uz,
               k * ez - 0.1 * s * uy, k * ey - 0.1 * s * uz, k * ez + 0.1 * s * uy);
  std::fprintf(list, " 7 5\n");
  std::fprintf(list, " 23 0 0\n");
  const double ly = k * (py + (a + 0.6 * s / k) * uy), lz = k * (pz + (a + 0.6 * s / k) * uz);
  std::fprintf(list, " 9 %f %f %f %f 210 «%s»\n"_cp, ly, lz, ly, lz, label ? label : "");
}

void Print_Imported_Section(std::FILE* list, const Imported_Section_Rec* record, int flags) {
  if (flags & IMPORTED_PRINT_VALUES) Print_Imported_Thin_Section_Values(list, record, flags);
  else Print_Imported_Thin_Section(list, record, flags);
}

void Print_Imported_Thin_Section_Plain(std::FILE* list, const Imported_Section_Rec* record) {
  Print_Imported_Thin_Section(list, record, 0);
}

void Print_Imported_Thin_Section(std::FILE* list, const Imported_Section_Rec* r, int flags) {
  if (!list || !r) return;
  std::vector<Node> nodes;
  std::vector<Line> lines;
  if (!Read_Thin(r, &nodes, &lines) || nodes.empty()) return;
  double y0 = nodes[0].y, y1 = y0, z0 = nodes[0].z, z1 = z0, tmax = 0.0;
  for (const Node& n : nodes) {
    y0 = std::min(y0, n.y); y1 = std::max(y1, n.y);
    z0 = std::min(z0, n.z); z1 = std::max(z1, n.z);
  }
  for (const Line& l : lines) tmax = std::max(tmax, l.t);
  double w = y1 + tmax - y0, h = z1 + tmax - z0;
  const double q = std::sqrt((w + h) * (w + h) / 4.0 + w * h / 2.0) - (w + h) / 2.0;
  w += q;
  h += q;
  const double cy = (y0 + y1) / 2.0, cz = (z0 + z1) / 2.0;
  double pw, ph, text_start;
  if (h > 0.0 && w / h > 0.7777777777777778) {
    pw = 7.0;
    ph = 7.0 * h / w;
    text_start = 8.5;
  } else {
    ph = 9.0;
    pw = h > 0.0 ? 9.0 * w / h : 9.0;
    text_start = pw + 1.5;
  }
  const double s = 10.0 * w / pw;
  std::fprintf(list, "#SETFLAGS\n");
  std::fprintf(list, " %d\n\n", 4295);
  std::fprintf(list, "#SETYPOS\n%d 1\n", 768);
  std::fprintf(list, "#SHOWGRAFIC\n");
  if (flags & IMPORTED_PRINT_NO_CAPTION) std::fprintf(list, "0 0 0\n");
  else Caption(list, r, "dünnwandig"_cp);
  std::fprintf(list, "0 0 0\n");
  std::fprintf(list, "%d\n", static_cast<int>(Picture_Factor * pw * ph));
  std::fprintf(list, "%f %f %f %f\n", 10.0 * (cy + w / 2), 10.0 * (cy - w / 2), 10.0 * (cz + h / 2), 10.0 * (cz - h / 2));
  std::fprintf(list, "20 11\n");
  auto strip = [&](const Line& l, double c[4][2]) {
    const Node& a = nodes[static_cast<size_t>(l.start)];
    const Node& b = nodes[static_cast<size_t>(l.end)];
    const double dy = b.y - a.y, dz = b.z - a.z, L = std::hypot(dy, dz);
    const double oy = -dz / L * l.t / 2.0, oz = dy / L * l.t / 2.0;
    const double pts[4][2] = {{a.y + oy, a.z + oz}, {b.y + oy, b.z + oz}, {b.y - oy, b.z - oz}, {a.y - oy, a.z - oz}};
    for (int i = 0; i < 4; ++i) { c[i][0] = 10.0 * pts[i][0]; c[i][1] = 10.0 * pts[i][1]; }
  };
  auto length = [&](const Line& l) {
    const Node& a = nodes[static_cast<size_t>(l.start)];
    const Node& b = nodes[static_cast<size_t>(l.end)];
    return std::hypot(b.y - a.y, b.z - a.z);
  };
  for (const Line& l : lines) {
    if (!(length(l) > 0.0)) continue;
    double c[4][2];
    strip(l, c);
    std::fprintf(list, "18 4\n");
    for (int i = 0; i < 3; ++i) std::fprintf(list, "%.2f %.2f  ", c[i][0], c[i][1]);
    std::fprintf(list, "%.2f %.2f\n", c[3][0], c[3][1]);
  }
  std::fprintf(list, " 7 3\n");
  std::fprintf(list, " 20 0\n");
  std::fprintf(list, " 21 1\n");
  std::fprintf(list, " 23 1 0\n");
  for (const Line& l : lines) {
    const Node& a = nodes[static_cast<size_t>(l.start)];
    const Node& b = nodes[static_cast<size_t>(l.end)];
    std::fprintf(list, " 6 0.01\n");
    if (length(l) > 0.0) {
      double c[4][2];
      strip(l, c);
      for (int i = 0; i < 4; ++i)
        std::fprintf(list, " 1 %f %f %f %f\n", c[i][0], c[i][1], c[(i + 1) % 4][0], c[(i + 1) % 4][1]);
    }
    std::fprintf(list, " 6 0.03\n");
    std::fprintf(list, " 1 %f %f %f %f\n", 10.0 * a.y, 10.0 * a.z, 10.0 * b.y, 10.0 * b.z);
    std::fprintf(list, " 4 1\n");
    const double my = 5.0 * (a.y + b.y), mz = 5.0 * (a.z + b.z);
    std::fprintf(list, " 9 %f %f %f %f 210 «%d »\n"_cp, my, mz, my, mz, l.number);
  }
  std::fprintf(list, " 7 2\n");
  for (const Node& n : nodes) {
    std::fprintf(list, " 34 %f %f Global_Node_Mask\n", 10.0 * n.y, 10.0 * n.z);
    const double ty = 10.0 * n.y - 0.2 * s, tz = 10.0 * n.z - 0.1 * s;
    std::fprintf(list, " 9 %f %f %f %f 210 « %d  »\n"_cp, ty, tz, ty, tz, n.number);
  }
  double ey, ez;
  if (Get_Imported_Section_Value(r, ".EY_", &ey) && Get_Imported_Section_Value(r, ".EZ_", &ez)) {
    const double wy0 = cy - w / 2, wy1 = cy + w / 2, wz0 = cz - h / 2, wz1 = cz + h / 2;
    Write_Axis_Arrow_Picture(list, ey, ez, ey + 1000.0, ez, "m", wy0, wy1, wz0, wz1, 10.0, s);
    Write_Axis_Arrow_Picture(list, ey, ez, ey, ez + 1000.0, "n", wy0, wy1, wz0, wz1, 10.0, s);
    std::fprintf(list, " 34 %f %f Global_Node_Mask\n", 10.0 * ey, 10.0 * ez);
    const double ty = 10.0 * ey - 0.3 * s, tz = 10.0 * ez - 0.1 * s;
    std::fprintf(list, " 9 %f %f %f %f 210 «S»\n"_cp, ty, tz, ty, tz);
  }
  std::fprintf(list, "-1\n\n");
  std::fprintf(list, "#SETMARGINS\n%d %f 0\n", 257, text_start);
  std::fprintf(list, "#SETYPOS\n%d 1\n", 1024);
  if (!(flags & IMPORTED_PRINT_NO_CAPTION)) std::fprintf(list, "#SETYPOS\n%d 1.0\n", 256);
  std::fprintf(list, "#SHOWTABLE\n");
  std::fprintf(list, " 0 1 0\n");
  std::fprintf(list, "%s", " ╬H╬_Punktkoordinaten╬r\n"_cp);
  std::fprintf(list, " 1 1 -1 -1 1\n");
  std::fprintf(list, " 5.4\n");
  std::fprintf(list, "   Nr.      y       z\n");
  std::fprintf(list, "    -      mm      mm\n");
  for (const Node& n : nodes) std::fprintf(list, " ╬b%4d╬r %8.1f%8.1f\n"_cp, n.number, 10.0 * n.y, 10.0 * n.z);
  std::fprintf(list, "#END_OF_TEXT\n");
  std::fprintf(list, "#SHOWTABLE\n");
  std::fprintf(list, " 0 1 0\n");
  std::fprintf(list, "%s", " ╬H╬_Linienelemente╬r\n"_cp);
  std::fprintf(list, " 1 1 -1 -1 1\n");
  std::fprintf(list, " 5.4\n");
  std::fprintf(list, "   Nr.  PktA PktE Dicke\n");
  std::fprintf(list, "    -     -    -    mm\n");
  for (const Line& l : lines)
    std::fprintf(list, " ╬b%4d╬r %5d%5d %6.1f\n"_cp, l.number, nodes[static_cast<size_t>(l.start)].number,
                 nodes[static_cast<size_t>(l.end)].number, 10.0 * l.t);
  std::fprintf(list, "#END_OF_TEXT\n");
  std::fprintf(list, "#SETMARGINS\n%d 0 0\n", 257);
  std::fprintf(list, "#SETYPOS\n%d 0\n", 4);
}

namespace {

void Value_Line(std::FILE* list, const Imported_Section_Rec* r, const char* key, const char* format, bool absolute,
                const char* symbol = nullptr) {
  double v;
  if (!Get_Imported_Section_Value(r, key, &v)) return;
  if (absolute) v = std::fabs(v);
  if (symbol) std::fprintf(list, format, symbol, v);
  else std::fprintf(list, format, v);
}

}  // namespace

void Print_Imported_Thin_Section_Values(std::FILE* list, const Imported_Section_Rec* r, int flags) {
  if (!list || !r) return;
  int dummy = 0;
  if (!Seek_Imported_Section_Block(r, "NEWLINES", nullptr) || !Seek_Imported_Section_Block(r, "NODES", &dummy)) {
    Print_Imported_Thin_Section(list, r, flags);
    return;
  }
  // Nodes relative to the centroid; lines of kind 0 of the NEWLINES block.
  double ey = 0.0, ez = 0.0;
  Get_Imported_Section_Value(r, ".EY_", &ey);
  Get_Imported_Section_Value(r, ".EZ_", &ez);
  int n = 0;
  Seek_Imported_Section_Block(r, "NODES", &n);
  n = std::clamp(n, 0, Count_Imported_Section_Lines_Left());
  std::vector<int> numbers;
  std::vector<double> ny, nz;
  for (int i = 0; i < n; ++i) {
    const char* s = Next_Imported_Section_Line();
    int number = 0;
    double y = 0, z = 0;
    if (s) std::sscanf(s, "%d%lf%lf", &number, &y, &z);
    numbers.push_back(number);
    ny.push_back(y - ey);
    nz.push_back(z - ez);
  }
  std::vector<Imported_Picture_Line> lines;
  Seek_Imported_Section_Block(r, "NEWLINES", nullptr);
  for (int guard = Count_Imported_Section_Lines_Left(); guard > 0; --guard) {
    const char* s = Next_Imported_Section_Line();
    if (!s) break;
    int number, a, b, kind;
    double ta, te, rise, r1, r2, r3, r4, ca, ce;
    const int got = std::sscanf(s, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf", &number, &a, &b, &ta, &te, &rise, &kind,
                                &r1, &r2, &r3, &r4, &ca, &ce);
    if (got < 1 || number < 0) break;
    if (got != 13 || kind != 0) continue;
    auto index = [&](int k) {
      for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == k) return static_cast<int>(i);
      return 0;
    };
    lines.push_back({index(a), index(b), {rise, ta, te, ca, ce, r1, r3, r2, r4}});
  }
  double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  for (size_t i = 0; i < ny.size(); ++i) {
    if (i == 0) { y0 = y1 = ny[0]; z0 = z1 = nz[0]; }
    y0 = std::min(y0, ny[i]); y1 = std::max(y1, ny[i]); z0 = std::min(z0, nz[i]); z1 = std::max(z1, nz[i]);
  }
  const double w = y1 - y0, h = z1 - z0;
  double pw, ph;
  if (h > 0.0 && w / h > 1.3333333333333333) {
    pw = 6.0;
    ph = 6.0 * h / w;
  } else {
    ph = 4.5;
    pw = h > 0.0 ? 4.5 * w / h : 4.5;
  }
  std::fprintf(list, "#SHOWTABLE\n");
  if (flags & IMPORTED_PRINT_NO_CAPTION) std::fprintf(list, "0 0 0\n");
  else Caption(list, r, "dünnwandig"_cp);
  std::fprintf(list, " 0 0 -1 -1 0\n");
  auto V = [&](const char* key) { double v = 0.0; Get_Imported_Section_Value(r, key, &v); return v; };
  const double ymn = V(".YMN"), ymx = V(".YMX"), zmn = V(".ZMN"), zmx = V(".ZMX");
  const double cy = V(".EY_"), cz = V(".EZ_"), my = V(".YM_"), mz = V(".ZM_"), alf = V(".ALF");
  if (flags & IMPORTED_PRINT_MM) {
    std::fprintf(list, " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, z╬\\min╬r = %.1f mm, z╬\\max╬r = %.1f mm\n"_cp,
                 10 * ymn, 10 * ymx, 10 * zmn, 10 * zmx);
    std::fprintf(list, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n"_cp, 10 * (ymx - ymn), 10 * (zmx - zmn));
    std::fprintf(list, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, ║ = %.2f °\n"_cp, 10 * cy,
                 10 * cz, alf * 57.29577951308232);
    if (flags & IMPORTED_PRINT_SHEAR_CENTRE)
      std::fprintf(list, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, z╬\\SM╬r = %.1f mm\n"_cp,
                   10 * (my - cy), 10 * (mz - cz));
  } else {
    std::fprintf(list, " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, z╬\\min╬r = %.2f cm, z╬\\max╬r = %.2f cm\n"_cp,
                 ymn, ymx, zmn, zmx);
    std::fprintf(list, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n"_cp, ymx - ymn, zmx - zmn);
    std::fprintf(list, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, ║ = %.2f °\n"_cp, cy, cz,
                 alf * 57.29577951308232);
    if (flags & IMPORTED_PRINT_SHEAR_CENTRE)
      std::fprintf(list, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, z╬\\SM╬r = %.2f cm\n"_cp, my - cy,
                   mz - cz);
  }
  std::fprintf(list, "#END_OF_TEXT\n");
  std::fprintf(list, "#SETFLAGS\n");
  std::fprintf(list, " %d\n\n", 4231);
  std::fprintf(list, "#SETYPOS\n%d 1\n", 768);
  std::fprintf(list, "#SHOWGRAFIC\n");
  std::fprintf(list, "0 0 0\n");
  std::fprintf(list, "0 0 0\n");
  std::fprintf(list, "%d\n", -1);
  std::fprintf(list, "%f %f %f %f\n", 0.0, pw, 0.0, ph);
  if (Picture_Writer && !lines.empty())
    Picture_Writer(list, static_cast<int>(ny.size()), ny.data(), nz.data(), static_cast<int>(lines.size()), lines.data(), 0.0,
                   0.0, pw, ph);
  std::fprintf(list, "%d\n", -1);
  std::fprintf(list, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
  std::fprintf(list, "#SETYPOS\n%d 1\n", 1024);
  std::fprintf(list, "#SETYPOS\n%d -0.25\n", 256);
  std::fprintf(list, "#SHOWTABLE\n");
  std::fprintf(list, "0 0 0\n");
  std::fprintf(list, " 0 0 -1 -1 0\n");
  const char* warp = "ð"_cp;  // the warping index of the list font
  Value_Line(list, r, ".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp, false);
  Value_Line(list, r, ".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp, false);
  Value_Line(list, r, ".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp, false);
  Value_Line(list, r, ".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true);
  Value_Line(list, r, ".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true);
  Value_Line(list, r, ".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true);
  Value_Line(list, r, ".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true);
  Value_Line(list, r, ".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n"_cp, false);
  if (flags & IMPORTED_PRINT_SHEAR_CENTRE) {
    Value_Line(list, r, ".CM_", " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n"_cp, false, warp);
    Value_Line(list, r, ".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n"_cp, false);
    Value_Line(list, r, ".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n"_cp, false);
    Value_Line(list, r, ".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n"_cp, false);
    Value_Line(list, r, ".rom", " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n"_cp, false, warp);
  }
  std::fprintf(list, "#END_OF_TEXT\n");
  std::fprintf(list, "#SETMARGINS\n%d 0 0\n", 257);
  std::fprintf(list, "#SETYPOS\n%d 0\n", 4);
}

void Print_Imported_Thick_Section(std::FILE* list, const Imported_Section_Rec* r) {
  if (!list || !r) return;
  std::fprintf(list, "#SHOWTABLE\n");
  Caption(list, r, "dickwandig (ohne Abbildung)");
  std::fprintf(list, " 1 0 -1 -1 0\n");
  std::fprintf(list, " Kennwerte\n");
  Value_Line(list, r, ".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp, false);
  Value_Line(list, r, ".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n"_cp, false);
  Value_Line(list, r, ".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp, false);
  Value_Line(list, r, ".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp, false);
  Value_Line(list, r, ".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true);
  Value_Line(list, r, ".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true);
  Value_Line(list, r, ".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true);
  Value_Line(list, r, ".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true);
  std::fprintf(list, "#END_OF_TEXT\n");
}

void Print_Marked_Imported_Sections(std::FILE* list, int flags) {
  for (const Imported_Section_Rec* r = Get_Imported_Section_By_Index(1); r; r = r->next) {
    if (!r->print_mark) continue;
    if (r->type == 1) {
      if (flags & IMPORTED_PRINT_VALUES) Print_Imported_Section(list, r, flags);
      else Print_Imported_Thin_Section(list, r, flags);
    } else {
      Print_Imported_Thick_Section(list, r);
    }
  }
}

void Print_Marked_Imported_Sections_Plain(std::FILE* list) { Print_Marked_Imported_Sections(list, 0); }
