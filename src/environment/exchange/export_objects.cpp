/*
 * Reads objects from an open stream into heap records and answers questions about them.
 * Read_Export_Object consumes the keywords and numbers strictly in stream order and hands the
 * caller a record to release with Free_Export_Object. The getters accept a null object and answer
 * it with null, zero or zeros.
 */
#include "environment/exchange/export_objects.h"

#include <cmath>
#include <cstring>
#include <new>

#include "environment/guillemet_text.h"
#include "foundation/memory.h"

namespace {

bool Keyword(FILE* file, const char* word) {
  char token[16];
  return std::fscanf(file, " %15s", token) == 1 && std::strcmp(token, word) == 0;
}

// The %lf conversion also accepts inf and nan, so the finite test keeps such values out of later
// geometry.
bool Doubles(FILE* file, double* out, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(file, "%lf", &out[i]) != 1 || !std::isfinite(out[i])) return false;
  return true;
}

}  // namespace

Export_Object_Rec* Read_Export_Object(FILE* file) {
  if (file == nullptr) return nullptr;
  auto* o = static_cast<Export_Object_Rec*>(Alloc_Memory(__FILE__, __LINE__, "null", sizeof(Export_Object_Rec)));
  if (o == nullptr) return nullptr;
  // The initialisers set text to null, so a failure at any later step can release the record
  // through Free_Export_Object.
  new (o) Export_Object_Rec{};
  bool ok = Keyword(file, "OBJECT") && std::fscanf(file, "%d%d%d", &o->type, &o->id, &o->value) == 3 &&
            Read_Guillemet_String(file, o->name, sizeof o->name) >= 0 && Keyword(file, "POINT") &&
            Doubles(file, o->point, 3) && Keyword(file, "AXES") && Doubles(file, o->axes, 9) &&
            Keyword(file, "LENGTH") && Doubles(file, &o->doubles[14], 2);
  if (ok) {
    char token[16];
    ok = std::fscanf(file, " %15s", token) == 1;
    if (ok && std::strcmp(token, "TEXT") == 0) {
      char text[256];
      ok = Read_Guillemet_String(file, text, sizeof text) >= 0;
      // An empty text between the marks leaves text null, the same as no TEXT part.
      if (ok && text[0] != '\0') o->text = Dup_String_Memory(__FILE__, __LINE__, "null", text);
      ok = ok && Keyword(file, "END");
    } else {
      ok = ok && std::strcmp(token, "END") == 0;
    }
  }
  if (!ok) {
    Free_Export_Object(o);
    return nullptr;
  }
  return o;
}

void Free_Export_Object(Export_Object_Rec* object) {
  if (object == nullptr) return;
  Free_Memory(__FILE__, __LINE__, "null", object->text);
  Free_Memory(__FILE__, __LINE__, "null", object);
}

const char* Get_Export_Object_Text(const Export_Object_Rec* object) {
  return object != nullptr ? object->text : nullptr;
}

int Get_Export_Object_Axes(const Export_Object_Rec* object, double* out, int, int) {
  if (out == nullptr) return 0;
  for (int i = 0; i < 12; ++i) out[i] = 0.0;
  // Type 4 is accepted here as well, though Is_Member_Export_Object answers 1 for type 3 only.
  if (object == nullptr || (object->type != 3 && object->type != 4)) return 0;
  for (int i = 0; i < 3; ++i) out[i] = object->point[i];
  for (int i = 0; i < 9; ++i) out[3 + i] = object->axes[i];
  return 1;
}

double Get_Export_Object_Double(const Export_Object_Rec* object, int list, int index) {
  // Read_Export_Object fills only entries 14 and 15, so the others of its records read 0.0.
  if (object == nullptr || list != 3 || index < 0 || index >= 16) return 0.0;
  return object->doubles[index];
}

int Is_Member_Export_Object(const Export_Object_Rec* object) {
  return object != nullptr && object->type == Export_Object_Member_Type ? 1 : 0;
}
