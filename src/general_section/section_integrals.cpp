/*
 * Computes section properties, zone resultants and a mean law plane with the stress integrators.
 * Under a unit law, whose stress is 1 or equals the strain, N, My and Mz turn into area, first
 * moments and second moments. Each unit pass writes its plane into a shared law and reads the
 * current frame, so a direction other than v is reached by turning and preparing the section, then
 * undoing both. The zone resultants use the section's own laws, with their tables restricted for
 * the time of the call.
 */
#include "general_section/section_integrals.h"

#include <cmath>
#include <cstring>

#include "general_section/law_evaluation.h"
#include "general_section/law_tables.h"
#include "general_section/resultant_integration.h"

namespace {

// Unit law 1: the stress 1; unit laws 2 and 3: the stress equal to the strain.
Xmasque_Law_Rec Make_Unit_Law(int kind) {
  Xmasque_Law_Rec law{};
  law.header.type = &Xmasque_Law_Type;
  law.segment_count = 1;
  law.segments[0] = {0.0, Xmasque_Open_Strain, 0.0, 0.0, kind == 0 ? 1.0 : 0.0, kind == 0 ? 0.0 : 1.0, 1.0, 1.0, kind};
  return law;
}

// Shared and writable: a unit pass stores its working plane here, so two passes with the same law
// must not run at once.
Xmasque_Law_Rec Unit_Law_1 = Make_Unit_Law(0);
Xmasque_Law_Rec Unit_Law_2 = Make_Unit_Law(1);
Xmasque_Law_Rec Unit_Law_3 = Make_Unit_Law(1);

// One pass of a unit law over the members of a group: N, My, Mz.
int Unit_Pass(Xmasque_Law_Rec* law, double e0, double kappa, const Xmasque_Group_Rec* group, double g, double r[4]) {
  double block[Xmasque_Block_Size] = {};
  law->working_plane = {0.0, e0, kappa, 0.0};
  const int ok = Integrate_Xmasque_Group_Members(law, group, g, block, 0);
  for (int i = 0; i < 4; ++i) r[i] = block[i];
  return ok;
}

}  // namespace

// A group without a law is refused, so callers may use group->law after a 1.
int Is_Xmasque_Group_Taken(const Xmasque_Group_Rec* group, int filter) {
  if (!group || !group->law) return 0;
  const int type = Get_Xmasque_Law_Type(group->law);
  if (type == 1) return (filter & Xmasque_Filter_Compression) ? 1 : 0;
  if (type == 2)
    return ((filter & Xmasque_Filter_Two_Sided_Flagged) && group->options.flags != 0) ||
                   ((filter & Xmasque_Filter_Two_Sided_Plain) && group->options.flags == 0)
               ? 1
               : 0;
  return (filter & Xmasque_Filter_Other) ? 1 : 0;
}

int Integrate_Xmasque_Group_Properties(Xmasque_Section_Rec* section, const Xmasque_Group_Rec* group, int level,
                                       Xmasque_Section_Properties* out) {
  if (!section || !group || !out) return 0;
  const double g = group->options.value;
  if (g == 0.0) return 1;
  if (group->kind < Xmasque_Point_Group || group->kind > Xmasque_Line_Group) return 0;
  double r[4];
  int ok = Unit_Pass(&Unit_Law_1, 1.0, 0.0, group, g, r);
  // Area, ∫v dA and ∫w dA; Mz is minus the integral over v, hence the sign.
  out->v[0] += r[0];
  out->v[1] += -r[2];
  out->v[2] += r[1];
  if (level == 1) return ok;
  // The stress equals v, so −Mz is ∫v² dA and My is ∫v·w dA. The pass stands before && so that it
  // runs even after an earlier failure.
  ok = Unit_Pass(&Unit_Law_2, 0.0, 1.0, group, g, r) && ok;
  out->v[4] += -r[2];
  out->v[5] += r[1];
  {
    const Xmasque_Reference_Frame saved = section->frame;
    // A working plane varies along v alone; ∫w² dA needs a frame turned by 90°, where the former w
    // is the new v.
    section->frame.angle += M_PI / 2;
    Prepare_Xmasque_Section(section, nullptr);
    ok = Unit_Pass(&Unit_Law_2, 0.0, 1.0, group, g, r) && ok;
    out->v[3] += -r[2];
    section->frame = saved;
    Prepare_Xmasque_Section(section, nullptr);
  }
  if (level == 2) return ok;
  if ((Get_Xmasque_Mode_Flags() & Xmasque_Mode_Prestrain) && (group->prestrain.flags & Xmasque_Plane_Active) &&
      (group->prestrain.e0 != 0.0 || group->prestrain.ky != 0.0 || group->prestrain.kz != 0.0) &&
      (group->kind == Xmasque_Point_Group || group->kind == Xmasque_Area_Group)) {
    Xmasque_Strain_Plane pre;
    Transform_Xmasque_Strain_Plane(&group->prestrain, section->frame.y0, section->frame.z0, section->frame.angle, &pre);
    double angle = std::atan2(pre.kz, pre.ky);
    if (angle < 0.0) angle += 2.0 * M_PI;
    // Turning by the angle puts the whole prestrain gradient on v: ky = 3, kz = 4 gives κ = 5.
    const double kappa = std::sqrt(pre.ky * pre.ky + pre.kz * pre.kz);
    const Xmasque_Reference_Frame saved = section->frame;
    const bool turn = std::fabs(angle) > 1e-10;
    if (turn) {
      section->frame.angle += angle;
      Prepare_Xmasque_Section(section, nullptr);
    }
    // With the stress e_p = a + κ·v: ∫e_p² dA = a·N + κ·∫e_p·v dA = a·N − κ·Mz.
    ok = Unit_Pass(&Unit_Law_3, pre.e0, kappa, group, g, r) && ok;
    out->v[9] += pre.e0 * r[0] - kappa * r[2];
    if (turn) {
      section->frame = saved;
      Prepare_Xmasque_Section(section, nullptr);
    }
  }
  return ok;
}

int Calc_Xmasque_Section_Properties(Xmasque_Section_Rec* section, int filter, int level,
                                    Xmasque_Section_Properties* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  if (!section) return 0;
  // Zero or less asks for everything; 1 stops after the centroid, 2 before the prestrain integral.
  if (level <= 0) level = 1000;
  int ok = Prepare_Xmasque_Section(section, nullptr);
  for (int i = 0; i < Get_PtrArr_Count(section->groups); ++i) {
    const auto* g = static_cast<const Xmasque_Group_Rec*>(section->groups->items[i]);
    if (Is_Xmasque_Group_Taken(g, filter) && !Integrate_Xmasque_Group_Properties(section, g, level, out)) ok = 0;
  }
  double* v = out->v;
  const double A = v[0];
  if (A != 0.0) {
    v[1] /= A;
    v[2] /= A;
  }
  if (level != 1) {
    // Moves the second moments from the frame's origin to the centroid, which v[1] and v[2] hold
    // by now; v[3] to v[5] keep their values about the origin.
    const double Iy = v[3] - A * v[2] * v[2];
    const double Iz = v[4] - A * v[1] * v[1];
    const double Iyz = v[5] - A * v[1] * v[2];
    if (std::fabs(Iyz) <= (std::fabs(Iz) + std::fabs(Iy)) * 1e-10) {
      v[6] = Iy;
      v[7] = Iz;
      v[8] = 0.0;
    } else {
      double phi = 0.5 * std::atan2(-2.0 * Iyz, Iy - Iz);
      const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
      double I1 = (Iy + Iz + R) / 2.0, I2 = (Iy + Iz - R) / 2.0;
      // Keeps the angle within ±45°, so v[6] stays with the axis nearer y. Iy = 2, Iz = 5, Iyz = 2
      // gives 6 and 1 at −63.4°; after the swap v[6] = 1, v[7] = 6 and the angle is 26.6°.
      if (phi > M_PI / 4 || phi < -M_PI / 4) {
        std::swap(I1, I2);
        phi += phi > 0.0 ? -M_PI / 2 : M_PI / 2;
      }
      v[6] = I1;
      v[7] = I2;
      v[8] = phi;
    }
  }
  return ok;
}

int Calc_Xmasque_Zone_Resultants(Xmasque_Section_Rec* section, const Xmasque_Polar_Strain_Plane* plane,
                                 double factor, double out[6]) {
  if (!section || !plane || !out) return 0;
  for (int i = 0; i < 6; ++i) out[i] = 0.0;
  for (int zone = 0; zone < 2; ++zone) {
    Restrict_Xmasque_Law_Tables(section, zone == 0 ? 1 : 2);
    Xmasque_Resultants r;
    Calc_Xmasque_Resultants(section, plane, factor, &r);
    double* o = out + 3 * zone;
    o[0] = r.N;
    // The point where the zone's force acts: N = −100, My = −500, Mz = 200 gives y = 2, z = 5.
    // Without a force both stay 0.
    if (r.N != 0.0) {
      o[1] = -r.Mz / r.N;
      o[2] = r.My / r.N;
    }
  }
  // The restriction acts on the section's laws, so it has to be lifted before returning.
  Restrict_Xmasque_Law_Tables(section, 0);
  return 1;
}

int Calc_Xmasque_Mean_Law_Plane(Xmasque_Section_Rec* section, int filter, Xmasque_Polar_Strain_Plane* out) {
  if (!out) return 0;
  *out = Xmasque_Polar_Strain_Plane{};
  if (!section) return 0;
  int ok = Prepare_Xmasque_Section(section, nullptr);
  double W = 0.0, N = 0.0, My = 0.0, Mz = 0.0;
  for (int i = 0; i < Get_PtrArr_Count(section->groups); ++i) {
    const auto* g = static_cast<const Xmasque_Group_Rec*>(section->groups->items[i]);
    if (!Is_Xmasque_Group_Taken(g, filter) || g->options.value == 0.0) continue;
    double r[4];
    if (!Unit_Pass(&Unit_Law_1, 1.0, 0.0, g, g->options.value, r)) ok = 0;
    W += r[0];
    if (!Unit_Pass(&Unit_Law_2, g->law->own_plane.e0, g->law->own_plane.kappa, g, g->options.value, r)) ok = 0;
    N += r[0];
    My += r[1];
    Mz += r[2];
  }
  // With a weight sum of zero or below, the zero plane set at the start remains.
  if (W > 0.0) {
    const double gy = -Mz / W, gz = My / W;
    double angle = (gy == 0.0 && gz == 0.0) ? 0.0 : std::atan2(gz, gy);
    if (angle < 0.0) angle += 2.0 * M_PI;
    *out = {angle, N / W, std::sqrt(gy * gy + gz * gz), 0.0};
  }
  return ok;
}
