#include "platform/transcript.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/code_page.h"
#include "platform/native_path.h"

std::string Platform_Cp850_To_Utf8(std::string_view text) { return Cp850_To_Utf8(text); }

std::string Platform_1252_To_Utf8(std::string_view text) {
  std::string out;
  for (char ch : text) Append_Utf8_Code_Point(out, Cp1252_Code_Point(static_cast<unsigned char>(ch)));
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
