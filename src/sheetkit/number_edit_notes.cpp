#include "sheetkit/number_edit_notes.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "foundation/code_page.h"
#include "platform/message_box.h"
#include "sheetkit/view_items.h"

namespace {

Number_Field_Namer Namer = nullptr;
Number_Field_Bound_Reason Reason = nullptr;
bool Refused = false;
std::string Refusal_Limit;

struct Pending_Edit {
  double* number = nullptr;
  std::string format;
  std::string taken;  // the text the field showed after its check
  double taken_value = 0.0;
};
Pending_Edit Pending;

std::string Shown(const std::string& format, double value) {
  char text[512];
  std::snprintf(text, sizeof text, format.c_str(), value);
  std::string s = text;
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace

void Set_Number_Field_Namer(Number_Field_Namer namer) { Namer = namer; }

std::string Number_Field_Title(const double* number) {
  const char* name = Namer != nullptr && number != nullptr ? Namer(number) : nullptr;
  if (name == nullptr || name[0] == '\0') return "";
  return std::string(name) + ":";
}

void Set_Number_Field_Bound_Reason(Number_Field_Bound_Reason reason) { Reason = reason; }

std::string Number_Field_Bound_Reason_Text(const double* number) {
  return Reason != nullptr && number != nullptr ? Reason(number) : std::string();
}

void Refuse_Number_Edit(double* number, double kept, const char* limit) {
  if (number == nullptr) return;
  *number = kept;
  Refused = true;
  Refusal_Limit = limit != nullptr ? limit : "";
}

bool Take_Number_Edit_Refusal(std::string* limit) {
  const bool refused = Refused;
  Refused = false;
  if (limit != nullptr) *limit = Refusal_Limit;
  Refusal_Limit.clear();
  return refused;
}

void Note_Number_Field_Edit(const View_Item_Rec* field) {
  Pending = {};
  if (field == nullptr || field->number == nullptr || field->text == nullptr) return;
  Pending.number = field->number;
  Pending.format = field->text;
  Pending.taken = Shown(Pending.format, *field->number);
  Pending.taken_value = *field->number;
}

void Say_Settled_Number_Field_Change() {
  const Pending_Edit edit = Pending;
  Pending = {};
  if (edit.number == nullptr) return;
  const double now = *edit.number;
  const std::string shown = Shown(edit.format, now);
  if (shown == edit.taken) return;
  const double taken = edit.taken_value;
  char was[64];
  std::snprintf(was, sizeof was, "%g", taken);
  std::string first;
  if (!std::isfinite(now))
    first = std::string("Der Wert ") + was + " ist hier nicht zulässig."_cp;
  else if (now > taken)
    first = "Der Wert darf " + shown + " nicht unterschreiten.";
  else
    first = "Der Wert darf " + shown + " nicht überschreiten."_cp;
  Init_Message();
  if (const std::string title = Number_Field_Title(edit.number); !title.empty()) Fill_Message(title.c_str());
  Fill_Message(first.c_str());
  if (const std::string reason = Number_Field_Bound_Reason_Text(edit.number); !reason.empty())
    Fill_Message(reason.c_str());
  Fill_Message(("Übernommen wird "_cp + shown + " statt " + was + ".").c_str());
  Draw_Message();
}

void Forget_Number_Field_Edit() { Pending = {}; }

void Forget_Number_Field_Edit_Within(const void* begin, std::size_t size) {
  const auto* first = static_cast<const unsigned char*>(begin);
  const auto* number = reinterpret_cast<const unsigned char*>(Pending.number);
  if (first != nullptr && number != nullptr && std::less_equal<>()(first, number) && std::less<>()(number, first + size))
    Pending = {};
}
