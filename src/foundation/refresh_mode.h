// The batch switch of the process: 1 when the program runs with "-refresh" (no window,
// no interactive message), else 0. The program entry sets it once at start-up.
#pragma once

extern int Refresh_Mode;
