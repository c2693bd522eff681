#include "list/table_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/numeric_routines.h"
#include "foundation/tool_messages.h"
#include "foundation/tools_allocation.h"
#include "list/formula_lines.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "platform/window_drawing.h"

namespace {

struct Footnote_Rec {
  std::string mark;
  std::string text;
  int32_t key = 0;
  int32_t uses = 0;
};

struct Table_State_Rec {
  int allocated_columns = 0;
  int row_threshold = 100;
  int reference_column = -1;
  const int32_t* lines_after = nullptr;
  std::vector<Footnote_Rec> footnotes;
};

Table_State_Rec Table_State;

bool Is_Marker(double v, double marker, int decimals = 2) {
  return Round_To_Decimals(std::fabs(v - marker), decimals) == 0.0;
}

bool Starts_With(const char* text, const char* head) {
  return std::strncmp(text, head, std::strlen(head)) == 0;
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

void Copy_Out(char* out, const std::string& text) {
  std::snprintf(out, Table_Cell_Size, "%s", text.c_str());
}

std::string Number_Text(double v, int flags, int width, int decimals) {
  char text[64];
  formatNumber(v, flags, std::min(width, 40), 0, decimals, text);
  return text;
}

// Text of a fixed slot, which need not end within the slot.
std::string Slot_Text(const char* slot, int size) {
  return std::string(slot, strnlen(slot, static_cast<std::size_t>(std::max(size, 0))));
}

const Footnote_Rec* Footnote_With_Key(int32_t key) {
  for (const auto& f : Table_State.footnotes)
    if (f.key == key) return &f;
  return nullptr;
}

int Widest_Mark() {
  int m = 0;
  for (const auto& f : Table_State.footnotes)
    m = std::max(m, Marked_Text_Display_Length(("╬/"_cp + f.mark + "╬r"_cp).c_str()));
  return m;
}

}  // namespace

Oli_Table_Column_Rec* Allocate_Table_Columns(int n, Oli_Table_Column_Rec* columns) {
  if (n < 1) n = 1;
  auto* array = static_cast<Oli_Table_Column_Rec*>(
      Realloc_Or_Exit(columns, sizeof(Oli_Table_Column_Rec) * static_cast<std::size_t>(n), 0));
  for (int i = 0; i < n; ++i) new (&array[i]) Oli_Table_Column_Rec{};
  Table_State.allocated_columns = n;
  return array;
}

void Set_Allocated_Table_Columns(int n) { Table_State.allocated_columns = n; }
int Get_Allocated_Table_Columns() { return Table_State.allocated_columns; }

int Is_Numeric_Table_Column(const Oli_Table_Column_Rec& c) {
  if (Starts_With(c.kind, "TXT") || Starts_With(c.kind, "GEW")) return 0;
  if (std::strcmp(c.kind, "CHAR") == 0 || std::strcmp(c.kind, "ZZ") == 0) return 0;
  return 1;
}

int Find_Extreme_Value_Index(int kind, int n, const double* values, const int32_t* flags) {
  if (n <= 0 || values == nullptr || kind < 0 || kind > 3) return -1;
  int best = -1;
  for (int i = 0; i < n; ++i) {
    if (flags != nullptr && flags[i] == 0) continue;
    const double v = values[i];
    if (Is_Marker(v, 2e100) || Is_Marker(v, -2e100) || Is_Marker(v, 3e100) || Is_Marker(v, -3e100))
      continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const double b = values[best];
    const bool better = kind == 0   ? v > b
                        : kind == 1 ? v < b
                        : kind == 2 ? std::fabs(v) > std::fabs(b)
                                    : std::fabs(v) < std::fabs(b);
    if (better) best = i;
  }
  return best;
}

void Format_Table_Cell(const char* kind, const void* values, int r, int w, int a, int b,
                       double factor, int underline, int bold, char* out, const int32_t* key) {
  if (out == nullptr) return;
  out[0] = '\0';
  if (kind == nullptr) kind = "";
  w = std::clamp(w, 0, 400);
  std::string mark;
  if (key != nullptr) {
    auto* f = const_cast<Footnote_Rec*>(Footnote_With_Key(*key));
    if (f != nullptr) f->uses += 1;
    mark = "╬/"_cp + (f ? f->mark : std::string()) + "╬r"_cp;
  }
  const bool zz = std::strcmp(kind, "ZZ") == 0;
  std::string cell;
  bool numeric = false;
  if (Starts_With(kind, "TXT")) {
    const int slot = std::max(a, b);
    const int c = std::clamp((a < b ? b : w) - 1, 0, 999);
    std::string text = values ? Slot_Text(static_cast<const char*>(values) + static_cast<std::size_t>(r) * slot, slot) : "";
    if (text.size() > 999) text = "?????";
    std::string shown = text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(c)));
    cell = "  " + shown + Blanks(c - static_cast<int>(shown.size()));
    cell += Blanks(static_cast<int>(shown.size()) - Marked_Text_Display_Length(shown.c_str()));
    if (a < b && b > w) cell.resize(cell.size() - std::min<std::size_t>(cell.size(), static_cast<std::size_t>(b - w)));
  } else if (std::strcmp(kind, "CHAR") == 0) {
    std::string text = Blanks(w);
    if (values != nullptr && w > 0) text[static_cast<std::size_t>(w / 2)] = static_cast<const char*>(values)[r];
    cell = " " + text;
  } else if (Starts_With(kind, "GEW")) {
    static constexpr double Diameters[] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                           0.020, 0.025, 0.028, 0.032, 0.018, 0.022};
    const Table_Bar_Rec bar = values ? static_cast<const Table_Bar_Rec*>(values)[r] : Table_Bar_Rec{};
    std::string text;
    if (bar.count < 0) {
      text = "---  ";
    } else if (bar.count > 0) {
      char buffer[200];
      const bool known = bar.diameter_index >= 0 && bar.diameter_index <= 11;
      char diameter[16];
      if (known)
        std::snprintf(diameter, sizeof diameter, "%.0f", Diameters[bar.diameter_index] * 1000.0);
      else
        std::snprintf(diameter, sizeof diameter, "???");
      if (bar.group_size >= 2)
        std::snprintf(buffer, sizeof buffer, " %s%s%d %s %s %der Bnd.%s", "╬b"_cp, "╬u"_cp, bar.count,
                      "\x8C", diameter, bar.group_size, "╬r"_cp);
      else
        std::snprintf(buffer, sizeof buffer, " %s%s%d %s %s%s", "╬b"_cp, "╬u"_cp, bar.count, "\x8C",
                      diameter, "╬r"_cp);
      text = buffer;
    }
    cell = Blanks(w + 1 - Marked_Text_Display_Length(text.c_str())) + text;
  } else if (zz) {
    const std::string n = Number_Text(r + std::max(b, 1), 16, w, 0);
    cell = underline ? " ╬u"_cp + n + "╬r"_cp : bold ? " ╬b"_cp + n + "╬r"_cp : " " + n;
  } else {
    numeric = true;
    const double raw = values ? static_cast<const double*>(values)[r] : 0.0;
    std::string text = Number_Text(factor * raw, b == 0 ? 16 : 0, w, b);
    if (std::strstr(kind, "cm╬/2"_cp) != nullptr && std::fabs(raw) < 1e-8) {
      text = Blanks(w);
      if (w > 0) text[static_cast<std::size_t>(w / 2)] = '-';
    }
    const char* marker = nullptr;
    if (Is_Marker(raw, -1e100)) marker = "-\xEC  ";
    else if (Is_Marker(raw, 1e100)) marker = " \xEC  ";
    else if (Is_Marker(raw, 2e100)) marker = "n.e. ";
    else if (Is_Marker(raw, 3e100)) marker = "auto";
    else if (Is_Marker(raw, -3e100)) marker = "    ";
    else if (Is_Marker(raw, -2e100)) marker = "---";
    if (marker != nullptr) {
      text = Blanks(w - static_cast<int>(std::strlen(marker))) + marker;
      cell = bold ? " ╬b"_cp + text + "╬r"_cp : " " + text;
    } else {
      cell = underline ? " ╬u"_cp + text + "╬r"_cp : bold ? " ╬b"_cp + text + "╬r"_cp : " " + text;
    }
  }
  if (key != nullptr) {
    if (Table_State.footnotes.empty()) {
      cell += mark;
    } else {
      const int m = Widest_Mark();
      if (zz || numeric) {
        // The number moves left to make room for the mark; only blanks are given up.
        int removed = 0;
        while (removed < m && !cell.empty() && cell[0] == ' ') {
          cell.erase(0, 1);
          ++removed;
        }
      }
      cell += mark + Blanks(m - Marked_Text_Display_Length(mark.c_str()));
    }
  }
  Copy_Out(out, cell);
}

int Register_Table_Footnote(int32_t key, const char* mark, const char* text) {
  auto& list = Table_State.footnotes;
  const std::string m = std::string(mark ? mark : "").substr(0, 9);
  for (const auto& f : list)
    if (f.mark == m) return 0;
  for (const auto& f : list)
    if (f.key == key) return -1;
  list.push_back({m, std::string(text ? text : "").substr(0, 199), key, 0});
  return static_cast<int>(list.size());
}

int Get_Table_Footnote_Count() { return static_cast<int>(Table_State.footnotes.size()); }
void Clear_Table_Footnotes() { std::vector<Footnote_Rec>().swap(Table_State.footnotes); }
void Set_Table_Row_Threshold(int n) { Table_State.row_threshold = n; }

int Marked_Text_Display_Length(const char* text) {
  if (text == nullptr) return 0;
  const char markup = "╬"_cp[0];
  int raised = 0;
  bool inside = false;
  for (const char* p = text; *p; ++p) {
    if (*p == markup && p[1] != '\0') {
      ++p;
      if (*p == '/' || *p == '\\') inside = true;
      else if (*p == 'r') inside = false;
      continue;
    }
    if (inside) ++raised;
  }
  return MT_String_Length(text) - static_cast<int>(0.19999999999999996 * raised);
}

namespace {

// One column with its values gathered into packed arrays.
struct Work_Column_Rec {
  Oli_Table_Column_Rec c;
  bool numeric = false;
  int width = 0;
  std::string unit;
  std::vector<double> numbers;
  std::vector<char> bytes;  // text slots or characters
  std::vector<Table_Bar_Rec> bars;
  int slot = 0;
  std::vector<int> marked_first, marked_second;
  double sum = -2e100;
  const void* Packed() const {
    if (numeric) return numbers.data();
    if (Starts_With(c.kind, "GEW")) return bars.data();
    if (Starts_With(c.kind, "TXT") || std::strcmp(c.kind, "CHAR") == 0) return bytes.data();
    return nullptr;
  }
};

template <typename T>
void Gather(const void* values, int stride, int rows, std::vector<T>& out) {
  out.assign(static_cast<std::size_t>(rows), T{});
  if (values == nullptr) return;
  const auto* base = static_cast<const unsigned char*>(values);
  const std::size_t step = stride > 0 ? static_cast<std::size_t>(stride) : sizeof(T);
  for (int r = 0; r < rows; ++r) std::memcpy(&out[static_cast<std::size_t>(r)], base + r * step, sizeof(T));
}

void Gather_Column(Work_Column_Rec& w, int rows) {
  const auto& c = w.c;
  if (w.numeric) {
    Gather(c.values, c.stride, rows, w.numbers);
  } else if (Starts_With(c.kind, "GEW")) {
    Gather(c.values, c.stride, rows, w.bars);
  } else if (std::strcmp(c.kind, "CHAR") == 0) {
    Gather(c.values, c.stride, rows, w.bytes);
  } else if (Starts_With(c.kind, "TXT")) {
    w.slot = std::max(std::max(c.width, c.decimals), 1);
    w.bytes.assign(static_cast<std::size_t>(rows) * w.slot + 1, '\0');
    if (c.values == nullptr) return;
    const auto* base = static_cast<const char*>(c.values);
    const std::size_t step = c.stride > 0 ? static_cast<std::size_t>(c.stride) : static_cast<std::size_t>(w.slot);
    for (int r = 0; r < rows; ++r)
      std::memcpy(&w.bytes[static_cast<std::size_t>(r) * w.slot], base + r * step, static_cast<std::size_t>(w.slot));
  }
}

bool Rounds_To_Zero(double v, int decimals) { return Round_To_Decimals(v, std::max(decimals, 0)) == 0.0; }

// Offset of a text of the display length in a column's span (its leading blank included).
int Title_Offset(const char* title, int length, int width, int decimals, bool numeric) {
  if (title[0] == '-') return 1;
  if (title[0] == '+') return 1 + std::max(width - length, 0);
  int offset = static_cast<int>(std::lround((width - length) / 2.0));
  if (numeric && decimals > 0) offset = std::max(offset, width - decimals - length);
  return 1 + std::clamp(offset, 0, std::max(width - length, 0));
}

void Append_Cut(std::string& line, const std::string& part) {
  line += part;
  if (line.size() > 399) line.resize(399);
}

std::string Row_Line(double y) {
  char text[80];
  std::snprintf(text, sizeof text, " %s%s 0 -1 -1 %f %f }", "╬{"_cp, "╬L"_cp, y, y);
  return text;
}

using Work_Columns = std::vector<Work_Column_Rec>;

// The columns with their values packed, their texts terminated within their fields.
Work_Columns Gathered_Columns(const Oli_Table_Column_Rec* columns, int ncols, int rows) {
  Work_Columns cols(static_cast<std::size_t>(ncols));
  for (int k = 0; k < ncols; ++k) {
    auto& w = cols[static_cast<std::size_t>(k)];
    w.c = columns[k];
    w.c.group_title[sizeof w.c.group_title - 1] = w.c.title[sizeof w.c.title - 1] = w.c.kind[sizeof w.c.kind - 1] = '\0';
    w.numeric = Is_Numeric_Table_Column(w.c) != 0;
    Gather_Column(w, rows);
  }
  return cols;
}

// The rows a short table keeps (flags 0x10 and 0x100): the first and the last, each numeric
// column's largest and smallest; with 0x10 also where a column turns or changes its sign, and
// where it changes while the reference column stands.
void Keep_Telling_Rows(const Work_Columns& cols, int rows, int flags, std::vector<int32_t>& shown) {
  for (int r = 1; r < rows - 1; ++r) shown[static_cast<std::size_t>(r)] = 0;
  for (const auto& w : cols) {
    if (!w.numeric) continue;
    int hi = 0, lo = 0;
    for (int r = 1; r < rows; ++r) {
      if (w.numbers[r] > w.numbers[hi]) hi = r;
      if (w.numbers[r] < w.numbers[lo]) lo = r;
    }
    shown[hi] = shown[lo] = 1;
  }
  if (!(flags & 0x10)) return;
  const int ref = Table_State.reference_column;
  const int ncols = static_cast<int>(cols.size());
  const Work_Column_Rec* reference =
      ref >= 0 && ref < ncols && cols[static_cast<std::size_t>(ref)].numeric ? &cols[static_cast<std::size_t>(ref)] : nullptr;
  for (const auto& w : cols) {
    if (!w.numeric) continue;
    const auto& v = w.numbers;
    const int d = w.c.decimals;
    for (int i = 0; i + 2 < rows; ++i) {
      const double d1 = v[i + 1] - v[i], d2 = v[i + 2] - v[i + 1];
      if (!Rounds_To_Zero(d1, d) && !Rounds_To_Zero(d2, d) && ((d1 < 0) != (d2 < 0))) shown[i + 1] = 1;
    }
    for (int i = 0; i + 1 < rows; ++i) {
      if (!Rounds_To_Zero(v[i + 1], d) && !Rounds_To_Zero(v[i], d) && ((v[i + 1] < 0) != (v[i] < 0)))
        shown[i] = shown[i + 1] = 1;
      if (reference != nullptr && &w != reference &&
          Rounds_To_Zero(reference->numbers[i + 1] - reference->numbers[i], reference->c.decimals) &&
          !Rounds_To_Zero(v[i + 1] - v[i], d))
        shown[i] = shown[i + 1] = 1;
    }
  }
}

// The rows shown: all, or those a short table keeps, less those the row mask hides.
std::vector<int32_t> Shown_Rows(const Work_Columns& cols, int rows, int flags, const int32_t* row_mask) {
  std::vector<int32_t> shown(static_cast<std::size_t>(rows), 1);
  if (flags & (0x10 | 0x100)) Keep_Telling_Rows(cols, rows, flags, shown);
  if (row_mask != nullptr)
    for (int r = 0; r < rows; ++r)
      if (row_mask[r] == 0) shown[static_cast<std::size_t>(r)] = 0;
  return shown;
}

// A numeric column's marked rows and sum; the width its widest shown value takes with flag 0x20
// (0 without it).
int Mark_And_Sum(Work_Column_Rec& w, int rows, int flags, const std::vector<int32_t>& shown) {
  const auto& c = w.c;
  auto pick = [&](int kind, std::vector<int>& out) {
    const int i = Find_Extreme_Value_Index(kind, rows, w.numbers.data(), shown.data());
    if (i >= 0) out.push_back(i);
  };
  auto select = [&](int mode, std::vector<int>& out) {
    switch (mode) {
      case 0: break;
      case 2: pick(2, out); break;
      case 3: pick(3, out); pick(2, out); break;
      case -1: pick(1, out); break;
      case -2: pick(3, out); break;
      default: pick(0, out); break;
    }
  };
  select(c.first_mark, w.marked_first);
  select(c.second_mark, w.marked_second);
  if (c.sum) {
    w.sum = 0.0;
    for (int r = 0; r < rows; ++r) {
      const double v = w.numbers[r];
      if (Is_Marker(v, 2e100, 3)) {
        w.sum = 2e100;
        break;
      }
      if (Is_Marker(v, -2e100, 3) || Is_Marker(v, -3e100, 3)) continue;
      w.sum += v * c.factor;
    }
  }
  if (!(flags & 0x20)) return 0;
  const int i = Find_Extreme_Value_Index(2, rows, w.numbers.data(), shown.data());
  if (i < 0) return 0;
  return static_cast<int>(Number_Text(w.numbers[i] * c.factor, c.decimals == 0 ? 16 : 0, c.width, c.decimals).size()) + 1;
}

// Each column's unit, marks, sum and width (its own, its title's and unit's unless flag 0x80, the
// widest value's, a footnote mark's); true where a column is summed.
bool Size_Columns(Work_Columns& cols, int rows, int flags, const std::vector<int32_t>& shown) {
  const int widest_mark = Table_State.footnotes.empty() ? 0 : [] {
    int m = 0;
    for (const auto& f : Table_State.footnotes) m = std::max(m, MT_String_Length(f.mark.c_str()));
    return m;
  }();
  bool any_sum = false;
  for (std::size_t k = 0; k < cols.size(); ++k) {
    auto& w = cols[k];
    const auto& c = w.c;
    if (Starts_With(c.kind, "TXT") || Starts_With(c.kind, "GEW"))
      w.unit = std::strlen(c.kind) > 3 ? std::string(c.kind + std::min<std::size_t>(4, std::strlen(c.kind))) : "";
    else if (w.numeric)
      w.unit = c.kind;
    const int automatic = w.numeric ? Mark_And_Sum(w, rows, flags, shown) : 0;
    if (c.sum) any_sum = true;
    int width = std::clamp(c.width, 0, 256);
    if (!(flags & 0x80)) {
      width = std::max(width, Marked_Text_Display_Length(c.title + ((c.title[0] == '-' || c.title[0] == '+') ? 1 : 0)) + (k > 0 ? 1 : 0));
      width = std::max(width, Marked_Text_Display_Length(w.unit.c_str()) + 1);
    }
    width = std::max(width, std::min(automatic, 256));
    if (c.footnote_keys != nullptr) width += widest_mark;
    w.width = width;
  }
  return any_sum;
}

// Group widening: a titled column with the following "=" and untitled columns, the last group
// included, until the group's widths cover its title.
void Widen_Groups(Work_Columns& cols) {
  const int ncols = static_cast<int>(cols.size());
  for (int k = 0; k < ncols; ++k) {
    const char* g = cols[static_cast<std::size_t>(k)].c.group_title;
    if (g[0] == '\0' || std::strcmp(g, "=") == 0) continue;
    int end = k + 1;
    while (end < ncols) {
      const char* n = cols[static_cast<std::size_t>(end)].c.group_title;
      if (n[0] != '\0' && std::strcmp(n, "=") != 0) break;
      ++end;
    }
    const int need = static_cast<int>(std::strlen(g)) + (end - k);
    for (;;) {
      int total = 0;
      for (int j = k; j < end; ++j) total += cols[static_cast<std::size_t>(j)].width;
      if (total >= need) break;
      for (int j = k; j < end && total < need; ++j, ++total) cols[static_cast<std::size_t>(j)].width += 1;
    }
  }
}

// The table's head: the group titles' line (written when a column has a group title), the
// titles' line and the units' line.
struct Table_Head_Rec {
  std::string group_line, title_line, unit_line;
  bool group_written = false;
};

Table_Head_Rec Table_Head(const Work_Columns& cols) {
  Table_Head_Rec head;
  const std::string R = "╬r"_cp;
  const std::size_t ncols = cols.size();
  for (std::size_t k = 0; k < ncols; ++k) {
    const auto& w = cols[k];
    const char* g = w.c.group_title;
    if (std::strcmp(g, "=") != 0 && (g[0] != '\0' || head.group_written)) {
      int span = w.width;
      for (std::size_t j = k + 1; j < ncols && std::strcmp(cols[j].c.group_title, "=") == 0; ++j) span += cols[j].width + 1;
      const int length = static_cast<int>(std::strlen(g));
      const int before = std::max(static_cast<int>(std::lround((span - length) / 2.0)), 0);
      Append_Cut(head.group_line, R + Blanks(before) + g + Blanks(span + 1 - before - length));
      if (g[0] != '\0') head.group_written = true;
    }
    const char* title = w.c.title;
    const char* shown_title = title + ((title[0] == '-' || title[0] == '+') ? 1 : 0);
    const int tl = Marked_Text_Display_Length(shown_title);
    const int to = Title_Offset(title, tl, w.width, w.c.decimals, w.numeric);
    Append_Cut(head.title_line, R + Blanks(to) + shown_title + Blanks(w.width + 1 - to - tl));
    const int ul = Marked_Text_Display_Length(w.unit.c_str());
    const int uo = w.unit.empty() ? 0 : Title_Offset("", ul, w.width, w.c.decimals, w.numeric);
    Append_Cut(head.unit_line, R + Blanks(uo) + w.unit + Blanks(w.width + 1 - uo - ul));
  }
  return head;
}

// The block's opening: the caller's title lines, the layout line, the column boundaries and the
// head's lines.
void Write_Table_Head(FILE* stream, const Work_Columns& cols, const Table_Head_Rec& head, int flags,
                      const int32_t* title_counts, const char* const* title_lines) {
  if (!(flags & 0x4)) OLI_setYPositionCM(stream, 1, 0.1);
  if (title_counts != nullptr && title_lines != nullptr) {
    const int n0 = std::max(title_counts[0], 0), n1 = std::max(title_counts[1], 0), n2 = std::max(title_counts[2], 0);
    Print_To_Stream(stream, "#SHOWTABLE\n %d %d %d\n", n0, n1, n2);
    for (int i = 0; i < n0 + n1 + n2; ++i) Print_To_Stream(stream, " %s\n", title_lines[i] ? title_lines[i] : "");
  } else {
    Print_To_Stream(stream, "#SHOWTABLE\n 0 0 0\n");
  }
  int boundaries = 0;
  for (std::size_t k = 0; k + 1 < cols.size(); ++k)
    if (cols[k].c.boundary) ++boundaries;
  Print_To_Stream(stream, (flags & 0x1) ? " %d 0 -1 -1 %d" : " %d 1 -1 -1 %d", head.group_written ? 2 : 1, boundaries);
  if (flags & 0x8) Print_To_Stream(stream, " 0 0 0 0 0 0 0 %d", 2);
  Print_To_Stream(stream, "\n");
  if (cols.size() > 1) {
    int edge = 0;
    for (std::size_t k = 0; k + 1 < cols.size(); ++k) {
      edge += cols[k].width + 1;
      if (cols[k].c.boundary) Print_To_Stream(stream, " %f", static_cast<double>(edge));
    }
    Print_To_Stream(stream, "\n");
  }
  if (head.group_written) Print_To_Stream(stream, " %s\n", head.group_line.c_str());
  Print_To_Stream(stream, " %s\n", head.title_line.c_str());
  if (!(flags & 0x1)) Print_To_Stream(stream, " %s\n", head.unit_line.c_str());
}

// The cells the highlight selector marks: the overall largest (selector above the column count)
// or smallest (below its negative) shown value, underlined or with 999, −999 and 999999 bold;
// 9999 and 999999 mark the overall smallest as well.
struct Table_Highlight_Rec {
  int extreme_column = -1, extreme_row = -1;
  int low_column = -1, low_row = -1;
  bool bold = false;
};

// The numeric column and row of the overall largest (kind 0) or smallest (kind 1) shown value.
void Overall_Extreme(const Work_Columns& cols, int rows, int kind, const std::vector<int32_t>& shown, int* column, int* row) {
  for (std::size_t k = 0; k < cols.size(); ++k) {
    const auto& w = cols[k];
    if (!w.numeric) continue;
    const int i = Find_Extreme_Value_Index(kind, rows, w.numbers.data(), shown.data());
    if (i < 0) continue;
    if (*column < 0 || (kind == 0 ? w.numbers[i] > cols[static_cast<std::size_t>(*column)].numbers[*row]
                                  : w.numbers[i] < cols[static_cast<std::size_t>(*column)].numbers[*row])) {
      *column = static_cast<int>(k);
      *row = i;
    }
  }
}

Table_Highlight_Rec Table_Highlight(const Work_Columns& cols, int rows, int highlight, const std::vector<int32_t>& shown) {
  Table_Highlight_Rec h;
  h.bold = highlight == 999 || highlight == -999 || highlight == 999999;
  if (std::abs(highlight) > static_cast<int>(cols.size()))
    Overall_Extreme(cols, rows, highlight > 0 ? 0 : 1, shown, &h.extreme_column, &h.extreme_row);
  if (highlight == 9999 || highlight == 999999) Overall_Extreme(cols, rows, 1, shown, &h.low_column, &h.low_row);
  return h;
}

// The shown rows (reversed with flag 0x200; with 0x2 none whose numbers all round to zero), each
// cell with its marks, and the lines after rows.
void Write_Table_Rows(FILE* stream, const Work_Columns& cols, int rows, const std::vector<int32_t>& shown, int flags,
                      const int32_t* thick_lines, const Table_Highlight_Rec& marks) {
  char cell[Table_Cell_Size];
  for (int i = 0; i < rows; ++i) {
    const int r = (flags & 0x200) ? rows - 1 - i : i;
    if (!shown[static_cast<std::size_t>(r)]) continue;
    if (flags & 0x2) {
      bool all_zero = true;
      for (const auto& w : cols)
        if (w.numeric && !Rounds_To_Zero(w.numbers[r], w.c.decimals)) all_zero = false;
      if (all_zero) continue;
    }
    std::string line;
    for (std::size_t k = 0; k < cols.size(); ++k) {
      const auto& w = cols[k];
      const bool emphasis = w.c.emphasis != nullptr && w.c.emphasis[r] != 0;
      bool underline = false, bold = emphasis;
      if (w.numeric) {
        const int column = static_cast<int>(k);
        const bool overall = (column == marks.extreme_column && r == marks.extreme_row) ||
                             (column == marks.low_column && r == marks.low_row);
        underline = std::find(w.marked_first.begin(), w.marked_first.end(), r) != w.marked_first.end() ||
                    (overall && !marks.bold);
        bold = bold || std::find(w.marked_second.begin(), w.marked_second.end(), r) != w.marked_second.end() ||
               (overall && marks.bold);
      }
      const int32_t* key = w.c.footnote_keys != nullptr ? &w.c.footnote_keys[i] : nullptr;
      Format_Table_Cell(w.c.kind, w.Packed(), r, w.width, w.c.width, w.c.decimals, w.c.factor, underline,
                        bold, cell, key);
      line += cell;
    }
    if (Table_State.lines_after != nullptr && Table_State.lines_after[i]) line += "\n" + Row_Line(0.5);
    if (thick_lines != nullptr && thick_lines[r] && i != rows - 1) line += Row_Line(1.0);
    Print_To_Stream(stream, "%s\n", line.c_str());
  }
}

// The sum row: each summed column's sum ("n.e." where a value is not determined), the first
// column without a sum carrying the sum sign.
void Write_Sum_Row(FILE* stream, const Work_Columns& cols) {
  std::string line;
  bool first_blank = true;
  for (const auto& w : cols) {
    std::string field;
    if (Is_Marker(w.sum, -2e100, 3)) {
      field = Blanks(w.width);
      if (first_blank && w.width > 0) {
        const bool zz = std::strcmp(w.c.kind, "ZZ") == 0;
        field[static_cast<std::size_t>(zz ? w.width - 1 : std::min(1, w.width - 1))] = '\xB2';
        first_blank = false;
      }
    } else if (Is_Marker(w.sum, 2e100, 3)) {
      field = Blanks(w.width - 5) + "n.e. ";
    } else {
      field = Number_Text(w.sum, w.c.decimals == 0 ? 16 : 0, w.width, w.c.decimals);
    }
    line += " " + field;
  }
  Print_To_Stream(stream, "%s%s\n", line.c_str(), Row_Line(0.0).c_str());
}

// Under the table: the footnotes the cells used and the trailer lines.
void Write_Table_Notes(FILE* stream, int trailer_count, const char* const* trailer_lines) {
  if (!Table_State.footnotes.empty()) {
    const double left = Get_List_Left_Margin(), right = Get_List_Right_Margin();
    OLI_reserveSpaceCM(stream, static_cast<double>(Table_State.footnotes.size()) * 0.286);
    OLI_setYPositionCM(stream, 1, -0.114);
    for (const auto& f : Table_State.footnotes)
      if (f.uses > 0) Print_Note_Text(stream, "%s%s%s %s", "╬/"_cp, f.mark.c_str(), "╬r"_cp, f.text.c_str());
    OLI_setYPositionCM(stream, 1, 0.228);
    OLI_setMarginsCM(stream, 1, left, right);
  }
  if (trailer_count > 0 && trailer_lines != nullptr) {
    OLI_reserveSpaceCM(stream, trailer_count * 0.286);
    OLI_setYPositionCM(stream, 1, -0.19);
    for (int i = 0; i < trailer_count; ++i) Print_Note_Text(stream, "%s", trailer_lines[i] ? trailer_lines[i] : "");
    OLI_setYPositionCM(stream, 1, 0.19);
  }
}

}  // namespace

int OliTabelle(FILE* stream, int ncols, int rows, const Oli_Table_Column_Rec* columns,
               const int32_t* row_mask, const int32_t* thick_lines, int highlight, int flags,
               const int32_t* title_counts, const char* const* title_lines, int trailer_count,
               const char* const* trailer_lines) {
  if (stream == nullptr) return -1;
  if (ncols < 1 || rows < 1 || columns == nullptr) {
    if (flags & 0x40) OLI_setFlags(stream, 896);
    return -1;
  }
  if (ncols > Table_State.allocated_columns) {
    // Refused, not ended: the program and its unsaved work go on.
    Show_Tool_Message_Line(0, "%s",
                           "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Tabelle nicht ausgegeben");
    return -1;
  }
  Work_Columns cols = Gathered_Columns(columns, ncols, rows);
  if (flags & 0x400) {
    OLI_setFlags(stream, 896);
  } else if ((flags & 0x40) || rows >= Table_State.row_threshold) {
    OLI_setFlags(stream, 640);
  }
  const std::vector<int32_t> shown = Shown_Rows(cols, rows, flags, row_mask);
  const bool any_sum = Size_Columns(cols, rows, flags, shown);
  Widen_Groups(cols);
  Write_Table_Head(stream, cols, Table_Head(cols), flags, title_counts, title_lines);
  Write_Table_Rows(stream, cols, rows, shown, flags, thick_lines, Table_Highlight(cols, rows, highlight, shown));
  if (any_sum) Write_Sum_Row(stream, cols);
  Print_To_Stream(stream, "#END_OF_TEXT\n");
  if (!(flags & 0x4)) OLI_setYPositionCM(stream, 1, -0.4);
  Write_Table_Notes(stream, trailer_count, trailer_lines);
  if (flags & 0x40) OLI_setFlags(stream, 896);
  return 0;
}

void Init_Oli_Table_Options(Oli_Table_Options_Rec* options, int row_count) {
  if (options == nullptr) return;
  *options = Oli_Table_Options_Rec{};
  const int n = std::max(row_count, 1);
  options->row_mask = static_cast<int32_t*>(Realloc_Or_Exit(nullptr, sizeof(int32_t) * static_cast<std::size_t>(n), 0));
  for (int i = 0; i < n; ++i) options->row_mask[i] = 1;
}

void Free_Oli_Table_Options(Oli_Table_Options_Rec* options) {
  if (options == nullptr) return;
  std::free(options->row_mask);
  options->row_mask = nullptr;
}

int Print_Oli_Table(FILE* stream, int row_count, int column_count,
                    const Oli_Table_Column_Rec* columns, const Oli_Table_Options_Rec* options) {
  Oli_Table_Options_Rec defaults;
  if (options == nullptr) {
    Init_Oli_Table_Options(&defaults, row_count);
    options = &defaults;
  }
  Table_State.lines_after = options->lines_after;
  Table_State.reference_column = options->reference_column;
  const int32_t counts[3] = {0, 0, 0};
  const int result = OliTabelle(stream, column_count, row_count, columns, options->row_mask,
                                options->thick_lines, 0, options->flags, counts, nullptr,
                                options->trailer_count, options->trailer_lines);
  Table_State.lines_after = nullptr;
  Table_State.reference_column = -1;
  if (options == &defaults) Free_Oli_Table_Options(&defaults);
  return result;
}

void Print_Oli_Row_Table(FILE* stream, int record_count, int value_count,
                         const Oli_Row_Table_Rec* records) {
  if (stream == nullptr || record_count < 1 || value_count < 1 || records == nullptr) return;
  int label_width = 0, unit_width = 0, cell_width = 0;
  char cell[Table_Cell_Size];
  auto format = [&](const Oli_Row_Table_Rec& rec, int v, int width) {
    const bool gew = Starts_With(rec.kind, "GEW");
    Format_Table_Cell(gew ? "GEW" : (rec.kind[0] ? rec.kind : "-"), rec.values, v, width, rec.width,
                      rec.decimals, rec.factor, gew, 0, cell, nullptr);
  };
  for (int i = 0; i < record_count; ++i) {
    const auto& rec = records[i];
    label_width = std::max(label_width, static_cast<int>(strnlen(rec.label, sizeof rec.label)));
    unit_width = std::max(unit_width, static_cast<int>(strnlen(rec.kind, sizeof rec.kind)));
    for (int v = 0; v < value_count; ++v) {
      format(rec, v, rec.width);
      cell_width = std::max(cell_width, static_cast<int>(std::strlen(cell)));
    }
  }
  OLI_setYPositionCM(stream, 1, 0.1);
  Print_To_Stream(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_count + 1);
  double boundary = label_width + 1;
  Print_To_Stream(stream, " %f", boundary);
  boundary = label_width + unit_width + 3;
  Print_To_Stream(stream, " %f", boundary);
  for (int v = 1; v < value_count; ++v) {
    boundary += cell_width + 1;
    Print_To_Stream(stream, " %f", boundary);
  }
  Print_To_Stream(stream, "\n");
  for (int i = 0; i < record_count; ++i) {
    const auto& rec = records[i];
    const bool gew = Starts_With(rec.kind, "GEW");
    const std::string label(rec.label, strnlen(rec.label, sizeof rec.label));
    const std::string kind(rec.kind, strnlen(rec.kind, sizeof rec.kind));
    const std::string shown_label = gew ? "╬u╬b"_cp + label + "╬r╬u"_cp : "╬b"_cp + label + "╬r"_cp;
    const std::string unit = gew ? std::string() : kind + "╬r"_cp;
    Print_To_Stream(stream, " %s ", (shown_label + Blanks(label_width - static_cast<int>(label.size()))).c_str());
    Print_To_Stream(stream, " %s", (unit + Blanks(unit_width - (gew ? 0 : static_cast<int>(kind.size())))).c_str());
    for (int v = 0; v < value_count; ++v) {
      format(rec, v, rec.width);
      Print_To_Stream(stream, "%s", cell);
    }
    if (i + 1 < record_count) Print_To_Stream(stream, "%s", Row_Line(1.0).c_str());
    Print_To_Stream(stream, "\n");
  }
  Print_To_Stream(stream, "#END_OF_TEXT\n");
  OLI_setYPositionCM(stream, 1, -0.4);
}
