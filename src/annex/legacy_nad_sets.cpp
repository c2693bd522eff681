#include "annex/legacy_nad_sets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "annex/nad_ec0_params.h"
#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "annex/user_folder_lock.h"
#include "environment/text_services.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "platform/native_path.h"

Legacy_NAD_Sets_Rec Legacy_NAD_Sets = {};

namespace {

constexpr const char* Definition_File = "NADs-EC2.DEF";
constexpr const char* Standard_Name = "EC-Standardparameter";
constexpr const char* Local_Name = "lokale Definitionen";
constexpr double Factor_Tolerance = 0.0001;

// The report of a failed migration is given once per process, not at every list build.
bool Safeguard_Reported = false;
// A migration that failed in this process (a full disk) is not tried again at every list
// build; the next run tries it again.
int Safeguard_Failed = 0;
// Why the lock of the user folder could not be had for the migration, "" while it could.
std::string Lock_Failure;

std::string Dram_Path(const char* dram, const char* tail) {
  return Native_Path((std::string(dram) + "\\" + tail).c_str());
}

void Set_Name(char* name, std::size_t size, const char* text, std::size_t max_length) {
  std::size_t length = std::strlen(text);
  if (length > max_length) length = max_length;
  if (length >= size) length = size - 1;
  std::memcpy(name, text, length);
  name[length] = '\0';
}

// Reads " %d" and the quoted name behind "#NAD"; they may stand on the same line or the next.
void Read_Kind_And_Name(FILE* file, int* kind, char* name, std::size_t size, std::size_t max_length) {
  int read = 0;
  if (NAD_Read_Number(file, &read)) *kind = read;
  char quoted[100];
  if (NAD_Read_Quoted_String(file, quoted, sizeof quoted) > 0) Set_Name(name, size, quoted, max_length);
}

// The definition file's "#NAD" lines, one after the other: true with the file behind the
// line's "#NAD" (the kind and name follow), false at the end of the file.
bool Next_Block(FILE* file, std::size_t line_size) {
  std::string line;
  while (true) {
    const long start = std::ftell(file);
    line.clear();
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n')
      if (line.size() < line_size) line.push_back(static_cast<char>(c));
    if (line.rfind("#NAD", 0) == 0) {
      std::fseek(file, start + 4, SEEK_SET);
      return true;
    }
    if (c == EOF) return false;
  }
}

int Report(int error) {
  if (error != 1) Safeguard_Failed = error;
  if (!Safeguard_Reported) {
    Safeguard_Reported = true;
    std::fprintf(stdout, "Safeguard_Proper_Version: ERROR %d\n", error);
    std::fflush(stdout);
  }
  return error;
}

void Append(Legacy_NAD_Set_Rec* set) {
  set->prev = Legacy_NAD_Sets.tail;
  set->next = nullptr;
  if (Legacy_NAD_Sets.tail)
    Legacy_NAD_Sets.tail->next = set;
  else
    Legacy_NAD_Sets.head = set;
  Legacy_NAD_Sets.tail = set;
  ++Legacy_NAD_Sets.count;
  Legacy_NAD_Sets.current = set;
}

void Remove(Legacy_NAD_Set_Rec* set) {
  (set->prev ? set->prev->next : Legacy_NAD_Sets.head) = set->next;
  (set->next ? set->next->prev : Legacy_NAD_Sets.tail) = set->prev;
  --Legacy_NAD_Sets.count;
  if (Legacy_NAD_Sets.current == set) Legacy_NAD_Sets.current = Legacy_NAD_Sets.head;
  delete set;
}

bool Load_Factors_Equal(const Legacy_Load_Factors_Rec& a, const Legacy_Load_Factors_Rec& b) {
  for (int i = 0; i < 28; ++i)
    for (int k = 0; k < 2; ++k)
      if (!(std::fabs(a.pairs[i][k] - b.pairs[i][k]) <= Factor_Tolerance)) return false;
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 3; ++k)
      if (!(std::fabs(a.psi[i][k] - b.psi[i][k]) <= Factor_Tolerance)) return false;
  return true;
}

// How many values of the EC3 parts, in the order of their field lists, a block of the
// version carries: an older block holds fewer, and only what both hold can be compared.
std::size_t EC3_1_Values(int version) {
  constexpr std::size_t counts[] = {3, 6, 7, 8, 14, 24};
  if (version < 0) return counts[0];
  return counts[version < 5 ? version : 5];
}
std::size_t EC3_8_Values(int version) {
  if (version <= 1) return 6;
  return version == 2 ? 8 : version == 3 ? 12 : 13;
}

template <class Rec, std::size_t N>
bool Leading_Fields_Equal(const Rec& a, const Rec& b, const NAD_Param_Field<Rec> (&fields)[N], std::size_t count) {
  Rec x = a;
  Rec y = b;
  for (std::size_t i = 0; i < count && i < N; ++i) {
    const NAD_Param_Field<Rec>& f = fields[i];
    if (f.value ? !(std::fabs(*f.value(x) - *f.value(y)) <= Factor_Tolerance) : *f.flag(x) != *f.flag(y)) return false;
  }
  return true;
}

bool EC3_Values_Equal(const NAD_EC3_Params_Rec& a, const NAD_EC3_Params_Rec& b) {
  if (a.code != b.code) return false;
  const std::size_t n1 = std::min(EC3_1_Values(a.ec3_1.version), EC3_1_Values(b.ec3_1.version));
  const std::size_t n8 = std::min(EC3_8_Values(a.ec3_8.version), EC3_8_Values(b.ec3_8.version));
  return Leading_Fields_Equal(a.ec3_1, b.ec3_1, NAD_EC3_1_Fields, n1) &&
         Leading_Fields_Equal(a.ec3_8, b.ec3_8, NAD_EC3_8_Fields, n8);
}

// The same annex only with the same values: a set that merely also belongs to a national annex
// may hold other factors, and taking it would replace the project's own without a word.
bool Same_Set(const Legacy_NAD_Set_Rec& a, const Legacy_NAD_Set_Rec& b) {
  return Compare_NAD_EC2_Params(&a.ec2, &b.ec2) == 0 && EC3_Values_Equal(a.ec3, b.ec3) &&
         Compare_NAD_EC5_Params(&a.ec5, &b.ec5) == 0 && Load_Factors_Equal(a.load_factors, b.load_factors);
}

// The parameters the last old project stored, for telling the user what the selected annex
// holds otherwise.
Legacy_NAD_Set_Rec Project_Set{};
bool Project_Set_Read = false;

struct Named_Factor {
  const char* name;
  double* (*value)(NAD_EC3_Params_Rec&);
  int ec3_1_version;  // the EC3-1 block version from which an old block carries it; -1: EC3-8
};

const Named_Factor Joint_Factors[] = {
    {"gM0", [](NAD_EC3_Params_Rec& r) { return &r.ec3_1.gamma_M0; }, 0},
    {"gM1", [](NAD_EC3_Params_Rec& r) { return &r.ec3_1.gamma_M1; }, 0},
    {"gM2", [](NAD_EC3_Params_Rec& r) { return &r.ec3_1.gamma_M2; }, 0},
    {"gM0,acc", [](NAD_EC3_Params_Rec& r) { return &r.ec3_1.gamma_M0_acc; }, 1},
    {"gM1,acc", [](NAD_EC3_Params_Rec& r) { return &r.ec3_1.gamma_M1_acc; }, 1},
    {"gM2,acc", [](NAD_EC3_Params_Rec& r) { return &r.ec3_1.gamma_M2_acc; }, 1},
    {"gM,fi", [](NAD_EC3_Params_Rec& r) { return &r.ec3_1.gamma_M_fi; }, 3},
    {"gM3", [](NAD_EC3_Params_Rec& r) { return &r.ec3_8.gamma_M3; }, -1},
    {"gM4", [](NAD_EC3_Params_Rec& r) { return &r.ec3_8.gamma_M4; }, -1},
    {"gM5", [](NAD_EC3_Params_Rec& r) { return &r.ec3_8.gamma_M5; }, -1},
    {"gM6,ser", [](NAD_EC3_Params_Rec& r) { return &r.ec3_8.gamma_M6_ser; }, -1},
    {"gM7", [](NAD_EC3_Params_Rec& r) { return &r.ec3_8.gamma_M7; }, -1},
    {"gM3,ser", [](NAD_EC3_Params_Rec& r) { return &r.ec3_8.gamma_M3_ser; }, -1},
};

// The old layout's load factors as the EN 1990 record of the active set holds them.
Legacy_Load_Factors_Rec Load_Factors_Of(const NAD_EC0_Params_Rec& ec0) {
  Legacy_Load_Factors_Rec f{};
  const NAD_Factor_Pair* groups[4] = {ec0.building_persistent, ec0.building_accidental, ec0.building_seismic,
                                      ec0.building_sls_fatigue};
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < NAD_Building_Actions; ++i) {
      f.pairs[g * NAD_Building_Actions + i][0] = groups[g][i].sup;
      f.pairs[g * NAD_Building_Actions + i][1] = groups[g][i].inf;
    }
  for (int i = 0; i < NAD_Building_Psi_Rows; ++i) {
    f.psi[i][0] = ec0.building_psi[i].psi0;
    f.psi[i][1] = ec0.building_psi[i].psi1;
    f.psi[i][2] = ec0.building_psi[i].psi2;
  }
  return f;
}

}  // namespace

void Init_Legacy_Load_Factors(Legacy_Load_Factors_Rec* factors) {
  if (!factors) return;
  NAD_EC0_Params_Rec ec0;
  Init_NAD_EC0_Params(&ec0);
  *factors = Load_Factors_Of(ec0);
}

int Read_Legacy_Load_Factors(FILE* file, Legacy_Load_Factors_Rec* factors) {
  if (!file || !factors) return 0;
  char word[512];
  if (std::fscanf(file, "%511s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) return 0;
  int version = 0;
  if (!NAD_Read_Number(file, &version)) return 0;
  const int pairs = version > 0 ? 28 : 7;
  for (int i = 0; i < pairs; ++i)
    if (!NAD_Read_Number(file, &factors->pairs[i][0]) || !NAD_Read_Number(file, &factors->pairs[i][1])) return 0;
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < 3; ++k)
      if (!NAD_Read_Number(file, &factors->psi[i][k])) return 0;
  return 1;
}

namespace {

// The "Lastfaktoren" block where one stands, else nothing is read (the position stays, so that
// the next "#NAD" line is found): false only for a block that is there and breaks off.
bool Read_Optional_Load_Factors(FILE* file, Legacy_Load_Factors_Rec* factors) {
  const long at = std::ftell(file);
  char word[512] = "";
  const bool there = std::fscanf(file, "%511s", word) == 1 && std::strcmp(word, "Lastfaktoren") == 0;
  std::fseek(file, at, SEEK_SET);
  return !there || Read_Legacy_Load_Factors(file, factors) == 1;
}

// Stands in the user folder from before the folder "NADS" is made until the last set is
// written: a folder "NADS" beside it holds a migration that did not finish.
constexpr const char* Unfinished_Marker = "NADS.MIG";

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool Migration_Done(const char* dram) {
  // The folder first: the marker is made before the folder and removed last.
  return Exists(Dram_Path(dram, "NADS")) && !Exists(Dram_Path(dram, Unfinished_Marker));
}

bool Make_Marker(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// The renames of the written files reach the disk before the marker goes.
void Sync_Folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// For the tests of a killed migration: JX_NAD_MIGRATION_STOP_AFTER=n ends the process at once
// after the n-th set is written, as a kill would.
int Stop_After_Sets() {
  const char* text = std::getenv("JX_NAD_MIGRATION_STOP_AFTER");
  return text && *text ? std::atoi(text) : 0;
}

// The user file n before a set of the old file goes there: missing (only then the migration
// writes it), whole, or there and not readable whole, with the reason.
enum class User_File { Missing, Whole, Unreadable };

User_File User_File_State(const std::string& path, std::string* reason) {
  struct stat st {};
  if (path.empty()) return User_File::Unreadable;
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? User_File::Missing : User_File::Unreadable;
  FILE* file = Open_Regular_File_For_Reading(path.c_str());
  if (!file) {
    *reason = S_ISREG(st.st_mode) ? "sie kann nicht geöffnet werden"_cp : "an ihrer Stelle steht keine gewöhnliche Datei"_cp;
    return User_File::Unreadable;
  }
  NAD_Forget_Refused_Value();
  NAD_Params_Rec read{};
  Reset_NAD_Params(&read);
  const bool whole = Read_NAD_File(file, &read) != 0;
  std::fclose(file);
  Free_NAD_Params(&read);
  *reason = NAD_Refused_Value();
  NAD_Forget_Refused_Value();
  return whole ? User_File::Whole : User_File::Unreadable;
}

// A migration done again (its marker left behind) writes over no file that is there: one that
// reads whole keeps what the user has changed since, one that does not is the user's as well
// (an annex renamed, a factor mistyped) and is kept, named, in place of the old set.
void Say_User_File_Kept(const std::string& path, const std::string& reason, const char* set_name) {
  const std::string text = "Der nationale Anhang " + path + " kann nicht gelesen werden" +
                           (reason.empty() ? std::string() : " (" + reason + ")") +
                           ". Er bleibt, wie er ist: der Satz \"" + set_name +
                           "\" der früheren Version wird nicht an seiner Stelle übernommen."_cp;
  NAD_Warning(text.c_str());
}

// The parameter parts of a "#NAD" block into set: false when one of them breaks off (a block
// cut short, or a value that does not read), with what was read up to there in set. Load
// factors are optional in a block, but when the block has them they must be there whole.
bool Read_Old_Block(FILE* old, NAD_Params_Rec* set) {
  const bool ec2 = Read_NAD_EC2_Params(old, &set->ec2) >= 0;
  const bool ec3 = Read_NAD_EC3_Params(old, &set->ec3, 0) == 0;
  const bool ec5 = Read_NAD_EC5_Params(old, &set->ec5, 0) == 0;
  const long at = std::ftell(old);
  Legacy_Load_Factors_Rec read{};
  const bool factors = Read_Optional_Load_Factors(old, &read);
  std::fseek(old, at, SEEK_SET);
  // The EN 1990 reader takes the block's load factors; its bridge part is not in the block.
  Read_NAD_EC0_Params(old, &set->ec0, 0);
  return ec2 && ec3 && ec5 && factors;
}

// A block that does not read whole is not taken with defaults for what is missing: it is named,
// its number stays free and the annexes that are there stay as they are.
void Say_Block_Not_Taken(const char* set_name, int n) {
  const char* dram = NAD_Get_Env("DRAM");
  const std::string text = "Der Satz \"" + std::string(set_name) + "\" (Nr. " + std::to_string(n) +
                           ") der früheren Version in "_cp + (dram ? Dram_Path(dram, Definition_File) : Definition_File) +
                           " ist nicht vollständig und wird nicht übernommen; die anderen nationalen Anhänge "
                           "bleiben, wie sie sind."_cp;
  NAD_Warning(text.c_str());
}

// The sets of the old file into the numbered files 1, 2, 3 …, each only where its file is
// missing or not whole; false when one could not be written.
bool Migrate_Sets(FILE* old) {
  const int stop_after = Stop_After_Sets();
  bool all_written = true;
  int n = 1;
  NAD_Params_Rec set{};
  while (Next_Block(old, 299)) {
    Reset_NAD_Params(&set);
    int kind = set.kind;
    char name[NAD_Name_Size] = "";
    // Cut as the legacy sets cut it, so that an old project matched to this set finds the
    // migrated annex under the same name.
    Read_Kind_And_Name(old, &kind, name, sizeof name, Legacy_NAD_Name_Length);
    if (!Read_Old_Block(old, &set)) {
      Say_Block_Not_Taken(name, n);
      if (n == stop_after) _exit(9);
      ++n;
      continue;
    }
    set.kind = kind;
    set.code = 0;
    std::snprintf(set.name, sizeof set.name, "%s", name);
    // Through the save service: a set is there whole or not at all.
    const std::string path = User_NAD_File_Path(n);
    std::string reason;
    const User_File state = User_File_State(path, &reason);
    if (state == User_File::Missing && !Save_User_NAD_File(n, &set)) all_written = false;
    if (state == User_File::Unreadable) Say_User_File_Kept(path, reason, name);
    if (n == stop_after) _exit(9);
    ++n;
  }
  Free_NAD_Params(&set);
  return all_written;
}

}  // namespace

int Safeguard_Proper_Version() {
  const char* dram = NAD_Get_Env("DRAM");
  if (!dram) return Report(1);
  if (Migration_Done(dram)) return 0;
  if (Safeguard_Failed) return Safeguard_Failed;
  // One run migrates; the others wait for it and then find it done. A run killed half-way
  // leaves the marker, and the next run does the whole migration again.
  User_Folder_Lock lock(dram);
  if (!lock.Held()) {
    Lock_Failure = lock.Failure();
    // Else a project's user annex would silently give way to the built-in ones.
    if (!Safeguard_Reported)
      NAD_Warning((lock.Failure() + ": die nationalen Anhänge der früheren Version werden nicht übernommen."_cp).c_str());
    return Report(2);
  }
  if (Migration_Done(dram)) return 0;
  const std::string folder = Dram_Path(dram, "NADS");
  const std::string marker = Dram_Path(dram, Unfinished_Marker);
  if (!Make_Marker(marker)) return Report(2);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    if (std::filesystem::exists(folder, error) || !std::filesystem::create_directory(folder, error) || error)
      return Report(2);
    if (!std::filesystem::is_directory(folder, error)) return Report(3);
  }
  // Only a regular file: a FIFO or a device there would block the start or feed it for ever.
  FILE* old = Open_Regular_File_For_Reading(Dram_Path(dram, Definition_File).c_str());
  bool all_written = true;
  if (old) {
    all_written = Migrate_Sets(old);
    std::fclose(old);
  }
  // A set that could not be written keeps the migration unfinished: the next run tries again.
  if (!all_written) return Report(2);
  Sync_Folder(folder);
  if (std::remove(marker.c_str()) != 0) return Report(2);
  Sync_Folder(Native_Path(dram));
  return 0;
}

const char* NAD_Migration_Lock_Failure() { return Lock_Failure.c_str(); }

std::string NAD_Lock_Stop_Text() {
  if (Lock_Failure.empty() || NAD_Request_Met()) return {};
  return Lock_Failure + ": der nationale Anhang \"" + Get_Requested_NAD_Name() +
         "\" der Position kann nicht geladen werden, und mit einem anderen wird nicht nachgewiesen";
}

std::string NAD_Project_Stop_Text() {
  if (std::string lock = NAD_Lock_Stop_Text(); !lock.empty()) return lock;
  if (std::string unread = NAD_Request_Unread_Text(); !unread.empty())
    return unread + ", und mit einem anderen wird nicht nachgewiesen";
  if (NAD_Request_Found()) return {};
  const char* dram = NAD_Get_Env("DRAM");
  return std::string("Der nationale Anhang \"") + Get_Requested_NAD_Name() + "\" der Position kann nicht gefunden werden" +
         (dram ? std::string() : std::string(" (die Umgebungsvariable DRAM des Benutzerordners ist nicht gesetzt)")) +
         ", und mit einem anderen wird nicht nachgewiesen";
}

Legacy_NAD_Set_Rec* New_Legacy_NAD_Set() {
  Legacy_NAD_Set_Rec* set = new (std::nothrow) Legacy_NAD_Set_Rec{};
  if (!set) return nullptr;
  set->kind = NAD_Kind_Standard;
  set->origin = Legacy_Origin_Definition_File;
  Set_Name(set->name, sizeof set->name, Standard_Name, sizeof set->name - 1);
  Init_NAD_EC2_Defaults(&set->ec2);
  Init_NAD_EC3_Params(&set->ec3);
  Init_NAD_EC5_Params(&set->ec5);
  Init_Legacy_Load_Factors(&set->load_factors);
  Append(set);
  return set;
}

int Read_Legacy_NAD_Block(FILE* file, Legacy_NAD_Set_Rec* set) {
  if (!file || !set) return 0;
  const bool ec2 = Read_NAD_EC2_Params(file, &set->ec2) >= 0;
  const bool ec3 = Read_NAD_EC3_Params(file, &set->ec3, 0) == 0;
  const bool ec5 = Read_NAD_EC5_Params(file, &set->ec5, 0) == 0;
  const bool factors = Read_Optional_Load_Factors(file, &set->load_factors);
  return ec2 && ec3 && ec5 && factors ? 1 : 0;
}

Legacy_NAD_Set_Rec* Load_Legacy_NAD_Sets() {
  if (Legacy_NAD_Sets.loaded) return Legacy_NAD_Sets.current;
  Legacy_NAD_Sets.loaded = 1;
  if (Legacy_NAD_Set_Rec* standard = New_Legacy_NAD_Set()) standard->origin = Legacy_Origin_Standard;
  const char* dram = NAD_Get_Env("DRAM");
  FILE* file = dram ? Open_Regular_File_For_Reading(Dram_Path(dram, Definition_File).c_str()) : nullptr;
  if (file) {
    while (Next_Block(file, 199)) {
      Legacy_NAD_Set_Rec* set = New_Legacy_NAD_Set();
      if (!set) break;
      Read_Kind_And_Name(file, &set->kind, set->name, sizeof set->name, Legacy_NAD_Name_Length);
      // A block cut short is not migrated: no old project is matched to it either.
      if (!Read_Legacy_NAD_Block(file, set)) Remove(set);
    }
    std::fclose(file);
  }
  Legacy_NAD_Sets.current = Legacy_NAD_Sets.head;
  for (Legacy_NAD_Set_Rec* s = Legacy_NAD_Sets.head; s; s = s->next)
    if (s->kind == NAD_Kind_Germany) {
      Legacy_NAD_Sets.current = s;
      break;
    }
  return Legacy_NAD_Sets.current;
}

int Read_Project_Legacy_NAD(FILE* file) {
  if (!file) return 0;
  Load_Legacy_NAD_Sets();
  if (Find_Keyword_Line("ACTIV_NAD_EC2", file, nullptr) != 1) return 0;
  Legacy_NAD_Set_Rec* local = New_Legacy_NAD_Set();
  if (!local) return 1;
  local->kind = NAD_Kind_Local;
  local->origin = Legacy_Origin_Project;
  Set_Name(local->name, sizeof local->name, Local_Name, sizeof local->name - 1);
  // Parameters that cannot be read whole are the project's own: they equal no set.
  const bool whole = Read_Legacy_NAD_Block(file, local) != 0;
  Project_Set = *local;
  Project_Set.prev = Project_Set.next = nullptr;
  Project_Set_Read = true;
  for (Legacy_NAD_Set_Rec* s = Legacy_NAD_Sets.head; whole && s && s != local; s = s->next) {
    if (!Same_Set(*s, *local)) continue;
    Remove(local);
    Legacy_NAD_Sets.current = s;
    break;
  }
  return 1;
}

const char* Get_Project_Legacy_NAD_Name() {
  return Legacy_NAD_Sets.current ? Legacy_NAD_Sets.current->name : "*** unbekannt ***";
}

void Reset_Legacy_NAD_Sets() {
  while (Legacy_NAD_Sets.head) {
    Legacy_NAD_Set_Rec* next = Legacy_NAD_Sets.head->next;
    delete Legacy_NAD_Sets.head;
    Legacy_NAD_Sets.head = next;
  }
  Legacy_NAD_Sets = {};
  Safeguard_Reported = false;
  Safeguard_Failed = 0;
  Lock_Failure.clear();
  Project_Set = {};
  Project_Set_Read = false;
}

std::string Project_Legacy_NAD_Differences() {
  if (!Project_Set_Read) return "";
  NAD_EC3_Params_Rec active = *Get_NAD_EC3_Params();
  NAD_EC3_Params_Rec stored = Project_Set.ec3;
  std::string named;
  for (const Named_Factor& f : Joint_Factors) {
    if (f.ec3_1_version > stored.ec3_1.version) continue;
    double& now = *f.value(active);
    const double before = *f.value(stored);
    if (std::fabs(now - before) <= Factor_Tolerance) continue;
    char row[96];
    std::snprintf(row, sizeof row, "%s%s = %.2f (im Projekt %.2f)", named.empty() ? "" : ", ", f.name, now, before);
    named += row;
    // Named once: what else differs is looked for with this factor set aside.
    now = before;
  }
  Legacy_NAD_Set_Rec in_force = Project_Set;
  in_force.ec2 = *Get_NAD_EC2_Params();
  in_force.ec3 = active;
  in_force.ec5 = *Get_NAD_EC5_Params();
  in_force.load_factors = Load_Factors_Of(*Get_NAD_EC0_Params());
  // The annex code and the versions are the loaded file's; the values decide.
  in_force.ec2.code = Project_Set.ec2.code;
  in_force.ec3.code = stored.code;
  in_force.ec3.ec3_1.version = stored.ec3_1.version;
  in_force.ec3.ec3_8.version = stored.ec3_8.version;
  in_force.ec5.code = Project_Set.ec5.code;
  const bool others = !Same_Set(in_force, Project_Set);
  if (named.empty() && !others) return "";
  return named.empty() ? std::string("weitere Beiwerte") : named + (others ? ", weitere Beiwerte" : "");
}

void Warn_If_Project_Legacy_NAD_Differs() {
  const std::string differences = Project_Legacy_NAD_Differences();
  if (differences.empty()) return;
  const std::string text = std::string("Das Projekt hat eigene Beiwerte des nationalen Anhangs gespeichert.\n"
                                       "Es gilt \"") +
                           Get_NAD_Name() + "\" mit anderen Werten: " + differences + ".";
  NAD_Warning(text.c_str());
}
