// Choosing the national annex: the environment's annex editor, and the selection and warning
// sheets.
#pragma once

// Starts the annex editor "NAD-Kolvo" of the EXEC folder with the active annex's name as its
// argument (an argument vector, no shell), waits for it and rebuilds the list of annexes.
// A missing EXEC or editor is tolerated: the list is re-read unchanged. Answers the editor's
// exit code, or -1 when it could not be started.
int Run_NAD_Editor();

// The sheet "Nationale Anwendungsdokumente": lists the annexes with their flags, starts the
// editor, and loads the annex chosen (OK) or the one that was active when it opened (cancel).
// Answers the result of the load.
int Edit_NAD_Selection_Sheet();
// The toolbar command for the national annex.
int Open_NAD_Selection_Sheet();
// Draws the rows of the annex list into a view area.
void Draw_NAD_List(int area);
// Makes the named annex active (Load_NAD_By_Name) and shows a fall-back with
// Warn_If_NAD_Replaced. Answers 0, or the result of the selection sheet.
int Select_NAD_By_Name(const char* name);
// After a load that answered NAD_Named_Replaced: the interactive run shows the warning sheet
// and, when asked there, the selection sheet (its result is the answer). The batch run shows
// nothing (it stops, NAD_Project_Stop_Text), nor does the window while the lock of the user
// folder could not be had (Show_NAD_Lock_Stop_Box). 0 for any other load result.
int Warn_If_NAD_Replaced(int load_result, const char* requested);
// When the project's annex cannot be had because the lock of the user folder is held
// (NAD_Lock_Stop_Text): a box says so, and that the position is neither verified nor saved with
// another annex; answers true, and the window's session ends as leaving without saving does.
// false, without a box, otherwise.
bool Show_NAD_Lock_Stop_Box();
// The box that says the project's annex was found but its file does not read whole (naming
// the file and what does not read), and that nothing is verified or saved with another one;
// true when it was shown.
bool Show_NAD_Unread_Stop_Box();
// The sheet "Warnung": the requested annex cannot be found, the replacement is used. Answers
// 1 when the user asked for the selection sheet, 0 after OK.
int Show_NAD_Warning_Sheet(const char* requested, const char* replacement);

// Draws the flag of a kind into the screen rectangle (from "NAD\\EuroFlags.bmp").
void Draw_NAD_Flag_Picture(int x0, int y0, int x1, int y1, int kind);
// Draws the flag of the active annex with its top left corner at (x, y).
void Draw_NAD_Flag(int x, int y);

// Forgets the remembered sheet positions and the pick (the state at program start).
void Reset_NAD_Selection_Sheets();
