// The fillet every wiring bend is laid with: the bend radius shrinks by the configured step until
// at least 5 drawing units of each line stay outside the arc. Main thread only.
#pragma once

#include "kxcomn/data/esg_geometry.h"

// The fillet of the two lines on the side of sidePoint. radius is the first radius tried and,
// on success, the one used; each step takes [ｵﾌﾟｼｮﾝ] 配線曲がり調整値 off it (5 when missing, and
// for a value of 0 or below, which would never end). 0 found; -1 for a negative radius; 1 no
// radius down to 0 leaves both lines outside the arc.
int FilletWithShrinkingRadius(const kxcomn::esg::Point& sidePoint, const kxcomn::esg::Line& first,
                              const kxcomn::esg::Line& second, double& radius,
                              kxcomn::esg::Arcs& arc, kxcomn::esg::Line& firstTrimmed,
                              kxcomn::esg::Line& secondTrimmed);
// The same name the route moves use.
int FitWiringBendArc(const kxcomn::esg::Point& sidePoint, const kxcomn::esg::Line& first,
                     const kxcomn::esg::Line& second, double& radius, kxcomn::esg::Arcs& arc,
                     kxcomn::esg::Line& firstTrimmed, kxcomn::esg::Line& secondTrimmed);

namespace tarvo::wiring {

// The step by which the fillet radius shrinks: 配線曲がり調整値, or 5 when it is missing, not a
// number or not positive.
double BendShrinkStep();

// The point of the arc at its middle angle (angles in degrees, counter-clockwise from start).
kxcomn::esg::Point ArcMiddlePoint(const kxcomn::esg::Arcs& arc);

}  // namespace tarvo::wiring
