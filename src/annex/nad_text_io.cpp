#include "annex/nad_text_io.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/environment_io.h"
#include "platform/kwq_environment.h"
#include "platform/kwq_identity.h"

int NAD_Read_Quoted_String(FILE* file, char* buf, int size) {
  if (!buf || size < 1) return 0;
  buf[0] = '\0';
  if (!file) return 0;
  return Read_Quoted_String(file, buf, size);
}

const char* NAD_Get_Env(const char* name) { return name ? KWQGetEnv(name) : nullptr; }

int NAD_Application_Number() { return CurOb_Application_Number(); }

namespace {

std::string Refused_Value;

// The next run of non-blank bytes (blanks before it skipped) into buf; false when there is
// none or it does not fit. The file stands behind the run.
bool Read_Token(FILE* file, char* buf, std::size_t size) {
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && std::isspace(static_cast<unsigned char>(c))) {
  }
  std::size_t n = 0;
  bool fits = true;
  while (c != EOF && !std::isspace(static_cast<unsigned char>(c))) {
    if (n + 1 < size)
      buf[n++] = static_cast<char>(c);
    else
      fits = false;
    c = std::fgetc(file);
  }
  if (c != EOF) std::ungetc(c, file);
  buf[n] = '\0';
  return n > 0 && fits;
}

// Digits, a sign, a point and an exponent only: strtod alone would take "0x1p1", "nan" and
// "inf" as well.
bool Decimal_Text(const char* text) {
  for (const char* p = text; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p)) && !std::strchr("+-.eE", *p)) return false;
  return true;
}

template <class Parse>
bool Scan_Token(FILE* file, Parse parse) {
  if (!file) return false;
  const long start = std::ftell(file);
  char token[128];
  if (Read_Token(file, token, sizeof token) && Decimal_Text(token) && parse(token)) return true;
  // Back to the unreadable token: a reader that tries a number may read a text there.
  if (start >= 0) std::fseek(file, start, SEEK_SET);
  return false;
}

}  // namespace

bool NAD_Scan_Decimal(FILE* file, int* value) {
  return Scan_Token(file, [&](const char* token) {
    char* end = nullptr;
    errno = 0;
    const long long read = std::strtoll(token, &end, 10);
    if (end == token || *end != '\0' || errno == ERANGE || read < INT_MIN || read > INT_MAX) return false;
    *value = static_cast<int>(read);
    return true;
  });
}

bool NAD_Scan_Decimal(FILE* file, double* value) {
  return Scan_Token(file, [&](const char* token) {
    char* end = nullptr;
    const double read = std::strtod(token, &end);
    if (end == token || *end != '\0' || !std::isfinite(read)) return false;
    *value = read;
    return true;
  });
}

void NAD_Note_Refused(const char* text) {
  if (Refused_Value.empty() && text) Refused_Value = text;
}

bool NAD_Read_Bounded(FILE* file, double* value, double low, double high, const char* what) {
  double read = 0.0;
  if (!NAD_Scan_Decimal(file, &read)) return false;
  if (read >= low && read <= high) {
    *value = read;
    return true;
  }
  if (Refused_Value.empty()) {
    // The value as read, in the fewest digits that give it back: rounded, 1.0001 would show as
    // 1 and seem to lie inside the bounds. %g keeps a value of any size short.
    char value_text[40] = "";
    for (int digits = 1; digits <= 17; ++digits) {
      std::snprintf(value_text, sizeof value_text, "%.*g", digits, read);
      if (std::strtod(value_text, nullptr) == read) break;
    }
    char text[200];
    std::snprintf(text, sizeof text, "%s = %s liegt nicht zwischen %.2f und %.2f", what ? what : "Wert", value_text,
                  low, high);
    Refused_Value = text;
  }
  return false;
}

const char* NAD_Refused_Value() { return Refused_Value.c_str(); }

void NAD_Forget_Refused_Value() { Refused_Value.clear(); }
