// The input panel of the stand-alone bolted lap joint: fastener, plates (eye bars of a pin),
// filler, check parameters and design loads per fastener, beside a live side view of the joint
// to scale. While the panel is shown the record holds panel units (forces kN, A_net cm², the
// tension category as its list index) and its shown option bits live in Bolted_Panel_Flags.
#pragma once

#include "elements/bolted_connection_record.h"

struct Bolted_Panel_Flags_Rec {
  int thread_in_shear_plane;  // option 0x8
  int single_lap_one_row;     // option 0x10
  int centric_block;          // option 0x40, carried
  int plate_2_unchecked;      // option 0x800
  int plate_1_unchecked;      // option 0x10000, pins only
  int eye_bar_check;          // eye-bar geometry option above 0
  int eye_bar_option;         // 1 "Möglichkeit A", 2 "Möglichkeit B"
  double carried;             // the bolts per row, carried through as a double
};
extern Bolted_Panel_Flags_Rec Bolted_Panel_Flags;

// Adds the panel at column x from row *y and leaves the row below it in *y (also returned).
int Add_Bolted_Connection_Panel(Bolted_Connection_Rec* rec, int area, int x, int* y, int line_step, int radio_step,
                                int right, int editable);
// The draw-area callback: the side view of the joint (a record in panel units), or the error
// note when its input check refuses it. Draws from a converted copy; the record is not touched.
void Draw_Bolted_Lap_Joint_Sketch(int x0, int y0, int x1, int y1, void* rec);

void Bolted_Connection_Record_To_Panel(Bolted_Connection_Rec* rec);
void Bolted_Connection_Panel_To_Record(Bolted_Connection_Rec* rec);
