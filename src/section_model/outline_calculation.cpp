#include "section_model/dwqb_model.h"

// Outline mode is not built yet: until it is, the calculation answers with the line model.
int Line_Model_Calculation_For_Outline();
int Run_DWQB_Outline_Calculation() { return Line_Model_Calculation_For_Outline(); }
