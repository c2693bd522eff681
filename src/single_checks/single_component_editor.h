// The dialog of the stand-alone component checks: a paged modal sheet over one document, the
// page "Allgemein" (the four checks, design loads, the common material, the partial factors,
// the print options and the maximum utilisation of the last silent run) and one page per
// check with its panel and live sketch. The record is put into panel units when the sheet
// opens and back into record units when it closes; a cancelled sheet leaves the record as it
// was.
#pragma once

#include "single_checks/single_component_record.h"

enum Single_Component_Page {
  Single_Page_General = 0,
  Single_Page_Bolted,
  Single_Page_Welded,
  Single_Page_Tstub_Tension,
  Single_Page_Tstub_Compression,
  Single_Page_Count
};

// Edits the record: 1 when confirmed (the record holds what was edited, in record units), 0
// when cancelled (the record as it was).
int Edit_Single_Component(Single_Component_Rec* rec);

// Reads the document (a missing file gives the standard example), edits it and, when the sheet
// is confirmed, saves it atomically. 1 saved, 0 cancelled (the file untouched), 2 when the
// document cannot be read or saved (a line on standard error; the old file stays whole).
int Edit_Single_Component_File(const char* path);

// The maximum utilisation of the last silent run while the sheet is open (0 before a run,
// below −0.001 when a check failed).
double Single_Editor_U_Max();

// The pages outside the dialog (the benchmark, tests): Begin puts the record into panel units
// and makes it the edited one, Build adds one page's items to a view area, End puts the record
// back into record units.
void Begin_Single_Page(Single_Component_Rec* rec);
void Build_Single_Page(int area, int page);
void End_Single_Page(Single_Component_Rec* rec);

// A copy of the record that owns its own preface.
void Copy_Single_Component_Rec(const Single_Component_Rec* src, Single_Component_Rec* dst);

// The page's state as the dialog opens or redraws it: 1 open, 0 closed (its check is off).
int Single_Page_State(const Single_Component_Rec* rec, int page);
