// The program version line of the list head, from the version file of a program folder.
#pragma once

// First line of "%s\\%s\\VERSION" (EXEC, folder) with the patch letters of the later lines
// applied; null when EXEC or the file is missing. The text lives until the next call.
const char* Read_Program_Version_File(const char* folder);
