// Nodes-and-lines sections: a small description of a thin-walled cross-section (nodes in the
// section plane and straight or arc plate strips between them, thickness at both ends, end cuts
// and four fillet radii), turned into the outline points of every line through the thin-walled
// model, and its picture records in the list.
#pragma once

#include <cstdio>

struct Line_Section_Node_Rec {
  int use_count;  // lines ending here; 0: not given to the model
  double y, z;
};

struct Line_Section_Line_Rec {
  int node_a, node_b;
  int point_count;
  double t_a, t_b;
  double angle_a, angle_b;  // end cuts, degrees
  double fillet_a1, fillet_b1, fillet_a2, fillet_b2;  // side 1 is left of the direction of travel
  double sagitta;           // > 0 bulges towards side 1
  double* outline_y;
  double* outline_z;
};

struct Line_Section_Rec {
  int node_count, line_count;
  double y_min, y_max, z_min, z_max;
  Line_Section_Node_Rec** nodes;
  Line_Section_Line_Rec** lines;
};

Line_Section_Rec* New_Line_Section(int node_count, int line_count);
int Set_Line_Section_Node(Line_Section_Rec* section, int index, double y, double z);
int Set_Line_Section_Line(Line_Section_Rec* section, int index, int node_a, int node_b, double sagitta, double t_a,
                          double t_b, double angle_a, double angle_b, double fillet_a1, double fillet_b1, double fillet_a2,
                          double fillet_b2);
void Calc_Line_Section_Properties(Line_Section_Rec* section);
int Free_Line_Section(Line_Section_Rec* section);
// An outline edge of line l with an end point on one of its nodes where other lines join: left
// out of drawn outlines, so that joined plates read as one shape.
bool Is_Line_Section_Joint_Edge(const Line_Section_Rec* section, const Line_Section_Line_Rec* l, double y_a, double z_a,
                                double y_b, double z_b);

void Set_Section_Picture_Colours(int fill_r, int fill_g, int fill_b, int outline_r, int outline_g, int outline_b,
                                 int line_weight, int colour_index);
// Picture records of the section's lines scaled into the box (x_1, y_1) … (x_2, y_2).
void Write_Line_Section_Picture(std::FILE* stream, Line_Section_Rec* section, double x_1, double y_1, double x_2, double y_2);
