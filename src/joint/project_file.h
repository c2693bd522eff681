// The joint in the project file, the graphics-window data file and the variant exchange
// file: one versioned text layout, written field by field and read back with the migrations
// of every older version. One table of the layout drives both the writer and the reader.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// The versions the writer puts into the file: the file version gates the header and the
// option block, the data version the geometry.
inline constexpr int Joint_File_Version = 18;
inline constexpr int Joint_Data_Version = 46;

// 0 read and adapted; 2 the file begins with a negative number (a new position: the
// defaults of a new joint); 1 read error, a newer version, a refused import, a refused
// choice value or a record not whole (Joint_File_Refused_Value). Whatever the result, the joint ends normalised
// by a silent data check.
int Read_Joint_File(FILE* file, Joint_Rec* joint);
// The position's own input: as Read_Joint_File, but a joint that belongs to another
// application than the running one (Joint_Belongs_To_Application) is not adapted to it: the
// reading ends with Joint_File_Other_Application and the record holds the joint as stored
// (not migrated, not checked), so that the caller can say which application fits.
inline constexpr int Joint_File_Other_Application = 3;
int Read_Own_Joint_File(FILE* file, Joint_Rec* joint);
// The feature level the last file read was saved with: 1 from the frame programs (153, 154),
// 0 from the others and from files older than the level.
int Joint_File_Feature_Level();
// Why the last read ended with 1, in code page 850: a coded field (a kind, side, mode, flag or
// count of a fixed set) outside its set, named with its value and the values it may take
// ("Stegsteifen der Stütze = 3, zulässig sind 0 bis 2"); a record that is not whole, named
// with its line ("Datensatz Schrauben, Zeile 357: 35 Werte statt 36"); a version newer than
// the program's ("Dateiversion 19 ist neuer als die des Programms (18)"). Empty when the file
// held no joint at all.
const char* Joint_File_Refused_Value();
// True when that reason is a coded field outside its set ("unzulässiger Wert").
bool Joint_File_Refused_A_Value();
// 0, or 1 at the first failed write.
int Write_Joint_File(FILE* file, const Joint_Rec* joint);
// The layout as an older program wrote it (the fields the two versions gate); the embedded
// blocks keep their own current versions. For files of older versions in tests and exchanges.
int Write_Joint_File_Versions(FILE* file, const Joint_Rec* joint, int file_version, int data_version);
