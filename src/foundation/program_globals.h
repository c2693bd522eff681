// The process-wide values that the program entry sets once at start-up; every other module only
// reads them. Refresh_Mode lives with the foundation (foundation/refresh_mode.h).
#pragma once

extern char Component_Id[8];           // first argument, at most 7 characters
extern int File_Id;                    // third argument; file names carry it as "_%02d"
extern char Project_File_Name[24];     // "_%02d.INP", suffix of the input file
extern char List_File_Name[24];        // "_%02d.OLI", suffix of the verification list
extern char Position_Text_File_Name[24];  // "_%02d.TXT", suffix of the position text file
extern char Sketch_File_Name[32];      // "%s%04d.SPF", the plot file of the joint elevation
extern char Exec_Dir[288];             // EXEC, at most 287 characters
extern char Data_Dir[288];             // DATA, at most 287 characters
extern int Variant_UA_UB_Flag;         // 1 for applications 153 and 154
extern int Variant_UC_Flag;            // 1 for application 161
extern int Current_Register_Page;      // page shown by the main loop, starts at 1
// Outline mode of the thin-walled section model: library sections are built with their
// fillets. Switched on with the new profile manager.
extern int DWQB_Outline_Mode_Switch;
