// The points of the 45-degree elbow and tee plan symbols.
#include "tarvo/duct/plan/elbow45_points.h"

#include "tarvo/duct/symbols/mark45_points.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"

#include "host/geom/point_vector.h"

#include <cstddef>

namespace tarvo::duct::plan {

Elbow45Shape Elbow45Points(bool rectangular, int upDown, int swingNo, double arm1Deg,
                           double arm2Deg, double armLength)
{
    const symbols::Elbow45Mark mark =
        symbols::Elbow45MarkPoints(rectangular, upDown != 0, swingNo != 0, arm1Deg, arm2Deg,
                                   armLength, kxcomn::OnceBelowFullTurn);
    Elbow45Shape shape;
    shape.armDeg = mark.armDeg;
    shape.armEnd = mark.arm.end;
    shape.first = mark.first;
    shape.second = mark.second;
    const PlanSegment arm{mark.arm.start, mark.arm.end};
    if (rectangular) {
        const auto& [tl, tr, bl, br] = mark.corners;
        if (mark.openRight)
            shape.drawn = {{{tl, tr}, {tl, bl}, {tr, mark.openUp}, {br, mark.openDown}, {bl, br},
                            arm}};
        else
            shape.drawn = {{{tl, tr}, {tl, mark.openUp}, {mark.openDown, bl}, {tr, br}, {bl, br},
                            arm}};
        return shape;
    }
    shape.arm = arm;
    shape.ellipse = {mark.axisDeg, mark.startDeg, mark.endDeg};
    return shape;
}

Tee45Shape Tee45Points(int upDown, int swingNo, double arm1Deg, double arm2Deg, double arm3Deg,
                       double armLength)
{
    Tee45Shape shape;
    shape.ellipseParts = upDown != 0 ? 2 : 1;
    if (swingNo != 0) {
        // Nothing is turned: the symbol for a swung tee is not defined beyond this.
        const host::Point3d origin;
        shape.ellipse.fill({0.0, arm3Deg, arm3Deg});
        shape.arms.fill({origin, host::Point3d(armLength, 0.0, 0.0)});
        shape.points.fill(origin);
        return shape;
    }
    const symbols::Tee45Mark mark = symbols::Tee45MarkPoints(upDown != 0, arm1Deg, arm2Deg,
                                                             arm3Deg, armLength, KXComn_AngleAptitude);
    shape.points = mark.ends;
    for (int part = 0; part < mark.parts; ++part)
        shape.ellipse[part] = {mark.axisDeg, mark.partDeg[part][0], mark.partDeg[part][1]};
    for (std::size_t i = 0; i < mark.arms.size(); ++i)
        shape.arms[i] = {mark.arms[i].start, mark.arms[i].end};
    return shape;
}

}  // namespace tarvo::duct::plan
