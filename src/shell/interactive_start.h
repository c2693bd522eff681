// The interactive road of the program entry: graphics mode, the full-screen sheet with its
// register of pages and toolbar area, the project read and the graphics window.
#pragma once

#include <string>

// Returns main's exit code.
int Run_Interactive_Start(int application);
// Its first half: graphics mode, the sheet with register, toolbar and page areas, the project
// read; the pages' view area and escape area come back. False when the input holds a joint of
// another application or a coded value outside its set: the window has said so (and which
// application fits), nothing was read on, and the session ends without saving.
bool Open_Main_Sheet(int application, int* view_area, int* page_area);
// The words for a position whose input (the joint read into Joint_Master, not adapted) belongs
// to another application than application: the joint, the application that fits and how it is
// started (code page 850, one sentence a line).
std::string Other_Application_Text(int application);
// The words for a run started with an application number this program does not know: the
// number, the numbers it knows and how a position is started (code page 850, one sentence a
// line).
std::string Unknown_Application_Text(int application);
// The same for a number as the environment gave it (a text that is no whole number, quoted).
std::string Unknown_Application_Text(const std::string& given);
// The window for such a run: graphics mode, the box, nothing read; main's exit code (0, as
// leaving without saving).
int Refuse_Unknown_Application_In_Window(const std::string& given);
// One drawing pass of the main sheet as the edit loop makes it: toolbar and register page.
void Draw_Main_Sheet_Page(int page, int view_area, int page_area, int dx, int dy);

// The register tabs of a variant, in the order they are added.
struct Register_Tab_Rec {
  int code;
  int x0;
  int x1;
};
// Fills tabs (room for 6) and returns their number.
int Get_Register_Tabs(int application, Register_Tab_Rec* tabs);
// The label of a tab's page (code page 850, '\n' between two lines: a tab is 70 pixels
// wide); an unknown code has none.
const char* Get_Register_Tab_Label(int code);
// The help file of a variant ("RARU_153.HLP" …).
const char* Get_Help_File_Name(int application);

// The main edit loop over the register pages with the pages' view area and escape area;
// returns main's exit code.
int Run_Main_Edit_Loop(int view_area, int page_area);
// The help topic of a register page.
const char* Get_Page_Help_Topic(int page);
