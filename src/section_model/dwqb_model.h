// The thin-walled cross-section model: the one current section of the process, entered as
// nodes and plate lines (straight or circular arcs, linearly varying thickness, end cuts and
// fillet radii), with its section values, topology, closed cells, warping and outlines.
// All values are in cm and kN (areas cm², second moments cm⁴, warping constant cm⁶).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "foundation/program_globals.h"  // DWQB_Outline_Mode_Switch

// ---------------------------------------------------------------------------------------------
// Constants and codes

constexpr double DWQB_STRAIGHT_TOLERANCE = 0.001;  // rise under tolerance × chord is straight

enum DWQB_Status {
  DWQB_STATUS_OK = 0,
  DWQB_STATUS_NO_INPUT = 1,        // no nodes or no lines
  DWQB_STATUS_ZERO_LENGTH = 2,     // a line whose nodes coincide
  DWQB_STATUS_THICKNESS = 3,       // a line whose mean thickness is not above 0
  DWQB_STATUS_NOT_CONNECTED = 4,   // the section is not connected (line model)
  DWQB_STATUS_PRINCIPAL = 5,       // a principal moment below 0.0001 cm⁴
  DWQB_STATUS_MISSING_NODE = 6,    // a line names a node that does not exist
  DWQB_STATUS_LIMITS = 7,          // more cells, parents or neighbours than the model holds
  DWQB_STATUS_NOT_FINITE = 8,      // a coordinate, thickness, rise, end cut or radius is not a
                                   // number or beyond 10⁸ cm
};

// Options word bits.
constexpr int DWQB_OPT_EXACT_STRIPS = 1;
constexpr int DWQB_OPT_GIVEN_AREA = 2;
constexpr int DWQB_OPT_GIVEN_IT = 4;
constexpr int DWQB_OPT_GIVEN_IW = 8;
constexpr int DWQB_OPT_GIVEN_WPL = 16;
constexpr int DWQB_OPT_GIVEN_SHEAR_CENTRE = 32;
constexpr int DWQB_OPT_OUTLINE = 4096;

// Flags of an outline piece.
constexpr uint32_t DWQB_PIECE_UNUSED = 0x80000000u;
constexpr uint32_t DWQB_PIECE_NODE_CUT = 0x40000000u;
constexpr uint32_t DWQB_PIECE_ARC = 0x20000000u;
constexpr uint32_t DWQB_PIECE_PRESENT = 0x10000000u;
constexpr uint32_t DWQB_PIECE_EMPTY = 0x90000000u;

// Side flags of a line (winged-edge faces).
constexpr int DWQB_SIDE_LEFT_WALK = 0x1;
constexpr int DWQB_SIDE_RIGHT_WALK = 0x2;
constexpr int DWQB_SIDE_DIR_RIGHT = 0x4;
constexpr int DWQB_SIDE_DIR_LEFT = 0x8;
constexpr int DWQB_SIDE_FIRST_RIGHT = 0x10;
constexpr int DWQB_SIDE_FIRST_LEFT = 0x20;
constexpr int DWQB_SIDE_CELL = 0x10000;
constexpr int DWQB_SIDE_OUTER = 0x20000;

// Limits of the line model's closed-cell search and of the compact copy.
constexpr int DWQB_MAX_CELLS = 99;
constexpr int DWQB_MAX_PARENTS = 50;
constexpr int DWQB_MAX_NEIGHBOURS = 50;
constexpr int DWQB_COMPACT_MAX = 100;
constexpr int DWQB_MAX_NODE_LINKS = 100;

// Positions (1-based) of the section values.
enum DWQB_Value_Pos {
  SV_A = 1, SV_YS = 2, SV_ZS = 3, SV_SY = 4, SV_SZ = 5, SV_IZZ0 = 6, SV_IYY0 = 7, SV_IYZ0 = 8,
  SV_IT = 9, SV_IY = 10, SV_IZ = 11, SV_IYZ = 12, SV_IP = 13, SV_ALPHA = 14, SV_I1 = 15,
  SV_I2 = 16, SV_W1_MAX = 17, SV_W1_MIN = 18, SV_W2_MAX = 19, SV_W2_MIN = 20, SV_R1 = 21,
  SV_R2 = 22, SV_YM = 23, SV_ZM = 24, SV_IP2 = 25, SV_RW = 26, SV_AWZ = 27, SV_AWY = 28,
  SV_IW_S = 29, SV_IW = 30, SV_YPL = 31, SV_ZPL = 32, SV_KY = 33, SV_KZ = 34, SV_WPLY = 35,
  SV_WPLZ = 36, SV_WMIN = 37, SV_WMAX = 38, SV_CMIN = 39, SV_CMAX = 40, SV_QMIN = 41,
  SV_QMAX = 42, SV_TMIN = 43, SV_TAUMAX = 44, SV_YMIN = 45, SV_YMAX = 46, SV_ZMIN = 47,
  SV_ZMAX = 48, SV_TMAXT = 49
};

// ---------------------------------------------------------------------------------------------
// Records

struct DWQB_Line_Rec;
struct DWQB_Line_Result_Rec;
struct DWQB_Group_Rec;

// The description of a line: thicknesses, rise, end-cut rotations (radians) and the four
// fillet radii (start +, start −, end +, end −; + is the left face, − the right face).
struct DWQB_Line_Param_Rec {
  double t_a, t_e, rise, cut_a, cut_e, r_start_plus, r_start_minus, r_end_plus, r_end_minus;
};

struct DWQB_Line_Geometry_Rec {
  double y_a, z_a, y_e, z_e;
  double rise;
  double h0, h1;        // half thickness h(s) = h0 + h1 s
  double length;        // chord or arc length
  double half_chord;
  double y_c, z_c;      // arc centre, or the chord's midpoint
  double radius;        // signed; 0 straight
  double gamma;         // chord angle
  double phi;           // signed half opening angle
  double cos_g, sin_g;
  double eps;
  int n_seg;            // arc segments, 0 straight
};

struct DWQB_Outline_Piece_Rec {
  uint32_t flags;
  int subdivision;
  double y_a, z_a, y_e, z_e;
  double rise;
  double s_a, s_e, r_a, r_e;
  DWQB_Line_Rec* arc_owner;
};

struct DWQB_Node_Rec {
  int number;
  int line_count;
  int work_count;
  double y, z;
  double y1, z1;        // relative to the centroid, or principal coordinates
  double S1, S2, Sw;    // accumulators of the open-section walks
  DWQB_Node_Rec* prev;
  DWQB_Node_Rec* next;
  int mark;
  double omega;
  double work[3];
};

constexpr int DWQB_PROFILE_N = 11;

struct DWQB_Line_Rec {
  int number;
  DWQB_Node_Rec* start;
  DWQB_Node_Rec* end;
  int kind;
  double t_a, t_e;
  double cut_a, cut_e;
  double r_start_plus, r_start_minus, r_end_plus, r_end_minus;
  int walk_mark;
  int chain_end_a, chain_end_e, chain_first, chain_last;
  int support_kind;
  double t_m;
  double chain_t, chain_c;
  double chain_red_a, chain_red_e;
  double length;
  double area;
  double omega_a, omega_e;
  double q_T;
  double S1[DWQB_PROFILE_N], S2[DWQB_PROFILE_N], Sw[DWQB_PROFILE_N];
  double qz[DWQB_PROFILE_N], qy[DWQB_PROFILE_N], qw[DWQB_PROFILE_N];
  DWQB_Line_Rec* prev;
  DWQB_Line_Rec* next;
  int left_flags, right_flags;
  DWQB_Line_Rec* start_next;   // next line around the start node (ascending angle)
  DWQB_Line_Rec* start_prev;
  DWQB_Line_Rec* end_prev;
  DWQB_Line_Rec* end_next;
  DWQB_Line_Rec* left_face;
  DWQB_Line_Rec* right_face;
  DWQB_Line_Rec* part_head;
  int work_int;
  bool has_geometry;
  DWQB_Line_Geometry_Rec geo;
  DWQB_Outline_Piece_Rec piece[10];
  DWQB_Line_Result_Rec* result;
  int work_int2;
  double work_d[2];
};

// Value block of a group or line of the outline-mode result tree.
struct DWQB_Value_Block {
  double poly[10];   // outline polygon: A, ∫y, ∫z, ∫y², ∫yz, ∫z², ∫y³, ∫y²z, ∫yz², ∫z³ dA
  double ext[6];     // y_min, y_max, z_min, z_max, t_min, t_max
  double omega_min, omega_max;
  double strip[10];  // the same sums of the centre-line strips
  double sect[7];    // ∫ω, ∫ωy, ∫ωz, ∫ω², ∫ωy², ∫ωyz, ∫ωz² dA
  double torsion[2]; // open torsion term (with fillets), closed-cell torsion term
  double totals[3];  // closed-cell outline length, open outline length, strip torsion term
  double F[4];       // F_y(V_y), F_y(V_z), F_z(V_y), F_z(V_z)
  double K[3];       // K_yy, K_zz, K_yz
  double Fw[2];      // F_y(T_ω), F_z(T_ω)
  double K_w;
  int n_cells;
  int n_ext;         // extents set
};

constexpr int DWQB_KIND_LINE = 1;
constexpr int DWQB_KIND_LINE_ALONE = 2;
constexpr int DWQB_KIND_GROUP = 3;

// One line of the shear groups: flags word and line.
struct DWQB_Shear_Entry {
  int flags;
  DWQB_Line_Rec* line;
};
constexpr int DWQB_ENTRY_FROM_START = 0x1;
constexpr int DWQB_ENTRY_FROM_END = 0x2;
constexpr int DWQB_ENTRY_CHAIN_FREE = 0x20000;
constexpr int DWQB_ENTRY_CHAIN_MULTI = 0x10000;
constexpr int DWQB_ENTRY_LAST = 0x40000;
// Set by the continuity of ω over a part on every entry it moved; an entry left without it is
// still pending (neither node known, or a chain line met at both nodes).
constexpr int DWQB_ENTRY_DONE = 0x100000;

// Six-value profile: value at s = −1, at s = +1, deviations at s = −0.6, −0.2, 0.2, 0.6.
struct DWQB_Profile6 { double v[6]; };

struct DWQB_Line_Result_Rec {
  int kind;
  int count;
  DWQB_Line_Rec* line;
  DWQB_Shear_Entry* entry;
  DWQB_Value_Block val;
  // Warping and shear values.
  double omega_a, omega_e;   // ω about the origin at the ends, continuous over the part
  double d_omega;            // open sectorial increment over the line
  double y_r, z_r;           // reference point of ω
  double psi;                // circulating torsion flow per unit twist through the line
  double acc_y[2], acc_z[2], acc_t[2], acc_1[2];  // circulating-flow accumulators
  double int_t;              // ∫ ds/t
  double int_qy_t, int_qz_t, int_qw_t;
  double rhs1;               // single-system term
  DWQB_Profile6 p_y, p_z;    // static moments, then the unit shear flows q_y, q_z
  DWQB_Profile6 p_sw;        // sectorial static moment S_ω
  DWQB_Profile6 p_w;         // warping shear flow per unit T_ω
  double M_w;                // moment of that flow about the reference point of ω
  double omega_shift;        // constant that makes ω about the shear centre of zero mean
  double open_torsion;       // the line's open torsion value
  double M_c;                // closed-cell torsion value
  int left_cell, right_cell; // indices of the closed cells on the two sides, −1 none
  DWQB_Group_Rec* part;
};

struct DWQB_Group_Rec {
  int kind;
  int n_children;
  int n_entries;
  void** children;         // DWQB_Group_Rec* or DWQB_Line_Result_Rec* (both begin with kind)
  DWQB_Shear_Entry* entries;
  DWQB_Value_Block val;
  double pole_y, pole_z, alpha;
};

struct DWQB_Compact_Section_Rec {
  int n_nodes, n_lines;
  int node_number[DWQB_COMPACT_MAX];
  float node_y[DWQB_COMPACT_MAX], node_z[DWQB_COMPACT_MAX];
  int line_number[DWQB_COMPACT_MAX];
  int line_start[DWQB_COMPACT_MAX], line_end[DWQB_COMPACT_MAX];
  float line_t[DWQB_COMPACT_MAX];
};

struct DWQB_Section_Values_Rec { double v[49]; };

struct DWQB_Given_Values_Rec { double v[49]; };

// Shear-centre record: y_M, z_M, ω_min, ω_max, I_ω, I_ω about the centroid, P, L, r_ω.
struct DWQB_Shear_Centre_Rec { double v[9]; };

// Whole-section property record (0-based positions, see Calc_DWQB_Section_Props).
struct DWQB_Section_Props_Rec { double v[38]; };

// Section summary read by the profile checks (688 bytes).
struct DWQB_Section_Summary_Rec {
  int n_parts, n_cells;
  double y_min, y_max, z_min, z_max;
  double dist[4];        // property values 17–20: extremes about the centroid
  double outline_ext[4]; // property values 31–34
  double span[4];
  double t_min, t_max;
  double len_closed, len_open, len_total;
  double A, y_s, z_s, alpha;
  double Izz0, Iyy0, Iyz0;
  double Iy, Iz, Iyz;
  double iy, iz, iyz;
  double Wyz[6];
  double I1, I2, Ip;
  double IpM;
  double i1, i2, ip;
  double W12[6];
  double yM, zM, dyM, dzM;
  double etaM, zetaM;
  double Iw_s, Iw;
  double iw;
  double P, L;
  double omega_min, omega_max;
  double Iw_ratio[3];
  double IT, IT_open, IT_closed;
  double K[3];
  double A_K[2];
  double K_principal[2];
  double A_K_principal[2];
  double ipM;
  double beta[2];
  double r_w;
};
static_assert(sizeof(DWQB_Section_Summary_Rec) == 688, "summary record layout");

// Cell item of the line model's closed cells.
struct DWQB_Cell_Item {
  DWQB_Node_Rec* from;
  DWQB_Node_Rec* to;
  DWQB_Line_Rec* line;
  DWQB_Cell_Item* prev;
  DWQB_Cell_Item* next;
};

struct DWQB_BFS_Rec {
  DWQB_Node_Rec* node;
  int parents[DWQB_MAX_PARENTS];
  int n_parents;
  int n_neighbours;
  int neighbours[DWQB_MAX_NEIGHBOURS];
  int countdown;
};

struct DWQB_Callback_Table;  // the solver hooks' table of a client

// The model.
struct DWQB_Model_Rec {
  DWQB_Node_Rec* node_head = nullptr;
  DWQB_Node_Rec* node_tail = nullptr;
  DWQB_Line_Rec* line_head = nullptr;
  DWQB_Line_Rec* line_tail = nullptr;
  DWQB_Node_Rec* free_nodes = nullptr;
  DWQB_Line_Rec* free_lines = nullptr;
  int cached_line_number = 0;
  DWQB_Line_Rec* cached_line = nullptr;
  int status = 0;
  int options = 0;
  char name[28] = " ";
  int ident[3] = {-1, -1, -1};
  DWQB_Compact_Section_Rec compact{};
  DWQB_Section_Values_Rec values{};
  DWQB_Given_Values_Rec given{};
  // Work values of the calculation.
  int work_options = 0;
  int exact_strips = 0;
  double A_line = 0, ys_line = 0, zs_line = 0;
  double thin_Iy = 0, thin_Iz = 0, thin_Iyz = 0;
  double Iw_work = 0;
  int n_cells = -1;
  bool results_valid = false;   // the last calculation gave results that queries may read
  // Line-model cells.
  std::vector<DWQB_BFS_Rec> bfs;
  std::vector<DWQB_Cell_Item*> cells;   // head item of each cell
  DWQB_Cell_Item* free_items = nullptr;
  std::vector<double> cell_matrix;
  std::vector<double> cell_psi;         // circulating torsion flow per unit twist of each cell
  DWQB_Cell_Item* iter_item = nullptr;  // Next_DWQB_Cell_Line
  int iter_cell = -1;
  // Outline-mode result tree.
  std::vector<DWQB_Group_Rec> groups;           // root, shear root, parts
  std::vector<DWQB_Line_Result_Rec> line_results;
  std::vector<void*> child_refs;
  std::vector<DWQB_Shear_Entry> entries;
  DWQB_Group_Rec* root = nullptr;
  DWQB_Group_Rec* shear_root = nullptr;
  DWQB_Section_Props_Rec props{};
  bool props_valid = false;
  DWQB_Shear_Centre_Rec shear_centre{};
  bool shear_centre_valid = false;
  DWQB_Section_Summary_Rec summary{};
  bool summary_valid = false;
  double aux[16] = {};
  // Outline-mode cell buffer.
  std::vector<double> cell_buffer;
  std::vector<DWQB_Line_Rec*> cell_first;
  std::vector<int> cell_flags;
  int n_cell_buf = 0;
  int cell_capacity = 0;
  // Attached general sections (released by the clear).
  void* general_section[2] = {nullptr, nullptr};
  int general_section_current[2] = {0, 0};
  void (*release_general_section)(void*) = nullptr;
  // Solver hooks: the client's table, the handle held for the watched value, and the flag
  // that acquiring failed for it.
  DWQB_Callback_Table* callback_table = nullptr;
  int solver_handle = 0;
  double watched_value = 0.0;
  int progress_flag = 0;
};

extern DWQB_Model_Rec DWQB_Model;
extern int DWQB_Exact_Strip_Switch;      // process-wide exact-strip inertia

// Access to a section value by its 1-based position.
inline double& DWQB_Value(int pos) { return DWQB_Model.values.v[pos - 1]; }

// ---------------------------------------------------------------------------------------------
// Model (reset, clear, entry, search)

void Reset_DWQB_Section();
void Clear_DWQB_Section();
// Frees the attached general sections and forgets a failed build (the result tree changed).
void Release_DWQB_General_Sections();
DWQB_Node_Rec* Add_DWQB_Node(int number, double y, double z);
DWQB_Line_Rec* Add_DWQB_Line(int number, int kind, int start_number, int end_number,
                             const DWQB_Line_Param_Rec* param);
DWQB_Line_Rec* Add_DWQB_Plain_Line(int number, int start_number, int end_number, double t);
int Make_DWQB_Compact_Copy();
DWQB_Line_Rec* Find_DWQB_Line(int number);
int Get_DWQB_Line_Sectorial_Coordinates(int number, double* omega_a, double* omega_e);
DWQB_Outline_Piece_Rec* Find_DWQB_Line_Results(int number);
int Count_DWQB_Nodes();
int Count_DWQB_Lines();

// Build keys of the section builder: fixed fields (ending with the tail length n), then the
// tail capacity and the tail data.
struct Section_Build_Key_Rec {
  int type;              // 99999 marks an invalid key
  int library_row;
  int placement_flag;
  float values[36];
  double placement[3];   // dy, dz, θ
  char name[36];
  char orientation;
  int n;                 // length of the tail data in bytes
  int capacity;
  unsigned char* tail;
};
extern Section_Build_Key_Rec Section_Build_Cache;
int Compare_Section_Build_Key(const Section_Build_Key_Rec* a, const Section_Build_Key_Rec* b);
int Copy_Section_Build_Key(Section_Build_Key_Rec* dst, const Section_Build_Key_Rec* src);
void Free_Section_Build_Key(Section_Build_Key_Rec* key);
void Invalidate_Section_Build_Cache();

// ---------------------------------------------------------------------------------------------
// Line geometry, points and point operations

void Calc_DWQB_Line_Geometry(double y_a, double z_a, double y_e, double z_e, double f, double t_a,
                             double t_e, double eps, DWQB_Line_Geometry_Rec* g);
void Eval_DWQB_Geometry_Point(double s, double r, const DWQB_Line_Geometry_Rec* g, double* y,
                              double* z);
void Eval_DWQB_Geometry_Centre_Point(const DWQB_Line_Geometry_Rec* g, double s, double* y,
                                     double* z);
void Eval_DWQB_Geometry_Tangent(double s, double r, const DWQB_Line_Geometry_Rec* g, double* dy,
                                double* dz);
void Project_DWQB_Geometry_Point(double y, double z, const DWQB_Line_Geometry_Rec* g, double* s,
                                 double* r);

// Solver context of the curve intersection: curve 1 at across value r1, curve 2 at r2.
struct DWQB_Intersection_Context {
  const DWQB_Line_Geometry_Rec* g1;
  double r1;
  const DWQB_Line_Geometry_Rec* g2;
  double r2;
  double tol2;
  // Offsets of the two curves (fillet centres): the across value is r·h(s) + offset.
  double off1, off2;
};
extern DWQB_Intersection_Context DWQB_Solver_Context;
int Solve_DWQB_Curve_Intersection(double* s1, double* s2);
int _Calc_Line_Node_Rot_Outline(const DWQB_Node_Rec* node, double* s, const DWQB_Line_Rec* b,
                                double theta, double r);
double Eval_DWQB_Six_Point_Profile(const double* dev, double u_m, double u_p, double s);
int Calc_DWQB_Normal_Stress_Factors(double y, double z, int ref, double ref_y, double ref_z,
                                    int axis_mode, double angle, double* f_n, double* f_m1,
                                    double* f_m2);
int Calc_DWQB_Line_Shear_Factors(const DWQB_Line_Rec* line, double* out, int axis_mode, double s,
                                 double beta, int divide);
double Calc_DWQB_Line_Omega(const DWQB_Line_Rec* line, double s);
double DWQB_Line_Thickness(const DWQB_Line_Rec* line, double s);

// ---------------------------------------------------------------------------------------------
// Section properties and principal axes

struct DWQB_Group_Section_Values_Rec {
  double A, ys, zs, Sy, Sz, Izz0, Iyy0, Iyz0, Iy, Iz, Iyz, alpha, I1, I2;
};
struct DWQB_Polygon_Moments_Rec { double v[14]; };

void Calc_DWQB_Inertia();
void Calc_Strip_Rectangle_Inertia(double y_a, double y_e, double z_a, double z_e, double t,
                                  double* out);
int Regularise_DWQB_Principal_Moments(double* Iy, double* Iz, double* Iyz, double* d);
void Calc_DWQB_Group_Section_Values(const DWQB_Value_Block* val, DWQB_Group_Section_Values_Rec* out);
void Calc_DWQB_Plastic_Moduli(double A, double y0, double z0);
int Calc_DWQB_Plate_Chains(int outline, int second_mode);
DWQB_Line_Rec* Find_Collinear_Chain_Line(const DWQB_Line_Rec* p, const DWQB_Line_Rec* prev,
                                         const DWQB_Node_Rec* n);
double Triangle_Moment_Zn(int n, double y1, double z1, double y2, double z2);
double Triangle_Moment_YZn(int n, double y1, double z1, double y2, double z2);
double Triangle_Moment_Y2Zn(int n, double y1, double z1, double y2, double z2);
double Triangle_Moment_Y3(double y1, double z1, double y2, double z2);
int Add_Edge_To_Polygon_Moments(DWQB_Polygon_Moments_Rec* rec, int* first, double y1, double z1,
                                double y2, double z2);
void Calc_DWQB_Line_Partial_Moments(const DWQB_Line_Rec* line, double s, double* A, double* Sy,
                                    double* Sz, double* Iyy, double* Izz, double* Iyz);
void Principal_Axes(double Iy, double Iz, double Iyz, double* alpha, double* I1, double* I2);

// ---------------------------------------------------------------------------------------------
// Topology, cells, warping, outlines, calculation

int _Winged_Edge_Structure();
void _Winged_Edge_Outline(DWQB_Line_Rec* line, int start_flags);
void Find_DWQB_Cell_Cycles();
DWQB_Node_Rec* Next_DWQB_Free_End(DWQB_Line_Rec** line);
DWQB_Line_Rec* Next_DWQB_Cell_Line(int* sign);
void Return_DWQB_Cell_Items();
void Solve_Cell_System(double* M, double* rhs1, double* rhs2, double* rhs3, int n, int count);
void Solve_Cell_System_1(double* M, double* rhs, int n);
void Calc_DWQB_Warping();
void _Set_Line_Outlines();
void _Line_Outline(DWQB_Node_Rec* N, DWQB_Line_Rec* A, int code_a, DWQB_Outline_Piece_Rec* a1,
                   DWQB_Outline_Piece_Rec* a2, DWQB_Line_Rec* B, int code_b,
                   DWQB_Outline_Piece_Rec* b1, DWQB_Outline_Piece_Rec* b2);
int Get_DWQB_Line_Kind(const DWQB_Line_Rec* line);
int Sample_DWQB_Line_Geometry(const DWQB_Line_Geometry_Rec* g, int n,
                              int (*callback)(double, double, double, double, double, double, void*),
                              void* context);
int Calc_DWQB_Section();
int Run_DWQB_Calculation();

// Outline evaluation.
void Eval_DWQB_Line_Point(double xi, const DWQB_Outline_Piece_Rec* piece, double* y, double* z);
int Walk_DWQB_Outline_Piece(const DWQB_Outline_Piece_Rec* piece, int n,
                            int (*callback)(double, double, double, double, double, double, void*),
                            void* user);
void Eval_DWQB_Line_Outline_Point(const DWQB_Line_Rec* line, double xi, double eta, double* y,
                                  double* z);
// Outline mode: property records, summary, point operations.
void Calc_DWQB_Section_Props(const DWQB_Group_Rec* group, const DWQB_Value_Block* val, DWQB_Section_Props_Rec* out);
// Shear centre, I_ω (0 below 1e-6·A·I_T), the centroid-referred value and r_ω of a value block
// whose ω carries one constant: r_ω = ∫ω_M (y² + z²) dA / I_ω from its sectorial and strip sums.
void Calc_DWQB_Shear_Centre(const DWQB_Value_Block* val, DWQB_Shear_Centre_Rec* out);
int Fill_DWQB_Section_Summary(DWQB_Section_Summary_Rec* out, const DWQB_Group_Rec* root,
                              const DWQB_Section_Props_Rec* props, const DWQB_Shear_Centre_Rec* sc);
int Fill_DWQB_General_Section_Record(DWQB_Section_Summary_Rec* out);
void Fill_DWQB_Values_From_General_Section();
double Eval_DWQB_Profile(const DWQB_Profile6* p, double s);
int Eval_DWQB_Shear_Flow_Point(const DWQB_Line_Rec* line, double s, int axis_mode, double angle, double* out);
int Eval_DWQB_Shear_Stress_Point(const DWQB_Line_Rec* line, double s, int axis_mode, double angle, double* out);
int Calc_DWQB_Line_Warping_Factors(const DWQB_Line_Rec* line, double* out, int pole_mode, double s,
                                   double y0, double z0, int factor);
// Ranges of the five point values over the lines of the parts (a walk's child-line step; a call
// without a line closes the ranges).
struct DWQB_Extremes_Track_Rec {
  int mode;          // axis mode (shear) or pole mode (warping)
  int n;             // points per line, s = −1 … 1 (below 2: 11)
  double beta;       // axis angle (shear)
  int flag;          // divide flag (shear) or factor flag (warping)
  double y0, z0;     // pole offsets (warping)
  double* minima;    // five values
  double* maxima;    // five values
  int recorded;
};
int Track_DWQB_Shear_Extremes(void* child, int kind, void* track);
int Track_DWQB_Warping_Extremes(void* child, int kind, void* track);
// Integrand of the sectorial static moment over [−1, −1 + 2·scale] of a line: integrated
// over s ∈ [−1, 1] with halved Gauss weights it gives ∫ω_P t dx from the start.
struct DWQB_Omega_Frame {
  const DWQB_Line_Rec* line;
  int pole_mode;
  double scale, y0, z0;
};
void Calc_DWQB_Omega_Integrand(const DWQB_Omega_Frame* frame, double s, double* value);
// Extremes of the outline points of a group in the principal axes (ext 0–3) and in the plain
// or, with turn, the turned axes (ext 4–7), about the origin (y0, z0).
struct DWQB_Outline_Scan_Rec {
  int first;          // the next point initialises the ranges
  double y0, z0, c, s;
  int turn;
  double c2, s2;
  double ext[8];      // η min/max, ζ min/max, y' min/max, z' min/max
};
void Scan_DWQB_Outline_Extremes(const DWQB_Group_Rec* group, DWQB_Outline_Scan_Rec* scan);
int Find_DWQB_Shear_Extremes(int axis_mode, int n, double* minima, double beta, double* maxima, int divide);
int Clip_DWQB_Line_Outline(const DWQB_Line_Rec* line, double x,
                           int (*callback)(double, double, double, double, double, double, void*),
                           void* context);
int Shift_DWQB_Reference_Point(int code, double y, double z, double* oy, double* oz);
int Shift_DWQB_Reference_Angle(int code, double angle, double* out);
void Calc_DWQB_Line_Torsion_With_Fillets(const DWQB_Line_Rec* line, double* value);
bool DWQB_Piece_In_Use(const DWQB_Outline_Piece_Rec* p);
int DWQB_Piece_Steps(const DWQB_Outline_Piece_Rec* p);
