#include "section_analysis/shell_verification_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "elements/steel_grades.h"
#include "foundation/memory.h"

Nchw_Data_Rec* New_Nchw_Data_Rec(int kind, int n, int c, Nchw_Descriptor_Function descriptor) {
  const int nd = std::max(n, 0), nc = std::max(c, 0);
  const int* desc = descriptor ? descriptor(kind) : nullptr;
  const int e = desc ? std::max(desc[2], 0) : 0;
  auto* r = static_cast<Nchw_Data_Rec*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "nchw", 1, sizeof(Nchw_Data_Rec)));
  if (!r) return nullptr;
  *r = Nchw_Data_Rec{};
  const std::size_t bytes = static_cast<std::size_t>(nd) * sizeof(double) + static_cast<std::size_t>(nc + e) * sizeof(int);
  if (bytes > 0) {
    r->data = static_cast<double*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "nchw", 1, bytes));
    if (!r->data) {
      Free_Memory(__FILE__, __LINE__, "nchw", r);
      return nullptr;
    }
  }
  r->kind = kind;
  r->n = nd;
  r->c = nc;
  int* ints = r->data ? reinterpret_cast<int*>(r->data + nd) : nullptr;
  r->options = nc > 0 ? ints : nullptr;
  r->descriptor_ints = e > 0 ? ints + nc : nullptr;
  r->descriptor = desc;
  return r;
}

void Free_Nchw_Data_Rec(Nchw_Data_Rec* record) {
  if (!record) return;
  Free_Memory(__FILE__, __LINE__, "nchw", record->data);
  Free_Memory(__FILE__, __LINE__, "nchw", record);
}

Nchw_Data_Rec* Get_Host_Nchw_Data(const Nchw_Host_Rec* host) { return host ? host->data : nullptr; }
const int* Get_Host_Nchw_Data_Descriptor(const Nchw_Host_Rec* host) {
  const Nchw_Data_Rec* r = Get_Host_Nchw_Data(host);
  return r ? r->descriptor : nullptr;
}
int Get_Host_Nchw_Data_Kind(const Nchw_Host_Rec* host) {
  const Nchw_Data_Rec* r = Get_Host_Nchw_Data(host);
  return r ? r->kind : 0;
}

Check_Code_Rec Get_Nchw_Data_Check_Code(const Nchw_Data_Rec* r) {
  Check_Code_Rec code;
  if (!r) return code;
  const int first = r->options && r->c >= 1 ? r->options[0] : 0;
  int w = 0;
  switch (r->kind) {
    case 211: w = first ? 0x10001 : 1; break;
    case 212: case 213: case 214: w = 0x10001; break;
    case 261: w = first ? 0x10002 : 2; break;
    case 262: case 264: w = 0x10002; break;
    default: break;
  }
  if (w && r->options) {
    if (r->c >= 2 && r->options[1]) w |= 0x20000;
    if (r->c >= 3 && r->options[2]) w |= 0x40000;
  }
  code.code = code.word = w;
  return code;
}
Check_Code_Rec Get_Host_Nchw_Data_Check_Code(const Nchw_Host_Rec* host) { return Get_Nchw_Data_Check_Code(Get_Host_Nchw_Data(host)); }
Check_Code_Rec Get_Nchw_Data_Check_Code_Ex(const Nchw_Data_Rec* r) {
  Check_Code_Rec code = Get_Nchw_Data_Check_Code(r);
  code.word = r && r->kind == 214 ? 0x10000 : 0;
  return code;
}
Check_Code_Rec Get_Host_Nchw_Data_Check_Code_Ex(const Nchw_Host_Rec* host) {
  return Get_Nchw_Data_Check_Code_Ex(Get_Host_Nchw_Data(host));
}

int Calc_Shell_Face_Stresses(const double* f, double t, double* s) {
  if (!f || !s) return 0;
  for (int i = 0; i < Shell_Stress_Count; ++i) s[i] = 0.0;
  const double o = t != 0.0 ? 0.1 / t : 0.0, k = t != 0.0 ? 60.0 / (t * t) : 0.0;
  for (int face = 0; face < 2; ++face) {
    const double sign = face == 0 ? -1.0 : 1.0;
    double* p = s + 3 * face;
    p[0] = o * f[0] + sign * k * f[5];
    p[1] = o * f[1] + sign * k * f[6];
    p[2] = o * f[2] + sign * k * f[7];
    const double m = 0.5 * (p[0] + p[1]), r = std::hypot(0.5 * (p[0] - p[1]), p[2]);
    double* q = s + 6 + 3 * face;
    q[0] = m + r;
    q[1] = m - r;
    q[2] = 0.5 * std::atan2(2.0 * p[2], p[0] - p[1]) * 180.0 / std::numbers::pi;
    s[14 + face] = std::sqrt(std::max(0.0, p[0] * p[0] + p[1] * p[1] - p[0] * p[1] + 3.0 * p[2] * p[2]));
  }
  s[12] = 1.5 * o * f[3];
  s[13] = 1.5 * o * f[4];
  // Mid-plane: the membrane stresses with the transverse shear.
  const double x = o * f[0], y = o * f[1], xy = o * f[2];
  s[16] = std::sqrt(std::max(0.0, x * x + y * y - x * y + 3.0 * (xy * xy + s[12] * s[12] + s[13] * s[13])));
  int iv = 0;
  for (int i = 1; i < 3; ++i)
    if (s[14 + i] > s[14 + iv]) iv = i;
  s[17] = s[14 + iv];
  s[18] = iv;
  const double top_max = std::max(s[0], s[1]), bot_max = std::max(s[3], s[4]);
  s[19] = std::max(top_max, bot_max);
  s[20] = bot_max > top_max ? 1 : 0;
  const double top_min = std::min(s[0], s[1]), bot_min = std::min(s[3], s[4]);
  s[21] = std::min(top_min, bot_min);
  s[22] = bot_min < top_min ? 1 : 0;
  const double taus[3] = {std::fabs(s[2]), std::fabs(s[5]), std::hypot(s[12], s[13])};
  int it = 0;
  for (int i = 1; i < 3; ++i)
    if (taus[i] > taus[it]) it = i;
  s[23] = taus[it];
  s[24] = it;
  s[25] = std::max({std::fabs(s[19]), std::fabs(s[21]), s[23]});
  return 1;
}

int Calc_Nchw_Data_Stresses(const Nchw_Check_Rec* check, const double* forces, double* out) {
  if (!check || !forces || !out) return 0;
  return Calc_Shell_Face_Stresses(forces, check->thickness, out);
}

int Calc_Nchw_Data_Utilisations(int sel, const double* design, const double* e, double* out) {
  if (!design || !e || !out) return 0;
  const double sR = design[0], tR = design[1];
  double U_c = 0, U_t = 0, U_tau = 0, U_v = 0;
  if ((sel & 0x104) == 0x104 && e[21] < 0.0 && sR > 0.0) U_c = -e[21] / sR;
  if ((sel & 0x204) == 0x204 && e[19] > 0.0 && sR > 0.0) U_t = e[19] / sR;
  if ((sel & SEL_TAU) && tR > 0.0) U_tau = e[23] / tR;
  if ((sel & SEL_SIGMA_V) && sR > 0.0) U_v = e[17] / sR;
  const double U = std::max({U_c, U_t, U_tau, U_v});
  out[0] = U_c;
  out[1] = U_t;
  out[2] = U_tau;
  out[3] = U_v;
  out[4] = U;
  out[5] = std::max(U_c, U_t);
  out[6] = U == U_v ? e[18] : U == U_tau ? e[24] : U == U_t ? e[20] : e[22];
  return 1;
}

int Check_Nchw_Data(const Nchw_Check_Rec* check, const double* forces, double* stresses, double* out) {
  if (!check || !forces || !stresses || !out) return 0;
  if (!Calc_Nchw_Data_Stresses(check, forces, stresses)) return 0;
  double d[4];
  if (!Get_Steel_Grade_Design_Stresses(check->grade, 10.0 * check->thickness, check->gamma_M, d)) return 0;
  const double design[2] = {d[0], d[2]};
  return Calc_Nchw_Data_Utilisations(check->selection, design, stresses, out);
}
