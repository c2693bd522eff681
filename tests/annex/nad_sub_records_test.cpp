// The EC0, EC1, EC6 and EC9 parts of an annex set: defaults, sections, versions.
#include <gtest/gtest.h>

#include <type_traits>

#include <cstring>
#include <string>

#include "annex/nad_ec0_params.h"
#include "annex/nad_ec1_tables.h"
#include "annex/nad_ec6_ec9_params.h"
#include "annex/nad_file.h"
#include "annex/nad_params.h"
#include "annex/sheets/nad_selection.h"
#include "annex_test_support.h"

using annex_test::Scratch_Folders;
using annex_test::Text_File;
using annex_test::Write_Text;
using annex_test::Written;

namespace {

NAD_EC0_Params_Rec Ec0_Defaults() {
  NAD_EC0_Params_Rec rec;
  Init_NAD_EC0_Params(&rec);
  return rec;
}

NAD_EC0_Params_Rec Read_Ec0(const std::string& text) {
  NAD_EC0_Params_Rec rec = Ec0_Defaults();
  FILE* file = Text_File(text);
  Read_NAD_EC0_Params(file, &rec, 1);
  std::fclose(file);
  return rec;
}

TEST(NadEc0Params, DefaultsAreTheRecommendedFactorsOfEn1990) {
  const NAD_EC0_Params_Rec rec = Ec0_Defaults();
  // EN 1990 table A1.2(B): gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.50.
  EXPECT_DOUBLE_EQ(rec.building_persistent[0].sup, 1.35);
  EXPECT_DOUBLE_EQ(rec.building_persistent[0].inf, 1.00);
  EXPECT_DOUBLE_EQ(rec.building_persistent[1].sup, 1.50);
  EXPECT_DOUBLE_EQ(rec.building_persistent[1].inf, 0.00);
  // EN 1990 table A1.1: category A psi 0.7/0.5/0.3, snow below 1000 m 0.5/0.2/0, wind 0.6/0.2/0.
  EXPECT_DOUBLE_EQ(rec.building_psi[0].psi0, 0.70);
  EXPECT_DOUBLE_EQ(rec.building_psi[0].psi1, 0.50);
  EXPECT_DOUBLE_EQ(rec.building_psi[0].psi2, 0.30);
  EXPECT_DOUBLE_EQ(rec.building_psi[6].psi0, 0.50);
  EXPECT_DOUBLE_EQ(rec.building_psi[8].psi1, 0.20);
  EXPECT_DOUBLE_EQ(rec.railway_bridge_psi[0].psi1, -0.10);  // the factor a
  EXPECT_DOUBLE_EQ(rec.railway_alpha[2], 0.60);
  EXPECT_EQ(rec.version, 0);
}

TEST(NadEc0Params, RoundTripRoundsToTwoDecimals) {
  NAD_EC0_Params_Rec rec = Ec0_Defaults();
  rec.building_persistent[0].sup = 1.3549;  // -> 1.35
  rec.bridge_seismic[7].inf = 0.456;        // -> 0.46
  rec.footbridge_psi[3].psi2 = 0.1;
  rec.building_psi[11].psi2E = 0.42;
  const std::string text = Written([&](FILE* f) { Write_NAD_EC0_Params(f, &rec); });
  // The section ends with the twelve psi2E values on one line, without a line end.
  EXPECT_NE(text.back(), '\n');
  EXPECT_EQ(text.substr(text.rfind('\n') + 1).size(), 12u * 5u);
  const NAD_EC0_Params_Rec back = Read_Ec0(text);
  EXPECT_EQ(back.version, 5);
  EXPECT_DOUBLE_EQ(back.building_persistent[0].sup, 1.35);
  EXPECT_DOUBLE_EQ(back.bridge_seismic[7].inf, 0.46);
  EXPECT_DOUBLE_EQ(back.footbridge_psi[3].psi2, 0.10);
  EXPECT_DOUBLE_EQ(back.building_psi[11].psi2E, 0.42);
  EXPECT_EQ(Written([&](FILE* f) { Write_NAD_EC0_Params(f, &back); }), text);
}

TEST(NadEc0Params, VersionThreeSectionTakesFootbridgeFromRoadTraffic) {
  // Build a version-3 section: 14 pairs per bridge group and no psi2E values.
  NAD_EC0_Params_Rec src = Ec0_Defaults();
  for (auto* group : {src.bridge_persistent, src.bridge_accidental, src.bridge_seismic, src.bridge_sls_fatigue})
    group[6] = {1.7, 0.1};  // road traffic
  std::string text;
  text += Written([&](FILE* f) {
    for (auto* g : {src.building_persistent, src.building_accidental, src.building_seismic, src.building_sls_fatigue})
      for (int i = 0; i < 7; ++i) std::fprintf(f, " %.2f %.2f\n", g[i].sup, g[i].inf);
    for (auto& r : src.building_psi) std::fprintf(f, " %.2f %.2f %.2f\n", r.psi0, r.psi1, r.psi2);
    std::fprintf(f, " 3\n");
    for (auto* g : {src.bridge_persistent, src.bridge_accidental, src.bridge_seismic, src.bridge_sls_fatigue})
      for (int i = 0; i < 15; ++i)
        if (i != 7) std::fprintf(f, " %.2f %.2f\n", g[i].sup, g[i].inf);
    for (int i = 0; i < 52; ++i) std::fprintf(f, " 0.33 0.22 0.11\n");
    std::fprintf(f, " 0.9 0.8 0.7\n");
  });
  NAD_EC0_Params_Rec rec = Ec0_Defaults();
  rec.building_psi[6].psi2E = 0.5;
  rec = Read_Ec0(text);
  EXPECT_EQ(rec.version, 3);
  const NAD_Factor_Pair* read[] = {rec.bridge_persistent, rec.bridge_accidental, rec.bridge_seismic,
                                    rec.bridge_sls_fatigue};
  const NAD_Factor_Pair* written[] = {src.bridge_persistent, src.bridge_accidental, src.bridge_seismic,
                                       src.bridge_sls_fatigue};
  for (int g = 0; g < 4; ++g) {
    EXPECT_DOUBLE_EQ(read[g][7].sup, 1.7);
    EXPECT_DOUBLE_EQ(read[g][7].inf, 0.1);
    // The pairs after it are the file's own, not shifted by one.
    EXPECT_DOUBLE_EQ(read[g][8].sup, written[g][8].sup);
    EXPECT_DOUBLE_EQ(read[g][14].sup, written[g][14].sup);
  }
  EXPECT_DOUBLE_EQ(rec.bridge_persistent[8].sup, 1.45);
  EXPECT_DOUBLE_EQ(rec.railway_bridge_psi[30].psi0, 0.33);
  EXPECT_DOUBLE_EQ(rec.railway_alpha[0], 0.9);
  EXPECT_DOUBLE_EQ(rec.building_psi[6].psi2E, 0.50);  // default kept
}

TEST(NadEc0Params, BrokenOrNewerSectionsKeepDefaults) {
  const NAD_EC0_Params_Rec defaults = Ec0_Defaults();
  // Cut after two pairs: what was read is taken, the rest keeps its defaults.
  NAD_EC0_Params_Rec rec = Read_Ec0(" 1.40 1.10\n 1.60 0.00\n 1.2");
  EXPECT_DOUBLE_EQ(rec.building_persistent[0].sup, 1.40);
  EXPECT_DOUBLE_EQ(rec.building_persistent[2].inf, 0.00);
  EXPECT_DOUBLE_EQ(rec.building_psi[0].psi0, 0.70);
  // A section of a newer program: nothing of it is taken.
  std::string newer = Written([&](FILE* f) { Write_NAD_EC0_Params(f, &defaults); });
  newer.replace(0, 5, " 9.99");
  newer.replace(newer.find("\n 5\n"), 4, "\n 6\n");
  rec = Read_Ec0(newer);
  EXPECT_EQ(Compare_NAD_EC0_Params(&rec, &defaults), 0);
  EXPECT_DOUBLE_EQ(rec.building_persistent[0].sup, 1.35);
}

TEST(NadEc0Params, CompareAndCopyIgnoreTheVersion) {
  NAD_EC0_Params_Rec a = Ec0_Defaults();
  NAD_EC0_Params_Rec b = Ec0_Defaults();
  b.version = 5;
  EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 0);
  b.railway_alpha[2] += 0.0002;  // the last of the factors
  EXPECT_EQ(Compare_NAD_EC0_Params(&a, &b), 1);
  Copy_NAD_EC0_Params(&a, &b);
  EXPECT_EQ(a.version, 0);
  EXPECT_DOUBLE_EQ(a.railway_alpha[2], b.railway_alpha[2]);
}

TEST(NadEc6Params, SectionsAndTheirVersions) {
  struct Case {
    const char* what;
    const char* body;
    int code;
    double persistent, accidental, sls;
    int failed;
  } cases[] = {
      {"full section", " 1\n 1\n 1.6 1.3 1.2 1.1\n", 1, 1.6, 1.3, 1.1, 0},
      {"version 0", " 0\n 1\n 1.6 1.3 1.2 1.1\n", 1, 1.5, 1.5, 1.0, 0},
      // A short section keeps the defaults of what it lacks instead of zero factors, and fails.
      {"short section", " 1\n 0\n 1.7", 0, 1.7, 1.5, 1.0, 1},
      {"code only", " 1\n 1\n", 1, 1.5, 1.5, 1.0, 1},
      {"empty section", "", 0, 1.5, 1.5, 1.0, 1},
      {"newer version", " 2\n 1\n 9 9 9 9\n", 1, 1.5, 1.5, 1.0, 1},
      // Factors that are not finite or not above 0 fail the section.
      {"nan", " 1\n 1\n 1.6 nan 1.2 1.1\n", 1, 1.6, 1.5, 1.0, 1},
      {"zero", " 1\n 1\n 1.6 1.3 1.2 0\n", 1, 1.6, 1.3, 1.0, 1},
      {"negative", " 1\n 1\n -1.6 1.3 1.2 1.1\n", 1, 1.5, 1.5, 1.0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NAD_EC6_Params_Rec rec;
    Init_NAD_EC6_Params_Variant(&rec);
    FILE* file = Text_File(c.body);
    EXPECT_EQ(Read_NAD_EC6_Params(file, &rec), c.failed);
    std::fclose(file);
    EXPECT_EQ(rec.code, c.code);
    EXPECT_DOUBLE_EQ(rec.gamma_M_persistent, c.persistent);
    EXPECT_DOUBLE_EQ(rec.gamma_M_accidental, c.accidental);
    EXPECT_DOUBLE_EQ(rec.gamma_M_sls, c.sls);
  }
}

TEST(NadEc6Params, RoundTripAndEquality) {
  NAD_EC6_Params_Rec rec;
  Init_NAD_EC6_Params_Variant(&rec);
  const std::string text = Written([&](FILE* f) { Write_NAD_EC6_Params(f, &rec); });
  EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
  NAD_EC6_Params_Rec back;
  FILE* file = Text_File(text);
  EXPECT_EQ(Read_NAD_EC6_Params(file, &back), 0);
  std::fclose(file);
  EXPECT_EQ(Equal_NAD_EC6_Params(&rec, &back), 1);
  back.gamma_M_seismic += 0.00005;
  EXPECT_EQ(Equal_NAD_EC6_Params(&rec, &back), 1);
  back.gamma_M_seismic += 0.0002;
  EXPECT_EQ(Equal_NAD_EC6_Params(&rec, &back), 0);
}

TEST(NadEc9Params, OlderVersionsKeepWhatTheyLack) {
  struct Case {
    const char* what;
    const char* body;
    double m0, m1, m2, mp, mw, c;
    int failed;
  } cases[] = {
      // Version 3: one factor for cross-sections and members.
      {"version 3", " 3\n 0\n 1.15 1.3 1.2 1.3 1.2 1.3 2.5 1.1 1.4\n", 1.15, 1.15, 1.3, 1.2, 1.3, 1.4, 0},
      {"version 2", " 2\n 0\n 1.15 1.3 1.2 1.3 1.2 1.3 2.5 1.1 9\n", 1.15, 1.15, 1.3, 1.2, 1.3, 1.2, 0},
      {"version 1", " 1\n 0\n 1.15 1.3 1.2 1.3\n", 1.15, 1.15, 1.3, 1.2, 1.25, 1.2, 0},
      {"version 4", " 4\n 0\n 1.0 1.05 1.3 1.2 1.3 1.2 1.3 2.5 1.1 1.4\n", 1.0, 1.05, 1.3, 1.2, 1.3, 1.4, 0},
      {"version 0", " 0\n 1\n 1.0 1.05\n", 1.1, 1.1, 1.25, 1.25, 1.25, 1.2, 0},
      {"cut", " 4\n 0\n 1.0 1.05", 1.0, 1.05, 1.25, 1.25, 1.25, 1.2, 1},
      {"newer version", " 5\n 0\n 2 2 2 2 2\n", 1.1, 1.1, 1.25, 1.25, 1.25, 1.2, 1},
      {"factor 0", " 4\n 0\n 1.0 1.05 1.3 0 1.3 1.2 1.3 2.5 1.1 1.4\n", 1.0, 1.05, 1.3, 1.25, 1.25, 1.2, 1},
      {"inf", " 4\n 0\n 1.0 1.05 1.3 1.2 1.3 1.2 1.3 2.5 1.1 inf\n", 1.0, 1.05, 1.3, 1.2, 1.3, 1.2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NAD_EC9_Params_Rec rec;
    FILE* file = Text_File(c.body);
    EXPECT_EQ(Read_NAD_EC9_Params(file, &rec), c.failed);
    std::fclose(file);
    EXPECT_DOUBLE_EQ(rec.gamma_M0, c.m0);
    EXPECT_DOUBLE_EQ(rec.gamma_M1, c.m1);
    EXPECT_DOUBLE_EQ(rec.gamma_M2, c.m2);
    EXPECT_DOUBLE_EQ(rec.gamma_Mp, c.mp);
    EXPECT_DOUBLE_EQ(rec.gamma_Mw, c.mw);
    EXPECT_DOUBLE_EQ(rec.c_eq_6_15, c.c);
  }
}

TEST(NadEc9Params, RoundTripAndEquality) {
  NAD_EC9_Params_Rec rec;
  Init_NAD_EC9_Params_Variant(&rec);
  rec.gamma_Ma = 2.5;
  const std::string text = Written([&](FILE* f) { Write_NAD_EC9_Params(f, &rec); });
  EXPECT_EQ(text,
            " 4\n 1\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 2.500000 1.000000\n"
            " 1.200000\n");
  NAD_EC9_Params_Rec back;
  FILE* file = Text_File(text);
  EXPECT_EQ(Read_NAD_EC9_Params(file, &back), 0);
  std::fclose(file);
  EXPECT_EQ(Equal_NAD_EC9_Params(&rec, &back), 1);
  back.code = 0;
  EXPECT_EQ(Equal_NAD_EC9_Params(&rec, &back), 0);
}

// Every listed value changed alone survives write and read and makes the part differ from
// its defaults; a copy carries it.
template <class Rec, std::size_t N>
void Expect_Each_Listed_Value_Travels(const NAD_Param_Field<Rec> (&fields)[N], Rec* (*init)(Rec*),
                                      int (*write)(FILE*, const Rec*), int (*read)(FILE*, Rec*),
                                      int (*equal)(const Rec*, const Rec*)) {
  for (std::size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(i);
    Rec defaults;
    init(&defaults);
    Rec rec = defaults;
    // Changed within the range the reader takes of a partial factor (up to 3.0).
    *fields[i].value(rec) += *fields[i].value(rec) <= 2.5 ? 0.5 : -0.5;
    const std::string text = Written([&](FILE* f) { write(f, &rec); });
    Rec back;
    FILE* file = Text_File(text);
    EXPECT_EQ(read(file, &back), 0);
    std::fclose(file);
    EXPECT_EQ(equal(&rec, &back), 1);
    EXPECT_EQ(equal(&back, &defaults), 0);
    Rec copy = defaults;
    if constexpr (std::is_same_v<Rec, NAD_EC6_Params_Rec>)
      Copy_NAD_EC6_Params(&copy, &rec);
    else
      Copy_NAD_EC9_Params(&copy, &rec);
    EXPECT_EQ(equal(&copy, &rec), 1);
  }
}

TEST(NadEc6Ec9Params, WriterReaderCopyAndEqualityHoldToTheFieldLists) {
  Expect_Each_Listed_Value_Travels(NAD_EC6_Fields, Init_NAD_EC6_Params, Write_NAD_EC6_Params, Read_NAD_EC6_Params,
                                   Equal_NAD_EC6_Params);
  Expect_Each_Listed_Value_Travels(NAD_EC9_Fields, Init_NAD_EC9_Params, Write_NAD_EC9_Params, Read_NAD_EC9_Params,
                                   Equal_NAD_EC9_Params);
}

// EC1 tables: a definition file with three tables (8, 9 and 2) and a value file.
const char* Definitions =
    "Kopf\n#TAB0\nnicht\n#TAB11\nnicht\n"
    "#TAB2\nWind\nGeschwindigkeitsdruck\n1 2 3 4\n11 22 7 8\n2 2 kN/m2\n"
    "#TAB8\nSchnee A\nZone\n0 0 0 0\n0 0 0 0\n1 1 kN/m2\n"
    "#TAB9\nSchnee B\nZone\n0 0 0 0\n0 0 0 0\n1 1 kN/m2\n";

const char* Values =
    "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 3 4\n\n~TAB2\nStandard\n 0.1 0.2\n 0.3 0.4\n\n"
    "~TAB8\nA\n 0.8\n\n~TAB9\nB\n 0.9\n\n~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n"
    "#NAD\nDeutschland (neu)\n2\n\n~TAB2\nDeutsch\n 1.1 1.2\n 1.3 1.4\n\n~TAB8\nA\n 1.8\n\n~TAB9\nB\n 1.9\n\n";

TEST(NadEc1Tables, DefinitionsValuesAndVariants) {
  Scratch_Folders folders;
  Write_Text(folders.data() / "NAD" / "WUSL-Tabs.def", Definitions);
  Write_Text(folders.data() / "NAD" / "WUSL-Tabs.val", Values);
  NAD_EC1_Tables_Rec block = {};
  ASSERT_EQ(Read_EC1_Table_Definitions(&block), 3);
  EXPECT_EQ(block.tables[0], nullptr);  // "#TAB0" and "#TAB11" are no tables
  ASSERT_NE(block.tables[1], nullptr);
  EXPECT_STREQ(block.tables[1]->title, "Wind");
  EXPECT_STREQ(block.tables[1]->unit, "kN/m2");
  EXPECT_EQ(block.tables[1]->layout[4], 10);  // 11 - 1
  EXPECT_EQ(block.tables[1]->layout[5], 20);  // 22 - 2

  Init_EC1_Tables(&block);
  EXPECT_EQ(block.data_a, 3);
  EXPECT_EQ(block.data_b, 4);
  EXPECT_DOUBLE_EQ(block.tables[1]->values[3], 0.4);
  // "~TAB99" with the count 12 reads ten numbers.
  EXPECT_EQ(block.selection[0], 1);
  EXPECT_EQ(block.selection[9], 10);

  // A block whose name begins with the annex name counts for that annex; code 1 drops table 9.
  Read_NAD_EC1_Tables(0, "Deutschland", &block);
  Select_EC1_Table_Variant(&block, 1);
  EXPECT_EQ(block.variant, 2);
  EXPECT_DOUBLE_EQ(block.tables[1]->values[0], 1.1);
  EXPECT_EQ(block.tables[8]->has_values, 0);
  EXPECT_EQ(block.tables[7]->has_values, 1);
  Select_EC1_Table_Variant(&block, 0);
  EXPECT_EQ(block.variant, 1);
  EXPECT_EQ(block.tables[7]->has_values, 0);
  Free_EC1_Tables(&block);
}

TEST(NadEc1Tables, ValueBlockRoundTripAndCopy) {
  Scratch_Folders folders;
  Write_Text(folders.data() / "NAD" / "WUSL-Tabs.def", Definitions);
  Write_Text(folders.data() / "NAD" / "WUSL-Tabs.val", Values);
  NAD_EC1_Tables_Rec block = {};
  Read_EC1_Table_Definitions(&block);
  Init_EC1_Tables(&block);
  const std::string body = Written([&](FILE* f) { Write_EC1_Tables(f, &block); });
  EXPECT_NE(body.find("~TAB2\nStandard\n  0.100  0.200\n  0.300  0.400\n"), std::string::npos);

  NAD_EC1_Tables_Rec other = {};
  Read_EC1_Table_Definitions(&other);
  FILE* file = Text_File("#NAD\nX\n1\n\n" + body);
  Read_EC1_Table_Values(file, "X", &other);
  std::fclose(file);
  EXPECT_EQ(Compare_EC1_Tables(&block, &other), 0);
  other.tables[1]->values[2] += 0.001;
  EXPECT_EQ(Compare_EC1_Tables(&block, &other), 1);
  Copy_EC1_Tables(&other, &block);
  EXPECT_EQ(Compare_EC1_Tables(&block, &other), 0);
  EXPECT_STREQ(other.tables[1]->values_title, "benutzerdefiniert, editierbar");
  Free_EC1_Tables(&block);
  Free_EC1_Tables(&other);
}

TEST(NadEc1Tables, HostileDefinitionDoesNotAllocateWithoutBound) {
  Scratch_Folders folders;
  Write_Text(folders.data() / "NAD" / "WUSL-Tabs.def",
             "#TAB1\nA\nB\n0 0 0 0\n0 0 0 0\n2000000000 2000000000 x\n#TAB2\nA\nB\n0 0 0 0\n0 0 0 0\n-3 2 x\n");
  NAD_EC1_Tables_Rec block = {};
  EXPECT_EQ(Read_EC1_Table_Definitions(&block), 0);
  Free_EC1_Tables(&block);
}

TEST(NadLoad, CodeOfTheNameLineReachesEverySubRecord) {
  Scratch_Folders folders;
  NAD_Params_Rec set = {};
  Reset_NAD_Params(&set);
  set.kind = 6;
  set.code = 1;
  std::snprintf(set.name, sizeof set.name, "%s", "Nord");
  Write_Text(folders.dram() / "NADS" / "1.NAD", Written([&](FILE* f) { Write_NAD_File(f, &set); }));
  Free_NAD_Params(&set);
  Select_NAD_By_Name("Nord");
  EXPECT_EQ(Get_NAD_Code(), 1);
  EXPECT_EQ(Get_NAD_EC3_Params()->code, 1);
  EXPECT_EQ(Get_NAD_EC6_Params()->code, 1);
  EXPECT_EQ(Get_NAD_EC9_Params()->code, 1);
  EXPECT_EQ(Get_NAD_EC1_Tables()->variant, 2);
  EXPECT_DOUBLE_EQ(Get_NAD_EC0_Params()->building_persistent[0].sup, 1.35);
}

}  // namespace
