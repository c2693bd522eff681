// Small building blocks of the register pages and element panels: value clamps for number
// fields, picture buttons whose press is reported on the next rebuild of the page, and the
// utilisation bar of the results pages.
#pragma once

// Value-check callbacks of number fields (Set_View_Item_Check_Callback): given the address
// of the double, they correct it and return the address.
void* Clamp_Non_Negative(void* number);
void* Clamp_At_Least_One(void* number);
void* Clamp_Unit_Interval(void* number);
void* Make_Absolute(void* number);

struct View_Item_Rec;
// After a number field was edited (typed: its value before its value check ran): a typed text
// that the field did not take (no number, out of range) or a value that the check changed is
// said in a message box, so that the field never shows silently other than what was typed.
void Say_Number_Field_Edit(const View_Item_Rec* field, double typed);

// Buttons: each returns the result int's address when a press of this button is reported
// now (its result int is then 1, for the up-down button 1 upper or 2 lower), else null.
int* Add_Action_Button(int area, int x, int y, int* result, const char* label, int hover_only);
int* Add_Work_Button(int area, int x, int y, int* result, const char* label);
int* Add_Up_Down_Button(int area, int x, int y, int* result);
int* Add_Click_Button(int area, int x0, int y0, int x1, int y1, int* result, const char* hover_text);

// The bar from x to x + 100 over the pixel rows y − 9 … y: green shading for 0 ≤ u ≤ 1, a red
// bar with crosses otherwise.
void Draw_Utilisation_Bar(int area, int x, int y, double u);

// The tool tip of the internal-forces import button.
const char* Force_Import_Source_Text();

#include <cstdio>

// The internal-forces import information file of the position (base path + "_NN.EXP"): with
// remove set it is deleted and NULL returned; else opened for reading (read set) or
// appending. An appending stream writes into a copy that Close_Force_Import_Info_File puts in
// the file's place.
FILE* Open_Force_Import_Info_File(int remove, int read);
// Closes a stream of Open_Force_Import_Info_File: an appended file replaces the old one whole;
// when it cannot, the old one stays and the failure is shown ("Die Informationen zum
// Schnittgrößenimport können nicht geschrieben werden."). 0 when nothing failed.
int Close_Force_Import_Info_File(FILE* file);
// Its number of lines (read in pieces of at most 199 characters), 0 when it is missing.
int Count_Force_Import_Info_Lines();
// Body of the information dialog: the heading and every line of the file; y is handed back.
void Draw_Force_Import_Info(int area, int* x, int* y, void* data);
