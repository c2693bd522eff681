// Whether the joint's text holds every record whole: the reader takes numbers as a stream of
// tokens, so that one value missing or one too many would shift every later value into its
// neighbour's field. The joint as read is written again with the file's versions, and the
// file's lines are compared with the written ones value by value; the first line that differs
// is named with its record and what differs.
#pragma once

#include <string>
#include <vector>

// A place in the written text: from offset on, the values belong to the record named; an
// integer field's first character carries its address as well.
struct Layout_Mark {
  long offset;
  std::string record;
  const int* int_field;
};

struct Layout_Read {
  std::string file_text;  // the file from its first character to the end of the line where reading stopped
  long start = 0;         // where the joint begins in file_text
  long stop = 0;          // where reading stopped (in file_text)
  bool failed = false;    // a value at stop did not read
  bool ended = false;     // the file ended before the value
  std::string failed_record;  // the record being read at stop
  std::string stop_cause;     // why the value at stop was refused, when the reader knows ("Version 7 ist neuer …")
  bool compare_lines = false;  // the file has the writer's versions: its lines must be the written ones
  long compare_until = -1;     // only the lines as far as this place (-1: all)
  std::string written;         // the joint as read, written again
  std::vector<Layout_Mark> marks;
};

struct Layout_Fault {
  std::string text;          // empty when the text holds its records whole
  bool before_stop = false;  // in a line before the one where reading stopped
};

// The reason the text is refused (code page 850), e.g. "Datensatz Schrauben, Zeile 357: 35
// Werte statt 36". name_of names an integer field of the joint by its address (null for an
// unnamed one).
Layout_Fault Joint_Layout_Fault(const Layout_Read& read, const char* (*name_of)(const int*, const void*),
                                const void* context);
