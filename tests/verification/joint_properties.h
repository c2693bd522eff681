// Seeded variations of the bundled example joints for the properties every verification keeps:
// a seed picks an example (every kind the deck holds), gives it four to six load combinations
// varied from its own (signs, sizes, one that fails, a zero moment, an axial force either side
// of 5 % N_pl,Rd) and varies a few dimensions. A joint is rebuilt from its seed for every run,
// so that each run starts from the joint as the user entered it. Failures name the seed and the
// property. A new property takes Verify (or Varied_Joint) and Difference, and names its failures
// with Name_Of.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "batch_run.h"
#include "example_input.h"
#include "joint/joint_defaults.h"
#include "joint/load_set.h"
#include "joint/project_file.h"
#include "list/list_headings.h"
#include "list_capture.h"
#include "results/result_records.h"
#include "verification/joint_verification.h"

namespace joint_properties {

// An input file of the deck and the application its list is made for.
struct Deck_Position {
  const char* folder;
  const char* file;
  const char* application;
  bool column_splice = false;  // the frame corner made a diagonal one: beam and column splice
};

inline const std::vector<Deck_Position>& Deck_Positions() {
  static const std::vector<Deck_Position> positions = {
      {"position", "P1_01.INP", "153"},
      {"two_sided", "P1_01.INP", "153"},
      {"beam_splice", "P1_01.INP", "153"},
      {"flange_cleat", "P1_01.INP", "153"},
      {"haunch", "P1_01.INP", "153"},
      {"sketches", "P1_01.INP", "153"},
      {"splice_plates", "P1_01.INP", "165"},
      {"stiffened", "P1_01.INP", "153"},
      {"stiffened", "P2_01.INP", "154"},
      {"stiffened", "P2_01.INP", "154", true},
      {"tension_plate", "P1_01.INP", "154"},
      {"welded_splice", "P1_01.INP", "153"},
      {"published/sbe_apex_flush_s275", "P1_01.INP", "153"},
      {"published/sbe_msb_column_splice", "P1_01.INP", "165"},
      {"published/sci_p398_c1", "P1_01.INP", "153"},
  };
  return positions;
}

// The seed's position of the deck: the seeds run through every position in turn.
inline const Deck_Position& Position_Of(unsigned seed) { return Deck_Positions()[seed % Deck_Positions().size()]; }

inline std::string Name_Of(unsigned seed) {
  const Deck_Position& p = Position_Of(seed);
  return std::string(p.folder) + "/" + p.file + (p.column_splice ? " as a diagonal corner" : "") +
         " seed " + std::to_string(seed);
}

// The combinations of a varied joint, in the current input mode's array and the other two.
struct Combination {
  Load_Case_Rec cases[3];  // face, node, plane arrays
};

inline Load_Case_Rec* Array_Of(Load_Set_Rec& set, int a) {
  return a == 0 ? set.face_cases : a == 1 ? set.node_cases : set.plane_cases;
}

// The seed's variation of a joint read from its input: combinations and dimensions.
inline std::vector<Combination> Vary(unsigned seed, Joint_Rec* joint) {
  std::mt19937 rng(seed * 2654435761u + 17u);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto chance = [&](double p) { return uniform(0.0, 1.0) < p; };
  Joint_Geometry_Rec& g = joint->geometry;
  // A second working model: the frame corner verified as the splices of a diagonal corner.
  if (Position_Of(seed).column_splice) g.sub_kind = 3;
  // A few dimensions: end plates and flange welds a little thicker or thinner.
  for (Joint_Side_Rec& side : g.sides) {
    if (side.connection_kind == Connection_End_Plate && side.end_plate.t > 1.0 && chance(0.5))
      side.end_plate.t = std::max(10.0, side.end_plate.t + (chance(0.5) ? 5.0 : -5.0));
    if (side.welds[0].a > 1.0 && chance(0.4)) side.welds[0].a = side.welds[2].a = std::max(3.0, side.welds[0].a + 1.0);
  }
  // The combinations, each from one of the position's own (the first one when all are empty).
  Load_Set_Rec& set = joint->load_set;
  std::vector<int> bases;
  for (int k = 0; k < set.count; ++k)
    if (Is_Load_Case_Nonzero(&set, k)) bases.push_back(k);
  if (bases.empty()) bases.push_back(0);
  const Steel_Profile_Rec& beam = g.sides[g.side == Joint_Side_Left ? 1 : 0].beam.profile;
  const double N_pl = beam.A * (beam.material.f_y_40 > 1.0 ? beam.material.f_y_40 : 235.0);
  const int count = 4 + static_cast<int>(rng() % 3);
  std::vector<Combination> out;
  for (int j = 0; j < count; ++j) {
    const int base = bases[rng() % bases.size()];
    Combination c{};
    // The third combination is large enough to fail most joints.
    const double scale = j == 2 ? 2.2 : 1.0;
    const double factor[4] = {scale * uniform(0.3, 1.3), scale * uniform(0.3, 1.3), scale * uniform(0.3, 1.3),
                              scale * uniform(0.3, 1.3)};
    // The second combination turns every moment: sagging and hogging in every joint.
    const bool turn = j == 1 || (j > 1 && chance(0.35));
    // The two sides of a two-sided joint turn apart now and then.
    const bool turn_second = g.side == Joint_Side_Both && chance(0.5);
    const bool zero_moment = j > 1 && chance(0.2);
    const double N = j > 1 && chance(0.5) ? (chance(0.5) ? 1.0 : -1.0) * uniform(0.02, 0.12) * N_pl : 0.0;
    for (int a = 0; a < 3; ++a) {
      const Load_Case_Rec* from = Array_Of(set, a);
      if (from == nullptr) continue;
      c.cases[a] = from[base];
      for (int m = 0; m < 4; ++m) {
        double* v = Load_Case_Member(&c.cases[a], m);
        const double sign = (turn ? -1.0 : 1.0) * (m == 1 && turn_second ? -1.0 : 1.0);
        for (int i = 0; i < 3; ++i) v[i] *= factor[m];
        v[1] *= sign;
        v[2] *= sign;
        if (zero_moment && m < 2) v[1] = 0.0;
      }
      if (N != 0.0) c.cases[a].b[0] = N;
      // A combination stays a load: an empty one is not verified where others are.
      bool empty = true;
      for (int m = 0; m < 4; ++m)
        for (int i = 0; i < 3; ++i) empty = empty && std::fabs(Load_Case_Member(&c.cases[a], m)[i]) <= 0.001;
      if (empty) c.cases[a].b[2] = 10e3;
      std::snprintf(c.cases[a].name, sizeof c.cases[a].name, "v%d", j + 1);
    }
    out.push_back(c);
  }
  return out;
}

// The combinations given, in this order, as the joint's load set (same input mode).
inline void Set_Combinations(Joint_Rec* joint, const std::vector<Combination>& all, const std::vector<int>& order) {
  const int mode = joint->load_set.mode;
  Free_Load_Set(&joint->load_set);
  Alloc_Load_Set(&joint->load_set, static_cast<int>(order.size()), mode);
  for (std::size_t j = 0; j < order.size(); ++j)
    for (int a = 0; a < 3; ++a) Array_Of(joint->load_set, a)[j] = all[order[j]].cases[a];
}

// The seed's joint as entered, with its combinations in the order given (empty: as generated).
struct Varied_Joint {
  Batch_Run run;
  German_Annex annex;
  Joint_Rec joint{};
  std::vector<Combination> combinations;
  bool read = false;
  Varied_Joint(unsigned seed, std::vector<int> order = {}) {
    const Deck_Position& p = Position_Of(seed);
    setenv("JX_APPLICATION_NUMBER", p.application, 1);
    const std::string path = std::string(JX_SOURCE_DIR) + "/examples/" + p.folder + "/" + p.file;
    Init_New_Joint_Record(&joint);
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
      read = Read_Joint_File(f, &joint) == 0;
      std::fclose(f);
    }
    if (!read) return;
    combinations = Vary(seed, &joint);
    if (order.empty())
      for (std::size_t j = 0; j < combinations.size(); ++j) order.push_back(static_cast<int>(j));
    Set_Combinations(&joint, combinations, order);
  }
  ~Varied_Joint() {
    Free_Joint_Record(&joint);
    setenv("JX_APPLICATION_NUMBER", "153", 1);
  }
  Varied_Joint(const Varied_Joint&) = delete;
  Varied_Joint& operator=(const Varied_Joint&) = delete;
};

// What one verification gives: each combination's page record by its generated index, the
// summary and the list (when one was written).
struct Run_Values {
  bool ok = false;
  std::vector<Load_Case_Page_Rec> cases;
  double max_utilisation = 0.0;
  int not_all_verified = 0;
  std::string list;
};

inline Run_Values Collect(const Joint_Rec& joint, const std::vector<int>& order) {
  Run_Values v;
  if (joint.page_results == nullptr) return v;
  v.ok = true;
  int n = 0;
  for (int i : order) n = std::max(n, i + 1);
  v.cases.assign(n, Load_Case_Page_Rec{});
  for (std::size_t j = 0; j < order.size(); ++j) v.cases[order[j]] = joint.page_results[j];
  v.max_utilisation = joint.max_utilisation;
  v.not_all_verified = joint.not_all_verified;
  return v;
}

// The seed's joint, changed as given (when a change is given), verified with its combinations
// in the order given, with or without a list; inspect (when given) sees the joint and the
// working model the verification leaves, before the joint is freed.
inline Run_Values Verify_Changed(unsigned seed, std::vector<int> order, bool with_list,
                                 const std::function<void(Joint_Rec*)>& change,
                                 const std::function<void(Joint_Rec*)>& inspect = {}) {
  Varied_Joint j(seed, order);
  if (!j.read) return {};
  if (change) change(&j.joint);
  if (order.empty())
    for (std::size_t k = 0; k < j.combinations.size(); ++k) order.push_back(static_cast<int>(k));
  std::string list;
  if (with_list) {
    // A list of its own, its headings set up as the program opens one; the state of a test's
    // list (the headings' defaults) comes back after it.
    Init_List_Headings(0, 0, 1);
    list = Captured_List([&](FILE* f) { Run_Joint_Verification(&j.joint, f); });
    Init_List_Headings(3, 1, 0);
  } else {
    Run_Joint_Verification(&j.joint, nullptr);
  }
  Run_Values v = Collect(j.joint, order);
  v.list = list;
  if (inspect && v.ok) inspect(&j.joint);
  return v;
}

// The seed's joint verified with its combinations in the order given, with or without a list.
inline Run_Values Verify(unsigned seed, std::vector<int> order, bool with_list) {
  return Verify_Changed(seed, std::move(order), with_list, {});
}

inline int Combination_Count(unsigned seed) {
  Varied_Joint j(seed);
  return static_cast<int>(j.combinations.size());
}

// The seeds of a run: by default every position of the deck once; JX_PROPERTY_SEEDS=n runs
// seeds 0 to n − 1, JX_PROPERTY_SEED=s replays the one seed s; both run deep (every
// combination alone, every variation).
struct Seed_Range {
  unsigned first = 0, end = 0;
  bool deep = false;
};

inline Seed_Range Seeds() {
  if (const char* one = std::getenv("JX_PROPERTY_SEED")) {
    const unsigned s = static_cast<unsigned>(std::strtoul(one, nullptr, 10));
    return {s, s + 1, true};
  }
  if (const char* n = std::getenv("JX_PROPERTY_SEEDS")) return {0, static_cast<unsigned>(std::strtoul(n, nullptr, 10)), true};
  return {0, static_cast<unsigned>(Deck_Positions().size()), false};
}

// The values of a combination that the tables, the end page and the results page show, named.
struct Page_Field {
  const char* name;
  double Joint_Side_Page_Rec::*field;
};
inline const std::vector<Page_Field>& Page_Fields() {
  using R = Joint_Side_Page_Rec;
  static const std::vector<Page_Field> fields = {
      {"u_sigma_beam", &R::u_sigma_beam}, {"u_sigma_column", &R::u_sigma_column}, {"u_sigma_haunch", &R::u_sigma_haunch},
      {"m_j_rd", &R::m_j_rd},             {"n_j_t_rd", &R::n_j_t_rd},             {"u_m", &R::u_m},
      {"V_j_rd", &R::shear_resistance},   {"u_v", &R::u_v},                       {"u_v2", &R::u_v2},
      {"n_j_c_rd", &R::n_j_c_rd},         {"v_pl_rd", &R::v_pl_rd},               {"u_wp", &R::u_wp},
      {"u_pl", &R::u_pl},                 {"u_ep", &R::u_ep},                     {"u_cf", &R::u_cf},
      {"u_sb", &R::u_sb},                 {"u_ss", &R::u_ss},                     {"u_gk", &R::u_gk},
      {"u_sc", &R::u_sc},                 {"u_sw", &R::u_sw},                     {"u_z", &R::u_z},
      {"U_side", &R::utilisation},        {"U_second_model", &R::utilisation_second_model},
      {"s_j", &R::s_j},                   {"s_j_ini", &R::s_j_ini},               {"phi_j", &R::phi_j},
      {"u_splice_plates", &R::u_splice_plates}, {"u_intermediate_plate", &R::u_intermediate_plate},
  };
  return fields;
}

inline bool Same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// "" when combination k gives the same values in both runs; else the first value that differs.
// swapped: the second run's sides are the first's exchanged (right for left).
inline std::string Difference(const Run_Values& a, const Run_Values& b, int k, bool swapped = false) {
  char text[200];
  const Load_Case_Page_Rec& x = a.cases[k];
  const Load_Case_Page_Rec& y = b.cases[k];
  if (!Same(x.utilisation, y.utilisation)) {
    std::snprintf(text, sizeof text, "v%d U %.6g != %.6g", k + 1, x.utilisation, y.utilisation);
    return text;
  }
  for (int s = 0; s < 2; ++s) {
    const Joint_Side_Page_Rec& p = x.side[s];
    const Joint_Side_Page_Rec& q = y.side[swapped ? 1 - s : s];
    for (const Page_Field& f : Page_Fields())
      if (!Same(p.*f.field, q.*f.field)) {
        std::snprintf(text, sizeof text, "v%d side %d %s %.6g != %.6g", k + 1, s, f.name, p.*f.field, q.*f.field);
        return text;
      }
    if (p.mnv_interaction != q.mnv_interaction) {
      std::snprintf(text, sizeof text, "v%d side %d mnv_interaction %d != %d", k + 1, s, p.mnv_interaction,
                    q.mnv_interaction);
      return text;
    }
    if (p.failed_flags != q.failed_flags) {
      std::snprintf(text, sizeof text, "v%d side %d failed_flags %#x != %#x", k + 1, s, p.failed_flags,
                    q.failed_flags);
      return text;
    }
  }
  return "";
}

// "" when the column below a frame corner carries at its cut the normal force the beam's shear
// gives it: a horizontal beam meets the column only in the node, so the column's normal force
// (compression positive) is the beam's shear at the node (statics signs), whether or not the
// beam's model is turned. Forces in N; tolerance: that of N_c as read (a printed value's rounding).
inline std::string Column_Force_Fault(double N_c, double V, double tolerance = 1.0) {
  char text[160];
  if (std::fabs(N_c - V) <= tolerance + 1e-6 * std::fabs(V)) return "";
  std::snprintf(text, sizeof text, "column N_c %.2f kN, the beam's shear gives %.2f kN", N_c * 1e-3, V * 1e-3);
  return text;
}

}  // namespace joint_properties
