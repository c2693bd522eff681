// The working values of the joint data check, shared by its parts.
#pragma once

#include <cstdio>

#include "joint/joint_geometry.h"

namespace joint_data_check_internal {

constexpr double Degree = 3.14159265358979323846 / 180.0;

// The working values of one check.
struct Data_Check_State {
  Joint_Geometry_Rec* g;
  int frame_corner_form;
  FILE* list;
  int detail;
  int popups;
  int error;
  int side_error;
  int rib_weld_flagged;
  bool headings;
  int bolt_side = 0;  // the side whose bolt distances are being checked
};

// The bolts of the splice-plate sets.
int Check_Splice_Plate_Bolt_Block(Data_Check_State* st);
// The bolt block of one side.
void Check_Side_Bolt_Distances(Data_Check_State* st, int side);

}  // namespace joint_data_check_internal
