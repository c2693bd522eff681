// The final verdict of a verification run under "Endergebnis": the maximum utilisation with
// its governing load combination, the separation layer's utilisation, the minimum rotational
// stiffness per side and the verdict "Nachweis erbracht" or "Tragfähigkeit nicht
// gewährleistet !!" (a maximum just above 1 within the print options' tolerance passes).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// model: the working model with its summary; level: its results level. Nothing without a list.
void Print_Joint_Result_Table(const Joint_Rec* model, FILE* list, int level);
