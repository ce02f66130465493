// The plan objects a section line cuts: everything with program data (KX_LINK or KX_ATTR) lying
// in the band the section line sweeps across the whole drawing. A right-angled line takes a box
// selection; an oblique one compares the objects' extents turned onto the line's direction.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

inline constexpr int kBandSelected = 5100;  // the host's normal result
inline constexpr int kBandNothing = 5000;

// The program objects of the current document's selection data whose extents, turned by minus
// the line's angle (whole degrees not 0), overlap the band over the line's length, each
// rectangle widened by 1; erased and invisible objects are left out. kBandSelected with them
// added to set (made on the first hit), else kBandNothing (also without selection data).
int SelectInObliqueBand(const host::Point3d& p1, const host::Point3d& p2,
                        host::SelectionSetName& set);

// Selects in the band of the section line's two points (its mark record's angle first, degrees):
// for 0 and 180 the band spans the drawing's extents ± 100 in y, for other angles in x; 0, 90,
// 180 and 270 select with a box filtered on KX_LINK / KX_ATTR data, other angles with
// SelectInObliqueBand. An empty set (null name) receives what was selected; a given set keeps only
// what was also selected now (nothing in the band empties it). 0, or -2 when the drawing's
// extents cannot be read or the box selection is refused.
int SelectInSectionBand(host::SelectionSetName& set, const std::vector<host::Point3d>& line,
                        const host::StringList& record);
