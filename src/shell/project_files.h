// The position's files around the joint record: the input file read at start-up, the backup
// of the internal-forces import information, the data file of the separate graphics window.
#pragma once

#include <string>

// Process handle of the graphics window started last, -1 before.
extern int Graphics_Window_Process;
extern char Graphics_Window_File_Name[288];
extern char Graphics_Window_Title[256];

// Reads the input file into Joint_Master, or sets the defaults of a new joint. Returns 0; in
// the batch road an input file that exists but cannot be read gives 2 (an error line has gone
// to standard error and the old list has been taken away, so that none looks current). A
// joint of another application gives Joint_File_Other_Application, nothing else done
// (Other_Application_Text says which application fits). In the window an input with a coded
// value outside its set gives Project_File_Refused_Value: a box has named it, nothing else
// done.
inline constexpr int Project_File_Refused_Value = 4;
int Read_Project_File();
// Puts the backup of the import information in its place, or deletes the import information
// when there was none at start-up; when no backup could be made it stays as it is.
void Restore_Force_Import_Info();
// Deletes the backup of the import information, the kept list and plot file and the
// graphics-window file (the batch road has made none and leaves those of a session alone).
void Delete_Temp_Files();
// Removes what a run of this position killed while saving left behind: the save service's
// temporary files of the input, its kept copy, the list, the import information and its backup
// and the plot file, where their run is gone.
void Remove_Stale_Temporary_Position_Files();
// The position's list and plot file as they stand before the plan road first writes them for
// the plan tool in a session, or before a save replaces them: kept beside them
// ("P1_01.OLI.kept", "P10001.SPF.kept") with a record "P1_01.OLI.kept.lock" that names the input
// they belong to and which of them was there, locked while the session lives. Put back when the
// session ends without saving or a save fails (a stop by a signal puts them back too), so that
// they never describe a joint that was not saved. 0 when kept now or before; 1 when a copy or the
// record could not be made (the files are then as they were, and nothing may write them).
int Keep_Position_Outputs();
// Ending without saving, or a save that failed: the kept files back in their places, those the
// session made where there were none removed, and the record gone.
void Put_Back_Position_Outputs();
// At start, before anything reads the list: what a session of this position that was killed
// (SIGKILL, a crash) while it kept the list and plot file left. Its record unlocked, and the
// input still the one it names: the kept copies go back in place (a file that was not there is
// removed). Another input (a save has written the list since): the copies are only removed.
// A live session's record, copies without a record and files of other names stay as they are.
// Returns the notice for the user (code page 850, lines split by '\n'), "" when nothing changed.
std::string Put_Back_Outputs_Of_Stopped_Session();
// The notice of the start, shown in a message box once the window is open.
void Set_Start_Notice(const std::string& notice);
void Show_Start_Notice();
// Writes the graphics-window file and shows the graphics window.
void Update_Graphics_Window();
void Show_Graphics_Window_Process(const char* file_name, const char* title, int application);
// The graphics-window program of the application ("plax_153.exe" in the program folder) in
// the platform's form, and 1 when it is installed there.
std::string Graphics_Window_Program(int application);
int Graphics_Window_Installed(int application);
// The joint's switch "Bildschirmgrafik im separaten Fenster anzeigen" as the pages follow it:
// on only where the separate window can be shown, so that without the program the pages draw
// the joint sketch themselves.
int Separate_Graphics_Window_Shown();
// The plot file of that sketch name (its file name part, in the position's folder), native.
std::string Position_Plot_Path(const std::string& sketch);
// Writes the joint record and the annex block to the input file: into a new file beside it
// that then replaces it, so that a failed write leaves the previous file whole. 0 when saved.
int Save_Project_File();

// The exchange file of the variants, in the TEMP folder.
inline constexpr const char* Variant_Exchange_File_Name = "JX-EC3UA#export.dat";
// The whole joint record with its annex into the exchange file, and back from it; an import
// that cannot be read or that the running variant refuses leaves the joint and its annex as
// they were.
void Export_Variant_Data();
void Import_Variant_Data();
