#include "annex/nad_ec2_params.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_norms.h"
#include "annex/nad_notice.h"
#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "foundation/code_page.h"

const char* const NAD_EC2_Exposure_Class_Names[NAD_EC2_Exposure_Classes] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
const char* const NAD_EC2_Surface_Names[NAD_EC2_Surfaces] = {"verzahnt", "rau", "glatt", "sehr glatt"};
const char* const NAD_EC2_Situation_Names[NAD_EC2_Situations] = {"ständig/veränderlich"_cp, "Ermüdung"_cp,
                                                               "Erdbeben", "außergewöhnlich"_cp};
const char* const NAD_EC2_Span_Kind_Names[NAD_EC2_Span_Kinds] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                                                 "Kragträger"_cp};

namespace {

constexpr double Value_Tolerance = 0.0001;

// The doubles run from c_min_dur to r_inf_post and the switches from as_min_beam_mode to
// nu_1_bridge_mode without a gap (the record holds nothing else between them).
constexpr std::size_t Doubles_Begin = offsetof(NAD_EC2_Params_Rec, c_min_dur);
constexpr std::size_t Doubles_End = offsetof(NAD_EC2_Params_Rec, r_inf_post) + sizeof(double);
constexpr std::size_t Switches_Begin = offsetof(NAD_EC2_Params_Rec, as_min_beam_mode);
constexpr std::size_t Switches_End = offsetof(NAD_EC2_Params_Rec, nu_1_bridge_mode) + sizeof(int);
static_assert((Doubles_End - Doubles_Begin) % sizeof(double) == 0);
static_assert(Switches_Begin == Doubles_End, "no padding between the doubles and the switches");

const double* Double_At(const NAD_EC2_Params_Rec& rec, std::size_t offset) {
  return reinterpret_cast<const double*>(reinterpret_cast<const char*>(&rec) + offset);
}
const int* Int_At(const NAD_EC2_Params_Rec& rec, std::size_t offset) {
  return reinterpret_cast<const int*>(reinterpret_cast<const char*>(&rec) + offset);
}

// The mode switches that must be 1 or 2 (every one but conductivity_mode).
int NAD_EC2_Params_Rec::*const Mode_Switches[] = {
    &NAD_EC2_Params_Rec::as_min_beam_mode,   &NAD_EC2_Params_Rec::as_min_column_mode,
    &NAD_EC2_Params_Rec::as_vmin_wall_mode,  &NAD_EC2_Params_Rec::k2_mode,
    &NAD_EC2_Params_Rec::k4_mode,            &NAD_EC2_Params_Rec::v_min_mode,
    &NAD_EC2_Params_Rec::nu_shear_mode,      &NAD_EC2_Params_Rec::v_l_min_mode,
    &NAD_EC2_Params_Rec::nu_l_mode,          &NAD_EC2_Params_Rec::nu_1_mode,
    &NAD_EC2_Params_Rec::nu_1l_mode,         &NAD_EC2_Params_Rec::rho_w_min_mode,
    &NAD_EC2_Params_Rec::lambda_lim_mode,    &NAD_EC2_Params_Rec::as_min_column_bridge_mode,
    &NAD_EC2_Params_Rec::v_min_bridge_mode,  &NAD_EC2_Params_Rec::nu_1_bridge_mode,
};

template <std::size_t N>
void Set(double (&dst)[N], const double (&src)[N]) {
  for (std::size_t i = 0; i < N; ++i) dst[i] = src[i];
}

// What every default function does first: labels, code 0, version 20, reserves and selector 0.
void Init_Preamble(NAD_EC2_Params_Rec* rec) {
  std::memset(rec, 0, sizeof *rec);
  for (int i = 0; i < NAD_EC2_Exposure_Classes; ++i)
    std::snprintf(rec->exposure_class_names[i], sizeof rec->exposure_class_names[i], "%s", NAD_EC2_Exposure_Class_Names[i]);
  for (int i = 0; i < NAD_EC2_Surfaces; ++i)
    std::snprintf(rec->surface_names[i], sizeof rec->surface_names[i], "%s", NAD_EC2_Surface_Names[i]);
  for (int i = 0; i < NAD_EC2_Situations; ++i)
    std::snprintf(rec->situation_names[i], sizeof rec->situation_names[i], "%s", NAD_EC2_Situation_Names[i]);
  rec->code = 0;
  rec->version = NAD_EC2_Version;
  rec->reserve_1 = rec->reserve_2 = 0.0;
  rec->selector = 0;
}

// The recommended values of EN 1992-1-1, EN 1992-1-2 and EN 1992-2.
void Init_Recommended(NAD_EC2_Params_Rec* r) {
  Set(r->c_min_dur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
  Set(r->delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Set(r->gamma_c, {1.5, 1.5, 1.5, 1.2});
  Set(r->gamma_s, {1.15, 1.15, 1.15, 1.0});
  Set(r->gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
  Set(r->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
  r->gamma_c_sls = 1.0;
  r->gamma_s_sls = 1.0;
  r->delta_c_dev = 1.0;
  r->delta_c_dur_st = 0;
  r->delta_c_dur_add = 0;
  r->alpha_cc = 1.0;
  r->alpha_ct = 1.0;
  r->alpha_cc_pl = 0.8;
  r->alpha_ct_pl = 0.8;
  r->alpha_lcc = 0.85;
  r->alpha_lct = 0.85;
  r->gamma_ce = 1.2;
  r->as_min_beam = 0.26;
  r->as_min_column = 0.1;
  r->as_vmin_wall = 0.002;
  r->as_min_beam_limit = 0.0013;
  r->as_min_column_limit = 0.002;
  r->k1_redist = 0.44;
  r->k2_redist = 1.25;
  r->k3_redist = 0.54;
  r->k4_redist = 1.25;
  r->k5_redist = 0.7;
  r->k6_redist = 0.8;
  r->extra_factor = 0.7;
  r->c_rd_c = 0.18;
  r->v_min = 0.0525;
  r->k1_shear = 0.15;
  r->nu_shear = 0.6;
  r->nu_torsion = 0.6;
  r->c_lrd_c = 0.15;
  r->v_l_min = 0.042;
  r->k_l1 = 0.15;
  r->nu_l_shear = 0.5;
  r->nu_l_torsion = 0.5;
  r->cot_theta_min = 1.0;
  r->cot_theta_max = 2.5;
  r->nu_1 = 0.6;
  r->nu_1l = 0.5;
  r->alpha_cw = 1.0;
  r->k_flange = 0.4;
  Set(r->surface_c, {0.5, 0.4, 0.2, 0.05});
  Set(r->surface_mu, {0.9, 0.7, 0.6, 0.5});
  Set(r->surface_nu, {0.6, 0.6, 0.6, 0.6});
  r->rho_w_min = 0.08;
  r->cot_theta_f_tension = 1.0;
  r->cot_theta_f_compression = 1.2;
  r->k_p = 1.5;
  r->k3_crack = 3.4;
  r->k4_crack = 0.425;
  r->k1_fatigue = 0.85;
  r->gamma_f_fat = 1.0;
  Set(r->k_span, {1.0, 1.3, 1.5, 1.2, 0.4});
  r->k1_bar_spacing = 1.0;
  r->beta_1 = 0.15;
  r->beta_2 = 0.25;
  r->theta_0_denominator = 200;
  r->gamma_m_fi = 1.0;
  r->conductivity_factor = 0.5;
  r->k_hsc_section = 1.1;
  r->k_m_hsc = 0.95;
  r->lambda_lim = 10.78;
  r->alpha_cc_bridge = 0.85;
  r->alpha_ct_bridge = 1.0;
  r->c_rd_c_bridge = 0.18;
  r->v_min_bridge = 0.0525;
  r->k1_shear_bridge = 0.15;
  r->cot_theta_min_bridge = 1.0;
  r->cot_theta_max_bridge = 2.5;
  r->alpha_cw_bridge = 1.0;
  r->nu_1_bridge = 0.6;
  r->k1_fatigue_bridge = 0.85;
  r->k1_stress = 0.6;
  r->k2_stress = 0.45;
  r->k3_stress = 0.8;
  r->k4_stress = 1.0;
  r->k5_stress = 0.65;
  r->as_min_column_bridge = 0.1;
  r->as_min_column_limit_bridge = 0.002;
  r->r_sup_pre = 1.05;
  r->r_sup_post = 1.10;
  r->r_inf_pre = 0.95;
  r->r_inf_post = 0.90;
  for (int NAD_EC2_Params_Rec::*mode : Mode_Switches) r->*mode = 2;
  r->conductivity_mode = 1;
  r->steel_class_fire = 0;
  r->hsc_class = 1;
}

// The set of the older national concrete standard; edition 1 takes the surface table of its
// older edition. The prestress and stress-limit factors stay as they are.
void Init_Variant(NAD_EC2_Params_Rec* r, int edition) {
  Init_Recommended(r);
  Set(r->c_min_dur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
  Set(r->delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
  Set(r->gamma_c, {1.5, 1.5, 1.5, 1.3});
  Set(r->gamma_s, {1.15, 1.15, 1.15, 1.0});
  Set(r->gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
  Set(r->gamma_s_bridge, {1.5, 1.5, 1.5, 1.3});
  r->delta_c_dev = 1.5;
  r->alpha_cc = 0.85;
  r->alpha_ct = 1.0;
  r->alpha_cc_pl = 0.85;
  r->alpha_ct_pl = 1.0;
  r->alpha_lcc = 0.75;
  r->alpha_lct = 1.0;
  r->gamma_ce = 1.5;
  r->as_min_beam = 1.0;
  r->as_min_column = 0.15;
  r->as_vmin_wall = 0.0015;
  r->as_min_beam_limit = 0;
  r->as_min_column_limit = 0;
  r->k1_redist = 0.64;
  r->k2_redist = 0.8;
  r->k3_redist = 0.72;
  r->k4_redist = 0.8;
  r->k5_redist = 0.7;
  r->k6_redist = 0.85;
  r->extra_factor = 0.8;
  r->c_rd_c = 0.15;
  r->v_min = 0;
  r->k1_shear = 0.12;
  r->nu_shear = 0.75;
  r->nu_torsion = 0.75;
  r->c_lrd_c = 0.15;
  r->v_l_min = 0;
  r->k_l1 = 0.12;
  r->nu_l_shear = 0.75;
  r->nu_l_torsion = 0.75;
  r->cot_theta_min = 0.5773503;
  r->cot_theta_max = 3.0;
  r->nu_1 = 0.75;
  r->nu_1l = 0.75;
  r->alpha_cw = 1.0;
  r->k_flange = 0;
  if (edition == 1) {
    Set(r->surface_c, {2.4, 2.0, 1.4, 0});
    Set(r->surface_mu, {1.0, 0.7, 0.6, 0.5});
    Set(r->surface_nu, {r->nu_shear, r->nu_shear, r->nu_shear, r->nu_shear});
  } else {
    Set(r->surface_c, {0.5, 0.4, 0.2, 0});
    Set(r->surface_mu, {0.9, 0.7, 0.6, 0.5});
    Set(r->surface_nu, {0.7, 0.5, 0.2, 0});
  }
  r->rho_w_min = 0.16;
  r->cot_theta_f_tension = 1.0;
  r->cot_theta_f_compression = 1.2;
  r->k_p = 1.0;
  r->k3_crack = 0;
  r->k4_crack = 1.0 / 3.6;
  r->k1_fatigue = 1.0;
  r->gamma_f_fat = 1.0;
  Set(r->k_span, {1.0, 0.8, 0.6, 0.7, 2.4});
  r->k1_bar_spacing = 1.0;
  r->beta_1 = 0.25;
  r->beta_2 = 0.25;
  r->theta_0_denominator = 200;
  r->gamma_m_fi = 1.0;
  r->conductivity_factor = 0;
  r->k_hsc_section = 1.0;
  r->k_m_hsc = 1.0;
  r->lambda_lim = 16.0;
  r->k2_mode = 1;
  r->k4_mode = 1;
  r->conductivity_mode = 1;
  r->steel_class_fire = 0;
  r->hsc_class = 1;
  // The bridge values follow the building values of the same clause.
  r->alpha_cc_bridge = r->alpha_cc;
  r->alpha_ct_bridge = r->alpha_ct;
  r->c_rd_c_bridge = r->c_rd_c;
  r->v_min_bridge = r->v_min;
  r->k1_shear_bridge = r->k1_shear;
  r->cot_theta_min_bridge = r->cot_theta_min;
  r->cot_theta_max_bridge = r->cot_theta_max;
  r->alpha_cw_bridge = r->alpha_cw;
  r->nu_1_bridge = r->nu_1;
  r->k1_fatigue_bridge = 1.0;
  r->as_min_column_bridge = r->as_min_column;
  r->as_min_column_limit_bridge = r->as_min_column_limit;
  r->as_min_column_bridge_mode = r->as_min_column_mode;
  r->v_min_bridge_mode = r->v_min_mode;
  r->nu_1_bridge_mode = r->nu_1_mode;
}

// The section's values in file order, one writer line at a time; stops at the first failed
// write and keeps its result.
struct Section_Writer {
  FILE* file;
  int result = 0;
  Section_Writer& operator()(int v) { return Put(" %d", v); }
  Section_Writer& operator()(double v) { return Put(" %lf", v); }
  template <std::size_t N>
  Section_Writer& operator()(const double (&values)[N]) {
    for (double v : values) (*this)(v);
    return *this;
  }
  Section_Writer& End_Line() { return Put("\n"); }
  template <class... Args>
  Section_Writer& Put(const char* format, Args... args) {
    if (result >= 0) result = std::fprintf(file, format, args...);
    return *this;
  }
};

// The partial factors of the four design situations, pairwise (γ_c, γ_s).
void Factor_Pairs(NAD_Value_Reader& in, double (&c)[NAD_EC2_Situations], double (&s)[NAD_EC2_Situations],
                  const char* structure) {
  for (int i = 0; i < NAD_EC2_Situations; ++i) {
    const std::string situation = std::string(structure) + " (" + NAD_EC2_Situation_Names[i] + ")";
    in.Factor(&c[i], ("Teilsicherheitsbeiwert gc" + situation).c_str())
        .Factor(&s[i], ("Teilsicherheitsbeiwert gs" + situation).c_str());
  }
}

// A run of non-blank characters of at most 511; a longer one is malformed.
void Read_Word(NAD_Value_Reader& in, char (&word)[512]) {
  if (!in.ok) return;
  word[0] = '\0';
  if (std::fscanf(in.file, "%511s", word) != 1) {
    in.ok = false;
    return;
  }
  const int next = std::fgetc(in.file);
  if (next == EOF) return;
  std::ungetc(next, in.file);
  if (!std::isspace(static_cast<unsigned char>(next))) in.ok = false;
}

void Skip_Word(NAD_Value_Reader& in) {
  char word[512];
  Read_Word(in, word);
}

// A whole word as a finite double.
bool Word_To_Double(const char* word, double* value) {
  // Decimal only, as the writer writes it: strtod would take "0x1p1" as well.
  for (const char* p = word; *p; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p)) && !std::strchr("+-.eE", *p)) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(word, &end);
  if (end == word || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

void Migrate(NAD_EC2_Params_Rec* r, int v) {
  if (v <= 6) {
    r->v_min *= 1.5;
    r->nu_torsion = r->nu_shear;
    r->nu_l_torsion = r->nu_l_shear;
  }
  if (v <= 13) r->gamma_c_sls = r->gamma_s_sls = 1.0;
  if (v <= 16 && r->code == 0) {
    Set(r->gamma_c_bridge, {1.5, 1.5, 1.5, 1.2});
    Set(r->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    r->r_sup_pre = r->r_sup_post = r->r_inf_pre = r->r_inf_post = 1.0;
  }
  if (v <= 14 && r->code != 0) {
    r->alpha_cc_bridge = 0.85;
    r->alpha_ct_bridge = 1.0;
    r->c_rd_c_bridge = 0.15;
    r->v_min_bridge = 0.0525;
    r->k1_shear_bridge = 0.12;
    r->cot_theta_min_bridge = 1.0;
    r->cot_theta_max_bridge = 1.75;
    r->alpha_cw_bridge = 1.0;
    r->nu_1_bridge = 0.75;
    r->k1_fatigue_bridge = 1.0;
    r->as_min_column_bridge = 0.15;
    r->as_min_column_limit_bridge = 0.003;
    r->as_min_column_bridge_mode = 2;
    r->v_min_bridge_mode = 2;
    r->nu_1_bridge_mode = 1;
  }
  if (v <= 15 && r->code != 0) {
    r->k1_stress = 0.6;
    r->k2_stress = 0.45;
    r->k3_stress = 0.8;
    r->k4_stress = 1.0;
    r->k5_stress = 0.65;
  }
  if (v <= 16 && r->code != 0) {
    Set(r->gamma_c_bridge, {1.5, 1.5, 1.5, 1.3});
    Set(r->gamma_s_bridge, {1.15, 1.15, 1.15, 1.0});
    r->r_sup_pre = 1.05;
    r->r_sup_post = 1.10;
    r->r_inf_pre = 0.95;
    r->r_inf_post = 0.90;
  }
}

// The "Deutschland" copy of the process, tried once.
NAD_EC2_Params_Rec Germany_EC2{};
bool Germany_EC2_Loaded = false;

}  // namespace

void Init_NAD_EC2_Defaults(NAD_EC2_Params_Rec* rec) {
  if (!rec) return;
  Init_Preamble(rec);
  Init_Recommended(rec);
}

void Init_NAD_EC2_Params(int norm_code, NAD_EC2_Params_Rec* rec) {
  if (!rec) return;
  Init_Preamble(rec);
  if (norm_code == 4 || norm_code == 21)
    Init_Recommended(rec);
  else
    Init_Variant(rec, Get_EC2_Print_Material());
}

void Init_NAD_EC2_Params_German(NAD_EC2_Params_Rec* rec) {
  if (!rec) return;
  Init_Preamble(rec);
  // The surface table of DIN EN 1992-1-1/NA 6.2.5 (c 0.5, 0.4, 0.2, 0; mu 0.9, 0.7, 0.6, 0.5;
  // nu 0.70, 0.50, 0.20, 0), not that of the older edition of the national standard.
  Init_Variant(rec, 0);
  rec->code = 1;
}

void Get_Germany_NAD_EC2_Params(NAD_EC2_Params_Rec* rec) {
  if (!rec) return;
  if (!Germany_EC2_Loaded) {
    Germany_EC2_Loaded = true;
    NAD_Params_Rec set{};
    Reset_NAD_Params(&set);
    Load_NAD_File(0, "Deutschland", &set);
    Germany_EC2 = set.ec2;
    Free_NAD_Params(&set);
  }
  Copy_NAD_EC2_Params(rec, &Germany_EC2);
}

void Reset_Germany_NAD_EC2_Params() {
  Germany_EC2_Loaded = false;
  Germany_EC2 = {};
}

int Write_NAD_EC2_Params(FILE* file, const NAD_EC2_Params_Rec* rec) {
  if (!file || !rec) return 0;
  const NAD_EC2_Params_Rec& r = *rec;
  Section_Writer w{file};
  w(r.k2_mode)(r.k4_mode)(r.as_min_beam_mode)(r.v_min_mode)(r.nu_shear_mode)(r.v_l_min_mode)(r.nu_l_mode)(r.nu_1_mode)(
       r.rho_w_min_mode)(r.delta_c_dev)(r.delta_c_dur_st)(r.delta_c_dur_add)(r.gamma_f_fat)(r.alpha_ct)
      .End_Line();
  w(r.as_min_beam)(r.rho_w_min)(r.cot_theta_f_tension)(r.cot_theta_f_compression)(r.k1_redist)(r.k2_redist)(
       r.k3_redist)(r.k4_redist)
      .End_Line();
  w(r.k5_redist)(r.k6_redist)(r.nu_torsion)(r.c_rd_c)(r.v_min)(r.k1_shear)(r.nu_shear)(r.c_lrd_c)(r.v_l_min)(r.k_l1)
      .End_Line();
  w(r.nu_l_shear)(r.cot_theta_min)(r.cot_theta_max)(r.reserve_2)(r.nu_1)(r.alpha_cw)(r.k_flange)(r.k1_fatigue)(
       r.k3_crack)(r.k4_crack)
      .End_Line();
  for (int i = 0; i < NAD_EC2_Surfaces; ++i) w(r.surface_c[i])(r.surface_mu[i]);
  w.End_Line();
  w(r.c_min_dur).End_Line();
  w(r.delta_c_dur_gamma).End_Line();
  w(NAD_EC2_Version).End_Line();
  w(r.nu_1l_mode)(r.nu_1l)(r.reserve_1).End_Line();
  w(r.as_min_column_mode)(r.as_min_column)(r.as_vmin_wall_mode)(r.as_vmin_wall).End_Line();
  w(r.conductivity_mode)(r.conductivity_factor)(r.steel_class_fire).End_Line();
  w(r.k_span).End_Line();
  w(r.alpha_cc)(r.alpha_cc_pl)(r.alpha_ct_pl).End_Line();
  w(r.k_p).End_Line();
  w(r.beta_1)(r.nu_l_torsion)(r.k1_bar_spacing)(r.beta_2)(r.gamma_c_sls)(r.gamma_s_sls)(r.as_min_column_limit)(
       r.as_min_beam_limit)
      .End_Line();
  for (int i = 0; i < NAD_EC2_Situations; ++i) w(r.gamma_c[i])(r.gamma_s[i]);
  w.End_Line();
  w(r.selector)(r.code).End_Line();
  w(r.surface_nu).End_Line();
  w(r.alpha_lcc)(r.alpha_lct).End_Line();
  w(r.hsc_class)(r.k_hsc_section).End_Line();
  w(r.gamma_ce).End_Line();
  w(r.k_m_hsc).End_Line();
  w(r.lambda_lim_mode)(r.lambda_lim).End_Line();
  w(r.extra_factor).End_Line();
  w(r.alpha_cc_bridge)(r.alpha_ct_bridge)(r.c_rd_c_bridge)(r.v_min_bridge)(r.k1_shear_bridge)(r.cot_theta_min_bridge)(
       r.cot_theta_max_bridge)(r.alpha_cw_bridge)(r.nu_1_bridge)(r.k1_fatigue_bridge)(r.as_min_column_bridge)(
       r.as_min_column_limit_bridge)
      .End_Line();
  w(r.as_min_column_bridge_mode)(r.v_min_bridge_mode)(r.nu_1_bridge_mode).End_Line();
  w.Put(" %lf  %lf  %lf  %lf %lf\n", r.k1_stress, r.k2_stress, r.k3_stress, r.k4_stress, r.k5_stress);
  for (int i = 0; i < NAD_EC2_Situations; ++i) w(r.gamma_c_bridge[i])(r.gamma_s_bridge[i]);
  w.End_Line();
  w(r.r_sup_pre)(r.r_inf_pre)(r.r_sup_post)(r.r_inf_post).End_Line();
  w(r.theta_0_denominator)(r.gamma_m_fi).End_Line();
  return w.result;
}

int Read_NAD_EC2_Params(FILE* file, NAD_EC2_Params_Rec* rec) {
  if (!file || !rec) return 0;
  Init_NAD_EC2_Defaults(rec);
  NAD_EC2_Params_Rec& r = *rec;
  NAD_Value_Reader in{file};
  char word[512];
  in(&r.k2_mode)(&r.k4_mode)(&r.as_min_beam_mode)(&r.v_min_mode)(&r.nu_shear_mode)(&r.v_l_min_mode)(&r.nu_l_mode)(
      &r.nu_1_mode)(&r.rho_w_min_mode)(&r.delta_c_dev)(&r.delta_c_dur_st)(&r.delta_c_dur_add)(&r.gamma_f_fat)(
      &r.alpha_ct);
  in(&r.as_min_beam)(&r.rho_w_min)(&r.cot_theta_f_tension)(&r.cot_theta_f_compression)(&r.k1_redist)(&r.k2_redist)(
      &r.k3_redist)(&r.k4_redist);
  in(&r.k5_redist)(&r.k6_redist)(&r.nu_torsion)(&r.c_rd_c)(&r.v_min)(&r.k1_shear)(&r.nu_shear)(&r.c_lrd_c)(&r.v_l_min)(
      &r.k_l1);
  in(&r.nu_l_shear)(&r.cot_theta_min)(&r.cot_theta_max);
  Read_Word(in, word);
  in(&r.nu_1)(&r.alpha_cw)(&r.k_flange)(&r.k1_fatigue)(&r.k3_crack)(&r.k4_crack);
  for (int i = 0; i < NAD_EC2_Surfaces; ++i) in(&r.surface_c[i])(&r.surface_mu[i]);
  in.All(r.c_min_dur).All(r.delta_c_dur_gamma);
  int v = 0;
  in(&v);
  if (!in.ok) return -1;
  // A section of a newer program is not guessed at.
  if (!NAD_Section_Version_Readable(v, NAD_EC2_Version, "EC2")) return -1;
  // Version 12 carries a word of its own in that place.
  if (v != 12 && !Word_To_Double(word, &r.reserve_2)) return -1;
  if (v >= 1) {
    in(&r.nu_1l_mode)(&r.nu_1l);
    if (v == 12)
      Skip_Word(in);
    else
      in(&r.reserve_1);
  }
  if (v >= 2) in(&r.as_min_column_mode)(&r.as_min_column)(&r.as_vmin_wall_mode)(&r.as_vmin_wall);
  if (v >= 3) {
    in(&r.conductivity_mode)(&r.conductivity_factor)(&r.steel_class_fire);
    if (v == 19) in(&r.gamma_m_fi);
  }
  if (v >= 4) in.All(r.k_span);
  // EN 1992-1-1 3.1.6(1): the value of alpha_cc lies between 0.8 and 1.0.
  if (v >= 5) in.Bounded(&r.alpha_cc, 0.8, 1.0, "Beiwert acc")(&r.alpha_cc_pl)(&r.alpha_ct_pl);
  if (v >= 6) in(&r.k_p);
  if (v >= 7) {
    in(&r.beta_1)(&r.nu_l_torsion)(&r.k1_bar_spacing)(&r.beta_2);
    if (v == 12) {
      Skip_Word(in);
      Skip_Word(in);
    } else {
      in.Factor(&r.gamma_c_sls, "Teilsicherheitsbeiwert gc (Gebrauchstauglichkeit)")
          .Factor(&r.gamma_s_sls, "Teilsicherheitsbeiwert gs (Gebrauchstauglichkeit)");
    }
    in(&r.as_min_column_limit)(&r.as_min_beam_limit);
    Factor_Pairs(in, r.gamma_c, r.gamma_s, "");
    in(&r.selector)(&r.code).All(r.surface_nu)(&r.alpha_lcc)(&r.alpha_lct);
  }
  if (v >= 8) in(&r.hsc_class)(&r.k_hsc_section);
  if (v >= 9) in(&r.gamma_ce);
  if (v >= 10) in(&r.k_m_hsc);
  if (v >= 11) in(&r.lambda_lim_mode)(&r.lambda_lim);
  if (v >= 12) in(&r.extra_factor);
  if (v >= 15) {
    // EN 1992-2 3.1.6(101): alpha_cc of bridges likewise between 0.8 and 1.0.
    in.Bounded(&r.alpha_cc_bridge, 0.8, 1.0, "Beiwert acc (Brücken)"_cp)(&r.alpha_ct_bridge)(&r.c_rd_c_bridge)(
        &r.v_min_bridge)(&r.k1_shear_bridge)(
        &r.cot_theta_min_bridge)(&r.cot_theta_max_bridge)(&r.alpha_cw_bridge)(&r.nu_1_bridge)(&r.k1_fatigue_bridge)(
        &r.as_min_column_bridge)(&r.as_min_column_limit_bridge);
    in(&r.as_min_column_bridge_mode)(&r.v_min_bridge_mode)(&r.nu_1_bridge_mode);
  }
  if (v >= 16) in(&r.k1_stress)(&r.k2_stress)(&r.k3_stress)(&r.k4_stress)(&r.k5_stress);
  if (v >= 17) {
    Factor_Pairs(in, r.gamma_c_bridge, r.gamma_s_bridge, " Brücken"_cp);
    in(&r.r_sup_pre)(&r.r_inf_pre)(&r.r_sup_post)(&r.r_inf_post);
  }
  if (v >= 18) in(&r.theta_0_denominator);
  if (v >= 20) in(&r.gamma_m_fi);
  // A section cut short is a failed read, never a quiet success with half its values.
  if (!in.ok) return -1;
  Migrate(rec, v);
  r.version = v;
  return Check_NAD_EC2_Params(rec, 0);
}

void Set_NAD_EC2_Code(NAD_EC2_Params_Rec* rec, int code) {
  if (rec) rec->code = code;
}

int Compare_NAD_EC2_Params(const NAD_EC2_Params_Rec* a, const NAD_EC2_Params_Rec* b) {
  if (!a || !b) return 1;
  if (a->version < 1 || b->version < 1) return 0;
  if (a->code != b->code || a->selector != b->selector) return 1;
  for (std::size_t at = Doubles_Begin; at < Doubles_End; at += sizeof(double))
    if (!(std::fabs(*Double_At(*a, at) - *Double_At(*b, at)) <= Value_Tolerance)) return 1;
  for (std::size_t at = Switches_Begin; at < Switches_End; at += sizeof(int))
    if (*Int_At(*a, at) != *Int_At(*b, at)) return 1;
  return 0;
}

void Copy_NAD_EC2_Params(NAD_EC2_Params_Rec* dst, const NAD_EC2_Params_Rec* src) {
  if (!dst || !src || dst == src) return;
  const int version = dst->version;
  const double reserve_1 = dst->reserve_1, reserve_2 = dst->reserve_2;
  *dst = *src;
  dst->version = version;
  dst->reserve_1 = reserve_1;
  dst->reserve_2 = reserve_2;
}

int Check_NAD_EC2_Params(NAD_EC2_Params_Rec* rec, int fix) {
  if (!rec) return 0;
  rec->gamma_m_fi = 1.0;
  if (rec->code != 0) rec->k_hsc_section = rec->k_m_hsc = 1.0;
  int count = 0;
  auto test = [&](int* value, bool valid, int replacement) {
    if (valid) return;
    ++count;
    if (fix) *value = replacement;
  };
  for (int NAD_EC2_Params_Rec::*mode : Mode_Switches)
    test(&(rec->*mode), rec->*mode == 1 || rec->*mode == 2, 2);
  test(&rec->steel_class_fire, rec->steel_class_fire == 0 || rec->steel_class_fire == 1, 0);
  test(&rec->selector, rec->selector >= 0 && rec->selector <= 2, 1);
  test(&rec->hsc_class, rec->hsc_class >= 1 && rec->hsc_class <= 3, 1);
  return count;
}
