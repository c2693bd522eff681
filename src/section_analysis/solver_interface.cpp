#include "section_analysis/solver_interface.h"

#include "section_model/dwqb_model.h"

void* Notify_DWQB_Progress(const double* design_value) {
  // The callback table of the model has no solver entry in this system: without a solver
  // switch and a table there is nothing to ask, and with them no solver can be made.
  (void)design_value;
  (void)DWQB_Model.callback_table;
  return nullptr;
}

int Call_DWQB_Solver_Hook(void* handle, const void* option_block, const double* forces, const double* material,
                          void* result, void* lines) {
  (void)handle;
  (void)option_block;
  (void)forces;
  (void)material;
  (void)result;
  (void)lines;
  return 0;
}
