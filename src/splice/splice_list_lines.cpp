#include "splice/splice_list_lines.h"

#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "components/bolts_shear_component.h"
#include "components/plate_bearing_component.h"
#include "joint/splice_plate_set.h"
#include "list/verdict_lines.h"
#include "components/component_sketches.h"

#include <cstdio>
#include <string>

namespace {

void Result_Tab() {
  const double stop = 9.0;
  Set_List_Tab_Stops(2, nullptr, &stop, 1);
}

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
                  Get_Check_Relation(value, resistance), rhs, resistance, unit, Tolerated_Utilisation(U),
                  Get_Utilisation_Relation(U), Get_Utilisation_Mark(U));
}

void Print_Splice_Total_Line(FILE* list, double U) {
  if (list == nullptr) return;
  Result_Tab();
  Print_List_Text(list, "%sNachweis: ", Line_Prefix);
  Print_List_Text(list, "╬tGesamt: max U = %.3lf  %s  1  %s\n"_cp, Tolerated_Utilisation(U), Get_Utilisation_Relation(U),
                  Get_Utilisation_Mark(U));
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

double Calc_Splice_Bolt_Shear_Resistance(const Splice_Bolt_Pattern_Rec& pattern, int shear_planes, double L_j,
                                         double t_p, double gamma_M2, double gamma_M3, FILE* list, int detail,
                                         int sketches, int additional_info) {
  static Gk11_Rec shear;
  Gk11_Init(&shear);
  shear.genormt = 0;
  shear.gamma_M2 = gamma_M2;
  shear.gamma_M3 = gamma_M3;
  shear.shear_plane_options = pattern.thread_in_shear_plane ? Gk11_Thread_In_Shear_Plane : 0;
  shear.fastener = pattern.fastener;
  shear.m = shear_planes;
  shear.n_s = 1;
  shear.L_j = L_j;
  shear.t_p = t_p;
  if (Gk11_Check(&shear, list, additional_info, 0) != 0) {
    Print_Data_Check_Error_Line(list, "");
    return -1.0;
  }
  if (sketches) Draw_Splice_Component_Sketch(&Gk11_Operations, 11, &shear, list);
  if (list != nullptr && detail == 1) Print_List_Text(list, "%sAbschertragfähigkeit "_cp, Line_Prefix);
  if (Gk11_Compute(&shear, detail == 0 ? nullptr : list, detail >= 2) != 0 || shear.F_v_Rd <= 0.001) return -1.0;
  return shear.F_v_Rd;
}

void Init_Splice_Bearing(Gk12_Rec* rec, const Fastener_Rec& fastener, double gamma_M2, double t_p) {
  Gk12_Init(rec);
  rec->genormt = 0;
  rec->gamma_M2 = gamma_M2;
  rec->fastener = fastener;
  rec->n_s1 = rec->n_s2 = 1;
  rec->single_lap_rule = 0;
  rec->t_p = t_p;
}

void Format_Splice_Bolt_Force(char* out, int size, const char* index, int k, bool numbered) {
  if (out == nullptr || size <= 0) return;
  std::string format = "F╬\\Ed╬r"_cp;
  if (numbered) format += std::string(" = T╬\\"_cp) + index + "╬r"_cp;
  std::snprintf(out, static_cast<size_t>(size), format.c_str(), k);
}
