// The annotation of the joint sketch: the symbols that label it (each with the bytes the raster
// fonts draw and the record value it stands for), the drawing rules every dimension chain
// follows, and the formatted labels of rows, pitches and tension-plate bolts.
#pragma once

#include "joint/joint_record.h"

struct Sketch_Draw_Rec;

enum class Sketch_Symbol {
  hpo, hpu, eo, pitch, eu, e1_prime, delta_v, tp, Lv, alpha_v, hv, alpha_b, le, te, ga, pt, et,
  leg_1, leg_2, Lk, e2, w2, bp, ba, number, ez1, pz, ez2, left, right, HEd, FEd, delta_a, ss,
};

struct Sketch_Symbol_Rec {
  Sketch_Symbol id;
  const char* name;   // as a reader writes it (UTF-8)
  const char* bytes;  // as the sketch draws it: code page 850, a pattern for the numbered ones
  // The record value the symbol dimensions, mm; nullptr where no field holds it.
  double (*value)(const Joint_Geometry_Rec* g, int side);
};

// Every symbol of the sketch, in the order of Sketch_Symbol.
extern const Sketch_Symbol_Rec Sketch_Symbols[];
extern const int Sketch_Symbol_Count;
const char* Sketch_Label(Sketch_Symbol id);
// The record value behind the symbol for the side (0 right, 1 left); 0 without one.
double Sketch_Symbol_Value(Sketch_Symbol id, const Joint_Geometry_Rec* g, int side);

// A numbered label from its pattern ("%d", "p%d-%d", "pz,%d-%d") into the caller's buffer.
using Sketch_Label_Text = char[32];
const char* Format_Sketch_Number(Sketch_Label_Text& out, int n);
const char* Format_Sketch_Pitch(Sketch_Label_Text& out, Sketch_Symbol pattern, int i);

// Black 1 px lines for a chain block; the block's labels start with nothing to keep clear of.
void Begin_Sketch_Chain();
// A line that the labels of the block's vertical chains keep clear of (a beam edge, a flange,
// a system line); the chains' own ticks are added as they are drawn.
void Add_Sketch_Label_Line(int x_a, int y_a, int x_b, int y_b);
// A tick across a vertical chain: horizontal, 20 px, centred on x.
void Sketch_Tick(int x, int y);
// An upright line from y_a to y_b (an extension line, a tick across a horizontal chain).
void Sketch_Upright(int x, int y_a, int y_b);
// A vertical dimension with a tick at each end, its label right of the line (left of it for
// d < 0), clear of the block's lines and labels (see Add_Sketch_Label_Line). A label its span
// cannot hold goes beside the nearer end; with more of the chain to come below, above its
// span, so that it is not read as the next span's.
void Sketch_Vertical_Dimension(int x, int y_a, int y_b, const char* label, int d = 1, bool more_below = false);
// A horizontal dimension; with extension lines (20 px, centred on y) when asked.
void Sketch_Horizontal_Dimension(int y, int x_a, int x_b, const char* label, bool extension_lines = true);
// The mark of an angle: a 20 px leader away from the face and the symbol beside it, 2 px
// above the leader or, text_below, 2 px under it.
void Sketch_Angle_Mark(int d, int x, int y, const char* label, bool text_below = false);
// A symbol written beside a dimension that is drawn without its label.
void Sketch_Free_Text(int x, int y, const char* text);
