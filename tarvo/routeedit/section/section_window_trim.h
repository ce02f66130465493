// The ends of a section drawn from a mark pair: the route pieces crossing the two ends of the
// mark's window are cut there, as a hidden-line break under the regions beyond each end, so the
// section shows only what lies between the marks. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

struct KXGroup;

// Cuts the pieces (in the section, x along it) whose length line crosses a window end: the window
// runs in x from windowStart over the length of the section line p1-p2 (a line ending exactly on
// an end counts as crossing it). The other pieces are left alone.
void TrimSectionPiecesAtWindow(const host::ObjectIdList& pieces, const host::Point3d& windowStart,
                               const host::Point3d& p1, const host::Point3d& p2);

// The outline of an open polyline: one line item per pair of consecutive vertices (n - 1 items);
// null for fewer than two vertices or when memory is short. The caller frees it with
// KXFreeGroupAll.
KXGroup* PolylineToOutline(const std::vector<host::Point3d>& vertices);

namespace tarvo::section {
// The route pieces among ids whose length line runs along the section (its ends more than 1
// apart in x): the ones a window end can cut.
host::ObjectIdList PiecesAlongSection(const host::ObjectIdList& ids);
// Whether the segment a-b meets the vertical line at x (an end exactly on it meets it).
bool CrossesVertical(const host::Point3d& a, const host::Point3d& b, double x);
}  // namespace tarvo::section
