// The EN 1992 parameters of the active national annex that the steel joints read: α_cc of
// the concrete's design compressive strength and the partial factors γ_c and γ_s of the
// persistent design situation. The annex files carry no EN 1992 section that this program
// reads, so the values are the standard's: recommended (EN 1992-1-1 3.1.6, 2.4.2.4) α_cc 1.0,
// German annex (DIN EN 1992-1-1/NA) α_cc 0.85; γ_c 1.5 and γ_s 1.15 in both.
#pragma once

struct NAD_EC2_Params_Rec {
  double alpha_cc;
  double gamma_c;
  double gamma_s;
};

// The parameters of the active annex; never null.
const NAD_EC2_Params_Rec* Get_NAD_EC2_Params();
