#include "components/tstub_text.h"

#include <cstdarg>
#include <cstring>
#include <vector>

#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

namespace {

struct Symbol_Map {
  const char* utf8;
  const char* bytes;
};

const Symbol_Map Symbols[] = {
    {"·", nullptr},  // the multiplication dot: Mult_Dot_Markup
    {"π", Gk_Symbol::Pi},        {"α", Gk_Symbol::Alpha},   {"Σ", Gk_Symbol::Sum},
    {"γ", Gk_Symbol::Gamma},     {"ψ", Gk_Symbol::Psi_Tstub}, {"β", Gk_Symbol::Beta},
    {"λ", Gk_Symbol::Lambda},    {"⇒", Gk_Symbol::Arrow},   {"Δ", Gk_Symbol::Delta},
    {"≤", Gk_Symbol::Less_Equal}, {"≥", Gk_Symbol::Greater_Equal}, {"∞", Gk_Symbol::Infinity},
    {"θ", "\xC0"},
};

}  // namespace

std::string Tstub_Text(const char* pattern) {
  std::string utf8;
  std::string out;
  if (!pattern) return out;
  auto flush = [&] {
    out += Utf8_To_Cp850(utf8);
    utf8.clear();
  };
  for (const char* p = pattern; *p;) {
    if ((p[0] == '_' || p[0] == '^') && p[1] == '{') {
      flush();
      const char* end = std::strchr(p + 2, '}');
      if (!end) { utf8 += p; break; }
      out += p[0] == '_' ? Gk_Markup::Sub : Gk_Markup::Sup;
      out += Tstub_Text(std::string(p + 2, end).c_str());
      out += Gk_Markup::Reset;
      p = end + 1;
      continue;
    }
    bool mapped = false;
    for (const Symbol_Map& s : Symbols) {
      const std::size_t n = std::strlen(s.utf8);
      if (std::strncmp(p, s.utf8, n) == 0) {
        flush();
        out += s.bytes ? s.bytes : Mult_Dot_Markup;
        p += n;
        mapped = true;
        break;
      }
    }
    if (!mapped) utf8 += *p++;
  }
  flush();
  return out;
}

void Print_Tstub_Text(FILE* list, const char* pattern, ...) {
  if (!list) return;
  const std::string format = Tstub_Text(pattern);
  va_list args;
  va_start(args, pattern);
  va_list copy;
  va_copy(copy, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::vsnprintf(nullptr, 0, format.c_str(), copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    return;
  }
  std::vector<char> text(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(text.data(), text.size(), format.c_str(), args);
#pragma GCC diagnostic pop
  va_end(args);
  Print_List_Text(list, "%s", text.data());
}
