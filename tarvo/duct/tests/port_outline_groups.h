// The shape groups a scripted fitting generator hands back: one outline line and a connection
// point at each of the given points, so a test knows the ports a regenerated block reads back.
#pragma once

#include "ductform/model/entity_model.h"

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::testing {

// The caller frees the list with KXFreeGroupAll.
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
