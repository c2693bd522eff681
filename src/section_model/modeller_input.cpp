#include "section_model/modeller_input.h"

#include <cstring>
#include <string>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "section_model/imported_sections.h"
#include "section_model/section_exchange.h"

namespace {

char Export_Name[101] = "VANT.EIN";
constexpr double Degree = 0.017453292519943295;

// The name stands between apostrophes in a record ended by " /": neither may occur in it.
std::string Record_Name(const char* name) {
  std::string s = name ? name : "";
  for (char& c : s) {
    if (c == '\'') c = '`';
    else if (c == '/') c = '|';
    else if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return s;
}

void Write_Thin(std::FILE* f, const Imported_Section_Rec* r, int extended) {
  int n = 0;
  if (!Seek_Imported_Section_Block(r, "NODES", &n)) {
    std::fprintf(f, " -1\n");
    return;
  }
  if (n < 0) n = 0;
  if (n > Count_Imported_Section_Lines_Left()) n = Count_Imported_Section_Lines_Left();
  std::fprintf(f, " %d /\n", n);
  for (int i = 0; i < n; ++i) {
    const char* line = Next_Imported_Section_Line();
    int number = 0;
    double y = 0.0, z = 0.0;
    if (line) std::sscanf(line, "%d%lf%lf", &number, &y, &z);
    std::fprintf(f, " %d %f %f /\n", number, y, z);
  }
  int m = 0;
  if (!Seek_Imported_Section_Block(r, "LINES", &m)) {
    std::fprintf(f, " -1\n");
    return;
  }
  if (m < 0) m = 0;
  if (m > Count_Imported_Section_Lines_Left()) m = Count_Imported_Section_Lines_Left();
  std::fprintf(f, " %d /\n", m);
  for (int i = 0; i < m; ++i) {
    const char* line = Next_Imported_Section_Line();
    int number = 0, a = 0, b = 0;
    double t = 0.0;
    if (line) std::sscanf(line, "%d%d%d%lf", &number, &a, &b, &t);
    std::fprintf(f, " %d %d %d %f /\n", number, a, b, t);
  }
  if (!extended) return;
  if (!Seek_Imported_Section_Block(r, "NEWLINES", nullptr)) {
    std::fprintf(f, " -1\n");
  } else {
    std::fprintf(f, " %d /\n", m);
    for (int i = 0; i < m; ++i) {
      const char* line = Next_Imported_Section_Line();
      int number = 0, a = 0, b = 0, kind = 0;
      double ta = 0, te = 0, rise = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, ca = 0, ce = 0;
      if (line)
        std::sscanf(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &number, &a, &b, &ta, &te, &rise, &kind, &r1,
                    &r2, &r3, &r4, &ca, &ce);
      std::fprintf(f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", kind, number, a, b, ta, te, rise, r1, r2, r3, r4,
                   ca * Degree, ce * Degree);
    }
  }
  int code = 0;
  double out[8] = {};
  if (Seek_Imported_Section_Block(r, "FEMVALUES", nullptr)) {
    if (const char* line = Next_Imported_Section_Line()) {
      int mm = 0;
      double x[10] = {};
      const int got = std::sscanf(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &mm, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5],
                                  &x[6], &x[7], &x[8], &x[9]);
      if (got == 11 && mm > 9) {
        code = 44;
        const double v[8] = {x[0], x[1], x[4], x[5], x[6], x[7], x[8], x[9]};
        std::memcpy(out, v, sizeof out);
      } else if (got >= 3 && mm > 1) {
        code = 12;
        out[0] = x[0];
        out[1] = x[1];
      } else if (got >= 2 && mm > 0) {
        code = 4;
        out[0] = x[0];
      }
    }
  }
  std::fprintf(f, " %d %f %f %f %f %f %f %f %f /\n", code, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7]);
}

void Write_Thick(std::FILE* f, const Imported_Section_Rec* r) {
  int p = 0;
  if (!Seek_Imported_Section_Block(r, "POLYS", &p)) {
    std::fprintf(f, " -1\n");
    return;
  }
  if (p > Count_Imported_Section_Lines_Left()) p = Count_Imported_Section_Lines_Left();
  std::fprintf(f, " %d /\n", p);
  for (int k = 0; k <= p; ++k) {
    const char* line = Next_Imported_Section_Line();
    if (!line) break;
    int n = 0;
    std::sscanf(line, "%d", &n);
    if (n < 0) n = 0;
    if (n > Count_Imported_Section_Lines_Left()) n = Count_Imported_Section_Lines_Left();
    std::fprintf(f, " %d /\n", n);
    for (int i = 0; i < n; ++i) {
      const char* pl = Next_Imported_Section_Line();
      int number = 0;
      double y = 0, z = 0, w = 0;
      if (pl) std::sscanf(pl, "%d%lf%lf%lf", &number, &y, &z, &w);
      std::fprintf(f, " %d %f %f %f /\n", number, y, z, w);
    }
  }
}

}  // namespace

const char* Set_Section_Export_File_Name(const char* name) {
  if (!name || std::strchr(name, '/') || std::strchr(name, '\\') || std::strstr(name, "..")) return nullptr;
  std::snprintf(Export_Name, sizeof Export_Name, "%.100s", name);
  return Export_Name;
}

std::FILE* Open_Section_Export_File(const char* mode) { return Open_Component_File(Export_Name, mode); }

int Write_Section_Export_File() {
  // Written beside the old file and renamed over it when whole: a failed write keeps the old one.
  const char* name = Get_Component_File_Name(Export_Name);
  std::FILE* f = nullptr;
  const int save = name != nullptr ? Begin_Atomic_Save(Native_Path(name).c_str(), &f) : -1;
  if (save < 0) {
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:"_cp);
    Fill_Message("");
    Fill_Message("Die Querschnittsdatei kann");
    Fill_Message("nicht erzeugt werden!");
    Draw_Message();
    return 1;
  }
  const int extended = Test_Extended_Modeller_Installed();
  int k = 1;
  for (const Imported_Section_Rec* r = Get_Imported_Section_By_Index(1); r; r = r->next, ++k) {
    std::fprintf(f, "\n#Q%06d\n", k);
    std::fprintf(f, " %d %d /\n", r->type, extended);
    std::fprintf(f, " '%s' /\n", Record_Name(r->name).c_str());
    if (r->type == 1) Write_Thin(f, r, extended);
    else if (r->type == 2) Write_Thick(f, r);
  }
  if (Finish_Atomic_Save(save) == 0) return 0;
  // The old file stays whole; the modeller would read a file that is not this one.
  Init_Message();
  Fill_Message("Schreibfehler:");
  Fill_Message("");
  Fill_Message("Die Querschnittsdatei kann");
  Fill_Message("nicht geschrieben werden!");
  Draw_Message();
  return 1;
}
