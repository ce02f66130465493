// Side views of an elbow arm with bend arcs, and the small builders the elbows' section views
// share: the corner fillets of a horizontal and a vertical line, and the four-corner outline of a
// straight piece whose height changes. Internal builders of the generators (not exported); they
// check none of their arguments.
#pragma once

#include "ductform/model/entity_model.h"

// The side view of a bent arm: the near section (height a, centred on y = 0) with its flange seen
// edge-on at x = 0 (projection f, also the collar's length), running to the far section (height
// b, centre line y = -c) that spans x = d to d + e; top and bottom edges turn into the far
// section along bend arcs. *out1 = the lines "Nm1"-"Nm6" (and "Nm7", "Nm8" when the section
// variant mode asks for extension lines), *out2 = the closed silhouette "nf2". flag is read only
// by the second builder. Both pointers are overwritten; the style is left at "R"/"M". Always 0.
int KXMakeArmSection(double a, double b, double c, double d, double e, double f, KXGroup** out1,
                     KXGroup** out2, int flag) noexcept;
// The same arm seen from the other side: widening edges are hidden behind the far section, and
// with both edges widening the silhouette leaves the far section out unless flag is non-zero.
int KXMakeArmSection2(double a, double b, double c, double d, double e, double f, KXGroup** out1,
                      KXGroup** out2, int flag) noexcept;

// The fillet of a corner between a horizontal and a vertical line, inset x from both: *start = A
// moved x along +x, *end = B moved x along +y (Below) or -y (Above), *radius = A.y - B.y - x
// (Below) or B.y - A.y - x (Above) and, when that radius is positive, *circle = the circle of
// that radius through start and end with the lower (Below) or upper (Above) centre; otherwise
// *radius = 0 and *circle is left alone. The caller owns and frees what is stored.
void KXMakeCornerFilletBelow(const KXEntity* A, const KXEntity* B, double x, KXEntity** start,
                             KXEntity** end, KXEntity** circle, double* radius) noexcept;
void KXMakeCornerFilletAbove(const KXEntity* A, const KXEntity* B, double x, KXEntity** start,
                             KXEntity** end, KXEntity** circle, double* radius) noexcept;

// The side outline of a straight piece a long (signed, along x) whose first end lies b from the
// y axis (x = -b when a > 0, else x = +b) with height c, and whose second end, at the first end
// plus a, has height d about y = e. *first = the closed outline "Nm1" P1 (first end top), P2,
// P3, P4 in "R"/"M", *second = the same in "R"/"IN". Leaves the style at "R"/"IN". Always 0.
int KXMakeQuadSection(double a, double b, double c, double d, double e, KXGroup** first,
                      KXGroup** second) noexcept;
