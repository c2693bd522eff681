#include "annex/nad_ec1_tables.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/nad_text_io.h"
#include "environment/text_services.h"
#include "platform/native_path.h"

namespace {

char* Copy_Text(const char* text) {
  const std::size_t n = std::strlen(text ? text : "");
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (copy) std::memcpy(copy, text ? text : "", n + 1);
  return copy;
}

void Free_Table(EC1_Table_Rec* table) {
  if (!table) return;
  std::free(table->title);
  std::free(table->subtitle);
  std::free(table->values_title);
  std::free(table->unit);
  std::free(table->values);
  std::free(table);
}

// The table number n (1 … 10) behind a line prefix such as "#TAB" or "~TAB"; 0 otherwise.
int Table_Number(const char* line, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  if (std::strncmp(line, prefix, length) != 0) return 0;
  int n = 0;
  if (std::sscanf(line + length, "%d", &n) != 1) return 0;
  return n;
}

void Drop_Values(EC1_Table_Rec* table) {
  if (!table) return;
  std::free(table->values_title);
  table->values_title = nullptr;
  table->has_values = 0;
}

std::string Folder_File(const char* variable, const char* tail) {
  const char* folder = NAD_Get_Env(variable);
  if (!folder) return {};
  char built[1024];
  const int n = std::snprintf(built, sizeof built, "%s\\%s", folder, tail);
  if (n < 0 || n >= static_cast<int>(sizeof built)) return {};
  return Native_Path(built);
}

// Largest table the definitions may ask for: bounds the allocation of a hostile file.
constexpr int Max_Table_Cells = 100000;

}  // namespace

int Read_EC1_Table_Definitions(NAD_EC1_Tables_Rec* block) {
  if (!block) return 0;
  const std::string path = Folder_File("DATA", "NAD\\WUSL-Tabs.def");
  FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!file) return 0;
  for (int i = 0; i < EC1_Table_Slots; ++i) {
    Free_Table(block->tables[i]);
    block->tables[i] = nullptr;
    block->selection[i] = 0;
  }
  int complete = 0;
  char line[199];
  while (Read_Line_Without_Newline(line, sizeof line, file)) {
    const int n = Table_Number(line, "#TAB");
    if (n < 1 || n > EC1_Table_Slots) continue;
    Free_Table(block->tables[n - 1]);
    auto* table = static_cast<EC1_Table_Rec*>(std::calloc(1, sizeof(EC1_Table_Rec)));
    block->tables[n - 1] = table;
    if (!table) break;
    char text[199];
    if (!Read_Line_Without_Newline(text, sizeof text, file)) break;
    table->title = Copy_Text(text);
    if (!Read_Line_Without_Newline(text, sizeof text, file)) break;
    table->subtitle = Copy_Text(text);
    int* l = table->layout;
    if (std::fscanf(file, "%d%d%d%d", &l[0], &l[1], &l[2], &l[3]) != 4) break;
    if (std::fscanf(file, "%d%d%d%d", &l[4], &l[5], &l[6], &l[7]) != 4) break;
    char unit[64];
    if (std::fscanf(file, "%d%d%63s", &table->columns, &table->rows, unit) != 3) break;
    table->unit = Copy_Text(unit);
    l[4] -= l[0];
    l[5] -= l[1];
    if (table->columns < 0 || table->rows < 0 ||
        (table->columns > 0 && table->rows > Max_Table_Cells / table->columns)) {
      table->columns = table->rows = 0;
      break;
    }
    const int cells = table->columns * table->rows;
    table->values = static_cast<double*>(std::calloc(cells > 0 ? cells : 1, sizeof(double)));
    if (!table->values || !table->title || !table->subtitle || !table->unit) break;
    ++complete;
  }
  std::fclose(file);
  return complete;
}

void Read_EC1_Table_Values(FILE* file, const char* annex_name, NAD_EC1_Tables_Rec* block) {
  if (!file || !annex_name || !block) return;
  const std::size_t name_length = std::strlen(annex_name);
  char line[299];
  while (Read_Line_Without_Newline(line, sizeof line, file)) {
    if (std::strncmp(line, "#NAD", 4) != 0) continue;
    if (!Read_Line_Without_Newline(line, sizeof line, file)) break;
    if (std::strncmp(line, annex_name, name_length) != 0) continue;
    int variant = 0;
    if (std::fscanf(file, "%d", &variant) == 1) block->variant = variant;
    while (Read_Line_Without_Newline(line, sizeof line, file)) {
      if (std::strncmp(line, "#NAD", 4) == 0) break;
      if (std::strncmp(line, "~TAB99", 6) == 0) {
        int count = 0, second = 0;
        if (std::fscanf(file, "%d%d", &count, &second) != 2) continue;
        if (count > EC1_Table_Slots) count = EC1_Table_Slots;
        for (int i = 0; i < count; ++i)
          if (std::fscanf(file, "%d", &block->selection[i]) != 1) break;
        continue;
      }
      if (std::strncmp(line, "~DATA", 5) == 0) {
        int dropped = 0, a = 0, b = 0;
        if (std::fscanf(file, "%d%d%d", &dropped, &a, &b) == 3) {
          block->data_a = a;
          block->data_b = b;
        }
        continue;
      }
      const int n = Table_Number(line, "~TAB");
      if (n < 1 || n > EC1_Table_Slots || !block->tables[n - 1]) continue;
      EC1_Table_Rec* table = block->tables[n - 1];
      char title[299];
      if (!Read_Line_Without_Newline(title, sizeof title, file)) break;
      std::free(table->values_title);
      table->values_title = Copy_Text(title);
      const int cells = table->columns * table->rows;
      for (int i = 0; i < cells && table->values; ++i)
        if (std::fscanf(file, "%lf", &table->values[i]) != 1) break;
      table->has_values = 1;
    }
  }
}

void Read_NAD_EC1_Tables(int n, const char* annex_name, NAD_EC1_Tables_Rec* block) {
  const std::string path =
      n != 0 ? Folder_File("DRAM", "WUSL-NADs.def") : Folder_File("DATA", "NAD\\WUSL-Tabs.val");
  FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!file) return;
  Read_EC1_Table_Values(file, annex_name, block);
  std::fclose(file);
}

void Init_EC1_Tables(NAD_EC1_Tables_Rec* block) {
  if (!block) return;
  block->data_a = 2;
  block->data_b = 2;
  Read_NAD_EC1_Tables(0, "EC-Standardparameter", block);
}

void Select_EC1_Table_Variant(NAD_EC1_Tables_Rec* block, int code) {
  if (!block) return;
  block->variant = code != 0 ? 2 : 1;
  Drop_Values(block->tables[code != 0 ? 8 : 7]);
}

void Write_EC1_Tables(FILE* file, const NAD_EC1_Tables_Rec* block) {
  if (!file || !block) return;
  std::fprintf(file, "~DATA\n");
  std::fprintf(file, "%d %d %d\n\n", 1, block->data_a, block->data_b);
  for (int i = 0; i < EC1_Table_Slots; ++i) {
    const EC1_Table_Rec* table = block->tables[i];
    if (!table || !table->has_values) continue;
    std::fprintf(file, "~TAB%d\n", i + 1);
    std::fprintf(file, "%s\n", table->values_title ? table->values_title : "");
    for (int r = 0; r < table->rows; ++r) {
      for (int c = 0; c < table->columns; ++c) std::fprintf(file, " %6.3f", table->values[r * table->columns + c]);
      std::fprintf(file, "\n");
    }
    std::fprintf(file, "\n");
  }
  std::fprintf(file, "~TAB99\n %d 0", EC1_Table_Slots);
  for (int s : block->selection) std::fprintf(file, " %d", s);
  std::fprintf(file, "\n\n");
}

int Save_EC1_Tables_File(int append, const char* annex_name, const NAD_EC1_Tables_Rec* block) {
  if (!block) return 0;
  const std::string path = Folder_File("DRAM", "WUSL-NADs.def");
  FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), append ? "a" : "w");
  if (!file) return 0;
  std::fprintf(file, "#NAD\n");
  std::fprintf(file, "%s\n", annex_name ? annex_name : "");
  std::fprintf(file, "%d\n\n", block->variant);
  Write_EC1_Tables(file, block);
  const bool ok = std::ferror(file) == 0;
  return std::fclose(file) == 0 && ok ? 1 : 0;
}

int Compare_EC1_Tables(const NAD_EC1_Tables_Rec* a, const NAD_EC1_Tables_Rec* b) {
  if (!a || !b) return a != b;
  for (int i = 0; i < EC1_Table_Slots; ++i) {
    const EC1_Table_Rec* x = a->tables[i];
    const EC1_Table_Rec* y = b->tables[i];
    if (!x || !y) continue;
    if ((x->has_values != 0) != (y->has_values != 0)) return 1;
    if (!x->has_values) continue;
    const int cells_x = x->columns * x->rows;
    const int cells_y = y->columns * y->rows;
    const int cells = cells_x < cells_y ? cells_x : cells_y;
    for (int k = 0; k < cells; ++k)
      if (std::fabs(x->values[k] - y->values[k]) > 0.0001) return 1;
  }
  for (int i = 0; i < EC1_Table_Slots; ++i)
    if (a->selection[i] != b->selection[i]) return 1;
  return a->data_a != b->data_a || a->data_b != b->data_b ? 1 : 0;
}

void Copy_EC1_Tables(NAD_EC1_Tables_Rec* dst, const NAD_EC1_Tables_Rec* src) {
  if (!dst || !src || dst == src) return;
  for (int i = 0; i < EC1_Table_Slots; ++i) {
    EC1_Table_Rec* d = dst->tables[i];
    const EC1_Table_Rec* s = src->tables[i];
    if (!d) continue;
    if (s && s->has_values) {
      std::free(d->values_title);
      d->values_title = Copy_Text("benutzerdefiniert, editierbar");
      const int cells_d = d->columns * d->rows;
      const int cells_s = s->columns * s->rows;
      for (int k = 0; k < cells_d && k < cells_s; ++k) d->values[k] = s->values[k];
      d->has_values = 1;
    } else {
      d->has_values = 0;
    }
  }
  for (int i = 0; i < EC1_Table_Slots; ++i) dst->selection[i] = src->selection[i];
  dst->data_a = src->data_a;
  dst->data_b = src->data_b;
}

void Free_EC1_Tables(NAD_EC1_Tables_Rec* block) {
  if (!block) return;
  for (auto*& table : block->tables) {
    Free_Table(table);
    table = nullptr;
  }
}
