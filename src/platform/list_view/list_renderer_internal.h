// The renderer of a list's pages, shared by its parts: the page geometry, the palette and the
// renderer's state with its steps (pages and items, text, tables, pictures).
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/list_view/list_markup.h"
#include "platform/list_view/list_renderer.h"
#include "platform/list_view/list_symbols.h"

namespace list_render_internal {

constexpr double Cm = 72.0 / 2.54;
constexpr double Page_Width = 21.0 * Cm;
constexpr double Page_Height = 29.7 * Cm;
constexpr double Area_Left = 2.0 * Cm;
constexpr double Area_Width = 17.0 * Cm;
constexpr double Area_Right = Area_Left + Area_Width;
constexpr double Head_Baseline = 1.3 * Cm;
constexpr double Head_Rule = 1.5 * Cm;
constexpr double Body_Top = 1.9 * Cm;
constexpr double Body_Bottom = 28.3 * Cm;
constexpr double Far = 1e5;  // points; anything farther off the page is dropped
constexpr std::size_t Longest_Text = 4000;
constexpr int Most_Pages = 5000;
// Space that a table or picture block keeps below itself; the writers move back up by about
// this much after a one-line block.
constexpr double Block_Space = 0.6 * Cm;

const char* const Text_Family = "DejaVu Sans, sans-serif";
const char* const Table_Family = "DejaVu Sans Mono, monospace";

// The font size of a text style: its characters per line of the text area, for a font whose
// characters are 0.6 em wide on average.
inline double Style_Size(int style) { return Area_Width / List_Style_Characters(style) / 0.6; }
inline bool Style_Bold(int style) { return style == 5; }
inline double Line_Height(double size) { return size * 1.28; }

struct Rgb { double r = 0, g = 0, b = 0; };

// The list library's palette of fill colours 0 … 64: 0 white, 1 … 8 greys, then four rows of
// 14 hues (light, medium, strong, dark), 61 … 63 dark greys, 64 black.
inline Rgb Palette_Colour(int n) {
  if (n <= 0 || n > 64) return {1, 1, 1};
  if (n <= 8) {
    const double v = 0.94 - (n - 1) * 0.08;
    return {v, v, v};
  }
  if (n >= 61) {
    const double v = n == 64 ? 0.0 : 0.30 - (n - 61) * 0.08;
    return {v, v, v};
  }
  const int k = n - 9;            // 0 … 51
  const int row = k / 14;         // 0 light … 3 dark
  const double hue = (k % 14) / 14.0 * 6.0;
  const double sat = std::array<double, 4>{0.30, 0.55, 0.85, 0.85}[row];
  const double val = std::array<double, 4>{1.00, 0.95, 0.90, 0.50}[row];
  const int i = static_cast<int>(hue) % 6;
  const double f = hue - std::floor(hue);
  const double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
  switch (i) {
    case 0: return {val, t, p};
    case 1: return {q, val, p};
    case 2: return {p, val, t};
    case 3: return {p, q, val};
    case 4: return {t, p, val};
    default: return {val, p, q};
  }
}

struct Picture_Look {
  Rgb line;
  Rgb fill;
  double line_width = 0.5;   // points
  std::vector<double> dash;  // points
  double text_size = 0;      // points; 0: from the style
  int text_style = 4;
  double angle = 0;          // degrees, counter-clockwise on the page
  int pattern = 0;           // fill pattern: 0 solid, else hatched (see Fill_Path)
};

class List_Renderer {
 public:
  // total_pages: the page count for the page heads ("Seite n von m"), 0 while counting.
  List_Renderer(const List_Document_Rec& doc, List_Render_Result_Rec* result, int total_pages)
      : doc_(doc), result_(result), total_pages_(total_pages), symbol_folder_(List_Symbol_Folder()) {}

  int Run(std::FILE* out);

 private:
  const List_Document_Rec& doc_;
  List_Render_Result_Rec* result_;
  int total_pages_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  PangoFontMap* font_map_ = nullptr;
  PangoContext* context_ = nullptr;
  std::string head_;
  std::string symbol_folder_;
  std::map<std::string, List_Symbol_Rec> symbols_;   // by file name, each read once

  int page_ = 0;
  double y_ = Body_Top;
  double lowest_ = Body_Top;
  bool has_content_ = false;
  bool overflow_ = false;
  double margin_left_ = 0, margin_right_ = 0;   // cm
  std::vector<std::pair<double, double>> margin_stack_;
  double widest_right_ = Area_Left;   // right edge of the widest table since the last reset
  std::array<std::pair<int, double>, 10> slots_{};
  std::array<std::size_t, 10> slot_drawn_{};  // drawn boxes kept when the slot was stored
  std::pair<int, double> block_top_{0, Body_Top};

  // What is drawn on the current page: a text, table or picture placed later is moved down
  // below any of these that it would cover, so that records which move the position up
  // (captions under pictures, blocks beside pictures) never put text over text.
  struct Drawn_Box { double x0, x1, y0, y1; };
  std::vector<Drawn_Box> drawn_;
  static constexpr std::size_t Most_Drawn_Boxes = 20000;

  struct Open_Entry { int id; int depth; };
  std::vector<Open_Entry> open_entries_;
  std::vector<std::pair<int, int>> recent_entries_;   // depth, id

  void Warn(int line, std::string text);

  double Left() const { return Area_Left + margin_left_ * Cm; }
  double Available_Width(double x) const;

  // ---- pages ----

  void Open_Page();
  void New_Page();
  void Ensure(double height);
  void Advance(double dy);
  void Clear_Drawn(double x0, double x1, double height);
  void Mark_Drawn(double x0, double x1, double y0, double y1);
  void Used();

  // ---- items ----

  void Item(const List_Item_Rec& item);
  void Y_Position(int mode, double cm);
  void Bookmark(int kind, const std::string& text);

  // ---- text ----

  PangoLayout* Make_Layout(const List_Marked_Text_Rec& m, const char* family, double size, bool bold,
                           double cell = 0.0);

  static void Widen_Blanks_After_Narrow_Runs(const List_Marked_Text_Rec& m, double cell, PangoAttrList* attrs);
  List_Marked_Text_Rec Marked(const std::string& text, int line);
  double Unit_Length(int unit, double value, double char_width, double margin_x) const;

  void Set_Tabs(PangoLayout* layout, const List_Paragraph_Format_View_Rec& f, double x0, double width,
                double size);

  void Draw_Wrapped(PangoLayout* layout, double x0, double line_height);
  static bool Lines_Fit(PangoLayout* layout, double width);
  bool Formula_Layout(PangoLayout* layout, const List_Marked_Text_Rec& m, double width);
  void Text_Line(const List_Item_Rec& item);
  static List_Marked_Text_Rec Blank_Before_Tabs(List_Marked_Text_Rec m);
  void Title_Line(const List_Block_Line_Rec& line, int style, bool bold);

  // ---- tables ----

  struct Table_Geometry {
    double x0, size, cw, row_height, width;
    bool framed;
  };

  void Table_Row(const List_Marked_Text_Rec& m, const Table_Geometry& g);
  void Table_Frame(const List_Table_View_Rec& t, const Table_Geometry& g, double top, double head_bottom);
  void Table(const List_Table_View_Rec& t);
  static std::pair<int, int> Visible_Columns(const std::string& utf8);
  double Mono_Advance(double size);

  // ---- pictures ----

  struct Picture_Map {
    double x0, y0, kx, ky, x1, y2, length;   // length: points per paper cm
    bool Point(double x, double y, double* px, double* py) const {
      *px = x0 + (x - x1) * kx;
      *py = y0 + (y2 - y) * ky;
      return std::fabs(*px) < Far && std::fabs(*py) < Far;
    }
  };

  void Picture(const List_Picture_View_Rec& p);
  void Stroke_Look(const Picture_Look& look);

  void Picture_Text(const Picture_Map& map, const Picture_Look& look, const List_Picture_Record_View_Rec& r,
                    double x, double y, double angle, int h_align, int v_align);

  void Fill_Path(const Picture_Look& look, const Picture_Map& map);
  const List_Symbol_Rec& Symbol(const std::string& reference, int line);
  void Framed_Name(double px, double py, const std::string& name);
  void Draw_Picture_Records(const List_Picture_View_Rec& p, const Picture_Map& map, int depth = 0);
};

}  // namespace list_render_internal
