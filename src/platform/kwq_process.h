// Programs of the environment, started as an argument vector (never through a shell) and
// only from the EXEC folder (never through PATH). The stand-in keeps a registry of the
// programs it started with the window title each is known by; a window "exists" while its
// program runs.
#pragma once

// Starts program (a path built with '\\' or '/', inside the EXEC folder; a name ending in
// ".exe" that does not exist is tried without it, a name without it also with it) with argv (argv[0] first, ending with
// null). Mode 0 waits and returns the program's exit code; modes 1 and 2 return at once
// with the process handle. -1 when the program lies outside EXEC, does not exist or
// cannot be started. Each start is written to the transcript ("spawn: …").
int KWQSpawnv(int mode, const char* program, const char* const* argv);
// The same, waiting, with the program's standard output written to the output file (created
// or overwritten); the program's exit code, or -1 when it cannot be started.
int KWQSpawnv_To_File(const char* program, const char* const* argv, const char* output);
// 1 when KWQSpawnv would find the program by the same rules (inside EXEC, an executable file),
// else 0; nothing is started and nothing is written to the transcript.
int KWQ_Program_Installed(const char* program);
// 1 once the process has ended (or the handle is unknown), 0 while it runs; word (may be
// null) receives the exit code once it has ended.
int CheckKWQProcess(int handle, int* word);
// Brings the process's window forward (transcript line "show-window: …").
void ShowKWQProcessWindow(int handle, int how);
// Non-zero while a started program whose window title starts with the first length bytes
// of title (Windows-1252) runs.
int FindKWQWindow(const char* title, int length);
// Window title of a program, by file name without folder and ".exe", compared without
// regard to case. The environment's tools are known already: Vortalex, Morbanx, Drevlin.
void KWQ_Register_Window_Title(const char* program_name, const char* title);
// Number of started programs that still run.
int KWQ_Running_Process_Count();
