// The list build of the position and the ways the program ends.
#pragma once

// Writes the complete verification list of the position.
void Build_Print_List();

// Outcomes of the end dialog: 0 end without saving, 1 save and end (with the list), 2 save
// without computing (application 166). Carries the outcome out and returns main's exit code.
int End_Editing(int outcome);

// The close function installed with the window library: 0 to stay, 32768 when the program has
// cleaned up (nothing is saved).
int Confirm_Window_Close();
