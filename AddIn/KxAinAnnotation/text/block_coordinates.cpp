/*
 * Converts world points to a route block's own coordinates and sets a text's points and rotation
 * to match.
 */
#include "AddIn/KxAinAnnotation/text/block_coordinates.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/geom/matrix.h"

namespace kxannotation {

host::Point3d ToBlockCoordinates(const host::BlockReference& reference,
                                 const host::BlockRecord& block, const host::Point3d& point)
{
    if (const auto toBlock = reference.BlockTransform().Inverse())
        return toBlock->Apply(point);
    // Used when the transform has no inverse, as with a zero scale: point (110, 20), insertion
    // point (100, 0) and origin (5, 5) give (15, 25).
    return point - reference.Position().AsVector() + block.Origin().AsVector();
}

void PlaceTextInBlock(host::Text& text, const host::BlockReference& reference,
                      const host::BlockRecord& block, const host::Point3d& point)
{
    const host::Point3d inside = ToBlockCoordinates(reference, block, point);
    (void)text.SetPosition(inside);
    (void)text.SetAlignmentPoint(inside);
    (void)text.SetRotationRad(text.RotationRad() - reference.RotationRad());
}

}  // namespace kxannotation
