#include "verification/cut_forces.h"

#include <cmath>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_geometry.h"
#include "list/list_stream.h"

Cut_Forces_Rec Joint_Cut_Forces;

namespace {

constexpr double Degrees = 57.29577951308232;

struct Triple {
  double N = 0, M = 0, V = 0;
};

// The four members of a load combination: beam, second beam, lower and upper column.
struct Members {
  Triple b, b2, c, c2;
};

bool Large(double v) { return std::fabs(v) > 0.001; }

void Print_Members(FILE* list, const Members& m, const char* sb, const char* sb2, const char* sc, const char* sc2) {
  const Force_Line_Member line[4] = {
      {sb, m.b.N, m.b.M, m.b.V}, {sb2, m.b2.N, m.b2.M, m.b2.V}, {sc, m.c.N, m.c.M, m.c.V}, {sc2, m.c2.N, m.c2.M, m.c2.V}};
  Print_Force_Line(list, line, 4);
}

void Print_Triple(FILE* list, const char* subscript, double N, double M, double V) {
  const Force_Line_Member line = {subscript, N, M, V};
  Print_Force_Line(list, &line, 1);
}

bool Mode_0_1_4(int mode) { return mode == 0 || mode == 1 || mode == 4; }

void Print_Header(FILE* list, int mode) {
  const double stop = 23.0;
  Set_List_Tab_Stops(2, nullptr, &stop, 1);
  Set_List_Font_Style(3);
  if (mode == 1) {
    Print_List_Text(list,
                    "%sVorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet ╬_Zug╬r, ein positives "
                    "Moment erzeugt ╬_unten╬r Zug\n"_cp,
                    Line_Prefix);
    Print_List_Text(list, "%s ê Transformation nach EC3: ╬t"_cp, Line_Prefix);
  } else {
    Print_List_Text(list, "%sVorzeichendefinition des EC3: ╬t"_cp, Line_Prefix);
  }
  Print_List_Text(list, "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug\n"_cp);
  Set_List_Font_Style(4);
  Reset_List_Tab_Stops();
  Add_List_Paragraph_Space(0.3);
}

void Print_Angles(FILE* list, const Cut_Geometry_Rec& g, int level) {
  const double stop = 13.0;
  Set_List_Tab_Stops(2, nullptr, &stop, 1);
  const double a = g.alpha, ab = g.alpha_b, av = g.alpha_v, dav = g.alpha_v - g.alpha_b;
  const bool modes = Mode_0_1_4(g.mode);
  if (std::fabs(a) > 0.001) {
    if (std::fabs(dav) <= 0.001) {
      Print_List_Text(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°"_cp, Line_Prefix, a * Degrees);
      if (g.haunch_cut && level > 1 && (modes || g.partial_forces)) {
        Print_List_Text(list, ",  ");
        if (g.mode == 0 || g.mode == 1) Print_List_Text(list, "ú║ = "_cp);
        if (g.partial_forces) Print_List_Text(list, "ú║╬\\v╬r = "_cp);
        Print_List_Text(list, "0°"_cp);
      }
    } else {
      Print_List_Text(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = (║╬\\b╬r+║╬\\v╬r)/2 = %.2lf°"_cp,
                      Line_Prefix, ab * Degrees, av * Degrees, a * Degrees);
      if (g.haunch_cut) {
        if (modes) Print_List_Text(list, ",  ú║ = ║-║╬\\b╬r = %.2lf°"_cp, (a - ab) * Degrees);
        if (g.partial_forces) Print_List_Text(list, ",  ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.2lf°"_cp, dav * Degrees);
      }
    }
  } else {
    Print_List_Text(list, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║ = "_cp, Line_Prefix);
    if (!g.haunch_cut) {
      if (std::fabs(av) < 0.001)
        Print_List_Text(list, "║╬\\v╬r = 0°"_cp);
      else
        Print_List_Text(list, "0°,  ║╬\\v╬r = %.2lf°"_cp, av * Degrees);
    } else {
      if (std::fabs(av) < 0.001) Print_List_Text(list, "║╬\\v╬r = "_cp);
      if (modes && std::fabs(a - ab) < 0.001) Print_List_Text(list, "ú║ = "_cp);
      if (g.partial_forces && std::fabs(dav) < 0.001) Print_List_Text(list, "ú║╬\\v╬r = "_cp);
      Print_List_Text(list, "0°"_cp);
      if (std::fabs(av) > 0.001) Print_List_Text(list, ",  ║╬\\v╬r = %.2lf°"_cp, av * Degrees);
      if (modes && std::fabs(a - ab) > 0.001) Print_List_Text(list, ",  ú║ = ║-║╬\\b╬r = %.2lf°"_cp, (a - ab) * Degrees);
      if (g.partial_forces && std::fabs(dav) > 0.001)
        Print_List_Text(list, ",  ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.2lf°"_cp, dav * Degrees);
    }
  }
  Print_List_Text(list, "\n");
  if (g.two_sided) {
    const double a2 = g.alpha2, ab2 = g.alpha_b2, av2 = g.alpha_v2;
    if (std::fabs(a2) > 0.001) {
      if (std::fabs(av2 - ab2) <= 0.001) {
        Print_List_Text(list, "%s  ╬t║╬\\b2╬r = ║╬\\v2╬r = ║╬\\2╬r = %.2lf°"_cp, Line_Prefix, a2 * Degrees);
      } else {
        Print_List_Text(list,
                        "%s  ╬t║╬\\b2╬r = %.2lf°,  ║╬\\v2╬r = %.2lf°  ê  ║╬\\2╬r = (║╬\\b2╬r+║╬\\v2╬r)/2 = %.2lf°"_cp,
                        Line_Prefix, ab2 * Degrees, av2 * Degrees, a2 * Degrees);
        if (g.haunch_cut && modes)
          Print_List_Text(list, ",  ú║╬\\2╬r = ║╬\\2╬r-║╬\\b2╬r = %.2lf°"_cp, (a2 - ab2) * Degrees);
      }
      Print_List_Text(list, "\n");
    } else if (level > 1) {
      Print_List_Text(list, "%sNeigungswinkel:  ╬t║╬\\b2╬r = ║╬\\2╬r = "_cp, Line_Prefix);
      if (std::fabs(av2) < 0.001)
        Print_List_Text(list, "║╬\\v2╬r = 0°"_cp);
      else
        Print_List_Text(list, "0°,  ║╬\\v2╬r = %.2lf°"_cp, av2 * Degrees);
      Print_List_Text(list, "\n");
    }
  }
  Reset_List_Tab_Stops();
}

// What each printed distance measures, one line each, so the moment transfers can be followed.
void Print_Distance_Meanings(FILE* list, const Cut_Geometry_Rec& g) {
  auto line = [&](const char* text) { Print_List_Text(list, "%s  %s\n", Line_Prefix, text); };
  if (g.has_column) {
    line(g.e1_half_layer ? "e╬\\1╬r: halbe Dicke der Trennschicht"_cp
                         : "e╬\\1╬r: Stützenschwerachse bis Anschlussfläche (Anschlussseite)"_cp);
    line("e╬\\3╬r: Trägersystemlinie an der Anschlussfläche über dem unteren Stützenschnitt"_cp);
    line("e╬\\2╬r: Trägersystemlinie an der Stützenachse über dem unteren Stützenschnitt"_cp);
    if (g.two_sided) {
      line("e╬\\5╬r: Stützenschwerachse bis Anschlussfläche der Gegenseite"_cp);
      line("e╬\\7╬r: Systemlinie des zweiten Trägers an dessen Anschlussfläche über dem unteren Stützenschnitt"_cp);
    }
    if (g.variant_frame && (!g.two_sided || !g.haunch_cut))
      line("e╬\\6╬r: Abstand des unteren und des oberen Stützenschnitts"_cp);
  }
  if (g.haunch_cut)
    line(g.splice_in_beam ? "e╬\\4╬r: Stirnblechstoß im Träger ab Anschlussfläche"_cp
                          : "e╬\\4╬r: Anschnitt Voute-Träger ab Anschlussfläche"_cp);
}

void Print_Distances(FILE* list, const Cut_Geometry_Rec& g) {
  Print_List_Text(list, "%sAbstände:"_cp, Line_Prefix);
  if (g.has_column) {
    Print_List_Text(list, "  e╬\\1╬r = %.1lf mm"_cp, g.e1);
    Print_List_Text(list, ",  e╬\\3╬r = %.1lf mm"_cp, g.e3);
    Print_List_Text(list, ",  e╬\\2╬r = %.1lf mm"_cp, g.e2);
    if (g.two_sided) {
      Print_List_Text(list, ",  e╬\\5╬r = %.1lf mm"_cp, g.e5);
      Print_List_Text(list, ",  e╬\\7╬r = %.1lf mm"_cp, g.e7);
    }
    if (g.variant_frame && (!g.two_sided || !g.haunch_cut)) Print_List_Text(list, ",  e╬\\6╬r = %.1lf mm"_cp, g.e6);
    if (g.haunch_cut) Print_List_Text(list, ",");
  }
  if (g.haunch_cut) Print_List_Text(list, "  e╬\\4╬r = %.1lf mm"_cp, g.e4);
  Print_List_Text(list, "\n");
  Print_Distance_Meanings(list, g);
  Add_List_Paragraph_Space(0.3);
}

void Rotate(const Triple& t, double angle, Triple* out) {
  // N and V perpendicular to and in the connection plane.
  out->N = std::cos(angle) * t.N - std::sin(angle) * t.V;
  out->V = std::cos(angle) * t.V + std::sin(angle) * t.N;
  out->M = t.M;
}

}  // namespace

void Print_Force_Line(FILE* list, const Force_Line_Member* members, int count) {
  if (list == nullptr) return;
  Print_List_Text(list, "%s", Line_Prefix);
  int on_line = 0;
  bool break_pending = false;
  for (int i = 0; i < count; ++i) {
    const Force_Line_Member& m = members[i];
    const struct {
      char letter;
      double value;
      const char* unit;
    } items[3] = {{'N', m.N * 0.001, "kN"}, {'M', m.M * 0.000001, "kNm"}, {'V', m.V * 0.001, "kN"}};
    const double raw[3] = {m.N, m.M, m.V};
    for (int k = 0; k < 3; ++k) {
      if (!Large(raw[k])) continue;
      if (break_pending) {
        Print_List_Text(list, "\n%s", Line_Prefix);
        break_pending = false;
        on_line = 0;
      }
      Print_List_Text(list, "%s%c╬\\%s╬r = %.2lf %s"_cp, on_line > 0 ? ",  " : "", items[k].letter, m.subscript,
                      items[k].value, items[k].unit);
      ++on_line;
    }
    if (on_line >= 2) break_pending = true;
  }
  Print_List_Text(list, "\n");
}

namespace {

// Where the transformation steps are written: the list in full detail with intermediate
// results, else nowhere.
struct Step_Print {
  FILE* list;
  bool on;
};

void Print_Step_Members(const Step_Print& sp, const Cut_Geometry_Rec& g, const Members& m) {
  if (g.mode == 1)
    Print_Members(sp.list, m, "j,b,Ed", "j,b2,Ed", "j,c,Ed", "j,c2,Ed");
  else
    Print_Members(sp.list, m, "b,Ed", "b2,Ed", "c,Ed", "c2,Ed");
}

Members Input_Members(const Cut_Geometry_Rec& g, const Load_Case_Rec& load_case, const Step_Print& sp) {
  Members m;
  m.b = {load_case.b[0], load_case.b[1], load_case.b[2]};
  m.b2 = {load_case.b2[0], load_case.b2[1], load_case.b2[2]};
  m.c = {load_case.c1[0], load_case.c1[1], load_case.c1[2]};
  m.c2 = {load_case.c2[0], load_case.c2[1], load_case.c2[2]};
  if (sp.on && g.mode == 1) {
    Print_List_Text(sp.list, "%sSchnittgrößen im Schnittpunkt der Systemachsen (Eingabe Träger)\n"_cp, Line_Prefix);
    const Force_Line_Member line[2] = {{"j,b,Ed", m.b.N, m.b.M, m.b.V}, {"j,b2,Ed", m.b2.N, m.b2.M, m.b2.V}};
    Print_Force_Line(sp.list, line, g.two_sided ? 2 : 1);
  }
  return m;
}

// A beam's node forces referred to its unhaunched axis (slope α_b) become forces at the system
// node (slope α): N and V turn by δ = α - α_b, and the force moves by the vertical distance of
// the two axes at the column's axis, dz = z' + (e + t_p)·(tan α - tan α_b), z' being that
// distance at the beam's end and e + t_p the way from there to the column's axis. The moment of
// a force moved vertically by dz is its horizontal component times dz,
// H = cos α·N + sin α·V (V at right angles below N, the rotation's own sign).
double Shift_Beam_To_System_Axis(Triple* t, double alpha, double alpha_b, double e, double t_p, double z_prime) {
  const double d = alpha - alpha_b;
  const double dz = z_prime + (e + t_p) * (std::tan(alpha) - std::tan(alpha_b));
  const Triple o = *t;
  t->N = std::cos(d) * o.N - std::sin(d) * o.V;
  t->V = std::sin(d) * o.N + std::cos(d) * o.V;
  t->M = o.M - (std::cos(alpha) * t->N + std::sin(alpha) * t->V) * dz;
  return dz;
}

// Axis shift: each haunched beam whose loads refer to its unhaunched axis, with its own
// geometry (the side's beam with this side's, the other beam with the other side's).
void Shift_To_Inclined_Axis(const Cut_Geometry_Rec& g, Members* m, const Step_Print& sp) {
  if (g.mode != 1) return;
  const bool own_shift = g.axis_shift != 0, other_shift = g.two_sided && g.axis_shift2 != 0;
  if (!own_shift && !other_shift) return;
  Triple* own = g.side == 1 ? &m->b2 : &m->b;
  Triple* other = g.side == 1 ? &m->b : &m->b2;
  if (sp.on) Print_List_Text(sp.list, "%sTrägerschnittgrößen bezogen auf die geneigte Systemachse\n"_cp, Line_Prefix);
  if (own_shift) {
    const double dz = Shift_Beam_To_System_Axis(own, g.alpha, g.alpha_b, g.e1, g.t_p, g.z_prime);
    if (sp.on) {
      Print_Triple(sp.list, g.side == 1 ? "j,b2,Ed" : "j,b,Ed", own->N, own->M, own->V);
      Print_List_Text(sp.list, "  (úz = %.1lf mm mit z╬\\s╬r = %.1lf mm)\n"_cp, dz, g.z_prime);
    }
  }
  if (other_shift) {
    const double dz2 = Shift_Beam_To_System_Axis(other, g.alpha2, g.alpha_b2, g.e5, g.t_p2, g.z2_prime);
    if (sp.on) {
      Print_Triple(sp.list, g.side == 1 ? "j,b,Ed" : "j,b2,Ed", other->N, other->M, other->V);
      Print_List_Text(sp.list, "  (úz = %.1lf mm mit z╬\\s╬r = %.1lf mm)\n"_cp, dz2, g.z2_prime);
    }
  }
}

// A left connection becomes the right-hand connection of the calculation model.
void Mirror_Left_Connection(const Cut_Geometry_Rec& g, Members* m, const Step_Print& sp) {
  if (g.side != 1) return;
  const Triple b = m->b, b2 = m->b2;
  m->b = b2;
  m->b2 = b;
  if (g.mode == 1 || g.mode == 4) {
    m->b.V = -m->b.V;
    m->b2.V = -m->b2.V;
  }
  m->c.M = -m->c.M;
  m->c.V = -m->c.V;
  m->c2.M = -m->c2.M;
  m->c2.V = -m->c2.V;
  if (sp.on && g.mode != 2) {
    Print_List_Text(sp.list, "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n"_cp, Line_Prefix);
    Print_Step_Members(sp, g, *m);
  }
}

// Statics sign rule to the EN 1993-1-8 rule.
void Statics_To_EC3_Signs(const Cut_Geometry_Rec& g, Members* m, const Step_Print& sp) {
  if (!(g.mode == 1 || g.mode == 4)) return;
  m->b.N = -m->b.N;
  m->b.M = -m->b.M;
  m->b2.N = -m->b2.N;
  m->b2.M = -m->b2.M;
  m->b2.V = -m->b2.V;
  m->c.N = -m->c.N;
  m->c.M = -m->c.M;
  m->c.V = -m->c.V;
  m->c2.N = -m->c2.N;
  m->c2.M = -m->c2.M;
  if (sp.on) {
    Print_List_Text(sp.list, "%sTransformation Statik-KoS -> EC3-KoS\n"_cp, Line_Prefix);
    Print_Step_Members(sp, g, *m);
  }
}

// The beam's moment at the intersection of the system lines (EN 1993-1-8 5.3(9) takes β from
// these): node input is there already; face values are moved back along the beam's system line
// over e/cos α by the shear at right angles to it (mode 2 holds the components perpendicular to
// and in the connection plane, V_b = cos α·V - sin α·N).
double Node_Moment(const Cut_Geometry_Rec& g, const Triple& t, double e, double angle) {
  if (g.mode == 1) return t.M;
  const double c = std::cos(angle);
  if (c == 0.0) return t.M;
  const double v = g.mode == 2 ? c * t.V - std::sin(angle) * t.N : t.V;
  return t.M + e * v / c;
}

// Node values to the faces: each beam along its own system line, the column's cuts from the
// one node of the joint, where the right beam's system line meets the column's axis (in the
// left side's model that node lies e2' above the lower cut), so both sides of a two-sided joint
// take the same column forces.
void Nodes_To_Faces(const Cut_Geometry_Rec& g, Members* m, const Step_Print& sp) {
  if (g.mode != 1) return;
  m->b.M -= g.e1 * m->b.V / std::cos(g.alpha);
  m->b2.M -= g.e5 * m->b2.V / std::cos(g.alpha2);
  const double e_node = g.two_sided && g.side == 1 ? g.e2p : g.e2;
  m->c.M -= e_node * m->c.V;
  m->c2.M += (e_node - g.e6) * m->c2.V;
  if (sp.on) {
    Print_List_Text(sp.list, "%sTransformation Knotengrößen -> Anschlussgrößen\n"_cp, Line_Prefix);
    Print_Members(sp.list, *m, "b,Ed", "b2,Ed", "c,Ed", "c2,Ed");
  }
}

// The design forces: d and d2 perpendicular to and in the connection planes, c and c2 at the
// column's faces, v at the haunch's cut.
struct Design_Forces {
  Triple d, d2, c, c2, v;
};

// Faces to the design forces perpendicular to and in the connection plane, and the forces at
// the haunch's cut.
Design_Forces Design_Forces_Of(const Cut_Geometry_Rec& g, const Members& m, const Step_Print& sp) {
  Design_Forces f;
  if (g.mode == 2) {
    f.d = m.b;
    f.d2 = m.b2;
  } else {
    Rotate(m.b, g.alpha, &f.d);
    Rotate(m.b2, g.alpha2, &f.d2);
  }
  f.c = m.c;
  f.c2 = m.c2;
  if (sp.on && (Mode_0_1_4(g.mode) || g.side == 1)) {
    if (g.mode == 2)
      Print_List_Text(sp.list, "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n"_cp, Line_Prefix);
    else
      Print_List_Text(sp.list, "%sTransformation Anschlussgrößen -> Bemessungsgrößen\n"_cp, Line_Prefix);
    const Members design = {f.d, f.d2, f.c, f.c2};
    Print_Members(sp.list, design, "d", "d2", "c", "c2");
  }
  if (g.haunch_cut) {
    const Triple& d = f.d;
    const double sb = std::sin(g.alpha_b), cb = std::cos(g.alpha_b);
    f.v.N = sb * d.V + cb * d.N;
    f.v.V = cb * d.V - sb * d.N;
    // The cut's centroid lies on the system line up to where that line meets the beam's axis,
    // and on the axis beyond: the axis's offset above the system line at the cut is added back
    // once the offset has changed its sign.
    double rise = std::tan(g.alpha) * g.e4;
    const double axis_offset = g.z_prime + g.e4 * (std::tan(g.alpha_b) - std::tan(g.alpha));
    if (axis_offset * g.z_prime < 0.0) rise += axis_offset;
    f.v.M = d.M + d.N * rise - d.V * g.e4;
    if (sp.on) {
      Print_List_Text(sp.list,
                      g.splice_in_beam ? "%sSchnittgrößen am Stirnblechstoß (Träger)\n"_cp
                                       : "%sSchnittgrößen am Anschnitt Voute-Träger\n"_cp,
                      Line_Prefix);
      Print_Triple(sp.list, "v,d", f.v.N, f.v.M, f.v.V);
    }
  }
  return f;
}

// Which column forces the joint's equilibrium gave in place of the input.
struct Computed_Column {
  bool lower = false;
  bool n_c2 = false, v_c2 = false, m_c2 = false;
};

// Column forces from the equilibrium of the joint: the lower column of a frame corner (and of
// a T-joint in equilibrium), the upper column of a one-sided joint in equilibrium.
Computed_Column Column_From_Equilibrium(const Cut_Geometry_Rec& g, Design_Forces* f) {
  Computed_Column k;
  const Triple &d = f->d, &d2 = f->d2;
  Triple &c = f->c, &c2 = f->c2;
  const bool corner_rule = g.kind == 2 || (g.kind == 3 && g.sub_kind == 1 && g.equilibrium);
  if (corner_rule) {
    k.lower = true;
    if (g.sub_kind == 1) {
      c.N = d.V + d2.V;
      c.V = d.N - d2.N;
      c.M = d.M + g.e1 * d.V - g.e3 * d.N - d2.M - g.e5 * d2.V + g.e7 * d2.N;
    } else if (g.kind == 2 && g.sub_kind == 2) {
      c.N = d.V + c2.N;
      c.V = d.N - c2.V;
      c.M = d.M + g.e1 * d.V - g.e3 * d.N + g.e6 * c2.V + c2.M;
    } else {
      c.N = d.V;
      c.V = d.N;
      c.M = d.M + g.e1 * d.V - g.e3 * d.N;
    }
  } else if (g.kind == 0 && !g.two_sided && g.equilibrium) {
    c2.N = 0.0;
    c2.M = 0.0;
    if (g.variant_frame) c2.V = 0.0;
    if (std::fabs(c2.N) < 0.001) {
      c2.N = c.N - d.V - d2.V;
      k.n_c2 = true;
    }
    if (std::fabs(c2.V) < 0.001) {
      c2.V = d.N - c.V - d2.N;
      k.v_c2 = true;
    }
    if (std::fabs(c2.M) < 0.001) {
      c2.M = c.M + g.e6 * c.V - d.M - g.e1 * d.V - (g.e6 - g.e3) * d.N + d2.M + g.e5 * d2.V + (g.e6 - g.e7) * d2.N;
      k.m_c2 = true;
    }
  }
  return k;
}

void Store_Cut_Forces(const Cut_Geometry_Rec& g, const Design_Forces& f, Cut_Forces_Rec* out) {
  out->N_d = f.d.N;
  out->M_d = f.d.M;
  out->V_d = f.d.V;
  out->N_d2 = f.d2.N;
  out->M_d2 = f.d2.M;
  out->V_d2 = f.d2.V;
  out->N_c = f.c.N;
  out->M_c = f.c.M;
  out->V_c = f.c.V;
  out->N_c2 = f.c2.N;
  out->M_c2 = f.c2.M;
  out->V_c2 = f.c2.V;
  if (g.haunch_cut) {
    out->N_v_d = f.v.N;
    out->M_v_d = f.v.M;
    out->V_v_d = f.v.V;
  }
}

// The result tables: each cut with a force not zero; a computed lower column in its own block.
void Print_Design_Force_Tables(FILE* list, const Cut_Geometry_Rec& g, const Design_Forces& f,
                               const Computed_Column& k, int level, double indent) {
  const Triple groups[5] = {f.d, f.v, f.d2, f.c, f.c2};
  bool any = false;
  for (const Triple& t : groups) any = any || Large(t.N) || Large(t.M) || Large(t.V);
  if (any && !g.splice_plates) {
    if (level >= 1) Print_List_Text(list, "%s╬HSchnittgrößen senkrecht zu den Anschlussebenen\n"_cp, Line_Prefix);
    if (level > 1) Set_List_Left_Indent(indent + 0.3);
    auto table = [&](const Triple& t, const char* title, const char* subscript) {
      if (!Large(t.N) && !Large(t.M) && !Large(t.V)) return;
      if (level >= 1) Print_List_Text(list, "%s%s\n", Line_Prefix, title);
      Print_Triple(list, subscript, t.N, t.M, t.V);
    };
    table(f.d, g.two_sided ? "Anschnitt Träger (rechts)"_cp : "Anschnitt Träger"_cp, "d");
    table(f.v, g.splice_in_beam ? "Stirnblechstoß (Träger)"_cp : "Anschnitt Voute-Träger"_cp, "v,d");
    table(f.d2, g.two_sided ? "Anschnitt Träger (links)"_cp : "Anschnitt Träger"_cp, "d2");
    // A computed lower column has its own block below.
    if (!k.lower) table(f.c, "Anschnitt Stütze (unten)"_cp, "c");
    table(f.c2, "Anschnitt Stütze (oben)"_cp, "c2");
    if (level > 1) Set_List_Left_Indent(indent);
  }
  const Triple& c = f.c;
  if (k.lower && (Large(c.N) || Large(c.M) || Large(c.V))) {
    if (level > 1) Add_List_Paragraph_Space(0.3);
    if (level >= 1) Print_List_Text(list, "%sAnschnitt Stütze (unten, berechnet)\n"_cp, Line_Prefix);
    Print_Triple(list, "c", c.N, c.M, c.V);
  }
}

// How the upper column's forces that the equilibrium gave were computed.
void Print_Upper_Column_Calculation(FILE* list, const Design_Forces& f, const Computed_Column& k, int level,
                                    double indent) {
  const Triple &d2 = f.d2, &c2 = f.c2;
  const bool n_shown = k.n_c2 && Large(c2.N), v_shown = k.v_c2 && Large(c2.V), m_shown = k.m_c2 && Large(c2.M);
  if (!(level >= 1 && (n_shown || v_shown || m_shown))) return;
  if (level > 1) Set_List_Left_Indent(indent + 0.3);
  Print_List_Text(list, "%sBerechnung der Schnittgrößen am Anschnitt Stütze (oben)\n"_cp, Line_Prefix);
  if (n_shown) {
    Print_List_Text(list, "%sN╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r"_cp, Line_Prefix);
    if (std::fabs(d2.V) > 0.1) Print_List_Text(list, " - V╬\\d2╬r"_cp);
    Print_List_Text(list, " = %.2lf kN\n", c2.N * 0.001);
  }
  if (v_shown) {
    Print_List_Text(list, "%sV╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r"_cp, Line_Prefix);
    if (std::fabs(d2.N) > 0.1) Print_List_Text(list, " - N╬\\d2╬r"_cp);
    Print_List_Text(list, " = %.2lf kN\n", c2.V * 0.001);
  }
  if (m_shown) {
    Print_List_Text(list,
                    "%sM╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r%se╬\\6╬r - M╬\\d╬r - V╬\\d╬r%se╬\\1╬r - N╬\\d╬r%s(e╬\\6╬r-e╬\\3╬r)"_cp,
                    Line_Prefix, Mult_Dot_Markup, Mult_Dot_Markup, Mult_Dot_Markup);
    if (std::fabs(d2.M) > 0.1 || std::fabs(d2.V) > 0.1 || std::fabs(d2.N) > 0.1)
      Print_List_Text(list, " + M╬\\d2╬r + V╬\\d2╬r%se╬\\5╬r + N╬\\d2╬r%s(e╬\\6╬r-e╬\\7╬r)"_cp, Mult_Dot_Markup,
                      Mult_Dot_Markup);
    Print_List_Text(list, " = %.2lf kNm\n", c2.M * 0.000001);
  }
  if (level > 1) Set_List_Left_Indent(indent);
}

}  // namespace

void Calc_Cut_Forces_Of(const Cut_Geometry_Rec* geometry, const Load_Case_Rec* load_case, Cut_Forces_Rec* out,
                        FILE* list, int level, int sketches, int intermediate) {
  if (geometry == nullptr || load_case == nullptr || out == nullptr) return;
  const Cut_Geometry_Rec& g = *geometry;
  const Step_Print sp{list, list != nullptr && level >= 2 && intermediate};
  out->alpha2 = g.alpha2;

  if (list != nullptr && level >= 2) Print_Header(list, g.mode);
  if (list != nullptr && level >= 1) Print_Angles(list, g, level);
  if (list != nullptr && sketches && (g.has_column || g.haunch_cut)) Print_Distances(list, g);
  const double indent = Get_List_Left_Indent();
  if (sp.on) Set_List_Left_Indent(indent + 0.3);

  Members m = Input_Members(g, *load_case, sp);
  Shift_To_Inclined_Axis(g, &m, sp);
  Mirror_Left_Connection(g, &m, sp);
  Statics_To_EC3_Signs(g, &m, sp);
  out->M_b_0 = Node_Moment(g, m.b, g.e1, g.alpha);
  out->M_b2_0 = Node_Moment(g, m.b2, g.e5, g.alpha2);
  Nodes_To_Faces(g, &m, sp);
  Design_Forces f = Design_Forces_Of(g, m, sp);
  if (sp.on) Set_List_Left_Indent(indent);

  const Computed_Column computed = Column_From_Equilibrium(g, &f);
  Store_Cut_Forces(g, f, out);
  if (list == nullptr) return;
  Print_Design_Force_Tables(list, g, f, computed, level, indent);
  Print_Upper_Column_Calculation(list, f, computed, level, indent);
}

namespace {

constexpr double Radians = 1.0 / 57.29577951308232;

void Side_Angles(const Beam_Member_Rec& m, double* alpha, double* alpha_b, double* alpha_v) {
  *alpha_b = m.beam_inclined ? m.theta_b * Radians : 0.0;
  *alpha_v = m.beam_haunched ? m.theta_v * Radians : *alpha_b;
  *alpha = m.mean_slope * Radians;
}

}  // namespace

void Get_Cut_Geometry(const Joint_Rec* joint, int s, int sub_kind, Cut_Geometry_Rec* out) {
  Cut_Geometry_Rec g{};
  const Joint_Geometry_Rec& geo = joint->geometry;
  s = s == 1 ? 1 : 0;
  const Joint_Side_Rec& side = geo.sides[s];
  const Joint_Side_Rec& other = geo.sides[1 - s];
  const Beam_Member_Rec& m = side.beam;
  g.mode = joint->load_set.mode;
  g.side = s;
  g.kind = geo.kind;
  g.sub_kind = sub_kind;
  g.two_sided = geo.side == Joint_Side_Both;
  g.has_column = geo.kind != Joint_Kind_Beam_Splice;
  g.equilibrium = joint->equilibrium;
  g.variant_frame = Variant_UA_UB_Flag;
  g.partial_forces = joint->use_partial_forces_method;
  g.splice_plates = side.connection_kind == Connection_Splice_Plates;
  Side_Angles(m, &g.alpha, &g.alpha_b, &g.alpha_v);
  if (g.two_sided) {
    Side_Angles(other.beam, &g.alpha2, &g.alpha_b2, &g.alpha_v2);
  } else {
    g.alpha2 = -g.alpha;
    g.alpha_b2 = g.alpha_v2 = 0.0;
  }
  const int face_flag = geo.kind == Joint_Kind_Frame_Corner && sub_kind == 2;
  const double h_e = Calc_Beam_End_Depth(&side, face_flag);
  const double t_p = side.end_plate.t;
  const double tan_a = std::tan(g.alpha);
  if (g.has_column) {
    g.e1 = geo.column.h - geo.column.z_s;
    g.e5 = geo.column.z_s;
    g.e6 = geo.d_st_c;
    g.e3 = geo.u_st_c + geo.d_st_c - h_e - (s == 1 ? geo.top_edge_offset : 0.0);
    if (side.connection_kind == Connection_End_Plate) g.e3 -= tan_a * t_p;
    g.e2 = g.e3 - tan_a * g.e1;
    double w = Calc_Beam_Top_Edge_Offset(&geo);
    if (s == 1) w = -w;
    g.e2p = g.e2 - w;
    g.e7 = g.e5 * std::tan(g.alpha2) + g.e2p;
  }
  const bool haunched = m.beam_haunched != 0;
  g.splice_in_beam = geo.kind == Joint_Kind_Frame_Corner && sub_kind == 1 && side.connection_kind == Connection_Welded &&
                     m.end_plate_splice;
  g.haunch_cut = (joint->stiffener_check && haunched && m.beam_stiffeners && m.stiffener_full_height) ||
                 (joint->check_haunch_beam_connection && haunched) || g.splice_in_beam;
  double delta = 0.0;
  // The haunch end is where the mid-planes of the haunch flange and the beam's flange meet:
  // they cross at the full haunch angle.
  const double sin_d = std::sin(g.alpha_v - g.alpha_b);
  if (joint->check_haunch_beam_connection && haunched && sin_d != 0.0)
    delta = (std::cos(g.alpha_b) * m.t_f_v - std::cos(g.alpha_v) * m.profile.t_fu) / (2.0 * sin_d);
  g.e4 = m.L_v - delta;
  if (side.connection_kind == Connection_End_Plate) {
    if (side.n_separation_layers > 0) {
      g.e1 = 0.5 * side.separation_layer.t;
      g.e1_half_layer = 1;
    }
    if (g.haunch_cut) g.e4 += t_p;
  } else if (geo.kind == Joint_Kind_Beam_Splice && side.connection_kind == Connection_Welded &&
             geo.intermediate_plate.t > 0.1) {
    g.e1 = 0.5 * geo.intermediate_plate.t;
  }
  g.axis_shift = g.mode == Load_Mode_Node && joint->load_set.unhaunched_axis && joint->check_haunch_beam_connection &&
                 haunched;
  g.axis_shift2 = g.two_sided && g.mode == Load_Mode_Node && joint->load_set.unhaunched_axis &&
                  joint->check_haunch_beam_connection && other.beam.beam_haunched;
  if (side.connection_kind == Connection_End_Plate) g.t_p = t_p;
  if (g.two_sided && other.connection_kind == Connection_End_Plate) g.t_p2 = other.end_plate.t;
  const double cos_b = std::cos(g.alpha_b);
  g.z_prime = h_e - (cos_b != 0.0 ? m.profile.z_s / cos_b : 0.0);
  if (g.two_sided) {
    const double h_e2 = Calc_Beam_End_Depth(&other, face_flag);
    const double cos_b2 = std::cos(g.alpha_b2);
    g.z2_prime = h_e2 - (cos_b2 != 0.0 ? other.beam.profile.z_s / cos_b2 : 0.0);
  }
  *out = g;
}

void Calc_Cut_Forces(const Joint_Rec* joint, int k, int s, FILE* list, int level, int sketches, int intermediate,
                     int sub_kind) {
  if (joint == nullptr) return;
  const Load_Case_Rec* cases = Get_Load_Mode_Cases(&joint->load_set, joint->load_set.mode);
  if (cases == nullptr || k < 0 || k >= joint->load_set.count) return;
  Cut_Geometry_Rec g;
  Get_Cut_Geometry(joint, s, sub_kind, &g);
  Calc_Cut_Forces_Of(&g, &cases[k], &Joint_Cut_Forces, list, level, sketches, intermediate);
}
