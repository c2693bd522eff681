#include "joint/refused_inputs.h"

#include <cstdarg>

#include "foundation/note_list.h"

namespace {

// A hostile file with many sets and sides cannot grow the page without bound.
Note_List& Notes() {
  static Note_List notes(32);
  return notes;
}

}  // namespace

void Clear_Refused_Inputs() { Notes().Clear(); }

void Add_Refused_Input(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Notes().Add(format, args);
  va_end(args);
}

int Count_Refused_Inputs() { return Notes().Count(); }

const char* Get_Refused_Input(int index) { return Notes().Get(index); }
