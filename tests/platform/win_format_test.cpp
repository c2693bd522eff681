#include "platform/win_format.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

namespace {

std::string F(const char* format, double v) {
  char buf[128];
  _snprintf(buf, sizeof buf, format, v);
  return buf;
}

// Without the format attribute, so that formats the compiler would refuse reach the formatter.
int Unchecked(char* buf, std::size_t size, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = _vsnprintf(buf, size, format, ap);
  va_end(ap);
  return n;
}

}  // namespace

TEST(RunTimeFormatter, ExponentsHaveThreeDigits) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"%e", 1.5, "1.500000e+000"},
      {"%E", -0.00025, "-2.500000E-004"},
      {"%.2e", 1e100, "1.00e+100"},
      {"%g", 1e-5, "1e-005"},
      {"%G", 2.5e20, "2.5E+020"},
      {"%g", 123.5, "123.5"},          // no exponent, nothing to widen
      {"%14.3e", 12345.0, "    1.234e+004"},  // width counts the widened exponent
      {"%-12.1e|", 3.0, "3.0e+000    |"},
      {"%012.2e", -1.0, "-001.00e+000"},
      {"%+.1e", 2.0, "+2.0e+000"},
      {"%.3f", 1.23456, "1.235"},
      {"%8.2f", 3.14159, "    3.14"},
  };
  for (const Case& c : cases) EXPECT_EQ(F(c.format, c.value), c.expected) << c.format;
}

TEST(RunTimeFormatter, IntegersStringsAndPercent) {
  char buf[64];
  EXPECT_EQ(_snprintf(buf, sizeof buf, "%d|%5d|%-4d|%05d|%x|%s|%.2s|%6s|%c|%%", 12, -3, 7, 42,
                      255, "ab", "xyz", "q", 'Z'),
            static_cast<int>(std::string("12|   -3|7   |00042|ff|ab|xy|     q|Z|%").size()));
  EXPECT_STREQ(buf, "12|   -3|7   |00042|ff|ab|xy|     q|Z|%");
  EXPECT_EQ(_snprintf(buf, sizeof buf, "%*d|%.*f|%ld|%lld|%u", 4, 5, 1, 2.25, 1234567890L,
                      -9000000000LL, 3u),
            static_cast<int>(std::string("   5|2.2|1234567890|-9000000000|3").size()));
  EXPECT_STREQ(buf, "   5|2.2|1234567890|-9000000000|3");
}

TEST(RunTimeFormatter, TooLongTextIsCutTerminatedAndReportedAsMinusOne) {
  char buf[8];
  EXPECT_EQ(_snprintf(buf, sizeof buf, "%s", "abcdefghijk"), -1);
  EXPECT_STREQ(buf, "abcdefg");
  EXPECT_EQ(_snprintf(buf, sizeof buf, "%s", "abcdefgh"), -1);  // no room for the terminator
  EXPECT_STREQ(buf, "abcdefg");
  EXPECT_EQ(_snprintf(buf, sizeof buf, "%s", "abcdefg"), 7);
  EXPECT_EQ(_snprintf(buf, sizeof buf, "%s", "abcdef"), 6);
  EXPECT_STREQ(buf, "abcdef");
}

TEST(RunTimeFormatter, BadFormatsAreRefused) {
  char buf[16] = "old";
  int n = 0;
  EXPECT_EQ(Unchecked(buf, sizeof buf, "ab%n", &n), -1);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Unchecked(buf, sizeof buf, "trailing %"), -1);
  EXPECT_EQ(Unchecked(buf, sizeof buf, nullptr), -1);
}
