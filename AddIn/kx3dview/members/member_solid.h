// The solid of a girder or column from its section outline, and the member's layer and colour
// in the working drawing: the two steps of the part block builder the member builder uses. The
// part block builder (blocks/, its memberSolid and copyLayerToWorkingDrawing) owns them; until
// they are folded together these are the member builder's own.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Document;
class Solid3d;
}  // namespace host

namespace kx3d::members {

// How the outline becomes a solid.
enum class MemberLay {
    // Girders: the outline (x across the axis, y upwards, anchored at the axis start) is set
    // across the axis from start to end and carried along it, then moved up by the height.
    AlongAxis,
    // Columns: the outline, turned about the vertical through the start by the roll angle, is
    // extruded upwards by the distance from start to end.
    Upright,
};

struct MemberSolidRequest {
    std::vector<host::Point3d> outline;
    host::Point3d start;
    host::Point3d end;
    double rollDeg = 0.0;  // whole degrees are used
    double height = 0.0;   // girders: the lift
    MemberLay lay = MemberLay::Upright;
};

// A new solid in no drawing; null when the outline bounds no region or the path has no length.
std::unique_ptr<host::Solid3d> MemberSolid(const MemberSolidRequest& request);

// The entity's layer name and colour; the working drawing gets a layer of that name, with the
// source layer's colour, when it has none.
void CopyLayerToWorkingDrawing(host::ObjectId entity, host::Document* source, std::wstring& layer,
                               host::Color& colour);

}  // namespace kx3d::members
