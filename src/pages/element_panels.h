// The element panels: the input items of one plate, partial-factor set, material, fastener or
// weld, placed into a scrollable view area at (x, *y). Each panel moves *y below what it added
// and returns it. A disabled panel draws its labels light grey and its fields inert; the
// pages, the settings page and the single-component dialogs build their pages from them on
// every pass, so the panels keep nothing of their own between passes beyond the label mode
// and the hole lengths of slotted fasteners while they are edited.
#pragma once

#include "elements/fastener_record.h"
#include "elements/material_record.h"
#include "elements/partial_factors.h"
#include "elements/plate_record.h"
#include "elements/weld_geometry.h"

// Label modes: 0 long labels (column 110 px), 1 short labels (80 px), 2 symbols only (30 px).
extern int Panel_Label_Mode;
extern int Panel_Label_Width;
// Any mode other than 1 or 2 counts as 0; returns the width.
int Set_Panel_Label_Width(int mode);

// 1 only while the uniform material panel of the settings page is built.
extern int Material_Uniform_Mode;

// Value check of an opening angle: below 0 or above 179 degrees it becomes 0.
void* Clamp_Opening_Angle(void* number);
// Value check of a stiffener's thickness: never negative, and a plate thinner than 2.5 mm (which
// would count as none) is raised to 2.5 mm; 0 (no plate) stays.
void* Clamp_Stiffener_Thickness(void* number);
// The transfer of a record that shows on the page as it is stored.
void* Pass_Through(void* record);

// Plate: mask 0x40 thickness, 0x20 width, 0x10 length, 0x100 with 0x20 or 0x10 one diameter
// row (the length follows it), 0x01 the material panel with the same mask. index is the
// subscript of each symbol ("la", "li" …). spare goes on to the material panel. The thickness
// field's value check is thickness_check where given, else it keeps the value non-negative.
int Add_Plate_Panel(Plate_Rec* plate, int area, int x, int* y, int line_step, int group_step, int spare,
                    int enabled, int label_colour, int mask, const char* index,
                    void* (*thickness_check)(void*) = nullptr);

// The γM factors; row_mask 0 shows the standard rows, otherwise the rows its bits select;
// label_mode 0 puts the fields close to short labels, 1 or more gives long labels with leaders.
int Add_Partial_Factor_Panel(Partial_Factor_Rec* factors, int area, int x, int* y, int line_step, int, int,
                             int enabled, int row_mask, int label_mode);

// Five lines on the T-stub model with four bolts per row.
// With a width above 0 each of the note's two paragraphs is wrapped at that width (a column
// narrower than the fixed lines), the lines 18 px apart as those.
int Add_Tstub_Four_Bolt_Note(int area, int x, int* y, int line_step, int colour, int width = 0);

// Material: grade list, "Vorgabe" and, with it, the user strengths; mask 0x04 E, 0x02 β_w,
// 0x80 α_T. The uniform form shows the strengths of all three thickness ranges.
int Add_Material_Panel(Material_Rec* material, int area, int x, int* y, int line_step, int group_step, int,
                       int enabled, int label_colour, int mask);
int Add_Material_Panel_Uniform(Material_Rec* material, int area, int x, int* y, int line_step, int group_step,
                               int spare, int enabled, int label_colour, int mask);

// Mask bits of the fastener panel.
inline constexpr int Fastener_Panel_No_Nut_Countersink = 0x01;  // also no blind hole
inline constexpr int Fastener_Panel_No_Countersink = 0x02;      // no countersinking, no blind hole
inline constexpr int Fastener_Panel_No_Slip = 0x04;
inline constexpr int Fastener_Panel_High_Strength_Only = 0x08;
inline constexpr int Fastener_Panel_No_HV = 0x10;
inline constexpr int Fastener_Panel_No_Size = 0x20;
inline constexpr int Fastener_Panel_Elongation = 0x40;
inline constexpr int Fastener_Panel_No_Fit_Bolt = 0x80;
inline constexpr int Fastener_Panel_Hole_Kinds = 0x100;
inline constexpr int Fastener_Panel_Carbon_Classes = 0x200;

// Fastener: kind, size, class, user values, preload options, holes, countersinking, rivet or
// pin material. preload_options offers the width across flats and slip resistance.
int Add_Fastener_Panel(Fastener_Rec* fastener, int area, int x, int* y, int line_step, int group_step, int,
                       int enabled, int mask, int preload_options);

// Around editing the page shows A and A_s in cm², F_p,C in kN and a slotted hole by its whole
// length; the record holds mm², N and the length beyond d + Δd. The two are paired per
// fastener: a second call the same way converts nothing. Panel_To_Record ends with the
// fastener check (silent) and returns its result.
void Fastener_Record_To_Panel(Fastener_Rec* fastener);
int Fastener_Panel_To_Record(Fastener_Rec* fastener);
// The same for a copy of a fastener that the page shows, as a live sketch draws it: the copy
// gets record units when the shown one holds page units; the shown one and its state stay.
int Fastener_Page_Copy_To_Record(const Fastener_Rec* shown, Fastener_Rec* copy);
// The whole hole length that the panel edits for a slotted hole of this fastener.
double* Remembered_Hole_Length(const Fastener_Rec* fastener);
// 1 while the fastener holds page units.
int Fastener_In_Page_Units(const Fastener_Rec* fastener);
// Every fastener counts as holding record units again (a new session, a record read afresh).
void Forget_Fastener_Page_Units();

// Weld: variant T −1 (compact, fillet only), 0 all four kinds, 1 fillet throat only, 2 fillet
// and butt with length and angle, 3 fillet and butt without length, 4 fillet and partial butt.
int Add_Weld_Panel(Weld_Geometry_Rec* weld, int area, int x, int* y, int line_step, int radio_step, int,
                   int enabled, int variant);
// The weld detailing check without plates, list or pop-up; nonzero when the weld is invalid.
int Check_Weld_Record_Quiet(Weld_Geometry_Rec* weld);
