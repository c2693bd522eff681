// Value diagrams along a line of a drawing: the line drawn heavy, the values as ordinates at
// right angles to it over a filled area, the values at both ends and at every turning point
// as numbers, a circled "+" or "-" at each turning point and, on request, a dashed line that
// marks one side; and a text written four times with a slight offset, which looks bold.
#pragma once

struct Picture_Value_Diagram_Rec {
  char name[12];
  int colour;        // of the area and outline; below 0 the current colour stays
  double start_x, start_y;
  double end_x, end_y;
  int side_line;     // non-zero: the dashed line beside the base line
  int reserved;
  int count;
  double* positions;  // owned: distance of each station from the start along the line
  double* values;     // owned
  double factor;      // drawing units per value unit
  double label_offset;  // beyond the ordinate ends, on paper
  int decimals;
  int side_switch;    // 0: positive values left of the direction start → end; else right
};

void Init_Picture_Value_Diagram(Picture_Value_Diagram_Rec* record, int n);
void Copy_Picture_Value_Diagram(Picture_Value_Diagram_Rec* destination,
                                const Picture_Value_Diagram_Rec* source);
void Free_Picture_Value_Diagram(Picture_Value_Diagram_Rec* record);
void Draw_Picture_Value_Diagram(const Picture_Value_Diagram_Rec* record);
void Print_Picture_Text_Bold(double x, double y, const char* text);
