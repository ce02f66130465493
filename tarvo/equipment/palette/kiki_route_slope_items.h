// How a placed air terminal sits on its duct route: the location, slope, plan-angle and
// mounting-face items with the height on the route's face, and the customer variant's record
// of the terminal's two points along the sloped route.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::equipment {

// The duct route the terminal was located on, as the drag update leaves it.
struct KikiRouteSlope {
    double slopeAngle = 0;  // degrees
    double planAngle = 0;   // degrees
    double baseHeight = 0;
    double ductHeight = 0;
    int sideCode = -1;
    std::wstring floorText, levelText;  // the route's SFLN and SELD
};

struct KikiSlopeItemSource {
    int locationCode = 0;  // 0 free, 1 on a route piece, 2 on a route symbol
    bool sidePlacement = false;
    int arrowBottom = 0;
    bool customerVariant = false;
    double paletteHeight = 0;
    double terminalHeight = 0;  // d_e
    int gripNo = 0;
    int decimals = 2;  // of the route heights
    KikiRouteSlope route;
};

// Appends DLOC, PMSS, PMSA, PMSK, PMSD and PMST to a list that has S401 and sets S401 to the
// terminal's height (on a route also SELV from the route's level, SFLN and SELD); false, and
// the list unchanged, without S401. Off a route S401 takes the palette height ("%f").
bool WriteSlopeItems(const KikiSlopeItemSource& source, host::StringList& list);

// The customer variant's KX_SEIKIKO_SLOPE record: the route piece's handle, the terminal's
// point and the point the terminal's width further along the sloped route ("%.8lf" each).
host::StringList SlopeRecordOf(const std::wstring& pieceHandle, const host::Point3d& at,
                               double planAngleDeg, double slopeAngleDeg, double width);

}  // namespace tarvo::equipment
