// Picture blocks that carry a file: a generic picture header, an embedded-file record that
// names the file or carries its bytes in hexadecimal, and the picture information (pixel
// size, resolution) that the environment's picture-information program reports in a small
// answer file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "list/list_stream.h"

struct List_Picture_Header_Rec {
  int32_t flags = 0;
  List_Record_Writer title_1 = nullptr;  // null: "0 0 0"
  List_Record_Writer title_2 = nullptr;
  int32_t mode = 1;
  double x1 = 0, x2 = 10, y1 = 0, y2 = 5;
  double mode_value = 50;  // written in mode 3
  double further[4] = {0, 0, 0, 0};  // written with flag 0x10000
  void* writer_data = nullptr;
};

struct List_File_Record_Options {
  int32_t flags = 0;  // 0x10/0x20 resolution, 0x1 first pair, 0x2/0x4/0x8 second pair, 0x1000 bytes
  int32_t resolution = 300;
  double values[4] = {1.0, 1.0, 10.0, 10.0};
};

inline constexpr int32_t List_File_Embedded = 0x1000;

struct Picture_Info_Rec {
  char name[20] = "???";
  int32_t width = 0;
  int32_t height = 0;
  int32_t resolution = 300;
  double values[2] = {0, 0};
};

// All writers return 0 on success and -1 for a missing stream or a write error.
int Write_List_Picture_Header(FILE* stream, const List_Picture_Header_Rec* header);
int Write_List_Picture_Zero(FILE* stream);
// "75 flags x y …" and the name; with the embedded flag the name is the extension and the
// file's bytes follow as "{hex…}" lines of 64 bytes.
int Write_List_File_Record(FILE* stream, double x, double y, const char* path,
                           const List_File_Record_Options* options);
// 1 when all was written, else 0.
int Write_Picture_Info(FILE* stream, const Picture_Info_Rec* info);
// 1 when read (the info holds the defaults first), else 0.
int Read_Picture_Info(FILE* file, Picture_Info_Rec* info);
// Asks EXEC's picture-information program about the picture; 1 when the answer was read.
int Query_Picture_Info(const char* picture_path, Picture_Info_Rec* info);
