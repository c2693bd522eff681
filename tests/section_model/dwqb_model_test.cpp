/*
 * Fills the one global section through the Add calls and checks what the model makes of it: node
 * lookup, line counts, status codes, reuse of freed records, the bounded compact copy and the
 * build keys. Nodes, lines, status and caches are shared by all tests of the process, so a test
 * that enters a section starts with Reset_DWQB_Section. Nodes have to be entered before the lines
 * that name them, since a line looks up its ends when it is added.
 */
#include "section_model/dwqb_model.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(DwqbModel, LinesResolveNodesAndCountTheirEnds) {
  Reset_DWQB_Section();
  DWQB_Node_Rec* a = Add_DWQB_Node(7, 0, 0);
  DWQB_Node_Rec* b = Add_DWQB_Node(7, 5, 0);  // same number: the later node wins
  DWQB_Node_Rec* c = Add_DWQB_Node(8, 5, 5);
  DWQB_Line_Rec* l = Add_DWQB_Plain_Line(1, 7, 8, 1.0);
  EXPECT_EQ(l->start, b);
  EXPECT_EQ(l->end, c);
  // Counting goes by number: both nodes 7 gain one, although the line starts only at b.
  EXPECT_EQ(a->line_count, 1);
  EXPECT_EQ(b->line_count, 1);
  EXPECT_EQ(c->line_count, 1);
  // The line runs from (5, 0) to (5, 5); had it taken the earlier node 7 at (0, 0), its length
  // would be about 7.07.
  EXPECT_DOUBLE_EQ(l->geo.length, 5.0);
  EXPECT_EQ(DWQB_Model.status, 0);

  // A line whose ends are the same node counts that node twice.
  Add_DWQB_Plain_Line(2, 8, 8, 1.0);
  EXPECT_EQ(c->line_count, 3);
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_ZERO_LENGTH);
}

TEST(DwqbModel, LineBeforeItsNodesIsRefused) {
  Reset_DWQB_Section();
  DWQB_Line_Rec* l = Add_DWQB_Plain_Line(1, 1, 2, 1.0);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1, 0);
  EXPECT_EQ(l->start, nullptr);
  // The status is set when the line is added. Nodes entered afterwards do not repair it and a
  // calculation does not clear it; that takes a reset.
  EXPECT_EQ(DWQB_Model.status, DWQB_STATUS_MISSING_NODE);
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_MISSING_NODE);
  EXPECT_EQ(Calc_DWQB_Section(), DWQB_STATUS_MISSING_NODE);
  Reset_DWQB_Section();
  EXPECT_EQ(DWQB_Model.status, 0);
}

TEST(DwqbModel, ClearKeepsRecordsForReuseAndForgetsTheCache) {
  Reset_DWQB_Section();
  DWQB_Node_Rec* n1 = Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1, 0);
  DWQB_Line_Rec* l1 = Add_DWQB_Plain_Line(10, 1, 2, 1.0);
  EXPECT_EQ(Find_DWQB_Line(10), l1);
  EXPECT_EQ(Find_DWQB_Line(11), nullptr);
  Reset_DWQB_Section();
  EXPECT_EQ(Find_DWQB_Line(10), nullptr);  // the cache was cleared with the lists
  EXPECT_STREQ(DWQB_Model.name, " ");
  EXPECT_EQ(DWQB_Model.ident[0], -1);
  // New records come from the free lists first.
  DWQB_Node_Rec* m1 = Add_DWQB_Node(3, 0, 0);
  DWQB_Node_Rec* m2 = Add_DWQB_Node(4, 0, 1);
  EXPECT_TRUE(m1 == n1 || m2 == n1);
  DWQB_Line_Rec* k = Add_DWQB_Plain_Line(12, 3, 4, 2.0);
  EXPECT_EQ(k, l1);
  EXPECT_EQ(k->number, 12);
  EXPECT_EQ(k->result, nullptr);
  EXPECT_EQ(Count_DWQB_Nodes(), 2);
  EXPECT_EQ(Count_DWQB_Lines(), 1);
}

TEST(DwqbModel, CompactCopyHoldsAtMostOneHundredNodesAndLines) {
  struct Case { int nodes; int lines; int result; int copied_nodes; int copied_lines; };
  // Too many nodes and too many lines end differently: 101 nodes give 100 copied nodes and no
  // lines, while 51 nodes with 101 lines give all the nodes and 100 lines.
  for (Case c : {Case{100, 99, 0, 100, 99}, Case{101, 100, 1, 100, 0}, Case{102, 101, 1, 100, 0},
                 Case{51, 101, 1, 51, 100}}) {
    Reset_DWQB_Section();
    for (int i = 0; i < c.nodes; ++i) Add_DWQB_Node(i + 1, i, 0);
    for (int i = 0; i < c.lines; ++i) Add_DWQB_Plain_Line(i + 1, i % (c.nodes - 1) + 1, i % (c.nodes - 1) + 2, 1);
    EXPECT_EQ(Make_DWQB_Compact_Copy(), c.result) << c.nodes << " " << c.lines;
    EXPECT_EQ(DWQB_Model.compact.n_nodes, c.copied_nodes);
    EXPECT_EQ(DWQB_Model.compact.n_lines, c.copied_lines);
  }
  // Indices of the ends in the node array.
  Reset_DWQB_Section();
  Add_DWQB_Node(5, 0, 0);
  Add_DWQB_Node(9, 1, 2);
  Add_DWQB_Plain_Line(3, 9, 5, 0.5);
  Add_DWQB_Plain_Line(4, 9, 6, 0.5);  // node 6 is missing
  EXPECT_EQ(Make_DWQB_Compact_Copy(), 0);
  const DWQB_Compact_Section_Rec& cc = DWQB_Model.compact;
  EXPECT_EQ(cc.line_start[0], 1);
  EXPECT_EQ(cc.line_end[0], 0);
  EXPECT_EQ(cc.line_end[1], -1);
  EXPECT_FLOAT_EQ(cc.node_z[1], 2.0f);
  EXPECT_FLOAT_EQ(cc.line_t[0], 0.5f);
}

TEST(DwqbModel, BuildKeysCompareAndCopy) {
  Section_Build_Key_Rec a, b;
  std::memset(&a, 0, sizeof a);
  std::memset(&b, 0, sizeof b);
  EXPECT_EQ(Compare_Section_Build_Key(nullptr, nullptr), 0);
  EXPECT_LT(Compare_Section_Build_Key(nullptr, &a), 0);
  EXPECT_GT(Compare_Section_Build_Key(&a, nullptr), 0);
  EXPECT_EQ(Compare_Section_Build_Key(&a, &b), 0);
  b.values[3] = 1.5f;
  EXPECT_NE(Compare_Section_Build_Key(&a, &b), 0);
  // Tails: compared over n bytes, a missing tail sorts first.
  unsigned char t1[4] = {1, 2, 3, 4};
  a.n = 4;
  a.tail = t1;
  EXPECT_EQ(Copy_Section_Build_Key(&b, &a), 1);
  EXPECT_EQ(Compare_Section_Build_Key(&a, &b), 0);
  EXPECT_NE(b.tail, a.tail);
  // The copy has its own tail, so this write leaves t1 alone; 3 against 9 at the third byte then
  // puts a before b.
  b.tail[2] = 9;
  EXPECT_LT(Compare_Section_Build_Key(&a, &b), 0);
  // Free_Section_Build_Key has to get back the tail that the copy made, so it is set aside while b
  // stands in as a key without one.
  unsigned char* keep = b.tail;
  b.tail = nullptr;
  EXPECT_GT(Compare_Section_Build_Key(&a, &b), 0);
  b.tail = keep;
  EXPECT_EQ(Copy_Section_Build_Key(nullptr, &a), 0);
  Free_Section_Build_Key(&b);
  EXPECT_EQ(b.tail, nullptr);
  // A calculation invalidates the builder's cache.
  Section_Build_Cache.type = 5;
  Reset_DWQB_Section();
  Calc_DWQB_Section();
  EXPECT_EQ(Section_Build_Cache.type, 99999);
}
