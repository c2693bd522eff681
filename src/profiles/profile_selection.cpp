#include "profiles/profile_selection.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "foundation/code_page.h"
#include "foundation/string_helpers.h"
#include "list/picture_colours.h"
#include "platform/kwq_identity.h"
#include "platform/message_box.h"
#include "platform/window_drawing.h"
#include "profiles/library_link.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_validation.h"
#include "sheetkit/shell_widgets.h"
#include "sheetkit/ui_palette.h"
#include "sheetkit/view_items.h"

int Profile_Type_Message_Shown = 0;

namespace {

constexpr int Max_Allowed = 18;

struct Selection_Slot {
  Library_Profile_Handle_Rec handle;
  int button = 0;
  char names[Profile_Class_Count][16] = {};
  View_Choice_Entry entries[Profile_Class_Count] = {};
};

Selection_Slot Slots[Profile_Selection_Slot_Count];
bool Slots_Ready = false;
Profile_Material_Panel_Fct Material_Panel = nullptr;

std::vector<int> Allowed_List(const int* allowed) {
  std::vector<int> list;
  for (int i = 0; allowed && i < Max_Allowed && allowed[i] >= 0; ++i) list.push_back(allowed[i]);
  return list;
}

bool Is_Allowed(const std::vector<int>& list, int c) {
  for (int e : list)
    if (e == 0 || e == c) return true;
  return false;
}

int Application() { return CurOb_Application_Number() & 0xFFFF; }

// Family letter of the profile manager for a class, 0 for none.
char Family_Letter(int c) {
  switch (c) {
    case 3: return 'L';
    case 4: case 5: case 7: case 10: case 13: return 'D';
    case 6: case 12: return 'U';
    case 8: return 'R';
    case 9: return 'K';
    case 11: case 15: return 'T';
    case 14: return 'Z';
    default: return 0;
  }
}

// The widgets of one pass.
struct Page {
  int area, x, group_step, line_step, colour;
  int* Cell(int active) const { return Next_View_Item_Cell(active ? 1 : 0); }
  int active;
  void Text(int px, int py, const char* text, int font = -1) const {
    Add_View_Text(area, px, py, text, font < 0 ? UI_Font_Text : font, colour, 0);
  }
  // One dimension row: label, symbol with subscript, number field in mm.
  void Dimension(int* y, const char* label, const char* symbol, const char* sub, double* value) const {
    Text(x + 20, *y, label);
    Text(x + 165, *y, symbol);
    if (sub && *sub) {
      const char s = symbol[0];
      const int shift = s == 't' || s == 'l' || s == 'r' ? 6 : 8;
      Text(x + 165 + shift, *y + 2, sub, UI_Font_Note);
    }
    Add_View_Float_Field(area, x + 200, *y, value, "%6.1f", UI_Font_Text, colour, Cell(active));
    Set_View_Item_Check_Callback(area, Clamp_Non_Negative);
    Text(x + 265, *y, "mm");
    *y += group_step;
  }
  void Radio(int px, int py, const char* label, int option, std::int32_t* value) const {
    Add_View_Radio_Button(area, px, py, label, UI_Font_Text, colour, option, value, Cell(active));
  }
};

void Init_Slots(Steel_Profile_Rec* profile) {
  if (Slots_Ready) return;
  int result = 0;
  for (Selection_Slot& s : Slots) {
    s = Selection_Slot{};
    result = Init_Profile_Manager_Link(&s.handle);
  }
  profile->new_manager = result;
  Slots_Ready = true;
}

void Build_Class_List(Selection_Slot& s, const std::vector<int>& list, int active, int inactive_colour) {
  const int app = Application();
  const int blue = Nearest_Color_Index(4, 2, 252), brown = Nearest_Color_Index(128, 64, 0);
  const int green = Nearest_Color_Index(0, 128, 0);
  for (int k = 0; k < Profile_Class_Count; ++k) {
    std::snprintf(s.names[k], sizeof s.names[k], "%s", Profile_Class_Name_Table[k]);
    int colour = inactive_colour;
    if (active && !list.empty()) {
      if (k == 0) {
        colour = blue;
      } else if (Is_Allowed(list, k)) {
        switch (k) {
          case 3: case 6: case 8: case 9: case 11: case 12: case 14: case 15:
            colour = app == 156 || app == 160 ? UI_Black : brown;
            break;
          case 1: case 2: case 16: case 17: colour = green; break;
          default: colour = UI_Black; break;
        }
      }
    }
    s.entries[k] = View_Choice_Entry{colour, s.names[k]};
  }
}

int Class_List_Count() {
  const int app = Application();
  return app == 160 || app == 162 || app == 163 || app == 180 ? 18 : 16;
}

// The first allowed class that fits the handle's library profile; the record is filled from it.
// A record that holds the library's own class of the profile keeps it where it is allowed (an
// HE profile read as class H is not made an I by a list that names I first).
bool Take_Library_Profile(Library_Profile_Handle_Rec* handle, Steel_Profile_Rec* profile, const std::vector<int>& list) {
  int own = 0;
  if (profile->profile_class != 0 && Is_Allowed(list, profile->profile_class) &&
      Match_Profile_Class_To_Library(handle->name, &own) && own == profile->profile_class) {
    Fill_Profile_From_Library(handle, profile);
    return true;
  }
  for (int e : list) {
    int c = e;
    if (Match_Profile_Class_To_Library(handle->name, &c)) {
      profile->profile_class = c;
      Fill_Profile_From_Library(handle, profile);
      return true;
    }
  }
  return false;
}

void Reject_Library_Profile(Library_Profile_Handle_Rec* handle, const std::vector<int>& list, const char* prefix) {
  if (!Profile_Type_Message_Shown) Show_Profile_Type_Message(static_cast<int>(list.size()), list.data(), 1, prefix);
  handle->name[0] = '\0';
}

// The name of the library profile that each record holds (its dimensions are that profile's),
// so that a name typed over it and refused can be put back.
std::map<const Steel_Profile_Rec*, std::string> Held_Profile_Names;

// The source each record's choice showed when the page was last built: a parametrised
// profile keeps the name it was stored with; only a switch away from the library drops the
// library profile's name, which no longer describes the dimensions.
std::map<const Steel_Profile_Rec*, int> Shown_Profile_Sources;

// The name each record held when its page was last built: a name the user has not typed anew
// (a parametrised profile's own name when its source turns to the library) stays as it is.
std::map<const Steel_Profile_Rec*, std::string> Shown_Profile_Names;

std::string Trimmed_Name(const char* name) {
  char text[Profile_Name_Size];
  std::snprintf(text, sizeof text, "%s", name);
  Trim_Blanks(text);
  return text;
}

// The name last said to be missing from the library: the page is built more than once for one
// edit, and the box comes once.
std::map<const Steel_Profile_Rec*, std::string> Refused_Profile_Names;

// A name the library does not hold loses its blanks only when it was typed anew.
void Even_Out_Typed_Name(Steel_Profile_Rec* profile, const std::string& typed) {
  const auto shown = Shown_Profile_Names.find(profile);
  if (shown != Shown_Profile_Names.end() && shown->second == typed) return;
  Remove_All_Blanks(profile->name);
  Pad_With_Blanks(profile->name, Profile_Name_Size);
}

void Say_Profile_Name_Refused(const char* prefix, const std::string& why, const std::string& held) {
  Init_Message();
  if (prefix != nullptr && *prefix) Fill_Message(prefix);
  Fill_Message(why.c_str());
  if (!held.empty()) Fill_Message(("Es bleibt das Profil " + held + ".").c_str());
  Draw_Message();
}

// The name in the record's field, typed or read: a library profile of that name fills the
// record. A blank field, a name the library does not hold and a profile of a type the page does
// not take are said, and the name of the profile the record still holds goes back into the
// field, so that the page never names one profile while the record holds another.
void Take_Typed_Profile_Name(Steel_Profile_Rec* profile, Selection_Slot& s, const std::vector<int>& list,
                             const char* prefix) {
  char typed[Profile_Name_Size];
  std::snprintf(typed, sizeof typed, "%s", profile->name);
  const auto held_at = Held_Profile_Names.find(profile);
  const std::string held = held_at != Held_Profile_Names.end() ? held_at->second : std::string();
  const auto put_back = [&] {
    if (held.empty()) return;
    std::snprintf(profile->name, sizeof profile->name, "%s", held.c_str());
    Pad_With_Blanks(profile->name, Profile_Name_Size);
  };
  // A name field of blanks holds no profile yet: nothing to look up.
  Trim_Blanks(typed);
  if (typed[0] == '\0') {
    if (!held.empty()) Say_Profile_Name_Refused(prefix, "Es wurde kein Profilname eingegeben.", held);
    put_back();
    return;
  }
  Library_Profile_Handle_Rec found = s.handle;
  Lookup_Library_Profile(&found, typed);
  if (found.row == nullptr) {
    if (typed != held && Refused_Profile_Names[profile] != typed)
      Say_Profile_Name_Refused(prefix, "Das Profil " + std::string(typed) + " ist in der Bibliothek nicht vorhanden.",
                               held);
    Refused_Profile_Names[profile] = typed;
    put_back();
    if (held.empty()) Even_Out_Typed_Name(profile, typed);
    return;
  }
  Refused_Profile_Names.erase(profile);
  s.handle = found;
  if (!Take_Library_Profile(&s.handle, profile, list)) {
    // Every name typed anew is told, not only the first one of the session.
    if (typed != held) Profile_Type_Message_Shown = 0;
    Reject_Library_Profile(&s.handle, list, prefix);
    put_back();
    if (held.empty()) Even_Out_Typed_Name(profile, typed);
    return;
  }
  char taken[Profile_Name_Size];
  std::snprintf(taken, sizeof taken, "%s", profile->name);
  Trim_Blanks(taken);
  Held_Profile_Names[profile] = taken;
}

void Library_Branch(const Page& g, Steel_Profile_Rec* profile, Selection_Slot& s, const std::vector<int>& list, int* y,
                    int y_before_head, int name_width, int layout, const char* prefix) {
  const int y_after_head = *y;
  int x_c = g.x;
  if (layout == 1) {
    *y = y_before_head - g.group_step;
    x_c = g.x + (name_width == 26 ? 165 : 200);
  }
  if (list.size() == 1) {
    const char* caption = nullptr;
    switch (list[0]) {
      case 3: caption = "L-Profil"; break;
      case 4: caption = "I-Profil"; break;
      case 8: caption = "Rechteckrohr"; break;
      case 9: caption = "Kreisrohr"; break;
      case 11: caption = "T-Profil"; break;
      default: break;
    }
    if (caption) g.Text(x_c + 20, *y, caption);
    *y += 5;
  }
  Add_View_Bitmap(g.area, "bmp_t\\Prof_ManagerS.bmp", x_c + 20, *y, x_c + 75, *y + 48, UI_Sheet_Background);
  Add_View_Image_Button(g.area, x_c + 80, *y + 12, 50, 24, "bmp_t\\but_options.bmp", 0, UI_Sheet_Background, 0,
                        "Profilmanager aufrufen", 1, &s.button, g.Cell(g.active));
  const int control_y = *y;
  if (s.button) {
    Profile_Type_Message_Shown = 0;
    if (profile->new_manager) {
      char name[Profile_Name_Size];
      std::snprintf(name, sizeof name, "%s", s.handle.name);
      Trim_Blanks(name);
      Set_Profile_Manager_Default(name);
      char filter[Max_Allowed + 8];
      Build_Profile_Manager_Filter(static_cast<int>(list.size()), list.data(), filter, sizeof filter);
      Set_Profile_Manager_Filter(filter);
    }
    const char* answer = Run_Profile_Manager(1);
    s.button = 0;
    if (answer) {
      Lookup_Library_Profile(&s.handle, answer);
      if (!Take_Library_Profile(&s.handle, profile, list)) Reject_Library_Profile(&s.handle, list, prefix);
    }
  } else if (profile->name[0] != '\0') {
    Take_Typed_Profile_Name(profile, s, list, prefix);
  }
  int y_name = control_y + 48 + (layout == 1 ? g.line_step : g.group_step);
  if (y_name < y_after_head) y_name = y_after_head;
  g.Text(g.x, y_name, "Profilname");
  // The field edits as many characters as the text holds: the name is kept blank-padded.
  Pad_With_Blanks(profile->name, Profile_Name_Size);
  Add_View_Text_Field(g.area, g.x + 80, y_name, profile->name, UI_Font_Text, g.colour,
                      profile->new_manager ? &UI_Active_Flag : g.Cell(g.active));
  if (name_width >= 1 && name_width <= 39) Set_View_Text_Field_Width(g.area, name_width);
  *y = y_name + g.group_step;
}

const char* Class_Caption(int c) {
  switch (c) {
    case 1: return "Flachstahl";
    case 2: return "Rundeisen";
    case 3: return "L-Profil";
    case 4: case 5: case 7: case 10: case 13: return "I-Profil";
    case 6: return "C-Profil";
    case 12: return "U-Profil";
    case 8: return "Rechteckhohlprofil";
    case 9: return "Rohrprofil";
    case 11: case 15: return "T-Profil";
    case 14: return "Z-Profil";
    case 16: return "Hohlkasten";
    case 17: return "Trapezprofil";
    default: return "";
  }
}

void Dimension_Rows(const Page& g, Steel_Profile_Rec* p, int detailed, int* y) {
  const int c = p->profile_class;
  auto D = [&](const char* label, const char* sym, const char* sub, double* v) { g.Dimension(y, label, sym, sub, v); };
  auto finish_choice = [&]() {
    g.Radio(g.x + 40, *y, "kaltgefertigt", 0, &p->hot_finished);
    *y += g.line_step;
    g.Radio(g.x + 40, *y, "warmgefertigt", 1, &p->hot_finished);
    *y += g.line_step;
  };
  const bool I = Is_Double_T_Profile_Class(c);
  switch (c) {
    case Profile_Class_Flat_Bar:
      D("Höhe"_cp, "h", "", &p->h);
      D("Dicke", "t", "", &p->t_w);
      break;
    case Profile_Class_Round_Bar: D("Durchmesser", "d", "", &p->h); break;
    case Profile_Class_Angle:
      D("Schenkellänge 1"_cp, "l", "1", &p->h);
      D(detailed ? "Schenkeldicke 1" : "Schenkeldicke", "t", detailed ? "1" : "", &p->t_w);
      D("Schenkellänge 2"_cp, "l", "2", &p->b_fo);
      if (detailed) D("Schenkeldicke 2", "t", "2", &p->t_fo);
      else p->t_fo = p->t_w;
      break;
    case Profile_Class_C: case Profile_Class_U:
      D("Steghöhe"_cp, "h", "", &p->h);
      if (detailed) D("Stegdicke", "t", "w", &p->t_w);
      D("Schenkellängen"_cp, "l", "", &p->b_fo);
      if (detailed) {
        D("Schenkeldicken", "t", "f", &p->t_fo);
      } else {
        D("Blechdicke", "t", "", &p->t_fo);
        p->t_w = p->t_fo;
      }
      break;
    case Profile_Class_Rectangular_Hollow:
      D("Profilhöhe"_cp, "h", "", &p->h);
      D("Profilbreite", "b", "", &p->b_fo);
      if (detailed) {
        D("Flanschdicke", "t", "f", &p->t_fo);
        D("Stegdicke", "t", "w", &p->t_w);
      } else {
        D("Blechdicke", "t", "", &p->t_fo);
        p->t_w = p->t_fo;
      }
      finish_choice();
      break;
    case Profile_Class_Tube:
      D("Durchmesser", "d", "", &p->h);
      D("Wanddicke", "t", "", &p->t_w);
      finish_choice();
      break;
    case Profile_Class_T: case Profile_Class_Half_I:
      D("Profilhöhe"_cp, "h", "", &p->h);
      D("Stegdicke", "t", "w", &p->t_w);
      D("Flanschbreite", "b", "f", &p->b_fo);
      D("Flanschdicke", "t", "f", &p->t_fo);
      break;
    case Profile_Class_Z:
      D("Steghöhe"_cp, "h", "", &p->h);
      D("Stegdicke", "t", "w", &p->t_w);
      D("Flanschbreite", "b", "", &p->b_fo);
      D("Flanschdicken", "t", "f", &p->t_fo);
      break;
    case Profile_Class_Box:
      D("Profilhöhe"_cp, "h", "", &p->h);
      D("Stegdicke", "t", "w", &p->t_w);
      if (Application() == 180) {
        D("Flanschbreite oben", "b", "fo", &p->b_fo);
        D("Überstand oben"_cp, "b", "üo"_cp, &p->b_uo);
        D("Flanschdicke oben", "t", "fo", &p->t_fo);
        D("Flanschbreite unten", "b", "fu", &p->b_fu);
        D("Überstand unten"_cp, "b", "üu"_cp, &p->b_uu);
        D("Flanschdicke unten", "t", "fu", &p->t_fu);
      } else {
        D("Flanschbreite oben", "b", "fo", &p->b_fo);
        D("Flanschbreite unten", "b", "fu", &p->b_fu);
        D("Überstand"_cp, "b", "ü"_cp, &p->b_uo);
        p->b_uu = p->b_uo;
        D("Flanschdicke", "t", "f", &p->t_fo);
        p->t_fu = p->t_fo;
      }
      break;
    case Profile_Class_Trapezoid:
      D("Profilhöhe"_cp, "h", "", &p->h);
      if (detailed) D("Stegdicke", "t", "w", &p->t_w);
      D("Flanschbreite", "b", "f", &p->b_fo);
      D("Fußbreite"_cp, "b", "", &p->b_fu);
      if (detailed) {
        D("Flanschdicke", "t", "f", &p->t_fo);
      } else {
        D("Blechdicke", "t", "", &p->t_fo);
        p->t_w = p->t_fo;
      }
      break;
    default:
      if (I) {
        D("Profilhöhe"_cp, "h", "", &p->h);
        D("Stegdicke", "t", "w", &p->t_w);
        if (detailed) {
          D("Flanschbreite oben", "b", "fo", &p->b_fo);
          D("Flanschdicke oben", "t", "fo", &p->t_fo);
          D("Flanschbreite unten", "b", "fu", &p->b_fu);
          D("Flanschdicke unten", "t", "fu", &p->t_fu);
        } else {
          D("Flanschbreite", "b", "f", &p->b_fo);
          p->b_fu = p->b_fo;
          D("Flanschdicke", "t", "f", &p->t_fo);
          p->t_fu = p->t_fo;
        }
      }
      break;
  }
}

void Weld_Rows(const Page& g, Steel_Profile_Rec* p, int detailed, int* y) {
  const int c = p->profile_class;
  if (c == Profile_Class_Default) {
    g.Dimension(y, "Schweißnahtdicke"_cp, "a", "", &p->a_o);
    return;
  }
  const bool I = Is_Double_T_Profile_Class(c);
  if (!I && c != Profile_Class_T && c != Profile_Class_Half_I) return;
  auto pair = [&](std::int32_t* butt, double* a, const char* sub, const char* remark) {
    g.Radio(g.x + 60, *y, "Kehlnaht", 0, butt);
    if (*butt == 0) {
      g.Text(g.x + 111, *y, ": Dicke");
      g.Text(g.x + 165, *y, "a");
      if (*sub) g.Text(g.x + 173, *y + 2, sub, UI_Font_Note);
      Add_View_Float_Field(g.area, g.x + 200, *y, a, "%6.1f", UI_Font_Text, g.colour, g.Cell(g.active));
      Set_View_Item_Check_Callback(g.area, Clamp_Non_Negative);
      g.Text(g.x + 265, *y, "mm");
    }
    *y += g.line_step;
    g.Radio(g.x + 60, *y, "Stumpfnaht", 2, butt);
    if (*butt != 0) g.Text(g.x + 126, *y, remark);
    *y += g.group_step;
  };
  const bool split = I && detailed;
  pair(&p->butt_weld_o, &p->a_o, split ? "o" : "", split ? " (oben durchgeschweißt)"_cp : " (durchgeschweißt)"_cp);
  if (split) {
    pair(&p->butt_weld_u, &p->a_u, "u", " (unten durchgeschweißt)"_cp);
  } else if (I) {
    p->a_u = p->a_o;
    p->butt_weld_u = p->butt_weld_o;
  }
}

void Parametrised_Branch(const Page& g, Steel_Profile_Rec* p, Selection_Slot& s, const std::vector<int>& list,
                         int detailed, int* y, const char* prefix) {
  const bool single = list.size() == 1 && list[0] != 0;
  if (!single) {
    g.Text(g.x + 20, *y, "Profilklasse");
    Add_View_Choice_List(g.area, g.x + 165, *y, s.entries, UI_Font_Text, 10, Class_List_Count(), &p->profile_class,
                         g.Cell(g.active));
    if (!list.empty() && list[0] != 0 && !Is_Allowed(list, p->profile_class)) {
      Profile_Type_Message_Shown = 0;
      Show_Profile_Type_Message(static_cast<int>(list.size()), list.data(), 0, prefix);
      p->profile_class = list[0];
    }
    *y += g.group_step;
  } else {
    p->profile_class = list[0];
  }
  const auto shown = Shown_Profile_Sources.find(p);
  if (shown != Shown_Profile_Sources.end() && shown->second == Profile_Source_Library) {
    std::memset(p->name, ' ', Profile_Name_Size - 1);
    p->name[Profile_Name_Size - 1] = '\0';
  }
  if (single) {
    *y -= g.group_step - 14;
    Add_View_Rectangle(g.area, g.x + 20, *y - 8, g.x + 175, *y + 2, UI_Grey192);
    g.Text(g.x + 25, *y, Class_Caption(p->profile_class));
    *y += g.line_step;
  }
  Dimension_Rows(g, p, detailed, y);
  const int c = p->profile_class;
  if (c != Profile_Class_Flat_Bar && c != Profile_Class_Round_Bar && c != Profile_Class_Tube && c != Profile_Class_Box &&
      c != Profile_Class_Trapezoid) {
    g.Radio(g.x + 40, *y, "gewalztes Profil", 1, &p->rolled);
    *y += g.line_step;
    if (p->rolled) {
      g.Dimension(y, "Ausrundungsradius", "r", "", &p->r);
      if (c == 3 || c == 6 || c == 8 || c == 11 || c == 12 || c == 14) g.Dimension(y, "Ausrundungsradius", "r", "2", &p->r_2);
      else p->r_2 = 0;
    }
    g.Radio(g.x + 40, *y, "geschweißtes Profil"_cp, 0, &p->rolled);
    *y += g.line_step;
  }
  if (!p->rolled) Weld_Rows(g, p, detailed, y);
}

}  // namespace

void Set_Profile_Material_Panel(Profile_Material_Panel_Fct panel) { Material_Panel = panel; }

void Build_Profile_Manager_Filter(int count, const int* allowed, char* out, int size) {
  if (!out || size <= 0) return;
  std::string letters;
  for (int i = 0; allowed && i < count && i < Max_Allowed; ++i) {
    if (allowed[i] == 0) {
      letters = "ZKULTDR";
      break;
    }
    const char f = Family_Letter(allowed[i]);
    if (f && letters.find(f) == std::string::npos) letters += f;
  }
  std::snprintf(out, static_cast<std::size_t>(size), "%s", letters.c_str());
}

void Show_Profile_Type_Message(int count, const int* allowed, int library, const char* prefix) {
  Init_Message();
  if (prefix && *prefix) Fill_Message(prefix);
  Fill_Message(library ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp
                       : "Gewählter Profiltyp kann nicht berechnet werden"_cp);
  Fill_Message("Bitte wählen Sie ein Profil des Typs"_cp);
  static const struct {
    int c;
    const char* label;
  } Labels[] = {{4, " 'I' "},  {5, " 'H' "},  {7, " 'D' "},  {10, " 'S' "},  {13, " 'W' "},
                {3, " 'L' "},  {12, " 'U' "}, {6, " 'C' "},  {11, " 'T' "},  {15, " 'I/2' "},
                {9, " 'Kreisrohr' "}, {8, " 'Rechteckrohr' "}, {14, " 'Z' "}};
  static const struct {
    int c;
    const char* line;
  } Lines[] = {{1, " 'Flachstahl' "}, {2, " 'Rundstahl' "}, {16, " 'Hohlkasten' "}, {17, " 'Trapezprofil' "}};
  std::string labels;
  for (int i = 0; allowed && i < count && i < Max_Allowed; ++i) {
    const int e = allowed[i];
    for (const auto& l : Labels)
      if ((e == 0 || e == l.c) && labels.size() + std::strlen(l.label) <= 199) labels += l.label;
    if (!library)
      for (const auto& l : Lines)
        if (e == 0 || e == l.c) Fill_Message(l.line);
  }
  Fill_Message(labels.c_str());
  Draw_Message();
  Profile_Type_Message_Shown = 1;
}

void Edit_Profile_Selection(Steel_Profile_Rec* profile, int area, int x, int* y, int group_step, int line_step,
                            int reserved, int active, const int* allowed, int options, int slot, int detailed,
                            int name_width, int layout, const char* prefix) {
  if (!profile || !y) return;
  if (slot < 0 || slot >= Profile_Selection_Slot_Count) slot = 0;
  Init_Slots(profile);
  Selection_Slot& s = Slots[slot];
  const std::vector<int> list = Allowed_List(allowed);
  const int inactive = UI_Grey130;
  const Page g{area, x, group_step, line_step, active ? UI_Black : inactive, active};
  Build_Class_List(s, list, active, inactive);

  const int y_before_head = *y;
  g.Radio(x + 20, *y, "Profil aus Profilmanager", 1, &profile->source);
  *y += line_step;
  g.Radio(x + 20, *y, "parametrisiertes Stahlprofil", 0, &profile->source);
  *y += group_step;
  if (profile->source == Profile_Source_Library)
    Library_Branch(g, profile, s, list, y, y_before_head, name_width, layout, prefix);
  else {
    Refused_Profile_Names.erase(profile);
    Parametrised_Branch(g, profile, s, list, detailed, y, prefix);
  }
  Shown_Profile_Sources[profile] = profile->source;
  Shown_Profile_Names[profile] = Trimmed_Name(profile->name);

  if ((options & 1) && Material_Panel) {
    if (profile->source != Profile_Source_Library) *y += group_step - line_step;
    Material_Panel(&profile->material, area, x, y, group_step, line_step, reserved, active, g.colour,
                   0x40 | (options & 6));
  }
  Validate_Steel_Profile(profile, nullptr, 0, "");
}

void Reset_Profile_Selections() {
  Slots_Ready = false;
  Held_Profile_Names.clear();
  Shown_Profile_Sources.clear();
  Shown_Profile_Names.clear();
  Refused_Profile_Names.clear();
  Profile_Type_Message_Shown = 0;
}
