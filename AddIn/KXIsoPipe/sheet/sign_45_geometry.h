// The 45-degree sign of a fitting laid flat in the plan: the straight leg continued past the
// elbow, four hatch lines across the wedge to the turned leg, and where and how its label sits.
// Angles in whole degrees.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <utility>

namespace kxisopipe {

// Whether the fitting is a 45-degree piece: the class after the last "/" of SSCL is 3, or with
// another class its part name begins "RB45" or "RBL4". No SSCL, no "/" or a leading "/" only:
// never.
bool Is45Class(const std::wstring& sscl, const std::wstring& partName);

inline constexpr double kSignLineLength = 1200;

struct Sign45Shape {
    double legAngle = 0;  // a: from the first joint towards the insertion point
    host::Point3d lineEnd;
    std::array<std::pair<host::Point3d, host::Point3d>, 4> hatches;
    host::Point3d labelAt;  // the label's alignment point (its middle)
};

// origin: the insertion point; c1, c2: the first two joints (already laid flat); labelWidth and
// labelHeight the label's; sideLeft: the label goes on the a + 90 side.
Sign45Shape Sign45Layout(const host::Point3d& origin, const host::Point3d& c1,
                         const host::Point3d& c2, double labelWidth, double labelHeight,
                         bool sideLeft);

// The side of the label: a + 90 for a vertical offset with view code 5 or a horizontal one with
// a view code other than 1, else a - 90.
bool LabelOnLeft(bool vertical, int viewCode);

struct LabelTurn {
    double rotation = 0;  // degrees, 0 to below 360
    bool mirrored = false;
};
// The label's rotation read from the palette's view entry, and for a vertical offset the flip
// the view code and the fitting's angle ask for.
LabelTurn Sign45LabelTurn(double legAngle, int viewEntry, bool vertical, int viewCode,
                          double fittingAngle);

}  // namespace kxisopipe
