#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_input_printout.h"
#include "joint/splice_plate_set.h"
#include "list/list_stream.h"

namespace {

void Run_As(int application) {
  setenv("JX_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Variant_UA_UB_Flag = application == 153 || application == 154 ? 1 : 0;
  Variant_UC_Flag = application == 161 ? 1 : 0;
}

// The standard joint of an application, changed by edit, checked silently (the derived values
// the printout shows) and printed; the list in UTF-8.
class JointInputTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    Refresh_Mode = 1;
  }
  void TearDown() override {
    unsetenv("JX_APPLICATION_NUMBER");
    Variant_UA_UB_Flag = Variant_UC_Flag = 0;
    Refresh_Mode = 0;
  }
  std::string Printed(int application, const std::function<void(Joint_Geometry_Rec&)>& edit, int detail = 0,
                      int* result = nullptr, bool check = true) {
    Run_As(application);
    Joint_Rec joint{};
    Reset_Joint_Record(&joint);
    edit(joint.geometry);
    if (check) Check_Joint_Data(&joint.geometry, 0, nullptr, 0, 0);
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* list = open_memstream(&buffer, &size);
    const int r = Print_Joint_Input(&joint.geometry, list, detail);
    if (result != nullptr) *result = r;
    End_List_Paragraph(list);
    std::fclose(list);
    std::string text(buffer, size);
    std::free(buffer);
    Free_Joint_Record(&joint);
    return Cp850_To_Utf8(text);
  }
};

// The parts of the printout in their order, on the standard joint of each application.
TEST_F(JointInputTest, BlocksInOrderForEveryApplication) {
  struct Row {
    int application;
    std::vector<std::string> in_order;
  } rows[] = {
      {153,
       {"╬HParameter der Stütze", "╬HSchrauben", "╬HParameter des Trägers", "╬HNachweisparameter",
        "╬_geschraubter Stirnblechanschluss", "Schrauben im Anschluss:", "Achsabstand der Schrauben zum seitlichen Rand "
        "des Stirnblechs", "Schweißnähte im Anschluss:", "Trägerflansch oben:  ", "Trägersteg:  ",
        "Trägerflansch unten:  "}},
      // 154, a frame corner on HE 280 A (h 270, b 280, t_w 8, t_f 13, r 24) with stiffeners:
      // d_st = h − (t_fo + t_fu)/2 = 257; stiffener width (b − t_w)/2 = 136, length
      // h − 2·t_f = 244, cut-out 1.5·r = 36; end plate h_p = 20 + 270 + 20 = 310.
      {154,
       {"╬HParameter der Stütze", "d╬\\st╬r = 257.0 mm):", "Dicke t╬\\st╬r = 13.0 mm,  Breite b╬\\st╬r = 136.0 mm,  "
        "Länge l╬\\st╬r = 244.0 mm", "Aussparung an den Steifen c╬\\st╬r = 36.0 mm",
        "Kopfplatte t╬\\k╬r = 15.0 mm (statisch nicht wirksam)", "╬HParameter des Trägers", "╬HNachweisparameter",
        "Länge l╬\\p╬r = 310.0 mm"}},
      // 161: an end-plate splice with the separation layer, no column.
      {161, {"╬HSchrauben", "╬HParameter des Trägers", "╬HNachweisparameter", "thermische Trennschicht"}},
      {165, {"╬HTräger", "╬HNachweisparameter", "╬_geschraubter Laschenanschluss"}},
  };
  for (const Row& r : rows) {
    int result = -1;
    const std::string list = Printed(r.application, [](Joint_Geometry_Rec&) {}, 0, &result);
    if (std::getenv("JX_DUMP_LIST") != nullptr) std::fwrite(list.data(), 1, list.size(), stdout);
    EXPECT_EQ(result, 0) << r.application << "\n" << list;
    std::size_t at = 0;
    for (const std::string& part : r.in_order) {
      const std::size_t next = list.find(part, at);
      EXPECT_NE(next, std::string::npos) << r.application << ": " << part << "\n" << list;
      if (next != std::string::npos) at = next;
    }
  }
  EXPECT_EQ(Print_Joint_Input(nullptr, nullptr, 0), 0);
}

// Eight rows: seven pitches, three on the first line, the other four on the second.
TEST_F(JointInputTest, PitchesThreeOnTheFirstLineSixOnEachFurther) {
  const std::string list = Printed(153, [](Joint_Geometry_Rec& g) {
    Joint_Side_Rec& s = g.sides[0];
    s.n_bolt_rows = 8;
    for (int i = 0; i < 7; ++i) s.pitch[i] = 60.0;
    s.end_plate.l = 0.0;
  });
  EXPECT_NE(list.find("Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 60.0 mm,  p╬\\2-3╬r = 60.0 mm,  "
                      "p╬\\3-4╬r = 60.0 mm\n   p╬\\4-5╬r = 60.0 mm,  p╬\\5-6╬r = 60.0 mm,  p╬\\6-7╬r = 60.0 mm,  "
                      "p╬\\7-8╬r = 60.0 mm\n"),
            std::string::npos)
      << list;
}

// Six rows, two in tension at the top and the last one for shear: two lines.
TEST_F(JointInputTest, TensionAndShearRows) {
  const std::string list = Printed(153, [](Joint_Geometry_Rec& g) {
    g.rows_individually = 0;
    Joint_Side_Rec& s = g.sides[0];
    s.n_bolt_rows = 6;
    for (int i = 0; i < 5; ++i) s.pitch[i] = 60.0;
    s.n_zo = 2, s.n_qo = 1, s.n_zu = 0, s.n_qu = 0;
  });
  EXPECT_NE(list.find("davon 2 Schraubenreihen oben unter Zugbelastung (Reihen 1-2)\n"), std::string::npos) << list;
  EXPECT_NE(list.find("  und 1 Schraubenreihe zur Querkraftübertragung oben (Reihe 6)\n"), std::string::npos) << list;
  EXPECT_EQ(list.find("unten unter Zugbelastung"), std::string::npos);
}

// Column stiffeners without a cut-out: 1.5·r = 1.5·24 = 36.0 mm on a rolled column;
// 1.5·√2·a_u = 2.1213·5 = 10.6 mm on a welded one.
TEST_F(JointInputTest, StiffenerCutOutFromTheRootRadiusOrTheWeld) {
  struct Row {
    int rolled;
    double r, a_u;
    const char* text;
  } rows[] = {{1, 24.0, 0.0, "Aussparung an den Steifen c╬\\st╬r = 36.0 mm\n"},
              {0, 0.0, 5.0, "Aussparung an den Steifen c╬\\st╬r = 10.6 mm\n"}};
  for (const Row& r : rows) {
    Run_As(153);
    Joint_Rec joint{};
    Reset_Joint_Record(&joint);
    Joint_Geometry_Rec& g = joint.geometry;
    g.column_stiffeners = 1;
    g.c_st_c = 0.0;
    g.column.rolled = r.rolled;
    g.column.r = r.r;
    g.column.a_u = r.a_u;
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* list = open_memstream(&buffer, &size);
    Print_Joint_Input(&g, list, 0);
    End_List_Paragraph(list);
    std::fclose(list);
    const std::string text = Cp850_To_Utf8(std::string(buffer, size));
    std::free(buffer);
    Free_Joint_Record(&joint);
    EXPECT_NE(text.find("Verstärkung des Profils durch Quersteifen"), std::string::npos) << text;
    EXPECT_NE(text.find(r.text), std::string::npos) << text;
  }
}

// Intermediate stiffeners only on the left side of a two-sided joint: the heading, a blank,
// the side and its distance on one line.
TEST_F(JointInputTest, IntermediateStiffenersOfOneSide) {
  Run_As(153);
  Joint_Rec joint{};
  Reset_Joint_Record(&joint);
  Joint_Geometry_Rec& g = joint.geometry;
  g.side = Joint_Side_Both;
  g.column_stiffeners = 1;
  g.sides[1].n_intermediate_stiffeners = 1;
  g.sides[1].d_st_z = 120.0;
  g.sides[1].t_st_z = 12.0;
  char* buffer = nullptr;
  std::size_t size = 0;
  FILE* list = open_memstream(&buffer, &size);
  Print_Joint_Input(&g, list, 0);
  End_List_Paragraph(list);
  std::fclose(list);
  const std::string text = Cp850_To_Utf8(std::string(buffer, size));
  std::free(buffer);
  Free_Joint_Record(&joint);
  EXPECT_NE(text.find("Anordnung von Zwischensteifen links: Achsabstand von oben d╬\\st,z╬r = 120.0 mm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" s. Quersteifen, Dicke t╬\\st,z╬r = 12.0 mm\n"), std::string::npos) << text;
  EXPECT_LT(text.find("Zweiseitiger Träger-Stützenanschluss, rechts"), text.find("Zweiseitiger Träger-Stützenanschluss, links"));
}

// A haunch on both sides of a horizontal beam (the member normalisation allows it only there):
// h_b = h and twice the haunch height h_v = L_v·tan α_v, with the factor 2 and the
// multiplication dot.
TEST_F(JointInputTest, HaunchOnBothSidesCountsTwice) {
  double h = 0.0;
  const std::string list = Printed(153, [&](Joint_Geometry_Rec& g) {
    Beam_Member_Rec& b = g.sides[0].beam;
    b.theta_b = 0.0;
    b.theta_v = 10.0;
    b.L_v = 500.0;
    b.t_w_v = 10.0, b.b_f_v = 200.0, b.t_f_v = 15.0;
    b.haunch_both_sides = 1;
    h = b.profile.h;
  }, 0, nullptr, false);
  const double rad = 3.14159265358979323846 / 180.0;
  const double total = h + 2.0 * 500.0 * std::tan(10.0 * rad);
  char expected[200];
  std::snprintf(expected, sizeof expected, "Gesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + 2%sh╬\\v╬r = %.1f mm\n",
                Cp850_To_Utf8(Mult_Dot_Markup).c_str(), total);
  EXPECT_NE(list.find(expected), std::string::npos) << expected << "\n" << list;
  EXPECT_NE(list.find("Voute beidseitig am Träger angeschlossen"), std::string::npos);
}

// A column profile that is no I section is reported and makes the input faulty.
TEST_F(JointInputTest, AColumnOfAClassNotAllowed) {
  int result = -1;
  const std::string list =
      Printed(153, [](Joint_Geometry_Rec& g) { g.column.profile_class = Profile_Class_Angle; }, 0, &result);
  EXPECT_EQ(result, 1) << list;
}

// A beam splice with splice plates and equal beams: no column, one beam printout, the flange
// sets merged without detail and apart with it.
TEST_F(JointInputTest, SplicePlatesWithEqualBeams) {
  auto splice = [](Joint_Geometry_Rec& g) {
    g.kind = Joint_Kind_Beam_Splice;
    g.sides[0].connection_kind = Connection_Splice_Plates;
    g.sides[1].beam.profile = g.sides[0].beam.profile;
    for (int i = 0; i < 3; ++i) Init_Splice_Plate_Set(&g.splice_sets[i], i);
  };
  const std::string merged = Printed(153, splice, 0);
  EXPECT_EQ(merged.find("Parameter der Stütze"), std::string::npos) << merged;
  EXPECT_NE(merged.find("╬HTräger\n"), std::string::npos) << merged;
  EXPECT_EQ(merged.find("links: "), std::string::npos) << merged;
  EXPECT_NE(merged.find("Laschen am Ober- und Untergurt:"), std::string::npos) << merged;
  EXPECT_EQ(merged.find("Laschen am Untergurt:"), std::string::npos) << merged;
  EXPECT_NE(merged.find("Laschen am Steg:"), std::string::npos) << merged;
  const std::string apart = Printed(153, splice, 1);
  EXPECT_NE(apart.find("Laschen am Obergurt:"), std::string::npos) << apart;
  EXPECT_NE(apart.find("Laschen am Untergurt:"), std::string::npos) << apart;
}

// The approval of the separation layer is named in application 161 only.
TEST_F(JointInputTest, SeparationLayerApproval) {
  auto layer = [](int kind) {
    return [kind](Joint_Geometry_Rec& g) {
      g.kind = Joint_Kind_Beam_Splice;
      g.sides[0].connection_kind = Connection_End_Plate;
      g.sides[0].n_separation_layers = kind;
    };
  };
  EXPECT_NE(Printed(161, layer(1)).find("Calenberg Ingenieure GmbH, Zulassung bis 2016):"), std::string::npos);
  EXPECT_NE(Printed(161, layer(2)).find("Calenberg Ingenieure GmbH, Zulassung bis 2029):"), std::string::npos);
  const std::string other = Printed(153, layer(1));
  EXPECT_NE(other.find("Calenberg Ingenieure GmbH):"), std::string::npos) << other;
}

// The text lines of a list (the paragraph records left out, the leading blank removed).
std::string Text_Lines(const std::string& list) {
  std::string out;
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find('\n', at);
    if (end == std::string::npos) end = list.size();
    if (list[at] == ' ') out += list.substr(at + 1, end - at - 1) + "\n";
    at = end + 1;
  }
  return out;
}

// The connection block of the standard end-plate joint of application 153, line by line from
// the formats; the plate height h_p = h_p,o + h + h_p,u = 80 + 270 + 20 = 370 mm and
// e_u = 370 − 40 − 90 − 170 = 70 mm worked out from the entered HE 280 A beam and rows.
TEST_F(JointInputTest, ConnectionBlockOfTheStandardJoint) {
  const std::string text = Text_Lines(Printed(153, [](Joint_Geometry_Rec& g) {
    g.uniform_steel_grade_applied = 1;
    g.auto_group_method = 2;  // all groups referred to row 1
  }));
  const std::string block = text.substr(text.find("╬HNachweisparameter"));
  EXPECT_EQ(block,
            "╬HNachweisparameter\n"
            "╬_geschraubter Stirnblechanschluss\n"
            "Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 280.0 mm,  Länge l╬\\p╬r = 370.0 mm\n"
            "\n"
            "Überstände h╬\\p,o╬r = 80.0 mm,  h╬\\p,u╬r = 20.0 mm\n"
            "Schrauben im Anschluss:\n"
            "3 Schraubenreihen mit je 2 Schrauben\n"
            "alle Schraubenreihen einzeln betrachtet\n"
            "alle Schraubenreihen zur Querkraftübertragung (Reihen 1-3)\n"
            "Schraubengruppen automatisch bilden, Berücks. aller Gruppen bzgl. Reihe 1\n"
            "Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = 50.0 mm\n"
            "Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs (Endreihe) e╬\\o╬r = 40.0 mm\n"
            "Achsabstand der letzten Schraubenreihe zum unteren Rand des Stirnblechs (Endreihe) e╬\\u╬r = 70.0 mm\n"
            "Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 90.0 mm,  p╬\\2-3╬r = 170.0 mm\n"
            "Schweißnähte im Anschluss:\n"
            "Trägerflansch oben:  Kehlnaht, Nahtdicke a = 4.0 mm\n"
            "Trägersteg:  Kehlnaht, Nahtdicke a = 4.0 mm\n"
            "Trägerflansch unten:  Kehlnaht, Nahtdicke a = 4.0 mm\n")
      << block;
}

// A frame corner with a tension plate and uniform bolts prints the bolts once, but each set
// keeps its own thread switch: the side's under "Schrauben", the tension plate's with its
// rows; with bolts set apart the tension plate's set prints its switch with the set.
TEST_F(JointInputTest, TensionPlateBoltsShowTheirOwnThreadSwitch) {
  for (const int uniform : {1, 0}) {
    for (const int thread : {1, 0}) {
      const std::string text = Text_Lines(Printed(154, [&](Joint_Geometry_Rec& g) {
        g.kind = Joint_Kind_Frame_Corner;
        g.sub_kind = 1;
        g.tension_plate = 1;
        g.tension_plate_rows = 2;
        g.uniform_bolts_applied = uniform;
        g.sides[0].thread_in_shear_plane = 1 - thread;
        g.sides[1].thread_in_shear_plane = 1 - thread;
        g.tension_plate_thread_in_shear_plane = thread;
      }));
      SCOPED_TRACE(uniform * 10 + thread);
      const size_t plate = text.find("Schrauben im Anschluss Träger-Zuglasche:\n");
      ASSERT_NE(plate, std::string::npos) << text;
      const std::string own = thread ? "Gewinde in der Scherfuge\n" : "Schaft in der Scherfuge\n";
      const std::string other = thread ? "Schaft in der Scherfuge\n" : "Gewinde in der Scherfuge\n";
      // The tension plate's switch follows its heading inside its block, the side's stands
      // before it.
      const size_t end = text.find(uniform ? "Achsabstand der Schrauben zum seitlichen Rand der Zuglasche" : "╬H", plate);
      EXPECT_LT(text.find(own, plate), end) << text;
      EXPECT_NE(text.find(other), std::string::npos) << text;
      EXPECT_LT(text.find(other), text.find("Zuglasche:  Dicke")) << text;
    }
  }
}

// A welded frame corner of sub-kind 1 with an end-plate splice in the beam prints the bolts
// of the splice and the splice itself at L_p = L_v.
TEST_F(JointInputTest, WeldedFrameCornerWithAnEndPlateSplice) {
  const std::string list = Printed(
      154,
      [](Joint_Geometry_Rec& g) {
        g.kind = Joint_Kind_Frame_Corner;
        g.sub_kind = 1;
        g.sides[0].connection_kind = Connection_Welded;
        g.sides[0].beam.end_plate_splice = 1;
        g.sides[0].beam.L_v = 600.0;
        g.sides[0].beam.e_2_s = 55.0;
      },
      0, nullptr, false);
  EXPECT_LT(list.find("╬HSchrauben"), list.find("╬HParameter des Trägers")) << list;
  EXPECT_NE(list.find("╬_geschweißter Anschluss\n"), std::string::npos) << list;
  EXPECT_NE(list.find("geschraubter Stirnblechstoß im Träger bei L╬\\p╬r = 600.0 mm:\n"), std::string::npos) << list;
  EXPECT_NE(list.find("Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = 55.0 mm\n"),
            std::string::npos);
}

// The flange welds of a welded beam splice are described as they are verified: on an
// intermediate plate each flange has an outer and two inner fillet seams, one on each face of
// the flange ("beidseitig"); butt welds onto the other beam are one-sided as an HY weld
// (record value 0, only the outer seam) and two-sided when welded from both faces (2).
TEST_F(JointInputTest, WeldedSpliceFlangeWeldsAsVerified) {
  struct Case {
    double plate;
    int full_penetration;
    const char* flange;
  } cases[] = {
      {20.0, 0, "Kehlnaht, beidseitig, Nahtdicke a = 7.0 mm\n"},
      {20.0, 1, "Kehlnaht, beidseitig, Nahtdicke a = 7.0 mm\n"},
      {0.0, 0, "Stumpfnaht (nicht durchgeschweißt, einseitig), Nahtdicke a = 7.0 mm"},
      {0.0, 2, "Stumpfnaht (nicht durchgeschweißt, beidseitig), Nahtdicke a = 7.0 mm"},
  };
  for (const Case& c : cases) {
    const std::string text = Printed(153, [&](Joint_Geometry_Rec& g) {
      g.kind = Joint_Kind_Beam_Splice;
      g.sides[0].connection_kind = Connection_Welded;
      g.sides[0].full_penetration = c.full_penetration;
      g.intermediate_plate.t = c.plate;
      g.sides[0].welds[0].a = g.sides[0].welds[2].a = 7.0;
    });
    const std::string where = std::to_string(c.plate) + " / " + std::to_string(c.full_penetration);
    EXPECT_NE(text.find(std::string("Trägerflansch oben:  ") + c.flange), std::string::npos) << where << text;
    EXPECT_NE(text.find(std::string("Trägerflansch unten:  ") + c.flange), std::string::npos) << where << text;
    if (c.plate > 0) {
      EXPECT_NE(text.find("Trägersteg:  Kehlnaht, beidseitig"), std::string::npos) << where << text;
    }
  }
}

}  // namespace

namespace {

// A lying joint prints what it has: a T-joint whose lying beam runs at 15° has its column head
// cut to 15° (its weld angles are 75° and 105°), and its beam runs on, so there is no free end
// to a first bolt row; a lying frame corner's free end is the beam's.
TEST_F(JointInputTest, TheLyingJointNamesWhatItHas) {
  struct Case {
    int kind;
    double theta;
    const char* angle;     // the column head's line, or nothing
    const char* free_end;  // the first bolt row's free end, or nothing
  } cases[] = {
      {Joint_Kind_T_Joint, 15.0, "Neigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = 15.0°\n", nullptr},
      {Joint_Kind_Frame_Corner, 0.0, nullptr,
       "Achsabstand der ersten Schraubenreihe zum freien Rand des Trägers (Endreihe) e╬\\1╬r' = 45.0 mm\n"},
  };
  for (const Case& c : cases) {
    const std::string list = Printed(
        154,
        [&](Joint_Geometry_Rec& g) {
          g.kind = c.kind;
          g.sub_kind = 2;
          g.sides[0].connection_kind = Connection_End_Plate;
          g.sides[0].beam.theta_b = g.sides[0].beam.theta_v = c.theta;
          g.sides[0].beam.beam_inclined = c.theta != 0.0;
          g.sides[0].e_1_prime = 45.0;
        },
        0, nullptr, false);
    if (c.angle != nullptr) {
      EXPECT_NE(list.find(c.angle), std::string::npos) << list;
    }
    if (c.free_end != nullptr) {
      EXPECT_NE(list.find(c.free_end), std::string::npos) << list;
    }
    EXPECT_EQ(list.find("zum freien Rand der Stütze"), std::string::npos) << list;
    if (c.kind == Joint_Kind_T_Joint) {
      EXPECT_EQ(list.find("e╬\\1╬r' ="), std::string::npos) << list;
    }
  }
}

}  // namespace
