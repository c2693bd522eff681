// The list font: code page 850 with a few bytes shown as formula symbols (Greek letters,
// relation signs, arrows; the code page table is the one of foundation/code_page.h). The list view turns list text into Unicode through this table so
// that the rendered list can be searched and copied.
#pragma once

#include <string>
#include <string_view>

#include "foundation/code_page.h"  // Append_Utf8_Code_Point

// Unicode code point that the list font shows for one byte; 0 for the control bytes that
// show nothing (0x00-0x1F except the tab, 0x7F).
char32_t List_Font_Code_Point(unsigned char byte);

// List text (no markup) in UTF-8 as the list font shows it.
std::string List_Font_Text_To_Utf8(std::string_view cp850);
