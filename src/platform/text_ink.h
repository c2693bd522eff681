// How far a window text's ink reaches: the texts are laid out in the cells of their fixed
// metrics, but the letters drawn in them are mostly narrower ("t", "l", "i"), so a text may
// stand whole where its cells would reach the next one.
#pragma once

// Pixels from the text's start to the right end of its drawn letters in the font, as the
// window draws it (each piece after a gap of blanks at its own cell, a piece wider than its
// cells narrowed to them); 0 for an empty text.
int Text_Ink_Width(const char* text, int len, int font);
// Pixels above the baseline that the text's letters reach in the font (its cells reach
// 3 px less than the font's height); 0 for an empty text.
int Text_Ink_Above(const char* text, int len, int font);
