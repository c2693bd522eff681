// Every stiffener that carries a force is verified: in the list's stiffener checks each plate
// that gets a force shows that force, its cross-section checks and each of its welds with a
// utilisation. Run over the stiffened joints of the bundled examples and the variants of them
// that load a stiffener otherwise left aside: the mirrored frame corner (its tension stiffener
// at the beam's lower flange) and a haunch rib under a flange that is pressed in one
// combination and pulled in the other.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "example_input.h"
#include "foundation/code_page.h"
#include "list_capture.h"
#include "verification/joint_verification.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The list of one input file of an example, edited and verified for the application named.
std::string Verified_List(const char* example, const char* file, const char* application,
                          const std::function<void(Joint_Rec&)>& edit) {
  Batch_Run run;
  German_Annex annex;
  setenv("JX_APPLICATION_NUMBER", application, 1);
  Joint_Rec joint{};
  std::string list;
  const std::string path = std::string(JX_SOURCE_DIR) + "/examples/" + example + "/" + file;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    Init_New_Joint_Record(&joint);
    const int read = Read_Joint_File(f, &joint);
    std::fclose(f);
    if (read == 0) {
      edit(joint);
      list = Captured_List([&](FILE* out) { Run_Joint_Verification(&joint, out); });
    }
    Free_Joint_Record(&joint);
  }
  setenv("JX_APPLICATION_NUMBER", "153", 1);
  return list;
}

// "F_x,Ed = … kN": a stiffener's design force (not the line that turns it into the other kind).
bool Is_Force_Line(const std::string& line) {
  const std::size_t symbol = line.find(",Ed╬r"_cp);
  return symbol != std::string::npos && symbol == line.find(",Ed╬r = "_cp) && Has(line, " kN");
}

// The stiffener sections of a list: from their heading to the next numbered heading.
std::vector<std::string> Stiffener_Sections(const std::string& list) {
  std::vector<std::string> sections;
  const std::string heading = "tNachweis der Stegsteifen"_cp;
  for (std::size_t at = list.find(heading); at != std::string::npos; at = list.find(heading, at + 1)) {
    const std::size_t end = list.find("╬H╬@"_cp, at + heading.size());
    sections.push_back(list.substr(at, end == std::string::npos ? std::string::npos : end - at));
  }
  return sections;
}

// One stiffener's block: from its force line "F_x,Ed = … kN" to the next force line or the
// section's end. Each must name a force above zero, check the plate (a cross-section with a
// U) and check every weld it names, with at least one weld.
void Expect_Every_Loaded_Stiffener_Verified(const std::string& list, const char* what) {
  SCOPED_TRACE(what);
  const std::vector<std::string> sections = Stiffener_Sections(list);
  ASSERT_FALSE(sections.empty()) << list.size();
  int blocks = 0;
  for (const std::string& s : sections) {
    std::size_t at = 0;
    while ((at = s.find("\n F╬\\"_cp, at)) != std::string::npos) {
      const std::size_t line_end = s.find('\n', at + 1);
      const std::string line = s.substr(at + 1, line_end - at - 1);
      if (!Is_Force_Line(line)) {
        at = line_end;
        continue;
      }
      std::size_t next = s.find("\n F╬\\"_cp, line_end);
      while (next != std::string::npos && !Is_Force_Line(s.substr(next + 1, s.find('\n', next + 1) - next - 1)))
        next = s.find("\n F╬\\"_cp, next + 1);
      const std::string block = s.substr(at, next == std::string::npos ? std::string::npos : next - at);
      const double F = std::atof(line.substr(line.rfind(" = ") + 3).c_str());
      EXPECT_GT(std::abs(F), 0.0) << line;
      const std::size_t plate = block.find("╬_Querschnitt"_cp);
      EXPECT_NE(plate, std::string::npos) << block;
      if (plate != std::string::npos) {
        EXPECT_TRUE(Has(block.substr(plate), "  ê  U = "_cp)) << block;
      }
      int welds = 0;
      for (std::size_t w = block.find("╬_Schweißnähte"_cp); w != std::string::npos;
           w = block.find("╬_Schweißnähte"_cp, w + 1)) {
        const std::size_t w_end = block.find("╬_"_cp, w + 2);
        EXPECT_TRUE(Has(block.substr(w, w_end == std::string::npos ? std::string::npos : w_end - w), "U╬\\╬r = "_cp))
            << block.substr(w, 600);
        ++welds;
      }
      EXPECT_GT(welds, 0) << block;
      ++blocks;
      at = next == std::string::npos ? s.size() : next;
    }
  }
  EXPECT_GT(blocks, 0) << sections.front();
}

void Reverse_Moments(Joint_Rec& j) {
  Load_Case_Rec* c = Get_Load_Mode_Cases(&j.load_set, j.load_set.mode);
  for (int i = 0; i < j.load_set.count; ++i) c[i].b[1] = -c[i].b[1];
}

TEST(StiffenersVerified, EveryLoadedStiffenerShowsItsForcePlateAndWelds) {
  const auto detailed = [](Joint_Rec& j) { j.print_options.results_level = 2; };
  Expect_Every_Loaded_Stiffener_Verified(Verified_List("stiffened", "P1_01.INP", "153", detailed), "stiffened P1");
  Expect_Every_Loaded_Stiffener_Verified(Verified_List("stiffened", "P2_01.INP", "154", detailed), "stiffened P2");
  Expect_Every_Loaded_Stiffener_Verified(Verified_List("tension_plate", "P1_01.INP", "154",
                                                       [&](Joint_Rec& j) {
                                                         detailed(j);
                                                         j.stiffener_check = 1;
                                                         Reverse_Moments(j);
                                                       }),
                                         "mirrored frame corner");
  // The haunch rib 10 mm without width (the flange edge to the web), welds 5 and 4: at the
  // kink the flange is pressed in LK 1 and pulled in LK 2 (the moment changes sign along the
  // haunch), and the rib is verified in both.
  const std::string haunch = Verified_List("haunch", "P1_01.INP", "153", [&](Joint_Rec& j) {
    detailed(j);
    j.stiffener_check = 1;
    j.check_haunch_beam_connection = 1;
    Beam_Member_Rec& m = j.geometry.sides[0].beam;
    m.beam_stiffeners = 1;
    m.beam_stiffener.t = 10.0;
    m.a_st_f_b = 5.0;
    m.a_st_w_b = 4.0;
  });
  Expect_Every_Loaded_Stiffener_Verified(haunch, "haunch rib");
  EXPECT_TRUE(Has(haunch, "Nachweis als Zugsteife mit F╬\\t,Ed╬r = "_cp)) << haunch.size();
}

}  // namespace
