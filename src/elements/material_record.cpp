#include "elements/material_record.h"

#include "elements/aluminium_alloys.h"
#include "elements/element_services.h"
#include "elements/partial_factors.h"
#include "elements/steel_grades.h"
#include "foundation/code_page.h"
#include "foundation/record_fields.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

constexpr double Steel_E = 210000.0;
constexpr double Aluminium_E = 70000.0;
constexpr double G_Per_E = 0.3846153846;  // 1 / (2 (1 + 0.3))

void Pad_Name(char* name) {
  name[Material_Name_Length] = '\0';
  for (int i = static_cast<int>(std::strlen(name)); i < Material_Name_Length; ++i) name[i] = ' ';
}

// Length of the name without its padding.
int Name_Length(const char* name) {
  int n = static_cast<int>(strnlen(name, Material_Name_Length));
  while (n > 0 && name[n - 1] == ' ') --n;
  return n;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 0.01; }

const char* Text(const char* s) { return s ? s : ""; }

}  // namespace

void Init_Material_Rec(Material_Rec* rec) {
  if (!rec) return;
  *rec = Material_Rec{};
  Pad_Name(rec->name);
  rec->beta_w = 0.8;
  rec->E = Steel_E;
  rec->G = 80769.23;
  rec->nu = 0.3;
  rec->alpha_T = 1.2;
}

int Set_Material_Standard(Material_Rec* rec) {
  if (!rec) return 0;
  Init_Material_Rec(rec);
  return Check_Material_Rec(rec, 0.0, nullptr, 0, "");
}

// The checks of user values: each failed rule is reported to the list and the message box
// that the caller chose. Answers 1 when the rule failed.
static int Report(FILE* list, int popup, const char* label, bool failed, const char* list_format,
                  const char* box_format, double a, double b) {
  if (!failed) return 0;
  if (list) Print_List_Text(list, list_format, Line_Prefix, label, a, b, Get_Not_Ok_Mark());
  if (popup) PrintMessage(box_format, label, a, b);
  return 1;
}

// The limits of user values are written as "not at least", so that a value read as
// not-a-number fails too.
int Check_Material_Rec(Material_Rec* rec, double t, FILE* list, int popup, const char* label) {
  if (!rec) return 0;
  label = Text(label);
  int result = 0;
  const double t_c = t < 80.0 ? t : 80.0;
  const bool steel = rec->kind == Material_Steel || rec->kind == Material_Steel_Registry;

  if (rec->user_values && steel) {
    if (rec->grade > Steel_Grade_Last_Structural || t_c < 40.001) {
      rec->f_y = rec->f_y_40;
      rec->f_u = rec->f_u_40;
    } else {
      rec->f_y = rec->f_y_80;
      rec->f_u = rec->f_u_80;
    }
    if (Report(list, popup, label, !(rec->f_y >= 1.0),
               "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
               "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"_cp, rec->f_y, 1.0))
      result = 1;
    if (!(rec->f_u >= rec->f_y - 0.001)) {
      Report(list, popup, label, true,
             "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
             "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"_cp, rec->f_u, rec->f_y);
      result = 1;
    } else if (rec->f_u < rec->f_y) {
      rec->f_u = rec->f_y;
    }
  } else if (rec->user_values && rec->kind == Material_Aluminium) {
    rec->f_y = rec->f_y_40;
    rec->f_u = rec->f_u_40;
    if (!(rec->f_y >= 1.0)) {
      Report(list, popup, label, true, "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
             "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"_cp, rec->f_y, 1.0);
      result = 1;
    } else if (!(rec->f_u >= rec->f_y - 1.0)) {
      Report(list, popup, label, true, "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"_cp,
             "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"_cp, rec->f_u, rec->f_y);
      result = 1;
    } else if (rec->f_u < rec->f_y) {
      rec->f_u = rec->f_y;
    }
  }
  if (rec->user_values && (steel || rec->kind == Material_Aluminium)) {
    if (Report(list, popup, label, !(rec->E >= 1.0), "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"_cp,
               "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"_cp, rec->E, 1.0))
      result = 1;
  }

  if (!rec->user_values && rec->kind == Material_Steel) {
    if (rec->grade < 0) {
      rec->grade = 0;
      result = 1;
    }
    if (rec->grade <= Steel_Grade_Last_Structural) {
      const Steel_Grade_List_Row& g = Steel_Grade_List[rec->grade];
      const bool thick = !(t_c < 40.001);
      rec->f_y = thick ? g.f_y_80 : g.f_y_40;
      rec->f_u = thick ? g.f_u_80 : g.f_u_40;
      rec->f_y_40 = g.f_y_40;
      rec->f_u_40 = g.f_u_40;
      rec->f_y_80 = rec->f_y_over_80 = g.f_y_80;
      rec->f_u_80 = rec->f_u_over_80 = g.f_u_80;
      rec->beta_w = g.beta_w;
      rec->E = Steel_E;
      // The cold-formed hollow-section grades have no strengths above 40 mm: such a material
      // cannot be used, rather than being carried on with a strength of 0.
      if (thick && (g.f_y_80 < 1.0 || g.f_u_80 < 1.0)) {
        const char* grade_name = Get_Steel_Grade_List_Name(0, rec->grade);
        if (list)
          Print_List_Text(list, "%s%sStahlgüte %s: keine Festigkeitswerte für t = %.1lf mm > 40 mm  %s\n"_cp,
                          Line_Prefix, label, grade_name, t, Get_Not_Ok_Mark());
        if (popup)
          PrintMessage("%sStahlgüte %s: keine Festigkeitswerte für t = %.1lf mm > 40 mm"_cp, label, grade_name, t);
        result = 1;
      }
    }
    rec->alpha_T = 1.2;
    if (rec->grade <= Steel_Grade_Last_Structural && Is_NA_DE_Active()) {
      if (Is_Grade_S420_Family(rec->grade)) rec->beta_w = 0.88;
      if (Is_Grade_S450_S460_Family(rec->grade)) rec->beta_w = 0.85;
    }
  } else if (!rec->user_values && rec->kind == Material_Steel_Registry) {
    if (rec->grade < 0) {
      rec->grade = 0;
      result = 1;
    }
    if (rec->grade > 11) {
      rec->alpha_T = 1.2;
      rec->E = Steel_E;
    } else {
      // S450 and the S460 grades have no registry values: the grade before stands in.
      if (rec->grade == 3 || rec->grade == 7 || rec->grade == 11) rec->grade -= 1;
      const int id = Get_Steel_Grade_Registry_Id(rec->grade);
      const Steel_Grade_Rec* g = Get_Steel_Grade_Rec(id);
      rec->f_y = Get_Steel_Grade_Fy(id, t_c);
      rec->f_u = g->f_u;
      rec->f_y_40 = Get_Steel_Grade_Fy(id, 1.0);
      rec->f_y_80 = Get_Steel_Grade_Fy(id, 41.0);
      rec->f_y_over_80 = Get_Steel_Grade_Fy(id, 81.0);
      rec->f_u_40 = rec->f_u_80 = rec->f_u_over_80 = g->f_u;
      rec->beta_w = g->weld_factor;
      rec->alpha_T = 1.2;
      rec->E = Steel_E;
    }
  } else if (!rec->user_values && rec->kind == Material_Aluminium) {
    const double f_o = Get_Alu_Alloy_Proof_Strength(rec->grade);
    const double f_u = Get_Alu_Alloy_Tensile_Strength(rec->grade);
    rec->f_y = rec->f_y_40 = rec->f_y_80 = rec->f_y_over_80 = f_o;
    rec->f_u = rec->f_u_40 = rec->f_u_80 = rec->f_u_over_80 = f_u;
    rec->buckling_class_B = Is_Alu_Alloy_Buckling_Class_B(rec->grade);
    rec->alpha_T = 2.3;
    rec->E = Aluminium_E;
  }

  const bool known_kind = steel || rec->kind == Material_Aluminium;
  if (known_kind) {
    rec->nu = 0.3;
    rec->G = rec->E * G_Per_E;
  }
  rec->rule_grade = rec->grade;
  Pad_Name(rec->name);
  if (!known_kind) return rec->user_values;
  return result;
}

void Copy_Material_Rec(const Material_Rec* src, Material_Rec* dst) {
  if (!dst) return;
  Init_Material_Rec(dst);
  if (src) *dst = *src;
}

void Copy_Material_Rec_For_Thickness(const Material_Rec* src, Material_Rec* dst, double t) {
  if (!dst) return;
  Copy_Material_Rec(src, dst);
  if (t < 40.001) {
    dst->f_y = dst->f_y_40;
    dst->f_u = dst->f_u_40;
  } else if (t < 80.001) {
    dst->f_y = dst->f_y_80;
    dst->f_u = dst->f_u_80;
  } else {
    dst->f_y = dst->f_y_over_80;
    dst->f_u = dst->f_u_over_80;
  }
}

int Compare_Material_Rec(const Material_Rec* a, const Material_Rec* b) {
  if (!a || !b) return 0;
  if (a->user_values != b->user_values || a->grade != b->grade || a->buckling_class_B != b->buckling_class_B ||
      a->kind != b->kind)
    return 0;
  if (a->user_values) {
    if (!Near(a->f_y_40, b->f_y_40) || !Near(a->f_u_40, b->f_u_40) || !Near(a->f_y_80, b->f_y_80) ||
        !Near(a->f_u_80, b->f_u_80) || !Near(a->f_y_over_80, b->f_y_over_80) ||
        !Near(a->f_u_over_80, b->f_u_over_80) || !Near(a->E, b->E) || !Near(a->beta_w, b->beta_w))
      return 0;
  }
  return Near(a->f_y, b->f_y) && Near(a->f_u, b->f_u) && Near(a->nu, b->nu) && Near(a->G, b->G) &&
                 Near(a->alpha_T, b->alpha_T)
             ? 1
             : 0;
}

int Write_Material_Rec(FILE* file, const Material_Rec* rec_in) {
  if (!file || !rec_in) return 1;
  // Written as the reader will hold it: the reader checks what it reads, so a material that
  // has not been checked yet (a plate's defaults hold no strengths) is checked in a copy
  // first; a record written, read and written again then gives the same bytes.
  Material_Rec checked = *rec_in;
  Check_Material_Rec(&checked, 0.0, nullptr, 0, "");
  const Material_Rec* rec = &checked;
  char name[Material_Name_Length + 1];
  std::snprintf(name, sizeof name, "%s", rec->name);
  Pad_Name(name);
  Replace_Blank_With_Tilde(name);
  int bad = 0;
  bad |= fprintf(file, " %d\n", Material_Rec_Version) < 0;
  bad |= fprintf(file, " %d %d %lf %lf %lf", rec->grade, rec->user_values, 0.0, 0.0, rec->beta_w) < 0;
  bad |= fprintf(file, " %lf %lf %lf %lf", rec->E, rec->nu, rec->G, rec->alpha_T) < 0;
  bad |= fprintf(file, " %lf %lf %lf %lf %lf %lf\n", rec->f_y_40, rec->f_u_40, rec->f_y_80, rec->f_u_80,
                 rec->f_y_over_80, rec->f_u_over_80) < 0;
  bad |= fprintf(file, " %s\n", name) < 0;
  bad |= fprintf(file, " %d\n", rec->buckling_class_B) < 0;
  return bad || ferror(file) ? 1 : 0;
}

int Read_Element_Token(FILE* file, char* out, int size) {
  if (!file || !out || size < 1) return 0;
  int c;
  do c = std::fgetc(file);
  while (c != EOF && std::isspace(c));
  if (c == EOF) return 0;
  int n = 0;
  while (c != EOF && !std::isspace(c)) {
    if (n < size - 1) out[n++] = static_cast<char>(c);
    c = std::fgetc(file);
  }
  out[n] = '\0';
  if (c != EOF) std::ungetc(c, file);
  return 1;
}

int Read_Material_Rec(FILE* file, Material_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (!Scan_Values(file, &version)) return 1;
  if (!Check_Record_Version(version, Material_Rec_Version, 0)) return 1;
  Material_Rec r = *rec;
  double f_y = 0.0, f_u = 0.0;
  if (!Scan_Values(file, &r.grade, &r.user_values, &f_y, &f_u, &r.beta_w)) return 1;
  if (!Scan_Values(file, &r.E, &r.nu, &r.G, &r.alpha_T)) return 1;
  if (version >= 1) {
    if (!Scan_Values(file, &r.f_y_40, &r.f_u_40, &r.f_y_80, &r.f_u_80, &r.f_y_over_80, &r.f_u_over_80))
      return 1;
  } else {
    // The oldest block held one strength pair for every thickness.
    r.f_y_40 = r.f_y_80 = r.f_y_over_80 = f_y;
    r.f_u_40 = r.f_u_80 = r.f_u_over_80 = f_u;
  }
  if (version >= 2) {
    char name[Material_Name_Length + 1];
    if (!Read_Element_Token(file, name, sizeof name)) return 1;
    Replace_Tilde_With_Blank(name);
    std::snprintf(r.name, sizeof r.name, "%s", name);
  }
  if (version >= 3 && !Scan_Values(file, &r.buckling_class_B)) return 1;
  *rec = r;
  Check_Material_Rec(rec, 0.0, nullptr, 0, "");
  return 0;
}

// ---- printout ----------------------------------------------------------------------------------

namespace {

struct Indent {
  double saved;
  Indent() : saved(Get_List_Left_Indent()) { Set_List_Left_Indent(saved + 0.3); }
  ~Indent() { Set_List_Left_Indent(saved); }
};

void Print_Name_Heading(const Material_Rec* rec, FILE* list, const char* what) {
  char name[Material_Name_Length + 1];
  std::snprintf(name, sizeof name, "%.*s", Name_Length(rec->name), rec->name);
  Print_List_Text(list, "%s", Line_Prefix);
  if (std::strlen(name) > 1) Print_List_Text(list, "%s, ", name);
  Print_List_Text(list, "%s", what);
}

// "Stahlgüte …" heading; answers whether the values follow.
bool Print_Steel_Heading(const Material_Rec* rec, FILE* list, int values) {
  Print_List_Text(list, "%sStahlgüte %s"_cp, Line_Prefix, Get_Steel_Grade_List_Name(0, rec->grade));
  const int n = Name_Length(rec->name);
  if (n > 1) Print_List_Text(list, "  (%.*s)", n, rec->name);
  if (rec->grade == 26) Print_List_Text(list, ", Edelstahl");
  if (!values) {
    Print_List_Text(list, "\n");
    return false;
  }
  Print_List_Text(list, ", Rechenparameter:\n");
  return true;
}

void Print_Steel_Tail(const Material_Rec* rec, FILE* list, int mask, const char* index, bool alpha) {
  if (mask & 0x02)
    Print_List_Text(list, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n"_cp, Line_Prefix, index,
                    rec->beta_w);
  if (mask & 0x04) Print_List_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, Line_Prefix, index, rec->E);
  if (alpha && (mask & 0x80))
    Print_List_Text(list, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"_cp, Line_Prefix,
                    index, rec->alpha_T, Mult_Dot_Markup);
}

void Print_Single_Strengths(const Material_Rec* rec, FILE* list, const char* index) {
  Print_List_Text(list, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, Line_Prefix, index, rec->f_y);
  Print_List_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, Line_Prefix, index, rec->f_u);
}

// Aluminium: heading and values; the same in both printouts.
void Print_Aluminium(const Material_Rec* rec, FILE* list, int mask, int values, const char* index) {
  if (rec->user_values) {
    Print_Name_Heading(rec, list, "Parameter:\n");
  } else {
    Print_List_Text(list, "%sLegierung %s, %s", Line_Prefix, Get_Alu_Alloy_Designation(rec->grade),
                    Get_Alu_Alloy_Temper(rec->grade));
    const int n = Name_Length(rec->name);
    if (n > 1) Print_List_Text(list, "  (%.*s)", n, rec->name);
    if (!values) {
      Print_List_Text(list, "\n");
      return;
    }
    Print_List_Text(list, ", Rechenparameter:\n");
  }
  Indent indent;
  Print_List_Text(list, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"_cp, Line_Prefix, rec->f_y);
  Print_List_Text(list, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, Line_Prefix, index, rec->f_u);
  if (mask & 0x04) Print_List_Text(list, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, Line_Prefix, index, rec->E);
  Print_List_Text(list, "%sBeulklasse %c\n", Line_Prefix, rec->buckling_class_B ? 'B' : 'A');
}

}  // namespace

void Print_Material_Rec(const Material_Rec* rec, FILE* list, int mask, int values, const char* index) {
  if (!rec || !list) return;
  index = Text(index);
  if (rec->kind == Material_Aluminium) {
    Print_Aluminium(rec, list, mask, values, index);
    return;
  }
  if (rec->kind != Material_Steel && rec->kind != Material_Steel_Registry) return;
  if (rec->user_values)
    Print_Name_Heading(rec, list, "Stahlparameter:\n");
  else if (!Print_Steel_Heading(rec, list, values))
    return;
  Indent indent;
  Print_Single_Strengths(rec, list, index);
  Print_Steel_Tail(rec, list, mask, index, true);
}

void Print_Material_Rec_All_Thicknesses(const Material_Rec* rec, FILE* list, int mask, int values,
                                        const char* index) {
  if (!rec || !list) return;
  index = Text(index);
  if (rec->kind == Material_Aluminium) {
    Print_Aluminium(rec, list, mask, values, index);
    return;
  }
  if (rec->kind != Material_Steel && rec->kind != Material_Steel_Registry) return;
  double f_y[3] = {rec->f_y_40, rec->f_y_80, rec->f_y_over_80};
  double f_u[3] = {rec->f_u_40, rec->f_u_80, rec->f_u_over_80};
  if (rec->user_values) {
    Print_Name_Heading(rec, list, "Stahlparameter:\n");
  } else {
    if (!Print_Steel_Heading(rec, list, values)) return;
    if (rec->kind == Material_Steel && rec->grade >= 0 && rec->grade <= Steel_Grade_Last_Structural) {
      const Steel_Grade_List_Row& g = Steel_Grade_List[rec->grade];
      f_y[0] = g.f_y_40;
      f_u[0] = g.f_u_40;
      f_y[1] = f_y[2] = g.f_y_80;
      f_u[1] = f_u[2] = g.f_u_80;
    } else if (rec->kind == Material_Steel_Registry && rec->grade < 11) {
      const int id = Get_Steel_Grade_Registry_Id(rec->grade);
      const double thickness[3] = {40.0, 80.0, 81.0};
      for (int i = 0; i < 3; ++i) {
        f_y[i] = Get_Steel_Grade_Fy(id, thickness[i]);
        f_u[i] = Get_Steel_Grade_Rec(id)->f_u;
      }
    } else if (rec->kind == Material_Steel_Registry) {
      for (int i = 0; i < 3; ++i) {
        f_y[i] = rec->f_y;
        f_u[i] = rec->f_u;
      }
    }
  }
  Indent indent;
  if (rec->grade > Steel_Grade_Last_Structural) {
    Print_Single_Strengths(rec, list, index);
  } else {
    Print_List_Text(list, "%schar. Streckgrenze f╬\\y%s,t¾40mm╬r = %.1lf N/mm²,  "_cp, Line_Prefix, index, f_y[0]);
    Print_List_Text(list, "f╬\\y%s,t¾80mm╬r = %.1lf N/mm²,  "_cp, index, f_y[1]);
    Print_List_Text(list, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n"_cp, index, f_y[2]);
    Print_List_Text(list, "%schar. Zugfestigkeit f╬\\u%s,t¾40mm╬r = %.1lf N/mm²,  "_cp, Line_Prefix, index, f_u[0]);
    Print_List_Text(list, "f╬\\u%s,t¾80mm╬r = %.1lf N/mm²,  "_cp, index, f_u[1]);
    Print_List_Text(list, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n"_cp, index, f_u[2]);
  }
  Print_Steel_Tail(rec, list, mask, index, false);
}
