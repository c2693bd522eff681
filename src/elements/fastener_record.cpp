#include "elements/fastener_record.h"

#include "elements/element_services.h"

#include <cmath>
#include <cstdio>

// Each row's width across flats s and across corners e come from one hexagon of the product
// standards: the normal series from the hexagon head bolts and nuts of product grade B/C
// (e the smallest width across corners of that s), the HV series from the HV sets.
const Bolt_Size_Row Bolt_Size_Table[Bolt_Size_Count] = {
    {5, 1, 0.142, 8, 8.63, 1.0, 10, 3.5, 5.6, 0, 0, 0, 0, 0, 0},
    {6, 1, 0.201, 10, 10.89, 1.6, 12, 4.0, 6.1, 0, 0, 0, 0, 0, 0},
    {8, 1, 0.366, 13, 14.2, 1.6, 16, 5.3, 7.9, 0, 0, 0, 0, 0, 0},
    {10, 1, 0.58, 16, 17.59, 2.0, 20, 6.4, 9.5, 0, 0, 0, 0, 0, 0},
    {12, 1, 0.843, 18, 19.85, 2.5, 24, 7.5, 12.2, 22, 23.91, 3, 24, 7.5, 10},
    {16, 2, 1.57, 24, 26.17, 3.0, 30, 10.0, 15.9, 27, 29.56, 4, 30, 10.0, 13},
    {20, 2, 2.45, 30, 32.95, 3.0, 37, 12.5, 19.0, 32, 35.03, 4, 37, 12.5, 16},
    {22, 2, 3.03, 34, 37.29, 3.0, 39, 14.0, 20.2, 36, 39.55, 4, 39, 14.0, 18},
    {24, 2, 3.53, 36, 39.55, 4.0, 44, 15.0, 22.3, 41, 45.2, 4, 44, 15.0, 20},
    {27, 3, 4.59, 41, 45.2, 4.0, 50, 17.0, 24.7, 46, 50.85, 5, 50, 17.0, 22},
    {30, 3, 5.61, 46, 50.85, 4.0, 56, 18.7, 26.4, 50, 55.37, 5, 56, 18.7, 24},
    {36, 3, 8.17, 55, 60.79, 5.0, 66, 22.5, 31.5, 60, 66.44, 6, 66, 22.5, 29},
};

const Bolt_Class_Row Bolt_Class_Table[Bolt_Class_Count] = {
    {4.6, 240, 400, 25}, {4.8, 320, 400, 14}, {5.6, 300, 500, 20}, {5.8, 400, 500, 10}, {6.8, 480, 600, 8},
    {8.8, 640, 800, 12}, {10.9, 900, 1000, 9}, {50, 210, 500, 0},  {70, 450, 700, 0},  {80, 600, 800, 0},
};

// Slip factor μ by slip class A … D, and the hole factors k_s in the row order of the slip
// resistance table (normal; oversize; short slot perpendicular; long slot perpendicular;
// short slot parallel; long slot parallel).
const double Slip_Factor_Table[4] = {0.5, 0.4, 0.3, 0.2};
const double Slip_Hole_Factor_Table[6] = {1.0, 0.85, 0.85, 0.7, 0.76, 0.63};

namespace {
bool Size_In_Table(int size) { return size >= 0 && size < Bolt_Size_Count; }
bool Class_In_Table(int c) { return c >= 0 && c < Bolt_Class_Count; }
}  // namespace

int Is_Stainless_Bolt_Class(int c) { return c >= Bolt_Class_Stainless_50 && c <= Bolt_Class_Stainless_80 ? 1 : 0; }

int Init_Fastener_Rec(Fastener_Rec* rec) {
  if (!rec) return 0;
  *rec = Fastener_Rec{};
  Init_Material_Rec(&rec->material);
  return 0;
}

int Set_Fastener_Standard(Fastener_Rec* rec) {
  if (!rec) return 0;
  Init_Fastener_Rec(rec);
  rec->size = Bolt_Size_M20;
  rec->strength_class = Bolt_Class_10_9;
  rec->hv_set = 1;
  rec->f_b_resin = 150.0;
  return Check_Fastener_Rec(rec, nullptr, 0);
}

void Copy_Fastener_Rec(const Fastener_Rec* src, Fastener_Rec* dst) {
  if (!src || !dst) return;
  *dst = *src;
  Copy_Material_Rec(&src->material, &dst->material);
}

int Compare_Fastener_Rec(const Fastener_Rec* a, const Fastener_Rec* b) {
  if (!a || !b) return 0;
  if (!Record_Fields_Equal<Fastener_Rec>(*a, *b, Fastener_Rec_Fields, 0.01)) return 0;
  return Compare_Material_Rec(&a->material, &b->material);
}

int Write_Fastener_Rec(FILE* file, const Fastener_Rec* r) {
  if (!file || !r) return 1;
  if (fprintf(file, " %d\n", Fastener_Rec_Version) < 0) return 1;
  if (Write_Record_Fields<Fastener_Rec>(file, *r, Fastener_Rec_Fields)) return 1;
  return Write_Material_Rec(file, &r->material);
}

int Read_Fastener_Rec(FILE* file, Fastener_Rec* rec) {
  if (!file || !rec) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Record_Version(version, Fastener_Rec_Version, 0)) return 1;
  Fastener_Rec r = *rec;
  if (Read_Record_Fields<Fastener_Rec>(file, &r, Fastener_Rec_Fields, version)) return 1;
  // The oldest block counted its sizes from M12.
  if (version == 0) r.size += Bolt_Size_M12;
  if (Read_Material_Rec(file, &r.material)) return 1;
  *rec = r;
  return 0;
}

const char* Get_Bolt_Class_Label(int c) {
  // The labels of the fixed class table, written once: every bolt line of the list asks again.
  struct Labels {
    char text[Bolt_Class_Count][16] = {};
    Labels() {
      for (int i = 0; i < Bolt_Class_Count; ++i) {
        if (i <= Bolt_Class_10_9)
          std::snprintf(text[i], sizeof text[i], "%.1lf", Bolt_Class_Table[i].label);
        else if (Is_Stainless_Bolt_Class(i))
          std::snprintf(text[i], sizeof text[i], "%.0lf", Bolt_Class_Table[i].label);
      }
    }
  };
  static const Labels labels;
  return c >= 0 && c < Bolt_Class_Count ? labels.text[c] : "";
}

const char* Get_Bolt_Size_Label(int size) {
  static char buffer[16];
  buffer[0] = '\0';
  if (Size_In_Table(size)) std::snprintf(buffer, sizeof buffer, "M%.0lf", Bolt_Size_Table[size].d);
  return buffer;
}

const char* Get_Rivet_Steel_Name(int index) {
  static const char* const names[2] = {"USt 36", "RSt 38"};
  return index == 0 || index == 1 ? names[index] : "";
}

const char* Get_Pin_Material_Name(int index) {
  static const char* const names[2] = {"Festigkeitsklasse 4.8", "S235J2 + C450"};
  return index == 0 || index == 1 ? names[index] : "";
}

double Get_Bolt_Diameter(int size, double user_d, int fit_bolt) {
  if (!Size_In_Table(size)) return user_d;
  return Bolt_Size_Table[size].d + (fit_bolt ? 1.0 : 0.0);
}

double Get_Bolt_Class_Fyb(int c, double user) { return Class_In_Table(c) ? Bolt_Class_Table[c].f_yb : user; }
double Get_Bolt_Class_Fub(int c, double user) { return Class_In_Table(c) ? Bolt_Class_Table[c].f_ub : user; }
double Get_Rivet_Steel_Fyr(int i, double user) { return i == 0 ? 205.0 : i == 1 ? 225.0 : user; }
double Get_Rivet_Steel_Fur(int i, double user) { return i == 0 ? 330.0 : i == 1 ? 370.0 : user; }
double Get_Pin_Material_Fyp(int i, double user) { return i == 0 ? 340.0 : i == 1 ? 350.0 : user; }
double Get_Pin_Material_Fup(int i, double user) { return i == 0 ? 420.0 : i == 1 ? 450.0 : user; }

double Get_Bolt_Class_Elongation(int c, double d, double length, double user) {
  if (c >= 0 && c <= Bolt_Class_10_9) return Bolt_Class_Table[c].elongation;
  // Stainless bolts: a share of d over the bolt length.
  const double share = c == Bolt_Class_Stainless_50   ? 0.6
                       : c == Bolt_Class_Stainless_70 ? 0.4
                       : c == Bolt_Class_Stainless_80 ? 0.3
                                                      : 0.0;
  if (share > 0.0 && length > 0.001) return share * d / length * 100.0;
  return user;
}

double Get_Bolt_Size_Delta_D(int size, int fit_bolt, double user) {
  if (fit_bolt) return 0.0;
  return Size_In_Table(size) ? Bolt_Size_Table[size].delta_d : user;
}

double Get_Bolt_Size_Area(int size, int fit_bolt, double user) {
  if (!Size_In_Table(size)) return user;
  const double d = Bolt_Size_Table[size].d + (fit_bolt ? 1.0 : 0.0);
  return 0.7853981633974483 * d * d;
}

double Get_Bolt_Size_Stress_Area(int size, double user) {
  return Size_In_Table(size) ? Bolt_Size_Table[size].A_s_cm2 * 100.0 : user;
}

static const Bolt_Size_Row* Row_Of(int size) { return Size_In_Table(size) ? &Bolt_Size_Table[size] : nullptr; }
static bool Use_HV(int size, int hv_set) { return hv_set && size >= Bolt_Size_M12; }

double Get_Bolt_Size_S(int size, int hv, double user) {
  const Bolt_Size_Row* r = Row_Of(size);
  return !r ? user : Use_HV(size, hv) ? r->hv_s : r->s;
}
double Get_Bolt_Size_E(int size, int hv, double user) {
  const Bolt_Size_Row* r = Row_Of(size);
  return !r ? user : Use_HV(size, hv) ? r->hv_e : r->e;
}
double Get_Bolt_Size_Tp(int size, int hv, double user) {
  const Bolt_Size_Row* r = Row_Of(size);
  return !r ? user : Use_HV(size, hv) ? r->hv_t_p : r->t_p;
}
double Get_Bolt_Size_Dp(int size, int hv, double user) {
  const Bolt_Size_Row* r = Row_Of(size);
  return !r ? user : Use_HV(size, hv) ? r->hv_d_p : r->d_p;
}
double Get_Bolt_Size_Tk(int size, int hv, double user) {
  const Bolt_Size_Row* r = Row_Of(size);
  return !r ? user : Use_HV(size, hv) ? r->hv_t_k : r->t_k;
}
double Get_Bolt_Size_Tm(int size, int hv, double user) {
  const Bolt_Size_Row* r = Row_Of(size);
  return !r ? user : Use_HV(size, hv) ? r->hv_t_m : r->t_m;
}
