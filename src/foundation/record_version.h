// The version check of every stored record: a reader asks whether it may read a record of
// the version found in the file.
#pragma once

// 1 when the record may be read (file_version <= program_version); 0 for a newer record of
// any version, after the message box of the input file (or, with is_import set, of the import
// file) unless the program runs with "-refresh". A newer record is never read as a current
// one: its fields may mean other things or stand in other places.
int Check_Record_Version(int file_version, int program_version, int is_import);

// The versions of the last record refused as newer (found in the file, the reader's own), for
// a reader that names the cause of its failure; false when none was refused since the last
// Forget_Refused_Record_Version.
bool Refused_Record_Version(int* found, int* own);
void Forget_Refused_Record_Version();
