// jxec3-compare-list EXPECTED WRITTEN: compares a written verification list with its expected
// list as the reference deck does (numbers within one unit of their last decimal, all other
// text exactly). Exit code 0 when they agree, 1 with each differing line on standard output
// when not, 2 when a file cannot be read or on a wrong command line.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/list_compare.h"

namespace {

bool Read_File(const char* path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  *text = out.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s EXPECTED WRITTEN\n", argv[0]);
    return 2;
  }
  std::string expected, written;
  for (int i = 1; i <= 2; ++i) {
    if (!Read_File(argv[i], i == 1 ? &expected : &written)) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
      return 2;
    }
  }
  const std::string differences = reference_deck::Compare_Lists(expected, written);
  if (differences.empty()) return 0;
  std::fputs(differences.c_str(), stdout);
  return 1;
}
