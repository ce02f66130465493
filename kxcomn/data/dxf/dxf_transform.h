// The placement of a nested block's records: a 2D affine map from the block's own coordinates to
// the part drawing's, built from the inserts being expanded. The preview and the block makers use
// the same map, so a nested block looks the same in both.
#pragma once

#include "kxcomn/export.h"

#include <vector>

class CInsert;
class CBlock;

namespace kxcomn {

struct KXCOMN_API DxfTransform {
    // x' = a x + b y + e, y' = c x + d y + f
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    bool IsIdentity() const;
    void Apply(double& x, double& y) const;
    // Lengths scale by the mean of the two axis scales, as a circle's radius under a uniform map.
    double ApplyLength(double length) const;
    // The linear part only (directions, axis vectors).
    void ApplyVector(double& x, double& y) const;
    // Mirrors flip the sense of arcs.
    bool IsMirror() const { return a * d - b * c < 0; }
    // The same scale on both axes without shear (circles stay circles).
    bool IsConformal() const;
    // This map first, then outer.
    DxfTransform Then(const DxfTransform& outer) const;
    // Moves the block's base point to the insertion point, scales, then rotates (degrees).
    static DxfTransform OfInsert(const CInsert& insert, double baseX, double baseY);
};

}  // namespace kxcomn
