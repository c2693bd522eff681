#include "platform/element_messages.h"

void Fill_Stringlist_of_PS(PS_Stringlist* list, int colour, const char* text) {
  if (!list) return;
  list->texts.emplace_back(text ? text : "");
  list->colours.push_back(colour);
}

void Clear_Stringlist_of_PS(PS_Stringlist* list) {
  if (!list) return;
  list->texts.clear();
  list->colours.clear();
}
