// Geometry services of the construction kernel: snapping, freeing consumed scalars, choosing
// intersection points by a selection code, choosing extreme candidates, finding the next piece
// of a chain and the near-point test. Not exported.
#pragma once

#include "ductform/model/entity_model.h"
#include "kxcomn/data/esg_geometry.h"

// Sets the values of a point, line, circle or arc strictly within +-1e-5 to 0 (coordinates, and
// an arc's angles; radii and z stay) and returns 0; returns the kind of any other item unchanged,
// -1 for a null item.
int KXSnapItem(KXEntity* item) noexcept;
// Frees the item when it is a scalar (kinds 6 to 11); other items and null are left alone.
void KXFreeScalarItem(KXEntity* item) noexcept;
// The crossing of two circle items chosen by the low four bits of the code: 0-1 larger y, 2
// smaller y (ties: larger x), 3 larger x, 4 and above smaller x (ties: larger y). Written when
// point is given. 0 none, 1 one tangent point, 2 one chosen from two.
int KXPickCircleCircle(const KXEntity* first, const KXEntity* second, int code,
                       kxcomn::esg::Point* point) noexcept;
// As KXPickCircleCircle, for the infinite line through a line item's ends and a circle item.
int KXPickLineCircle(const KXEntity* line, const KXEntity* circle, int code,
                     kxcomn::esg::Point* point) noexcept;
// Non-zero, and the crossing written when point is given, when the infinite lines through the
// two line items meet; 0 for parallel or degenerate lines.
int KXInterLineLine(const KXEntity* first, const KXEntity* second,
                    kxcomn::esg::Point* point) noexcept;
// Two picks among four candidates: the smallest (Min) or largest (Max) centre x or y, earlier
// candidates winning ties, into picks[0] and picks[1]; each pick's value is overwritten with
// 999999 (Min) or -999999 (Max) in candidates. Returns the second pick's index.
int KXPickTwoMinX(kxcomn::esg::Circle* candidates, kxcomn::esg::Circle* picks) noexcept;
int KXPickTwoMinY(kxcomn::esg::Circle* candidates, kxcomn::esg::Circle* picks) noexcept;
int KXPickTwoMaxX(kxcomn::esg::Circle* candidates, kxcomn::esg::Circle* picks) noexcept;
int KXPickTwoMaxY(kxcomn::esg::Circle* candidates, kxcomn::esg::Circle* picks) noexcept;
// Searches the list of *cursor from its head for an unused end of a line or arc (its ends
// farther apart than the chain tolerance) closer than the chain tolerance to point, skipping the
// node at index skip. Found: marks that end used, sets *cursor to the node, *endFlag (0 first
// end, 1 second end) and *index, and returns 1; else 0.
int KXFindChainNext(kxcomn::esg::Point point, int skip, KXGroup** cursor, int* endFlag,
                    int* index) noexcept;
// 1 when both coordinate differences are below the tolerance, else 0.
int KXNearPoint(kxcomn::esg::Point first, kxcomn::esg::Point second, double tolerance) noexcept;
