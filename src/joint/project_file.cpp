#include "joint/project_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/record_version.h"
#include "foundation/refresh_mode.h"
#include "joint/coded_fields.h"
#include "joint/file_layout.h"
#include "joint/file_tokens.h"
#include "joint/first_wave_layout.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "platform/kwq_identity.h"
#include "platform/message_box.h"

namespace {

constexpr int Any = 1 << 30;
constexpr double Degree = 3.14159265358979323846 / 180.0;

// The state of one walk over the layout.
struct Ctx {
  Joint_Rec* j;
  Joint_Geometry_Rec* g;
  Beam_Member_Rec* member;  // the member group being walked
  int fv, dv;               // versions of the file (the writer's own when writing)
  int writing;
  // Values of the file that the record does not keep.
  int32_t retired_int;
  double retired_double;
  int32_t old_head_plate_flag;
  int32_t old_partial_flag;
  int32_t feature_level;
  Steel_Profile_Rec discarded_profile;
  // The record being walked ("Schrauben rechts"), the side that a member group's blocks are
  // named with, and where the writer notes which record each place of its text belongs to.
  std::string record = "Anschluss";
  const char* side = "";
  std::vector<Layout_Mark>* marks = nullptr;
  long data_version_end = -1;  // where the data version ended in the file read
};

enum Kind { Int, Dbl, Blank, Line_Feed, Block };
enum Gate_On { Always, File_Gate, Data_Gate };

// One item of the layout: a number, a literal, or a block written and read by a function;
// read (and written) only when the file's version lies in [low, high].
struct Entry {
  Kind kind;
  Gate_On on;
  int low, high;
  int32_t* (*int_field)(Ctx&);
  double* (*double_field)(Ctx&);
  int (*block)(Ctx&, FILE*);
  bool retired;  // read and dropped; the writer puts 0 in its place
  const char* name = nullptr;  // a block's record, as the refusal of a file names it
};

Entry Named(const char* name, Entry e) {
  e.name = name;
  return e;
}

Entry I(int32_t* (*f)(Ctx&), Gate_On on = Always, int low = 0, int high = Any) {
  return {Int, on, low, high, f, nullptr, nullptr, false};
}
Entry D(double* (*f)(Ctx&), Gate_On on = Always, int low = 0, int high = Any) {
  return {Dbl, on, low, high, nullptr, f, nullptr, false};
}
Entry B(int (*f)(Ctx&, FILE*), Gate_On on = Always, int low = 0, int high = Any) {
  return {Block, on, low, high, nullptr, nullptr, f, false};
}
Entry Retired_I(Gate_On on, int low, int high = Any) {
  return {Int, on, low, high, [](Ctx& c) { return &c.retired_int; }, nullptr, nullptr, true};
}
Entry Retired_D(Gate_On on, int low, int high = Any) {
  return {Dbl, on, low, high, nullptr, [](Ctx& c) { return &c.retired_double; }, nullptr, true};
}
Entry LF() { return {Line_Feed, Always, 0, Any, nullptr, nullptr, nullptr, false}; }
Entry SP() { return {Blank, Always, 0, Any, nullptr, nullptr, nullptr, false}; }

#define FI(expr) +[](Ctx& c) -> int32_t* { return &(expr); }
#define FD(expr) +[](Ctx& c) -> double* { return &(expr); }
#define PLATE(expr) \
  +[](Ctx& c, FILE* f) -> int { return c.writing ? Write_Plate_Rec(f, &(expr)) : Read_Plate_Rec(f, &(expr)); }
#define FASTENER(expr) \
  +[](Ctx& c, FILE* f) -> int { return c.writing ? Write_Fastener_Rec(f, &(expr)) : Read_Fastener_Rec(f, &(expr)); }
#define WELD(expr) \
  +[](Ctx& c, FILE* f) -> int { return c.writing ? Write_Weld_Geometry_Rec(f, &(expr)) : Read_Weld_Geometry_Rec(f, &(expr)); }
#define PROFILE(expr) \
  +[](Ctx& c, FILE* f) -> int { return c.writing ? Write_Steel_Profile(f, &(expr)) : Read_Steel_Profile(f, &(expr)); }

int Walk(Ctx& c, FILE* file, const Entry* table, int count);

int Version_Of(const Ctx& c, Gate_On on) { return on == File_Gate ? c.fv : c.dv; }

void Mark(Ctx& c, FILE* file, const int32_t* field = nullptr) {
  if (!c.writing || c.marks == nullptr) return;
  const long at = std::ftell(file);
  if (at >= 0) c.marks->push_back({field != nullptr ? at + 1 : at, c.record, field});
}

int Walk_Block(Ctx& c, FILE* file, const Entry& e) {
  const std::string outer = c.record;
  if (e.name != nullptr) c.record = std::string(e.name) + c.side;
  Mark(c, file);
  // A failed read leaves the record named where it failed.
  if (e.block(c, file) != 0) return 1;
  c.record = outer;
  Mark(c, file);
  return 0;
}

int Walk(Ctx& c, FILE* file, const Entry* table, int count) {
  for (int k = 0; k < count; ++k) {
    const Entry& e = table[k];
    if (e.on != Always) {
      const int v = Version_Of(c, e.on);
      if (v < e.low || v > e.high) continue;
    }
    switch (e.kind) {
      case Int:
        if (c.writing) {
          Mark(c, file, e.retired ? nullptr : e.int_field(c));
          if (std::fprintf(file, " %d", e.retired ? 0 : *e.int_field(c)) < 0) return 1;
        } else if (!Read_Joint_Ints(file, e.int_field(c), 1)) {
          return 1;
        }
        break;
      case Dbl:
        if (c.writing) {
          if (std::fprintf(file, " %lf", e.retired ? 0.0 : *e.double_field(c)) < 0) return 1;
        } else if (!Read_Joint_Doubles(file, e.double_field(c), 1)) {
          return 1;
        }
        break;
      case Blank:
        if (c.writing && std::fputc(' ', file) == EOF) return 1;
        break;
      case Line_Feed:
        if (c.writing && std::fputc('\n', file) == EOF) return 1;
        break;
      case Block:
        if (Walk_Block(c, file, e) != 0) return 1;
        break;
    }
  }
  return 0;
}

template <int N>
int Walk(Ctx& c, FILE* file, const Entry (&table)[N]) {
  return Walk(c, file, table, N);
}

// A count of bolt rows outside 1 … 20 is no joint; it must never index the row arrays.
bool Valid_Rows(int rows) { return rows >= 1 && rows <= Max_Bolt_Rows; }

// The pitches 1 … rows − 1 and a line feed (not checked).
int Pitch_List(Ctx& c, FILE* file, int rows, double* pitch, int lowest_rows, const char* name) {
  if (c.writing ? rows < lowest_rows || rows > Max_Bolt_Rows : !Coded_Value_In_Range(name, rows, lowest_rows, Max_Bolt_Rows))
    return 1;
  for (int i = 0; i < rows - 1; ++i) {
    if (c.writing) {
      if (std::fprintf(file, " %lf", pitch[i]) < 0) return 1;
    } else if (!Read_Joint_Doubles(file, &pitch[i], 1)) {
      return 1;
    }
  }
  if (c.writing) std::fputc('\n', file);
  return 0;
}

// One (bolt count, flag) pair per row and a line feed (not checked); older files hold only
// the counts or nothing.
int Row_List(Ctx& c, FILE* file, Joint_Side_Rec& s, bool counts, bool flags) {
  if (!Valid_Rows(s.n_bolt_rows)) return 1;
  for (int i = 0; i < s.n_bolt_rows; ++i) {
    if (c.writing) {
      if (std::fprintf(file, " %d %d", s.row_bolts[i], s.row_flags[i]) < 0) return 1;
    } else {
      if (counts && !Read_Joint_Ints(file, &s.row_bolts[i], 1)) return 1;
      if (flags && !Read_Joint_Ints(file, &s.row_flags[i], 1)) return 1;
    }
  }
  if (c.writing) std::fputc('\n', file);
  return 0;
}

// ---- the beam member group --------------------------------------------------------------------

const Entry Member_Layout[] = {
    Named("Trägerprofil"_cp, B(PROFILE(c.member->profile))),
    I(FI(c.member->beam_stiffeners)), D(FD(c.member->theta_b)), D(FD(c.member->theta_v)), D(FD(c.member->L_v)), SP(),
    D(FD(c.member->t_w_v)), D(FD(c.member->b_f_v)), D(FD(c.member->t_f_v)), D(FD(c.member->a_v)), LF(),
    Named("Stegsteifen des Trägers"_cp, B(PLATE(c.member->beam_stiffener), Data_Gate, 3)),
    D(FD(c.member->a_st_f_b), Data_Gate, 3), D(FD(c.member->a_st_w_b), Data_Gate, 3),
    D(FD(c.member->c_st_b), Data_Gate, 9), LF(),
    Named("Stirnblech im Träger"_cp, B(PLATE(c.member->splice_end_plate), Data_Gate, 11)),
    I(FI(c.member->end_plate_splice), Data_Gate, 11), D(FD(c.member->e_2_s), Data_Gate, 11),
    D(FD(c.member->e_o_s), Data_Gate, 11), D(FD(c.member->p_s), Data_Gate, 11),
    D(FD(c.member->a_1_s), Data_Gate, 11), D(FD(c.member->a_2_s), Data_Gate, 11),
    D(FD(c.member->a_3_s), Data_Gate, 11),
    I(FI(c.member->haunch_rolled), Data_Gate, 14), D(FD(c.member->r_v), Data_Gate, 14), LF(),
    Named("Stegblech des Trägers"_cp, B(PLATE(c.member->beam_web_plate), Data_Gate, 15)),
    I(FI(c.member->n_beam_web_plates), Data_Gate, 15), D(FD(c.member->a_beam_web_plate), Data_Gate, 15),
    Named("zweites Trägerprofil"_cp, B(PROFILE(c.discarded_profile), Data_Gate, 29, 37)),
    I(FI(c.member->haunch_both_sides), Data_Gate, 39), LF(),
    Named("Blech des Trägers"_cp, B(PLATE(c.member->beam_plate_v40), Data_Gate, 40)),
};

int Member_Group(Ctx& c, FILE* file, Beam_Member_Rec* member, const char* side) {
  c.member = member;
  c.side = side;
  const int failed = Walk(c, file, Member_Layout);
  c.side = "";
  if (failed != 0) return 1;
  // Old files kept no haunch slope of a sloped beam without haunch.
  if (!c.writing && c.dv <= 4 && std::fabs(member->theta_b) > 0.1 && std::fabs(member->theta_v) < 0.1 &&
      member->L_v < 0.1)
    member->theta_v = member->theta_b;
  return 0;
}

// ---- side 1 -----------------------------------------------------------------------------------

#define S1(field) c.g->sides[1].field

const Entry Side_One_Layout[] = {
    Named("Träger links"_cp, B(+[](Ctx& c, FILE* f) { return Member_Group(c, f, &S1(beam), " links"); })),
    Named("Stirnblech links", B(PLATE(S1(end_plate)))), Named("Flanschwinkel links", B(PROFILE(S1(flange_cleat)))),
    I(FI(S1(connection_kind))),
    D(FD(S1(h_po))), D(FD(S1(h_pu))), D(FD(S1(b_a))), D(FD(S1(g_a))),
    I(FI(S1(n_zo))), D(FD(S1(e_2))), D(FD(S1(e_o))), D(FD(S1(e_1_prime))),
    I(FI(S1(n_t))), D(FD(S1(e_t))), D(FD(S1(p_t))), I(FI(S1(backing_plate))), I(FI(S1(n_qo))), I(FI(S1(n_bolt_rows))),
    LF(),
    Named("Schraubenreihen links", B(+[](Ctx& c, FILE* f) { return Pitch_List(c, f, S1(n_bolt_rows), S1(pitch), 1, "Schraubenreihen links"); })),
    Named("Futterblech links", B(PLATE(S1(filler_plate)))), Named("Schrauben links", B(FASTENER(S1(bolts)))),
    Named("Schweißnaht am oberen Flansch links"_cp, B(WELD(S1(welds[0])))), Named("Schweißnaht am Steg links"_cp, B(WELD(S1(welds[1])))),
    Named("Schweißnaht am unteren Flansch links"_cp, B(WELD(S1(welds[2])))),
    I(FI(S1(thread_in_shear_plane))), I(FI(S1(n_zu))), I(FI(S1(friction_class))), I(FI(S1(full_penetration))),
    I(FI(S1(bolts_per_row))), D(FD(S1(w_2))), I(FI(S1(n_qu))), LF(),
    Named("Trennschicht links", B(PLATE(S1(separation_layer)))), Named("Dreieckrippe links", B(PLATE(S1(rib_plate)))),
    I(FI(S1(n_separation_layers))), D(FD(S1(gamma_e))),
    D(FD(S1(F_p_C))), I(FI(S1(preload_bolt_forces))), D(FD(S1(contact_share))),
    I(FI(S1(triangular_rib))), D(FD(S1(a_R))), D(FD(S1(c_R))),
    D(FD(S1(e_e))),
    I(FI(S1(n_intermediate_stiffeners))), D(FD(S1(d_st_z))), D(FD(S1(l_st_z))), D(FD(S1(t_st_z))), LF(),
    Named("Schraubenreihen links", B(+[](Ctx& c, FILE* f) { return Row_List(c, f, c.g->sides[1], true, true); })),
    D(FD(S1(beta_user)), Data_Gate, 41), I(FI(S1(stiffener_orientation)), Data_Gate, 45), LF(),
};

int Side_One(Ctx& c, FILE* file) {
  if (c.dv >= 38) return Walk(c, file, Side_One_Layout);
  if (!c.writing) Copy_Joint_Side_Data(&c.g->sides[0], &c.g->sides[1]);
  return 0;
}

// ---- the joint --------------------------------------------------------------------------------

#define S0(field) c.g->sides[0].field
#define G(field) c.g->field
#define J(field) c.j->field

int Data_Version_Line(Ctx& c, FILE* file) {
  if (c.writing) return std::fprintf(file, " %d\n", c.dv) < 0 ? 1 : 0;
  if (std::fscanf(file, "%d", &c.dv) != 1) return 1;
  c.data_version_end = std::ftell(file);
  if (!Check_Record_Version(c.dv, Joint_Data_Version, Variant_Import_Flag)) return 1;
  // Every field an older file lacks keeps its zero default.
  Init_Joint_Geometry_Rec(c.g);
  return 0;
}

// Only while the variant exchange file is read: the splice-plate variant and the others do
// not take each other's joints.
int Import_Check(Ctx& c, FILE*) {
  if (c.writing || !Variant_Import_Flag) return 0;
  Joint_Geometry_Rec defaults;
  Init_Joint_Geometry_Rec(&defaults);
  const bool running_splice_plates = Is_Splice_Plate_Joint(&defaults);
  const bool file_splice_plates = Is_Splice_Plate_Joint(c.g);
  if (running_splice_plates == file_splice_plates) return 0;
  if (!Refresh_Mode)
    PrintMessage("%s", running_splice_plates
                           ? "!! ACHTUNG !!\nDie Importdaten können nur aus dem Programm JX-EC3UD - Laschenstoß übernommen werden!"_cp
                           : "!! ACHTUNG !!\nDie Importdaten können nicht aus dem Programm JX-EC3UD - Laschenstoß übernommen werden!"_cp);
  return 1;
}

int Splice_Sets(Ctx& c, FILE* file) {
  for (int i = 0; i < 3; ++i) {
    Splice_Plate_Set_Rec& set = c.g->splice_sets[i];
    const int failed = c.writing ? Write_Splice_Plate_Set(file, &set) : Read_Splice_Plate_Set(file, &set, c.dv);
    if (failed) return 1;
    if (!c.writing && !Splice_Set_Coded_Fields_In_Set(set, i)) return 1;
  }
  return 0;
}

int Feature_Level(Ctx& c, FILE* file) {
  if (c.writing) return std::fprintf(file, " %d %lf", Variant_UA_UB_Flag, 0.0) < 0 ? 1 : 0;
  if (!Read_Joint_Ints(file, &c.feature_level, 1) || !Read_Joint_Doubles(file, &c.retired_double, 1)) return 1;
  // The level is the frame functions' switch of the program that saved the file.
  return Coded_Value_In_Range("Ausbaustufe", c.feature_level, 0, 1) ? 0 : 1;
}

const Entry Joint_Layout[] = {
    // Header.
    I(FI(J(component_flags))), I(FI(J(run_checks))), I(FI(J(uniform_steel_grade))), LF(),
    Named("Teilsicherheitsbeiwerte", B(+[](Ctx& c, FILE* f) {
      return c.writing ? Write_Partial_Factor_Rec(f, &J(partial_factors)) : Read_Partial_Factor_Rec(f, &J(partial_factors));
    })),
    Named("Werkstoff", B(+[](Ctx& c, FILE* f) { return c.writing ? Write_Material_Rec(f, &J(material)) : Read_Material_Rec(f, &J(material)); })),
    Named("Schnittgrößen"_cp, B(+[](Ctx& c, FILE* f) { return c.writing ? Write_Load_Set(f, &J(load_set)) : Read_Load_Set(f, &J(load_set)); })),
    B(Data_Version_Line),
    // Column.
    Named("Stützenprofil"_cp, B(PROFILE(G(column)))), Named("Stegblech der Stütze"_cp, B(PLATE(G(web_plate)))),
    Named("Stegsteifen der Stütze"_cp, B(PLATE(G(column_stiffener)))),
    I(FI(G(n_web_plates))), I(FI(G(column_stiffeners))), D(FD(G(c_st_c))), D(FD(G(a_st_f_c))), D(FD(G(a_web_plate))),
    D(FD(G(a_st_w_c)), Data_Gate, 2),
    I(FI(c.old_head_plate_flag), Data_Gate, 7, 37),
    Named("Diagonalsteife", B(PLATE(G(diagonal_stiffener)), Data_Gate, 10, 42)),
    Retired_D(Data_Gate, 21, 37), Retired_D(Data_Gate, 21, 37), Retired_D(Data_Gate, 27, 37),
    I(FI(G(stiffeners_at_all_flanges)), Data_Gate, 43), LF(),
    Named("Diagonalsteife", B(PLATE(G(diagonal_stiffener)), Data_Gate, 43)),
    // Side 0 and the joint.
    Named("Träger rechts"_cp, B(+[](Ctx& c, FILE* f) { return Member_Group(c, f, &S0(beam), " rechts"); })),
    I(FI(G(kind))), I(FI(S0(connection_kind))), I(FI(G(side))), LF(),
    B(Import_Check),
    Named("Stirnblech rechts", B(PLATE(S0(end_plate)))), Named("Flanschwinkel rechts", B(PROFILE(S0(flange_cleat)))),
    D(FD(S0(h_po))), D(FD(S0(h_pu))), D(FD(S0(b_a))), D(FD(S0(g_a))),
    I(FI(S0(n_zo))), D(FD(S0(e_2))), D(FD(S0(e_o))), D(FD(S0(e_1_prime))), I(FI(G(check_bolt_spacings))),
    I(FI(S0(n_t))), D(FD(S0(e_t))), D(FD(S0(p_t))), I(FI(S0(backing_plate))), I(FI(S0(n_qo))), I(FI(S0(n_bolt_rows))),
    LF(),
    Named("Schraubenreihen rechts", B(+[](Ctx& c, FILE* f) { return Pitch_List(c, f, S0(n_bolt_rows), S0(pitch), 1, "Schraubenreihen rechts"); })),
    I(FI(S0(thread_in_shear_plane))), LF(),
    Named("Futterblech rechts", B(PLATE(S0(filler_plate)))), Named("Schrauben rechts", B(FASTENER(S0(bolts)))),
    Named("Schweißnaht am oberen Flansch rechts"_cp, B(WELD(S0(welds[0])))), Named("Schweißnaht am Steg rechts"_cp, B(WELD(S0(welds[1])))),
    Named("Schweißnaht am unteren Flansch rechts"_cp, B(WELD(S0(welds[2])))),
    I(FI(S0(n_zu)), Data_Gate, 1), I(FI(S0(friction_class)), Data_Gate, 2), I(FI(S0(full_penetration)), Data_Gate, 4),
    I(FI(S0(bolts_per_row)), Data_Gate, 5), D(FD(S0(w_2)), Data_Gate, 5), I(FI(S0(n_qu)), Data_Gate, 6),
    I(FI(G(four_bolt_method)), Data_Gate, 7),
    I(FI(G(rows_individually)), Data_Gate, 8), I(FI(G(limit_bolt_resistance)), Data_Gate, 8), LF(),
    Named("Kopfplatte", B(PLATE(G(head_plate)), Data_Gate, 10)),
    I(FI(G(sub_kind)), Data_Gate, 11), D(FD(G(a_k_w)), Data_Gate, 11), D(FD(G(a_k_f)), Data_Gate, 12),
    I(FI(c.old_head_plate_flag), Data_Gate, 13, 37), Retired_I(Data_Gate, 38),
    I(FI(S0(n_separation_layers)), Data_Gate, 16), D(FD(S0(gamma_e)), Data_Gate, 16), LF(),
    Named("Trennschicht rechts", B(PLATE(S0(separation_layer)), Data_Gate, 16)),
    D(FD(S0(F_p_C)), Data_Gate, 17), I(FI(S0(preload_bolt_forces)), Data_Gate, 17),
    I(FI(G(t_stub_welds)), Data_Gate, 18), I(FI(G(check_welds)), Data_Gate, 19), I(FI(G(cleat_leg_bending)), Data_Gate, 20),
    D(FD(S0(contact_share)), Data_Gate, 22),
    I(FI(G(dimension_check)), Data_Gate, 23), I(FI(G(elastic_bolt_forces)), Data_Gate, 24),
    I(FI(S0(triangular_rib)), Data_Gate, 25), D(FD(S0(a_R)), Data_Gate, 25), D(FD(S0(c_R)), Data_Gate, 25), LF(),
    Named("Dreieckrippe rechts", B(PLATE(S0(rib_plate)), Data_Gate, 25)),
    D(FD(S0(e_e)), Data_Gate, 26), I(FI(G(t_stub_alternative)), Data_Gate, 28),
    D(FD(G(splice_gap)), Data_Gate, 29), D(FD(G(splice_offset)), Data_Gate, 29),
    D(FD(G(splice_web_position)), Data_Gate, 29), LF(),
    Named("Laschen", B(Splice_Sets, Data_Gate, 29)),
    I(FI(G(auto_bolt_groups)), Data_Gate, 29), I(FI(G(beams_centred)), Data_Gate, 30),
    I(FI(G(web_splice_position_mode)), Data_Gate, 30), I(FI(G(contact_in_compression)), Data_Gate, 31),
    D(FD(G(t_k)), Data_Gate, 33), I(FI(G(head_plate_present)), Data_Gate, 33),
    I(FI(G(corresponding_row_check)), Data_Gate, 34), I(FI(G(simplified_shear)), Data_Gate, 35), LF(),
    Named("Schraubenreihen rechts", B(+[](Ctx& c, FILE* f) { return Row_List(c, f, c.g->sides[0], true, c.dv >= 36); }, Data_Gate, 35)),
    D(FD(S0(beta_user)), Data_Gate, 41), I(FI(S0(stiffener_orientation)), Data_Gate, 45), LF(),
    Named("Zwischenblech", B(PLATE(G(intermediate_plate)), Data_Gate, 36)),
    D(FD(G(h_zw_o)), Data_Gate, 36), D(FD(G(h_zw_u)), Data_Gate, 36),
    I(FI(G(auto_group_method)), Data_Gate, 37), I(FI(G(use_mnv_interaction)), Data_Gate, 37),
    I(FI(G(no_block_tearing)), Data_Gate, 37), I(FI(G(plate_shear_resistances)), Data_Gate, 37), LF(),
    D(FD(G(top_edge_offset)), Data_Gate, 38), LF(),
    I(FI(S0(n_intermediate_stiffeners)), Data_Gate, 38), D(FD(S0(d_st_z)), Data_Gate, 38),
    D(FD(S0(l_st_z)), Data_Gate, 38), D(FD(S0(t_st_z)), Data_Gate, 38), LF(),
    Named("Anschlussseite links", B(Side_One)),
    I(FI(G(tension_plate)), Data_Gate, 44), I(FI(G(tension_plate_rows)), Data_Gate, 44),
    I(FI(G(tension_plate_thread_in_shear_plane)), Data_Gate, 44), D(FD(G(b_z)), Data_Gate, 44),
    D(FD(G(l_z)), Data_Gate, 44), D(FD(G(e_z2)), Data_Gate, 44), D(FD(G(e_z1)), Data_Gate, 44), LF(),
    Named("Zuglasche", B(+[](Ctx& c, FILE* f) { return Pitch_List(c, f, G(tension_plate_rows), G(p_z), 0, "Schraubenreihen der Zuglasche"); },
      Data_Gate, 44)),
    Named("Zuglasche: Schrauben", B(FASTENER(G(tension_plate_bolts)), Data_Gate, 44)),
    // Print options and the option block.
    Named("Druckoptionen", B(+[](Ctx& c, FILE* f) {
      return c.writing ? Write_Print_Options(f, &J(print_options)) : Read_Print_Options(f, &J(print_options));
    })),
    I(FI(J(use_component_method))), I(FI(J(use_partial_forces_method))), I(FI(J(rotational_stiffness))),
    I(FI(J(check_haunch_beam_connection))), I(FI(J(weld_verification))), I(FI(J(component_scope))),
    I(FI(J(weld_method)), File_Gate, 1), I(FI(J(include_shear)), File_Gate, 1), I(FI(J(stiffener_check)), File_Gate, 1),
    I(FI(J(cut_section_resistance)), File_Gate, 2), I(FI(J(plastic_method)), File_Gate, 2),
    I(FI(J(web_panel_check)), File_Gate, 3), I(FI(c.old_partial_flag), File_Gate, 5),
    I(FI(J(plate_buckling)), File_Gate, 6), I(FI(J(elastic_shear_panel_check)), File_Gate, 7),
    I(FI(J(buckling_method)), File_Gate, 8), I(FI(J(include_column)), File_Gate, 9),
    I(FI(J(further_settings)), File_Gate, 10), I(FI(J(uniform_bolts)), File_Gate, 13),
    I(FI(J(load_distribution)), File_Gate, 13), LF(),
    Named("Schrauben", B(FASTENER(J(bolts)), File_Gate, 13)),
    B(Feature_Level, File_Gate, 14),
    I(FI(J(equilibrium)), File_Gate, 15), I(FI(J(separate_graphics_window)), File_Gate, 16),
    I(FI(J(equilibrium_check)), File_Gate, 17), I(FI(J(neglect_deflection_forces)), File_Gate, 18), LF(),
};

// ---- migrations and notices -------------------------------------------------------------------

int Application() { return CurOb_Application_Number() & 0xFFFF; }

// A message box of several lines; none in the batch road and none while importing.
void Notice(std::initializer_list<const char*> lines, bool only_importing = false, bool also_importing = false) {
  if (Refresh_Mode) return;
  if (only_importing ? !Variant_Import_Flag : (Variant_Import_Flag && !also_importing)) return;
  Init_Message();
  for (const char* line : lines) Fill_Message(line);
  Draw_Message();
}

bool Has_Column_Stiffeners(const Joint_Geometry_Rec& g) { return g.column_stiffeners > 0; }

void Apply_Variant_Options(Joint_Rec* j, int application) {
  if (application == 161) {
    j->further_settings = 0;
    j->component_scope = 0;
    j->run_checks = 1;
    j->include_shear = 1;
    j->use_partial_forces_method = 0;
    j->check_haunch_beam_connection = 1;
    j->elastic_shear_panel_check = 0;
    j->plate_buckling = 0;
    j->stiffener_check = 0;
    j->rotational_stiffness = 0;
  } else if (application == 165 || application == 167) {
    j->further_settings = 1;
    j->component_scope = 0;
    j->run_checks = 1;
    j->include_shear = 1;
    j->use_component_method = 0;
    j->check_haunch_beam_connection = 0;
    j->elastic_shear_panel_check = 0;
    j->plate_buckling = 0;
    j->stiffener_check = 0;
    j->weld_verification = 0;
    j->rotational_stiffness = 0;
  }
  if (Variant_UA_UB_Flag == 0)
    j->equilibrium = 1;
  else
    j->web_panel_check = 1;
}

void Migrate(Ctx& c, int saved_graphics_window) {
  Joint_Rec* j = c.j;
  Joint_Geometry_Rec& g = *c.g;
  Joint_Side_Rec& s0 = g.sides[0];
  const int application = Application();
  const int fv = c.fv, dv = c.dv;

  if (fv <= 3) j->run_checks = 1;
  if (fv <= 9) j->further_settings = 1;
  if (fv <= 12) {
    j->uniform_bolts = 1;
    Copy_Fastener_Rec(&s0.bolts, &j->bolts);
  }

  // 1. Bolt groups are formed automatically since they are stored.
  if (dv <= 28) {
    g.auto_bolt_groups = 1;
    if (s0.connection_kind == Connection_End_Plate && s0.n_bolt_rows >= 2) {
      if (application == 161)
        Notice({"Stirnblechanschluss:", "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet."});
      else
        Notice({"Stirnblechanschluss:", "Sind mehrere Schraubenreihen vorgesehen, werden Schraubengruppen nun automatisch gebildet.",
                "--------------------",
                "Bei Aktivierung der Funktion 'weitere Einstellungen' (s. 1.Registerblatt) kann die",
                "automatische Generierung von Schraubengruppen (s. 'Schraubengruppen automatisch',",
                "2.Registerblatt) unterdrückt und der bisherige Zustand wieder hergestellt werden."_cp});
    }
  }
  // 2. Fit bolts need the further settings.
  if (dv <= 29 && application != 161 && !j->further_settings && s0.connection_kind > 0 && j->uniform_bolts &&
      j->bolts.fit_bolt) {
    Notice({"Anschluss mit Passschrauben:", "Diese können nun bei Aktivierung der Funktion 'weitere Einstellungen'",
            "(s. 1.Registerblatt) verwendet werden."});
    j->further_settings = 1;
  }
  // 3. The head plate of bolted frame corners.
  if (dv <= 32 && application == 154 && (g.sub_kind == 1 || g.sub_kind == 2) &&
      s0.connection_kind == Connection_End_Plate && c.old_head_plate_flag) {
    int present = 0;
    double c_cut = 0.0, a_f = 0.0, a_w = 0.0;
    Plate_Rec head{};
    Get_Frame_Corner_Head_Plate(&g, 0, 0, &present, &c_cut, &a_f, &a_w, &head);
    // Where the accessor finds no plate of its own, the stored head plate's thickness stands.
    g.t_k = present && head.t > 0.1 ? head.t : g.head_plate.t;
    if (s0.h_po > 0.1) {
      g.head_plate_present = 0;
      const bool unstiffened = (g.sub_kind == 1 && !Has_Column_Stiffeners(g)) || (g.sub_kind == 2 && !s0.beam.beam_stiffeners);
      if (unstiffened)
        Notice({"Kopfplatte bei geschraubten Rahmenecken:",
                "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht berücksichtigt!"_cp,
                "------", "Aussteifend wirken nur Stegbleche und Stegsteifen."});
      else
        Notice({"Kopfplatte bei geschraubten Rahmenecken:",
                "Die Kopfplatte ist statisch nicht relevant und wird daher bei der Bemessung nicht berücksichtigt!"_cp});
    } else {
      g.head_plate_present = 1;
    }
  }
  // 4. Intermediate stiffeners are measured from the upper column stiffeners.
  if (dv <= 41 && g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 1 && g.head_plate_present && g.t_k > 0.1) {
    bool moved = false;
    for (int k = 0; k < 2; ++k) {
      if (!Is_Joint_Side_In_Use(&g, k)) continue;
      Joint_Side_Rec& s = g.sides[k];
      if (s.connection_kind != Connection_End_Plate || !s.n_intermediate_stiffeners || s.d_st_z <= 0.001) continue;
      const double cos_b = std::fabs(s.beam.theta_b) > 0.1 ? std::cos(s.beam.theta_b * Degree) : 1.0;
      if (g.t_k / cos_b > s.h_po)
        s.d_st_z = s.d_st_z - s.h_po + g.t_k / (2.0 * cos_b);
      else
        s.d_st_z = s.d_st_z + s.h_po - g.t_k / (2.0 * cos_b);
      moved = true;
    }
    if (moved)
      Notice({"Der Abstand der Zwischensteifen bezieht sich auf die oberen Stützensteifen."_cp,
              "Ist die Kopfplatte 'statisch wirksam', wird sie maßgebend für den Abstand."_cp,
              "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen angepasst!"_cp});
  }
  // 5.
  if (g.limit_bolt_resistance || g.t_stub_welds == 0) j->further_settings = 1;
  // 6. Two-sided joints with column stiffeners.
  const bool two_sided = g.side == Joint_Side_Both &&
                         (g.kind == Joint_Kind_Beam_To_Column ||
                          ((g.kind == Joint_Kind_Frame_Corner || g.kind == Joint_Kind_T_Joint) && g.sub_kind == 1));
  if (dv <= 42 && two_sided && Has_Column_Stiffeners(g)) {
    bool removed = false;
    for (Joint_Side_Rec& s : g.sides) {
      if (s.n_intermediate_stiffeners) removed = true;
      s.n_intermediate_stiffeners = 0;
      s.d_st_z = 0.0;
    }
    if (removed) Notice({"Bei zweiseitigen Anschlussknoten können Zwischensteifen nicht berücksichtigt werden!"_cp});
    const double l = g.column_stiffener.l;
    if (l > 0.1 && l < g.column.h - g.column.t_fo - g.column.t_fu - g.c_st_c + 0.001) {
      g.column_stiffener.l = 0.0;
      Notice({"Bei zweiseitigen Anschlussknoten sind Stegsteifen stets zwischenliegend anzuordnen!"});
    }
  }
  // 7.
  if (dv <= 45 && application == 161 && s0.n_separation_layers == 1)
    Notice({"Fa. Calenberg Ingenieure GmbH stellt als thermische Trennschicht",
            "ein neues Kerncompactlager (Zulassung als Baulager bis 2029) zur Verfügung."_cp,
            "Das bisherige Kerncompaktlager (Zulsaaung bis 2016) wird nicht mehr vertrieben."});
  // 8. An import from a program of a lower feature level.
  if (Variant_Import_Flag && c.feature_level < Variant_UA_UB_Flag) {
    j->further_settings = 1;
    j->separate_graphics_window = saved_graphics_window;
  }
  // 9. A variant without frame functions.
  if (!Variant_UA_UB_Flag) {
    j->equilibrium = 1;
    j->equilibrium_check = 0;
    j->neglect_deflection_forces = 1;
    if (!Is_Splice_Plate_Joint(&g)) j->separate_graphics_window = 0;
  }
  // 10. Feature-level warning.
  const bool above_level = ((application == 153 || application == 154) && c.feature_level > Variant_UA_UB_Flag) ||
                           (application == 161 && c.feature_level > Variant_UC_Flag);
  if (above_level && !Refresh_Mode)
    PrintMessage("%s", Variant_Import_Flag ? "!! ACHTUNG !!\nDie Importdaten erfordern eine höhere Ausbaustufe des Programms\nDie Daten werden ggf. nicht korrekt importiert."_cp
                                           : "!! ACHTUNG !!\nDie Eingabedaten erfordern eine höhere Ausbaustufe des Programms\nDie Daten werden ggf. nicht korrekt eingelesen."_cp);
  // 11.
  if (fv <= 10 && g.kind == Joint_Kind_Beam_To_Column && s0.e_1_prime > 0.1) j->further_settings = 1;
  // 12.–14. Changed weld and component methods.
  if (fv <= 11 && j->weld_verification)
    Notice({"*** Nachweis der Schweißnähte ***\nNach der konventionellen Methode werden die Querkräfte\njetzt alleine von den Stegnähten übernommen."_cp});
  if (fv <= 13 && j->use_partial_forces_method && c.old_partial_flag && !j->weld_verification)
    Notice({"*** Grundkomponenten mit Teilschnittgrößen ***\nDie Berechnung der Grundkomponente 19 wird nicht mehr unterstützt.\nAktivieren Sie bitte den Nachweis der Schweißnähte."_cp});
  if (fv <= 17 && Variant_UA_UB_Flag && j->weld_verification)
    Notice({"*** Schweißnahtnachweis bei Voute/Trägerneigung ***\nBisher wurden die Umlenkkräfte bei nicht rechtwinkligen Verbindungen nicht berücksichtigt.\nJetzt erfolgt ein zusätzlicher Nachweis, der deaktiviert werden kann (s. weitere Einstellugen)"_cp});
  // 15. A joint of the frame variants read by a variant without them.
  if (!Variant_UA_UB_Flag && c.feature_level >= 1) {
    if (g.side == Joint_Side_Left) {
      Copy_Joint_Side_Data(&g.sides[1], &g.sides[0]);
      Notice({"In diese Programmversion können nur rechtsseitige Verbindungen geladen werden."_cp,
              "Die Geometrie wird angepasst, die Transformation der Schnittgrößen erfolgt jedoch nicht!"_cp},
             true);
    } else {
      Copy_Joint_Side_Data(&g.sides[0], &g.sides[1]);
    }
    if (s0.bolts_per_row == 4) {
      bool uneven = false;
      for (int i = 0; i < std::min(s0.n_bolt_rows, Max_Bolt_Rows); ++i) uneven |= s0.row_bolts[i] != 4;
      if (uneven)
        Notice({"In diese Programmversion können nur Stöße mit einer gleichmäßigen Anzahl"_cp,
                "von 4 Schrauben je Reihe geladen werden. Die Geometrie wird angepasst."},
               true);
    }
  }
}

// The variant adaptation; false when reading ends here (a one-sided frame corner of the
// frame-corner program without frame functions).
bool Adapt_To_Variant(Ctx& c) {
  const int application = Application();
  Apply_Variant_Options(c.j, application);
  Restrict_Joint_To_Variant(c.g);
  if (application == 154 && !Variant_UA_UB_Flag) return false;
  const Joint_Geometry_Rec& g = *c.g;
  const bool end_plate = g.sides[0].connection_kind == Connection_End_Plate ||
                         (g.side == Joint_Side_Both && g.sides[1].connection_kind == Connection_End_Plate);
  if (Variant_UA_UB_Flag && !c.j->further_settings && end_plate && g.auto_bolt_groups && !g.auto_group_method)
    Notice({"Ein verbessertes Verfahren zur automatischen Bildung von Schraubengruppen wurde implementiert.",
            "------", "Um ältere Ergebnisse zu reproduzieren, kann die Einstellung geändert werden,"_cp,
            "indem der Schalter 'weitere Einstellungen' auf dem ersten Registerblatt gesetzt wird.",
            "Der Schalter zur Änderung des Verfahrens für 'Schraubengruppen automatisch bilden'"_cp,
            "befindet sich in den Registern zur Anschlussbeschreibung."});
  return true;
}

// A joint of another application, when the caller reads the position's own input: it is not
// adapted to the running one (which would verify it as a joint of another kind).
int Read_Feature_Level = 0;

bool Other_Application(const Ctx& c, bool own_only) {
  return own_only && !Variant_Import_Flag && !Joint_Belongs_To_Application(c.g, Application(), c.feature_level);
}

// The joint as read written again with the file's versions, as far as the line where reading
// stopped, with the places of its records.
void Write_Again(const Ctx& read, Layout_Read* r) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* out = open_memstream(&buffer, &size);
  if (out == nullptr) return;
  Ctx c{};
  c.j = read.j;
  c.g = read.g;
  c.fv = read.fv;
  c.dv = read.dv > 0 && read.dv <= Joint_Data_Version ? read.dv : Joint_Data_Version;
  c.writing = 1;
  c.marks = &r->marks;
  if (std::fprintf(out, " %d\n", c.fv) >= 0) (void)Walk(c, out, Joint_Layout);
  std::fclose(out);
  r->written.assign(buffer, size);
  std::free(buffer);
}

// Why the text is no joint whole, noted as the reason of the read: a line that holds fewer or
// more values than its record, a value that does not read as its field's, the file ending in
// a record, a record newer than the program. True when the text holds its records whole.
bool Whole_Text(const Ctx& c, FILE* file, long start, bool failed) {
  int found = 0, own = 0;
  const bool newer = Refused_Record_Version(&found, &own);
  const bool ended = std::feof(file) != 0;
  const long stop = std::ftell(file);
  if (start < 0 || stop < start || std::fseek(file, 0, SEEK_SET) != 0) return !failed;
  Layout_Read r;
  for (long i = 0;; ++i) {
    const int ch = std::fgetc(file);
    if (ch == EOF || (i >= stop && ch == '\n')) break;
    r.file_text.push_back(static_cast<char>(ch));
  }
  std::clearerr(file);
  std::fseek(file, stop, SEEK_SET);
  if (ended) (void)std::fgetc(file);  // the end stays seen
  r.start = start;
  r.stop = stop;
  r.failed = failed;
  r.ended = ended;
  r.failed_record = c.record;
  // Only a file of the writer's versions has the writer's lines; an older geometry's blocks
  // were written by older writers: its header is compared.
  r.compare_lines = c.fv == Joint_File_Version;
  if (c.dv != Joint_Data_Version) r.compare_until = c.data_version_end;
  if (r.compare_lines) Write_Again(c, &r);
  if (newer) {
    r.ended = false;
    r.stop_cause = "Version " + std::to_string(found) + " ist neuer als die des Programms (" + std::to_string(own) + ")";
  }
  const Layout_Fault fault = Joint_Layout_Fault(r, Joint_Int_Field_Name, c.j);
  if (fault.text.empty()) return true;
  // A line that lost or gained a value comes first: every refusal after it read shifted values.
  Refuse_Read(fault.text, fault.before_stop);
  return false;
}

int Read_Body(Ctx& c, FILE* file, int saved_graphics_window, bool own_only) {
  Joint_Rec* joint = c.j;
  const long start = std::ftell(file);
  if (std::fscanf(file, "%d", &c.fv) != 1) return 1;
  if (c.fv < 0) {
    Reset_Joint_Record(joint);
    return 2;
  }
  if (!Check_Record_Version(c.fv, Joint_File_Version, Variant_Import_Flag)) {
    Refuse_Read("Dateiversion " + std::to_string(c.fv) + " ist neuer als die des Programms (" +
                    std::to_string(Joint_File_Version) + ")",
                false);
    return 1;
  }
  int skip_header = 0;
  if (c.fv == 1) {
    int values[6];
    int count = 0;
    const int reduced = Read_Reduced_Layout(file, joint, values, &count);
    if (reduced == 1 && Other_Application(c, own_only)) return Joint_File_Other_Application;
    if (reduced != 0) return reduced == 1 ? 0 : 1;
    if (count != 3) return 1;
    joint->component_flags = values[0];
    joint->run_checks = values[1];
    joint->uniform_steel_grade = values[2];
    skip_header = 3;
  }
  const bool failed = Walk(c, file, Joint_Layout + skip_header, static_cast<int>(std::size(Joint_Layout)) - skip_header) != 0;
  if (!Whole_Text(c, file, start, failed) || failed) return 1;
  // A value outside its set is no joint of any application: it is refused by name before the
  // joint's kind decides which application it belongs to, or anything maps it to a choice.
  if (!Joint_Coded_Fields_In_Set(*joint)) return 1;
  Read_Feature_Level = c.feature_level;
  if (Other_Application(c, own_only)) return Joint_File_Other_Application;
  Migrate(c, saved_graphics_window);
  if (!Adapt_To_Variant(c)) return 0;
  return 0;
}

}  // namespace

int Write_Joint_File(FILE* file, const Joint_Rec* joint) {
  return Write_Joint_File_Versions(file, joint, Joint_File_Version, Joint_Data_Version);
}

int Write_Joint_File_Versions(FILE* file, const Joint_Rec* joint, int file_version, int data_version) {
  if (file == nullptr || joint == nullptr) return 1;
  // The walk only reads the record when writing.
  Ctx c{};
  c.j = const_cast<Joint_Rec*>(joint);
  c.g = &c.j->geometry;
  c.fv = file_version;
  c.dv = data_version;
  c.writing = 1;
  if (std::fprintf(file, " %d\n", c.fv) < 0) return 1;
  if (Walk(c, file, Joint_Layout) != 0) return 1;
  return std::ferror(file) ? 1 : 0;
}

namespace {

int Read_Joint(FILE* file, Joint_Rec* joint, bool own_only) {
  if (file == nullptr || joint == nullptr) return 1;
  const int saved_graphics_window = joint->separate_graphics_window;
  Forget_Refused_Coded_Value();
  Forget_Refused_Record_Version();
  Read_Feature_Level = 0;
  Init_New_Joint_Record(joint);
  Ctx c{};
  c.j = joint;
  c.g = &joint->geometry;
  const int result = Read_Body(c, file, saved_graphics_window, own_only);
  if (result == Joint_File_Other_Application) return result;
  Joint_Geometry_Rec& g = joint->geometry;
  Check_Joint_Data(&g, g.kind == Joint_Kind_Frame_Corner && g.sub_kind == 2 ? 1 : 0, nullptr, 0, 0);
  return result;
}

}  // namespace

int Read_Joint_File(FILE* file, Joint_Rec* joint) { return Read_Joint(file, joint, false); }

int Read_Own_Joint_File(FILE* file, Joint_Rec* joint) { return Read_Joint(file, joint, true); }

int Joint_File_Feature_Level() { return Read_Feature_Level; }

const char* Joint_File_Refused_Value() { return Refused_Coded_Value().c_str(); }

bool Joint_File_Refused_A_Value() { return Refused_A_Value(); }
