// The shared steps of the lap-joint verification: the headings of one check by detail, and
// the one procedure that turns a design value and a resistance into a utilisation, a list
// line and failure bits. Used by the verification's modules only.
#pragma once

#include "elements/bolted_connection_record.h"

#include <cstdio>

struct Lap_Check_Texts {
  const char* error;  // "%s╬HFehler╬r: … < 0 %s\n": prefix, failure mark
  const char* zero;   // "%s… = 0  ê  Nachweis wird nicht geführt %s\n": prefix, warning mark
  const char* line;   // prefix, [half,] E, relation, R, U, relation
  const char* alone;  // prefix, R
  bool half_slot;     // the line has a "%s" for "/2" after the design value's symbol
  double scale;       // printed values: 0.001 for N → kN and N·m → kNm, 1 for stresses
};

// The groups of checks of a lap joint, each with its heading in the one table of groups.
enum Lap_Check_Group {
  Lap_Group_Category_A,
  Lap_Group_Category_B,
  Lap_Group_Category_C,
  Lap_Group_Category_D,
  Lap_Group_Category_E,
  Lap_Group_Pin_Bearing,
  Lap_Group_Pin_Bending,
  Lap_Group_Pin_Shear,
  Lap_Group_Pin_Tension,
  Lap_Group_Pin_Shear_Bending,
  Lap_Group_Pin_Shear_Tension,
};

struct Lap_Run {
  Bolted_Connection_Rec* rec;
  FILE* list;
  int detail;
  bool forces;

  // Heading of one check: detail ≥ 2 underlined with the indent grown by 0.3, 1 underlined,
  // 0 the name and ": " on the line of the result.
  void Begin_Check(const char* name, const char* suffix = nullptr) const;
  // Takes back the indent of Begin_Check.
  void End_Check() const;
  void Indent(double delta) const;
  // The bold heading of a group of checks (from the group's detail on), its checks indented at
  // detail ≥ 2 until End_Group.
  void Begin_Group(Lap_Check_Group group) const;
  void End_Group() const;

  // The check-line procedure; k is the share of the design value (0.5 or 1). status > 0: the
  // resistance is invalid. Answers 1 when the check failed.
  int Check(int status, double E, double R, double k, const Lap_Check_Texts& texts, int bits) const;
  // A utilisation of a combination: U ≥ limit fails (after 1 < U < limit counts as 1).
  void Raise_U_Max(double U) const;
};

// The checks of a pin joint: the eye-bar geometry (EN 1993-1-8 Table 3.9) and shear,
// bearing, bending, tension and their combinations (3.13, Table 3.10).
void Verify_Pin_Geometry(const Lap_Run& run);
void Verify_Pin_Checks(const Lap_Run& run);
