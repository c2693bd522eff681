#include "annex/sheets/nad_sheets.h"

#include <string>
#include <vector>

#include "annex/app_registry.h"
#include "annex/nad_ec3_print.h"
#include "annex/nad_ec6_ec9_print.h"
#include "annex/nad_text_io.h"
#include "annex/sheets/nad_sheet_parts.h"
#include "foundation/code_page.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_events.h"
#include "sheetkit/view_items.h"

namespace nad_sheet {

Sheet_Colours Colours;
int Always = 1;

void Look_Up_Colours() {
  if (Colours.known) return;
  Colours.row = Nearest_Color_Index(234, 255, 251);
  Colours.header = Nearest_Color_Index(205, 254, 244);
  Colours.line = Nearest_Color_Index(130, 130, 130);
  Colours.black = Nearest_Color_Index(0, 0, 0);
  Colours.grey = Nearest_Color_Index(150, 150, 150);
  Colours.known = true;
}

int Band_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
             int font, int band_above, int explanation_font) {
  if (height != 0) {
    Add_View_Rectangle(area, 4, y - band_above, 56, y + height, Colours.row);
    Add_View_Rectangle(area, 200, y - band_above, 382, y + height, Colours.row);
  }
  if (clause && *clause) Add_View_Text(area, 10, y + 10, clause, font, Colours.black, 0);
  if (parameter && *parameter) Add_View_Text(area, 67, y + 10, parameter, font, Colours.black, 0);
  if (explanation && *explanation) Add_View_Text(area, 206, y + 10, explanation, explanation_font, Colours.black, 0);
  return y + height;
}

// Section band with the check box that opens it; answers the y below it.
int Section_Head(int area, int y, const char* title, int* open) {
  Add_View_Rectangle(area, 4, y, 382, y + 19, Colours.header);
  Add_View_Check_Box(area, 26, y + 13, title, Font_Title, Colours.black, open, &Always);
  return y + 24;
}

namespace {

// The factor fields drawn so far with the value each showed last.
struct Shown_Factor {
  double* value;
  double shown;
};
std::vector<Shown_Factor> Shown_Factors;

void* Check_Resistance_Factor(void* number) {
  auto* v = static_cast<double*>(number);
  for (Shown_Factor& f : Shown_Factors) {
    if (f.value != v) continue;
    if (*v >= NAD_Resistance_Factor_Low && *v <= NAD_Resistance_Factor_High)
      f.shown = *v;
    else
      *v = f.shown;
    break;
  }
  return number;
}

}  // namespace

void Add_Resistance_Factor_Field(int area, int x, int y, double* value, const char* format, int* editable) {
  Add_View_Float_Field(area, x, y, value, format, Font_Text, Colours.black, editable);
  Set_View_Item_Check_Callback(area, Check_Resistance_Factor);
  for (Shown_Factor& f : Shown_Factors)
    if (f.value == value) {
      f.shown = *value;
      return;
    }
  Shown_Factors.push_back({value, *value});
}

int Column_Titles(int area, int y) {
  Band_Row(area, y, 6, "", "", "", Font_Clause);
  Add_View_Text(area, 10, y + 22, "Kapitel", Font_Title, Colours.black, 0);
  Add_View_Text(area, 67, y + 22, "Parameter", Font_Title, Colours.black, 0);
  Add_View_Text(area, 206, y + 22, "Erläuterung"_cp, Font_Title, Colours.black, 0);
  Add_View_Line(area, 4, y + 28, 382, y + 28, Colours.line);
  return y + 34;
}

}  // namespace nad_sheet

using namespace nad_sheet;

namespace {

// The editable switch the number fields of the last drawn sheet are bound to.
int EC3_Editable = 0;
int EC6_Editable = 0;
int EC9_Editable = 0;

// Open switches of the collapsible sections; kept while the program runs.
int EC3_Open[7] = {1, 1, 1, 1, 1, 1, 1};
int EC6_Open = 1;

// A value row: the symbol γ with its index, and the number field at x 136.
int Gamma_Row(int area, int y, const char* index, double* value, const char* explanation, int* editable) {
  Band_Row(area, y, 16, "", "", explanation, Font_Text);
  Add_View_Text(area, 67, y + 10, "└"_cp, Font_Clause, Colours.black, 0);
  Add_View_Text(area, 75, y + 12, index, Font_Text, Colours.black, 0);
  Add_Resistance_Factor_Field(area, 136, y + 10, value, "%5.2f", editable);
  return y + 16;
}

bool On(int p) { return EC3_Print_Sections[p] != 0; }

int EC3_Part_1(int area, NAD_EC3_1_Params_Rec& p, int y) {
  y = Section_Head(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &EC3_Open[0]);
  if (EC3_Open[0]) {
    y = Column_Titles(area, y);
    if (On(10)) {
      y = Add_NAD_Sheet_Row(area, y, 16, "5.3.2", "Imperfektionen für die"_cp, "Tragwerksberechnung", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "(3)b)", "eingeprägte Vorkrümmung von"_cp, "Bauteilen", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "", " elastisch   plastisch", "", Font_Text);
      const char* curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c", "Knicklinie d"};
      for (int i = 0; i < 5; ++i) {
        Add_View_Float_Field(area, 76, y + 10, &p.e0_elastic[i], "1/%-3.0f", Font_Text, Colours.black, &EC3_Editable);
        Add_View_Float_Field(area, 136, y + 10, &p.e0_plastic[i], "1/%-3.0f", Font_Text, Colours.black,
                             &EC3_Editable);
        y = Add_NAD_Sheet_Row(area, y, 16, "", "", curves[i], Font_Text);
      }
    }
    if (On(0)) {
      y = Add_NAD_Sheet_Row(area, y, 16, "6.1", "Allgemeines", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "(1)", "Teilsicherheitsbeiwerte für"_cp, "Baustahl", Font_Clause);
      if (!On(2)) y = Add_NAD_Sheet_Row(area, y, 16, "", "ständige und vorüber-"_cp, "gehende Situation", Font_Text);
      y = Gamma_Row(area, y, "M0", &p.gamma_M0, "Querschnittsversagen", &EC3_Editable);
      y = Gamma_Row(area, y, "M1", &p.gamma_M1, "Stabilitätsversagen"_cp, &EC3_Editable);
      if (On(1)) {
        y = Gamma_Row(area, y, "M2", &p.gamma_M2, "Bruchversagen infolge Zug", &EC3_Editable);
        if (On(2)) {
          y = Add_NAD_Sheet_Row(area, y, 16, "", "", "Beanspruchbarkeit von Schraube,", Font_Text);
          y = Add_NAD_Sheet_Row(area, y, 16, "", "", "Schweißnaht, Blech auf Lochleibung"_cp, Font_Text);
        }
      }
      if (On(4)) {
        y = Add_NAD_Sheet_Row(area, y, 16, "", "außergewöhnliche"_cp, "Situation", Font_Text);
        y = Gamma_Row(area, y, "M0", &p.gamma_M0_acc, "Querschnittsversagen", &EC3_Editable);
        y = Gamma_Row(area, y, "M1", &p.gamma_M1_acc, "Stabilitätsversagen"_cp, &EC3_Editable);
        if (On(1)) y = Gamma_Row(area, y, "M2", &p.gamma_M2_acc, "Bruchversagen infolge Zug", &EC3_Editable);
      }
    }
    if (On(5)) {
      y = Add_NAD_Sheet_Row(area, y, 16, "6.3.2.2", "Biegedrillknicken", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "(2)", "Faktor f zur Modifizierung", "Allgemeiner Fall", Font_Clause);
      Add_View_Check_Box(area, 67, y + 10, "von ╝      ansetzen"_cp, Font_Text, Colours.black, &p.apply_f_general_case,
                         &EC3_Editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "", "", Font_Text);
      y = Add_NAD_Sheet_Row(area, y, 16, "6.3.2.3", "Biegedrillknicken gewalzter oder", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "gleichartig geschweißter Querschnitte"_cp, "", Font_Text);
      Add_View_Text(area, 67, y + 10, "┼"_cp, Font_Clause, Colours.black, 0);
      Add_View_Float_Field(area, 136, y + 10, &p.lambda_LT0, "%5.2f", Font_Text, Colours.black, &EC3_Editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "(1)", "", "Schlankheitsgrad Gl. (6.57)", Font_Clause);
      Add_View_Text(area, 67, y + 10, "╗"_cp, Font_Clause, Colours.black, 0);
      Add_View_Float_Field(area, 136, y + 10, &p.beta, "%5.2f", Font_Text, Colours.black, &EC3_Editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "", "Korrekturfaktor Gl. (6.57)", Font_Text);
      Add_View_Check_Box(area, 67, y + 10, "Faktor f vorgeben", Font_Text, Colours.black, &p.f_given, &EC3_Editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "(2)", "", "Abminderungsfaktor ╝"_cp, Font_Clause);
      // f is edited only when it is given; kc only when neither f nor the table decides.
      static int f_editable = 0;
      static int kc_choice_editable = 0;
      static int kc_editable = 0;
      f_editable = EC3_Editable && p.f_given;
      kc_choice_editable = EC3_Editable && !p.f_given;
      kc_editable = EC3_Editable && !p.f_given && !p.kc_from_table;
      Add_View_Float_Field(area, 136, y + 10, &p.f, "%5.3f", Font_Text, Colours.black, &f_editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "f", "", Font_Text);
      y = Add_NAD_Sheet_Row(area, y, 16, "(2)", "Korrekturbeiwert k", "", Font_Clause);
      Add_View_Text(area, 160, y - 2, "c", Font_Text, Colours.black, 0);
      Add_View_Radio_Button(area, 67, y + 10, "aus Tabelle 6.6", Font_Text, Colours.black, 1, &p.kc_from_table,
                            &kc_choice_editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "", "", Font_Text);
      Add_View_Radio_Button(area, 67, y + 10, "k   vorgeben", Font_Text, Colours.black, 0, &p.kc_from_table,
                            &kc_choice_editable);
      Add_View_Float_Field(area, 136, y + 10, &p.kc, "%5.3f", Font_Text, Colours.black, &kc_editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "", "", Font_Text);
    }
  }
  if (On(9)) {
    y = Section_Head(area, y + 6, "EN 1993-1-2 (Eurocode 3, Brandfall)", &EC3_Open[1]);
    if (EC3_Open[1]) {
      y = Column_Titles(area, y);
      y = Add_NAD_Sheet_Row(area, y, 16, "2.3", "Mechanisches Verhalten", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 0, "(1)", "", "", Font_Clause);
      y = Gamma_Row(area, y, "M,fi", &p.gamma_M_fi, "Materialsicherheit (Brandfall)", &EC3_Editable);
    }
  }
  return y;
}

int EC3_Part_2(int area, NAD_EC3_8_Params_Rec& p, int y) {
  if (On(0) && On(2) && On(3)) {
    y = Section_Head(area, y + 6, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, &EC3_Open[2]);
    if (EC3_Open[2]) {
      y = Column_Titles(area, y);
      y = Add_NAD_Sheet_Row(area, y, 16, "2.2", "Allgemeine Anforderungen", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "(2)", "Teilsicherheitsbeiwerte für"_cp, "Anschlüsse"_cp, Font_Clause);
      y = Gamma_Row(area, y, "M3", &p.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)", &EC3_Editable);
      y = Gamma_Row(area, y, "M3,ser", &p.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)", &EC3_Editable);
      y = Gamma_Row(area, y, "M4", &p.gamma_M4, "Injektionsschrauben", &EC3_Editable);
      y = Gamma_Row(area, y, "M6,ser", &p.gamma_M6_ser, "Bolzen (GZG)", &EC3_Editable);
      y = Gamma_Row(area, y, "M7", &p.gamma_M7, "Vorspannung hochfester Schrauben", &EC3_Editable);
      y = Gamma_Row(area, y, "M5", &p.gamma_M5, "Hohlprofile in Fachwerken", &EC3_Editable);
    }
  }
  if (On(6)) {
    y = Section_Head(area, y + 6, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &EC3_Open[3]);
    if (EC3_Open[3]) {
      y = Column_Titles(area, y);
      y = Add_NAD_Sheet_Row(area, y, 16, "3.3", "Schubverzerrungen", "", Font_Clause);
      Add_View_Radio_Button(area, 100, y + 26, "2", Font_Text, Colours.black, 2, &p.shear_lag_note, &EC3_Editable);
      Add_View_Radio_Button(area, 140, y + 26, "3", Font_Text, Colours.black, 3, &p.shear_lag_note, &EC3_Editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "(1)", "Anmerkungen", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "Anmerk.", "", Font_Text);
      y = Add_NAD_Sheet_Row(area, y, 16, "5.1", "Schubbeulen", "", Font_Clause);
      Add_View_Text(area, 67, y + 10, "┴"_cp, Font_Clause, Colours.black, 0);
      Add_View_Float_Field(area, 136, y + 10, &p.eta, "%5.2f", Font_Text, Colours.black, &EC3_Editable);
      y = Add_NAD_Sheet_Row(area, y, 16, "(2)", "", "Beiwert", Font_Clause);
    }
  }
  if (On(7)) {
    y = Section_Head(area, y + 6, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, &EC3_Open[4]);
    if (EC3_Open[4]) {
      y = Column_Titles(area, y);
      y = Add_NAD_Sheet_Row(area, y, 16, "3", "Bemessungskonzepte", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "(7)", "Teilsicherheitsbeiwerte für"_cp, "die Ermüdungsfestigkeit"_cp, Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "     Schadensfolgen       ", "", Font_Text);
      y = Add_NAD_Sheet_Row(area, y, 16, "", "  niedrig             hoch", "", Font_Text);
      const char* rows[2] = {"Schadenstoleranz", "Versagen ohne Vorankündigung"_cp};
      for (int r = 0; r < 2; ++r) {
        Add_View_Text(area, 67, y + 10, "└"_cp, Font_Clause, Colours.black, 0);
        Add_View_Text(area, 75, y + 12, "Mf", Font_Text, Colours.black, 0);
        Add_Resistance_Factor_Field(area, 90, y + 10, &p.gamma_Mf[r], "%5.2f", &EC3_Editable);
        Add_Resistance_Factor_Field(area, 150, y + 10, &p.gamma_Mf[r + 2], "%5.2f", &EC3_Editable);
        y = Add_NAD_Sheet_Row(area, y, 16, "", "", rows[r], Font_Text);
      }
    }
  }
  if (On(8)) {
    y = Section_Head(area, y + 6, "EN 1993-6 (Eurocode 3, Kranbahnen)", &EC3_Open[5]);
    if (EC3_Open[5]) {
      y = Column_Titles(area, y);
      y = Add_NAD_Sheet_Row(area, y, 16, "7.5", "Elastisches Verhalten", "", Font_Clause);
      y = Add_NAD_Sheet_Row(area, y, 0, "(1)", "", "", Font_Clause);
      y = Gamma_Row(area, y, "M,ser", &p.gamma_M_ser, "Materialsicherheit (GZG)", &EC3_Editable);
    }
  }
  return y;
}

}  // namespace

int Add_NAD_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                      int font) {
  Look_Up_Colours();
  return Band_Row(area, y, height, clause, parameter, explanation, font);
}

int Draw_NAD_EC3_Sheet(int area, NAD_EC3_Params_Rec* rec, int editable) {
  if (!rec) return 0;
  Look_Up_Colours();
  Read_Application_Registry();
  Select_NAD_EC3_Print_Sections();
  EC3_Editable = editable != 0;
  Clear_Scrollable_View_Area(area);
  int y = EC3_Part_1(area, rec->ec3_1, 20);
  EC3_Part_2(area, rec->ec3_8, y);
  Refresh_Scrollable_View_Area(area);
  return 0;
}

int Add_NAD_EC6_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter,
                          const char* explanation, int font) {
  Look_Up_Colours();
  return Band_Row(area, y, height, clause, parameter, explanation, font);
}

int Draw_NAD_EC6_Sheet(int area, NAD_EC6_Params_Rec* rec, int editable) {
  if (!rec) return 0;
  Look_Up_Colours();
  Read_Application_Registry();
  Select_NAD_EC6_Print_Sections();
  EC6_Editable = editable != 0;
  Clear_Scrollable_View_Area(area);
  Add_View_Rectangle(area, 4, 7, 382, 26, Colours.header);
  Add_View_Check_Box(area, 26, 20, "EN 1996-1-1 (Eurocode 6)", Font_Title, Colours.black, &EC6_Open, &Always);
  if (EC6_Open) {
    int y = Column_Titles(area, 28);
    if (EC6_Print_Sections[0]) {
      y = Add_NAD_EC6_Sheet_Row(area, y, 16, "2.4.3", "", "Materialsicherheitsbeiwerte", Font_Clause);
      y = Add_NAD_EC6_Sheet_Row(area, y, 16, "", "", "im Grenzzustand der Tragfähigkeit"_cp, Font_Text);
      Add_View_Text(area, 67, y + 10, "└"_cp, Font_Clause, Colours.black, 0);
      Add_View_Text(area, 75, y + 12, "M", Font_Text, Colours.black, 0);
      y = Add_NAD_EC6_Sheet_Row(area, y, 16, "(1)", "", "Bemessungssituation:", Font_Clause);
      Add_View_Line(area, 67, y - 2, 190, y - 2, Colours.grey);
      Add_Resistance_Factor_Field(area, 136, y + 10, &rec->gamma_M_persistent, "%5.2f", &EC6_Editable);
      y = Add_NAD_EC6_Sheet_Row(area, y, 16, "", "", "ständig und vorübergehend"_cp, Font_Text);
      if (EC6_Print_Sections[1]) {
        Add_Resistance_Factor_Field(area, 136, y + 10, &rec->gamma_M_accidental, "%5.2f", &EC6_Editable);
        y = Add_NAD_EC6_Sheet_Row(area, y, 16, "", "", "außergewöhnlich"_cp, Font_Text);
        Add_Resistance_Factor_Field(area, 136, y + 10, &rec->gamma_M_seismic, "%5.2f", &EC6_Editable);
        y = Add_NAD_EC6_Sheet_Row(area, y, 16, "", "", "Erdbeben", Font_Text);
      }
      y = Add_NAD_EC6_Sheet_Row(area, y, 16, "2.4.4", "", "Materialsicherheitsbeiwert", Font_Clause);
      Add_Resistance_Factor_Field(area, 136, y + 10, &rec->gamma_M_sls, "%5.2f", &EC6_Editable);
      Add_NAD_EC6_Sheet_Row(area, y, 16, "", "", "im Grenzzustand der Gebrauchstaugl.", Font_Text);
    }
  }
  Refresh_Scrollable_View_Area(area);
  return 0;
}

int Add_NAD_EC9_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter,
                          const char* explanation, int font) {
  Look_Up_Colours();
  return Band_Row(area, y, height, clause, parameter, explanation, font);
}

int Draw_NAD_EC9_Sheet(int area, NAD_EC9_Params_Rec* rec, int editable) {
  if (!rec) return 0;
  Look_Up_Colours();
  Read_Application_Registry();
  Select_NAD_EC9_Print_Sections();
  EC9_Editable = editable != 0;
  Clear_Scrollable_View_Area(area);
  int y = Column_Titles(area, 24);
  y = Add_NAD_EC9_Sheet_Row(area, y, 16, "6.1.3", "Teilsicherheitsbeiwerte", "", Font_Clause);
  if (EC9_Print_Sections[0]) {
    y = Add_NAD_EC9_Sheet_Row(area, y, 16, "(1)", "Teilsicherheitsbeiwerte für"_cp, "Querschnitte / Bauteile", Font_Clause);
    y = Gamma_Row(area, y, "M0", &rec->gamma_M0, "Querschnittsversagen", &EC9_Editable);
    y = Gamma_Row(area, y, "M1", &rec->gamma_M1, "Stabilitätsversagen"_cp, &EC9_Editable);
    if (EC9_Print_Sections[1]) y = Gamma_Row(area, y, "M2", &rec->gamma_M2, "Bruchversagen infolge Zug", &EC9_Editable);
  }
  y = Add_NAD_EC9_Sheet_Row(area, y, 16, "6.2", "Beanspruchbarkeit der Querschnitte", "", Font_Clause);
  y = Add_NAD_EC9_Sheet_Row(area, y, 16, "(5)", "Konstante C, Gleichnung 6.15", "", Font_Clause);
  Band_Row(area, y, 16, "", "", "", Font_Text);
  Add_View_Text(area, 75, y + 12, "C", Font_Text, Colours.black, 0);
  Add_View_Float_Field(area, 136, y + 10, &rec->c_eq_6_15, "%5.2f", Font_Text, Colours.black, &EC9_Editable);
  y += 16;
  if (EC9_Print_Sections[0] && EC9_Print_Sections[2]) {
    y = Add_NAD_EC9_Sheet_Row(area, y, 16, "8", "Bemessung von Anschlüssen"_cp, "", Font_Clause);
    y = Add_NAD_EC9_Sheet_Row(area, y, 16, "8.1.1", "Einführung"_cp, "", Font_Clause);
    y = Add_NAD_EC9_Sheet_Row(area, y, 16, "(2)", "Teilsicherheitsbeiwerte für"_cp, "Anschlüsse"_cp, Font_Clause);
    y = Gamma_Row(area, y, "Mp", &rec->gamma_Mp, "Bolzenverbindungen", &EC9_Editable);
    y = Gamma_Row(area, y, "Mw", &rec->gamma_Mw, "Schweißverbindungen"_cp, &EC9_Editable);
    y = Gamma_Row(area, y, "Ms,ser", &rec->gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.", &EC9_Editable);
    y = Gamma_Row(area, y, "Ms,ult", &rec->gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.", &EC9_Editable);
    y = Gamma_Row(area, y, "Ma", &rec->gamma_Ma, "Geklebte Verbindungen", &EC9_Editable);
    Gamma_Row(area, y, "Mp,ser", &rec->gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.", &EC9_Editable);
  }
  Refresh_Scrollable_View_Area(area);
  return 0;
}

namespace {

struct Options_Centre {
  bool known = false;
  int x = 0, y = 0;
} Display_Options_Centre;

}  // namespace

int Edit_Display_Options_Sheet() {
  Look_Up_Colours();
  Read_Application_Registry();
  if (!Display_Options_Centre.known) {
    Display_Options_Centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
  }
  int height = App_Registry.count * 18 + 130;
  if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
  int x0 = Display_Options_Centre.x - 160, x1 = Display_Options_Centre.x + 160;
  int y0 = Display_Options_Centre.y - height / 2, y1 = y0 + height;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Darstellungsoptionen", 40, 1);
  const int cancel = Add_Single_Button_to_PS(x1 - 46, y0 + 2, 1, 3, nullptr, &SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button(cancel);
  Add_Escape_Area_to_PS(x0 + 10, y0 + 30, x1 - 10, y1 - 40, 1, 1);
  const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 30, x1 - 10, y1 - 40, 0, 1);
  Add_Escape_Area_to_PS(x0 + 10, y1 - 36, x1 - 10, y1 - 6, 1, 4);
  const int strip = Create_Scrollable_View_Area(x0 + 10, y1 - 36, x1 - 10, y1 - 6, 0, 0);
  if (App_Registry.count == 0) App_Registry.found = 0;
  int command = 0;
  Add_View_Image_Button(strip, 10, 2, 60, 26, "NAD\\Buttons.bmp", 435, -1, 0, "abbrechen", 3, &command, &Always);
  Add_View_Image_Button(strip, x1 - x0 - 100, 2, 60, 26, "NAD\\Buttons.bmp", 458, -1, 0, "ok", 2, &command, &Always);
  Refresh_Scrollable_View_Area(strip);
  auto draw = [&] {
    Clear_Scrollable_View_Area(area);
    Add_View_Radio_Button(area, 10, 20, "alle Regeln darstellen", Font_Text, Colours.black, 0, &App_Registry.found,
                          &Always);
    Add_View_Radio_Button(area, 10, 40, "Darstellung optimieren für"_cp, Font_Text, Colours.black, 1,
                          &App_Registry.found, &Always);
    for (int i = 0; i < App_Registry.count; ++i) {
      const App_Registry_Entry_Rec& e = App_Registry.entries[i];
      const int y = 62 + 18 * i;
      Add_View_Radio_Button(area, 30, y, e.name ? e.name : "", Font_Text, Colours.black, i, &App_Registry.current,
                            &Always);
      const std::string service = std::string("(") + (e.service ? e.service : "") + ")";
      Add_View_Text(area, 200, y, service.c_str(), Font_Text, Colours.grey, 0);
    }
    Refresh_Scrollable_View_Area(area);
  };
  draw();
  Activate_Prop_Sheet();
  int confirmed = 0;
  for (;;) {
    const int result = Edit_Prop_Sheet();
    if (result == 1) {
      if (Edit_Scrollable_View_Area(area)) draw();
      continue;
    }
    if (result == 4) {
      Edit_Scrollable_View_Area(strip);
      if (command == 2) confirmed = 1;
      if (command == 2 || command == 3) break;
      continue;
    }
    if (result == 3 || result == KWQ_SESSION_ENDED) break;
  }
  if (confirmed) {
    if (App_Registry.found && App_Registry.current < App_Registry.count) {
      App_Registry.current_mask = App_Registry.entries[App_Registry.current].mask;
      App_Registry.cached_application = App_Registry.entries[App_Registry.current].application;
    } else {
      App_Registry.found = 0;
      App_Registry.current_mask = App_Registry_Default_Mask;
      App_Registry.cached_application = 0;
    }
  }
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Display_Options_Centre.x += dx;
  Display_Options_Centre.y += dy;
  Delete_Scrollable_View_Area(area);
  Delete_Scrollable_View_Area(strip);
  Undefine_Prop_Sheet();
  return confirmed;
}
