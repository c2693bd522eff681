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

// The formats of the list texts go straight through the C formatter; what they give must be
// what the piecewise formatter gives, which a format with an exponent conversion still takes
// ("%e" in front forces that road, its field is cut off again by the comparison).
TEST(RunTimeFormatter, PlainFormatsGiveWhatThePiecewiseRoadGives) {
  struct Case {
    const char* format;
    double value;
    int number;
    const char* text;
  };
  const Case cases[] = {
      {"%.2lf kN|%d|%s", 12.5, 3, "ab"},     {"%8.3f|%-5d|%6s", -0.0005, -42, "x"},
      {"%+.1f|%05d|%.1s", 2.25, 7, "yz"},    {"% .0f|%x|%-4s|", 1e15, 255, ""},
      {"%Lf|%hd|%c", 1.0, 65, "q"},          {"%lf|%ld|%10.4s|", 1e300, -1, "abcdefg"},
      {"%.3a|%lld|%s", 0.1, 9, "ä╬"},        {"%.0f|%#o|%s%%", 0.0, 8, "p"},
  };
  for (const Case& c : cases) {
    char fast[600], slow[600];
    const bool long_double = std::string(c.format).rfind("%L", 0) == 0;
    const bool long_long = std::string(c.format).find("%lld") != std::string::npos;
    const bool character = std::string(c.format).find("%c") != std::string::npos;
    const std::string forced = std::string("%e") + c.format;
    int n_fast = 0, n_slow = 0;
    if (long_double) {
      n_fast = Unchecked(fast, sizeof fast, c.format, static_cast<long double>(c.value), c.number, c.text[0]);
      n_slow = Unchecked(slow, sizeof slow, forced.c_str(), 0.0, static_cast<long double>(c.value), c.number, c.text[0]);
    } else if (long_long) {
      n_fast = Unchecked(fast, sizeof fast, c.format, c.value, static_cast<long long>(c.number), c.text);
      n_slow = Unchecked(slow, sizeof slow, forced.c_str(), 0.0, c.value, static_cast<long long>(c.number), c.text);
    } else if (character) {
      n_fast = Unchecked(fast, sizeof fast, c.format, c.value, c.number, c.text[0]);
      n_slow = Unchecked(slow, sizeof slow, forced.c_str(), 0.0, c.value, c.number, c.text[0]);
    } else {
      n_fast = Unchecked(fast, sizeof fast, c.format, c.value, c.number, c.text);
      n_slow = Unchecked(slow, sizeof slow, forced.c_str(), 0.0, c.value, c.number, c.text);
    }
    const std::string e0 = "0.000000e+000";
    ASSERT_EQ(std::string(slow).rfind(e0, 0), 0u) << c.format;
    EXPECT_EQ(std::string(fast), std::string(slow + e0.size())) << c.format;
    EXPECT_EQ(n_fast, n_slow - static_cast<int>(e0.size())) << c.format;
  }
  // Cut and refused as on the piecewise road.
  char small[6];
  EXPECT_EQ(_snprintf(small, sizeof small, "%d|%s", 12, "abcdef"), -1);
  EXPECT_STREQ(small, "12|ab");
  EXPECT_EQ(_snprintf(small, sizeof small, "%d", 12345), 5);
}
