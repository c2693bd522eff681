// Plastic limits of the current thin-walled section: plastic section moduli about the
// equal-area axes, integrated over the true outline of every plate strip (fillets included).
#pragma once

// Eight blocks of eleven values: 0°, 90°, principal angle, principal angle + 90° with one
// sign (blocks 0 … 3), the same with the other sign (4 … 7); value 3 of a block is its
// plastic section modulus (cm³).
struct DWQB_Plastic_Limits_Rec {
  double block[8][11];
};
inline constexpr int DWQB_Plastic_Modulus_Value = 3;

// Presets every modulus to −1, then fills the 0° and 90° blocks (both signs) of the current
// model; 1 when computed, 0 when the model has no usable result (the presets stay).
int Calc_DWQB_Plastic_Limits(DWQB_Plastic_Limits_Rec* limits);
