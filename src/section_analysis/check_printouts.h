// Printouts that describe a section check before its results: the section, the material with
// the fire case and the method values, the verification method, and for the shell checks the
// material and the elastic method. They write into the printout stream of the check module
// (none unless set). The section input, options record and name are passed directly.
#pragma once

#include "section_analysis/section_check_records.h"
#include "section_analysis/shell_verification_data.h"

int Print_Section_Description(const Check_Code_Rec* code, int word, const Section_Input_Rec* input,
                              const Section_Check_Options_Rec* options, const Section_Name_Rec* name, int spatial);
int Print_Section_Check_Values(const Check_Code_Rec* code, const Section_Input_Rec* input,
                               const Section_Check_Options_Rec* options, const Section_Name_Rec* name, double gamma_M,
                               int spatial);
int Print_Section_Check_Method(const Check_Code_Rec* code, const Section_Input_Rec* input,
                               const Section_Check_Options_Rec* options, const Section_Name_Rec* name, double gamma_M,
                               int spatial);
int Print_Check_Material(const Check_Code_Rec* code, int grade, double thickness_mm);
int Print_Elastic_Check_Method(int selection, const Nchw_Data_Rec* data);

// The check lookup hook of the original module is replaced by the direct arguments: no hook is
// ever registered, so the call answers 0; the further hook words are cleared to null.
int Call_Check_Material_Hook(int check);
void Clear_Check_Hooks();
