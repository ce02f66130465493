// The pages of a sheet laid out in one drawing: the closed polylines of a layer in model space,
// each the frame of one page, so a picture can be made of each page.
#pragma once

#include "host/db/fwd.h"
#include "host/export.h"
#include "host/geom/extents.h"

#include <string_view>
#include <vector>

namespace host {

// The boxes of the closed polylines on layer (any case) in model space, in reading order: rows
// of pages from the top, each row from the left.
HOST_API std::vector<Extents2d> PageFrames(const Database& db, std::wstring_view layer);

}  // namespace host
