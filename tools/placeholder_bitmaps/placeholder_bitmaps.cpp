// Writes the bitmaps that the window pages draw, as plain placeholders of the names and
// sizes the pages expect: the toolbar sprites, the small action, work and up-down buttons,
// the import button sprites, the profile-manager picture and button, the waiting animations, the
// welded lap joint's load picture, the bolt arrangements of a row, the splice-plate pictures and
// the pictures of the annex's load-factor tables.
// Usage: placeholder_bitmaps DATA-folder
#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "annex/nad_ec0_params.h"
#include "annex/sheets/nad_ec0_sheet.h"
#include "platform/bitmap_files.h"
#include "platform/transcript.h"

namespace {

struct Canvas {
  cairo_surface_t* surface;
  cairo_t* cr;
  Canvas(int w, int h, double r, double g, double b)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), cr(cairo_create(surface)) {
    cairo_set_source_rgb(cr, r / 255, g / 255, b / 255);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1);
  }
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void Box(double x, double y, double w, double h, int fill, int frame) {
    Colour(fill);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    Colour(frame);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
  }
  // Left-aligned text on a baseline.
  void Text(double x, double baseline, double size, const std::string& text, int rgb, bool bold = false) {
    Colour(rgb);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
  }
  void Colour(int rgb) { cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0); }
  void Label(double x, double y, double size, const char* text, int rgb) {
    Colour(rgb);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, text);
  }
  bool Save(const std::string& path) {
    cairo_surface_flush(surface);
    Bitmap_Picture p;
    p.width = cairo_image_surface_get_width(surface);
    p.height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        p.pixels.push_back(reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF);
    if (!Write_Bmp_File(path, p)) {
      std::fprintf(stderr, "placeholder_bitmaps: cannot write %s\n", path.c_str());
      return false;
    }
    return true;
  }
};

// A row label of the annex's printout as picture text: without the list's markup, in UTF-8.
std::string Picture_Text(const char* cp850) {
  std::string plain;
  for (const char* p = cp850 ? cp850 : ""; *p != '\0'; ++p) {
    if (static_cast<unsigned char>(*p) == 0xCE) {
      if (p[1] != '\0') ++p;
      continue;
    }
    plain += *p;
  }
  return Platform_Cp850_To_Utf8(plain);
}

const char* Row_Label(NAD_EC0_Table_Kind kind, int row) {
  switch (kind) {
    case NAD_EC0_Table_Kind::Building_Persistent:
    case NAD_EC0_Table_Kind::Building_Accidental:
    case NAD_EC0_Table_Kind::Building_Seismic:
    case NAD_EC0_Table_Kind::Building_Sls: return NAD_EC0_Building_Action_Label(row);
    case NAD_EC0_Table_Kind::Building_Psi: return NAD_EC0_Building_Psi_Label(row);
    case NAD_EC0_Table_Kind::Road_Bridge_Psi: return NAD_EC0_Road_Bridge_Label(row);
    case NAD_EC0_Table_Kind::Footbridge_Psi: return NAD_EC0_Footbridge_Label(row);
    case NAD_EC0_Table_Kind::Railway_Bridge_Psi: return NAD_EC0_Railway_Bridge_Label(row);
    case NAD_EC0_Table_Kind::Railway_Alpha: return "a =";
    default: return NAD_EC0_Bridge_Action_Label(row);
  }
}

// The pictures of the load-factor sheet: each table with its heading, column titles, row
// labels and a white cell where the sheet puts each field (both placed by the sheet's table).
bool Load_Factor_Pictures(const std::string& dir) {
  mkdir((dir + "/NAD").c_str(), 0755);
  const char* headings[NAD_EC0_Table_Count] = {
      "Teilsicherheitsbeiwerte, ständig und vorübergehend", "Teilsicherheitsbeiwerte, außergewöhnlich",
      "Teilsicherheitsbeiwerte, Erdbeben", "Teilsicherheitsbeiwerte, Gebrauchstauglichkeit/Ermüdung",
      "Kombinationsbeiwerte (ψ2E: ψ2 bei Erdbeben)", "Teilsicherheitsbeiwerte, ständig und vorübergehend",
      "Teilsicherheitsbeiwerte, außergewöhnlich", "Teilsicherheitsbeiwerte, Erdbeben",
      "Teilsicherheitsbeiwerte, Gebrauchstauglichkeit/Ermüdung", "Kombinationsbeiwerte Straßenbrücken",
      "Kombinationsbeiwerte Fußgängerbrücken", "Kombinationsbeiwerte Eisenbahnbrücken", "Faktor a"};
  const char* pair_titles[2] = {"γF,sup", "γF,inf"};
  const char* psi_titles[4] = {"ψ0", "ψ1", "ψ2", "ψ2E"};
  const char* tracks[3] = {"wenn nur 1 Gleis belastet wird", "wenn 2 Gleise gleichzeitig belastet werden",
                           "wenn 3 oder mehr Gleise gleichzeitig belastet werden"};
  bool ok = true;
  for (int p = 0; p < NAD_EC0_Picture_Count; ++p) {
    const NAD_EC0_Picture& picture = NAD_EC0_Pictures[p];
    Canvas c(picture.width, picture.height, 255, 251, 240);
    for (int k = 0; k < NAD_EC0_Table_Count; ++k) {
      const NAD_EC0_Table_Layout& t = NAD_EC0_Tables[k];
      if (t.picture != p) continue;
      const bool alpha = t.kind == NAD_EC0_Table_Kind::Railway_Alpha;
      const bool building_psi = t.kind == NAD_EC0_Table_Kind::Building_Psi;
      const int width = t.format[1] == '5' ? 5 : 4;
      c.Box(0, t.top + 2, picture.width, 18, 0xCDFEF4, 0xCDFEF4);
      c.Text(6, t.top + 15, 10, headings[k], 0x000000, true);
      for (int col = 0; col < t.columns && !alpha; ++col)
        c.Text(t.column_x[col] + 2, t.top + 32, 10, t.columns == 2 ? pair_titles[col] : psi_titles[col], 0x000000);
      if (building_psi) c.Text(172, t.top + 32, 10, "Kat.", 0x000000);
      for (int i = 0; i < t.rows; ++i) {
        const int top = t.top + NAD_EC0_Head_Height + NAD_EC0_Row_Pitch * i;
        const int baseline = NAD_EC0_Row_Baseline(t, i);
        if (i % 2 == 0) c.Box(0, top, picture.width, NAD_EC0_Row_Pitch, 0xEAFFFB, 0xEAFFFB);
        const int row = t.row_of[i];
        c.Text(8, baseline, 10, Picture_Text(Row_Label(t.kind, row)), 0x000000);
        if (building_psi) c.Text(172, baseline, 10, Picture_Text(NAD_EC0_Building_Psi_Category(row)), 0x000000);
        if (alpha) c.Text(70, baseline, 10, tracks[row], 0x000000);
        for (int col = 0; col < t.columns; ++col) {
          if (!NAD_EC0_Has_Field(t, i, col)) {
            c.Text(t.column_x[col] + 9, baseline, 10, "a", 0x000000);
            continue;
          }
          c.Box(t.column_x[col] - 3, baseline - 11, 6 * width + 6, 15, 0xFFFFFF, 0x828282);
        }
      }
    }
    std::string name = picture.file;
    for (char& ch : name)
      if (ch == '\\') ch = '/';
    ok &= c.Save(dir + "/" + name);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DATA-folder\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  {
    // The main window's strip (552 × 48, drawn pixel for pixel over the register band from
    // 6, 7) and below it the toolbar: seven 42 × 37 sprites a column at y 51 normal, 89
    // hover, 127 inactive, 165 pressed, on the key colour 192, 192, 192. The strip is the
    // strip's key colour 219, 213, 203 where the tabs lie (they differ by variant and write
    // their own labels) and carries the program's name right of the widest register.
    Canvas c(552, 203, 192, 192, 192);
    c.Box(0, 0, 552, 48, 0xDBD5CB, 0xDBD5CB);
    c.Label(492, 24, 16, "JX-EC3", 0x203060);
    const struct {
      int x;
      const char* label;
    } buttons[] = {{302, "NA"}, {259, "DE"}, {216, "VS"}, {1, "DR"}, {44, "PL"}, {130, "?"}, {173, "X"}};
    const int rows[4] = {51, 89, 127, 165};
    const int fills[4] = {0xE8E8E8, 0xFFF4C0, 0xD0D0D0, 0xA0B8E0};
    const int inks[4] = {0x203060, 0x803000, 0x909090, 0x000000};
    for (const auto& b : buttons)
      for (int k = 0; k < 4; ++k) {
        c.Box(b.x + 2, rows[k] + 2, 38, 33, fills[k], k == 2 ? 0xA0A0A0 : 0x404040);
        c.Label(b.x + 21, rows[k] + 18, 14, b.label, inks[k]);
      }
    ok &= c.Save(dir + "/Buttons.bmp");
  }
  const struct {
    const char* name;
    int w, h, fill;
  } small[] = {{"act_but.bmp", 14, 14, 0x40A040}, {"work_but.bmp", 14, 14, 0x4060C0}, {"expl_but.bmp", 18, 18, 0xC04040}};
  for (const auto& s : small) {
    Canvas c(s.w, s.h, 255, 255, 255);
    c.Box(1, 1, s.w - 2, s.h - 2, s.fill, 0x000000);
    ok &= c.Save(dir + "/" + s.name);
  }
  {
    Canvas c(16, 18, 212, 208, 200);
    c.Box(0, 0, 16, 9, 0xE0E0E0, 0x404040);
    c.Box(0, 9, 16, 9, 0xE0E0E0, 0x404040);
    c.Label(8, 4.5, 8, "+", 0x000000);
    c.Label(8, 13.5, 8, "-", 0x000000);
    ok &= c.Save(dir + "/updown_but.bmp");
  }
  {
    Canvas c(55, 20, 255, 255, 255);
    c.Label(27, 10, 11, "JX", 0x203060);
    ok &= c.Save(dir + "/SniJX.bmp");
  }
  {
    // Rows of four sprites of 51 pixels side by side (inactive, normal, hover, pressed): the
    // import button (33 high) at row 0, deleting the load sets at 36 and the ASCII import at 76
    // (36 high each).
    Canvas c(204, 112, 255, 255, 255);
    const int fills[4] = {0xD0D0D0, 0xE8E8E8, 0xFFF4C0, 0xA0B8E0};
    const struct {
      int top, height;
      const char* label;
    } rows[] = {{0, 33, "Import"}, {36, 36, "Löschen"}, {76, 36, "ASCII"}};
    for (const auto& r : rows)
      for (int k = 0; k < 4; ++k) {
        c.Box(51 * k + 1, r.top + 1, 49, r.height - 2, fills[k], 0x404040);
        c.Label(51 * k + 25, r.top + r.height / 2.0, 10, r.label, k == 0 ? 0x909090 : 0x203060);
      }
    ok &= c.Save(dir + "/SniGrImportButton.bmp");
  }
  {
    // The file browser's button: four sprites of 38 × 38 at row 250.
    Canvas c(152, 288, 255, 255, 255);
    const int fills[4] = {0xD0D0D0, 0xE8E8E8, 0xFFF4C0, 0xA0B8E0};
    for (int k = 0; k < 4; ++k) {
      c.Box(38 * k + 1, 251, 36, 36, fills[k], 0x404040);
      c.Label(38 * k + 19, 269, 9, "...", 0x203060);
    }
    ok &= c.Save(dir + "/deskbuts.bmp");
  }
  {
    // Backgrounds of the text buttons, normal and under the mouse, active and inactive; the
    // first two names differ only in case and are two files here.
    const struct {
      const char* name;
      int fill;
    } backgrounds[] = {{"textbuttonbg.bmp", 0xF4F4F4}, {"TextButtonBg.bmp", 0xF4F4F4},
                       {"TextButtonBg_ro.bmp", 0xFFF4C0}, {"TextButtonBgInaktive.bmp", 0xE4E4E4},
                       {"TextButtonBgInaktive_ro.bmp", 0xECECEC}};
    for (const auto& b : backgrounds) {
      Canvas c(200, 19, 255, 255, 255);
      c.Box(0, 0, 200, 19, b.fill, b.fill);
      ok &= c.Save(dir + "/" + b.name);
    }
  }
  {
    // The hints page's button: four sprites of 212 × 21.
    Canvas c(848, 21, 255, 251, 240);
    const int fills[4] = {0xD0D0D0, 0xE8F0E8, 0xFFF4C0, 0xA0B8E0};
    for (int k = 0; k < 4; ++k) {
      c.Box(212 * k + 1, 1, 210, 19, fills[k], 0x005F00);
      c.Label(212 * k + 106, 10.5, 10, "Hinweise wieder aktivieren", k == 0 ? 0x909090 : 0x005F00);
    }
    ok &= c.Save(dir + "/but_hinweise_reaktivieren.bmp");
  }
  {
    // Twelve frames of 63 × 63 of the waiting animation.
    Canvas c(63 * 12, 63, 255, 255, 255);
    for (int k = 0; k < 12; ++k) {
      c.Box(63 * k + 4, 4, 55, 55, 0xF0F0F0, 0x808080);
      c.Colour(0x0080FF);
      cairo_arc(c.cr, 63 * k + 31.5, 31.5, 20, 0, 3.14159265 * 2 * (k + 1) / 12);
      cairo_stroke(c.cr);
    }
    ok &= c.Save(dir + "/Anima1.bmp");
  }
  {
    // The waiting animation of the screen tools: twelve frames of 84 × 84 at x = 1 + 85k, y = 1,
    // on the key colour 255, 255, 0 (transparent round the turning ring).
    Canvas c(1 + 85 * 12, 86, 255, 255, 0);
    for (int k = 0; k < 12; ++k) {
      const double cx = 1 + 85 * k + 42, cy = 1 + 42;
      c.Colour(0xC0C8D8);
      cairo_set_line_width(c.cr, 9);
      cairo_arc(c.cr, cx, cy, 30, 0, 2 * 3.14159265);
      cairo_stroke(c.cr);
      c.Colour(0x2060C0);
      const double start = 3.14159265 * 2 * k / 12 - 3.14159265 / 2;
      cairo_arc(c.cr, cx, cy, 30, start, start + 3.14159265 / 2);
      cairo_stroke(c.cr);
      cairo_set_line_width(c.cr, 1);
    }
    ok &= c.Save(dir + "/Anima2.bmp");
  }
  {
    // The load picture of the welded lap joint, 290 × 150.
    Canvas c(290, 150, 255, 255, 255);
    c.Box(20, 60, 250, 30, 0xD5D5FF, 0x000000);
    c.Colour(0xC00000);
    cairo_move_to(c.cr, 10, 75);
    cairo_line_to(c.cr, 60, 75);
    cairo_stroke(c.cr);
    c.Label(145, 30, 12, "Schweißnaht unter Last", 0x202060);
    ok &= c.Save(dir + "/schweisslast.bmp");
  }
  {
    // Twelve frames of 31 × 62 of the sandclock, on the key colour 192, 192, 192.
    Canvas c(31 * 12, 62, 192, 192, 192);
    for (int k = 0; k < 12; ++k) {
      c.Box(31 * k + 6, 4, 19, 54, 0xF0E0B0, 0x604020);
      c.Colour(0xC09040);
      const double sand = 24.0 * k / 11;
      cairo_rectangle(c.cr, 31 * k + 8, 6 + sand, 15, 24 - sand);
      cairo_rectangle(c.cr, 31 * k + 8, 56 - sand, 15, sand);
      cairo_fill(c.cr);
    }
    ok &= c.Save(dir + "/animsandclock.bmp");
  }
  {
    // The remark editor's picture, 62 × 66.
    Canvas c(62, 66, 255, 251, 240);
    c.Box(4, 4, 54, 58, 0xFFFFFF, 0x806040);
    c.Label(31, 33, 11, "Text", 0x603010);
    ok &= c.Save(dir + "/UComment.bmp");
  }
  {
    // The remark sheet's buttons, cancel, help and confirm, in rows of 36 × 36 one above the
    // other; each row holds the four looks of its button side by side (inactive, normal,
    // hover, pressed), as the sheet's image buttons cut them.
    Canvas c(4 * 36, 108, 255, 251, 240);
    const char* labels[3] = {"X", "?", "OK"};
    const int colours[3] = {0xC04040, 0x4060C0, 0x40A040};
    const int fills[4] = {0xE0E0E0, 0xF8F8F8, 0xFFF4C0, 0xA0B8E0};
    for (int k = 0; k < 3; ++k)
      for (int look = 0; look < 4; ++look) {
        const int colour = look == 0 ? 0x909090 : colours[k];
        c.Box(36 * look + 2, 36 * k + 2, 32, 32, fills[look], colour);
        c.Label(36 * look + 18, 36 * k + 18, 11, labels[k], colour);
      }
    ok &= c.Save(dir + "/Glory3.bmp");
  }
  {
    // The profile choice: the manager's picture (55 × 48) and its button, four sprites of
    // 50 × 24 side by side (inactive, normal, hover, pressed), in the folder bmp_t.
    mkdir((dir + "/bmp_t").c_str(), 0755);
    Canvas picture(55, 48, 255, 255, 255);
    picture.Box(2, 2, 51, 44, 0xE8F0F8, 0x406080);
    picture.Label(27, 24, 12, "PM", 0x203060);
    ok &= picture.Save(dir + "/bmp_t/Prof_ManagerS.bmp");
    Canvas button(200, 24, 255, 255, 255);
    const int fills[4] = {0xD0D0D0, 0xE8E8E8, 0xFFF4C0, 0xA0B8E0};
    for (int k = 0; k < 4; ++k) {
      button.Box(50 * k + 1, 1, 48, 22, fills[k], 0x404040);
      button.Label(50 * k + 25, 12, 11, "...", k == 0 ? 0x909090 : 0x203060);
    }
    ok &= button.Save(dir + "/bmp_t/but_options.bmp");
  }
  {
    // The explanatory pictures of the concrete and reinforcing-steel parameter panes.
    mkdir((dir + "/tools").c_str(), 0755);
    Canvas concrete(220, 192, 239, 253, 238);
    concrete.Box(10, 10, 200, 172, 0xFFFFFF, 0x406040);
    concrete.Label(110, 96, 14, "f_cd", 0x205020);
    ok &= concrete.Save(dir + "/tools/bemop_fcd.bmp");
    Canvas steel(216, 141, 239, 253, 238);
    steel.Box(10, 10, 196, 121, 0xFFFFFF, 0x404060);
    steel.Label(108, 70, 14, "f_yk", 0x202050);
    ok &= steel.Save(dir + "/tools/bemop_fyk.bmp");
  }
  ok &= Load_Factor_Pictures(dir);
  {
    // The bolt arrangements of a row with four bolts (all four, the outer pair, the inner
    // pair): three pictures of 35 × 13 one above the other, active left, inactive right.
    Canvas c(70, 39, 255, 255, 255);
    const double xs[4] = {5.5, 13.5, 21.5, 29.5};
    const bool shown[3][4] = {{true, true, true, true}, {true, false, false, true}, {false, true, true, false}};
    for (int column = 0; column < 2; ++column)
      for (int k = 0; k < 3; ++k) {
        c.Colour(column == 0 ? 0x808080 : 0xC0C0C0);
        cairo_rectangle(c.cr, 35 * column + 1.5, 13 * k + 5.5, 32, 2);
        cairo_stroke(c.cr);
        for (int b = 0; b < 4; ++b) {
          c.Colour(!shown[k][b] ? 0xE0E0E0 : column == 0 ? 0x000000 : 0xA0A0A0);
          cairo_arc(c.cr, 35 * column + xs[b], 13 * k + 6.5, 3, 0, 2 * 3.14159265);
          cairo_fill(c.cr);
        }
      }
    ok &= c.Save(dir + "/NSRI_list.bmp");
  }
  {
    // The splice plates, schematic: a flange with its outer plate (160 × 114), the inner
    // plates beside the web (160 × 83) and the web plates on both faces (167 × 109).
    const int steel = 0xD5D5FF, plate = 0xFFE0B0, edge = 0x000000, bolt = 0x404040;
    auto bolts = [](Canvas& c, double x, double y0, double y1, int n, int colour) {
      c.Colour(colour);
      for (int i = 0; i < n; ++i) {
        cairo_rectangle(c.cr, x - 2, y0 + (y1 - y0) * i / std::max(n - 1, 1) - 1, 4, 3);
        cairo_fill(c.cr);
      }
    };
    Canvas flange(160, 114, 255, 255, 255);
    flange.Box(10, 60, 140, 10, steel, edge);   // the flange
    flange.Box(76, 70, 8, 40, steel, edge);     // the web below it
    flange.Box(14, 50, 132, 10, plate, edge);   // the outer plate
    // Bolts through a flange, seen from the beam's end.
    auto shanks = [&](Canvas& c, double y, double length) {
      c.Colour(bolt);
      for (double x : {30.0, 55.0, 105.0, 130.0}) cairo_rectangle(c.cr, x - 2, y, 4, length);
      cairo_fill(c.cr);
    };
    shanks(flange, 42, 24);
    flange.Label(80, 20, 11, "Außenlasche", 0x804000);
    ok &= flange.Save(dir + "/lasche1.bmp");
    Canvas inner(160, 83, 255, 255, 255);
    inner.Box(10, 20, 140, 10, steel, edge);
    inner.Box(76, 30, 8, 50, steel, edge);
    inner.Box(16, 30, 54, 8, plate, edge);      // the inner plates under the flange
    inner.Box(90, 30, 54, 8, plate, edge);
    shanks(inner, 12, 30);
    inner.Label(80, 62, 11, "Innenlaschen", 0x804000);
    ok &= inner.Save(dir + "/lasche2.bmp");
    Canvas web(167, 109, 255, 255, 255);
    web.Box(20, 8, 127, 8, steel, edge);        // top and bottom flange of the beams
    web.Box(20, 93, 127, 8, steel, edge);
    web.Box(81, 16, 5, 77, steel, edge);        // the gap between the beams' webs
    web.Box(36, 28, 95, 53, plate, edge);       // the web plate
    for (double x : {50.0, 68.0, 99.0, 117.0}) bolts(web, x, 38, 71, 3, bolt);
    web.Label(83, 101, 9, "Steglaschen", 0x804000);
    ok &= web.Save(dir + "/lasche3.bmp");
  }
  return ok ? 0 : 1;
}
