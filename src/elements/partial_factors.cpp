#include "elements/partial_factors.h"

#include "annex/nad_params.h"
#include "elements/element_services.h"
#include "foundation/code_page.h"

int Init_Partial_Factor_Rec(Partial_Factor_Rec* rec) {
  if (!rec) return 0;
  *rec = Partial_Factor_Rec{};
  return 0;
}

int Is_NA_DE_Active() {
  const NAD_EC3_Params_Rec* ec3 = Get_NAD_EC3_Params();
  return ec3 && ec3->code != 0 ? 1 : 0;
}

const void* Get_NA_Partial_Factors(int source, double* out) {
  if (source == 0) {
    const NAD_EC3_Params_Rec* ec3 = Get_NAD_EC3_Params();
    if (!ec3) return nullptr;
    if (out) {
      out[NA_Gamma_M0] = ec3->ec3_1.gamma_M0;
      out[NA_Gamma_M1] = ec3->ec3_1.gamma_M1;
      out[NA_Gamma_M2] = ec3->ec3_1.gamma_M2;
      out[NA_Gamma_M3] = ec3->ec3_8.gamma_M3;
      out[NA_Gamma_M4] = ec3->ec3_8.gamma_M4;
      out[NA_Gamma_M5] = ec3->ec3_8.gamma_M5;
      out[NA_Gamma_M6_Ser] = ec3->ec3_8.gamma_M6_ser;
      out[NA_Gamma_M7] = ec3->ec3_8.gamma_M7;
      out[NA_Gamma_M3_Ser] = ec3->ec3_8.gamma_M3_ser;
    }
    return ec3;
  }
  if (source == 2) {
    const NAD_EC9_Params_Rec* ec9 = Get_NAD_EC9_Params();
    if (!ec9) return nullptr;
    if (out) {
      out[NA_Gamma_M0] = ec9->gamma_M0;
      out[NA_Gamma_M1] = ec9->gamma_M1;
    }
    return ec9;
  }
  if (out)
    for (int i = 0; i < NA_Factor_Count; ++i) out[i] = 0.0;
  return nullptr;
}

double Get_NA_Gamma_M_Ser() {
  const NAD_EC3_Params_Rec* ec3 = Get_NAD_EC3_Params();
  return ec3 ? ec3->ec3_8.gamma_M_ser : 0.0;
}

double Get_NA_Gamma_M_Fi() {
  const NAD_EC3_Params_Rec* ec3 = Get_NAD_EC3_Params();
  return ec3 ? ec3->ec3_1.gamma_M_fi : 0.0;
}

void Update_Partial_Factor_Rec_From_NA(Partial_Factor_Rec* rec) {
  if (!rec || !rec->genormt) return;
  double block[NA_Factor_Count];
  for (int i = 0; i < NA_Factor_Count; ++i) block[i] = rec->*NA_Factor_Members[i];
  Get_NA_Partial_Factors(rec->source, block);
  for (int i = 0; i < NA_Factor_Count; ++i) rec->*NA_Factor_Members[i] = block[i];
  rec->gamma_M_ser = Get_NA_Gamma_M_Ser();
  rec->gamma_M_fi = Get_NA_Gamma_M_Fi();
}

void Copy_Partial_Factor_Rec(const Partial_Factor_Rec* src, Partial_Factor_Rec* dst) {
  if (!dst) return;
  Init_Partial_Factor_Rec(dst);
  if (src) *dst = *src;
}

int Compare_Partial_Factor_Rec(const Partial_Factor_Rec* a, const Partial_Factor_Rec* b) {
  if (!a || !b) return 0;
  return Record_Fields_Equal<Partial_Factor_Rec>(*a, *b, Partial_Factor_Rec_Fields, 0.01) ? 1 : 0;
}

int Write_Partial_Factor_Rec(FILE* file, const Partial_Factor_Rec* rec) {
  if (!file || !rec) return 1;
  if (fprintf(file, " %d\n", Partial_Factor_Rec_Version) < 0) return 1;
  if (Write_Record_Fields<Partial_Factor_Rec>(file, *rec, Partial_Factor_Rec_Fields)) return 1;
  return ferror(file) ? 1 : 0;
}

int Read_Partial_Factor_Rec(FILE* file, Partial_Factor_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Record_Version(version, Partial_Factor_Rec_Version, 0)) return 1;
  // Read into a copy so that a short block leaves the record as it was.
  Partial_Factor_Rec r = *rec;
  if (Read_Record_Fields<Partial_Factor_Rec>(file, &r, Partial_Factor_Rec_Fields, version)) return 1;
  *rec = r;
  return 0;
}

void Print_Partial_Factor_Rec(const Partial_Factor_Rec* rec, FILE* list, int mask) {
  if (!rec || !list) return;
  if (!rec->genormt)
    Print_List_Text(list, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp,
                    Line_Prefix);
  struct Line { int mask; const double* value; const char* format; };
  const Line lines[] = {
      {Factor_Mask_Cross_Sections | Factor_Mask_Rivets | Factor_Mask_Pins | Factor_Mask_Slip_Category_C, &rec->gamma_M0, "%sBeanspruchbarkeit von Querschnitten └╬\\M0╬r = %.2lf\n"_cp},
      {Factor_Mask_Stability, &rec->gamma_M1, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = %.2lf\n"_cp},
      {Factor_Mask_Bolts | Factor_Mask_Welds | Factor_Mask_Rivets | Factor_Mask_Injection_Bolts | Factor_Mask_Pins,
       &rec->gamma_M2,
       "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = %.2lf\n"_cp},
      {Factor_Mask_Slip_Category_C, &rec->gamma_M3, "%sGleitfestigkeit (Kategorie C) └╬\\M3╬r = %.2lf\n"_cp},
      {Factor_Mask_Slip_Category_B, &rec->gamma_M3_ser, "%sGleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = %.2lf\n"_cp},
      {Factor_Mask_Injection_Bolts, &rec->gamma_M4, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = %.2lf\n"_cp},
      {Factor_Mask_Pins, &rec->gamma_M6_ser, "%sBeanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = %.2lf\n"_cp},
      {Factor_Mask_Hollow_Sections, &rec->gamma_M5, "%sBeanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = %.2lf\n"_cp},
      {Factor_Mask_Preload, &rec->gamma_M7, "%sVorspannung hochfester Schrauben └╬\\M7╬r = %.2lf\n"_cp},
      {Factor_Mask_Serviceability, &rec->gamma_M_ser, "%sGebrauchstauglichkeit └╬\\M,ser╬r = %.2lf\n"_cp},
      {Factor_Mask_Fire, &rec->gamma_M_fi, "%sBeanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = %.2lf\n"_cp},
  };
  for (const Line& line : lines) {
    // Without a mask every factor but γM5 is printed.
    const bool wanted = mask == 0 ? line.mask != Factor_Mask_Hollow_Sections : (mask & line.mask) != 0;
    if (wanted) Print_List_Text(list, line.format, Line_Prefix, *line.value);
  }
}

int Is_Valid_Partial_Factor(double gamma) { return gamma > 0.0 ? 1 : 0; }

int Check_Partial_Factor(double gamma, const char* list_name, const char* box_name, FILE* list,
                         int popup) {
  if (gamma > 0.0) return 0;
  if (list)
    Print_List_Text(list, "%sTeilsicherheitsbeiwert %s = %.2lf ¾ 0  %s\n"_cp, Line_Prefix,
                    list_name ? list_name : "", gamma, Get_Not_Ok_Mark());
  if (popup)
    PrintMessage("Teilsicherheitsbeiwert %s = %.2lf ist nicht zulässig (muss größer als 0 sein)"_cp,
                 box_name ? box_name : "", gamma);
  return 1;
}

int Check_Partial_Factor_Rec(const Partial_Factor_Rec* rec, FILE* list, int popup) {
  if (!rec) return 0;
  struct Factor { double value; const char* list_name; const char* box_name; };
  const Factor factors[] = {
      {rec->gamma_M0, "└╬\\M0╬r"_cp, "gM0"},         {rec->gamma_M1, "└╬\\M1╬r"_cp, "gM1"},
      {rec->gamma_M2, "└╬\\M2╬r"_cp, "gM2"},         {rec->gamma_M3, "└╬\\M3╬r"_cp, "gM3"},
      {rec->gamma_M4, "└╬\\M4╬r"_cp, "gM4"},         {rec->gamma_M5, "└╬\\M5╬r"_cp, "gM5"},
      {rec->gamma_M6_ser, "└╬\\M6,ser╬r"_cp, "gM6,ser"}, {rec->gamma_M7, "└╬\\M7╬r"_cp, "gM7"},
      {rec->gamma_M3_ser, "└╬\\M3,ser╬r"_cp, "gM3,ser"}, {rec->gamma_M_ser, "└╬\\M,ser╬r"_cp, "gM,ser"},
      {rec->gamma_M_fi, "└╬\\M,fi╬r"_cp, "gM,fi"},
  };
  int result = 0;
  for (const Factor& f : factors)
    if (Check_Partial_Factor(f.value, f.list_name, f.box_name, list, popup)) result = 1;
  return result;
}
