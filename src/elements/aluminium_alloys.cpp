#include "elements/aluminium_alloys.h"

#include "elements/element_services.h"
#include "elements/record_registry.h"
#include "foundation/code_page.h"

#include <cctype>

namespace {

struct Alloy_Row {
  const char* name;
  const char* designation;
  const char* temper;
  double t_min, t_max, f_o, f_u, A, f_o_haz, f_u_haz, rho_o_haz, rho_u_haz;
  const char* buckling_class;
  double n_p;
};

// Characteristic values of the wrought alloys: sheet, strip and plate (ids 0-50), extrusions
// (51-91) and forgings in the longitudinal and transverse direction (92-96), after the public
// tables of EN 1999-1-1 (Tables 3.2a, 3.2b and 3.3). Where a table starts a thickness range
// "over t", the range here starts at t + 0.001 mm; the first range of an alloy starts at 0.
// The extrusions of 6005A carry the designation "6000A" by which they are stored.
constexpr Alloy_Row Rows[Alu_Alloy_Table_Count] = {
    // Sheet, strip and plate
    {"3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23},
    {"3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 4, 75, 155, 0.44, 0.7, "B", 18},
    {"3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25},
    {"3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20},
    {"3005 H14", "3005", "H14", 0, 6, 145, 170, 1, 56, 115, 0.39, 0.68, "B", 23},
    {"3005 H24", "3005", "H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 16},
    {"3005 H16", "3005", "H16", 0, 4, 160, 195, 1, 56, 115, 0.35, 0.59, "B", 26},
    {"3005 H26", "3005", "H26", 0, 3, 150, 195, 3, 56, 115, 0.37, 0.59, "B", 19},
    {"3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 40, 100, 0.33, 0.71, "B", 31},
    {"3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 40, 100, 0.36, 0.71, "B", 20},
    {"3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 40, 100, 0.28, 0.63, "B", 48},
    {"3103 H26", "3103", "H26", 0, 4, 135, 160, 3, 40, 100, 0.3, 0.63, "B", 28},
    {"5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5},
    {"5005 H12", "5005", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18},
    {"5005 H22/H32", "5005", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, "B", 11},
    {"5005 H14", "5005", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25},
    {"5005 H24/H34", "5005", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, "B", 17},
    {"5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, "B", 17},
    {"5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10},
    {"5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19},
    {"5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11},
    {"5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {"5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {"5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {"5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, "B", 5},
    {"5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, "B", 22},
    {"5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, "B", 15},
    {"5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {"5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {"5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {"5083 O/H111 ≤ 50"_cp, "5083", "O/H111, t ≤ 50 mm"_cp, 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6},
    {"5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6},
    {"5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, "A", 22},
    {"5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, "A", 13},
    {"5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22},
    {"5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 14},
    {"6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, "B", 8},
    {"6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {"6061 T651", "6061", "T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {"6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8},
    {"6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15},
    {"6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14},
    {"6082 T6/T651 ≤ 6"_cp, "6082", "T6/T651, t ≤ 6 mm"_cp, 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, "A", 25},
    {"6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27},
    {"6082 T651", "6082", "T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21},
    {"7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, "A", 19},
    {"7020 T651", "7020", "T651", 12.501, 40, 280, 350, 9, 205, 280, 0.73, 0.8, "A", 19},
    {"8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37},
    {"8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 22},
    {"8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33},
    {"8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33},
    // Extrusions: rod and bar (ER/B), tube (ET), profiles (EP), drawn tube (DT)
    {"5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5},
    {"5083 H12/22/32", "5083", "H12/22/32 (DT)", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14},
    {"5083 H14/24/34", "5083", "H14/24/34 (DT)", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A", 18},
    {"5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, "B", 5},
    {"5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, "B", 6},
    {"5754 H14/24/H34", "5754", "H14/24/H34 (DT)", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, "A", 16},
    {"6060 T5 ≤ 5"_cp, "6060", "T5, t ≤ 5 mm"_cp, 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, "B", 17},
    {"6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B", 14},
    {"6060 T6 ≤ 15"_cp, "6060", "T6, t ≤ 15 mm"_cp, 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24},
    {"6060 T6 ≤ 20"_cp, "6060", "T6, t ≤ 20 mm (DT)"_cp, 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16},
    {"6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, "A", 12},
    {"6060 T66 ≤ 3"_cp, "6060", "T66, t ≤ 3 mm"_cp, 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16},
    {"6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18},
    {"6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8},
    {"6061 T4 ≤ 20"_cp, "6061", "T4, t ≤ 20 mm (DT)"_cp, 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8},
    {"6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55},
    {"6061 T6 ≤ 20"_cp, "6061", "T6, t ≤ 20 mm (DT)"_cp, 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, "A", 23},
    {"6063 T5 ≤ 3"_cp, "6063", "T5, t ≤ 3 mm"_cp, 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16},
    {"6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13},
    {"6063 T6 ≤ 25"_cp, "6063", "T6, t ≤ 25 mm"_cp, 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24},
    {"6063 T6 ≤ 20"_cp, "6063", "T6, t ≤ 20 mm (DT)"_cp, 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, "A", 31},
    {"6063 T66 ≤ 10"_cp, "6063", "T66, t ≤ 10 mm"_cp, 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22},
    {"6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A", 21},
    {"6063 T66 ≤ 20"_cp, "6063", "T66, t ≤ 20 mm (DT)"_cp, 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28},
    {"6005A T6 ≤ 5"_cp, "6000A", "T6, t ≤ 5 mm (EP/O)"_cp, 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25},
    {"6005A T6 ≤ 10"_cp, "6000A", "T6, t ≤ 10 mm (EP/O)"_cp, 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24},
    {"6005A T6 > 10", "6000A", "T6, t > 10 mm (EP/O)", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {"6005A T6 ≤ 5"_cp, "6000A", "T6, t ≤ 5 mm (ET)"_cp, 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26},
    {"6005A T6 > 5", "6000A", "T6, t > 5 mm (ET)", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {"6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20},
    {"6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8},
    {"6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, "A", 28},
    {"6082 T6 ≤ 5 (EP,ET)"_cp, "6082", "T6, t ≤ 5 mm (EP,ET)"_cp, 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, "A", 32},
    {"6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, "A", 25},
    {"6082 T6 ≤ 20"_cp, "6082", "T6, t ≤ 20 mm"_cp, 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, "A", 27},
    {"6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, "A", 25},
    {"6082 T6 ≤ 5 (DT)"_cp, "6082", "T6, t ≤ 5 mm (DT)"_cp, 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, "A", 22},
    {"6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, "A", 17},
    {"7020 T6 ≤ 15"_cp, "7020", "T6, t ≤ 15 mm"_cp, 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, "A", 23},
    {"7020 T6 ≤ 40"_cp, "7020", "T6, t ≤ 40 mm"_cp, 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, "A", 19},
    {"7020 T6 ≤ 20"_cp, "7020", "T6, t ≤ 20 mm (DT)"_cp, 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, "A", 18},
    // Forgings: no heat-affected-zone factors, no Ramberg-Osgood exponent
    {"5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0},
    {"5083 H112 (L)", "5083", "H112, längs"_cp, 0, 150, 120, 270, 12, 120, 270, 0, 0, "B", 0},
    {"5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, "B", 0},
    {"6082 T6 (L)", "6082", "T6, längs"_cp, 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0},
    {"6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0},
};

const char Unknown_Text[] = "?????";
const char Class_A[] = "A";
const char Class_B[] = "B";

Aluminium_Alloy_Rec Make_Entry(int id, const Alloy_Row& r) {
  return Aluminium_Alloy_Rec{id, r.name, r.designation, r.temper, r.t_min, r.t_max, 70000.0, 27000.0,
                             0.3, 2.3e-5, r.f_o, r.f_u, r.A, r.f_o_haz, r.f_u_haz, r.rho_o_haz,
                             r.rho_u_haz, r.buckling_class, r.n_p};
}

using Alloy_Table = Aluminium_Alloy_Rec[Alu_Alloy_Table_Count + 1];

const Aluminium_Alloy_Rec* Table() {
  static Alloy_Table table;
  static bool built = false;
  if (!built) {
    for (int i = 0; i < Alu_Alloy_Table_Count; ++i) table[i] = Make_Entry(i, Rows[i]);
    const Alloy_Row fallback{Unknown_Text, Unknown_Text, Unknown_Text, 0, 10, 180, 220, 1, 75, 155, 0.42, 0.7,
                             Class_A, 23};
    table[Alu_Alloy_Table_Count] = Make_Entry(Alu_Alloy_Table_Count, fallback);
    built = true;
  }
  return table;
}

Record_Registry<Aluminium_Alloy_Rec> Registry;

void Release_Text(const char*& text) {
  if (text && text != Unknown_Text) Free_Memory(__FILE__, __LINE__, "null", const_cast<char*>(text));
  text = Unknown_Text;
}

void Release_Texts(Aluminium_Alloy_Rec& r) {
  Release_Text(r.name);
  Release_Text(r.designation);
  Release_Text(r.temper);
}

const char* Copy_Text(const char* text) {
  if (!text) return Unknown_Text;
  char* copy = Dup_String_Memory(__FILE__, __LINE__, "null", text);
  return copy ? copy : Unknown_Text;
}

}  // namespace

int Register_Alu_Alloy(const Aluminium_Alloy_Rec* alloy) {
  if (!alloy) return 0;
  const int id = alloy->id | Alu_Alloy_Registered_Bit;
  const int at = Registry.Slot(id, [](Aluminium_Alloy_Rec& fresh) {
    fresh.name = fresh.designation = fresh.temper = Unknown_Text;
  });
  if (at < 0) return 0;
  Aluminium_Alloy_Rec& r = Registry.items[at];
  Release_Texts(r);
  r = *alloy;
  r.id = id;
  r.name = Copy_Text(alloy->name);
  r.designation = Copy_Text(alloy->designation);
  r.temper = Copy_Text(alloy->temper);
  const bool class_b = alloy->buckling_class && std::toupper(static_cast<unsigned char>(alloy->buckling_class[0])) == 'B' &&
                       alloy->buckling_class[1] == '\0';
  r.buckling_class = class_b ? Class_B : Class_A;
  return id;
}

int Unregister_Alu_Alloy(int id) { return Registry.Remove(id | Alu_Alloy_Registered_Bit, Release_Texts); }

void Clear_Alu_Alloy_Registry() { Registry.Clear(Release_Texts); }

int Get_Registered_Alu_Alloy_Count() { return Registry.count; }

const Aluminium_Alloy_Rec* Get_Alu_Alloy_Default_Rec() { return &Table()[Alu_Alloy_Table_Count]; }

const Aluminium_Alloy_Rec* Get_Registered_Alu_Alloy(int position) {
  if (position < 0 || position >= Registry.count) return Get_Alu_Alloy_Default_Rec();
  return &Registry.items[position];
}

const Aluminium_Alloy_Rec* Get_Alu_Alloy_Rec(int id) {
  if (id & Alu_Alloy_Registered_Bit) {
    const int at = Registry.Find(id);
    return at >= 0 ? &Registry.items[at] : Get_Alu_Alloy_Default_Rec();
  }
  const int position = id & 0xFFFF;
  return id >= 0 && position < Alu_Alloy_Table_Count ? &Table()[position] : Get_Alu_Alloy_Default_Rec();
}

double Get_Alu_Alloy_T_Min(int id) { return Get_Alu_Alloy_Rec(id)->t_min; }
double Get_Alu_Alloy_T_Max(int id) { return Get_Alu_Alloy_Rec(id)->t_max; }
double Get_Alu_Alloy_Proof_Strength(int id) { return Get_Alu_Alloy_Rec(id)->f_o; }
double Get_Alu_Alloy_Tensile_Strength(int id) { return Get_Alu_Alloy_Rec(id)->f_u; }

double Get_Alu_Alloy_Elastic_Moduli(int id, double* G) {
  const Aluminium_Alloy_Rec* a = Get_Alu_Alloy_Rec(id);
  if (G) *G = a->G;
  return a->E;
}

const char* Get_Alu_Alloy_Name(int id) {
  const char* s = Get_Alu_Alloy_Rec(id)->name;
  return s ? s : Unknown_Text;
}
const char* Get_Alu_Alloy_Designation(int id) {
  const char* s = Get_Alu_Alloy_Rec(id)->designation;
  return s ? s : Unknown_Text;
}
const char* Get_Alu_Alloy_Temper(int id) {
  const char* s = Get_Alu_Alloy_Rec(id)->temper;
  return s ? s : Unknown_Text;
}

int Is_Alu_Alloy_Buckling_Class_B(int id) {
  const char* c = Get_Alu_Alloy_Rec(id)->buckling_class;
  return c && std::toupper(static_cast<unsigned char>(c[0])) == 'B' ? 1 : 0;
}
