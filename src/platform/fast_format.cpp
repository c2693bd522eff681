#include "platform/fast_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// memcpy of the few bytes of a number or a word, without the call: two overlapping moves of a
// fixed size read and write only the n bytes.
inline void Copy_Bytes(char* to, const char* from, std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::uint64_t a, b;
    std::memcpy(&a, from, 8);
    std::memcpy(&b, from + n - 8, 8);
    std::memcpy(to, &a, 8);
    std::memcpy(to + n - 8, &b, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t a, b;
    std::memcpy(&a, from, 4);
    std::memcpy(&b, from + n - 4, 4);
    std::memcpy(to, &a, 4);
    std::memcpy(to + n - 4, &b, 4);
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  } else {
    std::memcpy(to, from, n);
  }
}

// The output: bytes up to the last one before the terminator; a field that would pass it
// marks the whole text as not fitting.
struct Out {
  char* p;
  char* end;  // the place of the terminator at the latest
  bool full = false;
  void Put(const char* s, std::size_t n) {
    if (full || static_cast<std::size_t>(end - p) < n) {
      full = true;
      return;
    }
    Copy_Bytes(p, s, n);
    p += n;
  }
  void Fill(char c, int n) {
    if (n <= 0) return;
    if (full || end - p < n) {
      full = true;
      return;
    }
    std::memset(p, c, static_cast<std::size_t>(n));
    p += n;
  }
};

struct Spec {
  bool left = false, plus = false, space = false, zero = false;
  int width = 0;
  int precision = -1;  // none
};

// A field of a sign (or none), leading zeros of its own (integer precision) and digits, padded
// to the width: blanks in front, zeros after the sign, or blanks behind.
void Put_Number(Out& out, const Spec& s, char sign, int inner_zeros, const char* digits, std::size_t n,
                bool zero_pad) {
  const int body = (sign != 0 ? 1 : 0) + inner_zeros + static_cast<int>(n);
  const int pad = s.width > body ? s.width - body : 0;
  if (!s.left && !zero_pad) out.Fill(' ', pad);
  if (sign != 0) out.Put(&sign, 1);
  if (!s.left && zero_pad) out.Fill('0', pad);
  out.Fill('0', inner_zeros);
  out.Put(digits, n);
  if (s.left) out.Fill(' ', pad);
}

void Put_Integer(Out& out, const Spec& s, char conv, bool negative, std::uint64_t magnitude) {
  char digits[32];
  std::size_t n = 0;
  if (!(s.precision == 0 && magnitude == 0)) {
    const int base = conv == 'o' ? 8 : (conv == 'x' || conv == 'X') ? 16 : 10;
    const auto r = std::to_chars(digits, digits + sizeof digits, magnitude, base);
    n = static_cast<std::size_t>(r.ptr - digits);
    if (conv == 'X')
      for (std::size_t i = 0; i < n; ++i)
        if (digits[i] >= 'a' && digits[i] <= 'f') digits[i] = static_cast<char>(digits[i] - 'a' + 'A');
  }
  const bool is_signed = conv == 'd' || conv == 'i';
  const char sign = !is_signed ? 0 : negative ? '-' : s.plus ? '+' : s.space ? ' ' : 0;
  const int inner = s.precision > static_cast<int>(n) ? s.precision - static_cast<int>(n) : 0;
  // A precision turns off zero padding, as in the C formatter.
  Put_Number(out, s, sign, inner, digits, n, s.zero && !s.left && s.precision < 0);
}

constexpr double Powers_Of_Ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int Max_Power = 22;  // the last power of ten a double holds exactly

constexpr std::uint64_t Powers_Of_Ten_U64[] = {1ull,
                                               10ull,
                                               100ull,
                                               1000ull,
                                               10000ull,
                                               100000ull,
                                               1000000ull,
                                               10000000ull,
                                               100000000ull,
                                               1000000000ull,
                                               10000000000ull,
                                               100000000000ull,
                                               1000000000000ull,
                                               10000000000000ull,
                                               100000000000000ull,
                                               1000000000000000ull,
                                               10000000000000000ull,
                                               100000000000000000ull,
                                               1000000000000000000ull,
                                               10000000000000000000ull};
constexpr int Max_Integer_Power = 19;  // the last power of ten 64 bits hold

// a · 10^q (a ≥ 0 finite, 0 ≤ q ≤ 19) rounded to an integer as printf rounds: to the nearest,
// a tie to the even one, decided on the exact product. a is m · 2^e with an integer m of at
// most 53 bits, so m · 10^q (below 2^117) is exact in 128 bits and the shift by -e gives the
// integer with its remainder. False for a ≥ 2^52 and a result past 64 bits, for the slow road.
bool Scaled_Round_Integer(double a, int q, std::uint64_t& n) {
  std::uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  if (e >= 0) return false;
  const int shift = -e;
  if (m == 0 || shift >= 118) {  // the product stays below a half
    n = 0;
    return true;
  }
  using U128 = unsigned __int128;
  const U128 product = static_cast<U128>(m) * Powers_Of_Ten_U64[q];
  const U128 whole = product >> shift;
  if ((whole >> 64) != 0) return false;
  const U128 rest = product - (whole << shift);
  const U128 half = U128{1} << (shift - 1);
  n = static_cast<std::uint64_t>(whole);
  if (rest > half || (rest == half && (n & 1) != 0)) {
    if (n == UINT64_MAX) return false;
    ++n;
  }
  return true;
}

// a · 10^q (a ≥ 0, 0 ≤ q ≤ 22) rounded to an integer as printf rounds: to the nearest, a tie
// to the even one, decided on the exact product. Up to 10^19 by integer arithmetic; beyond,
// the product is held exactly as hi + lo (lo is what the rounding of a · 10^q to hi left
// out). False where it passes 2^52, for the slow road.
bool Scaled_Round(double a, int q, std::uint64_t& n) {
  if (q <= Max_Integer_Power) return Scaled_Round_Integer(a, q, n);
  const double ten_q = Powers_Of_Ten[q];
  const double hi = a * ten_q;
  if (!(hi < 4503599627370496.0)) return false;
  if (hi < 0.25) {  // the exact product stays below a half
    n = 0;
    return true;
  }
  const double lo = std::fma(a, ten_q, -hi);
  const std::uint64_t whole = static_cast<std::uint64_t>(hi);
  // Both steps are exact below 2^52; the sign of the sum is that of the exact remainder.
  const double beyond_half = (hi - static_cast<double>(whole)) - 0.5 + lo;
  n = beyond_half > 0.0 ? whole + 1 : beyond_half < 0.0 ? whole : whole + (whole & 1);
  return true;
}

// Whether a ≥ 10^k exactly (a > 0, -22 ≤ k ≤ 22).
bool At_Least_Power(double a, int k) {
  if (k >= 0) return a >= Powers_Of_Ten[k];
  const double hi = a * Powers_Of_Ten[-k];
  return hi > 1.0 || (hi == 1.0 && std::fma(a, Powers_Of_Ten[-k], -hi) >= 0.0);
}

// "00" … "99".
constexpr char Digit_Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n with q decimals (q ≤ 22): at least one digit before the point. The digits are written two
// at a time from the last one back, then the point put between them.
std::size_t Put_Fixed_Digits(std::uint64_t n, int q, char* out) {
  char text[48];
  char* const end = text + sizeof text;
  char* p = end;
  while (n >= 100) {
    const unsigned pair = static_cast<unsigned>(n % 100);
    n /= 100;
    p -= 2;
    std::memcpy(p, Digit_Pairs + 2 * pair, 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, Digit_Pairs + 2 * n, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  while (end - p <= q) *--p = '0';
  const std::size_t whole = static_cast<std::size_t>(end - p - q);
  Copy_Bytes(out, p, whole);
  if (q == 0) return whole;
  out[whole] = '.';
  Copy_Bytes(out + whole + 1, p + whole, static_cast<std::size_t>(q));
  return whole + 1 + static_cast<std::size_t>(q);
}

// %f, and %g where it comes out without an exponent, by integer arithmetic: the bytes of
// to_chars, which is many times slower. 0 where the slow road must do it.
std::size_t Short_Float(double a, char lower, int precision, char* out) {
  std::uint64_t n = 0;
  if (lower == 'f') {
    if (precision > Max_Power || !Scaled_Round(a, precision, n)) return 0;
    return Put_Fixed_Digits(n, precision, out);
  }
  if (lower != 'g' || precision > 17) return 0;
  // The exponent X of the %e form (10^X ≤ a < 10^(X+1), one more where the rounding to
  // `precision` digits carries over); without an exponent when -4 ≤ X < precision.
  int x = 0;
  if (a != 0.0) {
    if (!(a >= 1e-5 && a < 1e17)) return 0;
    x = a >= 1.0 ? 0 : -5;
    while (x < 16 && At_Least_Power(a, x + 1)) ++x;
  }
  int q = precision - 1 - x;
  if (q < 0 || q > Max_Power || !Scaled_Round(a, q, n)) return 0;
  if (n >= static_cast<std::uint64_t>(Powers_Of_Ten[precision])) {
    ++x;
    --q;
    if (q < 0 || !Scaled_Round(a, q, n)) return 0;
  }
  if (x < -4 || x >= precision) return 0;
  std::size_t length = Put_Fixed_Digits(n, q, out);
  if (q > 0) {  // %g drops the zeros behind the point, and the point with them
    while (out[length - 1] == '0') --length;
    if (out[length - 1] == '.') --length;
  }
  return length;
}

// False for what the C formatter must do (a number that is not finite). With widen, an
// exponent of two digits gets a third (1.5e+000), as the run time's formatter writes it.
bool Put_Float(Out& out, const Spec& s, char conv, double value, bool widen) {
  if (!std::isfinite(value)) return false;
  char digits[400];
  const int precision = s.precision < 0 ? 6 : s.precision;
  if (precision > 300) return false;
  const char lower = static_cast<char>(conv | 0x20);
  const std::chars_format format = lower == 'f'   ? std::chars_format::fixed
                                   : lower == 'e' ? std::chars_format::scientific
                                                  : std::chars_format::general;
  // %g takes a precision of 0 as 1.
  const int p = lower == 'g' && precision == 0 ? 1 : precision;
  std::size_t n = Short_Float(std::fabs(value), lower, p, digits);
  if (n == 0) {
    const auto r = std::to_chars(digits, digits + sizeof digits, std::fabs(value), format, p);
    if (r.ec != std::errc()) return false;
    n = static_cast<std::size_t>(r.ptr - digits);
  }
  if (widen && lower != 'f') {
    const char* e = static_cast<const char*>(std::memchr(digits, 'e', n));
    if (e != nullptr && n - static_cast<std::size_t>(e - digits) == 4) {  // "e+dd"
      const std::size_t at = static_cast<std::size_t>(e - digits) + 2;
      std::memmove(digits + at + 1, digits + at, n - at);
      digits[at] = '0';
      ++n;
    }
  }
  if (conv == 'E' || conv == 'G')
    for (std::size_t i = 0; i < n; ++i)
      if (digits[i] == 'e') digits[i] = 'E';
  const char sign = std::signbit(value) ? '-' : s.plus ? '+' : s.space ? ' ' : 0;
  Put_Number(out, s, sign, 0, digits, n, s.zero && !s.left);
  return true;
}

// A "%f" or "%.<digit>f" without flags or width, straight to p (48 bytes of room at least):
// false, with nothing written, where Put_Float must do it.
bool Put_Plain_Fixed(char*& p, double value, int precision) {
  std::uint64_t n = 0;
  if (!std::isfinite(value) || !Scaled_Round_Integer(std::fabs(value), precision, n)) return false;
  char* at = p;
  if (std::signbit(value)) *at++ = '-';
  p = at + Put_Fixed_Digits(n, precision, at);
  return true;
}

void Put_Text(Out& out, const Spec& s, const char* text, std::size_t n) {
  const int pad = s.width > static_cast<int>(n) ? s.width - static_cast<int>(n) : 0;
  if (!s.left) out.Fill(' ', pad);
  out.Put(text, n);
  if (s.left) out.Fill(' ', pad);
}

// The next '%' of the format or its end. Most texts between conversions are a blank or two;
// a longer run of words is left to the C library's search, which passes many bytes a step.
const char* Next_Conversion(const char* f) {
  for (const char* const near = f + 8; f < near; ++f)
    if (*f == '\0' || *f == '%') return f;
#if defined(__GLIBC__)
  return strchrnul(f, '%');
#else
  while (*f != '\0' && *f != '%') ++f;
  return f;
#endif
}

// strlen, with a short text measured in place.
std::size_t Text_Length(const char* text) {
  for (std::size_t n = 0; n < 8; ++n)
    if (text[n] == '\0') return n;
  return 8 + std::strlen(text + 8);
}

int Format(char* buf, std::size_t size, const char* format, va_list ap, bool widen) {
  Out out{buf, buf + size - 1};
  for (const char* f = format; *f != '\0';) {
    if (*f != '%') {
      const char* next = Next_Conversion(f + 1);
      out.Put(f, static_cast<std::size_t>(next - f));
      f = next;
      continue;
    }
    ++f;
    if (*f == '%') {
      out.Put("%", 1);
      ++f;
      continue;
    }
    if (*f == 's') {  // the commonest conversion, a bare text, without the full parse of a conversion
      const char* text = va_arg(ap, const char*);
      if (text == nullptr) return Fast_Format_Not_Taken;
      out.Put(text, Text_Length(text));
      if (out.full) return Fast_Format_Not_Taken;
      ++f;
      continue;
    }
    {
      // The list's commonest numbers, "%d", "%f", "%lf", "%.<digit>f", "%.<digit>lf" and "%.<digit>g",
      // without the full parse of a conversion.
      Spec plain;
      const char* c = f;
      if (c[0] == '.' && c[1] >= '0' && c[1] <= '9') {
        plain.precision = c[1] - '0';
        c += 2;
      }
      if (c[0] == 'l' && c[1] == 'f') ++c;
      if (c[0] == 'f') {
        const double v = va_arg(ap, double);
        f = c + 1;
        if (out.end - out.p >= 48 && Put_Plain_Fixed(out.p, v, plain.precision < 0 ? 6 : plain.precision)) continue;
        if (!Put_Float(out, plain, 'f', v, widen) || out.full) return Fast_Format_Not_Taken;
        continue;
      }
      if (c[0] == 'g' && c == f + 2) {  // "%.<digit>g"
        if (!Put_Float(out, plain, 'g', va_arg(ap, double), widen) || out.full) return Fast_Format_Not_Taken;
        f = c + 1;
        continue;
      }
      if (f[0] == 'd') {
        const int v = va_arg(ap, int);
        Put_Integer(out, plain, 'd', v < 0, v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
        if (out.full) return Fast_Format_Not_Taken;
        ++f;
        continue;
      }
    }
    Spec s;
    for (;; ++f) {
      if (*f == '-') s.left = true;
      else if (*f == '+') s.plus = true;
      else if (*f == ' ') s.space = true;
      else if (*f == '0') s.zero = true;
      else if (*f == '#') return Fast_Format_Not_Taken;
      else break;
    }
    if (*f == '*') {
      const int w = va_arg(ap, int);
      if (w < 0) {
        s.left = true;
        s.width = w == INT32_MIN ? 0 : -w;
      } else {
        s.width = w;
      }
      ++f;
    } else {
      while (*f >= '0' && *f <= '9') {
        s.width = s.width * 10 + (*f++ - '0');
        if (s.width > 4096) return Fast_Format_Not_Taken;
      }
    }
    if (*f == '.') {
      ++f;
      if (*f == '*') {
        const int p = va_arg(ap, int);
        s.precision = p < 0 ? -1 : p;
        ++f;
      } else {
        s.precision = 0;
        while (*f >= '0' && *f <= '9') {
          s.precision = s.precision * 10 + (*f++ - '0');
          if (s.precision > 4096) return Fast_Format_Not_Taken;
        }
      }
    }
    if (s.width > 4096 || s.precision > 4096) return Fast_Format_Not_Taken;
    // Length: 0 int, 1 char, 2 short, 3 long, 4 long long, 5 size_t, 6 ptrdiff_t, 7 intmax_t.
    int length = 0;
    if (f[0] == 'h' && f[1] == 'h') length = 1, f += 2;
    else if (f[0] == 'h') length = 2, f += 1;
    else if (f[0] == 'l' && f[1] == 'l') length = 4, f += 2;
    else if (f[0] == 'l') length = 3, f += 1;
    else if (f[0] == 'z') length = 5, f += 1;
    else if (f[0] == 't') length = 6, f += 1;
    else if (f[0] == 'j') length = 7, f += 1;
    else if (f[0] == 'L' || f[0] == 'q') return Fast_Format_Not_Taken;
    const char conv = *f;
    if (conv == '\0') return Fast_Format_Not_Taken;
    ++f;
    switch (conv) {
      case 'd': case 'i': {
        long long v;
        switch (length) {
          case 1: v = static_cast<signed char>(va_arg(ap, int)); break;
          case 2: v = static_cast<short>(va_arg(ap, int)); break;
          case 3: v = va_arg(ap, long); break;
          case 4: v = va_arg(ap, long long); break;
          case 5: v = static_cast<long long>(va_arg(ap, std::ptrdiff_t)); break;
          case 6: v = va_arg(ap, std::ptrdiff_t); break;
          case 7: v = va_arg(ap, std::intmax_t); break;
          default: v = va_arg(ap, int); break;
        }
        const std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        Put_Integer(out, s, conv, v < 0, m);
        break;
      }
      case 'u': case 'x': case 'X': case 'o': {
        std::uint64_t v;
        switch (length) {
          case 1: v = static_cast<unsigned char>(va_arg(ap, unsigned)); break;
          case 2: v = static_cast<unsigned short>(va_arg(ap, unsigned)); break;
          case 3: v = va_arg(ap, unsigned long); break;
          case 4: v = va_arg(ap, unsigned long long); break;
          case 5: v = va_arg(ap, std::size_t); break;
          case 6: v = static_cast<std::uint64_t>(va_arg(ap, std::ptrdiff_t)); break;
          case 7: v = va_arg(ap, std::uintmax_t); break;
          default: v = va_arg(ap, unsigned); break;
        }
        Put_Integer(out, s, conv, false, v);
        break;
      }
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        if (length != 0 && length != 3) return Fast_Format_Not_Taken;
        if (!Put_Float(out, s, conv, va_arg(ap, double), widen)) return Fast_Format_Not_Taken;
        break;
      case 'c': {
        if (length != 0 || s.zero) return Fast_Format_Not_Taken;  // zeros before a text: not ours
        const char c = static_cast<char>(va_arg(ap, int));
        Put_Text(out, s, &c, 1);
        break;
      }
      case 's': {
        if (length != 0 || s.zero) return Fast_Format_Not_Taken;
        const char* text = va_arg(ap, const char*);
        if (text == nullptr) return Fast_Format_Not_Taken;  // the C library's "(null)" rules
        const std::size_t n = s.precision < 0 ? std::strlen(text)
                                              : strnlen(text, static_cast<std::size_t>(s.precision));
        Put_Text(out, s, text, n);
        break;
      }
      default:
        return Fast_Format_Not_Taken;  // %p, %n, %a and what is unknown
    }
    if (out.full) return Fast_Format_Not_Taken;
  }
  if (out.full) return Fast_Format_Not_Taken;
  *out.p = '\0';
  return static_cast<int>(out.p - buf);
}

}  // namespace

std::size_t Format_General(double value, int precision, char* out) {
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  const double a = std::fabs(value);
  const int digits = precision < 1 ? 1 : precision > 17 ? 17 : precision;
  std::size_t n = Short_Float(a, 'g', digits, p);
  if (n == 0) n = static_cast<std::size_t>(std::to_chars(p, p + 30, a, std::chars_format::general, digits).ptr - p);
  return static_cast<std::size_t>(p - out) + n;
}

int Fast_Vsnprintf(char* buf, std::size_t size, const char* format, va_list args, bool wide_exponents) {
  if (buf == nullptr || size == 0 || format == nullptr) return Fast_Format_Not_Taken;
  va_list ap;
  va_copy(ap, args);
  const int n = Format(buf, size, format, ap, wide_exponents);
  va_end(ap);
  return n;
}

int Quick_Vsnprintf(char* buf, std::size_t size, const char* format, va_list args) {
  const int n = Fast_Vsnprintf(buf, size, format, args);
  if (n != Fast_Format_Not_Taken) return n;
  va_list ap;
  va_copy(ap, args);
  const int m = std::vsnprintf(buf, size, format, ap);
  va_end(ap);
  return m;
}

int Stream_Write(std::FILE* stream, const char* bytes, std::size_t n) {
  std::size_t room = 0;
  char* at = Stream_Buffer_Room(stream, &room);
  if (at != nullptr && n <= room) {
    std::memcpy(at, bytes, n);
    Stream_Buffer_Advance(stream, n);
    return static_cast<int>(n);
  }
  return std::fwrite(bytes, 1, n, stream) == n ? static_cast<int>(n) : -1;
}

int Stream_Vprintf(std::FILE* stream, const char* format, va_list args) {
  if (format != nullptr) {
    std::size_t room = 0;
    char* at = Stream_Buffer_Room(stream, &room);
    if (at != nullptr) {
      const int n = Fast_Vsnprintf(at, room, format, args);
      if (n >= 0) {
        Stream_Buffer_Advance(stream, static_cast<std::size_t>(n));
        return n;
      }
    }
  }
  char buf[2048];
  const int n = format != nullptr ? Fast_Vsnprintf(buf, sizeof buf, format, args) : Fast_Format_Not_Taken;
  if (n == Fast_Format_Not_Taken) {
    va_list ap;
    va_copy(ap, args);
    const int m = std::vfprintf(stream, format, ap);
    va_end(ap);
    return m;
  }
  return std::fwrite(buf, 1, static_cast<std::size_t>(n), stream) == static_cast<std::size_t>(n) ? n : -1;
}

int Stream_Printf(std::FILE* stream, const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = Stream_Vprintf(stream, format, ap);
  va_end(ap);
  return n;
}
