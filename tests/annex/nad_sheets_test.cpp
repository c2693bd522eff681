// The parameter sheet parts and the display options sheet.
#include "annex/sheets/nad_sheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "annex/app_registry.h"
#include "annex/sheets/nad_ec2_ec5_sheets.h"
#include "annex/nad_params.h"
#include "fixtures/transcript_capture.h"
#include "nad_print_test_support.h"
#include "nad_sheet_test_support.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

using annex_test::Print_Folders;

namespace {

struct Field_Count {
  int fields = 0;
  int editable = 0;
};

Field_Count Count_Fields(int area) {
  Field_Count c;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it; it = it->next) {
    if (it->type != VIEW_FLOAT_FIELD) continue;
    ++c.fields;
    if (it->active && *it->active) ++c.editable;
  }
  return c;
}

bool Shows_Number_Of(int area, const double* value) { return annex_test::Field_Of(area, value) != nullptr; }

using NadParameterSheets = annex_test::Sheet_Area_Test;

TEST_F(NadParameterSheets, Ec3FieldsFollowTheSwitchesAndTheEditableFlag) {
  folders_.Application(153, "");  // no entry: every section
  NAD_EC3_Params_Rec rec;
  Init_NAD_EC3_Params(&rec);
  Draw_NAD_EC3_Sheet(area_, &rec, 1);
  const Field_Count all = Count_Fields(area_);
  // 10 imperfections, 6 factors, lambda, beta, f, kc, fire; 6 joint factors, eta, 4 fatigue,
  // crane runways.
  EXPECT_EQ(all.fields, 10 + 6 + 4 + 1 + 6 + 1 + 4 + 1);
  // f is fixed only with f_given; kc comes from the table.
  EXPECT_EQ(all.editable, all.fields - 2);
  rec.ec3_1.f_given = 1;
  Draw_NAD_EC3_Sheet(area_, &rec, 1);
  EXPECT_EQ(Count_Fields(area_).editable, all.fields - 1);
  Draw_NAD_EC3_Sheet(area_, &rec, 0);
  EXPECT_EQ(Count_Fields(area_).editable, 0);
}

TEST_F(NadParameterSheets, Ec3JointSectionNeedsTheJointWording) {
  folders_.Application(150, "#NADS 8\n");  // positions 0, 1, 2, 3
  NAD_EC3_Params_Rec rec;
  Init_NAD_EC3_Params(&rec);
  Draw_NAD_EC3_Sheet(area_, &rec, 1);
  EXPECT_TRUE(Shows_Number_Of(area_, &rec.ec3_8.gamma_M3));
  EXPECT_FALSE(Shows_Number_Of(area_, &rec.ec3_8.eta));
  folders_.Application(151, "#NADS -1\n0 0 0 1101 0 0 0 0 0 0\n");  // position 2 off
  Draw_NAD_EC3_Sheet(area_, &rec, 1);
  EXPECT_FALSE(Shows_Number_Of(area_, &rec.ec3_8.gamma_M3));
}

TEST_F(NadParameterSheets, Ec6RowsByApplication) {
  NAD_EC6_Params_Rec rec;
  Init_NAD_EC6_Params(&rec);
  folders_.Application(94, "#NADS 64\n");
  Draw_NAD_EC6_Sheet(area_, &rec, 1);
  EXPECT_EQ(Count_Fields(area_).fields, 4);
  folders_.Application(153, "#NADS 8\n");
  Draw_NAD_EC6_Sheet(area_, &rec, 0);
  EXPECT_EQ(Count_Fields(area_).fields, 2);
  EXPECT_FALSE(Shows_Number_Of(area_, &rec.gamma_M_seismic));
  EXPECT_EQ(Count_Fields(area_).editable, 0);
}

TEST_F(NadParameterSheets, Ec9JointFactorsNeedBothSwitches) {
  NAD_EC9_Params_Rec rec;
  Init_NAD_EC9_Params(&rec);
  folders_.Application(153, "#NADS -1\n0 0 0 0 0 0 0 0 0 011\n");
  Draw_NAD_EC9_Sheet(area_, &rec, 1);
  EXPECT_FALSE(Shows_Number_Of(area_, &rec.gamma_Mp));
  EXPECT_FALSE(Shows_Number_Of(area_, &rec.gamma_M0));
  EXPECT_TRUE(Shows_Number_Of(area_, &rec.c_eq_6_15));
  folders_.Application(160, "");  // no entry for this application: every row
  Draw_NAD_EC9_Sheet(area_, &rec, 1);
  EXPECT_EQ(Count_Fields(area_).fields, 3 + 1 + 6);
}

// The display options sheet with one registry entry opens at 480 … 800, 438 … 586.
TEST(NadDisplayOptions, AllRulesOnOk) {
  Print_Folders folders;
  folders.Application(153, "#NADS 8\n");
  Transcript_Capture transcript;
  transcript.Script("click 505 485\nclick 735 565\n");
  Init_Prop_Sheets();
  Read_Application_Registry();
  ASSERT_EQ(App_Registry.found, 1);
  EXPECT_EQ(Edit_Display_Options_Sheet(), 1);
  EXPECT_EQ(App_Registry.found, 0);
  EXPECT_EQ(App_Registry.current_mask, App_Registry_Default_Mask);
  EXPECT_EQ(Get_Current_Application(), 0);
}

TEST(NadDisplayOptions, CancelKeepsTheMaskButNotTheFlag) {
  Print_Folders folders;
  folders.Application(153, "#NADS 8\n");
  Transcript_Capture transcript;
  transcript.Script("click 505 485\nclick 520 565\n");
  Init_Prop_Sheets();
  Read_Application_Registry();
  EXPECT_EQ(Edit_Display_Options_Sheet(), 0);
  EXPECT_EQ(App_Registry.found, 0);  // the radio buttons act at once
  EXPECT_EQ(App_Registry.current_mask, 8);
}

}  // namespace

namespace {

// A typed partial factor of a resistance outside 1.0 … 3.0 is refused as the annex file
// refuses it: the field keeps what it showed; a value inside is taken.
TEST_F(NadParameterSheets, ResistanceFactorsOutsideTheirRangeAreRefused) {
  folders_.Application(153, "");  // no entry: every section
  NAD_EC3_Params_Rec ec3;
  Init_NAD_EC3_Params(&ec3);
  NAD_EC6_Params_Rec ec6;
  Init_NAD_EC6_Params(&ec6);
  NAD_EC9_Params_Rec ec9;
  Init_NAD_EC9_Params(&ec9);
  NAD_EC2_Params_Rec ec2;
  Init_NAD_EC2_Defaults(&ec2);
  NAD_EC5_Params_Rec ec5;
  Init_NAD_EC5_Params(&ec5);
  const auto ec3_sheet = [&](int area) { Draw_NAD_EC3_Sheet(area, &ec3, 1); };
  const auto ec6_sheet = [&](int area) { Draw_NAD_EC6_Sheet(area, &ec6, 1); };
  const auto ec9_sheet = [&](int area) { Draw_NAD_EC9_Sheet(area, &ec9, 1); };
  const auto ec2_sheet = [&](int area) { Draw_NAD_EC2_Sheet(area, &ec2, 1); };
  const auto ec5_sheet = [&](int area) { Draw_NAD_EC5_Sheet(area, &ec5, 1); };
  const struct {
    const char* what;
    std::function<void(int)> draw;
    double* value;
    double typed, kept;
  } cases[] = {
      {"gM2 0.01", ec3_sheet, &ec3.ec3_1.gamma_M2, 0.01, 1.25},
      {"gM2 1e300", ec3_sheet, &ec3.ec3_1.gamma_M2, 1e300, 1.25},
      {"gM2 1.40", ec3_sheet, &ec3.ec3_1.gamma_M2, 1.40, 1.40},
      {"gM3 0.99", ec3_sheet, &ec3.ec3_8.gamma_M3, 0.99, 1.25},
      {"gMf 4", ec3_sheet, &ec3.ec3_8.gamma_Mf[3], 4.0, 1.35},
      {"masonry 3.0", ec6_sheet, &ec6.gamma_M_persistent, 3.0, 3.0},
      {"masonry 3.5", ec6_sheet, &ec6.gamma_M_persistent, 3.5, 3.0},
      {"aluminium nan", ec9_sheet, &ec9.gamma_M1, NAN, 1.1},
      {"gc 0.5", ec2_sheet, &ec2.gamma_c[0], 0.5, 1.5},
      {"gs 1.0", ec2_sheet, &ec2.gamma_s[0], 1.0, 1.0},
      {"timber 0", ec5_sheet, &ec5.gamma_M_connections, 0.0, 1.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.draw(area_);
    const View_Item_Rec* it = annex_test::Field_Of(area_, c.value);
    ASSERT_NE(it, nullptr);
    ASSERT_NE(it->check, nullptr);
    *c.value = c.typed;
    it->check(c.value);
    EXPECT_DOUBLE_EQ(*c.value, c.kept);
  }
}

}  // namespace
