#include "verification/effective_section_picture.h"

#include <algorithm>
#include <cmath>

#include "foundation/numeric_routines.h"
#include "list/dimension_lines.h"
#include "list/list_stream.h"
#include "list/picture_colours.h"
#include "list/picture_records.h"
#include "platform/list_library.h"
#include "profiles/profile_validation.h"
#include "sketches/cross_section_plot.h"
#include "sketches/picture_plates.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Border = 0.6;  // paper cm around the section

}  // namespace

void Draw_Effective_Section_Picture(FILE* list, const Steel_Profile_Rec& profile, const Effective_Section_Rec& e) {
  if (list == nullptr) return;
  Steel_Profile_Rec p;
  Copy_Steel_Profile(&profile, &p);
  if (e.b_eff_fo > 0.001) p.b_fo = e.b_eff_fo;
  if (e.b_eff_fu > 0.001) p.b_fu = e.b_eff_fu;
  Validate_Steel_Profile(&p, nullptr, 0, nullptr);
  const double b_max = std::max(p.b_fo, p.b_fu);
  const double paper = b_max > 0.001 && p.h > 0.001 ? Calc_Drawing_Scale(b_max, p.h, 3.8, 5.0, 1) : 0.0;
  // Ending the paragraph drops its indent: the list goes on with the indent it had.
  const double indent = Get_List_Left_Indent();
  End_List_Paragraph(list);
  OLI_restoreYPosition(list, 1);
  if (!(paper > 1e-9) || !std::isfinite(paper)) {
    OLI_setYPositionCM(list, 4, 0.0);
    Set_List_Left_Indent(indent);
    return;
  }
  const double u = 1.0 / paper;  // mm of the section per paper cm
  const double m = Border * u;
  OLI_setMarginsCM(list, 1, 9.0, 0.0);
  Init_Plot_Colour_Table();
  Begin_Picture(list, -m, p.h + m, b_max + m, -m, paper, paper, 0.0, nullptr);
  Set_Picture_Extended_Records(1);
  Print_To_Stream(list, " 8 %d\n", 6);
  Print_To_Stream(list, " 7 %d\n", 9);
  Print_To_Stream(list, " 4 %d\n", 1);
  Print_To_Stream(list, " 38 %d %s %d\n", 0, " ", 0);
  Set_Picture_Dimension_Style(8);
  Set_Picture_Colour_By_Index(0);

  const double xc = b_max / 2.0;
  Section_Plot_Rec plot;
  Init_Section_Plot_Rec(&plot);
  plot.profile = &p;
  plot.x0 = xc;
  plot.y0 = 0.0;
  plot.fill_colour = 5;
  plot.outline_colour = 0;
  plot.line_weight = 1;
  plot.scale = u;
  Plot_Cross_Section(&plot, list, 0, 0, 0);

  if (e.h_ni > 0.001)
    Plot_Rectangle(xc - p.t_w / 2.0, e.z_ni - e.h_ni / 2.0, xc + p.t_w / 2.0, e.z_ni + e.h_ni / 2.0, 0, 64, 1, 0);
  Set_Picture_Colour_By_Index(10);
  Draw_Picture_Labelled_Double_Arrow(xc, e.z_s_eff, "y", "z", 0.6, Pi / 2.0);
  Set_Picture_Colour_By_Index(0);
  // From the top edge to the effective centroid, right of the web.
  const double x_right = xc + 0.8 * m;
  Draw_Picture_Dimension(x_right, 0.0, x_right, e.z_s_eff, 0.1, 0);
  // The effective web parts beside the ineffective zone, left of the web.
  if (std::fabs(e.z_s_eff - e.z_s) > 0.1 && e.h_ni > 0.001) {
    const double x_left = xc - 0.8 * m;
    const double top = p.t_fo + e.s_o, bottom = p.h - p.t_fu - e.s_u;
    Draw_Picture_Dimension(x_left, top, x_left, e.z_ni - e.h_ni / 2.0, 0.1, 0);
    Draw_Picture_Dimension(x_left, e.z_ni + e.h_ni / 2.0, x_left, bottom, 0.1, 0);
  }
  Print_To_Stream(list, " -1\n");
  Set_Picture_Dimension_Style(0);
  OLI_setMarginsCM(list, 1, 0.0, 0.0);
  OLI_setYPositionCM(list, 4, 0.0);
  OLI_setYPositionCM(list, 1, -0.5);
  Set_List_Left_Indent(indent);
}
