// Heap memory of the program, taken and given back through five wrappers. Each takes the
// caller's source file, line and a tag in front of its ordinary arguments so that a call
// site can be traced; the values are accepted and not used. Call sites pass "null" as tag.
// A NULL result goes back to the caller unchanged.
#pragma once

#include <cstddef>

void* Alloc_Memory(const char* file, int line, const char* tag, std::size_t size);
void* Alloc_Zeroed_Memory(const char* file, int line, const char* tag, std::size_t count,
                          std::size_t size);
// NULL as block behaves as Alloc_Memory; on failure the old block stays valid.
void* Realloc_Memory(const char* file, int line, const char* tag, void* block, std::size_t size);
// NULL text gives NULL.
char* Dup_String_Memory(const char* file, int line, const char* tag, const char* text);
// NULL does nothing.
void Free_Memory(const char* file, int line, const char* tag, void* block);
