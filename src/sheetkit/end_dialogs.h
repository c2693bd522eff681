// The end dialog "BEARBEITUNG BEENDEN" and the general query or information dialog, each a
// small modal sheet that opens where the user last left it.
#pragma once

// Body of a query dialog: adds its items into the view area, starting at x 20, y 20; y is
// handed back below the last item.
using Query_Body_Fct = void (*)(int area, int* x, int* y, void* data);

// The chosen outcome (1 "speichern und beenden", 0 "beenden ohne zu speichern"; for
// application 166 also 2 "speichern ohne zu rechnen"), or -1 for Break.
int Show_End_Editing_Dialog();
// kind < 0 information with Break only; 0 question with Break and OK, the mouse on Break;
// 1 the same with the mouse on OK; 2 and above a question with Break only. 1 for OK, 0 for
// Break.
int Show_Query_Dialog(int kind, int width, int height, const char* help_topic, void* data, Query_Body_Fct body);
