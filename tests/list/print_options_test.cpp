#include "list/print_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "foundation/refresh_mode.h"
#include "list/list_stream.h"
#include "list/list_test_support.h"

namespace {

std::string Written(const Print_Options_Rec& record) {
  List_Capture file;
  EXPECT_EQ(Write_Print_Options(file.stream(), &record), 0);
  return file.text();
}

int Read_From(const std::string& text, Print_Options_Rec* record) {
  List_Capture file;
  std::fputs(text.c_str(), file.stream());
  std::rewind(file.stream());
  return Read_Print_Options(file.stream(), record);
}

void Set_Preface(Print_Options_Rec* record, const char* text) {
  Free_Print_Options(record);
  record->preface = Dup_String_Memory(__FILE__, __LINE__, "null", text);
}

bool Same(const Print_Options_Rec& a, const Print_Options_Rec& b) {
  return a.graphic == b.graphic && a.additional_info == b.additional_info && a.safety_factors == b.safety_factors &&
         a.input_parameters == b.input_parameters && a.annex_parameters == b.annex_parameters && a.rules == b.rules &&
         a.design_values == b.design_values && a.intermediate_results == b.intermediate_results &&
         a.sketches == b.sketches && a.results_level == b.results_level && a.detail_load_case == b.detail_load_case &&
         a.numbering_off == b.numbering_off && a.application_flag == b.application_flag && a.scale == b.scale &&
         a.tolerance == b.tolerance &&
         std::string(a.preface ? a.preface : "") == std::string(b.preface ? b.preface : "");
}

TEST(PrintOptions, DefaultsFollowTheApplication) {
  struct Case {
    const char* application;
    int results_level, application_flag;
  };
  const Case cases[] = {{"153", 3, 0}, {"150", 1, 0}, {"152", 1, 0}, {"162", 1, 0}, {"157", 3, 1}, {"170", 3, 1}};
  for (const Case& c : cases) {
    setenv("JX_APPLICATION_NUMBER", c.application, 1);
    Print_Options_Rec record;
    Set_Preface(&record, "alt");
    Set_Print_Options_Defaults(&record);
    EXPECT_EQ(record.results_level, c.results_level) << c.application;
    EXPECT_EQ(record.application_flag, c.application_flag) << c.application;
    EXPECT_EQ(record.preface, nullptr);
    EXPECT_EQ(record.graphic, 1);
    EXPECT_EQ(record.annex_parameters, 0);
    EXPECT_EQ(record.detail_load_case, 1);
  }
  unsetenv("JX_APPLICATION_NUMBER");
}

TEST(PrintOptions, BlockLayoutWithCodedPreface) {
  Print_Options_Rec record;
  Set_Print_Options_Defaults(&record);
  Set_Preface(&record, "a b");
  record.scale = 20.0;
  record.tolerance = 2.5;
  EXPECT_EQ(Written(record), " 7\n 1 0 1 1 3 20.000000 0 1 1 1 1 1 0 0 2.500000\n 3 a~b\n");
  EXPECT_STREQ(record.preface, "a b");  // the record keeps its blanks
  Free_Print_Options(&record);
  EXPECT_EQ(Written(record), " 7\n 1 0 1 1 3 20.000000 0 1 1 1 1 1 0 0 2.500000\n 0\n");
}

TEST(PrintOptions, RoundTripKeepsEveryField) {
  Print_Options_Rec record;
  Set_Print_Options_Defaults(&record);
  record.graphic = 0;
  record.additional_info = 1;
  record.safety_factors = 0;
  record.input_parameters = 0;
  record.annex_parameters = 1;
  record.rules = 0;
  record.design_values = 0;
  record.intermediate_results = 0;
  record.sketches = 0;
  record.results_level = 2;
  record.detail_load_case = -3;
  record.numbering_off = 1;
  record.application_flag = 1;
  record.scale = 12.5;
  record.tolerance = 10.0;
  Set_Preface(&record, "Zeile eins\nZeile  zwei ~");
  Print_Options_Rec back;
  ASSERT_EQ(Read_From(Written(record), &back), 0);
  // A '~' of the text itself comes back as a blank: the stored form cannot tell them apart.
  Set_Preface(&record, "Zeile eins\nZeile  zwei  ");
  EXPECT_TRUE(Same(record, back));
  Free_Print_Options(&record);
  Free_Print_Options(&back);
}

TEST(PrintOptions, OlderVersionsKeepTheFieldsTheyLack) {
  Print_Options_Rec record;
  Set_Print_Options_Defaults(&record);
  record.application_flag = 1;
  record.tolerance = 3.0;
  Set_Preface(&record, "bleibt");
  ASSERT_EQ(Read_From(" 4\n 0 1 0 0 2 5.000000 1 0 0 0 0 -2 1\n", &record), 0);
  EXPECT_EQ(record.graphic, 0);
  EXPECT_EQ(record.results_level, 2);
  EXPECT_EQ(record.detail_load_case, -2);
  EXPECT_EQ(record.numbering_off, 1);
  EXPECT_EQ(record.application_flag, 1);
  EXPECT_EQ(record.tolerance, 3.0);
  EXPECT_STREQ(record.preface, "bleibt");

  // Version 5 has the preface but neither the application flag nor the tolerance.
  ASSERT_EQ(Read_From(" 5\n 1 0 1 1 1 0.0 0 1 1 1 1 1 0 2 xy\n", &record), 0);
  EXPECT_STREQ(record.preface, "xy");
  EXPECT_EQ(record.tolerance, 3.0);
  Free_Print_Options(&record);
}

TEST(PrintOptions, BadBlocksFail) {
  Refresh_Mode = 1;  // no message box for the newer version
  const char* blocks[] = {
      "",                                                     // no version
      " 8\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n 0\n",         // newer than the program
      " 7\n 1 0 1 1 3 0.0 0 1\n",                             // short values line
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n",             // no preface length
      " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n 2000000000 ab\n",  // preface shorter than stated
      " 7\n 1 0 1 1 3 x 0 1 1 1 1 1 0 0 0.0\n 0\n",           // not a number
  };
  for (const char* block : blocks) {
    Print_Options_Rec record;
    Set_Print_Options_Defaults(&record);
    EXPECT_EQ(Read_From(block, &record), 1) << block;
    Free_Print_Options(&record);
  }
  Refresh_Mode = 0;
  Print_Options_Rec record;
  EXPECT_EQ(Read_Print_Options(nullptr, &record), 1);
  EXPECT_EQ(Write_Print_Options(nullptr, &record), 1);
  // A far-off version is as new as the next one.
  EXPECT_EQ(Read_From(" 9999\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0\n 0\n", &record), 1);
}

TEST(PrintOptions, CopyDuplicatesThePreface) {
  Print_Options_Rec source, target;
  Set_Print_Options_Defaults(&source);
  source.results_level = 4;
  Set_Preface(&source, "Vorbemerkung");
  Set_Preface(&target, "alt");
  Copy_Print_Options(&source, &target);
  ASSERT_NE(target.preface, nullptr);
  EXPECT_NE(target.preface, source.preface);
  EXPECT_TRUE(Same(source, target));
  Set_Preface(&source, "");
  Copy_Print_Options(&source, &target);
  EXPECT_EQ(target.preface, nullptr);
  Copy_Print_Options(&source, &source);
  Free_Print_Options(&source);
  Free_Print_Options(&target);
}

TEST(PrintOptions, ToleranceIsClampedToTenPercent) {
  EXPECT_EQ(Clamp_Tolerance_Percent(12.0), 10.0);
  EXPECT_EQ(Clamp_Tolerance_Percent(-1.0), 0.0);
  EXPECT_EQ(Clamp_Tolerance_Percent(4.5), 4.5);
}

}  // namespace

TEST(PrintOptions, PrefaceBlockWithItsRemark) {
  auto text_of = [](const char* preface) {
    Reset_List_Paragraph_Format();
    FILE* f = std::tmpfile();
    Print_Preface_Text(f, preface);
    End_List_Paragraph(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
  };
  const std::string block = text_of("Erste Zeile\n\nZweite Zeile");
  EXPECT_NE(block.find(" \xCEHVorbemerkungen\n Erste Zeile\n  \n Zweite Zeile\n"), std::string::npos) << block;
  EXPECT_EQ(text_of(""), "");
  EXPECT_EQ(text_of(nullptr), "");
  Print_Preface_Text(nullptr, "ohne Liste");
}
