// The top of the verification of one joint: working models, front matter, the design forces
// of every load combination and side, the resistance and the checks, the final verdict, the
// summary in the master, the annex parameters and the standards. A computation whose
// subsystem the program does not have yet prints the not-calculated line and counts as
// failed, so that its load combination is never reported as verified.
#pragma once

#include <cstdio>
#include <string>

#include "joint/joint_record.h"

#include "results/result_records.h"

// The working models of the last verification run (the results page and the drawings read
// them until the next run).
extern Joint_Rec Joint_Work_Model;
extern Joint_Rec Joint_Work_Model_Mirror;

// The verification of the joint (the master) over its load combinations and connection sides,
// with the verification list when a list stream is given, silently otherwise: the result
// records and the summary of the master are filled either way.
void Run_Joint_Verification(Joint_Rec* joint, FILE* list);

// The text of the failing load combinations that the final line names (" Lk 2, Lk 4 …"):
// an entry is added while the text holds at most 49 characters, then " ..." once.
void Add_Failing_Load_Case(std::string* text, int number);
