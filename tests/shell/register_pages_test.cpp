// The register pages built from the joint: what they show and the values they force.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_data_check.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"
#include "joint/refused_inputs.h"
#include "pages/load_tables.h"
#include "sheetkit/page_fixture.h"
#include "shell/page_flags.h"
#include "shell/project_files.h"
#include "shell/register_pages.h"
#include "joint/refused_inputs.h"
#include "results/result_records.h"

namespace {

class RegisterPages : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("DATA", JX_DATA_DIR, 1);
    unsetenv("EXEC");  // no internal-forces tool
    unsetenv("JX_APPLICATION_NUMBER");
    Force_Import_Tool_State = -1;
    Variant_UA_UB_Flag = 1;
    Reset_Page_Flags();
    Reset_Joint_Record(&Joint_Master);
    // The refusals of a verification an earlier test ran are no part of this joint's page.
    Clear_Refused_Inputs();
  }
  void TearDown() override {
    Reset_Load_Tables();
    Free_Joint_Record(&Joint_Master);
    Variant_UA_UB_Flag = 0;
    unsetenv("JX_APPLICATION_NUMBER");
  }
  // The texts (labels of texts, boxes and radios) a page shows.
  static std::vector<std::string> Texts(const std::function<void(int)>& build) {
    Page_Fixture page("end\n");
    Clear_Scrollable_View_Area(page.area);
    build(page.area);
    std::vector<std::string> out;
    for (const View_Item_Rec* it = View_Area(page.area)->first_item; it != nullptr; it = it->next)
      if (it->text != nullptr) out.push_back(it->text);
    Reset_Load_Tables();
    return out;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    for (const auto& t : texts)
      if (t == text) return true;
    return false;
  }
  static std::vector<std::string> Settings() { return Texts([](int a) { Draw_Settings_Page(a, 0, 0, 1279); }); }
  static std::vector<std::string> Results() { return Texts([](int a) { Draw_Results_Page(a, 0, 0, 1279, 1023); }); }
};

TEST_F(RegisterPages, ApplicationWithoutALayoutShowsAnEmptySettingsPage) {
  setenv("JX_APPLICATION_NUMBER", "166", 1);
  EXPECT_TRUE(Settings().empty());
}

TEST_F(RegisterPages, WithoutFurtherSettingsThePageForcesTheStandardOptions) {
  Joint_Rec& j = Joint_Master;
  j.further_settings = 0;
  j.run_checks = 0;
  j.use_component_method = 1;
  j.include_shear = 0;
  j.use_partial_forces_method = 1;
  j.check_haunch_beam_connection = 0;
  j.cut_section_resistance = 1;
  j.include_column = 0;
  j.neglect_deflection_forces = 1;
  j.equilibrium = 1;
  j.component_scope = 1;
  const auto texts = Settings();
  EXPECT_EQ(j.run_checks, 1);
  EXPECT_EQ(j.include_shear, 1);
  EXPECT_EQ(j.use_partial_forces_method, 0);
  EXPECT_EQ(j.check_haunch_beam_connection, 1);
  EXPECT_EQ(j.include_column, 1);
  EXPECT_EQ(j.neglect_deflection_forces, 0);
  EXPECT_EQ(j.equilibrium, 0);
  EXPECT_EQ(j.component_scope, 0);  // scope 1 needs the further settings
  EXPECT_TRUE(Has(texts, "JX-EC3UA"));
  EXPECT_TRUE(Has(texts, "Rotationssteifigkeit"));
  EXPECT_FALSE(Has(texts, "Berechnung ausgewählter Grundkomponenten"_cp));
}

TEST_F(RegisterPages, BothSidesHideTheColumnEquilibriumAndClearIt) {
  Joint_Rec& j = Joint_Master;
  j.further_settings = 1;
  j.geometry.kind = Joint_Kind_Beam_To_Column;
  j.geometry.side = Joint_Side_Right;
  j.equilibrium = 1;
  const std::string label = "Gleichgewicht (Schnittgrößen der Stütze (oben) werden berechnet)"_cp;
  EXPECT_TRUE(Has(Settings(), label));
  EXPECT_EQ(j.equilibrium, 1);
  j.geometry.side = Joint_Side_Both;
  EXPECT_FALSE(Has(Settings(), label));
  EXPECT_EQ(j.equilibrium, 0);
}

TEST_F(RegisterPages, ScopeOneListsTheComponentsWithout9And19) {
  Joint_Master.further_settings = 1;
  Joint_Master.component_scope = 1;
  for (int& f : Base_Component_Flags) f = 1;
  const auto texts = Settings();
  int listed = 0;
  for (const auto& t : texts) listed += t.rfind("Gk ", 0) == 0;
  EXPECT_EQ(listed, 13);  // 15 flags less components 9 and 19
  EXPECT_EQ(Base_Component_Flags[8], 0);   // component 9
  EXPECT_EQ(Base_Component_Flags[12], 0);  // component 19
  EXPECT_TRUE(Has(texts, "alle an/aus"));
}

TEST_F(RegisterPages, ConnectionAndColumnPagesSayWhenTheyDoNotApply) {
  Joint_Geometry_Rec& g = Joint_Master.geometry;
  auto left = [] { return Texts([](int a) { Draw_Left_Connection_Page(a, 0, 0, 1279); }); };
  auto column = [] { return Texts([](int a) { Draw_Column_Page(a, 0, 0, 1279); }); };
  auto right = [] { return Texts([](int a) { Draw_Right_Connection_Page(a, 0, 0, 1279); }); };
  g.kind = Joint_Kind_Beam_To_Column;
  g.side = Joint_Side_Right;
  EXPECT_TRUE(Has(left(), "Anschluss links nicht vorhanden"));
  g.side = Joint_Side_Both;
  EXPECT_TRUE(Has(left(), "Anschluss links"));
  g.side = Joint_Side_Left;
  EXPECT_TRUE(Has(right(), "Anschluss rechts nicht vorhanden"));
  g.kind = Joint_Kind_Beam_Splice;
  g.side = Joint_Side_Right;
  EXPECT_TRUE(Has(left(), "Parameter nicht erforderlich"));
  EXPECT_FALSE(Has(column(), "Parameter nicht erforderlich"));
  g.sides[0].connection_kind = Connection_Splice_Plates;
  EXPECT_TRUE(Has(column(), "Parameter nicht erforderlich"));
}

// With "Bildschirmgrafik im separaten Fenster anzeigen" on, the settings page and the connection
// page draw the joint sketch themselves while the window's program is not installed, and show
// the switch off and greyed with the reason; the joint keeps its value. Once the program is
// there the switch is live, the pages leave the sketch to the window, and the window is
// started by the program's path in the platform's form.
TEST_F(RegisterPages, WithoutTheGraphicsWindowProgramThePagesDrawTheSketch) {
  Temp_Folder exec;
  setenv("EXEC", exec.Path().c_str(), 1);
  const std::string label = "Bildschirmgrafik im separaten Fenster anzeigen";
  const std::string reason = "nicht verfügbar: das Grafikfenster ist nicht installiert"_cp;
  Joint_Master.separate_graphics_window = 1;
  for (const bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "installed" : "missing");
    if (installed) {
      exec.Write("plax_153.exe", "#!/bin/sh\nexit 0\n");
      std::filesystem::permissions(exec.File("plax_153.exe"), std::filesystem::perms::owner_all);
    }
    struct Page {
      const char* name;
      void (*draw)(int area, int dx, int dy, int right);
    } const pages[] = {{"settings", Draw_Settings_Page}, {"right connection", Draw_Right_Connection_Page}};
    for (const Page& p : pages) {
      SCOPED_TRACE(p.name);
      Page_Fixture page("end\n");
      Clear_Scrollable_View_Area(page.area);
      p.draw(page.area, 0, 0, 1279);
      bool sketch = false, note = false;
      const View_Item_Rec* box = nullptr;
      for (const View_Item_Rec* it = View_Area(page.area)->first_item; it != nullptr; it = it->next) {
        sketch |= it->type == VIEW_DRAW_AREA;
        if (it->text != nullptr && it->text == label) box = it;
        note |= it->text != nullptr && it->text == reason;
      }
      Reset_Load_Tables();
      EXPECT_EQ(sketch, !installed);
      if (p.draw != Draw_Settings_Page) continue;
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(*box->active, installed ? 1 : 0);
      EXPECT_EQ(*box->value, installed ? 1 : 0);
      EXPECT_EQ(note, !installed);
    }
    EXPECT_EQ(Joint_Master.separate_graphics_window, 1);
    Graphics_Window_Process = -1;
    setenv("JX_UI_TRANSCRIPT", exec.File("transcript").c_str(), 1);  // the page fixture takes it away
    const std::string before = exec.Read("transcript");
    Show_Graphics_Window_Process("P1_01.tmp", "Position~1:~Riegel", 153);
    const std::string transcript = exec.Read("transcript").substr(before.size());
    if (installed) {
      EXPECT_EQ(transcript, "spawn: " + exec.File("plax_153.exe") + " P1_01.tmp Position~1:~Riegel\n");
      EXPECT_GE(Graphics_Window_Process, 0);
    } else {
      EXPECT_EQ(transcript, "");  // nothing to start, nothing refused
      EXPECT_EQ(Graphics_Window_Process, -1);
    }
  }
  Graphics_Window_Process = -1;
  unsetenv("JX_UI_TRANSCRIPT");
  unsetenv("EXEC");
}

// "bezogen auf die ungevoutete Trägerachse" is offered only where a beam has a haunch whose axis
// the node forces could refer to: not on the standard joint's plain beam, and on it once a
// haunch 15° steeper than the beam over 300 mm is set.
TEST_F(RegisterPages, LoadsPageOffersTheUnhaunchedAxisOnlyWithAHaunch) {
  const std::string box = "Schnittgrößen bezogen auf die ungevoutete Trägerachse"_cp;
  Joint_Master.load_set.mode = Load_Mode_Node;
  Beam_Member_Rec& beam = Joint_Master.geometry.sides[0].beam;
  beam.theta_v = beam.theta_b;
  EXPECT_FALSE(Has(Texts([](int a) { Draw_Loads_Page(a, 0, 0, 1279); }), box));
  beam.theta_v = beam.theta_b + 15.0;
  beam.L_v = 300.0;
  EXPECT_TRUE(Has(Texts([](int a) { Draw_Loads_Page(a, 0, 0, 1279); }), box));
}

TEST_F(RegisterPages, LoadsPageWithoutTheToolOffersNoImportAndSpliceVariantWorksInNodeMode) {
  Joint_Master.load_set.mode = Load_Mode_Face_EC3;
  auto texts = Texts([](int a) { Draw_Loads_Page(a, 0, 0, 1279); });
  EXPECT_FALSE(Has(texts, "Schnittgrößen aus Text-Datei einlesen"_cp));
  EXPECT_TRUE(Has(texts, "Tabelle löschen"_cp));
  int face_radios = 0;
  for (const auto& t : texts) face_radios += t == "Schnittgrößen im Anschnitt der Verbindung bezogen auf die Systemachsen"_cp;
  EXPECT_EQ(face_radios, 1);  // mode 4 is not offered
  setenv("JX_APPLICATION_NUMBER", "165", 1);
  Reset_Joint_Record(&Joint_Master);
  Joint_Master.load_set.mode = Load_Mode_Plane_EC3;
  Texts([](int a) { Draw_Loads_Page(a, 0, 0, 1279); });
  EXPECT_EQ(Joint_Master.load_set.mode, Load_Mode_Node);
}

TEST_F(RegisterPages, ResultsPageFailureLineFollowsTheTolerance) {
  Alloc_Load_Set(&Joint_Master.load_set, 1, Load_Mode_Node);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.not_all_verified = 0;
  Joint_Master.print_options.tolerance = 1.0;
  const std::string line = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"_cp;
  // Limit 1 + 1 % = 1.01: 1.005 passes, 1.02 fails.
  const struct {
    double u;
    bool shown;
    bool error;
  } cases[] = {{1.005, false, false}, {1.02, true, false}, {0.5, false, false}, {-0.2, false, true}};
  // A negative maximum is a calculation error, said as such and not as a failure by load.
  const std::string error = "Fehler bei der Berechnung (s. Druckliste) !!";
  for (const auto& c : cases) {
    Joint_Master.max_utilisation = c.u;
    Joint_Master.page_results[0].utilisation = c.u;
    const auto texts = Results();
    EXPECT_EQ(Has(texts, line), c.shown) << c.u;
    EXPECT_EQ(Has(texts, error), c.error) << c.u;
  }
}

// A combination that no check verified never reads as 0 %: with "Nachweise führen" unticked the
// page says that no check was made; a joint the data check refused says "nicht nachgewiesen"
// with the refusal and its limit. examples/flange_cleat with three rows in the leg of its
// L120X12: 2 · 50 + e_t 40 + t 12 + r 13 = 165 mm of a 120 mm leg.
TEST_F(RegisterPages, ResultsPageNeverReadsAnUncheckedCombinationAsZeroPercent) {
  FILE* in = std::fopen((std::filesystem::path(JX_SOURCE_DIR) / "examples/flange_cleat/P1_01.INP").c_str(), "r");
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(Read_Joint_File(in, &Joint_Master), 0);
  std::fclose(in);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.max_utilisation = 0.0;
  Joint_Master.run_checks = 0;
  auto texts = Results();
  EXPECT_FALSE(Has(texts, "0%"));
  EXPECT_TRUE(Has(texts, "kein Nachweis geführt"_cp));
  EXPECT_TRUE(Has(texts, "Es wurden keine Nachweise geführt (\"Nachweise führen\" ist ausgeschaltet)."_cp));

  Joint_Master.run_checks = 1;
  Clear_Refused_Inputs();
  Joint_Master.geometry.sides[0].n_t = 3;
  Check_Joint_Data(&Joint_Master.geometry, 0, nullptr, 0, 0);
  ASSERT_EQ(Count_Refused_Inputs(), 1);
  const std::string refusal = Get_Refused_Input(0);
  EXPECT_NE(refusal.find("= 165.0 mm ≥ h_a = 120.0 mm"_cp), std::string::npos) << refusal;
  Joint_Master.not_all_verified = 1;
  texts = Results();
  EXPECT_FALSE(Has(texts, "0%"));
  EXPECT_TRUE(Has(texts, "nicht nachgewiesen"));
  EXPECT_TRUE(Has(texts, refusal));
  Clear_Refused_Inputs();
}

TEST_F(RegisterPages, ResultsPageRowsAndStiffness) {
  Alloc_Load_Set(&Joint_Master.load_set, 6, Load_Mode_Node);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.max_utilisation = 0.8;
  for (int i = 0; i < 6; ++i) {
    Joint_Master.page_results[i].utilisation = 0.1 * (i + 1);
    Joint_Master.page_results[i].side[0].utilisation = 0.1 * (i + 1);
    Joint_Master.page_results[i].side[0].u_m = 0.1 * (i + 1);
  }
  // Six combinations: only the combination rows.
  auto texts = Results();
  EXPECT_TRUE(Has(texts, "Lastkombination 6"));
  EXPECT_FALSE(Has(texts, "Biegung"));
  EXPECT_TRUE(Has(texts, "Gesamt"));
  EXPECT_TRUE(Has(texts, "80%"));  // the summary maximum
  // Five: the check rows too; a stiffness of 1e20 shows 0 kNm/rad, a rotation in degrees.
  Alloc_Load_Set(&Joint_Master.load_set, 5, Load_Mode_Node);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.rotational_stiffness = 1;
  Joint_Master.page_results[0].utilisation = 0.5;
  Joint_Master.page_results[0].side[0].utilisation = 0.5;
  Joint_Master.page_results[0].side[0].u_m = 0.5;
  Joint_Master.page_results[0].side[0].s_j = 1e20;
  Joint_Master.page_results[0].side[0].phi_j = 0.01;  // 0.573°
  Joint_Master.page_results[1].side[0].s_j = 2.5e10;  // 25000 kNm/rad
  texts = Results();
  EXPECT_TRUE(Has(texts, "Biegung"));
  EXPECT_TRUE(Has(texts, "0"));
  EXPECT_TRUE(Has(texts, "0.573\xF8"));
  EXPECT_TRUE(Has(texts, "25000"));
  EXPECT_TRUE(Has(texts, "Steifigkeit"));
}

// The interaction is decided per combination (one may fall back to bending), so each
// combination's row names its own check, whatever the joint's switch says.
TEST_F(RegisterPages, ResultsPageNamesEachCombinationsMomentCheck) {
  Alloc_Load_Set(&Joint_Master.load_set, 2, Load_Mode_Node);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.geometry.sides[0].connection_kind = Connection_End_Plate;
  Joint_Master.geometry.use_mnv_interaction = 1;
  Joint_Master.max_utilisation = 0.6;
  for (int i = 0; i < 2; ++i) {
    Joint_Master.page_results[i].utilisation = 0.6;
    Joint_Master.page_results[i].side[0].utilisation = 0.6;
    Joint_Master.page_results[i].side[0].u_m = 0.6;
  }
  Joint_Master.page_results[0].side[0].mnv_interaction = 1;
  auto texts = Results();
  EXPECT_TRUE(Has(texts, "MNV-Interaktion"));
  EXPECT_TRUE(Has(texts, "Biegung"));  // the second combination's
  Joint_Master.geometry.use_mnv_interaction = 0;
  Joint_Master.page_results[1].side[0].mnv_interaction = 1;
  texts = Results();
  EXPECT_TRUE(Has(texts, "MNV-Interaktion"));
  EXPECT_FALSE(Has(texts, "Biegung"));
}

// The tension plate's bolted connection shows the tension-plate utilisation; a splice-plate
// value of the same side is not the tension plate's.
TEST_F(RegisterPages, TensionPlateBoltsRowShowsTheTensionPlateUtilisation) {
  Alloc_Load_Set(&Joint_Master.load_set, 1, Load_Mode_Node);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.max_utilisation = 0.65;
  Joint_Master.page_results[0].utilisation = 0.65;
  Joint_Master.page_results[0].side[0].utilisation = 0.65;
  Joint_Master.page_results[0].side[0].u_z = 0.55;
  Joint_Master.page_results[0].side[0].u_splice_plates = 0.3;
  const auto texts = Results();
  EXPECT_TRUE(Has(texts, "Zuglasche - Schraubenverbindungen"));
  EXPECT_TRUE(Has(texts, "55%"));
  EXPECT_FALSE(Has(texts, "30%"));
}

TEST_F(RegisterPages, SplicePlateVariantHasItsOwnSettingsAndResultsLayout) {
  setenv("JX_APPLICATION_NUMBER", "165", 1);
  Variant_UA_UB_Flag = 0;
  Reset_Joint_Record(&Joint_Master);
  auto texts = Settings();
  EXPECT_TRUE(Has(texts, "JX-EC3UD"));
  EXPECT_TRUE(Has(texts, "Nachweis der Laschenverbindung"));
  EXPECT_TRUE(Has(texts, "= Träger links"_cp));
  EXPECT_FALSE(Has(texts, "weitere Einstellungen"));
  // One side with plate and bolt values in the top flange group: "Laschennachweis" alone.
  Alloc_Load_Set(&Joint_Master.load_set, 1, Load_Mode_Node);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.max_utilisation = 0.7;
  Joint_Master.page_results[0].utilisation = 0.7;
  Joint_Master.page_results[0].side[0].u_splice_plates = 0.7;
  Splice_Group_Result_Rec& top = Joint_Master.page_results[0].side[0].splice_plate_results.groups[Splice_Group_Top];
  top.u_plates = 0.4;
  top.u_inner_plates = 0.6;  // the plates show the larger of 0.4 and 0.6
  top.u_bolts_shear = 0.3;
  top.u_bearing = 0.5;
  top.u_group = 0.6;
  texts = Results();
  EXPECT_TRUE(Has(texts, "Laschennachweis"));
  EXPECT_TRUE(Has(texts, "Spannungen im Obergurt"));
  EXPECT_TRUE(Has(texts, "60%"));
  EXPECT_TRUE(Has(texts, "50%"));
  EXPECT_TRUE(Has(texts, "maßgeb. Lk anzeigen"_cp));
}

// A beam the splice stress method cannot take: that combination gets the failure bar instead of
// its percentage, and the page ends naming the method even though every utilisation is small.
TEST_F(RegisterPages, SplicePageNamesAMethodThatDoesNotApply) {
  setenv("JX_APPLICATION_NUMBER", "165", 1);
  Variant_UA_UB_Flag = 0;
  Reset_Joint_Record(&Joint_Master);
  Alloc_Load_Set(&Joint_Master.load_set, 2, Load_Mode_Node);
  Alloc_Load_Case_Page_Results(&Joint_Master);
  Joint_Master.not_all_verified = 0;
  Joint_Master.max_utilisation = 0.3;
  Joint_Master.page_results[0].utilisation = 0.2;
  Joint_Master.page_results[1].utilisation = 0.37;
  const std::string method = "Verfahren nicht anwendbar (s. Druckliste) !!";
  const std::string capacity = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"_cp;
  auto texts = Results();
  EXPECT_FALSE(Has(texts, method));
  EXPECT_TRUE(Has(texts, "37%"));
  Joint_Master.page_results[1].side[1].splice_plate_results.method_not_applicable = 1;
  texts = Results();
  EXPECT_TRUE(Has(texts, method));
  EXPECT_FALSE(Has(texts, capacity));
  EXPECT_TRUE(Has(texts, "20%"));
  EXPECT_FALSE(Has(texts, "37%"));
}

}  // namespace
