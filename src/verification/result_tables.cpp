#include "verification/result_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <vector>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "list/list_file.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/kwq_identity.h"
#include "platform/list_library.h"
#include "verification/cut_forces.h"
#include "results/result_records.h"
#include "verification/verification_notes.h"


namespace {

const char* const Unchecked_Weld_Bending_Text =
    "Die Biegetragfähigkeit der Verbindung (Schweißnähte) wird nicht nachgewiesen"_cp;

constexpr double Degrees = 57.29577951308232;
constexpr double Radians = 0.017453292519943295;

bool Has_Side(const Joint_Geometry_Rec& g, int s) {
  return g.side == Joint_Side_Both || (s == 0 ? g.side == Joint_Side_Right : g.side == Joint_Side_Left);
}

// One optional utilisation column of a side's table. The joint's bending utilisation stands in
// one of two columns by the road of its combination: the M-N-V interaction (every combination's
// when the switch is on for an end plate) or bending alone.
constexpr int Any_Road = 0, Bending_Road = 1, MNV_Road = 2;
struct Column_Rec {
  double Joint_Side_Page_Rec::*field;
  const char* heading;
  const char* legend;
  int road = Any_Road;
  bool mnv_switch = false;
};

double Column_Value(const Column_Rec& c, const Joint_Side_Page_Rec& r) {
  const bool mnv = c.mnv_switch || r.mnv_interaction;
  if ((c.road == Bending_Road && mnv) || (c.road == MNV_Road && !mnv)) return 0.0;
  return r.*c.field;
}

constexpr int Stress_Columns = 3;  // the first three: the cut cross-sections

// The side's columns in the order of the table, with the headings and legends its connection
// asks for; the beam's legend names the cut when the haunch column is present.
std::vector<Column_Rec> Side_Columns(const Joint_Rec& model, int s) {
  const Joint_Geometry_Rec& g = model.geometry;
  const bool mnv = g.sides[s].connection_kind == Connection_End_Plate && g.use_mnv_interaction;
  const char* bending = g.tension_plate ? "Ausnutzung aus Biegung / Zuglasche (Schweißanschluss)"_cp
                                        : "Ausnutzung aus Biegung"_cp;
  using R = Joint_Side_Page_Rec;
  return {
      {&R::u_sigma_beam, "  U╬\\╠,b╬r  "_cp, "Spannungsausnutzung am Träger"_cp},
      {&R::u_sigma_column, "  U╬\\╠,c╬r  "_cp, "Spannungsausnutzung an der Stütze"_cp},
      {&R::u_sigma_haunch, "  U╬\\╠,v╬r  "_cp, "Spannungsausnutzung am Träger (Voutenanschnitt)"_cp},
      {&R::u_m, "  U╬\\m╬r    "_cp, bending, Bending_Road, mnv},
      {&R::u_m, "  U╬\\MNV╬r  "_cp, "Ausnutzung aus MNV-Interaktion"_cp, MNV_Road, mnv},
      {&R::u_v, "  U╬\\v╬r    "_cp, "Ausnutzung aus Abscheren/Lochleibung"_cp},
      {&R::u_v2, "  U╬\\v2╬r   "_cp, "Ausnutzung aus Abscheren/Lochleibung (Winkelschenkel 2)"_cp},
      {&R::u_wp, "  U╬\\wp╬r   "_cp, "Ausnutzung aus Schub im Stützensteg"_cp},
      {&R::u_pl, "  U╬\\pl╬r   "_cp, "Ausnutzung aus Schub (plastisch)"_cp},
      {&R::u_ep, "  U╬\\ep╬r   "_cp, "Ausnutzung aus Schub im Stirnblech"_cp},
      {&R::u_cf, "  U╬\\cf╬r   "_cp, "Ausnutzung aus Schub im Stützenflansch"_cp},
      {&R::u_sb, "  U╬\\sb╬r   "_cp, "Ausnutzung aus Schweißnaht"_cp},
      {&R::u_ss, "  U╬\\ss╬r   "_cp, "Ausnutzung aus Steifen/Rippen"_cp},
      {&R::u_gk, "  U╬\\Gk╬r   "_cp, "Ausnutzung aus Teilschnittgrößen"_cp},
      {&R::u_sc, "  U╬\\sc╬r   "_cp, "Ausnutzung aus Beulen"_cp},
      {&R::u_sw, "  U╬\\sw╬r   "_cp, "Ausnutzung aus Schubfeld"_cp},
      {&R::u_z, "  U╬\\z╬r    "_cp, "Ausnutzung aus Zuglasche (Schraubanschluss)"_cp},
  };
}

// The separation layer's two values, in the table after the U column.
struct Layer_Column_Rec {
  double Layer_Page_Rec::*field;
  const char* heading;
  const char* legend;
};
constexpr Layer_Column_Rec Layer_Columns[] = {
    {&Layer_Page_Rec::u_tt, "  U╬\\tt╬r   "_cp, "Auslastung der thermischen Trennschicht"_cp},
    {&Layer_Page_Rec::u_ts, "  U╬\\ts╬r   "_cp, "Auslastung der Schrauben (Trennschicht)"_cp},
};

const char* const Stiffness_Heading = "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   "_cp;
const char* const Stiffness_Units = "  MNm/rad MNm/rad  °    "_cp;
const char* const Stiffness_Legends[3] = {"S╬\\j,ini╬r: Anfangsrotationssteifigkeit"_cp,
                                          "S╬\\j╬r: Rotationssteifigkeit"_cp, "┌╬\\j╬r: Verdrehung"_cp};

// The heading without its blanks: the column's symbol in the legend.
std::string Symbol_Of(const char* heading) {
  std::string out;
  for (const char* c = heading; *c != '\0'; ++c)
    if (*c != ' ') out += *c;
  return out;
}

// The U cell, 8 wide: dashes up to 0.001; red above 1.001, else blue at the table's maximum;
// behind it the star of the maximum and the "!" of a failure, as asked, or a blank. With both
// marks the number stands one narrower, so that the cell keeps to its column.
constexpr int Mark_Maximum = 1;
constexpr int Mark_Failure = 2;
void Print_U_Cell(FILE* list, double u, double maximum, int marks) {
  if (u <= 0.001) {
    Print_To_Stream(list, "  ---   ");
    return;
  }
  const bool at_maximum = std::fabs(u - maximum) < 0.0001;
  const char* tag = u > 1.001 ? Get_Red_Colour_Tag() : at_maximum ? Get_Blue_Colour_Tag() : "";
  const bool star = (marks & Mark_Maximum) && at_maximum;
  const bool bang = (marks & Mark_Failure) && u > 1.001;
  Print_To_Stream(list, star && bang ? "%s%6.3lf" : "%s%7.3lf", tag, u);
  if (star) Print_To_Stream(list, "%s", "╬H*╬r"_cp);
  if (bang) Print_To_Stream(list, "%s", "╬H!╬r"_cp);
  if (!star && !bang) Print_To_Stream(list, " ");
  if (tag[0] != '\0') Print_To_Stream(list, "%s", Get_Colour_Reset_Tag());
}

// S_j,ini and S_j in MNm/rad (∞ from 1e20 N·mm/rad on), φ_j in degrees.
void Print_Stiffness_Cells(FILE* list, const Joint_Side_Page_Rec& r) {
  if (r.s_j_ini < 0.1) {
    Print_To_Stream(list, "    ---     ---     --- ");
    return;
  }
  // S_j not determined (past M_j,Rd, without a moment resistance or a moment): neither S_j nor φ_j.
  const bool no_s_j = std::fabs(r.s_j) <= 0.001;
  auto stiffness_cell = [&](double S) {
    if (S >= 1e20)
      Print_To_Stream(list, "   ý    "_cp);
    else
      Print_To_Stream(list, "%7.1lf ", S * 1e-9);
  };
  stiffness_cell(r.s_j_ini);
  if (no_s_j)
    Print_To_Stream(list, "    --- ");
  else
    stiffness_cell(r.s_j);
  if (no_s_j)
    Print_To_Stream(list, "    --- ");
  else if (r.phi_j <= 1e-8)
    Print_To_Stream(list, "   0    ");
  else
    Print_To_Stream(list, "%7.3lf ", r.phi_j * Degrees);
}

// The sums of the node's equilibrium, in N and N·mm, from the forces of the combination as
// entered. The lever arms are those of the forces at the cuts: a_r and a_l the distances of
// the two faces from the column's reference axis, e the distance between the two column
// cuts, z_r and z_l the levels of the beams' axes at the faces.
struct Equilibrium_Rec {
  double H, V, M;
};

Equilibrium_Rec Node_Equilibrium(const Joint_Rec& model, const Load_Case_Rec& c) {
  Cut_Geometry_Rec g;
  Get_Cut_Geometry(&model, 0, model.geometry.sub_kind, &g);
  const Joint_Geometry_Rec& geo = model.geometry;
  const double a_r = g.e1, e = g.e6, z_r = g.e3, z_l = g.e7;
  double a_l = g.e5;
  const Joint_Side_Rec& left = geo.sides[1];
  if (left.connection_kind == Connection_End_Plate && left.n_separation_layers > 0)
    a_l = 0.5 * left.separation_layer.t;
  const double alpha = geo.sides[0].beam.theta_b * Radians;
  const double beta = geo.sides[1].beam.theta_b * Radians;
  const double sa = std::sin(alpha), ca = std::cos(alpha), sb = std::sin(beta), cb = std::cos(beta);
  const double N_b = c.b[0], M_b = c.b[1], V_b = c.b[2];
  const double N_b2 = c.b2[0], M_b2 = c.b2[1], V_b2 = c.b2[2];
  const double N_c1 = c.c1[0], M_c1 = c.c1[1], V_c1 = c.c1[2];
  const double N_c2 = c.c2[0], M_c2 = c.c2[1], V_c2 = c.c2[2];
  Equilibrium_Rec s{0.0, 0.0, 0.0};
  switch (model.load_set.mode) {
    case Load_Mode_Plane_EC3:
      s.V = V_b2 + V_b + N_c2 - N_c1;
      s.H = N_b2 + V_c1 + V_c2 - N_b;
      s.M = a_r * V_b + e * V_c2 + M_c2 + M_b - M_c1 - M_b2 + z_l * N_b2 - z_r * N_b - a_l * V_b2;
      break;
    case Load_Mode_Node:
      s.V = -N_b * sa + V_b * ca + N_c1 - N_c2 - N_b2 * sb - V_b2 * cb;
      s.H = V_c2 - V_c1 - N_b2 * cb + V_b * sa + N_b * ca + V_b2 * sb;
      s.M = M_c2 + M_b - M_c1 - M_b2;
      break;
    case Load_Mode_Face_EC3: {
      const double T_b = N_b * sa + V_b * ca, T_b2 = N_b2 * sb + V_b2 * cb, U_b = V_b * sa - N_b * ca;
      s.V = T_b + T_b2 + N_c2 - N_c1;
      s.H = V_c2 + V_c1 + U_b - V_b2 * sb + N_b2 * cb;
      s.M = e * V_c2 + z_r * U_b + a_r * T_b + M_c2 + M_b - M_c1 - M_b2 + z_l * (N_b2 * cb - V_b2 * sb) - a_l * T_b2;
      break;
    }
    case Load_Mode_Face_Statics: {
      const double T_b = -N_b * sa + V_b * ca, T_b2 = -N_b2 * sb - V_b2 * cb, U_b = V_b * sa + N_b * ca;
      s.V = T_b + T_b2 + N_c1 - N_c2;
      s.H = V_c2 - V_c1 + U_b + V_b2 * sb - N_b2 * cb;
      s.M = e * V_c2 + z_r * U_b + a_r * T_b - (M_c2 + M_b - M_c1 - M_b2) + z_l * (V_b2 * sb - N_b2 * cb) - a_l * T_b2;
      break;
    }
    default:
      break;
  }
  return {std::fabs(s.H), std::fabs(s.V), std::fabs(s.M)};
}

void Print_Sum_Cell(FILE* list, double value, double limit, double scale) {
  if (value >= limit)
    Print_To_Stream(list, "   ý    "_cp);
  else
    Print_To_Stream(list, "%7.2lf ", value * scale);
}

// The table's head: the tab positions and the number of header rows; only a table wider
// than the page carries the item that lets it run over the page width.
void Print_Table_Head(FILE* list, int header_rows, bool wide, const double* positions, int n) {
  Print_To_Stream(list, "#SHOWTABLE\n0 0 0\n%d 1 -1 -1 %d", header_rows, n == 6 ? 8 : 5);
  if (wide) Print_To_Stream(list, " 0 0 0 0 0 0 0 %d", 2);
  Print_To_Stream(list, "\n4.4 4.6");
  for (int i = 0; i < n; ++i) Print_To_Stream(list, " %.1lf", positions[i]);
  Print_To_Stream(list, "\n");
}

void Check_Tail(FILE* list, double u) {
  Print_List_Text(list, "  %s  1  %s", Relation_Symbol_Le(static_cast<float>(u), 1.0),
                  u <= 1.0 ? Get_Ok_Mark() : Get_Not_Ok_Mark());
}

// The utilisation table of one side.
void Print_One_Side_Table(const Joint_Rec& model, FILE* list, const char* title, int s) {
  const Joint_Geometry_Rec& g = model.geometry;
  const bool two_sided = g.side == Joint_Side_Both;
  const int count = model.page_results != nullptr ? model.load_set.count : 0;
  const std::vector<Column_Rec> all = Side_Columns(model, s);
  auto side_of = [&](int k) -> const Joint_Side_Page_Rec& { return model.page_results[k].side[s]; };

  // 1. The columns present and the side's maximum.
  std::vector<const Column_Rec*> columns;
  int m1 = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    bool present = false;
    for (int k = 0; k < count && !present; ++k) present = Column_Value(all[i], side_of(k)) > 0.001;
    if (!present) continue;
    columns.push_back(&all[i]);
    if (i < Stress_Columns) ++m1;
  }
  std::vector<const Layer_Column_Rec*> layers;
  for (const Layer_Column_Rec& c : Layer_Columns) {
    bool present = false;
    for (int k = 0; k < count && !present; ++k) present = side_of(k).gk15.*c.field > 0.001;
    if (present) layers.push_back(&c);
  }
  bool stiffness = false;
  for (int k = 0; k < count && !stiffness; ++k) stiffness = side_of(k).s_j_ini > 0.001;
  double maximum = 0.0;
  for (int k = 0; k < count; ++k) maximum = std::fmax(maximum, side_of(k).utilisation);
  if (model.not_all_verified) maximum = -1.0;
  // A single optional column repeats the U column.
  if (columns.size() + layers.size() == 1 && !stiffness) {
    columns.clear();
    layers.clear();
    m1 = 0;
  }
  bool haunch = false;
  for (const Column_Rec* c : columns) haunch = haunch || c->field == &Joint_Side_Page_Rec::u_sigma_haunch;

  // 2. Title.
  Print_List_Text(list, "%s╬HAusnutzung"_cp, Line_Prefix);
  if (stiffness) Print_List_Text(list, "/Rotation");
  if (two_sided)
    Print_List_Text(list, " je Anschlussseite (%s)", s == 0 ? "rechts" : "links");
  else if (title != nullptr && std::strlen(title) > 1)
    Print_List_Text(list, " %s", title);
  Print_List_Text(list, "\n");
  End_List_Paragraph(list);
  OLI_setFlags(list, 0x280);

  // 3. Head with the tab positions.
  const int m2 = static_cast<int>(columns.size());
  const int m3 = m2 + static_cast<int>(layers.size());
  const int m4 = m3 + (stiffness ? 3 : 0);
  const int n_columns = m4 + 1;
  double positions[6] = {4.4, 4.6, 4.5, 12.5, 12.5, 12.5};
  if (count > 0) {
    const double p[6] = {8.0 * m1 + 4.4,        8.0 * m1 + 4.6,        8.0 * m2 + 4.5,
                         8.0 * (m2 + 1) + 4.5, 8.0 * (m3 + 1) + 4.5, 8.0 * (m4 + 1) + 4.5};
    std::copy(p, p + 6, positions);
  }
  Print_Table_Head(list, 1, n_columns > 9 || count > 20, positions, 6);

  // 4. Header and unit rows.
  Print_To_Stream(list, " Lk  ");
  for (const Column_Rec* c : columns) Print_To_Stream(list, "%s", c->heading);
  Print_To_Stream(list, "   U    ");
  for (const Layer_Column_Rec* c : layers) Print_To_Stream(list, "%s", c->heading);
  if (stiffness) Print_To_Stream(list, "%s", Stiffness_Heading);
  Print_To_Stream(list, "\n --  ");
  for (std::size_t i = 0; i < columns.size() + 1 + layers.size(); ++i) Print_To_Stream(list, "  ---   ");
  if (stiffness) Print_To_Stream(list, "%s", Stiffness_Units);
  Print_To_Stream(list, "\n");

  // 5. One row per load combination.
  for (int k = 0; k < count; ++k) {
    const Joint_Side_Page_Rec& r = side_of(k);
    Print_To_Stream(list, " %-4d", k + 1);
    for (const Column_Rec* c : columns) Print_Utilisation_Cell(list, r.utilisation, Column_Value(*c, r));
    const int marks = two_sided ? Mark_Failure : Mark_Maximum;
    Print_U_Cell(list, r.utilisation, maximum, marks);
    for (const Layer_Column_Rec* c : layers) Print_U_Cell(list, r.gk15.*c->field, maximum, marks);
    if (stiffness) Print_Stiffness_Cells(list, r);
    Print_To_Stream(list, "\n");
  }
  Print_To_Stream(list, "#END_OF_TEXT\n");

  // 6. Legend.
  OLI_setYPositionCM(list, 1, -0.5);
  OLI_setFlags(list, 0x380);
  Set_List_Font_Style(3);
  int index = 0;
  for (const Column_Rec* c : columns) {
    std::string item = Symbol_Of(c->heading) + ": " + c->legend;
    if (c->field == &Joint_Side_Page_Rec::u_sigma_beam && haunch) item += " (Anschnitt)";
    Print_List_Item_Separated(list, index++, 3, item.c_str());
  }
  // A joint whose resistance rests on a check that was off: U is what the checks made give, not
  // the joint's utilisation.
  const char* u_legend = Resistance_Rests_On_Unverified(model)
                             ? "U: maximale Ausnutzung der geführten Nachweise"_cp
                             : (two_sided ? "U: Ausnutzung je Anschlussseite" : "U: Ausnutzung der Verbindung");
  Print_List_Item_Separated(list, index++, 3, u_legend);
  for (const Layer_Column_Rec* c : layers)
    Print_List_Item_Separated(list, index++, 3, (Symbol_Of(c->heading) + ": " + c->legend).c_str());
  if (stiffness)
    for (const char* legend : Stiffness_Legends) Print_List_Item_Separated(list, index++, 3, legend);
  Print_List_Text(list, "\n");
  if (!two_sided) Print_List_Text(list, "╬H*╬r) maximale Ausnutzung\n"_cp);
  Set_List_Font_Style(4);
  Add_List_Paragraph_Space(0.3);
}

// The joint's table per load combination: the stiffness of each side, the joint's
// utilisation and the node's equilibrium, each where it is wanted.
void Print_Joint_Table(const Joint_Rec& model, FILE* list) {
  const Joint_Geometry_Rec& g = model.geometry;
  const bool t_joint = g.kind == Joint_Kind_T_Joint;
  if (!Variant_UA_UB_Flag || !(g.kind == Joint_Kind_Beam_To_Column || t_joint)) return;
  const bool two_sided = g.side == Joint_Side_Both;
  const int count = model.page_results != nullptr ? model.load_set.count : 0;
  const bool equilibrium =
      model.equilibrium_check && (t_joint && g.sub_kind == 1 ? !model.equilibrium : two_sided || !model.equilibrium);
  bool stiffness[2] = {false, false};
  bool utilisation = false;
  double maximum = 0.0;
  if (two_sided && count > 0) {
    for (int k = 0; k < count; ++k) {
      for (int s = 0; s < 2; ++s) stiffness[s] = stiffness[s] || model.page_results[k].side[s].s_j_ini > 0.001;
      if (model.checks_active && model.page_results[k].utilisation > 0.001) utilisation = true;
      maximum = std::fmax(maximum, model.page_results[k].utilisation);
    }
    if (model.not_all_verified) maximum = -1.0;
    const bool any_stiffness = stiffness[0] || stiffness[1];
    if (!any_stiffness && !utilisation && !equilibrium) return;
    Print_List_Text(list, "%s╬H"_cp, Line_Prefix);
    if (utilisation) Print_List_Text(list, "Ausnutzung");
    if (utilisation && any_stiffness) Print_List_Text(list, "/");
    if (any_stiffness) Print_List_Text(list, "Rotation");
    Print_List_Text(list, " der Verbindung\n");
    End_List_Paragraph(list);
    OLI_setFlags(list, 0x280);
  } else if (equilibrium) {
    End_List_Paragraph(list);
    OLI_setYPositionCM(list, 1, 0.3);
  } else {
    return;
  }
  const int n_stiffness = (stiffness[0] ? 1 : 0) + (stiffness[1] ? 1 : 0);
  const int n_columns = 3 * n_stiffness + (utilisation ? 1 : 0) + (equilibrium ? 3 : 0);
  const double p1 = 8.0 * 3 * n_stiffness + 4.5;
  const double p2 = p1 + (utilisation ? 8.0 : 0.0);
  const double positions[3] = {p1, p2, p2 + (equilibrium ? 24.0 : 0.0)};
  const int header_rows = two_sided || equilibrium ? 2 : 1;
  Print_Table_Head(list, header_rows, count > 20 || n_columns >= 10, positions, 3);
  if (header_rows == 2) {
    Print_To_Stream(list, "     ");
    for (int s = 0; s < 2; ++s)
      if (stiffness[s])
        Print_To_Stream(list, "%s", !two_sided ? "                        "
                                    : s == 0   ? "         rechts         "
                                               : "          links         ");
    if (utilisation) Print_To_Stream(list, "        ");
    if (equilibrium) Print_To_Stream(list, "       Gleichgewicht  ");
    Print_To_Stream(list, "\n");
  }
  Print_To_Stream(list, " Lk  ");
  for (int s = 0; s < 2; ++s)
    if (stiffness[s]) Print_To_Stream(list, "%s", Stiffness_Heading);
  if (utilisation) Print_To_Stream(list, "   U╬\\j╬r   "_cp);
  if (equilibrium) Print_To_Stream(list, "    ▓H      ▓V      ▓M"_cp);
  Print_To_Stream(list, "\n --  ");
  for (int s = 0; s < 2; ++s)
    if (stiffness[s]) Print_To_Stream(list, "%s", Stiffness_Units);
  if (utilisation) Print_To_Stream(list, "        ");
  if (equilibrium) Print_To_Stream(list, "    kN      kN      kNm              ");
  Print_To_Stream(list, "\n");
  const Load_Case_Rec* cases = Get_Load_Mode_Cases(&model.load_set, model.load_set.mode);
  for (int k = 0; k < count; ++k) {
    const Load_Case_Page_Rec& r = model.page_results[k];
    Print_To_Stream(list, " %-4d", k + 1);
    for (int s = 0; s < 2; ++s)
      if (stiffness[s]) Print_Stiffness_Cells(list, r.side[s]);
    if (utilisation) Print_U_Cell(list, r.utilisation, maximum, Mark_Maximum | Mark_Failure);
    if (equilibrium) {
      const Equilibrium_Rec e = cases != nullptr ? Node_Equilibrium(model, cases[k]) : Equilibrium_Rec{0.0, 0.0, 0.0};
      Print_Sum_Cell(list, e.H, 1e10, 0.001);
      Print_Sum_Cell(list, e.V, 1e10, 0.001);
      Print_Sum_Cell(list, e.M, 1e13, 1e-6);
      const bool ok = e.H <= 1000.0 && e.V <= 1000.0 && e.M <= 1e6;
      Print_To_Stream(list, " %s ", ok ? Get_Ok_Mark() : Get_Warning_Mark());
    }
    Print_To_Stream(list, "\n");
  }
  Print_To_Stream(list, "#END_OF_TEXT\n");
  OLI_setYPositionCM(list, 1, -0.5);
  OLI_setFlags(list, 0x380);
  Set_List_Font_Style(3);
  int index = 0;
  if (n_stiffness > 0)
    for (const char* legend : Stiffness_Legends) Print_List_Item_Separated(list, index++, 5, legend);
  if (utilisation)
    Print_List_Item_Separated(list, index++, 5,
                              Resistance_Rests_On_Unverified(model) ? "U╬\\j╬r: maximale Ausnutzung der geführten Nachweise"_cp
                                                                      : "U╬\\j╬r: Ausnutzung der Verbindung"_cp);
  if (equilibrium) {
    char text[64];
    std::snprintf(text, sizeof text, "Gleichgewichtstoleranzen %.0lf kN / %.0lf kNm", 1.0, 1.0);
    Print_List_Item_Separated(list, index++, 5, text);
  }
  Print_List_Text(list, "\n");
  if (utilisation) Print_List_Text(list, "╬H*╬r) maximale Ausnutzung\n"_cp);
  Set_List_Font_Style(4);
  Add_List_Paragraph_Space(0.3);
}

// The legend of the check of side s in combination k whose utilisation reaches U (within the
// printed digits), or empty. The splice plates and the beams' cut sections of a splice-plate
// joint stand on either beam, whatever side the joint names.
std::string Check_Reaching(const Joint_Rec& model, int k, int s, double U) {
  auto reaches = [&](double u) { return std::fabs(u - U) < 0.0005; };
  const Joint_Side_Page_Rec& r = model.page_results[k].side[s];
  if (Has_Side(model.geometry, s)) {
    for (const Column_Rec& c : Side_Columns(model, s))
      if (reaches(Column_Value(c, r))) return c.legend;
    for (const Layer_Column_Rec& c : Layer_Columns)
      if (reaches(r.gk15.*c.field)) return c.legend;
    if (reaches(r.u_intermediate_plate)) return "Ausnutzung des Zwischenblechs"_cp;
  }
  if (reaches(r.u_splice_plates)) return "Ausnutzung der Laschen";
  if (reaches(r.splice_plate_results.u_cut_sigma)) return "Spannungsausnutzung der Träger"_cp;
  if (reaches(r.splice_plate_results.u_cut_ct)) return "c/t-Ausnutzung der Träger"_cp;
  return "";
}

// What the maximum utilisation is the maximum of: the legend of the check that reaches it in
// its governing combination, in the second model named with its heading, or empty when none
// can be named.
std::string Governing_Check(const Joint_Rec& model, const Joint_Rec* second, const char* second_heading) {
  const int k = model.governing_load_case - 1;
  const double U = model.max_utilisation;
  if (model.page_results == nullptr || k < 0 || k >= model.load_set.count) return "";
  for (int s = 0; s < 2; ++s) {
    const std::string name = Check_Reaching(model, k, s, U);
    if (!name.empty()) return name;
  }
  if (second == nullptr || second->page_results == nullptr || k >= second->load_set.count) return "";
  const std::string name = Check_Reaching(*second, k, 0, U);
  if (name.empty() || second_heading == nullptr || second_heading[0] == '\0') return name;
  return std::string(second_heading) + ": " + name;
}

}  // namespace

double Largest_Check_Utilisation(const Joint_Rec& model, int k, int s) {
  if (model.page_results == nullptr || k < 0 || k >= model.load_set.count || s < 0 || s > 1) return 0.0;
  const Joint_Side_Page_Rec& r = model.page_results[k].side[s];
  double largest = 0.0;
  for (const Column_Rec& c : Side_Columns(model, s)) largest = std::fmax(largest, Column_Value(c, r));
  for (const Layer_Column_Rec& c : Layer_Columns) largest = std::fmax(largest, r.gk15.*c.field);
  return largest;
}

bool Bending_Rests_On_Unchecked_Welds(const Joint_Rec& model) {
  const Joint_Geometry_Rec& g = model.geometry;
  if (g.kind != Joint_Kind_Beam_Splice || model.weld_verification) return false;
  for (int s = 0; s < 2; ++s)
    if (Has_Side(g, s) && g.sides[s].connection_kind == Connection_Welded) return true;
  return false;
}

namespace {

// Whether a side of the joint has the flag in any combination.
bool Any_Side_Flag(const Joint_Rec& model, uint32_t bit) {
  if (model.page_results == nullptr) return false;
  for (int k = 0; k < model.load_set.count; ++k)
    for (int s = 0; s < 2; ++s)
      if (Has_Side(model.geometry, s) && (model.page_results[k].side[s].failed_flags & bit)) return true;
  return false;
}

}  // namespace

bool Web_Panel_Left_Unverified(const Joint_Rec& model) { return Any_Side_Flag(model, Web_Panel_Unverified_Bit); }

bool Stiffener_Left_Unverified(const Joint_Rec& model) { return Any_Side_Flag(model, Stiffener_Unverified_Bit); }

bool Resistance_Rests_On_Unverified(const Joint_Rec& model) {
  return Bending_Rests_On_Unchecked_Welds(model) || Web_Panel_Left_Unverified(model) ||
         Stiffener_Left_Unverified(model);
}

bool Splice_In_Beam_Unchecked(const Joint_Rec& model) {
  const Joint_Geometry_Rec& g = model.geometry;
  const Joint_Side_Rec& s = g.sides[g.side == Joint_Side_Left ? 1 : 0];
  return g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 && s.connection_kind == Connection_Welded &&
         s.beam.end_plate_splice && !model.check_haunch_beam_connection;
}

bool Joint_Verdict_Withheld(const Joint_Rec& model) {
  return Resistance_Rests_On_Unverified(model) || Splice_In_Beam_Unchecked(model) ||
         Method_Validity_Warning_Pending != 0;
}

void Print_Side_Utilisation_Table(const Joint_Rec* model, FILE* list, const char* title) {
  if (model == nullptr || list == nullptr) return;
  for (int s = 0; s < 2; ++s)
    if (Has_Side(model->geometry, s)) Print_One_Side_Table(*model, list, title, s);
}

void Print_Joint_Result_Table(const Joint_Rec* model, FILE* list, int level, const char* failing, const Joint_Rec* second,
                              const char* second_heading) {
  if (list == nullptr || model == nullptr) return;
  const double U = model->max_utilisation;
  const double t = model->print_options.tolerance;
  const bool welds_unchecked = Bending_Rests_On_Unchecked_Welds(*model);
  const bool unverified = Resistance_Rests_On_Unverified(*model);
  const bool splice_unchecked = Splice_In_Beam_Unchecked(*model);
  const bool method_doubtful = Method_Validity_Warning_Pending != 0;
  const bool incomplete = model->not_all_verified != 0;
  const bool verified = !incomplete && !unverified && !splice_unchecked &&
                        !method_doubtful && U >= -0.001 &&
                        (U <= 1.0 || U < 1.0 + t / 100.0);
  Print_Joint_Table(*model, list);
  const bool stiffness = model->component_scope < 2 && model->rotational_stiffness;
  Set_List_Tab_Interval(2, stiffness ? 28.0 : 12.0);
  const char* emphasis = level > 0 ? "╬H"_cp : "";
  const int count = model->load_set.count;
  if (model->checks_active) {
    if ((CurOb_Application_Number() & 0xFFFF) == 161 && model->page_results != nullptr) {
      double u_e = 0.0;
      int governing = 0;
      for (int k = 0; k < count; ++k) {
        const Joint_Side_Page_Rec& r = model->page_results[k].side[0];
        for (double u : {r.gk15.u_tt, r.gk15.u_ts})
          if (u > u_e) {
            u_e = u;
            governing = k + 1;
          }
      }
      if (u_e > 0.001) {
        Print_List_Text(list, "%s%sThermische Trennschicht", Line_Prefix, emphasis);
        if (count > 1) Print_List_Text(list, " [Lk %d]", governing);
        Print_List_Text(list, ":╬r ╬tmax U╬\\e╬r = %.3lf"_cp, u_e);
        Check_Tail(list, u_e);
        Print_List_Text(list, "\n");
      }
    }
    if (U <= 0.001) {
      if (U < -0.1) Print_Calculation_Error_Line(list, "der maximalen Ausnutzung");
    } else if (U <= 1.0 && !verified) {
      // Not the joint's utilisation: the largest of the checks that were made, named, and
      // without the "ok" that would contradict the verdict below it.
      Print_List_Text(list, "%s%sMaximale Ausnutzung der geführten Nachweise"_cp, Line_Prefix, emphasis);
      if (count > 1 && model->governing_load_case > 0) Print_List_Text(list, " [Lk %d]", model->governing_load_case);
      Print_List_Text(list, ":╬r ╬tmax U = %.3lf"_cp, U);
      const std::string name = Governing_Check(*model, second, second_heading);
      if (!name.empty()) Print_List_Text(list, "  (%s)", name.c_str());
      Print_List_Text(list, "\n");
    } else {
      Print_List_Text(list, "%s%sMaximale Ausnutzung", Line_Prefix, emphasis);
      if (count > 1 && model->governing_load_case > 0) Print_List_Text(list, " [Lk %d]", model->governing_load_case);
      Print_List_Text(list, ":╬r ╬tmax U = %.3lf"_cp, U);
      Check_Tail(list, U);
      // The check that gives the maximum, named as above.
      const std::string name = Governing_Check(*model, second, second_heading);
      if (!name.empty()) Print_List_Text(list, "  (%s)", name.c_str());
      Print_List_Text(list, "\n");
    }
  }
  if (stiffness) {
    const bool two_sided = model->geometry.side == Joint_Side_Both;
    for (int s = 0; s < 2; ++s) {
      const double S_j = model->side_s_j[s];
      const char* suffix = two_sided ? (s == 0 ? " (rechts)" : " (links)") : "";
      if (S_j > 1e19) {
        Print_List_Text(list, "%s%sRotationssteifigkeit%s:╬r ╬tS╬\\j╬r = ý\n"_cp, Line_Prefix, emphasis, suffix);
      } else if (S_j > 0.001) {
        Print_List_Text(list, "%s%sMinimale Rotationssteifigkeit%s", Line_Prefix, emphasis, suffix);
        Print_List_Text(list, ":╬r ╬tmin S╬\\j╬r = %.1lf MNm/rad"_cp, S_j * 1e-9);
        if (model->side_s_j_ini[s] > 0.001)
          Print_List_Text(list, ",  S╬\\j,ini╬r = %.1lf MNm/rad"_cp, model->side_s_j_ini[s] * 1e-9);
        if (model->side_phi_j[s] > 1e-8) Print_List_Text(list, ",  ┌╬\\j╬r = %.3lf°"_cp, model->side_phi_j[s] * Degrees);
        Print_List_Text(list, "\n");
      } else if (S_j < -0.1) {
        Print_Calculation_Error_Line(list, "der minimalen Rotationssteifigkeit");
      } else if (model->side_s_j_ini[s] > 0.001) {
        // No combination's S_j could be determined: the initial stiffness alone.
        Print_List_Text(list, "%s%sRotationssteifigkeit%s", Line_Prefix, emphasis, suffix);
        Print_List_Text(list, ":╬r ╬tS╬\\j╬r nicht ermittelbar,  S╬\\j,ini╬r = %.1lf MNm/rad %s\n"_cp,
                        model->side_s_j_ini[s] * 1e-9, Get_Warning_Mark());
      }
    }
  }
  // The verdict, one line. A joint that passes every check that ran is still not verified when
  // what was left out decides its resistance, or when a check could not be made; the reasons
  // follow the verdict, and then everything the verification leaves out.
  if (U < -0.001 || U > 1.0 || incomplete) {
    Add_List_Paragraph_Space(0.3);
    if (verified)
      Print_List_Text(list, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, Line_Prefix, Get_Verified_Text(), t);
    else if (incomplete && U <= 1.0 && failing != nullptr)
      Print_Check_Not_Possible_Line(list, failing);
    else
      Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix, Get_Not_Verified_Text());
  } else if (unverified || splice_unchecked || method_doubtful) {
    Add_List_Paragraph_Space(0.3);
    Print_Check_Not_Possible_Line(list, nullptr);
    if (welds_unchecked) Print_Warning_Line(list, Unchecked_Weld_Bending_Text);
    if (method_doubtful) {
      Print_Warning_Line(list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
      Method_Validity_Warning_Pending = 0;
    }
  } else if (level > 0) {
    Add_List_Paragraph_Space(0.3);
    Print_List_Text(list, "%s╬B%s\n"_cp, Line_Prefix, Get_Verified_Text());
  }
  // The verdict line names the combinations not verified only where no check failed by its load.
  Print_Unverified_Items(model, list, incomplete && U > 1.0 ? failing : nullptr);
  Print_EC3_1_8_Condition_Note(list);
  Print_Verification_Notes(model, list, 1);
  if (Method_Validity_Warning_Pending) {
    Print_Warning_Line(list, "Die Gültigkeit des Verfahrens ist nicht gewährleistet"_cp);
    Method_Validity_Warning_Pending = 0;
  }
}
