// qrastel PICTURE ANSWER: writes the picture information of a PNG picture (pixel size from
// its header, resolution from its pHYs chunk or 300 dpi, size in cm) into the answer file.
// Exit code 0 when the answer was written, 1 when the picture is not a readable PNG, 2 on a
// wrong command line. Nothing else is read or written.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::uint32_t Big_Endian(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

struct Png_Info {
  std::uint32_t width = 0, height = 0;
  int dpi = 300;
};

bool Read_Png(const char* path, Png_Info* info) {
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  unsigned char head[8];
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  bool ok = std::fread(head, 1, 8, f) == 8 && std::memcmp(head, signature, 8) == 0;
  bool have_header = false;
  // The chunks up to the first image data: the header and the physical pixel size.
  for (int guard = 0; ok && guard < 64; ++guard) {
    unsigned char chunk[8];
    if (std::fread(chunk, 1, 8, f) != 8) break;
    const std::uint32_t length = Big_Endian(chunk);
    if (length > (1u << 24)) break;
    const std::string type(reinterpret_cast<const char*>(chunk + 4), 4);
    if (type == "IDAT" || type == "IEND") break;
    unsigned char data[16] = {};
    const std::uint32_t keep = length < sizeof data ? length : sizeof data;
    if (std::fread(data, 1, keep, f) != keep) break;
    if (std::fseek(f, static_cast<long>(length - keep + 4), SEEK_CUR) != 0) break;
    if (type == "IHDR" && length >= 8) {
      info->width = Big_Endian(data);
      info->height = Big_Endian(data + 4);
      have_header = true;
    }
    if (type == "pHYs" && length >= 9 && data[8] == 1) {
      const double per_metre = Big_Endian(data);
      if (per_metre > 0 && per_metre < 1e7) info->dpi = static_cast<int>(per_metre * 0.0254 + 0.5);
    }
  }
  std::fclose(f);
  return ok && have_header && info->width > 0 && info->height > 0 && info->width < (1u << 30) &&
         info->height < (1u << 30);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qrastel PICTURE ANSWER\n");
    return 2;
  }
  Png_Info info;
  if (!Read_Png(argv[1], &info)) return 1;
  std::string name = argv[1];
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  if (name.size() > 19) name.resize(19);
  FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "OLI_GRAPHIC_Picture_Info\n\xAE%s\xAF\n%u %u\n%d\n%.4f %.4f\n", name.c_str(), info.width,
               info.height, info.dpi, info.width * 2.54 / info.dpi, info.height * 2.54 / info.dpi);
  return std::fclose(out) == 0 ? 0 : 1;
}
