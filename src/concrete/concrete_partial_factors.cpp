#include "concrete/concrete_partial_factors.h"

namespace {
// Above this strength 1.1 - f_ck/500 would reach zero: the factors fall back to 1.0.
constexpr double Strength_Without_Factor = 549.5000000000001;
}  // namespace

double Concrete_High_Strength_Factor(double f_ck) {
  return f_ck < 50.00000000000004 ? 1.0 : 1.1 - 0.002 * f_ck;
}

void Get_Concrete_Partial_Factors(int norm, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                  const NAD_EC2_Params_Rec* ec2) {
  double c = gamma_c ? *gamma_c : 1.0;
  double s = gamma_s ? *gamma_s : 1.0;
  if (norm == Concrete_Norm_DIN1045_1988) {
    c = s = 1.0;
  } else if (norm == Concrete_Norm_EC2 || norm == Concrete_Norm_EC2_Alt) {
    if (situation == Design_Situation_Persistent) {
      c = ec2 ? ec2->gamma_c[NAD_EC2_Situation_Persistent] : 1.5;
      s = ec2 ? ec2->gamma_s[NAD_EC2_Situation_Persistent] : 1.15;
    } else if (situation == Design_Situation_Accidental) {
      c = ec2 ? ec2->gamma_c[NAD_EC2_Situation_Accidental] : 1.2;
      s = ec2 ? ec2->gamma_s[NAD_EC2_Situation_Accidental] : 1.0;
    } else if (situation != Design_Situation_Divide) {
      c = ec2 ? ec2->gamma_c_sls : 1.0;
      s = ec2 ? ec2->gamma_s_sls : 1.0;
    }
  } else if (f_ck > Strength_Without_Factor) {
    c = s = 1.0;
  } else {
    const double b = Concrete_High_Strength_Factor(f_ck);
    if (situation == Design_Situation_Persistent) {
      c = 1.5 / b;
      s = 1.15;
    } else if (situation == Design_Situation_Accidental) {
      c = 1.3 / b;
      s = 1.0;
    } else if (situation == Design_Situation_Divide) {
      c /= b;
    } else {
      c = s = 1.0;
    }
  }
  if (gamma_c) *gamma_c = c;
  if (gamma_s) *gamma_s = s;
}

double Get_Plain_Concrete_Gamma_C(int situation, double f_ck, double gamma) {
  if (f_ck > Strength_Without_Factor) return gamma;
  const double b = Concrete_High_Strength_Factor(f_ck);
  if (situation == Design_Situation_Persistent) return 1.8 / b;
  if (situation == Design_Situation_Accidental) return 1.55 / b;
  if (situation == Design_Situation_Divide) return 1.2 * gamma;
  return 1.0;
}
