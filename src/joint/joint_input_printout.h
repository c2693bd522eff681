// The input of the joint in the verification list: the column with its web plates and
// stiffeners, then per printed side the bolts, the beam with its haunch and reinforcements and
// the connection parameters. The printout works on the caller's copy: a missing column
// web-plate length of a beam-to-column joint is derived, each printed beam is normalised.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// detail: "zusätzliche Informationen". 1 when a member's profile class is not allowed (the
// message stands in the list), else 0; 0 without output for a null geometry or list.
int Print_Joint_Input(Joint_Geometry_Rec* geometry, FILE* list, int detail);
