// The small waiting picture beside a waiting box. No thread: the start draws one still frame
// at the position (the screen centre when negative) and the stop puts the screen back.
#pragma once

void Start_Wait_Animation(int x, int y);
void Stop_Wait_Animation();
