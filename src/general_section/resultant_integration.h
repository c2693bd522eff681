// Integration of stress resultants: for a plane of strain, the stresses of every group (from
// its law's segment table) summed into N, My, Mz and the prestrain term, with their
// derivatives on request. The frame and the law settings are the caller's again on return.
#pragma once

#include "general_section/xmasque_section.h"

// Blocks of the integrators: N, My, Mz, R3, then J(i, j) at 4 + 4·j + i.
inline constexpr int Xmasque_Block_Size = 20;
inline int Xmasque_J(int i, int j) { return 4 + 4 * j + i; }

// 0 without writing for a null out; out zero and 0 for a null section or plane or a plane
// that is not finite; otherwise 1 when every group was integrated.
int Calc_Xmasque_Resultants(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane, double factor,
                            Xmasque_Resultants* out);
int Calc_Xmasque_Resultants_Tangent(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                    double factor, Xmasque_Resultants_Tangent* out);
int Calc_Xmasque_Point_Strain_Stress(const Xmasque_Section_Rec* section, const Xmasque_Group_Rec* group,
                                     const Xmasque_Polar_Strain_Plane* plane, double y, double z, double* strain,
                                     double* stress);
int Add_Xmasque_Resultants(const Xmasque_Resultants* a, const Xmasque_Resultants* b, Xmasque_Resultants* out);
int Add_Xmasque_Resultant_Blocks(const Xmasque_Resultants_Tangent* a, const Xmasque_Resultants_Tangent* b,
                                 Xmasque_Resultants_Tangent* out);

// The inner steps, adding into the 20-double block they are given.
int Integrate_Xmasque_Section(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane, double* out,
                              double factor, int derivatives);
int Integrate_Xmasque_Group(Xmasque_Section_Rec* section, Xmasque_Law_Rec* law,
                            const Xmasque_Polar_Strain_Plane* plane, const Xmasque_Group_Rec* group, double weight,
                            double* out, int derivatives);
// The element integrators read the law's working plane (strain e0 + κ·v in the current frame)
// and its segment table.
int Integrate_Xmasque_Points(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight, double* out,
                             int derivatives);
int Integrate_Xmasque_Edge_Strip(const Xmasque_Law_Rec* law, const Xmasque_Edge_Rec* edge, double weight,
                                 double* out, int derivatives);
int Integrate_Xmasque_Circle(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight,
                             double* out, int derivatives);
int Integrate_Xmasque_Lines(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight, double* out,
                            int derivatives);
// The members of a group of any kind with its law's working plane: points, strips, circle or lines.
int Integrate_Xmasque_Group_Members(const Xmasque_Law_Rec* law, const Xmasque_Group_Rec* group, double weight,
                                    double* out, int derivatives);
// The effective plane of a group inside a section integration whose frame is already turned by
// the plane's angle: the plane along v, with the law's own plane (when asked and present) and the
// group's prestrain; the frame turned further by the combined angle when needed.
struct Xmasque_Group_Plane {
  Xmasque_Polar_Strain_Plane plane;  // angle and x3 0: the strain e0 + κ·v of the current frame
  Xmasque_Strain_Plane pre;          // the prestrain plane in the current frame
  int prestrain;                     // the prestrain applies
  int turned;                        // the frame was turned by theta
  double theta;
  Xmasque_Reference_Frame saved;
};
int Begin_Xmasque_Group_Plane(Xmasque_Section_Rec* section, const Xmasque_Law_Rec* law,
                              const Xmasque_Polar_Strain_Plane* plane, const Xmasque_Group_Rec* group,
                              int with_own_plane, Xmasque_Group_Plane* gp);
// Puts the frame back when Begin turned it.
void End_Xmasque_Group_Plane(Xmasque_Section_Rec* section, const Xmasque_Group_Plane* gp);
// Turns the moments (and with derivatives rows and columns 1, 2) of a block computed in a frame
// turned by θ back into the frame before the turn; the pairs of row and column 3 with them
// when prestrain is on.
void Turn_Xmasque_Block_Back(double* block, double theta, int derivatives, int prestrain);
