// The verification of the joint over its load combinations, as far as it runs today: the
// result records and the summary are prepared, and with a list stream the front matter that
// exists is printed, followed by the note that the calculation was not carried out. The
// design forces, the component method and the local checks join it with their subsystems.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

#include "verification/result_records.h"

// The working models of the last verification run (the results page and the drawings read
// them until the next run).
extern Joint_Rec Joint_Work_Model;
extern Joint_Rec Joint_Work_Model_Mirror;

void Run_Joint_Verification(Joint_Rec* joint, FILE* list);
