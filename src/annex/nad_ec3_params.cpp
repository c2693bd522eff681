#include "annex/nad_ec3_params.h"

#include <cmath>

#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/nad_text_io.h"
#include "foundation/code_page.h"

namespace {

constexpr double Value_Tolerance = 0.0001;

// The six joint factors in file order.
struct Joint_Factor {
  double NAD_EC3_8_Params_Rec::*value;
  const char* what;
};
const Joint_Factor Joint_Factors[] = {
    {&NAD_EC3_8_Params_Rec::gamma_M3, "Teilsicherheitsbeiwert gM3"},
    {&NAD_EC3_8_Params_Rec::gamma_M4, "Teilsicherheitsbeiwert gM4"},
    {&NAD_EC3_8_Params_Rec::gamma_M5, "Teilsicherheitsbeiwert gM5"},
    {&NAD_EC3_8_Params_Rec::gamma_M6_ser, "Teilsicherheitsbeiwert gM6,ser"},
    {&NAD_EC3_8_Params_Rec::gamma_M7, "Teilsicherheitsbeiwert gM7"},
    {&NAD_EC3_8_Params_Rec::gamma_M3_ser, "Teilsicherheitsbeiwert gM3,ser"},
};

}  // namespace

NAD_EC3_1_Params_Rec* Init_NAD_EC3_1_Params(NAD_EC3_1_Params_Rec* rec) {
  if (!rec) return rec;
  rec->version = NAD_EC3_1_Version;
  rec->gamma_M0 = 1.0;
  rec->gamma_M1 = 1.0;
  rec->gamma_M2 = 1.25;
  rec->gamma_M0_acc = 1.0;
  rec->gamma_M1_acc = 1.0;
  rec->gamma_M2_acc = 1.25;
  rec->apply_f_general_case = 0;
  rec->gamma_M_fi = 1.0;
  rec->lambda_LT0 = 0.4;
  rec->beta = 0.75;
  rec->f_given = 0;
  rec->f = 1.0;
  rec->kc_from_table = 1;
  rec->kc = 1.0;
  const double elastic[5] = {350.0, 300.0, 250.0, 200.0, 150.0};
  const double plastic[5] = {300.0, 250.0, 200.0, 150.0, 100.0};
  for (int i = 0; i < 5; ++i) {
    rec->e0_elastic[i] = elastic[i];
    rec->e0_plastic[i] = plastic[i];
  }
  return rec;
}

NAD_EC3_8_Params_Rec* Init_NAD_EC3_8_Params(NAD_EC3_8_Params_Rec* rec) {
  if (!rec) return rec;
  rec->version = NAD_EC3_8_Version;
  rec->gamma_M3 = 1.25;
  rec->gamma_M4 = 1.0;
  rec->gamma_M5 = 1.0;
  rec->gamma_M6_ser = 1.0;
  rec->gamma_M7 = 1.1;
  rec->gamma_M3_ser = 1.1;
  rec->shear_lag_note = 3;
  rec->eta = 1.2;
  rec->gamma_Mf[0] = 1.0;
  rec->gamma_Mf[1] = 1.15;
  rec->gamma_Mf[2] = 1.15;
  rec->gamma_Mf[3] = 1.35;
  rec->gamma_M_ser = 1.0;
  return rec;
}

void Init_NAD_EC3_Params(NAD_EC3_Params_Rec* rec) {
  if (!rec) return;
  rec->code = 0;
  Init_NAD_EC3_1_Params(&rec->ec3_1);
  Init_NAD_EC3_8_Params(&rec->ec3_8);
}

void Init_NAD_EC3_Params_Variant(NAD_EC3_Params_Rec* rec) {
  if (!rec) return;
  Init_NAD_EC3_Params(rec);
  rec->code = 1;
  rec->ec3_1.gamma_M1 = 1.1;
  rec->ec3_1.gamma_M2_acc = 1.15;
  rec->ec3_1.apply_f_general_case = 1;
  const double denominators[5] = {600.0, 550.0, 350.0, 250.0, 150.0};
  for (int i = 0; i < 5; ++i) {
    rec->ec3_1.e0_elastic[i] = denominators[i];
    rec->ec3_1.e0_plastic[i] = denominators[i];
  }
}

void Set_NAD_EC3_Code(NAD_EC3_Params_Rec* rec, int code) {
  if (rec) rec->code = code;
}

void Write_NAD_EC3_Params(FILE* file, const NAD_EC3_Params_Rec* rec) {
  if (!file || !rec) return;
  const NAD_EC3_1_Params_Rec& a = rec->ec3_1;
  const NAD_EC3_8_Params_Rec& b = rec->ec3_8;
  std::fprintf(file, " EC3-1 Parameter\n");
  std::fprintf(file, " %d", NAD_EC3_1_Version);
  std::fprintf(file, " %lf %lf %lf %lf %lf %lf", a.gamma_M0, a.gamma_M1, a.gamma_M2, a.gamma_M0_acc,
               a.gamma_M1_acc, a.gamma_M2_acc);
  std::fprintf(file, " %d %lf\n", a.apply_f_general_case, a.gamma_M_fi);
  std::fprintf(file, " %lf %lf %d %lf %d %lf\n", a.lambda_LT0, a.beta, a.f_given, a.f, a.kc_from_table, a.kc);
  for (double d : a.e0_elastic) std::fprintf(file, " %lf", d);
  for (double d : a.e0_plastic) std::fprintf(file, " %lf", d);
  std::fprintf(file, "\n");
  std::fprintf(file, " EC3-8 Parameter\n");
  std::fprintf(file, " %d", NAD_EC3_8_Version);
  std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", b.gamma_M3, b.gamma_M4, b.gamma_M5, b.gamma_M6_ser, b.gamma_M7,
               b.gamma_M3_ser);
  std::fprintf(file, " %d %lf\n", b.shear_lag_note, b.eta);
  for (double d : b.gamma_Mf) std::fprintf(file, " %lf", d);
  std::fprintf(file, "\n");
  std::fprintf(file, " %lf\n", b.gamma_M_ser);
}

int Read_NAD_EC3_1_Params(FILE* file, NAD_EC3_1_Params_Rec* rec) {
  if (!file || !rec) return 1;
  Init_NAD_EC3_1_Params(rec);
  rec->version = 0;
  int version = 0;
  if (!NAD_Read_Number(file, &version) || version < 0) return 1;
  // A record of a newer program is not read: its fields may mean something else.
  if (!NAD_Section_Version_Readable(version, NAD_EC3_1_Version, "EC3-1")) return 1;
  rec->version = version;
  // Every value the version carries is required: a block cut short is a failed read.
  if (!NAD_Read_Factor(file, &rec->gamma_M0, "Teilsicherheitsbeiwert gM0") ||
      !NAD_Read_Factor(file, &rec->gamma_M1, "Teilsicherheitsbeiwert gM1") ||
      !NAD_Read_Factor(file, &rec->gamma_M2, "Teilsicherheitsbeiwert gM2"))
    return 1;
  if (version > 0 && (!NAD_Read_Factor(file, &rec->gamma_M0_acc, "Teilsicherheitsbeiwert gM0 (außergewöhnlich)"_cp) ||
                      !NAD_Read_Factor(file, &rec->gamma_M1_acc, "Teilsicherheitsbeiwert gM1 (außergewöhnlich)"_cp) ||
                      !NAD_Read_Factor(file, &rec->gamma_M2_acc, "Teilsicherheitsbeiwert gM2 (außergewöhnlich)"_cp)))
    return 1;
  if (version > 1 && !NAD_Read_Number(file, &rec->apply_f_general_case)) return 1;
  if (version > 2 && !NAD_Read_Factor(file, &rec->gamma_M_fi, "Teilsicherheitsbeiwert gM,fi")) return 1;
  // EN 1993-1-1 6.3.2.3: lambda_LT,0 0.4 at most and beta 0.75 at least (1.0 the general
  // case); k_c of Table 6.6 from 0.6 to 1.0, and so f = 1 - 0.5 (1 - k_c) [...] from 0.8 to
  // 1.0. A value beyond would raise the lateral-torsional buckling resistance.
  if (version > 3 && !(NAD_Read_Bounded(file, &rec->lambda_LT0, 0.0, 0.4, "Plateaulänge lambda_LT,0"_cp) &&
                       NAD_Read_Bounded(file, &rec->beta, 0.75, 1.0, "Beiwert beta") &&
                       NAD_Read_Number(file, &rec->f_given) &&
                       NAD_Read_Bounded(file, &rec->f, 0.8, 1.0, "Modifikationsfaktor f") &&
                       NAD_Read_Number(file, &rec->kc_from_table) &&
                       NAD_Read_Bounded(file, &rec->kc, 0.6, 1.0, "Korrekturbeiwert k_c")))
    return 1;
  if (version > 4) {
    for (double& d : rec->e0_elastic)
      if (!NAD_Read_Number(file, &d)) return 1;
    for (double& d : rec->e0_plastic)
      if (!NAD_Read_Number(file, &d)) return 1;
  }
  return 0;
}

int Read_NAD_EC3_8_Params(FILE* file, NAD_EC3_8_Params_Rec* rec) {
  if (!file || !rec) return 1;
  Init_NAD_EC3_8_Params(rec);
  rec->version = 0;
  int version = 0;
  if (!NAD_Read_Number(file, &version) || version < 0) return 1;
  if (!NAD_Section_Version_Readable(version, NAD_EC3_8_Version, "EC3-8")) return 1;
  for (const Joint_Factor& f : Joint_Factors)
    if (!NAD_Read_Factor(file, &(rec->*f.value), f.what)) return 1;
  // EN 1993-1-5 5.1(2): eta 1.2 up to S460, 1.0 above.
  if (version > 1 && !(NAD_Read_Number(file, &rec->shear_lag_note) &&
                       NAD_Read_Bounded(file, &rec->eta, 1.0, 1.2, "Beiwert eta")))
    return 1;
  if (version > 2) {
    for (double& d : rec->gamma_Mf)
      if (!NAD_Read_Factor(file, &d, "Teilsicherheitsbeiwert gMf")) return 1;
  }
  if (version > 3 && !NAD_Read_Factor(file, &rec->gamma_M_ser, "Teilsicherheitsbeiwert gM,ser")) return 1;
  rec->version = version;
  return 0;
}

int Read_NAD_EC3_Params(FILE* file, NAD_EC3_Params_Rec* rec, int new_format) {
  if (!file || !rec) return 1;
  rec->code = 0;
  Init_NAD_EC3_1_Params(&rec->ec3_1);
  Init_NAD_EC3_8_Params(&rec->ec3_8);
  rec->ec3_1.version = 0;
  rec->ec3_8.version = 0;
  if (!new_format) {
    int code = 0;
    if (Spool_To_Section_Line(file, " EC3 Parameter", "#NAD", &code) != 1) {
      // The oldest block form: EC3-1 data straight behind the joint line, six joint factors.
      if (Spool_To_Section_Line(file, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
      if (!NAD_Read_Number(file, &rec->code)) return 1;
      if (Read_NAD_EC3_1_Params(file, &rec->ec3_1) != 0) return 1;
      for (const Joint_Factor& f : Joint_Factors)
        if (!NAD_Read_Factor(file, &(rec->ec3_8.*f.value), f.what)) return 1;
      return 0;
    }
    rec->code = code;
  }
  // Both parts belong to the section: one that is missing or breaks off fails the section.
  if (Spool_To_Section_Line(file, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
  if (Read_NAD_EC3_1_Params(file, &rec->ec3_1) != 0) return 1;
  if (Spool_To_Section_Line(file, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
  return Read_NAD_EC3_8_Params(file, &rec->ec3_8);
}

int Compare_NAD_EC3_Params(const NAD_EC3_Params_Rec* a, const NAD_EC3_Params_Rec* b) {
  if (!a || !b) return a != b;
  const bool compare_1 = a->ec3_1.version >= 2 && b->ec3_1.version >= 2;
  if ((compare_1 && NAD_Fields_Differ(a->ec3_1, b->ec3_1, NAD_EC3_1_Fields, Value_Tolerance)) || a->code != b->code) return 1;
  if (a->ec3_8.version <= 0 || b->ec3_8.version <= 0) return 0;
  return NAD_Fields_Differ(a->ec3_8, b->ec3_8, NAD_EC3_8_Fields, Value_Tolerance) ? 1 : 0;
}

void Copy_NAD_EC3_Params(NAD_EC3_Params_Rec* dst, const NAD_EC3_Params_Rec* src) {
  if (!dst || !src || dst == src) return;
  // Only the values travel: code and versions of the destination stay.
  NAD_Copy_Fields(&dst->ec3_1, src->ec3_1, NAD_EC3_1_Fields);
  NAD_Copy_Fields(&dst->ec3_8, src->ec3_8, NAD_EC3_8_Fields);
}
