// A part of a linked section drawing and its counterpart in the plan: the plan point of a
// section point, and the plan counterpart erased with a hidden section part. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Document;
}

// The plan point of sectionPoint for a section of plane "A" to "D", from the part's insertion
// point: A keeps its X and takes the section Y; B takes the section X and the insertion X as Y;
// C the negated insertion X and the section Y; D the section X and the negated insertion X.
// copy (may be null) gets that point. Then the difference of height to the part's S401 moves it
// across the plane: A +Y, B -X, C -Y, D +X. Another letter keeps the insertion point.
void PipeComn_PlanPointFromSection(host::Point3d& point, std::wstring plane, host::ObjectId part,
                                   double height, const host::Point3d& sectionPoint,
                                   host::Point3d* copy);
// The same under the name other routines give it.
inline void PipeComn_SectionToPlanPoint(host::Point3d& point, std::wstring plane,
                                        host::ObjectId part, double height,
                                        const host::Point3d& sectionPoint, host::Point3d* copy)
{
    PipeComn_PlanPointFromSection(point, std::move(plane), part, height, sectionPoint, copy);
}

// For a hidden section part with a KX_PLANE record: the plan object its handle names in the
// plan document is erased with its group, but only when that object's own KX_PLANE names the
// section part back (a handle reused for another object is left alone).
void PipeComn_ErasePlanCounterpart(host::ObjectId part, host::Document& planDocument);
