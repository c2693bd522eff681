// The general cross-section: nodes, straight or arched edges, stress-strain laws and groups
// (bars, areas, circles, thin-walled lines) kept in four pointer lists of the section, with
// its calculation frame, options, validity flags, strain limits and convex hull.
// Law units: stresses in kN/m², strains in mm/m. Every operation accepts null arguments and
// then answers 0, null or −1; nothing here prints.
#pragma once

#include "foundation/pointer_array.h"

// The open upper end of a strain interval (the largest single-precision value).
inline constexpr double Xmasque_Open_Strain = 3.4028234663852886e38;

struct Xmasque_Element_Type {
  const char* long_name;
  char key;
};
extern const Xmasque_Element_Type Xmasque_Section_Type;  // Q "Querschnitt"
extern const Xmasque_Element_Type Xmasque_Node_Type;     // N "Querschnittsknoten"
extern const Xmasque_Element_Type Xmasque_Edge_Type;     // E "Querschnittskante"
extern const Xmasque_Element_Type Xmasque_Law_Type;      // M "Spannungsdehnungslinie"
extern const Xmasque_Element_Type Xmasque_Group_Type;    // G "Querschnittsgruppe"

// The first words of every element.
struct Xmasque_Element_Header {
  const Xmasque_Element_Type* type;
  int number;           // the creator's number (built-in laws carry negative ones)
  int internal_number;  // unique within one section, given on Add
  int references;       // bookkeeping only: nothing is freed when it reaches zero
};

struct Xmasque_Reference_Frame {
  double y0, z0, angle;  // origin and angle (radians)
};

struct Xmasque_Options {
  int flags;
  int spare;
  double value;
};

// Section option bits.
inline constexpr int Xmasque_Option_Tension_Branch = 0x1;       // linear branch beyond the limits
inline constexpr int Xmasque_Option_Branch_Not_Compression = 0x2;
inline constexpr int Xmasque_Option_Branch_Not_Two_Sided = 0x4;
inline constexpr int Xmasque_Option_No_Law_Planes = 0x1000;     // laws' own planes switched off
inline constexpr int Xmasque_Option_Prestrain_Variable = 0x2000;

// Cartesian prestrain plane e0 + ky·y + kz·z; active with flag 0x10000.
struct Xmasque_Strain_Plane {
  double e0, ky, kz;
  int flags;
  int spare;
};
inline constexpr int Xmasque_Plane_Active = 0x10000;

// Plane of strain in polar form: gradient angle from the frame's y axis, strain at the frame
// origin, gradient magnitude, prestrain multiplier.
struct Xmasque_Polar_Strain_Plane {
  double angle, e0, kappa, x3;
};

// N = ∫σ dA, My = ∫σ·z dA, Mz = −∫σ·y dA, R3 = ∫σ·e_p dA.
struct Xmasque_Resultants {
  double N, My, Mz, R3;
};

// The resultants and J(i, j) = ∂R_i/∂x_j for x = (e0, ky, kz, x3), column after column:
// J[4·j + i].
struct Xmasque_Resultants_Tangent {
  double N, My, Mz, R3;
  double J[16];
};

struct Xmasque_Law_Params {
  double betaD;      // compressive strength (kN/m²)
  double betaZ;      // tensile strength (kN/m²)
  double epsD;       // strain at the compressive strength (mm/m)
  double epsZ;       // strain at the tensile strength (mm/m)
  double epsu;       // ultimate strain (mm/m)
  double epsV;       // prestrain (mm/m)
  double exponent;   // 1 linear, 2 parabola, 10000 and more rectangular block
  double steigung;   // hardening slope (the elastic modulus of function codes 5 and 6)
  double plane_gradient;  // [8] gradient of the law's own plane
  double plane_angle;     // [9] angle of the law's own plane
  double jump_factor;     // [10] stress factor after the tension jump (code 8)
  double jump_length;     // [11] relative length of the jump (code 8)
  double spare12, spare13;
};

struct Xmasque_Law_Segment {
  double e0;  // lower strain bound (not tested by the lookup)
  double e1;  // upper strain bound, Xmasque_Open_Strain when open
  double c1;  // stress jump at e1
  double c2;  // tangent jump at e1
  double B;   // stress offset
  double A;   // stress scale
  double s;   // strain scale
  double n;   // shape parameter
  int kind;   // shape kind, negative: no stress
};
inline constexpr int Xmasque_Max_Segments = 10;

// Kind word of a law.
inline constexpr int Xmasque_Law_Type_Mask = 0x3FFF;
inline constexpr int Xmasque_Law_Extern = 0x8000;
inline constexpr int Xmasque_Law_Function_Shift = 24;

struct Xmasque_Node_Rec {
  Xmasque_Element_Header header;
  double y, z;    // as created or set
  double yt, zt;  // in the section's calculation frame
};

struct Xmasque_Edge_Rec {
  Xmasque_Element_Header header;
  int curved;
  Xmasque_Node_Rec* start;
  Xmasque_Node_Rec* end;
  double rise;  // the arc's rise over the chord, 0 for a straight edge
};

struct Xmasque_Law_Rec {
  Xmasque_Element_Header header;
  int kind;
  char* name;
  Xmasque_Law_Params params;
  Xmasque_Law_Rec* partner;
  double partner_factor;  // −1.0 when none was set
  int partner_internal;
  int spare;
  Xmasque_Polar_Strain_Plane working_plane;  // written by the integration
  Xmasque_Polar_Strain_Plane own_plane;      // the law's own plane of strain
  int segment_count;
  Xmasque_Law_Segment segments[Xmasque_Max_Segments];
};

// Member of a point group (node and area) or a line group (edge and thickness).
struct Xmasque_Group_Item {
  Xmasque_Element_Header* element;
  double value;
};

enum Xmasque_Group_Kind { Xmasque_Point_Group = 0, Xmasque_Area_Group = 1, Xmasque_Circle_Group = 2, Xmasque_Line_Group = 3 };

struct Xmasque_Group_Rec {
  Xmasque_Element_Header header;
  int kind;
  Xmasque_Law_Rec* law;
  PtrArr_Rec* members;      // kinds 0, 1, 3
  Xmasque_Node_Rec* centre; // kind 2
  double radius;            // kind 2, negative: a hole
  Xmasque_Options options;  // flags: the caller's factor applies; value: the group's weight
  Xmasque_Strain_Plane prestrain;
};

struct Xmasque_Hull_Point {
  double y, v;
  Xmasque_Node_Rec* node;
  Xmasque_Group_Rec* group;
};

struct Xmasque_Hull_Rec {
  double angle;
  Xmasque_Hull_Point* chain1;  // upper hull of the lower limits ("Druck")
  Xmasque_Hull_Point* chain2;  // lower hull of the upper limits ("Zug")
  double* slope1;              // capacity + 1
  double* slope2;              // capacity + 1
  double start_curvature, diagonal_slope, end_curvature;
  int capacity, count1, count2;
  int max1, diagonal1, diagonal2, max2;  // −1 when not set
};

// Section flag bits.
inline constexpr int Xmasque_Frame_Applied = 0x1;
inline constexpr int Xmasque_Limits_Valid = 0x2;
inline constexpr int Xmasque_Tables_Valid = 0x4;
inline constexpr int Xmasque_Hull_Valid = 0x800;
inline constexpr int Xmasque_Static_Section = 0x1000;
inline constexpr int Xmasque_Law_Planes_Present = 0x2000;
inline constexpr int Xmasque_Law_Planes_In_Limits = 0x4000;
inline constexpr int Xmasque_Alternative_Limits = 0x8000;
inline constexpr int Xmasque_Prestrain_Scanned = 0x10000;
inline constexpr int Xmasque_Prestrain_Present = 0x20000;
inline constexpr int Xmasque_Invalidation_Mask = 0x10007;

// Strain limit slots: [1] e_cu, [2] e_c2 (compression-only laws), [3] e_smin, [4] e_su
// (two-sided laws); the others are spare.
enum Xmasque_Strain_Limit_Slot { Xmasque_Limit_Ecu = 1, Xmasque_Limit_Ec2 = 2, Xmasque_Limit_Esmin = 3, Xmasque_Limit_Esu = 4 };

struct Xmasque_Section_Rec {
  Xmasque_Element_Header header;
  int largest_internal;
  PtrArr_Rec* nodes;
  PtrArr_Rec* edges;
  PtrArr_Rec* laws;
  PtrArr_Rec* groups;
  Xmasque_Reference_Frame frame;
  Xmasque_Reference_Frame applied_frame;
  double strain_limits[9];
  Xmasque_Options options;
  int flags;
  int user_size;
  Xmasque_Hull_Rec* hull;
};

// Position request of an ultimate strain line or state: angle increment and position.
struct Xmasque_Limit_Request {
  double angle;
  double position;
};

// Element headers (a missing element reads as 0).
void Init_Xmasque_Element(Xmasque_Element_Header* element, const Xmasque_Element_Type* type, int number,
                          int references);
void Set_Xmasque_Element_Internal_Number(Xmasque_Element_Header* element, int internal_number);
int Get_Xmasque_Element_Number(const Xmasque_Element_Header* element);
int Get_Xmasque_Element_Internal_Number(const Xmasque_Element_Header* element);
const Xmasque_Element_Type* Get_Xmasque_Element_Type(const Xmasque_Element_Header* element);
int Add_Xmasque_Element_Reference(Xmasque_Element_Header* element);
int Release_Xmasque_Element_Reference(Xmasque_Element_Header* element);
int Get_Xmasque_Element_References(const Xmasque_Element_Header* element);

// Nodes and edges. Non-finite coordinates or rises are refused.
Xmasque_Node_Rec* New_Xmasque_Node(int number, double y, double z);
int Set_Xmasque_Node(Xmasque_Node_Rec* node, double y, double z);
void Free_Xmasque_Node(Xmasque_Node_Rec* node);
Xmasque_Edge_Rec* New_Xmasque_Edge(int number, Xmasque_Node_Rec* start, Xmasque_Node_Rec* end, double rise);
int Set_Xmasque_Edge_Rise(Xmasque_Edge_Rec* edge, double rise);
void Free_Xmasque_Edge(Xmasque_Edge_Rec* edge);

// Laws. A parameter block with a non-finite value is refused. The built-in laws are static:
// they are never freed, copied over or given other parameters.
Xmasque_Law_Rec* New_Xmasque_Law(int number, int kind, const char* name, const Xmasque_Law_Params* params);
int Set_Xmasque_Law_Params(Xmasque_Section_Rec* section, Xmasque_Law_Rec* law, const Xmasque_Law_Params* params);
// The partner factor's range: texts of earlier versions hold it in fixed notation (" %lf"),
// and the reader takes a number of 63 characters at most (1e50 needs 58). A factor beyond is
// refused here and by the writer, so that every factor also fits the older texts' form.
inline constexpr double Xmasque_Max_Partner_Factor = 1e50;
// 0 for a null law or a factor that is not finite or beyond the range above.
int Set_Xmasque_Law_Partner(Xmasque_Law_Rec* law, Xmasque_Law_Rec* partner, double factor);
int Copy_Xmasque_Law(Xmasque_Law_Rec* target, const Xmasque_Law_Rec* source);
Xmasque_Law_Rec* Clone_Xmasque_Law(const Xmasque_Law_Rec* law);
int Set_Xmasque_Law_Extra_Params(Xmasque_Law_Rec* law, const double pair[2]);
int Get_Xmasque_Law_Extra_Params(double pair[2], const Xmasque_Law_Rec* law);
void Free_Xmasque_Law(Xmasque_Law_Rec* law);
Xmasque_Law_Rec* Find_Xmasque_Preset_Law(const char* name);
int Is_Xmasque_Preset_Law(const Xmasque_Law_Rec* law);
int Get_Xmasque_Law_Type(const Xmasque_Law_Rec* law);  // bits 0–13 of the kind word
int Is_Xmasque_Compression_Law(const Xmasque_Law_Rec* law);  // type 1, or not 2 with epsu < 0
// Two-sided linear law reaching the stress 1000·f at epsu (E, f in N/mm²).
int Make_Steel_Law_Params(double E, double f, double epsu, double Eh, Xmasque_Law_Params* block);
// The default block ("B35") of the group-law accessors.
const Xmasque_Law_Params* Get_Xmasque_Default_Law_Params();

// Groups.
Xmasque_Group_Rec* New_Xmasque_Point_Group(int number, Xmasque_Law_Rec* law);
Xmasque_Group_Rec* New_Xmasque_Group(int number, Xmasque_Law_Rec* law);
Xmasque_Group_Rec* New_Xmasque_Line_Group(int number, Xmasque_Law_Rec* law);
Xmasque_Group_Rec* New_Xmasque_Circle_Group(int number, Xmasque_Law_Rec* law, Xmasque_Node_Rec* centre,
                                            double radius);
Xmasque_Group_Item* Add_Xmasque_Point_Group_Item(Xmasque_Group_Rec* group, Xmasque_Node_Rec* node, double area);
int Add_Xmasque_Group_Element(Xmasque_Group_Rec* group, Xmasque_Edge_Rec* edge);
Xmasque_Group_Item* Add_Xmasque_Line_Group_Item(Xmasque_Group_Rec* group, Xmasque_Edge_Rec* edge, double thickness);
int Count_Xmasque_Point_Group_Items(const Xmasque_Group_Rec* group);
Xmasque_Group_Item* Get_Xmasque_Point_Group_Item(const Xmasque_Group_Rec* group, int i);
int Count_Xmasque_Group_Elements(const Xmasque_Group_Rec* group);
Xmasque_Edge_Rec* Get_Xmasque_Group_Element(const Xmasque_Group_Rec* group, int i);
int Count_Xmasque_Line_Group_Items(const Xmasque_Group_Rec* group);
Xmasque_Group_Item* Get_Xmasque_Line_Group_Item(const Xmasque_Group_Rec* group, int i);
int Set_Xmasque_Group_Item_Value(Xmasque_Group_Item* item, double value);
int Set_Xmasque_Circle_Radius(Xmasque_Group_Rec* group, double radius);
int Set_Xmasque_Group_Law(Xmasque_Group_Rec* group, Xmasque_Law_Rec* law);
void Free_Xmasque_Group(Xmasque_Group_Rec* group);
// The node of a point-group item, the edge of a line-group item (null for another element).
Xmasque_Node_Rec* Get_Xmasque_Item_Node(const Xmasque_Group_Item* item);
Xmasque_Edge_Rec* Get_Xmasque_Item_Edge(const Xmasque_Group_Item* item);

int Swap_Xmasque_Group_Options(Xmasque_Options* out, Xmasque_Group_Rec* group, const Xmasque_Options* block);
int Get_Xmasque_Group_Options(Xmasque_Options* out, const Xmasque_Group_Rec* group);
int Swap_Xmasque_Group_Law_Params(Xmasque_Law_Params* out, Xmasque_Group_Rec* group, const Xmasque_Law_Params* block);
int Get_Xmasque_Group_Law_Params(Xmasque_Law_Params* out, const Xmasque_Group_Rec* group);
int Set_Xmasque_Group_Prestrain(Xmasque_Group_Rec* group, const Xmasque_Strain_Plane* plane);

// Sections.
Xmasque_Section_Rec* New_Xmasque_Section(int number, int user_size);
void* Get_Xmasque_User_Data(Xmasque_Section_Rec* section);
void Free_Xmasque_Section(Xmasque_Section_Rec* section);
void Free_Xmasque_Section_Contents(Xmasque_Section_Rec* section);

int Add_Xmasque_Node(Xmasque_Section_Rec* section, Xmasque_Node_Rec* node);
Xmasque_Node_Rec* Remove_Xmasque_Node(Xmasque_Section_Rec* section, int index);
int Count_Xmasque_Nodes(const Xmasque_Section_Rec* section);
int Index_Of_Xmasque_Node(const Xmasque_Section_Rec* section, const Xmasque_Node_Rec* node);
Xmasque_Node_Rec* Get_Xmasque_Node(const Xmasque_Section_Rec* section, int index);
Xmasque_Node_Rec* Find_Xmasque_Node(const Xmasque_Section_Rec* section, int number);
Xmasque_Node_Rec* Find_Xmasque_Node_By_Internal_Number(const Xmasque_Section_Rec* section, int internal_number);

int Add_Xmasque_Edge(Xmasque_Section_Rec* section, Xmasque_Edge_Rec* edge);
Xmasque_Edge_Rec* Remove_Xmasque_Edge(Xmasque_Section_Rec* section, int index);
int Count_Xmasque_Edges(const Xmasque_Section_Rec* section);
int Index_Of_Xmasque_Edge(const Xmasque_Section_Rec* section, const Xmasque_Edge_Rec* edge);
Xmasque_Edge_Rec* Get_Xmasque_Edge(const Xmasque_Section_Rec* section, int index);
Xmasque_Edge_Rec* Find_Xmasque_Edge(const Xmasque_Section_Rec* section, int number);
Xmasque_Edge_Rec* Find_Xmasque_Edge_By_Internal_Number(const Xmasque_Section_Rec* section, int internal_number);

int Add_Xmasque_Law(Xmasque_Section_Rec* section, Xmasque_Law_Rec* law);
Xmasque_Law_Rec* Remove_Xmasque_Law(Xmasque_Section_Rec* section, int index);
int Count_Xmasque_Laws(const Xmasque_Section_Rec* section);
int Index_Of_Xmasque_Law(const Xmasque_Section_Rec* section, const Xmasque_Law_Rec* law);
Xmasque_Law_Rec* Get_Xmasque_Law(const Xmasque_Section_Rec* section, int index);
Xmasque_Law_Rec* Find_Xmasque_Law(const Xmasque_Section_Rec* section, int number);
Xmasque_Law_Rec* Find_Xmasque_Law_By_Internal_Number(const Xmasque_Section_Rec* section, int internal_number);

int Add_Xmasque_Group(Xmasque_Section_Rec* section, Xmasque_Group_Rec* group);
Xmasque_Group_Rec* Remove_Xmasque_Group(Xmasque_Section_Rec* section, int index);
int Count_Xmasque_Groups(const Xmasque_Section_Rec* section);
int Index_Of_Xmasque_Group(const Xmasque_Section_Rec* section, const Xmasque_Group_Rec* group);
Xmasque_Group_Rec* Get_Xmasque_Group(const Xmasque_Section_Rec* section, int index);
Xmasque_Group_Rec* Find_Xmasque_Group(const Xmasque_Section_Rec* section, int number);
Xmasque_Group_Rec* Find_Xmasque_Group_By_Internal_Number(const Xmasque_Section_Rec* section, int internal_number);

// Frames: mode bit 0 stores the inverse of the given frame. Non-finite values are refused.
int Set_Xmasque_Reference_Frame(Xmasque_Section_Rec* section, double y0, double z0, double angle, int mode);
int Copy_Xmasque_Reference_Frame(Xmasque_Section_Rec* section, const Xmasque_Reference_Frame* block, int mode);
int Copy_Xmasque_Frame_Block(const Xmasque_Reference_Frame* source, Xmasque_Reference_Frame* target, int mode);
int Transform_Xmasque_Strain_Plane(const Xmasque_Strain_Plane* plane, double y0, double z0, double angle,
                                   Xmasque_Strain_Plane* out);
int Apply_Xmasque_Frame(Xmasque_Section_Rec* section);

int Set_Xmasque_Options(Xmasque_Section_Rec* section, const Xmasque_Options* block);
int Get_Xmasque_Options(const Xmasque_Section_Rec* section, Xmasque_Options* out);
int Invalidate_Xmasque_Section(Xmasque_Section_Rec* section, int mask);
int Set_Xmasque_Alternative_Limits(Xmasque_Section_Rec* section, int on);
// mask may be null; 1 when the frame and the law tables are up to date.
int Prepare_Xmasque_Section(Xmasque_Section_Rec* section, const int* mask);
int Scan_Xmasque_Group_Prestrain(Xmasque_Section_Rec* section);
int Calc_Xmasque_Strain_Limits(Xmasque_Section_Rec* section);
// 1 compression-only, 2 two-sided, 0 without a law.
int Get_Xmasque_Law_Strain_Range(const Xmasque_Law_Rec* law, double* lower, double* upper);

// The current section of the analysis tasks and its reference flag (1: moments of task input
// about the centroid, 0: about the frame origin).
int Set_Current_Xmasque_Section(Xmasque_Section_Rec* section, int reference_mode, int reset);
int Clear_Current_Xmasque_Section();
Xmasque_Section_Rec* Get_Current_Xmasque_Section();
int Get_Current_Xmasque_Reference();
