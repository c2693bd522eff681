#include "components/beam_web_tension.h"

#include <cmath>

#include "components/component_printing.h"
#include "components/component_support.h"
#include "components/component_table.h"
#include "elements/partial_factors.h"
#include "elements/weld_geometry.h"
#include "foundation/code_page.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "components/component_sketches.h"

using namespace Gk_Markup;
namespace Sym = Gk_Symbol;

int Gk8_Init(Gk8_Rec* rec) {
  if (!rec) return 1;
  *rec = Gk8_Rec{};
  Init_Material_Rec(&rec->material);
  return 0;
}

Gk8_Rec* Gk8_Clear_Results(Gk8_Rec* rec) {
  if (!rec) return rec;
  rec->reserved = 0;
  rec->F_t_wb_Rd = 0.0;
  return rec;
}

int Gk8_Take_Partial_Factors(Gk8_Rec* rec) {
  if (!rec || !rec->genormt) return 0;
  rec->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
  rec->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
  return 0;
}

int Gk8_Init_Standard(Gk8_Rec* rec) {
  if (Gk8_Init(rec)) return 1;
  Set_Material_Standard(&rec->material);
  rec->t_wb = 8.0;
  rec->b_eff_t_wb = 100.0;
  Gk8_Take_Partial_Factors(rec);
  return 0;
}

int Gk8_Copy(const Gk8_Rec* src, Gk8_Rec* dst) {
  if (!src || !dst) return 1;
  Gk8_Init(dst);
  dst->genormt = src->genormt;
  dst->t_wb = src->t_wb;
  dst->b_eff_t_wb = src->b_eff_t_wb;
  dst->gamma_M0 = src->gamma_M0;
  dst->gamma_M2 = src->gamma_M2;
  Copy_Material_Rec(&src->material, &dst->material);
  dst->ultimate = src->ultimate;
  dst->welds_ignored = src->welds_ignored;
  dst->weld_method = src->weld_method;
  dst->a_w = src->a_w;
  return 0;
}

int Gk8_Check(Gk8_Rec* rec, FILE* list, int /*detail*/, int popup) {
  if (!rec) return 1;
  if (rec->t_wb < 0.01 || std::fabs(rec->b_eff_t_wb) < 0.01) return 1;
  if (Check_Material_Rec(&rec->material, rec->t_wb, list, popup, "Steg: ")) return 1;
  return 0;
}

int Gk8_Compute(Gk8_Rec* rec, FILE* list, int detail) {
  if (!rec) return 1;
  rec->reserved = 0;
  rec->F_t_wb_Rd = 0.0;
  const char* dot = Mult_Dot_Markup;
  const double b = rec->b_eff_t_wb;
  const double t = rec->t_wb;
  const double indent = list ? Get_List_Left_Indent() : 0.0;

  if (list && detail >= 1) {
    if (detail >= 2) {
      Print_List_Text(list, "%s%swirksame Breite%s\n", Line_Prefix, Emphasis, Reset);
      Set_List_Left_Indent(indent + 0.3);
      Print_List_Text(list, "%swirksame Breite des Trägerstegs mit Zugbeanspruchung"_cp, Line_Prefix);
    } else {
      Print_List_Text(list, "%swirksame Breite", Line_Prefix);
    }
    Print_List_Text(list, "  b%seff,t,wb%s = %.1lf mm  (l%seff%s aus Gk 5)\n", Sub, Reset, b, Sub, Reset);
    if (detail >= 2) Set_List_Left_Indent(indent);
  }

  const bool ult = rec->ultimate == 1;
  const double f = ult ? rec->material.f_u : rec->material.f_y;
  const double gamma = ult ? rec->gamma_M2 : rec->gamma_M0;
  double F = gamma > 0.0 ? b * t * f / gamma : 0.0;
  if (list) {
    if (detail >= 2)
      Print_List_Text(list, "%s%sTragfähigkeit eines Trägerstegs mit Zugbeanspruchung%s\n"_cp, Line_Prefix, Emphasis,
                      Reset);
    Set_List_Left_Indent(indent + 0.3);
    Print_List_Text(list, "%sF%st,wb,Rd%s = b%seff,t,wb%s%st%swb%s%sf%s%s,wb%s / %s%s%s%s = %.1lf kN", Line_Prefix, Sub,
                    Reset, Sub, Reset, dot, Sub, Reset, dot, Sub, ult ? "u" : "y", Reset, Sym::Gamma, Sub,
                    ult ? "M2" : "M0", Reset, F * 0.001);
    if (detail >= 2) {
      if (ult)
        Print_List_Text(list, ",  f%su,wb%s = %.1lf N/mm%s,  %s%sM2%s = %.2lf", Sub, Reset, f, Sym::Squared, Sym::Gamma,
                        Sub, Reset, gamma);
      else
        Print_List_Text(list, ",  f%sy,wb%s = %.1lf N/mm%s", Sub, Reset, f, Sym::Squared);
    }
    Print_List_Text(list, "\n");
    Set_List_Left_Indent(indent);
  }

  if (!rec->welds_ignored && rec->a_w > 0.1) {
    Plate_Rec plate;
    Init_Plate_Rec(&plate);
    Copy_Material_Rec(&rec->material, &plate.material);
    plate.t = t;
    FILE* weld_list = detail >= 1 ? list : nullptr;
    double F_w;
    if (rec->weld_method == 1) {
      const double f_vw = Calc_Weld_Shear_Strength(&plate, &plate, rec->gamma_M2, weld_list, detail);
      F_w = 2.0 * f_vw * rec->a_w * b;
    } else {
      const double f_1w = Calc_Weld_Strength_Directional(&plate, &plate, rec->gamma_M2, weld_list, detail);
      F_w = 1.4142135623730951 * f_1w * rec->a_w * b;
    }
    if (list) {
      Print_List_Text(list, "%sZugtragfähigkeit der Schweißnähte:  F%st,w,Rd%s"_cp, Line_Prefix, Sub, Reset);
      if (detail >= 1) {
        if (rec->weld_method == 1)
          Print_List_Text(list, " = 2%sf%svw,d%s%sa%sb%seff,t%s", dot, Sub, Reset, dot, dot, Sub, Reset);
        else
          Print_List_Text(list, " = 2%s1/2%s%sf%s1w,d%s%sa%sb%seff,t%s", Sup, Reset, dot, Sub, Reset, dot, dot, Sub,
                          Reset);
      }
      Print_List_Text(list, " = %.2lf kN", F_w * 0.001);
      if (F_w >= F - 0.01) {
        Print_List_Text(list, "  (%s %.2lf kN, nicht maßgebend)\n"_cp, Sym::Greater_Equal, F * 0.001);
      } else {
        if (detail >= 2) Print_List_Text(list, ",  a = %.1lf mm,  b%seff,t%s = %.1lf mm", rec->a_w, Sub, Reset, b);
        Print_List_Text(list, "\n%sGesamttragfähigkeit des Blechs:  F%st,wb,Rd%s = F%st,w,Rd%s = %.2lf kN\n"_cp,
                        Line_Prefix, Sub, Reset, Sub, Reset, F_w * 0.001);
      }
    }
    if (F_w < F) F = F_w;
  }
  rec->F_t_wb_Rd = F;
  return Print_Component_Resistance_Failure(list, F);
}

int Gk8_Write(FILE* file, const Gk8_Rec* rec) {
  if (!file || !rec) return 1;
  if (std::fprintf(file, " %d\n", Gk8_Rec_Version) < 0) return 1;
  if (std::fprintf(file, " %lf %lf %lf\n", rec->t_wb, rec->b_eff_t_wb, rec->gamma_M0) < 0) return 1;
  if (Write_Material_Rec(file, &rec->material)) return 1;
  if (std::fprintf(file, " %d %d %lf %lf\n", rec->genormt, rec->welds_ignored, rec->a_w, rec->gamma_M2) < 0) return 1;
  return 0;
}

int Gk8_Read(FILE* file, Gk8_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (std::fscanf(file, "%d", &version) != 1 || !Check_Record_Version(version, Gk8_Rec_Version, 0)) return 1;
  Gk8_Rec r = *rec;
  if (version >= 1) {
    if (std::fscanf(file, "%lf %lf %lf", &r.t_wb, &r.b_eff_t_wb, &r.gamma_M0) != 3) return 1;
    if (Read_Material_Rec(file, &r.material)) return 1;
  }
  if (version >= 2 && std::fscanf(file, "%d", &r.genormt) != 1) return 1;
  if (version >= 3 && std::fscanf(file, "%d %lf %lf", &r.welds_ignored, &r.a_w, &r.gamma_M2) != 3) return 1;
  r.ultimate = 0;
  r.weld_method = 1;
  *rec = r;
  return 0;
}

int Gk8_Print_Input(const Gk8_Rec* rec, FILE* list, int detail) {
  if (!rec || !list) return 0;
  Print_List_Text(list, "%sTräger:  "_cp, Line_Prefix);
  Print_List_Text(list, "%sStegdicke t%swb%s = %.1lf mm,  ", Line_Prefix, Sub, Reset, rec->t_wb);
  Print_Material_Rec(&rec->material, list, 0, detail, "wb");
  Print_List_Text(list, "%seffektive Breite des Trägerstegs mit Zug b%seff,t,wb%s = %.1lf mm  (i.A. %sl%seff%s aus Grundkomponente 5)\n"_cp,
                  Line_Prefix, Sub, Reset, rec->b_eff_t_wb, Sym::Sum, Sub, Reset);
  const bool weld = rec->a_w > 0.1;
  if (weld) {
    if (rec->welds_ignored)
      Print_List_Text(list, "%sDie Schweißnähte werden bei Ermittlung der Zugtragfähigkeit nicht berücksichtigt.\n"_cp,
                      Line_Prefix);
    else
      Print_List_Text(list, "%sSchweißnähte zwischen Blech und Trägersteg a%sw%s = %.1lf mm\n"_cp, Line_Prefix, Sub,
                      Reset, rec->a_w);
  }
  const char* names[2] = {"M0", "M2"};
  const double values[2] = {rec->gamma_M0, rec->gamma_M2};
  Print_Component_Partial_Factors(list, rec->genormt, names, values, weld && !rec->welds_ignored ? 2 : 1);
  return 0;
}

namespace {

int Op_Compute(void* r, FILE* list, int detail) { return Gk8_Compute(static_cast<Gk8_Rec*>(r), list, detail); }
int Op_Init(void* r) { return Gk8_Init(static_cast<Gk8_Rec*>(r)); }
int Op_Check(void* r, FILE* list, int detail, int popup) {
  return Gk8_Check(static_cast<Gk8_Rec*>(r), list, detail, popup);
}
void* Op_Clear(void* r) { return Gk8_Clear_Results(static_cast<Gk8_Rec*>(r)); }
int Op_Factors(void* r) { return Gk8_Take_Partial_Factors(static_cast<Gk8_Rec*>(r)); }
int Op_Standard(void* r) { return Gk8_Init_Standard(static_cast<Gk8_Rec*>(r)); }
int Op_Copy(const void* s, void* d) { return Gk8_Copy(static_cast<const Gk8_Rec*>(s), static_cast<Gk8_Rec*>(d)); }
int Op_Write(FILE* f, const void* r) { return Gk8_Write(f, static_cast<const Gk8_Rec*>(r)); }
int Op_Read(FILE* f, void* r) { return Gk8_Read(f, static_cast<Gk8_Rec*>(r)); }
int Op_Print(const void* r, FILE* list, int detail) {
  return Gk8_Print_Input(static_cast<const Gk8_Rec*>(r), list, detail);
}

void Op_Sketch_Extents(const void* r, double* w1, double* w2, double* h) {
  Gk8_Sketch_Extents(static_cast<const Gk8_Rec*>(r), w1, w2, h);
}

}  // namespace

const Basic_Component_Operations Gk8_Operations = {Op_Compute, Op_Init,  Op_Check, Op_Clear, Op_Factors, Op_Standard,
                                                   Op_Copy,    Op_Write, Op_Read,  Op_Print, Op_Sketch_Extents, Draw_Sketch_Entry<Gk8_Rec, Gk8_Draw_Sketch>};
