// The presentations of the tools library's message channels: screen text with list markup,
// a channel as a message box, as lines on standard output, as a modal sheet (optionally with
// a check box by which the user silences a hint), as a yes/no question, or as a framed text
// column in the list. The sheet kit draws the tools library's screen text (mode 4).
#pragma once

#include <cstdio>

#include "sheetkit/modal_sheets.h"

// A line that may hold the list markup escape: "╬B…" runs bold, "╬C<colour> …" runs in that
// colour index, any other letter drops its run; the next escape and its letter end the run.
void Draw_Marked_Screen_Text(int x, int y, const char* text);
// Makes the tools library's screen text (mode 4) draw through Draw_Marked_Screen_Text.
void Register_Channel_Screen_Text();

// The sheet layout of a channel: its title (99 characters), lines × 16 + 70 high with a check
// box or a note, else + 50, and the widest line + 40 wide (at most 800; 40 without lines).
// 0 when the channel is not open.
int Prepare_Channel_Sheet_Layout(int channel, Input_Sheet_Layout_Rec* layout);

// Kind 4 a sheet (its result), 1 standard output, any other a message box; the message mode
// is set to the kind and stays so. Nothing while messages are off or the channel is closed.
int Show_Message_Channel(int channel, int kind);
int Show_Current_Message_Channel(int kind);
// The current channel as a sheet with "Diesen Hinweis nicht nochmal anzeigen": 1 = show
// again next time (not ticked, or nothing shown), 0 = ticked.
int Ask_Show_Hint_Again();
// The same sheet with the note as the box's text: 1 when ticked.
int Show_Current_Channel_With_Check(const char* note);
// The current channel's lines as a yes/no question with default yes / no: 1 yes; 0 when
// nothing was asked (messages off, channel closed, standard-output mode).
int Ask_Current_Channel_Yes(const char* title, int kind);
int Ask_Current_Channel_No(const char* title, int kind);
// The current channel's lines in bold as a framed text column of the list.
void Write_Current_Channel_To_List(FILE* stream);
