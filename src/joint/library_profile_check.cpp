#include "joint/library_profile_check.h"

#include <cstdio>
#include <string>

#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "foundation/verdict_marks.h"
#include "joint/joint_defaults.h"
#include "joint/joint_geometry.h"
#include "joint/joint_record.h"
#include "list/list_stream.h"
#include "platform/message_box.h"
#include "profiles/steel_profile.h"

namespace {

std::string Dimensions(const Steel_Profile_Rec& p) {
  char text[160];
  std::snprintf(text, sizeof text, "h = %.1f, b = %.1f, t╬\\w╬r = %.1f, t╬\\f╬r = %.1f, r = %.1f mm"_cp, p.h, p.b_fo,
                p.t_w, p.t_fo, p.r);
  return text;
}

// The list's markup left out, for a message box.
std::string Plain(std::string text) {
  for (const char* mark : {"╬\\"_cp, "╬r"_cp}) {
    const std::string m = mark;
    for (std::size_t at = text.find(m); at != std::string::npos; at = text.find(m, at)) text.erase(at, m.size());
  }
  return text;
}

// The notes of profiles loaded again by a check that had no list (the silent check of the
// joint before its list is written): the next check that writes a list prints them.
std::string Unprinted_Notes;
// The same notes for a message box: a window shows them at its next check with popups.
std::string Unshown_Notes;

void Reload(Steel_Profile_Rec* profile, const char* member, FILE* list, int popups, std::string* notes) {
  Steel_Profile_Rec library;
  if (!Library_Profile_Differs_From_Library(profile, &library)) {
    Reset_Steel_Profile(&library);
    return;
  }
  char name[Profile_Name_Size];
  std::snprintf(name, sizeof name, "%s", profile->name);
  Trim_Blanks(name);
  const std::string first = std::string(member) + " " + name + ": die gespeicherten Abmessungen (" +
                            Dimensions(*profile) + ") sind nicht die des Profils " + name +
                            " der Profilbibliothek (" + Dimensions(library) + ").";
  const std::string second = "Gerechnet wird mit dem Profil " + std::string(name) + " der Profilbibliothek.";
  Copy_Steel_Profile(&library, profile);
  Reset_Steel_Profile(&library);
  char lines[1000];
  std::snprintf(lines, sizeof lines, "%sHinweis: %s\n%s%s\n", Line_Prefix, first.c_str(), Line_Prefix, second.c_str());
  if (list != nullptr)
    Print_List_Text(list, "%s", lines);
  else if (!popups)
    Unprinted_Notes += lines;
  if (list == nullptr && !popups) Unshown_Notes += (Unshown_Notes.empty() ? "" : "\n") + Plain(first) + "\n" + second;
  const std::string note = Plain(first) + "\n" + second;
  if (popups) PrintMessage("%s", note.c_str());
  *notes += (notes->empty() ? "" : "\n") + note;
}

}  // namespace

void Forget_Kept_Profile_Reload_Notes() {
  Unprinted_Notes.clear();
  Unshown_Notes.clear();
}

std::string Reload_Renamed_Library_Profiles(Joint_Geometry_Rec* g, FILE* list, int popups) {
  std::string notes;
  if (g == nullptr) return notes;
  if (list != nullptr && !Unprinted_Notes.empty()) {
    Print_List_Text(list, "%s", Unprinted_Notes.c_str());
    Unprinted_Notes.clear();
    Unshown_Notes.clear();
  }
  if (popups && !Unshown_Notes.empty()) {
    PrintMessage("%s", Unshown_Notes.c_str());
    notes = Unshown_Notes;
    Unprinted_Notes.clear();
    Unshown_Notes.clear();
  }
  if (g->kind != Joint_Kind_Beam_Splice) Reload(&g->column, "Stützenprofil"_cp, list, popups, &notes);
  for (int k = 0; k < 2; ++k) {
    // A splice-plate joint joins the beams of both sides.
    if (!Is_Joint_Side_In_Use(g, k) && !(Is_Splice_Plate_Joint(g) && k == 1)) continue;
    Joint_Side_Rec& s = g->sides[k];
    // The two beams of a splice-plate joint are side 0 on the left and side 1 on the right.
    const char* member = Is_Splice_Plate_Joint(g)      ? (k == 0 ? "Trägerprofil links"_cp : "Trägerprofil rechts"_cp)
                         : g->side != Joint_Side_Both ? "Trägerprofil"_cp
                         : k == 0                     ? "Trägerprofil rechts"_cp
                                                      : "Trägerprofil links"_cp;
    Reload(&s.beam.profile, member, list, popups, &notes);
    if (s.connection_kind == Connection_Flange_Cleats) Reload(&s.flange_cleat, "Winkelprofil", list, popups, &notes);
  }
  return notes;
}
