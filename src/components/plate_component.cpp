#include "components/plate_component.h"

#include <string>

#include "components/component_printing.h"
#include "components/component_support.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "platform/message_box.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;

namespace {

// The title of one part: "…:" at detail 1, in emphasis at detail 2 and more; raises the indent.
void Part_Title(FILE* list, int detail, const char* title, Gk_Indent* indent) {
  if (!list || detail < 1) return;
  if (detail == 1)
    Print_List_Text(list, "%s%s:\n", Line_Prefix, title);
  else
    Print_List_Text(list, "%s%s%s\n", Line_Prefix, Emphasis, title);
  indent->Raise();
}

}  // namespace

int Gk9_Compute(Gk9_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  Gk9_Clear_Results(rec);
  const double f_y = rec->material.f_y, f_u = rec->material.f_u;
  int result = 0;
  if (rec->with_tension) {
    Gk_Indent indent(list, false);
    Part_Title(list, detail, "Tragfähigkeit eines Blechs mit Zugbeanspruchung"_cp, &indent);
    rec->N_t_Rd = Calc_Plate_Tension_Resistance(f_y, f_u, rec->t, rec->b, rec->b_net, rec->gamma_M0, rec->gamma_M2,
                                                list, detail);
    result |= Print_Component_Resistance_Failure(list, rec->N_t_Rd);
  }
  if (rec->with_compression) {
    Gk_Indent indent(list, false);
    Part_Title(list, detail, "Tragfähigkeit eines Blechs mit Druckbeanspruchung"_cp, &indent);
    const int cls = rec->section_class;
    const double g0 = rec->gamma_M0;
    const bool effective = cls == 4;
    if (effective && rec->b_eff <= 0.01) {
      if (list && detail >= 1)
        Print_List_Text(list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n"_cp, Line_Prefix, cls);
    } else {
      const double width = effective ? rec->b_eff : rec->b;
      rec->N_c_Rd = g0 > 0.0 ? width * rec->t * f_y / g0 : 0.0;
      if (list) {
        const char* A = effective ? "A╬\\eff╬r"_cp : "A";
        if (detail >= 1)
          Print_List_Text(list, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d: N%sc,Rd%s = (%s%sf%sy%s) / %s%sM0%s = %.2lf kN  mit %s = %s%st = %.2lf cm²\n"_cp,
                          Line_Prefix, cls, Sub, Reset, A, Mult_Dot_Markup, Sub, Reset, Gk_Symbol::Gamma, Sub, Reset,
                          rec->N_c_Rd * 0.001, A, effective ? "b╬\\eff╬r"_cp : "b", Mult_Dot_Markup, width * rec->t * 0.01);
        else
          Print_List_Text(list, "%sDrucktragfähigkeit N%sc,Rd%s = %.2lf kN\n"_cp, Line_Prefix, Sub, Reset, rec->N_c_Rd * 0.001);
      }
    }
    result |= Print_Component_Resistance_Failure(list, rec->N_c_Rd);
  }
  if (rec->with_shear) {
    Gk_Indent indent(list, false);
    Part_Title(list, detail, "Tragfähigkeit eines Blechs mit Schubbeanspruchung"_cp, &indent);
    rec->V_Rd = Calc_Plate_Shear_Resistance(rec->b, rec->b_net, rec->t, f_y, f_u, rec->gamma_M0, rec->gamma_M2, list,
                                            detail, "b");
    result |= Print_Component_Resistance_Failure(list, rec->V_Rd);
  }
  return result;
}

int Gk9_Init(Gk9_Rec* rec) {
  if (!rec) return 0;
  *rec = Gk9_Rec{};
  Init_Material_Rec(&rec->material);
  return 0;
}

int Gk9_Check(Gk9_Rec* rec, FILE* list, int /*detail*/, int popup) {
  if (!rec) return 0;
  int invalid = 0;
  if (rec->t < 0.01 || rec->b < 0.01) invalid = 1;
  if (rec->l < 0.01) rec->l = 2.0 * rec->b;
  if (rec->with_compression && (rec->section_class < 1 || rec->section_class > 4)) {
    if (list) Print_List_Text(list, "%sQuerschnittsklasse %d nicht zulässig !\n"_cp, Line_Prefix, rec->section_class);
    if (popup) PrintMessage("Querschnittsklasse %d nicht zulässig!"_cp, rec->section_class);
    Note_Component_Refusal(std::string("Querschnittsklasse ") + std::to_string(rec->section_class) + " nicht zulässig!"_cp);
    invalid = 1;
  }
  if (rec->with_tension && rec->b_net - 0.01 > rec->b) {
    if (list) Print_List_Text(list, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", Line_Prefix);
    if (popup) PrintMessage("%s", "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
    Note_Component_Refusal("Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
    invalid = 1;
  }
  if (Check_Material_Rec(&rec->material, rec->t, list, popup, "")) invalid = 1;
  return invalid;
}

Gk9_Rec* Gk9_Clear_Results(Gk9_Rec* rec) {
  if (rec) rec->N_t_Rd = rec->N_c_Rd = rec->V_Rd = 0.0;
  return rec;
}

int Gk9_Take_Partial_Factors(Gk9_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  return 0;
}

int Gk9_Init_Standard(Gk9_Rec* rec) {
  if (!rec) return 0;
  Gk9_Init(rec);
  Set_Material_Standard(&rec->material);
  rec->with_tension = 1;
  rec->with_shear = 1;
  rec->with_compression = 0;
  rec->t = 8.0;
  rec->section_class = 1;
  rec->b = 280.0;
  rec->l = 560.0;
  rec->b_net = 236.0;
  Gk9_Take_Partial_Factors(rec);
  return 0;
}

int Gk9_Copy(const Gk9_Rec* src, Gk9_Rec* dst) {
  if (!dst) return 0;
  Gk9_Init(dst);
  if (!src) return 0;
  dst->genormt = src->genormt;
  dst->with_tension = src->with_tension;
  dst->with_compression = src->with_compression;
  dst->with_shear = src->with_shear;
  dst->section_class = src->section_class;
  dst->b_net = src->b_net;
  dst->b_eff = src->b_eff;
  dst->t = src->t;
  dst->b = src->b;
  dst->l = src->l;
  dst->gamma_M0 = src->gamma_M0;
  dst->gamma_M2 = src->gamma_M2;
  Copy_Material_Rec(&src->material, &dst->material);
  return 0;
}

int Gk9_Write(FILE* file, const Gk9_Rec* rec) {
  if (!file || !rec) return 1;
  int failed = 0;
  Gk_Write(file, &failed, " %d\n", Gk9_Version);
  Gk_Write(file, &failed, " %d %d %d %d\n", rec->with_tension, rec->with_compression, rec->with_shear, rec->section_class);
  Gk_Write(file, &failed, " %lf %lf %lf %lf %lf %lf\n", rec->b_net, rec->b, rec->t, 0.0, rec->gamma_M0, rec->gamma_M2);
  if (Write_Material_Rec(file, &rec->material)) failed = 1;
  Gk_Write(file, &failed, " %d %lf\n", rec->genormt, rec->b_eff);
  return failed;
}

int Gk9_Read(FILE* file, Gk9_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (Gk_Read_Version(file, Gk9_Version, &version)) return 1;
  if (version >= 1) {
    double dropped = 0.0;
    if (Gk_Read_Int(file, &rec->with_tension) || Gk_Read_Int(file, &rec->with_compression) ||
        Gk_Read_Int(file, &rec->with_shear) || Gk_Read_Int(file, &rec->section_class))
      return 1;
    if (Gk_Read_Double(file, &rec->b_net) || Gk_Read_Double(file, &rec->b) || Gk_Read_Double(file, &rec->t) ||
        Gk_Read_Double(file, &dropped) || Gk_Read_Double(file, &rec->gamma_M0))
      return 1;
    if (version >= 2 && Gk_Read_Double(file, &rec->gamma_M2)) return 1;
    if (Read_Material_Rec(file, &rec->material)) return 1;
    if (version >= 3 && Gk_Read_Int(file, &rec->genormt)) return 1;
    if (version >= 4 && Gk_Read_Double(file, &rec->b_eff)) return 1;
  }
  Gk9_Check(rec, nullptr, 0, 0);
  return 0;
}

int Gk9_Print_Input(const Gk9_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sBlechdicke t = %.1lf mm", Line_Prefix, rec->t);
  if (rec->with_compression || rec->with_tension) {
    Print_List_Text(list, ",  Blechbreite b = %.1lf mm", rec->b);
    if (rec->with_tension) Print_List_Text(list, ",  Netto-Breite b%snet%s = %.1lf mm", Sub, Reset, rec->b_net);
    if (rec->with_compression && rec->section_class == 4)
      Print_List_Text(list, ",  wirksame Breite b%seff%s = %.1lf mm", Sub, Reset, rec->b_eff);
  } else if (rec->with_shear) {
    Print_List_Text(list, ",  Blechhöhe h = %.1lf mm"_cp, rec->b);
    Print_List_Text(list, ",  Blechhöhe unter Lochabzug h%snet%s = %.1lf mm"_cp, Sub, Reset, rec->b_net);
  }
  Print_List_Text(list, "\n");
  if (rec->with_compression)
    Print_List_Text(list, "%sQuerschnittsklasse %d ╬S(%s)╬r\n"_cp, Line_Prefix, rec->section_class,
                    Get_Section_Class_Text(rec->section_class));
  Print_Material_Rec(&rec->material, list, 4, detail, "");
  Print_List_Text(list, "\n");
  if (rec->with_tension || rec->with_shear)
    Print_List_Text(list, "%sMaterialsicherheitsbeiwerte:  %s%sM0%s = %.2lf,  %s%sM2%s = %.2lf%s\n", Line_Prefix,
                    Gk_Symbol::Gamma, Sub, Reset, rec->gamma_M0, Gk_Symbol::Gamma, Sub, Reset, rec->gamma_M2,
                    Gk_Factor_Tag(rec->genormt));
  else
    Print_List_Text(list, "%sMaterialsicherheitsbeiwert:  %s%sM0%s = %.2lf%s\n", Line_Prefix, Gk_Symbol::Gamma, Sub,
                    Reset, rec->gamma_M0, Gk_Factor_Tag(rec->genormt));
  return 0;
}

const Basic_Component_Operations Gk9_Operations = {
    [](void* r, FILE* l, int d) { return Gk9_Compute(static_cast<Gk9_Rec*>(r), l, d); },
    [](void* r) { return Gk9_Init(static_cast<Gk9_Rec*>(r)); },
    [](void* r, FILE* l, int d, int p) { return Gk9_Check(static_cast<Gk9_Rec*>(r), l, d, p); },
    [](void* r) -> void* { return Gk9_Clear_Results(static_cast<Gk9_Rec*>(r)); },
    [](void* r) { return Gk9_Take_Partial_Factors(static_cast<Gk9_Rec*>(r)); },
    [](void* r) { return Gk9_Init_Standard(static_cast<Gk9_Rec*>(r)); },
    [](const void* s, void* d) { return Gk9_Copy(static_cast<const Gk9_Rec*>(s), static_cast<Gk9_Rec*>(d)); },
    [](FILE* f, const void* r) { return Gk9_Write(f, static_cast<const Gk9_Rec*>(r)); },
    [](FILE* f, void* r) { return Gk9_Read(f, static_cast<Gk9_Rec*>(r)); },
    [](const void* r, FILE* l, int d) { return Gk9_Print_Input(static_cast<const Gk9_Rec*>(r), l, d); },
    [](const void* r, double* w1, double* w2, double* h) {
      Gk9_Sketch_Extents(static_cast<const Gk9_Rec*>(r), w1, w2, h);
    },
    Draw_Sketch_Entry<Gk9_Rec, Gk9_Draw_Sketch>,
};
