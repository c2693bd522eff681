// Helpers of the list view tests: scratch folders, list texts in code page 850, and the
// poppler tools that read the rendered PDF back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "platform/list_view/list_document.h"

inline std::string Fixture_Path(const std::string& name) {
  return std::string(JX_SOURCE_DIR) + "/tests/list_view/fixtures/" + name;
}

inline void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline bool File_Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Standard output of a command line built by the test from its own paths.
inline std::string Command_Output(const std::string& command) {
  std::string out;
  if (std::FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, got);
    ::pclose(p);
  }
  return out;
}

inline bool Have_Poppler() {
  return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0;
}

inline std::string Pdf_Text(const std::string& pdf, int page = 0) {
  std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
  return Command_Output("pdftotext -layout" + range + " '" + pdf + "' -");
}

inline int Pdf_Pages(const std::string& pdf) {
  const std::string info = Command_Output("pdfinfo '" + pdf + "'");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

inline std::string Pdf_Info(const std::string& pdf) { return Command_Output("pdfinfo '" + pdf + "'"); }

// One paragraph of the default format with the given text lines (code page 850).
inline std::string Paragraph(const std::string& lines, int style = 4) {
  std::string out("\n#SHOWPARA\n0x0\n");
  out += std::to_string(style);
  out += "\n-1\n";
  std::size_t start = 0;
  while (start < lines.size()) {
    std::size_t end = lines.find('\n', start);
    if (end == std::string::npos) end = lines.size();
    out += ' ';
    out.append(lines, start, end - start);
    out += '\n';
    start = end + 1;
  }
  return out + "#END_OF_TEXT\n0x0\n-1\n";
}

inline bool Has_Warning(const std::vector<List_Warning_Rec>& warnings, int line, const std::string& part) {
  for (const auto& w : warnings)
    if (w.line == line && w.text.find(part) != std::string::npos) return true;
  return false;
}

inline std::string Warnings_Text(const std::vector<List_Warning_Rec>& warnings) {
  std::string s;
  for (const auto& w : warnings) s += std::to_string(w.line) + ": " + w.text + "\n";
  return s;
}

// The outline of a PDF as pdftohtml shows it: one line per entry, indented by two blanks per
// level ("1. Eingabe", "  1.1. Werkstoffe" …).
inline std::string Pdf_Outline(const std::string& pdf) {
  const std::string xml = Command_Output("pdftohtml -xml -stdout -i -q '" + pdf + "'");
  std::string out;
  int depth = -1;
  for (std::size_t i = 0; i < xml.size();) {
    if (xml.compare(i, 9, "<outline>") == 0) { ++depth; i += 9; continue; }
    if (xml.compare(i, 10, "</outline>") == 0) { --depth; i += 10; continue; }
    if (xml.compare(i, 5, "<item") == 0) {
      const std::size_t open = xml.find('>', i);
      const std::size_t close = xml.find("</item>", open);
      if (open == std::string::npos || close == std::string::npos) break;
      out += std::string(2 * std::max(depth, 0), ' ') + xml.substr(open + 1, close - open - 1) + "\n";
      i = close + 7;
      continue;
    }
    ++i;
  }
  return out;
}

// A word of a rendered PDF: page, box in points from the page's upper left corner, text.
struct Placed_Word {
  int page = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string text;
};

// Every word of the PDF with its box, from pdftotext's boxes.
inline std::vector<Placed_Word> Pdf_Words(const std::string& pdf) {
  const std::string html = Command_Output("pdftotext -bbox '" + pdf + "' -");
  const auto attribute = [](const std::string& tag, const char* name) {
    const std::size_t at = tag.find(name);
    return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + std::strlen(name));
  };
  std::vector<Placed_Word> out;
  int page = 0;
  for (std::size_t i = 0; i < html.size();) {
    if (html.compare(i, 5, "<page") == 0) { ++page; i += 5; continue; }
    if (html.compare(i, 5, "<word") == 0) {
      const std::size_t open = html.find('>', i);
      const std::size_t close = html.find("</word>", open);
      if (open == std::string::npos || close == std::string::npos) break;
      const std::string tag = html.substr(i, open - i);
      out.push_back({page, attribute(tag, "xMin=\""), attribute(tag, "yMin=\""), attribute(tag, "xMax=\""),
                     attribute(tag, "yMax=\""), html.substr(open + 1, close - open - 1)});
      i = close + 7;
      continue;
    }
    ++i;
  }
  return out;
}

// The pairs of words on one page whose boxes share more than 1 pt in both directions, a line
// each ("page 1: \"a\" / \"b\"").
inline std::string Overlapping_Words(const std::vector<Placed_Word>& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size() && words[j].page == words[i].page; ++j) {
      const Placed_Word& a = words[i];
      const Placed_Word& b = words[j];
      if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > 1.0 && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > 1.0)
        out += "page " + std::to_string(a.page) + ": \"" + a.text + "\" / \"" + b.text + "\"\n";
    }
  return out;
}

struct Word_Box { int page = 0; double x = 0, y = 0, x_end = 0; };

// Where a word stands (page and upper left corner in points).
inline std::vector<Word_Box> Pdf_Word_Boxes(const std::string& pdf, const std::string& word) {
  std::vector<Word_Box> out;
  for (const Placed_Word& w : Pdf_Words(pdf))
    if (w.text == word) out.push_back({w.page, w.x0, w.y0, w.x1});
  return out;
}

inline std::string Base_Of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
