// Messages of the annex module: a section of a newer program, an annex file that could not be
// read. They go to the user's message channel; reading goes on with the defaults.
#pragma once

// 1 when a section of this version may be read by a reader that knows own_version.
// A version above own_version (and below 9999) is refused (outside the batch run with the
// newer-file message box); the annex file is then not used.
int NAD_Section_Version_Readable(int version, int own_version, const char* section);

// One line of warning (code page 850 text) to the user's message channel.
void NAD_Warning(const char* text);

// The number of warnings shown so far (for the caller that wants to know whether one came).
int NAD_Warning_Count();
