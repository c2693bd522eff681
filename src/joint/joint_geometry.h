// Derived dimensions of one joint from its geometry and its connection sides: the plates
// that act as transverse stiffeners (head plate of a frame-corner column, column or beam
// stiffeners, web plates), lever arms, slopes and haunch heights of the beams, clear web
// depths and panel lengths. Side-effect free: apart from the lever-arm line and the
// haunch-height text they print nothing and they never change the joint. A side is selected
// by its index (0 right, 1 left; any other value counts as 0). Lengths mm, angles degrees.
#pragma once

#include <cstddef>
#include <cstdio>

#include "joint/joint_record.h"

double Calc_Half_Depth_With_Offset(double t, double o);
// z of a welded connection between the flange centres (offsets o_top, o_bot of plates beyond
// the flange faces); d_top and d_bot the distances of the centroid from the two centres.
double Calc_Inner_Lever_Arm(const Steel_Profile_Rec* profile, double o_top, double o_bot, double* d_top,
                            double* d_bot, FILE* list, int detail);
// The plates fill a caller's Plate_Rec and report through present; nothing without present
// and plate. c is the cut-out, a_f and a_w the welds to the flanges and to the web.
void Get_Frame_Corner_Head_Plate(const Joint_Geometry_Rec* geometry, int side, int flag, int* present, double* c,
                                 double* a_f, double* a_w, Plate_Rec* plate);
void Get_Side_Web_Stiffener_Plate(const Joint_Geometry_Rec* geometry, int side, int flag, int* present, double* c,
                                  double* a_f, double* a_w, Plate_Rec* plate);
// The column's transverse stiffeners count as stiffeners only when they are there, at least
// 2.5 mm thick and welded to the flanges, through which they take their force.
bool Column_Stiffeners_Count(const Joint_Geometry_Rec* geometry);
// A diagonal stiffener of the column web panel counts when it is there and at least 2.5 mm thick.
bool Diagonal_Stiffeners_Count(const Joint_Geometry_Rec* geometry);
// Radians.
double Calc_T_Joint_System_Line_Angle(const Joint_Geometry_Rec* geometry, int flag);
// Whether the turned model of a lying joint (frame corner or T-joint of sub-kind 2) leaves out
// the haunch of the lying beam on side s: a T-joint keeps it only when it is connected on both
// sides of the beam, a frame corner of the frame variants only with an end plate.
bool Lying_Joint_Drops_Haunch(const Joint_Geometry_Rec* geometry, int side);
double Calc_Haunched_Beam_End_Position(const Joint_Side_Rec* side, double x);
double Calc_Beam_End_Depth(const Joint_Side_Rec* side, int flag);
double Calc_Beam_Vertical_Depth(const Beam_Member_Rec* beam);
// h_v = L_v·(tan θ_v − tan θ_b); with a text buffer the printed line "Voutenhöhe im Anschluss …".
inline constexpr std::size_t Haunch_Height_Text_Size = 200;
double Calc_Haunch_Height(double L_v, double theta_b, double theta_v, char* text = nullptr,
                          std::size_t text_size = Haunch_Height_Text_Size);
double Calc_Diagonal_Stiffener_Angle(double a, double theta, double c);
double Calc_Beam_Top_Edge_Offset(const Joint_Geometry_Rec* geometry);
double Calc_Profile_Flange_Outstand(const Steel_Profile_Rec* profile);
double Calc_Web_Depth_Between_Welds(const Steel_Profile_Rec* profile, double a, double t, double theta);
// which 0: the column web panel, 1: the beam web panel of the side given.
double Calc_Clear_Stiffener_Distance(const Joint_Geometry_Rec* geometry, int flag, int which, int side = 0);
void Get_Column_Web_Panel_Plate(const Joint_Geometry_Rec* geometry, int side, int flag, int* present,
                                Plate_Rec* plate, int which);

// The beam's section at the joint face (its profile when the face section is not derived).
const Steel_Profile_Rec* Get_Side_Connection_Profile(const Joint_Side_Rec* side);

// Flange cleats: the four plies their bolts bear on, each with the distances its own geometry
// gives (EN 1993-1-8 Table 3.3 symbols; 0 = no such distance). Along the load, the cleat's
// leg on the column flange and the column flange take the row's distance e_o from the leg's
// free edge (the column runs on, so this is the safe side there); across it each ply measures
// its edge distance to its own edges: the cleat to its ends, a flange to its own edges. At the
// beam flange the tension cleat pulls the bolts towards the column: in the cleat's leg the row
// at e_t from the leg's toe is the end row, in the beam flange the row nearest the column,
// whose distance to the beam's end is its place on the leg less the gap g_a.
enum Cleat_Bearing_Ply { Cleat_Column_Leg = 0, Cleat_Beam_Leg = 1, Cleat_Column_Flange = 2, Cleat_Beam_Flange = 3 };
struct Cleat_Ply_Distances {
  int rows;         // bolt rows in the load direction
  double e1, p1;    // end distance of the end row and pitch, in the load direction
  double e2, p2;    // edge distance of the outer bolts and their spacing, across it
};
Cleat_Ply_Distances Get_Cleat_Ply_Distances(const Joint_Side_Rec* side, const Steel_Profile_Rec* beam,
                                            const Steel_Profile_Rec* column, int ply);
