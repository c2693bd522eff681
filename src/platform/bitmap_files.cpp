#include "platform/bitmap_files.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/binary_io.h"
#include "platform/kwq_identity.h"
#include "platform/native_path.h"

namespace {

void Put32(std::vector<unsigned char>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<unsigned char>(x >> (8 * i)));
}
void Put16(std::vector<unsigned char>& v, std::uint16_t x) {
  v.push_back(static_cast<unsigned char>(x));
  v.push_back(static_cast<unsigned char>(x >> 8));
}

}  // namespace

bool Read_Bmp_File(const std::string& path, Bitmap_Picture& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::vector<unsigned char> d;
  unsigned char buf[65536];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) {
    d.insert(d.end(), buf, buf + n);
    if (d.size() > (64u << 20)) break;  // no picture of the program is that large
  }
  std::fclose(f);
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
  const std::uint32_t offset = Read_U32_Le(&d[10]);
  const std::uint32_t header = Read_U32_Le(&d[14]);
  if (header < 40 || 14 + static_cast<std::size_t>(header) > d.size()) return false;
  const std::int32_t w = static_cast<std::int32_t>(Read_U32_Le(&d[18]));
  std::int32_t h = static_cast<std::int32_t>(Read_U32_Le(&d[22]));
  const int bpp = Read_U16_Le(&d[28]);
  const std::uint32_t compression = Read_U32_Le(&d[30]);
  std::uint32_t colours = Read_U32_Le(&d[46]);
  const bool top_down = h < 0;
  if (top_down) h = -h;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384 || compression != 0) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  std::vector<std::uint32_t> palette;
  if (bpp <= 8) {
    if (colours == 0 || colours > (1u << bpp)) colours = 1u << bpp;
    const std::size_t at = 14 + header;
    if (at + colours * 4 > d.size()) return false;
    for (std::uint32_t i = 0; i < colours; ++i)
      palette.push_back((d[at + 4 * i + 2] << 16) | (d[at + 4 * i + 1] << 8) | d[at + 4 * i]);
  }
  const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
  if (offset > d.size() || stride * static_cast<std::size_t>(h) > d.size() - offset) return false;
  out.width = w;
  out.height = h;
  out.pixels.assign(static_cast<std::size_t>(w) * h, 0);
  for (int row = 0; row < h; ++row) {
    const unsigned char* src = &d[offset + stride * static_cast<std::size_t>(top_down ? row : h - 1 - row)];
    for (int x = 0; x < w; ++x) {
      std::uint32_t rgb = 0;
      if (bpp == 24 || bpp == 32) {
        const unsigned char* p = src + x * (bpp / 8);
        rgb = (p[2] << 16) | (p[1] << 8) | p[0];
      } else {
        const int bit = x * bpp;
        const int byte = src[bit / 8];
        const int idx = (byte >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
        rgb = static_cast<std::size_t>(idx) < palette.size() ? palette[idx] : 0;
      }
      out.pixels[static_cast<std::size_t>(row) * w + x] = rgb;
    }
  }
  return true;
}

bool Write_Bmp_File(const std::string& path, const Bitmap_Picture& p) {
  if (p.width <= 0 || p.height <= 0 || p.pixels.size() != static_cast<std::size_t>(p.width) * p.height)
    return false;
  const std::size_t stride = ((static_cast<std::size_t>(p.width) * 24 + 31) / 32) * 4;
  std::vector<unsigned char> d;
  d.push_back('B');
  d.push_back('M');
  Put32(d, static_cast<std::uint32_t>(54 + stride * p.height));
  Put32(d, 0);
  Put32(d, 54);
  Put32(d, 40);
  Put32(d, static_cast<std::uint32_t>(p.width));
  Put32(d, static_cast<std::uint32_t>(p.height));
  Put16(d, 1);
  Put16(d, 24);
  Put32(d, 0);
  Put32(d, static_cast<std::uint32_t>(stride * p.height));
  Put32(d, 2835);
  Put32(d, 2835);
  Put32(d, 0);
  Put32(d, 0);
  for (int row = p.height - 1; row >= 0; --row) {
    std::size_t n = 0;
    for (int x = 0; x < p.width; ++x, n += 3) {
      const std::uint32_t c = p.pixels[static_cast<std::size_t>(row) * p.width + x];
      d.push_back(static_cast<unsigned char>(c));
      d.push_back(static_cast<unsigned char>(c >> 8));
      d.push_back(static_cast<unsigned char>(c >> 16));
    }
    for (; n < stride; ++n) d.push_back(0);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(d.data(), 1, d.size(), f) == d.size();
  return std::fclose(f) == 0 && ok;
}

const Bitmap_Picture* Load_Bitmap_Picture(const char* name) {
  if (name == nullptr || name[0] == '\0') return nullptr;
  static std::map<std::string, std::unique_ptr<Bitmap_Picture>> cache;
  const std::string key = name;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  std::vector<std::string> candidates = {Native_Path(name)};
  const std::string base = Native_Path(name);
  if (!base.empty() && base[0] != '/') {
    if (const char* data = std::getenv("DATA")) candidates.push_back(Native_Path(data) + "/" + base);
    const char* prog = CurOb_Programpath();
    if (prog != nullptr && prog[0] != '\0') candidates.push_back(Native_Path(prog) + "/" + base);
  }
  auto pic = std::make_unique<Bitmap_Picture>();
  bool found = false;
  for (const auto& c : candidates)
    if (Read_Bmp_File(c, *pic)) {
      found = true;
      break;
    }
  // A missing picture is remembered too, so it is not looked for on every draw.
  Bitmap_Picture* result = found ? pic.get() : nullptr;
  cache[key] = found ? std::move(pic) : nullptr;
  return result;
}
