// Walks over the result tree of outline mode and the cell buffer of its closed cells.
#include <gtest/gtest.h>

#include <cmath>

#include "section_model/dwqb_model.h"
#include "section_model/result_tree.h"
#include "section_shapes.h"

namespace {

void Calc_Outline() {
  DWQB_Outline_Mode_Switch = 1;
  ASSERT_EQ(Calc_DWQB_Section(), DWQB_STATUS_OK);
  DWQB_Outline_Mode_Switch = 0;
}

}  // namespace

TEST(ResultTree, WalksVisitEveryPartLineAndEntry) {
  Enter_I(20, 30, 1.5, 1.0);
  Calc_Outline();
  struct Counts { int roots = 0, groups = 0, children = 0, entries = 0, ends = 0; } c;
  DWQB_Walk_Rec w{};
  w.root_start = [](DWQB_Group_Rec*, void* d) { ++static_cast<Counts*>(d)->roots; return 1; };
  w.group_start = [](DWQB_Group_Rec*, void* d) { ++static_cast<Counts*>(d)->groups; return 1; };
  w.child_line = [](void*, int kind, void* d) { EXPECT_EQ(kind, DWQB_KIND_LINE); ++static_cast<Counts*>(d)->children; return 1; };
  w.shear_entry = Count_DWQB_Entries;
  w.root_end = [](DWQB_Group_Rec*, void* d) { ++static_cast<Counts*>(d)->ends; return 1; };
  w.root_data = w.group_data = w.child_data = &c;
  w.entry_data = &c.entries;
  EXPECT_EQ(Walk_DWQB_Parts(&w), 1);
  EXPECT_EQ(c.roots, 1);
  EXPECT_EQ(c.groups, 1);
  EXPECT_EQ(c.children, 5);
  EXPECT_EQ(c.entries, 5);
  EXPECT_EQ(c.ends, 1);
  // A step that returns 0 ends the walk with 0.
  w.shear_entry = [](DWQB_Shear_Entry*, void*) { return 0; };
  EXPECT_EQ(Walk_DWQB_Parts(&w), 0);
  EXPECT_EQ(Walk_DWQB_Group(nullptr, &w), 0);
  // Every line has its entry; the first entry starts a chain at a free end.
  int dir = 0;
  for (int n = 1; n <= 5; ++n) {
    const int code = Get_DWQB_Line_Entry_Code(n, &dir);
    EXPECT_NE(code, 0) << n;
    EXPECT_EQ(dir == -1, code < 0) << n;
  }
  EXPECT_EQ(Get_DWQB_Line_Entry_Code(42, &dir), 0);
  EXPECT_EQ(dir, 0);
  // The sums of the tree: the root's strips hold the thin-walled area 2·30 + 30.
  Sum_DWQB_Group_Values(DWQB_Model.root);
  EXPECT_NEAR(DWQB_Model.root->val.strip[0], 90.0, 1e-10);
  EXPECT_NEAR(DWQB_Model.root->val.poly[0], 88.5, 1e-10);
  DWQB_Shear_Centre_Rec sc;
  ASSERT_EQ(Calc_DWQB_Root_Shear_Centre(DWQB_Model.root, &sc), 1);
  EXPECT_NEAR(sc.v[4], 450000.0, 1e-4);
}

TEST(ResultTree, EntryCodeSearch) {
  DWQB_Shear_Entry e[3] = {{DWQB_ENTRY_FROM_START | DWQB_ENTRY_CHAIN_FREE, nullptr},
                           {DWQB_ENTRY_FROM_END | 0x10000, nullptr},
                           {DWQB_ENTRY_FROM_START, nullptr}};
  DWQB_Entry_Search_Rec s{1, 0, 0, 0};
  EXPECT_EQ(Find_DWQB_Entry_Code(&e[0], &s), 1);
  EXPECT_EQ(Find_DWQB_Entry_Code(&e[1], &s), 0);
  EXPECT_EQ(s.code, -(1 + 1 + 10000));
  EXPECT_EQ(s.sign, -1);
  s = {0, 0, 0, 0};
  EXPECT_EQ(Find_DWQB_Entry_Code(&e[0], &s), 0);
  EXPECT_EQ(s.code, 0 + 1000 + 1);
  int v[4] = {5, -2, 9, 0};
  std::qsort(v, 4, sizeof(int), Compare_DWQB_Ints);
  EXPECT_EQ(v[0], -2);
  EXPECT_EQ(v[3], 9);
}

TEST(ResultTree, CellBufferGrowsByElevenCells) {
  DWQB_Model.n_cell_buf = 0;
  DWQB_Model.cell_capacity = 0;
  for (int i = 0; i < 10; ++i) ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0), 1);
  EXPECT_EQ(DWQB_Model.cell_capacity, 11);
  ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0), 1);
  EXPECT_EQ(DWQB_Model.cell_capacity, 11);
  ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(nullptr, 0), 1);  // 12 cells: capacity 11 + 11
  EXPECT_EQ(DWQB_Model.cell_capacity, 22);
  EXPECT_GE(DWQB_Model.cell_buffer.size(), 22u * 26u);
}

TEST(ResultTree, CellSystemOfATwoCellBox) {
  // Box 20 × 10, t = 1, with a middle web: two cells of 10 × 10; each cell's flexibility is
  // ∮ds/t = 40 and the shared web couples them with −10 (the cells run through it in opposite
  // directions).
  Enter_Two_Cell_Box(10, 1);
  Calc_Outline();
  DWQB_Model.n_cell_buf = 0;
  DWQB_Cell_Visitor v{};
  v.cell_start = [](DWQB_Line_Rec* first, int flags, void*) { return REALLOC_DWQB_CELLS_BUFFER(first, flags); };
  ASSERT_EQ(Visit_DWQB_Cells(static_cast<DWQB_Group_Rec*>(DWQB_Model.root->children[0]), &v), 1);
  ASSERT_EQ(DWQB_Model.n_cell_buf, 2);
  Clear_DWQB_Cell_System();
  // Open sectorial increments of every line (twice the area swept about the origin).
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) {
    l->result->omega_a = 0.0;
    l->result->omega_e = l->start->y * l->end->z - l->end->y * l->start->z;
  }
  for (DWQB_Line_Rec* l = DWQB_Model.line_head; l; l = l->next) Add_Line_To_Cell_System(l);
  const double* M = DWQB_Cell_Matrix();
  EXPECT_NEAR(M[0], 40.0, 1e-9);
  EXPECT_NEAR(M[3], 40.0, 1e-9);
  EXPECT_NEAR(M[1], -10.0, 1e-9);
  EXPECT_NEAR(M[2], -10.0, 1e-9);
  // Solving the warping right-hand side gives the same circulation in both cells (symmetry).
  double Mc[4] = {M[0], M[1], M[2], M[3]};
  double r[2] = {DWQB_Cell_Rhs(2)[0], DWQB_Cell_Rhs(2)[1]};
  Solve_Cell_System_1(Mc, r, 2);
  EXPECT_NEAR(std::fabs(r[0]), std::fabs(r[1]), 1e-9);
  EXPECT_NEAR(std::fabs(r[0]), 200.0 / 30.0, 1e-9);  // 2Ω / (40 − 10) with Ω = 100
}

TEST(ResultTree, CellSolverSkipsRowsWithoutFlexibility) {
  double M[4] = {0, 0, 0, 4};
  double r[2] = {7, 8};
  Solve_Cell_System_1(M, r, 2);
  EXPECT_EQ(r[0], 0.0);
  EXPECT_EQ(r[1], 2.0);
}

TEST(ResultTree, LineIntegrands) {
  Enter_I(20, 30, 1.5, 1.0);
  Calc_Outline();
  const DWQB_Line_Rec* web = Find_DWQB_Line(5);
  double out[11];
  for (double& x : out) x = -99;
  Eval_DWQB_Line_Integrands(web, 0, 0.0, out);
  EXPECT_EQ(out[0], -99);
  Eval_DWQB_Line_Integrands(web, 3, 0.0, out);
  EXPECT_NEAR(out[2], 30.0, 1e-12);   // L/t
  EXPECT_EQ(out[3], -99);
  Eval_DWQB_Line_Integrands(web, 11, 0.0, out);
  EXPECT_NEAR(out[3], 0.0, 1e-12);    // the web runs along z: no dy
}
