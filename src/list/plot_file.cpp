#include "list/plot_file.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "foundation/code_page.h"
#include "list/list_stream.h"
#include "list/picture_records.h"
#include "list/point_transforms.h"

Plot_File_State_Rec Plot_File_State;

namespace {

// A text entity waiting for its label's place: its coordinates' span in the waiting entities,
// the coordinates, the end of its list record, and a paper centimetre in drawing units along
// x and along the plot file's y.
struct Waiting_Text {
  long begin, end;
  double x, y;
  long record_end;
  double per_cm_x, per_cm_y;
};

struct Held_Plot_Rec {
  FILE* list = nullptr;    // the held list records; null: nothing held
  FILE* file = nullptr;    // the plot file while its entities wait
  FILE* memory = nullptr;  // the waiting entities
  char* buffer = nullptr;
  std::size_t size = 0;
  std::vector<Waiting_Text> texts;
};
Held_Plot_Rec Held_Plot;

struct Plot_Extent {
  double xmin, ymin, xmax, ymax;
};

Plot_Extent Rotated_Extent(double x1, double y1, double x2, double y2, double rotation) {
  double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
  Transform_Point_Arrays(xs, ys, 4, 0, 0, rotation, 1);
  return {xs[Find_Extreme_Index(4, xs, 0)], ys[Find_Extreme_Index(4, ys, 0)],
          xs[Find_Extreme_Index(4, xs, 1)], ys[Find_Extreme_Index(4, ys, 1)]};
}

const char* const Colour_Fonts =
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"_cp;

const char* const Grey_Fonts =
    "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"
    "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1\n"
    "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1\n"
    "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1\n"
    "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1\n"
    "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1\n"
    "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1\n"
    "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1\n"
    "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1\n"
    "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"_cp;

const char* const Layers =
    "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
    " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n 4 «Folie 5» 1 1 «Texte»\n"_cp;

void Write_Pens(FILE* f, int n) {
  static const char* const widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                        "0.750000", "1.000000", "0.020000"};
  for (int i = 0; i <= n; ++i)
    for (int k = 0; k < 7; ++k) Print_To_Stream(f, " %d  %s %d\n", 7 * i + k, widths[k], i);
}

// Items 1 to 10 of the colour header.
void Write_Colour_Tables(FILE* f, const char* title, const Plot_Extent& e, double scale) {
  const int n = Plot_File_State.colour_count;
  Print_To_Stream(f, "vomr-DrevLin (1.0)A\n%s\n%lf %lf\n0\n\n", title, (e.xmax - e.xmin) * scale,
                  (e.ymax - e.ymin) * scale);
  Print_To_Stream(f, "*TABLES\n");
  Print_To_Stream(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                     " 5  255 255 0\n", n);
  for (int i = 6; i <= n; ++i) {
    const int grey = 20 * (i - 5);
    Print_To_Stream(f, "%d  %d %d %d\n", i, grey, grey, grey);
  }
  Print_To_Stream(f, "-pens %d\n", 7 * n + 7);
  Write_Pens(f, n);
  Print_To_Stream(f, "%s", "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                           " 3 1 0 1.0 2.0\n");
  Print_To_Stream(f, "-fonts 12\n%s", Colour_Fonts);
  Print_To_Stream(f, "-fillings %d\n", 3 * n + 3);
  for (int i = 0; i <= n; ++i) {
    Print_To_Stream(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, 7 * i + 6);
    Print_To_Stream(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1,
                    7 * i + 6, 7 * i + 6);
    Print_To_Stream(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, 7 * i);
  }
}

void Write_Grey_Tables(FILE* f, const char* title, const Plot_Extent& e, double scale) {
  const int n = 5;
  Plot_File_State.colour_count = n;
  Print_To_Stream(f, "vomr-DrevLin (1.0)A\n%s\n%lf %lf\n0\n\n", title, (e.xmax - e.xmin) * scale,
                  (e.ymax - e.ymin) * scale);
  Print_To_Stream(f, "*TABLES\n");
  Print_To_Stream(f, "%s", "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                           " 4  198 198 198\n 5  230 230 230\n");
  Print_To_Stream(f, "-pens %d\n", 7 * n + 8);
  Write_Pens(f, n);
  Print_To_Stream(f, " %d  0.0001 %d\n\n", 7 * n + 7, n);
  Print_To_Stream(f, "%s", "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                           "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
  Print_To_Stream(f, "-fonts 12\n%s", Grey_Fonts);
  Print_To_Stream(f, "-fillings %d\n", n + 3);
  for (int j = 0; j <= n; ++j) Print_To_Stream(f, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
  Print_To_Stream(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
  Print_To_Stream(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
}

// Items 8 to 11 and the start selectors, common to both headers.
void Write_Coordinates_And_Start(FILE* f, const Plot_Extent& e, double scale) {
  Print_To_Stream(f, "-coordinates 1\n");
  Print_To_Stream(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n"_cp, 100 / scale,
                  100 / scale, -e.xmin * scale, -e.ymin * scale);
  Print_To_Stream(f, "%s", Layers);
}

void Start_Entities(FILE* f) {
  Print_To_Stream(f, "*EOT\n\n");
  Plot_File_State.next_point_id = 1;
  Plot_File_State.next_entity_id = 1;
  Print_To_Stream(f, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
  const int n = Plot_File_State.colour_count;
  Set_Plot_Pen(7 * n + 6);
  Set_Plot_Filling(3 * n + 2);
  Set_Plot_Line_Type(0);
  Set_Plot_Font(0);
}

int Open_With(bool grey, FILE* file, double x1, double y1, double x2, double y2, double scale,
              double rotation, const char* format, va_list args) {
  char title[255] = "";
  int length = 0;
  if (format) {
    length = std::vsnprintf(title, sizeof title, format, args);
    if (length < 0) title[0] = '\0';
    length = static_cast<int>(std::strlen(title));
  }
  Plot_File_State.plot_stream = file;
  Plot_File_State.plot_scale = scale;
  if (!file) return length;
  const Plot_Extent e = Rotated_Extent(x1, y1, x2, y2, rotation);
  if (grey)
    Write_Grey_Tables(file, title, e, scale);
  else
    Write_Colour_Tables(file, title, e, scale);
  Write_Coordinates_And_Start(file, e, scale);
  Start_Entities(file);
  return length;
}

}  // namespace

int Open_Plot_File(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double rotation, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int r = Open_With(false, file, x1, y1, x2, y2, scale, rotation, format, args);
  va_end(args);
  return r;
}

int Open_Plot_File_Grey(FILE* file, double x1, double y1, double x2, double y2, double scale,
                        double rotation, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int r = Open_With(true, file, x1, y1, x2, y2, scale, rotation, format, args);
  va_end(args);
  return r;
}

int Open_Plot_File_With_Header(FILE* file, double x1, double y1, double x2, double y2,
                               double scale, double rotation, const char* title,
                               Plot_Header_Writer header) {
  Plot_File_State.plot_stream = file;
  Plot_File_State.plot_scale = scale;
  if (!file) return 0;
  const Plot_Extent e = Rotated_Extent(x1, y1, x2, y2, rotation);
  if (header)
    header(file, title ? title : "", -e.xmin, -e.ymin, (e.xmax - e.xmin) * scale,
           (e.ymax - e.ymin) * scale);
  Start_Entities(file);
  return title ? static_cast<int>(std::strlen(title)) : 0;
}

int Close_Plot_File() {
  // Entities still waiting go out where they were drawn.
  if (Held_Plot.memory) Release_Plot_Texts({});
  FILE* f = Plot_File_State.plot_stream;
  if (!f) return 0;
  Print_To_Stream(f, "*EOI\n\n");
  Plot_File_State.plot_stream = nullptr;
  // A write that failed before the close counts as the close's failure: the file is not whole.
  const bool failed = std::fflush(f) != 0 || std::ferror(f) != 0;
  const int closed = std::fclose(f);
  return failed ? EOF : closed;
}

int Set_Plot_Pen(int pen) {
  const int last = 7 * (Plot_File_State.colour_count + 1) - 1;
  Plot_File_State.pen = pen < 0 ? 0 : pen > last ? last : pen;
  return Plot_File_State.pen;
}

int Set_Plot_Filling(int filling) {
  const int last = 3 * (Plot_File_State.colour_count + 1) - 1;
  Plot_File_State.filling = filling < 0 ? -1 : filling > last ? last : filling;
  return Plot_File_State.filling;
}

int Set_Plot_Line_Type(int line_type) {
  Plot_File_State.line_type = line_type < 0 ? 0 : line_type > 3 ? 3 : line_type;
  return Plot_File_State.line_type;
}

int Set_Plot_Font(int font) {
  Plot_File_State.font = font < 0 ? 0 : font > 11 ? 11 : font;
  return Plot_File_State.font;
}

int Set_Plot_Layer(int layer) {
  const int l = layer < 0 ? 0 : layer > 4 ? 4 : layer;
  Print_To_Stream(Plot_File_State.plot_stream, "-setlayer %d\n", l);
  return l;
}

bool Plot_File_Open() { return Plot_File_State.plot_stream != nullptr; }

double Plot_Y(double y) {
  return Picture_State.mirror_mode == 2 ? Picture_State.mirror_sum - y : y;
}

void Write_Plot_Line(double x1, double y1, double x2, double y2) {
  FILE* f = Plot_File_State.plot_stream;
  if (!f) return;
  Plot_File_State_Rec& p = Plot_File_State;
  Print_To_Stream(f, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", p.next_entity_id,
                  p.next_point_id, x1, Plot_Y(y1), p.next_point_id + 1, p.pen, p.line_type);
  Print_To_Stream(f, "-point @%d %lf %lf\n", p.next_point_id + 1, x2, Plot_Y(y2));
  p.next_entity_id += 1;
  p.next_point_id += 2;
}

void Write_Plot_Text(double x, double y, int alignment, double angle_degrees,
                     const char* angle_text, const char* text) {
  FILE* f = Plot_File_State.plot_stream;
  if (!f || !text) return;
  // A label of a held picture: from here on the entities wait for the label places.
  const bool held = Held_Plot.list != nullptr && Held_Plot.list == Picture_State.stream;
  if (held && !Held_Plot.memory) {
    Held_Plot.memory = open_memstream(&Held_Plot.buffer, &Held_Plot.size);
    if (Held_Plot.memory) {
      Held_Plot.file = f;
      Plot_File_State.plot_stream = f = Held_Plot.memory;
    }
  }
  const int length = static_cast<int>(std::strlen(text)) + 1;
  Print_To_Stream(f, "-text / 1 %d %d 2 1 %d ", length, Plot_File_State.font, alignment);
  const long begin = std::ftell(f);
  Print_To_Stream(f, "%lf %lf", x, Plot_Y(y));
  if (held && f == Held_Plot.memory) {
    const Picture_State_Rec& s = Picture_State;
    const double per_x = s.scale_x != 0 ? 1 / s.scale_x : 0, per_y = s.scale_y != 0 ? 1 / s.scale_y : 0;
    Held_Plot.texts.push_back(
        {begin, std::ftell(f), x, Plot_Y(y), std::ftell(Held_Plot.list), per_x, s.mirror_mode == 2 ? -per_y : per_y});
  }
  if (angle_text)
    Print_To_Stream(f, " %s 1.2 0. 0.\n", angle_text);
  else
    Print_To_Stream(f, " %lf 1.2 0. 0.\n", angle_degrees);
  Print_To_Stream(f, "    «%s»\n"_cp, text);
}

void Hold_Plot_Texts(FILE* held_list) {
  if (Held_Plot.memory) Release_Plot_Texts({});
  Held_Plot.list = held_list;
}

void Release_Plot_Texts(const std::vector<Plot_Label_Move>& moves) {
  Held_Plot_Rec& h = Held_Plot;
  h.list = nullptr;
  if (!h.memory) return;
  std::fclose(h.memory);
  h.memory = nullptr;
  Plot_File_State.plot_stream = h.file;
  // The waiting entities in their order; a moved label's coordinates written anew.
  long at = 0;
  for (const Waiting_Text& t : h.texts) {
    const Plot_Label_Move* move = nullptr;
    for (const Plot_Label_Move& m : moves)
      if (m.record_end == t.record_end) move = &m;
    if (!move) continue;
    std::fwrite(h.buffer + at, 1, static_cast<std::size_t>(t.begin - at), h.file);
    Print_To_Stream(h.file, "%lf %lf", t.x + move->dx * t.per_cm_x, t.y + move->dy * t.per_cm_y);
    at = t.end;
  }
  std::fwrite(h.buffer + at, 1, h.size - static_cast<std::size_t>(at), h.file);
  std::free(h.buffer);
  h = Held_Plot_Rec{};
}
