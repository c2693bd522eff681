// The verification list of one position: the component file "_%02d.OLI" with its fixed head
// (optional page break, reserved space, contents entry with position number and title, the
// program's title line), and the small writers that put numbers, utilisation cells, picture
// includes and run-on lists directly into it.
#pragma once

#include <cstdio>

// NULL when the list cannot be opened (see Open_List_Target).
FILE* Open_List_File(const char* position_number, const char* title, int no_page_break,
                     double reserved_space, int numbering_off);
// 0 when every byte of the list reached the file and it took the list's name (with the files
// published with it), EOF on any write, close or rename error (none of them is then published).
int Close_List_File(FILE* stream);
// The bare stream of the list: a new file beside the list's name (the save service's) that
// Close_List_File renames over that name, so that a failed write leaves no cut list and a
// link in the list's place is replaced, never written through. NULL when it cannot be made or
// a folder or FIFO stands in the list's place.
FILE* Open_List_Target();
// Removes the new files of the lists still open (a stop for want of memory), with the files
// that were to be published with them.
void Discard_Open_Lists();
// A closed save (foundation/atomic_file.h) that belongs to the list being written into list, as
// the plot file of its drawing: it is published when that list is, or removed when the list
// fails. For a stream that is no list of Open_List_Target it is published at once. save -1 (the
// companion's file could not be made) fails that list. 0 when taken or published, 1 when
// publishing failed or save is -1.
int Publish_With_List(FILE* list, int save);

// The two code letters of the running variant ("UA" for 153 …, "??" outside 150 … 181).
char* Get_Application_Code_Letters(char out[2]);
// The two digits of the variant's program folder "JX-EC3NN" ('?' where there is none).
char* Get_Application_Folder_Number(char out[2]);
// Drive and folder of the full path of the argument, with its closing separator.
const char* Get_Path_Folder(const char* path);
// 0 on success, 1 when the source does not exist or a file cannot be opened.
int Copy_Text_File(const char* source, const char* destination);

void Print_Picture_Include(FILE* stream, const char* symbol_name, double width, double height);
// The same symbol with its caption centred under it, in the text font, in a band of band cm
// that the picture adds below the symbol.
void Print_Picture_Include_Captioned(FILE* stream, const char* symbol_name, double width, double height,
                                     const char* caption, double band);
void Print_List_Item_Separated(FILE* stream, int index, int per_line, const char* text);

// Cells, written into a line that Print_List_Text has begun.
void Print_Utilisation_Cell(FILE* stream, double reference, double value);
void Print_Ratio_Cell(FILE* stream, double reference, double value);
void Print_Extreme_Value_Cell(FILE* stream, double a, double b, double value);
void Print_Extreme_Value_Cell_3(FILE* stream, double a, double b, double value);
void Print_Value_8_1(FILE* stream, double x);
void Print_Value_7_1(FILE* stream, double x);
void Print_Value_6_1(FILE* stream, double x);
void Print_Value_4_1(FILE* stream, double x);
void Print_Value_9_2(FILE* stream, double x);
