// The live dialogs of the window: the message box, the menu, the file chooser and the
// in-place editor of a short edit.
#ifdef JX_HAVE_SDL2
#include "platform/display_sdl.h"

#include "platform/display_backend.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/code_page.h"
#include "platform/message_box.h"
#include "platform/mouse_keys.h"
#include "platform/prop_sheets.h"
#include "platform/screen_image.h"
#include "platform/screen_lock.h"
#include "platform/transcript.h"
#include "platform/ui_script.h"
#include "platform/window_drawing.h"
#include "platform/window_events.h"
#include "platform/window_screen.h"

namespace display_sdl_internal {

namespace {

// A copy of the screen image, put back when a box or an edit is done with it.
struct Saved_Screen {
  std::vector<unsigned char> pixels;
  Saved_Screen() {
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    pixels.assign(d, d + static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
                             static_cast<std::size_t>(cairo_image_surface_get_height(s)));
  }
  void Restore() {
    cairo_surface_t* s = Screen_Surface();
    cairo_surface_flush(s);
    std::memcpy(cairo_image_surface_get_data(s), pixels.data(), pixels.size());
    Screen_Pixels_Written();
  }
};

// Ends a box, menu or chooser: the letter that answered also comes as typed text and
// belongs to the box, not the sheet; the screen under it is put back and shown. The answer,
// or -1 when the display is gone.
int Close_Box(Saved_Screen& saved, int answer) {
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_TEXTINPUT);
  saved.Restore();
  if (answer >= 0 && Display_Present(true) != 0) answer = -1;
  return answer;
}

void Fill_Box(int x0, int y0, int x1, int y1, int fill, int frame) {
  cairo_t* cr = Screen_Context();
  cairo_save(cr);
  cairo_reset_clip(cr);
  Screen_Set_Colour(fill);
  cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  cairo_fill(cr);
  Screen_Set_Colour(frame);
  cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, x1 - x0, y1 - y0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Text(int x, int baseline, const std::string& text, int colour = 0) {
  int vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  const int fg = pxQFgc();
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(colour);
  pxText(x, baseline, text.c_str(), static_cast<int>(text.size()));
  pxFgc(fg);
  pxView(vx0, vy0, vx1, vy1);
}

}  // namespace

// The in-place editor of a short edit: a white field with the text and a caret.
int Edit_Text(int x, int y, std::string* text, int capacity) {
  int cw = 7, h = 14;
  Font_Metrics(Current_RFont(), &cw, &h);
  const int visible = std::clamp(capacity, 4, 60);
  const int x1 = x + visible * cw + 6, y1 = y + h + 3;
  Saved_Screen saved;
  std::size_t caret = text->size();
  bool all_selected = true;  // the first typed character replaces the old text
  const std::size_t cap = static_cast<std::size_t>(std::max(capacity, 0));
  auto insert = [&](const std::string& s) {
    if (all_selected) {
      text->clear();
      caret = 0;
      all_selected = false;
    }
    // What does not fit is cut: the field never holds more than its capacity.
    const std::size_t room = cap > text->size() ? cap - text->size() : 0;
    const std::string part = s.substr(0, std::min(room, s.size()));
    text->insert(caret, part);
    caret += part.size();
  };
  int leave = 0;
  // One key of the editor: a character goes into the text, the others move or leave.
  auto key = [&](int code) {
    switch (code) {
      case 0: break;
      case KEY_ENTER: case KEY_TAB: case KEY_ESC: case KEY_UP: case KEY_DOWN: leave = code; break;
      case KEY_LEFT: if (caret > 0) --caret; all_selected = false; break;
      case KEY_RIGHT: if (caret < text->size()) ++caret; all_selected = false; break;
      case KEY_HOME: case KEY_CTRL_HOME: caret = 0; all_selected = false; break;
      case KEY_END: case KEY_CTRL_END: caret = text->size(); all_selected = false; break;
      case KEY_BACK:
        if (all_selected) insert("");
        else if (caret > 0) text->erase(--caret, 1);
        break;
      case KEY_DEL:
        if (all_selected) insert("");
        else if (caret < text->size()) text->erase(caret, 1);
        break;
      case KEY_CTRL_A: all_selected = true; break;
      case KEY_CTRL_C: Set_Clipboard(*text); break;
      case KEY_CTRL_X: Set_Clipboard(*text); all_selected = true; insert(""); break;
      case KEY_CTRL_V: {
        std::string pasted = Get_Clipboard();
        pasted.erase(std::remove_if(pasted.begin(), pasted.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 32; }),
                     pasted.end());
        insert(pasted);
        break;
      }
      default:
        if (code >= 32 && code < 256) insert(std::string(1, static_cast<char>(code)));
        break;
    }
  };
  // Keys typed quickly after the press that opened the field are already in the queue.
  for (const UI_Script_Event* ev = UI_Script_Peek(); ev != nullptr && leave == 0; ev = UI_Script_Peek()) {
    if (ev->kind == UI_Event_Kind::Key) key(ev->x);
    else if (ev->kind == UI_Event_Kind::Release) (ev->x2 == 2 ? M_RIGHT : M_LEFT) = 0;
    else if (ev->kind != UI_Event_Kind::Move) break;
    UI_Script_Take();
  }
  while (leave == 0) {
    saved.Restore();
    Fill_Box(x, y, x1, y1, all_selected ? 0xC0D8F0 : 0xFFFFFF, 0x000000);
    const std::size_t first = caret > static_cast<std::size_t>(visible) ? caret - visible : 0;
    Text(x + 3, y + h, text->substr(first, static_cast<std::size_t>(visible)));
    const int cx = x + 3 + static_cast<int>(caret - first) * cw;
    Fill_Box(cx, y + 2, cx, y1 - 2, 0x000000, 0x000000);
    if (Display_Present(true) != 0) return -1;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
    do {
      if (e.type == SDL_QUIT) {
        // The close road comes after the edit; the old value stays.
        Append(UI_Event_Kind::Close, 0, 0);
        leave = KEY_ESC;
      } else if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (e.button.x < x || e.button.x > x1 || e.button.y < y || e.button.y > y1) {
          // A press elsewhere takes the text and acts where it was made.
          Translate(e);
          leave = KEY_ENTER;
        }
      } else if (e.type == SDL_MOUSEBUTTONUP) {
        (e.button.button == SDL_BUTTON_RIGHT ? M_RIGHT : M_LEFT) = 0;
      } else if (e.type == SDL_TEXTINPUT) {
        for (int k : Display_Text_Keys(e.text.text)) key(k);
      } else if (e.type == SDL_KEYDOWN) {
        key(Display_Key_Code(e.key.keysym.sym, e.key.keysym.mod));
      } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        if (Display_Present(true) != 0) return -1;
      }
    } while (leave == 0 && SDL_PollEvent(&e));
  }
  saved.Restore();
  return leave;
}

// A message box or question in the middle of the window.
int Live_Box(const char* text, int question, int default_answer) {
  if (W().window == nullptr) return question ? 0 : 1;
  std::vector<std::string> lines;
  for (const char* p = text;;) {
    const char* nl = std::strchr(p, '\n');
    lines.emplace_back(p, nl != nullptr ? static_cast<std::size_t>(nl - p) : std::strlen(p));
    if (nl == nullptr) break;
    p = nl + 1;
  }
  int cw = 7, h = 14;
  Font_Metrics(Current_RFont(), &cw, &h);
  std::size_t widest = 20;
  for (const std::string& l : lines) widest = std::max(widest, l.size());
  const int w = std::min(NPIXEL_X - 40, static_cast<int>(widest) * cw + 40);
  const int hh = static_cast<int>(lines.size()) * (h + 4) + 80;
  const int x0 = (NPIXEL_X - w) / 2, y0 = (NPIXEL_Y - hh) / 2, x1 = x0 + w, y1 = y0 + hh;
  const int by0 = y1 - 40, by1 = y1 - 14;
  const int yes_x0 = question ? (x0 + x1) / 2 - 110 : (x0 + x1) / 2 - 45, yes_x1 = yes_x0 + 90;
  const int no_x0 = (x0 + x1) / 2 + 20, no_x1 = no_x0 + 90;
  Saved_Screen saved;
  Fill_Box(x0, y0, x1, y1, 0xF0F0F0, 0x000000);
  for (std::size_t i = 0; i < lines.size(); ++i) Text(x0 + 20, y0 + 24 + static_cast<int>(i) * (h + 4), lines[i]);
  Fill_Box(yes_x0, by0, yes_x1, by1, 0xFFFFFF, 0x000000);
  Text(yes_x0 + 30, by0 + h + 3, question ? "Ja" : "OK");
  if (question) {
    Fill_Box(no_x0, by0, no_x1, by1, 0xFFFFFF, 0x000000);
    Text(no_x0 + 25, by0 + h + 3, "Nein");
  }
  int answer = -2;
  while (answer == -2) {
    if (Display_Present(true) != 0) {
      answer = -1;
      break;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
    do {
      if (e.type == SDL_KEYDOWN) {
        const int code = Display_Key_Code(e.key.keysym.sym, e.key.keysym.mod);
        if (code == KEY_ENTER) answer = question ? (default_answer ? 1 : 0) : 1;
        else if (code == KEY_ESC) answer = question ? 0 : 1;
        else if (question && (e.key.keysym.sym == SDLK_j || e.key.keysym.sym == SDLK_y)) answer = 1;
        else if (question && e.key.keysym.sym == SDLK_n) answer = 0;
      } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
        const int mx = e.button.x, my = e.button.y;
        if (my >= by0 && my <= by1 && mx >= yes_x0 && mx <= yes_x1) answer = 1;
        else if (question && my >= by0 && my <= by1 && mx >= no_x0 && mx <= no_x1) answer = 0;
      } else if (e.type == SDL_QUIT) {
        answer = question ? 0 : 1;
      }
    } while (answer == -2 && SDL_PollEvent(&e));
  }
  answer = Close_Box(saved, answer);
  if (answer < 0) KWQ_Lose_Session("display lost");
  return answer;
}

// A menu at (x, y): one row per entry, the row under the pointer or chosen by Up and Down
// marked; a press on an enabled row or Return chooses it, Esc or a press outside none.
int Live_Menu(const std::vector<std::string>& entries, const std::vector<bool>& enabled, int x, int y) {
  if (W().window == nullptr || entries.empty()) return 0;
  int cw = 7, h = 14;
  Font_Metrics(Current_RFont(), &cw, &h);
  const int row = h + 6;
  std::size_t widest = 8;
  for (const std::string& e : entries) widest = std::max(widest, e.size());
  const int w = std::min(NPIXEL_X - 2, static_cast<int>(widest) * cw + 24);
  const int hh = static_cast<int>(entries.size()) * row + 4;
  const int x0 = std::clamp(x, 0, NPIXEL_X - 1 - w), y0 = std::clamp(y, 0, std::max(0, NPIXEL_Y - 1 - hh));
  const int x1 = x0 + w, y1 = y0 + hh;
  const int count = static_cast<int>(entries.size());
  auto row_at = [&](int mx, int my) {
    if (mx < x0 || mx > x1 || my < y0 + 2 || my >= y0 + 2 + count * row) return -1;
    return (my - y0 - 2) / row;
  };
  auto step = [&](int from, int dir) {
    for (int k = 1; k <= count; ++k) {
      const int i = ((from + dir * k) % count + count) % count;
      if (enabled[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
  };
  Saved_Screen saved;
  int marked = -1, answer = -2;
  while (answer == -2) {
    saved.Restore();
    Fill_Box(x0, y0, x1, y1, 0xF0F0F0, 0x000000);
    for (int i = 0; i < count; ++i) {
      const int ry = y0 + 2 + i * row;
      if (i == marked) Fill_Box(x0 + 2, ry, x1 - 2, ry + row - 1, 0xC0D8F0, 0xC0D8F0);
      Text(x0 + 12, ry + h + 1, entries[static_cast<std::size_t>(i)],
           enabled[static_cast<std::size_t>(i)] ? 0x000000 : 0x909090);
    }
    if (Display_Present(true) != 0) {
      answer = -1;
      break;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
    do {
      if (e.type == SDL_MOUSEMOTION) {
        const int i = row_at(e.motion.x, e.motion.y);
        if (i >= 0 && enabled[static_cast<std::size_t>(i)]) marked = i;
      } else if (e.type == SDL_MOUSEBUTTONDOWN) {
        const int i = row_at(e.button.x, e.button.y);
        if (i < 0) answer = 0;
        else if (enabled[static_cast<std::size_t>(i)]) answer = i + 1;
      } else if (e.type == SDL_MOUSEBUTTONUP) {
        (e.button.button == SDL_BUTTON_RIGHT ? M_RIGHT : M_LEFT) = 0;
      } else if (e.type == SDL_KEYDOWN) {
        const int code = Display_Key_Code(e.key.keysym.sym, e.key.keysym.mod);
        if (code == KEY_ESC) answer = 0;
        else if (code == KEY_DOWN) marked = step(marked < 0 ? -1 : marked, 1);
        else if (code == KEY_UP) marked = step(marked < 0 ? 0 : marked, -1);
        else if (code == KEY_ENTER && marked >= 0) answer = marked + 1;
      } else if (e.type == SDL_QUIT) {
        // The close road comes after the menu.
        Append(UI_Event_Kind::Close, 0, 0);
        answer = 0;
      }
    } while (answer == -2 && SDL_PollEvent(&e));
  }
  answer = Close_Box(saved, answer);
  return answer;
}

namespace {

// The entries of a folder for the file chooser: ".." first, then the folders (with '/'),
// then the files, each group sorted; hidden names are left out.
std::vector<std::string> Folder_Entries(const std::filesystem::path& folder) {
  std::vector<std::string> folders, files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code ec2;
    if (it->is_directory(ec2)) folders.push_back(name + "/");
    else files.push_back(name);
    if (folders.size() + files.size() >= 5000) break;  // a huge folder is shown in part
  }
  std::sort(folders.begin(), folders.end());
  std::sort(files.begin(), files.end());
  std::vector<std::string> out{"../"};
  out.insert(out.end(), folders.begin(), folders.end());
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

}  // namespace

// The file chooser: the title, the current folder, its entries (a press chooses a file or
// opens a folder; the wheel, Up and Down move), the name field (typed text in code page 850,
// Backspace), OK and "Abbrechen". Return takes the typed name (a folder entry opens it), Esc
// cancels.
int Live_Choose_File(const char* title, const std::string& start, std::string* path) {
  namespace fs = std::filesystem;
  if (W().window == nullptr) return 1;
  std::error_code ec;
  fs::path folder = fs::absolute(fs::path(start), ec);
  if (ec || !fs::is_directory(folder, ec)) folder = fs::current_path(ec);
  folder = folder.lexically_normal();
  int cw = 7, h = 14;
  Font_Metrics(Current_RFont(), &cw, &h);
  const int row = h + 4, rows = 20;
  const int w = std::min(NPIXEL_X - 40, 70 * cw + 40), hh = rows * row + 4 * row + 70;
  const int x0 = (NPIXEL_X - w) / 2, y0 = (NPIXEL_Y - hh) / 2, x1 = x0 + w, y1 = y0 + hh;
  const int list_y0 = y0 + 2 * row + 16, list_y1 = list_y0 + rows * row;
  const int name_y0 = list_y1 + 10, name_y1 = name_y0 + row + 2;
  const int by0 = y1 - 40, by1 = y1 - 14;
  const int ok_x0 = x1 - 220, ok_x1 = ok_x0 + 90, no_x0 = x1 - 110, no_x1 = no_x0 + 100;
  const std::size_t capacity = 255;
  std::vector<std::string> entries = Folder_Entries(folder);
  int first = 0, marked = -1;
  std::string name;  // code page 850
  Saved_Screen saved;
  int answer = -2;
  auto open_entry = [&](int i) {
    const std::string& e = entries[static_cast<std::size_t>(i)];
    if (e.back() == '/') {
      folder = (e == "../" ? folder.parent_path() : folder / e.substr(0, e.size() - 1)).lexically_normal();
      entries = Folder_Entries(folder);
      first = 0;
      marked = -1;
      name.clear();
      return false;
    }
    name = Display_Cp850_Of_Utf8(e);
    return true;
  };
  auto take = [&] {
    if (name.empty()) return;
    const fs::path typed(Cp850_To_Utf8(name));
    const fs::path full = typed.is_absolute() ? typed : folder / typed;
    std::error_code e2;
    if (fs::is_directory(full, e2)) {
      folder = full.lexically_normal();
      entries = Folder_Entries(folder);
      first = 0;
      marked = -1;
      name.clear();
      return;
    }
    *path = full.lexically_normal().string();
    answer = 0;
  };
  while (answer == -2) {
    saved.Restore();
    Fill_Box(x0, y0, x1, y1, 0xF0F0F0, 0x000000);
    Text(x0 + 16, y0 + row, title != nullptr ? title : "");
    const std::string where = Display_Cp850_Of_Utf8(folder.string());
    const std::size_t room = static_cast<std::size_t>((w - 32) / cw);
    Text(x0 + 16, y0 + 2 * row + 4, where.size() > room ? "..." + where.substr(where.size() - room + 3) : where,
         0x404040);
    Fill_Box(x0 + 12, list_y0, x1 - 12, list_y1, 0xFFFFFF, 0x808080);
    for (int i = first; i < static_cast<int>(entries.size()) && i < first + rows; ++i) {
      const int ry = list_y0 + (i - first) * row;
      if (i == marked) Fill_Box(x0 + 13, ry + 1, x1 - 13, ry + row, 0xC0D8F0, 0xC0D8F0);
      Text(x0 + 18, ry + h + 1, Display_Cp850_Of_Utf8(entries[static_cast<std::size_t>(i)]));
    }
    Text(x0 + 16, name_y0 + h + 1, "Dateiname:");
    Fill_Box(x0 + 110, name_y0, x1 - 12, name_y1, 0xFFFFFF, 0x000000);
    const std::size_t shown_chars = static_cast<std::size_t>((x1 - 12 - x0 - 116) / cw);
    const std::string tail = name.size() > shown_chars ? name.substr(name.size() - shown_chars) : name;
    Text(x0 + 114, name_y0 + h + 1, tail);
    const int cx = x0 + 114 + static_cast<int>(tail.size()) * cw;
    Fill_Box(cx, name_y0 + 2, cx, name_y1 - 2, 0x000000, 0x000000);
    Fill_Box(ok_x0, by0, ok_x1, by1, 0xFFFFFF, 0x000000);
    Text(ok_x0 + 34, by0 + h + 3, "OK");
    Fill_Box(no_x0, by0, no_x1, by1, 0xFFFFFF, 0x000000);
    Text(no_x0 + 14, by0 + h + 3, "Abbrechen");
    if (Display_Present(true) != 0) {
      answer = -1;
      break;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 100) == 0) continue;
    do {
      const int count = static_cast<int>(entries.size());
      if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        const int mx = e.button.x, my = e.button.y;
        if (mx >= x0 + 12 && mx <= x1 - 12 && my >= list_y0 && my < list_y1) {
          const int i = first + (my - list_y0) / row;
          if (i < count) {
            marked = i;
            open_entry(i);
            if (e.button.clicks >= 2 && entries.size() > static_cast<std::size_t>(i) &&
                entries[static_cast<std::size_t>(i)].back() != '/')
              take();
          }
        } else if (my >= by0 && my <= by1 && mx >= ok_x0 && mx <= ok_x1) {
          take();
        } else if (my >= by0 && my <= by1 && mx >= no_x0 && mx <= no_x1) {
          answer = 1;
        }
      } else if (e.type == SDL_MOUSEBUTTONUP) {
        (e.button.button == SDL_BUTTON_RIGHT ? M_RIGHT : M_LEFT) = 0;
      } else if (e.type == SDL_MOUSEWHEEL) {
        const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        first = std::clamp(first - 3 * steps, 0, std::max(0, count - rows));
      } else if (e.type == SDL_TEXTINPUT) {
        for (int k : Display_Text_Keys(e.text.text))
          if (k >= 32 && name.size() < capacity) name += static_cast<char>(k);
      } else if (e.type == SDL_KEYDOWN) {
        const int code = Display_Key_Code(e.key.keysym.sym, e.key.keysym.mod);
        if (code == KEY_ESC) {
          answer = 1;
        } else if (code == KEY_BACK) {
          if (!name.empty()) name.pop_back();
        } else if (code == KEY_DOWN || code == KEY_UP) {
          marked = std::clamp(marked + (code == KEY_DOWN ? 1 : -1), 0, count - 1);
          if (entries[static_cast<std::size_t>(marked)].back() != '/')
            name = Display_Cp850_Of_Utf8(entries[static_cast<std::size_t>(marked)]);
          first = std::clamp(first, std::max(0, marked - rows + 1), marked);
        } else if (code == KEY_ENTER) {
          if (name.empty() && marked >= 0) open_entry(marked);
          else take();
        } else if (code == KEY_CTRL_V) {
          for (char c : Get_Clipboard())
            if (static_cast<unsigned char>(c) >= 32 && name.size() < capacity) name += c;
        }
      } else if (e.type == SDL_QUIT) {
        Append(UI_Event_Kind::Close, 0, 0);
        answer = 1;
      }
    } while (answer == -2 && SDL_PollEvent(&e));
  }
  answer = Close_Box(saved, answer);
  return answer;
}

}  // namespace display_sdl_internal

#endif
