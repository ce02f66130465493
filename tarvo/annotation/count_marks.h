// Wire-count marks on a wiring route: the sizes taken from the drawing scale, the point of the
// route nearest to the cursor that a mark snaps to, and the ticks, arc, earth tick and count text
// of one mark. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Entity;
}

namespace tarvo::annotation {

// The mark sizes at drawing scale s: every length is s or a multiple of it.
struct CountMarkSizes {
    double tickHalfLength = 0.0;  // s
    double pitch = 0.0;           // s: three ticks, earth ticks
    double halfPitch = 0.0;       // 0.5 s: two ticks
    double earthOffset = 0.0;     // 1.5 s
    double arcRadius = 0.0;       // s
    double textHeight = 0.0;      // 2 s
    double textOffset = 0.0;      // 2 s, left of the readable direction
    double widthFactor = 1.0;     // of the drawing's current text style
};
CountMarkSizes MakeCountMarkSizes(double scale, double widthFactor);

// The plug-in-wide sizes KX_ANNO_JOSU sets; null until set since the plug-in was loaded.
std::optional<CountMarkSizes>& CountMarkSizesInUse();
// The sizes from the drawing scale (1.0 when unreadable) and the current text style.
CountMarkSizes CountMarkSizesOfDrawing();

// Where a mark goes: the snap point on the route, the route's readable direction there
// (radians) and the colour index of the route entity that gave it.
struct CountSnap {
    host::Point3d point;
    double angleRad = 0.0;
    int colorIndex = 256;
};

// The point of the route members nearest to cursor: feet on the straight pieces' lines (within
// the segment) and crossings of the line from an arc piece's centre through the cursor with its
// first arc. Members without connection points are passed over; of equally near candidates the
// first found wins. None when no member offers a candidate.
std::optional<CountSnap> FindCountSnap(const host::ObjectIdList& route, const host::Point3d& cursor);

// The wire count a count text stands for: its leading integer, 0 when it has none.
int CountOfText(const std::wstring& countText);

// The entities of the mark around at (a snap point, or the origin of a placed mark's block):
// ticks, open arc, earth tick and count text by the count and the earth switch, each with
// colorIndex, linetype "CONTINUOUS" and line weight 0 and no layer. Empty for a negative count.
std::vector<std::unique_ptr<host::Entity>> MakeCountMark(const std::wstring& countText, bool earth,
                                                         const host::Point3d& at, double angleRad,
                                                         int colorIndex,
                                                         const CountMarkSizes& sizes);

}  // namespace tarvo::annotation
