// The working copies of the register pages and the requests their buttons set: the record is
// packed from the pages before anything reads it whole and unpacked into them afterwards;
// the requests are carried out after the page event that set them.
#pragma once

#include "joint/joint_record.h"

// One flag per selectable basic component of EN 1993-1-8, 0 or 1.
inline constexpr int Base_Component_Count = 15;
extern int Base_Component_Flags[Base_Component_Count];
// The component number of a flag (1–12, 19, 20, 15) and its bit in the selection word.
int Base_Component_Number(int flag);
int Base_Component_Bit(int flag);

// Requests of the general settings page: 1 all components on, 2 all off.
extern int Component_Selection_Request;
extern int Variant_Import_Request;
extern int Variant_Export_Request;
// While 1 the beam of side 1 takes the profile of side 0 after every page event.
extern int Second_Beam_Follows_First_Flag;
extern int Beam_Compare_Done_Flag;

void Pack_Page_Flags(Joint_Rec* joint);
void Unpack_Page_Flags(Joint_Rec* joint);
void Run_Pending_Page_Actions(Joint_Rec* joint);
// Flags, requests and the once-per-run comparison back to their start (a new session).
void Reset_Page_Flags();
