// The vertex points of a solid body another program wrote, in either form drawing files carry
// (the ACIS text or binary format): enough to place and pick a solid this host has no model of.
#pragma once

#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// One line of the text form as files before AC1027 keep it in the 1 and 3 groups (letters and
// signs swapped by the format's fixed rule), back in plain text.
HOST_API std::string DecodedBodyLine(std::wstring_view line);

// The points of the body's point records, in file order; empty for a text that is no body.
HOST_API std::vector<Point3d> TextBodyPoints(std::string_view text);
HOST_API std::vector<Point3d> BinaryBodyPoints(std::string_view body);

}  // namespace host
