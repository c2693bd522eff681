#include "annex/nad_ec5_params.h"

#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/nad_text_io.h"
#include "foundation/code_page.h"

namespace {

// The compared values (all but the version, reserved_switch and gamma_M_fire).
int NAD_EC5_Params_Rec::*const Compared_Ints[] = {
    &NAD_EC5_Params_Rec::code,
    &NAD_EC5_Params_Rec::use_table_na1,
    &NAD_EC5_Params_Rec::use_na11,
    &NAD_EC5_Params_Rec::use_table_na4,
    &NAD_EC5_Params_Rec::use_table_na15,
    &NAD_EC5_Params_Rec::threaded_rods_na,
    &NAD_EC5_Params_Rec::ltb_na,
    &NAD_EC5_Params_Rec::fasteners_simplified_na,
    &NAD_EC5_Params_Rec::kmod_na1_index_b,
    &NAD_EC5_Params_Rec::k_cr_rule,
    &NAD_EC5_Params_Rec::w_net_fin_combination,
    &NAD_EC5_Params_Rec::na20_wall_reduction,
    &NAD_EC5_Params_Rec::na21_sill_increase,
    &NAD_EC5_Params_Rec::na816_tension_reduction,
    &NAD_EC5_Params_Rec::na7_hole_increase,
};
double NAD_EC5_Params_Rec::*const Compared_Doubles[] = {
    &NAD_EC5_Params_Rec::gamma_M_lvl_plywood_osb,
    &NAD_EC5_Params_Rec::gamma_M_particleboard,
    &NAD_EC5_Params_Rec::gamma_M_hard_fibreboard,
    &NAD_EC5_Params_Rec::gamma_M_medium_fibreboard,
    &NAD_EC5_Params_Rec::gamma_M_mdf,
    &NAD_EC5_Params_Rec::gamma_M_soft_fibreboard,
    &NAD_EC5_Params_Rec::gamma_M_connections,
    &NAD_EC5_Params_Rec::gamma_M_punched_plates,
    &NAD_EC5_Params_Rec::gamma_M_steel_in_connections,
    &NAD_EC5_Params_Rec::gamma_M_gypsum,
    &NAD_EC5_Params_Rec::gamma_M_solid_timber,
    &NAD_EC5_Params_Rec::gamma_M_glulam,
    &NAD_EC5_Params_Rec::gamma_M_accidental,
    &NAD_EC5_Params_Rec::k_cr_solid_glulam,
    &NAD_EC5_Params_Rec::k_cr_other,
    &NAD_EC5_Params_Rec::k_shape_factor,
    &NAD_EC5_Params_Rec::k_shape_max,
    &NAD_EC5_Params_Rec::ltb_glulam_factor,
    &NAD_EC5_Params_Rec::gamma_M_clt,
};

// The switches of the German annex's rules that older sections do not carry.
int NAD_EC5_Params_Rec::*const Annex_Rule_Switches[] = {
    &NAD_EC5_Params_Rec::na21_sill_increase,
    &NAD_EC5_Params_Rec::na20_wall_reduction,
    &NAD_EC5_Params_Rec::na816_tension_reduction,
    &NAD_EC5_Params_Rec::na7_hole_increase,
};

// k_shape of the German annex (1 + 0.05 h/b <= 1.3) or recommended (1 + 0.15 h/b <= 2.0).
void Set_K_Shape_By_Code(NAD_EC5_Params_Rec* rec) {
  rec->k_shape_factor = rec->code != 0 ? 0.05 : 0.15;
  rec->k_shape_max = rec->code != 0 ? 1.3 : 2.0;
}

}  // namespace

NAD_EC5_Params_Rec* Init_NAD_EC5_Params(NAD_EC5_Params_Rec* rec) {
  if (!rec) return rec;
  *rec = {};
  rec->code = 0;
  rec->version = NAD_EC5_Version;
  // EN 1995-1-1 Table 2.3, 3.1 (k_mod), 3.2 (k_def), 7.2 (deflection limits), 6.1.7(2) (k_cr)
  // and 6.1.8 (k_shape): the recommended values.
  rec->gamma_M_lvl_plywood_osb = 1.2;
  rec->gamma_M_particleboard = 1.3;
  rec->gamma_M_hard_fibreboard = 1.3;
  rec->gamma_M_medium_fibreboard = 1.3;
  rec->gamma_M_mdf = 1.3;
  rec->gamma_M_soft_fibreboard = 1.3;
  rec->gamma_M_connections = 1.3;
  rec->gamma_M_punched_plates = 1.25;
  rec->gamma_M_steel_in_connections = 1.3;
  rec->gamma_M_gypsum = 1.3;
  rec->reserved_switch = 1;
  rec->gamma_M_solid_timber = 1.3;
  rec->gamma_M_glulam = 1.3;
  rec->gamma_M_accidental = 1.0;
  rec->gamma_M_fire = 1.0;
  const double k_mod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
  for (int ld = 0; ld < 5; ++ld)
    for (int sc = 0; sc < 3; ++sc) rec->k_mod[ld][sc] = k_mod[ld][sc];
  rec->k_def[0] = 0.6;
  rec->k_def[1] = 0.8;
  rec->k_def[2] = 2.0;
  rec->w_inst_limit[0] = 300;
  rec->w_inst_limit[1] = 150;
  rec->w_fin_limit[0] = 200;
  rec->w_fin_limit[1] = 100;
  rec->w_net_fin_limit[0] = 300;
  rec->w_net_fin_limit[1] = 150;
  rec->k_cr_rule = 1;
  rec->w_net_fin_combination = 1;
  rec->k_cr_solid_glulam = 0.67;
  rec->k_cr_other = 1.0;
  rec->k_shape_factor = 0.15;
  rec->k_shape_max = 2.0;
  rec->ltb_glulam_factor = 1.0;
  rec->gamma_M_clt = 1.3;
  return rec;
}

NAD_EC5_Params_Rec* Init_NAD_EC5_Params_German(NAD_EC5_Params_Rec* rec) {
  if (!Init_NAD_EC5_Params(rec)) return rec;
  // DIN EN 1995-1-1/NA: the rules NA.20, NA.21, NA.8.1.6 and NA.7 apply, and k_shape of 6.1.8
  // is 1 + 0.05 h/b <= 1.3 (the values the reader gives older German sections).
  rec->code = 1;
  for (int NAD_EC5_Params_Rec::*on : Annex_Rule_Switches) rec->*on = 1;
  Set_K_Shape_By_Code(rec);
  return rec;
}

int Write_NAD_EC5_Params(FILE* file, const NAD_EC5_Params_Rec* rec) {
  if (!file || !rec) return 0;
  const NAD_EC5_Params_Rec& r = *rec;
  int w = 0;
  auto put = [&](const char* format, auto... values) {
    if (w >= 0) w = std::fprintf(file, format, values...);
  };
  put(" %d\n", NAD_EC5_Version);
  put(" %d\n", r.code);
  put(" %d\n", r.use_table_na1);
  // The line of the old readers.
  put(" %d %lf %lf %lf\n", r.k_cr_rule == 0 ? 1 : 0, r.k_cr_solid_glulam, r.k_cr_solid_glulam, r.k_cr_other);
  put(" %d\n", r.use_na11);
  put(" %lf %lf %lf %lf %lf %lf\n", r.gamma_M_solid_timber, r.gamma_M_glulam, r.gamma_M_lvl_plywood_osb,
      r.gamma_M_particleboard, r.gamma_M_hard_fibreboard, r.gamma_M_medium_fibreboard);
  put(" %lf %lf %lf %lf %lf\n", r.gamma_M_mdf, r.gamma_M_soft_fibreboard, r.gamma_M_connections,
      r.gamma_M_punched_plates, r.gamma_M_accidental);
  put(" %lf %lf\n", r.gamma_M_steel_in_connections, r.gamma_M_gypsum);
  put(" %d\n", r.use_table_na4);
  put(" %d\n", r.use_table_na15);
  put(" %d\n", r.threaded_rods_na);
  put(" %d %d\n", r.ltb_na, r.fasteners_simplified_na);
  put(" %d %.2f %.2f %.2f\n", r.kmod_na1_index_b, r.gamma_M_solid_timber, r.gamma_M_glulam, r.gamma_M_accidental);
  for (int sc = 0; sc < 3; ++sc)
    put(" %.2f %.2f %.2f %.2f %.2f\n", r.k_mod[0][sc], r.k_mod[1][sc], r.k_mod[2][sc], r.k_mod[3][sc], r.k_mod[4][sc]);
  put(" %.2f %.2f %.2f\n", r.k_def[0], r.k_def[1], r.k_def[2]);
  put(" %.0f %.0f %.0f", r.w_inst_limit[0], r.w_fin_limit[0], r.w_net_fin_limit[0]);
  put(" %.0f %.0f %.0f", r.w_inst_limit[1], r.w_fin_limit[1], r.w_net_fin_limit[1]);
  put(" %d %.2f %.2f", r.k_cr_rule, r.k_cr_solid_glulam, r.k_cr_other);
  put(" %d", r.w_net_fin_combination);
  put(" %d %.2f\n", r.reserved_switch, r.gamma_M_fire);
  put(" %d  \n", r.na21_sill_increase);
  put(" %d  \n", r.na20_wall_reduction);
  put(" %d  \n", r.na816_tension_reduction);
  put(" %d  \n", r.na7_hole_increase);
  put(" %f %f %f\n", r.k_shape_factor, r.k_shape_max, r.ltb_glulam_factor);
  put(" %lf \n", r.gamma_M_clt);
  return w;
}

int Read_NAD_EC5_Params(FILE* file, NAD_EC5_Params_Rec* rec, int new_format) {
  if (!rec) return 0;
  rec->version = 0;
  if (!file) return 0;
  Init_NAD_EC5_Params(rec);
  if (!new_format && Spool_To_Section_Line(file, " EC5 Parameter", "#NAD", nullptr) != 1) return 0;
  NAD_EC5_Params_Rec& r = *rec;
  NAD_Value_Reader in{file};
  int v = 0;
  in(&v)(&r.code);
  if (!in.ok) return -1;
  // A section of a newer program is not guessed at.
  if (!NAD_Section_Version_Readable(v, NAD_EC5_Version, "EC5")) return -1;
  r.version = v;
  if (v == 0) in.Ignored();
  if (v >= 1) {
    in(&r.use_table_na1);
    int old_rule = 0;
    in(&old_rule).Ignored().Ignored().Ignored();
  }
  if (v >= 2) in(&r.use_na11);
  if (v >= 3) {
    // The first two are the solid-timber and glulam factors of old sections, which the
    // factors of line 13 replace.
    in.Ignored().Ignored();
    in.Factor(&r.gamma_M_lvl_plywood_osb, "Teilsicherheitsbeiwert gM Furnierschichtholz, Sperrholz, OSB")
        .Factor(&r.gamma_M_particleboard, "Teilsicherheitsbeiwert gM Spanplatten")
        .Factor(&r.gamma_M_hard_fibreboard, "Teilsicherheitsbeiwert gM harte Faserplatten")
        .Factor(&r.gamma_M_medium_fibreboard, "Teilsicherheitsbeiwert gM mittelharte Faserplatten");
    in.Factor(&r.gamma_M_mdf, "Teilsicherheitsbeiwert gM MDF-Platten")
        .Factor(&r.gamma_M_soft_fibreboard, "Teilsicherheitsbeiwert gM poröse Faserplatten"_cp)
        .Factor(&r.gamma_M_connections, "Teilsicherheitsbeiwert gM Verbindungen")
        .Factor(&r.gamma_M_punched_plates, "Teilsicherheitsbeiwert gM Nagelplatten")
        .Ignored();
    in.Factor(&r.gamma_M_steel_in_connections, "Teilsicherheitsbeiwert gM Stahl in Verbindungen")
        .Factor(&r.gamma_M_gypsum, "Teilsicherheitsbeiwert gM Gipsplatten")(&r.use_table_na4);
  }
  if (v >= 4) in(&r.use_table_na15);
  if (v >= 5) in(&r.threaded_rods_na);
  if (v >= 6) in(&r.ltb_na)(&r.fasteners_simplified_na);
  if (v >= 7) {
    in(&r.kmod_na1_index_b)
        .Factor(&r.gamma_M_solid_timber, "Teilsicherheitsbeiwert gM Vollholz")
        .Factor(&r.gamma_M_glulam, "Teilsicherheitsbeiwert gM Brettschichtholz")
        .Factor(&r.gamma_M_accidental, "Teilsicherheitsbeiwert gM Holz (außergewöhnlich)"_cp);
    for (int sc = 0; sc < 3; ++sc)
      for (int ld = 0; ld < 5; ++ld) in(&r.k_mod[ld][sc]);
    in(&r.k_def[0])(&r.k_def[1])(&r.k_def[2]);
    in(&r.w_inst_limit[0])(&r.w_fin_limit[0])(&r.w_net_fin_limit[0]);
    in(&r.w_inst_limit[1])(&r.w_fin_limit[1])(&r.w_net_fin_limit[1]);
  }
  if (v >= 8) in(&r.k_cr_rule)(&r.k_cr_solid_glulam)(&r.k_cr_other);
  if (v >= 9) in(&r.w_net_fin_combination);
  if (v >= 10) in(&r.reserved_switch).Factor(&r.gamma_M_fire, "Teilsicherheitsbeiwert gM,fi Holz");
  // The switches of the German annex's rules came one by one; older sections of a national
  // annex apply them all.
  for (int i = 0; i < 4; ++i) {
    if (v >= 11 + i)
      in(&(r.*Annex_Rule_Switches[i]));
    else
      r.*Annex_Rule_Switches[i] = r.code != 0 ? 1 : 0;
  }
  if (v >= 15)
    in(&r.k_shape_factor)(&r.k_shape_max);
  else
    Set_K_Shape_By_Code(rec);
  if (v >= 16) in(&r.ltb_glulam_factor);
  if (v >= 17) in.Factor(&r.gamma_M_clt, "Teilsicherheitsbeiwert gM Brettsperrholz");
  return in.ok ? 0 : -1;
}

void Set_NAD_EC5_Code(NAD_EC5_Params_Rec* rec, int code) {
  if (rec) rec->code = code;
}

int Compare_NAD_EC5_Params(const NAD_EC5_Params_Rec* a, const NAD_EC5_Params_Rec* b) {
  if (!a || !b) return 1;
  if (a->version < 10 || b->version < 10) return 0;
  for (int NAD_EC5_Params_Rec::*f : Compared_Ints)
    if (a->*f != b->*f) return 1;
  for (double NAD_EC5_Params_Rec::*f : Compared_Doubles)
    if (a->*f != b->*f) return 1;
  for (int ld = 0; ld < 5; ++ld)
    for (int sc = 0; sc < 3; ++sc)
      if (a->k_mod[ld][sc] != b->k_mod[ld][sc]) return 1;
  for (int i = 0; i < 3; ++i)
    if (a->k_def[i] != b->k_def[i]) return 1;
  for (int i = 0; i < 2; ++i)
    if (a->w_inst_limit[i] != b->w_inst_limit[i] || a->w_fin_limit[i] != b->w_fin_limit[i] ||
        a->w_net_fin_limit[i] != b->w_net_fin_limit[i])
      return 1;
  return 0;
}

void Copy_NAD_EC5_Params(NAD_EC5_Params_Rec* dst, const NAD_EC5_Params_Rec* src) {
  if (!dst || !src || dst == src) return;
  const int version = dst->version;
  *dst = *src;
  dst->version = version;
}
