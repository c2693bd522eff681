// The environment's tools that the program waits for (internal-forces selection, component
// selection, plan editor): refused while the tool's window is open, started from the EXEC
// folder as an argument vector, watched with a waiting box until the window closes.
#pragma once

// 1 when the tool ran and has closed, 0 when it was refused (window open, EXEC unset).
int Run_Vortalex_and_Wait(const char* exchange_file, int p1, int p2, int p3, int p4, int n,
                          const char* const* extra);
int Run_Drevlin_and_Wait(const char* argument, const char* second_argument);
int Edit_Plan_with_Drevlin(const char* component_identifier);
// The component selection's launch and wait with the kind as its argument; 1 or 0 as above.
int Run_Morbanx_and_Wait(int kind);
// 1 when EXEC is set and "EXEC\Vortalex.exe" exists as a program.
int Is_Vortalex_Installed();
// Shows a file in the environment's photo viewer, started without waiting; while a viewer
// started before still runs it is only brought forward (the file is not passed on).
void Show_File_with_KANTIRO(const char* file);
