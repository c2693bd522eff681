// Run-time registry of element records (steel grades, aluminium alloys) that the program adds
// beside its built-in tables: a growable array in steps of ten, searched by id with the last
// hit remembered.
#pragma once

#include <cstddef>

#include "foundation/memory.h"

template <class Rec>
struct Record_Registry {
  Rec* items = nullptr;
  int count = 0;
  int capacity = 0;
  int last_hit = -1;

  int Find(int id) {
    if (last_hit >= 0 && last_hit < count && items[last_hit].id == id) return last_hit;
    for (int i = 0; i < count; ++i)
      if (items[i].id == id) {
        last_hit = i;
        return i;
      }
    return -1;
  }

  // Position of the record with this id; a new one is added at the end and handed to
  // init_new first. -1 when memory runs out.
  template <class Init>
  int Slot(int id, Init init_new) {
    int at = Find(id);
    if (at >= 0) return at;
    if (count >= capacity) {
      const int grown_capacity = count + 10;
      void* grown = Realloc_Memory(__FILE__, __LINE__, "null", items,
                                   static_cast<std::size_t>(grown_capacity) * sizeof(Rec));
      if (!grown) return -1;
      items = static_cast<Rec*>(grown);
      capacity = grown_capacity;
    }
    at = count++;
    init_new(items[at]);
    return at;
  }

  // Removes the record with this id after release has freed what it owns; 0 when there is none.
  template <class Release>
  int Remove(int id, Release release) {
    const int at = Find(id);
    if (at < 0) return 0;
    release(items[at]);
    for (int i = at; i + 1 < count; ++i) items[i] = items[i + 1];
    --count;
    last_hit = -1;
    return 1;
  }

  template <class Release>
  void Clear(Release release) {
    for (int i = 0; i < count; ++i) release(items[i]);
    if (items) Free_Memory(__FILE__, __LINE__, "null", items);
    items = nullptr;
    count = capacity = 0;
    last_hit = -1;
  }
};
