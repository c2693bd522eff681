// The connection part of a side's input printout (after "Nachweisparameter"): the splice-plate
// sets with their bolt patterns, the end plate with an optional separation layer and the bolt
// rows, the flange cleats, or the plates of a welded connection; then the welds, a triangular
// rib, a tension plate with its bolts and welds, and a bolted end-plate splice in the beam.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// What the joint's input printout fixes once for every side.
struct Joint_Input_Context_Rec {
  int frame_variant;    // the sub-kind of a frame corner, else 0
  int lying;            // frame corner or T-joint of sub-kind 2: the beam plays the column's part
  int uniform_grade;    // the uniform steel grade is applied: no materials with the plates
  int uniform_bolts;    // the uniform bolts are applied
  int detail;           // "zusätzliche Informationen"
};

// Plate masks of the input printout (thickness, width, length; with the material when the
// uniform grade is not applied).
int Input_Plate_Mask_Dimensions(const Joint_Input_Context_Rec* context);
int Input_Plate_Mask_Without_Length(const Joint_Input_Context_Rec* context);
int Input_Plate_Mask_End_Plate(const Joint_Input_Context_Rec* context);

// Left indent raised by 0.3 cm for the life of the object.
class Input_Indent {
 public:
  Input_Indent();
  ~Input_Indent();
  Input_Indent(const Input_Indent&) = delete;
  Input_Indent& operator=(const Input_Indent&) = delete;

 private:
  double saved_;
};

void Print_Connection_Input(Joint_Geometry_Rec* geometry, int side, const Joint_Input_Context_Rec* context,
                            FILE* list);
