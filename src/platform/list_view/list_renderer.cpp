// Page layout of a list: A4 portrait, a page head with the contents entry (position number and
// title) and the page number, paragraph lines wrapped in the text area, tables kept row by
// row with their head repeated on a new page, pictures kept whole, headings as the outline.
#include "platform/list_view/list_renderer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/list_view/list_markup.h"
#include "platform/list_view/list_symbols.h"

namespace {

// PNG bytes held in memory, handed to cairo piece by piece.
struct Png_Reader {
  const std::string& bytes;
  std::size_t at;
};

cairo_status_t Read_Png_Bytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Png_Reader*>(closure);
  if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

namespace {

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
double Style_Size(int style) { return Area_Width / List_Style_Characters(style) / 0.6; }
bool Style_Bold(int style) { return style == 5; }
double Line_Height(double size) { return size * 1.28; }

struct Rgb { double r = 0, g = 0, b = 0; };

// The list library's palette of fill colours 0 … 64: 0 white, 1 … 8 greys, then four rows of
// 14 hues (light, medium, strong, dark), 61 … 63 dark greys, 64 black.
Rgb Palette_Colour(int n) {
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

cairo_status_t Write_To_File(void* closure, const unsigned char* data, unsigned int length) {
  if (!closure) return CAIRO_STATUS_SUCCESS;   // the counting pass writes nothing
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

// Depth of a heading from its number ("1.2.3. Text" is 3); 0 without a number.
int Heading_Depth(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int depth = 0;
  for (;;) {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start || i >= text.size() || text[i] != '.') break;
    ++i;
    ++depth;
  }
  return depth;
}

std::string Trimmed(std::string s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  const std::size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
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

  int Run(std::FILE* out) {
    surface_ = cairo_pdf_surface_create_for_stream(Write_To_File, out, Page_Width, Page_Height);
    cr_ = cairo_create(surface_);
    font_map_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(font_map_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    // Glyphs at their own advances, not rounded to whole points: a label's width on the page is
    // the font's, as the drawings reckon it when they keep labels clear of lines.
    pango_context_set_round_glyph_positions(context_, FALSE);

    for (const auto& item : doc_.items)
      if (item.kind == List_Item_Kind::Contents) {
        head_ = Trimmed(List_Markup_Plain_Text(item.text));
        break;
      }
    if (!head_.empty()) cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, head_.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "JX-EC3");

    Open_Page();
    for (const auto& item : doc_.items) {
      Item(item);
      if (overflow_) {
        Warn(item.line, "the list is longer than 5000 pages; the rest is not rendered");
        break;
      }
    }
    cairo_show_page(cr_);

    g_object_unref(context_);
    g_object_unref(font_map_);
    const cairo_status_t drawing = cairo_status(cr_);
    cairo_destroy(cr_);
    cairo_surface_finish(surface_);
    const cairo_status_t status = drawing != CAIRO_STATUS_SUCCESS ? drawing : cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    result_->pages = page_;
    if (status != CAIRO_STATUS_SUCCESS) {
      result_->error = cairo_status_to_string(status);
      return 1;
    }
    return 0;
  }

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

  void Warn(int line, std::string text) {
    if (static_cast<int>(result_->warnings.size()) < List_Warning_Limit)
      result_->warnings.push_back({line, std::move(text)});
  }

  double Left() const { return Area_Left + margin_left_ * Cm; }
  double Available_Width(double x) const {
    double w = Area_Right - margin_right_ * Cm - x;
    if (w < 2.0 * Cm) w = std::max(2.0 * Cm, Page_Width - 0.5 * Cm - x);
    return w;
  }

  // ---- pages ----

  void Open_Page() {
    ++page_;
    y_ = Body_Top;
    lowest_ = Body_Top;
    has_content_ = false;
    drawn_.clear();
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* font = pango_font_description_from_string(Text_Family);
    pango_font_description_set_absolute_size(font, 8.0 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    cairo_set_source_rgb(cr_, 0.25, 0.25, 0.25);
    if (!head_.empty()) {
      pango_layout_set_text(layout, head_.c_str(), -1);
      cairo_move_to(cr_, Area_Left, Head_Baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
      pango_cairo_update_layout(cr_, layout);
      pango_cairo_show_layout(cr_, layout);
    }
    std::string number = "Seite " + std::to_string(page_);
    if (total_pages_ > 0) number += " von " + std::to_string(total_pages_);
    pango_layout_set_text(layout, number.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    cairo_move_to(cr_, Area_Right - logical.width / double(PANGO_SCALE),
                  Head_Baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
    pango_cairo_update_layout(cr_, layout);
    pango_cairo_show_layout(cr_, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_set_line_width(cr_, 0.4);
    cairo_move_to(cr_, Area_Left, Head_Rule);
    cairo_line_to(cr_, Area_Right, Head_Rule);
    cairo_stroke(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
  }

  void New_Page() {
    if (page_ >= Most_Pages) {
      overflow_ = true;   // the drawing stops; the last page is ended by Run
      return;
    }
    cairo_show_page(cr_);
    Open_Page();
  }

  // Starts a new page when a block of this height does not fit below the current position.
  void Ensure(double height) {
    if (y_ + height <= Body_Bottom + 0.01) return;
    if (has_content_) New_Page();
    else y_ = Body_Top;
  }

  // Moves the position; what comes next finds its page through Ensure, so that a move past
  // the foot of the last page leaves no empty page behind.
  void Advance(double dy) {
    y_ = std::max(Body_Top, y_ + dy);
  }

  // Moves the position down until a block of this width and height at x0 covers nothing
  // drawn on the page. Every step goes to the foot of a drawn box, so it ends.
  void Clear_Drawn(double x0, double x1, double height) {
    constexpr double Slack = 0.5;   // points: boxes that only touch do not count
    if (!(x1 - x0 > Slack) || !(height > Slack)) return;
    for (std::size_t steps = 0; steps <= drawn_.size(); ++steps) {
      bool moved = false;
      for (const auto& b : drawn_) {
        if (x0 < b.x1 - Slack && x1 > b.x0 + Slack && y_ < b.y1 - Slack && y_ + height > b.y0 + Slack) {
          y_ = b.y1;
          moved = true;
        }
      }
      if (!moved) return;
    }
  }

  void Mark_Drawn(double x0, double x1, double y0, double y1) {
    if (x1 > x0 && y1 > y0 && drawn_.size() < Most_Drawn_Boxes) drawn_.push_back({x0, x1, y0, y1});
  }

  void Used() {
    has_content_ = true;
    lowest_ = std::max(lowest_, y_);
  }

  // ---- items ----

  void Item(const List_Item_Rec& item) {
    switch (item.kind) {
      case List_Item_Kind::Text_Line: Text_Line(item); break;
      case List_Item_Kind::Space: Advance(item.a * Cm); break;
      case List_Item_Kind::Page_Break: if (has_content_) New_Page(); break;
      case List_Item_Kind::Y_Position: Y_Position(item.mode, item.a); break;
      case List_Item_Kind::Reserve: if (item.a > 0) Ensure(item.a * Cm); break;
      case List_Item_Kind::Margins:
        margin_left_ = std::clamp(item.a, 0.0, 19.0);
        margin_right_ = std::clamp(item.b, 0.0, 15.0);
        break;
      case List_Item_Kind::Margins_Char: {
        // Characters of the table font; a block beside the tables counts from their right edge.
        const double cw = Mono_Advance(Style_Size(4));
        const double base = (item.mode & 0x80000) ? widest_right_ - Area_Left : 0.0;
        margin_left_ = std::clamp((base + std::clamp(item.a, 0.0, 200.0) * cw) / Cm, 0.0, 19.0);
        margin_right_ = std::clamp(std::clamp(item.b, 0.0, 200.0) * cw / Cm, 0.0, 15.0);
        break;
      }
      case List_Item_Kind::Reset_Max_Margin:
        widest_right_ = Area_Left;
        break;
      case List_Item_Kind::Push_Margins:
        // A bounded stack: a list that only pushes cannot grow it without end.
        if (margin_stack_.size() < 64) margin_stack_.push_back({margin_left_, margin_right_});
        break;
      case List_Item_Kind::Pop_Margins:
        if (!margin_stack_.empty()) {
          margin_left_ = margin_stack_.back().first;
          margin_right_ = margin_stack_.back().second;
          margin_stack_.pop_back();
        }
        break;
      case List_Item_Kind::Store_Y:
        if (item.mode >= 0 && item.mode < 10) {
          slots_[item.mode] = {page_, y_};
          slot_drawn_[item.mode] = drawn_.size();
        }
        break;
      case List_Item_Kind::Restore_Y:
        if (item.mode >= 0 && item.mode < 10 && slots_[item.mode].first == page_) {
          y_ = slots_[item.mode].second;
          // Going back up means writing over what came since (a frame and its lines).
          if (slot_drawn_[item.mode] < drawn_.size()) drawn_.resize(slot_drawn_[item.mode]);
        }
        break;
      case List_Item_Kind::Bookmark: Bookmark(item.mode, item.text); break;
      case List_Item_Kind::Contents: {
        const std::string head = Trimmed(List_Markup_Plain_Text(item.text));
        if (!head.empty()) head_ = head;   // heads the pages from the next one on
        break;
      }
      case List_Item_Kind::Table:
        if (item.index >= 0 && item.index < static_cast<int>(doc_.tables.size())) Table(doc_.tables[item.index]);
        break;
      case List_Item_Kind::Picture:
        if (item.index >= 0 && item.index < static_cast<int>(doc_.pictures.size())) Picture(doc_.pictures[item.index]);
        break;
    }
  }

  // Modes of the vertical position: 1 and 256 move by the distance, 512 keeps the top of the
  // next block, 1024 returns to it (a block beside a picture), 4 goes below all that was
  // drawn since.
  void Y_Position(int mode, double cm) {
    if (mode & 0x200) {
      block_top_ = {page_, y_};
      lowest_ = y_;
      return;
    }
    if (mode & 0x400) {
      if (block_top_.first == page_) y_ = block_top_.second;
      return;
    }
    if (mode & 0x4) {
      y_ = std::max(y_, lowest_);
      Advance(cm * Cm);
      return;
    }
    if (mode & 0x101) Advance(cm * Cm);
  }

  void Bookmark(int kind, const std::string& text) {
    if (kind == 17) {
      if (!open_entries_.empty()) open_entries_.pop_back();
      return;
    }
    if (kind == 15) return;
    const std::string title = Trimmed(List_Markup_Plain_Text(text));
    if (title.empty()) return;
    const int depth = Heading_Depth(title);
    int parent = open_entries_.empty() ? CAIRO_PDF_OUTLINE_ROOT : open_entries_.back().id;
    if (kind != 16 && depth > 1)
      for (auto it = recent_entries_.rbegin(); it != recent_entries_.rend(); ++it)
        if (it->first == depth - 1) { parent = it->second; break; }
    char link[96];
    std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", page_, Area_Left, y_);
    const int id = cairo_pdf_surface_add_outline(surface_, parent, title.c_str(), link,
                                                 depth <= 1 ? CAIRO_PDF_OUTLINE_FLAG_OPEN
                                                            : static_cast<cairo_pdf_outline_flags_t>(0));
    const int level = depth > 0 ? depth : static_cast<int>(open_entries_.size()) + 1;
    while (!recent_entries_.empty() && recent_entries_.back().first >= level) recent_entries_.pop_back();
    recent_entries_.push_back({level, id});
    if (kind == 16) open_entries_.push_back({id, level});
  }

  // ---- text ----

  // cell > 0: a table's character cell (points). A raised, lowered or small run is narrower than
  // its cells; the room it leaves goes to the first blank after it, so that the columns after it
  // stay under their heads and boundaries while the run stays joined to its word (a unit such as
  // "MN/m²" copied from the list is one word).
  PangoLayout* Make_Layout(const List_Marked_Text_Rec& m, const char* family, double size, bool bold,
                           double cell = 0.0) {
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* font = pango_font_description_from_string(family);
    pango_font_description_set_absolute_size(font, std::clamp(size, 1.0, 300.0) * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, m.utf8.c_str(), static_cast<int>(m.utf8.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    auto insert = [&](PangoAttribute* a, const List_Text_Run_Rec& run) {
      a->start_index = static_cast<guint>(run.start);
      a->end_index = static_cast<guint>(run.end);
      pango_attr_list_insert(attrs, a);
    };
    for (const auto& run : m.runs) {
      const auto& look = run.look;
      if (look.bold) insert(pango_attr_weight_new(PANGO_WEIGHT_BOLD), run);
      if (look.underline) insert(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), run);
      const double scale = List_Text_Run_Scale(look);
      if (scale != 1.0) insert(pango_attr_scale_new(scale), run);
      if (look.superscript) insert(pango_attr_rise_new(static_cast<int>(0.33 * size * PANGO_SCALE)), run);
      if (look.subscript) insert(pango_attr_rise_new(static_cast<int>(-0.18 * size * PANGO_SCALE)), run);
      if (look.coloured)
        insert(pango_attr_foreground_new(static_cast<guint16>(look.red * 257), static_cast<guint16>(look.green * 257),
                                         static_cast<guint16>(look.blue * 257)),
               run);
    }
    if (cell > 0.0) Widen_Blanks_After_Narrow_Runs(m, cell, attrs);
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    return layout;
  }

  // Each narrowed run's lost room, (1 − scale) cells a character, added to the first blank of
  // normal width after it; a tab, which goes to its stop, takes the room up.
  static void Widen_Blanks_After_Narrow_Runs(const List_Marked_Text_Rec& m, double cell, PangoAttrList* attrs) {
    double room = 0.0;
    for (const auto& run : m.runs) {
      const double scale = List_Text_Run_Scale(run.look);
      const int end = std::min(run.end, static_cast<int>(m.utf8.size()));
      if (scale < 1.0) {
        for (int i = run.start; i < end; ++i)
          if ((static_cast<unsigned char>(m.utf8[i]) & 0xC0) != 0x80) room += (1.0 - scale) * cell;
        continue;
      }
      if (scale != 1.0) continue;
      for (int i = run.start; i < end && room > 0.0; ++i) {
        if (m.utf8[i] == '\t') room = 0.0;
        if (m.utf8[i] != ' ') continue;
        PangoRectangle ink{0, 0, 0, 0};
        PangoRectangle logical{0, 0, static_cast<int>(std::lround((cell + room) * PANGO_SCALE)), 0};
        PangoAttribute* a = pango_attr_shape_new(&ink, &logical);
        a->start_index = static_cast<guint>(i);
        a->end_index = static_cast<guint>(i + 1);
        pango_attr_list_insert(attrs, a);
        room = 0.0;
      }
    }
  }

  List_Marked_Text_Rec Marked(const std::string& text, int line) {
    std::string_view view(text);
    if (view.size() > Longest_Text) {
      Warn(line, "text line cut to 4000 characters");
      view = view.substr(0, Longest_Text);
    }
    List_Marked_Text_Rec m = Parse_List_Markup(view);
    for (auto& p : m.problems) Warn(line, p);
    return m;
  }

  double Unit_Length(int unit, double value, double char_width, double margin_x) const {
    if (unit == 4) return margin_x + value * char_width;
    if (unit == 1) return Area_Left + value * Cm;
    return margin_x + value * Cm;
  }

  void Set_Tabs(PangoLayout* layout, const List_Paragraph_Format_View_Rec& f, double x0, double width,
                double size) {
    const double char_width = 0.6 * size;
    std::vector<double> stops;
    if (!f.tabs.empty()) {
      for (const auto& t : f.tabs) {
        const double x = Unit_Length(t.unit, t.position, char_width, Left()) - x0;
        if (x > 0 && (stops.empty() || x > stops.back()) && x < 4 * width) stops.push_back(x);
      }
    }
    if (stops.empty()) {
      double step = f.interval > 0 ? Unit_Length(f.interval_unit, f.interval, char_width, 0) : 1.25 * Cm;
      if (f.interval_unit == 1 && f.interval > 0) step = f.interval * Cm;
      if (!(step >= 2.0)) step = 1.25 * Cm;
      for (double x = step; x < width + step && stops.size() < 100; x += step) stops.push_back(x);
    }
    PangoTabArray* tabs = pango_tab_array_new(static_cast<int>(stops.size()), TRUE);
    for (std::size_t i = 0; i < stops.size(); ++i)
      pango_tab_array_set_tab(tabs, static_cast<int>(i), PANGO_TAB_LEFT, static_cast<int>(std::lround(stops[i])));
    pango_layout_set_tabs(layout, tabs);
    pango_tab_array_free(tabs);
  }

  // Lays out one text (wrapped to the width) and draws it line by line from the current
  // position, breaking the page between lines.
  void Draw_Wrapped(PangoLayout* layout, double x0, double line_height) {
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(it, nullptr, &logical);
      const double top = logical.y / double(PANGO_SCALE);
      const double height = logical.height / double(PANGO_SCALE);
      const double ascent = pango_layout_iter_get_baseline(it) / double(PANGO_SCALE) - top;
      const double box = std::max(line_height, height);
      const double left = x0 + logical.x / double(PANGO_SCALE), right = left + logical.width / double(PANGO_SCALE);
      Clear_Drawn(left, right, box);
      Ensure(box);
      if (overflow_) break;
      cairo_move_to(cr_, left, y_ + (box - height) / 2 + ascent);
      pango_cairo_update_layout(cr_, layout);
      pango_cairo_show_layout_line(cr_, line);
      Mark_Drawn(left, right, y_, y_ + box);
      y_ += box;
      Used();
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
  }

  // True when no line of the layout is wider than its width allows.
  static bool Lines_Fit(PangoLayout* layout, double width) {
    bool fit = true;
    PangoLayoutIter* it = pango_layout_get_iter(layout);
    do {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(it, nullptr, &logical);
      if ((logical.x + logical.width) / double(PANGO_SCALE) > width + 0.5) fit = false;
    } while (fit && pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    return fit;
  }

  // A line with a formula after its last tab that does not fit on one line: the formula is
  // broken only after the separators its writer puts between its parts (",  "), and goes on
  // at the place where it began. Where a part is too long for that, the line may also break
  // after the tab and goes on at the left. Returns false when neither fits: the text then
  // wraps as any other.
  bool Formula_Layout(PangoLayout* layout, const List_Marked_Text_Rec& m, double width) {
    const std::size_t tab = m.utf8.rfind('\t');
    if (tab == std::string::npos || tab + 1 >= m.utf8.size()) return false;
    pango_layout_set_width(layout, -1);
    pango_layout_set_indent(layout, 0);
    PangoRectangle one;
    pango_layout_get_extents(layout, nullptr, &one);
    if (one.width / double(PANGO_SCALE) <= width) return false;   // fits as it is
    PangoRectangle start;
    pango_layout_index_to_pos(layout, static_cast<int>(tab + 1), &start);
    const double formula_x = start.x / double(PANGO_SCALE);
    PangoAttrList* attrs = pango_attr_list_copy(pango_layout_get_attributes(layout));
    if (!attrs) attrs = pango_attr_list_new();
    auto keep = [&](std::size_t a, std::size_t b) {
      if (b <= a) return;
      PangoAttribute* no_break = pango_attr_allow_breaks_new(FALSE);
      no_break->start_index = static_cast<guint>(a);
      no_break->end_index = static_cast<guint>(b);
      pango_attr_list_insert(attrs, no_break);
    };
    keep(0, tab + 1);
    std::size_t piece = tab + 1;
    for (std::size_t sep = m.utf8.find(",  ", piece); sep != std::string::npos; sep = m.utf8.find(",  ", piece)) {
      keep(piece, sep + 1);
      piece = sep + 3;
    }
    keep(piece, m.utf8.size());
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    for (const double indent : {formula_x, 0.0}) {
      if (indent >= width * 0.9) continue;
      pango_layout_set_indent(layout, static_cast<int>(-indent * PANGO_SCALE));
      if (Lines_Fit(layout, width)) return true;
    }
    return false;
  }

  void Text_Line(const List_Item_Rec& item) {
    const auto& f = doc_.formats[item.format >= 0 && item.format < static_cast<int>(doc_.formats.size()) ? item.format : 0];
    const double size = Style_Size(f.style);
    const List_Marked_Text_Rec m = Blank_Before_Tabs(Marked(item.text, item.line));
    const double char_width = 0.6 * size;
    const double first = Unit_Length(f.indent_left_unit, f.indent_left, char_width, Left());
    const double rest = f.indent_second != 0 ? Unit_Length(f.indent_second_unit, f.indent_second, char_width, Left()) : first;
    const double x0 = std::clamp(std::min(first, rest), 0.0, Page_Width - 2.0 * Cm);
    const double width = Available_Width(x0);
    PangoLayout* layout = Make_Layout(m, Text_Family, size, Style_Bold(f.style));
    bool formula = false;
    if (first == rest) {
      Set_Tabs(layout, f, x0, width, size);
      formula = Formula_Layout(layout, m, width);
    }
    if (!formula) {
      if (first == rest) {   // the formula attempt left the layout unwrapped
        g_object_unref(layout);
        layout = Make_Layout(m, Text_Family, size, Style_Bold(f.style));
      }
      pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
      pango_layout_set_indent(layout, static_cast<int>((first - rest) * PANGO_SCALE));
      Set_Tabs(layout, f, x0, width, size);
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
    Draw_Wrapped(layout, x0, Line_Height(size) * f.line_factor);
    g_object_unref(layout);
  }

  // A blank before every tab that follows a visible character: a text that reaches its tab
  // stop goes on at the next stop instead of running into the text after the tab.
  static List_Marked_Text_Rec Blank_Before_Tabs(List_Marked_Text_Rec m) {
    std::vector<int> at;
    for (std::size_t i = 1; i < m.utf8.size(); ++i)
      if (m.utf8[i] == '\t' && m.utf8[i - 1] != ' ' && m.utf8[i - 1] != '\t') at.push_back(static_cast<int>(i));
    if (at.empty()) return m;
    std::string text;
    text.reserve(m.utf8.size() + at.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < m.utf8.size(); ++i) {
      if (next < at.size() && at[next] == static_cast<int>(i)) { text += ' '; ++next; }
      text += m.utf8[i];
    }
    auto moved = [&](int offset) {
      return offset + static_cast<int>(std::lower_bound(at.begin(), at.end(), offset) - at.begin());
    };
    for (auto& run : m.runs) {
      run.start = moved(run.start);
      run.end = moved(run.end);
    }
    if (!m.runs.empty()) m.runs.front().start = 0;
    m.utf8 = std::move(text);
    return m;
  }

  void Title_Line(const List_Block_Line_Rec& line, int style, bool bold) {
    std::string text = line.text;
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    const double size = Style_Size(style);
    const List_Marked_Text_Rec m = Marked(text, line.line);
    const double x0 = Left();
    PangoLayout* layout = Make_Layout(m, Text_Family, size, bold || Style_Bold(style));
    pango_layout_set_width(layout, static_cast<int>(Available_Width(x0) * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    Draw_Wrapped(layout, x0, Line_Height(size));
    g_object_unref(layout);
  }

  // ---- tables ----

  struct Table_Geometry {
    double x0, size, cw, row_height, width;
    bool framed;
  };

  void Table_Row(const List_Marked_Text_Rec& m, const Table_Geometry& g) {
    auto char_x = [&](double c, double edge) { return c < 0 ? edge : g.x0 + c * g.cw; };
    for (const auto& mark : m.marks) {
      if (!mark.raster) continue;
      const Rgb c = Palette_Colour(mark.value & 0xFF);
      const double xa = char_x(mark.x1, g.x0), xb = char_x(mark.x2, g.x0 + g.width);
      const double ya = mark.y1 < 0 ? y_ : y_ + std::clamp(mark.y1, 0.0, 1.0) * g.row_height;
      const double yb = mark.y2 < 0 ? y_ + g.row_height : y_ + std::clamp(mark.y2, 0.0, 1.0) * g.row_height;
      cairo_set_source_rgb(cr_, c.r, c.g, c.b);
      cairo_rectangle(cr_, std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya));
      cairo_fill(cr_);
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
    PangoLayout* layout = Make_Layout(m, Table_Family, g.size, false, g.cw);
    PangoTabArray* tabs = pango_tab_array_new(1, TRUE);
    pango_tab_array_set_tab(tabs, 0, PANGO_TAB_LEFT, static_cast<int>(std::lround(8 * g.cw)));
    pango_layout_set_tabs(layout, tabs);
    pango_tab_array_free(tabs);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double height = logical.height / double(PANGO_SCALE);
    if (line) {
      cairo_move_to(cr_, g.x0, y_ + (g.row_height - height) / 2 + baseline);
      pango_cairo_update_layout(cr_, layout);
      pango_cairo_show_layout_line(cr_, line);
    }
    g_object_unref(layout);
    for (const auto& mark : m.marks) {
      if (mark.raster) continue;
      const double xa = char_x(mark.x1, g.x0), xb = char_x(mark.x2, g.x0 + g.width);
      const double ya = y_ + std::clamp(mark.y1, 0.0, 1.0) * g.row_height;
      const double yb = y_ + std::clamp(mark.y2, 0.0, 1.0) * g.row_height;
      cairo_set_line_width(cr_, 0.6);
      cairo_move_to(cr_, xa, ya);
      cairo_line_to(cr_, xb, yb);
      cairo_stroke(cr_);
    }
    y_ += g.row_height;
    Used();
  }

  void Table_Frame(const List_Table_View_Rec& t, const Table_Geometry& g, double top, double head_bottom) {
    if (!g.framed || y_ <= top) return;
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, 0.6);
    cairo_rectangle(cr_, g.x0, top, g.width, y_ - top);
    cairo_stroke(cr_);
    if (head_bottom > top && head_bottom < y_) {
      cairo_move_to(cr_, g.x0, head_bottom);
      cairo_line_to(cr_, g.x0 + g.width, head_bottom);
      cairo_stroke(cr_);
    }
    cairo_set_line_width(cr_, 0.4);
    for (double b : t.boundaries) {
      const double x = g.x0 + (b + 0.5) * g.cw;
      if (x <= g.x0 || x >= g.x0 + g.width) continue;
      cairo_move_to(cr_, x, top);
      cairo_line_to(cr_, x, y_);
      cairo_stroke(cr_);
    }
  }

  void Table(const List_Table_View_Rec& t) {
    for (const auto& line : t.titles[0]) Title_Line(line, 5, true);
    for (const auto& line : t.titles[1]) Title_Line(line, 4, true);
    for (const auto& line : t.titles[2]) Title_Line(line, 3, false);
    if (t.lines.empty()) return;
    std::vector<List_Marked_Text_Rec> rows;
    rows.reserve(t.lines.size());
    int widest = 1;
    for (const auto& line : t.lines) {
      rows.push_back(Marked(line.text, line.line));
      widest = std::max(widest, rows.back().characters);
    }
    Table_Geometry g;
    g.x0 = Left();
    g.size = Style_Size(4);
    for (double b : t.boundaries) widest = std::max(widest, List_Int(std::ceil(std::min(b, 1000.0))) + 1);
    const double avail = Available_Width(g.x0);
    g.cw = Mono_Advance(g.size);
    if (widest * g.cw > avail) {
      g.size *= avail / (widest * g.cw);
      g.cw = Mono_Advance(g.size);
    }
    g.row_height = Line_Height(Style_Size(4)) * (g.size / Style_Size(4));
    g.width = widest * g.cw;
    g.framed = t.header_lines > 0 || !t.boundaries.empty();
    const int head = std::min<int>(t.header_lines, static_cast<int>(rows.size()));
    const double head_height = head * g.row_height;
    // A framed table covers its width; the rows of an unframed one only their characters
    // (a caption starts after its blank and may reach into the next caption's blank).
    double ink_left = g.x0, ink_right = g.x0 + g.width;
    if (!g.framed) {
      int first = widest, last = 0;
      for (const auto& row : rows) {
        const auto [a, b] = Visible_Columns(row.utf8);
        if (a < b) { first = std::min(first, a); last = std::max(last, b); }
      }
      ink_left = g.x0 + first * g.cw;
      ink_right = g.x0 + std::max(first, last) * g.cw;
    }
    Clear_Drawn(ink_left, ink_right, head_height + g.row_height);
    Ensure(head_height + g.row_height);
    if (overflow_) return;
    double top = y_;
    auto draw_head = [&] {
      for (int i = 0; i < head; ++i) Table_Row(rows[i], g);
    };
    draw_head();
    double head_bottom = y_;
    for (std::size_t i = static_cast<std::size_t>(head); i < rows.size(); ++i) {
      if (y_ + g.row_height > Body_Bottom + 0.01) {
        Table_Frame(t, g, top, head_bottom);
        Mark_Drawn(ink_left, ink_right, top, y_);
        New_Page();
        if (overflow_) return;
        top = y_;
        draw_head();
        head_bottom = y_;
      }
      Table_Row(rows[i], g);
    }
    Table_Frame(t, g, top, head_bottom);
    Mark_Drawn(ink_left, ink_right, top, y_);
    widest_right_ = std::max(widest_right_, ink_right);
    Advance(Block_Space);
  }

  // The columns (characters of the monospaced table font, a tab to the next multiple of 8)
  // from the first to past the last visible character of a row.
  static std::pair<int, int> Visible_Columns(const std::string& utf8) {
    int column = 0, first = -1, last = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(utf8[i]);
      if ((c & 0xC0) == 0x80) continue;   // continuation byte of one character
      if (c == '\t') { column = (column / 8 + 1) * 8; continue; }
      if (c != ' ') {
        if (first < 0) first = column;
        last = column + 1;
      }
      ++column;
    }
    return first < 0 ? std::pair<int, int>{0, 0} : std::pair<int, int>{first, last};
  }

  double Mono_Advance(double size) {
    List_Marked_Text_Rec m;
    m.utf8 = "0000000000";
    PangoLayout* layout = Make_Layout(m, Table_Family, size, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return logical.width / double(PANGO_SCALE) / 10.0;
  }

  // ---- pictures ----

  struct Picture_Map {
    double x0, y0, kx, ky, x1, y2, length;   // length: points per paper cm
    bool Point(double x, double y, double* px, double* py) const {
      *px = x0 + (x - x1) * kx;
      *py = y0 + (y2 - y) * ky;
      return std::fabs(*px) < Far && std::fabs(*py) < Far;
    }
  };

  void Picture(const List_Picture_View_Rec& p) {
    for (const auto& line : p.titles[0]) Title_Line(line, 4, true);
    for (const auto& line : p.titles[1]) Title_Line(line, 3, false);
    if (!p.extents_read) return;
    const double w = std::fabs(p.x2 - p.x1), h = std::fabs(p.y2 - p.y1);
    double paper_w = w, paper_h = h;   // cm
    if (p.mode > 3 && w > 0 && h > 0) {
      paper_w = std::sqrt(p.mode * w / h);
      paper_h = p.mode / paper_w;
    }
    if (!(paper_w >= 0.01 && paper_h >= 0.01 && paper_w < 1e4 && paper_h < 1e4)) {
      Warn(p.line, "picture with extents that cannot be drawn");
      return;
    }
    double s = 1.0;
    const double avail = Available_Width(Left());
    if (paper_w * Cm > avail) s = avail / (paper_w * Cm);
    if (paper_h * Cm * s > Body_Bottom - Body_Top) s = (Body_Bottom - Body_Top) / (paper_h * Cm);
    const double picture_width = paper_w * Cm * s;
    Clear_Drawn(Left(), Left() + picture_width, paper_h * Cm * s);
    Ensure(paper_h * Cm * s);
    if (overflow_) return;
    Picture_Map map;
    map.x0 = Left();
    map.y0 = y_;
    map.kx = paper_w * Cm * s / (p.x2 - p.x1);
    map.ky = paper_h * Cm * s / (p.y2 - p.y1);
    map.x1 = p.x1;
    map.y2 = p.y2;
    map.length = Cm * s;
    Draw_Picture_Records(p, map);
    Mark_Drawn(map.x0, map.x0 + picture_width, y_, y_ + paper_h * Cm * s);
    y_ += paper_h * Cm * s;
    Used();
    Advance(Block_Space);
  }

  void Stroke_Look(const Picture_Look& look) {
    cairo_set_source_rgb(cr_, look.line.r, look.line.g, look.line.b);
    cairo_set_line_width(cr_, look.line_width);
    if (look.dash.empty()) cairo_set_dash(cr_, nullptr, 0, 0);
    else cairo_set_dash(cr_, look.dash.data(), static_cast<int>(look.dash.size()), 0);
  }

  void Picture_Text(const Picture_Map& map, const Picture_Look& look, const List_Picture_Record_View_Rec& r,
                    double x, double y, double angle, int h_align, int v_align) {
    double px, py;
    if (!map.Point(x, y, &px, &py)) return Warn(r.line, "picture text far outside the picture");
    const double size = look.text_size > 0 ? look.text_size : Style_Size(look.text_style) * map.length / Cm;
    const List_Marked_Text_Rec m = Marked(r.text, r.line);
    PangoLayout* layout = Make_Layout(m, Text_Family, size, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double tw = logical.width / double(PANGO_SCALE), th = logical.height / double(PANGO_SCALE);
    const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
    double dx = h_align == 1 ? -tw / 2 : h_align == 2 ? -tw : 0;
    double dy = v_align == 2 ? 0 : v_align == 1 ? -th / 2 : -baseline;
    // A text is kept readable: one turned past the vertical (dimension labels of pictures
    // whose y runs down, lines drawn right to left) is turned by half a turn about the centre
    // of its own box, so that it covers the same place.
    double turn = std::remainder(angle, 360.0);
    if (turn > 90.001 || turn < -89.999) {
      turn += 180.0;
      dx = -dx - tw;
      dy = -dy - th;
    }
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, look.line.r, look.line.g, look.line.b);
    cairo_translate(cr_, px, py);
    cairo_rotate(cr_, -turn * M_PI / 180.0);
    cairo_move_to(cr_, dx, dy);
    pango_cairo_update_layout(cr_, layout);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
  }

  // Fills the current path in the fill colour: solid, or for a fill pattern with hatch lines
  // (pattern mod 4: rising, falling, horizontal, vertical; every fourth pattern 0.04 cm wider
  // apart, from 0.08 cm).
  void Fill_Path(const Picture_Look& look, const Picture_Map& map) {
    cairo_set_source_rgb(cr_, look.fill.r, look.fill.g, look.fill.b);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    if (look.pattern <= 0) {
      cairo_fill(cr_);
      return;
    }
    cairo_save(cr_);
    cairo_clip(cr_);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    const double step = std::max(1.0, (0.08 + 0.04 * ((look.pattern / 4) % 4)) * map.length);
    const int kind = look.pattern % 4;
    const double w = x2 - x1, h = y2 - y1;
    cairo_set_line_width(cr_, 0.4);
    cairo_set_dash(cr_, nullptr, 0, 0);
    if (kind == 2 || kind == 3) {
      const double span = kind == 2 ? h : w;
      for (double t = step / 2; t < span && t < 2000 * step; t += step) {
        if (kind == 2) { cairo_move_to(cr_, x1, y1 + t); cairo_line_to(cr_, x2, y1 + t); }
        else { cairo_move_to(cr_, x1 + t, y1); cairo_line_to(cr_, x1 + t, y2); }
      }
    } else {
      const double d = step * std::sqrt(2.0);
      for (double t = d / 2; t < w + h && t < 2000 * d; t += d) {
        if (kind == 0) { cairo_move_to(cr_, x1 + t - h, y2); cairo_line_to(cr_, x1 + t, y1); }
        else { cairo_move_to(cr_, x1 + t - h, y1); cairo_line_to(cr_, x1 + t, y2); }
      }
    }
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // The symbol of a reference, read from the symbol folder on first use. A file that exists
  // but cannot be used is named in a warning; a missing one only shows its name.
  const List_Symbol_Rec& Symbol(const std::string& reference, int line) {
    const std::string name = List_Symbol_File_Name(reference);
    auto it = symbols_.find(name);
    if (it != symbols_.end()) return it->second;
    List_Symbol_Rec symbol = Load_List_Symbol(symbol_folder_, name);
    if (!symbol.usable && symbol.problem.find("no symbol") != 0) Warn(line, "symbol not drawn: " + symbol.problem);
    return symbols_.emplace(name, std::move(symbol)).first->second;
  }

  // A symbol that cannot be drawn: its name in a thin frame, the upper left corner at the point.
  void Framed_Name(double px, double py, const std::string& name) {
    List_Marked_Text_Rec m;
    m.utf8 = name.substr(0, 80);
    for (char& c : m.utf8)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) c = '?';
    PangoLayout* layout = Make_Layout(m, Text_Family, 6.0, false);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double tw = logical.width / double(PANGO_SCALE), th = logical.height / double(PANGO_SCALE);
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 0.4, 0.4, 0.4);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_set_line_width(cr_, 0.4);
    cairo_rectangle(cr_, px, py, tw + 4, th + 2);
    cairo_stroke(cr_);
    cairo_move_to(cr_, px + 2, py + 1);
    pango_cairo_update_layout(cr_, layout);
    pango_cairo_show_layout(cr_, layout);
    cairo_restore(cr_);
    g_object_unref(layout);
  }

  void Draw_Picture_Records(const List_Picture_View_Rec& p, const Picture_Map& map, int depth = 0) {
    Picture_Look look;
    look.fill = {0, 0, 0};
    std::vector<Picture_Look> groups;
    bool rgb_just_set = false;
    bool in_pattern = false;
    cairo_save(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    for (const auto& r : p.records) {
      const auto& n = r.numbers;
      const bool after_rgb = rgb_just_set;
      // The pattern marker between an exact colour and its palette fallback keeps the colour.
      if (r.code != 59) rgb_just_set = false;
      switch (r.code) {
        case 1: {
          double ax, ay, bx, by;
          if (!map.Point(n[0], n[1], &ax, &ay) || !map.Point(n[2], n[3], &bx, &by)) {
            Warn(r.line, "picture line far outside the picture");
            break;
          }
          Stroke_Look(look);
          cairo_move_to(cr_, ax, ay);
          cairo_line_to(cr_, bx, by);
          cairo_stroke(cr_);
          break;
        }
        case 2: Picture_Text(map, look, r, n[0], n[1], 0, 0, 0); break;
        case 3: Picture_Text(map, look, r, n[0], n[1], look.angle, 0, 0); break;
        case 9: case 10: {
          int code = List_Int(n[4]) - 200;
          double angle = r.code == 10 ? look.angle : 0;
          if (code >= 256) { code -= 256; angle += 90; }
          const int h = code & 7;
          const int v = code - h;
          Picture_Text(map, look, r, n[0], n[1], angle, h == 2 ? 1 : h == 4 ? 2 : 0, v >= 24 ? 2 : v >= 8 ? 1 : 0);
          break;
        }
        case 4: look.line_width = std::clamp(n[0], 0.0, 20.0) * 0.3; break;
        case 6: look.line_width = std::clamp(n[0] * map.length, 0.0, 20.0); break;
        case 7: look.text_style = List_Int(n[0]); look.text_size = 0; break;
        case 13: look.text_size = std::clamp(n[0] * map.length, 0.0, 300.0); break;
        case 14: look.angle = n[0]; break;
        case 18: {
          const std::size_t count = static_cast<std::size_t>(std::clamp(n[0], 0.0, double((n.size() - 1) / 2)));
          if (count < 3) break;
          bool inside = true;
          for (std::size_t i = 0; i < count; ++i) {
            double px, py;
            inside = map.Point(n[1 + 2 * i], n[2 + 2 * i], &px, &py) && inside;
            if (i == 0) cairo_move_to(cr_, px, py);
            else cairo_line_to(cr_, px, py);
          }
          cairo_close_path(cr_);
          if (!inside) {
            cairo_new_path(cr_);
            Warn(r.line, "filled polygon far outside the picture");
            break;
          }
          Fill_Path(look, map);
          break;
        }
        case 24: {
          double ax, ay, bx, by;
          if (!map.Point(n[0], n[1], &ax, &ay) || !map.Point(n[2], n[3], &bx, &by)) {
            Warn(r.line, "filled rectangle far outside the picture");
            break;
          }
          cairo_rectangle(cr_, std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay));
          Fill_Path(look, map);
          break;
        }
        case 20:
          // Written after an exact colour it only names the palette fallback of that colour;
          // outside the markers of a fill pattern it ends the pattern.
          if (!after_rgb) look.fill = Palette_Colour(List_Int(n[0]));
          if (!in_pattern) look.pattern = 0;
          break;
        case 61: in_pattern = true; break;
        case 60: in_pattern = false; break;
        case 62: look.pattern = std::clamp(List_Int(n[0]), 0, 1000); break;
        case 50: {
          const Rgb c{std::clamp(n[0], 0.0, 255.0) / 255, std::clamp(n[1], 0.0, 255.0) / 255,
                      std::clamp(n[2], 0.0, 255.0) / 255};
          look.line = c;
          look.fill = c;
          rgb_just_set = true;
          break;
        }
        case 38: {
          const std::size_t count = static_cast<std::size_t>(std::clamp(n[0], 0.0, double(n.size() - 1)));
          look.dash.clear();
          double total = 0;
          for (std::size_t i = 0; i < count; ++i) {
            const double d = n[1 + i] * map.length;
            if (!(d >= 0)) { look.dash.clear(); total = 0; break; }
            look.dash.push_back(std::max(d, 0.1));
            total += d;
          }
          if (!(total > 0)) look.dash.clear();
          break;
        }
        case 27: {
          double px, py;
          if (!map.Point(n[0], n[1], &px, &py)) {
            Warn(r.line, "picture symbol far outside the picture");
            break;
          }
          const List_Symbol_Rec& symbol = Symbol(r.text, r.line);
          if (symbol.usable && depth == 0) {
            // The symbol's own extents are paper cm with its upper left corner at the point.
            Picture_Map inner;
            inner.x0 = px;
            inner.y0 = py;
            inner.kx = inner.ky = inner.length = map.length;
            inner.x1 = symbol.picture.x1;
            inner.y2 = symbol.picture.y2;
            Draw_Picture_Records(symbol.picture, inner, depth + 1);
          } else {
            Framed_Name(px, py, List_Symbol_Shown_Name(r.text));
          }
          break;
        }
        case 75: {
          // An embedded PNG picture, its upper left corner at the point, at 300 dpi.
          double px, py;
          if (!map.Point(n[0], n[1], &px, &py)) break;
          Png_Reader reader{r.text, 0};
          cairo_surface_t* image = cairo_image_surface_create_from_png_stream(Read_Png_Bytes, &reader);
          if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
            const double k = 2.54 / 300.0 * map.length;
            cairo_save(cr_);
            cairo_translate(cr_, px, py);
            cairo_scale(cr_, k, k);
            cairo_set_source_surface(cr_, image, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
            cairo_paint(cr_);
            cairo_restore(cr_);
          } else {
            Warn(r.line, "embedded PNG picture that cannot be read");
          }
          cairo_surface_destroy(image);
          break;
        }
        case 34: {
          double px, py;
          if (!map.Point(n[0], n[1], &px, &py)) break;
          cairo_set_source_rgb(cr_, look.line.r, look.line.g, look.line.b);
          cairo_arc(cr_, px, py, 0.04 * map.length, 0, 2 * M_PI);
          cairo_fill(cr_);
          break;
        }
        case 30: groups.push_back(look); break;
        case 31:
          if (!groups.empty()) {
            look = groups.back();
            groups.pop_back();
          }
          break;
        default: break;   // settings without a visible effect here
      }
    }
    cairo_restore(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
  }
};

}  // namespace

int Render_List_Document_To_Pdf(const List_Document_Rec& doc, std::FILE* out, List_Render_Result_Rec* result) {
  List_Render_Result_Rec local;
  if (!result) result = &local;
  // A first pass counts the pages for the page heads; the second one writes the PDF.
  List_Render_Result_Rec counted;
  if (List_Renderer(doc, &counted, 0).Run(nullptr) != 0) {
    *result = counted;
    return 1;
  }
  return List_Renderer(doc, result, counted.pages).Run(out);
}
