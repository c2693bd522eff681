// Small services around the list: the position title file that gives the position number and
// title, the standard error boxes, the error list (a list-library table of messages), the
// «…» text fields and a plain list-file opener.
#pragma once

#include <cstdio>

extern char Position_Number[7];   // at most 6 characters
extern char Position_Title[51];   // at most 50 characters

// The first four characters of the component identifier followed by the position text
// suffix; 0 when read, 1 otherwise.
int Read_Position_Title_File(const char* component_id);
int Read_Position_Title_Text_File(const char* path);

int Show_Message_Text(const char* text);
int Show_Read_Error();   // 101 after "Lesefehler !!!"
int Show_Write_Error();  // 102 after "Schreibfehler !!!"
int Show_Data_Error();   // 103 after "Datenfehler !!!"

FILE* Open_Error_List_File(const char* suffix);
int Print_Error_List_Line(FILE* file, int code, const char* text);
int Copy_Error_List(FILE* stream, FILE* error_file);
int Print_Error_List_Block(FILE* stream, FILE* error_file);

// " «%N[^»]»" into buffer of size bytes, N = size - 1 but at most 100. 0 when one field was
// read, else 1 (also for a size below 2).
[[nodiscard]] int Read_Guillemet_Text(FILE* file, char* buffer, int size);
int Write_Guillemet_Text(FILE* file, const char* text);

// The list with a plain head; closed with Close_List_File (list_file.h), which puts it in the
// list's place when whole.
FILE* Open_List_File_Plain(const char* position_number, const char* title, int no_page_break);
void No_Operation();

// The table colours of the error sheets (light grey cells, the button colour as frame), set
// once per process.
void Init_Table_Colours();
// Ends the error list, shows it in the sheet "Fehlermeldungen" and leaves the file at its end;
// nothing without a file.
void Show_Error_List(FILE* error_file);
// The page background picture on the screen: the bitmap name.BMP of the DATA folder, or when
// there is none the drawing file name.RPC, and the name in the corner.
void Draw_Page_Picture(const char* name, int a, int b);
// A drawing file of the environment: its frame only (the format is the environment's).
void Draw_RPC_File(const char* file, int a, int b);
