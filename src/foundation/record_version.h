// The version check of every stored record: a reader asks whether it may read a record of
// the version found in the file.
#pragma once

// 1 when the record may be read (file_version <= program_version, or 9999 and above, which
// is not treated as newer); 0 for a newer record, after the message box of the input file
// (or, with is_import set, of the import file) unless the program runs with "-refresh".
int Check_Record_Version(int file_version, int program_version, int is_import);
