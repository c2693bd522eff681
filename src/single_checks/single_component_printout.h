// The run of the stand-alone component checks over one document, and its printout.
#pragma once

#include <cstdio>

#include "single_checks/single_component_record.h"

// Runs the switched-on checks in their fixed order (bolted, welded, T-stub in tension, T-stub
// in compression) and leaves the maximum utilisation in the record. With a list: per check a
// title, the input echo with the drawing, the partial factors and the resistance, then the
// result summary, the annex parameters and the standards.
void Verify_Single_Component(Single_Component_Rec* rec, FILE* list);

// The larger utilisation of a run; a failed check (below −0.001) sticks.
double Merge_Single_Utilisation(double U_max, double U_check);

// The summary's verdict: none (results level 0 with every check passing), verified, verified
// within the tolerance in percent, or not verified; errors of the T-stub in compression fail
// the document whatever its utilisation.
enum Single_Verdict_Kind { Single_Verdict_None, Single_Verdict_Verified, Single_Verdict_Tolerated, Single_Verdict_Not_Verified };
int Choose_Single_Verdict(double U_max, int compression_errors, int other_errors, int level, double tolerance);
// The "Ergebnis" section: maximum utilisation, a failure line per check with errors, verdict.
void Print_Single_Component_Summary(const Single_Component_Rec* rec, FILE* list);
