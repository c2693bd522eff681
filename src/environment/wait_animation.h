// The waiting animation: twelve frames of "Anima2.bmp" turning at (x, y) (the screen centre
// when either is negative), drawn by a thread of its own until it is stopped. A second start
// while one runs does nothing. Under an event script no thread runs: the first frame stands
// still and the start and the stop are written to the transcript.
#pragma once

inline constexpr int Wait_Animation_Size = 84;

// 0 when the animation runs (or already ran), -1 when its thread could not be started.
int Start_Wait_Animation(int x, int y);
// Stops the animation, waits for its thread to end and puts the screen back.
void Stop_Wait_Animation();
// 1 while an animation runs.
int Wait_Animation_Running();
