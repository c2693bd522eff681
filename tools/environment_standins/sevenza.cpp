// Stand-in for the 7-Zip command-line program "7za" of the EXEC folder, as the archive
// extraction starts it:
//     7za e ARCHIVE MEMBER -oFOLDER -y
// Its archives are text files in which a line "@@ NAME" begins the member NAME and the lines up
// to the next "@@ " line are its bytes. The member is written into FOLDER under its name
// without folders; a report goes to standard output. Exit code 0, or 2 when the archive
// cannot be read or holds no such member.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 5 || std::string(argv[1]) != "e" || std::string(argv[4]).rfind("-o", 0) != 0) {
    std::printf("Command Line Error\n");
    return 7;
  }
  const std::string member = argv[3], folder = std::string(argv[4]).substr(2);
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::printf("ERROR: cannot open %s\n", argv[2]);
    return 2;
  }
  std::ostringstream bytes;
  bool found = false, inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("@@ ", 0) == 0) {
      inside = line.substr(3) == member;
      found = found || inside;
      continue;
    }
    if (inside) bytes << line << '\n';
  }
  if (!found) {
    std::printf("No files to process\n");
    return 2;
  }
  const std::size_t slash = member.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? member : member.substr(slash + 1);
  std::ofstream(folder + "/" + name, std::ios::binary) << bytes.str();
  std::printf("Extracting  %s\nEverything is Ok\n", name.c_str());
  return 0;
}
