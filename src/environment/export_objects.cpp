/*
 * Creates, frees, reads, writes and looks up export objects, and extracts coordinate axes and
 * extra values from them. An object's ops pointer decides how its body is handled: kind 1 goes
 * through Export_Kind_1_Ops, while a null ops leaves the body unwritten and unreleased.
 * Read_Export_Object takes the parts in the order in which Write_Export_Object puts them out, so a
 * change to one needs the same change in the other. The accessors at the end work on the value
 * lists by fixed positions that depend on the header's type. One end object is kept in a static
 * variable and shared by all calls that write a block end.
 */
#include "environment/export_objects.h"

#include <cmath>
#include <cstring>

#include "environment/text_blocks.h"
#include "environment/text_services.h"
#include "foundation/environment_io.h"
#include "foundation/memory.h"
#include "foundation/pointer_array.h"
#include "platform/kwq_identity.h"

namespace {

void Release(void* block) { Free_Memory(__FILE__, __LINE__, "null", block); }

// Advances the file past the next line that begins with word (searching onwards).
void Skip_Past_Line(FILE* file, const char* word) {
  // Compares the beginning of the line, so trailing characters do not matter. If no line fits, the
  // file is read until no further line comes, and the caller is not told.
  const std::size_t n = std::strlen(word);
  char line[512];
  while (Read_Line_Without_Newline(line, sizeof line, file) != nullptr)
    if (std::strncmp(line, word, n) == 0) return;
}

// Every member is set here so that Free_Export_Object can be called on an object that is only
// partly built.
Export_Object_Rec* New_Object() {
  auto* o = static_cast<Export_Object_Rec*>(Alloc_Memory(__FILE__, __LINE__, "null", sizeof(Export_Object_Rec)));
  if (o == nullptr) return nullptr;
  Init_Export_Param_Header(&o->header);
  Init_Export_Value_Lists(&o->values);
  o->ops = nullptr;
  o->body = nullptr;
  o->text = nullptr;
  return o;
}

// The address of the ops table serves as the type tag that permits the cast; other kinds give
// null.
const Export_Body_1_Rec* Body_1(const Export_Object_Rec* object) {
  return object && object->ops == &Export_Kind_1_Ops ? static_cast<const Export_Body_1_Rec*>(object->body) : nullptr;
}

}  // namespace

// Objects are recognised by the address of this table, so a copy with equal contents would not
// count as kind 1.
const Export_Kind_Ops Export_Kind_1_Ops = {1, Create_Export_Body_1, Free_Export_Body_1, Read_Export_Body_1,
                                           Write_Export_Body_1};

// The object is checked for null but not changed; attaching the body is left to the caller.
void* Create_Export_Body_1(Export_Object_Rec* object) {
  if (object == nullptr) return nullptr;
  auto* body = static_cast<Export_Body_1_Rec*>(Alloc_Memory(__FILE__, __LINE__, "null", sizeof(Export_Body_1_Rec)));
  if (body == nullptr) return nullptr;
  body->flags = 0;
  Init_Export_Value_Lists(&body->extra);
  return body;
}

void Free_Export_Body_1(void* body, const Export_Kind_Ops*) {
  if (body == nullptr) return;
  Free_Export_Value_Lists(&static_cast<Export_Body_1_Rec*>(body)->extra);
  Release(body);
}

int Write_Export_Body_1(FILE* file, const void* body, const Export_Kind_Ops*) {
  if (file == nullptr || body == nullptr) return 0;
  const auto* b = static_cast<const Export_Body_1_Rec*>(body);
  if (std::fprintf(file, "%d\n", b->flags) < 0) return 0;
  // Bit 0 tells the reader whether lists follow: flags 0 writes the single line "0", flags 1
  // writes "1" and then the lists.
  return (b->flags & 1) ? Write_Export_Value_Lists(file, &b->extra) : 1;
}

void* Read_Export_Body_1(FILE* file, Export_Object_Rec* object) {
  if (file == nullptr || object == nullptr) return nullptr;
  auto* body = static_cast<Export_Body_1_Rec*>(Create_Export_Body_1(object));
  if (body == nullptr) return nullptr;
  bool ok = std::fscanf(file, " %d", &body->flags) == 1;
  if (ok && (body->flags & 1)) ok = Read_Export_Value_Lists(file, 0, 0, 0, &body->extra, 1) == 1;
  // A half-read body is released here, so the caller gets either a complete body or null.
  if (!ok) {
    Free_Export_Body_1(body, &Export_Kind_1_Ops);
    return nullptr;
  }
  return body;
}

Export_Object_Rec* Create_Export_Object(int type, int id, int value, const char* name, int kind, void* body) {
  Export_Object_Rec* o = New_Object();
  if (o == nullptr) return nullptr;
  if (kind == 1) {
    o->ops = &Export_Kind_1_Ops;
    // For kind 1 the object takes over a given body and releases it through ops->free; without
    // one, an empty body is made.
    o->body = body != nullptr ? body : o->ops->create(o);
    if (o->body == nullptr) {
      Free_Export_Object(o);
      return nullptr;
    }
  } else {
    // With ops still null, the body is just a pointer carried along, which stays the caller's to
    // release.
    o->body = body;
  }
  if (!Set_Export_Param_Header(type, id, value, name, &o->header)) {
    Free_Export_Object(o);
    return nullptr;
  }
  return o;
}

// The body goes first, through ops, and the object itself last. After a damaged read the body may
// be null, which Free_Export_Body_1 accepts.
void Free_Export_Object(Export_Object_Rec* object) {
  if (object == nullptr) return;
  if (object->ops != nullptr && object->ops->free != nullptr) object->ops->free(object->body, object->ops);
  Free_Export_Param_Header(&object->header);
  Free_Export_Value_Lists(&object->values);
  Free_If_Set(object->text);
  Release(object);
}

// The old text is released before the copy is made, so text must not point into it. Null clears
// the text and counts as success; a failed copy leaves the object without text.
int Set_Export_Object_Text(Export_Object_Rec* object, const char* text) {
  if (object == nullptr) return 0;
  Free_If_Set(object->text);
  object->text = nullptr;
  if (text == nullptr) return 1;
  object->text = Alloc_Text_Copy(text, static_cast<int>(std::strlen(text)));
  return object->text != nullptr ? 1 : 0;
}

const char* Get_Export_Object_Text(const Export_Object_Rec* object) { return object ? object->text : nullptr; }

int Write_Export_Object(FILE* file, const Export_Object_Rec* object) {
  if (file == nullptr || object == nullptr) return 0;
  if (std::fprintf(file, "\n") < 0) return 0;
  if (!Write_Export_Param_Header(file, &object->header)) return 0;
  int kind = object->ops ? object->ops->kind : 0;
  // The text bit is added to the kind number: kind 1 with a text is written as 268435457, without
  // one as 1.
  if (object->text != nullptr) kind |= Export_Text_Bit;
  if (std::fprintf(file, "%d\n", kind) < 0) return 0;
  if (!Write_Export_Value_Lists(file, &object->values)) return 0;
  if (object->text != nullptr) {
    Write_Text_Block(file, object->text);
    if (std::fprintf(file, "%s\n", "#WMB_OBJECT_EOC") <= 0) return 0;
  }
  if (object->ops != nullptr) {
    // A kind 1 object whose body is null stops here with 0, after its header and values have
    // already been written.
    if (object->ops->write != nullptr && !object->ops->write(file, object->body, object->ops)) return 0;
    if (object->ops->kind != 0) return std::fprintf(file, "\n%s\n", "#WMB_OBJECT_EOD") > 0 ? 1 : 0;
  }
  return 1;
}

Export_Object_Rec* Read_Export_Object(FILE* file) {
  if (file == nullptr) return nullptr;
  Export_Object_Rec* o = New_Object();
  if (o == nullptr) return nullptr;
  int kind = 0;
  if (!Read_Export_Param_Header(file, &o->header) || std::fscanf(file, " %d", &kind) != 1) {
    Free_Export_Object(o);
    return nullptr;
  }
  const bool has_text = (kind & Export_Text_Bit) != 0;
  // Removing the bit restores the plain kind, so 268435457 becomes 1 and the comparisons below
  // work.
  kind &= ~Export_Text_Bit;
  if (!Read_Export_Value_Lists(file, 0, 0, 0, &o->values, 1)) {
    Free_Export_Object(o);
    return nullptr;
  }
  if (has_text) {
    o->text = Read_Text_Block(file);
    // Moves to the line after the end mark, wherever the text block reader stopped.
    Skip_Past_Line(file, "#WMB_OBJECT_EOC");
  }
  if (kind == 1) {
    o->ops = &Export_Kind_1_Ops;
    // A failed body read does not reject the object; header, values and text stay usable and body
    // is null.
    o->body = o->ops->read(file, o);
  }
  // Brings the file to the end of the object for an unknown kind or a damaged body too. An object
  // of unknown kind keeps ops null, so writing it again makes it kind 0 without its body.
  if (kind != 0) Skip_Past_Line(file, "#WMB_OBJECT_EOD");
  return o;
}

Export_Object_Rec* Create_Export_Header_Object() {
  Export_Object_Rec* o = Create_Export_Object(Export_Type_Header, 1, 0, "KWQExportObject_Header", 0, nullptr);
  if (o == nullptr) return nullptr;
  if (!Size_Export_Value_Lists(&o->values, 3, 0, 6)) {
    Free_Export_Object(o);
    return nullptr;
  }
  o->values.ints[0] = 1;
  o->values.ints[1] = CurOb_Application_Number();
  o->values.ints[2] = CurOb_Object_Id();
  const char* strings[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
  for (int i = 0; i < 6; ++i) {
    if (strings[i] == nullptr) continue;
    // Copied so that the object does not depend on the buffers behind the CurOb calls. A null name
    // has been skipped and its slot left as the sizing made it.
    o->values.strings[i] = Dup_String_Memory(__FILE__, __LINE__, "null", strings[i]);
    if (o->values.strings[i] == nullptr) {
      Free_Export_Object(o);
      return nullptr;
    }
  }
  return o;
}

// A null object stands for the header of the running program, which is built, written and released
// within the call.
int Write_Export_Object_Or_Header(FILE* file, const Export_Object_Rec* object) {
  if (file == nullptr) return 0;
  if (object != nullptr) return Write_Export_Object(file, object);
  Export_Object_Rec* header = Create_Export_Header_Object();
  if (header == nullptr) return 0;
  const int ok = Write_Export_Object(file, header);
  Free_Export_Object(header);
  return ok;
}

Export_Object_Rec* Read_Export_Header_Object(FILE* file) {
  Export_Object_Rec* o = Read_Export_Object(file);
  if (o == nullptr) return nullptr;
  // Any other type is rejected, and the lists are sized to the same 3 integers and 6 strings that
  // Create_Export_Header_Object uses.
  if (o->header.type != Export_Type_Header || !Size_Export_Value_Lists(&o->values, 3, 0, 6)) {
    Free_Export_Object(o);
    return nullptr;
  }
  return o;
}

int Write_Export_End_Object(FILE* file, int id) {
  // Created on the first call and reused afterwards; later calls merely replace the id before
  // writing. If creation fails the pointer stays null and the next call tries again.
  static Export_Object_Rec* end = nullptr;
  if (end == nullptr) end = Create_Export_Object(Export_Type_End, id, -1, "End_Of_KWQExportBlock", 0, nullptr);
  if (end == nullptr) return 0;
  end->header.id = id;
  return Write_Export_Object(file, end);
}

const char* Export_Section_Keyword(int index) {
  static const char* const keywords[] = {"#WMB_??????", "#WMB_HEADER", "#WMB_EINWNCHW", "#WMB_OBJECTS", "#WMB_PARAM"};
  // The cast sends negative numbers to the fallback as well: -1 and 7 both give the same keyword
  // as index 0. The limit 4 has to follow the length of the list.
  return static_cast<unsigned>(index) <= 4 ? keywords[index] : keywords[0];
}

int Write_Export_Section_Keyword(FILE* file, int index) {
  if (file == nullptr) return 0;
  return std::fprintf(file, "\n%s\n", Export_Section_Keyword(index)) >= 0 ? 1 : 0;
}

int Seek_Export_Section(FILE* file, int index, int rewind) {
  return Seek_Keyword_Line(file, Export_Section_Keyword(index), rewind);
}

// The void pointers fit the callback of Find_PtrArr_Match. The identifier is compared with the
// header's value, not with its id, and comes before the type in the key.
int Match_Export_Param_Key(const void* object, const void* key) {
  if (object == nullptr || key == nullptr) return 0;
  const auto* o = static_cast<const Export_Object_Rec*>(object);
  const auto* k = static_cast<const int*>(key);
  return o->header.value == k[0] && o->header.type == k[1] ? 1 : 0;
}

void Print_Export_Lookup_Error(int type, int id) {
  std::printf("Find_KWQExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", type, id);
}

Export_Object_Rec* Find_Export_Param_Object_Quiet(int type, int id, const Export_Container_Rec* container) {
  if (container == nullptr || container->params == nullptr) return nullptr;
  // The key order is the reverse of the parameter order, as Match_Export_Param_Key expects
  // identifier, then type.
  const int key[2] = {id, type};
  return static_cast<Export_Object_Rec*>(Find_PtrArr_Match(container->params, key, Match_Export_Param_Key, nullptr));
}

Export_Object_Rec* Find_KWQExportParam_Obj(const int* key, const Export_Container_Rec* container) {
  if (key == nullptr || container == nullptr) return nullptr;
  // A key of 17, 3 looks for the object of type 3 whose header value is 17.
  Export_Object_Rec* found = Find_Export_Param_Object_Quiet(key[1], key[0], container);
  if (found == nullptr) Print_Export_Lookup_Error(key[1], key[0]);
  return found;
}

int Get_Export_Object_Axes(const Export_Object_Rec* object, double* axes, int mode, int transpose) {
  if (axes == nullptr) return 0;
  for (int i = 0; i < 12; ++i) axes[i] = 0.0;
  // The matrix starts at axes[3], so these three are its diagonal. Any type other than member or
  // axes keeps these defaults and still returns 1.
  axes[3] = axes[7] = axes[11] = 1.0;
  if (object == nullptr) return 0;
  const Export_Value_Lists_Rec* v = &object->values;
  double* m = axes + 3;
  if (object->header.type == Export_Type_Member) {
    for (int i = 0; i < 3; ++i) axes[i] = Get_Export_Double(v, 1 + i);
    // Mode 2 leaves the unit matrix in place, so the turn below starts from the global axes.
    if (mode != 2)
      for (int i = 0; i < 9; ++i) m[i] = Get_Export_Double(v, 4 + i);
    const double phi = Get_Export_Double(v, 13);
    if ((mode == 1 || mode == 2) && std::fabs(phi) > 1e-10) {
      const double c = std::cos(phi), s = std::sin(phi);
      for (int r = 0; r < 3; ++r) {
        // Both old values are saved first, since each new one needs both. The first column, the
        // local x axis, is the axis of rotation and stays. With the unit matrix and a quarter
        // turn, c = 0 and s = 1: y becomes (0, 0, -1) and z becomes (0, 1, 0).
        const double c2 = m[3 * r + 1], c3 = m[3 * r + 2];
        m[3 * r + 1] = c * c2 - s * c3;
        m[3 * r + 2] = s * c2 + c * c3;
      }
    }
  } else if (object->header.type == Export_Type_Axes) {
    for (int i = 0; i < 12; ++i) axes[i] = Get_Export_Double(v, i);
  }
  if (transpose == 1) {
    for (int r = 0; r < 3; ++r)
      for (int c = r + 1; c < 3; ++c) {
        const double t = m[3 * r + c];
        m[3 * r + c] = m[3 * c + r];
        m[3 * c + r] = t;
      }
  }
  return 1;
}

// The body is just a condition here, the value comes from the object's own lists. An object
// without a body, such as the header object, therefore gives 0.
int Get_Export_Object_Int(const Export_Object_Rec* object, int type, int i) {
  return object && object->body && object->header.type == type ? Get_Export_Int(&object->values, i) : 0;
}

double Get_Export_Object_Double(const Export_Object_Rec* object, int type, int i) {
  return object && object->body && object->header.type == type ? Get_Export_Double(&object->values, i) : 0.0;
}

const char* Get_Export_Object_String(const Export_Object_Rec* object, int type, int i) {
  if (object && object->body && object->header.type == type) return Get_Export_String(&object->values, i);
  // A miss goes through Get_Export_String with no lists, so it yields the same default as any
  // absent string.
  return Get_Export_String(nullptr, 0);
}

// Unlike the accessors above, this needs no body and accepts both types that carry a coordinate
// system.
int Get_Export_Axes_Object_Int2(const Export_Object_Rec* object) {
  if (object == nullptr || (object->header.type != Export_Type_Member && object->header.type != Export_Type_Axes))
    return 0;
  return Get_Export_Int(&object->values, 2);
}

// The body itself is not checked, so a member read with a damaged body still counts.
int Is_Member_Export_Object(const Export_Object_Rec* object) {
  return object != nullptr && object->header.type == Export_Type_Member && object->ops == &Export_Kind_1_Ops ? 1
                                                                                                             : 0;
}

// The result 1 means that the object has a body, not that extra values exist: without bit 0 the
// record comes back cleared, with text null. A text that is returned belongs to the body and must
// not be used after the body is freed.
int Get_Export_Member_Extra(const Export_Object_Rec* object, Export_Member_Extra_Rec* extra) {
  if (extra == nullptr) return 0;
  *extra = Export_Member_Extra_Rec{};
  if (object == nullptr || object->body == nullptr) return 0;
  const Export_Body_1_Rec* body = Body_1(object);
  if (object->header.type == Export_Type_Member && body != nullptr && (body->flags & 1)) {
    const char* text = nullptr;
    Get_Export_Values(&body->extra, extra->items, nullptr, 5, extra->values, nullptr, 8, &text, nullptr, 1);
    extra->text = text != nullptr ? text : Get_Export_String(nullptr, 0);
  }
  return 1;
}

int Set_Export_Member_Extra(Export_Object_Rec* object, const Export_Member_Extra_Rec* extra) {
  if (object == nullptr || object->header.type != Export_Type_Member || object->body == nullptr ||
      object->ops != &Export_Kind_1_Ops)
    return 0;
  auto* body = static_cast<Export_Body_1_Rec*>(object->body);
  const Export_Member_Extra_Rec zero{};
  // Passing null removes the extra data: bit 0 is cleared, so the lists are no longer written, and
  // they are overwritten with zeros and no text.
  const Export_Member_Extra_Rec* e = extra != nullptr ? extra : &zero;
  if (extra != nullptr)
    body->flags |= 1;
  else
    body->flags &= ~1;
  const char* strings[1] = {e->text};
  return Set_Export_Values(&body->extra, e->items, nullptr, 5, nullptr, e->values, nullptr, 8, nullptr, strings,
                           nullptr, 1, nullptr);
}
