/*
 * Sets up, copies, stores and lists the input record of the end plate in bending, and binds these
 * steps together with the calculation, the check and the sketch into one operations entry.
 * Gk5_Init gives the base state on which Gk5_Init_Standard and Gk5_Copy build. Gk5_Write and
 * Gk5_Read share a text format that grew by versions, so a field added to one must be added to the
 * other at the same position. Row counts taken from a record or a file are clamped or
 * range-checked before they index the arrays that hold one value per row.
 */
#include "components/end_plate_bending.h"

#include <algorithm>
#include <cstdio>

#include "components/component_sketches.h"
#include "components/component_support.h"
#include "components/tstub_record.h"
#include "components/tstub_text.h"
#include "elements/partial_factors.h"
#include "foundation/record_version.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"

namespace {

// Passed as the first %s of a text that starts a list line; a text printed without it continues
// the line already begun.
const char* const P = Line_Prefix;
// Upper bound of the row count. N rows have N - 1 spacings, which is why the loops over p run
// while i + 1 is below the count.
constexpr int N = Gk_Max_Rows;

}  // namespace

// Every field gets its value-initialised state first, then the nested records are set by their own
// functions, and only then come the choices that differ from that state. A null record returns 0,
// the same as success.
int Gk5_Init(Gk5_Rec* r) {
  if (!r) return 0;
  *r = Gk5_Rec{};
  r->genormt = 1;
  Init_Plate_Rec(&r->end_plate);
  Init_Fastener_Rec(&r->bolts);
  Init_Material_Rec(&r->beam_material);
  Reset_Steel_Profile(&r->beam_profile);
  // Set after the profile reset, so the reset cannot undo it.
  r->beam_profile.source = 1;
  r->method = Tstub_Method_Handbook;
  r->alternative_method = 1;
  r->lstub_option = 1;
  r->beam_source = 0;
  r->fracture_values = 0;
  r->weld_simplified = 1;
  r->extension_stiffened = 0;
  r->only_index = -1;
  r->spacing_check = 1;
  Gk5_Clear_Results(r);
  return 0;
}

// Overwrites the factors only while genormt is set. With genormt 0 the user's own values stay as
// they are, so it can be called at any time without losing them.
int Gk5_Take_Partial_Factors(Gk5_Rec* r) {
  if (!r) return 0;
  if (r->genormt) {
    r->gamma_M0 = Gk_Annex_Factor(NA_Gamma_M0);
    r->gamma_M2 = Gk_Annex_Factor(NA_Gamma_M2);
    r->gamma_M7 = Gk_Annex_Factor(NA_Gamma_M7);
  }
  return 0;
}

// Builds the sample connection: an HE 280 A beam on a 280 x 400 x 20 mm plate with two rows of two
// bolts each.
int Gk5_Init_Standard(Gk5_Rec* r) {
  if (!r) return 0;
  Gk5_Init(r);
  r->n_rows = r->n_rows_group = 2;
  r->n_sr = 2;
  r->beam_source = 1;
  Set_Default_Profile_HE280A(&r->beam_profile);
  // Runs with the beam profile already chosen but the plate and the bolt layout still unset, and
  // its verdict is dropped. The values assigned below come later, so the normalising in the check
  // cannot change them; they are not checked again here.
  Gk5_Check(r, nullptr, 0, 0);
  r->a_f = 7;
  r->a_w = 4;
  r->h_pu = 80;
  r->end_plate.t = 20;
  r->end_plate.b = 280;
  r->end_plate.l = 400;
  Set_Material_Standard(&r->end_plate.material);
  r->b_fc = 280;
  r->t_fc = 20;
  r->e_1 = 40;
  r->e_2 = 70;
  // With e_1 = 40 the first row lies inside the 80 mm overhang h_pu; the second lies 40 + 95 = 135
  // mm from the plate edge and so beyond the overhang.
  r->p[0] = 95;
  // All 19 spacings and, below, all N rows are filled although only two rows are in use, so a
  // larger row count finds usable values at once.
  for (int i = 1; i < 19; ++i) r->p[i] = 80;
  for (int i = 0; i < N; ++i) {
    r->n_bolts[i] = 2;
    r->bolt_pair[i] = 1;
  }
  Set_Fastener_Standard(&r->bolts);
  Gk5_Take_Partial_Factors(r);
  return 0;
}

// The target is initialised before the source is looked at: a null source leaves a target with
// default values, and source and target must be different records, or the input would be wiped
// before it is copied.
int Gk5_Copy(const Gk5_Rec* s, Gk5_Rec* d) {
  if (!d) return 0;
  Gk5_Init(d);
  if (!s) return 0;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M2 = s->gamma_M2;
  d->gamma_M7 = s->gamma_M7;
  Copy_Plate_Rec(&s->end_plate, &d->end_plate);
  d->n_rows = s->n_rows;
  d->n_rows_group = s->n_rows_group;
  Copy_Fastener_Rec(&s->bolts, &d->bolts);
  d->e_1 = s->e_1;
  // The counts themselves are copied unchanged above; the clamp only limits the array access. For
  // three rows p[0] and p[1] are copied, and the entries beyond keep what Gk5_Init gave them.
  const int n_rows = std::clamp(s->n_rows, 0, N);
  for (int i = 0; i + 1 < n_rows; ++i) d->p[i] = s->p[i];
  d->e_2 = s->e_2;
  d->h_b = s->h_b;
  d->t_fb = s->t_fb;
  d->t_fb2 = s->t_fb2;
  d->t_wb = s->t_wb;
  d->a_f = s->a_f;
  d->a_w = s->a_w;
  d->a_f2 = s->a_f2;
  d->h_pu = s->h_pu;
  d->b_fc = s->b_fc;
  d->t_fc = s->t_fc;
  d->last_row_at_edge = s->last_row_at_edge;
  d->n_sr = s->n_sr;
  d->w_2 = s->w_2;
  d->b_b = s->b_b;
  Copy_Material_Rec(&s->beam_material, &d->beam_material);
  d->method = s->method;
  d->beam_source = s->beam_source;
  Copy_Steel_Profile(&s->beam_profile, &d->beam_profile);
  d->welds_ignored = s->welds_ignored;
  d->lstub_option = s->lstub_option;
  d->alternative_method = s->alternative_method;
  d->stiffener = s->stiffener;
  d->t_st = s->t_st;
  d->p_st = s->p_st;
  d->a_st = s->a_st;
  d->auto_groups = s->auto_groups;
  d->group_mode = s->group_mode;
  for (int i = 0; i < n_rows; ++i) {
    d->n_bolts[i] = s->n_bolts[i];
    d->bolt_pair[i] = s->bolt_pair[i];
  }
  d->fracture_values = s->fracture_values;
  d->weld_simplified = s->weld_simplified;
  d->extension_stiffened = s->extension_stiffened;
  d->only_index = s->only_index;
  d->spacing_check = s->spacing_check;
  return 0;
}

// Writes the current version only. The order of the fields follows the version steps in Gk5_Read,
// so a new field belongs at the end, together with a higher Gk5_Rec_Version and a new step there.
// Blanks and line breaks both separate numbers for fscanf.
int Gk5_Write(FILE* f, const Gk5_Rec* r) {
  if (!f || !r) return 1;
  const int n_rows = std::clamp(r->n_rows, 0, N);
  // The group count is held to the row count, so the two lists of spacings below join without an
  // overlap.
  const int n_group = std::clamp(r->n_rows_group, 0, n_rows);
  if (fprintf(f, " %d\n", Gk5_Rec_Version) < 0 || fprintf(f, " %d\n", n_group) < 0) return 1;
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", r->t_fb, r->t_wb, r->h_b, r->b_fc, r->a_f, r->a_w, r->h_pu, r->e_2, r->e_1,
              r->gamma_M0, r->gamma_M2) < 0)
    return 1;
  for (int i = 0; i + 1 < n_group; ++i)
    if (fprintf(f, " %lf", r->p[i]) < 0) return 1;
  if (fprintf(f, "\n") < 0) return 1;
  if (Write_Fastener_Rec(f, &r->bolts) || Write_Plate_Rec(f, &r->end_plate)) return 1;
  if (fprintf(f, " %d %lf %d %d %lf %lf\n", r->genormt, r->t_fc, r->last_row_at_edge, r->n_sr, r->w_2, r->b_b) < 0) return 1;
  if (Write_Material_Rec(f, &r->beam_material)) return 1;
  if (fprintf(f, " %d\n", r->beam_source) < 0 || Write_Steel_Profile(f, &r->beam_profile)) return 1;
  if (fprintf(f, " %d %d", r->method, n_rows) < 0) return 1;
  // Writes the spacings that the first list left out. With 3 group rows and 5 rows in total the
  // first list holds p[0] and p[1], and this one holds p[2] and p[3]. With no group rows it starts
  // at p[0].
  for (int i = std::max(n_group - 1, 0); i + 1 < n_rows; ++i)
    if (fprintf(f, " %lf", r->p[i]) < 0) return 1;
  if (fprintf(f, "\n %lf %d %d %lf %lf %lf %d %d\n", r->gamma_M7, r->welds_ignored, r->stiffener, r->t_st, r->p_st, r->a_st, r->auto_groups,
              r->alternative_method) < 0)
    return 1;
  for (int i = 0; i < n_rows; ++i)
    if (fprintf(f, " %d %d", r->n_bolts[i], r->bolt_pair[i]) < 0) return 1;
  if (fprintf(f, "\n %d %lf %lf %d\n", r->group_mode, r->t_fb2, r->a_f2, r->lstub_option) < 0) return 1;
  return 0;
}

// Each step reads what its version added, so an old file simply ends earlier. Fields that the file
// does not contain keep the values the record had on entry; initialise the record first if
// defaults are wanted for them.
int Gk5_Read(FILE* f, Gk5_Rec* rec) {
  if (!f || !rec) return 1;
  // Values are read into a copy, so a file that breaks off halfway does not leave a mixture of old
  // and new fields in the caller's record.
  Gk5_Rec r = *rec;
  // Common exit once the arguments are accepted. It gives three settings that are not stored in
  // the file their fixed values, whatever the result of the read.
  auto finish = [rec](int result) {
    rec->fracture_values = 0;
    rec->weld_simplified = 1;
    rec->only_index = -1;
    return result;
  };
  int v = 0;
  if (fscanf(f, "%d", &v) != 1 || !Check_Record_Version(v, Gk5_Rec_Version, 0)) return finish(1);
  // Counts outside the range are refused here, not clamped, because a wrong count would also shift
  // every number that follows it.
  auto ok_count = [](int n) { return n >= 0 && n <= N; };
  if (v >= 1) {
    if (fscanf(f, "%d", &r.n_rows_group) != 1 || !ok_count(r.n_rows_group)) return finish(1);
    if (fscanf(f, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r.t_fb, &r.t_wb, &r.h_b, &r.b_fc, &r.a_f, &r.a_w, &r.h_pu, &r.e_2, &r.e_1, &r.gamma_M0,
               &r.gamma_M2) != 11)
      return finish(1);
    for (int i = 0; i + 1 < r.n_rows_group; ++i)
      if (fscanf(f, "%lf", &r.p[i]) != 1) return finish(1);
    if (Read_Fastener_Rec(f, &r.bolts) || Read_Plate_Rec(f, &r.end_plate)) return finish(1);
  }
  if (v >= 2 && fscanf(f, "%d", &r.genormt) != 1) return finish(1);
  if (v >= 3 && fscanf(f, "%lf", &r.t_fc) != 1) return finish(1);
  if (v >= 4 && fscanf(f, "%d", &r.last_row_at_edge) != 1) return finish(1);
  if (v >= 5 && (fscanf(f, "%d%lf%lf", &r.n_sr, &r.w_2, &r.b_b) != 3 || Read_Material_Rec(f, &r.beam_material))) return finish(1);
  if (v >= 6 && (fscanf(f, "%d", &r.beam_source) != 1 || Read_Steel_Profile(f, &r.beam_profile))) return finish(1);
  if (v >= 7) {
    if (fscanf(f, "%d%d", &r.method, &r.n_rows) != 2 || !ok_count(r.n_rows)) return finish(1);
    // Continues where the spacings of version 1 stopped; the start index must be the same as in
    // Gk5_Write.
    for (int i = std::max(r.n_rows_group - 1, 0); i + 1 < r.n_rows; ++i)
      if (fscanf(f, "%lf", &r.p[i]) != 1) return finish(1);
  }
  if (v >= 8 && fscanf(f, "%lf", &r.gamma_M7) != 1) return finish(1);
  if (v >= 9 && fscanf(f, "%d", &r.welds_ignored) != 1) return finish(1);
  if (v >= 10 && fscanf(f, "%d%lf%lf%lf", &r.stiffener, &r.t_st, &r.p_st, &r.a_st) != 4) return finish(1);
  if (v >= 11 && fscanf(f, "%d", &r.auto_groups) != 1) return finish(1);
  if (v >= 12 && fscanf(f, "%d", &r.alternative_method) != 1) return finish(1);
  if (v >= 13) {
    // n_rows was read and range-checked in the version 7 step, which any file that reaches this
    // step has passed.
    for (int i = 0; i < r.n_rows; ++i)
      if (fscanf(f, "%d%d", &r.n_bolts[i], &r.bolt_pair[i]) != 2) return finish(1);
  }
  if (v >= 14) {
    if (fscanf(f, "%d", &r.group_mode) != 1) return finish(1);
    // Older files stored 1 for the listing of all groups without reductions.
    if (r.group_mode == 1 && v < Gk5_Rec_Version) r.group_mode = 2;
  }
  if (v >= 15) {
    if (fscanf(f, "%lf%lf", &r.t_fb2, &r.a_f2) != 2) return finish(1);
  } else {
    // Files before version 15 know only one flange thickness and one flange weld, so the second
    // pair takes over the first.
    r.t_fb2 = r.t_fb;
    r.a_f2 = r.a_f;
  }
  if (v >= 16 && fscanf(f, "%d", &r.lstub_option) != 1) return finish(1);
  *rec = r;
  // Comes after the copy back, so the three fixed settings override those carried along in r.
  return finish(0);
}

// The listing does not depend on detail. A missing record or list is not an error and returns 0.
int Gk5_Print_Input(const Gk5_Rec* r, FILE* list, int detail) {
  (void)detail;
  if (!r || !list) return 0;
  Print_Tstub_Text(list, "%sStirnblech:\n", P);
  {
    // The braces end the indent scope, so the next heading is back at the outer margin.
    List_Indent_Scope in(true);
    Print_Plate_Rec(&r->end_plate, list, 0x71, 1, "ep");
  }
  Print_Tstub_Text(list, "%sTräger:\n", P);
  {
    List_Indent_Scope in(true);
    // For a beam taken from a profile the name stands for the dimensions; otherwise they are
    // listed one by one.
    if (r->beam_source == 1) {
      Print_Tstub_Text(list, "%s%s\n", P, r->beam_profile.name);
    } else {
      Print_Tstub_Text(list, "%sHöhe h_{b} = %.1lf mm", P, r->h_b);
      // Compares the beam depth with the plate length below the overhang. For l = 400 and h_pu =
      // 80 that is 320 mm: a 270 mm beam fits, while for 330 mm the note says that only one beam
      // flange is counted. The 0.001 mm keeps rounding from triggering the note.
      if (r->h_b - 0.001 > r->end_plate.l - r->h_pu)
        Print_Tstub_Text(list, " > l_{p}%s = %.1lf mm  ⇒  Es wird nur ein Trägerflansch berücksichtigt.\n", r->h_pu > 0.1 ? Tstub_Text("-h_{pü}").c_str() : "",
                         r->end_plate.l - r->h_pu);
      else
        Print_List_Text(list, ",  ");
      Print_Tstub_Text(list, "Flanschdicke t_{fb} = %.1lf mm,  ", r->t_fb);
      if (r->n_sr == 4) Print_Tstub_Text(list, "Flanschbreite b_{b} = %.1lf mm,  ", r->b_b);
      Print_Tstub_Text(list, "Stegdicke t_{wb} = %.1lf mm\n", r->t_wb);
    }
    if (r->stiffener) {
      Print_Tstub_Text(list, "%sZwischensteife im Abstand p_{st} = %.1lf mm vom oberen Trägerflansch\n", P, r->p_st);
      Print_Tstub_Text(list, "%sDicke der Steife t_{st} = %.1lf mm, Dicke der Schweißnähte an der Steife a_{st} = %.1lf mm\n", P, r->t_st, r->a_st);
    }
  }
  Print_Tstub_Text(list, "%sBreite%s des Stützenflanschs b_{fc} = %.1lf mm", P, r->t_fc > 0.1 ? ", Dicke" : "", r->b_fc);
  if (r->t_fc > 0.1) Print_Tstub_Text(list, ",  t_{fc} = %.1lf mm", r->t_fc);
  Print_List_Text(list, "\n");
  if (r->h_pu > 0.1) Print_Tstub_Text(list, "%sÜberstand des Stirnblechs h_{pü} = %.1lf mm\n", P, r->h_pu);
  Print_Tstub_Text(list, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a_{f} = %.1lf mm\n", P, r->a_f);
  Print_Tstub_Text(list, "%sSchweißnaht zwischen Stirnblech und Trägersteg a_{w} = %.1lf mm\n", P, r->a_w);
  if ((r->a_f > 0.1 || r->a_w > 0.1) && r->welds_ignored)
    Print_Tstub_Text(list, "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht berücksichtigt.\n", P);
  Print_Tstub_Text(list, "%sVerbindungsmittel:\n", P);
  Print_Fastener_Rec(&r->bolts, 0, 0, list, 1);
  Print_Tstub_Text(list, "%sInsgesamt %d Schraubenreihen", P, r->n_rows);
  if (r->n_sr != 4) Print_Tstub_Text(list, ", davon maximal %d Schraubenreihen für die Gruppenbildung", r->n_rows_group);
  Print_List_Text(list, "\n");
  // With four bolts per row no group choice is printed, only the remark that automatic grouping
  // does not apply there.
  if (r->auto_groups) {
    Print_Tstub_Text(list, "%sSchraubengruppen automatisch bilden", P);
    if (r->n_sr == 4) Print_List_Text(list, " (nicht bei 4 Schrauben je Reihe)");
    else Print_Tstub_Text(list, ", Berücks. %s", r->group_mode ? "aller Gruppen" : Tstub_Text("der maßgebenden Gruppe").c_str());
    Print_List_Text(list, "\n");
  }
  if (r->n_sr == 4) {
    // Becomes true as soon as one row has fewer than four bolts; n_sr is then listed as a maximum,
    // and the rows below give the actual numbers.
    bool fewer = false;
    for (int i = 0; i < std::clamp(r->n_rows, 0, N); ++i) fewer = fewer || r->n_bolts[i] < 4;
    Print_Tstub_Text(list, "%sAnzahl Schrauben je Schraubenreihe n_{sr} = %d%s\n", P, 4, fewer ? " (maximal)" : "");
    // The format holds %s followed by "chrauben", so the inserted word must bring its own s:
    // "Innens" gives Innenschrauben, "S" gives Schrauben. Inner and outer bolts are told apart
    // only in rows with two bolts.
    for (int i = 0; i < std::clamp(r->n_rows, 0, N); ++i)
      Print_Tstub_Text(list, "%sReihe %d: %d %schrauben\n", P, i + 1, r->n_bolts[i],
                       r->n_bolts[i] == 2 ? (r->bolt_pair[i] ? "Innens" : Tstub_Text("Außens").c_str()) : "S");
    Print_Tstub_Text(list, "%sBerechnungsmethode nach %s\n", P, Tstub_Text(Get_Tstub_Method_Source(r->method)).c_str());
  }
  Print_Tstub_Text(list, "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e_{2} = %.1lf mm", P, r->e_2);
  // The edge distance on the column flange differs by half the difference in width. With e_2 = 70,
  // b = 280 and b_fc = 300 it is 70 + 20 / 2 = 80 mm.
  if (std::fabs(r->b_fc - r->end_plate.b) > 0.1)
    Print_Tstub_Text(list, " (des Stützenflanschs e_{2s} = %.1lf mm)", r->e_2 + (r->b_fc - r->end_plate.b) / 2.0);
  Print_List_Text(list, "\n");
  // w_1 is not stored but follows from the plate width: for b = 280, e_2 = 40 and w_2 = 50 it is
  // 280 - 2 · 90 = 100 mm between the inner bolts.
  if (r->n_sr == 4)
    Print_Tstub_Text(list, "%sAbstand der Schrauben einer Reihe w_{2} = %.1lf mm,  w_{1} = %.1lf mm\n", P, r->w_2,
                     r->end_plate.b - 2.0 * (r->e_2 + r->w_2));
  Print_Tstub_Text(list, "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e_{1} = %.1lf mm\n", P, r->e_1);
  if (r->n_rows > 1) {
    Print_Tstub_Text(list, "%sAbstand der Schraubenreihen voneinander", P);
    for (int i = 0; i + 1 < std::clamp(r->n_rows, 0, N); ++i) {
      if (i > 0) Print_List_Text(list, ",");
      // Breaks the line after every four spacings, so p_{5-6} opens the second line.
      if (i > 0 && i % 4 == 0) Print_List_Text(list, "\n%s", P);
      Print_Tstub_Text(list, "  p_{%d-%d} = %.1lf mm", i + 1, i + 2, r->p[i]);
    }
    Print_List_Text(list, "\n");
  }
  if (r->last_row_at_edge) Print_Tstub_Text(list, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n", P);
  Print_Tstub_Text(list, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n", P,
                   r->alternative_method ? "alternativen " : "Standard-");
  // Only the switched-off check is mentioned, with a warning mark, since Gk5_Init switches it on.
  if (!r->lstub_option)
    Print_Tstub_Text(list, "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe %s\n", P, Get_Warning_Mark());
  Print_Tstub_Text(list, "%sMaterialsicherheitsbeiwerte:  γ_{M0} = %.2lf,  γ_{M2} = %.2lf,  γ_{M7} = %.2lf%s\n", P, r->gamma_M0, r->gamma_M2,
                   r->gamma_M7, r->genormt ? "  (genormt)" : "  (benutzerdefiniert)");
  return 0;
}

namespace {
// These adapters give the typed functions the void pointer signatures of the table. The cast is
// unchecked, so the caller must pass a Gk5_Rec.
int Op_Compute(void* r, FILE* l, int d) { return Gk5_Compute(static_cast<Gk5_Rec*>(r), l, d); }
int Op_Init(void* r) { return Gk5_Init(static_cast<Gk5_Rec*>(r)); }
int Op_Check(void* r, FILE* l, int d, int p) { return Gk5_Check(static_cast<Gk5_Rec*>(r), l, d, p); }
void* Op_Clear(void* r) { return Gk5_Clear_Results(static_cast<Gk5_Rec*>(r)); }
int Op_Factors(void* r) { return Gk5_Take_Partial_Factors(static_cast<Gk5_Rec*>(r)); }
int Op_Standard(void* r) { return Gk5_Init_Standard(static_cast<Gk5_Rec*>(r)); }
int Op_Copy(const void* s, void* d) { return Gk5_Copy(static_cast<const Gk5_Rec*>(s), static_cast<Gk5_Rec*>(d)); }
int Op_Write(FILE* f, const void* r) { return Gk5_Write(f, static_cast<const Gk5_Rec*>(r)); }
int Op_Read(FILE* f, void* r) { return Gk5_Read(f, static_cast<Gk5_Rec*>(r)); }
int Op_Print(const void* r, FILE* l, int d) { return Gk5_Print_Input(static_cast<const Gk5_Rec*>(r), l, d); }
void Op_Sketch_Extents(const void* r, double* w1, double* w2, double* h) {
  Gk5_Sketch_Extents(static_cast<const Gk5_Rec*>(r), w1, w2, h);
}

}  // namespace

// The entries are matched by position, so their order must follow the members of
// Basic_Component_Operations. The extern declaration in the header is what makes this const object
// visible to other source files.
const Basic_Component_Operations Gk5_Operations = {Op_Compute, Op_Init,  Op_Check, Op_Clear, Op_Factors, Op_Standard,
                                                   Op_Copy,    Op_Write, Op_Read,  Op_Print, Op_Sketch_Extents, Draw_Sketch_Entry<Gk5_Rec, Gk5_Draw_Sketch>};
