// The print rules that every basic component's computation shares: the derivation indented
// by 0.3 cm and restored on every exit, the lines for a resistance below 0.001 N, and the
// partial-factor line of an input printout.
#pragma once

#include <cstdio>

// Raises the list's left indent by 0.3 cm for its lifetime (nothing without a list).
class Component_Derivation_Indent {
 public:
  explicit Component_Derivation_Indent(FILE* list);
  ~Component_Derivation_Indent();
  Component_Derivation_Indent(const Component_Derivation_Indent&) = delete;
  Component_Derivation_Indent& operator=(const Component_Derivation_Indent&) = delete;

 private:
  double before_;
  bool on_;
};

// 1 when the governing resistance R is below 0.001 N, with the line "Widerstand < 0 " and the
// failure mark (R < −0.001) or "Widerstand = 0 " and the warning mark; 0 otherwise.
int Print_Component_Resistance_Failure(FILE* list, double R);

// "Materialsicherheitsbeiwert:" (one factor) or "…beiwerte:" with the factors "%.2lf" as
// "γ_M0 = 1.00" and "  (genormt)" or "  (benutzerdefiniert)". names are the indices ("M0").
void Print_Component_Partial_Factors(FILE* list, int genormt, const char* const* names, const double* values,
                                     int count);
