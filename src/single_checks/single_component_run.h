// The batch road of the stand-alone component checks: one document file in, its list out.
#pragma once

// Reads the document (a missing file or a version below 0: the standard example), verifies it
// and writes the list "<base>_01.OLI" beside it, base being the path without its extension.
// Answers 1 after a written list; 2 when the document cannot be read or the list not be
// written whole (a line on standard error, and no list left behind).
int Run_Single_Component_File(const char* path);

// Removes the temporary files that a killed run of the document path left beside it: those of
// the document and of its list.
void Remove_Stale_Single_Component_Files(const char* path);
