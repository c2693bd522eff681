#include "annex/sheets/nad_ec2_ec5_sheets.h"

#include "annex/app_registry.h"
#include "annex/nad_ec2_print.h"
#include "annex/nad_ec5_print.h"
#include "annex/sheets/nad_sheet_parts.h"
#include "foundation/code_page.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

using namespace nad_sheet;

namespace {

// ---- EN 1992 ----

// The parts' open switches, kept while the program runs: the fire part starts closed.
int EC2_Open_Buildings = 1;
int EC2_Open_Fire = 0;
int EC2_Open_Bridges = 1;
int EC2_Sheet_Editable = 0;
int EC2_Sheet_Locked = 0;  // items shown but never editable

bool On2(int p) { return EC2_Print_Sections[p] != 0; }

struct EC2_Page {
  int area;
  int y;
  int code;
};

// A block's first row: the clause and its title lines in the explanation column.
void Block(EC2_Page& pg, const char* clause, std::initializer_list<const char*> title) {
  bool first = true;
  for (const char* line : title) {
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, first ? clause : "", "", line, first ? Font_Clause : Font_Text);
    first = false;
  }
  if (first) pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, clause, "", "", Font_Clause);
}

// A parameter symbol: the list-font letter and its index in the smaller font behind it.
void Symbol(int area, int x, int y, const char* letter, const char* index) {
  Add_View_Text(area, x, y + 10, letter, Font_Clause, Colours.black, 0);
  if (index && *index) Add_View_Text(area, x + 9, y + 12, index, Font_Text, Colours.black, 0);
}

// One parameter row: sub-clause, symbol, field, explanation lines (the first beside the field).
void Value(EC2_Page& pg, const char* sub_clause, const char* letter, const char* index, double* value,
           const char* format, std::initializer_list<const char*> explanation, int* enable = &EC2_Sheet_Editable,
           const char* behind = nullptr) {
  Symbol(pg.area, 67, pg.y, letter, index);
  Add_View_Float_Field(pg.area, 136, pg.y + 10, value, format, Font_Text, Colours.black, enable);
  if (behind) Add_View_Text(pg.area, 172, pg.y + 10, behind, Font_Text, Colours.black, 0);
  bool first = true;
  for (const char* line : explanation) {
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, first ? sub_clause : "", "", line, Font_Clause);
    first = false;
  }
  if (first) pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, sub_clause, "", "", Font_Clause);
}

// A text in the parameter column in place of a field ("s. NA-DE").
void Note_Row(EC2_Page& pg, const char* sub_clause, const char* letter, const char* index, const char* note,
              std::initializer_list<const char*> explanation) {
  Symbol(pg.area, 67, pg.y, letter, index);
  Add_View_Text(pg.area, 110, pg.y + 10, note, Font_Text, Colours.black, 0);
  bool first = true;
  for (const char* line : explanation) {
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, first ? sub_clause : "", "", line, Font_Clause);
    first = false;
  }
  if (first) pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, sub_clause, "", "", Font_Clause);
}

// How a value-or-formula pair depends on the annex code.
enum class Code_Rule { None, Annex_Rule, Annex_Rule_Keep_X };

// A value-or-formula pair: the radio buttons (mode 1 the value, 2 the coefficient x of the
// formula), the field in the row of its mode and the formula's picture in the explanation
// column. A mode other than 1 is drawn in the formula form.
void Pair(EC2_Page& pg, const char* sub_clause, const char* letter, const char* index, int* mode, double* value,
          const char* value_format, const char* coefficient_format, const char* picture,
          std::initializer_list<const char*> explanation, int* radio_enable = &EC2_Sheet_Editable,
          Code_Rule rule = Code_Rule::None, const char* behind = nullptr, const char* function_text = "= Funktion von x") {
  const int y0 = pg.y;
  const bool value_form = *mode == 1;
  const bool annex = rule != Code_Rule::None && pg.code != 0;
  Add_View_Radio_Button(pg.area, 60, y0 + 10, "", Font_Text, Colours.black, 1, mode, radio_enable);
  Add_View_Radio_Button(pg.area, 60, y0 + 28, "", Font_Text, Colours.black, 2, mode, radio_enable);
  Symbol(pg.area, 75, y0, letter, index);
  if (value_form) {
    Add_View_Float_Field(pg.area, 136, y0 + 10, value, value_format, Font_Text, Colours.black, &EC2_Sheet_Editable);
    if (behind) Add_View_Text(pg.area, 172, y0 + 10, behind, Font_Text, Colours.black, 0);
    if (!(annex && rule == Code_Rule::Annex_Rule)) Add_View_Text(pg.area, 75, y0 + 28, "   x", Font_Text, Colours.black, 0);
    Add_View_Text(pg.area, 100, y0 + 28, "(Funktion wird ignoriert)", Font_Text, Colours.black, 0);
  } else if (annex) {
    Add_View_Text(pg.area, 100, y0 + 10, "(Fkt. wird ignoriert)", Font_Text, Colours.black, 0);
    Add_View_Text(pg.area, 100, y0 + 28, "s. NA-DE", Font_Text, Colours.black, 0);
  } else {
    Add_View_Text(pg.area, 100, y0 + 10, function_text, Font_Text, Colours.black, 0);
    Add_View_Text(pg.area, 75, y0 + 28, "   mit x =", Font_Text, Colours.black, 0);
    Add_View_Float_Field(pg.area, 136, y0 + 28, value, coefficient_format, Font_Text, Colours.black,
                         &EC2_Sheet_Editable);
    if (behind) Add_View_Text(pg.area, 172, y0 + 28, behind, Font_Text, Colours.black, 0);
  }
  int rows = 0;
  for (const char* line : explanation) {
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, rows == 0 ? sub_clause : "", "", line, Font_Clause);
    ++rows;
  }
  while (rows < 2) {
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, rows == 0 ? sub_clause : "", "", "", Font_Clause);
    ++rows;
  }
  if (picture) {
    Add_View_Bitmap(pg.area, picture, 206, pg.y, 376, pg.y + 30, -1);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 34, "", "", "", Font_Text);
  }
}

void Factor_Rows(EC2_Page& pg, double* gamma_c, double* gamma_s) {
  Symbol(pg.area, 100, pg.y, "└"_cp, "c");
  Symbol(pg.area, 150, pg.y, "└"_cp, "s");
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Bemessungssituation:", Font_Text);
  const char* situations[4] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben", "außergewöhnlich"_cp};
  for (int i = 0; i < (On2(1) ? 4 : 1); ++i) {
    Add_Resistance_Factor_Field(pg.area, 96, pg.y + 10, &gamma_c[i], "%5.2f", &EC2_Sheet_Editable);
    Add_Resistance_Factor_Field(pg.area, 146, pg.y + 10, &gamma_s[i], "%5.2f", &EC2_Sheet_Editable);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", situations[i], Font_Text);
  }
}

void Strength_Factors(EC2_Page& pg, const char* clause, const char* sub_cc, const char* sub_ct, bool cc, bool ct,
                      const char* index_cc, double* alpha_cc, const char* index_ct, double* alpha_ct, const char* of) {
  Block(pg, clause, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
  if (cc) {
    Value(pg, sub_cc, "Ó"_cp, index_cc, alpha_cc, "%5.2f", {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"});
    if (of) pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", of, Font_Text);
  }
  if (ct) {
    Value(pg, sub_ct, "Ó"_cp, index_ct, alpha_ct, "%5.2f", {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"});
    if (of) pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", of, Font_Text);
  }
}

void Strut_Block(EC2_Page& pg, const char* sub_alpha, double* cot_min, double* cot_max, double* alpha_cw, int* nu_mode,
                 double* nu_1, const char* picture) {
  Block(pg, "6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(2)", "", "Grenzen für die Druckstrebenneigung"_cp, Font_Clause);
  Value(pg, "", "min cot ░"_cp, "", cot_min, "%5.2f", {"untere Grenze"});
  Value(pg, "", "max cot ░"_cp, "", cot_max, "%5.2f", {"obere Grenze"});
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, sub_alpha, "", "Beiwerte zur Ermittlung der maximalen", Font_Clause);
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Querkrafttragfähigkeit"_cp, Font_Text);
  Value(pg, "", "Ó"_cp, "cw", alpha_cw, "%5.2f", {"Beiwert zur Berücksichtigung des"_cp, "Spannungszustands im Druckgurt"});
  Pair(pg, "", "Ã"_cp, "1", nu_mode, nu_1, "%5.3f", "%5.3f", picture,
       {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft gerissenem Beton"});
}

void Minimum_Column(EC2_Page& pg, int* mode, double* value, double* limit) {
  Block(pg, "9.5.2", {"Mindestbewehrung für Stützen [cm²]"_cp});
  Pair(pg, "(2)", "A", "s,min", mode, value, "%5.2f", "%5.3f", "NAD\\NAD_Func3a.bmp", {});
  Value(pg, "", "min A", "s,min", limit, "%5.3f", {}, &EC2_Sheet_Editable, "A c");
}

void Shear_Block(EC2_Page& pg, const char* sub, double* c_rd_c, int* v_min_mode, double* v_min, double* k1) {
  Value(pg, sub, "C", "Rd,c", c_rd_c, "%5.2f", {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"},
        &EC2_Sheet_Editable, "/└c"_cp);
  Pair(pg, "", "Ã"_cp, "min", v_min_mode, v_min, "%5.3f", "%6.4f", "NAD\\NAD_Func2a.bmp", {}, &EC2_Sheet_Editable,
       Code_Rule::None, nullptr);
  Value(pg, "", "k", "1", k1, "%5.2f", {});
}

void Fatigue_K1(EC2_Page& pg, const char* sub, double* k1) {
  Block(pg, "6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder", "Querkraftbeanspruchung"});
  Value(pg, sub, "k", "1", k1, "%5.2f", {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
}

int Buildings(EC2_Page& pg, NAD_EC2_Params_Rec& r) {
  if (On2(0)) {
    Block(pg, "2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl", "im Grenzzustand der Tragfähigkeit"_cp});
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(1)", "", "", Font_Clause);
    Factor_Rows(pg, r.gamma_c, r.gamma_s);
    Add_Resistance_Factor_Field(pg.area, 96, pg.y + 10, &r.gamma_c_sls, "%5.2f", &EC2_Sheet_Editable);
    Add_Resistance_Factor_Field(pg.area, 146, pg.y + 10, &r.gamma_s_sls, "%5.2f", &EC2_Sheet_Editable);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(2)", "", "im Grenzzustand der", Font_Clause);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Gebrauchstauglichkeit"_cp, Font_Text);
  }
  if (On2(EC2_Section_Buildings) && (On2(2) || On2(3)))
    Strength_Factors(pg, "3.1.6", "(1)P", "(2)P", On2(2), On2(3), "cc", &r.alpha_cc, "ct", &r.alpha_ct, nullptr);
  if (On2(4)) {
    Block(pg, "11.3.5", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    Value(pg, "(1)", "Ó"_cp, "lcc", &r.alpha_lcc, "%5.2f", {"Betondruckfestigkeit bei", "Leichtbeton"});
    Value(pg, "(2)", "Ó"_cp, "lct", &r.alpha_lct, "%5.2f", {"Betonzugfestigkeit bei", "Leichtbeton"});
  }
  if (On2(5)) {
    Block(pg, "12.3.1", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    Value(pg, "(1)", "Ó"_cp, "cc,pl", &r.alpha_cc_pl, "%5.2f", {"Betondruckfestigkeit bei", "unbewehrtem Beton"});
    Value(pg, "", "Ó"_cp, "ct,pl", &r.alpha_ct_pl, "%5.2f", {"Betonzugfestigkeit bei", "unbewehrtem Beton"});
  }
  if (On2(6)) {
    Block(pg, "4.4.1.2", {"Mindestbetondeckung"});
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(5)", "", "Mindestbetondeckung in Abhängig-"_cp, Font_Clause);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "keit von der Expositionsklasse [cm]", Font_Text);
    if (!EC2_Sheet_Editable) {
      pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "für die Anforderungsklasse S4"_cp, Font_Text);
      pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "(vgl. Tabelle 4.4N)", Font_Text);
    }
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(6)", "", "Mindestbetondeckung: additives", Font_Clause);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Sicherheitselement [cm]", Font_Text);
    Symbol(pg.area, 100, pg.y, "C", "min,dur");
    Symbol(pg.area, 150, pg.y, "úc"_cp, "dur,└"_cp);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "", Font_Text);
    for (int i = 0; i < NAD_EC2_Exposure_Classes; ++i) {
      Add_View_Text(pg.area, 67, pg.y + 10, r.exposure_class_names[i], Font_Text, Colours.black, 0);
      Add_View_Float_Field(pg.area, 96, pg.y + 10, &r.c_min_dur[i], "%5.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
      Add_View_Float_Field(pg.area, 146, pg.y + 10, &r.delta_c_dur_gamma[i], "%5.2f", Font_Text, Colours.black,
                           &EC2_Sheet_Editable);
      pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "", Font_Text);
    }
    Value(pg, "(7)", "úc"_cp, "dur,st", &r.delta_c_dur_st, "%5.2f", {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
    Value(pg, "(8)", "úc"_cp, "dur,add", &r.delta_c_dur_add, "%5.2f", {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp});
    Block(pg, "4.4.1.3", {"Vorhaltemaß"_cp});
    Value(pg, "(1)P", "úc"_cp, "dev", &r.delta_c_dev, "%5.2f", {"Vorhaltemaß für die"_cp, "Betondeckung [cm]"});
  }
  if (On2(32)) {
    Block(pg, "5.2", {"Imperfektionen"});
    Value(pg, "(5)", "░"_cp, "0", &r.theta_0_denominator, "%5.0f", {"Grundwert der Schiefstellung"}, &EC2_Sheet_Editable,
          nullptr);
  }
  if (On2(7)) {
    Block(pg, "5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(4)", "", "begrenzter Umlagerung: Beiwerte", Font_Clause);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "zur Ermittlung des erlaubten", Font_Text);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Umlagerungsverhältnisses"_cp, Font_Text);
    Value(pg, "", "k", "1", &r.k1_redist, "%5.2f", {});
    Pair(pg, "", "k", "2", &r.k2_mode, &r.k2_redist, "%5.2f", "%5.2f", "NAD\\NAD_Func1.bmp", {});
    Value(pg, "", "k", "3", &r.k3_redist, "%5.2f", {});
    Pair(pg, "", "k", "4", &r.k4_mode, &r.k4_redist, "%5.2f", "%5.2f", "NAD\\NAD_Func1.bmp", {});
    Value(pg, "", "k", "5", &r.k5_redist, "%5.2f", {});
    Value(pg, "", "k", "6", &r.k6_redist, "%5.2f", {});
  }
  if (On2(8)) {
    Block(pg, "5.8.3.1", {"Grenzwerte der Schlankheit für", "Einzeldruckglieder"});
    if (pg.code == 0)
      Pair(pg, "(1)", "┼"_cp, "lim", &r.lambda_lim_mode, &r.lambda_lim, "%5.2f", "%5.2f", "NAD\\NAD_Func8.bmp", {});
    else
      Note_Row(pg, "(1)", "┼"_cp, "lim", "s. NA-DE", {});
  }
  if (On2(9)) {
    Block(pg, "5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
    Value(pg, "(3)", "└"_cp, "cE", &r.gamma_ce, "%5.2f", {"Sicherheitsbeiwert für den E-Modul"_cp, "zur Berechnung von Formänderungen"_cp});
  }
  if (On2(10)) {
    Block(pg, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    if (On2(EC2_Section_Buildings)) Shear_Block(pg, "(1)", &r.c_rd_c, &r.v_min_mode, &r.v_min, &r.k1_shear);
    Pair(pg, "(6)", "Ã"_cp, "", &r.nu_shear_mode, &r.nu_shear, "%5.3f", "%5.3f", "NAD\\NAD_Func2b.bmp",
         {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp});
    // The torsion factor follows the shear factor's switch; its own buttons do nothing.
    if (On2(11))
      Pair(pg, "6.3.2(4)", "Ã"_cp, "", &r.nu_shear_mode, &r.nu_torsion, "%5.3f", "%5.3f", "NAD\\NAD_Func2b.bmp",
           {"Festigkeitsabminderungsbeiwert", "für Torsion"_cp}, &EC2_Sheet_Locked);
    if (On2(14)) {
      Block(pg, "11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
      Value(pg, "(1)", "C", "lRd,c", &r.c_lrd_c, "%5.2f", {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"},
            &EC2_Sheet_Editable, "/└c"_cp);
      Pair(pg, "", "Ã"_cp, "l,min", &r.v_l_min_mode, &r.v_l_min, "%5.3f", "%6.4f", "NAD\\NAD_Func2c.bmp", {},
           &EC2_Sheet_Editable, Code_Rule::None, "/└c"_cp);
      Value(pg, "", "k", "l1", &r.k_l1, "%5.2f", {});
      Pair(pg, "(2)", "Ã"_cp, "l", &r.nu_l_mode, &r.nu_l_shear, "%5.3f", "%5.3f", "NAD\\NAD_Func2d.bmp",
           {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp}, &EC2_Sheet_Editable,
           Code_Rule::None, r.nu_l_mode == 1 ? "┴1"_cp : nullptr);
    }
    if (On2(12))
      Pair(pg, "", "Ã"_cp, "l", &r.nu_l_mode, &r.nu_l_torsion, "%5.3f", "%5.3f", "NAD\\NAD_Func2d.bmp",
           {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_cp}, &EC2_Sheet_Locked);
    if (On2(13)) {
      Block(pg, "12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
      if (pg.code == 0)
        Value(pg, "(2)", "k", "p", &r.k_p, "%5.2f", {"Beiwert für die Bemessungs-"_cp, "spannung"});
      else
        Note_Row(pg, "(2)", "k", "p", "s. NA-DE", {"Beiwert für die Bemessungs-"_cp, "spannung"});
    }
    if (On2(EC2_Section_Buildings))
      Strut_Block(pg, "(3)", &r.cot_theta_min, &r.cot_theta_max, &r.alpha_cw, &r.nu_1_mode, &r.nu_1, "NAD\\NAD_Func7a.bmp");
    if (On2(14)) {
      Block(pg, "11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
      Pair(pg, "(1)", "Ã"_cp, "1l", &r.nu_1l_mode, &r.nu_1l, "%5.3f", "%5.3f", "NAD\\NAD_Func7b.bmp",
           {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft geriss. Leichtbeton"}, &EC2_Sheet_Editable,
           Code_Rule::None, r.nu_1l_mode == 1 ? "┴1"_cp : nullptr);
    }
    if (On2(15)) {
      Block(pg, "6.2.4", {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)"});
      Value(pg, "(4)", "cot ░"_cp, "fz", &r.cot_theta_f_tension, "%5.2f", {"Druckstrebenneigung für Zuggurte"_cp});
      Value(pg, "", "cot ░"_cp, "fd", &r.cot_theta_f_compression, "%5.2f", {"Druckstrebenneigung für Druckgurte"_cp});
      Value(pg, "(6)", "k", "", &r.k_flange, "%5.2f", {"Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"});
    }
    if (On2(16)) {
      Block(pg, "6.2.5", {"Schubkraftübertragung in Fugen"_cp, "Rauhigkeitsbeiwerte c, ã und Ã"_cp});
      pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(1)", "", "in Abhängigkeit von der"_cp, Font_Clause);
      pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Oberflächenkategorie"_cp, Font_Text);
      for (int i = 0; i < NAD_EC2_Surfaces; ++i) {
        Add_View_Float_Field(pg.area, 67, pg.y + 10, &r.surface_c[i], "%4.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
        Add_View_Float_Field(pg.area, 111, pg.y + 10, &r.surface_mu[i], "%4.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
        Add_View_Float_Field(pg.area, 155, pg.y + 10, &r.surface_nu[i], "%4.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
        pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", r.surface_names[i], Font_Text);
      }
    }
  }
  if (On2(17)) {
    Block(pg, "6.8.4", {"Nachweis gegen Ermüdung für"_cp, "Beton- und Spannstahl"});
    Value(pg, "(1)", "└"_cp, "F,fat", &r.gamma_f_fat, "%5.2f", {"Sicherheitsbeiwert für die"_cp, "Einwirkungen"});
    if (On2(EC2_Section_Buildings)) Fatigue_K1(pg, "(1)", &r.k1_fatigue);
  }
  if (On2(18)) {
    Block(pg, "7.3.4", {"Berechnung der Rissbreite"});
    Value(pg, "(3)", "k", "3", &r.k3_crack, "%5.2f", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem"});
    Value(pg, "", "k", "4", &r.k4_crack, "%5.3f", {"Rissbild"});
  }
  if (On2(19)) {
    Block(pg, "7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(2)", "", "Biegeschlankheit:", Font_Clause);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Beiwert zur Berücksichtigung des"_cp, Font_Text);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "statischen Systems", Font_Text);
    if (!EC2_Sheet_Editable) pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "(vgl. Tabelle 7.4N)", Font_Text);
    for (int i = 0; i < NAD_EC2_Span_Kinds; ++i) Value(pg, "", "K", NAD_EC2_Span_Kind_Names[i], &r.k_span[i], "%5.2f", {});
  }
  if (On2(20)) {
    Block(pg, "8.2", {"Stababstände von Betonstählen"_cp});
    Value(pg, "(2)", "k", "1", &r.k1_bar_spacing, "%5.2f", {"Beiwert für den lichten Abstand zw.", "parellelen Einzelstählen od. Stahllagen"_cp});
  }
  if (On2(21)) {
    Block(pg, "9.2.1.1", {"Mindestbewehrung für Balken [cm²]"_cp});
    Pair(pg, "(1)", "A", "s,min", &r.as_min_beam_mode, &r.as_min_beam, "%5.2f", "%5.2f", "NAD\\NAD_Func5.bmp", {},
         &EC2_Sheet_Editable, Code_Rule::Annex_Rule);
  }
  if (On2(22)) {
    Block(pg, "9.2.1.2", {"Mindeststützmomente"_cp, "an gelenkigen Endauflagern"});
    Value(pg, "(1)", "╗"_cp, "1", &r.beta_1, "%5.3f", {"Anteil des größten Feldmoments"_cp, "am Stützmoment"_cp});
  }
  if (On2(23)) {
    Block(pg, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
    Value(pg, "(1)", "╗"_cp, "2", &r.beta_2, "%5.3f", {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
  }
  if (On2(24)) {
    Block(pg, "9.2.2", {"Querkraftbewehrung"});
    Pair(pg, "(5)", "╦"_cp, "w,min", &r.rho_w_min_mode, &r.rho_w_min, "%5.3f", "%5.3f", "NAD\\NAD_Func6.bmp",
         {"Mindestbewehrungsgrad der", "Querkraftbewehrung"}, &EC2_Sheet_Editable, Code_Rule::Annex_Rule);
  }
  if (On2(25) && On2(EC2_Section_Buildings))
    Minimum_Column(pg, &r.as_min_column_mode, &r.as_min_column, &r.as_min_column_limit);
  if (On2(26)) {
    Block(pg, "9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp});
    Pair(pg, "(1)", "A", "s,vmin", &r.as_vmin_wall_mode, &r.as_vmin_wall, "%5.2f", "%5.3f", "NAD\\NAD_Func3b.bmp", {},
         &EC2_Sheet_Editable, Code_Rule::Annex_Rule_Keep_X);
  }
  return pg.y;
}

void Fire(EC2_Page& pg, NAD_EC2_Params_Rec& r) {
  Block(pg, "2.3", {"Bemessungswerte der", "Materialeigenschaften"});
  Value(pg, "(2)", "└"_cp, "M,fi", &r.gamma_m_fi, "%5.2f", {"Materialsicherheitsbeiwert"}, &EC2_Sheet_Locked);
  Block(pg, "3.2.3", {"Betonstahl"});
  Add_View_Text(pg.area, 67, pg.y + 10, "Klasse", Font_Text, Colours.black, 0);
  Add_View_Radio_Button(pg.area, 110, pg.y + 10, "N", Font_Text, Colours.black, 0, &r.steel_class_fire, &EC2_Sheet_Editable);
  Add_View_Radio_Button(pg.area, 150, pg.y + 10, "X", Font_Text, Colours.black, 1, &r.steel_class_fire, &EC2_Sheet_Editable);
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(5)", "", "Betonstahl-Klasse", Font_Clause);
  Block(pg, "3.3.3", {"thermische Leitfähigkeit des Betons"_cp});
  const int y0 = pg.y;
  Add_View_Radio_Button(pg.area, 60, y0 + 10, "", Font_Text, Colours.black, 1, &r.conductivity_mode, &EC2_Sheet_Editable);
  Add_View_Radio_Button(pg.area, 60, y0 + 28, "", Font_Text, Colours.black, 2, &r.conductivity_mode, &EC2_Sheet_Editable);
  Symbol(pg.area, 75, y0, "┼"_cp, "c");
  if (r.conductivity_mode == 1) {
    Add_View_Text(pg.area, 100, y0 + 10, "=  Grenzwert", Font_Text, Colours.black, 0);
    Add_View_Text(pg.area, 100, y0 + 28, "(Funktion wird ignoriert)", Font_Text, Colours.black, 0);
  } else {
    Add_View_Text(pg.area, 100, y0 + 10, "= Funkt. von x", Font_Text, Colours.black, 0);
    Add_View_Text(pg.area, 75, y0 + 28, "   mit x =", Font_Text, Colours.black, 0);
    Add_View_Float_Field(pg.area, 136, y0 + 28, &r.conductivity_factor, "%5.3f", Font_Text, Colours.black,
                         &EC2_Sheet_Editable);
  }
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(1)", "", "", Font_Clause);
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "", Font_Clause);
  Add_View_Bitmap(pg.area, "NAD\\NAD_Func4.bmp", 206, pg.y, 376, pg.y + 30, -1);
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 34, "", "", "", Font_Text);
  Block(pg, "6.1", {"Hochfester Beton"});
  Add_View_Text(pg.area, 67, pg.y + 10, "Klasse", Font_Text, Colours.black, 0);
  for (int c = 1; c <= 3; ++c)
    Add_View_Radio_Button(pg.area, 90 + 30 * c, pg.y + 10, c == 1 ? "1" : c == 2 ? "2" : "3", Font_Text, Colours.black, c,
                          &r.hsc_class, &EC2_Sheet_Editable);
  pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(5)", "", "Beton-Klasse für hochfesten Beton"_cp, Font_Clause);
  // The fire factors of high-strength concrete belong to the recommended values only.
  int* hsc_enable = pg.code == 0 ? &EC2_Sheet_Editable : &EC2_Sheet_Locked;
  if (On2(28)) {
    Block(pg, "6.4.2.1", {"Stützen und Wände"_cp});
    Value(pg, "(3)", "k", "", &r.k_hsc_section, "%5.3f", {"Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"}, hsc_enable);
  }
  if (On2(29)) {
    Block(pg, "6.4.2.2", {"Balken und Platten"});
    Value(pg, "(2)", "k", "m", &r.k_m_hsc, "%5.3f", {"Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"}, hsc_enable);
  }
}

void Bridges(EC2_Page& pg, NAD_EC2_Params_Rec& r) {
  if (On2(0)) {
    Block(pg, "2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl nach Tab. 2.1DE", "im Grenzzustand der Tragfähigkeit"_cp});
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(1)", "", "", Font_Clause);
    Factor_Rows(pg, r.gamma_c_bridge, r.gamma_s_bridge);
    Block(pg, "5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"_cp, "und der Ermüdung"_cp});
    Symbol(pg.area, 100, pg.y, "r", "sup");
    Symbol(pg.area, 150, pg.y, "r", "inf");
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "(1)P", "", "", Font_Clause);
    Add_View_Float_Field(pg.area, 96, pg.y + 10, &r.r_sup_pre, "%5.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
    Add_View_Float_Field(pg.area, 146, pg.y + 10, &r.r_inf_pre, "%5.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
    pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "sofortiger oder ohne Verbund", Font_Text);
    if (On2(1)) {
      Add_View_Float_Field(pg.area, 96, pg.y + 10, &r.r_sup_post, "%5.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
      Add_View_Float_Field(pg.area, 146, pg.y + 10, &r.r_inf_post, "%5.2f", Font_Text, Colours.black, &EC2_Sheet_Editable);
      pg.y = Add_NAD_EC2_Sheet_Row(pg.area, pg.y, 16, "", "", "Nachträglicher Verbund"_cp, Font_Text);
    }
  }
  if (On2(2) || On2(3))
    Strength_Factors(pg, "3.1.6", "(101)P", "(102)P", On2(2), On2(3), "cc", &r.alpha_cc_bridge, "ct", &r.alpha_ct_bridge,
                     nullptr);
  if (On2(10)) {
    Block(pg, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    Shear_Block(pg, "(101)", &r.c_rd_c_bridge, &r.v_min_bridge_mode, &r.v_min_bridge, &r.k1_shear_bridge);
    Strut_Block(pg, "(103)", &r.cot_theta_min_bridge, &r.cot_theta_max_bridge, &r.alpha_cw_bridge, &r.nu_1_bridge_mode,
                &r.nu_1_bridge, nullptr);
  }
  if (On2(17)) Fatigue_K1(pg, "(101)", &r.k1_fatigue_bridge);
  if (On2(2)) {
    Block(pg, "7.2", {"Begrenzung der Spannungen"});
    Value(pg, "(102)", "k", "1", &r.k1_stress, "%5.2f", {"Faktor für zulässige"_cp, "Betondruckspannung"});
    Value(pg, "(3)", "k", "2", &r.k2_stress, "%5.2f", {"Faktor fü Betondruckspannung"_cp, "(lineares Kriechen)"});
    Value(pg, "(5)", "k", "3", &r.k3_stress, "%5.2f", {"Faktor fü Stahlspannung"_cp});
    Value(pg, "(5)", "k", "4", &r.k4_stress, "%5.2f", {"Faktor fü Stahlspannung"_cp, "(infolge indirekter Einwirkung)"});
    Value(pg, "(5)", "k", "5", &r.k5_stress, "%5.2f", {"Faktor fü Spannstahlspannung"_cp});
  }
  if (On2(25)) Minimum_Column(pg, &r.as_min_column_bridge_mode, &r.as_min_column_bridge, &r.as_min_column_limit_bridge);
}

// ---- EN 1995 ----

int EC5_Open[EC5_Print_Section_Count] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
int EC5_Editable = 0;
int EC5_Kcr_Editable = 0;  // editable and the fixed values rule
int EC5_Kcr_Rule_Mirror = 0;  // 1 while k_cr_rule is 2, for the clause table's check box
NAD_EC5_Params_Rec* EC5_Shown = nullptr;
int Picture_Number[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int Font_Heading_Line = 0x21004;
constexpr int Font_Explanation = 0x41006;

struct Picture_Rect {
  int w, h, y0;
};
constexpr Picture_Rect EC5_Pictures[10] = {{0, 0, 0},     {368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                                           {368, 105, 310}, {368, 123, 418}, {376, 157, 540}, {376, 129, 700},
                                           {376, 112, 832}, {376, 109, 940}};

bool On5(int p) { return EC5_Print_Sections[p] != 0; }

// A picture of the sheet at (x, y); answers the y below it.
int Picture(int area, int x, int y, int n) {
  Add_View_Draw_Area(area, x, y, x + EC5_Pictures[n].w, y + EC5_Pictures[n].h, &Picture_Number[n], Draw_NAD_EC5_Picture);
  return y + EC5_Pictures[n].h + 4;
}

void Field5(int area, int x, int y, double* value, const char* format, int* enable = &EC5_Editable) {
  Add_View_Float_Field(area, x, y, value, format, Font_Text, Colours.black, enable);
}

void* Kcr_Mirror_Changed(void* value) {
  if (EC5_Shown) EC5_Shown->k_cr_rule = EC5_Kcr_Rule_Mirror ? 2 : 1;
  return value;
}

// A γM row of the clause table: the symbol with a small M and the field.
int Gamma_M_Row(int area, int y, const char* clause, double* value, const char* explanation) {
  Add_View_Text(area, 67, y + 10, "└"_cp, Font_Clause, Colours.black, 0);
  Add_View_Text(area, 75, y + 12, "M", Font_Text, Colours.black, 0);
  Add_Resistance_Factor_Field(area, 136, y + 10, value, "%5.2f", &EC5_Editable);
  return Add_NAD_EC5_Sheet_Row(area, y, 16, clause, "", explanation, Font_Clause);
}

// A switch of the clause table: its rows, then the check box over them (last, so that a check
// callback can be bound to it).
int Switch_Row(int area, int y, const char* clause, const char* parameter, std::initializer_list<const char*> explanation,
               int* value, View_Check_Callback on_change = nullptr) {
  const int y0 = y;
  bool first = true;
  for (const char* line : explanation) {
    y = Add_NAD_EC5_Sheet_Row(area, y, 16, first ? clause : "", "", line, Font_Clause);
    first = false;
  }
  if (first) y = Add_NAD_EC5_Sheet_Row(area, y, 16, clause, "", "", Font_Clause);
  Add_View_Check_Box(area, 67, y0 + 10, parameter, Font_Text, Colours.black, value, &EC5_Editable);
  if (on_change) Set_View_Item_Check_Callback(area, on_change);
  return y;
}

int Clause_Table(int area, int y, NAD_EC5_Params_Rec& r) {
  y = Column_Titles(area, y);
  y = Switch_Row(area, y, "2.3.1.2", "Tabelle NA.1 anwenden",
                 {"Zuordnung von Einwirkungen zu", "Klassen der Lasteinwirkungsdauer"}, &r.use_table_na1);
  y = Add_NAD_EC5_Sheet_Row(area, y, 0, "(2)P", "", "", Font_Clause);
  y = Add_NAD_EC5_Sheet_Row(area, y, 16, "2.4.1", "", "Teilsicherheitsbeiwerte", Font_Clause);
  const struct {
    double* value;
    const char* label;
  } factors[] = {
      {&r.gamma_M_solid_timber, "Vollholz"},
      {&r.gamma_M_glulam, "Brettschichtholz"},
      {&r.gamma_M_clt, "Brettsperrholz"},
      {&r.gamma_M_lvl_plywood_osb, "LVL, Sperrholz, OSB"},
      {&r.gamma_M_particleboard, "Spanplatten"},
      {&r.gamma_M_hard_fibreboard, "Harte Faserplatten"},
      {&r.gamma_M_medium_fibreboard, "Mittelharte Faserplatten"},
      {&r.gamma_M_mdf, "MDF-Faserplatten"},
      {&r.gamma_M_soft_fibreboard, "Weiche Faserplatten"},
      {&r.gamma_M_connections, "Verbindungen"},
      {&r.gamma_M_punched_plates, "Nagelplatten"},
      {&r.gamma_M_accidental, "Außergewöhnliche Kombinationen"_cp},
  };
  bool first = true;
  for (const auto& f : factors) {
    y = Gamma_M_Row(area, y, first ? "Tab. 2.3" : "", f.value, f.label);
    first = false;
  }
  if (r.code != 0) {
    y = Gamma_M_Row(area, y, "", &r.gamma_M_steel_in_connections, "Stahl in Verbindungen");
    y = Gamma_M_Row(area, y, "", &r.gamma_M_gypsum, "Gipskarton, etc.");
    y = Switch_Row(area, y, "3.1.3", "Tabelle NA.4 anwenden", {"Modifikationsbeiwerte"}, &r.use_table_na4);
    y = Switch_Row(area, y, "8.3.2", "Tabelle NA.15 anwenden", {"fax, fhead für profilierte Nägel"_cp}, &r.use_table_na15);
    y = Switch_Row(area, y, "8.3.1.2", "NA.11 anwenden", {"Holz-Holz-Nagelverbindungen", "Einschlagtiefen > 4 d"}, &r.use_na11);
    EC5_Kcr_Rule_Mirror = r.k_cr_rule == 2 ? 1 : 0;
    Add_View_Text(area, 67, y + 10, "k", Font_Text, Colours.black, 0);
    y = Switch_Row(area, y, "6.1.7", "   cr nach NA-DE anwenden", {"GZT: Schub"}, &EC5_Kcr_Rule_Mirror,
                   Kcr_Mirror_Changed);
    y = Switch_Row(area, y, "8.5.3", "Gewindestangen nach NA-DE", {"Gewindestangen zulassen"}, &r.threaded_rods_na);
    y = Switch_Row(area, y, "6.3.3", "Biegedrillknicken nach NA-DE", {"Biegedrillknicknachweis"}, &r.ltb_na);
    y = Switch_Row(area, y, "8.2.4", "Vereinfachtes Verfahren nach NA-DE", {"Verbindungsmittel"}, &r.fasteners_simplified_na);
    y = Switch_Row(area, y, "9.2.4.2", "NA.20 anwenden", {"Wandscheiben Verfahren A", "Abminderung d. Tragfähigkeit"_cp},
                   &r.na20_wall_reduction);
    y = Switch_Row(area, y, "", "NA.21 anwenden", {"Erhöhung d. Tragfähigkeit"_cp}, &r.na21_sill_increase);
    y = Switch_Row(area, y, "", "NA.8.1.6 anwenden", {"Zugverbindungen"}, &r.na816_tension_reduction);
    y = Switch_Row(area, y, "", "NA.8.6 (NA.7) anwenden", {"Bohrloch Stahlteil"}, &r.na7_hole_increase);
  } else {
    y = Add_NAD_EC5_Sheet_Row(area, y, 16, "6.1.7", "", "GZT: Schub", Font_Clause);
    for (int i = 0; i < 2; ++i) {
      Add_View_Text(area, 67, y + 10, "k", Font_Clause, Colours.black, 0);
      Add_View_Text(area, 75, y + 12, "cr", Font_Text, Colours.black, 0);
      Field5(area, 136, y + 10, i == 0 ? &r.k_cr_solid_glulam : &r.k_cr_other, "%5.2f", &EC5_Kcr_Editable);
      y = Add_NAD_EC5_Sheet_Row(area, y, 16, i == 0 ? "(2)" : "", "", i == 0 ? "Voll- und Brettschichtholz" : "Andere",
                                Font_Clause);
    }
  }
  return y;
}

const char* const EC5_Titles[EC5_Print_Section_Count] = {
    "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
    "Materialsicherheitsbeiwerte",
    "Modifikationsbeiwerte",
    "Verformungsbeiwerte",
    "Verformungsgrenzwerte",
    "Tragfähigkeit: Rissfaktor"_cp,
    "Gebrauchstauglichkeit: 3. Teilnachweis",
    "EN 1995-1-1 (Eurocode 5, Grundnorm)",
    "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp,
};

int EC5_Section(int area, int y, int p, NAD_EC5_Params_Rec& r) {
  y = Section_Head(area, y, EC5_Titles[p], &EC5_Open[p]);
  if (!EC5_Open[p]) return y;
  int top = 0;
  switch (p) {
    case 1:
      top = y;
      y = Picture(area, 8, y, 5);
      Add_Resistance_Factor_Field(area, 300, top + 50, &r.gamma_M_solid_timber, "%4.2f", &EC5_Editable);
      Add_Resistance_Factor_Field(area, 300, top + 70, &r.gamma_M_glulam, "%4.2f", &EC5_Editable);
      Add_Resistance_Factor_Field(area, 300, top + 100, &r.gamma_M_accidental, "%4.2f", &EC5_Editable);
      top = y;
      y = Picture(area, 4, y, 8);
      Add_Resistance_Factor_Field(area, 300, top + 70, &r.gamma_M_fire, "%4.2f", &EC5_Editable);
      break;
    case 2:
      Add_View_Text(area, 10, y + 12, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", Font_Explanation,
                    Colours.black, 0);
      top = y + 20;
      y = Picture(area, 8, top, 1);
      for (int ld = 0; ld < 5; ++ld)
        for (int sc = 0; sc < 3; ++sc) Field5(area, 200 + 54 * sc, top + 40 + 18 * ld, &r.k_mod[ld][sc], "%4.2f");
      Add_View_Text(area, 10, y + 12, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", Font_Explanation,
                    Colours.black, 0);
      top = y + 20;
      y = Picture(area, 8, top, 2);
      Add_View_Check_Box(area, 20, top + 20, "", Font_Text, Colours.black, &r.kmod_na1_index_b, &EC5_Editable);
      break;
    case 3:
      Add_View_Text(area, 10, y + 12, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", Font_Explanation,
                    Colours.black, 0);
      top = y + 20;
      y = Picture(area, 8, top, 3);
      for (int sc = 0; sc < 3; ++sc) Field5(area, 200 + 54 * sc, top + 40, &r.k_def[sc], "%4.2f");
      break;
    case 4: {
      Add_View_Text(area, 10, y + 12, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp, Font_Explanation, Colours.black, 0);
      top = y + 20;
      y = Picture(area, 8, top, 4);
      double* rows[3][2] = {{&r.w_inst_limit[0], &r.w_inst_limit[1]},
                            {&r.w_fin_limit[0], &r.w_fin_limit[1]},
                            {&r.w_net_fin_limit[0], &r.w_net_fin_limit[1]}};
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 2; ++k) Field5(area, 200 + 80 * k, top + 40 + 20 * i, rows[i][k], "%3.0f");
      break;
    }
    case 5:
      top = y;
      y = Picture(area, 4, y, 6);
      Add_View_Radio_Button(area, 20, top + 30, "", Font_Text, Colours.black, 1, &r.k_cr_rule, &EC5_Editable);
      Add_View_Radio_Button(area, 20, top + 100, "", Font_Text, Colours.black, 2, &r.k_cr_rule, &EC5_Editable);
      Field5(area, 300, top + 40, &r.k_cr_solid_glulam, "%4.2f", &EC5_Kcr_Editable);
      Field5(area, 300, top + 60, &r.k_cr_other, "%4.2f", &EC5_Kcr_Editable);
      break;
    case 8:
      top = y;
      y = Picture(area, 4, y, 9);
      Field5(area, 200, top + 60, &r.k_shape_factor, "%4.2f");
      Field5(area, 300, top + 60, &r.k_shape_max, "%4.2f");
      break;
    case 6:
      top = y;
      y = Picture(area, 4, y, 7);
      Add_View_Radio_Button(area, 20, top + 60, "", Font_Text, Colours.black, 1, &r.w_net_fin_combination, &EC5_Editable);
      Add_View_Radio_Button(area, 20, top + 95, "", Font_Text, Colours.black, 2, &r.w_net_fin_combination, &EC5_Editable);
      break;
    case 0:
      Add_View_Text(area, 10, y + 12, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp,
                    Font_Explanation, Colours.black, 0);
      Add_View_Text(area, 10, y + 30, "Faktor                   (nur für Brettschichtholz)"_cp, Font_Explanation,
                    Colours.black, 0);
      Field5(area, 136, y + 30, &r.ltb_glulam_factor, "%4.2f");
      y += 40;
      break;
    case 7:
      y = Clause_Table(area, y, r);
      break;
    default:
      break;
  }
  return y + 6;
}

}  // namespace

int Add_NAD_EC2_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter,
                          const char* explanation, int font) {
  Look_Up_Colours();
  return Band_Row(area, y, height, clause, parameter, explanation, font);
}

void Draw_NAD_EC2_Sheet(int area, NAD_EC2_Params_Rec* rec, int editable) {
  if (!rec) return;
  Look_Up_Colours();
  Read_Application_Registry();
  Select_NAD_EC2_Print_Sections();
  EC2_Sheet_Editable = editable != 0 ? 1 : 0;
  Clear_Scrollable_View_Area(area);
  EC2_Page pg{area, 7, rec->code};
  pg.y = Section_Head(area, pg.y, "EN 1992-1-1 (Eurocode 2, Hochbau)", &EC2_Open_Buildings);
  if (EC2_Open_Buildings) {
    pg.y = Column_Titles(area, pg.y);
    Buildings(pg, *rec);
  }
  if (On2(EC2_Section_Fire)) {
    pg.y = Section_Head(area, pg.y + 6, "EN 1992-1-2 (Eurocode 2, Brandfall)", &EC2_Open_Fire);
    if (EC2_Open_Fire) {
      pg.y = Column_Titles(area, pg.y);
      Fire(pg, *rec);
    }
  }
  if (On2(EC2_Section_Bridges)) {
    pg.y = Section_Head(area, pg.y + 6, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, &EC2_Open_Bridges);
    if (EC2_Open_Bridges) {
      pg.y = Column_Titles(area, pg.y);
      Bridges(pg, *rec);
    }
  }
  if (rec->code != 0) rec->k_hsc_section = rec->k_m_hsc = 1.0;
  Refresh_Scrollable_View_Area(area);
}

int Add_NAD_EC5_Sheet_Row(int area, int y, int height, const char* clause, const char* parameter,
                          const char* explanation, int font) {
  Look_Up_Colours();
  // A band of height 1 would hardly show: it is drawn 2 high.
  const int band = height <= 0 ? 0 : height == 1 ? 2 : height;
  Band_Row(area, y, band, clause, parameter, explanation, font, 10, font);
  return y + height;
}

int Draw_NAD_EC5_Sheet(int area, NAD_EC5_Params_Rec* rec, int editable) {
  if (!rec) return 0;
  Look_Up_Colours();
  Read_Application_Registry();
  Select_NAD_EC5_Print_Sections();
  EC5_Shown = rec;
  EC5_Editable = editable != 0 ? 1 : 0;
  EC5_Kcr_Editable = EC5_Editable && rec->k_cr_rule == 1 ? 1 : 0;
  Clear_Scrollable_View_Area(area);
  int y = 0;
  if (On5(0)) {
    Add_View_Text(area, 6, 20, "Parameter für alle vomr-Stabwerksprogramme"_cp, Font_Heading_Line, Colours.black, 0);
    y = 25;
  }
  // The sections in the order of the sheet.
  for (int p : {1, 2, 3, 4, 5, 8, 6, 0, 7})
    if (On5(p)) y = EC5_Section(area, y + 7, p, *rec);
  Refresh_Scrollable_View_Area(area);
  return 0;
}

void Draw_NAD_EC5_Picture(int x0, int y0, int, int, void* data) {
  const int n = data ? *static_cast<const int*>(data) : 0;
  if (n < 1 || n > 9) return;
  const Picture_Rect& p = EC5_Pictures[n];
  pxDrawPartialTransparentDIB("NAD\\EC5VeskoNads.bmp", 0, p.y0, p.w, p.y0 + p.h, x0, y0, x0 + p.w, y0 + p.h, 201, -1, 255,
                              251, 240);
}
