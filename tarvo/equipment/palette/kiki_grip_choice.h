// The grip points a part offers in its KXF preview: its base point, snap points and connection
// points, numbered once each, the crosses and numbers that mark them in the preview, and the
// nearest mark to a click.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::equipment {

// Points closer than this are one candidate.
inline constexpr double kGripPointTolerance = 0.2;

struct GripCandidates {
    host::Point3d base;                      // the first base point, or the origin
    std::vector<host::Point3d> full;         // base, every snap point, every connection point
    std::vector<host::Point3d> distinct;     // base, then snap and connection points listed once
    std::size_t distinctSnaps = 0;           // how many of distinct after the base are snap points
};

// The candidates of the preview's points on the arrangement, snap and connection layers.
GripCandidates ParseGripCandidates(const host::StringList& lines);
// The position in distinct of the point at fullIndex (0 when out of range or not found).
std::size_t DistinctIndexOf(const GripCandidates& candidates, std::size_t fullIndex);
// The first position in full of the point at distinctIndex (0 when out of range).
std::size_t FullIndexOf(const GripCandidates& candidates, std::size_t distinctIndex);
// Removes the part's own texts ("8" and "T" records), appends a cross per candidate, then the
// "T" record and one number per candidate, and widens every "H" record to hold them.
void AddGripMarkers(host::StringList& lines, const GripCandidates& candidates,
                    const std::wstring& numberSize);
// Every "T" record takes size as its text height.
void SetGripNumberSize(host::StringList& lines, const std::wstring& size);
// The position of the point nearest click; the first of equals; 0 for an empty list.
std::size_t NearestGripMark(const std::vector<host::Point2d>& marks, const host::Point2d& click);
// The number sizes offered: 10 to 90 by 10, 100 to 450 by 50, 500 to 900 by 100.
host::StringList GripNumberSizes();

}  // namespace tarvo::equipment
