// The modal editor of the engineer's remark for the verification list.
#pragma once

// On "bestätigen" returns a new copy of the edited text (malloc'd; null when no memory) and
// frees text; on "abbrechen" or the window's break returns text unchanged. The caller frees
// the result.
char* Edit_User_Comment(char* text, const char* title);

// The editor's room: 5000 bytes, or four times the text's length when that is larger.
int User_Comment_Capacity(const char* text);
// The sheet's width on a screen of the given size (its height is 400).
int User_Comment_Width(int screen_width, int screen_height);
