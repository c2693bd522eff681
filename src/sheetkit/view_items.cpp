/*
 * Builds the page of a scrollable area as a linked list of items, paints that list and frees it.
 * The adding functions append a zeroed record through New_View_Item, fill its general-purpose
 * fields with meanings that depend on the item type, and enlarge the content size where the item
 * takes up room. The setting functions change the last item added, so they must directly follow
 * the call that added it. Texts are copied, while values, buffers, icons and active flags stay the
 * caller's and are read again on drawing, so they must outlive the item. Draw_View_Area_Items
 * walks the list from first to last, so later items are painted over earlier ones.
 */
#include "sheetkit/view_items.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "environment/text_width.h"
#include "platform/prop_sheets.h"
#include "platform/text_ink.h"
#include "platform/window_drawing.h"
#include "sheetkit/text_editor.h"
#include "sheetkit/view_areas.h"

namespace {

// Shared by the whole file; -1 marks a colour that has not been looked up yet.
int grey = -1, black = -1, white = -1;

// Looks the colours up on the first call only. grey alone is tested for all three, so they must be
// set together.
void Init_Colours() {
  if (grey >= 0) return;
  grey = Nearest_Color_Index(190, 190, 190);
  black = Nearest_Color_Index(0, 0, 0);
  white = Nearest_Color_Index(255, 255, 255);
}

// Null stays null, so an item without a label can be told from one with an empty label. The copy
// comes from malloc and goes with free in Free_Item.
char* Copy(const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t n = std::strlen(text);
  char* c = static_cast<char*>(std::malloc(n + 1));
  if (c != nullptr) std::memcpy(c, text, n + 1);
  return c;
}

// Style bits of a font word: 0x10000 bold (1); for plain texts also 0x20000 (2) and 0x40000
// (3), where 2 wins over 3 and 3 over 1.
int Style_Of(int font_word, bool text_styles) {
  int style = (font_word & 0x10000) ? 1 : 0;
  // The tests run from weakest to strongest and the last one to match wins: 0x70000 sets 1, then
  // 3, and ends as 2. Without text_styles only bold counts, so the same word gives 1.
  if (text_styles) {
    if (font_word & 0x40000) style = 3;
    if (font_word & 0x20000) style = 2;
  }
  return style;
}

// Removes the three style bits that Style_Of reads, so 0x31000 leaves font 0x1000.
int Font_Of(int font_word) { return font_word & ~0x70000; }

// Only ever enlarges the content size; removing items does not shrink it again.
void Grow(Scrollable_View_Area_Rec* a, int w, int h) {
  a->content_width = std::max(a->content_width, w);
  a->content_height = std::max(a->content_height, h);
}

// The font goes in with Pop_RFont and Push_RFont closes the bracket, the reverse of what the names
// suggest. Measuring or drawing text belongs between the two calls.
int Width_In_Font(int font, const char* text) {
  if (text == nullptr) return 0;
  Pop_RFont(font);
  const int w = Text_Width_Pixels(text);
  Push_RFont();
  return w;
}

// The last item of the area if it has one of the given types, otherwise null, which turns the
// setting functions into no-ops. The value -1 fills the type slots that are not used.
View_Item_Rec* Last_Of(int area, int type1, int type2 = -1, int type3 = -1, int type4 = -1, int type5 = -1) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr || a->last_item == nullptr) return nullptr;
  const int t = a->last_item->type;
  return (t == type1 || t == type2 || t == type3 || t == type4 || t == type5) ? a->last_item : nullptr;
}

// small_value of a draw area whose data go with it.
constexpr int Owned_Draw_Data = 1;

// Frees one record without unlinking it: callers must read next beforehand and repair the list
// themselves.
void Free_Item(View_Item_Rec* it) {
  std::free(it->text);
  std::free(it->second_text);
  // The buffer of a text field or editor is the caller's: only what the item copied goes.
  if (it->type == VIEW_TEXT_EDITOR) Free_Editor_State(static_cast<Editor_State_Rec*>(it->click_value));
  // A choice list handed over its entry table: it goes with the item.
  if (it->type == VIEW_CHOICE_LIST) std::free(it->data);
  // Plain draw areas keep small_value at 0 from calloc, so their data stay with the caller.
  if (it->type == VIEW_DRAW_AREA && it->small_value == Owned_Draw_Data) std::free(it->data);
  std::free(it);
}

// Built-in monochrome pictures, 13 × 13 (two bytes a row).
const unsigned char check_on_bits[] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x48, 0x80, 0xC8, 0x81, 0x88, 0xC3, 0x08,
    0xE6, 0x08, 0xBC, 0x08, 0x98, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char check_off_bits[] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08,
    0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char radio_on_bits[] = {
    0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x8E, 0x20, 0x9F, 0x20, 0x9F, 0x20, 0x9F, 0x20,
    0x8E, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00, 0x00, 0x00};
const unsigned char radio_off_bits[] = {
    0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20,
    0x80, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00, 0x00, 0x00};
const unsigned char arrow_down_bits[] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0xF0, 0x3F, 0xE0, 0x1F, 0xC0, 0x0F, 0x80,
    0x07, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char arrow_up_bits[] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x07, 0x00, 0x0F, 0x80, 0x1F, 0xC0,
    0x3F, 0xE0, 0x7F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

const KWQ_Mask_Rec Check_On = {13, 13, 1, check_on_bits};
const KWQ_Mask_Rec Check_Off = {13, 13, 1, check_off_bits};
// The radio pictures are 12 pixels square, one less than the check boxes, so the drawing code
// gives them a target rectangle one pixel smaller.
const KWQ_Mask_Rec Radio_On = {12, 12, 1, radio_on_bits};
const KWQ_Mask_Rec Radio_Off = {12, 12, 1, radio_off_bits};

// Blends the two colours channel by channel, red in bits 16 to 23, and returns the nearest
// available colour. With background 255, colour 0 and share 0.35 a channel becomes 165.75, cut to
// 165.
int Channel_Mix(int background, int colour, double share) {
  auto ch = [&](int shift) {
    const int b = (background >> shift) & 0xFF, c = (colour >> shift) & 0xFF;
    return static_cast<int>((1.0 - share) * b + share * c);
  };
  return Nearest_Color_Index(ch(16), ch(8), ch(0));
}

void Text_At(int x, int y, const char* text) {
  if (text != nullptr) pxText(x, y, text, static_cast<int>(std::strlen(text)));
}

// The alternating bit pattern makes the lines dotted. It is a global drawing state, so it is set
// back to solid at the end; otherwise later lines would be dotted too.
void Dotted_Frame(int x0, int y0, int x1, int y1, bool active) {
  pxFgc(active ? black : grey);
  pxSULn(0xAAAAAAAAu);
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
  pxSULn(0xFFFFFFFFu);
}

// Rounds an odd width up, 37 to 38, so that a frame from x - 7 to x + w + 7 spans whole two-pixel
// periods of the dot pattern.
int Even(int w) { return w + (w & 1); }

}  // namespace

const KWQ_Mask_Rec View_Arrow_Down_Mask = {13, 13, 1, arrow_down_bits};
const KWQ_Mask_Rec View_Arrow_Up_Mask = {13, 13, 1, arrow_up_bits};

// A null pointer means permanently active. Otherwise the caller's flag is read on each call, so
// changing it takes effect at the next drawing without touching the item.
bool View_Item_Active(const View_Item_Rec* item) { return item->active == nullptr || *item->active != 0; }

// Appends a zeroed record, so fields an adding function leaves alone mean null, 0 or off. Returns
// null for an unknown area or when memory runs out. A non-null result also shows that
// View_Area(area) exists, which is why the callers hand that to Grow unchecked.
View_Item_Rec* New_View_Item(int area, int type) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return nullptr;
  Init_Colours();
  auto* it = static_cast<View_Item_Rec*>(std::calloc(1, sizeof(View_Item_Rec)));
  if (it == nullptr) return nullptr;
  it->type = type;
  if (a->last_item != nullptr) a->last_item->next = it;
  else a->first_item = it;
  a->last_item = it;
  return it;
}

void Free_View_Items(Scrollable_View_Area_Rec* area) {
  if (area == nullptr) return;
  for (View_Item_Rec* it = area->first_item; it != nullptr;) {
    // The link must be read before the record holding it is freed.
    View_Item_Rec* next = it->next;
    Free_Item(it);
    it = next;
  }
  // Both ends are cleared so that New_View_Item can start a new list in the same area; the content
  // size is left as it was.
  area->first_item = nullptr;
  area->last_item = nullptr;
}

int View_Item_Text_Width(const View_Item_Rec* item, const char* text) { return Width_In_Font(item->font, text); }

// Formats the number and cuts it to the character count fixed when the field was added. With
// "%6.2f" that count is 6: 123.456 shows as "123.46", while 12345.678 formats to "12345.68" and
// shows as "12345.". Without a number or format the result is an empty string.
void View_Float_Field_Text(const View_Item_Rec* item, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  out[0] = '\0';
  if (item->number == nullptr || item->text == nullptr) return;
  char buf[512];
  std::snprintf(buf, sizeof buf, item->text, *item->number);
  const int width = std::min(item->small_value, size - 1);
  // In printf a negative precision counts as not given and would lift the limit, hence the floor
  // at 0.
  std::snprintf(out, static_cast<std::size_t>(size), "%.*s", std::max(width, 0), buf);
}

// Font, colour, a copy of the text and the position of a text item; a right-aligned text ends
// at x. Returns the text's width.
static int Place_Text_Item(View_Item_Rec* it, int x, int y, const char* text, int font, bool style_flag, int colour,
                    int right_aligned) {
  it->font = Font_Of(font);
  // A text has no second corner, so x1 holds its style; the drawing code reads it back from there.
  it->x1 = Style_Of(font, style_flag);
  it->colour = colour;
  it->text = Copy(text != nullptr ? text : "");
  const int w = Width_In_Font(it->font, it->text);
  // Only the value 1 aligns right: with x = 200 and a width of 60 the text starts at 140.
  it->x0 = right_aligned == 1 ? x - w : x;
  it->y0 = y;
  return w;
}

void Add_View_Text(int area, int x, int y, const char* text, int font, int colour, int right_aligned) {
  View_Item_Rec* it = New_View_Item(area, VIEW_TEXT);
  if (it == nullptr) return;
  const int w = Place_Text_Item(it, x, y, text, font, true, colour, right_aligned);
  // x0 already allows for the alignment, so a right-aligned text ending at 200 asks for a content
  // width of 210 however long it is.
  Grow(View_Area(area), it->x0 + w + 10, y + 10);
}

void Add_View_Line(int area, int x0, int y0, int x1, int y1, int colour) {
  View_Item_Rec* it = New_View_Item(area, VIEW_LINE);
  if (it == nullptr) return;
  it->x0 = x0;
  it->y0 = y0;
  it->x1 = x1;
  it->y1 = y1;
  it->colour = colour;
  Grow(View_Area(area), std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

void Add_View_Bitmap(int area, const char* file, int x0, int y0, int x1, int y1, int transparent_colour) {
  View_Item_Rec* it = New_View_Item(area, VIEW_BITMAP);
  if (it == nullptr) return;
  it->text = Copy(file != nullptr ? file : "");
  it->x0 = x0;
  it->y0 = y0;
  it->x1 = x1;
  it->y1 = y1;
  it->colour = transparent_colour;
  Grow(View_Area(area), std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

// A fixed bitmap is drawn without the scroll offset and so stays put while the rest of the page
// moves.
void Fix_View_Bitmap(int area) {
  if (View_Item_Rec* it = Last_Of(area, VIEW_BITMAP)) it->fixed = 1;
}

void Add_View_Draw_Area(int area, int x0, int y0, int x1, int y1, void* data, View_Draw_Callback callback) {
  View_Item_Rec* it = New_View_Item(area, VIEW_DRAW_AREA);
  if (it == nullptr) return;
  it->x0 = x0;
  it->y0 = y0;
  it->x1 = x1;
  it->y1 = y1;
  it->data = data;
  it->draw = callback;
  Grow(View_Area(area), std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

// Takes over data in every outcome, so the caller must not free it afterwards. It has to come from
// malloc, since it is released with free.
void Add_View_Owned_Draw_Area(int area, int x0, int y0, int x1, int y1, void* data, View_Draw_Callback callback) {
  Add_View_Draw_Area(area, x0, y0, x1, y1, data, callback);
  View_Item_Rec* it = Last_Of(area, VIEW_DRAW_AREA);
  // When adding failed, the last item may be an older draw area. Comparing the data pointer tells
  // the two apart, and on failure the data are freed at once.
  if (it != nullptr && it->data == data)
    it->small_value = Owned_Draw_Data;
  else
    std::free(data);
}

void Add_View_Mask(int area, int x, int y, const KWQ_Mask_Rec* mask, int colour) {
  View_Item_Rec* it = New_View_Item(area, VIEW_MASK);
  if (it == nullptr) return;
  it->x0 = x;
  it->y0 = y;
  it->data = const_cast<KWQ_Mask_Rec*>(mask);
  it->colour = colour;
  const int w = mask != nullptr ? mask->width : 0, h = mask != nullptr ? mask->height : 0;
  // The corner is inclusive: a mask 13 wide at x = 100 ends at 112.
  it->x1 = x + w - 1;
  it->y1 = y + h - 1;
  Grow(View_Area(area), std::max(x + 10, x + w + 9), std::max(y + 10, y + h + 9));
}

void Add_View_Rotated_Text(int area, int x, int y, const char* text, int font, int colour, int angle) {
  View_Item_Rec* it = New_View_Item(area, VIEW_ROTATED_TEXT);
  if (it == nullptr) return;
  it->font = Font_Of(font);
  it->x1 = Style_Of(font, false);
  it->colour = colour;
  it->text = Copy(text != nullptr ? text : "");
  it->x0 = x;
  it->y0 = y;
  // Turns degrees into the direction code that pxBTxt receives on drawing; any angle other than
  // 90, 180 or 270 becomes 0, horizontal.
  it->y1 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
  const int w = Width_In_Font(it->font, it->text);
  // Only text running right (0) or down (1024) adds its length to the content size. The other two
  // directions run towards smaller coordinates, so the starting point with its margin is enough.
  if (it->y1 == 0) Grow(View_Area(area), x + w + 10, y + 10);
  else if (it->y1 == 1024) Grow(View_Area(area), x + 10, y + w + 10);
  else Grow(View_Area(area), x + 10, y + 10);
}

namespace {

// The point (x, y) is the start of the label's baseline; the box itself is drawn in the 20 pixels
// to the left of x, so the caller must leave that room. A null label gives a bare box.
View_Item_Rec* Add_Box(int area, int type, int x, int y, const char* label, int font, int colour, int* value,
                       int* active) {
  View_Item_Rec* it = New_View_Item(area, type);
  if (it == nullptr) return nullptr;
  it->font = Font_Of(font);
  it->x1 = Style_Of(font, false);
  it->colour = colour;
  it->text = Copy(label);
  it->x0 = x;
  it->y0 = y;
  it->value = value;
  it->active = active;
  Grow(View_Area(area), x + Width_In_Font(it->font, it->text) + 10, y + 10);
  return it;
}

}  // namespace

void Add_View_Check_Box(int area, int x, int y, const char* label, int font, int colour, int* value,
                        int* active) {
  Add_Box(area, VIEW_CHECK_BOX, x, y, label, font, colour, value, active);
}

// Buttons form a group by sharing the same value pointer; the one whose option equals *value is
// drawn as chosen.
void Add_View_Radio_Button(int area, int x, int y, const char* label, int font, int colour, int option,
                           int* value, int* active) {
  if (View_Item_Rec* it = Add_Box(area, VIEW_RADIO_BUTTON, x, y, label, font, colour, value, active))
    it->small_value = option;
}

// Replaces the built-in pictures as soon as one of the two icons is set. The icons are not copied,
// and Free_Item does not free them.
void Set_View_Check_Icons(int area, const TreeView_Image_Rec* on_icon, const TreeView_Image_Rec* off_icon) {
  if (View_Item_Rec* it = Last_Of(area, VIEW_CHECK_BOX, VIEW_RADIO_BUTTON)) {
    it->data = const_cast<TreeView_Image_Rec*>(on_icon);
    it->click_value = const_cast<TreeView_Image_Rec*>(off_icon);
  }
}

// While *target equals value, a bar in mark_colour is painted behind the text, so texts sharing
// one target show which of them is selected.
void Add_View_Marked_Text(int area, int x, int y, const char* text, int font, int colour, int right_aligned,
                          int mark_colour, int value, int* target) {
  View_Item_Rec* it = New_View_Item(area, VIEW_MARKED_TEXT);
  if (it == nullptr) return;
  const int w = Place_Text_Item(it, x, y, text, font, false, colour, right_aligned);
  it->extra = mark_colour;
  it->small_value = value;
  it->click_target = target;
  Grow(View_Area(area), it->x0 + w + 10, y + 10);
}

void Add_View_Float_Field(int area, int x, int y, double* number, const char* format, int font, int colour,
                          int* active) {
  View_Item_Rec* it = New_View_Item(area, VIEW_FLOAT_FIELD);
  if (it == nullptr) return;
  // Bit 0x1000 is dropped along with the style bits: 0x11004 becomes 4.
  it->font = Font_Of(font) & ~0x1000;
  it->x1 = Style_Of(font, false);
  it->colour = colour;
  it->text = Copy(format != nullptr ? format : "%g");
  char probe[512];
  // Formatting 0.0 fixes the field's width in characters once and for all: "%8.3f" gives 8. A
  // format without a minimum width, such as "%.2f", gives just the 4 characters of "0.00", and
  // larger numbers are cut to that.
  std::snprintf(probe, sizeof probe, it->text, 0.0);
  it->small_value = static_cast<int>(std::strlen(probe));
  it->x0 = x;
  it->y0 = y;
  it->number = number;
  it->active = active;
  char shown[512];
  // Reads number, text and small_value from the item, so it has to come after they are set.
  View_Float_Field_Text(it, shown, sizeof shown);
  Grow(View_Area(area), x + Width_In_Font(it->font, shown) + 10, y + 10);
}

// Gives the text shown in place of the value while the field is inactive. A repeated call replaces
// the earlier text, and null brings the value back.
void Set_View_Field_Inactive_Text(int area, const char* text) {
  if (View_Item_Rec* it = Last_Of(area, VIEW_FLOAT_FIELD, VIEW_TEXT_FIELD)) {
    std::free(it->second_text);
    it->second_text = Copy(text);
  }
}

void Add_View_Rectangle(int area, int x0, int y0, int x1, int y1, int colour) {
  View_Item_Rec* it = New_View_Item(area, VIEW_RECTANGLE);
  if (it == nullptr) return;
  it->x0 = x0;
  it->y0 = y0;
  it->x1 = x1;
  it->y1 = y1;
  it->colour = colour;
  // Unlike most items a rectangle asks for no extra margin, so a background can cover the content
  // exactly without enlarging it.
  Grow(View_Area(area), std::max(x0, x1), std::max(y0, y1));
}

// Paints nothing, since the drawing loop has no case for this type; it only records a region with
// the pointers belonging to it.
void Add_View_Click_Area(int area, int x0, int y0, int x1, int y1, void* value, void* target) {
  View_Item_Rec* it = New_View_Item(area, VIEW_CLICK_AREA);
  if (it == nullptr) return;
  it->x0 = x0;
  it->y0 = y0;
  it->x1 = x1;
  it->y1 = y1;
  it->click_value = value;
  it->click_target = target;
  Grow(View_Area(area), x1 + 10, y0 + 10);
}

void Set_View_Click_Area_Cursor(int area, int cursor) {
  if (View_Item_Rec* it = Last_Of(area, VIEW_CLICK_AREA)) it->small_value = cursor;
}

void Set_View_Click_Area_Label(int area, const char* text, int font, int colour, int flag) {
  if (View_Item_Rec* it = Last_Of(area, VIEW_CLICK_AREA)) {
    std::free(it->text);
    it->text = Copy(text);
    it->label_font = Font_Of(font);
    it->label_colour = colour;
    it->label_flag = flag;
    // x1 is taken by the corner here, so the label's style goes into extra.
    it->extra = Style_Of(font, false);
  }
}

// An invisible bookmark in the list: what is added after it can later be dropped with
// Truncate_View_Area_At_Mark and built anew.
void Add_View_Mark(int area, int key) {
  if (View_Item_Rec* it = New_View_Item(area, VIEW_MARK)) it->small_value = key;
}

// Removes the first mark with this key and everything after it, later marks included; without such
// a mark nothing changes. Pointers to the removed items become invalid, and the content size keeps
// its value.
void Truncate_View_Area_At_Mark(int area, int key) {
  Scrollable_View_Area_Rec* a = View_Area(area);
  if (a == nullptr) return;
  View_Item_Rec* before = nullptr;
  for (View_Item_Rec* it = a->first_item; it != nullptr; before = it, it = it->next) {
    if (it->type != VIEW_MARK || it->small_value != key) continue;
    // The mark itself is freed too, so a caller that wants to cut here again must add it again.
    for (View_Item_Rec* r = it; r != nullptr;) {
      View_Item_Rec* next = r->next;
      Free_Item(r);
      r = next;
    }
    if (before != nullptr) before->next = nullptr;
    else a->first_item = nullptr;
    // before is null when the mark came first; then both ends are null and the list is properly
    // empty.
    a->last_item = before;
    return;
  }
}

void Add_View_Icon(int area, const TreeView_Image_Rec* icon, int x0, int y0, int x1, int y1, int colour) {
  View_Item_Rec* it = New_View_Item(area, VIEW_ICON);
  if (it == nullptr) return;
  it->click_value = const_cast<TreeView_Image_Rec*>(icon);
  it->x0 = x0;
  it->y0 = y0;
  it->x1 = x1;
  it->y1 = y1;
  it->colour = colour;
  Grow(View_Area(area), std::max(x0, x1) + 10, std::max(y0, y1) + 10);
}

// The caller's buffer is used directly, not copied. Its string length at this moment becomes the
// upper limit of the visible width, so a buffer filled with 20 blanks gives a field of 20
// characters, while an empty one gives a field of none.
void Add_View_Text_Field(int area, int x, int y, char* buffer, int font, int colour, int* active) {
  View_Item_Rec* it = New_View_Item(area, VIEW_TEXT_FIELD);
  if (it == nullptr) return;
  it->font = Font_Of(font) & ~0x1000;
  it->x1 = Style_Of(font, false);
  it->colour = colour;
  it->text = nullptr;
  it->data = buffer;
  it->small_value = buffer != nullptr ? static_cast<int>(std::strlen(buffer)) : 0;
  it->y1 = it->small_value;
  it->x0 = x;
  it->y0 = y;
  it->active = active;
  Grow(View_Area(area), x + Width_In_Font(it->font, buffer) + 10, y + 10);
}

void Set_View_Text_Field_Width(int area, int n) {
  // The width stays between 0 and the length found on adding: with 20 characters, 30 becomes 20
  // and -3 becomes 0.
  if (View_Item_Rec* it = Last_Of(area, VIEW_TEXT_FIELD)) it->y1 = std::max(0, std::min(n, it->small_value));
}

void Add_View_Choice_List(int area, int x, int y, const View_Choice_Entry* entries, int font, int width_chars,
                          int count, int* index, int* active) {
  View_Item_Rec* it = New_View_Item(area, VIEW_CHOICE_LIST);
  if (it == nullptr) return;
  it->font = Font_Of(font);
  it->x1 = Style_Of(font, false);
  // The text colour comes from the chosen entry, which leaves colour free to hold the width in
  // characters.
  it->colour = width_chars;
  int cw = 7;
  Font_Metrics(0, &cw, nullptr);
  // The width is counted in cells of font 0, whatever font the entries use: 12 characters of 7
  // pixels make 84.
  it->small_value = width_chars * cw;
  it->extra = count;
  // The table is kept here and not in data, because Free_Item frees data for a choice list; data
  // stays null until the table is handed over.
  it->click_target = const_cast<View_Choice_Entry*>(entries);
  it->value = index;
  it->active = active;
  it->x0 = x;
  it->y0 = y;
  // An index out of range is corrected in the caller's own variable, already on adding.
  if (index != nullptr && (*index < 0 || *index >= count)) *index = 0;
  Grow(View_Area(area), x + it->small_value + 10, y + 10);
}

// Filling data makes the item the owner, so the table must come from malloc and must not be freed
// elsewhere. Only the table itself goes, not the texts its entries point to.
void Hand_Over_View_Choice_Entries(int area) {
  if (View_Item_Rec* it = Last_Of(area, VIEW_CHOICE_LIST)) it->data = it->click_target;
}

void Add_View_Picture_Choice(int area, int x, int y, const char* strip_file, int picture_width,
                             int picture_height, int count, int reserved, int* index, int* active) {
  View_Item_Rec* it = New_View_Item(area, VIEW_PICTURE_CHOICE);
  if (it == nullptr) return;
  it->text = Copy(strip_file != nullptr ? strip_file : "");
  it->x0 = x;
  it->y0 = y;
  // x1 and y1 hold the size of one picture here, not a corner.
  it->x1 = picture_width;
  it->y1 = picture_height;
  it->extra = count;
  it->small_value = reserved;
  it->value = index;
  it->active = active;
  if (index != nullptr && (*index < 0 || *index >= count)) *index = 0;
  // The drawn frame is at most 21 wider and 6 higher than the picture; with the usual margin of 10
  // that makes 31 and 16.
  Grow(View_Area(area), x + picture_width + 31, y + picture_height + 16);
}

// Text fields are not among the accepted types, so after one of them the call does nothing. The
// list fills all five type slots of Last_Of; a further type needs another parameter there.
void Set_View_Item_Check_Callback(int area, View_Check_Callback callback) {
  if (View_Item_Rec* it = Last_Of(area, VIEW_CHECK_BOX, VIEW_RADIO_BUTTON, VIEW_FLOAT_FIELD, VIEW_CHOICE_LIST,
                                  VIEW_PICTURE_CHOICE))
    it->check = callback;
}

void Add_View_Image_Button(int area, int x, int y, int width, int height, const char* strip_file, int sprite_y,
                           int background, int cursor, const char* tool_tip, int code, int* result,
                           int* active) {
  View_Item_Rec* it = New_View_Item(area, VIEW_IMAGE_BUTTON);
  if (it == nullptr) return;
  it->x0 = x;
  it->y0 = y;
  // This corner is exclusive, so that x1 - x0 gives back the width when a sprite is cut out.
  it->x1 = x + width;
  it->y1 = y + height;
  it->text = Copy(strip_file != nullptr ? strip_file : "");
  it->second_text = Copy(tool_tip);
  it->small_value = sprite_y;
  it->extra = background;
  it->colour = cursor;
  // A button has no label, so font and colour are free to carry its code and its cursor.
  it->font = code;
  it->value = result;
  it->active = active;
  Grow(View_Area(area), std::max(it->x0, it->x1), std::max(it->y0, it->y1));
}

// Sprites lie side by side in the strip, starting at row small_value. For a button 24 wide, sprite
// 1 covers columns 24 to 47. The position is passed in separately, so the caller decides where on
// the screen it goes.
void Draw_View_Image_Button_Sprite(const View_Item_Rec* it, int sprite, int x0, int y0) {
  const int w = it->x1 - it->x0, h = it->y1 - it->y0;
  const int bg = it->extra;
  pxDrawPartialTransparentDIB(it->text, sprite * w, it->small_value, sprite * w + w - 1, it->small_value + h - 1,
                              x0, y0, x0 + w - 1, y0 + h - 1, 201, -1, (bg >> 16) & 0xFF, (bg >> 8) & 0xFF,
                              bg & 0xFF);
}

// The box a control takes on the page (content coordinates): its own frame or picture beside
// its baseline; false for items that are no control.
static bool Control_Box(const View_Item_Rec* it, int* x0, int* y0, int* y1) {
  // The offsets follow those used in Draw_View_Area_Items and must change together with them: a
  // check box with its baseline at 100 covers 90 to 102. No right edge is returned, since only the
  // left one can stop a label.
  switch (it->type) {
    case VIEW_CHECK_BOX:
    case VIEW_RADIO_BUTTON: *x0 = it->x0 - 20; *y0 = it->y0 - 10; *y1 = it->y0 + 2; return true;
    case VIEW_FLOAT_FIELD:
    case VIEW_TEXT_FIELD:
    case VIEW_CHOICE_LIST: *x0 = it->x0 - 7; *y0 = it->y0 - 13; *y1 = it->y0 + 5; return true;
    case VIEW_PICTURE_CHOICE: *x0 = it->x0; *y0 = it->y0; *y1 = it->y0 + it->y1 + 5; return true;
    case VIEW_IMAGE_BUTTON: *x0 = it->x0; *y0 = it->y0; *y1 = it->y1; return true;
    default: return false;
  }
}

// Where a label at (x, y) in the font must end: before the box of the next control on its line,
// so that a long label is shrunk or cut rather than written over its neighbour. A label whose
// cells reach a text on its line but whose letters end before it (the symbol "t" with its
// index 6 px on, "Kehlnaht" before ": Dicke") may stand whole up to the ink limit.
namespace {
// The rightmost x a label may reach, counted once for its full character cells and once for its
// visible letters alone.
struct Label_Limits {
  int cells, ink;
};
}  // namespace

// Looks through the whole list for controls and texts that start right of the label and overlap
// its line, and keeps the nearest obstacle for each of the two limits.
static Label_Limits Label_Limit(const Scrollable_View_Area_Rec* a, const View_Item_Rec* label, int font) {
  int h = 14;
  Font_Metrics(font, nullptr, &h);
  // The band the label's cells take up: with a height of 14 and a baseline at 100 it runs from 89
  // to 102.
  const int top = label->y0 - h + 3, bottom = label->y0 + 2;
  int cw = 7;
  Font_Metrics(font, &cw, nullptr);
  const int n = label->text != nullptr ? static_cast<int>(std::strlen(label->text)) : 0;
  const int letters_end = label->x0 + Text_Ink_Width(label->text, n, font);
  // The letters reach less high than the cells: a box that ends just above them leaves them.
  const int letters_top = label->y0 - std::min(h - 3, Text_Ink_Above(label->text, n, font));
  // Stands for no limit, yet is small enough that adding screen offsets later cannot overflow an
  // int.
  Label_Limits limit{1 << 28, 1 << 28};
  for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
    if (it == label) continue;
    int bx0 = 0, by0 = 0, by1 = 0;
    if (Control_Box(it, &bx0, &by0, &by1)) {
      // Controls that start at or left of the label are ignored. A field at x = 200 has its frame
      // at 193, so the label must end at 191.
      if (bx0 > label->x0 && by0 <= bottom && by1 >= top) limit.cells = std::min(limit.cells, bx0 - 2);
      if (bx0 > label->x0 && by0 <= bottom && by1 >= letters_top) limit.ink = std::min(limit.ink, bx0 - 2);
      continue;
    }
    if ((it->type != VIEW_TEXT && it->type != VIEW_MARKED_TEXT) || it->text == nullptr || it->x0 <= label->x0) continue;
    int ocw = 7, oh = 14;
    Font_Metrics(it->font, &ocw, &oh);
    // Texts on other lines do not count; the overlap is judged with the height of the other text's
    // own font.
    if (it->y0 - oh + 3 > bottom || it->y0 + 2 < top) continue;
    // A text set into the blanks of the label (a subscript in its gap) leaves it whole.
    const int first = (it->x0 - label->x0) / cw;
    const int last = std::min(n - 1, (it->x0 + static_cast<int>(std::strlen(it->text)) * ocw - label->x0) / cw);
    bool under_ink = false;
    for (int c = first; c <= last && !under_ink; ++c) under_ink = label->text[c] != ' ';
    if (!under_ink) continue;
    // The cells are always limited here, the letters only if they really touch. With letters
    // ending at 60, a text at 66 limits the cells to 62 and leaves the ink alone; a text at 61
    // sets both to 57.
    limit.cells = std::min(limit.cells, it->x0 - 4);
    // One pixel of space between the letters and the next text.
    if (it->x0 <= letters_end + 1) limit.ink = std::min(limit.ink, it->x0 - 4);
  }
  return limit;
}

// A label drawn to its limits; a bold label's second stroke one pixel right stays inside them.
static void Label_At(int x, int y, Label_Limits limit, const char* text, bool bold) {
  if (text == nullptr) return;
  const int n = static_cast<int>(std::strlen(text));
  // Shortening the first stroke's limits by one gives both strokes the same room, so they are
  // fitted alike: from x = 10 with a limit of 60 that is 49 pixels, and from 11 to 60 it is 49
  // again.
  pxFitTextInk(x, y, bold ? limit.cells - 1 : limit.cells, bold ? limit.ink - 1 : limit.ink, text, n);
  if (bold) pxFitTextInk(x + 1, y, limit.cells, limit.ink, text, n);
}

// The limits moved from content to screen pixels.
static Label_Limits On_Screen(Label_Limits limit, int X0, int sx) { return {X0 + limit.cells - sx, X0 + limit.ink - sx}; }

// sx and sy are the scroll offsets in content pixels; X0 to Y1 is the view's rectangle on the
// screen. Foreground colour, viewport and buffering are saved here and put back at the end, so an
// early return added in between would leave them changed for the caller.
void Draw_View_Area_Items(int sx, int sy, int X0, int Y0, int X1, int Y1, Scrollable_View_Area_Rec* a) {
  if (a == nullptr) return;
  Init_Colours();
  const int fg = pxQFgc();
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // The frame lies 2 pixels outside the view and must be drawn before the viewport is narrowed to
  // it.
  if (a->frame) Draw_Funny_Area_to_PS(4, X0 - 2, Y0 - 2, X1 + 2, Y1 + 2, 0);
  pxView(X0, Y0, X1, Y1);
  const int buffered = pxBuff(-1);
  pxBuff(1);
  pxFgc(a->background);
  pxRect(X0, Y0, X1, Y1);
  for (View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
    const int x = X0 + it->x0 - sx;
    const int y = Y0 + it->y0 - sy;
    const bool active = View_Item_Active(it);
    switch (it->type) {
      case VIEW_TEXT: {
        // y is the baseline and the letters rise above it, so a text is still drawn when its
        // baseline is up to 12 pixels below the lower edge. There is no test on the left, because
        // a long text may start outside and run into view.
        if (y < Y0 || y > Y1 + 12 || x > X1) break;
        Pop_RFont(it->font);
        const Label_Limits limit = On_Screen(Label_Limit(a, it, it->font), X0, sx);
        // Styles 2 and 3 get a shadow one pixel to the right, mixing 35 or 10 percent of the text
        // colour into the background. It has to be drawn first so that the text itself lies on
        // top.
        if (it->x1 == 2 || it->x1 == 3) {
          pxFgc(Channel_Mix(a->background, it->colour, it->x1 == 2 ? 0.35 : 0.1));
          Label_At(x + 1, y, limit, it->text, false);
        }
        pxFgc(it->colour);
        Label_At(x, y, limit, it->text, it->x1 == 1);
        Push_RFont();
        break;
      }
      case VIEW_LINE:
      case VIEW_MASK:
      case VIEW_RECTANGLE:
      case VIEW_ICON: {
        // The corners may be given in any order, so they are sorted for the visibility test. The
        // line below still uses its own ends: sorting (10,50)-(60,20) into (10,20)-(60,50) would
        // flip its slope.
        const int bx0 = X0 + std::min(it->x0, it->x1) - sx, bx1 = X0 + std::max(it->x0, it->x1) - sx;
        const int by0 = Y0 + std::min(it->y0, it->y1) - sy, by1 = Y0 + std::max(it->y0, it->y1) - sy;
        if (bx0 > X1 || by0 > Y1 || bx1 < X0 || by1 < Y0) break;
        pxFgc(it->colour);
        if (it->type == VIEW_LINE) pxLine(x, y, X0 + it->x1 - sx, Y0 + it->y1 - sy);
        else if (it->type == VIEW_MASK) pxMask(x, y, bx1, by1, static_cast<const KWQ_Mask_Rec*>(it->data), 1);
        else if (it->type == VIEW_RECTANGLE) pxRect(bx0, by0, bx1, by1);
        else Draw_TreeViewImage(static_cast<const TreeView_Image_Rec*>(it->click_value), (bx0 + bx1) / 2,
                                (by0 + by1) / 2, it->colour);
        break;
      }
      case VIEW_BITMAP: {
        const int bx = it->fixed ? X0 + it->x0 : x, by = it->fixed ? Y0 + it->y0 : y;
        const int c = it->colour;
        // A negative colour passes -1 as the red part; otherwise the value is split into red,
        // green and blue.
        pxDrawTransparentDIB(it->text, bx, by, bx + it->x1 - it->x0, by + it->y1 - it->y0, 201, -1,
                             c < 0 ? -1 : (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
        break;
      }
      case VIEW_DRAW_AREA:
        // Called even when the area is scrolled out of view. A callback that changes the viewport
        // must restore it, since the items after it are drawn through the same one.
        if (it->draw != nullptr) it->draw(x, y, X0 + it->x1 - sx, Y0 + it->y1 - sy, it->data);
        break;
      case VIEW_ROTATED_TEXT: {
        Pop_RFont(it->font);
        pxFgc(it->colour);
        const int n = it->text != nullptr ? static_cast<int>(std::strlen(it->text)) : 0;
        pxBTxt(x, y, x, y, it->text, n, it->y1);
        if (it->x1 == 1) {
          const int code = it->y1;
          // The second stroke for bold moves one pixel along the reading direction: left for 512,
          // down for 1024, up for 256, otherwise right.
          const int dx = code == 512 ? -1 : (code == 1024 || code == 256) ? 0 : 1;
          const int dy = code == 1024 ? 1 : code == 256 ? -1 : 0;
          pxBTxt(x + dx, y + dy, x + dx, y + dy, it->text, n, it->y1);
        }
        Push_RFont();
        break;
      }
      case VIEW_CHECK_BOX:
      case VIEW_RADIO_BUTTON: {
        if (it->text != nullptr) {
          Pop_RFont(it->font);
          pxFgc(active ? it->colour : grey);
          Label_At(x, y, On_Screen(Label_Limit(a, it, it->font), X0, sx), it->text, it->x1 == 1);
          Push_RFont();
        }
        // A box is on for any non-zero value, a radio button only for its own option; a null value
        // pointer always shows off.
        const bool on = it->type == VIEW_CHECK_BOX ? (it->value != nullptr && *it->value != 0)
                                                   : (it->value != nullptr && *it->value == it->small_value);
        if (it->data != nullptr || it->click_value != nullptr) {
          Draw_TreeViewImage(static_cast<const TreeView_Image_Rec*>(on ? it->data : it->click_value), x - 13, y - 3, -1);
        } else {
          // The mask paints only in the foreground colour, so the inside of the box is filled with
          // white first.
          pxFgc(white);
          if (it->type == VIEW_CHECK_BOX) pxRect(x - 19, y - 9, x - 9, y + 1);
          pxFgc(active ? black : grey);
          if (it->type == VIEW_CHECK_BOX) pxMask(x - 20, y - 10, x - 8, y + 2, on ? &Check_On : &Check_Off, 1);
          else pxMask(x - 20, y - 10, x - 9, y + 1, on ? &Radio_On : &Radio_Off, 1);
        }
        break;
      }
      case VIEW_MARKED_TEXT: {
        const int* target = static_cast<const int*>(it->click_target);
        Pop_RFont(it->font);
        // The bar goes down before the text, which would otherwise be covered.
        if (target != nullptr && *target == it->small_value) {
          pxFgc(it->extra);
          pxRect(x - 2, y - 10, x + Text_Width_Pixels(it->text) + 4, y + 2);
        }
        pxFgc(it->colour);
        Text_At(x, y, it->text);
        if (it->x1 == 1) Text_At(x + 1, y, it->text);
        Push_RFont();
        break;
      }
      case VIEW_FLOAT_FIELD:
      case VIEW_TEXT_FIELD: {
        char shown[520];
        if (it->type == VIEW_FLOAT_FIELD) {
          View_Float_Field_Text(it, shown, sizeof shown);
        } else {
          const char* buf = static_cast<const char*>(it->data);
          std::snprintf(shown, sizeof shown, "%.*s", it->y1, buf != nullptr ? buf : "");
        }
        // Measured from the value even if the inactive text is shown instead, so the frame keeps
        // its size when the field is switched off.
        const int w = Even(Width_In_Font(it->font, shown));
        if (active) {
          pxFgc(white);
          pxRect(x - 6, y - 13, x + w + 6, y + 5);
        }
        if (!active && it->second_text != nullptr) {
          Pop_RFont(4096);
          pxFgc(it->colour);
          Text_At(x, y, it->second_text);
          Push_RFont();
        } else {
          Pop_RFont(it->font);
          pxFgc(it->colour);
          Text_At(x, y, shown);
          if (it->x1 == 1) Text_At(x + 1, y, shown);
          Push_RFont();
        }
        Dotted_Frame(x - 7, y - 13, x + w + 7, y + 5, active);
        break;
      }
      case VIEW_CHOICE_LIST: {
        const auto* entries = static_cast<const View_Choice_Entry*>(it->click_target);
        const int index = it->value != nullptr ? *it->value : 0;
        const int W = Even(it->small_value);
        if (active) {
          pxFgc(white);
          pxRect(x - 6, y - 13, x + W + 24, y + 5);
        }
        // Checked again here because the caller may have changed *index since the list was added;
        // an invalid index leaves the field blank.
        if (entries != nullptr && index >= 0 && index < it->extra) {
          int cx0, cy0, cx1, cy1;
          pxQVwp(&cx0, &cy0, &cx1, &cy1);
          // Narrows the viewport to the text part, never beyond the current one, so that a long
          // entry cannot run into the arrow starting at x + W + 10. It is restored right after the
          // text.
          pxView(std::max(cx0, x), cy0, std::min(cx1, x + W + 6), cy1);
          Pop_RFont(it->font);
          pxFgc(entries[index].colour);
          Text_At(x, y, entries[index].text);
          Push_RFont();
          pxView(cx0, cy0, cx1, cy1);
        }
        Dotted_Frame(x - 7, y - 13, x + W + 25, y + 5, active);
        pxFgc(black);
        pxMask(x + W + 10, y - 10, x + W + 22, y + 2, &View_Arrow_Down_Mask, 1);
        break;
      }
      case VIEW_PICTURE_CHOICE: {
        const int pw = it->x1, ph = it->y1;
        // Both sizes come out even, as the dotted frame wants: a picture of 32 by 40 gives 52 by
        // 46, and one 41 high gives 46 as well.
        const int bw = pw + (pw & 1) + 20, bh = ph + ((ph & 1) == 0 ? 1 : 0) + 5;
        if (x > X1 || y > Y1 || x + bw < X0 || y + bh < Y0) break;
        if (active) {
          pxFgc(white);
          pxRect(x, y, x + bw, y + bh);
        }
        Dotted_Frame(x, y, x + bw, y + bh, active);
        pxFgc(black);
        pxMask(x + bw - 15, y + 3, x + bw - 3, y + 15, &View_Arrow_Down_Mask, 1);
        const int index = it->value != nullptr ? *it->value : 0;
        // The strip holds the active pictures in its left column and the inactive ones in the
        // right, with the choices stacked downwards: index 2 at height 40 takes rows 80 to 119.
        const int col = active ? 0 : pw;
        pxDrawPartialTransparentDIB(it->text, col, index * ph, col + pw - 1, index * ph + ph - 1, x + 3, y + 3,
                                    x + 3 + pw - 1, y + 3 + ph - 1, 201, -1, 255, 255, 255);
        break;
      }
      case VIEW_IMAGE_BUTTON:
        // Sprite 0 is the inactive look and sprite 1 the normal one.
        Draw_View_Image_Button_Sprite(it, active ? 1 : 0, x, y);
        break;
      case VIEW_TEXT_EDITOR: {
        const int ex1 = X0 + it->x1 - sx, ey1 = Y0 + it->y1 - sy;
        // For an editor a non-zero small_value asks for the frame.
        if (it->small_value != 0) Dotted_Frame(x, y, ex1, ey1, active);
        Layout_And_Draw_Editor_Text(it, x, y, ex1, ey1);
        break;
      }
      default:
        break;
    }
  }
  // The loop leaves cases only with break, so this restoring is reached whatever the items are.
  pxBuff(buffered);
  pxView(vx0, vy0, vx1, vy1);
  pxFgc(fg);
}
