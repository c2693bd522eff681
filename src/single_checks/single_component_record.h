// The stand-alone component checks: one document with the common partial factors, the two
// switches that every check shares, one switch and one record per check (bolted lap joint,
// welded lap joint, T-stub in tension, T-stub in compression on concrete or grout), the
// maximum utilisation of the last run and the print options; its text file and the links
// that point each check at the document before it runs.
#pragma once

#include <cstdio>

#include "components/tstub_compression.h"
#include "components/tstub_record.h"
#include "elements/bolted_connection_record.h"
#include "elements/material_record.h"
#include "elements/partial_factors.h"
#include "elements/weld_connection.h"
#include "list/print_options.h"

inline constexpr int Single_Component_Rec_Version = 0;

struct Single_Component_Rec {
  Partial_Factor_Rec partial_factors;
  int common_material;  // the parts of a check share one material
  Material_Rec material;  // kept with the document, read by no check
  int spare_selector;
  int with_loads;  // design loads entered: the checks report utilisations
  int bolted_on;
  Bolted_Connection_Rec bolted;
  int welded_on;
  Weld_Connection_Rec welded;
  int tstub_tension_on;
  Tstub_Tension_Rec tstub_tension;
  int tstub_compression_on;
  Tstub_Compression_Rec tstub_compression;
  double U_max;  // of the last run; below −0.001 when a check failed
  Print_Options_Rec print_options;
};

// The defaults; the partial factors' source field is kept and selects the annex set they are
// loaded from. A preface held by the print options is freed.
void Init_Single_Component_Rec(Single_Component_Rec* rec);
// The standard example: an M20 10.9 HV bolted joint of plates 10 and 16 mm, a fillet weld
// of a = 4 mm, a column-flange T-stub of 20 mm and a base plate 20 × 250 × 400 mm.
void Set_Single_Component_Standard(Single_Component_Rec* rec);
// The bundled example: the standard example with design loads (shear 40 kN on the bolt, 60 kN
// in plate 2 of the weld of 100 mm, 60 kN on each bolt of the T-stub, 200 kN on the base
// plate) and the drawings at 1:3.
void Set_Single_Component_Example(Single_Component_Rec* rec);
// Frees what the record owns (the preface).
void Free_Single_Component_Rec(Single_Component_Rec* rec);

// 0, or 1 at the first failed write.
int Write_Single_Component_Rec(FILE* file, const Single_Component_Rec* rec);
// 0, or 1 for a missing or refused version, fewer than seven switches or a failed block; a
// negative version gives the standard example.
int Read_Single_Component_Rec(FILE* file, Single_Component_Rec* rec);

// Points each check's record at the document's partial factors and copies the two shared
// switches into it, with the flags of its own that the stand-alone run needs.
Single_Component_Rec* Link_Bolted_Connection_Partial_Factors(Single_Component_Rec* rec);
void Link_Weld_Connection_Partial_Factors(Single_Component_Rec* rec);
void Prepare_Tstub_Tension_In_Document(Single_Component_Rec* rec);
void Prepare_Tstub_Compression_In_Document(Single_Component_Rec* rec);
