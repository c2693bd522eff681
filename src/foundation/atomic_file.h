// Saving a file so that a failed write never costs the previous one: the text goes into a new
// file beside the target, which then replaces the target in one rename.
#pragma once

#include <cstdio>

// write (file, data) → 0 when it wrote everything. Answers 0 when the target was replaced;
// 1 when the temporary file could not be made, the writer or the close failed, or the rename
// failed (the temporary file is then removed and the old target stays as it was).
int Write_File_Atomically(const char* path, int (*write)(FILE* file, const void* data), const void* data);
