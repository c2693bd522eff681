#include "platform/kwq_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/kwq_process.h"
#include "platform/ui_script.h"

namespace {

long long virtual_ms = 0;

std::chrono::steady_clock::time_point Start() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

}  // namespace

long long Platform_Clock_Ms() {
  if (UI_Script_Active()) return virtual_ms;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               Start())
      .count();
}

double Platform_Clock_Seconds() { return static_cast<double>(Platform_Clock_Ms()) * 0.001; }

void Platform_Clock_Advance_Ms(long long ms) {
  if (ms > 0) virtual_ms += ms;
}

void KWQSleep(int ms) {
  if (ms <= 0) return;
  if (UI_Script_Active()) {
    virtual_ms += ms;
    // A started program runs in real time: give it a moment, so that a wait for it ends.
    if (KWQ_Running_Process_Count() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms < 20 ? ms : 20));
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Wait_Seconds(double seconds) {
  if (!(seconds > 0)) return;
  if (seconds > 86400.0) seconds = 86400.0;
  KWQSleep(static_cast<int>(seconds * 1000.0 + 0.5));
}

int Platform_Local_Time(Local_Time_Rec* out) {
  if (out == nullptr) return 0;
  *out = Local_Time_Rec{0, 0, 0, 0, 0};
  if (const char* fixed = std::getenv("JX_LOCAL_TIME"); fixed != nullptr && fixed[0] != '\0') {
    Local_Time_Rec t{};
    if (std::sscanf(fixed, "%d-%d-%d %d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute) != 5) return 0;
    *out = t;
    return 1;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return 0;
  *out = Local_Time_Rec{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
  return 1;
}
