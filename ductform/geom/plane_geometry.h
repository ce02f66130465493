// The shape library's exported plane-geometry functions: directions, sweeps, distances, one-step
// angle normalisation, angle- and point-on-arc tests, sampling and middle of elliptic arcs, and
// the intersection points of two items. They keep no state, allocate nothing and write only into
// the caller's outputs; degrees counter-clockwise from +x throughout.
//
// Items are read by the function chosen, not by their kind: a line as the segment between its
// ends; a circle as centre and radius; an arc as centre, radius, start and signed sweep (the span
// runs from s to s + w for w >= 0, from s + w to s for w < 0, both ends normalised one step); an
// ellipse as its 100-segment sampling over its own start and end. Results:
//   pair code (I2CX, I2AX, I2E, C2CX, C2AX, A2AX): 0 none, 1 two points (slots 0, 1), 2 one
//   (slot 0); count (I2IX): 0, 1 or 2 points; count up to four (C2E, A2E): 1 to 4 points, 0 for
//   none or for more than four (then the first four found are in the slots); flag (I2I).
// Slots beyond the result may have been written; callers read only as many as it says.
#pragma once

#include "ductform/export.h"
#include "ductform/model/entity_model.h"
#include "kxcomn/data/esg_geometry.h"

extern "C" {

// 1 when the points coincide or lie closer than 1e-4; else 0 and the direction angle, snapped to
// an axis when |dx| < 0.5 (90 when dy > 0.5, else 270) or |dy| < 0.5 (0 when dx > 0.5, else
// 180); other directions lie in (-90, 270].
DUCTFORM_API int angle2P(kxcomn::esg::Point from, kxcomn::esg::Point to, double* angle) noexcept;
// 1 when two of the points are equal or a direction fails; else 0 and the counter-clockwise sweep
// from the direction of p1 to that of p2 (equal directions give 360).
DUCTFORM_API int angleArc(kxcomn::esg::Point center, kxcomn::esg::Point p1, kxcomn::esg::Point p2,
                          double* sweep) noexcept;
// 1 when the points are exactly equal (output untouched); else 0 and the distance.
DUCTFORM_API int distance2P(kxcomn::esg::Point first, kxcomn::esg::Point second,
                            double* distance) noexcept;
// Brings the angle toward [0, 360) by at most one step of 360 (-400 gives -40); returns 0.
DUCTFORM_API int normalizeAng(double* angle) noexcept;
// 0 when the angle lies on the span, 1 when not, -1 for a span with radius below 0.5 or equal
// start and end.
DUCTFORM_API int checkAngonArc(kxcomn::esg::Arcs span, double angle) noexcept;
// 0 when the point lies on the arc (distance within 0.5 of the radius, direction on the span), 1
// when not, -1 for an unusable span as above.
DUCTFORM_API int checkPntonArc(kxcomn::esg::Point point, kxcomn::esg::Arcs span) noexcept;
// n + 1 points of the elliptic arc from start counter-clockwise to end (equal: a full turn), at
// equal steps of the polar angle from the axis of a, and the count n + 1. 1 (nothing written)
// when n lies outside 2..100; points must hold n + 1 slots.
DUCTFORM_API int extractPntfromEllipse(kxcomn::esg::Point* points, int* count, double a, double b,
                                       double centerX, double centerY, double rotation,
                                       double start, double end, int n) noexcept;
// The ellipse point half way from p1 counter-clockwise to p2; 1 when the centre, p1 and p2 are
// not pairwise different, a or b is below 0.05, or a direction fails.
DUCTFORM_API int centerArc(kxcomn::esg::Point center, double a, double b, double rotation,
                           kxcomn::esg::Point p1, kxcomn::esg::Point p2,
                           kxcomn::esg::Point* middle) noexcept;

DUCTFORM_API int kxGetInterI2I(const KXEntity* first, const KXEntity* second,
                               kxcomn::esg::Point* point) noexcept;
DUCTFORM_API int kxGetInterI2IX(const KXEntity* first, const KXEntity* second,
                                kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterI2CX(const KXEntity* line, const KXEntity* circle,
                                kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterI2AX(const KXEntity* line, const KXEntity* arc,
                                kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterI2E(const KXEntity* line, const KXEntity* ellipse,
                               kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterC2CX(const KXEntity* first, const KXEntity* second,
                                kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterC2AX(const KXEntity* circle, const KXEntity* arc,
                                kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterA2AX(const KXEntity* first, const KXEntity* second,
                                kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterC2E(const KXEntity* circle, const KXEntity* ellipse,
                               kxcomn::esg::Point* points) noexcept;
DUCTFORM_API int kxGetInterA2E(const KXEntity* arc, const KXEntity* ellipse,
                               kxcomn::esg::Point* points) noexcept;

}  // extern "C"
