#include "components/component_printing.h"

#include "components/component_table.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

Component_Derivation_Indent::Component_Derivation_Indent(FILE* list)
    : before_(list ? Get_List_Left_Indent() : 0.0), on_(list != nullptr) {
  if (on_) Set_List_Left_Indent(before_ + 0.3);
}

Component_Derivation_Indent::~Component_Derivation_Indent() {
  if (on_) Set_List_Left_Indent(before_);
}

int Print_Component_Resistance_Failure(FILE* list, double R) {
  if (R >= 0.001) return 0;
  if (list) {
    if (R < -0.001)
      Print_List_Text(list, "%s%sWiderstand < 0 %s%s\n", Line_Prefix, Gk_Markup::Emphasis, Gk_Markup::Reset, Get_Failure_Mark());
    else
      Print_List_Text(list, "%s%sWiderstand = 0 %s%s\n", Line_Prefix, Gk_Markup::Emphasis, Gk_Markup::Reset, Get_Warning_Mark());
  }
  return 1;
}

void Print_Component_Partial_Factors(FILE* list, int genormt, const char* const* names, const double* values,
                                     int count) {
  if (!list || count <= 0) return;
  Print_List_Text(list, "%sMaterialsicherheitsbeiwert%s:", Line_Prefix, count > 1 ? "e" : "");
  for (int i = 0; i < count; ++i)
    Print_List_Text(list, "%s %s%s%s%s = %.2lf", i ? "," : "", Gk_Symbol::Gamma, Gk_Markup::Sub, names[i], Gk_Markup::Reset,
                    values[i]);
  Print_List_Text(list, "%s\n", genormt ? "  (genormt)" : "  (benutzerdefiniert)");
}
