// The design resistances of one fastener of a lap joint after EN 1993-1-8 section 3: shear,
// bearing, tension, punching, slip, block tearing, and the serviceability, pin, angle and
// blind-hole resistances. Each stores its result in the record and, with a list stream,
// prints its derivation: detail 0 nothing (unless told), 1 the result line, 2 and more the
// full derivation. The result is 1 for a negative or undeterminable value, else 0; a record
// without usable partial factors (null, or a divisor of 0 or less) gives 0 and the result 1.
#pragma once

#include "elements/bolted_connection_record.h"

#include <cstdio>

int Calc_Bolt_Shear_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail);
// plate: 1 or 2.
int Calc_Bolt_Bearing_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate);
// With a list the short value text is written at every detail.
int Calc_Bolt_Tension_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail);
int Calc_Punching_Shear_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail);
// F_p,C and F_s,Rd; with a list the preload text is written at every detail.
int Calc_Slip_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail);
// V_eff,Rd (EN 1993-1-8 (3.9), eccentric (3.10)); 0 when a factor is below 0.001.
double Calc_Block_Tearing_Resistance(int centric, double t, double l_nt, double l_nv, double f_y, double f_u,
                                     double gamma_M0, double gamma_M2, FILE* list, int detail);
// EN 1993-1-8 3.6.1(5): M12 bolts of 4.8 … 10.9 in holes with 1 … 2 mm clearance. Answers
// 1 with the factor 0.85, else 0 with 1.0; factor may be null.
int Get_M12_Clearance_Shear_Factor(const Bolted_Connection_Rec* rec, double* factor);

// A group of bolts in shear (EN 1993-1-8 3.7), row by row: row r has count[r] bolts whose bearing
// resistances lie between F_b_min[r] and F_b_max[r]; F_v is one bolt's shear resistance and F[r]
// the row's resistance as it stands (from rows with count 0 or F 0 nothing is taken). The
// bearing resistances add only where F_v reaches every bolt's own; otherwise every row takes
// count·(the smallest resistance of any bolt). Returns that smallest resistance, or 0 where the
// rows keep their values.
double Apply_Bolt_Group_Rule(int rows, const int* count, double F_v, const double* F_b_min, const double* F_b_max,
                             double* F);

int Calc_Slip_Resistance_SLS(Bolted_Connection_Rec* rec, FILE* list, int detail);
int Calc_Pin_Bearing_Resistance_SLS(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate);
// σ_h,Ed (EN 1993-1-8 Table 3.10); −1 with the result 1 when it cannot be computed.
int Calc_Pin_Contact_Stress(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate);
int Calc_Pin_Bearing_Stress_Limit(Bolted_Connection_Rec* rec, FILE* list, int detail, int plate);
int Calc_Angle_One_Leg_Resistance(Bolted_Connection_Rec* rec, FILE* list, int detail);
double Calc_Block_Tearing_From_Areas(int centric, FILE* list, int detail, double t, double l_nt, double l_nv,
                                     double f_y, double f_u, double gamma_M0, double gamma_M2);
// 1 when the engagement depth Δe of a blind hole is too small or cannot be determined.
int Check_Blind_Hole_Engagement_Depth(double f_u, double f_ub, double delta_e, FILE* list, int detail);
