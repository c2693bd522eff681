// The design load combinations of the joint in the verification list: a heading naming where
// the forces act, a coordinate sketch beside it, then one group of lines per combination
// (fewer than five) or one table of the internal forces that occur (five or more). Forces in
// kN, moments in kNm. A frame corner given at the system axes' intersection also shows the
// column forces below the node that follow from equilibrium when they were left empty.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// The utilisation of each combination comes from the joint's results array when there is one.
// results_level: the print options' results level (3 "tabellarisch" leaves out the names in
// the line form). Nothing is written for a null joint or list, no combination, or a single
// empty one. Always 0.
int Print_Load_Table(const Joint_Rec* joint, FILE* list, int results_level);

// Beam forces typed at the system axes' intersection are taken on the haunch's axis while
// "Schnittgrößen bezogen auf die ungevoutete Trägerachse" is off. The angle in degrees between
// that axis and the beam's own axis for the beam of member 0 or 1 of a combination; 0 where the
// forces are taken on the beam's own axis (no haunch, a haunch on both flanges, the switch on,
// another input mode or joint kind).
double Haunch_Axis_Angle(const Joint_Rec& joint, int member);
// N and V (N) of a member's forces on the haunch's axis turned by that angle onto the beam's
// own axis: the forces that give the same joint with the switch on.
void Turn_Onto_Beam_Axis(const double* forces, double angle_degrees, double* N, double* V);
