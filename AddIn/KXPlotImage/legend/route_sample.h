// The route sample of a legend row: a short wiring route (one line, or two lines with closed ends
// for raceways and floor ducts) with the connection and length points of a real route piece,
// and the row's wire-count mark from its mark file on the middle.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Entity;
}

namespace kxplot {

struct RouteSampleSpec {
    host::Point3d start{};      // P
    double length = 2000.0;     // L, drawing units
    bool doubleLine = false;    // raceway and floor-duct kinds
    std::wstring symbolPath;    // the row's wire-count mark file
    double globalScale = 1.0;   // G: the mark is inserted at G x 0.01
    std::wstring routeLayer;    // the lines' layer: wiring, or raceway for double lines
};

// Appends the sample's entities (not in the drawing) to out: the route lines and the four points,
// then copies of the mark's entities other than its outline on "_KX_HIDE" (on the wire-size layer
// with KX_JOSU_INDEX), then a point at the middle when the mark had none. A missing mark file
// draws the sample without a mark. 1; 0 when the mark's block cannot be made (out unchanged).
int BuildRouteSample(const RouteSampleSpec& spec, std::vector<std::unique_ptr<host::Entity>>& out);

}  // namespace kxplot
