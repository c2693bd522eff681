#include "annex/nad_ec2_params.h"

#include "annex/nad_ec3_params.h"
#include "annex/nad_params.h"

const NAD_EC2_Params_Rec* Get_NAD_EC2_Params() {
  static NAD_EC2_Params_Rec params{};
  // The annex code of the steel parameters: 1 is the German annex.
  const NAD_EC3_Params_Rec* ec3 = Get_NAD_EC3_Params();
  params.alpha_cc = (ec3 && ec3->code == 1) ? 0.85 : 1.0;
  params.gamma_c = 1.5;
  params.gamma_s = 1.15;
  return &params;
}
