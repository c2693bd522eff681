// The joint file of the first program wave: kind, side, sub-kind, the two switches and the
// print options on the lines after the version 1.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// Returns 1 when line 2 held those five integers (and they were taken over, the joint reset
// first), 0 when it held another count (values and count hold what it held: the header of a
// later version 1), -1 when it did not read or a value lies outside its set.
int Read_Reduced_Layout(FILE* file, Joint_Rec* joint, int* values, int* count);
