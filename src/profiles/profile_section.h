// A steel profile as a section of the thin-walled section library: its section descriptor in
// cm, the grade id of its material in the library's grade registry (own values registered as
// the grade "frei"), the build, and the stresses of the section for given forces.
#pragma once

#include "elements/material_record.h"
#include "profiles/steel_profile.h"
#include "section_model/section_descriptors.h"

extern Section_Descriptor_Rec Profile_Section_Descriptor;
extern int Free_Grade_Id_EN;        // −1 until the "frei" grade of table steel is registered
extern int Free_Grade_Id_Registry;  // the same for registry steel

// Grade id for the section library: low 16 bits the registry entry, 0x10000 the EN value
// table, bit 15 a registered grade; −1 none.
int Get_Material_Section_Grade_Id(const Material_Rec* material);

// The descriptor with the section built, or null. mode matters for flat bars only (2, 3).
Section_Descriptor_Rec* Build_Profile_Section(const Steel_Profile_Rec* profile, int mode);

// Governing stresses (N/mm²) for forces in kN, kNm and the bimoment in kNm²; 0 success, 1 when
// the section cannot be built. Each output may be null.
int Calc_Profile_Section_Stresses(const Steel_Profile_Rec* profile, double N, double M_y, double M_z, double V_y,
                                  double V_z, double T_t, double T_w, double B, double* sigma, double* tau,
                                  double* sigma_v, double* u);
