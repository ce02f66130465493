// The routines the route drawing calls that other parts of the suite provide: the palette's
// automatic connections, the level-change builders of the pipe edit engine and the redraw of a
// reducing elbow. Each is a slot its owner fills at load; an empty slot answers "not done" and
// the drawing takes its fallback. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CPipeView;
namespace host {
class Line;
}

namespace tarvo::pipe {

struct RouteDrawingCalls {
    // Redraws a header part as a reducing elbow of the port sizes text: 0 redrawn, 1 the drawing
    // could not be made into the block, -1 not applicable.
    int (*rebuildReducingElbow)(host::ObjectId part, const std::wstring& sizes) = nullptr;
    // The palette's diagonal assist from the route's start equipment: when it applies (the
    // palette in its equipment-connection mode, a segment angle modulo 90 between 11.25 and
    // 78.75 degrees) it routes automatically and sets the palette's automatic-route state;
    // negative when it does not apply.
    int (*autoRouteDiagonal)(CPipeView& palette, host::ObjectId start, const host::Point3d& from,
                             const host::Point3d& to, host::Line& band) = nullptr;
    // The palette's automatic route from the start part to a picked part: -1 when it does not
    // apply; otherwise it feeds the drag and sets the palette's automatic-route state.
    int (*autoRouteToPart)(CPipeView& palette, host::ObjectId start, host::ObjectId picked,
                           const host::Point3d& from, const host::Point3d& pick,
                           host::Line& band) = nullptr;
    // The route connection between a part and its copy at another height (filled by the pipe
    // commands at load): both rebuilt; the new ids come back in first and second. False when
    // nothing was rejoined.
    bool (*rejoinPair)(host::ObjectId& first, host::ObjectId& second,
                       host::ObjectIdList& made) = nullptr;
    // The gasket and mating flange a flanged part takes where a route starts or ends at its
    // port (filled by the pipe commands at load): a at the port, b where they go; their ids
    // appended to placed. False when neither was made.
    bool (*insertPortFlanges)(CPipeView& palette, host::ObjectIdList& placed, host::ObjectId part,
                              const host::Point3d& a, const host::Point3d& b,
                              bool singleLine) = nullptr;
    // The 90-degree level change at the route's last part turned into a 45-degree offset at
    // height; the part that takes the last part's place in made. 0 done, else not made.
    int (*makeLevelChange45)(host::ObjectId last, double height, host::ObjectId& made) = nullptr;
    // A reducer's $P42, the centre height of its second port, written from its records.
    void (*setReducerP42)(host::ObjectId reducer) = nullptr;
};

// The slots as filled now.
const RouteDrawingCalls& DrawingCalls();
// Filled by the owners at load; a null member empties that slot.
void SetDrawingCalls(const RouteDrawingCalls& calls);

}  // namespace tarvo::pipe
