#include "annex/nad_ec2_params.h"

#include "annex/nad_ec3_params.h"
#include "annex/nad_params.h"

const NAD_EC2_Params_Rec* Get_NAD_EC2_Params() {
  static NAD_EC2_Params_Rec params{};
  // The annex code of the steel parameters: 1 is the German annex.
  const NAD_EC3_Params_Rec* ec3 = Get_NAD_EC3_Params();
  const bool german = ec3 && ec3->code == 1;
  for (int i = 0; i < 4; ++i) {
    params.gamma_c[i] = 1.5;
    params.gamma_s[i] = 1.15;
  }
  params.gamma_c[NAD_EC2_Situation_Accidental] = german ? 1.3 : 1.2;
  params.gamma_s[NAD_EC2_Situation_Accidental] = 1.0;
  params.gamma_c_sls = 1.0;
  params.gamma_s_sls = 1.0;
  params.alpha_cc = german ? 0.85 : 1.0;
  return &params;
}
