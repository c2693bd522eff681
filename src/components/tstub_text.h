// Formula lines of the T-stub printouts written readably: a UTF-8 pattern whose "_{…}" is a
// subscript, "^{…}" a superscript, "·" the multiplication dot, the Greek letters, ⇒, Σ and Δ
// the list font's symbol bytes (ψ is the T-stub's ψ) and every other character code page 850.
#pragma once

#include <cstdio>
#include <string>

// The pattern in list bytes.
std::string Tstub_Text(const char* pattern);
// Formats the converted pattern like printf and writes it as list text; nothing without a
// list.
void Print_Tstub_Text(FILE* list, const char* pattern, ...);
