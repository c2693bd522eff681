#include "profiles/attachment_footprint.h"

#include <cmath>
#include <initializer_list>

#include "profiles/profile_geometry.h"

int Attachment_Span_Outer_Flag = 1;

namespace {

bool Is_Channel(const Steel_Profile_Rec* p) {
  return p->profile_class == Profile_Class_C || p->profile_class == Profile_Class_U;
}

void Clear(std::initializer_list<double*> outputs) {
  for (double* o : outputs)
    if (o) *o = 0.0;
}

void Store(double* to, double value) {
  if (to) *to = value;
}

}  // namespace

int Is_Channel_Or_Trapezoid_Profile(const Steel_Profile_Rec* p) {
  if (!p) return 0;
  return Is_Channel(p) || p->profile_class == Profile_Class_Trapezoid ? 1 : 0;
}

void Get_Trapezoid_Web_Geometry(const Steel_Profile_Rec* p, double x, double* alpha, double* W, double* travel,
                                double* offset) {
  Clear({alpha, W, travel, offset});
  if (!p) return;
  const double a = Get_Profile_Web_Inclination(p);
  const double tan_a = std::tan(a), w = p->t_w / std::cos(a);
  Store(alpha, a);
  Store(W, w);
  Store(travel, (p->h + x / 2 - p->t_fo / 2) * tan_a);
  Store(offset, (p->b_fu + x * tan_a - w) / 2);
}

void Get_Attachment_Footprint_Offsets(const Steel_Profile_Rec* p, double x, double* alpha, double* W, double* travel,
                                      double* offset) {
  Clear({alpha, W, travel, offset});
  if (!p) return;
  if (Is_Channel(p)) Store(offset, (p->h - p->t_fo) / 2);
  else if (p->profile_class == Profile_Class_Trapezoid) Get_Trapezoid_Web_Geometry(p, x, alpha, W, travel, offset);
}

double Get_Attachment_Footprint_Thickness(const Steel_Profile_Rec* p) {
  if (!p) return 0.0;
  if (Is_Channel(p)) return p->t_fo;
  if (p->profile_class == Profile_Class_Trapezoid) return p->t_w / std::cos(Get_Profile_Web_Inclination(p));
  return p->t_w;
}

double Get_Attachment_Footprint_Span(const Steel_Profile_Rec* p, double x) {
  if (!p) return 0.0;
  if (Is_Channel(p)) return Attachment_Span_Outer_Flag ? p->t_fo + (p->h - p->t_fo) : p->h - p->t_fo;
  if (p->profile_class == Profile_Class_Trapezoid) {
    const double a = Get_Profile_Web_Inclination(p);
    return p->b_fu + x * std::tan(a) - p->t_w / std::cos(a);
  }
  return Attachment_Span_Outer_Flag ? p->t_w : 0.0;
}

void Set_Attachment_Span_Outer(int value) { Attachment_Span_Outer_Flag = value; }

int Get_Attachment_Span_Outer() { return Attachment_Span_Outer_Flag; }
