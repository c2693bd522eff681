#include "foundation/trace_timing.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/atomic_file.h"
#include "foundation/component_files.h"
#include "platform/kwq_clock.h"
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

namespace {

int Write_Text(FILE* file, const void* data) {
  const std::string& text = *static_cast<const std::string*>(data);
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() ? 0 : 1;
}

}  // namespace

int Replace_In_Text_File(const char* path, const char* pattern, const char* replacement) {
  if (path == nullptr || pattern == nullptr || pattern[0] == '\0') return 0;
  const std::string native = Native_Path(path);
  // Only a file: a FIFO in its place would block the read.
  FILE* in = Open_Regular_File_For_Reading(native.c_str());
  if (in == nullptr) return 0;
  const std::string pat = pattern;
  const std::string rep = replacement != nullptr ? replacement : "";
  std::string text;
  char buffer[4096];
  for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
  const bool read_whole = std::ferror(in) == 0;
  std::fclose(in);
  if (!read_whole) return 0;
  int count = 0;
  std::string result;
  result.reserve(text.size());
  // Line by line: a pattern never reaches across a line end.
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = text.find('\n', from);
    const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(from, stop - from);
    // The search goes on behind each inserted replacement.
    for (std::size_t at = line.find(pat); at != std::string::npos; at = line.find(pat, at + rep.size())) {
      line.replace(at, pat.size(), rep);
      ++count;
    }
    result += line;
    from = stop;
  }
  if (count == 0) return 0;
  return Write_File_Atomically(native.c_str(), Write_Text, &result) == 0 ? count : 0;
}
