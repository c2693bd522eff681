// Register page 5: the utilisations of the last silent verification as rows of bars, and the
// splice-plate form of application 165.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_record.h"
#include "joint/refused_inputs.h"
#include "platform/kwq_identity.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"
#include "shell/print_list.h"
#include "shell/register_pages.h"
#include "results/result_records.h"

int Show_Governing_Case_Request = 0;

namespace {

constexpr int Row_Pitch = 17;

struct Table_Rec {
  int area, dx, dy;
  int right_end;  // x of the table's right end
  int y;
  bool stiffness;
};

bool Qualifies(double u) { return u > 0.01 || u < -0.1; }

// A calculation error, a combination the refused geometry left unverified, or one no check was
// run for, is said in words: a bar would read as a utilisation.
void Percent(const Table_Rec& t, double u, int font) {
  if (!Joint_Master.run_checks && u <= 0.01) {
    Add_View_Text(t.area, t.dx + 400, t.y, "kein Nachweis geführt"_cp, font, UI_Brown, 0);
    return;
  }
  const bool unverified = Count_Refused_Inputs() > 0 || Joint_Master.not_all_verified;
  if (u < -0.1 || (unverified && u <= 0.01)) {
    Add_View_Text(t.area, t.dx + 400, t.y, u < -0.1 ? "Fehler" : "nicht nachgewiesen", font, UI_Red, 0);
    return;
  }
  if (u > -0.1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0lf%%", 100.0 * u);
    Add_View_Text(t.area, t.dx + 392, t.y, text, font, UI_Black, 1);
  }
  Draw_Utilisation_Bar(t.area, t.dx + 400, t.y, u);
}

void Column_Lines(const Table_Rec& t) {
  const int y0 = t.y - Row_Pitch + 4, y1 = t.y + 4;
  Add_View_Line(t.area, t.dx + 347, y0, t.dx + 347, y1, UI_Grey130);
  if (t.stiffness) {
    Add_View_Line(t.area, t.dx + 547, y0, t.dx + 547, y1, UI_Grey130);
    Add_View_Line(t.area, t.dx + 667, y0, t.dx + 667, y1, UI_Grey130);
  }
}

// One row: label at x, the value's percentage and bar.
void Value_Row(Table_Rec& t, int x, const char* label, double u, int head = 0) {
  t.y += Row_Pitch;
  Column_Lines(t);
  Add_View_Text(t.area, t.dx + x, t.y, label, head ? UI_Font_Heading : UI_Font_Text, UI_Black, 0);
  Percent(t, u, head ? UI_Font_Heading : UI_Font_Text);
}

void Check_Row(Table_Rec& t, int x, const char* label, double u) {
  if (Qualifies(u)) Value_Row(t, x, label, u);
}

void Stiffness_Cells(const Table_Rec& t, double s, double phi) {
  if (!t.stiffness) return;
  if (s > 0.001) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0lf", s >= 1e20 ? 0.0 : s * 0.000001);
    Add_View_Text(t.area, t.dx + 610, t.y, text, UI_Font_Text, UI_Black, 1);
    Add_View_Text(t.area, t.dx + 615, t.y, "kNm/rad", UI_Font_Text, UI_Black, 0);
    std::snprintf(text, sizeof text, "%.3lf\xF8", phi * 57.29577951308232);
    Add_View_Text(t.area, t.dx + 752, t.y, text, UI_Font_Text, UI_Black, 1);
  } else {
    Add_View_Text(t.area, t.dx + 610, t.y, "---", UI_Font_Text, UI_Black, 1);
    Add_View_Text(t.area, t.dx + 752, t.y, "---", UI_Font_Text, UI_Black, 1);
  }
}

void Summary(const Table_Rec& t) {
  const double u = Joint_Master.max_utilisation;
  Add_View_Text(t.area, t.dx + 800, t.dy + 35, "maximale", UI_Font_Heading, UI_Black, 0);
  Add_View_Text(t.area, t.dx + 800, t.dy + 50, "Ausnutzung", UI_Font_Heading, UI_Black, 0);
  if (!Joint_Master.run_checks) {
    Add_View_Text(t.area, t.dx + 880, t.dy + 50, "---", UI_Font_Heading, UI_Brown, 0);
  } else if (u < -0.001 || Joint_Master.not_all_verified) {
    Add_View_Text(t.area, t.dx + 880, t.dy + 50, "XXXXXX", UI_Font_Heading, UI_Red, 0);
  } else {
    char text[32];
    std::snprintf(text, sizeof text, "%.0lf%%", 100.0 * u);
    Add_View_Text(t.area, t.dx + 880, t.dy + 50, text, UI_Font_Heading, u > 1.0 ? UI_Red : UI_Green, 0);
  }
}

void Heads(Table_Rec& t) {
  Add_View_Text(t.area, t.dx + 370, t.dy + 50, "Ausnutzung", UI_Font_Heading, UI_Black, 0);
  Add_View_Line(t.area, t.dx + 120, t.dy + 60, t.dx + t.right_end, t.dy + 60, UI_Grey130);
  Add_View_Line(t.area, t.dx + 347, t.dy + 35, t.dx + 347, t.dy + 60, UI_Grey130);
  if (t.stiffness) {
    Add_View_Text(t.area, t.dx + 570, t.dy + 50, "Steifigkeit", UI_Font_Heading, UI_Black, 0);
    Add_View_Text(t.area, t.dx + 690, t.dy + 50, "Verdrehung", UI_Font_Heading, UI_Black, 0);
    Add_View_Line(t.area, t.dx + 547, t.dy + 35, t.dx + 547, t.dy + 60, UI_Grey130);
    Add_View_Line(t.area, t.dx + 667, t.dy + 35, t.dx + 667, t.dy + 60, UI_Grey130);
  }
  t.y = t.dy + 60;
}

// The index of the combination that gets the button: the first failing one when it comes
// before the first governing one, else the first governing one; -1 for none.
int Button_Case() {
  const Load_Case_Page_Rec* r = Joint_Master.page_results;
  if (r == nullptr) return -1;
  const double max = Joint_Master.max_utilisation;
  for (int i = 0; i < Joint_Master.load_set.count; ++i) {
    const double u = r[i].utilisation;
    if (u < -0.1 || u > 1.0 || std::fabs(u - max) <= 0.0001) return i;
  }
  return -1;
}

int button_pressed = 0;

void Case_Button(const Table_Rec& t, int x0, int x1, int bx, int index) {
  const double u = Joint_Master.page_results[index].utilisation;
  const bool failing = u < -0.1 || u > 1.0;
  Add_View_Rectangle(t.area, t.dx + x0, t.y - 14, t.dx + x1, t.y + 4, UI_Pale_Yellow);
  if (Add_Action_Button(t.area, t.dx + bx, t.y, &button_pressed,
                        failing ? "Fehler, Lk anzeigen" : "maßgeb. Lk anzeigen"_cp, 0) != nullptr)
    Show_Governing_Case_Request = 1;
}

void Side_Rows(Table_Rec& t, const Joint_Side_Page_Rec& s) {
  const Joint_Rec& j = Joint_Master;
  const Joint_Geometry_Rec& g = j.geometry;
  auto with_ct = [&](const char* label, double u, double ct) {
    if (!Qualifies(u)) return;
    Value_Row(t, 140, label, u);
    if (Qualifies(ct)) Value_Row(t, 150, "c/t-Verhältnis"_cp, ct);
  };
  with_ct("Querschnitt Stütze"_cp, s.u_sigma_column, s.u_ct_column);
  if (Qualifies(s.u_sigma_beam)) {
    Value_Row(t, 140, "Querschnitt Träger"_cp, s.u_sigma_beam);
    if (s.beam_haunched)
      Add_View_Text(t.area, t.dx + 245, t.y, "mit Voute", UI_Font_Text, UI_Black, 0);
    if (Qualifies(s.u_ct_beam)) Value_Row(t, 150, "c/t-Verhältnis"_cp, s.u_ct_beam);
  }
  with_ct("Querschnitt Träger ohne Voute"_cp, s.u_sigma_haunch, s.u_ct_haunch);
  const bool corner_3 = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3;
  if (corner_3) {
    Check_Row(t, 140, "Trägeranschluss"_cp, s.utilisation);
    Check_Row(t, 140, "Stützenanschluss"_cp, s.utilisation_second_model);
  }
  // The driver may fall back to bending for one combination, so its own flag names the row.
  Check_Row(t, 140, s.mnv_interaction ? "MNV-Interaktion" : "Biegung", s.u_m);
  if (g.tension_plate && std::fabs(s.u_z) > 0.01) Check_Row(t, 140, "Zuglasche - Schweißverbindungen"_cp, s.u_z);
  Check_Row(t, 140, "Abscheren/Lochleibung", std::max(s.u_v, s.u_v2));
  Check_Row(t, 140, "Schub im Stirnblech", s.u_ep);
  Check_Row(t, 140, "Schub im Stützenflansch"_cp, s.u_cf);
  Check_Row(t, 140, "Schub Trägersteg"_cp, s.u_pl);
  Check_Row(t, 140, "Stützenstegfeld (Gk 1)"_cp, s.u_wp);
  Check_Row(t, 140, "Teilschnittgrößen"_cp, s.u_gk);
  Check_Row(t, 140, "Schweißnähte am Träger"_cp, s.u_sb);
  Check_Row(t, 140, g.kind == Joint_Kind_Frame_Corner ? "Stegsteifen / Zugblech" : "Stegsteifen (Rippen)", s.u_ss);
  Check_Row(t, 140, "Schubfeldnachweis", s.u_sw);
  Check_Row(t, 140, "Beulnachweis", s.u_sc);
  if (!corner_3) Check_Row(t, 140, "Stirnblechstoß"_cp, s.utilisation_second_model);
  // The tension plate's bolted check writes u_z; u_splice_plates belongs to splice-plate joints.
  Check_Row(t, 140, "Zuglasche - Schraubenverbindungen", s.u_z);
  const double layer = std::max(s.gk15.u_tt, s.gk15.u_ts);
  if (Qualifies(s.gk15.u_tt) || Qualifies(s.gk15.u_ts)) Value_Row(t, 140, "Thermische Trennschicht", layer);
}

// What the verification refused or could not compute, each with its value and limit.
void Refusal_Lines(const Table_Rec& t, int gap) {
  int y = t.y + gap;
  Add_View_Text(t.area, t.dx + 120, y, "Nicht nachgewiesen (s. Druckliste):", UI_Font_Heading, UI_Red, 0);
  for (int i = 0; i < Count_Refused_Inputs(); ++i) {
    y += Row_Pitch;
    Add_View_Text(t.area, t.dx + 130, y, Get_Refused_Input(i), UI_Font_Text, UI_Red, 0);
  }
}

// "Gesamt" and the failure line; a combination the method could not verify names the method,
// whatever the utilisations.
void Ending(Table_Rec& t, int failure_gap, bool not_applicable = false) {
  Value_Row(t, 120, "Gesamt", Joint_Master.max_utilisation, 1);
  const double u = Joint_Master.max_utilisation;
  const double tolerance = Joint_Master.print_options.tolerance;
  if (!Joint_Master.run_checks)
    Add_View_Text(t.area, t.dx + 120, t.y + failure_gap,
                  "Es wurden keine Nachweise geführt (\"Nachweise führen\" ist ausgeschaltet)."_cp, UI_Font_Heading,
                  UI_Brown, 0);
  else if (not_applicable)
    Add_View_Text(t.area, t.dx + 120, t.y + failure_gap, "Verfahren nicht anwendbar (s. Druckliste) !!",
                  UI_Font_Heading, UI_Red, 0);
  else if (Count_Refused_Inputs() > 0)
    Refusal_Lines(t, failure_gap);
  else if (u < -0.1)
    Add_View_Text(t.area, t.dx + 120, t.y + failure_gap, "Fehler bei der Berechnung (s. Druckliste) !!",
                  UI_Font_Heading, UI_Red, 0);
  else if (u > 1.0 + tolerance / 100.0 || Joint_Master.not_all_verified)
    Add_View_Text(t.area, t.dx + 120, t.y + failure_gap, "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"_cp,
                  UI_Font_Heading, UI_Red, 0);
  if (Show_Governing_Case_Request == 1) {
    Show_Governing_Case_Request = 0;
    Quick_View_Minimal_List();
  }
}

}  // namespace

void Draw_Results_Page(int area, int dx, int dy, int right, int bottom) {
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (application == 165) {
    Draw_Splice_Results_Page(area, dx, dy, right, bottom);
    return;
  }
  const Joint_Rec& j = Joint_Master;
  Table_Rec t{area, dx, dy, j.rotational_stiffness ? 770 : 540, dy + 60, j.rotational_stiffness != 0};
  const bool with_summary = Variant_UA_UB_Flag != 0;
  if (with_summary) Summary(t);
  Heads(t);
  const int count = j.page_results != nullptr ? j.load_set.count : 0;
  const int button = with_summary && application != 161 ? Button_Case() : -1;
  const bool both = j.geometry.side == Joint_Side_Both;
  for (int i = 0; i < count; ++i) {
    const Load_Case_Page_Rec& r = j.page_results[i];
    t.y += Row_Pitch;
    char label[40];
    std::snprintf(label, sizeof label, "Lastkombination %d", i + 1);
    // The combination flags mark computed components (bit 4: component 5), not a method that
    // does not apply, so no combination is shown as not applicable.
    Value_Row(t, 120, label, r.utilisation, 1);
    if (i == button) Case_Button(t, 545, 700, 560, i);
    if (count > 5) continue;
    for (int side = 0; side < 2; ++side) {
      if (!both && side != (j.geometry.side == Joint_Side_Left ? 1 : 0)) continue;
      const Joint_Side_Page_Rec& s = r.side[side];
      const double u = std::max(s.utilisation, s.utilisation_second_model);
      if (both) {
        char head[40];
        std::snprintf(head, sizeof head, "Anschluss %s", side == 0 ? "rechts" : "links");
        Value_Row(t, 130, head, u);
        Stiffness_Cells(t, s.s_j, s.phi_j);
      } else if (t.stiffness) {
        Stiffness_Cells(t, s.s_j, s.phi_j);
      }
      if (Qualifies(u)) Side_Rows(t, s);
    }
  }
  t.y += Row_Pitch;
  Ending(t, 50);
}

// The largest of two utilisations by the splice fields' rule: "not determined" wins.
double Splice_Worse(double a, double b) {
  if (a < -0.1) return a;
  if (b < -0.1) return b;
  return std::max(a, b);
}

void Draw_Splice_Results_Page(int area, int dx, int dy, int, int) {
  const Joint_Rec& j = Joint_Master;
  Table_Rec t{area, dx, dy, 570, dy + 60, false};
  Summary(t);
  Heads(t);
  const int count = j.page_results != nullptr ? j.load_set.count : 0;
  const int button = Button_Case();
  const bool flat = j.geometry.sides[0].beam.profile.profile_class == 1;
  static const char* const Groups[3] = {"Spannungen im Obergurt", "Spannungen im Steg", "Spannungen im Untergurt"};
  bool not_applicable = false;
  for (int i = 0; i < count; ++i) {
    const Load_Case_Page_Rec& r = j.page_results[i];
    t.y += Row_Pitch;
    char label[40];
    std::snprintf(label, sizeof label, "Lastkombination %d", i + 1);
    // A beam the stress method cannot take: the failure bar, whatever the other checks gave.
    const bool method_fails =
        r.side[0].splice_plate_results.method_not_applicable || r.side[1].splice_plate_results.method_not_applicable;
    not_applicable = not_applicable || method_fails;
    Value_Row(t, 120, label, method_fails ? -1.0 : r.utilisation, 1);
    if (i == button) Case_Button(t, 525, 680, 555, i);
    if (count > 5) continue;
    // Block 0 holds the left beam, block 1 the right beam.
    bool has[2];
    for (int side = 0; side < 2; ++side) {
      const Splice_Plate_Results_Rec& v = r.side[side].splice_plate_results;
      has[side] = Qualifies(r.side[side].u_splice_plates) || Qualifies(v.u_cut_sigma) || Qualifies(v.u_cut_ct);
      for (const Splice_Group_Result_Rec& gr : v.groups) has[side] = has[side] || Qualifies(gr.u_group);
    }
    const bool one = has[0] != has[1];
    for (int side = 0; side < 2; ++side) {
      if (!has[side]) continue;
      const Splice_Plate_Results_Rec& v = r.side[side].splice_plate_results;
      const char* suffix = one ? "" : side == 0 ? " links" : " rechts";
      char head[64];
      std::snprintf(head, sizeof head, "Laschennachweis%s", suffix);
      Value_Row(t, 130, head, r.side[side].u_splice_plates);
      for (int g = 0; g < 3; ++g) {
        const Splice_Group_Result_Rec& gr = v.groups[g];
        if (!Qualifies(gr.u_group)) continue;
        Add_View_Text(area, dx + 140, t.y + Row_Pitch, flat && g == 1 ? "Spannungen im Blech" : Groups[g],
                      UI_Font_Text, UI_Black, 0);
        t.y += Row_Pitch;
        Column_Lines(t);
        if (Qualifies(gr.u_stress)) Value_Row(t, 150, "Spannungen", gr.u_stress);
        const double plates = Splice_Worse(gr.u_plates, gr.u_inner_plates);
        if (Qualifies(plates)) Value_Row(t, 150, "Laschen", plates);
        const double bolts = Splice_Worse(gr.u_bolts_shear, gr.u_bearing);
        if (Qualifies(bolts)) Value_Row(t, 150, "Schrauben", bolts);
      }
      std::snprintf(head, sizeof head, "Querschnittsnachweis%s", suffix);
      Check_Row(t, 140, head, v.u_cut_sigma);
      std::snprintf(head, sizeof head, "Nachweis c/t-Wert%s", suffix);
      Check_Row(t, 140, head, v.u_cut_ct);
    }
  }
  t.y += Row_Pitch;
  Ending(t, 70, not_applicable);
}
