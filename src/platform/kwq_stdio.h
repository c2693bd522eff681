// The stdio function table that the program hands to the window library at start-up.
// The library keeps the pointer and gives it back through KWQ_STDIO_FCT; the list writer
// prints its records through the table's fprintf entry:
//
//     KWQ_STDIO_FCT->fprintf_fct(stream, "%d\n", style);
#pragma once

#include <cstddef>
#include <cstdio>

struct Stdio_Fct_Table {
  int count;  // 18
  FILE* (*fopen_fct)(const char*, const char*);
  int (*fclose_fct)(FILE*);
  std::size_t (*fread_fct)(void*, std::size_t, std::size_t, FILE*);
  std::size_t (*fwrite_fct)(const void*, std::size_t, std::size_t, FILE*);
  int (*ferror_fct)(FILE*);
  int (*fscanf_fct)(FILE*, const char*, ...);
  int (*fprintf_fct)(FILE*, const char*, ...);
  int (*fseek_fct)(FILE*, long, int);
  long (*ftell_fct)(FILE*);
  int (*fsetpos_fct)(FILE*, const fpos_t*);
  int (*fgetpos_fct)(FILE*, fpos_t*);
  char* (*fgets_fct)(char*, int, FILE*);
  int (*fgetc_fct)(FILE*);
  int (*fputs_fct)(const char*, FILE*);
  int (*fputc_fct)(int, FILE*);
  int (*ungetc_fct)(int, FILE*);
  int (*sscanf_fct)(const char*, const char*, ...);
  int (*sprintf_fct)(char*, const char*, ...);
};

// The table registered last, or null before registration.
extern Stdio_Fct_Table* KWQ_STDIO_FCT;

// Keeps the program's table; null takes it back.
void KWQSetStdioFctPtr(Stdio_Fct_Table* table);
