// The solver interface of the thin-walled section model as the section checks use it: a solver
// handle for a design value and the call of the solver behind it. This system registers no
// solver with the model, so no handle is ever made and every call answers 0.
#pragma once

void* Notify_DWQB_Progress(const double* design_value);
int Call_DWQB_Solver_Hook(void* handle, const void* option_block, const double* forces, const double* material,
                          void* result, void* lines);
