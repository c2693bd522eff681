// The verification of one bolted, riveted, pinned or injection-bolt lap joint to
// EN 1993-1-8 3.4 – 3.13, and the printout of its input.
#pragma once

#include "elements/bolted_connection_record.h"

#include <cstdio>

// Runs the input check and every chosen check; stores the resistances, the result flags and
// U_max (−1 = not determinable) in the record. Answers 1 when the joint fails or cannot be
// verified. Detail 0 one line per check, 1 the short derivation, 2 and more the full one.
int Verify_Bolted_Connection(Bolted_Connection_Rec* rec, FILE* list, int detail);

// The input block of a lap-joint verification: fastener, plates and what is verified.
void Print_Bolted_Connection_Input(const Bolted_Connection_Rec* rec, FILE* list, int detail);
