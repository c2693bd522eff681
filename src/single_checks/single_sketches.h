// The screen sketches that the live drawings of the stand-alone check panels are built from:
// one fastener in side view through a plate stack, the hexagon and trapezoid of heads and nuts,
// one weld section at a plate corner, the welds and the two plates of a welded joint at its
// opening angle. Integer screen pixels, y downwards; black outlines.
#pragma once

#include "elements/fastener_record.h"

// One fastener at its axis x. y is the face between the upper plate (t_a px above y) and the
// layers below it (t_c px of filler or backing plate, then t_b px of the second plate); for a
// pin y is the middle of the inner plate and dt the clearance between the plates. scale is
// pixels per mm of the fastener's sizes.
void Draw_Fastener_Sketch(int x, int y, double scale, const Fastener_Rec* fastener, int t_a, int t_b, int t_c,
                          int dt);

// A nut or head seen from the side, standing on y and growing upwards: bottom chamfer b, body
// h, top chamfer a, width w.
void Draw_Hexagon_Side_Sketch(int x, int y, int h, int a, int b, int w, int fill);
// Top edge `top` wide at y, bottom edge `bottom` wide at y + h.
void Draw_Trapezoid_Sketch(int x, int y, int h, int top, int bottom, int fill);

// One weld section at the corner (x, y): fillet (kind 0) or butt weld (kind 2), other kinds draw
// nothing. Its leg leg_h runs along the plate below towards the side (0 right, else left),
// shortened by offset; the leg leg_v rises along the other plate, whose face leans by lean px
// over that height. rotated (butt welds) turns the legs onto a joint line: leg_h runs down
// (side 0) or up from the corner, leg_v to the left. with_dimension adds the throat "a"
// (pen_h, pen_v move its root for a penetrating fillet weld); no_dimension leaves out the
// dimension of a butt weld.
void Draw_Weld_Triangle_Sketch(int x, int y, int leg_h, int leg_v, int offset, int pen_h, int pen_v, int side,
                               int kind, int no_dimension, int line_width, int rotated, int with_dimension,
                               int lean = 0);

// The welds where the inclined plate (thickness t) stands on the plate below at (x, y), the
// middle of its foot: a the throat, e the penetration, tp the filler below the foot, v the leg
// across the plate below (all px); weld kind, butt option (1 full penetration), sides (0 both,
// 1 left only, 2 right only), opening angle theta on the left in radians. A fillet weld needs
// theta ≥ 0.001; a butt weld below it is the in-line joint, t its thickness.
void Draw_Weld_Throat_Sketch(int x, int y, int a, int e, int t, int tp, int v, int kind, int butt_option, int sides,
                             double theta, int line_width, int with_dimension);

// The plates of a welded joint about (x, y), the top face of plate 1 below the joint, all sizes
// in px: plate 1 (thickness t1) reaches `reach` beyond the joint on each side; plate 2
// (thickness t2) stands on it, `reach` high, at the angle theta (radians, on the right of its
// foot), on the third piece of height h3 that reaches w3 beyond its foot. straight: the two
// plates end to end at x, plate 1 on the left. Numbers below 1 are not written. The first two
// sizes are not used.
void Draw_Weld_Angle_Sketch(int x, int y, int unused_a, int unused_z, int w3, int reach, int h3, int t1, int t2,
                            int number_1, int number_2, double theta, int line_width, int straight,
                            int with_dimension);
