// Nodes-and-lines sections of profile-database records, their outline points through the
// thin-walled model and their picture records. Expected values come from the plate geometry.
#include "fixtures/temp_folder.h"
#include "profiles/profile_line_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "section_model/dwqb_model.h"
#include "section_model/library_outlines.h"
#include "section_model/section_builder.h"

namespace {

Profile_Data_Record_Rec Record(int family, std::initializer_list<std::pair<int, float>> values, int shape_code = 0) {
  Profile_Data_Record_Rec r;
  r.family = family;
  r.shape_code = shape_code;
  for (auto [i, v] : values) r.values[i] = v;
  return r;
}

struct Outline_Mode {
  int old = DWQB_Outline_Mode_Switch;
  Outline_Mode() { DWQB_Outline_Mode_Switch = 1; }
  ~Outline_Mode() {
    DWQB_Outline_Mode_Switch = old;
    Invalidate_Section_Build_Cache();
  }
};

}  // namespace

TEST(Line_Section, I_Section_Without_And_With_Flange_Slope) {
  // h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 (cm).
  Profile_Data_Record_Rec flat = Record('D', {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
  Line_Section_Rec* s = Build_Profile_Line_Section(&flat);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->node_count, 6);
  ASSERT_EQ(s->line_count, 5);
  EXPECT_NEAR(s->nodes[0]->z, 1.07 / 2, 1e-6);
  EXPECT_NEAR(s->nodes[3]->z, 30 - 1.07 / 2, 1e-6);
  EXPECT_EQ(s->nodes[1]->use_count, 3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s->lines[i]->angle_a, 0.0) << i;
  EXPECT_NEAR(s->lines[2]->fillet_a1, 1.5, 1e-6);
  Free_Line_Section(s);
  // Slope 14 %: φ = atan(0.14)/2; the centre line is at t_f/2 a quarter of the width from the tip.
  Profile_Data_Record_Rec sloped = Record('D', {{0, 30}, {1, 12.5f}, {2, 1.08f}, {3, 1.62f}, {37, 14}});
  s = Build_Profile_Line_Section(&sloped);
  ASSERT_NE(s, nullptr);
  const double phi = std::atan(0.14) / 2, e = 12.5 / 4;
  EXPECT_NEAR(s->nodes[0]->z, 0.81 - e * std::tan(phi), 1e-6);
  EXPECT_NEAR(s->nodes[1]->z, 0.81 + e * std::tan(phi), 1e-6);
  EXPECT_LT(s->lines[0]->t_a, 1.62);
  EXPECT_GT(s->lines[0]->t_b, 1.62);
  EXPECT_NEAR(s->lines[0]->angle_a, phi * 180 / M_PI, 1e-9);
  Free_Line_Section(s);
}

TEST(Line_Section, Families_Without_A_Section_And_Tubes) {
  Profile_Data_Record_Rec bar = Record('O', {{0, 2}});
  EXPECT_EQ(Build_Profile_Line_Section(&bar), nullptr);
  EXPECT_EQ(Build_Profile_Line_Section(nullptr), nullptr);
  Profile_Data_Record_Rec tube = Record('K', {{0, 10}, {2, 1}});
  Line_Section_Rec* s = Build_Profile_Line_Section(&tube);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->line_count, 2);
  EXPECT_DOUBLE_EQ(s->lines[0]->sagitta, -4.5);  // semicircles of the centre-line radius (D − t)/2
  EXPECT_DOUBLE_EQ(s->nodes[0]->y, 9.5);
  EXPECT_DOUBLE_EQ(s->nodes[1]->y, 0.5);
  Free_Line_Section(s);
  // Channel with a flange slope: h 30 keeps e = b/2 for shape code 15, h 30.1 takes L/2.
  for (float h : {300.0f, 301.0f}) {
    Profile_Data_Record_Rec u = Record('U', {{0, h}, {1, 10}, {2, 1}, {3, 1.6f}, {37, 8}}, 15);
    s = Build_Profile_Line_Section(&u);
    const double phi = std::atan(0.08) / 2, L = 9.5, e = h > 300 ? L / 2 : 5.0;
    EXPECT_NEAR(s->nodes[0]->z, 0.8 - e * std::tan(phi), 1e-6) << h;
    Free_Line_Section(s);
  }
}

TEST(Line_Section, Setters_Check_Their_Indices) {
  Line_Section_Rec* s = New_Line_Section(2, 1);
  EXPECT_EQ(Set_Line_Section_Node(s, 2, 1, 1), 0);
  EXPECT_EQ(Set_Line_Section_Line(s, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(s->nodes[0]->use_count, 0);
  EXPECT_EQ(Set_Line_Section_Line(s, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_EQ(s->nodes[1]->use_count, 1);
  Free_Line_Section(s);
  Line_Section_Rec* empty = New_Line_Section(0, 0);
  Calc_Line_Section_Properties(empty);
  EXPECT_EQ(empty->y_max, 0.0);
  Free_Line_Section(empty);
  Invalidate_Section_Build_Cache();
}

TEST(Line_Section, Flat_Bar_Outline_And_Picture) {
  Outline_Mode mode;
  Profile_Data_Record_Rec flat = Record('F', {{0, 1}, {1, 10}});
  Line_Section_Rec* s = Build_Profile_Line_Section(&flat);
  ASSERT_NE(s, nullptr);
  Calc_Line_Section_Properties(s);
  // The strip 10 × 1 around the centre line z = 0.5.
  EXPECT_NEAR(s->y_min, 0.0, 1e-9);
  EXPECT_NEAR(s->y_max, 10.0, 1e-9);
  EXPECT_NEAR(s->z_min, 0.0, 1e-9);
  EXPECT_NEAR(s->z_max, 1.0, 1e-9);
  ASSERT_GE(s->lines[0]->point_count, 4);
  std::FILE* f = std::tmpfile();
  Write_Line_Section_Picture(f, s, 0, 0, 10, 10);
  const std::string out = Stream_Text(f);
  std::fclose(f);
  const std::string head = "  4 2\n 20 0\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 " +
                           std::to_string(s->lines[0]->point_count) + "\n";
  EXPECT_EQ(out.substr(0, head.size()), head);
  // Outlined on all sides: one line record per outline edge.
  size_t records = 0;
  for (size_t p = out.find("\n1 "); p != std::string::npos; p = out.find("\n1 ", p + 1)) ++records;
  EXPECT_EQ(records, static_cast<size_t>(s->lines[0]->point_count));
  Free_Line_Section(s);
}

TEST(Line_Section, Library_Outline_Reaches_The_Builder_With_Its_Fillets) {
  Outline_Mode mode;
  const char* old_data = std::getenv("DATA");
  const std::string kept = old_data ? old_data : "";
  setenv("DATA", JX_DATA_DIR, 1);
  Profile_Data_Record_Rec ipe = Record('D', {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
  Library_Outline_Source old = Get_Library_Outline_Source();
  static Profile_Data_Record_Rec* current = nullptr;
  current = &ipe;
  Register_Profile_Line_Section_Services();
  // A source that serves the record above under its name, as the database would.
  Set_Library_Outline_Source([](const char*, Library_Outline_Rec* outline) {
    Line_Section_Rec* s = Build_Profile_Line_Section(current);
    outline->family = current->family;
    for (int i = 0; i < s->node_count; ++i) {
      outline->node_y.push_back(s->nodes[i]->y);
      outline->node_z.push_back(s->nodes[i]->z);
    }
    for (int j = 0; j < s->line_count; ++j) {
      const Line_Section_Line_Rec* l = s->lines[j];
      outline->edges.push_back({l->node_a, l->node_b, l->t_a, l->t_b, l->angle_a, l->angle_b,
                                {l->fillet_a1, l->fillet_b1, l->fillet_a2, l->fillet_b2}, l->sagitta});
    }
    Free_Line_Section(s);
    return 1;
  });
  Invalidate_Section_Build_Cache();
  Section_Input_Rec in;
  in.library_row = 311;
  Section_Name_Rec n;
  std::memset(n.text, ' ', sizeof n.text);
  std::memcpy(n.text + 4, "IPE300", 6);
  const int built = Build_DWQB_Section(&in, &n, nullptr, 2, nullptr, nullptr);
  ASSERT_EQ(built, 0);
  const DWQB_Line_Rec* web = Find_DWQB_Line(3);
  ASSERT_NE(web, nullptr);
  EXPECT_NEAR(web->r_start_plus, 1.5, 1e-6);
  EXPECT_NEAR(web->r_end_minus, 1.5, 1e-6);
  // Centred on the outline's extent: ±7.5 and ±15 cm.
  EXPECT_NEAR(DWQB_Value(SV_YMAX), 7.5, 1e-4);
  EXPECT_NEAR(DWQB_Value(SV_ZMAX), 15.0, 1e-4);
  EXPECT_NEAR(DWQB_Value(SV_A), 53.8121, 1e-3);  // the table's area
  Set_Library_Outline_Source(old);
  if (old_data) setenv("DATA", kept.c_str(), 1);
  else unsetenv("DATA");
}
