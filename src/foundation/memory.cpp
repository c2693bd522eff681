#include "foundation/memory.h"

#include <cstdlib>
#include <cstring>

void* Alloc_Memory(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* Alloc_Zeroed_Memory(const char*, int, const char*, std::size_t count, std::size_t size) {
  return std::calloc(count, size);
}

void* Realloc_Memory(const char*, int, const char*, void* block, std::size_t size) {
  // A size of 0 would free the block and answer NULL, which callers take for "old block
  // still valid"; one byte keeps the promise.
  return std::realloc(block, size == 0 ? 1 : size);
}

char* Dup_String_Memory(const char*, int, const char*, const char* text) {
  return text != nullptr ? strdup(text) : nullptr;
}

void Free_Memory(const char*, int, const char*, void* block) { std::free(block); }
