#include "joint/first_wave_layout.h"

#include <cstdlib>

#include "joint/coded_fields.h"
#include "joint/joint_defaults.h"
#include "list/print_options.h"

int Read_Reduced_Layout(FILE* file, Joint_Rec* joint, int* values, int* count) {
  char line[256];
  int c;
  do c = std::fgetc(file);
  while (c == ' ' || c == '\t' || c == '\r');
  if (c != '\n' && c != EOF) std::ungetc(c, file);
  if (std::fgets(line, sizeof line, file) == nullptr) return -1;
  *count = 0;
  char* p = line;
  while (*count < 6) {
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (end == p) break;
    values[(*count)++] = static_cast<int>(v);
    p = end;
  }
  if (*count != 5) return 0;
  Reset_Joint_Record(joint);
  Joint_Geometry_Rec& g = joint->geometry;
  g.kind = values[0];
  g.side = values[1];
  g.sub_kind = values[2];
  joint->further_settings = values[3];
  joint->separate_graphics_window = values[4];
  if (!Coded_Value_In_Range("Art des Anschlusses", g.kind, Joint_Kind_Beam_To_Column, Joint_Kind_T_Joint) ||
      !Coded_Value_In_Range("Anschlussseite", g.side, Joint_Side_Right, Joint_Side_Both))
    return -1;
  return Read_Print_Options(file, &joint->print_options) == 0 ? 1 : -1;
}

