// The register pages of the main loop. Each builder adds the page's items to the view area
// from Joint_Master, at the sheet displacement (dx, dy), up to the right edge.
#pragma once

void Draw_Settings_Page(int area, int dx, int dy, int right);
void Draw_Column_Page(int area, int dx, int dy, int right);
void Draw_Right_Connection_Page(int area, int dx, int dy, int right);
void Draw_Left_Connection_Page(int area, int dx, int dy, int right);
void Draw_Loads_Page(int area, int dx, int dy, int right);
void Draw_Results_Page(int area, int dx, int dy, int right, int bottom);
void Draw_Splice_Results_Page(int area, int dx, int dy, int right, int bottom);

// The results page's button asks for the short list of the governing combination; served at
// the end of the next drawing of the page.
extern int Show_Governing_Case_Request;
// Whether the internal-forces selection tool is installed: -1 not yet asked.
extern int Force_Import_Tool_State;
