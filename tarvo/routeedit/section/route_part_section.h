// The section blocks of route parts: equipment through its library-part section, route fittings
// from their section drawings in the route-parts folder, each recorded once per section run.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::section {

// The parts of one section run and the section block made for each, in step.
struct SectionRunRecord {
    host::ObjectIdList planParts;
    host::ObjectIdList sections;
};

// One entry of the engine's height sort: a position, the height its section spans, the section
// block and its plan part.
struct SectionSortEntry {
    double x = 0.0;
    double y = 0.0;
    double heightExtent = 0.0;
    host::ObjectId section;
    host::ObjectId part;
};

}  // namespace tarvo::section

// Draws the section block of the plan part (see the file comment) and writes on it KX_LINK
// (field 5 the drawing suffix), KX_ATTR, KX_PLANE, KX_PORIGIN (the plan insertion point turned
// back about base by the section letter's angle) and KX_REPORT; the plan part's KX_PLANE gets the
// block's handle. A part the run has drawn already gives back its block. With different upper and
// lower heights a part outside them is left out. 0 drawn (or drawn before), -1 otherwise. When
// the product data is why nothing was drawn (the linked-section table has no row for the part, its
// section drawing is missing or does not read), why, when given, gets the reason naming the file.
int DrawRoutePartSection(host::ObjectId part, const std::wstring& unused, double factor,
                         const host::Matrix3d& transform, tarvo::section::SectionRunRecord& run,
                         host::ObjectId& section, double upper, double lower,
                         const std::wstring& direction, const host::Point3d& base,
                         host::ObjectId route = {}, std::wstring* why = nullptr);

// The sort comparison of two entries by height, higher first: a part's S401 as a whole number;
// for equipment the y of the first connection point of its section block within 2 of the entry's
// position or of its top (position plus height extent), else the entry's y. The second entry's
// height less the first's.
double CompareSectionPartHeight(const tarvo::section::SectionSortEntry& first,
                                const tarvo::section::SectionSortEntry& second);
