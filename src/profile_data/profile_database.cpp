#include "profile_data/profile_database.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "foundation/program_globals.h"
#include "platform/binary_io.h"
#include "platform/kwq_environment.h"
#include "platform/native_path.h"
#include "profile_data/profile_table.h"

Library_Table_Row_Rec Profile_Table_Row_Buffer;
int Profile_Manager_Enabled = 0;
int Profile_Manager_Availability = -1;
int Section_Modeller_Availability = -1;

// Every database record loaded in this run, in load order; never emptied.
struct Profile_Data_Cache_Rec {
  Profile_Data_Record_Rec* head = nullptr;
  Profile_Data_Record_Rec* tail = nullptr;
};
static Profile_Data_Cache_Rec Profile_Data_Cache;

namespace {

// Case-insensitive comparison in the order of the database's sort (ASCII letters folded to
// lower case, bytes compared unsigned).
int Compare_Names_Nocase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int ca = std::tolower(static_cast<unsigned char>(*a));
    const int cb = std::tolower(static_cast<unsigned char>(*b));
    if (ca != cb || ca == 0) return ca - cb;
  }
}

bool Names_Equal_Nocase(const char* a, const char* b) {
  return a != nullptr && b != nullptr && Compare_Names_Nocase(a, b) == 0;
}

unsigned char Rotate_Right(unsigned char byte, int n) {
  n %= 8;
  if (n == 0) return byte;
  return static_cast<unsigned char>((byte >> n) | (byte << (8 - n)));
}

char* Copy_To_Heap(const char* text, std::size_t len) {
  char* s = static_cast<char*>(std::malloc(len + 1));
  if (s == nullptr) return nullptr;
  std::memcpy(s, text, len);
  s[len] = '\0';
  return s;
}

void Release_Names(Profile_Data_Record_Rec* record) {
  std::free(record->name);
  std::free(record->alt_name);
  record->name = nullptr;
  record->alt_name = nullptr;
}

// The path of a file in the folder named by an environment variable, in native form.
bool Folder_File_Path(const char* variable, const char* file, std::string& path) {
  const char* folder = KWQGetEnv(variable);
  if (folder == nullptr || folder[0] == '\0') return false;
  std::string built = folder;
  built += file;
  path = Native_Path(built.c_str());
  return true;
}

int Test_Program_Present(const char* file) {
  std::string path;
  if (!Folder_File_Path("EXEC", file, path)) return 0;
  return access(path.c_str(), X_OK) == 0 ? 1 : 0;
}

bool Read_Record_At(std::FILE* file, long index, Profile_Data_Record_Rec* record) {
  if (std::fseek(file, index * Profile_Data_Record_Size, SEEK_SET) != 0) return false;
  return Read_Profile_Data_Record(file, record) == 1;
}

}  // namespace

int Profile_Family_Letter(int family_code) {
  static constexpr char letters[] = "DUTLRKZEFO";
  return family_code >= 0 && family_code <= 9 ? letters[family_code] : 0;
}

// Library profiles are then built with their fillets: the thin-walled model's outline mode.
void Enable_New_Profile_Manager() {
  Profile_Manager_Enabled = 1;
  DWQB_Outline_Mode_Switch = 1;
}

int Is_New_Profile_Manager_Available() {
  if (Profile_Manager_Enabled == 0) return 0;
  if (Profile_Manager_Availability == 0 || Profile_Manager_Availability == 1) return Profile_Manager_Availability;
  Profile_Manager_Availability = Test_Program_Present("\\Welvex.exe");
  return Profile_Manager_Availability;
}

int Is_Section_Modeller_Available() {
  if (Section_Modeller_Availability == 0 || Section_Modeller_Availability == 1) return Section_Modeller_Availability;
  Section_Modeller_Availability = Test_Program_Present("\\JX-Vant\\Tarvisel.exe");
  return Section_Modeller_Availability;
}

int Read_Profile_Data_Record(std::FILE* file, Profile_Data_Record_Rec* record) {
  if (file == nullptr || record == nullptr) return 0;
  unsigned char bytes[Profile_Data_Record_Size];
  // The whole record is read at once: a record cut short by the end of the file is no record.
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return 0;

  const unsigned char header = bytes[0];
  record->family = header < 0xA0 ? Profile_Family_Letter(header >> 4) : 0;
  record->shape_code = bytes[3];
  record->bit7 = (bytes[4] >> 7) & 1;
  record->bit6 = (bytes[4] >> 6) & 1;
  record->bits3to5 = (bytes[4] >> 3) & 7;
  record->bits0to2 = bytes[4] & 7;

  Release_Names(record);
  const int len_main = bytes[1];
  const int len_alt = bytes[2];
  // Names that would run past the name area are not names of this format: the record keeps
  // no names and so never matches.
  if (len_main + len_alt <= Profile_Data_Name_Area_Size && len_main + len_alt > 0) {
    char names[Profile_Data_Name_Area_Size];
    const int rotation = header & 0x0F;
    for (int i = 0; i < len_main + len_alt; ++i)
      names[i] = static_cast<char>(Rotate_Right(bytes[Profile_Data_Header_Size + i], rotation));
    if (len_alt > 0) record->alt_name = Copy_To_Heap(names + len_main, static_cast<std::size_t>(len_alt));
    if (len_main > 0) record->name = Copy_To_Heap(names, static_cast<std::size_t>(len_main));
  }

  const unsigned char* v = bytes + Profile_Data_Header_Size + Profile_Data_Name_Area_Size;
  for (int i = 0; i < Profile_Data_Value_Count; ++i) record->values[i] = Read_Float_Le(v + 4 * i);
  record->values[12] *= 0.1f;
  record->values[13] *= 0.1f;
  if (record->family == 'Z') record->values[1] = 2.0f * record->values[1] - record->values[2];
  return 1;
}

void Free_Profile_Data_Record(Profile_Data_Record_Rec* record) {
  if (record == nullptr) return;
  Release_Names(record);
  delete record;
}

Profile_Data_Record_Rec* Load_Profile_Data_Record(const char* name) {
  if (name == nullptr) return nullptr;
  std::string path;
  if (!Folder_File_Path("DATA", "\\ProfilData.bin", path)) return nullptr;
  // The file is closed on every road out of the search.
  File_Ptr file(std::fopen(path.c_str(), "rb"));
  if (!file) return nullptr;
  std::unique_ptr<Profile_Data_Record_Rec, void (*)(Profile_Data_Record_Rec*)> record(
      new (std::nothrow) Profile_Data_Record_Rec, Free_Profile_Data_Record);
  if (!record) return nullptr;
  Profile_Data_Record_Rec* r = record.get();

  if (!Read_Record_At(file.get(), 0, r)) return nullptr;
  if (Names_Equal_Nocase(r->name, name)) return record.release();

  // Index of the last whole record; a trailing partial record is not looked at.
  if (std::fseek(file.get(), 0, SEEK_END) != 0) return nullptr;
  const long size = std::ftell(file.get());
  const long last = size / Profile_Data_Record_Size - 1;
  bool searching = last > 0 && Read_Record_At(file.get(), last, r);
  if (searching && Names_Equal_Nocase(r->name, name)) return record.release();

  long lo = 0, hi = last, mid = last / 2;
  if (mid == 0) searching = false;
  while (searching) {
    if (!Read_Record_At(file.get(), mid, r)) break;
    const int order = Compare_Names_Nocase(r->name ? r->name : "", name);
    if (order == 0 && r->name != nullptr) return record.release();
    long next;
    if (order < 0) {
      next = (mid + hi) / 2;
      lo = mid;
    } else {
      next = (lo + mid) / 2;
      hi = mid;
    }
    if (next == mid) break;
    mid = next;
  }

  // Alternate names: one pass over the whole file.
  if (std::fseek(file.get(), 0, SEEK_SET) != 0) return nullptr;
  while (Read_Profile_Data_Record(file.get(), r) == 1)
    if (Names_Equal_Nocase(r->alt_name, name)) return record.release();
  return nullptr;
}

Profile_Data_Record_Rec* Find_Profile_Data_Record(const char* name) {
  if (name == nullptr) return nullptr;
  for (Profile_Data_Record_Rec* r = Profile_Data_Cache.head; r != nullptr; r = r->next)
    if (Names_Equal_Nocase(r->name, name) || Names_Equal_Nocase(r->alt_name, name)) return r;
  Profile_Data_Record_Rec* r = Load_Profile_Data_Record(name);
  if (r == nullptr) return nullptr;
  r->next = nullptr;
  if (Profile_Data_Cache.tail != nullptr)
    Profile_Data_Cache.tail->next = r;
  else
    Profile_Data_Cache.head = r;
  Profile_Data_Cache.tail = r;
  return r;
}

int Convert_Profile_Data_To_Table_Row(const char* name, Library_Table_Row_Rec* row) {
  if (row == nullptr) return 0;
  const Profile_Data_Record_Rec* r = Find_Profile_Data_Record(name);
  if (r == nullptr) return 0;
  row->type_letter = static_cast<char>(r->family);
  for (int i = 0; i <= 8; ++i) row->values[i] = r->values[i];
  for (int i = 9; i <= 26; ++i) row->values[i] = r->values[i + 1];
  std::snprintf(row->name, sizeof row->name, "%.15s", r->alt_name ? r->alt_name : "neues Profil   ");
  return 1;
}

Library_Table_Row_Rec* Get_Profile_Table_Row(const char* name) {
  if (name == nullptr) return nullptr;
  if (Profile_Manager_Enabled != 0 && Is_New_Profile_Manager_Available() == 1)
    return Convert_Profile_Data_To_Table_Row(name, &Profile_Table_Row_Buffer) ? &Profile_Table_Row_Buffer : nullptr;

  return Scan_Profile_Table(name, &Profile_Table_Row_Buffer) ? &Profile_Table_Row_Buffer : nullptr;
}

int Calc_Library_Profile_Shear_Areas(const Profile_Data_Record_Rec* record, double* web_area,
                                     double* shear_area_y, double* shear_area_z) {
  double web = 0, avy = 0, avz = 0;
  int known = 0;
  if (record != nullptr) {
    const double h = record->values[0], b = record->values[1], t_w = record->values[2];
    const double t_f = record->values[3], A = record->values[4], r = record->values[26];
    known = 1;
    switch (record->shape_code) {
      case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
      case 12: case 13: case 14: case 35: case 36: case 37: case 38: case 39: case 40: case 45:
      case 46: case 47: case 53: case 58:
        web = t_w * (h - 2 * t_f);
        avy = 2 * b * t_f;
        avz = A - 2 * b * t_f + (t_w + 2 * r) * t_f;
        break;
      case 15: case 16: case 17: case 18: case 34: case 54: case 55: case 59:
        web = t_w * (h - 2 * t_f);
        avy = 2 * b * t_f;
        avz = A - 2 * b * t_f + (t_w + r) * t_f;
        break;
      case 19: case 20: case 21: case 22: case 23: case 48: case 49: case 50:
        web = t_w * (h - t_f);
        avy = b * t_f;
        avz = A - b * t_f + (t_w + 2 * r) * t_f / 2;
        break;
      case 26: case 27: case 28: case 29: case 31: case 42: case 43:
        avy = A * b / (b + h);
        avz = A * h / (b + h);
        break;
      case 32: case 33: case 51: case 52: case 60:
        avy = b * record->values[3];
        avz = h * record->values[3];
        break;
      case 24: case 25: case 41: case 44:
        avy = avz = 0.6366197723677421 * A;
        break;
      case 30: case 56: case 57:
        break;
      default:
        known = 0;
    }
  }
  if (web_area) *web_area = web;
  if (shear_area_y) *shear_area_y = avy;
  if (shear_area_z) *shear_area_z = avz;
  return known;
}
