// Shared between the line-model steps: the cells through each line with their signs.
#pragma once

#include <vector>

#include "section_model/dwqb_model.h"

struct DWQB_Line_Cell_Ref {
  int cell;
  int sign;   // +1 when the cell runs through the line from its start node
};

// Per line (indexed by its position in the line list, kept in the line's work int) the cells
// that run through it. Rebuilt by the line-model calculation after the cell search.
extern std::vector<std::vector<DWQB_Line_Cell_Ref>> DWQB_Line_Cells;
void Build_DWQB_Line_Cells();
