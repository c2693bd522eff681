#include "shell/field_names.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/program_globals.h"
#include "joint/joint_record.h"
#include "pages/load_tables.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"

namespace {

bool Is_Text(const View_Item_Rec* it) { return it->type == VIEW_TEXT && it->text != nullptr && it->text[0] != '\0'; }

std::string Trimmed(const char* text) {
  std::string s = text;
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The label, symbol and index written before the field on its line, after the field before
// it; a field with only its symbol there (a second column) takes the line's first label.
std::string Line_Label(const Scrollable_View_Area_Rec* a, const View_Item_Rec* field) {
  int from = -1000000;
  for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next)
    if (it != field && it->type == VIEW_FLOAT_FIELD && it->y0 == field->y0 && it->x0 < field->x0)
      from = std::max(from, it->x0);
  std::vector<const View_Item_Rec*> parts;
  const View_Item_Rec* first = nullptr;
  for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
    if (!Is_Text(it) || it->x0 >= field->x0) continue;
    const bool on_line = std::abs(it->y0 - field->y0) <= 1;
    const bool index = it->y0 == field->y0 + 2;
    if (!on_line && !index) continue;
    if (on_line && (first == nullptr || it->x0 < first->x0)) first = it;
    if (it->x0 > from) parts.push_back(it);
  }
  std::sort(parts.begin(), parts.end(), [](const View_Item_Rec* l, const View_Item_Rec* r) { return l->x0 < r->x0; });
  std::string label;
  bool worded = false;
  for (const View_Item_Rec* it : parts) {
    const std::string text = Trimmed(it->text);
    if (text.empty()) continue;
    const bool index = it->y0 == field->y0 + 2;
    if (!label.empty() && !index) label += ' ';
    label += text;
    if (!index && text.size() > 3) worded = true;
  }
  if (!worded && first != nullptr && (parts.empty() || first != parts.front()))
    label = Trimmed(first->text) + (label.empty() ? "" : " " + label);
  return label;
}

// The member a field of the column page belongs to: the nearest heading above it that names one.
std::string Member_Heading(const Scrollable_View_Area_Rec* a, const View_Item_Rec* field) {
  const View_Item_Rec* best = nullptr;
  for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
    if (!Is_Text(it) || it->y0 >= field->y0 || it->x0 > field->x0 + 5) continue;
    if (std::strncmp(it->text, "Stütze"_cp, std::strlen("Stütze"_cp)) != 0 && std::strncmp(it->text, "Träger"_cp, std::strlen("Träger"_cp)) != 0)
      continue;
    if (best == nullptr || it->y0 > best->y0) best = it;
  }
  return best != nullptr ? Trimmed(best->text) : "Stütze"_cp;
}

std::string Page_Title(const Scrollable_View_Area_Rec* a, const View_Item_Rec* field) {
  switch (Current_Register_Page) {
    case 1: return "Allgemein";
    case 2: return Member_Heading(a, field);
    case 3: return "Anschluss rechts";
    case 4: return "Schnittgrößen"_cp;
    case 6: return "Anschluss links";
    default: return "";
  }
}

}  // namespace

const char* Page_Number_Field_Name(const double* number) {
  static std::string name;
  if (number == nullptr) return nullptr;
  if (const char* cell = Load_Table_Cell_Name(number); cell != nullptr) return cell;
  for (int area = 0; area < View_Area_Count; ++area) {
    const Scrollable_View_Area_Rec* a = View_Area(area);
    if (a == nullptr) continue;
    for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
      if (it->type != VIEW_FLOAT_FIELD || it->number != number) continue;
      const std::string title = Page_Title(a, it);
      const std::string label = Line_Label(a, it);
      name = title.empty() ? label : label.empty() ? title : title + ", " + label;
      return name.c_str();
    }
  }
  return nullptr;
}

std::string Page_Number_Field_Bound_Reason(const double* number) {
  if (number == nullptr) return std::string();
  for (const Joint_Side_Rec& s : Joint_Master.geometry.sides) {
    if (number != &s.e_2 || s.connection_kind != Connection_End_Plate) continue;
    // The two bolts of a row keep their washers off the beam's web.
    char text[256];
    std::snprintf(text, sizeof text,
                  "Die Unterlegscheiben (d = %.1f mm) dürfen nicht auf den Trägersteg reichen: "
                  "e2 ≤ (b_p - t_w - d)/2 = (%.1f - %.1f - %.1f)/2 = %.1f mm."_cp,
                  s.bolts.d_p, s.end_plate.b, s.beam.profile.t_w, s.bolts.d_p,
                  (s.end_plate.b - s.beam.profile.t_w - s.bolts.d_p) / 2.0);
    return text;
  }
  return std::string();
}
