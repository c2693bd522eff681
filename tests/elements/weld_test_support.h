// Shared fixtures of the weld tests: a checked plate of a grade and thickness, and a welded
// connection of two such plates with user partial factors (γM2 1.25), verified with the summary.
#pragma once

#include "elements/partial_factors.h"
#include "elements/plate_record.h"
#include "elements/weld_connection.h"
#include "element_test_support.h"

namespace weld_test {

inline Plate_Rec Plate(int grade, double t) {
  Plate_Rec p;
  Init_Plate_Rec(&p);
  p.material.grade = grade;
  p.t = t;
  p.b = p.l = 100;
  Check_Plate_Rec(&p, nullptr, 0, 0x71, "");
  return p;
}

// A fillet or butt weld over the full length between two plates (grade 0 is S235).
struct Connection {
  Partial_Factor_Rec factors{};
  Weld_Connection_Rec rec{};
  Connection(int kind, double a, double l_w, int grade = 0, double t1 = 12, double t2 = 12) {
    element_test::Use_Annex(0);
    Init_Partial_Factor_Rec(&factors);
    factors.gamma_M2 = 1.25;
    Init_Weld_Connection_Rec(&rec);
    rec.geometry.kind = kind;
    rec.geometry.a = a;
    rec.geometry.l_w = l_w;
    rec.geometry.full_length = 1;
    rec.plate_1 = Plate(grade, t1);
    rec.plate_2 = Plate(grade, t2);
    rec.partial_factors = &factors;
    rec.verify = 1;
    rec.print_summary = 1;
  }
  Weld_Connection_Rec* operator->() { return &rec; }
  Weld_Connection_Rec* get() { return &rec; }
};

}  // namespace weld_test
