// One basic component of one connection side for one load combination: its heading, the
// transfer values brought up to date, its record filled from the working joint, checked,
// computed once or per bolt row and row group, and its results copied into the side's
// result block. A component that is not built has no operations: its heading only, no bit.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// 0 computed without failure, not applicable, not required or without its prerequisite (each
// reported in the list); nonzero when the check failed or the computation reported a failure.
int Calc_Basic_Component(int n, Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list, int detail,
                         int sketches);

// A welded side whose column web in compression (component 2) is not computed: the column
// flange in bending under each beam flange in compression is formed all the same, silently, so
// that the compression zones keep that limit.
void Form_Welded_Compression_Flanges(Joint_Rec* joint, int side, Load_Case_Result_Rec* results);

// The lines of component 1 where the beams' unequal depths leave the column web panel to the
// shear panel check: that it is checked there (elastic), or that it must be checked apart.
void Print_Web_Panel_Elsewhere_Lines(FILE* list, int elastic_check);

// A welded side whose column flange under a beam flange in compression gives nothing, because
// without stiffeners that count it must be stiffened: the reason, with the flange's lines.
void Print_Unstiffened_Compression_Flange_Causes(Joint_Rec* joint, int side, Load_Case_Result_Rec* results, FILE* list);

void Print_Component_Needed_Line(FILE* list, int n);
void Print_Component_Not_Required_Line(FILE* list);
