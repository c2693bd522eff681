#include "platform/kwq_process.h"

#include <cerrno>
#include <fcntl.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/native_path.h"
#include "platform/transcript.h"

extern char** environ;

namespace {

struct Child {
  std::string title;  // Windows-1252
  bool running = true;
  int exit_code = 0;
};

std::map<int, Child>& Children() {
  static std::map<int, Child> children;
  return children;
}

struct Known_Title {
  std::string program;
  std::string title;
};

std::vector<Known_Title>& Titles() {
  static std::vector<Known_Title> titles = {
      {"Vortalex", "KWQ - Schnittgr\xF6\xDF" "enauswahl"},
      {"Morbanx", "KWQ - Bauteilauswahl"},
      {"Drevlin", "KWQ - Planbearbeitung"},
  };
  return titles;
}

// File name without folder and without a final ".exe".
std::string Program_Name(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0)
    name.resize(name.size() - 4);
  return name;
}

std::string Title_Of(const std::string& path) {
  const std::string name = Program_Name(path);
  for (const auto& t : Titles())
    if (strcasecmp(t.program.c_str(), name.c_str()) == 0) return t.title;
  return name;
}

bool Is_Executable_File(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program's real path when it lies directly or below the EXEC folder, else "".
std::string Resolve_In_Exec(const char* program) {
  const char* exec = std::getenv("EXEC");
  if (program == nullptr || program[0] == '\0' || exec == nullptr || exec[0] == '\0') return "";
  std::string path = Native_Path(program);
  const bool exe = path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".exe") == 0;
  if (!Is_Executable_File(path) && exe) path.resize(path.size() - 4);
  // A program named without extension may stand there with ".exe", as the presence tests
  // of the environment's tools look for it.
  else if (!Is_Executable_File(path) && !exe && Is_Executable_File(path + ".exe")) path += ".exe";
  if (!Is_Executable_File(path)) return "";
  char real_program[PATH_MAX];
  char real_exec[PATH_MAX];
  if (realpath(path.c_str(), real_program) == nullptr) return "";
  if (realpath(Native_Path(exec).c_str(), real_exec) == nullptr) return "";
  const std::size_t n = std::strlen(real_exec);
  if (std::strncmp(real_program, real_exec, n) != 0 || real_program[n] != '/') return "";
  return real_program;
}

void Reap(int pid, Child& c, bool wait) {
  if (!c.running) return;
  int status = 0;
  const pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
  if (r == 0) return;
  c.running = false;
  if (r == pid) c.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  else c.exit_code = -1;
}

int Spawn(int mode, const char* program, const char* const* argv, const char* output) {
  std::string line = program != nullptr ? program : "";
  if (argv != nullptr)
    for (int i = 1; argv[0] != nullptr && argv[i] != nullptr; ++i) line += std::string(" ") + argv[i];
  const std::string path = Resolve_In_Exec(program);
  if (path.empty()) {
    Transcript_Line("spawn-refused", line);
    return -1;
  }
  Transcript_Line("spawn", line);
  std::vector<char*> args;
  std::vector<std::string> keep;
  keep.push_back(path);
  if (argv != nullptr && argv[0] != nullptr)
    for (int i = 1; argv[i] != nullptr; ++i) keep.emplace_back(argv[i]);
  for (auto& s : keep) args.push_back(s.data());
  args.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (output != nullptr) {
      const int fd = open(Native_Path(output).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, 1) < 0) _exit(127);
      close(fd);
    }
    execve(path.c_str(), args.data(), environ);
    _exit(127);
  }
  Child& c = Children()[pid];
  c = Child{};
  c.title = Title_Of(path);
  if (mode == 0) {
    Reap(pid, c, true);
    return c.exit_code;
  }
  return static_cast<int>(pid);
}

}  // namespace

int KWQSpawnv(int mode, const char* program, const char* const* argv) { return Spawn(mode, program, argv, nullptr); }

int KWQ_Program_Installed(const char* program) { return Resolve_In_Exec(program).empty() ? 0 : 1; }

int KWQSpawnv_To_File(const char* program, const char* const* argv, const char* output) {
  if (output == nullptr || output[0] == '\0') return -1;
  return Spawn(0, program, argv, output);
}

int CheckKWQProcess(int handle, int* word) {
  auto& children = Children();
  auto it = children.find(handle);
  if (it == children.end()) return 1;
  Reap(handle, it->second, false);
  if (it->second.running) return 0;
  if (word != nullptr) *word = it->second.exit_code;
  return 1;
}

void ShowKWQProcessWindow(int handle, int how) {
  auto& children = Children();
  auto it = children.find(handle);
  Transcript_Line("show-window",
                  (it != children.end() ? it->second.title : std::string("?")) + " " +
                      std::to_string(how),
                  Transcript_Encoding::Windows_1252);
}

int FindKWQWindow(const char* title, int length) {
  if (title == nullptr || length <= 0) return 0;
  const std::size_t n = strnlen(title, static_cast<std::size_t>(length));
  for (auto& [pid, c] : Children()) {
    Reap(pid, c, false);
    if (c.running && c.title.size() >= n && std::memcmp(c.title.data(), title, n) == 0) return 1;
  }
  return 0;
}

void KWQ_Register_Window_Title(const char* program_name, const char* title) {
  if (program_name == nullptr || title == nullptr) return;
  for (auto& t : Titles())
    if (strcasecmp(t.program.c_str(), program_name) == 0) {
      t.title = title;
      return;
    }
  Titles().push_back({program_name, title});
}

int KWQ_Running_Process_Count() {
  int n = 0;
  for (auto& [pid, c] : Children()) {
    Reap(pid, c, false);
    if (c.running) ++n;
  }
  return n;
}
