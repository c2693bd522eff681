// The materials of a concrete set in the verification list: the concretes and the
// reinforcing steels as two tables side by side, with their explanations and the notes on
// glass-fibre bars and lattice girders. The set is printed as Compute_Concrete_Set left it.
#pragma once

#include <cstdio>

#include "concrete/concrete_material_set.h"

// extra_steel: a steel grade listed in addition (-1 or out of range for none); two_layers:
// the first two steels as bottom and top reinforcement; nonlinear: the columns of the
// nonlinear law; explanations: the explanation tables. margin_chars and margin2 are the
// list's margins in characters around the block. The list stream must stand outside a
// paragraph.
void Print_Concrete_Set_Table(FILE* list, const Concrete_Material_Set_Rec* set, int extra_steel, int two_layers,
                              int nonlinear, int explanations, double margin_chars, int margin2);

// The exponent column: "  --- " for a negative n, " Block" from 100 on, else n in six places
// with two decimals. The text lives in a static buffer until the next call.
const char* Format_Parabola_Exponent(double n);
