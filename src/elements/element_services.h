// The services of the neighbouring subsystems that the element records use: memory, record
// versions and stored strings, verdict marks, the list text stream and message boxes (the
// national-annex parameters are read by the partial factors alone). One header, so that the
// element modules name their neighbours in one place.
#pragma once

#include <cstddef>
#include <cstdio>

#include "foundation/memory.h"
#include "foundation/record_version.h"
#include "foundation/string_helpers.h"
#include "foundation/verdict_marks.h"
#include "list/list_stream.h"
#include "list/verdict_lines.h"
#include "platform/message_box.h"
