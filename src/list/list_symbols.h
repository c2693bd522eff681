// The list font's formula symbols and the list markup around indices and emphasis, shared by
// every writer of the verification list.
#pragma once

#include "foundation/code_page.h"

// Formula symbols of the list font: single bytes that the list font shows as the symbol
// (code page 850 shows another character for them).
namespace Gk_Symbol {
inline constexpr const char* Gamma = "\xC0";
inline constexpr const char* Epsilon = "\xBE";
inline constexpr const char* Omega = "\xD0";
inline constexpr const char* Beta = "\xBB";
inline constexpr const char* Lambda = "\xC5";
inline constexpr const char* Rho = "\xCB";
inline constexpr const char* Tau = "\xD6";
inline constexpr const char* Sigma = "\xCC";
inline constexpr const char* Alpha = "\xBA";
inline constexpr const char* Phi = "\xA5";
inline constexpr const char* Pi = "\xC9";
inline constexpr const char* Mu = "\xC6";
inline constexpr const char* Sum = "\xB2";
inline constexpr const char* Delta = "\xA3";
inline constexpr const char* Infinity = "\xEC";
inline constexpr const char* Psi = "\xB8";
inline constexpr const char* Psi_Tstub = "\xBD";
inline constexpr const char* Chi = "\xBC";
inline constexpr const char* Chi_Interpolation = "\xA2";
inline constexpr const char* Eta = "\xC1";
inline constexpr const char* Xi = "\xD1";
inline constexpr const char* Approx = "\xF7";
inline constexpr const char* Arrow = "\x88";
inline constexpr const char* Less_Equal = "\xF3";
inline constexpr const char* Greater_Equal = "\xF2";
inline constexpr const char* Cubed = "\xFA";
inline constexpr const char* Squared = "\xFD";
inline constexpr const char* Degree = "\xF8";
}  // namespace Gk_Symbol

// List markup around indices and emphasis.
namespace Gk_Markup {
inline constexpr const char* Sub = "╬\\"_cp;
inline constexpr const char* Sup = "╬/"_cp;
inline constexpr const char* Reset = "╬r"_cp;
inline constexpr const char* Emphasis = "╬H"_cp;
inline constexpr const char* Underline = "╬u"_cp;
inline constexpr const char* Tab = "╬t"_cp;
}  // namespace Gk_Markup
