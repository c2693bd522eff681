// The verdict of one check of an element: design value against resistance.
#pragma once

// Outcome of a check.
inline constexpr int Check_Fulfilled = 0;
inline constexpr int Check_Failed = 1;
inline constexpr int Check_Not_Performed = 2;  // neither a design value nor a resistance

// Utilisation U = |E_d| / R_d of a design value against its resistance. A utilisation with
// 1 < U < 1.001 counts as fulfilled and is returned as 1.0. A resistance below 0.001 cannot
// carry anything: with a design value above 0.001 the check has failed (U is then returned
// as 999.999), without one it is not performed (U = 0). U may be null.
int Calc_Check_Utilisation(double E_d, double R_d, double* U);
