#include "platform/transcript.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/code_page.h"
#include "platform/native_path.h"

namespace {

// Windows-1252 bytes 0x80 … 0x9F; the rest of the high half is Latin-1.
constexpr char32_t Cp1252_80_9F[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

}  // namespace

std::string Platform_Cp850_To_Utf8(std::string_view text) { return Cp850_To_Utf8(text); }

std::string Platform_1252_To_Utf8(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    Append_Utf8_Code_Point(out, b >= 0x80 && b < 0xA0 ? Cp1252_80_9F[b - 0x80] : static_cast<char32_t>(b));
  }
  return out;
}

void Transcript_Line(const char* kind, std::string_view text, Transcript_Encoding encoding) {
  std::string body = encoding == Transcript_Encoding::Cp850          ? Platform_Cp850_To_Utf8(text)
                     : encoding == Transcript_Encoding::Windows_1252 ? Platform_1252_To_Utf8(text)
                                                                     : std::string(text);
  std::string line = kind != nullptr ? kind : "";
  line += ": ";
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\r') continue;
    if (body[i] == '\n') {
      if (i + 1 < body.size()) line += " | ";
    } else {
      line += body[i];
    }
  }
  line += '\n';
  const char* path = std::getenv("JX_UI_TRANSCRIPT");
  if (path != nullptr && path[0] != '\0') {
    if (FILE* f = std::fopen(Native_Path(path).c_str(), "a")) {
      std::fwrite(line.data(), 1, line.size(), f);
      std::fclose(f);
      return;
    }
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
}
