// The table of the basic components: numbers, names, record versions, the section-class
// texts of their input printouts and the ten operations (with the two sketch entries) of each
// component. A component of the table whose operations are missing (removed by a test) cannot
// be computed: the dispatcher reports it as failed.
#pragma once

#include <cstdio>

#include "foundation/code_page.h"
#include "list/list_symbols.h"

// The component numbers in the order of EN 1993-1-8 Table 6.1 that have a module.
inline constexpr int Basic_Component_Count = 15;
inline constexpr int Basic_Component_Numbers[Basic_Component_Count] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 19, 20};

struct Basic_Component_Info {
  int number;
  const char* long_name;
  const char* short_name;
  int record_version;  // version the record's writer puts first
};

// The table row of component n, or null for a number without a module (0, 13, 14, 16–18, ≥ 21).
const Basic_Component_Info* Get_Basic_Component_Info(int n);
// The long or (short nonzero) short name of component n, "Grundkomponente %d" for any other
// n; one static buffer, overwritten by every call.
const char* Get_Basic_Component_Name(int n, int short_name);
// "plastische Momententragfähigkeit, …" for the cross-section classes 1–4, "" otherwise.
const char* Get_Section_Class_Text(int section_class);

// Bit of component n in a component selection or in a side's computed-components word.
inline constexpr unsigned Basic_Component_Bit(int n) { return (n >= 1 && n <= 32) ? (1u << (n - 1)) : 0u; }

// The ten operations of a component on its own record (passed untyped, the record type is
// the component's Gk<N>_Rec), and the sketch entries that the component sketches fill in.
struct Basic_Component_Operations {
  int (*compute)(void* rec, FILE* list, int detail);
  int (*init)(void* rec);
  int (*check)(void* rec, FILE* list, int detail, int popup);
  void* (*clear_results)(void* rec);
  int (*take_partial_factors)(void* rec);
  int (*init_standard)(void* rec);
  int (*copy)(const void* src, void* dst);
  int (*write)(FILE* file, const void* rec);
  int (*read)(FILE* file, void* rec);
  int (*print_input)(const void* rec, FILE* list, int detail);
  void (*sketch_extents)(const void* rec, double* width_left, double* width_right, double* height);
  void (*draw_sketch)(const void* rec, FILE* list, double scale, double x0, double y0, double margin_x,
                      double margin_y, int mode);
};

// The operations of component n, or null when n has no module (or a test removed them).
const Basic_Component_Operations* Get_Basic_Component_Operations(int n);
// Installs the operations of component n (null removes them) and returns the ones before;
// a number without a module is refused (returns null, changes nothing).
const Basic_Component_Operations* Set_Basic_Component_Operations(int n, const Basic_Component_Operations* ops);
