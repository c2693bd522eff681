// The fast formatter must give the C library's bytes exactly: every list line goes through it.
// The oracle is the C library's snprintf itself, over formats of every kind the lists use and
// numbers chosen where rounding is hardest (exact halves, values that round to zero, carries).
#include "platform/fast_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

struct Result {
  int n;
  std::string text;
};

Result Fast(std::size_t size, const char* format, ...) {
  char buf[2048];
  va_list ap;
  va_start(ap, format);
  const int n = Fast_Vsnprintf(buf, size, format, ap);
  va_end(ap);
  return {n, n >= 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string()};
}

template <class... T>
Result C(const char* format, T... v) {
  char buf[2048];
  const int n = std::snprintf(buf, sizeof buf, format, v...);
  return {n, std::string(buf, static_cast<std::size_t>(n))};
}

template <class... T>
void Expect_Same(const char* format, T... v) {
  const Result c = C(format, v...);
  const Result f = Fast(2048, format, v...);
  ASSERT_EQ(f.n, c.n) << format;
  ASSERT_EQ(f.text, c.text) << format;
}

TEST(Fast_Format, FloatingPointAsTheCLibraryRoundsIt) {
  const char* formats[] = {"%f",    "%lf",   "%.1lf",  "%.0f",   "%.1f",  "%.2lf",   "%.3f",     "%10.2f", "%-10.3f|",
                           "%+.2f", "% .1f", "%08.2f", "%-+9.1f|", "%e",  "%.3e",   "%12.4E",   "%g",     "%.6g",
                           "%.3g",  "%.0g",  "%G",     "%10.4g|", "%.12g", "%.17g", "%5.0f",    "%.6f",   "%.15f"};
  std::vector<double> values = {0.0,   -0.0,  0.5,    1.5,   2.5,    -2.5,   0.125, 0.375, -0.125, 1e-7,  -1e-7,
                                0.005, 0.015, 0.0049, 9.995, 99.995, 999999.5, 1e15, 1e16,  1e21,   1e-300, 123456789.0,
                                0.1,   0.2,   0.3,    -0.001, 2.675, 1.005, 4.35, 5e-324, 1.7976931348623157e308};
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 15);
  for (int i = 0; i < 3000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  // Values at a half of the last printed place, where the round-half-even of the exact binary
  // value decides.
  for (int k = 0; k < 200; ++k) values.push_back((k + 0.5) / 100.0), values.push_back(-(k + 0.5) / 1000.0);
  for (const char* format : formats)
    for (double v : values) Expect_Same(format, v);
}

// %f and %g without an exponent are rounded by integer arithmetic on the exact product a · 10^q:
// the cases where that could go wrong are exact ties of every precision, their neighbours one
// unit in the last place away, products near 2^52 where the shortcut hands over, and values at
// a power of ten where %g's exponent changes or its rounding carries into the next one.
TEST(Fast_Format, FixedAndShortGeneralAtTheirEdges) {
  std::vector<double> values = {4503599627370495.5, 4503599627370496.0, 2251799813685247.5, 450359962737049.55,
                                0.25,               0.75,               1e-5,               9.99999e-6};
  for (int j = 1; j <= 12; ++j)
    for (int odd = 1; odd < 200; odd += 2) values.push_back(std::ldexp(odd, -j));  // ties of one precision each
  for (int k = -7; k <= 18; ++k)
    for (int digits = 1; digits <= 17; ++digits) {
      const double power = std::pow(10.0, k);
      values.push_back(power);
      values.push_back(power * (1.0 - 0.5 * std::pow(10.0, -digits)));  // carries at `digits` places
    }
  const std::size_t base = values.size();
  for (std::size_t i = 0; i < base; ++i) {
    values.push_back(std::nextafter(values[i], 0.0));
    values.push_back(std::nextafter(values[i], INFINITY));
    values.push_back(-values[i]);
  }
  char format[16];
  for (double v : values) {
    for (int p = 0; p <= 24; ++p) {
      std::snprintf(format, sizeof format, "%%.%df", p);
      Expect_Same(format, v);
    }
    for (int p = 0; p <= 18; ++p) {
      std::snprintf(format, sizeof format, "%%.%dg", p);
      Expect_Same(format, v);
      if (p > 17) continue;
      char general[32];  // the record lines' own road to the same digits
      ASSERT_EQ(std::string(general, Format_General(v, p, general)), C(format, v).text) << format;
    }
  }
}

// The run time's formatter: the C library's conversion with its two-digit exponent widened to
// three, then padded to the width (blanks in front, zeros after the sign, blanks behind).
TEST(Fast_Format, WideExponentsAreTheCLibrarysWithAThirdDigit) {
  struct Spec {
    const char* flags;
    int width;
    const char* rest;  // precision and conversion
  };
  const Spec specs[] = {{"", 0, "e"},    {"", 0, ".2e"}, {"", 14, ".3E"}, {"-", 12, ".1e"}, {"0", 12, ".2e"},
                        {"", 0, "g"},    {"", 0, ".3G"}, {"", 10, "g"},   {"+", 0, ".12g"}, {"+0", 15, ".4e"}};
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-120, 120);
  for (const Spec& spec : specs)
    for (int i = 0; i < 400; ++i) {
      const double v = mantissa(random) * std::pow(10.0, exponent(random));
      const std::string bare_format = std::string("%") + (std::strchr(spec.flags, '+') ? "+" : "") + spec.rest;
      std::string text = C(bare_format.c_str(), v).text;
      const std::size_t e = text.find_first_of("eE");
      if (e != std::string::npos && text.size() - e == 4) text.insert(e + 2, 1, '0');
      if (static_cast<int>(text.size()) < spec.width) {
        const std::size_t fill = static_cast<std::size_t>(spec.width) - text.size();
        if (std::strchr(spec.flags, '-')) text.append(fill, ' ');
        else if (std::strchr(spec.flags, '0')) text.insert(text[0] == '-' || text[0] == '+' ? 1 : 0, fill, '0');
        else text.insert(0, fill, ' ');
      }
      const std::string format = std::string("%") + spec.flags + (spec.width ? std::to_string(spec.width) : "") + spec.rest;
      char fast[256];
      auto run = [&](const char* fmt, ...) {
        va_list ap;
        va_start(ap, fmt);
        const int n = Fast_Vsnprintf(fast, sizeof fast, fmt, ap, true);
        va_end(ap);
        return n;
      };
      ASSERT_EQ(run(format.c_str(), v), static_cast<int>(text.size())) << format << " " << v;
      EXPECT_EQ(std::string(fast), text) << format << " " << v;
    }
}

TEST(Fast_Format, IntegersTextsAndFlags) {
  const long long ints[] = {0, 1, -1, 7, -42, 255, 65535, 2147483647LL, -2147483647LL - 1, 123456789012LL};
  for (long long v : ints) {
    const int i = static_cast<int>(v);
    for (const char* f : {"%d", "%5d", "%-5d|", "%05d", "%+d", "% d", "%.3d", "%8.3d", "%-08d|", "%.0d", "%i", "%3i",
                          "%u", "%x", "%X", "%o", "%08x", "%.4x", "%+u", "%hd", "%hhd", "%hu", "%hhx"})
      Expect_Same(f, i);
    for (const char* f : {"%ld", "%lld", "%20lld", "%-20lld|", "%lu", "%llx", "%lX", "%zd", "%zu", "%jd"})
      Expect_Same(f, v);
  }
  for (const char* t : {"", "a", "Lastkombination", "Schnittgr\x94\xE1"})
    for (const char* f : {"%s", "%10s|", "%-10s|", "%.3s", "%8.2s|", "%-8.0s|", "[%s]"}) Expect_Same(f, t);
  for (const char* f : {"%c", "%3c", "%-3c|"}) Expect_Same(f, 'x');
  Expect_Same("%c", 0);  // the NUL byte is written and counted
  Expect_Same("%*d|%-*d|%.*f|%*.*f", 6, 42, 6, 42, 2, 3.14159, 9, 3, -2.71828);
  Expect_Same("%*d|", -6, 42);    // a negative width aligns left
  Expect_Same("%.*f|", -1, 2.5);  // a negative precision is none
  Expect_Same("100%% %s %d%%", "ok", 5);
  Expect_Same("  N = %7.2lf kN,  M = %8.2lf kNm  (%s)\n", -123.456, 78.9049, "Lk 1");
}

TEST(Fast_Format, LeavesToTheCLibraryWhatItDoesNotTakeAndNeverOverruns) {
  for (const char* f : {"%#x", "%#.3g", "%a", "%p", "%Lf", "%lc", "%ls"})
    EXPECT_EQ(Fast(2048, f, 1.0).n, Fast_Format_Not_Taken) << f;
  EXPECT_EQ(Fast(2048, "%n").n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(2048, "%f", INFINITY).n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(2048, "%g", NAN).n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(2048, "%s", static_cast<const char*>(nullptr)).n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(2048, "%").n, Fast_Format_Not_Taken);  // a format cut after its '%'
  // A text that does not fit, however little: the caller's C formatter cuts it.
  EXPECT_EQ(Fast(6, "%s", "abcdef").n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(6, "abcdef").n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(6, "%5d", 12345678).n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(6, "%d", 123456).n, Fast_Format_Not_Taken);  // the bare conversions' own road
  EXPECT_EQ(Fast(6, "%.1lf", 1234.5).n, Fast_Format_Not_Taken);
  EXPECT_EQ(Fast(7, "%.1lf", 1234.5).text, "1234.5");
  const Result fits = Fast(7, "%s", "abcdef");
  EXPECT_EQ(fits.n, 6);
  EXPECT_EQ(fits.text, "abcdef");
  // Quick_Vsnprintf gives what vsnprintf gives, also where the fast path steps aside.
  char buf[8];
  auto quick = [&](const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = Quick_Vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return n;
  };
  EXPECT_EQ(quick("%s", "0123456789"), 10);
  EXPECT_STREQ(buf, "0123456");
  EXPECT_EQ(quick("%#x", 255), 4);
  EXPECT_STREQ(buf, "0xff");
}

// The list's fixed forms written straight from the integer a · 10^q: ties and their
// neighbours at every precision over 1e-7 … 1e12, values that round to zero (a negative one
// keeps its sign, as printf writes it), products at the edge of 64 bits where the slow road
// takes over, in widths and between the list's markup bytes.
TEST(Fast_Format, FixedFormsAtEveryPrecisionAndMagnitude) {
  std::vector<double> values = {0.0, -0.0, 5e-324, -5e-324};
  for (int p = 0; p <= 9; ++p) {
    const double unit = std::pow(10.0, -p);
    for (double v : {0.4 * unit, 0.5 * unit, 0.6 * unit, 0.49999999 * unit}) values.push_back(v), values.push_back(-v);
    for (int d = -7; d <= 12; ++d) {
      const double power = std::pow(10.0, d);
      for (double v : {power, power * (1 + 0.5 * unit), power * (1 + 5 * unit) + 0.5 * unit, (power + 0.5) * unit})
        values.push_back(v);
    }
  }
  for (int q = 0; q <= 19; ++q) values.push_back(18446744073709551615.0 / std::pow(10.0, q));
  const std::size_t base = values.size();
  for (std::size_t i = 0; i < base; ++i) {
    values.push_back(std::nextafter(values[i], 0.0));
    values.push_back(std::nextafter(values[i], INFINITY));
    values.push_back(-values[i]);
  }
  char format[32];
  for (double v : values)
    for (int p = 0; p <= 19; ++p)
      for (const char* shape : {"%%.%df", "%%.%dlf", "%%14.%df|", "%%-14.%df|", "%%+.%df", "\xCEH%%.%dlf\xAE\xAF"}) {
        std::snprintf(format, sizeof format, shape, p);
        Expect_Same(format, v);
      }
  for (double v : {-0.0, 1.0, -1e-7, 2.5, 1234567.891}) {
    Expect_Same("%f", v);
    Expect_Same("%lf %lf %lf", v, -v, v * 3);
    Expect_Same("\xCE" "B%s\xCE" "b%10.3lf", "Nr.", v);
  }
}

// What Stream_Printf writes into a stream's own buffer is what fprintf would write, in order
// with the stream's other writes, whatever buffer the stream has: a small one that a record
// passes over its end, a memory stream, a line-buffered and an unbuffered one.
TEST(Fast_Format, StreamPrintfWritesEachByteOnceInOrder) {
  enum Kind { Small_Buffer, Memory, Line_Buffered, Unbuffered };
  for (const Kind kind : {Small_Buffer, Memory, Line_Buffered, Unbuffered}) {
    SCOPED_TRACE(kind);
    char* memory = nullptr;
    std::size_t size = 0;
    char small[64];
    FILE* f = kind == Memory ? open_memstream(&memory, &size) : std::tmpfile();
    ASSERT_NE(f, nullptr);
    if (kind == Small_Buffer) std::setvbuf(f, small, _IOFBF, sizeof small);
    if (kind == Line_Buffered) std::setvbuf(f, nullptr, _IOLBF, 256);
    if (kind == Unbuffered) std::setvbuf(f, nullptr, _IONBF, 0);
    std::string expected;
    char line[256];
    for (int i = 0; i < 300; ++i) {
      const double x = i * 0.37 - 20, y = std::ldexp(i, -7);
      ASSERT_EQ(Stream_Printf(f, " 1  %lf %lf %lf %lf\n", x, y, -x, y * 1e6),
                std::snprintf(line, sizeof line, " 1  %lf %lf %lf %lf\n", x, y, -x, y * 1e6));
      expected += line;
      if (i % 7 == 0) {
        std::fputs("#TEXT\n", f);
        expected += "#TEXT\n";
      }
      if (i % 11 == 0) {
        ASSERT_EQ(Stream_Write(f, "-1\n", 3), 3);
        expected += "-1\n";
      }
      ASSERT_EQ(std::ftell(f), static_cast<long>(expected.size()));
    }
    std::fflush(f);
    std::string text;
    if (kind == Memory) {
      text.assign(memory, size);
    } else {
      std::rewind(f);
      char chunk[4096];
      for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
    }
    EXPECT_EQ(text, expected);
    std::fclose(f);
    std::free(memory);
  }
}

}  // namespace
