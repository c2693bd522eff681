// Reading text files line by line, for files written on Linux (LF) and on Windows (CR LF).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Reads one line into line without its line end: LF, or CR LF (the CR is taken away only
// where it ends the line). At most limit characters are kept; the rest of a longer line is
// read and dropped, so the next read starts on the next line. False at the end of the file
// when no character was left to read, else true (also for an empty line).
bool Read_Text_Line(std::FILE* file, std::string& line, std::size_t limit);

// The same into buf (size bytes, at least 1: at most size - 1 characters and a terminating
// zero). Answers the number of characters kept, or -1 at the end of the file (buf is then
// empty), for a null file and for a buf without room.
int Read_Text_Line(std::FILE* file, char* buf, int size);
