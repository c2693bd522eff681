// Hints before a verification that assumes no local buckling: the class of the profile or of
// its web against the class the method allows (3 elastic, 2 plastic), the c/t utilisation
// against that class, the web slenderness against 72ε/η (EN 1993-1-5 5.1(2)) and a flange
// narrower than three web thicknesses plus its fillets. The checks return 1 where "genauer
// Nachweis erforderlich" applies and print a one-line hint with a list; they verify nothing.
// plastic: 0 elastic method, > 0 plastic method, < 0 no check.
#pragma once

#include <cstdio>

#include "profiles/steel_profile.h"

int Check_Profile_Plate_Buckling(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                                 double gamma_M0, FILE* list, int detail);
int Check_Web_Plate_Buckling(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                             double gamma_M0, FILE* list, int detail);
int Check_Plastic_Class_Requirement(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                                    double gamma_M0, int no_raise, int no_E, FILE* list, int detail);
double Get_Profile_CT_Utilisation(const Steel_Profile_Rec* profile, int plastic, double N, double M_y, double M_z,
                                  double gamma_M0, int no_raise, int no_E, FILE* list, int detail);
// h_p, t_p: web panel height and thickness, mm; f_y, E: N/mm². η of the active national annex.
int Check_Web_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* list, int detail);
int Is_Flange_Outstand_Too_Small(const Steel_Profile_Rec* profile);
