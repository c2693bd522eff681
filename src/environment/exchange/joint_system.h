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
