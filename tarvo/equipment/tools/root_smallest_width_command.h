// KX_ROOT_SMALLEST_WIDTH: a pipe moved next to another pipe (or a line) at the smallest spacing the
// minimum-pitch table allows for their diameters and insulation; the command comes back after
// each move until Escape.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"

namespace tarvo::equipment::tools {

void RunRootSmallestWidthCommand();

// A pick of a route piece (the outermost block holding the picked entity, carrying KX_LINK, its
// layer not locked) or, with lines allowed, of a top-level line. Enter answers None with lines
// allowed and asks again otherwise; Escape answers Cancel.
struct RoutePick {
    host::Status status = host::Status::Cancel;
    host::ObjectId route;  // the piece or the line
};
RoutePick PickPipeOrLine(bool linesAllowed, const wchar_t* prompt);

}  // namespace tarvo::equipment::tools
