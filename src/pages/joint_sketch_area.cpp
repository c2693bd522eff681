#include "pages/joint_sketch_area.h"

#include <cmath>

#include "joint/joint_geometry.h"
#include "pages/connection_page_rows.h"
#include "pages/input_pages.h"
#include "screen_drawing/screen_sketch.h"
#include "sheetkit/view_items.h"

namespace {

double* Clamp_Length(void* number) { return Clamp_Number(number, 0.0, HUGE_VAL); }

// The callbacks index the per-side fields; a side out of range falls back to the right one.
int Page_Side() { return Joint_Page_State.page_side == 1 ? 1 : 0; }

}  // namespace

void Draw_Joint_Sketch_Callback(int x0, int y0, int x1, int y1, void* data) {
  auto* geometry = static_cast<Joint_Geometry_Rec*>(data);
  if (geometry == nullptr) return;
  Page_To_Joint_Record(geometry);
  Init_Screen_Sketch_Context(Joint_Page_State.sketch_on_settings_page, Joint_Page_State.sketch_side);
  Joint_Page_State.sketch_extent = Draw_Joint_Sketch_On_Screen(x0, y0, x1, y1, 0.0, geometry);
  Joint_Record_To_Page(geometry);
}

void Add_Joint_Sketch_Area(int area, int x0, int y0, int x1, int y1, Joint_Geometry_Rec* geometry) {
  Joint_Page_State.sketch_on_settings_page = 1;
  Joint_Page_State.sketch_side = geometry != nullptr ? geometry->side : 0;
  Add_View_Draw_Area(area, x0, y0, x1, y1, geometry, Draw_Joint_Sketch_Callback);
}

void* Clamp_Beam_Slope(void* number) { return Clamp_Number(number, -85.0, 85.0); }

void* Clamp_Contact_Percent(void* number) { return Clamp_Number(number, 0.0, 75.0); }

void* On_Haunch_Angle_Edited(void* number) {
  double* v = Clamp_Number(number, -85.0, 85.0);
  if (v == nullptr) return v;
  const int k = Page_Side();
  Joint_Page_State_Rec& s = Joint_Page_State;
  s.haunch_height[k] = Calc_Haunch_Height(s.haunch_length[k], s.beam_slope[k], *v);
  return v;
}

void* On_Haunch_Length_Edited(void* number) {
  double* v = Clamp_Length(number);
  if (v == nullptr) return v;
  const int k = Page_Side();
  Joint_Page_State_Rec& s = Joint_Page_State;
  s.haunch_height[k] = Calc_Haunch_Height(*v, s.beam_slope[k], s.haunch_angle[k]);
  return v;
}

void* On_Haunch_Height_Edited(void* number) {
  double* v = Clamp_Length(number);
  if (v == nullptr) return v;
  const int k = Page_Side();
  Joint_Page_State_Rec& s = Joint_Page_State;
  s.haunch_angle[k] = Calc_Diagonal_Stiffener_Angle(s.haunch_length[k], s.beam_slope[k], *v);
  return v;
}
