#include "sheetkit/wrapped_view_text.h"

#include <string>

#include "environment/wrapped_text.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_items.h"

void Add_Wrapped_View_Text(int area, int x, int width, int* y, const char* text, int font, int colour, int step) {
  if (y == nullptr) return;
  Pop_RFont(font);
  Wrap_Text_Lines(text, width, [&](const std::string& line) {
    if (!line.empty()) Add_View_Text(area, x, *y, line.c_str(), font, colour, 0);
    *y += step;
  });
  Push_RFont();
}
