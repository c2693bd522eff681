#include "section_model/section_descriptors.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/environment_io.h"
#include "platform/kwq_environment.h"
#include "platform/native_path.h"
#include "section_model/modeller_input.h"
#include "profile_data/profile_table.h"
#include "section_model/section_exchange.h"
#include "section_model/standard_shapes.h"

namespace {

void Copy_Name(char* field, const char* name) { std::snprintf(field, 36, "%.35s", name ? name : ""); }

// Family of a profile-table name (1 … 13), 0 for none.
int Family_Of(const char* n) {
  if (std::strncmp(n, "1/2I", 4) == 0) return 1;
  if (std::strncmp(n, "DIL", 3) == 0) return 3;
  if (std::strncmp(n, "MSH", 3) == 0 || std::strncmp(n, "QR", 2) == 0 || std::strncmp(n, "RR", 2) == 0) return 8;
  switch (n[0]) {
    case 'C': return 2;
    case 'H': return 4;
    case 'I': return 5;
    case 'L': return 6;
    case 'M': return 7;
    case 'S': return 9;
    case 'T': return 10;
    case 'U': return 11;
    case 'W': return 12;
    case 'Z': return 13;
    default: return 0;
  }
}

std::vector<std::string> Family_Names[Library_Family_Count + 1];
bool Family_Names_Read = false;

void Read_Family_Names() {
  if (Family_Names_Read) return;
  const char* folder = KWQGetEnv("DATA");
  if (!folder || !*folder) return;
  const std::string path = Native_Path((std::string(folder) + "\\PROFIL").c_str());
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  Family_Names_Read = true;
  unsigned char row[Profile_Table_Row_Size];
  for (int i = 0; i < Profile_Table_Row_Count && std::fread(row, 1, sizeof row, f) == sizeof row; ++i) {
    char name[17];
    std::memcpy(name, row, 16);
    name[16] = '\0';
    std::string s = name;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    if (s.empty()) continue;
    const int family = Family_Of(s.c_str());
    if (family > 0) Family_Names[family].push_back(s);
  }
  std::fclose(f);
}

double Lerp(double a, double b, double x) { return (1.0 - x) * a + x * b; }

bool Is_Library(const Section_Descriptor_Rec* d) { return !d->parametrised && d->section_type != DESCRIPTOR_IMPORTED; }

void Plates_From_Dimensions(int type, const double* q, double* p) {
  for (int i = 0; i < 10; ++i) p[i] = 0.0;
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6:
      p[0] = q[0]; p[1] = q[1]; p[2] = q[6]; p[3] = q[5]; p[4] = q[1]; p[5] = 0.4 * q[1];
      p[6] = p[7] = 0.2 * q[1]; p[8] = p[9] = q[5];
      break;
    case 7:
      p[0] = q[3]; p[1] = p[4] = q[2]; p[2] = q[1]; p[3] = p[8] = p[9] = q[0]; p[5] = 2 * q[4]; p[6] = p[7] = q[4];
      break;
    case 8:
      p[0] = q[0]; p[1] = p[4] = q[1]; p[2] = q[3]; p[3] = p[8] = q[4]; p[5] = q[2]; p[6] = q[6]; p[7] = q[7]; p[9] = q[5];
      break;
    case 9:
      p[0] = q[0]; p[1] = p[4] = q[1]; p[2] = q[2]; p[3] = p[8] = q[3]; p[5] = 2 * q[6]; p[6] = q[5]; p[7] = q[6]; p[9] = q[4];
      break;
    case 10:
      p[0] = p[1] = p[4] = q[0]; p[2] = p[3] = p[8] = p[9] = q[1]; p[5] = 0.4 * q[0]; p[6] = p[7] = 0.2 * q[0];
      break;
    case 11:
      p[0] = p[1] = p[4] = 10 * q[0]; p[2] = p[3] = p[8] = p[9] = q[0]; p[5] = 4 * q[0]; p[6] = p[7] = 2 * q[0];
      break;
    case 12:
      p[0] = q[0]; p[1] = p[4] = q[1]; p[2] = q[6]; p[3] = p[8] = q[5]; p[5] = q[2]; p[6] = p[7] = 0.2 * q[1]; p[9] = q[4];
      break;
  }
}

void Dimensions_From_Plates(int type, const double* p, double* q, bool start_block) {
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 5:
      q[0] = p[0]; q[1] = p[1]; q[5] = p[3]; q[6] = p[2];
      break;
    case 6:
      if (start_block) { q[0] = p[0]; q[1] = p[1]; q[5] = p[3]; q[6] = p[2]; }
      break;
    case 7: q[0] = p[3]; q[1] = p[2]; q[2] = p[1]; q[3] = p[0]; q[4] = p[6]; break;
    case 8:
      q[0] = p[0]; q[1] = p[4]; q[2] = p[5]; q[3] = p[2]; q[4] = p[8]; q[5] = p[9]; q[6] = p[6]; q[7] = p[7];
      break;
    case 9: q[0] = p[0]; q[1] = p[4]; q[2] = p[2]; q[3] = p[8]; q[4] = p[9]; q[5] = p[6]; q[6] = p[7]; break;
    case 10: q[0] = p[0]; q[1] = p[2]; break;
    case 11: q[0] = p[2]; break;
    case 12: q[0] = p[0]; q[1] = p[4]; q[2] = p[5]; q[4] = p[9]; q[5] = p[8]; q[6] = p[2]; break;
  }
}

constexpr double Fallback_Plates[10] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};

}  // namespace

int Count_Library_Family_Names(int family) {
  Read_Family_Names();
  return family >= 1 && family <= Library_Family_Count ? static_cast<int>(Family_Names[family].size()) : 0;
}

const char* Get_Library_Family_Name(int family, int index) {
  if (index < 0 || index >= Count_Library_Family_Names(family)) return nullptr;
  return Family_Names[family][static_cast<size_t>(index)].c_str();
}

int Init_Section_Descriptor(Section_Descriptor_Rec* d) {
  if (!d) return 0;
  *d = Section_Descriptor_Rec{};
  return 1;
}

int Copy_Section_Descriptor(Section_Descriptor_Rec* target, const Section_Descriptor_Rec* source) {
  if (!target || !source) return 0;
  if (target != source) *target = *source;
  Add_Imported_Section_Use(target->imported, 1);
  return 1;
}

Imported_Section_Rec* Release_Section_Descriptor_Import(Section_Descriptor_Rec* d) {
  if (!d || !d->imported) return nullptr;
  Imported_Section_Rec* r = Add_Imported_Section_Use(d->imported, -1);
  d->imported = nullptr;
  return r;
}

int Set_Section_Descriptor_Library(Section_Descriptor_Rec* d, int kind, int material, const char* name) {
  if (!d) return 0;
  Release_Section_Descriptor_Import(d);
  Init_Section_Descriptor(d);
  d->section_type = 0;
  d->kind = kind;
  d->material = material;
  if (name) {
    Copy_Name(d->name, name);
    Complete_Section_Descriptor(d);
  }
  return 1;
}

int Set_Section_Descriptor_Parametric(Section_Descriptor_Rec* d, int kind, int material, int section_type, int tapered,
                                      const Section_Plates_Rec* start, const Section_Plates_Rec* end) {
  if (!d) return 0;
  Release_Section_Descriptor_Import(d);
  Init_Section_Descriptor(d);
  d->kind = kind;
  d->material = material;
  d->section_type = section_type;
  d->parametrised = 1;
  d->tapered = tapered ? 1 : 0;
  if (start && end) {
    Set_Section_Descriptor_Plates(d, start, end);
    Complete_Section_Descriptor(d);
  }
  return 1;
}

int Set_Section_Descriptor_Imported(Section_Descriptor_Rec* d, int kind, int material, Imported_Section_Rec* imported) {
  if (!d) return 0;
  Release_Section_Descriptor_Import(d);
  Init_Section_Descriptor(d);
  d->section_type = DESCRIPTOR_IMPORTED;
  d->kind = kind;
  d->material = material;
  d->imported = Add_Imported_Section_Use(imported, 1);
  Complete_Section_Descriptor(d);
  return 1;
}

int Complete_Section_Descriptor(Section_Descriptor_Rec* d) {
  if (!d) return 0;
  if (!Is_Library(d)) return 1;
  float row[Profile_Table_Value_Count] = {};
  char info[8] = {};
  d->library_row = Read_Profile_Table_Row(d->name, row, info);
  Section_Plates_Rec s, e;
  Get_Section_Descriptor_Plates(d, &s, &e);
  d->start[0] = s.p[0];
  d->start[1] = s.p[1];
  d->start[5] = s.p[3];
  d->start[6] = s.p[2];
  std::memcpy(d->end, d->start, sizeof d->end);
  return 1;
}

void Get_Section_Descriptor_Plates(const Section_Descriptor_Rec* d, Section_Plates_Rec* start, Section_Plates_Rec* end) {
  Section_Plates_Rec s, e;
  for (int i = 0; i < 10; ++i) s.p[i] = Fallback_Plates[i];
  e = s;
  if (d && d->parametrised && d->section_type >= 0 && d->section_type <= 12) {
    Plates_From_Dimensions(d->section_type, d->start, s.p);
    if (d->tapered) Plates_From_Dimensions(d->section_type, d->end, e.p);
    else e = s;
  } else if (d && Is_Library(d)) {
    float r[Profile_Table_Value_Count] = {};
    char info[8] = {};
    if (Read_Profile_Table_Row(d->name, r, info) > 0) {
      double* p = s.p;
      p[0] = r[0]; p[1] = r[1]; p[2] = r[2]; p[3] = p[8] = p[9] = r[3];
      p[6] = p[7] = 2.0 * r[2];
      if (d->name[0] == 'Z') p[1] = (r[1] + r[2]) / 2.0;
      if (d->name[0] == 'F') {
        p[1] = r[2];
        p[2] = r[1];
        p[6] = p[7] = 2.0 * r[1];
        if (d->turned) {
          p[0] = r[1];
          p[2] = r[0];
          p[6] = p[7] = 2.0 * r[0];
        }
      }
      p[4] = p[5] = p[1];
    }
    e = s;
  }
  if (start) *start = s;
  if (end) *end = e;
}

void Set_Section_Descriptor_Plates(Section_Descriptor_Rec* d, const Section_Plates_Rec* start, const Section_Plates_Rec* end) {
  if (!d || !start) return;
  Dimensions_From_Plates(d->section_type, start->p, d->start, true);
  if (d->tapered && end) Dimensions_From_Plates(d->section_type, end->p, d->end, false);
  else std::memcpy(d->end, d->start, sizeof d->end);
}

int Restrict_Section_Descriptor_Taper(Section_Descriptor_Rec* d, double x_1, double x_2) {
  if (!d) return 0;
  if (!d->tapered) return 1;
  const bool moved_1 = std::fabs(x_1) > 1e-6, moved_2 = std::fabs(x_2 - 1.0) > 1e-6;
  for (int i = 0; i < 10; ++i) {
    const double s = d->start[i], e = d->end[i];
    if (moved_1) d->start[i] = Lerp(s, e, x_1);
    if (moved_2) d->end[i] = Lerp(s, e, x_2);
  }
  return 1;
}

int Copy_Section_Descriptor_At(Section_Descriptor_Rec* target, const Section_Descriptor_Rec* source, double x) {
  if (!target || !source) return 0;
  Section_Descriptor_Rec copy = *source;
  if (copy.tapered) {
    for (int i = 0; i < 10; ++i) copy.start[i] = copy.end[i] = Lerp(source->start[i], source->end[i], x);
  } else {
    std::memcpy(copy.end, copy.start, sizeof copy.end);
  }
  *target = copy;
  Add_Imported_Section_Use(target->imported, 1);
  return 1;
}

int Make_Section_Input_From_Descriptor(const Section_Descriptor_Rec* source, double x, Section_Input_Rec* input,
                                       Section_Dimensions_Rec* dims, Section_Name_Rec* name) {
  return dims ? Make_Section_Input_Values_From_Descriptor(source, x, input, dims->v, name) : 0;
}

int Make_Section_Input_Values_From_Descriptor(const Section_Descriptor_Rec* source, double x, Section_Input_Rec* input,
                                              float* dims, Section_Name_Rec* name) {
  if (!source || !input || !dims || !name) return 0;
  Section_Descriptor_Rec d = *source;
  if (d.tapered)
    for (int i = 0; i < 10; ++i) d.start[i] = d.end[i] = Lerp(source->start[i], source->end[i], x);
  *input = Section_Input_Rec{};
  input->descriptor_kind = d.kind;
  input->reserved = 0;
  input->library_row = 0;
  input->section_type = -1;
  std::memset(name->text, ' ', sizeof name->text);
  const double* q = d.start;
  if (d.section_type == DESCRIPTOR_IMPORTED) {
    const int index = Get_Imported_Section_Index(d.imported);
    if (index < 1) return 0;
    char text[41];
    std::snprintf(text, sizeof text, "    #Q%06d", index);
    std::memcpy(name->text, text, std::strlen(text));
    input->section_type = 99;
    return 1;
  }
  if (d.parametrised) {
    static const int builder_type[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    if (d.section_type < 0 || d.section_type > 12) return 0;
    input->section_type = builder_type[d.section_type];
    std::vector<double> v;
    switch (d.section_type) {
      case 0: case 1: case 2: case 3: case 4: case 5: v = {q[0], q[1], q[6], q[5]}; break;
      case 6: v = {q[0], dims[1], q[5]}; break;  // the second value is left as it is
      case 7: v = {q[2], q[0], q[4], 0.0, q[2], q[0], 2 * q[1], q[3]}; break;
      case 8: v = {q[2], q[5], q[6], q[7], q[1], q[4], 2 * q[3], q[0]}; break;
      case 9: v = {q[1], q[4], q[5], q[6], q[1], q[3], 2 * q[2], q[0]}; break;
      case 10: v = {q[0], q[1]}; break;
      case 11: v = {q[0], 0.0}; break;
      case 12: v = {q[0], q[5], q[4], q[6], q[1], q[2]}; break;
    }
    for (size_t i = 0; i < v.size(); ++i) dims[i] = static_cast<float>(v[i]);
    return 1;
  }
  name->text[0] = d.turned ? '-' : ' ';
  char field[36];
  std::snprintf(field, sizeof field, "%-35.35s", d.name);
  std::memcpy(name->text + 4, field, 35);
  input->library_row = d.library_row;
  input->section_type = 0;
  return 1;
}

int Build_Section_From_Input(const double* placement, const Section_Input_Rec* input, const Section_Dimensions_Rec* dims,
                             const Section_Name_Rec* name, int force_mode) {
  return Build_Section_From_Values(placement, input, dims ? dims->v : nullptr, name, force_mode);
}

int Build_Section_From_Values(const double* placement, const Section_Input_Rec* input, const float* dims,
                              const Section_Name_Rec* name, int force_mode) {
  if (!input) return 0;
  std::FILE* imported = nullptr;
  if (input->section_type == 99) {
    imported = Open_Section_Export_File("r");
    if (!imported) return 0;
  }
  const int result = Build_DWQB_From_Values(placement, input, name, dims, force_mode, imported, nullptr);
  if (imported) std::fclose(imported);
  return result > 0 ? 0 : 1;
}

int Build_Section_From_Descriptor(const Section_Descriptor_Rec* d, double x, const double* placement, int force_mode) {
  Section_Input_Rec input;
  Section_Dimensions_Rec dims{};
  Section_Name_Rec name;
  if (!Make_Section_Input_From_Descriptor(d, x, &input, &dims, &name)) return 0;
  return Build_Section_From_Input(placement, &input, &dims, &name, force_mode);
}

int Get_Profile_Shape_Group(const char* name) {
  static const int group[14] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const int shape = Get_Profile_Shape_Type(name);
  return shape >= 1 && shape <= 13 ? group[shape] : -1;
}

int Get_Flat_Bar_Dimensions(const Section_Descriptor_Rec* d, double x, double* first, double* second) {
  double a = 0.0, b = 0.0;
  int result = 0;
  if (d && Is_Library(d) && Get_Profile_Shape_Group(d->name) == DESCRIPTOR_FLAT_BAR) {
    float r[Profile_Table_Value_Count] = {};
    char info[8] = {};
    if (Read_Profile_Table_Row(d->name, r, info) == d->library_row && d->library_row > 0) {
      a = d->turned ? r[1] : r[0];
      b = d->turned ? r[0] : r[1];
      result = 1;
    }
  } else if (d && d->parametrised && d->section_type == DESCRIPTOR_FLAT_BAR) {
    a = d->tapered ? Lerp(d->start[0], d->end[0], x) : d->start[0];
    b = d->tapered ? Lerp(d->start[1], d->end[1], x) : d->start[1];
    result = 1;
  }
  if (first) *first = a;
  if (second) *second = b;
  return result;
}

int Set_Section_Descriptor_Type(int new_type, Section_Descriptor_Rec* d) {
  if (!d) return 0;
  Section_Plates_Rec s, e;
  Get_Section_Descriptor_Plates(d, &s, &e);
  if (new_type == DESCRIPTOR_IMPORTED) {
    d->section_type = DESCRIPTOR_IMPORTED;
    return 1;
  }
  if (Is_Library(d)) {
    const bool database = d->library_row == Profile_Database_Row;
    int family = d->family;
    bool listed = true;
    switch (new_type) {
      case 0: if (!(family == 3 || family == 4 || family == 5 || family == 7 || family == 9 || family == 12)) family = 5; break;
      case 1: family = 8; break;
      case 2: if (family != 2 && family != 11) family = 2; break;
      case 3: if (family != 1) family = 10; break;
      case 4: family = 6; break;
      case 5: family = 13; break;
      case 6:
        listed = false;
        if (database) {
          family = Descriptor_Family_Database_Tube;
        } else {
          int position = 0;
          Clamp_Round_Tube_Indices(&d->profile_index, &d->thickness_index, &position);
          char tube[17] = {};
          Find_Round_Tube_Profile_Name(d->profile_index, d->thickness_index, tube);
          tube[16] = '\0';
          std::string t = tube;
          while (!t.empty() && t.back() == ' ') t.pop_back();
          size_t a = 0;
          while (a < t.size() && t[a] == ' ') ++a;
          Copy_Name(d->name, t.c_str() + a);
        }
        break;
      case 10:
        listed = false;
        if (database) family = Descriptor_Family_Database_Flat;
        else d->parametrised = 1;
        break;
      default:
        listed = false;
        d->parametrised = 1;
        break;
    }
    d->family = family;
    d->section_type = new_type;
    d->tapered = 0;
    if (listed) {
      const int n = Count_Library_Family_Names(family);
      if (d->profile_index >= n) d->profile_index = n - 1;
      if (d->profile_index < 0) d->profile_index = 0;
      if (const char* entry = Get_Library_Family_Name(family, d->profile_index)) Copy_Name(d->name, entry);
    }
    if (!d->parametrised) {
      Complete_Section_Descriptor(d);
      return 1;
    }
  }
  d->section_type = new_type;
  Set_Section_Descriptor_Plates(d, &s, &e);
  return 1;
}

int Write_Section_Descriptor(std::FILE* file, const Section_Descriptor_Rec* d) {
  if (!file || !d) return 0;
  bool ok = std::fprintf(file, "%d %d %d\n", d->section_type, d->kind, d->material) >= 0;
  const int ints[10] = {d->parametrised, d->family, d->profile_index, d->tapered, d->thickness_index,
                        d->library_row, d->spare_1, d->turned, d->spare_2, d->code};
  for (int v : ints) ok = ok && std::fprintf(file, " %d", v) >= 0;
  ok = ok && std::fprintf(file, "\n") >= 0;
  for (const double* block : {d->values, d->start, d->end}) {
    for (int i = 0; i < 10; ++i) ok = ok && std::fprintf(file, " %lf", block[i]) >= 0;
    ok = ok && std::fprintf(file, "\n") >= 0;
  }
  ok = ok && Write_Quoted_String(file, d->name) == 0 && std::fprintf(file, "\n") >= 0;
  ok = ok && std::fprintf(file, "%d\n", Get_Imported_Section_Index(d->imported)) >= 0;
  return ok ? 1 : 0;
}

int Read_Section_Descriptor(std::FILE* file, Section_Descriptor_Rec* d) {
  if (!file || !d) return 0;
  Section_Descriptor_Rec r;
  if (std::fscanf(file, " %d%d%d", &r.section_type, &r.kind, &r.material) != 3) return 0;
  int* ints[10] = {&r.parametrised, &r.family, &r.profile_index, &r.tapered, &r.thickness_index,
                   &r.library_row, &r.spare_1, &r.turned, &r.spare_2, &r.code};
  for (int* v : ints)
    if (std::fscanf(file, " %d", v) != 1) return 0;
  for (double* block : {r.values, r.start, r.end})
    for (int i = 0; i < 10; ++i)
      if (std::fscanf(file, " %lf", &block[i]) != 1 || !std::isfinite(block[i])) return 0;
  char name[128];
  if (Read_Quoted_String(file, name, sizeof name) <= 0) return 0;
  Copy_Name(r.name, name);
  int index = 0;
  if (std::fscanf(file, " %d", &index) != 1) return 0;
  r.imported = Get_Imported_Section_By_Index(index);
  if (!r.imported && r.section_type == DESCRIPTOR_IMPORTED && index != 0) return 0;
  Add_Imported_Section_Use(r.imported, 1);
  *d = r;
  return 1;
}

int Refresh_Imported_Sections() {
  Read_Conversion_File(-1);
  Write_Section_Export_File();
  return 1;
}

int Save_Imported_Sections() {
  Purge_Idle_Imported_Sections();
  Write_Conversion_File(-1);
  Write_Section_Export_File();
  return 1;
}

int Edit_Imported_Section_Of_Descriptor(Section_Descriptor_Rec* d) {
  if (!d || d->section_type != DESCRIPTOR_IMPORTED) return 0;
  Imported_Section_Rec* copy = nullptr;
  if (d->imported) {
    copy = Copy_Imported_Section(d->imported);
    if (!copy) return 1;
  }
  Imported_Section_Rec* result = Run_Section_Modeller(1, copy);
  result = Merge_Imported_Section_Duplicate(result);
  if (result && result != d->imported) {
    Add_Imported_Section_Use(result, 1);
    Add_Imported_Section_Use(d->imported, -1);
    d->imported = result;
  }
  Purge_Idle_Imported_Sections();
  Write_Section_Export_File();
  return 1;
}
