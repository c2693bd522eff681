#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "environment/export_blocks.h"
#include "environment/export_objects.h"
#include "environment/text_blocks.h"

namespace {

const std::string O = "\xAE", C = "\xAF";

// An answer with an object that has a header text, an object text and a body, a kind-7
// object, a data block and an end object.
const std::string Stream =
    "\n0x3 7 " + O + "Stab 4" + C + " 12 1\nTXB7\n" + O + "Hinweis" + C + "\n#EOC\n268435457\n2 2 1\n 4 2\n" +
    " 0.000000e+00 2.500000e+00\n" + O + "HEA 200" + C + "\nTXB15\n" + O + "Zeile 1\x01Zeile 2" + C +
    "\n#WMB_OBJECT_EOC\n1\n5 0 1\n 1 0 0 0 0\n" + O + "x" + C + "\n\n#WMB_OBJECT_EOD\n" + "\n0x4 2 " + O + C +
    " 0 0\n7\n0 1 0\n 1.5\nbody\n\n#WMB_OBJECT_EOD\n" + "\n<WMB\n3|12\n1 1 0\n 9\n 2.0\n" + "\n0x1 1 " + O +
    "End_Of_KWQExportBlock" + C + " -1 0\n0\n0 0 0\n";

// Reads every object the bytes hold, then the blocks and a text block; the readers must end
// in a bounded number of steps whatever the bytes are.
void Read_All(const std::string& bytes) {
  FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  for (int i = 0; i < 20; ++i) {
    Export_Object_Rec* o = Read_Export_Object(f);
    if (o == nullptr) break;
    double axes[12];
    Get_Export_Object_Axes(o, axes, 1, 1);
    Export_Member_Extra_Rec extra;
    Get_Export_Member_Extra(o, &extra);
    Free_Export_Object(o);
  }
  std::rewind(f);
  Export_Data_Block_Rec block;
  Init_Export_Data_Block(&block);
  Read_Export_Data_Block(f, nullptr, &block);
  Free_Export_Data_Block_Values(&block);
  std::rewind(f);
  Free_If_Set(Read_Text_Block(f));
  std::fclose(f);
}

}  // namespace

// Truncated at every byte, and every byte replaced by bytes that matter to the format; under
// the sanitizers this shows no read outside a buffer, no leak and no hang.
TEST(ExportMutation, TruncatedAndGarbledStreams) {
  for (std::size_t n = 0; n <= Stream.size(); ++n) Read_All(Stream.substr(0, n));
  const char replacements[] = {'\0', '\xAE', '\xAF', '9', '\n', '-', 'x'};
  for (std::size_t at = 0; at < Stream.size(); ++at) {
    for (char r : replacements) {
      std::string s = Stream;
      s[at] = r;
      Read_All(s);
    }
  }
  // Without the closing lines the readers stop at the end of the file.
  std::string open = Stream;
  for (const char* word : {"#EOC", "#WMB_OBJECT_EOC", "#WMB_OBJECT_EOD"})
    for (std::size_t p = open.find(word); p != std::string::npos; p = open.find(word)) open.erase(p, std::string(word).size());
  Read_All(open);
  Read_All("\n0x3 1 " + O + C + " 0 0\n0\n0 0 1000000\n");  // many strings announced, none there
  Read_All("TXB10000000\n" + O + "a" + C);                    // a long text announced, one byte there
}
