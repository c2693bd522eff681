#include "verification/joint_verification.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "verification/joint_verification_steps.h"
#include "foundation/code_page.h"
#include "foundation/refresh_mode.h"
#include "list/list_headings.h"
#include "list/list_stream.h"
#include "platform/kwq_identity.h"
#include "platform/list_library.h"
#include "profiles/profile_section_values.h"
#include "results/result_records.h"

Joint_Rec Joint_Work_Model;
Joint_Rec Joint_Work_Model_Mirror;

namespace Joint_Verification_Steps {

// A heading block: 3 cm kept together, the heading at the current level, one level deeper.
void Open_Block(FILE* list, int flag, const char* text) {
  if (list == nullptr) return;
  OLI_reserveSpaceCM(list, 3.0);
  Print_List_Heading_Flagged(list, List_Heading_Level, flag, "%s", text);
  ++List_Heading_Level;
}

void Close_Block(FILE* list) {
  if (list == nullptr) return;
  OLI_setBookmark(list, Bookmark_Close_Block, nullptr);
  --List_Heading_Level;
  Add_List_Paragraph_Space(0.3);
}

const char* First_Model_Heading(const Joint_Rec& j, int model_case) {
  const bool welded = j.geometry.sides[0].connection_kind == Connection_Welded;
  if (model_case == 1) return "Anschluss Träger-Stütze"_cp;
  if (model_case == 3) return welded ? "Trägerstoß"_cp : "Stirnblechstoß (Träger)"_cp;
  return nullptr;
}

const char* Second_Model_Heading(const Joint_Rec& j, int model_case) {
  const bool welded = j.geometry.sides[0].connection_kind == Connection_Welded;
  if (model_case == 1) return "Stirnblechstoß"_cp;
  if (model_case == 3) return welded ? "Stützenstoß"_cp : "Stirnblechstoß (Stütze)"_cp;
  return nullptr;
}

}  // namespace Joint_Verification_Steps

using namespace Joint_Verification_Steps;

void Add_Failing_Load_Case(std::string* text, int number) {
  if (text == nullptr) return;
  const std::size_t n = text->size();
  if (n <= 49) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%s Lk %d", n > 0 ? "," : "", number);
    *text += entry;
  } else if (n <= 54) {
    *text += " ...";
  }
}

namespace {

// The summary and the page fields go into the master.
void Copy_Summary_To_Master(Run_State& st) {
  Joint_Rec* joint = st.master;
  const Joint_Rec* w = &Joint_Work_Model;
  // A joint whose verdict was withheld is not verified for the results page either.
  joint->not_all_verified = w->not_all_verified || st.verdict_withheld ? 1 : 0;
  joint->governing_load_case = w->governing_load_case;
  joint->max_utilisation = w->max_utilisation;
  for (int s = 0; s < 2; ++s) {
    joint->side_s_j[s] = w->side_s_j[s];
    joint->side_s_j_ini[s] = w->side_s_j_ini[s];
    joint->side_phi_j[s] = w->side_phi_j[s];
  }
  Copy_Results_To_Master(w, joint);
}

// With JX_TIMINGS set, the seconds and list bytes of the list pass go to standard error when it
// ends, for the batch benchmark; the list itself is not touched.
class List_Pass_Timer {
 public:
  explicit List_Pass_Timer(FILE* list) {
    const char* wanted = std::getenv("JX_TIMINGS");
    if (list == nullptr || wanted == nullptr || wanted[0] == '\0') return;
    list_ = list;
    start_offset_ = std::ftell(list);
    start_ = std::chrono::steady_clock::now();
  }
  ~List_Pass_Timer() {
    if (list_ == nullptr) return;
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start_;
    const long end_offset = std::ftell(list_);
    const long bytes = start_offset_ >= 0 && end_offset >= start_offset_ ? end_offset - start_offset_ : -1;
    std::fprintf(stderr, "jxec3 timings: list pass %.6f s, %ld bytes\n", seconds.count(), bytes);
  }
  List_Pass_Timer(const List_Pass_Timer&) = delete;
  List_Pass_Timer& operator=(const List_Pass_Timer&) = delete;

 private:
  FILE* list_ = nullptr;
  long start_offset_ = -1;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

void Run_Joint_Verification(Joint_Rec* joint, FILE* list) {
  if (joint == nullptr) return;
  const List_Pass_Timer timer(list);
  // Each run starts with an empty memo of profile values.
  Clear_Profile_Section_Values_Memo();
  Run_State st;
  st.master = joint;
  st.list = list;
  st.application = CurOb_Application_Number() & 0xFFFF;
  st.interactive = Refresh_Mode == 0;
  st.message_box = st.interactive;
  st.start_level = st.application == 181 ? List_Heading_Level : 1;
  List_Heading_Level = st.start_level;
  const Joint_Rec* w = &Joint_Work_Model;

  Fix_Up_Master(st);
  Prepare_Work_Model(st);
  st.end_early = list == nullptr && st.application == 167 && !w->checks_active;
  if (list != nullptr) Print_Front_Matter(st);
  if (!st.end_early) Check_Work_Model_Data(st);
  if (!st.end_early && !st.data_error && st.model_case != 0) Build_Second_Model(st);
  if (!st.end_early && !st.data_error) {
    Run_Load_Cases(st);
    Print_Utilisation_Tables(st);
    if (st.model_case == 3) Take_Column_Splice_Results();
  }
  if (!st.end_early && w->checks_active) Print_Final_Verdict(st);
  Copy_Summary_To_Master(st);
  if (list == nullptr) return;
  if (!st.end_early) Print_Closing_Matter(st);
  End_List_Paragraph(list);
  Reset_List_Paragraph_Format();
  List_Heading_Level = st.start_level;
}
