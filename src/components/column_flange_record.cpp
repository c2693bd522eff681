// The record side of basic component 4, the column flange in bending: its standard example,
// copy, file form and input printout.
#include "components/column_flange_bending.h"

#include <algorithm>
#include <cstdio>

#include "components/tstub_text.h"
#include "elements/fastener_record.h"
#include "elements/plate_record.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "profiles/steel_profile.h"

namespace {

const char* const P = Line_Prefix;
constexpr int N = Gk_Max_Rows;

}  // namespace

int Gk4_Init_Standard(Gk4_Rec* r) {
  if (!r) return 0;
  Gk4_Init(r);
  r->connection_kind = 1;
  r->n_rows = 2;
  r->n_rows_group = 2;
  r->n_b = 2;
  Set_Default_Profile_HE280A(&r->column_profile);
  r->column_source = 1;
  Gk4_Check(r, nullptr, 0, 0);
  r->beam_flange.t = 12.5;
  r->beam_flange.b = 260;
  Set_Material_Standard(&r->beam_flange.material);
  r->b_ep = r->column_flange.b;
  r->e_1s = 0;
  r->e_2s = 75;
  r->p[0] = 95;
  for (int i = 1; i < 19; ++i) r->p[i] = 80;
  Set_Fastener_Standard(&r->bolts);
  r->backing_plates = 0;
  r->stiffeners = 0;
  for (int i = 0; i < N; ++i) r->row_bolts[i] = 2;
  Gk4_Take_Partial_Factors(r);
  return Gk4_Check(r, nullptr, 0, 0);
}

int Gk4_Copy(const Gk4_Rec* s, Gk4_Rec* d) {
  if (!d) return 0;
  Gk4_Init(d);
  if (!s) return 0;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M2 = s->gamma_M2;
  d->gamma_M7 = s->gamma_M7;
  d->t_wc = s->t_wc;
  Copy_Plate_Rec(&s->column_flange, &d->column_flange);
  d->s_c = s->s_c;
  d->column_source = s->column_source;
  Copy_Steel_Profile(&s->column_profile, &d->column_profile);
  d->connection_kind = s->connection_kind;
  d->n_rows = s->n_rows;
  d->n_rows_group = s->n_rows_group;
  Copy_Fastener_Rec(&s->bolts, &d->bolts);
  d->backing_plates = s->backing_plates;
  Copy_Plate_Rec(&s->backing_plate, &d->backing_plate);
  d->e_1s = s->e_1s;
  const int n_rows = std::clamp(s->n_rows, 0, N);
  for (int i = 0; i + 1 < n_rows; ++i) d->p[i] = s->p[i];
  d->e_2s = s->e_2s;
  d->stiffeners = s->stiffeners;
  d->n_stiff = s->n_stiff;
  Copy_Plate_Rec(&s->stiffener, &d->stiffener);
  d->d_st = s->d_st;
  d->e_st = s->e_st;
  d->a_st_1 = s->a_st_1;
  d->a_st = s->a_st;
  const int n_stiff = std::clamp(s->n_stiff, 0, N);
  for (int j = 0; j + 1 < n_stiff; ++j) d->p_st[j] = s->p_st[j];
  d->t_st_z = s->t_st_z;
  d->skip_last_row_stiffener = s->skip_last_row_stiffener;
  d->b_ep = s->b_ep;
  d->t_ep = s->t_ep;
  d->alternative_method = s->alternative_method;
  d->auto_groups = s->auto_groups;
  d->all_groups = s->all_groups;
  d->n_b = s->n_b;
  d->w_2 = s->w_2;
  d->method_4 = s->method_4;
  for (int i = 0; i < n_rows; ++i) {
    d->row_bolts[i] = s->row_bolts[i];
    d->row_pair[i] = s->row_pair[i];
  }
  d->aux_length = s->aux_length;
  Copy_Plate_Rec(&s->beam_flange, &d->beam_flange);
  d->a = s->a;
  d->use_f_u = s->use_f_u;
  d->row_only = s->row_only;
  d->stiffener_welds = s->stiffener_welds;
  d->stiffeners_no_edge = s->stiffeners_no_edge;
  return 0;
}

int Gk4_Write(FILE* f, const Gk4_Rec* r) {
  if (!f || !r) return 1;
  const int n_rows = std::clamp(r->n_rows, 0, N);
  const int n_group = std::clamp(r->n_rows_group, 0, n_rows > 0 ? n_rows : N);
  const int n_stiff = std::clamp(r->n_stiff, 0, N);
  if (fprintf(f, " %d\n", Gk4_Version) < 0) return 1;
  if (fprintf(f, " %d %d %d %d\n", r->connection_kind, n_group, r->backing_plates, r->stiffeners) < 0) return 1;
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf\n", r->gamma_M0, r->gamma_M2, r->s_c, r->b_ep, r->e_1s, r->e_2s) < 0) return 1;
  for (int i = 0; i + 1 < n_group; ++i)
    if (fprintf(f, " %lf", r->p[i]) < 0) return 1;
  if (fprintf(f, "\n") < 0) return 1;
  if (fprintf(f, " %lf %lf %lf %lf\n", r->d_st, r->e_st, r->a_st, r->t_wc) < 0) return 1;
  if (Write_Fastener_Rec(f, &r->bolts)) return 1;
  if (Write_Plate_Rec(f, &r->stiffener) || Write_Plate_Rec(f, &r->backing_plate) || Write_Plate_Rec(f, &r->column_flange) ||
      Write_Plate_Rec(f, &r->beam_flange))
    return 1;
  if (fprintf(f, " %d", r->genormt) < 0 || fprintf(f, " %lf", r->t_ep) < 0 || fprintf(f, " %d", n_rows) < 0) return 1;
  if (fprintf(f, " %d %lf", r->n_b, r->w_2) < 0 || fprintf(f, " %d\n", r->column_source) < 0) return 1;
  if (Write_Steel_Profile(f, &r->column_profile)) return 1;
  if (fprintf(f, " %d", n_rows) < 0) return 1;
  for (int i = std::max(n_group - 1, 0); i + 1 < n_rows; ++i)
    if (fprintf(f, " %lf", r->p[i]) < 0) return 1;
  if (fprintf(f, "\n") < 0) return 1;
  if (fprintf(f, " %lf %d %d", r->gamma_M7, 0, n_stiff) < 0) return 1;
  for (int j = 0; j + 1 < n_stiff; ++j)
    if (fprintf(f, " %lf", r->p_st[j]) < 0) return 1;
  if (fprintf(f, "\n") < 0) return 1;
  if (fprintf(f, " %lf %d %lf %d\n", r->t_st_z, r->auto_groups, r->aux_length, r->method_4) < 0) return 1;
  for (int i = 0; i < n_rows; ++i)
    if (fprintf(f, " %d %d", r->row_bolts[i], r->row_pair[i]) < 0) return 1;
  if (fprintf(f, "\n") < 0) return 1;
  if (fprintf(f, " %d", r->all_groups) < 0) return 1;
  if (fprintf(f, " %d %lf %lf\n", r->alternative_method, r->a, r->a_st_1) < 0) return 1;
  return 0;
}

int Gk4_Read(FILE* f, Gk4_Rec* rec) {
  if (!f || !rec) return 1;
  Gk4_Rec r = *rec;
  int v = 0;
  if (fscanf(f, "%d", &v) != 1 || !Check_Record_Version(v, Gk4_Version, 0)) return 1;
  auto ok_count = [](int n) { return n >= 0 && n <= N; };
  if (v >= 1) {
    if (fscanf(f, "%d%d%d%d", &r.connection_kind, &r.n_rows_group, &r.backing_plates, &r.stiffeners) != 4) return 1;
    if (!ok_count(r.n_rows_group)) return 1;
    if (fscanf(f, "%lf%lf%lf%lf%lf%lf", &r.gamma_M0, &r.gamma_M2, &r.s_c, &r.b_ep, &r.e_1s, &r.e_2s) != 6) return 1;
    for (int i = 0; i + 1 < r.n_rows_group; ++i)
      if (fscanf(f, "%lf", &r.p[i]) != 1) return 1;
    if (fscanf(f, "%lf%lf%lf%lf", &r.d_st, &r.e_st, &r.a_st, &r.t_wc) != 4) return 1;
    if (Read_Fastener_Rec(f, &r.bolts)) return 1;
    if (Read_Plate_Rec(f, &r.stiffener) || Read_Plate_Rec(f, &r.backing_plate) || Read_Plate_Rec(f, &r.column_flange) ||
        Read_Plate_Rec(f, &r.beam_flange))
      return 1;
  }
  if (v >= 2 && fscanf(f, "%d", &r.genormt) != 1) return 1;
  if (v >= 3 && fscanf(f, "%lf", &r.t_ep) != 1) return 1;
  if (v >= 4 && (fscanf(f, "%d", &r.n_rows) != 1 || !ok_count(r.n_rows))) return 1;
  if (v >= 5 && fscanf(f, "%d%lf", &r.n_b, &r.w_2) != 2) return 1;
  if (v >= 6 && (fscanf(f, "%d", &r.column_source) != 1 || Read_Steel_Profile(f, &r.column_profile))) return 1;
  if (v >= 7) {
    if (fscanf(f, "%d", &r.n_rows) != 1 || !ok_count(r.n_rows)) return 1;
    for (int i = std::max(r.n_rows_group - 1, 0); i + 1 < r.n_rows; ++i)
      if (fscanf(f, "%lf", &r.p[i]) != 1) return 1;
  }
  if (v >= 8 && fscanf(f, "%lf", &r.gamma_M7) != 1) return 1;
  int placeholder = 0;
  if (v >= 9 && fscanf(f, "%d", &placeholder) != 1) return 1;
  if (v >= 10) {
    if (fscanf(f, "%d", &r.n_stiff) != 1 || !ok_count(r.n_stiff)) return 1;
    for (int j = 0; j + 1 < r.n_stiff; ++j)
      if (fscanf(f, "%lf", &r.p_st[j]) != 1) return 1;
  }
  if (v >= 11 && fscanf(f, "%lf", &r.t_st_z) != 1) return 1;
  if (v >= 12 && fscanf(f, "%d", &r.auto_groups) != 1) return 1;
  if (v >= 13) {
    if (fscanf(f, "%lf%d", &r.aux_length, &r.method_4) != 2) return 1;
    for (int i = 0; i < r.n_rows; ++i)
      if (fscanf(f, "%d%d", &r.row_bolts[i], &r.row_pair[i]) != 2) return 1;
  }
  if (v >= 14) {
    if (fscanf(f, "%d", &r.all_groups) != 1) return 1;
    // Files before version 17 knew 1 as the listing without reductions.
    if (r.all_groups == 1 && v < 17) r.all_groups = 2;
  }
  if (v >= 15 && fscanf(f, "%d", &r.alternative_method) != 1) return 1;
  if (v >= 16 && fscanf(f, "%lf", &r.a) != 1) return 1;
  if (v >= 17) {
    if (fscanf(f, "%lf", &r.a_st_1) != 1) return 1;
  } else {
    r.a_st_1 = r.a_st;
  }
  r.use_f_u = 0;
  *rec = r;
  return 0;
}

int Gk4_Print_Input(const Gk4_Rec* r, FILE* list, int detail) {
  (void)detail;
  if (!r || !list) return 0;
  if (r->connection_kind == 0) {
    if (r->column_source) {
      Print_Tstub_Text(list, "%sStütze: %s\n", P, r->column_profile.name);
    } else {
      Print_Tstub_Text(list, "%sStützenflansch: ", P);
      Print_Plate_Rec(&r->column_flange, list, Plate_Mask_Thickness | Plate_Mask_Material, 1, "fc");
      Print_Tstub_Text(list, "%sDicke des Stützenstegs t_{wc} = %.1lf mm\n", P, r->t_wc);
      Print_Tstub_Text(list, "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s_{c} = %.1lf mm\n", P, r->s_c);
    }
    Print_Tstub_Text(list, "%sTrägerflansch: ", P);
    Print_Plate_Rec(&r->beam_flange, list, Plate_Mask_Thickness | Plate_Mask_Width | Plate_Mask_Material, 1, "b");
    Print_Tstub_Text(list, "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a = %.1lf mm\n", P, r->a);
  } else {
    if (r->t_ep > 0.1)
      Print_Tstub_Text(list, "%sBreite, Dicke des Stirnblechs oder Flanschwinkels b_{ep} = %.1lf mm,  t_{ep} = %.1lf mm\n", P, r->b_ep, r->t_ep);
    else
      Print_Tstub_Text(list, "%sBreite des Stirnblechs oder Flanschwinkels b_{ep} = %.1lf mm\n", P, r->b_ep);
    Print_Tstub_Text(list, "%sVerbindungsmittel:\n", P);
    Print_Fastener_Rec(&r->bolts, 0, 0, list, 1);
    if (r->backing_plates) {
      Print_Tstub_Text(list, "%sFlanschverstärkung: ", P);
      Print_Plate_Rec(&r->backing_plate, list, Plate_Mask_Thickness | Plate_Mask_Material, 1, "bp");
    }
    Print_Tstub_Text(list, "%sInsgesamt %d Schraubenreihen, davon maximal %d Schraubenreihen für die Gruppenbildung\n", P, r->n_rows,
                     r->n_rows_group);
    if (r->auto_groups)
      Print_Tstub_Text(list, "%sSchraubengruppen automatisch bilden%s, Berücks. %s\n", P, r->n_b == 4 ? " (nicht bei 4 Schrauben je Reihe)" : "",
                       r->all_groups ? "aller Gruppen" : Tstub_Text("der maßgebenden Gruppe").c_str());
    if (r->e_1s > 0.001)
      Print_Tstub_Text(list, "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e_{1s} = %.1lf mm\n", P, r->e_1s);
    Print_Tstub_Text(list, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e_{2s} = %.1lf mm\n", P, r->e_2s);
    Print_Tstub_Text(list, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P,
                     r->alternative_method ? "alternativen " : "Standard-");
  }
  Print_Tstub_Text(list, "%sMaterialsicherheitsbeiwerte:  γ_{M0} = %.2lf,  γ_{M2} = %.2lf,  γ_{M7} = %.2lf%s\n", P, r->gamma_M0, r->gamma_M2,
                   r->gamma_M7, r->genormt ? "  (genormt)" : "  (benutzerdefiniert)");
  return 0;
}
