// Sleeves into the 3D document: an entity whose KX_ATTR carries SLV1 becomes a horizontal
// cylinder or box, SLV3 long in the plan direction SLV4 (radians), sized by S120 ("r", or "W"
// "x" "H" with a lower-case x; a W of 0 makes it round of radius H) and centred at the entity's
// plan position at S401 above the drawing's GL. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class Solid3d;
}

namespace kx3d {

// The sleeve attributes as written.
struct SleeveAttributes {
    std::wstring size;       // S120
    std::wstring length;     // SLV3
    std::wstring direction;  // SLV4
    std::wstring height;     // S401
};

// The section S120 gives: a radius, or a width and a height.
struct SleeveSection {
    bool round = true;
    double radius = 0.0;
    double width = 0.0;
    double height = 0.0;
};
// Only a lower-case "x" separates; the round size is used as the radius.
SleeveSection SleeveSectionOf(const std::wstring& size);

// The sleeve's solid, outside any drawing, centred at (at.x, at.y, groundZ + S401); none when the
// sizes give no solid (a zero length or size).
std::unique_ptr<host::Solid3d> MakeSleeveSolid(const SleeveAttributes& sleeve, const host::Point3d& at,
                                               double groundZ);

// The entity's sleeve attributes when its SLV1 is not empty.
std::optional<SleeveAttributes> SleeveOf(host::ObjectId entity);

}  // namespace kx3d
