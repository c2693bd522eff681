// The modal comment editor: a multi-line text edited in a small sheet.
#pragma once

// On "bestätigen" returns a new copy of the edited text (malloc'd) and frees text; on
// "abbrechen" or Break returns text unchanged. The caller frees the result.
char* Edit_User_Comment(char* text, const char* title);
