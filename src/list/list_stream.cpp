#include "list/list_stream.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cctype>
#include <cstring>
#include <initializer_list>

#include "foundation/code_page.h"
#include "platform/fast_format.h"
#include "platform/kwq_stdio.h"
#include "platform/list_library.h"
#include "platform/win_format.h"

namespace {

constexpr int Max_Tab_Stops = 100;
constexpr int32_t Recomputed_Bits = List_Format_Writer_1 | List_Format_Writer_2 | List_Format_Space_Before |
                                    List_Format_Indents | List_Format_Tabs | List_Format_Pair |
                                    List_Format_Line_Factor | List_Format_Space_Extra;
constexpr int32_t Break_Bit = List_Format_Break;

struct List_Stream_State_Rec {
  int phase = List_Phase_New;
  List_Paragraph_Format_Rec current;
  List_Paragraph_Format_Rec written;
  int written_serial = 0;
  int current_serial = 0;
  int tab_count = 0;  // 0 none, 1..100 explicit stops, -1 one regular interval
  double tab_positions[Max_Tab_Stops] = {};
  int tab_units[Max_Tab_Stops] = {};
};

List_Stream_State_Rec List_Stream_State;
const List_Paragraph_Format_Rec Default_Format{};

// Writes bytes through the registered stdio table's fwrite entry (the program's own stream
// functions), or straight to the stream before registration. Returns the byte count, negative
// on a failure.
int Write_Bytes(FILE* stream, const char* text, size_t length) {
  const auto write = KWQ_STDIO_FCT != nullptr && KWQ_STDIO_FCT->fwrite_fct != nullptr ? KWQ_STDIO_FCT->fwrite_fct
                                                                                       : std::fwrite;
  return write(text, 1, length, stream) == length ? static_cast<int>(length) : -1;
}

// Whether the program's stream functions are the C library's own: then the bytes of a call
// go straight into the stream's buffer.
bool Writes_Through_C_Library() {
  using Fwrite = size_t (*)(const void*, size_t, size_t, FILE*);
  return KWQ_STDIO_FCT == nullptr || KWQ_STDIO_FCT->fwrite_fct == nullptr ||
         KWQ_STDIO_FCT->fwrite_fct == static_cast<Fwrite>(&std::fwrite);
}

// The bytes of one call (records and text lines), formatted straight into the stream's own
// buffer where it has room, so that each byte is copied once; otherwise gathered and written
// at once, so a call costs one write however many pieces it has. A record writer of the
// caller's is handed the stream only after the bytes before it are out. Once a write fails,
// nothing more is taken.
class List_Bytes {
 public:
  explicit List_Bytes(FILE* stream) : stream_(stream), direct_(Writes_Through_C_Library()) {}
  List_Bytes(const List_Bytes&) = delete;
  List_Bytes& operator=(const List_Bytes&) = delete;
  ~List_Bytes() { Flush(); }

  FILE* stream() const { return stream_; }

  bool Add(const char* text, size_t length) {
    if (failed_) return false;
    if (char* at = Room(length)) {
      std::memcpy(at, text, length);
      Stream_Buffer_Advance(stream_, length);
      return true;
    }
    if (length > sizeof buf_ - used_) {
      if (!Flush()) return false;
      if (length > sizeof buf_) return Written(Write_Bytes(stream_, text, length) >= 0);
    }
    std::memcpy(buf_ + used_, text, length);
    used_ += length;
    return true;
  }

  // One formatted record line (the standard formatter: two exponent digits); a line without
  // conversions is taken as it stands.
  __attribute__((format(printf, 2, 3))) bool Put(const char* format, ...) {
    if (std::strchr(format, '%') == nullptr) return Add(format, std::strlen(format));
    if (failed_) return false;
    if (char* at = Room(1)) {
      const size_t room = Room_Size();
      va_list args;
      va_start(args, format);
      const int n = Quick_Vsnprintf(at, room, format, args);
      va_end(args);
      if (n >= 0 && static_cast<size_t>(n) < room) {
        Stream_Buffer_Advance(stream_, static_cast<size_t>(n));
        return true;
      }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (used_ == sizeof buf_ && !Flush()) return false;
      const size_t room = sizeof buf_ - used_;
      va_list args;
      va_start(args, format);
      const int n = Quick_Vsnprintf(buf_ + used_, room, format, args);
      va_end(args);
      if (n < 0) return false;
      if (static_cast<size_t>(n) < room) {
        used_ += static_cast<size_t>(n);
        return true;
      }
      if (used_ == 0 || !Flush()) return false;  // longer than the whole buffer, or no write
    }
    return false;
  }

  // "0x%x\n" and "%d\n", the record lines written most, without a pass through the formatter
  // (std::to_chars writes the digits printf writes).
  bool Put_Hex_Line(unsigned value) { return Put_Number_Line("0x", value, 16); }
  bool Put_Int_Line(int value) { return Put_Number_Line("", value, 10); }

  // "%d %.6g\n", a unit code and its value, the same way; a value that is not finite goes
  // through the formatter.
  bool Put_Unit_Value_Line(int code, double value) {
    if (!std::isfinite(value)) return Put("%d %.6g\n", code, value);
    char text[64];
    char* end = std::to_chars(text, text + 16, code).ptr;
    *end++ = ' ';
    end += Format_General(value, 6, end);
    *end++ = '\n';
    return Add(text, static_cast<size_t>(end - text));
  }

  // Writes what is gathered; false when this or an earlier write failed.
  bool Flush() {
    if (failed_) return false;
    if (used_ == 0) return true;
    const size_t length = used_;
    used_ = 0;
    return Written(Write_Bytes(stream_, buf_, length) >= 0);
  }

 private:
  // At least `length` bytes of the stream's room, where nothing is gathered before them.
  char* Room(size_t length) {
    if (!direct_ || used_ != 0) return nullptr;
    size_t room = 0;
    char* at = Stream_Buffer_Room(stream_, &room);
    return at != nullptr && length <= room ? at : nullptr;
  }
  size_t Room_Size() const {
    size_t room = 0;
    Stream_Buffer_Room(stream_, &room);
    return room;
  }

  template <typename Number>
  bool Put_Number_Line(const char* prefix, Number value, int base) {
    char text[24];
    const size_t head = std::strlen(prefix);
    std::memcpy(text, prefix, head);
    char* end = std::to_chars(text + head, text + sizeof text - 1, value, base).ptr;
    *end++ = '\n';
    return Add(text, static_cast<size_t>(end - text));
  }

  bool Written(bool ok) {
    if (!ok) failed_ = true;
    return ok;
  }

  FILE* stream_;
  bool direct_;
  size_t used_ = 0;
  bool failed_ = false;
  char buf_[4096];
};

// A caller's record writer, called once the bytes before it are written.
bool Call_Writer(List_Bytes& out, List_Record_Writer writer, void* data) {
  return out.Flush() && writer(out.stream(), data) != 0;
}

void Init_State_If_New() {
  auto& s = List_Stream_State;
  if (s.phase != List_Phase_New) return;
  s.current = Default_Format;
  s.written = Default_Format;
  s.written_serial = 0;
  s.current_serial = 0;
  s.tab_count = 0;
  s.phase = List_Phase_Ready;
}

bool Formats_Differ(const List_Paragraph_Format_Rec& a, const List_Paragraph_Format_Rec& b) {
  return a.flags != b.flags || a.writer_1 != b.writer_1 || a.writer_2 != b.writer_2 ||
         a.style != b.style || a.space_before != b.space_before || a.space_extra != b.space_extra ||
         a.space_before_unit != b.space_before_unit || a.space_extra_unit != b.space_extra_unit ||
         a.indent_left != b.indent_left || a.indent_second != b.indent_second ||
         a.indent_left_unit != b.indent_left_unit || a.indent_second_unit != b.indent_second_unit ||
         a.line_factor != b.line_factor || a.pair_first != b.pair_first ||
         a.pair_second != b.pair_second || a.tab_writer != b.tab_writer ||
         a.writer_data != b.writer_data;
}

// The stream's own tab writer: the tab stops of the stream state.
int Stream_Tab_Writer(FILE* stream, void*) {
  const auto& s = List_Stream_State;
  assert(s.tab_count >= -1 && s.tab_count <= Max_Tab_Stops);
  if (s.tab_count < 0)
    return Write_List_Tab_Interval_Record(stream, s.tab_units[0], s.tab_positions[0]);
  return Write_List_Tab_Record(stream, 0, s.tab_units, s.tab_positions, s.tab_count);
}

// The end record that the stream builds from its two formats.
List_Paragraph_End_Rec Build_End_Record() {
  const auto& s = List_Stream_State;
  List_Paragraph_End_Rec end;
  end.flags = 0;
  if ((s.current.flags & List_Format_Keep_Together) && (s.written.flags & List_Format_Keep_Together))
    end.flags |= List_End_Kept_Together;
  if (s.current.space_before != 0.0) {
    end.flags |= List_End_Value;
    end.value = s.current.space_before;
    end.value_unit = 2;
  }
  if (s.written.flags & Break_Bit) end.flags |= Break_Bit;
  return end;
}

bool Put_End_Body(List_Bytes& out, const List_Paragraph_End_Rec* end, bool final_end) {
  const List_Paragraph_End_Rec none{};
  const List_Paragraph_End_Rec& e = end ? *end : none;
  int32_t flags = e.flags;
  if (e.value != 0.0) flags |= List_End_Value; else flags &= ~List_End_Value;
  if (final_end) flags &= ~List_End_Continues; else flags |= List_End_Continues;
  if (!out.Put_Hex_Line(static_cast<unsigned>(flags))) return false;
  if ((flags & List_End_Value) && !out.Put_Unit_Value_Line(List_Unit_Code(e.value_unit), e.value)) return false;
  return !final_end || out.Add("-1\n", 3);
}

bool Put_Paragraph_Format(List_Bytes& out, const List_Paragraph_Format_Rec* format, bool with_head) {
  if (with_head && !out.Put("\n#SHOWPARA\n")) return false;
  if (format == nullptr) return out.Put("0x0\n4\n");
  const auto& f = *format;
  int32_t flags = f.flags & ~Recomputed_Bits;
  if (f.writer_1) flags |= List_Format_Writer_1;
  if (f.writer_2) flags |= List_Format_Writer_2;
  if (f.space_before != 0.0) flags |= List_Format_Space_Before;
  if (f.indent_left != 0.0 || f.indent_second != 0.0) flags |= List_Format_Indents;
  if (f.tab_writer) flags |= List_Format_Tabs;
  if (f.pair_first != 0 || f.pair_second != 0) flags |= List_Format_Pair;
  if (f.line_factor != 1.0) flags |= List_Format_Line_Factor;
  if (f.space_extra != 0.0) flags |= List_Format_Space_Extra;
  if (!out.Put_Hex_Line(static_cast<unsigned>(flags))) return false;
  if ((flags & List_Format_Writer_1) && !Call_Writer(out, f.writer_1, f.writer_data)) return false;
  if ((flags & List_Format_Writer_2) && !Call_Writer(out, f.writer_2, f.writer_data)) return false;
  if (!out.Put_Int_Line(f.style)) return false;
  if ((flags & List_Format_Space_Before) &&
      !out.Put_Unit_Value_Line(List_Unit_Code(f.space_before_unit), f.space_before))
    return false;
  if ((flags & List_Format_Indents) && !out.Put("%d %.6g %d %.6g\n", List_Unit_Code(f.indent_left_unit), f.indent_left,
                                                List_Unit_Code(f.indent_second_unit), f.indent_second))
    return false;
  if ((flags & List_Format_Tabs) && !Call_Writer(out, f.tab_writer, f.writer_data)) return false;
  if ((flags & List_Format_Line_Factor) && !out.Put("%.6g\n", f.line_factor)) return false;
  if ((flags & List_Format_Space_Extra) &&
      !out.Put_Unit_Value_Line(List_Unit_Code(f.space_extra_unit), f.space_extra))
    return false;
  return !(flags & List_Format_Pair) || out.Put("%d %d\n", f.pair_first, f.pair_second);
}

// 0 when every byte was taken and written, else -1.
int Done(List_Bytes& out, bool ok) { return out.Flush() && ok ? 0 : -1; }

}  // namespace

int List_Unit_Code(int32_t unit_flags) {
  // Code 2: cm from the current left margin; 1: cm from the text area's edge; 4: characters.
  constexpr int32_t Margin_Cm = 0x2, Area_Cm = 0x1;
  if (unit_flags & Margin_Cm) return 2;
  if (unit_flags & Area_Cm) return 1;
  return 4;
}

int Get_List_Stream_Phase() { return List_Stream_State.phase; }

// ---- record writers --------------------------------------------------------------------

int Write_List_Paragraph_Format(FILE* stream, const List_Paragraph_Format_Rec* format, int with_head) {
  if (stream == nullptr) return -1;
  List_Bytes out(stream);
  return Done(out, Put_Paragraph_Format(out, format, with_head != 0));
}

int Write_List_Paragraph_Start(FILE* stream, const List_Paragraph_Format_Rec* format) {
  return Write_List_Paragraph_Format(stream, format, 1);
}

int Write_List_Paragraph_End(FILE* stream, const List_Paragraph_End_Rec* end, int final_end) {
  if (stream == nullptr) return -1;
  List_Bytes out(stream);
  return Done(out, Put_End_Body(out, end, final_end != 0));
}

int Write_List_Format_Change(FILE* stream, const List_Paragraph_End_Rec* end,
                             const List_Paragraph_Format_Rec* format) {
  if (stream == nullptr) return -1;
  List_Bytes out(stream);
  return Done(out, Put_End_Body(out, end, false) && Put_Paragraph_Format(out, format, false));
}

int Write_List_Paragraph_Final_End(FILE* stream, const List_Paragraph_End_Rec* end) {
  return Write_List_Paragraph_End(stream, end, 1);
}

int Write_List_Record_End(FILE* stream) {
  if (stream == nullptr) return -1;
  List_Bytes out(stream);
  return Done(out, out.Put("-1\n"));
}

int Write_List_End_Of_Text(FILE* stream) {
  if (stream == nullptr) return -1;
  List_Bytes out(stream);
  return Done(out, out.Put("#END_OF_TEXT\n"));
}

int Write_List_Tab_Record(FILE* stream, int unit_flags, const int* unit_flags_each,
                          const double* positions, int count) {
  if (stream == nullptr) return 0;
  if (count < 0) count = 0;
  if (positions == nullptr) count = 0;
  List_Bytes out(stream);
  char head[24] = "0x0 ";  // "0x%x %d\n" of the flags 0 and the count
  char* end = std::to_chars(head + 4, head + sizeof head - 1, count).ptr;
  *end++ = '\n';
  bool ok = out.Add(head, static_cast<size_t>(end - head));
  for (int i = 0; ok && i < count; ++i) {
    const int unit = unit_flags_each ? unit_flags_each[i] : unit_flags;
    ok = out.Put_Unit_Value_Line(List_Unit_Code(unit), positions[i]);
  }
  return Done(out, ok) == 0 ? 1 : 0;
}

int Write_List_Tab_Interval_Record(FILE* stream, int unit_flags, double interval) {
  if (stream == nullptr) return 0;
  constexpr unsigned Tab_Record_Interval = 0x2;
  List_Bytes out(stream);
  const bool ok = out.Put_Hex_Line(Tab_Record_Interval) && out.Put_Unit_Value_Line(List_Unit_Code(unit_flags), interval);
  return Done(out, ok) == 0 ? 1 : 0;
}

// ---- text ------------------------------------------------------------------------------

namespace {

// The records that must come before a text: a paragraph start when none is open, a format
// change (ending an open line first) when the format was changed since it was written.
bool Put_Records_Before_Text(List_Bytes& out) {
  auto& s = List_Stream_State;
  if (s.phase == List_Phase_Ready) {
    if (!Put_Paragraph_Format(out, &s.current, true) || !out.Put("-1\n")) return false;
    s.current.space_before = 0.0;
    s.written = s.current;
    s.phase = List_Phase_Line_Start;
    s.written_serial = 0;
    s.current_serial = 0;
    return true;
  }
  assert(s.phase == List_Phase_Line_Start || s.phase == List_Phase_In_Line);
  if (!Formats_Differ(s.current, s.written) && s.current_serial == s.written_serial) return true;
  if (s.phase == List_Phase_In_Line) {
    if (!out.Add("\n", 1)) return false;
    s.phase = List_Phase_Line_Start;
  }
  const List_Paragraph_End_Rec end = Build_End_Record();
  s.current.space_before = 0.0;
  if (!out.Put("#END_OF_TEXT\n") || !Put_End_Body(out, &end, false) ||
      !Put_Paragraph_Format(out, &s.current, false) || !out.Put("-1\n"))
    return false;
  s.written = s.current;
  s.written_serial = s.current_serial;
  return true;
}

}  // namespace

namespace {

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// A value that rounds to zero is printed as zero: "-0.00" loses its sign (the engineer reads a
// sign as a direction). A number starts after anything but a digit, a point or a letter; it
// ends before anything but a digit or a point. A sign in a number padded to its width becomes a blank.
size_t Drop_Negative_Zero_Signs(char* text, size_t length) {
  // The text is taken in place: the bytes before each minus sign are moved up as one run
  // (nothing moves before the first sign dropped), so that each sign is judged by the bytes
  // before it as they then stand.
  size_t out = 0, from = 0;
  for (size_t i = 0; i < length; ++i) {
    const void* minus = std::memchr(text + i, '-', length - i);
    if (minus == nullptr) break;
    i = static_cast<size_t>(static_cast<const char*>(minus) - text);
    if (out != from) std::memmove(text + out, text + from, i - from);
    out += i - from;
    from = i;
    if (i + 1 < length && Is_Digit(text[i + 1]) &&
        (i == 0 || !(Is_Digit(text[i - 1]) || text[i - 1] == '.' || std::isalpha(static_cast<unsigned char>(text[i - 1]))))) {
      size_t j = i + 1;
      bool zero = true, point = false;
      for (; j < length && (Is_Digit(text[j]) || (text[j] == '.' && !point)); ++j) {
        if (text[j] == '.') point = true;
        else if (text[j] != '0') zero = false;
      }
      const bool exponent = j < length && (text[j] == 'e' || text[j] == 'E');
      if (zero && !exponent) {
        // A number padded to its width keeps the width.
        if (i >= 2 && text[i - 1] == ' ' && text[i - 2] == ' ') text[out++] = ' ';
        from = i + 1;
      }
    }
  }
  if (out != from) std::memmove(text + out, text + from, length - from);
  return out + (length - from);
}

// The commonest text, one line or the end of one in a paragraph whose format stands: formatted
// straight into the stream's room behind the blank a line starts with. The phase is the one
// the text finds (after the line state's word). 1 when written, 0 when the text takes the
// general road (text then holds it, its negative zeros dropped), -1 when it cannot be
// formatted: nothing is written.
int Put_Text_In_Place(FILE* stream, int phase, char (&text)[1000], int* length, const char* format, va_list args) {
  size_t room = 0;
  char* at = Writes_Through_C_Library() ? Stream_Buffer_Room(stream, &room) : nullptr;
  const size_t blank = phase == List_Phase_In_Line ? 0 : 1;
  if (at == nullptr || room < blank + sizeof text) {
    const int n = _vsnprintf(text, sizeof text, format, args);
    if (n < 0) return -1;
    *length = static_cast<int>(Drop_Negative_Zero_Signs(text, static_cast<size_t>(n)));
    return 0;
  }
  char* const body = at + blank;
  int n = _vsnprintf(body, sizeof text, format, args);
  if (n < 0) return -1;  // also a text of 1000 characters or more
  n = static_cast<int>(Drop_Negative_Zero_Signs(body, static_cast<size_t>(n)));
  const size_t size = static_cast<size_t>(n);
  const void* lf = std::memchr(body, '\n', size);
  if (size == 0 || std::memchr(body, '\0', size) != nullptr || (lf != nullptr && lf != body + size - 1)) {
    std::memcpy(text, body, size);  // several lines, a NUL or nothing: the general road
    *length = n;
    return 0;
  }
  if (blank != 0) *at = ' ';
  Stream_Buffer_Advance(stream, blank + size);
  List_Stream_State.phase = lf != nullptr ? List_Phase_Line_Start : List_Phase_In_Line;
  return 1;
}

}  // namespace

int Print_List_Text(FILE* stream, const char* format, ...) {
  if (stream == nullptr || format == nullptr) return -1;
  auto& s = List_Stream_State;
  char text[1000];
  int n = 0;
  // The phase the text will find, and whether records must come before it.
  int phase = s.phase;
  if (phase == List_Phase_In_Line && OLI_Get_Line_Start_State(stream)) phase = List_Phase_Line_Start;
  const bool format_stands = (phase == List_Phase_Line_Start || phase == List_Phase_In_Line) &&
                             !Formats_Differ(s.current, s.written) && s.current_serial == s.written_serial;
  va_list args;
  va_start(args, format);
  const int in_place = format_stands ? Put_Text_In_Place(stream, phase, text, &n, format, args)
                                     : ((n = _vsnprintf(text, sizeof text, format, args)) < 0 ? -1 : 0);
  va_end(args);
  if (in_place < 0) return -1;  // also a text of 1000 characters or more: nothing is written
  if (in_place > 0) {
    OLI_Set_Line_Start_State(stream, s.phase != List_Phase_In_Line);
    return 0;
  }
  if (!format_stands) n = static_cast<int>(Drop_Negative_Zero_Signs(text, static_cast<size_t>(n)));

  if (s.phase == List_Phase_New) Init_State_If_New();
  if (s.phase < List_Phase_Ready || s.phase > List_Phase_In_Line) {
    assert(!"list stream phase out of range");
    return -1;
  }
  // A layout call of the list library ends an open line before its record.
  if (s.phase == List_Phase_In_Line && OLI_Get_Line_Start_State(stream)) s.phase = List_Phase_Line_Start;
  List_Bytes out(stream);
  if (!Put_Records_Before_Text(out)) return -1;

  // Each line starts with one blank; a NUL inside a line (a "%c" of 0) ends its piece, as a C
  // string would.
  const size_t length = static_cast<size_t>(n);
  size_t pos = 0;
  while (pos < length) {
    const char* lf = static_cast<const char*>(std::memchr(text + pos, '\n', length - pos));
    const size_t end = lf ? static_cast<size_t>(lf - text) : length;
    if (s.phase != List_Phase_In_Line) {
      if (!out.Add(" ", 1)) return -1;
      s.phase = List_Phase_In_Line;
    }
    const void* nul = std::memchr(text + pos, '\0', end - pos);
    const size_t piece_end = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : end;
    if (!out.Add(text + pos, piece_end - pos)) return -1;
    if (lf == nullptr) break;
    if (!out.Add("\n", 1)) return -1;
    s.phase = List_Phase_Line_Start;
    pos = end + 1;
  }
  if (!out.Flush()) return -1;
  OLI_Set_Line_Start_State(stream, s.phase != List_Phase_In_Line);
  return 0;
}

int End_List_Paragraph(FILE* stream) {
  auto& s = List_Stream_State;
  if (s.phase == List_Phase_New) {
    Init_State_If_New();
    s.current_serial = 1;
    return -1;
  }
  int result = -1;
  if (stream != nullptr) {
    if (s.phase == List_Phase_In_Line && OLI_Get_Line_Start_State(stream)) s.phase = List_Phase_Line_Start;
    List_Bytes out(stream);
    if (s.phase == List_Phase_In_Line) {
      out.Add("\n", 1);
      s.phase = List_Phase_Line_Start;
    }
    if (s.phase == List_Phase_Line_Start) {
      const List_Paragraph_End_Rec end = Build_End_Record();
      result = Done(out, out.Put("#END_OF_TEXT\n") && Put_End_Body(out, &end, true));
    }
    OLI_Set_Line_Start_State(stream, 1);
  }
  s.current = Default_Format;
  s.current_serial += 1;
  s.phase = List_Phase_Ready;
  s.tab_count = 0;
  return result;
}

// ---- setters and getters ---------------------------------------------------------------

void Reset_List_Paragraph_Format() {
  auto& s = List_Stream_State;
  if (s.phase == List_Phase_New) {
    Init_State_If_New();
    s.current_serial = 1;
    return;
  }
  s.current = Default_Format;
  s.tab_count = 0;
  s.current_serial += 1;
}

int Set_List_Font_Style(int style) {
  Init_State_If_New();
  List_Stream_State.current.style = style;
  return style;
}

int Get_List_Font_Style() {
  Init_State_If_New();
  return List_Stream_State.current.style;
}

void Add_List_Paragraph_Space(double value) {
  Init_State_If_New();
  List_Stream_State.current.space_before += value;
}

void Set_List_Extra_Space(double value) {
  Init_State_If_New();
  List_Stream_State.current.space_extra = value;
}

double Get_List_Extra_Space() {
  Init_State_If_New();
  return List_Stream_State.current.space_extra;
}

void Set_List_Line_Factor(double value) {
  Init_State_If_New();
  List_Stream_State.current.line_factor = value;
}

double Get_List_Line_Factor() {
  Init_State_If_New();
  return List_Stream_State.current.line_factor;
}

void Set_List_Left_Indent(double value) {
  Init_State_If_New();
  List_Stream_State.current.indent_left = value;
}

double Get_List_Left_Indent() {
  Init_State_If_New();
  return List_Stream_State.current.indent_left;
}

void Set_List_Second_Indent(double value) {
  Init_State_If_New();
  List_Stream_State.current.indent_second = value;
}

double Get_List_Second_Indent() {
  Init_State_If_New();
  return List_Stream_State.current.indent_second;
}

void Set_List_Paragraph_Flags(int bits) {
  Init_State_If_New();
  auto& f = List_Stream_State.current.flags;
  f = (f & ~List_Format_Settable_Bits) | (bits & List_Format_Settable_Bits);
}

void Request_List_Paragraph_Break() {
  Init_State_If_New();
  List_Stream_State.written.flags |= Break_Bit;
}

void Set_List_Tab_Stops(int unit_flags, const int* unit_flags_each, const double* positions, int count) {
  auto& s = List_Stream_State;
  if (count <= 0 || positions == nullptr) {
    Reset_List_Tab_Stops();
    return;
  }
  if (count > Max_Tab_Stops) count = Max_Tab_Stops;
  for (int i = 0; i < count; ++i) {
    s.tab_positions[i] = positions[i];
    s.tab_units[i] = unit_flags_each ? unit_flags_each[i] : unit_flags;
  }
  s.tab_count = count;
  s.current_serial += 1;
  s.current.tab_writer = Stream_Tab_Writer;
}

void Set_List_Tab_Interval(int unit_flags, double interval) {
  auto& s = List_Stream_State;
  if (!(interval > 0.0)) {
    Reset_List_Tab_Stops();
    return;
  }
  s.tab_count = -1;
  s.tab_positions[0] = interval;
  s.tab_units[0] = unit_flags;
  s.current_serial += 1;
  s.current.tab_writer = Stream_Tab_Writer;
}

void Reset_List_Tab_Stops() {
  auto& s = List_Stream_State;
  if (s.tab_count == 0) return;
  s.tab_count = 0;
  s.current_serial += 1;
  s.current.tab_writer = Stream_Tab_Writer;
}

// ---- further operations ----------------------------------------------------------------

const char* Relation_Symbol_Le(double a, double b) {
  const float fa = static_cast<float>(a), fb = static_cast<float>(b);
  if (fa < fb) return "<";
  if (fa > fb) return ">";
  return "\xF3";
}

const char* Relation_Symbol_Ge(double a, double b) {
  const float fa = static_cast<float>(a), fb = static_cast<float>(b);
  if (fa > fb) return ">";
  if (fa < fb) return "<";
  return "\xF2";
}

const char* Format_Static_Text(const char* format, ...) {
  static char text[100];
  if (format == nullptr) {
    text[0] = '\0';
    return text;
  }
  va_list args;
  va_start(args, format);
  const int n = _vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (n < 0) text[0] = '\0';
  return text;
}

namespace {

// Code page 850 to Windows-1252, byte by byte: each byte's code point (from the code-page
// table) in Windows-1252, and a look-alike for the characters it has not.
struct Ansi_Table {
  unsigned char map[256];
  constexpr Ansi_Table() : map{} {
    for (int i = 0; i < 256; ++i) {
      const int ansi = Cp1252_Byte_Of(Cp850_Code_Point(static_cast<unsigned char>(i)));
      map[i] = static_cast<unsigned char>(ansi < 0 ? 0 : ansi);
    }
    map[15] = 0xA4;
    map[20] = 0xB6;
    map[21] = 0xA7;
    map[0xFF] = ' ';
    map[0xD5] = 'i';
    map[0xDF] = 0xB7;
    for (int b : {0xB0, 0xB1, 0xB2, 0xDB, 0xDC, 0xF2, 0xFE}) map[b] = '_';
    for (int b : {0xB3, 0xB4, 0xB9, 0xBA, 0xCC}) map[b] = 0xA6;
    for (int b : {0xBB, 0xBC, 0xBF, 0xC0, 0xC3, 0xC5, 0xC8, 0xC9, 0xCE, 0xD9, 0xDA}) map[b] = '+';
    for (int b : {0xC1, 0xC2, 0xC4, 0xCA, 0xCB, 0xCD}) map[b] = '-';
  }
};
constexpr Ansi_Table Cp850_To_Ansi{};

}  // namespace

void Strip_List_Markup(char* text, int strip, int to_ansi) {
  if (text == nullptr) return;
  if (strip) {
    char* out = text;
    for (char* p = text; *p != '\0';) {
      if (static_cast<unsigned char>(*p) != 0xCE) {
        *out++ = *p++;
        continue;
      }
      if (p[1] == '\0') break;  // a lone escape at the very end
      if (p[1] == '{') {
        char* q = p + 2;
        while (*q != '\0' && *q != '}' && *q != '\n') ++q;
        p = (*q == '}') ? q + 1 : q;
        continue;
      }
      p += 2;
    }
    *out = '\0';
  }
  if (to_ansi) {
    for (char* p = text; *p != '\0'; ++p)
      *p = static_cast<char>(Cp850_To_Ansi.map[static_cast<unsigned char>(*p)]);
  }
}

int Print_To_Stream(FILE* stream, const char* format, ...) {
  if (stream == nullptr || format == nullptr) return 0;
  va_list args;
  va_start(args, format);
  const int n = Stream_Vprintf(stream, format, args);
  va_end(args);
  return n;
}
