// The reading of a held picture's records for the label mover: the lines (as their writer noted
// them where it did), the bolts, the labels with their boxes, and the record groups each record
// is drawn in; and the words and numbers of a record as its rewriting takes them.
#include "list/picture_label_mover.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "list/picture_record_reader.h"
#include "list/picture_records.h"

namespace label_places {


// The words of a record's head, split at blanks as a text stream splits them: views of the head.
std::vector<std::string_view> Words(std::string_view head) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  std::vector<std::string_view> words;
  words.reserve(12);
  for (std::size_t i = 0; i < head.size();) {
    if (blank(head[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < head.size() && !blank(head[j])) ++j;
    words.push_back(head.substr(i, j - i));
    i = j;
  }
  return words;
}

// A word's whole number or number as atoi and atof read it. A word that from_chars reads to its
// end is a plain number, which both read alike; any other word goes to atoi or atof itself.
int Word_Int(std::string_view w) {
  int v = 0;
  const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (error == std::errc() && end == w.data() + w.size()) return v;
  return std::atoi(std::string(w).c_str());
}

double Word_Value(std::string_view w) {
  double v = 0;
  const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (error == std::errc() && end == w.data() + w.size()) return v;
  return std::atof(std::string(w).c_str());
}

// A number with six places, as "%lf" writes it (to_chars with a precision writes what printf
// writes); its characters in a, which holds the longest.
std::size_t Six_Places(double v, char (&a)[400]) {
  return static_cast<std::size_t>(std::to_chars(a, a + sizeof a, v, std::chars_format::fixed, 6).ptr - a);
}

// The number appended as a 64-character buffer of "%lf" holds it: no more than 63 characters.
void Append_Number(std::string* out, double v) {
  char a[400];
  out->append(a, std::min<std::size_t>(Six_Places(v, a), 63));
}

// The record with its anchor at (x, y): its words one blank apart, its text after one more.
std::string Rewritten(std::string_view record, double x, double y) {
  const std::size_t open = record.find('\xAE');
  const std::vector<std::string_view> words = Words(record.substr(0, open));
  if (words.size() < 3) return std::string(record);
  std::string out;
  out.reserve(record.size() + 24);
  for (std::size_t i = 0; i < words.size(); ++i) {
    out += ' ';
    if (i == 1 || i == 2)
      Append_Number(&out, i == 1 ? x : y);
    else
      out.append(words[i]);
  }
  out += ' ';
  if (open != std::string_view::npos) out.append(record.substr(open));
  return out;
}

// The code of a record that starts as a plain whole number and a blank (as the program writes
// every record), as the reader reads it; -1 for any other start, which the reader reads in full.
// *end: where the code ends.
int Plain_Code(std::string_view line, std::size_t* end) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  int code = 0, digits = 0;
  for (; i < line.size() && digits < 9 && static_cast<unsigned char>(line[i] - '0') < 10; ++i, ++digits)
    code = code * 10 + (line[i] - '0');
  if (digits == 0 || digits == 9 || (i < line.size() && line[i] != ' ')) return -1;
  if (end != nullptr) *end = i;
  return code;
}

// The group paths of the picture placed last, handed on with their room to the next: a picture
// opens about as many groups as the one before, and a path taken in room already held needs no
// allocation.
std::deque<std::vector<int>> Spare_Paths;

namespace {

// A line's extent as Extent_Of takes it, worked out in place.
inline Extent Line_Extent(const Ends& e) {
  Extent x;
  x.x0 = std::min(std::min(x.x0, e[0].x), e[1].x), x.y0 = std::min(std::min(x.y0, e[0].y), e[1].y);
  x.x1 = std::max(std::max(x.x1, e[0].x), e[1].x), x.y1 = std::max(std::max(x.y1, e[0].y), e[1].y);
  return x;
}

// The reading of one picture's records into the mover, record by record.
class Drawing_Reader {
 public:
  Drawing_Reader(Mover* m, const Written_Lines* written)
      : m_(m),
        records_(m->records),
        written_(written),
        noted_(written != nullptr ? written->lines : No_Notes.lines),
        noted_areas_(written != nullptr ? written->areas : No_Notes.areas),
        runs_(&m->grid.runs) {
    // The paths taken stand first in m->paths, the spare room after them.
    m->paths = std::move(Spare_Paths);
    levels_.push_back(New_Path());
    m->member.assign(records_.size(), Groups_View{levels_.back()});
    // The segments in room held for every noted line at once (most lines are noted).
    m->segments.resize(noted_.size());
  }

  void Read() {
    for (std::size_t k = 0; k < records_.size(); ++k) {
      if (Noted_At(noted_, &next_, k)) {
        k = Read_Noted_Lines(k);
        continue;
      }
      // Most records neither change the look nor draw a line, a label or a bolt: they only stand
      // at their level.
      std::size_t code_end = 0;
      const int code = Plain_Code(records_[k], &code_end);
      const bool sets_look = code >= 0 && Picture_Record_Sets_Look(code);
      const bool filled = Picture_Code_Is_Filled(code);
      if (filled) Take_Colours();
      const bool bolt_part = filled && Picture_Look_Of_Bolt_Parts(reader_.look);
      // A bolt part starts where its writer noted it, as a line does.
      if (bolt_part && Noted_At(noted_areas_, &next_area_, k)) {
        Read_Noted_Area(k);
        continue;
      }
      if (code >= 0 && !Picture_Code_Is_Text(code) && !sets_look && !bolt_part) {
        m_->member[k] = Groups_View{levels_.back()};
        if (code == Picture_Code_Line) Read_Line(k, code_end);
        continue;
      }
      if (sets_look) {
        Read_Look(k, code, code_end);
        continue;
      }
      Take_Colours();
      Read_Whole(k);
    }
    m_->segments.resize(count_);
    runs_.Close();
  }

 private:
  // The colours (records 20 and 50) matter only to the bolt parts and the texts drawn in them:
  // the colour records since the look was last needed wait, and then only the last one that
  // reads as a colour is taken (each sets the whole colour).
  struct Pending_Colour {
    int code, numbers;
    std::vector<std::string_view> records;  // each past its code
  };

  static inline const Written_Lines No_Notes{};

  // Where record k starts in the held buffer.
  std::size_t At(std::size_t k) const { return static_cast<std::size_t>(records_[k].data() - written_->buffer); }

  // Whether a note (of lines or areas, the next from *next on) starts at record k; a note at no
  // record's start (written on past a record left open) is passed over, and that record is read.
  template <class Notes>
  bool Noted_At(const Notes& notes, std::size_t* next, std::size_t k) const {
    if (*next >= notes.size()) return false;
    const std::size_t at = At(k);
    while (*next < notes.size() && notes[*next].at < at) ++*next;
    return *next < notes.size() && notes[*next].at == at;
  }

  // A new path of the open groups below the picture's own (empty before the first record).
  const std::vector<int>* New_Path() {
    if (taken_ == m_->paths.size()) m_->paths.emplace_back();
    std::vector<int>& path = m_->paths[taken_++];
    const std::vector<int>& open = reader_.groups;
    path.assign(open.begin() + std::min<std::size_t>(1, open.size()), open.end());
    return &path;
  }

  // The level after a group's start or end, which the reader has taken: a path is kept while it
  // is the open groups' own.
  void Follow_Groups(int code) {
    const std::vector<int>& open = reader_.groups;
    const auto below = open.begin() + std::min<std::size_t>(1, open.size());
    const auto is_open = [&](const std::vector<int>* path) {
      return std::equal(path->begin(), path->end(), below, open.end());
    };
    if (code == Picture_Code_Group_Begin) levels_.push_back(is_open(levels_.back()) ? levels_.back() : New_Path());
    if (code == Picture_Code_Group_End && levels_.size() > 1) levels_.pop_back();
    if (code == Picture_Code_Group_End && !is_open(levels_.back())) levels_.back() = New_Path();
  }

  // The segment of record k, joined to its run as it is read; in the room held without the
  // checks of a new element.
  [[gnu::always_inline]] void Add_Segment(const Groups_View& groups, const Ends& ends, std::size_t k) {
    std::vector<Segment>& segments = m_->segments;
    if (count_ == segments.size()) segments.emplace_back();
    Segment& s = segments.data()[count_];
    s.groups = groups, s.ends = ends, s.record = k, s.extent = Line_Extent(ends);
    runs_.Join(count_++, s.extent);
  }

  void Take_Colours() {
    for (Pending_Colour& c : colours_) {
      for (std::size_t j = c.records.size(); j-- > 0;) {
        double n[3];
        const std::string_view rest = c.records[j];
        const int read = Picture_First_Numbers(rest.substr(0, rest.find('\xAE')), n, c.numbers);
        if (read < c.numbers) continue;
        Take_Picture_Look(&reader_, c.code, n, static_cast<std::size_t>(read));
        break;
      }
      c.records.clear();
    }
  }

  // The noted line at record k and the noted lines drawn right after it, all at one level; the
  // last record taken.
  std::size_t Read_Noted_Lines(std::size_t k) {
    const Groups_View level{levels_.back()};
    Groups_View* const member = m_->member.data();
    const Written_Line* const notes = noted_.data();
    do {
      member[k] = level;
      Add_Segment(level, notes[next_].ends, k);
      ++next_;
    } while (++k < records_.size() && next_ < noted_.size() && notes[next_].at == At(k));
    return k - 1;
  }

  void Read_Noted_Area(std::size_t k) {
    const Written_Area& a = noted_areas_[next_area_++];
    m_->member[k] = Groups_View{levels_.back()};
    const auto first = written_->corners.begin() + static_cast<std::ptrdiff_t>(a.first);
    Polygon area(first, first + static_cast<std::ptrdiff_t>(a.count));
    const Extent extent = Extent_Of(area);
    m_->bolts.push_back({std::move(area), extent});
  }

  // A line's numbers read alone, as the reader reads them.
  void Read_Line(std::size_t k, std::size_t code_end) {
    double e[4];
    if (!Picture_Written_Numbers(records_[k].substr(code_end), e, 4)) {
      Picture_Record_Numbers(records_[k].substr(0, records_[k].find('\xAE')), &line_numbers_);
      if (line_numbers_.size() < 5) return;
      std::copy(line_numbers_.begin() + 1, line_numbers_.begin() + 5, e);
    }
    Add_Segment(m_->member[k], Ends{{{e[0], e[1]}, {e[2], e[3]}}}, k);
  }

  // A record that changes only the look or the open groups: its numbers past the code, where it
  // has any to take, and the group paths.
  void Read_Look(std::size_t k, int code, std::size_t code_end) {
    m_->member[k] = Groups_View{levels_.back()};
    if (code == Picture_Code_Colour || code == Picture_Code_Rgb) {
      colours_[code == Picture_Code_Rgb].records.push_back(records_[k].substr(code_end));
      return;
    }
    const bool group = code == Picture_Code_Group_Begin || code == Picture_Code_Group_End;
    // A group's start keeps the look as it stands; its end brings back the one it kept, so the
    // colours set within the group and not yet read are passed over.
    if (code == Picture_Code_Group_Begin || (code == Picture_Code_Group_End && reader_.looks.empty())) Take_Colours();
    if (code == Picture_Code_Group_End)
      for (Pending_Colour& c : colours_) c.records.clear();
    // Every other look takes one number (asking for more than a record holds would read it again
    // in full).
    double n[1];
    int count = 0;
    if (!group) {
      const std::string_view rest = records_[k].substr(code_end);
      count = Picture_First_Numbers(rest.substr(0, rest.find('\xAE')), n, 1);
    }
    Take_Picture_Look(&reader_, code, n, static_cast<std::size_t>(count));
    Follow_Groups(code);
    m_->member[k] = Groups_View{levels_.back()};
  }

  // Any other record read in full: a line, a bolt's part or a label.
  void Read_Whole(std::size_t k) {
    if (!Read_Picture_Record(&reader_, records_[k], &r_)) return;
    Follow_Groups(r_.code);
    const Groups_View groups{levels_.back()};
    m_->member[k] = groups;
    const std::vector<double>& n = r_.numbers;
    if (r_.code == Picture_Code_Line && n.size() >= 5) Add_Segment(groups, Ends{{{n[1], n[2]}, {n[3], n[4]}}}, k);
    if (Picture_Record_Bolt_Part(r_)) {
      Polygon area = Picture_Record_Area(r_);
      if (!area.empty()) m_->bolts.push_back({area, Extent_Of(area)});
    }
    Picture_Record_Text_Rec t;
    if (!Picture_Record_Text(r_, &t)) return;
    Text text{k, t.shown, r_.group, t.x, t.y, t.em, t.angle, t.h, t.v, {}, {}};
    const Polygon box = Picture_Record_Text_Box(t, m_->y_down, Picture_Text_Read);
    const Polygon whole = Picture_Record_Text_Box(t, m_->y_down, Picture_Text_Whole);
    std::copy(box.begin(), box.end(), text.box.begin());
    std::copy(whole.begin(), whole.end(), text.whole.begin());
    text.code = r_.code;
    m_->texts.push_back(std::move(text));
  }

  Mover* m_;
  const Record_Views& records_;
  const Written_Lines* written_;
  const std::vector<Written_Line>& noted_;
  const std::vector<Written_Area>& noted_areas_;
  std::size_t next_ = 0, next_area_ = 0;
  // The path of the level being read and of each open level around it; only a group's start and
  // end change it.
  std::vector<const std::vector<int>*> levels_;
  std::size_t taken_ = 0;  // of m->paths
  Picture_Record_Reader_Rec reader_;
  Picture_Record_Rec r_;
  std::vector<double> line_numbers_;
  std::size_t count_ = 0;  // the segments read
  Run_Joiner runs_;
  Pending_Colour colours_[2] = {{Picture_Code_Colour, 1, {}}, {Picture_Code_Rgb, 3, {}}};
};

// The segments each record group that holds a text draws. A run of segments drawn at one level
// shares its path, and so the texts' groups on it.
void Own_Segments(Mover* m) {
  std::vector<bool> holds_text;
  for (const Text& t : m->texts) {
    if (t.group < 0) continue;
    if (static_cast<std::size_t>(t.group) >= holds_text.size()) holds_text.resize(t.group + 1, false);
    holds_text[t.group] = true;
  }
  m->owned.resize(holds_text.size());
  std::vector<int> text_groups;
  const std::size_t n = m->segments.size();
  for (std::size_t s = 0; s < n;) {
    // The segments drawn one after another at the level of s, and the texts' groups on its path.
    const std::vector<int>* const path = m->segments[s].groups.path;
    std::size_t end = s + 1;
    while (end < n && m->segments[end].groups.path == path) ++end;
    text_groups.clear();
    for (int g : *path)
      if (g >= 0 && static_cast<std::size_t>(g) < holds_text.size() && holds_text[g] &&
          std::find(text_groups.begin(), text_groups.end(), g) == text_groups.end())
        text_groups.push_back(g);
    for (int g : text_groups)
      for (std::size_t t = s; t < end; ++t) m->owned[g].push_back(t);
    s = end;
  }
}

}  // namespace

void Read_Drawing(Mover* m, const Written_Lines* written) {
  Drawing_Reader reader(m, written);
  reader.Read();
  // Without a label nothing moves: the lines need no lookup.
  if (m->texts.empty()) return;
  Own_Segments(m);
  Build_Grid(m);
}

// The records drawn in the group (or in one within it) about the record drawn in it, from the
// first to past the last: each group opened has a number of its own, so its records stand together.
std::pair<std::size_t, std::size_t> Group_Records(const Mover& m, int group, std::size_t record) {
  const std::vector<int>* path = nullptr;
  bool in_path = false;
  const auto in_group = [&](std::size_t k) {
    if (m.member[k].path != path)
      path = m.member[k].path, in_path = std::find(path->begin(), path->end(), group) != path->end();
    return in_path;
  };
  std::size_t first = record, last = record;
  while (first > 0 && in_group(first - 1)) --first;
  while (last < m.records.size() && in_group(last)) ++last;
  return {first, last};
}

}  // namespace label_places
