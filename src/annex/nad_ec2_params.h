// The EN 1992 parameters of the active national annex that the steel joints and the concrete
// toolkit read: the partial factors of the buildings per design situation (index 0 persistent
// and transient, 1 fatigue, 2 seismic, 3 accidental), those of the serviceability limit state,
// and α_cc of the concrete's design compressive strength. The annex files carry no EN 1992
// section that this program reads, so the values are the standard's: recommended (EN 1992-1-1
// 2.4.2.4 Table 2.1N, 3.1.6) γ_c 1.5, 1.5, 1.5, 1.2, γ_s 1.15, 1.15, 1.15, 1.0, α_cc 1.0; German
// annex (DIN EN 1992-1-1/NA Table 2.1DE, 3.1.6) accidental γ_c 1.3, α_cc 0.85.
#pragma once

inline constexpr int NAD_EC2_Situation_Persistent = 0;
inline constexpr int NAD_EC2_Situation_Fatigue = 1;
inline constexpr int NAD_EC2_Situation_Seismic = 2;
inline constexpr int NAD_EC2_Situation_Accidental = 3;

struct NAD_EC2_Params_Rec {
  double gamma_c[4];
  double gamma_s[4];
  double gamma_c_sls;
  double gamma_s_sls;
  double alpha_cc;
};

// The parameters of the active annex; never null.
const NAD_EC2_Params_Rec* Get_NAD_EC2_Params();
