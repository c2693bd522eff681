// The dialog "Ausdrucksteuerung" that edits the print options, with its preface handler.
#pragma once

#include "list/print_options.h"

// The modal dialog on the record: OK keeps what was edited, "abbrechen" leaves the record
// as it was (the dialog edits a copy). Returns 0.
int Edit_Print_Options(Print_Options_Rec* record);

// What the dialog keeps between its passes: the preface button's pressed flag, the line
// count shown, and the detail mode (0 none, 1 governing combination, 2 combination number)
// with its number, edited in place of detail_load_case.
struct Print_Dialog_State_Rec {
  int preface_pressed = 0;
  int preface_lines = 0;
  int detail_mode = 1;
  double detail_number = 1.0;
};
// detail_load_case into the state and back.
void Take_Detail_State(const Print_Options_Rec* record, Print_Dialog_State_Rec* state);
void Store_Detail_State(const Print_Dialog_State_Rec* state, Print_Options_Rec* record);
// Runs before each build of the page: after a press of the preface button the preface is
// edited in the comment editor (a text of only blanks and line breaks leaves none); then the long
// lines are broken and counted. 1 when the button had been pressed.
int Run_Preface_Handler(Print_Options_Rec* record, Print_Dialog_State_Rec* state);
// Breaks every line ending in a line feed that is longer than 110 characters at its last
// blank up to the 110th character (again for the rest); returns the number of line feeds.
int Break_Preface_Lines(char* text);
// True when the remark holds more than blanks and line breaks: the preface the record keeps.
bool Has_Remark_Text(const char* text);
// The tolerance field's value check (the address of the double, corrected in place).
void* Clamp_Tolerance_Field(void* number);
