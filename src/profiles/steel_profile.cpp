#include "profiles/steel_profile.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "elements/plate_record.h"
#include "foundation/code_page.h"
#include "foundation/record_fields.h"
#include "foundation/record_version.h"
#include "foundation/refresh_mode.h"
#include "foundation/string_helpers.h"
#include "platform/message_box.h"
#include "profiles/library_link.h"
#include "profiles/profile_validation.h"
#include "section_model/section_descriptors.h"

const char* const Profile_Class_Name_Table[Profile_Class_Count] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil "_cp, "Hohlkasten", "Trapez    ",
};

int Profile_Manager_Available_Notice_Shown = 0;
int Profile_Manager_Missing_Notice_Shown = 0;

namespace {

constexpr double Compare_Tolerance = 0.01;

bool Differs(double a, double b) { return std::fabs(a - b) > Compare_Tolerance; }

int Validate(Steel_Profile_Rec* profile) { return Validate_Steel_Profile(profile, nullptr, 0, ""); }

// A library default: class and name, filled from the library, name trimmed.
int Set_Library_Default(Steel_Profile_Rec* profile, int profile_class, const char* name,
                        const char* name_without_manager = nullptr) {
  Reset_Steel_Profile(profile);
  profile->source = Profile_Source_Library;
  profile->profile_class = profile_class;
  Library_Profile_Handle_Rec handle;
  profile->new_manager = Init_Profile_Manager_Link(&handle);
  const char* chosen = name_without_manager && !profile->new_manager ? name_without_manager : name;
  Lookup_Library_Profile(&handle, chosen);
  Fill_Profile_From_Library(&handle, profile);
  Trim_Blanks(profile->name);
  Set_Material_Standard(&profile->material);
  return Validate(profile);
}

}  // namespace

int Reset_Steel_Profile(Steel_Profile_Rec* profile) {
  if (!profile) return 0;
  *profile = Steel_Profile_Rec{};
  Init_Material_Rec(&profile->material);
  profile->new_manager = Init_Profile_Manager_Link(nullptr);
  Pad_With_Blanks(profile->name, Profile_Name_Size);
  return 1;
}

int Copy_Steel_Profile(const Steel_Profile_Rec* src, Steel_Profile_Rec* dst) {
  if (!dst) return 0;
  Reset_Steel_Profile(dst);
  if (!src) return 0;
  const int new_manager = dst->new_manager;
  *dst = *src;
  dst->name[Profile_Name_Size - 1] = '\0';
  Copy_Material_Rec(&src->material, &dst->material);
  dst->new_manager = new_manager;
  return 1;
}

int Compare_Steel_Profiles(const Steel_Profile_Rec* a, const Steel_Profile_Rec* b) {
  if (!a || !b) return 0;
  if (a->source != b->source) return 0;
  if (a->source == Profile_Source_Parametrised || a->source == Profile_Source_Library) {
    if (a->profile_class != b->profile_class) return 0;
    if (std::strncmp(a->name, b->name, Profile_Name_Size) != 0) return 0;
    if (Differs(a->h, b->h) || Differs(a->t_w, b->t_w) || Differs(a->b_fo, b->b_fo) || Differs(a->b_uo, b->b_uo) ||
        Differs(a->t_fo, b->t_fo) || Differs(a->b_fu, b->b_fu) || Differs(a->b_uu, b->b_uu) ||
        Differs(a->t_fu, b->t_fu))
      return 0;
    if (a->rolled != b->rolled) return 0;
    if (a->rolled) {
      if (Differs(a->r, b->r) || Differs(a->r_2, b->r_2)) return 0;
    } else {
      if (a->butt_weld_o != b->butt_weld_o || a->butt_weld_u != b->butt_weld_u) return 0;
      if (Differs(a->a_o, b->a_o) || Differs(a->a_u, b->a_u)) return 0;
    }
    if (a->hot_finished != b->hot_finished) return 0;
  }
  return Compare_Material_Rec(&a->material, &b->material);
}

Steel_Profile_Rec* Complete_Symmetric_Profile_Dimensions(Steel_Profile_Rec* profile) {
  if (!profile || profile->source != Profile_Source_Parametrised) return profile;
  const int c = profile->profile_class;
  if (Is_Double_T_Profile_Class(c) || c == Profile_Class_Box) {
    profile->b_fu = profile->b_fo;
    profile->t_fu = profile->t_fo;
    if (!profile->rolled) profile->a_u = profile->a_o;
  } else if (c == Profile_Class_Angle || c == Profile_Class_Trapezoid) {
    profile->t_fo = profile->t_fu = profile->t_w;
  }
  return profile;
}

int Profile_Class_In_Group(int group, int profile_class) {
  int mapped = profile_class;
  switch (profile_class) {
    case Profile_Class_I: case Profile_Class_H: case Profile_Class_DIL: case Profile_Class_S: case Profile_Class_W:
      mapped = Profile_Class_I;
      break;
    case Profile_Class_C: case Profile_Class_U: mapped = Profile_Class_U; break;
    case Profile_Class_Rectangular_Hollow: case Profile_Class_Tube: mapped = Profile_Class_Tube; break;
    case Profile_Class_T: case Profile_Class_Half_I: mapped = Profile_Class_T; break;
    default: break;
  }
  return mapped == group ? 1 : 0;
}

int Set_Default_Profile_HE280A(Steel_Profile_Rec* p) { return Set_Library_Default(p, Profile_Class_H, "HE280A"); }
int Set_Default_Profile_IPE200(Steel_Profile_Rec* p) { return Set_Library_Default(p, Profile_Class_I, "IPE200"); }
int Set_Default_Profile_L150x100x10(Steel_Profile_Rec* p) {
  return Set_Library_Default(p, Profile_Class_Angle, "L 150 X 100 X 10", "L150X100X10");
}
int Set_Default_Profile_L120x10(Steel_Profile_Rec* p) {
  return Set_Library_Default(p, Profile_Class_Angle, "L 120 X 10", "L120X10");
}
int Set_Default_Profile_L100x10(Steel_Profile_Rec* p) {
  return Set_Library_Default(p, Profile_Class_Angle, "L 100 X 10", "L100X10");
}
int Set_Default_Profile_T100(Steel_Profile_Rec* p) { return Set_Library_Default(p, Profile_Class_T, "T100"); }
int Set_Default_Profile_Tube_88_9x5(Steel_Profile_Rec* p) {
  return Set_Library_Default(p, Profile_Class_Tube, "R 88.9 x 5.0(w)");
}

int Set_Default_Profile_Flat_100x10(Steel_Profile_Rec* p) {
  Reset_Steel_Profile(p);
  p->source = Profile_Source_Parametrised;
  p->profile_class = Profile_Class_Flat_Bar;
  p->h = 100.0;
  p->t_w = 10.0;
  Set_Material_Standard(&p->material);
  return Validate(p);
}

int Match_Profile_Class_To_Library(const char* name, int* profile_class) {
  if (!name || !profile_class) return 0;
  const int group = Get_Profile_Shape_Group(name);
  const char first = name[0];
  int& c = *profile_class;
  switch (group) {
    case 0:
      if (c == 0) {
        c = first == 'H' ? Profile_Class_H : first == 'D' ? Profile_Class_DIL : first == 'S' ? Profile_Class_S
            : first == 'W' ? Profile_Class_W : Profile_Class_I;
        return 1;
      }
      return Is_Double_T_Profile_Class(c) ? 1 : 0;
    case 1:
      if (c == 0) c = Profile_Class_Rectangular_Hollow;
      return c == Profile_Class_Rectangular_Hollow ? 1 : 0;
    case 2:
      if (c == 0) {
        c = first == 'C' ? Profile_Class_C : Profile_Class_U;
        return 1;
      }
      return c == Profile_Class_C || c == Profile_Class_U ? 1 : 0;
    case 3:
      if (c == 0) {
        c = first == 'T' ? Profile_Class_T : Profile_Class_Half_I;
        return 1;
      }
      return c == Profile_Class_T || c == Profile_Class_Half_I ? 1 : 0;
    case 4:
      if (c == 0) c = Profile_Class_Angle;
      return c == Profile_Class_Angle ? 1 : 0;
    case 5:
      if (c == 0) c = Profile_Class_Z;
      return c == Profile_Class_Z ? 1 : 0;
    case 6:
      if (c == 0) c = Profile_Class_Tube;
      return c == Profile_Class_Tube ? 1 : 0;
    default: return 0;
  }
}

int Set_Library_Profile_By_Name(Steel_Profile_Rec* profile, const char* name) {
  if (!profile) return 1;
  Material_Rec kept_material;
  Copy_Material_Rec(&profile->material, &kept_material);
  char kept_name[Profile_Name_Size];
  std::snprintf(kept_name, sizeof kept_name, "%s", name ? name : "");
  Reset_Steel_Profile(profile);
  profile->source = Profile_Source_Library;
  Library_Profile_Handle_Rec handle;
  profile->new_manager = Init_Profile_Manager_Link(&handle);
  Lookup_Library_Profile(&handle, kept_name);
  Fill_Profile_From_Library(&handle, profile);
  const int fits = Match_Profile_Class_To_Library(handle.name, &profile->profile_class);
  // The profile keeps its steel whether or not the library knows the name.
  Copy_Material_Rec(&kept_material, &profile->material);
  if (!fits) return 1;
  if (!profile->new_manager && profile->profile_class == Profile_Class_C && profile->r_2 > profile->r) {
    const double r = profile->r;
    profile->r = profile->r_2;
    profile->r_2 = r;
  }
  Validate(profile);
  return 0;
}

int Library_Profile_Differs_From_Library(const Steel_Profile_Rec* profile, Steel_Profile_Rec* library_profile) {
  if (profile == nullptr || library_profile == nullptr || profile->source != Profile_Source_Library) return 0;
  char name[Profile_Name_Size];
  std::snprintf(name, sizeof name, "%s", profile->name);
  Trim_Blanks(name);
  if (name[0] == '\0') return 0;
  Library_Profile_Handle_Rec handle;
  Init_Profile_Manager_Link(&handle);
  Lookup_Library_Profile(&handle, name);
  if (handle.row == nullptr) return 0;
  Steel_Profile_Rec library;
  Copy_Steel_Profile(profile, &library);
  if (Set_Library_Profile_By_Name(&library, name) != 0) {
    Reset_Steel_Profile(&library);
    return 0;
  }
  // An H profile stays H where the library's shape allows it (an HE read as class H).
  int kept_class = profile->profile_class;
  if (kept_class != 0 && kept_class != library.profile_class && Match_Profile_Class_To_Library(name, &kept_class)) {
    library.profile_class = kept_class;
    Validate(&library);
  }
  // The library holds its dimensions in cm as single-precision numbers: a tenth of a
  // millimetre apart is another profile.
  constexpr double Tolerance = 0.05;
  const auto apart = [&](double a, double b) { return std::fabs(a - b) > Tolerance; };
  const Steel_Profile_Rec& p = *profile;
  const bool differs = apart(p.h, library.h) || apart(p.t_w, library.t_w) || apart(p.b_fo, library.b_fo) ||
                       apart(p.t_fo, library.t_fo) || apart(p.b_fu, library.b_fu) || apart(p.t_fu, library.t_fu) ||
                       apart(p.r, library.r);
  if (differs) Copy_Steel_Profile(&library, library_profile);
  Reset_Steel_Profile(&library);
  return differs ? 1 : 0;
}

int Set_Flat_Profile_From_Plate(const Plate_Rec* plate, Steel_Profile_Rec* profile) {
  Reset_Steel_Profile(profile);
  profile->source = Profile_Source_Parametrised;
  profile->profile_class = Profile_Class_Flat_Bar;
  if (plate) {
    profile->h = plate->b;
    profile->t_w = plate->t;
    Copy_Material_Rec(&plate->material, &profile->material);
  }
  return Validate(profile);
}

int Write_Steel_Profile(std::FILE* file, const Steel_Profile_Rec* profile) {
  if (!file || !profile) return 1;
  const Steel_Profile_Rec& p = *profile;
  // The name is one token of the text form: blanks (and any other white space) become '~'.
  // It is written padded to its field as the reader holds it, so that a profile written, read
  // and written again gives the same bytes (a default library profile holds its name trimmed).
  char name[Profile_Name_Size];
  std::snprintf(name, sizeof name, "%s", p.name);
  Pad_With_Blanks(name, Profile_Name_Size);
  for (char* c = name; *c; ++c)
    if (std::isspace(static_cast<unsigned char>(*c))) *c = ' ';
  Replace_Blank_With_Tilde(name);
  if (std::fprintf(file, " %d\n", Steel_Profile_Rec_Version) < 0) return 1;
  if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p.source, p.profile_class, p.h, p.t_w,
                   p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.rolled, p.r, p.a_o, p.a_u) < 0)
    return 1;
  if (std::fprintf(file, " %s\n", name) < 0) return 1;
  if (Write_Material_Rec(file, &p.material) != 0) return 1;
  if (std::fprintf(file, " %lf %d\n", p.r_2, p.new_manager) < 0) return 1;
  if (std::fprintf(file, " %lf %lf %d %d\n", p.b_uo, p.b_uu, p.butt_weld_o, p.butt_weld_u) < 0) return 1;
  if (std::fprintf(file, " %d\n", p.hot_finished) < 0) return 1;
  return std::ferror(file) ? 1 : 0;
}

int Read_Steel_Profile(std::FILE* file, Steel_Profile_Rec* profile) {
  if (!file || !profile) return 1;
  Reset_Steel_Profile(profile);
  Steel_Profile_Rec& p = *profile;
  int version = 0;
  if (!Scan_Values(file, &version) || version < 0) return 1;
  if (!Check_Record_Version(version, Steel_Profile_Rec_Version, 0)) return 1;
  if (version > Steel_Profile_Rec_Version) version = Steel_Profile_Rec_Version;
  if (!Scan_Values(file, &p.source, &p.profile_class, &p.h, &p.t_w, &p.b_fo, &p.t_fo, &p.b_fu, &p.t_fu, &p.rolled, &p.r,
                   &p.a_o, &p.a_u))
    return 1;
  if (version >= 1) {
    char name[Profile_Name_Size];
    if (!Read_Element_Token(file, name, sizeof name)) return 1;
    Replace_Tilde_With_Blank(name);
    std::snprintf(p.name, sizeof p.name, "%s", name);
    Pad_With_Blanks(p.name, Profile_Name_Size);
  }
  if (Read_Material_Rec(file, &p.material) != 0) return 1;
  if (version <= 1) {
    // Before version 2 the classes were numbered without the round bar.
    if (p.source == Profile_Source_Library) {
      char name[Profile_Name_Size];
      std::snprintf(name, sizeof name, "%s", p.name);
      Set_Library_Profile_By_Name(&p, name);
    } else if (p.profile_class > 1) {
      ++p.profile_class;
    }
  }
  if (version >= 3 && !Scan_Values(file, &p.r_2)) return 1;
  const int available = Init_Profile_Manager_Link(nullptr);
  if (version >= 4) {
    int stored = 0;
    // A switch: any other number is no record this program wrote.
    if (!Scan_Values(file, &stored) || (stored != 0 && stored != 1)) return 1;
    if (!available && stored && p.source == Profile_Source_Library) {
      p.source = Profile_Source_Parametrised;
      if (!Refresh_Mode && !Profile_Manager_Missing_Notice_Shown) {
        PrintMessage("%s", "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\n"_cp
                           "Die betroffenen Profile werden parametrisiert angezeigt.");
        Profile_Manager_Missing_Notice_Shown = 1;
      }
    }
    p.new_manager = available;
  } else {
    p.new_manager = available;
    if (available && p.source == Profile_Source_Library && !Refresh_Mode && !Profile_Manager_Available_Notice_Shown) {
      PrintMessage("%s", "!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile."_cp);
      Profile_Manager_Available_Notice_Shown = 1;
    }
  }
  if (version >= 5 && !Scan_Values(file, &p.b_uo, &p.b_uu)) return 1;
  if (version >= 6 && !Scan_Values(file, &p.butt_weld_o, &p.butt_weld_u)) return 1;
  if (version >= 10 && !Scan_Values(file, &p.hot_finished)) return 1;
  return 0;
}
