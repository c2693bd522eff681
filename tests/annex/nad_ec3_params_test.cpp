#include "annex/nad_ec3_params.h"

#include <gtest/gtest.h>

#include "annex_test_support.h"

using annex_test::Text_File;
using annex_test::Written;

namespace {

NAD_EC3_Params_Rec Defaults() {
  NAD_EC3_Params_Rec rec;
  Init_NAD_EC3_Params(&rec);
  return rec;
}

NAD_EC3_Params_Rec Read_Body(const std::string& text) {
  NAD_EC3_Params_Rec rec;
  Init_NAD_EC3_Params_Variant(&rec);  // anything but the defaults, to see what the reader sets
  FILE* file = Text_File(text);
  Read_NAD_EC3_Params(file, &rec, 1);
  std::fclose(file);
  return rec;
}

TEST(NadEc3Params, DefaultsAreTheRecommendedValues) {
  // EN 1993-1-1 6.1 note 2B, EN 1993-1-8 table 2.1, EN 1993-1-5 5.1(2), EN 1993-1-9 table 3.1.
  const NAD_EC3_Params_Rec rec = Defaults();
  EXPECT_EQ(rec.code, 0);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M0, 1.00);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M1, 1.00);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3_ser, 1.10);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M4, 1.00);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M5, 1.00);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M6_ser, 1.00);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M7, 1.10);
  EXPECT_DOUBLE_EQ(rec.ec3_8.eta, 1.20);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_Mf[3], 1.35);
  EXPECT_DOUBLE_EQ(rec.ec3_1.lambda_LT0, 0.4);  // EN 1993-1-1 6.3.2.3(1)
  EXPECT_DOUBLE_EQ(rec.ec3_1.beta, 0.75);
}

TEST(NadEc3Params, GermanVariantDiffersOnlyWhereTheGermanAnnexDoes) {
  NAD_EC3_Params_Rec rec;
  Init_NAD_EC3_Params_Variant(&rec);
  EXPECT_EQ(rec.code, 1);
  // DIN EN 1993-1-1/NA: gamma_M1 = 1.10; the joint factors of DIN EN 1993-1-8/NA as recommended.
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M0, 1.00);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M1, 1.10);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M2_acc, 1.15);
  EXPECT_EQ(rec.ec3_1.apply_f_general_case, 1);
  EXPECT_DOUBLE_EQ(rec.ec3_1.e0_elastic[0], 600.0);
  EXPECT_DOUBLE_EQ(rec.ec3_1.e0_plastic[0], 600.0);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3, 1.25);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3_ser, 1.10);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M7, 1.10);
}

TEST(NadEc3Params, WritesTheDefaultsInTheSectionFormat) {
  const NAD_EC3_Params_Rec rec = Defaults();
  const std::string text = Written([&](FILE* f) { Write_NAD_EC3_Params(f, &rec); });
  EXPECT_EQ(text,
            " EC3-1 Parameter\n"
            " 5 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
            " 0.400000 0.750000 0 1.000000 1 1.000000\n"
            " 350.000000 300.000000 250.000000 200.000000 150.000000"
            " 300.000000 250.000000 200.000000 150.000000 100.000000\n"
            " EC3-8 Parameter\n"
            " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
            " 3 1.200000\n"
            " 1.000000 1.150000 1.150000 1.350000\n"
            " 1.000000\n");
}

TEST(NadEc3Params, RoundTripReproducesEveryValue) {
  NAD_EC3_Params_Rec rec;
  Init_NAD_EC3_Params_Variant(&rec);
  rec.ec3_1.f_given = 1;
  rec.ec3_1.f = 0.913;
  rec.ec3_1.kc_from_table = 0;
  rec.ec3_1.kc = 0.86;
  rec.ec3_8.shear_lag_note = 2;
  rec.ec3_8.gamma_M_ser = 1.05;
  const std::string text = Written([&](FILE* f) { Write_NAD_EC3_Params(f, &rec); });
  NAD_EC3_Params_Rec back = Read_Body(text);
  back.code = rec.code;  // the code comes from the name line, not from the section
  EXPECT_EQ(Compare_NAD_EC3_Params(&rec, &back), 0);
  EXPECT_EQ(back.ec3_1.version, 5);
  EXPECT_EQ(back.ec3_8.version, 4);
  EXPECT_DOUBLE_EQ(back.ec3_1.f, 0.913);
  EXPECT_EQ(back.ec3_8.shear_lag_note, 2);
  EXPECT_EQ(Written([&](FILE* f) { Write_NAD_EC3_Params(f, &back); }), text);
}

TEST(NadEc3Params, OlderVersionKeepsDefaultsOfTheFieldsItLacks) {
  // Version 3: the factors and gamma_M,fi, no buckling line, no imperfections.
  const NAD_EC3_Params_Rec rec = Read_Body(
      " EC3-1 Parameter\n 3 1.05 1.1 1.2 1.0 1.0 1.15 1 1.0\n"
      " EC3-8 Parameter\n 1 1.3 1.0 1.0 1.0 1.1 1.1\n");
  EXPECT_EQ(rec.ec3_1.version, 3);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M0, 1.05);
  EXPECT_EQ(rec.ec3_1.apply_f_general_case, 1);
  EXPECT_DOUBLE_EQ(rec.ec3_1.lambda_LT0, 0.4);
  EXPECT_DOUBLE_EQ(rec.ec3_1.beta, 0.75);
  EXPECT_DOUBLE_EQ(rec.ec3_1.f, 1.0);
  EXPECT_EQ(rec.ec3_1.kc_from_table, 1);
  EXPECT_DOUBLE_EQ(rec.ec3_1.e0_elastic[0], 350.0);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3, 1.3);
  EXPECT_EQ(rec.ec3_8.shear_lag_note, 3);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_Mf[1], 1.15);
}

struct Broken_Case {
  const char* what;
  const char* body;
  double gamma_M1;   // expected after the read
  double gamma_M3;
  int version_8;
};

TEST(NadEc3Params, BrokenSectionsKeepTheDefaultsOfWhatWasNotRead) {
  const Broken_Case cases[] = {
      {"empty section", "", 1.0, 1.25, 0},
      {"no EC3-1 line", " EC3-8 Parameter\n 4 1.3 1 1 1 1.1 1.1\n", 1.0, 1.25, 0},
      {"cut inside EC3-1", " EC3-1 Parameter\n 5 1.0 1.1", 1.1, 1.25, 0},
      {"garbage number", " EC3-1 Parameter\n 5 1.0 x.y 1.25\n EC3-8 Parameter\n 4 1.3 1 1 1 1.1 1.1\n", 1.0, 1.25,
       0},
      {"cut inside EC3-8", " EC3-1 Parameter\n 2 1.0 1.1 1.25 1 1 1.15 0\n EC3-8 Parameter\n 4 1.3 1", 1.1, 1.3, 0},
      {"newer EC3-1 version", " EC3-1 Parameter\n 6 1.0 1.1 1.25\n", 1.0, 1.25, 0},
      {"newer EC3-8 version",
       " EC3-1 Parameter\n 2 1.0 1.1 1.25 1 1 1.15 0\n EC3-8 Parameter\n 5 1.3 1 1 1 1.1 1.1\n", 1.1, 1.25, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const NAD_EC3_Params_Rec rec = Read_Body(c.body);
    EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M1, c.gamma_M1);
    EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3, c.gamma_M3);
    EXPECT_EQ(rec.ec3_8.version, c.version_8);
    EXPECT_EQ(rec.code, 0);
    EXPECT_DOUBLE_EQ(rec.ec3_1.beta, 0.75);
  }
}

TEST(NadEc3Params, AnEc3_1BlockCutShortOfItsVersionIsAFailedRead) {
  struct Case { const char* block; int result; double gamma_M2_acc; };
  const Case cases[] = {
      {" 5 1.0 1.1 1.25\n", 1, 1.25},                    // cut after γM2
      {" 3 1.0 1.1 1.25 1.0 1.0 1.15 1\n", 1, 1.15},       // γM,fi missing
      {" 3 1.0 1.1 1.25 1.0 1.0 1.15 1 1.0\n", 0, 1.15},   // whole version-3 block
      {" 0 1.0 1.1 1.25\n", 0, 1.25},                    // version 0 holds three factors only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    NAD_EC3_1_Params_Rec rec;
    FILE* file = Text_File(c.block);
    EXPECT_EQ(Read_NAD_EC3_1_Params(file, &rec), c.result);
    std::fclose(file);
    EXPECT_DOUBLE_EQ(rec.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(rec.gamma_M2_acc, c.gamma_M2_acc);
    EXPECT_DOUBLE_EQ(rec.gamma_M_fi, 1.0);
  }
  // The section reader stops after a failed EC3-1 block: EC3-8 keeps its defaults.
  const NAD_EC3_Params_Rec rec =
      Read_Body(" EC3-1 Parameter\n 5 1.0 1.1 1.25\n EC3-8 Parameter\n 4 1.3 1 1 1 1.1 1.1\n 3 1.2\n 1 1 1 1\n 1\n");
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3, 1.25);
  EXPECT_EQ(rec.ec3_8.version, 0);
}

TEST(NadEc3Params, OldDefinitionBlocksCarryTheirCode) {
  // Old block with its own code line, then the oldest form with the six joint factors only.
  NAD_EC3_Params_Rec rec;
  FILE* file = Text_File(" EC3 Parameter 1\n EC3-1 Parameter\n 1 1.0 1.1 1.25 1 1 1.15\n#NAD 2\n");
  Read_NAD_EC3_Params(file, &rec, 0);
  std::fclose(file);
  EXPECT_EQ(rec.code, 1);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M1, 1.1);

  file = Text_File(" EC3-8 Parameter\n 1\n 1 1.0 1.1 1.25 1 1 1.15\n 1.3 1.0 1.0 1.0 1.2 1.15\n");
  Read_NAD_EC3_Params(file, &rec, 0);
  std::fclose(file);
  EXPECT_EQ(rec.code, 1);
  EXPECT_DOUBLE_EQ(rec.ec3_1.gamma_M2_acc, 1.15);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3, 1.3);
  EXPECT_DOUBLE_EQ(rec.ec3_8.gamma_M3_ser, 1.15);
}

TEST(NadEc3Params, CompareUsesTheTolerance) {
  NAD_EC3_Params_Rec a = Defaults();
  NAD_EC3_Params_Rec b = Defaults();
  b.ec3_1.gamma_M0 += 0.00005;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
  b.ec3_1.gamma_M0 = a.ec3_1.gamma_M0 + 0.0002;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 1);
  b = Defaults();
  b.ec3_8.shear_lag_note = 2;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 1);
  b = Defaults();
  b.code = 1;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 1);
  // EC3-1 parts of a version below 2 count as equal whatever they hold.
  b = Defaults();
  b.ec3_1.version = 1;
  b.ec3_1.gamma_M1 = 1.5;
  EXPECT_EQ(Compare_NAD_EC3_Params(&a, &b), 0);
}

TEST(NadEc3Params, CopyKeepsCodeAndVersionsOfTheDestination) {
  NAD_EC3_Params_Rec src;
  Init_NAD_EC3_Params_Variant(&src);
  NAD_EC3_Params_Rec dst = Defaults();
  dst.ec3_1.version = 3;
  dst.ec3_8.version = 2;
  Copy_NAD_EC3_Params(&dst, &src);
  EXPECT_EQ(dst.code, 0);
  EXPECT_EQ(dst.ec3_1.version, 3);
  EXPECT_EQ(dst.ec3_8.version, 2);
  EXPECT_DOUBLE_EQ(dst.ec3_1.gamma_M1, 1.1);
  EXPECT_DOUBLE_EQ(dst.ec3_1.e0_plastic[1], 550.0);
}

// Every listed value changed alone must survive write and read, and must make the record
// differ from the defaults: a value the writer or reader forgot, or the compare missed, fails.
template <class Rec, std::size_t N>
void Expect_Each_Field_Travels(const NAD_Param_Field<Rec> (&fields)[N], Rec NAD_EC3_Params_Rec::*part,
                               const char* name) {
  for (std::size_t i = 0; i < N; ++i) {
    NAD_EC3_Params_Rec rec = Defaults();
    const NAD_Param_Field<Rec>& f = fields[i];
    if (f.value) {
      double* v = f.value(rec.*part);
      // The factors bounded by their standard change within their bounds.
      const struct {
        const double* field;
        double changed;
      } bounded[] = {{&rec.ec3_1.lambda_LT0, 0.3}, {&rec.ec3_1.beta, 0.8}, {&rec.ec3_1.f, 0.9},
                     {&rec.ec3_1.kc, 0.9},         {&rec.ec3_8.eta, 1.0}};
      double changed = *v + 0.5;
      for (const auto& b : bounded)
        if (b.field == v) changed = b.changed;
      *v = changed;
    } else {
      *f.flag(rec.*part) += 1;
    }
    const std::string text = Written([&](FILE* file) { Write_NAD_EC3_Params(file, &rec); });
    NAD_EC3_Params_Rec back = Read_Body(text);
    back.code = rec.code;
    NAD_EC3_Params_Rec defaults = Defaults();
    EXPECT_EQ(Compare_NAD_EC3_Params(&rec, &back), 0) << name << " field " << i;
    EXPECT_EQ(Compare_NAD_EC3_Params(&back, &defaults), 1) << name << " field " << i;
    NAD_EC3_Params_Rec copy = Defaults();
    Copy_NAD_EC3_Params(&copy, &rec);
    EXPECT_EQ(Compare_NAD_EC3_Params(&copy, &rec), 0) << name << " field " << i;
  }
}

TEST(NadEc3Params, WriterReaderCopyAndCompareHoldToTheFieldLists) {
  Expect_Each_Field_Travels(NAD_EC3_1_Fields, &NAD_EC3_Params_Rec::ec3_1, "EC3-1");
  Expect_Each_Field_Travels(NAD_EC3_8_Fields, &NAD_EC3_Params_Rec::ec3_8, "EC3-8");
}

}  // namespace
