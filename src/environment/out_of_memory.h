// The stop of the session when memory runs out.
#pragma once

// Shows the out-of-memory message box and ends the process with exit code 0.
[[noreturn]] void Abort_Out_Of_Memory();
