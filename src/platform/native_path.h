// Paths are built the Windows way ("%s\\NAD\\%s.NAD"); files are opened through their
// native form. Folder and file names keep their case.
#pragma once

#include <cstddef>
#include <string>

// Copies a built path into out (at most size bytes with the terminating zero) with every
// '\\' turned into '/'. Returns 0, or 1 when the path did not fit (out then holds "").
int Native_Path(const char* built, char* out, std::size_t size);
std::string Native_Path(const char* built);
