// One deadline shared by the tool waits and the tool tips, measured on the platform clock.
#pragma once

// Deadline = now + seconds.
void Start_Timeout(double seconds);
// 1 once the deadline has passed, else 0.
int Timeout_Expired();
