// Width of a text in the raster font currently selected.
#pragma once

// The right minus the left end of the text's extent (pxQTxX); 0 for no text.
int Text_Width_Pixels(const char* text);
