// Console trace behind a switch, run-time measurement in 100 numbered slots, the stack of
// busy callbacks that the window library calls now and then while a sheet is edited, and the
// replacement of a text in every line of a text file.
#pragma once

#include <cstdio>

using Busy_Callback = void (*)();

// The switch is on at start (any non-null stream); trace text goes to standard output.
FILE* Set_Trace_Switch(FILE* stream);
// While the switch is on: writes the formatted text to standard output and flushes it;
// returns the number of characters written (0 while the switch is off).
int Print_If_Current_File(const char* format, ...) __attribute__((format(printf, 1, 2)));
// With a stream timing is on ("\n>> Rechenzeitmessung aktiviert\n" is traced); with none
// it is off ("\n>> Rechenzeitmessung deaktiviert\n" when it was on).
void Set_Timing_Stream(FILE* stream);
// Slots 0 … 99 while timing is on; others are ignored.
void Start_Timer(int slot);
// Records the stop time and traces ">> Rechenzeit %2d: %10.2f sec (%s)\n".
void Stop_Timer(int slot, const char* label);
// Seconds between the last start and stop of a slot (0 for a slot out of range).
double Get_Timer_Seconds(int slot);

void Push_Busy_Callback(Busy_Callback callback);
void Pop_Busy_Callback();
void Suspend_Busy_Callback();
void Resume_Busy_Callback();
void Clear_Busy_Callbacks();

// Replaces pattern by replacement in every line of the text file path (a built path, "\\" or
// "/") and answers the number of replacements. A replacement is never searched again, so one
// that holds the pattern is inserted once; lines are taken whole, whatever their length. The
// file is saved through the save service: it is afterwards whole, old or new. 0, with the file
// as it was, for none found, an empty pattern, a file that cannot be read (missing, a folder,
// a FIFO) or one that cannot be saved (write-protected, a full disk).
int Replace_In_Text_File(const char* path, const char* pattern, const char* replacement);
