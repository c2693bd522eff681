// The bolt distances that the data check found below their minimum and only reported (the
// spacing check set to report only, and the clearances it reports in every setting): each
// named once, for the end page of a verification, which names what the verification leaves
// out. The verification driver clears them before a run.
#pragma once

void Clear_Reported_Bolt_Distances();
// One distance as list text (code page 850, no line prefix, no line feed); a text already held
// is not added again.
void Add_Reported_Bolt_Distance(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Count_Reported_Bolt_Distances();
// Null beyond the count.
const char* Get_Reported_Bolt_Distance(int index);
