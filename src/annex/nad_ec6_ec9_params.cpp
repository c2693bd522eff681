#include "annex/nad_ec6_ec9_params.h"

#include <cmath>

#include "annex/nad_notice.h"

namespace {

bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001; }
bool Read_Double(FILE* file, double* value) { return std::fscanf(file, "%lf", value) == 1; }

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

void Read_NAD_EC6_Params(FILE* file, NAD_EC6_Params_Rec* rec) {
  if (!file || !rec) return;
  // A short section keeps the defaults of what it does not hold (zero factors would make every
  // masonry resistance infinite).
  Init_NAD_EC6_Params(rec);
  int version = 0;
  if (std::fscanf(file, "%d", &version) != 1) return;
  int code = 0;
  if (std::fscanf(file, "%d", &code) != 1) return;
  rec->code = code;
  if (version <= 0) return;
  if (!NAD_Section_Version_Readable(version, NAD_EC6_Version, "EC6")) return;
  double* factors[] = {&rec->gamma_M_persistent, &rec->gamma_M_accidental, &rec->gamma_M_seismic, &rec->gamma_M_sls};
  for (double* d : factors)
    if (!Read_Double(file, d)) return;
}

int Equal_NAD_EC6_Params(const NAD_EC6_Params_Rec* a, const NAD_EC6_Params_Rec* b) {
  if (!a || !b || a->code != b->code) return 0;
  return Near(a->gamma_M_persistent, b->gamma_M_persistent) && Near(a->gamma_M_accidental, b->gamma_M_accidental) &&
                 Near(a->gamma_M_seismic, b->gamma_M_seismic) && Near(a->gamma_M_sls, b->gamma_M_sls)
             ? 1
             : 0;
}

void Copy_NAD_EC6_Params(NAD_EC6_Params_Rec* dst, const NAD_EC6_Params_Rec* src) {
  if (!dst || !src) return;
  *dst = *src;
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

void Read_NAD_EC9_Params(FILE* file, NAD_EC9_Params_Rec* rec) {
  if (!file || !rec) return;
  Init_NAD_EC9_Params(rec);
  int version = 0;
  if (std::fscanf(file, "%d", &version) != 1) return;
  int code = 0;
  if (std::fscanf(file, "%d", &code) != 1) return;
  rec->code = code;
  if (!NAD_Section_Version_Readable(version, NAD_EC9_Version, "EC9")) return;
  rec->version = version;
  if (version <= 0) return;
  if (version <= 3) {
    // Older sections have one factor for cross-sections and members.
    if (!Read_Double(file, &rec->gamma_M0) || !Read_Double(file, &rec->gamma_M2)) return;
    rec->gamma_M1 = rec->gamma_M0;
  } else {
    if (!Read_Double(file, &rec->gamma_M0) || !Read_Double(file, &rec->gamma_M1) ||
        !Read_Double(file, &rec->gamma_M2))
      return;
  }
  if (!Read_Double(file, &rec->gamma_Mp) || version <= 1) return;
  double* joints[] = {&rec->gamma_Mw, &rec->gamma_Ms_ser, &rec->gamma_Ms_ult, &rec->gamma_Ma, &rec->gamma_Mp_ser};
  for (double* d : joints)
    if (!Read_Double(file, d)) return;
  if (version <= 2) return;
  Read_Double(file, &rec->c_eq_6_15);
}

int Equal_NAD_EC9_Params(const NAD_EC9_Params_Rec* a, const NAD_EC9_Params_Rec* b) {
  if (!a || !b || a->code != b->code) return 0;
  const double x[] = {a->gamma_M0, a->gamma_M1,     a->gamma_M2,     a->gamma_Mp,     a->gamma_Mw,
                      a->gamma_Ms_ser, a->gamma_Ms_ult, a->gamma_Ma, a->gamma_Mp_ser, a->c_eq_6_15};
  const double y[] = {b->gamma_M0, b->gamma_M1,     b->gamma_M2,     b->gamma_Mp,     b->gamma_Mw,
                      b->gamma_Ms_ser, b->gamma_Ms_ult, b->gamma_Ma, b->gamma_Mp_ser, b->c_eq_6_15};
  for (int i = 0; i < 10; ++i)
    if (!Near(x[i], y[i])) return 0;
  return 1;
}

void Copy_NAD_EC9_Params(NAD_EC9_Params_Rec* dst, const NAD_EC9_Params_Rec* src) {
  if (!dst || !src) return;
  const int version = dst->version;
  *dst = *src;
  dst->version = version;
}
