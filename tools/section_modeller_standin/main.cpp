// Stand-in for the cross-section modeller JX-VANT. The program starts it with
//
//     N.EXE MASK EXCHANGE-FILE CALLER EXTENDED
//
// and reads the exchange file back when it has ended. The stand-in answers:
//   JX_VANT_CANCEL=1      the user leaves without a section: the exchange file is removed;
//   JX_VANT_SECTION=FILE  the file's content becomes the exchange file (a drawn section);
//   otherwise             an existing exchange file is kept as it is (an unchanged edit), and
//                         without one a small thin-walled T-section of 24-character name
//                         "T-Stand-in" is written.
// Exit code 0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Native(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

const char* Built_In_Section =
    "\nOBJECT\n1 1000 1001\n\xAET-Stand-in              \xAF\n"
    "\nNODES 4\n1 -10 0\n2 0 0\n3 10 0\n4 0 20\n"
    "\nLINES 3\n1 1 2 1\n2 3 2 1\n3 4 2 1\n"
    "\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 3 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    "3 4 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"
    "\nFEMVALUES\n3 1.5 2.5\n"
    "\nPICTURE 3\n-0.5 0 0 0 0.05\n0.5 0 0 0 0.05\n0 1 0 0 0.05\n"
    "\nVALUES\n.A__40\n.EY_0\n.EZ_5\n.YMN-10\n.YMX10\n.ZMN0\n.ZMX20\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "N.EXE: MASK EXCHANGE-FILE CALLER EXTENDED\n");
    return 1;
  }
  const std::string exchange = Native(argv[2]);
  const char* cancel = std::getenv("JX_VANT_CANCEL");
  if (cancel && std::strcmp(cancel, "1") == 0) {
    std::remove(exchange.c_str());
    return 0;
  }
  if (const char* source = std::getenv("JX_VANT_SECTION")) {
    std::ifstream in(source, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::ofstream(exchange, std::ios::binary) << text.str();
    return 0;
  }
  if (std::FILE* f = std::fopen(exchange.c_str(), "rb")) {
    std::fclose(f);
    return 0;
  }
  std::ofstream(exchange, std::ios::binary) << Built_In_Section;
  return 0;
}
