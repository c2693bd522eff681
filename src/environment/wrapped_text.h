// Breaking a text into lines of the current font that fit a width in pixels, for the list's
// paragraphs and the sheets' view texts alike.
#pragma once

#include <functional>
#include <string>

// Calls line for every line of the text, an empty string for an empty line. Explicit line
// feeds are kept; a line is broken at its last blank before it would be wider than limit
// (the blank stays at its end), a word longer than the width is cut where it overflows.
// Nothing for a null text; a limit below 1 counts as 1.
void Wrap_Text_Lines(const char* text, int limit, const std::function<void(const std::string&)>& line);
