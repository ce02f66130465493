// The box-route slope dialog's temporary red texts beside the current pipe: the start and end
// inverts at the two pits and the slope between them, on KXBOXSLOPE_LAYER, kept by handle so that
// a later pipe's texts take their places. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack::box {

// Where the pipe's length line (between its two length points) meets the part's outline (the
// rectangle of its extents; for a route piece the line between its route points): that point and
// 0 when it lies nearer the pipe's first length point, 1 otherwise; nullopt when they do not meet.
struct BoxSlopeAnchor {
    host::Point3d point;
    int nearerEnd = 0;
};
std::optional<BoxSlopeAnchor> BoxSlopeTextAnchor(host::ObjectId part, host::ObjectId pipe);

// The three texts of the pipe between the start and end pits, each taking the place of the
// temporary text of the same position (which keeps its handle) or added with its handle appended
// to handles. False when an anchor is missing (nothing drawn).
bool ShowBoxSlopeTexts(host::ObjectId startPit, host::ObjectId pipe, host::ObjectId endPit,
                       const std::wstring& startText, const std::wstring& endText,
                       const std::wstring& slopeText, std::vector<std::wstring>& handles);

// Erases the temporary texts and empties the list.
void EraseBoxSlopeTexts(std::vector<std::wstring>& handles);

// Erases every text on KXBOXSLOPE_LAYER of model space that is not one of the temporary texts.
void ClearKeptBoxSlopeTexts(const std::vector<std::wstring>& handles);

// The object of a handle text of the working drawing; null when it cannot be resolved or is
// erased.
host::ObjectId BoxSlopeIdFromHandle(const std::wstring& handle);

}  // namespace tarvo::rack::box
