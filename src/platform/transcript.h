// The transcript of the headless window library: every outward call that a person would
// see (message boxes, frame titles, help topics, list view and print requests, spawned
// programs) appends one line of UTF-8 text to the file named by JX_UI_TRANSCRIPT, or to
// standard error when that is unset. A line reads "<kind>: <text>"; line breaks inside the
// text are shown as " | ".
#pragma once

#include <string>
#include <string_view>

enum class Transcript_Encoding { Cp850, Windows_1252, Utf8 };

// Appends one line. The text is converted from the given encoding to UTF-8.
void Transcript_Line(const char* kind, std::string_view text,
                     Transcript_Encoding encoding = Transcript_Encoding::Cp850);

// Conversions used by the transcript and the headless drawing.
std::string Platform_Cp850_To_Utf8(std::string_view text);
std::string Platform_1252_To_Utf8(std::string_view text);
