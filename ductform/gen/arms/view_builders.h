// The side views of the pieces of a rectangular tee or cross seen with one port end-on, the end
// views of the round-to-rectangular transition and of the offset tee, and the side test of a
// stored segment. Internal builders of the generators (not exported); they check none of their
// sizes. Each stores its two lists through the out-pointers (both overwritten; the caller owns
// and frees them, or joins them into its own result) and frees every construction item it made.
#pragma once

#include "ductform/model/entity_model.h"

// A flange seen edge-on at x = 0 (projection p beyond the stub's walls) with the stub w wide
// behind it, p long: *out1 = the flange line "Nm1", the two walls "Nm2" ("R"/"W") and the
// connection line "N101" ("R"/"IN"); *out2 = the stub's closed outline "*NF2" ("R"/"M"). Leaves
// the style at "R"/"M". Always 0.
int KXMakeFlangeStub(double w, double p, KXGroup** out1, KXGroup** out2) noexcept;

// A taper seen from the side, from its free end (height a about y = -c, at x = -d) to the flange
// at x = 0 (height b about y = 0), full height from x = -e on, flange projection f: *out1 = the
// top and bottom edges "Nmw1", "Nmw2" and the flange line "Nmw4" ("R"/"W"), the connection line
// "Nmw5" at x = -f ("R"/"IN"); *out2 = the closed outline "*NF2", drawn in "R"/"IN", which stays
// current. The seventh size is not read. Always 0.
int KXMakeTaperSide(double a, double b, double c, double d, double e, double f, double g,
                    KXGroup** out1, KXGroup** out2) noexcept;

// A port seen end-on (f wide, b high, centred on the origin; flange d beyond it along y and g
// along x) with a run a high about y = -c coming in from x = -f/2 - e behind it, its top and
// bottom edges sweeping into the port's right face x = f/2: *out1 = the port and flange
// rectangles "Nm1", the run's edges "Nm2", "Nm3" (dashed where they pass behind the port) and
// their straight lines to the port's left corners "Nm4", "Nm5"; *out2 = the silhouette "*NF2"
// ("R"/"M", which stays current). Always 0.
int KXMakeOutletSection(double a, double b, double c, double d, double e, double f, double g,
                        KXGroup** out1, KXGroup** out2) noexcept;
// The same scene with the run in front of the port: the rectangles "Nm12" dashed where the run
// covers them, the run's edges "Nm2"-"Nm5"; the silhouette follows the tangents from the flange
// corners to the sweeps. Always 0.
int KXMakeOutletSectionClipped(double a, double b, double c, double d, double e, double f,
                               double g, KXGroup** out1, KXGroup** out2) noexcept;

// The side of the point against the segment record number index (truncated toward zero) of the
// table of count records, each five doubles: a leading value that is not read, then x1, y1, x2,
// y2. *side = 1 when the point lies left of the direction from (x1, y1) to (x2, y2), -1 right of
// it, 0 within the dead band the tolerance t sets (|v| < 0.9 t for the cross product v scaled by
// 1e-6). Returns 1; -1 with *side = 0 when the index is not finite or names no record of the
// table, or the table, the point or side is missing.
int KXSideOfLine(const double* records, int count, double index, const KXEntity* point, int* side,
                 double t) noexcept;

// A rectangular duct end w wide and h high, centred on the origin, with its flange rim 25 times
// the unit factor outside it: *out1 = "Nm1" (the end) and "Nm2" (the rim), both "R"/"W", or "Nm1"
// alone under the customer-variant flag; *out2 = "*NF2" ("R"/"M"), the rim's rectangle, or the
// end's under the flag. Leaves the style at "R"/"M". Always 0.
int KXMakeFlangedEnd(double w, double h, KXGroup** out1, KXGroup** out2) noexcept;

// A round-to-rectangular transition seen along its axis: the round end (diameter d, centred on
// the origin) and the rectangle c wide and a high centred on (-e, b), each corner joined to the
// two neighbouring quadrant points of the circle ("N10", "R"/"W", dashed inside the circle),
// then the circle; *out2 = the chained outline of both ends. A quadrant point equal to the corner
// after it is left out; with more than two such, no "N10" is made. Leaves the style at "R"/"M".
// Always 0. The second builder gives the same lists.
int KXMakeTransitionEnd(double a, double b, double c, double d, double e, KXGroup** out1,
                        KXGroup** out2) noexcept;
int KXMakeTransitionEnd2(double a, double b, double c, double d, double e, KXGroup** out1,
                         KXGroup** out2) noexcept;

// The end view of the offset tee: the section R (e wide, a high, centred on the origin) with its
// flange (25 times the unit factor outside it, none under the customer-variant flag) and the
// section S (d wide, b high, centred on (-f, -c)); the fourth size is not read. *out1 = R "nm1"
// and its flange "nm2" (the caller's style), then the lines "t1" joining the corners as the
// corners' direction codes choose them; *out2 = the silhouette ("R"/"M", which stays current),
// traced by the codes' rules, or as the hull of the silhouette rectangle and S where the rules'
// loop does not close. Always 0.
int KXMakeOffsetEnd(double a, double b, double c, double z, double d, double e, double f,
                    KXGroup** out1, KXGroup** out2) noexcept;
// The same view from the other side: the corner lines "NT1[...]" first, then copies of R "Nm1"
// and its flange "Nm2" dashed inside the silhouette's clip outline (or the two themselves when
// every corner runs along an edge into R); the same silhouette rules, named "*NF2", "Nm2" or the
// pieces "NT2[Vmmi]". Always 0.
int KXMakeOffsetEndClipped(double a, double b, double c, double z, double d, double e, double f,
                           KXGroup** out1, KXGroup** out2) noexcept;
