// The off-screen image of the headless window library: NPIXEL_X × NPIXEL_Y pixels that the
// px primitives draw into, written as PNG on request (script event "snapshot FILE").
#pragma once

#include <cairo.h>

// The screen's cairo context (made on first use, white).
cairo_t* Screen_Context();
cairo_surface_t* Screen_Surface();
// Grows whenever the screen's context was taken for drawing or its pixels were written.
unsigned long Screen_Generation();
// After pixels were written into the surface directly (a saved rectangle put back, a
// bitmap): cairo and the display learn that the image changed.
void Screen_Pixels_Written();
// Writes the screen as PNG; 0 on success, 1 on failure. A line goes to the transcript.
int Write_Screen_PNG(const char* path);
// Packed RGB colour index to the cairo source colour.
void Screen_Set_Colour(int colour_index);
