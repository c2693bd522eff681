// Versioned text data files: a data version at the head of the file, a structure version at
// the head of every record ("level"), then the values as whitespace-separated tokens. Each
// field is read with the version from which it exists and a default, so a newer program reads
// older files, while a file newer than the program is refused with
// "Alte Programmversion -> kann Daten nicht lesen!".
//
// One versioned read and one versioned write at a time (process-wide state). The callers open
// and close the files. Results: 0 success, 1 unreadable value or write error, 2 newer file,
// -1 a data version of exactly -1.
//
// A file is outside input: numbers that are not finite, integers out of range, text tokens
// longer than Version_Text_Capacity - 1 bytes, a 21st level and block texts over 1 MiB are
// read failures (1); nothing is written past a buffer.
#pragma once

#include <cstddef>
#include <cstdio>

// Levels that can be open at once (0 … 19); entry 0 is the file's data version.
inline constexpr int Version_Stack_Size = 20;
// Room that a text value ('s', 't') read from a file needs in its target: the longest token
// accepted is one byte shorter.
inline constexpr std::size_t Version_Text_Capacity = 256;
// Longest text written as a 't' value; a longer text is cut.
inline constexpr std::size_t Version_Text_Written_Max = 254;
// Longest block text accepted by the reader.
inline constexpr long Version_Block_Text_Max = 0x100000;

// The token written for an empty 't' text: ! § $ % & / ( ) = ? (§ is the byte 0xA7).
extern const char Text_Placeholder[];

// Reading.
int Begin_Version_Read(FILE* file, double program_data_version);
int Begin_Version_Block(double program_structure_version);
void End_Version_Block();
// Opens a level with the given version without reading one (a record written without a
// structure version number); 1 when all levels are open.
int Open_Version_Level(double version);
int Get_Version_Level();
double Get_Current_Version();
void Set_Current_Version(double v);
// kind 'c' char, 'd' double, 'i' int, 's' text without blanks, 't' coded text. Text targets
// hold Version_Text_Capacity bytes.
int Read_Versioned_Value(void* out, char kind, double since, double default_value);
int Skip_Versioned_Value(char kind, double since);
int Skip_Value(char kind);
// A 't' text (Version_Text_Capacity bytes) with a default text and a tolerant version test.
int Read_Versioned_Text(char* text, double since, const char* default_text);
// A block text into a new buffer (*text; freed first with Free_And_Clear). Every failure
// leaves *text null.
int Read_Versioned_Block_Text(char** text, double since, const char* default_text);
int Read_Int_Value();
int Read_Versioned_Int(double since, double default_value);
long Get_Read_Position();
int Set_Read_Position(long position);
FILE* Get_Version_Read_File();
FILE* Get_Version_Write_File();

// Writing.
int Begin_Version_Write(FILE* file, double data_version);
int Begin_Version_Write_Block(double structure_version);
void End_Version_Write_Block();
// A text for 's' must be a non-empty token (no byte up to 0x20), a double finite: anything
// else could not be read back and is refused with 1.
int Write_Versioned_Value(const void* value, char kind);
int Write_Placeholder_Value(char kind);
int End_Value_Line();
int Write_Versioned_Block_Text(char* const* text);
int Write_Version_Comment(const char* text);

// 0x8C stands for a blank inside a token.
void Encode_Text_Token(char* text);
void Decode_Text_Token(char* text);

// Whole files. The writer writes the records after the data version line into a temporary
// file beside path, which then replaces path: a failed write keeps the previous file. 0 on
// success, 1 otherwise.
int Write_Versioned_File(const char* path, double data_version, int (*write)(void* data), void* data);
// Opens path, checks its data version and calls read (data); the reader reads into a record
// of its own and takes it over only on success, so a truncated or malformed file leaves the
// good data as they were. 0 success, 1 missing or unreadable (with the error
// "Datei %s nicht lesbar" in the tool messages), 2 newer than the program, -1 version -1.
int Read_Versioned_File(const char* path, double program_data_version, int (*read)(void* data), void* data);
