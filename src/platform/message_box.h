// Message boxes of the window library. Headless: every box appends one line to the
// transcript ("message: …", "question: … -> yes", "print-message: …", "box: …"), and a
// question takes the answer of an "answer yes|no" line when that is the script's next
// event, else its default. Texts are code page 850.
#pragma once

// Starts a new, empty multi-line message (the title is cleared too).
void Init_Message();
// Title of the message being built.
void Set_Message_Title(const char* title);
// Appends one line to the message.
void Fill_Message(const char* line);
// Symbol of the box (kind, and three values of the library); shown in the transcript.
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Shows the collected lines in a modal box and returns when it is confirmed; returns 0.
int Draw_Message();
// Shows the collected lines in a box that stays until Quit_Message.
void Show_Message();
// Removes the box of Show_Message.
void Quit_Message();
// Asks the collected lines as a yes/no question; non-zero for yes. The default answer
// (non-zero = yes) stands when the script gives none.
int Answer_is_Yes(int default_answer);
// A live display shows the boxes in the window and waits for the user (null: the script
// alone). The function gets the box's text (lines split by '\n', code page 850) and whether
// it is a question; it returns 1 for yes or OK, 0 for no, -1 when the display is gone.
using KWQ_Live_Box_Fct = int (*)(const char* text, int question, int default_answer);
void KWQ_Set_Live_Box(KWQ_Live_Box_Fct fct);

// Formats like printf and shows the text in a modal box. Returns 0.
int PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
