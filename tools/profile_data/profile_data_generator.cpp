// Writes the profile database "ProfilData.bin" and the profile table "PROFIL" of the DATA
// folder from the readable tables in data/profiles/ (one CSV file per family of the European
// standard tables).
//
//     profile_data_generator <folder of the CSV tables> <DATA folder>
//
// Only dimensions are taken from the tables; every section value is worked out here:
// - area, centroid, second moments, principal axes, elastic and plastic moduli of the outline
//   with its fillets (section_values.cpp); circular sections by their closed formulas;
// - torsion constant: I and H sections by the formula of the European section tables
//   I_T = 2/3 (b − 0.63 t_f) t_f³ + 1/3 (h − 2 t_f) t_w³
//         + 2 (t_w/t_f)(0.145 + 0.1 r/t_f) [((r + t_w/2)² + (r + t_f)² − r²)/(2r + t_f)]⁴,
//   channels, Z, T sections and angles by El Darwish and Johnston's formulas (plates with their
//   free ends plus a fillet bulb α D⁴ at each junction, Channel_Torsion and its neighbours),
//   rectangular hollow sections by the hollow-section standards
//   I_T = t³ h_p/3 + 2 K A_h, K = 2 t A_h/h_p, h_p = 2((B − t) + (H − t)) − 2 R_c (4 − π),
//   A_h = (B − t)(H − t) − R_c² (4 − π), R_c = (r_o + r_i)/2; tubes and bars 2 I;
//   flat bars b t³/3 (1 − 0.63 t/b + 0.052 (t/b)⁵);
// - warping constant: I and H sections t_f b³ (h − t_f)²/24; channels of the mid-lines
//   b', h' (b' = b − t_w/2, h' = h − t_f) t_f b'³ h'²/12 · (3 b' t_f + 2 h' t_w)/(6 b' t_f + h' t_w),
//   for the sloping flanges of UPN with b' = b − t_w;
//   Z sections t_f b'³ h'²/12 · (b' t_f + 2 h' t_w)/(2 b' t_f + h' t_w);
//   T sections t_f³ b³/144 + t_w³ (h − t_f/2)³/36; angles t³ (a'³ + b'³)/36 with the mid-line
//   legs; closed and solid sections 0;
// - radii of gyration √(I/A); mass per metre 0.785 A (A in cm², kg/m);
// - shear centre of channels at e = 3 b'² t_f/(6 b' t_f + h' t_w) behind the web's mid-line,
//   of angles where the legs' mid-lines meet.
//
// Database values (cm units): 0 h, 1 b (Z: width of one flange), 2 t_w, 3 t_f (wall or leg
// thickness where there is no flange), 4 A, 5 mass per metre, 6 centroid above the bottom
// edge, 7 centroid from the left edge, 8 tan α of the major principal axis, 9 shear-centre
// offset from the centroid in y, 10 I_y, 11 I_z, 12 i_y and 13 i_z (stored in mm, read ×0.1),
// 14 I_1, 15 and 16 elastic moduli about the major axis (top, bottom), 17 and 18 W_pl,y,
// 19 I_2, 20 and 21 elastic moduli about the minor axis (left, right), 22 and 23 W_pl,z,
// 24 I_T, 25 I_w, 26 root radius, 27 toe radius; the rest 0.
//
// The table "PROFIL" holds the same values in its rows (values 9 … 26 being database values
// 10 … 27) sorted by name byte-wise; reserved rows (no name or the name "R", type "ERR ") keep
// IPE300 in row 311 and the circular tubes in rows 895 to 2131, where the readers expect them.
// The database is sorted by main name without regard to case. Both files come out byte-identical
// from run to run.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "section_values.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Profile {
  std::string main_name;  // name in the database
  std::string alt_name;   // name in the table and alternate name in the database ("" none)
  char family = 'D';
  int shape_code = 0;
  float values[39] = {};
};

std::vector<Profile> profiles;
std::string data_folder;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "profile_data_generator: %s\n", what.c_str());
  std::exit(1);
}

// The rows of one CSV table: '#' lines are comments, the first other line names the columns.
std::vector<std::map<std::string, std::string>> Read_Table(const std::string& file) {
  std::ifstream in(data_folder + "/" + file);
  if (!in) Fail("cannot read " + file);
  std::vector<std::map<std::string, std::string>> rows;
  std::vector<std::string> columns;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, ',')) fields.push_back(f);
    if (columns.empty()) {
      columns = fields;
      continue;
    }
    if (fields.size() != columns.size()) Fail(file + ":" + std::to_string(number) + ": wrong number of fields");
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < fields.size(); ++i) row[columns[i]] = fields[i];
    rows.push_back(row);
  }
  return rows;
}

double Number(const std::map<std::string, std::string>& row, const char* column) {
  const auto it = row.find(column);
  if (it == row.end()) Fail(std::string("missing column ") + column);
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  if (end == it->second.c_str() || *end != '\0' || !(v >= 0)) Fail("bad number '" + it->second + "' in " + column);
  return v;
}

std::vector<double> Numbers(const std::map<std::string, std::string>& row, const char* column) {
  std::vector<double> out;
  std::stringstream ss(row.at(column));
  double v;
  while (ss >> v) out.push_back(v);
  if (out.empty()) Fail(std::string("empty list in ") + column);
  return out;
}

std::string Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Text(const char* format, ...) {
  char buffer[64];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// Dimension without trailing zeros ("100", "4.5").
std::string Dim(double v) { return Text("%g", v); }

struct Extras {
  double I_T = 0, I_w = 0, y_M = 0;
};

// Fills the database values of a profile from its dimensions (mm) and section values.
void Store(Profile& p, double h, double b, double t_w, double t_f, double r, double r_2, const Section_Values& s,
           const Extras& x) {
  float* v = p.values;
  v[0] = static_cast<float>(h / 10);
  v[1] = static_cast<float>(b / 10);
  v[2] = static_cast<float>(t_w / 10);
  v[3] = static_cast<float>(t_f / 10);
  v[4] = static_cast<float>(s.A / 100);
  v[5] = static_cast<float>(s.A / 100 * 0.785);
  v[6] = static_cast<float>(s.z_c / 10);
  v[7] = static_cast<float>(s.y_c / 10);
  v[8] = static_cast<float>(std::fabs(s.alpha) < 1e-9 ? 0.0 : std::tan(s.alpha));
  v[9] = static_cast<float>(x.y_M / 10);
  v[10] = static_cast<float>(s.I_y / 1e4);
  v[11] = static_cast<float>(s.I_z / 1e4);
  v[12] = static_cast<float>(std::sqrt(s.I_y / s.A));  // mm: read as cm after × 0.1
  v[13] = static_cast<float>(std::sqrt(s.I_z / s.A));
  v[14] = static_cast<float>(s.I_1 / 1e4);
  v[15] = static_cast<float>(s.W_1_top / 1e3);
  v[16] = static_cast<float>(s.W_1_bottom / 1e3);
  v[17] = v[18] = static_cast<float>(s.W_pl_y / 1e3);
  v[19] = static_cast<float>(s.I_2 / 1e4);
  v[20] = static_cast<float>(s.W_2_left / 1e3);
  v[21] = static_cast<float>(s.W_2_right / 1e3);
  v[22] = v[23] = static_cast<float>(s.W_pl_z / 1e3);
  v[24] = static_cast<float>(x.I_T / 1e4);
  v[25] = static_cast<float>(x.I_w / 1e6);
  v[26] = static_cast<float>(r / 10);
  v[27] = static_cast<float>(r_2 / 10);
}


// Torsion constants of the open rolled sections as the European tables work them out, after
// El Darwish and Johnston (Roark, torsion of structural shapes): the plates, each free end of a
// plate counting 0.105 t/l (0.21 t/l for a plate free at both ends), plus a fillet bulb α D⁴ at
// every junction. Plate free at both ends (length a, thickness b):
double Plate_Free_Both_Ends(double a, double b) {
  return a * b * b * b * (1.0 / 3 - 0.21 * b / a * (1 - std::pow(b / a, 4) / 12));
}
// Plate free at one end only (length c from the face of the plate it joins, thickness d).
double Plate_Free_One_End(double c, double d) {
  return c * d * d * d * (1.0 / 3 - 0.105 * d / c * (1 - std::pow(d / c, 4) / 192));
}
// Bulb of an L junction (root radius r) of a plate of thickness d meeting one of thickness b.
double L_Junction_Bulb(double b, double d, double r) {
  const double alpha = d / b * (0.07 + 0.076 * r / b);
  const double D = 2 * ((3 * r + b + d) - std::sqrt(2 * (2 * r + b) * (2 * r + d)));
  return alpha * std::pow(D, 4);
}
// Bulb of a T junction: a web of thickness d meeting a flange of thickness b, fillets r.
double T_Junction_Bulb(double b, double d, double r) {
  const double alpha = d / b * (0.15 + 0.1 * r / b);
  const double D = ((b + r) * (b + r) + r * d + d * d / 4) / (2 * r + b);
  return alpha * std::pow(D, 4);
}
// Channels and Z sections: two flanges free at both ends, the web between them, two L junctions.
double Channel_Torsion(double h, double b, double t_w, double t_f, double r) {
  const double thick = std::max(t_f, t_w), thin = std::min(t_f, t_w);
  return 2 * Plate_Free_Both_Ends(b, t_f) + (h - 2 * t_f) * t_w * t_w * t_w / 3 + 2 * L_Junction_Bulb(thick, thin, r);
}

// I and H sections; slope 0 for parallel flanges, else the slope of the inner flange faces
// with t_f the thickness at a quarter of the flange width from its edge.
void Add_I(const std::string& name, double h, double b, double t_w, double t_f, double r1, double r2, double slope,
           int shape_code) {
  const double o = (b - t_w) / 2, at = b / 4, t_root = t_f + slope * (o - at), t_tip = t_f - slope * at;
  const double y1 = (b - t_w) / 2, y2 = (b + t_w) / 2;
  const std::vector<Section_Corner> c = {
      {0, 0, 0},          {b, 0, 0},           {b, t_tip, r2},      {y2, t_root, r1},   {y2, h - t_root, r1},
      {b, h - t_tip, r2}, {b, h, 0},           {0, h, 0},           {0, h - t_tip, r2}, {y1, h - t_root, r1},
      {y1, t_root, r1},   {0, t_tip, r2},
  };
  const Section_Values s = Calc_Outline_Section_Values({Round_Corners(c)});
  Extras x;
  const double D = ((r1 + t_w / 2) * (r1 + t_w / 2) + (r1 + t_f) * (r1 + t_f) - r1 * r1) / (2 * r1 + t_f);
  x.I_T = 2.0 / 3 * (b - 0.63 * t_f) * std::pow(t_f, 3) + 1.0 / 3 * (h - 2 * t_f) * std::pow(t_w, 3) +
          2 * (t_w / t_f) * (0.145 + 0.1 * r1 / t_f) * std::pow(D, 4);
  x.I_w = t_f * b * b * b * (h - t_f) * (h - t_f) / 24;
  Profile p;
  p.main_name = p.alt_name = name;
  p.family = 'D';
  p.shape_code = shape_code;
  Store(p, h, b, t_w, t_f, r1, r2, s, x);
  profiles.push_back(p);
}

// Channels, web on the left, flanges pointing right; for sloping flanges t_f is the thickness
// at half the flange width from the back of the web.
void Add_Channel(const std::string& name, double h, double b, double t_w, double t_f, double r1, double r2,
                 double slope, int shape_code) {
  const double o = b - t_w, at = b / 2, t_root = t_f + slope * (o - at), t_tip = t_f - slope * at;
  const std::vector<Section_Corner> c = {
      {0, 0, 0}, {b, 0, 0}, {b, t_tip, r2}, {t_w, t_root, r1}, {t_w, h - t_root, r1}, {b, h - t_tip, r2}, {b, h, 0}, {0, h, 0},
  };
  const Section_Values s = Calc_Outline_Section_Values({Round_Corners(c)});
  Extras x;
  const double bm = b - t_w / 2, hm = h - t_f;
  x.I_T = Channel_Torsion(h, b, t_w, t_f, r1);
  // The tables' warping constant of the channels with sloping flanges takes the flange from
  // the web's face (b − t_w): its thin tip carries less than a flange of the mean thickness.
  const double bw = slope > 0 ? b - t_w : bm;
  x.I_w = t_f * bw * bw * bw * hm * hm / 12 * (3 * bw * t_f + 2 * hm * t_w) / (6 * bw * t_f + hm * t_w);
  const double e = 3 * bm * bm * t_f / (6 * bm * t_f + hm * t_w);
  x.y_M = (t_w / 2 - e) - s.y_c;
  Profile p;
  p.main_name = p.alt_name = name;
  p.family = 'U';
  p.shape_code = shape_code;
  Store(p, h, b, t_w, t_f, r1, r2, s, x);
  profiles.push_back(p);
}

// T sections, flange on top. The web's faces and the flange's inner face slope by 2 %; t_w is
// the web's thickness at half the height, t_f the flange's at a quarter of its width from the
// edge.
void Add_T(const std::string& name, double h, double b, double t_w, double t_f, double r1, double r2, double r3) {
  constexpr double slope = 0.02;
  const double web = h - t_f, o = (b - t_w) / 2;
  const double half_root = t_w / 2 + slope * (h / 2 - t_f), half_toe = t_w / 2 - slope * (web - (h / 2 - t_f));
  const double t_root = t_f + slope * (o - b / 4), t_tip = t_f - slope * (b / 4);
  const std::vector<Section_Corner> c = {
      {b / 2 - half_toe, 0, r3},        {b / 2 + half_toe, 0, r3}, {b / 2 + half_root, h - t_root, r1},
      {b, h - t_tip, r2},               {b, h, 0},                 {0, h, 0},
      {0, h - t_tip, r2},               {b / 2 - half_root, h - t_root, r1},
  };
  const Section_Values s = Calc_Outline_Section_Values({Round_Corners(c)});
  Extras x;
  x.I_T = Plate_Free_Both_Ends(b, t_f) + Plate_Free_One_End(h - t_f, t_w) + T_Junction_Bulb(t_f, t_w, r1);
  x.I_w = std::pow(t_f, 3) * std::pow(b, 3) / 144 + std::pow(t_w, 3) * std::pow(h - t_f / 2, 3) / 36;
  Profile p;
  p.main_name = p.alt_name = name;
  p.family = 'T';
  p.shape_code = 19;
  Store(p, h, b, t_w, t_f, r1, r2, s, x);
  profiles.push_back(p);
}

// Angles: leg a upright on the left, leg b along the bottom.
void Add_Angle(double a, double b, double t, double r1, double r2, bool equal) {
  const std::vector<Section_Corner> c = {{0, 0, 0}, {b, 0, 0}, {b, t, r2}, {t, t, r1}, {t, a, r2}, {0, a, 0}};
  const Section_Values s = Calc_Outline_Section_Values({Round_Corners(c)});
  Extras x;
  x.I_T = Plate_Free_Both_Ends(a, t) + Plate_Free_One_End(b - t, t) + L_Junction_Bulb(t, t, r1);
  x.I_w = std::pow(t, 3) * (std::pow(a - t / 2, 3) + std::pow(b - t / 2, 3)) / 36;
  x.y_M = t / 2 - s.y_c;
  Profile p;
  if (equal) {
    p.main_name = "L " + Dim(a) + " X " + Dim(t);
    p.alt_name = "L" + Dim(a) + "X" + Dim(t);
  } else {
    p.main_name = "L " + Dim(a) + " X " + Dim(b) + " X " + Dim(t);
    p.alt_name = "L" + Dim(a) + "X" + Dim(b) + "X" + Dim(t);
  }
  p.family = 'L';
  p.shape_code = equal ? 32 : 33;
  Store(p, a, b, t, t, r1, r2, s, x);
  profiles.push_back(p);
}

// Z sections: top flange to the left of the web, bottom flange to the right; b is one
// flange's width with the web, the whole section is 2 b − t_w wide.
void Add_Z(const std::string& name, double h, double b, double t_w, double t_f, double r1, double r2) {
  const double B = 2 * b - t_w;
  const std::vector<Section_Corner> c = {
      {b - t_w, 0, 0}, {B, 0, 0}, {B, t_f, r2}, {b, t_f, r1}, {b, h, 0}, {0, h, 0}, {0, h - t_f, r2}, {b - t_w, h - t_f, r1},
  };
  const Section_Values s = Calc_Outline_Section_Values({Round_Corners(c)});
  Extras x;
  const double bm = b - t_w / 2, hm = h - t_f;
  x.I_T = Channel_Torsion(h, b, t_w, t_f, r1);
  x.I_w = t_f * bm * bm * bm * hm * hm / 12 * (bm * t_f + 2 * hm * t_w) / (2 * bm * t_f + hm * t_w);
  Profile p;
  p.main_name = p.alt_name = name;
  p.family = 'Z';
  p.shape_code = 30;
  Store(p, h, b, t_w, t_f, r1, r2, s, x);
  profiles.push_back(p);
}

void Add_Rectangular_Hollow(double H, double B, double t, bool hot) {
  double r_o, r_i;
  if (hot) {
    r_o = 1.5 * t, r_i = 1.0 * t;
  } else if (t <= 6) {
    r_o = 2.0 * t, r_i = 1.0 * t;
  } else if (t <= 10) {
    r_o = 2.5 * t, r_i = 1.5 * t;
  } else {
    r_o = 3.0 * t, r_i = 2.0 * t;
  }
  const std::vector<Section_Corner> outer = {{0, 0, r_o}, {B, 0, r_o}, {B, H, r_o}, {0, H, r_o}};
  const std::vector<Section_Corner> inner = {{t, t, r_i}, {t, H - t, r_i}, {B - t, H - t, r_i}, {B - t, t, r_i}};
  const Section_Values s = Calc_Outline_Section_Values({Round_Corners(outer), Round_Corners(inner)});
  Extras x;
  const double R_c = (r_o + r_i) / 2;
  const double h_p = 2 * ((B - t) + (H - t)) - 2 * R_c * (4 - Pi);
  const double A_h = (B - t) * (H - t) - R_c * R_c * (4 - Pi);
  const double K = 2 * t * A_h / h_p;
  x.I_T = t * t * t * h_p / 3 + 2 * K * A_h;
  Profile p;
  const char* suffix = hot ? "(w)" : "(k)";
  const bool square = std::fabs(H - B) < 1e-9;
  if (square) {
    p.main_name = "QR " + Dim(H) + " x " + Text("%.1f", t) + suffix;
    if (hot) p.alt_name = "QR" + Dim(H) + "X" + Text("%.1f", t);
  } else {
    p.main_name = "RR " + Dim(H) + " x " + Dim(B) + " x " + Text("%.1f", t) + suffix;
    if (hot) p.alt_name = "RR" + Dim(H) + "X" + Dim(B) + "X" + Text("%.1f", t);
  }
  p.family = 'R';
  p.shape_code = square ? (hot ? 28 : 29) : (hot ? 26 : 27);
  Store(p, H, B, t, t, r_o, r_i, s, x);
  profiles.push_back(p);
}

// Circular sections by their closed formulas; d = 0 for a solid bar.
Section_Values Circle_Values(double D, double d) {
  Section_Values s;
  s.A = Pi / 4 * (D * D - d * d);
  s.y_c = s.z_c = D / 2;
  s.I_y = s.I_z = s.I_1 = s.I_2 = Pi / 64 * (std::pow(D, 4) - std::pow(d, 4));
  s.W_1_top = s.W_1_bottom = s.W_2_left = s.W_2_right = 2 * s.I_y / D;
  s.W_pl_y = s.W_pl_z = (std::pow(D, 3) - std::pow(d, 3)) / 6;
  return s;
}

void Add_Tube(double D, double t, bool hot) {
  const Section_Values s = Circle_Values(D, D - 2 * t);
  Extras x;
  x.I_T = 2 * s.I_y;
  Profile p;
  p.main_name = Text("R %.1f x %.1f%s", D, t, hot ? "(w)" : "(k)");
  if (hot) p.alt_name = Text("R%.1fX%.1f", D, t);
  p.family = 'K';
  p.shape_code = hot ? 24 : 25;
  Store(p, D, D, t, t, 0, 0, s, x);
  profiles.push_back(p);
}

void Add_Round_Bar(double d) {
  const Section_Values s = Circle_Values(d, 0);
  Extras x;
  x.I_T = 2 * s.I_y;
  Profile p;
  p.main_name = "RD " + Dim(d);
  p.family = 'O';
  Store(p, d, d, d, d, 0, 0, s, x);
  profiles.push_back(p);
}

// Flat bars stand upright: height = width b of the bar, thickness t.
void Add_Flat_Bar(double b, double t) {
  const Section_Values s = Calc_Outline_Section_Values({Round_Corners({{0, 0, 0}, {t, 0, 0}, {t, b, 0}, {0, b, 0}})});
  Extras x;
  x.I_T = b * t * t * t / 3 * (1 - 0.63 * t / b + 0.052 * std::pow(t / b, 5));
  Profile p;
  p.main_name = "FL " + Dim(b) + " x " + Dim(t);
  p.alt_name = "FL" + Dim(b) + "X" + Dim(t);
  p.family = 'F';
  Store(p, b, t, t, t, 0, 0, s, x);
  profiles.push_back(p);
}

void Read_All_Families() {
  const struct {
    const char* file;
    int shape_code;
  } parallel_i[] = {{"ipe.csv", 1}, {"hea.csv", 2}, {"heb.csv", 3}, {"hem.csv", 4}};
  for (const auto& f : parallel_i)
    for (const auto& row : Read_Table(f.file))
      Add_I(row.at("name"), Number(row, "h"), Number(row, "b"), Number(row, "tw"), Number(row, "tf"), Number(row, "r"), 0,
            0, f.shape_code);
  for (const auto& row : Read_Table("ipn.csv"))
    Add_I(row.at("name"), Number(row, "h"), Number(row, "b"), Number(row, "tw"), Number(row, "tf"), Number(row, "r1"),
          Number(row, "r2"), 0.14, 5);
  // UPN 320 to 400 have flanges sloping by 5 %, the smaller sizes by 8 %.
  for (const auto& row : Read_Table("upn.csv"))
    Add_Channel(row.at("name"), Number(row, "h"), Number(row, "b"), Number(row, "tw"), Number(row, "tf"),
                Number(row, "r1"), Number(row, "r2"), Number(row, "h") >= 320 ? 0.05 : 0.08, 15);
  for (const auto& row : Read_Table("upe.csv"))
    Add_Channel(row.at("name"), Number(row, "h"), Number(row, "b"), Number(row, "tw"), Number(row, "tf"),
                Number(row, "r"), 0, 0, 16);
  for (const auto& row : Read_Table("t_sections.csv"))
    Add_T(row.at("name"), Number(row, "h"), Number(row, "b"), Number(row, "tw"), Number(row, "tf"), Number(row, "r1"),
          Number(row, "r2"), Number(row, "r3"));
  for (const auto& row : Read_Table("angles_equal.csv"))
    Add_Angle(Number(row, "a"), Number(row, "a"), Number(row, "t"), Number(row, "r1"), Number(row, "r2"), true);
  for (const auto& row : Read_Table("angles_unequal.csv"))
    Add_Angle(Number(row, "a"), Number(row, "b"), Number(row, "t"), Number(row, "r1"), Number(row, "r2"), false);
  for (const auto& row : Read_Table("z_sections.csv"))
    Add_Z(row.at("name"), Number(row, "h"), Number(row, "b"), Number(row, "tw"), Number(row, "tf"), Number(row, "r1"),
          Number(row, "r2"));
  for (const auto& row : Read_Table("hollow_rectangular.csv"))
    for (double t : Numbers(row, "thicknesses"))
      for (bool hot : {true, false}) Add_Rectangular_Hollow(Number(row, "H"), Number(row, "B"), t, hot);
  for (const auto& row : Read_Table("circular_hollow.csv"))
    for (double t : Numbers(row, "thicknesses"))
      for (bool hot : {true, false}) Add_Tube(Number(row, "D"), t, hot);
  for (const auto& row : Read_Table("flat_bars.csv"))
    for (double t : Numbers(row, "thicknesses")) Add_Flat_Bar(Number(row, "b"), t);
  for (const auto& row : Read_Table("round_bars.csv")) Add_Round_Bar(Number(row, "d"));
}

int Family_Code(char family) {
  static const char letters[] = "DUTLRKZEFO";
  const char* p = std::strchr(letters, family);
  return static_cast<int>(p - letters);
}

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

void Put_Float(std::string& out, float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

void Write_File(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) Fail("cannot write " + temporary);
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) Fail("cannot write " + temporary);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot rename " + temporary);
}

std::string Database_Bytes() {
  std::vector<const Profile*> sorted;
  for (const Profile& p : profiles) sorted.push_back(&p);
  std::sort(sorted.begin(), sorted.end(),
            [](const Profile* a, const Profile* b) { return Lower(a->main_name) < Lower(b->main_name); });
  std::string out;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const Profile& p = *sorted[i];
    if (i > 0 && Lower(sorted[i - 1]->main_name) == Lower(p.main_name)) Fail("two profiles named " + p.main_name);
    if (p.main_name.size() + p.alt_name.size() > 39) Fail("names too long: " + p.main_name);
    // The name bytes are stored rotated left by a count of 0 … 8 that the reader turns back.
    const int rotation = static_cast<int>(i % 9);
    out += static_cast<char>(Family_Code(p.family) << 4 | rotation);
    out += static_cast<char>(p.main_name.size());
    out += static_cast<char>(p.alt_name.size());
    out += static_cast<char>(p.shape_code);
    out += '\0';
    std::string names = p.main_name + p.alt_name;
    names.resize(39, '\0');
    for (std::size_t k = 0; k < p.main_name.size() + p.alt_name.size(); ++k) {
      const unsigned char c = static_cast<unsigned char>(names[k]);
      const int n = rotation % 8;
      names[k] = static_cast<char>(n == 0 ? c : static_cast<unsigned char>((c << n) | (c >> (8 - n))));
    }
    out += names;
    for (int k = 0; k < 39; ++k) {
      float v = p.values[k];
      if (k == 12 || k == 13) v *= 10.0f;  // radii of gyration are stored in mm
      Put_Float(out, v);
    }
  }
  return out;
}

struct Table_Row {
  std::string name;
  char type = ' ';
  const float* values = nullptr;  // null: reserved row
};

void Put_Table_Row(std::string& out, const Table_Row& row) {
  std::string name = row.name;
  name.resize(16, ' ');
  out += name;
  for (int k = 0; k < 35; ++k) {
    float v = 0.0f;
    if (row.values != nullptr && k <= 26) v = k <= 8 ? row.values[k] : row.values[k + 1];
    Put_Float(out, v);
  }
  if (row.values == nullptr)
    out += "ERR ";
  else
    out += std::string("   ") + row.type;
}

std::string Table_Bytes() {
  std::vector<Table_Row> named;
  std::vector<float> z_values;
  std::vector<std::vector<float>> adjusted;
  adjusted.reserve(profiles.size());
  for (const Profile& p : profiles) {
    if (p.alt_name.empty()) continue;
    adjusted.emplace_back(p.values, p.values + 39);
    // The table holds the whole width of a Z section, as the database reader makes it.
    if (p.family == 'Z') adjusted.back()[1] = 2 * p.values[1] - p.values[2];
    const std::string name = Upper(p.alt_name);
    if (name.size() > 15 || name.find(' ') != std::string::npos) Fail("bad table name " + name);
    named.push_back({name, p.family, adjusted.back().data()});
  }
  std::sort(named.begin(), named.end(), [](const Table_Row& a, const Table_Row& b) { return a.name < b.name; });
  for (std::size_t i = 1; i < named.size(); ++i)
    if (named[i - 1].name == named[i].name) Fail("two table rows named " + named[i].name);

  const auto is_tube = [](const Table_Row& r) { return r.name.size() > 1 && r.name[0] == 'R' && std::isdigit(static_cast<unsigned char>(r.name[1])); };
  const auto ipe300 = std::find_if(named.begin(), named.end(), [](const Table_Row& r) { return r.name == "IPE300"; });
  const auto first_tube = std::find_if(named.begin(), named.end(), is_tube);
  if (ipe300 == named.end() || first_tube == named.end()) Fail("IPE300 or the tubes are missing");
  const long before_ipe300 = ipe300 - named.begin();
  const long before_tubes = first_tube - named.begin();
  const long tubes = std::count_if(named.begin(), named.end(), is_tube);

  std::vector<Table_Row> rows;
  const long lead = 310 - before_ipe300;        // IPE300 becomes row 311
  const long gap = 894 - (lead + before_tubes);  // the first tube becomes row 895
  if (lead < 0 || gap < 0 || tubes != 1237) Fail("the table's fixed rows cannot be kept");
  for (long i = 0; i < lead; ++i) rows.push_back({"", ' ', nullptr});
  rows.insert(rows.end(), named.begin(), first_tube);
  for (long i = 0; i < gap; ++i) rows.push_back({"R", ' ', nullptr});
  rows.insert(rows.end(), first_tube, named.end());
  if (rows.size() > 2364) Fail("the table has more rows than its readers search");

  std::string out;
  for (const Table_Row& r : rows) Put_Table_Row(out, r);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder of the profile tables> <DATA folder>\n", argv[0]);
    return 2;
  }
  data_folder = argv[1];
  const std::string out_folder = argv[2];
  Read_All_Families();
  Write_File(out_folder + "/ProfilData.bin", Database_Bytes());
  Write_File(out_folder + "/PROFIL", Table_Bytes());
  return 0;
}
