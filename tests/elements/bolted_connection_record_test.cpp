// The bolted-connection record: defaults, copy, file block with its old versions and bad
// blocks, and the input check with the distances of EN 1993-1-8 Table 3.3.
#include "elements/bolted_connection_record.h"

#include "elements/element_services.h"
#include "element_test_support.h"
#include "lap_joint_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using element_test::List_Capture;
using namespace lap_test;

std::string Contents(FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string all;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) all.append(buffer, n);
  return all;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BoltedConnectionRecord, Defaults) {
  Bolted_Connection_Rec rec;
  rec.factors = Shared_Factors();
  rec.e1 = 5;
  EXPECT_EQ(Init_Bolted_Connection_Rec(&rec), 0);
  EXPECT_EQ(rec.shear_category, Shear_Category_A);
  EXPECT_EQ(rec.tension_category, Tension_Category_D);
  EXPECT_EQ(rec.shear_planes, 1);
  EXPECT_EQ(rec.check_punching + rec.check_shear + rec.check_bearing + rec.check_slip + rec.check_net_section +
                rec.check_tension,
            6);
  EXPECT_EQ(rec.block_tearing, 0);
  EXPECT_EQ(rec.bolts_per_row, 0);
  EXPECT_EQ(rec.e1, 0.0);
  EXPECT_EQ(rec.factors, nullptr);
  EXPECT_EQ(rec.fastener.kind, Fastener_Bolt);
  EXPECT_EQ(Init_Bolted_Connection_Rec(nullptr), 0);
  EXPECT_EQ(Get_Lap_Category_Letter(Shear_Category_C), 'C');
  EXPECT_EQ(Get_Lap_Category_Letter(Tension_Category_E), 'E');
}

Bolted_Connection_Rec Filled() {
  Bolted_Connection_Rec rec = Bolt_Joint(M20, C10_9, 15, 1);
  rec.plate_2.t = 12;
  rec.filler_plate = 1;
  rec.t_p = 4;
  rec.shear_category = Shear_Category_C;
  rec.tension_category = Tension_Category_E;
  rec.options = Lap_Thread_In_Shear_Plane | Lap_Centric_Block;
  rec.e1 = 35;
  rec.e1_2 = 40;
  rec.e2 = 30;
  rec.p1 = 70;
  rec.p2 = 60;
  rec.distances_unchecked = 1;
  rec.A_net = 1234.5;
  rec.shear_planes = 2;
  rec.slip_class = 2;
  rec.delta_t = 1.5;
  rec.eye_bar_geometry = 1;
  rec.check_punching = 0;
  rec.check_slip = 0;
  rec.block_tearing = 1;
  rec.A_nt = 500;
  rec.A_nv = 1500;
  rec.angle = 1;
  rec.bolts_per_row = 3;
  rec.A_net_L = 600;
  rec.L_j = 400;
  rec.slot_bearing_share = 50;
  rec.F_v_Ed = 30000;
  rec.F_v_Ed_ser = 20000;
  rec.sum_F_v_Ed = 120000;
  rec.F_t_Ed = 45000;
  rec.F_t_Ed_ser = 30000;
  rec.V_eff_Ed = 200000;
  rec.N_Ed = 80000;
  rec.M_Ed = 7;
  rec.F_v_Rd = 9;
  rec.U_max = 0.5;
  rec.result_flags = 3;
  return rec;
}

void Expect_Same_Input(const Bolted_Connection_Rec& a, const Bolted_Connection_Rec& b) {
  // The element blocks are those of their own records; here only that each lands in place.
  EXPECT_EQ(a.fastener.size, b.fastener.size);
  EXPECT_EQ(a.fastener.strength_class, b.fastener.strength_class);
  EXPECT_EQ(a.fastener.hv_set, b.fastener.hv_set);
  EXPECT_EQ(a.fastener.slip_resistant, b.fastener.slip_resistant);
  EXPECT_DOUBLE_EQ(a.plate_1.t, b.plate_1.t);
  EXPECT_DOUBLE_EQ(a.plate_2.t, b.plate_2.t);
  EXPECT_EQ(a.plate_2.material.grade, b.plate_2.material.grade);
  EXPECT_EQ(a.filler_plate, b.filler_plate);
  EXPECT_DOUBLE_EQ(a.t_p, b.t_p);
  EXPECT_EQ(a.shear_category, b.shear_category);
  EXPECT_EQ(a.tension_category, b.tension_category);
  EXPECT_EQ(a.options, b.options);
  EXPECT_DOUBLE_EQ(a.e1, b.e1);
  EXPECT_DOUBLE_EQ(a.e1_2, b.e1_2);
  EXPECT_DOUBLE_EQ(a.e2, b.e2);
  EXPECT_DOUBLE_EQ(a.p1, b.p1);
  EXPECT_DOUBLE_EQ(a.p2, b.p2);
  EXPECT_EQ(a.distances_unchecked, b.distances_unchecked);
  EXPECT_DOUBLE_EQ(a.A_net, b.A_net);
  EXPECT_EQ(a.shear_planes, b.shear_planes);
  EXPECT_EQ(a.slip_class, b.slip_class);
  EXPECT_DOUBLE_EQ(a.delta_t, b.delta_t);
  EXPECT_EQ(a.eye_bar_geometry, b.eye_bar_geometry);
  EXPECT_EQ(a.check_punching, b.check_punching);
  EXPECT_EQ(a.check_slip, b.check_slip);
  EXPECT_EQ(a.block_tearing, b.block_tearing);
  EXPECT_DOUBLE_EQ(a.A_nt, b.A_nt);
  EXPECT_DOUBLE_EQ(a.A_nv, b.A_nv);
  EXPECT_EQ(a.angle, b.angle);
  EXPECT_EQ(a.bolts_per_row, b.bolts_per_row);
  EXPECT_DOUBLE_EQ(a.A_net_L, b.A_net_L);
  EXPECT_DOUBLE_EQ(a.L_j, b.L_j);
  EXPECT_DOUBLE_EQ(a.F_v_Ed, b.F_v_Ed);
  EXPECT_DOUBLE_EQ(a.F_v_Ed_ser, b.F_v_Ed_ser);
  EXPECT_DOUBLE_EQ(a.sum_F_v_Ed, b.sum_F_v_Ed);
  EXPECT_DOUBLE_EQ(a.F_t_Ed, b.F_t_Ed);
  EXPECT_DOUBLE_EQ(a.F_t_Ed_ser, b.F_t_Ed_ser);
  EXPECT_DOUBLE_EQ(a.V_eff_Ed, b.V_eff_Ed);
  EXPECT_DOUBLE_EQ(a.N_Ed, b.N_Ed);
}

TEST(BoltedConnectionRecord, BlockRoundTrip) {
  const Bolted_Connection_Rec rec = Filled();
  FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Bolted_Connection_Rec(f, &rec), 0);
  const std::string text = Contents(f);
  std::fclose(f);
  EXPECT_EQ(text.rfind(" 5\n", 0), 0u);
  EXPECT_EQ(text.back(), '0');  // " %lf %lf" of e1,2 and L_j, no line feed
  FILE* in = element_test::File_With(text);
  Bolted_Connection_Rec back;
  Init_Bolted_Connection_Rec(&back);
  back.factors = Shared_Factors();
  ASSERT_EQ(Read_Bolted_Connection_Rec(in, &back, 0), 0);
  std::fclose(in);
  Expect_Same_Input(rec, back);
  // Memory-only and result fields are not stored; the reader starts from the defaults.
  EXPECT_EQ(back.slot_bearing_share, 0.0);
  EXPECT_EQ(back.M_Ed, 0.0);
  EXPECT_EQ(back.F_v_Rd, 0.0);
  EXPECT_EQ(back.result_flags, 0);
  EXPECT_EQ(back.factors, nullptr);
  EXPECT_EQ(Write_Bolted_Connection_Rec(nullptr, &rec), 1);
  EXPECT_EQ(Read_Bolted_Connection_Rec(nullptr, &back, 0), 1);
}

TEST(BoltedConnectionRecord, CopyTakesTheInputOnly) {
  const Bolted_Connection_Rec rec = Filled();
  Bolted_Connection_Rec copy;
  Copy_Bolted_Connection_Rec(&rec, &copy);
  Expect_Same_Input(rec, copy);
  EXPECT_EQ(copy.slot_bearing_share, 50.0);
  EXPECT_EQ(copy.M_Ed, 0.0);
  EXPECT_EQ(copy.F_v_Rd, 0.0);
  EXPECT_EQ(copy.U_max, 0.0);
  EXPECT_EQ(copy.result_flags, 0);
  EXPECT_EQ(copy.factors, nullptr);
  Copy_Bolted_Connection_Rec(nullptr, &copy);
  EXPECT_EQ(copy.e1, 0.0);
  Copy_Bolted_Connection_Rec(&rec, nullptr);
}

// A block of version 0: the fastener, three plate blocks and the 27 values only.
std::string Version_0_Block(int kind, int shear_planes) {
  Bolted_Connection_Rec rec = Bolt_Joint(M20, C8_8, 15);
  rec.fastener.kind = kind;
  if (kind == Fastener_Pin) rec.fastener.pin_d = 30;
  rec.plate_2.t = 20;
  FILE* f = std::tmpfile();
  std::fprintf(f, " 0\n");
  EXPECT_EQ(Write_Fastener_Rec(f, &rec.fastener), 0);
  Write_Plate_Rec(f, &rec.plate_1);
  Write_Plate_Rec(f, &rec.plate_2);
  Plate_Rec packing;
  Init_Plate_Rec(&packing);
  packing.t = 5;
  Write_Plate_Rec(f, &packing);
  std::fprintf(f, " 1 4 30000 0 0 0 0 0 8 35 30 70 60\n 0 0 %d 0 0 0 0 0 0 0 0 0 0 0 1\n", shear_planes);
  const std::string text = Contents(f);
  std::fclose(f);
  return text;
}

TEST(BoltedConnectionRecord, Version0HalvesThePlateOfDoubleShearAndPins) {
  struct Case { int kind, planes, notices; double t2; const char* notice; };
  const Case cases[] = {
      {Fastener_Bolt, 2, 1, 10, "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***"},
      {Fastener_Bolt, 2, 0, 10, nullptr},
      {Fastener_Pin, 1, 1, 10, "*** Bolzenverbindung ***"},
      {Fastener_Bolt, 1, 1, 20, nullptr},
  };
  for (const Case& c : cases) {
    element_test::Clear_Messages();
    FILE* in = element_test::File_With(Version_0_Block(c.kind, c.planes));
    Bolted_Connection_Rec rec;
    Init_Bolted_Connection_Rec(&rec);
    ASSERT_EQ(Read_Bolted_Connection_Rec(in, &rec, c.notices), 0);
    std::fclose(in);
    EXPECT_DOUBLE_EQ(rec.plate_2.t, c.t2);
    EXPECT_EQ(rec.distances_unchecked, 0);
    EXPECT_EQ(rec.check_shear + rec.check_bearing + rec.check_slip + rec.check_net_section + rec.check_tension, 5);
    EXPECT_EQ(rec.filler_plate, 1);  // from t_p = 5 mm
    EXPECT_DOUBLE_EQ(rec.t_p, 5);
    EXPECT_DOUBLE_EQ(rec.e1_2, 35);
    EXPECT_DOUBLE_EQ(rec.L_j, 0);
    EXPECT_EQ(rec.options, Lap_Thread_In_Shear_Plane);
    const std::string messages = element_test::Messages();
    if (c.notice) {
      EXPECT_TRUE(Has(messages, c.notice)) << messages;
    } else {
      EXPECT_TRUE(messages.empty()) << messages;
    }
  }
}

TEST(BoltedConnectionRecord, BadBlocksKeepDefaultsAndWhatWasRead) {
  const Bolted_Connection_Rec rec = Filled();
  FILE* f = std::tmpfile();
  Write_Bolted_Connection_Rec(f, &rec);
  const std::string good = Contents(f);
  std::fclose(f);
  auto read = [](const std::string& text, Bolted_Connection_Rec* out) {
    FILE* in = element_test::File_With(text);
    Init_Bolted_Connection_Rec(out);
    const int result = Read_Bolted_Connection_Rec(in, out, 0);
    std::fclose(in);
    return result;
  };
  Bolted_Connection_Rec back;
  // Newer than the program.
  element_test::Clear_Messages();
  EXPECT_EQ(read(" 6" + good.substr(2), &back), 1);
  EXPECT_TRUE(Has(element_test::Messages(), "aktueller als die Programmversion"));
  // Cut after the check choices: e1,2 and L_j keep their defaults, the rest is read.
  const std::size_t cut = good.rfind(' ', good.rfind(' ') - 1);
  EXPECT_EQ(read(good.substr(0, cut), &back), 1);
  EXPECT_DOUBLE_EQ(back.e1, 35);
  EXPECT_EQ(back.check_slip, 0);
  EXPECT_EQ(back.filler_plate, 1);
  EXPECT_EQ(back.e1_2, 0.0);
  EXPECT_EQ(back.L_j, 0.0);
  // A value that is not finite, or no number at all, stops the read there.
  std::string nan_block = good;
  nan_block.replace(good.rfind(' ') + 1, std::string::npos, "nan");
  EXPECT_EQ(read(nan_block, &back), 1);
  EXPECT_EQ(back.L_j, 0.0);
  EXPECT_DOUBLE_EQ(back.e1_2, 40);
  std::string garbled = good;
  const std::size_t values = good.find("\n 0 ", good.size() / 2);
  ASSERT_NE(values, std::string::npos);
  garbled.replace(values + 1, 2, " x");
  EXPECT_EQ(read(garbled, &back), 1);
  EXPECT_EQ(back.e1, 0.0);  // the 27 values are read whole or not at all
  EXPECT_EQ(back.shear_category, Shear_Category_A);
  EXPECT_EQ(read("", &back), 1);
  EXPECT_EQ(read(" 5\n", &back), 1);
}

TEST(BoltedConnectionRecord, LinkToTheOwner) {
  Bolted_Connection_Rec rec;
  Init_Bolted_Connection_Rec(&rec);
  rec.fracture = 1;
  Link_Bolted_Connection_To_Owner(&rec, Shared_Factors(), 1, 1);
  EXPECT_EQ(rec.factors, Shared_Factors());
  EXPECT_EQ(rec.print_material, 1);
  EXPECT_EQ(rec.forces_given, 1);
  EXPECT_EQ(rec.checks_wanted, 1);
  EXPECT_EQ(rec.fracture, 0);
  Link_Bolted_Connection_To_Owner(nullptr, Shared_Factors(), 1, 1);
}

// ---- input check -------------------------------------------------------------------------------

Bolted_Connection_Rec Rivet_Joint() {
  Bolted_Connection_Rec rec;
  Init_Bolted_Connection_Rec(&rec);
  rec.fastener.kind = Fastener_Rivet;
  rec.fastener.d0 = 17;
  rec.fastener.material_index = 0;
  rec.plate_1.t = rec.plate_2.t = 10;
  rec.factors = Shared_Factors();
  Derive(&rec);
  return rec;
}

Bolted_Connection_Rec Spaced_Bolt(int strength_class, int hv) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, strength_class, 12, hv);
  rec.e1 = 35;
  rec.p1 = 55;
  rec.e2 = 30;
  rec.p2 = 50;
  return rec;
}

TEST(BoltedConnectionInput, CorrectionsByFastenerKind) {
  Bolted_Connection_Rec rivet = Rivet_Joint();
  rivet.shear_category = Shear_Category_C;
  rivet.tension_category = Tension_Category_E;
  List_Capture list;
  EXPECT_EQ(Check_Bolted_Connection_Input(&rivet, list, 0), 1);  // a single rivet in single shear
  EXPECT_EQ(rivet.shear_category, Shear_Category_A);
  EXPECT_EQ(rivet.tension_category, Tension_Category_D);
  EXPECT_EQ(rivet.bolts_per_row, 1);
  EXPECT_TRUE(Has(list.Text(), "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden "_cp));
  EXPECT_TRUE(Has(list.Text(), "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp));
  rivet.p2 = 50;
  rivet.e1 = 30;
  EXPECT_EQ(Check_Bolted_Connection_Input(&rivet, nullptr, 0), 0);

  Bolted_Connection_Rec pin = Pin_Joint(40, 40, 2, 20, 12);
  pin.shear_planes = 1;
  EXPECT_EQ(Check_Bolted_Connection_Input(&pin, nullptr, 0), 0);
  EXPECT_EQ(pin.shear_planes, 2);

  Bolted_Connection_Rec blind = Spaced_Bolt(C8_8, 0);
  blind.fastener.blind_hole = 1;
  blind.fastener.delta_e = 8;
  blind.shear_planes = 2;
  EXPECT_EQ(Check_Bolted_Connection_Input(&blind, nullptr, 0), 0);
  EXPECT_EQ(blind.shear_planes, 1);

  Bolted_Connection_Rec injection = Spaced_Bolt(C8_8, 1);
  injection.fastener.kind = Fastener_Injection_Bolt;
  injection.options = Lap_Thread_In_Shear_Plane;
  Check_Bolted_Connection_Input(&injection, nullptr, 0);
  EXPECT_EQ(injection.options, 0);
}

TEST(BoltedConnectionInput, CategoryRules) {
  struct Case {
    const char* what;
    int strength_class, hv, shear, tension;
    int result;
    const char* texts[2];
  };
  const Case cases[] = {
      {"B with 4.6: class and preload", C4_6, 0, Shear_Category_B, Tension_Category_D, 1,
       {"Kategorie B/C: Fehler Festigkeitsklasse", "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt"}},
      {"C with a slip-resistant 10.9", C10_9, 1, Shear_Category_C, Tension_Category_E, 0, {nullptr, nullptr}},
      {"E with 8.8 not preloaded", C8_8, 0, Shear_Category_A, Tension_Category_E, 1,
       {"Kategorie E: Fehler - Schraube nicht vorgespannt", nullptr}},
      {"A with a slip-resistant bolt: notes only", C10_9, 1, Shear_Category_A, Tension_Category_D, 0,
       {"gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich",
        "vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich"}},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Spaced_Bolt(c.strength_class, c.hv);
    rec.shear_category = c.shear;
    rec.tension_category = c.tension;
    List_Capture list;
    element_test::Clear_Messages();
    EXPECT_EQ(Check_Bolted_Connection_Input(&rec, list, 1), c.result) << c.what;
    for (const char* text : c.texts)
      if (text) {
        EXPECT_TRUE(Has(list.Text(), text)) << c.what << "\n" << list.Text();
      }
    if (c.texts[0] && c.result) {
      EXPECT_TRUE(Has(element_test::Messages(), c.texts[0])) << c.what;
    }
  }
  // A user-strength bolt whose nearest class is 8.8 passes the class tests of B, C and E.
  Bolted_Connection_Rec user = Spaced_Bolt(C8_8, 1);
  user.fastener.user_strengths = 1;
  user.fastener.f_yb = 660;
  user.fastener.f_ub = 820;
  user.fastener.slip_resistant = 1;
  user.shear_category = Shear_Category_C;
  user.tension_category = Tension_Category_E;
  user.slip_class = 7;
  EXPECT_EQ(Check_Bolted_Connection_Input(&user, nullptr, 0), 0);
  EXPECT_EQ(user.fastener.effective_class, C8_8);
  EXPECT_EQ(user.slip_class, 3);
}

TEST(BoltedConnectionInput, DistancesOfTable33) {
  // M16: d0 = 18, e1,min = 21.6 mm; t = 12: e1,max = 4·12 + 40 = 88 mm.
  struct Case {
    const char* what;
    double e1, t, p1;
    int grade, hole_kind, result;
    bool maximum_note;
  };
  const Case cases[] = {
      {"e1 0.0005 below 1.2·d0 passes", 21.6 - 0.0005, 12, 0, 0, Hole_Normal, 0, false},
      {"e1 0.002 below 1.2·d0 fails", 21.6 - 0.002, 12, 0, 0, Hole_Normal, 1, false},
      {"S235: e1,max = 4·20 + 40 = 120", 150, 20, 0, 0, Hole_Normal, 0, true},
      {"S235 W: e1,max = max(8·20, 125) = 160", 150, 20, 0, 12, Hole_Normal, 0, false},
      {"slotted: no e1 maximum", 150, 12, 0, 0, Hole_Short_Slot_Perpendicular, 0, false},
      {"slotted: p1 maximum min(14·12, 200) = 168", 40, 12, 170, 0, Hole_Short_Slot_Perpendicular, 0, true},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Bolt_Joint(M16, C8_8, c.t);
    rec.plate_1.material.grade = rec.plate_2.material.grade = c.grade;
    rec.fastener.hole_kind = c.hole_kind;
    rec.fastener.extra_clearance = 5;
    Derive(&rec);
    rec.e1 = c.e1;
    rec.p1 = c.p1;
    List_Capture list;
    EXPECT_EQ(Check_Bolted_Connection_Input(&rec, list, 0), c.result) << c.what;
    EXPECT_EQ(Has(list.Text(), "╬SMaximale Rand- und Lochabstände sollten"_cp), c.maximum_note) << c.what << list.Text();
    EXPECT_EQ(Has(list.Text(), "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden"_cp), c.result == 1)
        << c.what;
  }
  // The lines of a joint that keeps every rule.
  Bolted_Connection_Rec rec = Spaced_Bolt(C8_8, 0);
  List_Capture list;
  EXPECT_EQ(Check_Bolted_Connection_Input(&rec, list, 0), 0);
  const std::string le = Relation_Symbol_Le(35, 88);
  const std::string ge = Get_Relation_Symbol_Min(35, 21.6);
  EXPECT_EQ(list.Text(),
            "Randabstand: ╬te╬\\1╬r = 35.0 mm "_cp + ge + " 1.2╬/.╬rd╬\\0╬r = 21.6 mm,  ╬te╬\\1╬r = 35.0 mm "_cp + le +
                " 4╬/.╬rt╬\\1╬r + 40 mm = 88.0 mm\n"_cp +
                "Lochabstand: ╬tp╬\\1╬r = 55.0 mm "_cp + ge + " 2.2╬/.╬rd╬\\0╬r = 39.6 mm,  ╬tp╬\\1╬r = 55.0 mm "_cp + le +
                " min(14╬/.╬rt╬\\min╬r, 200 mm) = 168.0 mm\n"_cp +
                "Randabstand: ╬te╬\\2╬r = 30.0 mm "_cp + ge + " 1.2╬/.╬rd╬\\0╬r = 21.6 mm,  ╬te╬\\2╬r = 30.0 mm "_cp + le +
                " 4╬/.╬rt╬\\min╬r + 40 mm = 88.0 mm\n"_cp +
                "Lochabstand: ╬tp╬\\2╬r = 50.0 mm "_cp + ge + " 2.4╬/.╬rd╬\\0╬r = 43.2 mm,  ╬tp╬\\2╬r = 50.0 mm "_cp + le +
                " min(14╬/.╬rt╬\\min╬r, 200 mm) = 168.0 mm\n"_cp);
}

TEST(BoltedConnectionInput, CountersinkAndBlindHoleDepths) {
  struct Case { const char* what; int countersunk, blind; double t_ks, t_ms, delta_e; int result; const char* text; };
  const Case cases[] = {
      {"t_k,s 11.5 in t1 12", 1, 0, 11.5, 0, 0, 1, "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm"_cp},
      {"t_m,s 11.5 in t2 12", 1, 0, 0, 11.5, 0, 1, "Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm"_cp},
      {"t_k,s 10 in t1 12", 1, 0, 10, 0, 0, 0, nullptr},
      {"Δe 11.5 in t2 12", 0, 1, 0, 0, 11.5, 1, "Sacklochverbindung: úe > t╬\\2╬r - 1 mm"_cp},
      {"Δe 10 in t2 12", 0, 1, 0, 0, 10, 0, nullptr},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Spaced_Bolt(C8_8, 0);
    rec.fastener.countersunk = c.countersunk;
    rec.fastener.blind_hole = c.blind;
    rec.fastener.t_ks = c.t_ks;
    rec.fastener.t_ms = c.t_ms;
    rec.fastener.delta_e = c.delta_e;
    Derive(&rec);
    List_Capture list;
    EXPECT_EQ(Check_Bolted_Connection_Input(&rec, list, 0), c.result) << c.what << "\n" << list.Text();
    if (c.text) {
      EXPECT_TRUE(Has(list.Text(), c.text)) << c.what << "\n" << list.Text();
    }
  }
}

TEST(BoltedConnectionInput, Errors) {
  struct Case { const char* what; const char* text; };
  const Case cases[] = {
      {"no distance", "Fehler bei den Schraubenabständen"_cp},
      {"no distance, distances unchecked", "Fehler bei den Schraubenabständen"_cp},
      {"t1 = 0.5", "Fehler in den Blechdicken"},
      {"no partial factors", "Teilsicherheitsbeiwerte fehlen"},
      {"gM2 = 0", "Teilsicherheitsbeiwert └╬\\M2╬r = 0.00"_cp},
      {"fit bolt with the thread", "Bei Passschrauben liegt der Schaft in der Scherfuge"},
  };
  Partial_Factor_Rec zero = Factors();
  zero.gamma_M2 = 0;
  for (int i = 0; i < 6; ++i) {
    Bolted_Connection_Rec rec = i <= 1 ? Bolt_Joint(M16, C8_8, 12) : Spaced_Bolt(C8_8, 0);
    if (i == 1) rec.distances_unchecked = 1;
    if (i == 2) rec.plate_1.t = 0.5;
    if (i == 3) rec.factors = nullptr;
    if (i == 4) rec.factors = &zero;
    if (i == 5) {
      rec.fastener.fit_bolt = 1;
      rec.options = Lap_Thread_In_Shear_Plane;
    }
    List_Capture list;
    EXPECT_EQ(Check_Bolted_Connection_Input(&rec, list, 0), 1) << cases[i].what;
    EXPECT_TRUE(Has(list.Text(), cases[i].text)) << cases[i].what << "\n" << list.Text();
    EXPECT_TRUE(Has(list.Text(), "Die Tragfähigkeit kann nicht ermittelt werden"_cp)) << cases[i].what;
  }
  EXPECT_EQ(Check_Bolted_Connection_Input(nullptr, nullptr, 0), 0);
}

}  // namespace
