// The labels, symbols and indices on the lines of the connection pages' number fields ("p" with
// "z,1-2", "h" with "zw,o" …): on every example's connection pages, with and without the
// further settings, each is drawn whole; a text that would reach the next item is cut to the
// room before it, so that "z,1-2" showed as "z,1". And every text, check box and radio label of
// every register page of every example position, the parametrised column of the stiffened
// frame corner among them ("Stegdicke t_w", "Kehlnaht", the further settings' hint), is drawn
// whole. Drawn in this process as the edit loop draws it (the window library's text record
// tells what each text shows), the page scrolled through so that every row is drawn.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/example_sheet.h"
#include "fixtures/temp_folder.h"
#include "foundation/code_page.h"
#include "pages/page_state.h"
#include "platform/prop_sheets.h"
#include "platform/window_drawing.h"
#include "sheetkit/view_areas.h"
#include "sheetkit/view_items.h"
#include "shell/interactive_start.h"
#include "shell/page_flags.h"

namespace {

struct Cut_Text {
  std::string text;   // as the page asks for it
  std::string shown;  // as it is drawn
  int register_page;
};

// With tension_plate_rows above 0 the head plate is shown as a tension plate with that many
// rows, whose pitches carry the widest indices ("z,1-2" …). seen gets every text checked.
// Which texts are checked: those on the lines of the connection pages' number fields, or every
// label on every register page; position names the example's input ("P2" for its P2_01.INP).
struct Texts_Checked {
  bool every_page = false;
  const char* position = "P1";
};

std::vector<Cut_Text> Cut_Texts(const char* example, const char* application, int further, int tension_plate_rows,
                                std::vector<std::string>* seen, Texts_Checked what = {}) {
  std::vector<Cut_Text> cut;
  Temp_Folder temp;
  example_sheet::Prepare(temp.Path(), example);
  if (std::string(what.position) != "P1")
    for (const char* ext : {"_01.INP", "_01.TXT"})
      std::filesystem::copy_file(std::filesystem::path(JX_SOURCE_DIR) / "examples" / example /
                                     (std::string(what.position) + ext),
                                 std::filesystem::path(temp.Path()) / (std::string("P1") + ext),
                                 std::filesystem::copy_options::overwrite_existing);
  setenv("JX_APPLICATION_NUMBER", application, 1);
  int view_area = -1, page_area = -1;
  const bool opened = Open_Main_Sheet(std::atoi(application), &view_area, &page_area);
  if (!opened) cut.push_back({"(the position)", "not opened", 0});
  Joint_Master.further_settings = further;
  if (tension_plate_rows > 0) {
    Joint_Page_State.head_plate_on = 1;
    Joint_Page_State.tension_plate_rows = tension_plate_rows;
    Joint_Master.geometry.tension_plate = 1;
  }
  const std::vector<int> pages = what.every_page ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{3, 6};
  for (int page : pages) {
    if (!opened) break;
    Current_Register_Page = page;
    Scrollable_View_Area_Rec* a = View_Area(view_area);
    for (int scroll = 0; a != nullptr && scroll < 6000; scroll += (a->y1 - a->y0) / 2) {
      Set_Scrollable_Area_PS(a->handle, 0, scroll);
      Record_Drawn_Texts(1);
      Draw_Main_Sheet_Page(page, view_area, page_area, 0, 0);
      a = View_Area(view_area);
      if (a == nullptr || a->scroll_y != scroll) break;  // beyond the page's end
      const int X0 = a->x0 - a->scroll_x, Y0 = a->y0 - a->scroll_y;
      // The line of each number field in view.
      std::vector<int> field_lines;
      for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next)
        if (it->type == VIEW_FLOAT_FIELD && Y0 + it->y0 > a->y0 + 10 && Y0 + it->y0 < a->y1 - 10)
          field_lines.push_back(Y0 + it->y0);
      // Each text on such a line (labels, symbols, indices, units) as drawn; on every page each
      // text and each label of a check box or radio button in view.
      for (const View_Item_Rec* it = a->first_item; it != nullptr; it = it->next) {
        const bool label = it->type == VIEW_CHECK_BOX || it->type == VIEW_RADIO_BUTTON;
        if ((it->type != VIEW_TEXT && !(what.every_page && label)) || it->text == nullptr || it->text[0] == '\0') continue;
        const int x = X0 + it->x0, y = Y0 + it->y0;
        if (what.every_page) {
          if (y < a->y0 + 14 || y > a->y1 - 4) continue;
        } else if (std::none_of(field_lines.begin(), field_lines.end(),
                                [&](int line) { return std::abs(line - y) <= 3; })) {
          continue;
        }
        std::string shown = "(not drawn)";
        for (const Drawn_Text_Rec& t : Drawn_Texts())
          if (t.x == x && t.y == y) shown = t.bytes;
        seen->push_back(it->text);
        if (shown != it->text) cut.push_back({it->text, shown, page});
      }
    }
  }
  // What the next opening and the next test find: the sheet's areas free, the pages' state as
  // at the start.
  Delete_All_Scrollable_View_Areas();
  Reset_Joint_Page_State();
  Record_Drawn_Texts(0);
  unsetenv("JX_APPLICATION_NUMBER");
  example_sheet::Release();
  return cut;
}

// The same in a child process, so that what opening a position of another program leaves in
// the process (the sheet's areas, the pages' state) reaches no other test: the child writes
// one line per text checked ("S", text) and per text cut ("C", text, shown, register).
std::vector<Cut_Text> Cut_Texts_Apart(const char* example, const char* application, int further,
                                      int tension_plate_rows, std::vector<std::string>* seen, Texts_Checked what = {}) {
  std::fflush(nullptr);
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {{"(the position)", "no pipe", 0}};
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    std::vector<std::string> checked;
    std::string out;
    for (const Cut_Text& c : Cut_Texts(example, application, further, tension_plate_rows, &checked, what))
      out += "C\t" + c.text + "\t" + c.shown + "\t" + std::to_string(c.register_page) + "\n";
    for (const std::string& t : checked) out += "S\t" + t + "\n";
    for (std::size_t done = 0; done < out.size();) {
      const ssize_t n = write(pipe_ends[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    close(pipe_ends[1]);
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string in;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) in.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return {{"(the position)", "the drawing did not end", 0}};
  std::vector<Cut_Text> cut;
  std::istringstream lines(in);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> part;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, '\t');) part.push_back(f);
    if (part.size() == 2 && part[0] == "S") seen->push_back(part[1]);
    if (part.size() == 4 && part[0] == "C") cut.push_back({part[1], part[2], std::atoi(part[3].c_str())});
  }
  return cut;
}

TEST(ConnectionPageIndices, NoSymbolOrIndexIsCutByItsField) {
  const struct {
    const char* example;
    const char* application;
    int tension_plate_rows;
  } examples[] = {
      {"splice_plates", "165", 0}, {"position", "153", 0},     {"two_sided", "153", 0},
      {"beam_splice", "153", 0},   {"flange_cleat", "153", 0}, {"haunch", "153", 0},
      {"sketches", "153", 0},      {"stiffened", "153", 0},    {"tension_plate", "154", 0},
      {"tension_plate", "154", 4}, {"welded_splice", "153", 0}};
  std::vector<std::string> seen;
  for (const auto& e : examples)
    for (int further : {0, 1})
      for (const Cut_Text& c : Cut_Texts_Apart(e.example, e.application, further, e.tension_plate_rows, &seen))
        ADD_FAILURE() << e.example << (further ? " (further settings)" : "") << ", register " << c.register_page
                      << ": \"" << c.text << "\" is drawn as \"" << c.shown << "\"";
  // The widest indices were among the texts checked: the tension plate's pitches (4 rows: three
  // pitches) and the intermediate plate's overhangs.
  for (const char* index : {"z,1-2", "z,2-3", "z,3-4", "zw,o", "zw,u", "z,2", "p,o"})
    EXPECT_NE(std::find(seen.begin(), seen.end(), index), seen.end()) << index;
}

TEST(ConnectionPageIndices, EveryLabelOfEveryPageIsDrawnWhole) {
  const struct {
    const char* example;
    const char* application;
    const char* position;
  } examples[] = {
      {"splice_plates", "165", "P1"}, {"position", "153", "P1"},   {"two_sided", "153", "P1"},
      {"beam_splice", "153", "P1"},   {"flange_cleat", "153", "P1"}, {"haunch", "153", "P1"},
      {"sketches", "153", "P1"},      {"stiffened", "153", "P1"},  {"stiffened", "154", "P2"},
      {"tension_plate", "154", "P1"}, {"welded_splice", "153", "P1"}};
  std::vector<std::string> seen;
  for (const auto& e : examples)
    for (int further : {0, 1})
      for (const Cut_Text& c : Cut_Texts_Apart(e.example, e.application, further, 0, &seen, {true, e.position}))
        ADD_FAILURE() << e.example << " " << e.position << (further ? " (further settings)" : "") << ", register "
                      << c.register_page << ": \"" << c.text << "\" is drawn as \"" << c.shown << "\"";
  // The texts of the parametrised column were among those checked.
  for (const std::string text : {"Stegdicke", "t", "w", "Kehlnaht", "Für weitere Einstellungen Button (s. Register 1) aktivieren"_cp})
    EXPECT_NE(std::find(seen.begin(), seen.end(), text), seen.end()) << text;
}

}  // namespace
