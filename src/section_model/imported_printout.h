// Printout of imported sections into the verification list: a thin-walled section as a picture
// of its plate strips with the tables of its points and line elements, or with its dimensions,
// a picture and its section values; a thick-walled section with its values only.
#pragma once

#include <cstdio>

#include "section_model/imported_sections.h"

// Print flags.
inline constexpr int IMPORTED_PRINT_VALUES = 1;
inline constexpr int IMPORTED_PRINT_SHEAR_CENTRE = 2;
inline constexpr int IMPORTED_PRINT_NO_CAPTION = 4;
inline constexpr int IMPORTED_PRINT_MM = 8;

// Writer of the picture records of a nodes-and-lines section scaled into the box (x0, y0,
// width, height), registered by the profile layer: nodes (y, z relative to the centroid, cm),
// lines as start and end node positions with the nine line values (rise, t_a, t_e, two end-cut
// angles in degrees, four fillet radii). Without one the values form draws no lines.
struct Imported_Picture_Line { int start, end; double v[9]; };
using Imported_Picture_Writer = void (*)(std::FILE* list, int n_nodes, const double* y, const double* z, int n_lines,
                                         const Imported_Picture_Line* lines, double x0, double y0, double width,
                                         double height);
void Set_Imported_Picture_Writer(Imported_Picture_Writer writer);

void Set_Imported_Section_Picture_Factor(int factor);
void Print_Imported_Section(std::FILE* list, const Imported_Section_Rec* record, int flags);
void Print_Imported_Thin_Section_Plain(std::FILE* list, const Imported_Section_Rec* record);
void Print_Imported_Thin_Section(std::FILE* list, const Imported_Section_Rec* record, int flags);
void Print_Imported_Thin_Section_Values(std::FILE* list, const Imported_Section_Rec* record, int flags);
void Print_Imported_Thick_Section(std::FILE* list, const Imported_Section_Rec* record);
void Print_Marked_Imported_Sections(std::FILE* list, int flags);
void Print_Marked_Imported_Sections_Plain(std::FILE* list);
void Write_Axis_Arrow_Picture(std::FILE* list, double y, double z, double qy, double qz, const char* label, double y_min,
                              double y_max, double z_min, double z_max, double k, double s);
