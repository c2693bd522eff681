// The list builds of the position and the ways the program ends.
#pragma once

#include <string>

struct Joint_Rec;

// While 1, the first preview or print asks whether more than 10 load combinations shall be
// printed; cleared when the question has been shown.
extern int Print_Warning_Once_Flag;

// Writes the complete verification list of the position. 0 when written, 1 when the list
// file could not be opened (nothing is verified then) or not be written whole.
int Build_Print_List();
// The joint as its saved input reads: the window's joint written as the save writes it and read
// back as the batch road reads it. 0 when it could be read back.
int Read_Back_As_Saved(Joint_Rec* copy);

// What the last list build could not write, for the run's message (code page 850): "Die
// Druckliste P1_01.OLI kann nicht geschrieben werden", or the plot file that failed it, with
// what stands in that file's place ("(an ihrer Stelle steht ein Ordner)") or why the write
// failed.
std::string Unwritten_File_Text();
// Why the save of that file (native) failed, as the messages add it: " (an ihrer Stelle steht
// ein Ordner)", " (der Datenträger ist voll)" …; "" when no reason is known.
std::string Unwritable_Reason(const std::string& native);
// 1 when the user has write-protected the file (native): a regular file without any write bit,
// or one this user may not write. A save refuses such a file rather than replace it.
bool Write_Protected(const std::string& native);
// The list or plot file of the position that is write-protected, as the messages name it
// ("Die Druckliste P1_01.OLI kann nicht geschrieben werden (die Datei ist schreibgeschützt)"),
// "" when neither is. A list build then writes nothing.
std::string Protected_Output_Text();
// Which of the list and plot file could not be set aside before a save or the plan road, and
// why: "Die Druckliste P1_01.OLI kann nicht gesichert werden (die Dateigröße ist begrenzt)".
std::string Unkept_Outputs_Text();
// The same for the input file: "Die Eingabedatei P1_01.INP kann nicht geschrieben werden …".
std::string Unwritten_Input_Text();
// The message of a save that failed (unwritten: what could not be written): nothing was saved,
// the input and the list are the last saved ones.
void Report_Nothing_Saved(const std::string& unwritten);

// The clean-up of a run stopped for want of memory: the list of the position (a regular file
// only), which is not this run's whole list, and the temporary files go.
void Remove_List_And_Temp_Files();

// Outcomes of the end dialog: 0 end without saving, 1 save and end (with the list), 2 save
// without computing (application 166), -1 Break. Carries the outcome out and returns main's
// exit code, or -1 when the session goes on (Break, or a save that failed: the message has
// been shown, and the input file, the list and the plot file are as they were before the save).
// view_area is the pages' area, deleted at the end (-1: none).
int End_Editing(int outcome, int view_area = -1);

// The close function installed with the window library: 0 to stay, 32768 when the program has
// cleaned up (nothing is saved).
int Confirm_Window_Close();

// 1 go on, 0 stop: asks once whether more than 10 load combinations shall be printed.
int Confirm_Many_Load_Combinations();
// Body of that question (a query-dialog body).
void Draw_Many_Load_Combinations_Warning(int area, int* x, int* y, void* data);
// A short list of the governing results, shown at once.
void Quick_View_Minimal_List();
// The toolbar's preview (print 0) or print (print 1): the question, the list build and the
// list shown or printed; a list that cannot be written is reported and nothing is shown.
void Show_Or_Print_List(int print);

// The list, its PDF and the plot file of the position describe its saved input: they are
// written only with it ("speichern und beenden"). A preview, a print and the short list of the
// results page show the joint as it stands under names of their own beside them: the list's
// suffix "_01_VS.OLI" (P1_01_VS.OLI, rendered to P1_01_VS.pdf) and the plot file
// "P10001_VS.SPF"; "" when the plot file's name leaves no room for the mark.
std::string Preview_List_Suffix();
std::string Preview_Sketch_File_Name();
// The message of a plan road that could not keep the position's list and plot file first.
void Say_Position_Outputs_Not_Kept();
// The toolbar's PL: keeps the position's list and plot file, writes them anew and runs the
// plan tool on them; a list that cannot be kept or written is said, and the tool not started.
void Run_Plan_Road();
