// The stress-strain laws of the general section: the table of preset laws and the laws' own
// records, parameters and partners.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/memory.h"
#include "general_section/xmasque_section.h"
#include "general_section/xmasque_section_internal.h"

using xmasque::Finite_Params;

namespace {

// One preset as plain data; Presets copies the values unchanged into a law record. The type must
// be 1 or 2 for the group scans of the strain states to count the law.
struct Preset_Row {
  const char* name;
  int number;
  int type;
  double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// Names must be unique, because the lookup returns the first match, and shorter than 16 characters
// to fit the store. The row B35 has to stay: the default parameters are read through it without a
// null test.
constexpr Preset_Row Preset_Rows[] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};
constexpr int Preset_Count = static_cast<int>(sizeof(Preset_Rows) / sizeof(Preset_Rows[0]));

// Holds the preset records together with the text their name pointers refer to, so neither part is
// released through Free_Memory.
struct Preset_Store {
  char names[Preset_Count][16];
  Xmasque_Law_Rec laws[Preset_Count];
};

// The static store is filled once, on the first call, and stays at one address for the rest of the
// program; preset laws are recognised by that address.
Preset_Store& Presets() {
  static Preset_Store store = [] {
    Preset_Store s{};
    for (int i = 0; i < Preset_Count; ++i) {
      const Preset_Row& row = Preset_Rows[i];
      std::snprintf(s.names[i], sizeof s.names[i], "%s", row.name);
      Xmasque_Law_Rec& law = s.laws[i];
      Init_Xmasque_Element(&law.header, &Xmasque_Law_Type, row.number, 1);
      // The extra flag shares the word with the type, so read the type through
      // Get_Xmasque_Law_Type, which masks it out.
      law.kind = row.type | Xmasque_Law_Extern;
      law.name = s.names[i];
      law.params.betaD = row.betaD;
      law.params.betaZ = row.betaZ;
      law.params.epsD = row.epsD;
      law.params.epsZ = row.epsZ;
      law.params.epsu = row.epsu;
      law.params.exponent = row.exponent;
      law.partner_factor = -1.0;
    }
    return s;
  }();
  return store;
}

}  // namespace

// --- laws ------------------------------------------------------------------------------------

Xmasque_Law_Rec* New_Xmasque_Law(int number, int kind, const char* name, const Xmasque_Law_Params* params) {
  // Checking the parameters before allocating means a refusal has nothing to release.
  if (!params || !Finite_Params(params)) return nullptr;
  auto* law = static_cast<Xmasque_Law_Rec*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Xmasque_Law_Rec)));
  if (!law) return nullptr;
  Init_Xmasque_Element(&law->header, &Xmasque_Law_Type, number, 0);
  law->kind = kind;
  // The law owns a copy of the name, so the caller keeps its own string. Without a name the field
  // stays null from the zeroed allocation.
  if (name) {
    law->name = Dup_String_Memory(__FILE__, __LINE__, "null", name);
    if (!law->name) {
      Free_Memory(__FILE__, __LINE__, "null", law);
      return nullptr;
    }
  }
  law->params = *params;
  law->partner_factor = -1.0;
  return law;
}

int Set_Xmasque_Law_Params(Xmasque_Section_Rec* section, Xmasque_Law_Rec* law, const Xmasque_Law_Params* params) {
  // Presets are shared by all users of the store, so their parameters must not change; a clone can
  // be edited instead.
  if (!law || !params || !Finite_Params(params) || Is_Xmasque_Preset_Law(law)) return 0;
  law->params = *params;
  // Clearing the flag marks tables derived from the old parameters as outdated. With a null
  // section the law changes but no flag is cleared.
  if (section) section->flags &= ~Xmasque_Tables_Valid;
  return 1;
}

int Set_Xmasque_Law_Partner(Xmasque_Law_Rec* law, Xmasque_Law_Rec* partner, double factor) {
  // Written as a negated comparison so that a NaN factor is refused too.
  if (!law || !(std::fabs(factor) <= Xmasque_Max_Partner_Factor)) return 0;
  // The law holds one counted reference to its partner, so the old one is given up before the
  // field is overwritten. A null partner just clears the link, while the factor is stored in
  // either case.
  if (law->partner) Release_Xmasque_Element_Reference(&law->partner->header);
  law->partner = nullptr;
  law->partner_internal = 0;
  law->partner_factor = factor;
  if (partner) {
    law->partner = partner;
    law->partner_internal = partner->header.internal_number;
    Add_Xmasque_Element_Reference(&partner->header);
  }
  return 1;
}

int Copy_Xmasque_Law(Xmasque_Law_Rec* target, const Xmasque_Law_Rec* source) {
  if (!target || !source || target == source || Is_Xmasque_Preset_Law(target)) return 0;
  char* name = nullptr;
  if (source->name) {
    // The name is duplicated before the target is touched, so a failed allocation leaves the
    // target as it was.
    name = Dup_String_Memory(__FILE__, __LINE__, "null", source->name);
    if (!name) return 0;
  }
  Free_Memory(__FILE__, __LINE__, "null", target->name);
  target->name = name;
  // The header is not copied: the target keeps its own number and reference data.
  target->kind = source->kind;
  target->params = source->params;
  if (target->partner) Release_Xmasque_Element_Reference(&target->partner->header);
  target->partner = source->partner;
  if (target->partner) Add_Xmasque_Element_Reference(&target->partner->header);
  target->partner_factor = source->partner_factor;
  target->partner_internal = source->partner_internal;
  return 1;
}

Xmasque_Law_Rec* Clone_Xmasque_Law(const Xmasque_Law_Rec* law) {
  if (!law) return nullptr;
  auto* copy = static_cast<Xmasque_Law_Rec*>(Alloc_Memory(__FILE__, __LINE__, "null", sizeof(Xmasque_Law_Rec)));
  if (!copy) return nullptr;
  *copy = *law;
  // The record copy shares the source's name pointer; it is cleared at once so that the two laws
  // do not free the same string.
  copy->name = nullptr;
  if (law->name) {
    copy->name = Dup_String_Memory(__FILE__, __LINE__, "null", law->name);
    if (!copy->name) {
      Free_Memory(__FILE__, __LINE__, "null", copy);
      return nullptr;
    }
  }
  // The copied partner pointer is a second holder and needs its own reference. It is added after
  // the last step that can fail, so the error path has none to release.
  if (copy->partner) Add_Xmasque_Element_Reference(&copy->partner->header);
  return copy;
}

int Set_Xmasque_Law_Extra_Params(Xmasque_Law_Rec* law, const double pair[2]) {
  if (!law || !pair || !std::isfinite(pair[0]) || !std::isfinite(pair[1]) || Is_Xmasque_Preset_Law(law)) return 0;
  law->params.plane_gradient = pair[0];
  law->params.steigung = pair[1];
  return 1;
}

int Get_Xmasque_Law_Extra_Params(double pair[2], const Xmasque_Law_Rec* law) {
  if (!pair) return 0;
  if (!law) {
    // A null law still fills in usable defaults, 1.0 and 0.1, while the result 0 tells the caller
    // that they do not come from a law.
    pair[0] = 1.0;
    pair[1] = 0.1;
    return 0;
  }
  pair[0] = law->params.plane_gradient;
  pair[1] = law->params.steigung;
  return 1;
}

void Free_Xmasque_Law(Xmasque_Law_Rec* law) {
  // Presets live in static storage and are skipped, so callers may pass any law here without
  // asking where it came from.
  if (!law || Is_Xmasque_Preset_Law(law)) return;
  Free_Memory(__FILE__, __LINE__, "null", law->name);
  if (law->partner) Release_Xmasque_Element_Reference(&law->partner->header);
  Free_Memory(__FILE__, __LINE__, "null", law);
}

Xmasque_Law_Rec* Find_Xmasque_Preset_Law(const char* name) {
  if (!name) return nullptr;
  Preset_Store& s = Presets();
  // The match is exact, including case and spaces: "BSt 500 S" and "BSt 500 SA" are different
  // laws.
  for (int i = 0; i < Preset_Count; ++i)
    if (std::strcmp(s.names[i], name) == 0) return &s.laws[i];
  return nullptr;
}

int Is_Xmasque_Preset_Law(const Xmasque_Law_Rec* law) {
  if (!law) return 0;
  const Preset_Store& s = Presets();
  // Identity is the address, not the number or the extern flag. A clone of a preset therefore
  // counts as an ordinary law that can be changed and freed, although its kind still carries the
  // flag.
  for (int i = 0; i < Preset_Count; ++i)
    if (law == &s.laws[i]) return 1;
  return 0;
}

int Get_Xmasque_Law_Type(const Xmasque_Law_Rec* law) { return law ? law->kind & Xmasque_Law_Type_Mask : 0; }

int Is_Xmasque_Compression_Law(const Xmasque_Law_Rec* law) {
  if (!law) return 0;
  const int type = Get_Xmasque_Law_Type(law);
  // Types 1 and 2 are decided by type alone; for others the sign of the ultimate strain decides,
  // so −3.5 means compression.
  return type == 1 || (type != 2 && law->params.epsu < 0.0);
}

int Make_Steel_Law_Params(double E, double f, double epsu, double Eh, Xmasque_Law_Params* block) {
  if (!block) return 0;
  *block = Xmasque_Law_Params{};
  if (!std::isfinite(E) || !std::isfinite(f) || !std::isfinite(epsu) || !std::isfinite(Eh)) return 0;
  // A missing or negative ultimate strain is replaced by 150, which also keeps the division below
  // from meeting zero.
  if (epsu <= 0.0) epsu = 150.0;
  // If the slope E would not reach 1000·f by epsu, it is raised until it does exactly there: E =
  // 1000, f = 500 and epsu = 25 give h = 20000.
  double h = E;
  if (1000.0 * f > E * epsu) h = 1000.0 * f / epsu;
  // The hardening slope is held below h so that the two branches meet at one strain ey. The second
  // branch ends at 1000·f at epsu: E = 200000, f = 500, epsu = 25 and Eh = 2000 give ey ≈ 2.27.
  double m = Eh;
  if (m < 0.0) m = 0.0;
  if (m > 0.9999 * h) m = 0.9999 * h;
  // h − m > 0 unless h is 0 (E ≤ 0 and f ≤ 0): then the law carries no stress.
  const double ey = h - m != 0.0 ? (1000.0 * f - epsu * m) / (h - m) : 0.0;
  // The stored stress belongs to the kink at ey, so it lies below 1000·f when hardening is
  // present. Without hardening the example gives 500000 at 2.5, as in the row BSt 500 SA.
  block->betaD = block->betaZ = h * ey;
  block->epsD = -ey;
  block->epsZ = ey;
  block->epsu = epsu;
  block->exponent = 1.0;
  block->steigung = m;
  return 1;
}

// The pointer leads into the shared preset store, so it stays valid and must not be freed.
const Xmasque_Law_Params* Get_Xmasque_Default_Law_Params() { return &Find_Xmasque_Preset_Law("B35")->params; }
