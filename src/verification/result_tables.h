// The result tables of a verification run: the utilisation table per side, and under
// "Endergebnis" the joint table (stiffness, utilisation and node equilibrium per load
// combination) with the final verdict: the maximum utilisation with
// its governing load combination, the separation layer's utilisation, the minimum rotational
// stiffness per side and the verdict "Nachweis erbracht" or "Tragfähigkeit nicht
// gewährleistet !!" (a maximum just above 1 within the print options' tolerance passes), or
// "Der Nachweis konnte nicht erbracht werden" with its reason when every check that ran passed
// but the joint's resistance rests on what was not checked.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// model: the working model with its summary; level: its results level; failing: the load
// combinations that could not be verified (" Lk 1, Lk 3"), named by the verdict of a joint
// that is not verified for that reason alone; second: the second model of the joint (a splice
// in the beam or the column) with its heading, where the maximum may stand. Nothing without a
// list.
void Print_Joint_Result_Table(const Joint_Rec* model, FILE* list, int level, const char* failing = nullptr,
                              const Joint_Rec* second = nullptr, const char* second_heading = nullptr);

// The utilisation table of each connection side of the model (right, left, or both in that
// order), one row per load combination, with its legend; title names the model (ignored when
// it has one character or less, and for two-sided joints, whose tables name the side).
void Print_Side_Utilisation_Table(const Joint_Rec* model, FILE* list, const char* title);

// The largest utilisation of the checks that side s made in combination k (the columns of its
// table), those that failed to compute left out; 0 when none was made.
double Largest_Check_Utilisation(const Joint_Rec& model, int k, int s);

// A welded splice whose bending resistance is its welds', with the weld check off.
bool Bending_Rests_On_Unchecked_Welds(const Joint_Rec& model);
// A side's column web panel that component 1 left to the shear panel check, which is off.
bool Web_Panel_Left_Unverified(const Joint_Rec& model);
// A side's stiffener that carries a force with its welds (or itself) left unchecked.
bool Stiffener_Left_Unverified(const Joint_Rec& model);
// A resistance that rests on something verified by nothing: the welds above, the panel or a
// stiffener.
bool Resistance_Rests_On_Unverified(const Joint_Rec& model);
// A welded frame corner whose beam's bolted end-plate splice is left out of the verification
// (its own model runs only with the additional checks on).
bool Splice_In_Beam_Unchecked(const Joint_Rec& model);
// A joint that passes no verdict "Nachweis erbracht" whatever its utilisations: its resistance
// rests on something unverified, its beam's splice is not verified, or the data check found
// the method's validity not assured (read
// before the verdict clears that flag).
bool Joint_Verdict_Withheld(const Joint_Rec& model);
