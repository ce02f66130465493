// The end views of rectangular duct fittings: what a fitting looks like seen along its axis.
// Shared builders of the generators (not exported): a duct end's opening and flange, and the two
// small routines of the arm builders, the direction code of a corner vector's angle and the
// outline that bounds two end rectangles. They check nothing (callers validate their sizes).
#pragma once

#include "ductform/model/entity_model.h"

// The direction code of an angle in radians: 1-4 the diagonal sectors (5°-85°, 95°-175°,
// 185°-265°, 275°-355°, bounds excluded), 5-8 the axis bands (0°-5° with 355°-360°, 85°-95°,
// 175°-185°, 265°-275°, bounds included); 0 for a negative angle, one above 2π, or NaN.
int KXDirectionCode(double angleRad) noexcept;

// The closed outline "NCLP" bounding the first end's corners p[1]-p[4] and the second end's
// q[1]-q[4] (corner 1 top-left, 2 bottom-left, 3 bottom-right, 4 top-right; index 0 unused),
// traced through the corner points, into *out (overwritten). Always 0.
int KXMakeHullOutline(const KXEntity* const p[5], const KXEntity* const q[5],
                      KXGroup** out) noexcept;

// A duct end centred on the origin: *out1 = the opening "2a" (w along x, h along y) joined with
// the flange rectangle "2b" (grown by fl on every side), both "R"/"W", each traced top, right,
// bottom, left; *out2 = the flange rectangle once more, "Nc" in "R"/"M", for clipping. Both
// pointers are overwritten; the drawing style is left at "R"/"M". Always 0.
int KXMakeEndLines(double w, double h, double fl, KXGroup** out1, KXGroup** out2) noexcept;

// A rectangular body seen along its axis from its first end: the first end P (w1 x h1, centred on
// the origin) with its flange rectangle G (grown by fl), the second end Q (w2 x h2) behind it,
// centred on (-sx, -sy). z is not read. *out1 = P's opening "Nm1" and flange "Nm2" (in the
// style current at the call), then the corner edges from P to Q as the corners' direction codes
// choose them: solid where they pass outside the flange and dashed inside it, or dashed whole
// for an edge running diagonally inwards; null when three corners run inwards along a side
// (nothing describes that arrangement, and the lists handed out must stay apart). *out2 = the
// silhouette, in "R"/"M": the convex hull of G and Q, traced by the corners' direction codes
// where they describe the arrangement, else through the hull's corners as "*NF2". Both pointers
// are overwritten; the style is left at "R"/"M". Always 0.
int KXMakeArmFlange(double h1, double h2, double sy, double z, double w2, double w1, double sx,
                    double fl, KXGroup** out1, KXGroup** out2) noexcept;

// The same body seen from the second end's side: *out1 = the corner edges (dashed where they run
// diagonally outwards, else "R"/"W"), followed by P's opening and flange with every piece inside
// the hull of the two ends dashed; null when three corners run inwards along a side. *out2 = the
// same silhouette. Always 0.
int KXMakeArmFlangeLap(double h1, double h2, double sy, double z, double w2, double w1, double sx,
                       double fl, KXGroup** out1, KXGroup** out2) noexcept;
