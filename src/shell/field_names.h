// The names the boxes give the number fields of the register pages: the page or member, the
// label on the field's line and its symbol ("Anschluss rechts, Schraubenabstand e2"), or the
// load table's cell ("Lastkombination 1, Träger N").
#pragma once

#include <string>

// Null when no field of a page shows number.
const char* Page_Number_Field_Name(const double* number);

// Why the joint bounds the field after it was typed, with the rule and its values; "" where no
// such bound belongs to the field.
std::string Page_Number_Field_Bound_Reason(const double* number);
