// The whole text that a writer puts into a list stream (paragraph records included).
#pragma once

#include <cstdio>
#include <string>

#include "list/list_stream.h"

template <typename Writer>
std::string Captured_List(Writer write) {
  Reset_List_Paragraph_Format();
  FILE* f = std::tmpfile();
  write(f);
  End_List_Paragraph(f);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  Reset_List_Paragraph_Format();
  return s;
}
