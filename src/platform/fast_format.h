// A formatter for the conversions the list lines use, giving exactly the bytes of the C
// library's vsnprintf, several times faster (numbers are converted by std::to_chars, which
// rounds as printf does). A format it does not take (the '#' flag, long double, %p, %n, %a,
// a number that is not finite, zeros before a text, a text that does not fit) is left to the
// C formatter.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// What Fast_Vsnprintf returns when the caller must use std::vsnprintf instead; buf is then
// undefined and args untouched (the function works on its own copy).
constexpr int Fast_Format_Not_Taken = -2;

// Formats into buf (size bytes, size > 0) and returns the length, always below size, or
// Fast_Format_Not_Taken. With wide_exponents every exponent of %e, %E, %g and %G has at least
// three digits, as the run time's formatter writes them.
int Fast_Vsnprintf(char* buf, std::size_t size, const char* format, va_list args, bool wide_exponents = false);

// What "%.<precision>g" writes of a finite value (precision 1 to 17, 0 taken as 1), into out
// (at least 32 bytes, no terminator): the length.
std::size_t Format_General(double value, int precision, char* out);

// Fast_Vsnprintf where it takes the format, else std::vsnprintf: the result of vsnprintf.
int Quick_Vsnprintf(char* buf, std::size_t size, const char* format, va_list args);

// The free room at the end of the stream's own buffer, so that a caller formats into it and
// every byte is written once: its start, with its size in *room, or null where the stream
// gives none (not buffered, before its first write, reading, or a C library whose streams are
// not known). Bytes put there count once Stream_Buffer_Advance takes them, in the order they
// come with the stream's other writes, as fwrite would have put them.
inline char* Stream_Buffer_Room(std::FILE* stream, std::size_t* room) {
  *room = 0;
#if defined(__GLIBC__)
  // The stream's put area, as the C library's own putc_unlocked writes into it: a narrow
  // stream in put mode has room up to the end of its buffer (a line-buffered or unbuffered one
  // has none).
  if (stream == nullptr || stream->_mode > 0 || stream->_IO_write_ptr == nullptr ||
      stream->_IO_write_ptr >= stream->_IO_write_end)
    return nullptr;
  *room = static_cast<std::size_t>(stream->_IO_write_end - stream->_IO_write_ptr);
  return stream->_IO_write_ptr;
#else
  (void)stream;
  return nullptr;
#endif
}

inline void Stream_Buffer_Advance(std::FILE* stream, std::size_t n) {
#if defined(__GLIBC__)
  stream->_IO_write_ptr += n;
#else
  (void)stream;
  (void)n;
#endif
}
// fwrite of n bytes that copies them into the stream's room where they fit: n, or -1 on a
// failure.
int Stream_Write(std::FILE* stream, const char* bytes, std::size_t n);

// vfprintf / fprintf through the fast formatter: the same bytes to the stream and the same
// result (the byte count, negative on a failure), formatted straight into the stream's room.
int Stream_Vprintf(std::FILE* stream, const char* format, va_list args);
int Stream_Printf(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
