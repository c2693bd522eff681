#include "joint/splice_plate_set.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Written(const Splice_Plate_Set_Rec& set) {
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* file = open_memstream(&buffer, &size);
  EXPECT_EQ(Write_Splice_Plate_Set(file, &set), 0);
  std::fclose(file);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

int Read_From(const std::string& text, Splice_Plate_Set_Rec* set, int data_version) {
  std::string copy = text + '\0';
  FILE* file = fmemopen(copy.data(), text.size(), "r");
  const int result = Read_Splice_Plate_Set(file, set, data_version);
  std::fclose(file);
  return result;
}

TEST(SplicePlateSet, DefaultsOfTheThreePositions) {
  struct Row {
    int index;
    double outer_b;
    int n_r2;
    double e2, p2;
  };
  const Row rows[] = {{0, 260, 1, 50, 0}, {1, 190, 3, 30, 65}, {2, 260, 1, 50, 0}};
  for (const Row& r : rows) {
    Splice_Plate_Set_Rec set;
    Init_Splice_Plate_Set(&set, r.index);
    EXPECT_EQ(set.has_plates, 1);
    EXPECT_EQ(set.has_inner_plates, 1);
    EXPECT_EQ(set.outer_plate.t, 8.0);
    EXPECT_EQ(set.outer_plate.b, r.outer_b) << r.index;
    EXPECT_EQ(set.outer_plate.l, 400.0);
    EXPECT_EQ(set.inner_plate.b, 100.0);
    for (const Splice_Bolt_Pattern_Rec* p : {&set.bolts_left, &set.bolts_right}) {
      EXPECT_EQ(p->n_r1, 3);
      EXPECT_EQ(p->n_r2, r.n_r2);
      EXPECT_EQ(p->e1, 30.0);
      EXPECT_EQ(p->p1, 60.0);
      EXPECT_EQ(p->e2, r.e2);
      EXPECT_EQ(p->p2, r.p2);
      EXPECT_EQ(p->thread_in_shear_plane, 0);
    }
    EXPECT_EQ(set.edges_chamfered, 0);
  }
}

TEST(SplicePlateSet, RoundTripAndOlderDataVersions) {
  Splice_Plate_Set_Rec set;
  Init_Splice_Plate_Set(&set, 1);
  set.bolts_left.thread_in_shear_plane = 1;
  set.bolts_right.e2 = 35.0;
  set.edges_chamfered = 1;
  set.w1 = 12.0;
  set.filler_outer = -1.5;
  const std::string text = Written(set);
  EXPECT_EQ(text.rfind(" 1 1\n 0\n 8.000000 190.000000 400.000000\n", 0), 0u) << text;

  Splice_Plate_Set_Rec back;
  Clear_Splice_Plate_Set(&back);
  ASSERT_EQ(Read_From(text, &back, 46), 0);
  EXPECT_EQ(back.bolts_left.thread_in_shear_plane, 1);
  EXPECT_EQ(back.bolts_right.e2, 35.0);
  EXPECT_EQ(back.edges_chamfered, 1);
  EXPECT_EQ(back.w1, 0.0);  // derived values are not stored
  EXPECT_EQ(back.filler_outer, 0.0);
  // Reading completes the bolts' material values; from then on the block is stable.
  const std::string normalised = Written(back);
  Splice_Plate_Set_Rec again;
  Clear_Splice_Plate_Set(&again);
  ASSERT_EQ(Read_From(normalised, &again, 46), 0);
  EXPECT_EQ(Written(again), normalised);
  EXPECT_EQ(Compare_Splice_Plate_Sets(&back, &again), 1);

  // Data version 31: no thread flags, but the chamfer flag; 29: neither.
  std::string v31 = text;
  for (std::size_t at = 0; (at = v31.find("65.000000\n", at)) != std::string::npos;) {
    at += 10;
    v31.erase(at, v31.find('\n', at) + 1 - at);  // the thread flag line of a pattern
  }
  Splice_Plate_Set_Rec r31;
  Clear_Splice_Plate_Set(&r31);
  ASSERT_EQ(Read_From(v31, &r31, 31), 0) << v31;
  EXPECT_EQ(r31.bolts_left.thread_in_shear_plane, 0);
  EXPECT_EQ(r31.edges_chamfered, 1);
  EXPECT_EQ(r31.bolts_right.e2, 35.0);
  const std::string v29 = v31.substr(0, v31.rfind(" 1\n"));
  Splice_Plate_Set_Rec r29;
  Clear_Splice_Plate_Set(&r29);
  ASSERT_EQ(Read_From(v29, &r29, 29), 0);
  EXPECT_EQ(r29.edges_chamfered, 0);
  EXPECT_EQ(r29.bolts_right.p2, 65.0);
  EXPECT_EQ(Read_From(v29, &r29, 30), 1);  // the chamfer flag is missing
  for (std::size_t cut = text.find(' ', 1); cut != std::string::npos; cut = text.find(' ', cut + 1))
    EXPECT_EQ(Read_From(text.substr(0, cut), &back, 46), 1) << cut;
  EXPECT_EQ(Write_Splice_Plate_Set(nullptr, &set), 1);
  EXPECT_EQ(Read_Splice_Plate_Set(nullptr, &set, 46), 1);
}

TEST(SplicePlateSet, ComparisonTolerancesAndDerivedFields) {
  Splice_Plate_Set_Rec a, b;
  Init_Splice_Plate_Set(&a, 0);
  Copy_Splice_Plate_Set(&a, &b);
  EXPECT_EQ(Compare_Splice_Plate_Sets(&a, &b), 1);
  b.bolts_left.e1 = a.bolts_left.e1 + 0.01;
  EXPECT_EQ(Compare_Splice_Plate_Layouts(&a.bolts_left, &b.bolts_left), 1);
  b.bolts_left.e1 = a.bolts_left.e1 + 0.011;
  EXPECT_EQ(Compare_Splice_Plate_Layouts(&a.bolts_left, &b.bolts_left), 0);
  EXPECT_EQ(Compare_Splice_Plate_Sets(&a, &b), 0);
  Copy_Splice_Plate_Layout(&a.bolts_left, &b.bolts_left);
  b.w1 = 40.0;
  b.filler_outer = 2.0;
  EXPECT_EQ(Compare_Splice_Plate_Sets(&a, &b), 1);
  b.bolts_right.fastener.size = a.bolts_right.fastener.size + 1;
  EXPECT_EQ(Compare_Splice_Plate_Sets(&a, &b), 0);
  b.bolts_right.fastener.size = a.bolts_right.fastener.size;
  b.inner_plate.t = 10.0;
  EXPECT_EQ(Compare_Splice_Plate_Sets(&a, &b), 0);
}

}  // namespace
