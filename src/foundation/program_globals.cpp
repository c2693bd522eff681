#include "foundation/program_globals.h"

char Component_Id[8] = "";
int File_Id = 0;
char Project_File_Name[24] = "";
char List_File_Name[24] = "";
char Position_Text_File_Name[24] = "";
char Sketch_File_Name[32] = "";
char Exec_Dir[288] = "";
char Data_Dir[288] = "";
int Variant_UA_UB_Flag = 0;
int Variant_UC_Flag = 0;
int Current_Register_Page = 1;
int DWQB_Outline_Mode_Switch = 0;
