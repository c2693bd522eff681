#include "profiles/library_section_check.h"

// The section library's verification for the joint program is not part of the program yet:
// no check is carried out (result word without 0x100).
int Check_Section_By_Library(const Section_Descriptor_Rec* /*section*/, const Profile_Check_Options_Rec* /*options*/,
                             int /*verify*/, double /*gamma_M0*/, int /*tube*/, double /*N*/, double /*M_y*/,
                             double /*M_z*/, double /*V_y*/, double /*V_z*/, double /*T_t*/, double /*T_w*/,
                             double /*B*/, double* /*U*/, double* /*U_sigma*/, double* /*U_ct*/,
                             double* /*sigma_max*/, double* /*sigma_min*/, double* /*tau*/, double* /*sigma_v*/,
                             double* /*M_pl*/, FILE* /*list*/, int /*detail*/) {
  return 0;
}
