// The record of one run of the wiring drag move (a wiring fitting dragged with the route lines
// attached to it) and the legs of the fitting. One run exists at a time; the drag's callbacks
// reach it through CurrentWireDrag(). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>

namespace tarvo::equipment {

inline constexpr int kWireLegs = 3;
inline constexpr int kWireLegSlots = 3;  // attached line, far fitting, line beyond it

struct WireDragState {
    host::ObjectId fitting;
    host::ObjectId newFitting;
    host::ObjectId routeGroup;
    host::ObjectIdList members;  // every entity of the route group
    host::Point3d position;
    std::array<host::Point3d, kWireLegs> legPoints{};
    std::array<std::array<host::ObjectId, kWireLegSlots>, kWireLegs> oldPieces{};
    std::array<std::array<host::ObjectId, kWireLegSlots>, kWireLegs> newPieces{};
    int originLeg = -1;
    double originLegDirection = 0;
    int correctionAngle = 15;  // 1 to 90
    bool committed = false;
    int bendPairIndex = 0;  // of the last tee step
    // The last accepted hop-arc preview (far ends v, w; leg ends o, t; radius; apex; direction),
    // kept between steps and cleared after a rebuild.
    struct HopArcPreview {
        host::Point3d v, o, t, w, apex;
        double radius = 0;
        double thetaDeg = 0;
    };
    std::optional<HopArcPreview> hopArc;
};

// The running record; null between runs.
WireDragState*& CurrentWireDrag();
// The correction angle of the last run, mirrored whenever the record's is set.
int& WireCorrectionAngle();

// Fills position, leg points and the legs' chains of the running record from its fitting and
// members; false leaves the legs partly or wholly empty.
bool CollectFittingLegs(WireDragState& state, bool pipeSlideModify);
// Appends to the chain the pieces found from current at point (attached line, far fitting or
// equipment, line beyond).
void FollowLegChain(const host::ObjectIdList& candidates, const host::Point3d& point,
                    host::ObjectId current, std::array<host::ObjectId, kWireLegSlots>& slots,
                    int& count, bool pipeSlideModify);
// The direction of a tee's leg that lies on the block origin, from the tee's own line; -1 when
// it has none.
double GetTeeLegDirection(host::ObjectId fitting);

}  // namespace tarvo::equipment
