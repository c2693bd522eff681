// Stand-in for the environment's profile manager, started as "Welvex TRANSFER [DEFAULT=…]
// [FILTER=…]". It appends its arguments, one a line, to the file named by JX_WELVEX_LOG and
// writes the text of JX_WELVEX_ANSWER as the answer file TEMP/PROFIL; without an answer (the
// user closes the manager without choosing) it writes no file. With JX_WELVEX_WAIT it first
// waits, at most ten seconds, until that file exists (a manager window left open). Exit code 0.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  if (const char* log = std::getenv("JX_WELVEX_LOG")) {
    if (std::FILE* f = std::fopen(log, "a")) {
      for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
      std::fclose(f);
    }
  }
  if (const char* wait = std::getenv("JX_WELVEX_WAIT"))
    for (int i = 0; i < 1000 && access(wait, F_OK) != 0; ++i) usleep(10000);
  const char* answer = std::getenv("JX_WELVEX_ANSWER");
  const char* temp = std::getenv("TEMP");
  if (answer == nullptr || temp == nullptr) return 0;
  if (std::FILE* f = std::fopen((std::string(temp) + "/PROFIL").c_str(), "w")) {
    std::fprintf(f, "%s\n", answer);
    std::fclose(f);
  }
  return 0;
}
