#include "annex/nad_norms.h"

#include <cstdio>
#include <cstring>

#include "annex/nad_params.h"
#include "annex/nad_text_io.h"
#include "foundation/code_page.h"
#include "platform/native_path.h"

namespace {

int EC2_Edition_Switch = 1;

struct Designation {
  const char* full;
  const char* brief;
  const char* full_edition;
  const char* brief_edition;
};

constexpr unsigned int Highest_Norm_Code = 33;

const Designation Designations[Highest_Norm_Code + 1] = {
    /* 0 */ {"DIN 1045", "DIN 1045", "DIN 1045 (7.88)", "DIN 1045 (7.88)"},
    /* 1 */ {"DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (7.01)"},
    /* 2 */ {"DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102 (3.03)"},
    /* 3 */ {"ÖNORM B 4700"_cp, "ÖN B 4700"_cp, "ÖNORM B 4700 (6.01)"_cp, "ÖN B 4700 (6.01)"_cp},
    /* 4 */ {"EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2 (1.11)"},
    /* 5 */ {"DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101 (3.03)"},
    /* 6 */ {"DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103 (3.03)"},
    /* 7 */ {"DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104 (3.03)"},
    /* 8 */ {"DIN 1055-100", "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)"},
    /* 9 */ {"DIN 1053-100", "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)"},
    /* 10 */ {"EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2 (12.10)"},
    /* 11 */ {"EN 1990 (EC 0)", "EC 0", "EN 1990 (EC 0, 12.10)", "EC 0 (12.10)"},
    /* 12 */ {"EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau, 12.10)", "EC 3-1-1 (12.10)"},
    /* 13 */
    {"EN 1993-1-8 (EC 3, Anschlüsse)"_cp, "EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"_cp, "EC 3-1-8 (12.10)"},
    /* 14 */ {"", "", "", ""},
    /* 15 */ {"", "", "", ""},
    /* 16 */ {"DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)"},
    /* 17 */ {"", "", "", ""},
    /* 18 */ {"", "", "", ""},
    /* 19 */ {"", "", "", ""},
    /* 20 */ {"", "", "", ""},
    /* 21 */
    {"EN 1992-2 (EC 2, Betonbrücken)"_cp, "EC 2-2", "EN 1992-2 (EC 2, Betonbrücken, 12.10)"_cp, "EC 2-2 (12.10)"},
    /* 22 */ {"EN 1996-1-1 (EC 6)", "EC 6", "EN 1996-1-1 (EC 6, 2.13)", "EC 6 (2.13)"},
    /* 23 */ {"EN 1991 (EC 1)", "EC 1", "EN 1991 (EC 1, 12.10)", "EC 1 (12.10)"},
    /* 24 */
    {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)", "EC 3-1-5 (10.19)"},
    /* 25 */ {"DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)"},
    /* 26 */ {"EN 1993-1-9 (EC 3, Ermüdung)"_cp, "EC 3-1-9", "EN 1993-1-9 (EC 3, Ermüdung, 12.10)"_cp, "EC 3-1-9 (12.10)"},
    /* 27 */ {"EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6 (12.10)"},
    /* 28 */ {"", "", "", ""},
    /* 29 */ {"EN 1999-1-1 (EC 9)", "EC 9-1-1", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1 (3.14)"},
    /* 30 */ {"", "", "", ""},
    /* 31 */ {"EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2 (12.10)"},
    /* 32 */ {"EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2 (12.10)"},
    /* 33 */
    {"prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)",
     "prEC 3-1-14 (9.23)"},
};

char Designation_Text[120];

// A literature line; annex lines carry the flag and appear only under the German annex.
struct Literature_Line {
  unsigned int code;
  int annex_only;
  const char* text;
};

// In code order; code 1 has two editions (the older one with the edition switch set).
const Literature_Line Literature[] = {
    {0, 0, "DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"_cp},
    {0, 0, "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"_cp},
    {0, 0, "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"_cp},
    {2, 0, "DIN-Fachbericht 102: Betonbrücken, März 2009"_cp},
    {3, 0, "ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung."_cp},
    {3, 0, "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"_cp},
    {4, 0, "EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -"},
    {4, 0, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp},
    {4, 0, "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
    {4, 1, "EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"},
    {5, 0, "DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"_cp},
    {8, 0, "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:"},
    {8, 0, "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"_cp},
    {9, 0, "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,"},
    {9, 0, "  Ausgabe September 2007"},
    {10, 0, "EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {10, 0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"_cp},
    {10, 0, "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
    {10, 1, "EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"},
    {11, 0, "EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;"},
    {11, 0, "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
    {11, 1, "EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"},
    {12, 0, "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {12, 0, "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"_cp},
    {12, 0, "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010"},
    {12, 0, "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp},
    {12, 1, "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018"},
    {13, 0, "EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {13, 0, "  Teil 1-8: Bemessung von Anschlüssen;"_cp},
    {13, 0, "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
    {13, 1, "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010"},
    {14, 0, "DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"},
    {15, 0, "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"},
    {16, 0, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {16, 0, "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"_cp},
    {16, 0, "  Ausgabe November 2008"},
    {16, 0, "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"_cp},
    {17, 0, "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"_cp},
    {17, 0, "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"_cp},
    {18, 0, "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln"},
    {18, 0, "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"_cp},
    {19, 0, "EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {19, 0, "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"_cp},
    {19, 0, "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
    {19, 1, "EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010"},
    {19, 1, "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -"_cp},
    {19, 1, "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"_cp},
    {20, 0, "EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -"},
    {20, 0, "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f³r den Brandfall;"_cp},
    {20, 0, "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
    {20, 1, "EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"},
    {21, 0, "EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -"},
    {21, 0, "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"_cp},
    {21, 0, "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
    {21, 1, "EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"},
    {22, 0, "EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -"},
    {22, 0, "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"_cp},
    {22, 0, "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
    {22, 1, "EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"},
    {23, 0, "EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;"},
    {23, 0, "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
    {23, 1, "EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"},
    {24, 0,
     "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige Bauteile;"_cp},
    {24, 0, "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019"},
    {24, 1, "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"},
    {25, 0, "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
    {26, 0, "EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"_cp},
    {26, 0, "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
    {26, 1, "EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"},
    {27, 0, "EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;"},
    {27, 0, "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
    {27, 1, "EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"},
    {28, 0, "EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -"},
    {28, 0, "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;"},
    {28, 0, "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
    {28, 1, "EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"},
    {29, 0, "EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -"},
    {29, 0, "  Teil 1-1: Allgemeine Bemessungsregeln;"},
    {29, 0, "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"_cp},
    {29, 1, "EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013"},
    {29, 1, "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"_cp},
    {30, 0, "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"_cp},
    {30, 0, "  Ausgabe Dezember 2017"},
    {31, 0, "EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -"},
    {31, 0, "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"_cp},
    {31, 1, "EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"},
    {32, 0, "EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -"},
    {32, 0, "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010"},
    {32, 1, "EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"},
    {33, 0, "prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -"},
    {33, 0, "  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;"},
    {33, 0, "  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023"},
};

const char* const DIN_1045_1_Older[] = {
    "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
    "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
    "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003"_cp,
    "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005",
};
const char* const DIN_1045_1_Newer[] = {
    "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
    "  Ausgabe August 2008",
    "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010"_cp,
};

// Five slots of two lines of up to 109 characters each.
char Literature_Slots[10][110];

}  // namespace

const char* Get_Norm_Designation(unsigned int code, int with_edition, int short_form) {
  if (code > Highest_Norm_Code) return "";
  const Designation& d = Designations[code];
  const char* text = with_edition ? (short_form ? d.brief_edition : d.full_edition) : (short_form ? d.brief : d.full);
  if (with_edition && EC2_Edition_Switch == 0) {
    // The newer editions of the German concrete standards.
    if (code == 1) return "DIN 1045-1 (8.08)";
    if (code == 2 || code == 5 || code == 6 || code == 7) {
      std::snprintf(Designation_Text, sizeof Designation_Text, "%s", text);
      char* edition = std::strstr(Designation_Text, "(3.03)");
      if (edition) std::memcpy(edition, "(3.09)", 6);
      return Designation_Text;
    }
  }
  std::snprintf(Designation_Text, sizeof Designation_Text, "%s", text);
  return Designation_Text;
}

int Print_Standards_Literature(unsigned int code, const char** lines) {
  for (auto& slot : Literature_Slots) slot[0] = '\0';
  if (code > Highest_Norm_Code || !lines) return 0;
  int count = 0;
  auto add = [&](const char* text) {
    if (count >= 10) return;
    std::snprintf(Literature_Slots[count], sizeof Literature_Slots[count], "%s", text);
    lines[count] = Literature_Slots[count];
    ++count;
  };
  if (code == 1) {
    if (EC2_Edition_Switch)
      for (const char* text : DIN_1045_1_Older) add(text);
    else
      for (const char* text : DIN_1045_1_Newer) add(text);
    return count;
  }
  bool german = false;
  bool asked = false;
  for (const auto& line : Literature) {
    if (line.code != code) continue;
    if (line.annex_only) {
      if (!asked) {
        german = std::strcmp(Get_NAD_Name(), "Deutschland") == 0;
        asked = true;
      }
      if (!german) continue;
    }
    add(line.text);
  }
  return count;
}

int Set_EC2_Print_Material(int value) {
  EC2_Edition_Switch = value;
  return value;
}

int Get_EC2_Print_Material() { return EC2_Edition_Switch; }
