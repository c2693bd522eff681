// File services of the platform: copy, remove, folder search and temporary files. Paths may
// be built with '\\'; they are opened in their native form.
#pragma once

#include <cstddef>

// Copies from to to; with fail_if_exists set an existing target is left alone and the copy
// fails. The target is written to a temporary file beside it and renamed over it, so a
// failed copy leaves the old target intact. Non-zero on success.
int KWQCopyFile(const char* from, const char* to, int fail_if_exists);
// Removes the file; non-zero on success. The flag is accepted and not used.
int KWQRemoveFile(const char* name, int flag);

// One folder search. The matches are sorted by name; the pattern's last part may hold
// '*' and '?' and is compared without regard to case; "*.*" matches every name.
struct DOS_Find_Rec {
  char name[261];      // name of the current match, without folder
  long long size;      // its size in bytes
  int is_directory;    // 1 for a folder
  void* state;         // the search's matches; freed by DOSFindClose
};

// 0 when an entry was found (rec holds it), non-zero when none. Files only.
int DOSFindFirstFile(const char* pattern, DOS_Find_Rec* rec);
// Folders only, without "." and "..".
int DOSFindFirstDirectory(const char* pattern, DOS_Find_Rec* rec);
// 0 when a further entry was found.
int DOSFindNext(DOS_Find_Rec* rec);
void DOSFindClose(DOS_Find_Rec* rec);

// Makes a new, empty file with a unique name in the folder (TEMP when folder is null) with
// the given name prefix and writes its path to buf; the file stays, so that the name is
// the caller's. 0 on success, 1 when no file could be made or the path does not fit.
int KWQ_Make_Temp_File(const char* folder, const char* prefix, char* buf, std::size_t size);
