// Walks over the outline-mode result tree (root group, part groups, line records and the
// shear-group entries of the parts), their small entry steps, and the cell buffer of the
// closed cells with its per-line system steps.
#pragma once

#include "section_model/dwqb_model.h"

struct DWQB_Walk_Rec {
  int (*root_start)(DWQB_Group_Rec* root, void* data);
  int (*group_start)(DWQB_Group_Rec* group, void* data);
  int (*child_line)(void* child, int kind, void* data);
  int (*shear_entry)(DWQB_Shear_Entry* entry, void* data);
  int (*group_end)(DWQB_Group_Rec* group, void* data);
  int (*root_end)(DWQB_Group_Rec* root, void* data);
  void* root_data;
  void* group_data;
  void* child_data;
  void* entry_data;
};

int Walk_DWQB_Group(DWQB_Group_Rec* group, DWQB_Walk_Rec* walk);
int Walk_DWQB_Parts(DWQB_Walk_Rec* walk);
void Sum_DWQB_Group_Values(DWQB_Group_Rec* group);
void Sum_DWQB_Group_Warping(DWQB_Group_Rec* group);
int Calc_DWQB_Root_Shear_Centre(DWQB_Group_Rec* root, DWQB_Shear_Centre_Rec* out);
int Calc_DWQB_Group_Shear_Centre(DWQB_Group_Rec* group, void* data);  // data: DWQB_Shear_Centre_Rec*

struct DWQB_Warping_Shift_Rec { double x, v, y_r, z_r; };
int Shift_DWQB_Line_Warping(DWQB_Shear_Entry* entry, void* shift);     // DWQB_Warping_Shift_Rec*
int Scale_DWQB_Line_Torsion_Flow(DWQB_Shear_Entry* entry, void* factor);  // double*
int Count_DWQB_Entries(DWQB_Shear_Entry* entry, void* counter);        // int*
struct DWQB_Entry_Search_Rec { int target, running, sign, code; };
int Find_DWQB_Entry_Code(DWQB_Shear_Entry* entry, void* search);       // DWQB_Entry_Search_Rec*
int Compare_DWQB_Ints(const void* a, const void* b);
int Get_DWQB_Line_Entry_Code(int line_number, int* direction);

// Closed cells of outline mode.
struct DWQB_Cell_Visitor {
  int (*cell_start)(DWQB_Line_Rec* first, int flags, void* data);
  int (*line)(DWQB_Line_Rec* line, DWQB_Line_Rec* first, int flags, void* data);
  int (*cell_end)(void* data);
  void* data;
};
int Visit_DWQB_Cells(DWQB_Group_Rec* group, DWQB_Cell_Visitor* visitor);
int Visit_DWQB_Cell(void** children, int count, DWQB_Line_Rec* first, int flags, DWQB_Cell_Visitor* visitor);
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line_Rec* first, int flags);
double* DWQB_Cell_Matrix();      // n × n, row-major
double* DWQB_Cell_Rhs(int k);    // right-hand side k (0, 1, 2) of n values
void Clear_DWQB_Cell_System();   // n² + 3n values to 0
int Add_Line_To_Cell_System(DWQB_Line_Rec* line);
int Apply_Cell_Solution_To_Line(DWQB_Line_Rec* line);
int Add_Line_To_Cell_System_1(DWQB_Line_Rec* line);
int Apply_Cell_Solution_To_Line_1(DWQB_Line_Rec* line);

// Accumulator of ∫dA, ∫y dA, ∫z dA along the edges of a line's outline.
struct DWQB_Shear_Constants_Acc {
  const DWQB_Line_Rec* line;
  int started;
  double position;
  double y_last, z_last;
  double A, Sy, Sz;
};
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2,
                                    DWQB_Shear_Constants_Acc* acc);
void Eval_DWQB_Line_Integrands(const DWQB_Line_Rec* line, int mode, double s, double* out);

// Work block of the warping walk over the parts: the whole section's strip values about its
// centroid, the current part's (filled by Begin_DWQB_Part_Warping) and the running sums.
struct DWQB_Warping_Walk_Work {
  double A, ys, zs, Iy, Iz, Iyz;
  double part_A, part_ys, part_zs, part_Iy, part_Iz, part_Iyz, part_alpha, part_I1, part_I2;
  // ΣF_y(V_y), ΣF_y(V_z), ΣF_z(V_y), ΣF_z(V_z), ΣM_c, Σ∫q_y²/t, Σ∫q_z²/t, Σ∫q_y q_z/t dx
  double sums[8];
  double IT_closed;  // closed-cell torsion terms of the parts
  int n_cells;       // closed cells of the parts
  // The last line visited: its area and first moments and its second moments about the pole
  // (the part's centroid): Σ(y − y_P)², Σ(y − y_P)(z − z_P), Σ(z − z_P)² dA.
  double line_A, line_Sy, line_Sz, line_Iyy_P, line_Iyz_P, line_Izz_P;
  // Its property record from the true outline, and five values of its centre-line strip, the
  // thin-walled line the shear flows run along: centroid y_s, z_s, principal angle α and the
  // principal moments I_1, I_2.
  DWQB_Section_Props_Rec line_props;
  double line_aux[5];
};

// Part start of the warping walk: the part's centroid, centroidal moments and principal axes
// into the work block; node marks, ω and accumulators cleared. Always 1.
int Begin_DWQB_Part_Warping(DWQB_Group_Rec* part, void* work);
// Shear-entry step: the open sectorial increment Δω of the line about the origin and its
// cut-off static moments S_1, S_2 (part's principal axes) carried along the chain. Always 1.
int Calc_DWQB_Line_Static_Moments(DWQB_Shear_Entry* entry, void* work);
// Child-line step: the line's strip area, first moments and second moments about the pole of
// the work block. Always 1.
int Visit_DWQB_Line_Warping(void* child, int kind, void* work);
// Shear flows of a part for unit V_y and V_z (static moments turned by the section's
// moments), closed-cell circulation, continuous ω, and the line integrals of the flows.
void Calc_DWQB_Part_Shear_Flow(DWQB_Group_Rec* part, void* work);
int Calc_DWQB_Part_Shear_Flow_Entry(DWQB_Group_Rec* part, void* work);
// Moves the lines of a part so that ω is continuous; the number of entries, or the result of
// the message when not every line could be reached.
int _Calc_Part_Warping(DWQB_Group_Rec* part, int flags);

// Work block of the warping shear walk: the pole (shear centre) and the shift that give ω of
// zero mean about it, I_ω, the ω range of the current part and of the section, and the sums.
struct DWQB_Warping_Shear_Work {
  double y_M, z_M, shift, I_w;
  double part_min, part_max;
  int n_part;
  double section_min, section_max;
  int n_section;
  double Fw[2];      // ΣF_y(T_ω), ΣF_z(T_ω)
  double int_qw2_t;  // Σ∫q_ω²/t dx
};

// q_ω of a line at s and its products: mode 1 q·L/t; 2 also 0; 3 also the moment of q about
// the reference point of ω and dy·q; 4 also dz·q; 5 also q²·L/t (tangent scaled to the line
// length). 1 when written, 0 for another mode or a missing line.
int Eval_DWQB_Warping_Shear_Point(const DWQB_Line_Rec* line, int mode, double s, double* out);
// Shear-entry step: the sectorial static moment S_ω of the line about the walk's pole carried
// along the chain, and the ω range of the line into the part's. Always 1.
int Calc_DWQB_Line_Sectorial_Moments(DWQB_Shear_Entry* entry, void* work);
// Group end: the warping shear flow of a part per unit T_ω (−S_ω/I_ω with its closed-cell
// circulation) and its line integrals. Always 1.
int Calc_DWQB_Part_Warping_Shear_Flow(DWQB_Group_Rec* part, void* work);
// Over all parts: shear centre of the root, the warping shear flow and its sums, then the
// shear-centre record once more from the completed root (its ω range and r_ω). 1.
int Calc_DWQB_Warping_Shear_Flow();

// Accumulator of the sectorial normalisation of the groups: the parent whose sums are
// corrected with the group's (null: none), the shift handed to the group's entries, and the
// totals of the normalised groups: area, first moments, the sum of the groups' own centroidal
// second moments of the strips (Σ∫(z − z̄_g)², Σ∫(y − ȳ_g)², Σ∫(y − ȳ_g)(z − z̄_g) dA) and
// the sectorial products.
// Mode 1 is the corrected walk of a section of several parts, once its shear centre M is
// known: each part then takes the constant that gives ω about M zero mean over the part, that
// is its mean ω plus the pole coefficients (z_M, −y_M) times the offset of the part's centroid
// from the parent's (centre); the totals are corrected, not added again.
struct DWQB_Sectorial_Norm_Rec {
  DWQB_Value_Block* parent;
  DWQB_Warping_Shift_Rec shift;
  double A, Sy, Sz;
  double sect[7];
  double Iy, Iz, Iyz;
  int n_groups;
  int mode;
  double pole[2];    // mode 1: z_M, −y_M
  double centre[2];  // mode 1: the parent's centroid
};
// Moves ω of a group to zero mean (in mode 1, about the shear centre): its sums (and the
// parent's) become those of ω − s, the shift s is left in the accumulator for the entries.
// Returns the parent's values.
DWQB_Value_Block* Normalise_DWQB_Group_Warping(DWQB_Value_Block* group, DWQB_Sectorial_Norm_Rec* acc);
// Group step of the walk: the group's sectorial sums gathered, then normalised. Always 1.
int Normalise_DWQB_Group_Warping_Checked(DWQB_Group_Rec* group, void* acc);
// The shear centre of a section of several parts from the totals of the zero-mean walk (pole
// at the origin): ∫ω_M y dA = ∫ω_M z dA = 0 with each part free to warp by its own constant,
// so the parts' own second moments take the place of the section's. A direction in which the
// parts have no second moment (parallel straight parts) leaves ω unchanged: that component is
// the centroid's. 1, or 0 without area.
int Calc_DWQB_Parts_Shear_Centre(const DWQB_Sectorial_Norm_Rec* acc, double* y_M, double* z_M);
// Sectorial integrals of every line (closed forms for straight lines of constant thickness,
// the Gauss rule otherwise), ω of zero mean over every part, the shear-centre record. 1.
int Calc_DWQB_Sectorial_Integrals();
// The warping walk over the parts: static moments, shear flows for unit V_y and V_z, cells
// and continuous ω of every part, then the sectorial integrals; the root's sums with the
// closed-cell torsion, the cell count and the shear-deformation terms (A times the walk's
// three energy sums). The sum c of the walk is the section's I_T (open and closed-cell terms):
// a last walk scales every line's first torsional flow by 1/c (0 when c is 0), from the flow
// per unit twist to the flow per unit torque. 1.
int Calc_DWQB_Warping_Walk();
