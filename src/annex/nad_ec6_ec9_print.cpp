#include "annex/nad_ec6_ec9_print.h"

#include "annex/app_registry.h"
#include "annex/nad_ec3_print.h"
#include "annex/nad_norms.h"
#include "annex/nad_params.h"
#include "foundation/code_page.h"
#include "platform/list_library.h"

int EC6_Print_Sections[2] = {};
int EC9_Print_Sections[3] = {};

namespace {

void Annex_Title_Block(FILE* list) {
  std::fprintf(list, "#SHOWTABLE\n1 1 0\n");
  std::fprintf(list, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"_cp);
  std::fprintf(list, " %s\n", Get_NAD_Name());
  std::fprintf(list, "0 0 -1 -1\n");
  std::fprintf(list, "#END_OF_TEXT\n");
}

void Norm_Block(FILE* list, unsigned int code) {
  std::fprintf(list, "#SHOWTABLE\n0 0 1\n");
  std::fprintf(list, " %s\n", Get_Norm_Designation(code, 0, 0));
  std::fprintf(list, "0 0 -1 -1\n");
  std::fprintf(list, "#END_OF_TEXT\n");
}

void Column_Heads(FILE* list) {
  std::fprintf(list, "#SHOWTABLE\n0 0 0\n");
  std::fprintf(list, "1 0 -1 -1 2\n 12 42\n");
  std::fprintf(list, " Kapitel      Wert                          Bedeutung\n");
}

void Ec9_Row(FILE* list, const char* index, double value, const char* label) {
  std::fprintf(list, "              %-11.11s = %-5.2lf               %-40s\n", NAD_Gamma_Symbol(index), value, label);
}

}  // namespace

void Select_NAD_EC6_Print_Sections() {
  EC6_Print_Sections[0] = EC6_Print_Sections[1] = 0;
  if (Has_NAD_Subsection_Strings()) {
    EC6_Print_Sections[0] = Is_NAD_Subsection_Used(6, 0) != 0;
    EC6_Print_Sections[1] = Is_NAD_Subsection_Used(6, 1) != 0;
    return;
  }
  const int application = Get_Current_Application();
  EC6_Print_Sections[0] = 1;
  EC6_Print_Sections[1] = application == 100 || application == 94;
}

void Select_NAD_EC9_Print_Sections() {
  for (int p = 0; p < 3; ++p) EC9_Print_Sections[p] = Has_NAD_Subsection_Strings() ? Is_NAD_Subsection_Used(9, p) != 0 : 1;
}

void Print_NAD_EC6_Params(FILE* list) {
  const NAD_EC6_Params_Rec* rec = Get_NAD_EC6_Params();
  if (!list || !rec) return;
  Select_NAD_EC6_Print_Sections();
  OLI_setFlags(list, 896);
  OLI_reserveSpaceCM(list, 6.0);
  Annex_Title_Block(list);
  OLI_setYPositionCM(list, 1, -0.5);
  Norm_Block(list, 22);
  OLI_setYPositionCM(list, 1, -0.5);
  OLI_setMarginsCM(list, 1, 0.0, 0.0);
  Column_Heads(list);
  if (EC6_Print_Sections[0]) {
    std::fprintf(list, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp);
    std::fprintf(list, "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp);
    std::fprintf(list,
                 "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende Bemessungssituation\n"_cp,
                 rec->gamma_M_persistent);
    if (EC6_Print_Sections[1]) {
      std::fprintf(list, "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n"_cp,
                   rec->gamma_M_accidental);
      std::fprintf(list, "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n"_cp,
                   rec->gamma_M_seismic);
    }
  }
  std::fprintf(list, " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n"_cp,
               rec->gamma_M_sls);
  std::fprintf(list, "#END_OF_TEXT\n");
}

void Print_NAD_EC9_Params(FILE* list) {
  const NAD_EC9_Params_Rec* rec = Get_NAD_EC9_Params();
  if (!list || !rec) return;
  Select_NAD_EC9_Print_Sections();
  OLI_setFlags(list, 896);
  OLI_reserveSpaceCM(list, 6.0);
  Norm_Block(list, 29);
  OLI_setYPositionCM(list, 1, -0.5);
  Column_Heads(list);
  if (EC9_Print_Sections[0]) {
    std::fprintf(list, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp);
    Ec9_Row(list, "M0", rec->gamma_M0, "Querschnittsversagen");
    Ec9_Row(list, "M1", rec->gamma_M1, "Stabilitätsversagen"_cp);
    if (EC9_Print_Sections[1]) Ec9_Row(list, "M2", rec->gamma_M2, "Bruchversagen infolge Zug");
  }
  std::fprintf(list, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  std::fprintf(list, "              %-7.7s = %-5.2lf               %-40s\n", "C", rec->c_eq_6_15, "Konstante, ANMERKUNG 2");
  if (EC9_Print_Sections[0] && EC9_Print_Sections[2]) {
    std::fprintf(list, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp);
    Ec9_Row(list, "Mp", rec->gamma_Mp, "Bolzenverbindungen");
    Ec9_Row(list, "Mw", rec->gamma_Mw, "Schweißverbindungen"_cp);
    Ec9_Row(list, "Ms,ser", rec->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
    Ec9_Row(list, "Ms,ult", rec->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
    Ec9_Row(list, "Ma", rec->gamma_Ma, "Geklebte Verbindungen");
    Ec9_Row(list, "Mp,ser", rec->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
  }
  std::fprintf(list, "\n");
  std::fprintf(list, "#END_OF_TEXT\n");
}
