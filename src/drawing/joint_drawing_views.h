// The detail views below the joint drawing, once its picture is closed: per connection side the
// flange-cleat details, the connection's section, the end-plate details, the end-plate splice
// and, for splice plates, the plans of the plate sets side by side.
#pragma once

#include <cstdio>

#include "drawing/joint_drawing_steps.h"

// scale: the scale number n the drawing was asked for (0 or below 0.1: every view fits its own
// scale; else all take the elevation's). A drawing of both sides at once has no detail views.
void Print_Joint_Detail_Views(const Joint_Drawing_Rec& d, double scale, FILE* list);
