#include "concrete/concrete_partial_factors.h"

int Get_Concrete_Partial_Factors(int norm, double f_ck, int situation, double* gamma_c, double* gamma_s,
                                 const NAD_EC2_Params_Rec* ec2) {
  (void)f_ck;
  double c = 1.5, s = 1.15;
  int result = 1;
  if (norm == Concrete_Norm_EC2) {
    if (!ec2) ec2 = Get_NAD_EC2_Params();
    c = ec2->gamma_c;
    s = ec2->gamma_s;
    if (situation == Design_Situation_Accidental) {
      c = 1.2;
      s = 1.0;
    }
    result = 0;
  }
  if (gamma_c) *gamma_c = c;
  if (gamma_s) *gamma_s = s;
  return result;
}
