#include "screen_drawing/screen_sketch_stages.h"

#include <cmath>

#include "screen_drawing/screen_sketch.h"

namespace {

// Whether a stage runs for the side at hand, and what it draws; a stage still to come has
// no drawing yet and is passed over.
struct Sketch_Stage {
  bool (*runs)(const Sketch_Draw_Rec&);
  void (*draw)(Sketch_Draw_Rec*);
};

const Joint_Side_Rec& Side(const Sketch_Draw_Rec& c) { return c.g->sides[c.side]; }
int Kind(const Sketch_Draw_Rec& c) { return Side(c).connection_kind; }

bool Always(const Sketch_Draw_Rec&) { return true; }
// The column body: side 0's pass; side 1's for a one-sided left joint; both passes, at the same
// place, on a connection page of a two-sided joint.
bool Column_Body(const Sketch_Draw_Rec& c) {
  return c.has_column && (c.side == 0 || c.side_field == 1 || (c.side_field == 2 && Sketch_Side != 2));
}
bool Column_With_Web_Panel(const Sketch_Draw_Rec& c) {
  return Column_Body(c) && !c.corner_2 && !c.corner_3 && !c.t_joint_2 && c.g->n_web_plates > 0;
}
bool Column_Top_Plates(const Sketch_Draw_Rec& c) { return Column_Body(c) && (c.corner_1 || c.t_joint_1); }
bool Column_Stiffeners(const Sketch_Draw_Rec& c) { return c.has_column && c.g->column_stiffeners != 0; }
// A two-sided joint on the other side's connection page leaves this side's beam out.
bool Beam_Shown(const Sketch_Draw_Rec& c) {
  return !(c.side_field == 2 && Sketch_Side != c.side && Sketch_Side != 2) && c.L_draw > 0;
}
bool Haunch(const Sketch_Draw_Rec& c) { return Beam_Shown(c) && (Sketch_Real_Haunch(&Side(c)) || c.t_joint_2); }
bool Beam_Web_Stiffeners(const Sketch_Draw_Rec& c) { return Beam_Shown(c) && Side(c).beam.beam_stiffeners != 0; }
bool Ribs(const Sketch_Draw_Rec& c) {
  const Joint_Side_Rec& s = Side(c);
  return Beam_Shown(c) && s.triangular_rib && Kind(c) != Connection_Flange_Cleats && !s.beam.beam_haunched &&
         !s.beam.beam_inclined && !c.corner_2 && !c.corner_3;
}
// The splice's plates are the right side's connection; both beams' passes draw their packings.
bool Splice_Plates(const Sketch_Draw_Rec& c) {
  return Beam_Shown(c) && c.kind == Joint_Kind_Beam_Splice && c.g->sides[0].connection_kind == Connection_Splice_Plates;
}
bool Beam_End_Plate_Splice(const Sketch_Draw_Rec& c) {
  return Beam_Shown(c) && c.corner_1 && Kind(c) == Connection_Welded && Side(c).beam.end_plate_splice;
}
bool Cleats(const Sketch_Draw_Rec& c) { return Beam_Shown(c) && Kind(c) == Connection_Flange_Cleats; }
bool Application_181(const Sketch_Draw_Rec& c) { return c.app == 181; }
bool Load_Arrows(const Sketch_Draw_Rec& c) { return Application_181(c) && Beam_Shown(c); }
bool Beam_Over_Column(const Sketch_Draw_Rec& c) { return Beam_Shown(c) && (c.corner_2 || c.t_joint_2); }
bool Beam_Web_Panel(const Sketch_Draw_Rec& c) {
  return Beam_Shown(c) && (c.corner_2 || c.t_joint_2) && Side(c).beam.n_beam_web_plates > 0;
}
bool Intermediate_Plate(const Sketch_Draw_Rec& c) {
  return Beam_Shown(c) && Kind(c) == Connection_Welded && (c.kind == Joint_Kind_Beam_Splice || c.corner_3) &&
         c.g->intermediate_plate.t > 0.1;
}
bool Head_Plate(const Sketch_Draw_Rec& c) { return Beam_Shown(c) && c.corner_2; }
bool Welds(const Sketch_Draw_Rec& c) {
  return Beam_Shown(c) && (Kind(c) == Connection_Welded || Kind(c) == Connection_End_Plate);
}
bool End_Plates(const Sketch_Draw_Rec& c) { return Beam_Shown(c) && Kind(c) == Connection_End_Plate; }

// The override branches of application 181, which this program never runs: the override
// section on the beam.
void Application_181_Hook(Sketch_Draw_Rec* c) { Draw_Sketch_Override_Section(c); }

// The elevation of one side, in drawing order.
constexpr Sketch_Stage Elevation_Stages[] = {
    {Column_Body, Draw_Sketch_Column},               // column body, flanges, free end
    {Column_With_Web_Panel, Draw_Sketch_Column_Web_Panel_Plate},
    {Column_Top_Plates, Draw_Sketch_Column_Top_Plates},
    {Column_Stiffeners, Draw_Sketch_Column_Stiffeners},
    {Haunch, Draw_Sketch_Haunch},                    // haunches before the beam outline
    {Beam_Shown, Draw_Sketch_Beam_Outline},          // beam outline and fill
    {Beam_Web_Stiffeners, Draw_Sketch_Beam_Web_Stiffeners},
    {Ribs, Draw_Sketch_Ribs},
    {Splice_Plates, Draw_Sketch_Splice_Packings},   // splice-plate fillers
    {Beam_Shown, Draw_Sketch_Beam_Bands_And_Lines},  // flange bands, gusset, beam lines
    {Beam_End_Plate_Splice, Draw_Sketch_Beam_End_Plate_Splice},  // the bolted end-plate splice inside the beam
    {Cleats, Draw_Sketch_Cleats},                    // cleat sections, their bolts and backing plates
    {Application_181, Application_181_Hook},         // override section and load arrows
    {Beam_Web_Panel, Draw_Sketch_Beam_Web_Panel_Plate},
    {Splice_Plates, Draw_Sketch_Splice_Plates},     // splice plates with their bolts
    {Intermediate_Plate, Draw_Sketch_Intermediate_Plate},
    {Head_Plate, Draw_Sketch_Head_Plate},            // head plate at the beam end
    {Welds, Draw_Sketch_Connection_Welds},           // weld seams of the connection
    {End_Plates, Draw_Sketch_End_Plates},            // end plates and separation layer
    {End_Plates, Draw_Sketch_End_Plate_Bolts},       // bolts, backing plates, tension-plate bolts
    {End_Plates, Draw_Sketch_Bolt_Numbers},          // bolt-row numbers, tension-plate dimensions
    {Always, Draw_Sketch_System_Lines},              // system lines
    {Beam_Shown, Draw_Sketch_Elevation_Chains},      // dimension chains and labels
    {Beam_Over_Column, Draw_Sketch_Side_Labels},     // "links", "rechts"
    {Load_Arrows, Draw_Sketch_Load_Arrows},          // application 181: loads at the override distance
    {Always, Draw_Sketch_System_Points},             // system points
    {Cleats, nullptr},                               // cleat cross-sections (drawn with the cleats)
};

// The front view of one side, in drawing order.
constexpr Sketch_Stage Front_View_Stages[] = {
    {Always, Draw_Sketch_Front_Column_Strip},        // column flange strip, tension plate
    {Always, Draw_Sketch_Front_Connection},          // end plate with bolts, cleats, or the weld strip
    {Welds, Draw_Sketch_Front_Welds},                // weld strips
    {Splice_Plates, Draw_Sketch_Front_Splice_Plates},  // section through the splice plates
    {Always, Draw_Sketch_Front_Members},             // beam section, head plates, haunch, stiffeners, ribs
    {End_Plates, Draw_Sketch_Front_Horizontal_Plate},  // horizontal end plate
    {Always, Draw_Sketch_Front_Last_Bolts},          // tension-plate and cleat bolts
    {Beam_Shown, Draw_Sketch_Front_Chains},          // dimension chains
    {Splice_Plates, Draw_Sketch_Splice_Plan_Views},  // plan views of the splice plates
};

// The beam of a splice's second half: its body, packings and flange bands.
constexpr Sketch_Stage Splice_Second_Beam_Stages[] = {
    {Haunch, Draw_Sketch_Haunch},
    {Beam_Shown, Draw_Sketch_Beam_Outline},
    {Beam_Web_Stiffeners, Draw_Sketch_Beam_Web_Stiffeners},
    {Splice_Plates, Draw_Sketch_Splice_Packings},
    {Beam_Shown, Draw_Sketch_Beam_Bands_And_Lines},
};

template <std::size_t N>
void Run(const Sketch_Stage (&stages)[N], Sketch_Draw_Rec* c) {
  for (const Sketch_Stage& stage : stages)
    if (stage.draw != nullptr && stage.runs(*c)) stage.draw(c);
}

}  // namespace

void Run_Elevation_Stages(Sketch_Draw_Rec* c) { Run(Elevation_Stages, c); }
void Run_Splice_Second_Beam_Stages(Sketch_Draw_Rec* c) { Run(Splice_Second_Beam_Stages, c); }
bool Sketch_Splice_Plate_Joint(const Sketch_Draw_Rec* c) {
  return c->kind == Joint_Kind_Beam_Splice && c->g->sides[0].connection_kind == Connection_Splice_Plates;
}
bool Sketch_Beam_Shown(const Sketch_Draw_Rec* c) { return Beam_Shown(*c); }
void Run_Front_View_Stages(Sketch_Draw_Rec* c) {
  const Sketch_Front_View_Guard view(c);
  Run(Front_View_Stages, c);
}

void Set_Sketch_Side_Values(Sketch_Draw_Rec* c, int side) {
  const Joint_Side_Rec& s = c->g->sides[side];
  c->side = side;
  c->d = side == 0 ? 1 : -1;
  c->theta = Sketch_Side_Slope(&s);
  c->kappa = std::cos(c->theta), c->sigma = std::sin(c->theta), c->tau = std::tan(c->theta);
  c->x_f = Sketch_Fit.x_f[side];
  c->y_t = Sketch_Fit.y_t[side];
  // An end plate on an inclined beam lowers the beam below the column's reference level.
  const bool lowered = (c->corner_1 || c->t_joint_1) && s.connection_kind == Connection_End_Plate && s.beam.beam_inclined;
  c->y_t_beam = c->y_t + (lowered ? c->R(c->tau * s.end_plate.t) : 0);
  c->L_draw = Sketch_Side_Extents[side].stub_length;
  c->n_rows_placed = 0, c->n_tension_placed = 0;
}
