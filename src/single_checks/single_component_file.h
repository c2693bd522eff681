// The document file of the stand-alone component checks.
#pragma once

#include <string>

#include "single_checks/single_component_record.h"

// Saves the document atomically: 0 when the file was replaced, 1 when not (the old file
// stays whole).
int Save_Single_Component_File(const char* path, const Single_Component_Rec* rec);

// Reads the document: 0 when read, or when the file is missing (the standard example then);
// 1 when it cannot be opened or is short, garbled or newer, and the record keeps what it held.
int Load_Single_Component_File(const char* path, Single_Component_Rec* rec);

// Why the last save of path (a document or the list) failed, as " (reason)" for a message after
// the file's name: what stands in the file's place, or the system's error of that save.
std::string Single_Component_Write_Reason(const char* path);
