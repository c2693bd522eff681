// The stop of the session when memory runs out.
#pragma once

// The clean-up of the running work (the list being written, temporary files), done before the
// stop; null for none. Returns the one set before, so that a caller can put it back.
using Out_Of_Memory_Cleanup_Fct = void (*)();
Out_Of_Memory_Cleanup_Fct Set_Out_Of_Memory_Cleanup(Out_Of_Memory_Cleanup_Fct fct);

// Shows the out-of-memory message box (with "-refresh" its three lines on standard error),
// runs the clean-up and ends the process with exit code 0. Nothing is saved.
[[noreturn]] void Abort_Out_Of_Memory();
