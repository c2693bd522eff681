// The reinforcing-bar area picker and the small functions for reinforcing bars on the table of
// standard diameters. Diameters and lengths in metres, areas in m².
#pragma once

#include <array>

// 6 to 32 mm.
inline constexpr std::array<double, 10> Standard_Bar_Diameters = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                                  0.016, 0.020, 0.025, 0.028, 0.032};
inline constexpr double Quarter_Pi = 0.7853981633974483;
inline constexpr double Four_Over_Pi = 1.2732395447351628;

// The sheet with a bar count for each diameter of 6 to 28 mm: shows the area of each group and
// the sum in cm² and returns the total in m², or -1.0 when the user cancels. The counts and
// the sheet's place are kept for the next call.
double Pick_Bar_Area();
// The picker's counts (nine, 6 to 28 mm), for a caller that presets them.
double* Get_Bar_Picker_Counts();
// Back to the start state: counts 0, the sheet centred on its next opening.
void Reset_Bar_Picker();

double Next_Smaller_Bar_Diameter(double d);
double Bar_Axis_Offset(double a, double b, int layers, double d);
// Counts are whole numbers; a result that is no finite number (a diameter of 0) gives 0.
int Bar_Count_For_Area(double area, double d);
int Bar_Count_For_Area_Per_Group(double area, double d, double k, double area0);
double Bar_Area(double n, double d);
double Bundle_Bar_Area(double n, double nb, double d);
double Bar_Spacing_For_Area(double area, double d);
double Bar_Spacing_For_Area_Rounded(double area, double d);
int Smallest_Bar_Diameter_For_Area(double area, double n, double k);
// The least count from n up (with its diameter index from first to last) that gives the area;
// 0 when found, 1 for bad arguments or no count up to Bar_Count_Search_Max (count and index
// then untouched).
inline constexpr int Bar_Count_Search_Max = 100000;
int Smallest_Bar_Count_And_Diameter(double area, int n, int first, int last, double k, int* count, int* index);
int Bar_Count_For_Length(double l, double s);
int Bar_Gaps_In_Width(double w, double c, double s, double d);
double Bar_Chord_On_Circle(int n, double r);
double Bar_Spacing_On_Length(int n, double l);
int Bar_Count_On_Circle(double s, double r);
