/*
 * Keeps a growable array of caller-owned pointers in one contiguous slot block, with insertion,
 * removal, sorting and lookup on top. A record must pass through Init_PtrArr before its other
 * uses; New_PtrArr does this for heap records. Growth goes through Reallocate_Slots, which clears
 * the new slots. Storing beyond count is allowed and leaves null gaps, so the callbacks of the
 * searches may meet null items. Search_PtrArr_Sorted relies on an order the caller has
 * established, whereas the two Find functions scan from the front.
 */
#include "foundation/pointer_array.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "foundation/memory.h"

namespace {

const char* const Source = "kwqlib/ptrarr";

// Reallocates the slot array to exactly capacity slots (capacity > 0), zeroing the new ones.
bool Reallocate_Slots(PtrArr_Rec* arr, int capacity) {
  // The record changes only after success, so a failed reallocation leaves items, count and
  // capacity as they were.
  void* block = Realloc_Memory(Source, __LINE__, "null", arr->items,
                               static_cast<std::size_t>(capacity) * sizeof(void*));
  if (!block) return false;
  void** slots = static_cast<void**>(block);
  if (capacity > arr->capacity)
    std::memset(slots + arr->capacity, 0,
                static_cast<std::size_t>(capacity - arr->capacity) * sizeof(void*));
  arr->items = slots;
  arr->capacity = capacity;
  // Shrinking drops the items past the new end without handing them back, so a caller that owns
  // them must fetch them before resizing.
  if (arr->count > capacity) arr->count = capacity;
  return true;
}

// Makes slot i exist: capacity max(i + 1, capacity + 10).
bool Grow_For_Index(PtrArr_Rec* arr, int i) {
  if (i < arr->capacity) return true;
  if (i == INT_MAX) return false;
  // The ten-slot step spares a reallocation on every append, and the INT_MAX bounds keep the int
  // sums from overflowing. With capacity 10, index 10 gives 20 slots and index 35 gives 36.
  int capacity = arr->capacity <= INT_MAX - 10 ? arr->capacity + 10 : INT_MAX;
  if (i + 1 > capacity) capacity = i + 1;
  return Reallocate_Slots(arr, capacity);
}

// qsort passes no context to its callback, so the comparator travels through this variable. It is
// shared by all sorts, hence two of them must not overlap, neither on two threads nor from inside
// a comparator.
PtrArr_Compare Current_Sort_Compare = nullptr;

// Empty slots sort after every item; two empty slots are equal.
int Compare_Slots(const void* a, const void* b) {
  const void* ia = *static_cast<void* const*>(a);
  const void* ib = *static_cast<void* const*>(b);
  if (!ia) return ib ? 1 : 0;
  if (!ib) return -1;
  return Current_Sort_Compare(ia, ib);
}

}  // namespace

PtrArr_Rec* New_PtrArr(int capacity) {
  PtrArr_Rec* arr =
      static_cast<PtrArr_Rec*>(Alloc_Memory(Source, __LINE__, "null", sizeof(PtrArr_Rec)));
  if (!arr) return nullptr;
  if (!Init_PtrArr(arr, capacity)) {
    Free_Memory(Source, __LINE__, "null", arr);
    return nullptr;
  }
  return arr;
}

// Overwrites the fields without freeing anything, so a record that already owns slots must be
// cleared first or its block is lost.
int Init_PtrArr(PtrArr_Rec* arr, int capacity) {
  if (!arr) return 0;
  arr->items = nullptr;
  arr->count = 0;
  arr->capacity = 0;
  if (capacity > 0) {
    void* block = Alloc_Zeroed_Memory(Source, __LINE__, "null",
                                      static_cast<std::size_t>(capacity), sizeof(void*));
    if (!block) return 0;
    arr->items = static_cast<void**>(block);
    arr->capacity = capacity;
  }
  return 1;
}

void Clear_PtrArr(PtrArr_Rec* arr) {
  if (!arr) return;
  Free_Memory(Source, __LINE__, "null", arr->items);
  arr->items = nullptr;
  arr->count = 0;
  arr->capacity = 0;
}

void Free_PtrArr(PtrArr_Rec* arr) {
  if (!arr) return;
  Clear_PtrArr(arr);
  Free_Memory(Source, __LINE__, "null", arr);
}

int Resize_PtrArr(PtrArr_Rec* arr, int capacity) {
  if (!arr) return 0;
  if (capacity <= 0) {
    Clear_PtrArr(arr);
    return 1;
  }
  return Reallocate_Slots(arr, capacity) ? 1 : 0;
}

int Get_PtrArr_Count(const PtrArr_Rec* arr) { return arr ? arr->count : 0; }

int Get_PtrArr_Capacity(const PtrArr_Rec* arr) { return arr ? arr->capacity : 0; }

void* Get_PtrArr_Item(const PtrArr_Rec* arr, int i) {
  if (!arr || i < 0 || i >= arr->count) return nullptr;
  return arr->items[i];
}

// Returns the item displaced from slot i. Null can mean an empty slot, a newly used slot or a
// failure. Storing at 5 when count is 2 raises count to 6 and leaves slots 2 to 4 null.
void* Set_PtrArr_Item(PtrArr_Rec* arr, int i, void* item) {
  if (!arr || i < 0) return nullptr;
  if (!Grow_For_Index(arr, i)) return nullptr;
  void* previous = nullptr;
  if (i < arr->count)
    previous = arr->items[i];
  else
    arr->count = i + 1;
  arr->items[i] = item;
  return previous;
}

void* Insert_PtrArr_Item(PtrArr_Rec* arr, int i, void* item) {
  if (!arr || i < 0) return nullptr;
  // Nothing needs shifting at or past the end, so the insertion becomes a plain store at i.
  if (i >= arr->count) {
    if (!Grow_For_Index(arr, i)) return nullptr;
    Set_PtrArr_Item(arr, i, item);
    return item;
  }
  if (arr->count == arr->capacity) {
    if (arr->count == INT_MAX) return nullptr;
    int capacity = arr->capacity <= INT_MAX - 10 ? arr->capacity + 10 : INT_MAX;
    if (arr->count + 1 > capacity) capacity = arr->count + 1;
    if (!Reallocate_Slots(arr, capacity)) return nullptr;
  }
  // The ranges overlap, which memmove allows and memcpy does not. With count 5 and i 2, three
  // pointers move up by one.
  std::memmove(arr->items + i + 1, arr->items + i,
               static_cast<std::size_t>(arr->count - i) * sizeof(void*));
  arr->items[i] = item;
  ++arr->count;
  return item;
}

void* Remove_PtrArr_Item(PtrArr_Rec* arr, int i) {
  if (!arr || i < 0 || i >= arr->count) return nullptr;
  void* removed = arr->items[i];
  std::memmove(arr->items + i, arr->items + i + 1,
               static_cast<std::size_t>(arr->count - i - 1) * sizeof(void*));
  // The shift leaves a second copy of the last pointer here. Set_PtrArr_Item can later raise count
  // past this slot without clearing it, so it must be null.
  arr->items[arr->count - 1] = nullptr;
  --arr->count;
  return removed;
}

void Sort_PtrArr(PtrArr_Rec* arr, PtrArr_Compare compare) {
  if (!arr || !compare || arr->count <= 1) return;
  Current_Sort_Compare = compare;
  std::qsort(arr->items, static_cast<std::size_t>(arr->count), sizeof(void*), Compare_Slots);
  Current_Sort_Compare = nullptr;
}

void* Find_PtrArr_Item(const PtrArr_Rec* arr, const void* key, PtrArr_Compare compare,
                       int* index) {
  const int n = arr ? arr->count : 0;
  if (compare) {
    for (int i = 0; i < n; ++i) {
      if (compare(&arr->items[i], &key) == 0) {
        if (index) *index = i;
        return arr->items[i];
      }
    }
  }
  // A miss stores count here, which tells it apart from a matching slot that holds null.
  if (index) *index = n;
  return nullptr;
}

void* Find_PtrArr_Match(const PtrArr_Rec* arr, const void* key, PtrArr_Match match, int* index) {
  const int n = arr ? arr->count : 0;
  if (match) {
    for (int i = 0; i < n; ++i) {
      if (match(arr->items[i], key) != 0) {
        if (index) *index = i;
        return arr->items[i];
      }
    }
  }
  if (index) *index = n;
  return nullptr;
}

// On a miss *index receives the position where key would have to be inserted to keep the order.
void* Search_PtrArr_Sorted(const PtrArr_Rec* arr, const void* key, PtrArr_Compare compare,
                           int* index) {
  int dummy;
  if (!index) index = &dummy;
  if (!arr || arr->count == 0 || !compare) {
    *index = 0;
    return nullptr;
  }
  const int n = arr->count;
  int c = compare(&arr->items[n - 1], &key);
  if (c == 0) {
    *index = n - 1;
    return arr->items[n - 1];
  }
  if (c < 0) {
    *index = n;
    return nullptr;
  }
  c = compare(&arr->items[0], &key);
  if (c == 0) {
    *index = 0;
    return arr->items[0];
  }
  if (c > 0) {
    *index = 0;
    return nullptr;
  }
  // The end checks have placed key strictly between the first and last items. For 10, 20, 30 and
  // key 25, mid 1 moves lo to 2, then mid 2 compares greater with lo equal to mid, so the
  // insertion index is 2.
  int lo = 0, hi = n;
  for (;;) {
    const int mid = lo + (hi - lo) / 2;
    c = compare(&arr->items[mid], &key);
    if (c == 0) {
      *index = mid;
      return arr->items[mid];
    }
    if (c > 0) {
      if (lo >= mid) {
        *index = lo;
        return nullptr;
      }
      hi = mid;
    } else {
      lo = mid + 1;
      if (hi <= lo) {
        *index = lo;
        return nullptr;
      }
    }
  }
}
