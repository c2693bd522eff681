// What the runs of the basic components share inside the dispatcher: one run of one component
// on one side for one load combination, the record's init, check, sketch and computation, the
// list's indent around a pass, and the runs the dispatcher calls by component number.
#pragma once

#include <cstdio>

#include "component_method/component_input_mapping.h"
#include "components/component_records.h"
#include "components/component_table.h"
#include "joint/joint_record.h"
#include "list/list_stream.h"
#include "results/result_records.h"

namespace Basic_Component_Dispatch {

inline const char* const Bolts_Per_Row_Text = "(Anzahl Schrauben je Reihe)";

struct Run {
  int n;
  Joint_Rec* joint;
  int side;
  Load_Case_Result_Rec* results;
  Joint_Side_Result_Rec* block;
  FILE* list;
  int detail;
  int sketches;
  const Basic_Component_Operations* ops;
  Component_Fill_Source src;
  bool sketch_done = false;
};

inline const Joint_Side_Rec* Side_Of(const Run& r) { return &r.joint->geometry.sides[r.side]; }
inline bool Bolted(const Run& r) { return Side_Of(r)->connection_kind > 0; }
inline bool Is_End_Plate(const Run& r) { return Side_Of(r)->connection_kind == Connection_End_Plate; }
inline bool Is_Cleat(const Run& r) { return Side_Of(r)->connection_kind == Connection_Flange_Cleats; }

// A record afresh: the component's own init over a zeroed record.
template <class Rec>
void Init_Record(const Run& r, Rec* rec) {
  *rec = Rec{};
  if (r.ops->init) r.ops->init(rec);
}

int Check_Record(Run& r, void* rec, const char* detail_text);

// The component's explanatory sketch, once per call, before its first computation; only when
// the sketches fill the component's sketch entries.
void Draw_Sketch(Run& r, const void* rec);

int Compute_Record(Run& r, void* rec, FILE* list);

// Init, fill, check and sketch; 0 when the record may be computed.
template <class Rec, class Fill>
int Prepare(Run& r, Rec* rec, Fill fill, const char* check_text = "") {
  Init_Record(r, rec);
  fill(rec);
  const int result = Check_Record(r, rec, check_text);
  if (result) return result;
  Draw_Sketch(r, rec);
  return 0;
}

void Emphasised_Line(FILE* list, const char* text);

// Indent +0.3 cm around a pass.
struct Indent {
  double before;
  bool on;
  explicit Indent(bool on_) : before(on_ ? Get_List_Left_Indent() : 0.0), on(on_) {
    if (on) Set_List_Left_Indent(before + 0.3);
  }
  ~Indent() {
    if (on) Set_List_Left_Indent(before);
  }
};

int Tension_Rows(const Run& r);

bool Bolts_Per_Row_Valid(const Run& r, bool exactly_two);

// Whether the lowest tension row lies in the lower end-plate projection.
bool Lowest_Row_In_Lower_Projection(const Run& r, int n);

// The components computed in one pass: column web panel (1), flange cleat (6), bolts in
// tension and shear (10, 11), plates in bearing (12), separation layer (15), welds (19).
int Run_Gk1(Run& r);
int Run_Gk6(Run& r);
int Run_Gk10(Run& r);
int Run_Gk11(Run& r);
int Run_Gk12(Run& r);
int Run_Gk15(Run& r);
int Run_Gk19(Run& r);

// The components at the beam's upper and lower flange (2, 7, 20).
int Run_Gk2(Run& r);
int Run_Gk7(Run& r);
int Run_Gk20(Run& r);

// The rows alone and the row groups (components 3 and 8) and the components that give their
// effective widths (4 and 5).
int Run_Rows_And_Groups(Run& r);
int Run_Gk4(Run& r);
int Run_Gk5(Run& r);

// The tension and compression zones of a welded side.
int Run_Welded_Tension_Zone(Run& r, const Gk3_Rec& rec, int result);
int Run_Welded_Compression_Zone(Run& r, const Gk2_Rec* rec, int upper, int result);
int Run_Welded_Compression_Flange(Run& r, const Gk4_Rec& tension, bool tension_failed);

}  // namespace Basic_Component_Dispatch
