// The parts of the connection page's item column shared by its files.
#pragma once

#include "pages/connection_page_layout.h"

namespace connection_page_internal {

using Build = Connection_Page_Build;

// The bolt set's panel (the element editor of the fastener), always editable.
void Fastener_Rows(Build& b, Fastener_Rec* fastener, int mask);
// A plate of the item column: labels at the column's edge, symbols and fields in its columns.
void Plate(Build& b, Plate_Rec* plate, int mask, const char* index, bool active = true);
// The two heading lines above the spacings of neighbouring rows.
void Spacing_Heading(Build& b, const char* from);
void Bolt_Check_Options(Build& b, bool with_tstub);

// The bolt block: the bolts, the rows with their spacings, the check options.
void Bolts(Build& b);
void Bolt_Rows(Build& b);
void Options(Build& b);

}  // namespace connection_page_internal
