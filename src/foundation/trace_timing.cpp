#include "foundation/trace_timing.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/kwq_clock.h"
#include "platform/kwq_files.h"
#include "platform/native_path.h"
#include "platform/prop_sheets.h"

namespace {

// Any non-null value stands for "on"; the stream itself is never written.
FILE* trace_switch = stdout;
FILE* timing_stream = nullptr;
bool timers_cleared = false;
long long start_ms[100];
long long stop_ms[100];

std::vector<Busy_Callback>& Busy_Stack() {
  static std::vector<Busy_Callback> stack;
  return stack;
}

Busy_Callback Top() { return Busy_Stack().empty() ? nullptr : Busy_Stack().back(); }

}  // namespace

FILE* Set_Trace_Switch(FILE* stream) {
  trace_switch = stream;
  return stream;
}

int Print_If_Current_File(const char* format, ...) {
  if (trace_switch == nullptr || format == nullptr) return 0;
  va_list ap;
  va_start(ap, format);
  const int n = std::vfprintf(stdout, format, ap);
  va_end(ap);
  std::fflush(stdout);
  return n < 0 ? 0 : n;
}

void Set_Timing_Stream(FILE* stream) {
  if (stream != nullptr) {
    Print_If_Current_File("\n>> Rechenzeitmessung aktiviert\n");
    timing_stream = stream;
  } else {
    if (timing_stream != nullptr) Print_If_Current_File("\n>> Rechenzeitmessung deaktiviert\n");
    timing_stream = nullptr;
  }
}

void Start_Timer(int slot) {
  if (timing_stream == nullptr || slot < 0 || slot > 99) return;
  if (!timers_cleared) {
    std::memset(start_ms, 0, sizeof start_ms);
    timers_cleared = true;
  }
  start_ms[slot] = Platform_Clock_Ms();
}

void Stop_Timer(int slot, const char* label) {
  if (timing_stream == nullptr || slot < 0 || slot > 99) return;
  stop_ms[slot] = Platform_Clock_Ms();
  const double seconds = static_cast<double>(stop_ms[slot] - start_ms[slot]) * 0.001;
  if (label != nullptr)
    Print_If_Current_File(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
  else
    Print_If_Current_File(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
}

double Get_Timer_Seconds(int slot) {
  if (slot < 0 || slot > 99) return 0.0;
  return static_cast<double>(stop_ms[slot] - start_ms[slot]) * 0.001;
}

void Push_Busy_Callback(Busy_Callback callback) {
  Busy_Stack().push_back(callback);
  Set_CallSometimesFunc_to_PS(callback);
}

void Pop_Busy_Callback() {
  if (!Busy_Stack().empty()) Busy_Stack().pop_back();
  Set_CallSometimesFunc_to_PS(Top());
}

void Suspend_Busy_Callback() { Set_CallSometimesFunc_to_PS(nullptr); }

void Resume_Busy_Callback() { Set_CallSometimesFunc_to_PS(Top()); }

void Clear_Busy_Callbacks() {
  Busy_Stack().clear();
  Set_CallSometimesFunc_to_PS(nullptr);
}

int Replace_In_Text_File(const char* path, const char* pattern, const char* replacement) {
  if (path == nullptr || pattern == nullptr || pattern[0] == '\0') return 0;
  const std::string native = Native_Path(path);
  FILE* in = std::fopen(native.c_str(), "rb");
  if (in == nullptr) return 0;
  const std::size_t slash = native.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash);
  char tmp[4096];
  if (KWQ_Make_Temp_File(folder.c_str(), "_", tmp, sizeof tmp) != 0) {
    std::fclose(in);
    return 0;
  }
  FILE* out = std::fopen(tmp, "wb");
  if (out == nullptr) {
    std::fclose(in);
    std::remove(tmp);
    return 0;
  }
  const std::string pat = pattern;
  const std::string rep = replacement != nullptr ? replacement : "";
  int count = 0;
  bool ok = true;
  std::string line;
  for (int c = 0; c != EOF && ok;) {
    line.clear();
    while ((c = std::fgetc(in)) != EOF) {
      line += static_cast<char>(c);
      if (c == '\n') break;
    }
    if (line.empty()) break;
    // The search goes on behind each inserted replacement.
    for (std::size_t at = line.find(pat); at != std::string::npos; at = line.find(pat, at)) {
      line.replace(at, pat.size(), rep);
      at += rep.size();
      ++count;
    }
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) ok = false;
  }
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  struct stat st {};
  if (ok && stat(native.c_str(), &st) == 0) chmod(tmp, st.st_mode & 07777);
  if (!ok || std::rename(tmp, native.c_str()) != 0) {
    std::remove(tmp);
    return 0;
  }
  return count;
}
