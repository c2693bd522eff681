// The fixed line models of the standard section shapes: nodes on the plate centre lines, one
// line of constant thickness per plate piece, and the part kind and c/t ratio of every line
// for the cross-section classification. Dimensions in cm (the first values of a build key).
#pragma once

// Shape numbers (the builder's section types).
enum Standard_Shape {
  SHAPE_NONE = 0,
  SHAPE_I = 1,
  SHAPE_T = 2,
  SHAPE_CHANNEL = 3,
  SHAPE_HOLLOW_RECTANGLE = 4,
  SHAPE_ANGLE = 5,
  SHAPE_Z = 6,
  SHAPE_CIRCULAR_TUBE = 7,
  SHAPE_Q31 = 8,
  SHAPE_Q23 = 9,
  SHAPE_Q24 = 10,
  SHAPE_FLAT_BAR = 11,
  SHAPE_CIRCULAR_BAR = 12,
  SHAPE_Q22 = 13,
};

// Adds the shape's nodes 1 … n and lines 1 … m to the (reset) model, writes their coordinates,
// end indices and thicknesses into the compact copy and the part kind and c/t of every line
// into the part table. root_radius serves the I-section only. Returns m, 0 for no line model.
int Build_Standard_Shape(int shape, const float* r, double root_radius);
