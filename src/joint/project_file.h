// The joint in the project file, the graphics-window data file and the variant exchange
// file: one versioned text layout, written field by field and read back with the migrations
// of every older version.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// 0 read; 2 the file begins with a negative number (a new position: defaults); 1 failure.
int Read_Joint_File(FILE* file, Joint_Rec* joint);
// 0, or 1 at the first failed write.
int Write_Joint_File(FILE* file, const Joint_Rec* joint);
