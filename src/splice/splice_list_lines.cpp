#include "splice/splice_list_lines.h"

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "sketches/component_sketches.h"

namespace {

void Result_Tab() {
  const double stop = 9.0;
  Set_List_Tab_Stops(2, nullptr, &stop, 1);
}

const char* Mark(double U) { return U <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark(); }

}  // namespace

void Print_Splice_Check_Line(FILE* list, const char* lhs, double value, const char* rhs, double resistance,
                             const char* unit, double U, bool continued) {
  if (list == nullptr) return;
  if (!continued) {
    Result_Tab();
    Print_List_Text(list, "%sNachweis: ", Line_Prefix);
  } else {
    Print_List_Text(list, "%s          ", Line_Prefix);
  }
  Print_List_Text(list, "╬t%s = %.2lf %s  %s  %s = %.2lf %s  ê  U = %.3lf  %s  1  %s\n"_cp, lhs, value, unit,
                  Relation_Symbol_Le(value, resistance), rhs, resistance, unit, U, Relation_Symbol_Le(U, 1.0), Mark(U));
}

void Print_Splice_Total_Line(FILE* list, double U) {
  if (list == nullptr) return;
  Result_Tab();
  Print_List_Text(list, "%sNachweis: ", Line_Prefix);
  Print_List_Text(list, "╬tGesamt: max U = %.3lf  %s  1  %s\n"_cp, U, Relation_Symbol_Le(U, 1.0), Mark(U));
}

void Print_Splice_Ply_Heading(FILE* list, int detail, const char* name) {
  if (list == nullptr) return;
  if (detail >= 2) Add_List_Paragraph_Space(0.3);
  Print_List_Text(list, "%s╬H%s\n"_cp, Line_Prefix, name);
}

void Print_Splice_Load_Line(FILE* list, const char* text) {
  if (list != nullptr) Print_List_Text(list, "%s╬_%s\n"_cp, Line_Prefix, text);
}

void Draw_Splice_Component_Sketch(const Basic_Component_Operations* ops, int component, const void* rec, FILE* list) {
  if (list == nullptr) return;
  Component_Sketch_Frame f = Dispatcher_Sketch_Frame(component, 0);
  f.view = 1;
  f.label_margin = f.high_margin = f.right_margin = f.low_margin = 0.6;
  f.origin_extra_cm = 0.0;
  f.origin_zero = 0;
  Draw_Component_Sketch(ops, rec, f, list);
}
