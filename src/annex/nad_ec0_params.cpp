#include "annex/nad_ec0_params.h"

#include <cmath>
#include <string>

#include "annex/nad_file.h"
#include "annex/nad_notice.h"
#include "annex/nad_text_io.h"
#include "foundation/code_page.h"

namespace {

// Per action kind: persistent/transient, accidental, seismic, serviceability/fatigue (sup, inf).
struct Action_Defaults {
  const char* label;
  double factors[8];
};

const Action_Defaults Building_Actions[NAD_Building_Actions] = {
    {"ständige Lasten"_cp, {1.35, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
    {"veränderliche Lasten"_cp, {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Flüssigkeitsdruck/Maschinenlasten"_cp, {1.35, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Zwang", {1.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Vorspannung", {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
    {"außergewöhnliche Einwirkungen"_cp, {0.00, 0.00, 1.00, 1.00, 0.00, 0.00, 0.00, 0.00}},
    {"Erdbeben", {0.00, 0.00, 0.00, 0.00, 1.00, 1.00, 0.00, 0.00}},
};

struct Building_Psi_Defaults {
  const char* label;
  const char* category;
  NAD_Building_Psi psi;
};

const Building_Psi_Defaults Building_Psi[NAD_Building_Psi_Rows] = {
    {"Wohn-, Büroräume"_cp, "A, B", {0.70, 0.50, 0.30, 0.30}},
    {"Versammlungs-, Verkaufsräume"_cp, "C, D", {0.70, 0.70, 0.60, 0.60}},
    {"Lagerräume"_cp, "  E ", {1.00, 0.90, 0.80, 0.80}},
    {"Fahrzeuge bis 30 kN", "  F ", {0.70, 0.70, 0.60, 0.60}},
    {"Fahrzeuge bis 160 kN", "  G ", {0.70, 0.50, 0.30, 0.30}},
    {"Dächer"_cp, "  H ", {0.00, 0.00, 0.00, 0.00}},
    {"Schnee/Eis bis 1000 m ü.NN"_cp, "", {0.50, 0.20, 0.00, 0.50}},
    {"Schnee/Eis über 1000 m ü.NN"_cp, "", {0.70, 0.50, 0.20, 0.50}},
    {"Wind", "", {0.60, 0.20, 0.00, 0.00}},
    {"Temperatur", "", {0.60, 0.50, 0.00, 0.00}},
    {"Baugrundsetzungen", "", {1.00, 1.00, 1.00, 1.00}},
    {"sonstige Einwirkungen", "", {0.80, 0.70, 0.50, 0.50}},
};

const Action_Defaults Bridge_Actions[NAD_Bridge_Actions] = {
    {"ständige Lasten"_cp, {1.35, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
    {"Vorspannung linear", {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
    {"Vorspannung nichtlinear", {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
    {"Vorspannung lokal", {1.20, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00}},
    {"Setzung linear", {1.20, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Setzung nichtlinear", {1.35, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Straßenverkehr"_cp, {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Fußgängerverkehr"_cp, {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Schienenverkehr Lastgruppe 11 bis 31", {1.45, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Schienenverkehr Lastgr. 16, 17, SW/2", {1.20, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"veränderliche Lasten"_cp, {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Bauausführung"_cp, {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"Temperatur", {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00}},
    {"außergwöhnliche Einwirkungen"_cp, {0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00}},
    {"Erdbeben", {0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00}},
};

struct Bridge_Psi_Defaults {
  const char* label;
  NAD_Bridge_Psi psi;
};

const Bridge_Psi_Defaults Road_Bridge_Psi[NAD_Road_Bridge_Rows] = {
    {"gr1a Doppelachse", {0.75, 0.75, 0.00}},
    {"gr1a Gleichmäßig verteilte Last"_cp, {0.40, 0.40, 0.00}},
    {"gr1a Geh- und Radwegbelastung", {0.40, 0.40, 0.00}},
    {"gr1b (Einzelachse)", {0.00, 0.75, 0.00}},
    {"gr2 (Horizontalkräfte"_cp, {0.00, 0.00, 0.00}},
    {"gr3 (Gehwegbelastung)", {0.00, 0.40, 0.00}},
    {"gr4 (LM4 - Menschengedränge)"_cp, {0.00, 0.00, 0.00}},
    {"gr5 (LM5 - Spezialfahrzeuge)", {0.00, 0.00, 0.00}},
    {"Wind ständige Bemessungssituation"_cp, {0.60, 0.20, 0.00}},
    {"Temperatur", {0.80, 0.00, 0.00}},
    {"Baugrundsetzungen", {1.00, 0.00, 0.00}},
    {"Temperaturlasten", {0.60, 0.60, 0.50}},
    {"Schneelasten (Bauzeit)", {0.80, 0.00, 0.00}},
    {"Lasten aus Bauausführung"_cp, {1.00, 0.00, 1.00}},
};

const Bridge_Psi_Defaults Footbridge_Psi[NAD_Footbridge_Rows] = {
    {"gr1╬\\ ╬r"_cp, {0.40, 0.40, 0.00}}, {"Q╬\\fwk╬r"_cp, {0.00, 0.00, 0.00}},
    {"gr2╬\\ ╬r"_cp, {0.00, 0.00, 0.00}}, {"F╬\\wk╬r"_cp, {0.30, 0.20, 0.00}},
    {"T╬\\k╬r"_cp, {0.60, 0.60, 0.50}},   {"Q╬\\Sn,k╬r"_cp, {0.80, 0.00, 0.00}},
    {"Q╬\\c╬r"_cp, {1.00, 0.00, 1.00}},
};

const Bridge_Psi_Defaults Railway_Bridge_Psi[NAD_Railway_Bridge_Rows] = {
    {"LM 71", {0.80, -0.10, 0.00}},
    {"SW/0", {0.80, -0.10, 0.00}},
    {"SW/2", {0.00, 1.00, 0.00}},
    {"Unbeladener Zug", {1.00, 0.00, 0.00}},
    {"HSLM", {1.00, 1.00, 0.00}},
    {"Seitenstoä"_cp, {1.00, 0.80, 0.00}},
    {"Lasten auf Dienstwege", {0.80, 0.50, 0.00}},
    {"Betriebslastenzug", {1.00, 1.00, 0.00}},
    {"Horizontaler Erddruck infolge", {0.80, -0.20, 0.00}},
    {"Aerodynamische Einwirkungen", {0.80, 0.50, 0.00}},
    {"gr11 (LM 71 + SW/0)", {0.80, 0.80, 0.00}},
    {"gr12 (LM 71 + SW/0)", {0.80, 0.80, 0.00}},
    {"gr13 (Bremsen/Anfahren)", {0.80, 0.80, 0.00}},
    {"gr14 (Zentrifugalkraft/Seitenstoß)"_cp, {0.80, 0.80, 0.00}},
    {"gr15 (unbeladener Zug)", {0.80, 0.80, 0.00}},
    {"gr16 (SW/2)", {0.80, 0.80, 0.00}},
    {"gr17 (SW/2)", {0.80, 0.80, 0.00}},
    {"gr21 (LM 71 +SW/0)", {0.80, 0.70, 0.00}},
    {"gr22 (LM 71 +SW/0)", {0.80, 0.70, 0.00}},
    {"gr23 (Bremsen/Anfahren)", {0.80, 0.70, 0.00}},
    {"gr24 (Zentrifugalkraft/Seitenstoß)"_cp, {0.80, 0.70, 0.00}},
    {"gr26 (SW/2)", {0.80, 0.70, 0.00}},
    {"gr27 (SW/2)", {0.80, 0.70, 0.00}},
    {"gr31 (LM 71 +SW/0)", {0.80, 0.60, 0.00}},
    {"Aerodynamische Einwirkungen", {0.80, 0.50, 0.00}},
    {"Allgemeine Lasten aus", {0.80, 0.50, 0.00}},
    {"F╬\\wk╬r   "_cp, {0.75, 0.50, 0.00}},
    {"F╬\\W╬/**   ╬r"_cp, {1.00, 0.00, 0.00}},
    {"T╬\\k╬r   "_cp, {0.60, 0.60, 0.50}},
    {"Q╬\\Sn,k╬r (Bauausführung)   "_cp, {0.80, 0.00, 0.00}},
    {"Q╬\\c╬r   "_cp, {1.00, 0.00, 1.00}},
};

constexpr double Railway_Alpha[3] = {0.80, 0.70, 0.60};

void Fill_Groups(const Action_Defaults* rows, int count, NAD_Factor_Pair* persistent, NAD_Factor_Pair* accidental,
                 NAD_Factor_Pair* seismic, NAD_Factor_Pair* sls) {
  for (int i = 0; i < count; ++i) {
    const double* f = rows[i].factors;
    persistent[i] = {f[0], f[1]};
    accidental[i] = {f[2], f[3]};
    seismic[i] = {f[4], f[5]};
    sls[i] = {f[6], f[7]};
  }
}

// Factors for actions and combination factors may be 0 (a favourable variable action); they
// keep the ranges the annex sheet takes.
bool Read_Action_Factor(FILE* file, double* value, const char* label) {
  const std::string what = std::string("Teilsicherheitsbeiwert der Einwirkung \"") + label + "\"";
  return NAD_Read_Bounded(file, value, 0.0, NAD_Action_Factor_High, what.c_str());
}
bool Read_Combination_Factor(FILE* file, double* value, const char* label, double low = 0.0) {
  const std::string what = std::string("Kombinationsbeiwert \"") + label + "\"";
  return NAD_Read_Bounded(file, value, low, NAD_Combination_Factor_High, what.c_str());
}

bool Read_Pairs(FILE* file, NAD_Factor_Pair* pairs, int count, const Action_Defaults* rows) {
  for (int i = 0; i < count; ++i)
    if (!Read_Action_Factor(file, &pairs[i].sup, rows[i].label) ||
        !Read_Action_Factor(file, &pairs[i].inf, rows[i].label))
      return false;
  return true;
}

// The factor-a rows of the railway table mark it by a negative psi1.
bool Is_Railway_Factor_A_Row(const Bridge_Psi_Defaults* rows, int i) {
  return rows == Railway_Bridge_Psi && (i == 0 || i == 1 || i == 8);
}

bool Read_Triples(FILE* file, NAD_Bridge_Psi* psi, int count, const Bridge_Psi_Defaults* rows) {
  for (int i = 0; i < count; ++i) {
    const double low_1 = Is_Railway_Factor_A_Row(rows, i) ? -NAD_Combination_Factor_High : 0.0;
    if (!Read_Combination_Factor(file, &psi[i].psi0, rows[i].label) ||
        !Read_Combination_Factor(file, &psi[i].psi1, rows[i].label, low_1) ||
        !Read_Combination_Factor(file, &psi[i].psi2, rows[i].label))
      return false;
  }
  return true;
}

// A bridge group of an older section has no "Fußgängerverkehr" pair: it takes that of road traffic.
bool Read_Bridge_Group(FILE* file, NAD_Factor_Pair* pairs, bool has_footbridge) {
  if (has_footbridge) return Read_Pairs(file, pairs, NAD_Bridge_Actions, Bridge_Actions);
  if (!Read_Pairs(file, pairs, 7, Bridge_Actions)) return false;
  pairs[7] = pairs[6];
  return Read_Pairs(file, pairs + 8, NAD_Bridge_Actions - 8, Bridge_Actions + 8);
}

void Write_Pairs(FILE* file, const NAD_Factor_Pair* pairs, int count) {
  for (int i = 0; i < count; ++i) std::fprintf(file, " %.2f %.2f\n", pairs[i].sup, pairs[i].inf);
}

void Write_Triples(FILE* file, const NAD_Bridge_Psi* rows, int count) {
  for (int i = 0; i < count; ++i) std::fprintf(file, " %.2f %.2f %.2f\n", rows[i].psi0, rows[i].psi1, rows[i].psi2);
}

// Every factor of the record, in file order, for comparing and copying.
template <class Rec, class Visit>
void For_Each_Factor(Rec* rec, Visit visit) {
  for (auto* group : {rec->building_persistent, rec->building_accidental, rec->building_seismic,
                      rec->building_sls_fatigue})
    for (int i = 0; i < NAD_Building_Actions; ++i) visit(group[i].sup), visit(group[i].inf);
  for (auto& row : rec->building_psi) visit(row.psi0), visit(row.psi1), visit(row.psi2), visit(row.psi2E);
  for (auto* group : {rec->bridge_persistent, rec->bridge_accidental, rec->bridge_seismic, rec->bridge_sls_fatigue})
    for (int i = 0; i < NAD_Bridge_Actions; ++i) visit(group[i].sup), visit(group[i].inf);
  for (auto& row : rec->road_bridge_psi) visit(row.psi0), visit(row.psi1), visit(row.psi2);
  for (auto& row : rec->footbridge_psi) visit(row.psi0), visit(row.psi1), visit(row.psi2);
  for (auto& row : rec->railway_bridge_psi) visit(row.psi0), visit(row.psi1), visit(row.psi2);
  for (auto& a : rec->railway_alpha) visit(a);
}

}  // namespace

void Init_NAD_EC0_Params(NAD_EC0_Params_Rec* rec) {
  if (!rec) return;
  *rec = {};
  rec->version = 0;
  Fill_Groups(Building_Actions, NAD_Building_Actions, rec->building_persistent, rec->building_accidental,
              rec->building_seismic, rec->building_sls_fatigue);
  for (int i = 0; i < NAD_Building_Psi_Rows; ++i) rec->building_psi[i] = Building_Psi[i].psi;
  Fill_Groups(Bridge_Actions, NAD_Bridge_Actions, rec->bridge_persistent, rec->bridge_accidental, rec->bridge_seismic,
              rec->bridge_sls_fatigue);
  for (int i = 0; i < NAD_Road_Bridge_Rows; ++i) rec->road_bridge_psi[i] = Road_Bridge_Psi[i].psi;
  for (int i = 0; i < NAD_Footbridge_Rows; ++i) rec->footbridge_psi[i] = Footbridge_Psi[i].psi;
  for (int i = 0; i < NAD_Railway_Bridge_Rows; ++i) rec->railway_bridge_psi[i] = Railway_Bridge_Psi[i].psi;
  for (int i = 0; i < 3; ++i) rec->railway_alpha[i] = Railway_Alpha[i];
}

void Write_NAD_EC0_Params(FILE* file, const NAD_EC0_Params_Rec* rec) {
  if (!file || !rec) return;
  Write_Pairs(file, rec->building_persistent, NAD_Building_Actions);
  Write_Pairs(file, rec->building_accidental, NAD_Building_Actions);
  Write_Pairs(file, rec->building_seismic, NAD_Building_Actions);
  Write_Pairs(file, rec->building_sls_fatigue, NAD_Building_Actions);
  for (const auto& row : rec->building_psi) std::fprintf(file, " %.2f %.2f %.2f\n", row.psi0, row.psi1, row.psi2);
  std::fprintf(file, " %d\n", NAD_EC0_Version);
  Write_Pairs(file, rec->bridge_persistent, NAD_Bridge_Actions);
  Write_Pairs(file, rec->bridge_accidental, NAD_Bridge_Actions);
  Write_Pairs(file, rec->bridge_seismic, NAD_Bridge_Actions);
  Write_Pairs(file, rec->bridge_sls_fatigue, NAD_Bridge_Actions);
  Write_Triples(file, rec->road_bridge_psi, NAD_Road_Bridge_Rows);
  Write_Triples(file, rec->footbridge_psi, NAD_Footbridge_Rows);
  Write_Triples(file, rec->railway_bridge_psi, NAD_Railway_Bridge_Rows);
  std::fprintf(file, " %.2f %.2f %.2f\n", rec->railway_alpha[0], rec->railway_alpha[1], rec->railway_alpha[2]);
  for (const auto& row : rec->building_psi) std::fprintf(file, " %.2f", row.psi2E);
}

int Read_NAD_EC0_Params(FILE* file, NAD_EC0_Params_Rec* rec, int new_format) {
  if (!file || !rec) return 1;
  int block_version = 1;
  if (!new_format) {
    block_version = 1;
    if (Spool_To_Section_Line(file, " Lastfaktoren", "#NAD", &block_version) != 1) return 1;
  }
  // Every value the section's version carries is required: a section cut short fails.
  if (!Read_Pairs(file, rec->building_persistent, NAD_Building_Actions, Building_Actions)) return 1;
  if (block_version > 0) {
    if (!Read_Pairs(file, rec->building_accidental, NAD_Building_Actions, Building_Actions) ||
        !Read_Pairs(file, rec->building_seismic, NAD_Building_Actions, Building_Actions) ||
        !Read_Pairs(file, rec->building_sls_fatigue, NAD_Building_Actions, Building_Actions))
      return 1;
  }
  for (int i = 0; i < NAD_Building_Psi_Rows; ++i) {
    NAD_Building_Psi& row = rec->building_psi[i];
    const char* label = Building_Psi[i].label;
    if (!Read_Combination_Factor(file, &row.psi0, label) || !Read_Combination_Factor(file, &row.psi1, label) ||
        !Read_Combination_Factor(file, &row.psi2, label))
      return 1;
  }
  rec->version = 2;
  int version = 0;
  if (!NAD_Read_Number(file, &version)) return 1;
  // A section of a newer program is not taken over at all: its layout may differ.
  if (!NAD_Section_Version_Readable(version, NAD_EC0_Version, "EC0")) {
    Init_NAD_EC0_Params(rec);
    return 1;
  }
  rec->version = version;
  const bool has_footbridge = version > 3;
  if (!Read_Bridge_Group(file, rec->bridge_persistent, has_footbridge) ||
      !Read_Bridge_Group(file, rec->bridge_accidental, has_footbridge) ||
      !Read_Bridge_Group(file, rec->bridge_seismic, has_footbridge) ||
      !Read_Bridge_Group(file, rec->bridge_sls_fatigue, has_footbridge))
    return 1;
  if (!Read_Triples(file, rec->road_bridge_psi, NAD_Road_Bridge_Rows, Road_Bridge_Psi) ||
      !Read_Triples(file, rec->footbridge_psi, NAD_Footbridge_Rows, Footbridge_Psi) ||
      !Read_Triples(file, rec->railway_bridge_psi, NAD_Railway_Bridge_Rows, Railway_Bridge_Psi))
    return 1;
  for (double& a : rec->railway_alpha)
    if (!NAD_Read_Bounded(file, &a, 0.0, NAD_Combination_Factor_High, "Faktor a der Eisenbahnbrücken"_cp)) return 1;
  if (version >= 5) {
    for (int i = 0; i < NAD_Building_Psi_Rows; ++i)
      if (!Read_Combination_Factor(file, &rec->building_psi[i].psi2E, Building_Psi[i].label)) return 1;
  }
  return 0;
}

int Compare_NAD_EC0_Params(const NAD_EC0_Params_Rec* a, const NAD_EC0_Params_Rec* b) {
  if (!a || !b) return a != b;
  double values_a[400];
  int n = 0;
  For_Each_Factor(a, [&](double v) { values_a[n++] = v; });
  int i = 0;
  int differ = 0;
  For_Each_Factor(b, [&](double v) {
    if (std::fabs(values_a[i++] - v) > 0.0001) differ = 1;
  });
  return differ;
}

void Copy_NAD_EC0_Params(NAD_EC0_Params_Rec* dst, const NAD_EC0_Params_Rec* src) {
  if (!dst || !src || dst == src) return;
  const int version = dst->version;
  *dst = *src;
  dst->version = version;
}


const char* NAD_EC0_Building_Action_Label(int i) {
  return i >= 0 && i < NAD_Building_Actions ? Building_Actions[i].label : "";
}
const char* NAD_EC0_Building_Psi_Label(int i) {
  return i >= 0 && i < NAD_Building_Psi_Rows ? Building_Psi[i].label : "";
}
const char* NAD_EC0_Building_Psi_Category(int i) {
  return i >= 0 && i < NAD_Building_Psi_Rows ? Building_Psi[i].category : "";
}
const char* NAD_EC0_Bridge_Action_Label(int i) {
  return i >= 0 && i < NAD_Bridge_Actions ? Bridge_Actions[i].label : "";
}
const char* NAD_EC0_Road_Bridge_Label(int i) {
  return i >= 0 && i < NAD_Road_Bridge_Rows ? Road_Bridge_Psi[i].label : "";
}
const char* NAD_EC0_Footbridge_Label(int i) {
  return i >= 0 && i < NAD_Footbridge_Rows ? Footbridge_Psi[i].label : "";
}
const char* NAD_EC0_Railway_Bridge_Label(int i) {
  return i >= 0 && i < NAD_Railway_Bridge_Rows ? Railway_Bridge_Psi[i].label : "";
}
