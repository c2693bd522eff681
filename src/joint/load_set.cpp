#include "joint/load_set.h"

#include <cmath>
#include <initializer_list>
#include <cstring>

#include "elements/material_record.h"
#include "environment/out_of_memory.h"
#include "foundation/code_page.h"
#include "foundation/memory.h"
#include "foundation/record_version.h"
#include "foundation/refresh_mode.h"
#include "foundation/string_helpers.h"
#include "joint/coded_fields.h"
#include "joint/file_tokens.h"
#include "platform/kwq_identity.h"
#include "platform/message_box.h"
#include "foundation/program_globals.h"

namespace {

// A count above this is no load set but a damaged file.
constexpr int Max_Stored_Load_Cases = 100000;

Load_Case_Rec** Mode_Array(Load_Set_Rec* set, int mode) {
  switch (mode) {
    case Load_Mode_Face_EC3:
    case Load_Mode_Face_Statics: return &set->face_cases;
    case Load_Mode_Node: return &set->node_cases;
    case Load_Mode_Plane_EC3: return &set->plane_cases;
    default: return nullptr;
  }
}

// Arrays 0, 1, 2 of the copy between modes (0 stands for the face array).
Load_Case_Rec** Index_Array(Load_Set_Rec* set, int index) {
  switch (index) {
    case 0: return &set->face_cases;
    case 1: return &set->node_cases;
    case 2: return &set->plane_cases;
    default: return nullptr;
  }
}

Load_Case_Rec* New_Cases(int count) {
  auto* cases = static_cast<Load_Case_Rec*>(
      Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", static_cast<std::size_t>(count), sizeof(Load_Case_Rec)));
  if (cases == nullptr) Abort_Out_Of_Memory();
  return cases;
}

void Copy_Case(const Load_Case_Rec* from, Load_Case_Rec* to) {
  std::snprintf(to->name, sizeof to->name, "%s", from->name);
  for (int m = 0; m < 4; ++m)
    for (int k = 0; k < 3; ++k) Load_Case_Member(to, m)[k] = Load_Case_Member(from, m)[k];
}

// Zeroes the groups of members first … last.
void Clear_Members(Load_Case_Rec* c, int first, int last) {
  for (int m = first; m <= last; ++m)
    for (int k = 0; k < 3; ++k) Load_Case_Member(c, m)[k] = 0.0;
}

int Write_Case(FILE* file, const Load_Case_Rec* c) {
  char name[Load_Case_Name_Stored + 1];
  std::snprintf(name, sizeof name, "%.40s", c->name);
  Pad_With_Blanks(name, sizeof name);
  Replace_Blank_With_Tilde(name);
  if (std::fprintf(file, " %d %s\n", 0, name) < 0) return 1;
  for (int m = 0; m < 4; ++m) {
    const double* v = Load_Case_Member(c, m);
    if (std::fprintf(file, " %lf %lf %lf", v[0], v[1], v[2]) < 0) return 1;
  }
  std::fputc('\n', file);
  return 0;
}

// The name token: bounded, blanks back, trimmed, cut to what the file can hold.
int Read_Case_Name(FILE* file, Load_Case_Rec* c) {
  int ignored = 0;
  if (std::fscanf(file, "%d", &ignored) != 1) return 0;
  if (!Read_Element_Token(file, c->name, sizeof c->name)) return 0;
  c->name[Load_Case_Name_Stored] = '\0';
  Replace_Tilde_With_Blank(c->name);
  Trim_Blanks(c->name);
  return 1;
}

int Read_Full_Cases(FILE* file, Load_Case_Rec* cases, int count) {
  for (int i = 0; i < count; ++i) {
    if (!Read_Case_Name(file, &cases[i])) return 0;
    for (int m = 0; m < 4; ++m)
      if (!Read_Joint_Doubles(file, Load_Case_Member(&cases[i], m), 3)) return 0;
  }
  return 1;
}

int Read_Plane_Cases(FILE* file, Load_Case_Rec* cases, int count, int version) {
  for (int i = 0; i < count; ++i) {
    Load_Case_Rec& c = cases[i];
    if (!Read_Case_Name(file, &c)) return 0;
    if (!Read_Joint_Doubles(file, c.b, 3)) return 0;
    if (version <= 2) {
      double v[4];  // M, N, a retired value, V
      if (!Read_Joint_Doubles(file, v, 4)) return 0;
      c.b2[0] = v[1];
      c.b2[1] = v[0];
      c.b2[2] = v[3];
    } else if (!Read_Joint_Doubles(file, c.b2, 3)) {
      return 0;
    }
    if (version >= 1 && !Read_Joint_Doubles(file, c.c1, 3)) return 0;
    if (version >= 2 && !Read_Joint_Doubles(file, c.c2, 3)) return 0;
  }
  return 1;
}

int Cantilever_Loads_Given(const Load_Case_Rec* cases, int count) {
  for (int i = 0; i < count; ++i)
    if (std::fabs(cases[i].b2[2]) > 0.01) return 1;
  return 0;
}

}  // namespace

Load_Case_Rec* Get_Load_Mode_Cases(Load_Set_Rec* set, int mode) {
  if (set == nullptr) return nullptr;
  Load_Case_Rec** array = Mode_Array(set, mode);
  return array ? *array : nullptr;
}

const Load_Case_Rec* Get_Load_Mode_Cases(const Load_Set_Rec* set, int mode) {
  return Get_Load_Mode_Cases(const_cast<Load_Set_Rec*>(set), mode);
}

void Free_Load_Set(Load_Set_Rec* set) {
  if (set == nullptr) return;
  for (Load_Case_Rec** array : {&set->face_cases, &set->node_cases, &set->plane_cases}) {
    if (*array != nullptr) Free_Memory(__FILE__, __LINE__, "null", *array);
    *array = nullptr;
  }
}

void Alloc_Load_Set(Load_Set_Rec* set, int count, int mode) {
  if (set == nullptr) return;
  set->with_far_member = 0;
  set->unhaunched_axis = 0;
  set->mode = mode;
  set->count = count < 1 ? 1 : count;
  Free_Load_Set(set);
  for (Load_Case_Rec** array : {&set->face_cases, &set->node_cases, &set->plane_cases}) {
    *array = New_Cases(set->count);
    for (int i = 0; i < set->count; ++i) std::snprintf((*array)[i].name, sizeof(*array)[i].name, " ");
  }
}

void Copy_Load_Set(const Load_Set_Rec* source, Load_Set_Rec* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  Alloc_Load_Set(target, source->count, source->mode);
  target->with_far_member = source->with_far_member;
  target->unhaunched_axis = source->unhaunched_axis;
  const Load_Case_Rec* from[3] = {source->face_cases, source->node_cases, source->plane_cases};
  Load_Case_Rec* to[3] = {target->face_cases, target->node_cases, target->plane_cases};
  for (int a = 0; a < 3; ++a) {
    if (from[a] == nullptr) continue;
    for (int i = 0; i < target->count; ++i) Copy_Case(&from[a][i], &to[a][i]);
  }
}

void Copy_Load_Cases_Between_Modes(Load_Set_Rec* set, int from_mode, int to_mode) {
  if (set == nullptr || from_mode == to_mode) return;
  Load_Case_Rec** from = Index_Array(set, from_mode);
  Load_Case_Rec** to = Index_Array(set, to_mode);
  if (from == nullptr || to == nullptr || set->count < 1) return;
  Load_Case_Rec* cases = New_Cases(set->count);
  if (*from != nullptr)
    for (int i = 0; i < set->count; ++i) Copy_Case(&(*from)[i], &cases[i]);
  if (*to != nullptr) Free_Memory(__FILE__, __LINE__, "null", *to);
  *to = cases;
}

int Is_Load_Case_Nonzero(const Load_Set_Rec* set, int index) {
  const Load_Case_Rec* cases = Get_Load_Mode_Cases(set, set ? set->mode : -1);
  if (cases == nullptr || index < 0 || index >= set->count) return 0;
  for (int m = 0; m < 4; ++m)
    for (int k = 0; k < 3; ++k)
      if (std::fabs(Load_Case_Member(&cases[index], m)[k]) > 0.001) return 1;
  return 0;
}

void Drop_Empty_Load_Cases(Load_Set_Rec* set) {
  if (set == nullptr || set->mode == Load_Mode_None || set->count <= 0) return;
  Load_Case_Rec* cases = Get_Load_Mode_Cases(set, set->mode);
  if (cases == nullptr) {  // no array belongs to the mode: every case counts as empty
    set->count = 1;
    return;
  }
  int i = 0;
  while (i < set->count) {
    if (Is_Load_Case_Nonzero(set, i)) {
      ++i;
      continue;
    }
    if (set->count == 1) break;  // the last case stays
    for (int k = i + 1; k < set->count; ++k) Copy_Case(&cases[k], &cases[k - 1]);
    --set->count;
  }
}

int Write_Load_Set(FILE* file, const Load_Set_Rec* set) {
  if (file == nullptr || set == nullptr) return 1;
  if (std::fprintf(file, " %d\n", Load_Set_Version) < 0) return 1;
  if (std::fprintf(file, " %d %d %d %d\n", set->mode, set->count, set->with_far_member, set->unhaunched_axis) < 0)
    return 1;
  for (const Load_Case_Rec* cases : {set->face_cases, set->node_cases, set->plane_cases}) {
    for (int i = 0; i < set->count; ++i) {
      Load_Case_Rec empty{};
      std::snprintf(empty.name, sizeof empty.name, " ");
      if (Write_Case(file, cases ? &cases[i] : &empty) != 0) return 1;
    }
  }
  return 0;
}

int Read_Load_Set(FILE* file, Load_Set_Rec* set) {
  if (file == nullptr || set == nullptr) return 1;
  const int application = CurOb_Application_Number() & 0xFFFF;
  int version = 0;
  if (std::fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Record_Version(version, Load_Set_Version, 0)) return 1;
  int head[2];
  if (!Read_Joint_Ints(file, head, 2)) return 1;
  if (head[1] > Max_Stored_Load_Cases) return 1;
  // The input mode decides which table counts: a mode without a table (3, or outside the
  // modes) would verify no combination at all.
  const int mode = head[0];
  if (mode != Load_Mode_Face_Statics && (mode < Load_Mode_Face_EC3 || mode > Load_Mode_Plane_EC3)) {
    Refuse_Coded_Value("Eingabeart der Schnittgrößen"_cp, mode, "0, 1, 2 und 4");
    return 1;
  }
  Alloc_Load_Set(set, head[1], mode);
  if (version > 3 && !Read_Joint_Ints(file, &set->with_far_member, 1)) return 1;
  if (version > 5 && !Read_Joint_Ints(file, &set->unhaunched_axis, 1)) return 1;
  if (!Coded_Value_In_Range("Schnittgrößenimport einschl. Kragarm / Stütze oben"_cp, set->with_far_member, 0, 1) ||
      !Coded_Value_In_Range("Schnittgrößen bezogen auf die ungevoutete Trägerachse"_cp, set->unhaunched_axis, 0, 1))
    return 1;
  if (!Variant_UA_UB_Flag) set->unhaunched_axis = 0;
  if (!Read_Full_Cases(file, set->face_cases, set->count)) return 1;
  if (!Read_Full_Cases(file, set->node_cases, set->count)) return 1;
  if (!Read_Plane_Cases(file, set->plane_cases, set->count, version)) return 1;

  if (version <= 4) {
    // The column-above group held only its shear force, written first.
    for (Load_Case_Rec* cases : {set->face_cases, set->node_cases, set->plane_cases})
      for (int i = 0; i < set->count; ++i) {
        double* c2 = cases[i].c2;
        c2[2] = c2[0];
        c2[0] = c2[1] = 0.0;
      }
  }
  int cantilever_note = 0;
  if (version <= 4 && set->mode == Load_Mode_Face_EC3)
    cantilever_note |= Cantilever_Loads_Given(set->face_cases, set->count);
  if (version >= 2 && version <= 4 && set->mode == Load_Mode_Plane_EC3)
    cantilever_note |= Cantilever_Loads_Given(set->plane_cases, set->count);
  if (application == 154 && cantilever_note && !Refresh_Mode)
    PrintMessage("%s", "*** Rahmeneckvariante 2 ***\nDie Kraglasten sind auf die Anschnittebene (Stützenflansch) zu beziehen"_cp);

  Clear_Load_Values_Of_Application(set, application);
  return 0;
}

void Clear_Load_Values_Of_Application(Load_Set_Rec* set, int application) {
  if (set == nullptr) return;
  if (application == 165) {
    set->mode = Load_Mode_Node;
    for (int i = 0; i < set->count; ++i) {
      if (set->face_cases != nullptr) Clear_Members(&set->face_cases[i], 0, 3);
      if (set->plane_cases != nullptr) Clear_Members(&set->plane_cases[i], 0, 3);
      if (set->node_cases != nullptr) Clear_Members(&set->node_cases[i], 2, 3);
    }
  } else if (application == 161) {
    for (Load_Case_Rec* cases : {set->face_cases, set->node_cases, set->plane_cases})
      if (cases != nullptr)
        for (int i = 0; i < set->count; ++i) Clear_Members(&cases[i], 2, 3);
  }
}
