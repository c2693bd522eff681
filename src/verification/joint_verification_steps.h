// The steps of one verification run and what they share: the state of the run, the heading
// blocks of the list, the working model set up from the master, the load combinations on every
// side, the front matter and the closing matter.
#pragma once

#include <cstdio>
#include <string>

#include "joint/joint_record.h"

namespace Joint_Verification_Steps {

// Bookmark codes of the list library around the blocks of a load combination.
inline constexpr int Bookmark_Close_Block = 17;
inline constexpr int Bookmark_Before_Load_Case = 19;
inline constexpr int Bookmark_After_Load_Case = 20;

inline bool Has_Side(const Joint_Geometry_Rec& g, int s) {
  return g.side == Joint_Side_Both || (s == 0 ? g.side == Joint_Side_Right : g.side == Joint_Side_Left);
}

// The state of one verification run of the master.
struct Run_State {
  Joint_Rec* master = nullptr;
  FILE* list = nullptr;
  int application = 0;
  int interactive = 0;
  int start_level = 1;
  int model_case = 0;
  int first_failed = -1;
  int failed_any = 0;
  int message_box = 0;
  int partial0 = 0, method0 = 0, mnv0 = 0;
  int panel_form = 0;        // the data check's two-sided-panel flag
  bool input_error = false;  // a member profile of a class the joint does not allow
  bool data_error = false;
  bool end_early = false;  // application 167 without checks ends after the front matter
  std::string failing;  // " Lk 2, Lk 4 …": grows as needed; the visible rule stops near 55
  double drawing_scale = 0.0;  // a tenth of the whole-joint drawing's millimetres per centimetre
  // The working model as the combinations found it: the side models of every combination are
  // set up from it, whatever a verified combination changed in the working model since.
  Joint_Rec setup_model{};
  int second_model_case = -1;  // the combination the second model's full record holds
  bool verdict_withheld = false;  // every check passed, but what decides the joint was not checked
};

// A heading block: 3 cm kept together, the heading at the current level, one level deeper.
void Open_Block(FILE* list, int flag, const char* text);
void Close_Block(FILE* list);

// The headings of the first and the second working model of the two frame-corner cases with a
// second model (nullptr otherwise).
const char* First_Model_Heading(const Joint_Rec& j, int model_case);
const char* Second_Model_Heading(const Joint_Rec& j, int model_case);

// The working model (joint_verification_work_model.cpp).
void Fix_Up_Master(Run_State& st);
void Prepare_Work_Model(Run_State& st);
void Check_Work_Model_Data(Run_State& st);
void Build_Second_Model(Run_State& st);

// The load combinations (joint_verification_load_cases.cpp).
void Start_Load_Case(Run_State& st, int k);
void Run_Load_Case(Run_State& st, int k, bool detail_pass, int detail_value);
void Run_Load_Cases(Run_State& st);
void Take_Column_Splice_Results();

// The list before the load combinations (joint_verification_front_matter.cpp).
void Print_Front_Matter(Run_State& st);

// The list after them (joint_verification_closing_matter.cpp).
void Print_Utilisation_Tables(Run_State& st);
void Print_Final_Verdict(Run_State& st);
void Print_Closing_Matter(Run_State& st);

}  // namespace Joint_Verification_Steps
