#include "platform/list_view/list_view.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/list_view/list_renderer.h"
#include "platform/native_path.h"
#include "platform/transcript.h"

extern char** environ;

namespace {

constexpr long Largest_List = 256L * 1024 * 1024;

// The one transcript line of a list call ("list view: …", "list print: …"), in UTF-8.
void List_Call_Transcript(const char* kind, const std::string& text) {
  Transcript_Line(kind, text, Transcript_Encoding::Utf8);
}

bool Read_Whole_File(const std::string& path, std::string* bytes, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *error = "cannot open the list " + path + ": " + std::strerror(errno);
    return false;
  }
  char buffer[65536];
  std::size_t got;
  bool ok = true;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    bytes->append(buffer, got);
    if (static_cast<long>(bytes->size()) > Largest_List) {
      *error = "the list " + path + " is larger than 256 MB";
      ok = false;
      break;
    }
  }
  if (ok && std::ferror(f)) {
    *error = "cannot read the list " + path;
    ok = false;
  }
  std::fclose(f);
  return ok;
}

bool Same_File(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return a == b;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string Folder_Of(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Base_Name(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Starts a program with an argument vector; the search follows PATH like a user's command.
bool Spawn(const std::vector<std::string>& args, pid_t* pid) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return posix_spawnp(pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

bool Program_On_Path(const char* name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string folders(path);
  std::size_t start = 0;
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    if (folder.empty()) folder.assign(1, '.');
    const std::string candidate = folder + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

pid_t Viewer_Process = 0;

int Render_For_Call(const char* what, const char* list_file_name, List_View_Result_Rec* result) {
  if (!list_file_name || !*list_file_name) {
    List_Call_Transcript(what, "no list file named");
    return 1;
  }
  const std::string list = Native_Path(list_file_name);
  const int rc = Render_List_File_To_Pdf(list, List_Pdf_Path(list), result);
  for (const auto& line : List_Warning_Lines(list, result->warnings))
    std::fprintf(stderr, "warning: %s\n", line.c_str());
  if (rc != 0) List_Call_Transcript(what, result->error);
  return rc;
}

std::string Summary(const List_View_Result_Rec& r) {
  std::string s = r.pdf_path + " (" + std::to_string(r.pages) + (r.pages == 1 ? " page" : " pages");
  if (!r.warnings.empty())
    s += ", " + std::to_string(r.warnings.size()) + (r.warnings.size() == 1 ? " warning" : " warnings");
  return s + ")";
}

}  // namespace

std::string List_Pdf_Path(const std::string& list_path) {
  const std::size_t slash = list_path.find_last_of('/');
  const std::size_t dot = list_path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
    return list_path + ".pdf";
  return list_path.substr(0, dot) + ".pdf";
}

int Render_List_File_To_Pdf(const std::string& list_path, const std::string& pdf_path,
                            List_View_Result_Rec* result) {
  List_View_Result_Rec local;
  if (!result) result = &local;
  *result = List_View_Result_Rec{};
  result->pdf_path = pdf_path;
  if (pdf_path.empty() || Same_File(list_path, pdf_path)) {
    result->error = "the PDF would replace the list " + list_path;
    return 1;
  }
  std::string bytes;
  if (!Read_Whole_File(list_path, &bytes, &result->error)) return 1;
  const List_Document_Rec doc = Read_List_Document(bytes);

  std::string temp = Folder_Of(pdf_path) + "/." + Base_Name(pdf_path) + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    result->error = "cannot create a temporary file beside " + pdf_path + ": " + std::strerror(errno);
    return 1;
  }
  ::fchmod(fd, 0644);
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    ::unlink(name.data());
    result->error = "cannot write " + pdf_path;
    return 1;
  }
  List_Render_Result_Rec rendered;
  int rc = Render_List_Document_To_Pdf(doc, out, &rendered);
  if (std::fclose(out) != 0 && rc == 0) {
    rc = 1;
    rendered.error = "cannot write " + pdf_path;
  }
  if (rc == 0 && std::rename(name.data(), pdf_path.c_str()) != 0) {
    rc = 1;
    rendered.error = "cannot rename the PDF to " + pdf_path + ": " + std::strerror(errno);
  }
  if (rc != 0) ::unlink(name.data());
  result->pages = rendered.pages;
  result->error = rendered.error;
  result->warnings = doc.warnings;
  result->warnings.insert(result->warnings.end(), rendered.warnings.begin(), rendered.warnings.end());
  std::stable_sort(result->warnings.begin(), result->warnings.end(),
                   [](const List_Warning_Rec& a, const List_Warning_Rec& b) { return a.line < b.line; });
  return rc;
}

std::vector<std::string> List_Warning_Lines(const std::string& list_path,
                                            const std::vector<List_Warning_Rec>& warnings) {
  std::vector<std::string> lines;
  for (const auto& w : warnings) lines.push_back(list_path + ":" + std::to_string(w.line) + ": " + w.text);
  return lines;
}

std::vector<std::string> Split_Command_Line(const std::string& command) {
  std::vector<std::string> args;
  std::string current;
  bool in_arg = false;
  char quote = 0;
  for (char c : command) {
    if (quote) {
      if (c == quote) quote = 0;
      else current += c;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      in_arg = true;
    } else if (c == ' ' || c == '\t' || c == '\n') {
      if (in_arg) args.push_back(current);
      current.clear();
      in_arg = false;
    } else {
      current += c;
      in_arg = true;
    }
  }
  if (in_arg) args.push_back(current);
  return args;
}

// The component id names the position; the list file name already carries its full path.
int Quick_OLI_View(const char* /*component_id*/, const char* list_file_name) {
  List_View_Result_Rec result;
  if (Render_For_Call("list view", list_file_name, &result) != 0) return 1;
  List_Call_Transcript("list view", Summary(result));
  const char* display = std::getenv("DISPLAY");
  if (display && *display && Program_On_Path("xdg-open")) {
    if (Viewer_Process > 0) ::waitpid(Viewer_Process, nullptr, WNOHANG);
    pid_t pid = 0;
    if (Spawn({"xdg-open", result.pdf_path}, &pid)) Viewer_Process = pid;
  }
  return 0;
}

int Quick_OLI_Print(const char* /*component_id*/, const char* list_file_name) {
  List_View_Result_Rec result;
  if (Render_For_Call("list print", list_file_name, &result) != 0) return 1;
  const char* command = std::getenv("JX_PRINT_COMMAND");
  std::vector<std::string> args = command ? Split_Command_Line(command) : std::vector<std::string>{};
  if (args.empty()) {
    List_Call_Transcript("list print", "JX_PRINT_COMMAND is not set, the list is left as " + Summary(result));
    return 1;
  }
  args.push_back(result.pdf_path);
  pid_t pid = 0;
  if (!Spawn(args, &pid)) {
    List_Call_Transcript("list print", "cannot start " + args[0] + ", the list is left as " + Summary(result));
    return 1;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const bool printed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  List_Call_Transcript("list print", Summary(result) + " handed to " + args[0] +
                              (printed ? "" : " (the print command failed)"));
  return printed ? 0 : 1;
}
