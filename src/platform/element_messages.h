// String lists of property sheets: the entries behind a selection field, each a text drawn in
// a colour index. The element records fill them (grade names); the sheet that shows the
// field reads them in the order they were added.
#pragma once

#include <string>
#include <vector>

struct PS_Stringlist {
  std::vector<std::string> texts;  // code page 850
  std::vector<int> colours;        // colour index of each entry
};

// Appends one entry; a null list is left alone, a null text adds an empty entry.
void Fill_Stringlist_of_PS(PS_Stringlist* list, int colour, const char* text);
// Removes every entry.
void Clear_Stringlist_of_PS(PS_Stringlist* list);
