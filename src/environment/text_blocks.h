// Free texts in the environment's exchange files (TXB blocks: "TXB<n>", then «…» pieces of up
// to 100 bytes, line feeds carried as 0x01) and the heap texts they are read into.
#pragma once

#include <cstdio>

// Longest text a block may announce; a larger length is refused before allocating.
inline constexpr int Text_Block_Max_Length = 10000000;

// n + 1 zeroed bytes holding at most n bytes of text (a null text gives "\n"); null when
// the allocation fails or n is negative. The caller frees it.
char* Alloc_Text_Copy(const char* text, int n);
void Write_Text_Block(FILE* file, const char* text);
// The text of the next block, or null: no block there, length 0, negative or beyond
// Text_Block_Max_Length, or no memory. A cut block gives the part that was read.
char* Read_Text_Block(FILE* file);
// strlen + 1, 0 for null.
int Text_Size_With_Nul(const char* text);
void Free_If_Set(void* pointer);
