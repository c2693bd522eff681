// Small services that the component modules share for their records and printouts: an
// indent guard that restores the list's left
// indent on every exit, the partial-factor tag, the annex factors and guarded field reads
// and writes of the record files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "elements/partial_factors.h"
#include "list/list_stream.h"

// "  (genormt)" or "  (benutzerdefiniert)".
const char* Gk_Factor_Tag(int genormt);

// One factor of the annex's EN 1993 set by its NA_Factor_Index (γM0 … γM3,ser); 0 when there is
// no set.
double Gk_Annex_Factor(int index);

// Raises the list's left indent by 0.3 cm while it lives (only with a list and when asked),
// and lowers it again when it goes.
class Gk_Indent {
 public:
  explicit Gk_Indent(FILE* list, bool raise = true) : list_(list) {
    if (list_ && raise) Raise();
  }
  ~Gk_Indent() { Restore(); }
  Gk_Indent(const Gk_Indent&) = delete;
  Gk_Indent& operator=(const Gk_Indent&) = delete;
  void Raise() {
    if (!list_) return;
    Set_List_Left_Indent(Get_List_Left_Indent() + 0.3);
    ++raised_;
  }
  void Restore() {
    for (; raised_ > 0; --raised_) Set_List_Left_Indent(Get_List_Left_Indent() - 0.3);
  }

 private:
  FILE* list_;
  int raised_ = 0;
};

// Raises the list's left indent by 0.3 cm while it lives (when on) and puts back the indent it
// found, on every exit.
class List_Indent_Scope {
 public:
  explicit List_Indent_Scope(bool on = true) : on_(on), before_(Get_List_Left_Indent()) {
    if (on_) Set_List_Left_Indent(before_ + 0.3);
  }
  ~List_Indent_Scope() { Restore(); }
  void Restore() {
    if (on_) Set_List_Left_Indent(before_);
    on_ = false;
  }
  List_Indent_Scope(const List_Indent_Scope&) = delete;
  List_Indent_Scope& operator=(const List_Indent_Scope&) = delete;

 private:
  bool on_;
  double before_;
};

// A component refusing its input: the list line (with markup) goes to the list, the short
// cause (window text, with its value and limit) to the popup when asked, and the short cause
// is kept for the side's verification, which names it where the component cannot be computed.
// Returns 1.
int Gk_Fail_Line(FILE* list, int popup, const std::string& list_text, const std::string& popup_text);
// Keeps a short cause only (for refusals that print their own lines).
void Note_Component_Refusal(const std::string& cause);
// The short causes since the last clear, each once (bounded); null beyond the count.
void Clear_Component_Refusals();
int Count_Component_Refusals();
const char* Get_Component_Refusal(int index);

// Guarded writes: each turns a failed fprintf into a nonzero *failed.
void Gk_Write(FILE* file, int* failed, const char* format, ...) __attribute__((format(printf, 3, 4)));

// One "%d" or "%lf" field; 1 when it cannot be read.
int Gk_Read_Int(FILE* file, std::int32_t* value);
int Gk_Read_Double(FILE* file, double* value);
// Reads the version and asks Check_Record_Version; 1 when it is missing or refused.
int Gk_Read_Version(FILE* file, int own_version, int* version);
