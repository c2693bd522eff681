// Stand-in for the environment's internal-forces selection, started as
//     Vortalex EXCHANGE-FILE P1 P2 P3 P4 [N NAME …]
// It writes its arguments, one a line, to TEMP/Vortalex.args and copies the file named by
// JX_VORTALEX_ANSWER to the answer file TEMP/Vortalex.res; without that variable it leaves
// an answer file of an earlier run as it is. Exit code 0.
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const char* temp = std::getenv("TEMP");
  if (temp == nullptr) return 0;
  std::ofstream args(std::string(temp) + "/Vortalex.args", std::ios::binary);
  for (int i = 1; i < argc; ++i) args << argv[i] << '\n';
  const char* answer = std::getenv("JX_VORTALEX_ANSWER");
  if (answer == nullptr || answer[0] == '\0') return 0;
  std::ifstream in(answer, std::ios::binary);
  std::ofstream out(std::string(temp) + "/Vortalex.res", std::ios::binary);
  out << in.rdbuf();
  return 0;
}
