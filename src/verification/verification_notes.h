// The notes of the verification list on what the chosen options leave unverified and on the
// simplifications of the model: decided from the joint record alone and printed as one block
// under "Hinweis" or "Hinweise", or, in the short form at the end of the final verdict, as a
// single warning line when one of the serious notes applies.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// joint: the master joint. short_form 0 prints the block (nothing when no note applies);
// nonzero only the warning line. Nothing without a list or for applications 155, 167, 168.
void Print_Verification_Notes(const Joint_Rec* joint, FILE* list, int short_form);
// Under the final verdict: the notes that name what the verification leaves out (a check
// switched off, a part not verified or not counted), under "Vom Nachweis nicht erfasst:", in
// the order of the block, then the bolt distances below their minimum that the data check only
// reported, then, where not_computed names combinations (" Lk 1, Lk 2"), that checks of theirs
// could not be made. Nothing where none applies, without a list or for the applications
// without notes. The number of items printed.
int Print_Unverified_Items(const Joint_Rec* joint, FILE* list, const char* not_computed = nullptr);
