/*
 * Converts strain planes and force vectors between polar and Cartesian form and re-expresses them
 * for a shifted and turned frame. Each frame move gets its shift from Shift_Of, and the variants
 * taking a frame record unpack it and forward. Nothing is kept between calls, and inputs are
 * copied before results are written, so a vector, plane or resultant may be converted in place.
 */
#include "general_section/strain_planes.h"

#include <cmath>

namespace {

constexpr double Two_Pi = 2.0 * M_PI;

// atan2 yields (−π, π], so one added turn is enough: −π/2 becomes 3π/2.
double Angle_In_Full_Turn(double a) {
  if (a < 0.0) a += Two_Pi;
  return a;
}

// The shift through the frame-block copy when a mode is given.
Xmasque_Reference_Frame Shift_Of(double dy, double dz, double dalpha, int mode) {
  Xmasque_Reference_Frame f{dy, dz, dalpha};
  // The block is rewritten in place; mode 0 skips the call and takes the shift as given.
  if (mode != 0) Copy_Xmasque_Frame_Block(&f, &f, mode);
  return f;
}

// N acts with the lever arms of the new origin before the axes turn. With N = 10, My = 8, Mz = 1
// and a frame at (0.2, 0.5) turned by π/2, the shift gives (3, 3) and the turn (3, −3).
void Shift_Then_Turn(const Xmasque_Resultants& in, const Xmasque_Reference_Frame& f, Xmasque_Resultants* out) {
  const double my = in.My - f.z0 * in.N;
  const double mz = in.Mz + f.y0 * in.N;
  Xmasque_Resultants r = in;
  r.My = my;
  r.Mz = mz;
  if (f.angle != 0.0) {
    const double c = std::cos(f.angle), s = std::sin(f.angle);
    r.My = c * my + s * mz;
    r.Mz = c * mz - s * my;
  }
  *out = r;
}

// Undoes Shift_Then_Turn in reverse order, because y0 and z0 are measured along the unturned axes.
// The moments (3, −3) of the example there turn back to (3, 3) and shift back to (8, 1).
void Turn_Then_Shift_Back(const Xmasque_Resultants& in, const Xmasque_Reference_Frame& f, Xmasque_Resultants* out) {
  double my = in.My, mz = in.Mz;
  if (f.angle != 0.0) {
    const double c = std::cos(f.angle), s = std::sin(f.angle);
    my = c * in.My - s * in.Mz;
    mz = c * in.Mz + s * in.My;
  }
  Xmasque_Resultants r = in;
  r.My = my + f.z0 * in.N;
  r.Mz = mz - f.y0 * in.N;
  *out = r;
}

}  // namespace

int Forces_To_Resultant_Form(const double in[4], double out[4]) {
  if (!in || !out) return 0;
  const double a = in[0], b = in[1], c = in[2], d = in[3];
  // A zero vector gets angle 0 explicitly, since atan2 of signed zeros can also return π.
  out[0] = (b == 0.0 && c == 0.0) ? 0.0 : Angle_In_Full_Turn(std::atan2(c, b));
  out[1] = a;
  out[2] = std::sqrt(b * b + c * c);
  out[3] = d;
  return 1;
}

int Forces_From_Resultant_Form(const double in[4], double out[4]) {
  if (!in || !out) return 0;
  const double t = in[0], a = in[1], r = in[2], d = in[3];
  out[0] = a;
  out[1] = r * std::cos(t);
  out[2] = r * std::sin(t);
  out[3] = d;
  return 1;
}

int Polar_To_Cartesian_Plane(const Xmasque_Polar_Strain_Plane* in, double out[4]) {
  if (!in) return 0;
  const double polar[4] = {in->angle, in->e0, in->kappa, in->x3};
  return Forces_From_Resultant_Form(polar, out);
}

int Cartesian_To_Polar_Plane(const double in[4], Xmasque_Polar_Strain_Plane* out) {
  if (!out) return 0;
  double polar[4];
  if (!Forces_To_Resultant_Form(in, polar)) return 0;
  *out = {polar[0], polar[1], polar[2], polar[3]};
  return 1;
}

int Prestrain_To_Strain_Plane(const Xmasque_Strain_Plane* plane, double t, Xmasque_Polar_Strain_Plane* out) {
  if (!plane || !out) return 0;
  const double b = -t * plane->ky, c = -t * plane->kz;
  out->e0 = -t * plane->e0;
  // κ stays non-negative, so the sign of −t goes into the angle: t = 1 with ky = 2, kz = 0 gives κ
  // = 2 at angle π.
  out->kappa = std::fabs(t) * std::sqrt(plane->ky * plane->ky + plane->kz * plane->kz);
  out->angle = (b == 0.0 && c == 0.0) ? 0.0 : Angle_In_Full_Turn(std::atan2(c, b));
  out->x3 = 0.0;
  return 1;
}

int Add_Xmasque_Strain_Planes(const Xmasque_Polar_Strain_Plane* a, const Xmasque_Polar_Strain_Plane* b,
                              Xmasque_Polar_Strain_Plane* out) {
  if (!out) return 0;
  const Xmasque_Polar_Strain_Plane zero{};
  const Xmasque_Polar_Strain_Plane pa = a ? *a : zero, pb = b ? *b : zero;
  // Polar gradients of different direction cannot be added directly, so their components are
  // summed: κ = 1 at 0 and κ = 1 at π/2 give √2 at π/4.
  const double gy = pa.kappa * std::cos(pa.angle) + pb.kappa * std::cos(pb.angle);
  const double gz = pa.kappa * std::sin(pa.angle) + pb.kappa * std::sin(pb.angle);
  out->e0 = pa.e0 + pb.e0;
  out->x3 = pa.x3 + pb.x3;
  if (gy == 0.0 && gz == 0.0) {
    out->angle = 0.0;
    out->kappa = 0.0;
  } else {
    out->angle = std::atan2(gz, gy);
    out->kappa = std::sqrt(gy * gy + gz * gz);
  }
  return 1;
}

int Move_Xmasque_Strain_Plane(const Xmasque_Polar_Strain_Plane* plane, double dy, double dz, double dalpha,
                              Xmasque_Polar_Strain_Plane* out, int mode) {
  if (!plane || !out) return 0;
  const Xmasque_Reference_Frame f = Shift_Of(dy, dz, dalpha, mode);
  const Xmasque_Polar_Strain_Plane p = *plane;
  *out = p;
  // The new e0 is the strain at the new origin: e0 = 1, κ = 2, angle 0 and y0 = 3 give 7. The
  // gradient keeps its size, and its angle is not brought back into one turn.
  out->e0 = p.e0 + p.kappa * (std::cos(p.angle) * f.y0 + std::sin(p.angle) * f.z0);
  out->angle = p.angle - f.angle;
  return 1;
}

int Move_Xmasque_Strain_Plane_By_Frame(const Xmasque_Polar_Strain_Plane* plane, const Xmasque_Reference_Frame* shift,
                                       Xmasque_Polar_Strain_Plane* out, int mode) {
  if (!shift) return 0;
  return Move_Xmasque_Strain_Plane(plane, shift->y0, shift->z0, shift->angle, out, mode);
}

int Move_Xmasque_Resultants(const Xmasque_Resultants* in, double dy, double dz, double dalpha,
                            Xmasque_Resultants* out, int mode) {
  if (!in || !out) return 0;
  Shift_Then_Turn(*in, Shift_Of(dy, dz, dalpha, mode), out);
  return 1;
}

int Move_Xmasque_Resultants_By_Frame(const Xmasque_Resultants* in, const Xmasque_Reference_Frame* shift,
                                     Xmasque_Resultants* out, int mode) {
  if (!shift) return 0;
  return Move_Xmasque_Resultants(in, shift->y0, shift->z0, shift->angle, out, mode);
}

int Move_Back_Xmasque_Resultants(const Xmasque_Resultants* in, double dy, double dz, double dalpha,
                                 Xmasque_Resultants* out, int mode) {
  if (!in || !out) return 0;
  Turn_Then_Shift_Back(*in, Shift_Of(dy, dz, dalpha, mode), out);
  return 1;
}

int Move_Back_Xmasque_Resultants_By_Frame(const Xmasque_Resultants* in, const Xmasque_Reference_Frame* shift,
                                          Xmasque_Resultants* out, int mode) {
  if (!shift) return 0;
  return Move_Back_Xmasque_Resultants(in, shift->y0, shift->z0, shift->angle, out, mode);
}

int Calc_Xmasque_Plane_Strain_At(const Xmasque_Section_Rec*, const Xmasque_Polar_Strain_Plane* plane, double y,
                                 double z, double* strain) {
  if (!plane || !strain) return 0;
  *strain = plane->e0 + plane->kappa * (std::cos(plane->angle) * y + std::sin(plane->angle) * z);
  return 1;
}

int Strain_Plane_To_Neutral_Axis(const Xmasque_Section_Rec*, const Xmasque_Polar_Strain_Plane* plane, double out[3]) {
  if (!plane || !out) return 0;
  const double t = plane->angle, e0 = plane->e0, k = plane->kappa;
  // Below −π/2 a further turn keeps the direction non-negative for angles from −π on: −3π/4 gives
  // 7π/4.
  out[0] = t < -M_PI / 2 ? t + 5.0 * M_PI / 2 : t + M_PI / 2;
  double d;
  // d is the signed distance of the zero line along the gradient; e0 = 2 and κ = −0.5 give 4. A
  // nearly uniform strain is capped at 1e10 with the sign of −e0/κ, which also avoids dividing by
  // κ = 0; that case takes +1e10.
  if (e0 == 0.0 && k == 0.0)
    d = 0.0;  // every fibre unstrained: no zero line, the origin stands for it
  else if (std::fabs(k) * 1e10 < std::fabs(e0))
    d = e0 * k > 0.0 ? -1e10 : 1e10;
  else
    d = -e0 / k;
  out[1] = d * std::cos(t);
  out[2] = d * std::sin(t);
  return 1;
}
