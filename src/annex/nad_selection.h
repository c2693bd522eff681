// Choosing the national annex: the environment's annex editor, and the selection and warning
// sheets.
#pragma once

// Starts the annex editor "NAD-Kolvo" of the EXEC folder with the active annex's name as its
// argument (an argument vector, no shell), waits for it and rebuilds the list of annexes.
// A missing EXEC or editor is tolerated: the list is re-read unchanged. Answers the editor's
// exit code, or -1 when it could not be started.
int Run_NAD_Editor();
