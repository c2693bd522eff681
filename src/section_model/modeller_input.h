// The input file of the modeller JX-VANT ("VANT.EIN" beside the component's files): every
// imported section in the modeller's slash-terminated record format under the reference "#Q"
// and its position in six digits. The section builder reads imported sections back from it.
#pragma once

#include <cstdio>

const char* Set_Section_Export_File_Name(const char* name);
std::FILE* Open_Section_Export_File(const char* mode);
// 0 written; nonzero when the file could not be opened (message shown) or closing failed.
int Write_Section_Export_File();
