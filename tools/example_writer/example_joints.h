// The bundled example joints, built with the program's own records: the example writer
// writes them as input files, and tests build the same joints (and variations of them) in
// memory. DATA must name the data folder (profiles) before a joint is built.
#pragma once

#include "joint/joint_record.h"

// A library profile of the profile data by its name; 1 when the name is not there.
int Set_Library_Profile(Steel_Profile_Rec* profile, int profile_class, const char* name);

// One side on an extended end plate of two bolt rows (the first at e_o below the plate's top
// edge, the second p_1 below it), flange welds a_f and web welds a_w.
void End_Plate_Side(Joint_Side_Rec* s, const char* beam, double t_p, double b_p, double h_po, double h_pu,
                    double e_2, double e_o, double p_1, double a_f, double a_w);

// The example joint named which ("two_sided", "beam_splice", "separation_layer", "splice_plates", "flange_cleat", "haunch", "sketches",
// "stiffened", "stiffened_corner" or the frame corner "haunch_corner") in a
// reset joint record, with wanted combinations (0: the example's own) and the M-N-V interaction
// switched on with mnv, checked as the joint page would check it; 1 for an unknown name or a
// profile missing from the data.
int Build_Example_Joint(const char* which, Joint_Rec* joint, int wanted, int mnv);
