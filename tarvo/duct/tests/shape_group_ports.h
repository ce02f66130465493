// Shape groups as a fake fitting generator hands them back: one outline line and a connection
// point at each given point, in the fitting's own frame.
#pragma once

#include "ductform/model/entity_model.h"

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::testing {

// The caller owns the list (KXFreeGroupAll).
inline KXGroup* OutlineWithPorts(const std::vector<host::Point3d>& points)
{
    KXEntity line{};
    line.kind = ductform::kKindLine;
    line.value[0] = -10.0;
    line.value[3] = 10.0;
    KXGroup* head = KXGrpAppendEntity(nullptr, &line);
    head->meaning = ductform::kMeanOutline;
    for (const host::Point3d& p : points) {
        KXEntity point{};
        point.kind = ductform::kKindPoint;
        point.value[0] = p.x;
        point.value[1] = p.y;
        KXGrpAppendEntity(head, &point)->meaning = ductform::kMeanConnection;
    }
    return head;
}

}  // namespace tarvo::testing
