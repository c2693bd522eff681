/*
 * Finds the symbol folder, turns symbol files into picture records and shortens symbol references
 * to names. Load_List_Symbol checks the name, type and size of a file, then hands its bytes to
 * Read_List_Symbol, which parses them with the ordinary list reader and accepts the result only as
 * a single picture. Failures come back as a record with usable false and a problem text. The
 * functions share no state; the caller passes the folder in.
 */
#include "platform/list_view/list_symbols.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long Largest_Symbol = 1024L * 1024;
constexpr double Largest_Extent = 30.0;   // cm

bool Is_Folder(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

List_Symbol_Rec Read_List_Symbol(std::string_view bytes) {
  List_Symbol_Rec out;
  if (bytes.empty()) {
    out.problem = "the symbol file is empty";
    return out;
  }
  const List_Document_Rec doc = Read_List_Document(bytes);
  // A single reader warning rejects the whole symbol; only the first one is reported.
  if (!doc.warnings.empty()) {
    out.problem = "line " + std::to_string(doc.warnings.front().line) + ": " + doc.warnings.front().text;
    return out;
  }
  if (doc.pictures.size() != 1 || doc.items.size() != 1) {
    out.problem = "the symbol file does not hold exactly one picture";
    return out;
  }
  const List_Picture_View_Rec& p = doc.pictures.front();
  const double w = p.x2 - p.x1, h = p.y2 - p.y1;
  // The range test is negated as a whole so that a NaN extent fails it too; swapped corners give a
  // negative size and are refused.
  if (!p.extents_read || !(w >= 0.01 && w <= Largest_Extent && h >= 0.01 && h <= Largest_Extent)) {
    out.problem = "the symbol's extents are missing or not 0.01 to 30 cm";
    return out;
  }
  out.usable = true;
  out.picture = p;
  return out;
}

std::string List_Symbol_File_Name(const std::string& reference) {
  const std::size_t slash = reference.find_last_of("\\/");
  return slash == std::string::npos ? reference : reference.substr(slash + 1);
}

std::string List_Symbol_Shown_Name(const std::string& reference) {
  std::string name = List_Symbol_File_Name(reference);
  // A name that is nothing but ".ocm" has four characters and stays whole, so the shown name does
  // not become empty.
  if (name.size() > 4) {
    const std::string ext = name.substr(name.size() - 4);
    if (ext == ".ocm" || ext == ".OCM" || ext == ".Ocm") name.erase(name.size() - 4);
  }
  return name;
}

std::string List_Symbol_Folder() {
  if (const char* font = std::getenv("FONT"); font && *font && Is_Folder(font)) return font;
  if (const char* data = std::getenv("DATA"); data && *data && Is_Folder(std::string(data) + "/FONT"))
    return std::string(data) + "/FONT";
  char self[4096];
  // readlink adds no terminating zero, so the path is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string path(self, static_cast<std::size_t>(n));
    // Cuts the program name, then its folder: /a/build/bin/prog becomes /a/build, and
    // /a/build/DATA/FONT is tried.
    for (int up = 0; up < 2; ++up) {
      const std::size_t slash = path.find_last_of('/');
      if (slash == std::string::npos) break;
      path.erase(slash);
    }
    if (Is_Folder(path + "/DATA/FONT")) return path + "/DATA/FONT";
  }
  return std::string();
}

List_Symbol_Rec Load_List_Symbol(const std::string& folder, const std::string& file_name) {
  List_Symbol_Rec out;
  // Only a plain name inside the folder: a reference never leads out of it.
  if (folder.empty() || file_name.empty() || file_name.find('/') != std::string::npos || file_name == "." ||
      file_name == "..") {
    out.problem = "no symbol folder or no plain symbol name";
    return out;
  }
  const std::string path = folder + "/" + file_name;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    out.problem = "no symbol file " + path;
    return out;
  }
  if (st.st_size > Largest_Symbol) {
    out.problem = "the symbol file " + path + " is larger than 1 MB";
    return out;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    out.problem = "cannot open the symbol file " + path;
    return out;
  }
  std::string bytes;
  char buffer[65536];
  std::size_t got;
  // The size is checked again while reading because the file can grow after stat; the loop stops
  // at most one buffer past the limit.
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0 && static_cast<long>(bytes.size()) <= Largest_Symbol)
    bytes.append(buffer, got);
  std::fclose(f);
  if (static_cast<long>(bytes.size()) > Largest_Symbol) {
    out.problem = "the symbol file " + path + " is larger than 1 MB";
    return out;
  }
  out = Read_List_Symbol(bytes);
  if (!out.usable) out.problem = path + ": " + out.problem;
  return out;
}
