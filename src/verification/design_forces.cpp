#include "verification/design_forces.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "component_method/bolt_row_centroid.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "joint/load_set.h"
#include "list/list_file.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/kwq_identity.h"
#include "platform/list_library.h"

namespace {

constexpr double Degrees = 57.29577951308232;

double Clean(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

void Set_Triple(double* to, double N, double M, double V) {
  to[0] = Clean(N);
  to[1] = Clean(M);
  to[2] = Clean(V);
}

// The yield strength of the connection section: its own steel for the thicker flange, else
// the joint's steel.
double Yield_Strength_Of(const Material_Rec& m, double t) {
  const double by_thickness = t <= 40.0 ? m.f_y_40 : t <= 80.0 ? m.f_y_80 : m.f_y_over_80;
  return by_thickness > 0.0 ? by_thickness : m.f_y;
}

double Section_Yield_Strength(const Joint_Rec* joint, const Steel_Profile_Rec* section) {
  const double t = section->t_fo > section->t_fu ? section->t_fo : section->t_fu;
  const double own = Yield_Strength_Of(section->material, t);
  return own > 0.0 ? own : Yield_Strength_Of(joint->material, t);
}

const char* Emphasis(int level) { return level == 2 || level == 3 ? "╬H"_cp : ""; }

void Print_Mirrored_Forces(FILE* list, const Joint_Side_Result_Rec& r, int level) {
  const double* d = r.connection_forces;
  const double* v = r.connection_forces_2;
  const double* d2 = r.beam_forces_2;
  const double* c = r.column_forces;
  const double* c2 = r.column_forces_2;
  bool any = false;
  for (const double* t : {d, v, d2, c, c2})
    for (int i = 0; i < 3; ++i) any = any || std::fabs(t[i]) > 0.001;
  if (!any) return;
  const double indent = Get_List_Left_Indent();
  if (level == 2 || level == 3) Set_List_Left_Indent(indent + 0.3);
  const Force_Line_Member members[5] = {{"d", d[0], d[1], d[2]},
                                        {"v,d", v[0], v[1], v[2]},
                                        {"d2", d2[0], d2[1], d2[2]},
                                        {"c", c[0], c[1], c[2]},
                                        {"c2", c2[0], c2[1], c2[2]}};
  Print_Force_Line(list, members, 5);
  if (level == 2 || level == 3) Set_List_Left_Indent(indent);
}

// The walk over the rows of the elastic tension zone; 1 when no row lies in it.
int Limit_Rows_To_Tension_Zone(const Design_Force_Input_Rec& in, Joint_Side_Result_Rec* r, FILE* list, int level) {
  const double N = r->connection_forces[0], M = r->connection_forces[1];
  const double sigma_o = in.A > 0.0 && in.I > 0.0 ? -N / in.A + M * in.z_bo / in.I : 0.0;
  const double sigma_u = in.A > 0.0 && in.I > 0.0 ? -N / in.A - M * in.z_bu / in.I : 0.0;
  const int n = r->positioned_rows;
  int i = 0;
  if (std::fabs(sigma_u - sigma_o) < 1e-9) {
    // A uniform stress: tension or none keeps every row, compression leaves none.
    i = sigma_o < -1e-9 ? 0 : n;
  } else {
    const double x = in.z * sigma_u / (sigma_u - sigma_o);
    while (i < n && i < Max_Bolt_Rows && !(r->row_positions[i] < x - 0.001)) ++i;
  }
  int result = 0;
  if (n > 0 && i == 0) {
    if (in.print) Print_Failure_Line(list, "keine Schraubenreihe in der elastischen Zugzone vorhanden");
    r->failed_flags |= Tension_Zone_Limit_Bit;
    r->positioned_rows = 0;
    result = 1;
  } else if (i < n) {
    if (in.print && level >= 1) {
      Print_List_Text(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  "_cp, Line_Prefix, Emphasis(level));
      Print_List_Text(list, "%d Reihe%s maßgebend (╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n"_cp, i,
                      i == 1 ? "" : "n", sigma_o, sigma_u, Get_Warning_Mark());
    }
    r->failed_flags |= Tension_Zone_Limit_Bit;
    r->positioned_rows = i;
  } else if ((r->failed_flags & Tension_Zone_Limit_Bit) != 0 && in.print) {
    Print_List_Text(list, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  "_cp, Line_Prefix, Emphasis(level));
    Print_List_Text(list, "%d Reihe%s maßgebend %s\n"_cp, n, n == 1 ? "" : "n", Get_Warning_Mark());
  }
  if (r->tension_rows > r->positioned_rows) r->tension_rows = r->positioned_rows;
  return result;
}

void Apply_Five_Percent_Rule(Design_Force_Input_Rec* in, const Joint_Side_Result_Rec& r, FILE* list, int level) {
  if (!in->component_method || in->partial_forces) return;
  if (in->variant_frame && !(in->mode_field == 0 && (in->connection_kind == 0 || !in->mnv))) return;
  const double N_perp = std::fabs(r.connection_forces[0] * std::cos(in->alpha) + r.connection_forces[2] * std::sin(in->alpha));
  const double N_pl = in->gamma_M0 > 0.0 ? in->A * in->f_y / in->gamma_M0 : 0.0;
  if (!(N_perp > 0.05 * N_pl + 0.001)) return;
  const char* message;
  if (!in->variant_frame || in->connection_kind != 1 || in->mnv) {
    in->partial_forces = 1;
    in->component_method = 0;
    message = "Nachweis mit Teilschnittgrößen"_cp;
  } else {
    in->mnv = 1;
    message = "MNV-Interaktion";
  }
  if (!in->print || level < 1) return;
  Print_List_Text(list, "%s|N╬\\b,Ed╬r|"_cp, Line_Prefix);
  Print_List_Text(list, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r"_cp, N_perp * 0.001, Relation_Symbol_Le(N_perp, 0.05 * N_pl),
                  Mult_Dot_Markup);
  Print_List_Text(list, " = %.2lf kN", 0.05 * N_pl * 0.001);
  Print_List_Text(list, "  ê  %s"_cp, Get_Warning_Text(message));
  Print_List_Text(list, "\n");
  if (level == 2 || level == 3) {
    Print_List_Text(list, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN"_cp, Line_Prefix, Mult_Dot_Markup,
                    N_pl * 0.001);
    Print_List_Text(list, "\n");
  }
}

// The variant letter of the pictures of rows 1 to 3.
const char* Picture_Variant(const Joint_Geometry_Rec& g) {
  if (g.kind == Joint_Kind_Beam_Splice || (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3)) return "d";
  if (g.kind == Joint_Kind_Frame_Corner && (g.sub_kind == 1 || g.sub_kind == 2)) return "k";
  if (g.kind == Joint_Kind_Frame_Corner) return "r";
  if (g.kind == Joint_Kind_Beam_Splice) return "s";
  if (g.kind == Joint_Kind_T_Joint && g.sub_kind == 1) return "a1";
  if ((g.kind == Joint_Kind_T_Joint || g.kind == Joint_Kind_Beam_To_Column) && g.sub_kind == 2) return "a2";
  return Variant_UA_UB_Flag ? "2" : "";
}

// The row of symbol pictures of the internal forces, side by side, with their captions.
void Print_Force_Pictures(FILE* list, const Joint_Rec& j, const Beam_Member_Rec& m) {
  const Joint_Geometry_Rec& g = j.geometry;
  const bool captions = Variant_UA_UB_Flag && (g.kind == Joint_Kind_Beam_To_Column || g.kind == Joint_Kind_T_Joint);
  const char* v = Picture_Variant(g);
  struct Picture {
    std::string code;
    double width;
    const char* caption;
  };
  std::vector<Picture> row;
  const int mode = j.load_set.mode;
  if (mode == Load_Mode_Node) row.push_back({std::string("1") + v, 3.5, "Knotenschnittgrößen"_cp});
  if (mode == Load_Mode_Face_EC3 || mode == Load_Mode_Node || mode == Load_Mode_Face_Statics)
    row.push_back({std::string("2") + v, 3.5, "Anschnitt Anschluss"});
  const bool wide = Variant_UA_UB_Flag && (g.kind == Joint_Kind_Beam_To_Column || g.kind == Joint_Kind_T_Joint);
  row.push_back({std::string("3") + v, wide ? 4.5 : 3.5, "ç zur Anschlussebene"_cp});
  std::string partial = "4";
  if (g.kind == Joint_Kind_Beam_Splice || (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 3))
    partial = "4d";
  else if (g.kind == Joint_Kind_Frame_Corner)
    partial = "4r";
  else if (g.kind == Joint_Kind_T_Joint && g.sub_kind == 1)
    partial = "4a";
  else if (((g.kind == Joint_Kind_T_Joint || g.kind == Joint_Kind_Beam_To_Column) && g.sub_kind == 2) ||
           Variant_UA_UB_Flag)
    partial = "42";
  row.push_back({partial, 3.5, "Teilschnittgrößen"_cp});
  const bool haunch = (m.beam_haunched && j.check_haunch_beam_connection) ||
                      (j.stiffener_check && m.beam_haunched && m.beam_stiffeners && m.stiffener_full_height) ||
                      (g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 &&
                       g.sides[0].connection_kind == Connection_Welded && m.end_plate_splice);
  if (haunch) {
    const std::string code = g.kind == Joint_Kind_Frame_Corner ? "5r" : Variant_UA_UB_Flag ? "52" : "5";
    row.push_back({code, captions && code == "52" ? 3.0 : 3.5, "Voute-Träger"_cp});
  }
  End_List_Paragraph(list);
  // After the paragraph's end the stream stands at a line start, so the records of the row
  // depend on its pictures alone: they are written once and copied for every combination.
  struct Written_Row {
    bool valid = false;
    bool captions = false;
    std::vector<Picture> row;
    std::string bytes;
  };
  static Written_Row written;
  const auto same_row = [&row](const std::vector<Picture>& other) {
    if (other.size() != row.size()) return false;
    for (std::size_t i = 0; i < row.size(); ++i)
      if (other[i].code != row[i].code || other[i].width != row[i].width || other[i].caption != row[i].caption)
        return false;
    return true;
  };
  const auto write_row = [&row, captions](FILE* to) {
    OLI_reserveSpaceCM(to, 5.0);
    OLI_storeYPosition(to, 1);
    double x = 0.0;
    for (const Picture& p : row) {
      OLI_setMarginsCM(to, 1, x, 0.0);
      OLI_restoreYPosition(to, 1);
      // A caption belongs to its picture, centred under it: the pictures of a row are equally
      // high, so the text after the row starts below all captions.
      if (captions)
        Print_Picture_Include_Captioned(to, ("schnittgroessen_" + p.code).c_str(), p.width, 3.5, p.caption, 0.5);
      else
        Print_Picture_Include(to, ("schnittgroessen_" + p.code).c_str(), p.width, 3.5);
      x += p.width;
    }
    if (!captions) OLI_setYPositionCM(to, 1, -0.5);
    OLI_setMarginsCM(to, 1, 0.0, 0.0);
  };
  if (!written.valid || written.captions != captions || !same_row(written.row)) {
    written.valid = false;
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* memory = open_memstream(&bytes, &size);
    if (memory == nullptr) {  // without a memory stream the row is written as before
      write_row(list);
      return;
    }
    OLI_Set_Line_Start_State(memory, 1);
    write_row(memory);
    OLI_Forget_Stream(memory);
    const bool closed = std::fclose(memory) == 0;
    if (closed && bytes != nullptr) {
      written.bytes.assign(bytes, size);
      written.row = row;
      written.captions = captions;
      written.valid = true;
    }
    std::free(bytes);
    if (!written.valid) {
      write_row(list);
      return;
    }
  }
  std::fwrite(written.bytes.data(), 1, written.bytes.size(), list);
  OLI_Set_Line_Start_State(list, 1);
}

}  // namespace

void Store_Cut_Forces(const Cut_Forces_Rec* cut, Joint_Side_Result_Rec* r) {
  if (cut == nullptr || r == nullptr) return;
  Set_Triple(r->connection_forces, cut->N_d, cut->M_d, cut->V_d);
  Set_Triple(r->column_forces, cut->N_c, cut->M_c, cut->V_c);
  Set_Triple(r->column_forces_2, cut->N_c2, cut->M_c2, cut->V_c2);
  Set_Triple(r->beam_forces_2, cut->N_d2, cut->M_d2, cut->V_d2);
  Set_Triple(r->connection_forces_2, cut->N_v_d, cut->M_v_d, cut->V_v_d);
  r->node_moments[0] = Clean(cut->M_b_0);
  r->node_moments[1] = Clean(cut->M_b2_0);
  r->beam_angle = cut->alpha2 * Degrees;
}

int Calc_Side_Design_Forces(Design_Force_Input_Rec* in, Cut_Forces_Rec* cut, Joint_Side_Result_Rec* r, FILE* list,
                            int level) {
  if (in == nullptr || cut == nullptr || r == nullptr) return 0;
  if (list == nullptr) in->print = 0;
  const int mnv_at_start = in->mnv;
  const double sin_b = in->inclined ? std::sin(in->alpha_b) : 0.0, cos_b = in->inclined ? std::cos(in->alpha_b) : 1.0;
  const double sin_v = in->haunched ? std::sin(in->alpha_v) : sin_b, cos_v = in->haunched ? std::cos(in->alpha_v) : cos_b;
  const double tan_a = std::tan(in->alpha);

  // The mirrored model of a negative moment.
  if (r->mirrored_forces) {
    for (double* v : {&cut->M_d, &cut->V_d, &cut->M_v_d, &cut->V_v_d, &cut->M_d2, &cut->V_d2}) *v = -*v;
    for (double* v : {&r->connection_forces[1], &r->connection_forces[2], &r->connection_forces_2[1],
                      &r->connection_forces_2[2], &r->beam_forces_2[1], &r->beam_forces_2[2]})
      *v = -*v;
    r->beam_angle = -r->beam_angle;
    if (in->two_sided) {
      const double t = r->other_beam_t_fo;
      r->other_beam_t_fo = r->other_beam_t_fu;
      r->other_beam_t_fu = t;
      r->other_beam_face_depth = r->other_beam_h - r->other_beam_face_depth;
    }
    const bool member_mirrored = (in->kind == 2 || in->kind == 3) && in->sub_kind == 1;
    // Turning a frame corner's beam does not turn its column: the column keeps the forces it
    // carries (its compression stays compression), and the checks of the column read them so.
    if (member_mirrored && in->kind != 2) {
      r->column_forces[0] = -r->column_forces[0];
      r->column_forces[1] = -r->column_forces[1];
    } else if (in->kind == 0) {
      for (int i = 0; i < 3; ++i) {
        const double t = r->column_forces[i];
        r->column_forces[i] = r->column_forces_2[i];
        r->column_forces_2[i] = t;
      }
    }
    if (in->print) {
      Print_List_Text(list, "%s%snegatives Biegemoment M╬\\d╬r  ê  "_cp, Line_Prefix, Emphasis(level));
      Print_List_Text(list, "%s", Get_Warning_Text(member_mirrored ? "Träger wird gespiegelt"_cp : "Modell wird gespiegelt"));
      if (level >= 1 && std::fabs(in->alpha) > 0.001) {
        if (std::fabs(in->alpha_v - in->alpha_b) <= 0.001)
          Print_List_Text(list, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)"_cp, in->alpha * Degrees);
        else
          Print_List_Text(list, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)"_cp, in->alpha_b * Degrees,
                          in->alpha_v * Degrees, in->alpha * Degrees);
      }
      Print_List_Text(list, "\n");
      Print_Mirrored_Forces(list, *r, level);
    }
  }

  int result = 0;
  if (in->connection_kind == 1 && in->both_row_options) result = Limit_Rows_To_Tension_Zone(*in, r, list, level);

  Apply_Five_Percent_Rule(in, *r, list, level);

  const double N_d = r->connection_forces[0], M_d = r->connection_forces[1], V_d = r->connection_forces[2];
  bool heading = false;
  const double indent = Get_List_Left_Indent();
  if (in->print && level >= 1) {
    if (std::fabs(M_d) < 0.1 && std::fabs(N_d) < 0.1 && std::fabs(V_d) < 0.1 && (in->component_method || in->partial_forces))
      Print_List_Text(list, "%skeine Trägerschnittgrößen vorhanden %s\n"_cp, Line_Prefix, Get_Warning_Mark());
    Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬HTeilschnittgrößen"_cp, Line_Prefix);
    if (r->mirrored_forces) Print_List_Text(list, " bezogen auf das gespiegelte Modell");
    Print_List_Text(list, "\n");
    if (level == 2 || level == 3) Set_List_Left_Indent(indent + 0.3);
    heading = true;
  }

  // The moment at the cut between end plate (or cleat) and beam.
  double M_cut = M_d;
  if (in->connection_kind == 1) {
    M_cut = M_d + (N_d * tan_a - V_d) * in->t_p;
    if (heading) {
      Print_List_Text(list, "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r"_cp, Line_Prefix);
      if (std::fabs(tan_a) > 0.001) Print_List_Text(list, " + N╬\\d╬r%st╬\\p╬r%stan(║)"_cp, Mult_Dot_Markup, Mult_Dot_Markup);
      Print_List_Text(list, " - V╬\\d╬r%st╬\\p╬r"_cp, Mult_Dot_Markup);
      Print_List_Text(list, " = %.2lf kNm\n", M_cut * 0.000001);
    }
  } else if (in->connection_kind == 2) {
    M_cut = M_d - V_d * in->g_a;
    if (heading)
      Print_List_Text(list, "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = %.2lf kNm\n"_cp, Line_Prefix,
                      Mult_Dot_Markup, M_cut * 0.000001);
  }
  r->cut_moment = Clean(M_cut);

  // Flange forces from the moment at the cut and the axial force.
  double N_bt = 0.0, N_bc = 0.0;
  const char* prime = in->connection_kind == 0 ? "" : "'";
  if (in->z > 0.001) {
    N_bt = Clean((M_cut - N_d * in->z_bu) / (in->z * cos_b));
    N_bc = Clean((M_cut + N_d * in->z_bo) / (in->z * cos_v));
    if (in->print && std::fabs(N_bt) > 0.001) {
      Print_List_Text(list, "%sN╬\\b,t╬r ╬t= "_cp, Line_Prefix);
      if (in->inclined) Print_List_Text(list, "(");
      Print_List_Text(list, "-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r"_cp, Mult_Dot_Markup, prime);
      if (in->inclined) Print_List_Text(list, ") / cos(║╬\\b╬r)"_cp);
      Print_List_Text(list, " = %.2lf kN", N_bt * 0.001);
      if (level >= 1) Print_List_Text(list, ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm"_cp, in->z, in->z_bu);
      if (N_bt < -0.001) Print_List_Text(list, " ╬t< 0 %s"_cp, Get_Warning_Text("(Druckanschluss)"));
      Print_List_Text(list, "\n");
    }
    if (in->print && std::fabs(N_bc) > 0.001) {
      Print_List_Text(list, "%sN╬\\b,c╬r ╬t= "_cp, Line_Prefix);
      if (in->inclined || in->haunched) Print_List_Text(list, "(");
      Print_List_Text(list, "N╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r"_cp, Mult_Dot_Markup, prime);
      if (in->haunched)
        Print_List_Text(list, ") / cos(║╬\\v╬r)"_cp);
      else if (in->inclined)
        Print_List_Text(list, ") / cos(║╬\\b╬r)"_cp);
      Print_List_Text(list, " = %.2lf kN", N_bc * 0.001);
      if (level >= 1) Print_List_Text(list, ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm"_cp, in->z, in->z_bo);
      if (N_bc < -0.001) Print_List_Text(list, " ╬t< 0 %s"_cp, Get_Warning_Text("(Zugverbindung)"));
      Print_List_Text(list, "\n");
    }
  }
  r->flange_force_t = N_bt;
  r->flange_force_c = N_bc;

  // The shear carried by the flanges and by the web.
  const double V_bt = Clean(-N_bt * sin_b), V_bc = Clean(N_bc * sin_v), V_bw = Clean(V_d - V_bt - V_bc);
  r->flange_shear_t = V_bt;
  r->flange_shear_c = V_bc;
  r->web_shear = V_bw;
  if (in->print && (std::fabs(V_bt) > 0.001 || std::fabs(V_bc) > 0.001 || std::fabs(V_bw) > 0.001)) {
    Print_List_Text(list, "%s", Line_Prefix);
    Print_List_Text(list, "V╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  "_cp, Mult_Dot_Markup, V_bt * 0.001);
    Print_List_Text(list, "V╬\\b,c╬r = N╬\\b,c╬r%ssin(║╬\\v╬r) = %.2lf kN,  "_cp, Mult_Dot_Markup, V_bc * 0.001);
    Print_List_Text(list, "V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n"_cp, V_bw * 0.001);
  }

  r->load_state = N_bc > 0.1 && N_bt < -0.1 ? 1 : N_bc < -0.1 && N_bt > 0.1 ? 2 : 0;

  if (in->connection_kind == 1) {
    const int n = r->positioned_rows < Max_Bolt_Rows ? r->positioned_rows : Max_Bolt_Rows;
    if (r->load_state == 0 || r->load_state == 1) {
      // Rows at or below the compression point carry no tension.
      int kept = 0;
      for (int i = 0; i < n; ++i) {
        if (r->row_positions[i] < 0.001) {
          r->row_positions[i] = 0.0;
          if (i > 0) r->row_pitches[i - 1] = 0.0;
        } else {
          ++kept;
        }
      }
      r->positioned_rows = kept;
      if (r->tension_rows > kept) r->tension_rows = kept;
      double pitches = 0.0;
      for (int i = 0; i + 1 < kept; ++i) pitches += r->row_pitches[i];
      r->last_row_distance = in->plate_length - r->first_row_distance - pitches;
      if (kept < n && heading)
        Print_List_Text(list,
                        r->load_state == 0 ? "%sBiegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n"_cp
                                           : "%sDruck mit Biegung: Schraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n"_cp,
                        Line_Prefix, Get_Warning_Mark());
    } else {
      const double e_top = r->first_row_distance, e_bot = r->last_row_distance;
      const double o_top = r->plate_overhang_top, o_bot = r->plate_overhang_bottom;
      bool ignored = false;
      if (e_bot < o_bot && o_top < e_top && n > 0) {
        r->bolts_per_tension_row[n - 1] = 0;
        ignored = true;
      } else if (e_bot > o_bot && o_top > e_top && n > 0) {
        r->bolts_per_tension_row[0] = 0;
        ignored = true;
      }
      if (ignored && heading)
        Print_List_Text(list, "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird ignoriert %s\n"_cp,
                        Line_Prefix, Get_Warning_Mark());
      const double centroid =
          in->geometry != nullptr ? Calc_Bolt_Row_Force_Centroid(in->geometry, in->side_index, r) : in->row_centroid;
      const double delta = centroid + in->z_s + 0.5 * in->t_fo - in->h;
      if (std::fabs(delta) > 0.01 * in->h && in->print)
        Print_List_Text(list, "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein (ú = %.1lf mm) %s\n"_cp,
                        Line_Prefix, delta, Get_Warning_Mark());
    }
    int bolted = 0;
    for (int i = 0; i < r->tension_rows && i < Max_Bolt_Rows; ++i) bolted += r->bolts_per_tension_row[i] > 0;
    r->bolted_rows = bolted;
    in->effective_bolts_per_row = in->bolts_per_row_setting == 4 && in->all_rows_four ? 4 : 2;
    if ((r->load_state == 1 || r->load_state == 2) && level != 0 && heading && !mnv_at_start)
      Print_List_Text(list, "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend biegebeanspruchte Anschlüsse %s\n"_cp,
                      Line_Prefix, Get_Warning_Mark());
  }

  if (heading && (level == 2 || level == 3)) Set_List_Left_Indent(indent);
  if (list != nullptr) Add_List_Paragraph_Space(0.3);
  return result;
}

int Calc_Joint_Design_Forces(Joint_Rec* joint, Load_Case_Result_Rec* result, int k, int s, FILE* list, int level,
                             int sketches, int intermediate, int sub_kind) {
  if (joint == nullptr || result == nullptr) return 0;
  s = s == 1 ? 1 : 0;
  Joint_Geometry_Rec& geo = joint->geometry;
  Joint_Side_Rec& side = geo.sides[s];
  Joint_Side_Result_Rec* r = &result->side[s];
  const bool splice_plates = geo.kind == Joint_Kind_Beam_Splice && geo.sides[0].connection_kind == Connection_Splice_Plates;
  const bool print = list != nullptr && joint->print_options.design_values && !splice_plates;
  FILE* out = print ? list : nullptr;
  if (print) {
    End_List_Paragraph(list);
    OLI_reserveSpaceCM(list, 3.0);
    Print_List_Heading(list, List_Heading_Level, "%s", "Bemessungsgrößen"_cp);
    Add_List_Paragraph_Space(0.3);
    if (sketches) Print_Force_Pictures(list, *joint, r->mirrored_forces ? r->beam_member : side.beam);
  }

  Joint_Cut_Forces = Cut_Forces_Rec{};
  Calc_Cut_Forces(joint, k, s, out, level, sketches, intermediate, sub_kind);
  Store_Cut_Forces(&Joint_Cut_Forces, r);
  if (geo.side == Joint_Side_Both) {
    const Joint_Side_Rec& other = geo.sides[1 - s];
    const Steel_Profile_Rec* conn = Get_Side_Connection_Profile(&other);
    r->other_beam_h = conn->h;
    r->other_beam_t_fo = conn->t_fo;
    r->other_beam_t_fu = conn->t_fu;
    r->other_beam_face_depth =
        Calc_Beam_End_Depth(&other, geo.kind == Joint_Kind_Frame_Corner && geo.sub_kind == 2);
  }
  if (splice_plates) {
    double* left = result->side[1].connection_forces;
    left[0] = Clean(Joint_Cut_Forces.N_d);
    left[1] = Clean(Joint_Cut_Forces.M_d + Joint_Cut_Forces.N_d * geo.splice_offset);
    left[2] = Clean(Joint_Cut_Forces.V_d);
    return 0;
  }

  const Beam_Member_Rec& member = r->mirrored_forces ? r->beam_member : side.beam;
  Steel_Profile_Rec section = r->mirrored_forces ? member.conn_profile : *Get_Side_Connection_Profile(&side);
  if (r->mirrored_forces && section.h < 0.001) section = member.profile;
  Design_Force_Input_Rec in{};
  in.kind = geo.kind;
  in.sub_kind = geo.sub_kind;
  in.two_sided = geo.side == Joint_Side_Both;
  in.connection_kind = side.connection_kind;
  in.variant_frame = Variant_UA_UB_Flag;
  in.mode_field = (CurOb_Application_Number() & 0xFFFF) == 165 ? 1 : 0;
  in.both_row_options = geo.rows_individually && geo.elastic_bolt_forces;
  in.print = print;
  in.component_method = joint->use_component_method;
  in.partial_forces = joint->use_partial_forces_method;
  in.mnv = geo.use_mnv_interaction;
  in.inclined = member.beam_inclined;
  in.haunched = member.beam_haunched;
  in.alpha_b = member.theta_b / Degrees;
  in.alpha_v = member.theta_v / Degrees;
  in.alpha = member.mean_slope / Degrees;
  in.gamma_M0 = joint->partial_factors.gamma_M0;
  in.h = section.h;
  in.t_fo = section.t_fo;
  in.t_fu = section.t_fu;
  in.A = section.A;
  in.z_s = section.z_s;
  in.I = section.I_y;
  in.f_y = Section_Yield_Strength(joint, &section);
  const bool end_plate = side.connection_kind == Connection_End_Plate;
  in.z = Calc_Inner_Lever_Arm(&section, end_plate ? r->plate_overhang_top : 0.0, end_plate ? r->plate_overhang_bottom : 0.0,
                              &in.z_bo, &in.z_bu, nullptr, 0);
  in.t_p = side.end_plate.t;
  in.plate_length = side.end_plate.l;
  in.g_a = side.g_a;
  in.bolts_per_row_setting = side.bolts_per_row;
  in.all_rows_four = 1;
  for (int i = 0; i < side.n_bolt_rows && i < Max_Bolt_Rows; ++i) in.all_rows_four = in.all_rows_four && side.row_bolts[i] == 4;
  in.effective_bolts_per_row = side.bolts_per_row;
  in.geometry = &geo;
  in.side_index = s;
  const int rc = Calc_Side_Design_Forces(&in, &Joint_Cut_Forces, r, out, level);
  joint->use_component_method = in.component_method;
  joint->use_partial_forces_method = in.partial_forces;
  geo.use_mnv_interaction = in.mnv;
  if (end_plate) side.bolts_per_row = in.effective_bolts_per_row;
  return rc;
}

double Calc_Section_Yield_Strength(const Joint_Rec* joint, const Steel_Profile_Rec* section) {
  return Section_Yield_Strength(joint, section);
}
