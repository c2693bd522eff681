// The strain iteration and the extended partial internal forces method of the section driver,
// both on the plastic limit state of the section's outline. Hand values: IPE 300 S355 with the
// published W_pl,y 628.4 cm³ (628.37 with the fillets of the profile outline).
#include "section_test_support.h"
#include "fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "profile_data/profile_database.h"
#include "profiles/library_link.h"
#include "section_analysis/extended_method_solver.h"
#include "section_analysis/extended_partial_forces.h"
#include "section_analysis/plo_check_entries.h"
#include "section_analysis/section_verification.h"
#include "section_model/dwqb_model.h"
#include "section_model/plastic_limit_state.h"
#include "section_model/solver_hooks.h"

namespace {

using Outputs = Check_Outputs;

class Plastic_Methods : public Section_Data_Test {
 protected:
  // The profile link as it starts with an installed profile manager: library profiles are built
  // from their outlines with the fillets, and the solver of the extended method is registered.
  void SetUp() override {
    Section_Data_Test::SetUp();
    enabled_ = Profile_Manager_Enabled;
    availability_ = Profile_Manager_Availability;
    before_ = Get_DWQB_Callback_Table();
    Enable_New_Profile_Manager();
    Profile_Manager_Availability = 1;
    Init_Profile_Manager_Link(nullptr);
    Register_Extended_Method_Solver();
    DWQB_Outline_Mode_Switch = 1;
  }
  void TearDown() override {
    Set_DWQB_Callback_Table(before_);
    Profile_Manager_Enabled = enabled_;
    Profile_Manager_Availability = availability_;
    DWQB_Outline_Mode_Switch = 0;
    Reset_DWQB_Section();
    Section_Data_Test::TearDown();
  }
  int Joint(const double* f, const Section_Input_Rec& in, const Section_Name_Rec& n, const Section_Check_Options_Rec& o,
            Outputs* out, Section_Check_Result_Rec* r) {
    return Check_Joint_Section(Check_Code_Rec{1, 0}, f, in, n, o, 1.0, out, r);
  }

 private:
  DWQB_Callback_Table* before_ = nullptr;
  int enabled_ = 0, availability_ = -1;
};

Section_Input_Rec IPE300_S355() {
  Section_Input_Rec in;
  in.descriptor_kind = 7;  // S355: f_y = 355 N/mm² for t_f = 10.7 mm
  in.library_row = 311;
  return in;
}

}  // namespace

TEST_F(Plastic_Methods, FlatBarHasNoOutlineAndFallsBackToTheElasticChecks) {
  // A flat bar is built from its closed-form values without lines: it is checked as a section
  // given by values, the strain iteration never starts (the plate's limit state itself is
  // checked in the section model's tests).
  Flat_Bar_Input bar;
  const Section_Input_Rec& in = bar.in;
  const Section_Name_Rec& n = bar.n;
  Section_Check_Options_Rec& o = bar.o;
  ASSERT_TRUE(Set_Method_Word(&o, OPT_METHOD, METHOD_STRAIN_ITERATION, METHOD_STRAIN_ITERATION));
  EXPECT_EQ(Init_Check_PLO_Settings(nullptr, &o, &in, &n), 2);
  const double f[8] = {0, 0, 200, 0, 20, 0, 0, 0};
  Outputs out;
  Section_Check_Result_Rec r;
  const int status = Joint(f, in, n, o, &out, &r);
  EXPECT_NE(status & STATUS_PLASTIC, STATUS_PLASTIC);
  EXPECT_GT(out.U, 0.0);
  PLO_Result_Rec plo;
  std::memcpy(&plo, r.plo, sizeof plo);
  EXPECT_EQ(plo.flags, 0);
}

TEST_F(Plastic_Methods, BothMethodsRunOnIPE300) {
  // M_y 150 kNm alone: U = 15000/(628.37·35.5) = 0.6724, M_gr = 628.37·35.5/100 = 223.07 kNm
  // (the hardening-free law of the methods gives W_pl a few millionths below the outline's).
  const Section_Input_Rec in = IPE300_S355();
  const Section_Name_Rec n = Name("IPE300");
  const double f[8] = {0, 0, 0, 0, 150, 0, 0, 0};
  for (int method : {METHOD_EXTENDED_PARTIAL_FORCES, METHOD_STRAIN_ITERATION}) {
    SCOPED_TRACE(method);
    Section_Check_Options_Rec o;
    ASSERT_TRUE(Set_Method_Word(&o, OPT_METHOD, method, method));
    if (method == METHOD_EXTENDED_PARTIAL_FORCES) {
      ASSERT_EQ(Setup_TSV_Ex_Options(nullptr, &in, &o, &n), 5);
    } else {
      PLO_Settings_Rec s;
      s.k_h = 0.0;
      ASSERT_EQ(Init_Check_PLO_Settings(&s, &o, &in, &n), 4);
    }
    Outputs out;
    Section_Check_Result_Rec r;
    const int status = Joint(f, in, n, o, &out, &r);
    EXPECT_EQ(status & STATUS_PLASTIC, STATUS_PLASTIC);
    EXPECT_NE(status & STATUS_PLASTIC_FAILED, STATUS_PLASTIC_FAILED);
    EXPECT_NEAR(out.U, 0.6724, 0.003 * 0.6724);
    EXPECT_NEAR(out.M_gr, 223.07, 0.003 * 223.07);
    if (method == METHOD_EXTENDED_PARTIAL_FORCES) {
      EXPECT_TRUE(r.tsv_ex.flags & TSV_EX_DONE);
      EXPECT_NEAR(r.tsv_ex.f_pl, 1 / out.U, 1e-9);
    } else {
      EXPECT_TRUE(r.plo[0] & PLO_Solved);
    }
  }
}

TEST_F(Plastic_Methods, ExtendedMethodFillsALineRecordPerLine) {
  // IPE 300 under M_y 150 kNm: five lines; the flanges carry ±N = M/(h − t_f)-like pairs, the
  // sum of the line forces is 0 and their moments add up to the section's at the limit ÷ f_pl.
  const Section_Input_Rec in = IPE300_S355();
  const Section_Name_Rec n = Name("IPE300");
  Section_Check_Options_Rec o;
  ASSERT_TRUE(Set_Method_Word(&o, OPT_METHOD, METHOD_EXTENDED_PARTIAL_FORCES, METHOD_EXTENDED_PARTIAL_FORCES));
  ASSERT_EQ(Setup_TSV_Ex_Options(nullptr, &in, &o, &n), 5);
  Outputs out;
  Section_Check_Result_Rec r;
  const double f[8] = {0, 0, 0, 0, 150, 0, 0, 0};
  Joint(f, in, n, o, &out, &r);
  const double F[8] = {0, 0, 0, 0, 15000, 0, 0, 0};
  const double material[2] = {35.5, 35.5};
  TSV_Ex_Result_Rec ex;
  TSV_Ex_Line_Array* lines = nullptr;
  ASSERT_EQ(Calc_TSV_Ex(F, material, nullptr, &ex, &lines), 1);
  ASSERT_NE(lines, nullptr);
  EXPECT_GE(lines->count, 3);
  double sum_N = 0.0, sum_M = 0.0, U_max = 0.0;
  for (int i = 0; i < lines->count; ++i) {
    sum_N += lines->items[i].N;
    sum_M += lines->items[i].M_y;
    U_max = std::fmax(U_max, lines->items[i].U);
  }
  EXPECT_NEAR(sum_N, 0.0, 1e-3);
  EXPECT_NEAR(sum_M, 15000.0, 0.003 * 15000.0);
  // The most stressed line reaches f_y at the limit: its U is the section's.
  EXPECT_NEAR(U_max, ex.U, 1e-3);
  Free_TSV_Ex_Line_Array(lines);
}

TEST_F(Plastic_Methods, SettingsOfTheCheckData) {
  const Section_Input_Rec in = IPE300_S355();
  const Section_Name_Rec n = Name("IPE300");
  Section_Check_Options_Rec o;
  PLO_Settings_Rec s;
  s.flags = 0x7FFFFF;
  ASSERT_EQ(Init_Check_PLO_Settings(&s, &o, &in, &n), 4);
  EXPECT_EQ(Get_Check_PLO_Mode(&o), 0xFFFFF | 0x1000000);
  const float* factors = Get_Check_PLO_Factors(&o);
  EXPECT_EQ(factors[0], 1.0f);
  EXPECT_EQ(factors[2], 0.001f);
  EXPECT_EQ(factors[3], 150.0f);
  DWQB_Outline_Mode_Switch = 0;
  EXPECT_EQ(Is_PLO_Check_Applicable(&in, 1, &n), 0);
  EXPECT_EQ(Init_Check_PLO_Settings(&s, &o, &in, &n), 2);
  EXPECT_EQ(factors[0], 0.0f);
  EXPECT_EQ(Is_PLO_Check_Applicable(nullptr, 1, &n), 0);
}

TEST_F(Plastic_Methods, DriverListsTheLoadFactorsAndTheUtilisation) {
  // IPE 300 under V_z 200 kN and M_y 150 kNm: both methods print their load factors and the
  // utilisation into the list; the strain iteration also its neutral axis and line stresses.
  const Section_Input_Rec in = IPE300_S355();
  const Section_Name_Rec n = Name("IPE300");
  const double f[8] = {0, 0, 200, 0, 150, 0, 0, 0};
  struct Case {
    int method;
    const char* lines[3];
  };
  const Case cases[] = {
      {METHOD_STRAIN_ITERATION,
       {"   Nulllinie der Grenzdehnungen (plast.):", "   Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = ",
        ":  U\xCE\\\xCC,pl\xCEr = "}},
      {METHOD_EXTENDED_PARTIAL_FORCES,
       {"   Teilschnittgr\x94\xE1" "en der Linien des Querschnitts in kN, m:", "   max. Lastfaktor (plast.): f\xCE\\pl\xCEr = ",
        ":  U\xCE\\pl\xCEr = "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    std::FILE* list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    Set_Section_Check_List(list);
    Section_Check_Options_Rec o;
    ASSERT_TRUE(Set_Method_Word(&o, OPT_METHOD, c.method, c.method));
    if (c.method == METHOD_EXTENDED_PARTIAL_FORCES) ASSERT_EQ(Setup_TSV_Ex_Options(nullptr, &in, &o, &n), 5);
    else ASSERT_EQ(Init_Check_PLO_Settings(nullptr, &o, &in, &n), 4);
    Outputs out;
    Section_Check_Result_Rec r;
    const int status = Joint(f, in, n, o, &out, &r);
    Set_Section_Check_List(nullptr);
    const std::string text = Stream_Text(list);
    std::fclose(list);
    EXPECT_EQ(status & STATUS_PLASTIC, STATUS_PLASTIC);
    for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Unbekannter Fehler"), std::string::npos) << text;
  }
}

TEST_F(Plastic_Methods, ImportedPlateRunsTheStrainIteration) {
  // The plate 20 × 2 cm upright as an imported section of one line (a flat bar of the library
  // is checked by its closed-form values and never reaches the outline): S235, f_y 235 N/mm²
  // for t 20 mm, E 210000, no hardening; V_z 200 kN and M_y 20 kNm. η = √3·(200/40)/23.5 =
  // 0.36852 and m = M_pl/M = 23.5·200/2000 = 2.35 give f = m/√(1 + m²η²) = 1.7764, U = 1/f =
  // 0.5629 and M_gr = f·20 kNm = 35.53 kNm.
  const Section_Name_Rec n = Name("BLECH20X2");
  Section_Input_Rec in;
  in.descriptor_kind = 5;
  in.section_type = SECTION_TYPE_IMPORTED;
  std::FILE* imported = std::tmpfile();
  ASSERT_NE(imported, nullptr);
  std::fputs("BLECH20X2\n 1 0 /\n 'Blech 20x2' /\n 2 /\n 1 0 -10 /\n 2 0 10 /\n 1 /\n 1 1 2 2 /\n", imported);
  Section_Check_Options_Rec o;
  ASSERT_TRUE(Set_Method_Word(&o, OPT_METHOD, METHOD_STRAIN_ITERATION, METHOD_STRAIN_ITERATION));
  PLO_Settings_Rec s;
  s.k_h = 0.0;
  ASSERT_EQ(Init_Check_PLO_Settings(&s, &o, &in, &n), 4);
  std::FILE* list = std::tmpfile();
  ASSERT_NE(list, nullptr);
  Set_Section_Check_List(list);
  const Check_Code_Rec code{1, 0};
  Outputs out;
  Section_Check_Result_Rec r;
  const int status = Check_Cross_Section_For_Joint(&code, 0, 0, 200, 0, 20, 0, 0, 0, &in, &n, &o, 1.0, &out.so, &out.su,
                                                   &out.tau, &out.sv, &out.design, &out.M_gr, &out.ct_i, &out.ct_o,
                                                   &out.U, 0, 1, imported, nullptr, &r);
  Set_Section_Check_List(nullptr);
  const std::string text = Stream_Text(list);
  std::fclose(list);
  std::fclose(imported);
  EXPECT_EQ(status & STATUS_PLASTIC, STATUS_PLASTIC) << std::hex << status;
  EXPECT_NEAR(DWQB_Value(SV_A), 40.0, 1e-9);
  PLO_Result_Rec plo;
  std::memcpy(&plo, r.plo, sizeof plo);
  EXPECT_TRUE(plo.flags & PLO_Solved);
  EXPECT_NEAR(plo.f_tau, 1.7764, 0.002);
  EXPECT_NEAR(plo.U, 0.5629, 0.001);
  EXPECT_NEAR(out.U, 0.563, 0.001);
  EXPECT_NEAR(out.M_gr, 35.53, 0.003 * 35.53);
  const char* lines[] = {"   Lastfaktor der Schubspannungen (plast.): f\xCE\\\xD6,pl\xCEr = 1.776",
                         "   Ausnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\\xCC,pl\xCEr = 0.563"};
  for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("Unbekannter Fehler"), std::string::npos) << text;
}
