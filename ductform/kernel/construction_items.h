// The construction kernel's items: scalar items (lengths, angles, coordinates, texts), and the
// points, construction lines and circles built from them by ruler-and-compass rules. Every fitting
// generator draws with these. Construction lines are line items whose ends lie 999999 either side
// of a defining point; the kernel takes every line item as an infinite line where it intersects
// or offsets. Every new point, line and circle is snapped (values within 1e-5 of 0 become 0).
//
// KXMakePoint frees the scalar items (kinds 6-11) among its first two arguments, KXMakeLine among
// all three and KXMakeCircle among both of its items, on success and failure alike; points, lines
// and circles passed in are never freed, nor a scalar given as KXMakePoint's third argument. So a
// generator may write KXMakePoint(KXMakeLength(3), KXMakeAngle(90), nullptr) without cleaning up.
// Side letters: "A" the candidate with the larger y, "B" the smaller y, "R" the larger x, "L"
// the smaller x; on a tie the first candidate wins. Not exported.
#pragma once

#include "ductform/model/entity_model.h"

// Scalar items; null when memory is short. A text is cut to 31 characters.
KXEntity* KXMakeLength(double value) noexcept;
KXEntity* KXMakeAngle(double degrees) noexcept;
KXEntity* KXMakeXCoord(double x) noexcept;
KXEntity* KXMakeYCoord(double y) noexcept;
KXEntity* KXMakeText(const wchar_t* text) noexcept;

// A new point from (a, b, c), by the first matching form: (length x, length y); (length r, angle
// θ) polar; (line, line) crossing; (line, circle[, letter text]) a crossing chosen by the letter;
// (point, line) mirror image; (point, text "X" / "Y" / "O") mirrored in the x axis, the y axis,
// the origin; (point, length dx, length dy) moved; (point P, point C, angle θ) P turned about C;
// (point, circle, letter text) the tangent point from P. Null for any other combination, a null
// required argument or a failed step.
KXEntity* KXMakePoint(KXEntity* a, KXEntity* b, KXEntity* c) noexcept;
// A new line from (a, b, c), by the first matching form: (x value) vertical, (y value) horizontal
// construction line; (point, angle) construction line; (point P, point Q) the segment P->Q with
// z copied; (line a, line b) a mirrored in b; (point, line) parallel through the point; (line,
// text "0" / "X" / "Y") point reflection through the origin; (point, point, text) perpendicular
// bisector; (line, length d, letter text) parallel at d on the letter's side; (point, line,
// angle θ) through the point at the line's direction + θ; (point, line, text "N...")
// perpendicular through the point; (point, circle, letter text) tangent from the point.
KXEntity* KXMakeLine(KXEntity* a, KXEntity* b, KXEntity* c) noexcept;
// A new circle: (point, length r); (circle, length r) concentric; (point, line) centred on the
// point and tangent to the line. c must be null.
KXEntity* KXMakeCircle(KXEntity* a, KXEntity* b, KXEntity* c) noexcept;
// The circle of radius r tangent to both lines: letter1 keeps two of the four by its extreme,
// letter2 chooses between those two. Frees nothing.
KXEntity* KXMakeCircleTan2L(const KXEntity* line1, const KXEntity* line2, double radius,
                            const wchar_t* letter1, const wchar_t* letter2) noexcept;
// The circle of radius r through the point and tangent to the line, or through both points;
// the letter chooses between two candidates. Frees nothing.
KXEntity* KXMakeCircleThru(const KXEntity* point, const KXEntity* second, double radius,
                           const wchar_t* letter) noexcept;
// The common tangent of two circles whose sides of the centres match the letters, as a
// construction line. Frees nothing.
KXEntity* KXMakeLineTan2C(const KXEntity* circle1, const KXEntity* circle2, const wchar_t* letter1,
                          const wchar_t* letter2) noexcept;
// Reads the option tokens "/A" "/B" "/R" "/L" (either case) as the side letter and "(CW)" or
// "(CCW)" (all upper or all lower case) as the arc sense; other tokens are ignored. Returns item.
KXEntity* KXSetArcOptions(KXEntity* item, const wchar_t* text) noexcept;
// Sets the mark flag that ends a run of an outline; returns item.
KXEntity* KXMarkEntity(KXEntity* item) noexcept;
// The distance of the two items' first points; 0 when either is null.
double KXDistancePoints(const KXEntity* first, const KXEntity* second) noexcept;
// The distance from the point to the infinite line; 0 when either is null.
double KXDistancePointLine(const KXEntity* point, const KXEntity* line) noexcept;

namespace ductform {

// The ends of a construction line: 999999 either side of its defining point.
inline constexpr double kConstructionReach = 999999.0;

}  // namespace ductform
