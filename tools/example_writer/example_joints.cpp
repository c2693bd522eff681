#include "example_joints.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "foundation/program_globals.h"
#include "foundation/string_helpers.h"
#include "profiles/library_link.h"
#include "profiles/profile_validation.h"

namespace {

struct Combination {
  const char* name;
  double N, M, V;     // right beam (b), statics signs, kN and kNm
  double N2, M2, V2;  // left beam (b2)
};

void Set_Combinations(Joint_Rec* joint, const Combination* list, int count, int wanted) {
  const int n = wanted > 0 ? wanted : count;
  Free_Load_Set(&joint->load_set);
  Alloc_Load_Set(&joint->load_set, n, Load_Mode_Node);
  for (int i = 0; i < n; ++i) {
    const Combination& c = list[i % count];
    Load_Case_Rec& lc = joint->load_set.node_cases[i];
    // Copies beyond the example's own combinations scale the forces down a little, so that
    // every combination is a case of its own.
    const double f = i < count ? 1.0 : 1.0 - 0.5 * static_cast<double>(i) / n;
    if (i < count)
      std::snprintf(lc.name, sizeof lc.name, "%s", c.name);
    else
      std::snprintf(lc.name, sizeof lc.name, "LK %d", i + 1);
    lc.b[0] = c.N * 1e3;
    lc.b[1] = c.M * 1e6 * f;
    lc.b[2] = c.V * 1e3 * f;
    lc.b2[0] = c.N2 * 1e3;
    lc.b2[1] = c.M2 * 1e6 * f;
    lc.b2[2] = c.V2 * 1e3 * f;
  }
}

// HE 300 B column, IPE 360 beams right and left on extended end plates 220 × 20, S235,
// two rows of 2 M20 10.9 each side (row 1 in the extension, row 2 below the tension flange).
int Two_Sided(Joint_Rec* joint, int wanted) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Both;
  if (Set_Library_Profile(&g.column, Profile_Class_H, "HE300B") != 0) return 1;
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, "IPE360", 20.0, 220.0, 80.0, 20.0, 40.0, 40.0, 90.0, 7.0, 5.0);
    if (std::strcmp(s.beam.profile.name, "IPE360") != 0) return 1;
  }
  // Hogging on both sides, the right beam carrying more: the web panel takes the difference.
  const Combination list[] = {
      {"LK 1", 0.0, -160.0, 140.0, 0.0, -90.0, -100.0},
      {"LK 2", 0.0, -120.0, 110.0, 0.0, -120.0, -110.0},
      {"LK 3", 0.0, -60.0, 60.0, 0.0, -40.0, -40.0},
  };
  Set_Combinations(joint, list, 3, wanted);
  return 0;
}

// IPE 400 S235 spliced with extended end plates 200 × 20 (80 mm above the beam, flush below),
// two rows of 2 M20 10.9 (row 1 in the extension, row 2 below the tension flange).
int Beam_Splice(Joint_Rec* joint, int wanted) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Beam_Splice;
  g.side = Joint_Side_Right;
  // Both sides alike: the splice uses the first, the second stays a copy of it.
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, "IPE400", 20.0, 200.0, 80.0, 20.0, 40.0, 40.0, 90.0, 7.0, 5.0);
    if (std::strcmp(s.beam.profile.name, "IPE400") != 0) return 1;
  }
  const Combination list[] = {
      {"LK 1", 0.0, -180.0, 90.0, 0.0, 0.0, 0.0},
      {"LK 2", 0.0, -120.0, 150.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// The beam splice of application 161: the IPE 400 splice above with a thermal separation
// layer 20 mm thick between its end plates, 10 mm inside their edges all round (480 × 180), by
// the approval until 2029; the bolts are preloaded with F_p,C = 100 kN each, which presses the
// layer.
int Separation_Layer(Joint_Rec* joint, int wanted) {
  if (Beam_Splice(joint, wanted) != 0) return 1;
  for (Joint_Side_Rec& s : joint->geometry.sides) {
    s.n_separation_layers = 2;
    s.separation_layer.t = 20.0;
    s.e_e = 10.0;
    s.gamma_e = 1.0;
    s.bolts.hv_set = 1;
    s.bolts.slip_resistant = 0;
    s.preload_bolt_forces = 1;
    s.F_p_C = 100e3;
  }
  return 0;
}

// IPE 300 S235 welded on both faces of an intermediate plate 20 mm thick reaching 20 mm beyond
// each flange (its width and length follow from the beam), fillet welds 7 mm at the flanges
// and 4 mm at the web.
int Welded_Splice(Joint_Rec* joint, int wanted) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Beam_Splice;
  g.side = Joint_Side_Right;
  for (Joint_Side_Rec& s : g.sides) {
    if (Set_Library_Profile(&s.beam.profile, Profile_Class_I, "IPE300") != 0) return 1;
    s.connection_kind = Connection_Welded;
    s.full_penetration = 0;
    s.welds[0].a = 7.0;
    s.welds[1].a = 4.0;
    s.welds[2].a = 7.0;
  }
  g.intermediate_plate.t = 20.0;
  g.intermediate_plate.b = 200.0;
  g.intermediate_plate.l = 400.0;
  g.h_zw_o = 20.0;
  g.h_zw_u = 20.0;
  const Combination list[] = {
      {"LK 1", 0.0, -60.0, 150.0, 0.0, 0.0, 0.0},
      {"LK 2", 0.0, -100.0, 80.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// Frame corner (application 154) of an HE 300 B column and an IPE 300 beam S235 on an end plate
// 200 × 20 (flush at the top, 20 mm below the beam) with two rows of 2 M20 10.9; a tension
// plate 15 × 150 × 600 welded on the column head from its far flange and bolted to the beam's
// upper flange beyond the end plate with 3 rows of 2 of the joint's M20 10.9 (thread in the
// shear plane), e_z1 50 from its free end, e_z2 40, pitches 70.
int Tension_Plate_Corner(Joint_Rec* joint, int wanted) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.side = Joint_Side_Right;
  g.sub_kind = 1;
  if (Set_Library_Profile(&g.column, Profile_Class_H, "HE300B") != 0) return 1;
  g.column_stiffeners = 1;
  g.column_stiffener.t = 12.0;
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, "IPE300", 20.0, 200.0, 0.0, 20.0, 50.0, 60.0, 160.0, 7.0, 5.0);
    if (std::strcmp(s.beam.profile.name, "IPE300") != 0) return 1;
  }
  g.t_k = 15.0;
  g.tension_plate = 1;
  g.tension_plate_rows = 3;
  g.l_z = 600.0;
  g.e_z1 = 50.0;
  g.e_z2 = 40.0;
  g.p_z[0] = g.p_z[1] = 70.0;
  g.tension_plate_thread_in_shear_plane = 1;
  // The derivations of the welded connection and of the plate's components belong to the list.
  joint->print_options.intermediate_results = 1;
  joint->print_options.results_level = 2;
  const Combination list[] = {
      {"LK 1", 0.0, -90.0, 60.0, 0.0, 0.0, 0.0},
      {"LK 2", 0.0, -60.0, 100.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// The default splice-plate joint of application 165: two HE 280 A S235 beams, the default
// splice-plate sets (flanges: outer 8 × 260 × 400 and inner 2 × 8 × 100, web 2 × 8 × 190;
// M16 10.9), the load split by the plate stiffnesses, a sagging moment of 100 kNm alone and
// the tabular results level with its utilisation table.
int Splice_Plates(Joint_Rec* joint, int wanted) {
  joint->load_distribution = 1;
  joint->print_options.results_level = 3;
  const Combination list[] = {
      {"LK 1", 0.0, 100.0, 0.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 1, wanted);
  return 0;
}

// A joint of one beam on the right of the column; 1 when the column is not in the profile data.
int One_Sided_Joint(Joint_Rec* joint, const char* column) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  return Set_Library_Profile(&g.column, Profile_Class_H, column);
}

// HE 300 B column, IPE 300 beam S235 on a top and a bottom flange cleat L 120 × 12 of 170 mm,
// one row of 2 M20 10.9 in the leg on the column flange (60 mm from its edge), two rows at
// the beam flange: the thin cleat leg in bending governs the moment, the bolts bearing on the
// narrow beam flange the flange force.
int Flange_Cleat(Joint_Rec* joint, int wanted) {
  if (One_Sided_Joint(joint, "HE300B") != 0) return 1;
  Joint_Geometry_Rec& g = joint->geometry;
  // The cleat as the equivalent T-stub alone, without the extra check of the leg at its root.
  g.cleat_leg_bending = 0;
  // The 150 mm beam flange leaves its bolts 20 mm from its edges and the row nearest the
  // column 22 mm from the beam's end, below 1.2·d_0 = 26.4 mm: the distances are reported
  // (a further setting), not refused, so that the list shows them and the bearing they give.
  joint->further_settings = 1;
  g.check_bolt_spacings = 2;
  for (Joint_Side_Rec& s : g.sides) {
    if (Set_Library_Profile(&s.beam.profile, Profile_Class_I, "IPE300") != 0) return 1;
    if (Set_Library_Profile(&s.flange_cleat, Profile_Class_Angle, "L120X12") != 0) return 1;
    s.connection_kind = Connection_Flange_Cleats;
    s.b_a = 170.0;
    s.g_a = 8.0;
    s.e_o = 60.0;
    s.e_2 = 30.0;
    s.w_2 = 110.0;
    s.n_bolt_rows = 1;
    s.n_t = 2;
    s.e_t = 40.0;
    s.p_t = 50.0;
  }
  // The list shows the joint's initial rotational stiffness with its coefficients.
  joint->rotational_stiffness = 1;
  const Combination list[] = {
      {"LK 1", 0.0, -24.0, 40.0, 0.0, 0.0, 0.0},
      {"LK 2", 0.0, -25.0, 80.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// HE 300 M column, IPE 300 beam S235 with a welded haunch below it (flange 150 × 12, web 8 mm,
// 800 mm long at 15°, so no smaller than the beam's flange and web), extended end plate
// 240 × 30 over beam and haunch, four rows of 2 M27 10.9: the haunch flange in compression
// governs.
int Haunch(Joint_Rec* joint, int wanted) {
  if (One_Sided_Joint(joint, "HE300M") != 0) return 1;
  Joint_Geometry_Rec& g = joint->geometry;
  // The joint's bolts serve every side.
  joint->bolts.size = Bolt_Size_M27;
  Check_Fastener_Rec(&joint->bolts, nullptr, 0);
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, "IPE300", 30.0, 240.0, 90.0, 20.0, 50.0, 45.0, 110.0, 8.0, 5.0);
    if (std::strcmp(s.beam.profile.name, "IPE300") != 0) return 1;
    s.n_bolt_rows = 4;
    s.pitch[1] = 80.0;
    s.pitch[2] = 80.0;
    Beam_Member_Rec& b = s.beam;
    b.theta_b = 0.0;
    b.theta_v = 15.0;
    b.L_v = 800.0;
    b.t_w_v = 8.0;
    b.b_f_v = 150.0;
    b.t_f_v = 12.0;
    b.a_v = 4.0;
    b.haunch_rolled = 0;
  }
  const Combination list[] = {
      {"LK 1", 0.0, -230.0, 100.0, 0.0, 0.0, 0.0},
      {"LK 2", 0.0, -150.0, 160.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// Frame corner (application 154) of an HE 300 B column and an IPE 450 beam S235 with a welded
// haunch below it (flange 190 × 14.6, web 9.4 mm, 900 mm long at 12°), on an end plate
// 220 × 25 over beam and haunch (flush at the top), three rows of 2 M27 10.9 at e_2 60, listed
// with its design forces, their sketches and the derivations.
int Haunch_Corner(Joint_Rec* joint, int wanted) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.side = Joint_Side_Right;
  if (Set_Library_Profile(&g.column, Profile_Class_H, "HE300B") != 0) return 1;
  joint->bolts.size = Bolt_Size_M27;
  Check_Fastener_Rec(&joint->bolts, nullptr, 0);
  for (Joint_Side_Rec& s : g.sides) {
    End_Plate_Side(&s, "IPE450", 25.0, 220.0, 0.0, 20.0, 60.0, 70.0, 100.0, 8.0, 5.0);
    if (std::strcmp(s.beam.profile.name, "IPE450") != 0) return 1;
    s.n_bolt_rows = 3;
    s.pitch[1] = 100.0;
    Beam_Member_Rec& b = s.beam;
    b.theta_b = 0.0;
    b.theta_v = 12.0;
    b.L_v = 900.0;
    b.t_w_v = 9.4;
    b.b_f_v = 190.0;
    b.t_f_v = 14.6;
    b.a_v = 4.0;
    b.haunch_rolled = 0;
  }
  joint->print_options.intermediate_results = 1;
  joint->print_options.results_level = 2;
  joint->print_options.sketches = 1;
  const Combination list[] = {
      {"LK 1", -80.0, -250.0, 120.0, 0.0, 0.0, 0.0},
      {"LK 2", -40.0, -180.0, 150.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// The joint of the reference position (HE 280 A column and beam S235 on an extended end plate
// 280 × 20, three rows of 2 M20, welds 4 mm), listed with its derivations and their sketches.
int Sketches(Joint_Rec* joint, int wanted) {
  if (One_Sided_Joint(joint, "HE280A") != 0) return 1;
  for (Joint_Side_Rec& s : joint->geometry.sides) {
    End_Plate_Side(&s, "HE280A", 20.0, 280.0, 80.0, 20.0, 50.0, 40.0, 90.0, 4.0, 4.0);
    if (Set_Library_Profile(&s.beam.profile, Profile_Class_H, "HE280A") != 0) return 1;
    s.n_bolt_rows = 3;
    s.pitch[1] = 170.0;
  }
  const Combination list[] = {
      {"LK 1", 0.0, -120.0, 85.0, 0.0, 0.0, 0.0},
      {"LK 2", 40.0, -90.0, 60.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// Transverse column stiffeners of thickness t_st (welds a_st_f to the flanges, a_st_w to the
// web) and on every side the beam welded to the column flange (flange welds a_f, web welds
// a_w); 1 when the beam is not in the profile data.
int Stiffened_Welded_Sides(Joint_Geometry_Rec* g, double t_st, double a_st_f, double a_st_w, const char* beam,
                           double a_f, double a_w) {
  g->column_stiffeners = 1;
  g->column_stiffener.t = t_st;
  g->a_st_f_c = a_st_f;
  g->a_st_w_c = a_st_w;
  for (Joint_Side_Rec& s : g->sides) {
    if (Set_Library_Profile(&s.beam.profile, Profile_Class_I, beam) != 0) return 1;
    s.connection_kind = Connection_Welded;
    s.welds[0].a = s.welds[2].a = a_f;
    s.welds[1].a = a_w;
  }
  return 0;
}

// HE 300 B column with a pair of 12 mm stiffeners at each beam flange (welds 5 to the flanges,
// 4 to the web), IPE 300 beam S235 welded to its flange (flange welds 7, web welds 4): beside
// the component method the welds, the stiffeners and the column web as a shear panel are
// verified.
int Stiffened(Joint_Rec* joint, int wanted) {
  if (One_Sided_Joint(joint, "HE300B") != 0) return 1;
  Joint_Geometry_Rec& g = joint->geometry;
  if (Stiffened_Welded_Sides(&g, 12.0, 5.0, 4.0, "IPE300", 7.0, 4.0) != 0) return 1;
  const Combination list[] = {
      {"LK 1", 0.0, -120.0, 100.0, 0.0, 0.0, 0.0},
      {"LK 2", -50.0, -110.0, 80.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// The frame corner of the stiffened family (application 154, the column ending at the beam):
// a welded column I 500 × 300, flanges 9, web 7, profile welds 4, S235, with a pair of 20 mm
// stiffeners at the beam's lower flange, an IPE 400 welded to the column flange (flange welds
// 7, web welds 5). The column's slender web and wide flanges are verified for plate and shear
// buckling by the effective cross-section.
int Stiffened_Corner(Joint_Rec* joint, int wanted) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.side = Joint_Side_Right;
  g.sub_kind = 1;
  Steel_Profile_Rec& c = g.column;
  Reset_Steel_Profile(&c);
  c.source = Profile_Source_Parametrised;
  c.profile_class = Profile_Class_I;
  c.rolled = 0;
  c.symmetric = 1;
  c.h = 500.0;
  c.b_fo = c.b_fu = 300.0;
  c.t_fo = c.t_fu = 9.0;
  c.t_w = 7.0;
  c.a_o = c.a_u = 4.0;
  std::snprintf(c.name, sizeof c.name, "%s", "I 500x300x9x7");
  Validate_Steel_Profile(&c, nullptr, 0, "");
  g.t_k = 20.0;
  if (Stiffened_Welded_Sides(&g, 20.0, 6.0, 4.0, "IPE400", 7.0, 5.0) != 0) return 1;
  const Combination list[] = {
      {"LK 1", 0.0, -120.0, 100.0, 0.0, 0.0, 0.0},
      {"LK 2", -50.0, -100.0, 120.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

// Frame corner (application 154) of an HE 300 B column with a pair of 12 mm stiffeners at the
// beam's lower flange and an IPE 300 beam S235 welded to its flange (flange welds 7, web welds
// 4), the beam spliced 300 mm from the face by a flush end plate 20 mm with two rows of 2 M20
// 10.9 (e_2 35, the first row 50 below the top, pitch 90; welds 7 at the flanges, 4 at the
// web): with the additional checks the splice is verified as a beam splice of its own under
// the forces at it.
int Corner_Beam_Splice(Joint_Rec* joint, int wanted) {
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = Joint_Kind_Frame_Corner;
  g.side = Joint_Side_Right;
  g.sub_kind = 1;
  if (Set_Library_Profile(&g.column, Profile_Class_H, "HE300B") != 0) return 1;
  if (Stiffened_Welded_Sides(&g, 12.0, 5.0, 4.0, "IPE300", 7.0, 4.0) != 0) return 1;
  for (Joint_Side_Rec& s : g.sides) {
    Beam_Member_Rec& b = s.beam;
    b.end_plate_splice = 1;
    b.L_v = 300.0;
    b.splice_end_plate.t = 20.0;
    b.e_2_s = 35.0;
    b.e_o_s = 50.0;
    b.p_s = 90.0;
    b.a_1_s = 7.0;
    b.a_2_s = 4.0;
    b.a_3_s = 7.0;
  }
  joint->check_haunch_beam_connection = 1;
  const Combination list[] = {
      {"LK 1", 0.0, -100.0, 20.0, 0.0, 0.0, 0.0},
      {"LK 2", -40.0, -80.0, 120.0, 0.0, 0.0, 0.0},
  };
  Set_Combinations(joint, list, 2, wanted);
  return 0;
}

}  // namespace

int Set_Library_Profile(Steel_Profile_Rec* profile, int profile_class, const char* name) {
  Reset_Steel_Profile(profile);
  profile->source = Profile_Source_Library;
  profile->profile_class = profile_class;
  Library_Profile_Handle_Rec handle;
  profile->new_manager = Init_Profile_Manager_Link(&handle);
  Lookup_Library_Profile(&handle, name);
  Fill_Profile_From_Library(&handle, profile);
  Trim_Blanks(profile->name);
  Set_Material_Standard(&profile->material);
  if (std::strcmp(profile->name, name) != 0) {
    std::fprintf(stderr, "profile %s is not in the profile data\n", name);
    return 1;
  }
  Validate_Steel_Profile(profile, nullptr, 0, "");
  return 0;
}

void End_Plate_Side(Joint_Side_Rec* s, const char* beam, double t_p, double b_p, double h_po, double h_pu,
                    double e_2, double e_o, double p_1, double a_f, double a_w) {
  Set_Library_Profile(&s->beam.profile, Profile_Class_I, beam);
  s->connection_kind = Connection_End_Plate;
  s->end_plate.t = t_p;
  s->end_plate.b = b_p;
  s->h_po = h_po;
  s->h_pu = h_pu;
  s->e_2 = e_2;
  s->n_bolt_rows = 2;
  s->e_o = e_o;
  s->pitch[0] = p_1;
  s->welds[0].a = a_f;
  s->welds[1].a = a_w;
  s->welds[2].a = a_f;
}

int Build_Example_Joint(const char* which, Joint_Rec* joint, int wanted, int mnv) {
  const std::string name = which ? which : "";
  // The splice-plate joint is a joint of its own application, without the frame variants.
  if (name == "splice_plates") {
    setenv("JX_APPLICATION_NUMBER", "165", 1);
    Variant_UA_UB_Flag = 0;
  }
  // So is the splice with a thermal separation layer, which chooses the layer's approval.
  if (name == "separation_layer") {
    setenv("JX_APPLICATION_NUMBER", "161", 1);
    Variant_UA_UB_Flag = 0;
    Variant_UC_Flag = 1;
  }
  Reset_Joint_Record(joint);
  // The welds at the beam carry its forces into the end plate, the column or the other beam (a
  // welded splice's bending resistance is theirs alone): the examples whose welds the weld check
  // verifies verify them. Left out: the cleats and the splice plates (no such welds) and the
  // tension plate (its welded connection is verified without them). The web stiffener checks
  // belong to the stiffened examples only.
  joint->weld_verification = name == "two_sided" || name == "beam_splice" || name == "separation_layer" ||
                                     name == "welded_splice" ||
                                     name == "sketches" || name == "haunch" || name == "stiffened" ||
                                     name == "stiffened_corner" || name == "corner_beam_splice"
                                 ? 1
                                 : 0;
  joint->stiffener_check = 0;
  int result = 1;
  if (name == "two_sided")
    result = Two_Sided(joint, wanted);
  else if (name == "beam_splice")
    result = Beam_Splice(joint, wanted);
  else if (name == "separation_layer")
    result = Separation_Layer(joint, wanted);
  else if (name == "welded_splice")
    result = Welded_Splice(joint, wanted);
  else if (name == "tension_plate")
    result = Tension_Plate_Corner(joint, wanted);
  else if (name == "haunch_corner")
    result = Haunch_Corner(joint, wanted);
  else if (name == "corner_beam_splice")
    result = Corner_Beam_Splice(joint, wanted);
  else if (name == "stiffened") {
    result = Stiffened(joint, wanted);
    // The local checks of the welded joint, with their derivations.
    joint->stiffener_check = 1;
    joint->elastic_shear_panel_check = 1;
    joint->print_options.results_level = 2;
  }
  else if (name == "stiffened_corner") {
    result = Stiffened_Corner(joint, wanted);
    joint->stiffener_check = 1;
    joint->plate_buckling = 1;
    joint->buckling_method = 1;
    joint->print_options.results_level = 2;
  } else if (name == "splice_plates")
    result = Splice_Plates(joint, wanted);
  else if (name == "flange_cleat" || name == "haunch" || name == "sketches") {
    result = name == "haunch" ? Haunch(joint, wanted) : name == "sketches" ? Sketches(joint, wanted) : Flange_Cleat(joint, wanted);
    // The derivation of the governing component belongs to these examples' lists.
    joint->print_options.intermediate_results = 1;
    joint->print_options.results_level = 2;
    joint->print_options.sketches = 1;
  } else
    std::fprintf(stderr, "unknown example %s\n", name.c_str());
  if (result != 0) return result;
  if (mnv) joint->geometry.use_mnv_interaction = 1;
  Update_Steel_Grade_Thickness(joint);
  Check_Joint_Data(&joint->geometry, 0, nullptr, 0, 0);
  return 0;
}
