// Texts between the bytes 0xAE and 0xAF («…») in the environment's exchange and answer files.
#pragma once

#include <cstdio>

// Skips blanks, tabs and line ends; when the next byte is «, reads the bytes up to » or the
// end of the file (at most 255 of them) and keeps the first size - 1 in buf. Returns the
// number of bytes read between the marks, or -1 when no text starts there (the byte is
// consumed, buf keeps its value) or for a null file or buffer.
int Read_Guillemet_String(FILE* file, char* buf, int size);
