#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/code_page.h"
#include "joint/joint_defaults.h"
#include "elements/material_record.h"
#include "profile_data/profile_data_fixture.h"
#include "profiles/profile_validation.h"
#include "profiles/steel_profile.h"
#include "results/cut_section_checks.h"
#include "verification/list_capture.h"

namespace {

bool Has(const std::string& list, const std::string& text) { return list.find(text) != std::string::npos; }

// Beam and column of flat bar 100 × 10, S235, γM0 = 1, elastic method: W = 10·100²/6 =
// 16 667 mm³, so a moment of 2 kNm gives σ = 2·10⁶/16 667 = 120 N/mm² and U = 120/235 = 0.511;
// 3 kNm gives 180 N/mm² and U = 0.766.
struct Cut_Fixture {
  Joint_Rec joint{};
  std::unique_ptr<Load_Case_Result_Rec> result = std::make_unique<Load_Case_Result_Rec>();
  Cut_Fixture() {
    Init_New_Joint_Record(&joint);
    joint.geometry.kind = Joint_Kind_Beam_To_Column;
    joint.geometry.side = Joint_Side_Right;
    joint.geometry.sides[0].connection_kind = Connection_End_Plate;
    joint.checks_active = 1;
    joint.plastic_method = 0;
    joint.include_column = 1;
    joint.partial_factors.gamma_M0 = 1.0;
    Set_Default_Profile_Flat_100x10(&joint.geometry.column);
    *result = Load_Case_Result_Rec{};
    Set_Default_Profile_Flat_100x10(&Side().beam_member.profile);
  }
  ~Cut_Fixture() { Free_Joint_Record(&joint); }
  Joint_Side_Result_Rec& Side() { return result->side[0]; }
  int Run(std::string* list = nullptr, int level = 1) {
    int rc = 0;
    const std::string text =
        Captured_List([&](FILE* f) { rc = Verify_Cut_Cross_Sections(&joint, 0, result.get(), f, level); });
    if (list != nullptr) *list = text;
    return rc;
  }
};

TEST(CutSectionChecks, BeamCutRaisesTheUtilisations) {
  Cut_Fixture f;
  f.Side().cut_moment = 2e6;
  f.Side().utilisation = 0.3;
  std::string list;
  EXPECT_EQ(f.Run(&list), 0);
  EXPECT_NEAR(f.Side().u_sigma_beam, 120.0 / 235.0, 1e-3);
  EXPECT_NEAR(f.Side().utilisation, 120.0 / 235.0, 1e-3);
  EXPECT_NEAR(f.result->utilisation, 120.0 / 235.0, 1e-3);
  EXPECT_TRUE(Has(list, "Querschnittstragfähigkeit im Anschnitt"_cp)) << list;
  // The only cut has no label.
  EXPECT_FALSE(Has(list, "Träger\n"_cp)) << list;
}

TEST(CutSectionChecks, AllForcesZeroChecksNothing) {
  Cut_Fixture f;
  f.Side().utilisation = 0.4;
  std::string list;
  EXPECT_EQ(f.Run(&list), 0);
  EXPECT_EQ(f.Side().u_sigma_beam, 0.0);
  EXPECT_EQ(f.Side().utilisation, 0.4);
  EXPECT_FALSE(Has(list, "Nachweis")) << list;
}

// The column stores the worse of its two ends (2 kNm below, 3 kNm above: 0.766); the beam
// cut that follows a column cut carries its label. A beam splice checks no column.
TEST(CutSectionChecks, ColumnTakesTheWorseEnd) {
  Cut_Fixture f;
  f.Side().column_forces[1] = 2e6;
  f.Side().column_forces_2[1] = -3e6;
  f.Side().cut_moment = 1e6;
  std::string list;
  EXPECT_EQ(f.Run(&list), 0);
  EXPECT_NEAR(f.Side().u_sigma_column, 180.0 / 235.0, 1e-3);
  EXPECT_NEAR(f.Side().u_sigma_beam, 60.0 / 235.0, 1e-3);
  EXPECT_NEAR(f.Side().utilisation, 180.0 / 235.0, 1e-3);
  EXPECT_TRUE(Has(list, " Stütze unten\n"_cp)) << list;
  EXPECT_TRUE(Has(list, " Stütze oben\n"_cp)) << list;
  EXPECT_TRUE(Has(list, " Träger\n"_cp)) << list;

  Cut_Fixture splice;
  splice.joint.geometry.kind = Joint_Kind_Beam_Splice;
  splice.Side().column_forces[1] = 2e6;
  splice.Side().cut_moment = 1e6;
  splice.Run(&list);
  EXPECT_EQ(splice.Side().u_sigma_column, 0.0);
  EXPECT_FALSE(Has(list, "Stütze"_cp)) << list;
}

// The elastic-plastic method on a flat bar, which has only the elastic check: the side and the
// combination cannot be verified (−1), and the later cuts are still checked.
TEST(CutSectionChecks, PlasticMethodWithoutPlasticCheckFails) {
  Cut_Fixture f;
  f.joint.plastic_method = 1;
  f.Side().cut_moment = 2e6;
  f.Side().utilisation = 0.5;
  std::string list;
  EXPECT_EQ(f.Run(&list), 1);
  EXPECT_EQ(f.Side().utilisation, -1.0);
  EXPECT_EQ(f.result->utilisation, -1.0);
}

}  // namespace

namespace {

using profile_fixture::Environment_Value;

// A rolled IPE 300 beam in S235 cut under M = 99 kNm alone, elastic, γM0 = 1. The library
// builds the section from its plates without the root fillets: I_y = 2·150·10.7·144.65² +
// 7.1·278.6³/12 = 7995·10⁴ mm⁴, W = 533.0·10³ mm³, U_σ = 99·10⁶/(533.0·10³·235) = 0.790 (the
// section table's W_el,y = 557.1·10³ mm³ with the fillets would give 0.756: on the safe side).
TEST(CutSectionChecks, RolledBeamCutByTheSectionLibrary) {
  Environment_Value data{"DATA", JX_DATA_DIR};
  Cut_Fixture f;
  Steel_Profile_Rec& beam = f.Side().beam_member.profile;
  Reset_Steel_Profile(&beam);
  ASSERT_EQ(Set_Library_Profile_By_Name(&beam, "IPE300"), 0);
  Init_Material_Rec(&beam.material);
  Check_Material_Rec(&beam.material, 10.7, nullptr, 0, "");
  Validate_Steel_Profile(&beam, nullptr, 0, "");
  f.Side().cut_moment = 99e6;
  std::string list;
  EXPECT_EQ(f.Run(&list, 2), 0) << list;
  EXPECT_NEAR(f.Side().u_sigma_beam, 99e6 / (533.0e3 * 235.0), 0.002) << list;
  EXPECT_EQ(list.find("\xC3"), std::string::npos) << list;  // code page 850, no UTF-8
}

// The haunch end of a haunched IPE 300 in S235 (γM0 = 1, elastic-plastic method) under
// M = 275.9 kNm with the side mirrored (the lower flange in tension): the mirrored model beam
// has the haunch flange 250 × 25 for its upper flange, but the cut at the haunch end is the
// plain beam's section. The section check's plate model of the IPE 300 (flanges 150 × 10.7 at
// their mid-planes 289.3 apart, the web 7.1 between them, no fillets): M_pl,Rd =
// 150·10.7·235·0.2893 + 7.1·289.3²/4·235 = 109.12 + 34.91 = 144.03 kNm (below W_pl,y·f_y =
// 628.4·235 = 147.67 kNm of the rolled section: on the safe side). N = V = 0, so no reduction:
// U = 275.9/144.03 = 1.916 for either sign of the moment (the check's overall value, found by
// raising the load in steps, lies up to 0.3 % above; on the model beam it was 1.70 or less).
TEST(CutSectionChecks, HaunchEndIsThePlainBeamWhicheverFlangeIsInTension) {
  Environment_Value data{"DATA", JX_DATA_DIR};
  for (const double sign : {1.0, -1.0}) {
    SCOPED_TRACE(sign);
    Cut_Fixture f;
    f.joint.plastic_method = 1;
    f.joint.include_column = 0;
    f.joint.check_haunch_beam_connection = 1;
    Steel_Profile_Rec& beam = f.joint.geometry.sides[0].beam.profile;
    Reset_Steel_Profile(&beam);
    ASSERT_EQ(Set_Library_Profile_By_Name(&beam, "IPE300"), 0);
    Init_Material_Rec(&beam.material);
    Check_Material_Rec(&beam.material, 10.7, nullptr, 0, "");
    Validate_Steel_Profile(&beam, nullptr, 0, "");
    Beam_Member_Rec& member = f.Side().beam_member;
    member.beam_haunched = 1;
    member.profile = beam;
    // The mirrored model beam: the haunch flange above, the beam's upper flange below.
    member.profile.source = Profile_Source_Parametrised;
    member.profile.symmetric = 0;
    member.profile.b_fo = 250.0;
    member.profile.t_fo = 25.0;
    Validate_Steel_Profile(&member.profile, nullptr, 0, "");
    f.Side().mirrored_forces = 1;
    f.Side().connection_forces_2[1] = sign * 275.9e6;
    std::string list;
    EXPECT_EQ(f.Run(&list, 2), 0) << list;
    EXPECT_NEAR(f.Side().u_sigma_haunch, 275.9 / 144.03, 0.006) << list;
  }
}

}  // namespace
