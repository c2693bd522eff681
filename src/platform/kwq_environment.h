// Environment values and user strings as the engineering environment gives them.
#pragma once

// Value of an environment variable, or null when it is unset or empty. "TEMP" falls back to
// TMPDIR and then to /tmp, as every environment has a temporary folder.
const char* KWQGetEnv(const char* name);

// A user string of the environment, read from the process environment variable of the same
// name (for example UseSheetOkShortKey=1). Copies at most size - 1 characters into buffer;
// non-zero when the string is set.
int KWQGetUserString(const char* name, char* buffer, int size);
