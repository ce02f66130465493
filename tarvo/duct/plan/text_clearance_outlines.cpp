// Clearance outlines of the texts inside a hatched duct piece.
#include "tarvo/duct/plan/text_clearance_outlines.h"

#include "tarvo/duct/core/route_drag_geometry.h"
#include "tarvo/duct/symbols/line_list_clipping.h"

#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

// What one text contributes: its flag, extents, alignment and output.
struct ClearedText {
    // Zero leaves the text out, and its output untouched.
    int use;
    // Held by reference, like position, so a ClearedText must not outlive the call that supplied
    // the corners.
    const TextExtentsCorners& extents;
    int horizontal;
    int vertical;
    const host::Point3d& position;
    double angleDeg;
    KXGroup** group;
};

// The closed box of the extents, lower left round to lower left again, placed on the text.
KXGroup* ClearanceOutline(const ClearedText& text)
{
    const host::Point3d& lower = text.extents[0];
    const host::Point3d& upper = text.extents[1];
    // The first corner is repeated to close the outline. Extents from (0, 0) to (30, 10) give (0,
    // 0), (30, 0), (30, 10), (0, 10), (0, 0).
    std::vector<host::Point2d> box = {
        host::Point2d(lower.x, lower.y), host::Point2d(upper.x, lower.y),
        host::Point2d(upper.x, upper.y), host::Point2d(lower.x, upper.y),
        host::Point2d(lower.x, lower.y)};
    // Moves and turns the points in place, so it has to come before the shape group is made from
    // them.
    DuctCore_AlignTextBox(box, text.horizontal, text.vertical, text.position, text.angleDeg);
    return DuctCore_PointsToShapeGroup(box);
}

}  // namespace

void DuctCore_MakeTextClearBoxes(int use1, int use2, int use3, const TextExtentsCorners& extents1,
                                 const TextExtentsCorners& extents2,
                                 const TextExtentsCorners& extents3, int horizontal1,
                                 int horizontal2, int horizontal3, int vertical1, int vertical2,
                                 int vertical3, const host::Point3d& position1,
                                 const host::Point3d& position2, const host::Point3d& position3,
                                 double angle1Deg, double angle2Deg, double angle3Deg,
                                 KXGroup** group1, KXGroup** group2, KXGroup** group3)
{
    // Gathers the parallel parameters by text, so each outline is made from the values of one text
    // only; the number in the names must agree across a row.
    const std::array<ClearedText, 3> texts = {
        ClearedText{use1, extents1, horizontal1, vertical1, position1, angle1Deg, group1},
        ClearedText{use2, extents2, horizontal2, vertical2, position2, angle2Deg, group2},
        ClearedText{use3, extents3, horizontal3, vertical3, position3, angle3Deg, group3}};
    for (const ClearedText& text : texts) {
        // A null output is skipped like a clear flag. Otherwise the pointer is overwritten without
        // freeing what it held, so the caller must release an earlier group first.
        if (text.use == 0 || text.group == nullptr)
            continue;
        *text.group = ClearanceOutline(text);
    }
}
