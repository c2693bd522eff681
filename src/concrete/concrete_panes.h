// The screen items with which a user chooses a concrete or reinforcing-steel grade and defines
// a free one: the grade rows of an input page ("Betongüte", "Stahlgüte" with a choice field,
// density and α_c where the grade needs them) and the two parameter panes with their pictures,
// inline under the row or in the modal sheets of a free definition. The panes edit parameter
// records in kN/m² and absolute strains and show them in MN/m² and ‰.
//
// State words of rows and panes: 1 editable, -1 read-only, any other value greyed.
#pragma once

#include "concrete/concrete_param_defaults.h"
#include "sheetkit/sheet_fields.h"

// The state words of the two rows and the two panes.
extern int Concrete_Row_State;
extern int Rebar_Row_State;
extern int Concrete_Pane_State;
extern int Rebar_Pane_State;
// 0: a free definition is edited inline under its row; otherwise a link opens its sheet.
extern int Free_Definition_Sheet_Flag;
// The records under edit by the two parameter sheets (null while none is open).
extern Concrete_Param_Rec* Edited_Concrete_Param;
extern Rebar_Param_Rec* Edited_Rebar_Param;
// The click on either link, handled on the next draw of its row.
extern void* Pane_Click_Target;
inline constexpr int Concrete_Link_Mark = 1;
inline constexpr int Rebar_Link_Mark = 2;

// The parameter sheets of a free grade: 1 confirmed, 0 cancelled (the record as it came). An
// empty record (f_ck or f_yk not above 0) starts from C25/30 or BSt 500 (A); a free definition
// already made is edited as it stands.
int Edit_Concrete_Parameters(Concrete_Param_Rec* record);
int Edit_Steel_Parameters(Rebar_Param_Rec* record);

// A number box that shows *value times factor (the factor taken once per sheet level and undone
// when the sheet is confirmed); its width 8·width + 15, or 0 without a current area.
int Add_Scaled_Value_Box(int x, int y, double* value, double factor, int width, int decimals, int* state);

int Draw_Concrete_Grade_List(int area, int x, int y, int unused, Grade_Choice_List_Rec* list, int* index);
int Draw_Rebar_Grade_List(int area, int x, int y, int unused, Grade_Choice_List_Rec* list, int* index);
// Heights 183 and 107.
int Draw_Concrete_Param_Pane(int area, int x, int y, Concrete_Param_Rec* record);
int Draw_Rebar_Param_Pane(int area, int x, int y, Rebar_Param_Rec* record);
int Concrete_Pane_Callback(int area);
int Rebar_Pane_Callback(int area);
// The rows; each returns the height it added below itself.
int Draw_Rebar_Grade_Row(int area, int x, int y, Rebar_Param_Rec* record, Grade_Choice_List_Rec* list, int* index);
// x is the choice field's place; the labels stand at x - 75.
int Draw_Concrete_Grade_Row(int area, int x, int y, Concrete_Param_Rec* record, Grade_Choice_List_Rec* list,
                            int* index);
int Draw_Concrete_Grade_Row_Labelled(int area, int x, int y, Concrete_Param_Rec* record,
                                     Grade_Choice_List_Rec* list, int* index);
