// Shared by the files of the joint's M-N-V solve: block sizes, element counts and flags, and
// which elements take part in an elastic distribution.
#pragma once

#include <cstddef>
#include <cstdint>

#include "component_method/joint_nmv.h"

namespace joint_nmv {

inline constexpr std::size_t Align(std::size_t n) { return (n + alignof(double) - 1) / alignof(double) * alignof(double); }

inline int Count(int n) { return n < 0 ? 0 : n; }

inline bool Bit(int32_t bits, int32_t mask) { return (bits & mask) != 0; }

// The elements that take part in an elastic distribution: switched on and resistant.
inline bool Tension_Usable(const NMV_Tension_Element& e) { return !Bit(e.flags, NMV_Element_Off) && e.FtR > 0.0; }
inline bool Compression_Usable(const NMV_Compression_Element& e) { return !Bit(e.flags, NMV_Element_Off) && e.FcR > 0.0; }

// Rows on the pivot side of the reference row k (the side where z0 lies).
inline bool On_Pivot_Side(double z_l, double z_k, double z0) { return z0 >= z_k ? z_l >= z_k : z_l <= z_k; }

}  // namespace joint_nmv
