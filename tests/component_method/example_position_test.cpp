// The component method on the bundled example position (the default end-plate joint), run
// by the verification driver with intermediate results at the detailed level.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "component_fixtures.h"
#include "elements/element_test_support.h"
#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "foundation/program_globals.h"
#include "joint/project_file.h"
#include "verification/joint_verification.h"

namespace {

using element_test::List_Capture;

// bolt_spacings: the bolt-distance check as the input has it (−1) or as given; load_scale: every
// value of every combination times this.
std::string Verify_Example(int results_level, int stiffness = 0, int interaction = 0, const char* example = "position",
                           int bolt_spacings = -1, double load_scale = 1.0) {
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/" + example + "/P1_01.INP";
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "";
  Joint_Rec joint{};
  Init_New_Joint_Record(&joint);
  const int read = Read_Joint_File(f, &joint);
  std::fclose(f);
  if (read != 0) return "";
  joint.print_options.intermediate_results = 1;
  joint.print_options.sketches = 0;
  joint.print_options.results_level = results_level;
  if (stiffness) joint.rotational_stiffness = 1;
  if (interaction) joint.geometry.use_mnv_interaction = 1;
  if (bolt_spacings >= 0) joint.geometry.check_bolt_spacings = bolt_spacings;
  if (Load_Case_Rec* cases = Get_Load_Mode_Cases(&joint.load_set, joint.load_set.mode))
    for (int k = 0; k < joint.load_set.count; ++k)
      for (int m = 0; m < 4; ++m)
        for (int i = 0; i < 3; ++i) Load_Case_Member(&cases[k], m)[i] *= load_scale;
  List_Capture list;
  Run_Joint_Verification(&joint, list);
  Free_Joint_Record(&joint);
  End_List_Paragraph(list);
  return list.Text();
}

TEST(Example_Position, Chosen_Components_Of_The_End_Plate_Joint) {
  const std::string text = Verify_Example(2);
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("Grundkomponenten"), std::string::npos) << text;
  EXPECT_NE(text.find("Stirnblechanschluss:"), std::string::npos) << text;
  // Default joint: components 1–8, 10–12, 19 and 20 selectable, complete calculation with the
  // column web panel and the shear: the end plate lists 1, 2, 3, 4, 5, 7, 8, 10, 11, 12.
  EXPECT_NE(text.find("Grundkomponenten: 1, 2, 3, 4, 5, 7, 8, 10, 11, 12\n"), std::string::npos) << text;
  for (int n : {1, 2, 4, 3, 5, 7, 8, 10, 11, 12}) {
    const std::string heading = "Gk " + std::to_string(n) + ": ";
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
    // Every chosen component is built and gives a result.
    EXPECT_EQ(text.find("Grundkomponente " + std::to_string(n) + " wurde nicht berechnet"), std::string::npos) << n;
  }
  EXPECT_EQ(text.find("Gk 6: "), std::string::npos);
  EXPECT_EQ(text.find("Gk 15: "), std::string::npos);
}

// With the rotational stiffness switched on the list carries the coefficients, S_j,ini, S_j
// and the rotation. k2 = 0.7·b_eff,c,wc·t_wc/d_c = 0.7·243.66·8/196 = 6.96 mm by hand
// (examples/position/HAND_CALCULATION.md, where the program's S_j,ini is traced). S_j and the
// rotation exist up to M_j,Rd (EN 1993-1-8 6.3.1): with the factors of this run the position's
// combinations exceed it (M_j,Ed 108.52 and 87.04 kNm against M_j,Rd 81.57 kNm), so its loads
// are taken at 0.7 (75.97 and 60.93 kNm, both between 2/3·M_j,Rd = 54.38 kNm and M_j,Rd):
// μ = (1.5·75.97/81.57)^2.7 = 2.466 (Table 6.8, ψ = 2.7).
TEST(Example_Position, Rotational_Stiffness_Of_The_End_Plate_Joint) {
  const std::string text = Verify_Example(2, 1, 0, "position", -1, 0.7);
  ASSERT_FALSE(text.empty());
  if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(text.data(), 1, text.size(), stdout);
  EXPECT_NE(text.find("k╬\\2╬r = 0.7"_cp), std::string::npos) << text;
  EXPECT_NE(text.find(" = 6.96 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("wirksamer Steifigkeitskoeffizient für Schraubenreihe 3:"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Anfangsrotationssteifigkeit: S╬\\j,ini╬r = "_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Rotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r/"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Verdrehung: "), std::string::npos) << text;
  EXPECT_NE(text.find(")/M╬\\j,Rd╬r)╬/©╬r = 2.466,  © = 2.7"_cp), std::string::npos) << text;
}

// With the M-N-V interaction the assembly gives the forces of the distribution instead of the
// row resistances, and the check reads U_MNV. LK 1 by hand, on the list's component values:
// rows 1 and 2 are held by their column-flange groups (207.1, 283.9 − 207.1 = 76.8 kN), row 3
// takes what the lower flange (F_c,wc,Rd = 337.1 kN) leaves, 337.1 − 283.9 = 53.2 kN;
// M = 207.1·0.3035 + 76.8·0.2135 + 53.2·0.0435 = 81.57 kNm, U = 108.52/81.57 = 1.330.
TEST(Example_Position, Interaction_Of_The_End_Plate_Joint) {
  const int saved = Variant_UA_UB_Flag;
  Variant_UA_UB_Flag = 1;  // the interaction belongs to the frame variants
  const std::string text = Verify_Example(2, 0, 1);
  Variant_UA_UB_Flag = saved;
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("Die MNV-Interaktion berechnet die optimale Verteilung"), std::string::npos) << text;
  EXPECT_NE(text.find("Zugkraft je Schraubenreihe"), std::string::npos) << text;
  EXPECT_NE(text.find("Druckkraft in den Flanschen"), std::string::npos) << text;
  EXPECT_EQ(text.find("MNV-Interaktion nicht erfolgreich"), std::string::npos) << text;
  const size_t at = text.find("U╬\\MNV╬r = "_cp);
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_NEAR(std::atof(text.c_str() + at + std::strlen("U╬\\MNV╬r = "_cp)), 1.330, 0.002);
  EXPECT_NE(text.find("Reihe 3: ╬tF╬\\tr,Rd╬r = 53.2 kN"_cp), std::string::npos) << text;
}

// The flange-cleat example: its beam-leg bolts bear on the 150 mm beam flange, 20 mm from its
// edges, the row nearest the column 30 − 8 = 22 mm from the beam's end (hand values in
// examples/flange_cleat/HAND_CALCULATION.md): row 2 (next to the column) 2·17.37 = 34.7 kN,
// row 3 (at the cleat's toe) 2·26.45 = 52.9 kN, as the cleat detail numbers the rows,
// V_j,b,Rd = 87.6 kN; LK 1 carries N_b,Ed = (18 − 40·0.008)/0.2893 = 61.11 kN in the flange,
// U = 61.11/87.63 = 0.697. Both flange distances lie below 1.2·d_0 = 26.4 mm: reported (the
// input's setting), the flange named and the joint verified; as errors, the data refused.
// The column leg is a single-shear lap with one bolt row, so k_1·α_b = 2.118·0.909 is capped
// at 1.5 (EN 1993-1-8 3.6.1(10)): 2·1.5·360·20·12/1.25 = 207.36 kN, with the row's tension
// f_vt = 1 − 61.17/(1.4·352.8) = 0.876: V_j,Rd = 181.7 kN (233.2 kN uncapped).
TEST(Example_Position, Flange_Cleat_Bolts_Bear_On_The_Beam_Flange_With_Its_Own_Distances) {
  const struct {
    int bolt_spacings;
    bool verified;
  } cases[] = {{2, true}, {1, false}};
  for (const auto& c : cases) {
    const std::string text = Verify_Example(2, 0, 0, "flange_cleat", c.bolt_spacings);
    SCOPED_TRACE(c.bolt_spacings);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("horizontal: \xCEte\xCE\\2\xCEr = 20.0 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("in Kraftrichtung: \xCEte\xCE\\1\xCEr = 22.0 mm"), std::string::npos) << text;
    if (c.verified) {
      EXPECT_NE(text.find("Trägerflansch: e╬\\2╬r = 20.0 mm (zum Flanschrand), e╬\\1╬r = 22.0 mm (zum Trägerende)"_cp),
                std::string::npos)
          << text;
      EXPECT_NE(text.find("Reihe 2: \xCEtF\xCE\\vr,Rd\xCEr = 34.7 kN"), std::string::npos) << text;
      EXPECT_NE(text.find("Reihe 3: \xCEtF\xCE\\vr,Rd\xCEr = 52.9 kN"), std::string::npos) << text;
      EXPECT_NE(text.find("V\xCE\\j,b,Rd\xCEr = 87.6 kN"), std::string::npos) << text;
      EXPECT_NE(text.find("V\xCE\\j,Rd\xCEr = F\xCE\\v1,Rd\xCEr = 181.7 kN"), std::string::npos) << text;
      EXPECT_NE(text.find("N\xCE\\b,Ed\xCEr/V\xCE\\j,b,Rd\xCEr = 0.697"), std::string::npos) << text;
    } else {
      EXPECT_NE(text.find("Schraubenabstände am Trägerflansch"_cp), std::string::npos) << text;
      EXPECT_NE(text.find("Schraubenabstände an den Winkelschenkeln überprüfen"_cp), std::string::npos) << text;
      EXPECT_NE(text.find("Fehler in den Eingabedaten"), std::string::npos) << text;
      EXPECT_EQ(text.find("V\xCE\\j,b,Rd\xCEr ="), std::string::npos) << text;
    }
  }
}

}  // namespace
