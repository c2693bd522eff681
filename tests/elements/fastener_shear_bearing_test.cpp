// Single-fastener resistances against values worked by hand from EN 1993-1-8 3.6 – 3.10,
// 3.13 (γM0 = γM4 = γM6,ser = 1.0, γM2 = γM3 = 1.25, γM3,ser = 1.1).
#include "elements/fastener_shear_bearing.h"

#include "elements/element_services.h"
#include "element_test_support.h"
#include "lap_joint_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using element_test::List_Capture;
using namespace lap_test;

TEST(LapFastenerShear, ByClassPlaneAndLength) {
  struct Case {
    const char* what;
    int strength_class, thread;
    double L_j, t_p, F;
  };
  const Case cases[] = {
      {"8.8 thread: 0.6·800·157/1.25", C8_8, 1, 0, 0, 60288.0},
      {"8.8 shank: 0.6·800·201.06/1.25", C8_8, 0, 0, 0, 0.6 * 800 * 201.0619298 / 1.25},
      {"10.9 thread: 0.5·1000·157/1.25", C10_9, 1, 0, 0, 62800.0},
      {"A4-70 thread: 0.5·700·157/1.25", C_A4_70, 1, 0, 0, 43960.0},
      {"L_j 400: β_Lf = 1 - 160/3200 = 0.95", C8_8, 1, 400, 0, 0.95 * 60288.0},
      {"L_j = 15·d: β_Lf = 1", C8_8, 1, 240, 0, 60288.0},
      {"L_j = 65·d: β_Lf clamped to 0.75", C8_8, 1, 1040, 0, 0.75 * 60288.0},
      {"t_p 10: β_p = 144/158", C8_8, 1, 0, 10, 144.0 / 158.0 * 60288.0},
      {"t_p = d/3: no reduction", C8_8, 1, 0, 16.0 / 3.0, 60288.0},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Bolt_Joint(M16, c.strength_class, 12);
    if (c.thread) rec.options |= Lap_Thread_In_Shear_Plane;
    rec.L_j = c.L_j;
    rec.filler_plate = c.t_p > 0 ? 1 : 0;
    rec.t_p = c.t_p;
    EXPECT_EQ(Calc_Bolt_Shear_Resistance(&rec, nullptr, 0), 0) << c.what;
    EXPECT_NEAR(rec.F_v_Rd, c.F, 0.5) << c.what;
  }
  // Packing plate t_p = d/2 with d = 20: β_p = 180/190 (shank, 0.6·800·314.16/1.25).
  Bolted_Connection_Rec rec = Bolt_Joint(M20, C8_8, 12);
  rec.filler_plate = 1;
  rec.t_p = 10;
  Calc_Bolt_Shear_Resistance(&rec, nullptr, 0);
  EXPECT_NEAR(rec.F_v_Rd, 180.0 / 190.0 * 0.6 * 800 * 314.159265 / 1.25, 0.5);
}

// A group of bolts (EN 1993-1-8 3.7): the bearing resistances add where every bolt's shear
// resistance reaches its own, otherwise every bolt counts with the smallest resistance of any.
TEST(LapFastenerShear, GroupOfBoltsTakesTheSmallestWhereShearLiesBelowABearing) {
  struct Case {
    const char* what;
    int rows;
    int count[2];
    double F_v, F_b_min[2], F_b_max[2], F[2];
    double F_min, result[2];  // kN
  };
  const Case cases[] = {
      {"shear above every bearing: 2·40 + 2·80", 2, {2, 2}, 100, {40, 80}, {40, 80}, {80, 160}, 0, {80, 160}},
      {"60 below 85: every bolt 38, 4·38", 2, {2, 2}, 60, {38, 85}, {38, 85}, {76, 120}, 38, {76, 76}},
      {"shear below every bearing: 2·30 a row stays", 2, {2, 2}, 30, {38, 85}, {38, 85}, {60, 60}, 30, {60, 60}},
      {"a row without bolts takes no part", 2, {0, 2}, 60, {10, 85}, {10, 85}, {0, 120}, 60, {0, 120}},
      {"one row of 3, bolts 40 … 90, shear 60: 3·40", 1, {3, 0}, 60, {40, 0}, {90, 0}, {180, 0}, 40, {120, 0}},
  };
  for (const Case& c : cases) {
    double F[2] = {c.F[0], c.F[1]};
    EXPECT_DOUBLE_EQ(Apply_Bolt_Group_Rule(c.rows, c.count, c.F_v, c.F_b_min, c.F_b_max, F), c.F_min) << c.what;
    for (int r = 0; r < c.rows; ++r) EXPECT_DOUBLE_EQ(F[r], c.result[r]) << c.what << " row " << r;
  }
}

TEST(LapFastenerShear, M12RuleAndOversizeHoles) {
  // M12 8.8 shank: 0.6·800·113.10/1.25 = 43.43 kN, ×0.85 = 36.91 kN.
  const double shank = 0.6 * 800 * 113.0973355 / 1.25;
  struct Case { int strength_class; double clearance, F, F_b_factor; bool warning; };
  const Case cases[] = {
      {C8_8, 2.0, 0.85 * shank, 1.0, false},  // M12 rule: no oversize handling
      {C8_8, 2.5, 0.0, 0.8, true},            // beyond 2 mm: shear to be shown apart
      {C4_6, 2.0, 0.0, 0.8, true},            // 4.6 is not of the M12 rule
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Bolt_Joint(M12, c.strength_class, 12);
    Bolted_Connection_Rec normal = rec;
    rec.fastener.hole_kind = Hole_Oversize;
    rec.fastener.extra_clearance = c.clearance;
    Derive(&rec);
    EXPECT_EQ(Get_M12_Clearance_Shear_Factor(&rec, nullptr), c.warning ? 0 : 1);
    List_Capture list;
    EXPECT_EQ(Calc_Bolt_Shear_Resistance(&rec, list, 1), 0);
    EXPECT_NEAR(rec.F_v_Rd, c.F, 0.5);
    EXPECT_EQ(list.Text().find("großem Lochspiel ist Abscheren gesondert nachzuweisen"_cp) != std::string::npos,
              c.warning);
    // Bearing: e1 = 30 mm gives α_b = 30/(3·d0) with d0 = 12 + clearance; 0.8 beyond the rule.
    rec.e1 = normal.e1 = 30;
    Calc_Bolt_Bearing_Resistance(&rec, nullptr, 0, 1);
    const double d0 = 12 + c.clearance;
    EXPECT_NEAR(rec.F_b_Rd_1, c.F_b_factor * 2.5 * (30 / (3 * d0)) * 360 * 12 * 12 / 1.25, 0.5);
  }
}

TEST(LapFastenerBearing, HandExampleWithDerivation) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, C8_8, 12);
  rec.e1 = 35;
  rec.p1 = 55;
  rec.e2 = 30;
  rec.p2 = 50;
  List_Capture list;
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance(&rec, list, 2, 1), 0);
  // α_b = 35/54 = 0.648, k1 = 1.4·50/18 - 1.7 = 2.189: 2.1889·0.64815·360·16·12/1.25.
  EXPECT_NEAR(rec.F_b_Rd_1, 2.188889 * 0.648148 * 360 * 16 * 12 / 1.25, 0.5);
  EXPECT_NEAR(rec.F_b_Rd_1, 78450, 5);
  EXPECT_EQ(list.Text(),
            std::string("in Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 0.77  (innen liegende Schraube)\n"_cp) +
                "in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.65  (am Rand liegende Schraube)\n"_cp +
                "  ê  ║╬\\b╬r = 0.65  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.22  oder  1.0)\n"_cp +
                "quer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 2.19  (innen liegende Schraube)\n"_cp +
                "quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7) = 2.19  (am Rand liegende Schraube)\n"_cp +
                "  ê  k╬\\1╬r = 2.19  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n"_cp +
                "Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = 78.45 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 12.0 mm,  d = 16.0 mm\n"_cp);
}

TEST(LapFastenerBearing, FactorsByDistancesHolesAndRows) {
  // 2.5·α_b·360·16·12/1.25 = 1.3824 N per unit of k1·α_b … written out in each case.
  const double unit = 360.0 * 16 * 12 / 1.25;
  struct Case {
    const char* what;
    double e1, p1, e2, p2;
    int hole_kind, options;
    double share, k1_alpha;
  };
  const Case cases[] = {
      {"p2 = 0: k1 = 2.5", 35, 55, 30, 0, Hole_Normal, 0, 0, 2.5 * 35.0 / 54.0},
      {"no distances: α_b = 1, k1 = 2.5", 0, 0, 0, 0, Hole_Normal, 0, 0, 2.5},
      {"e2 = 20: k1 = 2.8·20/18 - 1.7", 0, 0, 20, 0, Hole_Normal, 0, 0, 2.8 * 20 / 18 - 1.7},
      {"e2 = 30: k1 = min(2.8·30/18 - 1.7, 2.5)", 0, 0, 30, 0, Hole_Normal, 0, 0, 2.5},
      {"one bolt row, single lap: 1.5", 0, 0, 0, 0, Hole_Normal, Lap_Single_Lap_One_Row, 0, 1.5},
      {"slot at right angles: ×0.6", 0, 0, 0, 0, Hole_Short_Slot_Perpendicular, 0, 0, 0.6 * 2.5},
      {"slot parallel, share 0: none", 0, 0, 0, 0, Hole_Short_Slot_Parallel, 0, 0, 0.0},
      {"slot parallel, share 50: half", 0, 0, 0, 0, Hole_Short_Slot_Parallel, 0, 50, 0.5 * 2.5},
      {"slot parallel, share 100: full", 0, 0, 0, 0, Hole_Short_Slot_Parallel, 0, 100, 2.5},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Bolt_Joint(M16, C8_8, 12);
    rec.fastener.hole_kind = c.hole_kind;
    Derive(&rec);
    rec.e1 = c.e1;
    rec.p1 = c.p1;
    rec.e2 = c.e2;
    rec.p2 = c.p2;
    rec.options = c.options;
    rec.slot_bearing_share = c.share;
    EXPECT_EQ(Calc_Bolt_Bearing_Resistance(&rec, nullptr, 0, 1), 0) << c.what;
    EXPECT_NEAR(rec.F_b_Rd_1, c.k1_alpha * unit, 0.5) << c.what;
  }
  // e1 = 30, d0 = 22 (M20): α_b = 30/66 = 0.45 below f_ub/f_u = 2.22.
  Bolted_Connection_Rec m20 = Bolt_Joint(M20, C8_8, 12);
  m20.e1 = 30;
  Calc_Bolt_Bearing_Resistance(&m20, nullptr, 0, 1);
  EXPECT_NEAR(m20.F_b_Rd_1, 2.5 * (30.0 / 66.0) * 360 * 20 * 12 / 1.25, 0.5);
}

TEST(LapFastenerBearing, StainlessBoltCountersinkAndPacking) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, C_A4_70, 12);
  // f_u = min(360, 0.5·235 + 0.6·360 = 333.5); α_b = min(f_ub/f_u = 700/333.5, 1) = 1.
  Calc_Bolt_Bearing_Resistance(&rec, nullptr, 0, 1);
  EXPECT_NEAR(rec.F_b_Rd_1, 2.5 * 333.5 * 16 * 12 / 1.25, 0.5);
  // Packing plate t_p 10 > d/3: β_p = 144/158 on bearing too.
  Bolted_Connection_Rec packed = Bolt_Joint(M16, C8_8, 12);
  packed.filler_plate = 1;
  packed.t_p = 10;
  Calc_Bolt_Bearing_Resistance(&packed, nullptr, 0, 2);
  EXPECT_NEAR(packed.F_b_Rd_2, 144.0 / 158.0 * 2.5 * 360 * 16 * 12 / 1.25, 0.5);
}

// Every bolt size, normal and HV series: s and e of one hexagon each (hexagon head bolts and
// nuts of product grade B/C: the smallest width across corners of that width across flats;
// HV sets of EN 14399-4), d_m = (s + e)/2 and B_p,Rd = 0.6·π·d_m·t·f_u/γM2 of EN 1993-1-8
// Table 3.4 for t 10, f_u 360, γM2 1.25, worked by hand.
TEST(LapFastenerTension, PunchingOfEveryBoltSize) {
  struct Row { int size, hv; double s, e, B_p_Rd_kN; };
  const Row rows[] = {
      {0, 0, 8, 8.63, 45.14},    {1, 0, 10, 10.89, 56.70},  {2, 0, 13, 14.20, 73.83},
      {3, 0, 16, 17.59, 91.17},  {4, 0, 18, 19.85, 102.74}, {5, 0, 24, 26.17, 136.18},
      {6, 0, 30, 32.95, 170.87}, {7, 0, 34, 37.29, 193.51}, {8, 0, 36, 39.55, 205.07},
      {9, 0, 41, 45.20, 233.98}, {10, 0, 46, 50.85, 262.88}, {11, 0, 55, 60.79, 314.29},
      {4, 1, 22, 23.91, 124.62}, {5, 1, 27, 29.56, 153.52}, {6, 1, 32, 35.03, 181.94},
      {7, 1, 36, 39.55, 205.07}, {8, 1, 41, 45.20, 233.98}, {9, 1, 46, 50.85, 262.88},
      {10, 1, 50, 55.37, 286.01}, {11, 1, 60, 66.44, 343.20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(Get_Bolt_Size_Label(r.size)) + (r.hv ? " HV" : ""));
    Bolted_Connection_Rec rec = Bolt_Joint(r.size, C8_8, 10, r.hv);
    EXPECT_DOUBLE_EQ(rec.fastener.s, r.s);
    EXPECT_DOUBLE_EQ(rec.fastener.e, r.e);
    // The width across corners of a regular hexagon is s/cos 30°; the smallest admitted one
    // lies a few per cent below it, never above it nor below s.
    EXPECT_LT(rec.fastener.e, r.s / std::cos(M_PI / 6.0));
    EXPECT_GT(rec.fastener.e, 1.07 * r.s);
    ASSERT_EQ(Calc_Punching_Shear_Resistance(&rec, nullptr, 0), 0);
    EXPECT_NEAR(rec.B_p_Rd * 0.001, r.B_p_Rd_kN, 0.006);
  }
}

TEST(LapFastenerTension, TensionPunchingAndTheLine) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, C8_8, 10);
  List_Capture list;
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(&rec, list, 0), 0);
  EXPECT_NEAR(rec.F_t_Rd, 0.9 * 800 * 157 / 1.25, 1e-6);  // 90.43 kN
  EXPECT_EQ(list.Text(), "F╬\\t,Rd╬r = 90.43 kN\n"_cp);
  // d_m = (24 + 26.17)/2, t 10, f_u 360: 0.6·π·25.085·10·360/1.25 = 136.18 kN.
  EXPECT_EQ(Calc_Punching_Shear_Resistance(&rec, nullptr, 0), 0);
  EXPECT_NEAR(rec.B_p_Rd, 0.6 * M_PI * 25.085 * 10 * 360 / 1.25, 1e-6);
  EXPECT_NEAR(rec.B_p_Rd, 136180, 5);
  // Single shear takes the plate of the smaller t·f_u.
  rec.plate_1.t = 8;
  Derive(&rec);
  Calc_Punching_Shear_Resistance(&rec, nullptr, 0);
  EXPECT_NEAR(rec.B_p_Rd, 0.6 * M_PI * 25.085 * 8 * 360 / 1.25, 1e-6);
  // An injection bolt has no tension resistance of its own; the field stays.
  rec.fastener.kind = Fastener_Injection_Bolt;
  rec.F_t_Rd = 7;
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(&rec, nullptr, 0), 0);
  EXPECT_EQ(rec.F_t_Rd, 7);
}

TEST(LapFastenerSlip, UltimateAndServiceability) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, C10_9, 12, 1);
  ASSERT_EQ(rec.fastener.slip_resistant, 1);
  // F_p,C = 0.7·1000·157 = 109.9 kN; k_s 1, n 1, μ 0.5.
  EXPECT_EQ(Calc_Slip_Resistance(&rec, nullptr, 0), 0);
  EXPECT_NEAR(rec.F_p_C, 109900, 1e-6);
  EXPECT_NEAR(rec.F_s_Rd, 0.5 * 109900 / 1.25, 1e-6);  // 43.96 kN
  EXPECT_EQ(Calc_Slip_Resistance_SLS(&rec, nullptr, 0), 0);
  EXPECT_NEAR(rec.F_s_Rd_ser, 0.5 * 109900 / 1.1, 1e-6);  // 49.95 kN
  // Category E with F_t,Ed 20 kN (EN 1993-1-8 (3.8a)): 0.5·(109.9 - 16)/1.25 = 37.56 kN.
  rec.tension_category = Tension_Category_E;
  rec.forces_given = 1;
  rec.F_t_Ed = 20000;
  Calc_Slip_Resistance(&rec, nullptr, 0);
  EXPECT_NEAR(rec.F_s_Rd, 0.5 * (109900 - 16000) / 1.25, 1e-6);
  // Hole factors of EN 1993-1-8 Table 3.6.
  struct Case { int hole_kind; double k_s; };
  const Case holes[] = {{Hole_Oversize, 0.85}, {Hole_Short_Slot_Perpendicular, 0.85}, {Hole_Short_Slot_Parallel, 0.76},
                        {Hole_Long_Slot_Perpendicular, 0.70}, {Hole_Long_Slot_Parallel, 0.63}};
  for (const Case& c : holes) {
    Bolted_Connection_Rec slot = Bolt_Joint(M16, C10_9, 12, 1);
    slot.fastener.hole_kind = c.hole_kind;
    slot.fastener.extra_clearance = 4;
    Derive(&slot);
    Calc_Slip_Resistance(&slot, nullptr, 0);
    EXPECT_NEAR(slot.F_s_Rd, c.k_s * 0.5 * 109900 / 1.25, 1e-6) << c.hole_kind;
  }
  // A user preload above the standard one is not used.
  rec.fastener.F_pC_user = 109900 + 1;
  rec.F_t_Ed = 0;
  Calc_Slip_Resistance(&rec, nullptr, 0);
  EXPECT_NEAR(rec.F_p_C, 109900, 1e-6);
  rec.fastener.F_pC_user = 80000;
  Calc_Slip_Resistance(&rec, nullptr, 0);
  EXPECT_NEAR(rec.F_s_Rd, 0.5 * 80000 / 1.25, 1e-6);
}

TEST(LapFastenerSlip, ServiceabilityTextOfLongSlots) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, C10_9, 12, 1);
  rec.fastener.hole_kind = Hole_Long_Slot_Perpendicular;
  rec.fastener.extra_clearance = 10;
  Derive(&rec);
  List_Capture list;
  Calc_Slip_Resistance_SLS(&rec, list, 2);
  EXPECT_NE(list.Text().find("Großes Langloch, Längsachse quer zur Kraftrichtung  ê  Beiwert k╬\\s╬r = 0.70\n"_cp),
            std::string::npos);
  EXPECT_NEAR(rec.F_s_Rd_ser, 0.7 * 0.5 * 109900 / 1.1, 1e-6);
}

TEST(LapFastenerSlip, BoltNotSlipResistantFails) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, C8_8, 12);
  List_Capture list;
  EXPECT_EQ(Calc_Slip_Resistance(&rec, list, 1), 1);
  EXPECT_EQ(rec.F_s_Rd, 0);
  EXPECT_NE(list.Text().find("Schraube nicht gleitfest (kontrolliert voll) vorgespannt"), std::string::npos);
  EXPECT_EQ(Calc_Slip_Resistance_SLS(&rec, nullptr, 1), 1);
}

TEST(LapFastenerBlockTearing, CentricEccentricAndNoFactor) {
  // A_nt 500, A_nv 1500, f_y 235, f_u 360: 144 + 203.52 and 72 + 203.52 kN.
  const double shear = 235 * 1500 / std::sqrt(3.0);
  EXPECT_NEAR(Calc_Block_Tearing_Resistance(1, 10, 50, 150, 235, 360, 1.0, 1.25, nullptr, 0), 144000 + shear, 1e-6);
  EXPECT_NEAR(Calc_Block_Tearing_Resistance(0, 10, 50, 150, 235, 360, 1.0, 1.25, nullptr, 0), 72000 + shear, 1e-6);
  EXPECT_NEAR(Calc_Block_Tearing_From_Areas(1, nullptr, 0, 1, 500, 1500, 235, 360, 1.0, 1.25), 347516, 1);
  EXPECT_EQ(Calc_Block_Tearing_Resistance(1, 10, 50, 150, 235, 360, 1.0, 0.0, nullptr, 0), 0.0);
  EXPECT_EQ(Calc_Block_Tearing_From_Areas(1, nullptr, 0, 1, 500, 1500, 235, 360, 0.0, 1.25), 0.0);
}

TEST(LapFastenerAngle, OneLegByBoltCount) {
  struct Case { int n; double p1, F; const char* what; };
  const double d0 = 22;
  const Case cases[] = {
      {1, 0, 2 * (35 - 11) * 8 * 360 / 1.25, "one bolt: 2·24·8·360/1.25 = 110.59 kN"},
      {2, 70, (0.4 + 0.3 * 15 / 55) * 600 * 360 / 1.25, "β2 = 0.482, A_net 600: 83.26 kN"},
      {2, 3.75 * d0, 0.55 * 600 * 360 / 1.25, "β2 = 0.55 midway"},
      {2, 0, 2 * (35 - 11) * 8 * 360 / 1.25, "p1 = 0 falls back to one bolt"},
      {3, 2.5 * d0, 0.5 * 600 * 360 / 1.25, "β3 = 0.5 at 2.5·d0"},
      {3, 6 * d0, 0.7 * 600 * 360 / 1.25, "β3 = 0.7 beyond 5·d0"},
  };
  for (const Case& c : cases) {
    Bolted_Connection_Rec rec = Bolt_Joint(M20, C8_8, 8);
    rec.angle = 1;
    rec.bolts_per_row = c.n;
    rec.e2 = 35;
    rec.p1 = c.p1;
    rec.A_net_L = 600;
    EXPECT_EQ(Calc_Angle_One_Leg_Resistance(&rec, nullptr, 0), 0) << c.what;
    EXPECT_NEAR(rec.N_u_Rd, c.F, 0.5) << c.what;
  }
}

TEST(LapFastenerPin, ShearBearingAndServiceability) {
  Bolted_Connection_Rec rec = Pin_Joint(40, 40, 2, 20, 12);
  ASSERT_NEAR(rec.fastener.material.f_u, 490, 1e-9);
  // 0.6·1256.64·490/1.25 = 295.56 kN; 1.5·20·40·235/1.0 = 282.0 kN.
  EXPECT_EQ(Calc_Bolt_Shear_Resistance(&rec, nullptr, 0), 0);
  EXPECT_NEAR(rec.F_v_Rd, 0.6 * 1256.637 * 490 / 1.25, 1);
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance(&rec, nullptr, 0, 1), 0);
  EXPECT_NEAR(rec.F_b_Rd_1, 282000, 1e-6);
  // Serviceability: 0.6·40·20·235/1.0 = 112.8 kN; f_h,Rd = 2.5·235 = 587.5 N/mm².
  EXPECT_EQ(Calc_Pin_Bearing_Resistance_SLS(&rec, nullptr, 0, 1), 0);
  EXPECT_NEAR(rec.F_b_Rd_ser_1, 112800, 1e-6);
  EXPECT_EQ(Calc_Pin_Bearing_Stress_Limit(&rec, nullptr, 0, 2), 0);
  EXPECT_NEAR(rec.f_h_Rd_2, 587.5, 1e-9);
  // Contact stress with d0 = d is 0; with d0 = 41 and F_Ed,ser 100 kN plate 2 takes 50 kN.
  rec.F_v_Ed_ser = 100000;
  EXPECT_EQ(Calc_Pin_Contact_Stress(&rec, nullptr, 0, 1), 0);
  EXPECT_EQ(rec.sigma_h_Ed_1, 0.0);
  rec.fastener.d0 = 41;
  Calc_Pin_Contact_Stress(&rec, nullptr, 0, 1);
  Calc_Pin_Contact_Stress(&rec, nullptr, 0, 2);
  EXPECT_NEAR(rec.sigma_h_Ed_1, 0.591 * std::sqrt(210000.0 * 100000 * 1 / (1600 * 20)), 1e-6);
  EXPECT_NEAR(rec.sigma_h_Ed_2, 0.591 * std::sqrt(210000.0 * 50000 * 1 / (1600 * 12)), 1e-6);
  // A hole smaller than the pin cannot be computed.
  rec.fastener.d0 = 39;
  EXPECT_EQ(Calc_Pin_Contact_Stress(&rec, nullptr, 0, 1), 1);
  EXPECT_EQ(rec.sigma_h_Ed_1, -1.0);
  // A strong pin in S235 bears with f_y,min = 235.
  Bolted_Connection_Rec strong = Pin_Joint(40, 40, 2, 20, 12);
  strong.fastener.material.f_y = 640;
  Calc_Pin_Bearing_Resistance_SLS(&strong, nullptr, 0, 1);
  EXPECT_NEAR(strong.F_b_Rd_ser_1, 112800, 1e-6);
}

TEST(LapFastenerBlindHole, EngagementDepth) {
  // Ð = (0.3 + 0.0008·800)·600/360 = 1.567 mm.
  struct Case { double f_u, f_ub, delta_e; int result; };
  const Case cases[] = {
      {360, 800, 1.56, 0},    // within 0.01 mm: met
      {360, 800, 1.55, 1},
      {360, 800, 1.5, 1},
      {360, 800, 2.0, 0},
      {1000, 800, 5.0, 1},    // f_u above f_ub: not determinable
      {1000, 1000, 0.66, 0},  // f_u equal to f_ub: Ð = 1.1·0.6 = 0.66 mm
      {800, 800, 0.6, 1},     // Ð = 0.94·0.75 = 0.705 mm
  };
  for (const Case& c : cases)
    EXPECT_EQ(Check_Blind_Hole_Engagement_Depth(c.f_u, c.f_ub, c.delta_e, nullptr, 0), c.result)
        << c.f_u << " " << c.f_ub << " " << c.delta_e;
  List_Capture list;
  Check_Blind_Hole_Engagement_Depth(360, 800, 1.56, list, 0);
  Check_Blind_Hole_Engagement_Depth(1000, 800, 5, list, 0);
  EXPECT_EQ(list.Text(), std::string("Ð = 1.56 mm  "_cp) + Relation_Symbol_Le(1.56, 1.56) + "  úe = 1.6 mm  "_cp +
                             Get_Ok_Mark() + "\n" + "f╬\\u╬r > f╬\\ub╬r: Ð nicht ermittelbar "_cp + Get_Failure_Mark() + "\n");
}

TEST(LapFastenerResistances, WithoutUsableFactorsNothingIsDetermined) {
  Bolted_Connection_Rec rec = Bolt_Joint(M16, C10_9, 12, 1);
  rec.factors = nullptr;
  EXPECT_EQ(Calc_Bolt_Shear_Resistance(&rec, nullptr, 2), 1);
  EXPECT_EQ(Calc_Bolt_Bearing_Resistance(&rec, nullptr, 2, 1), 1);
  EXPECT_EQ(Calc_Bolt_Tension_Resistance(&rec, nullptr, 2), 1);
  EXPECT_EQ(Calc_Punching_Shear_Resistance(&rec, nullptr, 2), 1);
  EXPECT_EQ(Calc_Slip_Resistance(&rec, nullptr, 2), 1);
  EXPECT_EQ(Calc_Slip_Resistance_SLS(&rec, nullptr, 2), 1);
  EXPECT_EQ(rec.F_v_Rd + rec.F_b_Rd_1 + rec.F_t_Rd + rec.B_p_Rd + rec.F_s_Rd + rec.F_s_Rd_ser, 0.0);
  Partial_Factor_Rec zero = Factors();
  zero.gamma_M2 = 0;
  rec.factors = &zero;
  EXPECT_EQ(Calc_Bolt_Shear_Resistance(&rec, nullptr, 0), 1);
  EXPECT_EQ(rec.F_v_Rd, 0.0);
  EXPECT_EQ(Calc_Bolt_Shear_Resistance(nullptr, nullptr, 0), 1);
}

}  // namespace
