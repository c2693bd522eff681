// The throats of a triangular rib and of the weld round a column web plate are verified as
// typed: a 2 mm weld is not checked as a 3 mm one. Each case is the stiffened example (HE 300 B
// S235, IPE 300 welded to it, directional method, German annex) read from its input file with
// the weld added here, once at 3 mm and once at 2 mm. The force on a fillet weld does not
// depend on its throat, so every stress of it grows by 3/2 and so does its utilisation:
// U(2 mm) = 1.5·U(3 mm). The 2 mm weld is flagged below the 3 mm minimum of EN 1993-1-8
// 4.5.2(2) with the condition mark of the beam welds and the list's EN 1993-1-8 note.
//
// By hand (f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm², F_w,Rd = 207.85·a: 623.54 kN/m at 3 mm,
// 415.69 kN/m at 2 mm; column stiffener force N_R,c = 366.23 kN in both load cases):
//   triangular rib 100 × 100 × 10, r_R = 14.8 mm: F = 0.2·N_R,c = 73.25 kN, b_1 = l_1 = 85.2 mm,
//   H = F·e_F/e_H = 73.25·57.4/71.6 = 58.73 kN; each of its two welds (at the column and at the
//   beam) takes √(F² + H²)/(2·85.2) = 551.3 kN/m: U = 0.884 at 3 mm, 1.326 at 2 mm;
//   web plate t_s 8 mm: τ_Ed = 366.23/(262·(11 + 8)) = 73.57 N/mm², F = τ_Ed·t_s = 588.56 kN/m:
//   U = 0.944 at 3 mm, 1.416 at 2 mm (the 2 mm plate weld fails; the joint is then not verified).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch_run.h"
#include "example_input.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The first utilisation "U = …" (simplified method) or "U╬\\╬r = …" (directional) after from.
double First_U(const std::string& list, std::size_t from) {
  const std::string plain = "U = ", directional = "U╬\\╬r = "_cp;
  const std::size_t p = list.find(plain, from), d = list.find(directional, from);
  if (p == std::string::npos && d == std::string::npos) return -1.0;
  const std::size_t at = p < d ? p + plain.size() : d + directional.size();
  double value = -1.0;
  return std::sscanf(list.c_str() + at, "%lf", &value) == 1 ? value : -1.0;
}

// The utilisation of each weld of the check headed heading, in the order of the list: for every
// occurrence of the heading (one a load case), the first U after each weld's heading.
std::vector<double> Weld_Utilisations(const std::string& list, const std::string& heading,
                                      const std::vector<std::string>& welds) {
  std::vector<double> u;
  for (std::size_t at = list.find(heading); at != std::string::npos; at = list.find(heading, at + 1))
    for (const std::string& weld : welds) {
      const std::size_t w = list.find(weld, at);
      if (w != std::string::npos) u.push_back(First_U(list, w));
    }
  return u;
}

struct Case {
  const char* what;
  void (*add)(Joint_Geometry_Rec* g, double a);
  const char* heading;  // the block of the weld's check in the list
  std::vector<const char*> welds;  // the headings of its welds inside that block
  const char* flag;     // the detailing line of the 2 mm throat
  double u_3;           // each weld's utilisation at 3 mm, by hand
};

void Add_Rib(Joint_Geometry_Rec* g, double a) {
  Joint_Side_Rec& s = g->sides[0];
  s.triangular_rib = 1;
  s.rib_plate.t = 10.0;
  s.rib_plate.l = 100.0;
  s.rib_plate.b = 100.0;
  s.a_R = a;
}

void Add_Web_Plate(Joint_Geometry_Rec* g, double a) {
  g->n_web_plates = 1;
  g->web_plate.t = 8.0;
  g->a_web_plate = a;
}

struct Throat_Run {
  Batch_Run run;
  German_Annex annex;
  Joint_Rec joint{};
  std::string list;
  Throat_Run(const Case& c, double a) {
    if (!Read_Example("stiffened", &joint)) return;
    c.add(&joint.geometry, a);
    EC3_1_8_Note_Pending = 0;
    list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
  }
  ~Throat_Run() { Free_Joint_Record(&joint); }
  Throat_Run(const Throat_Run&) = delete;
  Throat_Run& operator=(const Throat_Run&) = delete;
};

TEST(WeldThroatsAsTyped, A_Two_Millimetre_Weld_Is_Checked_As_Two_Millimetres) {
  const Case cases[] = {
      {"Dreieckrippe", Add_Rib, "╬HDreieckrippe (Druck)", {"╬_Schweißnähte an der Stütze", "╬_Schweißnähte am Träger"},
       "Dreieckrippe: Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  ", 0.884},
      {"Stegblech", Add_Web_Plate, "Elastischer Schubfeldnachweis", {"Schweißnaht um das Stegblech herum"},
       "Stegblech: Nahtdicke a = 2.0 mm < a╬\\min╬r = 3 mm  ", 0.944},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string heading = Utf8_To_Cp850(c.heading);
    const std::string flag = Utf8_To_Cp850(c.flag) + Get_EC3_Condition_Mark();
    const Throat_Run three(c, 3.0), two(c, 2.0);
    ASSERT_FALSE(three.list.empty());
    ASSERT_FALSE(two.list.empty());
    std::vector<std::string> welds;
    for (const char* w : c.welds) welds.push_back(Utf8_To_Cp850(w));
    const std::vector<double> u_3 = Weld_Utilisations(three.list, heading, welds),
                              u_2 = Weld_Utilisations(two.list, heading, welds);
    ASSERT_FALSE(u_3.empty()) << three.list;
    ASSERT_EQ(u_2.size(), u_3.size()) << two.list;
    for (std::size_t i = 0; i < u_3.size(); ++i) {
      EXPECT_NEAR(u_3[i], c.u_3, 0.001) << i;
      EXPECT_NEAR(u_2[i], 1.5 * u_3[i], 0.002) << i;
    }
    EXPECT_FALSE(Has(three.list, flag));
    EXPECT_TRUE(Has(two.list, flag)) << two.list;
    EXPECT_TRUE(Has(two.list, "Bedingung nach EC 3-1-8 sollte eingehalten werden"));
    EXPECT_FALSE(Has(two.list, "Nachweis erbracht"));
    EXPECT_FALSE(Has(two.list, "gesetzt"));
  }
}

// The column of the example welded instead of rolled, its flange welds a_o = a_u typed 2 mm:
// the section keeps them (no "gesetzt" line), each is flagged once under its name, and the
// 3 mm section is not flagged at all.
TEST(WeldThroatsAsTyped, The_Welds_Of_A_Welded_Section_Are_Flagged_Once_Each) {
  for (const double a : {3.0, 2.0}) {
    Batch_Run run;
    German_Annex annex;
    Joint_Rec joint{};
    ASSERT_TRUE(Read_Example("stiffened", &joint));
    joint.geometry.column.rolled = 0;
    joint.geometry.column.a_o = joint.geometry.column.a_u = a;
    const std::string list = Captured_List([&](FILE* f) { Run_Joint_Verification(&joint, f); });
    for (const char* weld : {"Stütze: Naht a╬\\o╬r: ", "Stütze: Naht a╬\\u╬r: "}) {
      const std::string flag =
          Utf8_To_Cp850(weld) + "Nahtdicke a = 2.0 mm < a\xCE\\min\xCEr = 3 mm  " + Get_EC3_Condition_Mark();
      const std::size_t first = list.find(flag);
      EXPECT_EQ(first != std::string::npos, a == 2.0) << a << weld;
      if (first != std::string::npos) {
        EXPECT_EQ(list.find(flag, first + 1), std::string::npos) << weld;
      }
    }
    EXPECT_EQ(joint.geometry.column.a_o, a);
    EXPECT_FALSE(Has(list, "gesetzt"));
    Free_Joint_Record(&joint);
  }
}

}  // namespace
