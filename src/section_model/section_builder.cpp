#include "section_model/section_builder.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "foundation/environment_io.h"
#include "section_model/basic_shape_values.h"
#include "section_model/dwqb_model.h"
#include "section_model/library_outlines.h"
#include "profile_data/profile_table.h"
#include "section_model/section_queries.h"
#include "section_model/standard_shapes.h"

int Section_Value_Source_Mask = SECTION_SOURCE_DEFAULT;

namespace {

constexpr int Imported_Type = 99;

struct Parametric_Type_Rec { int type; const char* name; int count; };
constexpr Parametric_Type_Rec Parametric_Types[] = {
    {1, "I-Querschnitt  ", 4}, {2, "T-Querschnitt  ", 4}, {3, "U-Querschnitt  ", 4}, {4, "M-Querschnitt  ", 4},
    {5, "L-Querschnitt  ", 4}, {6, "Z-Querschnitt  ", 4}, {7, "R-Querschnitt  ", 4}, {8, "Q31", 8},
    {9, "Q23", 8},           {10, "Q24", 8},          {13, "Q22", 6},          {14, "I-Querschnitt  ", 4},
};

Section_Build_Key_Rec Key_Template() {
  Section_Build_Key_Rec k;
  std::memset(&k, 0, sizeof k);
  k.type = 99999;
  k.orientation = ' ';
  return k;
}

// The 36 name characters with blanks removed at both ends, zero filled; text is terminated.
void Trim_Key_Name(const char* field, char* key_name, char* text) {
  char buf[37];
  std::memcpy(buf, field, 36);
  buf[36] = '\0';
  int a = 0, e = static_cast<int>(std::strlen(buf));
  while (a < e && (buf[a] == ' ' || buf[a] == '\t')) ++a;
  while (e > a && (buf[e - 1] == ' ' || buf[e - 1] == '\t')) --e;
  std::memset(key_name, 0, 36);
  std::memcpy(key_name, buf + a, static_cast<size_t>(e - a));
  std::memcpy(text, buf + a, static_cast<size_t>(e - a));
  text[e - a] = '\0';
}

void Key_Name_Text(const Section_Build_Key_Rec& key, char* text) {
  std::memcpy(text, key.name, 36);
  text[36] = '\0';
}

int Read_Row(const char* name, float* values, std::FILE* list) {
  char info[8] = {};
  float row[Profile_Table_Value_Count] = {};
  const int r = Read_Profile_Table_Row(name, row, info);
  if (info[0] == 'E' && list) std::fprintf(list, " %s\n", "Profil nicht bekannt.");
  std::memcpy(values, row, sizeof row);
  return r;
}

// Solid bars: the closed-form vector in the values-only order.
void Bar_To_Values_Only(int kind, double d1, double d2, Section_Build_Key_Rec* key, int* force_mode) {
  const float dims[2] = {static_cast<float>(d1), static_cast<float>(d2)};
  double u[Basic_Shape_Value_Count];
  Calc_Basic_Shape_Values(kind, dims, u, Basic_Shape_Value_Count);
  const double p[17] = {u[0], u[8], u[2], u[3], u[6], u[9], u[4], u[5], u[7], u[1], u[10], 0.0, 0.0,
                        u[13] - u[11], u[14] - u[11], u[15] - u[12], u[16] - u[12]};
  std::memset(key->values, 0, sizeof key->values);
  for (int i = 0; i < 17; ++i) key->values[i] = static_cast<float>(p[i]);
  key->type = -1;
  key->library_row = 0;
  if (*force_mode == 1) *force_mode = 5;
  else if (*force_mode == 2) *force_mode = 6;
}

bool Four_Point_Mode(int mode) { return mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7; }

double Recip(double v) { return v != 0.0 ? 1.0 / v : 0.0; }

void Turn_Point(const double* pl, double* y, double* z) {
  const double c = std::cos(pl[2]), s = std::sin(pl[2]);
  const double a = *y + pl[0], b = *z + pl[1];
  *y = c * a - s * b;
  *z = s * a + c * b;
}

void Build_Values_Only(const Section_Build_Key_Rec& key, int force_mode) {
  Section_Stress_Point_Table_Rec& T = Section_Stress_Point_Table;
  double p[17];
  for (int i = 0; i < 17; ++i) p[i] = key.values[i];
  T.values_only = 1;
  DWQB_Value(SV_A) = p[0];
  DWQB_Value(SV_IZZ0) = DWQB_Value(SV_IY) = DWQB_Value(SV_I1) = p[1];
  DWQB_Value(SV_IYY0) = DWQB_Value(SV_IZ) = DWQB_Value(SV_I2) = p[5];
  DWQB_Value(SV_YS) = p[11];
  DWQB_Value(SV_ZS) = p[12];
  const double tmin = std::fmin(p[14] - p[13], p[16] - p[15]);
  DWQB_Value(SV_TMAXT) = tmin;
  const bool four = Four_Point_Mode(force_mode);
  if (!four) {
    T.n_points = 2;
    DWQB_Value(SV_ZMIN) = p[15];
    DWQB_Value(SV_ZMAX) = p[16];
    DWQB_Value(SV_W1_MAX) = p[2];
    DWQB_Value(SV_W1_MIN) = p[3];
    T.point[0].z = p[16];
    T.point[1].z = p[15];
    for (int i = 0; i < 2; ++i) {
      T.point[i].t = tmin;
      T.point[i].f_N = Recip(p[0]);
      T.point[i].f_Vz = Recip(p[4]);
    }
    T.point[0].f_My = Recip(p[2]);
    T.point[1].f_My = Recip(p[3]);
  } else {
    T.n_points = 4;
    DWQB_Value(SV_IT) = p[10];
    DWQB_Value(SV_YMIN) = p[13];
    DWQB_Value(SV_YMAX) = p[14];
    DWQB_Value(SV_ZMIN) = p[15];
    DWQB_Value(SV_ZMAX) = p[16];
    DWQB_Value(SV_W1_MAX) = p[2];
    DWQB_Value(SV_W1_MIN) = p[3];
    DWQB_Value(SV_W2_MAX) = p[6];
    DWQB_Value(SV_W2_MIN) = p[7];
    const double py[4] = {p[14], p[13], p[14], p[13]}, pz[4] = {p[16], p[16], p[15], p[15]};
    const bool solid = force_mode == 5 || force_mode == 6 || force_mode == 7;
    for (int i = 0; i < 4; ++i) {
      Section_Stress_Point_Rec& P = T.point[i];
      P.y = py[i];
      P.z = pz[i];
      P.t = tmin;
      P.f_N = Recip(p[0]);
      P.f_My = Recip(i == 0 || i == 2 ? p[2] : p[3]);
      P.f_Mz = Recip(i < 2 ? p[6] : p[7]);
      P.f_Vy = solid ? (p[0] != 0.0 ? 1.5 / p[0] : 0.0) : Recip(p[8]);
      P.f_Vz = solid ? (p[0] != 0.0 ? 1.5 / p[0] : 0.0) : Recip(p[4]);
      P.f_T = Recip(p[9]);
    }
  }
  if (key.placement_flag == 1) {
    Turn_Point(key.placement, &DWQB_Value(SV_YS), &DWQB_Value(SV_ZS));
    Turn_Point(key.placement, &DWQB_Value(SV_YM), &DWQB_Value(SV_ZM));
    double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    for (int i = 0; i < T.n_points; ++i) {
      Turn_Point(key.placement, &T.point[i].y, &T.point[i].z);
      if (i == 0) { y0 = y1 = T.point[i].y; z0 = z1 = T.point[i].z; }
      y0 = std::fmin(y0, T.point[i].y); y1 = std::fmax(y1, T.point[i].y);
      z0 = std::fmin(z0, T.point[i].z); z1 = std::fmax(z1, T.point[i].z);
    }
    DWQB_Value(SV_YMIN) = y0;
    DWQB_Value(SV_YMAX) = y1;
    DWQB_Value(SV_ZMIN) = z0;
    DWQB_Value(SV_ZMAX) = z1;
  }
}

// Imported section: the reader fills the compact copy, then the model is entered from it.
int Build_Imported(const Section_Build_Key_Rec& key, std::FILE* imported, std::FILE* list) {
  if (!imported) return SECTION_BUILD_IMPORT_FAILED;
  char text[37];
  Key_Name_Text(key, text);
  if (!text[0] || !Seek_Keyword_Line(imported, text, 1)) return SECTION_BUILD_IMPORT_FAILED;
  static int kinds[DWQB_COMPACT_MAX];
  static DWQB_Line_Param_Rec params[DWQB_COMPACT_MAX];
  int bits = 0;
  if (Read_Imported_Section_Geometry(imported, list, kinds, params, &bits) != 0) return SECTION_BUILD_IMPORT_FAILED;
  DWQB_Model_Rec& m = DWQB_Model;
  m.options |= bits;
  const DWQB_Compact_Section_Rec& c = m.compact;
  for (int i = 0; i < c.n_nodes; ++i) Add_DWQB_Node(c.node_number[i], c.node_y[i], c.node_z[i]);
  for (int j = 0; j < c.n_lines; ++j)
    Add_DWQB_Line(c.line_number[j], kinds[j], c.node_number[c.line_start[j]], c.node_number[c.line_end[j]], &params[j]);
  return 0;
}

void Shift_Compact(double dy, double dz) {
  DWQB_Compact_Section_Rec& c = DWQB_Model.compact;
  for (int i = 0; i < c.n_nodes; ++i) {
    c.node_y[i] = static_cast<float>(c.node_y[i] + dy);
    c.node_z[i] = static_cast<float>(c.node_z[i] + dz);
  }
}

}  // namespace

int Get_Section_Name_Shape(const char* name, int* uses_root_radius) {
  if (uses_root_radius) *uses_root_radius = 0;
  if (!name) return SHAPE_NONE;
  const unsigned char c = static_cast<unsigned char>(name[0]);
  if (c == 'H' || c == 'I' || c == 'S' || std::strncmp(name, "DIL", 3) == 0) return SHAPE_I;
  if (c == 'C' || c == 'U') return SHAPE_CHANNEL;
  if (c == 'L') return SHAPE_ANGLE;
  if (c == 'W') {
    if (uses_root_radius) *uses_root_radius = 1;
    return SHAPE_I;
  }
  if (c == 'Z') return SHAPE_Z;
  if (c == 'T' || c == 0xAB || std::strncmp(name, "1/2I", 4) == 0) return SHAPE_T;
  if (c == 'M' || std::strncmp(name, "QR", 2) == 0 || std::strncmp(name, "RR", 2) == 0) return SHAPE_HOLLOW_RECTANGLE;
  if (c == 'R') return SHAPE_CIRCULAR_TUBE;
  if (std::strncmp(name, "Q23", 3) == 0) return SHAPE_Q23;
  if (std::strncmp(name, "Q24", 3) == 0) return SHAPE_Q24;
  if (std::strncmp(name, "Q22", 3) == 0) return SHAPE_Q22;
  if (std::strncmp(name, "Q31", 3) == 0) return SHAPE_Q31;
  return SHAPE_NONE;
}

int Make_Parametric_Section_Key(int type, float* values, const float* dims, char* name) {
  int count = 4;
  const char* shape_name = nullptr;
  for (const Parametric_Type_Rec& t : Parametric_Types)
    if (t.type == type) { count = t.count; shape_name = t.name; }
  if (values) {
    for (int i = 0; i < count; ++i) values[i] = dims ? dims[i] : 0.0f;
    for (int i = count; i < 36; ++i) values[i] = 0.0f;
    if (type == 6 && dims) values[1] = 2.0f * dims[1] - dims[2];
  }
  if (name && shape_name) {
    std::memset(name, 0, 36);
    std::memcpy(name, shape_name, std::strlen(shape_name));
  }
  return count;
}

int Build_DWQB_From_Input(const double* placement, const Section_Input_Rec* input, const Section_Name_Rec* name_field,
                          const Section_Dimensions_Rec* dims, int force_mode, std::FILE* imported, std::FILE* list) {
  return Build_DWQB_From_Values(placement, input, name_field, dims ? dims->v : nullptr, force_mode, imported, list);
}

namespace {

// The key of the section asked for: type, library row, name (trimmed into name as well),
// orientation and placement.
Section_Build_Key_Rec Make_Build_Key(const double* placement, const Section_Input_Rec& input,
                                     const Section_Name_Rec& name_field, char* name) {
  Section_Build_Key_Rec key = Key_Template();
  key.type = input.section_type;
  key.library_row = input.library_row;
  Trim_Key_Name(name_field.text + 4, key.name, name);
  key.orientation = name_field.text[0];
  if (placement && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0)) {
    key.placement_flag = 1;
    for (int i = 0; i < 3; ++i) key.placement[i] = placement[i];
  }
  return key;
}

// The key's values: given section values, a library row (a bar's as its closed-form values, the
// rest as the table row or the cached row of the same profile), a bar's closed-form values, or
// a parametrised shape's dimensions. A bar becomes a values-only section, with its force mode.
void Fill_Key_Values(Section_Build_Key_Rec* key_in, char* name, const Section_Dimensions_Rec& dims, int* force_mode,
                     std::FILE* list) {
  Section_Build_Key_Rec& key = *key_in;
  if (key.type < 0) {
    key.values[0] = static_cast<float>(1e4 * dims.v[0]);
    key.values[1] = static_cast<float>(1e8 * dims.v[1]);
    key.values[2] = static_cast<float>(std::fabs(1e6 * dims.v[3]));
    key.values[3] = static_cast<float>(-std::fabs(1e6 * dims.v[2]));
  } else if (key.type == Imported_Type) {
    // all values 0
  } else if (key.library_row >= 1) {
    const int shape = Get_Profile_Shape_Type(name);
    if (shape == SHAPE_FLAT_BAR || shape == SHAPE_CIRCULAR_BAR) {
      float row[36] = {};
      Read_Row(name, row, list);
      if (shape == SHAPE_FLAT_BAR) {
        if (key.orientation == '-') Bar_To_Values_Only(1, row[0], row[1], &key, force_mode);
        else Bar_To_Values_Only(1, row[1], row[0], &key, force_mode);
      } else {
        Bar_To_Values_Only(4, row[0], 0.0, &key, force_mode);
      }
    } else {
      key.type = 0;
      const Section_Build_Key_Rec& cache = Section_Build_Cache;
      if (cache.type == 0 && cache.library_row == key.library_row && std::memcmp(cache.name, key.name, 36) == 0) {
        std::memcpy(key.values, cache.values, sizeof key.values);
      } else {
        Read_Row(name, key.values, list);
      }
    }
  } else if (key.type == 11 || key.type == 12) {
    if (key.type == 11) Bar_To_Values_Only(1, dims.v[1], dims.v[0], &key, force_mode);
    else Bar_To_Values_Only(4, dims.v[0], dims.v[1], &key, force_mode);
  } else {
    Make_Parametric_Section_Key(key.type, key.values, dims.v, key.name);
    if (key.type == 14) key.orientation = '-';
  }
  Key_Name_Text(key, name);
}

// Whether the section built last is the one asked for (then *result is the answer), else the
// key becomes the cache's. A values-only section has two stress points or four by its force
// mode: a change between the two groups builds it again.
bool Answered_From_Cache(const Section_Build_Key_Rec& key, int force_mode, int* result) {
  const bool points_fit = key.type >= 0 || !Section_Stress_Point_Table.values_only ||
                          Section_Stress_Point_Table.n_points == (Four_Point_Mode(force_mode) ? 4 : 2);
  if (points_fit && Compare_Section_Build_Key(&key, &Section_Build_Cache) == 0) {
    if (Section_Force_Mode != 0) {
      Section_Force_Mode = force_mode;
      *result = 0;
      return true;
    }
    *result = SECTION_BUILD_NONE;
    return true;
  }
  if (!Copy_Section_Build_Key(&Section_Build_Cache, &key)) {
    Section_Force_Mode = 0;
    *result = SECTION_BUILD_NONE;
    return true;
  }
  return false;
}

// The line model of a library profile (its outline where the outline source has one, else its
// standard shape by the table's shape type or its name) or of a parametrised shape; true when
// the standard shape entered the classification parts.
bool Enter_Shape(const Section_Build_Key_Rec& key, const char* name) {
  DWQB_Model_Rec& m = DWQB_Model;
  int shape = SHAPE_NONE;
  double root_radius = 0.0;
  bool outline_entered = false;
  m.ident[0] = 0;
  if (key.library_row >= 1) {
    if (Library_Outline_Source source = Get_Library_Outline_Source()) {
      Library_Outline_Rec outline;
      if (source(name, &outline) == 1) outline_entered = Enter_Library_Outline(&outline, key.values[0], key.values[1]) == 1;
    }
    if (!outline_entered) {
      const int t = Get_Profile_Shape_Type(name);
      if (t == 0) {
        shape = Get_Section_Name_Shape(name, nullptr);
        root_radius = key.values[25];
      } else if (t <= 13 && t != SHAPE_FLAT_BAR && t != SHAPE_CIRCULAR_BAR) {
        shape = t;
        if (t == SHAPE_I) root_radius = key.values[25];
      }
    }
  } else {
    int root_radius_from_row = 0;
    shape = Get_Section_Name_Shape(name, &root_radius_from_row);
    root_radius = 0.0;
  }
  if (outline_entered || shape == SHAPE_NONE) return false;
  // The standard shape's line model, its nodes and lines numbered in order, each line a part.
  const int lines = Build_Standard_Shape(shape, key.values, root_radius);
  int nodes = 0;
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) ++nodes;
  DWQB_Compact_Section_Rec& c = m.compact;
  c.n_nodes = nodes;
  c.n_lines = lines;
  for (int i = 0; i < nodes; ++i) c.node_number[i] = i + 1;
  for (int j = 0; j < lines; ++j) {
    c.line_number[j] = j + 1;
    Section_Part_Table.part[j].start_point = 33 * j;
    Section_Part_Table.part[j].end_point = 33 * j + 30;
  }
  Section_Part_Table.n_parts = lines;
  return lines > 0;
}

// The model moved to the middle of its extent, turned by a right angle for the orientation '-';
// the middle it had is given back.
void Centre_Section(const Section_Build_Key_Rec& key, double* cy_out, double* cz_out) {
  DWQB_Model_Rec& m = DWQB_Model;
  double y0, z0, y1, z1;
  Get_DWQB_Section_Extent(&y0, &z0, &y1, &z1);
  const double cy = (y0 + y1) / 2.0;
  const double cz = (z0 + z1) / 2.0;
  *cy_out = cy;
  *cz_out = cz;
  if (key.orientation == '-') {
    Transform_DWQB_Section(-cy, -cz, std::numbers::pi / 2.0);
    DWQB_Compact_Section_Rec& c = m.compact;
    for (int i = 0; i < c.n_nodes; ++i) {
      const double y = c.node_y[i], z = c.node_z[i];
      c.node_y[i] = static_cast<float>(cz - z);
      c.node_z[i] = static_cast<float>(y - cy);
    }
  } else if (cy != 0.0 || cz != 0.0) {
    Transform_DWQB_Section(-cy, -cz, 0.0);
    Shift_Compact(-cy, -cz);
  }
}

void Place_Section(const Section_Build_Key_Rec& key) {
  if (key.placement_flag != 1) return;
  Transform_DWQB_Section(key.placement[0], key.placement[1], key.placement[2]);
  DWQB_Compact_Section_Rec& c = DWQB_Model.compact;
  for (int i = 0; i < c.n_nodes; ++i) {
    double y = c.node_y[i], z = c.node_z[i];
    Turn_Point(key.placement, &y, &z);
    c.node_y[i] = static_cast<float>(y);
    c.node_z[i] = static_cast<float>(z);
  }
}

// A library profile's table values, as far as the value sources take them (the centroid
// relative to the model's middle cy, cz), turned with the orientation '-'.
void Take_Table_Values(const Section_Build_Key_Rec& key, double cy, double cz) {
  if (!(key.library_row >= 1 && key.type == 0)) return;
  DWQB_Model_Rec& m = DWQB_Model;
  const float* r = key.values;
  const int mask = Section_Value_Source_Mask;
  if (mask & SECTION_SOURCE_TABLE_AREA) {
    m.options |= DWQB_OPT_GIVEN_AREA;
    DWQB_Value(SV_A) = r[4];
    DWQB_Value(SV_YS) = -cy - r[7];
    DWQB_Value(SV_ZS) = -cz - r[6];
    DWQB_Value(SV_ALPHA) = std::atan(r[8]);
    DWQB_Value(SV_I1) = r[13];
    DWQB_Value(SV_I2) = r[18];
    DWQB_Value(SV_W1_MAX) = std::fabs(r[15]);
    DWQB_Value(SV_W1_MIN) = -std::fabs(r[14]);
    DWQB_Value(SV_W2_MAX) = std::fabs(r[20]);
    DWQB_Value(SV_W2_MIN) = -std::fabs(r[19]);
  }
  if ((mask & SECTION_SOURCE_TABLE_WPL) && r[17] > 0.0f && r[22] > 0.0f) {
    m.options |= DWQB_OPT_GIVEN_WPL;
    DWQB_Value(SV_WPLY) = r[17];
    DWQB_Value(SV_WPLZ) = r[22];
  }
  if ((mask & SECTION_SOURCE_TABLE_IT) && r[23] > 0.0f) {
    m.options |= DWQB_OPT_GIVEN_IT;
    DWQB_Value(SV_IT) = r[23];
  }
  if ((mask & SECTION_SOURCE_TABLE_IW) && r[24] > 0.0f) {
    m.options |= DWQB_OPT_GIVEN_IW;
    DWQB_Value(SV_IW) = r[24];
  }
  if (key.orientation == '-' && (m.options & DWQB_OPT_GIVEN_AREA)) {
    const double ys = DWQB_Value(SV_YS), zs = DWQB_Value(SV_ZS);
    DWQB_Value(SV_YS) = -zs;
    DWQB_Value(SV_ZS) = ys;
    std::swap(DWQB_Value(SV_I1), DWQB_Value(SV_I2));
    const double w17 = DWQB_Value(SV_W1_MAX), w18 = DWQB_Value(SV_W1_MIN);
    const double w19 = DWQB_Value(SV_W2_MAX), w20 = DWQB_Value(SV_W2_MIN);
    DWQB_Value(SV_W1_MAX) = -w20;
    DWQB_Value(SV_W1_MIN) = -w19;
    DWQB_Value(SV_W2_MAX) = w17;
    DWQB_Value(SV_W2_MIN) = w18;
  }
  if (key.orientation == '-' && (m.options & DWQB_OPT_GIVEN_WPL) && !(key.placement_flag == 1 && key.placement[2] != 0.0))
    std::swap(DWQB_Value(SV_WPLY), DWQB_Value(SV_WPLZ));
}

// A parametrised shape's closed-form values, as far as the value sources take them.
void Take_Closed_Form_Values(const Section_Build_Key_Rec& key) {
  if (!(key.library_row <= 0 && key.type >= 1 && key.type <= 98)) return;
  DWQB_Model_Rec& m = DWQB_Model;
  const int mask = Section_Value_Source_Mask;
  int request = 0;
  if (mask & SECTION_SOURCE_CLOSED_AREA) request |= 2;
  if (mask & SECTION_SOURCE_CLOSED_IT) request |= 4;
  if (mask & SECTION_SOURCE_CLOSED_IW) request |= 8;
  if (mask & SECTION_SOURCE_CLOSED_WPL) request |= 16;
  Parametric_Profile_Values_Rec pv;
  if (!request || !Calc_Parametric_Profile_Values(key.type, key.values, request, &pv)) return;
  const double* w = pv.w;
  if (pv.flags & 2) {
    m.options |= DWQB_OPT_GIVEN_AREA;
    DWQB_Value(SV_YPL) = w[1];
    DWQB_Value(SV_ZPL) = w[2];
    DWQB_Value(SV_A) = w[3];
    DWQB_Value(SV_YS) = w[4];
    DWQB_Value(SV_ZS) = w[5];
    DWQB_Value(SV_ALPHA) = w[7];
    DWQB_Value(SV_I1) = w[8];
    DWQB_Value(SV_I2) = w[9];
    DWQB_Value(SV_W1_MAX) = w[10];
    DWQB_Value(SV_W1_MIN) = w[11];
    DWQB_Value(SV_W2_MAX) = w[12];
    DWQB_Value(SV_W2_MIN) = w[13];
  }
  if (pv.flags & 16) {
    m.options |= DWQB_OPT_GIVEN_WPL;
    DWQB_Value(SV_WPLY) = w[14];
    DWQB_Value(SV_WPLZ) = w[15];
  }
  if (pv.flags & 4) {
    m.options |= DWQB_OPT_GIVEN_IT;
    DWQB_Value(SV_IT) = w[6];
  }
  if (pv.flags & 8) {
    m.options |= DWQB_OPT_GIVEN_IW;
    DWQB_Value(SV_IW) = w[16];
  }
}

// The given values placed with the section: α turns by θ once.
void Place_Given_Values(const Section_Build_Key_Rec& key) {
  if (key.placement_flag != 1) return;
  const DWQB_Model_Rec& m = DWQB_Model;
  const bool area = (m.options & DWQB_OPT_GIVEN_AREA) != 0;
  const bool centre = (m.options & DWQB_OPT_GIVEN_SHEAR_CENTRE) != 0;
  if (area || centre) DWQB_Value(SV_ALPHA) += key.placement[2];
  if (area) Turn_Point(key.placement, &DWQB_Value(SV_YS), &DWQB_Value(SV_ZS));
  if (centre) Turn_Point(key.placement, &DWQB_Value(SV_YM), &DWQB_Value(SV_ZM));
}

// Calculation, stress points and, where the shape did not enter them, the classification parts;
// the first failing step's status.
int Calculate_Section(bool parts_entered) {
  int status = Run_DWQB_Calculation();
  if (status > 0) return status;
  status = Make_DWQB_Stress_Points();
  if (status > 0) return status;
  if (!parts_entered) status = Fill_DWQB_Classification_Parts();
  return status;
}

}  // namespace

int Build_DWQB_From_Values(const double* placement, const Section_Input_Rec* input, const Section_Name_Rec* name_field,
                           const float* dim_values, int force_mode, std::FILE* imported, std::FILE* list) {
  static const Section_Input_Rec no_input{};
  static const Section_Dimensions_Rec no_dims{};
  if (!input) input = &no_input;
  // Only the values that the section type reads are taken (at most 8).
  Section_Dimensions_Rec dims = no_dims;
  if (dim_values) std::memcpy(dims.v, dim_values, 8 * sizeof(float));
  Section_Name_Rec blank;
  std::memset(blank.text, ' ', sizeof blank.text);
  if (!name_field) name_field = &blank;

  char name[37];
  Section_Build_Key_Rec key = Make_Build_Key(placement, *input, *name_field, name);
  Fill_Key_Values(&key, name, dims, &force_mode, list);
  int cached = 0;
  if (Answered_From_Cache(key, force_mode, &cached)) return cached;

  Reset_DWQB_Section();
  Clear_Section_Stress_Points();
  if (key.type < 0) {
    Build_Values_Only(key, force_mode);
    Free_Section_Build_Key(&key);
    Section_Force_Mode = force_mode;
    return 0;
  }
  bool parts_entered = false;
  double cy = 0.0, cz = 0.0;
  if (key.type == Imported_Type) {
    // An imported section stays where it was drawn.
    if (Build_Imported(key, imported, list) != 0) {
      Free_Section_Build_Key(&key);
      return SECTION_BUILD_IMPORT_FAILED;
    }
    std::snprintf(DWQB_Model.name, sizeof DWQB_Model.name, "%.27s", name);
  } else {
    parts_entered = Enter_Shape(key, name);
    std::snprintf(DWQB_Model.name, sizeof DWQB_Model.name, "%.27s", name);
    Centre_Section(key, &cy, &cz);
  }
  Place_Section(key);
  Take_Table_Values(key, cy, cz);
  Take_Closed_Form_Values(key);
  Place_Given_Values(key);
  const int status = Calculate_Section(parts_entered);
  Free_Section_Build_Key(&key);
  if (status <= 0) Section_Force_Mode = force_mode;
  return status;
}

int Build_DWQB_Section(const Section_Input_Rec* input, const Section_Name_Rec* name, const Section_Dimensions_Rec* dims,
                       int force_mode, std::FILE* imported, std::FILE* list) {
  return Build_DWQB_From_Input(nullptr, input, name, dims, force_mode, imported, list);
}
