#include "annex/nad_ec6_ec9_params.h"

#include <cmath>

#include "annex/nad_notice.h"
#include "annex/nad_text_io.h"
#include "foundation/code_page.h"

namespace {

constexpr double Value_Tolerance = 0.0001;

}  // namespace

NAD_EC6_Params_Rec* Init_NAD_EC6_Params(NAD_EC6_Params_Rec* rec) {
  if (!rec) return rec;
  *rec = {0, 1.5, 1.5, 1.5, 1.0};
  return rec;
}

NAD_EC6_Params_Rec* Init_NAD_EC6_Params_Variant(NAD_EC6_Params_Rec* rec) {
  if (!rec) return rec;
  *rec = {1, 1.5, 1.3, 1.2, 1.0};
  return rec;
}

void Set_NAD_EC6_Code(NAD_EC6_Params_Rec* rec, int code) {
  if (rec) rec->code = code;
}

int Write_NAD_EC6_Params(FILE* file, const NAD_EC6_Params_Rec* rec) {
  if (!file || !rec) return 0;
  int r = std::fprintf(file, " %d\n", NAD_EC6_Version);
  if (r >= 0) r = std::fprintf(file, " %d\n", rec->code);
  if (r >= 0) r = std::fprintf(file, " %lf", rec->gamma_M_persistent);
  if (r >= 0) r = std::fprintf(file, " %lf", rec->gamma_M_accidental);
  if (r >= 0) r = std::fprintf(file, " %lf", rec->gamma_M_seismic);
  if (r >= 0) r = std::fprintf(file, " %lf\n", rec->gamma_M_sls);
  return r;
}

int Read_NAD_EC6_Params(FILE* file, NAD_EC6_Params_Rec* rec) {
  if (!file || !rec) return 1;
  // A short section keeps the defaults of what it does not hold (zero factors would make every
  // masonry resistance infinite); it is a failed read all the same.
  Init_NAD_EC6_Params(rec);
  int version = 0;
  int code = 0;
  if (!NAD_Read_Number(file, &version) || !NAD_Read_Number(file, &code)) return 1;
  rec->code = code;
  if (version <= 0) return 0;
  if (!NAD_Section_Version_Readable(version, NAD_EC6_Version, "EC6")) return 1;
  const struct {
    double* value;
    const char* what;
  } factors[] = {
      {&rec->gamma_M_persistent, "Teilsicherheitsbeiwert gM Mauerwerk (ständig/vorübergehend)"_cp},
      {&rec->gamma_M_accidental, "Teilsicherheitsbeiwert gM Mauerwerk (außergewöhnlich)"_cp},
      {&rec->gamma_M_seismic, "Teilsicherheitsbeiwert gM Mauerwerk (Erdbeben)"},
      {&rec->gamma_M_sls, "Teilsicherheitsbeiwert gM Mauerwerk (Gebrauchstauglichkeit)"},
  };
  for (const auto& f : factors)
    if (!NAD_Read_Factor(file, f.value, f.what)) return 1;
  return 0;
}

int Equal_NAD_EC6_Params(const NAD_EC6_Params_Rec* a, const NAD_EC6_Params_Rec* b) {
  if (!a || !b || a->code != b->code) return 0;
  return NAD_Fields_Differ(*a, *b, NAD_EC6_Fields, Value_Tolerance) ? 0 : 1;
}

void Copy_NAD_EC6_Params(NAD_EC6_Params_Rec* dst, const NAD_EC6_Params_Rec* src) {
  if (!dst || !src) return;
  dst->code = src->code;
  NAD_Copy_Fields(dst, *src, NAD_EC6_Fields);
}

NAD_EC9_Params_Rec* Init_NAD_EC9_Params(NAD_EC9_Params_Rec* rec) {
  if (!rec) return rec;
  *rec = {0, NAD_EC9_Version, 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
  return rec;
}

NAD_EC9_Params_Rec* Init_NAD_EC9_Params_Variant(NAD_EC9_Params_Rec* rec) {
  if (!rec) return rec;
  Init_NAD_EC9_Params(rec);
  rec->code = 1;
  return rec;
}

void Set_NAD_EC9_Code(NAD_EC9_Params_Rec* rec, int code) {
  if (rec) rec->code = code;
}

int Write_NAD_EC9_Params(FILE* file, const NAD_EC9_Params_Rec* rec) {
  if (!file || !rec) return 0;
  int r = std::fprintf(file, " %d\n", NAD_EC9_Version);
  if (r >= 0) r = std::fprintf(file, " %d\n", rec->code);
  const double values[] = {rec->gamma_M0,     rec->gamma_M1,     rec->gamma_M2, rec->gamma_Mp,
                           rec->gamma_Mw,     rec->gamma_Ms_ser, rec->gamma_Ms_ult, rec->gamma_Ma};
  for (double v : values)
    if (r >= 0) r = std::fprintf(file, " %lf", v);
  if (r >= 0) r = std::fprintf(file, " %lf\n", rec->gamma_Mp_ser);
  if (r >= 0) r = std::fprintf(file, " %lf\n", rec->c_eq_6_15);
  return r;
}

int Read_NAD_EC9_Params(FILE* file, NAD_EC9_Params_Rec* rec) {
  if (!file || !rec) return 1;
  Init_NAD_EC9_Params(rec);
  int version = 0;
  int code = 0;
  if (!NAD_Read_Number(file, &version) || !NAD_Read_Number(file, &code)) return 1;
  rec->code = code;
  if (!NAD_Section_Version_Readable(version, NAD_EC9_Version, "EC9")) return 1;
  rec->version = version;
  if (version <= 0) return 0;
  // Every value the version carries is required: a section cut short fails.
  if (version <= 3) {
    // Older sections have one factor for cross-sections and members.
    if (!NAD_Read_Factor(file, &rec->gamma_M0, "Teilsicherheitsbeiwert gM0 Aluminium") ||
        !NAD_Read_Factor(file, &rec->gamma_M2, "Teilsicherheitsbeiwert gM2 Aluminium"))
      return 1;
    rec->gamma_M1 = rec->gamma_M0;
  } else {
    if (!NAD_Read_Factor(file, &rec->gamma_M0, "Teilsicherheitsbeiwert gM0 Aluminium") ||
        !NAD_Read_Factor(file, &rec->gamma_M1, "Teilsicherheitsbeiwert gM1 Aluminium") ||
        !NAD_Read_Factor(file, &rec->gamma_M2, "Teilsicherheitsbeiwert gM2 Aluminium"))
      return 1;
  }
  if (!NAD_Read_Factor(file, &rec->gamma_Mp, "Teilsicherheitsbeiwert gMp Aluminium")) return 1;
  if (version <= 1) return 0;
  const struct {
    double* value;
    const char* what;
  } joints[] = {
      {&rec->gamma_Mw, "Teilsicherheitsbeiwert gMw Aluminium"},
      {&rec->gamma_Ms_ser, "Teilsicherheitsbeiwert gMs,ser Aluminium"},
      {&rec->gamma_Ms_ult, "Teilsicherheitsbeiwert gMs,ult Aluminium"},
      {&rec->gamma_Ma, "Teilsicherheitsbeiwert gMa Aluminium"},
      {&rec->gamma_Mp_ser, "Teilsicherheitsbeiwert gMp,ser Aluminium"},
  };
  for (const auto& f : joints)
    if (!NAD_Read_Factor(file, f.value, f.what)) return 1;
  if (version <= 2) return 0;
  return NAD_Read_Number(file, &rec->c_eq_6_15) ? 0 : 1;
}

int Equal_NAD_EC9_Params(const NAD_EC9_Params_Rec* a, const NAD_EC9_Params_Rec* b) {
  if (!a || !b || a->code != b->code) return 0;
  return NAD_Fields_Differ(*a, *b, NAD_EC9_Fields, Value_Tolerance) ? 0 : 1;
}

void Copy_NAD_EC9_Params(NAD_EC9_Params_Rec* dst, const NAD_EC9_Params_Rec* src) {
  if (!dst || !src) return;
  // The version stays the destination's: it says what the destination's section held.
  dst->code = src->code;
  NAD_Copy_Fields(dst, *src, NAD_EC9_Fields);
}
