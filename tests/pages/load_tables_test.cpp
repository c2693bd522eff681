#include "pages/load_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/program_globals.h"
#include "pages/load_table_sketch.h"
#include "platform/window_drawing.h"
#include "sheetkit/input_tables.h"
#include "sheetkit/page_fixture.h"
#include "sheetkit/shell_widgets.h"

namespace {

struct Flag_Guard {
  int saved = Variant_UA_UB_Flag;
  explicit Flag_Guard(int flag) { Variant_UA_UB_Flag = flag; }
  ~Flag_Guard() { Variant_UA_UB_Flag = saved; }
};

Load_Table_Params_Rec Params(int side, int corner = 0, int splice = 0, int t = 0) {
  Load_Table_Params_Rec p;
  p.side = side;
  p.corner_variant = corner;
  p.splice_kind = splice;
  p.t_variant = t;
  return p;
}

std::vector<const View_Item_Rec*> Items(int area, int type) {
  std::vector<const View_Item_Rec*> out;
  for (const View_Item_Rec* it = View_Area(area)->first_item; it != nullptr; it = it->next)
    if (it->type == type) out.push_back(it);
  return out;
}

std::string Blanks40() { return std::string(40, ' '); }

// A page with the load tables on its view area; each pass rebuilds the page as the shell does
// (create and activate the node table) and serves an edit with the table command.
struct Load_Page {
  Page_Fixture page;
  Load_Set_Rec set;
  Load_Table_Params_Rec params;
  explicit Load_Page(const std::string& script, int cases = 1) : page(script) {
    Reset_Load_Tables();
    Alloc_Load_Set(&set, cases, Load_Mode_Node);
  }
  ~Load_Page() {
    Reset_Load_Tables();
    Free_Load_Set(&set);
  }
  void Build() {
    Clear_Scrollable_View_Area(page.area);
    int y = 0;
    Create_Node_Load_Table(&set, params.side, params.corner_variant, params.splice_kind, params.t_variant,
                           page.area, 0, &y);
    Activate_Node_Load_Table();
  }
  int Pass() {
    Build();
    Refresh_Scrollable_View_Area(page.area);
    const int code = Edit_Prop_Sheet();
    return code == 100 ? Run_Load_Table_Command() : -100;
  }
};

}  // namespace

TEST(LoadTables, CellsAndWidthsFollowTheJoint) {
  // Cells, lines and width by joint, from the table of the cells and the widths.
  const struct {
    Load_Table_Params_Rec p;
    int ua;
    int cells, lines, width;
  } cases[] = {
      {Params(0), 1, 9, 1, 1130},        {Params(0), 0, 7, 1, 955},
      {Params(1), 1, 9, 1, 1130},        {Params(1), 0, 7, 1, 1130},
      {Params(2), 1, 12, 2, 875},        {Params(2), 0, 10, 2, 875},
      {Params(0, 0, 0, 1), 1, 9, 2, 875}, {Params(0, 1), 1, 5, 1, 785},
      {Params(1, 2), 0, 5, 1, 785},      {Params(0, 3), 1, 3, 1, 785},
      {Params(0, 0, 1), 1, 3, 1, 630},   {Params(0, 0, 3), 0, 3, 1, 630},
  };
  for (const auto& c : cases) {
    Flag_Guard flag(c.ua);
    Load_Row_Cells_Rec cells;
    Get_Load_Row_Cells(&c.p, &cells);
    EXPECT_EQ(cells.count, c.cells) << c.p.side << c.p.corner_variant << c.p.splice_kind << c.p.t_variant << c.ua;
    EXPECT_EQ(cells.lines, c.lines);
    EXPECT_EQ(Load_Table_Width(&c.p), c.width);
    EXPECT_EQ(Load_Table_First_Row_Offset(&c.p), c.lines == 2 ? 88 : 70);
  }
  // A left side lists b2, c1, then c2; both sides b and c1 on the first line, b2 and c2 on the
  // second.
  Flag_Guard flag(1);
  Load_Row_Cells_Rec cells;
  const Load_Table_Params_Rec left = Params(1);
  Get_Load_Row_Cells(&left, &cells);
  EXPECT_EQ(std::vector<int>(cells.value, cells.value + cells.count), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
  const Load_Table_Params_Rec both = Params(2);
  Get_Load_Row_Cells(&both, &cells);
  EXPECT_EQ(std::vector<int>(cells.value, cells.value + cells.count),
            (std::vector<int>{0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, 11}));
  EXPECT_EQ(cells.first_line_count, 6);
}

TEST(LoadTables, OneCaseShowsNineCellsInKilonewtons) {
  Flag_Guard flag(1);
  Load_Page p("end\n");
  p.set.node_cases[0].b[0] = 12000.0;    // N: 12 kN
  p.set.node_cases[0].b[1] = 3500000.0;  // N·mm: 3.5 kNm
  p.Build();
  const auto fields = Items(p.page.area, VIEW_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 9u);
  EXPECT_EQ(Items(p.page.area, VIEW_TEXT_FIELD).size(), 1u);
  char text[32];
  View_Float_Field_Text(fields[0], text, sizeof text);
  EXPECT_STREQ(text, "   12.00");
  View_Float_Field_Text(fields[1], text, sizeof text);
  EXPECT_STREQ(text, "    3.50");
  // Cells from x 47 at a pitch of 82, the name behind the ninth; first row 70 below y.
  EXPECT_EQ(fields[0]->x0, 5 + 47);
  EXPECT_EQ(fields[8]->x0, 5 + 47 + 8 * 82);
  EXPECT_EQ(Items(p.page.area, VIEW_TEXT_FIELD)[0]->x0, 5 + 47 + 9 * 82);
  EXPECT_EQ(Input_Table_Slots[Load_Table_Ids.node].y, 70);
  EXPECT_EQ(Input_Table_Slots[Load_Table_Ids.node].x_end, 0 + 1130 + 10);
  EXPECT_EQ(Active_Load_Table_Mode(), Load_Mode_Node);
}

TEST(LoadTables, AnEditedCellIsStoredIntoAllThreeArrays) {
  Flag_Guard flag(1);
  // The N cell of b of row 1 lies at content (52, 86): screen (152, 186).
  Load_Page p(
      "click 157 185\n"
      "value 12.5\n"
      "end\n");
  std::snprintf(p.set.node_cases[0].name, sizeof p.set.node_cases[0].name, "%s", "LK 1");
  EXPECT_EQ(p.Pass(), -1);
  Store_Active_Load_Table(&p.set);
  EXPECT_EQ(Load_Table_Ids.node, -1);
  EXPECT_EQ(Active_Load_Table_Mode(), -1);
  ASSERT_EQ(p.set.count, 1);
  for (const Load_Case_Rec* c : {p.set.node_cases, p.set.face_cases, p.set.plane_cases}) {
    EXPECT_DOUBLE_EQ(c[0].b[0], 12500.0);  // 12.5 kN
    EXPECT_EQ(std::string(c[0].name), "LK 1" + std::string(36, ' '));
  }
}

// A cell takes values within single precision, as the text import does: 1e308 kN typed would
// be infinite in N, and the saved input would no longer read, so the cell keeps its value.
TEST(LoadTables, ACellBeyondSinglePrecisionKeepsItsValue) {
  Flag_Guard flag(1);
  const struct {
    const char* typed;
    double newton;
  } cases[] = {{"1e308", 0.0}, {"-1e308", 0.0}, {"nan", 0.0}, {"3e38", 3e41}};
  for (const auto& c : cases) {
    Load_Page p(std::string("click 157 185\nvalue ") + c.typed + "\nend\n");
    EXPECT_EQ(p.Pass(), -1);
    Store_Active_Load_Table(&p.set);
    ASSERT_EQ(p.set.count, 1);
    EXPECT_DOUBLE_EQ(p.set.node_cases[0].b[0], c.newton) << c.typed;
  }
}

TEST(LoadTables, StoringATableWithoutRowsLeavesOneBlankCase) {
  Flag_Guard flag(0);
  // The delete button of row 1 at content (5, 68): screen (108, 173).
  Load_Page p(
      "click 108 173\n"
      "end\n");
  p.set.node_cases[0].c1[2] = 5000.0;
  EXPECT_EQ(p.Pass(), 2);
  EXPECT_EQ(Count_Input_Table_Rows(Load_Table_Ids.node), 0);
  Store_Active_Load_Table(&p.set);
  ASSERT_EQ(p.set.count, 1);
  EXPECT_EQ(std::string(p.set.node_cases[0].name), Blanks40());
  EXPECT_EQ(p.set.node_cases[0].c1[2], 0.0);
  EXPECT_EQ(std::string(p.set.face_cases[0].name), Blanks40());
}

TEST(LoadTables, UnchangedParametersKeepUnsavedRowsAndOtherParametersStoreFirst) {
  Flag_Guard flag(1);
  Load_Page p("end\n", 2);
  p.set.node_cases[1].b2[1] = 2000000.0;
  p.Build();
  const int table = Load_Table_Ids.node;
  Load_Table_Row_Rec row;
  Make_Load_Table_Template_Row(&p.params, &row);
  row.values[0] = 7.0;
  Append_Input_Table_Row(table, &row);
  p.Build();
  EXPECT_EQ(Load_Table_Ids.node, table);
  EXPECT_EQ(Count_Input_Table_Rows(table), 3);
  // The joint becomes two-sided: the rows go into the set, the new table shows them again.
  p.params.side = 2;
  p.Build();
  EXPECT_EQ(p.set.count, 3);
  EXPECT_DOUBLE_EQ(p.set.node_cases[2].b[0], 7000.0);
  EXPECT_DOUBLE_EQ(p.set.face_cases[1].b2[1], 2000000.0);
  ASSERT_GE(Load_Table_Ids.node, 0);
  EXPECT_EQ(Count_Input_Table_Rows(Load_Table_Ids.node), 3);
  EXPECT_EQ(Input_Table_Slots[Load_Table_Ids.node].row_height, 44);
  const auto* first = static_cast<const Load_Table_Row_Rec*>(First_Input_Table_Row(Load_Table_Ids.node));
  EXPECT_EQ(first->side, 2);
}

TEST(LoadTables, ClearGivesAnEmptyTableAndDeletesTheImportInformation) {
  Temp_Folder folder(true);
  Set_Component_Base_Path("JX");
  const int saved_id = File_Id;
  File_Id = 3;
  folder.Write("JX_03.EXP", "KWQ-Export-Bauteil: Rahmen\n");
  {
    Flag_Guard flag(1);
    Load_Page p("end\n", 2);
    p.params.side = 2;
    p.Build();
    ASSERT_EQ(Count_Input_Table_Rows(Load_Table_Ids.node), 2);
    Load_Import_Requests.clear = 1;
    EXPECT_EQ(Run_Load_Table_Command(), -1);
    EXPECT_EQ(Load_Import_Requests.clear, 0);
    ASSERT_GE(Load_Table_Ids.active, 0);
    EXPECT_EQ(Load_Table_Ids.active, Load_Table_Ids.node);
    EXPECT_EQ(Count_Input_Table_Rows(Load_Table_Ids.node), 0);
    EXPECT_EQ(Input_Table_Slots[Load_Table_Ids.node].row_height, 44);
    EXPECT_EQ(Input_Table_Slots[Load_Table_Ids.node].y, 88);
    EXPECT_FALSE(folder.Exists("JX_03.EXP"));
    // The load set changes at the store only.
    EXPECT_EQ(p.set.count, 2);
    Store_Active_Load_Table(&p.set);
    EXPECT_EQ(p.set.count, 1);
  }
  File_Id = saved_id;
  Set_Component_Base_Path("");
}

TEST(LoadTables, AFrameCornerOfVariantThreeKeepsTheHiddenValues) {
  Flag_Guard flag(1);
  Load_Page p("end\n");
  p.params.corner_variant = 3;
  p.set.node_cases[0].b2[1] = 4000000.0;
  p.set.node_cases[0].b2[2] = 9000.0;
  p.Build();
  EXPECT_EQ(Items(p.page.area, VIEW_FLOAT_FIELD).size(), 3u);
  Store_Active_Load_Table(&p.set);
  EXPECT_DOUBLE_EQ(p.set.node_cases[0].b2[1], 4000000.0);
  EXPECT_DOUBLE_EQ(p.set.node_cases[0].b2[2], 9000.0);
  // A table only looked at stores nothing into the other modes' arrays.
  EXPECT_DOUBLE_EQ(p.set.plane_cases[0].b2[1], 0.0);
}

TEST(LoadTables, HeaderNamesEveryCellAndTheSignSketchStandsBelowTheRows) {
  const struct {
    int mode;  // 0, 4 face, 1 node, 2 plane
    Load_Table_Params_Rec p;
    int ua;
    std::vector<std::string> captions;  // one per member group, in screen order
    Load_Sketch_Joint joint;
    int statics;
    int x0, x1;
  } cases[] = {
      {1, Params(0), 1, {"Träger"_cp, "Stütze unten"_cp, "Stütze oben"_cp}, Load_Sketch_Joint::Right_Beam, 1, 570, 940},
      {0, Params(0), 0, {"Träger"_cp, "Stütze unten"_cp, "Stütze oben"_cp}, Load_Sketch_Joint::Right_Beam, 0, 570, 940},
      {4, Params(1), 1, {"Träger links"_cp, "Stütze unten"_cp, "Stütze oben"_cp}, Load_Sketch_Joint::Left_Beam, 1, 570,
       940},
      {2, Params(2), 1,
       {"Träger rechts"_cp, "Stütze unten"_cp, "Träger links"_cp, "Stütze oben"_cp}, Load_Sketch_Joint::Both_Beams, 0,
       570, 940},
      {4, Params(0, 0, 0, 1), 1, {"Träger rechts"_cp, "Stütze"_cp, "Träger links"_cp}, Load_Sketch_Joint::T_Joint, 1,
       570, 940},
      {1, Params(0, 0, 3), 0, {"Träger"_cp}, Load_Sketch_Joint::Splice, 1, 650, 930},
      {0, Params(0, 0, 1), 0, {"Träger"_cp}, Load_Sketch_Joint::Splice, 0, 570, 940},
      {2, Params(1, 3), 1, {"Träger"_cp}, Load_Sketch_Joint::Left_Corner, 0, 600, 910},
      {1, Params(0, 1), 1, {"Träger"_cp, "Kragarm"}, Load_Sketch_Joint::Corner, 1, 570, 940},
      {4, Params(0, 2), 1, {"Träger"_cp, "Kragarm"}, Load_Sketch_Joint::Corner, 1, 510, 940},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.captions[0] + " mode " + std::to_string(c.mode));
    Flag_Guard flag(c.ua);
    Load_Page p("end\n", 3);
    Clear_Scrollable_View_Area(p.page.area);
    int y = 10;
    const Load_Table_Params_Rec& q = c.p;
    if (c.mode == 1) {
      Create_Node_Load_Table(&p.set, q.side, q.corner_variant, q.splice_kind, q.t_variant, p.page.area, 0, &y);
      Activate_Node_Load_Table();
    } else if (c.mode == 2) {
      Create_Connection_Plane_Load_Table(&p.set, q.side, q.corner_variant, q.splice_kind, q.t_variant, p.page.area, 0,
                                         &y);
      Activate_Connection_Plane_Load_Table();
    } else {
      Create_Joint_Face_Load_Table(&p.set, q.side, q.corner_variant, q.splice_kind, q.t_variant, c.mode == 4,
                                   p.page.area, 0, &y);
      Activate_Joint_Face_Load_Table(c.mode == 4);
    }
    EXPECT_TRUE(Items(p.page.area, VIEW_BITMAP).empty());
    // Each cell of the first row has the heading of its force right above it, within the
    // cell's width and above the row; the members' captions come in the order of the cells.
    const int first_row = 10 + Load_Table_First_Row_Offset(&q);
    std::vector<const View_Item_Rec*> cells;
    Load_Row_Cells_Rec expected;
    Get_Load_Row_Cells(&q, &expected);
    const int row_height = expected.lines * 22;
    for (const View_Item_Rec* f : Items(p.page.area, VIEW_FLOAT_FIELD))
      if (f->y0 < first_row + row_height) cells.push_back(f);
    ASSERT_EQ(static_cast<int>(cells.size()), expected.count);
    std::vector<std::string> captions;
    int headings = 0;
    for (const View_Item_Rec* t : Items(p.page.area, VIEW_TEXT)) {
      const std::string text = t->text;
      if (text == "Bezeichnung") continue;
      const bool force = text == "N [kN]" || text == "M [kNm]" || text == "V [kN]";
      if (!force) {
        if (t->y0 < first_row) captions.push_back(text);
        continue;
      }
      // Two-line rows have two tiers of headings, the lower one for the second line.
      const int x1 = t->x0 + 7 * static_cast<int>(text.size());
      const int tier = expected.lines > 1 && t->y0 > 10 + 45 ? 1 : 0;
      EXPECT_LT(t->y0, first_row - 5) << text;
      int under = 0;
      for (int i = 0; i < expected.count; ++i) {
        const View_Item_Rec* f = cells[i];
        const char force_letter = "NMV"[expected.value[i] % 3];
        if (t->x0 >= f->x0 - 7 && x1 <= f->x0 + 63 && text[0] == force_letter && tier == expected.line[i]) ++under;
      }
      EXPECT_EQ(under, 1) << text << " at " << t->x0 << ", " << t->y0;
      ++headings;
    }
    EXPECT_EQ(headings, expected.count);
    EXPECT_EQ(captions, c.captions);
    // The sketch: of the table's joint and convention, at its place across the page, below the
    // three rows and the append row.
    const auto areas = Items(p.page.area, VIEW_DRAW_AREA);
    ASSERT_EQ(areas.size(), 1u);
    const auto* sketch = static_cast<const Load_Sketch_Rec*>(areas[0]->data);
    EXPECT_EQ(sketch->joint, c.joint);
    EXPECT_EQ(sketch->statics, c.statics);
    EXPECT_EQ(areas[0]->x0, c.x0);
    EXPECT_EQ(areas[0]->x1, c.x1);
    EXPECT_GE(areas[0]->y0, first_row + 4 * row_height);
    EXPECT_EQ(areas[0]->y1 - areas[0]->y0, Load_Sign_Sketch_Height(c.joint, c.x1 - c.x0));
  }
}

// The sketch draws the letters of the forces on the beam's side of the node (right of it for a
// beam on the right, left of it for one on the left) and the axes' letters, all inside its area.
TEST(LoadTables, SignSketchLabelsTheForcesOnTheBeamsSide) {
  Page_Fixture page("end\n");
  for (const Load_Sketch_Joint joint : {Load_Sketch_Joint::Right_Beam, Load_Sketch_Joint::Left_Beam}) {
    Load_Sketch_Rec rec{joint, 1};
    const int x0 = 100, y0 = 100, x1 = 470, y1 = 100 + Load_Sign_Sketch_Height(joint, 370);
    Record_Drawn_Texts(1);
    Draw_Load_Sign_Sketch(x0, y0, x1, y1, &rec);
    std::string letters;
    int n_x = 0, m_x = 0;
    for (const Drawn_Text_Rec& d : Drawn_Texts()) {
      letters += d.bytes;
      EXPECT_GE(d.x, x0);
      EXPECT_LE(d.x + 8, x1);
      EXPECT_GT(d.y - 16, y0);
      EXPECT_LE(d.y, y1);
      if (d.bytes == "N") n_x = d.x;
      if (d.bytes == "M") m_x = d.x;
    }
    Record_Drawn_Texts(0);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "MNVxz");
    // N stands at the arrow's far end, M beside the node: N is the one away from the column.
    if (joint == Load_Sketch_Joint::Right_Beam) EXPECT_GT(n_x, m_x);
    else EXPECT_LT(n_x, m_x);
  }
}

// A two-sided joint's sketch shows the left beam's forces as well, mirrored onto its side; the
// frame analysis counts the left beam's shear the other way (upwards), EN 1993-1-8 alike.
TEST(LoadTables, SignSketchOfTwoBeamsShowsBothBeamsForces) {
  Page_Fixture page("end\n");
  for (const int statics : {0, 1}) {
    Load_Sketch_Rec rec{Load_Sketch_Joint::Both_Beams, statics};
    const int x0 = 100, y0 = 100, x1 = 470, y1 = 100 + Load_Sign_Sketch_Height(rec.joint, 370);
    const int middle = (x0 + x1) / 2;
    Record_Drawn_Texts(1);
    Draw_Load_Sign_Sketch(x0, y0, x1, y1, &rec);
    std::string letters;
    int n_left = 0, n_right = 0, v_left_y = 0, v_right_y = 0;
    for (const Drawn_Text_Rec& d : Drawn_Texts()) {
      letters += d.bytes;
      EXPECT_GE(d.x, x0);
      EXPECT_LE(d.x + 8, x1);
      EXPECT_GT(d.y - 16, y0);
      EXPECT_LE(d.y, y1);
      if (d.bytes == "N") ++(d.x < middle ? n_left : n_right);
      if (d.bytes == "V") (d.x < middle ? v_left_y : v_right_y) = d.y;
    }
    Record_Drawn_Texts(0);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "MMNNVVxz") << statics;
    EXPECT_EQ(n_left, 1);
    EXPECT_EQ(n_right, 1);
    if (statics) EXPECT_LT(v_left_y, v_right_y);  // above the beam on screen
    else EXPECT_EQ(v_left_y, v_right_y);
  }
}
