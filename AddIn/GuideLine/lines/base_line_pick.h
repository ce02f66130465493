// Picking a base line for the construction tools: a line, a straight-segment lightweight
// polyline (its segment nearest to the pick) or an infinite construction line, also inside
// blocks, in world coordinates.
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"

#include "host/db/ids.h"
#include "host/geom/matrix.h"

#include <optional>
#include <string>

namespace guideline {

// The extents of the current view (VIEWCTR, VIEWSIZE and the screen's proportions).
AreaRect GetViewRect();

// What a pick on an entity gives as base line.
enum class BaseLineKind { Line, PolylineSegment, Infinite, NotALine, TooFar };

struct BaseLine {
    BaseLineKind kind = BaseLineKind::NotALine;
    host::Point3d p1, p2;  // for an infinite line: its base point and base point + direction
};

// Reads the entity as base line; the pick point and the entity's transform are in world
// coordinates. A polyline with arcs, or none of whose segments' lines passes within 100 drawing
// units of the pick, gives TooFar.
BaseLine ReadBaseLine(host::ObjectId entity, const host::Point3d& pick,
                      const host::Matrix3d& xform);

// The outcome of one base-line prompt.
enum class PickOutcome { Picked, Keyword, Cancelled };

struct PickedBaseLine {
    PickOutcome outcome = PickOutcome::Cancelled;
    BaseLine line;
    host::ObjectId entity;
    std::wstring keyword;
};

// Asks until a usable base line is picked (refusing other entities with "\n線分又はポリラインを
// 選択して下さい" and asking again after a miss), a keyword is typed (when keywords are given) or
// the user cancels.
PickedBaseLine PromptBaseLine(const std::wstring& prompt, const std::wstring& keywords = {});

}  // namespace guideline
