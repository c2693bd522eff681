#include "joint/reported_bolt_distances.h"

#include <cstdarg>

#include "foundation/note_list.h"

namespace {

// A hostile file with many sides and rows cannot grow the page without bound.
Note_List& Notes() {
  static Note_List notes(64);
  return notes;
}

}  // namespace

void Clear_Reported_Bolt_Distances() { Notes().Clear(); }

void Add_Reported_Bolt_Distance(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Notes().Add(format, args);
  va_end(args);
}

int Count_Reported_Bolt_Distances() { return Notes().Count(); }

const char* Get_Reported_Bolt_Distance(int index) { return Notes().Get(index); }
