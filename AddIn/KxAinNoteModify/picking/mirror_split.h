// How a mirrored equipment reference is rebuilt so that its notes read left to right: the
// reference is exploded with the mirroring alone and then shows the rebuilt definition with
// positive scale factors; a mirrored note text is turned and its horizontal alignment swapped.
#pragma once
#include "host/db/entities/text.h"

#include <optional>

namespace kxnotemodify {

struct ScaleFactors {
    double x = 1.0, y = 1.0, z = 1.0;
};

// The reference's scale factors split in two, whose product is the original: explode with
// (-1, ±1, ±1), the signs of Y and Z kept, then show the rebuilt definition at (|x|, |y|, |z|).
// Keeping the magnitudes out of the explode means a factor like -2 is applied once, not twice.
// nullopt when X is 0 or more: nothing to rebuild.
struct MirrorSplit {
    ScaleFactors explode;
    ScaleFactors restored;
};
std::optional<MirrorSplit> SplitMirroredScale(const ScaleFactors& scale);

// A mirrored text made readable: its rotation less 180 degrees (radians, in [0, 2 pi)), left
// alignment becoming right and right becoming left, the other modes kept.
struct UnmirroredText {
    double rotationRad;
    host::TextHorzMode horizontal;
};
UnmirroredText UnmirrorTextProperties(double rotationRad, host::TextHorzMode horizontal);

// An exploded copy of a mirrored reference's text made readable in place: mirroring in X and Y
// cleared, turned and its alignment swapped as above; a text whose alignment point is the
// origin (left on the baseline) takes its position as alignment point too.
void UnmirrorText(host::Text& text);

}  // namespace kxnotemodify
