// Register page 2: the column with its web plates and stiffeners and, below it, each beam of
// the joint with its reinforcements, each member part in three columns (profile choice,
// reinforcements, a live cross-section drawing at one common scale).
#pragma once

#include "joint/joint_record.h"

// Both return the new y and store it through y.
int Add_Column_Page(Joint_Geometry_Rec* geometry, int area, int x, int* y, int line_step, int small_step, int width,
                    int editable, int frame_variant, int reserved, int further_settings);
// reserved 2 suppresses the part; member is the profile selection's place (1 side 0, 3 side 1).
int Add_Beam_Page_Part(Joint_Geometry_Rec* geometry, int side, int area, int x, int* y, int line_step,
                       int small_step, int width, int editable, int frame_variant, int reserved, int further_settings,
                       int member);
// The beam's drawing area alone, at a scale of its own over the column and both beams.
void Add_Beam_Section_Area(Joint_Geometry_Rec* geometry, int side, int area, int x0, int y0, int x1, int y1);

// The common scale (px per mm) of the cross-section drawings for an area of W × H pixels; left
// as it was when the members give no extent.
void Update_Section_Scale(const Joint_Geometry_Rec* geometry, int width, int height);
// Draw callbacks: data is the joint geometry, or the side record.
void Draw_Column_Section_Callback(int x0, int y0, int x1, int y1, void* data);
void Draw_Beam_Section_Callback(int x0, int y0, int x1, int y1, void* data);
