#include "profiles/plate_classification.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

int Classify_Plate_Under_Force(int support, double c, double t, const Material_Rec* material, double /*N*/,
                               double /*extra*/, FILE* /*list*/, int /*detail*/) {
  const double f_y = material ? material->f_y : 0.0;
  if (c < 0.001 || t < 0.001 || f_y < 0.001) return 0;
  const double E = (material && material->E > 0.001) ? material->E : 210000.0;
  const double eps = std::sqrt(235.0 / f_y * E / 210000.0);
  const double ratio = c / t;
  // Table 5.2: internal parts in compression 33ε / 38ε / 42ε, outstands 9ε / 10ε / 14ε.
  const double l1 = support == Plate_Support_Outstand ? 9.0 : 33.0;
  const double l2 = support == Plate_Support_Outstand ? 10.0 : 38.0;
  const double l3 = support == Plate_Support_Outstand ? 14.0 : 42.0;
  if (ratio <= l1 * eps + 1e-9) return 1;
  if (ratio <= l2 * eps + 1e-9) return 2;
  if (ratio <= l3 * eps + 1e-9) return 3;
  return 4;
}

int Classify_Stiffeners(double c, double t, const Plate_Rec* plate, double /*a*/, double /*b*/, FILE* list, int detail) {
  if (c < 0.001 || t < 0.001) return 0;
  const int cls = Classify_Plate_Under_Force(Plate_Support_Outstand, c, t, plate ? &plate->material : nullptr, 0.0, 0.0,
                                             nullptr, 0);
  const int result = cls == 4 ? 1 : 0;
  if (list && detail >= 1)
    Print_List_Text(list, "%sVoraussetzung: Steifen nicht beulgefährdet:  Querschnittsklasse %d %s 3  %s\n"_cp, Line_Prefix, cls,
                    Relation_Symbol_Le(cls, 3), result ? Get_Not_Ok_Mark() : Get_Ok_Mark());
  return result;
}
