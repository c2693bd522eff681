#include "verification/partial_forces_check.h"

#include "list/verdict_lines.h"

// The component resistances for partial internal forces are not part of the program yet: the
// check is reported as not calculated and the side is not verified.
int Verify_Partial_Forces(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int /*level*/) {
  if (joint == nullptr || result == nullptr) return 0;
  Joint_Side_Result_Rec* b = &result->side[side == 1 ? 1 : 0];
  Print_Not_Calculated_Line(list, "");
  b->u_gk = -1.0;
  Merge_Utilisation(&b->utilisation, b->u_gk);
  Merge_Utilisation(&result->utilisation, b->utilisation);
  return 1;
}
