// One deadline shared by the tool waits, the tool tips and the sandclock animation, measured
// on the platform clock.
#pragma once

// Deadline = now + seconds.
void Start_Timeout(double seconds);
// 1 once the deadline has passed, else 0.
int Timeout_Expired();

// The sandclock: twelve frames of 31 × 62 pixels side by side in "animsandclock.bmp", drawn at
// (x, y) on the background colour, one frame every 0.05 s. Start_Sandclock sets frame 0 and
// makes the first step due at once; Step_Sandclock draws the next frame when it is due and
// does nothing before (call it as often as you like). Running the sandclock and the tool-tip
// time-out at once makes each move the other's deadline.
void Start_Sandclock(int x, int y, int background);
void Step_Sandclock();
// The frame the next step draws (0 … 11).
int Sandclock_Frame();
