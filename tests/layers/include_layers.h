// The layer table of the house plan and the check of every quoted include of src/ and app/
// against it.
#pragma once

#include <string>
#include <vector>

namespace layers {

struct Layer_Rec {
  int level = -1;  // L0 … L6; -1 for a path the table does not place
  int order = 0;   // inside L3: annex 0 … joint 6; a later one may include an earlier one
};

// Layer of a path below src/ ("annex/sheets/nad_selection.h") or of "app/…".
Layer_Rec Layer_Of(const std::string& path);

// An include that must go up the layer table, with its reason.
struct Include_Exception_Rec {
  const char* from;      // including file, from the tree's root ("src/…", "app/…")
  const char* header;    // the include as written
  const char* reason;
};

// Every include of the tree below root (its src/ and app/) that goes up the layer table or
// cannot be placed, one readable line each, and every exception that no longer occurs.
std::vector<std::string> Check_Include_Layers(const std::string& root,
                                              const std::vector<Include_Exception_Rec>& exceptions);

}  // namespace layers
