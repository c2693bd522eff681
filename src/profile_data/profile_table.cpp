#include "profile_data/profile_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "environment/text_services.h"
#include "platform/element_messages.h"
#include "platform/binary_io.h"
#include "platform/kwq_environment.h"
#include "platform/native_path.h"
#include "platform/window_drawing.h"
#include "profile_data/profile_database.h"

const Round_Tube_Size_Rec Round_Tube_Size_Table[Round_Tube_Diameter_Count] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
    {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
    {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
    {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
    {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
    {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
    {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
    {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32},
};

const char* const Round_Tube_Thickness_Texts[Round_Tube_Thickness_Count] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0",
};

double Round_Tube_Diameter(int diameter_index) {
  if (diameter_index < 0 || diameter_index >= Round_Tube_Diameter_Count) return 0.0;
  return std::atof(Round_Tube_Size_Table[diameter_index].diameter);
}

int Fill_Round_Tube_Diameter_List(PS_Stringlist* list) {
  if (!list) return 0;
  for (const Round_Tube_Size_Rec& size : Round_Tube_Size_Table) Fill_Stringlist_of_PS(list, BLACK_CI, size.diameter);
  return Round_Tube_Diameter_Count;
}

int Fill_Round_Tube_Thickness_List(PS_Stringlist* list, int diameter_index) {
  if (!list || diameter_index < 0 || diameter_index >= Round_Tube_Diameter_Count) return 0;
  const Round_Tube_Size_Rec& size = Round_Tube_Size_Table[diameter_index];
  int n = 0;
  for (int i = size.first_thickness; i <= size.last_thickness && i < Round_Tube_Thickness_Count; ++i, ++n)
    Fill_Stringlist_of_PS(list, BLACK_CI, Round_Tube_Thickness_Texts[i]);
  return n;
}

double Round_Tube_Thickness(int thickness_index) {
  if (thickness_index < 0 || thickness_index >= Round_Tube_Thickness_Count) return 0.0;
  return std::atof(Round_Tube_Thickness_Texts[thickness_index]);
}

namespace {

// A stored name: the bytes before the first blank, at most 15.
struct Stored_Name {
  char text[16] = {};
};

bool Read_Row_Name(std::FILE* file, int record, Stored_Name& out) {
  out.text[0] = '\0';
  unsigned char bytes[16];
  if (std::fseek(file, static_cast<long>(record - 1) * Profile_Table_Row_Size, SEEK_SET) != 0) return false;
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
  int i = 0;
  for (; i < 15 && bytes[i] != ' ' && bytes[i] != '\0'; ++i) out.text[i] = static_cast<char>(bytes[i]);
  out.text[i] = '\0';
  return true;
}

bool Equal_Nocase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int ca = std::toupper(static_cast<unsigned char>(*a));
    const int cb = std::toupper(static_cast<unsigned char>(*b));
    if (ca != cb) return false;
    if (ca == 0) return true;
  }
}

// The table's order: the key's characters upper-cased against the stored bytes, unsigned.
bool Key_Greater(const char* key, const char* stored) {
  for (std::size_t i = 0;; ++i) {
    const int k = std::toupper(static_cast<unsigned char>(key[i]));
    const int s = static_cast<unsigned char>(stored[i]);
    if (k == 0) return false;
    if (s == 0) return true;
    if (k != s) return s < k;
  }
}

void Set_Not_Found(float* values, char* info) {
  if (values) std::fill(values, values + Profile_Table_Value_Count, 0.0f);
  if (info) std::snprintf(info, 5, "ERR");
}

std::string Trim_White(const char* name, std::size_t max) {
  if (name == nullptr) return std::string();
  const char* b = name;
  while (*b != '\0' && std::isspace(static_cast<unsigned char>(*b))) ++b;
  std::string s = b;
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (s.size() > max) s.resize(max);
  return s;
}

bool Table_Path(std::string& path) {
  const char* folder = KWQGetEnv("DATA");
  if (folder == nullptr || folder[0] == '\0') return false;
  std::string built = folder;
  built += "\\PROFIL";
  path = Native_Path(built.c_str());
  return true;
}

std::string Field_Text(const char* field, int field_length) {
  std::string s;
  if (field == nullptr) return s;
  const int n = std::min(field_length, 35);
  for (int i = 0; i < n && field[i] != '\0'; ++i) s += field[i];
  return s;
}

// One-entry cache of the reader.
struct Profile_Read_Cache_Rec {
  char key[37] = {};
  float values[Profile_Table_Value_Count] = {};
  char info[5] = {};
  int result = 0;
};
Profile_Read_Cache_Rec Profile_Read_Cache;

struct Registered_Profile_Rec {
  int handle = 0;
  int shape = 0;
  char name[36] = {};
  float values[Profile_Table_Value_Count] = {};
};
std::vector<Registered_Profile_Rec> Profile_Registry;

}  // namespace

int Search_Profile_Table(const char* key_in, std::FILE* file, int n, float* values, char* info) {
  Set_Not_Found(values, info);
  if (key_in == nullptr || file == nullptr) return 0;
  char key[64];
  std::snprintf(key, sizeof key, "%s", key_in);
  if (char* blank = std::strchr(key, ' ')) *blank = '\0';
  // An empty key names no profile (the table's reserved rows carry empty names).
  if (key[0] == '\0') return 0;
  // Never search past the end of the file: a table shorter than the rows asked for is
  // searched over the rows it has.
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long rows = std::ftell(file) / Profile_Table_Row_Size;
  if (rows < n) n = static_cast<int>(rows);
  if (n < 1) return 0;

  int lo = 1, hi = n, probes = 11, found = 0;
  Stored_Name name_lo, name_mid, name_hi, name_q;
  while (found == 0) {
    const int mid = (lo + hi) / 2;
    if (!Read_Row_Name(file, lo, name_lo) || !Read_Row_Name(file, mid, name_mid) || !Read_Row_Name(file, hi, name_hi))
      return 0;
    if (Equal_Nocase(key, name_lo.text)) found = lo;
    else if (Equal_Nocase(key, name_mid.text)) found = mid;
    else if (Equal_Nocase(key, name_hi.text)) found = hi;
    if (found != 0) break;
    if (--probes == 0) return 0;
    if (Key_Greater(key, name_mid.text)) {
      const int q = (hi + mid) / 2;
      if (!Read_Row_Name(file, q, name_q)) return 0;
      if (Key_Greater(key, name_q.text)) {
        lo = q;
      } else {
        lo = mid;
        hi = q;
      }
    } else {
      const int q = (lo + mid) / 2;
      if (!Read_Row_Name(file, q, name_q)) return 0;
      if (Key_Greater(key, name_q.text))
        lo = q;
      else
        hi = q;
    }
  }

  unsigned char row[Profile_Table_Row_Size];
  if (std::fseek(file, static_cast<long>(found - 1) * Profile_Table_Row_Size, SEEK_SET) != 0 ||
      std::fread(row, 1, sizeof row, file) != sizeof row)
    return 0;
  if (values)
    for (int i = 0; i < Profile_Table_Value_Count; ++i) values[i] = Read_Float_Le(row + 16 + 4 * i);
  if (info) {
    std::memcpy(info, row + 156, 4);
    info[4] = '\0';
  }
  return found;
}

int Search_Profile_Table_Failed(const char* key, std::FILE* file, int n, float* values, char* info) {
  return Search_Profile_Table(key, file, n, values, info) <= 0 ? 1 : 0;
}

namespace {

// A damaged row (a value not finite) is no profile: its dimensions would reach every
// resistance and drawing of the member.
template <typename Value>
bool All_Finite(const Value* values, int n) {
  return std::all_of(values, values + n, [](Value v) { return std::isfinite(v); });
}

}  // namespace

int Scan_Profile_Table(const char* name, Library_Table_Row_Rec* out) {
  if (name == nullptr || out == nullptr) return 0;
  std::string key = Trim_Blanks_Static(name);
  if (key.size() > 15) key.resize(15);
  const std::size_t len = key.size();
  if (len == 0) return 0;
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  key = Pad_With_Blanks_Static(key.c_str(), 15);

  std::string path;
  if (!Table_Path(path)) return 0;
  File_Ptr file(std::fopen(path.c_str(), "rb"));
  if (!file) return 0;
  unsigned char row[Profile_Table_Row_Size];
  while (std::fread(row, 1, sizeof row, file.get()) == sizeof row) {
    // Reserved rows of the table (type code "ERR") hold no profile.
    if (std::memcmp(row + 156, "ERR", 3) == 0) continue;
    char stored[15];
    for (int i = 0; i < 15; ++i) stored[i] = static_cast<char>(std::toupper(row[i]));
    // The whole name must agree: a key that is only the beginning of a stored name (IPE20 of
    // IPE200) is another profile.
    if (std::memcmp(stored, key.data(), len) != 0) continue;
    bool rest_blank = true;
    for (std::size_t i = len; i < 15; ++i)
      if (stored[i] != ' ' && stored[i] != '\0') rest_blank = false;
    if (!rest_blank) continue;
    out->type_letter = static_cast<char>(row[159]);
    std::snprintf(out->name, sizeof out->name, "%s", key.c_str());
    for (int i = 0; i < Library_Row_Value_Count; ++i) out->values[i] = Read_Float_Le(row + 16 + 4 * i);
    return All_Finite(out->values, Library_Row_Value_Count) ? 1 : 0;
  }
  return 0;
}

int Read_Profile_Table_Row(const char* name, float* values, char* info) {
  const std::string key = Trim_White(name, 36);
  if (!key.empty() && key == Profile_Read_Cache.key) {
    if (values) std::copy(Profile_Read_Cache.values, Profile_Read_Cache.values + Profile_Table_Value_Count, values);
    if (info) std::memcpy(info, Profile_Read_Cache.info, 5);
    return Profile_Read_Cache.result;
  }

  float row[Profile_Table_Value_Count] = {};
  char row_info[5] = {};
  int result = 0;
  if (Is_New_Profile_Manager_Available() == 1) {
    const Profile_Data_Record_Rec* r = key.empty() ? nullptr : Find_Profile_Data_Record(key.c_str());
    if (r == nullptr) {
      Profile_Read_Cache.key[0] = '\0';
      Set_Not_Found(values, info);
      return 0;
    }
    const float* e = r->values;
    for (int i = 0; i <= 8; ++i) row[i] = e[i];
    for (int i = 9; i <= 26; ++i) row[i] = e[i + 1];
    row[27] = e[29];
    row[28] = 0.0f;
    for (int i = 29; i <= 33; ++i) row[i] = e[i + 1];
    row[34] = 0.0f;
    for (int i = 24; i <= 33; ++i)
      if (i != 28 && row[i] < 0.0f) row[i] = 0.0f;
    std::snprintf(row_info, sizeof row_info, "0   ");
    result = Profile_Database_Row;
  } else {
    std::string path;
    if (!Table_Path(path)) {
      Profile_Read_Cache.key[0] = '\0';
      return 0;
    }
    File_Ptr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
      Profile_Read_Cache.key[0] = '\0';
      return 0;
    }
    result = Search_Profile_Table(key.c_str(), file.get(), Profile_Table_Row_Count, row, row_info);
    // Reserved rows that keep the table's fixed row numbers are no profiles.
    if (result >= 1 && std::strncmp(row_info, "ERR", 3) == 0) result = 0;
    if (result < 1) {
      Profile_Read_Cache.key[0] = '\0';
      Set_Not_Found(values, info);
      return 0;
    }
  }

  if (!All_Finite(row, Profile_Table_Value_Count)) {
    Profile_Read_Cache.key[0] = '\0';
    Set_Not_Found(values, info);
    return 0;
  }
  std::snprintf(Profile_Read_Cache.key, sizeof Profile_Read_Cache.key, "%s", key.c_str());
  std::copy(row, row + Profile_Table_Value_Count, Profile_Read_Cache.values);
  std::memcpy(Profile_Read_Cache.info, row_info, 5);
  Profile_Read_Cache.result = result;
  if (values) std::copy(row, row + Profile_Table_Value_Count, values);
  if (info) std::memcpy(info, row_info, 5);
  return result;
}

int Get_Profile_Shape_Type(const char* name) {
  if (name == nullptr) return 0;
  const std::string key = Trim_White(name, 35);
  if (!key.empty() && Is_New_Profile_Manager_Available() == 1) {
    if (const Profile_Data_Record_Rec* r = Find_Profile_Data_Record(key.c_str())) {
      switch (r->family) {
        case 'D': return 1;
        case 'T': return 2;
        case 'U': return 3;
        case 'R': return 4;
        case 'L': return 5;
        case 'Z': return 6;
        case 'K': return 7;
        case 'F': return 11;
        case 'O': return 12;
        default: break;
      }
    }
  }
  const unsigned char first = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
  const unsigned char second =
      first == 0 ? 0 : static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[1])));
  switch (first) {
    case '1': case 'T': case 0xAB: return 2;
    case 'C': case 'U': return 3;
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'F': return 11;
    case 'L': return 5;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'Z': return 6;
    default: return 0;
  }
}

int Register_Library_Profile(const char* name) {
  const std::string key = Trim_White(name, 35);
  for (const Registered_Profile_Rec& e : Profile_Registry)
    if (key == e.name) return e.handle;
  Registered_Profile_Rec entry;
  if (Read_Profile_Table_Row(key.c_str(), entry.values, nullptr) <= 0) return 0;
  try {
    if (Profile_Registry.size() == Profile_Registry.capacity()) Profile_Registry.reserve(Profile_Registry.size() + 10);
    std::snprintf(entry.name, sizeof entry.name, "%s", key.c_str());
    entry.shape = Get_Profile_Shape_Type(key.c_str());
    entry.handle = Registered_Profile_Handle_Bit + static_cast<int>(Profile_Registry.size()) + 1;
    Profile_Registry.push_back(entry);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return entry.handle;
}

static int Copy_Registered_Values(const Registered_Profile_Rec& e, float* values, int n, int* shape) {
  if (values)
    for (int i = 0; i < n; ++i) values[i] = i < Profile_Table_Value_Count ? e.values[i] : 0.0f;
  if (shape) *shape = e.shape;
  return e.handle;
}

int Find_Registered_Profile(const char* name, float* values, int n, int* shape) {
  const int handle = Register_Library_Profile(name);
  if (handle == 0) return 0;
  return Copy_Registered_Values(Profile_Registry[static_cast<std::size_t>(handle - Registered_Profile_Handle_Bit - 1)],
                                values, n, shape);
}

int Get_Registered_Profile(int handle, char* name, int name_size, float* values, int n, int* shape) {
  const int position = handle - Registered_Profile_Handle_Bit;
  if ((handle & Registered_Profile_Handle_Bit) == 0 || position < 1 ||
      position > static_cast<int>(Profile_Registry.size()))
    return 0;
  const Registered_Profile_Rec& e = Profile_Registry[static_cast<std::size_t>(position - 1)];
  if (name && name_size > 0) std::snprintf(name, static_cast<std::size_t>(name_size), "%s", e.name);
  return Copy_Registered_Values(e, values, n, shape);
}

void Read_Profile_Table_Row_Fixed(const char* field, int field_length, float* values, char* info, int* result) {
  int r = -1;
  if (Is_New_Profile_Manager_Available() == 1) r = Read_Profile_Table_Row(Field_Text(field, field_length).c_str(), values, info);
  if (result) *result = r;
}

void Register_Library_Profile_Fixed(const char* field, int field_length, int* handle) {
  const int h = Register_Library_Profile(Field_Text(field, field_length).c_str());
  if (handle) *handle = h;
}

void Find_Registered_Profile_Fixed(const char* field, int field_length, float* values, int n, int* shape, int* handle) {
  const int h = Find_Registered_Profile(Field_Text(field, field_length).c_str(), values, n, shape);
  if (handle) *handle = h;
}

void Get_Registered_Profile_Fixed(int handle, char* field, int field_length, float* values, int n, int* shape, int* result) {
  char name[36] = {};
  const int h = Get_Registered_Profile(handle, name, sizeof name, values, n, shape);
  if (field && field_length > 0) {
    const int len = static_cast<int>(std::strlen(name));
    for (int i = 0; i < field_length; ++i) field[i] = i < len ? name[i] : ' ';
  }
  if (result) *result = h;
}

int Parse_Round_Tube_Profile_Name(const char* name, int* diameter_index, int* thickness_position, int* thickness_index) {
  if (diameter_index) *diameter_index = -1;
  if (thickness_position) *thickness_position = -1;
  if (thickness_index) *thickness_index = -1;
  if (name == nullptr || name[0] != 'R') return 0;
  char text[64];
  std::snprintf(text, sizeof text, "%s", name);
  text[0] = ' ';
  for (char* p = text; *p; ++p)
    if (*p == 'X') *p = ' ';
  float d = 0, t = 0;
  if (std::sscanf(text, "%f%f", &d, &t) != 2) return 0;
  for (int i = 0; i < Round_Tube_Diameter_Count; ++i) {
    if (std::fabs(Round_Tube_Diameter(i) - d) > 0.01) continue;
    if (diameter_index) *diameter_index = i;
    for (int j = Round_Tube_Size_Table[i].first_thickness; j <= Round_Tube_Size_Table[i].last_thickness; ++j) {
      if (std::fabs(Round_Tube_Thickness(j) - t) > 0.01) continue;
      if (thickness_index) *thickness_index = j;
      if (thickness_position) *thickness_position = j - Round_Tube_Size_Table[i].first_thickness;
      return 1;
    }
    return 0;
  }
  return 0;
}

void Clamp_Round_Tube_Indices(int* diameter_index, int* thickness_index, int* position) {
  int d = diameter_index ? *diameter_index : 0;
  d = std::clamp(d, 0, Round_Tube_Diameter_Count - 1);
  int t = thickness_index ? *thickness_index : 0;
  t = std::clamp(t, Round_Tube_Size_Table[d].first_thickness, Round_Tube_Size_Table[d].last_thickness);
  if (diameter_index) *diameter_index = d;
  if (thickness_index) *thickness_index = t;
  if (position) *position = t - Round_Tube_Size_Table[d].first_thickness;
}

void Find_Round_Tube_Profile_Name(int diameter_index, int thickness_index, char* name) {
  if (name == nullptr) return;
  std::snprintf(name, 16, " ??? ");
  if (diameter_index < 0 || diameter_index >= Round_Tube_Diameter_Count) return;
  const Round_Tube_Size_Rec& size = Round_Tube_Size_Table[diameter_index];
  if (thickness_index < size.first_thickness || thickness_index > size.last_thickness) return;
  const double d = Round_Tube_Diameter(diameter_index), t = Round_Tube_Thickness(thickness_index);
  std::string path;
  if (!Table_Path(path)) return;
  File_Ptr file(std::fopen(path.c_str(), "rb"));
  if (!file) return;
  if (std::fseek(file.get(), static_cast<long>(First_Round_Tube_Row - 1) * Profile_Table_Row_Size, SEEK_SET) != 0) return;
  unsigned char row[Profile_Table_Row_Size];
  for (int i = 0; i < Round_Tube_Row_Count && std::fread(row, 1, sizeof row, file.get()) == sizeof row; ++i) {
    char stored[16] = {};
    int n = 0;
    for (; n < 15 && row[n] != ' ' && row[n] != '\0'; ++n) stored[n] = static_cast<char>(row[n]);
    if (stored[0] != 'R') return;
    char text[16];
    std::memcpy(text, stored, sizeof text);
    text[0] = ' ';
    for (char* p = text; *p; ++p)
      if (*p == 'X') *p = ' ';
    float row_d = 0, row_t = 0;
    if (std::sscanf(text, "%f%f", &row_d, &row_t) != 2) return;
    if (std::fabs(row_d - d) <= 0.01 && std::fabs(row_t - t) <= 0.01) {
      std::snprintf(name, 16, "%s", stored);
      return;
    }
  }
}
