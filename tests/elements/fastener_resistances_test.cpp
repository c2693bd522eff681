#include "elements/fastener_record.h"

#include "elements/element_services.h"
#include "element_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using element_test::List_Capture;

Fastener_Rec Checked_Bolt(int size, int strength_class, int hv) {
  Fastener_Rec f;
  Init_Fastener_Rec(&f);
  f.size = size;
  f.strength_class = strength_class;
  f.hv_set = hv;
  Check_Fastener_Rec(&f, nullptr, 0);
  return f;
}

// EN 1993-1-8 3.6.1: F_p,C = 0.7·f_ub·A_s, the design value divided by γM7.
TEST(BoltPreload, DesignPreload) {
  struct Case { double f_ub, A_s, gamma_M7, F; };
  const Case cases[] = {
      {1000, 245, 0.0, 171500},        // M20 10.9
      {1000, 245, 1.1, 171500 / 1.1},  // 155.9 kN
      {800, 157, 0.0, 87920},          // M16 8.8
      {1000, 353, 0.0, 247100},        // M24 10.9
      {1000, 245, 0.001, 171500},      // a factor of 0.001 counts as none
  };
  for (const Case& c : cases) EXPECT_NEAR(Calc_Bolt_Preload(c.f_ub, c.A_s, c.gamma_M7, nullptr, 0), c.F, 1e-6);
  List_Capture list;
  Calc_Bolt_Preload(1000, 245, 1.1, list, 2);
  Print_List_Text(list, "\n");
  Calc_Bolt_Preload(1000, 245, 0.001, list, 0);
  Print_List_Text(list, "\n");
  EXPECT_EQ(list.Text(),
            std::string("F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN,  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 245.0 mm²\n"_cp) +
                "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN\n"_cp);
}

TEST(BoltPreload, RegularAndLoosening) {
  // M20 8.8: F_p,C* = 0.7·640·245 = 109760 N, half of it 54880 N.
  EXPECT_NEAR(Calc_Bolt_Regular_Preload(640, 245, nullptr, 0), 109760, 1e-6);
  List_Capture list;
  EXPECT_NEAR(Calc_Bolt_Loosening_Preload(640, 245, list, 1), 54880, 1e-6);
  Print_List_Text(list, "\n");
  EXPECT_EQ(list.Text(), std::string("0.5╬/.╬rF╬\\p,C╬r* = 54.9 kN\n"_cp) +
                             "  F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN\n"_cp);
}

// Minimum and maximum end and edge distances and spacings of EN 1993-1-8 Table 3.3.
TEST(BoltSpacing, MinimaByHoleKind) {
  Fastener_Rec f = Checked_Bolt(6, 5, 0);  // M20, d0 = 22
  EXPECT_NEAR(Calc_Min_End_Distance(&f), 26.4, 1e-9);
  EXPECT_NEAR(Calc_Min_Edge_Distance(&f), 26.4, 1e-9);
  EXPECT_NEAR(Calc_Min_Spacing_P1(&f), 48.4, 1e-9);
  EXPECT_NEAR(Calc_Min_Spacing_P2(&f), 52.8, 1e-9);
  f.hole_kind = Hole_Short_Slot_Parallel;
  EXPECT_NEAR(Calc_Min_End_Distance(&f), 33.0, 1e-9);
  EXPECT_NEAR(Calc_Min_Distance_Normal_Hole(&f), 26.4, 1e-9);
  f.hole_kind = Hole_Oversize;
  f.extra_clearance = 4;  // d0 = 24
  EXPECT_NEAR(Calc_Min_End_Distance(&f), 28.8, 1e-9);
}

TEST(BoltSpacing, Check) {
  element_test::Clear_Messages();
  Fastener_Rec f = Checked_Bolt(6, 5, 0);
  struct Case { double t; double e; double p; int direction; int weathering; int maximum; int result; };
  const Case cases[] = {
      {10, 26.3, 0, 1, 0, 0, 1},    // below 1.2·22 = 26.4
      {10, 26.4, 0, 1, 0, 0, 0},
      {10, 85, 0, 1, 0, 1, 2},      // above 4·t + 40 = 80
      {10, 80, 140, 1, 0, 1, 0},    // p1 at min(14·t, 200) = 140
      {10, 30, 141, 1, 0, 1, 2},
      {20, 160, 175, 0, 1, 1, 0},   // weathering: max(8·t, 125) = 160, min(14·t, 175) = 175
      {20, 161, 176, 0, 1, 1, 2},
      {10, 85, 0, 1, 0, 0, 0},      // maxima only on request
      {10, 0, 50, 0, 0, 0, 1},      // p2 below 2.4·22 = 52.8
      {10, 0, 50, 1, 0, 0, 0},      // p1 holds 2.2·22 = 48.4
      {10, 0, 0, 1, 0, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Check_Bolt_Spacing(&f, c.t, c.e, c.p, c.direction, c.weathering, "", nullptr, 0, 0, c.maximum), c.result)
        << c.t << " " << c.e << " " << c.p;
  Fastener_Rec slot = f;
  slot.hole_kind = Hole_Short_Slot_Perpendicular;
  EXPECT_EQ(Check_Bolt_Spacing(&slot, 10, 32.9, 0, 1, 0, "", nullptr, 0, 0, 1), 1);  // 1.5·22 = 33
  EXPECT_EQ(Check_Bolt_Spacing(&slot, 10, 300, 0, 1, 0, "", nullptr, 0, 0, 1), 0);   // no maximum for e
}

TEST(BoltSpacing, ListLines) {
  element_test::Clear_Messages();
  Fastener_Rec f = Checked_Bolt(6, 5, 0);
  List_Capture list;
  EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 26.3, 0, 1, 0, "Reihe 1:", list, 1, 0, 0), 1);
  EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 85, 0, 1, 0, nullptr, list, 0, 1, 1), 2);
  EXPECT_EQ(Check_Bolt_Spacing(&f, 10, 0, 60, 0, 0, "", list, 0, 1, 0), 0);
  EXPECT_EQ(list.Text(),
            std::string("Reihe 1: ╬te╬\\1╬r = 26.3 mm "_cp) + Get_Relation_Symbol_Min(26.3, 26.4) +
                " 1.2╬/.╬rd╬\\0╬r = 26.4 mm  "_cp + Get_Failure_Mark() + "\n" +
                "Randabstand: ╬te╬\\1╬r = 85.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\1╬r = 85.0 mm > 4╬/.╬rt + 40 mm = 80.0 mm  "_cp +
                Get_Warning_Mark() + "\n" + "p╬\\╬r = 60.0 mm > 2.4╬/.╬rd╬\\0╬r = 52.8 mm\n"_cp);
  EXPECT_NE(element_test::Messages().find("Schraubenabstand e1 < 1.2*d0 = 26.4 mm"), std::string::npos);
}

// EN 1993-1-8 Table 3.4: F_t,Rd = k2·f_ub·A_s/γM2 (k2 = 0.9, countersunk 0.63), rivets
// 0.6·f_ur·A_0/γM2; preloaded bolts of slip-resistant connections at most F_p,Cd.
TEST(FastenerTension, ResistanceByHand) {
  const Fastener_Rec m20 = Checked_Bolt(6, 6, 0);
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&m20, 0, 1.25, 1.1, nullptr, 0), 176400, 1e-6);
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&m20, 1, 1.25, 1.1, nullptr, 0), 196000, 1e-6);
  Fastener_Rec sunk = m20;
  sunk.countersunk = 1;
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&sunk, 0, 1.25, 1.1, nullptr, 0), 123480, 1e-6);
  const Fastener_Rec m16 = Checked_Bolt(5, 5, 0);
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&m16, 0, 1.25, 1.1, nullptr, 0), 90432, 1e-6);
  Fastener_Rec rivet;
  Init_Fastener_Rec(&rivet);
  rivet.kind = Fastener_Rivet;
  rivet.d0 = 21;
  Check_Fastener_Rec(&rivet, nullptr, 0);  // USt 36: f_ur = 330
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&rivet, 0, 1.25, 1.1, nullptr, 0), 0.6 * 330 * M_PI / 4 * 21 * 21 / 1.25,
              1e-6);
  // A factor of 0 or less cannot divide.
  EXPECT_DOUBLE_EQ(Calc_Fastener_Tension_Resistance(&m20, 0, 0.0, 1.1, nullptr, 0), 0.0);
  EXPECT_DOUBLE_EQ(Calc_Fastener_Tension_Resistance(&m20, 0, -1.25, 1.1, nullptr, 0), 0.0);
}

TEST(FastenerTension, LimitedByThePreload) {
  Fastener_Rec f = Checked_Bolt(6, 6, 1);
  f.slip_resistant = 1;
  Check_Fastener_Rec(&f, nullptr, 0);
  ASSERT_EQ(f.preloaded, 1);
  List_Capture list;
  // 0.7·1000·245/1.1 = 155909 N < 176400 N
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, list, 1), 171500 / 1.1, 1e-6);
  Print_List_Text(list, "\n");
  f.F_pC_user = 120000;
  EXPECT_NEAR(Calc_Fastener_Tension_Resistance(&f, 0, 1.25, 1.1, list, 1), 120000 / 1.1, 1e-6);
  Print_List_Text(list, "\n");
  EXPECT_EQ(list.Text(), std::string("F╬\\t,Rd╬r = F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN\n"_cp) +
                             "F╬\\t,Rd╬r = F╬\\p,Cd╬r = 120.0 / └╬\\M7╬r = 109.1 kN\n"_cp);
}

TEST(FastenerTension, Printout) {
  const Fastener_Rec m20 = Checked_Bolt(6, 6, 0);
  List_Capture list;
  Calc_Fastener_Tension_Resistance(&m20, 0, 1.25, 1.1, list, 2);
  Print_List_Text(list, "\n");
  Calc_Fastener_Tension_Resistance(&m20, 1, 1.0, 1.1, list, 1);
  Print_List_Text(list, "\n");
  Calc_Fastener_Tension_Resistance(&m20, 0, 1.25, 1.1, list, 0);
  Print_List_Text(list, "\n");
  EXPECT_EQ(list.Text(),
            std::string("F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / └╬\\M2╬r = 176.40 kN,  k╬\\2╬r = 0.90,  f╬\\ub╬r = 1000.0 N/mm²\n"_cp) +
                "F╬\\t,Rk╬r = f╬\\ub╬r╬/.╬rA╬\\s╬r = 245.00 kN\n"_cp + "F╬\\t,Rd╬r = 176.40 kN\n"_cp);
}

// EN 1993-1-8 Table 6.2: L_b = t_ges + washers + (head + nut)/2.
TEST(BoltElongation, Length) {
  const Fastener_Rec hv = Checked_Bolt(6, 6, 1);  // two washers t_p 4, t_k 12.5, t_m 16
  ASSERT_EQ(hv.washers, 2);
  List_Capture list;
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&hv, 30, list, 2), 52.25, 1e-9);
  EXPECT_EQ(list.Text(),
            "Dehnlänge einer Schraube L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 52.2 mm,  t╬\\ges╬r = 30.0 mm\n"_cp);
  Fastener_Rec one = Checked_Bolt(6, 5, 0);  // one washer t_p 3, t_k 12.5, t_m 19
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&one, 30, nullptr, 0), 30 + 3 + 15.75, 1e-9);
  Fastener_Rec sunk = Checked_Bolt(6, 5, 0);
  sunk.countersunk = 1;
  sunk.t_ks = 8;
  sunk.t_ms = 5;
  Check_Fastener_Rec(&sunk, nullptr, 0);
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&sunk, 30, nullptr, 0), 30, 1e-9);
  sunk.t_ms = 0;  // no countersink on the nut side: nut and washer count
  Check_Fastener_Rec(&sunk, nullptr, 0);
  List_Capture sunk_list;
  EXPECT_NEAR(Calc_Bolt_Elongation_Length(&sunk, 30, sunk_list, 1), 30 + 3 + 19.0 / 2, 1e-9);
  Print_List_Text(sunk_list, "\n");
  EXPECT_EQ(sunk_list.Text(), "L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + t╬\\m╬r/2 = 42.5 mm,  t╬\\ges╬r = 30.0 mm\n"_cp);
}

TEST(FastenerPrintout, StandardBoltShortForm) {
  element_test::Use_Annex(0);
  const Fastener_Rec f = Checked_Bolt(6, 5, 1);  // M20 8.8 HV, preloaded, not slip-resistant
  List_Capture list;
  Print_Fastener_Rec(&f, -1, 0, list, 0);
  // Regular preload for information: 0.7·640·245 = 109760 N.
  EXPECT_EQ(list.Text(),
            std::string("Schraube: Festigkeitsklasse 8.8, Schraubengröße M20\n"_cp) +
                "große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN)\n"_cp);
}

TEST(FastenerPrintout, DetailedWithHoleDimensionsAndShearPlane) {
  Fastener_Rec f = Checked_Bolt(6, 2, 0);  // M20 5.6, normal series
  f.hole_kind = Hole_Oversize;
  f.extra_clearance = 4;
  Check_Fastener_Rec(&f, nullptr, 0);
  List_Capture list;
  Print_Fastener_Rec(&f, 1, 0, list, 1);
  // Loosening preload for information: 0.5·0.7·300·245 = 25725 N, F_p,C* = 51450 N.
  EXPECT_EQ(list.Text(),
            std::string("Schraube: Festigkeitsklasse 5.6\n") + "Rechenparameter:\n" +
                "char. Streckgrenze f╬\\yb╬r = 300.0 N/mm²\n"_cp + "char. Zugfestigkeit f╬\\ub╬r = 500.0 N/mm²\n"_cp +
                "Schraubengröße M20, normale Schlüsselweite (zur Info: Vorspannkraft gegen Lockern 0.5╬/.╬rF╬\\p,C╬r* = 25.7 kN\n"_cp +
                "  F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 51.5 kN)\n"_cp +
                "übergroßes Loch (Lochspiel úd╬\\groß╬r = 4.0 mm)\n"_cp + "Rechenparameter:\n" +
                "Schaftdurchmesser d = 20.0 mm,  Nennlochspiel úd = 4.0 mm  ê  Lochdurchmesser d╬\\0╬r = 24.0 mm\n"_cp +
                "Bruttoquerschnittsfläche (Schaft) A = 3.142 cm²\n"_cp +
                "Spannungsquerschnittsfläche A╬\\s╬r = 2.450 cm²\n"_cp +
                "Durchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = 30.00 mm\n"_cp +
                "Durchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = 32.95 mm\n"_cp +
                "Schraubenkopfhöhe t╬\\k╬r = 12.5 mm\n"_cp + "Höhe der Mutter t╬\\m╬r = 19.0 mm\n"_cp +
                "Durchmesser der Unterlegscheibe d╬\\p╬r = 37.0 mm\n"_cp +
                "Blechdicke der Unterlegscheibe t╬\\p╬r = 3.0 mm\n"_cp + "Unterlegscheibe beidseitig\n" +
                "Gewinde in der Scherfuge\n");
}

TEST(FastenerPrintout, PreloadAndStainlessRemarks) {
  Fastener_Rec slip = Checked_Bolt(6, 6, 1);
  slip.slip_resistant = 1;
  slip.F_pC_user = 200000;  // above 0.7·1000·245 = 171.5 kN
  Check_Fastener_Rec(&slip, nullptr, 0);
  List_Capture list;
  Print_Fastener_Rec(&slip, -1, 0, list, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Vorspannkraft je Schraube F╬\\p,C╬r = 200.0 kN  >  zul F╬\\p,C╬r = 0.7"_cp), std::string::npos);
  EXPECT_NE(text.find(std::string("171.5 kN  ") + Get_Not_Ok_Mark()), std::string::npos);

  const Fastener_Rec stainless = Checked_Bolt(6, 8, 1);  // class 70 with the HV set: not preloaded
  List_Capture s_list;
  Print_Fastener_Rec(&stainless, -1, 0, s_list, 0);
  EXPECT_EQ(s_list.Text(),
            std::string("Schraube: Festigkeitsklasse 70 (Edelstahl), Schraubengröße M20\n"_cp) + "große Schlüsselweite\n"_cp);

  Fastener_Rec rivet;
  Init_Fastener_Rec(&rivet);
  rivet.kind = Fastener_Rivet;
  rivet.material_index = 2;
  rivet.d0 = 21;
  Check_Fastener_Rec(&rivet, nullptr, 0);
  List_Capture r_list;
  Print_Fastener_Rec(&rivet, -1, 0, r_list, 1);
  EXPECT_EQ(r_list.Text(), std::string("Niet: \n") + "Stahlgüte S235, Rechenparameter:\n"_cp +
                               "char. Streckgrenze f╬\\yr╬r = 235.0 N/mm²\n"_cp +
                               "char. Zugfestigkeit f╬\\ur╬r = 400.0 N/mm²\n"_cp +
                               "Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm\n"_cp);
}

}  // namespace

namespace {

TEST(FastenerPrintout, OptionsOnTheirLines) {
  // Countersunk 8.8 bolt with both countersink depths: the countersunk line, then the width.
  Fastener_Rec sunk = Checked_Bolt(6, 5, 0);
  sunk.countersunk = 1;
  sunk.t_ks = 8;
  sunk.t_ms = 5;
  Check_Fastener_Rec(&sunk, nullptr, 0);
  List_Capture list;
  Print_Fastener_Rec(&sunk, -1, 0x08, list, 0);
  EXPECT_EQ(list.Text(), std::string("Festigkeitsklasse 8.8, Schraubengröße M20\n"_cp) +
                             "Senkschraube (t╬\\k,s╬r = 8.0 mm, t╬\\m,s╬r = 5.0 mm)\n"_cp);
  // Blind hole with Δe: the width moves to a line of its own.
  Fastener_Rec blind = Checked_Bolt(6, 0, 0);
  blind.blind_hole = 1;
  blind.delta_e = 6;
  Check_Fastener_Rec(&blind, nullptr, 0);
  List_Capture blind_list;
  Print_Fastener_Rec(&blind, 0, 0, blind_list, 0);
  const std::string text = blind_list.Text();
  EXPECT_NE(text.find("Schraubengröße M20, Sacklochverbindung (úe = 6.0 mm)\nnormale Schlüsselweite (zur Info"_cp),
            std::string::npos);
  EXPECT_NE(text.find("Schaft in der Scherfuge\n"), std::string::npos);
}

TEST(FastenerPrintout, UserDimensionsWithAWideHoleGetTheWarning) {
  Fastener_Rec f = Checked_Bolt(6, 5, 0);
  f.user_dimensions = 1;
  f.d = 20;
  f.delta_d = 3;  // the nominal clearance of M20 is 2 mm
  f.A_s = 245;
  Check_Fastener_Rec(&f, nullptr, 0);
  List_Capture list;
  Print_Fastener_Rec(&f, -1, 0x20, list, 0);
  Print_Fastener_Rec(&f, -1, 0, list, 0);
  const std::string text = list.Text();
  EXPECT_NE(text.find("Schraubengröße nicht normiert"_cp), std::string::npos);
  EXPECT_NE(text.find(std::string("normales Lochspiel (Nennlochspiel úd = 3.0 mm > 2.0 mm "_cp) + Get_Warning_Mark() + ")"),
            std::string::npos);
  EXPECT_NE(text.find("Abmessungen:\n"), std::string::npos);
}

TEST(FastenerCheck, PreloadedBoltInABlindHoleNeedsASpecialCheck) {
  Fastener_Rec f;
  Init_Fastener_Rec(&f);
  f.size = 6;
  f.strength_class = 6;
  f.hv_set = 1;
  f.blind_hole = 1;
  List_Capture list;
  EXPECT_EQ(Check_Fastener_Rec(&f, list, 0), 0);  // a notice, not a failure
  EXPECT_EQ(list.Text(), std::string("Sacklochverbindung: Schraube mit planmäßiger Vorspannung: spezieller Nachweis erforderlich "_cp) +
                             Get_Warning_Mark() + "\n");
  EXPECT_EQ(f.preloaded, 1);
  EXPECT_EQ(f.hole_kind, Hole_Normal);
}

TEST(FastenerCheck, GermanAnnexPinMaterials) {
  element_test::Use_Annex(1);
  Fastener_Rec pin;
  Init_Fastener_Rec(&pin);
  pin.kind = Fastener_Pin;
  pin.material_index = 2;
  pin.pin_d = 40;
  pin.d0 = 41;
  struct Case { int grade; int invalid; };
  for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{13, 0}, Case{1, 1}, Case{6, 1}}) {
    pin.material.grade = c.grade;
    EXPECT_EQ(Check_Fastener_Rec(&pin, nullptr, 0), c.invalid) << c.grade;
  }
  element_test::Use_Annex(0);
  pin.material.grade = 1;
  EXPECT_EQ(Check_Fastener_Rec(&pin, nullptr, 0), 0);
  // S355 pin at 40 mm: the material is derived for the pin's diameter.
  pin.material.grade = 2;
  Check_Fastener_Rec(&pin, nullptr, 0);
  EXPECT_DOUBLE_EQ(pin.material.f_y, 355);
  pin.pin_d = 45;
  Check_Fastener_Rec(&pin, nullptr, 0);
  EXPECT_DOUBLE_EQ(pin.material.f_y, 335);
}

}  // namespace

namespace {

TEST(FastenerPrintout, ShortFormWithoutTheMiddleAndPins) {
  Fastener_Rec f = Checked_Bolt(6, 5, 0);
  List_Capture list;
  Print_Fastener_Rec(&f, 1, 0x20, list, 0);
  EXPECT_EQ(list.Text(), std::string("Festigkeitsklasse 8.8\n") + "Gewinde in der Scherfuge\n");
  Fastener_Rec pin;
  Init_Fastener_Rec(&pin);
  pin.kind = Fastener_Pin;
  pin.replaceable = 1;
  pin.material_index = 0;
  pin.pin_d = 30;
  pin.d0 = 31;
  Check_Fastener_Rec(&pin, nullptr, 0);
  List_Capture pin_list;
  Print_Fastener_Rec(&pin, -1, 0, pin_list, 0);
  EXPECT_EQ(pin_list.Text(), std::string("Bolzen, austauschbar: Bolzenwerkstoff: Festigkeitsklasse 4.8\n") +
                                 "Durchmesser des Bolzens d = 30.0 mm\n" +
                                 "Durchmesser des Bolzenlochs d╬\\0╬r = 31.0 mm\n"_cp);
  Fastener_Rec odd = f;
  odd.kind = 4;
  List_Capture none;
  Print_Fastener_Rec(&odd, -1, 0, none, 1);
  EXPECT_EQ(none.Text(), "");
}

}  // namespace
