// The design load combinations of the joint: how many, in which input mode, and the
// combinations themselves in three arrays (one per input table), with the load section of
// the project file.
#pragma once

#include <cstdint>
#include <cstdio>

// Load_Input_Mode_Kind: where and with which sign rule the forces are given.
inline constexpr int Load_Mode_Face_EC3 = 0;     // connection face, system axes, EN 1993-1-8 signs
inline constexpr int Load_Mode_Node = 1;         // intersection of the system axes, statics signs
inline constexpr int Load_Mode_Plane_EC3 = 2;    // connection face, perpendicular to the plane
inline constexpr int Load_Mode_None = 3;         // no input, no array
inline constexpr int Load_Mode_Face_Statics = 4;  // connection face, system axes, statics signs

inline constexpr int Load_Set_Version = 6;
inline constexpr int Load_Case_Name_Stored = 40;  // characters of a name the file holds

// One design load combination. The twelve values are one block: N, M, V of the beam b, the
// second beam b2, the column below c1 and the column above c2 (N and N·mm).
struct Load_Case_Rec {
  char name[48];
  double b[3];
  double b2[3];
  double c1[3];
  double c2[3];
};

struct Load_Set_Rec {
  int32_t count = 0;  // at least 1 once allocated; shared by the three arrays
  int32_t mode = 0;   // Load_Input_Mode_Kind
  Load_Case_Rec* face_cases = nullptr;   // modes 0 and 4
  Load_Case_Rec* node_cases = nullptr;   // mode 1
  Load_Case_Rec* plane_cases = nullptr;  // mode 2
  int32_t with_far_member = 0;  // the environment import also takes the far member's cut
  int32_t unhaunched_axis = 0;  // mode 1 forces refer to the unhaunched beam axis
};

// The N, M, V group of member 0 (b), 1 (b2), 2 (c1) or 3 (c2).
inline double* Load_Case_Member(Load_Case_Rec* c, int member) {
  return member == 0 ? c->b : member == 1 ? c->b2 : member == 2 ? c->c1 : c->c2;
}
inline const double* Load_Case_Member(const Load_Case_Rec* c, int member) {
  return Load_Case_Member(const_cast<Load_Case_Rec*>(c), member);
}

// The array of a mode (0 and 4 share the face array); null for any other mode.
Load_Case_Rec* Get_Load_Mode_Cases(Load_Set_Rec* set, int mode);
const Load_Case_Rec* Get_Load_Mode_Cases(const Load_Set_Rec* set, int mode);

// Count raised to 1, three zeroed arrays with names " ", both flags cleared.
void Alloc_Load_Set(Load_Set_Rec* set, int count, int mode);
void Free_Load_Set(Load_Set_Rec* set);
void Copy_Load_Set(const Load_Set_Rec* source, Load_Set_Rec* target);
// from and to are 0 (face), 1 (node) or 2 (plane); any other to_mode changes nothing.
void Copy_Load_Cases_Between_Modes(Load_Set_Rec* set, int from_mode, int to_mode);
// Clears what the application does not take from a load set (a splice-plate joint: all but the
// beam's forces in the node table; a separation-layer splice: the column's), as reading does,
// so that a table stored in the window is saved as it will be read.
void Clear_Load_Values_Of_Application(Load_Set_Rec* set, int application);
// 1 when a value of case index in the current mode's array exceeds 0.001 in magnitude.
int Is_Load_Case_Nonzero(const Load_Set_Rec* set, int index);
// Removes the empty cases of the current mode's array; one case always stays.
void Drop_Empty_Load_Cases(Load_Set_Rec* set);
// 0, or 1 for a missing file or set or a failed write.
int Write_Load_Set(FILE* file, const Load_Set_Rec* set);
// 0, or 1 on any failure (the cases read so far stay).
int Read_Load_Set(FILE* file, Load_Set_Rec* set);
