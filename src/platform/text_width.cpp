#include "platform/text_width.h"

#include <cstring>

#include "platform/window_drawing.h"

int Text_Width_Pixels(const char* text) {
  if (text == nullptr) return 0;
  int left = 0, right = 0;
  pxQTxX(text, static_cast<int>(std::strlen(text)), &left, &right);
  return right - left;
}
