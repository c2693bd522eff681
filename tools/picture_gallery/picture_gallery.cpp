// picture_gallery OUT.OLI: a list of one picture per family of composite symbols and
// diagrams (areas with openings and oblongs, marks and labels, type symbols, arrows and arrow
// bands, dimension chains, leader texts and hatched strips, value diagrams, chart frames,
// curve pictures and distribution diagrams), each under a title line. Exit code 0 when the
// list was written.
#include <cmath>
#include <cstdio>

#include "foundation/code_page.h"
#include "foundation/pointer_array.h"
#include "list/chart_frames.h"
#include "list/dimension_chains.h"
#include "list/distribution_diagrams.h"
#include "list/formula_lines.h"
#include "list/leader_texts.h"
#include "list/list_stream.h"
#include "list/picture_areas.h"
#include "list/picture_arrows.h"
#include "list/picture_primitives.h"
#include "list/picture_records.h"
#include "list/picture_symbols.h"
#include "list/value_diagrams.h"

namespace {

void Title(FILE* f, const char* text) { Print_Formula_Text(f, "%s", text); }

void End(FILE* f) { Print_To_Stream(f, " -1\n"); }

void Areas(FILE* f) {
  Title(f, "Flächen mit Öffnungen und Langlöcher"_cp);
  Begin_Picture(f, 0, 0, 16, 6, 1, 1, 0, nullptr);
  Set_Picture_Colour(11);
  double ox[5] = {0.5, 6, 6, 3, 0.5}, oy[5] = {0.5, 0.5, 4.5, 5.5, 4.5};
  double hx[4] = {1.2, 2.6, 2.6, 1.2}, hy[4] = {1.2, 1.2, 2.4, 2.4};
  const int counts[1] = {4};
  const double cx[2] = {4.3, 4.5}, cy[2] = {1.8, 3.8}, area[2] = {M_PI * 0.36, M_PI * 0.16};
  Draw_Picture_Filled_Area_With_Holes(5, ox, oy, 1, counts, hx, hy, 2, cx, cy, area);
  Set_Picture_Colour(1);
  Draw_Picture_Polyline(5, ox, oy);
  Set_Picture_Colour(43);
  Draw_Picture_Filled_Oblong(9.5, 4.3, 4, 1.6);
  Draw_Picture_Filled_Oblong(14, 3, 1.2, 3);
  Set_Picture_Colour(1);
  Draw_Picture_Oblong_Outline(9.5, 4.3, 4, 1.6);
  Draw_Picture_Oblong_Outline(14, 3, 1.2, 3);
  Draw_Picture_Oblong_Outline(9.5, 1.5, 5, 1);
  End(f);
}

void Symbols(FILE* f) {
  Title(f, "Pfeil mit Fuß, Dreiecksmarken, Lager, Doppelpfeil und Bewehrung"_cp);
  Begin_Picture(f, 0, 0, 16, 7, 1, 1, 0, nullptr);
  Draw_Picture_Ticked_Arrow(1, 1, 2, M_PI / 2, "F");
  Draw_Picture_Ticked_Arrow(2, 1, 2, 0, "H");
  Draw_Picture_Triangle_Mark(5, 5, "+0.00", 1, 1.5);
  Draw_Picture_Triangle_Mark_Underlined(7, 5, "OK", 1.5);
  Draw_Picture_Triangle_Mark_With_Line(10, 5, 1.5, "+3.20", "Decke", 1, 1.5);
  Draw_Picture_Standing_Triangle(5, 2, 0, 1, 1, 1, 3);
  Draw_Picture_Hatched_Base(7, 1.5, 0, 3);
  Draw_Picture_Open_Double_Arrow(9, 1, 13, 2, "l = 4.12", "");
  Draw_Picture_Reinforcement_Label(9, 3.2, 15, 3.2, 0.15, 2, 4, 15, 13.4, 0.03, 2, 1);
  End(f);
}

void Types(FILE* f) {
  Title(f, "Typsymbole 0 bis 7");
  Begin_Picture(f, 0, 0, 16, 3, 1, 1, 0, nullptr);
  for (int t = 0; t < 8; ++t) {
    Draw_Picture_Type_Symbol(0, t, 1, 1.3 + 1.95 * t, 1.5, 0.3);
    char number[8];
    std::snprintf(number, sizeof number, "%d", t);
    Print_Picture_Text_Centred(1.3 + 1.95 * t, 0.3, number);
  }
  End(f);
}

void Arrows(FILE* f) {
  Title(f, "Pfeile, Lastbänder und Pfeile entlang einer Linie"_cp);
  Begin_Picture(f, 0, 0, 16, 9, 1, 1, 0, nullptr);
  Draw_Picture_Arrow_Symbol(1.5, 8, M_PI, 1.2, 0.3, 0.2, 0);
  Draw_Picture_Arrow_Symbol(1.5, 7.3, M_PI, 1.2, 0.3, 0.2, 1);
  Draw_Picture_Arrow_Symbol(1.5, 6.6, M_PI, 1.2, 0.3, 0.2, 2);
  Draw_Picture_Labelled_Arrow(4, 6.5, 2 * M_PI / 3, 1.2, 0.3, 0.2, 2, 0.3, "P");
  Draw_Picture_Arrow_Between(5, 7, 6.5, 8, 0.3, 0.2, 2);
  Draw_Picture_Arc_Arrow(8.5, 7.2, 0.8, 0, 4.5, 0.3, 0.2, 2, 0.3, "M");
  Draw_Picture_Arrow_Band(10, 6.5, 15, 6.5, 1, 0.3, "q = 5 kN/m");
  Draw_Picture_Tapered_Arrow_Band(1, 3, 7, 3, 0.6, 1.6, 0.3, "Trapezlast");
  End(f);
  // Arrows along lines belong to drawings in millimetres: 1 cm on paper for 100 mm.
  Title(f, "Pfeile entlang einer Linie, in x, in y und normal zur Linie");
  Begin_Picture(f, 0, -200, 1600, 500, 0.01, 0.01, 0, nullptr);
  Draw_Picture_Line_Arrows_Along(100, 400, 700, 400, 2, -2);
  Draw_Picture_Line_Arrows_Y(900, 250, 1500, 250, 80, 200);
  Draw_Picture_Line_Arrows_X(300, -100, 500, 200, 120, 40);
  Draw_Picture_Line_Arrows_Normal(900, -150, 1500, 0, 100, 100);
  End(f);
}

void Chains_And_Leaders(FILE* f) {
  Title(f, "Maßketten, Hinweistexte und schraffierter Streifen"_cp);
  Begin_Picture(f, 0, -1, 16, 7, 1, 1, 0, nullptr);
  double xs[5] = {1, 3, 6.5, 4, 8}, ys[5] = {2, 3, 2.5, 4, 2};
  Set_Picture_Colour(1);
  Draw_Picture_Polyline(-5, xs, ys);
  PtrArr_Rec points;
  Init_PtrArr(&points, 0);
  for (int i = 0; i < 5; ++i) Add_Chain_Point(&points, xs[i], ys[i]);
  Draw_Picture_Dimension_Chain_Axis(&points, "mm", 2, 0.8, 0.1, 0, 0);
  for (int i = 0; i < 5; ++i) Add_Chain_Point(&points, xs[i], ys[i]);
  Draw_Picture_Dimension_Chain_Axis(&points, "mm", 1, 0.3, 0.1, 0, 0);
  Clear_PtrArr(&points);
  Draw_Picture_Leader_Text(4, 4, 5.5, 5.5, 0.3, "Blech t = %d mm", 10);
  Draw_Picture_Leader_Text_Flagged(6.5, 2.5, 8, 4.5, 0, 0.3, "%s", "Stütze"_cp);
  Draw_Picture_Hatched_Strip(10, 2, 15, 2, 0.5, 0);
  Draw_Picture_Hatched_Strip(10, 4, 15, 5, 0.5, 1);
  End(f);
}

void Value_Diagram(FILE* f) {
  Title(f, "Wertediagramm entlang einer Linie");
  Begin_Picture(f, 0, -3, 16, 3, 1, 1, 0, nullptr);
  Picture_Value_Diagram_Rec d;
  Init_Picture_Value_Diagram(&d, 5);
  d.start_x = 1, d.end_x = 15;
  const double positions[5] = {0, 3.5, 7, 10.5, 14}, values[5] = {1.5, -1, 2, 0.5, -1.5};
  for (int i = 0; i < 5; ++i) d.positions[i] = positions[i], d.values[i] = values[i];
  d.side_switch = 0;
  Draw_Picture_Value_Diagram(&d);
  Free_Picture_Value_Diagram(&d);
  Print_Picture_Text_Bold(1, 2.5, "My [kNm]");
  End(f);
}

void Charts(FILE* f) {
  Title(f, "Diagrammrahmen mit Kurve");
  Picture_Chart_Rec c;
  Init_Picture_Chart(&c);
  c.width = 12, c.height = 6;
  c.x_min = -2, c.x_max = 20, c.y_min = -1, c.y_max = 8;
  c.x_step = 5, c.y_step = 2, c.grid = 1;
  std::snprintf(c.x_label, sizeof c.x_label, "%s", "w [mm]");
  c.y_label = "M [kNm]";
  if (Begin_Picture_Chart(f, &c) == 0) {
    Set_Picture_Colour(55);
    Set_Picture_Line_Pattern(0);
    Print_To_Stream(f, " 4 %d\n", 3);
    double px = 0, py = 0;
    for (int i = 1; i <= 40; ++i) {
      const double x = i * 0.5, y = 7.5 * (1 - std::exp(-x / 4));
      Draw_Picture_Line(px, py, x, y);
      px = x, py = y;
    }
    End_Picture_Chart();
  }
  Title(f, "Kurvenbild");
  const double xs[6] = {-1, 0, 1, 2, 3, 4}, ys[6] = {-0.5, 0, 1.5, 2, 1.2, 0.4};
  Print_Curve_Picture(f, 6, xs, ys, 1, 0, 8, 3);
}

void Distributions(FILE* f) {
  Title(f, "Verteilungen");
  Begin_Picture(f, 0, 0, 16, 7, 1, 1, 0, nullptr);
  const double positions[6] = {0, 1, 2, 3, 4, 5}, values[6] = {0, 2.5, 6, 9, 11, 12};
  Draw_Picture_Distribution(0.5, 0.5, 6.5, 6, positions, values, 6, "Spannung", "sigma [N/mm²]"_cp, 0.3);
  const double mixed[7] = {-3, -1, 1, 4, 3, 1, -2};
  Draw_Picture_Distribution_Even(9, 0.5, 15.5, 6, 0, 6, mixed, 7, "Querkraft", "V [kN]", 0.3);
  End(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.OLI\n", argv[0]);
    return 2;
  }
  FILE* f = std::fopen(argv[1], "w");
  if (!f) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  Areas(f);
  Symbols(f);
  Types(f);
  Arrows(f);
  Chains_And_Leaders(f);
  Value_Diagram(f);
  Charts(f);
  Distributions(f);
  End_List_Paragraph(f);
  Picture_State.stream = nullptr;
  return std::fclose(f) == 0 ? 0 : 1;
}
