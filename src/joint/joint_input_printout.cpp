#include "joint/joint_input_printout.h"

#include <string>

#include "elements/fastener_record.h"
#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "joint/connection_input_printout.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/joint_normalisation.h"
#include "list/list_stream.h"
#include "profiles/profile_printout.h"
#include "profiles/steel_profile.h"

namespace {

constexpr double Degrees_Per_Radian = 57.29577951308232;

struct Printout {
  Joint_Geometry_Rec* g;
  FILE* list;
  Joint_Input_Context_Rec c;
  const int* allowed;
  int result = 0;

  int Material_Flags() const { return c.uniform_grade ? 0 : 7; }
  void Check_Class(Steel_Profile_Rec* profile) {
    if (Check_Profile_Type_Allowed(profile, allowed, list, 0, "")) result = 1;
  }
};

// The cut-out of stiffeners that was not entered: 1.5·r of a rolled profile, 1.5·√2·a_u of a
// welded one.
double Stiffener_Cut_Out(double c_st, const Steel_Profile_Rec& p) {
  if (c_st >= 0.1) return c_st;
  return p.rolled ? 1.5 * p.r : 2.121320343559643 * p.a_u;
}

// A stiffener plate with the width and length that were not entered taken from the profile.
Plate_Rec Derived_Stiffener(const Plate_Rec& plate, const Steel_Profile_Rec& p) {
  Plate_Rec copy = plate;
  if (copy.b < 0.1) copy.b = Calc_Profile_Flange_Outstand(&p);
  if (copy.l < 0.1) copy.l = p.h - (p.t_fo + p.t_fu);
  return copy;
}

void Print_Stiffener_Details(Printout* o, const Plate_Rec& plate, const Steel_Profile_Rec& p, double c_st, double a_f,
                             double a_w) {
  Print_List_Text(o->list, ":\n");
  Input_Indent indent;
  const Plate_Rec copy = Derived_Stiffener(plate, p);
  Print_Plate_Rec(&copy, o->list, Input_Plate_Mask_Dimensions(&o->c), o->c.detail, "st");
  const double cut = Stiffener_Cut_Out(c_st, p);
  if (cut > 0.1) Print_List_Text(o->list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n"_cp, Line_Prefix, cut);
  Print_List_Text(o->list, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n"_cp, Line_Prefix, a_f, a_w);
}

void Print_Web_Plates(Printout* o, int n, const Plate_Rec& plate, const Steel_Profile_Rec& p, double a_s, double theta) {
  Print_List_Text(o->list, "%sVerstärkung des Profils durch %d Stegblech(e):\n"_cp, Line_Prefix, n);
  Input_Indent indent;
  Plate_Rec copy = plate;
  if (copy.t < 0.1) copy.t = p.t_w;
  if (copy.b < 0.1) copy.b = Calc_Web_Depth_Between_Welds(&p, a_s, plate.t, theta);
  const int mask = plate.l > 0.1 ? Input_Plate_Mask_Dimensions(&o->c) : Input_Plate_Mask_Without_Length(&o->c);
  Print_Plate_Rec(&copy, o->list, mask, o->c.detail, "s");
  if (a_s > 0.1) Print_List_Text(o->list, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n"_cp, Line_Prefix, a_s);
}

void Print_Head_Plate(Printout* o) {
  const Joint_Geometry_Rec* g = o->g;
  Print_List_Text(o->list, "%sKopfplatte t╬\\k╬r = %.1lf mm"_cp, Line_Prefix, g->t_k);
  if (g->head_plate_present) {
    Print_List_Text(o->list, " (statisch wirksam)");
    if (g->a_k_f > 0.1 || g->a_k_w > 0.1)
      Print_List_Text(o->list, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm"_cp, g->a_k_f, g->a_k_w);
  } else {
    Print_List_Text(o->list, " (statisch nicht wirksam)");
  }
  Print_List_Text(o->list, "\n");
}

void Print_Column(Printout* o, const int* printed, int n_printed) {
  Joint_Geometry_Rec* g = o->g;
  FILE* list = o->list;
  Steel_Profile_Rec& col = g->column;
  if (g->kind == Joint_Kind_Beam_To_Column && g->n_web_plates >= 1 && g->web_plate.l < 0.1)
    g->web_plate.l = Calc_Clear_Stiffener_Distance(g, 0, 0);
  Print_List_Text(list, "%s╬HParameter der Stütze\n"_cp, Line_Prefix);
  Print_Profile_Parameters(&col, list, 1, o->c.detail, o->Material_Flags());
  if (g->n_web_plates >= 1) Print_Web_Plates(o, g->n_web_plates, g->web_plate, col, g->a_web_plate, 0.0);
  if (g->column_stiffeners == 1 || g->column_stiffeners == 2) {
    Print_List_Text(list, "%sVerstärkung des Profils durch Quersteifen"_cp, Line_Prefix);
    if (g->d_st_c > 0.1) {
      if (g->side == Joint_Side_Both) {
        Print_List_Text(list, " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, d╬\\st╬r = %.1lf mm"_cp,
                        g->d_st_c);
        if (g->d_stu_c > 0.1 || g->d_sto_c > 0.1) {
          Print_List_Text(list, ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche"_cp, Line_Prefix);
          if (g->d_sto_c != 0.0) Print_List_Text(list, ", d╬\\sto╬r = %.1lf mm"_cp, g->d_sto_c);
          if (g->d_stu_c != 0.0) Print_List_Text(list, ", d╬\\stu╬r = %.1lf mm"_cp, g->d_stu_c);
        }
        Print_List_Text(list, ")");
      } else {
        Print_List_Text(list, " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = %.1lf mm)"_cp,
                        g->d_st_c);
      }
    }
    Print_Stiffener_Details(o, g->column_stiffener, col, g->c_st_c, g->a_st_f_c, g->a_st_w_c);
    if (g->diagonal_stiffeners) {
      Print_List_Text(list,
                      "%sVerstärkung des Profils durch Diagonalsteifen (Neigung gegen die Horizontale ║╬\\d╬r = %.2lf°):\n"_cp,
                      Line_Prefix, g->alpha_d);
      Input_Indent indent;
      Print_Plate_Rec(&g->diagonal_stiffener, list, o->c.uniform_grade ? 64 : 67, o->c.detail, "st,diag");
      Print_List_Text(list, "%sSchweißnähte"_cp, Line_Prefix);
      if (Derived_Stiffener(g->column_stiffener, col).b > 0.1) Print_List_Text(list, ", Breite");
      if (Stiffener_Cut_Out(g->c_st_c, col) > 0.1) Print_List_Text(list, ", Aussparung an den Steifen");
      Print_List_Text(list, " s. Quersteifen\n");
    }
  }
  o->Check_Class(&col);
  int sides = 0;
  for (int i = 0; i < n_printed; ++i) sides += g->sides[printed[i]].n_intermediate_stiffeners != 0 ? 1 : 0;
  if (sides == 1 || sides == 2) {
    Print_List_Text(list, "%sAnordnung von Zwischensteifen", Line_Prefix);
    double indent = Get_List_Left_Indent();
    if (sides == 2) {
      Print_List_Text(list, "\n%s", Line_Prefix);
      Set_List_Left_Indent(indent + 0.3);
    } else {
      Print_List_Text(list, " ");
    }
    for (int i = 0; i < n_printed; ++i) {
      const Joint_Side_Rec& s = g->sides[printed[i]];
      if (s.n_intermediate_stiffeners == 0) continue;
      const Plate_Rec copy = Derived_Stiffener(g->column_stiffener, col);
      const double cut = Stiffener_Cut_Out(g->c_st_c, col);
      if (g->side == Joint_Side_Both) Print_List_Text(list, "%s", printed[i] == 0 ? "rechts" : "links");
      Print_List_Text(list, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n"_cp, s.d_st_z);
      Print_List_Text(list, "%sSchweißnähte"_cp, Line_Prefix);
      if (copy.b > 0.1) Print_List_Text(list, ", Breite");
      if (s.t_st_z < 0.1 && copy.t > 0.1) Print_List_Text(list, ", Dicke");
      if (s.l_st_z < 0.1 && copy.l > 0.1) Print_List_Text(list, ", Länge"_cp);
      if (cut > 0.1) Print_List_Text(list, ", Aussparung an den Steifen");
      Print_List_Text(list, " s. Quersteifen");
      if (s.t_st_z > 0.1) Print_List_Text(list, ", Dicke t╬\\st,z╬r = %.1lf mm"_cp, s.t_st_z);
      if (s.l_st_z > 0.1) Print_List_Text(list, ", Länge l╬\\st,z╬r = %.1lf mm"_cp, s.l_st_z);
      Print_List_Text(list, "\n");
    }
    if (sides == 2) Set_List_Left_Indent(indent);
  }
  if (g->kind == Joint_Kind_Frame_Corner || g->kind == Joint_Kind_T_Joint) {
    if (g->sub_kind == 1 && g->t_k > 0.1 && !g->tension_plate) Print_Head_Plate(o);
    if (g->kind == Joint_Kind_T_Joint) {
      // The lying beam's slope is the column head's: the head is cut to the beam.
      const Beam_Member_Rec& lying = g->sides[g->side == Joint_Side_Left ? 1 : 0].beam;
      const double alpha_c = o->c.lying ? (lying.beam_inclined ? lying.theta_b : 0.0)
                                        : Calc_T_Joint_System_Line_Angle(g, 0) * Degrees_Per_Radian;
      Print_List_Text(list, "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = %.1lf°\n"_cp, Line_Prefix,
                      alpha_c);
    }
  }
}

void Print_Side_Bolts(Printout* o, const Joint_Side_Rec& s, bool bolts_anyway) {
  const Joint_Geometry_Rec* g = o->g;
  FILE* list = o->list;
  if (!(s.connection_kind == Connection_End_Plate || s.connection_kind == Connection_Flange_Cleats || bolts_anyway))
    return;
  Print_List_Text(list, "%s╬HSchrauben\n"_cp, Line_Prefix);
  const bool split = g->tension_plate && !o->c.uniform_bolts;
  const double indent = Get_List_Left_Indent();
  if (split) {
    Print_List_Text(list, "%sSchrauben im Anschluss Stütze-Stirnblech:\n"_cp, Line_Prefix);
    Set_List_Left_Indent(indent + 0.3);
  }
  Print_Fastener_Rec(&s.bolts, s.thread_in_shear_plane, 2, list, o->c.detail);
  if (s.bolts.slip_resistant && s.friction_class >= 0 && s.friction_class <= 3) {
    static const char* const classes[] = {"A", "B", "C", "D"};
    static const double mu[] = {0.5, 0.4, 0.3, 0.2};
    Print_List_Text(list, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n"_cp, Line_Prefix, classes[s.friction_class],
                    mu[s.friction_class]);
  }
  if (s.backing_plate) {
    Print_List_Text(list, "%sFutterblech (Flanschverstärkung): "_cp, Line_Prefix);
    Print_Plate_Rec(&s.filler_plate, list, o->c.uniform_grade ? 112 : 113, o->c.detail, "bp");
    Print_List_Text(list, "\n");
  }
  if (split) {
    Set_List_Left_Indent(indent);
    Print_List_Text(list, "%sSchrauben im Anschluss Träger-Zuglasche:\n"_cp, Line_Prefix);
    Set_List_Left_Indent(indent + 0.3);
    Print_Fastener_Rec(&g->tension_plate_bolts, g->tension_plate_thread_in_shear_plane, 2, list, o->c.detail);
    Set_List_Left_Indent(indent);
  }
}

void Print_Beam(Printout* o, int side) {
  Joint_Geometry_Rec* g = o->g;
  FILE* list = o->list;
  Beam_Member_Rec& b = g->sides[side].beam;
  Normalise_Joint_Member_Data(&b, 0, 0, 0, nullptr, nullptr, 0, 0);
  Print_List_Text(list, "%s╬HParameter des Trägers\n"_cp, Line_Prefix);
  Print_Profile_Parameters(&b.profile, list, 1, o->c.detail, o->Material_Flags());
  const double h_b = Calc_Beam_Vertical_Depth(&b);
  if (b.beam_inclined) {
    Print_List_Text(list, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°"_cp, Line_Prefix, b.theta_b);
    if (o->c.frame_variant == 1)
      Print_List_Text(list, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm"_cp, h_b);
    Print_List_Text(list, "\n");
  }
  if (b.beam_haunched) {
    if (b.haunch_both_sides) Print_List_Text(list, "%sVoute beidseitig am Träger angeschlossen\n"_cp, Line_Prefix);
    Print_List_Text(list, "%sNeigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°"_cp, Line_Prefix, b.theta_v);
    if (b.beam_inclined)
      Print_List_Text(list, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°"_cp, b.theta_v - b.theta_b);
    Print_List_Text(list, "\n");
    double h_v = 0.0;
    {
      Input_Indent indent;
      char text[Haunch_Height_Text_Size] = "";
      h_v = Calc_Haunch_Height(b.L_v, b.theta_b, b.theta_v, text, sizeof text);
      Print_List_Text(list, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n"_cp, Line_Prefix, b.L_v, text);
      if (o->c.detail || b.profile.rolled) {
        Print_List_Text(list, "%s", Line_Prefix);
        Print_List_Text(list, "Stegdicke t╬\\w,v╬r = %.1lf mm"_cp, b.t_w_v);
        Print_List_Text(list, ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm"_cp, b.b_f_v, b.t_f_v);
        if (b.haunch_rolled) {
          if (b.r_v > 0.001) Print_List_Text(list, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm"_cp, b.r_v);
        } else if (b.a_v > 0.001) {
          Print_List_Text(list, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm"_cp, b.a_v);
        }
        Print_List_Text(list, "\n");
      }
    }
    std::string factor;
    if (b.haunch_both_sides) {
      h_v *= 2.0;
      factor = std::string("2") + Mult_Dot_Markup;
    }
    Print_List_Text(list, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n"_cp, Line_Prefix,
                    factor.c_str(), h_b + h_v);
  }
  if (!o->c.lying) {
    if (b.beam_haunched && b.beam_stiffeners) {
      Print_List_Text(list, "%sVerstärkung des Profils durch Quersteifen"_cp, Line_Prefix);
      Print_Stiffener_Details(o, b.beam_stiffener, b.profile, b.c_st_b, b.a_st_f_b, b.a_st_w_b);
    }
  } else {
    if (b.n_beam_web_plates >= 1)
      Print_Web_Plates(o, b.n_beam_web_plates, b.beam_web_plate, b.profile, b.a_beam_web_plate,
                       o->c.frame_variant == 2 ? b.theta_b : 0.0);
    if (b.beam_stiffeners) {
      Print_List_Text(list, "%sVerstärkung des Profils durch Quersteifen"_cp, Line_Prefix);
      if (b.d_st_b > 0.1) Print_List_Text(list, " (Abstand d╬\\st╬r = %.1lf mm)"_cp, b.d_st_b);
      Print_Stiffener_Details(o, b.beam_stiffener, b.profile, b.c_st_b, b.a_st_f_b, b.a_st_w_b);
    }
  }
  if ((b.beam_haunched || b.beam_inclined) && o->c.detail) {
    Print_List_Text(list, "%sIm Anschluss:  ", Line_Prefix);
    Print_Profile_Parameters(&b.conn_profile, list, 1, o->c.detail, 0);
  }
  o->Check_Class(&b.profile);
  if (g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 2 && g->t_k > 0.1) Print_Head_Plate(o);
}

}  // namespace

int Print_Joint_Input(Joint_Geometry_Rec* g, FILE* list, int detail) {
  if (g == nullptr || list == nullptr) return 0;
  static constexpr int I_Types[] = {4, -1};
  static constexpr int I_Types_And_Flat_Bars[] = {4, 1, -1};
  const bool splice_plates = g->kind == Joint_Kind_Beam_Splice && g->sides[0].connection_kind == Connection_Splice_Plates;
  Printout o{g, list, {}, splice_plates ? I_Types_And_Flat_Bars : I_Types};
  o.c.frame_variant = g->kind == Joint_Kind_Frame_Corner ? g->sub_kind : 0;
  o.c.lying = (g->kind == Joint_Kind_Frame_Corner || g->kind == Joint_Kind_T_Joint) && g->sub_kind == 2 ? 1 : 0;
  o.c.uniform_grade = g->uniform_steel_grade_applied ? 1 : 0;
  o.c.uniform_bolts = g->uniform_bolts_applied ? 1 : 0;
  o.c.detail = detail;
  const bool bolts_anyway = g->kind == Joint_Kind_Frame_Corner && g->sub_kind == 1 &&
                            g->sides[0].connection_kind == Connection_Welded && g->sides[0].beam.end_plate_splice;
  int printed[2] = {0, 1};
  int n_printed = 2;
  if (g->side == Joint_Side_Right) n_printed = 1;
  if (g->side == Joint_Side_Left) printed[0] = 1, n_printed = 1;

  if (g->kind != Joint_Kind_Beam_Splice) Print_Column(&o, printed, n_printed);

  for (int i = 0; i < n_printed; ++i) {
    const int side = printed[i];
    Joint_Side_Rec& s = g->sides[side];
    if (g->side == Joint_Side_Both)
      Print_List_Text(list, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n"_cp, Line_Prefix,
                      side == 0 ? "rechts" : "links");
    if (s.beta_user > 0.01)
      Print_List_Text(list, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n"_cp, Line_Prefix, s.beta_user);
    Print_Side_Bolts(&o, s, bolts_anyway);
    if (g->kind == Joint_Kind_Beam_Splice && s.connection_kind == Connection_Splice_Plates) {
      Print_List_Text(list, "%s╬HTräger\n"_cp, Line_Prefix);
      Steel_Profile_Rec& left = g->sides[0].beam.profile;
      Steel_Profile_Rec& right = g->sides[1].beam.profile;
      if (Compare_Steel_Profiles(&left, &right)) {
        Print_Profile_Parameters(&right, list, 1, detail, o.Material_Flags());
        o.Check_Class(&right);
      } else {
        Print_List_Text(list, "%slinks: ", Line_Prefix);
        Print_Profile_Parameters(&left, list, 1, detail, o.Material_Flags());
        Print_List_Text(list, "%srechts: ", Line_Prefix);
        o.Check_Class(&left);
        Print_Profile_Parameters(&right, list, 1, detail, o.Material_Flags());
        o.Check_Class(&right);
      }
    } else {
      Print_Beam(&o, side);
    }
    Print_Connection_Input(g, side, &o.c, list);
  }
  return o.result;
}
