#include "verification/joint_verification.h"

#include "annex/nad_norms.h"
#include "annex/nad_params.h"
#include "foundation/code_page.h"
#include "foundation/memory.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "platform/kwq_identity.h"
#include "platform/list_library.h"

namespace {

const char* Joint_Title(const Joint_Rec& joint, int application) {
  if (application == 161) return "Biegestoß mit thermischer Trennschicht"_cp;
  switch (joint.geometry.kind) {
    case 0: return "Biegesteifer Trägeranschluss"_cp;
    case 1: return "Biegesteifer Trägerstoß"_cp;
    case 2: return "Rahmenecke";
    case 3: return "T-Verbindung";
    default: return "";
  }
}

}  // namespace

int Alloc_Load_Case_Results(Joint_Rec* joint) {
  if (joint == nullptr) return 1;
  Free_Memory(__FILE__, __LINE__, "null", joint->results);
  joint->results = nullptr;
  if (joint->load_set.count < 1) joint->load_set.count = 1;
  auto* results = static_cast<Load_Case_Result_Rec*>(
      Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", static_cast<std::size_t>(joint->load_set.count),
                          sizeof(Load_Case_Result_Rec)));
  if (results == nullptr) return 1;
  for (int i = 0; i < joint->load_set.count; ++i) results[i] = Load_Case_Result_Rec{};
  joint->results = results;
  joint->max_utilisation = 0.0;
  for (int s = 0; s < 2; ++s) joint->side_s_j[s] = joint->side_s_j_ini[s] = joint->side_phi_j[s] = 0.0;
  joint->governing_load_case = -1;
  joint->not_all_verified = 0;
  joint->checks_active = 0;
  joint->nonempty_load_cases = 0;
  return 0;
}

void Run_Joint_Verification(Joint_Rec* joint, FILE* list) {
  if (joint == nullptr) return;
  const int application = CurOb_Application_Number() & 0xFFFF;
  if (Alloc_Load_Case_Results(joint) != 0) return;
  const Load_Case_Rec* cases = joint->load_set.cases[joint->load_set.input_mode == 1   ? 1
                                                     : joint->load_set.input_mode == 2 ? 2
                                                                                       : 0];
  if (cases != nullptr)
    for (int i = 0; i < joint->load_set.count; ++i) joint->nonempty_load_cases += Is_Load_Case_Nonzero(&cases[i]);
  // Nothing is verified yet: every load combination stays "not computed".
  joint->not_all_verified = 1;
  if (list == nullptr) return;
  OLI_setFlags(list, 0x380);
  if (application != 167) {
    Print_List_Text(list, "%s", Joint_Title(*joint, application));
    Print_List_Text(list, "  ╬S%s, NA: %s"_cp, Get_Norm_Designation(13, 1, 1), Get_NAD_Display_Name());
    Print_List_Text(list, "\n");
    Add_List_Paragraph_Space(0.3);
  }
  Print_Not_Calculated_Line(list, "");
}
