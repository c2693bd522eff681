// The window saves what the page shows: each edit is made through the event script on a copy
// of an example and saved with "speichern und beenden"; the saved input is read back field by
// field as the batch road reads it, and the list the save wrote is byte for byte the list that
// -refresh writes of the saved input. Before, an unticked "einheitliche Schrauben" was saved as
// ticked with the joint's bolt, a splice's bolts were listed as preloaded by the save and not by
// -refresh, bounds the joint set after an edit changed values without a word, opening the
// column page dropped a parametrised column's name, and a save of a save was not byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "fixtures/reference_deck.h"
#include "fixtures/saved_input.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "foundation/refresh_mode.h"
#include "joint/joint_defaults.h"
#include "joint/joint_record.h"
#include "joint/project_file.h"

namespace {

namespace fs = std::filesystem;
using namespace reference_deck;

// The X button, then OK of the end dialog with its preset "speichern und beenden".
constexpr const char* Save = "click 1249 27\nclick 740 570\n";

struct Case {
  const char* what;
  const char* example;
  const char* application;
  const char* position;  // "P1", "P2"
  const char* edit;      // events after the start
  const char* said;      // a box the transcript must hold (UTF-8), or null
  std::function<void(const Joint_Rec&, const std::string& list)> saved;
  const char* unsaid = nullptr;  // a text the transcript must not hold
};

// The session on a copy of the example, then -refresh of the saved input in a folder of its
// own: the two lists are the same bytes.
void Edit_Save_And_Refresh(const Case& c) {
  SCOPED_TRACE(c.what);
  const fs::path example = fs::path(JX_SOURCE_DIR) / "examples" / c.example;
  const std::string input = std::string(c.position) + "_01.INP";
  const std::string list_name = std::string(c.position) + "_01.OLI";
  const std::string env = std::string("JX_APPLICATION_NUMBER=") + c.application;
  const std::string arguments = std::string(c.position) + " 5 1 1";
  Temp_Folder session, refresh;
  for (const std::string& file : {input, std::string(c.position) + "_01.TXT"}) {
    fs::copy_file(example / file, fs::path(session.Path()) / file);
  }
  session.Write("script", std::string(c.edit) + Save);
  ASSERT_EQ(Run_Jxec3(session.Path(), arguments, env + " JX_UI_SCRIPT='" + session.File("script") + "'"), 1)
      << session.Read("err");
  const std::string transcript = session.Read("transcript");
  if (c.said != nullptr) {
    EXPECT_NE(transcript.find(c.said), std::string::npos) << transcript;
  }
  if (c.unsaid != nullptr) {
    EXPECT_EQ(transcript.find(c.unsaid), std::string::npos) << transcript;
  }
  fs::copy_file(session.File(input), refresh.File(input));
  fs::copy_file(example / (std::string(c.position) + "_01.TXT"), refresh.File(std::string(c.position) + "_01.TXT"));
  ASSERT_EQ(Run_Jxec3(refresh.Path(), arguments + " -refresh", env), 1) << refresh.Read("err");
  const std::string saved_list = session.Read(list_name);
  ASSERT_FALSE(saved_list.empty());
  EXPECT_TRUE(saved_list == refresh.Read(list_name)) << "the save's list is not -refresh's list of the saved input";
  const Saved_Input saved(session.File(input), fs::path(session.Path()) / "dram", c.application);
  ASSERT_TRUE(saved.read);
  c.saved(saved.joint, saved_list);
}

// examples/position: "einheitliche Schrauben" (register 1) unticked, then the right side's
// own bolt M22 chosen on its connection page (the bolt size list one step down from M20).
// examples/splice_plates: "einheitliche Schraubensorte" unticked; the patterns keep the joint's
// M16 10.9 HV bolts, preloaded by their HV set on both roads.
TEST(WindowSavesWhatItShows, UntickedUniformBoltsAreSavedWithTheSidesOwnBolt) {
  const Case cases[] = {
      {"position: the side's M22", "position", "153", "P1",
       "tab 10001\nclick 45 146\ntab 10003\nclick 193 694\nkey Down\nkey Enter\n", nullptr,
       [](const Joint_Rec& j, const std::string& list) {
         EXPECT_EQ(j.uniform_bolts, 0);
         EXPECT_DOUBLE_EQ(j.geometry.sides[0].bolts.d, 22.0);  // M22: d = 22 mm
         EXPECT_NE(list.find("S235,M22,10.9(HV)"), std::string::npos);
         EXPECT_EQ(list.find("S235,M20,10.9(HV)"), std::string::npos);
       }},
      {"splice_plates: the patterns' own bolts", "splice_plates", "165", "P1", "tab 10001\nclick 45 240\n", nullptr,
       [](const Joint_Rec& j, const std::string&) {
         EXPECT_EQ(j.uniform_bolts, 0);
         EXPECT_EQ(j.geometry.splice_sets[0].bolts_left.fastener.hv_set, 1);
       }},
  };
  for (const Case& c : cases) Edit_Save_And_Refresh(c);
}

// A bound that the joint sets after the edit is said as the field's own bounds are, and the box
// names the field. examples/position, right connection: end plate b_p 280 mm, beam web t_w
// 8.0 mm, washer d_w 37 mm (M20): e_2 ≤ (280 − 8.0 − 37)/2 = 117.5 mm. A haunch angle below the
// beam's slope (0°) makes no haunch: −15° is taken as 0°. An end plate of 0 mm is none and is
// refused (the page kept 20 mm).
TEST(WindowSavesWhatItShows, BoundsTheJointSetsAreSaidWithTheFieldsName) {
  const Case cases[] = {
      {"e_2 = 1e5", "position", "153", "P1", "tab 10003\nclick 319 842\nvalue 1e5\n",
       "message: Anschluss rechts, Schraubenabstand e2: | Der Wert darf 117.5 nicht überschreiten. | Die "
       "Unterlegscheiben (d = 37.0 mm) dürfen nicht auf den Trägersteg reichen: e2 ≤ (b_p - t_w - d)/2 = (280.0 - 8.0 - "
       "37.0)/2 = 117.5 mm. | Übernommen wird 117.5 statt 100000.",
       [](const Joint_Rec& j, const std::string&) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].e_2, 117.5); }},
      {"haunch angle -15", "position", "153", "P1",
       "tab 10003\nclick 24 140\nclick 330 168\nvalue 400\nclick 330 236\nvalue -15\n",
       "Anschluss rechts, Neigungswinkel der Voute αv: | Der Wert darf 0.00 nicht unterschreiten. | Übernommen wird "
       "0.00 statt -15.",
       [](const Joint_Rec& j, const std::string&) {
         EXPECT_DOUBLE_EQ(j.geometry.sides[0].beam.theta_v, 0.0);
         EXPECT_DOUBLE_EQ(j.geometry.sides[0].beam.L_v, 400.0);
       }},
      {"end plate of 0 mm", "position", "153", "P1", "tab 10003\nclick 320 256\nvalue 0\n",
       "message: Anschluss rechts, Blechdicke tp: | Der Wert 0 ist hier nicht zulässig. Die Blechdicke muss größer als "
       "0 mm sein. | Der bisherige Wert 20.0 bleibt.",
       [](const Joint_Rec& j, const std::string&) { EXPECT_DOUBLE_EQ(j.geometry.sides[0].end_plate.t, 20.0); }},
  };
  for (const Case& c : cases) Edit_Save_And_Refresh(c);
}

// Opening a page changes nothing: examples/stiffened P2 (application 154), whose column is a
// parametrised profile stored as "I 500x300x9x7", keeps that name when the column page is
// opened and the joint saved.
TEST(WindowSavesWhatItShows, OpeningTheColumnPageKeepsAParametrisedColumnsName) {
  const Case c{"stiffened P2, column page", "stiffened", "154", "P2", "tab 10002\n", nullptr,
               [](const Joint_Rec& j, const std::string&) {
                 EXPECT_EQ(j.geometry.column.source, Profile_Source_Parametrised);
                 EXPECT_EQ(Trimmed(j.geometry.column.name), "I 500x300x9x7");
               }};
  Edit_Save_And_Refresh(c);
}

// A name is the user's until the user types another: the same column's source turned to
// "Profil aus Profilmanager" (the radio button at 24, 114) keeps "I 500x300x9x7", which the
// library does not hold, with its blank, and says so once; typed anew, such a name loses its
// blanks as before.
TEST(WindowSavesWhatItShows, ASourceTurnedToTheLibraryKeepsTheColumnsName) {
  const Case cases[] = {
      {"stiffened P2, source turned", "stiffened", "154", "P2", "tab 10002\nclick 24 114\n",
       "message: Stütze | Das Profil I 500x300x9x7 ist in der Bibliothek nicht vorhanden.",
       [](const Joint_Rec& j, const std::string& list) {
         EXPECT_EQ(j.geometry.column.source, Profile_Source_Library);
         EXPECT_EQ(Trimmed(j.geometry.column.name), "I 500x300x9x7");
         EXPECT_NE(list.find("I 500x300x9x7"), std::string::npos);
         EXPECT_EQ(list.find("I500x300x9x7"), std::string::npos);
       },
       "vorhanden.\nmessage: Stütze | Das Profil I 500x300x9x7 ist"},
      {"stiffened P2, a name typed", "stiffened", "154", "P2",
       "tab 10002\nclick 24 114\nclick 190 203\nvalue I 400x200x8x6\n", nullptr,
       [](const Joint_Rec& j, const std::string&) {
         EXPECT_EQ(Trimmed(j.geometry.column.name), "I400x200x8x6");
       }},
  };
  for (const Case& c : cases) Edit_Save_And_Refresh(c);
}

// A stiffener ticked on the column page shows and saves values a stiffener can have, never
// 0.0 mm: the thickness of the flange it carries on, the welds 4 mm. examples/position: the
// column's stiffeners (box at 345, 115) and the right beam's (346, 642) take the HE 280 A beam's
// flange, t_f = 13 mm; a thickness typed after the tick stays, also 0. examples/stiffened P2:
// "Diagonalsteifen" (346, 259) takes the IPE 400 beam's flange, t_f = 13.5 mm. Before, every
// field showed 0.0.
TEST(WindowSavesWhatItShows, ATickedStiffenerShowsValuesAStiffenerCanHave) {
  const Case cases[] = {
      {"column stiffeners", "position", "153", "P1", "tab 10002\nclick 345 115\n", nullptr,
       [](const Joint_Rec& j, const std::string&) {
         EXPECT_EQ(j.geometry.column_stiffeners, 1);
         EXPECT_DOUBLE_EQ(j.geometry.column_stiffener.t, 13.0);
         EXPECT_DOUBLE_EQ(j.geometry.a_st_f_c, 4.0);
         EXPECT_DOUBLE_EQ(j.geometry.a_st_w_c, 4.0);
       }},
      {"beam stiffeners", "position", "153", "P1", "tab 10002\nclick 346 642\n", nullptr,
       [](const Joint_Rec& j, const std::string&) {
         const Beam_Member_Rec& b = j.geometry.sides[0].beam;
         EXPECT_EQ(b.beam_stiffeners, 1);
         EXPECT_DOUBLE_EQ(b.beam_stiffener.t, 13.0);
         EXPECT_DOUBLE_EQ(b.a_st_f_b, 4.0);
         EXPECT_DOUBLE_EQ(b.a_st_w_b, 4.0);
       }},
      {"column stiffeners, 0 typed", "position", "153", "P1", "tab 10002\nclick 345 115\nclick 555 150\nvalue 0\n",
       nullptr,
       [](const Joint_Rec& j, const std::string&) {
         EXPECT_EQ(j.geometry.column_stiffeners, 1);
         EXPECT_DOUBLE_EQ(j.geometry.column_stiffener.t, 0.0);
         EXPECT_DOUBLE_EQ(j.geometry.a_st_f_c, 4.0);
       }},
      {"diagonal stiffeners", "stiffened", "154", "P2", "tab 10002\nclick 346 259\n", nullptr,
       [](const Joint_Rec& j, const std::string&) {
         EXPECT_EQ(j.geometry.column_stiffeners, 2);
         EXPECT_DOUBLE_EQ(j.geometry.diagonal_stiffener.t, 13.5);
         EXPECT_DOUBLE_EQ(j.geometry.column_stiffener.t, 20.0);  // as stored
       }},
  };
  for (const Case& c : cases) Edit_Save_And_Refresh(c);
}

// A linked member takes the whole profile at once: examples/splice_plates, HE400A typed for the
// left beam while the right one is "= Träger links"; both beams are HE 400 A (h 390, b 300, t_w
// 11, t_f 19, r 27 mm) and no box speaks of stored dimensions, since none were stored.
TEST(WindowSavesWhatItShows, ALinkedBeamTakesTheTypedProfileWhole) {
  const Case c{"splice_plates, HE400A", "splice_plates", "165", "P1", "tab 10001\nclick 250 527\nvalue HE400A\ntab 10005\n",
               nullptr,
               [](const Joint_Rec& j, const std::string&) {
                 for (const Joint_Side_Rec& side : j.geometry.sides) {
                   const Steel_Profile_Rec& p = side.beam.profile;
                   EXPECT_EQ(Trimmed(p.name), "HE400A");
                   EXPECT_DOUBLE_EQ(p.h, 390.0);
                   EXPECT_DOUBLE_EQ(p.b_fo, 300.0);
                   EXPECT_DOUBLE_EQ(p.t_w, 11.0);
                   EXPECT_DOUBLE_EQ(p.t_fo, 19.0);
                   EXPECT_NEAR(p.r, 27.0, 1e-5);
                 }
               },
               "gespeicherten Abmessungen"};
  Edit_Save_And_Refresh(c);
}

// A save of an unchanged save writes the same bytes: every value that was not edited is written
// as it was read (a negative zero, a derived length).
TEST(WindowSavesWhatItShows, ASaveOfAnUnchangedSaveIsByteForByte) {
  for (const char* example : {"splice_plates", "haunch", "tension_plate", "position"}) {
    SCOPED_TRACE(example);
    const fs::path from = fs::path(JX_SOURCE_DIR) / "examples" / example;
    const std::string application = Read_Deck(from / "DECK").front().application;
    const std::string env = "JX_APPLICATION_NUMBER=" + (application.empty() ? std::string("153") : application);
    Temp_Folder folder;
    for (const char* file : {"P1_01.INP", "P1_01.TXT"}) fs::copy_file(from / file, fs::path(folder.Path()) / file);
    folder.Write("script", Save);
    const std::string script = " JX_UI_SCRIPT='" + folder.File("script") + "'";
    ASSERT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1", env + script), 1) << folder.Read("err");
    const std::string first = folder.Read("P1_01.INP");
    ASSERT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1", env + script), 1) << folder.Read("err");
    const std::string second = folder.Read("P1_01.INP");
    EXPECT_TRUE(first == second) << "the second save differs from the first";
  }
}

// An input saved after an edit and then saved again without one is the same bytes: the first
// save writes the values the reading evens out as the next start holds them. Before, a load
// cell typed on a splice-plate joint was copied into the tables of the other input modes, which
// the next start clears (the second save dropped M = 100 kNm from them), and the web plates
// set centred on the web were saved with the offset of the old choice (0.000000, then the
// derived -0.000000).
TEST(WindowSavesWhatItShows, ASaveAfterAnEditSavedAgainUnchangedIsByteForByte) {
  struct Edit {
    const char* example;
    const char* application;
    const char* events;
  };
  for (const Edit& e : {Edit{"splice_plates", "165", "tab 10004\nclick 263 242\nvalue 50\ntab 10001\n"},
                        Edit{"splice_plates", "165", "tab 10003\nclick 25 614\n"},
                        Edit{"position", "153", "tab 10003\nclick 320 256\nvalue 25\n"}}) {
    SCOPED_TRACE(std::string(e.example) + ": " + e.events);
    const fs::path from = fs::path(JX_SOURCE_DIR) / "examples" / e.example;
    const std::string env = std::string("JX_APPLICATION_NUMBER=") + e.application;
    Temp_Folder folder;
    for (const char* file : {"P1_01.INP", "P1_01.TXT"}) fs::copy_file(from / file, fs::path(folder.Path()) / file);
    const std::string script = " JX_UI_SCRIPT='" + folder.File("script") + "'";
    folder.Write("script", std::string(e.events) + Save);
    ASSERT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1", env + script), 1) << folder.Read("err");
    const std::string edited = folder.Read("P1_01.INP");
    EXPECT_FALSE(edited == File_Text(from / "P1_01.INP")) << "the edit was not saved";
    folder.Write("script", Save);
    ASSERT_EQ(Run_Jxec3(folder.Path(), "P1 5 1 1", env + script), 1) << folder.Read("err");
    EXPECT_TRUE(edited == folder.Read("P1_01.INP")) << "the unchanged save differs from the edited one";
  }
}

// Each register page keeps its own place: after the column page of examples/two_sided was
// scrolled down, the left connection opens at its top, so that the press on its end plate's
// "Blechdicke t_p" (320, 279 at the top) takes the 25 typed. Before, the column page's offset
// carried over and the press landed elsewhere on the page.
TEST(WindowSavesWhatItShows, EachPageOpensAtItsOwnPlace) {
  const Case c{"left end plate after a scrolled column page", "two_sided", "153", "P1",
               "tab 10002\nwheel -15\ntab 10006\nclick 320 279\nvalue 25\n", nullptr,
               [](const Joint_Rec& j, const std::string&) {
                 EXPECT_DOUBLE_EQ(j.geometry.sides[1].end_plate.t, 25.0);
                 EXPECT_DOUBLE_EQ(j.geometry.sides[0].end_plate.t, 20.0);
               }};
  Edit_Save_And_Refresh(c);
}

// A look at the load page changes nothing: opening "Schnittgrößen", going back to the first page
// and saving writes what a save without the look writes (the forces the file holds for the other
// input modes stay as they were read; only an edited cell stores the table into them).
TEST(WindowSavesWhatItShows, ALookAtTheLoadPageChangesNothing) {
  // The examples whose files hold other forces, or none, in the arrays of the other modes.
  for (const auto& [example, position] : {std::pair{"stiffened", "P2"}, std::pair{"haunch", "P1"},
                                           std::pair{"welded_splice", "P1"}, std::pair{"flange_cleat", "P1"},
                                           std::pair{"splice_plates", "P1"}}) {
    SCOPED_TRACE(std::string(example) + " " + position);
    const fs::path from = fs::path(JX_SOURCE_DIR) / "examples" / example;
    std::string application;
    for (const Deck_Run& run : Read_Deck(from / "DECK"))
      if (run.arguments.rfind(position, 0) == 0) application = run.application;
    const std::string env = "JX_APPLICATION_NUMBER=" + (application.empty() ? std::string("153") : application);
    const std::string input = std::string(position) + "_01.INP";
    std::string saved[2];
    for (int look = 0; look < 2; ++look) {
      Temp_Folder folder;
      for (const std::string& file : {input, std::string(position) + "_01.TXT"})
        fs::copy_file(from / file, fs::path(folder.Path()) / file);
      folder.Write("script", std::string(look ? "tab 10004\ntab 10001\n" : "") + Save);
      ASSERT_EQ(Run_Jxec3(folder.Path(), std::string(position) + " 5 1 1",
                          env + " JX_UI_SCRIPT='" + folder.File("script") + "'"),
                1)
          << folder.Read("err");
      saved[look] = folder.Read(input);
    }
    EXPECT_TRUE(saved[0] == saved[1]) << "the look at the load page changed the saved input";
  }
}

}  // namespace
