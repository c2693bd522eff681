#include "platform/kwq_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/kwq_environment.h"
#include "platform/native_path.h"

namespace {

struct Match {
  std::string name;
  long long size;
  bool directory;
};

struct Search {
  std::vector<Match> matches;
  std::size_t next = 0;
};

bool Fill(DOS_Find_Rec* rec) {
  auto* s = static_cast<Search*>(rec->state);
  if (s == nullptr || s->next >= s->matches.size()) return false;
  const Match& m = s->matches[s->next++];
  std::snprintf(rec->name, sizeof rec->name, "%s", m.name.c_str());
  rec->size = m.size;
  rec->is_directory = m.directory ? 1 : 0;
  return true;
}

int Find_First(const char* pattern, DOS_Find_Rec* rec, bool directories) {
  if (rec == nullptr) return 1;
  std::memset(rec, 0, sizeof *rec);
  if (pattern == nullptr || pattern[0] == '\0') return 1;
  const std::string native = Native_Path(pattern);
  const std::size_t slash = native.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : native.substr(0, slash);
  std::string mask = slash == std::string::npos ? native : native.substr(slash + 1);
  // As on the environment's system, "*.*" matches every name, with or without a dot.
  if (mask == "*.*") mask = "*";
  DIR* d = opendir(folder.c_str());
  if (d == nullptr) return 1;
  auto* s = new Search;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    if (fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    struct stat st {};
    if (stat((folder + "/" + name).c_str(), &st) != 0) continue;
    const bool dir = S_ISDIR(st.st_mode);
    if (dir != directories || (!dir && !S_ISREG(st.st_mode))) continue;
    s->matches.push_back({name, static_cast<long long>(st.st_size), dir});
  }
  closedir(d);
  std::sort(s->matches.begin(), s->matches.end(),
            [](const Match& a, const Match& b) { return a.name < b.name; });
  rec->state = s;
  if (!Fill(rec)) {
    DOSFindClose(rec);
    return 1;
  }
  return 0;
}

}  // namespace

int KWQCopyFile(const char* from, const char* to, int fail_if_exists) {
  if (from == nullptr || to == nullptr) return 0;
  const std::string src = Native_Path(from);
  const std::string dst = Native_Path(to);
  if (fail_if_exists && access(dst.c_str(), F_OK) == 0) return 0;
  FILE* in = std::fopen(src.c_str(), "rb");
  if (in == nullptr) return 0;
  const std::size_t slash = dst.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : dst.substr(0, slash);
  char tmp[4096];
  if (KWQ_Make_Temp_File(folder.c_str(), ".copy", tmp, sizeof tmp) != 0) {
    std::fclose(in);
    return 0;
  }
  FILE* out = std::fopen(tmp, "wb");
  bool ok = out != nullptr;
  char buf[65536];
  while (ok) {
    const std::size_t n = std::fread(buf, 1, sizeof buf, in);
    if (n > 0 && std::fwrite(buf, 1, n, out) != n) ok = false;
    if (n < sizeof buf) {
      if (std::ferror(in)) ok = false;
      break;
    }
  }
  std::fclose(in);
  if (out != nullptr && std::fclose(out) != 0) ok = false;
  struct stat st {};
  if (ok && stat(src.c_str(), &st) == 0) chmod(tmp, st.st_mode & 07777);
  if (ok && std::rename(tmp, dst.c_str()) != 0) ok = false;
  if (!ok) std::remove(tmp);
  return ok ? 1 : 0;
}

int KWQRemoveFile(const char* name, int) {
  if (name == nullptr) return 0;
  return std::remove(Native_Path(name).c_str()) == 0 ? 1 : 0;
}

int DOSFindFirstFile(const char* pattern, DOS_Find_Rec* rec) { return Find_First(pattern, rec, false); }

int DOSFindFirstDirectory(const char* pattern, DOS_Find_Rec* rec) {
  return Find_First(pattern, rec, true);
}

int DOSFindNext(DOS_Find_Rec* rec) {
  if (rec == nullptr) return 1;
  return Fill(rec) ? 0 : 1;
}

void DOSFindClose(DOS_Find_Rec* rec) {
  if (rec == nullptr) return;
  delete static_cast<Search*>(rec->state);
  rec->state = nullptr;
}

int KWQ_Make_Temp_File(const char* folder, const char* prefix, char* buf, std::size_t size) {
  if (buf == nullptr || size == 0) return 1;
  buf[0] = '\0';
  const char* dir = folder != nullptr ? folder : KWQGetEnv("TEMP");
  if (dir == nullptr) return 1;
  std::string path = Native_Path(dir);
  if (path.empty() || path.back() != '/') path += '/';
  path += prefix != nullptr ? prefix : "";
  path += "XXXXXX";
  if (path.size() + 1 > size) return 1;
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return 1;
  close(fd);
  std::snprintf(buf, size, "%s", name.data());
  return 0;
}
