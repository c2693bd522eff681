// Convex hull of the strain limits of a section in its calculation frame (only y' across the
// bending axis counts): the upper hull of the lower limits (chain 1, "Druck"), the lower hull
// of the upper limits (chain 2, "Zug") and the diagonal between them; and the ultimate strain
// line of a position 0 … 33 resting on them.
#pragma once

#include <cstdio>

#include "general_section/xmasque_section.h"

// 1 on success, 0 when the hull record cannot be allocated, a member element is missing or a
// chain would overflow. Writes its two diagnostics to the standard output.
int Convex_Hull(Xmasque_Section_Rec* section);
int Update_Xmasque_Hull(Xmasque_Section_Rec* section);
// out = {angle increment, e0, κ, 0}: the strain e0 + κ·y' in the frame turned by the increment.
int Get_Xmasque_Limit_Strain_Line(Xmasque_Section_Rec* section, const Xmasque_Limit_Request* request,
                                  Xmasque_Polar_Strain_Plane* out);

// The inner steps.
struct Xmasque_Hull_Work;
int Add_Hull_Point(Xmasque_Hull_Work* work, double y, double z, Xmasque_Node_Rec* node);
int Add_Hull_Node_Point(Xmasque_Hull_Work* work, Xmasque_Node_Rec* node);
int Add_Hull_Area_Group_Points(Xmasque_Hull_Work* work, const Xmasque_Group_Rec* group);
int Compare_Hull_Points(const Xmasque_Hull_Point* a, const Xmasque_Hull_Point* b);
