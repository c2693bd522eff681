/*
 * Writes data blocks as a marker, a key line and value lists, and finds them again by going from
 * marker to marker until a key fits a pattern. The value -1 is both the unset key item and the
 * wildcard, so a freshly initialised key used as a pattern accepts any block. Result blocks have
 * the same key and value lists; their seventh key item picks one of two constant tables, and the
 * row of a quantity there is the index of its double. A block has to be initialised before it is
 * sized, read into or freed.
 */
#include "environment/export_blocks.h"

#include <cstring>

#include "environment/text_services.h"
#include "foundation/environment_io.h"
#include "foundation/memory.h"
#include "foundation/record_fields.h"

namespace {

constexpr const char* Marker = "<WMB";

// Row i describes double i of a block, while id is the number callers ask for; moving a row
// changes which double a quantity reads.
constexpr Result_Quantity_Rec Member_Quantities[] = {
    {"ul", "mm", 0},         {"um", "mm", 1},         {"un", "mm", 2},     {"vl", "\x89", 3},
    {"vm", "\x89", 4},       {"vn", "\x89", 5},       {"N", "kN", 6},      {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},      {"T", "kN/m", 9},        {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};
// Here row and id differ: id 18 stands in row 6. Id 24 is shared with the member table and stands
// in row 12 of both.
constexpr Result_Quantity_Rec Support_Quantities[] = {
    {"ur", "mm", 12},   {"us", "mm", 13},   {"ut", "mm", 14},   {"vr", "\x89", 15}, {"vs", "\x89", 16},
    {"vt", "\x89", 17}, {"APr", "kN", 18},  {"APs", "kN", 19},  {"APt", "kN", 20},  {"AMr", "kN/m", 21},
    {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23}, {"kmod", "-", 24},
};
// The count has to equal the number of rows, since the search loop runs up to it.
constexpr Result_Quantity_Table Member_Table = {13, Member_Quantities};
constexpr Result_Quantity_Table Support_Table = {13, Support_Quantities};

void Unset_Key(int* key) {
  for (int i = 0; i < Export_Key_Items; ++i) key[i] = -1;
}

int Result_Kind(const Export_Result_Block_Rec* block) { return block->key[6]; }

}  // namespace

int Init_Export_Data_Block(Export_Data_Block_Rec* block) {
  if (block == nullptr) return 0;
  Unset_Key(block->key);
  return Init_Export_Value_Lists(&block->values);
}

int Size_Export_Data_Block(Export_Data_Block_Rec* block, int n_int, int n_double, int n_string) {
  return block ? Size_Export_Value_Lists(&block->values, n_int, n_double, n_string) : 0;
}

void Free_Export_Data_Block_Values(Export_Data_Block_Rec* block) {
  if (block != nullptr) Free_Export_Value_Lists(&block->values);
}

int Get_Export_Block_Int(const Export_Data_Block_Rec* block, int i) {
  return Get_Export_Int(block ? &block->values : nullptr, i);
}

double Get_Export_Block_Double(const Export_Data_Block_Rec* block, int i) {
  return Get_Export_Double(block ? &block->values : nullptr, i);
}

const char* Get_Export_Block_String(const Export_Data_Block_Rec* block, int i) {
  return Get_Export_String(block ? &block->values : nullptr, i);
}

int Get_Export_Block_Key_Item(const int* key, int i) {
  // The cast turns a negative index into a large number, so one comparison covers both ends.
  // Outside the range the result is 0, not the unset value -1.
  return key != nullptr && static_cast<unsigned>(i) < Export_Key_Items ? key[i] : 0;
}

// A pattern 5, -1, 2 with the rest -1 accepts a key starting 5, 9, 2 and rejects 5, 9, 3. The
// wildcard works on the pattern's side alone: a -1 in the key does not satisfy a pattern item of
// 2.
int Match_Export_Block_Key(const int* key, const int* pattern) {
  if (key == nullptr) return 0;
  if (pattern == nullptr) return 1;
  for (int i = 0; i < Export_Key_Items; ++i)
    if (pattern[i] != -1 && pattern[i] != key[i]) return 0;
  return 1;
}

int Write_Export_Block_Marker(FILE* file) {
  // The leading line feed puts the marker at the start of a line even when the previous output did
  // not end its own.
  return file != nullptr && std::fprintf(file, "\n%s\n", Marker) > 0 ? 1 : 0;
}

int Write_Export_Block_Key(FILE* file, const int* key) {
  if (file == nullptr || key == nullptr) return 0;
  for (int i = 0; i < Export_Key_Items; ++i)
    if (std::fprintf(file, "%s%d", i == 0 ? "" : "|", key[i]) < 0) return 0;
  return std::fprintf(file, "\n") < 0 ? 0 : 1;
}

int Read_Export_Block_Key(FILE* file, int* key) {
  if (file == nullptr || key == nullptr) return 0;
  // Resetting first lets a short line leave the rest unset: "3|7" gives 3, 7 and five times -1.
  // After a failure the items read so far remain in key.
  Unset_Key(key);
  for (int i = 0; i < Export_Key_Items; ++i) {
    int item = 0;
    if (!Scan_Value(file, &item)) return 0;
    key[i] = item;
    const int c = std::fgetc(file);
    if (c == '\n') return 1;
    if (c == '\r' && std::fgetc(file) == '\n') return 1;
    if (c != '|') return 0;
  }
  // Reached when a '|' follows the seventh item; the surplus items are dropped so that the value
  // lists start on the next line.
  Skip_Rest_Of_Line(file);
  return 1;
}

int Seek_Export_Block_Marker(FILE* file, int rewind) { return Seek_Keyword_Line(file, Marker, rewind); }

int Write_Export_Data_Block(FILE* file, const Export_Data_Block_Rec* block) {
  if (file == nullptr || block == nullptr) return 0;
  return Write_Export_Block_Marker(file) && Write_Export_Block_Key(file, block->key) &&
                 Write_Export_Value_Lists(file, &block->values)
             ? 1
             : 0;
}

int Read_Export_Data_Block(FILE* file, const int* pattern, Export_Data_Block_Rec* block) {
  if (file == nullptr || block == nullptr) return 0;
  for (;;) {
    // The search goes on from the current position, so the values of a rejected block are passed
    // over on the way to the next marker.
    if (Seek_Export_Block_Marker(file, 0) != 1) return 0;
    // A damaged key line ends the whole search. The block's key receives each candidate, so after
    // a failure it may hold one that did not match.
    if (!Read_Export_Block_Key(file, block->key)) return 0;
    if (Match_Export_Block_Key(block->key, pattern)) break;
  }
  return Read_Export_Value_Lists(file, 0, 0, 0, &block->values, 1);
}

Export_Result_Block_Rec* New_Export_Result_Block() {
  auto* block = static_cast<Export_Result_Block_Rec*>(
      Alloc_Memory(__FILE__, __LINE__, "null", sizeof(Export_Result_Block_Rec)));
  if (block != nullptr) Init_Export_Result_Block(block);
  return block;
}

int Init_Export_Result_Block(Export_Result_Block_Rec* block) {
  if (block == nullptr) return 0;
  Unset_Key(block->key);
  block->quantities = nullptr;
  return Init_Export_Value_Lists(&block->values);
}

int Size_Export_Result_Block(Export_Result_Block_Rec* block, int n_int, int n_double, int n_string) {
  return block ? Size_Export_Value_Lists(&block->values, n_int, n_double, n_string) : 0;
}

void Free_Export_Result_Block_Values(Export_Result_Block_Rec* block) {
  if (block != nullptr) Free_Export_Value_Lists(&block->values);
}

// The quantities pointer is left alone, since the block does not own its table.
void Free_Export_Result_Block(Export_Result_Block_Rec* block) {
  if (block == nullptr) return;
  Free_Export_Result_Block_Values(block);
  Free_Memory(__FILE__, __LINE__, "null", block);
}

const Result_Quantity_Table* Get_Result_Quantity_Table(int kind) {
  if (kind == 0 || kind == 2) return &Member_Table;
  if (kind == 1 || kind == 3) return &Support_Table;
  return nullptr;
}

// Goes by the key alone; a table set in the block itself is considered in Get_Result_Block_Values.
const Result_Quantity_Table* Get_Result_Block_Quantity_Table(const Export_Result_Block_Rec* block) {
  return block ? Get_Result_Quantity_Table(Result_Kind(block)) : nullptr;
}

int Find_Result_Quantity_Index(const Result_Quantity_Table* table, int id) {
  if (table == nullptr || table->entries == nullptr) return -1;
  for (int i = 0; i < table->count; ++i)
    if (table->entries[i].id == id) return i;
  return -1;
}

const Result_Quantity_Rec* Find_Result_Quantity(const Result_Quantity_Table* table, int id) {
  const int i = Find_Result_Quantity_Index(table, id);
  return i >= 0 ? &table->entries[i] : nullptr;
}

int Get_Result_Block_Values(const Export_Result_Block_Rec* block, const int* ids, int n, double* out) {
  if (out == nullptr) return 0;
  // Zeroed before the other checks, so a call that returns 0 still leaves n defined values in out.
  for (int i = 0; i < n; ++i) out[i] = 0.0;
  if (block == nullptr) return 0;
  const Result_Quantity_Table* table = block->quantities ? block->quantities : Get_Result_Block_Quantity_Table(block);
  // A table is needed to translate ids; without ids the doubles are copied by position and an
  // unknown kind is no obstacle.
  if (table == nullptr && ids != nullptr) return 0;
  for (int i = 0; i < n; ++i) {
    // For a support block with its default table, ids 18 and 3 give double 6 and 0.0, as id 3 has
    // no row there.
    const int at = ids ? Find_Result_Quantity_Index(table, ids[i]) : i;
    out[i] = at >= 0 ? Get_Export_Double(&block->values, at) : 0.0;
  }
  return 1;
}

double Get_Result_Block_Kmod(const Export_Result_Block_Rec* block) {
  if (block == nullptr || (Result_Kind(block) != 2 && Result_Kind(block) != 3)) return 0.0;
  // Row 12 is kmod in both tables, so no lookup is needed; kinds other than 2 and 3 have already
  // returned 0.0.
  return Get_Export_Double(&block->values, 12);
}

int Get_Result_Block_First_Int(const Export_Result_Block_Rec* block) {
  if (block == nullptr || (Result_Kind(block) != 2 && Result_Kind(block) != 3)) return 0;
  return Get_Export_Int(&block->values, 0);
}
