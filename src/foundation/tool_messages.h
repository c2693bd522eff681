// Messages of the general tools library, routed by one process-wide mode: 0 (and every value
// other than 1 to 4) a message box, 1 a line on standard output, 2 a line collected in the
// current message channel, 3 nowhere, 4 screen text. Ten message channels collect lines.
#pragma once

int Set_Tool_Message_Mode(int mode);
int Get_Tool_Message_Mode();
void Disable_Tool_Messages();
void Enable_Tool_Messages();
// While set, a message in mode 0 or 4 switches the mode to 1 for good.
void Set_Tool_Message_Console(const void* console);
// Formats at most 500 characters and routes the text by the mode.
void Show_Tool_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One message in the given mode; the previous mode is restored. 0 when messages are off.
int Show_Tool_Message_Line(int mode, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// A hint ("^bHINWEIS: %s.") in the given mode, or in the current mode when it is negative.
int Show_Tool_Hint(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Collect_Tool_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

int Open_Message_Channel();
int Select_Message_Channel(int channel);
void Close_Message_Channel(int channel);
int Get_Message_Channel_Count(int channel);
int Get_Current_Channel_Count();
// Line i of an open channel with its line feed, or null.
const char* Get_Message_Channel_Line(int channel, int i);
