// The input pages of the joint in one place: the column and beam pages, the connection page
// with its splice-plate panels, the joint sketch area, the element panels and the page state
// with its record transfers.
#pragma once

#include "joint/joint_record.h"
#include "pages/column_beam_pages.h"
#include "pages/connection_page.h"
#include "pages/element_panels.h"
#include "pages/joint_sketch_area.h"
#include "pages/page_state.h"
