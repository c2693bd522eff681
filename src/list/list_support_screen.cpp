#include <unistd.h>

#include <cstdio>
#include <string>

#include "foundation/program_globals.h"
#include "list/list_support.h"
#include "platform/list_library.h"
#include "platform/native_path.h"
#include "platform/window_drawing.h"
#include "platform/window_screen.h"

namespace {
bool table_colours_set = false;
bool error_geometry_filled = false;
int error_geometry[13] = {};
}  // namespace

void Init_Table_Colours() {
  if (table_colours_set) return;
  table_colours_set = true;
  OLI_Table_Colours_Rec colours{};
  if (!getOLITableColours(&colours)) return;
  const int grey = Nearest_Color_Index(240, 240, 240);
  colours.colours[0] = colours.colours[1] = grey;
  colours.colours[4] = BUTTON_CI;
  setOLITableColours(&colours);
}

void Show_Error_List(FILE* error_file) {
  if (error_file == nullptr) return;
  std::fseek(error_file, 0, SEEK_END);
  std::fprintf(error_file, "#END_OF_TEXT\n");
  std::rewind(error_file);
  Init_Table_Colours();
  if (!error_geometry_filled) {
    const int values[] = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2};
    for (int i = 0; i < 7; ++i) error_geometry[i] = values[i];
    error_geometry_filled = true;
  }
  OLI_Table_Rec* table = readOLITableFromFILE(error_file);
  if (table == nullptr) return;
  OLITablePropSheet("Fehlermeldungen", 0, table, error_geometry);
  deleteOLITable(table);
}

void Draw_RPC_File(const char*, int, int) {
  pxFgc(Nearest_Color_Index(170, 170, 170));
  pxLine(5, 40, NPIXEL_X - 6, 40);
  pxLine(NPIXEL_X - 6, 40, NPIXEL_X - 6, NPIXEL_Y - 6);
  pxLine(NPIXEL_X - 6, NPIXEL_Y - 6, 5, NPIXEL_Y - 6);
  pxLine(5, NPIXEL_Y - 6, 5, 40);
}

void Draw_Page_Picture(const char* name, int a, int b) {
  if (name == nullptr) return;
  pxFgc(Nearest_Color_Index(235, 245, 225));
  pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
  // The pictures lie in the DATA folder.
  const std::string base = std::string(Data_Dir) + "\\" + name;
  const std::string bitmap = Native_Path((base + ".BMP").c_str());
  if (access(bitmap.c_str(), R_OK) == 0)
    pxDrawTransparentDIB(bitmap.c_str(), 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
  else
    Draw_RPC_File((base + ".RPC").c_str(), a, b);
  pxFgc(Nearest_Color_Index(170, 170, 170));
  pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, static_cast<int>(std::string(name).size()));
}
