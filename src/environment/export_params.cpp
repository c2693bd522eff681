#include "environment/export_params.h"

#include <algorithm>
#include <cstring>

#include "environment/text_blocks.h"
#include "environment/text_services.h"
#include "foundation/environment_io.h"
#include "foundation/memory.h"
#include "foundation/record_fields.h"

namespace {

constexpr int Name_Size = 200;
const char Empty_Text[] = "";

template <class T>
bool Resize(T*& array, int old_count, int count) {
  if (count == 0) {
    Free_Memory(__FILE__, __LINE__, "null", array);
    array = nullptr;
    return true;
  }
  void* grown = Realloc_Memory(__FILE__, __LINE__, "null", array, sizeof(T) * static_cast<std::size_t>(count));
  if (grown == nullptr) return false;
  array = static_cast<T*>(grown);
  for (int i = old_count; i < count; ++i) array[i] = T{};
  return true;
}

char* Duplicate(const char* text) { return Dup_String_Memory(__FILE__, __LINE__, "null", text); }

void Release(void* block) { Free_Memory(__FILE__, __LINE__, "null", block); }

// Reads a count of the stream: a number from 0 to the largest list.
bool Read_Count(FILE* file, int* count) {
  int n = 0;
  if (!Scan_Value(file, &n) || n < 0 || n > Export_List_Max_Count) return false;
  *count = n;
  return true;
}

}  // namespace

int Init_Export_Param_Header(Export_Param_Header_Rec* header) {
  if (header == nullptr) return 0;
  *header = Export_Param_Header_Rec{};
  return 1;
}

int Set_Export_Param_Header(int type, int id, int value, const char* name, Export_Param_Header_Rec* header) {
  if (header == nullptr) return 0;
  header->type = type;
  header->id = id;
  header->value = value;
  Release(header->name);
  header->name = nullptr;
  if (name == nullptr) return 1;
  header->name = Duplicate(name);
  return header->name != nullptr ? 1 : 0;
}

int Set_Export_Param_Text(char* text, Export_Param_Header_Rec* header) {
  if (header == nullptr) return 0;
  if (header->text != text) Free_If_Set(header->text);
  header->text = text;
  return 1;
}

void Free_Export_Param_Header(Export_Param_Header_Rec* header) {
  if (header == nullptr) return;
  Release(header->name);
  Free_If_Set(header->text);
}

int Write_Export_Param_Header(FILE* file, const Export_Param_Header_Rec* header) {
  if (file == nullptr || header == nullptr) return 0;
  const int n = std::fprintf(file, "0x%x %d \xAE%s\xAF %d %d\n", static_cast<unsigned>(header->type), header->id,
                             header->name ? header->name : "", header->value, header->text ? 1 : 0);
  if (n <= 0) return 0;
  if (header->text == nullptr) return 1;
  Write_Text_Block(file, header->text);
  return std::fprintf(file, "#EOC\n") > 0 ? 1 : 0;
}

int Read_Export_Param_Header(FILE* file, Export_Param_Header_Rec* header) {
  if (file == nullptr || header == nullptr) return 0;
  *header = Export_Param_Header_Rec{};
  long long type = 0;
  int id = 0;
  // The type with automatic base ("0x1f", "31" and "037" are one type).
  if (std::fscanf(file, " %lli", &type) != 1 || type < -2147483648LL || type > 4294967295LL) return 0;
  if (!Scan_Value(file, &id)) return 0;
  char name[Name_Size];
  if (Read_Delimited_String(file, name, sizeof name, 0xAE, 0xAF) < 0) return 0;
  int rest[2] = {0, 0};
  Read_Int_Line(file, rest, 2);
  header->type = static_cast<int>(static_cast<unsigned>(type & 0xFFFFFFFFLL));
  header->id = id;
  header->value = rest[0];
  header->name = Duplicate(name);
  if (header->name == nullptr) return 0;
  if (rest[1] & 1) {
    header->text = Read_Text_Block(file);
    char line[512];
    while (Read_Line_Without_Newline(line, sizeof line, file) != nullptr)
      if (std::strncmp(line, "#EOC", 4) == 0) break;
  }
  return 1;
}

int Init_Export_Value_Lists(Export_Value_Lists_Rec* lists) {
  if (lists == nullptr) return 0;
  *lists = Export_Value_Lists_Rec{};
  return 1;
}

int Size_Export_Value_Lists(Export_Value_Lists_Rec* lists, int n_int, int n_double, int n_string) {
  if (lists == nullptr) return 0;
  n_int = std::max(n_int, 0);
  n_double = std::max(n_double, 0);
  n_string = std::max(n_string, 0);
  if (n_int != lists->n_int) {
    if (n_int > Export_List_Max_Count || !Resize(lists->ints, lists->n_int, n_int)) return 0;
    lists->n_int = n_int;
  }
  if (n_double != lists->n_double) {
    if (n_double > Export_List_Max_Count || !Resize(lists->doubles, lists->n_double, n_double)) return 0;
    lists->n_double = n_double;
  }
  if (n_string != lists->n_string) {
    if (n_string > Export_List_Max_Count) return 0;
    for (int i = n_string; i < lists->n_string; ++i) {
      Release(lists->strings[i]);
      lists->strings[i] = nullptr;
    }
    if (!Resize(lists->strings, lists->n_string, n_string)) return 0;
    lists->n_string = n_string;
  }
  return 1;
}

void Clear_Export_Value_Lists(Export_Value_Lists_Rec* lists) {
  if (lists == nullptr) return;
  for (int i = 0; lists->ints && i < lists->n_int; ++i) lists->ints[i] = 0;
  for (int i = 0; lists->doubles && i < lists->n_double; ++i) lists->doubles[i] = 0.0;
  for (int i = 0; lists->strings && i < lists->n_string; ++i) {
    Release(lists->strings[i]);
    lists->strings[i] = nullptr;
  }
}

void Free_Export_Value_Lists(Export_Value_Lists_Rec* lists) {
  if (lists == nullptr) return;
  for (int i = 0; lists->strings && i < lists->n_string; ++i) Release(lists->strings[i]);
  Release(lists->ints);
  Release(lists->doubles);
  Release(lists->strings);
  *lists = Export_Value_Lists_Rec{};
}

int Copy_Export_Value_Lists(Export_Value_Lists_Rec* dst, const Export_Value_Lists_Rec* src) {
  if (dst == nullptr) return 0;
  if (src == dst) return 1;
  if (src == nullptr) return Size_Export_Value_Lists(dst, 0, 0, 0);
  const int n_int = src->ints ? src->n_int : 0, n_double = src->doubles ? src->n_double : 0;
  const int n_string = src->strings ? src->n_string : 0;
  if (!Size_Export_Value_Lists(dst, n_int, n_double, n_string)) return 0;
  for (int i = 0; i < n_int; ++i) dst->ints[i] = src->ints[i];
  for (int i = 0; i < n_double; ++i) dst->doubles[i] = src->doubles[i];
  int ok = 1;
  for (int i = 0; i < n_string; ++i) {
    Release(dst->strings[i]);
    dst->strings[i] = nullptr;
    if (src->strings[i] == nullptr) continue;
    dst->strings[i] = Duplicate(src->strings[i]);
    if (dst->strings[i] == nullptr) ok = 0;
  }
  return ok;
}

int Has_Export_Values(const Export_Value_Lists_Rec* lists) {
  if (lists == nullptr) return 0;
  for (int i = 0; lists->ints && i < lists->n_int; ++i)
    if (lists->ints[i] != 0) return 1;
  for (int i = 0; lists->doubles && i < lists->n_double; ++i)
    if (lists->doubles[i] != 0.0) return 1;
  for (int i = 0; lists->strings && i < lists->n_string; ++i)
    if (lists->strings[i] != nullptr) return 1;
  return 0;
}

int Get_Export_Int(const Export_Value_Lists_Rec* lists, int i) {
  return lists && lists->ints && i >= 0 && i < lists->n_int ? lists->ints[i] : 0;
}

double Get_Export_Double(const Export_Value_Lists_Rec* lists, int i) {
  return lists && lists->doubles && i >= 0 && i < lists->n_double ? lists->doubles[i] : 0.0;
}

const char* Get_Export_String(const Export_Value_Lists_Rec* lists, int i) {
  return lists && lists->strings && i >= 0 && i < lists->n_string ? lists->strings[i] : Empty_Text;
}

int Get_Export_Values(const Export_Value_Lists_Rec* lists, int* out_int, const int* default_int, int n_int,
                      double* out_double, const double* default_double, int n_double, const char** out_string,
                      const char* const* default_string, int n_string) {
  if (lists == nullptr) return 0;
  for (int i = 0; out_int && i < n_int; ++i)
    out_int[i] = lists->ints && i < lists->n_int ? lists->ints[i] : default_int ? default_int[i] : 0;
  for (int i = 0; out_double && i < n_double; ++i)
    out_double[i] =
        lists->doubles && i < lists->n_double ? lists->doubles[i] : default_double ? default_double[i] : 0.0;
  for (int i = 0; out_string && i < n_string; ++i)
    out_string[i] = lists->strings && i < lists->n_string ? lists->strings[i]
                    : default_string                      ? default_string[i]
                                                          : Empty_Text;
  return 1;
}

namespace {

int Needed(int k, const int* to) {
  if (to == nullptr) return k;
  int needed = 0;
  for (int j = 0; j < k; ++j) needed = std::max(needed, to[j] + 1);
  return needed;
}

template <class T>
void Store(T* dst, const T* src, const int* from, int k, const int* to) {
  if (src == nullptr) return;
  for (int j = 0; j < k; ++j) {
    const int d = to ? to[j] : j, s = from ? from[j] : j;
    if (d >= 0 && s >= 0) dst[d] = src[s];
  }
}

}  // namespace

int Set_Export_Values(Export_Value_Lists_Rec* lists, const int* ints, const int* int_from, int k_int,
                      const int* int_to, const double* doubles, const int* double_from, int k_double,
                      const int* double_to, const char* const* strings, const int* string_from, int k_string,
                      const int* string_to) {
  if (lists == nullptr) return 0;
  k_int = std::max(k_int, 0);
  k_double = std::max(k_double, 0);
  k_string = std::max(k_string, 0);
  if (!Size_Export_Value_Lists(lists, std::max(Needed(k_int, int_to), lists->n_int),
                               std::max(Needed(k_double, double_to), lists->n_double),
                               std::max(Needed(k_string, string_to), lists->n_string)))
    return 0;
  Store(lists->ints, ints, int_from, k_int, int_to);
  Store(lists->doubles, doubles, double_from, k_double, double_to);
  int ok = 1;
  for (int j = 0; strings && j < k_string; ++j) {
    const int d = string_to ? string_to[j] : j, s = string_from ? string_from[j] : j;
    if (d < 0) continue;
    Release(lists->strings[d]);
    lists->strings[d] = nullptr;
    if (s >= 0 && strings[s] != nullptr) {
      lists->strings[d] = Duplicate(strings[s]);
      if (lists->strings[d] == nullptr) ok = 0;
    }
  }
  return ok;
}

int Write_Export_Value_Lists(FILE* file, const Export_Value_Lists_Rec* lists) {
  if (file == nullptr || lists == nullptr) return 0;
  const int n_int = lists->ints ? lists->n_int : 0, n_double = lists->doubles ? lists->n_double : 0;
  const int n_string = lists->strings ? lists->n_string : 0;
  if (std::fprintf(file, "%d %d %d\n", n_int, n_double, n_string) < 0) return 0;
  if (n_int > 0) {
    for (int i = 0; i < n_int; ++i)
      if (std::fprintf(file, " %d", lists->ints[i]) < 0) return 0;
    if (std::fprintf(file, "\n") < 0) return 0;
  }
  if (n_double > 0) {
    for (int i = 0; i < n_double; ++i)
      if (std::fprintf(file, " %.6e", lists->doubles[i]) < 0) return 0;
    if (std::fprintf(file, "\n") < 0) return 0;
  }
  for (int i = 0; i < n_string; ++i)
    if (Write_Quoted_String(file, lists->strings[i]) != 0 || std::fprintf(file, "\n") < 0) return 0;
  return std::ferror(file) ? 0 : 1;
}

int Read_Export_Value_Lists(FILE* file, int cap_int, int cap_double, int cap_string, Export_Value_Lists_Rec* lists,
                            int flags) {
  if (file == nullptr || lists == nullptr) return 0;
  *lists = Export_Value_Lists_Rec{};
  int n_int = 0, n_double = 0, n_string = 0;
  if (cap_int >= 0 && !Read_Count(file, &n_int)) return 0;
  if (cap_double >= 0 && !Read_Count(file, &n_double)) return 0;
  if (cap_string >= 0 && !Read_Count(file, &n_string)) return 0;
  if (flags & 1) {
    cap_int = n_int;
    cap_double = n_double;
    cap_string = n_string;
  }
  if (!Size_Export_Value_Lists(lists, cap_int, cap_double, cap_string)) return 0;
  for (int i = 0; i < n_int; ++i) {
    int v = 0;
    if (!Scan_Value(file, &v)) return 0;
    if (i < lists->n_int) lists->ints[i] = v;
  }
  for (int i = 0; i < n_double; ++i) {
    double v = 0;
    if (!Scan_Value(file, &v)) return 0;
    if (i < lists->n_double) lists->doubles[i] = v;
  }
  for (int i = 0; i < n_string; ++i) {
    char text[100];
    // A stream that ends before its strings is cut, not a run of empty strings.
    if (Read_Quoted_String(file, text, sizeof text) == 0 && std::feof(file)) return 0;
    if (i >= lists->n_string) continue;
    lists->strings[i] = Duplicate(text);
    if (lists->strings[i] == nullptr) return 0;
  }
  return 1;
}
