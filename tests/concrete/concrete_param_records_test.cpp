#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "concrete/concrete_param_defaults.h"
#include "concrete/concrete_param_records.h"
#include "concrete/concrete_versioning.h"
#include "fixtures/temp_folder.h"

namespace {

// A data file in memory: its text is read back with the versioned reader.
struct Data_File {
  FILE* file = std::tmpfile();
  explicit Data_File(const std::string& text = "") {
    if (!text.empty()) std::fputs(text.c_str(), file);
    std::rewind(file);
  }
  ~Data_File() { std::fclose(file); }
  int Begin_Read() {
    std::rewind(file);
    return Begin_Version_Read(file, 1.0);
  }
};

Concrete_Param_Rec C30() {
  Concrete_Param_Rec r{};
  Init_Concrete_Param_Rec(&r, 4, 0, 0);
  return r;
}

}  // namespace

TEST(ConcreteParamRecords, RoundTrip) {
  Data_File f;
  Concrete_Param_Rec c = C30();
  c.e_automatic = 0;
  Rebar_Param_Rec s{};
  Init_Rebar_Param_Rec(&s, 1);
  ASSERT_EQ(Begin_Version_Write(f.file, 1.0), 0);
  ASSERT_EQ(Write_Concrete_Param_Rec(&c), 0);
  ASSERT_EQ(Write_Rebar_Param_Rec(&s), 0);
  const std::string text = Stream_Text(f.file);
  EXPECT_NE(text.find(" 1.200000 # Strukturversionsnummer\n C30/37  3.000000e+04  8.500000e-01  -2.000000e-03 "
                      " -3.500000e-03  2.000000e+00  0  2.200000e+03  0.000000e+00  0  2.830936e+07 \n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" 1.000000 # Strukturversionsnummer\n"), std::string::npos);

  ASSERT_EQ(f.Begin_Read(), 0);
  Concrete_Param_Rec c2{};
  Rebar_Param_Rec s2{};
  ASSERT_EQ(Read_Concrete_Param_Rec(&c2), 0);
  ASSERT_EQ(Read_Rebar_Param_Rec(&s2), 0);
  EXPECT_EQ(Get_Version_Level(), 0);
  EXPECT_STREQ(c2.name, "C30/37");
  EXPECT_EQ(c2.f_ck, 30000.0);
  EXPECT_EQ(c2.alpha, 0.85);
  EXPECT_EQ(c2.eps_c2, -0.002);
  EXPECT_EQ(c2.eps_c2u, -0.0035);
  EXPECT_EQ(c2.n, 2.0);
  EXPECT_EQ(c2.lightweight, 0);
  EXPECT_EQ(c2.rho, 2200.0);
  EXPECT_EQ(c2.e_automatic, 0);  // kept from version 1.2 on
  EXPECT_NEAR(c2.E_cm, c.E_cm, 1e-6 * c.E_cm);
  EXPECT_STREQ(s2.name, "BSt 500 (B)");  // blanks inside the name survive
  EXPECT_EQ(s2.f_yk, 500000.0);
  EXPECT_EQ(s2.f_tk, 525000.0);
  EXPECT_EQ(s2.eps_su, 0.025);
  EXPECT_EQ(s2.E_s, 200000000.0);
}

TEST(ConcreteParamRecords, OlderRecords) {
  struct Case {
    const char* what;
    const char* text;
    int lightweight;
    double rho, E_cm;
  };
  // Without E_cm the modulus comes from f_ck: C30/37 2.83094e7 kN/m² (DIN 1045-1 Table 9:
  // 28300 MN/m²), lightweight ×(1600/2200)² = 1.49735e7.
  const Case cases[] = {
      {"without version number", " 1.0  # Datenversionsnummer\n C30/37 30000 0.85 -0.002 -0.0035 2 0 1800 0\n", 0, 2200,
       2.83094e7},
      {"without version number, lightweight",
       " 1.0  # Datenversionsnummer\n LC30/33 30000 0.8 -0.002 -0.003 2 1 1600 0\n", 1, 1600, 1.49735e7},
      {"version 1.1 keeps its modulus",
       " 1.0  # Datenversionsnummer\n 1.1 # Strukturversionsnummer\n C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 31000000\n",
       0, 2200, 3.1e7},
  };
  for (const Case& k : cases) {
    Data_File f(k.text);
    ASSERT_EQ(f.Begin_Read(), 0) << k.what;
    Concrete_Param_Rec r{};
    r.e_automatic = 0;
    ASSERT_EQ(Read_Concrete_Param_Rec(&r), 0) << k.what;
    EXPECT_EQ(Get_Version_Level(), 0) << k.what;
    EXPECT_EQ(r.e_automatic, 1) << k.what;
    EXPECT_EQ(r.lightweight, k.lightweight) << k.what;
    EXPECT_EQ(r.rho, k.rho) << k.what;
    EXPECT_NEAR(r.E_cm, k.E_cm, 100) << k.what;
  }
}

TEST(ConcreteParamRecords, BadRecordsChangeNothing) {
  const char* bad[] = {
      // newer than the program
      " 1.0  # Datenversionsnummer\n 1.3 # Strukturversionsnummer\n C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n",
      // broken off
      " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n C30/37 30000 0.85 -0.002\n",
      // not a number, not finite
      " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n C30/37 30000 x -0.002 -0.0035 2 0 2200 0 1 3e7\n",
      " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n C30/37 nan 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n",
      // empty after the data version
      " 1.0  # Datenversionsnummer\n",
      // a hexadecimal number, which the writer never writes
      " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n C30/37 0x7530 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n",
      // a strength of 0 or less, a modulus of 0
      " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n C30/37 0 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n",
      " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n C30/37 -1 0.85 -0.002 -0.0035 2 0 2200 0 1 3e7\n",
      " 1.0  # Datenversionsnummer\n 1.2 # Strukturversionsnummer\n C30/37 30000 0.85 -0.002 -0.0035 2 0 2200 0 0 0\n",
  };
  for (const char* text : bad) {
    Data_File f(text);
    ASSERT_EQ(f.Begin_Read(), 0) << text;
    Concrete_Param_Rec r = C30();
    r.E_cm = 123;
    EXPECT_EQ(Read_Concrete_Param_Rec(&r), 1) << text;
    EXPECT_EQ(Get_Version_Level(), 0) << text;
    EXPECT_STREQ(r.name, "C30/37") << text;
    EXPECT_EQ(r.alpha, 0.85) << text;
    EXPECT_EQ(r.E_cm, 123.0) << text;
  }
  // A name longer than a token may be is refused; one that fits the reader but not the
  // record is cut to the record's room.
  Data_File overlong(" 1.0  # Datenversionsnummer\n 1.0 # Strukturversionsnummer\n " + std::string(300, 'N') +
                     " 500000 525000 0.025 2e8 0\n");
  ASSERT_EQ(overlong.Begin_Read(), 0);
  Rebar_Param_Rec s{};
  EXPECT_EQ(Read_Rebar_Param_Rec(&s), 1);
  EXPECT_STREQ(s.name, "");
  Data_File longer(" 1.0  # Datenversionsnummer\n 1.0 # Strukturversionsnummer\n " + std::string(200, 'N') +
                   " 500000 525000 0.025 2e8 0\n");
  ASSERT_EQ(longer.Begin_Read(), 0);
  EXPECT_EQ(Read_Rebar_Param_Rec(&s), 0);
  EXPECT_EQ(std::strlen(s.name), sizeof s.name - 1);
  EXPECT_EQ(s.E_s, 2e8);
  // A steel of strength 0 or in hexadecimal is refused as the concrete is.
  for (const char* steel : {" B500B 0 525000 0.025 2e8 0\n", " B500B 0x1p19 525000 0.025 2e8 0\n",
                            " B500B 500000 525000 0.025 -2e8 0\n"}) {
    Data_File f(std::string(" 1.0  # Datenversionsnummer\n 1.0 # Strukturversionsnummer\n") + steel);
    ASSERT_EQ(f.Begin_Read(), 0);
    Rebar_Param_Rec t{};
    EXPECT_EQ(Read_Rebar_Param_Rec(&t), 1) << steel;
    EXPECT_EQ(Get_Version_Level(), 0) << steel;
  }
  // A steel record newer than its reader (1.0).
  Data_File newer(" 1.0  # Datenversionsnummer\n 1.1 # Strukturversionsnummer\n B500B 500000 525000 0.025 2e8 0\n");
  ASSERT_EQ(newer.Begin_Read(), 0);
  EXPECT_EQ(Read_Rebar_Param_Rec(&s), 1);
  EXPECT_EQ(Get_Version_Level(), 0);
}

// A steel record holds what EN 1992-1-1 3.2 and Annex C leave for a reinforcing steel (kN/m²,
// strains as ratios): f_yk up to 600 MN/m², f_tk not below f_yk, a strain limit beyond the
// yield strain f_yk/E_s (B500: 500/200000 = 2.5 ‰) and at most 1, and E_s 150 … 250 GN/m²
// around the 200 of 3.2.7(4). The reader and the writer refuse the same records; the program's
// own grades, the old DIN 1045 ones among them (BSt 500 S with f_tk = f_yk), are kept.
TEST(ConcreteParamRecords, SteelRecordsWithinTheStandardsBounds) {
  struct Case {
    const char* what;
    double f_yk, f_tk, eps_su, E_s;
    bool kept;
  };
  const Case cases[] = {
      {"B500A", 500000, 525000, 0.025, 2e8, true},
      {"k = 1, yield at 600 MN/m²", 600000, 600000, 0.025, 2e8, true},
      {"E_s at both ends", 500000, 525000, 0.025, 1.5e8, true},
      {"E_s 250 GN/m²", 500000, 525000, 0.025, 2.5e8, true},
      {"strain limit 1", 500000, 525000, 1.0, 2e8, true},
      {"negative strain limit", 500000, 525000, -50, 2e8, false},
      {"strain limit 0", 500000, 525000, 0.0, 2e8, false},
      {"strain limit at the yield strain", 500000, 525000, 0.0025, 2e8, false},
      {"strain limit in ‰", 500000, 525000, 25, 2e8, false},
      {"f_tk below f_yk", 500000, 499999, 0.025, 2e8, false},
      {"tiny modulus", 500000, 525000, 0.025, 1e-300, false},
      {"huge modulus", 500000, 525000, 0.025, 1e300, false},
      {"f_yk above 600 MN/m²", 600001, 700000, 0.025, 2e8, false},
      {"f_yk 0", 0, 525000, 0.025, 2e8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rebar_Param_Rec s{};
    std::snprintf(s.name, sizeof s.name, "Stahl");
    s.f_yk = c.f_yk;
    s.f_tk = c.f_tk;
    s.eps_su = c.eps_su;
    s.E_s = c.E_s;
    EXPECT_EQ(Rebar_Param_Values_Valid(&s), c.kept ? 1 : 0);
    // The writer refuses what its reader would refuse.
    Data_File out;
    ASSERT_EQ(Begin_Version_Write(out.file, 1.0), 0);
    EXPECT_EQ(Write_Rebar_Param_Rec(&s), c.kept ? 0 : 1);
    // The same values as the text a file could hold.
    char line[200];
    std::snprintf(line, sizeof line, " Stahl %.17g %.17g %.17g %.17g 0\n", c.f_yk, c.f_tk, c.eps_su, c.E_s);
    Data_File in(std::string(" 1.0  # Datenversionsnummer\n 1.0 # Strukturversionsnummer\n") + line);
    ASSERT_EQ(in.Begin_Read(), 0);
    Rebar_Param_Rec r{};
    Init_Rebar_Param_Rec(&r, 0);
    EXPECT_EQ(Read_Rebar_Param_Rec(&r), c.kept ? 0 : 1);
    EXPECT_EQ(Get_Version_Level(), 0);
    EXPECT_EQ(r.f_yk, c.kept ? c.f_yk : 500000.0);  // a refused record changes nothing
  }
  for (int index : {0, 1}) {
    Rebar_Param_Rec s{};
    Init_Rebar_Param_Rec(&s, index);
    EXPECT_EQ(Rebar_Param_Values_Valid(&s), 1) << index;
  }
  for (int grade : {0, 1, 2}) {
    Rebar_Param_Rec s{};
    Init_Rebar_Param_Old_Grade(&s, grade);
    EXPECT_EQ(Rebar_Param_Values_Valid(&s), 1) << grade;
  }
  EXPECT_EQ(Rebar_Param_Values_Valid(nullptr), 0);
  // The concrete's rule, in the same place: a strength, density or modulus of 0 is refused.
  Concrete_Param_Rec c = C30();
  EXPECT_EQ(Concrete_Param_Values_Valid(&c), 1);
  c.E_cm = 0;
  EXPECT_EQ(Concrete_Param_Values_Valid(&c), 0);
  Data_File out;
  ASSERT_EQ(Begin_Version_Write(out.file, 1.0), 0);
  EXPECT_EQ(Write_Concrete_Param_Rec(&c), 1);
}
