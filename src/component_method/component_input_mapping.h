// The fill of a basic component's record from the working joint, the side and the side's
// model of the load combination, after the component's init and before its check. Fields
// not named in a fill keep their init values. The record's annex flag is cleared and the
// joint's own partial factors are copied in.
#pragma once

#include "components/component_records.h"
#include "joint/joint_record.h"
#include "results/result_records.h"

// What every fill reads.
struct Component_Fill_Source {
  const Joint_Rec* joint;
  int side;  // 0 or 1
  const Joint_Side_Result_Rec* block;
};

// s_c of a profile: the root radius of a rolled section, else the leg √2·a of its
// web-to-flange weld (0 for a butt weld).
double Calc_Profile_Root_Size(const Steel_Profile_Rec* profile);
// The model's tension bolt rows (the joint's rows-individually switch chooses), 0 … 20.
int Get_Side_Tension_Rows(const Component_Fill_Source* src);
// Distance between the loaded flange and the column stiffener.
double Calc_Side_Stiffener_Distance(const Component_Fill_Source* src);

void Fill_Gk1_Rec(const Component_Fill_Source* src, Gk1_Rec* rec);
// upper: the run for the upper beam flange.
void Fill_Gk2_Rec(const Component_Fill_Source* src, int upper, Gk2_Rec* rec);
// b_eff_t: the effective width of the row or group (bolted), 0 welded.
void Fill_Gk3_Rec(const Component_Fill_Source* src, double b_eff_t, Gk3_Rec* rec);
// n_rows: the rows this run computes (the lower-projection run passes 1).
void Fill_Gk4_Rec(const Component_Fill_Source* src, int n_rows, Gk4_Rec* rec);
// A welded side's record of component 4 filled for the beam's lower (compression) flange and
// its weld in place of the tension flange's.
void Take_Gk4_Lower_Beam_Flange(const Component_Fill_Source* src, Gk4_Rec* rec);
void Fill_Gk5_Rec(const Component_Fill_Source* src, int n_rows, Gk5_Rec* rec);
void Fill_Gk6_Rec(const Component_Fill_Source* src, Gk6_Rec* rec);
void Fill_Gk7_Rec(const Component_Fill_Source* src, int upper, Gk7_Rec* rec);
void Fill_Gk8_Rec(const Component_Fill_Source* src, double b_eff_t_wb, Gk8_Rec* rec);
void Fill_Gk10_Rec(const Component_Fill_Source* src, Gk10_Rec* rec);
void Fill_Gk11_Rec(const Component_Fill_Source* src, Gk11_Rec* rec);
// ply: flange cleats, the ply in bearing (Cleat_Bearing_Ply); row: end plate, the shear row
// (from 0); flange cleats, −1 the ply's whole pattern, 0 its end row, 1 an inner row (rows
// counted in the load direction).
void Fill_Gk12_Rec(const Component_Fill_Source* src, int ply, int row, Gk12_Rec* rec);
// with_list: the call prints (the layer analysis alone when the
// intermediate results are off).
void Fill_Gk15_Rec(const Component_Fill_Source* src, int with_list, Gk15_Rec* rec);
// tension_flange: the pass of the tension-flange weld. 0 when the flange has no weld to check.
int Fill_Gk19_Rec(const Component_Fill_Source* src, int tension_flange, Gk19_Rec* rec);
void Fill_Gk20_Rec(const Component_Fill_Source* src, int upper, Gk20_Rec* rec);
