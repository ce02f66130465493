// The $P04 offset and the 3D-angle snap of section blocks.
#include "tarvo/routeedit/section/section_part_angles.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/routines/number_texts.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Reads a part's attributes to correct a height and to turn its section block.
// SnapSectionRotationTo3DAngle works in degrees, lets SnappedSectionRotation choose the angle and
// writes radians back to the block. Empty attribute text counts as not set.
std::wstring SectionAngleAttribute(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

}  // namespace

double SubtractP04(host::ObjectId part, double x)
{
    const std::wstring offset = SectionAngleAttribute(part, L"$P04");
    return offset.empty() ? x : x - host::WtoF(offset);
}

namespace tarvo::section {

double SnappedSectionRotation(double rotationDeg, double angleDeg)
{
    // Near a right angle the section drawing is already square to the view.
    if (std::fmod(rotationDeg + 90.0, 90.0) <= 1.0)
        return rotationDeg;
    const double e = std::fabs(angleDeg);
    const std::array<double, 4> candidates = {e, e + 180.0, 180.0 - e, 360.0 - e};
    double best = candidates[0];
    for (double candidate : candidates) {
        // For angle 30 and rotation 200 the candidates are 30, 210, 150 and 330, and 210 wins by
        // 10. The strict comparison keeps the earlier candidate on a tie.
        if (std::fabs(candidate - rotationDeg) < std::fabs(best - rotationDeg))
            best = candidate;
    }
    return best;
}

}  // namespace tarvo::section

void SnapSectionRotationTo3DAngle(host::ObjectId part, host::ObjectId reference)
{
    std::wstring angle = SectionAngleAttribute(part, L"$3SA");
    if (angle.empty())
        angle = SectionAngleAttribute(part, L"$3UA");
    if (angle.empty())
        return;
    auto block = host::OpenForWrite<host::BlockReference>(reference);
    if (!block)
        return;
    const double rotation = KxceComn_RadToDeg(block->RotationRad());
    const double snapped = tarvo::section::SnappedSectionRotation(rotation, host::WtoF(angle));
    // Exact comparison is enough, because a rotation that stays is returned unchanged; the block
    // is then not written.
    if (snapped != rotation)
        (void)block->SetRotationRad(KxceComn_DegToRad(snapped));
}
