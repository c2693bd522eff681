// The profile description in the list. Section values by hand: rolled H 300 × 200 × 10 × 15,
// r 20: A = 2·200·15 + 270·10 + (4 − π)·20² = 9043.4 mm²; d_w = 300 − 30 − 40 = 230;
// c_f = (200 − 10 − 40)/2 = 75.
#include <gtest/gtest.h>

#include <string>

#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_test_support.h"
#include "profiles/profile_printout.h"

namespace {

std::string Plain(const std::string& raw) {
  std::string out;
  for (const std::string& line : Lines_Of(raw))
    if (!line.empty() && line[0] == ' ') out += line.substr(1);
  return out;
}

Steel_Profile_Rec Rolled_H() {
  Steel_Profile_Rec p;
  Reset_Steel_Profile(&p);
  p.source = Profile_Source_Parametrised;
  p.profile_class = Profile_Class_H;
  p.rolled = 1;
  p.h = 300, p.t_w = 10, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 15, p.r = 20;
  Set_Material_Standard(&p.material);
  return p;
}

std::string Printed(Steel_Profile_Rec p, int long_form, int values, int options) {
  Reset_List_Stream_For_Test();
  List_Capture list;
  const double indent = Get_List_Left_Indent();
  Print_Profile_Parameters(&p, list.stream(), long_form, values, options);
  EXPECT_EQ(Get_List_Left_Indent(), indent);
  End_List_Paragraph(list.stream());
  return Plain(list.text());
}

}  // namespace

TEST(Profile_Printout, RolledHLongFormWithValues) {
  const std::string text = Printed(Rolled_H(), 1, 1, 0);
  const std::string head = std::string("Profilparameter (H-Profil):\n") +
                           "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"_cp +
                           "Flanschbreite b╬\\f╬r = 200.0 mm, Flanschdicke t╬\\f╬r = 15.0 mm, gewalzt mit r = 20.0 mm\n"_cp +
                           "gewalztes Profil, Ausrundungsradius r = 20.0 mm\n" +
                           "Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 230.0 mm\n"_cp +
                           "Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 75.0 mm\n"_cp +
                           "Schwerpunktabstand von oben z╬\\s╬r = 150.0 mm\n"_cp + "Querschnittsfläche A = 90.43 cm²"_cp;
  EXPECT_EQ(text.substr(0, head.size()), head) << text;
}

TEST(Profile_Printout, ShortFormHoldsFourValuesALine) {
  const std::string text = Printed(Rolled_H(), 0, 1, 0);
  const std::size_t a = text.find("A = 90.43 cm², I╬\\y╬r = "_cp);
  ASSERT_NE(a, std::string::npos) << text;
  const std::size_t y_s = text.find(", y╬\\s╬r = -100.0 mm\nz╬\\s╬r = 150.0 mm\n"_cp, a);
  EXPECT_NE(y_s, std::string::npos) << text;
  EXPECT_NE(text.find("I╬\\T╬r = "_cp, a), std::string::npos) << text;
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1),
            std::string("Profilparameter (H-Profil):\n") +
                "h = 300.0 mm, t╬\\w╬r = 10.0 mm, b╬\\f╬r = 200.0 mm, t╬\\f╬r = 15.0 mm, gewalzt mit r = 20.0 mm\n"_cp);
}

TEST(Profile_Printout, SourcesWeldsAndImpossibleClasses) {
  Steel_Profile_Rec library = Rolled_H();
  library.source = Profile_Source_Library;
  std::snprintf(library.name, sizeof library.name, "%s", "HE280A   ");
  EXPECT_EQ(Printed(library, 1, 0, 0), "Profil  HE280A\n");
  EXPECT_EQ(Printed(library, 1, 0, 1).rfind("Profil  HE280A, ", 0), 0u);

  Steel_Profile_Rec imported = Rolled_H();
  imported.source = Profile_Source_Imported;
  EXPECT_EQ(Printed(imported, 1, 1, 0), "");

  Steel_Profile_Rec welded = Rolled_H();
  welded.rolled = 0, welded.r = 0, welded.a_o = 4.0, welded.a_u = 4.0005;
  std::string text = Printed(welded, 1, 0, 0);
  EXPECT_NE(text.find("Flanschdicke t╬\\f╬r = 15.0 mm\nKehlnaht a = 4.0 mm\n"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("geschweißtes Profil, Kehlnahtdicke a = 4.0 mm\n"_cp), std::string::npos) << text;
  welded.a_u = 4.005;
  text = Printed(welded, 1, 0, 0);
  EXPECT_NE(text.find("\noben Kehlnaht a╬\\o╬r = 4.0 mm, unten Kehlnaht a╬\\u╬r = 4.0 mm\n"_cp), std::string::npos)
      << text;

  Steel_Profile_Rec channel = Rolled_H();
  channel.profile_class = Profile_Class_U;
  channel.t_fo = channel.t_fu = 11.5, channel.r = 11.5, channel.r_2 = 6.0;
  text = Printed(channel, 1, 0, 0);
  EXPECT_NE(text.find("Schenkeldicken t╬\\f╬r = 11.5 mm, gewalzt mit r = 11.5 mm\n"_cp), std::string::npos) << text;
  EXPECT_NE(text.find("gewalztes Profil, Ausrundungsradien r = 11.5 mm, r╬\\2╬r = 6.0 mm\n"_cp), std::string::npos)
      << text;

  Steel_Profile_Rec hollow = Rolled_H();
  hollow.profile_class = Profile_Class_Rectangular_Hollow;
  hollow.r_2 = 10;
  text = Printed(hollow, 1, 0, 0);
  EXPECT_NE(text.find("gewalzt mit r = 20.0 mm, r╬\\2╬r = 10.0 mm\nkaltgefertigt\n"_cp), std::string::npos) << text;
  hollow.r_2 = 0;
  EXPECT_NE(Printed(hollow, 1, 0, 0).find("gewalzt mit r = 20.0 mm, kaltgefertigt\n"), std::string::npos);

  Steel_Profile_Rec none = Rolled_H();
  none.profile_class = Profile_Class_Default;
  EXPECT_EQ(Printed(none, 1, 1, 1),
            "Profilparameter (Default):\n╬HProfil nicht möglich "_cp + std::string(Get_Failure_Mark()) + "\n");
}
