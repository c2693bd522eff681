#include "concrete/concrete_param_records.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "concrete/concrete_versioning.h"
#include "foundation/tools_allocation.h"

namespace {

int Write_Name(const char (&name)[56]) {
  char text[sizeof name + 1];
  std::memcpy(text, name, sizeof name);
  text[sizeof name] = '\0';
  return Write_Versioned_Value(text, 't');
}

int Write_Doubles(std::initializer_list<double> values) {
  for (double v : values)
    if (Write_Versioned_Value(&v, 'd') != 0) return 1;
  return 0;
}

// Opens the record's level: a record that starts with its name has no version number (0).
// The name is read into text; 1 when the record cannot be read.
int Open_Record(double program_version, char (&text)[Version_Text_Capacity]) {
  const long start = Get_Read_Position();
  if (start < 0 || Read_Versioned_Value(text, 't', 0, 0) != 0) return 1;
  if (!std::isdigit(static_cast<unsigned char>(text[0]))) return Open_Version_Level(0.0);
  if (Set_Read_Position(start) != 0) return 1;
  const int outer = Get_Version_Level();
  if (Begin_Version_Block(program_version) != 0) {
    if (Get_Version_Level() > outer) End_Version_Block();
    return 1;
  }
  if (Read_Versioned_Value(text, 't', 0, 0) != 0) {
    End_Version_Block();
    return 1;
  }
  return 0;
}

// The record's fields after its name; 0 when every one was read.
int Read_Concrete_Fields(Concrete_Param_Rec* r) {
  for (double* d : {&r->f_ck, &r->alpha, &r->eps_c2, &r->eps_c2u, &r->n})
    if (Read_Versioned_Value(d, 'd', 0, 0) != 0) return 1;
  if (Read_Versioned_Value(&r->lightweight, 'i', 0, 0) != 0) return 1;
  if (Read_Versioned_Value(&r->rho, 'd', 0, 0) != 0) return 1;
  if (!r->lightweight) r->rho = 2200;
  if (Skip_Versioned_Value('d', 0) != 0) return 1;
  if (Read_Versioned_Value(&r->e_automatic, 'i', 1.2, 1) != 0) return 1;
  if (Read_Versioned_Value(&r->E_cm, 'd', 1.1, Get_Concrete_Param_Default_Ecm(r->f_ck, r->lightweight, r->rho)) != 0)
    return 1;
  return Concrete_Param_Values_Valid(r) ? 0 : 1;
}

}  // namespace

int Concrete_Param_Values_Valid(const Concrete_Param_Rec* rec) {
  return rec != nullptr && rec->f_ck > 0 && rec->rho > 0 && rec->E_cm > 0 ? 1 : 0;
}

int Rebar_Param_Values_Valid(const Rebar_Param_Rec* rec) {
  if (rec == nullptr) return 0;
  const Rebar_Param_Rec& r = *rec;
  constexpr double f_yk_max = 600000, E_s_design = 200000000;
  if (!(r.f_yk > 0 && r.f_yk <= f_yk_max)) return 0;
  if (!(r.f_tk >= r.f_yk && std::isfinite(r.f_tk))) return 0;
  if (!(r.E_s >= 0.75 * E_s_design && r.E_s <= 1.25 * E_s_design)) return 0;
  return r.eps_su > r.f_yk / r.E_s && r.eps_su <= 1.0 ? 1 : 0;
}

int Write_Concrete_Param_Rec(const Concrete_Param_Rec* rec) {
  if (rec == nullptr) return 1;
  const Concrete_Param_Rec& r = *rec;
  const double zero = 0.0;
  if (!Concrete_Param_Values_Valid(rec)) return 1;
  if (Begin_Version_Write_Block(Concrete_Param_Version) != 0 || Write_Name(r.name) != 0 ||
      Write_Doubles({r.f_ck, r.alpha, r.eps_c2, r.eps_c2u, r.n}) != 0 ||
      Write_Versioned_Value(&r.lightweight, 'i') != 0 || Write_Doubles({r.rho, zero}) != 0 ||
      Write_Versioned_Value(&r.e_automatic, 'i') != 0 || Write_Doubles({r.E_cm}) != 0 || End_Value_Line() != 0)
    return 1;
  End_Version_Write_Block();
  return 0;
}

int Read_Concrete_Param_Rec(Concrete_Param_Rec* rec) {
  if (rec == nullptr) return 1;
  char text[Version_Text_Capacity];
  if (Open_Record(Concrete_Param_Version, text) != 0) return 1;
  // Read into a copy: a record that breaks off changes nothing.
  Concrete_Param_Rec r = *rec;
  Copy_String_Bounded(r.name, text, sizeof r.name);
  const int failed = Read_Concrete_Fields(&r);
  End_Version_Block();
  if (failed) return 1;
  *rec = r;
  return 0;
}

int Write_Rebar_Param_Rec(const Rebar_Param_Rec* rec) {
  if (rec == nullptr) return 1;
  const Rebar_Param_Rec& r = *rec;
  if (!Rebar_Param_Values_Valid(rec)) return 1;
  if (Begin_Version_Write_Block(Rebar_Param_Version) != 0 || Write_Name(r.name) != 0 ||
      Write_Doubles({r.f_yk, r.f_tk, r.eps_su, r.E_s, 0.0}) != 0 || End_Value_Line() != 0)
    return 1;
  End_Version_Write_Block();
  return 0;
}

int Read_Rebar_Param_Rec(Rebar_Param_Rec* rec) {
  if (rec == nullptr) return 1;
  char text[Version_Text_Capacity];
  if (Open_Record(Rebar_Param_Version, text) != 0) return 1;
  Rebar_Param_Rec r = *rec;
  Copy_String_Bounded(r.name, text, sizeof r.name);
  int failed = 0;
  for (double* d : {&r.f_yk, &r.f_tk, &r.eps_su, &r.E_s})
    if (!failed && Read_Versioned_Value(d, 'd', 0, 0) != 0) failed = 1;
  if (!failed && Skip_Versioned_Value('d', 0) != 0) failed = 1;
  if (!failed && !Rebar_Param_Values_Valid(&r)) failed = 1;
  End_Version_Block();
  if (failed) return 1;
  *rec = r;
  return 0;
}
