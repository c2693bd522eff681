// Library profiles with a detailed outline: the profile database's plate outline of a profile
// (varying thickness, fillets, end cuts) mapped onto the thin-walled model through a fixed
// topology template per family. The profile layer supplies the outlines through a registered
// source, since it lies above the section model.
#pragma once

#include <cstdio>
#include <vector>

struct Library_Outline_Edge_Rec {
  int start, end;           // node indices from 0
  double t_1, t_2;          // thickness at the start and at the end
  double angle_1, angle_2;  // end-cut angles in degrees
  double o[4];              // outline values o_1 … o_4 (fillet and end-cut data)
  double rise;
};

struct Library_Outline_Rec {
  int family = 0;  // family letter of the profile database
  std::vector<double> node_y, node_z;  // cm, in the profile's own frame
  std::vector<Library_Outline_Edge_Rec> edges;
};

// Fills the outline of the named profile; 1 when the profile manager is available, the
// profile is in its database and has an outline, else 0.
using Library_Outline_Source = int (*)(const char* name, Library_Outline_Rec* outline);
void Set_Library_Outline_Source(Library_Outline_Source source);
Library_Outline_Source Get_Library_Outline_Source();

struct Outline_Template_Rec {
  int family;
  int n_nodes, n_lines;
  int node_map[6][2];  // (outline node of model node i + 1, model node − 1 of outline node i)
  int line_map[5][2];  // (outline edge, reversed)
};
// The template of a family letter, or null.
const Outline_Template_Rec* Find_Outline_Template(int family);

// Enters the outline into the (reset) model through its family's template, the nodes moved by
// (−width, −height) of the key's first two values; fills the compact copy (numbers, counts).
// 1 when entered, 0 when no template fits (the model is then untouched).
int Enter_Library_Outline(const Library_Outline_Rec* outline, double height, double width);

// Reads one imported section from the imported-sections file, positioned after its key line:
// name, identifiers and compact copy of the model, a kind and parameter record per line
// (arrays of 100), and in extended mode the presets of I_T, I_ω and the shear centre. The
// option bits are always 0. 0 when read, 1 when the section is malformed or too large (at
// most 100 nodes and 100 lines; the two limits are reported to the list).
struct DWQB_Line_Param_Rec;
int Read_Imported_Section_Geometry(std::FILE* file, std::FILE* list, int* kinds, DWQB_Line_Param_Rec* params,
                                   int* option_bits);
