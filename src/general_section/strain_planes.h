// Planes of strain and resultant vectors: polar and Cartesian forms, addition, the same plane
// or resultants seen from another frame, the strain at a point and the neutral axis.
#pragma once

#include "general_section/xmasque_section.h"

// (a, b, c, d) → (atan2(c, b) in [0, 2π), a, √(b² + c²), d) and back; planes (e0, ky, kz, x3)
// and force vectors (N, My, Mz, R3) alike.
int Forces_To_Resultant_Form(const double in[4], double out[4]);
int Forces_From_Resultant_Form(const double in[4], double out[4]);
int Polar_To_Cartesian_Plane(const Xmasque_Polar_Strain_Plane* in, double out[4]);
int Cartesian_To_Polar_Plane(const double in[4], Xmasque_Polar_Strain_Plane* out);
// The polar form of −t times the Cartesian prestrain plane.
int Prestrain_To_Strain_Plane(const Xmasque_Strain_Plane* plane, double t, Xmasque_Polar_Strain_Plane* out);
// Null operands count as the zero plane; the angle of the sum lies in (−π, π].
int Add_Xmasque_Strain_Planes(const Xmasque_Polar_Strain_Plane* a, const Xmasque_Polar_Strain_Plane* b,
                              Xmasque_Polar_Strain_Plane* out);
// The plane seen from a frame at (Δy, Δz) turned by Δα; a non-zero mode passes the shift
// through Copy_Xmasque_Frame_Block first (bit 0: the inverse shift).
int Move_Xmasque_Strain_Plane(const Xmasque_Polar_Strain_Plane* plane, double dy, double dz, double dalpha,
                              Xmasque_Polar_Strain_Plane* out, int mode);
int Move_Xmasque_Strain_Plane_By_Frame(const Xmasque_Polar_Strain_Plane* plane, const Xmasque_Reference_Frame* shift,
                                       Xmasque_Polar_Strain_Plane* out, int mode);
// Resultants re-expressed for a shifted and turned frame: shift then turn (variants 1, 2), or
// turn back then shift back (variants 3, 4). out may be in.
int Move_Xmasque_Resultants(const Xmasque_Resultants* in, double dy, double dz, double dalpha,
                            Xmasque_Resultants* out, int mode);
int Move_Xmasque_Resultants_By_Frame(const Xmasque_Resultants* in, const Xmasque_Reference_Frame* shift,
                                     Xmasque_Resultants* out, int mode);
int Move_Back_Xmasque_Resultants(const Xmasque_Resultants* in, double dy, double dz, double dalpha,
                                 Xmasque_Resultants* out, int mode);
int Move_Back_Xmasque_Resultants_By_Frame(const Xmasque_Resultants* in, const Xmasque_Reference_Frame* shift,
                                          Xmasque_Resultants* out, int mode);
int Calc_Xmasque_Plane_Strain_At(const Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                 double y, double z, double* strain);
// out: direction of the zero line, and the foot of the perpendicular from the origin. A plane
// without strain and gradient has no zero line: the point (0, 0) with the direction θ + π/2.
int Strain_Plane_To_Neutral_Axis(const Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                 double out[3]);
