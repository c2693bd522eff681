// The one clock of the platform layer: timers, tool waits, tool-tip delays and time-outs
// are measured on it. In a normal run it is the steady wall clock; while an event script
// drives the session it is a virtual clock that only sleeping and idle polls advance, so
// that scripted sessions never wait in real time.
#pragma once

// Milliseconds since the first call.
long long Platform_Clock_Ms();
// Seconds since the first call.
double Platform_Clock_Seconds();
// Advances the virtual clock (no effect on the wall clock).
void Platform_Clock_Advance_Ms(long long ms);

// Sleeps the given milliseconds (negative counts as 0).
void KWQSleep(int ms);
// Sleeps the given seconds.
void Wait_Seconds(double seconds);

// The local calendar time (seconds dropped): from the system clock, or from the environment
// variable JX_LOCAL_TIME ("YYYY-MM-DD HH:MM") when it is set, so that dated lines of scripted
// sessions can be checked. 1, or 0 when no time could be had (out then holds zeros).
struct Local_Time_Rec {
  int year, month, day, hour, minute;
};
int Platform_Local_Time(Local_Time_Rec* out);
