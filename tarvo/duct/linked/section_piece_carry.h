// One or two route objects drawn in a section drawing that replace a straight plan piece: the
// plan piece is redrawn from its kept end to the drag base mapped into the plan, with the
// heights, length and slope the section shows. The plan drawing is current and locked by the
// caller. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Document;
}

namespace tarvo::duct {

// The section point in the plan by the direction code: A puts its horizontal coordinate into
// the plan x, B into y, C and D the same negated, the other plan coordinate from other; any
// other code maps it along the base route line. Height 0.
host::Point3d SectionPointInPlan(const host::Point3d& sectionPoint, const std::wstring& code,
                                 const host::Point3d& other);

// The slope of a section piece from its first two connection points: |rise / run| with the sign
// of the rise, a rise within 1e-11 taken as 0, snapped to +-1 within 0.01; 0 when the run is 0
// or there are fewer than two points.
double SectionPieceSlope(const std::vector<host::Point3d>& connectPoints);

// Whether the replaced piece keeps its second end: the drawn piece's ends (mapped into the plan)
// against the replaced piece's two ends, the second kept only when a distance from it is
// strictly smaller than the other three.
bool KeepsSecondEnd(const host::Point3d& drawnFirst, const host::Point3d& drawnSecond,
                    const host::Point3d& replacedFirst, const host::Point3d& replacedSecond);

// What the carry-over notes of the replaced plan piece before it goes.
struct ReplacedPlanPiece {
    host::ObjectId group;
    std::vector<host::Point3d> connectPoints;
    std::vector<host::Point3d> lengthPoints;
    double depth = 0.0;  // S122 of a rectangular piece, else 0
};

// Makes the replacement plan piece for the newest drawn object (one or two drawn): KX_PLANE both
// ways (the plan piece holds the direction code), a member of the replaced piece's group, S304,
// S402 and S401 as the section shows them; the palette's last linked object and point become the
// new piece and its moved end. Nothing when the replaced piece or the drawn piece has fewer than
// two connection points.
void ReplacePieceInPlan(const host::ObjectIdList& drawn, const ReplacedPlanPiece& replaced,
                        const host::Point3d& dragBase, const std::wstring& code,
                        host::Document& plan);

}  // namespace tarvo::duct
