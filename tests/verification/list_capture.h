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

// The end page of a list: from its heading to the standards that follow it ("" without one).
inline std::string End_Page(const std::string& list) {
  const std::size_t start = list.find("Endergebnis");
  if (start == std::string::npos) return "";
  return list.substr(start, list.find("Vorschriften", start) - start);
}
