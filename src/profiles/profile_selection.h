// The choice of a member's cross-section on an input page, built on every pass of the page: a
// library profile by name or through the profile manager, or a parametrised profile with its
// class, dimensions, radii and web-to-flange welds, and optionally its material; the choice
// is written into the profile record, which is validated at the end.
#pragma once

#include "elements/material_record.h"
#include "profiles/steel_profile.h"

inline constexpr int Profile_Selection_Slot_Count = 10;

// The steel-grade panel of a profile's material below the profile widgets (registered by
// the input pages); it advances *y by the lines it adds.
using Profile_Material_Panel_Fct = void (*)(Material_Rec* material, int area, int x, int* y, int group_step,
                                            int line_step, int reserved, int active, int colour, int options);
void Set_Profile_Material_Panel(Profile_Material_Panel_Fct panel);

// allowed: profile classes ended by a negative entry (at most 18 are read; 0 means every
// class). options bit 0 adds the material panel (bits 1 and 2 go to it); slot 0 … 9 keeps the
// library handle of this place (another value counts as 0); detailed separates the top and
// bottom dimensions and welds; name_width 1 … 39 the visible length of the name field; layout
// 1 puts the library controls beside the radio buttons; prefix the type message's first line.
void Edit_Profile_Selection(Steel_Profile_Rec* profile, int area, int x, int* y, int group_step, int line_step,
                            int reserved, int active, const int* allowed, int options, int slot, int detailed,
                            int name_width, int layout, const char* prefix);
// The message about a profile type that is not allowed, library or parametrised form.
void Show_Profile_Type_Message(int count, const int* allowed, int library, const char* prefix);
// The family letters the profile manager may offer for the allowed classes.
void Build_Profile_Manager_Filter(int count, const int* allowed, char* out, int size);

extern int Profile_Type_Message_Shown;
// A new session: the slots are initialised again at the next call.
void Reset_Profile_Selections();
