// Sheet parts that show the parameters of an annex for editing (the environment's annex editor
// is a separate program; these parts belong to the module and nothing in this program opens
// them), and the sheet of the display options.
#pragma once

#include "annex/nad_ec3_params.h"
#include "annex/nad_ec6_ec9_params.h"

// A row of an EC3 sheet part: with a band height, bands behind the clause column (x 4 … 56) and
// the explanation column (x 200 … 382); clause at x 10, parameter at x 67, explanation at
// x 206. Answers the row's lower edge.
int Add_NAD_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font);
// Both EC3 parts into the view area; number fields are editable only with editable set.
int Draw_NAD_EC3_Sheet(int area, NAD_EC3_Params_Rec* rec, int editable);

int Add_NAD_EC6_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter,
                          const char* explanation, int font);
int Draw_NAD_EC6_Sheet(int area, NAD_EC6_Params_Rec* rec, int editable);
int Add_NAD_EC9_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter,
                          const char* explanation, int font);
int Draw_NAD_EC9_Sheet(int area, NAD_EC9_Params_Rec* rec, int editable);

// The sheet "Darstellungsoptionen": all rules, or the view of one registered application.
// 1 confirmed, 0 cancelled.
int Edit_Display_Options_Sheet();
