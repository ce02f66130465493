// One balloon of an isometric part: a circle lying flat in the plan with the part's number in it,
// the number turned to face the viewer, and a leader from the part that stops on the circle; or,
// with the main settings' ISO word LEADER, a multileader whose content holds circle and number.
// Every entity of a balloon names its part in KX_ISOTABLE, so the next parts list can remove it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace kxisopipe {

// Layer settings: a layer name, optionally followed by "," and a state ("Off" turns the layer
// off, "Frozen" freezes it, caseless; other states are ignored).
struct BalloonLayers {
    std::wstring balloon{};  // the circle and the multileader; the others fall back on it
    std::wstring text{};
    std::wstring line{};
};

struct BalloonPlace {
    double leaderAngleRad = 0;  // the category's leader angle
    host::ObjectId part;
    int number = 0;           // the group's number
    host::Point3d partPoint;  // the member's reference point
    host::Point3d centre;     // the centre the category's angle and length give from partPoint
    host::Matrix3d view = host::Matrix3d::Identity();  // world axes onto the view's at partPoint
};

// The balloon number a part keeps in KX_BALLOON (its first element read as a number); nothing
// when the part has no such record.
std::optional<int> StoredBalloonNumber(host::ObjectId part);
// Replaces the part's KX_BALLOON with the number ("%d").
void StoreBalloonNumber(host::ObjectId part, int number);

// The layer a setting names, made when missing and put in the setting's state; empty for an
// empty setting or a layer that cannot be made (the entity then keeps the host's layer).
std::wstring CreateLayerBySpec(const std::wstring& spec);

// Draws the balloon of one part. In numbering mode with the palette's 自動 cleared, only the
// part's KX_BALLOON is set to the number. A part with a KX_BALLOON number shows it; one without
// gets the group's number written there. The leader turns with the part: its angle is taken from
// the part's first to its last joint when it has two, else it points at the given centre.
void DrawBalloon(const BalloonPlace& place, const BalloonLayers& layers, bool numberingMode);

}  // namespace kxisopipe
