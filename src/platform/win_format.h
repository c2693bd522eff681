// The run-time library's formatter of the list text: like vsnprintf, but every exponent of
// %e, %E, %g and %G has at least three digits (1.500000e+000), as the list files expect.
#pragma once

#include <cstdarg>
#include <cstddef>

// Formats into buf (size bytes). Returns the length when the text fitted (length < size);
// returns -1 when it did not fit or the format is bad. The buffer is always terminated
// (a text that did not fit is cut), unlike the original run time, which left a full buffer
// unterminated.
int _vsnprintf(char* buf, std::size_t size, const char* format, va_list args);
int _snprintf(char* buf, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
