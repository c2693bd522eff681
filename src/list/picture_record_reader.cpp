#include "list/picture_record_reader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define JX_CUT_RECORDS_AVX2 1
#endif

namespace {

constexpr int Bolt_Green = (30 << 16) | (150 << 8) | 30, Washer_Brown = (128 << 16) | (64 << 8) | 0;

// A record's number as an integer; one beyond the range of int (a damaged record) reads as 0.
int Whole(double v) { return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int>(v) : 0; }

// Exact powers of ten: a decimal of up to 22 places is its digits over one of them.
constexpr double Powers_Of_Ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits from q on, added to whole as a whole number: with by_four four at a time where four
// bytes are digits (the places of a written decimal), the rest one by one.
template <bool by_four>
const char* Take_Digits(const char* q, const char* stop, std::uint64_t* whole) {
  std::uint64_t w = *whole;
  if constexpr (by_four && std::endian::native == std::endian::little)
    for (std::uint32_t four; stop - q >= 4; q += 4) {
      std::memcpy(&four, q, 4);
      if ((four & 0xF0F0F0F0u) != 0x30303030u || ((four + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u) break;
      four -= 0x30303030u;
      const std::uint32_t pairs = (four * 10 + (four >> 8)) & 0x00FF00FFu;
      w = w * 10000 + (pairs & 0xFFu) * 100 + (pairs >> 16);
    }
  for (; q < stop; ++q) {
    const unsigned d = static_cast<unsigned char>(*q - '0');
    if (d >= 10) break;
    w = w * 10 + d;
  }
  *whole = w;
  return q;
}

bool Blank(char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t'; }

bool Digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// A decimal as the program writes it (a sign, up to nine digits, a point and six places, then a
// blank or the end) from p on: true with its value, p past it; false for any other word.
bool Written_Decimal(const char*& p, const char* stop, double* value) {
  const char* q = p + (*p == '-');
  const char* const digits = q;
  std::uint64_t whole = 0;
  for (; q < stop && Digit(*q); ++q) whole = whole * 10 + static_cast<unsigned>(*q - '0');
  if (q == digits || q - digits > 9 || stop - q < 7 || *q != '.' || (stop - q > 7 && !Blank(q[7]))) return false;
  std::uint32_t four;
  std::memcpy(&four, q + 1, 4);
  if ((four & 0xF0F0F0F0u) != 0x30303030u || ((four + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u || !Digit(q[5]) ||
      !Digit(q[6]))
    return false;
  if constexpr (std::endian::native != std::endian::little) return false;
  four -= 0x30303030u;
  const std::uint32_t pairs = (four * 10 + (four >> 8)) & 0x00FF00FFu;
  whole = whole * 1000000 + ((pairs & 0xFFu) * 100 + (pairs >> 16)) * 100 + static_cast<unsigned>(q[5] - '0') * 10 +
          static_cast<unsigned>(q[6] - '0');
  // Within 2^53 over an exact power of ten: the division rounds as the stream does.
  const double v = static_cast<double>(whole) / 1e6;
  *value = *p == '-' ? -v : v;
  p = q + 7;
  return true;
}

// The numbers at the head of a record up to the first word that is none, as a text stream reads
// them. The records hold plain decimals (sign, digits, point): each word is read in one pass, its
// digits as a whole number; within 2^53 over an exact power of ten that is the quotient of two
// exact doubles, which the division rounds correctly as the stream does, and longer ones are
// read by from_chars. A line with anything else (a damaged record) is read by the stream
// itself, so that both read alike.
void Leading_Numbers(std::string_view line, std::vector<double>& n) {
  n.clear();
  const char* p = line.data();
  const char* const stop = p + line.size();
  for (;;) {
    while (p < stop && Blank(*p)) ++p;
    if (p == stop) return;
    if (double v; Written_Decimal(p, stop, &v)) {
      n.push_back(v);
      continue;
    }
    const bool minus = *p == '-';
    const char* const first = p + (*p == '+' || *p == '-');
    std::uint64_t whole = 0;
    const char* q = Take_Digits<false>(first, stop, &whole);
    std::ptrdiff_t digits = q - first, places = 0;
    if (q < stop && *q == '.') {
      const char* const point = q;
      q = Take_Digits<true>(q + 1, stop, &whole);
      places = q - point - 1;
      digits += places;
    }
    if (digits == 0 || digits >= 40) break;
    // A word that starts as a number and goes on otherwise: the stream takes the number and stops
    // at the rest; where the rest could go on as a number (an exponent, a sign, a second point)
    // it reads no further.
    const bool last = q < stop && !Blank(*q);
    if (last && (*q == 'e' || *q == 'E' || *q == '+' || *q == '-' || *q == '.')) break;
    double v = 0;
    if (digits <= 19 && whole <= (std::uint64_t{1} << 53) && places <= 22)
      v = static_cast<double>(whole) / Powers_Of_Ten[places];
    else
      std::from_chars(first, q, v);
    n.push_back(minus ? -v : v);
    if (last) return;
    p = q;
  }
  n.clear();
  std::istringstream in{std::string(line)};
  for (double v; in >> v;) n.push_back(v);
}

}  // namespace

void Picture_Record_Numbers(std::string_view head, std::vector<double>* numbers) { Leading_Numbers(head, *numbers); }

bool Picture_Written_Numbers(std::string_view rest, double* numbers, int count) {
  const char* p = rest.data();
  const char* const stop = p + rest.size();
  for (int i = 0; i < count; ++i) {
    while (p < stop && Blank(*p)) ++p;
    if (p == stop || !Written_Decimal(p, stop, &numbers[i])) return false;
  }
  return true;
}

int Picture_First_Numbers(std::string_view head, double* numbers, int most) {
  const char* p = head.data();
  const char* const stop = p + head.size();
  int count = 0;
  for (; count < most; ++count) {
    while (p < stop && Blank(*p)) ++p;
    if (p == stop) return count;
    // A plain whole number of up to 15 digits (exact as a double), else a written decimal.
    const char* q = p + (*p == '-');
    const char* const digits = q;
    std::uint64_t whole = 0;
    for (; q < stop && Digit(*q) && q - digits < 16; ++q) whole = whole * 10 + static_cast<unsigned>(*q - '0');
    if (q > digits && q - digits <= 15 && (q == stop || Blank(*q))) {
      const double v = static_cast<double>(whole);
      numbers[count] = *p == '-' ? -v : v;
      p = q;
      continue;
    }
    if (!Written_Decimal(p, stop, &numbers[count])) break;
  }
  if (count == most) return count;
  std::vector<double> n;
  Leading_Numbers(head, n);
  count = static_cast<int>(std::min<std::size_t>(n.size(), static_cast<std::size_t>(most)));
  std::copy(n.begin(), n.begin() + count, numbers);
  return count;
}

bool Picture_Written_Value(double written, double* read) {
  // Below a million the product with 1e6 lies within 2^-13 of the exact one, so that where its
  // fraction stands further than that from one half, it rounds to the digits printed, and those
  // over 1e6 (both exact) give the correctly rounded value that the text reads as.
  const double a = std::fabs(written);
  if (!(a < 1e6)) return false;
  const double scaled = a * 1e6;
  const auto whole = static_cast<std::int64_t>(scaled);
  const double rest = scaled - static_cast<double>(whole);
  if (std::fabs(rest - 0.5) < 1e-3) return false;
  const double value = static_cast<double>(rest < 0.5 ? whole : whole + 1) / 1e6;
  *read = std::signbit(written) ? -value : value;
  return true;
}

void Take_Picture_Look(Picture_Record_Reader_Rec* reader, int code, const double* n, std::size_t count) {
  Picture_Look_Rec& look = reader->look;
  if (code == Picture_Code_Text_Style && count > 0) look.style = Whole(n[0]), look.size = -1;
  if (code == Picture_Code_Text_Size && count > 0) look.size = n[0];
  if (code == Picture_Code_Text_Angle && count > 0) look.angle = n[0];
  if (code == Picture_Code_Colour && count > 0) look.colour = Whole(n[0]);
  if (code == Picture_Code_Rgb && count > 2) {
    const auto byte = [](double v) { return static_cast<unsigned>(Whole(v)); };
    look.rgb = static_cast<int>((byte(n[0]) << 16) | (byte(n[1]) << 8) | byte(n[2]));
  }
  if (code == Picture_Code_Group_Begin) {
    reader->groups.push_back(reader->next_group++);
    reader->looks.push_back(look);
  }
  if (code == Picture_Code_Group_End) {
    if (!reader->groups.empty()) reader->groups.pop_back();
    if (!reader->looks.empty()) {
      look = reader->looks.back();
      reader->looks.pop_back();
    }
  }
}

#if defined(JX_CUT_RECORDS_AVX2)
// The records of text ended by the newlines from i on, 64 bytes a step as far as whole steps
// reach, where the processor has AVX2: where the steps end. *start: where the next record starts.
[[gnu::target("avx2")]] std::size_t Cut_Records_By_64(std::string_view text, std::size_t i, std::size_t* start,
                                                      std::vector<std::string_view>* lines) {
  const char* const data = text.data();
  std::size_t from = *start;
  const __m256i newline = _mm256_set1_epi8('\n');
  for (; i + 64 <= text.size(); i += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i + 32));
    std::uint64_t mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, newline))) |
                         std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, newline)))}
                             << 32;
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t end = i + static_cast<std::size_t>(__builtin_ctzll(mask));
      lines->emplace_back(data + from, end - from);
      from = end + 1;
    }
  }
  *start = from;
  return i;
}
#endif

std::vector<std::string_view> Picture_Record_Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  // About 30 bytes a record: room for them all at once, mostly.
  lines.reserve(text.size() / 24 + 1);
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t start = 0, i = 0;
  const auto line_to = [&](std::size_t end) {
    lines.emplace_back(data + start, end - start);
    start = end + 1;
  };
#if defined(JX_CUT_RECORDS_AVX2)
  if (__builtin_cpu_supports("avx2")) i = Cut_Records_By_64(text, i, &start, &lines);
#endif
#if defined(__SSE2__)
  // A picture holds thousands of short records: their newlines found 32 bytes at a time.
  const __m128i newline = _mm_set1_epi8('\n');
  for (; i + 32 <= size; i += 32) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 16));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, newline))) |
                    static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, newline))) << 16;
    for (; mask != 0; mask &= mask - 1) line_to(i + static_cast<std::size_t>(__builtin_ctz(mask)));
  }
#endif
  for (; i < size; ++i)
    if (data[i] == '\n') line_to(i);
  if (start < size) lines.emplace_back(data + start, size - start);
  return lines;
}

bool Read_Picture_Record(Picture_Record_Reader_Rec* reader, std::string_view line, Picture_Record_Rec* record) {
  const std::size_t open = line.find('\xAE');
  // The last closing mark, looked for only where a text opens.
  const std::size_t close = open == std::string_view::npos ? open : line.rfind('\xAF');
  std::vector<double>& n = reader->numbers;
  Leading_Numbers(line.substr(0, open), n);
  if (n.empty()) return false;
  const int code = Whole(n[0]);
  Take_Picture_Look(reader, code, n.data() + 1, n.size() - 1);
  const Picture_Look_Rec& look = reader->look;
  record->code = code;
  // The two vectors trade places, so that a picture's records are read without new memory.
  std::swap(record->numbers, n);
  record->has_text = open != std::string_view::npos && close > open;
  if (record->has_text) record->text.assign(line.substr(open + 1, close - open - 1));
  else record->text.clear();
  record->look = look;
  const std::vector<int>& open_groups = reader->groups;
  record->groups.assign(open_groups.begin() + std::min<std::size_t>(1, open_groups.size()), open_groups.end());
  record->group = record->groups.empty() ? -1 : record->groups.back();
  return true;
}

bool Picture_Record_Text(const Picture_Record_Rec& r, Picture_Record_Text_Rec* text) {
  const int code = r.code;
  if (!Picture_Code_Is_Text(code) || !r.has_text || r.numbers.size() < 3) return false;
  text->shown = Picture_Text_Shown(r.text);
  if (text->shown.find_first_not_of(' ') == std::string::npos) return false;
  text->x = r.numbers[1];
  text->y = r.numbers[2];
  text->em = r.look.size > 0 ? r.look.size : Picture_Text_Style_Height(r.look.style);
  text->angle = code == Picture_Code_Turned_Text ? r.look.angle : 0;
  text->h = 0, text->v = 0;
  if (Picture_Code_Is_Aligned_Text(code) && r.numbers.size() >= 6)
    Picture_Text_Alignment(code, Whole(r.numbers[5]), r.look.angle, &text->angle, &text->h, &text->v);
  return true;
}

std::vector<Picture_Point_Rec> Picture_Record_Text_Box(const Picture_Record_Text_Rec& t, bool y_down,
                                                       Picture_Text_Box_Kind kind) {
  return Picture_Text_Box(t.x, t.y, y_down, t.shown, t.em, t.angle, t.h, t.v, kind);
}

std::vector<Picture_Point_Rec> Picture_Record_Area(const Picture_Record_Rec& r) {
  const std::vector<double>& n = r.numbers;
  std::vector<Picture_Point_Rec> area;
  if (r.code == Picture_Code_Rectangle && n.size() >= 5)
    area = {{n[1], n[2]}, {n[3], n[2]}, {n[3], n[4]}, {n[1], n[4]}};
  if (r.code == Picture_Code_Polygon && n.size() > 1) {
    const std::size_t corners = n[1] > 0 ? static_cast<std::size_t>(std::min(n[1], 1e6)) : 0;
    for (std::size_t p = 0; p < corners && 3 + 2 * p < n.size(); ++p) area.push_back({n[2 + 2 * p], n[3 + 2 * p]});
  }
  if (area.size() < 3) area.clear();
  return area;
}

bool Picture_Record_Bolt_Part(const Picture_Record_Rec& r) {
  return Picture_Code_Is_Filled(r.code) && Picture_Look_Of_Bolt_Parts(r.look);
}

bool Picture_Look_Of_Bolt_Parts(const Picture_Look_Rec& look) {
  return look.colour == Picture_Bolt_Colour && (look.rgb == Bolt_Green || look.rgb == Washer_Brown);
}
