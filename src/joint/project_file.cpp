#include "joint/project_file.h"

#include "foundation/record_version.h"
#include "joint/joint_defaults.h"

namespace {

constexpr int Joint_File_Version = 1;

}  // namespace

int Write_Joint_File(FILE* file, const Joint_Rec* joint) {
  if (file == nullptr || joint == nullptr) return 1;
  if (std::fprintf(file, " %d\n", Joint_File_Version) < 0) return 1;
  if (std::fprintf(file, " %d %d %d %d %d\n", joint->geometry.kind, joint->geometry.side, joint->geometry.sub_kind,
                   joint->further_settings, joint->separate_graphics_window) < 0)
    return 1;
  return Write_Print_Options(file, &joint->print_options);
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
  return Read_Print_Options(file, &joint->print_options) == 0 ? 0 : 1;
}
