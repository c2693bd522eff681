// The explanatory sketches of the basic components in the verification list: the fill styles
// and the one section descriptor that every sketch shares, the extents of each component's
// sketch, the frame and calling sequence around a sketch, and the sketch of every component
// (component 1 here, the others in the gk_sketches files).
#pragma once

#include <cstdio>

#include "components/component_records.h"
#include "components/component_table.h"
#include "sketches/cross_section_plot.h"

struct Sketch_Fill_Style {
  int fill_code;
  int plot_colour;
};
extern Sketch_Fill_Style Sketch_Fill_Styles[8];
extern Section_Plot_Rec* const Sketch_Section_Plot;

// Fills the eight styles (after the plot colour table).
void Init_Sketch_Fill_Styles();

// Extents in mm: the width of view 1, of view 2 and the height; each written only through a
// non-null pointer.
void Gk1_Sketch_Extents(const Gk1_Rec* r, double* w1, double* w2, double* h);
void Gk2_Sketch_Extents(const Gk2_Rec* r, double* w1, double* w2, double* h);
void Gk3_Sketch_Extents(const Gk3_Rec* r, double* w1, double* w2, double* h);
void Gk4_Sketch_Extents(const Gk4_Rec* r, double* w1, double* w2, double* h);
void Gk5_Sketch_Extents(const Gk5_Rec* r, double* w1, double* w2, double* h);
void Gk6_Sketch_Extents(const Gk6_Rec* r, double* w1, double* w2, double* h);
void Gk7_Sketch_Extents(const Gk7_Rec* r, double* w1, double* w2, double* h);
void Gk8_Sketch_Extents(const Gk8_Rec* r, double* w1, double* w2, double* h);
void Gk9_Sketch_Extents(const Gk9_Rec* r, double* w1, double* w2, double* h);
void Gk10_Sketch_Extents(const Gk10_Rec* r, double* w1, double* w2, double* h);
void Gk11_Sketch_Extents(const Gk11_Rec* r, double* w1, double* w2, double* h);
void Gk12_Sketch_Extents(const Gk12_Rec* r, double* w1, double* w2, double* h);
void Gk15_Sketch_Extents(const Gk15_Rec* r, double* w1, double* w2, double* h);
void Gk19_Sketch_Extents(const Gk19_Rec* r, double* w1, double* w2, double* h);
void Gk20_Sketch_Extents(const Gk20_Rec* r, double* w1, double* w2, double* h);

// The drawn bolt columns or rows of the bearing sketch: the record's count (at most 20), two
// when one is given with a pitch, else one.
int Gk12_Drawn_Count(int n, double pitch);

// Scale in drawing mm per paper cm, origin in mm, dimension offsets in cm, view 1 or 2 (any
// other view draws nothing). Returns 1 when something was drawn.
int Gk1_Draw_Sketch(const Gk1_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk2_Draw_Sketch(const Gk2_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk3_Draw_Sketch(const Gk3_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk4_Draw_Sketch(const Gk4_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk5_Draw_Sketch(const Gk5_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk6_Draw_Sketch(const Gk6_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk7_Draw_Sketch(const Gk7_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk8_Draw_Sketch(const Gk8_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk9_Draw_Sketch(const Gk9_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk10_Draw_Sketch(const Gk10_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk11_Draw_Sketch(const Gk11_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk12_Draw_Sketch(const Gk12_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk15_Draw_Sketch(const Gk15_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk19_Draw_Sketch(const Gk19_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);
int Gk20_Draw_Sketch(const Gk20_Rec* r, FILE* list, double scale, double x_origin, double y_origin, double dim_x,
                    double dim_y, int view);

// The `draw_sketch` entry of a component's operations: its draw routine on the untyped record.
template <class Rec, int (*Draw)(const Rec*, FILE*, double, double, double, double, double, int)>
void Draw_Sketch_Entry(const void* rec, FILE* list, double scale, double x0, double y0, double dx, double dy,
                       int view) {
  Draw(static_cast<const Rec*>(rec), list, scale, x0, y0, dx, dy, view);
}

// One caller's frame of a component sketch: the view, the margins (cm), the x origin beyond the
// view's reference (cm of paper) or at 0, the dimension offsets (cm) and the scale denominator (0:
// fitted).
struct Component_Sketch_Frame {
  int view;
  double label_margin, high_margin, right_margin, low_margin;
  double origin_extra_cm;
  int origin_zero;  // the x origin at 0 instead of the view's reference
  double dim_x, dim_y;
  double denominator;
};
// The frame the component dispatcher uses for component n; welded_splice: the side's
// connection is welded and the joint is a beam splice.
Component_Sketch_Frame Dispatcher_Sketch_Frame(int n, int welded_splice);
// The calling sequence of one sketch: paragraph end, extents, frame, drawing, end. Nothing
// without a list or without both sketch entries. Returns the scale the sketch was drawn at, or
// the frame's denominator when no picture was opened (then nothing is drawn and ended).
double Draw_Component_Sketch(const Basic_Component_Operations* ops, const void* rec, const Component_Sketch_Frame& f,
                             FILE* list);
