// The symbols of the list font (record 27 of a picture: "%FONT%\NAME"): each symbol file is one
// picture block of the list format whose extents are paper cm; the insertion point of the
// record is the symbol's upper left corner.
#pragma once

#include <string>
#include <string_view>

#include "platform/list_view/list_document.h"

struct List_Symbol_Rec {
  bool usable = false;
  List_Picture_View_Rec picture;   // when usable
  std::string problem;             // why not, in UTF-8
};

// Reads the bytes of a symbol file: exactly one picture block with extents of 0.01 to 30 cm
// and no record that could not be read; anything else (empty, cut short, malformed) is not
// usable and says why.
List_Symbol_Rec Read_List_Symbol(std::string_view bytes);

// The file name of a symbol reference ("%FONT%\kos_lasten1_0.ocm" → "kos_lasten1_0.ocm"),
// and the name that a symbol that cannot be drawn shows ("kos_lasten1_0").
std::string List_Symbol_File_Name(const std::string& reference);
std::string List_Symbol_Shown_Name(const std::string& reference);

// The folder of the symbols: FONT from the environment, else DATA/FONT, else the DATA/FONT
// folder beside the program's own folder (the build tree); empty when none is known.
std::string List_Symbol_Folder();

// Reads the named symbol (a plain file name) from the folder; a file that is missing, not a
// regular file or larger than 1 MB is not usable.
List_Symbol_Rec Load_List_Symbol(const std::string& folder, const std::string& file_name);
