// Every verification of one connection side for one load combination, after the component
// method has assembled the side's resistances: the joint check, the check with partial
// internal forces, the welds, the thermal separation layer, the intermediate plate, the web
// stiffeners, the elastic shear panel and the buckling checks, with the result summary
// ("Nachweisergebnis"). The failure bits stay local to one call.
#pragma once

#include <cstdint>
#include <cstdio>

#include "joint/joint_record.h"
#include "results/result_records.h"

// Failure bits of one call.
inline constexpr uint32_t Side_Failed_Joint_Check = 0x1;
inline constexpr uint32_t Side_Failed_Welds = 0x8;
inline constexpr uint32_t Side_Failed_Stiffeners = 0x10;
inline constexpr uint32_t Side_Failed_Shear_Panel = 0x20;
inline constexpr uint32_t Side_Failed_Buckling = 0x40;
inline constexpr uint32_t Side_Failed_Separation_Layer = 0x80;
inline constexpr uint32_t Side_Failed_Intermediate_Plate = 0x100;

// joint: the working model; side: the connection side and the block of result; kind_flag:
// the master's joint kind, 0 for the second working model (1 enables the intermediate plate,
// 2 is passed to the stiffener checks); label: the member word ("Stützen"), "Träger" when
// null; list may be null (everything is still computed). Returns 1 when any failure bit is
// set or a check could not be computed, else 0; *bits (when given) receives the bits.
int Verify_Load_Case_Side(Joint_Rec* joint, int side, Load_Case_Result_Rec* result, int kind_flag, const char* label,
                          FILE* list, int level, int sketches, uint32_t* bits = nullptr);

// The summary block "Nachweisergebnis" of a side block with the given failure bits;
// checks_incomplete: the joint's resistance rests on a check that was off, so its maximum is
// only that of the checks made.
void Print_Side_Result_Summary(FILE* list, const Joint_Side_Result_Rec* b, uint32_t bits, int level,
                               bool checks_incomplete = false);
