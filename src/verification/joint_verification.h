// The verification of the joint over its load combinations, as far as it runs today: the
// result records and the summary are prepared, and with a list stream the front matter that
// exists is printed, followed by the note that the calculation was not carried out. The
// design forces, the component method and the local checks join it with their subsystems.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// A fresh, zeroed result array for the joint (at least one load combination) and a reset
// summary. Returns 0, or 1 when the memory could not be had.
int Alloc_Load_Case_Results(Joint_Rec* joint);
void Run_Joint_Verification(Joint_Rec* joint, FILE* list);
