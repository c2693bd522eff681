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
// Prefixed messages "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." in the given mode
// (the previous mode is restored), or in the current mode when it is negative.
int Show_Tool_Error_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Show_Tool_Warning_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Show_Tool_Hint(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same prefixes, always in the current mode.
int Show_Tool_Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Show_Tool_Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Show_Tool_Hint_Current(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Collect_Tool_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// 1 while messages are on.
int Tool_Messages_Enabled();

// Screen text (mode 4): the text without its code pairs and line feed, drawn at the screen
// position with the attribute word the codes chose (0x1000 at start, 'b' adds the bold bit
// 0x10000, 'p' toggles 0x1000, '2' halves the line step). The sheet kit registers the
// drawer; without one the line goes to standard output.
using Tool_Screen_Text_Fct = void (*)(int x, int y, const char* text, int attribute);
void Register_Tool_Screen_Text(Tool_Screen_Text_Fct fct);
void Set_Tool_Screen_Position(int x, int y);
void Get_Tool_Screen_Position(int* x, int* y);
// The text behind its leading pairs of '^' and a letter.
const char* Skip_Tool_Message_Codes(const char* text);

int Open_Message_Channel();
int Select_Message_Channel(int channel);
void Close_Message_Channel(int channel);
int Get_Message_Channel_Count(int channel);
int Get_Current_Channel_Count();
int Get_Current_Message_Channel();
// Up to 199 characters into an open channel's title; nothing for a closed channel.
void Set_Message_Channel_Title(int channel, const char* text);
// The title of an open channel, or null.
const char* Get_Message_Channel_Title(int channel);
void Set_Message_Channel_Symbol(int channel, int symbol);
int Get_Message_Channel_Symbol(int channel);
// Background of channel sheets: a colour index, or -1 for the default cream.
void Set_Channel_Sheet_Background(int colour);
int Get_Channel_Sheet_Background();
// Line i of an open channel with its line feed, or null.
const char* Get_Message_Channel_Line(int channel, int i);
