#include "foundation/utilisation_verdicts.h"

#include "foundation/verdict_marks.h"

namespace {

// The list font's "≤".
constexpr const char* Less_Equal = "\xF3";

}  // namespace

double Tolerated_Utilisation(double u) { return u > 1.0 && u < Utilisation_Tolerance ? 1.0 : u; }

const char* Get_Utilisation_Mark(double u) {
  return Tolerated_Utilisation(u) <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark();
}

const char* Get_Utilisation_Relation(double u) {
  const double kept = Tolerated_Utilisation(u);
  if (!(kept <= 1.0)) return ">";
  return static_cast<float>(kept) < 1.0f ? "<" : Less_Equal;
}

const char* Get_Check_Relation(double design_value, double resistance) {
  if (resistance > 0.0 && design_value > resistance) return Get_Utilisation_Relation(design_value / resistance);
  const float e = static_cast<float>(design_value), r = static_cast<float>(resistance);
  if (e < r) return "<";
  if (e > r) return ">";
  return Less_Equal;
}
