// Writing, reading and listing a general section as text.
#include "general_section/section_text.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>


namespace {

// Writes a section as whitespace-separated text, reads that text back, and prints a German listing
// meant for people. Writer and reader share one order: section header, nodes, edges, laws, groups,
// with a count before each list. References are stored as internal numbers and resolved while
// reading, so an element has to come before whatever refers to it. Element readers return null on
// bad input and free what they had not yet handed over; the section reader then frees the partly
// built section. A change to a written line needs the same change in its reader.
constexpr unsigned char kOpen = 0xAE;   // «
constexpr unsigned char kClose = 0xAF;  // »
// Number of law values kept in memory and written to the text; the reader accepts other counts.
constexpr int kParams = 14;

// Treats the parameters as an array starting at betaD. The struct must therefore keep its fourteen
// doubles contiguous and in file order; moving a field would change the meaning of existing texts.
const double* Params_Of(const Xmasque_Law_Rec* law) { return &law->params.betaD; }

// fprintf reports an error as a negative count.
bool Put(int result) { return result >= 0; }

// One whitespace-separated token of at most max bytes; a longer one is refused.
bool Read_Token(FILE* in, char* out, int max) {
  int ch;
  do {
    ch = std::fgetc(in);
  } while (ch != EOF && std::isspace(ch));
  if (ch == EOF) return false;
  int n = 0;
  while (ch != EOF && !std::isspace(ch)) {
    // The buffer must hold max + 1 bytes, as this test leaves just the room for the terminator. An
    // overlong token fails instead of being split, because its rest would be read as the next
    // value. The whitespace byte after a token is consumed with it.
    if (n >= max) return false;
    out[n++] = static_cast<char>(ch);
    ch = std::fgetc(in);
  }
  out[n] = '\0';
  return true;
}

bool Parse_Int(const char* s, int base, int* out) {
  if (!*s) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(s, &end, base);
  // The whole token must be a number: "12x" fails at the leftover x. The INT limits matter where
  // long is wider than int; 2147483648 is refused there as well. The output is written on success
  // only.
  if (*end || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  *out = static_cast<int>(v);
  return true;
}

bool Read_Int(FILE* in, int* out) {
  char t[32];
  return Read_Token(in, t, 31) && Parse_Int(t, 10, out);
}

// Decimal, or hexadecimal after 0x; a leading zero never means octal.
bool Read_Flags(FILE* in, int* out) {
  char t[32];
  if (!Read_Token(in, t, 31)) return false;
  const char* p = t;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    // strtoul would accept a sign of its own, so "0x-1" has to be stopped here, as does a bare
    // "0x".
    if (!p[2] || p[2] == '-' || p[2] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long v = std::strtoul(p + 2, &end, 16);
    if (*end || errno == ERANGE || v > 0xFFFFFFFFul) return false;
    // The value goes through unsigned so that all 32 bits are kept: "0x80000000" sets the top bit
    // although the same number in decimal is refused, and "-0x1" gives -1.
    const long long s = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    *out = static_cast<int>(static_cast<unsigned int>(s));
    return true;
  }
  return Parse_Int(t, 10, out);
}

bool Read_Double(FILE* in, double* out) {
  char t[64];
  if (!Read_Token(in, t, 63)) return false;
  char* end = nullptr;
  const double v = std::strtod(t, &end);
  // Refuses trailing characters as well as "inf", "nan" and overflow such as "1e999", which strtod
  // returns as infinity. The decimal point is that of the current locale, as it is for fprintf, so
  // text must be read under the same convention it was written with.
  if (*end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// « name »: at most the given bytes between the marks.
bool Read_Name(FILE* in, char* out, int max) {
  int ch;
  do {
    ch = std::fgetc(in);
  } while (ch != EOF && std::isspace(ch));
  // Names are framed by marks instead of being read as tokens because they may contain spaces, as
  // in "BSt 500 SA". Whitespace before the opening mark is skipped, whitespace inside is kept, and
  // an empty name is accepted.
  if (ch != kOpen) return false;
  int n = 0;
  for (;;) {
    ch = std::fgetc(in);
    if (ch == EOF) return false;
    if (ch == kClose) break;
    // Tested after the closing mark, so a name of exactly max bytes still passes.
    if (n >= max) return false;
    out[n++] = static_cast<char>(ch);
  }
  out[n] = '\0';
  return true;
}

// A closing mark inside the name would end it early on reading, and the rest would be taken for
// parameters. An opening mark inside does no harm, as the reader looks for the closing one alone.
bool Writable_Name(const char* name) {
  const std::size_t n = std::strlen(name);
  return n <= static_cast<std::size_t>(Xmasque_Text_Max_Name) && !std::strchr(name, static_cast<char>(kClose));
}

// Copies the two numbers and leaves type and reference count as the constructor set them. Element
// readers call it before adding to the section, so the element enters with the internal number
// that later lines refer to.
void Give_Header(Xmasque_Element_Header* element, const Xmasque_Element_Header& read) {
  element->number = read.number;
  element->internal_number = read.internal_number;
}

}  // namespace

int Write_Xmasque_Element_Header(FILE* stream, const Xmasque_Element_Header* h) {
  if (!stream || !h || !h->type) return 0;
  return Put(std::fprintf(stream, "%c %d %d\n", h->type->key, h->number, h->internal_number)) ? 1 : 0;
}

// Coordinates keep six significant digits: 12.3456789 is written as 12.3457, so a section read
// back can differ slightly from the one in memory.
int Write_Xmasque_Node(FILE* stream, const Xmasque_Node_Rec* node) {
  if (!stream || !node || !Write_Xmasque_Element_Header(stream, &node->header)) return 0;
  return Put(std::fprintf(stream, "%.6g %.6g\n", node->y, node->z)) ? 1 : 0;
}

// The end nodes are written as internal numbers, since user numbers may repeat within a section.
int Write_Xmasque_Edge(FILE* stream, const Xmasque_Edge_Rec* edge) {
  if (!stream || !edge || !edge->start || !edge->end) return 0;
  if (!Write_Xmasque_Element_Header(stream, &edge->header)) return 0;
  return Put(std::fprintf(stream, "%d %d %d %.6g\n", edge->curved, edge->start->header.internal_number,
                          edge->end->header.internal_number, edge->rise))
             ? 1
             : 0;
}

int Write_Xmasque_Law(FILE* stream, const Xmasque_Law_Rec* law) {
  if (!stream || !law) return 0;
  // An unnamed law is written with this placeholder and comes back bearing it as its real name.
  const char* name = law->name ? law->name : "???";
  // A name the reader could not take back is not written.
  if (!Writable_Name(name)) return 0;
  // Nor a partner factor whose number the reader would refuse.
  if (law->partner && !(std::fabs(law->partner_factor) <= Xmasque_Max_Partner_Factor)) return 0;
  if (!Write_Xmasque_Element_Header(stream, &law->header)) return 0;
  // Both extra bits describe the text, not the law: one announces the value count, the other the
  // partner line. Read_Xmasque_Law strips them again before it creates the law.
  const int flags = law->kind | Xmasque_Text_Count_Follows | (law->partner ? Xmasque_Text_Partner_Follows : 0);
  if (!Put(std::fprintf(stream, "%d %c%s%c\n", flags, kOpen, name, kClose))) return 0;
  // An extern law is written without values, because the reader takes them from the preset of the
  // same name.
  if (!(law->kind & Xmasque_Law_Extern)) {
    if (!Put(std::fprintf(stream, " %d", kParams))) return 0;
    const double* p = Params_Of(law);
    for (int i = 0; i < kParams; ++i)
      if (!Put(std::fprintf(stream, " %.6g", p[i]))) return 0;
    if (!Put(std::fprintf(stream, "\n"))) return 0;
  }
  // Every digit the reader needs to take the factor back as it was: in fixed notation a
  // factor of 1e-7 became 0.000000.
  if (law->partner &&
      !Put(std::fprintf(stream, " %.17g %d\n", law->partner_factor, law->partner->header.internal_number)))
    return 0;
  return 1;
}

// Writes kind and law, then the kind's own data: node and area for points, edge numbers for an
// area, centre and radius for a circle, edge and thickness for lines. Group options are not part
// of the text, so a group read back has those its constructor gives it.
int Write_Xmasque_Group(FILE* stream, const Xmasque_Group_Rec* g) {
  if (!stream || !g || !g->law || !Write_Xmasque_Element_Header(stream, &g->header)) return 0;
  if (!Put(std::fprintf(stream, "%d %d\n", g->kind, g->law->header.internal_number))) return 0;
  switch (g->kind) {
    case Xmasque_Point_Group: {
      const int n = Count_Xmasque_Point_Group_Items(g);
      if (!Put(std::fprintf(stream, "%d\n", n))) return 0;
      for (int i = 0; i < n; ++i) {
        const Xmasque_Group_Item* item = Get_Xmasque_Point_Group_Item(g, i);
        const Xmasque_Node_Rec* node = Get_Xmasque_Item_Node(item);
        if (!node || !Put(std::fprintf(stream, "%d %.6g\n", node->header.internal_number, item->value))) return 0;
      }
      return 1;
    }
    case Xmasque_Area_Group: {
      const int n = Count_Xmasque_Group_Elements(g);
      if (!Put(std::fprintf(stream, "%d\n", n))) return 0;
      for (int i = 0; i < n; ++i) {
        const Xmasque_Edge_Rec* e = Get_Xmasque_Group_Element(g, i);
        if (!e || !Put(std::fprintf(stream, "%d\n", e->header.internal_number))) return 0;
      }
      return 1;
    }
    case Xmasque_Circle_Group:
      if (!g->centre) return 0;
      return Put(std::fprintf(stream, "%d %.6g\n", g->centre->header.internal_number, g->radius)) ? 1 : 0;
    case Xmasque_Line_Group: {
      const int n = Count_Xmasque_Line_Group_Items(g);
      if (!Put(std::fprintf(stream, "%d\n", n))) return 0;
      for (int i = 0; i < n; ++i) {
        const Xmasque_Group_Item* item = Get_Xmasque_Line_Group_Item(g, i);
        const Xmasque_Edge_Rec* e = Get_Xmasque_Item_Edge(item);
        if (!e || !Put(std::fprintf(stream, "%d %.6g\n", e->header.internal_number, item->value))) return 0;
      }
      return 1;
    }
    default:
      // The header and the kind line are already in the stream at this point, so a 0 from a writer
      // can leave partial output behind.
      return 0;
  }
}

int Write_Xmasque_Section(FILE* stream, const Xmasque_Section_Rec* s) {
  if (!stream || !s) return 0;
  // The reader takes a partner only when it was read before its law.
  for (int i = 0; i < Count_Xmasque_Laws(s); ++i) {
    // Checked before the first byte is written, so a section refused here leaves the stream
    // untouched. A law at index 2 may have its partner at 0 or 1, but not at 3 and not itself; a
    // partner outside the section is refused too.
    const Xmasque_Law_Rec* law = Get_Xmasque_Law(s, i);
    if (law && law->partner && Index_Of_Xmasque_Law(s, law->partner) < 0) return 0;
    if (law && law->partner && Index_Of_Xmasque_Law(s, law->partner) >= i) return 0;
  }
  if (!Write_Xmasque_Element_Header(stream, &s->header)) return 0;
  auto list = [&](int count, auto get, auto write) {
    if (!Put(std::fprintf(stream, "%d\n", count))) return false;
    for (int i = 0; i < count; ++i)
      if (!write(stream, get(s, i))) return false;
    return true;
  };
  // The order is fixed by the references: edges need their nodes, groups need laws, nodes and
  // edges. The first failure stops the chain.
  return list(Count_Xmasque_Nodes(s), Get_Xmasque_Node, Write_Xmasque_Node) &&
                 list(Count_Xmasque_Edges(s), Get_Xmasque_Edge, Write_Xmasque_Edge) &&
                 list(Count_Xmasque_Laws(s), Get_Xmasque_Law, Write_Xmasque_Law) &&
                 list(Count_Xmasque_Groups(s), Get_Xmasque_Group, Write_Xmasque_Group)
             ? 1
             : 0;
}

int Read_Xmasque_Element_Header(FILE* stream, const Xmasque_Element_Type* expected, Xmasque_Element_Header* out) {
  if (!stream || !expected || !out) return 0;
  char key[Xmasque_Text_Max_Key + 1];
  int number, internal;
  if (!Read_Token(stream, key, Xmasque_Text_Max_Key)) return 0;
  // The key must be the single expected character, so text out of step with the reader is caught
  // at the next header. The output is filled after the whole header has been read.
  if (key[0] != expected->key || key[1] != '\0') return 0;
  if (!Read_Int(stream, &number) || !Read_Int(stream, &internal)) return 0;
  out->type = expected;
  out->number = number;
  out->internal_number = internal;
  out->references = 0;
  return 1;
}

// Without a section the node is returned on its own and the caller must free it. With one, the
// section holds it and the returned pointer is merely a view.
Xmasque_Node_Rec* Read_Xmasque_Node(FILE* stream, Xmasque_Section_Rec* section) {
  Xmasque_Element_Header h{};
  double y, z;
  if (!Read_Xmasque_Element_Header(stream, &Xmasque_Node_Type, &h)) return nullptr;
  if (!Read_Double(stream, &y) || !Read_Double(stream, &z)) return nullptr;
  Xmasque_Node_Rec* node = New_Xmasque_Node(h.number, y, z);
  if (!node) return nullptr;
  Give_Header(&node->header, h);
  if (section && !Add_Xmasque_Node(section, node)) {
    Free_Xmasque_Node(node);
    return nullptr;
  }
  return node;
}

Xmasque_Edge_Rec* Read_Xmasque_Edge(FILE* stream, Xmasque_Section_Rec* section) {
  Xmasque_Element_Header h{};
  int curved, a, b;
  double rise;
  if (!section || !Read_Xmasque_Element_Header(stream, &Xmasque_Edge_Type, &h)) return nullptr;
  // The curved flag is read to keep the position in the text but is not passed on; the new edge is
  // built from its nodes and the rise.
  if (!Read_Int(stream, &curved) || !Read_Int(stream, &a) || !Read_Int(stream, &b) || !Read_Double(stream, &rise))
    return nullptr;
  Xmasque_Node_Rec* start = Find_Xmasque_Node_By_Internal_Number(section, a);
  Xmasque_Node_Rec* end = Find_Xmasque_Node_By_Internal_Number(section, b);
  // An edge naming a node that was not read before it is refused.
  if (!start || !end) return nullptr;
  Xmasque_Edge_Rec* edge = New_Xmasque_Edge(h.number, start, end, rise);
  if (!edge) return nullptr;
  Give_Header(&edge->header, h);
  if (!Add_Xmasque_Edge(section, edge)) {
    Free_Xmasque_Edge(edge);
    return nullptr;
  }
  return edge;
}

Xmasque_Law_Rec* Read_Xmasque_Law(FILE* stream, Xmasque_Section_Rec* section) {
  Xmasque_Element_Header h{};
  int flags;
  char name[Xmasque_Text_Max_Name + 1];
  if (!Read_Xmasque_Element_Header(stream, &Xmasque_Law_Type, &h)) return nullptr;
  if (!Read_Flags(stream, &flags) || !Read_Name(stream, name, Xmasque_Text_Max_Name)) return nullptr;
  Xmasque_Law_Params params{};
  double* p = &params.betaD;
  // The name must match a known preset, otherwise the law is refused, since the text carries no
  // values to fall back on.
  if (flags & Xmasque_Law_Extern) {
    const Xmasque_Law_Rec* preset = Find_Xmasque_Preset_Law(name);
    if (!preset) return nullptr;
    params = preset->params;
  } else {
    // Text without the count flag holds ten values; the remaining four then keep the zero from the
    // initialisation.
    int count = 10;
    if ((flags & Xmasque_Text_Count_Follows) && !Read_Int(stream, &count)) return nullptr;
    if (count < 0) return nullptr;
    // Values beyond the fourteen kept are read and dropped; none is stored by the count.
    for (int i = 0; i < count; ++i) {
      double v;
      if (!Read_Double(stream, &v)) return nullptr;
      if (i < kParams) p[i] = v;
    }
  }
  Xmasque_Law_Rec* law =
      New_Xmasque_Law(h.number, flags & ~(Xmasque_Text_Count_Follows | Xmasque_Text_Partner_Follows), name, &params);
  if (!law) return nullptr;
  if (flags & Xmasque_Text_Partner_Follows) {
    double factor;
    int partner_internal;
    Xmasque_Law_Rec* partner = nullptr;
    // The partner must already be in the section, which the order check in Write_Xmasque_Section
    // ensures for written text. Without a section there is nothing to search, so a law with a
    // partner cannot be read alone.
    if (section && Read_Double(stream, &factor) && Read_Int(stream, &partner_internal) && partner_internal > 0)
      partner = Find_Xmasque_Law_By_Internal_Number(section, partner_internal);
    if (!partner || !Set_Xmasque_Law_Partner(law, partner, factor)) {
      // The link to the partner is cleared before the law is freed, so the partner is not left
      // tied to a law that no longer exists.
      if (partner) Set_Xmasque_Law_Partner(law, nullptr, -1.0);
      Free_Xmasque_Law(law);
      return nullptr;
    }
  }
  // The number comes before Add, as in the other readers; if adding fails, the partner link is
  // undone first for the same reason as above.
  Give_Header(&law->header, h);
  if (section && !Add_Xmasque_Law(section, law)) {
    Set_Xmasque_Law_Partner(law, nullptr, -1.0);
    Free_Xmasque_Law(law);
    return nullptr;
  }
  return law;
}

Xmasque_Group_Rec* Read_Xmasque_Group(FILE* stream, Xmasque_Section_Rec* section) {
  Xmasque_Element_Header h{};
  int kind, law_internal;
  if (!section || !Read_Xmasque_Element_Header(stream, &Xmasque_Group_Type, &h)) return nullptr;
  if (!Read_Int(stream, &kind) || !Read_Int(stream, &law_internal)) return nullptr;
  // Resolved before anything is created, since each kind of group needs its law at construction.
  Xmasque_Law_Rec* law = Find_Xmasque_Law_By_Internal_Number(section, law_internal);
  if (!law) return nullptr;
  Xmasque_Group_Rec* g = nullptr;
  bool ok = true;
  int count = 0;
  switch (kind) {
    case Xmasque_Point_Group:
      g = New_Xmasque_Point_Group(h.number, law);
      // From here ok guards each step: the loop ends at the first unreadable number, unknown node
      // or refused item, and the shared cleanup below frees the half-filled group.
      ok = g && Read_Int(stream, &count) && count >= 0;
      for (int i = 0; ok && i < count; ++i) {
        int n;
        double area;
        ok = Read_Int(stream, &n) && Read_Double(stream, &area);
        Xmasque_Node_Rec* node = ok ? Find_Xmasque_Node_By_Internal_Number(section, n) : nullptr;
        ok = node && Add_Xmasque_Point_Group_Item(g, node, area);
      }
      break;
    case Xmasque_Area_Group:
      g = New_Xmasque_Group(h.number, law);
      ok = g && Read_Int(stream, &count) && count >= 0;
      for (int i = 0; ok && i < count; ++i) {
        int e;
        ok = Read_Int(stream, &e);
        Xmasque_Edge_Rec* edge = ok ? Find_Xmasque_Edge_By_Internal_Number(section, e) : nullptr;
        ok = edge && Add_Xmasque_Group_Element(g, edge);
      }
      break;
    case Xmasque_Circle_Group: {
      int n;
      double radius;
      // A circle takes its centre and radius at construction, so both are read first, unlike the
      // other kinds, which start empty and are filled item by item.
      ok = Read_Int(stream, &n) && Read_Double(stream, &radius);
      Xmasque_Node_Rec* centre = ok ? Find_Xmasque_Node_By_Internal_Number(section, n) : nullptr;
      g = centre ? New_Xmasque_Circle_Group(h.number, law, centre, radius) : nullptr;
      ok = g != nullptr;
      break;
    }
    case Xmasque_Line_Group:
      g = New_Xmasque_Line_Group(h.number, law);
      ok = g && Read_Int(stream, &count) && count >= 0;
      for (int i = 0; ok && i < count; ++i) {
        int e;
        double t;
        ok = Read_Int(stream, &e) && Read_Double(stream, &t);
        Xmasque_Edge_Rec* edge = ok ? Find_Xmasque_Edge_By_Internal_Number(section, e) : nullptr;
        ok = edge && Add_Xmasque_Line_Group_Item(g, edge, t);
      }
      break;
    default:
      ok = false;
  }
  // The group joins the section when complete. Until then, and also if adding fails, it belongs to
  // this function, which is why the cleanup may free it.
  if (ok) {
    Give_Header(&g->header, h);
    ok = Add_Xmasque_Group(section, g) != 0;
  }
  if (!ok) {
    Free_Xmasque_Group(g);
    return nullptr;
  }
  return g;
}

// Reads one section and stops after its last group, so further text in the stream stays there for
// the next call. The caller owns the result.
Xmasque_Section_Rec* Read_Xmasque_Section(FILE* stream) {
  Xmasque_Element_Header h{};
  if (!stream || !Read_Xmasque_Element_Header(stream, &Xmasque_Section_Type, &h)) return nullptr;
  Xmasque_Section_Rec* s = New_Xmasque_Section(h.number, 0);
  if (!s) return nullptr;
  Give_Header(&s->header, h);
  // Runs one reader over a counted list. Elements are stored in the section by their readers, so
  // the returned pointers serve as success flags.
  auto list = [&](auto read) {
    int count;
    if (!Read_Int(stream, &count) || count < 0) return false;
    for (int i = 0; i < count; ++i)
      if (!read(stream, s)) return false;
    return true;
  };
  if (list(Read_Xmasque_Node) && list(Read_Xmasque_Edge) && list(Read_Xmasque_Law) && list(Read_Xmasque_Group))
    return s;
  // Takes the elements read so far with it, as they were added to the section one by one.
  Free_Xmasque_Section(s);
  return nullptr;
}

// The value after R is the reference count, which the text format does not carry.
void Print_Xmasque_Element_Header(FILE* stream, const Xmasque_Element_Header* h) {
  if (!stream || !h || !h->type) return;
  std::fprintf(stream, " %s %d (%d, R%d)\n", h->type->long_name, h->number, h->internal_number, h->references);
}

void Print_Xmasque_Node(FILE* stream, const Xmasque_Node_Rec* node) {
  if (!stream || !node) return;
  Print_Xmasque_Element_Header(stream, &node->header);
  std::fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Print_Xmasque_Edge(FILE* stream, const Xmasque_Edge_Rec* edge) {
  if (!stream || !edge) return;
  Print_Xmasque_Element_Header(stream, &edge->header);
  // Shows the user numbers of the nodes, not the internal ones used in the text format, and 0 for
  // a missing end.
  std::fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->curved,
               edge->start ? edge->start->header.number : 0, edge->end ? edge->end->header.number : 0, edge->rise);
}

void Print_Xmasque_Law(FILE* stream, const Xmasque_Law_Rec* law) {
  if (!stream || !law) return;
  Print_Xmasque_Element_Header(stream, &law->header);
  const Xmasque_Law_Params& p = law->params;
  // kind packs several things: the type under its mask, the function as eight bits above the
  // shift, and the extern flag.
  std::fprintf(stream, "     typ = %d, fkt = %d (%s)\n", law->kind & Xmasque_Law_Type_Mask,
               (law->kind >> Xmasque_Law_Function_Shift) & 0xFF, (law->kind & Xmasque_Law_Extern) ? "extern" : "intern");
  std::fprintf(stream, "     name = %s\n", law->name ? law->name : "???");
  // Eight of the fourteen stored values are listed. Strengths are in kN/m² and strains in mm/m.
  std::fprintf(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD);
  std::fprintf(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ);
  std::fprintf(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", p.epsD);
  std::fprintf(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", p.epsZ);
  std::fprintf(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu);
  std::fprintf(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV);
  std::fprintf(stream, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n", p.exponent);
  std::fprintf(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung);
}

void Print_Xmasque_Group(FILE* stream, const Xmasque_Group_Rec* g) {
  if (!stream || !g) return;
  Print_Xmasque_Element_Header(stream, &g->header);
  // Referenced elements are shown by header alone; their details stand in their own lists. Missing
  // ones are skipped where Write_Xmasque_Group would fail, so an incomplete group can still be
  // listed.
  if (g->law) Print_Xmasque_Element_Header(stream, &g->law->header);
  switch (g->kind) {
    case Xmasque_Point_Group: {
      const int n = Count_Xmasque_Point_Group_Items(g);
      std::fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", n);
      for (int i = 0; i < n; ++i) {
        const Xmasque_Group_Item* item = Get_Xmasque_Point_Group_Item(g, i);
        // The line is left open for the header of the node that follows; a missing item shows an
        // area of 0.
        std::fprintf(stream, " Flaeche %.6g bei ", item ? item->value : 0.0);
        const Xmasque_Node_Rec* node = Get_Xmasque_Item_Node(item);
        if (node) Print_Xmasque_Element_Header(stream, &node->header);
      }
      break;
    }
    case Xmasque_Area_Group: {
      const int n = Count_Xmasque_Group_Elements(g);
      std::fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", n);
      for (int i = 0; i < n; ++i) {
        const Xmasque_Edge_Rec* e = Get_Xmasque_Group_Element(g, i);
        if (e) Print_Xmasque_Element_Header(stream, &e->header);
      }
      break;
    }
    case Xmasque_Circle_Group:
      std::fprintf(stream, " Querschnittskreis mit Radius %.6g und ", g->radius);
      if (g->centre) Print_Xmasque_Element_Header(stream, &g->centre->header);
      break;
    case Xmasque_Line_Group: {
      const int n = Count_Xmasque_Line_Group_Items(g);
      std::fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", n);
      for (int i = 0; i < n; ++i) {
        const Xmasque_Group_Item* item = Get_Xmasque_Line_Group_Item(g, i);
        std::fprintf(stream, " Dicke %.6g bei ", item ? item->value : 0.0);
        const Xmasque_Edge_Rec* e = Get_Xmasque_Item_Edge(item);
        if (e) Print_Xmasque_Element_Header(stream, &e->header);
      }
      break;
    }
    default:
      break;
  }
}

// Lists the elements in the order of the text format, with the count above each list, so the
// listing can be compared with a written section.
void Print_Xmasque_Section(FILE* stream, const Xmasque_Section_Rec* s) {
  if (!stream || !s) return;
  Print_Xmasque_Element_Header(stream, &s->header);
  std::fprintf(stream, " Groesste interne Elementnummer: %d\n", s->largest_internal);
  std::fprintf(stream, " *** %d Querschnittsknoten ***\n", Count_Xmasque_Nodes(s));
  for (int i = 0; i < Count_Xmasque_Nodes(s); ++i) Print_Xmasque_Node(stream, Get_Xmasque_Node(s, i));
  std::fprintf(stream, " *** %d Querschnittskanten ***\n", Count_Xmasque_Edges(s));
  for (int i = 0; i < Count_Xmasque_Edges(s); ++i) Print_Xmasque_Edge(stream, Get_Xmasque_Edge(s, i));
  std::fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", Count_Xmasque_Laws(s));
  for (int i = 0; i < Count_Xmasque_Laws(s); ++i) Print_Xmasque_Law(stream, Get_Xmasque_Law(s, i));
  std::fprintf(stream, " *** %d Querschnittsgruppen ***\n", Count_Xmasque_Groups(s));
  for (int i = 0; i < Count_Xmasque_Groups(s); ++i) Print_Xmasque_Group(stream, Get_Xmasque_Group(s, i));
}
