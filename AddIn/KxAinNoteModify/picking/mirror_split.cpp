// The scale split and text rules of rebuilding a mirrored equipment reference.
#include "AddIn/KxAinNoteModify/picking/mirror_split.h"

#include <cmath>
#include <numbers>

namespace kxnotemodify {

// The product of the two parts gives back the input factor by factor. Only X decides whether there
// is a split, so (2, -1, 1) yields nullopt although Y is negative.
std::optional<MirrorSplit> SplitMirroredScale(const ScaleFactors& scale)
{
    // Written as a negated "less than" so that a NaN factor is also turned away, along with zero.
    if (!(scale.x < 0.0))
        return std::nullopt;
    MirrorSplit split;
    // For (-2, 3, -1) this gives explode (-1, 1, -1) and restored (2, 3, 1).
    split.explode = {-1.0, scale.y < 0.0 ? -1.0 : 1.0, scale.z < 0.0 ? -1.0 : 1.0};
    split.restored = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    return split;
}

UnmirroredText UnmirrorTextProperties(double rotationRad, host::TextHorzMode horizontal)
{
    constexpr double kTurn = 2.0 * std::numbers::pi;
    // fmod keeps the sign of its first operand, so 90 degrees first becomes -90 and the added turn
    // makes it 270.
    double rotation = std::fmod(rotationRad - std::numbers::pi, kTurn);
    if (rotation < 0.0)
        rotation += kTurn;
    host::TextHorzMode mode = horizontal;
    if (horizontal == host::TextHorzMode::Left)
        mode = host::TextHorzMode::Right;
    else if (horizontal == host::TextHorzMode::Right)
        mode = host::TextHorzMode::Left;
    return {rotation, mode};
}

void UnmirrorText(host::Text& text)
{
    const host::Point3d position = text.Position();
    const host::Point3d alignment = text.AlignmentPoint();
    const UnmirroredText readable =
        UnmirrorTextProperties(text.RotationRad(), text.HorizontalMode());
    (void)text.SetMirroredInX(false);
    (void)text.SetMirroredInY(false);
    (void)text.SetRotationRad(readable.rotationRad);
    (void)text.SetHorizontalMode(readable.horizontal);
    // The comparison is exact: an alignment point even slightly off the origin counts as set and
    // stays.
    if (alignment.x == 0.0 && alignment.y == 0.0 && alignment.z == 0.0) {
        (void)text.SetPosition(position);
        (void)text.SetAlignmentPoint(position);
    }
}

}  // namespace kxnotemodify
