// STRETCH's selection and its edit: what a crossing window holds moves, and lines and
// light-weight polylines that only reach into it have the ends or vertices inside moved.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace host::commands {

struct CrossingWindow {
    Point3d min{};
    Point3d max{};
    bool Contains(const Point3d& p) const;  // in the XY plane, edges included
};

struct StretchSelection {
    ObjectIdList ids;
    std::vector<CrossingWindow> windows;  // the crossing windows the objects were chosen with
};

// "Pick objects: " until Enter; nullopt when cancelled (marked) or when nothing was chosen
// with a crossing window (printed).
std::optional<StretchSelection> SelectCrossingWindow();

// Moves, by displacement, every point of the selected objects that lies in one of the windows.
void StretchEntities(const StretchSelection& selection, const Vector3d& displacement);

}  // namespace host::commands
