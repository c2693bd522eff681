#include "verification/joint_verification.h"

#include "annex/nad_norms.h"
#include "annex/nad_params.h"
#include "foundation/code_page.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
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

Joint_Rec Joint_Work_Model;
Joint_Rec Joint_Work_Model_Mirror;

void Run_Joint_Verification(Joint_Rec* joint, FILE* list) {
  if (joint == nullptr) return;
  const int application = CurOb_Application_Number() & 0xFFFF;
  Alloc_Load_Case_Results(joint);
  for (int i = 0; i < joint->load_set.count; ++i) joint->nonempty_load_cases += Is_Load_Case_Nonzero(&joint->load_set, i);
  // Nothing is verified yet: every load combination stays "not computed".
  joint->not_all_verified = 1;
  for (int i = 0; i < joint->load_set.count; ++i) joint->results[i].utilisation = -1.0;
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
