// The component-independent values that a basic component's record takes over, brought up to
// date before every component of a side: the transformation parameter β (EN 1993-1-8 5.3),
// the longitudinal compressive stresses in the column web and in the beam web at the haunch
// end, the beam's cross-section class, the shear force for the moment-shear interaction and
// whether column stiffeners count for the component, written into the side's transfer values.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

void Calc_Beta_And_Web_Stresses(const Joint_Geometry_Rec* geometry, int side, int n, Load_Case_Result_Rec* results,
                                int check_haunch_beam_connection, double gamma_M0, FILE* list, int detail);
// Zeroes the β group of a side's transfer values.
void Clear_Beta_Transfer_Values(Joint_Side_Result_Rec* block);
