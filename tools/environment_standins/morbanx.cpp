// Stand-in for the environment's component selection, started as "Morbanx KIND". It writes
// the answer file TEMP/Morbanx.tmp as a copy of the file named by JX_MORBANX_ANSWER; without
// that variable (the user closes the tool without choosing) it writes nothing. Exit code 0.
#include <cstdlib>
#include <fstream>
#include <string>

int main() {
  const char* answer = std::getenv("JX_MORBANX_ANSWER");
  const char* temp = std::getenv("TEMP");
  if (answer == nullptr || answer[0] == '\0' || temp == nullptr) return 0;
  std::ifstream in(answer, std::ios::binary);
  std::ofstream out(std::string(temp) + "/Morbanx.tmp", std::ios::binary);
  out << in.rdbuf();
  return 0;
}
