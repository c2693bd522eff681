#include "profiles/profile_selection.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

namespace {

constexpr std::array<const char*, 24> Names = {
    "IPE200", "IPE220", "IPE240", "IPE270", "IPE300", "IPE330", "IPE360", "IPE400",
    "IPE450", "IPE500", "IPE550", "IPE600", "HEA200", "HEA240", "HEA280", "HEA300",
    "HEA340", "HEA400", "HEB200", "HEB240", "HEB280", "HEB300", "HEB340", "HEB400"};

struct Choice_Slot {
  const Steel_Profile_Rec* profile = nullptr;
  int index = -1;  // the entry the list shows (written by the list)
  int shown = -1;  // the entry it showed when built
};
std::array<Choice_Slot, 4> slots;

int Index_Of(const Steel_Profile_Rec* profile) {
  char name[41];
  std::snprintf(name, sizeof name, "%.39s", profile->name);
  for (char* p = name; *p != '\0'; ++p)
    if (*p == ' ' || *p == '~') *p = '\0';
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (std::strcmp(name, Names[i]) == 0) return static_cast<int>(i);
  return -1;
}

Choice_Slot* Slot_Of(const Steel_Profile_Rec* profile) {
  for (Choice_Slot& s : slots)
    if (s.profile == profile) return &s;
  for (Choice_Slot& s : slots)
    if (s.profile == nullptr) {
      s.profile = profile;
      return &s;
    }
  slots[0] = Choice_Slot{profile};
  return &slots[0];
}

}  // namespace

void Edit_Profile_Selection(Steel_Profile_Rec* profile, const int*, int area, int x, int* y) {
  if (profile == nullptr || y == nullptr) return;
  Choice_Slot* slot = Slot_Of(profile);
  // A choice made since the last build sets the profile.
  if (slot->index >= 0 && slot->index != slot->shown && slot->index < static_cast<int>(Names.size()))
    Set_Library_Profile_By_Name(profile, Names[static_cast<std::size_t>(slot->index)]);
  const int current = Index_Of(profile);
  // A profile outside the list is shown as text; the list then starts at its first entry.
  slot->index = slot->shown = current < 0 ? 0 : current;
  static View_Choice_Entry entries[Names.size()];
  for (std::size_t i = 0; i < Names.size(); ++i) entries[i] = {UI_Black, Names[i]};
  if (current < 0) {
    char text[64];
    std::snprintf(text, sizeof text, "Profil: %.39s", profile->name);
    Add_View_Text(area, x, *y, text, UI_Font_Text, UI_Black, 0);
    *y += 22;
  }
  Add_View_Choice_List(area, x, *y, entries, UI_Font_Text, 12, static_cast<int>(Names.size()), &slot->index,
                       &UI_Active_Flag);
  *y += 26;
}

void Reset_Profile_Selections() { slots = {}; }
