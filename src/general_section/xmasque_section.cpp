/*
 * Builds and manages cross-sections for strain calculations: nodes, edges, laws and groups are
 * created singly, linked by reference counts and then handed to a section that keeps them in four
 * lists. Groups point to laws and to nodes or edges, and edges point to nodes, so teardown runs
 * from the groups back to the nodes. Derived data such as transformed coordinates, strain limits
 * and law tables is tracked by flag bits in the section; adding or removing elements clears those
 * bits, and preparation recomputes what is stale. Setters that receive only a node, edge, group or
 * law cannot reach these bits, so after such a change the caller invalidates the section before
 * preparing it again. One current section is held in file-wide state for the analysis tasks.
 */
#include "general_section/xmasque_section.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/memory.h"
#include "general_section/law_evaluation.h"
#include "general_section/law_tables.h"
#include "general_section/xmasque_section_internal.h"

// The address of each of these objects is the type's identity: the item accessors compare type
// pointers, not names or keys. The extern declarations in the header give the const objects
// external linkage, so every translation unit sees the same address.
const Xmasque_Element_Type Xmasque_Section_Type{"Querschnitt", 'Q'};
const Xmasque_Element_Type Xmasque_Node_Type{"Querschnittsknoten", 'N'};
const Xmasque_Element_Type Xmasque_Edge_Type{"Querschnittskante", 'E'};
const Xmasque_Element_Type Xmasque_Law_Type{"Spannungsdehnungslinie", 'M'};
const Xmasque_Element_Type Xmasque_Group_Type{"Querschnittsgruppe", 'G'};

using xmasque::Finite_Params;

namespace {

constexpr int Default_Section_Flags = 0;
// Also the answer of the option accessors when there is no group; the value 1.0 is a neutral
// weight.
constexpr Xmasque_Options Default_Group_Options{0, 0, 1.0};

// Valid only because each element record has its header as the first member, so both share one
// address.
Xmasque_Element_Header* Head(void* element) { return static_cast<Xmasque_Element_Header*>(element); }

// The current section of the analysis tasks.
Xmasque_Section_Rec* Current_Section = nullptr;
// Changed only by Set_Current_Xmasque_Section; it keeps its value when the current section is
// cleared or freed.
int Current_Reference = 1;

// --- the container family, shared by the four element kinds -------------------------------

// A new or removed element makes everything derived from the elements stale: the transformed
// coordinates, the strain limits, the law tables, the prestrain scan and the hull.
void Forget_Derived(Xmasque_Section_Rec* section) {
  // The hull bit lies outside the invalidation mask and has to be named separately.
  // Xmasque_Prestrain_Present is left alone here, because the next scan clears it before looking
  // again.
  section->flags &= ~(Xmasque_Invalidation_Mask | Xmasque_Hull_Valid);
}

// The element is neither freed nor are its references changed; the returned pointer is the
// caller's to dispose of. An index that removes nothing leaves the flags as they are.
void* Remove_Element(Xmasque_Section_Rec* section, PtrArr_Rec* list, int index) {
  void* removed = Remove_PtrArr_Item(list, index);
  if (removed) Forget_Derived(section);
  return removed;
}

// Appends the element and settles its internal number. The numbers are changed before the
// insertion, so the old values are kept for putting back if it fails.
int Add_Element(Xmasque_Section_Rec* section, PtrArr_Rec* list, Xmasque_Element_Header* element) {
  if (!section || !list || !element) return 0;
  const int previous_largest = section->largest_internal;
  const int previous_internal = element->internal_number;
  // Zero or less means not numbered yet. With a largest number of 7, a new element gets 8; one
  // that arrives with 12 keeps it and raises the largest to 12, so the next unnumbered one gets
  // 13.
  if (element->internal_number <= 0)
    element->internal_number = ++section->largest_internal;
  else if (element->internal_number > section->largest_internal)
    section->largest_internal = element->internal_number;
  const int place = list->count;
  // The slot is read back as well, so success is reported only if the element really sits at the
  // end of the list.
  if (!Insert_PtrArr_Item(list, place, element) || Get_PtrArr_Item(list, place) != element) {
    // The element stays with the caller as it was.
    section->largest_internal = previous_largest;
    element->internal_number = previous_internal;
    return 0;
  }
  Forget_Derived(section);
  return 1;
}

int Index_Of_Element(const PtrArr_Rec* list, const void* element) {
  if (!list || !element) return -1;
  for (int i = 0; i < list->count; ++i)
    if (list->items[i] == element) return i;
  return -1;
}

// Linear search by either number. When several elements carry the same number, the first in list
// order is returned.
void* Find_Element(const PtrArr_Rec* list, int number, bool internal) {
  if (!list) return nullptr;
  for (int i = 0; i < list->count; ++i) {
    // The cast from the untyped list entry relies on the header being the first member of all four
    // record kinds.
    const auto* h = static_cast<const Xmasque_Element_Header*>(list->items[i]);
    if (h && (internal ? h->internal_number : h->number) == number) return list->items[i];
  }
  return nullptr;
}

// Common constructor of all group kinds. The law's reference is counted only after every
// allocation has succeeded, so the failure paths have nothing to release.
Xmasque_Group_Rec* New_Listed_Group(int number, Xmasque_Law_Rec* law, int kind) {
  if (!law) return nullptr;
  auto* g = static_cast<Xmasque_Group_Rec*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Xmasque_Group_Rec)));
  if (!g) return nullptr;
  Init_Xmasque_Element(&g->header, &Xmasque_Group_Type, number, 0);
  g->kind = kind;
  // A circle is described by centre and radius alone; its member list stays null, and the member
  // functions treat that as a group without items.
  if (kind != Xmasque_Circle_Group) {
    g->members = New_PtrArr(0);
    if (!g->members) {
      Free_Memory(__FILE__, __LINE__, "null", g);
      return nullptr;
    }
  }
  g->law = law;
  Add_Xmasque_Element_Reference(&law->header);
  g->options = Default_Group_Options;
  return g;
}

// Wraps an element and its value in an item owned by the group. The kind must match, because
// freeing a group decides from the kind alone whether its members are items or bare edges.
Xmasque_Group_Item* Add_Item(Xmasque_Group_Rec* group, int kind, Xmasque_Element_Header* element, double value) {
  if (!group || !element || group->kind != kind || !group->members || !std::isfinite(value)) return nullptr;
  auto* item = static_cast<Xmasque_Group_Item*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Xmasque_Group_Item)));
  if (!item) return nullptr;
  item->element = element;
  item->value = value;
  if (!Insert_PtrArr_Item(group->members, group->members->count, item)) {
    Free_Memory(__FILE__, __LINE__, "null", item);
    return nullptr;
  }
  // Counted last, so that a failed insertion leaves the element's count untouched.
  Add_Xmasque_Element_Reference(element);
  return item;
}

int Count_Of_Kind(const Xmasque_Group_Rec* group, int kind) {
  return group && group->kind == kind ? Get_PtrArr_Count(group->members) : 0;
}

// The kind test guards the casts in the typed getters: asking an area group for a point item gives
// null instead of an edge read as an item.
void* Item_Of_Kind(const Xmasque_Group_Rec* group, int kind, int i) {
  return group && group->kind == kind ? Get_PtrArr_Item(group->members, i) : nullptr;
}

// Stores a frame as given, or its inverse when bit 0 of mode is set. A non-finite value leaves the
// target unchanged.
bool Store_Frame(Xmasque_Reference_Frame* target, double y0, double z0, double angle, int mode) {
  if (!std::isfinite(y0) || !std::isfinite(z0) || !std::isfinite(angle)) return false;
  if (mode & 1) {
    // Without this case the general formula can yield an origin of -0.0, which the bytewise frame
    // comparison in Prepare_Xmasque_Section would take for a change from 0.0.
    if (y0 == 0.0 && z0 == 0.0) {
      *target = {0.0, 0.0, -angle};
    } else {
      // A frame maps a point p to R(p - o), so the inverse has the angle negated and the origin
      // -R·o. For origin (2, 0) and 90 degrees this gives origin (0, 2) and -90 degrees, which
      // maps (0, 0) back to (2, 0).
      const double c = std::cos(angle), s = std::sin(angle);
      *target = {-(c * y0 + s * z0), s * y0 - c * z0, -angle};
    }
  } else {
    *target = {y0, z0, angle};
  }
  return true;
}

}  // namespace

// --- element headers -------------------------------------------------------------------------

void Init_Xmasque_Element(Xmasque_Element_Header* element, const Xmasque_Element_Type* type, int number,
                          int references) {
  if (!element) return;
  element->type = type;
  element->number = number;
  // Zero marks the element as not yet numbered, which makes Add_Element assign a number.
  element->internal_number = 0;
  element->references = references;
}

// Meant for use before adding: Add_Element keeps a positive number and raises the section's
// largest number if needed. Setting it here does not touch that largest number.
void Set_Xmasque_Element_Internal_Number(Xmasque_Element_Header* element, int internal_number) {
  if (element) element->internal_number = internal_number;
}
int Get_Xmasque_Element_Number(const Xmasque_Element_Header* element) { return element ? element->number : 0; }
int Get_Xmasque_Element_Internal_Number(const Xmasque_Element_Header* element) {
  return element ? element->internal_number : 0;
}
const Xmasque_Element_Type* Get_Xmasque_Element_Type(const Xmasque_Element_Header* element) {
  return element ? element->type : nullptr;
}
int Add_Xmasque_Element_Reference(Xmasque_Element_Header* element) {
  if (!element) return 0;
  return ++element->references;
}
int Release_Xmasque_Element_Reference(Xmasque_Element_Header* element) {
  if (!element) return 0;
  return --element->references;
}
int Get_Xmasque_Element_References(const Xmasque_Element_Header* element) {
  return element ? element->references : 0;
}

// --- nodes and edges -------------------------------------------------------------------------

Xmasque_Node_Rec* New_Xmasque_Node(int number, double y, double z) {
  if (!std::isfinite(y) || !std::isfinite(z)) return nullptr;
  auto* n = static_cast<Xmasque_Node_Rec*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Xmasque_Node_Rec)));
  if (!n) return nullptr;
  Init_Xmasque_Element(&n->header, &Xmasque_Node_Type, number, 0);
  // Until a frame is applied, the transformed coordinates equal the given ones.
  n->y = n->yt = y;
  n->z = n->zt = z;
  return n;
}

// Only y and z change. The transformed pair follows when the frame is applied again, and
// Prepare_Xmasque_Section does that only if Xmasque_Frame_Applied was cleared or the frame
// differs.
int Set_Xmasque_Node(Xmasque_Node_Rec* node, double y, double z) {
  if (!node || !std::isfinite(y) || !std::isfinite(z)) return 0;
  node->y = y;
  node->z = z;
  return 1;
}

void Free_Xmasque_Node(Xmasque_Node_Rec* node) { Free_Memory(__FILE__, __LINE__, "null", node); }

// The edge shares its nodes and does not own them; it only counts a reference on each. The same
// node may serve as an end of several edges.
Xmasque_Edge_Rec* New_Xmasque_Edge(int number, Xmasque_Node_Rec* start, Xmasque_Node_Rec* end, double rise) {
  if (!start || !end || !std::isfinite(rise)) return nullptr;
  auto* e = static_cast<Xmasque_Edge_Rec*>(Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Xmasque_Edge_Rec)));
  if (!e) return nullptr;
  Init_Xmasque_Element(&e->header, &Xmasque_Edge_Type, number, 0);
  e->start = start;
  e->end = end;
  Add_Xmasque_Element_Reference(&start->header);
  Add_Xmasque_Element_Reference(&end->header);
  e->rise = rise;
  // The curved mark is derived from the rise and has to be updated with it, as
  // Set_Xmasque_Edge_Rise does.
  e->curved = rise != 0.0;
  return e;
}

int Set_Xmasque_Edge_Rise(Xmasque_Edge_Rec* edge, double rise) {
  if (!edge || !std::isfinite(rise)) return 0;
  edge->rise = rise;
  edge->curved = rise != 0.0;
  return 1;
}

// Writes to the headers of both end nodes, so the nodes must still exist when an edge is freed.
void Free_Xmasque_Edge(Xmasque_Edge_Rec* edge) {
  if (!edge) return;
  if (edge->start) Release_Xmasque_Element_Reference(&edge->start->header);
  if (edge->end) Release_Xmasque_Element_Reference(&edge->end->header);
  Free_Memory(__FILE__, __LINE__, "null", edge);
}

// --- groups ----------------------------------------------------------------------------------

Xmasque_Group_Rec* New_Xmasque_Point_Group(int number, Xmasque_Law_Rec* law) {
  return New_Listed_Group(number, law, Xmasque_Point_Group);
}
Xmasque_Group_Rec* New_Xmasque_Group(int number, Xmasque_Law_Rec* law) {
  return New_Listed_Group(number, law, Xmasque_Area_Group);
}
Xmasque_Group_Rec* New_Xmasque_Line_Group(int number, Xmasque_Law_Rec* law) {
  return New_Listed_Group(number, law, Xmasque_Line_Group);
}

Xmasque_Group_Rec* New_Xmasque_Circle_Group(int number, Xmasque_Law_Rec* law, Xmasque_Node_Rec* centre,
                                            double radius) {
  // Checked before the group is created, so nothing can fail once the law has been counted. Only
  // finiteness is tested, which lets a negative radius through.
  if (!centre || !std::isfinite(radius)) return nullptr;
  Xmasque_Group_Rec* g = New_Listed_Group(number, law, Xmasque_Circle_Group);
  if (!g) return nullptr;
  g->centre = centre;
  Add_Xmasque_Element_Reference(&centre->header);
  g->radius = radius;
  return g;
}

Xmasque_Group_Item* Add_Xmasque_Point_Group_Item(Xmasque_Group_Rec* group, Xmasque_Node_Rec* node, double area) {
  return Add_Item(group, Xmasque_Point_Group, node ? &node->header : nullptr, area);
}

// Area groups hold the edge pointers directly, with no item and no value, and therefore do not go
// through Add_Item.
int Add_Xmasque_Group_Element(Xmasque_Group_Rec* group, Xmasque_Edge_Rec* edge) {
  if (!group || !edge || group->kind != Xmasque_Area_Group || !group->members) return 0;
  if (!Insert_PtrArr_Item(group->members, group->members->count, edge)) return 0;
  Add_Xmasque_Element_Reference(&edge->header);
  return 1;
}

Xmasque_Group_Item* Add_Xmasque_Line_Group_Item(Xmasque_Group_Rec* group, Xmasque_Edge_Rec* edge, double thickness) {
  return Add_Item(group, Xmasque_Line_Group, edge ? &edge->header : nullptr, thickness);
}

int Count_Xmasque_Point_Group_Items(const Xmasque_Group_Rec* group) { return Count_Of_Kind(group, Xmasque_Point_Group); }
Xmasque_Group_Item* Get_Xmasque_Point_Group_Item(const Xmasque_Group_Rec* group, int i) {
  return static_cast<Xmasque_Group_Item*>(Item_Of_Kind(group, Xmasque_Point_Group, i));
}
int Count_Xmasque_Group_Elements(const Xmasque_Group_Rec* group) { return Count_Of_Kind(group, Xmasque_Area_Group); }
Xmasque_Edge_Rec* Get_Xmasque_Group_Element(const Xmasque_Group_Rec* group, int i) {
  return static_cast<Xmasque_Edge_Rec*>(Item_Of_Kind(group, Xmasque_Area_Group, i));
}
int Count_Xmasque_Line_Group_Items(const Xmasque_Group_Rec* group) { return Count_Of_Kind(group, Xmasque_Line_Group); }
Xmasque_Group_Item* Get_Xmasque_Line_Group_Item(const Xmasque_Group_Rec* group, int i) {
  return static_cast<Xmasque_Group_Item*>(Item_Of_Kind(group, Xmasque_Line_Group, i));
}

int Set_Xmasque_Group_Item_Value(Xmasque_Group_Item* item, double value) {
  if (!item || !std::isfinite(value)) return 0;
  item->value = value;
  return 1;
}

int Set_Xmasque_Circle_Radius(Xmasque_Group_Rec* group, double radius) {
  if (!group || group->kind != Xmasque_Circle_Group || !std::isfinite(radius)) return 0;
  group->radius = radius;
  return 1;
}

int Set_Xmasque_Group_Law(Xmasque_Group_Rec* group, Xmasque_Law_Rec* law) {
  if (!group || !law) return 0;
  // Setting the same law again is a success that must not disturb the reference count.
  if (group->law == law) return 1;
  if (group->law) Release_Xmasque_Element_Reference(&group->law->header);
  group->law = law;
  Add_Xmasque_Element_Reference(&law->header);
  return 1;
}

// Gives back every reference the group took and frees its own items and list. The law, centre,
// nodes and edges are not freed, but their headers are written to, so they have to outlive the
// group.
void Free_Xmasque_Group(Xmasque_Group_Rec* group) {
  if (!group) return;
  if (group->members) {
    for (int i = 0; i < group->members->count; ++i) {
      void* member = group->members->items[i];
      if (!member) continue;
      // Members of an area group are edges owned elsewhere; in the other listed kinds they are
      // items allocated by Add_Item and freed here.
      if (group->kind == Xmasque_Area_Group) {
        Release_Xmasque_Element_Reference(Head(member));
      } else {
        auto* item = static_cast<Xmasque_Group_Item*>(member);
        Release_Xmasque_Element_Reference(item->element);
        Free_Memory(__FILE__, __LINE__, "null", item);
      }
    }
    Free_PtrArr(group->members);
  }
  if (group->centre) Release_Xmasque_Element_Reference(&group->centre->header);
  if (group->law) Release_Xmasque_Element_Reference(&group->law->header);
  Free_Memory(__FILE__, __LINE__, "null", group);
}

// The element is converted only if its type pointer is that of a node, so an item of a line group
// gives null.
Xmasque_Node_Rec* Get_Xmasque_Item_Node(const Xmasque_Group_Item* item) {
  if (!item || !item->element || item->element->type != &Xmasque_Node_Type) return nullptr;
  return reinterpret_cast<Xmasque_Node_Rec*>(item->element);
}

Xmasque_Edge_Rec* Get_Xmasque_Item_Edge(const Xmasque_Group_Item* item) {
  if (!item || !item->element || item->element->type != &Xmasque_Edge_Type) return nullptr;
  return reinterpret_cast<Xmasque_Edge_Rec*>(item->element);
}

// Hands out the old options and stores new ones. Without a group or a block nothing is stored and
// out receives the defaults, even when the group itself exists.
int Swap_Xmasque_Group_Options(Xmasque_Options* out, Xmasque_Group_Rec* group, const Xmasque_Options* block) {
  if (!group || !block) {
    if (out) *out = Default_Group_Options;
    return 0;
  }
  // The spare word is handed out as zero, whatever the group holds there.
  if (out) *out = {group->options.flags, 0, group->options.value};
  group->options = *block;
  return 1;
}

int Get_Xmasque_Group_Options(Xmasque_Options* out, const Xmasque_Group_Rec* group) {
  if (!out) return 0;
  *out = group ? group->options : Default_Group_Options;
  return group ? 1 : 0;
}

// The parameters belong to the law, so a change applies to every group sharing it. No section is
// known here, so limits and tables derived from the old values stay marked valid until the caller
// invalidates them.
int Swap_Xmasque_Group_Law_Params(Xmasque_Law_Params* out, Xmasque_Group_Rec* group, const Xmasque_Law_Params* block) {
  if (!group || !group->law) {
    if (out) *out = *Get_Xmasque_Default_Law_Params();
    return 0;
  }
  // Filled before the new block is checked, so out holds the current parameters even when the
  // block is refused with 0. A null block makes this a plain read that returns 1.
  if (out) *out = group->law->params;
  if (block) {
    if (!Finite_Params(block) || Is_Xmasque_Preset_Law(group->law)) return 0;
    group->law->params = *block;
  }
  return 1;
}

int Get_Xmasque_Group_Law_Params(Xmasque_Law_Params* out, const Xmasque_Group_Rec* group) {
  if (!out) return 0;
  *out = group && group->law ? group->law->params : *Get_Xmasque_Default_Law_Params();
  return group && group->law ? 1 : 0;
}

// The result tells whether a prestrain is now stored, not whether anything changed: a null,
// inactive or non-finite plane resets the group's prestrain to zero and returns 0.
int Set_Xmasque_Group_Prestrain(Xmasque_Group_Rec* group, const Xmasque_Strain_Plane* plane) {
  if (!group) return 0;
  if (plane && Is_Xmasque_Prestrain_Active(plane) && std::isfinite(plane->e0) && std::isfinite(plane->ky) &&
      std::isfinite(plane->kz)) {
    group->prestrain = *plane;
    return 1;
  }
  group->prestrain = Xmasque_Strain_Plane{};
  return 0;
}

// --- sections --------------------------------------------------------------------------------

Xmasque_Section_Rec* New_Xmasque_Section(int number, int user_size) {
  if (user_size < 0) return nullptr;
  auto* s = static_cast<Xmasque_Section_Rec*>(
      Alloc_Zeroed_Memory(__FILE__, __LINE__, "null", 1, sizeof(Xmasque_Section_Rec) + static_cast<std::size_t>(user_size)));
  if (!s) return nullptr;
  Init_Xmasque_Element(&s->header, &Xmasque_Section_Type, number, 0);
  s->flags = Default_Section_Flags;
  s->user_size = user_size;
  s->nodes = New_PtrArr(0);
  s->edges = New_PtrArr(0);
  s->laws = New_PtrArr(0);
  s->groups = New_PtrArr(0);
  // Any of the four lists may be missing at this point; the freeing code skips null lists, so a
  // half-built section can be passed to it.
  if (!s->nodes || !s->edges || !s->laws || !s->groups) {
    if (!(s->flags & Xmasque_Static_Section)) Free_Xmasque_Section(s);
    return nullptr;
  }
  return s;
}

void* Get_Xmasque_User_Data(Xmasque_Section_Rec* section) {
  // With no user data the computed address would lie just past the block, hence null.
  if (!section || section->user_size <= 0) return nullptr;
  return reinterpret_cast<unsigned char*>(section) + sizeof(Xmasque_Section_Rec);
}

// Frees all listed elements but keeps the record with its frame, options and flags. Lists and hull
// are set to null, so a second call finds nothing left to free.
void Free_Xmasque_Section_Contents(Xmasque_Section_Rec* section) {
  if (!section) return;
  auto free_list = [](PtrArr_Rec*& list, void (*free_one)(void*)) {
    if (!list) return;
    for (int i = 0; i < list->count; ++i) free_one(list->items[i]);
    Free_PtrArr(list);
    list = nullptr;
  };
  // The order is fixed by the references: freeing a group writes to laws, edges and nodes, and
  // freeing an edge writes to its nodes. Freeing nodes earlier would make those writes hit
  // released memory.
  free_list(section->groups, [](void* e) { Free_Xmasque_Group(static_cast<Xmasque_Group_Rec*>(e)); });
  // A partner that is freed with the section is forgotten first, so that no law releases a
  // partner freed before it.
  for (int i = 0; i < Get_PtrArr_Count(section->laws); ++i) {
    auto* law = static_cast<Xmasque_Law_Rec*>(section->laws->items[i]);
    // Only partners found in this section's own list are dropped; a partner from elsewhere stays
    // set.
    if (law && law->partner && Index_Of_Element(section->laws, law->partner) >= 0) law->partner = nullptr;
  }
  free_list(section->laws, [](void* e) { Free_Xmasque_Law(static_cast<Xmasque_Law_Rec*>(e)); });
  free_list(section->edges, [](void* e) { Free_Xmasque_Edge(static_cast<Xmasque_Edge_Rec*>(e)); });
  free_list(section->nodes, [](void* e) { Free_Xmasque_Node(static_cast<Xmasque_Node_Rec*>(e)); });
  Free_Memory(__FILE__, __LINE__, "null", section->hull);
  section->hull = nullptr;
}

// Static sections are left entirely untouched; their elements can be released with
// Free_Xmasque_Section_Contents instead.
void Free_Xmasque_Section(Xmasque_Section_Rec* section) {
  if (!section || (section->flags & Xmasque_Static_Section)) return;
  // The current section is a borrowed pointer without a counted reference, so it has to be cleared
  // before the memory goes.
  if (Current_Section == section) Current_Section = nullptr;
  Free_Xmasque_Section_Contents(section);
  Free_Memory(__FILE__, __LINE__, "null", section);
}

// Defines the seven typed list functions of one element kind, such as Add_Xmasque_Node and
// Count_Xmasque_Nodes for Node. Elements are stored through their header pointer and read back as
// the full record, which works because the header comes first. The last argument names the list
// member of the section.
#define JX_XMASQUE_CONTAINER(Kind, Rec, list)                                                              \
  int Add_Xmasque_##Kind(Xmasque_Section_Rec* section, Rec* element) {                                     \
    return section ? Add_Element(section, section->list, element ? &element->header : nullptr) : 0;       \
  }                                                                                                        \
  Rec* Remove_Xmasque_##Kind(Xmasque_Section_Rec* section, int index) {                                    \
    return section ? static_cast<Rec*>(Remove_Element(section, section->list, index)) : nullptr;           \
  }                                                                                                        \
  int Count_Xmasque_##Kind##s(const Xmasque_Section_Rec* section) {                                        \
    return section ? Get_PtrArr_Count(section->list) : 0;                                                  \
  }                                                                                                        \
  int Index_Of_Xmasque_##Kind(const Xmasque_Section_Rec* section, const Rec* element) {                    \
    return section ? Index_Of_Element(section->list, element) : -1;                                        \
  }                                                                                                        \
  Rec* Get_Xmasque_##Kind(const Xmasque_Section_Rec* section, int index) {                                 \
    return section ? static_cast<Rec*>(Get_PtrArr_Item(section->list, index)) : nullptr;                   \
  }                                                                                                        \
  Rec* Find_Xmasque_##Kind(const Xmasque_Section_Rec* section, int number) {                               \
    return section ? static_cast<Rec*>(Find_Element(section->list, number, false)) : nullptr;              \
  }                                                                                                        \
  Rec* Find_Xmasque_##Kind##_By_Internal_Number(const Xmasque_Section_Rec* section, int internal_number) { \
    return section ? static_cast<Rec*>(Find_Element(section->list, internal_number, true)) : nullptr;      \
  }

JX_XMASQUE_CONTAINER(Node, Xmasque_Node_Rec, nodes)
JX_XMASQUE_CONTAINER(Edge, Xmasque_Edge_Rec, edges)
JX_XMASQUE_CONTAINER(Law, Xmasque_Law_Rec, laws)
JX_XMASQUE_CONTAINER(Group, Xmasque_Group_Rec, groups)
#undef JX_XMASQUE_CONTAINER

// --- frames ----------------------------------------------------------------------------------

int Set_Xmasque_Reference_Frame(Xmasque_Section_Rec* section, double y0, double z0, double angle, int mode) {
  if (!section) return 0;
  return Store_Frame(&section->frame, y0, z0, angle, mode) ? 1 : 0;
}

int Copy_Xmasque_Reference_Frame(Xmasque_Section_Rec* section, const Xmasque_Reference_Frame* block, int mode) {
  if (!section || !block) return 0;
  return Store_Frame(&section->frame, block->y0, block->z0, block->angle, mode) ? 1 : 0;
}

int Copy_Xmasque_Frame_Block(const Xmasque_Reference_Frame* source, Xmasque_Reference_Frame* target, int mode) {
  if (!source || !target) return 0;
  // Read out first, so source and target may be the same block.
  const Xmasque_Reference_Frame given = *source;
  return Store_Frame(target, given.y0, given.z0, given.angle, mode) ? 1 : 0;
}

// Expresses a strain plane in a frame with the given origin and angle, so that each point keeps
// its strain. With e0 = 1, ky = 2, kz = 0, origin (3, 0) and 90 degrees, the result is e0 = 7, ky
// = 0, kz = -2.
int Transform_Xmasque_Strain_Plane(const Xmasque_Strain_Plane* plane, double y0, double z0, double angle,
                                   Xmasque_Strain_Plane* out) {
  if (!out) return 0;
  if (!plane) {
    *out = Xmasque_Strain_Plane{};
    return 0;
  }
  // A copy, so out may be the same object as plane; the flags are carried over through it.
  const Xmasque_Strain_Plane p = *plane;
  const double c = std::cos(angle), s = std::sin(angle);
  *out = p;
  out->e0 = p.e0 + y0 * p.ky + z0 * p.kz;
  out->ky = c * p.ky + s * p.kz;
  out->kz = c * p.kz - s * p.ky;
  return 1;
}

// Works from the original y and z each time, so repeated calls do not accumulate. With origin (1,
// 0) and 90 degrees, the node (1, 2) becomes (2, 0).
int Apply_Xmasque_Frame(Xmasque_Section_Rec* section) {
  if (!section) return 0;
  const Xmasque_Reference_Frame f = section->frame;
  const double c = std::cos(f.angle), s = std::sin(f.angle);
  const int n = Get_PtrArr_Count(section->nodes);
  for (int i = 0; i < n; ++i) {
    auto* node = static_cast<Xmasque_Node_Rec*>(section->nodes->items[i]);
    if (!node) continue;
    const double dy = node->y - f.y0, dz = node->z - f.z0;
    node->yt = c * dy + s * dz;
    node->zt = c * dz - s * dy;
  }
  section->flags |= Xmasque_Frame_Applied;
  // Remembered so that a later change of the frame can be noticed without a flag.
  section->applied_frame = f;
  return 1;
}

// --- options, validity and preparation -------------------------------------------------------

int Set_Xmasque_Options(Xmasque_Section_Rec* section, const Xmasque_Options* block) {
  if (!section) return 0;
  // A null block stands for all-zero options, not for leaving them as they are.
  const Xmasque_Options wanted = block ? *block : Xmasque_Options{};
  if (!std::isfinite(wanted.value)) return 0;
  // Equal options return early to keep the law tables valid. The comparison is bytewise, so a
  // difference in the spare word or between 0.0 and -0.0 counts as a change and costs one rebuild.
  if (std::memcmp(&wanted, &section->options, sizeof wanted) == 0) return 1;
  section->options = wanted;
  section->flags &= ~Xmasque_Tables_Valid;
  return 1;
}

int Get_Xmasque_Options(const Xmasque_Section_Rec* section, Xmasque_Options* out) {
  if (!section || !out) return 0;
  *out = section->options;
  return 1;
}

int Invalidate_Xmasque_Section(Xmasque_Section_Rec* section, int mask) {
  if (!section) return 0;
  // The mask is limited to the four recomputable bits, so a caller cannot clear others by
  // accident: 0x1004 clears the table bit 0x4 but leaves the static bit 0x1000. The hull bit is
  // dropped later, when the tables are rebuilt.
  section->flags &= ~(mask & Xmasque_Invalidation_Mask);
  return 1;
}

// Returns the previous setting so that a caller can restore it. The hull is marked stale even if
// the setting stays the same.
int Set_Xmasque_Alternative_Limits(Xmasque_Section_Rec* section, int on) {
  if (!section) return 0;
  const int previous = (section->flags & Xmasque_Alternative_Limits) ? 1 : 0;
  if (on)
    section->flags |= Xmasque_Alternative_Limits;
  else
    section->flags &= ~Xmasque_Alternative_Limits;
  section->flags &= ~Xmasque_Hull_Valid;
  return previous;
}

int Scan_Xmasque_Group_Prestrain(Xmasque_Section_Rec* section) {
  if (!section) return 0;
  // Cleared up front because invalidation removes only the scanned bit, and an old positive result
  // would otherwise survive.
  section->flags &= ~Xmasque_Prestrain_Present;
  const int saved = Get_Xmasque_Mode_Flags();
  // The mode flags are shared state outside the section. They are replaced while the groups are
  // tested and put back afterwards, which is why the loop ends with a break and not a return.
  Set_Xmasque_Mode_Flags(Xmasque_Mode_Prestrain);
  const int n = Get_PtrArr_Count(section->groups);
  for (int i = 0; i < n; ++i) {
    auto* g = static_cast<Xmasque_Group_Rec*>(section->groups->items[i]);
    if (g && Is_Xmasque_Prestrain_Active(&g->prestrain)) {
      section->flags |= Xmasque_Prestrain_Present;
      break;
    }
  }
  Set_Xmasque_Mode_Flags(saved);
  section->flags |= Xmasque_Prestrain_Scanned;
  return 1;
}

// Brings the derived data up to date, recomputing only what is stale; mask adds bits to invalidate
// first. Later steps run even if an earlier one fails, and the result covers the frame and the
// tables only.
int Prepare_Xmasque_Section(Xmasque_Section_Rec* section, const int* mask) {
  if (!section) return 0;
  if (mask) section->flags &= ~(*mask & Xmasque_Invalidation_Mask);
  int ok = 1;
  // The comparison catches a frame stored since the last application, as the frame setters leave
  // the flag set.
  if (!(section->flags & Xmasque_Frame_Applied) ||
      std::memcmp(&section->frame, &section->applied_frame, sizeof section->frame) != 0)
    ok = Apply_Xmasque_Frame(section) && ok;
  if (!(section->flags & Xmasque_Limits_Valid)) Calc_Xmasque_Strain_Limits(section);
  if (!(section->flags & Xmasque_Tables_Valid)) {
    // A hull made with the old tables must not outlast them, and this bit cannot be cleared
    // through the mask.
    section->flags &= ~Xmasque_Hull_Valid;
    // The call stands left of the && so that it runs even when ok is already 0.
    ok = Build_Xmasque_Law_Tables(section) && ok;
  }
  if (!(section->flags & Xmasque_Prestrain_Scanned)) Scan_Xmasque_Group_Prestrain(section);
  return ok;
}

int Get_Xmasque_Law_Strain_Range(const Xmasque_Law_Rec* law, double* lower, double* upper) {
  if (!law) return 0;
  const double eu = std::fabs(law->params.epsu);
  const bool compression = Is_Xmasque_Compression_Law(law);
  if (lower) *lower = -eu;
  if (upper) *upper = compression ? Xmasque_Open_Strain : eu;
  return compression ? 1 : 2;
}

// Takes the widest limits over the laws in the section's list, separately for compression-only and
// two-sided laws. A law that a group uses but that was not added to the section does not count.
int Calc_Xmasque_Strain_Limits(Xmasque_Section_Rec* section) {
  if (!section) return 0;
  double* l = section->strain_limits;
  for (int i = 0; i < 9; ++i) l[i] = 0.0;
  // Starting from inverted open bounds lets the first law of each kind replace them.
  double c_lo = Xmasque_Open_Strain, c_hi = -Xmasque_Open_Strain;
  double t_lo = Xmasque_Open_Strain, t_hi = -Xmasque_Open_Strain;
  bool any_c = false, any_t = false;
  const int n = Get_PtrArr_Count(section->laws);
  for (int i = 0; i < n; ++i) {
    auto* law = static_cast<Xmasque_Law_Rec*>(section->laws->items[i]);
    if (!law) continue;
    const double eu = std::fabs(law->params.epsu);
    if (Is_Xmasque_Compression_Law(law)) {
      any_c = true;
      if (-eu < c_lo) c_lo = -eu;
      // Unlike epsu, epsD is used with its sign. Two compression laws with epsu -3.5 and -5 and
      // epsD -2 and -2.2 give a lower limit of -5 and an upper one of -2.
      if (law->params.epsD > c_hi) c_hi = law->params.epsD;
    } else {
      any_t = true;
      if (-eu < t_lo) t_lo = -eu;
      if (eu > t_hi) t_hi = eu;
    }
  }
  // Keeps the inverted start values out of the result. Without laws all limits are zero; if one
  // kind is missing it takes the other's limits, so a single two-sided law with epsu 25 gives -25
  // and 25 for both pairs.
  if (!any_c && !any_t) {
    c_lo = c_hi = t_lo = t_hi = 0.0;
  } else if (!any_c) {
    c_lo = t_lo;
    c_hi = t_hi;
  } else if (!any_t) {
    t_lo = c_lo;
    t_hi = c_hi;
  }
  // Only slots 1 to 4 are filled; the remaining ones keep the zero set above.
  l[Xmasque_Limit_Ecu] = c_lo;
  l[Xmasque_Limit_Ec2] = c_hi;
  l[Xmasque_Limit_Esmin] = t_lo;
  l[Xmasque_Limit_Esu] = t_hi;
  section->flags |= Xmasque_Limits_Valid;
  return 1;
}

// --- the current section of the analysis tasks -----------------------------------------------

int Set_Current_Xmasque_Section(Xmasque_Section_Rec* section, int reference_mode, int reset) {
  // Done before the null check, so a null section with reset empties the current one and returns
  // 0, while without reset it leaves the current one in place.
  if (reset) Current_Section = nullptr;
  if (!section) return 0;
  Current_Section = section;
  // Any mode other than 1 is stored as 0.
  Current_Reference = reference_mode == 1 ? 1 : 0;
  return 1;
}

// Returns 1 if a section was set before. The section itself is not freed, and the reference flag
// keeps its value.
int Clear_Current_Xmasque_Section() {
  const int was = Current_Section ? 1 : 0;
  Current_Section = nullptr;
  return was;
}

Xmasque_Section_Rec* Get_Current_Xmasque_Section() { return Current_Section; }
int Get_Current_Xmasque_Reference() { return Current_Reference; }
