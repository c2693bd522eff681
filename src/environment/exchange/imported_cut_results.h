// The internal-forces selection run on a component's exchange file and its answer
// "TEMP\Vortalex.res" read into the table of the last import: per result its values (six per
// cut in the multi-cut form), id, value, two texts and, in the single-cut form, five
// information texts; in the multi-cut form one member object per cut.
#pragma once

struct Component_Selection_Rec;
struct Export_Object_Rec;

// R (> 0) on success, else 0. The multi-cut form takes at most 10 cuts.
int Import_BeamCutMultiResults0(Component_Selection_Rec* selection, int p1, int p2, int p3, int p4, int n,
                                const char* const* names);
int Import_BeamCutResults(Component_Selection_Rec* selection, int p1, int p2, int p3, int p4);
int Reimport_BeamCutMultiResults(int p1, int p2, int p3, int p4, int n, const char* const* names);
int Reimport_BeamCutResults(int p1, int p2, int p3, int p4);

// Accessors: answer only after a successful import and for an index in range.
int Get_Imported_Cut_Values(int index, float* out);
int Get_Imported_Cut_Id(int index);
double Get_Imported_Cut_Value(int index);
const char* Get_Imported_Cut_Text1(int index);
const char* Get_Imported_Cut_Text2(int index);
const char* Get_Imported_Cut_Info(int index);
Export_Object_Rec* Get_Imported_Cut_Object(int index);
int Get_Imported_Cut_Result_Count(int index);
int Get_Imported_Values_Per_Result();
// The exchange-file base of the selection used last, null when there is none.
const char* Get_Selected_Exchange_Base();

void Free_Imported_Cut_Results();
void Release_Imported_Cut_Records();
