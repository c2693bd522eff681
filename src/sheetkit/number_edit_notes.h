// What the boxes about a number field's edit say besides the value: the name the field goes by
// ("Anschluss rechts, Schraubenabstand e2:"), a value that a field's check refuses outright, and
// a value that the program changes after the edit (a bound the joint sets, such as an edge
// distance that the end plate's width limits), said as the field's own bounds are.
#pragma once

#include <cstddef>
#include <string>

struct View_Item_Rec;

// The pages name their number fields by the address of the value; null or "" for a field
// without a name.
using Number_Field_Namer = const char* (*)(const double* number);
void Set_Number_Field_Namer(Number_Field_Namer namer);
// The first line of a box about the field: its name and ":", or "" without one.
std::string Number_Field_Title(const double* number);

// Why the program bounds a field after the edit (the rule and its values), for the box that
// says so; "" where the pages know no reason.
using Number_Field_Bound_Reason = std::string (*)(const double* number);
void Set_Number_Field_Bound_Reason(Number_Field_Bound_Reason reason);
std::string Number_Field_Bound_Reason_Text(const double* number);

// For a field's value check: the typed value is not taken at all, the value kept goes back;
// limit says which values the field takes ("Die Blechdicke muss größer als 0 mm sein.").
void Refuse_Number_Edit(double* number, double kept, const char* limit = nullptr);
// Whether the last check refused the edit (and forgets it); the refusal's limit into *limit.
bool Take_Number_Edit_Refusal(std::string* limit = nullptr);

// The field just edited and the value it took, for Say_Settled_Number_Field_Change.
void Note_Number_Field_Edit(const View_Item_Rec* field);
// After the program has brought the page and the joint in line: when the field last edited
// now holds another value than it took, a box says so (in the words of the limited fields),
// and the edit is forgotten.
void Say_Settled_Number_Field_Change();
// Forgets the field last edited (a page that is left, a session that ends).
void Forget_Number_Field_Edit();
// Forgets the field last edited when its value lies in the memory about to be freed (a load
// table's row, freed when the table is stored).
void Forget_Number_Field_Edit_Within(const void* begin, std::size_t size);
