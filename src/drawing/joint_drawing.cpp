#include "drawing/joint_drawing.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "sketches/inline_joint_sketch.h"
#include "drawing/joint_drawing_geometry.h"
#include "drawing/joint_drawing_steps.h"
#include "drawing/joint_drawing_views.h"
#include "list/picture_label_places.h"
#include "foundation/atomic_file.h"
#include "foundation/code_page.h"
#include "foundation/component_files.h"
#include "foundation/numeric_routines.h"
#include "foundation/program_globals.h"
#include "foundation/string_helpers.h"
#include "joint/joint_normalisation.h"
#include "list/dimension_lines.h"
#include "list/list_file.h"
#include "list/list_stream.h"
#include "list/list_support.h"
#include "list/picture_colours.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/plot_file.h"
#include "foundation/verdict_marks.h"
#include "platform/kwq_identity.h"
#include "platform/native_path.h"
#include "sketches/cross_section_plot.h"

namespace {

// The plot file is written through the save service beside its final name and published with
// the list it belongs to, so that a failed drawing never leaves half an elevation behind and a
// stopped run never leaves a new elevation beside the old list.
struct Sketch_File_Target {
  std::string final_path;
  int save = -1;
  FILE* file = nullptr;
};

// Only the file name part of the sketch file name counts: the plot file stays in the
// position's folder whatever the component identifier holds.
std::string Sketch_File_Path() {
  const char* name = Sketch_File_Name;
  for (const char* p = Sketch_File_Name; *p != '\0'; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  if (*name == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return "";
  const char* folder = Get_Component_Directory();
  std::string built = folder != nullptr && *folder != '\0' ? std::string(folder) + "\\" + name : std::string(name);
  return Native_Path(built.c_str());
}

// A plot file that cannot be made fails its list, so that the old elevation, kept as it was,
// never stands beside a new list.
Sketch_File_Target Open_Sketch_File(FILE* list) {
  Sketch_File_Target t;
  t.final_path = Sketch_File_Path();
  if (t.final_path.empty()) return t;
  t.save = Begin_Atomic_Save(t.final_path.c_str(), &t.file);
  if (t.save < 0) Publish_With_List(list, -1);
  return t;
}

// The plot stream has been closed by Close_Plot_File; written: that close's verdict. A plot
// file that failed in writing fails its list, and the old one stays as it was.
void Finish_Sketch_File(Sketch_File_Target* t, bool written, FILE* list) {
  if (t->save < 0) return;
  Mark_Atomic_Save_Closed(t->save, written ? 1 : 0);
  Publish_With_List(list, t->save);
}

const int Group_I[] = {4, -1};
const int Group_I_Or_Flat[] = {4, 1, -1};
const int Group_I_Or_Angle[] = {4, 3, -1};

bool Profile_Allowed(const Steel_Profile_Rec& profile, const int* groups) {
  Steel_Profile_Rec copy = profile;
  return Check_Profile_Type_Allowed(&copy, groups, nullptr, 0, nullptr) == 0;
}

// The drawability test of the drawn sides; the beam that fails is named through failed.
bool Joint_Drawable(const Joint_Geometry_Rec& g, const Joint_Drawing_Kind_Rec& k, int selection,
                    const Beam_Member_Rec** failed) {
  const bool column_ok = !k.has_column || Profile_Allowed(g.column, Group_I);
  for (int s = 0; s < 2; ++s) {
    if (!Joint_Drawing_Side_Drawn(k, selection, s)) continue;
    const Joint_Side_Rec& side = g.sides[k.splice_plates ? 0 : s];
    const Beam_Member_Rec& beam = k.splice_plates ? g.sides[s == 0 ? 1 : 0].beam : side.beam;
    const int* groups = k.splice_plates ? Group_I_Or_Flat : Group_I;
    *failed = &beam;
    if (!Profile_Allowed(beam.profile, groups)) return false;
    if (k.splice_plates && !Profile_Allowed(g.sides[0].beam.profile, groups)) {
      *failed = &g.sides[0].beam;
      return false;
    }
    if (side.connection_kind == Connection_Flange_Cleats && !Profile_Allowed(side.flange_cleat, Group_I_Or_Angle))
      return false;
    if (!column_ok) return false;
  }
  *failed = nullptr;
  return true;
}

// The beam's cross-section alone, drawn on copies so that the joint stays as it is.
double Draw_Fallback(const Beam_Member_Rec& beam, FILE* list) {
  Print_List_Text(list, "%sTrägerprofil:\n"_cp, Line_Prefix);
  End_List_Paragraph(list);
  Steel_Profile_Rec profile = beam.profile;
  Trim_Blanks(profile.name);
  Plate_Rec plate = beam.beam_web_plate;
  Section_Plot_Rec plot;
  Init_Section_Plot_Rec(&plot);
  plot.x0 = 0.0;
  plot.y0 = 0.0;
  plot.scale = 0.0;
  plot.fill_colour = Plot_Colour_Light_Blue;
  plot.line_weight = 2;
  plot.outline_colour = Plot_Colour_Black;
  plot.profile = &profile;
  plot.web_plate_count = beam.n_beam_web_plates;
  plot.web_plate = &plate;
  plot.web_plate_weld = beam.a_beam_web_plate;
  return Plot_Cross_Section(&plot, list, 1, 1, 1);
}

void Write_Scale_Label(const Joint_Drawing_Rec& d, int m, double n) {
  const double u = d.u;
  Set_Picture_Colour_By_Index(Plot_Colour_Green);
  const char* format = "Maßstab 1:%.1lf"_cp;
  if (d.geo.k.splice_plates)
    Print_Picture_Text(-0.4 * u, -0.6 * (m - 2) * u, 2, 3, format, n);
  else if (d.selection == 1)
    Print_Picture_Text(d.R + 0.4 * u, -0.4 * u, 0, 1, format, n);
  else if (d.selection == 2)
    Print_Picture_Text(d.R / 2.0, -0.4 * u, 0, 4, format, n);
  else
    Print_Picture_Text(-0.4 * u, -0.4 * u, 0, 3, format, n);
  Set_Picture_Colour_By_Index(Plot_Colour_Black);
}

// The members and the connection of a side.
void Draw_Side_Members(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  Draw_Column_Body(d, s);
  Draw_Column_Stiffeners(d, s);
  Draw_Beam_End(d, s);
  Draw_Beam_Ribs(d, s);
  Draw_Member_Bodies(d, s);
  Draw_End_Plate_Splice(d, s);
  Draw_Panel_And_Head_Plates(d, s);
  Draw_Web_Reinforcement(d, s);
  Draw_Flange_Weld_Faces(d, s);
  Draw_End_Plate(d, s);
  Draw_Layer_And_Bolts(d, s);
  Draw_Connection_Welds(d, s);
  Draw_Flange_Cleats(d, s);
  Draw_Connection_Label(d, s);
}

// What lies over the members of a side: splice plates, system lines, chains and force marks.
void Draw_Side_Overlay(const Joint_Drawing_Rec& d, const Joint_Drawing_Side_Rec& s) {
  Draw_Splice_Plates(d, s);
  Draw_System_Lines(d, s);
  Draw_Dimension_Chains(d, s);
  Draw_Force_Marks(d, s);
}

}  // namespace

double Print_Joint_Sketch(const Joint_Rec* joint, int side_selection, const void* /*unused*/, double scale,
                          int load_input_mode, FILE* list, int detail_level, int plot_file) {
  if (joint == nullptr) return 0.0;
  if (side_selection < 0 || side_selection > 2) side_selection = 0;
  const Joint_Geometry_Rec& g = joint->geometry;
  const int application = CurOb_Application_Number() & 0xFFFF;

  Joint_Drawing_Rec d;
  d.joint = joint;
  d.g = &g;
  d.selection = side_selection;
  d.detail = detail_level;
  d.load_mode = load_input_mode;
  d.geo.k = Decode_Joint_Drawing_Kind(&g, application);

  const Beam_Member_Rec* failed = nullptr;
  if (!Joint_Drawable(g, d.geo.k, side_selection, &failed))
    return Draw_Fallback(failed != nullptr ? *failed : g.sides[0].beam, list);

  Calc_Joint_Drawing_Geometry(joint, side_selection, application, &d.geo);
  if (!(d.geo.W >= 0.001) || !(d.geo.T >= 0.001) || !std::isfinite(d.geo.W) || !std::isfinite(d.geo.T)) return 0.0;
  const Joint_Drawing_Kind_Rec& k = d.geo.k;

  // Margin counts in units of 0.6 cm across (n) and above the drawing (m).
  const bool two_sided_view = g.side == Joint_Side_Both && side_selection != 0;
  int n = 4, m = 2;
  if (k.splice_plates || g.tension_plate) m = 3;
  else if (two_sided_view) n = 6;

  // Each side's section view stands this far apart from the beam's end, so that its chains and
  // row numbers keep clear of the elevation; a fitted scale leaves room for the gaps.
  constexpr double View_Gap_Cm = 1.2;
  const int views = (d.geo.sides[0].drawn ? 1 : 0) + (d.geo.sides[1].drawn ? 1 : 0);
  const bool given = scale > 0.001 && std::isfinite(scale);
  const double f = given ? 0.1 / scale
                         : Calc_Drawing_Scale(d.geo.W, d.geo.T, 15.2 - 0.6 * n - views * View_Gap_Cm, 20.8 - 0.6 * m, 1);
  if (!(f > 0.0) || !std::isfinite(f)) return 0.0;
  const double u = 1.0 / f;
  d.u = u;
  Calc_Joint_Drawing_Geometry(joint, side_selection, application, &d.geo, View_Gap_Cm * u);
  const double W = d.geo.W, T = d.geo.T;
  if (!std::isfinite(W) || !std::isfinite(T)) return 0.0;

  double D_r = d.geo.D_r;
  double R = 0.0;
  if (k.splice_plates) {
    R = W + std::fmax(D_r, 1.2 * u);
    if (!k.symmetric_splice) R += 0.6 * u;
  } else {
    R = W + std::fmax(D_r, 0.6 * u);
  }
  if (g.kind == Joint_Kind_Beam_Splice) {
    R += 0.6 * u;
  } else if ((g.kind == Joint_Kind_Beam_To_Column || g.kind == Joint_Kind_T_Joint) && n == 6) {
    R += 1.2 * u;
    D_r += 1.2 * u;
  }
  d.geo.D_r = D_r;
  d.R = R;

  Init_Plot_Colour_Table();
  Fill_Joint_Drawing_Colours();
  Begin_Drawing_Labels();

  Begin_Picture(list, -0.4 * u, T + 1.8 * u, R + (0.6 * n + 0.4) * u, -0.6 * (m - 1) * u, f, f, 0.0, nullptr);
  Hold_Picture_Records(-0.4 * u * f, (T + 1.8 * u) * f, (R + (0.6 * n + 0.4) * u) * f, -0.6 * (m - 1) * u * f);
  Set_Picture_Extended_Records(1);
  Begin_Picture_Group();

  Sketch_File_Target target;
  if (plot_file) {
    target = Open_Sketch_File(list);
    if (target.file != nullptr) {
      char title[256];
      std::snprintf(title, sizeof title, "%s: %s", Position_Number, Position_Title);
      Open_Plot_File(target.file, -0.4 * u, T + 1.8 * u, R + 2.8 * u, -0.6 * u, f, 0.0, "%s", title);
      d.plot_open = true;
    }
  }

  Write_Sketch_Picture_Preamble();
  if (d.plot_open) {
    Set_Plot_Font(0);
    Set_Plot_Layer(0);
    Set_Plot_Line_Type(0);
    Set_Plot_Pen(0);
    Set_Plot_Filling(-1);
  }

  if (given) Write_Scale_Label(d, m, scale);

  // The splice plates cover both beam ends: both beams are drawn before them.
  for (int s = 0; s < 2; ++s) {
    if (!d.geo.sides[s].drawn) continue;
    Draw_Side_Members(d, d.geo.sides[s]);
    if (!k.splice_plates) Draw_Side_Overlay(d, d.geo.sides[s]);
  }
  if (k.splice_plates)
    for (int s = 0; s < 2; ++s)
      if (d.geo.sides[s].drawn) Draw_Side_Overlay(d, d.geo.sides[s]);
  // The section views beside the elevation form the second pass.
  for (int s = 0; s < 2; ++s)
    if (d.geo.sides[s].drawn) Draw_Section_View(d, d.geo.sides[s]);

  // Closing: the picture once, the plot file once (its close ends the file as well).
  End_Picture_Group();
  Release_Picture_Records();
  Print_To_Stream(Picture_State.stream, " -1\n");
  if (d.plot_open) {
    const bool written = Close_Plot_File() == 0;
    Finish_Sketch_File(&target, written, list);
  }
  Print_Joint_Detail_Views(d, given ? scale : 0.0, list);
  return u;
}
