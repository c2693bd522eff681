// Lap joints for the tests of the fastener resistances and the lap-joint verification: a
// record with a checked fastener, checked plates and the partial factors of
// DIN EN 1993-1-8/NA (γM0 1.0, γM2 = γM3 1.25, γM3,ser 1.1, γM4 = γM6,ser 1.0, γM7 1.1).
#pragma once

#include "elements/bolted_connection_record.h"
#include "elements/fastener_shear_bearing.h"

namespace lap_test {

inline Partial_Factor_Rec Factors() {
  Partial_Factor_Rec pf;
  Init_Partial_Factor_Rec(&pf);
  pf.genormt = 0;
  pf.gamma_M0 = 1.0;
  pf.gamma_M1 = 1.1;
  pf.gamma_M2 = 1.25;
  pf.gamma_M3 = 1.25;
  pf.gamma_M4 = 1.0;
  pf.gamma_M5 = 1.0;
  pf.gamma_M6_ser = 1.0;
  pf.gamma_M7 = 1.1;
  pf.gamma_M3_ser = 1.1;
  pf.gamma_M_ser = 1.0;
  pf.gamma_M_fi = 1.0;
  return pf;
}

inline const Partial_Factor_Rec* Shared_Factors() {
  static const Partial_Factor_Rec pf = Factors();
  return &pf;
}

// Re-derives the fastener and the current strengths of the plates after a change.
inline void Derive(Bolted_Connection_Rec* rec) {
  Check_Fastener_Rec(&rec->fastener, nullptr, 0);
  Check_Plate_Rec(&rec->plate_1, nullptr, 0, 0x41, "");
  Check_Plate_Rec(&rec->plate_2, nullptr, 0, 0x41, "");
}

// Bolt of a size and class index in two S235 plates (grade 0) of thickness t.
inline Bolted_Connection_Rec Bolt_Joint(int size, int strength_class, double t, int hv = 0) {
  Bolted_Connection_Rec rec;
  Init_Bolted_Connection_Rec(&rec);
  rec.fastener.size = size;
  rec.fastener.strength_class = strength_class;
  rec.fastener.hv_set = hv;
  rec.fastener.slip_resistant = hv;
  rec.plate_1.t = t;
  rec.plate_2.t = t;
  rec.factors = Shared_Factors();
  Derive(&rec);
  return rec;
}

// A pin of diameter d (hole d0) of the grade in eye bars of S235.
inline Bolted_Connection_Rec Pin_Joint(double d, double d0, int grade, double t1, double t2) {
  Bolted_Connection_Rec rec;
  Init_Bolted_Connection_Rec(&rec);
  rec.fastener.kind = Fastener_Pin;
  rec.fastener.pin_d = d;
  rec.fastener.d0 = d0;
  rec.fastener.material_index = 2;
  rec.fastener.material.grade = grade;
  rec.fastener.material.rule_grade = grade;
  rec.plate_1.t = t1;
  rec.plate_2.t = t2;
  rec.shear_planes = 2;
  rec.shear_category = Shear_Category_None;
  rec.tension_category = Tension_Category_None;
  rec.factors = Shared_Factors();
  Derive(&rec);
  return rec;
}

constexpr int M12 = 4, M16 = 5, M20 = 6;
constexpr int C4_6 = 0, C8_8 = 5, C10_9 = 6, C_A4_70 = 8;

}  // namespace lap_test
