/*
 * Turns an input record and the result solved from it into text: a full German protocol on a
 * stream, or a short list of the elements that govern. Resistances and positions come from the
 * input, forces, utilisations and off flags from the result, and the result's counts bound the
 * loops, so the two records must belong together. The rows of a triangular tension distribution
 * are worked out again from the solved forces and handed to whichever writer asks.
 */
#include "component_method/joint_nmv.h"

#include <cmath>
#include <cstdio>

#include "component_method/joint_nmv_internal.h"

using namespace joint_nmv;

// ---- Functions for other users of the module: protocol, governing elements, diagram. ----

namespace {

// The linearisation rows of a solved input: calls emit(l, value) with
// |z0 − z_k|·F_l − |z0 − z_l|·F_k for every row on the pivot side of the reference row.
template <class Emit>
void For_Linear_Rows(const Joint_NMV_Input_Rec* in, const Joint_NMV_Result_Rec* r, Emit emit) {
  if (!Bit(r->status, NMV_Option_Linear) || in->k_lin < 0 || in->k_lin >= r->n_t) return;
  const int k = in->k_lin;
  const double z_k = in->t[k].z, z0 = in->z0;
  const bool stiff = Bit(r->status, NMV_Option_Linear_Stiff);
  for (int l = 0; l < r->n_t; ++l) {
    if (l == k || r->off_t[l] || !On_Pivot_Side(in->t[l].z, z_k, z0)) continue;
    const double z_l = in->t[l].z;
    // Positive when row l carries more than the straight line from z0 through row k allows. With
    // z0 = 0, z_k = 0.4, F_k = 100 and z_l = 0.3, F_l = 75 gives 30 − 30 = 0, on the line, and F_l
    // = 60 gives −6, below it. In the stiff case each force is weighted with the other row's K.
    const double v = std::fabs(z0 - z_k) * (stiff ? in->t[k].K : 1.0) * r->F_t[l] -
                     std::fabs(z0 - z_l) * (stiff ? in->t[l].K : 1.0) * r->F_t[k];
    emit(l, v);
  }
}

}  // namespace

void Print_Joint_NMV_Protocol(FILE* out, const char* title, const Joint_NMV_Input_Rec* in,
                              const Joint_NMV_Result_Rec* r) {
  if (!out || !in || !r) return;
  if (title && *title) std::fprintf(out, "%s\n", title);
  std::fprintf(out, " konstante Schnittgroessen: N0 = %.4f, M0 = %.4f, V0 = %.4f\n", in->N0, in->M0, in->V0);
  std::fprintf(out, " veraenderliche Schnittgroessen: dN = %.4f, dM = %.4f, dV = %.4f\n", in->dN, in->dM, in->dV);
  // The loads are already printed, so a failed solve still shows what was asked; the result's
  // forces are left out.
  if (r->error != NMV_Ok) {
    std::fprintf(out, "*** Fehler %d ***\n", r->error);
    return;
  }
  std::fprintf(out, " Ausnutzung: U = %.4f\n", r->U);
  std::fprintf(out, " Laststeigerungsfaktor: scale = %.4f\n", r->lambda);
  std::fprintf(out, " Grenzschnittgroessen: N = %.4f, M = %.4f, V = %.4f\n", r->N, r->M, r->V);
  std::fprintf(out, " Zugkraft: Ft = %.4f bei zt = %.4f\n", r->F_t_tot, r->z_t);
  std::fprintf(out, " Druckkraft: Fc = %.4f bei zc = %.4f\n", r->F_c_tot, r->z_c);
  std::fprintf(out, " Hebelarm: z = %.4f\n", r->z);
  // Residuals use %.4g because %.4f would show a small one such as 3e-7 as 0.0000.
  std::fprintf(out, " Gleichgewicht: N = %.4g, M = %.4g, V = %.4g\n", r->res_N, r->res_M, r->res_V);
  if (Bit(r->status, NMV_Option_Axis)) std::fprintf(out, " Nulllinie: z = %.4f, dir = %d\n", r->z_na, r->dir);
  auto mark = [&](int off) { return off ? " *** inaktiv ***" : ""; };
  // Indices count from 0 here, while the governing list counts from 1. Elements switched off are
  // printed too, with a mark.
  for (int i = 0; i < r->n_t; ++i)
    std::fprintf(out, " Zug[%d]: FtR = %.4f, z = %.4f, Ft = %.4f, U = %.4f%s\n", i, in->t[i].FtR, in->t[i].z, r->F_t[i],
                 r->U_t[i], mark(r->off_t[i]));
  for (int j = 0; j < r->n_c; ++j)
    std::fprintf(out, " Druck[%d]: FcR = %.4f, z = %.4f, Fc = %.4f, U = %.4f%s\n", j, in->c[j].FcR, in->c[j].z, r->F_c[j],
                 r->U_c[j], mark(r->off_c[j]));
  for (int i = 0; i < r->n_t; ++i)
    std::fprintf(out, " Schub[%d]: FvR = %.4f, V = %.4f, U = %.4f, U_NMV = %.4f%s\n", i, in->t[i].FvR, r->V_i[i], r->U_v[i],
                 r->U_NMV[i], mark(r->off_v[i]));
  for (int k = 0; k < r->n_tg; ++k)
    std::fprintf(out, " Zuggruppe[%d]: FR = %.4f, %d-%d, U = %.4f%s\n", k, in->tg[k].FR, in->tg[k].first, in->tg[k].last,
                 r->U_tg[k], mark(r->off_tg[k]));
  for (int k = 0; k < r->n_cg; ++k)
    std::fprintf(out, " Druckgruppe[%d]: FR = %.4f, %d-%d, U = %.4f%s\n", k, in->cg[k].FR, in->cg[k].first,
                 in->cg[k].last, r->U_cg[k], mark(r->off_cg[k]));
  For_Linear_Rows(in, r, [&](int l, double v) {
    std::fprintf(out, " Linearisierung[%d]: %.4g", l, v);
    std::fputs(v <= 1e-9 ? " <= 0.0\n" : " > 0.0 *** Fehler !!! ***\n", out);
  });
}

int Format_Joint_NMV_Governing(const Joint_NMV_Input_Rec* in, const Joint_NMV_Result_Rec* r, double tolerance,
                               const char* separator, char* text, int size) {
  if (!text || size <= 0) return 0;
  // Set before the records are checked, so a caller with a usable buffer gets a terminated string
  // even when 0 is returned.
  text[0] = '\0';
  if (!in || !r || r->error != NMV_Ok) return 0;
  const char* sep = separator ? separator : " ";
  const double limit = 1.0 - std::max(tolerance, 0.0);
  int used = 0;
  auto add = [&](const char* format, int a, int b) {
    if (used >= size - 1) return;
    const int w = std::snprintf(text + used, size - used, format, used ? sep : "", a, b);
    // snprintf returns the length it wanted, not what fitted, hence the cap. With size 8 and "T1,
    // T2" stored (used = 6), adding ", C1" returns 4, only the comma fits, and used becomes 7;
    // later entries are then dropped.
    if (w > 0) used = std::min(size - 1, used + w);
  };
  for (int i = 0; i < r->n_t; ++i) {
    if (r->off_t[i]) continue;
    // T marks a row at its limit, -T one that carries practically nothing. The max keeps the
    // threshold from vanishing for weak rows: at tolerance 1e-6 it is 0.0002 for FtR = 200, but
    // 1e-6 for FtR = 0.5.
    if (r->U_t[i] >= limit) add("%sT%d", i + 1, 0);
    else if (r->F_t[i] <= tolerance * std::max(1.0, in->t[i].FtR)) add("%s-T%d", i + 1, 0);
  }
  for (int j = 0; j < r->n_c; ++j) {
    if (r->off_c[j]) continue;
    if (r->U_c[j] >= limit) add("%sC%d", j + 1, 0);
    else if (r->F_c[j] <= tolerance * std::max(1.0, in->c[j].FcR)) add("%s-C%d", j + 1, 0);
  }
  if (!Bit(r->status, NMV_Status_No_Interaction))
    for (int i = 0; i < r->n_t; ++i)
      if (!r->off_i[i] && r->U_NMV[i] >= limit) add("%sI%d", i + 1, 0);
  for (int k = 0; k < r->n_tg; ++k)
    if (!r->off_tg[k] && r->U_tg[k] >= limit) add("%sTG%d-%d", in->tg[k].first + 1, in->tg[k].last + 1);
  for (int k = 0; k < r->n_cg; ++k)
    if (!r->off_cg[k] && r->U_cg[k] >= limit) add("%sCG%d-%d", in->cg[k].first + 1, in->cg[k].last + 1);
  For_Linear_Rows(in, r, [&](int l, double v) {
    // A row on the line (v near 0) governs, and so does one above it; only a clearly negative v is
    // left out.
    if (v >= -tolerance * std::max(1.0, in->t[l].FtR)) add("%sL%d", l + 1, 0);
  });
  return used;
}

const char* Get_Joint_NMV_Governing_Text(const Joint_NMV_Input_Rec* in, const Joint_NMV_Result_Rec* r) {
  // One buffer serves every call, so the next call overwrites the text returned before; copy it to
  // keep it.
  static char text[512];
  Format_Joint_NMV_Governing(in, r, 1e-6, ", ", text, sizeof text);
  return text;
}
