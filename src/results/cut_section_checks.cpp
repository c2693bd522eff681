#include "results/cut_section_checks.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/utilisation_verdicts.h"
#include "foundation/verdict_marks.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "platform/list_library.h"
#include "profiles/section_resistance.h"

namespace {

struct Cut_Values {
  double u_sigma = 0.0, u_ct = 0.0, further = 0.0;
};

// Forces of one cut in N and N·mm as the section check wants them (N_Ed, M_y,Ed, V_z,Ed).
struct Cut_Forces {
  double N, M, V;
  bool Any() const { return std::fabs(N) > 0.001 || std::fabs(M) > 0.001 || std::fabs(V) > 0.001; }
};

void Print_Label(FILE* list, int level, const char* label) {
  Print_List_Text(list, "%s%s%s", Line_Prefix, level == 2 || level == 3 ? "╬H"_cp : "", label);
  Print_List_Text(list, "%s", level == 0 ? ":\n" : "\n");
}

// One cut through the section check: false when it could not be verified.
bool Check_Cut(const Joint_Rec& joint, const Steel_Profile_Rec& section, Cut_Forces f, FILE* list, int level,
               const char* label, Cut_Values* out) {
  const double indent = Get_List_Left_Indent();
  if (list != nullptr) {
    Print_Label(list, level, label);
    if (level >= 1) Set_List_Left_Indent(indent + 0.3);
  }
  double U = 0.0, U_sigma = 0.0, U_ct = 0.0, s_max = 0.0, s_min = 0.0, tau = 0.0, s_v = 0.0, last = 0.0;
  const int bits = Check_Profile_Section_Resistance(
      &section, joint.partial_factors.gamma_M0, 0, 0, joint.checks_active, joint.plastic_method, f.N * 1e-3, f.M * 1e-6, 0.0,
      0.0, f.V * 1e-3, 0.0, 0.0, 0.0, &U, &U_sigma, &U_ct, &s_max, &s_min, &tau, &s_v, &last, list, level);
  if (!joint.checks_active) U = U_sigma = U_ct = last = 0.0;
  bool ok = true;
  if (!(bits & Section_Check_Done)) {
    if (list != nullptr)
      Print_List_Text(list,
                      bits & Section_Check_Grade_Mismatch ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"_cp
                                                          : "%sDer Nachweis kann nicht geführt werden %s\n"_cp,
                      Line_Prefix, Get_Failure_Mark());
    ok = false;
  } else if ((bits & Section_Check_Not_Verifiable) ||
             (joint.plastic_method == 1 && !(bits & Section_Check_Plastic_Accepted))) {
    ok = false;
  } else {
    if (U < Utilisation_Tolerance) {
      U_sigma = Tolerated_Utilisation(U_sigma);
      U_ct = Tolerated_Utilisation(U_ct);
    }
    out->u_sigma = U_sigma;
    out->u_ct = U_ct;
    out->further = static_cast<float>(last) * 1e6;
    if (U_sigma < -0.001 || U_ct < -0.001) ok = false;
  }
  if (list != nullptr && level >= 1) Set_List_Left_Indent(indent);
  return ok;
}

// The worse of two column cuts: a value below −0.1 always wins, else the larger.
double Worse(double a, double b) {
  if (b < -0.1) return b;
  if (a < -0.1) return a;
  return std::fmax(a, b);
}

}  // namespace

int Verify_Cut_Cross_Sections(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, FILE* list, int level) {
  if (joint == nullptr || result == nullptr) return 0;
  const int s = side == 1 ? 1 : 0;
  Joint_Side_Result_Rec& r = result->side[s];
  const Joint_Geometry_Rec& g = joint->geometry;
  const Beam_Member_Rec& member = r.beam_member;

  // 1. The cuts.
  const bool column = joint->include_column && g.kind != Joint_Kind_Beam_Splice;
  const bool corner_splice = g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 &&
                             g.sides[s].connection_kind == Connection_Welded && member.end_plate_splice;
  const bool haunch = member.beam_haunched && joint->check_haunch_beam_connection && !corner_splice;

  // 2. Heading.
  if (list != nullptr) {
    const double tab = 8.0;
    Set_List_Tab_Stops(2, nullptr, &tab, 1);
    End_List_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0);
    Print_List_Heading(list, List_Heading_Level, "%s", "Querschnittstragfähigkeit im Anschnitt"_cp);
    Add_List_Paragraph_Space(0.3);
  }

  // 3.–6. Column below, column above, beam, haunch end.
  bool failed = false;
  bool column_checked = false;
  const Cut_Forces below{-r.column_forces[0], -r.column_forces[1], -r.column_forces[2]};
  const Cut_Forces above{-r.column_forces_2[0], -r.column_forces_2[1], r.column_forces_2[2]};
  const Cut_Forces beam{-r.connection_forces[0], -r.cut_moment, r.connection_forces[2]};
  // The haunch end cuts the plain beam, whichever flange is in tension: a mirrored side's
  // model beam has the haunch flange for one of its flanges, so its forces are turned back.
  const double turn = r.mirrored_forces ? -1.0 : 1.0;
  const Cut_Forces haunch_end{-r.connection_forces_2[0], -turn * r.connection_forces_2[1],
                              turn * r.connection_forces_2[2]};
  if (column) {
    Cut_Values lower, upper;
    bool lower_failed = false;
    if (below.Any()) {
      column_checked = true;
      lower_failed = !Check_Cut(*joint, g.column, below, list, level, "Stütze unten"_cp, &lower);
    }
    if (!lower_failed && above.Any()) {
      column_checked = true;
      if (!Check_Cut(*joint, g.column, above, list, level, "Stütze oben"_cp, &upper)) failed = true;
    }
    failed = failed || lower_failed;
    if (column_checked) {
      r.u_sigma_column = Worse(lower.u_sigma, upper.u_sigma);
      r.u_ct_column = Worse(lower.u_ct, upper.u_ct);
      r.cut_column_value = std::fabs(upper.further) > std::fabs(lower.further) ? upper.further : lower.further;
    }
  }
  const bool haunch_cut = haunch && haunch_end.Any();
  if (beam.Any()) {
    const Steel_Profile_Rec& section = member.conn_profile.h > 0.1 ? member.conn_profile : member.profile;
    Cut_Values v;
    const char* label = column_checked || haunch_cut ? "Träger"_cp : "";
    if (!Check_Cut(*joint, section, beam, list, level, label, &v)) failed = true;
    r.u_sigma_beam = v.u_sigma;
    r.u_ct_beam = v.u_ct;
    r.cut_beam_value = v.further;
  }
  if (haunch_cut) {
    Cut_Values v;
    if (!Check_Cut(*joint, g.sides[s].beam.profile, haunch_end, list, level, "Träger am Anschnitt Voute-Träger"_cp, &v))
      failed = true;
    r.u_sigma_haunch = v.u_sigma;
    r.u_ct_haunch = v.u_ct;
    r.cut_haunch_value = v.further;
  }

  // 7. Result.
  if (list != nullptr) Add_List_Paragraph_Space(0.3);
  if (failed) {
    r.utilisation = -1.0;
    result->utilisation = -1.0;
    return 1;
  }
  for (double u : {r.u_sigma_beam, r.u_sigma_column, r.u_sigma_haunch}) {
    Merge_Utilisation(&r.utilisation, u);
    Merge_Utilisation(&result->utilisation, u);
  }
  return 0;
}
