#include "joint/joint_record.h"

#include <cmath>
#include <initializer_list>

#include "foundation/memory.h"
#include "foundation/record_version.h"
#include "platform/kwq_identity.h"

int Variant_Import_Flag = 0;

Joint_Rec Joint_Master;

namespace {

// Version of the joint block as the project file holds it today.
constexpr int Joint_File_Version = 1;

int Default_Joint_Kind(int application) {
  switch (application) {
    case 154: return 2;              // frame corners and T-joints
    case 161: case 165: return 1;    // beam splices
    default: return 0;               // beam-to-column joints
  }
}

}  // namespace

void Free_Joint_Record(Joint_Rec* joint) {
  if (joint == nullptr) return;
  for (auto& cases : joint->load_set.cases) {
    Free_Memory(__FILE__, __LINE__, "null", cases);
    cases = nullptr;
  }
  Free_Memory(__FILE__, __LINE__, "null", joint->results);
  joint->results = nullptr;
  Free_Print_Options(&joint->Print_Options);
}

void Init_New_Joint_Record(Joint_Rec* joint) {
  if (joint == nullptr) return;
  Free_Joint_Record(joint);
  *joint = Joint_Rec{};
  joint->geometry.kind = Default_Joint_Kind(CurOb_Application_Number() & 0xFFFF);
  Set_Print_Options_Defaults(&joint->Print_Options);
}

void Reset_Joint_Record(Joint_Rec* joint) { Init_New_Joint_Record(joint); }

int Write_Joint_File(FILE* file, const Joint_Rec* joint) {
  if (file == nullptr || joint == nullptr) return 1;
  if (std::fprintf(file, " %d\n", Joint_File_Version) < 0) return 1;
  if (std::fprintf(file, " %d %d %d %d %d\n", joint->geometry.kind, joint->geometry.side, joint->geometry.sub_kind,
                   joint->further_settings, joint->separate_graphics_window) < 0)
    return 1;
  return Write_Print_Options(file, &joint->Print_Options);
}

int Read_Joint_File(FILE* file, Joint_Rec* joint) {
  if (file == nullptr || joint == nullptr) return 1;
  Init_New_Joint_Record(joint);
  int version = 0;
  if (std::fscanf(file, "%d", &version) != 1) return 1;
  if (version < 0) {
    Reset_Joint_Record(joint);
    return 2;
  }
  if (!Check_Record_Version(version, Joint_File_Version, Variant_Import_Flag)) return 1;
  Joint_Geometry_Rec& g = joint->geometry;
  if (std::fscanf(file, "%d%d%d%d%d", &g.kind, &g.side, &g.sub_kind, &joint->further_settings,
                  &joint->separate_graphics_window) != 5)
    return 1;
  if (g.kind < 0 || g.kind > 3 || g.side < 0 || g.side > 2) return 1;
  return Read_Print_Options(file, &joint->Print_Options) == 0 ? 0 : 1;
}

int Is_Load_Case_Nonzero(const Load_Case_Rec* c) {
  if (c == nullptr) return 0;
  for (const double* values : {c->beam_right, c->beam_left, c->column_below, c->column_above})
    for (int i = 0; i < 3; ++i)
      if (std::fabs(values[i]) > 0.001) return 1;
  return 0;
}
