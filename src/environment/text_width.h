// Width of a text in the raster font currently selected: the measure of the window library's
// layer, which the sheet drawing shares.
#pragma once

#include "platform/text_width.h"
