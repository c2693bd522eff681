#include "foundation/keyword_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/field_screen.h"
#include "foundation/record_fields.h"
#include "platform/message_box.h"
#include "platform/native_path.h"
#include "platform/prop_sheets.h"
#include "platform/text_lines.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"

namespace {

constexpr int Max_Staged_Values = 30000;
constexpr int Name_Field = 260;

bool Is_Separator(char c) { return c == ' ' || c == ';'; }

// The prompt's state for the whole process.
struct Prompt_State {
  bool placed = false;
  int cx = 0, cy = 0;
  char name[Name_Field + 1] = {};
  bool dialog_ready = false;
  KWQ_File_Dialog_Rec dialog{};
} Prompt;

void Pad_Name(char* name) {
  std::size_t n = std::strlen(name);
  while (n < Name_Field) name[n++] = ' ';
  name[Name_Field] = '\0';
}

// A text of the few Windows-1252 lines of the template.
std::string Windows_1252(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const int b = Cp1252_Byte_Of(cp850_detail::Decode_Utf8(utf8, i));
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

}  // namespace

int Read_Keyword_Block(FILE* stream, double* values, int record_size, int stride, int capacity, char* texts,
                       int text_size, char letter, int* count) {
  if (stream == nullptr || record_size <= 0 || record_size > 20) return 0;
  long resume = std::ftell(stream);
  // Room for n records holds n records: a record is read when it ends at the capacity.
  if (record_size > capacity) {
    if (count != nullptr) *count = 0;
    return 0;
  }
  char current = '\0';
  bool have_letter = false, seen = false;
  int records = 0, base = 0, index = 0;
  // Lines are read whole, however long: a line cut into pieces would split a number or take a
  // '#' inside the line for a control line.
  std::string line;
  bool done = false;
  while (!done && Read_Text_Line(stream, line, std::string::npos)) {
    if (!line.empty() && line[0] == '#') {
      current = line.size() > 1 ? line[1] : '\0';
      have_letter = true;
      if (seen) {
        std::fseek(stream, resume, SEEK_SET);
        break;
      }
      continue;
    }
    if (!have_letter || current != letter) continue;
    resume = std::ftell(stream);
    if (line.empty()) {
      seen = true;
      continue;
    }
    const char* p = line.c_str();
    while (*p != '\0') {
      while (Is_Separator(*p)) ++p;
      if (*p == '\0') break;
      const char* end = p;
      while (*end != '\0' && !Is_Separator(*end)) ++end;
      std::string token(p, end);
      std::replace(token.begin(), token.end(), ',', '.');
      // Single precision, as the block's numbers are kept; a number that is not finite there
      // ("nan", "inf", beyond the range of a float) ends the reading like a token without one.
      double read = 0.0;
      const float number = Scan_Value(token.c_str(), &read) ? static_cast<float>(read) : NAN;
      if (!std::isfinite(number)) {
        done = true;
        break;
      }
      if (values != nullptr) values[base + index] = number;
      ++index;
      p = end;
      if (index == record_size) {
        if (texts != nullptr && text_size > 0) {
          while (Is_Separator(*p)) ++p;
          std::snprintf(texts + static_cast<std::ptrdiff_t>(records) * text_size, static_cast<std::size_t>(text_size),
                        "%s", p);
          p += std::strlen(p);
        }
        base += stride;
        ++records;
        if (base + record_size > capacity) {
          done = true;
          break;
        }
        index = 0;
      }
    }
    seen = true;
  }
  if (count != nullptr) *count = records;
  return records > 0 ? 1 : 0;
}

int Read_Keyword_Coordinates(FILE* stream, double* x, double* y, double* z, int record_size, int* count,
                             int max_records, char letter) {
  static std::vector<double> staged(Max_Staged_Values);
  // A call that needs more than the staging holds is refused rather than cut short.
  const long long wanted = static_cast<long long>(record_size) * std::max(max_records, 0);
  if (stream == nullptr || record_size <= 0 || record_size > 20 || wanted > Max_Staged_Values) {
    if (count != nullptr && stream != nullptr && record_size > 0 && record_size <= 20) *count = 0;
    return 0;
  }
  const int capacity = static_cast<int>(wanted);
  int n = 0;
  const int result = Read_Keyword_Block(stream, staged.data(), record_size, record_size, capacity, nullptr, 0,
                                        letter, &n);
  for (int k = 0; k < n; ++k) {
    const double* r = &staged[static_cast<std::size_t>(k * record_size)];
    if (x != nullptr) x[k] = r[0];
    if (y != nullptr && record_size >= 2) y[k] = r[1];
    if (z != nullptr && record_size >= 3) z[k] = r[2];
  }
  if (count != nullptr) *count = n;
  return result;
}

FILE* Open_File_With_Prompt(int for_writing) {
  if (!Prompt.placed) {
    Prompt.placed = true;
    Prompt.cx = NPIXEL_X / 2;
    Prompt.cy = NPIXEL_Y / 2;
    Pad_Name(Prompt.name);
  }
  const int buffered = pxBuff(-1);
  int x0 = Prompt.cx - 215, x1 = Prompt.cx + 215, y0 = Prompt.cy - 62, y1 = Prompt.cy + 61;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Prompt.cx = x0 + 215;
  Prompt.cy = y0 + 62;
  char title[64];
  std::snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s"_cp, for_writing ? "SCHREIBEN" : "LESEN");
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 5, 1);
  Draw_Funny_Text_to_PS(x0 + 11, y0 + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 4096, 2);
  pxDrawTransparentDIB("expl_but.bmp", x0 + 397, y0 + 61, x0 + 414, y0 + 78, 201, -1, 255, 0, 0);
  const int field = Add_Text_to_PS(x0 + 12, y0 + 59, 45, 1, 14, Prompt.name);
  Set_Text_Button_to_ScrollMode(field, Name_Field);
  const int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 95, 1, 15, nullptr, &SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 394, y0 + 95, 1, 16, nullptr, &SYMBOLIC_OK_RASTER, 0);
  const int browse = Add_Single_Button_to_PS(x0 + 394, y0 + 59, 1, 17, nullptr, nullptr, 0);
  Change_Action_State_PS(browse, 0);
  Reset_Button_Frame(browse);
  Snap_Colored_Layout_of_Single_Button(browse);
  int dx = 0, dy = 0;
  Activate_Tool_Sheet(cancel, buffered, &dx, &dy);
  for (;;) {
    const int code = Edit_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    if (code == 14) {
      Pad_Name(Prompt.name);
    } else if (code == 15 || code == KWQ_SESSION_ENDED) {
      Prompt.cx += dx;
      Prompt.cy += dy;
      Undefine_Prop_Sheet();
      return nullptr;
    } else if (code == 16) {
      break;
    } else if (code == 17) {
      const int flags = for_writing ? 0x2004 : 0x1009;
      if (!Prompt.dialog_ready) {
        InitKWQGetFileNameEx(&Prompt.dialog, flags, "Dateiname", "C:\\", "alle Dateien (*.*)", 0, 0, 0, 261);
        Prompt.dialog_ready = true;
      }
      Prompt.dialog.flags = flags;
      if (KWQGetFileNameEx(&Prompt.dialog) == 0) {
        std::snprintf(Prompt.name, sizeof Prompt.name, "%s", Prompt.dialog.path);
        // The next browse starts in the chosen file's folder.
        std::string folder = Prompt.dialog.path;
        const std::size_t cut = folder.find_last_of("\\/");
        folder = cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
        InitKWQGetFileNameEx(&Prompt.dialog, flags, "Dateiname", folder.c_str(), "alle Dateien (*.*)", 0, 0, 0,
                             261);
      }
      Pad_Name(Prompt.name);
      Change_Activity_PS(field, 1);
    }
  }
  Prompt.cx += dx;
  Prompt.cy += dy;
  char name[Name_Field + 1];
  std::snprintf(name, sizeof name, "%s", Prompt.name);
  std::size_t n = std::strlen(name);
  while (n > 0 && name[n - 1] == ' ') name[--n] = '\0';
  const std::string native = Native_Path(name);
  FILE* file = nullptr;
  // A file to write is written beside its name and put in its place by Close_File_With_Prompt,
  // so that a write that fails half-way keeps the old file whole.
  if (n > 0) {
    if (for_writing)
      Begin_Atomic_Save(native.c_str(), &file);
    else
      file = Open_Regular_File_For_Reading(native.c_str());
  }
  if (file == nullptr) PrintMessage("Die Datei: %s kann nicht geöffnet werden."_cp, name);
  Undefine_Prop_Sheet();
  return file;
}

int Close_File_With_Prompt(FILE* file) {
  if (file == nullptr) return 0;
  const int save = Find_Atomic_Save(file);
  if (save < 0) return std::fclose(file) == 0 ? 0 : 1;
  if (Finish_Atomic_Save(save) == 0) return 0;
  char name[Name_Field + 1];
  std::snprintf(name, sizeof name, "%s", Prompt.name);
  std::size_t n = std::strlen(name);
  while (n > 0 && name[n - 1] == ' ') name[--n] = '\0';
  PrintMessage("Die Datei: %s kann nicht geschrieben werden.", name);
  return 1;
}

int Read_Keyword_File_With_Prompt(double* values, int* count, int record_size, int stride, int max_records,
                                  char* texts, int text_size, char letter) {
  FILE* file = Open_File_With_Prompt(0);
  if (file == nullptr) return 1;
  std::rewind(file);
  const int result = Read_Keyword_Block(file, values, record_size, stride, record_size * max_records, texts,
                                        text_size, letter, count);
  std::fclose(file);
  return result;
}

int Write_Keyword_Block(FILE* stream, const double* x, const double* y, const double* z, int record_size,
                        int records, const char* name) {
  const char* block = name != nullptr ? name : "";
  if (static_cast<long long>(record_size) * records > Max_Staged_Values) return 0;
  if (record_size * records <= 0) {
    if (stream == nullptr || record_size == 0) return 0;
    return std::fprintf(stream, "#%s\n\n", block) < 0 ? 0 : 1;
  }
  if (stream == nullptr || record_size < 1 || record_size > 3 || x == nullptr || (record_size >= 2 && y == nullptr) ||
      (record_size >= 3 && z == nullptr))
    return 0;
  if (std::fprintf(stream, "#%s\n", block) < 0) return 0;
  for (int k = 0; k < records; ++k) {
    const double row[3] = {x[k], record_size >= 2 ? y[k] : 0.0, record_size >= 3 ? z[k] : 0.0};
    for (int j = 0; j < record_size; ++j)
      if (std::fprintf(stream, " %f", row[j]) < 0) return 0;
    if (std::fprintf(stream, "\n") < 0) return 0;
  }
  return std::fprintf(stream, "\n") < 0 ? 0 : 1;
}

int Write_Section_Template(double outer_radius, double hole_radius, double outer_cover, double inner_cover,
                           int line_reinforcement, int points) {
  FILE* f = Open_File_With_Prompt(1);
  if (f == nullptr) return 0;
  std::rewind(f);
  const int n = points < 1 ? 32 : points;
  const double step = 2.0 * M_PI / n;
  std::fprintf(f, "#Kommentar\n");
  std::fprintf(f, " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n");
  std::fprintf(f, " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n");
  std::fprintf(f, "%s", Windows_1252(" In den folgenden Zeilen können bis zu 6 verschiedene Argumente folgen, die "
                                     "mittels eines Leerzeichens,\n")
                            .c_str());
  std::fprintf(f, "%s",
               Windows_1252(" Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum nächsten Steuerwort gelesen.\n")
                   .c_str());
  std::fprintf(f, "\n");
  auto ring = [&](const char* head, double r) {
    std::fprintf(f, "%s", head);
    for (int k = 0; k < n; ++k) std::fprintf(f, " %f %f\n", r * std::cos(k * step), r * std::sin(k * step));
    std::fprintf(f, "\n");
  };
  ring("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", outer_radius);
  ring(line_reinforcement ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                          : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n",
       outer_radius - outer_cover);
  if (hole_radius > 0.01) {
    ring("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", hole_radius);
    ring(line_reinforcement ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                            : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n",
         hole_radius + inner_cover);
  }
  return Close_File_With_Prompt(f) == 0 ? 1 : 0;
}

const char* Read_Trimmed_Line(FILE* stream, int maximum) {
  static char buffer[256];
  std::memset(buffer, ' ', 255);
  buffer[255] = '\0';
  const int limit = std::min(maximum, 255);
  int i = 0;
  for (; stream != nullptr && i < limit; ++i) {
    const int c = std::fgetc(stream);
    if (c == EOF) break;
    if (c == '\n') {
      buffer[i] = '\0';
      break;
    }
    buffer[i] = static_cast<char>(c);
  }
  if (limit <= 0) buffer[0] = '\0';
  for (int k = static_cast<int>(std::strlen(buffer)); k > 0 && buffer[k - 1] == ' '; --k) buffer[k - 1] = '\0';
  return buffer;
}

int Show_Read_Not_Possible() {
  PrintMessage("Lesen z.Zt. nicht möglich"_cp);
  return 0;
}
