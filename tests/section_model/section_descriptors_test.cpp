// Section descriptors: defaults, conversion into the builder's input at a position along a
// tapered member, the plate record, the text form and the shape groups of profile names.
#include "section_model/section_descriptors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "section_model/dwqb_model.h"

namespace {

struct Data_Folder {
  std::string old;
  bool had;
  Data_Folder() {
    const char* o = std::getenv("DATA");
    had = o != nullptr;
    if (had) old = o;
    setenv("DATA", JX_DATA_DIR, 1);
  }
  ~Data_Folder() {
    if (had) setenv("DATA", old.c_str(), 1);
    else unsetenv("DATA");
  }
};

Section_Plates_Rec Plates(double h, double b, double tw, double tf) {
  Section_Plates_Rec p{};
  p.p[0] = h; p.p[1] = b; p.p[2] = tw; p.p[3] = tf;
  return p;
}

}  // namespace

TEST(Section_Descriptors, Defaults_Name_The_IPE300_Of_The_Table) {
  Data_Folder data;
  Section_Descriptor_Rec d;
  d.section_type = 3;
  ASSERT_EQ(Init_Section_Descriptor(&d), 1);
  EXPECT_EQ(d.section_type, 0);
  EXPECT_EQ(d.kind, 5);
  EXPECT_EQ(d.material, 110);
  EXPECT_EQ(d.code, 7319);
  EXPECT_STREQ(d.name, "IPE300");
  EXPECT_EQ(d.values[0], 180.0);
  ASSERT_EQ(Set_Section_Descriptor_Library(&d, 7, 111, "IPE300"), 1);
  EXPECT_EQ(d.library_row, 311);
  EXPECT_DOUBLE_EQ(d.start[0], 30.0);   // h
  EXPECT_NEAR(d.start[6], 0.71, 1e-6);  // t_w
  EXPECT_NEAR(d.end[5], 1.07, 1e-6);    // t_f
  EXPECT_EQ(Init_Section_Descriptor(nullptr), 0);
}

TEST(Section_Descriptors, Tapered_I_Section_Is_Built_With_The_Mean_Dimensions) {
  Data_Folder data;
  int old_outline = DWQB_Outline_Mode_Switch;
  DWQB_Outline_Mode_Switch = 0;
  Section_Descriptor_Rec d;
  const Section_Plates_Rec a = Plates(20, 10, 0.6, 1.0), b = Plates(40, 20, 1.0, 2.0);
  ASSERT_EQ(Set_Section_Descriptor_Parametric(&d, 5, 110, DESCRIPTOR_I, 1, &a, &b), 1);
  Section_Input_Rec in;
  Section_Dimensions_Rec dims;
  Section_Name_Rec name;
  ASSERT_EQ(Make_Section_Input_From_Descriptor(&d, 0.5, &in, &dims, &name), 1);
  EXPECT_EQ(in.section_type, 1);
  EXPECT_EQ(in.descriptor_kind, 5);
  EXPECT_FLOAT_EQ(dims.v[0], 30.0f);
  EXPECT_FLOAT_EQ(dims.v[1], 15.0f);
  EXPECT_FLOAT_EQ(dims.v[2], 0.8f);
  EXPECT_FLOAT_EQ(dims.v[3], 1.5f);
  Invalidate_Section_Build_Cache();
  ASSERT_EQ(Build_Section_From_Descriptor(&d, 0.5, nullptr, 2), 1);
  // Line model of the mean section: 2 flanges 15 × 1.5 and the web 27 × 0.8 between the
  // flange centre lines (h − t_f = 28.5): A = 2·22.5 + 28.5·0.8.
  EXPECT_NEAR(DWQB_Value(SV_A), 45.0 + 22.8, 1e-4);
  EXPECT_NEAR(DWQB_Value(SV_ZMAX) - DWQB_Value(SV_ZMIN), 30.0, 1e-4);
  Invalidate_Section_Build_Cache();
  DWQB_Outline_Mode_Switch = old_outline;
}

TEST(Section_Descriptors, Taper_Restriction) {
  Section_Descriptor_Rec d;
  const Section_Plates_Rec a = Plates(20, 10, 0.6, 1.0), b = Plates(40, 20, 1.0, 2.0);
  Set_Section_Descriptor_Parametric(&d, 5, 110, DESCRIPTOR_I, 1, &a, &b);
  Section_Descriptor_Rec same = d;
  Restrict_Section_Descriptor_Taper(&same, 0.0, 1.0);
  EXPECT_EQ(std::memcmp(same.start, d.start, sizeof d.start), 0);
  EXPECT_EQ(std::memcmp(same.end, d.end, sizeof d.end), 0);
  Restrict_Section_Descriptor_Taper(&d, 0.25, 0.75);
  EXPECT_DOUBLE_EQ(d.start[0], 25.0);
  EXPECT_DOUBLE_EQ(d.end[0], 35.0);
  Section_Descriptor_Rec at;
  Copy_Section_Descriptor_At(&at, &d, 0.5);
  EXPECT_DOUBLE_EQ(at.start[0], 30.0);
  EXPECT_DOUBLE_EQ(at.end[0], 30.0);
}

TEST(Section_Descriptors, Turned_Library_Profile_Gives_The_Orientation_Mark) {
  Data_Folder data;
  Section_Descriptor_Rec d;
  Set_Section_Descriptor_Library(&d, 5, 110, "HE200A");
  d.turned = 1;
  Section_Input_Rec in;
  Section_Dimensions_Rec dims;
  Section_Name_Rec name;
  ASSERT_EQ(Make_Section_Input_From_Descriptor(&d, 0.5, &in, &dims, &name), 1);
  EXPECT_EQ(name.text[0], '-');
  EXPECT_EQ(std::string(name.text + 1, 3), "   ");
  EXPECT_EQ(std::string(name.text + 4, 6), "HE200A");
  EXPECT_EQ(name.text[38], ' ');
  EXPECT_EQ(in.library_row, d.library_row);
  EXPECT_EQ(in.section_type, 0);
  d.section_type = 13;
  d.parametrised = 1;
  EXPECT_EQ(Make_Section_Input_From_Descriptor(&d, 0.5, &in, &dims, &name), 0);
}

TEST(Section_Descriptors, Text_Round_Trip_And_Malformed_Records) {
  Data_Folder data;
  Section_Descriptor_Rec d;
  const Section_Plates_Rec a = Plates(20, 10, 0.6, 1.0), b = Plates(40, 20, 1.0, 2.0);
  Set_Section_Descriptor_Parametric(&d, 3, 120, DESCRIPTOR_CHANNEL, 1, &a, &b);
  d.values[4] = 2.5;
  d.spare_2 = 9;
  std::snprintf(d.name, sizeof d.name, "Mein Profil");
  std::FILE* f = std::tmpfile();
  ASSERT_TRUE(f);
  ASSERT_EQ(Write_Section_Descriptor(f, &d), 1);
  std::rewind(f);
  Section_Descriptor_Rec r;
  ASSERT_EQ(Read_Section_Descriptor(f, &r), 1);
  EXPECT_EQ(std::memcmp(&r, &d, sizeof d), 0);
  std::fclose(f);
  struct Case { const char* text; } bad[] = {
      {"0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n"},  // values missing
      {"0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 1 2 3 4 5 6 7 8 9 10\n 0 0 0 0 0 0 0 0 0 0\n"
       " 0 0 0 0 0 0 0 0 0 0\n\xAE\xAF\n0\n"},  // empty name
      {"999 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 1 2 3 4 5 6 7 8 9 10\n 0 0 0 0 0 0 0 0 0 0\n"
       " 0 0 0 0 0 0 0 0 0 0\n\xAEX\xAF\n7\n"},  // imported section 7 does not exist
  };
  for (const Case& c : bad) {
    std::FILE* g = std::tmpfile();
    std::fputs(c.text, g);
    std::rewind(g);
    EXPECT_EQ(Read_Section_Descriptor(g, &r), 0) << c.text;
    std::fclose(g);
  }
}

TEST(Section_Descriptors, Shape_Groups_Of_Profile_Names) {
  Data_Folder data;
  struct Case { const char* name; int group; } cases[] = {
      {"IPE300", DESCRIPTOR_I},        {"HE200A", DESCRIPTOR_I},   {"UPN200", DESCRIPTOR_CHANNEL},
      {"T100", DESCRIPTOR_T},          {"L100X10", DESCRIPTOR_ANGLE}, {"Z100", DESCRIPTOR_Z},
      {"RR100X50X4.0", DESCRIPTOR_HOLLOW_RECTANGLE}, {"FL100X10", DESCRIPTOR_FLAT_BAR}, {"XYZ", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Get_Profile_Shape_Group(c.name), c.group) << c.name;
}

TEST(Section_Descriptors, Plates_Of_A_Library_Profile_And_Type_Change) {
  Data_Folder data;
  Section_Descriptor_Rec d;
  Set_Section_Descriptor_Library(&d, 5, 110, "IPE300");
  Section_Plates_Rec s, e;
  Get_Section_Descriptor_Plates(&d, &s, &e);
  EXPECT_DOUBLE_EQ(s.p[0], 30.0);
  EXPECT_DOUBLE_EQ(s.p[4], 15.0);
  EXPECT_NEAR(s.p[6], 2 * 0.71, 1e-6);
  EXPECT_NEAR(s.p[9], 1.07, 1e-6);
  // To a Q22: the descriptor becomes parametrised with the plates as its dimensions.
  ASSERT_EQ(Set_Section_Descriptor_Type(DESCRIPTOR_Q22, &d), 1);
  EXPECT_EQ(d.parametrised, 1);
  EXPECT_DOUBLE_EQ(d.start[0], 30.0);
  EXPECT_DOUBLE_EQ(d.start[1], 15.0);
  EXPECT_NEAR(d.start[6], 0.71, 1e-6);
  // A library angle takes an entry of the angle family.
  Set_Section_Descriptor_Library(&d, 5, 110, "IPE300");
  ASSERT_EQ(Set_Section_Descriptor_Type(DESCRIPTOR_ANGLE, &d), 1);
  EXPECT_EQ(d.family, 6);
  EXPECT_EQ(d.name[0], 'L');
  EXPECT_GT(d.library_row, 0);
  double a = 0, b = 0;
  Set_Section_Descriptor_Library(&d, 5, 110, "FL100X10");
  ASSERT_EQ(Get_Flat_Bar_Dimensions(&d, 0.5, &a, &b), 1);
  EXPECT_DOUBLE_EQ(a, 10.0);
  EXPECT_DOUBLE_EQ(b, 1.0);
}

TEST(Section_Descriptors, Dimension_Block_Inside_The_Options_Record_Of_The_Checks) {
  // A values-only section given in the options record: A, I, W_2, W_1 at elements 20 to 23.
  float options[74];
  for (float& v : options) v = -7.0f;
  options[20] = 0.01f;   // m²
  options[21] = 1e-4f;   // m⁴
  options[22] = 1e-3f;   // W_2, m³
  options[23] = 2e-3f;   // W_1, m³
  Section_Input_Rec in;
  in.section_type = -1;
  in.descriptor_kind = 3;  // the grade id the checks read
  Section_Name_Rec name;
  std::memset(name.text, ' ', sizeof name.text);
  Invalidate_Section_Build_Cache();
  ASSERT_EQ(Build_Section_From_Values(nullptr, &in, options + Section_Options_Dimensions_Offset, &name, 3), 1);
  EXPECT_NEAR(DWQB_Value(SV_A), 100.0, 1e-3);
  EXPECT_NEAR(DWQB_Value(SV_W1_MAX), 2000.0, 1e-2);
  EXPECT_NEAR(DWQB_Value(SV_W1_MIN), -1000.0, 1e-2);
  // The conversion of a tube writes its three values and leaves the rest of the record alone.
  Section_Descriptor_Rec d;
  Section_Plates_Rec p{};
  p.p[0] = 20;
  p.p[3] = 1;
  Set_Section_Descriptor_Parametric(&d, 235, 110, DESCRIPTOR_CIRCULAR_TUBE, 0, &p, &p);
  ASSERT_EQ(Make_Section_Input_Values_From_Descriptor(&d, 0.5, &in, options + 20, &name), 1);
  EXPECT_EQ(in.descriptor_kind, 235);
  EXPECT_EQ(in.reserved, 0);
  EXPECT_EQ(in.section_type, 7);
  EXPECT_FLOAT_EQ(options[20], 20.0f);
  EXPECT_FLOAT_EQ(options[21], 1e-4f);
  EXPECT_FLOAT_EQ(options[22], 1.0f);
  EXPECT_FLOAT_EQ(options[23], 2e-3f);
  EXPECT_FLOAT_EQ(options[41], -7.0f);
  Invalidate_Section_Build_Cache();
}
