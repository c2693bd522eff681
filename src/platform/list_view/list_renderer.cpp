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
#include "platform/list_view/list_renderer_internal.h"
#include "platform/list_view/list_symbols.h"

namespace list_render_internal {

namespace {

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

}  // namespace

int List_Renderer::Run(std::FILE* out) {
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

void List_Renderer::Warn(int line, std::string text) {
  if (static_cast<int>(result_->warnings.size()) < List_Warning_Limit)
    result_->warnings.push_back({line, std::move(text)});
}

double List_Renderer::Available_Width(double x) const {
  double w = Area_Right - margin_right_ * Cm - x;
  if (w < 2.0 * Cm) w = std::max(2.0 * Cm, Page_Width - 0.5 * Cm - x);
  return w;
}

void List_Renderer::Open_Page() {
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

void List_Renderer::New_Page() {
  if (page_ >= Most_Pages) {
    overflow_ = true;   // the drawing stops; the last page is ended by Run
    return;
  }
  cairo_show_page(cr_);
  Open_Page();
}

// Starts a new page when a block of this height does not fit below the current position.
void List_Renderer::Ensure(double height) {
  if (y_ + height <= Body_Bottom + 0.01) return;
  if (has_content_) New_Page();
  else y_ = Body_Top;
}

// Moves the position; what comes next finds its page through Ensure, so that a move past
// the foot of the last page leaves no empty page behind.
void List_Renderer::Advance(double dy) {
  y_ = std::max(Body_Top, y_ + dy);
}

// Moves the position down until a block of this width and height at x0 covers nothing
// drawn on the page. Every step goes to the foot of a drawn box, so it ends.
void List_Renderer::Clear_Drawn(double x0, double x1, double height) {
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

void List_Renderer::Mark_Drawn(double x0, double x1, double y0, double y1) {
  if (x1 > x0 && y1 > y0 && drawn_.size() < Most_Drawn_Boxes) drawn_.push_back({x0, x1, y0, y1});
}

void List_Renderer::Used() {
  has_content_ = true;
  lowest_ = std::max(lowest_, y_);
}

void List_Renderer::Item(const List_Item_Rec& item) {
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
void List_Renderer::Y_Position(int mode, double cm) {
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

void List_Renderer::Bookmark(int kind, const std::string& text) {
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

}  // namespace list_render_internal

int Render_List_Document_To_Pdf(const List_Document_Rec& doc, std::FILE* out, List_Render_Result_Rec* result) {
  List_Render_Result_Rec local;
  if (!result) result = &local;
  // A first pass counts the pages for the page heads; the second one writes the PDF.
  List_Render_Result_Rec counted;
  if (list_render_internal::List_Renderer(doc, &counted, 0).Run(nullptr) != 0) {
    *result = counted;
    return 1;
  }
  return list_render_internal::List_Renderer(doc, result, counted.pages).Run(out);
}
