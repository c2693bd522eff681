// Writers of the region set: its picture records (outer contours filled green, holes white,
// edges outlined) into a list or plot stream, and the member of the section extruded between
// two points as a text list of faces (a quadrilateral per contour segment, a cap with its holes
// at each end). Section lengths are scaled by 0.01 into the output's units.
#pragma once

#include <cstdio>

#include "profiles/line_section.h"

// Nothing for a null stream, no regions or a bounding box without extent.
void Write_Regions_Picture(std::FILE* stream, double x_1, double y_1, double x_2, double y_2);
// section null: the current region set; else it is rebuilt from the section. start and end
// are points (x, y, z); axes holds e_x, e_y, e_z. The region set is released in every case.
void Write_Section_Extrusion_Faces(Line_Section_Rec* section, std::FILE* stream, int face_id, int arc_mode,
                                   const double start[3], const double end[3], const double axes[9]);
