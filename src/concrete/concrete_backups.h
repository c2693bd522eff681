// Backups around an application's data file: a temporary backup (".bak") written while the
// user edits, a second backup (".clcbak"), a scratch file (".cmp") to compare the current data
// with a file on disk, and the recovery question after an irregular end (a temporary backup
// left over). The application hands in a writer and a reader of its data; this module never
// looks into the data. One set of backup files for the whole process.
//
// Every file is written into a temporary file beside its target and renamed over it, so a
// failing writer keeps the previous file. Results: 0 success, 1 for every missing or
// unopenable file, missing writer, failing callback, disabled backups or path too long.
#pragma once

#include <cstdio>

// The callbacks get a stream; the file is opened and closed here.
using Backup_Read_Fct = int (*)(FILE* file);
using Backup_Write_Fct = int (*)(FILE* file);

// Longest path kept; a longer one is not formed (its operations then find no file).
inline constexpr int Backup_Path_Max = 263;

// Names the files: dir + base + ".bak", ".clcbak", ".cmp" (dir ends with its separator); the
// data file and the second file only when given. 1 when a path would be too long (that path
// is then empty).
int Set_Backup_Files(Backup_Read_Fct reader, Backup_Write_Fct writer, const char* dir, const char* base,
                     const char* data_file, const char* second_file);
// The same, with the data file and the second file named inside dir (both names required).
int Set_Backup_Files_In_Dir(Backup_Read_Fct reader, Backup_Write_Fct writer, const char* dir, const char* base,
                            const char* data_name, const char* second_name);
void Disable_Backups();
// Back to the start state (enabled, no callbacks, no paths).
void Reset_Backups();

const char* Get_Backup_Path();
const char* Get_Clcbak_Path();
const char* Get_Compare_Path();
const char* Get_Data_File_Path();
const char* Get_Second_File_Path();

int Backup_Exists();
int File_Exists(const char* path);

int Write_Data_To_File(const char* path);
int Write_Backup();
int Write_Clcbak();
// The temporary backup opened for reading (the caller closes it), or null.
FILE* Open_Backup_For_Reading();
// Hands the opened file to fn and returns its answer; also while backups are disabled.
int Read_Data_From_File(Backup_Read_Fct fn, const char* path);
int Read_Backup(Backup_Read_Fct fn);
int Read_Clcbak(Backup_Read_Fct fn);

// 0 when both files hold the same bytes.
int Compare_Files(const char* path1, const char* path2);
// The current data written into the scratch file and compared with the file: 0 when equal.
int Data_Differs_From_File(const char* path);
int Data_Differs_From_Backup();
int Data_Differs_From_Data_File();
int Data_Differs_From_Clcbak();

int Remove_Backup();
int Remove_Clcbak();
int Remove_All_Backups();

// After an irregular end: asks whether the temporary backup is to be loaded (unless it holds
// what the current data hold). A backup that cannot be read shows
// "Datensatz der temporären Sicherung nicht lesbar!", answers 1 and stays for another try;
// otherwise the backups are removed.
int Offer_Backup_Recovery();

int Copy_File(const char* dst, const char* src);
int Copy_Component_Data_File(const char* dst_suffix, const char* src_suffix);
