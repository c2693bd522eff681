// The joint's coordinate system built from the member objects of an internal-forces import,
// one cut system per member, and the rotations that turn each member's force and moment
// triples into its cut system. Angles in radians.
#pragma once

struct Export_Object_Rec;

// Origin, then the unit axes x, y and z (three global components each).
struct Joint_System_Rec {
  double v[12];
};

// One member relative to a target system: force rotation (0 … 8), moment rotation (9 … 17),
// the angles between a0 and x, a1 and y, a2 and z (18 … 20).
struct Member_Transform_Rec {
  double v[21];
};

struct Member_Transform_Set_Rec {
  int count = 0;
  int allocated = 0;
  Member_Transform_Rec* records = nullptr;
};

// 0 when system is null, else 1; deviation (may be null) receives how far the members leave
// the plane through the origin normal to y.
int Calc_Joint_System_From_Members(Export_Object_Rec* const* members, int n, int mode, Joint_System_Rec* system,
                                   double* deviation);
// Negates the y and z axes.
void Turn_Joint_System_About_X(Joint_System_Rec* system);
// Sizes the set to n and fills one record per member (flag 1: the cut x axis points away from
// the joint; 0 or no flags: towards it). 1, or 0 when the set cannot be made.
int Calc_Member_Transforms(const Joint_System_Rec* system, Export_Object_Rec* const* members, const int* flags,
                           int n, int mode, Member_Transform_Set_Rec** holder, double* member_axes,
                           Joint_System_Rec* cut_systems);
// Six values per member (forces, then moments) in, the same in the cut systems out; in and
// out may be the same array. 0 for a null set, else 1.
int Transform_Cut_Forces(const Member_Transform_Set_Rec* set, const double* in, double* out);
// The record of one member relative to system (the default record for no member).
int Calc_Member_Transform(const Joint_System_Rec* system, const Export_Object_Rec* member, double* out);
int Resize_Member_Transforms(Member_Transform_Set_Rec** holder, int n);
void Free_Member_Transforms(Member_Transform_Set_Rec** holder);
// The angle between two directions; a missing one is (1, 0, 0).
double Angle_Between_Directions(const double* a, const double* b);

// Calc_Member_Transforms without flags: every cut x axis points away from the joint.
int Calc_Member_Transforms_Outward(const Joint_System_Rec* system, Export_Object_Rec* const* members, int n,
                                   int mode, Member_Transform_Set_Rec** holder, double* member_axes,
                                   Joint_System_Rec* cut_systems);
// Force and moment triples through one record; a null input or record gives zeros, a null
// output is skipped. 0 for a null record, else 1.
int Transform_Member_Vectors(const Member_Transform_Rec* record, const double* force_in, const double* moment_in,
                             double* force_out, double* moment_out);

// Two connected members A and B: the system at B (0 … 11), the system at A (12 … 23), the
// crossing point (24 … 26), five values (27 … 31: e, 0, k, g, the offset of A along the y
// axis at B) and the angle (32).
struct Member_Connection_Rec {
  double v[33];
};
// 1 when both are member objects, else 0 (out then holds two global systems and zeros).
int Calc_Member_Connection_Oriented(const Export_Object_Rec* a, const Export_Object_Rec* b,
                                    Member_Connection_Rec* out, int reverse);
int Calc_Member_Connection(const Export_Object_Rec* a, const Export_Object_Rec* b, Member_Connection_Rec* out);
// Transforms relative to one given system: system holds 12 doubles (a Joint_System_Rec) or,
// when which is given, 33 (a Member_Connection_Rec), whose second system serves the members
// with which[k] = 1. 1, or 0 when the set cannot be made.
int Calc_Member_Transforms_In_System(const double* system, Export_Object_Rec* const* members, const int* which,
                                     int n, Member_Transform_Set_Rec** holder);
// One member relative to the connection's first system (which 1: its second); a null
// connection gives the default record and 0.
int Calc_Member_Transform_In_Connection(const Member_Connection_Rec* connection, const Export_Object_Rec* member,
                                        double* out, int which);
// The angle of a direction about the system's y axis, atan2(-(z·v), x·v); a missing system
// is the global one, a missing direction (1, 0, 0).
double Angle_About_System_Y(const Joint_System_Rec* system, const double* direction);

// A system projected into the plan: x, y and its angle.
struct Plan_Point_Rec {
  double x, y, angle;
};
// Projects the systems' origins into the plane of the system (turned about its y axis by the
// shift's angle and moved by its u, v) with the angle of each x axis. 1 when systems are
// given, else 0; system_out receives the turned system.
int Project_Systems_To_Plan(const Joint_System_Rec* system, const double* shift, const Joint_System_Rec* systems,
                            int n, Plan_Point_Rec* out, Joint_System_Rec* system_out);
