// The column menu of an input table: sorting the rows by a column's number and filling the
// column with a linear series (dialog "Tabellenspalte belegen").
#pragma once

#include "platform/window_events.h"

extern KWQ_Menu_Rec Input_Table_Column_Menu;

void Sort_Input_Table_Column_Ascending();
void Sort_Input_Table_Column_Descending();
void Fill_Input_Table_Column();
