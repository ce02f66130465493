// The route pieces KX_ANNO_SIGN and KX_SIGN_AUTOMODIFY work on: one item per piece with its sign
// text, direction, sign position and the route line or existing sign the sign replaces, and the
// rules a picked piece must meet. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

// One route piece of the route-sign placement.
struct RouteSignItem {
    std::wstring text;        // KX_LINK field 3 at pick time
    double angle = 0.0;       // radians, folded to point right or straight up
    host::Point3d position;   // sign centre on the route axis (world)
    host::ObjectId route;     // the route piece
    host::ObjectId picked;    // the sign element picked on this piece, or null
    host::ObjectId second;    // another element of the same sign, or null
    host::ObjectId lineA;     // the route line under the position, or one half of a split line
    host::ObjectId lineB;     // the other half, or null
    host::Point3d lineStart;  // outer ends of the route line extent the sign splits (world)
    host::Point3d lineEnd;
    bool keepLink = false;  // set: the sign text is not written into KX_LINK
    bool scaleRead = false;
    double symbolScale = 1.0;

    // 1 a plain route line was found under the position; 0 otherwise (the ends then come from the
    // connection points or the halves of an existing sign); -1 when the route cannot be read.
    int LocateLines();
};

// The placement's items in pick order; empty between commands.
std::vector<std::unique_ptr<RouteSignItem>>& RouteSignItems();

// The most items shown and drawn.
inline constexpr std::size_t kRouteSignRows = 10;

// The direction from the route's second end point to its first in whole degrees, folded so that
// opposite directions agree (above 90 and at most 270: -180; above 270: -360), in radians.
// false when the route has no two end points.
bool FoldedRouteAngle(host::ObjectId route, double& angleRad);

// Whether the entity lies on KXRTSIGN_LAYER (same case); false when it cannot be opened.
bool IsOnRouteSignLayer(host::ObjectId entity);
// The multiple selection's filter: 0 for the route-sign layer (any case), a text on a layer
// beginning with its name, or a line not on a "_KX_" layer; -1 otherwise.
int SignSelectFilter(host::ObjectId entity);
// A sign element's centre (a text's alignment point, a line's midpoint, an arc's centre) plus the
// route's position; point untouched when the element cannot be opened.
void GetSignElementPosition(host::ObjectId route, host::ObjectId element, host::Point3d& point);
// The symbol scale of a "%" text: "SCALE" and the text's first two characters in KxConfig.ini
// section "経路記号" (default 1.0). false, scale 1, for a text sign or an item without route.
bool LoadSignScale(RouteSignItem& item);

// How a picked piece fares under the item rules.
enum class SignPick { Added, Refused, Failed };
// Builds the item of a picked route (picked element kept when on the route-sign layer) and
// appends it when the route is an "RT" piece (not "RTM") of route kind 1 or 2, parallel to the
// first item, whose lines can be read.
SignPick AddRouteSignItem(host::ObjectId route, host::ObjectId picked,
                          const host::Point3d& position);
