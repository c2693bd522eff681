// The files of a position are named by the component identifier of the command line
// followed by a suffix such as "_01.INP". The identifier is kept as the component base path
// (it may hold a folder and a drive); the folder part is split off. Temporary files are made
// in TEMP; up to five self-deleting temporary files can be open at once.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Stores the first 260 characters of the identifier (NULL: empty) and derives the folder:
// up to the last backslash (or slash), else up to and including a drive colon, else the
// working folder. Returns the stored path.
const char* Set_Component_Base_Path(const char* identifier);
const char* Get_Component_Base_Path();
const char* Get_Component_Directory();

// Base path + suffix into buf of n bytes; the buffer when it fitted, NULL when the name was
// cut (buf then holds the cut name) or buf is NULL.
char* Make_Component_File_Name(char* buf, const char* suffix, int n);
// Base path + suffix in one static buffer (overwritten by the next call); NULL when the
// name has 261 characters or more.
const char* Get_Component_File_Name(const char* suffix);
FILE* Open_Component_File(const char* suffix, const char* mode);
// Opens a file (native path) for reading only when it is a regular file: a FIFO, a device or a
// folder of that name would block its reader or feed it endless bytes. NULL when it is
// missing, not a regular file or cannot be opened.
[[nodiscard]] FILE* Open_Regular_File_For_Reading(const char* path);
// Why the file (native) cannot be read as a file, in the words of the save messages (code page
// 850): " (an ihrer Stelle steht eine FIFO-Datei)", " (an ihrer Stelle steht ein Ordner)",
// " (an ihrer Stelle steht keine gewöhnliche Datei)", " (die Verknüpfung an ihrer Stelle zeigt
// auf keine Datei)", " (keine Leseberechtigung)"; "" when none of these holds.
std::string Unreadable_File_Reason(const char* path);
// Opens a file (native path) for writing, made when missing and emptied, only when it is a
// regular file: a FIFO of that name would block its writer. NULL otherwise.
[[nodiscard]] FILE* Open_Regular_File_For_Writing(const char* path);
// The same for base path + suffix; NULL also for a name too long.
[[nodiscard]] FILE* Open_Regular_Component_File_For_Writing(const char* suffix);
// 1 when the file exists, else 0.
int Test_Component_File_Exists(const char* suffix);
// 1 when the file exists and is a regular file, else 0.
int Test_Component_File_Regular(const char* suffix);
// 0 when removed, 1 when the removal failed; 0 without action for a name too long.
int Remove_Component_File(const char* suffix);
// Removes base path + suffix only when it is a regular file (a folder, FIFO or link of that
// name is left alone): 0 when removed or missing, 1 when something else is in its place or
// the removal failed.
int Remove_Regular_Component_File(const char* suffix);
// KWQCopyFile of the two full names with the flag; 1 when it succeeded, else 0.
int Copy_Component_File(const char* from_suffix, const char* to_suffix, int flag);
// 1 when renamed, else 0.
int Rename_Component_File(const char* from_suffix, const char* to_suffix);
// Removes every file matching base path + pattern (wildcards allowed); returns their
// number, -1 for a name too long.
int Remove_Component_Files(const char* pattern);

// A new, unique, empty file in TEMP (prefix "KWQ"); its name is written to buf (at least
// 261 bytes). Returns buf, or NULL for a NULL buffer or when no file could be made. The
// file is left in place so that the name stays the caller's.
char* Make_Temp_File_Name(char* buf);
// Opens a new temporary file in the first free of five slots; NULL when all are in use or
// the file cannot be opened.
FILE* Open_Temp_File(const char* mode);
// Closes a file of Open_Temp_File, frees its slot and deletes the file; 1 when fclose
// succeeded, 0 when it failed or the file belongs to no slot.
int Close_Temp_File(FILE* file);
