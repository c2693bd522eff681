#include "include_layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace layers {

namespace fs = std::filesystem;

namespace {

struct Layer_Entry {
  const char* prefix;
  int level;
  int order;
};

// The more special prefix first: the first entry that matches places the path.
constexpr Layer_Entry Layer_Table[] = {
    {"foundation/code_page.h", 0, 0},  // a leaf that every layer may include
    {"platform/", 0, 0},
    {"foundation/", 1, 0},
    {"environment/exchange/", 5, 0},
    {"annex/sheets/", 5, 0},
    {"environment/", 2, 0},
    {"list/", 2, 1},
    {"sheetkit/", 2, 2},
    {"annex/", 3, 0},
    {"profile_data/", 3, 1},
    {"general_section/", 3, 2},
    {"section_model/", 3, 3},
    {"elements/", 3, 4},
    {"section_analysis/", 3, 5},
    {"profiles/", 3, 6},
    {"joint/", 3, 7},
    {"results/", 4, 0},
    {"concrete/", 4, 1},
    {"sketches/", 4, 2},
    {"drawing/", 4, 3},
    {"components/", 4, 4},
    {"weld_groups/", 4, 5},
    {"component_method/", 4, 6},
    {"splice/", 4, 7},
    {"verification/", 4, 8},
    {"pages/", 5, 0},
    {"screen_drawing/", 5, 0},
    {"single_checks/", 5, 0},
    {"shell/", 6, 0},
    {"app/", 6, 0},
};

struct Include_Rec {
  int line;
  std::string written;  // as written between the quotes
  std::string target;   // below src/, "" when it names no file of the tree
};

bool Is_Source(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// A path below src/ for files of src/, "app/…" for the program's main.
std::string Tree_Name(const fs::path& root, const fs::path& file) {
  const fs::path src_rel = fs::relative(file, root / "src");
  if (!src_rel.empty() && src_rel.native().rfind("..", 0) != 0) return src_rel.generic_string();
  return fs::relative(file, root).generic_string();
}

std::vector<Include_Rec> Includes_Of(const fs::path& root, const fs::path& file) {
  static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include_Rec> out;
  std::ifstream in(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::smatch m;
    if (!std::regex_search(text, m, include_line)) continue;
    Include_Rec inc{number, m[1].str(), ""};
    // Includes are written from src/; one beside the including file is found there too.
    if (fs::is_regular_file(root / "src" / inc.written))
      inc.target = inc.written;
    else if (fs::is_regular_file(file.parent_path() / inc.written))
      inc.target = Tree_Name(root, fs::weakly_canonical(file.parent_path() / inc.written));
    out.push_back(inc);
  }
  return out;
}

// The levels whose folders are ordered among themselves; the others hold folders side by side.
bool Ordered_Level(int level) { return level >= 2 && level <= 4; }

bool Goes_Up(const Layer_Rec& from, const Layer_Rec& to) {
  if (to.level != from.level) return to.level > from.level;
  return Ordered_Level(from.level) && to.order > from.order;
}

std::string Layer_Name(const Layer_Rec& l) {
  return "L" + std::to_string(l.level) + (Ordered_Level(l.level) ? "." + std::to_string(l.order) : std::string());
}

}  // namespace

Layer_Rec Layer_Of(const std::string& path) {
  for (const Layer_Entry& e : Layer_Table) {
    const std::string prefix = e.prefix;
    const bool folder = prefix.back() == '/';
    if (folder ? path.rfind(prefix, 0) == 0 : path == prefix) return {e.level, e.order};
  }
  return {};
}

std::vector<std::string> Check_Include_Layers(const std::string& root_name,
                                              const std::vector<Include_Exception_Rec>& exceptions) {
  const fs::path root = root_name;
  std::vector<std::string> problems;
  std::map<std::pair<std::string, std::string>, bool> exception_used;
  for (const Include_Exception_Rec& e : exceptions) exception_used[{e.from, e.header}] = false;

  std::vector<fs::path> files;
  for (const char* part : {"src", "app"}) {
    if (!fs::is_directory(root / part)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / part))
      if (entry.is_regular_file() && Is_Source(entry.path())) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    const std::string name = Tree_Name(root, file);
    const std::string shown = fs::relative(file, root).generic_string();
    const Layer_Rec from = Layer_Of(name);
    if (from.level < 0) {
      problems.push_back(shown + ": its folder has no place in the layer table");
      continue;
    }
    for (const Include_Rec& inc : Includes_Of(root, file)) {
      const std::string where = shown + ":" + std::to_string(inc.line) + " includes \"" + inc.written + "\"";
      const auto exception = exception_used.find({shown, inc.written});
      if (exception != exception_used.end()) {
        exception->second = true;
        continue;
      }
      if (inc.target.empty()) {
        problems.push_back(where + ": no such file below src/");
        continue;
      }
      const Layer_Rec to = Layer_Of(inc.target);
      if (to.level < 0) {
        problems.push_back(where + ": its folder has no place in the layer table");
        continue;
      }
      if (!Goes_Up(from, to)) continue;
      problems.push_back(where + ": goes up from " + Layer_Name(from) + " to " + Layer_Name(to));
    }
  }
  for (const auto& [key, used] : exception_used)
    if (!used) problems.push_back(key.first + " includes \"" + key.second + "\": listed as an exception, no longer there");
  return problems;
}

}  // namespace layers
