// The program block under the cursor of a mouse message over the drawing view, which click
// editing and the light move act on, and what the click choice reads of it.
#pragma once

#include "AddIn/KXToolAddIn/click/click_choice.h"

#include "host/db/ids.h"
#include "host/editor/document.h"
#include "host/geom/point_vector.h"
#include "host/ui/message.h"

#include <optional>

namespace kxtool {

struct ClickTarget {
    host::ObjectId id;
    host::Point3d point;  // the cursor's drawing point, on the plane z = 0
};

// The first entity in the pick box at the message's cursor that carries the program's records
// (KX_LINK or KX_ATTR), when it has a KX_LINK element; nullopt otherwise.
std::optional<ClickTarget> TargetAt(const host::Message& message, host::Document& doc);

// The leading number of the object's first KX_LINK element (its route kind: 3 wiring); -1 when it
// has none.
int RouteKind(host::ObjectId id);

// The target's route kind, attributes, nearest connection point and drawing.
ClickedBlock DescribeTarget(const ClickTarget& target, const host::Document& doc);

}  // namespace kxtool
