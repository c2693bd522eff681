// The interactive road of the program entry: graphics mode, the full-screen sheet with its
// register of pages and toolbar area, the project read and the graphics window.
#pragma once

// Returns main's exit code.
int Run_Interactive_Start(int application);

// The register tabs of a variant, in the order they are added.
struct Register_Tab_Rec {
  int code;
  int x0;
  int x1;
};
// Fills tabs (room for 6) and returns their number.
int Get_Register_Tabs(int application, Register_Tab_Rec* tabs);
// The help file of a variant ("RARU_153.HLP" …).
const char* Get_Help_File_Name(int application);
