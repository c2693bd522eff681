// The records of the section checks: method words, the selection of the checks, the material
// accessors and the result default.
#include "section_test_support.h"
#include "section_analysis/section_check_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Method_Words, Pack_Round_Trips_Or_Reports_A_Pair_A_Float_Cannot_Hold) {
  struct Case { int en, din, ok; };
  // A float holds 24 bits exactly: EN·65536 + DIN up to 2^24 − 1, and 2^24 itself.
  const Case cases[] = {{3, 3, 1}, {0, 0x3FFF, 1}, {255, 0xFFFF, 1}, {256, 0, 1}, {256, 1, 0},
                        {0x2000, 1, 0}, {-1, 0, 0}, {0, 0x10000, 0}};
  for (const Case& c : cases) {
    float v = -7.0f;
    EXPECT_EQ(Pack_Method_Word(c.en, c.din, &v), c.ok) << c.en << " " << c.din;
    if (c.ok) {
      int en = -1, din = -1;
      EXPECT_EQ(Unpack_Method_Word(v, &en, &din), 1);
      EXPECT_EQ(en, c.en);
      EXPECT_EQ(din, c.din);
    } else {
      EXPECT_EQ(v, -7.0f);  // never cut silently
    }
  }
  int en = 5, din = 5;
  EXPECT_EQ(Unpack_Method_Word(-1.0f, &en, &din), 0);
  EXPECT_EQ(en, 0);
  EXPECT_EQ(din, 0);
}

TEST(Options, Mode_Word_Is_Held_Bit_Exact_In_Element_41) {
  Section_Check_Options_Rec o;
  const int word = 3 | (1 << 4) | MODE_PREPARED;
  Set_TSV_Mode(&o, word);
  EXPECT_EQ(Get_TSV_Mode(&o), word);
  EXPECT_EQ(Get_Check_PLO_Mode(&o), word);
  EXPECT_EQ(Get_TSV_Plate_Block(&o), &o.v[42]);
  EXPECT_EQ(Get_TSV_Ex_Factors(&o), &o.v[42]);
}

struct Selection_Case {
  const char* what;
  int code, word;
  int section_type, library_row, reserved;
  const char* name;
  int method_en, method_din, elastic, option, ct;
  int mode;
  int spatial;
  int expected;
};

TEST(Selection, Table_Of_Cases) {
  const int prepared3 = 3 | MODE_PREPARED;
  const Selection_Case cases[] = {
      {"EN partial forces prepared", 1, 0, 0, 311, 0, "IPE300", 3, 0, 0, 0, 0, prepared3, 1, SEL_PARTIAL_FORCES},
      {"EN partial forces not prepared", 1, 0, 0, 311, 0, "IPE300", 3, 0, 0, 0, 0, 3, 1, SEL_SIGMA_V},
      {"EN, El. 755 switched off", 1, 0, 0, 311, 0, "IPE300", 3, 0, 0, OPTION_NO_EL755, 0, prepared3, 1,
       SEL_PARTIAL_FORCES | SEL_NO_EL755},
      {"values only, plane, sigma_v word", 1, 0, -1, 0, 0, "", 0, 0, 4, OPTION_BUCKLING_IN_PLANE, 0, 0, 0, SEL_SIGMA},
      {"values only, no section checks", 1 | CHECK_CODE_NO_SECTION_CHECKS, 0, -1, 0, 0, "", 0, 0, 4, 0, 0, 0, 0, 0},
      {"EN no section checks, only buckling", 1 | CHECK_CODE_NO_SECTION_CHECKS, 0, 1, 0, 0, "", 3, 0, 7,
       OPTION_BUCKLING_IN_PLANE | OPTION_BUCKLING_OUT_OF_PLANE | OPTION_EL747, 1, prepared3, 0,
       SEL_BUCKLING_IN_PLANE | SEL_BUCKLING_OUT_OF_PLANE},
      {"DIN interaction, plane", 0, 0, 1, 0, 3, "", 0, 1, 0, 0, 0, 0, 0, SEL_INTERACTION},
      // The default DIN set loses El. 750 on a section that is not a library I-profile.
      {"DIN interaction, spatial falls back", 0, 0, 1, 0, 3, "", 0, 1, 0, 0, 0, 0, 1, SEL_DEFAULT_DIN & ~SEL_EL750},
      {"DIN El. 747 on a built section", 0, 0, 1, 0, 0, "", 0, 2, 0, OPTION_EL747 | OPTION_EL750, 0, 0, 0,
       SEL_EL747 | SEL_ELASTIC_RULES},
      {"DIN El. 750 kept for a library I", 0, 0, 0, 311, 0, "IPE300", 0, 2, 0, OPTION_EL750, 0, 0, 0,
       SEL_EL750 | SEL_ELASTIC_RULES},
      {"c/t dropped for a flat bar", 1, 0, 11, 0, 0, "", 2, 0, 4, 0, 1, 0, 0, SEL_SIGMA_V},
      {"c/t kept for an I", 1, 0, 1, 0, 0, "", 2, 0, 4, 0, 1, 0, 0, SEL_SIGMA_V | SEL_CT},
      {"spatial, no in-plane buckling", 1 | CHECK_CODE_NO_IN_PLANE_BUCKLING, 0, 1, 0, 0, "", 2, 0, 4,
       OPTION_BUCKLING_IN_PLANE | OPTION_BUCKLING_OUT_OF_PLANE | OPTION_BUCKLING_THIRD, 0, 0, 1,
       SEL_SIGMA_V | SEL_BUCKLING_THIRD},
      {"no buckling for DIN", 0, 0, 1, 0, 0, "", 0, 2, 1, OPTION_BUCKLING_IN_PLANE, 0, 0, 0, SEL_SIGMA},
      {"fire needs both switches", 1, CHECK_WORD_FIRE_ALLOWED, 1, 0, 0, "", 2, 0, 4, OPTION_FIRE, 0, 0, 0,
       SEL_SIGMA_V | SEL_FIRE},
      {"fire not allowed by the code", 1, 0, 1, 0, 0, "", 2, 0, 4, OPTION_FIRE, 0, 0, 0, SEL_SIGMA_V},
  };
  for (const Selection_Case& c : cases) {
    Check_Code_Rec code{c.code, c.word};
    Section_Input_Rec in;
    in.section_type = c.section_type;
    in.library_row = c.library_row;
    in.reserved = c.reserved;
    Section_Name_Rec name = Name(c.name);
    Section_Check_Options_Rec o;
    // Each case fills the half of its standard; a float cannot hold high option bits in both.
    const bool en = (c.code & 0xFFFF) != 0;
    ASSERT_TRUE(Set_Method_Word(&o, OPT_METHOD, c.method_en, c.method_din));
    ASSERT_TRUE(Set_Method_Word(&o, OPT_CT_CHECK, en ? c.ct : 0, en ? 0 : c.ct));
    ASSERT_TRUE(Set_Method_Word(&o, OPT_ELASTIC, en ? c.elastic : 0, en ? 0 : c.elastic));
    ASSERT_TRUE(Set_Method_Word(&o, OPT_OPTIONS, en ? c.option : 0, en ? 0 : c.option));
    Set_TSV_Mode(&o, c.mode);
    EXPECT_EQ(Select_Section_Checks(&code, &in, &name, &o, c.spatial), c.expected) << c.what;
  }
}

TEST(Material, Grades_And_Alloys_Through_The_Check_Code) {
  const Check_Code_Rec en{1, 0}, din{0, 0}, alu{2, 2};
  EXPECT_EQ(Make_Check_Grade_Word(&en, 7), 0x10007);
  EXPECT_EQ(Make_Check_Grade_Word(&alu, 7), 7);
  EXPECT_EQ(Make_Check_Grade_Word(nullptr, 7), 0x10007);
  // EN 1993-1-1 Table 3.1: S355 355 N/mm² up to 40 mm, 335 above; DIN 18800: St 37 240 N/mm².
  EXPECT_EQ(Get_Check_Material_Strength(&en, 7, 20.0), 355.0);
  EXPECT_EQ(Get_Check_Material_Strength(&en, 7, 50.0), 335.0);
  EXPECT_EQ(Get_Check_Material_Strength(&din, 5, 10.0), 240.0);
  EXPECT_EQ(Get_Check_Material_Strength(nullptr, 7, 10.0), 235.0);
  double G = 0.0;
  EXPECT_EQ(Get_Check_Material_Moduli(nullptr, 7, &G), 210000.0);
  EXPECT_EQ(G, 81000.0);
  EXPECT_STREQ(Get_Check_Material_Name(nullptr, 7), "?????");
  EXPECT_STREQ(Get_Check_Material_Name(&en, 7), "S355");
}

TEST(Results, Default_Has_Zero_Words_And_An_Undetermined_Class) {
  Section_Check_Result_Rec r;
  r.status = 5;
  r.tsv.U_N = 3.0;
  r.U = 2.0;
  Default_Section_Check_Result(&r);
  EXPECT_EQ(r.class_word, -1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.tsv.U_N, 0.0);
  EXPECT_EQ(r.U, 0.0);
  TSV_Result_Rec t;
  EXPECT_EQ(t.U_tau, -1.0);
  EXPECT_EQ(t.rho_s, -1.0);
  EXPECT_EQ(t.U, 0.0);
}

TEST(Settings, Axis_Mode_And_Constants) {
  EXPECT_EQ(Resolve_Section_Axis_Mode(1, 1), 1);
  EXPECT_EQ(Resolve_Section_Axis_Mode(12, 1), 7);
  EXPECT_EQ(Resolve_Section_Axis_Mode(1, 0), 4);
  const int old = Set_Section_Axis_Mode(2);
  EXPECT_EQ(Resolve_Section_Axis_Mode(1, 0), 2);
  Set_Section_Axis_Mode(old);
  const double c = Set_Alu_Check_Constant_C(-1.0);
  EXPECT_EQ(Get_Alu_Check_Constant_C(), 1.2);
  Set_Alu_Check_Constant_C(c);
  EXPECT_EQ(Get_Check_Result_Trace_Words(), nullptr);
  Set_Check_Result_Trace(1);
  EXPECT_NE(Get_Check_Result_Trace_Words(), nullptr);
  Set_Check_Result_Trace(0);
  double f[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(Scale_Section_Forces(f, 2.0), f);
  EXPECT_EQ(f[7], 16.0);
  EXPECT_EQ(Scale_Section_Forces(nullptr, 2.0), nullptr);
}

TEST(Names, Name_From_The_Fifth_Character_Is_Bounded) {
  Section_Name_Rec n;
  std::memset(n.text, 'X', sizeof n.text);  // no terminator anywhere
  n.text[0] = '-';
  char text[64];
  Get_Section_Name_Text(&n, text, sizeof text);
  EXPECT_EQ(std::strlen(text), 35u);
  EXPECT_EQ(Is_Section_Turned(&n), 1);
  Section_Name_Rec m = Name("  HEA200  ");
  Get_Section_Name_Text(&m, text, 4);
  EXPECT_STREQ(text, "HEA");
  Get_Section_Name_Text(nullptr, text, sizeof text);
  EXPECT_STREQ(text, "");
}

}  // namespace
