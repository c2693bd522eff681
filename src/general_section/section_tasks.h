// The task interface of the current general section: the state for given extreme strains or
// internal forces, the ultimate limit state in a force direction, a reinforcement design and
// the compression and tension zone resultants; and a concrete section with bars to run them on.
#pragma once

#include "general_section/xmasque_section.h"

inline constexpr int Xmasque_Task_Samples = 256;
inline constexpr int Xmasque_Task_Stresses = 22;
inline constexpr int Xmasque_Task_Strains = Xmasque_Task_Stresses + Xmasque_Task_Samples;

struct Xmasque_Task_Input {
  double v[6];
};

struct Xmasque_Task_Result {
  double v[535];
};

// 1 always; a failed or unknown task leaves the result zeroed.
int Run_Xmasque_Task(int task, const Xmasque_Task_Input* input, Xmasque_Task_Result* result);
Xmasque_Section_Rec* New_Xmasque_Concrete_Section(int number, int outline_count, const double* outline_y,
                                                  const double* outline_z, int bar_count, const double* bar_y,
                                                  const double* bar_z, const double* bar_area,
                                                  const Xmasque_Law_Rec* concrete, const Xmasque_Law_Rec* steel);
int Solve_Xmasque_Plane_For_Forces(Xmasque_Section_Rec* section, const double forces[4],
                                   Xmasque_Polar_Strain_Plane* out);
int Fill_Xmasque_Task_Samples(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                              Xmasque_Task_Result* result);
int Find_Xmasque_Extreme_Points(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                Xmasque_Task_Result* result);
int Run_Xmasque_Task_Extremes(Xmasque_Section_Rec* section, const Xmasque_Task_Input* input,
                              Xmasque_Task_Result* result);
int Run_Xmasque_Task_Forces(Xmasque_Section_Rec* section, const Xmasque_Task_Input* input,
                            Xmasque_Task_Result* result);
int Run_Xmasque_Task_Limit_State(Xmasque_Section_Rec* section, const Xmasque_Task_Input* input,
                                 Xmasque_Task_Result* result);
int Run_Xmasque_Task_Design(Xmasque_Section_Rec* section, const Xmasque_Task_Input* input,
                            Xmasque_Task_Result* result);
int Run_Xmasque_Task_Design_DIN1045(Xmasque_Section_Rec* section, const Xmasque_Task_Input* input,
                                    Xmasque_Task_Result* result);
int Run_Xmasque_Task_Zones(Xmasque_Section_Rec* section, const Xmasque_Task_Input* input,
                           Xmasque_Task_Result* result);
