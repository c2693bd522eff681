#include "environment/tool_timeout.h"

#include "platform/kwq_clock.h"

namespace {
double Tool_Deadline = 0.0;
}

void Start_Timeout(double seconds) { Tool_Deadline = Platform_Clock_Seconds() + seconds; }

int Timeout_Expired() { return Platform_Clock_Seconds() >= Tool_Deadline ? 1 : 0; }
