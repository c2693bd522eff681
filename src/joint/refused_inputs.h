// What made a verification refuse the joint or give up on a part of it, in words with the
// value and its limit ("Innenlasche zu breit: b = 120.0 mm > 117.5 mm", a basic component that
// could not be computed): each named once, for the results page, which shows these in words
// and not as a utilisation. The verification driver clears them before a run.
#pragma once

void Clear_Refused_Inputs();
// One refusal as window text (code page 850, no list markup); a text already held is not
// added again.
void Add_Refused_Input(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Count_Refused_Inputs();
// Null beyond the count.
const char* Get_Refused_Input(int index);
