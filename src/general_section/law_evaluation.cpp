/*
 * Turns a strain into stress and tangent: the strain is scaled for its branch, the table segment
 * that holds it is found, and that segment's normalised shape is evaluated. Lookup and evaluation
 * each scale the strain themselves, so both take the raw strain. The settings are plain variables
 * that hold for the whole process, so a caller that changes one for a single calculation has to
 * save it first and put it back afterwards.
 */
#include "general_section/law_evaluation.h"

#include <cmath>

#include "general_section/law_tables.h"

namespace {

Xmasque_Branch_Factors Branch_Factors{0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};
double Law_Factors[4] = {1.0, 1.0, 1.0, 1.0};
bool Law_Factors_Active = false;
double Law_Plane_Factor = 1.0;
int Mode_Flags = 0;

}  // namespace

// Eta is the strain measured from the segment's origin and scaled by s. Kinds 3 to 6 reach 1 at
// eta 1 and stay there. At eta 0.5 the parabola gives 0.5 * 1.5 = 0.75, and kind 4 with n = 2
// gives the same.
double Xmasque_Law_Shape(int kind, double eta, double n) {
  switch (kind) {
    case -1:
    case 0:
      return 0.0;
    case 1:
      return eta;
    case 2:
      return eta * (2.0 - eta);
    case 4:
      return eta < 1.0 ? eta * (n - eta) / (eta * (n - 2.0) + 1.0) : 1.0;
    case 5:
      return eta < 1.0 ? 3.0 * eta / (eta * eta * eta + 2.0) : 1.0;
    case 6:
      return eta < 1.0 ? 1.0 - std::sqrt(1.0 - eta * eta) : 1.0;
    default:  // 3, the power shape, and every kind not listed
      return eta < 1.0 ? 1.0 - std::pow(1.0 - eta, n) : 1.0;
  }
}

// Derivative of the shape with respect to eta, so both switches must change together. From eta 1
// on, kinds 3 to 6 return 0 to match the flat shape.
double Xmasque_Law_Shape_Slope(int kind, double eta, double n) {
  switch (kind) {
    case -1:
    case 0:
      return 0.0;
    case 1:
      return 1.0;
    case 2:
      return 2.0 * (1.0 - eta);
    case 4: {
      if (eta >= 1.0) return 0.0;
      const double d = eta * (n - 2.0) + 1.0;
      return (n - eta * (2.0 + eta * (n - 2.0))) / (d * d);
    }
    case 5: {
      if (eta >= 1.0) return 0.0;
      const double e3 = eta * eta * eta;
      return 6.0 * (1.0 - e3) / ((e3 + 2.0) * (e3 + 2.0));
    }
    case 6:
      return eta < 1.0 ? eta / std::sqrt(1.0 - eta * eta) : 0.0;
    default:
      return eta < 1.0 ? n * std::pow(1.0 - eta, n - 1.0) : 0.0;
  }
}

// A strain equal to the threshold counts as compression. Either set can be off on its own; its
// side then keeps factors of 1 and an unchanged strain.
double Scale_Xmasque_Branch_Strain(double strain, double* stress_factor, double* tangent_factor) {
  double sf = 1.0, tf = 1.0;
  const Xmasque_Branch_Factors& b = Branch_Factors;
  if (b.flags != 0) {
    if (strain <= b.threshold) {
      if (b.flags & 1) {
        sf = b.compression_stress;
        tf = b.compression_tangent;
        strain *= b.compression_strain;
      }
    } else if (b.flags & 2) {
      sf = b.tension_stress;
      tf = b.tension_tangent;
      strain *= b.tension_strain;
    }
  }
  if (stress_factor) *stress_factor = sf;
  if (tangent_factor) *tangent_factor = tf;
  return strain;
}

int Are_Xmasque_Branch_Factors_Active() { return Branch_Factors.flags != 0; }

int Calc_Xmasque_Segment_Stress(const Xmasque_Law_Segment* segment, double factor, double strain, double* stress,
                                double* tangent) {
  if (!segment) return 0;
  double sf, tf;
  const double e = Scale_Xmasque_Branch_Strain(strain, &sf, &tf);
  // A negative kind carries no stress, whatever A and B hold.
  if (segment->kind < 0) {
    if (stress) *stress = 0.0;
    if (tangent) *tangent = 0.0;
    return 1;
  }
  const double eta = (e - segment->e0) * segment->s;
  if (stress) *stress = (Xmasque_Law_Shape(segment->kind, eta, segment->n) * segment->A + segment->B) * sf * factor;
  // Chain rule: s turns the slope per eta into a slope per strain. The branch's strain factor is
  // not multiplied in, so the tangent factor has to contain it if the result is to be the
  // derivative of the stress.
  if (tangent)
    *tangent = Xmasque_Law_Shape_Slope(segment->kind, eta, segment->n) * segment->s * segment->A * tf * factor;
  return 1;
}

const Xmasque_Law_Segment* Find_Xmasque_Law_Segment(const Xmasque_Law_Segment* table, int count, double strain) {
  if (!table) return nullptr;
  const double e = Scale_Xmasque_Branch_Strain(strain, nullptr, nullptr);
  // Relies on segments ordered by rising e1. A strain exactly on a boundary belongs to the segment
  // on its compressive side.
  for (int i = 0; i < count; ++i)
    if (e <= table[i].e1) return &table[i];
  return nullptr;
}

int Calc_Xmasque_Law_Table_Stress(const Xmasque_Law_Rec* table, double factor, double strain, double* stress,
                                  double* tangent) {
  if (!table) return 0;
  const Xmasque_Law_Segment* seg = Find_Xmasque_Law_Segment(table->segments, table->segment_count, strain);
  // With no matching segment the outputs stay untouched and the result is still 1, so callers must
  // preset them.
  if (seg) Calc_Xmasque_Segment_Stress(seg, factor, strain, stress, tangent);
  return 1;
}

int Calc_Xmasque_Law_Stress(const Xmasque_Law_Rec* law, double strain, double* stress) {
  if (stress) *stress = 0.0;
  if (!law) return 0;
  // Building writes the table and the own plane into the record, hence the copy of the const law.
  Xmasque_Law_Rec copy = *law;
  if (!Build_Xmasque_Law_Table(&copy, nullptr)) return 0;
  double s = 0.0;
  Calc_Xmasque_Law_Table_Stress(&copy, 1.0, strain, &s, nullptr);
  if (stress) *stress = s;
  return 1;
}

int Get_Xmasque_Branch_Factors(Xmasque_Branch_Factors* out) {
  if (!out) return 0;
  *out = Branch_Factors;
  return 1;
}

int Set_Xmasque_Branch_Factors(const Xmasque_Branch_Factors* block) {
  if (!block) return 0;
  Branch_Factors = *block;
  return 1;
}

int Get_Xmasque_Branch_Stress_Factors(double strain, double* stress_factor, double* tangent_factor) {
  Scale_Xmasque_Branch_Strain(strain, stress_factor, tangent_factor);
  return 1;
}

int Set_Xmasque_Law_Factors(const double* block) {
  if (block) {
    for (int i = 0; i < 4; ++i) Law_Factors[i] = block[i];
    Law_Factors_Active = true;
  } else {
    for (double& f : Law_Factors) f = 1.0;
    Law_Factors_Active = false;
  }
  return 1;
}

// The return value tells whether factors are set: null means inactive, even though a given buffer
// is still filled. Without a buffer the pointer leads to the live array, which later setter calls
// change.
double* Get_Xmasque_Law_Factors(double* out) {
  if (out) {
    for (int i = 0; i < 4; ++i) out[i] = Law_Factors[i];
    return Law_Factors_Active ? out : nullptr;
  }
  return Law_Factors_Active ? Law_Factors : nullptr;
}

int Apply_Xmasque_Law_Factors(double* block) {
  if (!block) return 0;
  if (Law_Factors_Active)
    for (int i = 0; i < 4; ++i) block[i] *= Law_Factors[i];
  return 1;
}

int Multiply_Xmasque_Resultants(double* a, const double* b) {
  if (!a || !b) return 0;
  for (int i = 0; i < 4; ++i) a[i] *= b[i];
  return 1;
}

double Get_Xmasque_Law_Plane_Factor() { return Law_Plane_Factor; }
void Set_Xmasque_Law_Plane_Factor(double factor) {
  if (std::isfinite(factor)) Law_Plane_Factor = factor;
}

int Get_Xmasque_Mode_Flags() { return Mode_Flags; }
int Set_Xmasque_Mode_Flags(int word) {
  Mode_Flags = word;
  return Mode_Flags;
}

int Is_Xmasque_Prestrain_Active(const Xmasque_Strain_Plane* plane) {
  if (!(Mode_Flags & Xmasque_Mode_Prestrain) || !plane || !(plane->flags & Xmasque_Plane_Active)) return 0;
  return plane->e0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0;
}

// Gives 0 when prestrain is off, so the result can be added to a strain without a check.
double Calc_Xmasque_Prestrain_At(const Xmasque_Strain_Plane* plane, double y, double z) {
  if (!(Mode_Flags & Xmasque_Mode_Prestrain) || !plane || !(plane->flags & Xmasque_Plane_Active)) return 0.0;
  return plane->e0 + plane->ky * y + plane->kz * z;
}

// Looks only at the mode word and the section's flag, not at the planes themselves.
int Has_Xmasque_Active_Prestrain(const Xmasque_Section_Rec* section) {
  return section && (Mode_Flags & Xmasque_Mode_Prestrain) && (section->flags & Xmasque_Prestrain_Present) ? 1 : 0;
}
